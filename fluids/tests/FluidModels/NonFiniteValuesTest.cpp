// A non-finite value never comes with result 0: equations that evaluate to
// NaN or infinity with success (a series over a non-finite range, the
// fixed-size form, the Martin-Hou pressure at the co-volume) reach the caller
// of a fluid function as errOutOfBounds.

#include "FluidModels/FluidFunctions.h"
#include "tests/FluidModels/ModelFluid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using vaprix_test::FunctionCurve;
using vaprix_test::ModelFluid;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

//! A 26-term fixed-size curve over a NaN temperature range: evaluates to NaN
//! with result 0.
std::shared_ptr<VAPRIX::FixedChebyshev26x1> nan_range_fixed_curve()
{
    ORVEK::Chebyshev series;
    series.coeffs = Eigen::MatrixXd::Constant(26, 1, 1e-3);
    series.set_x_range(kNaN, 300.0);
    return VAPRIX::FixedChebyshev26x1::from(series);
}

//! A Chebyshev surface over a NaN volume range: NaN with result 0.
std::shared_ptr<VAPRIX::Chebyshev> nan_range_surface()
{
    ORVEK::Chebyshev series;
    series.coeffs = Eigen::MatrixXd::Constant(2, 2, 1e5);
    series.set_x_range(200.0, 400.0);
    series.set_y_range(kNaN, 0.01);
    auto surface = std::make_shared<VAPRIX::Chebyshev>();
    surface->setCheb(series);
    return surface;
}

class NonFiniteValuesTest : public testing::Test {
protected:
    const ModelFluid& model = ModelFluid::get();
    VAPRIX::EquationsPtr fluid = model.record();
};

TEST_F(NonFiniteValuesTest, EquationsReallyReturnNonFiniteValuesWithSuccess)
{
    // The premise of this file: the equations themselves report success.
    double out = 0.0;
    ASSERT_EQ(nan_range_fixed_curve()->value(250.0, out), VAPRIX::noError);
    EXPECT_TRUE(std::isnan(out));
    ASSERT_EQ(nan_range_surface()->value(250.0, 0.005, out), VAPRIX::noError);
    EXPECT_TRUE(std::isnan(out));
    ASSERT_EQ(model.eos()->pressure(300.0, model.b(), out), VAPRIX::noError);
    EXPECT_FALSE(std::isfinite(out));
}

TEST_F(NonFiniteValuesTest, NonFiniteBoundaryValueIsOutOfBounds)
{
    fluid->bnd_v_T_B = nan_range_fixed_curve();
    VAPRIX::Phase phase = VAPRIX::unknown;
    EXPECT_EQ(VAPRIX::phase_Tv(fluid, 250.0, 0.0015, phase), VAPRIX::errOutOfBounds);
    double out = 0.0;
    EXPECT_EQ(VAPRIX::x_TP_Tv(fluid, 250.0, 0.004, out), VAPRIX::errOutOfBounds);
    EXPECT_EQ(VAPRIX::T_B_v(fluid, 0.0015, out), VAPRIX::errOutOfBounds);
    EXPECT_EQ(VAPRIX::v_L_Tp(fluid, 250.0, 5e6, out), VAPRIX::errOutOfBounds);
}

TEST_F(NonFiniteValuesTest, NonFiniteSurfaceValueIsOutOfBounds)
{
    fluid->h_Tv_L = nan_range_surface();
    double h = 0.0;
    EXPECT_EQ(VAPRIX::h_Tv(fluid, 250.0, 0.0014, h), VAPRIX::errOutOfBounds);
    // The liquid (h, p) inversion meets it at the boundary point.
    double T = 0.0;
    double v = 0.0;
    EXPECT_EQ(VAPRIX::Tv_L_hp(fluid, 2.5e5, 4e6, T, v), VAPRIX::errOutOfBounds);
    // A derived property whose quotient is not finite.
    double cv = 0.0;
    EXPECT_EQ(VAPRIX::cv_L_Tv(fluid, 250.0, 0.0014, cv), VAPRIX::errOutOfBounds);
}

TEST_F(NonFiniteValuesTest, PressureAtTheCoVolumeIsOutOfBounds)
{
    // A base fluid whose v_crit lies below the co-volume makes v = b a vapour
    // state, answered by the equation of state.
    auto base = std::make_shared<VAPRIX::BaseFluid>(*model.base());
    base->v_crit = model.b() / 2.0;
    fluid->fluid = base;
    double y = 0.0;
    EXPECT_EQ(VAPRIX::p_Tv(fluid, 320.0, model.b(), y), VAPRIX::errOutOfBounds);
    EXPECT_EQ(VAPRIX::h_Tv(fluid, 320.0, model.b(), y), VAPRIX::errOutOfBounds);
    EXPECT_EQ(VAPRIX::cv_V_Tv(fluid, 320.0, model.b(), y), VAPRIX::errOutOfBounds);
}

TEST_F(NonFiniteValuesTest, DegenerateLeverRuleIsOutOfBounds)
{
    // Bubble and dew volumes that coincide leave the quality undefined.
    const auto same = std::make_shared<FunctionCurve>([](double) { return 0.003; });
    fluid->bnd_v_T_B = same;
    fluid->bnd_v_T_D = same;
    double x = 0.0;
    EXPECT_EQ(VAPRIX::x_TP_Tv(fluid, 250.0, 0.003, x), VAPRIX::errOutOfBounds);
    double h = 0.0;
    EXPECT_EQ(VAPRIX::h_TP_Tv(fluid, 250.0, 0.003, h), VAPRIX::errOutOfBounds);
}

} // namespace
