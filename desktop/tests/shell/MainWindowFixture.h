#pragma once
// A main window built as the program builds it (without the crash handler),
// in a fresh folder of per-user settings files, with message boxes answered
// (Yes) and counted instead of shown.

#include "calculation_control/RealBatchSetup.h"
#include "form/Ui_MainWindow.h"
#include "foundation/gui/GuiHelpers.h"
#include "shell/AppIdentity.h"
#include "shell/MainWindow.h"
#include "shell/MessageBoxes.h"
#include "shell/StyleSheet.h"

#include <gtest/gtest.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QLocale>
#include <QtCore/QProcess>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtCore/QThreadPool>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTreeWidget>

#include <functional>
#include <memory>

class MainWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        glacimo::shell::apply_application_identity();
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home.path());
        // Styled as the program is, so the screenshots show what users see.
        qApp->setStyleSheet(glacimo::shell::application_style_sheet());
        glacimo::shell::set_message_box_hook(
            [this](glacimo::shell::BoxKind, const QString &title, const QString &) {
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
    MainWindow &build()
    {
        window = std::make_unique<MainWindow>();
        delay_ms(600);
        return *window;
    }

    //! The per-user file of `suffix` ("_user", "_proj_default", ...).
    QString user_file(const char *suffix) const
    {
        return home.path() + QStringLiteral("/Vantor Europe GmbH/Glacimo") +
               QString::fromLatin1(suffix) + QStringLiteral(".ini");
    }

    QTemporaryDir home;
    QStringList boxes;
    std::unique_ptr<MainWindow> window;
};

//! A window that calculates with the solver library of the application
//! folder: skipped while that library lacks an export, and with one pool
//! thread, as the program runs its batches.
class RealSolverWindowTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        const std::string missing = calculation_test::solver_exports_missing();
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
};

//! Processes events until `done` or the time is up; whether `done` held.
inline bool wait_until(const std::function<bool()> &done, int timeout_ms)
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

//! Standard output of a command-line tool (the PDF checks use poppler's), or
//! a marker that it failed.
inline QString run_tool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QStringLiteral("<%1 failed>").arg(program);
    return QString::fromUtf8(process.readAllStandardOutput());
}

//! Every message text of the message list, in the list's order.
inline QStringList message_texts(const QTreeWidget &tree)
{
    QStringList texts;
    for (int group = 0; group < tree.topLevelItemCount(); ++group)
        for (int row = 0; row < tree.topLevelItem(group)->childCount(); ++row)
            texts << tree.topLevelItem(group)->child(row)->text(2);
    return texts;
}
