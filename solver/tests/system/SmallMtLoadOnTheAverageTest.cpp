// Small MT loads beside a large LT load on a booster, where the MT pack
// runs on and off, alternates between two runs, holds an AC stage or shares
// its flash gas with parallel compressors. The average of the runs gives
// every consumer of the liquid line one liquid, on which the LT stage's heat
// differs from the run's by a few watts, and those watts went to or came
// from the MT evaporators: 309 W of 320 W, 38.8 W of 40 W, 111 W of 110 W
// unwarned. An AC stage held to what the MT pack carries was found within
// a share of its own 37.8 kW load, which moved a 50 W MT load by 3 W. The
// MT evaporators now get their own load within 1 % of it (or 1 W), and the
// neighbours along the ambient agree (InputRecordChecks.h, checks 2 and 7).

#include "CaseLine.h"
#include "InjectionDraws.h"
#include "InputRecordChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace glacimo::test {
namespace {

//! The MT evaporators get their load within this share of it, or within
//! AverageLoadLeast_W where that is larger. Units: 1, W.
constexpr double AverageLoadShare = 0.01;
constexpr double AverageLoadLeast_W = 1.0;
//! Neighbours of each seen point along the ambient: this far either side,
//! this far apart. Units: K.
constexpr double NeighbourReach_K = 0.5;
constexpr double NeighbourStep_K = 0.1;

//! A small MT load where it was seen.
struct AveragedMtLoadRow {
    const char* name;
    const char* line;
};

void PrintTo(const AveragedMtLoadRow& Row, std::ostream* os)
{
    *os << Row.line;
}

const AveragedMtLoadRow AveragedMtLoadRows[] = {
    // Before: MT evaporators 309.3 W.
    {"onOff_320W", "1 TeLT=242.74999999999997 TeMT=271.15 TeAC=279.25 Tinterm=298.6 QeReqLT=15090 QeReqMT=320 "
                   "QeReqIT=45350 DTshLT=12.100000000000001 DTshLT_add=3.2 DTshMT=5.7 DTshMT_add=4.9 DTshIT=3.1 "
                   "DTshIT_add=4.6000000000000005 PMaxReceiver=7.04e+06 PMaxGasCooler=9.68e+06 PgcFixed=-2 "
                   "T_sc_min=275.04999999999995 T_sc_max=289.45 T_tc_min=297.84999999999997 DTsc=2.6 DT_amb_sc=2 "
                   "DT_amb_tc=0.4 DTltDesupMax=0.8 TMtHrOut=321.65 EtaSubcooler=0.56 DTshSubcooler=16.6 "
                   "DTpinchEcon=1.9000000000000001 DTshEvi=6.6000000000000005 TDiscMax=419.54999999999995 "
                   "CU_VarSpeedLt=58.833333333333336 CU_VarSpeedMt=76.5 MT=1005 LT=3005,4009,4001 IT=2003,2005,2013 "
                   "Tamb=290.15"},
    // Before: MT evaporators 38.8 W.
    {"onOff_40W",
     "1 TeLT=243.84999999999997 TeMT=270.84999999999997 TeAC=274.95 Tinterm=294.7 QeReqLT=13280 QeReqMT=40 "
     "QeReqIT=12830 DTshLT=5.2 DTshLT_add=10 DTshMT=12.700000000000001 DTshMT_add=1.3 "
     "DTshIT=10.600000000000001 DTshIT_add=6.5 PMaxReceiver=6.39e+06 PMaxGasCooler=1.216e+07 PgcFixed=-2 "
     "T_sc_min=250.74999999999997 T_sc_max=289.75 T_tc_min=290.35 DTsc=107.30000000000001 DT_amb_sc=3.8 "
     "DT_amb_tc=0 TMtHrOut=0 DTpinchEcon=3.9000000000000004 DTshEvi=13 TDiscMax=421.65 CU_VarSpeedLt=61 "
     "CU_VarSpeedMt=33.333333333333336 MT=1015 LT=4011,4005 IT=2005 Tamb=283.224"},
    // Before: MT evaporators 111.2 W.
    {"onOff_110W", "1 TeLT=242.04999999999998 TeMT=260.34999999999997 TeAC=280.84999999999997 Tinterm=249.4 "
                   "QeReqLT=14950 QeReqMT=110 QeReqIT=24650 DTshLT=6.800000000000001 DTshLT_add=3.6 "
                   "DTshMT=6.300000000000001 DTshMT_add=3.4000000000000004 DTshIT=4.7 DTshIT_add=0.9 "
                   "PMaxReceiver=5.18e+06 PMaxGasCooler=9.94e+06 PgcFixed=-2 T_sc_min=272.45 T_sc_max=293.25 "
                   "T_tc_min=300.55 DTsc=4.800000000000001 DT_amb_sc=2.9 DT_amb_tc=3.7 TMtHrOut=307.54999999999995 "
                   "EtaSubcooler=0.30000000000000004 DTpinchEcon=3.3000000000000003 DTshEvi=4.7 TDiscMax=415.75 "
                   "CU_VarSpeedLt=38.333333333333336 CU_VarSpeedMt=141.16666666666666 CU_FixedSpeedMt=1 MT=1009 "
                   "LT=4003,3001,4005 IT=2011,2011 Tamb=281.04999999999995"},
    // Before: MT evaporators 53.0 W.
    {"acHeld_50W", "1 TeLT=231.45 TeMT=259.54999999999995 TeAC=277.04999999999995 Tinterm=267.65 QeReqLT=17020 "
                   "QeReqMT=50 QeReqIT=37760 DTshLT=13.700000000000001 DTshLT_add=7.300000000000001 DTshMT_add=4.3 "
                   "DTshIT=2.2 DTshIT_add=4.6000000000000005 PMaxReceiver=5.31e+06 PMaxGasCooler=1.244e+07 "
                   "PgcFixed=9.57e+06 T_sc_min=278.84999999999997 T_sc_max=300.04999999999995 "
                   "T_tc_min=302.04999999999995 DTsc=1.3 DT_amb_sc=10.3 DT_amb_tc=3.7 TMtHrOut=297.25 "
                   "DTshSubcooler=18.900000000000002 DTpinchEcon=11 DTshEvi=12.100000000000001 "
                   "TDiscMax=397.54999999999995 CU_VarSpeedLt=25.833333333333332 CU_VarSpeedMt=166.66666666666666 "
                   "MT=1011 LT=3009,3009 IT=2015 Tamb=289.95"},
    // Before: MT evaporators 188.1 W.
    {"onOff_190W",
     "1 TeLT=237.64999999999998 TeMT=258.45 TeAC=273.65 Tinterm=291.6 QeReqLT=4370 QeReqMT=190 "
     "DTshLT=6.800000000000001 DTshLT_add=4.800000000000001 DTshMT=24.200000000000003 "
     "DTshMT_add=5.6000000000000005 DTshIT=40.400000000000006 DTshIT_add=4 PMaxGasCooler=9.87e+06 "
     "PgcFixed=8.27e+06 T_sc_min=271.75 T_sc_max=301.34999999999997 T_tc_min=302.95 DTsc=80.4 DT_amb_sc=68 "
     "DT_amb_tc=1.6 DTltDesupMax=8.9 EtaSubcooler=0.7000000000000001 DTpinchEcon=3.3000000000000003 "
     "DTshEvi=0.9 TDiscMax=401.04999999999995 CU_VarSpeedLt=64.16666666666667 CU_VarSpeedMt=30 "
     "CU_FixedSpeedMt=1 MT=1021 LT=3001 Tamb=286.65"},
    // Before: MT evaporators 118.1 W.
    {"parallel_120W",
     "2 TeLT=237.84999999999997 TeMT=261.45 TeAC=274.04999999999995 Tinterm=288.3 QeReqLT=9620 QeReqMT=120 "
     "QeReqIT=0.74 DTshLT=9.1 DTshLT_add=1.4000000000000001 DTshMT=13.8 DTshMT_add=8.6 DTshIT=10.4 "
     "DTshIT_add=6.5 PMaxReceiver=7.52e+06 PMaxGasCooler=9.07e+06 PgcFixed=-2 T_sc_min=274.45 "
     "T_sc_max=289.45 T_tc_min=297.65 DTsc=2.2 DT_amb_sc=9 DT_amb_tc=2.8000000000000003 TMtHrOut=302.95 "
     "DTshSubcooler=15.100000000000001 DTpinchEcon=11 DTshEvi=8.6 TDiscMax=399.54999999999995 "
     "CU_VarSpeedLt=29.833333333333332 CU_VarSpeedMt=59.833333333333336 CU_FixedSpeedMt=1 "
     "MT=1011,1025,1017 LT=4011,3007,3001 IT=2013 Tamb=275.149"},
};

class SmallMtLoadOnTheAverage : public ::testing::TestWithParam<AveragedMtLoadRow> {
protected:
    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};
};

TEST_P(SmallMtLoadOnTheAverage, MtEvaporatorsGetTheirOwnLoad)
{
    example::ExamplePoint p = example::ParseCaseLine(GetParam().line);
    const std::int32_t id = S.Create(p);
    ASSERT_GE(id, 0);
    ASSERT_EQ(S.Calculate(id, p.Inputs), CSOLVER_SUCCESS);
    const LevelRead w = ReadLevel(S, id, CSOLVER_LEVEL_WEIGHTED, true);
    EXPECT_EQ(F.ProjectClose(id), CSOLVER_SUCCESS);
    const double mEvap = w.r.m[CSOLVER_POINT_MT_EVAP_IN];
    const double QeMtEvap = mEvap * (w.r.H[CSOLVER_POINT_MT_EVAP_OUT] - w.r.H[CSOLVER_POINT_MT_EVAP_IN]);
    const double QeMt = p.Inputs.QeReqMT;
    EXPECT_NEAR(QeMtEvap, QeMt, std::max(AverageLoadShare * QeMt, AverageLoadLeast_W))
        << "MT warnings " << example::WarningNames(w.mt.Warnings);
    // The neighbours along the ambient: every stage meets its load or says
    // why, none short below a warmer point that meets it.
    std::vector<double> ambients;
    for (double t = p.Inputs.Tamb - NeighbourReach_K; t <= p.Inputs.Tamb + NeighbourReach_K + 1e-9;
         t += NeighbourStep_K)
        ambients.push_back(t);
    p.Inputs.Tamb = ambients.front();
    input_record::Tallies tallies;
    input_record::CheckPlant(S, {p, ambients, "", ""}, tallies);
    for (const auto& [check, t] : tallies.Checks()) {
        if (check.rfind("2 ", 0) == 0 || check.rfind("7 ", 0) == 0) {
            EXPECT_EQ(t.failed, 0) << check << ": " << t.failed << " of " << t.checked << " fail; first:\n    "
                                   << (t.examples.empty() ? "" : t.examples.front());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SeenPoints, SmallMtLoadOnTheAverage, ::testing::ValuesIn(AveragedMtLoadRows),
                         [](const ::testing::TestParamInfo<AveragedMtLoadRow>& row) {
                             return std::string(row.param.name);
                         });

} // namespace
} // namespace glacimo::test
