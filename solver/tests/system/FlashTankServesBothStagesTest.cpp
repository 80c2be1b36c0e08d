// Configuration 4's flash tank lies between its two stages: a lower tank
// gives the LT evaporators a colder liquid, a higher one sends less flash gas
// through the bypass to the MT suction. Where a stage whose compressors all
// run at their top falls short at the pressure the injection search settles
// on, while another pressure within the valves' reach meets every load, the
// plant runs at such a pressure; where none does, the stage short says so.
// Rows: the plants seen short that way (the LT stage 5-18 % short from 20 to
// 40 °C with the tank floating at 45-50 bar, met at 48 °C; the MT evaporators
// 13 % short at 44 °C with the tank lowered to 27 bar, where a tank at 51 bar
// met them). At every point every stage meets its load or says why, and the
// pressure falls along the flow from the gas cooler to the tank and on to the
// MT suction at every level. Drawn plants along the ambient: no stage short
// below a warmer point that meets its load unless its envelope or its
// discharge limit says why.

#include "CaseLine.h"
#include "InputRecordDraws.h"
#include "InputRecordPoint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace glacimo::test {
namespace {

using input_record::Celsius;
using input_record::PointSummary;
using input_record::StageLoad;

constexpr double T0 = 273.15;
//! Pressures compared along the flow agree within this. Units: Pa.
constexpr double PressureTolerance_Pa = 1.0;
constexpr std::int32_t Levels[] = {CSOLVER_LEVEL_WEIGHTED, CSOLVER_LEVEL_MAXIMUM, CSOLVER_LEVEL_MINIMUM};
//! Warnings by which a stage says it is short of its load.
constexpr std::int32_t SaysShort = (1 << CSOLVER_WARNING_CAP_TOO_LOW) | (1 << CSOLVER_WARNING_TC_NOT_FOUND) |
                                   (1 << CSOLVER_WARNING_OUT_OF_ENVELOPE) | (1 << CSOLVER_WARNING_T_DISC_TOO_HIGH);
//! Warnings that excuse a stage short below a warmer point that meets.
constexpr std::int32_t LimitSaysWhy = (1 << CSOLVER_WARNING_OUT_OF_ENVELOPE) | (1 << CSOLVER_WARNING_T_DISC_TOO_HIGH);

struct FlashTankRow {
    const char* name;
    //! The plant's case line without its ambient.
    const char* line;
    std::vector<double> ambients_K;
    //! Every stage meets its load at these ambients.
    bool everyLoadMet;
};

// clang-format off
const FlashTankRow Rows[] = {
    {"ltShortWhileTheTankFloatsHigh",
     "4 TeLT=232.95 TeMT=259.85 TeAC=277.85 Tinterm=269.95 DTshLT=2.5 DTshLT_add=3.3 DTshMT=1.9 DTshMT_add=9.1 DTshIT=9 DTshIT_add=6.4 PMaxReceiver=5960000 PMaxGasCooler=10780000 PgcFixed=-2 T_tc_min=302.95 T_sc_max=296.95 T_sc_min=285.35 DTsc=4.9 DT_amb_sc=7.4 DT_amb_tc=2.1 DTltDesupMax=23.9 TMtHrOut=-1 EtaSubcooler=0.98 DTshSubcooler=0 DTpinchEcon=1.8 DTshEvi=12.4 TDiscMax=401.85 CU_VarSpeedLt=51.4 CU_VarSpeedMt=48.4 QeReqMT=40000 QeReqLT=6240 QeReqIT=0 MT=5005,5003 LT=4005,4005 IT= Tamb=",
     {293.15, 303.15, 313.15, 321.15}, true},
    {"mtShortWhereTheTankWasLowered",
     "4 TeLT=233.05 TeMT=260.25 TeAC=274.05 Tinterm=278.15 DTshLT=5.1 DTshLT_add=6.3 DTshMT=14.9 DTshMT_add=9.2 DTshIT=11.1 DTshIT_add=6 PMaxReceiver=5950000 PMaxGasCooler=10000000 PgcFixed=-1 T_tc_min=304.05 T_sc_max=294.05 T_sc_min=285.65 DTsc=1.9 DT_amb_sc=4 DT_amb_tc=2.8 DTltDesupMax=0 TMtHrOut=305.65 EtaSubcooler=0.69 DTshSubcooler=25.5 DTpinchEcon=3.3 DTshEvi=13.8 TDiscMax=391.25 CU_VarSpeedLt=65.8 CU_VarSpeedMt=52.6 QeReqMT=18000 QeReqLT=8760 QeReqIT=0 MT=5003 LT=3001,4007 IT= Tamb=",
     {310.15, 317.15}, true},
    // Warmer, the MT evaporators short (where the tank could serve them only
    // with the LT stage stepping up, or no pressure within reach does): they
    // say so.
    {"mtShortWarmerSaysSo",
     "4 TeLT=233.05 TeMT=260.25 TeAC=274.05 Tinterm=278.15 DTshLT=5.1 DTshLT_add=6.3 DTshMT=14.9 DTshMT_add=9.2 DTshIT=11.1 DTshIT_add=6 PMaxReceiver=5950000 PMaxGasCooler=10000000 PgcFixed=-1 T_tc_min=304.05 T_sc_max=294.05 T_sc_min=285.65 DTsc=1.9 DT_amb_sc=4 DT_amb_tc=2.8 DTltDesupMax=0 TMtHrOut=305.65 EtaSubcooler=0.69 DTshSubcooler=25.5 DTpinchEcon=3.3 DTshEvi=13.8 TDiscMax=391.25 CU_VarSpeedLt=65.8 CU_VarSpeedMt=52.6 QeReqMT=18000 QeReqLT=8760 QeReqIT=0 MT=5003 LT=3001,4007 IT= Tamb=",
     {318.15, 321.15}, false},
};
// clang-format on

class FlashTankServesBothStages : public ::testing::Test {
protected:
    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};

    //! Every level with flow: the gas cooler's outlet, the flash tank and
    //! the MT suction in falling order of pressure. Empty where it holds.
    std::string PressureOrder(std::int32_t Id) const
    {
        std::string found;
        for (const std::int32_t level : Levels) {
            std::vector<double> P(CSOLVER_MAX_STATE_POINTS, 0.0);
            std::vector<double> m(CSOLVER_MAX_STATE_POINTS, 0.0);
            EXPECT_EQ(F.GetStatePoints(Id, CSOLVER_PROP_PRESSURE, level, CSOLVER_MAX_STATE_POINTS, P.data()),
                      CSOLVER_SUCCESS);
            EXPECT_EQ(F.GetStatePoints(Id, CSOLVER_PROP_MASS_FLOW, level, CSOLVER_MAX_STATE_POINTS, m.data()),
                      CSOLVER_SUCCESS);
            if (!(m[CSOLVER_POINT_SUCTION] > 0.0))
                continue;
            const double gasCooler = P[CSOLVER_POINT_GAS_COOLER_OUT];
            const double tank = P[CSOLVER_POINT_RECEIVER_LIQUID];
            const double suction = P[CSOLVER_POINT_SUCTION];
            if (gasCooler < tank - PressureTolerance_Pa || tank < suction - PressureTolerance_Pa)
                found += input_record::Text(" level ", level, ": gas cooler ", gasCooler / 1e5, " bar, tank ",
                                            tank / 1e5, " bar, suction ", suction / 1e5, " bar;");
        }
        return found;
    }
};

class FlashTankRows : public FlashTankServesBothStages, public ::testing::WithParamInterface<FlashTankRow> {};

TEST_P(FlashTankRows, EveryStageMeetsItsLoadOrSaysWhy)
{
    const FlashTankRow& row = GetParam();
    for (const double T_K : row.ambients_K) {
        const std::string line = row.line + input_record::Text(T_K);
        SCOPED_TRACE(line);
        const example::ExamplePoint p = example::ParseCaseLine(line);
        const std::int32_t id = S.Create(p);
        const PointSummary sum = input_record::CalculatePoint(S, id, p);
        ASSERT_EQ(sum.status, CSOLVER_SUCCESS) << sum.failure;
        EXPECT_TRUE(sum.solved) << sum.failure;
        ASSERT_EQ(sum.stages.size(), 2u);
        for (const StageLoad& s : sum.stages) {
            EXPECT_TRUE(s.Meets() || (s.warnings & SaysShort) != 0) << s.Describe();
            if (row.everyLoadMet) {
                EXPECT_TRUE(s.Meets()) << s.Describe();
            } else if (s.Short()) {
                EXPECT_NE(s.warnings & (1 << CSOLVER_WARNING_CAP_TOO_LOW), 0) << s.Describe();
            }
        }
        EXPECT_EQ(PressureOrder(id), "");
        F.ProjectClose(id);
    }
}

INSTANTIATE_TEST_SUITE_P(SeenPlants, FlashTankRows, ::testing::ValuesIn(Rows),
                         [](const ::testing::TestParamInfo<FlashTankRow>& row) { return std::string(row.param.name); });

//! Drawn plants of configuration 4 within the window's ranges, along the
//! ambient from -10 to 48 °C, closer where the tank trades one stage
//! against the other.
constexpr std::uint32_t FirstPlant = 770000;
constexpr std::uint32_t PlantsPerShard = 12;
constexpr std::uint32_t Shards = 4;

std::vector<double> Ambients_K()
{
    std::vector<double> ambients;
    for (int c = -10; c < 30; c += 2)
        ambients.push_back(T0 + c);
    for (int k = 0; k <= 36; ++k)
        ambients.push_back(T0 + 30.0 + 0.5 * k);
    return ambients;
}

class FlashTankDrawnPlants : public FlashTankServesBothStages, public ::testing::WithParamInterface<std::uint32_t> {};

TEST_P(FlashTankDrawnPlants, NoStageShortBelowAWarmerPointThatMeets)
{
    std::uint32_t drawn = 0;
    int points = 0;
    for (std::uint32_t k = FirstPlant + GetParam() * 1000; drawn < PlantsPerShard; ++k) {
        const input_record::DrawnPlant plant = input_record::DrawPlant(TAVRIN_QVI_FLASHTANK, k);
        if (!plant.outsideField.empty())
            continue;
        ++drawn;
        const std::int32_t id = S.Create(plant.point);
        std::vector<PointSummary> series;
        for (const double T_K : Ambients_K()) {
            example::ExamplePoint p = plant.point;
            p.Inputs.Tamb = T_K;
            series.push_back(input_record::CalculatePoint(S, id, p));
            series.back().caseLine = example::FormatCaseLine(p);
            if (series.back().status == CSOLVER_SUCCESS) {
                ++points;
                EXPECT_EQ(PressureOrder(id), "") << series.back().caseLine;
            }
        }
        F.ProjectClose(id);
        for (std::size_t a = 0; a < series.size(); ++a) {
            for (const StageLoad& s : series[a].stages) {
                if (!s.Short() || (s.warnings & LimitSaysWhy) != 0)
                    continue;
                for (std::size_t b = a + 1; b < series.size(); ++b) {
                    const auto meets = [&s](const StageLoad& o) { return std::string(o.name) == s.name && o.Meets(); };
                    if (std::any_of(series[b].stages.begin(), series[b].stages.end(), meets)) {
                        ADD_FAILURE() << series[a].caseLine << "\n  " << s.Describe() << " at "
                                      << Celsius(series[a].T_K) << ", meets it at " << Celsius(series[b].T_K);
                        break;
                    }
                }
            }
        }
    }
    EXPECT_GT(points, 0);
}

INSTANTIATE_TEST_SUITE_P(AlongTheAmbient, FlashTankDrawnPlants, ::testing::Range<std::uint32_t>(0, Shards),
                         [](const ::testing::TestParamInfo<std::uint32_t>& shard) {
                             return "shard" + std::to_string(shard.param);
                         });

} // namespace
} // namespace glacimo::test
