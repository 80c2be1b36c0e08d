/*
 * Turns a list of job types into one solver batch, and the batch's progress into application
 * states. A batch copies the form's record once per job, adapts each copy to its job and runs in a
 * single solver project on a pool thread. The worker's started, finished and canceled signals come
 * back queued and are emitted again as this object's own progress signals. Those reach the results
 * store first and then the slots here that set the state, while the results themselves go from the
 * worker straight to the store.
 */
#include "calculation/control/MainWindowCalculator.h"

#include "calculation/control/ConnectByName.h"
#include "calculation/control/JobRecords.h"
#include "calculation/control/MainWindowStates.h"
#include "foundation/climate/ClimateTable.h"
#include "foundation/gui/GuiHelpers.h"
#include "foundation/solver/SolverWrapper.h"
#include "foundation/texts/EnumerationTexts.h"

#include <QtCore/QDebug>
#include <QtCore/QThreadPool>
#include <QtWidgets/QComboBox>

namespace gd = glacimo::desktop;

namespace {

//! The twelve progress signals, each connected to the results store's and
//! this object's slot "on" + its name.
const char* const kProgressSignals[] = {"selectionPending",    "selectionStarted",    "selectionFinished",
                                        "selectionCanceled",   "calculationPending",  "calculationStarted",
                                        "calculationFinished", "calculationCanceled", "seasonalPending",
                                        "seasonalStarted",     "seasonalFinished",    "seasonalCanceled"};

//! The worker's result signals, each connected to the results store's slot
//! of the same name.
const char* const kResultSignals[] = {"inputsReady", "outputsReady", "pointsReady", "cycleReady", "projectsReady"};

// The signal's first letter lands at index 2, just behind "on", and is raised there:
// "seasonalPending" gives "onSeasonalPending".
QByteArray state_slot_name(const char* signal)
{
    QByteArray name("on");
    name += signal;
    name[2] = static_cast<char>(QChar::toUpper(static_cast<uint>(name[2])));
    return name;
}

// This check and the next rest on the order of the enumeration: a type inserted between the two
// ends is accepted as that kind of job.
bool is_design_job(int type)
{
    return type >= WENLO::CYCLE_CALCULATION && type <= WENLO::SPECIFIC_CAPACITY;
}
bool is_weather_bin_job(int type)
{
    return type >= WENLO::WEATHER_BIN_0_DAY && type <= WENLO::WEATHER_BIN_12_NIGHT;
}

} // namespace

// Both the form and the results store may be null: without a store connect_by_name connects
// nothing, and the methods here test the form before they use it.
QMainWindowCalculator::QMainWindowCalculator(QObject* parent, CalculatorForm* form, QObject* results,
                                             std::string solver_library)
    : QObject(parent),
      form_(form),
      results_(results),
      solver_library_(std::move(solver_library))
{
    // Queued signals carry solver records as arguments, and Qt can copy only registered types into
    // its event queue, so the registration comes before the connections.
    register_solver_meta_types();
    // A state signal reaches the results store before this object's state
    // slot, and never inside the slot that caused it.
    for (const char* signal : kProgressSignals)
        connect_by_name(this, signal, results_, state_slot_name(signal).constData(), Qt::QueuedConnection);
    solver_ = std::make_shared<gd::CSolverWrapper>(solver_library_);
    // Queued calls are posted in the order the connections were made, so this loop has to stay
    // behind the one for the results store.
    for (const char* signal : kProgressSignals)
        connect_by_name(this, signal, this, state_slot_name(signal).constData(), Qt::QueuedConnection);
}

QMainWindowCalculator::~QMainWindowCalculator() = default;

// Lets success pass silently and turns every other status into a critical calculationMessage. The
// returned bool lets a caller report and leave in one condition. A message that comes with the
// status takes the place of the status's own text.
bool QMainWindowCalculator::checkSolverStatus(WENLO::calc_types calcType, gd::CSolverStatus status,
                                              const QString& message)
{
    if (status == CSOLVER_SUCCESS)
        return true;
    QString text = message.isEmpty() ? solverErrorText(status) : message;
    // The message ends its own sentence; the frame adds the full stop.
    while (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    // With status 5 and the text "No solution.." the user reads "Error 5: No solution." The text
    // is put in last, so a percent sign inside it is not taken for a placeholder.
    emit calculationMessage(calcType, QtCriticalMsg, tr("Error %L1: %2.").arg(static_cast<int>(status)).arg(text),
                            static_cast<QWidget*>(nullptr));
    return false;
}

// Receives the worker's failures and reports them the same way as failures of the solver calls
// made here. The result is dropped because there is no caller left to stop.
void QMainWindowCalculator::error(WENLO::calc_types clc_type, gd::CSolverStatus error_code, QString message)
{
    checkSolverStatus(clc_type, error_code, message);
}

// Does nothing without a form or when the form has no state object, so a batch also runs where no
// application state is kept.
void QMainWindowCalculator::setState(int outer, int inner)
{
    QMainWindowStates* states = form_ != nullptr ? form_->states() : nullptr;
    if (states == nullptr)
        return;
    states->setState(static_cast<QMainWindowStates::OuterState>(outer),
                     static_cast<QMainWindowStates::InnerState>(inner));
    settle_events();
}

// clang-format off
void QMainWindowCalculator::emitSelectionStarted() { emit selectionStarted(); settle_events(); }
// These slots only forward the worker's signals. Both receivers are connected queued, so the state
// has not yet changed when the emit statement returns.
void QMainWindowCalculator::emitSelectionFinished() { emit selectionFinished(); settle_events(); }
void QMainWindowCalculator::emitSelectionCanceled() { emit selectionCanceled(); settle_events(); }
void QMainWindowCalculator::emitCalculationStarted() { emit calculationStarted(); settle_events(); }
void QMainWindowCalculator::emitCalculationFinished() { emit calculationFinished(); settle_events(); }
void QMainWindowCalculator::emitCalculationCanceled() { emit calculationCanceled(); settle_events(); }
void QMainWindowCalculator::emitSeasonalStarted() { emit seasonalStarted(); settle_events(); }
void QMainWindowCalculator::emitSeasonalFinished() { emit seasonalFinished(); settle_events(); }
void QMainWindowCalculator::emitSeasonalCanceled() { emit seasonalCanceled(); settle_events(); }

// The outer state names the kind of batch and the inner one its phase. A batch of both design and
// seasonal jobs passes through both sets of slots, and each sets its own outer state.
void QMainWindowCalculator::onSelectionPending() { setState(QMainWindowStates::AutoSelection, QMainWindowStates::Pending); }
void QMainWindowCalculator::onSelectionStarted() { setState(QMainWindowStates::AutoSelection, QMainWindowStates::Running); }
void QMainWindowCalculator::onSelectionFinished() { setState(QMainWindowStates::AutoSelection, QMainWindowStates::Finished); }
void QMainWindowCalculator::onSelectionCanceled() { setState(QMainWindowStates::AutoSelection, QMainWindowStates::Canceled); }
void QMainWindowCalculator::onCalculationPending() { setState(QMainWindowStates::DesignCalculation, QMainWindowStates::Pending); }
void QMainWindowCalculator::onCalculationStarted() { setState(QMainWindowStates::DesignCalculation, QMainWindowStates::Running); }
void QMainWindowCalculator::onCalculationFinished() { setState(QMainWindowStates::DesignCalculation, QMainWindowStates::Finished); }
void QMainWindowCalculator::onCalculationCanceled() { setState(QMainWindowStates::DesignCalculation, QMainWindowStates::Canceled); }
void QMainWindowCalculator::onSeasonalStarted() { setState(QMainWindowStates::SeasonalCalculation, QMainWindowStates::Running); }
void QMainWindowCalculator::onSeasonalFinished() { setState(QMainWindowStates::SeasonalCalculation, QMainWindowStates::Finished); }
void QMainWindowCalculator::onSeasonalCanceled() { setState(QMainWindowStates::SeasonalCalculation, QMainWindowStates::Canceled); }
// clang-format on

void QMainWindowCalculator::onSeasonalPending()
{
    // Does not go through setState, because the charts have to be cleared and drawn between the
    // state change and settle_events.
    QMainWindowStates* states = form_ != nullptr ? form_->states() : nullptr;
    if (states == nullptr)
        return;
    states->setState(QMainWindowStates::SeasonalCalculation, QMainWindowStates::Pending);
    // The charts are cleared even while drawing is blocked, so that nothing drawn for earlier
    // inputs stays on view. The load profile then fills the hours, loads and demand again; the COP
    // chart stays empty until there are results.
    clearSeasonalCharts();
    if (!form_->seasonalBlocked())
        drawLoadProfile();
    settle_events();
}

// Collects what every job of a batch starts from. It stops at the first read that fails, after the
// message is out, and the arguments may then be partly filled, so a caller must not use them after
// false. Failures are reported under CYCLE_CALCULATION whatever types the batch holds.
bool QMainWindowCalculator::batchRecords(gd::CSolverCycleInputs& inputs, gd::CSolverCycleIoObj& constants,
                                         double& capacityLowWarning)
{
    settle_events();
    if (!checkSolverStatus(WENLO::CYCLE_CALCULATION, get_cycle_settings(inputs), QString())) {
        qDebug() << "Could not retrieve the cycle solver inputs, no calculation scheduled.";
        return false;
    }
    // Read with the record: the results are judged by what the batch was
    // started with, whatever the form shows when they arrive.
    capacityLowWarning = form_ != nullptr ? form_->capacityLowWarning() : gd::kNoValue;
    // Starts from a fresh record, so nothing the caller had in it is mixed with the solver's
    // constants.
    constants = gd::CSolverCycleIoObj{};
    settle_events();
    if (!checkSolverStatus(WENLO::CYCLE_CALCULATION, solver_->GetCurrentConstants(constants), QString())) {
        qDebug() << "Could not retrieve the cycle solver input/output data, no calculation "
                    "scheduled.";
        return false;
    }
    return true;
}

// Opens a solver project and adds the selected products stage by stage. Returns its ID, or -1
// after any failure. On success the project stays open and the caller has to see that it is
// closed; calculate_cycle passes the ID on with the jobs, and the worker closes it.
int QMainWindowCalculator::createProject(CSolverCycle cycle, const gd::CSolverProductSelection& selection,
                                         WENLO::calc_types messageType, const char* addFailureLog)
{
    // Starting at -1 lets the check below catch a call that reports success but leaves the ID
    // unset.
    int32_t id = -1;
    if (!checkSolverStatus(messageType, solver_->ProjectCreate(id, cycle), QString())) {
        qDebug() << "Could not create solver project.";
        return -1;
    }
    if (id < 0) {
        qDebug() << "Could not retrieve project ID, aborting.";
        return -1;
    }
    for (auto stage = selection.cbegin(); stage != selection.cend(); ++stage) {
        for (const int32_t product : stage.value()) {
            if (!checkSolverStatus(messageType, solver_->AddProductToStage(id, stage.key(), product), QString())) {
                qDebug() << addFailureLog;
                // The half-filled project is closed here because its ID does not leave this method
                // on failure, so no one else could close it.
                solver_->ProjectClose(id);
                return -1;
            }
        }
    }
    return id;
}

// An index beyond the climate table counts as no location, so a caller needs only the test for a
// negative value before it indexes the table.
int QMainWindowCalculator::locationIndex() const
{
    if (form_ == nullptr)
        return -1;
    const int index = form_->locationIndex();
    return index < static_cast<int>(climate_table().size()) ? index : -1;
}

// Schedules the types as one batch, in the order given. True means the worker was handed to the
// pool, not that a job has succeeded; false means nothing was scheduled. The checks come before
// the project is opened, so a refused batch leaves no project behind.
bool QMainWindowCalculator::calculate_cycle(QVector<WENLO::calc_types> types)
{
    if (types.isEmpty())
        return false;
    const CSolverCycle cycle = form_ != nullptr ? form_->systemType() : static_cast<CSolverCycle>(0);
    gd::CSolverCycleInputs form;
    gd::CSolverCycleIoObj constants;
    double capacity_low_warning = gd::kNoValue;
    if (!batchRecords(form, constants, capacity_low_warning))
        return false;

    // Design and weather bin types may be mixed: both bits are then set and startWorker connects
    // both sets of signals. A single type of neither kind refuses the whole batch.
    int kinds = 0;
    QVector<QMainWindowCalculationWorker::Job> jobs;
    for (const WENLO::calc_types type : qAsConst(types)) {
        if (is_design_job(type)) {
            kinds |= DesignBatch;
        } else if (is_weather_bin_job(type)) {
            kinds |= SeasonalBatch;
        } else {
            qDebug() << "Received an invalid calculation ID, no calculation scheduled.";
            return false;
        }
        // The project is not open yet, so -1 holds the place of its ID until the loop near the end
        // fills it in.
        jobs.append({-1, type});
    }

    gd::CSolverProductSelection selection;
    get_selected_compressors(selection);
    // The worker expects one entry per job in each list, at the same index. Only the inputs differ
    // between the jobs; the constants and the selection are repeated.
    QVector<gd::CSolverCycleInputs> inputs(jobs.size(), form);
    const QVector<gd::CSolverCycleIoObj> job_constants(jobs.size(), constants);
    const QVector<gd::CSolverProductSelection> selections(jobs.size(), selection);

    const int location = locationIndex();
    // A batch of design jobs alone needs no location. For weather bins this check must come before
    // the loop below, which indexes the climate table with the value.
    if ((kinds & SeasonalBatch) != 0 && location < 0) {
        emit calculationMessage(WENLO::NO_CALC_TYPE, QtWarningMsg,
                                tr("No location is chosen for the seasonal calculation, no "
                                   "calculation scheduled."),
                                static_cast<QWidget*>(nullptr));
        qDebug() << "No climate location chosen, no calculation scheduled.";
        return false;
    }
    const bool it_is_share = form_ != nullptr && form_->loads().parallelCompression;
    for (int i = 0; i < jobs.size(); ++i) {
        const WENLO::calc_types type = jobs[i].second;
        if (is_weather_bin_job(type)) {
            const std::vector<ClimateBin>& bins = climate_table()[location].bins;
            // Each bin has two types, day then night, so halving gives the bin: types 6 and 7 both
            // give bin 3.
            const size_t bin = static_cast<size_t>(type) / 2;
            if (bin >= bins.size()) {
                qDebug() << "There are not enough weather data bins for this location, no "
                            "calculation scheduled.";
                return false;
            }
            LoadFactors factors;
            if (!get_load_factors(bins[bin].temperature, factors.day_lt, factors.day_mt, factors.day_ac,
                                  factors.night)) {
                qDebug() << "Could not retrieve the load scaling factors, no calculation "
                            "scheduled.";
                return false;
            }
            // An MT load of 9000 W with a day factor of 0.8 and a night factor of 0.5 becomes 7200
            // W in the day job and 3600 W in the night job.
            scale_to_weather_bin(inputs[i], type, bins[bin].temperature, factors, it_is_share);
        }
        // Comes after the scaling. For a weather bin job it leaves the scaled loads alone and
        // changes only the gas cooler pressure and heat reclaim settings of a condensing unit.
        adapt_to_job(inputs[i], type, cycle == COND_UNIT_QVI);
    }

    // The jobs share one project, so the compressors are added once and not once per job.
    const int project =
        createProject(cycle, selection, static_cast<WENLO::calc_types>(33), "Could add compressor to project.");
    if (project < 0)
        return false;
    for (auto& job : jobs)
        job.first = project;
    startWorker(kinds, jobs, selections, inputs, job_constants, capacity_low_warning);
    return true;
}

// Wires a new worker by the bits in kinds, gives it the batch and starts it. The tests are
// independent, not alternatives, since a batch may be of more than one kind.
void QMainWindowCalculator::startWorker(int kinds, const QVector<QMainWindowCalculationWorker::Job>& jobs,
                                        const QVector<gd::CSolverProductSelection>& selections,
                                        const QVector<gd::CSolverCycleInputs>& inputs,
                                        const QVector<gd::CSolverCycleIoObj>& constants, double capacityLowWarning)
{
    using W = QMainWindowCalculationWorker;
    // Has no parent and is not deleted here, because the worker deletes itself after its run.
    auto* worker = new W(nullptr, solver_library_);
    // The jobs run on a pool thread. Queued delivery brings the slots back to this object's
    // thread, in the order the signals were emitted.
    const auto queued = Qt::QueuedConnection;
    if ((kinds & DesignBatch) != 0) {
        connect(worker, &W::started, this, &QMainWindowCalculator::emitCalculationStarted, queued);
        connect(worker, &W::finished, this, &QMainWindowCalculator::emitCalculationFinished, queued);
        connect(worker, &W::canceled, this, &QMainWindowCalculator::emitCalculationCanceled, queued);
    }
    if ((kinds & SeasonalBatch) != 0) {
        connect(worker, &W::started, this, &QMainWindowCalculator::emitSeasonalStarted, queued);
        connect(worker, &W::finished, this, &QMainWindowCalculator::emitSeasonalFinished, queued);
        connect(worker, &W::canceled, this, &QMainWindowCalculator::emitSeasonalCanceled, queued);
    }
    if ((kinds & SelectionBatch) != 0) {
        connect(worker, &W::started, this, &QMainWindowCalculator::emitSelectionStarted, queued);
        connect(worker, &W::finished, this, &QMainWindowCalculator::emitSelectionFinished, queued);
        connect(worker, &W::canceled, this, &QMainWindowCalculator::emitSelectionCanceled, queued);
    }
    // Design and selection batches stop on the design cancel; the selection's
    // own cancel signal has no receiver.
    if ((kinds & (DesignBatch | SelectionBatch)) != 0)
        connect(this, &QMainWindowCalculator::cancelCalculation, worker, &W::cancel, queued);
    // The worker object belongs to the thread that creates it here, so a queued cancel is handled
    // by that thread's event loop even while the jobs keep the pool thread busy.
    if ((kinds & SeasonalBatch) != 0)
        connect(this, &QMainWindowCalculator::cancelSeasonal, worker, &W::cancel, queued);
    if (QProgressBar* bar = form_ != nullptr ? form_->progressBar() : nullptr)
        worker->connectProgressBar(bar);
    // A signal for which the store has no fitting slot stays unconnected, and the batch runs all
    // the same.
    for (const char* signal : kResultSignals)
        connect_by_name(worker, signal, results_, signal, queued);
    connect(worker, &W::error, this, &QMainWindowCalculator::error, queued);

    settle_events();
    // The batch goes in after the wiring and before the start. A listener connected directly to
    // workerStarting can add its own connections while no job has run, so it misses no signal.
    worker->setJobs(jobs, selections, inputs, constants, capacityLowWarning);
    emit workerStarting(worker);
    // From here on the pool thread may be running the batch, and the worker's lifetime is its own,
    // so nothing touches the pointer after this call.
    QThreadPool::globalInstance()->start(worker, 0);
}
