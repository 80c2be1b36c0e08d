// The program's end while a design calculation of ten thousand MT units
// runs: after Ctrl+Q, SIGTERM and SIGINT the process ends by itself, normally,
// and the session's edits are in the per-user project file afterwards (the
// time it takes is measured by the benchmark ProgramEndBench). The
// program runs as a child process on the offscreen platform, with a home
// folder of its own that places its settings files.

#include "support/DriverProcess.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QProcess>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>

#include <csignal>
#include <ostream>

#include <sys/types.h>

namespace {

struct EndCase {
    const char* name;
    const char* driver_argument; //!< "close": the session presses Ctrl+Q itself
    int signal_number;           //!< sent by the test otherwise
};

void PrintTo(const EndCase& c, std::ostream* os)
{
    *os << c.name;
}

class SessionEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(SessionEnd, TheProgramEndsByItselfAndKeepsTheSession)
{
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
        session.waitForFinished(kDriverKillHang_ms);
        FAIL() << "the design calculation did not start";
    }
    if (c.signal_number != 0) {
        ASSERT_EQ(::kill(static_cast<pid_t>(session.processId()), c.signal_number), 0);
    } else {
        ASSERT_TRUE(wait_for_line(session, "closing", kDriverStartHang_ms)) << "the session did not press Ctrl+Q";
    }
    ASSERT_TRUE(wait_for_end(session)) << "the program did not end by itself within " << kDriverEndHang_ms / 1000
                                       << " s after " << c.name;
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
