/*
 * Runs workers on the global pool while the calling thread keeps handling events, and records what
 * they emit and log. `make_batch` and `create_project` prepare the work, `run_to_deletion` starts
 * it and `wait_until` drives the waiting. Signals and messages may arrive from a pool thread, so
 * both records sit behind mutexes.
 */
#include "WorkerTestSupport.h"

#include "foundation/solver/SolverWrapper.h"

#include <QtCore/QCoreApplication>

namespace calculation_test {

using glacimo::desktop::CSolverCycleInputs;
using glacimo::desktop::CSolverCycleIoObj;
using glacimo::desktop::CSolverProductSelection;

bool wait_until(const std::function<bool()>& done, int timeout_ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        // The condition is asked once more after the deadline, as the last round of events may
        // have fulfilled it.
        if (timer.elapsed() > timeout_ms)
            return done();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // `processEvents` alone does not deliver deferred deletions outside a running event loop,
        // so an object ended by `deleteLater` would stay alive here until the time-out.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

SignalLog::SignalLog(QMainWindowCalculationWorker* worker)
{
    using W = QMainWindowCalculationWorker;
    // A direct connection runs the lambda inside the emit, on the emitting thread. A queued one
    // would add its line only when the receiver's event loop got to it.
    const auto direct = Qt::DirectConnection;
    QObject::connect(
        worker, &W::started, this, [this] { add("started"); }, direct);
    QObject::connect(
        worker, &W::progressRangeChanged, worker,
        [this](int a, int b) { add("range " + std::to_string(a) + " " + std::to_string(b)); }, direct);
    QObject::connect(
        worker, &W::inputsReady, worker,
        [this](int p, WENLO::calc_types t, const CSolverCycleInputs&, const CSolverProductSelection&) {
            add("inputs " + std::to_string(p) + " " + std::to_string(t));
        },
        direct);
    QObject::connect(
        worker, &W::outputsReady, worker,
        [this](int p, WENLO::calc_types t) { add("outputs " + std::to_string(p) + " " + std::to_string(t)); }, direct);
    QObject::connect(
        worker, &W::pointsReady, worker,
        [this](int p, WENLO::calc_types t) { add("points " + std::to_string(p) + " " + std::to_string(t)); }, direct);
    QObject::connect(
        worker, &W::cycleReady, worker,
        [this](int p, WENLO::calc_types t) { add("cycle " + std::to_string(p) + " " + std::to_string(t)); }, direct);
    QObject::connect(
        worker, &W::progressValueChanged, worker, [this](int v) { add("progress " + std::to_string(v)); }, direct);
    QObject::connect(
        worker, &W::error, worker,
        [this](WENLO::calc_types t, glacimo::desktop::CSolverStatus s, const QString& m) {
            add("error " + std::to_string(t) + " " + std::to_string(s) + " '" + m.toStdString() + "'");
        },
        direct);
    QObject::connect(
        worker, &W::projectsReady, this, [this] { add("projects"); }, direct);
    QObject::connect(
        worker, &W::canceled, this, [this] { add("canceled"); }, direct);
    QObject::connect(
        worker, &W::finished, this, [this] { add("finished"); }, direct);
}

void SignalLog::add(std::string line)
{
    const std::lock_guard<std::mutex> guard(lock_);
    lines_.push_back(std::move(line));
}

std::vector<std::string> SignalLog::lines() const
{
    // The copy is made under the lock, so the caller's list stays the same while later signals are
    // added.
    const std::lock_guard<std::mutex> guard(lock_);
    return lines_;
}

namespace {

// Qt's message handler is a plain function without a context argument, so the captured lines live
// at file level and all captures share them.
std::mutex capture_lock;
QStringList captured;

// Takes messages of every type and does not pass them on, so they do not reach the previous
// handler during a capture.
void capture_handler(QtMsgType, const QMessageLogContext&, const QString& message)
{
    const std::lock_guard<std::mutex> guard(capture_lock);
    captured.append(message);
}

} // namespace

DebugCapture::DebugCapture()
{
    {
        // Emptied before the handler is installed; afterwards it could drop a line just captured.
        const std::lock_guard<std::mutex> guard(capture_lock);
        captured.clear();
    }
    previous_ = qInstallMessageHandler(capture_handler);
}

DebugCapture::~DebugCapture()
{
    qInstallMessageHandler(previous_);
}

bool DebugCapture::contains(const QString& text) const
{
    const std::lock_guard<std::mutex> guard(capture_lock);
    for (const QString& line : captured)
        if (line.contains(text))
            return true;
    return false;
}

Batch make_batch(int n, int project, WENLO::calc_types type)
{
    // The four lists run in parallel: entry i of each belongs to job i. With n = 3 the MT stage
    // gets products 1000, 1001 and 1002, and TeLT is 230, 231 and 232, so a job can be recognised
    // by its values.
    Batch batch;
    for (int i = 0; i < n; ++i) {
        batch.jobs.append({project, type});
        CSolverProductSelection selection;
        selection[CSOLVER_STAGE_MT] = {1000 + i};
        batch.selections.append(selection);
        CSolverCycleInputs inputs;
        inputs.TeLT = 230.0 + i;
        inputs.QeReqMT = 9000.0;
        batch.inputs.append(inputs);
        batch.constants.append(CSolverCycleIoObj{});
    }
    return batch;
}

int create_project()
{
    const glacimo::desktop::CSolverWrapper solver(scripted_solver_path());
    int32_t id = -1;
    // EXPECT rather than ASSERT, which cannot be used in a function that returns a value; after a
    // failure the caller still gets an id back.
    EXPECT_EQ(solver.ProjectCreate(id, STANDARD_BOOSTER), CSOLVER_SUCCESS);
    return id;
}

bool run_to_deletion(QMainWindowCalculationWorker* worker, int timeout_ms)
{
    // Taken before the start, because the worker may finish and be deleted at any moment after it.
    QPointer<QMainWindowCalculationWorker> alive(worker);
    QThreadPool::globalInstance()->start(worker);
    return wait_until([&] { return alive.isNull(); }, timeout_ms);
}

} // namespace calculation_test
