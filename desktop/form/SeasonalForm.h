/*
 * Holds the handles to the widgets and layouts of the seasonal results page and declares the two
 * steps that prepare them. buildSeasonal allocates the tree and stores the pointers;
 * retranslateSeasonal then writes the titles and captions through those same pointers, so it must
 * not run first. The second step may be repeated, for example after a language change, because it
 * creates nothing and leaves the result labels alone. Filling the result labels, the plots and the
 * city list is left to the code that uses this record.
 */
#pragma once

// "Seasonal Performance": the four plots, the location and the annual, hourly,
// performance and mass-flow results.
//
// One pointer member per object, named exactly like it: the object names are
// keys of the project and settings files and connect the window's slots by
// name. The record owns nothing; every object is a child of the window.

#include <QtCore/QCoreApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

// Pointers are all this header needs of the two classes, so a declaration is enough; a source that
// creates one or calls its methods has to include the full class.
class BasePlot;
class QLabelUnits;

// No member has an initialiser, so in a default-initialised record the pointers are indeterminate
// until buildSeasonal has run. A new caption and value pair needs a member for each, a row in
// buildSeasonal and a caption text in retranslateSeasonal.
struct SeasonalForm {
    // Root of the page, created with a null parent: it has no owner until it is inserted into the
    // window.
    QWidget* tab_seasonal;
    QGridLayout* gridLayout_25;
    BasePlot* widget_seasonal_plot_top_left;
    BasePlot* widget_seasonal_plot_top_right;
    BasePlot* widget_seasonal_plot_bottom_left;
    BasePlot* widget_seasonal_plot_bottom_right;
    QWidget* widget_seasonal_right_side;
    QVBoxLayout* verticalLayout_7;
    QGroupBox* groupBox_seasonal_location;
    QGridLayout* gridLayout_26;
    QLabel* label_seasonal_loc_city;
    QComboBox* comboBox_seasonal;
    QLabel* label_seasonal_loc_T_mean;
    QLabelUnits* label_res_seasonal_loc_T_mean;
    QLabel* label_seasonal_loc_T_min;
    QLabelUnits* label_res_seasonal_loc_T_min;
    QLabel* label_seasonal_loc_T_max;
    QLabelUnits* label_res_seasonal_loc_T_max;
    QLabel* label_seasonal_loc_Qdot_max_gc;
    QLabelUnits* label_res_seasonal_loc_Qdot_max_gc;
    QLabel* label_seasonal_loc_load_max;
    QLabelUnits* label_res_seasonal_loc_load_max;
    QGroupBox* groupBox_seasonal_annual;
    QGridLayout* gridLayout_28;
    QLabel* label_seasonal_prf_cop_annual;
    QLabelUnits* label_res_seasonal_prf_cop_annual;
    QLabel* label_res_seasonal_degradation;
    QLabel* label_seasonal_prf_cooling;
    // Plain QLabel, unlike the QLabelUnits of the other groups: it shows the string it is given
    // and converts nothing.
    QLabel* label_res_seasonal_prf_cooling;
    QLabel* label_seasonal_prf_electricity;
    QLabel* label_res_seasonal_prf_electricity;
    QLabel* label_seasonal_prf_electricity_price;
    QLabel* label_res_seasonal_prf_electricity_price;
    QLabel* label_seasonal_prf_heat;
    QLabel* label_res_seasonal_prf_heat;
    QLabel* label_seasonal_co2;
    QLabel* label_res_seasonal_co2;
    QLabel* label_seasonal_prf_cooling_delivered;
    QLabel* label_res_seasonal_prf_cooling_delivered;
    QGroupBox* groupBox_seasonal_hours;
    QGridLayout* gridLayout_29;
    QLabel* label_seasonal_hours_parallel;
    QLabelUnits* label_res_seasonal_hours_parallel;
    QLabel* label_seasonal_hours_trans;
    QLabelUnits* label_res_seasonal_hours_trans;
    QLabel* label_seasonal_hours_sub;
    QLabelUnits* label_res_seasonal_hours_sub;
    QLabel* label_seasonal_hours_standing;
    QLabelUnits* label_res_seasonal_hours_standing;
    QGroupBox* groupBox_seasonal_performance;
    QGridLayout* gridLayout_27;
    QLabel* label_seasonal_prf_Qdot_mean;
    QLabelUnits* label_res_seasonal_prf_Qdot_mean;
    QLabel* label_seasonal_prf_Qdot_min;
    QLabelUnits* label_res_seasonal_prf_Qdot_min;
    QLabel* label_seasonal_prf_Qdot_max;
    QLabelUnits* label_res_seasonal_prf_Qdot_max;
    QLabel* label_seasonal_prf_cop_mean;
    QLabelUnits* label_res_seasonal_prf_cop_mean;
    QLabel* label_seasonal_prf_cop_min;
    QLabelUnits* label_res_seasonal_prf_cop_min;
    QLabel* label_seasonal_prf_cop_max;
    QLabelUnits* label_res_seasonal_prf_cop_max;
    QLabel* label_seasonal_prf_heat_mean;
    QLabelUnits* label_res_seasonal_prf_heat_mean;
    QLabel* label_seasonal_prf_heat_min;
    QLabelUnits* label_res_seasonal_prf_heat_min;
    QLabel* label_seasonal_prf_heat_max;
    QLabelUnits* label_res_seasonal_prf_heat_max;
    QGroupBox* groupBox_seasonal_mdot;
    QGridLayout* gridLayout_31;
    QLabel* label_seasonal_mdot_lt;
    QLabelUnits* label_res_seasonal_mdot_lt;
    QLabel* label_seasonal_mdot_mt;
    QLabelUnits* label_res_seasonal_mdot_mt;
    QLabel* label_seasonal_mdot_flashtank_gas;
    QLabelUnits* label_res_seasonal_mdot_flashtank_gas;
    QLabel* label_seasonal_mdot_flashtank_liq;
    QLabelUnits* label_res_seasonal_mdot_flashtank_liq;
    QLabel* label_seasonal_mdot_gascooler;
    QLabelUnits* label_res_seasonal_mdot_gascooler;
    QLabel* label_seasonal_mdot_mt_discharge;
    QLabelUnits* label_res_seasonal_mdot_mt_discharge;
    QLabel* label_seasonal_mdot_ac;
    QLabelUnits* label_res_seasonal_mdot_ac;
    QLabel* label_seasonal_mdot_qvi;
    QLabelUnits* label_res_seasonal_mdot_qvi;
    QLabel* label_seasonal_mdot_bypass;
    QLabelUnits* label_res_seasonal_mdot_bypass;
    QLabel* label_seasonal_mdot_liq_inj;
    QLabelUnits* label_res_seasonal_mdot_liq_inj;
    QLabel* label_seasonal_T_liq_inj;
    QLabelUnits* label_res_seasonal_T_liq_inj;
    QLabel* label_seasonal_p_liq_inj;
    QLabelUnits* label_res_seasonal_p_liq_inj;
    // A layout item, not a QObject: it has neither an object name nor a parent, and
    // verticalLayout_7 deletes it.
    QSpacerItem* verticalSpacer_seasonal_right_side;

    //! Creates the objects named above; the texts follow from the retranslation.
    void buildSeasonal();
    // Needs valid pointers to the group boxes and captions, as it dereferences them without a
    // check.
    void retranslateSeasonal();

    // The texts belong to the window's translation context.
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
};
