/*
 * Checks a label that holds a quantity in SI and writes it out in the units of a chosen system,
 * and that can also parse a number out of plain text. One test runs a table of single conversions,
 * with a fresh label for each row. The other two take one label through several changes of system
 * or text, so their steps depend on the order they stand in.
 */
#include "foundation/widgets/QLabelUnits.h"

#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace ORVEK::Units;

namespace {

struct LabelCase {
    unit_systems system;
    const char* quantity;
    double value_si;
    const char* text;
};

// 1234567 Pa is 12.34567 bar, shown with one decimal as 12.3, and about 179.06 psi, shown as 179.
// Numbers that are not finite give N/A, and so does a quantity name in lower case, since names are
// matched by case.
const LabelCase label_cases[] = {
    {METRIC, "PRESSURE", 1234567.0, "<html>12.3&nbsp;bar</html>"},
    {METRIC, "TEMPERATURE", 293.15, "<html>20.0&nbsp;&deg;C</html>"},
    {IMPERIAL, "PRESSURE", 1234567.0, "<html>179&nbsp;psia</html>"},
    {SI, "VAPOUR_QUALITY", 0.5, "0.5"},
    {METRIC, "PRESSURE", std::numeric_limits<double>::quiet_NaN(), "N/A"},
    {METRIC, "PRESSURE", std::numeric_limits<double>::infinity(), "N/A"},
    {METRIC, "PRESSURE", -std::numeric_limits<double>::infinity(), "N/A"},
    {METRIC, "pressure", 1e5, "N/A"},
};

} // namespace

TEST(UnitLabel, ShowsSiValuesInDisplayUnits)
{
    for (const auto& c : label_cases) {
        SCOPED_TRACE(testing::Message() << "system " << c.system << ", " << c.quantity << " " << c.value_si);
        QLabelUnits label;
        label.setProperty("quantity", QString::fromLatin1(c.quantity));
        label.setUnitSystem(c.system);
        label.setValueSI(c.value_si);
        EXPECT_EQ(label.text(), c.text);
        // The property reads back as it was given, even where the name is not recognised.
        EXPECT_EQ(label.property("quantity").toString(), c.quantity);
    }
}

TEST(UnitLabel, KeepsTheSiValueAcrossUnitSystems)
{
    QLabelUnits label;
    label.setProperty("quantity", QString("PRESSURE"));
    EXPECT_EQ(label.text(), "N/A"); // system still unknown
    label.setUnitSystem(METRIC);
    label.setValueSI(1234567.0);
    EXPECT_DOUBLE_EQ(label.displayValue(), 12.34567);
    EXPECT_EQ(label.displayPrecision(), 1);
    EXPECT_EQ(label.displayFormat(), 'f');

    label.setUnitSystem(SI);
    EXPECT_EQ(label.text(), "<html>1.23457e+06&nbsp;Pa</html>");
    EXPECT_EQ(label.displayPrecision(), -1);
    // The text above is rounded to six significant digits, yet all seven come back, so the value
    // is not re-read from the text.
    EXPECT_DOUBLE_EQ(label.valueSI(), 1234567.0);

    label.setUnitSystem(METRIC);
    EXPECT_EQ(label.text(), "<html>12.3&nbsp;bar</html>");
    EXPECT_DOUBLE_EQ(label.valueSI(), 1234567.0);
}

TEST(UnitLabel, ReadsANumberBackFromItsText)
{
    QLabelUnits label;
    label.setText("about 12,5e3 units");
    EXPECT_TRUE(std::isnan(label.displayValue())); // the C locale refuses a decimal comma
    label.setText("about 12.5e3 units");
    EXPECT_DOUBLE_EQ(label.displayValue(), 12500.0);
    label.setText("-3.25E2 bar");
    EXPECT_DOUBLE_EQ(label.displayValue(), -325.0);
    label.setText("no number");
    EXPECT_TRUE(std::isnan(label.displayValue()));

    // A number taken from the text that overflows on conversion to SI shows as nothing.
    label.setProperty("quantity", QString("PRESSURE"));
    label.setUnitSystem(METRIC);
    EXPECT_EQ(label.text(), "N/A");
    // 1e306 bar would be 1e311 Pa, beyond the largest double of about 1.8e308.
    label.setText("1e306");
    label.setUnitSystem(METRIC);
    EXPECT_EQ(label.text(), "");
}
