// Root finders on closed-form residuals: bracket scan points, Newton clamping
// at a bound, regula falsi and the two-dimensional Newton, scan and solve.

#include "FluidModels/FluidRootFinders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using VAPRIX::ErrCodes;

// Value that the bracket scan, regula falsi and scan_and_solve write to their outputs when they
// fail; the Newton solvers keep the start value instead.
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(FindBracket, ScansNPlusOnePointsEndingOneStepBeyondTheEnd)
{
    std::vector<double> visited;
    const auto f = [&visited](const double& x, double& out) {
        visited.push_back(x);
        out = 1.0; // never changes sign
        return VAPRIX::noError;
    };
    // a lies above b, so the scan runs downwards. With n = 20 the step is 9/19, which puts 20
    // points on the interval and a 21st below b; the residual must tolerate being asked there.
    double a = 10.0;
    double b = 1.0;
    EXPECT_EQ(VAPRIX::find_bracket(f, 0.0, a, b, 20), VAPRIX::errNoRoot);
    ASSERT_EQ(visited.size(), 21u);
    EXPECT_DOUBLE_EQ(visited[0], 10.0);
    EXPECT_NEAR(visited[1], 10.0 - 9.0 / 19.0, 1e-12);
    EXPECT_NEAR(visited.back(), 1.0 - 9.0 / 19.0, 1e-12);
    // Both ends are overwritten on failure, so a caller that wants to try again must keep its own
    // copy of the interval.
    EXPECT_EQ(a, kInf);
    EXPECT_EQ(b, kInf);
}

TEST(FindBracket, ReturnsThePairAroundTheFirstSignChange)
{
    const auto f = [](const double& x, double& out) {
        out = x * x;
        return VAPRIX::noError;
    };
    double a = 0.0;
    double b = 10.0;
    // Eleven points on [0, 10] give a step of 1. The squares 25 and 36 enclose the target 30, so
    // the ends become 5 and 6.
    ASSERT_EQ(VAPRIX::find_bracket(f, 30.0, a, b, 11), VAPRIX::noError);
    EXPECT_DOUBLE_EQ(a, 5.0);
    EXPECT_DOUBLE_EQ(b, 6.0);
}

TEST(SolveNewton, ConvergesOnASmoothRoot)
{
    const auto f = [](const double& x, double& out) {
        out = std::exp(x);
        return VAPRIX::noError;
    };
    double x = 1.0;
    // x is both the start value and the result, and the two numbers after it are the bounds the
    // iteration must stay within.
    ASSERT_EQ(VAPRIX::solve_newton(f, 5.0, x, 0.0, 3.0, 50), VAPRIX::noError);
    EXPECT_NEAR(x, std::log(5.0), 1e-9);
}

TEST(SolveNewton, TargetBeyondTheRangeEndsNextToTheBoundWithSuccess)
{
    // f never reaches the target on [0, 2]: the steps keep pointing past the
    // upper bound, halve the distance to it and finally stall there.
    const auto f = [](const double& x, double& out) {
        out = x;
        return VAPRIX::noError;
    };
    double x = 1.0;
    // Success here means only that the steps have become small. From 1 the distance to the bound
    // halves each time, and 20 halvings bring it to about 9.5e-7. A caller that needs the target
    // itself must evaluate the residual at the result.
    ASSERT_EQ(VAPRIX::solve_newton(f, 100.0, x, 0.0, 2.0, 50), VAPRIX::noError);
    EXPECT_LT(x, 2.0);
    EXPECT_NEAR(x, 2.0, 1e-6);
}

TEST(SolveNewton, FailingResidualLeavesTheStartUnchanged)
{
    int calls = 0;
    const auto f = [&calls](const double& x, double& out) {
        out = x;
        // Only the first call fails, so a solver that ignored the code and went on would return
        // success and be caught.
        return ++calls == 1 ? VAPRIX::errOutOfBounds : VAPRIX::noError;
    };
    double x = 1.5;
    EXPECT_EQ(VAPRIX::solve_newton(f, 0.0, x, 0.0, 2.0, 50), VAPRIX::errOutOfBounds);
    EXPECT_EQ(x, 1.5);
}

TEST(SolveRegulaFalsi, EndAtTheTargetIsReturnedInTheFirstIteration)
{
    int calls = 0;
    const auto f = [&calls](const double& x, double& out) {
        ++calls;
        out = x * x;
        return VAPRIX::noError;
    };
    double x = 0.0;
    // The residuals are 0 at x = 2 and 21 at x = 5, so the straight line between them meets zero
    // exactly at the lower end and the result can be compared without a tolerance.
    ASSERT_EQ(VAPRIX::solve_regula_falsi(f, 4.0, x, 2.0, 5.0, 100), VAPRIX::noError);
    EXPECT_EQ(x, 2.0);
    EXPECT_EQ(calls, 3); // both ends and the one point c = a
}

TEST(SolveRegulaFalsi, SolvesAndRejectsEndsOfOneSign)
{
    const auto f = [](const double& x, double& out) {
        out = std::cos(x);
        return VAPRIX::noError;
    };
    double x = 0.0;
    ASSERT_EQ(VAPRIX::solve_regula_falsi(f, 0.0, x, 1.0, 2.0, 100), VAPRIX::noError);
    EXPECT_NEAR(x, M_PI / 2.0, 1e-9);
    // The cosine is negative at both 2 and 3, so there is no sign change. The good root from the
    // call before is replaced by infinity.
    EXPECT_EQ(VAPRIX::solve_regula_falsi(f, 0.0, x, 2.0, 3.0, 100), VAPRIX::errNoRoot);
    EXPECT_EQ(x, kInf);
}

TEST(SolveNewton2D, SolvesACoupledSystemAndKeepsTheStartOnFailure)
{
    const auto F1 = [](const double& x, const double& y, double& out) {
        out = x * x + y;
        return VAPRIX::noError;
    };
    const auto F2 = [](const double& x, const double& y, double& out) {
        out = x - y * y;
        return VAPRIX::noError;
    };
    // Root of x^2 + y = 6, x - y^2 = -2 at (2, 2).
    double x = 1.5;
    double y = 1.5;
    ASSERT_EQ(VAPRIX::solve_newton_2d(F1, F2, 6.0, -2.0, x, 0.0, 5.0, y, 0.0, 5.0, 150), VAPRIX::noError);
    EXPECT_NEAR(x, 2.0, 1e-8);
    EXPECT_NEAR(y, 2.0, 1e-8);

    int calls = 0;
    const auto failing = [&calls](const double&, const double&, double& out) {
        out = 0.0;
        // The first three evaluations succeed, so the error arrives after the solver has begun its
        // work. It must be passed on unchanged, with both unknowns back at 1.5.
        return ++calls > 3 ? VAPRIX::errIndex : VAPRIX::noError;
    };
    x = 1.5;
    y = 1.5;
    EXPECT_EQ(VAPRIX::solve_newton_2d(F1, failing, 6.0, -2.0, x, 0.0, 5.0, y, 0.0, 5.0, 150), VAPRIX::errIndex);
    EXPECT_EQ(x, 1.5);
    EXPECT_EQ(y, 1.5);
}

TEST(ScanAndSolve, FindsTheRootFromTheUpperEndAndReportsNoSignChange)
{
    const auto g = [](const double& v, double& out) {
        out = 1.0 / v; // falls with v like a liquid pressure
        return VAPRIX::noError;
    };
    double value = 0.0;
    // 1/v runs from 10 down to 1 on the interval and reaches 4 at v = 0.25.
    ASSERT_EQ(VAPRIX::scan_and_solve(g, 4.0, 0.1, 1.0, value), VAPRIX::noError);
    EXPECT_NEAR(value, 0.25, 1e-9);
    // The target 0.5 would need v = 2, beyond the upper end.
    EXPECT_EQ(VAPRIX::scan_and_solve(g, 0.5, 0.1, 1.0, value), VAPRIX::errNoRoot);
    EXPECT_EQ(value, kInf);
}

TEST(ScanAndSolve, NonFiniteResidualInsideTheBracketIsNotARoot)
{
    const auto g = [](const double& v, double& out) {
        // Undefined on a strip inside the bracket the scan finds.
        out = (v > 0.49 && v < 0.51) ? std::nan("") : 0.5 - v;
        return VAPRIX::noError;
    };
    double value = 0.0;
    const ErrCodes r = VAPRIX::scan_and_solve(g, 0.0, 0.0, 1.0, value);
    // The sign does change across the strip, so the answer is not errNoRoot: the bracket exists,
    // but the solve inside it meets a value that is not finite.
    EXPECT_EQ(r, VAPRIX::errOutOfBounds);
    EXPECT_EQ(value, kInf);
}

} // namespace
