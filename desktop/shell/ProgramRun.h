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

//! Runs the program; its exit code. `shown` (when given) runs once the main
//! window is shown, before the event loop starts: the program's own session
//! tests drive the window through it.
int run_program(int argc, char** argv, const std::function<void(MainWindow&)>& shown = {});

} // namespace glacimo::shell
