// A gas cooler whose outlet lies so far above the ambient (an approach of
// 49 to 99 K, or an MT superheat of 50 K that heats the suction gas) that the
// high-pressure valve lets out vapour only: the receiver holds no liquid and
// the whole flow passes the bypass (or the parallel compressors) to the MT
// suction. The suction balance takes the bypass gas at the valve outlet, as
// the state points show it, not at the dew line: every node of the cycle
// balances at every result level and the gas cooler rejects what enters the
// cycle. Rows: the drawn plants of the record sweep where these balances
// failed, at the ambient they failed and 1 K either side. Two of them, whose
// outlets lie past the crest of the law's polynomial, now run the gas cooler
// at the crest's pressure, outside their compressors' envelope: they stand,
// and every stage names the envelope.

#include "CaseLine.h"
#include "InputRecordChecks.h"
#include "InputRecordPoint.h"
#include "PointLoads.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace glacimo::test {
namespace {

struct VapourCase {
    const char* name;
    const char* line;
    std::vector<double> ambients_K;
    bool standsOutOfEnvelope = false;
};

// clang-format off
const VapourCase VapourCases[] = {
    {"Config1HotOutletAtTheCriticalPressure",
     "1 TeLT=233.45 TeMT=261.65 TeAC=272.75 Tinterm=278.04999999999995 Tamb=295.411 QeReqLT=8110 "
     "QeReqMT=108540 DTshLT=47.7 DTshLT_add=49.6 DTshMT=18.7 DTshMT_add=6.7 DTshIT=15.8 DTshIT_add=5.5 "
     "PMaxReceiver=5.54e+06 PMaxGasCooler=1.07e+07 PgcFixed=-2 T_sc_min=257.25 T_sc_max=301.45 "
     "T_tc_min=301.95 DTsc=0.5 DT_amb_sc=8 DT_amb_tc=59.7 EtaSubcooler=0.38 DTpinchEcon=11.5 "
     "DTshEvi=14.700000000000001 TDiscMax=410.54999999999995 CU_VarSpeedLt=56 CU_VarSpeedMt=39.5 "
     "CU_FixedSpeedMt=1 MT=1029,1029,1029 LT=4003,3005",
     {295.411 - 1.0, 295.411, 295.411 + 1.0}},
    {"Config2Approach83KMtSuperheat50K",
     "2 TeLT=234.45 TeMT=259.65 TeAC=279.15 Tinterm=277.04999999999995 Tamb=293.149 QeReqLT=22750 "
     "QeReqMT=13220 QeReqIT=0.86 DTshLT=45.6 DTshLT_add=23.900000000000002 DTshMT=50 DTshMT_add=7.9 "
     "DTshIT=37.6 DTshIT_add=16.1 PMaxReceiver=5.13e+06 PMaxGasCooler=9.52e+06 PgcFixed=-2 T_sc_min=274.25 "
     "T_sc_max=292.54999999999995 T_tc_min=300.24999999999994 DTsc=1 DT_amb_sc=2.5 "
     "DT_amb_tc=83.30000000000001 EtaSubcooler=0.75 DTshSubcooler=7.800000000000001 "
     "DTpinchEcon=5.6000000000000005 DTshEvi=13.4 TDiscMax=405.95 CU_VarSpeedLt=40.833333333333336 "
     "CU_VarSpeedMt=57.833333333333336 CU_FixedSpeedMt=1 MT=1013 LT=3001,3009,4009 IT=2007,2005",
     {293.149 - 1.0, 293.149, 293.149 + 1.0}},
    {"Config2Approach53K",
     "2 TeLT=237.24999999999997 TeMT=260.34999999999997 TeAC=275.84999999999997 Tinterm=271.54999999999995 "
     "Tamb=290.524 QeReqLT=1560 QeReqMT=7940 QeReqIT=0.76 DTshLT=20.900000000000002 "
     "DTshLT_add=34.800000000000004 DTshMT=19.3 DTshMT_add=2.8000000000000003 DTshIT=9.9 "
     "DTshIT_add=8.700000000000001 PMaxReceiver=1.27e+06 PMaxGasCooler=1.474e+07 PgcFixed=-2 "
     "T_sc_min=276.04999999999995 T_sc_max=292.04999999999995 T_tc_min=298.34999999999997 "
     "DTsc=144.70000000000002 DT_amb_sc=81.9 DT_amb_tc=53.2 TMtHrOut=0 EtaSubcooler=0.5800000000000001 "
     "DTpinchEcon=11.600000000000001 DTshEvi=7.2 TDiscMax=389.45 CU_VarSpeedLt=48 CU_VarSpeedMt=58 "
     "CU_FixedSpeedMt=1 MT=1007,1017 LT=4011 IT=2005",
     {290.524 - 1.0, 290.524, 290.524 + 1.0}, true},
    {"Config2ColdAmbientApproach99K",
     "2 TeLT=232.74999999999997 TeMT=260.15 TeAC=275.54999999999995 Tinterm=269.7 Tamb=253.14999999999998 "
     "QeReqLT=3480 QeReqMT=30820 QeReqIT=0.73 DTshLT=44.7 DTshLT_add=6.2 DTshMT=34.7 "
     "DTshMT_add=2.3000000000000003 DTshIT=6.2 DTshIT_add=47.400000000000006 PMaxReceiver=7.38e+06 "
     "PMaxGasCooler=1.251e+07 PgcFixed=-2 T_sc_min=282.95 T_sc_max=298.65 T_tc_min=298.95 "
     "DTsc=25.400000000000002 DT_amb_sc=94.4 DT_amb_tc=99.4 DTltDesupMax=23.6 TMtHrOut=385.15 "
     "DTpinchEcon=10.600000000000001 DTshEvi=14.200000000000001 TDiscMax=408.95 CU_VarSpeedLt=66.5 "
     "CU_VarSpeedMt=62.333333333333336 MT=1031 LT=4005,4007,4001 IT=2001",
     {253.14999999999998 - 1.0, 253.14999999999998, 253.14999999999998 + 1.0}, true},
    {"Config2OutsideApproach49K",
     "2 TeLT=240.64999999999998 TeMT=264.04999999999995 TeAC=273.34999999999997 Tinterm=273.65 "
     "Tamb=305.18899999999996 QeReqLT=10470 QeReqMT=60530 QeReqIT=0.2 DTshLT=0.4 "
     "DTshLT_add=41.300000000000004 DTshMT=13.200000000000001 DTshMT_add=20 DTshIT=39.400000000000006 "
     "DTshIT_add=9.200000000000001 PMaxReceiver=5.17e+06 PMaxGasCooler=5.77e+06 PgcFixed=-2 "
     "T_sc_min=281.95 T_sc_max=300.15 T_tc_min=304.04999999999995 DTsc=2.4000000000000004 DT_amb_sc=2.9 "
     "DT_amb_tc=49.2 DTltDesupMax=20.400000000000002 TMtHrOut=350.54999999999995 DTshSubcooler=2.5 "
     "DTpinchEcon=13.700000000000001 DTshEvi=12.4 TDiscMax=412.25 CU_VarSpeedLt=42.333333333333336 "
     "CU_VarSpeedMt=44.333333333333336 MT=1007,1033,1029 LT=3001,3001 IT=2003,2001,2013",
     {305.18899999999996 - 1.0, 305.18899999999996, 305.18899999999996 + 1.0}},
};
// clang-format on

class VapourReceiverBalance : public ::testing::TestWithParam<VapourCase> {
protected:
    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};
};

TEST_P(VapourReceiverBalance, EveryNodeBalancesAtEveryLevel)
{
    const VapourCase& c = GetParam();
    if (c.standsOutOfEnvelope) {
        example::ExamplePoint p = example::ParseCaseLine(c.line);
        const std::int32_t id = S.Create(p);
        ASSERT_GE(id, 0);
        for (const double T_K : c.ambients_K) {
            p.Inputs.Tamb = T_K;
            const input_record::PointSummary point = input_record::CalculatePoint(S, id, p);
            EXPECT_TRUE(point.Stands()) << T_K << " K: " << point.power_W << " W";
            for (const input_record::StageLoad& stage : point.stages)
                EXPECT_NE(stage.warnings & WarningBit(CSOLVER_WARNING_OUT_OF_ENVELOPE), 0)
                    << T_K << " K: " << stage.Describe();
        }
        EXPECT_EQ(F.ProjectClose(id), CSOLVER_SUCCESS);
        return;
    }
    const input_record::DrawnPlant plant{example::ParseCaseLine(c.line), c.ambients_K, "", ""};
    input_record::Tallies tallies;
    input_record::CheckPlant(S, plant, tallies);
    for (const auto& [check, t] : tallies.Checks()) {
        if (check.rfind("1 ", 0) != 0)
            continue;
        EXPECT_EQ(t.failed, 0) << check << ": " << t.failed << " of " << t.checked
                               << ", first: " << (t.examples.empty() ? "" : t.examples.front());
    }
    // The balances ran on the weighted level and on the brackets.
    for (const char* check :
         {"1 MT suction energy", "1 MT suction energy [brackets]", "1 gas cooler rejects the heat into the cycle",
          "1 gas cooler rejects the heat into the cycle [brackets]"}) {
        const auto t = tallies.Checks().find(check);
        EXPECT_TRUE(t != tallies.Checks().end() && t->second.checked > 0) << check;
    }
}

INSTANTIATE_TEST_SUITE_P(SeenPlants, VapourReceiverBalance, ::testing::ValuesIn(VapourCases),
                         [](const ::testing::TestParamInfo<VapourCase>& row) { return std::string(row.param.name); });

} // namespace
} // namespace glacimo::test
