#include "calculation/control/CalculationWorker.h"

#include "calculation/control/ResultPlausibility.h"
#include "foundation/solver/SolverWrapper.h"

#include <QtCore/QDebug>
#include <QtCore/QMutexLocker>
#include <QtCore/QThread>
#include <QtWidgets/QProgressBar>

namespace gd = glacimo::desktop;

namespace {

void* current_thread_id()
{
    return reinterpret_cast<void*>(QThread::currentThreadId());
}

} // namespace

QMainWindowCalculationWorker::QMainWindowCalculationWorker(QObject* parent, std::string solver_library)
    : QObject(parent),
      solver_library_(std::move(solver_library))
{
    register_solver_meta_types();
    // Deleting the worker on `finished` or `canceled` could free it while
    // `run` still holds its lock or emits; the pool's own deletion could free
    // it while its `cancel` runs on the GUI thread. It goes only after `run`
    // has returned, and on the GUI thread, where `cancel` runs.
    setAutoDelete(false);
    connect(this, &QMainWindowCalculationWorker::runReturned, this, &QObject::deleteLater, Qt::QueuedConnection);
    reset();
}

QMainWindowCalculationWorker::~QMainWindowCalculationWorker()
{
    reset();
}

bool QMainWindowCalculationWorker::setJobs(const QVector<Job>& jobs,
                                           const QVector<gd::CSolverProductSelection>& selections,
                                           const QVector<gd::CSolverCycleInputs>& inputs,
                                           const QVector<gd::CSolverCycleIoObj>& constants, double capacityLowWarning)
{
    capacity_low_warning_ = capacityLowWarning;
    if (!jobs_.isSharedWith(jobs))
        jobs_ = jobs;
    if (!selections_.isSharedWith(selections))
        selections_ = selections;
    if (!inputs_.isSharedWith(inputs))
        inputs_ = inputs;
    if (!constants_.isSharedWith(constants))
        constants_ = constants;
    return true;
}

void QMainWindowCalculationWorker::start()
{
    run();
}

void QMainWindowCalculationWorker::run()
{
    if (running_flag_) {
        qDebug() << "Calculation already running for worker" << this << "in thread" << current_thread_id() << ".";
    } else {
        {
            QMutexLocker locker(&lock_);
            cancel_flag_ = false;
        }
        calculate();
    }
    emit runReturned();
}

void QMainWindowCalculationWorker::calculate()
{
    const int n = jobs_.size();
    {
        QMutexLocker locker(&lock_);
        running_flag_ = true;
        // Signals to the GUI thread are queued and delivered in the order they
        // were emitted: it takes `started` (and resets the progress bar)
        // before any result of this batch, without a wait here.
        emit started();
        qDebug() << "Calculation started for worker" << this << "in thread" << current_thread_id();
        if (inputs_.size() != n || constants_.size() != n || !outputs_.isEmpty() || !points_.isEmpty()) {
            cancel_flag_ = true;
            running_flag_ = false;
            emit canceled();
            qDebug() << "Calculation aborted for worker" << this << "in thread" << current_thread_id()
                     << "due to vector size mismatch.";
            return;
        }
        outputs_.fill(gd::CSolverCycleOutputsPartLoads(), n);
        points_.fill(gd::CSolverCyclePointsPartLoads(), n);
    }

    emit progressRangeChanged(0, n);

    {
        const gd::CSolverWrapper solver(solver_library_);
        WENLO::calc_types current_type = WENLO::NO_CALC_TYPE;
        // Becomes 0 only through a successful solver call, so a batch without
        // jobs ends as an error.
        gd::CSolverStatus status = CSOLVER_UNEXPECTED_ERROR;
        // Set when a job's results are unphysical: the batch ends as an error.
        QString implausible;
        int progress = 0;
        for (int i = 0; i < n && !cancel_flag_; ++i) {
            // Read-only access: `cancel` reads the jobs on the GUI thread.
            current_type = jobs_.at(i).second;
            const int project = jobs_.at(i).first;
            emit inputsReady(project, current_type, inputs_.at(i), selections_.value(i), capacity_low_warning_);
            // An automatic selection rates the compressors at their full MT
            // capacity; the signal above carried the form's capacity.
            if (current_type == WENLO::AUTO_SELECTION)
                inputs_[i].QeReqMT = CSOLVER_CAPACITY_RANGE;

            status = solver.Calculate(project, inputs_.at(i), constants_.at(i));
            if (status != CSOLVER_SUCCESS || cancel_flag_)
                break;
            status = solver.GetResults(project, outputs_[i]);
            if (status != CSOLVER_SUCCESS || cancel_flag_)
                break;
            emit outputsReady(project, current_type, outputs_[i]);
            status = solver.GetStatePoints(project, points_[i]);
            if (status != CSOLVER_SUCCESS || cancel_flag_)
                break;
            // A selection candidate that cannot run is only a poor candidate;
            // any other job that cannot run leaves the user no result.
            if (current_type != WENLO::AUTO_SELECTION)
                implausible = gd::unphysical_result_text(outputs_[i], points_[i]);
            if (!implausible.isEmpty()) {
                status = CSOLVER_UNEXPECTED_ERROR;
                break;
            }
            emit pointsReady(project, current_type, points_[i]);
            emit cycleReady(project, current_type);
            emit progressValueChanged(++progress);
        }

        bool cancelled = false;
        {
            QMutexLocker locker(&lock_);
            cancelled = cancel_flag_;
        }
        if (cancelled) {
            emit canceled();
            qDebug() << "Calculation terminated for worker" << this << "in thread" << current_thread_id();
        } else if (status != CSOLVER_SUCCESS) {
            const QString message = implausible.isEmpty() ? QString::fromStdString(solver.errorText()) : implausible;
            emit error(current_type, status, message);
            emit canceled();
            qDebug() << "Calculation error encountered for worker" << this << "in thread" << current_thread_id() << ": "
                     << static_cast<int>(status) << " - " << message;
        } else {
            emit progressValueChanged(n);
            emit projectsReady();
            emit finished();
            qDebug() << "Calculation finished for worker" << this << "in thread" << current_thread_id();
        }
    }

    QMutexLocker locker(&lock_);
    running_flag_ = false;
}

void QMainWindowCalculationWorker::cancel()
{
    QMutexLocker locker(&lock_);
    cancel_flag_ = true;
    qDebug() << "Calculation termination requested for worker" << this << "in thread" << current_thread_id() << ".";
    const gd::CSolverWrapper solver(solver_library_);
    for (const Job& job : qAsConst(jobs_))
        solver.CancelCalculation(job.first);
}

bool QMainWindowCalculationWorker::reset()
{
    {
        const gd::CSolverWrapper solver(solver_library_);
        for (const Job& job : qAsConst(jobs_))
            solver.ProjectClose(job.first);
    }
    QMutexLocker locker(&lock_);
    cancel_flag_ = false;
    running_flag_ = false;
    jobs_.clear();
    selections_.clear();
    constants_.clear();
    inputs_.clear();
    outputs_.clear();
    points_.clear();
    return true;
}

void QMainWindowCalculationWorker::connectProgressBar(QProgressBar* bar)
{
    if (bar == nullptr)
        return;
    connect(this, &QMainWindowCalculationWorker::started, bar, &QProgressBar::reset);
    connect(this, &QMainWindowCalculationWorker::canceled, bar, &QProgressBar::reset);
    connect(this, &QMainWindowCalculationWorker::progressRangeChanged, bar, &QProgressBar::setRange);
    connect(this, &QMainWindowCalculationWorker::progressValueChanged, bar, &QProgressBar::setValue);
}
