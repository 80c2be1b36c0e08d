// The desktop program as its users run it, driven through its window for the
// tests of its end: it chooses the standard booster with ten thousand MT
// compressor units, edits an input and the project's name, starts the design
// calculation and writes "calculating" to its output once the calculation
// runs. With the argument "close" it then presses Ctrl+Q and writes "closing"
// just before; otherwise it waits for a signal. Its settings files are the
// program's own, wherever the environment's home places them.

#include "calculation/CompressorTableWidget.h"
#include "calculation/control/MainWindowCalculator.h"
#include "form/Ui_MainWindow.h"
#include "foundation/gui/GuiHelpers.h"
#include "foundation/widgets/QDoubleSpinBoxUnits.h"
#include "shell/MainWindow.h"
#include "shell/ProgramRun.h"
#include "pages/WelcomeWidget.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QAction>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

//! MT units of the session: enough that a design takes far longer than the
//! program may take to end.
constexpr int kMtUnits = 10000;

void say(const char* line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

void set_up_session(MainWindow& window)
{
    Ui_MainWindow& ui = *window.ui;
    ui.page_welcome->select_system_type(STANDARD_BOOSTER);
    delay_ms(50);
    ui.doubleSpinBox_capacity_lt->setValueSI(10e3);
    ui.doubleSpinBox_capacity_mt->setValueSI(50e3);
    ui.doubleSpinBox_capacity_ac->setValueSI(10e3);
    window.compressorTables.at(CSOLVER_STAGE_LT)->setSelectedProductIds({3007});
    window.compressorTables.at(CSOLVER_STAGE_MT)->setSelectedProductIds(std::vector<long>(kMtUnits, 1021));
    window.compressorTables.at(CSOLVER_STAGE_IT)->setSelectedProductIds({2001});
    // The session's own edits, which its end must not lose.
    ui.doubleSpinBox_Tambient->setValueSI(273.15 + 31.5);
    window.projectInfo.name = QStringLiteral("Session edit");
    delay_ms(50);
}

} // namespace

int main(int argc, char** argv)
{
    const bool press_ctrl_q = argc > 1 && std::strcmp(argv[1], "close") == 0;
    int program_argc = 1;
    return glacimo::shell::run_program(program_argc, argv, [press_ctrl_q](MainWindow& window) {
        QTimer::singleShot(500, &window, [&window, press_ctrl_q] {
            // The design batch's start is the moment to end the session: the
            // solver refuses a stage of ten thousand units at once, so the
            // batch may end right after it started.
            QObject::connect(window.calculator, &QMainWindowCalculator::calculationStarted, &window,
                             [&window, press_ctrl_q] {
                                 static bool announced = false;
                                 if (announced)
                                     return;
                                 announced = true;
                                 say("calculating");
                                 if (!press_ctrl_q)
                                     return;
                                 QTimer::singleShot(300, &window, [&window] {
                                     say("closing");
                                     window.activateWindow();
                                     QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
                                     // Where the platform gives the window no keyboard
                                     // focus the menu command does what the shortcut does.
                                     if (window.isVisible())
                                         window.ui->actionExit->trigger();
                                 });
                             });
            set_up_session(window);
            window.ui->actionCalculate->trigger();
        });
    });
}
