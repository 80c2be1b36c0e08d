// Starting the program without a display ends with a message and status 1,
// before the toolkit would abort.

#include "shell/DisplayCheck.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QProcess>
#include <QtCore/QProcessEnvironment>
#include <QtCore/QStandardPaths>
#include <QtCore/QThread>

#include <unistd.h>

#include <cstdlib>
#include <string>

namespace {

QProcessEnvironment without_display()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    return env;
}

//! Sets an environment variable for the life of the object.
class ScopedEnv
{
public:
    ScopedEnv(const char *name, const char *value) : name_(name)
    {
        if (const char *old = std::getenv(name)) {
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
    const char *name_;
    bool had_ = false;
    std::string old_;
};

} // namespace

TEST(GlacimoStart, WithoutADisplayItSaysSoAndEndsWithStatusOne)
{
    QProcess glacimo;
    glacimo.setProcessEnvironment(without_display());
    glacimo.start(QCoreApplication::applicationDirPath() + "/Glacimo", QStringList());
    ASSERT_TRUE(glacimo.waitForStarted(10000));
    ASSERT_TRUE(glacimo.waitForFinished(30000));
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
    char *argv[] = {program, nullptr};
    EXPECT_FALSE(display_available(1, argv));

    char option[] = "-display";
    char no_server[] = ":4712";
    char *with_option[] = {program, option, no_server, nullptr};
    EXPECT_FALSE(display_available(3, with_option));
}

// Another platform than X11 reports its own failures.
TEST(GlacimoStart, AChosenPlatformOtherThanX11IsLeftToTheToolkit)
{
    ScopedEnv display("DISPLAY", nullptr);
    char program[] = "Glacimo";
    char option[] = "-platform";
    char offscreen[] = "offscreen";
    char *argv[] = {program, option, offscreen, nullptr};
    EXPECT_TRUE(display_available(3, argv));

    ScopedEnv platform("QT_QPA_PLATFORM", "offscreen");
    char *plain[] = {program, nullptr};
    EXPECT_TRUE(display_available(1, plain));

    ScopedEnv x11("QT_QPA_PLATFORM", "xcb");
    EXPECT_FALSE(display_available(1, plain));
}

// Under a virtual X display the program opens its titled window at the
// form's size and keeps running.
TEST(GlacimoStart, UnderAVirtualDisplayItOpensItsWindow)
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString xwininfo = QStandardPaths::findExecutable(QStringLiteral("xwininfo"));
    if (xvfb.isEmpty() || xwininfo.isEmpty())
        GTEST_SKIP() << "Xvfb or xwininfo not installed";

    // A display number of our own, away from those of other test runs.
    QProcess server;
    QString display;
    for (int attempt = 0; attempt < 20 && display.isEmpty(); ++attempt) {
        const QString candidate = QStringLiteral(":%1").arg(300 + (getpid() + attempt * 37) % 600);
        server.start(xvfb, {candidate, QStringLiteral("-screen"), QStringLiteral("0"),
                            QStringLiteral("1920x1080x24"), QStringLiteral("-nolisten"),
                            QStringLiteral("tcp")});
        if (!server.waitForStarted(5000))
            continue;
        const QByteArray name = candidate.toLatin1();
        for (int wait = 0; wait < 100; ++wait) {
            ScopedEnv env("DISPLAY", name.constData());
            char program[] = "Glacimo";
            char *argv[] = {program, nullptr};
            if (display_available(1, argv)) {
                display = candidate;
                break;
            }
            if (server.state() != QProcess::Running)
                break;
            QThread::msleep(100);
        }
        if (display.isEmpty()) {
            server.kill();
            server.waitForFinished(5000);
        }
    }
    ASSERT_FALSE(display.isEmpty()) << "no virtual display started";

    QProcessEnvironment env = without_display();
    env.insert(QStringLiteral("DISPLAY"), display);
    QProcess glacimo;
    glacimo.setProcessEnvironment(env);
    glacimo.start(QCoreApplication::applicationDirPath() + "/Glacimo", QStringList());
    ASSERT_TRUE(glacimo.waitForStarted(10000));

    // The window is created first and shown (mapped) a moment later.
    QString info;
    for (int wait = 0; wait < 600; ++wait) {
        QProcess query;
        query.start(xwininfo, {QStringLiteral("-display"), display, QStringLiteral("-name"),
                               QStringLiteral("Vantor Glacimo")});
        query.waitForFinished(5000);
        if (query.exitCode() == 0)
            info = QString::fromLocal8Bit(query.readAllStandardOutput());
        if (info.contains(QLatin1String("IsViewable")) || glacimo.state() != QProcess::Running)
            break;
        QThread::msleep(100);
    }
    EXPECT_EQ(glacimo.state(), QProcess::Running)
        << glacimo.readAllStandardError().toStdString();
    EXPECT_TRUE(info.contains(QLatin1String("Width: 1365"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QLatin1String("Height: 848"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QLatin1String("Map State: IsViewable"))) << info.toStdString();

    glacimo.terminate();
    if (!glacimo.waitForFinished(10000)) {
        glacimo.kill();
        glacimo.waitForFinished(5000);
    }
    server.terminate();
    if (!server.waitForFinished(10000)) {
        server.kill();
        server.waitForFinished(5000);
    }
}
