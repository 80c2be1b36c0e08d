// The seasonal rows and the year's figures, against hour-weighted sums worked
// out here from the jobs.
#include "CycleFixture.h"

#include "results/evaluation/SeasonalEvaluation.h"

#include <QtCore/QLocale>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace glacimo::desktop {
namespace {

using namespace testing;

//! Level 0, 1 and 2 results of one job whose LT and MT evaporators take up
//! QeLt and QeMt: the booster fixture's points with the evaporator flows to
//! match, and the stage records as the solver gives them, the MT stage's
//! capacity holding the LT stage's heat (its load and power) as well.
CycleResults binJob(double QeLt, double QeMt, double W, PointsBuilder points)
{
    // Each evaporator keeps its fixture enthalpies and gets the flow that makes flow times
    // enthalpy rise equal to the wanted load. The points come in by value, so a caller's fixture
    // stays as it was and can serve many jobs.
    for (const auto& [in, out, Qe] : {std::tuple{CSOLVER_POINT_LT_EVAP_IN, CSOLVER_POINT_LT_EVAP_OUT, QeLt},
                                      std::tuple{CSOLVER_POINT_MT_EVAP_IN, CSOLVER_POINT_MT_EVAP_OUT, QeMt}}) {
        // The outlet enthalpy must lie above the inlet's, as it does in the booster fixture; a
        // load of 0 simply gives a flow of 0.
        const double m = Qe / (points.h(out) - points.h(in));
        points.ph(in, points.p(in), points.h(in), m).ph(out, points.p(out), points.h(out), m);
    }
    CycleResults r;
    CSolverCycleOutputs out;
    // The power shares 0.25, 0.65 and 0.10 add up to W. With QeLt = 8 kW, QeMt = 25 kW and W = 9
    // kW the MT capacity is 25 + 8 + 2.25 = 35.25 kW, so adding the two stage capacities would
    // give 43.25 kW where the evaporators take up 33 kW.
    out[CSOLVER_STAGE_LT] = stageRecord(QeLt, 0.25 * W, 0.0, 50.0);
    out[CSOLVER_STAGE_MT] = stageRecord(QeMt + QeLt + 0.25 * W, 0.65 * W, 0.10 * W, 80.0);
    out[CSOLVER_STAGE_MT].Tamb = kC0 + 32;
    // The IT stage is left unfilled; the power expected of a job is W alone, so these NaNs must
    // not spread into its sums.
    out[CSOLVER_STAGE_IT] = stageRecord(NAN, NAN, NAN);
    // All three levels hold the same result, so a test that needs one level to differ has to
    // change it afterwards.
    for (int level = 0; level < 3; ++level) {
        r.outputs[level] = out;
        r.points[level] = points.points;
    }
    return r;
}

SeasonalSettings settingsFor(const std::vector<ClimateBin>& bins, bool copsPlausible = true)
{
    SeasonalSettings s;
    s.stages.lt = s.stages.mt = true;
    // Only the address is kept: the vector must outlive the settings.
    s.bins = &bins;
    s.Cd = 0.25;
    // The COPs are computed either way; copsPlausible = false only turns the verdict, so a test
    // can have a job rejected without doctoring its numbers.
    s.cops = [copsPlausible](const CSolverCycleOutputs& out, const CSolverCyclePoints& pts, StageCops& cops) {
        const bool ok = stageCopsWithoutAcLoad(out, pts, cops);
        return ok && copsPlausible;
    };
    s.heatReclaim = [](WENLO::calc_types, const CSolverCyclePoints&) { return kNoValue; };
    return s;
}

class Seasonal : public ::testing::Test {
protected:
    // The fluid path has to be set before a test calls boosterPoints(), which asks the fluid
    // library for its enthalpies.
    void SetUp() override { useApplicationFluids(); }
};

// The expected values follow L = Qe / QeMin, PLF = 1 - Cd (1 - L) and penalty = (WComp + WFan)
// (1/PLF - 1). Here L = 5/10 and PLF = 1 - 0.25 * 0.5 = 0.875, which adds 571.4 W to the 4 kW.
TEST_F(Seasonal, CyclingPenaltyOfAPackRunningAtHalfItsLeastCapacity)
{
    CSolverCycleOutputs out;
    CSolverStageOutputs mt = stageRecord(5e3, 3e3, 1e3);
    mt.QeMin = 10e3;
    mt.Warnings[kCyclingWarningBit] = true;
    out[CSOLVER_STAGE_MT] = mt;
    // L = 0.5, PLF = 0.875, penalty = 4 kW (1/0.875 - 1).
    EXPECT_NEAR(cyclingPenalty_W(out, 0.25), 571.4, 0.1);
    EXPECT_NEAR(cyclingPenalty_W(out, 0.25) / 1000.0, 0.5714, 1e-4);
    // Cd is held within 0..1.
    EXPECT_NEAR(cyclingPenalty_W(out, 3.0), 4e3 * (1 / 0.5 - 1), 1e-9);
    // Cd = -1 counts as 0, so PLF is 1 and the penalty exactly 0; Cd = 3 above counts as 1, so PLF
    // equals L = 0.5 and the penalty is as large as the power itself.
    EXPECT_EQ(cyclingPenalty_W(out, -1.0), 0.0);
    // Without the warning there is no penalty.
    out[CSOLVER_STAGE_MT].Warnings[kCyclingWarningBit] = false;
    EXPECT_EQ(cyclingPenalty_W(out, 0.25), 0.0);
    // A pack that delivers nothing does not cycle.
    out[CSOLVER_STAGE_MT].Warnings[kCyclingWarningBit] = true;
    // The formula alone would give L = 0, PLF = 0.75 and a penalty of 1333 W, so a zero capacity
    // needs its own exit.
    out[CSOLVER_STAGE_MT].Qe = 0.0;
    EXPECT_EQ(cyclingPenalty_W(out, 0.25), 0.0);
}

// The AC or parallel stage reports no least capacity (-1): it carries no
// penalty of its own, and the LT and MT stages keep theirs, whatever the
// third stage's record holds.
TEST_F(Seasonal, ACyclingThirdStageLeavesTheLtAndMtPenalties)
{
    CSolverCycleOutputs out;
    CSolverStageOutputs lt = stageRecord(2e3, 1e3, 0.0);
    lt.QeMin = 8e3; // L = 0.25, PLF = 0.8125
    CSolverStageOutputs mt = stageRecord(5e3, 3e3, 1e3);
    mt.QeMin = 10e3; // L = 0.5, PLF = 0.875
    for (CSolverStageOutputs* stage : {&lt, &mt})
        stage->Warnings[kCyclingWarningBit] = true;
    out[CSOLVER_STAGE_LT] = lt;
    out[CSOLVER_STAGE_MT] = mt;
    // Each stage is charged from its own power and its own load ratio: 230.8 W for LT and 571.4 W
    // for MT, 802.2 W together.
    const double ltAndMt = 1e3 * (1 / 0.8125 - 1) + 4e3 * (1 / 0.875 - 1);
    ASSERT_NEAR(cyclingPenalty_W(out, 0.25), ltAndMt, 1e-9);

    struct ThirdStage {
        const char* name;
        double Qe, QeMin, W;
    };
    // Put through the formula, the first case would give L = -4000 and PLF = -999.25, hence a
    // penalty of about -1.5 kW that eats up the other two. A least capacity of 0 would divide by
    // zero, and NaN would spoil the whole sum.
    const ThirdStage thirds[] = {
        {"running part of the time", 4e3, -1.0, 1.5e3},
        {"delivering nothing", 0.0, -1.0, 0.0},
        {"without a least capacity", 4e3, 0.0, 1.5e3},
        {"unfilled", NAN, NAN, NAN},
    };
    for (const ThirdStage& t : thirds) {
        SCOPED_TRACE(t.name);
        CSolverStageOutputs it = stageRecord(t.Qe, t.W, 0.0);
        it.QeMin = t.QeMin;
        // The warning is set here too, so a missing flag cannot be what keeps the third stage out.
        it.Warnings[kCyclingWarningBit] = true;
        out[CSOLVER_STAGE_IT] = it;
        EXPECT_NEAR(cyclingPenalty_W(out, 0.25), ltAndMt, 1e-9);
    }
}

TEST_F(Seasonal, OperatingHoursSplitBetweenSubAndTranscritical)
{
    struct Case {
        // Between the limits of 283.15 K and 293.15 K the hours are shared linearly: 288.15 K lies
        // halfway and gives 50 and 50. A temperature on a limit belongs wholly to its own side,
        // and the two parts add up to the 100 hours given.
        double T, sub, trans;
    } const cases[] = {{288.15, 50, 50}, {280.0, 100, 0}, {300.0, 0, 100}, {283.15, 100, 0}, {293.15, 0, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.T);
        double sub = 0, trans = 0;
        splitOperatingHours(c.T, 100.0, 283.15, 293.15, sub, trans);
        EXPECT_NEAR(sub, c.sub, 1e-9);
        EXPECT_NEAR(trans, c.trans, 1e-9);
    }
}

TEST_F(Seasonal, EnergyTextsShowTheIntegerPart)
{
    // A mean of 50 kW over 8760 h is 438 MWh; the time is held in seconds.
    SeasonalRange cooling{0, 0, 50e3, 8760 * 3600.0};
    EXPECT_EQ(annualEnergyText(cooling), QString("438 MWh"));
    // This mean gives 437.9 MWh, which rounding would show as 438.
    SeasonalRange almost{0, 0, 437.9e6 / 8760, 8760 * 3600.0};
    EXPECT_EQ(annualEnergyText(almost), QString("437 MWh"));
    EXPECT_EQ(annualEnergyText(SeasonalRange{}), QString("N/A"));
    // The expected text goes through QLocale because the digit grouping depends on the machine's
    // locale.
    EXPECT_EQ(integerPartText(12345.99, "kg"), QLocale().toString(qlonglong(12345)) + " kg");
    EXPECT_EQ(integerPartText(NAN, "kg"), QString("N/A"));
}

TEST_F(Seasonal, RangesSkipNonFiniteValuesAndRefuseUnequalShapes)
{
    double mn, mx, mean, total;
    // The first lists are hours, the second the values in the same shape. The NaN drops out
    // together with its 300 hours, leaving 700 h and a mean of 2500 / 700.
    EXPECT_TRUE(data_range({{100, 300}, {600}}, {{1.0, NAN}, {4.0}}, mn, mx, mean, total, true));
    EXPECT_EQ(mn, 1.0);
    EXPECT_EQ(mx, 4.0);
    EXPECT_NEAR(mean, (100 * 1.0 + 600 * 4.0) / 700.0, 1e-15);
    EXPECT_EQ(total, 700 * 3600.0);
    EXPECT_FALSE(data_range({{100}}, {{NAN}}, mn, mx, mean, total, true));
    EXPECT_TRUE(std::isnan(mean));
    EXPECT_FALSE(data_range({{100, 1}}, {{1.0}}, mn, mx, mean, total, true));
}

//! Twelve bins from -10 °C in steps of 5 K, with day and night hours.
std::vector<ClimateBin> twelveBins()
{
    // The hours differ from bin to bin, so a plain mean would not pass for a weighted one. Without
    // bin 3's night they come to 5460 day and 2670 night hours.
    std::vector<ClimateBin> bins;
    for (int i = 0; i < 12; ++i)
        bins.push_back({kC0 - 10 + 5 * i, 400 + 10 * i, i == 3 ? 0 : 300 - 10 * i});
    return bins;
}

TEST_F(Seasonal, AnnualFiguresAreHourWeightedSumsOfTheJobs)
{
    const std::vector<ClimateBin> bins = twelveBins();
    const PointsBuilder points = boosterPoints();
    ProjectResultMap results;
    double coolingEnergy = 0, powerEnergy = 0, hours = 0, mMtMax = 0, mLtMax = 0;
    for (int bin = 0; bin < 12; ++bin) {
        for (const bool night : {false, true}) {
            const double QeLt = 8e3 + 100 * bin, QeMt = 25e3 + 500 * bin + (night ? -3e3 : 0), W = 9e3 + 400 * bin;
            const CycleResults job = binJob(QeLt, QeMt, W, points);
            // Every job is stored, bin 3's night included, so leaving out a job without hours is
            // up to the collection.
            results[1][WENLO::weather_bin_job(bin, night)] = job;
            const double h = night ? bins[bin].night_hours : bins[bin].day_hours;
            if (h >= 1) {
                // The evaporators' loads, not the sum of the stages' capacities.
                coolingEnergy += h * (QeLt + QeMt);
                powerEnergy += h * W;
                hours += h;
                mMtMax = std::max(mMtMax,
                                  resultLevel(job.points, CSOLVER_LEVEL_MAXIMUM).points[CSOLVER_POINT_MT_EVAP_IN].mDot);
                mLtMax = std::max(mLtMax,
                                  resultLevel(job.points, CSOLVER_LEVEL_MAXIMUM).points[CSOLVER_POINT_LT_EVAP_IN].mDot);
            }
        }
    }
    // This job belongs to no weather bin. Its LT load of 10 kW exceeds the bins' largest, 9.1 kW,
    // so counting it would show in the LT flow maximum as well as in the energy sums.
    results[1][WENLO::CYCLE_CALCULATION] = binJob(10e3, 30e3, 20e3, points);

    const SeasonalRows rows = collectSeasonalRows(results, settingsFor(bins));
    EXPECT_EQ(rows.day.size(), 12);
    EXPECT_EQ(rows.night.size(), 11); // bin 3 has no night hours
    ASSERT_EQ(rows.special.size(), 1);
    // The special row takes its ambient temperature from the MT stage's record, having no climate
    // bin to supply one.
    EXPECT_EQ(rows.special.ambientTemperature[0], kC0 + 32);
    EXPECT_TRUE(rows.copFailures.isEmpty());

    const SeasonalSummary sum = summariseSeasonalRows(rows, kC0 + 10, kC0 + 20);
    EXPECT_NEAR(sum.cooling.mean, coolingEnergy / hours, 1e-9 * sum.cooling.mean);
    EXPECT_NEAR(sum.power.mean, powerEnergy / hours, 1e-9 * sum.power.mean);
    EXPECT_NEAR(sum.cooling.total_s, hours * 3600, 1e-9 * hours);
    const double kWh = annualElectricity_kWh(sum.power);
    EXPECT_NEAR(kWh, powerEnergy / 1000.0, 1e-9 * kWh);
    EXPECT_EQ(annualEnergyText(sum.cooling),
              QStringLiteral("%L1 MWh").arg(static_cast<qlonglong>(std::trunc(coolingEnergy / 1e6))));
    // The annual COP is the ratio of the two energy sums, not the mean of the jobs' COPs.
    EXPECT_NEAR(sum.annualCop, coolingEnergy / powerEnergy, 1e-9);
    EXPECT_NEAR(sum.subHours + sum.transHours, hours, 1e-9);
    EXPECT_EQ(sum.Tmin_K, kC0 - 10);
    EXPECT_EQ(sum.Tmax_K, kC0 + 45);
    // The largest flows are those of the largest loads.
    EXPECT_EQ(sum.massFlows.mt, mMtMax);
    EXPECT_EQ(sum.massFlows.lt, mLtMax);
    EXPECT_TRUE(std::isnan(sum.massFlows.qvi)); // the flash injection never delivered
}

TEST_F(Seasonal, ABinWithAnImplausibleCopStillCountsItsEnergy)
{
    const std::vector<ClimateBin> bins = twelveBins();
    ProjectResultMap results;
    results[1][WENLO::weather_bin_job(0, false)] = binJob(8e3, 25e3, 9e3, boosterPoints());
    const SeasonalRows rows = collectSeasonalRows(results, settingsFor(bins, false));
    ASSERT_EQ(rows.day.size(), 1);
    // A rejected verdict lists the job and blanks its COP, but the row stays; dropping it would
    // lose the job's energy from the year.
    EXPECT_EQ(rows.copFailures, QVector<WENLO::calc_types>{WENLO::WEATHER_BIN_0_DAY});
    EXPECT_TRUE(std::isnan(rows.day.copTotal[0]));
    const SeasonalSummary sum = summariseSeasonalRows(rows, kC0 + 10, kC0 + 20);
    EXPECT_NEAR(sum.power.mean, 9e3, 1e-9);
    EXPECT_NEAR(sum.cooling.mean, 33e3, 1e-9);
    EXPECT_TRUE(std::isnan(sum.cop.mean));
}

TEST_F(Seasonal, NightOnlyBinAndBinsWithoutHoursOrOutsideTheLocation)
{
    std::vector<ClimateBin> bins(2);
    bins[0] = {276.65, 0, 120};
    bins[1] = {281.65, 0, 0};
    ProjectResultMap results;
    const PointsBuilder pts = boosterPoints();
    // Two bins account for at most four jobs, day and night each, so some of these six have no bin
    // in the list. Of the rest only bin 0's night has any hours.
    for (int job = 0; job < 6; ++job)
        results[1][static_cast<WENLO::calc_types>(job)] = binJob(8e3, 25e3, 9e3, pts);
    const SeasonalRows rows = collectSeasonalRows(results, settingsFor(bins));
    EXPECT_EQ(rows.day.size(), 0);
    ASSERT_EQ(rows.night.size(), 1);
    EXPECT_EQ(rows.night.hours[0], 120.0);
    // The bin's temperature is used here, not the 32 °C in the job's MT record.
    EXPECT_EQ(rows.night.ambientTemperature[0], 276.65);
    // No location: no weather-bin row at all.
    SeasonalSettings none = settingsFor(bins);
    none.bins = nullptr;
    const SeasonalRows noRows = collectSeasonalRows(results, none);
    EXPECT_EQ(noRows.day.size() + noRows.night.size(), 0);
}

TEST_F(Seasonal, PenaltyJoinsPowerAndGasCoolerHeat)
{
    const std::vector<ClimateBin> bins = twelveBins();
    const PointsBuilder pts = boosterPoints();
    CycleResults job = binJob(8e3, 5e3, 4e3, pts);
    // Only level 0 is changed, and through a reference, so this must happen before the job is
    // copied into the results.
    CSolverStageOutputs& mt = job.outputs[0][CSOLVER_STAGE_MT];
    // Twice the capacity makes L = 0.5 and PLF = 0.875. The MT power is 2600 + 400 = 3000 W, so
    // the penalty is 428.6 W; the LT stage has no warning and adds none.
    mt.QeMin = 2.0 * mt.Qe;
    mt.Warnings[kCyclingWarningBit] = true;
    ProjectResultMap results;
    results[1][WENLO::WEATHER_BIN_0_DAY] = job;
    const SeasonalRows rows = collectSeasonalRows(results, settingsFor(bins));
    ASSERT_EQ(rows.day.size(), 1);
    const double penalty = (mt.WComp + mt.WFan) * (1 / 0.875 - 1);
    EXPECT_NEAR(rows.lastPenalty_W, penalty, 1e-9);
    EXPECT_NEAR(rows.day.power[0], 4e3 + penalty, 1e-9);
    // The extra power has to leave the plant as heat, so it is added to the gas cooler's flow
    // times enthalpy drop. binJob changes only evaporator points, which is why the untouched
    // fixture can supply the expected value.
    EXPECT_NEAR(rows.day.gasCoolerHeat[0],
                (pts.h(CSOLVER_POINT_GAS_COOLER_IN) - pts.h(CSOLVER_POINT_GAS_COOLER_OUT)) *
                        pts.m(CSOLVER_POINT_GAS_COOLER_OUT) +
                    penalty,
                1e-6);
}

} // namespace
} // namespace glacimo::desktop
