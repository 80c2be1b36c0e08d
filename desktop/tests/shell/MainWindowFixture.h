#pragma once
// A main window built as the program builds it (without the crash handler),
// in a fresh folder of per-user settings files, with message boxes answered
// (Yes) and counted instead of shown.

#include "calculation_control/RealBatchSetup.h"
#include "form/Ui_MainWindow.h"
#include "foundation/gui/GuiHelpers.h"
#include "shell/AppIdentity.h"
#include "calculation/control/MainWindowCalculator.h"
#include "shell/MainWindow.h"
#include "shell/MessageBoxes.h"
#include "shell/StyleSheet.h"
#include "support/WindowStartUp.h"

#include <gtest/gtest.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QLocale>
#include <QtCore/QProcess>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtCore/QThreadPool>
#include <QtWidgets/QApplication>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QTreeWidget>

#include <functional>
#include <memory>

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        glacimo::shell::apply_application_identity();
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home.path());
        // Styled as the program is, so the screenshots show what users see.
        qApp->setStyleSheet(glacimo::shell::application_style_sheet());
        glacimo::shell::set_message_box_hook([this](glacimo::shell::BoxKind, const QString& title, const QString&) {
            boxes << title;
            return true;
        });
    }

    void TearDown() override
    {
        window.reset();
        glacimo::shell::set_message_box_hook({});
        qApp->setStyleSheet(QString());
        QLocale::setDefault(QLocale::c());
    }

    //! Builds the window and lets its start-up timers run.
    MainWindow& build()
    {
        window = std::make_unique<MainWindow>();
        let_window_start_up_passes_run();
        return *window;
    }

    //! The per-user file of `suffix` ("_user", "_proj_default", ...).
    QString user_file(const char* suffix) const
    {
        return home.path() + QStringLiteral("/Vantor Europe GmbH/Glacimo") + QString::fromLatin1(suffix) +
               QStringLiteral(".ini");
    }

    QTemporaryDir home;
    QStringList boxes;
    std::unique_ptr<MainWindow> window;
};

//! Processes events until `done` or the time is up; whether `done` held.
inline bool wait_until(const std::function<bool()>& done, int timeout_ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeout_ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

//! Makes `w` the active window again where no window holds the activation.
//! A step that runs long (as on a loaded machine) shows a progress dialog,
//! which takes the activation; a desktop's window manager hands it back when
//! the dialog closes, the offscreen platform does not. The window's shortcuts
//! answer, and its keyboard focus is the application's, only while it is the
//! active window.
inline void keep_active(QWidget& w)
{
    const QWidget* active = QApplication::activeWindow();
    if (active == nullptr || !active->isVisible())
        QApplication::setActiveWindow(&w);
}

//! A window that calculates with the solver library of the application
//! folder: skipped while that library lacks an export, and with one pool
//! thread, as the program runs its batches.
class RealSolverWindowTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        const std::string missing = glacimo::desktop::test_support::missing_solver_exports();
        if (!missing.empty())
            GTEST_SKIP() << missing;
        MainWindowTest::SetUp();
        QThreadPool::globalInstance()->setMaxThreadCount(1);
    }

    void TearDown() override
    {
        MainWindowTest::TearDown();
        QThreadPool::globalInstance()->waitForDone();
    }

    //! Listens to the calculator's batch signals of `w` from now on.
    void watch_batches(MainWindow& w)
    {
        design_ends = std::make_unique<QSignalSpy>(w.calculator, &QMainWindowCalculator::calculationFinished);
        design_cancels = std::make_unique<QSignalSpy>(w.calculator, &QMainWindowCalculator::calculationCanceled);
        selection_cancels = std::make_unique<QSignalSpy>(w.calculator, &QMainWindowCalculator::selectionCanceled);
        year_starts = std::make_unique<QSignalSpy>(w.calculator, &QMainWindowCalculator::seasonalStarted);
        year_ends = std::make_unique<QSignalSpy>(w.calculator, &QMainWindowCalculator::seasonalFinished);
        year_cancels = std::make_unique<QSignalSpy>(w.calculator, &QMainWindowCalculator::seasonalCanceled);
    }

    //! Waits until the design batch has ended, or the selection before it
    //! ended with no design to follow; true when the design finished. A
    //! batch that has not ended within the bound is a failure of its own.
    bool design_finished()
    {
        EXPECT_TRUE(wait_until(
            [this] { return !design_ends->isEmpty() || !design_cancels->isEmpty() || !selection_cancels->isEmpty(); },
            kBatchTimeout_ms))
            << "the design batch did not end within " << kBatchTimeout_ms / 1000 << " s";
        delay_ms(50);
        return !design_ends->isEmpty();
    }

    //! Waits until the seasonal batch has ended; true when it finished. A
    //! batch that has not ended within the bound is a failure of its own.
    bool year_finished()
    {
        EXPECT_TRUE(wait_until([this] { return !year_ends->isEmpty() || !year_cancels->isEmpty(); }, kBatchTimeout_ms))
            << "the seasonal batch did not end within " << kBatchTimeout_ms / 1000 << " s";
        delay_ms(50);
        return !year_ends->isEmpty();
    }

    //! The longest a test waits for a batch of the real solver: many times
    //! what a year takes under the sanitizers beside other tests, and well
    //! inside ctest's time for one test, so that a batch that never ends
    //! fails saying so. A bound for a hang only. Units: ms.
    static constexpr int kBatchTimeout_ms = 240000;

    std::unique_ptr<QSignalSpy> design_ends, design_cancels, selection_cancels, year_starts, year_ends, year_cancels;
};

//! Standard output of a command-line tool (the PDF checks use poppler's), or
//! a marker that it failed.
inline QString run_tool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QStringLiteral("<%1 failed>").arg(program);
    return QString::fromUtf8(process.readAllStandardOutput());
}

//! Every message text of the message list, in the list's order.
inline QStringList message_texts(const QTreeWidget& tree)
{
    QStringList texts;
    for (int group = 0; group < tree.topLevelItemCount(); ++group)
        for (int row = 0; row < tree.topLevelItem(group)->childCount(); ++row)
            texts << tree.topLevelItem(group)->child(row)->text(2);
    return texts;
}

//! A menu text as the menu shows it: the access-key marker dropped, a
//! doubled one shown once.
inline QString shown_menu_text(QString text)
{
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}
