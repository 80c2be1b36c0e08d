// The analytic test fluid, written to a fluid file with the configured key,
// loads through the registry and its equations give the closed forms.

#include "tests/SharedLibrary/FluidFolderFixture.h"

#include "FluidModels/FixedChebyshev.h"

#include <cmath>

namespace {

using vaprix_test::FluidFolderTest;

double eval(const VAPRIX::VaprixEquationPtr& equation, double T)
{
    // Starts as NaN, so an equation that reports success without writing a value fails every
    // tolerance check of the caller.
    double out = NAN;
    EXPECT_EQ(equation->value(T, out), VAPRIX::noError);
    return out;
}

double eval(const VAPRIX::VaprixEquationPtr& equation, double T, double v)
{
    double out = NAN;
    EXPECT_EQ(equation->value(T, v, out), VAPRIX::noError);
    return out;
}

TEST_F(FluidFolderTest, AnalyticFluidEvaluatesToItsClosedForms)
{
    write_test_fluid("TESTFLUID.ref");
    const VAPRIX::EquationsPtr fluid = VAPRIX::find_fluid("TESTFLUID");
    ASSERT_TRUE(fluid);
    // Compares the whole record after writing, reading and parsing; the checks below then evaluate
    // the equations, which equality of the data alone would not cover.
    EXPECT_TRUE(*fluid == *vaprix_test::make_test_record());
    ASSERT_TRUE(fluid->bnd_p_T_B && fluid->bnd_p_T_D && fluid->bnd_h_T_D && fluid->p_Tv_L && fluid->h_Tv_L &&
                fluid->s_Tv_L && fluid->eos);
    // The 26-term curve must come back in its fixed-size form, so the evaluations below exercise
    // that code path.
    EXPECT_EQ(fluid->bnd_h_T_D->description(), "fixed size Chebyshev function ");

    const auto reference_eos = vaprix_test::test_martin_hou();
    // 220 and 400 are the ends of the fitted range, and 304.21 is the critical temperature of the
    // test fluid.
    for (double T : {220.0, 250.5, 304.21, 333.3, 400.0}) {
        SCOPED_TRACE(testing::Message() << "T = " << T);
        const double p_sat = vaprix_test::test_saturation_pressure(T);
        EXPECT_NEAR(eval(fluid->bnd_p_T_B, T), p_sat, 1e-12 * p_sat);
        EXPECT_NEAR(eval(fluid->bnd_p_T_D, T), p_sat, 1e-12 * p_sat);
        EXPECT_NEAR(eval(fluid->bnd_h_T_D, T), vaprix_test::test_dew_enthalpy(T), 1e-9);
        for (double v : {0.001, 0.0021, 0.05, 0.2}) {
            SCOPED_TRACE(testing::Message() << "v = " << v);
            const double p = vaprix_test::test_liquid_pressure(T, v);
            // The tolerance uses the absolute value because this pressure can be negative: at T =
            // 220 and v = 0.001 it is 6.6e7 - 4.4e8 + 7e6 = -3.67e8.
            EXPECT_NEAR(eval(fluid->p_Tv_L, T, v), p, 1e-9 * std::fabs(p));
            EXPECT_NEAR(eval(fluid->h_Tv_L, T, v), vaprix_test::test_liquid_enthalpy(T, v), 1e-8);
            // Maps 220..400 to -1..1, as the next line does for 0.001..0.2. With only C(0,0) =
            // 1200 and C(1,1) = 300 set, the series reduces to 1200 + 300 tx ty; T = 400 and v =
            // 0.2 give 1500.
            const double tx = (T - 310.0) / 90.0;
            const double ty = (v - 0.1005) / 0.0995;
            EXPECT_NEAR(eval(fluid->s_Tv_L, T, v), 1200.0 + 300.0 * tx * ty, 1e-10);
            double expected = 0.0;
            double actual = 0.0;
            // The reference was built in memory and never went through a file, so a coefficient
            // lost or changed on the way shows up as a difference.
            ASSERT_EQ(reference_eos->pressure(T, v, expected), VAPRIX::noError);
            ASSERT_EQ(fluid->eos->pressure(T, v, actual), VAPRIX::noError);
            EXPECT_NEAR(actual, expected, 1e-12 * std::fabs(expected));
            ASSERT_EQ(reference_eos->enthalpy(T, v, expected), VAPRIX::noError);
            ASSERT_EQ(fluid->eos->enthalpy(T, v, actual), VAPRIX::noError);
            EXPECT_NEAR(actual, expected, 1e-9 * std::fabs(expected));
            ASSERT_EQ(reference_eos->entropy(T, v, expected), VAPRIX::noError);
            ASSERT_EQ(fluid->eos->entropy(T, v, actual), VAPRIX::noError);
            EXPECT_NEAR(actual, expected, 1e-9 * std::fabs(expected));
        }
    }
}

} // namespace
