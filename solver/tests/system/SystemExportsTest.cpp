// Whole systems of every configuration calculated through the exports with
// catalogue compressors over the ambient range: every level, stage and
// quantity read back, loads met, balances closed on the exported points, the
// booster layout against the results store behind the export, and two
// threads calculating at once.

#include "../calculation/TwoStageTestSupport.h"
#include "../exports/ExportsTestSupport.h"

#include "calculation/interface/CycleSolverApi.h"
#include "calculation/results/SystemResultsStore.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <thread>

namespace glacimo::test {
namespace {

constexpr double T0 = 273.15;

//! Ambients of the grid, °C: every 10 K and the subcritical-to-transcritical
//! range 14-22 °C; the ends and 18 °C only under the sanitizers.
std::vector<double> GridAmbients()
{
#ifdef GLACIMO_SANITIZE
    return {0.0, 18.0, 40.0};
#else
    return {0.0, 10.0, 14.0, 18.0, 22.0, 30.0, 40.0};
#endif
}

using Points = std::array<double, CSOLVER_MAX_STATE_POINTS>;

//! Everything the exports give back for one calculated point.
struct Readout {
    std::int32_t status = -1;
    StageResults stages[3][4];
    std::int32_t stageStatus[3][4] = {};
    Points points[3][5] = {};
    std::int32_t pointStatus[3][5] = {};
};

Readout ReadAll(const SolverClient& s, std::int32_t id)
{
    Readout r;
    for (int level = 0; level < 3; ++level) {
        for (int stage = 1; stage <= 3; ++stage)
            r.stageStatus[level][stage] = s.Results(id, stage, level, r.stages[level][stage]);
        for (int q = 1; q <= 4; ++q)
            r.pointStatus[level][q] =
                s.F.GetStatePoints(id, q, level, CSOLVER_MAX_STATE_POINTS, r.points[level][q].data());
    }
    return r;
}

bool Same(double a, double b)
{
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

void ExpectSameReadout(const Readout& a, const Readout& b)
{
    EXPECT_EQ(a.status, b.status);
    for (int level = 0; level < 3; ++level) {
        for (int stage = 1; stage <= 3; ++stage) {
            const StageResults& x = a.stages[level][stage];
            const StageResults& y = b.stages[level][stage];
            EXPECT_EQ(a.stageStatus[level][stage], b.stageStatus[level][stage]);
            EXPECT_TRUE(Same(x.Qe, y.Qe) && Same(x.WComp, y.WComp) && Same(x.COP, y.COP) &&
                        Same(x.PackCompCap, y.PackCompCap) && Same(x.runTime, y.runTime) && x.Warnings == y.Warnings)
                << "level " << level << " stage " << stage;
        }
        for (int q = 1; q <= 4; ++q)
            for (std::size_t n = 0; n < CSOLVER_MAX_STATE_POINTS; ++n)
                EXPECT_TRUE(Same(a.points[level][q][n], b.points[level][q][n]))
                    << "level " << level << " quantity " << q << " point " << n;
    }
}

bool HasWarning(std::int32_t mask, TWarning w)
{
    return (mask >> static_cast<int>(w)) & 1;
}

//! Exported booster point <- (from the LT array, source point), per quantity.
struct MapEntry {
    int out;
    bool lt;
    int src;
};

std::vector<MapEntry> BoosterMap(int quantity)
{
    std::vector<MapEntry> map = {{0, false, 0},   {1, false, 1},   {2, false, 2},   {3, false, 15},  {4, false, 16},
                                 {5, false, 3},   {6, false, 4},   {7, false, 9},   {8, false, 10},  {9, false, 11},
                                 {10, false, 12}, {11, false, 17}, {12, false, 6},  {13, false, 7},  {14, false, 8},
                                 {15, false, 21}, {20, false, 24}, {21, false, 25}, {23, false, 14}, {26, true, 7},
                                 {27, true, 0},   {28, true, 1},   {29, true, 2},   {30, true, 9},   {35, true, 8}};
    const bool massFlow = quantity == 4;
    map.push_back({22, false, massFlow ? 14 : 23});
    map.push_back({24, massFlow, massFlow ? 6 : 17});
    map.push_back({25, quantity != 1, 6});
    return map;
}

//! Relative tolerances within which a weighted level meets its load, those
//! of the pack balance that gives the level: the transcritical booster MT
//! balance 0.003, the subcritical LT balance 0.005, the injection balance
//! 0.01 (it recalculates the LT pack of an injection system in its two-stage
//! cycle, and that result is the LT level), the condensing units 0.05.
struct LoadTolerances {
    double lt;
    double mt;
};

LoadTolerances Tolerances(std::int32_t cycle)
{
    if (cycle == COND_UNIT_QVI)
        return {0.05, 0.05};
    if (cycle == TAVRIN_QVI_ECO || cycle == TAVRIN_QVI_FLASHTANK)
        return {0.01, 0.01};
    return {0.005, 0.003};
}

const TStatePoints& Quantity(const TkemPackResults& R, int q)
{
    return q == 1 ? R.H : q == 2 ? R.P : q == 3 ? R.T : R.mDot;
}

class SystemExports : public ::testing::TestWithParam<std::int32_t> {
protected:
    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};
};

TEST_P(SystemExports, DesignPointsOverTheAmbient)
{
    const std::int32_t cycle = GetParam();
    const bool injection = cycle >= TAVRIN_QVI_ECO;
    const std::int32_t id = S.Create(example::DesignPoint(cycle));
    for (const double ambC : GridAmbients()) {
        SCOPED_TRACE(std::to_string(ambC) + " °C");
        const example::ExamplePoint p = example::DesignPoint(cycle, T0 + ambC);
        Readout r;
        r.status = S.Calculate(id, p.Inputs);
        ASSERT_EQ(r.status, CSOLVER_SUCCESS);
        r = ReadAll(S, id);
        for (int level = 0; level < 3; ++level) {
            for (int stage = 1; stage <= 3; ++stage) {
                const std::int32_t st = r.stageStatus[level][stage];
                if (stage == 3 && (cycle == TAVRIN_QVI_FLASHTANK || cycle == COND_UNIT_QVI)) {
                    EXPECT_EQ(st, CSOLVER_INVALID_STAGE);
                } else {
                    EXPECT_TRUE(st == CSOLVER_SUCCESS || st == CSOLVER_ENVELOPE_EXCEEDED) << st;
                    // Every written level carries the ambient it was calculated at.
                    EXPECT_NEAR(r.stages[level][stage].Tamb, p.Inputs.Tamb, 1e-9)
                        << "level " << level << " stage " << stage;
                }
            }
            for (int q = 1; q <= 4; ++q)
                EXPECT_EQ(r.pointStatus[level][q], CSOLVER_SUCCESS);
            // Every exported point with an enthalpy and a pressure carries
            // its temperature.
            for (std::size_t n = 0; n < CSOLVER_MAX_STATE_POINTS; ++n) {
                if (r.points[level][1][n] > -1e99 && r.points[level][2][n] > 0.0) {
                    EXPECT_GT(r.points[level][3][n], 0.0) << "level " << level << " point " << n;
                }
            }
        }
        GetCycleSolverApi().VisitProject(id, [&](const TCycleSolverProject& project) {
            ASSERT_TRUE(project.FResults);
            const TkemSystemResultsStore& store = *project.FResults;
            // The loads: LT its own, MT its own plus the LT heat passed on.
            const StageResults& lt = r.stages[0][CSOLVER_STAGE_LT];
            const StageResults& mt = r.stages[0][CSOLVER_STAGE_MT];
            // The weighted levels meet their loads within the tolerance of
            // their pack balance, or say that the pack cannot.
            const LoadTolerances tol = Tolerances(cycle);
            if (!HasWarning(lt.Warnings, wCapTooLow)) {
                EXPECT_NEAR(lt.Qe, p.Inputs.QeReqLT, tol.lt * p.Inputs.QeReqLT) << "LT";
            }
            const double mtLoad = p.Inputs.QeReqMT + store.QeCondLT();
            if (!HasWarning(mt.Warnings, wCapTooLow)) {
                EXPECT_NEAR(mt.Qe, mtLoad, tol.mt * mtLoad) << "MT";
            }
            // By capacity the weighted level lies between the minimum and the
            // maximum one, and the run times are time fractions.
            for (const int stage : {CSOLVER_STAGE_LT, CSOLVER_STAGE_MT}) {
                SCOPED_TRACE("stage " + std::to_string(stage));
                const double Qmax = r.stages[1][stage].Qe;
                const double Qmin = r.stages[2][stage].Qe;
                EXPECT_LE(r.stages[0][stage].Qe, Qmax + 1e-9 * std::fabs(Qmax));
                EXPECT_GE(r.stages[0][stage].Qe, Qmin - 1e-9 * std::fabs(Qmin));
                for (int level = 1; level <= 2; ++level) {
                    EXPECT_GE(r.stages[level][stage].runTime, 0.0) << "level " << level;
                    EXPECT_LE(r.stages[level][stage].runTime, 1.0) << "level " << level;
                }
            }
            EXPECT_NEAR(lt.Qe, store.WeightCalcLT()->Qe, 1e-9 * lt.Qe);
            EXPECT_NEAR(mt.Qe, store.WeightCalc().Qe, 1e-9 * mt.Qe);
            for (int level = 1; level <= 2; ++level) {
                const Points& H = r.points[level][1];
                const Points& m = r.points[level][4];
                if (injection) {
                    // The receiver (points 7, 8, 9) closes on the exported points.
                    if (m[7] <= 0.0)
                        continue;
                    SCOPED_TRACE(level);
                    // The cycle's own result with the exported points in place
                    // of its arrays: the balances must close on what the caller sees.
                    TkemPackResults mtR;
                    mtR.Assign(level == 1 ? store.MaxCalc() : store.MinCalc());
                    for (std::size_t n = 0; n < CSOLVER_MAX_STATE_POINTS; ++n) {
                        mtR.H[n] = H[n];
                        mtR.mDot[n] = m[n];
                    }
                    ExpectReceiverCloses(mtR, BalanceScale(mtR));
                    EXPECT_LE(SuctionFlowMismatch(mtR), 0.01);
                    EXPECT_LE(EnergyImbalance(mtR, *store.WeightCalcLT()), 0.02);
                } else {
                    const TkemPackResults& mtR = level == 1 ? store.MaxCalc() : store.MinCalc();
                    const TkemPackResults& ltR = level == 1 ? *store.MaxCalcLT() : *store.MinCalcLT();
                    for (int q = 1; q <= 4; ++q) {
                        const Points& out = r.points[level][q];
                        std::array<bool, CSOLVER_MAX_STATE_POINTS> mapped{};
                        for (const MapEntry& e : BoosterMap(q)) {
                            const TStatePoints& src = Quantity(e.lt ? ltR : mtR, q);
                            EXPECT_EQ(out[static_cast<std::size_t>(e.out)], src[static_cast<std::size_t>(e.src)])
                                << "quantity " << q << " point " << e.out;
                            mapped[static_cast<std::size_t>(e.out)] = true;
                        }
                        const double fill = q == 1 || q == 2 ? -1e100 : 0.0;
                        for (std::size_t n = 0; n < CSOLVER_MAX_STATE_POINTS; ++n) {
                            if (!mapped[n]) {
                                EXPECT_EQ(out[n], fill) << "quantity " << q << " point " << n;
                            }
                        }
                    }
                }
            }
        });
    }
    EXPECT_EQ(F.ProjectClose(id), CSOLVER_SUCCESS);
}

INSTANTIATE_TEST_SUITE_P(EveryConfiguration, SystemExports,
                         ::testing::Values(STANDARD_BOOSTER, BOOSTER_PARALLEL, TAVRIN_QVI_ECO, TAVRIN_QVI_FLASHTANK,
                                           COND_UNIT_QVI));

TEST(SystemExportsThreads, TwoProjectsAtOnceMatchOneAfterTheOther)
{
    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};
    const example::ExamplePoint a = example::DesignPoint(STANDARD_BOOSTER);
    const example::ExamplePoint b = example::DesignPoint(TAVRIN_QVI_ECO, T0 + 25.0);
    const std::int32_t ida = S.Create(a);
    const std::int32_t idb = S.Create(b);
    Readout seqA, seqB, parA, parB;
    seqA.status = S.Calculate(ida, a.Inputs);
    const Readout ra = ReadAll(S, ida);
    seqB.status = S.Calculate(idb, b.Inputs);
    const Readout rb = ReadAll(S, idb);
    ASSERT_EQ(seqA.status, CSOLVER_SUCCESS);
    ASSERT_EQ(seqB.status, CSOLVER_SUCCESS);
    std::int32_t statusA = -1, statusB = -1;
    std::thread ta([&] { statusA = S.Calculate(ida, a.Inputs); });
    std::thread tb([&] { statusB = S.Calculate(idb, b.Inputs); });
    ta.join();
    tb.join();
    Readout pa = ReadAll(S, ida);
    Readout pb = ReadAll(S, idb);
    pa.status = statusA;
    pb.status = statusB;
    Readout expectA = ra, expectB = rb;
    expectA.status = seqA.status;
    expectB.status = seqB.status;
    ExpectSameReadout(expectA, pa);
    ExpectSameReadout(expectB, pb);
}

} // namespace
} // namespace glacimo::test
