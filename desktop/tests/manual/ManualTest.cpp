// The user manual written at build time: a PDF that names every command of
// the main window's menus.

#include "form/Ui_MainWindow.h"
#include "foundation/gui/GuiHelpers.h"

#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <QtCore/QProcess>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>

namespace {

// Runs the poppler command line tools on the finished manual and compares the text they print with
// the menus of a newly set up main window. The helper returns a tool's standard output and hands
// back its exit code, which the test asserts before relying on the text. Since the command names
// come from the form itself, a new menu command fails the test until the manual names it.
QString run_tool(const QString& program, const QStringList& arguments, int* exit_code)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    *exit_code = process.exitCode();
    return QString::fromUtf8(process.readAllStandardOutput());
}

TEST(UserManual, IsAPdfThatNamesEveryMenuCommand)
{
    const QString pdf = QStringLiteral(GLACIMO_MANUAL_PDF);
    int code = -1;
    const QString info = run_tool(QStringLiteral("pdfinfo"), {pdf}, &code);
    ASSERT_EQ(code, 0) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("(A4)")));
    // Compatibility form: ligatures of the PDF font read as their letters.
    const QString text = run_tool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}, &code)
                             .normalized(QString::NormalizationForm_KC)
                             .simplified();
    ASSERT_EQ(code, 0);

    QMainWindow window;
    Ui_MainWindow ui;
    ui.setupUi(&window);
    int commands = 0;
    for (QAction* menu_action : ui.menubar->actions()) {
        if (menu_action->menu() == nullptr)
            continue;
        QList<QAction*> actions;
        collect_menu_actions(menu_action->menu(), actions);
        for (QAction* action : actions) {
            if (action->text().isEmpty())
                continue;
            ++commands;
            SCOPED_TRACE(action->objectName().toStdString());
            // Both sides are simplified, so a name that the PDF breaks over two lines still
            // matches.
            EXPECT_TRUE(text.contains(action->text().simplified()));
        }
    }
    // A lower bound, so that menus yielding no commands cannot pass unnoticed.
    EXPECT_GE(commands, 15);
}

} // namespace
