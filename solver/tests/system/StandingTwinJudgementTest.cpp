// The record sweep holds a plant that stands at 0 W to the same plant with a
// smaller or larger load on one stage (InputRecordTwins.h): where that twin
// runs, the standing plant should have run too. A twin counts as running
// only where it cools: compressors that draw power while every evaporator
// gets nothing (the gas cooler's outlet flashing into the receiver as
// vapour only) cool nothing for the user. Checked on plants seen standing
// whose twin without its LT load draws power and cools nothing (the check
// holds), beside a booster standing in 45 °C air whose twin at 39 °C cools
// (the check still fails).

#include "CaseLine.h"
#include "InputRecordTwins.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace glacimo::test {
namespace {

struct StandingTwinCase {
    const char* name;
    const char* line;
    //! The stage whose load the twin drops (null: the twin is the plant at
    //! another ambient, twinAmbient_K).
    const char* stage;
    double twinAmbient_K;
    //! The twin cools, so the standing plant fails.
    bool twinCools;
};

void PrintTo(const StandingTwinCase& C, std::ostream* os)
{
    *os << C.line;
}

// A booster standing in 45 °C air: without its LT load it draws power and
// cools nothing; at 39 °C it cools.
const char* const BoosterIn45C =
    "1 TeLT=243.35 TeMT=270.25 TeAC=272.15 Tinterm=244.3 Tamb=318.149 QeReqLT=1720 QeReqMT=40 "
    "QeReqIT=12070 DTshLT=5.6 DTshLT_add=25.7 DTshMT=5.2 DTshMT_add=46 DTshIT=16.5 DTshIT_add=43.6 "
    "PMaxReceiver=5.45e+06 PMaxGasCooler=7.74e+06 PgcFixed=-2 T_sc_min=272.65 T_sc_max=291.65 "
    "T_tc_min=297.45 DTsc=2.5 DT_amb_sc=70.4 DT_amb_tc=3 DTltDesupMax=2 TMtHrOut=277.35 DTshSubcooler=0.5 "
    "DTpinchEcon=2.9 DTshEvi=6.4 TDiscMax=417.15 CU_VarSpeedLt=31.333333333333332 "
    "CU_VarSpeedMt=33.166666666666664 CU_FixedSpeedMt=1 MT=1023 LT=4001,4001,4001 IT=2007";

// clang-format off
const StandingTwinCase SeenStanding[] = {
    {"booster_ltTwinCoolsNothing", BoosterIn45C, "LT", 0.0, false},
    {"parallel_ltTwinCoolsNothing",
     "2 TeLT=241.65 TeMT=268.45 TeAC=279.85 Tinterm=251.3 Tamb=312.15 QeReqLT=13010 QeReqMT=44460 "
     "QeReqIT=0.63 DTshLT=5.6 DTshLT_add=3.3 DTshMT=39 DTshMT_add=4.7 DTshIT=32.5 DTshIT_add=6.7 "
     "PMaxReceiver=5.71e+06 PMaxGasCooler=1.089e+07 PgcFixed=1.082e+07 T_sc_min=248.25 T_sc_max=300.95 "
     "T_tc_min=301.35 DTsc=7.5 DT_amb_sc=55.1 DT_amb_tc=30.3 DTltDesupMax=73.2 TMtHrOut=356.85 "
     "DTpinchEcon=14 DTshEvi=11.8 TDiscMax=400.85 CU_VarSpeedLt=32.833333333333336 "
     "CU_VarSpeedMt=32.166666666666664 MT=1027,1021,1013 LT=4007,3009,3007 IT=2003,2015",
     "LT", 0.0, false},
    {"parallelFixedPressure_ltTwinCoolsNothing",
     "2 TeLT=242.35 TeMT=264.05 TeAC=277.25 Tinterm=277.85 Tamb=271.05 QeReqLT=11700 QeReqMT=3010 "
     "QeReqIT=0.3 DTshLT=29.8 DTshLT_add=7.9 DTshMT=12.4 DTshMT_add=21.2 DTshIT=14.7 DTshIT_add=4.9 "
     "PMaxReceiver=-5.75e+06 PMaxGasCooler=2.75e+06 PgcFixed=4328913.029411476 T_sc_min=298.25 "
     "T_sc_max=303.05 T_tc_min=303.95 DTsc=3.6 DT_amb_sc=3.9 DT_amb_tc=2.5 DTltDesupMax=40.8 "
     "TMtHrOut=408.45 EtaSubcooler=0.4 DTshSubcooler=78.4 DTpinchEcon=2 DTshEvi=8.2 TDiscMax=403.85 "
     "CU_VarSpeedLt=28.833333333333332 CU_VarSpeedMt=54.166666666666664 CU_FixedSpeedMt=1 MT=1007,1007 "
     "LT=3007,4005 IT=2009",
     "LT", 0.0, false},
    {"booster_colderAmbientCools", BoosterIn45C, nullptr, 312.151, true},
};
// clang-format on

class StandingTwinJudgement : public ::testing::TestWithParam<StandingTwinCase> {
protected:
    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};
};

TEST_P(StandingTwinJudgement, TwinRunsOnlyWhereItCools)
{
    const StandingTwinCase& c = GetParam();
    const example::ExamplePoint p = example::ParseCaseLine(c.line);
    const std::int32_t id = S.Create(p);
    ASSERT_GE(id, 0);
    const input_record::PointSummary standing = input_record::CalculatePoint(S, id, p);
    example::ExamplePoint twin = p;
    std::vector<input_record::PointSummary> series = {standing};
    std::string check = "15 plant not standing where it runs at another ambient";
    if (c.stage == nullptr) {
        twin.Inputs.Tamb = c.twinAmbient_K;
    } else {
        (std::string(c.stage) == "LT" ? twin.Inputs.QeReqLT : twin.Inputs.QeReqMT) = 0.0;
        check = std::string("15 plant not standing where it runs with a smaller or larger ") + c.stage + " load";
    }
    const input_record::PointSummary t = input_record::CalculatePoint(S, id, twin);
    if (c.stage == nullptr)
        series.push_back(t);
    input_record::Tallies tallies;
    input_record::CheckStanding(S, id, p, series, tallies);
    EXPECT_EQ(F.ProjectClose(id), CSOLVER_SUCCESS);

    ASSERT_TRUE(standing.Stands()) << standing.power_W << " W";
    EXPECT_FALSE(standing.approachLeavesNoLiquid);
    EXPECT_TRUE(t.Runs()) << "the twin draws power";
    EXPECT_EQ(t.Cools(), c.twinCools);
    const auto counted = tallies.Checks().find(check);
    ASSERT_NE(counted, tallies.Checks().end());
    EXPECT_EQ(counted->second.failed, c.twinCools ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(SeenStanding, StandingTwinJudgement, ::testing::ValuesIn(SeenStanding),
                         [](const ::testing::TestParamInfo<StandingTwinCase>& row) {
                             return std::string(row.param.name);
                         });

} // namespace
} // namespace glacimo::test
