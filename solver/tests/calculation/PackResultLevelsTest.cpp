/*
 * Checks how TkemPackResultLevels finds two neighbouring capacity combinations around a required
 * capacity and then blends their results. The bracket starts at a given or remembered pair of
 * combinations, runs both and walks up or down one combination at a time through a runner
 * callback; TableRunner answers from a table and logs each run. The lower and upper results are
 * then interpolated by separate weights into the weighted result. The bracket survives from one
 * search to the next, so the order of calls on one object matters.
 */
#include "base/PackTypes.h"
#include "calculation/SolverInterfaceErrors.h"
#include "calculation/pack/PackResultLevels.h"

#include <gtest/gtest.h>

#include <vector>

namespace glacimo {
namespace {

//! A pack whose combination i gives the capacity qe[i] (condenser heat 1.2
//! times it), recording which combinations ran.
struct TableRunner {
    std::vector<double> qe;
    std::vector<int> ran;
    // The callable refers to this object, so ran can be read or cleared between searches, and the
    // object must outlive every search that uses it.
    TCombinationRunner Runner()
    {
        return [this](int i, TkemPackResults& r) {
            ran.push_back(i);
            // Qe and Qc are set after ZeroEnergy so that the table values are the ones the search
            // sees.
            r.ZeroEnergy(300.0);
            r.Qe = qe[static_cast<std::size_t>(i)];
            r.Qc = 1.2 * r.Qe;
            r.PackCompCap = i;
        };
    }
};

struct BracketCase {
    const char* name;
    double target;
    int startMin, startMax;
    int endMin, endMax;
    std::vector<int> ran;
};

TEST(PackResultLevels, BracketCapacityWalks)
{
    const std::vector<double> qe{0.0, 10.0, 20.0, 30.0, 40.0};
    // The run lists show that both starting combinations run first, lower before upper, and that
    // each further step runs just one new combination because the other result is reused. For a
    // target of 15 from bracket 3/4 the results are 30 and 40, so 2 (20) and 1 (10) follow, and
    // the walk ends at 1/2. A target beyond the table ends at its last pair instead of failing.
    const BracketCase cases[] = {
        {"above the largest: stops at the last", 55.0, 0, 1, 3, 4, {0, 1, 2, 3, 4}},
        {"below the first running step: ends all off", 5.0, 3, 4, 0, 1, {3, 4, 2, 1, 0}},
        {"equal to the upper result at the start: no walk", 20.0, 1, 2, 1, 2, {1, 2}},
        {"between two upper steps", 25.0, 0, 1, 2, 3, {0, 1, 2, 3}},
        {"from a higher bracket down", 15.0, 3, 4, 1, 2, {3, 4, 2, 1}},
    };
    for (const BracketCase& c : cases) {
        SCOPED_TRACE(c.name);
        TkemPackResultLevels levels(2, 0);
        levels.SetBracket(c.startMin, c.startMax);
        TableRunner run{qe, {}};
        levels.BracketCapacity(c.target, c.target, static_cast<int>(qe.size()), run.Runner());
        EXPECT_EQ(levels.MinCap(), c.endMin);
        EXPECT_EQ(levels.MaxCap(), c.endMax);
        // The stored results must move along with the indices; a walk that shifted only MinCap and
        // MaxCap would leave results of other combinations behind.
        EXPECT_EQ(levels.MinCalc().Qe, qe[static_cast<std::size_t>(c.endMin)]);
        EXPECT_EQ(levels.MaxCalc().Qe, qe[static_cast<std::size_t>(c.endMax)]);
        EXPECT_EQ(run.ran, c.ran);
    }
}

// The first search ends at 2/3 (20 and 30 around 25). The second, for 26, finds its target between
// the same two and needs only those two runs.
TEST(PackResultLevels, SecondBalanceStartsFromTheFirstOnesBracket)
{
    TkemPackResultLevels levels(1, 0);
    TableRunner run{{0.0, 10.0, 20.0, 30.0}, {}};
    levels.BracketCapacity(25.0, 25.0, 4, run.Runner());
    EXPECT_EQ(levels.LowestCalc().Qe, 10.0); // the lower start ran all off
    run.ran.clear();
    levels.BracketCapacity(26.0, 26.0, 4, run.Runner());
    EXPECT_EQ(run.ran, (std::vector<int>{2, 3}));
    // LowestCalc is taken anew by each search: now the lower start is a running combination, so
    // its own 20 is kept rather than the upper start's result.
    EXPECT_EQ(levels.LowestCalc().Qe, 20.0);
}

TEST(PackResultLevels, ParasiticLoadCountsOnBothSides)
{
    // Each result carries a parasitic load of 5: the comparison stays one of
    // capacity against requirement.
    TkemPackResultLevels levels(1, 0);
    // Counted on the result alone, the load would make combination 1 give 10 + 5 = 15, enough for
    // 12, and the bracket would stop at 0/1. Counted on both sides, 15 is compared with 17 and the
    // walk goes on to 1/2.
    const std::vector<double> qe{0.0, 10.0, 20.0};
    TCombinationRunner run = [&](int i, TkemPackResults& r) {
        r.Qe = qe[static_cast<std::size_t>(i)];
        r.Qe_parasitic = 5.0;
    };
    levels.BracketCapacity(12.0, 12.0, 3, run);
    EXPECT_EQ(levels.MinCap(), 1);
    EXPECT_EQ(levels.MaxCap(), 2);
}

TEST(PackResultLevels, BracketCondenserCapacity)
{
    const std::vector<double> qe{0.0, 10.0, 20.0, 30.0};
    struct Case {
        double qc;
        int startMin, startMax, endMin, endMax;
        std::size_t runs;
    };
    // The runner gives Qc = 1.2 x Qe, so the table reads 0, 12, 24, 36. A demand of 30 lies
    // between 24 and 36 and is reached from 0/1 by running all four combinations; 5 lies between 0
    // and 12 and is reached downwards from 2/3.
    const Case cases[] = {
        {18.0, 1, 2, 1, 2, 2},  // between the two starting results: no walk
        {30.0, 0, 1, 2, 3, 4},  // up
        {100.0, 0, 1, 2, 3, 4}, // above the largest
        {5.0, 2, 3, 0, 1, 4},   // down
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.qc);
        TkemPackResultLevels levels(1, 0);
        levels.SetBracket(c.startMin, c.startMax);
        TableRunner run{qe, {}};
        levels.BracketCondenserCapacity(c.qc, 4, run.Runner());
        EXPECT_EQ(levels.MinCap(), c.endMin);
        EXPECT_EQ(levels.MaxCap(), c.endMax);
        EXPECT_EQ(run.ran.size(), c.runs);
        EXPECT_EQ(levels.LowestCalc().Qe, 0.0); // untouched
    }
}

// A bracket needs two combinations, and a list with only the all-off entry has one. Both searches
// must throw before they call the runner, which the empty run log confirms.
TEST(PackResultLevels, FewerThanTwoCombinationsIsAnEmptyPack)
{
    TkemPackResultLevels levels(0, 0);
    TableRunner run{{0.0}, {}};
    EXPECT_THROW(levels.BracketCapacity(1.0, 1.0, 1, run.Runner()), ECompressorPackEmpty);
    EXPECT_THROW(levels.BracketCondenserCapacity(1.0, 1, run.Runner()), ECompressorPackEmpty);
    EXPECT_TRUE(run.ran.empty());
}

class WeightedResults : public ::testing::Test {
protected:
    TkemPackResultLevels levels{2, 1};
    void SetUp() override
    {
        TkemPackResults& lo = levels.MinCalc();
        TkemPackResults& hi = levels.MaxCalc();
        lo.Qe = 10.0;
        hi.Qe = 30.0;
        lo.PackPerf.WComp = 4.0;
        hi.PackPerf.WComp = 8.0;
        lo.pDisc = 80e5;
        hi.pDisc = 90e5;
        // Both COP values equal Qe / WComp of their own level (10 / 4 and 30 / 8), so the blended
        // COP can be told apart from a recomputed one.
        lo.COP = 2.5;
        hi.COP = 3.75;
        lo.H[3] = 100.0;
        hi.H[3] = 300.0;
        lo.mDot[3] = 0.1;
        hi.mDot[3] = 0.3;
        lo.CompCap = {100.0, 0.0};
        hi.CompCap = {100.0, 100.0};
        lo.Qe_it = 1.0;
        hi.Qe_it = 3.0;
        lo.CompStatus = {0, 0};
        hi.CompStatus = {0, -7};
        hi.mwDesign = 2.0;
        levels.WeightCalc().TAmbCalc = 305.15;
    }
};

TEST_F(WeightedResults, EachGroupFollowsItsWeight)
{
    // The first weight moves capacity, power, mass flow and compressor capacities: Qe = 10 + 0.25
    // x 20 = 15. The second moves pressure, COP and enthalpy, the third Qe_it: 1 + 0.75 x 2 = 2.5.
    levels.SetWeights(0.25, 0.5, 0.75, 0.0);
    levels.CalcWeightedResults();
    const TkemPackResults& w = levels.WeightCalc();
    EXPECT_DOUBLE_EQ(w.Qe, 15.0);
    EXPECT_DOUBLE_EQ(w.PackPerf.WComp, 5.0);
    EXPECT_DOUBLE_EQ(w.mDot[3], 0.15);
    EXPECT_EQ(w.CompCap, (TkemCapCombination{100.0, 25.0}));
    EXPECT_DOUBLE_EQ(w.pDisc, 85e5);
    // COP is interpolated itself, 2.5 + 0.5 x 1.25 = 3.125; dividing the weighted Qe by the
    // weighted WComp would give 15 / 5 = 3.
    EXPECT_DOUBLE_EQ(w.COP, 3.125);
    EXPECT_DOUBLE_EQ(w.H[3], 200.0);
    EXPECT_DOUBLE_EQ(w.Qe_it, 2.5);
    // A status code is not a quantity to interpolate: the -7 of the upper level comes through
    // whole, as does mwDesign.
    EXPECT_EQ(w.CompStatus, (TCompStatus{0, -7}));
    EXPECT_EQ(w.mwDesign, 2.0);
    EXPECT_EQ(w.TAmbCalc, 305.15); // set by the caller, kept
}

// The comparisons are exact, without rounding tolerance: at weight 1 the blend must return the
// upper level's very values, whole arrays included.
TEST_F(WeightedResults, WeightOneReproducesTheUpperResult)
{
    levels.SetWeights(1.0, 1.0, 1.0, 1.0);
    levels.CalcWeightedResults();
    const TkemPackResults& w = levels.WeightCalc();
    const TkemPackResults& hi = levels.MaxCalc();
    EXPECT_EQ(w.Qe, hi.Qe);
    EXPECT_EQ(w.PackPerf.WComp, hi.PackPerf.WComp);
    EXPECT_EQ(w.pDisc, hi.pDisc);
    EXPECT_EQ(w.COP, hi.COP);
    EXPECT_EQ(w.H, hi.H);
    EXPECT_EQ(w.T, hi.T); // unset points stay unset
    EXPECT_EQ(w.mDot, hi.mDot);
}

} // namespace
} // namespace glacimo
