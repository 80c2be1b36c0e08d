// The fixed-size Chebyshev forms against the general series they replace.

#include "FluidModels/FixedChebyshev.h"
#include "FluidModels/OrvekChebyshev.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace {

// Draws random coefficients, converts the series and compares both forms at 50 random points. The
// seed is fixed per shape, so a failure can be repeated. An ASSERT here leaves only this helper,
// and the shapes after it still run.
template <int N, int M>
void expect_equal_to_general(unsigned stream)
{
    std::mt19937 random(stream);
    std::uniform_real_distribution<double> coefficient(-1.0, 1.0);
    ORVEK::Chebyshev general;
    Eigen::MatrixXd c(N, M);
    for (Eigen::Index i = 0; i < c.size(); ++i) {
        // Eigen stores matrices by column, so i % N is the row: row 0 is divided by 1 and row 25
        // by 26, which damps the higher orders in x as in a converging series.
        c.data()[i] = coefficient(random) / (1.0 + static_cast<double>(i % N));
    }
    general.setCoefficients(c);
    general.set_x_range(216.6, 473.15);
    general.set_y_range(0.0009, 0.17);
    const auto fixed = VAPRIX::FixedChebyshev<N, M>::from(general);
    ASSERT_TRUE(fixed);
    std::uniform_real_distribution<double> x(216.6, 473.15);
    std::uniform_real_distribution<double> y(0.0009, 0.17);
    for (int k = 0; k < 50; ++k) {
        const double xk = x(random);
        const double yk = y(random);
        double expected = 0.0;
        double actual = 0.0;
        // This is an ordinary if, so both branches are compiled for every shape and both value()
        // overloads must exist for curves and surfaces alike.
        if (M == 1) {
            ASSERT_EQ(general.value(xk, expected), VAPRIX::noError);
            ASSERT_EQ(fixed->value(xk, actual), VAPRIX::noError);
            EXPECT_NEAR(actual, expected, 1e-13);
            ASSERT_EQ(fixed->value(xk, yk, actual), VAPRIX::noError);
            EXPECT_NEAR(actual, expected, 1e-13) << "y has no effect on a curve";
        } else {
            ASSERT_EQ(general.value(xk, yk, expected), VAPRIX::noError);
            ASSERT_EQ(fixed->value(xk, yk, actual), VAPRIX::noError);
            EXPECT_NEAR(actual, expected, 1e-12);
        }
    }
}

TEST(FixedChebyshev, EqualsTheGeneralSeriesForEveryFixedShape)
{
    // These are the four shapes covered; a new fixed shape needs its own line with its own seed.
    expect_equal_to_general<26, 1>(1);
    expect_equal_to_general<11, 11>(2);
    expect_equal_to_general<16, 16>(3);
    expect_equal_to_general<21, 21>(4);
}

TEST(FixedChebyshev, HandComputedValues)
{
    ORVEK::Chebyshev curve;
    Eigen::MatrixXd c = Eigen::MatrixXd::Zero(26, 1);
    c(0, 0) = 1.0;
    c(1, 0) = 2.0;
    curve.setCoefficients(c);
    curve.set_x_range(0.0, 2.0);
    const auto fixed_curve = VAPRIX::FixedChebyshev<26, 1>::from(curve);
    ASSERT_TRUE(fixed_curve);
    double out = 0.0;
    // x = 1.5 on [0, 2] maps to t = 0.5, and 1 + 2 * 0.5 = 2.
    EXPECT_EQ(fixed_curve->value(1.5, out), VAPRIX::noError);
    EXPECT_DOUBLE_EQ(out, 2.0);
    // NaN as y would spoil the result if it entered the arithmetic at all.
    EXPECT_EQ(fixed_curve->value(1.5, std::numeric_limits<double>::quiet_NaN(), out), VAPRIX::noError);
    EXPECT_DOUBLE_EQ(out, 2.0);

    ORVEK::Chebyshev surface;
    Eigen::MatrixXd s = Eigen::MatrixXd::Zero(16, 16);
    s(1, 1) = 1.0;
    surface.setCoefficients(s);
    surface.set_x_range(0.0, 2.0);
    surface.set_y_range(0.0, 4.0);
    const auto fixed_surface = VAPRIX::FixedChebyshev<16, 16>::from(surface);
    ASSERT_TRUE(fixed_surface);
    // Both arguments map to 0.5, from (1.5 - 1) / 1 and (3 - 2) / 2, and the single term is their
    // product, 0.25.
    EXPECT_EQ(fixed_surface->value(1.5, 3.0, out), VAPRIX::noError);
    EXPECT_DOUBLE_EQ(out, 0.25);
    // The one-argument form also succeeds on a surface, but the mixed term, the only one set, adds
    // nothing.
    EXPECT_EQ(fixed_surface->value(1.5, out), VAPRIX::noError);
    EXPECT_DOUBLE_EQ(out, 0.0);
    EXPECT_EQ(fixed_surface->description(), "fixed size Chebyshev function ");
    EXPECT_EQ(fixed_surface->type(), VAPRIX::CHEBYSHEV_EQUATION);
}

TEST(FixedChebyshev, InfiniteRangeEndGivesNaNWithSuccess)
{
    ORVEK::Chebyshev curve;
    curve.setCoefficients(Eigen::MatrixXd::Ones(26, 1));
    // The ends are assigned directly. The infinite one makes the stored half-width NaN during
    // conversion, and since all coefficients are 1, the NaN in the result can come only from the
    // range. Success therefore does not promise a finite value.
    curve.x_start = 0.0;
    curve.x_end = std::numeric_limits<double>::infinity();
    const auto fixed = VAPRIX::FixedChebyshev<26, 1>::from(curve);
    ASSERT_TRUE(fixed);
    EXPECT_TRUE(std::isnan(fixed->x_half));
    double out = 0.0;
    EXPECT_EQ(fixed->value(1.0, out), VAPRIX::noError);
    EXPECT_TRUE(std::isnan(out));
}

TEST(FixedChebyshev, OtherShapesAreNotConverted)
{
    ORVEK::Chebyshev series;
    series.setCoefficients(Eigen::MatrixXd::Ones(26, 2));
    // Both dimensions must match exactly; 26 rows with a second column are refused rather than
    // cut. The extra parentheses keep the macro from splitting at the comma between the template
    // arguments.
    EXPECT_FALSE((VAPRIX::FixedChebyshev<26, 1>::from(series)));
    series.setCoefficients(Eigen::MatrixXd::Ones(16, 15));
    EXPECT_FALSE((VAPRIX::FixedChebyshev<16, 16>::from(series)));
}

} // namespace
