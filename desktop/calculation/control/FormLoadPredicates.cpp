/*
 * Tells which loads the form asks for from the state of its capacity inputs: an input counts when
 * it and its group box are shown and enabled, its value is above zero and it holds the expected
 * quantity.
 */
#include "calculation/control/FormLoadPredicates.h"

#include "form/Ui_MainWindow.h"
#include "foundation/gui/GuiHelpers.h"
#include "foundation/widgets/QDoubleSpinBoxUnits.h"
#include "shell/MainWindow.h"

#include <QtWidgets/QGroupBox>

namespace {

bool active(QDoubleSpinBoxUnits *input, QGroupBox *group, ORVEK::Units::quantity_types quantity)
{
    return visible_to_parent(input) && visible_to_parent(group) && enabled_to_parent(input) &&
           enabled_to_parent(group) && input->displayValue() > 1e-10 &&
           input->quantity() == quantity;
}

} // namespace

bool form_has_ac_load(MainWindow &window)
{
    const Ui_MainWindow &ui = *window.ui;
    return active(ui.doubleSpinBox_capacity_ac, ui.groupBox_tab1_ac, ORVEK::Units::THERMAL_POWER);
}

// The same input as the AC load, told apart by its quantity, so for one state of the form the two
// answers cannot both be true.
bool form_has_parallel_compression(MainWindow &window)
{
    const Ui_MainWindow &ui = *window.ui;
    return active(ui.doubleSpinBox_capacity_ac, ui.groupBox_tab1_ac,
                  ORVEK::Units::VAPOUR_QUALITY);
}

bool form_has_lt_load(MainWindow &window)
{
    const Ui_MainWindow &ui = *window.ui;
    return active(ui.doubleSpinBox_capacity_lt, ui.groupBox_tab1_lt, ORVEK::Units::THERMAL_POWER);
}

bool form_has_mt_load(MainWindow &window)
{
    const Ui_MainWindow &ui = *window.ui;
    return active(ui.doubleSpinBox_capacity_mt, ui.groupBox_tab1_mt, ORVEK::Units::THERMAL_POWER) ||
           form_has_lt_load(window);
}
