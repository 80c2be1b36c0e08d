#pragma once
// One batch of solver jobs, run on the global thread pool: per job the
// solver's Calculate, GetResults and GetStatePoints, with the inputs, results
// and state points handed on by signal. The batch stops at the first solver
// call that fails and can be cancelled from the GUI thread at any time.

#include "calculation/control/SolverMetaTypes.h"

#include <QtCore/QMutex>
#include <QtCore/QObject>
#include <QtCore/QPair>
#include <QtCore/QRunnable>
#include <QtCore/QVector>

#include <atomic>
#include <limits>
#include <string>

class QProgressBar;

class QMainWindowCalculationWorker : public QObject, public QRunnable {
    Q_OBJECT

public:
    //! One job: the solver project it runs in and its job type.
    using Job = QPair<int, WENLO::calc_types>;

    //! An empty worker. The pool does not delete it: it deletes itself on
    //! the GUI thread once `run` has returned (`runReturned`).
    //! `solver_library` is the solver library's absolute path; empty for the
    //! application folder's.
    explicit QMainWindowCalculationWorker(QObject* parent = nullptr, std::string solver_library = {});
    //! Closes the solver projects of the batch.
    ~QMainWindowCalculationWorker() override;

    //! Hands the batch over: one project selection, input record and set of
    //! constants per job, and the capacity ratio below which the batch's
    //! stages count as too small (fraction, NaN for none), which every job's
    //! inputsReady carries. Called once, before the worker is started.
    bool setJobs(const QVector<Job>& jobs, const QVector<glacimo::desktop::CSolverProductSelection>& selections,
                 const QVector<glacimo::desktop::CSolverCycleInputs>& inputs,
                 const QVector<glacimo::desktop::CSolverCycleIoObj>& constants,
                 double capacityLowWarning = std::numeric_limits<double>::quiet_NaN());

    //! The pool's entry point: runs the batch unless one is running.
    void run() override;

    //! Closes the batch's solver projects and empties the worker.
    bool reset();

    //! Lets the bar follow the batch; a null bar is ignored. `finished` is
    //! not connected, so a successful batch leaves the bar full.
    void connectProgressBar(QProgressBar* bar);

signals:
    void inputsReady(int projID, WENLO::calc_types calcType, glacimo::desktop::CSolverCycleInputs _inputs,
                     glacimo::desktop::CSolverProductSelection _products, double capacityLowWarning);
    void outputsReady(int projID, WENLO::calc_types calcType, glacimo::desktop::CSolverCycleOutputsPartLoads _outputs);
    void pointsReady(int projID, WENLO::calc_types calcType, glacimo::desktop::CSolverCyclePointsPartLoads _points);
    void cycleReady(int projID, WENLO::calc_types calcType);
    void projectsReady();
    void error(WENLO::calc_types clc_type, glacimo::desktop::CSolverStatus error_code, QString message);
    void progressRangeChanged(int minimum, int maximum);
    void progressValueChanged(int progressValue);
    void started();
    void canceled();
    void finished();
    //! The very last thing `run` does, after every lock is released; the
    //! worker deletes itself on it.
    void runReturned();

public slots:
    //! Requests the end of the batch: the running solver call is asked to
    //! stop and the job loop ends after it.
    void cancel();
    //! Runs the batch on the calling thread.
    void start();

private:
    void calculate();

    std::atomic<bool> cancel_flag_{false};
    std::atomic<bool> running_flag_{false};
    //! Over both flags and the six queues.
    QMutex lock_;
    QVector<Job> jobs_;
    QVector<glacimo::desktop::CSolverProductSelection> selections_;
    QVector<glacimo::desktop::CSolverCycleIoObj> constants_;
    QVector<glacimo::desktop::CSolverCycleInputs> inputs_;
    QVector<glacimo::desktop::CSolverCycleOutputsPartLoads> outputs_;
    QVector<glacimo::desktop::CSolverCyclePointsPartLoads> points_;
    double capacity_low_warning_ = std::numeric_limits<double>::quiet_NaN();
    const std::string solver_library_;
};
