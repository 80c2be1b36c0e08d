// "Overview": the design-point results of a booster system. One group per
// compressor stage beside a column with the high-temperature side, the valve
// Kv values, the COPs, the mass flows and the cycle features; the system
// drawing fills the space under the stage groups.
//
// Captions sit in column 0 of a group's grid, values in column 1 of the same
// row: the report reads the groups row by row.

#include "form/OverviewForm.h"

#include "FormBuilders.h"

using form_detail::result_spacer;
using form_detail::tr;

namespace {

//! The compressor list of a stage: a plain text label that may take several
//! lines, aligned with its caption at the top left.
void add_compressor_row(QGroupBox* group, QGridLayout* grid, QLabel*& caption, const char* caption_name, QLabel*& value,
                        const char* value_name)
{
    // Without the top flag a QLabel centres its text vertically, and beside a list of three
    // compressors the caption would stand level with the second. AlignLeading and AlignLeft are
    // the same flag in Qt.
    const Qt::Alignment top_left = Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop;
    // The pointer is passed by reference, so this assignment fills the member of the form and not
    // a local copy.
    caption = new QLabel(group);
    caption->setObjectName(QString::fromLatin1(caption_name));
    caption->setAlignment(top_left);
    // Lets a long caption or compressor name break into lines instead of widening the column and,
    // with it, the whole stage group.
    caption->setWordWrap(true);
    // The row is fixed, so each stage grid that uses this helper has to leave row 9 free, between
    // the variable speed row 8 and whatever follows at row 10.
    grid->addWidget(caption, 9, 0, 1, 1);
    value = new QLabel(group);
    value->setObjectName(QString::fromLatin1(value_name));
    value->setText(QString::fromLatin1("TextLabel"));
    value->setAlignment(top_left);
    value->setWordWrap(true);
    grid->addWidget(value, 9, 1, 1, 1);
}

} // namespace

// Turns the member names into the object names, so the arguments must be the bare members:
// label_summary_lt_comp yields "label_summary_lt_comp", while this->label_summary_lt_comp would
// put the "this->" into the name as well.
#define FORM_COMPRESSOR_ROW(group, grid, caption, value)                                                               \
    add_compressor_row(group, grid, caption, #caption, value, #value)

void OverviewForm::buildOverview()
{
    // Without a parent until a container takes the page in; the groups, labels and layouts below
    // all descend from it.
    FORM_NEW(tab_overview, QWidget, nullptr);
    FORM_NEW(gridLayout_23, QGridLayout, tab_overview);

    // Low temperature stage.
    FORM_NEW(groupBox_summary_lt, QGroupBoxElided, tab_overview);
    FORM_NEW(gridLayout_12, QGridLayout, groupBox_summary_lt);
    // g and l are the current group and its grid. Both have to be pointed at the next group before
    // its rows are added; if one is forgotten, labels get the wrong parent or land on top of the
    // rows of the previous group.
    auto* g = groupBox_summary_lt;
    auto* l = gridLayout_12;
    FORM_RESULT_ROW(g, l, 0, label_summary_lt_Qdot_total, label_res_summary_lt_Qdot_total, "THERMAL_POWER");
    FORM_RESULT_ROW(g, l, 1, label_summary_lt_Qdot_evap, label_res_summary_lt_Qdot_evap, "THERMAL_POWER");
    FORM_RESULT_ROW(g, l, 2, label_summary_lt_Vdot, label_res_summary_lt_Vdot, "VOLUME_FLOW_RATE");
    FORM_RESULT_ROW(g, l, 3, label_summary_lt_mdot, label_res_summary_lt_mdot, "MASS_FLOW_RATE");
    FORM_RESULT_ROW(g, l, 4, label_summary_lt_Tdisc, label_res_summary_lt_Tdisc, "TEMPERATURE");
    FORM_RESULT_ROW(g, l, 5, label_summary_lt_power, label_res_summary_lt_power, "ELECTRICAL_POWER");
    // Load, variable speed load and running time are shares, so they use VAPOUR_QUALITY as the
    // percentage quantity, just as the input page does for its percent fields.
    FORM_RESULT_ROW(g, l, 6, label_summary_lt_load, label_res_summary_lt_load, "VAPOUR_QUALITY");
    FORM_RESULT_ROW(g, l, 7, label_summary_lt_var_load, label_res_summary_lt_var_load, "VAPOUR_QUALITY");
    // Captioned as a frequency but tied to the quantity ROTATIONAL_SPEED, which decides the unit
    // the label shows.
    FORM_RESULT_ROW(g, l, 8, label_summary_lt_var_speed, label_res_summary_lt_var_speed, "ROTATIONAL_SPEED");
    FORM_COMPRESSOR_ROW(g, l, label_summary_lt_comp, label_res_summary_lt_comp);
    FORM_RESULT_ROW(g, l, 10, label_summary_lt_Weight, label_res_summary_lt_Weight, "VAPOUR_QUALITY");
    // Rows 11 and 14 stay empty in this grid. Anything that walks the rows must cope with a row
    // that has no item, where itemAtPosition returns null.
    FORM_RESULT_ROW(g, l, 12, label_summary_lt_desup, label_res_summary_lt_desup, "THERMAL_POWER");
    FORM_RESULT_ROW(g, l, 13, label_summary_lt_inthx, label_res_summary_lt_inthx, "THERMAL_POWER");
    verticalSpacer_summary_lt = result_spacer();
    // The spacer has to stay below the last result; a new row goes before it, or the spacer moves
    // down. The grid takes ownership.
    l->addItem(verticalSpacer_summary_lt, 15, 0, 1, 1);
    // The three stage groups share grid row 0 and therefore its height, which the tallest sets: 13
    // result rows here against 11 for the medium temperature stage and 10 for air conditioning.
    gridLayout_23->addWidget(groupBox_summary_lt, 0, 0, 1, 1);

    // Medium temperature stage.
    FORM_NEW(groupBox_summary_mt, QGroupBoxElided, tab_overview);
    FORM_NEW(gridLayout_21, QGridLayout, groupBox_summary_mt);
    // Reassigning works because all groups have the type QGroupBoxElided that auto deduced from
    // the first one; a group of another type would need a variable of its own.
    g = groupBox_summary_mt;
    l = gridLayout_21;
    FORM_RESULT_ROW(g, l, 0, label_summary_mt_Qdot_total, label_res_summary_mt_Qdot_total, "THERMAL_POWER");
    FORM_RESULT_ROW(g, l, 1, label_summary_mt_Qdot_evap, label_res_summary_mt_Qdot_evap, "THERMAL_POWER");
    FORM_RESULT_ROW(g, l, 2, label_summary_mt_Vdot, label_res_summary_mt_Vdot, "VOLUME_FLOW_RATE");
    FORM_RESULT_ROW(g, l, 3, label_summary_mt_mdot, label_res_summary_mt_mdot, "MASS_FLOW_RATE");
    FORM_RESULT_ROW(g, l, 4, label_summary_mt_Tdisc, label_res_summary_mt_Tdisc, "TEMPERATURE");
    FORM_RESULT_ROW(g, l, 5, label_summary_mt_power, label_res_summary_mt_power, "ELECTRICAL_POWER");
    FORM_RESULT_ROW(g, l, 6, label_summary_mt_load, label_res_summary_mt_load, "VAPOUR_QUALITY");
    FORM_RESULT_ROW(g, l, 7, label_summary_mt_var_load, label_res_summary_mt_var_load, "VAPOUR_QUALITY");
    FORM_RESULT_ROW(g, l, 8, label_summary_mt_var_speed, label_res_summary_mt_var_speed, "ROTATIONAL_SPEED");
    FORM_COMPRESSOR_ROW(g, l, label_summary_mt_comp, label_res_summary_mt_comp);
    // Last result of this stage. Rows 11 and 12 stay empty before the spacer in row 13.
    FORM_RESULT_ROW(g, l, 10, label_summary_mt_Weight, label_res_summary_mt_Weight, "VAPOUR_QUALITY");
    verticalSpacer_summary_mt = result_spacer();
    l->addItem(verticalSpacer_summary_mt, 13, 0, 1, 1);
    gridLayout_23->addWidget(groupBox_summary_mt, 0, 1, 1, 1);

    // Air conditioning stage.
    FORM_NEW(groupBox_summary_ac, QGroupBoxElided, tab_overview);
    FORM_NEW(gridLayout_22, QGridLayout, groupBox_summary_ac);
    g = groupBox_summary_ac;
    l = gridLayout_22;
    FORM_RESULT_ROW(g, l, 0, label_summary_ac_Qdot_total, label_res_summary_ac_Qdot_total, "THERMAL_POWER");
    FORM_RESULT_ROW(g, l, 1, label_summary_ac_Qdot_evap, label_res_summary_ac_Qdot_evap, "THERMAL_POWER");
    FORM_RESULT_ROW(g, l, 2, label_summary_ac_Vdot, label_res_summary_ac_Vdot, "VOLUME_FLOW_RATE");
    FORM_RESULT_ROW(g, l, 3, label_summary_ac_mdot, label_res_summary_ac_mdot, "MASS_FLOW_RATE");
    FORM_RESULT_ROW(g, l, 4, label_summary_ac_Tdisc, label_res_summary_ac_Tdisc, "TEMPERATURE");
    FORM_RESULT_ROW(g, l, 5, label_summary_ac_power, label_res_summary_ac_power, "ELECTRICAL_POWER");
    FORM_RESULT_ROW(g, l, 6, label_summary_ac_load, label_res_summary_ac_load, "VAPOUR_QUALITY");
    FORM_RESULT_ROW(g, l, 7, label_summary_ac_var_load, label_res_summary_ac_var_load, "VAPOUR_QUALITY");
    FORM_RESULT_ROW(g, l, 8, label_summary_ac_var_speed, label_res_summary_ac_var_speed, "ROTATIONAL_SPEED");
    FORM_COMPRESSOR_ROW(g, l, label_summary_ac_comp, label_res_summary_ac_comp);
    verticalSpacer_summary_ac = result_spacer();
    // Row 10 holds the spacer here, where the other two stages show the running time. A running
    // time row for this stage would need the spacer moved first.
    l->addItem(verticalSpacer_summary_ac, 10, 0, 1, 1);
    gridLayout_23->addWidget(groupBox_summary_ac, 0, 2, 1, 1);

    // Right-hand column.
    FORM_NEW(widget_overview_right, QWidget, tab_overview);
    FORM_NEW(verticalLayout_6, QVBoxLayout, widget_overview_right);
    // The column is nested in gridLayout_23, which already has margins. A second set would push
    // these groups inwards, out of line with the stage groups to their left.
    verticalLayout_6->setContentsMargins(0, 0, 0, 0);

    FORM_NEW(groupBox_summary_ht, QGroupBoxElided, widget_overview_right);
    FORM_NEW(gridLayout_20, QGridLayout, groupBox_summary_ht);
    g = groupBox_summary_ht;
    l = gridLayout_20;
    FORM_RESULT_ROW(g, l, 0, label_summary_ht_heat_reclaim, label_res_summary_ht_heat_reclaim, "THERMAL_POWER");
    FORM_RESULT_ROW(g, l, 1, label_summary_ht_gascooler_Qdot, label_res_summary_ht_gascooler_Qdot, "THERMAL_POWER");
    FORM_RESULT_ROW(g, l, 2, label_summary_ht_gascooler_Tin, label_res_summary_ht_gascooler_Tin, "TEMPERATURE");
    // The three pressure rows share one quantity, so their values can be compared directly from
    // one row to the next.
    FORM_RESULT_ROW(g, l, 3, label_summary_ht_high_p, label_res_summary_ht_high_p, "PRESSURE");
    FORM_RESULT_ROW(g, l, 4, label_summary_ht_flashtank_p, label_res_summary_ht_flashtank_p, "PRESSURE");
    FORM_RESULT_ROW(g, l, 5, label_summary_ht_injection_p, label_res_summary_ht_injection_p, "PRESSURE");
    FORM_RESULT_ROW(g, l, 6, label_summary_ht_economizer_Qdot, label_res_summary_ht_economizer_Qdot, "THERMAL_POWER");
    verticalLayout_6->addWidget(groupBox_summary_ht);

    // Kv values; row 0 stays empty.
    FORM_NEW(groupBox_summary_kv, QGroupBoxElided, widget_overview_right);
    FORM_NEW(gridLayout_18, QGridLayout, groupBox_summary_kv);
    g = groupBox_summary_kv;
    l = gridLayout_18;
    // The valve macro takes no quantity, unlike the result rows. Numbering starts at 1, so the
    // seven valves end at row 7.
    FORM_VALVE_ROW(g, l, 1, label_summary_kv_hpv, label_res_summary_kv_hpv);
    FORM_VALVE_ROW(g, l, 2, label_summary_kv_bpv, label_res_summary_kv_bpv);
    FORM_VALVE_ROW(g, l, 3, label_summary_kv_eev, label_res_summary_kv_eev);
    FORM_VALVE_ROW(g, l, 4, label_summary_kv_qvi_16, label_res_summary_kv_qvi_16);
    FORM_VALVE_ROW(g, l, 5, label_summary_kv_qvi_21, label_res_summary_kv_qvi_21);
    FORM_VALVE_ROW(g, l, 6, label_summary_kv_qvi_28, label_res_summary_kv_qvi_28);
    FORM_VALVE_ROW(g, l, 7, label_summary_kv_qvi_36, label_res_summary_kv_qvi_36);
    verticalLayout_6->addWidget(groupBox_summary_kv);

    // COPs are bare numbers.
    FORM_NEW(groupBox_summary_cop, QGroupBoxElided, widget_overview_right);
    FORM_NEW(gridLayout_17, QGridLayout, groupBox_summary_cop);
    g = groupBox_summary_cop;
    l = gridLayout_17;
    // The quantity NONE still gives a QLabelUnits like every other value on this page except the
    // compressor lists, so code that fills in results can treat the COPs the same way.
    FORM_RESULT_ROW(g, l, 0, label_summary_cop_lt, label_res_summary_cop_lt, "NONE");
    FORM_RESULT_ROW(g, l, 1, label_summary_cop_mt, label_res_summary_cop_mt, "NONE");
    FORM_RESULT_ROW(g, l, 2, label_summary_cop_ac, label_res_summary_cop_ac, "NONE");
    FORM_RESULT_ROW(g, l, 3, label_summary_cop_total, label_res_summary_cop_total, "NONE");
    FORM_RESULT_ROW(g, l, 4, label_summary_cop_seas, label_res_summary_cop_seas, "NONE");
    verticalLayout_6->addWidget(groupBox_summary_cop);

    // Mass flows; rows 11 and 12 qualify the maximum liquid injection.
    FORM_NEW(groupBox_summary_mdot, QGroupBoxElided, widget_overview_right);
    FORM_NEW(gridLayout_19, QGridLayout, groupBox_summary_mdot);
    g = groupBox_summary_mdot;
    l = gridLayout_19;
    FORM_RESULT_ROW(g, l, 0, label_summary_mdot_lt, label_res_summary_mdot_lt, "MASS_FLOW_RATE");
    FORM_RESULT_ROW(g, l, 1, label_summary_mdot_mt, label_res_summary_mdot_mt, "MASS_FLOW_RATE");
    FORM_RESULT_ROW(g, l, 2, label_summary_mdot_flashtank_gas, label_res_summary_mdot_flashtank_gas, "MASS_FLOW_RATE");
    FORM_RESULT_ROW(g, l, 3, label_summary_mdot_flashtank_liq, label_res_summary_mdot_flashtank_liq, "MASS_FLOW_RATE");
    FORM_RESULT_ROW(g, l, 4, label_summary_mdot_gascooler, label_res_summary_mdot_gascooler, "MASS_FLOW_RATE");
    FORM_RESULT_ROW(g, l, 5, label_summary_mdot_mt_discharge, label_res_summary_mdot_mt_discharge, "MASS_FLOW_RATE");
    FORM_RESULT_ROW(g, l, 6, label_summary_mdot_ac, label_res_summary_mdot_ac, "MASS_FLOW_RATE");
    FORM_RESULT_ROW(g, l, 7, label_summary_mdot_qvi, label_res_summary_mdot_qvi, "MASS_FLOW_RATE");
    FORM_RESULT_ROW(g, l, 8, label_summary_mdot_bypass, label_res_summary_mdot_bypass, "MASS_FLOW_RATE");
    FORM_RESULT_ROW(g, l, 9, label_summary_mdot_liq_inj, label_res_summary_mdot_liq_inj, "MASS_FLOW_RATE");
    FORM_RESULT_ROW(g, l, 10, label_summary_mdot_max_liq_inj, label_res_summary_mdot_max_liq_inj, "MASS_FLOW_RATE");
    // The value of row 10 holds only for this temperature and the pressure in row 12, so the three
    // rows must stay together and in this order.
    FORM_RESULT_ROW(g, l, 11, label_summary_T_max_liq_inj, label_res_summary_T_max_liq_inj, "TEMPERATURE");
    FORM_RESULT_ROW(g, l, 12, label_summary_p_max_liq_inj, label_res_summary_p_max_liq_inj, "PRESSURE");
    verticalLayout_6->addWidget(groupBox_summary_mdot);

    // The results service replaces this empty layout with the features list.
    FORM_NEW(groupBox_features, QGroupBoxElided, widget_overview_right);
    // Installed as the layout of the group on construction. Qt refuses a second layout on a widget
    // that still has one, so the old layout must be gone before a new one is set.
    FORM_NEW(gridLayout_24, QGridLayout, groupBox_features);
    verticalLayout_6->addWidget(groupBox_features);
    // Collects the spare height at the bottom, so the groups of this column keep to the top. The
    // size of 20 by 95 is only the preferred one; the expanding policy lets it grow.
    verticalSpacer_overview_right = new QSpacerItem(20, 95, QSizePolicy::Minimum, QSizePolicy::Expanding);
    verticalLayout_6->addItem(verticalSpacer_overview_right);
    // Starts at row 0 and spans two rows, so the column runs down beside the drawing as well as
    // the stage groups.
    gridLayout_23->addWidget(widget_overview_right, 0, 3, 2, 1);

    // The system drawing takes whatever height the stage groups leave; its
    // minimum of one pixel lets the layout shrink it freely.
    FORM_NEW(label_system_diagram, QLabel, tab_overview);
    form_detail::set_policy(label_system_diagram, QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    // The value must be above zero: Qt takes a minimum of 0 as not set, and with the
    // MinimumExpanding policy it would then use the size hint as the lower bound. A large drawing
    // could keep the window from getting smaller.
    label_system_diagram->setMinimumSize(QSize(1, 1));
    label_system_diagram->setAlignment(Qt::AlignCenter);
    // Row 1, columns 0 to 2: exactly the width of the three stage groups, ending where the
    // right-hand column begins.
    gridLayout_23->addWidget(label_system_diagram, 1, 0, 1, 3);
    // Row 0 keeps its stretch of 0, so extra height goes to row 1. Without this the stage groups
    // would grow along with the drawing.
    gridLayout_23->setRowStretch(1, 1);
}

// Writes group titles, captions and the drawing's placeholder through the pointers set by
// buildOverview, so it may not run before it. It creates nothing and can be repeated on each
// language change. No label_res_ label is touched, so results shown at that moment stay. Inside
// the struct, tr looks the texts up in the MainWindow context.
void OverviewForm::retranslateOverview()
{
    groupBox_summary_lt->setTitle(tr("Low Temperature Stage"));
    label_summary_lt_Qdot_total->setText(tr("Delivered capacity"));
    label_summary_lt_Qdot_evap->setText(tr("Evaporator capacity"));
    label_summary_lt_Vdot->setText(tr("Compressor volume flow rate"));
    label_summary_lt_mdot->setText(tr("Compressor mass flow rate"));
    label_summary_lt_Tdisc->setText(tr("Discharge line temperature"));
    label_summary_lt_power->setText(tr("Power consumption"));
    label_summary_lt_load->setText(tr("Compressor load"));
    label_summary_lt_var_load->setText(tr("Variable speed load"));
    label_summary_lt_var_speed->setText(tr("Variable speed frequency"));
    label_summary_lt_comp->setText(tr("Selected compressors"));
    label_summary_lt_Weight->setText(tr("Running time"));
    label_summary_lt_desup->setText(tr("Desuperheater capacity"));
    label_summary_lt_inthx->setText(tr("Internal HX capacity"));

    groupBox_summary_mt->setTitle(tr("Medium Temperature Stage"));
    // The same English text in the same context has a single translation, so the captions shared
    // by the three stages are translated once. Wording that should differ for one stage needs a
    // different source text.
    label_summary_mt_Qdot_total->setText(tr("Delivered capacity"));
    label_summary_mt_Qdot_evap->setText(tr("Evaporator capacity"));
    label_summary_mt_Vdot->setText(tr("Compressor volume flow rate"));
    label_summary_mt_mdot->setText(tr("Compressor mass flow rate"));
    label_summary_mt_Tdisc->setText(tr("Discharge line temperature"));
    label_summary_mt_power->setText(tr("Power consumption"));
    label_summary_mt_load->setText(tr("Compressor load"));
    label_summary_mt_var_load->setText(tr("Variable speed load"));
    label_summary_mt_var_speed->setText(tr("Variable speed frequency"));
    label_summary_mt_comp->setText(tr("Selected compressors"));
    label_summary_mt_Weight->setText(tr("Running time"));

    groupBox_summary_ac->setTitle(tr("Air Conditioning Stage"));
    label_summary_ac_Qdot_total->setText(tr("Delivered capacity"));
    label_summary_ac_Qdot_evap->setText(tr("Evaporator capacity"));
    label_summary_ac_Vdot->setText(tr("Compressor volume flow rate"));
    label_summary_ac_mdot->setText(tr("Compressor mass flow rate"));
    label_summary_ac_Tdisc->setText(tr("Discharge line temperature"));
    label_summary_ac_power->setText(tr("Power consumption"));
    label_summary_ac_load->setText(tr("Compressor load"));
    label_summary_ac_var_load->setText(tr("Variable speed load"));
    label_summary_ac_var_speed->setText(tr("Variable speed frequency"));
    label_summary_ac_comp->setText(tr("Selected compressors"));

    // This group and those after it belong to the right-hand column. They are set in the order in
    // which they were built, which makes it easy to check that no caption was left out.
    groupBox_summary_ht->setTitle(tr("High Temperature Stage"));
    label_summary_ht_heat_reclaim->setText(tr("Heat reclaim"));
    label_summary_ht_gascooler_Qdot->setText(tr("Gas cooler capacity"));
    label_summary_ht_gascooler_Tin->setText(tr("Gas cooler inlet"));
    label_summary_ht_high_p->setText(tr("High pressure level"));
    label_summary_ht_flashtank_p->setText(tr("Flashtank pressure"));
    label_summary_ht_injection_p->setText(tr("Injection pressure"));
    label_summary_ht_economizer_Qdot->setText(tr("Economizer capacity"));

    groupBox_summary_kv->setTitle(tr("Kv Values"));
    label_summary_kv_hpv->setText(tr("HPV"));
    label_summary_kv_bpv->setText(tr("BPV"));
    label_summary_kv_eev->setText(tr("EEV Economizer"));
    label_summary_kv_qvi_16->setText(tr("QVI 16NJ"));
    label_summary_kv_qvi_21->setText(tr("QVI 21NJ"));
    label_summary_kv_qvi_28->setText(tr("QVI 28NJ"));
    label_summary_kv_qvi_36->setText(tr("QVI 36NJ"));

    groupBox_summary_cop->setTitle(tr("COPs"));
    label_summary_cop_lt->setText(tr("LT Stage"));
    label_summary_cop_mt->setText(tr("MT Stage"));
    label_summary_cop_ac->setText(tr("AC Stage"));
    label_summary_cop_total->setText(tr("Overall"));
    label_summary_cop_seas->setText(tr("Seasonal Efficiency"));

    groupBox_summary_mdot->setTitle(tr("Mass Flow Rates"));
    label_summary_mdot_lt->setText(tr("LT evaporators"));
    label_summary_mdot_mt->setText(tr("MT evaporators"));
    label_summary_mdot_flashtank_gas->setText(tr("Flashtank, gas"));
    label_summary_mdot_flashtank_liq->setText(tr("Flashtank, liquid"));
    label_summary_mdot_gascooler->setText(tr("Gas cooler"));
    label_summary_mdot_mt_discharge->setText(tr("MT discharge"));
    label_summary_mdot_ac->setText(tr("AC evaporators"));
    label_summary_mdot_qvi->setText(tr("QVI line"));
    label_summary_mdot_bypass->setText(tr("Bypass flow"));
    label_summary_mdot_liq_inj->setText(tr("Liquid injection"));
    label_summary_mdot_max_liq_inj->setText(tr("Maximum liquid injection"));
    // The leading space sets the caption off as a qualifier of the maximum liquid injection above.
    // It is part of the lookup key, so removing it here would lose the translation.
    label_summary_T_max_liq_inj->setText(tr(" @ ambient temperature"));
    label_summary_p_max_liq_inj->setText(tr(" @ flashtank pressure"));

    groupBox_features->setTitle(tr("Cycle Features"));
    // QLabel::setText discards a pixmap the label holds. If a drawing is already shown as a
    // pixmap, it has to be set again after every call of this method.
    label_system_diagram->setText(tr("System diagram placeholder"));
}
