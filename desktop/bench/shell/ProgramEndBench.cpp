// What a user waits for when ending the program: from Ctrl+Q, SIGTERM or
// SIGINT during a design calculation of ten thousand MT units until the
// process has ended with the session written (the session driver), and from
// SIGTERM at a point of the start until the process has ended (the signal
// driver). Each run has a fresh home folder; the drivers run on the offscreen
// platform as in the tests of the end, which check what the end leaves.

#include "support/DriverProcess.h"

#include <benchmark/benchmark.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

#include <csignal>

#include <sys/types.h>

namespace {

//! The longest the start of a driver may take before the end is timed.
//! Units: ms.
constexpr int kStartHang_ms = 300000;

//! Starts `driver` with `argument` in a fresh home folder and waits for its
//! line `ready`; then, with a signal number, sends the signal, or with a line
//! `ending` waits for that line, which the driver writes as it ends itself
//! (without either, the driver ends itself right after `ready`). The time
//! from there to the process's end is the iteration's time.
void time_end(benchmark::State& state, const char* driver, const char* argument, const char* ready, int signal_number,
              const char* ending)
{
    for (auto _ : state) {
        QTemporaryDir home;
        QTemporaryDir output;
        QProcess child;
        if (!start_driver(child, QString::fromLatin1(driver), QString::fromLatin1(argument), home.path(),
                          output.filePath(QStringLiteral("stderr.txt")))) {
            state.SkipWithError("the driver did not start");
            break;
        }
        if (!wait_for_line(child, ready, kStartHang_ms)) {
            wait_for_end(child, 0);
            state.SkipWithError("the driver did not reach the point of its end");
            break;
        }
        QElapsedTimer clock;
        if (signal_number != 0) {
            clock.start();
            ::kill(static_cast<pid_t>(child.processId()), signal_number);
        } else if (ending != nullptr) {
            const bool announced = wait_for_line(child, ending, kDriverStartHang_ms);
            clock.start();
            if (!announced) {
                wait_for_end(child, 0);
                state.SkipWithError("the driver did not announce its end");
                break;
            }
        } else {
            clock.start();
        }
        const bool ended = wait_for_end(child);
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) * 1e-9);
        if (!ended || child.exitStatus() != QProcess::NormalExit) {
            state.SkipWithError("the program did not end by itself");
            break;
        }
    }
}

void BM_SessionEndDuringADesign(benchmark::State& state, const char* argument, int signal_number)
{
    time_end(state, "glacimo_session_driver", argument, "calculating", signal_number, "closing");
}
BENCHMARK_CAPTURE(BM_SessionEndDuringADesign, CtrlQ, "close", 0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_SessionEndDuringADesign, SIGTERM, "wait", SIGTERM)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_SessionEndDuringADesign, SIGINT, "wait", SIGINT)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

void BM_EndAfterASignalInTheStart(benchmark::State& state, const char* point)
{
    time_end(state, "glacimo_signal_driver", point, "signal", 0, nullptr);
}
BENCHMARK_CAPTURE(BM_EndAfterASignalInTheStart, window_building, "window_building")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_EndAfterASignalInTheStart, splash_closed, "splash_closed")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_EndAfterASignalInTheStart, loop_running, "loop_running")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace
