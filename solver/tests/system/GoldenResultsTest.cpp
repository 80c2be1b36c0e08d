// Every configuration's design point and the standard booster's year against
// the stored results of the reference head: a change detector. Any change of
// a result beyond round-off shows, whether it comes from the physics or from
// the numerics (guesses, derivatives, iteration paths); regenerate the stored
// file with the solver_golden_update target, in a commit of its own that says
// why the values moved, only where results are meant to change.

#include "../exports/ExportsTestSupport.h"

#include "GoldenResults.h"

#include <gtest/gtest.h>

namespace glacimo::test {
namespace {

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
        if (!SameGoldenValue(expected[k], actual[k]) && ++mismatches <= 40)
            ADD_FAILURE() << expected[k].Name << ": stored " << expected[k].Value << ", now " << actual[k].Value;
    }
    EXPECT_EQ(mismatches, 0);
}

} // namespace
} // namespace glacimo::test
