// The record sweep excuses a standing plant whose gas-cooler outlet expands
// into the receiver as vapour only (InputRecordPoint.h). Its judgement
// follows the control law: the gas cooler leaves its subcritical rule where
// that rule's outlet lies above T_sc_max, and then runs at the transcritical
// approach even in air that could condense the gas; and the outlet is judged
// at the pressure the law sets for it, not at the gas cooler's limit (the
// booster law holds its polynomial's crest, 125.3 bar, for an outlet past
// 54.5 °C, and a limit below the critical pressure caps it). Checked against
// the solver on plants just either side of each change: where the judgement
// finds no liquid the plant stands, where it finds liquid the plant runs, or
// stands with every stage naming its compressors' envelope where the law's
// pressure lies outside it.

#include "CaseLine.h"
#include "InputRecordPoint.h"
#include "PointLoads.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace glacimo::test {
namespace {

struct NoLiquidCase {
    const char* name;
    const char* line;
    bool noLiquid;
    //! Where the judgement finds liquid: the plant stands outside its
    //! compressors' envelope rather than running.
    bool outsideEnvelope = false;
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

// Seen standing without a stage naming why, the judgement then taking the
// outlet at the gas cooler's limit: a booster in 31.9 °C air (limit 221 bar)
// and a flash tank plant at 26 °C (limit 201 bar), whose wide approaches put
// their outlets past the booster law's crest: at its 125.3 bar the receiver
// gets liquid up to approaches of 46 and 50 K, where the MT compressors run
// outside their envelope (from 16 and 22 K on), and none beyond; and an
// economiser plant whose 55.9 bar limit caps the law below the critical
// pressure, its outlet at the air, at 27.5 and 26 °C.
const NoLiquidCase AtTheLawsPressure[] = {
    {"booster_crestLeavesNoLiquid",
     "1 TeLT=228.15 TeMT=268.85 TeAC=283.05 Tinterm=233 Tamb=305.059 QeReqLT=12200 QeReqMT=57970 "
     "DTshLT=30.8 DTshLT_add=8.1 DTshMT=4 DTshMT_add=19.1 DTshIT=1.5 DTshIT_add=9.4 PMaxReceiver=-2.79e+06 "
     "PMaxGasCooler=2.211e+07 PgcFixed=-2 T_sc_min=263.65 T_sc_max=288.15 T_tc_min=294.45 DTsc=89.8 "
     "DT_amb_sc=6.9 DT_amb_tc=47 DTltDesupMax=18.9 TMtHrOut=359.75 EtaSubcooler=0.42 DTshSubcooler=2.8 "
     "DTpinchEcon=2.1 DTshEvi=1.7 TDiscMax=395.95 CU_VarSpeedLt=50.833333333333336 CU_VarSpeedMt=157 "
     "CU_FixedSpeedMt=1 MT=1019,1033,1033 LT=4011,3007",
     true},
    {"booster_crestLeavesLiquidOutsideEnvelope",
     "1 TeLT=228.15 TeMT=268.85 TeAC=283.05 Tinterm=233 Tamb=305.059 QeReqLT=12200 QeReqMT=57970 "
     "DTshLT=30.8 DTshLT_add=8.1 DTshMT=4 DTshMT_add=19.1 DTshIT=1.5 DTshIT_add=9.4 PMaxReceiver=-2.79e+06 "
     "PMaxGasCooler=2.211e+07 PgcFixed=-2 T_sc_min=263.65 T_sc_max=288.15 T_tc_min=294.45 DTsc=89.8 "
     "DT_amb_sc=6.9 DT_amb_tc=46 DTltDesupMax=18.9 TMtHrOut=359.75 EtaSubcooler=0.42 DTshSubcooler=2.8 "
     "DTpinchEcon=2.1 DTshEvi=1.7 TDiscMax=395.95 CU_VarSpeedLt=50.833333333333336 CU_VarSpeedMt=157 "
     "CU_FixedSpeedMt=1 MT=1019,1033,1033 LT=4011,3007",
     false, true},
    {"booster_lawLeavesLiquid",
     "1 TeLT=228.15 TeMT=268.85 TeAC=283.05 Tinterm=233 Tamb=305.059 QeReqLT=12200 QeReqMT=57970 "
     "DTshLT=30.8 DTshLT_add=8.1 DTshMT=4 DTshMT_add=19.1 DTshIT=1.5 DTshIT_add=9.4 PMaxReceiver=-2.79e+06 "
     "PMaxGasCooler=2.211e+07 PgcFixed=-2 T_sc_min=263.65 T_sc_max=288.15 T_tc_min=294.45 DTsc=89.8 "
     "DT_amb_sc=6.9 DT_amb_tc=15 DTltDesupMax=18.9 TMtHrOut=359.75 EtaSubcooler=0.42 DTshSubcooler=2.8 "
     "DTpinchEcon=2.1 DTshEvi=1.7 TDiscMax=395.95 CU_VarSpeedLt=50.833333333333336 CU_VarSpeedMt=157 "
     "CU_FixedSpeedMt=1 MT=1019,1033,1033 LT=4011,3007",
     false},
    {"flashTank_crestLeavesNoLiquid",
     "4 TeLT=243.45 TeMT=262.35 TeAC=273.25 Tinterm=272.05 Tamb=299.15 QeReqLT=5100 QeReqMT=0 DTshLT=12.2 "
     "DTshLT_add=5.5 DTshMT=7.9 DTshMT_add=25.7 DTshIT=14 DTshIT_add=2.1 PMaxReceiver=-3.26e+06 "
     "PMaxGasCooler=2.008e+07 PgcFixed=-2 T_sc_min=279.75 T_sc_max=302.55 T_tc_min=303.15 DTsc=147.3 "
     "DT_amb_sc=95.1 DT_amb_tc=51 DTltDesupMax=7.1 TMtHrOut=374.45 EtaSubcooler=0.86 DTshSubcooler=31.8 "
     "DTpinchEcon=8.2 DTshEvi=4.9 TDiscMax=396.35 CU_VarSpeedLt=41 CU_VarSpeedMt=34.333333333333336 "
     "CU_FixedSpeedMt=1 MT=5005,5003,5003 LT=4003,4003,4003",
     true},
    {"flashTank_crestLeavesLiquidOutsideEnvelope",
     "4 TeLT=243.45 TeMT=262.35 TeAC=273.25 Tinterm=272.05 Tamb=299.15 QeReqLT=5100 QeReqMT=0 DTshLT=12.2 "
     "DTshLT_add=5.5 DTshMT=7.9 DTshMT_add=25.7 DTshIT=14 DTshIT_add=2.1 PMaxReceiver=-3.26e+06 "
     "PMaxGasCooler=2.008e+07 PgcFixed=-2 T_sc_min=279.75 T_sc_max=302.55 T_tc_min=303.15 DTsc=147.3 "
     "DT_amb_sc=95.1 DT_amb_tc=50 DTltDesupMax=7.1 TMtHrOut=374.45 EtaSubcooler=0.86 DTshSubcooler=31.8 "
     "DTpinchEcon=8.2 DTshEvi=4.9 TDiscMax=396.35 CU_VarSpeedLt=41 CU_VarSpeedMt=34.333333333333336 "
     "CU_FixedSpeedMt=1 MT=5005,5003,5003 LT=4003,4003,4003",
     false, true},
    {"flashTank_lawLeavesLiquid",
     "4 TeLT=243.45 TeMT=262.35 TeAC=273.25 Tinterm=272.05 Tamb=299.15 QeReqLT=5100 QeReqMT=0 DTshLT=12.2 "
     "DTshLT_add=5.5 DTshMT=7.9 DTshMT_add=25.7 DTshIT=14 DTshIT_add=2.1 PMaxReceiver=-3.26e+06 "
     "PMaxGasCooler=2.008e+07 PgcFixed=-2 T_sc_min=279.75 T_sc_max=302.55 T_tc_min=303.15 DTsc=147.3 "
     "DT_amb_sc=95.1 DT_amb_tc=21 DTltDesupMax=7.1 TMtHrOut=374.45 EtaSubcooler=0.86 DTshSubcooler=31.8 "
     "DTpinchEcon=8.2 DTshEvi=4.9 TDiscMax=396.35 CU_VarSpeedLt=41 CU_VarSpeedMt=34.333333333333336 "
     "CU_FixedSpeedMt=1 MT=5005,5003,5003 LT=4003,4003,4003",
     false},
    {"economiser_limitBelowCriticalLeavesVapour",
     "3 TeLT=241.55 TeMT=267.75 TeAC=276.45 Tinterm=263.6 Tamb=300.65 QeReqLT=1690 QeReqMT=36290 "
     "DTshLT=7.2 DTshLT_add=3.8 DTshMT=4.2 DTshMT_add=14.7 DTshIT=9.2 DTshIT_add=26.3 "
     "PMaxReceiver=8.22e+06 PMaxGasCooler=5.59e+06 PgcFixed=-2 T_sc_min=255.05 T_sc_max=293.85 "
     "T_tc_min=299.05 DTsc=25.8 DT_amb_sc=8.3 DT_amb_tc=3.1 DTltDesupMax=11.5 TMtHrOut=322.35 "
     "EtaSubcooler=0.95 DTpinchEcon=13.5 DTshEvi=3.9 TDiscMax=401.25 CU_VarSpeedLt=31.333333333333332 "
     "CU_VarSpeedMt=26.333333333333332 CU_FixedSpeedMt=1 MT=6007,6005,6003 LT=4007",
     true},
    {"economiser_limitBelowCriticalCondenses",
     "3 TeLT=241.55 TeMT=267.75 TeAC=276.45 Tinterm=263.6 Tamb=299.15 QeReqLT=1690 QeReqMT=36290 "
     "DTshLT=7.2 DTshLT_add=3.8 DTshMT=4.2 DTshMT_add=14.7 DTshIT=9.2 DTshIT_add=26.3 "
     "PMaxReceiver=8.22e+06 PMaxGasCooler=5.59e+06 PgcFixed=-2 T_sc_min=255.05 T_sc_max=293.85 "
     "T_tc_min=299.05 DTsc=25.8 DT_amb_sc=8.3 DT_amb_tc=3.1 DTltDesupMax=11.5 TMtHrOut=322.35 "
     "EtaSubcooler=0.95 DTpinchEcon=13.5 DTshEvi=3.9 TDiscMax=401.25 CU_VarSpeedLt=31.333333333333332 "
     "CU_VarSpeedMt=26.333333333333332 CU_FixedSpeedMt=1 MT=6007,6005,6003 LT=4007",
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
    } else if (c.outsideEnvelope) {
        EXPECT_TRUE(point.Stands()) << point.power_W << " W";
        for (const input_record::StageLoad& stage : point.stages)
            EXPECT_NE(stage.warnings & WarningBit(CSOLVER_WARNING_OUT_OF_ENVELOPE), 0) << stage.Describe();
    } else {
        EXPECT_TRUE(point.Runs());
    }
}

INSTANTIATE_TEST_SUITE_P(WideApproach, NoLiquidJudgement, ::testing::ValuesIn(AtTheSubcriticalLimit),
                         [](const ::testing::TestParamInfo<NoLiquidCase>& row) { return std::string(row.param.name); });
INSTANTIATE_TEST_SUITE_P(LawsPressure, NoLiquidJudgement, ::testing::ValuesIn(AtTheLawsPressure),
                         [](const ::testing::TestParamInfo<NoLiquidCase>& row) { return std::string(row.param.name); });

} // namespace
} // namespace glacimo::test
