// One-value inversions on the model fluid: line temperatures, the
// temperature from (p, v) and the volume from (T, p) or (T, x) in each region.

#include "FluidModels/FluidFunctions.h"
#include "tests/FluidModels/ModelFluid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using vaprix_test::ModelFluid;
using Curve = VAPRIX::ErrCodes (*)(const VAPRIX::EquationsPtr&, double, double&);

constexpr double kInf = std::numeric_limits<double>::infinity();

class InversionsTest : public testing::Test {
protected:
    const ModelFluid& model = ModelFluid::get();
    VAPRIX::EquationsPtr fluid = model.record();
};

TEST_F(InversionsTest, SaturationTemperaturesRoundTripEveryLineProperty)
{
    struct Case {
        const char* name;
        VAPRIX::VaprixEquationPtr VAPRIX::Equations::*slot;
        Curve inverse;
        double T_low;  //!< K
        double T_high; //!< K
        //! The solver stops at a residual of 1e-9 (absolute or relative),
        //! which bounds T only through the slope of the curve. Units: K.
        double T_tol;
    };
    // The dew enthalpy and entropy pass through a maximum (as for real
    // fluids); they are inverted only where the value is reached once.
    const Case cases[] = {
        {"T_B_p", &VAPRIX::Equations::bnd_p_T_B, &VAPRIX::T_B_p, 215.0, 303.0, 1e-6},
        {"T_D_p", &VAPRIX::Equations::bnd_p_T_D, &VAPRIX::T_D_p, 215.0, 303.0, 1e-6},
        {"T_B_h", &VAPRIX::Equations::bnd_h_T_B, &VAPRIX::T_B_h, 215.0, 303.0, 1e-5},
        {"T_D_h", &VAPRIX::Equations::bnd_h_T_D, &VAPRIX::T_D_h, 215.0, 250.0, 1e-5},
        {"T_B_s", &VAPRIX::Equations::bnd_s_T_B, &VAPRIX::T_B_s, 215.0, 303.0, 1e-5},
        {"T_D_s", &VAPRIX::Equations::bnd_s_T_D, &VAPRIX::T_D_s, 265.0, 285.0, 1e-4},
        {"T_B_v", &VAPRIX::Equations::bnd_v_T_B, &VAPRIX::T_B_v, 215.0, 303.0, 5e-4},
        {"T_D_v", &VAPRIX::Equations::bnd_v_T_D, &VAPRIX::T_D_v, 215.0, 303.0, 1e-5},
    };
    for (const Case& c : cases) {
        for (double T = c.T_low; T <= c.T_high; T += 0.123 * (c.T_high - c.T_low)) {
            SCOPED_TRACE(testing::Message() << c.name << " at T = " << T);
            double y = 0.0;
            ASSERT_EQ(((*fluid).*c.slot)->value(T, y), VAPRIX::noError);
            double T_back = 0.0;
            ASSERT_EQ(c.inverse(fluid, y, T_back), VAPRIX::noError);
            EXPECT_NEAR(T_back, T, c.T_tol);
        }
    }
}

TEST_F(InversionsTest, CriticalIsochoreTemperaturesRoundTrip)
{
    for (double T = 310.0; T <= 445.0; T += 15.0) {
        SCOPED_TRACE(testing::Message() << "T = " << T);
        const double v_c = model.v_crit();
        double T_back = 0.0;
        ASSERT_EQ(VAPRIX::T_C_p(fluid, model.pressure(T, v_c), T_back), VAPRIX::noError);
        EXPECT_NEAR(T_back, T, 1e-5);
        ASSERT_EQ(VAPRIX::T_C_h(fluid, model.enthalpy(T, v_c), T_back), VAPRIX::noError);
        EXPECT_NEAR(T_back, T, 1e-5);
        ASSERT_EQ(VAPRIX::T_C_s(fluid, model.entropy(T, v_c), T_back), VAPRIX::noError);
        EXPECT_NEAR(T_back, T, 1e-5);
    }
}

TEST_F(InversionsTest, BubbleTemperatureAboveTheHighestCurvePressureEndsAtTheRangeEnd)
{
    // The curve's highest pressure on the saturation range is at
    // min(T_crit, T_max) * 1.00552427172802; above it the Newton steps halve
    // the distance to that end and stall next to it with success.
    const double upper = ModelFluid::kTc * VAPRIX::kRangeHi;
    double T = 0.0;
    ASSERT_EQ(VAPRIX::T_B_p(fluid, model.p_sat(upper) * 1.05, T), VAPRIX::noError);
    EXPECT_LT(T, upper);
    EXPECT_NEAR(T, upper, 1e-5);
}

TEST_F(InversionsTest, LineTemperatureFailures)
{
    double T = 123.0;
    fluid->bnd_h_T_B = nullptr;
    EXPECT_EQ(VAPRIX::T_B_h(fluid, 3e5, T), VAPRIX::error);
    EXPECT_EQ(VAPRIX::T_B_p(nullptr, 3e6, T), VAPRIX::error);
    EXPECT_EQ(T, 123.0);
    // A curve that is not defined (NaN) on the range is reported, not solved.
    fluid->bnd_p_T_B = std::make_shared<vaprix_test::FunctionCurve>([](double) { return std::nan(""); });
    EXPECT_EQ(VAPRIX::T_B_p(fluid, 3e6, T), VAPRIX::errOutOfBounds);
}

TEST_F(InversionsTest, LiquidVolumeAndTemperatureRoundTrip)
{
    for (double T = 220.0; T <= 440.0; T += 20.0) {
        const double v_top = T < ModelFluid::kTc ? model.saturation(T).v_B : model.v_crit();
        for (double f : {0.72, 0.8, 0.9, 0.97}) {
            const double v = ModelFluid::kVmin + f * (v_top - ModelFluid::kVmin);
            const double p = model.pressure(T, v);
            if (T < ModelFluid::kTc && p < model.p_sat(T) * 1.001) {
                continue; // metastable liquid
            }
            SCOPED_TRACE(testing::Message() << "T = " << T << ", v = " << v);
            double v_back = 0.0;
            ASSERT_EQ(VAPRIX::v_L_Tp(fluid, T, p, v_back), VAPRIX::noError);
            EXPECT_NEAR(v_back, v, 1e-9 * v);
            double T_back = 0.0;
            ASSERT_EQ(VAPRIX::T_L_pv(fluid, p, v, T_back), VAPRIX::noError);
            EXPECT_NEAR(T_back, T, 1e-7 * T);
        }
    }
}

TEST_F(InversionsTest, LiquidVolumeOnTheLinesIsTheLineVolume)
{
    // Within a relative 2^-13 of the bubble pressure the bubble volume comes
    // back exactly; above p_crit on the critical isochore, v_crit.
    const double T = 260.0;
    double v_B = 0.0;
    fluid->bnd_v_T_B->value(T, v_B);
    double v = 0.0;
    ASSERT_EQ(VAPRIX::v_L_Tp(fluid, T, model.p_sat(T) * (1.0 + 1e-4), v), VAPRIX::noError);
    EXPECT_EQ(v, v_B);
    ASSERT_EQ(VAPRIX::v_L_Tp(fluid, 350.0, model.pressure(350.0, model.v_crit()), v), VAPRIX::noError);
    EXPECT_EQ(v, model.v_crit());
}

TEST_F(InversionsTest, VapourVolumeAndTemperatureRoundTrip)
{
    for (double T = 230.0; T <= 440.0; T += 15.0) {
        const double v_low = T < ModelFluid::kTc ? model.saturation(T).v_D * 1.05 : model.v_crit() * 1.2;
        for (double v = v_low; v < 0.2; v *= 1.8) {
            SCOPED_TRACE(testing::Message() << "T = " << T << ", v = " << v);
            const double p = model.pressure(T, v);
            double v_back = 0.0;
            ASSERT_EQ(VAPRIX::v_V_Tp(fluid, T, p, v_back), VAPRIX::noError);
            EXPECT_NEAR(v_back, v, 1e-8 * v);
            double T_back = 0.0;
            ASSERT_EQ(VAPRIX::T_V_pv(fluid, p, v, T_back), VAPRIX::noError);
            EXPECT_NEAR(T_back, T, 1e-8 * T);
        }
    }
}

TEST_F(InversionsTest, VapourVolumeAboveTheCriticalPressureStaysAboveVcrit)
{
    // Start at v_crit; a liquid-like pressure cannot pull the iterate below
    // v_crit * 0.99447572827198.
    double v = 0.0;
    const VAPRIX::ErrCodes r = VAPRIX::v_V_Tp(fluid, 320.0, 3e7, v);
    if (r == VAPRIX::noError) {
        EXPECT_GE(v, model.v_crit() * VAPRIX::kRangeLo);
    } else {
        EXPECT_EQ(v, kInf);
    }
}

TEST_F(InversionsTest, TwoPhaseTemperatureAndVolumes)
{
    for (double T = 220.0; T < 300.0; T += 13.0) {
        SCOPED_TRACE(testing::Message() << "T = " << T);
        const double p = model.p_sat(T);
        double v_B = 0.0;
        double v_D = 0.0;
        fluid->bnd_v_T_B->value(T, v_B);
        fluid->bnd_v_T_D->value(T, v_D);
        // No glide: one temperature per pressure, whatever v is.
        double T_back = 0.0;
        ASSERT_EQ(VAPRIX::T_TP_pv(fluid, p, 0.5 * (v_B + v_D), T_back), VAPRIX::noError);
        EXPECT_NEAR(T_back, T, 1e-7);
        for (double x : {0.0, 0.3, 0.9}) {
            const double v = v_B + x * (v_D - v_B);
            double v_back = 0.0;
            ASSERT_EQ(VAPRIX::v_TP_Tx(fluid, T, x, v_back), VAPRIX::noError);
            EXPECT_NEAR(v_back, v, 1e-8 * v);
            if (x > 0.0) {
                ASSERT_EQ(VAPRIX::T_TP_vx(fluid, v, x, T_back), VAPRIX::noError);
                EXPECT_NEAR(T_back, T, 1e-5);
            }
        }
        // The lever-rule pressure does not change with v: no sign change,
        // the midpoint of the dome stays in the output.
        double v_mid = 0.0;
        EXPECT_EQ(VAPRIX::v_TP_Tp(fluid, T, p * 1.01, v_mid), VAPRIX::errNoRoot);
        EXPECT_DOUBLE_EQ(v_mid, 0.5 * (v_B + v_D));
    }
}

TEST_F(InversionsTest, TwoPhasePrerequisites)
{
    double out = 7.0;
    EXPECT_EQ(VAPRIX::T_TP_pv(fluid, ModelFluid::kPc * 1.01, 0.003, out), VAPRIX::error);
    EXPECT_EQ(VAPRIX::v_TP_Tp(fluid, 310.0, 5e6, out), VAPRIX::error);
    EXPECT_EQ(VAPRIX::v_TP_Tx(fluid, 200.0, 0.5, out), VAPRIX::error);
    EXPECT_EQ(VAPRIX::T_TP_vx(fluid, std::nan(""), 0.5, out), VAPRIX::error);
    EXPECT_EQ(out, 7.0);
}

TEST_F(InversionsTest, AutomaticRegionVolumeAndTemperature)
{
    struct Case {
        const char* region;
        double T;
        double v;
    };
    const double T_sat = 270.0;
    const vaprix_test::SaturatedState s = model.saturation(T_sat);
    const Case cases[] = {
        {"liquid", 250.0, 0.0013},
        {"vapour", 290.0, 0.02},
        {"supercritical gas", 380.0, 0.006},
        {"dense supercritical", 380.0, 0.0016},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.region);
        const double p = model.pressure(c.T, c.v);
        double v = 0.0;
        ASSERT_EQ(VAPRIX::v_Tp(fluid, c.T, p, v), VAPRIX::noError);
        EXPECT_NEAR(v, c.v, 1e-8 * c.v);
        double T = 0.0;
        ASSERT_EQ(VAPRIX::T_pv(fluid, p, c.v, T), VAPRIX::noError);
        EXPECT_NEAR(T, c.T, 1e-7 * c.T);
    }
    // Two-phase by (p, v).
    double T = 0.0;
    ASSERT_EQ(VAPRIX::T_pv(fluid, model.p_sat(T_sat), 0.5 * (s.v_B + s.v_D), T), VAPRIX::noError);
    EXPECT_NEAR(T, T_sat, 1e-7);
}

} // namespace
