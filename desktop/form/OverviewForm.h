/*
 * Holds the pointers to the widgets of a results page and declares the two steps that bring it to
 * life. buildOverview creates the widgets and layouts and stores each pointer; retranslateOverview
 * then writes titles and captions through the same pointers, so it must come second. Results come
 * in pairs that share a grid row: a label_summary_ caption and the label_res_summary_ label for
 * its value. The retranslation writes only the captions, so result values stay on screen when the
 * language changes.
 */
#pragma once

// "Overview" of the booster systems: the system drawing and the summary groups
// of the stages, the high-temperature side, valves, COPs and mass flows.
//
// One pointer member per object, named exactly like it: the object names are
// keys of the project and settings files and connect the window's slots by
// name. The record owns nothing; every object is a child of the window.

#include "foundation/widgets/QGroupBoxElided.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

// Pointer members need no more than the name. A source that calls a method of a value label must
// include the full class itself.
class QLabelUnits;

// No member has an initialiser, so the pointers may hold arbitrary addresses until buildOverview
// has assigned them; testing one for null before that proves nothing.
struct OverviewForm {
    // Root of the page, created without a parent. Deleting it deletes the widgets below, after
    // which the pointers here dangle.
    QWidget* tab_overview;
    QGridLayout* gridLayout_23;
    QWidget* widget_overview_right;
    QVBoxLayout* verticalLayout_6;
    // Spans the three stage columns under their groups. It starts with a placeholder text.
    QLabel* label_system_diagram;
    QGroupBoxElided* groupBox_summary_lt;
    QGridLayout* gridLayout_12;
    // The first ten rows, from here to the compressor list, are the same in the lt, mt and ac
    // groups and stand at the same row numbers, so a change to one stage usually belongs in all
    // three.
    QLabel* label_summary_lt_Qdot_total;
    QLabelUnits* label_res_summary_lt_Qdot_total;
    QLabel* label_summary_lt_Qdot_evap;
    QLabelUnits* label_res_summary_lt_Qdot_evap;
    QLabel* label_summary_lt_Vdot;
    QLabelUnits* label_res_summary_lt_Vdot;
    QLabel* label_summary_lt_mdot;
    QLabelUnits* label_res_summary_lt_mdot;
    QLabel* label_summary_lt_Tdisc;
    QLabelUnits* label_res_summary_lt_Tdisc;
    QLabel* label_summary_lt_power;
    QLabelUnits* label_res_summary_lt_power;
    QLabel* label_summary_lt_load;
    QLabelUnits* label_res_summary_lt_load;
    QLabel* label_summary_lt_var_load;
    QLabelUnits* label_res_summary_lt_var_load;
    QLabel* label_summary_lt_var_speed;
    QLabelUnits* label_res_summary_lt_var_speed;
    QLabel* label_summary_lt_comp;
    // A plain QLabel where its neighbours are QLabelUnits: it shows compressor names, not a
    // quantity, and may wrap over several lines.
    QLabel* label_res_summary_lt_comp;
    // Captioned "Running time" on screen and shown as a percentage, whatever the member name
    // suggests. The ac group has no such row.
    QLabel* label_summary_lt_Weight;
    QLabelUnits* label_res_summary_lt_Weight;
    // This pair and the internal heat exchanger pair below exist for the low temperature stage
    // only.
    QLabel* label_summary_lt_desup;
    QLabelUnits* label_res_summary_lt_desup;
    QLabel* label_summary_lt_inthx;
    QLabelUnits* label_res_summary_lt_inthx;
    // Layout item without an object name; it belongs to its grid, not to a widget.
    QSpacerItem* verticalSpacer_summary_lt;
    QGroupBoxElided* groupBox_summary_mt;
    QGridLayout* gridLayout_21;
    QLabel* label_summary_mt_Qdot_total;
    QLabelUnits* label_res_summary_mt_Qdot_total;
    QLabel* label_summary_mt_Qdot_evap;
    QLabelUnits* label_res_summary_mt_Qdot_evap;
    QLabel* label_summary_mt_Vdot;
    QLabelUnits* label_res_summary_mt_Vdot;
    QLabel* label_summary_mt_mdot;
    QLabelUnits* label_res_summary_mt_mdot;
    QLabel* label_summary_mt_Tdisc;
    QLabelUnits* label_res_summary_mt_Tdisc;
    QLabel* label_summary_mt_power;
    QLabelUnits* label_res_summary_mt_power;
    QLabel* label_summary_mt_load;
    QLabelUnits* label_res_summary_mt_load;
    QLabel* label_summary_mt_var_load;
    QLabelUnits* label_res_summary_mt_var_load;
    QLabel* label_summary_mt_var_speed;
    QLabelUnits* label_res_summary_mt_var_speed;
    QLabel* label_summary_mt_comp;
    QLabel* label_res_summary_mt_comp;
    QLabel* label_summary_mt_Weight;
    QLabelUnits* label_res_summary_mt_Weight;
    QSpacerItem* verticalSpacer_summary_mt;
    // The shortest of the stage groups: it ends with the compressor list.
    QGroupBoxElided* groupBox_summary_ac;
    QGridLayout* gridLayout_22;
    QLabel* label_summary_ac_Qdot_total;
    QLabelUnits* label_res_summary_ac_Qdot_total;
    QLabel* label_summary_ac_Qdot_evap;
    QLabelUnits* label_res_summary_ac_Qdot_evap;
    QLabel* label_summary_ac_Vdot;
    QLabelUnits* label_res_summary_ac_Vdot;
    QLabel* label_summary_ac_mdot;
    QLabelUnits* label_res_summary_ac_mdot;
    QLabel* label_summary_ac_Tdisc;
    QLabelUnits* label_res_summary_ac_Tdisc;
    QLabel* label_summary_ac_power;
    QLabelUnits* label_res_summary_ac_power;
    QLabel* label_summary_ac_load;
    QLabelUnits* label_res_summary_ac_load;
    QLabel* label_summary_ac_var_load;
    QLabelUnits* label_res_summary_ac_var_load;
    QLabel* label_summary_ac_var_speed;
    QLabelUnits* label_res_summary_ac_var_speed;
    QLabel* label_summary_ac_comp;
    QLabel* label_res_summary_ac_comp;
    QSpacerItem* verticalSpacer_summary_ac;
    // First group of the right-hand column, whose groups are children of widget_overview_right and
    // not of the page directly.
    QGroupBoxElided* groupBox_summary_ht;
    QGridLayout* gridLayout_20;
    QLabel* label_summary_ht_heat_reclaim;
    QLabelUnits* label_res_summary_ht_heat_reclaim;
    QLabel* label_summary_ht_gascooler_Qdot;
    QLabelUnits* label_res_summary_ht_gascooler_Qdot;
    QLabel* label_summary_ht_gascooler_Tin;
    QLabelUnits* label_res_summary_ht_gascooler_Tin;
    QLabel* label_summary_ht_high_p;
    QLabelUnits* label_res_summary_ht_high_p;
    QLabel* label_summary_ht_flashtank_p;
    QLabelUnits* label_res_summary_ht_flashtank_p;
    QLabel* label_summary_ht_injection_p;
    QLabelUnits* label_res_summary_ht_injection_p;
    QLabel* label_summary_ht_economizer_Qdot;
    QLabelUnits* label_res_summary_ht_economizer_Qdot;
    QGroupBoxElided* groupBox_summary_kv;
    QGridLayout* gridLayout_18;
    // The Kv rows start at grid row 1, not 0, so the row number is one more than the position in
    // this list.
    QLabel* label_summary_kv_hpv;
    QLabelUnits* label_res_summary_kv_hpv;
    QLabel* label_summary_kv_bpv;
    QLabelUnits* label_res_summary_kv_bpv;
    QLabel* label_summary_kv_eev;
    QLabelUnits* label_res_summary_kv_eev;
    QLabel* label_summary_kv_qvi_16;
    QLabelUnits* label_res_summary_kv_qvi_16;
    QLabel* label_summary_kv_qvi_21;
    QLabelUnits* label_res_summary_kv_qvi_21;
    QLabel* label_summary_kv_qvi_28;
    QLabelUnits* label_res_summary_kv_qvi_28;
    QLabel* label_summary_kv_qvi_36;
    QLabelUnits* label_res_summary_kv_qvi_36;
    QGroupBoxElided* groupBox_summary_cop;
    QGridLayout* gridLayout_17;
    QLabel* label_summary_cop_lt;
    QLabelUnits* label_res_summary_cop_lt;
    QLabel* label_summary_cop_mt;
    QLabelUnits* label_res_summary_cop_mt;
    QLabel* label_summary_cop_ac;
    QLabelUnits* label_res_summary_cop_ac;
    QLabel* label_summary_cop_total;
    QLabelUnits* label_res_summary_cop_total;
    QLabel* label_summary_cop_seas;
    // Shown as a bare number like the COPs above it, although its caption speaks of efficiency.
    QLabelUnits* label_res_summary_cop_seas;
    QGroupBoxElided* groupBox_summary_mdot;
    QGridLayout* gridLayout_19;
    QLabel* label_summary_mdot_lt;
    QLabelUnits* label_res_summary_mdot_lt;
    QLabel* label_summary_mdot_mt;
    QLabelUnits* label_res_summary_mdot_mt;
    QLabel* label_summary_mdot_flashtank_gas;
    QLabelUnits* label_res_summary_mdot_flashtank_gas;
    QLabel* label_summary_mdot_flashtank_liq;
    QLabelUnits* label_res_summary_mdot_flashtank_liq;
    QLabel* label_summary_mdot_gascooler;
    QLabelUnits* label_res_summary_mdot_gascooler;
    QLabel* label_summary_mdot_mt_discharge;
    QLabelUnits* label_res_summary_mdot_mt_discharge;
    QLabel* label_summary_mdot_ac;
    QLabelUnits* label_res_summary_mdot_ac;
    QLabel* label_summary_mdot_qvi;
    QLabelUnits* label_res_summary_mdot_qvi;
    QLabel* label_summary_mdot_bypass;
    QLabelUnits* label_res_summary_mdot_bypass;
    QLabel* label_summary_mdot_liq_inj;
    QLabelUnits* label_res_summary_mdot_liq_inj;
    QLabel* label_summary_mdot_max_liq_inj;
    QLabelUnits* label_res_summary_mdot_max_liq_inj;
    // The two pairs from here on are no mass flows: they give the temperature and the pressure
    // that the maximum liquid injection refers to, and therefore stay directly below it.
    QLabel* label_summary_T_max_liq_inj;
    QLabelUnits* label_res_summary_T_max_liq_inj;
    QLabel* label_summary_p_max_liq_inj;
    QLabelUnits* label_res_summary_p_max_liq_inj;
    QGroupBoxElided* groupBox_features;
    // Points to the empty layout made at build time. Once that has been replaced, ask
    // groupBox_features for its current layout instead of using this pointer.
    QGridLayout* gridLayout_24;
    QSpacerItem* verticalSpacer_overview_right;

    //! Creates the objects named above; the texts follow from the retranslation.
    void buildOverview();
    // Keep new members above the macro that follows: Q_DECLARE_TR_FUNCTIONS ends in private
    // access, so anything declared after it would be closed to the code that uses this struct.
    void retranslateOverview();

    // The texts belong to the window's translation context.
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
};
