// Secant solver: known roots, the second-point rule, bounds and the bracket it
// learns, its success on a small step, and the fallback that solves F(x) = 0.

#include "base/RootFinders.h"

#include "ResidualRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace glacimo {
namespace {

constexpr double kNoLower = SecantNoLowerBound;
constexpr double kNoUpper = SecantNoUpperBound;

using Recorder = test::ResidualRecorder;

TEST(SecantTest, FindsKnownRoots)
{
    struct Case {
        const char* name;
        double (*f)(double);
        double start;
        double xMin;
        double xMax;
        double root;
    };
    const Case cases[] = {
        {"x^2 - 2 from 1", [](double x) { return x * x - 2; }, 1, kNoLower, kNoUpper, std::sqrt(2.0)},
        {"cos x - x from 0", [](double x) { return std::cos(x) - x; }, 0, kNoLower, kNoUpper, 0.7390851332151607},
        {"exp x - 10 in [0, 5]", [](double x) { return std::exp(x) - 10; }, 4, 0, 5, std::log(10.0)},
        {"decreasing 300 - x", [](double x) { return 300 - x; }, 250, kNoLower, kNoUpper, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double X = c.start;
        EXPECT_TRUE(Secant1D(X, 100, c.f, 1e-12, c.xMin, c.xMax));
        EXPECT_NEAR(X, c.root, 1e-9);
        double Xo = c.start;
        EXPECT_TRUE(Secant1DObj(Xo, 100, 1e-12, c.f, c.xMin, c.xMax));
        EXPECT_EQ(Xo, X);
    }
}

TEST(SecantTest, SecondPointFromZeroGrowsQuadratically)
{
    // Flat below 0.005: the first two tries do not move the residual.
    Recorder r;
    double X = 0;
    EXPECT_TRUE(Secant1D(X, 50, r.Wrap([](double x) { return x < 0.005 ? -1.0 : x - 1; }), 1e-12, kNoLower, kNoUpper));
    ASSERT_GE(r.points.size(), 4u);
    EXPECT_EQ(r.points[0], 0.0);
    EXPECT_DOUBLE_EQ(r.points[1], 0.001);
    EXPECT_DOUBLE_EQ(r.points[2], 0.004);
    EXPECT_DOUBLE_EQ(r.points[3], 0.009);
    EXPECT_NEAR(X, 1, 1e-9);
}

TEST(SecantTest, StartOutsideBoundsIsReplacedByTheirMidpoint)
{
    // x + 10 has its root at -10, outside [0, 4]: the solve fails within two
    // iterations, and the caller sees the midpoint.
    Recorder r;
    double X = 10;
    EXPECT_FALSE(Secant1D(X, 2, r.Wrap([](double x) { return x + 10; }), 1e-9, 0, 4));
    ASSERT_FALSE(r.points.empty());
    EXPECT_EQ(r.points.front(), 2.0);
    EXPECT_EQ(X, 2.0);
}

TEST(SecantTest, ConvergesOnASmallStepEvenWhenTheResidualIsNotSmall)
{
    // With the root outside the bounds the iterates crowd against the lower
    // bound until a step is below Tol: true, although |F| is about 10.
    double X = 2;
    EXPECT_TRUE(Secant1D(
        X, 100, [](double x) { return x + 10; }, 1e-3, 0, 4));
    EXPECT_NEAR(X, 0, 1e-2);
}

TEST(SecantTest, SolvesResidualsOnWhichPlainNewtonDiverges)
{
    // Newton's method from these starts moves away from the root (atan beyond
    // |x - 1| > 1.39, the cube root from anywhere); the learnt bracket and the
    // draw-back on a worse residual keep the secant on course.
    struct Case {
        const char* name;
        double (*f)(double);
        double start;
    };
    const Case cases[] = {
        {"atan(x - 1) from 5", [](double x) { return std::atan(x - 1); }, 5},
        {"cbrt(x - 1) from 3", [](double x) { return std::cbrt(x - 1); }, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double X = c.start;
        EXPECT_TRUE(Secant1D(X, 100, c.f, 1e-12, kNoLower, kNoUpper));
        EXPECT_NEAR(X, 1, 1e-9);
    }
}

TEST(SecantTest, ConvergesOnAFlatResidualChange)
{
    // tanh saturates: far from the root the residual stops changing, and a
    // change below Tol counts as converged although |F| is near 1.
    double X = 0.2;
    EXPECT_TRUE(Secant1D(
        X, 100, [](double x) { return std::tanh(20 * (x - 1)); }, 1e-12, kNoLower, kNoUpper));
    EXPECT_GT(std::fabs(std::tanh(20 * (X - 1))), 0.5);
}

TEST(SecantTest, FallbackSolvesAFlatStart)
{
    // F is flat around the start, so no second point qualifies; the fallback
    // searches for a sign change and finds the root of F, not a fixed point.
    double X = 0;
    EXPECT_TRUE(Secant1D(
        X, 50, [](double x) { return std::max(x, 1.0) - 2; }, 1e-10, kNoLower, kNoUpper));
    EXPECT_NEAR(X, 2, 1e-9);
}

TEST(SecantTest, FallbackTakesOverAFailedUnbracketedSolve)
{
    // From 10 on x³ - 8 every secant point lies above the root, so no bracket
    // is learnt; with one iteration allowed the secant fails and the fallback,
    // started from 10, finds the root.
    Recorder r;
    double X = 10;
    EXPECT_TRUE(Secant1D(X, 1, r.Wrap([](double x) { return x * x * x - 8; }), 1e-10, kNoLower, kNoUpper));
    EXPECT_NEAR(std::pow(X, 3) - 8, 0, 1e-10);
    // The fallback restarted from the start value.
    const int restart = static_cast<int>(std::count(r.points.begin(), r.points.end(), 10.0));
    EXPECT_EQ(restart, 2);
}

TEST(SecantTest, FallbackFailsWithoutASignChange)
{
    // A residual that never changes sign: false, and only a bounded number of
    // evaluations.
    Recorder r;
    double X = 1;
    EXPECT_FALSE(Secant1D(X, 10, r.Wrap([](double) { return 1.0; }), 1e-10, kNoLower, kNoUpper));
    EXPECT_LT(r.points.size(), 200u);
    EXPECT_TRUE(std::isfinite(X));
}

TEST(SecantTest, ResidualErrorsPassThroughAndXKeepsTheStart)
{
    int calls = 0;
    auto failing = [&calls](double x) {
        if (++calls == 5)
            throw std::runtime_error("balance failed");
        return x * x - 2;
    };
    double X = 3;
    EXPECT_THROW(Secant1D(X, 50, failing, 1e-12, kNoLower, kNoUpper), std::runtime_error);
    EXPECT_EQ(X, 3.0);
}

} // namespace
} // namespace glacimo
