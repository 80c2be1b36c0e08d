// "Seasonal Performance": four charts on the left; on the right the weather
// location with its climate data and the annual results of the seasonal
// efficiency calculation.

#include "form/SeasonalForm.h"

#include "FormBuilders.h"

#include "results/BasePlot.h"

using form_detail::tr;

namespace {

//! A plain value label of the summary group; `quantity` names the unit its
//! text is written in, as an ordinary dynamic property.
QLabel* make_text_value(QGroupBox* group, QGridLayout* grid, int row, int column, const char* name,
                        const char* quantity)
{
    auto* label = new QLabel(group);
    // The name is passed as a literal, so it does not follow a renamed member: a caller has to
    // change the string together with the variable it assigns to.
    label->setObjectName(QString::fromLatin1(name));
    // With a null quantity the property stays unset, and reading it back gives an invalid
    // QVariant. This applies to the degradation, electricity price, heat and CO2 labels.
    if (quantity != nullptr)
        label->setProperty("quantity", QVariant(QString::fromLatin1(quantity)));
    grid->addWidget(label, row, column, 1, 1);
    return label;
}

} // namespace

// Works group by group: create the box and its grid, point g and l at them, add the rows, then
// append the box to the right-hand column. Captions and titles get their text in
// retranslateSeasonal. Call it once per record, since a second call would build another tree and
// overwrite the pointers to the first.
void SeasonalForm::buildSeasonal()
{
    // The one widget here without a parent; the others hang below it directly or through their
    // group box, so deleting the tab deletes them too.
    FORM_NEW(tab_seasonal, QWidget, nullptr);
    // A layout constructed with a widget as its parent becomes that widget's layout, so no
    // setLayout call is needed here or for the group boxes.
    FORM_NEW(gridLayout_25, QGridLayout, tab_seasonal);
    // The plots fill columns 0 and 1 of rows 0 and 1; column 2 is kept for the results.
    FORM_NEW(widget_seasonal_plot_top_left, BasePlot, tab_seasonal);
    gridLayout_25->addWidget(widget_seasonal_plot_top_left, 0, 0, 1, 1);
    FORM_NEW(widget_seasonal_plot_top_right, BasePlot, tab_seasonal);
    gridLayout_25->addWidget(widget_seasonal_plot_top_right, 0, 1, 1, 1);
    FORM_NEW(widget_seasonal_plot_bottom_left, BasePlot, tab_seasonal);
    gridLayout_25->addWidget(widget_seasonal_plot_bottom_left, 1, 0, 1, 1);
    FORM_NEW(widget_seasonal_plot_bottom_right, BasePlot, tab_seasonal);
    gridLayout_25->addWidget(widget_seasonal_plot_bottom_right, 1, 1, 1, 1);

    FORM_NEW(widget_seasonal_right_side, QWidget, tab_seasonal);
    FORM_NEW(verticalLayout_7, QVBoxLayout, widget_seasonal_right_side);
    // The outer grid already has margins around its cells. Keeping the default ones here as well
    // would inset the group boxes against the top and bottom edges of the plots.
    verticalLayout_7->setContentsMargins(0, 0, 0, 0);

    // Location: the only input of the page; its items come from the climate
    // table when the window starts.
    FORM_NEW(groupBox_seasonal_location, QGroupBox, widget_seasonal_right_side);
    FORM_NEW(gridLayout_26, QGridLayout, groupBox_seasonal_location);
    // Shorthands for the current group, reused by the sections below. Each section must reassign
    // both before its first row, otherwise its rows land in the previous group's box or grid.
    auto* g = groupBox_seasonal_location;
    auto* l = gridLayout_26;
    FORM_NEW(label_seasonal_loc_city, QLabel, g);
    l->addWidget(label_seasonal_loc_city, 0, 0, 1, 1);
    FORM_NEW(comboBox_seasonal, QComboBox, g);
    l->addWidget(comboBox_seasonal, 0, 1, 1, 1);
    // Row numbers are written by hand and start at 1 here because the city selection occupies row
    // 0. Inserting a row means renumbering those after it, or two rows share the same cells.
    FORM_RESULT_ROW(g, l, 1, label_seasonal_loc_T_mean, label_res_seasonal_loc_T_mean, "TEMPERATURE");
    FORM_RESULT_ROW(g, l, 2, label_seasonal_loc_T_min, label_res_seasonal_loc_T_min, "TEMPERATURE");
    FORM_RESULT_ROW(g, l, 3, label_seasonal_loc_T_max, label_res_seasonal_loc_T_max, "TEMPERATURE");
    FORM_RESULT_ROW(g, l, 4, label_seasonal_loc_Qdot_max_gc, label_res_seasonal_loc_Qdot_max_gc, "THERMAL_POWER");
    FORM_RESULT_ROW(g, l, 5, label_seasonal_loc_load_max, label_res_seasonal_loc_load_max, "VAPOUR_QUALITY");
    // The order of these addWidget calls is the order on screen from top to bottom: location,
    // summary, hours, performance, mass flows.
    verticalLayout_7->addWidget(g);

    // Summary; the degradation value shares the caption of the seasonal
    // efficiency in a third column.
    FORM_NEW(groupBox_seasonal_annual, QGroupBox, widget_seasonal_right_side);
    FORM_NEW(gridLayout_28, QGridLayout, groupBox_seasonal_annual);
    g = groupBox_seasonal_annual;
    l = gridLayout_28;
    // An efficiency is a ratio without a unit, hence "NONE", as for the COP rows further down.
    FORM_RESULT_ROW(g, l, 0, label_seasonal_prf_cop_annual, label_res_seasonal_prf_cop_annual, "NONE");
    // Row 0, column 2: the efficiency's row is the one row of this grid with a third entry.
    label_res_seasonal_degradation = make_text_value(g, l, 0, 2, "label_res_seasonal_degradation", nullptr);
    FORM_NEW(label_seasonal_prf_cooling, QLabel, g);
    l->addWidget(label_seasonal_prf_cooling, 1, 0, 1, 1);
    // The summary rows from here on are laid out by hand, caption in column 0 and value in column
    // 1, because their values are plain labels from make_text_value.
    label_res_seasonal_prf_cooling = make_text_value(g, l, 1, 1, "label_res_seasonal_prf_cooling", "THERMAL_ENERGY");
    FORM_NEW(label_seasonal_prf_electricity, QLabel, g);
    l->addWidget(label_seasonal_prf_electricity, 2, 0, 1, 1);
    label_res_seasonal_prf_electricity =
        make_text_value(g, l, 2, 1, "label_res_seasonal_prf_electricity", "ELECTRICAL_ENERGY");
    FORM_NEW(label_seasonal_prf_electricity_price, QLabel, g);
    l->addWidget(label_seasonal_prf_electricity_price, 3, 0, 1, 1);
    label_res_seasonal_prf_electricity_price =
        make_text_value(g, l, 3, 1, "label_res_seasonal_prf_electricity_price", nullptr);
    FORM_NEW(label_seasonal_prf_heat, QLabel, g);
    l->addWidget(label_seasonal_prf_heat, 4, 0, 1, 1);
    label_res_seasonal_prf_heat = make_text_value(g, l, 4, 1, "label_res_seasonal_prf_heat", nullptr);
    FORM_NEW(label_seasonal_co2, QLabel, g);
    l->addWidget(label_seasonal_co2, 5, 0, 1, 1);
    label_res_seasonal_co2 = make_text_value(g, l, 5, 1, "label_res_seasonal_co2", nullptr);
    FORM_NEW(label_seasonal_prf_cooling_delivered, QLabel, g);
    l->addWidget(label_seasonal_prf_cooling_delivered, 6, 0, 1, 1);
    label_res_seasonal_prf_cooling_delivered =
        make_text_value(g, l, 6, 1, "label_res_seasonal_prf_cooling_delivered", "THERMAL_ENERGY");
    verticalLayout_7->addWidget(g);

    FORM_NEW(groupBox_seasonal_hours, QGroupBox, widget_seasonal_right_side);
    FORM_NEW(gridLayout_29, QGridLayout, groupBox_seasonal_hours);
    g = groupBox_seasonal_hours;
    l = gridLayout_29;
    // Every group has a grid of its own, so the row count starts again at 0.
    FORM_RESULT_ROW(g, l, 0, label_seasonal_hours_parallel, label_res_seasonal_hours_parallel, "TIME_HOURS");
    FORM_RESULT_ROW(g, l, 1, label_seasonal_hours_trans, label_res_seasonal_hours_trans, "TIME_HOURS");
    FORM_RESULT_ROW(g, l, 2, label_seasonal_hours_sub, label_res_seasonal_hours_sub, "TIME_HOURS");
    FORM_RESULT_ROW(g, l, 3, label_seasonal_hours_standing, label_res_seasonal_hours_standing, "TIME_HOURS");
    verticalLayout_7->addWidget(g);

    FORM_NEW(groupBox_seasonal_performance, QGroupBox, widget_seasonal_right_side);
    FORM_NEW(gridLayout_27, QGridLayout, groupBox_seasonal_performance);
    g = groupBox_seasonal_performance;
    l = gridLayout_27;
    // Three blocks of mean, minimum and maximum: cooling capacity in rows 0 to 2, COP in rows 3 to
    // 5, heat reclaim in rows 6 to 8. The maximum COP, for instance, is row 3 + 2 = 5.
    FORM_RESULT_ROW(g, l, 0, label_seasonal_prf_Qdot_mean, label_res_seasonal_prf_Qdot_mean, "THERMAL_POWER");
    FORM_RESULT_ROW(g, l, 1, label_seasonal_prf_Qdot_min, label_res_seasonal_prf_Qdot_min, "THERMAL_POWER");
    FORM_RESULT_ROW(g, l, 2, label_seasonal_prf_Qdot_max, label_res_seasonal_prf_Qdot_max, "THERMAL_POWER");
    FORM_RESULT_ROW(g, l, 3, label_seasonal_prf_cop_mean, label_res_seasonal_prf_cop_mean, "NONE");
    FORM_RESULT_ROW(g, l, 4, label_seasonal_prf_cop_min, label_res_seasonal_prf_cop_min, "NONE");
    FORM_RESULT_ROW(g, l, 5, label_seasonal_prf_cop_max, label_res_seasonal_prf_cop_max, "NONE");
    FORM_RESULT_ROW(g, l, 6, label_seasonal_prf_heat_mean, label_res_seasonal_prf_heat_mean, "THERMAL_POWER");
    FORM_RESULT_ROW(g, l, 7, label_seasonal_prf_heat_min, label_res_seasonal_prf_heat_min, "THERMAL_POWER");
    FORM_RESULT_ROW(g, l, 8, label_seasonal_prf_heat_max, label_res_seasonal_prf_heat_max, "THERMAL_POWER");
    verticalLayout_7->addWidget(g);

    FORM_NEW(groupBox_seasonal_mdot, QGroupBox, widget_seasonal_right_side);
    FORM_NEW(gridLayout_31, QGridLayout, groupBox_seasonal_mdot);
    g = groupBox_seasonal_mdot;
    l = gridLayout_31;
    FORM_RESULT_ROW(g, l, 0, label_seasonal_mdot_lt, label_res_seasonal_mdot_lt, "MASS_FLOW_RATE");
    FORM_RESULT_ROW(g, l, 1, label_seasonal_mdot_mt, label_res_seasonal_mdot_mt, "MASS_FLOW_RATE");
    FORM_RESULT_ROW(g, l, 2, label_seasonal_mdot_flashtank_gas, label_res_seasonal_mdot_flashtank_gas,
                    "MASS_FLOW_RATE");
    FORM_RESULT_ROW(g, l, 3, label_seasonal_mdot_flashtank_liq, label_res_seasonal_mdot_flashtank_liq,
                    "MASS_FLOW_RATE");
    FORM_RESULT_ROW(g, l, 4, label_seasonal_mdot_gascooler, label_res_seasonal_mdot_gascooler, "MASS_FLOW_RATE");
    FORM_RESULT_ROW(g, l, 5, label_seasonal_mdot_mt_discharge, label_res_seasonal_mdot_mt_discharge, "MASS_FLOW_RATE");
    FORM_RESULT_ROW(g, l, 6, label_seasonal_mdot_ac, label_res_seasonal_mdot_ac, "MASS_FLOW_RATE");
    FORM_RESULT_ROW(g, l, 7, label_seasonal_mdot_qvi, label_res_seasonal_mdot_qvi, "MASS_FLOW_RATE");
    FORM_RESULT_ROW(g, l, 8, label_seasonal_mdot_bypass, label_res_seasonal_mdot_bypass, "MASS_FLOW_RATE");
    FORM_RESULT_ROW(g, l, 9, label_seasonal_mdot_liq_inj, label_res_seasonal_mdot_liq_inj, "MASS_FLOW_RATE");
    // Rows 10 and 11 qualify the maximum liquid injection in row 9 and have to stay directly below
    // it, since their captions read on from that one.
    FORM_RESULT_ROW(g, l, 10, label_seasonal_T_liq_inj, label_res_seasonal_T_liq_inj, "TEMPERATURE");
    FORM_RESULT_ROW(g, l, 11, label_seasonal_p_liq_inj, label_res_seasonal_p_liq_inj, "PRESSURE");
    verticalLayout_7->addWidget(g);

    // Takes up the spare height below the last group. Without an expanding item at the end, the
    // column would spread that height over the group boxes.
    verticalSpacer_seasonal_right_side = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    // addItem hands the spacer over to the layout, which deletes it; the member is just a handle
    // and must not be deleted separately.
    verticalLayout_7->addItem(verticalSpacer_seasonal_right_side);
    // Column 2 with a row span of 2, so the results stand beside both rows of plots. The cell
    // comes from these numbers, not from the call being last.
    gridLayout_25->addWidget(widget_seasonal_right_side, 0, 2, 2, 1);
}

// Touches titles and captions only, so results on display and the selected city survive a change
// of language.
void SeasonalForm::retranslateSeasonal()
{
    // Inside this member function tr is the struct's own static function from
    // Q_DECLARE_TR_FUNCTIONS, with the context MainWindow. The English literals are the lookup
    // keys: after rewording one, its existing translation is no longer found.
    groupBox_seasonal_location->setTitle(tr("Location Data"));
    label_seasonal_loc_city->setText(tr("City for weather data"));
    label_seasonal_loc_T_mean->setText(tr("Mean ambient temperature"));
    label_seasonal_loc_T_min->setText(tr("Minimum ambient temperature"));
    label_seasonal_loc_T_max->setText(tr("Maximum ambient temperature"));
    label_seasonal_loc_Qdot_max_gc->setText(tr("Maximum gas cooler load"));
    label_seasonal_loc_load_max->setText(tr("corresponding load"));

    groupBox_seasonal_annual->setTitle(tr("Summary of Seasonal Performance"));
    // Also serves as the caption for the degradation value in the same row.
    label_seasonal_prf_cop_annual->setText(tr("Seasonal Efficiency"));
    label_seasonal_prf_cooling->setText(tr("Annual cooling demand"));
    label_seasonal_prf_electricity->setText(tr("Annual electricity consumption"));
    label_seasonal_prf_electricity_price->setText(tr("Annual electricity costs"));
    label_seasonal_prf_heat->setText(tr("Annual heat reclaim"));
    label_seasonal_co2->setText(tr("Annual CO2 emissions"));
    label_seasonal_prf_cooling_delivered->setText(tr("Annual cooling delivered"));

    groupBox_seasonal_hours->setTitle(tr("Operating Hours"));
    label_seasonal_hours_parallel->setText(tr("Parallel compressor"));
    label_seasonal_hours_trans->setText(tr("Transcritical operation"));
    label_seasonal_hours_sub->setText(tr("Subcritical operation"));
    label_seasonal_hours_standing->setText(tr("Plant standing, no cooling delivered"));

    groupBox_seasonal_performance->setTitle(tr("Performance Data Details"));
    label_seasonal_prf_Qdot_mean->setText(tr("Mean cooling capacity"));
    label_seasonal_prf_Qdot_min->setText(tr("Minimum cooling capacity"));
    label_seasonal_prf_Qdot_max->setText(tr("Maximum cooling capacity"));
    label_seasonal_prf_cop_mean->setText(tr("Mean COP"));
    label_seasonal_prf_cop_min->setText(tr("Minimum COP"));
    label_seasonal_prf_cop_max->setText(tr("Maximum COP"));
    label_seasonal_prf_heat_mean->setText(tr("Mean heat reclaim"));
    label_seasonal_prf_heat_min->setText(tr("Minimum heat reclaim"));
    label_seasonal_prf_heat_max->setText(tr("Maximum heat reclaim"));

    groupBox_seasonal_mdot->setTitle(tr("Mass Flow Rates"));
    label_seasonal_mdot_lt->setText(tr("LT evaporators"));
    label_seasonal_mdot_mt->setText(tr("MT evaporators"));
    label_seasonal_mdot_flashtank_gas->setText(tr("Flashtank, gas"));
    label_seasonal_mdot_flashtank_liq->setText(tr("Flashtank, liquid"));
    label_seasonal_mdot_gascooler->setText(tr("Gas cooler"));
    label_seasonal_mdot_mt_discharge->setText(tr("MT discharge"));
    label_seasonal_mdot_ac->setText(tr("AC evaporators"));
    label_seasonal_mdot_qvi->setText(tr("QVI line"));
    label_seasonal_mdot_bypass->setText(tr("Bypass flow"));
    label_seasonal_mdot_liq_inj->setText(tr("Maximum liquid injection"));
    // The leading space belongs to the key and sets this line and the next off as continuations of
    // the liquid injection caption; trimming it would also lose the translation.
    label_seasonal_T_liq_inj->setText(tr(" @ ambient temperature"));
    label_seasonal_p_liq_inj->setText(tr(" @ flashtank pressure"));
}
