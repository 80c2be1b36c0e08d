#pragma once
// The desktop program's run once the display is known to answer: identity
// and crash reporter, splash screen while the main window is built, the
// toolkit's process-wide settings, the event loop, and an end that never
// waits without limit for a calculation.

#include <functional>

class MainWindow;

namespace glacimo::shell {

//! How long the program's end waits for work still running on the pool
//! after the window has closed (which waited 500 ms itself). Units: ms.
constexpr int kPoolWaitAtExit_ms = 2500;

//! The points of the start between which a termination signal may arrive.
enum class StartPhase {
    window_building, //!< the splash shows; the main window is about to be built
    splash_closing,  //!< the window is shown; the splash is about to close on it
    splash_closed,   //!< the splash has closed; the event loop has not started
};

//! Runs the program; its exit code. `shown` (when given) runs once the main
//! window is shown, before the event loop starts: the program's own session
//! tests drive the window through it. `at_phase` (when given) runs at each
//! point of the start: the tests of a signal during the start raise it there.
//!
//! SIGTERM or SIGINT at any point ends the program: before the window is
//! built without writing anything, afterwards as closing the window does.
int run_program(int argc, char** argv, const std::function<void(MainWindow&)>& shown = {},
                const std::function<void(StartPhase)>& at_phase = {});

} // namespace glacimo::shell
