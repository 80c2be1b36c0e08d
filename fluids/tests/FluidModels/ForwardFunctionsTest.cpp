// Phase of (T, v) on each side of every boundary, the two-phase functions and
// the forward functions with automatic region on the model fluid.

#include "FluidModels/FluidFunctions.h"
#include "tests/FluidModels/ModelFluid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using vaprix_test::FunctionCurve;
using vaprix_test::FunctionSurface;
using vaprix_test::ModelFluid;

class ForwardFunctionsTest : public testing::Test {
protected:
    // Reads a saturation curve to build test states and expected values. The return code is not
    // checked, so the slot must be filled and cover T; tests that clear a slot have to read it
    // beforehand.
    double curve(const VAPRIX::VaprixEquationPtr& slot, double T) const
    {
        double out = 0.0;
        slot->value(T, out);
        return out;
    }

    const ModelFluid& model = ModelFluid::get();
    VAPRIX::EquationsPtr fluid = model.record();
};

TEST_F(ForwardFunctionsTest, PhaseOfTvOnEachSideOfEveryBoundary)
{
    const double T = 260.0;
    const double v_B = curve(fluid->bnd_v_T_B, T);
    const double v_D = curve(fluid->bnd_v_T_D, T);
    const double v_c = model.v_crit();
    struct Case {
        const char* name;
        double T;
        double v;
        VAPRIX::Phase phase;
    };
    // The factors enclose the width of the tolerance bands: a relative distance of 8e-5 from a
    // line still counts as the single phase, 1e-4 already as two-phase. From T_crit upwards the
    // lines play no part and v_crit alone separates liquid from vapour, with v_crit itself on the
    // vapour side.
    const Case cases[] = {
        {"compressed liquid", T, v_B * 0.99, VAPRIX::liquid},
        {"on the bubble line", T, v_B, VAPRIX::liquid},
        {"inside the bubble band", T, v_B * 1.00008, VAPRIX::liquid},
        {"just beyond the bubble band", T, v_B * 1.0001, VAPRIX::twophase},
        {"wet", T, 0.5 * (v_B + v_D), VAPRIX::twophase},
        {"just below the dew band", T, v_D * 0.9999, VAPRIX::twophase},
        {"inside the dew band", T, v_D * 0.99992, VAPRIX::vapour},
        {"on the dew line", T, v_D, VAPRIX::vapour},
        {"superheated", T, v_D * 1.5, VAPRIX::vapour},
        {"supercritical below v_crit", 320.0, v_c * 0.999, VAPRIX::liquid},
        {"supercritical at v_crit", 320.0, v_c, VAPRIX::vapour},
        {"at T_crit below v_crit", ModelFluid::kTc, v_c * 0.9, VAPRIX::liquid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from unknown makes sure that a call which leaves the phase unset fails the
        // check.
        VAPRIX::Phase phase = VAPRIX::unknown;
        ASSERT_EQ(VAPRIX::phase_Tv(fluid, c.T, c.v, phase), VAPRIX::noError);
        EXPECT_EQ(phase, c.phase);
    }
}

TEST_F(ForwardFunctionsTest, SupercriticalPhaseNeedsNoBoundarySlot)
{
    // With both saturation lines gone, only the critical temperature and volume are left to decide
    // the phase.
    fluid->bnd_v_T_B = nullptr;
    fluid->bnd_v_T_D = nullptr;
    VAPRIX::Phase phase = VAPRIX::unknown;
    ASSERT_EQ(VAPRIX::phase_Tv(fluid, 350.0, 0.01, phase), VAPRIX::noError);
    EXPECT_EQ(phase, VAPRIX::vapour);
    ASSERT_EQ(VAPRIX::phase_Tv(fluid, 350.0, 0.002, phase), VAPRIX::noError);
    EXPECT_EQ(phase, VAPRIX::liquid);
    // Below T_crit the lines are needed, and their absence gives an error on either side of the
    // dome.
    EXPECT_EQ(VAPRIX::phase_Tv(fluid, 260.0, 0.01, phase), VAPRIX::error);
    EXPECT_EQ(VAPRIX::phase_Tv(fluid, 260.0, 0.001, phase), VAPRIX::error);
    EXPECT_EQ(VAPRIX::phase_Tv(nullptr, 350.0, 0.01, phase), VAPRIX::error);
    // This comes last because the critical data go with it, and then even the supercritical state
    // can't be classified.
    fluid->fluid = nullptr;
    EXPECT_EQ(VAPRIX::phase_Tv(fluid, 350.0, 0.01, phase), VAPRIX::error);
}

TEST_F(ForwardFunctionsTest, QualityIsTheLeverValueOutsideTheDomeAndClampedInside)
{
    const double T = 270.0;
    const double v_B = curve(fluid->bnd_v_T_B, T);
    const double v_D = curve(fluid->bnd_v_T_D, T);
    double x = 0.0;
    // The lever rule is (v - v_B) / (v_D - v_B). A volume 0.2 spans beyond the dew line gives 1.2,
    // and one 0.1 spans below the bubble line gives -0.1; neither is clamped.
    ASSERT_EQ(VAPRIX::x_TP_Tv(fluid, T, v_D + 0.2 * (v_D - v_B), x), VAPRIX::noError);
    EXPECT_NEAR(x, 1.2, 1e-12);
    ASSERT_EQ(VAPRIX::x_TP_Tv(fluid, T, v_B - 0.1 * (v_D - v_B), x), VAPRIX::noError);
    EXPECT_NEAR(x, -0.1, 1e-12);

    // With all four two-phase slots the surface answers inside the dome,
    // limited to [0, 1]; a NaN quality counts as 0.
    const VAPRIX::EquationsPtr with_surfaces = model.record(true);
    double q = 1.3;
    // The lambda holds a reference to q, so each later assignment changes what the stored surface
    // answers without storing it again.
    with_surfaces->x_Tv_TP = std::make_shared<FunctionSurface>([&q](double, double) { return q; });
    const double v_mid = 0.5 * (v_B + v_D);
    ASSERT_EQ(VAPRIX::x_TP_Tv(with_surfaces, T, v_mid, x), VAPRIX::noError);
    // The surface answers 1.3, which is limited to 1. The lever rule would give 0.5 at this
    // volume, so the result also shows which path was taken.
    EXPECT_EQ(x, 1.0);
    q = std::nan("");
    ASSERT_EQ(VAPRIX::x_TP_Tv(with_surfaces, T, v_mid, x), VAPRIX::noError);
    EXPECT_EQ(x, 0.0);
    q = 0.25;
    ASSERT_EQ(VAPRIX::x_TP_Tv(with_surfaces, T, v_mid, x), VAPRIX::noError);
    EXPECT_EQ(x, 0.25);
}

TEST_F(ForwardFunctionsTest, TwoPhasePropertiesFollowTheQualityBeyondTheLines)
{
    const double T = 270.0;
    const double v_B = curve(fluid->bnd_v_T_B, T);
    const double v_D = curve(fluid->bnd_v_T_D, T);
    const double h_B = curve(fluid->bnd_h_T_B, T);
    const double h_D = curve(fluid->bnd_h_T_D, T);
    const double s_B = curve(fluid->bnd_s_T_B, T);
    const double s_D = curve(fluid->bnd_s_T_D, T);
    // At 1.2 the state lies beyond the dew line, where enthalpy and entropy must continue the same
    // straight line instead of stopping at the saturated vapour.
    for (double x : {0.0, 0.4, 1.0, 1.2}) {
        SCOPED_TRACE(testing::Message() << "x = " << x);
        const double v = v_B + x * (v_D - v_B);
        double y = 0.0;
        ASSERT_EQ(VAPRIX::h_TP_Tv(fluid, T, v, y), VAPRIX::noError);
        EXPECT_NEAR(y, h_B + x * (h_D - h_B), 1e-9 * std::fabs(y));
        ASSERT_EQ(VAPRIX::s_TP_Tv(fluid, T, v, y), VAPRIX::noError);
        EXPECT_NEAR(y, s_B + x * (s_D - s_B), 1e-9 * std::fabs(y));
        ASSERT_EQ(VAPRIX::p_TP_Tv(fluid, T, v, y), VAPRIX::noError);
        // The pressure depends on T alone here, so all four qualities must give the same
        // saturation pressure.
        EXPECT_NEAR(y, model.p_sat(T), 1e-9 * y);
    }
    // Halfway through the dome both ends of the line are needed, so one missing curve makes the
    // whole call fail. It is removed only now because h_D was read from it above.
    fluid->bnd_h_T_D = nullptr;
    double y = 0.0;
    EXPECT_EQ(VAPRIX::h_TP_Tv(fluid, T, 0.5 * (v_B + v_D), y), VAPRIX::error);
}

TEST_F(ForwardFunctionsTest, AutomaticRegionChoosesTheSlotOfThePhase)
{
    // The equation of state answers p, h and s of a vapour even when p_Tv_V
    // holds another surface; transport properties come from their slots.
    fluid->p_Tv_V = std::make_shared<FunctionSurface>([](double, double) { return 42.0; });
    struct Case {
        const char* name;
        double T;
        double v;
        double p;
        double cond;
    };
    const double v_B = curve(fluid->bnd_v_T_B, 260.0);
    const double v_D = curve(fluid->bnd_v_T_D, 260.0);
    // The last column restates the conductivity of each region. The volume enters with opposite
    // signs: the liquid gives 0.1 + 0.025 - 0.0014 = 0.1236 and the vapour 0.01 + 0.0032 + 0.01 =
    // 0.0232, so a mixed-up slot can't pass.
    const Case cases[] = {
        {"liquid", 250.0, 0.0014, model.pressure(250.0, 0.0014), 0.1 + 1e-4 * 250.0 - 0.0014},
        {"vapour", 320.0, 0.01, model.pressure(320.0, 0.01), 0.01 + 1e-5 * 320.0 + 0.01},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double y = 0.0;
        ASSERT_EQ(VAPRIX::p_Tv(fluid, c.T, c.v, y), VAPRIX::noError);
        EXPECT_NEAR(y, c.p, 1e-9 * c.p);
        ASSERT_EQ(VAPRIX::h_Tv(fluid, c.T, c.v, y), VAPRIX::noError);
        EXPECT_NEAR(y, model.enthalpy(c.T, c.v), 1e-6);
        ASSERT_EQ(VAPRIX::s_Tv(fluid, c.T, c.v, y), VAPRIX::noError);
        EXPECT_NEAR(y, model.entropy(c.T, c.v), 1e-9);
        ASSERT_EQ(VAPRIX::cond_Tv(fluid, c.T, c.v, y), VAPRIX::noError);
        EXPECT_NEAR(y, c.cond, 1e-15);
    }
    double y = 0.0;
    // The middle volume means a quality of 0.5, which is why the expected enthalpy below is the
    // mean of the two saturation values.
    const double v_wet = 0.5 * (v_B + v_D);
    ASSERT_EQ(VAPRIX::h_Tv(fluid, 260.0, v_wet, y), VAPRIX::noError);
    EXPECT_NEAR(y, 0.5 * (curve(fluid->bnd_h_T_B, 260.0) + curve(fluid->bnd_h_T_D, 260.0)), 1e-6);
    // Transport properties and surface tension are not interpolated between the lines, so a wet
    // state has no value for them. The code differs from the one for a missing slot.
    EXPECT_EQ(VAPRIX::cond_Tv(fluid, 260.0, v_wet, y), VAPRIX::errNotDefined);
    EXPECT_EQ(VAPRIX::visc_Tv(fluid, 260.0, v_wet, y), VAPRIX::errNotDefined);
    EXPECT_EQ(VAPRIX::surf_Tv(fluid, 260.0, v_wet, y), VAPRIX::errNotDefined);
    // The vapour has no surface-tension slot; the liquid has one.
    EXPECT_EQ(VAPRIX::surf_Tv(fluid, 320.0, 0.01, y), VAPRIX::errVapourNotAvailable);
    ASSERT_EQ(VAPRIX::surf_Tv(fluid, 250.0, 0.0014, y), VAPRIX::noError);
    // The expected value falls linearly with temperature and reaches zero at the critical point.
    EXPECT_NEAR(y, 0.005 * (1.0 - 250.0 / ModelFluid::kTc), 1e-15);
}

TEST_F(ForwardFunctionsTest, MissingRegionSlotsGiveTheRegionsCodes)
{
    // The equation of state is still present here but does not stand in for the liquid, so the
    // empty slot is reported under the liquid's code.
    fluid->h_Tv_L = nullptr;
    fluid->visc_Tv_V = nullptr;
    double y = 0.0;
    EXPECT_EQ(VAPRIX::h_Tv(fluid, 250.0, 0.0014, y), VAPRIX::errLiquidNotAvailable);
    EXPECT_EQ(VAPRIX::visc_Tv(fluid, 320.0, 0.01, y), VAPRIX::errVapourNotAvailable);
    // Both sources of the vapour pressure have to go, since the equation of state alone would
    // still answer.
    fluid->eos = nullptr;
    fluid->p_Tv_V = nullptr;
    EXPECT_EQ(VAPRIX::p_Tv(fluid, 320.0, 0.01, y), VAPRIX::errVapourNotAvailable);
    // Without a record no region can be determined, so the general error is returned instead of a
    // region's code.
    EXPECT_EQ(VAPRIX::p_Tv(nullptr, 320.0, 0.01, y), VAPRIX::error);
}

TEST_F(ForwardFunctionsTest, HasTwoPhaseEquationsNeedsAllFourSlots)
{
    const VAPRIX::EquationsPtr with_surfaces = model.record(true);
    EXPECT_TRUE(VAPRIX::has_twophase_equations(with_surfaces));
    // Removing one of the four is enough to turn the answer. Functions that depend on the complete
    // set, such as the quality from a surface, then have to manage without it.
    with_surfaces->s_Tv_TP = nullptr;
    EXPECT_FALSE(VAPRIX::has_twophase_equations(with_surfaces));
    EXPECT_FALSE(VAPRIX::has_twophase_equations(fluid));
    // A null record is a valid argument and counts as having no such equations.
    EXPECT_FALSE(VAPRIX::has_twophase_equations(nullptr));
}

} // namespace
