// The parallel compressors of configuration 2 where the bypass valve alone
// leaves the MT stage short: where they lie outside their envelope at the
// gas-cooler pressure the law gives (too little lift above the receiver in
// cold air), the gas-cooler pressure is held at the least one within it and
// they run on and off there, so that the MT stage is never short with the
// parallel set idle where running it meets more of the load. Checked on the
// plant where this was seen (a 4.5 m3/h parallel compressor, fixed speed and
// speed-controlled) on a 0.1 K grid from -30 to 5 °C, on a drawn plant whose
// parallel compressors need more than 1 bar above the law's pressure, and on
// drawn configuration-2 plants along the ambient.

#include "CaseLine.h"
#include "InputRecordChecks.h"
#include "ThirdStageSheets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace glacimo::test {
namespace {

// MT evaporators 13,424 of 14,000 W at 3.8 °C with the parallel compressor
// idle; at 4.0 °C it runs on and off and the load is met.
const char* const SeenLine =
    "2 TeLT=238.65 TeMT=260.05 TeAC=279.15 Tinterm=265.85 DTshLT=5 DTshLT_add=1.7 DTshMT=5.3 DTshMT_add=9.6 "
    "DTshIT=14.6 DTshIT_add=9.2 PMaxReceiver=5250000 PMaxGasCooler=11190000 PgcFixed=-2 T_tc_min=298.95 "
    "T_sc_max=298.95 T_sc_min=280.45 DTsc=4.3 DT_amb_sc=7.3 DT_amb_tc=1.5 DTltDesupMax=0 TMtHrOut=299.75 "
    "EtaSubcooler=0.43 DTshSubcooler=14 DTpinchEcon=7.7 DTshEvi=11.5 TDiscMax=401.45 CU_VarSpeedLt=66.1 "
    "CU_VarSpeedMt=59.2 QeReqMT=14000 QeReqLT=17000 QeReqIT=0.65 MT=1011 LT=4011,4009";

//! Share of its load by which the MT evaporators may miss it.
constexpr double LoadShare = 0.01;

//! What the weighted level of a calculated point shows of the MT and
//! parallel stages.
struct Weighted {
    StageResults mt;
    StageResults it;
    double mtEvaporators_W = 0.0;
};

Weighted CalculateWeighted(const SolverClient& S, const example::ExamplePoint& Point)
{
    Weighted w;
    const std::int32_t id = S.Create(Point);
    EXPECT_EQ(S.Calculate(id, Point.Inputs), CSOLVER_SUCCESS);
    EXPECT_EQ(S.Results(id, CSOLVER_STAGE_MT, CSOLVER_LEVEL_WEIGHTED, w.mt), CSOLVER_SUCCESS);
    EXPECT_EQ(S.Results(id, CSOLVER_STAGE_IT, CSOLVER_LEVEL_WEIGHTED, w.it), CSOLVER_SUCCESS);
    std::array<double, CSOLVER_MAX_STATE_POINTS> H{};
    std::array<double, CSOLVER_MAX_STATE_POINTS> m{};
    for (const auto& [quantity, values] :
         {std::pair{CSOLVER_PROP_ENTHALPY, H.data()}, std::pair{CSOLVER_PROP_MASS_FLOW, m.data()}})
        EXPECT_EQ(S.F.GetStatePoints(id, quantity, CSOLVER_LEVEL_WEIGHTED, CSOLVER_MAX_STATE_POINTS, values),
                  CSOLVER_SUCCESS);
    S.F.ProjectClose(id);
    w.mtEvaporators_W = m[CSOLVER_POINT_MT_EVAP_IN] * (H[CSOLVER_POINT_MT_SUCTION_LINE] - H[CSOLVER_POINT_MT_EVAP_IN]);
    return w;
}

//! A plant with its parallel compressors, and the ambients (K) it is
//! calculated at on a 0.1 K grid.
struct LiftRow {
    std::string line;
    double fromAmbient_K;
    double toAmbient_K;
};

TEST(ParallelSetLift, MtStageMeetsItsLoadWithTheParallelSetFromColdAirOn)
{
    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};
    const LiftRow rows[] = {
        // A fixed-speed and a speed-controlled 4.5 m3/h parallel compressor.
        {std::string(SeenLine) + " IT=2001", 243.15, 278.15},
        {std::string(SeenLine) + " IT=2003", 243.15, 278.15},
        // Three 9 m3/h ones, outside their envelope up to 120 bar at the
        // law's pressure from 3 to 7 °C (a drawn plant).
        {"2 TeLT=228.25 TeMT=260.65 TeAC=275.55 Tinterm=274.95 QeReqLT=19180 QeReqMT=6290 QeReqIT=0.78 "
         "DTshLT=10.4 DTshLT_add=0.4 DTshMT=2.1 DTshMT_add=3.9 DTshIT=4.4 DTshIT_add=5.4 PMaxReceiver=7.17e+06 "
         "PMaxGasCooler=1.206e+07 PgcFixed=-2 T_sc_min=278.75 T_sc_max=290.85 T_tc_min=299.35 DTsc=2.3 "
         "DT_amb_sc=8.1 DT_amb_tc=3 TMtHrOut=311.15 DTpinchEcon=6.7 DTshEvi=3.4 TDiscMax=396.45 "
         "CU_VarSpeedLt=67.8 CU_VarSpeedMt=33.2 MT=1013 LT=3009,3009 IT=2005,2005,2005",
         273.15, 281.15},
    };
    for (const LiftRow& row : rows) {
        int parallelRuns = 0;
        const int steps = static_cast<int>(std::lround((row.toAmbient_K - row.fromAmbient_K) / 0.1));
        for (int k = 0; k <= steps; ++k) {
            example::ExamplePoint point = example::ParseCaseLine(row.line);
            point.Inputs.Tamb = row.fromAmbient_K + 0.1 * k;
            SCOPED_TRACE(row.line + " at " + std::to_string(point.Inputs.Tamb) + " K");
            const Weighted w = CalculateWeighted(S, point);
            EXPECT_GE(w.mtEvaporators_W, (1.0 - LoadShare) * point.Inputs.QeReqMT)
                << "parallel set " << w.it.Qe << " W, MT warnings " << example::WarningNames(w.mt.Warnings);
            EXPECT_EQ(w.mt.Warnings & WarnCapTooLow, 0);
            parallelRuns += w.it.WComp > 0.0 ? 1 : 0;
        }
        // The parallel set runs at the warm end: the grid reaches its switch.
        EXPECT_GT(parallelRuns, 0) << row.line;
    }
}

TEST(ParallelSetLiftDrawn, NoMtStageShortBelowAWarmerPointThatMeetsIt)
{
    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};
    for (std::uint32_t index = 0; index < 10; ++index) {
        const input_record::DrawnPlant plant =
            input_record::DrawPlant(BOOSTER_PARALLEL, index, input_record::TScope::WholeRanges);
        SCOPED_TRACE("#" + std::to_string(index) + ": " + input_record::StressName(plant.stress));
        input_record::Tallies tallies;
        input_record::CheckPlant(S, plant, tallies, input_record::TCheckSet::Every);
        const auto t = tallies.Checks().find("7 MT stage not short where a warmer point meets its load");
        if (t != tallies.Checks().end())
            EXPECT_EQ(t->second.failed, 0) << (t->second.examples.empty() ? "" : t->second.examples.front());
    }
}

} // namespace
} // namespace glacimo::test
