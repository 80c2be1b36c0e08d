#pragma once
// Helpers of the worker tests: a worker on the scripted stand-in solver, an
// ordered record of its signals taken on the emitting thread, a capture of
// debug lines, and waits that keep the GUI thread's events flowing.

#include "calculation/control/CalculationWorker.h"
#include "fake/ScriptedSolver.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtCore/QThreadPool>

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace calculation_test {

//! Processes GUI events until `done` holds or `timeout_ms` have passed;
//! returns `done`'s last answer.
bool wait_until(const std::function<bool()>& done, int timeout_ms = 60000);

//! Every signal of a worker as one text line, in emission order, recorded on
//! the emitting thread (read it only after the batch has ended). Its
//! connections end with it.
class SignalLog : public QObject {
public:
    explicit SignalLog(QMainWindowCalculationWorker* worker);
    std::vector<std::string> lines() const;
    void add(std::string line);

private:
    mutable std::mutex lock_;
    std::vector<std::string> lines_;
};

//! The debug lines written while it lives.
class DebugCapture {
public:
    DebugCapture();
    ~DebugCapture();
    bool contains(const QString& text) const;

private:
    QtMessageHandler previous_;
};

//! A batch of `n` jobs of type `type` in `project`, with form-like inputs
//! (TeLT = 230 + job, QeReqMT 9000 W).
struct Batch {
    QVector<QMainWindowCalculationWorker::Job> jobs;
    QVector<glacimo::desktop::CSolverProductSelection> selections;
    QVector<glacimo::desktop::CSolverCycleInputs> inputs;
    QVector<glacimo::desktop::CSolverCycleIoObj> constants;
};
Batch make_batch(int n, int project, WENLO::calc_types type);

//! Creates a project in the stand-in; its id.
int create_project();

//! Starts the worker on the global pool and waits until it has deleted
//! itself; false on a time-out.
bool run_to_deletion(QMainWindowCalculationWorker* worker, int timeout_ms = 60000);

} // namespace calculation_test
