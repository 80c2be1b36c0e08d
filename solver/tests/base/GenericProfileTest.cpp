/*
 * Exercises a profile of timed items that scales a dimensioning value, from its layout in seconds
 * to its weekday and ambient rules, interpolation over time and storage. Most tests build a
 * profile, change a few settings and compare results with values worked out by hand. Where an
 * operation must fail without side effects, the saved form of the profile is taken before and
 * after and the two are compared. Round trips through the ini section, text files and spreadsheet
 * files use the same profile methods as the direct checks. Each test builds its own profiles, and
 * those that need files work in a scratch directory.
 */
#include "base/BinaryIniFile.h"
#include "base/GenericProfile.h"
#include "base/ThreadUnitSelection.h"
#include "base/ValueWithUnit.h"

#include "SettingsTestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace glacimo {
namespace {

using testing_files::ReadBytes;
using testing_files::TScratchDir;
using testing_files::WriteBytes;

// Google Test calls SetUp on a new fixture object before every test body, so the unit selection of
// the running thread is in place before a body builds its first profile or reads a value in
// display units.
class GenericProfileTest : public ::testing::Test {
protected:
    void SetUp() override { InitThreadUnits(); }
};

// Turns a profile into the bytes of its ini section, so that one string comparison covers
// everything SaveToIni writes. State that SaveToIni leaves out, such as a changed evaluation
// start, does not show here and needs a check of its own.
std::string SavedSection(TkemGenericProfile& profile)
{
    TkemBinaryIniFile ini;
    profile.SaveToIni(ini, "P");
    std::ostringstream out;
    ini.SaveToStream(out);
    return out.str();
}

TEST_F(GenericProfileTest, NewProfileIsOneDayOfHourlyHundredPercent)
{
    // The starting layout must not depend on the kind, so the same checks run for a capacity and a
    // temperature profile. Items are percentages while the profile is relative: 100 % of a
    // DimValue of 50000 gives back 50000 for every hour.
    for (const auto kind :
         {TProfileKind::pkCoolingCapacity, TProfileKind::pkHeatingCapacity, TProfileKind::pkTemperature}) {
        SCOPED_TRACE(static_cast<int>(kind));
        TkemGenericProfile profile(kind);
        profile.DimValue().SetSIValue(50000.0);
        ASSERT_EQ(profile.ItemCount(), 24);
        EXPECT_TRUE(profile.Relative());
        EXPECT_TRUE(profile.DefaultProfile());
        EXPECT_TRUE(profile.ConstantProfile());
        EXPECT_EQ(profile.IntervalSec(), 3600);
        for (std::int32_t i = 0; i < 24; ++i) {
            EXPECT_EQ(profile.ProfileTime(i), 3600 * i);
            EXPECT_EQ(profile.SIProfileValue(i), 100.0);
            EXPECT_DOUBLE_EQ(profile.SIValue(i), profile.DimValue().SIValue());
        }
        // The ambient defaults are 28 °C at dimensioning, a limit of 20 °C and a change of 1 % per
        // degree; AmbientDependence relies on the first and the last of them.
        EXPECT_DOUBLE_EQ(profile.TambAtDim().SIValue(), 301.15);
        EXPECT_DOUBLE_EQ(profile.TambLimit().SIValue(), 293.15);
        EXPECT_DOUBLE_EQ(profile.ChangeByTamb().SIValue(), 1.0);
    }
}

TEST_F(GenericProfileTest, DurationAndIntervalLayOutTheItems)
{
    // The item count is the duration divided by the interval: a week of days gives 7, a day of
    // minutes 24 x 60 = 1440. A month counts as 28 days. A duration shorter than its interval
    // still gets one item, as the one-second case with an hourly interval shows.
    const struct {
        TDurationUnit duration;
        TIntervalUnit interval;
        std::int32_t items;
        std::vector<std::int64_t> firstTimes;
    } cases[] = {
        {TDurationUnit::duWeek, TIntervalUnit::iuDay, 7, {0, 86400}},
        {TDurationUnit::duMonth, TIntervalUnit::iuDay, 28, {0, 86400}},
        // Calendar month starts: January 31 days, February 28.
        {TDurationUnit::duYear, TIntervalUnit::iuMonth, 12, {0, 2678400, 5097600, 7776000}},
        {TDurationUnit::duDay, TIntervalUnit::iuMin, 1440, {0, 60}},
        {TDurationUnit::duSec, TIntervalUnit::iuHour, 1, {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.items);
        TkemGenericProfile profile(TProfileKind::pkCoolingCapacity);
        profile.SetProfileDurInt(c.duration, c.interval, 1, 1);
        EXPECT_EQ(profile.ItemCount(), c.items);
        for (std::size_t i = 0; i < c.firstTimes.size(); ++i)
            EXPECT_EQ(profile.ProfileTime(static_cast<std::int32_t>(i)), c.firstTimes[i]);
    }
}

TEST_F(GenericProfileTest, UnusableDurationOrIntervalIsRefusedAndChangesNothing)
{
    // Each row breaks one limit. A year of seconds would need 31,536,000 items. A hundred years
    // are 3,153,600,000 s and 4000 weeks are 2,419,200,000 s, both above the signed 32-bit maximum
    // of 2,147,483,647. The casts produce enum values that have no unit behind them.
    const struct {
        const char* what;
        TDurationUnit duration;
        TIntervalUnit interval;
        std::int32_t durationCount;
        std::int32_t intervalCount;
    } cases[] = {
        {"zero interval", TDurationUnit::duDay, TIntervalUnit::iuHour, 1, 0},
        {"negative interval", TDurationUnit::duDay, TIntervalUnit::iuHour, 1, -1},
        {"negative duration", TDurationUnit::duDay, TIntervalUnit::iuHour, -1, 1},
        {"a year of seconds", TDurationUnit::duYear, TIntervalUnit::iuSec, 1, 1},
        {"period beyond 32-bit seconds", TDurationUnit::duYear, TIntervalUnit::iuDay, 100, 1},
        {"interval beyond 32-bit seconds", TDurationUnit::duYear, TIntervalUnit::iuWeek, 1, 4000},
        {"unknown duration unit", static_cast<TDurationUnit>(7), TIntervalUnit::iuHour, 1, 1},
        {"unknown interval unit", TDurationUnit::duDay, static_cast<TIntervalUnit>(6), 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TkemGenericProfile profile(TProfileKind::pkCoolingCapacity);
        // The marked item makes the later comparison sensitive: if the items were laid out again
        // before the refusal, the 42 would be lost and the saved bytes would differ.
        profile.SetSIProfileValue(3, 42.0);
        const std::string before = SavedSection(profile);
        EXPECT_THROW(profile.SetProfileDurInt(c.duration, c.interval, c.durationCount, c.intervalCount), EProfileError);
        EXPECT_EQ(SavedSection(profile), before);
    }
    // A duration of 0 is accepted, unlike a negative one, and leaves no items. Evaluation and mean
    // must then avoid indexing or dividing by the count: the profile value falls back to 100 % and
    // the mean to DimValue. The argument 100.0 is a time in seconds, not the expected percentage.
    TkemGenericProfile empty(TProfileKind::pkCoolingCapacity);
    empty.SetDuration(0);
    EXPECT_EQ(empty.ItemCount(), 0);
    EXPECT_EQ(empty.GetSIProfileValue(100.0), 100.0);
    EXPECT_EQ(empty.SIMean(), empty.DimValue().SIValue());
}

// An index outside the period wraps for values but not for times: index 24 reads item 0 again at
// 86400 s, and index -1 lies one hour before the start. Date values count in days, so item 30 is
// 30 / 24 = 1.25 days after item 0.
TEST_F(GenericProfileTest, IndicesRunOnIntoFollowingPeriods)
{
    TkemGenericProfile profile(TProfileKind::pkCoolingCapacity);
    profile.SetSIProfileValue(0, 80.0);
    EXPECT_FALSE(profile.DefaultProfile());
    EXPECT_EQ(profile.ProfileTime(24), 86400);
    EXPECT_EQ(profile.SIProfileValue(24), profile.SIProfileValue(0));
    EXPECT_EQ(profile.SIProfileValue(24), 80.0);
    EXPECT_EQ(profile.ProfileTime(-1), -3600);
    EXPECT_EQ(profile.SIProfileValue(-24), 80.0);
    EXPECT_DOUBLE_EQ(profile.DateTime(0), 39083.0);
    EXPECT_DOUBLE_EQ(profile.DateTime(30), 39084.25);
}

TEST_F(GenericProfileTest, SpecialDayActsOnItsWeekday)
{
    TkemGenericProfile profile(TProfileKind::pkCoolingCapacity);
    profile.DimValue().SetSIValue(10000.0);
    // Writing an item clears the default flag, but none has been written yet, so the flag is
    // cleared by hand before the weekday rule is tried.
    profile.SetDefaultProfile(false);
    profile.SetWeekVary(true);
    profile.SpecialDay(7).SpecialDayHandling = TSpecialDayHandling::sdhProfileMult;
    profile.SpecialDay(7).MultVal = 0.5;
    // Day 7 (Sunday) runs from 6 x 86400 s to 7 x 86400 s: items 144 to 167.
    EXPECT_DOUBLE_EQ(profile.SIValue(143), 10000.0);
    EXPECT_DOUBLE_EQ(profile.SIValue(144), 5000.0);
    EXPECT_DOUBLE_EQ(profile.SIValue(167), 5000.0);
    EXPECT_DOUBLE_EQ(profile.SIValue(168), 10000.0);
    // Writing through the rule stores the profile value that gives it back.
    profile.SetSIValue(150, 2000.0);
    // The rule halves the value on day 7, so 2000 = 10000 x p / 100 x 0.5 gives p = 40. Index 150
    // falls on item 150 - 6 x 24 = 6, which the other days share, so a write through one weekday
    // changes that hour on every day.
    EXPECT_DOUBLE_EQ(profile.SIProfileValue(150 % 24), 40.0);
    EXPECT_DOUBLE_EQ(profile.SIValue(150), 2000.0);
    // Only one-day profiles have weekday rules.
    profile.SetDuration(2);
    // With two days there are 48 items and index 144 wraps to item 0, still at 100 %. The
    // multiplier of 0.5 remains set but no longer applies.
    EXPECT_DOUBLE_EQ(profile.SIValue(144), 10000.0);
}

// The load changes by 1 % for each degree between the ambient and 301.15 K, in the direction of
// the sign. For sign 1 an ambient of 311.15 gives 1 + 10 x 0.01 = 1.10, while 283.15 is first
// raised to 293.15 and gives 1 - 8 x 0.01 = 0.92. For sign -1 an ambient of 281.15, below the
// limit, gives 1 + 20 x 0.01 = 1.20.
TEST_F(GenericProfileTest, AmbientDependence)
{
    TkemGenericProfile profile(TProfileKind::pkCoolingCapacity);
    profile.DimValue().SetSIValue(100000.0);
    profile.SetDefaultProfile(false);
    const struct {
        std::int32_t sign;
        double limit;
        double ambient;
        double factor;
    } cases[] = {
        {1, 293.15, 311.15, 1.10},  {1, 293.15, 283.15, 0.92}, // ambient raised to the limit
        {1, 293.15, 301.15, 1.00},  {-1, 286.15, 290.15, 0.0}, // above the limit the load vanishes
        {-1, 286.15, 281.15, 1.20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ambient);
        profile.SetChangeByTambSign(c.sign);
        profile.TambLimit().SetSIValue(c.limit);
        EXPECT_NEAR(profile.SIValueTAmb(5, c.ambient), 100000.0 * c.factor, 1e-6);
    }
}

// The constant part is taken off before the items scale the rest: 20 % of 50 kW is a fixed 10 kW,
// and the items act on the remaining 40 kW.
TEST_F(GenericProfileTest, RelativeProfileWithConstantPart)
{
    TkemGenericProfile profile(TProfileKind::pkCoolingCapacity);
    profile.DimValue().SetSIValue(50000.0);
    profile.ConstValue().SetSIValue(20.0); // percent of DimValue
    profile.SetSIProfileValue(4, 50.0);
    EXPECT_DOUBLE_EQ(profile.SIValue(4), 30000.0); // 10 kW + 40 kW x 0.5
    // Writing a value inverts the same formula: (30000 - 10000) / 40000 = 50 %. The full 50000
    // therefore maps to 100 %, not to more, because the constant part is removed first.
    profile.SetSIValue(5, 30000.0);
    EXPECT_DOUBLE_EQ(profile.SIProfileValue(5), 50.0);
    EXPECT_DOUBLE_EQ(profile.ValueToProfileValue(50000.0, 0), 100.0);
    // Display units: kW.
    EXPECT_DOUBLE_EQ(profile.UnitValue(4), 30.0);
    profile.SetUnitValue(6, 30.0);
    EXPECT_DOUBLE_EQ(profile.SIProfileValue(6), 50.0);
}

// Changing the mode converts the stored items. Going absolute multiplies by DimValue, so 50 % of
// 2000 becomes 1000; going relative divides by the largest item, so 1000 / 2000 is 50 % again.
TEST_F(GenericProfileTest, SwitchingRelativeAndAbsolute)
{
    TkemGenericProfile profile(TProfileKind::pkCoolingCapacity);
    profile.DimValue().SetSIValue(2000.0);
    profile.SetSIProfileValue(0, 50.0);
    profile.SetRelative(false);
    EXPECT_DOUBLE_EQ(profile.SIProfileValue(0), 1000.0);
    EXPECT_DOUBLE_EQ(profile.SIProfileValue(1), 2000.0);
    profile.SetRelative(true);
    EXPECT_DOUBLE_EQ(profile.SIProfileValue(0), 50.0);
    EXPECT_DOUBLE_EQ(profile.SIProfileValue(1), 100.0);
    // Without a positive value there is no largest value to divide by.
    for (std::int32_t i = 0; i < 24; ++i)
        profile.SetSIProfileValue(i, 0.0);
    profile.SetRelative(false);
    profile.SetRelative(true);
    for (std::int32_t i = 0; i < 24; ++i)
        EXPECT_EQ(profile.SIProfileValue(i), 0.0);
    profile.SetRelative(false);
    // The other 22 items are still 0, so the largest item is not positive. The items are then
    // scaled by the largest magnitude, 4, and keep their signs: -4 becomes -100 and -2 becomes
    // -50.
    profile.SetSIProfileValue(0, -4.0);
    profile.SetSIProfileValue(1, -2.0);
    profile.SetRelative(true);
    EXPECT_DOUBLE_EQ(profile.SIProfileValue(0), -100.0);
    EXPECT_DOUBLE_EQ(profile.SIProfileValue(1), -50.0);
}

// Values between two items are interpolated linearly, and the last item leads on to the first of
// the next period. The calls run forward, then back, then far ahead on one profile on purpose,
// because a lookup must give the same answer wherever the previous one stopped.
TEST_F(GenericProfileTest, EvaluationOverTime)
{
    TkemGenericProfile profile(TProfileKind::pkCoolingCapacity);
    for (std::int32_t i = 0; i < 24; ++i)
        profile.SetSIProfileValue(i, 10.0 + i * 3.7);
    // A new profile is constant, and a constant profile answers 100 whatever its items hold, so
    // the flag has to be off before the items can be seen. InitProfile then sets the start to time
    // 0 in month 1.
    profile.SetConstantProfile(false);
    profile.InitProfile(0, 1);
    for (std::int32_t i = 0; i < 24; ++i)
        EXPECT_EQ(profile.GetSIProfileValue(i * 3600.0), profile.SIProfileValue(i));
    // Into the next day and halfway between two items.
    EXPECT_EQ(profile.GetSIProfileValue(86400.0 + 2 * 3600.0), profile.SIProfileValue(2));
    // Items 2 and 3 hold 17.4 and 21.1, so half past the hour gives 19.25.
    EXPECT_DOUBLE_EQ(profile.GetSIProfileValue(86400.0 + 2.5 * 3600.0),
                     (profile.SIProfileValue(2) + profile.SIProfileValue(3)) / 2);
    // Between the last item and the first of the next period.
    EXPECT_DOUBLE_EQ(profile.GetSIProfileValue(86400.0 + 23.5 * 3600.0),
                     (profile.SIProfileValue(23) + profile.SIProfileValue(0)) / 2);
    // An earlier time restarts from time 0.
    EXPECT_EQ(profile.GetSIProfileValue(3600.0), profile.SIProfileValue(1));
    // Far ahead: whole periods are skipped.
    EXPECT_EQ(profile.GetSIProfileValue(1000.0 * 86400.0 + 5 * 3600.0), profile.SIProfileValue(5));
    // A time that is not a number must come back as NaN. The check uses std::isnan because NaN
    // compares unequal even to itself, so EXPECT_EQ could not pass.
    EXPECT_TRUE(std::isnan(profile.GetSIProfileValue(std::nan(""))));
    // A constant profile ignores its items.
    profile.SetConstantProfile(true);
    EXPECT_EQ(profile.GetSIProfileValue(7200.0), 100.0);
}

// Month items are unevenly spaced, so interpolation has to use each month's own length. December
// starts on day 334 and lasts 31 days, which puts its middle 15.5 days later, at (120 + 10) / 2 =
// 65. The year has 365 days, without a leap day.
TEST_F(GenericProfileTest, MonthlyProfileEvaluatesAtCalendarMonthStarts)
{
    TkemGenericProfile profile(TProfileKind::pkCoolingCapacity);
    profile.SetProfileDurInt(TDurationUnit::duYear, TIntervalUnit::iuMonth, 1, 1);
    for (std::int32_t i = 0; i < 12; ++i)
        profile.SetSIProfileValue(i, 10.0 * (i + 1));
    profile.SetConstantProfile(false);
    profile.InitProfile(0, 1);
    for (std::int32_t i = 0; i < 12; ++i)
        EXPECT_EQ(profile.GetSIProfileValue(static_cast<double>(profile.ProfileTime(i))), 10.0 * (i + 1));
    // Halfway through December towards next January.
    EXPECT_DOUBLE_EQ(profile.GetSIProfileValue(334 * 86400.0 + 15.5 * 86400.0), (120.0 + 10.0) / 2);
    EXPECT_EQ(profile.ProfileTime(12), 365 * 86400);
    // A start in March begins at the March item.
    profile.InitProfile(0, 3);
    // Starting in month 3 shifts the index: item 0 is now March, with value 30 and a time of (31 +
    // 28) x 86400 = 5097600 s. Code that reads items by index after InitProfile has to allow for
    // this shift.
    EXPECT_EQ(profile.SIProfileValue(0), 30.0);
    EXPECT_EQ(profile.ProfileTime(0), 5097600);
}

// The statistics are in SI values, not percentages: twelve items of 500 and twelve of 1000 give a
// mean of 750 and a minimum of 500.
TEST_F(GenericProfileTest, StatisticsOfTheItems)
{
    TkemGenericProfile profile(TProfileKind::pkCoolingCapacity);
    profile.DimValue().SetSIValue(1000.0);
    for (std::int32_t i = 0; i < 24; ++i)
        profile.SetSIProfileValue(i, i < 12 ? 50.0 : 100.0);
    EXPECT_DOUBLE_EQ(profile.SIMean(), 750.0);
    EXPECT_DOUBLE_EQ(profile.MinSIValue(), 500.0);
}

TEST_F(GenericProfileTest, AssignCopiesEverything)
{
    TkemGenericProfile source(TProfileKind::pkTemperature);
    source.SetProfileDurInt(TDurationUnit::duWeek, TIntervalUnit::iuHour, 1, 2);
    // Switched before the items are written, because switching converts the items already there;
    // done afterwards, it would change the kelvin values set below.
    source.SetRelative(false);
    source.DimValue().SetSIValue(300.0);
    for (std::int32_t i = 0; i < source.ItemCount(); ++i)
        source.SetSIProfileValue(i, 280.0 + i * 0.1);
    source.SetProfileName("Week");
    source.SpecialDay(3).MultVal = 2.0;
    // The target starts as another kind with another item count, so Assign has to replace the kind
    // and resize the items: 168 hours in steps of 2 make 84.
    TkemGenericProfile copy(TProfileKind::pkCoolingCapacity);
    copy.Assign(source);
    EXPECT_EQ(copy.ProfileKind(), TProfileKind::pkTemperature);
    EXPECT_EQ(copy.ItemCount(), 84);
    EXPECT_EQ(SavedSection(copy), SavedSection(source));
    // Temperature values show in the temperature display unit (°C).
    EXPECT_NEAR(copy.UnitValue(0), 280.0 - 273.15, 1e-9);
}

TEST_F(GenericProfileTest, SaveAndLoadRoundTrip)
{
    // Settings are moved off their starting values, for example TambAtDim from 301.15 to 295.15,
    // so that one dropped by LoadFromIni would return to its default and show as a difference.
    TkemGenericProfile profile(TProfileKind::pkHeatingCapacity);
    profile.SetProfileDurInt(TDurationUnit::duDay, TIntervalUnit::iuMin, 1, 15);
    profile.DimValue().SetSIValue(75000.0);
    profile.ConstValue().SetSIValue(10.0);
    profile.TambAtDim().SetSIValue(295.15);
    profile.ChangeByTamb().SetSIValue(2.5);
    profile.SetChangeByTambSign(-1);
    profile.SetWeekVary(true);
    profile.SetProfileName("Shop");
    profile.SetConstantProfile(false);
    profile.SetBSimFileName("sim.csv");
    profile.SpecialDay(6).SpecialDayHandling = TSpecialDayHandling::sdhProfilePlus;
    profile.SpecialDay(6).PlusVal().SetSIValue(12.0);
    profile.SpecialDay(7).SpecialDayHandling = TSpecialDayHandling::sdhConstant;
    profile.SpecialDay(7).ConstVal().SetSIValue(30.0);
    for (std::int32_t i = 0; i < profile.ItemCount(); ++i)
        profile.SetSIProfileValue(i, 40.0 + (i % 17));
    // A later evaluation start does not rotate the stored values.
    profile.InitProfile(5 * 3600.0, 1);

    TkemBinaryIniFile ini;
    profile.SaveToIni(ini, "Suction_QeProfile");
    TkemGenericProfile loaded(TProfileKind::pkHeatingCapacity);
    loaded.LoadFromIni(ini, "Suction_QeProfile");
    // A setting that SaveToIni never wrote would be absent from both sections and pass unnoticed,
    // which is why some loaded values are also checked directly below.
    EXPECT_EQ(SavedSection(loaded), SavedSection(profile));
    EXPECT_EQ(loaded.ItemCount(), 96);
    loaded.InitProfile(0, 1);
    EXPECT_EQ(loaded.SIProfileValue(1), 41.0);
    EXPECT_EQ(loaded.SpecialDay(6).SpecialDayHandling, TSpecialDayHandling::sdhProfilePlus);
    EXPECT_DOUBLE_EQ(loaded.SpecialDay(7).ConstVal().SIValue(), 30.0);
}

// In a temperature profile, small stored numbers are read as °C and large ones as kelvin: 5
// becomes 278.15 while 290 stays. The same rule turns the DimValue of 35 into 308.15 and the
// TambAtDim of 28 into 301.15.
TEST_F(GenericProfileTest, LoadAppliesDefaultsAndTheTemperatureRule)
{
    TkemBinaryIniFile ini;
    ini.WriteFloat("T", "DimValue", 35.0);
    ini.WriteFloat("T", "TambAtDim", 28.0);
    // Interval unit 2 is the hour and duration unit 3 the day. The counts themselves are left out
    // and default to 1, which gives the 24 items checked below.
    ini.WriteInteger("T", "IntervalUnit", 2);
    ini.WriteInteger("T", "DurationUnit", 3);
    ini.WriteBool("T", "Relative", false);
    ini.WriteString("T", "ProfileName", "Water");
    ini.WriteFloat("T", "Value_0", 5.0);
    ini.WriteFloat("T", "Value_1", 290.0);
    TkemGenericProfile profile(TProfileKind::pkTemperature);
    profile.LoadFromIni(ini, "T");
    EXPECT_DOUBLE_EQ(profile.SIProfileValue(0), 278.15);
    EXPECT_DOUBLE_EQ(profile.SIProfileValue(1), 290.0);
    EXPECT_DOUBLE_EQ(profile.SIProfileValue(2), 273.15); // missing key: 0 °C
    EXPECT_NEAR(profile.DimValue().SIValue(), 308.15, 1e-9);
    EXPECT_NEAR(profile.TambAtDim().SIValue(), 301.15, 1e-9);
    EXPECT_EQ(profile.ItemCount(), 24);
    EXPECT_FALSE(profile.ConstantProfile());
    EXPECT_DOUBLE_EQ(profile.SpecialDay(1).ConstVal().SIValue(), 273.15);

    // The stored binary values take the rule too.
    TkemGenericProfile written(TProfileKind::pkTemperature);
    // The 5.0 is stored unchanged in memory and in the section; the conversion to 278.15 happens
    // on loading. Saving such a value and loading it again therefore does not return the same
    // number.
    written.SetRelative(false);
    written.SetSIProfileValue(0, 5.0);
    written.SetSIProfileValue(1, 290.0);
    TkemBinaryIniFile binary;
    written.SaveToIni(binary, "T");
    TkemGenericProfile reloaded(TProfileKind::pkTemperature);
    reloaded.LoadFromIni(binary, "T");
    EXPECT_DOUBLE_EQ(reloaded.SIProfileValue(0), 278.15);
    EXPECT_DOUBLE_EQ(reloaded.SIProfileValue(1), 290.0);
    // An empty name makes the profile constant; missing keys give one year hourly.
    TkemBinaryIniFile nothing;
    TkemGenericProfile defaults(TProfileKind::pkCoolingCapacity);
    defaults.LoadFromIni(nothing, "Missing");
    EXPECT_TRUE(defaults.ConstantProfile());
    // The defaults of a load differ from those of a new profile: one year of hours is 365 x 24 =
    // 8760 items, against 24 after construction.
    EXPECT_EQ(defaults.ItemCount(), 8760);
    EXPECT_TRUE(defaults.DimValue().IsDefault());
}

TEST_F(GenericProfileTest, LoadRefusesUnusableTimingAndKeepsTheProfile)
{
    const struct {
        const char* key;
        std::int32_t value;
    } cases[] = {
        {"Interval", 0},          {"Interval", -5},     {"Duration", -1},
        {"DurationUnit", 7},      {"IntervalUnit", -1}, {"IntervalUnit", 0}, // one year of seconds: too many items
        {"Duration", 2000000000}, {"SpecialDay_3", 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + std::to_string(c.value));
        TkemGenericProfile profile(TProfileKind::pkCoolingCapacity);
        profile.SetSIProfileValue(2, 33.0);
        const std::string before = SavedSection(profile);
        TkemBinaryIniFile ini;
        profile.SaveToIni(ini, "P");
        // The year is written first so that the DurationUnit row can overwrite it with its bad
        // value. With hourly items a year is usable, so each row fails because of its own key;
        // interval unit 0 turns the year into 31,536,000 one-second items.
        ini.WriteInteger("P", "DurationUnit", 6);
        ini.WriteInteger("P", c.key, c.value);
        // A valid but different DimValue shows whether anything was applied before the timing was
        // refused: if it had been, the saved bytes would differ from those taken before.
        ini.WriteFloat("P", "DimValue", 1234.0);
        EXPECT_THROW(profile.LoadFromIni(ini, "P"), EProfileError);
        EXPECT_EQ(SavedSection(profile), before);
    }
    // A Values item shorter than the items fills what it holds.
    TkemGenericProfile profile(TProfileKind::pkCoolingCapacity);
    TkemBinaryIniFile ini;
    profile.SaveToIni(ini, "P");
    const double two[] = {7.0, 8.0};
    // Twelve bytes hold one whole 8-byte double and half of the second. The whole one is used,
    // giving 7, and the cut one is not, so item 1 stays at 100.
    ini.WriteData("P", "Values", two, 12);
    profile.LoadFromIni(ini, "P");
    EXPECT_EQ(profile.SIProfileValue(0), 7.0);
    EXPECT_EQ(profile.SIProfileValue(1), 100.0);
}

TEST_F(GenericProfileTest, ProfileFiles)
{
    TScratchDir dir;
    TkemGenericProfile profile(TProfileKind::pkCoolingCapacity);
    profile.SetSIProfileValue(7, 12.0);
    ASSERT_TRUE(profile.SaveProfile(dir.File("p.prf")));
    TkemGenericProfile loaded(TProfileKind::pkCoolingCapacity);
    ASSERT_TRUE(loaded.LoadProfile(dir.File("p.prf")));
    EXPECT_EQ(loaded.SIProfileValue(7), 12.0);
    // File errors are reported by the return value, not by an exception, so callers have to check
    // it. A failed load leaves the loaded items as they were, and saving does not create absent
    // directories.
    EXPECT_FALSE(loaded.LoadProfile(dir.File("missing.prf")));
    EXPECT_EQ(loaded.SIProfileValue(7), 12.0);
    EXPECT_FALSE(profile.SaveProfile(dir.File("no/dir/p.prf")));
}

TEST_F(GenericProfileTest, TextImportChoosesTheDuration)
{
    TScratchDir dir;
    std::string day;
    // Blank lines between the values must be skipped, or the count would not come to 24. The sixth
    // value carries a minus sign and the eighth a decimal part.
    for (int i = 0; i < 24; ++i)
        day += (i == 5 ? "-" : "") + std::to_string(i + 1) + (i == 7 ? ".5" : "") + "\r\n\r\n";
    WriteBytes(dir.File("day.txt"), day);
    TkemGenericProfile profile(TProfileKind::pkCoolingCapacity);
    profile.ImportFromTextFile(dir.File("day.txt"),
                               DurationUnitBit(TDurationUnit::duDay) | DurationUnitBit(TDurationUnit::duWeek), false,
                               TIntervalUnit::iuHour, 1);
    EXPECT_EQ(profile.DurationUnit(), TDurationUnit::duDay);
    EXPECT_EQ(profile.Duration(), 1);
    EXPECT_EQ(profile.ItemCount(), 24);
    EXPECT_EQ(profile.ProfileName(), "day");
    EXPECT_TRUE(profile.Relative());
    // The largest value in the file becomes DimValue and the items become percentages of it, so 24
    // is stored as 100 %.
    EXPECT_DOUBLE_EQ(profile.DimValue().SIValue(), 24.0);
    EXPECT_DOUBLE_EQ(profile.SIProfileValue(23), 100.0);
    EXPECT_DOUBLE_EQ(profile.SIProfileValue(5), 6.0 / 24.0 * 100.0); // "-6" read as 6
    EXPECT_DOUBLE_EQ(profile.SIProfileValue(7), 8.5 / 24.0 * 100.0);

    std::string twoDays;
    for (int i = 0; i < 48; ++i)
        twoDays += std::to_string(i % 24) + "\n";
    WriteBytes(dir.File("two.txt"), twoDays);
    // The flag after the unit bits says whether the present duration is kept. With false, 48
    // hourly values set the duration to 2 days; with true, further down, the 3 days set beforehand
    // stay and the profile keeps 72 items.
    profile.ImportFromTextFile(dir.File("two.txt"), DurationUnitBit(TDurationUnit::duDay), false, TIntervalUnit::iuHour,
                               1);
    EXPECT_EQ(profile.Duration(), 2);
    EXPECT_EQ(profile.ItemCount(), 48);
    profile.SetDuration(3);
    profile.ImportFromTextFile(dir.File("two.txt"), DurationUnitBit(TDurationUnit::duDay), true, TIntervalUnit::iuHour,
                               1);
    EXPECT_EQ(profile.Duration(), 3);
    EXPECT_EQ(profile.ItemCount(), 72);
    // No fitting unit: the first valid one with its longest count.
    profile.ImportFromTextFile(dir.File("two.txt"), DurationUnitBit(TDurationUnit::duHour), false,
                               TIntervalUnit::iuHour, 1);
    EXPECT_EQ(profile.DurationUnit(), TDurationUnit::duHour);
    EXPECT_EQ(profile.Duration(), 24);
}

TEST_F(GenericProfileTest, FailedTextImportLeavesTheProfile)
{
    TScratchDir dir;
    // The unreadable word follows two good numbers, so an import that stored values while reading
    // would already have changed the profile when it failed.
    WriteBytes(dir.File("bad.txt"), "1\n2\nthree\n");
    WriteBytes(dir.File("blank.txt"), " \r\n\t\r\n");
    WriteBytes(dir.File("zeros.txt"), "0\n0\n");
    const auto units = DurationUnitBit(TDurationUnit::duDay);
    TkemGenericProfile profile(TProfileKind::pkCoolingCapacity);
    profile.SetSIProfileValue(1, 55.0);
    const std::string before = SavedSection(profile);
    EXPECT_THROW(profile.ImportFromTextFile(dir.File("bad.txt"), units, false, TIntervalUnit::iuHour, 1),
                 EProfileError);
    EXPECT_THROW(profile.ImportFromTextFile(dir.File("blank.txt"), units, false, TIntervalUnit::iuHour, 1),
                 EProfileError);
    EXPECT_THROW(profile.ImportFromTextFile(dir.File("missing.txt"), units, false, TIntervalUnit::iuHour, 1),
                 EProfileError);
    // The file itself is readable here; the interval count of 0 is what stops the import. The same
    // file with a count of 1 is accepted below.
    EXPECT_THROW(profile.ImportFromTextFile(dir.File("zeros.txt"), units, false, TIntervalUnit::iuHour, 0),
                 EProfileError);
    EXPECT_EQ(SavedSection(profile), before);
    // All values 0: a profile of zeros, not a division by zero.
    profile.ImportFromTextFile(dir.File("zeros.txt"), units, false, TIntervalUnit::iuHour, 1);
    EXPECT_EQ(profile.SIProfileValue(0), 0.0);
    EXPECT_EQ(profile.DimValue().SIValue(), 0.0);
}

TEST_F(GenericProfileTest, SpreadsheetExportAndImport)
{
    TScratchDir dir;
    TkemGenericProfile profile(TProfileKind::pkCoolingCapacity);
    profile.SetProfileDurInt(TDurationUnit::duDay, TIntervalUnit::iuHour, 1, 2);
    profile.SetRelative(false);
    profile.DimValue().SetSIValue(12345.678);
    // Steps of 0.125 are exact in binary and need few decimals, so the values can survive the text
    // form unchanged and be compared with EXPECT_EQ after the import.
    for (std::int32_t i = 0; i < profile.ItemCount(); ++i)
        profile.SetSIProfileValue(i, 1000.0 + i * 0.125);
    const std::vector<std::string> comments{"first note"};
    profile.ExportToExcel(dir.File("p.csv"), &comments);
    const std::string text = ReadBytes(dir.File("p.csv"));
    EXPECT_EQ(text.substr(0, text.find("\r\n")), "Duration =,1,,first note");
    // The header rounds DimValue to two decimals, so it does not survive a round trip exactly,
    // while the items below keep their third decimal: the last one is 1000 + 11 x 0.125 =
    // 1001.375.
    EXPECT_NE(text.find("Dimensioning value =,12345.68,\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n1001.375\r\n"), std::string::npos);

    TkemGenericProfile imported(TProfileKind::pkCoolingCapacity);
    imported.ImportFromExcel(dir.File("p.csv"));
    EXPECT_EQ(imported.ItemCount(), 12);
    EXPECT_EQ(imported.Interval(), 2);
    EXPECT_FALSE(imported.Relative());
    EXPECT_EQ(imported.ProfileName(), "p");
    for (std::int32_t i = 0; i < 12; ++i)
        EXPECT_EQ(imported.SIProfileValue(i), profile.SIProfileValue(i));

    // Semicolons with decimal commas; an unreadable value takes the default.
    WriteBytes(dir.File("de.csv"), "Duration =;1\nDuration unit =;3\nInterval =;6\nInterval unit =;2\n"
                                   "Relative =;1\nConstant contribution =;0,00\nDimensioning value =;2,5\n"
                                   "50,5\nx\n\"75\"\n");
    // One day in steps of 6 hours gives 4 items, but the file has three value lines. The quoted 75
    // is read as a number, and both the unreadable x and the absent fourth line end up at 100.
    imported.ImportFromExcel(dir.File("de.csv"));
    EXPECT_EQ(imported.ItemCount(), 4);
    EXPECT_EQ(imported.SIProfileValue(0), 50.5);
    EXPECT_EQ(imported.SIProfileValue(1), 100.0);
    EXPECT_EQ(imported.SIProfileValue(2), 75.0);
    EXPECT_EQ(imported.SIProfileValue(3), 100.0);

    // Header faults stop the import before anything changes.
    const std::string before = SavedSection(imported);
    for (const char* bad :
         {"Duration =;x\n", "only one field\n",
          "Duration =;1\nDuration unit =;9\nInterval =;1\n"
          "Interval unit =;2\nRelative =;1\nC =;0\nD =;1\n",
          "Duration =;1\nDuration unit =;3\nInterval =;0\nInterval unit =;2\nRelative =;1\nC =;0\nD =;1\n",
          "Duration =;1\nDuration unit =;3\n"}) {
        SCOPED_TRACE(bad);
        WriteBytes(dir.File("bad.csv"), bad);
        EXPECT_THROW(imported.ImportFromExcel(dir.File("bad.csv")), EProfileError);
        EXPECT_EQ(SavedSection(imported), before);
    }
}

// The export writes computed SI values, not the stored percentages: an hour in steps of 20 minutes
// has three items, and a third of a percent of 3000 is 10.
TEST_F(GenericProfileTest, TextExportWritesSIValues)
{
    TScratchDir dir;
    TkemGenericProfile profile(TProfileKind::pkCoolingCapacity);
    profile.SetDuration(1);
    profile.SetProfileDurInt(TDurationUnit::duHour, TIntervalUnit::iuMin, 1, 20);
    profile.DimValue().SetSIValue(3000.0);
    profile.SetSIProfileValue(1, 1.0 / 3.0);
    profile.ExportToText(dir.File("p.txt"));
    EXPECT_EQ(ReadBytes(dir.File("p.txt")), "3000\r\n10\r\n3000\r\n");
}

TEST_F(GenericProfileTest, FormatOfTheTimeAxis)
{
    TkemGenericProfile profile(TProfileKind::pkCoolingCapacity);
    EXPECT_EQ(profile.FormatStr(), "hh:nn");
    profile.SetProfileDurInt(TDurationUnit::duYear, TIntervalUnit::iuMonth, 1, 1);
    EXPECT_EQ(profile.FormatStr(), "mmmm");
    profile.SetProfileDurInt(TDurationUnit::duWeek, TIntervalUnit::iuSec, 1, 10);
    EXPECT_EQ(profile.FormatStr(), "");
}

// The external series is absolute, so each of the 8760 hourly items starts at the given 40000
// instead of 100 %. The name comes from the file name without directory and extension.
TEST_F(GenericProfileTest, ExternalSeriesSettings)
{
    TkemGenericProfile profile(TProfileKind::pkCoolingCapacity);
    profile.SetBSimProperties(false, 40000.0, "/data/sim/store_load.csv");
    EXPECT_EQ(profile.ItemCount(), 8760);
    EXPECT_EQ(profile.ProfileName(), "store_load");
    EXPECT_TRUE(profile.BSimProfile());
    EXPECT_FALSE(profile.ConstantProfile());
    EXPECT_DOUBLE_EQ(profile.DimValue().SIValue(), 40000.0);
    EXPECT_DOUBLE_EQ(profile.TambLimit().SIValue(), 173.15);
    EXPECT_DOUBLE_EQ(profile.SIProfileValue(100), 40000.0);
}

} // namespace
} // namespace glacimo
