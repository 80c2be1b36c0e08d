// The seasonal tab's load profile: the loads of the bins by day and night
// beside the design load, the bin temperatures under the bars, a switch of
// unit system, and a screenshot of the tab.

#include "CalculatorFixture.h"

#include "calculation/control/TempScaleDraw.h"
#include "foundation/climate/ClimateTable.h"
#include "foundation/gui/GuiHelpers.h"
#include "foundation/units/Quantity.h"
#include "foundation/widgets/QDoubleSpinBoxUnits.h"
#include "foundation/widgets/QLabelUnits.h"
#include "results/BasePlot.h"

#include "support/QStringPrinter.h"

#include <qwt_plot_curve.h>
#include <qwt_plot_multi_barchart.h>
#include <qwt_scale_draw.h>
#include <qwt_text.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QTabWidget>

#include <cmath>

namespace {

using namespace calculation_test;
using namespace ORVEK::Units;

// The load figures of get_load_values and the curves and bars drawn from them are checked against
// the load formula, which the tests work out again themselves. The fixture sets the plots'
// quantities and units, round design loads and a location with twelve bins. A test then calls
// onSeasonalPending to draw, and reads points back through load_curve and at, in the units the
// chart displays. Bar charts are placed by bin number and not by temperature, so this first test,
// which needs no window, checks the translation from position to label.
TEST(TempScale, LabelsTheBinsAndNothingElse)
{
    const TempScaleDraw scale({-5.0, 0.0, 5.0});
    EXPECT_EQ(scale.label(0.0).text(), QStringLiteral("-5"));
    EXPECT_EQ(scale.label(1.0).text(), QStringLiteral("0"));
    EXPECT_EQ(scale.label(2.0).text(), QStringLiteral("5"));
    EXPECT_TRUE(scale.label(3.0).text().isEmpty());
    EXPECT_TRUE(scale.label(-1.0).text().isEmpty());
    EXPECT_TRUE(scale.label(std::nan("")).text().isEmpty());
}

// Fixture whose numbers can be followed by hand: 10 + 50 kW make 60 kW at the 30 °C design point
// by day, and 60 % of that, 36 kW, by night. The AC load is zero so that it adds nothing to these
// sums.
class LoadProfileTest : public CalculatorFixture {
protected:
    void SetUp() override
    {
        CalculatorFixture::SetUp();
        // As the main window gives them.
        const std::pair<BasePlot*, quantity_types> plots[] = {{ui.widget_seasonal_plot_top_left, TIME_HOURS},
                                                              {ui.widget_seasonal_plot_top_right, THERMAL_ENERGY},
                                                              {ui.widget_seasonal_plot_bottom_left, NONE},
                                                              {ui.widget_seasonal_plot_bottom_right, THERMAL_POWER}};
        for (const auto& [plot, y] : plots) {
            plot->setAxisQuantities(TEMPERATURE, y);
            plot->setUnitSystem(METRIC);
        }
        // Design 30 °C, limit 15 °C, 10 + 50 kW, 1 %/K, night 60 %.
        ui.doubleSpinBox_Tambient->setValueSI(303.15);
        ui.doubleSpinBox_seasonal_day_load_limit->setValueSI(288.15);
        ui.doubleSpinBox_capacity_lt->setValueSI(10000.0);
        ui.doubleSpinBox_capacity_mt->setValueSI(50000.0);
        ui.doubleSpinBox_capacity_ac->setValueSI(0.0);
        // The percentage compounds per kelvin away from the design temperature: at 20 °C the day
        // load is 60 kW × 1.01^-10, about 54.3 kW.
        ui.doubleSpinBox_seasonal_day_load_lt->setValue(1.0);
        ui.doubleSpinBox_seasonal_day_load_mt->setValue(1.0);
        ui.doubleSpinBox_seasonal_night_load->setValueSI(0.6);
        location = location_with_bins(12);
        // location_with_bins gives -1 when no location fits. A fatal failure in SetUp keeps the
        // test body from running, so the bodies may index climate_table() with the location.
        ASSERT_GE(location, 0);
        ui.comboBox_seasonal->setCurrentIndex(location);
    }

    //! The curve titled `title` of the load chart.
    QwtPlotCurve* load_curve(const QString& title)
    {
        // Asking for curves only is what makes the static_cast valid. The result is null if no
        // curve has the title, so callers check it before use.
        for (QwtPlotItem* item : ui.widget_seasonal_plot_bottom_right->itemList(QwtPlotItem::Rtti_PlotCurve))
            if (item->title().text() == title)
                return static_cast<QwtPlotCurve*>(item);
        return nullptr;
    }

    //! The curve's value at the bin temperature `T_display` (display units).
    static double at(const QwtPlotCurve* curve, double T_display)
    {
        // The x values come from a unit conversion and are matched within a tolerance. A missing
        // bin gives NaN, which fails every EXPECT_NEAR instead of passing as a load.
        for (size_t i = 0; i < curve->dataSize(); ++i)
            if (std::abs(curve->sample(i).x() - T_display) < 1e-9)
                return curve->sample(i).y();
        return NAN;
    }

    // Serves both as index of the location box and as index into climate_table(), so the two must
    // keep the same order.
    int location = -1;
};

TEST_F(LoadProfileTest, DayNightAndDesignLoadsOfTheBins)
{
    // NaN at the start makes an output that get_load_values leaves unwritten fail its comparison.
    double day = NAN, night = NAN, design = NAN;
    ASSERT_TRUE(calculator->get_load_values(303.15, day, night, design));
    EXPECT_NEAR(day, 60000.0, 1e-6);
    EXPECT_NEAR(night, 36000.0, 1e-6);
    EXPECT_NEAR(design, 60000.0, 1e-6);
    // 270 K is -3.15 °C, below the 15 °C limit, so the load is held at its value for 15 °C: the
    // exponent is 15 - 30 = -15 and the result about 51.68 kW.
    ASSERT_TRUE(calculator->get_load_values(270.0, day, night, design));
    const double below_limit_W = 60000.0 * std::pow(1.01, -15.0);
    EXPECT_NEAR(day, below_limit_W, 1e-6);
    EXPECT_NEAR(below_limit_W, 51700.0, 50.0);

    window.states->setState(QMainWindowStates::DesignCalculation, QMainWindowStates::Finished);
    calculator->onSeasonalPending();
    QwtPlotCurve* day_curve = load_curve(QStringLiteral("Day"));
    QwtPlotCurve* night_curve = load_curve(QStringLiteral("Night"));
    QwtPlotCurve* design_curve = load_curve(QStringLiteral("Design Condition"));
    ASSERT_TRUE(day_curve && night_curve && design_curve);
    const std::vector<ClimateBin>& bins = climate_table()[location].bins;
    ASSERT_EQ(day_curve->dataSize(), bins.size());
    for (const ClimateBin& bin : bins) {
        SCOPED_TRACE(bin.temperature);
        const double T_C = bin.temperature - 273.15;
        // Only the lower end is held. A bin at 35 °C would give 1.01^5 and so about 63.1 kW by
        // day, more than the design load.
        const double factor = std::pow(1.01, std::max(15.0, T_C) - 30.0);
        // kW on the metric chart.
        EXPECT_NEAR(at(day_curve, T_C), 60.0 * factor, 1e-9);
        EXPECT_NEAR(at(night_curve, T_C), 36.0 * factor, 1e-9);
        EXPECT_NEAR(at(design_curve, T_C), 60.0, 1e-9);
        if (T_C < 15.0) {
            EXPECT_NEAR(at(day_curve, T_C), 51.7, 0.05);
        }
    }
    // The bars stand at 0 ... n - 1 and carry the bin temperatures.
    const QwtScaleDraw* ticks = ui.widget_seasonal_plot_top_left->axisScaleDraw(QwtPlot::xBottom);
    // The 'g' format keeps six significant digits, which hides the rounding residue of subtracting
    // 273.15.
    EXPECT_EQ(ticks->label(0.0).text(), QString::number(bins.front().temperature - 273.15, 'g'));
    EXPECT_FALSE(ui.widget_seasonal_plot_bottom_left->isEnabled());
    // The first bin is expected as the location's minimum, so the bins have to be in rising order
    // of temperature.
    EXPECT_NEAR(ui.label_res_seasonal_loc_T_min->valueSI(), bins.front().temperature, 0.01);
}

TEST_F(LoadProfileTest, UnitSwitchRedrawsTheLoadsAndKeepsTheCopPlot)
{
    calculator->onSeasonalPending();
    BasePlot* cop = ui.widget_seasonal_plot_bottom_left;
    // This curve stands for a result already on display; the unit switch has to redraw the loads
    // without clearing it.
    auto* cop_curve = new QwtPlotCurve(QStringLiteral("COP"));
    cop->addCurve(cop_curve, QVector<double>{10.0, 20.0}, QVector<double>{3.0, 2.5});
    const int cop_items = cop->itemList().size();

    // The window and the plots get the new system before the calculator's handler is called, so
    // what is read back afterwards is in imperial units.
    window.set_current_unit_system(IMPERIAL);
    for (BasePlot* plot : ui.tab_seasonal->findChildren<BasePlot*>())
        plot->setUnitSystem(IMPERIAL);
    calculator->onUnitSystemChanged();

    EXPECT_EQ(cop->itemList().size(), cop_items);
    const std::vector<ClimateBin>& bins = climate_table()[location].bins;
    const double first_F = make_quantity(IMPERIAL, TEMPERATURE)->from_si(bins.front().temperature);
    const QwtScaleDraw* ticks = ui.widget_seasonal_plot_top_left->axisScaleDraw(QwtPlot::xBottom);
    EXPECT_EQ(ticks->label(0.0).text(), QString::number(first_F, 'g'));
    QwtPlotCurve* design_curve = load_curve(QStringLiteral("Design Condition"));
    ASSERT_NE(design_curve, nullptr);
    // The capacities now read as the imperial spin boxes show them.
    double day = NAN, night = NAN, design = NAN;
    ASSERT_TRUE(calculator->get_load_values(bins.front().temperature, day, night, design));
    // The tolerance is 1 W and not 1e-6 W because the capacities have passed through the rounding
    // of the imperial spin boxes.
    EXPECT_NEAR(design, 60000.0, 1.0);
    const double design_imperial = make_quantity(IMPERIAL, THERMAL_POWER)->from_si(design);
    EXPECT_NEAR(at(design_curve, first_F), design_imperial, 1e-6 * design_imperial);
    const auto bars = ui.widget_seasonal_plot_top_right->itemList(QwtPlotItem::Rtti_PlotMultiBarChart);
    ASSERT_EQ(bars.size(), 1);
    const auto* chart = static_cast<QwtPlotMultiBarChart*>(bars.front());
    // Hours × 3600 s × W gives joules: one hour at 60 kW is 2.16e8 J. The first bar of the first
    // sample is the day's energy in the coldest bin.
    const double day_J = bins.front().day_hours * 3600.0 * day;
    EXPECT_NEAR(chart->sample(0).set.at(0), make_quantity(IMPERIAL, THERMAL_ENERGY)->from_si(day_J),
                1e-6 * std::abs(make_quantity(IMPERIAL, THERMAL_ENERGY)->from_si(day_J)));
}

TEST_F(LoadProfileTest, NoLocationLeavesClearedPlotsAndTheTabIsPhotographed)
{
    // Index -1 is a combo box without a current entry; the load chart must then lose its curves
    // and be disabled.
    ui.comboBox_seasonal->setCurrentIndex(-1);
    calculator->onSeasonalPending();
    EXPECT_TRUE(ui.widget_seasonal_plot_bottom_right->itemList(QwtPlotItem::Rtti_PlotCurve).isEmpty());
    EXPECT_FALSE(ui.widget_seasonal_plot_bottom_right->isEnabled());

    // The location is chosen again so that the picture shows a drawn profile and not the cleared
    // plots.
    ui.comboBox_seasonal->setCurrentIndex(location);
    calculator->onSeasonalPending();
    window.resize(1365, 848);
    window.show();
    ui.tabWidget_centre->setCurrentWidget(ui.tab_seasonal);
    settle_events();
    const QString folder = QCoreApplication::applicationDirPath() + "/calculation_screenshots";
    // mkpath also succeeds when the folder exists, so repeated runs pass and overwrite the
    // picture.
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(ui.tab_seasonal->grab().toImage().save(folder + "/tab_seasonal_load_profile.png"));
}

} // namespace
