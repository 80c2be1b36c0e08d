// The result pages after real design calculations of each system
// configuration and a seasonal year of the standard booster: displayed
// values equal the solver's records, the year's figures equal an
// hour-weighted sum of the jobs. Skipped while the solver library does not
// export its functions.
#include "PagesFixture.h"

#include "foundation/climate/ClimateTable.h"
#include "results/BasePlot.h"
#include "results/evaluation/SeasonalEvaluation.h"
#include "results/evaluation/StatePointExtraction.h"
#include "results/pages/CopCurves.h"
#include "support/RealSolverDesign.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGroupBox>

#include <qwt_plot_curve.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

namespace glacimo::desktop {
namespace {

using namespace testing;
using test_support::Configuration;

//! Jobs of the real solver into the results store.
class RealSolverJobs : public ResultPagesFixture {
protected:
    void SetUp() override
    {
        const std::string missing = test_support::missing_solver_exports();
        if (!missing.empty())
            GTEST_SKIP() << missing;
        ResultPagesFixture::SetUp();
    }

    //! Runs one job of a new project of `c` into the store; false when the solver refused.
    bool runJob(const Configuration& c, int projectId, WENLO::calc_types job, double Tamb_K)
    {
        int32_t id = -1;
        if (solver.ProjectCreate(id, c.cycle) != CSOLVER_SUCCESS)
            return false;
        CSolverProductSelection products;
        for (const test_support::StageProducts& s : c.stages) {
            for (const long product : s.products) {
                solver.AddProductToStage(id, s.stage, product);
                products[s.stage].append(static_cast<int32_t>(product));
            }
        }
        CSolverCycleIoObj constants;
        solver.GetCurrentConstants(constants);
        CSolverCycleInputs inputs = test_support::design_inputs(c, Tamb_K);
        if (std::isfinite(condensingFloor_K))
            inputs.T_sc_min = condensingFloor_K;
        store.inputsReady(projectId, job, inputs, products);
        const CSolverStatus status = solver.Calculate(id, inputs, constants);
        CSolverCycleOutputsPartLoads outputs;
        CSolverCyclePointsPartLoads points;
        solver.GetResults(id, outputs);
        solver.GetStatePoints(id, points);
        solver.ProjectClose(id);
        store.outputsReady(projectId, job, outputs);
        store.pointsReady(projectId, job, points);
        store.cycleReady(projectId, job);
        return test_support::calculated(status);
    }

    void configure(const Configuration& c)
    {
        window.set_current_system_type(c.cycle);
        ac = c.cycle == STANDARD_BOOSTER;
        parallel = c.cycle == BOOSTER_PARALLEL || c.cycle == TAVRIN_QVI_ECO;
        qvi = c.cycle == TAVRIN_QVI_ECO || c.cycle == TAVRIN_QVI_FLASHTANK;
        hooks.hasParallelCompression = [this] { return parallel; };
        store.setHooks(hooks);
        QDoubleSpinBoxUnits* third = window.ui->doubleSpinBox_capacity_ac;
        third->setMaximumSI(1e9);
        // The third input holds the AC capacity, or the parallel compressor's share.
        third->setValueSI(ac ? c.QeIT : parallel ? 0.3 : 0.0);
        settle();
    }

    void screenshot(const QString& name, QWidget* page)
    {
        const QString folder = QCoreApplication::applicationDirPath() + "/result_screenshots";
        ASSERT_TRUE(QDir().mkpath(folder));
        window.show();
        window.ui->tabWidget_centre->setCurrentWidget(page);
        QApplication::processEvents();
        EXPECT_TRUE(page->grab().save(folder + "/" + name + ".png"));
    }

    CSolverWrapper solver;
    bool parallel = false;
    //! The least condensing temperature of the jobs; NaN: the design point's.
    double condensingFloor_K = std::nan("");
};

class RealSolverPages : public RealSolverJobs, public ::testing::WithParamInterface<Configuration> {};

TEST_P(RealSolverPages, DesignPagesShowTheSolversRecords)
{
    const Configuration& c = GetParam();
    configure(c);
    ASSERT_TRUE(runJob(c, 1, WENLO::CYCLE_CALCULATION, test_support::kC + 30.0));
    const ProjectResultMap stored = store.storeCopy();
    const CycleResults& job = stored.at(1).at(WENLO::CYCLE_CALCULATION);
    store.projectsReady();

    const auto equal = [this](const char* row, double record) {
        SCOPED_TRACE(row);
        ASSERT_TRUE(std::isfinite(record));
        EXPECT_NEAR(shown(row), record, 1e-9 * std::fabs(record));
        EXPECT_TRUE(captionEnabled(row));
    };
    const CSolverCycleOutputs& max = resultLevel(job.outputs, 1);
    const CSolverCycleOutputs& weighted = resultLevel(job.outputs, 0);
    equal("summary_lt_Qdot_total", max[CSOLVER_STAGE_LT].Qe);
    equal("summary_mt_Qdot_total", max[CSOLVER_STAGE_MT].Qe);
    equal("summary_lt_power", max[CSOLVER_STAGE_LT].WComp);
    equal("summary_mt_power", max[CSOLVER_STAGE_MT].WComp);
    for (const CSolverStage stage : {CSOLVER_STAGE_LT, CSOLVER_STAGE_MT}) {
        ASSERT_EQ(delivered.count(stage), 1u);
        EXPECT_NEAR(delivered.at(stage), weighted[stage].Qe, 1e-9 * std::fabs(weighted[stage].Qe));
    }
    for (const char* row : {"summary_lt_mdot", "summary_mt_mdot", "summary_cop_mt", "summary_mdot_gascooler"})
        EXPECT_TRUE(std::isfinite(shown(row))) << row;

    // The total COP: evaporator heat from the state points over the LT and MT
    // compressor and fan power plus the IT compressor power.
    const CSolverCyclePoints& pts = resultLevel(job.points, CSOLVER_LEVEL_MAXIMUM);
    const auto h = [&pts](CSolverPoint n) { return pts.points[n].h; };
    const auto m = [&pts](CSolverPoint n) { return pts.points[n].mDot; };
    double q = (h(CSOLVER_POINT_LT_EVAP_OUT) - h(CSOLVER_POINT_LT_EVAP_IN)) * m(CSOLVER_POINT_LT_EVAP_IN) +
               (h(CSOLVER_POINT_MT_EVAP_OUT) - h(CSOLVER_POINT_MT_EVAP_IN)) * m(CSOLVER_POINT_MT_EVAP_IN);
    if (ac)
        q += (h(CSOLVER_POINT_AC_EVAP_OUT) - h(CSOLVER_POINT_AC_EVAP_IN)) * m(CSOLVER_POINT_AC_EVAP_IN);
    const double pIt = std::isfinite(max[CSOLVER_STAGE_IT].WComp) ? max[CSOLVER_STAGE_IT].WComp : 0.0;
    const double p = max[CSOLVER_STAGE_LT].WComp + max[CSOLVER_STAGE_LT].WFan + max[CSOLVER_STAGE_MT].WComp +
                     max[CSOLVER_STAGE_MT].WFan + pIt;
    EXPECT_NEAR(shown("summary_cop_total"), q / p, 1e-9 * q / p);

    // The AC summary only with an AC load or parallel compression (the
    // condensing unit has its own overview and leaves the summary alone).
    if (c.cycle != COND_UNIT_QVI) {
        EXPECT_EQ(window.ui->groupBox_summary_ac->isEnabled(), ac || parallel);
    }
    if (ac)
        equal("summary_ac_Qdot_total", max[CSOLVER_STAGE_IT].Qe);
    if (c.cycle == COND_UNIT_QVI) {
        EXPECT_TRUE(std::isfinite(shown("cu_weight_cap_tot_power")));
        screenshot(QStringLiteral("tab_overview_cu"), window.ui->tab_overview_cu);
    } else {
        EXPECT_TRUE(std::isfinite(shown("summary_ht_high_p")));
        EXPECT_TRUE(std::isfinite(shown("summary_kv_hpv")));
    }
    screenshot(QStringLiteral("tab_overview_configuration_%1").arg(c.cycle), window.ui->tab_overview);
}

// A compressor's volume flow is what it draws in: mass flow times the specific
// volume at its suction (stage 3: its own flow, drawn from the receiver's
// vapour or after the AC evaporator), never at its discharge.
TEST_P(RealSolverPages, CompressorVolumeFlowsAreTakenAtTheSuction)
{
    Configuration c = GetParam();
    // The parallel compressor may take all of the flash gas.
    if (c.cycle == BOOSTER_PARALLEL || c.cycle == TAVRIN_QVI_ECO)
        c.QeIT = 1.0;
    configure(c);
    window.ui->doubleSpinBox_capacity_ac->setValueSI(ac || parallel ? c.QeIT : 0.0);
    settle();
    ASSERT_TRUE(runJob(c, 1, WENLO::CYCLE_CALCULATION, test_support::kC + 30.0));
    const CycleResults job = store.storeCopy().at(1).at(WENLO::CYCLE_CALCULATION);
    store.projectsReady();

    StatePointMap sp;
    extractStatePoints(resultLevel(job.points, CSOLVER_LEVEL_MAXIMUM),
                       {CSOLVER_POINT_SUCTION, CSOLVER_POINT_RECEIVER_VAPOUR, CSOLVER_POINT_IT_SUCTION,
                        CSOLVER_POINT_IT_DISCHARGE, CSOLVER_POINT_LT_SUCTION},
                       sp);
    const auto atSuction = [&sp](CSolverPoint flow, CSolverPoint suction) {
        return massFlow(sp, flow) * statePoint(sp, suction).v;
    };
    struct Row {
        const char* row;
        double expected_m3s;
    };
    std::vector<Row> rows = {{"summary_lt_Vdot", atSuction(CSOLVER_POINT_LT_SUCTION, CSOLVER_POINT_LT_SUCTION)},
                             {"summary_mt_Vdot", atSuction(CSOLVER_POINT_SUCTION, CSOLVER_POINT_SUCTION)}};
    if (ac || parallel)
        rows.push_back(
            {"summary_ac_Vdot", atSuction(CSOLVER_POINT_IT_DISCHARGE,
                                          parallel ? CSOLVER_POINT_RECEIVER_VAPOUR : CSOLVER_POINT_IT_SUCTION)});
    for (const Row& r : rows) {
        SCOPED_TRACE(r.row);
        ASSERT_TRUE(std::isfinite(r.expected_m3s) && r.expected_m3s > 0.0) << r.expected_m3s;
        EXPECT_NEAR(shown(r.row), r.expected_m3s, 1e-9 * r.expected_m3s);
    }
}

INSTANTIATE_TEST_SUITE_P(Configurations, RealSolverPages, ::testing::ValuesIn(test_support::configurations()));

class RealSolverSeasonal : public RealSolverPages {};

TEST_F(RealSolverSeasonal, AYearOfTheStandardBoosterIsTheHourWeightedSumOfItsJobs)
{
    const Configuration& c = test_support::configurations().front();
    configure(c);
    const std::vector<ClimateLocation>& locations = climate_table();
    int location = -1;
    for (std::size_t i = 0; i < locations.size(); ++i) {
        window.ui->comboBox_seasonal->addItem(QString::fromLatin1(locations[i].name.c_str()));
        if (location < 0 && locations[i].bins.size() == 12)
            location = static_cast<int>(i);
    }
    ASSERT_GE(location, 0);
    window.ui->comboBox_seasonal->setCurrentIndex(location);
    window.ui->doubleSpinBox_seasonal_electricity_price->setValue(0.25);
    window.ui->doubleSpinBox_seasonal_co2_per_kWh->setValue(350.0);
    const std::vector<ClimateBin>& bins = locations[static_cast<std::size_t>(location)].bins;

    ASSERT_TRUE(runJob(c, 1, WENLO::CYCLE_CALCULATION, test_support::kC + 30.0));
    for (int bin = 0; bin < 12; ++bin) {
        for (const bool night : {false, true})
            runJob(c, 1, WENLO::weather_bin_job(bin, night), bins[static_cast<std::size_t>(bin)].temperature);
    }
    const ProjectResultMap stored = store.storeCopy();
    double coolingWh = 0, askedWh = 0, electricityWh = 0, hours = 0;
    int rows = 0;
    for (int bin = 0; bin < 12; ++bin) {
        for (const bool night : {false, true}) {
            const CycleResults& job = stored.at(1).at(WENLO::weather_bin_job(bin, night));
            const double h = night ? bins[bin].night_hours : bins[bin].day_hours;
            if (h < 1 || !job.outputs.contains(0) || !job.points.contains(1))
                continue;
            const CSolverCycleOutputs& out = resultLevel(job.outputs, 0);
            // The cooling is what the LT, MT and AC evaporators take up.
            const CSolverCyclePoints& pts = resultLevel(job.points, 0);
            const auto q = [&pts](CSolverPoint inlet, CSolverPoint outlet) {
                return (pts.points[outlet].h - pts.points[inlet].h) * pts.points[inlet].mDot;
            };
            const double cooling = q(CSOLVER_POINT_LT_EVAP_IN, CSOLVER_POINT_LT_EVAP_OUT) +
                                   q(CSOLVER_POINT_MT_EVAP_IN, CSOLVER_POINT_MT_EVAP_OUT) +
                                   q(CSOLVER_POINT_AC_EVAP_IN, CSOLVER_POINT_AC_EVAP_OUT);
            double power = 0;
            for (const CSolverStage s : {CSOLVER_STAGE_LT, CSOLVER_STAGE_MT, CSOLVER_STAGE_IT})
                power += out[s].WComp + out[s].WFan;
            const double penalty = cyclingPenalty_W(out, window.ui->doubleSpinBox_seasonal_degradation->value());
            if (penalty > 1e-10)
                power += penalty;
            if (std::isfinite(cooling)) {
                coolingWh += h * cooling;
                hours += h;
            }
            // What the bin asked of the evaporators.
            askedWh += h * (job.inputs.QeReqLT + job.inputs.QeReqMT + (ac ? job.inputs.QeReqIT : 0.0));
            if (std::isfinite(power))
                electricityWh += h * power;
            ++rows;
        }
    }
    ASSERT_GT(rows, 0);
    store.projectsReady();

    EXPECT_NEAR(shown("seasonal_prf_Qdot_mean"), coolingWh / hours, 1e-9 * coolingWh / hours);
    const auto integerPart = [](double v, const QString& unit) {
        return QStringLiteral("%L1 %2").arg(static_cast<qlonglong>(std::trunc(v))).arg(unit);
    };
    EXPECT_EQ(text("seasonal_prf_cooling_delivered"), integerPart(coolingWh / 1e6, "MWh"));
    EXPECT_EQ(text("seasonal_prf_cooling"), integerPart(askedWh / 1e6, "MWh"));
    EXPECT_EQ(text("seasonal_prf_electricity"), integerPart(electricityWh / 1e6, "MWh"));
    EXPECT_EQ(text("seasonal_co2"), integerPart(350.0 * electricityWh / 1e6, "kg"));

    const QwtPlotItemList curves = window.ui->widget_seasonal_plot_bottom_left->itemList(kSeasonalCopCurveRtti);
    EXPECT_EQ(curves.size(), 8); // LT, MT, AC and total by day and by night
    store.processSeasonalResults(QSharedPointer<ProjectResultMap>::create(stored));
    EXPECT_EQ(window.ui->widget_seasonal_plot_bottom_left->itemList(kSeasonalCopCurveRtti).size(), 8);
    screenshot(QStringLiteral("tab_seasonal_real"), window.ui->tab_seasonal);
    screenshot(QStringLiteral("tab_overview_real"), window.ui->tab_overview);
}

//! The design point of the standard booster with the AC stage of one
//! CTI-180 [INV] and a small AC load, its loads in every bin: the AC
//! compressor runs part of the time in each, and so do the LT and MT packs.
Configuration cyclingAcBooster()
{
    Configuration c = test_support::configurations().front();
    c.QeIT = 5e3;
    for (test_support::StageProducts& s : c.stages)
        if (s.stage == CSOLVER_STAGE_IT)
            s.products = {2011};
    return c;
}

//! Extra power of a pack cycling at the load ratio L with the degradation
//! coefficient Cd: its power times 1/PLF - 1, PLF = 1 - (1 - L) Cd. Units: W.
double cyclingLoss_W(const CSolverStageOutputs& stage, double Cd)
{
    const double L = std::clamp(stage.Qe / stage.QeMin, 0.0, 1.0);
    return (stage.WComp + stage.WFan) * (1.0 / (1.0 - (1.0 - L) * Cd) - 1.0);
}

struct City {
    const char* name;
};

void PrintTo(const City& city, std::ostream* os)
{
    *os << city.name;
}

class CyclingAcYear : public RealSolverJobs, public ::testing::WithParamInterface<City> {};

// Every row's power is its stages' power plus the LT and MT packs' cycling
// losses, also where the AC stage cycles as well; the AC stage, whose least
// capacity the solver does not report, adds none. The year's electricity is
// the hour-weighted sum of the rows.
TEST_P(CyclingAcYear, KeepsTheLtAndMtPenaltiesInEveryRow)
{
    const Configuration c = cyclingAcBooster();
    configure(c);
    // Above the AC compressor's envelope floor at every bin.
    condensingFloor_K = test_support::kC + 20.0;
    constexpr double Cd = 0.25;
    window.ui->doubleSpinBox_seasonal_degradation->setValue(Cd);
    const std::string city = GetParam().name;
    const std::vector<ClimateLocation>& locations = climate_table();
    int location = -1;
    for (std::size_t i = 0; i < locations.size(); ++i) {
        window.ui->comboBox_seasonal->addItem(QString::fromStdString(locations[i].name));
        if (locations[i].name == city)
            location = static_cast<int>(i);
    }
    ASSERT_GE(location, 0) << city;
    window.ui->comboBox_seasonal->setCurrentIndex(location);
    const std::vector<ClimateBin>& bins = locations[static_cast<std::size_t>(location)].bins;
    for (std::size_t bin = 0; bin < bins.size(); ++bin)
        for (const bool night : {false, true})
            ASSERT_TRUE(runJob(c, 1, WENLO::weather_bin_job(static_cast<int>(bin), night), bins[bin].temperature));

    const ProjectResultMap stored = store.storeCopy();
    SeasonalSettings settings;
    settings.stages.lt = settings.stages.mt = settings.stages.it = settings.stages.ac = true;
    settings.bins = &bins;
    settings.Cd = Cd;
    const SeasonalRows rows = collectSeasonalRows(stored, settings);
    double electricity_Wh = 0.0;
    int bothCycle = 0;
    for (const auto& [type, job] : stored.at(1)) {
        const std::size_t bin = static_cast<std::size_t>(type) / 2;
        const bool night = static_cast<int>(type) % 2 != 0;
        const double h = night ? bins[bin].night_hours : bins[bin].day_hours;
        if (h < 1.0)
            continue;
        const CSolverCycleOutputs& out = resultLevel(job.outputs, CSOLVER_LEVEL_WEIGHTED);
        double power = 0.0;
        for (const CSolverStage s : {CSOLVER_STAGE_LT, CSOLVER_STAGE_MT, CSOLVER_STAGE_IT})
            power += out[s].WComp + out[s].WFan;
        bool packCycles = false;
        for (const CSolverStage s : {CSOLVER_STAGE_LT, CSOLVER_STAGE_MT})
            if (out[s].Warnings.value(kCyclingWarningBit, false)) {
                packCycles = true;
                power += cyclingLoss_W(out[s], Cd);
            }
        const bool acCycles = out[CSOLVER_STAGE_IT].Warnings.value(kCyclingWarningBit, false);
        bothCycle += packCycles && acCycles ? 1 : 0;
        electricity_Wh += h * power;

        SCOPED_TRACE(::testing::Message() << "bin " << bin << (night ? " night" : " day"));
        const SeasonalSeries& series = night ? rows.night : rows.day;
        const int row = static_cast<int>(
            std::find(series.ambientTemperature.cbegin(), series.ambientTemperature.cend(), bins[bin].temperature) -
            series.ambientTemperature.cbegin());
        ASSERT_LT(row, series.size());
        EXPECT_NEAR(series.power[row], power, 1e-9 * power);
    }
    EXPECT_GT(bothCycle, 0) << "a bin where the AC stage cycles together with the LT or MT pack";
    const SeasonalSummary sum = summariseSeasonalRows(rows, test_support::kC + 10, test_support::kC + 20);
    EXPECT_NEAR(annualElectricity_kWh(sum.power), electricity_Wh / 1e3, 1e-9 * electricity_Wh);

    // The page shows that year.
    store.projectsReady();
    EXPECT_EQ(text("seasonal_prf_electricity"),
              QStringLiteral("%L1 MWh").arg(static_cast<qlonglong>(std::trunc(electricity_Wh / 1e6))));
}

INSTANTIATE_TEST_SUITE_P(Cities, CyclingAcYear, ::testing::Values(City{"EU-Berlin"}, City{"AS-Dubai"}),
                         [](const ::testing::TestParamInfo<City>& row) {
                             return std::string(row.param.name).substr(3);
                         });

} // namespace
} // namespace glacimo::desktop
