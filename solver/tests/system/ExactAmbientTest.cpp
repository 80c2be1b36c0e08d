// An exact ambient is calculated as its neighbours are: in the injection
// systems (configurations 3 and 4), with the LT suction heat exchanger off,
// by its effectiveness and by its superheat, with and without an AC load, on
// compressor sets of one, two and three at loads of 30 to 100 %, the results
// at 30, 35 and 40 C are those of 1 mK below or of 1 mK above (each stage's
// capacity and the plant's power, whether a stage finds its point, whether
// the point has state points). Where a stage finds no operating point, the
// other stages of the point say so as well. The points where an exact
// ambient was reported to fail, as a table.

#include "InjectionDraws.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

namespace glacimo::test {
namespace {

constexpr double T0 = 273.15;
//! Neighbours of an exact ambient. Units: K.
constexpr double NeighbourStep_K = 1e-3;
//! Share of the load (capacities) or of the power within which two points
//! give the same result.
constexpr double SameResultTolerance = 5e-3;

//! What a point gives at its weighted level, to compare with another.
struct PointOutcome {
    double ambK = 0.0;
    double lt = 0.0, mt = 0.0, it = 0.0, power = 0.0;
    std::int32_t warningsLt = 0, warningsMt = 0, warningsIt = 0;
    bool statePoints = false;
};

std::ostream& operator<<(std::ostream& os, const PointOutcome& o)
{
    return os << o.ambK << " K: LT " << o.lt << " W, MT " << o.mt << " W, IT " << o.it << " W, power " << o.power
              << " W, warnings " << example::WarningNames(o.warningsLt) << " / " << example::WarningNames(o.warningsMt)
              << " / " << example::WarningNames(o.warningsIt) << (o.statePoints ? "" : ", no state points");
}

class ExactAmbient : public ::testing::Test {
protected:
    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};

    //! Calculates p at TambK in project id and reads its weighted level.
    //! Where a stage finds no operating point, every other stage of the point
    //! carries its warning.
    PointOutcome Outcome(std::int32_t id, example::ExamplePoint p, double TambK) const
    {
        p.Inputs.Tamb = TambK;
        EXPECT_EQ(S.Calculate(id, p.Inputs), CSOLVER_SUCCESS);
        const bool hasIt = p.Cycle == TAVRIN_QVI_ECO;
        const LevelRead l = ReadLevel(S, id, CSOLVER_LEVEL_WEIGHTED, hasIt);
        PointOutcome o;
        o.ambK = TambK;
        o.lt = l.lt.Qe;
        o.mt = l.mt.Qe;
        o.it = hasIt ? l.it.Qe : 0.0;
        o.power = l.lt.WComp + l.mt.WComp + (hasIt ? l.it.WComp : 0.0);
        o.warningsLt = l.lt.Warnings;
        o.warningsMt = l.mt.Warnings;
        o.warningsIt = hasIt ? l.it.Warnings : 0;
        o.statePoints = l.pointsRead && l.r.m[CSOLVER_POINT_SUCTION] > 0.0;
        const bool acStage = hasIt && p.Inputs.QeReqIT > 0.01;
        const std::int32_t failed =
            (o.warningsLt | o.warningsMt | (acStage ? o.warningsIt : 0)) & NoOperatingPointWarnings;
        EXPECT_EQ(o.warningsLt & failed, failed) << "LT stage silent where a stage found no point: " << o;
        EXPECT_EQ(o.warningsMt & failed, failed) << "MT stage silent where a stage found no point: " << o;
        if (acStage) {
            EXPECT_EQ(o.warningsIt & failed, failed) << "AC stage silent where a stage found no point: " << o;
        }
        return o;
    }

    //! The two points give the same result for a user.
    static bool Same(const PointOutcome& a, const PointOutcome& b, double Load_W)
    {
        const double loadTolerance = SameResultTolerance * Load_W + 1.0;
        const std::int32_t failure = NoOperatingPointWarnings | (1 << CSOLVER_WARNING_CAP_TOO_LOW);
        return std::fabs(a.lt - b.lt) <= loadTolerance && std::fabs(a.mt - b.mt) <= loadTolerance &&
               std::fabs(a.it - b.it) <= loadTolerance &&
               std::fabs(a.power - b.power) <= SameResultTolerance * std::max(a.power, b.power) + 1.0 &&
               (a.warningsLt & failure) == (b.warningsLt & failure) &&
               (a.warningsMt & failure) == (b.warningsMt & failure) &&
               (a.warningsIt & failure) == (b.warningsIt & failure) && a.statePoints == b.statePoints;
    }

    //! The point p at the exact ambient TambK gives what one of its
    //! neighbours 1 mK away gives.
    void CheckExactAgainstNeighbours(std::int32_t id, const example::ExamplePoint& p, double TambK) const
    {
        const double load = p.Inputs.QeReqLT + p.Inputs.QeReqMT + std::max(p.Inputs.QeReqIT, 0.0);
        const PointOutcome below = Outcome(id, p, TambK - NeighbourStep_K);
        const PointOutcome exact = Outcome(id, p, TambK);
        const PointOutcome above = Outcome(id, p, TambK + NeighbourStep_K);
        EXPECT_TRUE(Same(exact, below, load) || Same(exact, above, load))
            << "exact " << exact << "\nbelow " << below << "\nabove " << above;
    }
};

class ExactAmbientSweep : public ExactAmbient, public ::testing::WithParamInterface<InjectionRow> {};

#if defined(__SANITIZE_ADDRESS__)
constexpr int DrawsPerRow = 4;
#else
constexpr int DrawsPerRow = 16;
#endif

TEST_P(ExactAmbientSweep, ExactAmbientsGiveWhatTheirNeighboursGive)
{
    const InjectionRow& row = GetParam();
    std::mt19937 rng = RowGenerator(row, 100);
    for (int draw = 0; draw < DrawsPerRow; ++draw) {
        const InjectionDraw d = DrawInjectionPoint(rng, row.cycle, row.exchanger, row.ac, T0);
        SCOPED_TRACE(d.name);
        const std::int32_t id = S.Create(d.point);
        ASSERT_GE(id, 0);
        for (const double ambC : {30.0, 35.0, 40.0}) {
            SCOPED_TRACE(std::to_string(ambC) + " C");
            CheckExactAgainstNeighbours(id, d.point, T0 + ambC);
        }
        EXPECT_EQ(F.ProjectClose(id), CSOLVER_SUCCESS);
    }
}

INSTANTIATE_TEST_SUITE_P(InjectionSystems, ExactAmbientSweep, ::testing::ValuesIn(InjectionRows(true)),
                         InjectionRowName);

//! Points reported to fail at an ambient where their neighbours solve (a
//! band of ambients in steps of 1 mK where the report gave one).
// clang-format off
const ReportedInjectionPoint ReportedAmbients[] = {
    // The LT stage at 5,713 W of 7,000 W at exactly 40.000 C.
    {"4 Tamb=313.15 QeReqMT=14000 QeReqLT=7000 MT=5007 LT=3007 EtaSubcooler=0.31", TAVRIN_QVI_FLASHTANK, 313.15,
     14e3, 7e3, {5007}, {3007}, 0.31},
    // The MT stage without a point (wCapTooLow, wTcNotFound), the LT stage
    // at its load without a warning.
    {"4 Tamb=313.15 QeReqMT=41500 QeReqLT=4900 MT=5007 LT=4003,4007,4011", TAVRIN_QVI_FLASHTANK, 313.15, 41.5e3,
     4.9e3, {5007}, {4003, 4007, 4011}},
    // 14 of 15 points without an MT point between 317.638 and 317.652 K, the
    // AC stage at 0 W without a warning.
    {"3 Tamb=317.638..317.652 QeReqMT=29500 QeReqLT=5700 MT=6007 LT=3005,3001 EtaSubcooler=0.72 QeReqIT=22900 "
     "TeAC=280.6 IT=2009,2015", TAVRIN_QVI_ECO, 317.638, 29.5e3, 5.7e3, {6007}, {3005, 3001}, 0.72, 0.0, 22.9e3,
     280.6, {2009, 2015}, 317.652},
};
// clang-format on

TEST_F(ExactAmbient, ReportedAmbientsSolveAsTheirNeighbours)
{
    for (const ReportedInjectionPoint& r : ReportedAmbients) {
        SCOPED_TRACE(r.name);
        const example::ExamplePoint p = PointOf(r);
        const std::int32_t id = S.Create(p);
        ASSERT_GE(id, 0);
        const int steps = static_cast<int>(std::lround((std::max(r.LastK, r.TambK) - r.TambK) / NeighbourStep_K));
        for (int k = 0; k <= steps; ++k) {
            const double TambK = r.TambK + k * NeighbourStep_K;
            SCOPED_TRACE(std::to_string(TambK) + " K");
            CheckExactAgainstNeighbours(id, p, TambK);
            // Each point finds its operating point and meets its loads.
            const PointOutcome o = Outcome(id, p, TambK);
            EXPECT_TRUE(o.statePoints) << o;
            EXPECT_EQ(o.warningsMt & NoOperatingPointWarnings, 0) << o;
            EXPECT_NEAR(o.lt, r.QeReqLT_W, 0.01 * r.QeReqLT_W) << o;
            if (r.QeReqIT_W > 0.0) {
                EXPECT_NEAR(o.it, r.QeReqIT_W, 0.01 * r.QeReqIT_W) << o;
            }
        }
        EXPECT_EQ(F.ProjectClose(id), CSOLVER_SUCCESS);
    }
}

} // namespace
} // namespace glacimo::test
