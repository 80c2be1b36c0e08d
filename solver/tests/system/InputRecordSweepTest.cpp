// Plants of every configuration with every field of the calculation input
// record drawn as a user sets it in the window (InputRecordDraws.h), each
// calculated through the exports at a series of ambients and checked at every
// level of every point and along the series (InputRecordChecks.h). The draw
// of the default run is split into shards per configuration so that a
// parallel run spreads it; the large run (disabled by default) draws 10,000
// plants in blocks of 400, each block a test of its own so that several
// processes can share the run:
//
//   solver_system_tests --gtest_also_run_disabled_tests
//       --gtest_filter='Large*InputRecordSweep.*/config3_*'
//
// It prints every plant's failures, one line per check ("FAIL <check> |
// <points> points | <case line> | <figures>"), and each block's tallies. A
// case line reruns the point with `solver_case_probe -v "<case line>"`.
//
// The default run holds every drawn plant to every check but the failures
// listed in InputRecordKnownFailures.cpp, and fails where a listed failure
// no longer occurs, so that the list names exactly what still fails.

#include "InputRecordChecks.h"
#include "InputRecordKnownFailures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

namespace glacimo::test::input_record {
namespace {

//! Plants of a configuration drawn by the default run, in shards.
#if defined(__SANITIZE_ADDRESS__)
constexpr std::uint32_t PlantsPerShard = 1;
#else
constexpr std::uint32_t PlantsPerShard = 20;
#endif
constexpr std::uint32_t Shards = 4;

//! The large run: blocks per configuration and plants per block. Its plants
//! are numbered apart from the default run's.
constexpr std::uint32_t LargeBlocks = 5;
constexpr std::uint32_t LargePlantsPerBlock = 400;
constexpr std::uint32_t LargeFirstPlant = 100000;

//! A share of a sweep: a configuration and a stretch of its plant numbers.
struct SweepShare {
    std::int32_t cycle;
    std::uint32_t first;
    std::uint32_t count;
    std::uint32_t index;
};

void PrintTo(const SweepShare& Share, std::ostream* Os)
{
    *Os << "configuration " << Share.cycle << ", plants " << Share.first << " to " << Share.first + Share.count - 1;
}

std::string ShareName(const ::testing::TestParamInfo<SweepShare>& Info)
{
    return "config" + std::to_string(Info.param.cycle) + "_" + std::to_string(Info.param.index);
}

std::vector<SweepShare> Shares(std::uint32_t First, std::uint32_t Count, std::uint32_t Parts)
{
    std::vector<SweepShare> shares;
    for (const std::int32_t cycle :
         {STANDARD_BOOSTER, BOOSTER_PARALLEL, TAVRIN_QVI_ECO, TAVRIN_QVI_FLASHTANK, COND_UNIT_QVI})
        for (std::uint32_t k = 0; k < Parts; ++k)
            shares.push_back({cycle, First + k * Count, Count, k});
    return shares;
}

class InputRecordSweep : public ::testing::TestWithParam<SweepShare> {
protected:
    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};

    //! Checks the share's plants and prints its tallies; returns each
    //! plant's failing checks. Listing: where each plant's failures go.
    std::map<std::uint32_t, std::map<std::string, std::string>> Sweep(std::ostream* Listing, Tallies& T)
    {
        const SweepShare& share = GetParam();
        std::map<std::uint32_t, std::map<std::string, std::string>> failures;
        for (std::uint32_t k = 0; k < share.count; ++k) {
            const std::uint32_t plant = share.first + k;
            auto failed = CheckPlant(S, DrawPlant(share.cycle, plant, TScope::WholeRanges), T);
            if (!failed.empty())
                failures[plant] = std::move(failed);
        }
        std::ostringstream heading;
        PrintTo(share, &heading);
        PrintTallies(std::cout, heading.str(), T);
        return failures;
    }

    //! Checks the share's plants; each failing check fails the test with its
    //! counts and first case lines. Listing: where each plant's failures go.
    void SweepExpectingNoFailure(std::ostream* Listing)
    {
        Tallies tallies(Listing);
        Sweep(Listing, tallies);
        for (const auto& [check, t] : tallies.Checks()) {
            std::string examples;
            for (std::size_t k = 0; k < std::min<std::size_t>(t.examples.size(), 2); ++k)
                examples += "\n    " + t.examples[k];
            EXPECT_EQ(t.failed, 0) << check << ": " << t.failed << " of " << t.checked << " fail, in " << t.plants
                                   << " plants; first:" << examples;
        }
    }
};

// Every check holds on every plant but the listed failures, and each listed
// failure still occurs.
TEST_P(InputRecordSweep, EveryCheckHoldsOnEveryLevelAndAlongTheAmbient)
{
    const SweepShare& share = GetParam();
    Tallies tallies;
    const auto failures = Sweep(nullptr, tallies);
    std::set<std::pair<std::uint32_t, std::string>> known;
    for (const KnownFailure& f : KnownFailures()) {
        if (f.cycle != share.cycle || f.plant < share.first || f.plant >= share.first + share.count)
            continue;
        known.insert({f.plant, f.check});
        const auto plant = failures.find(f.plant);
        const bool occurs = plant != failures.end() && plant->second.count(f.check) != 0;
        EXPECT_TRUE(occurs) << "listed failure no longer occurs (remove its row): {" << f.cycle << ", " << f.plant
                            << ", \"" << f.check << "\"}";
        if (occurs) {
            std::cout << "listed failure: {" << f.cycle << ", " << f.plant << ", \"" << f.check << "\"} | "
                      << plant->second.at(f.check) << "\n";
        }
    }
    for (const auto& [plant, checks] : failures)
        for (const auto& [check, first] : checks)
            EXPECT_TRUE(known.count({plant, check}) != 0)
                << "unlisted failure: {" << share.cycle << ", " << plant << ", \"" << check << "\"}\n    " << first;
}

INSTANTIATE_TEST_SUITE_P(EveryConfiguration, InputRecordSweep, ::testing::ValuesIn(Shares(0, PlantsPerShard, Shards)),
                         ShareName);

class LargeInputRecordSweep : public InputRecordSweep {};

TEST_P(LargeInputRecordSweep, DISABLED_EveryCheckHoldsOnEveryLevelAndAlongTheAmbient)
{
    SweepExpectingNoFailure(&std::cout);
}

INSTANTIATE_TEST_SUITE_P(Large, LargeInputRecordSweep,
                         ::testing::ValuesIn(Shares(LargeFirstPlant, LargePlantsPerBlock, LargeBlocks)), ShareName);

} // namespace
} // namespace glacimo::test::input_record
