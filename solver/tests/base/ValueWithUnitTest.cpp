/*
 * Exercises values that are held in SI units and shown in a display unit, along with the pump
 * power built on them. A value that has not been set follows its suggestion or, without one, its
 * default; setting a number that matches what it follows makes it unset again, and an unset value
 * is stored as a marker instead of a number. Display units are selected per thread, so the fixture
 * initialises them before each test, while one test leaves this out on purpose to see conversions
 * fail.
 */
#include "base/BinaryIniFile.h"
#include "base/PumpPower.h"
#include "base/Sentinels.h"
#include "base/ThreadUnitSelection.h"
#include "base/ValueWithUnit.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace glacimo {
namespace {

class ValueWithUnitTest : public ::testing::Test {
protected:
    void SetUp() override { InitThreadUnits(); }
};

// The constructor takes the default in SI units, whereas Value and SetValue work in the display
// unit: 200000 Pa reads as 2 bar.
TEST_F(ValueWithUnitTest, PressureShowsBarAndFollowsItsDefault)
{
    const TkemPressure p(200000);
    EXPECT_DOUBLE_EQ(p.Value(), 2.0);
    EXPECT_DOUBLE_EQ(p.SIValue(), 200000.0);
    EXPECT_TRUE(p.IsDefault());
    EXPECT_EQ(p.UnitStr(), "bar");
}

// The comparison is made on SI values rounded to three decimals. Setting 2.0005 bar gives 200050
// Pa, well away from the default, so it is kept.
TEST_F(ValueWithUnitTest, ValueEqualToDefaultToThreeDecimalsIsUnset)
{
    TkemPressure p(200000);
    p.SetValue(2.0005);
    EXPECT_FALSE(p.IsDefault());
    EXPECT_NEAR(p.SIValue(), 200050.0, 1e-6);
    // 200000.00001 Pa equals the default to three decimals.
    p.SetValue(2.0000000001);
    EXPECT_TRUE(p.IsDefault());
    EXPECT_DOUBLE_EQ(p.SIValue(), 200000.0);
    // 1 mPa off the default is a value of its own.
    p.SetSIValue(200000.002);
    // Rounded to three decimals this is 200000.002 against 200000.000, so the two still differ.
    EXPECT_FALSE(p.IsDefault());
}

// IsDefault means that no value of its own is set, not that the number equals the default: with a
// suggestion of 3 bar it is true while Value gives 3 and the default is 2.
TEST_F(ValueWithUnitTest, SuggestionTakesThePlaceOfTheDefault)
{
    TkemPressure p(200000);
    p.SetSuggested(3);
    EXPECT_TRUE(p.IsDefault());
    EXPECT_DOUBLE_EQ(p.Value(), 3.0);
    p.SetValue(2); // the default, but a suggestion is set: kept as a value
    EXPECT_FALSE(p.IsDefault());
    EXPECT_DOUBLE_EQ(p.SIValue(), 200000.0);
    p.SetValue(3); // the suggestion: follows it again
    EXPECT_TRUE(p.IsDefault());
    EXPECT_DOUBLE_EQ(p.Value(), 3.0);

    p.SetValue(5);
    // The value of 5 set just before is dropped, and the pressure follows the suggestion of 4.
    p.ForceSuggested(4);
    EXPECT_TRUE(p.IsDefault());
    EXPECT_DOUBLE_EQ(p.Value(), 4.0);
}

// The number set is identical to the default, yet it counts as set, because the comparison reports
// no match for numbers beyond its rounding range. The value read back is the same either way.
TEST_F(ValueWithUnitTest, ValuesTooLargeToRoundAreNeverEqual)
{
    TkemNoUnit huge(1e300);
    huge.SetValue(1e300);
    EXPECT_FALSE(huge.IsDefault());
    EXPECT_EQ(huge.SIValue(), 1e300);
}

TEST_F(ValueWithUnitTest, QuantityClassesShowTheThreadsDisplayUnits)
{
    struct Case {
        const char* name;
        std::unique_ptr<TkemValueWithUnit> value;
        double display;
        const char* unit;
    };
    // A temperature and a temperature difference convert differently: 293.15 K loses the offset
    // and reads 20 °C, while a difference of 5 K stays 5.
    Case cases[] = {
        {"temperature", std::make_unique<TkemTemperature>(293.15), 20.0, "°C"},
        {"temperature difference", std::make_unique<TkemTemperatureDiff>(5.0), 5.0, "K"},
        {"percent per K", std::make_unique<TkemPctPerTemperatureDiff>(1.0), 1.0, "%/K"},
        {"pressure difference", std::make_unique<TkemPressureDiff>(50000.0), 0.5, "bar"},
        {"power", std::make_unique<TkemPower>(2000.0), 2.0, "kW"},
        {"cooling capacity", std::make_unique<TkemCoolingCapacity>(1500.0), 1.5, "kW"},
        {"heating capacity", std::make_unique<TkemHeatingCapacity>(1500.0), 1.5, "kW"},
        {"heat flow rate", std::make_unique<TkemHeatFlowRate>(1500.0), 1.5, "kW"},
        {"volume", std::make_unique<TkemVolume>(2.0), 2.0, "m^3"},
        {"volume flow", std::make_unique<TkemVolumeFlow>(1.0), 3600.0, "m^3/h"},
        {"area", std::make_unique<TkemArea>(3.0), 3.0, "m^2"},
        {"no unit", std::make_unique<TkemNoUnit>(0.8), 0.8, "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.value->Value(), c.display, 1e-9);
        EXPECT_EQ(c.value->UnitStr(), c.unit);
        // Converts an arbitrary number to the display unit and back, which checks that the two
        // directions are inverse whatever value the object holds.
        EXPECT_NEAR(c.value->ToSI(c.value->FromSI(7.25)), 7.25, 1e-9);
    }
}

// Exact comparisons: the number must come back untouched, not merely close.
TEST_F(ValueWithUnitTest, NoUnitPassesValuesUnchanged)
{
    const TkemNoUnit n(0.0);
    EXPECT_EQ(n.FromSI(-12.5), -12.5);
    EXPECT_EQ(n.ToSI(1e20), 1e20);
    EXPECT_EQ(n.UnitStr(), "-");
}

TEST_F(ValueWithUnitTest, StoresOnlyTheValueSet)
{
    TkemBinaryIniFile ini;
    TkemPressure unset(200000);
    unset.SaveToIni(ini, "S", "P");
    // The key is written even for an unset value, but with the marker, so the 200000 itself does
    // not end up in the store and a loader applies its own default.
    EXPECT_EQ(ini.ReadFloat("S", "P", 0.0), NotGivenValue);

    TkemPressure loaded(300000);
    // Set before the load, so that a missing key has to clear an existing value and not just leave
    // it.
    loaded.SetValue(9);
    loaded.LoadFromIni(ini, "S", "Missing");
    EXPECT_TRUE(loaded.IsDefault());
    EXPECT_DOUBLE_EQ(loaded.SIValue(), 300000.0);

    TkemPressure set(200000);
    set.SetValue(4);
    set.SaveToIni(ini, "S", "P");
    loaded.LoadFromIni(ini, "S", "P");
    EXPECT_FALSE(loaded.IsDefault());
    EXPECT_DOUBLE_EQ(loaded.Value(), 4.0);
}

// What is copied is the SI number, not the displayed one: 5 bar arrives as 500000, which a value
// without a unit shows as it stands.
TEST_F(ValueWithUnitTest, AssignCopiesValueSuggestionAndDefaultAcrossClasses)
{
    TkemPressure source(200000);
    source.SetSuggested(3);
    source.SetValue(5);
    TkemNoUnit target(0);
    target.Assign(source);
    EXPECT_DOUBLE_EQ(target.Value(), 500000.0); // shown in its own (no) unit
    target.SetValue(300000);                    // the copied suggestion
    EXPECT_TRUE(target.IsDefault());
}

// Uses a new thread, which starts without selected units, instead of the fixture. Even SIValue
// gives the failure marker there, and a value set in that state is stored as the marker, so a
// thread has to call InitThreadUnits before it touches such values.
TEST(ValueWithUnitThreads, ThreadWithoutDisplayUnitsReportsFailedConversion)
{
    double value = 0;
    double siValue = 0;
    double stored = 0;
    std::thread worker([&] {
        TkemPressure p(200000);
        value = p.Value();
        siValue = p.SIValue();
        // Writing stores the failure marker that the conversion gave.
        p.SetValue(3);
        TkemBinaryIniFile ini;
        p.SaveToIni(ini, "S", "P");
        stored = ini.ReadFloat("S", "P", 0.0);
    });
    // The results are plain variables written by the worker; joining first makes reading them free
    // of a data race.
    worker.join();
    EXPECT_EQ(value, FailedConversion);
    EXPECT_EQ(siValue, FailedConversion);
    EXPECT_EQ(stored, FailedConversion);
}

// Proportional control scales the set power by load over design load: 1000 W * 5000 / 10000 = 500
// W. Constant control gives the full 1000 W at the same load.
TEST_F(ValueWithUnitTest, PumpPowerFollowsTheLoad)
{
    struct Case {
        const char* name;
        TkemPumpControl ctrl;
        double dimLoadW, loadW, expectedW, expectedDisplay_kW;
    };
    const Case cases[] = {
        // Without a design load the SI power is 0 either way; the display
        // form gives the constant power as it is.
        {"no design load, proportional", pcProp, 0.0, 5000.0, 0.0, 0.0},
        {"no design load, constant", pcCst, 0.0, 5000.0, 0.0, 1.0},
        {"half load, proportional", pcProp, 10000.0, 5000.0, 500.0, 0.5},
        {"half load, constant", pcCst, 10000.0, 5000.0, 1000.0, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TkemPumpPower pump(1000);
        pump.SetPumpCtrl(c.ctrl);
        pump.DimLoad().SetSIValue(c.dimLoadW);
        EXPECT_NEAR(pump.WPumpSI(c.loadW), c.expectedW, 1e-9);
        // WPump works in display units both ways, so the 5000 W load is passed as 5 kW and the
        // power comes back in kW.
        EXPECT_NEAR(pump.WPump(c.loadW / 1000.0), c.expectedDisplay_kW, 1e-12);
    }
}

TEST_F(ValueWithUnitTest, PumpPowerStoresItsControlButNotItsDesignLoad)
{
    TkemBinaryIniFile ini;
    TkemPumpPower source(1000);
    source.SetValue(2);
    source.SetPumpCtrl(pcCst);
    source.DimLoad().SetSIValue(8000);
    source.SaveToIni(ini, "S", "RefPumpPower");
    // The control has a key of its own, the value's key with _Ctrl added, and pcCst is stored as
    // 1.
    EXPECT_EQ(ini.ReadInteger("S", "RefPumpPower_Ctrl", -1), 1);

    TkemPumpPower loaded(1000);
    loaded.LoadFromIni(ini, "S", "RefPumpPower");
    EXPECT_EQ(loaded.PumpCtrl(), pcCst);
    EXPECT_DOUBLE_EQ(loaded.SIValue(), 2000.0);
    // The design load of 8000 W is not in the store, so a loaded pump starts with 0 and needs it
    // set again before proportional control gives any power.
    EXPECT_DOUBLE_EQ(loaded.DimLoad().SIValue(), 0.0);

    // A control a file cannot mean reads as the default.
    ini.WriteInteger("S", "RefPumpPower_Ctrl", 7);
    loaded.LoadFromIni(ini, "S", "RefPumpPower");
    // The pump still held pcCst from the load before, so pcProp shows that an out-of-range number
    // resets the control instead of leaving it alone.
    EXPECT_EQ(loaded.PumpCtrl(), pcProp);
}

// Assigning copies the control and the design load besides the value, and the source's default of
// 1000 W replaces the target's 100. A plain power has neither control nor design load, so it is
// refused with an exception, although both classes hold a power.
TEST_F(ValueWithUnitTest, PumpPowerAssignNeedsAPumpPower)
{
    TkemPumpPower source(1000);
    source.SetPumpCtrl(pcCst);
    source.DimLoad().SetSIValue(4000);
    TkemPumpPower target(100);
    target.Assign(source);
    EXPECT_EQ(target.PumpCtrl(), pcCst);
    EXPECT_DOUBLE_EQ(target.DimLoad().SIValue(), 4000.0);
    EXPECT_DOUBLE_EQ(target.SIValue(), 1000.0);

    const TkemPower plain(500);
    EXPECT_THROW(target.Assign(plain), EInvalidCast);
}

} // namespace
} // namespace glacimo
