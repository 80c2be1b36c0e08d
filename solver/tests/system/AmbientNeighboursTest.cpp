// A point solves where its neighbours do, and a point without its MT
// operating point says so. The points a report named as rows: the MT pack of
// the injection systems failing at scattered ambients with -600 W of power
// and no warning (10 mK grids across the band), the reported points against
// their neighbours, the gas-cooler outlet just above its dew temperature
// near the critical point, where its liquid side has no state, and MT
// compressors rated at pressures they cannot take.

#include "InjectionDraws.h"

#include "CaseLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace glacimo::test {
namespace {

constexpr double T0 = 273.15;
//! Step of the ambient grid. Units: K.
constexpr double GridStep_K = 0.01;
//! Warnings by which the MT stage says that it found no operating point.
constexpr std::int32_t SaysNoPoint = (1 << CSOLVER_WARNING_TC_NOT_FOUND) | (1 << CSOLVER_WARNING_CAP_TOO_LOW);

//! What a point gives through the exports.
struct PointOutcome {
    double TambK = 0.0;
    std::int32_t status = -1;
    //! Weighted level of the MT stage.
    double mtQe = 0.0, mtWComp = 0.0, mtQComp = 0.0;
    std::int32_t mtWarnings = 0;
    //! A stage at some level found no operating point (wTcNotFound, wTeNotFound).
    bool noPointWarned = false;
    //! Flow at the MT suction, and the largest flow of the MT points
    //! (suction, discharge, gas-cooler outlet, MT evaporators), weighted level.
    double suctionFlow = 0.0, mtPointsFlow = 0.0;
    //! Where a stage reports negative power, which and at which level.
    std::string negativePower;

    //! The point has its MT operating point: a result, no stage without its
    //! point, flow through the MT suction and no negative power.
    bool Solves() const
    {
        return status == CSOLVER_SUCCESS && !noPointWarned && suctionFlow > 0.0 && negativePower.empty();
    }
};

std::string Describe(const PointOutcome& o)
{
    char text[256];
    std::snprintf(text, sizeof text, "%.5f K: status %d, MT %.1f W at %.1f W [%s], suction %.5f kg/s%s%s", o.TambK,
                  o.status, o.mtQe, o.mtWComp, example::WarningNames(o.mtWarnings).c_str(), o.suctionFlow,
                  o.negativePower.empty() ? "" : ", negative power: ", o.negativePower.c_str());
    return text;
}

//! Counts of a sweep, per check.
struct SweepCounts {
    long points = 0, failing = 0, failingBetweenSolving = 0, negativePower = 0, silentOrNotEmpty = 0;
    long exactAmbients = 0, exactFailing = 0;
};

class AmbientNeighbours : public ::testing::Test {
protected:
    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};

    PointOutcome Outcome(std::int32_t id, example::ExamplePoint p, double TambK) const
    {
        p.Inputs.Tamb = TambK;
        PointOutcome o;
        o.TambK = TambK;
        o.status = S.Calculate(id, p.Inputs);
        if (o.status != CSOLVER_SUCCESS)
            return o;
        const bool hasIt = p.Cycle == STANDARD_BOOSTER || p.Cycle == BOOSTER_PARALLEL || p.Cycle == TAVRIN_QVI_ECO;
        for (const std::int32_t level : {CSOLVER_LEVEL_WEIGHTED, CSOLVER_LEVEL_MAXIMUM, CSOLVER_LEVEL_MINIMUM}) {
            for (const std::int32_t stage : {CSOLVER_STAGE_LT, CSOLVER_STAGE_MT, CSOLVER_STAGE_IT}) {
                if (stage == CSOLVER_STAGE_IT && !hasIt)
                    continue;
                StageResults r;
                const std::int32_t st = S.Results(id, stage, level, r);
                if (st != CSOLVER_SUCCESS && st != CSOLVER_ENVELOPE_EXCEEDED)
                    continue;
                if (r.WComp < 0.0 || r.WFan < 0.0)
                    o.negativePower += "stage " + std::to_string(stage) + " level " + std::to_string(level) + " ";
                if (r.Warnings & NoOperatingPointWarnings)
                    o.noPointWarned = true;
                if (stage == CSOLVER_STAGE_MT && level == CSOLVER_LEVEL_WEIGHTED) {
                    o.mtQe = r.Qe;
                    o.mtWComp = r.WComp;
                    o.mtQComp = r.QComp;
                    o.mtWarnings = r.Warnings;
                }
            }
        }
        ExportedPoints m{};
        EXPECT_EQ(
            F.GetStatePoints(id, CSOLVER_PROP_MASS_FLOW, CSOLVER_LEVEL_WEIGHTED, CSOLVER_MAX_STATE_POINTS, m.data()),
            CSOLVER_SUCCESS);
        o.suctionFlow = m[CSOLVER_POINT_SUCTION];
        for (const int n :
             {CSOLVER_POINT_SUCTION, CSOLVER_POINT_DISCHARGE, CSOLVER_POINT_GAS_COOLER_OUT, CSOLVER_POINT_MT_EVAP_IN})
            o.mtPointsFlow = std::max(o.mtPointsFlow, std::fabs(m[static_cast<std::size_t>(n)]));
        return o;
    }

    //! A point without its MT operating point says so and shows nothing of
    //! an MT result. Counts it where it does not (and fails unless Report).
    static void CheckNoPointSaysSo(const PointOutcome& o, const std::string& plant, SweepCounts& counts, bool Report)
    {
        if (o.status != CSOLVER_SUCCESS || o.suctionFlow > 0.0)
            return;
        const bool saysSo = (o.mtWarnings & SaysNoPoint) != 0;
        const bool empty = o.mtQe == 0.0 && o.mtWComp == 0.0 && o.mtQComp == 0.0 && o.mtPointsFlow == 0.0;
        if (!saysSo || !empty) {
            ++counts.silentOrNotEmpty;
            if (!Report)
                ADD_FAILURE() << "no MT operating point, " << (saysSo ? "" : "unwarned, ")
                              << (empty ? "" : "not an empty result (capacity, power or flow), ") << Describe(o)
                              << "\n  " << plant;
        }
    }
};

// ---- The points a report named.

//! A case line and the ambients of its grid: from LoK to HiK in steps of
//! StepK (K), every one of which solves.
struct ReportedBand {
    const char* caseLine;
    double LoK, HiK, StepK;
};

// clang-format off
const ReportedBand ReportedBands[] = {
    // 122 of the 249 points from 19.48 to 21.96 C failed, scattered among
    // points that solved: the LT stage at 0 W drawing 2,893 W, the MT stage
    // at 0 W and -600 W, status 0, no wTcNotFound. The MT gas cooler
    // condenses there: its pressure lies more than 5 bar below the critical
    // one, and the highest injection pressure is the discharge pressure.
    {"4 TeMT=258.15", 292.63, 295.11, 0.01},
    {"3 TeMT=258.15", 292.63, 295.11, 0.02},
    // The same with the subcritical control raised above the band.
    {"4 TeMT=258.15 T_sc_max=303.15 T_tc_min=306.15", 292.63, 295.11, 0.05},
    // The gas-cooler outlet a few hundredths of a kelvin above its dew
    // temperature at 73.1 bar: the liquid side found no state at 300.26 and
    // 300.41 K (no MT point), a metastable liquid or the vapour between.
    {"3 TeLT=237.33 TeMT=267.17 QeReqLT=13100 QeReqMT=30400 T_sc_min=281.17 T_sc_max=301.25 T_tc_min=304.83 "
     "DTsc=1.47 DT_amb_sc=2.93 DT_amb_tc=3.57 MT=6005,6001 LT=3003,3007", 300.20, 300.50, 0.01},
    // The same in the booster: every point from 291.44 K on was refused
    // (status 1).
    {"1 TeLT=239.78 TeMT=257.99 QeReqLT=5300 QeReqMT=35000 T_sc_min=287.21 T_sc_max=302.08 T_tc_min=308.02 "
     "DTsc=0.6 DT_amb_sc=11.24 DT_amb_tc=1.65 MT=1025 LT=3005,4003", 291.30, 291.70, 0.02},
};
// clang-format on

//! Every how many points of a reported band are calculated: under the
//! sanitizers a share of them.
#if defined(__SANITIZE_ADDRESS__)
constexpr int ReportedBandStride = 4;
#else
constexpr int ReportedBandStride = 1;
#endif

TEST_F(AmbientNeighbours, ReportedBandsSolveAtEveryAmbient)
{
    for (const ReportedBand& band : ReportedBands) {
        SCOPED_TRACE(band.caseLine);
        const example::ExamplePoint p = example::ParseCaseLine(band.caseLine);
        const std::int32_t id = S.Create(p);
        ASSERT_GE(id, 0);
        const int n = static_cast<int>(std::lround((band.HiK - band.LoK) / band.StepK));
        for (int k = 0; k <= n; k += ReportedBandStride) {
            const PointOutcome o = Outcome(id, p, band.LoK + k * band.StepK);
            EXPECT_TRUE(o.Solves()) << Describe(o);
        }
        EXPECT_EQ(F.ProjectClose(id), CSOLVER_SUCCESS);
    }
}

//! The reported points between their neighbours: they meet their loads, and
//! each stage's capacity and the plant's power lie within 0.5 % of the
//! neighbours'.
TEST_F(AmbientNeighbours, ReportedPointsGiveWhatTheirNeighboursGive)
{
    for (const char* line : {"4 TeMT=258.15 Tamb=293.16", "3 TeMT=258.15 Tamb=293.16"}) {
        SCOPED_TRACE(line);
        const example::ExamplePoint p = example::ParseCaseLine(line);
        const std::int32_t id = S.Create(p);
        ASSERT_GE(id, 0);
        struct Plant {
            double lt, mt, power;
        };
        const auto plant = [&](double TambK) {
            example::ExamplePoint q = p;
            q.Inputs.Tamb = TambK;
            EXPECT_EQ(S.Calculate(id, q.Inputs), CSOLVER_SUCCESS);
            StageResults lt, mt;
            EXPECT_EQ(S.Results(id, CSOLVER_STAGE_LT, CSOLVER_LEVEL_WEIGHTED, lt), CSOLVER_SUCCESS);
            EXPECT_EQ(S.Results(id, CSOLVER_STAGE_MT, CSOLVER_LEVEL_WEIGHTED, mt), CSOLVER_SUCCESS);
            EXPECT_EQ(mt.Warnings & NoOperatingPointWarnings, 0) << TambK;
            EXPECT_NEAR(lt.Qe, q.Inputs.QeReqLT, 0.01 * q.Inputs.QeReqLT) << TambK;
            return Plant{lt.Qe, mt.Qe, lt.WComp + mt.WComp};
        };
        const Plant below = plant(p.Inputs.Tamb - GridStep_K);
        const Plant at = plant(p.Inputs.Tamb);
        const Plant above = plant(p.Inputs.Tamb + GridStep_K);
        for (const Plant& n : {below, above}) {
            EXPECT_NEAR(at.lt, n.lt, 5e-3 * n.lt);
            EXPECT_NEAR(at.mt, n.mt, 5e-3 * n.mt);
            EXPECT_NEAR(at.power, n.power, 5e-3 * n.power);
        }
        EXPECT_EQ(F.ProjectClose(id), CSOLVER_SUCCESS);
    }
}

//! A gas-cooler pressure at or below the MT evaporating pressure: the MT
//! compressors are rated at pressures they cannot take, and each such rating
//! gives no figures but its marks (-300 W). Where the export calculates the
//! point at all (it may refuse the input), the MT stage finds no operating
//! point and says so, with no power, positive or negative.
TEST_F(AmbientNeighbours, CompressorsRatedAtPressuresTheyCannotTakeReportNoPower)
{
    for (const char* line : {"3 PgcFixed=1001", "3 PMaxGasCooler=0", "4 PMaxGasCooler=0"}) {
        SCOPED_TRACE(line);
        const example::ExamplePoint p = example::ParseCaseLine(line);
        const std::int32_t id = S.Create(p);
        ASSERT_GE(id, 0);
        const PointOutcome o = Outcome(id, p, p.Inputs.Tamb);
        if (o.status == CSOLVER_SUCCESS) {
            EXPECT_TRUE(o.negativePower.empty()) << Describe(o);
            EXPECT_NE(o.mtWarnings & (1 << CSOLVER_WARNING_TC_NOT_FOUND), 0) << Describe(o);
            SweepCounts counts;
            CheckNoPointSaysSo(o, line, counts, false);
        }
        EXPECT_EQ(F.ProjectClose(id), CSOLVER_SUCCESS);
    }
}

} // namespace
} // namespace glacimo::test
