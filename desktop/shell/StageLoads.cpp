/*
 * Decides from one shared input box which third-stage load the form describes; the quantity the
 * box carries at the moment tells a cooling capacity from a compressor share.
 */
#include "shell/StageLoads.h"

#include "form/BasicInputsForm.h"
#include "foundation/widgets/QDoubleSpinBoxUnits.h"
#include "foundation/widgets/QLabelUnits.h"
#include "foundation/gui/GuiHelpers.h"

namespace glacimo::shell {

namespace {

bool third_stage_input_active(const BasicInputsForm &ui, ORVEK::Units::quantity_types quantity)
{
    // Since the box carries one quantity at a time, at most one of the two predicates holds. The
    // value is compared in SI units, so the display unit does not matter.
    QDoubleSpinBoxUnits *box = ui.doubleSpinBox_capacity_ac;
    return box->quantity() == quantity && box->valueSI() > 1e-10 && visible_to_parent(box) &&
           enabled_to_parent(box) && visible_to_parent(ui.groupBox_tab1_ac) &&
           enabled_to_parent(ui.groupBox_tab1_ac);
}

} // namespace

bool form_has_ac_load(const BasicInputsForm &ui)
{
    return third_stage_input_active(ui, ORVEK::Units::THERMAL_POWER);
}

bool form_has_parallel_compression(const BasicInputsForm &ui)
{
    return third_stage_input_active(ui, ORVEK::Units::VAPOUR_QUALITY);
}

bool is_tavrin_qvi_system(CSolverCycle cycle)
{
    return cycle == TAVRIN_QVI_ECO || cycle == TAVRIN_QVI_FLASHTANK;
}

} // namespace glacimo::shell
