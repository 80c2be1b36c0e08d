// The store of job results and its reaction to the progress of selections,
// design calculations and seasonal calculations.
#include "results/pages/QMainWindowResults.h"

#include "form/Ui_MainWindow.h"
#include "foundation/widgets/QDoubleSpinBoxUnits.h"
#include "foundation/widgets/QLabelUnits.h"
#include "foundation/gui/GuiHelpers.h"
#include "results/pages/ResultLabels.h"
#include "shell/MainWindow.h"
#include "shell/QMainWindowUtilities.h"

#include <QtCore/QMutexLocker>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>

#include <limits>

using namespace glacimo::desktop;

QMainWindowResults::QMainWindowResults(QObject *parent)
    : QObject(parent), mainWindow(qobject_cast<MainWindow *>(parent))
{
    qRegisterMetaType<QSharedPointer<ProjectResultMap>>("QSharedPointer<ProjectResultMap>");
    // A direct call: the processing runs before any other receiver of the snapshot.
    connect(this, SIGNAL(projectsAvailable(QSharedPointer<glacimo::desktop::ProjectResultMap>)), this,
            SLOT(processResults(QSharedPointer<glacimo::desktop::ProjectResultMap>)));
}

ProjectResultMap QMainWindowResults::storeCopy() const
{
    const QMutexLocker lock(&mutex);
    return results;
}

CycleResults &QMainWindowResults::ensureEntry(int projID, WENLO::calc_types calcType)
{
    return results[projID][calcType];
}

void QMainWindowResults::inputsReady(int projID, WENLO::calc_types calcType, CSolverCycleInputs inputs,
                                     CSolverProductSelection products)
{
    const QMutexLocker lock(&mutex);
    CycleResults &entry = ensureEntry(projID, calcType);
    entry.inputs = inputs;
    entry.products = products;
}

void QMainWindowResults::outputsReady(int projID, WENLO::calc_types calcType, CSolverCycleOutputsPartLoads outputs)
{
    const QMutexLocker lock(&mutex);
    ensureEntry(projID, calcType).outputs = outputs;
}

void QMainWindowResults::pointsReady(int projID, WENLO::calc_types calcType, CSolverCyclePointsPartLoads points)
{
    const QMutexLocker lock(&mutex);
    ensureEntry(projID, calcType).points = points;
}

void QMainWindowResults::cycleReady(int projID, WENLO::calc_types calcType)
{
    const QMutexLocker lock(&mutex);
    ensureEntry(projID, calcType);
}

void QMainWindowResults::projectsReady()
{
    QSharedPointer<ProjectResultMap> snapshot;
    {
        const QMutexLocker lock(&mutex);
        snapshot = QSharedPointer<ProjectResultMap>::create(results);
    }
    // Emitted after the lock is released: receivers may call back into the store.
    emit projectsAvailable(snapshot);
}

void QMainWindowResults::startDesignCalculation()
{
    if (mainWindow == nullptr)
        return;
    onCalculationCleared();
    for (const auto &[stage, table] : hooks_.compressorTables.toStdMap()) {
        Q_UNUSED(stage)
        if (table.resetResults)
            table.resetResults();
    }
    mainWindow->ui->tab_overview->setEnabled(false);
    settle_events();
}

void QMainWindowResults::markDesignRunning()
{
    if (mainWindow == nullptr)
        return;
    mainWindow->ui->tab_overview->setEnabled(false);
    settle_events();
}

void QMainWindowResults::endDesignCalculation()
{
    if (mainWindow == nullptr)
        return;
    mainWindow->ui->tab_overview->setEnabled(true);
    settle_events();
}

void QMainWindowResults::cancelDesignCalculation()
{
    if (mainWindow == nullptr)
        return;
    for (const auto &[stage, table] : hooks_.compressorTables.toStdMap()) {
        Q_UNUSED(stage)
        if (table.resetResults)
            table.resetResults();
    }
    if (hooks_.clearDiagramPoints)
        hooks_.clearDiagramPoints();
    mainWindow->ui->tab_overview->setEnabled(false);
    settle_events();
}

// The store is emptied when a batch becomes pending, which the main window
// announces before it starts the batch. The start itself reaches this object
// through the calculator, after the worker's first results may already have
// arrived directly: it must not drop them.
void QMainWindowResults::onSelectionPending() { startDesignCalculation(); }
void QMainWindowResults::onSelectionStarted() { markDesignRunning(); }
void QMainWindowResults::onCalculationPending() { startDesignCalculation(); }
void QMainWindowResults::onCalculationStarted() { markDesignRunning(); }
void QMainWindowResults::onSelectionFinished() { endDesignCalculation(); }
void QMainWindowResults::onCalculationFinished() { endDesignCalculation(); }
void QMainWindowResults::onSelectionCanceled() { cancelDesignCalculation(); }
void QMainWindowResults::onCalculationCanceled() { cancelDesignCalculation(); }
void QMainWindowResults::onSelectionCleared() { onCalculationCleared(); }

void QMainWindowResults::onCalculationCleared()
{
    {
        const QMutexLocker lock(&mutex);
        results.clear();
    }
    if (mainWindow != nullptr) {
        Ui_MainWindow &ui = *mainWindow->ui;
        QMainWindowUtilities::resetUnitFields(ui.tab_overview);
        QMainWindowUtilities::resetUnitFields(ui.tab_overview_cu);
        // The plain text rows: the stages' units and the condensing unit's
        // fixed-speed state, blank until a design fills them.
        for (QLabel *label : {ui.label_res_summary_lt_comp, ui.label_res_summary_mt_comp, ui.label_res_summary_ac_comp,
                              ui.label_res_cu_weight_cap_lt_unit_name, ui.label_res_cu_weight_cap_mt_unit_name,
                              ui.label_res_cu_weight_cap_lt_varcomp_speed_3})
            label->setText(QString());
        // The feature list belongs to the design point: a new seasonal run keeps it.
        if (QLayout *layout = ui.groupBox_features->layout()) {
            clear_layout(layout);
            delete layout;
        }
    }
    onSeasonalCleared();
}

void QMainWindowResults::setSeasonalGroupsEnabled(bool enabled)
{
    if (mainWindow == nullptr)
        return;
    Ui_MainWindow &ui = *mainWindow->ui;
    for (QWidget *box : {static_cast<QWidget *>(ui.groupBox_seasonal_annual), static_cast<QWidget *>(ui.groupBox_seasonal_hours),
                         static_cast<QWidget *>(ui.groupBox_seasonal_performance),
                         static_cast<QWidget *>(ui.groupBox_seasonal_mdot)})
        box->setEnabled(enabled);
}

void QMainWindowResults::onSeasonalCleared()
{
    {
        const QMutexLocker lock(&mutex);
        for (auto &[projID, jobs] : results) {
            Q_UNUSED(projID)
            for (auto it = jobs.begin(); it != jobs.end();) {
                if (it->first <= WENLO::WEATHER_BIN_12_NIGHT)
                    it = jobs.erase(it);
                else
                    ++it;
            }
        }
    }
    if (mainWindow == nullptr)
        return;
    Ui_MainWindow &ui = *mainWindow->ui;
    const double none = std::numeric_limits<double>::quiet_NaN();
    ui.label_res_summary_cop_seas->setValueSI(none);
    for (QWidget *box : {static_cast<QWidget *>(ui.groupBox_seasonal_annual), static_cast<QWidget *>(ui.groupBox_seasonal_hours),
                         static_cast<QWidget *>(ui.groupBox_seasonal_performance),
                         static_cast<QWidget *>(ui.groupBox_seasonal_mdot)})
        QMainWindowUtilities::resetUnitFields(box);
    showResultValue(none, ui.label_seasonal_loc_Qdot_max_gc, ui.label_res_seasonal_loc_Qdot_max_gc);
    showResultValue(none, ui.label_seasonal_loc_load_max, ui.label_res_seasonal_loc_load_max);
    setSeasonalGroupsEnabled(false);
}

void QMainWindowResults::onSeasonalPending()
{
    onSeasonalCleared();
    setSeasonalGroupsEnabled(false);
}

void QMainWindowResults::onSeasonalStarted() { setSeasonalGroupsEnabled(false); }
void QMainWindowResults::onSeasonalFinished() { setSeasonalGroupsEnabled(true); }
void QMainWindowResults::onSeasonalCanceled() { setSeasonalGroupsEnabled(false); }
