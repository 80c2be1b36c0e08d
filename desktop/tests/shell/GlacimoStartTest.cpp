// Starting the program without a display ends with a message and status 1,
// before the toolkit would abort.

#include "shell/DisplayCheck.h"

#include "support/VirtualDisplay.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QProcessEnvironment>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>

#include <cstdlib>
#include <string>

namespace {

//! The longest a test waits for the program to start or end. A bound for a
//! hang only. Units: ms.
constexpr int kProgramHang_ms = 60000;

QProcessEnvironment without_display()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    return env;
}

//! Whole text of a small file, empty when it cannot be read.
QString read_text_file(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
}

//! Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name)
    {
        if (const char* old = std::getenv(name)) {
            had_ = true;
            old_ = old;
        }
        if (value != nullptr)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv()
    {
        if (had_)
            setenv(name_, old_.c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    bool had_ = false;
    std::string old_;
};

} // namespace

TEST(GlacimoStart, WithoutADisplayItSaysSoAndEndsWithStatusOne)
{
    QProcess glacimo;
    glacimo.setProcessEnvironment(without_display());
    glacimo.start(QCoreApplication::applicationDirPath() + "/Glacimo", QStringList());
    ASSERT_TRUE(glacimo.waitForStarted(kProgramHang_ms)) << "the program did not start";
    ASSERT_TRUE(glacimo.waitForFinished(kProgramHang_ms)) << "the program did not end by itself";
    EXPECT_EQ(glacimo.exitStatus(), QProcess::NormalExit) << "crashed";
    EXPECT_EQ(glacimo.exitCode(), 1);
    const QString error = QString::fromLocal8Bit(glacimo.readAllStandardError());
    EXPECT_TRUE(error.contains(QLatin1String("needs a graphical display"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QLatin1String("xvfb-run -a"))) << error.toStdString();
}

TEST(GlacimoStart, AnXDisplayThatDoesNotAnswerCountsAsNone)
{
    ScopedEnv platform("QT_QPA_PLATFORM", nullptr);
    ScopedEnv display("DISPLAY", ":4711");
    char program[] = "Glacimo";
    char* argv[] = {program, nullptr};
    EXPECT_FALSE(display_available(1, argv));

    char option[] = "-display";
    char no_server[] = ":4712";
    char* with_option[] = {program, option, no_server, nullptr};
    EXPECT_FALSE(display_available(3, with_option));
}

// Another platform than X11 reports its own failures.
TEST(GlacimoStart, AChosenPlatformOtherThanX11IsLeftToTheToolkit)
{
    ScopedEnv display("DISPLAY", nullptr);
    char program[] = "Glacimo";
    char option[] = "-platform";
    char offscreen[] = "offscreen";
    char* argv[] = {program, option, offscreen, nullptr};
    EXPECT_TRUE(display_available(3, argv));

    ScopedEnv platform("QT_QPA_PLATFORM", "offscreen");
    char* plain[] = {program, nullptr};
    EXPECT_TRUE(display_available(1, plain));

    ScopedEnv x11("QT_QPA_PLATFORM", "xcb");
    EXPECT_FALSE(display_available(1, plain));
}

//! The program under a virtual display, with a home folder of its own for
//! its settings files and its standard error in a file.
class ProgramOnDisplay {
public:
    //! Starts the program on `display` (":N" or ":N.S").
    explicit ProgramOnDisplay(const QString& display) : display_(display)
    {
        QProcessEnvironment env = without_display();
        env.insert(QStringLiteral("DISPLAY"), display);
        env.insert(QStringLiteral("HOME"), home_.path());
        env.remove(QStringLiteral("XDG_CONFIG_HOME"));
        env.remove(QStringLiteral("XDG_DATA_HOME"));
        process.setProcessEnvironment(env);
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(error_file());
        process.start(QCoreApplication::applicationDirPath() + "/Glacimo", QStringList());
    }

    ~ProgramOnDisplay() { desktop_test::end_process(process); }

    //! Whether the program started; its folders were made.
    bool started() { return home_.isValid() && output_.isValid() && process.waitForStarted(kProgramHang_ms); }

    //! Waits until the program's window is shown or the program has ended.
    //! The window is created first and shown (mapped) a moment later; beside
    //! many other tests, under the sanitizers, the start may take minutes.
    desktop_test::WindowState shown_window()
    {
        constexpr int kPoll_ms = 100;
        desktop_test::WindowState window;
        for (int wait = 0; wait < kShownHang_ms / kPoll_ms; ++wait) {
            window =
                desktop_test::find_window(display_.toLatin1(), QByteArrayLiteral("Vantor Glacimo - Glacimo v1.4.2 / "));
            if (window.viewable || process.state() != QProcess::Running)
                break;
            QThread::msleep(kPoll_ms);
        }
        return window;
    }

    //! What the program wrote to its standard error.
    QString errors() const { return read_text_file(error_file()); }

    //! The longest the window takes to show. A bound for a hang only. Units: ms.
    static constexpr int kShownHang_ms = 300000;

    QProcess process;

private:
    QString error_file() const { return output_.filePath(QStringLiteral("stderr.txt")); }

    QString display_;
    QTemporaryDir home_;
    QTemporaryDir output_;
};

// Under a virtual X display the program opens its titled window maximised
// and keeps running. Its settings files go to a home folder of the test.
TEST(GlacimoStart, UnderAVirtualDisplayItOpensItsWindow)
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        GTEST_SKIP() << "Xvfb not installed";
    QProcess server;
    const QString display = desktop_test::start_virtual_display(server);
    ASSERT_FALSE(display.isEmpty()) << "no virtual display started";
    {
        ProgramOnDisplay glacimo(display);
        ASSERT_TRUE(glacimo.started()) << "the program did not start";
        const desktop_test::WindowState window = glacimo.shown_window();
        EXPECT_EQ(glacimo.process.state(), QProcess::Running) << glacimo.errors().toStdString();
        EXPECT_TRUE(window.found) << "no window of the program within " << ProgramOnDisplay::kShownHang_ms / 1000
                                  << " s";
        EXPECT_TRUE(window.viewable) << "the window was not shown within " << ProgramOnDisplay::kShownHang_ms / 1000
                                     << " s";
        // A bare X server has no window manager to maximise the window: it
        // keeps the form's size where the screen has room for it.
        EXPECT_GE(window.width, 1365);
        EXPECT_GE(window.height, 848);
    }
    desktop_test::end_process(server);
}

// On small screens (1366 x 768 and 1280 x 800, one program on each screen of
// one virtual display) the window the program opens lies on the screen. A
// bare X server has no window manager to maximise it: the window shows as it
// is restored, and as a window manager restores it.
TEST(GlacimoStart, OnSmallScreensTheRestoredWindowLiesOnTheScreen)
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        GTEST_SKIP() << "Xvfb not installed";
    QProcess server;
    const QString display =
        desktop_test::start_virtual_display(server, {QStringLiteral("1366x768x24"), QStringLiteral("1280x800x24")});
    ASSERT_FALSE(display.isEmpty()) << "no virtual display started";
    {
        ProgramOnDisplay on_first(display + QStringLiteral(".0"));
        ProgramOnDisplay on_second(display + QStringLiteral(".1"));
        for (ProgramOnDisplay* glacimo : {&on_first, &on_second}) {
            SCOPED_TRACE(glacimo == &on_first ? "1366 x 768" : "1280 x 800");
            ASSERT_TRUE(glacimo->started()) << "the program did not start";
            const desktop_test::WindowState window = glacimo->shown_window();
            ASSERT_TRUE(window.viewable) << glacimo->errors().toStdString();
            EXPECT_EQ(window.screen_width, glacimo == &on_first ? 1366 : 1280);
            EXPECT_GE(window.x, 0);
            EXPECT_GE(window.y, 0);
            EXPECT_LE(window.x + window.width, window.screen_width)
                << window.width << " x " << window.height << " at " << window.x << ", " << window.y;
            EXPECT_LE(window.y + window.height, window.screen_height)
                << window.width << " x " << window.height << " at " << window.x << ", " << window.y;
        }
    }
    desktop_test::end_process(server);
}
