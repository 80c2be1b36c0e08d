// A point solves where its neighbours do. On a grid of ambients 10 mK apart
// across the band where the MT pack's gas cooler goes from condensing to
// transcritical operation, and at round ambients against 1 mK to either side:
// no point fails where both its neighbours solve, no stage reports negative
// power at any level, and a point whose MT stage finds no operating point
// says so (wTcNotFound, or wCapTooLow where the pack is too small) with an
// empty MT result: no capacity, no power, no flow through its state points.
// The points a report named (the MT pack of the injection systems failing at
// scattered ambients with -600 W of power; the gas-cooler outlet just above
// its dew temperature near the critical point, where its liquid side has no
// state) as rows of their own; and plants of every configuration drawn at
// random with their gas-cooler control (T_sc_min, T_sc_max, T_tc_min, DTsc,
// DT_amb_sc, DT_amb_tc) drawn within the window's ranges. Plants that the
// sweep of every field of the input record found failing are checked along
// a band of ambients by every check of that sweep.

#include "InjectionDraws.h"

#include "CaseLine.h"
#include "InputRecordChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace glacimo::test {
namespace {

constexpr double T0 = 273.15;
//! Step of the ambient grid. Units: K.
constexpr double GridStep_K = 0.01;
//! Neighbours of a round ambient. Units: K.
constexpr double ExactStep_K = 1e-3;
//! Warnings by which the MT stage says that it found no operating point.
constexpr std::int32_t SaysNoPoint = (1 << CSOLVER_WARNING_TC_NOT_FOUND) | (1 << CSOLVER_WARNING_CAP_TOO_LOW);
//! Highest temperature the window takes for the lowest transcritical outlet
//! temperature: the critical temperature. Units: K.
constexpr double WindowCriticalK = 304.1;
//! The greatest value the window's field takes for it: the refrigerant's
//! critical temperature. Units: K.
constexpr double FieldCriticalK = 304.21;
constexpr const char* FieldCriticalText = "304.21";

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
    //! Power of the plant's compressors (every stage, weighted level), and
    //! the gas-cooler pressure. Units: W, Pa.
    double plantPower = 0.0, pGasCooler_Pa = 0.0;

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
    //! Neighbours at one gas-cooler pressure whose plant power differs by
    //! more than PowerJumpMost.
    long powerJumps = 0;
};

//! Neighbours count as at one gas-cooler pressure within this. Units: Pa.
//! The control laws move it by a few hundred pascals over a grid step.
constexpr double OnePressure_Pa = 5000.0;
//! Largest share by which the plant's power may change between neighbours
//! at one gas-cooler pressure.
constexpr double PowerJumpMost = 0.2;

//! Two neighbours that solve at one gas-cooler pressure whose plant power
//! differs by more than PowerJumpMost of the smaller.
bool PowerJumpsAtOnePressure(const PointOutcome& a, const PointOutcome& b)
{
    if (!a.Solves() || !b.Solves() || std::fabs(a.pGasCooler_Pa - b.pGasCooler_Pa) > OnePressure_Pa)
        return false;
    return std::fabs(a.plantPower - b.plantPower) > PowerJumpMost * std::min(a.plantPower, b.plantPower);
}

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
                if (level == CSOLVER_LEVEL_WEIGHTED)
                    o.plantPower += r.WComp;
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
        ExportedPoints pressures{};
        EXPECT_EQ(F.GetStatePoints(id, CSOLVER_PROP_PRESSURE, CSOLVER_LEVEL_WEIGHTED, CSOLVER_MAX_STATE_POINTS,
                                   pressures.data()),
                  CSOLVER_SUCCESS);
        o.pGasCooler_Pa = pressures[CSOLVER_POINT_GAS_COOLER_OUT];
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

    //! Calculates the plant p on the grid from LoK in n steps of StepK (K),
    //! and at the round ambients (whole °C) from just below to just above it
    //! against 1 mK to either side, and adds what each check finds to counts.
    //! Where Report is false, each finding fails the test. With PowerJumps,
    //! neighbours that solve at one gas-cooler pressure are checked for a
    //! jump of the plant's power as well.
    void SweepPlant(const example::ExamplePoint& p, double LoK, int n, double StepK, SweepCounts& counts, bool Report,
                    bool PowerJumps = false) const
    {
        const std::int32_t id = S.Create(p);
        ASSERT_GE(id, 0);
        const std::string plant = example::FormatCaseLine(p);
        std::vector<PointOutcome> grid;
        grid.reserve(static_cast<std::size_t>(n) + 1);
        for (int k = 0; k <= n; ++k)
            grid.push_back(Outcome(id, p, LoK + k * StepK));
        for (std::size_t k = 0; k < grid.size(); ++k) {
            const PointOutcome& o = grid[k];
            ++counts.points;
            if (!o.Solves())
                ++counts.failing;
            if (!o.negativePower.empty()) {
                ++counts.negativePower;
                if (!Report)
                    ADD_FAILURE() << "negative power, " << Describe(o) << "\n  " << plant;
            }
            CheckNoPointSaysSo(o, plant, counts, Report);
            if (PowerJumps && k > 0 && PowerJumpsAtOnePressure(grid[k - 1], o)) {
                ++counts.powerJumps;
                if (Report)
                    std::printf("power jump at one gas-cooler pressure: %s, %.1f W; below %s, %.1f W\n  %s\n",
                                Describe(o).c_str(), o.plantPower, Describe(grid[k - 1]).c_str(),
                                grid[k - 1].plantPower, plant.c_str());
                else
                    ADD_FAILURE() << "plant power jumps at one gas-cooler pressure: " << Describe(o) << ", "
                                  << o.plantPower << " W at " << o.pGasCooler_Pa << " Pa\n  below "
                                  << Describe(grid[k - 1]) << ", " << grid[k - 1].plantPower << " W at "
                                  << grid[k - 1].pGasCooler_Pa << " Pa\n  " << plant;
            }
            if (k > 0 && k + 1 < grid.size() && !o.Solves() && grid[k - 1].Solves() && grid[k + 1].Solves()) {
                ++counts.failingBetweenSolving;
                if (Report)
                    std::printf("fails between neighbours that solve: %s\n  %s\n", Describe(o).c_str(), plant.c_str());
                else
                    ADD_FAILURE() << "fails between neighbours that solve: " << Describe(o) << "\n  below "
                                  << Describe(grid[k - 1]) << "\n  above " << Describe(grid[k + 1]) << "\n  " << plant;
            }
        }
        const double hiK = LoK + n * StepK;
        for (int c = static_cast<int>(std::floor(LoK - T0)); c <= static_cast<int>(std::ceil(hiK - T0)); ++c) {
            const double exactK = T0 + c;
            const PointOutcome exact = Outcome(id, p, exactK);
            const PointOutcome below = Outcome(id, p, exactK - ExactStep_K);
            const PointOutcome above = Outcome(id, p, exactK + ExactStep_K);
            ++counts.exactAmbients;
            if (!exact.Solves() && below.Solves() && above.Solves()) {
                ++counts.exactFailing;
                if (!Report)
                    ADD_FAILURE() << "round ambient fails between neighbours that solve: " << Describe(exact) << "\n  "
                                  << plant;
            }
        }
        EXPECT_EQ(F.ProjectClose(id), CSOLVER_SUCCESS);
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
    // The same with the subcritical control raised above the band (the
    // transcritical limit at the window's greatest, the critical
    // temperature).
    {"4 TeMT=258.15 T_sc_max=303.15 T_tc_min=304.21", 292.63, 295.11, 0.05},
    // The gas-cooler outlet a few hundredths of a kelvin above its dew
    // temperature at 73.1 bar: the liquid side found no state at 300.26 and
    // 300.41 K (no MT point), a metastable liquid or the vapour between.
    // Reported with the transcritical limit at 304.83 K, which the injection
    // systems now refuse; at the window's greatest, the critical temperature,
    // the outlet passes its dew temperature in the same band.
    {"3 TeLT=237.33 TeMT=267.17 QeReqLT=13100 QeReqMT=30400 T_sc_min=281.17 T_sc_max=301.25 T_tc_min=304.21 "
     "DTsc=1.47 DT_amb_sc=2.93 DT_amb_tc=3.57 MT=6005,6001 LT=3003,3007", 300.20, 300.50, 0.01},
    // Flash tank just below the critical pressure (73.07 to 73.09 bar): at
    // 298.41 K every stage reported 0 W with wCapTooLow and wTcNotFound
    // between neighbours 5 mK away that met their loads. The injection
    // pressure search evaluated its top end just after its lowest, at that
    // end's colder suction, and took the two ends for a pair of one sign.
    {"4 TeLT=236.55 TeMT=259.15 TeAC=281.35 Tinterm=275.95 DTshLT=1.6 DTshLT_add=3.9 DTshMT=13 DTshMT_add=8.7 "
     "DTshIT=14.2 DTshIT_add=5.2 PMaxReceiver=6140000 PMaxGasCooler=11280000 PgcFixed=-1 T_tc_min=302.85 "
     "T_sc_max=297.05 T_sc_min=278.35 DTsc=2.5 DT_amb_sc=6.4 DT_amb_tc=3.9 DTltDesupMax=9 TMtHrOut=-1 "
     "EtaSubcooler=0.35 DTshSubcooler=0 DTpinchEcon=4.6 DTshEvi=4.9 TDiscMax=411.55 CU_VarSpeedLt=55.9 "
     "CU_VarSpeedMt=43.7 QeReqMT=15250 QeReqLT=5760 QeReqIT=0 MT=5001 LT=4007,4001 IT=", 298.405, 298.415, 0.005},
    // The same in the booster: every point from 291.44 K on was refused
    // (status 1). Reported with the transcritical limit at 308.02 K, which
    // every configuration now refuses; at the window's greatest the outlet
    // still lies within a few tenths of a kelvin of its dew temperature.
    {"1 TeLT=239.78 TeMT=257.99 QeReqLT=5300 QeReqMT=35000 T_sc_min=287.21 T_sc_max=302.08 T_tc_min=304.21 "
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

//! An economiser pack with its transcritical limit above the critical
//! temperature, which the window's field does not take: just below the
//! critical pressure it drew 23,066 W at 301.025 K (72.40 bar), found no
//! point at 301.05 K and drew 42,318 W at 301.075 K (72.43 bar). The
//! injection systems refuse that limit (status 1). At the window's greatest,
//! the critical temperature, the same plant solves along the band, and its
//! power does not jump at one gas-cooler pressure.
TEST_F(AmbientNeighbours, TransLimitAboveTheCriticalTemperatureRefusedAndTheWindowsGreatestSolves)
{
    const std::string plant =
        "3 TeLT=246.75 TeMT=263.75 TeAC=282.55 Tinterm=276.05 DTshLT=1.9 DTshLT_add=6.3 DTshMT=5.3 DTshMT_add=8.6 "
        "DTshIT=11.1 DTshIT_add=1.7 PMaxReceiver=6430000 PMaxGasCooler=11010000 PgcFixed=-2 T_sc_max=294.75 "
        "T_sc_min=281.45 DTsc=3.6 DT_amb_sc=10 DT_amb_tc=1.7 DTltDesupMax=23.5 TMtHrOut=-1 EtaSubcooler=0.32 "
        "DTshSubcooler=23.6 DTpinchEcon=7.6 DTshEvi=7.7 TDiscMax=391.65 CU_VarSpeedLt=65.3 CU_VarSpeedMt=36 "
        "QeReqMT=40000 QeReqLT=4650 QeReqIT=10900 MT=6001,6005 LT=4007,3001,3009 IT=2011,2005";
    const example::ExamplePoint reported = example::ParseCaseLine(plant + " T_tc_min=305.05");
    const std::int32_t id = S.Create(reported);
    ASSERT_GE(id, 0);
    for (const double TambK : {301.025, 301.05, 301.075}) {
        SCOPED_TRACE(TambK);
        const PointOutcome o = Outcome(id, reported, TambK);
        EXPECT_EQ(o.status, CSOLVER_UNEXPECTED_ERROR) << Describe(o);
    }
    EXPECT_EQ(F.ProjectClose(id), CSOLVER_SUCCESS);

    SweepCounts counts;
    const example::ExamplePoint atGreatest = example::ParseCaseLine(plant + " T_tc_min=" + FieldCriticalText);
    SweepPlant(atGreatest, 300.5, 100, GridStep_K, counts, false, true);
    EXPECT_EQ(counts.failing, 0);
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

// ---- Plants the record sweep found failing, along a band of ambients.

//! A plant of the sweep of every field of the input record and the ambients
//! it is calculated at (K, rising; 1 mK and 10 mK neighbours of the point it
//! failed at, and warmer points that meet their loads).
struct FoundPlant {
    const char* name;
    const char* caseLine;
    std::vector<double> ambients_K;
    //! A warmer point of the band meets the MT load (false where the MT pack
    //! lacks the capacity all along it).
    bool warmerPointMeetsMtLoad = true;
};

// clang-format off
const FoundPlant FoundPlants[] = {
    // Parallel compression: from 12.15 to 12.45 C the MT stage reported 65 %
    // of its load with wTcNotFound, while from 12.65 C up every point met it.
    // The MT compressors, asked a suction superheat beyond the highest they
    // admit, were rated where the rating's search for it starts, 30 K: the
    // capacity jumped there and the speed search found no speed that met it.
    {"parallelSwitchSideWithoutLtHeat",
     "2 TeLT=231.54999999999998 TeMT=270.34999999999997 TeAC=273.04999999999995 Tinterm=270.15 "
     "QeReqLT=10490 QeReqMT=15790 QeReqIT=0.28 DTshLT=14.600000000000001 DTshLT_add=8.9 DTshMT=14 "
     "DTshMT_add=9.600000000000001 DTshIT=8.4 DTshIT_add=7.7 PMaxReceiver=5.46e+06 "
     "PMaxGasCooler=1.08e+07 PgcFixed=-2 T_sc_min=268.34999999999997 T_sc_max=296.54999999999995 "
     "T_tc_min=303.94999999999993 DTsc=4.3 DT_amb_sc=10.6 DT_amb_tc=2.7 TMtHrOut=0 DTshSubcooler=9.5 "
     "DTpinchEcon=13.9 DTshEvi=1.9000000000000001 TDiscMax=404.65 CU_VarSpeedLt=34.833333333333336 "
     "CU_VarSpeedMt=68.33333333333333 CU_FixedSpeedMt=1 MT=1015,1017,1025 LT=3007 IT=2003,2003",
     {285.304, 285.313, 285.314, 285.315, 285.324, 285.4, 285.6, 285.8, 286.0, 286.25}},
    // Parallel compression: from 38.9 to 39.7 C the speed compressor's
    // search across the switch of the parallel compressor found the side
    // below it unable to carry the LT heat (its MT evaporators would give
    // back heat), gave up, and the plant reported no operating point at all
    // (every stage 0 W with wTcNotFound) between 38.8 and 39.85 C, which met
    // their loads.
    {"parallelSwitchLowerSideWithoutLtHeat",
     "2 TeLT=240.45 TeMT=260.54999999999995 TeAC=273.25 Tinterm=267.75 QeReqLT=6030 QeReqMT=9130 "
     "QeReqIT=0.98 DTshLT=8.4 DTshLT_add=4.3 DTshMT=9.5 DTshMT_add=7.9 DTshIT=8.5 "
     "DTshIT_add=4.800000000000001 PMaxReceiver=7.43e+06 PMaxGasCooler=9.21e+06 PgcFixed=9.05e+06 "
     "T_sc_min=272.25 T_sc_max=293.95 T_tc_min=297.05 DT_amb_sc=3.9000000000000004 DT_amb_tc=2.6 "
     "DTltDesupMax=7.1000000000000005 DTpinchEcon=12.600000000000001 DTshEvi=3 TDiscMax=395.25 "
     "CU_VarSpeedLt=64.83333333333333 CU_VarSpeedMt=153.33333333333334 MT=1011,1011 LT=4011,4011,4011 "
     "IT=2005",
     {311.95, 312.05, 312.15, 312.151, 312.16, 312.55, 312.85, 313.0}},
    // Economiser pack at a fixed high pressure: from 25.39 to 25.45 C its
    // lower level ran a combination whose MT evaporators took less than 1 %
    // of the suction flow, reported -12.7 kW of MT capacity (the LT heat
    // taken off), and the weighted MT stage 15.8 kW (less than its own
    // evaporators) at 26.6 kW of power; at 25.55 C the pack ran on and off
    // at 24.6 kW.
    {"economiserLowerLevelWithoutMtEvaporators",
     "3 TeLT=232.64999999999998 TeMT=259.15 TeAC=273.04999999999995 Tinterm=273.84999999999997 "
     "QeReqLT=11080 QeReqMT=18920 QeReqIT=91090 DTshLT=13.3 DTshLT_add=0.7000000000000001 "
     "DTshMT=14.200000000000001 DTshMT_add=2.6 DTshIT=0.7 DTshIT_add=1.1 PMaxReceiver=6.41e+06 "
     "PMaxGasCooler=1.25e+07 PgcFixed=7.65e+06 T_sc_min=282.04999999999995 T_sc_max=298.15 "
     "T_tc_min=299.75 DTsc=0.30000000000000004 DT_amb_sc=3.3 DT_amb_tc=4.6000000000000005 "
     "DTltDesupMax=21.3 TMtHrOut=0 EtaSubcooler=0.69 DTshSubcooler=16.3 DTpinchEcon=4.4 DTshEvi=9.5 "
     "TDiscMax=408.25 CU_VarSpeedLt=43.166666666666664 CU_VarSpeedMt=51.833333333333336 MT=6001,6001 "
     "LT=3007 IT=2015,2015,2015",
     {298.54, 298.549, 298.55, 298.551, 298.56, 298.6, 298.7}},
    // Flash tank at a fixed high pressure with the MT pack short of its
    // capacity: at 44 C the LT stage reported 3.9 % short without a warning.
    // Its load was found again on the receiver's liquid, but the pass that
    // took another liquid and a corrected load together was held to bring the
    // LT capacity closer than the liquid alone had, and the passes stopped.
    {"flashTankLtShortOnItsReceiverLiquid",
     "4 TeLT=236.84999999999997 TeMT=265.65 TeAC=271.34999999999997 Tinterm=278.75 Tamb=317.149 "
     "QeReqLT=3110 QeReqMT=16840 DTshLT=6.300000000000001 DTshLT_add=1.6 DTshMT=5.4 "
     "DTshMT_add=1.2000000000000002 DTshIT=13.700000000000001 DTshIT_add=2.4000000000000004 "
     "PMaxReceiver=4.77e+06 PMaxGasCooler=1.31e+07 PgcFixed=8.88e+06 T_sc_min=268.25 "
     "T_sc_max=299.25 T_tc_min=302.85 DTsc=1.3 DT_amb_sc=3.3 DT_amb_tc=1.8 DTltDesupMax=5 "
     "TMtHrOut=314.95 DTshSubcooler=2.4000000000000004 DTpinchEcon=9.600000000000001 "
     "DTshEvi=6.1000000000000005 TDiscMax=415.34999999999997 CU_VarSpeedLt=60.333333333333336 "
     "CU_VarSpeedMt=26.666666666666668 CU_FixedSpeedMt=1 MT=5005 LT=4007,4001",
     {317.049, 317.139, 317.149, 317.159, 317.249},
     false},
    // Flash tank with one MT compressor running on and off: at 34 C the
    // whole MT pack, running all the time beside the heat of the LT stage at
    // its capacity, left its evaporators 7 % short with wPackOnOff alone.
    {"flashTankMtPackShortBesideLtHeat",
     "4 TeLT=228.34999999999997 TeMT=260.04999999999995 TeAC=277.75 Tinterm=265.54999999999995 "
     "Tamb=307.149 QeReqLT=42620 QeReqMT=1870 DTshLT=1.7000000000000002 DTshLT_add=9 DTshMT=4.5 "
     "DTshMT_add=1.1 DTshIT=6.800000000000001 DTshIT_add=7 PMaxReceiver=7.88e+06 "
     "PMaxGasCooler=1.272e+07 T_sc_min=282.84999999999997 T_sc_max=292.84999999999997 "
     "T_tc_min=295.54999999999995 DTsc=2.9000000000000004 DT_amb_sc=11.5 DTltDesupMax=22.6 "
     "TMtHrOut=308.04999999999995 DTshSubcooler=4.7 DTpinchEcon=9.8 DTshEvi=6.4 "
     "TDiscMax=415.34999999999997 CU_VarSpeedLt=28.5 CU_VarSpeedMt=45 CU_FixedSpeedMt=1 MT=5001 "
     "LT=3009,3009,3009",
     {307.049, 307.139, 307.149, 307.159, 307.249},
     false},
    // Flash tank at a fixed high pressure: at 23 C the LT stage was 5.6 %
    // short; on the receiver's liquid the balance that met its load ran the
    // MT discharge above its limit and found no point, unsaid.
    {"flashTankLtShortBelowDischargeLimit",
     "4 TeLT=242.34999999999997 TeMT=265.34999999999997 TeAC=276.75 Tinterm=266.15 Tamb=296.149 "
     "QeReqLT=14410 QeReqMT=2760 DTshLT=9.4 DTshLT_add=7.300000000000001 DTshMT=8.100000000000001 "
     "DTshMT_add=7.7 DTshIT=7.800000000000001 DTshIT_add=7.5 PMaxReceiver=7.5e+06 "
     "PMaxGasCooler=1.357e+07 PgcFixed=1.192e+07 T_sc_min=284.54999999999995 "
     "T_sc_max=294.54999999999995 T_tc_min=296.65 DTsc=3.3000000000000003 DT_amb_sc=4.1 "
     "DT_amb_tc=1.2000000000000002 DTshSubcooler=16.900000000000002 DTpinchEcon=1.4000000000000001 "
     "DTshEvi=11.200000000000001 TDiscMax=388.75 CU_VarSpeedLt=50.666666666666664 CU_VarSpeedMt=69 "
     "MT=5001 LT=4003,3005,3001",
     {296.049, 296.139, 296.149, 296.159, 296.249}},
    // Condensing unit, the MT unit on and off at its least speed: from 25.9
    // to 26.1 C the LT pack ran 1.2 % above its load. The search for the LT
    // load while the unit runs met a step (the unit's run share held for its
    // own load above it, following the LT heat below) and took the end above
    // it rather than the closest load it had found.
    {"condUnitLtLoadAcrossTheMtRunShareStep",
     "5 TeLT=242.95 TeMT=267.84999999999997 TeAC=274.84999999999997 Tinterm=275.04999999999995 "
     "Tamb=299.149 QeReqLT=7130 QeReqMT=3700 DTshLT=9.4 DTshLT_add=3.7 DTshMT=2.3 DTshMT_add=5.4 "
     "DTshIT=14.700000000000001 DTshIT_add=5.1000000000000005 PMaxReceiver=6.62e+06 "
     "PMaxGasCooler=1.261e+07 PgcFixed=0 T_sc_min=281.04999999999995 T_sc_max=295.04999999999995 "
     "T_tc_min=295.74999999999994 DTsc=0.30000000000000004 DT_amb_sc=3.3 DT_amb_tc=1.1 "
     "TMtHrOut=294.54999999999995 DTpinchEcon=13.600000000000001 DTshEvi=10.600000000000001 "
     "TDiscMax=418.45 CU_VarSpeedLt=150 CU_VarSpeedMt=50.5 MT=7003 LT=9003",
     {299.049, 299.139, 299.149, 299.159, 299.249, 299.449}},
    // Condensing unit at -9 C with the same step: the LT pack 2.1 % above
    // its load.
    {"condUnitLtLoadAcrossTheMtRunShareStepCold",
     "5 TeLT=230.95 TeMT=265.95 TeAC=279.54999999999995 Tinterm=271.04999999999995 Tamb=264.149 "
     "QeReqLT=18170 QeReqMT=3960 DTshLT=11.600000000000001 DTshLT_add=8.6 DTshMT=5 "
     "DTshMT_add=3.8000000000000003 DTshIT=12.8 DTshIT_add=3.9000000000000004 "
     "PMaxReceiver=5.25e+06 PMaxGasCooler=1.08e+07 PgcFixed=0 T_sc_min=284.84999999999997 "
     "T_sc_max=288.84999999999997 T_tc_min=300.84999999999997 DTsc=2.7 DT_amb_sc=10.1 "
     "DT_amb_tc=2.8000000000000003 TMtHrOut=310.34999999999997 DTshSubcooler=1.6 DTpinchEcon=5.5 "
     "DTshEvi=11.4 TDiscMax=412.45 CU_VarSpeedLt=49.5 CU_VarSpeedMt=27.333333333333332 "
     "CU_FixedSpeedMt=1 MT=8003 LT=9003,9001,9005",
     {264.049, 264.139, 264.149, 264.159, 264.249, 264.449}},
    // Booster with an AC load: at -9.2 and -8 C the gas-cooler pressure the
    // control law gives (its lowest condensing temperature lies below the MT
    // evaporating temperature) was below the MT suction pressure, and every
    // stage reported 0 W warned only wCapTooLow, while at -5 C, where the
    // compressors are rated, it says wOutOfEnvelope; at 13 C it meets its
    // loads. No compressor lifts below its suction pressure: out of envelope.
    {"noLiftBoosterWithAcLoad",
     "1 TeLT=228.54999999999998 TeMT=270.75 TeAC=280.65 Tinterm=274.65 QeReqLT=1870 QeReqMT=98360 "
     "QeReqIT=123050 DTshLT=6.1000000000000005 DTshLT_add=4.6000000000000005 DTshMT=14 DTshMT_add=7.9 "
     "DTshIT=9.200000000000001 DTshIT_add=6.7 PMaxReceiver=5.59e+06 PMaxGasCooler=1.207e+07 "
     "PgcFixed=-2 T_sc_min=270.04999999999995 T_sc_max=295.54999999999995 T_tc_min=299.54999999999995 "
     "DTsc=0.1 DT_amb_sc=4.300000000000001 DT_amb_tc=3.7 DTltDesupMax=0.5 DTpinchEcon=4 "
     "DTshEvi=10.200000000000001 TDiscMax=388.45 CU_VarSpeedLt=39.666666666666664 "
     "CU_VarSpeedMt=146.16666666666666 MT=1035,1035 LT=4007,4001 IT=2011,2013,2013",
     {263.95, 263.96, 264.05, 286.149}},
    // Parallel compression: the same gas-cooler pressure below the MT suction
    // pressure at -9 C, warned only wCapTooLow; the loads are met at 6.3 C.
    {"noLiftParallelCompression",
     "2 TeLT=236.24999999999997 TeMT=269.65 TeAC=280.15 Tinterm=277.04999999999995 QeReqLT=4040 "
     "QeReqMT=26220 QeReqIT=0.38 DTshLT=11.600000000000001 DTshLT_add=1.2000000000000002 "
     "DTshMT=11.700000000000001 DTshMT_add=2 DTshIT=14.3 DTshIT_add=2.9000000000000004 "
     "PMaxReceiver=5.77e+06 PMaxGasCooler=9.79e+06 PgcFixed=-2 T_sc_min=268.65 T_sc_max=294.25 "
     "T_tc_min=295.65 DTsc=2.4000000000000004 DT_amb_sc=2.7 DT_amb_tc=1.4000000000000001 "
     "DTltDesupMax=14.4 TMtHrOut=314.75 EtaSubcooler=0.38 DTpinchEcon=4.4 DTshEvi=6.4 "
     "TDiscMax=394.54999999999995 CU_VarSpeedLt=54.333333333333336 CU_VarSpeedMt=55.666666666666664 "
     "CU_FixedSpeedMt=1 MT=1029 LT=4007,4009 IT=2009,2009",
     {264.149, 264.159, 279.478}},
    // Economiser pack with an AC load: at -9 C a gas-cooler pressure below the
    // MT suction pressure, warned only wCapTooLow; the loads are met at 9 C.
    {"noLiftEconomiserWithAcLoad",
     "3 TeLT=245.74999999999997 TeMT=270.84999999999997 TeAC=277.25 Tinterm=275.45 QeReqLT=7240 "
     "QeReqMT=52900 QeReqIT=45550 DTshLT=10.700000000000001 DTshLT_add=4.2 DTshMT=13.200000000000001 "
     "DTshMT_add=5.7 DTshIT=3 DTshIT_add=3.3000000000000003 PMaxReceiver=7.25e+06 "
     "PMaxGasCooler=1.167e+07 T_sc_min=268.84999999999997 T_sc_max=293.95 T_tc_min=298.55 DTsc=3.1 "
     "DT_amb_sc=3.8 DT_amb_tc=0.4 DTltDesupMax=22.400000000000002 EtaSubcooler=0.94 DTshSubcooler=1 "
     "DTpinchEcon=1.3 DTshEvi=3.4000000000000004 TDiscMax=389.45 CU_VarSpeedLt=36.666666666666664 "
     "CU_VarSpeedMt=57.833333333333336 CU_FixedSpeedMt=1 MT=6007,6007 LT=4007,4007,4007 "
     "IT=2009,2007,2001",
     {264.149, 264.159, 282.149}},
    // Flash tank feeding the MT compressors' injection: at -10 C a gas-cooler
    // pressure below the MT suction pressure, warned only wCapTooLow; the
    // loads are met at 13 C.
    {"noLiftFlashTankInjection",
     "4 TeLT=236.95 TeMT=269.65 TeAC=276.75 Tinterm=274.65 QeReqLT=4890 QeReqMT=35000 "
     "DTshLT=5.300000000000001 DTshLT_add=8.5 DTshMT=11.4 DTshMT_add=1.8 DTshIT=7.4 DTshIT_add=5.7 "
     "PMaxReceiver=6.32e+06 PMaxGasCooler=1.1e+07 PgcFixed=-2 T_sc_min=269.15 "
     "T_sc_max=292.04999999999995 T_tc_min=292.65 DTsc=3.5 DT_amb_sc=5.6 DT_amb_tc=2.4000000000000004 "
     "DTltDesupMax=18.400000000000002 TMtHrOut=321.45 EtaSubcooler=0.31 DTshSubcooler=0.2 "
     "DTpinchEcon=12.200000000000001 DTshEvi=9.3 TDiscMax=411.34999999999997 "
     "CU_VarSpeedLt=62.333333333333336 CU_VarSpeedMt=39.833333333333336 CU_FixedSpeedMt=1 "
     "MT=5005,5003,5007 LT=4011,4011",
     {263.149, 263.159, 286.15}},
    // Economiser pack at a fixed high pressure: at 19.2 C exactly every stage
    // reported 0 W with wTcNotFound between neighbours that meet their loads.
    // The injection pressure search found no sign change: the economiser's
    // vapour missed the ports' flow by 0.005 % of the suction flow at the
    // lowest injection pressure, a trace on the other side of zero from the
    // neighbours'. That pressure is the answer within the search's tolerance.
    {"economiserInjectionAtItsLowestPressure",
     "3 TeLT=241.64999999999998 TeMT=270.04999999999995 TeAC=278.34999999999997 Tinterm=268.15 "
     "QeReqLT=5720 QeReqMT=23370 DTshLT=8.2 DTshLT_add=7.5 DTshMT=4.2 DTshMT_add=4.2 DTshIT=4.7 "
     "DTshIT_add=0.8 PMaxReceiver=7.73e+06 PMaxGasCooler=1.197e+07 PgcFixed=1.017e+07 T_sc_min=270.65 "
     "T_sc_max=299.04999999999995 T_tc_min=301.84999999999997 DTsc=0.4 DT_amb_sc=11.5 "
     "DTltDesupMax=24.3 TMtHrOut=320.95 DTshSubcooler=5 DTpinchEcon=10.8 DTshEvi=3.7 TDiscMax=389.25 "
     "CU_VarSpeedLt=43.333333333333336 CU_VarSpeedMt=34.833333333333336 CU_FixedSpeedMt=1 MT=6007 "
     "LT=4011,4009",
     {292.25, 292.34, 292.345, 292.349, 292.34999999999997, 292.35, 292.351, 292.355, 292.36, 292.45}},
    // Economiser pack with an AC load short of its MT load: at 39.723 C
    // settling the suction enthalpy at the injection pressure first found
    // ran away (each pass rated the compressors at the suction of the one
    // before), and every stage reported no operating point between
    // neighbours 10 mK away that solved.
    {"economiserSuctionSettlingRunsAway",
     "3 TeLT=235.24999999999997 TeMT=262.15 TeAC=280.15 Tinterm=280.25 QeReqLT=4750 QeReqMT=24840 "
     "QeReqIT=16400 DTshLT=11.3 DTshLT_add=6.7 DTshMT=12.700000000000001 DTshMT_add=4.5 DTshIT=5.2 "
     "DTshIT_add=0.1 PMaxReceiver=6.31e+06 PMaxGasCooler=1.254e+07 PgcFixed=8.18e+06 T_sc_min=278.75 "
     "T_sc_max=296.84999999999997 T_tc_min=300.45 DTsc=5 DT_amb_sc=11.600000000000001 "
     "DT_amb_tc=3.8000000000000003 TMtHrOut=308.95 EtaSubcooler=0.56 DTshSubcooler=11.9 "
     "DTpinchEcon=9.200000000000001 DTshEvi=2.5 TDiscMax=420.25 CU_VarSpeedLt=46 "
     "CU_VarSpeedMt=29.166666666666668 MT=6005,6001,6001 LT=4007,3005 IT=2005,2011",
     {308.15, 309.15, 312.863, 312.873, 312.883}},
};
// clang-format on

//! Every check of the record sweep holds at every level of every point of
//! the band and along it: each stage meets its load or says why, no capacity
//! is negative, and no stage is short below a warmer point that meets it.
TEST_F(AmbientNeighbours, FoundPlantsPassEveryCheckAlongTheirBands)
{
    for (const FoundPlant& found : FoundPlants) {
        SCOPED_TRACE(found.name);
        const input_record::DrawnPlant plant{example::ParseCaseLine(found.caseLine), found.ambients_K, "", ""};
        input_record::Tallies tallies;
        input_record::CheckPlant(S, plant, tallies);
        for (const auto& [check, t] : tallies.Checks())
            EXPECT_EQ(t.failed, 0) << check << ": " << t.failed << " of " << t.checked
                                   << ", first: " << (t.examples.empty() ? "" : t.examples.front());
        // The band reaches a warmer point that meets the MT load (where the
        // row says it does), and the
        // bracket levels' capacities are checked.
        for (const char* check :
             {"7 MT stage not short where a warmer point meets its load", "4 MT capacity not negative [brackets]"}) {
            if (!found.warmerPointMeetsMtLoad && check[0] == '7')
                continue;
            const auto t = tallies.Checks().find(check);
            EXPECT_TRUE(t != tallies.Checks().end() && t->second.checked > 0) << check;
        }
    }
}

// ---- Plants drawn at random.

//! Swept volume of a product the draws pick, m3/h.
struct Product {
    std::int32_t id;
    double displacement_m3h;
};

//! One to three products of From (one for the condensing units), and their
//! swept volume.
std::vector<std::int32_t> DrawProducts(std::mt19937& Rng, const std::vector<Product>& From, int Most,
                                       double& displacement_m3h)
{
    const int n = std::uniform_int_distribution<int>(1, Most)(Rng);
    std::vector<std::int32_t> ids;
    displacement_m3h = 0.0;
    for (int k = 0; k < n; ++k) {
        const Product& p = From[std::uniform_int_distribution<std::size_t>(0, From.size() - 1)(Rng)];
        ids.push_back(p.id);
        displacement_m3h += p.displacement_m3h;
    }
    return ids;
}

double Rounded(double v)
{
    return std::round(v * 100.0) / 100.0;
}

//! A plant of Cycle: products, loads of 30 to 100 % of what they are made
//! for, evaporating temperatures, an AC load (configurations 1 and 3, some
//! plants) or a parallel share (configuration 2), and the gas-cooler control
//! within the window's ranges: the subcritical upper limit 15 to 30 C, the
//! transcritical limit from 1.5 K above it to the critical temperature, the
//! lower limit -25 to 30 C, the subcooling and the two outlet approaches
//! either across their whole ranges (0 to 150 K, 0 to 100 K, 0 to 100 K),
//! only so far that the subcritical condensing temperature stays below the
//! critical one (beyond it, the subcritical law's condensing pressure lies
//! above the critical pressure), or as plants are set (0 to 8 K, 2 to 12 K,
//! 0.5 to 6 K).
example::ExamplePoint DrawPlant(std::mt19937& Rng, std::int32_t Cycle)
{
    const std::vector<Product> lt = {{3001, 4.5}, {3003, 6.0}, {3005, 8.0}, {3007, 10.0}, {3009, 12.0},
                                     {4003, 1.5}, {4007, 2.2}, {4009, 3.0}, {4011, 3.0}};
    const std::vector<Product> boosterMt = {{1013, 9.0},  {1015, 9.0},  {1017, 12.6}, {1019, 12.6}, {1021, 18.0},
                                            {1023, 18.0}, {1025, 25.0}, {1027, 25.0}, {1031, 33.0}};
    const std::vector<Product> economiserMt = {{6001, 16.0}, {6003, 21.0}, {6005, 28.0}, {6007, 36.0}};
    const std::vector<Product> flashTankMt = {{5001, 16.0}, {5003, 21.0}, {5005, 28.0}, {5007, 36.0}};
    const std::vector<Product> it = {{2001, 4.5},  {2003, 4.5},  {2005, 9.0},  {2007, 9.0},
                                     {2009, 18.0}, {2011, 18.0}, {2013, 33.0}, {2015, 33.0}};
    const std::vector<Product> unitMt = {{7001, 4.5}, {7003, 9.0}};
    const std::vector<Product> unitLt = {{9001, 3.0}, {9003, 6.0}, {9005, 9.0}, {9007, 12.0}};
    const auto uniform = [&Rng](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(Rng); };

    example::ExamplePoint p = example::DesignPoint(Cycle);
    CSolverCycleInputs& in = p.Inputs;
    const bool units = Cycle == COND_UNIT_QVI;
    double vMt = 0.0, vLt = 0.0, vIt = 0.0;
    const std::vector<std::int32_t> mtSet = DrawProducts(Rng,
                                                         units                       ? unitMt
                                                         : Cycle <= BOOSTER_PARALLEL ? boosterMt
                                                         : Cycle == TAVRIN_QVI_ECO   ? economiserMt
                                                                                     : flashTankMt,
                                                         units ? 1 : 3, vMt);
    const std::vector<std::int32_t> ltSet = DrawProducts(Rng, units ? unitLt : lt, units ? 1 : 3, vLt);
    p.Stages = {{CSOLVER_STAGE_MT, mtSet}, {CSOLVER_STAGE_LT, ltSet}};
    // Capacity per swept volume, kW per m3/h: MT of the booster, of the
    // injection compressors and of the units; LT of the packs and units.
    const double mtKw = Cycle <= BOOSTER_PARALLEL ? 1.4 : units ? 1.3 : 1.1;
    in.QeReqMT = std::round(uniform(0.3, 1.0) * vMt * mtKw * 10.0) * 100.0;
    in.QeReqLT = std::round(uniform(0.3, 1.0) * vLt * (units ? 0.5 : 1.2) * 10.0) * 100.0;
    in.TeMT = Rounded(T0 + uniform(-16.0, -4.0));
    in.TeLT = Rounded(T0 + uniform(-40.0, -28.0));
    in.QeReqIT = 0.0;
    if ((Cycle == STANDARD_BOOSTER || Cycle == TAVRIN_QVI_ECO) && uniform(0.0, 1.0) < 0.4) {
        p.Stages.push_back({CSOLVER_STAGE_IT, DrawProducts(Rng, it, 2, vIt)});
        in.QeReqIT = std::round(uniform(0.3, 1.0) * vIt * 1.5 * 10.0) * 100.0;
        in.TeAC = Rounded(T0 + uniform(0.0, 10.0));
    } else if (Cycle == BOOSTER_PARALLEL) {
        p.Stages.push_back({CSOLVER_STAGE_IT, DrawProducts(Rng, it, 2, vIt)});
        in.QeReqIT = Rounded(uniform(0.1, 1.0));
    }
    in.T_sc_max = Rounded(T0 + uniform(15.0, 30.0));
    in.T_tc_min = Rounded(uniform(std::min(in.T_sc_max + 1.5, WindowCriticalK), WindowCriticalK));
    in.T_sc_min = Rounded(T0 + uniform(-25.0, 30.0));
    const double kind = uniform(0.0, 3.0);
    if (kind < 1.0) {
        in.DTsc = Rounded(uniform(0.0, 150.0));
        in.DT_amb_sc = Rounded(uniform(0.0, 100.0));
        in.DT_amb_tc = Rounded(uniform(0.0, 100.0));
    } else if (kind < 2.0) {
        in.DTsc = Rounded(uniform(0.0, std::max(WindowCriticalK - in.T_sc_max, 0.0)));
        in.DT_amb_sc = Rounded(uniform(0.0, 30.0));
        in.DT_amb_tc = Rounded(uniform(0.0, 30.0));
    } else {
        in.DTsc = Rounded(uniform(0.0, 8.0));
        in.DT_amb_sc = Rounded(uniform(2.0, 12.0));
        in.DT_amb_tc = Rounded(uniform(0.5, 6.0));
    }
    return p;
}

//! The grid of a plant: N steps of 10 mK from 3/4 of it below the ambient at
//! which the MT pack's outlet reaches the subcritical upper limit (where its
//! gas cooler stops condensing), kept within -20 to 50 C.
double GridStart(const CSolverCycleInputs& In, int N)
{
    const double switchK = In.T_sc_max - In.DT_amb_sc + In.DTsc;
    return Rounded(std::clamp(switchK - 0.75 * N * GridStep_K, T0 - 20.0, T0 + 50.0 - N * GridStep_K));
}

struct SweepRow {
    std::int32_t cycle;
};

std::string SweepRowName(const ::testing::TestParamInfo<SweepRow>& Info)
{
    return "config" + std::to_string(Info.param.cycle);
}

class AmbientNeighboursSweep : public AmbientNeighbours, public ::testing::WithParamInterface<SweepRow> {
protected:
    SweepCounts Sweep(int Plants, int Steps, std::uint32_t Start, bool Report) const
    {
        const SweepRow& row = GetParam();
        std::mt19937 rng(Start + static_cast<std::uint32_t>(row.cycle));
        SweepCounts counts;
        for (int k = 0; k < Plants; ++k) {
            const example::ExamplePoint p = DrawPlant(rng, row.cycle);
            SCOPED_TRACE(example::FormatCaseLine(p));
            SweepPlant(p, GridStart(p.Inputs, Steps), Steps, GridStep_K, counts, Report);
        }
        return counts;
    }
};

//! Fixed start value of the draws.
constexpr std::uint32_t kDrawStart = 6802;
#if defined(__SANITIZE_ADDRESS__)
constexpr int SweepPlants = 1;
constexpr int SweepSteps = 10;
#else
constexpr int SweepPlants = 2;
constexpr int SweepSteps = 50;
#endif

TEST_P(AmbientNeighboursSweep, NoPointFailsBetweenNeighboursThatSolve)
{
    Sweep(SweepPlants, SweepSteps, kDrawStart, false);
}

//! The same at a size for a count, outside the default run: 40 plants of
//! 400 steps per configuration; prints the counts per check.
TEST_P(AmbientNeighboursSweep, DISABLED_CountsOverManyPlants)
{
    const SweepCounts c = Sweep(40, 400, kDrawStart + 1000, true);
    std::printf("configuration %d: %ld points, %ld not solving, %ld of them between neighbours that solve, %ld with "
                "negative power, %ld without their MT point unwarned or not empty; round ambients %ld, failing "
                "between neighbours that solve %ld\n",
                GetParam().cycle, c.points, c.failing, c.failingBetweenSolving, c.negativePower, c.silentOrNotEmpty,
                c.exactAmbients, c.exactFailing);
}

// ---- Injection systems near the critical pressure.

//! A plant of Cycle as DrawPlant draws it, with its subcooling and outlet
//! approaches as plants are set (0 to 8 K, 2 to 12 K, 0.5 to 6 K), so that
//! along 25 to 31 C its gas cooler passes the critical pressure; its law the
//! injection systems' own or the optimum-COP law; and in half of the plants
//! its transcritical limit within the last kelvin below the window's
//! greatest, the critical temperature.
example::ExamplePoint DrawNearCriticalPlant(std::mt19937& Rng, std::int32_t Cycle)
{
    example::ExamplePoint p = DrawPlant(Rng, Cycle);
    CSolverCycleInputs& in = p.Inputs;
    const auto uniform = [&Rng](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(Rng); };
    in.DTsc = Rounded(uniform(0.0, 8.0));
    in.DT_amb_sc = Rounded(uniform(2.0, 12.0));
    in.DT_amb_tc = Rounded(uniform(0.5, 6.0));
    in.PgcFixed = uniform(0.0, 1.0) < 0.5 ? CSOLVER_PGC_SYSTEM_LAW : CSOLVER_PGC_OPTIMUM_COP;
    if (uniform(0.0, 1.0) < 0.5)
        in.T_tc_min = Rounded(
            uniform(std::min(std::max(in.T_sc_max + 1.5, FieldCriticalK - 1.0), FieldCriticalK), FieldCriticalK));
    return p;
}

//! The ambients of the critical band's grid: 25 to 31 C. Units: K.
constexpr double CriticalBandLoK = T0 + 25.0;
constexpr int CriticalBandSteps = 600;

class CriticalBandSweep : public AmbientNeighbours, public ::testing::WithParamInterface<SweepRow> {
protected:
    //! Plants drawn from Start, each on the grid from LoK in Steps steps of
    //! 10 mK: no point fails between neighbours that solve, and the plant's
    //! power does not jump at one gas-cooler pressure.
    SweepCounts Sweep(int Plants, double LoK, int Steps, std::uint32_t Start, bool Report) const
    {
        std::mt19937 rng(Start + static_cast<std::uint32_t>(GetParam().cycle));
        SweepCounts counts;
        for (int k = 0; k < Plants; ++k) {
            const example::ExamplePoint p = DrawNearCriticalPlant(rng, GetParam().cycle);
            SCOPED_TRACE(example::FormatCaseLine(p));
            SweepPlant(p, LoK, Steps, GridStep_K, counts, Report, true);
        }
        return counts;
    }
};

//! Fixed start value of the critical band's draws.
constexpr std::uint32_t kCriticalDrawStart = 7204;

//! A slice of the band in the default run: 29 to 31 C, where the gas cooler
//! reaches the critical pressure.
TEST_P(CriticalBandSweep, NoFailureNorPowerJumpBetweenNeighbours)
{
#if defined(__SANITIZE_ADDRESS__)
    Sweep(1, T0 + 30.5, 20, kCriticalDrawStart, false);
#else
    Sweep(2, T0 + 29.0, 200, kCriticalDrawStart, false);
#endif
}

//! The whole band over many plants, outside the default run; prints the
//! counts per check.
TEST_P(CriticalBandSweep, DISABLED_WholeBandOverManyPlants)
{
    const SweepCounts c = Sweep(20, CriticalBandLoK, CriticalBandSteps, kCriticalDrawStart + 1000, true);
    std::printf("configuration %d: %ld points, %ld not solving, %ld of them between neighbours that solve, %ld "
                "power jumps at one gas-cooler pressure, %ld with negative power, %ld without their MT point "
                "unwarned or not empty; round ambients %ld, failing between neighbours that solve %ld\n",
                GetParam().cycle, c.points, c.failing, c.failingBetweenSolving, c.powerJumps, c.negativePower,
                c.silentOrNotEmpty, c.exactAmbients, c.exactFailing);
    EXPECT_EQ(c.failingBetweenSolving, 0);
    EXPECT_EQ(c.exactFailing, 0);
    EXPECT_EQ(c.powerJumps, 0);
}

INSTANTIATE_TEST_SUITE_P(InjectionSystems, CriticalBandSweep,
                         ::testing::Values(SweepRow{TAVRIN_QVI_ECO}, SweepRow{TAVRIN_QVI_FLASHTANK}), SweepRowName);

INSTANTIATE_TEST_SUITE_P(EveryConfiguration, AmbientNeighboursSweep,
                         ::testing::Values(SweepRow{STANDARD_BOOSTER}, SweepRow{BOOSTER_PARALLEL},
                                           SweepRow{TAVRIN_QVI_ECO}, SweepRow{TAVRIN_QVI_FLASHTANK},
                                           SweepRow{COND_UNIT_QVI}),
                         SweepRowName);

} // namespace
} // namespace glacimo::test
