// The seasonal page from weather-bin jobs of a shipped location: the year's
// figures against an hour-weighted sum worked out here, the cycling note, the
// COP chart, and screenshots of the filled pages.
#include "PagesFixture.h"

#include "foundation/climate/ClimateTable.h"
#include "results/BasePlot.h"
#include "results/pages/CopCurves.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtWidgets/QApplication>

#include <qwt_plot_curve.h>

#include <algorithm>
#include <cmath>

namespace glacimo::desktop {
namespace {

using namespace testing;

class SeasonalPage : public ResultPagesFixture {
protected:
    void SetUp() override
    {
        ResultPagesFixture::SetUp();
        const std::vector<ClimateLocation>& locations = climate_table();
        for (const ClimateLocation& l : locations)
            window.ui->comboBox_seasonal->addItem(QString::fromLatin1(l.name.c_str()));
        for (std::size_t i = 0; i < locations.size(); ++i) {
            if (locations[i].bins.size() == 12) {
                location = static_cast<int>(i);
                break;
            }
        }
        ASSERT_GE(location, 0);
        window.ui->comboBox_seasonal->setCurrentIndex(location);
        window.ui->doubleSpinBox_seasonal_degradation->setValue(0.25);
        window.ui->doubleSpinBox_seasonal_electricity_price->setValue(0.2);
        window.ui->doubleSpinBox_seasonal_co2_per_kWh->setValue(400.0);
        window.ui->lineEdit_seasonal_electricity_price->setText(QStringLiteral("EUR"));
        for (QDoubleSpinBoxUnits* box :
             {window.ui->doubleSpinBox_gas_cooler_Tmax_sub, window.ui->doubleSpinBox_gas_cooler_Tmin}) {
            box->setMinimumSI(200.0);
            box->setMaximumSI(400.0);
        }
        // Trigger points below the main window's own lower limit of the
        // subcritical one (15 °C), set without its reactions.
        const QSignalBlocker sub(window.ui->doubleSpinBox_gas_cooler_Tmax_sub);
        const QSignalBlocker trans(window.ui->doubleSpinBox_gas_cooler_Tmin);
        window.ui->doubleSpinBox_gas_cooler_Tmax_sub->setValueSI(283.15);
        window.ui->doubleSpinBox_gas_cooler_Tmin->setValueSI(293.15);
        ASSERT_NEAR(window.ui->doubleSpinBox_gas_cooler_Tmin->valueSI(), 293.15, 1e-9);
    }

    const std::vector<ClimateBin>& bins() const { return climate_table()[static_cast<std::size_t>(location)].bins; }

    //! A year of weather-bin jobs plus the design job; bin 5 by day has a
    //! cycling MT pack, bin 2 by day COPs far above any limit and bin 3 by
    //! day COPs below 10 but above what physics allows.
    QSharedPointer<ProjectResultMap> year(double& coolingWh, double& electricityWh, double& hours)
    {
        const PointsBuilder pts = boosterPoints();
        auto snapshot = QSharedPointer<ProjectResultMap>::create();
        coolingWh = electricityWh = hours = 0.0;
        for (int bin = 0; bin < 12; ++bin) {
            for (const bool night : {false, true}) {
                CycleResults job = designJob(pts);
                CSolverCycleOutputs& out = job.outputs[0];
                const double scale = 0.5 + 0.05 * bin + (night ? 0.0 : 0.1);
                out = designOutputs(scale);
                if (bin == 2 && !night) {
                    // Next to no power: COPs far above 10.
                    out[CSOLVER_STAGE_LT].WComp = out[CSOLVER_STAGE_MT].WComp = 1.0;
                    out[CSOLVER_STAGE_LT].WFan = out[CSOLVER_STAGE_MT].WFan = 0.0;
                }
                if (bin == 3 && !night) {
                    // 40 % of the design powers: MT and LT COPs of 7.1 and
                    // 3.8, over their Carnot COPs of 6.2 and 3.6 between the
                    // evaporators and the gas cooler's outlet at 35 °C.
                    out = designOutputs(1.0);
                    for (CSolverStageOutputs& s : out) {
                        s.WComp *= 0.4;
                        s.WFan *= 0.4;
                    }
                }
                double penalty = 0.0;
                if (bin == 5 && !night) {
                    CSolverStageOutputs& mt = out[CSOLVER_STAGE_MT];
                    mt.QeMin = 2.0 * mt.Qe;
                    mt.Warnings[kCyclingWarningBit] = true;
                    penalty = (mt.WComp + mt.WFan) * (1.0 / 0.875 - 1.0);
                }
                (*snapshot)[1][WENLO::weather_bin_job(bin, night)] = job;
                const ClimateBin& b = bins()[static_cast<std::size_t>(bin)];
                const double h = night ? b.night_hours : b.day_hours;
                if (h < 1)
                    continue;
                hours += h;
                // The cooling is the evaporators' load, which the MT stage's
                // capacity (holding the LT stage's heat too) overstates.
                coolingWh += h * ((pts.h(CSOLVER_POINT_LT_EVAP_OUT) - pts.h(CSOLVER_POINT_LT_EVAP_IN)) *
                                      pts.m(CSOLVER_POINT_LT_EVAP_IN) +
                                  (pts.h(CSOLVER_POINT_MT_EVAP_OUT) - pts.h(CSOLVER_POINT_MT_EVAP_IN)) *
                                      pts.m(CSOLVER_POINT_MT_EVAP_IN));
                electricityWh += h * (out[CSOLVER_STAGE_LT].WComp + out[CSOLVER_STAGE_LT].WFan +
                                      out[CSOLVER_STAGE_MT].WComp + out[CSOLVER_STAGE_MT].WFan + penalty);
            }
        }
        (*snapshot)[1][WENLO::CYCLE_CALCULATION] = designJob(pts);
        return snapshot;
    }

    int curveCount() { return window.ui->widget_seasonal_plot_bottom_left->itemList(kSeasonalCopCurveRtti).size(); }

    int location = -1;
};

QString integerPart(double value, const char* unit)
{
    return QStringLiteral("%L1 %2").arg(static_cast<qlonglong>(std::trunc(value))).arg(QLatin1String(unit));
}

TEST_F(SeasonalPage, YearFiguresAreTheHourWeightedSumsOfTheJobs)
{
    double coolingWh = 0, electricityWh = 0, hours = 0;
    const auto snapshot = year(coolingWh, electricityWh, hours);
    store.processResults(snapshot);

    EXPECT_NEAR(shown("seasonal_prf_Qdot_mean"), coolingWh / hours, 1e-9 * coolingWh / hours);
    EXPECT_EQ(text("seasonal_prf_cooling_delivered"), integerPart(coolingWh / 1e6, "MWh"));
    EXPECT_EQ(text("seasonal_prf_electricity"), integerPart(electricityWh / 1e6, "MWh"));
    EXPECT_EQ(text("seasonal_prf_electricity_price"), integerPart(0.2 * electricityWh / 1000.0, "EUR"));
    EXPECT_EQ(text("seasonal_co2"), integerPart(400.0 * electricityWh / 1e6, "kg"));
    EXPECT_NEAR(shown("seasonal_prf_cop_annual"), coolingWh / electricityWh, 1e-9);
    EXPECT_NEAR(shown("summary_cop_seas"), coolingWh / electricityWh, 1e-9);
    EXPECT_NEAR(shown("seasonal_hours_sub") + shown("seasonal_hours_trans"), hours * 3600.0, 1e-6);
    double subHours = 0;
    for (const ClimateBin& b : bins()) {
        const double h = (b.day_hours >= 1 ? b.day_hours : 0) + (b.night_hours >= 1 ? b.night_hours : 0);
        const double f = std::clamp((b.temperature - 283.15) / 10.0, 0.0, 1.0);
        subHours += (1.0 - f) * h;
    }
    EXPECT_NEAR(shown("seasonal_hours_sub"), subHours * 3600.0, 1e-6);
    EXPECT_TRUE(std::isnan(shown("seasonal_hours_parallel")));
    // The last job with a row has no cycling pack: the note is cleared. The
    // two implausible bins are warned about and still counted above.
    EXPECT_EQ(window.ui->label_res_seasonal_degradation->text(), QString());
    QVector<WENLO::calc_types> copWarnings;
    for (const Message& m : messages)
        if (m.level == QtWarningMsg && m.text.startsWith("The COP calculation failed for "))
            copWarnings.append(m.job);
    EXPECT_EQ(copWarnings,
              (QVector<WENLO::calc_types>{WENLO::weather_bin_job(2, false), WENLO::weather_bin_job(3, false)}));
    EXPECT_TRUE(window.ui->groupBox_seasonal_performance->isEnabled());
    // No heat reclaim: the row stays empty (and greyed), never "N/A".
    EXPECT_EQ(text("seasonal_prf_heat"), QString());
}

TEST_F(SeasonalPage, ChartHoldsDayAndNightCurvesOnceAfterTwoRuns)
{
    double c = 0, e = 0, h = 0;
    const auto snapshot = year(c, e, h);
    store.processResults(snapshot);
    store.processResults(snapshot);
    const QwtPlotItemList curves = window.ui->widget_seasonal_plot_bottom_left->itemList(kSeasonalCopCurveRtti);
    // LT, MT and total COP by day and by night (no AC stage).
    ASSERT_EQ(curves.size(), 6);
    int dayPoints = 0, nightPoints = 0;
    for (int bin = 0; bin < 12; ++bin) {
        // Bins 2 and 3 by day have no COPs: their points are left out.
        dayPoints += bins()[static_cast<std::size_t>(bin)].day_hours >= 1 && bin != 2 && bin != 3;
        nightPoints += bins()[static_cast<std::size_t>(bin)].night_hours >= 1;
    }
    for (QwtPlotItem* item : curves) {
        auto* curve = static_cast<QwtPlotCurve*>(item);
        const bool night = curve->title().text().endsWith(", night");
        EXPECT_EQ(static_cast<int>(curve->dataSize()), night ? nightPoints : dayPoints)
            << curve->title().text().toStdString();
        EXPECT_EQ(curve->pen().style(), night ? Qt::DashLine : Qt::SolidLine);
    }

    // Screenshots of the filled pages beside the tests.
    window.set_current_unit_system(ORVEK::Units::METRIC);
    window.show();
    QApplication::processEvents();
    const QString folder = QCoreApplication::applicationDirPath() + "/result_screenshots";
    ASSERT_TRUE(QDir().mkpath(folder));
    for (QWidget* page : {window.ui->tab_overview, window.ui->tab_seasonal}) {
        window.ui->tabWidget_centre->setCurrentWidget(page);
        QApplication::processEvents();
        EXPECT_TRUE(page->grab().save(folder + "/" + page->objectName() + ".png"));
    }
}

TEST_F(SeasonalPage, CyclingNoteAndJobsWithoutWeatherBins)
{
    const PointsBuilder pts = boosterPoints();
    auto snapshot = QSharedPointer<ProjectResultMap>::create();
    CycleResults job = designJob(pts);
    CSolverStageOutputs& mt = job.outputs[0][CSOLVER_STAGE_MT];
    mt.Qe = 5e3;
    mt.QeMin = 10e3;
    mt.WComp = 3e3;
    mt.WFan = 1e3;
    mt.Warnings[kCyclingWarningBit] = true;
    (*snapshot)[1][WENLO::WEATHER_BIN_0_DAY] = job;
    store.processSeasonalResults(snapshot);
    EXPECT_EQ(window.ui->label_res_seasonal_degradation->text(), QStringLiteral(" Cd = 0.25"));

    // Only design jobs: the page keeps what it shows.
    store.onSeasonalCleared();
    auto designOnly = QSharedPointer<ProjectResultMap>::create();
    (*designOnly)[1][WENLO::CYCLE_CALCULATION] = designJob(pts);
    EXPECT_TRUE(store.processSeasonalResults(designOnly));
    EXPECT_TRUE(std::isnan(shown("seasonal_prf_Qdot_mean")));
    EXPECT_TRUE(std::isnan(shown("seasonal_p_liq_inj")));
    EXPECT_FALSE(store.processSeasonalResults(QSharedPointer<ProjectResultMap>()));
}

} // namespace
} // namespace glacimo::desktop
