// State-point extraction and the stage COPs on a booster fixture, against
// sums worked out here from the points' enthalpies and mass flows; and the
// physical bound of a COP, alone and on a cold bin with an AC load.
#include "CycleFixture.h"

#include "results/evaluation/HeatReclaimCheck.h"
#include "results/evaluation/StageCops.h"
#include "results/evaluation/StatePointExtraction.h"

#include <cmath>
#include <functional>
#include <limits>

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

//! One COP against one pair of temperatures.
struct BoundCase {
    const char* name;
    double cop;
    double evaporating_K;
    double heatRejection_K;
    bool plausible;
};

// The AC stage of a cold bin: evaporating at 5 °C, the gas cooler held at
// its condensing floor of 16.35 °C.
constexpr double kAcEvaporating_K = kC0 + 5.0;
constexpr double kFloor_K = kC0 + 16.35;
constexpr double kAcCarnot = kAcEvaporating_K / (kFloor_K - kAcEvaporating_K); // about 24.5
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(CopBound, HoldsACopBetweenTheLowerLimitAndTheCarnotCop)
{
    const BoundCase cases[] = {
        {"the cold bin's AC COP, above the former fixed 10", 13.4, kAcEvaporating_K, kFloor_K, true},
        {"just under the Carnot COP", kAcCarnot * (1.0 - 1e-9), kAcEvaporating_K, kFloor_K, true},
        {"at the Carnot COP", kAcCarnot, kAcEvaporating_K, kFloor_K, false},
        {"just over the Carnot COP", kAcCarnot * (1.0 + 1e-9), kAcEvaporating_K, kFloor_K, false},
        // An MT stage at -5 °C with its gas cooler at 45 °C: Carnot 5.36.
        {"under the former fixed 10 but over its Carnot COP", 9.0, kC0 - 5.0, kC0 + 45.0, false},
        {"an LT COP of 12", 12.0, kC0 - 35.0, kC0 + 35.0, false},
        {"at the lower limit", kCopPlausibleMin, kAcEvaporating_K, kFloor_K, false},
        {"just above the lower limit", kCopPlausibleMin * (1.0 + 1e-9), kAcEvaporating_K, kFloor_K, true},
        {"negative", -2.0, kAcEvaporating_K, kFloor_K, false},
        {"NaN", kNaN, kAcEvaporating_K, kFloor_K, false},
        {"infinite", kInf, kAcEvaporating_K, kFloor_K, false},
        {"unknown evaporating temperature", 3.0, kNaN, kFloor_K, false},
        {"unknown rejection temperature", 3.0, kAcEvaporating_K, kNaN, false},
        {"evaporating at 0 K", 3.0, 0.0, kFloor_K, false},
        {"infinite rejection temperature", 3.0, kAcEvaporating_K, kInf, false},
        // Heat given off at 13 °C from an evaporator at 15 °C: physics sets
        // no upper limit, the lower one holds.
        {"sink colder than the source", 1000.0, kC0 + 15.0, kC0 + 13.0, true},
        {"sink as warm as the source", 1000.0, kC0 + 15.0, kC0 + 15.0, true},
        {"sink colder than the source, below the lower limit", 0.1, kC0 + 15.0, kC0 + 13.0, false},
    };
    for (const BoundCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(copPlausible(c.cop, c.evaporating_K, c.heatRejection_K), c.plausible);
    }
}

//! The heat an evaporator of the fixture takes up. Units: W.
double evaporatorHeat_W(const PointsBuilder& b, CSolverPoint in, CSolverPoint out)
{
    return (b.h(out) - b.h(in)) * b.m(in);
}

//! The Carnot COP of an evaporator of the fixture: its heat over the
//! entropy that enters with it, up to the gas cooler's outlet.
double carnotCop(const PointsBuilder& b, CSolverPoint in, CSolverPoint out)
{
    StatePointMap sp;
    EXPECT_TRUE(extractStatePoints(b.points, {in, out, CSOLVER_POINT_GAS_COOLER_OUT}, sp));
    const double uptake_K = (sp[out].h - sp[in].h) / (sp[out].s - sp[in].s);
    EXPECT_GT(uptake_K, sp[in].T);
    EXPECT_LT(uptake_K, sp[out].T);
    return uptake_K / (sp[CSOLVER_POINT_GAS_COOLER_OUT].T - uptake_K);
}

//! A cold bin of a booster with 20 kW of AC at 5 °C: the gas cooler gives
//! liquid at 13.35 °C (its condensing floor of 16.35 °C less 3 K of
//! subcooling); the evaporators take up their heat with 10 K of superheat.
PointsBuilder coldBinWithAc()
{
    PointsBuilder b = boosterPoints();
    const double mAc = 0.1;
    const double pAc = 39.69 * kBar;
    b.pT(CSOLVER_POINT_GAS_COOLER_OUT, 52.51 * kBar, kC0 + 13.35, b.m(CSOLVER_POINT_GAS_COOLER_OUT) + mAc)
        .pT(CSOLVER_POINT_HP_VALVE_IN, 52.51 * kBar, kC0 + 13.35, b.m(CSOLVER_POINT_HP_VALVE_IN) + mAc)
        .px(CSOLVER_POINT_AC_EVAP_IN, pAc, 0.004, mAc)
        .pT(CSOLVER_POINT_AC_EVAP_OUT, pAc, kC0 + 15.0, mAc);
    return b;
}

//! The IT power that gives the AC evaporator the COP `cop`, the MT power's
//! share of it left as in `out`. Units: W.
double itPowerForAcCop(const PointsBuilder& b, const CSolverCycleOutputs& out, double cop)
{
    StageCops base;
    stageCopsWithAcLoad(out, b.points, base);
    const double qAc = evaporatorHeat_W(b, CSOLVER_POINT_AC_EVAP_IN, CSOLVER_POINT_AC_EVAP_OUT);
    return qAc / cop - (qAc / base.ac - out[CSOLVER_STAGE_IT].WComp);
}

//! The LT compressor power that gives the LT evaporator the COP `cop`, the
//! MT power's share of it left as in `out`. Units: W.
double ltPowerForLtCop(const PointsBuilder& b, const CSolverCycleOutputs& out, double cop, bool withAcLoad)
{
    StageCops base;
    withAcLoad ? stageCopsWithAcLoad(out, b.points, base) : stageCopsWithoutAcLoad(out, b.points, base);
    const CSolverStageOutputs& lt = out[CSOLVER_STAGE_LT];
    const double qLt = evaporatorHeat_W(b, CSOLVER_POINT_LT_EVAP_IN, CSOLVER_POINT_LT_EVAP_OUT);
    return qLt / cop - (qLt / base.lt - lt.WComp - lt.WFan) - lt.WFan;
}

//! A result doctored from a fixture, and whether physics allows its COPs.
struct DoctoredCase {
    const char* name;
    bool withAcLoad;
    std::function<void(PointsBuilder&, CSolverCycleOutputs&)> doctor;
    bool plausible;
};

TEST_F(StatePoints, EachStageCopIsHeldToItsOwnCarnotCop)
{
    const auto acAt = [](double share) {
        return [share](PointsBuilder& b, CSolverCycleOutputs& out) {
            out[CSOLVER_STAGE_IT].WComp =
                itPowerForAcCop(b, out, share * carnotCop(b, CSOLVER_POINT_AC_EVAP_IN, CSOLVER_POINT_AC_EVAP_OUT));
        };
    };
    const auto ltAt = [](double share, bool withAcLoad) {
        return [share, withAcLoad](PointsBuilder& b, CSolverCycleOutputs& out) {
            out[CSOLVER_STAGE_LT].WComp = ltPowerForLtCop(
                b, out, share * carnotCop(b, CSOLVER_POINT_LT_EVAP_IN, CSOLVER_POINT_LT_EVAP_OUT), withAcLoad);
        };
    };
    // Every power of the plant scaled: every COP scales by the inverse.
    const auto powersTimes = [](double factor) {
        return [factor](PointsBuilder&, CSolverCycleOutputs& out) {
            for (CSolverStageOutputs& s : out) {
                s.WComp *= factor;
                s.WFan *= factor;
            }
        };
    };
    const DoctoredCase cases[] = {
        {"cold bin: the AC COP of 13.4 lies under its Carnot COP", true,
         [](PointsBuilder& b, CSolverCycleOutputs& out) {
             ASSERT_GT(carnotCop(b, CSOLVER_POINT_AC_EVAP_IN, CSOLVER_POINT_AC_EVAP_OUT), 13.4);
             out[CSOLVER_STAGE_IT].WComp = itPowerForAcCop(b, out, 13.4);
         },
         true},
        {"cold bin: the AC COP just under its Carnot COP", true, acAt(0.999), true},
        {"cold bin: the AC COP just over its Carnot COP", true, acAt(1.001), false},
        {"cold bin: the LT COP just under its Carnot COP", true, ltAt(0.999, true), true},
        {"cold bin: the LT COP just over its Carnot COP", true, ltAt(1.001, true), false},
        {"cold bin: an LT COP below the lower limit", true,
         [](PointsBuilder& b, CSolverCycleOutputs& out) {
             out[CSOLVER_STAGE_LT].WComp = ltPowerForLtCop(b, out, 0.2, true);
         },
         false},
        {"cold bin: no LT stage", true,
         [](PointsBuilder& b, CSolverCycleOutputs& out) {
             out[CSOLVER_STAGE_LT] = stageRecord(0.0, 0.0, 0.0);
             b.ph(CSOLVER_POINT_LT_EVAP_IN, b.p(CSOLVER_POINT_LT_EVAP_IN), b.h(CSOLVER_POINT_LT_EVAP_IN), 0.0);
         },
         true},
        {"cold bin: the gas cooler's outlet state unknown", true,
         [](PointsBuilder& b, CSolverCycleOutputs&) {
             b.ph(CSOLVER_POINT_GAS_COOLER_OUT, b.p(CSOLVER_POINT_GAS_COOLER_OUT), -1e9,
                  b.m(CSOLVER_POINT_GAS_COOLER_OUT));
         },
         false},
        {"cold bin: the LT desuperheater gives heat off below the AC evaporator", true,
         [acAt](PointsBuilder& b, CSolverCycleOutputs& out) {
             acAt(1.5)(b, out);
             const double mLt = b.m(CSOLVER_POINT_LT_EVAP_IN);
             b.pT(CSOLVER_POINT_LT_DISCHARGE_LINE, 28 * kBar, kC0 + 40, mLt)
                 .pT(CSOLVER_POINT_LT_TO_MT_SUCTION, 28 * kBar, kC0 + 0, mLt);
         },
         true},
        {"cold bin: a desuperheater that carries no flow gives nothing off", true,
         [acAt](PointsBuilder& b, CSolverCycleOutputs& out) {
             acAt(1.5)(b, out);
             b.pT(CSOLVER_POINT_LT_DISCHARGE_LINE, 28 * kBar, kC0 + 40, 0.0)
                 .pT(CSOLVER_POINT_LT_TO_MT_SUCTION, 28 * kBar, kC0 + 0, 0.0);
         },
         false},
        // The booster at 35 °C: MT Carnot COP 6.2, LT 3.6; COPs of 2.9 and
        // 1.5 at the fixture's powers.
        {"35 °C: powers halved, every COP under its Carnot COP", false, powersTimes(0.5), true},
        {"35 °C: powers at 40 %, every COP under 10, MT and LT over their Carnot COPs", false, powersTimes(0.4), false},
        {"35 °C: the LT COP just over its Carnot COP", false, ltAt(1.001, false), false},
        {"35 °C: the LT COP just under its Carnot COP", false, ltAt(0.999, false), true},
    };
    for (const DoctoredCase& c : cases) {
        SCOPED_TRACE(c.name);
        PointsBuilder b = c.withAcLoad ? coldBinWithAc() : boosterPoints();
        CSolverCycleOutputs out = boosterOutputs(c.withAcLoad ? 3000.0 : NAN);
        c.doctor(b, out);
        if (HasFatalFailure())
            return;
        StageCops cops;
        const bool plausible =
            c.withAcLoad ? stageCopsWithAcLoad(out, b.points, cops) : stageCopsWithoutAcLoad(out, b.points, cops);
        EXPECT_EQ(plausible, c.plausible)
            << "LT " << cops.lt << ", MT " << cops.mt << ", AC " << cops.ac << ", total " << cops.total;
        // The verdict never hides a COP: a finite one is given either way.
        EXPECT_TRUE(std::isfinite(cops.mt));
        EXPECT_TRUE(std::isfinite(cops.total));
    }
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
