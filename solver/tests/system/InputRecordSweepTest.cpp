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
// <points> points | <how the plant was drawn> | <case line> | <figures>"),
// and each block's tallies. A case line reruns the point with
// `solver_case_probe -v "<case line>"`.
//
// scripts/record-sweep.sh runs it in shards and sums the tallies per check
// and configuration.
//
// The default run holds every drawn plant to every check but the failures
// listed in InputRecordKnownFailures.cpp, and fails where a listed failure
// no longer occurs, so that the list names exactly what still fails. So are
// the plants users have seen fail (SeenPlants), each at the ambients it was
// seen at.

#include "CaseLine.h"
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
            auto failed = CheckPlant(S, DrawPlant(share.cycle, plant, TScope::WholeRanges), T, TCheckSet::Every);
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

//! The check a failure is listed by: a check at the bracket levels is listed
//! with the same check at the weighted level, one fault of the plant.
std::string ListedAs(const std::string& Check)
{
    const std::string brackets = " [brackets]";
    const bool atBrackets =
        Check.size() > brackets.size() && Check.compare(Check.size() - brackets.size(), brackets.size(), brackets) == 0;
    return atBrackets ? Check.substr(0, Check.size() - brackets.size()) : Check;
}

// Every check holds on every plant but the listed failures, and each listed
// failure still occurs (at the weighted level or the brackets).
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
        std::string first;
        if (plant != failures.end())
            for (const auto& [check, figures] : plant->second)
                if (ListedAs(check) == f.check && first.empty())
                    first = figures;
        EXPECT_FALSE(first.empty()) << "listed failure no longer occurs (remove its row): {" << f.cycle << ", "
                                    << f.plant << ", \"" << f.check << "\"}";
        if (!first.empty())
            std::cout << "listed failure: {" << f.cycle << ", " << f.plant << ", \"" << f.check << "\"} | " << first
                      << "\n";
    }
    for (const auto& [plant, checks] : failures)
        for (const auto& [check, first] : checks)
            EXPECT_TRUE(known.count({plant, ListedAs(check)}) != 0)
                << "unlisted failure: {" << share.cycle << ", " << plant << ", \"" << ListedAs(check) << "\"}\n    "
                << first;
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

//! A plant as users have seen it (its case line without the ambient) and the
//! ambients it is calculated at, K.
struct SeenPlant {
    const char* name;
    const char* caseLine;
    std::vector<double> ambients_K;
};

// clang-format off
const std::vector<SeenPlant>& SeenPlants()
{
    static const std::vector<SeenPlant> rows = {
        // A small MT load beside the LT load: the whole plant stands where
        // no MT load or a larger one runs (configurations 3 to 5), or the
        // booster's MT evaporators fall short without a word.
        {"smallMtLoad_economiser", "3 QeReqMT=100", {298.05, 298.15, 298.25}},
        {"smallMtLoad_flashTank", "4 QeReqMT=100", {298.05, 298.15, 298.25}},
        {"smallMtLoad_condensingUnits", "5 QeReqMT=10", {298.05, 298.15, 298.25}},
        {"smallMtLoad_economiserAc", "3 QeReqLT=10000 QeReqMT=100 IT=2013,2013 QeReqIT=60000", {303.05, 303.15, 303.25}},
        {"smallMtLoad_booster", "1 QeReqMT=20", {298.15}},
        {"smallMtLoad_parallel", "2 QeReqMT=100", {298.15}},
        // Heat recovery in cold air: the flash tank below the MT suction and
        // the plant cheaper with heat recovery on.
        {"heatRecoveryColdAir_flashTankLaw", "4 TMtHrOut=308.15 PgcFixed=-1", {243.15}},
        {"heatRecoveryColdAir_flashTankFixed", "4 TMtHrOut=308.15 PgcFixed=9000000", {243.15}},
        {"heatRecoveryColdAir_economiserLaw", "3 TMtHrOut=308.15 PgcFixed=-1", {253.15}},
        // A subcooling larger than the approach: the gas cooler's outlet
        // below its air, the flash tank below the MT suction, a point with
        // flow and no temperature.
        {"subcooling_boosterWarmAir", "1 DTsc=60", {298.15}},
        {"subcooling_flashTankColdAir", "4 DTsc=60", {263.15}},
        {"subcooling_flashTank25K", "4 DTsc=25", {273.15}},
        {"subcooling_pointWithoutTemperature", "1 TeLT=228.85 TeMT=269.35 TeAC=279.75 Tinterm=276.75 DTshLT=1 DTshLT_add=2.6 DTshMT=1.3 DTshMT_add=0.1 DTshIT=5.5 DTshIT_add=1.7 PMaxReceiver=6950000 PMaxGasCooler=12410000 PgcFixed=-2 T_tc_min=301.15 T_sc_max=301.05 T_sc_min=283.85 DTsc=36.2 DT_amb_sc=7 DT_amb_tc=2.1 DTltDesupMax=6.4 TMtHrOut=-1 EtaSubcooler=0 DTshSubcooler=28.2 DTpinchEcon=5.7 DTshEvi=11.2 TDiscMax=412.15 CU_VarSpeedLt=42.1 CU_VarSpeedMt=37.4 QeReqMT=18000 QeReqLT=16800 QeReqIT=0 MT=1007,1009 LT=3009,3009 IT=", {295.55}},
        // An AC stage on a small MT pack: the whole plant stands from 24.5 °C
        // on, where it runs without its AC load.
        {"acOnSmallMtPack_booster", "1 MT=1005 QeReqMT=3000 QeReqLT=3000 LT=3005 IT=2013,2013 QeReqIT=40000", {288.15, 295.65, 297.65, 298.15, 303.15}},
        // Configuration 4's LT stage short while the flash tank floats high,
        // met at 48 °C.
        {"flashTankServesBoth_ltShort", "4 TeLT=232.95 TeMT=259.85 TeAC=277.85 Tinterm=269.95 DTshLT=2.5 DTshLT_add=3.3 DTshMT=1.9 DTshMT_add=9.1 DTshIT=9 DTshIT_add=6.4 PMaxReceiver=5960000 PMaxGasCooler=10780000 PgcFixed=-2 T_tc_min=302.95 T_sc_max=296.95 T_sc_min=285.35 DTsc=4.9 DT_amb_sc=7.4 DT_amb_tc=2.1 DTltDesupMax=23.9 TMtHrOut=-1 EtaSubcooler=0.98 DTshSubcooler=0 DTpinchEcon=1.8 DTshEvi=12.4 TDiscMax=401.85 CU_VarSpeedLt=51.4 CU_VarSpeedMt=48.4 QeReqMT=40000 QeReqLT=6240 QeReqIT=0 MT=5005,5003 LT=4005,4005 IT=", {293.15, 303.15, 313.15, 321.15}},
        // Configuration 3 failing between neighbours that solve.
        {"economiserFailsBetweenNeighbours", "3 TeLT=230.85 TeMT=259.25 TeAC=280.35 Tinterm=269.45 DTshLT=1.6 DTshLT_add=3.3 DTshMT=12.5 DTshMT_add=6.5 DTshIT=14.4 DTshIT_add=4.3 PMaxReceiver=5800000 PMaxGasCooler=11100000 PgcFixed=9190000 T_tc_min=300.75 T_sc_max=300.65 T_sc_min=283.35 DTsc=2.3 DT_amb_sc=8.4 DT_amb_tc=4.7 DTltDesupMax=7.8 TMtHrOut=300.55 EtaSubcooler=0.47 DTshSubcooler=14.3 DTpinchEcon=4.6 DTshEvi=11 TDiscMax=403.25 CU_VarSpeedLt=50 CU_VarSpeedMt=61.5 QeReqMT=20750 QeReqLT=4800 QeReqIT=18400 MT=6005 LT=4011 IT=2011,2011", {316.245, 316.25, 316.26}},
        // An MT compressor on wet suction reported as a result.
        {"wetSuction_booster", "1 TeLT=242.65 TeMT=265.95 TeAC=281.25 Tinterm=280.55 QeReqLT=21250 QeReqMT=14890 QeReqIT=34340 DTshLT_add=8 DTshMT=46 DTshMT_add=42 DTshIT=11.8 DTshIT_add=1.6 PMaxReceiver=7520000 PMaxGasCooler=12730000 PgcFixed=10140000 T_sc_min=260.75 T_sc_max=299.55 T_tc_min=304.05 DTsc=5.8 DT_amb_sc=5.8 DT_amb_tc=0.2 DTltDesupMax=85.4 EtaSubcooler=0 DTshSubcooler=18.4 DTpinchEcon=14.6 DTshEvi=12.2 TDiscMax=418.25 CU_VarSpeedLt=35.8 CU_VarSpeedMt=112.3 MT=1007 LT=4005,4005,4005 IT=2013", {295.55, 295.64}},
        // The parallel set idle while the MT stage is short.
        {"parallelIdle", "2 TeLT=238.65 TeMT=260.05 TeAC=279.15 Tinterm=265.85 DTshLT=5 DTshLT_add=1.7 DTshMT=5.3 DTshMT_add=9.6 DTshIT=14.6 DTshIT_add=9.2 PMaxReceiver=5250000 PMaxGasCooler=11190000 PgcFixed=-2 T_tc_min=298.95 T_sc_max=298.95 T_sc_min=280.45 DTsc=4.3 DT_amb_sc=7.3 DT_amb_tc=1.5 DTltDesupMax=0 TMtHrOut=299.75 EtaSubcooler=0.43 DTshSubcooler=14 DTpinchEcon=7.7 DTshEvi=11.5 TDiscMax=401.45 CU_VarSpeedLt=66.1 CU_VarSpeedMt=59.2 QeReqMT=14000 QeReqLT=17000 QeReqIT=0.65 MT=1011 LT=4011,4009 IT=2003", {276.95, 277.15}},
        // Equal trigger points under the booster law: the power steps with
        // nothing changing.
        {"equalTriggers_booster", "1 TeLT=241.15 TeMT=269.65 TeAC=277.45 Tinterm=272.75 DTshLT=5.8 DTshLT_add=3.8 DTshMT=7.8 DTshMT_add=9.8 DTshIT=6.2 DTshIT_add=5.2 PMaxReceiver=6840000 PMaxGasCooler=10830000 PgcFixed=-2 T_tc_min=296.05 T_sc_max=296.05 T_sc_min=282.95 DTsc=3.1 DT_amb_sc=7.6 DT_amb_tc=2.7 DTltDesupMax=0 TMtHrOut=312.05 EtaSubcooler=0.31 DTshSubcooler=0 DTpinchEcon=1 DTshEvi=5.3 TDiscMax=402.65 CU_VarSpeedLt=42.3 CU_VarSpeedMt=47.6 QeReqMT=42000 QeReqLT=330 QeReqIT=0 MT=1023,1005,1013 LT=3001 IT=", {291.55, 291.65}},
        // An economiser plant whose gas cooler, held at 40.2 bar, gives off
        // vapour in mild air: the economiser's branch closes, and the MT
        // compressors inject nothing, the liquid passing on as it came; the
        // result check refused the point where the liquid was cooled with no
        // branch to take its heat.
        {"economiserBranchClosed_vapourOutlet", "3 TeLT=245.64999999999998 TeMT=267.75 TeAC=275.25 Tinterm=275.45 QeReqLT=3410 QeReqMT=11260 QeReqIT=34930 DTshLT=18.400000000000002 DTshLT_add=4.800000000000001 DTshMT=13.200000000000001 DTshMT_add=29.6 DTshIT=14.5 DTshIT_add=21 PMaxReceiver=2.55e+06 PMaxGasCooler=-1.11e+06 PgcFixed=4022349.6061856793 T_sc_min=274.25 T_sc_max=302.45 T_tc_min=303.95 DTsc=1.9000000000000001 DT_amb_sc=7.5 DT_amb_tc=42.2 EtaSubcooler=0.6100000000000001 DTshSubcooler=1 DTpinchEcon=14.9 DTshEvi=11.3 TDiscMax=398.45 CU_VarSpeedLt=34 CU_VarSpeedMt=53.833333333333336 MT=6001 LT=3003,3003,3003 IT=2013,2015", {283.15, 286.15, 288.15, 289.149, 290.15, 293.15}},
        {"equalTriggers_economiser", "3 TeLT=236.05 TeMT=266.15 TeAC=276.55 Tinterm=272.75 DTshLT=9.3 DTshLT_add=0.2 DTshMT=2 DTshMT_add=3.5 DTshIT=1.6 DTshIT_add=8.3 PMaxReceiver=5330000 PMaxGasCooler=11450000 PgcFixed=-2 T_tc_min=296.35 T_sc_max=296.35 T_sc_min=278.95 DTsc=1.1 DT_amb_sc=9.4 DT_amb_tc=2.3 DTltDesupMax=0 TMtHrOut=-1 EtaSubcooler=0 DTshSubcooler=0 DTpinchEcon=0 DTshEvi=0 TDiscMax=411.75 CU_VarSpeedLt=50.4 CU_VarSpeedMt=51.5 QeReqMT=24000 QeReqLT=13350 QeReqIT=38600 MT=6001 LT=4005,3007,4007 IT=2015,2013,2001", {288.05, 288.15}},
        // An economiser plant whose gas cooler, held at 64.7 bar, gives off
        // vapour a little above its dew point in warm air: the outlet, taken
        // as a liquid there, had no enthalpy at 27.5 °C, and the whole plant
        // stood at that ambient alone.
        {"economiserVapourOutletAtGasCoolerLimit", "3 TeLT=235.04999999999998 TeMT=258.45 TeAC=276.04999999999995 Tinterm=233 QeReqLT=4520 QeReqMT=11840 QeReqIT=16650 DTshLT=12 DTshLT_add=2.4000000000000004 DTshMT=5.5 DTshMT_add=42.1 DTshIT=1 DTshIT_add=1.2000000000000002 PMaxReceiver=-1.1e+06 PMaxGasCooler=6.47e+06 T_sc_min=275.95 T_sc_max=299.84999999999997 T_tc_min=301.65 DTsc=28.900000000000002 DT_amb_sc=11.3 DT_amb_tc=54 TMtHrOut=301.75 DTpinchEcon=10.100000000000001 DTshEvi=14.5 TDiscMax=405.34999999999997 CU_VarSpeedLt=33.666666666666664 CU_VarSpeedMt=51.833333333333336 MT=6001 LT=4003,3009 IT=2011", {300.45, 300.55, 300.64, 300.65, 300.66, 300.75, 300.85}},
        // Condensing units whose MT units cannot carry the whole LT heat
        // besides their evaporators' own load stood at 0 W (the LT unit held
        // until the MT evaporators' flow vanished, leaving them nothing):
        // in 29.6 °C air (ran at 23 °C) and at -16.7 °C (ran with no LT load).
        {"condUnitsHeldForMtLoad_warmAir", "5 TeLT=245.85 TeMT=267.75 TeAC=275.25 Tinterm=275.05 QeReqLT=21700 QeReqMT=770 DTshLT=9.4 DTshLT_add=0.3 DTshMT=14.5 DTshMT_add=8.1 DTshIT=11 DTshIT_add=4 PMaxReceiver=7.4e+06 PMaxGasCooler=1.202e+07 PgcFixed=0 T_sc_min=286.05 T_sc_max=294.95 T_tc_min=296.65 DTsc=3.3 DT_amb_sc=5.7 DT_amb_tc=1.8 TMtHrOut=0 EtaSubcooler=0.39 DTpinchEcon=9.7 DTshEvi=4.5 TDiscMax=400.35 CU_VarSpeedLt=90.5 CU_VarSpeedMt=36.667 MT=7001 LT=9005,9007,9007", {296.151, 301.797, 302.797, 303.797}},
        {"condUnitsHeldForMtLoad_coldAir", "5 TeLT=232.45 TeMT=270.45 TeAC=278.05 Tinterm=274.85 QeReqLT=36860 QeReqMT=820 DTshLT=15 DTshLT_add=0.8 DTshMT=5.5 DTshMT_add=1.5 DTshIT=10.2 DTshIT_add=9.2 PMaxReceiver=6.54e+06 PMaxGasCooler=9.52e+06 PgcFixed=0 T_sc_min=277.65 T_sc_max=300.25 T_tc_min=302.35 DTsc=4.7 DT_amb_sc=11.2 DT_amb_tc=3.9 TMtHrOut=320.15 EtaSubcooler=0.49 DTshSubcooler=9.1 DTpinchEcon=9.5 DTshEvi=13.5 TDiscMax=401.65 CU_VarSpeedLt=57.167 CU_VarSpeedMt=73.5 MT=7001 LT=9007,9005,9007", {255.45, 256.45, 257.45}},
        // Condensing units whose MT speed search settled where the liquid
        // injected to cool the LT gas took all the MT evaporators' liquid
        // stood at 0 W with a small MT load (ran at 28.8 and 22 °C).
        {"condUnitsInjectionTakesMtLiquid_threeUnits", "5 TeLT=236.75 TeMT=264.35 TeAC=277.65 Tinterm=270.15 QeReqLT=23810 QeReqMT=140 DTshLT=10.1 DTshLT_add=5.8 DTshMT=2 DTshMT_add=1.3 DTshIT=7.9 DTshIT_add=3.4 PMaxReceiver=4.91e+06 PMaxGasCooler=1.075e+07 PgcFixed=0 T_sc_min=286.15 T_sc_max=298.95 T_tc_min=303.15 DTsc=1 DT_amb_sc=8.5 DT_amb_tc=2.1 TMtHrOut=0 DTpinchEcon=11.2 DTshEvi=8.6 TDiscMax=422.45 CU_VarSpeedLt=69.333 CU_VarSpeedMt=62.667 CU_FixedSpeedMt=1 MT=7003,7001,8001 LT=9007,9003,9007", {301.95, 310.149, 311.149, 312.149}},
        {"condUnitsInjectionTakesMtLiquid_oneUnit", "5 TeLT=232.55 TeMT=267.65 TeAC=279.55 Tinterm=269.35 QeReqLT=8530 QeReqMT=40 DTshLT=3.4 DTshLT_add=4.7 DTshMT=1.4 DTshMT_add=1.7 DTshIT=7.4 DTshIT_add=6.3 PMaxReceiver=5.82e+06 PMaxGasCooler=1.109e+07 PgcFixed=0 T_sc_min=268.45 T_sc_max=291.75 T_tc_min=301.25 DTsc=4.2 DT_amb_sc=8.7 DT_amb_tc=1.1 TMtHrOut=303.25 EtaSubcooler=0.54 DTpinchEcon=14.6 DTshEvi=1.2 TDiscMax=399.55 CU_VarSpeedLt=129 CU_VarSpeedMt=41 CU_FixedSpeedMt=1 MT=7001 LT=9003,9005,9001", {295.15, 301.599, 302.599, 303.599}},
        // Condensing units' LT unit short in mild air (2,227 of 4,990 W;
        // 5,062 of 5,140 W) though it met its load in warmer air.
        {"condUnitsLtShortInMildAir_30WMtLoad", "5 TeLT=239.05 TeMT=267.95 TeAC=279.45 Tinterm=272.45 QeReqLT=4990 QeReqMT=30 DTshLT=22.5 DTshLT_add=6.2 DTshMT=14.6 DTshMT_add=3.7 DTshIT=27.3 DTshIT_add=7.2 PMaxReceiver=-6.47e+06 PMaxGasCooler=1.756e+07 PgcFixed=0 T_sc_min=271.35 T_sc_max=293.95 T_tc_min=296.65 DTsc=2.7 DT_amb_sc=98.5 DT_amb_tc=3.6 TMtHrOut=279.05 DTpinchEcon=1.6 DTshEvi=5.9 TDiscMax=417.55 CU_VarSpeedLt=103.167 CU_VarSpeedMt=36.167 MT=7001,8001 LT=9001,9001", {289.149, 290.149, 290.5, 291.149, 302.75}},
        {"condUnitsLtShortInMildAir_160WMtLoad", "5 TeLT=242.75 TeMT=259.55 TeAC=280.35 Tinterm=276.95 QeReqLT=5140 QeReqMT=160 DTshLT=39.5 DTshLT_add=38 DTshMT=2.2 DTshMT_add=8.2 DTshIT=46.9 DTshIT_add=32.6 PMaxReceiver=5.23e+06 PMaxGasCooler=9.37e+06 PgcFixed=0 T_sc_min=272.15 T_sc_max=301.65 T_tc_min=302.85 DTsc=27.1 DT_amb_sc=8 DT_amb_tc=1.2 DTltDesupMax=42.5 TMtHrOut=275.55 EtaSubcooler=0.82 DTpinchEcon=13.8 DTshEvi=0.5 TDiscMax=412.75 CU_VarSpeedLt=61.5 CU_VarSpeedMt=57.5 MT=7001 LT=9001,9003", {291.149, 292.149, 293.149, 294.996}},
        // Condensing units whose MT units run on and off for their small
        // load, the LT unit short in mild air: at full capacity while the MT
        // units ran for their own load (3,276 of 3,750 W; 10,008 of
        // 10,150 W), or with the MT requirement left below the LT heat
        // (4,086 of 4,690 W from -7.2 to 13.3 °C).
        {"condUnitsOnOff_ltAtFullCapacity_60WMtLoad", "5 TeLT=233.55 TeMT=264.45 TeAC=273.35 Tinterm=274.85 QeReqLT=3750 QeReqMT=60 DTshLT=7.9 DTshLT_add=5.1 DTshMT=12.8 DTshMT_add=9.9 DTshIT=5.7 DTshIT_add=4.2 PMaxReceiver=5.81e+06 PMaxGasCooler=1.295e+07 PgcFixed=0 T_sc_min=286.05 T_sc_max=299.85 T_tc_min=301.05 DTsc=1.5 DT_amb_sc=7.7 DT_amb_tc=0 TMtHrOut=313.15 DTshSubcooler=16.6 DTpinchEcon=5.1 DTshEvi=13.6 TDiscMax=396.95 CU_VarSpeedLt=97.6667 CU_VarSpeedMt=62.3333 MT=7001,8003 LT=9003", {289.65, 290.65, 291.65, 298.25}},
        {"condUnitsOnOff_ltAtFullCapacity_1480WMtLoad", "5 TeLT=229.15 TeMT=265.15 TeAC=277.75 Tinterm=276.25 QeReqLT=10150 QeReqMT=1480 DTshLT=13.8 DTshLT_add=9.5 DTshMT=7.8 DTshMT_add=7.2 DTshIT=26.9 DTshIT_add=37.5 PMaxReceiver=-5.81e+06 PMaxGasCooler=1.247e+07 PgcFixed=0 T_sc_min=292.95 T_sc_max=294.05 T_tc_min=294.05 DTsc=2.1 DT_amb_sc=27.5 DT_amb_tc=1.1 EtaSubcooler=0.67 DTpinchEcon=13 DTshEvi=5.5 TDiscMax=395.75 CU_VarSpeedLt=27.3333 CU_VarSpeedMt=51.5 MT=7003 LT=9003,9003", {308.15, 308.25, 308.35}},
        {"condUnitsOnOff_mtRequirementBelowLtHeat", "5 TeLT=239.65 TeMT=258.85 TeAC=280.25 Tinterm=278.45 QeReqLT=4690 QeReqMT=210 DTshLT=3.2 DTshLT_add=5.9 DTshMT=3.2 DTshMT_add=1.7 DTshIT=7.8 DTshIT_add=6.7 PMaxReceiver=7.12e+06 PMaxGasCooler=1.007e+07 PgcFixed=0 T_sc_min=268.15 T_sc_max=290.15 T_tc_min=300.35 DTsc=4.6 DT_amb_sc=2.1 DT_amb_tc=0.4 DTltDesupMax=10.6 TMtHrOut=305.45 EtaSubcooler=0.35 DTpinchEcon=13.7 DTshEvi=5.8 TDiscMax=420.25 CU_VarSpeedLt=32.5 CU_VarSpeedMt=45.8333 CU_FixedSpeedMt=1 MT=7003,7003,7001 LT=9003,9003", {264.95, 265.95, 266.95, 286.45}},
        // Condensing units asked a fixed gas-cooler pressure below what their
        // ratings give in warm air stood at 0 W with only "no pressure found"
        // (ran in milder air): the stages now say the pressure lies outside
        // the units' ratings.
        {"condUnitsFixedPressureBelowTheirOwn_36C", "5 TeLT=236.14999999999998 TeMT=266.25 TeAC=278.04999999999995 Tinterm=266.45 Tamb=309.149 QeReqLT=8520 QeReqMT=1820 DTshLT=6.300000000000001 DTshLT_add=34 DTshMT=9.8 DTshMT_add=35.7 DTshIT=1.9000000000000001 DTshIT_add=16.7 PMaxReceiver=4.38e+06 PMaxGasCooler=1.312e+07 PgcFixed=8.5e+06 T_sc_min=272.84999999999997 T_sc_max=291.95 T_tc_min=291.95 DTsc=4.5 DT_amb_sc=42.7 DT_amb_tc=3.7 TMtHrOut=314.34999999999997 EtaSubcooler=0.3 DTshSubcooler=94.2 DTpinchEcon=7.2 DTshEvi=7 TDiscMax=413.34999999999997 CU_VarSpeedLt=90.16666666666667 CU_VarSpeedMt=40.333333333333336 CU_FixedSpeedMt=1 MT=7001 LT=9001,9007", {286.151, 309.149}},
        {"condUnitsFixedPressureBelowTheirOwn_30C", "5 TeLT=237.84999999999997 TeMT=267.54999999999995 TeAC=272.65 Tinterm=269.15 Tamb=303.25 QeReqLT=9830 QeReqMT=9660 DTshLT=1.9000000000000001 DTshLT_add=2.8000000000000003 DTshMT=14 DTshMT_add=8 DTshIT=5.6000000000000005 DTshIT_add=8.3 PMaxReceiver=6.37e+06 PMaxGasCooler=9.08e+06 PgcFixed=8.37e+06 T_sc_min=279.54999999999995 T_sc_max=301.84999999999997 T_tc_min=303.95 DTsc=3.8000000000000003 DT_amb_sc=11 DT_amb_tc=1.1 DTltDesupMax=11.700000000000001 TMtHrOut=316.45 EtaSubcooler=0.29000000000000004 DTshSubcooler=12.700000000000001 DTpinchEcon=6.1000000000000005 DTshEvi=14.3 CU_VarSpeedLt=28 CU_VarSpeedMt=31.333333333333332 CU_FixedSpeedMt=1 MT=7003,7003 LT=9005", {296.184, 303.25}},
        {"condUnitsFixedPressureBelowTheirOwn_38C", "5 TeLT=235.04999999999998 TeMT=266.95 TeAC=277.84999999999997 Tinterm=275.25 Tamb=311.07599999999996 QeReqLT=16290 QeReqMT=610 DTshLT=13.600000000000001 DTshLT_add=6.7 DTshMT=1.4 DTshMT_add=6.7 DTshIT=6.6000000000000005 DTshIT_add=6.300000000000001 PMaxReceiver=5.8e+06 PMaxGasCooler=1.325e+07 PgcFixed=7.42e+06 T_sc_min=268.45 T_sc_max=293.15 T_tc_min=299.95 DTsc=23.8 DT_amb_sc=10.6 DT_amb_tc=0.4 DTshSubcooler=15.600000000000001 DTpinchEcon=0.30000000000000004 DTshEvi=2.1 TDiscMax=390.34999999999997 CU_VarSpeedLt=27.333333333333332 CU_VarSpeedMt=82.66666666666667 CU_FixedSpeedMt=1 MT=7001 LT=9005,9003,9003", {290.15, 311.076}},
        // Parallel plants with no MT load (or a small one) whose MT pack ran
        // near its least speed in cold air: the MT cycle carried a few watts
        // more LT heat than its requirement named, the speed found left the
        // MT evaporators giving that back, and the LT stage was held short
        // (16,338 of 17,980 W from -11.2 °C on) though it met its load in
        // warmer air.
        {"parallelNoMtLoad_ltHeldInColdAir", "2 TeLT=240.64999999999998 TeMT=269.45 TeAC=278.65 Tinterm=280.25 Tamb=261.95 QeReqLT=17980 QeReqMT=0 QeReqIT=0.63 DTshLT=6 DTshLT_add=3.5 DTshMT=13.4 DTshMT_add=5.4 DTshIT=3.9000000000000004 DTshIT_add=7.1000000000000005 PMaxReceiver=6.24e+06 PMaxGasCooler=1.303e+07 PgcFixed=-2 T_sc_min=285.25 T_sc_max=301.54999999999995 T_tc_min=302.94999999999993 DTsc=2.5 DT_amb_sc=3.8 DT_amb_tc=0.5 TMtHrOut=300.15 EtaSubcooler=0.77 DTpinchEcon=8 DTshEvi=11.200000000000001 TDiscMax=389.95 CU_VarSpeedLt=55 CU_VarSpeedMt=61.833333333333336 MT=1015 LT=4003,3009,3009 IT=2005,2005", {253.15, 261.95, 273.15, 283.15, 296.149}},
        {"parallelNoMtLoad_ltHeldInColdAir_17kW", "2 TeLT=240.64999999999998 TeMT=269.45 TeAC=278.65 Tinterm=280.25 Tamb=261.95 QeReqLT=17000 QeReqMT=0 QeReqIT=0.63 DTshLT=6 DTshLT_add=3.5 DTshMT=13.4 DTshMT_add=5.4 DTshIT=3.9000000000000004 DTshIT_add=7.1000000000000005 PMaxReceiver=6.24e+06 PMaxGasCooler=1.303e+07 PgcFixed=-2 T_sc_min=285.25 T_sc_max=301.54999999999995 T_tc_min=302.94999999999993 DTsc=2.5 DT_amb_sc=3.8 DT_amb_tc=0.5 TMtHrOut=300.15 EtaSubcooler=0.77 DTpinchEcon=8 DTshEvi=11.200000000000001 TDiscMax=389.95 CU_VarSpeedLt=55 CU_VarSpeedMt=61.833333333333336 MT=1015 LT=4003,3009,3009 IT=2005,2005", {253.15, 261.95, 273.15, 283.15, 296.149}},
        {"parallelNoMtLoad_ltHeldInColdAir_40WMtLoad", "2 TeLT=240.64999999999998 TeMT=269.45 TeAC=278.65 Tinterm=280.25 Tamb=261.95 QeReqLT=17980 QeReqMT=40 QeReqIT=0.63 DTshLT=6 DTshLT_add=3.5 DTshMT=13.4 DTshMT_add=5.4 DTshIT=3.9000000000000004 DTshIT_add=7.1000000000000005 PMaxReceiver=6.24e+06 PMaxGasCooler=1.303e+07 PgcFixed=-2 T_sc_min=285.25 T_sc_max=301.54999999999995 T_tc_min=302.94999999999993 DTsc=2.5 DT_amb_sc=3.8 DT_amb_tc=0.5 TMtHrOut=300.15 EtaSubcooler=0.77 DTpinchEcon=8 DTshEvi=11.200000000000001 TDiscMax=389.95 CU_VarSpeedLt=55 CU_VarSpeedMt=61.833333333333336 MT=1015 LT=4003,3009,3009 IT=2005,2005", {253.15, 261.95, 273.15, 283.15, 296.149}},
        // A booster whose MT pack cannot carry the LT heat beside an AC
        // stage with the larger load: the AC stage gave way in cool air
        // (to 6,665 of 9,470 W at 14.2 °C) but ran whole beside the held LT
        // stage from 19 °C on. It gives way before the LT stage is held at
        // every ambient, as a smaller AC load does.
        {"acBesideHeldLt_booster", "1 TeLT=233.24999999999997 TeMT=258.25 TeAC=274.95 Tinterm=297 Tamb=287.34999999999997 QeReqLT=16170 QeReqMT=730 QeReqIT=9470 DTshLT=4.2 DTshLT_add=21.1 DTshMT=0.9 DTshMT_add=2.4000000000000004 DTshIT=4.4 DTshIT_add=42 PMaxReceiver=7.25e+06 PMaxGasCooler=1.175e+07 PgcFixed=-2 T_sc_min=282.34999999999997 T_sc_max=298.04999999999995 T_tc_min=299.44999999999993 DTsc=60.1 DT_amb_sc=10.6 DT_amb_tc=72.7 DTshSubcooler=1.6 DTpinchEcon=13.100000000000001 DTshEvi=5.300000000000001 TDiscMax=394.04999999999995 CU_VarSpeedLt=27.5 CU_VarSpeedMt=21.666666666666668 CU_FixedSpeedMt=1 MT=1005 LT=4007,3009 IT=2011", {280.15, 287.35, 290.15, 292.172}},
        {"acBesideHeldLt_booster_20kWAc", "1 TeLT=233.24999999999997 TeMT=258.25 TeAC=274.95 Tinterm=297 Tamb=287.34999999999997 QeReqLT=16170 QeReqMT=730 QeReqIT=20000 DTshLT=4.2 DTshLT_add=21.1 DTshMT=0.9 DTshMT_add=2.4000000000000004 DTshIT=4.4 DTshIT_add=42 PMaxReceiver=7.25e+06 PMaxGasCooler=1.175e+07 PgcFixed=-2 T_sc_min=282.34999999999997 T_sc_max=298.04999999999995 T_tc_min=299.44999999999993 DTsc=60.1 DT_amb_sc=10.6 DT_amb_tc=72.7 DTshSubcooler=1.6 DTpinchEcon=13.100000000000001 DTshEvi=5.300000000000001 TDiscMax=394.04999999999995 CU_VarSpeedLt=27.5 CU_VarSpeedMt=21.666666666666668 CU_FixedSpeedMt=1 MT=1005 LT=4007,3009 IT=2011", {280.15, 287.35, 290.15, 292.172}},
        {"acBesideHeldLt_booster_2kWAc", "1 TeLT=233.24999999999997 TeMT=258.25 TeAC=274.95 Tinterm=297 Tamb=287.34999999999997 QeReqLT=16170 QeReqMT=730 QeReqIT=2000 DTshLT=4.2 DTshLT_add=21.1 DTshMT=0.9 DTshMT_add=2.4000000000000004 DTshIT=4.4 DTshIT_add=42 PMaxReceiver=7.25e+06 PMaxGasCooler=1.175e+07 PgcFixed=-2 T_sc_min=282.34999999999997 T_sc_max=298.04999999999995 T_tc_min=299.44999999999993 DTsc=60.1 DT_amb_sc=10.6 DT_amb_tc=72.7 DTshSubcooler=1.6 DTpinchEcon=13.100000000000001 DTshEvi=5.300000000000001 TDiscMax=394.04999999999995 CU_VarSpeedLt=27.5 CU_VarSpeedMt=21.666666666666668 CU_FixedSpeedMt=1 MT=1005 LT=4007,3009 IT=2011", {280.15, 287.35, 290.15, 292.172}},
        // A parallel plant whose gas-cooler pressure limit (56.7 bar) lies
        // below the air's condensing pressure: in air warmer than the gas's
        // saturation at that pressure its outlet, held at the air, is vapour;
        // it was taken for a liquid 0.3 K below the air (255 kJ/kg, inside the
        // dome), and the plant ran as if the gas cooler condensed.
        {"limitBelowCondensing_outletIsVapour", "2 TeLT=242.95 TeMT=260.25 TeAC=278.34999999999997 Tinterm=268.75 Tamb=293.04999999999995 QeReqLT=1860 QeReqMT=23120 QeReqIT=0.96 DTshLT=21.400000000000002 DTshLT_add=44.6 DTshMT=2.5 DTshMT_add=1.2000000000000002 DTshIT=6.1000000000000005 DTshIT_add=7.9 PMaxReceiver=990000 PMaxGasCooler=5.67e+06 PgcFixed=-2 T_sc_min=272.25 T_sc_max=289.15 T_tc_min=299.04999999999995 DTsc=14 DT_amb_sc=4.7 DT_amb_tc=1.1 DTltDesupMax=5.800000000000001 TMtHrOut=408.45 DTpinchEcon=6.9 DTshEvi=4.800000000000001 TDiscMax=394.54999999999995 CU_VarSpeedLt=37.333333333333336 CU_VarSpeedMt=29 MT=1015,1017 LT=4007,4007 IT=2003,2013,2001", {292.5, 292.744, 293.04999999999995, 293.5}},
        // Injection plants whose MT evaporators, starved by the LT heat in
        // hot air (a gas cooler held at 75.5 and 74.7 bar, its outlet leaving
        // little liquid), missed their load stood at 0 W, where the same
        // plant without its MT load ran its LT stage: the MT pack now lifts
        // the LT heat with its evaporators idle, the MT stage short.
        {"injectionMtStarved_economiserLtRuns", "3 TeLT=234.85 TeMT=260.45 TeAC=277.45 Tinterm=241.3 Tamb=316.05 QeReqLT=1570 QeReqMT=9560 QeReqIT=33050 DTshLT=2 DTshLT_add=8.2 DTshMT=13.3 DTshMT_add=0.9 DTshIT=9.9 DTshIT_add=9.9 PMaxReceiver=4.58e+06 PMaxGasCooler=9.47e+06 PgcFixed=7.55e+06 T_sc_min=271.05 T_sc_max=300.95 T_tc_min=302.45 DT_amb_sc=5.6 DT_amb_tc=3.4 DTltDesupMax=7.4 TMtHrOut=299.35 DTpinchEcon=2 DTshEvi=4.6 TDiscMax=415.25 CU_VarSpeedLt=38 CU_VarSpeedMt=34.666666666666664 CU_FixedSpeedMt=1 MT=6001 LT=4007,4001 IT=2003,2013", {314.15, 315.15, 316.05, 316.15}},
        {"injectionMtStarved_flashTankLtRuns", "4 TeLT=235.45 TeMT=263.45 TeAC=281.35 Tinterm=258.2 Tamb=316.585 QeReqLT=22560 QeReqMT=40470 DTshLT=3.8 DTshLT_add=8.6 DTshMT=7.3 DTshMT_add=4.4 DTshIT=8.7 DTshIT_add=3.4 PMaxReceiver=7.11e+06 PMaxGasCooler=9.59e+06 PgcFixed=7.47e+06 T_sc_min=286.55 T_sc_max=298.65 T_tc_min=299.15 DTsc=4.1 DT_amb_sc=3.8 DT_amb_tc=1.7 TMtHrOut=298.25 EtaSubcooler=0.87 DTshSubcooler=8 DTpinchEcon=10.2 DTshEvi=10.7 TDiscMax=412.35 CU_VarSpeedLt=28 CU_VarSpeedMt=36.5 MT=5007,5007 LT=4003,3007,3009", {315.15, 316.15, 316.585}},
    };
    return rows;
}
// clang-format on

// The plants users have seen fail, each at the ambients it was seen at: every
// check holds but the listed ones, and each listed failure still occurs.
TEST(InputRecordSeenPlants, EveryCheckHoldsButTheListed)
{
    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};
    for (const SeenPlant& row : SeenPlants()) {
        SCOPED_TRACE(row.name);
        DrawnPlant plant{example::ParseCaseLine(row.caseLine), row.ambients_K, "", ""};
        plant.point.Inputs.Tamb = row.ambients_K.front();
        // A stage the line names without compressors ("IT=") has none.
        auto& stages = plant.point.Stages;
        stages.erase(std::remove_if(stages.begin(), stages.end(), [](const auto& s) { return s.Products.empty(); }),
                     stages.end());
        Tallies tallies(&std::cout);
        const auto failures = CheckPlant(S, plant, tallies, TCheckSet::Every);
        std::set<std::string> known;
        for (const KnownRowFailure& f : KnownRowFailures()) {
            if (std::string(f.row) != row.name)
                continue;
            known.insert(f.check);
            const bool occurs = std::any_of(failures.begin(), failures.end(),
                                            [&](const auto& failure) { return ListedAs(failure.first) == f.check; });
            EXPECT_TRUE(occurs) << "listed failure no longer occurs (remove its row): {\"" << f.row << "\", \""
                                << f.check << "\"}";
        }
        for (const auto& [check, first] : failures)
            EXPECT_TRUE(known.count(ListedAs(check)) != 0)
                << "unlisted failure: {\"" << row.name << "\", \"" << ListedAs(check) << "\"}\n    " << first;
    }
}

} // namespace
} // namespace glacimo::test::input_record
