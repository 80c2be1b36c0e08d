// Chebyshev series: Clenshaw and basis forms against hand-computed values.

#include "FluidModels/OrvekChebyshev.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The y range is left NaN for series in x alone. Their values still come out finite, which shows
// that the one-variable forms do not use the y range.
ORVEK::Chebyshev series(const Eigen::MatrixXd& c, double x0, double x1, double y0 = NAN, double y1 = NAN)
{
    ORVEK::Chebyshev s;
    s.setCoefficients(c);
    s.set_x_range(x0, x1);
    s.set_y_range(y0, y1);
    return s;
}

TEST(OrvekChebyshev, OneVariableByClenshawAndBasis)
{
    // With t = 0.5 the polynomials are T0 = 1, T1 = 0.5, T2 = -0.5 and T3 = -1, so three
    // coefficients give 1 + 1 - 1.5 = 0.5 and four give 0.5 - 0.5 - 0.125 - 2 = -2.125. At the
    // left end t = -1 and the terms alternate between 1 and -1.
    struct Case {
        const char* name;
        std::vector<double> coefficients;
        double x;
        double expected;
    };
    // On [0, 2]: x = 1.5 gives t = 0.5.
    const Case cases[] = {
        {"one coefficient", {4.0}, 1.5, 4.0},
        {"two coefficients", {1.0, 2.0}, 1.5, 2.0},
        {"three coefficients", {1.0, 2.0, 3.0}, 1.5, 1.0 + 2.0 * 0.5 + 3.0 * (2.0 * 0.25 - 1.0)},
        {"five coefficients at the left end", {1.0, 1.0, 1.0, 1.0, 1.0}, 0.0, 1.0 - 1.0 + 1.0 - 1.0 + 1.0},
        {"four coefficients", {0.5, -1.0, 0.25, 2.0}, 1.5, 0.5 - 0.5 + 0.25 * (-0.5) + 2.0 * (4.0 * 0.125 - 3.0 * 0.5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Makes an n x 1 matrix, the shape of a series in x: rows count the terms in x, columns
        // those in y.
        const Eigen::MatrixXd m = Eigen::Map<const Eigen::VectorXd>(c.coefficients.data(), c.coefficients.size());
        const ORVEK::Chebyshev s = series(m, 0.0, 2.0);
        double clenshaw = 0.0;
        double basis = 0.0;
        ASSERT_EQ(s.value_clenshaw(c.x, clenshaw), VAPRIX::noError);
        ASSERT_EQ(s.value_basis(c.x, basis), VAPRIX::noError);
        EXPECT_NEAR(clenshaw, c.expected, 1e-14);
        EXPECT_NEAR(basis, c.expected, 1e-14);
        EXPECT_NEAR(s(c.x), c.expected, 1e-14);
    }
}

TEST(OrvekChebyshev, TwoVariableFormsAgree)
{
    Eigen::MatrixXd c(3, 4);
    // Eigen fills row by row: c(0, 3) is 0.125 and c(1, 0) is 2.0.
    c << 1.0, 0.5, -0.25, 0.125, 2.0, -1.0, 0.75, 0.3, -0.6, 0.2, 0.1, -0.05;
    const ORVEK::Chebyshev s = series(c, 200.0, 300.0, 0.001, 0.011);
    for (double x : {200.0, 231.0, 288.5, 300.0}) {
        for (double y : {0.001, 0.004, 0.0105}) {
            SCOPED_TRACE(testing::Message() << "x = " << x << ", y = " << y);
            // Maps [200, 300] to [-1, 1] by centre 250 and half width 50, so 231 gives -0.38; in
            // y, 0.0105 gives 0.9. Both ends of x and the lower end of y are among the points.
            const double tx = (x - 250.0) / 50.0;
            const double ty = (y - 0.006) / 0.005;
            const std::vector<double> Tx = {1.0, tx, 2.0 * tx * tx - 1.0};
            const std::vector<double> Ty = {1.0, ty, 2.0 * ty * ty - 1.0, 4.0 * ty * ty * ty - 3.0 * ty};
            double expected = 0.0;
            for (int i = 0; i < 3; ++i) {
                for (int j = 0; j < 4; ++j) {
                    // The plain double sum over the written-out polynomials is a reference that
                    // shares no code with the class.
                    expected += c(i, j) * Tx[i] * Ty[j];
                }
            }
            double basis = 0.0;
            double clenshaw = 0.0;
            ASSERT_EQ(s.value(x, y, basis), VAPRIX::noError);
            ASSERT_EQ(s.value_clenshaw(x, y, clenshaw), VAPRIX::noError);
            EXPECT_NEAR(basis, expected, 1e-13);
            EXPECT_NEAR(clenshaw, expected, 1e-13);
        }
    }
}

// Series longer than the terms kept on the stack (transport lines run to 120
// terms): the basis form must still agree with Clenshaw's recurrence.
TEST(OrvekChebyshev, LongSeriesFormsAgree)
{
    struct Case {
        const char* name;
        Eigen::Index rows;
        Eigen::Index cols;
    };
    // The cases are long in x alone, in y alone and in both, so each direction is tested by
    // itself. There is no hand-computed value here; the two forms check each other.
    const Case cases[] = {{"120 x 1", 120, 1}, {"70 x 3", 70, 3}, {"3 x 70", 3, 70}, {"65 x 65", 65, 65}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Eigen::MatrixXd coefficients(c.rows, c.cols);
        for (Eigen::Index i = 0; i < c.rows; ++i) {
            for (Eigen::Index j = 0; j < c.cols; ++j) {
                // The size of a coefficient is at most 1 / (1 + i + j), which keeps the sums small
                // enough for an absolute tolerance of 1e-12, and the sine varies the signs.
                coefficients(i, j) = std::sin(0.7 * static_cast<double>(i) + 1.3 * static_cast<double>(j)) /
                                     static_cast<double>(1 + i + j);
            }
        }
        const ORVEK::Chebyshev s = series(coefficients, 200.0, 300.0, 0.001, 0.011);
        for (const double x : {200.0, 243.7, 300.0}) {
            double basis = 0.0;
            double clenshaw = 0.0;
            ASSERT_EQ(s.value(x, 0.0043, basis), VAPRIX::noError);
            ASSERT_EQ(s.value_clenshaw(x, 0.0043, clenshaw), VAPRIX::noError);
            EXPECT_NEAR(basis, clenshaw, 1e-12);
            // Only a single column has a one-variable value; with more columns these calls return
            // an error. For 120 x 1 the y argument above has no effect, since only T0 = 1 is used
            // in y.
            if (c.cols == 1) {
                ASSERT_EQ(s.value_basis(x, basis), VAPRIX::noError);
                ASSERT_EQ(s.value_clenshaw(x, clenshaw), VAPRIX::noError);
                EXPECT_NEAR(basis, clenshaw, 1e-12);
            }
        }
    }
}

TEST(OrvekChebyshev, NonFiniteRangeGivesNaNWithSuccess)
{
    ORVEK::Chebyshev s = series(Eigen::MatrixXd::Ones(3, 1), 0.0, 2.0);
    // Replaces the valid range set by the helper. The finite end 2.0 is not kept: the whole range
    // becomes NaN.
    s.set_x_range(std::numeric_limits<double>::infinity(), 2.0);
    EXPECT_TRUE(std::isnan(s.x_start));
    EXPECT_TRUE(std::isnan(s.x_end));
    EXPECT_TRUE(std::isnan(s.x_half));
    double out = 0.0;
    // The code still reports success, so a caller must test the value itself to notice a bad
    // range.
    EXPECT_EQ(s.value(1.0, out), VAPRIX::noError);
    EXPECT_TRUE(std::isnan(out));
    EXPECT_EQ(s.value_basis(1.0, out), VAPRIX::noError);
    EXPECT_TRUE(std::isnan(out));
}

TEST(OrvekChebyshev, ShapeFailuresAndVectorForms)
{
    const ORVEK::Chebyshev surface = series(Eigen::MatrixXd::Ones(2, 2), 0.0, 2.0, 0.0, 2.0);
    double out = 0.0;
    EXPECT_EQ(surface.value(1.0, out), VAPRIX::error) << "a surface has no one-variable value";
    EXPECT_TRUE(std::isnan(out));
    // The call operator has no result code, so NaN is its only sign of failure.
    EXPECT_TRUE(std::isnan(surface(1.0)));

    std::vector<double> values;
    // Inputs of different length are refused before any value is stored, which leaves the output
    // empty.
    EXPECT_EQ(surface.value_vector({1.0, 1.5}, {1.0}, values), VAPRIX::error);
    EXPECT_TRUE(values.empty());
    ASSERT_EQ(surface.value_vector({1.0, 2.0}, {1.0, 2.0}, values), VAPRIX::noError);
    ASSERT_EQ(values.size(), 2u);
    EXPECT_DOUBLE_EQ(values[0], 1.0); // tx = ty = 0: only C(0,0)
    EXPECT_DOUBLE_EQ(values[1], 4.0); // tx = ty = 1: every term is 1
    EXPECT_EQ(surface.value_vector({1.0}, values), VAPRIX::error);
    EXPECT_EQ(surface.value_clenshaw({1.0}, {1.0, 2.0}, values), VAPRIX::error);

    const ORVEK::Chebyshev empty;
    // Here the lengths agree and the series itself cannot be evaluated: the output gets one entry
    // per input, with NaN in the first, instead of staying empty.
    EXPECT_EQ(empty.value_clenshaw({1.0, 2.0}, {1.0, 2.0}, values), VAPRIX::error);
    ASSERT_EQ(values.size(), 2u);
    EXPECT_TRUE(std::isnan(values[0]));
}

TEST(OrvekChebyshev, CalculusIsNotProvided)
{
    const ORVEK::Chebyshev s = series(Eigen::MatrixXd::Ones(2, 1), 0.0, 1.0);
    double out = 0.0;
    // Written out with try and catch to check the message as well; EXPECT_THROW below checks only
    // the type.
    try {
        s.derivative(0.5, out);
        // FAIL returns from the test, so without the exception the checks below do not run.
        FAIL() << "derivative must raise";
    } catch (const ORVEK::NotImplementedError& e) {
        EXPECT_STREQ(e.what(), "Function not implemented");
    }
    EXPECT_THROW(s.integral(0.5, out), ORVEK::NotImplementedError);
    EXPECT_THROW(s.derivative_x(0.5, 0.5, out), ORVEK::NotImplementedError);
    EXPECT_THROW(s.integral_y(0.5, 0.5, out), ORVEK::NotImplementedError);
}

} // namespace
