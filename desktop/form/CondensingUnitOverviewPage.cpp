// "Overview" of the condensing unit: four groups side by side, one per
// calculation job (unit selection, minimum and maximum capacity, special
// conditions), each a list of caption and value rows in the same order.

#include "form/CondensingUnitOverviewForm.h"

#include "FormBuilders.h"

using form_detail::tr;

namespace {

//! The unit-aware COP of the MT stage is aligned with its caption at the top
//! left and wraps words.
void align_top_left(QLabel* caption, QLabel* value)
{
    // In Qt AlignLeading has the same value as AlignLeft, so the combination amounts to left and
    // top.
    const Qt::Alignment top_left = Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop;
    // Both labels get the same settings so that they stay level when one of them wraps: if the
    // value takes two lines, the caption remains beside the first line and does not drift to the
    // middle of the row.
    for (QLabel* label : {caption, value}) {
        label->setAlignment(top_left);
        label->setWordWrap(true);
    }
}

//! A plain text value of the unit selection (fixed-speed state, unit names);
//! "quantity" is an ordinary dynamic property here that nothing reads. A
//! list of unit names wraps at its blanks, as a stage's compressor list on
//! the booster's overview does, so that it never widens the page.
void add_text_row(QGroupBox* group, QGridLayout* grid, int row, QLabel*& caption, const char* caption_name,
                  QLabel*& value, const char* value_name)
{
    // caption and value are references to the form's pointer members, so both assignments set the
    // form itself. The caption comes from the shared helper for result captions, while the value
    // is a plain QLabel, since there is no number to convert between units.
    caption = form_detail::result_caption(group, caption_name);
    grid->addWidget(caption, row, 0, 1, 1);
    value = new QLabel(group);
    // The name is set explicitly because this row does not go through the shared result-row
    // helper. It has to equal the member name, which FORM_TEXT_ROW takes care of.
    value->setObjectName(QString::fromLatin1(value_name));
    // Placeholder that stays visible until a text is written into the label; the retranslation
    // below sets the captions but not this value.
    value->setText(QString::fromLatin1("TextLabel"));
    value->setProperty("quantity", QVariant(QString::fromLatin1("NONE")));
    value->setWordWrap(true);
    grid->addWidget(value, row, 1, 1, 1);
}

} // namespace

// Passes each member twice, once as the variable and once as its spelling, so that the object name
// cannot drift from the member name. The arguments caption and value must be bare member names:
// something like this->label_x would end up in the object name as written. The group and grid
// arguments are not turned into text, so the short locals g and l are fine there.
#define FORM_TEXT_ROW(group, grid, row, caption, value) add_text_row(group, grid, row, caption, #caption, value, #value)

// Creates the groups from left to right, each with its own grid, and must run before
// retranslateCondensingUnitOverview(), which writes through the pointers set here. The order of
// rows matters beyond the looks: the captions are assigned later by position, from one table
// shared by the four groups.
void CondensingUnitOverviewForm::buildCondensingUnitOverview()
{
    // Created without a parent, so the caller has to insert the page into the window.
    FORM_NEW(tab_overview_cu, QWidget, nullptr);
    FORM_NEW(horizontalLayout_2, QHBoxLayout, tab_overview_cu);

    // Unit selection (design calculation).
    FORM_NEW(groupBox_summary_cu_weight_cap, QGroupBoxElided, tab_overview_cu);
    FORM_NEW(gridLayout_33, QGridLayout, groupBox_summary_cu_weight_cap);
    // Short names for the group being filled. They copy the pointers, so they can be taken only
    // after both objects exist, and both have to be switched when the next group begins. If only
    // one were switched, rows would be created in one group and laid out in the grid of another.
    auto* g = groupBox_summary_cu_weight_cap;
    auto* l = gridLayout_33;
    // A row takes the grid row number, the caption, the value and the kind of quantity, by which
    // the value label knows its unit. The kind has to fit the number written later: thermal and
    // electrical power are separate kinds although both are powers.
    FORM_RESULT_ROW(g, l, 0, label_cu_weight_cap_lt_Qdot_evap, label_res_cu_weight_cap_lt_Qdot_evap, "THERMAL_POWER");
    FORM_RESULT_ROW(g, l, 1, label_cu_weight_cap_mt_Qdot_evap, label_res_cu_weight_cap_mt_Qdot_evap, "THERMAL_POWER");
    FORM_RESULT_ROW(g, l, 2, label_cu_weight_cap_lt_power, label_res_cu_weight_cap_lt_power, "ELECTRICAL_POWER");
    FORM_RESULT_ROW(g, l, 3, label_cu_weight_cap_mt_power, label_res_cu_weight_cap_mt_power, "ELECTRICAL_POWER");
    FORM_RESULT_ROW(g, l, 4, label_cu_weight_cap_mt_fan_power, label_res_cu_weight_cap_mt_fan_power,
                    "ELECTRICAL_POWER");
    FORM_RESULT_ROW(g, l, 5, label_cu_weight_cap_tot_power, label_res_cu_weight_cap_tot_power, "ELECTRICAL_POWER");
    FORM_RESULT_ROW(g, l, 6, label_cu_weight_cap_lt_current, label_res_cu_weight_cap_lt_current, "CURRENT");
    FORM_RESULT_ROW(g, l, 7, label_cu_weight_cap_mt_current, label_res_cu_weight_cap_mt_current, "CURRENT");
    // A COP is a ratio of two powers and has no unit, hence "NONE".
    FORM_RESULT_ROW(g, l, 8, label_cu_weight_cap_lt_cop, label_res_cu_weight_cap_lt_cop, "NONE");
    FORM_RESULT_ROW(g, l, 9, label_cu_weight_cap_mt_cop, label_res_cu_weight_cap_mt_cop, "NONE");
    // Works on the two labels that the MT COP row has just created, so it has to stay after that
    // row.
    align_top_left(label_cu_weight_cap_mt_cop, label_res_cu_weight_cap_mt_cop);
    FORM_RESULT_ROW(g, l, 10, label_cu_weight_cap_tot_cop, label_res_cu_weight_cap_tot_cop, "NONE");
    FORM_RESULT_ROW(g, l, 11, label_cu_weight_cap_lt_mdot, label_res_cu_weight_cap_lt_mdot, "MASS_FLOW_RATE");
    FORM_RESULT_ROW(g, l, 12, label_cu_weight_cap_mt_mdot, label_res_cu_weight_cap_mt_mdot, "MASS_FLOW_RATE");
    FORM_RESULT_ROW(g, l, 13, label_cu_weight_cap_lt_varcomp_speed, label_res_cu_weight_cap_lt_varcomp_speed,
                    "ROTATIONS_PER_MINUTE");
    FORM_RESULT_ROW(g, l, 14, label_cu_weight_cap_mt_varcomp_speed, label_res_cu_weight_cap_mt_varcomp_speed,
                    "ROTATIONS_PER_MINUTE");
    FORM_RESULT_ROW(g, l, 15, label_cu_weight_cap_mt_tliq, label_res_cu_weight_cap_mt_tliq, "TEMPERATURE");
    // Grid row 16 is skipped in this group. An empty grid row takes up no height, so the pressure
    // still appears directly below the liquid temperature, but from here on the grid row is one
    // higher than the position in the caption table: the gas cooler outlet is table entry 17 and
    // sits in row 18.
    FORM_RESULT_ROW(g, l, 17, label_cu_weight_cap_mt_pliq, label_res_cu_weight_cap_mt_pliq, "PRESSURE");
    FORM_RESULT_ROW(g, l, 18, label_cu_weight_cap_mt_tgco, label_res_cu_weight_cap_mt_tgco, "TEMPERATURE");
    FORM_RESULT_ROW(g, l, 19, label_cu_weight_cap_mt_pdisc, label_res_cu_weight_cap_mt_pdisc, "PRESSURE");
    FORM_RESULT_ROW(g, l, 20, label_cu_weight_cap_mt_tsuc, label_res_cu_weight_cap_mt_tsuc, "TEMPERATURE");
    FORM_RESULT_ROW(g, l, 21, label_cu_weight_cap_mt_fan_speed, label_res_cu_weight_cap_mt_fan_speed,
                    "ROTATIONS_PER_MINUTE");
    // The value member does not follow the name of its caption:
    // label_res_cu_weight_cap_lt_varcomp_speed_3 is the label that shows the state of the
    // fixed-speed MT compressor. The name is also the object name, so code that fills this row has
    // to use it as it stands.
    FORM_TEXT_ROW(g, l, 22, label_cu_weight_cap_mt_fixcomp_on, label_res_cu_weight_cap_lt_varcomp_speed_3);
    // The unit names, like the fixed-speed state above, appear only in this group. They come after
    // the shared rows, which keeps the shared order intact.
    FORM_TEXT_ROW(g, l, 23, label_cu_weight_cap_lt_unit_name, label_res_cu_weight_cap_lt_unit_name);
    FORM_TEXT_ROW(g, l, 24, label_cu_weight_cap_mt_unit_name, label_res_cu_weight_cap_mt_unit_name);
    verticalSpacer_cu_weight_cap = form_detail::result_spacer();
    // The spacer stands in the row after the last one in use, here 25 after 24. A row added to the
    // end of the group has to push it down, otherwise both would share a cell.
    l->addItem(verticalSpacer_cu_weight_cap, 25, 0, 1, 2);
    // The groups line up from left to right in the order of these calls.
    horizontalLayout_2->addWidget(g);

    // Minimum capacity.
    FORM_NEW(groupBox_summary_cu_min_cap, QGroupBoxElided, tab_overview_cu);
    FORM_NEW(gridLayout_15, QGridLayout, groupBox_summary_cu_min_cap);
    // From here on rows go into the second group and its grid.
    g = groupBox_summary_cu_min_cap;
    l = gridLayout_15;
    // In this group the grid row equals the position in the caption table, from 0 for the LT
    // capacity to 20 for the fan speed.
    FORM_RESULT_ROW(g, l, 0, label_cu_min_cap_lt_Qdot_evap, label_res_cu_min_cap_lt_Qdot_evap, "THERMAL_POWER");
    FORM_RESULT_ROW(g, l, 1, label_cu_min_cap_mt_Qdot_evap, label_res_cu_min_cap_mt_Qdot_evap, "THERMAL_POWER");
    FORM_RESULT_ROW(g, l, 2, label_cu_min_cap_lt_power, label_res_cu_min_cap_lt_power, "ELECTRICAL_POWER");
    FORM_RESULT_ROW(g, l, 3, label_cu_min_cap_mt_power, label_res_cu_min_cap_mt_power, "ELECTRICAL_POWER");
    FORM_RESULT_ROW(g, l, 4, label_cu_min_cap_mt_fan_power, label_res_cu_min_cap_mt_fan_power, "ELECTRICAL_POWER");
    FORM_RESULT_ROW(g, l, 5, label_cu_min_cap_tot_power, label_res_cu_min_cap_tot_power, "ELECTRICAL_POWER");
    FORM_RESULT_ROW(g, l, 6, label_cu_min_cap_lt_current, label_res_cu_min_cap_lt_current, "CURRENT");
    FORM_RESULT_ROW(g, l, 7, label_cu_min_cap_mt_current, label_res_cu_min_cap_mt_current, "CURRENT");
    FORM_RESULT_ROW(g, l, 8, label_cu_min_cap_lt_cop, label_res_cu_min_cap_lt_cop, "NONE");
    FORM_RESULT_ROW(g, l, 9, label_cu_min_cap_mt_cop, label_res_cu_min_cap_mt_cop, "NONE");
    // The same alignment as in the first group, so that a wrapped MT COP looks alike in the four
    // columns.
    align_top_left(label_cu_min_cap_mt_cop, label_res_cu_min_cap_mt_cop);
    FORM_RESULT_ROW(g, l, 10, label_cu_min_cap_tot_cop, label_res_cu_min_cap_tot_cop, "NONE");
    FORM_RESULT_ROW(g, l, 11, label_cu_min_cap_lt_mdot, label_res_cu_min_cap_lt_mdot, "MASS_FLOW_RATE");
    FORM_RESULT_ROW(g, l, 12, label_cu_min_cap_mt_mdot, label_res_cu_min_cap_mt_mdot, "MASS_FLOW_RATE");
    FORM_RESULT_ROW(g, l, 13, label_cu_min_cap_lt_varcomp_speed, label_res_cu_min_cap_lt_varcomp_speed,
                    "ROTATIONS_PER_MINUTE");
    FORM_RESULT_ROW(g, l, 14, label_cu_min_cap_mt_varcomp_speed, label_res_cu_min_cap_mt_varcomp_speed,
                    "ROTATIONS_PER_MINUTE");
    FORM_RESULT_ROW(g, l, 15, label_cu_min_cap_mt_tliq, label_res_cu_min_cap_mt_tliq, "TEMPERATURE");
    FORM_RESULT_ROW(g, l, 16, label_cu_min_cap_mt_pliq, label_res_cu_min_cap_mt_pliq, "PRESSURE");
    FORM_RESULT_ROW(g, l, 17, label_cu_min_cap_mt_tgco, label_res_cu_min_cap_mt_tgco, "TEMPERATURE");
    FORM_RESULT_ROW(g, l, 18, label_cu_min_cap_mt_pdisc, label_res_cu_min_cap_mt_pdisc, "PRESSURE");
    FORM_RESULT_ROW(g, l, 19, label_cu_min_cap_mt_tsuc, label_res_cu_min_cap_mt_tsuc, "TEMPERATURE");
    // The fan speed row spans grid rows 20 and 21.
    form_detail::add_result_row(g, l, 20, label_cu_min_cap_mt_fan_speed, "label_cu_min_cap_mt_fan_speed",
                                label_res_cu_min_cap_mt_fan_speed, "label_res_cu_min_cap_mt_fan_speed",
                                "ROTATIONS_PER_MINUTE", 2);
    // The fan speed occupies rows 20 and 21, so the first free row for the spacer is 22, not 21.
    verticalSpacer_cu_min_cap = form_detail::result_spacer();
    l->addItem(verticalSpacer_cu_min_cap, 22, 0, 1, 2);
    horizontalLayout_2->addWidget(g);

    // Maximum capacity; rows 0, 3, 8, 11, 15 and 18 stay empty.
    FORM_NEW(groupBox_summary_cu_max_cap, QGroupBoxElided, tab_overview_cu);
    // The layout is called gridLayout6, without the underscore that its siblings have. The member
    // name doubles as the object name, so the spelling has to be kept.
    FORM_NEW(gridLayout6, QGridLayout, groupBox_summary_cu_max_cap);
    g = groupBox_summary_cu_max_cap;
    l = gridLayout6;
    // The rows start at 1 and leave gaps, but the sequence is that of the other groups: rows 1 to
    // 26 without the empty 3, 8, 11, 15 and 18 make 21 rows, as many as the caption table has
    // entries. Being empty, the gaps add no height.
    FORM_RESULT_ROW(g, l, 1, label_cu_max_cap_lt_Qdot_evap, label_res_cu_max_cap_lt_Qdot_evap, "THERMAL_POWER");
    FORM_RESULT_ROW(g, l, 2, label_cu_max_cap_mt_Qdot_evap, label_res_cu_max_cap_mt_Qdot_evap, "THERMAL_POWER");
    FORM_RESULT_ROW(g, l, 4, label_cu_max_cap_lt_power, label_res_cu_max_cap_lt_power, "ELECTRICAL_POWER");
    FORM_RESULT_ROW(g, l, 5, label_cu_max_cap_mt_power, label_res_cu_max_cap_mt_power, "ELECTRICAL_POWER");
    FORM_RESULT_ROW(g, l, 6, label_cu_max_cap_mt_fan_power, label_res_cu_max_cap_mt_fan_power, "ELECTRICAL_POWER");
    FORM_RESULT_ROW(g, l, 7, label_cu_max_cap_tot_power, label_res_cu_max_cap_tot_power, "ELECTRICAL_POWER");
    FORM_RESULT_ROW(g, l, 9, label_cu_max_cap_lt_current, label_res_cu_max_cap_lt_current, "CURRENT");
    FORM_RESULT_ROW(g, l, 10, label_cu_max_cap_mt_current, label_res_cu_max_cap_mt_current, "CURRENT");
    FORM_RESULT_ROW(g, l, 12, label_cu_max_cap_lt_cop, label_res_cu_max_cap_lt_cop, "NONE");
    FORM_RESULT_ROW(g, l, 13, label_cu_max_cap_mt_cop, label_res_cu_max_cap_mt_cop, "NONE");
    align_top_left(label_cu_max_cap_mt_cop, label_res_cu_max_cap_mt_cop);
    // An example of the shifted numbering: the overall COP is entry 10 of the caption table but
    // stands in grid row 14, because rows 0, 3, 8 and 11 above it are empty.
    FORM_RESULT_ROW(g, l, 14, label_cu_max_cap_tot_cop, label_res_cu_max_cap_tot_cop, "NONE");
    FORM_RESULT_ROW(g, l, 16, label_cu_max_cap_lt_mdot, label_res_cu_max_cap_lt_mdot, "MASS_FLOW_RATE");
    FORM_RESULT_ROW(g, l, 17, label_cu_max_cap_mt_mdot, label_res_cu_max_cap_mt_mdot, "MASS_FLOW_RATE");
    FORM_RESULT_ROW(g, l, 19, label_cu_max_cap_lt_varcomp_speed, label_res_cu_max_cap_lt_varcomp_speed,
                    "ROTATIONS_PER_MINUTE");
    FORM_RESULT_ROW(g, l, 20, label_cu_max_cap_mt_varcomp_speed, label_res_cu_max_cap_mt_varcomp_speed,
                    "ROTATIONS_PER_MINUTE");
    FORM_RESULT_ROW(g, l, 21, label_cu_max_cap_mt_tliq, label_res_cu_max_cap_mt_tliq, "TEMPERATURE");
    FORM_RESULT_ROW(g, l, 22, label_cu_max_cap_mt_pliq, label_res_cu_max_cap_mt_pliq, "PRESSURE");
    FORM_RESULT_ROW(g, l, 23, label_cu_max_cap_mt_tgco, label_res_cu_max_cap_mt_tgco, "TEMPERATURE");
    FORM_RESULT_ROW(g, l, 24, label_cu_max_cap_mt_pdisc, label_res_cu_max_cap_mt_pdisc, "PRESSURE");
    FORM_RESULT_ROW(g, l, 25, label_cu_max_cap_mt_tsuc, label_res_cu_max_cap_mt_tsuc, "TEMPERATURE");
    FORM_RESULT_ROW(g, l, 26, label_cu_max_cap_mt_fan_speed, label_res_cu_max_cap_mt_fan_speed, "ROTATIONS_PER_MINUTE");
    verticalSpacer_cu_max_cap = form_detail::result_spacer();
    // Row 27 follows the fan speed in row 26, the last one in use.
    l->addItem(verticalSpacer_cu_max_cap, 27, 0, 1, 2);
    horizontalLayout_2->addWidget(g);

    // Special conditions, the only group with the heat-reclaim row.
    FORM_NEW(groupBox_summary_cu_selected, QGroupBoxElided, tab_overview_cu);
    FORM_NEW(gridLayout_34, QGridLayout, groupBox_summary_cu_selected);
    // Last switch of the two short names; the rows below belong to the rightmost group.
    g = groupBox_summary_cu_selected;
    l = gridLayout_34;
    // Grid rows 0 to 20 match the positions in the caption table again.
    FORM_RESULT_ROW(g, l, 0, label_cu_selected_lt_Qdot_evap, label_res_cu_selected_lt_Qdot_evap, "THERMAL_POWER");
    FORM_RESULT_ROW(g, l, 1, label_cu_selected_mt_Qdot_evap, label_res_cu_selected_mt_Qdot_evap, "THERMAL_POWER");
    FORM_RESULT_ROW(g, l, 2, label_cu_selected_lt_power, label_res_cu_selected_lt_power, "ELECTRICAL_POWER");
    FORM_RESULT_ROW(g, l, 3, label_cu_selected_mt_power, label_res_cu_selected_mt_power, "ELECTRICAL_POWER");
    FORM_RESULT_ROW(g, l, 4, label_cu_selected_mt_fan_power, label_res_cu_selected_mt_fan_power, "ELECTRICAL_POWER");
    FORM_RESULT_ROW(g, l, 5, label_cu_selected_tot_power, label_res_cu_selected_tot_power, "ELECTRICAL_POWER");
    FORM_RESULT_ROW(g, l, 6, label_cu_selected_lt_current, label_res_cu_selected_lt_current, "CURRENT");
    FORM_RESULT_ROW(g, l, 7, label_cu_selected_mt_current, label_res_cu_selected_mt_current, "CURRENT");
    FORM_RESULT_ROW(g, l, 8, label_cu_selected_lt_cop, label_res_cu_selected_lt_cop, "NONE");
    FORM_RESULT_ROW(g, l, 9, label_cu_selected_mt_cop, label_res_cu_selected_mt_cop, "NONE");
    align_top_left(label_cu_selected_mt_cop, label_res_cu_selected_mt_cop);
    FORM_RESULT_ROW(g, l, 10, label_cu_selected_tot_cop, label_res_cu_selected_tot_cop, "NONE");
    FORM_RESULT_ROW(g, l, 11, label_cu_selected_lt_mdot, label_res_cu_selected_lt_mdot, "MASS_FLOW_RATE");
    FORM_RESULT_ROW(g, l, 12, label_cu_selected_mt_mdot, label_res_cu_selected_mt_mdot, "MASS_FLOW_RATE");
    FORM_RESULT_ROW(g, l, 13, label_cu_selected_lt_varcomp_speed, label_res_cu_selected_lt_varcomp_speed,
                    "ROTATIONS_PER_MINUTE");
    FORM_RESULT_ROW(g, l, 14, label_cu_selected_mt_varcomp_speed, label_res_cu_selected_mt_varcomp_speed,
                    "ROTATIONS_PER_MINUTE");
    FORM_RESULT_ROW(g, l, 15, label_cu_selected_mt_tliq, label_res_cu_selected_mt_tliq, "TEMPERATURE");
    FORM_RESULT_ROW(g, l, 16, label_cu_selected_mt_pliq, label_res_cu_selected_mt_pliq, "PRESSURE");
    FORM_RESULT_ROW(g, l, 17, label_cu_selected_mt_tgco, label_res_cu_selected_mt_tgco, "TEMPERATURE");
    FORM_RESULT_ROW(g, l, 18, label_cu_selected_mt_pdisc, label_res_cu_selected_mt_pdisc, "PRESSURE");
    FORM_RESULT_ROW(g, l, 19, label_cu_selected_mt_tsuc, label_res_cu_selected_mt_tsuc, "TEMPERATURE");
    FORM_RESULT_ROW(g, l, 20, label_cu_selected_mt_fan_speed, label_res_cu_selected_mt_fan_speed,
                    "ROTATIONS_PER_MINUTE");
    // Stands after the shared rows on purpose: the caption table has no entry for it, and a row in
    // between would break the common order. Its caption is set on its own at the end of the
    // retranslation.
    FORM_RESULT_ROW(g, l, 21, label_cu_selected_mt_Qdot_hr, label_res_cu_selected_mt_Qdot_hr, "THERMAL_POWER");
    verticalSpacer_cu_selected = form_detail::result_spacer();
    l->addItem(verticalSpacer_cu_selected, 22, 0, 1, 1);
    horizontalLayout_2->addWidget(g);
}

namespace {

//! Captions of the result rows, in the order the four groups share.
const char* const cu_row_captions[] = {
    QT_TRANSLATE_NOOP("MainWindow", "Evaporator capacity LT"),
    QT_TRANSLATE_NOOP("MainWindow", "Evaporator capacity MT"),
    QT_TRANSLATE_NOOP("MainWindow", "Power consumption LT"),
    QT_TRANSLATE_NOOP("MainWindow", "Power consumption MT"),
    QT_TRANSLATE_NOOP("MainWindow", "Fan power"),
    QT_TRANSLATE_NOOP("MainWindow", "Power consumption total"),
    QT_TRANSLATE_NOOP("MainWindow", "Inverter current LT"),
    QT_TRANSLATE_NOOP("MainWindow", "Inverter current MT"),
    QT_TRANSLATE_NOOP("MainWindow", "COP LT"),
    QT_TRANSLATE_NOOP("MainWindow", "COP MT"),
    QT_TRANSLATE_NOOP("MainWindow", "COP overall"),
    QT_TRANSLATE_NOOP("MainWindow", "Mass flow LT evaporator"),
    QT_TRANSLATE_NOOP("MainWindow", "Mass flow MT evaporator"),
    QT_TRANSLATE_NOOP("MainWindow", "Compressor speed LT"),
    QT_TRANSLATE_NOOP("MainWindow", "Compressor speed MT"),
    QT_TRANSLATE_NOOP("MainWindow", "Liquid temperature"),
    QT_TRANSLATE_NOOP("MainWindow", "Liquid pressure"),
    QT_TRANSLATE_NOOP("MainWindow", "Gas cooler outlet temp."),
    QT_TRANSLATE_NOOP("MainWindow", "Discharge pressure MT"),
    QT_TRANSLATE_NOOP("MainWindow", "Compressor suction temp. MT"),
    QT_TRANSLATE_NOOP("MainWindow", "Fan speed"),
};
// The count is derived from the table, currently 21, and fixes the array size that
// set_cu_captions() takes. A new caption therefore needs a new label at the same position in the
// four lists below.
constexpr std::size_t cu_row_count = std::size(cu_row_captions);

// Takes the caption labels of one group in table order. The array length is part of the parameter
// type, so a list with too many labels does not compile. A list that is too short does compile:
// the remaining entries become null pointers, and the loop would write through them. Two labels in
// the wrong order go unnoticed by the compiler and simply show each other's caption.
void set_cu_captions(QLabel* const (&captions)[cu_row_count])
{
    // Pairs label and caption by index. The table holds untranslated strings that
    // QT_TRANSLATE_NOOP only marks for extraction; the lookup happens here on each call, so a
    // repeated call after a language change picks up the new language.
    for (std::size_t i = 0; i < cu_row_count; ++i)
        captions[i]->setText(tr(cu_row_captions[i]));
}

} // namespace

// Needs the labels from buildCondensingUnitOverview(). It writes titles and captions only, never
// the result labels, so calculated values stay on the page when the language changes.
void CondensingUnitOverviewForm::retranslateCondensingUnitOverview()
{
    groupBox_summary_cu_weight_cap->setTitle(tr("Unit Selection"));
    // The list follows the caption table and not the grid numbers. Entry 9,
    // label_cu_weight_cap_mt_cop, gets "COP MT"; entry 16, label_cu_weight_cap_mt_pliq, gets
    // "Liquid pressure" although it sits in grid row 17.
    set_cu_captions(
        {label_cu_weight_cap_lt_Qdot_evap, label_cu_weight_cap_mt_Qdot_evap,     label_cu_weight_cap_lt_power,
         label_cu_weight_cap_mt_power,     label_cu_weight_cap_mt_fan_power,     label_cu_weight_cap_tot_power,
         label_cu_weight_cap_lt_current,   label_cu_weight_cap_mt_current,       label_cu_weight_cap_lt_cop,
         label_cu_weight_cap_mt_cop,       label_cu_weight_cap_tot_cop,          label_cu_weight_cap_lt_mdot,
         label_cu_weight_cap_mt_mdot,      label_cu_weight_cap_lt_varcomp_speed, label_cu_weight_cap_mt_varcomp_speed,
         label_cu_weight_cap_mt_tliq,      label_cu_weight_cap_mt_pliq,          label_cu_weight_cap_mt_tgco,
         label_cu_weight_cap_mt_pdisc,     label_cu_weight_cap_mt_tsuc,          label_cu_weight_cap_mt_fan_speed});
    // These three text rows lie outside the shared table and get their captions one by one.
    label_cu_weight_cap_mt_fixcomp_on->setText(tr("Fixed speed MT on"));
    label_cu_weight_cap_lt_unit_name->setText(tr("LT module"));
    label_cu_weight_cap_mt_unit_name->setText(tr("MT unit"));

    groupBox_summary_cu_min_cap->setTitle(tr("Minimum Capacity"));
    // The fan speed is the last entry here as well; that its row spans two grid rows has no effect
    // on its position in the list.
    set_cu_captions(
        {label_cu_min_cap_lt_Qdot_evap, label_cu_min_cap_mt_Qdot_evap,     label_cu_min_cap_lt_power,
         label_cu_min_cap_mt_power,     label_cu_min_cap_mt_fan_power,     label_cu_min_cap_tot_power,
         label_cu_min_cap_lt_current,   label_cu_min_cap_mt_current,       label_cu_min_cap_lt_cop,
         label_cu_min_cap_mt_cop,       label_cu_min_cap_tot_cop,          label_cu_min_cap_lt_mdot,
         label_cu_min_cap_mt_mdot,      label_cu_min_cap_lt_varcomp_speed, label_cu_min_cap_mt_varcomp_speed,
         label_cu_min_cap_mt_tliq,      label_cu_min_cap_mt_pliq,          label_cu_min_cap_mt_tgco,
         label_cu_min_cap_mt_pdisc,     label_cu_min_cap_mt_tsuc,          label_cu_min_cap_mt_fan_speed});

    groupBox_summary_cu_max_cap->setTitle(tr("Maximum Capacity"));
    // The empty grid rows of this group must not be represented in the list: it names the 21
    // existing labels without gaps, and a placeholder would shift the captions that follow.
    set_cu_captions(
        {label_cu_max_cap_lt_Qdot_evap, label_cu_max_cap_mt_Qdot_evap,     label_cu_max_cap_lt_power,
         label_cu_max_cap_mt_power,     label_cu_max_cap_mt_fan_power,     label_cu_max_cap_tot_power,
         label_cu_max_cap_lt_current,   label_cu_max_cap_mt_current,       label_cu_max_cap_lt_cop,
         label_cu_max_cap_mt_cop,       label_cu_max_cap_tot_cop,          label_cu_max_cap_lt_mdot,
         label_cu_max_cap_mt_mdot,      label_cu_max_cap_lt_varcomp_speed, label_cu_max_cap_mt_varcomp_speed,
         label_cu_max_cap_mt_tliq,      label_cu_max_cap_mt_pliq,          label_cu_max_cap_mt_tgco,
         label_cu_max_cap_mt_pdisc,     label_cu_max_cap_mt_tsuc,          label_cu_max_cap_mt_fan_speed});

    groupBox_summary_cu_selected->setTitle(tr("Special Conditions"));
    // Covers the shared rows only. The heat-reclaim label would be a 22nd entry, which the array
    // size rejects, so it is handled after the call.
    set_cu_captions(
        {label_cu_selected_lt_Qdot_evap, label_cu_selected_mt_Qdot_evap,     label_cu_selected_lt_power,
         label_cu_selected_mt_power,     label_cu_selected_mt_fan_power,     label_cu_selected_tot_power,
         label_cu_selected_lt_current,   label_cu_selected_mt_current,       label_cu_selected_lt_cop,
         label_cu_selected_mt_cop,       label_cu_selected_tot_cop,          label_cu_selected_lt_mdot,
         label_cu_selected_mt_mdot,      label_cu_selected_lt_varcomp_speed, label_cu_selected_mt_varcomp_speed,
         label_cu_selected_mt_tliq,      label_cu_selected_mt_pliq,          label_cu_selected_mt_tgco,
         label_cu_selected_mt_pdisc,     label_cu_selected_mt_tsuc,          label_cu_selected_mt_fan_speed});
    label_cu_selected_mt_Qdot_hr->setText(tr("Heat reclaim capacity MT"));
}
