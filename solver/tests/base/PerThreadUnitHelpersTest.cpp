// Per-thread display units: the default selection, the converters' exact
// values, their failure value, and the selection's per-thread lifetime.

#include "base/ConversionRegistry.h"
#include "base/PerThreadUnitHelpers.h"
#include "base/Sentinels.h"
#include "base/StandardUnits.h"
#include "base/ThreadUnitSelection.h"

#include "FreshThread.h"

#include <gtest/gtest.h>

#include <cmath>

namespace glacimo {
namespace {

using test::OnFreshThread;

// One row describes a single quantity twice, as si and as display, so the same pair checks both
// directions. The display values hold for the default selection only; changing a default means
// changing its rows.
struct Converter {
    const char* name;
    double (*fromSI)(double);
    double (*toSI)(double);
    double si;
    double display;
};

// Default display units: °C, K, bar, bar, kW, kW, kW, kW, kg, m³, m³/h, m², %/K.
const Converter kConverters[] = {
    {"temperature", TemperatureFromSI, TemperatureToSI, 273.15, 0},
    {"temperature 25 C", TemperatureFromSI, TemperatureToSI, 298.15, 25},
    {"temperature difference", TemperatureDiffFromSI, TemperatureDiffToSI, 5, 5},
    {"pressure", PressureFromSI, PressureToSI, 1e5, 1},
    {"pressure difference", PressureDiffFromSI, PressureDiffToSI, 2e5, 2},
    {"power", PowerFromSI, PowerToSI, 2000, 2},
    {"cooling capacity", CoolingCapacityFromSI, CoolingCapacityToSI, 1500, 1.5},
    {"heating capacity", HeatingCapacityFromSI, HeatingCapacityToSI, 250, 0.25},
    {"heat flow rate", HeatFlowRateFromSI, HeatFlowRateToSI, 1e6, 1000},
    {"mass", MassFromSI, MassToSI, 12.5, 12.5},
    {"volume", VolumeFromSI, VolumeToSI, 0.3, 0.3},
    {"volume flow", VolumeFlowFromSI, VolumeFlowToSI, 1, 3600},
    {"area", AreaFromSI, AreaToSI, 7, 7},
    {"percent per kelvin", PctPerTemperatureDiffFromSI, PctPerTemperatureDiffToSI, 4, 4},
};

// Probes the family numbers upwards from 1 and stops at the first one not found, so the count is
// right as long as numbers are given out without gaps. The info pointer is needed just for the
// call.
int RegisteredFamilyCount()
{
    const TConvFamilyInfo* info = nullptr;
    int n = 0;
    while (FindConvFamilyInfo(static_cast<TConvFamily>(n + 1), info))
        ++n;
    return n;
}

class PerThreadUnitHelpersTest : public ::testing::Test {
protected:
    // The selection belongs to the thread, so it is set up on the thread that runs the test body.
    // Repeating this for later tests is harmless because a second call leaves the selection as it
    // was.
    void SetUp() override { InitThreadUnits(); }
};

TEST_F(PerThreadUnitHelpersTest, ConvertsToAndFromTheDefaultDisplayUnits)
{
    for (const Converter& c : kConverters) {
        SCOPED_TRACE(c.name);
        // The absolute part of the tolerance matters when the expected value is 0, as for 273.15 K
        // in °C, where the relative part vanishes. For 3600 m³/h the relative part dominates with
        // 3.6e-9.
        EXPECT_NEAR(c.fromSI(c.si), c.display, 1e-12 * std::fabs(c.display) + 1e-12);
        EXPECT_NEAR(c.toSI(c.display), c.si, 1e-12 * std::fabs(c.si) + 1e-12);
    }
}

TEST_F(PerThreadUnitHelpersTest, GivesTheDefaultSymbols)
{
    EXPECT_EQ(TemperatureUnitStr(), "°C");
    EXPECT_EQ(TemperatureDiffUnitStr(), "K");
    EXPECT_EQ(PressureUnitStr(), "bar");
    EXPECT_EQ(PressureDiffUnitStr(), "bar");
    EXPECT_EQ(PowerUnitStr(), "kW");
    EXPECT_EQ(CoolingCapacityUnitStr(), "kW");
    EXPECT_EQ(HeatingCapacityUnitStr(), "kW");
    EXPECT_EQ(HeatFlowRateUnitStr(), "kW");
    EXPECT_EQ(VolumeUnitStr(), "m^3");
    EXPECT_EQ(VolumeFlowUnitStr(), "m^3/h");
    EXPECT_EQ(AreaUnitStr(), "m^2");
    EXPECT_EQ(PctPerTemperatureDiffUnitStr(), "%/K");
}

TEST_F(PerThreadUnitHelpersTest, PercentPerDegreeFahrenheitIsFiveNinthsOfPerKelvin)
{
    // The conversion the percent-per-difference converters make with a
    // Fahrenheit selection: a ratio with the mass identity on top.
    const TConvType kg = StandardConvType("Mass", "Kilograms");
    const TConvType k = StandardConvType("Temperature difference", "Kelvin");
    const TConvType f = StandardConvType("Temperature difference", "degree Fahrenheit");
    // The kilograms on both sides cancel, leaving 1/K to 1/°F. A difference of 1 K is 1.8 °F, so 1
    // % per kelvin is 1 / 1.8 = 0.5556 % per degree Fahrenheit.
    EXPECT_NEAR(ConvertCompound(1, kg, k, kg, f), 5.0 / 9.0, 1e-15);
}

TEST_F(PerThreadUnitHelpersTest, ThreadWithoutSelectionGetsTheFailureValue)
{
    for (const Converter& c : kConverters) {
        SCOPED_TRACE(c.name);
        const auto fromSI = c.fromSI;
        const auto toSI = c.toSI;
        const double si = c.si;
        // The fixture initialised the test's own thread, which does not help here: the conversion
        // runs on a thread where InitThreadUnits was not called.
        EXPECT_EQ(OnFreshThread([&] { return fromSI(si); }), FailedConversion);
        EXPECT_EQ(OnFreshThread([&] { return toSI(si); }), FailedConversion);
    }
    // Looking at the selection must not set it up as a side effect.
    EXPECT_FALSE(OnFreshThread([] { return ThreadUnitSelection().Initialized; }));
}

TEST_F(PerThreadUnitHelpersTest, SelectionIsSetUpOncePerThread)
{
    // Held by value on purpose of the comparison: a reference would follow the second
    // InitThreadUnits call and compare the selection with itself.
    const TThreadUnitSelection before = ThreadUnitSelection();
    InitThreadUnits();
    EXPECT_EQ(ThreadUnitSelection().Selected, before.Selected);
    EXPECT_EQ(ThreadUnitSelection().SIUnit, before.SIUnit);

    // A new thread gets the same selection without registering anything again.
    const int familiesBefore = RegisteredFamilyCount();
    // The lambda returns the selection by value, so the result remains usable after the thread and
    // its thread-local data are gone.
    const auto other = OnFreshThread([] {
        InitThreadUnits();
        return ThreadUnitSelection();
    });
    EXPECT_TRUE(other.Initialized);
    EXPECT_EQ(other.Selected, before.Selected);
    EXPECT_EQ(RegisteredFamilyCount(), familiesBefore);
}

} // namespace
} // namespace glacimo
