// A standard booster whose flash tank is set above the pressure its gas
// cooler condenses at, as a user sets it from the factory defaults: the
// flash-tank pressure at 50 bar and the design at 0 °C, where the gas cooler
// condenses at about 45 bar. The high-pressure valve only lowers the
// pressure: the diagram's table shows the receiver (point 8, after the valve)
// not above the gas-cooler outlet (point 6) or the valve's inlet (point 7),
// and the Messages say that the flash tank's pressure was limited. A year in
// a cold city with that flash tank runs no bin with the receiver above the
// gas cooler. Skipped while the solver library lacks its exports.

#include "MainWindowFixture.h"
#include "WindowDriving.h"

#include "foundation/texts/EnumerationTexts.h"
#include "foundation/widgets/QDoubleSpinBoxUnits.h"
#include "results/PlotThermoWidgetBooster.h"
#include "results/Ui_PlotThermoWidget.h"
#include "results/pages/QMainWindowResults.h"
#include "shell/QMainWindowUtilities.h"

#include <QtCore/QLocale>
#include <QtWidgets/QTableWidget>

#include <map>

namespace {

using namespace window_driving;
namespace gd = glacimo::desktop;

//! The flash-tank pressure typed in, bar, and the design ambient, °C.
const char* const kFlashTank_bar = "50";
const char* const kAmbient_C = "0";

class ReceiverBelowGasCoolerWindow : public DrivenWindowTest {
protected:
    //! The standard booster typed in from the factory defaults with the
    //! flash tank at 50 bar and the design at 0 °C.
    MainWindow& set_up_plant()
    {
        MainWindow& w = start("toolButton_standardbooster", STANDARD_BOOSTER);
        Ui_MainWindow& ui = *w.ui;
        for (const Pick& pick : standard_booster_picks()) {
            type_units(w, pick);
            if (HasFatalFailure())
                return w;
        }
        type_value(w, ui.tab_basic_input, ui.doubleSpinBox_Pintermediate, QLatin1String(kFlashTank_bar));
        EXPECT_NEAR(ui.doubleSpinBox_Pintermediate->valueSI(), 50e5, 1.0);
        type_value(w, ui.tab_basic_input, ui.doubleSpinBox_Tambient, QLatin1String(kAmbient_C));
        return w;
    }
};

//! The pressures the diagram's table shows, by the point's number, in the
//! table's unit.
std::map<QString, double> shown_pressures(QTableWidget& table)
{
    int column = -1;
    for (int c = 0; c < table.columnCount(); ++c)
        if (table.horizontalHeaderItem(c) != nullptr && table.horizontalHeaderItem(c)->text().startsWith('p'))
            column = c;
    std::map<QString, double> pressures;
    if (column < 0)
        return pressures;
    for (int row = 0; row < table.rowCount(); ++row) {
        const QTableWidgetItem* number = table.verticalHeaderItem(row);
        const QTableWidgetItem* value = table.item(row, column);
        if (number == nullptr || value == nullptr)
            continue;
        bool ok = false;
        const double p = QLocale().toDouble(value->text().trimmed().section(QLatin1Char(' '), 0, 0), &ok);
        if (ok)
            pressures[number->text()] = p;
    }
    return pressures;
}

TEST_F(ReceiverBelowGasCoolerWindow, DiagramShowsTheReceiverNotAboveTheGasCooler)
{
    MainWindow& w = set_up_plant();
    if (HasFatalFailure())
        return;
    Ui_MainWindow& ui = *w.ui;
    ASSERT_TRUE(design_by_f5(w)) << message_texts(*ui.treeWidget_messages).join('\n').toStdString();
    ui.tabWidget_centre->setCurrentWidget(ui.tab_hp_diagram);
    delay_ms(100);

    const std::map<QString, double> p = shown_pressures(*ui.tab_hp_diagram->form()->tableWidget_points);
    for (const char* point : {"6", "7", "8"})
        ASSERT_TRUE(p.count(QLatin1String(point))) << "the table shows point " << point;
    const double gasCoolerOut = p.at(QStringLiteral("6"));
    const double valveIn = p.at(QStringLiteral("7"));
    const double receiver = p.at(QStringLiteral("8"));
    EXPECT_LE(receiver, gasCoolerOut);
    EXPECT_LE(receiver, valveIn);
    // The gas cooler condenses below the 50 bar asked of the flash tank.
    EXPECT_LT(gasCoolerOut, 50.0);

    // The Messages say that the flash tank's pressure was limited.
    const QStringList texts = message_texts(*ui.treeWidget_messages);
    const QString limited = QStringLiteral("%1: %2").arg(
        w.utilities->getStagePrefix(CSOLVER_STAGE_MT), solverWarningText(CSOLVER_WARNING_FLASH_TANK_PRESSURE_LIMITED));
    EXPECT_TRUE(texts.contains(limited)) << limited.toStdString() << " missing from\n"
                                         << texts.join('\n').toStdString();
}

// The year in Helsinki with that flash tank: no bin runs with the receiver
// above the gas cooler, at any level.
TEST_F(ReceiverBelowGasCoolerWindow, AYearInACityRunsNoBinWithTheReceiverAboveTheGasCooler)
{
    MainWindow& w = set_up_plant();
    if (HasFatalFailure())
        return;
    Ui_MainWindow& ui = *w.ui;
    choose_city(w, "EU-Helsinki");
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(year_by_f6(w)) << message_texts(*ui.treeWidget_messages).join('\n').toStdString();

    int bins = 0, floated = 0;
    for (const auto& [project, jobs] : w.results->storeCopy())
        for (const auto& [type, job] : jobs) {
            if (type > WENLO::WEATHER_BIN_12_NIGHT)
                continue;
            for (const auto& [level, points] : job.points.toStdMap()) {
                if (points.status != CSOLVER_SUCCESS || points.points.size() <= CSOLVER_POINT_RECEIVER_IN)
                    continue;
                const gd::CSolverStatePoint& out = points.points[CSOLVER_POINT_GAS_COOLER_OUT];
                const gd::CSolverStatePoint& receiver = points.points[CSOLVER_POINT_RECEIVER_IN];
                if (!(out.mDot > 0.0))
                    continue;
                SCOPED_TRACE(QStringLiteral("bin job %1 at %2 °C, level %3")
                                 .arg(type)
                                 .arg(job.inputs.Tamb - 273.15)
                                 .arg(level)
                                 .toStdString());
                ++bins;
                EXPECT_LE(receiver.p, out.p);
                floated += receiver.p < 50e5 - 1e3;
            }
        }
    EXPECT_GT(bins, 0);
    // The cold bins condense below the flash tank's setting.
    EXPECT_GT(floated, 0);
}

} // namespace
