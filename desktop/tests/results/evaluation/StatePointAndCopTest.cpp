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

TEST_F(StatePoints, ExtractionCompletesStatesAndCarriesTheMassFlow) {
    const PointsBuilder b = boosterPoints();
    StatePointMap sp;
    ASSERT_TRUE(extractStatePoints(b.points, {6, 13, 6}, sp, 1));
    ASSERT_EQ(sp.size(), 2);
    EXPECT_NEAR(sp[6].T, kC0 + 35, 1e-6);
    EXPECT_EQ(sp[6].spare, b.m(6));
    EXPECT_EQ(sp[13].phase, TWO_PHASE);
    EXPECT_TRUE(extractStatePoints(b.points, {}, sp, 1));
    EXPECT_TRUE(sp.isEmpty());
}

TEST_F(StatePoints, NumbersOutsideTheListOrUnknownStatesFail) {
    PointsBuilder b = boosterPoints();
    StatePointMap sp;
    // Point 0 is index -1, point 36 lies beyond the 35 delivered.
    EXPECT_FALSE(extractStatePoints(b.points, {0}, sp, 1));
    EXPECT_TRUE(sp.isEmpty());
    EXPECT_FALSE(extractStatePoints(b.points, {36, 6}, sp, 1));
    EXPECT_EQ(sp.keys(), QList<int>{6});
    EXPECT_TRUE(std::isnan(statePoint(sp, 36).h));
    // Point 3 was never delivered: its state keeps the solver's (NaN) values.
    b.ph(3, 50 * kBar, -1e9, 0.25);
    EXPECT_FALSE(extractStatePoints(b.points, {3}, sp, 1));
    ASSERT_TRUE(sp.contains(3));
    EXPECT_EQ(sp[3].p, 50 * kBar);
    EXPECT_EQ(sp[3].h, -1e9);
    EXPECT_EQ(sp[3].spare, 0.25);
}

TEST_F(StatePoints, FlashGasFactorIsHeldWithinItsLimits) {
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

TEST_F(StatePoints, CopsWithoutAcLoadShareTheMtPower) {
    const PointsBuilder b = boosterPoints();
    const CSolverCycleOutputs out = boosterOutputs(NAN);
    StageCops cops;
    EXPECT_TRUE(stageCopsWithoutAcLoad(out, b.points, cops));

    const double w = b.m(10) / b.m(8) / (1 - b.m(10) / b.m(8));
    // m26 > m16 + m35 (both 0): the extra flows sit on the LT side.
    const double gLt = b.m(26) * w, gMt = b.m(13) * w;
    const double M = b.m(26) + b.m(13) + gLt + gMt;
    const double xMt = (gMt + b.m(13)) / M, xLt = (gLt + b.m(26)) / M;
    const double qMt = (b.h(14) - b.h(13)) * b.m(13), qLt = (b.h(27) - b.h(26)) * b.m(26);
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

TEST_F(StatePoints, ExtraFlowsEqualToTheLtFlowCountOnTheMtSide) {
    PointsBuilder b = boosterPoints();
    b.ph(16, b.p(16), b.h(16), 0.02).ph(35, b.p(35), b.h(35), 0.03); // 0.02 + 0.03 = m26
    StageCops cops;
    stageCopsWithoutAcLoad(boosterOutputs(NAN), b.points, cops);
    const double w = flashGasFactor(b.m(10), b.m(8));
    const double gMt = (b.m(13) + 0.05) * w + 0.05, gLt = b.m(26) * w;
    const double M = b.m(26) + b.m(13) + gLt + gMt;
    const double qMt = (b.h(14) - b.h(13)) * b.m(13);
    EXPECT_NEAR(cops.mt, qMt / (16500.0 * (gMt + b.m(13)) / M), 1e-12 * cops.mt);
}

TEST_F(StatePoints, CopsWithAcLoadChargeTheItPowerToTheAcEvaporator) {
    PointsBuilder b = boosterPoints();
    b.px(21, 40 * kBar, 0.3, 0.06).pT(22, 40 * kBar, kC0 + 10, 0.06).pT(24, 90 * kBar, kC0 + 80, 0.06);
    StageCops cops;
    EXPECT_TRUE(stageCopsWithAcLoad(boosterOutputs(3000.0), b.points, cops));
    const double qAc = (b.h(22) - b.h(21)) * b.m(21);
    const double qMt = (b.h(14) - b.h(13)) * b.m(13);
    const double qLt = (b.h(27) - b.h(26)) * b.m(26);
    EXPECT_NEAR(cops.total, (qAc + qMt + qLt) / (16500.0 + 4200.0 + 3000.0), 1e-9 * cops.total);
    const double w = flashGasFactor(b.m(10), b.m(8));
    const double I = b.m(21) * w + b.m(13) * (1 + w) + b.m(26) * (1 + w);
    EXPECT_NEAR(cops.ac, qAc / (16500.0 * b.m(21) * w / I + 3000.0), 1e-12 * cops.ac);

    // A NaN IT power leaves the AC and total COPs undetermined.
    EXPECT_FALSE(stageCopsWithAcLoad(boosterOutputs(NAN), b.points, cops));
    EXPECT_TRUE(std::isnan(cops.ac));
    EXPECT_TRUE(std::isnan(cops.total));
}

TEST_F(StatePoints, PlausibilityAcceptsAMissingLtStageButNotAnLtCopOf12) {
    PointsBuilder b = boosterPoints();
    CSolverCycleOutputs out = boosterOutputs(NAN);
    StageCops cops;
    // No LT load: no LT flow and no LT power leave the LT COP NaN, which is
    // plausible, and the total is the MT's own.
    out[CSOLVER_STAGE_LT] = stageRecord(0.0, 0.0, 0.0);
    b.ph(26, b.p(26), b.h(26), 0.0);
    EXPECT_TRUE(stageCopsWithoutAcLoad(out, b.points, cops));
    EXPECT_TRUE(std::isnan(cops.lt));
    EXPECT_NEAR(cops.total, cops.mt, 1e-12 * cops.mt);
    // An LT power that gives an LT COP of 12 makes the result implausible.
    PointsBuilder c = boosterPoints();
    CSolverCycleOutputs high = boosterOutputs(NAN);
    StageCops base;
    ASSERT_TRUE(stageCopsWithoutAcLoad(high, c.points, base));
    const double pLt = high[CSOLVER_STAGE_LT].WComp + high[CSOLVER_STAGE_LT].WFan;
    const double qLt = (c.h(27) - c.h(26)) * c.m(26);
    const double mtShare = qLt / base.lt - pLt; // the MT power charged to the LT stage
    high[CSOLVER_STAGE_LT].WComp = qLt / 12.0 - mtShare;
    high[CSOLVER_STAGE_LT].WFan = 0.0;
    EXPECT_FALSE(stageCopsWithoutAcLoad(high, c.points, cops));
    EXPECT_NEAR(cops.lt, 12.0, 1e-9);
    EXPECT_LT(cops.mt, 10.0);
    // Too little flow through the gas cooler stops the evaluation.
    c.ph(6, c.p(6), c.h(6), 0.0);
    EXPECT_FALSE(stageCopsWithoutAcLoad(boosterOutputs(NAN), c.points, cops));
    EXPECT_TRUE(std::isnan(cops.mt));
}

TEST_F(StatePoints, HeatReclaimFindings) {
    PointsBuilder b = boosterPoints();
    double capacity = 0;
    QVector<HeatReclaimFinding> findings;
    HeatReclaimSettings off;
    EXPECT_TRUE(evaluateHeatReclaim(b.points, off, capacity, findings));
    EXPECT_TRUE(std::isnan(capacity));

    HeatReclaimSettings on{true, kC0 + 110, true, 1e9};
    StatePointMap sp;
    extractStatePoints(b.points, {4}, sp, 1);
    on.Tset_K = sp[4].T; // exactly the discharge temperature
    EXPECT_FALSE(evaluateHeatReclaim(b.points, on, capacity, findings));
    ASSERT_EQ(findings.size(), 2);
    EXPECT_EQ(findings[0].kind, HeatReclaimFinding::SetAboveDischarge);
    EXPECT_EQ(findings[1].kind, HeatReclaimFinding::CapacityTooLow);
    EXPECT_NEAR(capacity, (b.h(4) - b.h(5)) * b.m(4), 1e-9);

    b.ph(5, b.p(5), b.h(5), b.m(4) + 0.01);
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
