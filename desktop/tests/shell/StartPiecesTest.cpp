// The pieces of program start: identity, splash size and pulse, style
// sheet, application style, and the crash handler.

#include "shell/AppIdentity.h"
#include "shell/CrashHandler.h"
#include "shell/ProxyStyle.h"
#include "shell/SplashPulse.h"
#include "shell/StyleSheet.h"

#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace glacimo::shell;

TEST(ProgramStart, SplashIsAFifthOfTheScreenOr450Pixels)
{
    // The width is the screen's divided by five as a whole number: 1920 / 5 = 384, and 1366 / 5 =
    // 273.2 gives 273. With no screen width to go by, the fixed 450 applies.
    EXPECT_EQ(splash_width(1920), 384);
    EXPECT_EQ(splash_width(1366), 273);
    EXPECT_EQ(splash_width(std::nullopt), 450);
}

TEST(ProgramStart, PulseRunsFromTheBlueToTheGreyAndBack)
{
    SplashPulse pulse;
    pulse.advance();
    EXPECT_EQ(pulse.brightness, 5);
    // Each channel moves by brightness / 255 of the way from (0, 75, 141) to (240, 240, 240), with
    // fractions dropped: at 5 that is 4.7, 78.2 and 142.9, so 4, 78 and 142.
    EXPECT_EQ(pulse.colour, QColor(4, 78, 142));
    // One step is already done, so this loop completes 51 steps of 5, which land exactly on 255.
    for (int tick = 2; tick <= 51; ++tick)
        pulse.advance();
    EXPECT_EQ(pulse.brightness, 255);
    EXPECT_EQ(pulse.colour, QColor(240, 240, 240));
    // Another 51 steps lead back down to 0, so a full cycle takes 102.
    for (int tick = 52; tick <= 102; ++tick)
        pulse.advance();
    EXPECT_EQ(pulse.brightness, 0);
    EXPECT_EQ(pulse.colour, QColor(0, 75, 141));
    pulse.advance();
    EXPECT_EQ(pulse.brightness, 5) << "and repeats";
}

TEST(ProgramStart, AHiddenSplashStopsTheTimer)
{
    QTimer timer;
    timer.start(50);
    SplashPulse pulse;
    pulse.timer = &timer;
    splash_pulse(pulse);
    EXPECT_FALSE(timer.isActive());
    // Still 0, not 5: the call stopped the timer without advancing the pulse.
    EXPECT_EQ(pulse.brightness, 0);
}

TEST(ProgramStart, IdentityAndCrashReportText)
{
    EXPECT_EQ(application_name(), QStringLiteral("Glacimo"));
    EXPECT_EQ(application_version(), QStringLiteral("1.4.2"));
    EXPECT_EQ(organisation_name(), QStringLiteral("Vantor Europe GmbH"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{40}$")).match(build_revision()).hasMatch());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9]{14}$")).match(build_time_stamp()).hasMatch());
    // Built from the running build's own revision and time stamp, so the expected text holds for
    // any build.
    EXPECT_EQ(crash_report_text(), QStringLiteral("Error report from Glacimo by Vantor Europe GmbH (") +
                                       build_revision() + QStringLiteral(" / ") + build_time_stamp() +
                                       QStringLiteral(")"));
}

TEST(ProgramStart, StyleSheetHoldsTheValidationColours)
{
    const QString sheet = application_style_sheet();
    ASSERT_FALSE(sheet.isEmpty());
    // The match spans the line break and the indent, tying the colour to its selector;
    // reformatting the sheet breaks it.
    EXPECT_TRUE(sheet.contains(QStringLiteral("*[validation=\"error\"] {\n    color: #d31245;")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("*[validation=\"warning\"] {\n    color: #aa7e00;")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("QProgressBar::chunk {\n    background-color: #004b8d;")));
    EXPECT_FALSE(sheet.contains(QChar(0)));
}

TEST(ProgramStart, SpinBoxArrowsRepeatAfterFiveSecondsOncePerSecond)
{
    ProxyStyle style;
    EXPECT_EQ(style.styleHint(QStyle::SH_SpinBox_ClickAutoRepeatThreshold), 5000);
    EXPECT_EQ(style.styleHint(QStyle::SH_SpinBox_ClickAutoRepeatRate), 1000);
    EXPECT_EQ(style.styleHint(QStyle::SH_SpinBox_KeyPressAutoRepeatRate), 1000);
    // Supplies an underlying style to compare with: a hint that ProxyStyle does not override must
    // come through unchanged.
    ProxyStyle plain;
    EXPECT_EQ(style.styleHint(QStyle::SH_Menu_SubMenuPopupDelay),
              plain.baseStyle()->styleHint(QStyle::SH_Menu_SubMenuPopupDelay));
}

// The handler is installed only in a child process, which then crashes: the
// test's own process keeps the sanitizers' handlers.
TEST(CrashHandler, ASegmentationFaultLeavesAReportWithABacktrace)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString report = folder.filePath(QStringLiteral("crash_reports.txt"));
    const QByteArray text = crash_report_text().toUtf8();

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child leaves only by the signal or by _exit, which skips destructors, so it cannot
    // remove the temporary folder the parent still has to read.
    if (child == 0) {
        // The exit codes tell the failures apart: 3 means the handler was refused, 4 that the
        // process survived the signal.
        if (crash_handler_install(report, text) != 0)
            _exit(3);
        raise(SIGSEGV);
        _exit(4);
    }
    int status = 0;
    // Waiting for the child's end ensures that the report is no longer being written when it is
    // read below.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The handler must still let the process die of the signal after reporting; a handler that
    // exits normally fails here.
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), SIGSEGV);

    QFile file(report);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(written.startsWith(QString::fromUtf8(text))) << written.toStdString();
    EXPECT_TRUE(written.contains(QStringLiteral("Signal 11"))) << written.toStdString();
    const int backtrace = written.indexOf(QStringLiteral("Backtrace:\n"));
    // A missing heading gives -1, and mid(-1) would search the whole report, so the test stops
    // first.
    ASSERT_GE(backtrace, 0);
    // Frames look like "/path/program(symbol+0x1f)[0x55d0c1a2b3c4]".
    EXPECT_TRUE(QRegularExpression(QStringLiteral("\\[0x[0-9a-f]+\\]")).match(written.mid(backtrace)).hasMatch())
        << written.toStdString();
}

TEST(CrashHandler, AnUnwritableReportFileIsRefusedWithAReason)
{
    EXPECT_NE(crash_handler_install(QStringLiteral("/nonexistent-folder/crash.txt"), "x"), 0);
    char reason[256];
    crash_handler_last_error(reason);
    EXPECT_STRNE(reason, "");
    // These calls succeed although the install above was refused, so neither depends on an
    // installed handler.
    EXPECT_EQ(crash_handler_configure(2, 0), 0);
    EXPECT_EQ(crash_handler_add_file(QStringLiteral("/bin/*.pdb"), QString(), QStringLiteral("PDB files"), 1), 0);
}
