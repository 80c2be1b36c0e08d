// Starting the program without a display ends with a message and status 1,
// before the toolkit would abort.

#include "shell/DisplayCheck.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QProcess>
#include <QtCore/QProcessEnvironment>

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
