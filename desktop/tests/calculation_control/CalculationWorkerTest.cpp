// The calculation worker against the scripted stand-in solver: the signal
// sequences of a batch, its failure and cancel paths, the automatic
// selection's MT capacity, the consistency check, and the worker's lifetime
// under cancels at random moments.

#include "WorkerTestSupport.h"

#include "foundation/solver/SolverWrapper.h"

#include <gtest/gtest.h>

#include <QtCore/QPointer>
#include <QtTest/QSignalSpy>

#include <random>

namespace {

using namespace calculation_test;
using Lines = std::vector<std::string>;

// Runs the worker against a scripted solver and compares the signals it emits, recorded as text
// lines, with the expected sequence. The global pool is cut to one thread, so pooled workers run
// one after another, and TearDown waits for the pool before the solver member is destroyed. A
// worker normally deletes itself after its run, so logs and spies are attached beforehand and the
// raw pointer must not be used afterwards. The derived fixture switches this deletion off for
// tests that need the worker after or during its run.
class WorkerTest : public ::testing::Test {
protected:
    void SetUp() override { QThreadPool::globalInstance()->setMaxThreadCount(1); }
    void TearDown() override { QThreadPool::globalInstance()->waitForDone(); }

    //! A worker on the stand-in with the batch set.
    QMainWindowCalculationWorker* make_worker(const Batch& batch)
    {
        auto* worker = new QMainWindowCalculationWorker(nullptr, scripted_solver_path());
        worker->setJobs(batch.jobs, batch.selections, batch.inputs, batch.constants);
        return worker;
    }

    ScriptedSolver solver;
};

TEST_F(WorkerTest, ZeroJobsEndAsAnErrorWithoutSolverCalls)
{
    auto* worker = make_worker(Batch{});
    SignalLog log(worker);
    ASSERT_TRUE(run_to_deletion(worker)) << "the worker did not end and delete itself";
    // An empty batch still announces its start and range, then reports an error and ends with
    // canceled, not finished.
    EXPECT_EQ(log.lines(), (Lines{"started", "range 0 0", "error 33 1 ''", "canceled"}));
    EXPECT_EQ(solver.calculations(), 0);
    EXPECT_EQ(solver.cancels(), 0);
    EXPECT_EQ(solver.closed(), 0);
}

TEST_F(WorkerTest, FailingSecondCalculateStopsTheBatchWithItsStatus)
{
    const int project = create_project();
    // The index counts from 0, so 1 makes the second calculation fail.
    solver.setCalculateResult(1, CSOLVER_ENVELOPE_EXCEEDED);
    auto* worker = make_worker(make_batch(3, project, WENLO::CYCLE_CALCULATION));
    SignalLog log(worker);
    QSignalSpy errors(worker, &QMainWindowCalculationWorker::error);
    ASSERT_TRUE(run_to_deletion(worker)) << "the worker did not end and delete itself";
    const std::string p = std::to_string(project);
    // Job 1 runs through to its progress. Job 2 gets as far as its inputs and then the error, with
    // no outputs, and job 3 never begins, which leaves two calculations.
    EXPECT_EQ(log.lines(),
              (Lines{"started", "range 0 3", "inputs " + p + " 27", "outputs " + p + " 27", "points " + p + " 27",
                     "cycle " + p + " 27", "progress 1", "inputs " + p + " 27", "error 27 11 ''", "canceled"}));
    ASSERT_EQ(errors.count(), 1);
    EXPECT_EQ(errors.at(0).at(1).value<glacimo::desktop::CSolverStatus>(), CSOLVER_ENVELOPE_EXCEEDED);
    EXPECT_EQ(solver.calculations(), 2);
    // The destructor closed the batch's project.
    EXPECT_EQ(solver.openProjects(), 0);
}

TEST_F(WorkerTest, CompleteBatchEndsWithProjectsReadyAndFinished)
{
    const int project = create_project();
    auto* worker = make_worker(make_batch(2, project, WENLO::MIN_MT_CAPACITY));
    SignalLog log(worker);
    QSignalSpy outputs(worker, &QMainWindowCalculationWorker::outputsReady);
    ASSERT_TRUE(run_to_deletion(worker)) << "the worker did not end and delete itself";
    const Lines lines = log.lines();
    ASSERT_GE(lines.size(), 4u);
    // The last progress value arrives twice in this run, and projects comes before finished. Only
    // the ending is compared here.
    EXPECT_EQ(Lines(lines.end() - 4, lines.end()), (Lines{"progress 2", "progress 2", "projects", "finished"}));
    ASSERT_EQ(outputs.count(), 2);
    // The spy keeps arguments by position: at(1) is the second job's signal and at(2) its third
    // argument.
    const auto results = outputs.at(1).at(2).value<glacimo::desktop::CSolverCycleOutputsPartLoads>();
    EXPECT_EQ(results.value(1).value(CSOLVER_STAGE_MT).Qe, 2001.0);
}

// A cancel from the GUI thread while the second of three calculations runs:
// that calculation returns early, nothing more of job 2 is signalled.
TEST_F(WorkerTest, CancelDuringTheSecondJobEndsWithCanceledOnly)
{
    const int project = create_project();
    solver.setCalculateDelay_ms(20000);
    auto* worker = make_worker(make_batch(3, project, WENLO::CYCLE_CALCULATION));
    solver.setCalculateDelay_ms(0);
    SignalLog log(worker);
    QPointer<QMainWindowCalculationWorker> alive(worker);
    // The first calculation is quick; the second one waits for the cancel.
    QObject::connect(
        worker, &QMainWindowCalculationWorker::progressValueChanged, worker,
        [this](int) { solver.setCalculateDelay_ms(20000); }, Qt::DirectConnection);
    QThreadPool::globalInstance()->start(worker);
    // Both conditions are needed: the second calculation has been counted and is still running, so
    // the cancel hits it midway.
    ASSERT_TRUE(wait_until([&] { return solver.calculations() == 2 && solver.calculating() == 1; }))
        << "the second job did not begin its calculation";
    // Queued, so the cancel runs from the event loop of the thread the worker object belongs to,
    // while this test waits below.
    QMetaObject::invokeMethod(worker, "cancel", Qt::QueuedConnection);
    ASSERT_TRUE(wait_until([&] { return alive.isNull(); })) << "the worker did not end and delete itself";
    const std::string p = std::to_string(project);
    EXPECT_EQ(log.lines(),
              (Lines{"started", "range 0 3", "inputs " + p + " 27", "outputs " + p + " 27", "points " + p + " 27",
                     "cycle " + p + " 27", "progress 1", "inputs " + p + " 27", "canceled"}));
    EXPECT_EQ(solver.cancels(), 3); // once per job of the queue
    EXPECT_EQ(solver.calculations(), 2);
}

// A cancel that reaches the worker after the last job: the batch's ending
// follows the flag as the final check reads it. Sent on the worker's own
// thread at a signal before or after that check.
TEST_F(WorkerTest, CancelAfterTheLastJobEndsAsTheFinalCheckFindsTheFlag)
{
    struct Case {
        const char* name;
        bool before_the_check; // at the last job's progress, else at projectsReady
        Lines tail;
        const char* never; // a line the batch must not emit
    };
    const Case cases[] = {
        {"before the check: cancelled", true, {"progress 3", "canceled"}, "finished"},
        {"after the check: finished", false, {"progress 3", "projects", "finished"}, "canceled"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int project = create_project();
        auto* worker = make_worker(make_batch(3, project, WENLO::CYCLE_CALCULATION));
        SignalLog log(worker);
        using W = QMainWindowCalculationWorker;
        if (c.before_the_check) {
            QObject::connect(
                worker, &W::progressValueChanged, worker,
                [worker, sent = false](int value) mutable {
                    // The final progress value can be signalled more than once, as the batch of
                    // two above shows, so the flag keeps the cancel to a single call.
                    if (value == 3 && !sent) {
                        sent = true;
                        worker->cancel();
                    }
                },
                Qt::DirectConnection);
        } else {
            // projectsReady is emitted after the final check, so this cancel comes too late to
            // change the ending.
            QObject::connect(
                worker, &W::projectsReady, worker, [worker] { worker->cancel(); }, Qt::DirectConnection);
        }
        ASSERT_TRUE(run_to_deletion(worker)) << "the worker did not end and delete itself";
        const Lines lines = log.lines();
        ASSERT_GE(lines.size(), c.tail.size());
        EXPECT_EQ(Lines(lines.end() - static_cast<std::ptrdiff_t>(c.tail.size()), lines.end()), c.tail);
        for (const std::string& line : lines)
            EXPECT_NE(line, c.never);
        // The tail shows only how the batch ended. This also rules out a projects line anywhere
        // earlier in a cancelled batch.
        if (c.before_the_check) {
            for (const std::string& line : lines)
                EXPECT_NE(line, "projects");
        }
    }
}

TEST_F(WorkerTest, AutomaticSelectionSignalsTheFormCapacityAndSendsMinusOne)
{
    const int project = create_project();
    auto* worker = make_worker(make_batch(1, project, WENLO::AUTO_SELECTION));
    QSignalSpy inputs(worker, &QMainWindowCalculationWorker::inputsReady);
    ASSERT_TRUE(run_to_deletion(worker)) << "the worker did not end and delete itself";
    ASSERT_EQ(inputs.count(), 1);
    // The signal carries the capacity from the form, 9000, while the solver receives -1 in the
    // same field, as checked below.
    EXPECT_EQ(inputs.at(0).at(2).value<glacimo::desktop::CSolverCycleInputs>().QeReqMT, 9000.0);
    int32_t seen_project = -1;
    ::CSolverCycleInputs seen{};
    ASSERT_TRUE(solver.calculation(0, seen_project, seen));
    EXPECT_EQ(seen_project, project);
    EXPECT_EQ(seen.QeReqMT, -1.0);
}

// Queues of unequal length end the batch before any solver call.
TEST_F(WorkerTest, UnequalQueuesEndAtTheConsistencyCheck)
{
    const int project = create_project();
    Batch batch = make_batch(2, project, WENLO::CYCLE_CALCULATION);
    // Leaves two jobs but only one set of constants.
    batch.constants.removeLast();
    auto* worker = make_worker(batch);
    SignalLog log(worker);
    DebugCapture debug;
    ASSERT_TRUE(run_to_deletion(worker)) << "the worker did not end and delete itself";
    // Neither a range nor an error is signalled; the reason appears only in the debug output.
    EXPECT_EQ(log.lines(), (Lines{"started", "canceled"}));
    EXPECT_TRUE(debug.contains(QStringLiteral("due to vector size mismatch.")));
    EXPECT_EQ(solver.calculations(), 0);
}

// A worker kept alive by the test: its own deletion switched off.
class KeptWorkerTest : public WorkerTest {
protected:
    std::unique_ptr<QMainWindowCalculationWorker> keep(QMainWindowCalculationWorker* worker)
    {
        // Must happen before the run. Otherwise the worker's own deletion and the unique_ptr would
        // both delete it.
        QObject::disconnect(worker, &QMainWindowCalculationWorker::runReturned, worker, &QObject::deleteLater);
        return std::unique_ptr<QMainWindowCalculationWorker>(worker);
    }
};

TEST_F(KeptWorkerTest, SecondRunWithoutResetEndsAtTheConsistencyCheck)
{
    const int project = create_project();
    auto worker = keep(make_worker(make_batch(1, project, WENLO::CYCLE_CALCULATION)));
    // Called directly, without the pool: the batch is done when start() returns, so the count can
    // be checked at once.
    worker->start();
    ASSERT_EQ(solver.calculations(), 1);
    SignalLog log(worker.get());
    DebugCapture debug;
    // The jobs are not set again, and what the first run left behind no longer passes the size
    // check.
    worker->start();
    EXPECT_EQ(log.lines(), (Lines{"started", "canceled"}));
    EXPECT_TRUE(debug.contains(QStringLiteral("due to vector size mismatch.")));
    EXPECT_EQ(solver.calculations(), 1);
}

TEST_F(KeptWorkerTest, RunWhileRunningOnlyLogs)
{
    const int project = create_project();
    solver.setCalculateDelay_ms(20000);
    auto worker = keep(make_worker(make_batch(1, project, WENLO::CYCLE_CALCULATION)));
    QSignalSpy ended(worker.get(), &QMainWindowCalculationWorker::runReturned);
    QThreadPool::globalInstance()->start(worker.get());
    ASSERT_TRUE(wait_until([&] { return solver.calculating() == 1; })) << "no calculation began";
    {
        // The inner scope ends both recordings before the cancel, so they hold only what the
        // second run() call causes.
        DebugCapture debug;
        SignalLog log(worker.get());
        // Called on the test's thread while the pool thread is inside the calculation. It must
        // return without signals and without a second calculation.
        worker->run();
        EXPECT_TRUE(debug.contains(QStringLiteral("Calculation already running for worker")));
        EXPECT_TRUE(log.lines().empty());
    }
    EXPECT_EQ(solver.calculations(), 1);
    worker->cancel();
    // The pool must be finished with the worker before the unique_ptr deletes it at the end of the
    // test.
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_EQ(solver.calculations(), 1);
}

TEST_F(KeptWorkerTest, DestructionClosesEveryProjectOfTheQueue)
{
    Batch batch = make_batch(3, create_project(), WENLO::AUTO_SELECTION);
    // Each job gets a project of its own, so three projects are open and not one shared by the
    // whole queue.
    batch.jobs[1].first = create_project();
    batch.jobs[2].first = create_project();
    auto worker = keep(make_worker(batch));
    ASSERT_EQ(solver.openProjects(), 3);
    // The batch was never run, so the closing is the destructor's work alone.
    worker.reset();
    EXPECT_EQ(solver.openProjects(), 0);
    EXPECT_EQ(solver.closed(), 3);
}

// Cancels at random moments (their start value printed) against calculations of a few
// milliseconds: every worker is deleted exactly once, after its run, and
// every project is closed.
TEST_F(WorkerTest, CancelAtRandomMomentsDeletesEachWorkerOnceAndClosesEveryProject)
{
#if defined(GLACIMO_SANITIZE)
    constexpr int kRounds = 25;
#else
    constexpr int kRounds = 60;
#endif
    const unsigned random_start = std::random_device{}();
    std::cout << "cancel stress random start " << random_start << std::endl;
    // Using the printed value again repeats the job counts and waiting times, though thread timing
    // still varies.
    SCOPED_TRACE("random start " + std::to_string(random_start));
    std::mt19937 random(random_start);
    // Four jobs of 3 ms make about 12 ms of calculation, so waits of 0 to 150 ms can place the
    // cancel before, during or after the batch.
    std::uniform_int_distribution<int> cancel_after_ms(0, 150);
    std::uniform_int_distribution<int> job_count(0, 4);
    solver.setCalculateDelay_ms(3);

    int destroyed = 0;
    QObject canceller;
    for (int round = 0; round < kRounds; ++round) {
        const int jobs = job_count(random);
        // Without jobs no project is created, as no queue entry would hold it for closing and the
        // final count of open projects would not be 0.
        Batch batch = make_batch(jobs, jobs > 0 ? create_project() : -1, WENLO::CYCLE_CALCULATION);
        // Starts at 1 because job 0 already has the project passed to make_batch.
        for (int i = 1; i < jobs; ++i)
            batch.jobs[i].first = create_project();
        auto* worker = make_worker(batch);
        QObject::connect(worker, &QObject::destroyed, &canceller, [&destroyed] { ++destroyed; });
        QPointer<QMainWindowCalculationWorker> alive(worker);
        QThreadPool::globalInstance()->start(worker);
        const int wait_ms = cancel_after_ms(random);
        // The condition is never true, so this simply waits for the drawn time.
        wait_until([] { return false; }, wait_ms);
        // The worker may have finished and been deleted during the wait. The QPointer is then
        // null, while the raw pointer would dangle.
        if (alive)
            QMetaObject::invokeMethod(worker, "cancel", Qt::QueuedConnection);
        ASSERT_TRUE(wait_until([&] { return alive.isNull(); })) << "round " << round;
        // Exactly one deletion per round: after round 0 the count is 1, and a second deletion of
        // the same worker would make it 2.
        EXPECT_EQ(destroyed, round + 1);
    }
    QThreadPool::globalInstance()->waitForDone();
    // A last short wait gives a late extra deletion the chance to show up in the count.
    wait_until([] { return false; }, 20);
    EXPECT_EQ(destroyed, kRounds);
    EXPECT_EQ(solver.openProjects(), 0);
    EXPECT_EQ(solver.created(), solver.closed());
}

} // namespace
