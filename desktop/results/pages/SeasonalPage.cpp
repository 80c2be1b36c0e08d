// The seasonal result page: the year's energies, cost, emissions, hours,
// extremes, largest mass flows, the liquid-injection sizing point and the
// COP chart over ambient temperature.
#include "results/pages/QMainWindowResults.h"

#include "foundation/widgets/QDoubleSpinBoxUnits.h"
#include "foundation/widgets/QLabelUnits.h"
#include "foundation/climate/ClimateTable.h"
#include "foundation/texts/EnumerationTexts.h"
#include "results/BasePlot.h"
#include "results/pages/CopCurves.h"
#include "results/pages/ResultLabels.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QLocale>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <qwt_plot_curve.h>

#include <cmath>
#include <memory>

using namespace glacimo::desktop;

namespace {

//! Day-and-night rows' COPs as curves, in the display units of temperature.
struct SeriesCurves {
    // Borrowed from the SeasonalRows that processSeasonalResults collects, so a SeriesCurves must
    // not outlive those rows.
    const SeasonalSeries* series;
    // Holds the untranslated source text. It is marked for the "BasePlot" translation context and
    // looked up in that same context when the curve title is built.
    const char* suffix;
    Qt::PenStyle style;
};

// Appends _mean, _min and _max to the stem, so each stem needs these three rows on the form. The
// range's total is not shown here; the energy rows get it through annualEnergyText.
void showRange(QWidget* root, const QString& stem, const SeasonalRange& range)
{
    showRow(root, stem + QLatin1String("_mean"), range.mean);
    showRow(root, stem + QLatin1String("_min"), range.min);
    showRow(root, stem + QLatin1String("_max"), range.max);
}

} // namespace

// Gives the message for one job whose COPs were rejected; an empty string means there is nothing
// to report. Design jobs need a non-null form_, because the system type decides which level is
// looked at.
QString QMainWindowResults::copFailureText(const ProjectResultMap& results, WENLO::calc_types job) const
{
    const QString failed = tr("The COP calculation failed for %1, please review the results").arg(calcTypeText(job));
    // Relies on the order of the calc_types values: jobs from CYCLE_CALCULATION to
    // SPECIFIC_CAPACITY go on to the closer check, and those outside, such as the weather bins,
    // get the general text.
    if (job < WENLO::CYCLE_CALCULATION || job > WENLO::SPECIFIC_CAPACITY)
        return failed;
    // A design job's COPs are on the Overview, from the level it shows: the
    // design point's largest capacity, the condensing units' weighted one.
    const int level = job == WENLO::CYCLE_CALCULATION && form_->systemType() != COND_UNIT_QVI ? CSOLVER_LEVEL_MAXIMUM
                                                                                              : CSOLVER_LEVEL_WEIGHTED;
    // The first project that holds this level in both outputs and points decides the answer, since
    // each path after the check below returns.
    for (const auto& [projectId, jobs] : results) {
        Q_UNUSED(projectId)
        const auto found = jobs.find(job);
        // Outputs and points arrive through separate slots of the store, so one can be present
        // without the other; both are needed before resultLevel may be asked for the level.
        if (found == jobs.end() || !found->second.outputs.contains(level) || !found->second.points.contains(level))
            continue;
        StageCops shown;
        // The return value tells whether the COPs pass, while the four values are also examined
        // after a rejection, to choose the wording.
        if (calculateStageCops(resultLevel(found->second.outputs, level), resultLevel(found->second.points, level),
                               shown.lt, shown.mt, shown.ac, shown.total))
            return QString(); // the COPs shown pass; only the weighted level's are left out of the year
        // With no finite COP at all there is no number to question, so the general failure text
        // applies.
        if (!std::isfinite(shown.lt) && !std::isfinite(shown.mt) && !std::isfinite(shown.ac) &&
            !std::isfinite(shown.total))
            return failed;
        // At least one stage COP is finite here but the total is not, so the text leaves the total
        // out instead of printing "nan".
        if (!std::isfinite(shown.total))
            return tr("The COPs shown for %1 lie outside what a plant between its evaporating and heat rejection "
                      "temperatures can reach, please review the results")
                .arg(calcTypeText(job));
        // The COPs are shown: the message says what is wrong with them.
        return tr("The COPs shown for %1 (total %2) lie outside what a plant between its evaporating and heat "
                  "rejection temperatures can reach, please review the results")
            .arg(calcTypeText(job), QLocale().toString(shown.total, 'f', 2));
    }
    // Reached when no project has the job with the level in both maps; that counts as a failed
    // calculation.
    return failed;
}

// Fills the page from a snapshot, so the store's mutex is not needed here. Only a null snapshot
// gives false; a store without a form, or a snapshot without seasonal rows, is a normal case and
// gives true.
bool QMainWindowResults::processSeasonalResults(QSharedPointer<ProjectResultMap> snapshot)
{
    if (snapshot.isNull())
        return false;
    if (form_ == nullptr)
        return true;
    QWidget* root = pageRoot();

    SeasonalSettings settings;
    settings.stages = stageSet();
    const std::vector<ClimateLocation>& locations = climate_table();
    const int location = page<QComboBox>("comboBox_seasonal")->currentIndex();
    // The combo box index is used directly as the index into the climate table, so both must keep
    // the same order. With nothing selected the index is -1 and settings.bins keeps its default.
    if (location >= 0 && location < static_cast<int>(locations.size()))
        settings.bins = &locations[static_cast<std::size_t>(location)].bins;
    settings.Cd = page<QDoubleSpinBox>("doubleSpinBox_seasonal_degradation")->value();
    // Uses the same calculateStageCops as copFailureText, so a job rejected while collecting is
    // judged by the same rule when its message is chosen.
    settings.cops = [this](const CSolverCycleOutputs& out, const CSolverCyclePoints& pts, StageCops& cops) {
        return calculateStageCops(out, pts, cops.lt, cops.mt, cops.ac, cops.total);
    };
    // The check's return value is not used, only the capacity it writes. Starting from kNoValue
    // keeps the result blank if the check leaves the capacity untouched.
    settings.heatReclaim = [this](WENLO::calc_types job, const CSolverCyclePoints& pts) {
        double capacity = kNoValue;
        checkHeatReclaim(job, pts, false, capacity);
        return capacity;
    };
    // Must stay alive to the end of the method, because the chart's SeriesCurves point into it.
    const SeasonalRows rows = collectSeasonalRows(*snapshot, settings);
    // Reported before the test for empty rows, so the failures are announced even when no bin is
    // left to show.
    for (const WENLO::calc_types job : rows.copFailures) {
        const QString text = copFailureText(*snapshot, job);
        if (text.isEmpty())
            continue;
        qDebug().noquote() << text;
        emit resultMessage(job, QtWarningMsg, text, static_cast<QWidget*>(nullptr));
    }
    // Leaves the rows, the group boxes and the chart as they were.
    if (rows.day.size() == 0 && rows.night.size() == 0)
        return true;

    auto* degradation = page<QLabel>("label_res_seasonal_degradation");
    // Cd is mentioned only if the last penalty was above 1e-10 W; otherwise the label is emptied,
    // which also removes the text of an earlier run.
    if (rows.lastPenalty_W > 1e-10)
        degradation->setText(
            QStringLiteral(" Cd = %L1").arg(QLocale().toString(settings.Cd, 'g', QLocale::FloatingPointShortest)));
    else
        degradation->clear();

    // valueSI gives the temperature in SI whatever unit the box displays, so switching units does
    // not change the summary.
    const double Tsub = page<QDoubleSpinBoxUnits>("doubleSpinBox_gas_cooler_Tmax_sub")->valueSI();
    const double Ttrans = page<QDoubleSpinBoxUnits>("doubleSpinBox_gas_cooler_Tmin")->valueSI();
    const SeasonalSummary sum = summariseSeasonalRows(rows, Tsub, Ttrans);

    showRow(root, QStringLiteral("seasonal_loc_Qdot_max_gc"), sum.gasCoolerMax_W);
    showRow(root, QStringLiteral("seasonal_loc_load_max"), sum.loadAtGasCoolerMax);
    // The rows take times in seconds: 100 hours are passed as 360000. A plant without parallel
    // compression shows a blank and not zero hours.
    showRow(root, QStringLiteral("seasonal_hours_parallel"),
            hook(hooks_.hasParallelCompression) ? rows.parallelHours * 3600.0 : kNoValue);
    showRow(root, QStringLiteral("seasonal_hours_trans"), sum.transHours * 3600.0);
    showRow(root, QStringLiteral("seasonal_hours_sub"), sum.subHours * 3600.0);
    showRow(root, QStringLiteral("seasonal_hours_standing"), sum.standingHours * 3600.0);

    // The demand is what the bins asked; what the plant delivered of it is
    // shown apart, and the capacities and the COPs below follow the latter.
    showTextRow(root, QStringLiteral("seasonal_prf_cooling"), annualEnergyText(sum.demand));
    showTextRow(root, QStringLiteral("seasonal_prf_cooling_delivered"), annualEnergyText(sum.cooling));
    showRange(root, QStringLiteral("seasonal_prf_Qdot"), sum.cooling);
    showRange(root, QStringLiteral("seasonal_prf_cop"), sum.cop);
    // Without heat reclaim the year has no reclaimed energy: the row is greyed.
    showTextRow(root, QStringLiteral("seasonal_prf_heat"),
                std::isfinite(sum.heatReclaim.mean) && std::isfinite(sum.heatReclaim.total_s)
                    ? annualEnergyText(sum.heatReclaim)
                    : QString());
    showRange(root, QStringLiteral("seasonal_prf_heat"), sum.heatReclaim);
    // Condensing units have no heat reclaim rows, so caption and value are both hidden. Visibility
    // is set on each call, so the rows return when the system type changes.
    const bool heatShown = form_->systemType() != COND_UNIT_QVI;
    for (const char* stem :
         {"seasonal_prf_heat", "seasonal_prf_heat_mean", "seasonal_prf_heat_min", "seasonal_prf_heat_max"}) {
        for (const char* kind : {"label_", "label_res_"}) {
            // Not each combination of prefix and stem has to exist on the form; a null result is
            // skipped.
            if (QWidget* w = formWidget(root, QLatin1String(kind) + QLatin1String(stem)))
                w->setVisible(heatShown);
        }
    }

    // Basis of the three rows below, so electricity, cost and emissions agree with one another.
    const double kWh = annualElectricity_kWh(sum.power);
    showTextRow(root, QStringLiteral("seasonal_prf_electricity"), integerPartText(kWh / 1000.0, QStringLiteral("MWh")));
    showTextRow(root, QStringLiteral("seasonal_prf_electricity_price"),
                integerPartText(page<QDoubleSpinBox>("doubleSpinBox_seasonal_electricity_price")->value() * kWh,
                                page<QLineEdit>("lineEdit_seasonal_electricity_price")->text()));
    // The factor is in grams per kWh, hence the division: 400 g/kWh over 12500 kWh gives 5000 kg.
    showTextRow(root, QStringLiteral("seasonal_co2"),
                integerPartText(page<QDoubleSpinBox>("doubleSpinBox_seasonal_co2_per_kWh")->value() * kWh / 1000.0,
                                QStringLiteral("kg")));
    showRow(root, QStringLiteral("seasonal_prf_cop_annual"), sum.annualCop);
    // The same COP again on the summary page; onSeasonalCleared blanks this label separately from
    // the seasonal groups.
    showRow(root, QStringLiteral("summary_cop_seas"), sum.annualCop);

    const SeasonalMassFlows& m = sum.massFlows;
    const struct {
        const char* row;
        double value;
    } flows[] = {{"seasonal_mdot_lt", m.lt},
                 {"seasonal_mdot_mt", m.mt},
                 {"seasonal_mdot_flashtank_gas", m.flashTankGas},
                 {"seasonal_mdot_flashtank_liq", m.flashTankLiquid},
                 {"seasonal_mdot_gascooler", m.gasCooler},
                 {"seasonal_mdot_mt_discharge", m.mtDischarge},
                 {"seasonal_mdot_ac", m.ac},
                 {"seasonal_mdot_bypass", m.bypass},
                 {"seasonal_mdot_qvi", m.qvi}};
    for (const auto& f : flows)
        showRow(root, QLatin1String(f.row), f.value);

    const LiquidInjectionSizing& li = sum.liquidInjection;
    for (const char* prefix : {"seasonal_", "summary_"}) {
        // The second letter tells the prefixes apart: 'u' in "summary_", 'e' in "seasonal_". The
        // summary names carry "max" because summary_mdot_liq_inj is already the design point's
        // row, filled by fillMassFlowSummary.
        const bool summary = prefix[1] == 'u';
        showRow(root, QLatin1String(prefix) + QLatin1String(summary ? "mdot_max_liq_inj" : "mdot_liq_inj"),
                li.found ? li.mDot_kgs : kNoValue);
        showRow(root, QLatin1String(prefix) + QLatin1String(summary ? "T_max_liq_inj" : "T_liq_inj"),
                li.found ? li.T_K : kNoValue);
        showRow(root, QLatin1String(prefix) + QLatin1String(summary ? "p_max_liq_inj" : "p_liq_inj"),
                li.found ? li.p_Pa : kNoValue);
    }

    for (const char* group : {"groupBox_seasonal_performance", "groupBox_seasonal_annual"}) {
        page(group)->setEnabled(true);
        page(group)->setVisible(true);
    }
    for (BasePlot* plot : page("tab_seasonal")->findChildren<BasePlot*>())
        plot->setEnabled(true);

    // The COP chart: one curve per stage and series, the earlier call's removed first.
    BasePlot* plot = page<BasePlot>("widget_seasonal_plot_bottom_left");
    // itemList returns its own list, so items can be detached and deleted while looping. The rtti
    // filter keeps the plot's other items.
    for (QwtPlotItem* item : plot->itemList(kSeasonalCopCurveRtti)) {
        item->detach();
        delete item;
    }
    const StageSet stages = settings.stages;
    for (const SeriesCurves& s : {SeriesCurves{&rows.day, QT_TRANSLATE_NOOP("BasePlot", "day"), Qt::SolidLine},
                                  SeriesCurves{&rows.night, QT_TRANSLATE_NOOP("BasePlot", "night"), Qt::DashLine}}) {
        // A copy, since the conversion to display units works in place and the collected rows must
        // stay in SI.
        QVector<double> x = s.series->ambientTemperature;
        plot->xValuesToDisplay(x);
        QVector<QVector<double>> y{s.series->copLt, s.series->copMt, s.series->copAc, s.series->copTotal};
        for (QVector<double>& values : y)
            plot->yValuesToDisplay(values);
        auto lt = std::make_unique<SeasonalCopCurve>(), mt = std::make_unique<SeasonalCopCurve>(),
             ac = std::make_unique<SeasonalCopCurve>(), total = std::make_unique<SeasonalCopCurve>();
        setupCopCurves(lt.get(), mt.get(), ac.get(), total.get());
        // Owns its curve until the plot takes it, but only refers to the values: the outer vector
        // y must not be resized while these entries exist.
        struct Curve {
            std::unique_ptr<SeasonalCopCurve> curve;
            const QVector<double>& y;
            bool attached;
        } curves[] = {{std::move(lt), y[0], stages.lt},
                      {std::move(mt), y[1], true},
                      // The parallel compressor cools nothing of its own: no AC COP.
                      {std::move(ac), y[2], stages.it && hook(hooks_.hasAcLoad)},
                      {std::move(total), y[3], true}};
        // A curve that is not attached is still owned by its entry and is freed with the array.
        for (Curve& c : curves) {
            c.curve->setTitle(QStringLiteral("%1, %2").arg(c.curve->title().text(),
                                                           QCoreApplication::translate("BasePlot", s.suffix)));
            // Changes a copy of the pen, so the colour and width from setupCopCurves stay and only
            // the line style separates day from night.
            QPen pen = c.curve->pen();
            pen.setStyle(s.style);
            c.curve->setPen(pen);
            // The plot takes the curve with its finite points (a failed COP is left out).
            if (c.attached)
                plot->addCurve(c.curve.release(), x, c.y);
        }
    }
    plot->showLegend(4);
    // The margin is added in kelvin before conversion, so it is equally wide in each display unit:
    // 263.15 to 308.15 K becomes 260.65 to 310.65 K.
    plot->setAxisScale(QwtPlot::xBottom, plot->xValueToDisplay(sum.Tmin_K - 2.5),
                       plot->xValueToDisplay(sum.Tmax_K + 2.5));
    plot->setAxisAutoScale(QwtPlot::yLeft, true);
    plot->setEnabled(true);
    plot->replot();
    return true;
}
