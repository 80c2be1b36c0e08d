//! Rating conditions: standards, presets, conversion between the subcritical
//! and the transcritical form, and the R744 saturation fit.

#include "components/compressor/TestCondition.h"

#include <gtest/gtest.h>

namespace glacimo {
namespace {

TEST(TestCondition, AStandardReplacesTheCallersValuesByItsRow)
{
    // The numbers are Te, DTsh, T1, Tc and DTsc. Each of them, and the flag, differs from the ISO
    // row, so any value that survived the replacement would fail below.
    const TTestCondition c = MakeTestCondition("", tcISO, taMBP, 7, 3, 1, 99, 4, true);
    EXPECT_EQ(c.Name, "ISO");
    EXPECT_EQ(c.TestConditionType, tcISO);
    EXPECT_EQ(c.TestApplication, taMBP);
    EXPECT_DOUBLE_EQ(c.Te, -10.0);
    EXPECT_DOUBLE_EQ(c.DTsh, 10.0);
    // -300 lies below absolute zero, so it cannot be mistaken for a real suction temperature.
    EXPECT_DOUBLE_EQ(c.T1, -300.0);
    EXPECT_DOUBLE_EQ(c.Tc, 45.0);
    EXPECT_DOUBLE_EQ(c.DTsc, 0.0);
    EXPECT_FALSE(c.Transcritical);

    // A caller's name does not survive a standard either.
    EXPECT_EQ(MakeTestCondition("Mine", tcEN12900hh, taHBP, 0, 0, 0, 0, 0, false).Name, "EN12900 Household");
}

TEST(TestCondition, ACustomConditionKeepsTheCallersValues)
{
    // An empty name is filled with the name of the type, while a name given by the caller is kept
    // for a custom condition.
    const TTestCondition c = MakeTestCondition("", tcCustom, taLBP, -31, 8, -300, 38, 2, false);
    EXPECT_EQ(c.Name, "Custom");
    EXPECT_DOUBLE_EQ(c.Te, -31.0);
    EXPECT_DOUBLE_EQ(c.DTsh, 8.0);
    EXPECT_DOUBLE_EQ(c.Tc, 38.0);
    EXPECT_DOUBLE_EQ(c.DTsc, 2.0);
    EXPECT_EQ(MakeTestCondition("Design A", tcCustom, taLBP, -31, 8, -300, 38, 2, false).Name, "Design A");
}

TEST(TestCondition, StandardSetsCarryTheirTable)
{
    TTestConditionNames names;
    GetTestConditionNames(names);
    // Names are found by position, so moving or inserting an entry would shift these indices.
    EXPECT_EQ(names[0], "Custom");
    EXPECT_EQ(names[8], "EN12900 Household");
    EXPECT_EQ(names[10], "DIN 8928");

    const TTestConditionSet ari = GetTestConditionSet(tcARI);
    EXPECT_EQ(ari.Name, "ARI");
    // The ARI figures are round in Fahrenheit: 20 °F of superheat is 11.11 K, 15 °F of subcooling
    // 8.33 K and 65 °F is 18.33 °C. The comparison is nearly exact, so the table must keep these
    // rounded digits.
    EXPECT_DOUBLE_EQ(ari.Appl[taHBP].DTsh, 11.111112);
    EXPECT_DOUBLE_EQ(ari.Appl[taHBP].DTsc, 8.333334);
    EXPECT_DOUBLE_EQ(ari.Appl[taLBP].T1, 18.33333333);

    const TTestConditionSet trans = GetTestConditionSet(tcTranscritical);
    EXPECT_TRUE(trans.Appl[taMBP].Transcritical);
    // In the transcritical form Tc holds the high pressure in bar and DTsc the gas-cooler outlet
    // in °C, here 95 bar and 40 °C.
    EXPECT_DOUBLE_EQ(trans.Appl[taMBP].Tc, 95.0);
    EXPECT_DOUBLE_EQ(trans.Appl[taMBP].DTsc, 40.0);

    for (const TTestCondition& c : GetTestConditionSet(tcCustom).Appl) {
        EXPECT_EQ(c.Name, "Custom");
    }
}

TEST(TestCondition, Presets)
{
    const TTestCondition booster = DefaultTestConditionBoosterLT();
    EXPECT_EQ(booster.Name, "Custom");
    EXPECT_DOUBLE_EQ(booster.Te, -35.0);
    EXPECT_DOUBLE_EQ(booster.Tc, -10.0);
    EXPECT_DOUBLE_EQ(booster.T1, -300.0);
    const TTestCondition trans = DefaultTestConditionTranscritical();
    EXPECT_TRUE(trans.Transcritical);
    EXPECT_DOUBLE_EQ(trans.Tc, 95.0);
    // The preset has an outlet of 37 °C, unlike the 40 °C in the medium-temperature row of the
    // transcritical standard.
    EXPECT_DOUBLE_EQ(trans.DTsc, 37.0);
    EXPECT_DOUBLE_EQ(DefaultTestConditionParallel().Te, -4.0);
    EXPECT_DOUBLE_EQ(DefaultTestConditionParallel().DTsh, 0.0);
    EXPECT_EQ(DefaultTestConditionLT().TestApplication, taLBP);
    EXPECT_DOUBLE_EQ(DefaultTestCondition().Tc, 40.0);
}

// Values of the fit: 34.857 bar at 0 C, 12.048 bar at -35 C, 72.065 bar at 30 C.
TEST(TestCondition, SaturationPressureFit)
{
    // The tolerance is half a unit in the third decimal, the precision of the expected values.
    EXPECT_NEAR(SaturationPressureCO2(0.0), 34.857, 5e-4);
    EXPECT_NEAR(SaturationPressureCO2(-35.0), 12.048, 5e-4);
    EXPECT_NEAR(SaturationPressureCO2(30.0), 72.065, 5e-4);
    const double c[] = {1.0, -2.0, 3.0};
    // Coefficients run from the constant term upwards: (3 * 2 - 2) * 2 + 1 = 9.
    EXPECT_DOUBLE_EQ(Horner(2, 2.0, c), 1.0 - 4.0 + 12.0);
}

TEST(TestCondition, ToTranscritical)
{
    struct Case {
        double Te, Tc, DTsc;
        // At Tc 30 the pressure is the saturation pressure and the outlet is 30 - 5 = 25. From
        // 31.06 on, the outlet is Tc - 10 but at least 35, and the pressure follows from the
        // outlet: Tc 50 gives 40 °C and 2.935 * 40 - 13.15 = 104.25 bar.
        double p_bar, outlet_C;
    } const cases[] = {
        {-10, 30, 5, 72.065, 25.0},                                   // saturation fit, outlet Tc - DTsc
        {-10, 40, 0, (2.778 + 0.157) * 35 + (-3.81 - 9.34), 35.0},    // 89.575 bar, 30 raised to 35
        {-10, 50, 0, (2.778 + 0.157) * 40 + (-3.81 - 9.34), 40.0},    // outlet 50 - 10
        {-10, 31.06, 0, (2.778 + 0.157) * 35 + (-3.81 - 9.34), 35.0}, // 31.06 takes the second branch
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Tc);
        // The type is custom so that the values of the case reach the conversion; a standard would
        // replace them by its own row.
        TTestCondition c = MakeTestCondition("", tcCustom, taMBP, k.Te, 10, -300, k.Tc, k.DTsc, false);
        TTestCondition r;
        TestConditionToTranscritical(c, r);
        EXPECT_TRUE(r.Transcritical);
        // The converted condition reuses the same two fields with other units, so they can only be
        // read together with the Transcritical flag.
        EXPECT_NEAR(r.Tc, k.p_bar, 5e-4);
        EXPECT_DOUBLE_EQ(r.DTsc, k.outlet_C);
        EXPECT_DOUBLE_EQ(r.Te, k.Te);
        EXPECT_DOUBLE_EQ(r.DTsh, 10.0);
    }
    TTestCondition r;
    TestConditionToTranscritical(MakeTestCondition("", tcCustom, taMBP, -10, 10, -300, 40, 0, false), r);
    EXPECT_NEAR(r.Tc, 89.575, 1e-9);
}

TEST(TestCondition, ToSubcriticalAndAdapt)
{
    TTestCondition r;
    TestConditionToSubcritical(DefaultTestConditionTranscritical(), r);
    EXPECT_FALSE(r.Transcritical);
    // The outlet of 37 °C plus the 10 K that the opposite conversion takes off gives 47.
    EXPECT_DOUBLE_EQ(r.Tc, 47.0);
    EXPECT_DOUBLE_EQ(r.DTsc, 0.0);

    const TTestCondition rating = DefaultTestConditionTranscritical();
    const TTestCondition design = MakeTestCondition("D", tcCustom, taMBP, -8, 6, -300, 96, 36, true);
    AdaptTestCondition(rating, design, r);
    // A design of the same form as the rating is taken over whole, including its name.
    EXPECT_EQ(r.Name, "D");
    EXPECT_DOUBLE_EQ(r.Tc, 96.0);

    // An unset design of the rating's form falls back to the rating.
    TTestCondition unset = design;
    // An evaporating temperature below absolute zero marks the condition as unset, whatever its
    // other fields hold.
    unset.Te = -300;
    AdaptTestCondition(rating, unset, r);
    EXPECT_DOUBLE_EQ(r.Te, -10.0);
    EXPECT_DOUBLE_EQ(r.Tc, 95.0);

    // A subcritical design against a transcritical rating is converted.
    AdaptTestCondition(rating, DefaultTestCondition(), r);
    EXPECT_TRUE(r.Transcritical);
    // The default Tc of 40 gives an outlet of 30, raised to 35, hence 2.935 * 35 - 13.15 = 89.575
    // bar.
    EXPECT_NEAR(r.Tc, 89.575, 1e-9);

    // An unset design of the other form stays unset after conversion.
    TTestCondition unsetSub = DefaultTestCondition();
    unsetSub.Te = -300;
    AdaptTestCondition(rating, unsetSub, r);
    // The fallback to the rating does not apply here, so a caller still has to test Te after
    // adapting.
    EXPECT_LT(r.Te, -273.0);
}

TEST(TestCondition, DebugLines)
{
    // The existing entry shows that lines are appended and the vector is not cleared.
    std::vector<std::string> lines{"first"};
    WriteTestConditionToDebug(DefaultTestConditionTranscritical(), "FDesignCondition", lines);
    // Enumerations are written as numbers, temperatures and pressures with two decimals, and a
    // true flag as -1.
    const std::vector<std::string> expected = {
        "first",
        "FDesignCondition.Name = Custom",
        "FDesignCondition.TestConditionType = 0",
        "FDesignCondition.TestApplication = 1",
        "FDesignCondition.TestTe = -10.00",
        "FDesignCondition.TestDTsh = 10.00",
        "FDesignCondition.TestT1 = -300.00",
        "FDesignCondition.TestTc = 95.00",
        "FDesignCondition.TestDTsc = 37.00",
        "FDesignCondition.TestTrans = -1",
    };
    EXPECT_EQ(lines, expected);
}

} // namespace
} // namespace glacimo
