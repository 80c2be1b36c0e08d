#pragma once
// A main window in SI units with its results store, hooks that record what
// the compressor tables are given, and the store's messages collected.

#include "results/evaluation/CycleFixture.h"

#include "form/Ui_MainWindow.h"
#include "foundation/gui/GuiHelpers.h"
#include "foundation/widgets/QDoubleSpinBoxUnits.h"
#include "foundation/widgets/QLabelUnits.h"
#include "results/BasePlot.h"
#include "results/pages/QMainWindowResults.h"
#include "shell/MainWindow.h"

#include "support/QStringPrinter.h"
#include "support/WindowStartUp.h"

#include <QtWidgets/QLabel>

#include <cmath>
#include <map>

namespace glacimo::desktop::testing {

struct Message {
    WENLO::calc_types job;
    QtMsgType level;
    QString text;
};

class ResultPagesFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        let_window_start_up_passes_run();
        useApplicationFluids();
        window.set_current_unit_system(ORVEK::Units::SI);
        window.set_current_system_type(STANDARD_BOOSTER);
        // The main window sets the seasonal chart's axes: COP over temperature.
        window.ui->widget_seasonal_plot_bottom_left->setAxisQuantities(ORVEK::Units::TEMPERATURE, ORVEK::Units::NONE);
        window.ui->widget_seasonal_plot_bottom_left->setUnitSystem(ORVEK::Units::METRIC);
        hooks.hasLtLoad = [this] { return lt; };
        hooks.hasMtLoad = [] { return true; };
        hooks.hasAcLoad = [this] { return ac; };
        hooks.hasParallelCompression = [] { return false; };
        hooks.isTavrinQviSystem = [this] { return qvi; };
        for (const CSolverStage stage : {CSOLVER_STAGE_LT, CSOLVER_STAGE_MT, CSOLVER_STAGE_IT}) {
            CompressorTablePort port;
            port.setDeliveredCapacity = [this, stage](double q) { delivered[stage] = q; };
            port.resetResults = [this, stage] { delivered.erase(stage); };
            port.selectedUnitCounts = [this] { return QVector<int>{variableUnits, 1}; };
            port.selectedProductList = [this](bool withCounts) {
                return withCounts ? QStringList{QStringLiteral("1x&nbsp;QJ..36KD")} : models;
            };
            port.updateLabels = [] { return true; };
            hooks.compressorTables[stage] = port;
        }
        hooks.updateDiagramPoints = [this](const CSolverCyclePoints& p) { diagramPoints = p.points.size(); };
        hooks.clearDiagramPoints = [this] { diagramPoints = -1; };
        store.setHooks(hooks);
        QObject::connect(&store,
                         qOverload<WENLO::calc_types, QtMsgType, QString, QWidget*>(&QMainWindowResults::resultMessage),
                         [this](WENLO::calc_types job, QtMsgType level, QString text, QWidget*) {
                             messages.append({job, level, text});
                         });
        settle();
    }

    //! Lets the window's own reactions to the set-up run (its changed inputs
    //! make the design pending, which empties the pages and disables the
    //! overview), then enables the overview as the end of a design batch does.
    void settle()
    {
        delay_ms(20);
        store.onCalculationFinished();
    }

    //! SI value shown in "label_res_<row>", NaN when the label is missing.
    double shown(const QString& row)
    {
        auto* label = window.findChild<QLabelUnits*>(QLatin1String("label_res_") + row);
        return label != nullptr ? label->valueSI() : std::nan("");
    }
    bool captionEnabled(const QString& row)
    {
        QWidget* caption = window.findChild<QWidget*>(QLatin1String("label_") + row);
        return caption != nullptr && caption->isEnabled();
    }
    QString text(const QString& row)
    {
        auto* label = window.findChild<QLabel*>(QLatin1String("label_res_") + row);
        return label != nullptr ? label->text() : QStringLiteral("<missing>");
    }

    MainWindow window;
    QMainWindowResults& store = *window.results;
    ResultHooks hooks;
    bool lt = true, ac = false, qvi = false;
    int variableUnits = 1;
    QStringList models{QStringLiteral("QJ..36KD"), QStringLiteral("QJ..16KD")};
    std::map<CSolverStage, double> delivered;
    int diagramPoints = 0;
    QVector<Message> messages;
};

//! Stage records of the design fixture at one level.
inline CSolverCycleOutputs designOutputs(double scale)
{
    CSolverCycleOutputs out;
    out[CSOLVER_STAGE_LT] = stageRecord(10e3 * scale, 4e3 * scale, 200.0, 60.0);
    out[CSOLVER_STAGE_MT] = stageRecord(30e3 * scale, 15e3 * scale, 1500.0, 80.0);
    out[CSOLVER_STAGE_IT] = stageRecord(NAN, NAN, NAN);
    for (CSolverStageOutputs& s : out) {
        s.runTime = 0.75;
        s.CompCap[0] = 64.0;
        s.CompSpeed[0] = 50.0;
        s.Tamb = kC0 + 32;
    }
    return out;
}

//! A design job: levels 0 (weighted), 1 (maximum), 2 (minimum).
inline CycleResults designJob(const PointsBuilder& points)
{
    CycleResults r;
    r.outputs[0] = designOutputs(0.8);
    r.outputs[1] = designOutputs(1.0);
    r.outputs[2] = designOutputs(0.3);
    for (int level = 0; level < 3; ++level)
        r.points[level] = points.points;
    return r;
}

} // namespace glacimo::desktop::testing
