// An economiser plant whose MT pack cannot carry the AC stage's flash gas
// beside the LT heat and the MT load runs with the AC stage held to what the
// MT pack carries, and says so, as the boosters do: it does not stand at 0 W
// where the same plant without the AC load (or at a neighbouring ambient)
// runs. An AC load at least the MT load gives way until the MT evaporators
// get theirs; a smaller one where they would be starved.
//
// Checked on the plants where it was seen standing, at their ambient and
// its neighbours, with the AC load halved and doubled and the MT load halved
// and doubled: every balance of every level, no negative flow, every stage
// meets its load or says why, and no point stands where a neighbour runs.

#include "CaseLine.h"
#include "InputRecordChecks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace glacimo::test {
namespace {

//! A plant where it stood: the case line at that ambient.
struct StoodWithItsAcStage {
    const char* name;
    const char* line;
};

void PrintTo(const StoodWithItsAcStage& C, std::ostream* os)
{
    *os << C.line;
}

// Each stood at every stage (0 W, only wCapTooLow) at its ambient and ran
// with the AC load 0 W. Among them: a fixed 74.6 bar with one MT compressor
// (32 °C), equal trigger points in freezing air, a 55 K and a 79.5 K
// approach in cold air, and plants in 38-45 °C air with large loads.
const StoodWithItsAcStage StoodForItsAcStage[] = {
    {"acOnASmallMtPack",
     "3 TeLT=246.35 TeMT=268.55 TeAC=277.85 Tinterm=266 Tamb=305.25 QeReqLT=1680 QeReqMT=10620 QeReqIT=18210 "
     "DTshLT=10.4 DTshLT_add=4.9 DTshMT=2.3 DTshMT_add=4.3 DTshIT=1.2 DTshIT_add=2.4 PMaxReceiver=5.63e+06 "
     "PMaxGasCooler=1.141e+07 PgcFixed=7.46e+06 T_sc_min=283.35 T_sc_max=300.05 T_tc_min=300.55 DTsc=4 "
     "DT_amb_sc=5.6 DT_amb_tc=3.3 DTltDesupMax=22.3 DTshSubcooler=2.9 DTpinchEcon=2.5 DTshEvi=7.5 "
     "TDiscMax=400.95 CU_VarSpeedLt=48.1667 CU_VarSpeedMt=133.667 MT=6001 LT=4007,4007 IT=2007,2001"},
    {"equalTriggerPoints_freezing",
     "3 TeLT=234.15 TeMT=269.05 TeAC=280.25 Tinterm=239.4 Tamb=273.25 QeReqLT=6600 QeReqMT=5080 QeReqIT=17930 "
     "DTshLT=1.5 DTshLT_add=0.2 DTshMT=17.2 DTshMT_add=4.7 DTshIT=8.6 DTshIT_add=33.2 PMaxReceiver=4.95e+06 "
     "PMaxGasCooler=1.025e+07 PgcFixed=8.08e+06 T_sc_min=273.35 T_sc_max=302.55 T_tc_min=302.55 DTsc=114.8 "
     "DT_amb_sc=73.5 DT_amb_tc=40 EtaSubcooler=0.23 DTpinchEcon=5.1 DTshEvi=15 TDiscMax=414.55 "
     "CU_VarSpeedLt=44.8333 CU_VarSpeedMt=55.1667 MT=6001 LT=4007,3001 IT=2001,2001,2001"},
    {"heatRecovery_warmAir",
     "3 TeLT=231.55 TeMT=268.65 TeAC=271.65 Tinterm=271.75 Tamb=311.45 QeReqLT=9400 QeReqMT=25830 "
     "QeReqIT=19540 DTshLT=1.9 DTshLT_add=3.2 DTshMT=8.7 DTshMT_add=2.2 DTshIT_add=6 PMaxReceiver=6.31e+06 "
     "PMaxGasCooler=1.047e+07 PgcFixed=7.66e+06 T_sc_min=284.85 T_sc_max=299.55 T_tc_min=301.15 DTsc=1.4 "
     "DT_amb_sc=5.4 DT_amb_tc=3.7 DTltDesupMax=11.3 TMtHrOut=298.55 EtaSubcooler=0.26 DTshSubcooler=19.9 "
     "DTpinchEcon=12.2 DTshEvi=11.4 TDiscMax=392.55 CU_VarSpeedLt=59.6667 CU_VarSpeedMt=68 MT=6007 "
     "LT=4011,3001,3001 IT=2011"},
    {"smallMtLoad",
     "3 TeLT=241.55 TeMT=268.45 TeAC=275.95 Tinterm=270.65 Tamb=312.314 QeReqLT=2860 QeReqMT=30 QeReqIT=9620 "
     "DTshLT=9.7 DTshLT_add=4.7 DTshMT=9.7 DTshMT_add=8 DTshIT=4 DTshIT_add=1.2 PMaxReceiver=6.35e+06 "
     "PMaxGasCooler=8.88e+06 PgcFixed=7.59e+06 T_sc_min=279.65 T_sc_max=296.15 T_tc_min=300.15 DTsc=2.7 "
     "DT_amb_sc=9.3 DT_amb_tc=4.9 TMtHrOut=303.55 EtaSubcooler=0.52 DTpinchEcon=12.4 DTshEvi=7.6 "
     "TDiscMax=400.35 CU_VarSpeedLt=68.5 CU_VarSpeedMt=115 CU_FixedSpeedMt=1 MT=6007,6007 LT=4009 IT=2007"},
    {"subcoolingOverItsRange",
     "3 TeLT=230.95 TeMT=258.75 TeAC=278.35 Tinterm=275.65 Tamb=279.149 QeReqLT=8400 QeReqMT=45360 "
     "QeReqIT=52970 DTshLT=1.9 DTshLT_add=7.1 DTshMT=11.4 DTshMT_add=33.6 DTshIT=0.6 DTshIT_add=46.1 "
     "PMaxReceiver=6.18e+06 PMaxGasCooler=1.141e+07 T_sc_min=278.25 T_sc_max=293.25 T_tc_min=302.75 DTsc=93 "
     "DT_amb_sc=52.9 DT_amb_tc=55.5 TMtHrOut=279.25 DTpinchEcon=2.2 DTshEvi=4.9 TDiscMax=420.95 "
     "CU_VarSpeedLt=45.1667 CU_VarSpeedMt=54.8333 CU_FixedSpeedMt=1 MT=6005,6005 LT=4011,3003 "
     "IT=2003,2005,2013"},
    {"largeLoads_hotAir",
     "3 TeLT=234.15 TeMT=266.85 TeAC=276.95 Tinterm=270.5 Tamb=318.149 QeReqLT=15890 QeReqMT=61850 "
     "QeReqIT=44700 DTshLT=5.1 DTshLT_add=1 DTshMT=9.7 DTshMT_add=10 DTshIT=4.4 DTshIT_add=2.4 "
     "PMaxReceiver=7.11e+06 PMaxGasCooler=1.205e+07 PgcFixed=7.76e+06 T_sc_min=286.05 T_sc_max=299.65 "
     "T_tc_min=302.55 DTsc=3.2 DT_amb_sc=5.7 DT_amb_tc=0 DTltDesupMax=3.4 DTshSubcooler=7.5 DTpinchEcon=12.4 "
     "DTshEvi=0.4 TDiscMax=399.15 CU_VarSpeedLt=80.1667 CU_VarSpeedMt=42.8333 MT=6003,6003,6007 "
     "LT=3007,4011,3007 IT=2015"},
    {"largeAcLoad_fixedPressure",
     "3 TeLT=229.95 TeMT=269.05 TeAC=282.25 Tinterm=249 Tamb=313.149 QeReqLT=9260 QeReqMT=7630 QeReqIT=74600 "
     "DTshLT=12.6 DTshLT_add=1.7 DTshMT=1.6 DTshMT_add=4.6 DTshIT=9.3 DTshIT_add=6.3 PMaxReceiver=5.75e+06 "
     "PMaxGasCooler=9.92e+06 PgcFixed=8.9e+06 T_sc_min=271.55 T_sc_max=290.05 T_tc_min=292.75 DTsc=4.5 "
     "DT_amb_sc=8.1 DT_amb_tc=0.3 DTltDesupMax=11.2 TMtHrOut=308.15 DTshSubcooler=8.3 DTpinchEcon=6.5 "
     "DTshEvi=1.8 TDiscMax=396.95 CU_VarSpeedLt=41.6667 CU_VarSpeedMt=59.1667 MT=6003 LT=4003,3007,3003 "
     "IT=2011,2013"},
    {"wideApproach_coldAir",
     "3 TeLT=243.95 TeMT=264.85 TeAC=276.95 Tinterm=267.05 Tamb=253.15 QeReqLT=1490 QeReqMT=38150 "
     "QeReqIT=23870 DTshLT=22.2 DTshLT_add=1.4 DTshMT=12.4 DTshMT_add=39.6 DTshIT=3.4 DTshIT_add=1.4 "
     "PMaxReceiver=7.63e+06 PMaxGasCooler=1.295e+07 PgcFixed=1.08e+07 T_sc_min=280.35 T_sc_max=288.65 "
     "T_tc_min=296.45 DTsc=1.9 DT_amb_sc=54.7 DT_amb_tc=79.5 DTltDesupMax=48.1 DTpinchEcon=14 DTshEvi=0.5 "
     "TDiscMax=419.75 CU_VarSpeedLt=31.1667 CU_VarSpeedMt=47 MT=6001,6007 LT=4007 IT=2009,2009"},
};

//! Ambients around the seen one. Units: K.
constexpr double AcNeighbourStep_K = 1.0;
//! The AC and MT loads tried beside the seen ones, as shares of them.
constexpr double AcLoadShares[] = {1.0, 0.5, 2.0};
constexpr double MtLoadShares[] = {0.5, 2.0};

constexpr std::int32_t AcCapTooLowBit = 1 << CSOLVER_WARNING_CAP_TOO_LOW;

bool FailsFamily(const std::string& Check)
{
    for (const char* family : {"1 ", "2 ", "3 ", "4 ", "5 ", "15 plant not standing"})
        if (Check.rfind(family, 0) == 0)
            return true;
    return false;
}

class EconomiserAcStageHeld : public ::testing::TestWithParam<StoodWithItsAcStage> {
protected:
    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};

    //! Checks the plant P at its ambient and the neighbouring ones.
    void CheckAround(const example::ExamplePoint& P)
    {
        const double T = P.Inputs.Tamb;
        input_record::DrawnPlant plant{P, {T - AcNeighbourStep_K, T, T + AcNeighbourStep_K}, "", ""};
        input_record::Tallies tallies;
        input_record::CheckPlant(S, plant, tallies, input_record::TCheckSet::Every);
        for (const auto& [check, t] : tallies.Checks())
            if (FailsFamily(check)) {
                EXPECT_EQ(t.failed, 0) << check << ": " << (t.examples.empty() ? "" : t.examples.front());
            }
    }
};

TEST_P(EconomiserAcStageHeld, RunsWithTheAcStageHeldAndWarned)
{
    const example::ExamplePoint p = example::ParseCaseLine(GetParam().line);
    const std::int32_t id = S.Create(p);
    ASSERT_GE(id, 0);
    ASSERT_EQ(S.Calculate(id, p.Inputs), CSOLVER_SUCCESS);
    const LevelRead w = ReadLevel(S, id, CSOLVER_LEVEL_WEIGHTED, true);
    EXPECT_EQ(F.ProjectClose(id), CSOLVER_SUCCESS);
    EXPECT_GT(w.mt.WComp, 0.0) << "the plant stands";
    EXPECT_GT(w.lt.Qe, 0.0);
    // The AC stage gave way, and says so.
    EXPECT_LT(w.it.Qe, 0.99 * p.Inputs.QeReqIT);
    EXPECT_NE(w.it.Warnings & AcCapTooLowBit, 0) << example::WarningNames(w.it.Warnings);
}

TEST_P(EconomiserAcStageHeld, NoNeighbourStandsAndEveryLevelBalances)
{
    const example::ExamplePoint seen = example::ParseCaseLine(GetParam().line);
    for (const double acShare : AcLoadShares) {
        example::ExamplePoint p = seen;
        p.Inputs.QeReqIT = acShare * seen.Inputs.QeReqIT;
        SCOPED_TRACE(example::FormatCaseLine(p));
        CheckAround(p);
    }
    for (const double mtShare : MtLoadShares) {
        example::ExamplePoint p = seen;
        p.Inputs.QeReqMT = mtShare * seen.Inputs.QeReqMT;
        SCOPED_TRACE(example::FormatCaseLine(p));
        CheckAround(p);
    }
}

INSTANTIATE_TEST_SUITE_P(SeenPlants, EconomiserAcStageHeld, ::testing::ValuesIn(StoodForItsAcStage),
                         [](const ::testing::TestParamInfo<StoodWithItsAcStage>& row) {
                             return std::string(row.param.name);
                         });

} // namespace
} // namespace glacimo::test
