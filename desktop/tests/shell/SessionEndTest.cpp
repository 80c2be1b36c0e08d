// The program's end while a design calculation of ten thousand MT units
// runs: Ctrl+Q, SIGTERM and SIGINT each end the process within five seconds,
// and the session's edits are in the per-user project file afterwards. The
// program runs as a child process on the offscreen platform, with a home
// folder of its own that places its settings files.

#include "DriverProcess.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QProcess>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>

#include <csignal>

#include <sys/types.h>

namespace {

//! The longest a user may wait for the program to end. Units: ms.
constexpr int kEndLimit_ms = 5000;

struct EndCase {
    const char* name;
    const char* driver_argument; //!< "close": the session presses Ctrl+Q itself
    int signal_number;           //!< sent by the test otherwise
};

class SessionEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(SessionEnd, TheProgramEndsWithinFiveSecondsAndKeepsTheSession)
{
#if defined(__SANITIZE_ADDRESS__)
    // The instrumented program writes and closes ten thousand units many
    // times slower than the program users run; its end is timed by the
    // release pass.
    GTEST_SKIP() << "the instrumented build does not time the end of the whole program";
#endif
    const EndCase& c = GetParam();
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QTemporaryDir output;
    ASSERT_TRUE(output.isValid());
    QProcess session;
    ASSERT_TRUE(start_driver(session, QStringLiteral("glacimo_session_driver"), QString::fromLatin1(c.driver_argument),
                             home.path(), output.filePath(QStringLiteral("stderr.txt"))));

    // Beside many other tests, under the sanitizers, the start and the ten
    // thousand units may take minutes.
    const bool calculating = wait_for_line(session, "calculating", 300000);
    if (!calculating) {
        session.kill();
        session.waitForFinished(10000);
        FAIL() << "the design calculation did not start";
    }
    QElapsedTimer clock;
    if (c.signal_number != 0) {
        clock.start();
        ASSERT_EQ(::kill(static_cast<pid_t>(session.processId()), c.signal_number), 0);
    } else {
        ASSERT_TRUE(wait_for_line(session, "closing", 60000));
        clock.start();
    }
    const bool ended = session.waitForFinished(kEndLimit_ms + 2000);
    const qint64 elapsed_ms = clock.elapsed();
    if (!ended) {
        session.kill();
        session.waitForFinished(10000);
    }
    ASSERT_TRUE(ended) << "still running after " << elapsed_ms << " ms";
    EXPECT_LT(elapsed_ms, kEndLimit_ms);
    EXPECT_EQ(session.exitStatus(), QProcess::NormalExit) << "ended by the signal, not by the program";

    const QSettings saved(home.path() + QStringLiteral("/.config/Vantor Europe GmbH/Glacimo_proj.ini"),
                          QSettings::IniFormat);
    EXPECT_EQ(saved.value(QStringLiteral("ProjectInformation/name")).toString(), QStringLiteral("Session edit"));
    EXPECT_NEAR(saved.value(QStringLiteral("tab_basic_input/doubleSpinBox_Tambient")).toDouble(), 31.5, 1e-9);
    EXPECT_EQ(saved.value(QStringLiteral("CompressorSelection/mt_compressor_ids")).toStringList().size(), 10000);
}

INSTANTIATE_TEST_SUITE_P(CtrlQAndSignals, SessionEnd,
                         ::testing::Values(EndCase{"CtrlQ", "close", 0}, EndCase{"SIGTERM", "wait", SIGTERM},
                                           EndCase{"SIGINT", "wait", SIGINT}),
                         [](const ::testing::TestParamInfo<EndCase>& row) { return std::string(row.param.name); });

} // namespace
