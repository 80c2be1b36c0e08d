/*
 * Checks that the checked arithmetic functions raise EMathError where plain floating point would
 * return infinity or NaN, and otherwise return the ordinary value. A table of deferred calls
 * covers the failures, and direct assertions cover valid operands and the message text. The last
 * test pins the sentinel values and the threshold by which IsGiven tells a supplied number from a
 * missing one.
 */
#include "base/CheckedMath.h"
#include "base/Sentinels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace glacimo {
namespace {

struct FailingCase {
    const char* name;
    // Held as a callable so that the exception is raised inside EXPECT_THROW and not while the
    // table is being built.
    std::function<double()> call;
};

TEST(CheckedMath, RaisesWhereIeeeWouldGiveInfOrNaN)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const FailingCase cases[] = {
        {"1/0", [] { return CheckedDiv(1.0, 0.0); }},
        {"0/0", [] { return CheckedDiv(0.0, 0.0); }},
        {"overflowing quotient", [] { return CheckedDiv(1e300, 1e-300); }},
        {"NaN numerator", [nan] { return CheckedDiv(nan, 1.0); }},
        {"ln 0", [] { return CheckedLn(0.0); }},
        {"ln -1", [] { return CheckedLn(-1.0); }},
        {"log10 -5", [] { return CheckedLog10(-5.0); }},
        {"exp 1000", [] { return CheckedExp(1000.0); }},
        {"(-8)^0.5", [] { return CheckedPow(-8.0, 0.5); }},
        {"0^-1", [] { return CheckedPow(0.0, -1.0); }},
        {"sqrt -1", [] { return CheckedSqrt(-1.0); }},
        {"finite NaN", [nan] { return CheckedFinite(nan, "test"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(c.call(), EMathError);
    }
}

TEST(CheckedMath, ValidOperandsGiveTheUsualResults)
{
    EXPECT_DOUBLE_EQ(CheckedDiv(1.0, 4.0), 0.25);
    EXPECT_DOUBLE_EQ(CheckedLn(std::exp(2.0)), 2.0);
    EXPECT_DOUBLE_EQ(CheckedLog10(1000.0), 3.0);
    EXPECT_DOUBLE_EQ(CheckedExp(0.0), 1.0);
    // A negative base is fine with a whole exponent; the failing table has (-8)^0.5, which has no
    // real result.
    EXPECT_DOUBLE_EQ(CheckedPow(-2.0, 3.0), -8.0);
    EXPECT_DOUBLE_EQ(CheckedSqrt(9.0), 3.0);
    EXPECT_DOUBLE_EQ(CheckedExp(-1000.0), 0.0); // underflow to 0 is not an error
}

TEST(CheckedMath, ErrorMessageNamesOperationAndOperands)
{
    try {
        CheckedDiv(3.0, 0.0);
        FAIL() << "no error raised";
    } catch (const EMathError& e) {
        EXPECT_NE(std::string(e.what()).find("Division(3, 0)"), std::string::npos) << e.what();
    }
}

TEST(Sentinels, GivenThresholdSeparatesTheNeverGivenValue)
{
    EXPECT_FALSE(IsGiven(NotGivenValue));
    // The threshold itself counts as given, so the comparison includes its limit.
    EXPECT_TRUE(IsGiven(GivenValueThreshold));
    EXPECT_TRUE(IsGiven(-273.15));
    EXPECT_EQ(NotDefValue, -1.1e38);
    EXPECT_EQ(NotDefInt, -32768);
}

} // namespace
} // namespace glacimo
