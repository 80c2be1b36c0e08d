#pragma once
//! The result pages' hooks served by the main window: the form's load tests,
//! the compressor table of each stage and the pressure-enthalpy diagram. The
//! drawing's element lists stay with the caller (the system drawing's controller).

#include "results/pages/ResultHooks.h"

class MainWindow;

namespace glacimo::desktop {

//! Fills the load tests from the form, `hooks.compressorTables` from
//! `MainWindow::compressorTables` and the diagram hooks from `tab_hp_diagram`;
//! the element lists are left as they are.
void connectMainWindowWidgets(MainWindow& window, ResultHooks& hooks);

} // namespace glacimo::desktop
