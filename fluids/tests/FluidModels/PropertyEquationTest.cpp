// Fitted property equations: transforms, descriptions, calculus guards and
// equality.

#include "FluidModels/ChebyshevEquation.h"
#include "FluidModels/PolynomialEquation.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The equations leave +infinity in the output when they fail, while the inner power series leaves
// NaN. The tests below compare with this value to see that the failure went through the equation's
// own handling.
constexpr double kInf = std::numeric_limits<double>::infinity();

//! 2x as a polynomial equation (coefficients 0 and 2, lowest exponent 0).
VAPRIX::Polynomial two_x()
{
    VAPRIX::Polynomial p;
    p.set_coefficient_list({0.0, 2.0});
    return p;
}

// With log_x the series is evaluated at ln x, so 2x becomes 2 ln x. A negative argument is
// mirrored: -e gives -(2 ln e) = -2. Zero is raised to a small positive limit, which gives about
// -62.9 instead of a pole. Both cases succeed and leave one warning; each block has its own
// capture, so the counts do not mix.
TEST(PolynomialEquation, LogarithmOfTheArgument)
{
    VAPRIX::Polynomial p = two_x();
    p.log_x = true;
    double out = 0.0;
    {
        vaprix_test::LogCapture log;
        ASSERT_EQ(p.value(std::exp(1.0), out), VAPRIX::noError);
        EXPECT_NEAR(out, 2.0, 1e-15);
        EXPECT_EQ(log.lines(), 0);
    }
    {
        vaprix_test::LogCapture log;
        ASSERT_EQ(p.value(-std::exp(1.0), out), VAPRIX::noError);
        EXPECT_NEAR(out, -2.0, 1e-15) << "a negative argument flips the result";
        EXPECT_EQ(log.count("Calling a function with a \"logarithm\" with a negative number"), 1);
    }
    {
        vaprix_test::LogCapture log;
        ASSERT_EQ(p.value(0.0, out), VAPRIX::noError);
        EXPECT_DOUBLE_EQ(out, 2.0 * std::log(2.220446049250313e-14));
        EXPECT_EQ(log.count("Calling a function with a \"logarithm\" with a very small number"), 1);
    }
    // With a logarithm the factor is its base: ln x is divided by ln 10. Without one it would
    // divide x itself.
    p.nrm_x = 10.0;
    ASSERT_EQ(p.value(100.0, out), VAPRIX::noError);
    EXPECT_NEAR(out, 4.0, 1e-14) << "log10(100) = 2, doubled";
}

// For a one-variable equation the y settings act on the result and undo what was done to the
// fitted data. With log_y and a factor of 10 the inner 3 becomes 10^3; with a factor of 1, which
// means no normalisation, it becomes e^3. Without the logarithm the factor multiplies: 3 * 300 =
// 900.
TEST(PolynomialEquation, TransformOfTheResult)
{
    VAPRIX::Polynomial p;
    p.set_coefficient_list({3.0}); // inner result 3 everywhere
    p.log_y = true;
    p.nrm_y = 10.0;
    double out = 0.0;
    ASSERT_EQ(p.value(0.7, out), VAPRIX::noError);
    EXPECT_NEAR(out, 1000.0, 1e-10);
    p.nrm_y = 1.0;
    ASSERT_EQ(p.value(0.7, out), VAPRIX::noError);
    EXPECT_NEAR(out, std::exp(3.0), 1e-12);
    p.log_y = false;
    p.nrm_y = 300.0;
    ASSERT_EQ(p.value(0.7, out), VAPRIX::noError);
    EXPECT_DOUBLE_EQ(out, 900.0);
}

// For a surface the y settings belong to the second argument and the z settings to the result.
// Here ln e + ln e^2 = 3, times nrm_z = 2, gives 6. Each negative argument changes the sign once,
// so two of them cancel.
TEST(PolynomialEquation, TwoVariableTransformsFlipTheSignOncePerNegativeArgument)
{
    VAPRIX::Polynomial p;
    p.setCoefficients((Eigen::MatrixXd(2, 2) << 0.0, 1.0, 1.0, 0.0).finished()); // x + y
    p.log_x = true;
    p.log_y = true;
    p.nrm_z = 2.0;
    double out = 0.0;
    ASSERT_EQ(p.value(std::exp(1.0), std::exp(2.0), out), VAPRIX::noError);
    EXPECT_NEAR(out, 6.0, 1e-14);
    ASSERT_EQ(p.value(-std::exp(1.0), std::exp(2.0), out), VAPRIX::noError);
    EXPECT_NEAR(out, -6.0, 1e-14);
    ASSERT_EQ(p.value(-std::exp(1.0), -std::exp(2.0), out), VAPRIX::noError);
    EXPECT_NEAR(out, 6.0, 1e-14);
}

// Derivative and integral are those of the bare series, without a chain rule for the transforms.
// Any such setting must therefore be refused, or the caller would get a slope in the wrong units.
TEST(PolynomialEquation, CalculusOnlyWithoutArgumentTransforms)
{
    VAPRIX::Polynomial p;
    p.set_coefficient_list({1.0, 2.0, 3.0});
    double out = 0.0;
    ASSERT_EQ(p.derivative(2.0, out), VAPRIX::noError);
    EXPECT_DOUBLE_EQ(out, 14.0);
    ASSERT_EQ(p.integral(2.0, out), VAPRIX::noError);
    EXPECT_DOUBLE_EQ(out, 14.0);
    p.nrm_x = 300.0;
    EXPECT_EQ(p.derivative(2.0, out), VAPRIX::error);
    EXPECT_EQ(out, kInf);
    // Taken back so that the logarithm of the result is the one cause of the second refusal.
    p.nrm_x = 1.0;
    p.log_y = true;
    EXPECT_EQ(p.integral(2.0, out), VAPRIX::error);
    EXPECT_EQ(out, kInf);
}

// One coefficient column makes a curve, more make a surface; here the sum is (1 + x)(1 + y) = 12
// at (2, 3).
TEST(PolynomialEquation, SurfaceHasNoOneVariableValue)
{
    VAPRIX::Polynomial p;
    p.setCoefficients(Eigen::MatrixXd::Ones(2, 2));
    double out = 0.0;
    EXPECT_EQ(p.value(2.0, out), VAPRIX::error);
    EXPECT_EQ(out, kInf);
    EXPECT_EQ(p.value(2.0, 3.0, out), VAPRIX::noError);
    EXPECT_DOUBLE_EQ(out, 12.0);
    // Reached through the slot's base class, the same overrides answer.
    const VAPRIX::VaprixEquation& slot = p;
    EXPECT_EQ(slot.value(2.0, 3.0, out), VAPRIX::noError);
    EXPECT_DOUBLE_EQ(out, 12.0);
    EXPECT_EQ(slot.type(), VAPRIX::POLYNOMIAL_EQUATION);
}

// The vector form differs from the scalar one in two ways. A negative argument gives NaN for its
// own entry, and the call still succeeds with one warning. A pole at one entry, however, fails the
// call and sets the entries to infinity, including those for arguments that have a value.
TEST(PolynomialEquation, VectorFormsSkipMirroringAndFailAsAWhole)
{
    VAPRIX::Polynomial p = two_x();
    p.log_x = true;
    std::vector<double> out;
    vaprix_test::LogCapture log;
    ASSERT_EQ(p.value(std::vector<double>{std::exp(1.0), -1.0}, out), VAPRIX::noError);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_NEAR(out[0], 2.0, 1e-15);
    EXPECT_TRUE(std::isnan(out[1])) << "no mirroring in the vector form";
    EXPECT_EQ(log.count("Calling \"log\" function for a very small or negative number"), 1);

    VAPRIX::Polynomial pole;
    pole.set_coefficient_list({1.0});
    // Turns the constant 1 into 1/x, so that the middle argument 0 hits the pole between two good
    // ones.
    pole.function->x_low = -1;
    ASSERT_EQ(pole.value(std::vector<double>{1.0, 0.0, 2.0}, out), VAPRIX::error);
    for (double v : out) {
        EXPECT_EQ(v, kInf);
    }
}

TEST(PropertyEquation, Descriptions)
{
    // The column count decides which letter names the result: y for one column, z for two. A
    // factor counts as normalisation only if it is usable, so neither 1 nor NaN adds the word to
    // the text.
    struct Case {
        const char* name;
        bool log_x, log_y, log_z;
        double nrm_x, nrm_y, nrm_z;
        int cols;
        const char* expected;
    };
    const Case cases[] = {
        {"plain curve", false, false, false, 1.0, 1.0, 1.0, 1, "polynomial function x and y"},
        {"normalised logarithm", true, false, false, 300.0, 1.0, 1.0, 1, "polynomial function normalized ln(x) and y"},
        {"surface", false, false, true, 300.0, 1.0, 1.0, 2, "polynomial function normalized x, y and ln(z)"},
        {"NaN factor is not in use", false, false, false, NAN, 1.0, 1.0, 1, "polynomial function x and y"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VAPRIX::Polynomial p;
        p.setCoefficients(Eigen::MatrixXd::Ones(2, c.cols));
        p.log_x = c.log_x;
        p.log_y = c.log_y;
        p.log_z = c.log_z;
        p.nrm_x = c.nrm_x;
        p.nrm_y = c.nrm_y;
        p.nrm_z = c.nrm_z;
        EXPECT_EQ(p.description(), c.expected);
        EXPECT_EQ(static_cast<const VAPRIX::VaprixEquation&>(p).description(), c.expected);
    }
    VAPRIX::Polynomial undefined;
    // Without its inner series an equation must still be able to describe itself, as the text may
    // be wanted for the very message that reports the problem.
    undefined.function.reset();
    EXPECT_EQ(undefined.description(), "polynomial function UNDEFINED EQUATION");
    VAPRIX::Chebyshev chebyshev;
    chebyshev.setCoefficients(Eigen::MatrixXd::Ones(3, 3));
    EXPECT_EQ(chebyshev.description(), "Chebyshev function x, y and z");
}

// The polynomial insists on a full rectangular matrix, while the Chebyshev equation also accepts
// empty input and rows of unequal length. Code that fills either kind has to check the returned
// flag.
TEST(PropertyEquation, CoefficientSettersByInnerKind)
{
    VAPRIX::Polynomial p;
    VAPRIX::Chebyshev c;
    Eigen::MatrixXd m;
    EXPECT_FALSE(p.set_coefficient_rows({}));
    EXPECT_TRUE(c.set_coefficient_rows({}));
    // Valid coefficients go in first, so the empty matrix read back after the ragged rows shows
    // that the old ones were dropped and not kept.
    EXPECT_TRUE(p.set_coefficient_rows({{1.0, 2.0}, {3.0, 4.0}}));
    EXPECT_FALSE(p.set_coefficient_rows({{1.0, 2.0}, {3.0}}));
    p.coefficients(m);
    EXPECT_EQ(m.size(), 0) << "ragged rows empty the coefficients";
    EXPECT_TRUE(c.set_coefficient_rows({{1.0, 2.0}, {3.0}}));
    EXPECT_FALSE(p.set_coefficient_list({}));
    EXPECT_TRUE(c.set_coefficient_list({}));
    c.coefficients(m);
    EXPECT_EQ(m.rows(), 0);
    EXPECT_EQ(m.cols(), 1);
}

// The constants come from the attached fluid. Without one the call returns infinity, and the
// warning names the call that failed, but only if the logger's level lets it through.
TEST(PropertyEquation, CriticalConstantsNeedAFluid)
{
    VAPRIX::Polynomial p;
    {
        // The library keeps its logger off: nothing is printed.
        vaprix_test::LogCapture log(spdlog::level::off);
        EXPECT_EQ(p.get_T_crit(), kInf);
        EXPECT_EQ(log.lines(), 0);
    }
    {
        vaprix_test::LogCapture log(spdlog::level::warn);
        EXPECT_EQ(p.get_T_crit(), kInf);
        EXPECT_EQ(log.lines(), 1);
        EXPECT_EQ(log.count("[PropertyEquation.cpp] [L"), 1) << log.text();
        EXPECT_EQ(log.count("Fluid object not available \"get_T_crit\" failed."), 1) << log.text();
        EXPECT_EQ(p.get_specific_R(), kInf);
        EXPECT_EQ(log.count("\"get_specific_R\""), 1);
    }
    auto fluid = std::make_shared<VAPRIX::BaseFluid>();
    fluid->molar_mass = 0.0440098;
    fluid->T_crit = 304.1282;
    p.set_fluid(fluid);
    // The gas constant is per mass: 8.314459848 / 0.0440098 gives about 188.92 J/(kg K).
    EXPECT_DOUBLE_EQ(p.get_specific_R(), 8.314459848 / 0.0440098);
    EXPECT_DOUBLE_EQ(p.get_T_crit(), 304.1282);
}

// Coefficients that differ by 1e-13 in relative terms are equal, those that differ by 1e-9 are
// not. Ranges never set are NaN on both sides and must count as equal although NaN != NaN. The
// steps after that undo the last difference before making the next, so each inequality has one
// cause.
TEST(PropertyEquation, ChebyshevEqualityIsRelative)
{
    VAPRIX::Chebyshev a;
    VAPRIX::Chebyshev b;
    Eigen::MatrixXd m(2, 1);
    m << 1.0, 2.0;
    a.setCoefficients(m);
    b.setCoefficients(m * (1.0 + 1e-13));
    EXPECT_TRUE(a == b) << "NaN ranges on both sides and coefficients within 1e-12";
    b.setCoefficients(m * (1.0 + 1e-9));
    EXPECT_FALSE(a == b);
    b.setCoefficients(m);
    b.data_source = "other";
    EXPECT_FALSE(a == b);
    b.data_source.clear();
    b.function->set_x_range(0.0, 1.0);
    EXPECT_FALSE(a == b);
}

// The missing operations throw instead of returning a code, so a caller that checks codes alone
// does not catch them.
TEST(PropertyEquation, ChebyshevCalculusIsNotProvided)
{
    VAPRIX::Chebyshev c;
    double out = 0.0;
    EXPECT_THROW(c.derivative(1.0, out), VAPRIX::NotImplementedError);
    EXPECT_THROW(c.integral(1.0, out), VAPRIX::NotImplementedError);
}

} // namespace
