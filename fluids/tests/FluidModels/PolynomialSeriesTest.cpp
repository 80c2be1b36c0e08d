// Power series of one and two variables against hand-computed values.

#include "FluidModels/OrvekPolynomial.h"
#include "FluidModels/PowerSeries.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using ORVEK::Polynomial;

// Builds a one-variable series: row i holds the coefficient of x^(x_low + i). For example {1, -4,
// 5} with x_low = -2 is x^-2 - 4 x^-1 + 5. The single column matters, because a matrix with two
// columns is refused by the one-variable calls.
Polynomial<double> poly1(std::initializer_list<double> c, int x_low)
{
    Polynomial<double> p;
    Eigen::MatrixXd m(static_cast<Eigen::Index>(c.size()), 1);
    Eigen::Index i = 0;
    for (double v : c) {
        m(i++, 0) = v;
    }
    p.setCoefficients(m);
    p.x_low = x_low;
    return p;
}

// The initializer_list member refers to an array that lives as long as the table of cases it is
// written in. A case copied out of that table would not keep its coefficients alive.
struct SeriesCase {
    const char* name;
    std::initializer_list<double> coefficients;
    int x_low;
    double x;
    double value;
    double derivative;
    double integral;
};

TEST(OrvekPolynomial, OneVariableValueDerivativeIntegral)
{
    // 1 + 2x + 3x^2 at 2: 17; derivative 2 + 6x = 14; integral x + x^2 + x^3 = 14.
    // x^-2 - 4 x^-1 + 5 at 0.5: 4 - 8 + 5 = 1; derivative -2 x^-3 + 4 x^-2 = 0;
    //   integral -x^-1 - 4 ln x + 5x = -2 + 4 ln 2 + 2.5.
    // 2x^3 + x^4 at -1: -1; derivative 6x^2 + 4x^3 = 2; integral x^4/2 + x^5/5 = 0.3.
    const SeriesCase cases[] = {
        {"powers from 0", {1.0, 2.0, 3.0}, 0, 2.0, 17.0, 14.0, 14.0},
        {"negative lowest exponent with a logarithmic term",
         {1.0, -4.0, 5.0},
         -2,
         0.5,
         1.0,
         0.0,
         -2.0 + 4.0 * std::log(2.0) + 2.5},
        {"positive lowest exponent, negative x", {2.0, 1.0}, 3, -1.0, -1.0, 2.0, 0.3},
    };
    for (const SeriesCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Polynomial<double> p = poly1(c.coefficients, c.x_low);
        double out = 0.0;
        ASSERT_EQ(p.value(c.x, out), VAPRIX::noError);
        // The tolerance is absolute because one expected derivative is exactly 0, where a relative
        // one would allow no rounding at all.
        EXPECT_NEAR(out, c.value, 1e-12);
        ASSERT_EQ(p.derivative(c.x, out), VAPRIX::noError);
        EXPECT_NEAR(out, c.derivative, 1e-12);
        ASSERT_EQ(p.integral(c.x, out), VAPRIX::noError);
        EXPECT_NEAR(out, c.integral, 1e-12);
        EXPECT_NEAR(p(c.x), c.value, 1e-12);
    }
}

TEST(OrvekPolynomial, PoleAtZeroGivesSignedInfinity)
{
    // The exponent -2 is even, so the sign of the zero cannot turn the result: the sign of the
    // infinity comes from the coefficient, 3 or -3.
    double out = 0.0;
    EXPECT_EQ(poly1({3.0}, -2).value(0.0, out), VAPRIX::error);
    EXPECT_EQ(out, std::numeric_limits<double>::infinity());
    EXPECT_EQ(poly1({-3.0}, -2).value(-0.0, out), VAPRIX::error);
    EXPECT_EQ(out, -std::numeric_limits<double>::infinity());
    // The derivative of the constant term carries exponent -1 and coefficient 0.
    EXPECT_EQ(poly1({5.0, 1.0}, 0).derivative(0.0, out), VAPRIX::error);
    EXPECT_EQ(out, std::numeric_limits<double>::infinity());
    // The call operator has no result code to return, so it signals the same pole with NaN instead
    // of an infinity.
    EXPECT_TRUE(std::isnan(poly1({3.0}, -2)(0.0)));
}

TEST(OrvekPolynomial, LogarithmicIntegralNeedsAPositiveArgument)
{
    // The integral of 2/x is 2 ln x, so the exponent -1 term sets the limit on x. An argument of
    // 1e-15 is refused with NaN, while 2.22e-14 is accepted, so the limit lies above the first and
    // no higher than the second.
    const Polynomial<double> p = poly1({2.0}, -1);
    double out = 0.0;
    EXPECT_EQ(p.integral(1e-15, out), VAPRIX::error);
    EXPECT_TRUE(std::isnan(out));
    ASSERT_EQ(p.integral(2.220446049250313e-14, out), VAPRIX::noError);
    EXPECT_DOUBLE_EQ(out, 2.0 * std::log(2.220446049250313e-14));
    ASSERT_EQ(p.integral(3.0, out), VAPRIX::noError);
    EXPECT_DOUBLE_EQ(out, 2.0 * std::log(3.0));
}

TEST(OrvekPolynomial, ShapeChecks)
{
    // A new polynomial has no coefficients, and each call must say so with an error rather than
    // return the sum 0 of no terms.
    Polynomial<double> p;
    double out = 0.0;
    EXPECT_EQ(p.value(1.0, out), VAPRIX::error) << "no coefficients";
    EXPECT_TRUE(std::isnan(out));
    EXPECT_EQ(p.value(1.0, 1.0, out), VAPRIX::error);
    EXPECT_EQ(p.derivative(1.0, out), VAPRIX::error);
    EXPECT_EQ(p.integral(1.0, out), VAPRIX::error);

    // With four ones the surface is (1 + x)(1 + y), which gives 3 * 4 = 12 at (2, 3). The same
    // coefficients are an error when only x is given.
    p.setCoefficients(Eigen::MatrixXd::Ones(2, 2));
    EXPECT_EQ(p.value(2.0, out), VAPRIX::error) << "two columns are a surface";
    EXPECT_TRUE(std::isnan(out));
    ASSERT_EQ(p.value(2.0, 3.0, out), VAPRIX::noError);
    EXPECT_DOUBLE_EQ(out, (1.0 + 2.0) * (1.0 + 3.0));
}

TEST(OrvekPolynomial, TwoVariableDerivativesAndIntegrals)
{
    // f = x^-1 (1 + 2y) + x^0 (3 y + 4 y^2) with y_low = 0, x_low = -1:
    // C = [[1, 2, 0], [0, 3, 4]].
    Polynomial<double> p;
    Eigen::MatrixXd c(2, 3);
    // Rows run over the powers of x and columns over those of y. The first row belongs to x^-1,
    // the second to x^0; y starts at power 0 without being set.
    c << 1.0, 2.0, 0.0, 0.0, 3.0, 4.0;
    p.setCoefficients(c);
    p.x_low = -1;
    const double x = 2.0;
    const double y = 0.5;
    struct Case {
        const char* name;
        // The signature picks the two-variable overload of value, which also exists with one
        // argument. At x = 2, y = 0.5 the five results are 3.5, -0.5, 8, about 6.386 and about
        // 0.917, so mixing up two operations would show.
        VAPRIX::ErrCodes (Polynomial<double>::*op)(double, double, double&) const;
        double expected;
    };
    const Case cases[] = {
        {"value", &Polynomial<double>::value, (1.0 + 2.0 * y) / x + 3.0 * y + 4.0 * y * y},
        {"d/dx", &Polynomial<double>::derivative_x, -(1.0 + 2.0 * y) / (x * x)},
        {"d/dy", &Polynomial<double>::derivative_y, 2.0 / x + 3.0 + 8.0 * y},
        {"integral in x", &Polynomial<double>::integral_x, (1.0 + 2.0 * y) * std::log(x) + x * (3.0 * y + 4.0 * y * y)},
        {"integral in y", &Polynomial<double>::integral_y, (y + y * y) / x + 1.5 * y * y + 4.0 * y * y * y / 3.0},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.name);
        double out = 0.0;
        ASSERT_EQ((p.*cs.op)(x, y, out), VAPRIX::noError);
        EXPECT_NEAR(out, cs.expected, 1e-12);
    }
    double out = 0.0;
    // The x^-1 row integrates to a logarithm here too, so the lower limit on x from the
    // one-variable integral applies to the surface.
    EXPECT_EQ(p.integral_x(1e-15, y, out), VAPRIX::error) << "ln of a vanishing x";
}

// A derivative below the smallest int exponent or an integral above the
// largest has no exponent to carry it: each fails instead of overflowing.
TEST(OrvekPolynomial, ExponentsAtTheEndsOfIntFailDerivativeAndIntegral)
{
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    double out = 0.0;
    // The derivative would need the exponent kMin - 1 and the integral kMax + 1. Signed overflow
    // is undefined behaviour in C++, so the check has to come before the arithmetic.
    EXPECT_EQ(poly1({1.0}, kMin).derivative(2.0, out), VAPRIX::error);
    EXPECT_EQ(poly1({1.0}, kMax).integral(0.5, out), VAPRIX::error);

    Polynomial<double> p;
    p.setCoefficients(Eigen::MatrixXd::Ones(2, 2));
    // The two axes sit at opposite ends of int, so one setting tests a derivative in x and an
    // integral in y. The swap below covers the other two operations.
    p.x_low = kMin;
    p.y_low = kMax;
    EXPECT_EQ(p.derivative_x(2.0, 0.5, out), VAPRIX::error);
    EXPECT_EQ(p.integral_y(2.0, 0.5, out), VAPRIX::error);
    p.x_low = kMax;
    p.y_low = kMin;
    EXPECT_EQ(p.integral_x(2.0, 0.5, out), VAPRIX::error);
    EXPECT_EQ(p.derivative_y(2.0, 0.5, out), VAPRIX::error);
}

TEST(PowerSeries, ChebyshevBasisAndEmptyVector)
{
    // The first argument is the highest order, so 4 gives the five values T_0 to T_4, at 0.5 these
    // are 1, 0.5, -0.5, -1, -0.5. A negative order gives an empty basis, not an error.
    EXPECT_TRUE(ORVEK::chebyshev_basis(-1, 0.3).empty());
    const std::vector<double> t = ORVEK::chebyshev_basis(4, 0.5);
    ASSERT_EQ(t.size(), 5u);
    // T_k(cos a) = cos(k a) with a = pi / 3.
    for (std::size_t k = 0; k < t.size(); ++k) {
        EXPECT_NEAR(t[k], std::cos(static_cast<double>(k) * M_PI / 3.0), 1e-14) << "k = " << k;
    }
    double out = 0.0;
    EXPECT_EQ(ORVEK::evaluate_power_series(0, Eigen::VectorXd(), 1.0, out), VAPRIX::error);
    EXPECT_TRUE(std::isnan(out));
}

// Exponents read from a fluid file can be anything an int holds: the extremes
// give the limiting powers at once, with the sign of an odd or even power.
TEST(PowerSeries, ExtremeLowestExponents)
{
    // The smallest int is even and the largest odd, hence (-1)^kMin = 1 but (-1)^kMax = -1, and
    // (-2)^kMax goes to minus infinity. Overflow to infinity counts as success here, unlike the
    // pole at x = 0.
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        int a;
        double x;
        double expected;
    };
    const Case cases[] = {
        {kMin, 2.0, 0.0},   {kMax, 0.5, 0.0}, {kMax, 2.0, inf},   {kMax, -2.0, -inf}, {kMin, -1.0, 1.0},
        {kMax, -1.0, -1.0}, {kMin, 1.0, 1.0}, {4097, -1.0, -1.0}, {-3, 2.0, 0.125},   {5, -2.0, -32.0},
    };
    // A single coefficient of 1 makes the result x^a itself, so it can be compared exactly.
    const Eigen::VectorXd one = Eigen::VectorXd::Ones(1);
    for (const Case& c : cases) {
        // NaN equals nothing, so a call that left the output untouched would fail the comparison.
        double out = std::numeric_limits<double>::quiet_NaN();
        EXPECT_EQ(ORVEK::evaluate_power_series(c.a, one, c.x, out), VAPRIX::noError);
        EXPECT_EQ(out, c.expected) << "a = " << c.a << ", x = " << c.x;
    }
}

} // namespace
