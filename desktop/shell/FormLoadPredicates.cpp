#include "shell/FormLoadPredicates.h"

#include "form/BasicInputsForm.h"
#include "foundation/gui/GuiHelpers.h"
#include "foundation/widgets/QDoubleSpinBoxUnits.h"
#include "shell/MainWindow.h"

#include <QtWidgets/QGroupBox>

namespace {

//! Smallest value that counts as set; inputs compare their displayed value.
constexpr double kSetThreshold = 1e-10;

//! Input and its group both shown and usable, a displayed value above zero
//! and the quantity asked for.
bool active(QDoubleSpinBoxUnits* input, QGroupBox* group, ORVEK::Units::quantity_types quantity)
{
    return visible_to_parent(input) && visible_to_parent(group) && enabled_to_parent(input) &&
           enabled_to_parent(group) && input->displayValue() > kSetThreshold && input->quantity() == quantity;
}

} // namespace

bool form_has_ac_load(MainWindow& window)
{
    const BasicInputsForm& ui = window.form<BasicInputsForm>();
    return active(ui.doubleSpinBox_capacity_ac, ui.groupBox_tab1_ac, ORVEK::Units::THERMAL_POWER);
}

bool form_has_parallel_compression(MainWindow& window)
{
    const BasicInputsForm& ui = window.form<BasicInputsForm>();
    return active(ui.doubleSpinBox_capacity_ac, ui.groupBox_tab1_ac, ORVEK::Units::VAPOUR_QUALITY);
}

bool form_has_lt_load(MainWindow& window)
{
    const BasicInputsForm& ui = window.form<BasicInputsForm>();
    return active(ui.doubleSpinBox_capacity_lt, ui.groupBox_tab1_lt, ORVEK::Units::THERMAL_POWER);
}

bool form_has_mt_load(MainWindow& window)
{
    const BasicInputsForm& ui = window.form<BasicInputsForm>();
    return active(ui.doubleSpinBox_capacity_mt, ui.groupBox_tab1_mt, ORVEK::Units::THERMAL_POWER) ||
           form_has_lt_load(window);
}
