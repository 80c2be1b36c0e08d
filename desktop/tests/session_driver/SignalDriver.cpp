// The desktop program as its users run it, sending itself SIGTERM at one
// named point of its start, for the tests of a signal during the start. The
// argument names the point: "window_building", "splash_closing",
// "splash_closed" (see StartPhase) or "loop_running" (the first event the
// event loop handles). It writes "signal" to its output just before it raises
// the signal. Its settings files are the program's own, wherever the
// environment's home places them.

#include "shell/MainWindow.h"
#include "shell/ProgramRun.h"
#include "support/QtLeakSuppressions.h"

#include <QtCore/QMetaObject>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>

namespace {

using glacimo::shell::StartPhase;

void raise_termination()
{
    std::printf("signal\n");
    std::fflush(stdout);
    std::raise(SIGTERM);
}

std::optional<StartPhase> phase_named(const char* name)
{
    const struct {
        const char* name;
        StartPhase phase;
    } phases[] = {{"window_building", StartPhase::window_building},
                  {"splash_closing", StartPhase::splash_closing},
                  {"splash_closed", StartPhase::splash_closed}};
    for (const auto& row : phases)
        if (std::strcmp(row.name, name) == 0)
            return row.phase;
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s window_building|splash_closing|splash_closed|loop_running\n", argv[0]);
        return 2;
    }
    const std::optional<StartPhase> at = phase_named(argv[1]);
    const bool in_loop = std::strcmp(argv[1], "loop_running") == 0;
    int program_argc = 1;
    return glacimo::shell::run_program(
        program_argc, argv,
        [in_loop](MainWindow& window) {
            // A queued call runs with the first events the loop handles.
            if (in_loop)
                QMetaObject::invokeMethod(&window, &raise_termination, Qt::QueuedConnection);
        },
        [at](StartPhase reached) {
            if (at && *at == reached)
                raise_termination();
        });
}
