// The store of job results and its reaction to the progress of selections,
// design calculations and seasonal calculations.
#include "results/pages/QMainWindowResults.h"

#include "foundation/widgets/QDoubleSpinBoxUnits.h"
#include "foundation/widgets/QLabelUnits.h"
#include "foundation/gui/GuiHelpers.h"
#include "results/pages/ResultLabels.h"

#include <QtCore/QMutexLocker>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>

#include <limits>

using namespace glacimo::desktop;

namespace {

//! The seasonal page's result groups.
const char* const kSeasonalGroups[] = {"groupBox_seasonal_annual", "groupBox_seasonal_hours",
                                       "groupBox_seasonal_performance", "groupBox_seasonal_mdot"};

} // namespace

QMainWindowResults::QMainWindowResults(QObject* parent, ResultPageForm* form) : QObject(parent), form_(form)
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

CycleResults& QMainWindowResults::ensureEntry(int projID, WENLO::calc_types calcType)
{
    return results[projID][calcType];
}

void QMainWindowResults::inputsReady(int projID, WENLO::calc_types calcType, CSolverCycleInputs inputs,
                                     CSolverProductSelection products, double capacityLowWarning)
{
    const QMutexLocker lock(&mutex);
    CycleResults& entry = ensureEntry(projID, calcType);
    entry.inputs = inputs;
    entry.products = products;
    entry.capacityLowWarning = capacityLowWarning;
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
    if (form_ == nullptr)
        return;
    onCalculationCleared();
    for (const auto& [stage, table] : hooks_.compressorTables.toStdMap()) {
        Q_UNUSED(stage)
        if (table.resetResults)
            table.resetResults();
    }
    page("tab_overview")->setEnabled(false);
    settle_events();
}

void QMainWindowResults::markDesignRunning()
{
    if (form_ == nullptr)
        return;
    page("tab_overview")->setEnabled(false);
    settle_events();
}

void QMainWindowResults::endDesignCalculation()
{
    if (form_ == nullptr)
        return;
    page("tab_overview")->setEnabled(true);
    settle_events();
}

void QMainWindowResults::cancelDesignCalculation()
{
    if (form_ == nullptr)
        return;
    for (const auto& [stage, table] : hooks_.compressorTables.toStdMap()) {
        Q_UNUSED(stage)
        if (table.resetResults)
            table.resetResults();
    }
    if (hooks_.clearDiagramPoints)
        hooks_.clearDiagramPoints();
    page("tab_overview")->setEnabled(false);
    settle_events();
}

// The store is emptied when a batch becomes pending, which the main window
// announces before it starts the batch. The start itself reaches this object
// through the calculator, after the worker's first results may already have
// arrived directly: it must not drop them.
void QMainWindowResults::onSelectionPending()
{
    startDesignCalculation();
}
void QMainWindowResults::onSelectionStarted()
{
    markDesignRunning();
}
void QMainWindowResults::onCalculationPending()
{
    startDesignCalculation();
}
void QMainWindowResults::onCalculationStarted()
{
    markDesignRunning();
}
void QMainWindowResults::onSelectionFinished()
{
    endDesignCalculation();
}
void QMainWindowResults::onCalculationFinished()
{
    endDesignCalculation();
}
void QMainWindowResults::onSelectionCanceled()
{
    cancelDesignCalculation();
}
void QMainWindowResults::onCalculationCanceled()
{
    cancelDesignCalculation();
}
void QMainWindowResults::onSelectionCleared()
{
    onCalculationCleared();
}

void QMainWindowResults::onCalculationCleared()
{
    {
        const QMutexLocker lock(&mutex);
        results.clear();
    }
    if (form_ != nullptr) {
        form_->resetUnitFields(page("tab_overview"));
        form_->resetUnitFields(page("tab_overview_cu"));
        // The plain text rows: the stages' units and the condensing unit's
        // fixed-speed state, blank until a design fills them.
        for (const char* name : {"label_res_summary_lt_comp", "label_res_summary_mt_comp", "label_res_summary_ac_comp",
                                 "label_res_cu_weight_cap_lt_unit_name", "label_res_cu_weight_cap_mt_unit_name",
                                 "label_res_cu_weight_cap_lt_varcomp_speed_3"})
            page<QLabel>(name)->setText(QString());
        // The feature list belongs to the design point: a new seasonal run keeps it.
        if (QLayout* layout = page("groupBox_features")->layout()) {
            clear_layout(layout);
            delete layout;
        }
        // So does the pressure-enthalpy diagram's cycle: after a change of
        // configuration it would draw a plant that was not calculated.
        if (hooks_.clearDiagramPoints)
            hooks_.clearDiagramPoints();
    }
    onSeasonalCleared();
}

void QMainWindowResults::setSeasonalGroupsEnabled(bool enabled)
{
    if (form_ == nullptr)
        return;
    for (const char* box : kSeasonalGroups)
        page(box)->setEnabled(enabled);
}

void QMainWindowResults::onSeasonalCleared()
{
    {
        const QMutexLocker lock(&mutex);
        for (auto& [projID, jobs] : results) {
            Q_UNUSED(projID)
            for (auto it = jobs.begin(); it != jobs.end();) {
                if (it->first <= WENLO::WEATHER_BIN_12_NIGHT)
                    it = jobs.erase(it);
                else
                    ++it;
            }
        }
    }
    if (form_ == nullptr)
        return;
    const double none = std::numeric_limits<double>::quiet_NaN();
    page<QLabelUnits>("label_res_summary_cop_seas")->setValueSI(none);
    for (const char* box : kSeasonalGroups)
        form_->resetUnitFields(page(box));
    showRow(form_->pageRoot(), QStringLiteral("seasonal_loc_Qdot_max_gc"), none);
    showRow(form_->pageRoot(), QStringLiteral("seasonal_loc_load_max"), none);
    setSeasonalGroupsEnabled(false);
}

void QMainWindowResults::onSeasonalPending()
{
    onSeasonalCleared();
    setSeasonalGroupsEnabled(false);
}

void QMainWindowResults::onSeasonalStarted()
{
    setSeasonalGroupsEnabled(false);
}
void QMainWindowResults::onSeasonalFinished()
{
    setSeasonalGroupsEnabled(true);
}
void QMainWindowResults::onSeasonalCanceled()
{
    setSeasonalGroupsEnabled(false);
}
