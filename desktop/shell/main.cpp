// The desktop program: refuses to start without a display, then runs.

#include "shell/DisplayCheck.h"
#include "shell/ProgramRun.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (!display_available(argc, argv)) {
        std::fputs(no_display_message(), stderr);
        return 1;
    }
    return glacimo::shell::run_program(argc, argv);
}
