#pragma once
// A main window set up for batches on the real solver and catalogue: a
// system configuration, loads its compressors carry, and those compressors
// chosen in the stage tables. Shared by the real-solver tests and the
// seasonal batch benchmark.

#include "RealConfigurations.h"

#include "calculation/CompressorTableWidget.h"
#include "calculation/control/MainWindowCalculator.h"
#include "calculation/control/MainWindowStates.h"
#include "calculation/menus/QMainWindowQuarryLib.h"
#include "form/Ui_MainWindow.h"
#include "foundation/widgets/QDoubleSpinBoxUnits.h"
#include "shell/MainWindow.h"
#include "shell/MainWindowForms.h"

namespace calculation_test {

//! Leaves a calculator under test alone with the main window: removes the
//! window's own calculator (whose reactions to the set-up would drive the
//! states as well) and its family menus (which would fill the stage tables
//! from the catalogue), and starts the states afresh.
inline void isolate_calculation_services(MainWindow& window)
{
    delete window.calculator;
    window.calculator = nullptr;
    delete window.quarryLib;
    window.quarryLib = nullptr;
    delete window.states;
    window.states = new QMainWindowStates(&window, state_widgets(window));
}

//! Chooses the configuration, its loads and its compressors in the form. The
//! compressors become rows of the stage tables (variable-speed column) with
//! their unit counts.
inline void set_up_real_configuration(MainWindow& window, const RealConfiguration& c)
{
    Ui_MainWindow& ui = *window.ui;
    window.set_current_system_type(c.cycle);
    // Enabled as the family menus enable the tables of the stages the
    // catalogue has products for.
    for (const auto& [stage, ids] : c.stages)
        window.compressorTables.at(stage)->setEnabled(true);
    // The condensing unit's own conditions show for it alone.
    ui.groupbox_cu_cond->setVisible(c.cycle == COND_UNIT_QVI);
    ui.doubleSpinBox_capacity_lt->setValueSI(c.QeLT_W);
    ui.doubleSpinBox_capacity_mt->setValueSI(c.QeMT_W);
    ui.doubleSpinBox_capacity_ac->setValueSI(c.QeIT);
    for (const auto& [stage, ids] : c.stages)
        add_real_compressors(*window.compressorTables.at(stage), c.cycle, ids);
}

} // namespace calculation_test
