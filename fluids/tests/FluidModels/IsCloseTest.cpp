/*
 * Runs a table of value pairs through is_close and compares each verdict with the expected one, in
 * both argument orders. The rows cover relative tolerance, NaN, infinities, signed zeros and
 * magnitudes near the bottom of the double range.
 */
#include "FluidModels/IsClose.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
// Holds 2^-52, the gap between 1.0 and the next larger double.
const double kTwoPow52 = std::ldexp(1.0, -52);

struct CloseCase {
    const char* name;
    double a;
    double b;
    double tol;
    bool expected;
};

TEST(IsClose, RelativeAndNearZeroCases)
{
    // Zero against 1e-300 differs by the whole sum, a ratio of exactly 1, and tolerance 1 must
    // still reject it. In the last relative rows, 2e-10 over a sum of about 2 gives 1e-10, inside
    // 1e-9.
    const CloseCase cases[] = {
        {"both near zero, scaled tolerance", 0.0, 1e-320, 1.0, true},
        {"zero against a small normal", 0.0, 1e-300, 1.0, false},
        {"two NaN with zero tolerance", kNaN, kNaN, 0.0, true},
        {"NaN against a number", kNaN, 0.0, 1.0, false},
        {"number against NaN", 1.0, kNaN, 1.0, false},
        // The difference is measured against |a| + |b|: one ulp of 1 is half
        // an ulp of the sum.
        {"one ulp against the sum", 1.0, 1.0 + kTwoPow52, kTwoPow52, true},
        {"one ulp, tolerance a quarter ulp", 1.0, 1.0 + kTwoPow52, kTwoPow52 / 4.0, false},
        {"four ulps against the sum", 1.0, 1.0 + 4.0 * kTwoPow52, kTwoPow52, false},
        {"equal infinities", kInf, kInf, 0.0, true},
        {"infinity against a number", kInf, 1.0, 1.0, false},
        {"opposite infinities", kInf, -kInf, 1.0, false},
        {"equal values, zero tolerance", 300.0, 300.0, 0.0, true},
        {"relative 1e-10 with tolerance 1e-9", 1.0, 1.0 + 2e-10, 1e-9, true},
        {"relative 1e-8 with tolerance 1e-9", 1.0, 1.0 + 2e-8, 1e-9, false},
        {"signed zeros are equal", 0.0, -0.0, 0.0, true},
    };
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(VAPRIX::is_close(c.a, c.b, c.tol), c.expected);
        EXPECT_EQ(VAPRIX::is_close(c.b, c.a, c.tol), c.expected) << "not symmetric";
    }
}

} // namespace
