// Boosters whose MT evaporators carry a few hundred watts or less beside an
// LT stage and an AC stage of tens of kilowatts. The LT evaporators' capacity
// on the liquid the MT cycle gives them may miss the one the LT stage found
// by a watt or so (the two cycles' liquids differ by a trifle), and what they
// miss goes to the MT evaporators: a 50 W MT load got 51.2 W, a 230 W one
// 232.3 W, unwarned. Before that liquid settled, an AC stage beside an MT
// pack below its top was held to what looked like a want of capacity: a
// 37.8 kW AC stage got 3.8 kW in cold air and its whole load from 6.3 °C on.
// Checked on the seen plants and neighbours along the ambient and the MT
// load: every level balances, no negative flow, every stage meets its load
// or says why, no stage short below a warmer point that meets it, no
// failure between neighbours that solve (InputRecordChecks.h, checks 0 to 8).
// An AC stage that gives way beside an MT pack at its top took MT
// evaporators that met their load alone (13,481 W of 13,610 W) below it
// (13,417.6 W): it now leaves them meeting it. A plant whose AC load the
// stages ran with left the MT evaporators running backwards beside even a
// trace of the LT load stood (0 W at 44.000 °C, running at 43.999 °C and
// 44.001 °C): the AC stage now gives way wholly before the plant stands.

#include "CaseLine.h"
#include "InjectionDraws.h"
#include "InputRecordChecks.h"
#include "InputRecordPoint.h"
#include "PointLoads.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace glacimo::test {
namespace {

//! A seen plant, the MT load it is calculated with (W; the case line's own
//! where 0) and the ambients it is followed along (°C, K apart).
struct SmallMtLoadRow {
    const char* name;
    const char* line;
    double QeReqMT_W;
    double from_C;
    double to_C;
    double step_K;
};

void PrintTo(const SmallMtLoadRow& Row, std::ostream* os)
{
    *os << Row.line << " MT load " << Row.QeReqMT_W << " W from " << Row.from_C << " to " << Row.to_C << " °C";
}

//! A 50 W MT load beside a 17 kW LT load and a 37.8 kW AC load, a fixed
//! 95.7 bar.
constexpr const char* FixedPressureAcPlant =
    "1 TeLT=231.45 TeMT=259.55 TeAC=277.05 Tinterm=267.65 QeReqLT=17020 QeReqMT=50 QeReqIT=37760 DTshLT=13.7 "
    "DTshLT_add=7.3 DTshMT_add=4.3 DTshIT=2.2 DTshIT_add=4.6 PMaxReceiver=5.31e+06 PMaxGasCooler=1.244e+07 "
    "PgcFixed=9.57e+06 T_sc_min=278.85 T_sc_max=300.05 T_tc_min=302.05 DTsc=1.3 DT_amb_sc=10.3 DT_amb_tc=3.7 "
    "TMtHrOut=297.25 DTshSubcooler=18.9 DTpinchEcon=11 DTshEvi=12.1 TDiscMax=397.55 CU_VarSpeedLt=25.833333333333332 "
    "CU_VarSpeedMt=166.66666666666666 MT=1011 LT=3009,3009 IT=2015";
//! A 230 W MT load beside a 22.1 kW LT load its three fixed LT compressors
//! cannot carry and a 40.9 kW AC load, a fixed 81.5 bar.
constexpr const char* LtAtItsTopPlant =
    "1 TeLT=244.05 TeMT=262.65 TeAC=280.35 Tinterm=290.2 QeReqLT=22100 QeReqMT=230 QeReqIT=40880 DTshLT=13.8 "
    "DTshLT_add=0.3 DTshMT=8.4 DTshMT_add=2.2 DTshIT=5.1 DTshIT_add=2.2 PMaxReceiver=6.21e+06 PMaxGasCooler=9.02e+06 "
    "PgcFixed=8.15e+06 T_sc_min=280.45 T_sc_max=289.15 T_tc_min=301.55 DTsc=0.2 DT_amb_sc=3.5 DT_amb_tc=2.4 "
    "DTltDesupMax=1.4 DTpinchEcon=5.5 DTshEvi=12.1 TDiscMax=417.15 CU_VarSpeedLt=28.333333333333332 MT=1015 "
    "LT=4005,4005,4005 IT=2003,2013";

//! A 13.6 kW MT load beside an LT load of 18.9 kW its two fixed LT
//! compressors cannot carry and a 19 kW AC load, the MT pack at its top,
//! equal trigger points.
constexpr const char* MtPackAtItsTopPlant =
    "1 TeLT=240.55 TeMT=265.15 TeAC=279.85 Tinterm=273.1 QeReqLT=18930 QeReqMT=13610 QeReqIT=18990 DTshLT=3.3 "
    "DTshLT_add=1.3 DTshMT=9.7 DTshMT_add=1.3 DTshIT=10.9 DTshIT_add=1.9 PMaxReceiver=7.08e+06 "
    "PMaxGasCooler=1.248e+07 PgcFixed=-2 T_sc_min=268.75 T_sc_max=301.95 T_tc_min=301.95 DTsc=0.5 DT_amb_sc=8.4 "
    "DT_amb_tc=3 TMtHrOut=315.85 EtaSubcooler=0.32 DTshSubcooler=4.7 DTpinchEcon=14.4 DTshEvi=4.4 TDiscMax=414.25 "
    "CU_VarSpeedLt=67.66666666666667 CU_VarSpeedMt=55.166666666666664 MT=1015 LT=3001,3001 IT=2007,2013";

//! A 21.4 kW AC stage and a 19.2 kW LT stage beside one small MT
//! compressor at a fixed 74.8 bar: in hot air the MT pack carries no more
//! than a trace of the LT load.
constexpr const char* SmallMtCompressorPlant =
    "1 TeLT=244.15 TeMT=262.25 TeAC=275.65 Tinterm=267.9 QeReqLT=19150 QeReqMT=7220 QeReqIT=21360 DTshLT=9.8 "
    "DTshLT_add=1.1 DTshMT=10.7 DTshMT_add=9.9 DTshIT=1.2 DTshIT_add=9.1 PMaxReceiver=6.35e+06 PMaxGasCooler=9.63e+06 "
    "PgcFixed=7.48e+06 T_sc_min=271.25 T_sc_max=293.05 T_tc_min=293.05 DTsc=1.2 DT_amb_sc=3.3 DT_amb_tc=1 "
    "DTltDesupMax=21.2 TMtHrOut=316.55 DTshSubcooler=6.3 DTpinchEcon=6.8 DTshEvi=10.8 TDiscMax=418.35 "
    "CU_VarSpeedLt=111.83333333333333 CU_VarSpeedMt=63.333333333333336 CU_FixedSpeedMt=1 MT=1005 LT=4001 "
    "IT=2005,2011,2003";

const SmallMtLoadRow SmallMtLoadRows[] = {
    // 51.2 W for 50 W at -8.5 °C, the AC stage held to 3.8 kW from -12 to
    // 6.2 °C and met from 6.3 °C on.
    {"mt50W_acBesideIt", FixedPressureAcPlant, 0.0, -13.0, 8.0, 0.5},
    {"mt20W_acBesideIt", FixedPressureAcPlant, 20.0, -10.0, 8.0, 1.0},
    {"mt200W_acBesideIt", FixedPressureAcPlant, 200.0, -10.0, 8.0, 1.0},
    // 232.3 W for 230 W at 11.001 °C.
    {"mt230W_ltAtItsTop", LtAtItsTopPlant, 0.0, 8.001, 14.001, 0.5},
    {"mt100W_ltAtItsTop", LtAtItsTopPlant, 100.0, 8.0, 14.0, 1.0},
    {"mt1000W_ltAtItsTop", LtAtItsTopPlant, 1000.0, 8.0, 14.0, 1.0},
    // Stood at 44.000 °C between 43.999 °C and 44.001 °C, where the AC stage
    // was held beside an LT stage held to 150 W and 107 W: the AC load the
    // stages ran with left the MT evaporators running backwards even beside
    // a trace of the LT load.
    {"acGivesWayBeforeTheLtStage_millikelvins", SmallMtCompressorPlant, 0.0, 43.99, 44.01, 0.001},
    {"acGivesWayBeforeTheLtStage_alongTheAir", SmallMtCompressorPlant, 0.0, 38.0, 46.0, 0.5},
};

//! The exports, linked in.
class SmallMtLoadExports {
protected:
    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};
};

class AcStageGivingWay : public SmallMtLoadExports, public ::testing::Test {};

class SmallMtLoadBesideLargeStages : public SmallMtLoadExports, public ::testing::TestWithParam<SmallMtLoadRow> {};

TEST_P(SmallMtLoadBesideLargeStages, EveryCheckHoldsAlongTheAmbient)
{
    const SmallMtLoadRow& row = GetParam();
    example::ExamplePoint p = example::ParseCaseLine(row.line);
    if (row.QeReqMT_W > 0.0)
        p.Inputs.QeReqMT = row.QeReqMT_W;
    std::vector<double> ambients;
    for (double t = row.from_C; t <= row.to_C + 1e-9; t += row.step_K)
        ambients.push_back(273.15 + t);
    p.Inputs.Tamb = ambients.front();
    input_record::Tallies tallies;
    input_record::CheckPlant(S, {p, ambients, "", ""}, tallies);
    for (const auto& [check, t] : tallies.Checks()) {
        EXPECT_EQ(t.failed, 0) << check << ": " << t.failed << " of " << t.checked << " fail; first:\n    "
                               << (t.examples.empty() ? "" : t.examples.front());
    }
}

INSTANTIATE_TEST_SUITE_P(SeenPlants, SmallMtLoadBesideLargeStages, ::testing::ValuesIn(SmallMtLoadRows),
                         [](const ::testing::TestParamInfo<SmallMtLoadRow>& row) {
                             return std::string(row.param.name);
                         });

//! Ambients (°C) at which the MT evaporators of MtPackAtItsTopPlant meet
//! their load without the AC stage: at 24.7 °C they got 13,481 W of 13,610 W
//! alone, and the AC stage held beside them took them to 13,417.6 W.
constexpr double MtMeetsAloneAmbients_C[] = {24.0, 24.3, 24.5, 24.7};

// An AC stage that gives way to the MT evaporators takes from them no more
// than what is left of their slack where they meet their load alone: the MT
// stage still meets it, and the AC stage says it is short. Each point in a
// project of its own, as a user calculates one.
TEST_F(AcStageGivingWay, AcStageHeldBesideAnMtStageThatMeetsAloneLeavesItMeeting)
{
    example::ExamplePoint p = example::ParseCaseLine(MtPackAtItsTopPlant);
    for (const double ambient_C : MtMeetsAloneAmbients_C) {
        p.Inputs.Tamb = 273.15 + ambient_C;
        const std::int32_t id = S.Create(p);
        ASSERT_GE(id, 0);
        ASSERT_EQ(S.Calculate(id, p.Inputs), CSOLVER_SUCCESS) << example::FormatCaseLine(p);
        const LevelRead w = ReadLevel(S, id, CSOLVER_LEVEL_WEIGHTED, true);
        const double QeMtEvap_W =
            w.r.m[CSOLVER_POINT_MT_EVAP_IN] * (w.r.H[CSOLVER_POINT_MT_EVAP_OUT] - w.r.H[CSOLVER_POINT_MT_EVAP_IN]);
        EXPECT_GE(QeMtEvap_W, (1.0 - input_record::LoadTolerance) * p.Inputs.QeReqMT) << example::FormatCaseLine(p);
        EXPECT_LT(w.it.Qe, p.Inputs.QeReqIT) << example::FormatCaseLine(p);
        EXPECT_NE(w.it.Warnings & WarningBit(CSOLVER_WARNING_CAP_TOO_LOW), 0) << example::FormatCaseLine(p);
        EXPECT_EQ(F.ProjectClose(id), CSOLVER_SUCCESS);
    }
}

} // namespace
} // namespace glacimo::test
