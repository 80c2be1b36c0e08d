// Damped Newton-Raphson in two unknowns: convergence on known roots, the
// one-step rule, singular Jacobians, iteration limits, bounds and evaluation
// counts.

#include "base/RootFinders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

namespace glacimo {
namespace {

// Residuals that count their evaluations and remember the points.
struct Recorder {
    std::vector<TDoublePair> points;
    T2DResEq Wrap(std::function<void(TDoublePair&, const TDoublePair&)> f)
    {
        return [this, f](TDoublePair& F, const TDoublePair& X) {
            points.push_back(X);
            f(F, X);
        };
    }
};

// x² + y² = 4 and x = y: root (√2, √2).
void Circle(TDoublePair& F, const TDoublePair& X)
{
    F[0] = X[0] * X[0] + X[1] * X[1] - 4;
    F[1] = X[0] - X[1];
}

// A linear system, solved exactly by one forward-difference Newton step:
// 2x + y = 5, x - y = 1 at (2, 1).
void Linear(TDoublePair& F, const TDoublePair& X)
{
    F[0] = 2 * X[0] + X[1] - 5;
    F[1] = X[0] - X[1] - 1;
}

TEST(NewtonRaphsonTest, FindsKnownRoots)
{
    struct Case {
        const char* name;
        bool (*solve)(TDoublePair&);
    };
    const Case cases[] = {
        {"NewtonRaphson2D, Relax 1", [](TDoublePair& X) { return NewtonRaphson2D(X, 50, Circle, 1e-20, 1.0); }},
        {"NewtonRaphson2DObj, Relax 0.1", [](TDoublePair& X) { return NewtonRaphson2DObj(X, 100, 1e-20, Circle); }},
        {"bounded",
         [](TDoublePair& X) {
             return NewtonRaphson2DBoundedObj(X, {0, 0}, {5, 5}, 1e-20, 1.0, 50, Circle, 1.0, true);
         }},
        {"bounded, bounds off",
         [](TDoublePair& X) {
             return NewtonRaphson2DBoundedObj(X, {0, 0}, {5, 5}, 1e-20, 0.5, 50, Circle, 1.0, false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TDoublePair X{1.0, 0.5};
        EXPECT_TRUE(c.solve(X));
        EXPECT_NEAR(X[0], std::sqrt(2.0), 1e-9);
        EXPECT_NEAR(X[1], std::sqrt(2.0), 1e-9);
    }
}

TEST(NewtonRaphsonTest, UnboundedTakesOneStepEvenAtASolution)
{
    Recorder r;
    TDoublePair X{2, 1};
    EXPECT_TRUE(NewtonRaphson2D(X, 5, r.Wrap(Linear), 1e-20, 1.0));
    // One evaluation at the start, three for the step.
    EXPECT_EQ(r.points.size(), 4u);
    EXPECT_NEAR(X[0], 2, 1e-12);

    // With MaxIter 0 the step is taken and the result is false.
    Recorder r0;
    TDoublePair X0{2, 1};
    EXPECT_FALSE(NewtonRaphson2D(X0, 0, r0.Wrap(Linear), 1e-20, 1.0));
    EXPECT_EQ(r0.points.size(), 4u);
}

TEST(NewtonRaphsonTest, JacobianStepsAreOnePercentForwardDifferences)
{
    Recorder r;
    TDoublePair X{300, -0.5};
    NewtonRaphson2D(X, 0, r.Wrap(Linear), 1e-20, 1.0);
    ASSERT_GE(r.points.size(), 3u);
    EXPECT_EQ(r.points[1][0], 303.0); // h = 1 % of |x|
    EXPECT_EQ(r.points[1][1], -0.5);
    EXPECT_EQ(r.points[2][0], 300.0);
    EXPECT_DOUBLE_EQ(r.points[2][1], -0.49); // h at least 0.01
}

TEST(NewtonRaphsonTest, SingularJacobianMovesByAFixedStep)
{
    // Residuals that do not depend on X: the determinant is zero.
    auto flat = [](TDoublePair& F, const TDoublePair&) { F = {1, 1}; };
    TDoublePair X{0, 0};
    // MaxIter 3: the steps i = 0 to 3, each Relax × 0.01.
    EXPECT_FALSE(NewtonRaphson2D(X, 3, flat, 1e-12, 0.5));
    EXPECT_NEAR(X[0], 4 * 0.5 * 0.01, 1e-15);
    EXPECT_NEAR(X[1], 4 * 0.5 * 0.01, 1e-15);

    TDoublePair Xb{0, 0};
    EXPECT_FALSE(NewtonRaphson2DBoundedObj(Xb, {-1, -1}, {1, 1}, 1e-12, 0.5, 3, flat, 0.5, false));
    EXPECT_NEAR(Xb[0], 4 * 0.5 * 1e-4, 1e-15);
    EXPECT_NEAR(Xb[1], 4 * 0.5 * 1e-4, 1e-15);
}

TEST(NewtonRaphsonTest, GivesUpAfterMaxIterWhenThereIsNoRoot)
{
    // x² + 1 = 0 has no real root.
    Recorder r;
    auto noRoot = [](TDoublePair& F, const TDoublePair& X) { F = {X[0] * X[0] + 1, X[1] * X[1] + 1}; };
    TDoublePair X{1, 2};
    EXPECT_FALSE(NewtonRaphson2D(X, 7, r.Wrap(noRoot), 1e-10, 1.0));
    EXPECT_EQ(r.points.size(), 1u + 3u * 8u); // steps i = 0 to 7
    EXPECT_TRUE(std::isfinite(X[0]) && std::isfinite(X[1]));

    TDoublePair Xb{1, 2};
    EXPECT_FALSE(NewtonRaphson2DBoundedObj(Xb, {-5, -5}, {5, 5}, 1e-10, 1.0, 20, noRoot, 1.0, true));
}

TEST(NewtonRaphsonTest, BoundedStartAndStepsStayInside)
{
    // The root (100, -100) lies outside the bounds [0, 10]²: every step is cut
    // to 90 % of the distance to the bound it heads for.
    Recorder r;
    auto outside = [](TDoublePair& F, const TDoublePair& X) { F = {X[0] - 100, X[1] + 100}; };
    TDoublePair X{20, -5};
    EXPECT_FALSE(NewtonRaphson2DBoundedObj(X, {0, 0}, {10, 10}, 1e-10, 1.0, 30, r.Wrap(outside), 1.0, true));
    ASSERT_FALSE(r.points.empty());
    // The start is moved 1 % of the range inside the bounds.
    EXPECT_DOUBLE_EQ(r.points.front()[0], 9.9);
    EXPECT_DOUBLE_EQ(r.points.front()[1], 0.1);
    for (const TDoublePair& p : r.points) {
        // Jacobian points are displaced by h beyond X; the steps themselves stay inside.
        EXPECT_LT(p[0], 10 + 0.1 + 1e-12);
        EXPECT_GT(p[1], 0.0);
    }
    EXPECT_LT(X[0], 10.0);
    EXPECT_GT(X[1], 0.0);
}

TEST(NewtonRaphsonTest, BoundedKeepsTheJacobianWhileStepsHalveTheResiduals)
{
    Recorder r;
    TDoublePair X{0.5, 3};
    EXPECT_TRUE(NewtonRaphson2DBoundedObj(X, {-10, -10}, {10, 10}, 1e-20, 1.0, 20, r.Wrap(Linear), 1.0, false));
    // Start, one Jacobian (two), one step that solves the linear system.
    EXPECT_EQ(r.points.size(), 4u);
    EXPECT_NEAR(X[0], 2, 1e-12);
    EXPECT_NEAR(X[1], 1, 1e-12);
}

TEST(NewtonRaphsonTest, ResidualErrorsPassThroughWithXAtTheFailingPoint)
{
    int calls = 0;
    auto failing = [&calls](TDoublePair& F, const TDoublePair& X) {
        if (++calls == 2)
            throw std::runtime_error("balance failed");
        Circle(F, X);
    };
    TDoublePair X{3, 1};
    EXPECT_THROW(NewtonRaphson2D(X, 10, failing, 1e-12, 1.0), std::runtime_error);
    // The second evaluation is the first Jacobian point: X[0] is still displaced.
    EXPECT_DOUBLE_EQ(X[0], 3.03);
    EXPECT_EQ(X[1], 1.0);
}

} // namespace
} // namespace glacimo
