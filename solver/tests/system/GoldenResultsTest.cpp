// Every configuration's design point and the standard booster's year against
// the stored results of the reference head: a change detector. Any change of
// a result beyond round-off shows, whether it comes from the physics or from
// the numerics (guesses, derivatives, iteration paths); regenerate the stored
// file with the solver_golden_update target, in a commit of its own that says
// why the values moved, only where results are meant to change.

#include "../exports/ExportsTestSupport.h"

#include "GoldenResults.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace glacimo::test {
namespace {

//! Round-off only: the same build of the same code gives the same values,
//! and a change that moves a result moves it by far more.
constexpr double RelativeTolerance = 1e-9;
//! For values that should be zero (empty slots, cancelled differences).
constexpr double AbsoluteTolerance = 1e-12;

bool WithinTolerance(double Expected, double Actual)
{
    if (std::isnan(Expected) || std::isnan(Actual))
        return std::isnan(Expected) && std::isnan(Actual);
    const double scale = std::max(std::fabs(Expected), std::fabs(Actual));
    return std::fabs(Expected - Actual) <= RelativeTolerance * scale + AbsoluteTolerance;
}

TEST(GoldenResults, EveryDesignPointAndTheYearMatchTheStoredResults)
{
    ASSERT_TRUE(Library().loaded()) << Library().error();
    const std::vector<GoldenValue> expected = ReadGoldenFile(GLACIMO_GOLDEN_RESULTS_FILE);
    ASSERT_FALSE(expected.empty()) << "cannot read " << GLACIMO_GOLDEN_RESULTS_FILE;
    const std::vector<GoldenValue> actual = CalculateGoldenValues(Library().functions());
    ASSERT_EQ(actual.size(), expected.size()) << "the results read back differ in shape from the stored ones";
    int mismatches = 0;
    for (std::size_t k = 0; k < expected.size(); ++k) {
        ASSERT_EQ(actual[k].Name, expected[k].Name);
        const bool same = IsGoldenCode(expected[k].Name) ? actual[k].Value == expected[k].Value
                                                         : WithinTolerance(expected[k].Value, actual[k].Value);
        if (!same && ++mismatches <= 40)
            ADD_FAILURE() << expected[k].Name << ": stored " << expected[k].Value << ", now " << actual[k].Value;
    }
    EXPECT_EQ(mismatches, 0);
}

} // namespace
} // namespace glacimo::test
