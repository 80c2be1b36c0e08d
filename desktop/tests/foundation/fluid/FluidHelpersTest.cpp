// The fluid property helpers against the fluid library and the R744 file of the
// application folder, set as the main window sets it.
#include "foundation/fluid/FluidHelpers.h"

#include "platform/ApplicationFolder.h"
#include "vaprix/vaprix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <thread>
#include <vector>

namespace glacimo::desktop {
namespace {

constexpr double kC = 273.15; // K at 0 °C
constexpr double kBar = 1e5;  // Pa per bar

// Library calls in these tests take a fluid name but no folder, so the folder has to be set before
// a test body runs.
class FluidHelpers : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string folder = platform::applicationFolder() + "/VAPRIX_FLUIDS/";
        // A fatal failure here makes GoogleTest skip the test body, so the checks do not run
        // against a wrong folder.
        ASSERT_EQ(set_fluid_path(folder.c_str()), 0) << folder;
    }
};

TEST_F(FluidHelpers, LimitsAreTheFilesWithTheProgramsMargins)
{
    double pc = 0, Tc = 0, vc = 0, pMin = 0, pMax = 0, TMin = 0, TMax = 0, TMinDew = 0;
    // Eight doubles passed by position: swapping two still compiles, and the checks below would
    // show it as wrong numbers.
    ASSERT_TRUE(fluid_limits("R744", pc, Tc, vc, pMin, pMax, TMin, TMax, TMinDew));
    EXPECT_NEAR(pc, 7383400.0, 1.0);
    EXPECT_NEAR(Tc, 304.21, 1e-9);
    EXPECT_GT(vc, 0.0);
    // The file allows 2e7 Pa; the program stops at 1.5e7 Pa.
    EXPECT_EQ(pMax, 1.5e7);
    // 463.15 K is 190 °C, and the lower limit 226.58 K is -46.57 °C.
    EXPECT_NEAR(TMax, 463.15, 1e-9);
    EXPECT_NEAR(TMin, 226.58, 1e-9);
    EXPECT_NEAR(TMinDew, 226.58, 1e-9);
}

TEST_F(FluidHelpers, UnknownFluidsGiveNoValues)
{
    // Start values that differ from one another, so that a write by the refused call can be
    // recognised.
    double pc = 1.0, Tc = 2.0, vc = 3.0, pMin = 4.0, pMax = 5.0, TMin = 6.0, TMax = 7.0, TMinDew = 8.0;
    EXPECT_FALSE(fluid_limits("R9999", pc, Tc, vc, pMin, pMax, TMin, TMax, TMinDew));
    EXPECT_EQ(pc, 1.0); // not written: the caller's value stays
    // The two dew functions answer -1.0 when they have no value, while the entropy function
    // answers NaN; a caller has to test for the right one.
    EXPECT_EQ(dew_temperature("R9999", 30 * kBar), -1.0);
    EXPECT_EQ(dew_pressure("R9999", kC), -1.0);
    EXPECT_TRUE(std::isnan(fluid_entropy_from_Tv("R9999", kC, 0.01)));
    FluidState state;
    EXPECT_FALSE(fill_fluid_state_pT("R9999", 30 * kBar, kC, state));
    EXPECT_EQ(state.phase, UNKNOWN_PHASE);
    EXPECT_TRUE(std::isnan(state.v));
    // The same state goes through a second refused call, which must leave it without values too.
    EXPECT_FALSE(fill_fluid_state_ph("R9999", 30 * kBar, 400e3, state));
    EXPECT_TRUE(std::isnan(state.T));
}

TEST_F(FluidHelpers, DewLineRoundTripsAndEndsAtTheCriticalPoint)
{
    // At 0 °C the dew pressure is about 34.86 bar; feeding it back must return the temperature to
    // within a thousandth of a kelvin.
    const double p = dew_pressure("R744", kC);
    EXPECT_NEAR(p, 3485670.0, 1.0);
    EXPECT_NEAR(dew_temperature("R744", p), kC, 1e-3);
    // Above the critical point there is no dew line, whatever the library
    // would extrapolate or clamp to there.
    for (const double pAbove : {8e6, 9e6, 1.2e7}) {
        SCOPED_TRACE(pAbove);
        EXPECT_EQ(dew_temperature("R744", pAbove), -1.0);
    }
    // 320 K lies above the critical 304.21 K, so the answer is the -1.0 of "no dew line". A NaN
    // temperature gives -1.0 as well and is not passed on as NaN.
    EXPECT_EQ(dew_pressure("R744", 320.0), -1.0);
    EXPECT_EQ(dew_pressure("R744", std::nan("")), -1.0);
}

TEST_F(FluidHelpers, PhaseCodesOfTheRegions)
{
    struct Case {
        double p_bar;
        double T_C;
        FluidPhase phase;
        FluidSide side;
    };
    // The critical point, 73.8 bar and 31.06 °C, divides the cases. At 0 °C the dew pressure is
    // 34.86 bar, so 50 bar is liquid and 20 bar gas. 60 bar at 40 °C is above the critical
    // temperature only, 100 bar at 20 °C above the critical pressure only, and 100 bar at 40 °C
    // above both.
    const Case cases[] = {
        {50, 0, LIQUID, FLUID_SIDE_LIQUID},        {20, 0, GAS, FLUID_SIDE_VAPOUR},
        {60, 40, GAS_LIKE, FLUID_SIDE_VAPOUR},     {100, 40, SUPERCRITICAL, FLUID_SIDE_LIQUID},
        {100, 20, LIQUID_LIKE, FLUID_SIDE_LIQUID},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.p_bar) + " bar, " + std::to_string(c.T_C) + " C");
        FluidState state;
        ASSERT_TRUE(fill_fluid_state_pT("R744", c.p_bar * kBar, c.T_C + kC, state));
        EXPECT_EQ(state.phase, c.phase);
        EXPECT_EQ(state.side, c.side);
        // The comparison v > 0.0 also fails for NaN, so the volume needs no finiteness check
        // against it.
        EXPECT_TRUE(std::isfinite(state.h) && std::isfinite(state.s) && state.v > 0.0);

        // The phase from T and v agrees.
        int32_t phase = UNKNOWN_PHASE;
        int32_t side = FLUID_SIDE_UNKNOWN;
        double x = 0.0;
        ASSERT_TRUE(fluid_phase_from_Tv("R744", state.T, state.v, phase, side, x));
        EXPECT_EQ(phase, c.phase);
        // Entropy computed again from temperature and volume must match the one filled in from
        // pressure and temperature.
        EXPECT_NEAR(fluid_entropy_from_Tv("R744", state.T, state.v), state.s, 1e-6);
    }

    FluidState wet;
    // Inside the two-phase region pressure and quality fix the state, and its temperature is the
    // dew temperature at that pressure.
    ASSERT_TRUE(fill_fluid_state_px("R744", 35 * kBar, 0.5, wet));
    EXPECT_EQ(wet.phase, TWO_PHASE);
    EXPECT_EQ(wet.side, FLUID_SIDE_TWO_PHASE);
    EXPECT_NEAR(wet.T, dew_temperature("R744", 35 * kBar), 1e-3);
    int32_t phase = UNKNOWN_PHASE;
    int32_t side = FLUID_SIDE_UNKNOWN;
    double x = 0.0;
    // The way back: temperature and volume must give the quality 0.5 that the state was made from.
    ASSERT_TRUE(fluid_phase_from_Tv("R744", wet.T, wet.v, phase, side, x));
    EXPECT_EQ(phase, TWO_PHASE);
    EXPECT_NEAR(x, 0.5, 1e-3);
}

// Walks a grid of pressures and temperatures, takes the enthalpy of each state and asks for the
// state again from pressure and that enthalpy.
TEST_F(FluidHelpers, PressureAndTemperatureRoundTripThroughEnthalpy)
{
    const double pStep_bar = 5.0;
    const double TStep_K = 5.0;
    int checked = 0;
    for (double p_bar = 5.0; p_bar <= 150.0; p_bar += pStep_bar) {
        const double p = p_bar * kBar;
        const double Tsat = dew_temperature("R744", p);
        // From -55 °C to 150 °C in steps of 5 K; the added 1e-9 keeps rounding in the sum from
        // dropping the last step.
        for (double T = kC - 55.0; T <= kC + 150.0 + 1e-9; T += TStep_K) {
            // Within 0.05 K of the dew line, pressure and temperature hardly fix the state, so
            // those points are left out. Above the critical pressure Tsat is -1.0, and the first
            // condition keeps that from being taken for a temperature.
            if (Tsat > 0.0 && std::abs(T - Tsat) < 0.05) {
                continue;
            }
            SCOPED_TRACE(std::to_string(p_bar) + " bar, " + std::to_string(T) + " K");
            FluidState forward;
            ASSERT_TRUE(fill_fluid_state_pT("R744", p, T, forward));
            FluidState back;
            ASSERT_TRUE(fill_fluid_state_ph("R744", p, forward.h, back));
            EXPECT_NEAR(back.T, T, 1e-3);
            EXPECT_EQ(back.phase, forward.phase);
            // The tolerance is relative plus absolute: an entropy of 1000 may differ by 1.001, and
            // one near zero still has 0.001 to spare.
            EXPECT_NEAR(back.s, forward.s, 1e-3 * std::abs(forward.s) + 1e-3);
            ++checked;
        }
    }
    // Without this the test would pass even if the grid loop had skipped nearly all of its points.
    EXPECT_GT(checked, 20);
}

TEST_F(FluidHelpers, SaturatedLiquidJustBelowTheBubbleLineGetsAState)
{
    const double T = 289.0;
    double pB = 0.0;
    double hB = 0.0;
    ASSERT_EQ(p_B_T("R744", T, &pB), 0);
    ASSERT_EQ(h_B_T("R744", T, &hB), 0);
    // Distances below the bubble line's enthalpy, in J/kg.
    for (const double below : {50.0, 1.0}) {
        SCOPED_TRACE(below);
        FluidState state;
        ASSERT_TRUE(fill_fluid_state_ph("R744", pB, hB - below, state));
        EXPECT_NEAR(state.T, T, 0.01);
        // The file's liquid surface lies a little below its bubble line: where
        // the liquid inversion fails there, the state is the saturated liquid.
        double TL = 0.0;
        double vL = 0.0;
        // Asks the library directly whether its liquid inversion works at this point, and expects
        // the helper's phase to follow from that.
        if (Tv_L_hp("R744", hB - below, pB, &TL, &vL) != 0) {
            EXPECT_EQ(state.phase, TWO_PHASE);
            EXPECT_EQ(state.side, FLUID_SIDE_TWO_PHASE);
            EXPECT_EQ(state.x, 0.0);
        } else {
            EXPECT_EQ(state.phase, LIQUID);
        }
        EXPECT_TRUE(std::isfinite(state.s));
        EXPECT_EQ(state.h, hB - below); // the given enthalpy stays
    }
    // Far below the bubble line it is plain liquid.
    FluidState liquid;
    ASSERT_TRUE(fill_fluid_state_ph("R744", pB, hB - 20000.0, liquid));
    EXPECT_EQ(liquid.phase, LIQUID);
    // 20 kJ/kg below the bubble line the liquid must be more than 1 K colder than at saturation.
    EXPECT_LT(liquid.T, T - 1.0);
}

TEST_F(FluidHelpers, TwoPhaseFromQualityRefusesWhatHasNoTwoPhaseState)
{
    struct Case {
        double p;
        double x;
    };
    // A quality above 1, one below 0, and a valid quality at 80 bar, above the critical 73.8 bar.
    const Case cases[] = {{35 * kBar, 1.2}, {35 * kBar, -0.1}, {80 * kBar, 0.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.p) + " Pa, x " + std::to_string(c.x));
        FluidState state;
        // A leftover value: the refused call must replace it with NaN, unlike fluid_limits, which
        // leaves the caller's values alone.
        state.T = 250.0;
        EXPECT_FALSE(fill_fluid_state_px("R744", c.p, c.x, state));
        EXPECT_TRUE(std::isnan(state.T));
        EXPECT_TRUE(std::isnan(state.v));
        EXPECT_EQ(state.phase, UNKNOWN_PHASE);
        EXPECT_EQ(state.side, FLUID_SIDE_UNKNOWN);
    }
}

TEST_F(FluidHelpers, ExactlyOnTheSaturationLinePressureAndTemperatureFixNoVolume)
{
    const double p = dew_pressure("R744", kC);
    FluidState state;
    // On the line every quality from 0 to 1 has the same pressure and temperature, so volume and
    // quality stay NaN. The call returns false but still sets phase and side, so false does not
    // mean that the state is empty.
    EXPECT_FALSE(fill_fluid_state_pT("R744", p, kC, state));
    EXPECT_EQ(state.phase, TWO_PHASE);
    EXPECT_EQ(state.side, FLUID_SIDE_TWO_PHASE);
    EXPECT_TRUE(std::isnan(state.v));
    EXPECT_TRUE(std::isnan(state.x));
}

TEST_F(FluidHelpers, AboveTheCriticalIsochoreEnthalpyTheStateIsVapourSideSupercritical)
{
    for (const double h : {450e3, 600e3}) {
        SCOPED_TRACE(h);
        int32_t phase = UNKNOWN_PHASE;
        int32_t side = FLUID_SIDE_UNKNOWN;
        double T = 0.0, v = 0.0, x = 0.0;
        ASSERT_TRUE(fluid_state_from_ph("R744", 100 * kBar, h, phase, side, T, v, x));
        EXPECT_EQ(phase, SUPERCRITICAL);
        // The phase alone does not tell the side: 100 bar at 40 °C is supercritical too, but on
        // the liquid side.
        EXPECT_EQ(side, FLUID_SIDE_VAPOUR);
        EXPECT_TRUE(std::isnan(x));
    }
}

TEST_F(FluidHelpers, CompletingAStateKeepsItsFiniteValues)
{
    FluidState state;
    ASSERT_TRUE(fill_fluid_state_pT("R744", 20 * kBar, kC, state));
    const double h = state.h;
    const double s = state.s;

    FluidState partial;
    // Temperature, volume and side are enough to work out the missing enthalpy and entropy.
    partial.T = state.T;
    partial.v = state.v;
    partial.side = state.side;
    // Deliberately far from the 20 bar of the state, so that a recomputed pressure would show.
    partial.p = 12345.0; // given, so kept
    ASSERT_TRUE(complete_fluid_state("R744", partial));
    EXPECT_EQ(partial.p, 12345.0);
    EXPECT_NEAR(partial.h, h, 1e-6);
    EXPECT_NEAR(partial.s, s, 1e-9);

    struct Refused {
        const char* why;
        double T;
        double v;
        int32_t side;
        double x;
    };
    // Each row spoils one input and leaves the others usable, so a refusal points to that input.
    const Refused refused[] = {
        {"no temperature", std::nan(""), state.v, FLUID_SIDE_VAPOUR, 0.0},
        {"negative volume", state.T, -state.v, FLUID_SIDE_VAPOUR, 0.0},
        {"infinite volume", state.T, INFINITY, FLUID_SIDE_VAPOUR, 0.0},
        {"unknown side", state.T, state.v, FLUID_SIDE_UNKNOWN, 0.0},
        {"two-phase without quality", state.T, state.v, FLUID_SIDE_TWO_PHASE, std::nan("")},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.why);
        FluidState s2;
        s2.T = r.T;
        s2.v = r.v;
        s2.side = r.side;
        s2.x = r.x;
        EXPECT_FALSE(complete_fluid_state("R744", s2));
        EXPECT_TRUE(std::isnan(s2.h));
    }
}

TEST_F(FluidHelpers, ThreadsGetTheSameStatesAsOneThread)
{
    // The helpers that need the limits take the lock only after fetching them:
    // holding it across would deadlock on the first call.
    const std::vector<double> enthalpies_Jkg = {150e3, 250e3, 350e3, 450e3, 550e3};
    std::vector<double> expected;
    for (const double h : enthalpies_Jkg) {
        FluidState state;
        ASSERT_TRUE(fill_fluid_state_ph("R744", 30 * kBar, h, state));
        expected.push_back(state.T);
    }
    // Sized before the threads start: each thread appends to its own element, so the results need
    // no lock.
    std::vector<std::vector<double>> found(4);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < found.size(); ++t) {
        // The index is captured by value because the loop goes on changing it; the rest is by
        // reference and outlives the threads, which are joined below.
        threads.emplace_back([&, t] {
            for (int round = 0; round < 20; ++round) {
                for (const double h : enthalpies_Jkg) {
                    FluidState state;
                    fill_fluid_state_ph("R744", 30 * kBar, h, state);
                    // One round is recorded, to match the five expected values; the other 19 keep
                    // the threads calling at the same time.
                    if (round == 0) {
                        found[t].push_back(state.T);
                    }
                }
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (const std::vector<double>& T : found) {
        // Exact equality: sharing the library between threads must not change a single bit of the
        // result.
        EXPECT_EQ(T, expected);
    }
}

} // namespace
} // namespace glacimo::desktop
