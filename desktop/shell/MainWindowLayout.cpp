// The cycle layout of the form: which pages, groups and inputs each system
// configuration shows and enables, and the texts of the third stage, which
// is air conditioning (configurations 1 and 3) or parallel compression (2).

#include "shell/MainWindow.h"

#include "calculation/CompressorTableWidget.h"
#include "calculation/menus/QMainWindowQuarryLib.h"
#include "form/Ui_MainWindow.h"
#include "pages/WelcomeWidget.h"
#include "foundation/widgets/QDoubleSpinBoxUnits.h"
#include "foundation/widgets/QLabelUnits.h"
#include "foundation/gui/GuiHelpers.h"
#include "foundation/names/NameTables.h"
#include "foundation/texts/EnumerationTexts.h"
#include "shell/LayoutHelpers.h"
#include "shell/QMainWindowUtilities.h"
#include "shell/UnitSelectionPage.h"

#include <initializer_list>

using glacimo::shell::layout_disable;
using glacimo::shell::layout_enable;

namespace {

//! Configurations 3 and 4, whose MT compressors take vapour injection.
bool is_tavrin_qvi_system(CSolverCycle cycle)
{
    // The condensing unit is left out although its constant also ends in QVI. It therefore gets
    // neither the extra control strategy nor the result rows that apply_layout ties to this test.
    return cycle == TAVRIN_QVI_ECO || cycle == TAVRIN_QVI_FLASHTANK;
}

// None and Absent differ in effect. None means no configuration is chosen, and the third-stage
// texts and fields stay as they were. Absent means a configuration without that stage, so its
// inputs are actively hidden and switched off.
enum class ThirdStage { None, AirConditioning, ParallelCompression, Absent };

ThirdStage third_stage_of(CSolverCycle type)
{
    // There is no default label. A value that is not listed, such as 0 for no configuration, drops
    // out of the switch and becomes None.
    switch (type) {
    case STANDARD_BOOSTER:
    case TAVRIN_QVI_ECO: return ThirdStage::AirConditioning;
    case BOOSTER_PARALLEL: return ThirdStage::ParallelCompression;
    case TAVRIN_QVI_FLASHTANK:
    case COND_UNIT_QVI: return ThirdStage::Absent;
    }
    return ThirdStage::None;
}

void set_enabled(std::initializer_list<QWidget*> widgets, bool enabled)
{
    for (QWidget* widget : widgets)
        enabled ? layout_enable(widget) : layout_disable(widget);
}

void set_visible(std::initializer_list<QWidget*> widgets, bool visible)
{
    // The entries are dereferenced without a null check, so a list may hold only widgets that
    // exist.
    for (QWidget* widget : widgets)
        widget->setVisible(visible);
}

void set_tab_visible(QTabWidget* tabs, QWidget* page, bool visible)
{
    const int index = tabs->indexOf(page);
    // indexOf gives -1 for a page that is not in this tab widget, and the call then does nothing.
    // Hiding a tab does not remove its page, so a later switch still finds it and can show it
    // again.
    if (index >= 0)
        tabs->setTabVisible(index, visible);
}

} // namespace

// Menu entry point: the action carries the configuration's identifier in its data, which is turned
// into the enum value and handed to the overload below. A null action leaves the form as it is.
void MainWindow::_on_system_type_changed(QAction* action)
{
    if (action == nullptr)
        return;
    CSolverCycle cycle = static_cast<CSolverCycle>(0);
    // An unknown identifier ends as 0 whatever the lookup left in the variable, and 0 leads to the
    // welcome page.
    if (!system_configuration_by_identifier(action->data().toString().toStdString(), cycle))
        cycle = static_cast<CSolverCycle>(0);
    _on_system_type_changed(cycle);
}

// Switches the form in a fixed order: block the reactions, rebuild the layout, restore the blocks,
// then refresh the dependent state and announce the change once the form is consistent.
void MainWindow::_on_system_type_changed(CSolverCycle systemType)
{
    // The old values are kept because a caller may already have blocked these reactions. Clearing
    // the flags to false at the end would lift that caller's block too early.
    const bool was_selection_blocked = selectionBlocked;
    const bool was_design_blocked = designBlocked;
    const bool was_seasonal_blocked = seasonalBlocked;
    // apply_layout changes many fields one after the other. With designBlocked set,
    // _update_p_limits returns at once and does not judge a half-built form.
    selectionBlocked = designBlocked = seasonalBlocked = true;

    // Sent before the layout changes, so a directly connected receiver still sees the form of the
    // previous configuration.
    emit system_type_changed();
    apply_layout(systemType);

    selectionBlocked = was_selection_blocked;
    designBlocked = was_design_blocked;
    seasonalBlocked = was_seasonal_blocked;

    // The messages spoke of the configuration left behind.
    if (utilities != nullptr)
        utilities->resetMessages();
    _evap_settings_changed();
    // Has to follow apply_layout, because it reads the strategy button checked there and switches
    // the fixed pressure, ambient and capacity fields to match. It may itself emit
    // system_setting_changed, so receivers can get that signal twice in one switch.
    _on_control_selection_changed();
    if (systemType == COND_UNIT_QVI) {
        emit selection_setting_changed();
    } else {
        // A selection left pending by the condensing unit is no step of this one.
        skip_selection_unless_condensing_unit();
        emit system_setting_changed();
    }
    _on_ui_layout_changed();
    emit main_window_resized();
}

void MainWindow::apply_configuration_texts(CSolverCycle systemType)
{
    Ui_MainWindow& f = *ui;
    f.label_system_headline->setText(systemTypeName(systemType));
    const QString rating_note =
        tr("Tabulated values for displacement and capacity are calculated at rating conditions.");
    // All tables get the note, including those of stages this configuration does not use.
    for (const auto& [stage, table] : compressorTables)
        table->setStatus(rating_note);
    f.widget_compressor_selection_lt->setHeadline(tr("LT Compressor Selection"));
    f.widget_compressor_selection_mt->setHeadline(tr("MT Compressor Selection"));
    switch (third_stage_of(systemType)) {
    case ThirdStage::None: return;
    case ThirdStage::AirConditioning:
        // This case and the parallel one write the same eight widgets. A text set in only one of
        // them would linger after a switch to the other.
        f.widget_compressor_selection_ac->setHeadline(tr("AC Compressor Selection"));
        f.groupBox_tab1_ac->setTitle(tr("Air Conditioning Settings (AC)"));
        f.label_family_ac->setText(tr("AC compressor family"));
        f.label_capacity_ac->setText(tr("AC cooling capacity"));
        f.label_dTsup_ac_add->setText(tr("AC suction line superheat"));
        f.groupBox_summary_ac->setTitle(tr("Air Conditioning Stage"));
        f.label_summary_mdot_ac->setText(tr("AC evaporators"));
        f.label_seasonal_mdot_ac->setText(tr("AC evaporators"));
        return;
    case ThirdStage::ParallelCompression:
        f.widget_compressor_selection_ac->setHeadline(tr("Parallel Compressor Selection"));
        f.groupBox_tab1_ac->setTitle(tr("Parallel Stage Settings"));
        f.label_family_ac->setText(tr("PC compressor family"));
        f.label_capacity_ac->setText(tr("PC compressor share"));
        f.label_dTsup_ac_add->setText(tr("PC suction line superheat"));
        f.groupBox_summary_ac->setTitle(tr("Parallel Compression Stage"));
        f.label_summary_mdot_ac->setText(tr("Parallel compression"));
        f.label_seasonal_mdot_ac->setText(tr("Parallel compression"));
        return;
    // The settings group gets no new texts because apply_layout hides it here. The summary group
    // is only passed to set_enabled, so its title and labels are still set.
    case ThirdStage::Absent:
        f.widget_compressor_selection_ac->setHeadline(tr("Compressor Selection"));
        f.groupBox_summary_ac->setTitle(tr("Parallel Compression Stage"));
        f.label_summary_mdot_ac->setText(tr("Parallel compression"));
        f.label_seasonal_mdot_ac->setText(tr("Parallel compression"));
        return;
    }
}

// The form arrives as the previous configuration left it, not in a neutral state. A rule that
// shows or enables something for one configuration therefore also has to take it back for the
// others.
void MainWindow::apply_layout(CSolverCycle systemType)
{
    Ui_MainWindow& f = *ui;
    const bool none = systemType == 0;
    const bool cu = systemType == COND_UNIT_QVI;
    apply_configuration_texts(systemType);

    // Page and actions.
    f.stackedWidget->setCurrentWidget(none ? static_cast<QWidget*>(f.page_welcome) : f.page_main);
    set_enabled({f.menuActions}, !none);
    for (QAction* action : {f.actionNew, f.actionSave, f.actionCurrency, f.actionProjectDetails})
        none ? layout_disable(action) : layout_enable(action);

    // Tabs, selection action and status buttons.
    set_tab_visible(f.tabWidget_input, f.tab_advanced_input, !cu);
    // The condensing unit swaps two centre tabs for two of its own. With no configuration the flag
    // is false, so the ordinary tabs are set up behind the welcome page.
    set_tab_visible(f.tabWidget_centre, f.tab_overview, !cu);
    set_tab_visible(f.tabWidget_centre, f.tab_compressor_selection, !cu);
    set_tab_visible(f.tabWidget_centre, f.tab_overview_cu, cu);
    set_tab_visible(f.tabWidget_centre, f.tab_unit_selection, cu);
    glacimo::shell::place_stage_tables(f, cu);
    f.groupBox_hx_limits->setVisible(!cu);
    f.actionSelectCondensingUnit->setVisible(cu);
    f.actionSelectCondensingUnit->setEnabled(cu);
    f.toolButton_system_autoselect->setVisible(cu);
    f.toolButton_system_design->setVisible(!cu);

    // Third stage.
    const ThirdStage third = third_stage_of(systemType);
    if (third != ThirdStage::None) {
        const bool present = third != ThirdStage::Absent;
        const bool ac = third == ThirdStage::AirConditioning;
        const bool pc = third == ThirdStage::ParallelCompression;
        f.groupBox_tab1_ac->setVisible(present);
        set_enabled({f.groupBox_tab1_ac}, present);
        if (present)
            set_enabled({f.comboBox_compressor_ac, f.label_capacity_ac, f.doubleSpinBox_capacity_ac,
                         f.label_dTsup_ac_add, f.doubleSpinBox_dTsup_ac_add},
                        true);
        // Also done when the stage is absent, so a family picked under the previous configuration
        // does not stay selected.
        f.comboBox_compressor_ac->setCurrentIndex(0);
        if (present) {
            // The AC capacity and the parallel compressors' share (0 to
            // 100 %) each have a range of their own.
            QDoubleSpinBoxUnits& field = *f.doubleSpinBox_capacity_ac;
            // The quantity comes first because the SI setters convert through it, and the range
            // comes before the value because a spin box clamps to its range. Each switch
            // overwrites the entry: going from configuration 1 to 3 puts the AC capacity back to
            // 0, and entering configuration 2 sets the full share.
            field.setQuantity(ac ? ORVEK::Units::THERMAL_POWER : ORVEK::Units::VAPOUR_QUALITY);
            field.setMinimumSI(0.0);
            field.setMaximumSI(ac ? kAcCapacityMax_W : kParallelShareMax);
            field.setValueSI(ac ? 0.0 : kParallelShareMax);
        }
        // The parallel compressor has no evaporator of its own: its
        // evaporator inputs are not shown at all.
        if (present) {
            set_enabled({f.label_Tevap_ac, f.doubleSpinBox_Tevap_ac, f.label_dTsup_ac, f.doubleSpinBox_dTsup_ac}, ac);
            set_visible({f.label_Tevap_ac, f.doubleSpinBox_Tevap_ac, f.label_dTsup_ac, f.doubleSpinBox_dTsup_ac}, ac);
        }
        f.widget_compressor_selection_ac->setVisible(present);
        // Runs for the absent stage as well, so going from configuration 2 to 4 switches these
        // inputs off again.
        set_enabled({f.label_comp_flash_lt, f.doubleSpinBox_comp_flash_lt, f.label_comp_flash_mt,
                     f.doubleSpinBox_comp_flash_mt},
                    pc);
        set_enabled({f.groupBox_summary_ac, f.label_summary_mdot_ac, f.label_res_summary_mdot_ac}, present);
    }

    // Condensing unit and intermediate pressure.
    f.groupbox_cu_cond->setVisible(cu);
    if (cu)
        set_visible({f.label_cu_special_gas_cooler_p_fixed, f.doubleSpinBox_cu_special_gas_cooler_p_fixed,
                     f.checkBox_cu_special_gas_cooler_p_fixed},
                    false);
    // In the flash-tank configuration the pressure follows from the flash-tank limit, so the field
    // stays visible but cannot be edited. For the condensing unit it is hidden as well.
    const bool intermediate_free = systemType != TAVRIN_QVI_FLASHTANK && !cu;
    set_enabled({f.label_Pintermediate, f.doubleSpinBox_Pintermediate}, intermediate_free);
    set_visible({f.label_Pintermediate, f.doubleSpinBox_Pintermediate, f.doubleSpinBox_Tintermediate,
                 f.label_Tintermediate, f.label_seasonal_day_load_ac, f.doubleSpinBox_seasonal_day_load_ac},
                !cu);

    // Heat reclaim, LT subcooler and desuperheater, economizer.
    set_enabled({f.label_heat_reclaim, f.checkBox_heat_reclaim, f.label_lt_subcooler, f.doubleSpinBox_lt_subcooler,
                 f.label_lt_desuperheat, f.doubleSpinBox_lt_desuperheat},
                !none && !cu);
    set_enabled({f.label_economizer_liquid, f.doubleSpinBox_economizer_liquid, f.label_economizer_superheat,
                 f.doubleSpinBox_economizer_superheat},
                systemType == TAVRIN_QVI_ECO);

    // The heat-reclaim value follows its check box.
    if (enabled_to_parent(f.checkBox_heat_reclaim)) {
        if (f.checkBox_heat_reclaim->isChecked()) {
            // Only a field that was off is switched on and announced; one already on causes no
            // signal. isEnabled is also false while a parent widget is disabled.
            if (!f.doubleSpinBox_heat_reclaim->isEnabled()) {
                f.doubleSpinBox_heat_reclaim->setEnabled(true);
                emit system_setting_changed();
            }
        } else {
            f.doubleSpinBox_heat_reclaim->setEnabled(false);
        }
    } else {
        // The tick itself is not touched, so the next layout that enables the check box finds the
        // user's choice again.
        layout_disable(f.doubleSpinBox_heat_reclaim);
    }

    // Control strategy.
    if (!none && !cu) {
        set_enabled({f.radioButton_ctrl_optCOP, f.radioButton_ctrl_manHighP, f.radioButton_ctrl_maxCap}, true);
        // Each switch starts from an optimum-COP strategy, so a manual high pressure or maximum
        // capacity chosen earlier is not carried over. Configurations 3 and 4 start with their own
        // variant, which is disabled elsewhere.
        const bool tavrin = is_tavrin_qvi_system(systemType);
        set_enabled({f.radioButton_ctrl_optCOP_tavrin}, tavrin);
        (tavrin ? f.radioButton_ctrl_optCOP_tavrin : f.radioButton_ctrl_optCOP)->setChecked(true);
    }
    // The family lists of the configuration's stages; refilling re-emits a
    // box's choice, which loads (and enables) its table.
    // A stage the configuration has no products for keeps its table off.
    if (quarryLib != nullptr) {
        const long kind = cu ? 1 : 0;
        for (const auto& [stage, table] : compressorTables) {
            long product_type = -1;
            // The product type itself is not used, only whether the stage has one. For the
            // condensing unit, an IT stage that has one is neither switched off nor refilled here.
            if (!quarryLib->productTypeFor(stage, product_type))
                table->setEnabled(false);
            else if (!cu || stage != CSOLVER_STAGE_IT)
                quarryLib->update_combobox_compressor_family(stage, kind);
        }
    }

    // Runs for every system type, including none, so these rows disappear again when configuration
    // 3 or 4 is left.
    set_visible({f.label_summary_kv_qvi_36, f.label_res_summary_kv_qvi_36, f.label_summary_kv_qvi_28,
                 f.label_res_summary_kv_qvi_28, f.label_summary_kv_qvi_21, f.label_res_summary_kv_qvi_21,
                 f.label_summary_kv_qvi_16, f.label_res_summary_kv_qvi_16},
                is_tavrin_qvi_system(systemType));
}
