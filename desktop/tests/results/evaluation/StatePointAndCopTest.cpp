// State-point extraction and the stage COPs on a booster fixture, against
// sums worked out here from the points' enthalpies and mass flows.
#include "CycleFixture.h"

#include "results/evaluation/HeatReclaimCheck.h"
#include "results/evaluation/StageCops.h"
#include "results/evaluation/StatePointExtraction.h"

#include <cmath>

namespace glacimo::desktop {
namespace {

using namespace testing;

class StatePoints : public ::testing::Test {
protected:
    void SetUp() override { useApplicationFluids(); }
};

TEST_F(StatePoints, ExtractionCompletesStatesAndCarriesTheMassFlow)
{
    const PointsBuilder b = boosterPoints();
    StatePointMap sp;
    ASSERT_TRUE(extractStatePoints(
        b.points, {CSOLVER_POINT_GAS_COOLER_OUT, CSOLVER_POINT_MT_EVAP_IN, CSOLVER_POINT_GAS_COOLER_OUT}, sp));
    ASSERT_EQ(sp.size(), 2);
    EXPECT_NEAR(sp[CSOLVER_POINT_GAS_COOLER_OUT].T, kC0 + 35, 1e-6);
    EXPECT_EQ(sp[CSOLVER_POINT_GAS_COOLER_OUT].spare, b.m(CSOLVER_POINT_GAS_COOLER_OUT));
    EXPECT_EQ(sp[CSOLVER_POINT_MT_EVAP_IN].phase, TWO_PHASE);
    EXPECT_TRUE(extractStatePoints(b.points, {}, sp));
    EXPECT_TRUE(sp.isEmpty());
}

TEST_F(StatePoints, NumbersOutsideTheListOrUnknownStatesFail)
{
    PointsBuilder b = boosterPoints();
    StatePointMap sp;
    // A number below the first point, and points beyond the 35 delivered.
    const auto belowFirst = static_cast<CSolverPoint>(CSOLVER_POINT_SUCTION - 1);
    EXPECT_FALSE(extractStatePoints(b.points, {belowFirst}, sp));
    EXPECT_TRUE(sp.isEmpty());
    EXPECT_FALSE(extractStatePoints(b.points, {CSOLVER_POINT_MT_WITH_LT}, sp));
    EXPECT_TRUE(sp.isEmpty());
    EXPECT_FALSE(extractStatePoints(b.points, {CSOLVER_POINT_LT_SUCTION_LINE, CSOLVER_POINT_GAS_COOLER_OUT}, sp));
    EXPECT_EQ(sp.keys(), QList<CSolverPoint>{CSOLVER_POINT_GAS_COOLER_OUT});
    EXPECT_TRUE(std::isnan(statePoint(sp, CSOLVER_POINT_LT_SUCTION_LINE).h));
    // The discharge line was never delivered: its state keeps the solver's values.
    b.ph(CSOLVER_POINT_DISCHARGE_LINE, 50 * kBar, -1e9, 0.25);
    EXPECT_FALSE(extractStatePoints(b.points, {CSOLVER_POINT_DISCHARGE_LINE}, sp));
    ASSERT_TRUE(sp.contains(CSOLVER_POINT_DISCHARGE_LINE));
    EXPECT_EQ(sp[CSOLVER_POINT_DISCHARGE_LINE].p, 50 * kBar);
    EXPECT_EQ(sp[CSOLVER_POINT_DISCHARGE_LINE].h, -1e9);
    EXPECT_EQ(sp[CSOLVER_POINT_DISCHARGE_LINE].spare, 0.25);
}

TEST_F(StatePoints, FlashGasFactorIsHeldWithinItsLimits)
{
    EXPECT_NEAR(flashGasFactor(0.0, 0.3), 1e-5 / (1 - 1e-5), 1e-18);
    EXPECT_NEAR(flashGasFactor(NAN, 0.3), 1.00001e-5, 1e-10);
    EXPECT_NEAR(flashGasFactor(0.4, 0.3), 99999.0, 1e-6);
    EXPECT_NEAR(flashGasFactor(0.1, 0.4), 1.0 / 3.0, 1e-15);
}

CSolverCycleOutputs boosterOutputs(double WCompIt)
{
    CSolverCycleOutputs out;
    out[CSOLVER_STAGE_LT] = stageRecord(10e3, 4e3, 200.0);
    out[CSOLVER_STAGE_MT] = stageRecord(30e3, 15e3, 1500.0);
    out[CSOLVER_STAGE_IT] = stageRecord(NAN, WCompIt, NAN);
    return out;
}

TEST_F(StatePoints, CopsWithoutAcLoadShareTheMtPower)
{
    const PointsBuilder b = boosterPoints();
    const CSolverCycleOutputs out = boosterOutputs(NAN);
    StageCops cops;
    EXPECT_TRUE(stageCopsWithoutAcLoad(out, b.points, cops));

    const double w = b.m(CSOLVER_POINT_RECEIVER_VAPOUR) / b.m(CSOLVER_POINT_RECEIVER_IN) /
                     (1 - b.m(CSOLVER_POINT_RECEIVER_VAPOUR) / b.m(CSOLVER_POINT_RECEIVER_IN));
    // The LT evaporator flow exceeds the liquid injections (both 0): the extra
    // flows sit on the LT side.
    const double gLt = b.m(CSOLVER_POINT_LT_EVAP_IN) * w, gMt = b.m(CSOLVER_POINT_MT_EVAP_IN) * w;
    const double M = b.m(CSOLVER_POINT_LT_EVAP_IN) + b.m(CSOLVER_POINT_MT_EVAP_IN) + gLt + gMt;
    const double xMt = (gMt + b.m(CSOLVER_POINT_MT_EVAP_IN)) / M, xLt = (gLt + b.m(CSOLVER_POINT_LT_EVAP_IN)) / M;
    const double qMt = (b.h(CSOLVER_POINT_MT_EVAP_OUT) - b.h(CSOLVER_POINT_MT_EVAP_IN)) * b.m(CSOLVER_POINT_MT_EVAP_IN),
                 qLt = (b.h(CSOLVER_POINT_LT_EVAP_OUT) - b.h(CSOLVER_POINT_LT_EVAP_IN)) * b.m(CSOLVER_POINT_LT_EVAP_IN);
    const double pMt = 16500.0, pLt = 4200.0;
    EXPECT_NEAR(cops.mt, qMt / (pMt * xMt), 1e-12 * cops.mt);
    EXPECT_NEAR(cops.lt, qLt / (pLt + pMt * xLt), 1e-12 * cops.lt);
    EXPECT_TRUE(std::isnan(cops.ac));
    // The shares add up to 1: the total COP is the heat over all power.
    EXPECT_NEAR(cops.total, (qMt + qLt) / (pMt + pLt), 1e-9 * cops.total);

    // An IT power joins the MT power.
    StageCops withIt;
    stageCopsWithoutAcLoad(boosterOutputs(2000.0), b.points, withIt);
    EXPECT_NEAR(withIt.total, (qMt + qLt) / (pMt + pLt + 2000.0), 1e-9 * withIt.total);
}

TEST_F(StatePoints, ExtraFlowsEqualToTheLtFlowCountOnTheMtSide)
{
    PointsBuilder b = boosterPoints();
    b.ph(CSOLVER_POINT_LIQUID_INJECTION, b.p(CSOLVER_POINT_LIQUID_INJECTION), b.h(CSOLVER_POINT_LIQUID_INJECTION), 0.02)
        .ph(CSOLVER_POINT_LT_LIQUID_INJECTION, b.p(CSOLVER_POINT_LT_LIQUID_INJECTION),
            b.h(CSOLVER_POINT_LT_LIQUID_INJECTION), 0.03); // 0.02 + 0.03 = the LT evaporator flow
    StageCops cops;
    stageCopsWithoutAcLoad(boosterOutputs(NAN), b.points, cops);
    const double w = flashGasFactor(b.m(CSOLVER_POINT_RECEIVER_VAPOUR), b.m(CSOLVER_POINT_RECEIVER_IN));
    const double gMt = (b.m(CSOLVER_POINT_MT_EVAP_IN) + 0.05) * w + 0.05, gLt = b.m(CSOLVER_POINT_LT_EVAP_IN) * w;
    const double M = b.m(CSOLVER_POINT_LT_EVAP_IN) + b.m(CSOLVER_POINT_MT_EVAP_IN) + gLt + gMt;
    const double qMt = (b.h(CSOLVER_POINT_MT_EVAP_OUT) - b.h(CSOLVER_POINT_MT_EVAP_IN)) * b.m(CSOLVER_POINT_MT_EVAP_IN);
    EXPECT_NEAR(cops.mt, qMt / (16500.0 * (gMt + b.m(CSOLVER_POINT_MT_EVAP_IN)) / M), 1e-12 * cops.mt);
}

TEST_F(StatePoints, CopsWithAcLoadChargeTheItPowerToTheAcEvaporator)
{
    PointsBuilder b = boosterPoints();
    b.px(CSOLVER_POINT_AC_EVAP_IN, 40 * kBar, 0.3, 0.06)
        .pT(CSOLVER_POINT_AC_EVAP_OUT, 40 * kBar, kC0 + 10, 0.06)
        .pT(CSOLVER_POINT_IT_DISCHARGE, 90 * kBar, kC0 + 80, 0.06);
    StageCops cops;
    EXPECT_TRUE(stageCopsWithAcLoad(boosterOutputs(3000.0), b.points, cops));
    const double qAc = (b.h(CSOLVER_POINT_AC_EVAP_OUT) - b.h(CSOLVER_POINT_AC_EVAP_IN)) * b.m(CSOLVER_POINT_AC_EVAP_IN);
    const double qMt = (b.h(CSOLVER_POINT_MT_EVAP_OUT) - b.h(CSOLVER_POINT_MT_EVAP_IN)) * b.m(CSOLVER_POINT_MT_EVAP_IN);
    const double qLt = (b.h(CSOLVER_POINT_LT_EVAP_OUT) - b.h(CSOLVER_POINT_LT_EVAP_IN)) * b.m(CSOLVER_POINT_LT_EVAP_IN);
    EXPECT_NEAR(cops.total, (qAc + qMt + qLt) / (16500.0 + 4200.0 + 3000.0), 1e-9 * cops.total);
    const double w = flashGasFactor(b.m(CSOLVER_POINT_RECEIVER_VAPOUR), b.m(CSOLVER_POINT_RECEIVER_IN));
    const double I = b.m(CSOLVER_POINT_AC_EVAP_IN) * w + b.m(CSOLVER_POINT_MT_EVAP_IN) * (1 + w) +
                     b.m(CSOLVER_POINT_LT_EVAP_IN) * (1 + w);
    EXPECT_NEAR(cops.ac, qAc / (16500.0 * b.m(CSOLVER_POINT_AC_EVAP_IN) * w / I + 3000.0), 1e-12 * cops.ac);

    // A NaN IT power leaves the AC and total COPs undetermined.
    EXPECT_FALSE(stageCopsWithAcLoad(boosterOutputs(NAN), b.points, cops));
    EXPECT_TRUE(std::isnan(cops.ac));
    EXPECT_TRUE(std::isnan(cops.total));
}

TEST_F(StatePoints, PlausibilityAcceptsAMissingLtStageButNotAnLtCopOf12)
{
    PointsBuilder b = boosterPoints();
    CSolverCycleOutputs out = boosterOutputs(NAN);
    StageCops cops;
    // No LT load: no LT flow and no LT power leave the LT COP NaN, which is
    // plausible, and the total is the MT's own.
    out[CSOLVER_STAGE_LT] = stageRecord(0.0, 0.0, 0.0);
    b.ph(CSOLVER_POINT_LT_EVAP_IN, b.p(CSOLVER_POINT_LT_EVAP_IN), b.h(CSOLVER_POINT_LT_EVAP_IN), 0.0);
    EXPECT_TRUE(stageCopsWithoutAcLoad(out, b.points, cops));
    EXPECT_TRUE(std::isnan(cops.lt));
    EXPECT_NEAR(cops.total, cops.mt, 1e-12 * cops.mt);
    // An LT power that gives an LT COP of 12 makes the result implausible.
    PointsBuilder c = boosterPoints();
    CSolverCycleOutputs high = boosterOutputs(NAN);
    StageCops base;
    ASSERT_TRUE(stageCopsWithoutAcLoad(high, c.points, base));
    const double pLt = high[CSOLVER_STAGE_LT].WComp + high[CSOLVER_STAGE_LT].WFan;
    const double qLt = (c.h(CSOLVER_POINT_LT_EVAP_OUT) - c.h(CSOLVER_POINT_LT_EVAP_IN)) * c.m(CSOLVER_POINT_LT_EVAP_IN);
    const double mtShare = qLt / base.lt - pLt; // the MT power charged to the LT stage
    high[CSOLVER_STAGE_LT].WComp = qLt / 12.0 - mtShare;
    high[CSOLVER_STAGE_LT].WFan = 0.0;
    EXPECT_FALSE(stageCopsWithoutAcLoad(high, c.points, cops));
    EXPECT_NEAR(cops.lt, 12.0, 1e-9);
    EXPECT_LT(cops.mt, 10.0);
    // Too little flow through the gas cooler stops the evaluation.
    c.ph(CSOLVER_POINT_GAS_COOLER_OUT, c.p(CSOLVER_POINT_GAS_COOLER_OUT), c.h(CSOLVER_POINT_GAS_COOLER_OUT), 0.0);
    EXPECT_FALSE(stageCopsWithoutAcLoad(boosterOutputs(NAN), c.points, cops));
    EXPECT_TRUE(std::isnan(cops.mt));
}

TEST_F(StatePoints, HeatReclaimFindings)
{
    PointsBuilder b = boosterPoints();
    double capacity = 0;
    QVector<HeatReclaimFinding> findings;
    HeatReclaimSettings off;
    EXPECT_TRUE(evaluateHeatReclaim(b.points, off, capacity, findings));
    EXPECT_TRUE(std::isnan(capacity));

    HeatReclaimSettings on{true, kC0 + 110, true, 1e9};
    StatePointMap sp;
    extractStatePoints(b.points, {CSOLVER_POINT_MIXED_DISCHARGE}, sp);
    on.Tset_K = sp[CSOLVER_POINT_MIXED_DISCHARGE].T; // exactly the discharge temperature
    EXPECT_FALSE(evaluateHeatReclaim(b.points, on, capacity, findings));
    ASSERT_EQ(findings.size(), 2);
    EXPECT_EQ(findings[0].kind, HeatReclaimFinding::SetAboveDischarge);
    EXPECT_EQ(findings[1].kind, HeatReclaimFinding::CapacityTooLow);
    EXPECT_NEAR(capacity,
                (b.h(CSOLVER_POINT_MIXED_DISCHARGE) - b.h(CSOLVER_POINT_GAS_COOLER_IN)) *
                    b.m(CSOLVER_POINT_MIXED_DISCHARGE),
                1e-9);

    b.ph(CSOLVER_POINT_GAS_COOLER_IN, b.p(CSOLVER_POINT_GAS_COOLER_IN), b.h(CSOLVER_POINT_GAS_COOLER_IN),
         b.m(CSOLVER_POINT_MIXED_DISCHARGE) + 0.01);
    on = {true, kC0 + 60, false, 0};
    EXPECT_FALSE(evaluateHeatReclaim(b.points, on, capacity, findings));
    ASSERT_EQ(findings.size(), 1);
    EXPECT_EQ(findings[0].kind, HeatReclaimFinding::MassFlowMismatch);

    PointsBuilder shortList(5);
    EXPECT_FALSE(evaluateHeatReclaim(shortList.points, on, capacity, findings));
    EXPECT_TRUE(std::isnan(capacity));
}

} // namespace
} // namespace glacimo::desktop
