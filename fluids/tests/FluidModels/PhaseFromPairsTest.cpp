// Phase from (T, p), (p, v), (h, p), (p, s) and (h, s) on each side of every
// boundary, and the state from (h, p), (p, s) and (h, s) with automatic
// region, on the model fluid.

#include "FluidModels/FluidFunctions.h"
#include "tests/FluidModels/ModelFluid.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using vaprix_test::ModelFluid;
using PhaseFunction = VAPRIX::ErrCodes (*)(const VAPRIX::EquationsPtr&, double, double, VAPRIX::Phase&);

// Each test gets a fresh fixture object, so the members below are built and SetUp runs again
// before each test body. The tests place their points relative to T_sat and T_C rather than at
// fixed numbers, which keeps them on the intended side of a boundary if the model's curves move
// slightly.
class PhaseFromPairsTest : public testing::Test {
protected:
    // Evaluates one boundary curve of the record. The slot must be set, since it is dereferenced,
    // and T must lie where the curve has a value: the result code is not passed on to the caller.
    double curve(const VAPRIX::VaprixEquationPtr& slot, double T) const
    {
        double out = 0.0;
        slot->value(T, out);
        return out;
    }

    // The phase starts as unknown, so a function that reports success without writing a phase
    // fails the comparison. ASSERT_EQ leaves this helper only, so a caller's loop still goes on to
    // its next case.
    void expect_phase(PhaseFunction f, double a, double b, VAPRIX::Phase expected) const
    {
        VAPRIX::Phase phase = VAPRIX::unknown;
        ASSERT_EQ(f(fluid, a, b, phase), VAPRIX::noError);
        EXPECT_EQ(phase, expected);
    }

    // Must stay declared before the record: members are initialised in order of declaration, and
    // the next initialiser already uses the model.
    const ModelFluid& model = ModelFluid::get();
    VAPRIX::EquationsPtr fluid = model.record();
    //! A subcritical pressure and its saturation temperature.
    const double p = 4e6;
    double T_sat = 0.0;
    //! A supercritical pressure and its critical-isochore temperature.
    const double p_high = 1.1e7;
    double T_C = 0.0;

    // A fatal failure here keeps the test body from running, so no case is placed around a T_sat
    // or T_C that was left at 0.
    void SetUp() override
    {
        ASSERT_EQ(VAPRIX::T_D_p(fluid, p, T_sat), VAPRIX::noError);
        ASSERT_EQ(VAPRIX::T_C_p(fluid, p_high, T_C), VAPRIX::noError);
    }
};

// The dew band is a narrow strip just below T_sat that already counts as vapour. Its lower edge
// lies between 5e-5 and 1e-4 in relative terms: T_sat * 0.99995 is vapour, T_sat * 0.9999 is
// liquid. For a T_sat of 280 K that is between 0.014 K and 0.028 K. Points exactly on a line
// belong to the vapour side.
TEST_F(PhaseFromPairsTest, PhaseFromTemperatureAndPressure)
{
    struct Case {
        const char* name;
        double T;
        double p;
        VAPRIX::Phase phase;
    };
    const Case cases[] = {
        {"subcooled", T_sat * 0.99, p, VAPRIX::liquid},
        {"below the dew band", T_sat * 0.9999, p, VAPRIX::liquid},
        {"inside the dew band", T_sat * 0.99995, p, VAPRIX::vapour},
        {"saturated", T_sat, p, VAPRIX::vapour},
        {"superheated", T_sat * 1.01, p, VAPRIX::vapour},
        {"above T_crit below p_crit", 310.0, 6e6, VAPRIX::vapour},
        {"supercritical below the isochore", T_C * 0.99, p_high, VAPRIX::liquid},
        {"supercritical on the isochore", T_C, p_high, VAPRIX::vapour},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expect_phase(&VAPRIX::phase_Tp, c.T, c.p, c.phase);
    }
}

TEST_F(PhaseFromPairsTest, PhaseFromPressureAndVolume)
{
    // Both volumes are read at the dew temperature of p, so the bubble rows rely on the two
    // saturation lines meeting p at the same temperature. The bands reach into the wet region from
    // both ends: 8e-5 above v_B is still liquid, 8e-5 below v_D is already vapour.
    const double v_B = curve(fluid->bnd_v_T_B, T_sat);
    const double v_D = curve(fluid->bnd_v_T_D, T_sat);
    const double v_c = model.v_crit();
    struct Case {
        const char* name;
        double p;
        double v;
        VAPRIX::Phase phase;
    };
    const Case cases[] = {
        {"liquid", p, v_B * 0.99, VAPRIX::liquid},
        {"bubble band", p, v_B * 1.00008, VAPRIX::liquid},
        {"wet", p, 0.5 * (v_B + v_D), VAPRIX::twophase},
        {"dew band", p, v_D * 0.99992, VAPRIX::vapour},
        {"vapour", p, v_D * 1.2, VAPRIX::vapour},
        // Above p_crit only v_crit divides.
        {"above p_crit below v_crit", p_high, v_c * 0.9999, VAPRIX::liquid},
        {"above p_crit at v_crit", p_high, v_c, VAPRIX::vapour},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expect_phase(&VAPRIX::phase_pv, c.p, c.v, c.phase);
    }
}

TEST_F(PhaseFromPairsTest, PhaseFromPressureAndEnthalpyOrEntropy)
{
    // One row per function under test, so that the same seven points can run against enthalpy and
    // entropy. The curves are copied out of the record as shared pointers.
    struct Lines {
        const char* name;
        PhaseFunction f;
        bool y_first; //!< h comes before p in the name; s after it
        VAPRIX::VaprixEquationPtr bubble;
        VAPRIX::VaprixEquationPtr dew;
        VAPRIX::VaprixEquationPtr critical;
    };
    const Lines lines[] = {
        {"phase_hp", &VAPRIX::phase_hp, true, fluid->bnd_h_T_B, fluid->bnd_h_T_D, fluid->bnd_h_T_C},
        {"phase_ps", &VAPRIX::phase_ps, false, fluid->bnd_s_T_B, fluid->bnd_s_T_D, fluid->bnd_s_T_C},
    };
    for (const Lines& l : lines) {
        // The subcritical points come from the saturation lines at T_sat, the supercritical ones
        // from the critical isochore at T_C, the temperature where it reaches p_high.
        const double y_B = curve(l.bubble, T_sat);
        const double y_D = curve(l.dew, T_sat);
        const double y_C = curve(l.critical, T_C);
        struct Case {
            const char* name;
            double y;
            double p;
            VAPRIX::Phase phase;
        };
        // Scaling by a factor below 1 moves a point towards the liquid only while y is positive. A
        // reference state with negative h or s on these lines would turn the cases round.
        const Case cases[] = {
            {"liquid", y_B * 0.99, p, VAPRIX::liquid},
            {"bubble band", y_B * 1.00008, p, VAPRIX::liquid},
            {"wet", 0.5 * (y_B + y_D), p, VAPRIX::twophase},
            {"dew band", y_D * 0.99992, p, VAPRIX::vapour},
            {"vapour", y_D * 1.01, p, VAPRIX::vapour},
            {"supercritical below the isochore", y_C * 0.999, p_high, VAPRIX::liquid},
            {"supercritical on the isochore", y_C, p_high, VAPRIX::vapour},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << l.name << ": " << c.name);
            if (l.y_first) {
                expect_phase(l.f, c.y, c.p, c.phase);
            } else {
                expect_phase(l.f, c.p, c.y, c.phase);
            }
        }
    }
    // Above the critical pressure the isochore decides between liquid and vapour, so without its
    // pressure curve both functions must report an error instead of guessing a side. This stays
    // last because the supercritical rows above need the curve.
    fluid->bnd_p_T_C = nullptr;
    VAPRIX::Phase phase = VAPRIX::unknown;
    EXPECT_EQ(VAPRIX::phase_hp(fluid, 4e5, p_high, phase), VAPRIX::error);
    EXPECT_EQ(VAPRIX::phase_Tp(fluid, 350.0, p_high, phase), VAPRIX::error);
}

struct RegionState {
    const char* name;
    double T; //!< K
    double v; //!< m3/kg
    VAPRIX::Phase phase;
};

// Each state is fixed by T and v. Its h, p and s are computed forwards, then each pair is inverted
// without naming a region and must lead back to the same T and v. At 400 K the tolerance of 1e-7
// allows 4e-5 K.
TEST_F(PhaseFromPairsTest, StateWithAutomaticRegionRoundTrips)
{
    // The wet state lies 30 % of the way from bubble to dew volume. There the pressure follows
    // from the temperature alone, so the volume has to be recovered from h or s.
    const double T_wet = 265.0;
    const double v_B = curve(fluid->bnd_v_T_B, T_wet);
    const double v_D = curve(fluid->bnd_v_T_D, T_wet);
    const RegionState states[] = {
        // Near the bubble line: the liquid (h, s) search is held above the
        // bubble temperature of h (times 0.99447572827198).
        {"liquid", 240.0, curve(fluid->bnd_v_T_B, 240.0) * 0.985, VAPRIX::liquid},
        {"dense supercritical", 360.0, 0.0019, VAPRIX::liquid},
        {"two-phase", T_wet, v_B + 0.3 * (v_D - v_B), VAPRIX::twophase},
        {"vapour", 280.0, 0.015, VAPRIX::vapour},
        {"supercritical gas", 400.0, 0.008, VAPRIX::vapour},
    };
    for (const RegionState& s : states) {
        SCOPED_TRACE(s.name);
        double h = 0.0;
        double p_s = 0.0;
        double e = 0.0;
        ASSERT_EQ(VAPRIX::h_Tv(fluid, s.T, s.v, h), VAPRIX::noError);
        ASSERT_EQ(VAPRIX::p_Tv(fluid, s.T, s.v, p_s), VAPRIX::noError);
        ASSERT_EQ(VAPRIX::s_Tv(fluid, s.T, s.v, e), VAPRIX::noError);
        VAPRIX::Phase phase = VAPRIX::unknown;
        ASSERT_EQ(VAPRIX::phase_hs(fluid, h, e, phase), VAPRIX::noError);
        EXPECT_EQ(phase, s.phase);
        // The three inversions write to the same two variables. Stopping on a failed call matters
        // here, as T and v could still hold the good result of the pair before.
        double T = 0.0;
        double v = 0.0;
        ASSERT_EQ(VAPRIX::Tv_hp(fluid, h, p_s, T, v), VAPRIX::noError);
        EXPECT_NEAR(T, s.T, 1e-7 * s.T);
        EXPECT_NEAR(v, s.v, 1e-7 * s.v);
        ASSERT_EQ(VAPRIX::Tv_ps(fluid, p_s, e, T, v), VAPRIX::noError);
        EXPECT_NEAR(T, s.T, 1e-7 * s.T);
        EXPECT_NEAR(v, s.v, 1e-7 * s.v);
        ASSERT_EQ(VAPRIX::Tv_hs(fluid, h, e, T, v), VAPRIX::noError);
        EXPECT_NEAR(T, s.T, 1e-7 * s.T);
        EXPECT_NEAR(v, s.v, 1e-7 * s.v);
    }
}

TEST_F(PhaseFromPairsTest, PhaseFromEnthalpyAndEntropyWithoutPlausibleStateIsAnError)
{
    // Far below every state of the fluid: no solver finds an acceptable state.
    VAPRIX::Phase phase = VAPRIX::unknown;
    EXPECT_EQ(VAPRIX::phase_hs(fluid, -1e7, -1e5, phase), VAPRIX::error);
    // A failed call must leave the caller's phase as it was, not a half-decided region.
    EXPECT_EQ(phase, VAPRIX::unknown);
    double T = 0.0;
    double v = 0.0;
    EXPECT_EQ(VAPRIX::Tv_hs(fluid, -1e7, -1e5, T, v), VAPRIX::error);
    // The pair itself is of ordinary size; the null record alone is meant to cause the error,
    // which has to come back as a code and not as a crash.
    EXPECT_EQ(VAPRIX::phase_hs(nullptr, 3e5, 2500.0, phase), VAPRIX::error);
}

} // namespace
