// Round trips through the exports: a forward export followed by the inversion
// that undoes it gives back the starting state, over a grid of each region.

#include "tests/SharedLibrary/ExportTestFluid.h"

#include "vaprix/vaprix.h"

#include <cmath>

namespace {

using vaprix_test::ExportTest;

// The fixture writes its record to TESTFLUID.ref before a test starts, and this name is that file
// name without the extension. Both have to change together, or the forward calls find no fluid.
constexpr const char* kFluid = "TESTFLUID";

//! Temperature tolerance of the round trips. Units: K.
constexpr double kTemperatureTolerance = 1e-6;
//! Relative specific-volume tolerance of the round trips. Units: 1.
constexpr double kRelativeVolumeTolerance = 1e-8;

using LineExport = unsigned short (*)(const char*, double, double*);

// The forward call is an ASSERT because its value feeds the inverse; the inverse uses EXPECT, so
// one bad point does not hide the points after it.
TEST_F(ExportTest, TemperatureOnTheLinesFromItsOwnLineValues)
{
    // The ranges stay on the side of the critical temperature, 304.21 K, where the line exists:
    // saturation lines stop at 302 K, the isochore starts at 306 K. An inverse needs a value that
    // changes strictly with T. The bubble volume leaves little room: with a slope of 1e-6 m3/kg
    // per K, the allowed 1e-6 K is a volume change of 1e-12.
    const struct {
        const char* name;
        LineExport forward;
        LineExport inverse;
        double T_low;
        double T_high;
    } lines[] = {
        {"bubble pressure", p_B_T, T_B_p, 220.0, 302.0},
        {"dew pressure", p_D_T, T_D_p, 220.0, 302.0},
        {"bubble enthalpy", h_B_T, T_B_h, 220.0, 302.0},
        {"dew enthalpy", h_D_T, T_D_h, 220.0, 302.0},
        {"bubble entropy", s_B_T, T_B_s, 220.0, 302.0},
        {"dew entropy", s_D_T, T_D_s, 220.0, 302.0},
        {"bubble volume", v_B_T, T_B_v, 220.0, 302.0},
        {"dew volume", v_D_T, T_D_v, 220.0, 302.0},
        {"critical isochore pressure", p_C_T, T_C_p, 306.0, 398.0},
        {"critical isochore enthalpy", h_C_T, T_C_h, 306.0, 398.0},
        {"critical isochore entropy", s_C_T, T_C_s, 306.0, 398.0},
    };
    for (const auto& line : lines) {
        for (int i = 0; i <= 8; ++i) {
            // Nine points, both ends included: from 220 to 302 K the step is 10.25 K, so i = 4
            // gives 261 K.
            const double T = line.T_low + (line.T_high - line.T_low) * i / 8.0;
            SCOPED_TRACE(testing::Message() << line.name << " at T = " << T);
            double value = 0.0;
            ASSERT_EQ(line.forward(kFluid, T, &value), VAPRIX::noError);
            double T_back = 0.0;
            EXPECT_EQ(line.inverse(kFluid, value, &T_back), VAPRIX::noError);
            EXPECT_NEAR(T_back, T, kTemperatureTolerance);
        }
    }
}

// Vapour and supercritical gas: every state lies beyond the dew volume or
// above the critical temperature, and below the saturation pressure of the
// test fluid's own pressure curve (so that the pair of properties alone also
// tells vapour).
TEST_F(ExportTest, VapourStateFromEachPairOfItsProperties)
{
    // The dew volume falls with T, so its largest value on this grid is 0.1 - 2e-4 * 20 = 0.096
    // m3/kg at 270 K. Volumes from 0.12 up are therefore vapour at the three lower temperatures,
    // and 0.19 stays below the file's limit of 0.2.
    for (double T : {270.0, 285.0, 300.0, 330.0, 370.0}) {
        for (double v : {0.12, 0.15, 0.19}) {
            SCOPED_TRACE(testing::Message() << "T = " << T << ", v = " << v);
            double p = 0.0, h = 0.0, s = 0.0;
            ASSERT_EQ(p_V_Tv(kFluid, T, v, &p), VAPRIX::noError);
            ASSERT_EQ(h_V_Tv(kFluid, T, v, &h), VAPRIX::noError);
            ASSERT_EQ(s_V_Tv(kFluid, T, v, &s), VAPRIX::noError);
            short phase = 0;
            EXPECT_EQ(phase_Tv(kFluid, T, v, &phase), VAPRIX::noError);
            EXPECT_EQ(phase, VAPRIX::vapour);

            // The members a and b follow the letters at the end of the export's name: hp takes h
            // first, ps takes p first. All arguments are doubles, so a swapped pair would still
            // compile. The rows without a region letter must also find the region themselves.
            const struct {
                const char* name;
                unsigned short (*inverse)(const char*, double, double, double*, double*);
                double a;
                double b;
            } pairs[] = {
                {"Tv_V_hp", Tv_V_hp, h, p}, {"Tv_V_ps", Tv_V_ps, p, s}, {"Tv_V_hs", Tv_V_hs, h, s},
                {"Tv_hp", Tv_hp, h, p},     {"Tv_ps", Tv_ps, p, s},
            };
            for (const auto& pair : pairs) {
                SCOPED_TRACE(pair.name);
                // Declared inside the loop, so an inverse that writes nothing is compared as 0 and
                // cannot pass on the result of the row before.
                double T_back = 0.0;
                double v_back = 0.0;
                EXPECT_EQ(pair.inverse(kFluid, pair.a, pair.b, &T_back, &v_back), VAPRIX::noError);
                EXPECT_NEAR(T_back, T, kTemperatureTolerance);
                // Scaled by v because the grids of this file run from 0.0072 to 0.19 m3/kg; at v =
                // 0.12 the allowed error is 1.2e-9.
                EXPECT_NEAR(v_back, v, kRelativeVolumeTolerance * v);
            }
            double v_back = 0.0;
            EXPECT_EQ(v_V_Tp(kFluid, T, p, &v_back), VAPRIX::noError);
            EXPECT_NEAR(v_back, v, kRelativeVolumeTolerance * v);
            EXPECT_EQ(v_Tp(kFluid, T, p, &v_back), VAPRIX::noError);
            EXPECT_NEAR(v_back, v, kRelativeVolumeTolerance * v);
            double T_back = 0.0;
            EXPECT_EQ(T_V_pv(kFluid, p, v, &T_back), VAPRIX::noError);
            EXPECT_NEAR(T_back, T, kTemperatureTolerance);
            EXPECT_EQ(T_pv(kFluid, p, v, &T_back), VAPRIX::noError);
            EXPECT_NEAR(T_back, T, kTemperatureTolerance);
        }
    }
}

// Liquid region by its own exports: the liquid surfaces of the test fluid
// describe states between the smallest volume and the bubble volume.
TEST_F(ExportTest, LiquidStateFromItsPressureAndEnthalpyOrEntropy)
{
    for (double T : {230.0, 255.0, 280.0}) {
        // The bubble volume at 230 K, the lowest on this grid, is 0.00998 m3/kg, so even 0.0095 is
        // still liquid.
        for (double v : {0.0072, 0.0082, 0.0095}) {
            SCOPED_TRACE(testing::Message() << "T = " << T << ", v = " << v);
            double p = 0.0, h = 0.0, s = 0.0;
            ASSERT_EQ(p_L_Tv(kFluid, T, v, &p), VAPRIX::noError);
            ASSERT_EQ(h_L_Tv(kFluid, T, v, &h), VAPRIX::noError);
            ASSERT_EQ(s_L_Tv(kFluid, T, v, &s), VAPRIX::noError);

            double T_back = 0.0;
            double v_back = 0.0;
            EXPECT_EQ(Tv_L_hp(kFluid, h, p, &T_back, &v_back), VAPRIX::noError);
            EXPECT_NEAR(T_back, T, kTemperatureTolerance);
            EXPECT_NEAR(v_back, v, kRelativeVolumeTolerance * v);
            EXPECT_EQ(Tv_L_ps(kFluid, p, s, &T_back, &v_back), VAPRIX::noError);
            EXPECT_NEAR(T_back, T, kTemperatureTolerance);
            EXPECT_NEAR(v_back, v, kRelativeVolumeTolerance * v);
            EXPECT_EQ(v_L_Tp(kFluid, T, p, &v_back), VAPRIX::noError);
            EXPECT_NEAR(v_back, v, kRelativeVolumeTolerance * v);
            EXPECT_EQ(T_L_pv(kFluid, p, v, &T_back), VAPRIX::noError);
            EXPECT_NEAR(T_back, T, kTemperatureTolerance);
        }
    }
}

// Two-phase states from temperature and quality, found again from their
// pressure with enthalpy, entropy or quality.
TEST_F(ExportTest, TwoPhaseStateFromEachPairOfItsProperties)
{
    for (double T : {230.0, 255.0, 280.0, 298.0}) {
        for (double x : {0.1, 0.5, 0.9}) {
            SCOPED_TRACE(testing::Message() << "T = " << T << ", x = " << x);
            double v = 0.0;
            // The quality is turned into a volume first, because the forward exports below take T
            // and v, not x.
            ASSERT_EQ(v_TP_Tx(kFluid, T, x, &v), VAPRIX::noError);
            double x_back = 0.0;
            EXPECT_EQ(x_TP_Tv(kFluid, T, v, &x_back), VAPRIX::noError);
            EXPECT_NEAR(x_back, x, 1e-9);
            double p = 0.0, h = 0.0, s = 0.0;
            ASSERT_EQ(p_TP_Tv(kFluid, T, v, &p), VAPRIX::noError);
            ASSERT_EQ(h_TP_Tv(kFluid, T, v, &h), VAPRIX::noError);
            ASSERT_EQ(s_TP_Tv(kFluid, T, v, &s), VAPRIX::noError);

            // Inside the dome the pressure depends on T alone, so p fixes the temperature and the
            // second property, h, s or x, is what fixes the volume.
            const struct {
                const char* name;
                unsigned short (*inverse)(const char*, double, double, double*, double*);
                double a;
                double b;
            } pairs[] = {
                {"Tv_TP_hp", Tv_TP_hp, h, p}, {"Tv_TP_ps", Tv_TP_ps, p, s}, {"Tv_TP_px", Tv_TP_px, p, x},
                {"Tv_hp", Tv_hp, h, p},       {"Tv_ps", Tv_ps, p, s},
            };
            for (const auto& pair : pairs) {
                SCOPED_TRACE(pair.name);
                double T_back = 0.0;
                double v_back = 0.0;
                EXPECT_EQ(pair.inverse(kFluid, pair.a, pair.b, &T_back, &v_back), VAPRIX::noError);
                EXPECT_NEAR(T_back, T, kTemperatureTolerance);
                EXPECT_NEAR(v_back, v, kRelativeVolumeTolerance * v);
            }
            short phase = 0;
            EXPECT_EQ(phase_hp(kFluid, h, p, &phase), VAPRIX::noError);
            EXPECT_EQ(phase, VAPRIX::twophase);
            double T_back = 0.0;
            // By the lever rule the volume at fixed x changes by 1e-6 - 2.01e-4 * x per K. This is
            // negative for x above about 0.005, so for the qualities used here only one
            // temperature fits a given v.
            EXPECT_EQ(T_TP_vx(kFluid, v, x, &T_back), VAPRIX::noError);
            EXPECT_NEAR(T_back, T, kTemperatureTolerance);
        }
    }
}

} // namespace
