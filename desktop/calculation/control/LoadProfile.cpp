// The seasonal tab before any seasonal result: the chosen location's bins
// with their day and night hours, the load each bin is calculated at beside
// the design load, and the cooling demand per bin.

#include "calculation/control/MainWindowCalculator.h"
#include "calculation/control/TempScaleDraw.h"
#include "foundation/climate/ClimateTable.h"
#include "foundation/gui/GuiHelpers.h"
#include "foundation/widgets/QLabelUnits.h"
#include "results/BasePlot.h"

#include <qwt_column_symbol.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_grid.h>
#include <qwt_plot_multi_barchart.h>
#include <qwt_text.h>

#include <QtGui/QColor>
#include <QtGui/QPen>

namespace {

//! Seconds per hour, from the climate table's hours to SI.
constexpr double kSecondsPerHour = 3600.0;
//! Margin of the line plots' temperature range beyond the bins. Units: K.
constexpr double kRangeMargin_K = 2.5;

QColor palette_colour(int index, Qt::GlobalColor fallback)
{
    QColor colour(fallback);
    color_by_name(index, &colour);
    return colour;
}

//! Deletes every item of the plot and gives it a fresh grid.
void clear_plot(BasePlot* plot)
{
    plot->detachItems(QwtPlotItem::Rtti_PlotItem, true);
    auto* grid = new QwtPlotGrid();
    grid->setPen(QPen(palette_colour(14, Qt::darkGray)));
    grid->attach(plot);
}

//! A stacked day/night bar chart of the samples (display units), with the
//! bin temperatures (display units) under the bars.
void draw_day_night_bars(BasePlot* plot, const QVector<QVector<double>>& samples, const QVector<double>& temperatures)
{
    auto* chart = new QwtPlotMultiBarChart();
    chart->setBarTitles({QwtText(BasePlot::tr("Day")), QwtText(BasePlot::tr("Night"))});
    const QColor colours[] = {palette_colour(2, Qt::darkRed), palette_colour(1, Qt::darkBlue)};
    for (int i = 0; i < 2; ++i) {
        auto* symbol = new QwtColumnSymbol(QwtColumnSymbol::Box);
        symbol->setLineWidth(0);
        symbol->setFrameStyle(QwtColumnSymbol::NoFrame);
        symbol->setPalette(QPalette(colours[i]));
        chart->setSymbol(i, symbol);
    }
    chart->setStyle(QwtPlotMultiBarChart::Stacked);
    chart->setSamples(samples);
    chart->attach(plot);
    plot->showLegend(0);
    const int n = samples.size();
    plot->setAxisScale(QwtPlot::xBottom, -0.5, n - 0.5);
    plot->setAxisScaleDraw(QwtPlot::xBottom, new TempScaleDraw(temperatures));
    plot->replot();
}

QwtPlotCurve* line(const QString& title, const QColor& colour)
{
    auto* curve = new QwtPlotCurve(title);
    curve->setPen(QPen(colour, 2, Qt::SolidLine));
    return curve;
}

} // namespace

void QMainWindowCalculator::clearSeasonalCharts()
{
    if (form_ == nullptr)
        return;
    const SeasonalCharts charts = form_->seasonalCharts();
    for (BasePlot* plot : {charts.hours, charts.demand, charts.cop, charts.loads}) {
        if (plot == nullptr)
            continue;
        clear_plot(plot);
        plot->setEnabled(false);
    }
}

void QMainWindowCalculator::drawLoadProfile()
{
    const int location = locationIndex();
    if (form_ == nullptr || location < 0)
        return;
    const SeasonalCharts charts = form_->seasonalCharts();
    if (charts.hours == nullptr || charts.demand == nullptr || charts.cop == nullptr || charts.loads == nullptr)
        return;
    const std::vector<ClimateBin>& bins = climate_table()[location].bins;

    int total_hours = 0;
    double mean = NAN, minimum = NAN, maximum = NAN;
    climate_statistics(bins, total_hours, mean, minimum, maximum);
    for (const auto& [label, value] :
         {std::pair<QLabelUnits*, double>{charts.T_mean, mean}, {charts.T_min, minimum}, {charts.T_max, maximum}})
        if (label != nullptr)
            label->setValueSI(value);
    QVector<double> range{minimum - kRangeMargin_K, maximum + kRangeMargin_K};

    // Hours per bin, as seconds.
    {
        BasePlot* plot = charts.hours;
        QVector<QVector<double>> samples;
        QVector<double> temperatures;
        for (const ClimateBin& bin : bins) {
            samples.append({bin.day_hours * kSecondsPerHour, bin.night_hours * kSecondsPerHour});
            temperatures.append(bin.temperature);
        }
        plot->yValueListsToDisplay(samples);
        plot->xValuesToDisplay(temperatures);
        draw_day_night_bars(plot, samples, temperatures);
    }

    // Loads and cooling demand of every bin whose loads are known.
    QVector<double> temperatures, day, night, design;
    QVector<QVector<double>> demand;
    for (const ClimateBin& bin : bins) {
        double day_W = NAN, night_W = NAN, design_W = NAN;
        if (!get_load_values(bin.temperature, day_W, night_W, design_W))
            continue;
        temperatures.append(bin.temperature);
        day.append(day_W);
        night.append(night_W);
        design.append(design_W);
        demand.append({bin.day_hours * kSecondsPerHour * day_W, bin.night_hours * kSecondsPerHour * night_W});
    }
    {
        BasePlot* plot = charts.loads;
        QVector<double> x = temperatures;
        plot->xValuesToDisplay(x);
        plot->yValuesToDisplay(day);
        plot->yValuesToDisplay(night);
        plot->yValuesToDisplay(design);
        plot->addCurve(line(BasePlot::tr("Day"), palette_colour(2, Qt::darkRed)), x, day);
        plot->addCurve(line(BasePlot::tr("Night"), palette_colour(1, Qt::darkBlue)), x, night);
        plot->addCurve(line(BasePlot::tr("Design Condition"), palette_colour(0, Qt::darkGreen)), x, design);
        plot->showLegend(0);
        QVector<double> shown = range;
        plot->xValuesToDisplay(shown);
        plot->setAxisScale(QwtPlot::xBottom, shown[0], shown[1]);
        plot->replot();
    }
    {
        BasePlot* plot = charts.demand;
        plot->yValueListsToDisplay(demand);
        QVector<double> x = temperatures;
        plot->xValuesToDisplay(x);
        draw_day_night_bars(plot, demand, x);
    }
    {
        BasePlot* plot = charts.cop;
        plot->xValuesToDisplay(range);
        plot->setAxisScale(QwtPlot::xBottom, range[0], range[1]);
        plot->setEnabled(false);
        plot->replot();
    }
}

void QMainWindowCalculator::onUnitSystemChanged()
{
    if (form_ == nullptr)
        return;
    const SeasonalCharts charts = form_->seasonalCharts();
    if (charts.hours == nullptr || charts.demand == nullptr || charts.cop == nullptr || charts.loads == nullptr)
        return;
    // The bars and curves hold display values: the three load-profile plots
    // are drawn again; the COP plot's curves are converted by the plot itself
    // and stay.
    for (BasePlot* plot : {charts.hours, charts.demand, charts.loads})
        clear_plot(plot);
    BasePlot* cop = charts.cop;
    const bool cop_enabled = cop->isEnabled();
    if (!form_->seasonalBlocked())
        drawLoadProfile();
    cop->setEnabled(cop_enabled);
}
