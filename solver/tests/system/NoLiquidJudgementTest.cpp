// The record sweep excuses a standing plant whose gas-cooler outlet expands
// into the receiver as vapour only (InputRecordPoint.h). Its judgement
// follows the control law: the gas cooler leaves its subcritical rule where
// that rule's outlet lies above T_sc_max, and then runs at the transcritical
// approach even in air that could condense the gas. Checked against the
// solver on plants with a wide approach, just either side of that change:
// where the judgement finds no liquid the plant stands, where it finds the
// subcritical rule the plant runs.

#include "CaseLine.h"
#include "InputRecordPoint.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace glacimo::test {
namespace {

struct NoLiquidCase {
    const char* name;
    const char* line;
    bool noLiquid;
};

void PrintTo(const NoLiquidCase& C, std::ostream* os)
{
    *os << C.line;
}

// Seen standing in warmer air than these without a stage naming why: a
// flash tank plant with a 65 K approach (T_sc_max 23.1 °C, its subcritical
// rule's outlet above it from 18.8 °C on) and an economiser plant with a
// 77.2 K approach (from -8 °C on), each just past that ambient and just
// before it.
const NoLiquidCase AtTheSubcriticalLimit[] = {
    {"flashTank_wideApproachAboveTscMax",
     "4 TeLT=229.15 TeMT=261.35 TeAC=281.85 Tinterm=259.4 Tamb=292.05 QeReqLT=13100 QeReqMT=42160 DTshLT=13.2 "
     "DTshLT_add=3 DTshMT=8.7 DTshMT_add=1.6 DTshIT=43.2 DTshIT_add=40.2 PMaxReceiver=6.42e+06 "
     "PMaxGasCooler=1.096e+07 PgcFixed=-2 T_sc_min=299.85 T_sc_max=296.25 T_tc_min=303.45 DTsc=3.8 "
     "DT_amb_sc=8.1 DT_amb_tc=65 DTltDesupMax=0.4 TMtHrOut=288.65 EtaSubcooler=0.53 DTpinchEcon=0.6 "
     "DTshEvi=4.4 TDiscMax=411.65 CU_VarSpeedLt=60.3333 CU_VarSpeedMt=65.3333 MT=5003,5003,5003 LT=3005,3007",
     true},
    {"flashTank_wideApproachCondensing",
     "4 TeLT=229.15 TeMT=261.35 TeAC=281.85 Tinterm=259.4 Tamb=291.85 QeReqLT=13100 QeReqMT=42160 DTshLT=13.2 "
     "DTshLT_add=3 DTshMT=8.7 DTshMT_add=1.6 DTshIT=43.2 DTshIT_add=40.2 PMaxReceiver=6.42e+06 "
     "PMaxGasCooler=1.096e+07 PgcFixed=-2 T_sc_min=299.85 T_sc_max=296.25 T_tc_min=303.45 DTsc=3.8 "
     "DT_amb_sc=8.1 DT_amb_tc=65 DTltDesupMax=0.4 TMtHrOut=288.65 EtaSubcooler=0.53 DTpinchEcon=0.6 "
     "DTshEvi=4.4 TDiscMax=411.65 CU_VarSpeedLt=60.3333 CU_VarSpeedMt=65.3333 MT=5003,5003,5003 LT=3005,3007",
     false},
    {"economiser_wideApproachAboveTscMax",
     "3 TeLT=229.55 TeMT=266.55 TeAC=271.95 Tinterm=273.4 Tamb=265.25 QeReqLT=6730 QeReqMT=32080 DTshLT=6.4 "
     "DTshLT_add=6.7 DTshMT=1.1 DTshMT_add=0.4 DTshIT=49.2 DTshIT_add=0.9 PMaxReceiver=6.35e+06 "
     "PMaxGasCooler=9.63e+06 PgcFixed=-2 T_sc_min=287.35 T_sc_max=299.95 T_tc_min=300.15 DTsc=1.8 "
     "DT_amb_sc=36.6 DT_amb_tc=77.2 DTltDesupMax=45.4 DTpinchEcon=7.8 DTshEvi=13.1 TDiscMax=391.25 "
     "CU_VarSpeedLt=55.8333 CU_VarSpeedMt=37.6667 CU_FixedSpeedMt=1 MT=6005,6003 LT=4011,4001,3007",
     true},
    {"economiser_wideApproachCondensing",
     "3 TeLT=229.55 TeMT=266.55 TeAC=271.95 Tinterm=273.4 Tamb=265.05 QeReqLT=6730 QeReqMT=32080 DTshLT=6.4 "
     "DTshLT_add=6.7 DTshMT=1.1 DTshMT_add=0.4 DTshIT=49.2 DTshIT_add=0.9 PMaxReceiver=6.35e+06 "
     "PMaxGasCooler=9.63e+06 PgcFixed=-2 T_sc_min=287.35 T_sc_max=299.95 T_tc_min=300.15 DTsc=1.8 "
     "DT_amb_sc=36.6 DT_amb_tc=77.2 DTltDesupMax=45.4 DTpinchEcon=7.8 DTshEvi=13.1 TDiscMax=391.25 "
     "CU_VarSpeedLt=55.8333 CU_VarSpeedMt=37.6667 CU_FixedSpeedMt=1 MT=6005,6003 LT=4011,4001,3007",
     false},
};

class NoLiquidJudgement : public ::testing::TestWithParam<NoLiquidCase> {
protected:
    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};
};

TEST_P(NoLiquidJudgement, StandsExactlyWhereTheOutletLeavesNoLiquid)
{
    const NoLiquidCase& c = GetParam();
    const example::ExamplePoint p = example::ParseCaseLine(c.line);
    const std::int32_t id = S.Create(p);
    ASSERT_GE(id, 0);
    const input_record::PointSummary point = input_record::CalculatePoint(S, id, p);
    EXPECT_EQ(F.ProjectClose(id), CSOLVER_SUCCESS);
    ASSERT_EQ(point.status, CSOLVER_SUCCESS);
    EXPECT_EQ(point.approachLeavesNoLiquid, c.noLiquid);
    if (c.noLiquid) {
        EXPECT_TRUE(point.Stands()) << point.power_W << " W";
    } else {
        EXPECT_TRUE(point.Runs());
    }
}

INSTANTIATE_TEST_SUITE_P(WideApproach, NoLiquidJudgement, ::testing::ValuesIn(AtTheSubcriticalLimit),
                         [](const ::testing::TestParamInfo<NoLiquidCase>& row) { return std::string(row.param.name); });

} // namespace
} // namespace glacimo::test
