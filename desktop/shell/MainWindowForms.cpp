/*
 * Reads the main window's form into plain solver and seasonal records, and hands out the widgets
 * that the calculator, result pages, application state and menus work on. MainWindowForms keeps
 * nothing but a reference to the window, so its getters reflect the form at the moment of the
 * call. cycleInputs is the central path: it starts from defaults, copies the fields in SI units,
 * then lets the selected control mode replace some of them. The two free functions at the end
 * bundle widget pointers with callbacks that look the window up later and cope with its being
 * gone.
 */
#include "shell/MainWindowForms.h"

#include "calculation/control/JobRecords.h"
#include "form/Ui_MainWindow.h"
#include "foundation/gui/GuiHelpers.h"
#include "foundation/widgets/QDoubleSpinBoxUnits.h"
#include "foundation/widgets/QLabelUnits.h"
#include "shell/FormLoadPredicates.h"
#include "shell/MainWindow.h"
#include "pages/PrintPreviewWidget.h"
#include "results/pages/QMainWindowResults.h"
#include "shell/QMainWindowUtilities.h"

#include <QtCore/QPointer>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QRadioButton>

namespace gd = glacimo::desktop;

namespace {

//! Offset of absolute over gauge pressure. Units: Pa.
constexpr double kGaugeOffset_Pa = 100000.0;
//! Seconds per minute, from the speed inputs (1/min) to the solver (1/s).
constexpr double kSecondsPerMinute = 60.0;

// Shorthand for the SI reading, so the solver records do not depend on the unit system shown in
// the form.
double si(QDoubleSpinBoxUnits* box)
{
    return box->valueSI();
}

//! The value of a spin box, or 0 when it is not enabled relative to its parent.
double si_when_enabled(QDoubleSpinBoxUnits* box)
{
    // A disabled box still holds its last number, so reading it directly would pass an inactive
    // setting on to the solver. Enabled state is taken relative to the parent, not from the whole
    // chain of ancestors.
    return enabled_to_parent(box) ? si(box) : 0.0;
}

} // namespace

CSolverCycle MainWindowForms::systemType() const
{
    return window_.current_system_type();
}

ORVEK::Units::unit_systems MainWindowForms::unitSystem() const
{
    return window_.current_unit_system();
}

QString MainWindowForms::stagePrefix(CSolverStage stage) const
{
    // The utilities pointer may be null; the caller then gets an empty prefix instead of a crash.
    return window_.utilities != nullptr ? window_.utilities->getStagePrefix(stage) : QString();
}

// Builds the solver record in two passes: plain field copies first, then the control mode, which
// overwrites some of those copies. New assignments to Tamb, QeReqMT, QeReqIT or PgcFixed must stay
// above the mode selection, or they would undo it.
gd::CSolverCycleInputs MainWindowForms::cycleInputs() const
{
    // Starting from the defaults gives a defined value to each field that the form does not set
    // below.
    gd::CSolverCycleInputs settings = default_cycle_inputs();
    const Ui_MainWindow& ui = *window_.ui;

    settings.TeLT = si(ui.doubleSpinBox_Tevap_lt);
    settings.TeMT = si(ui.doubleSpinBox_Tevap_mt);
    settings.TeAC = si(ui.doubleSpinBox_Tevap_ac);
    settings.Tinterm = si(ui.doubleSpinBox_Tintermediate);
    settings.Tamb = si(ui.doubleSpinBox_Tambient);
    settings.QeReqLT = si(ui.doubleSpinBox_capacity_lt);
    settings.QeReqMT = si(ui.doubleSpinBox_capacity_mt);
    // Only a third stage (an AC load or a parallel compressor) reads the
    // field; without one it keeps hidden whatever it last held (the parallel
    // share of another configuration), which the solver would take for an
    // AC load.
    const FormLoads stage_loads = loads();
    settings.QeReqIT = stage_loads.ac || stage_loads.parallelCompression ? si(ui.doubleSpinBox_capacity_ac) : 0.0;
    settings.DTshLT = si(ui.doubleSpinBox_dTsup_lt);
    settings.DTshLT_add = si(ui.doubleSpinBox_dTsup_lt_add);
    settings.DTshMT = si(ui.doubleSpinBox_dTsup_mt);
    settings.DTshMT_add = si(ui.doubleSpinBox_dTsup_mt_add);
    settings.DTshIT = si(ui.doubleSpinBox_dTsup_ac);
    settings.DTshIT_add = si(ui.doubleSpinBox_dTsup_ac_add);
    // The limits are entered as gauge pressures with a safety margin.
    settings.PMaxReceiver =
        si(ui.doubleSpinBox_pmax_flashtank) - si(ui.doubleSpinBox_pmax_flashtank_delta) + kGaugeOffset_Pa;
    // Same conversion as for the receiver: a limit of 120 bar with a margin of 10 bar gives
    // 12000000 - 1000000 + 100000 = 11100000 Pa absolute. The margin is subtracted, so a larger
    // margin lowers the limit the solver gets.
    settings.PMaxGasCooler =
        si(ui.doubleSpinBox_pmax_gas_cooler) - si(ui.doubleSpinBox_pmax_gas_cooler_delta) + kGaugeOffset_Pa;
    settings.T_sc_min = si(ui.doubleSpinBox_gas_cooler_Tmin_sub);
    settings.T_sc_max = si(ui.doubleSpinBox_gas_cooler_Tmax_sub);
    settings.T_tc_min = si(ui.doubleSpinBox_gas_cooler_Tmin);
    settings.DTsc = si(ui.doubleSpinBox_gas_cooler_dT_sub);
    settings.DT_amb_sc = si(ui.doubleSpinBox_gas_cooler_dT_sc);
    settings.DT_amb_tc = si(ui.doubleSpinBox_gas_cooler_dT_tc);
    settings.DTltDesupMax = si(ui.doubleSpinBox_lt_desuperheat);
    settings.DTshSubcooler = si(ui.doubleSpinBox_lt_subcooler);
    settings.DTpinchEcon = si(ui.doubleSpinBox_economizer_liquid);
    settings.DTshEvi = si(ui.doubleSpinBox_economizer_superheat);
    settings.TDiscMax = si(ui.doubleSpinBox_TDiscMax);
    // The speed boxes deliver revolutions per minute even through the SI reading, hence the
    // division: 3000 1/min becomes 50 1/s.
    settings.CU_VarSpeedLt = si(ui.doubleSpinBox_cu_special_comp_speed_lt) / kSecondsPerMinute;
    settings.CU_VarSpeedMt = si(ui.doubleSpinBox_cu_special_comp_speed_mt) / kSecondsPerMinute;
    // The record holds this flag as a number, 1 for a ticked box and 0 otherwise.
    settings.CU_FixedSpeedMt = ui.checkBox_cu_special_mt_use_fixed_speed->isChecked() ? 1 : 0;

    // The unit's own conditions count only while their group is both enabled and visible relative
    // to its parent. This one flag decides the source of the heat reclaim temperature and also
    // takes precedence over the control mode buttons below.
    const bool unit_conditions = enabled_to_parent(ui.groupbox_cu_cond) && visible_to_parent(ui.groupbox_cu_cond);
    // The general field is read first and then replaced when the unit conditions apply. The
    // replacement happens even if the special field is disabled, in which case the result is 0 and
    // not the general value.
    settings.TMtHrOut = si_when_enabled(ui.doubleSpinBox_heat_reclaim);
    if (unit_conditions)
        settings.TMtHrOut = si_when_enabled(ui.doubleSpinBox_cu_special_heat_reclaim);

    // The first matching branch wins, so the radio buttons are not consulted at all while the unit
    // conditions apply. PgcFixed carries either a pressure or one of the CSOLVER_PGC constants
    // that select a mode.
    if (unit_conditions) {
        settings.PgcFixed = 0.0;
    } else if (ui.radioButton_ctrl_manHighP->isChecked()) {
        // Gives 0 if the manual pressure box is disabled, even though its mode is selected.
        settings.PgcFixed = si_when_enabled(ui.doubleSpinBox_gas_cooler_p_fixed);
    } else if (ui.radioButton_ctrl_maxCap->isChecked()) {
        // In this mode the pressure comes from the label, not from the spin box used by the manual
        // mode.
        settings.PgcFixed = ui.label_gas_cooler_p_fixed->valueSI();
        // These three lines replace values already read from the form: the medium stage gets the
        // capacity range marker, while the third stage load and the ambient temperature are marked
        // as not given. They work only because the form was read beforehand.
        settings.QeReqMT = CSOLVER_CAPACITY_RANGE;
        settings.QeReqIT = CSOLVER_NOT_GIVEN;
        settings.Tamb = CSOLVER_NOT_GIVEN;
    } else if (ui.radioButton_ctrl_optCOP->isChecked()) {
        settings.PgcFixed = CSOLVER_PGC_OPTIMUM_COP;
    } else {
        // Fallback when none of the three tested buttons is checked.
        settings.PgcFixed = CSOLVER_PGC_SYSTEM_LAW;
    }
    return settings;
}

double MainWindowForms::capacityLowWarning() const
{
    return si(window_.ui->doubleSpinBox_comp_cap_low_warning);
}

FormLoads MainWindowForms::loads() const
{
    FormLoads loads;
    // The same predicates feed the result pages' hooks, so calculator and result pages judge the
    // configuration alike.
    loads.lt = form_has_lt_load(window_);
    loads.mt = form_has_mt_load(window_);
    loads.ac = form_has_ac_load(window_);
    loads.parallelCompression = form_has_parallel_compression(window_);
    return loads;
}

SeasonalLoadInputs MainWindowForms::seasonalLoads() const
{
    const Ui_MainWindow& ui = *window_.ui;
    SeasonalLoadInputs in;
    // The design temperature shares its box with the ambient temperature of cycleInputs, but is
    // read straight from the form, so the maximum capacity mode does not blank it here.
    in.Tdesign_K = si(ui.doubleSpinBox_Tambient);
    in.Tlimit_K = si(ui.doubleSpinBox_seasonal_day_load_limit);
    // The day-load variations are plain spin boxes in %/K.
    in.g_lt = ui.doubleSpinBox_seasonal_day_load_lt->value() / 100.0;
    // Percent per kelvin becomes a fraction per kelvin: an entry of 2.5 is stored as 0.025. These
    // boxes have no units, so value() is used instead of the SI reading.
    in.g_mt = ui.doubleSpinBox_seasonal_day_load_mt->value() / 100.0;
    in.g_ac = ui.doubleSpinBox_seasonal_day_load_ac->value() / 100.0;
    in.night_factor = si(ui.doubleSpinBox_seasonal_night_load);
    in.QeLT_W = si(ui.doubleSpinBox_capacity_lt);
    in.QeMT_W = si(ui.doubleSpinBox_capacity_mt);
    in.QeAC_W = si(ui.doubleSpinBox_capacity_ac);
    return in;
}

int MainWindowForms::locationIndex() const
{
    // Qt reports -1 when no entry is selected, so callers must check before using it as an index.
    return window_.ui->comboBox_seasonal->currentIndex();
}

std::map<CSolverStage, CompressorTableWidget*> MainWindowForms::stageTables() const
{
    // The map is returned by value, but its pointers still refer to the window's own tables;
    // changes to the copy do not reach the window.
    return window_.compressorTables;
}

bool MainWindowForms::seasonalBlocked() const
{
    return window_.seasonalBlocked;
}

QMainWindowStates* MainWindowForms::states() const
{
    return window_.states;
}

QProgressBar* MainWindowForms::progressBar() const
{
    return window_.ui->progressBar_system;
}

SeasonalCharts MainWindowForms::seasonalCharts() const
{
    const Ui_MainWindow& ui = *window_.ui;
    // Only pointers into the form are handed over; the widgets stay owned by the window, so the
    // record must not be used after it is gone.
    SeasonalCharts charts;
    charts.hours = ui.widget_seasonal_plot_top_left;
    charts.demand = ui.widget_seasonal_plot_top_right;
    charts.cop = ui.widget_seasonal_plot_bottom_left;
    charts.loads = ui.widget_seasonal_plot_bottom_right;
    charts.T_mean = ui.label_res_seasonal_loc_T_mean;
    charts.T_min = ui.label_res_seasonal_loc_T_min;
    charts.T_max = ui.label_res_seasonal_loc_T_max;
    return charts;
}

QWidget* MainWindowForms::pageRoot() const
{
    return &window_;
}

void MainWindowForms::resetUnitFields(QWidget* page)
{
    QMainWindowUtilities::resetUnitFields(page);
}

StateWidgets state_widgets(MainWindow& window)
{
    const Ui_MainWindow& ui = *window.ui;
    StateWidgets widgets;
    widgets.inputAreas = {ui.tab_basic_input, ui.tab_advanced_input, ui.tab_other_input, ui.tab_compressor_selection};
    widgets.seasonalWidgets = {ui.groupBox_seasonal_location};
    widgets.actionsMenu = ui.menuActions;
    widgets.menuBar = ui.menubar;
    widgets.exportTable = ui.tableWidget_export;
    widgets.status = ui.label_system_status;
    // The callback can be kept longer than the preview exists. QPointer turns null when the widget
    // is destroyed, so a late call does nothing.
    const QPointer<PrintPreviewWidget> preview(ui.widget_print_preview);
    widgets.showReport = [preview](bool shown) {
        if (!preview.isNull())
            preview->showReport(shown);
    };
    // The results store comes after the states: it is looked up when asked.
    const QPointer<MainWindow> form(&window);
    // Yields an empty list both before the results store exists and after the window is gone.
    widgets.standingStages = [form](bool seasonal) {
        return form.isNull() || form->results == nullptr ? QStringList() : form->results->standingStages(seasonal);
    };
    return widgets;
}

FamilyMenuBoxes family_menu_boxes(MainWindow& window)
{
    const Ui_MainWindow& ui = *window.ui;
    FamilyMenuBoxes boxes;
    const QPointer<MainWindow> form(&window);
    // The configuration is queried at each call, so the menus follow later changes. Without a
    // window the callback returns the enumeration value 0. The combo boxes below are raw pointers
    // and have no such guard.
    boxes.systemType = [form] { return form.isNull() ? static_cast<CSolverCycle>(0) : form->current_system_type(); };
    boxes.lt = ui.comboBox_compressor_lt;
    boxes.mt = ui.comboBox_compressor_mt;
    boxes.ac = ui.comboBox_compressor_ac;
    return boxes;
}
