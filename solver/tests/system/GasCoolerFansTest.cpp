// The gas cooler's fans run while the MT discharge brings the gas cooler heat
// and stand while it brings none. Seen on boosters with parallel compression
// whose MT pack runs on and off: below the subcritical limit the minimum level
// (the pack off) drew no fan power, from the transcritical rule on it drew the
// full fan power with every compressor standing, so the plant's power stepped
// by up to 11 % within 0.1 K where equal trigger points hand the outlet from
// one rule to the other. Where heat recovery took all the heat the fans
// stood likewise, while the last watt left to the gas cooler ran them.
// Rows: the plants seen, across the hand-over. Sweep: drawn plants of every
// configuration with a gas cooler, with and without heat recovery, along the
// ambient: at every level, fans only with running compressors, and on the
// boosters running compressors with their fans.

#include "CaseLine.h"
#include "HighSideChecks.h"
#include "PointLoads.h"
#include "RecordDraws.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace glacimo::test::gas_cooler_fans {
namespace {

//! Largest relative change of the plant's power, fans included, between
//! neighbours 0.1 K apart across the hand-over of the seen plants.
constexpr double HandOverStepMax = 0.01;
//! Ambients 0.1 K apart. Units: K.
constexpr double NeighbourStep_K = 0.1;

//! The first plant number of the sweep (apart from the other sweeps').
constexpr std::uint32_t FirstFanPlant = 7950000;
//! Plants drawn per configuration in the default run (the four take a few
//! seconds in a Release build).
constexpr std::uint32_t FanPlants = 6;

//! One level's compressors and fans.
struct LevelDrive {
    double compressors_W = 0.0; //!< MT and IT compressors, which discharge into the gas cooler
    double fans_W = 0.0;        //!< the MT stage's fans: the gas cooler's
    double plant_W = 0.0;       //!< every stage's compressors and fans
};

std::vector<LevelDrive> ReadDrives(const SolverClient& S, std::int32_t Id, const example::ExamplePoint& P)
{
    std::vector<LevelDrive> levels;
    const bool hasIt = HasIt(P.Cycle);
    for (std::int32_t level = CSOLVER_LEVEL_WEIGHTED; level <= CSOLVER_LEVEL_MINIMUM; ++level) {
        const LevelRead l = ReadLevel(S, Id, level, hasIt);
        const double it_W = hasIt ? l.it.WComp : 0.0;
        levels.push_back({l.mt.WComp + it_W, l.mt.WFan, l.lt.WComp + l.lt.WFan + l.mt.WComp + l.mt.WFan + it_W});
    }
    return levels;
}

//! The fans' failures of one calculated point, each with its figures: fans
//! that run with every compressor standing, and on the boosters (whose
//! exports give the gas cooler's fan power) compressors that run without
//! them.
std::vector<std::string> FanFailures(const std::vector<LevelDrive>& Levels, const example::ExamplePoint& P)
{
    std::vector<std::string> failed;
    const bool booster = P.Cycle == STANDARD_BOOSTER || P.Cycle == BOOSTER_PARALLEL;
    for (std::size_t level = 0; level < Levels.size(); ++level) {
        const LevelDrive& d = Levels[level];
        const bool running = d.compressors_W > 0.0;
        const bool fans = d.fans_W > 0.0;
        if (running ? fans || !booster : !fans)
            continue;
        std::ostringstream f;
        f << "level " << level << ": compressors " << d.compressors_W << " W, gas-cooler fans " << d.fans_W << " W <- "
          << example::FormatCaseLine(P);
        failed.push_back(f.str());
    }
    return failed;
}

struct HandOverRow {
    const char* name;
    const char* line; //!< the colder of the two neighbours
};

void PrintTo(const HandOverRow& Row, std::ostream* Os)
{
    *Os << Row.line;
}

// clang-format off
const HandOverRow HandOverRows[] = {
    // The MT pack on and off; the outlet reaches the limits of 19.6 °C at
    // 18.0 °C air: the pack's off time drew the full fan power from there on.
    {"parallel_packOnOff_at17_9C",
     "2 TeLT=234.25 TeMT=270.25 TeAC=271.95 Tinterm=289.1 Tamb=291.05 QeReqLT=4660 QeReqMT=28280 QeReqIT=0.51 "
     "DTshLT=6.8 DTshLT_add=7 DTshMT=13.7 DTshMT_add=8 DTshIT=8 DTshIT_add=5.2 PMaxReceiver=5.96e+06 "
     "PMaxGasCooler=9.53e+06 PgcFixed=-2 T_sc_min=276.35 T_sc_max=292.75 T_tc_min=292.75 DTsc=2.5 DT_amb_sc=4.1 "
     "DT_amb_tc=0.8 DTltDesupMax=15.3 TMtHrOut=299.25 DTpinchEcon=2 DTshEvi=2.5 TDiscMax=418.25 CU_VarSpeedLt=42.5 "
     "CU_VarSpeedMt=32 MT=1035,1011,1021 LT=4003,4009 IT=2007,2005"},
    // Heat recovery takes all the heat from 17.4 °C air on: the fans stood
    // there while the last 321 W left to the gas cooler at 17.3 °C ran them.
    {"parallel_packOnOff_at17_3C",
     "2 TeLT=242.35 TeMT=265.35 TeAC=277.05 Tinterm=275.35 Tamb=290.45 QeReqLT=11000 QeReqMT=71020 QeReqIT=0.2 "
     "DTshLT=0.8 DTshLT_add=3.3 DTshMT=1.4 DTshMT_add=6.5 DTshIT=0.7 DTshIT_add=8.3 PMaxReceiver=6.44e+06 "
     "PMaxGasCooler=1.229e+07 PgcFixed=-2 T_sc_min=271.65 T_sc_max=299.65 T_tc_min=299.65 DTsc=1.5 DT_amb_sc=10.5 "
     "DT_amb_tc=1.9 TMtHrOut=299.55 EtaSubcooler=0.83 DTpinchEcon=5.1 DTshEvi=3.9 TDiscMax=396.75 "
     "CU_VarSpeedLt=48.833333333333336 CU_VarSpeedMt=42.166666666666664 CU_FixedSpeedMt=1 MT=1035,1025,1021 "
     "LT=4011,3005 IT=2003,2009,2013"},
};
// clang-format on

template <typename Param>
class FansThroughTheLibrary : public ::testing::TestWithParam<Param> {
protected:
    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};
};

using GasCoolerFansAtTheHandOver = FansThroughTheLibrary<HandOverRow>;

TEST_P(GasCoolerFansAtTheHandOver, PlantPowerRunsOnAndFansStandWithTheCompressors)
{
    const example::ExamplePoint colder = example::ParseCaseLine(GetParam().line);
    example::ExamplePoint warmer = colder;
    warmer.Inputs.Tamb += NeighbourStep_K;
    const std::int32_t id = S.Create(colder);
    ASSERT_GE(id, 0);
    std::vector<double> plant_W;
    for (const example::ExamplePoint& p : {colder, warmer}) {
        ASSERT_EQ(S.Calculate(id, p.Inputs), CSOLVER_SUCCESS);
        const std::vector<LevelDrive> levels = ReadDrives(S, id, p);
        for (const std::string& f : FanFailures(levels, p))
            ADD_FAILURE() << f;
        plant_W.push_back(levels.front().plant_W);
    }
    EXPECT_LE(std::fabs(plant_W[1] - plant_W[0]), HandOverStepMax * std::min(plant_W[0], plant_W[1]))
        << plant_W[0] << " W, then " << plant_W[1] << " W 0.1 K warmer";
    EXPECT_EQ(F.ProjectClose(id), CSOLVER_SUCCESS);
}

INSTANTIATE_TEST_SUITE_P(ReportedPlants, GasCoolerFansAtTheHandOver, ::testing::ValuesIn(HandOverRows),
                         [](const ::testing::TestParamInfo<HandOverRow>& Info) {
                             return std::string(Info.param.name);
                         });

using GasCoolerFansSweep = FansThroughTheLibrary<std::int32_t>;

TEST_P(GasCoolerFansSweep, FansRunOnlyWithTheCompressorsAtEveryLevel)
{
    const std::int32_t cycle = GetParam();
    std::vector<std::string> failures;
    int running = 0, standing = 0;
    std::uint32_t index = FirstFanPlant;
    for (std::uint32_t k = 0; k < FanPlants; ++k, ++index) {
        example::ExamplePoint plant = high_side::PlantWithinRanges(cycle, index).point;
        record_draws::Draws d(index);
        // Every other plant with heat recovery that may take all the heat.
        plant.Inputs.TMtHrOut = k % 2 == 0 ? d.KelvinOnGrid(0.0, 35.0) : static_cast<double>(CSOLVER_NOT_GIVEN);
        const std::int32_t id = S.Create(plant);
        ASSERT_GE(id, 0);
        for (double C = -10.0; C <= 40.0 + 1e-9; C += 2.5) {
            example::ExamplePoint p = plant;
            p.Inputs.Tamb = 273.15 + C;
            if (S.Calculate(id, p.Inputs) != CSOLVER_SUCCESS)
                continue;
            const std::vector<LevelDrive> levels = ReadDrives(S, id, p);
            for (const LevelDrive& l : levels)
                ++(l.compressors_W > 0.0 ? running : standing);
            for (const std::string& f : FanFailures(levels, p))
                if (failures.size() < 20)
                    failures.push_back(f);
        }
        EXPECT_EQ(F.ProjectClose(id), CSOLVER_SUCCESS);
    }
    for (const std::string& f : failures)
        ADD_FAILURE() << f;
    EXPECT_GT(running, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryConfigurationWithAGasCooler, GasCoolerFansSweep,
                         ::testing::Values(STANDARD_BOOSTER, BOOSTER_PARALLEL, TAVRIN_QVI_ECO, TAVRIN_QVI_FLASHTANK),
                         [](const ::testing::TestParamInfo<std::int32_t>& Info) {
                             return "config" + std::to_string(Info.param);
                         });

} // namespace
} // namespace glacimo::test::gas_cooler_fans
