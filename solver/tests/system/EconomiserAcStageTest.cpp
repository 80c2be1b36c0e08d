// The economiser configuration with an AC load, through the exports: each row
// an ambient, an AC evaporating temperature, an AC load and the IT
// compressors serving it (stand-in catalogue products). The AC stage delivers
// its load with the power of the flow it moves, or says why not; the MT and LT
// stages deliver theirs whatever the AC stage does; each stage's capacity is
// what its state points give; nothing is negative; the AC evaporator inlet
// temperature is the one of its (p, h).

#include "BalanceSheets.h"
#include "ThirdStageSheets.h"
#include "../calculation/BoosterTestSupport.h"
#include "../exports/ExportsTestSupport.h"

#include "refrigerants/wrapper/RefrigerantWrapper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace glacimo::test {
namespace {

constexpr double T0 = 273.15;
constexpr std::int32_t WarnOutOfEnvelope = 1 << 5;
constexpr std::int32_t WarnPackOnOff = 1 << 7;

struct AcRow {
    const char* name;
    double ambC;
    double TeAcC;
    double acLoad_W;
    std::vector<std::int32_t> it;
    //! What the AC stage must do: serve its load, cycle at its least
    //! capacity, fall short (flagged) or be left out outside its envelope.
    enum { Serves, Cycles, Short, OutOfEnvelope } expect;
};

const AcRow Rows[] = {
    {"fixed2005x2_15C_AC5", 15.0, 5.0, 5e3, {2005, 2005}, AcRow::Serves},
    {"fixed2005_32C_AC20", 32.0, 5.0, 20e3, {2005}, AcRow::Serves},
    {"fixed2001_0C_TeAC0_outside", 0.0, 0.0, 5e3, {2001}, AcRow::OutOfEnvelope},
    {"variable2011_15C_TeAC10_onTheEdge", 15.0, 10.0, 5e3, {2011}, AcRow::Cycles},
    {"variable2011_15C_TeAC10_5_outside", 15.0, 10.5, 5e3, {2011}, AcRow::OutOfEnvelope},
    {"variable2011_40C_TeAC0_AC5", 40.0, 0.0, 5e3, {2011}, AcRow::Cycles},
    {"fixed2001_32C_AC40", 32.0, 5.0, 40e3, {2001}, AcRow::Short},
    {"noIT_20C_AC20", 20.0, 5.0, 20e3, {}, AcRow::Short},
};

class EconomiserAcStage : public ::testing::TestWithParam<AcRow> {
protected:
    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};
    static inline const TRefrigerantWrapper r744{"R744", false, "", ""};
};

TEST_P(EconomiserAcStage, DeliversOrSaysWhy)
{
    const AcRow& row = GetParam();
    example::ExamplePoint p = example::DesignPoint(TAVRIN_QVI_ECO, T0 + row.ambC);
    if (!row.it.empty())
        p.Stages.push_back({CSOLVER_STAGE_IT, row.it});
    p.Inputs.TeAC = T0 + row.TeAcC;
    p.Inputs.QeReqIT = row.acLoad_W;
    const std::int32_t id = S.Create(p);
    ASSERT_GE(id, 0);
    ASSERT_EQ(S.Calculate(id, p.Inputs), CSOLVER_SUCCESS);
    // An MT stage that runs on and off: its lower level is all off.
    StageResults mtMin;
    ASSERT_EQ(S.Results(id, CSOLVER_STAGE_MT, CSOLVER_LEVEL_MINIMUM, mtMin), CSOLVER_SUCCESS);
    const bool mtOnOff = mtMin.Qe == 0.0;
    double QeMtWeighted = 0.0;
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        StageResults lt, mt, it;
        const std::int32_t stLt = S.Results(id, CSOLVER_STAGE_LT, level, lt);
        const std::int32_t stMt = S.Results(id, CSOLVER_STAGE_MT, level, mt);
        const std::int32_t stIt = S.Results(id, CSOLVER_STAGE_IT, level, it);
        ExportedPoints H{}, P{}, T{}, m{};
        ASSERT_EQ(F.GetStatePoints(id, 1, level, CSOLVER_MAX_STATE_POINTS, H.data()), CSOLVER_SUCCESS);
        ASSERT_EQ(F.GetStatePoints(id, 2, level, CSOLVER_MAX_STATE_POINTS, P.data()), CSOLVER_SUCCESS);
        ASSERT_EQ(F.GetStatePoints(id, 3, level, CSOLVER_MAX_STATE_POINTS, T.data()), CSOLVER_SUCCESS);
        ASSERT_EQ(F.GetStatePoints(id, 4, level, CSOLVER_MAX_STATE_POINTS, m.data()), CSOLVER_SUCCESS);
        // The MT and LT stages stand whatever the AC stage does.
        EXPECT_EQ(stLt, CSOLVER_SUCCESS);
        EXPECT_EQ(stMt, CSOLVER_SUCCESS);
        // Nothing negative: capacities, powers, run times, capacity entries.
        for (const StageResults* s : {&lt, &mt, &it}) {
            for (const double v : {s->Qe, s->WComp, s->PackCompCap, s->runTime})
                EXPECT_GE(v, 0.0);
            EXPECT_LE(s->runTime, 1.0);
            for (int i = 0; i < s->CompressorsWritten(); ++i)
                EXPECT_GE(s->CompCap[i], 0.0) << "compressor " << i;
        }
        // The AC stage's pack capacity is the mean of its compressors'
        // capacities, the time share of compressors that cycle included.
        if (const int n = it.CompressorsWritten(); n > 0) {
            double sum = 0.0;
            for (int i = 0; i < n; ++i)
                sum += it.CompCap[i];
            EXPECT_NEAR(it.PackCompCap, sum / n, 1e-9 * it.PackCompCap + 1e-9) << "AC compressor capacities";
        }
        // Every node balances (the economiser, the MT suction mixing, the
        // compressors, the discharge mixing with the IT gas): mass within
        // 0.1 % of its largest flow, energy within 0.1 % of the loads.
        LevelReadout r;
        r.H = H;
        r.m = m;
        r.shaftLT_W = Shaft(lt.WComp, lt.fQ);
        r.shaftMT_W = Shaft(mt.WComp, mt.fQ);
        r.shaftIT_W = Shaft(it.WComp, it.fQ);
        const double loads = p.Inputs.QeReqLT + p.Inputs.QeReqMT + row.acLoad_W;
        for (const Node& n : TwoStageNodes(r)) {
            double flow = 0.0;
            for (const Stream& st : n.streams)
                flow = std::max(flow, m[static_cast<std::size_t>(st.point)]);
            EXPECT_LE(std::fabs(MassImbalance(n, m)), 1e-3 * flow + 1e-9) << n.name << " mass";
            if (n.energy) {
                EXPECT_LE(std::fabs(EnergyImbalance(n, H, m)), 1e-3 * loads) << n.name << " energy";
            }
        }
        // Each stage's capacity is what its state points give.
        EXPECT_NEAR(lt.Qe, m[25] * (H[26] - H[25]), 1e-3 * lt.Qe + 1.0) << "LT";
        const double QeLtHeat = m[30] * (H[29] - H[8]);
        const double QeMtPoints = m[12] * (H[13] - H[12]) + QeLtHeat;
        if (level == 0)
            QeMtWeighted = mt.Qe;
        if (level == 1 && mt.runTime < 1.0 && mtOnOff) {
            // The running pack of an on/off MT stage: its state points are
            // those of the cycle running steadily; over its run time it also
            // takes the AC flash gas gathered while it was off, and reports
            // what is left of its capacity, so that it gives the weighted
            // capacity over its run time (as its power does).
            EXPECT_NEAR(mt.runTime * mt.Qe, QeMtWeighted, 1e-9 * QeMtWeighted + 1e-6) << "MT over its run time";
            EXPECT_LE(mt.Qe, QeMtPoints * (1.0 + 2e-3)) << "MT";
        } else {
            EXPECT_NEAR(mt.Qe, QeMtPoints, 2e-3 * mt.Qe + 1.0) << "MT";
        }
        EXPECT_NEAR(it.Qe, m[20] * (H[21] - H[20]), 1e-3 * row.acLoad_W) << "AC";
        // The AC evaporator inlet temperature is that of its state.
        if (m[20] > 0.0) {
            EXPECT_NEAR(T[20], TemperatureOf(r744, H[20], P[20]), 0.05) << "point 20";
        }
        if (level != 0)
            continue;
        EXPECT_GE(lt.Qe, 0.99 * p.Inputs.QeReqLT) << "LT delivered";
        EXPECT_GE(m[12] * (H[13] - H[12]), 0.99 * p.Inputs.QeReqMT) << "MT delivered";
        EXPECT_LE(m[12] * (H[13] - H[12]), 1.002 * p.Inputs.QeReqMT) << "MT delivered";
        switch (row.expect) {
        case AcRow::Serves:
        case AcRow::Cycles:
            EXPECT_EQ(stIt, CSOLVER_SUCCESS);
            EXPECT_NEAR(it.Qe, row.acLoad_W, 0.01 * row.acLoad_W) << "AC delivered";
            // The power is that of the flow moved: an efficiency a map gives.
            {
                const double eta =
                    IsentropicEfficiency(r744, T[22], P[22], H[22], P[23], m[22], it.WComp * (1.0 - it.fQ / 100.0));
                EXPECT_GE(eta, 0.45);
                EXPECT_LE(eta, 0.95);
            }
            if (row.expect == AcRow::Cycles) {
                EXPECT_LT(it.runTime, 1.0);
                EXPECT_NE(it.Warnings & WarnPackOnOff, 0);
            } else {
                // Capacities that meet the load run all the time, at the
                // flow and power of the capacities reported.
                EXPECT_EQ(it.runTime, 1.0);
                EXPECT_EQ(it.Warnings & WarnPackOnOff, 0);
            }
            break;
        case AcRow::Short:
            EXPECT_LT(it.Qe, 0.99 * row.acLoad_W);
            EXPECT_NE(it.Warnings & WarnCapTooLow, 0) << "AC stage " << it.Qe << " W of " << row.acLoad_W << " W";
            break;
        case AcRow::OutOfEnvelope:
            EXPECT_EQ(stIt, CSOLVER_ENVELOPE_EXCEEDED);
            EXPECT_NE(it.Warnings & WarnOutOfEnvelope, 0);
            EXPECT_EQ(it.Qe, 0.0);
            EXPECT_EQ(it.WComp, 0.0);
            EXPECT_EQ(mt.Warnings & WarnOutOfEnvelope, 0) << "the MT stage is inside its envelope";
            break;
        }
    }
    EXPECT_EQ(F.ProjectClose(id), CSOLVER_SUCCESS);
}

INSTANTIATE_TEST_SUITE_P(Rows, EconomiserAcStage, ::testing::ValuesIn(Rows),
                         [](const ::testing::TestParamInfo<AcRow>& row) { return std::string(row.param.name); });

} // namespace
} // namespace glacimo::test
