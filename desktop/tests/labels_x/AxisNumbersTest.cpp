// The numbers on the axes of the pressure-enthalpy diagram never touch or
// overlap: the window of a flash tank and of the condensing units calculated
// at -5 °C, in every language and unit system, maximised on every screen
// users run it on with the points' table shown and hidden, its axes painted
// as the window paints them, and the report's images as printed. The
// numbers of each axis lie apart along it by a gap, at least two numbered,
// each the value of a tick the axis has.

#include "MaximisedWindow.h"
#include "SmallScreenPageChecks.h"

#include "results/PropertyPlot.h"

#include <qwt_scale_div.h>
#include <qwt_scale_widget.h>

#include <algorithm>
#include <string>

namespace {

using namespace maximised_window;

//! The least space between two numbers of an axis, as a share of their height.
constexpr double kLeastGapShare = 0.2;

//! The texts painted on an axis other than its title, in device pixels.
QVector<PaintedText> axis_numbers(const QVector<PaintedText>& texts, const QString& title)
{
    QVector<PaintedText> numbers;
    for (const PaintedText& text : texts)
        if (text.text != title && !text.text.trimmed().isEmpty())
            numbers.append(text);
    return numbers;
}

//! What is wrong with the numbers of an axis: two touching, fewer than two,
//! one that is no tick's value. Empty when nothing is.
QStringList number_faults(QVector<PaintedText> numbers, Qt::Orientation along, const QList<double>& ticks)
{
    QStringList faults;
    if (numbers.size() < 2)
        faults << QStringLiteral("%1 numbers").arg(numbers.size());
    std::sort(numbers.begin(), numbers.end(), [along](const PaintedText& a, const PaintedText& b) {
        return along == Qt::Horizontal ? a.rect.center().x() < b.rect.center().x()
                                       : a.rect.center().y() < b.rect.center().y();
    });
    for (int i = 1; i < numbers.size(); ++i) {
        const QRectF& a = numbers[i - 1].rect;
        const QRectF& b = numbers[i].rect;
        const double gap = along == Qt::Horizontal ? b.left() - a.right() : b.top() - a.bottom();
        if (gap < kLeastGapShare * std::max(a.height(), b.height()))
            faults
                << QStringLiteral("\"%1\" and \"%2\" %3 px apart").arg(numbers[i - 1].text, numbers[i].text).arg(gap);
    }
    for (const PaintedText& number : numbers) {
        bool read = false;
        const double value = QLocale().toDouble(number.text, &read);
        if (!read || std::none_of(ticks.begin(), ticks.end(), [value](double tick) {
                return std::abs(tick - value) <= 1e-9 * std::max(1.0, std::abs(tick));
            }))
            faults << QStringLiteral("\"%1\" is no tick's value").arg(number.text);
    }
    return faults;
}

class AxisNumbers : public MaximisedWindowTest, public ::testing::WithParamInterface<DrivenConfiguration> {
protected:
    //! The axis numbers of the window's diagram, painted as the window paints them, checked.
    void expect_window_axes(MainWindow& w, const QString& what)
    {
        PropertyPlot& plot = *w.ui->tab_hp_diagram->plot();
        for (const auto& [axis, along] :
             {std::pair<int, Qt::Orientation>{QwtPlot::xBottom, Qt::Horizontal}, {QwtPlot::yLeft, Qt::Vertical}}) {
            QwtScaleWidget& scale = *plot.axisWidget(axis);
            PaintRecorder recorder(scale.size(), scale.logicalDpiX());
            scale.render(&recorder);
            const QStringList faults = number_faults(axis_numbers(recorder.painting().texts, scale.title().text()),
                                                     along, plot.axisScaleDiv(axis).ticks(QwtScaleDiv::MajorTick));
            EXPECT_EQ(faults, QStringList())
                << what.toStdString() << ", axis " << axis << ", " << scale.width() << " x " << scale.height() << " px";
        }
    }

    //! The same in the report's images: the numbers outside the canvas.
    void expect_report_axes(MainWindow& w, const QString& what)
    {
        PlotThermoWidgetBooster& diagram = *w.ui->tab_hp_diagram;
        PropertyPlot& plot = *diagram.plot();
        for (const double width_mm : {160.0, 125.0}) {
            const PaintedDiagram painted = painted_report_diagram(diagram, width_mm);
            QVector<PaintedText> below, left;
            for (const PaintedText& text : painted.painting().texts) {
                if (text.rect.top() >= painted.canvas.bottom() && text.rect.center().x() >= painted.canvas.left())
                    below.append(text);
                else if (text.rect.right() <= painted.canvas.left() &&
                         text.rect.center().y() <= painted.canvas.bottom())
                    left.append(text);
            }
            const QString report = QStringLiteral("%1, report %2 mm").arg(what).arg(width_mm);
            EXPECT_EQ(number_faults(axis_numbers(below, plot.axisWidget(QwtPlot::xBottom)->title().text()),
                                    Qt::Horizontal, plot.axisScaleDiv(QwtPlot::xBottom).ticks(QwtScaleDiv::MajorTick)),
                      QStringList())
                << report.toStdString();
            EXPECT_EQ(number_faults(axis_numbers(left, plot.axisWidget(QwtPlot::yLeft)->title().text()), Qt::Vertical,
                                    plot.axisScaleDiv(QwtPlot::yLeft).ticks(QwtScaleDiv::MajorTick)),
                      QStringList())
                << report.toStdString();
        }
    }
};

TEST_P(AxisNumbers, NeverTouchInAnyLanguageUnitSystemOrScreen)
{
    const DrivenConfiguration& c = GetParam();
    // SI first, as a user who works in it starts; then the menu's systems.
    MainWindow& w = start_plant("en_US", kScreens[0], true, c.button, c.cycle, c.picks);
    if (HasFatalFailure())
        return;
    Ui_MainWindow& ui = *w.ui;
    type_value(w, ui.tab_basic_input, ui.doubleSpinBox_Tambient, typed("268.15"));
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(calculate(w, c.cycle)) << ui.label_system_status->text().toStdString();
    ui.tabWidget_centre->setCurrentWidget(ui.tab_hp_diagram);
    settle_events();
    for (const char* units : {"SI", "METRIC", "IMPERIAL"}) {
        if (QLatin1String(units) != QLatin1String("SI"))
            choose_units(w, units);
        if (HasFatalFailure())
            return;
        for (const char* locale : {"en_US", "de_DE", "fr_FR"}) {
            choose_language(w, locale);
            if (HasFatalFailure())
                return;
            for (const QSize& screen : kScreens) {
                maximise(w, screen);
                for (const bool table : {true, false}) {
                    ASSERT_TRUE(page_fit::show_point_table(w, table));
                    expect_window_axes(w, QStringLiteral("%1 %2 %3 x %4, points' table %5")
                                              .arg(QLatin1String(units), QLatin1String(locale))
                                              .arg(screen.width())
                                              .arg(screen.height())
                                              .arg(table ? QStringLiteral("shown") : QStringLiteral("hidden")));
                }
            }
            expect_report_axes(w, QStringLiteral("%1 %2").arg(QLatin1String(units), QLatin1String(locale)));
        }
    }
}

const std::vector<DrivenConfiguration>& axis_configurations()
{
    static const std::vector<DrivenConfiguration> configurations = {driven_configurations()[3],
                                                                    driven_configurations()[4]};
    return configurations;
}

INSTANTIATE_TEST_SUITE_P(AtMinus5C, AxisNumbers, ::testing::ValuesIn(axis_configurations()),
                         [](const ::testing::TestParamInfo<DrivenConfiguration>& row) {
                             return std::string(row.param.name);
                         });

} // namespace
