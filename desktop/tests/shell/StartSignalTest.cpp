// SIGTERM at any point of the program's start ends it by itself, normally
// (the time it takes is measured by the benchmark ProgramEndBench):
// before the main window is built without touching the session of the last
// run, once the window exists with the session written, and never leaving the
// process waiting in an event loop without a window. The program runs as a
// child process that raises the signal itself at a named point of its start,
// so the order of start and signal is the test's own.

#include "support/DriverProcess.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>

namespace {

//! Beside many other tests, under the sanitizers, the start may take
//! minutes. Units: ms.
constexpr int kStartLimit_ms = 300000;

struct StartCase {
    const char* point; //!< the driver's argument
    bool window_built; //!< the window existed when the signal came
};

void PrintTo(const StartCase& c, std::ostream* os)
{
    *os << c.point;
}

const QByteArray kPreviousSession = "[ProjectInformation]\nname=Previous session\n";

QByteArray file_bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class StartSignal : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartSignal, TheProgramEndsByItselfAndWritesTheSessionOnlyOnceTheWindowExists)
{
    const StartCase& c = GetParam();
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString folder = home.path() + QStringLiteral("/.config/Vantor Europe GmbH");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString session_path = folder + QStringLiteral("/Glacimo_proj.ini");
    {
        QFile previous(session_path);
        ASSERT_TRUE(previous.open(QIODevice::WriteOnly));
        ASSERT_EQ(previous.write(kPreviousSession), kPreviousSession.size());
    }
    QTemporaryDir output;
    ASSERT_TRUE(output.isValid());
    QProcess program;
    ASSERT_TRUE(start_driver(program, QStringLiteral("glacimo_signal_driver"), QString::fromLatin1(c.point),
                             home.path(), output.filePath(QStringLiteral("stderr.txt"))));

    ASSERT_TRUE(wait_for_line(program, "signal", kStartLimit_ms)) << "the start did not reach " << c.point;
    ASSERT_TRUE(wait_for_end(program)) << "the program did not end by itself within " << kDriverEndHang_ms / 1000
                                       << " s after the signal at " << c.point;
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "ended by the signal, not by the program";
    EXPECT_EQ(program.exitCode(), 0);

    if (!c.window_built) {
        EXPECT_EQ(file_bytes(session_path), kPreviousSession) << "the session of the last run is untouched";
        return;
    }
    // The window wrote its whole state (the last session, a file of no
    // known program, was not read into it).
    const QSettings saved(session_path, QSettings::IniFormat);
    EXPECT_TRUE(saved.contains(QStringLiteral("tab_basic_input/doubleSpinBox_Tambient")))
        << file_bytes(session_path).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Points, StartSignal,
                         ::testing::Values(StartCase{"window_building", false}, StartCase{"splash_closing", true},
                                           StartCase{"splash_closed", true}, StartCase{"loop_running", true}),
                         [](const ::testing::TestParamInfo<StartCase>& row) { return std::string(row.param.point); });

} // namespace
