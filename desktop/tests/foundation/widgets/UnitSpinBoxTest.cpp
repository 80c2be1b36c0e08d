#include "foundation/widgets/QDoubleSpinBoxUnits.h"

#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <limits>

using namespace ORVEK::Units;

namespace {

// A spin box as the form builds it: range and value in metric display units,
// the quantity named by the dynamic property, then the unit system set.
struct SpinBoxFixture : testing::Test {
    QDoubleSpinBoxUnits box;
    int value_changes = 0;

    void build(const char* quantity, double min, double max, double value, int decimals = 2)
    {
        box.setDecimals(decimals);
        box.setRange(min, max);
        box.setValue(value);
        box.setProperty("quantity", QString::fromLatin1(quantity));
        QObject::connect(&box, qOverload<double>(&QDoubleSpinBox::valueChanged), [this](double) { ++value_changes; });
    }
};

} // namespace

TEST_F(SpinBoxFixture, TemperatureRangeAndValueFollowTheUnitSystem)
{
    build("TEMPERATURE", 0, 50, 20);
    EXPECT_EQ(box.quantity(), TEMPERATURE);

    box.setUnitSystem(METRIC);
    EXPECT_DOUBLE_EQ(box.minimum(), 0);
    EXPECT_DOUBLE_EQ(box.maximum(), 50);
    EXPECT_DOUBLE_EQ(box.value(), 20);
    EXPECT_EQ(box.suffix(), QString::fromUtf8(" °C"));
    EXPECT_NEAR(box.valueSI(), 293.15, 1e-9);

    box.setUnitSystem(IMPERIAL);
    EXPECT_DOUBLE_EQ(box.minimum(), 32);
    EXPECT_DOUBLE_EQ(box.maximum(), 122);
    EXPECT_DOUBLE_EQ(box.value(), 68);
    EXPECT_EQ(box.suffix(), QString::fromUtf8(" °F"));
    EXPECT_NEAR(box.valueSI(), 293.15, 1e-9);
    EXPECT_NEAR(box.minimumSI(), 273.15, 1e-9);
    EXPECT_NEAR(box.maximumSI(), 323.15, 1e-9);

    box.setUnitSystem(SI);
    EXPECT_DOUBLE_EQ(box.value(), 293.15);
    EXPECT_EQ(box.suffix(), " K");
    EXPECT_NEAR(box.valueSI(), 293.15, 1e-9);
    EXPECT_EQ(value_changes, 0);
}

TEST_F(SpinBoxFixture, SiValueShownInDisplayUnits)
{
    build("TEMPERATURE", -50, 50, 0);
    box.setUnitSystem(METRIC);
    box.setValueSI(300);
    EXPECT_DOUBLE_EQ(box.value(), 26.85);
    EXPECT_NEAR(box.valueSI(), 300, 1e-9);

    box.setMaximumSI(313.15);
    box.setMinimumSI(263.15);
    EXPECT_DOUBLE_EQ(box.maximum(), 40);
    EXPECT_DOUBLE_EQ(box.minimum(), -10);
}

TEST_F(SpinBoxFixture, UnknownSystemPassesValuesThrough)
{
    build("TEMPERATURE", 0, 1000, 20);
    box.setValueSI(300);
    EXPECT_DOUBLE_EQ(box.value(), 300);
    EXPECT_DOUBLE_EQ(box.valueSI(), 300);
    EXPECT_EQ(box.suffix(), "");
}

TEST_F(SpinBoxFixture, WholePercentSurvivesASwitchToSiAndBack)
{
    // 0 decimals: in SI the fraction 0.95 shows as 1; the way back must
    // start from 0.95, not from the shown 1 (which would give 100 %).
    build("VAPOUR_QUALITY", 0, 100, 95, 0);
    box.setUnitSystem(METRIC);
    EXPECT_DOUBLE_EQ(box.value(), 95);
    box.setUnitSystem(SI);
    EXPECT_DOUBLE_EQ(box.value(), 1);
    box.setUnitSystem(METRIC);
    EXPECT_DOUBLE_EQ(box.value(), 95);
    EXPECT_EQ(box.suffix(), " %");
}

TEST_F(SpinBoxFixture, EditedValueIsConvertedFromTheDisplay)
{
    build("VAPOUR_QUALITY", 0, 100, 95, 0);
    box.setUnitSystem(METRIC);
    box.setUnitSystem(SI);
    box.setValue(0);
    box.setUnitSystem(METRIC);
    EXPECT_DOUBLE_EQ(box.value(), 0);
}

TEST_F(SpinBoxFixture, QuantityWithoutUnitKeepsTheSuffix)
{
    build("TEMPERATURE", 0, 50, 20);
    box.setUnitSystem(METRIC);
    box.setQuantity(NONE);
    EXPECT_EQ(box.suffix(), QString::fromUtf8(" °C"));
}

TEST_F(SpinBoxFixture, UnknownQuantityNameLeavesTheBoxAlone)
{
    build("TEMPERATURE", 0, 50, 20);
    box.setUnitSystem(METRIC);
    box.setProperty("quantity", QString("temperature"));
    EXPECT_EQ(box.quantity(), UNKNOWN_QUANTITY);
    EXPECT_EQ(box.property("quantity").toString(), "temperature");
    EXPECT_DOUBLE_EQ(box.value(), 20);
    EXPECT_EQ(box.suffix(), QString::fromUtf8(" °C"));
}

TEST_F(SpinBoxFixture, InfiniteMaximumLeavesRawNumbersUntilAFiniteValue)
{
    build("PRESSURE", 0, 100, 40);
    box.setUnitSystem(METRIC);
    box.setMaximumSI(std::numeric_limits<double>::infinity());
    EXPECT_DOUBLE_EQ(box.valueSI(), 40);
    box.setValueSI(50e5);
    EXPECT_DOUBLE_EQ(box.value(), 50);
    EXPECT_NEAR(box.valueSI(), 50e5, 1e-6);
}
