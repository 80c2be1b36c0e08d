// The automatic compressor selection: one solver project per combination of
// an MT model and an LT model of the stage tables, rated as one batch at the
// maximum MT capacity.

#include "calculation/CompressorTableWidget.h"
#include "calculation/control/MainWindowCalculator.h"
#include "foundation/gui/GuiHelpers.h"
#include "foundation/solver/SolverWrapper.h"

#include <QtCore/QDebug>

namespace gd = glacimo::desktop;

namespace {

//! LT loads up to this are none. Units: W.
constexpr double kNoLtLoad_W = 0.1;

//! The product ids of the table's variable-speed variants that it would
//! take at the system's maximum pressures, in table order: a unit the table
//! refuses could be rated but never chosen.
QVector<int32_t> variable_speed_ids(const std::map<CSolverStage, CompressorTableWidget*>& tables, CSolverStage stage)
{
    QVector<int32_t> ids;
    const auto found = tables.find(stage);
    if (found == tables.end() || found->second == nullptr)
        return ids;
    CompressorTableWidget& table = *found->second;
    for (const QuarryLib::ProductPair& row : table.productPairs())
        if (table.model().checkPressureLimits(row.variableSpeed, nullptr))
            ids.append(row.variableSpeed.productId);
    return ids;
}

} // namespace

bool QMainWindowCalculator::select_products()
{
    if (form_ == nullptr)
        return false;
    const CSolverCycle cycle = form_->systemType();
    gd::CSolverCycleInputs inputs;
    gd::CSolverCycleIoObj constants;
    double capacity_low_warning = gd::kNoValue;
    if (!batchRecords(inputs, constants, capacity_low_warning))
        return false;
    // Every candidate is rated at the MT stage's full capacity.
    inputs.CU_FixedSpeedMt = 1;
    inputs.CU_VarSpeedLt = CSOLVER_NOT_GIVEN;
    inputs.CU_VarSpeedMt = 100.0;

    const std::map<CSolverStage, CompressorTableWidget*> tables = form_->stageTables();
    const QVector<int32_t> mt_ids = variable_speed_ids(tables, CSOLVER_STAGE_MT);
    const QVector<int32_t> lt_ids = variable_speed_ids(tables, CSOLVER_STAGE_LT);
    // With no usable unit for a loaded stage every candidate would leave it
    // empty: the selection fails here instead of succeeding with no units.
    if (mt_ids.isEmpty() || (inputs.QeReqLT > kNoLtLoad_W && lt_ids.isEmpty())) {
        emit calculationMessage(WENLO::AUTO_SELECTION, QtCriticalMsg,
                                tr("No condensing unit of the chosen families can be used at the "
                                   "system's maximum pressures, please check the families and pressures."),
                                static_cast<QWidget*>(nullptr));
        emitSelectionCanceled();
        return false;
    }
    QVector<gd::CSolverProductSelection> candidates;
    for (const int32_t mt : mt_ids) {
        gd::CSolverProductSelection candidate;
        candidate[CSOLVER_STAGE_MT] = {mt};
        if (inputs.QeReqLT > kNoLtLoad_W) {
            for (const int32_t lt : lt_ids) {
                candidate[CSOLVER_STAGE_LT] = {lt};
                candidates.append(candidate);
            }
        } else {
            candidate[CSOLVER_STAGE_LT] = {};
            candidates.append(candidate);
        }
    }

    QVector<QMainWindowCalculationWorker::Job> jobs;
    for (const gd::CSolverProductSelection& candidate : qAsConst(candidates)) {
        const int project =
            createProject(cycle, candidate, WENLO::AUTO_SELECTION, "Could not add compressor to project.");
        if (project < 0) {
            // The candidates made so far would stay open in the solver.
            for (const auto& job : qAsConst(jobs))
                solver_->ProjectClose(job.first);
            return false;
        }
        jobs.append({project, WENLO::AUTO_SELECTION});
    }
    startWorker(SelectionBatch, jobs, candidates, QVector<gd::CSolverCycleInputs>(jobs.size(), inputs),
                QVector<gd::CSolverCycleIoObj>(jobs.size(), constants), capacity_low_warning);
    return true;
}
