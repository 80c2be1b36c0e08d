// Main of the desktop's benchmark programs that build widgets: the one
// QApplication, on the offscreen platform, made before any benchmark runs
// and ended when the benchmarks have, before the program's static objects
// end. An application held in a static object of its own would end after the
// toolkit's own statics that its windows still need, and the program would
// crash at its end.

#include <benchmark/benchmark.h>

#include <QtWidgets/QApplication>

int main(int argc, char** argv)
{
    int qt_argc = 3;
    char name[] = "bench", option[] = "-platform", platform[] = "offscreen";
    char* qt_argv[] = {name, option, platform, nullptr};
    QApplication application(qt_argc, qt_argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
