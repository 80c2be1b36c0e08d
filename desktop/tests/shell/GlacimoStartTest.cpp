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

// Under a virtual X display the program opens its titled window maximised
// and keeps running. Its settings files go to a home folder of the test.
TEST(GlacimoStart, UnderAVirtualDisplayItOpensItsWindow)
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        GTEST_SKIP() << "Xvfb not installed";
    QProcess server;
    const QString display = desktop_test::start_virtual_display(server);
    ASSERT_FALSE(display.isEmpty()) << "no virtual display started";

    QProcessEnvironment env = without_display();
    env.insert(QStringLiteral("DISPLAY"), display);
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    env.insert(QStringLiteral("HOME"), home.path());
    env.remove(QStringLiteral("XDG_CONFIG_HOME"));
    env.remove(QStringLiteral("XDG_DATA_HOME"));
    QTemporaryDir output_dir;
    ASSERT_TRUE(output_dir.isValid());
    const QString error_file = output_dir.filePath(QStringLiteral("stderr.txt"));
    QProcess glacimo;
    glacimo.setProcessEnvironment(env);
    glacimo.setStandardOutputFile(QProcess::nullDevice());
    glacimo.setStandardErrorFile(error_file);
    glacimo.start(QCoreApplication::applicationDirPath() + "/Glacimo", QStringList());
    ASSERT_TRUE(glacimo.waitForStarted(kProgramHang_ms)) << "the program did not start";

    // The window is created first and shown (mapped) a moment later; beside
    // many other tests, under the sanitizers, the start may take minutes.
    constexpr int kPoll_ms = 100;
    constexpr int kShownHang_ms = 300000;
    desktop_test::WindowState window;
    for (int wait = 0; wait < kShownHang_ms / kPoll_ms; ++wait) {
        window = desktop_test::find_window(display.toLatin1(), QByteArrayLiteral("Vantor Glacimo - Glacimo v1.4.2 / "));
        if (window.viewable || glacimo.state() != QProcess::Running)
            break;
        QThread::msleep(kPoll_ms);
    }
    EXPECT_EQ(glacimo.state(), QProcess::Running) << read_text_file(error_file).toStdString();
    EXPECT_TRUE(window.found) << "no window of the program within " << kShownHang_ms / 1000 << " s";
    EXPECT_TRUE(window.viewable) << "the window was not shown within " << kShownHang_ms / 1000 << " s";
    // A bare X server has no window manager to maximise the window: it keeps
    // at least the form's size.
    EXPECT_GE(window.width, 1365);
    EXPECT_GE(window.height, 848);

    desktop_test::end_process(glacimo);
    desktop_test::end_process(server);
}
