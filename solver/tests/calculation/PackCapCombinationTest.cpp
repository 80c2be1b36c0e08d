#include "PackFixtures.h"

#include "../components/CondenserTestSupport.h"

#include "base/SolverErrors.h"
#include "calculation/pack/PackCapCombination.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace glacimo {
namespace {

using test::Kind;
using test::StandInCompressor;

//! Rates a combination as the sum of each unit's full capacity scaled by its
//! percentage, counting the calls.
struct LinearRater {
    // Full capacity per unit in W, in pack order. A tandem takes two entries, because cap has one
    // percentage for each of its compressors.
    std::vector<double> unitQe;
    int calls = 0;
    TCombinationDesignRater Rater()
    {
        // The callable holds a pointer to this LinearRater, which must therefore stay alive and in
        // place until CreateCombination returns; in return the count can be read from calls
        // afterwards. A cap of {100, 50} on units of 10000 W each gives Qe = 10000 + 5000 = 15000
        // W.
        return [this](const TkemCapCombination& cap) {
            ++calls;
            TCombinationDesignRating r;
            for (std::size_t u = 0; u < cap.size(); ++u)
                r.Qe += unitQe[u] * cap[u] / 100.0;
            // Qc and the mass flows are fixed multiples of Qe, so a test can recompute them from
            // the Qe of a list entry and see that they were carried over.
            r.Qc = 1.5 * r.Qe;
            r.mDotDisc = r.Qe / 1e5;
            r.mDotInj = r.Qe / 1e6;
            return r;
        };
    }
};

std::vector<double> QeList(const TkemPackCapCombinationList& list)
{
    std::vector<double> q;
    for (int i = 0; i < list.Count(); ++i)
        q.push_back(list.Items(i).Qe);
    return q;
}

class PackCapCombinationTest : public test::ThreadDefaultsTest {};

// A single speed compressor has nothing to be combined with, so sequential and mixed enumeration
// must agree on the same four entries.
TEST_F(PackCapCombinationTest, OneSpeedCompressorGivesOffMinMidMaxWhateverTheType)
{
    for (const TkemCombinationType type : {ctSequential, ctMix}) {
        TkemCompressorPackModel pack;
        pack.AddCompressor(StandInCompressor("FX-S", Kind::Speed));
        const double cMin = pack.GetCompressor(0).MinCapacity();
        const double cMax = pack.GetCompressor(0).MaxCapacity();
        // Four distinct steps need a real speed range; with equal limits the minimum, middle and
        // maximum would coincide.
        ASSERT_LT(cMin, cMax);
        LinearRater rater{{20000.0}};
        TkemPackCapCombinationList list;
        list.CreateCombination(pack, rater.Rater(), type);
        ASSERT_EQ(list.Count(), 4);
        const std::vector<double> caps{0.0, cMin, (cMin + cMax) / 2.0, cMax};
        for (int i = 0; i < 4; ++i) {
            EXPECT_DOUBLE_EQ(list.Items(i).CapComb[0], caps[static_cast<std::size_t>(i)]);
            // CapCombIdx is the position in the unit's own list of steps: 0 is off, 1 the minimum,
            // 2 the middle and 3 the maximum.
            EXPECT_EQ(list.Items(i).CapCombIdx[0], i);
        }
        EXPECT_EQ(rater.calls, 3); // the all-off combination is not rated
        EXPECT_EQ(list.Items(0).Qe, 0.0);
        EXPECT_DOUBLE_EQ(list.Items(3).Qc, 1.5 * list.Items(3).Qe);
        EXPECT_DOUBLE_EQ(list.Items(3).mDotInj, list.Items(3).Qe / 1e6);
        // The rater supplies no suction flow; the list derives it as discharge less injection. For
        // Qe = 20000 W that is 0.2 - 0.02 = 0.18.
        EXPECT_DOUBLE_EQ(list.Items(3).mDotSuc, list.Items(3).Qe / 1e5 - list.Items(3).Qe / 1e6);
    }
}

struct MixCase {
    const char* name;
    double qeA, qeB;
    std::vector<double> expectQe; // after sorting and pruning
};

// Two fixed compressors of different models, mixed: off, each alone, both;
// neighbours within 1 % count as one, and a step that unloads the second
// unit to load the first is dropped.
TEST_F(PackCapCombinationTest, TwoDifferentFixedCompressorsMixed)
{
    // With 15000 and 10000 W the sorted list is 0, 10000 (second alone), 15000 (first alone),
    // 25000; going from 10000 to 15000 would stop the second unit to start the first, so 15000 is
    // dropped. With 10000 and 10050 W the two single-unit steps merge and the lower stays. With a
    // rating of 0 W the second unit alone equals all off, yet both zero entries stay, while the
    // two at 10000 W become one.
    const MixCase cases[] = {
        {"distinct", 10000.0, 15000.0, {0.0, 10000.0, 15000.0, 25000.0}},
        {"within 1 % keeps the first unit loaded", 10000.0, 10050.0, {0.0, 10000.0, 20050.0}},
        {"exactly 1 % apart counts as equal", 10000.0, 10100.0, {0.0, 10000.0, 20100.0}},
        {"second smaller: no swap of units", 15000.0, 10000.0, {0.0, 10000.0, 25000.0}},
        {"failed rating of one model", 10000.0, 0.0, {0.0, 0.0, 10000.0}},
    };
    for (const MixCase& c : cases) {
        SCOPED_TRACE(c.name);
        TkemCompressorPackModel pack;
        pack.AddCompressor(StandInCompressor("FX-A", Kind::Fixed));
        pack.AddCompressor(StandInCompressor("FX-B", Kind::Fixed));
        ASSERT_FALSE(pack.SameCompressors());
        LinearRater rater{{c.qeA, c.qeB}};
        TkemPackCapCombinationList list;
        list.CreateCombination(pack, rater.Rater(), ctMix);
        // On, off for two units makes four combinations, and all but all-off are rated in every
        // case: pruning by capacity can only follow the rating.
        EXPECT_EQ(rater.calls, 3);
        EXPECT_EQ(QeList(list), c.expectQe);
        EXPECT_EQ(list.Items(0).CapComb, (TkemCapCombination{0.0, 0.0}));
    }
}

// For identical units it does not matter which one carries the load, so even ctMix loads the next
// unit only once the one before is at 100 %. Two units with steps 0, 50 and 100 % then give 5
// entries instead of the 3 x 3 = 9 of a full mix.
TEST_F(PackCapCombinationTest, IdenticalCompressorsAreSwitchedInSequence)
{
    for (const TkemCombinationType type : {ctSequential, ctMix}) {
        TkemCompressorPackModel pack;
        for (int i = 0; i < 2; ++i)
            pack.AddCompressor(StandInCompressor("FX-ST", Kind::Stepped));
        ASSERT_TRUE(pack.SameCompressors());
        LinearRater rater{{10000.0, 10000.0}};
        TkemPackCapCombinationList list;
        list.CreateCombination(pack, rater.Rater(), type);
        const std::vector<TkemCapCombination> expect{{0, 0}, {50, 0}, {100, 0}, {100, 50}, {100, 100}};
        ASSERT_EQ(list.Count(), 5);
        for (int i = 0; i < list.Count(); ++i) {
            EXPECT_EQ(list.Items(i).CapComb, expect[static_cast<std::size_t>(i)]);
            if (i > 0) {
                EXPECT_GT(list.Items(i).Qe, list.Items(i - 1).Qe);
            }
        }
    }
}

// The first unit's step varies fastest in the enumeration, so position = first index + 4 x second
// index: (off, 50 %) is 0 + 4 x 1 = 4 and (off, 100 %) is 0 + 4 x 2 = 8.
TEST_F(PackCapCombinationTest, SpeedCompressorFirstKeepsOffCombinationsOnlyAmongTheFirstThree)
{
    TkemCompressorPackModel pack;
    pack.AddCompressor(StandInCompressor("FX-S", Kind::Speed));
    pack.AddCompressor(StandInCompressor("FX-ST", Kind::Stepped));
    LinearRater rater{{20000.0, 10000.0}};
    TkemPackCapCombinationList list;
    list.SetEqualPct(-100.0); // no merging, to see what removal left
    list.CreateCombination(pack, rater.Rater(), ctMix);
    // 4 x 3 mixed combinations, of which (off, 50 %) and (off, 100 %) sit at
    // positions 4 and 8 of the enumeration and go; 9 are rated.
    EXPECT_EQ(rater.calls, 9);
    // Starts at 1 because entry 0 is all off, the one entry allowed to have the speed compressor
    // stopped. Equal capacities may follow each other here, since merging is disabled.
    for (int i = 1; i < list.Count(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GT(list.Items(i).CapCombIdx[0], 0);
        EXPECT_GE(list.Items(i).Qe, list.Items(i - 1).Qe);
    }
}

TEST_F(PackCapCombinationTest, TandemUnits)
{
    {
        TkemCompressorPackModel pack;
        pack.AddCompressor(StandInCompressor("FX-A", Kind::Fixed));
        pack.AddCompressor(StandInCompressor("FX-T", Kind::Tandem));
        // The tandem counts as two compressors, hence three capacities for the rater and three
        // percentages in each combination.
        ASSERT_EQ(pack.NCompressors(), 3);
        LinearRater rater{{10000.0, 12000.0, 12000.0}};
        TkemPackCapCombinationList list;
        list.CreateCombination(pack, rater.Rater(), ctSequential);
        // In sequence each compressor adds one step to all off: 1 + 3 = 4 entries, the last with
        // everything at 100 %.
        ASSERT_EQ(list.Count(), 4);
        EXPECT_EQ(list.Last().CapComb, (TkemCapCombination{100, 100, 100}));
    }
    {
        TkemCompressorPackModel pack;
        pack.AddCompressor(StandInCompressor("FX-T", Kind::Tandem));
        pack.AddCompressor(StandInCompressor("FX-A", Kind::Fixed));
        LinearRater rater{{10000.0, 10000.0, 10000.0}};
        TkemPackCapCombinationList list;
        // A tandem placed ahead of another compressor is refused in a mixed combination, even
        // though the three capacities are equal.
        EXPECT_THROW(list.CreateCombination(pack, rater.Rater(), ctMix), ESolverError);
    }
}

// Without compressors the list still holds its all-off entry at index 0, so index 1 is already out
// of range and must throw.
TEST_F(PackCapCombinationTest, EmptyPackGivesOnlyTheOffCombination)
{
    TkemCompressorPackModel pack;
    LinearRater rater{{}};
    TkemPackCapCombinationList list;
    list.CreateCombination(pack, rater.Rater(), ctMix);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(rater.calls, 0);
    EXPECT_THROW(list.Items(1), ESolverError);
}

} // namespace
} // namespace glacimo
