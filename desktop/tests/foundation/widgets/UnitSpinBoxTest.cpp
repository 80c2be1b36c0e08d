/*
 * Checks a spin box that converts its range, value, decimals and suffix in place when its unit
 * system or quantity changes, while the SI value behind them stays put. Most tests fill the shared
 * box with display numbers first, then switch systems and compare the displayed side with the SI
 * side. The percentage test makes a new box for each row of its table instead.
 */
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
    // Counts the signals sent after the box is built: the connection is made last, so the initial
    // value is not counted.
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

    // The first system set takes the numbers already in the box as its own: 20 stays 20 and now
    // stands for 293.15 K.
    box.setUnitSystem(METRIC);
    EXPECT_DOUBLE_EQ(box.minimum(), 0);
    EXPECT_DOUBLE_EQ(box.maximum(), 50);
    EXPECT_DOUBLE_EQ(box.value(), 20);
    EXPECT_EQ(box.suffix(), QString::fromUtf8(" °C"));
    EXPECT_NEAR(box.valueSI(), 293.15, 1e-9);

    // Range and value are converted together: 20 °C is 20 * 9 / 5 + 32 = 68 °F, and the limits 0
    // and 50 become 32 and 122.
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
    // The displayed number went from 20 to 68 to 293.15, but the quantity did not change, so
    // listeners must not take a switch of units for an edit.
    EXPECT_EQ(value_changes, 0);
}

TEST_F(SpinBoxFixture, SiValueShownInDisplayUnits)
{
    build("TEMPERATURE", -50, 50, 0);
    box.setUnitSystem(METRIC);
    box.setValueSI(300);
    EXPECT_DOUBLE_EQ(box.value(), 26.85);
    EXPECT_NEAR(box.valueSI(), 300, 1e-9);

    // The new limits, -10 to 40 °C, still enclose the current 26.85, so neither call has to clamp
    // the value.
    box.setMaximumSI(313.15);
    box.setMinimumSI(263.15);
    EXPECT_DOUBLE_EQ(box.maximum(), 40);
    EXPECT_DOUBLE_EQ(box.minimum(), -10);
}

TEST_F(SpinBoxFixture, UnknownSystemPassesValuesThrough)
{
    build("TEMPERATURE", 0, 1000, 20);
    // With no system set, 300 goes in and comes out unconverted. The maximum of 1000 matters here,
    // because a lower one such as 50 would clamp it.
    box.setValueSI(300);
    EXPECT_DOUBLE_EQ(box.value(), 300);
    EXPECT_DOUBLE_EQ(box.valueSI(), 300);
    EXPECT_EQ(box.suffix(), "");
}

//! A percentage as the form sets it up (range, value, decimals in percent),
//! and the fraction SI shows for it.
struct PercentCase {
    const char* name;
    double min, max, value;
    int decimals;
    double fraction;
};

TEST_F(SpinBoxFixture, PercentageShowsItsWholeFractionInSiAndComesBackUnchanged)
{
    const PercentCase cases[] = {
        {"capacity deficit warning", 0, 100, 95, 0, 0.95}, {"vapour quality estimate", 0, 100, 45, 0, 0.45},
        {"capacity surplus error", 100, 500, 150, 0, 1.5}, {"a whole percent between", 0, 100, 37, 0, 0.37},
        {"night load factor", 0, 100, 60.25, 2, 0.6025},   {"the least", 0, 100, 0, 0, 0.0},
    };
    for (const PercentCase& c : cases) {
        SCOPED_TRACE(c.name);
        QDoubleSpinBoxUnits percent;
        // The order matters: QDoubleSpinBox rounds range and value to its decimals, and clamps the
        // value to its range. Set before the range, 150 would be cut to the default maximum of
        // 99.99.
        percent.setDecimals(c.decimals);
        percent.setRange(c.min, c.max);
        percent.setValue(c.value);
        percent.setProperty("quantity", QStringLiteral("VAPOUR_QUALITY"));
        int changes = 0;
        QObject::connect(&percent, qOverload<double>(&QDoubleSpinBox::valueChanged), [&changes](double) { ++changes; });
        percent.setUnitSystem(METRIC);
        EXPECT_EQ(percent.suffix(), " %");

        percent.setUnitSystem(SI);
        EXPECT_DOUBLE_EQ(percent.value(), c.fraction);
        EXPECT_DOUBLE_EQ(percent.valueSI(), c.fraction);
        EXPECT_DOUBLE_EQ(percent.minimum(), c.min / 100);
        EXPECT_DOUBLE_EQ(percent.maximum(), c.max / 100);
        // Dividing by 100 moves the digits two places, so two more decimals are needed: 60.25
        // becomes 0.6025, and 37 without decimals becomes 0.37, which would round to 0 if the
        // count stayed at 0.
        EXPECT_EQ(percent.decimals(), c.decimals + 2);
        EXPECT_EQ(percent.suffix(), "") << "a fraction has no unit";

        // The way back to metric passes through two more systems, so that rounding at a switch, or
        // decimals added twice, would show up in the exact comparisons below.
        percent.setUnitSystem(IMPERIAL);
        percent.setUnitSystem(SI);
        percent.setUnitSystem(METRIC);
        EXPECT_DOUBLE_EQ(percent.value(), c.value);
        EXPECT_DOUBLE_EQ(percent.minimum(), c.min);
        EXPECT_DOUBLE_EQ(percent.maximum(), c.max);
        EXPECT_EQ(percent.decimals(), c.decimals);
        EXPECT_EQ(percent.suffix(), " %");
        EXPECT_EQ(changes, 0);
    }
}

TEST_F(SpinBoxFixture, FractionTypedInSiIsThePercentageInMetric)
{
    build("VAPOUR_QUALITY", 0, 100, 95, 0);
    box.setUnitSystem(METRIC);
    box.setUnitSystem(SI);
    // A plain setValue stands for typing in the displayed unit. It has to replace the SI value
    // held since the 95 percent, or the switch back would bring 95 again.
    box.setValue(0.83);
    EXPECT_DOUBLE_EQ(box.valueSI(), 0.83);
    box.setUnitSystem(METRIC);
    EXPECT_DOUBLE_EQ(box.value(), 83);
}

TEST_F(SpinBoxFixture, EditedValueIsConvertedFromTheDisplay)
{
    build("VAPOUR_QUALITY", 0, 100, 95, 0);
    box.setUnitSystem(METRIC);
    box.setUnitSystem(SI);
    // Zero counts as an edit like other numbers: it must not be mistaken for an absent value and
    // give the earlier 95 back.
    box.setValue(0);
    box.setUnitSystem(METRIC);
    EXPECT_DOUBLE_EQ(box.value(), 0);
}

TEST_F(SpinBoxFixture, ShareSwitchedFromAPowerInSiShowsItsFraction)
{
    // The third stage's field holds an AC capacity or, for parallel
    // compression, the share of the flash gas: in SI a power in W with the
    // form's decimals, a share as a fraction with two more.
    build("THERMAL_POWER", 0, 999, 10, 2);
    box.setUnitSystem(SI);
    box.setQuantity(VAPOUR_QUALITY);
    // At the form's two decimals 0.725 could not be held, so the change of quantity has to raise
    // the decimals before the value arrives.
    box.setValueSI(0.725);
    EXPECT_DOUBLE_EQ(box.value(), 0.725);
    EXPECT_EQ(box.decimals(), 4);
    box.setQuantity(THERMAL_POWER);
    // The two extra decimals belong to the fraction alone and are dropped again with it.
    EXPECT_EQ(box.decimals(), 2);
    EXPECT_EQ(box.suffix(), " W");
}

TEST_F(SpinBoxFixture, QuantityWithoutUnitKeepsTheSuffix)
{
    build("TEMPERATURE", 0, 50, 20);
    box.setUnitSystem(METRIC);
    // Unlike the fraction in SI, whose suffix is emptied, this quantity leaves the previous suffix
    // standing.
    box.setQuantity(NONE);
    EXPECT_EQ(box.suffix(), QString::fromUtf8(" °C"));
}

TEST_F(SpinBoxFixture, UnknownQuantityNameLeavesTheBoxAlone)
{
    build("TEMPERATURE", 0, 50, 20);
    box.setUnitSystem(METRIC);
    // Names are matched by case, so this one is unknown. The property still returns the string as
    // given, while value and suffix stay as they were.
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
    // With an infinite limit the displayed 40 is returned as it is, not as 40e5 Pa. Setting a
    // finite SI value brings conversion back: 50e5 Pa shows as 50 bar.
    EXPECT_DOUBLE_EQ(box.valueSI(), 40);
    box.setValueSI(50e5);
    EXPECT_DOUBLE_EQ(box.value(), 50);
    EXPECT_NEAR(box.valueSI(), 50e5, 1e-6);
}
