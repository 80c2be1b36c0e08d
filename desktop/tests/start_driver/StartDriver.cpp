// The desktop program's start as its users run it: once the main window is
// shown and its event loop runs, writes "started" and every row of the
// message list to its output, one row a line with the cells separated by
// tabs, and ends as the user's Exit command would. Its settings files are the
// program's own, wherever the environment's home places them.

#include "form/Ui_MainWindow.h"
#include "shell/MainWindow.h"
#include "shell/ProgramRun.h"
#include "support/QtLeakSuppressions.h"

#include <QtCore/QStringList>
#include <QtCore/QTimer>
#include <QtWidgets/QAction>
#include <QtWidgets/QTableWidget>

#include <cstdio>

namespace {

void say(const QString& line)
{
    std::printf("%s\n", line.toLocal8Bit().constData());
    std::fflush(stdout);
}

void report_messages(MainWindow& window)
{
    say(QStringLiteral("started"));
    const QTableWidget& table = *window.ui->tableWidget_messages;
    for (int row = 0; row < table.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table.columnCount(); ++column) {
            const QTableWidgetItem* item = table.item(row, column);
            cells << (item != nullptr ? item->text() : QString());
        }
        say(cells.join(QLatin1Char('\t')));
    }
}

} // namespace

int main(int argc, char** argv)
{
    int program_argc = 1;
    return glacimo::shell::run_program(program_argc, argv, [](MainWindow& window) {
        QTimer::singleShot(0, &window, [&window] {
            report_messages(window);
            window.ui->actionExit->trigger();
        });
    });
}
