// A seasonal year of a standard booster (12 bins by day and night, 24 jobs)
// on the real solver, from `calculate_cycle` to `finished`; the solver's own
// time per job; and the longest gap of a 5 ms timer on the GUI thread during
// the batch and during a cancel in its middle.

#include "RealBatchSetup.h"

#include "calculation/control/MainWindowCalculator.h"
#include "calculation/control/MainWindowStates.h"
#include "foundation/climate/ClimateTable.h"
#include "platform/ApplicationFolder.h"

#include "vaprix/vaprix.h"

#include <benchmark/benchmark.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QThreadPool>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>

#include <algorithm>
#include <memory>

namespace {

using namespace calculation_test;
namespace gd = glacimo::desktop;

//! A main window set up for the seasonal year, with its calculator.
struct SeasonalSetup {
    //! `solver_library`: empty for the application folder's solver.
    explicit SeasonalSetup(const std::string& solver_library = {})
    {
        QThreadPool::globalInstance()->setMaxThreadCount(1);
        const std::string folder = glacimo::platform::applicationFolder() + "/VAPRIX_FLUIDS/";
        set_fluid_path(folder.c_str());
        // Debug lines of the batches go nowhere, as in the program without a log.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        isolate_calculation_services(window);
        window.set_current_unit_system(ORVEK::Units::METRIC);
        for (const ClimateLocation& location : climate_table())
            window.ui->comboBox_seasonal->addItem(QString::fromStdString(location.name));
        set_up_real_configuration(window, real_configurations().front());
        for (size_t i = 0; i < climate_table().size(); ++i)
            if (climate_table()[i].bins.size() == 12) {
                window.ui->comboBox_seasonal->setCurrentIndex(static_cast<int>(i));
                break;
            }
        for (int bin = 0; bin < 12; ++bin)
            jobs << WENLO::weather_bin_job(bin, false) << WENLO::weather_bin_job(bin, true);
        calculator = new QMainWindowCalculator(&window, window.forms.get(), nullptr, solver_library);
        QObject::connect(calculator, &QMainWindowCalculator::seasonalFinished, [this] { ended = true; });
        QObject::connect(calculator, &QMainWindowCalculator::seasonalCanceled, [this] { ended = true; });
    }

    //! Runs one batch to its end; the longest gap (ms) of a 5 ms timer on
    //! this thread, and the longest after the batch's first 120 ms. With
    //! `cancel_after_ms` >= 0 the batch is cancelled that long after the GUI
    //! thread has seen it start.
    void run(double& longest_gap_ms, double& longest_gap_after_start_ms, int cancel_after_ms = -1)
    {
        ended = false;
        QElapsedTimer clock;
        clock.start();
        qint64 last = 0;
        longest_gap_ms = longest_gap_after_start_ms = 0.0;
        bool cancelled = false;
        // A cancel is timed from the batch's start on the GUI thread: one
        // sent before the worker exists would reach nobody.
        qint64 started_at = -1;
        const QMetaObject::Connection start = QObject::connect(calculator, &QMainWindowCalculator::seasonalStarted,
                                                               [&] { started_at = clock.elapsed(); });
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            const qint64 now = clock.elapsed();
            const double gap = static_cast<double>(now - last);
            if (gap > longest_gap_ms)
                longest_gap_at_ms = static_cast<double>(last);
            longest_gap_ms = std::max(longest_gap_ms, gap);
            if (last > 120)
                longest_gap_after_start_ms = std::max(longest_gap_after_start_ms, gap);
            last = now;
            if (cancel_after_ms >= 0 && !cancelled && started_at >= 0 && now - started_at >= cancel_after_ms) {
                cancelled = true;
                emit calculator->cancelSeasonal();
            }
        });
        timer.start(5);
        emit calculator->seasonalPending();
        calculator->calculate_cycle(jobs);
        // The program's own event loop: it sleeps until an event comes.
        QEventLoop loop;
        const QMetaObject::Connection quit = QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
            if (ended)
                loop.quit();
        });
        loop.exec();
        QObject::disconnect(quit);
        QObject::disconnect(start);
        timer.stop();
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    MainWindow window;
    QMainWindowCalculator* calculator = nullptr;
    QVector<WENLO::calc_types> jobs;
    bool ended = false;
    //! When the longest gap of the last run began, from the request. Units: ms.
    double longest_gap_at_ms = 0.0;
};

//! Runs the batch once per iteration; the longest timer gaps as counters.
void run_batches(benchmark::State& state, SeasonalSetup& setup, int cancel_after_ms)
{
    double gap = 0.0, gap_after_start = 0.0, worst = 0.0, worst_after_start = 0.0;
    for (auto _ : state) {
        setup.run(gap, gap_after_start, cancel_after_ms);
        if (gap > worst)
            state.counters["timer_gap_max_begins_at_ms"] = setup.longest_gap_at_ms;
        worst = std::max(worst, gap);
        worst_after_start = std::max(worst_after_start, gap_after_start);
    }
    state.counters["timer_gap_max_ms"] = worst;
    state.counters["timer_gap_after_start_max_ms"] = worst_after_start;
}

//! A setup of the benchmark's own, ended before the program's application.
std::unique_ptr<SeasonalSetup> setup_or_skip(benchmark::State& state)
{
    const std::string missing = glacimo::desktop::test_support::missing_solver_exports();
    if (!missing.empty()) {
        state.SkipWithError(missing.c_str());
        return nullptr;
    }
    return std::make_unique<SeasonalSetup>();
}

void BM_SeasonalYearToFinished(benchmark::State& state)
{
    const std::unique_ptr<SeasonalSetup> setup = setup_or_skip(state);
    if (setup == nullptr)
        return;
    run_batches(state, *setup, -1);
}

void BM_SeasonalYearCancelledInTheMiddle(benchmark::State& state)
{
    const std::unique_ptr<SeasonalSetup> setup = setup_or_skip(state);
    if (setup == nullptr)
        return;
    run_batches(state, *setup, static_cast<int>(state.range(0)));
}

//! The solver's own time per job: the 24 job records of the year calculated
//! on this thread, one project, without the batch's waits and signals.
void BM_SolverTimePerSeasonalJob(benchmark::State& state)
{
    const std::unique_ptr<SeasonalSetup> setup = setup_or_skip(state);
    if (setup == nullptr)
        return;
    gd::CSolverCycleInputs form;
    setup->calculator->get_cycle_settings(form);
    const gd::CSolverWrapper solver;
    gd::CSolverCycleIoObj constants;
    solver.GetCurrentConstants(constants);
    int32_t project = -1;
    solver.ProjectCreate(project, STANDARD_BOOSTER);
    for (const auto& [stage, ids] : real_configurations().front().stages)
        for (const long id : ids)
            solver.AddProductToStage(project, stage, id);
    const std::vector<ClimateBin>& bins = climate_table()[setup->window.ui->comboBox_seasonal->currentIndex()].bins;
    for (auto _ : state) {
        for (const WENLO::calc_types type : qAsConst(setup->jobs)) {
            gd::CSolverCycleInputs inputs = form;
            inputs.Tamb = bins[static_cast<size_t>(type) / 2].temperature;
            benchmark::DoNotOptimize(solver.Calculate(project, inputs, constants));
        }
    }
    state.SetItemsProcessed(state.iterations() * setup->jobs.size());
    solver.ProjectClose(project);
}

//! The same year on the solver stand-in whose every calculation takes
//! `state.range(0)` ms: the batch's own overhead and the GUI thread's gaps
//! without the real solver.
void BM_SeasonalYearOnStandIn(benchmark::State& state)
{
    const std::string path = glacimo::platform::inApplicationFolder("libglacimo_scripted_cycle_solver.so");
    glacimo::platform::DynamicLibrary stand_in(path);
    const auto set_delay = stand_in.function<void (*)(int32_t)>("scripted_solver_set_calculate_delay_ms");
    if (set_delay == nullptr) {
        state.SkipWithError("the solver stand-in is not built (build the calculation-control tests)");
        return;
    }
    set_delay(static_cast<int32_t>(state.range(0)));
    SeasonalSetup setup(path);
    run_batches(state, setup, static_cast<int>(state.range(1)));
}

} // namespace

BENCHMARK(BM_SeasonalYearOnStandIn)
    ->Args({30, -1})
    ->Args({30, 400})
    ->Args({30, 20}) // a cancel in the worker's first 100 ms waits for its lock
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);
BENCHMARK(BM_SeasonalYearToFinished)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_SeasonalYearCancelledInTheMiddle)
    ->Arg(500)
    ->Arg(20) // in the worker's first 100 ms: the cancel waits for its lock
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);
BENCHMARK(BM_SolverTimePerSeasonalJob)->Unit(benchmark::kMillisecond);
