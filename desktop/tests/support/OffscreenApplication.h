#pragma once
// The one QApplication of a benchmark program, on the offscreen platform,
// made on first use (Google Benchmark's main makes none).

#include <QtWidgets/QApplication>

namespace desktop_test {

inline QApplication& offscreen_application()
{
    static int argc = 3;
    static char name[] = "bench", option[] = "-platform", platform[] = "offscreen";
    static char* argv[] = {name, option, platform, nullptr};
    static QApplication app(argc, argv);
    return app;
}

} // namespace desktop_test
