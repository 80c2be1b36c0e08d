// Main of the desktop's GUI tests: widgets need a QApplication, which must
// exist before any test runs and outlive all of them. The offscreen platform
// renders without a display, so the tests run on build machines as they are.
//
// Built with GLACIMO_TEST_SESSION_LOCALE (a locale name), it starts the tests
// as a user's session in that locale starts the program: LANG names it when
// the application is made, which sets the process's locale from it, and the
// toolkit's default locale stays the session's. The locale is read from the
// application folder's "locales", which the build makes.
//
// Built with GLACIMO_TEST_X_DISPLAY, it runs the tests on the X platform as
// the program runs on a desktop: on a virtual X display (Xvfb) of its own
// whose resolution GLACIMO_TEST_FONT_DPI names (100 dpi, the server's own,
// unless given), at which the toolkit takes its fonts. Without Xvfb the
// tests run offscreen with the fonts forced to that resolution.

#include "support/QtLeakSuppressions.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QLocale>

#include <gtest/gtest.h>

#ifdef GLACIMO_TEST_SESSION_LOCALE
#include "platform/ApplicationFolder.h"
#endif
#ifdef GLACIMO_TEST_X_DISPLAY
#include "support/VirtualDisplay.h"
#endif

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);

    // GoogleTest has taken its own options; the platform is chosen by
    // QApplication's own command-line option rather than the environment.
    std::vector<std::string> args{argc > 0 ? argv[0] : "gui_test", "-platform", "offscreen"};
#ifdef GLACIMO_TEST_X_DISPLAY
    const QByteArray dpi =
        qEnvironmentVariableIsSet("GLACIMO_TEST_FONT_DPI") ? qgetenv("GLACIMO_TEST_FONT_DPI") : QByteArray("100");
    // The server outlives the application, whose connection it holds.
    QProcess server;
    const QString display = desktop_test::start_virtual_display(server, {QStringLiteral("1920x1200x24")},
                                                                {QStringLiteral("-dpi"), QString::fromLatin1(dpi)});
    if (display.isEmpty()) {
        std::fprintf(stderr, "Xvfb did not start: offscreen, the fonts at %s dpi\n", dpi.constData());
        ::setenv("QT_FONT_DPI", dpi.constData(), 1);
    } else {
        ::setenv("DISPLAY", display.toLocal8Bit().constData(), 1);
        ::unsetenv("QT_FONT_DPI");
        args[2] = "xcb";
    }
#endif
    std::vector<char*> qt_argv;
    for (auto& a : args)
        qt_argv.push_back(a.data());
    qt_argv.push_back(nullptr);
    int qt_argc = static_cast<int>(args.size());

    // Settings and data files of the tests go to the toolkit's test folders,
    // the per-user settings files to a folder of this process alone, so tests
    // never touch a user's files nor each other's.
    QStandardPaths::setTestModeEnabled(true);
#ifdef GLACIMO_TEST_SESSION_LOCALE
    ::setenv("LOCPATH", glacimo::platform::inApplicationFolder("locales").c_str(), 1);
    ::setenv("LANG", GLACIMO_TEST_SESSION_LOCALE, 1);
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_NUMERIC");
#else
    // The program takes its language and number format from the session's
    // locale; the tests read English texts and numbers with '.', so they run
    // in the plain locale whatever the machine's session is.
    ::setenv("LANG", "C.UTF-8", 1);
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LC_NUMERIC", "LANGUAGE"})
        ::unsetenv(variable);
#endif
    QApplication app(qt_argc, qt_argv.data());
    QTemporaryDir settings_dir(QDir::tempPath() + QStringLiteral("/glacimo-gui-test-XXXXXX"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings_dir.path());
#ifndef GLACIMO_TEST_SESSION_LOCALE
    // Numbers in texts are checked with '.' and no group separators, whatever
    // the machine's locale.
    QLocale::setDefault(QLocale::c());
#endif
    const int result = RUN_ALL_TESTS();
#ifdef GLACIMO_TEST_X_DISPLAY
    if (server.state() != QProcess::NotRunning)
        desktop_test::end_process(server);
#endif
    return result;
}
