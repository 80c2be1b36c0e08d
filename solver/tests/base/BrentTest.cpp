// Brent's method: known roots, ends that are roots, the guess, the bracket
// rule, the step limit and non-finite residuals.

#include "base/RootFinders.h"

#include "ErrorMessage.h"
#include "ResidualRecorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <typeinfo>
#include <vector>

namespace glacimo {
namespace {

using test::ErrorMessage;

using Recorder = test::ResidualRecorder;

// Both entry points must land on bit-identical results from the same guess and interval, since the
// second is compared with EXPECT_EQ and not with a tolerance.
TEST(BrentTest, FindsKnownRoots)
{
    struct Case {
        const char* name;
        double (*f)(double);
        double a;
        double b;
        double guess;
        double root;
    };
    // The intervals cover both directions of sign change: the last residual falls from f(0) = 0.5
    // to f(5) of about -0.493, the others rise. The guess -1 of the second case lies outside [0,
    // 1], so that root has to be found from the ends alone.
    const Case cases[] = {
        {"x^2 - 2", [](double x) { return x * x - 2; }, 0, 2, 1, std::sqrt(2.0)},
        {"cos x - x", [](double x) { return std::cos(x) - x; }, 0, 1, -1, 0.7390851332151607},
        {"x^3 - 2x - 5 (Wallis)", [](double x) { return x * x * x - 2 * x - 5; }, 2, 3, 2.5, 2.0945514815423265},
        {"1 - exp(-x) - 0.5, decreasing ends", [](double x) { return 0.5 - (1 - std::exp(-x)); }, 0, 5, 4,
         std::log(2.0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double X = c.guess;
        EXPECT_TRUE(Brent1(X, 100, c.f, 1e-12, c.a, c.b));
        EXPECT_NEAR(X, c.root, 1e-10);
        // X now holds the root, so the second run needs a fresh copy of the guess. Brent1Obj takes
        // the tolerance before the residual, Brent1 after it.
        double Xo = c.guess;
        EXPECT_TRUE(Brent1Obj(Xo, 100, 1e-12, c.f, c.a, c.b));
        EXPECT_EQ(Xo, X);
    }
}

TEST(BrentTest, ReturnsAnEndThatIsARoot)
{
    Recorder ra;
    // The guess 2 lies inside (1, 3), yet it must not be evaluated: f(1) = 0 settles the search
    // after the two ends.
    double X = 2;
    EXPECT_TRUE(Brent1(X, 10, ra.Wrap([](double x) { return x - 1; }), 1e-12, 1, 3));
    EXPECT_EQ(X, 1.0);
    EXPECT_EQ(ra.points, (std::vector<double>{1, 3})); // f(b) evaluated all the same

    Recorder rb;
    X = 0;
    EXPECT_TRUE(Brent1(X, 10, rb.Wrap([](double x) { return x - 1; }), 1e-12, -3, 1));
    EXPECT_EQ(X, 1.0);
    // Here the root is at b, as f(1) = 0. The two calls are the ends, so the inside guess 0 was
    // again left alone.
    EXPECT_EQ(rb.points.size(), 2u);
}

TEST(BrentTest, EvaluatesTheGuessOnlyStrictlyInside)
{
    auto f = [](double x) { return x * x - 2; };
    // The first two guesses are the ends themselves and the last two lie outside [0, 2]. With f(0)
    // = -2 and f(2) = 2, both the straight line and the midpoint give 1 as the next point, which
    // is none of the four.
    for (const double guess : {0.0, 2.0, 5.0, -1.0}) {
        SCOPED_TRACE(guess);
        Recorder r;
        double X = guess;
        Brent1(X, 100, r.Wrap(f), 1e-12, 0, 2);
        // Points 0 and 1 are the ends, so index 2 is the first point chosen after them. The
        // assertion must stop the test here, or a shorter record would be read past its end.
        ASSERT_GE(r.points.size(), 3u);
        EXPECT_NE(r.points[2], guess);
    }
    // A guess that is the root ends the search at once.
    Recorder r;
    double X = 1.5;
    EXPECT_TRUE(Brent1(X, 100, r.Wrap([](double x) { return x - 1.5; }), 1e-12, 0, 2));
    EXPECT_EQ(X, 1.5);
    EXPECT_EQ(r.points, (std::vector<double>{0, 2, 1.5}));
}

TEST(BrentTest, RefusesEndsOfOneSignOnlyFarApartInSize)
{
    // Values 1 and 20000: no bracket.
    double X = -1;
    // The values differ by a factor of 20000, above the limit of 1e4, and have the same sign. The
    // message prints ends and values with six decimals.
    EXPECT_EQ(ErrorMessage<ESolutionNotBracketedException>([&] {
                  Brent1(
                      X, 50, [](double x) { return 1 + 19999 * x; }, 1e-12, 0, 1);
              }),
              "Inputs in Brent [0.000000,1.000000] do not bracket the root.  Function values "
              "are [1.000000,20000.000000]");
    // Values 1 and 2: the bracket test lets them through.
    try {
        // With 1 + x the values at the ends are 1 and 2, a factor of only 2. The only zero is at
        // -1, outside [0, 1], so the search may well end in another solver error, which the second
        // handler accepts.
        X = -1;
        Brent1(
            X, 50, [](double x) { return 1 + x; }, 1e-12, 0, 1);
    } catch (const ESolutionNotBracketedException&) {
        ADD_FAILURE() << "ends within a factor 1e4 must not be refused";
    } catch (const ESolverError&) {
        // Any other outcome of searching without a sign change is allowed.
    }
    // The error is an argument-out-of-range error.
    EXPECT_THROW(Brent1(
                     X, 50, [](double x) { return 1 + 19999 * x; }, 1e-12, 0, 1),
                 EArgumentOutOfRangeError);
}

TEST(BrentTest, RaisesTheStepErrorAtMaxIter)
{
    double X = -1;
    // One step is too few for this curved residual, and the guess -1 is outside [0, 1], so it
    // gives no head start.
    EXPECT_EQ(ErrorMessage<ESolverError>([&] {
                  Brent1(
                      X, 1, [](double x) { return std::cos(x) - x; }, 1e-12, 0, 1);
              }),
              "Brent method reached maximum number of steps of 1");
    // A search that fails leaves the caller's X as it was; the last point tried is not written
    // back.
    EXPECT_EQ(X, -1.0);
    // A linear residual is solved by the first (secant) iteration exactly.
    EXPECT_TRUE(Brent1(
        X, 1, [](double x) { return x - 0.25; }, 1e-12, 0, 1));
    // From f(0) = -0.25 and f(1) = 0.75 the secant meets zero at 0.25, so a limit of one step is
    // enough.
    EXPECT_NEAR(X, 0.25, 1e-15);
}

TEST(BrentTest, RefusesNonFiniteResiduals)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    double X = -1;
    EXPECT_EQ(ErrorMessage<EArgumentOutOfRangeError>([&] {
                  Brent1(
                      X, 50, [nan](double x) { return x == 0 ? nan : x; }, 1e-12, 0, 2);
              }),
              "Brent method f(a) is NAN for a = 0, other input was b = 2");
    // Infinity is refused in the same way as NaN, and the message says NAN for both.
    EXPECT_EQ(ErrorMessage<EArgumentOutOfRangeError>([&] {
                  Brent1(
                      X, 50, [inf](double x) { return x == 2 ? inf : x - 1.5; }, 1e-12, 0, 2);
              }),
              "Brent method f(b) is NAN for b = 2, other input was a = 0");
    // NaN inside the interval: a plain argument error at the first new point.
    auto holed = [nan](double x) { return (x == 0 || x == 2) ? x - 1 : nan; };
    // The ends give -1 and 1, so the first new point is t = 1, where the residual is NaN.
    try {
        Brent1(X, 50, holed, 1e-12, 0, 2);
        ADD_FAILURE() << "nothing raised";
    } catch (const EArgumentError& e) {
        // The handler would also catch classes derived from EArgumentError. Comparing the dynamic
        // type makes sure that the plain class was raised.
        EXPECT_EQ(typeid(e), typeid(EArgumentError));
        EXPECT_STREQ(e.what(), "Brent method f(t) is NAN for t = 1");
    }
    // A NaN guess is dropped.
    X = 1;
    // The guess 1 is inside and gives NaN, but the ends give -1.25 and 0.75. The line through them
    // meets zero at 1.25, so the search goes on without touching the hole again.
    EXPECT_TRUE(Brent1(
        X, 50, [nan](double x) { return x == 1 ? nan : x - 1.25; }, 1e-12, 0, 2));
    EXPECT_NEAR(X, 1.25, 1e-12);
}

TEST(BrentTest, ResidualErrorsPassThroughAndXKeepsItsValue)
{
    // The counter is captured by reference, so it keeps counting even if the callable is copied.
    int calls = 0;
    auto failing = [&calls](double x) {
        if (++calls == 4)
            throw std::runtime_error("balance failed");
        return x * x - 2;
    };
    // The guess 7 is outside [0, 2], so calls one and two are the ends and the fourth, which
    // throws, falls in the middle of the search. X must still be 7 afterwards, with no
    // intermediate point stored.
    double X = 7;
    EXPECT_THROW(Brent1Obj(X, 50, 1e-12, failing, 0, 2), std::runtime_error);
    EXPECT_EQ(X, 7.0);
}

} // namespace
} // namespace glacimo
