// "Basic Inputs": the design conditions of the three temperature stages, the
// special conditions of the condensing unit and the ambient and flash-tank
// conditions. Numbers are metric display values (°C, K, bar, kW, 1/min).

#include "FormBuilders.h"

using form_detail::mark_headline;
using form_detail::set_policy;
using form_detail::set_unit_input;
using form_detail::tr;

void Ui_MainWindow::buildBasicInputs()
{
    FORM_NEW(tab_basic_input, QWidget, nullptr);
    FORM_NEW(verticalLayout_3, QVBoxLayout, tab_basic_input);

    // Low temperature stage.
    FORM_NEW(groupBox_tab1_lt, QGroupBox, tab_basic_input);
    mark_headline(groupBox_tab1_lt);
    FORM_NEW(gridLayout_3, QGridLayout, groupBox_tab1_lt);
    FORM_NEW(label_family_lt, QLabel, groupBox_tab1_lt);
    gridLayout_3->addWidget(label_family_lt, 0, 0, 1, 1);
    FORM_NEW(comboBox_compressor_lt, QComboBox, groupBox_tab1_lt);
    gridLayout_3->addWidget(comboBox_compressor_lt, 0, 1, 1, 1);
    FORM_NEW(label_capacity_lt, QLabel, groupBox_tab1_lt);
    gridLayout_3->addWidget(label_capacity_lt, 1, 0, 1, 1);
    FORM_NEW(doubleSpinBox_capacity_lt, QDoubleSpinBoxUnits, groupBox_tab1_lt);
    set_unit_input(doubleSpinBox_capacity_lt, 0, 999, 10, "THERMAL_POWER");
    gridLayout_3->addWidget(doubleSpinBox_capacity_lt, 1, 1, 1, 1);
    FORM_NEW(label_Tevap_lt, QLabel, groupBox_tab1_lt);
    gridLayout_3->addWidget(label_Tevap_lt, 2, 0, 1, 1);
    FORM_NEW(doubleSpinBox_Tevap_lt, QDoubleSpinBoxUnits, groupBox_tab1_lt);
    set_unit_input(doubleSpinBox_Tevap_lt, -150, 100, -35, "TEMPERATURE");
    gridLayout_3->addWidget(doubleSpinBox_Tevap_lt, 2, 1, 1, 1);
    FORM_NEW(label_dTsup_lt, QLabel, groupBox_tab1_lt);
    gridLayout_3->addWidget(label_dTsup_lt, 3, 0, 1, 1);
    FORM_NEW(doubleSpinBox_dTsup_lt, QDoubleSpinBoxUnits, groupBox_tab1_lt);
    set_unit_input(doubleSpinBox_dTsup_lt, 0.5, 50, 10, "TEMPERATURE_DIFFERENCE");
    gridLayout_3->addWidget(doubleSpinBox_dTsup_lt, 3, 1, 1, 1);
    FORM_NEW(label_dTsup_lt_add, QLabel, groupBox_tab1_lt);
    gridLayout_3->addWidget(label_dTsup_lt_add, 4, 0, 1, 1);
    FORM_NEW(doubleSpinBox_dTsup_lt_add, QDoubleSpinBoxUnits, groupBox_tab1_lt);
    set_unit_input(doubleSpinBox_dTsup_lt_add, 0, 50, 0, "TEMPERATURE_DIFFERENCE");
    gridLayout_3->addWidget(doubleSpinBox_dTsup_lt_add, 4, 1, 1, 1);
    verticalLayout_3->addWidget(groupBox_tab1_lt);

    // Medium temperature stage.
    FORM_NEW(groupBox_tab1_mt, QGroupBox, tab_basic_input);
    mark_headline(groupBox_tab1_mt);
    FORM_NEW(gridLayout_6, QGridLayout, groupBox_tab1_mt);
    FORM_NEW(label_family_mt, QLabel, groupBox_tab1_mt);
    gridLayout_6->addWidget(label_family_mt, 0, 0, 1, 1);
    FORM_NEW(comboBox_compressor_mt, QComboBox, groupBox_tab1_mt);
    gridLayout_6->addWidget(comboBox_compressor_mt, 0, 1, 1, 1);
    FORM_NEW(label_capacity_mt, QLabel, groupBox_tab1_mt);
    gridLayout_6->addWidget(label_capacity_mt, 1, 0, 1, 1);
    FORM_NEW(doubleSpinBox_capacity_mt, QDoubleSpinBoxUnits, groupBox_tab1_mt);
    set_unit_input(doubleSpinBox_capacity_mt, 0, 9999, 50, "THERMAL_POWER");
    gridLayout_6->addWidget(doubleSpinBox_capacity_mt, 1, 1, 1, 1);
    FORM_NEW(label_Tevap_mt, QLabel, groupBox_tab1_mt);
    gridLayout_6->addWidget(label_Tevap_mt, 2, 0, 1, 1);
    FORM_NEW(doubleSpinBox_Tevap_mt, QDoubleSpinBoxUnits, groupBox_tab1_mt);
    set_unit_input(doubleSpinBox_Tevap_mt, -150, 100, -5, "TEMPERATURE");
    gridLayout_6->addWidget(doubleSpinBox_Tevap_mt, 2, 1, 1, 1);
    FORM_NEW(label_dTsup_mt, QLabel, groupBox_tab1_mt);
    gridLayout_6->addWidget(label_dTsup_mt, 3, 0, 1, 1);
    FORM_NEW(doubleSpinBox_dTsup_mt, QDoubleSpinBoxUnits, groupBox_tab1_mt);
    set_unit_input(doubleSpinBox_dTsup_mt, 0.5, 50, 10, "TEMPERATURE_DIFFERENCE");
    gridLayout_6->addWidget(doubleSpinBox_dTsup_mt, 3, 1, 1, 1);
    FORM_NEW(label_dTsup_mt_add, QLabel, groupBox_tab1_mt);
    gridLayout_6->addWidget(label_dTsup_mt_add, 4, 0, 1, 1);
    FORM_NEW(doubleSpinBox_dTsup_mt_add, QDoubleSpinBoxUnits, groupBox_tab1_mt);
    set_unit_input(doubleSpinBox_dTsup_mt_add, 0, 50, 0, "TEMPERATURE_DIFFERENCE");
    gridLayout_6->addWidget(doubleSpinBox_dTsup_mt_add, 4, 1, 1, 1);
    verticalLayout_3->addWidget(groupBox_tab1_mt);

    // Special conditions of the condensing unit (shown only for that
    // configuration); this group is no headline.
    FORM_NEW(groupbox_cu_cond, QGroupBox, tab_basic_input);
    FORM_NEW(gridLayout_4, QGridLayout, groupbox_cu_cond);
    FORM_NEW(label_cu_special_comp_speed_lt, QLabel, groupbox_cu_cond);
    gridLayout_4->addWidget(label_cu_special_comp_speed_lt, 0, 0, 1, 1);
    FORM_NEW(doubleSpinBox_cu_special_comp_speed_lt, QDoubleSpinBoxUnits, groupbox_cu_cond);
    set_unit_input(doubleSpinBox_cu_special_comp_speed_lt, 1000, 10000, 3000,
                   "ROTATIONS_PER_MINUTE", 0, 100);
    gridLayout_4->addWidget(doubleSpinBox_cu_special_comp_speed_lt, 0, 1, 1, 2);
    FORM_NEW(label_cu_special_comp_speed_mt, QLabel, groupbox_cu_cond);
    gridLayout_4->addWidget(label_cu_special_comp_speed_mt, 1, 0, 1, 1);
    FORM_NEW(doubleSpinBox_cu_special_comp_speed_mt, QDoubleSpinBoxUnits, groupbox_cu_cond);
    set_unit_input(doubleSpinBox_cu_special_comp_speed_mt, 1000, 10000, 3000,
                   "ROTATIONS_PER_MINUTE", 0, 100);
    gridLayout_4->addWidget(doubleSpinBox_cu_special_comp_speed_mt, 1, 1, 1, 2);
    FORM_NEW(label_cu_special_mt_use_fixed_speed, QLabel, groupbox_cu_cond);
    gridLayout_4->addWidget(label_cu_special_mt_use_fixed_speed, 2, 0, 1, 1);
    FORM_NEW(checkBox_cu_special_mt_use_fixed_speed, QCheckBox, groupbox_cu_cond);
    gridLayout_4->addWidget(checkBox_cu_special_mt_use_fixed_speed, 2, 1, 1, 2);
    FORM_NEW(label_cu_special_heat_reclaim, QLabel, groupbox_cu_cond);
    gridLayout_4->addWidget(label_cu_special_heat_reclaim, 3, 0, 1, 1);
    FORM_NEW(doubleSpinBox_cu_special_heat_reclaim, QDoubleSpinBoxUnits, groupbox_cu_cond);
    doubleSpinBox_cu_special_heat_reclaim->setEnabled(false);
    set_unit_input(doubleSpinBox_cu_special_heat_reclaim, 0, 140, 35, "TEMPERATURE");
    gridLayout_4->addWidget(doubleSpinBox_cu_special_heat_reclaim, 3, 1, 1, 1);
    FORM_NEW(checkBox_cu_special_heat_reclaim, QCheckBox, groupbox_cu_cond);
    set_policy(checkBox_cu_special_heat_reclaim, QSizePolicy::Maximum, QSizePolicy::Fixed);
    gridLayout_4->addWidget(checkBox_cu_special_heat_reclaim, 3, 2, 1, 1);
    FORM_NEW(label_cu_special_gas_cooler_p_fixed, QLabel, groupbox_cu_cond);
    gridLayout_4->addWidget(label_cu_special_gas_cooler_p_fixed, 4, 0, 1, 1);
    FORM_NEW(doubleSpinBox_cu_special_gas_cooler_p_fixed, QDoubleSpinBoxUnits, groupbox_cu_cond);
    set_unit_input(doubleSpinBox_cu_special_gas_cooler_p_fixed, 73, 1000, 100, "PRESSURE");
    gridLayout_4->addWidget(doubleSpinBox_cu_special_gas_cooler_p_fixed, 4, 1, 1, 1);
    FORM_NEW(checkBox_cu_special_gas_cooler_p_fixed, QCheckBox, groupbox_cu_cond);
    set_policy(checkBox_cu_special_gas_cooler_p_fixed, QSizePolicy::Maximum, QSizePolicy::Fixed);
    gridLayout_4->addWidget(checkBox_cu_special_gas_cooler_p_fixed, 4, 2, 1, 1);
    verticalLayout_3->addWidget(groupbox_cu_cond);

    // Air conditioning stage.
    FORM_NEW(groupBox_tab1_ac, QGroupBox, tab_basic_input);
    mark_headline(groupBox_tab1_ac);
    FORM_NEW(gridLayout_14, QGridLayout, groupBox_tab1_ac);
    FORM_NEW(label_family_ac, QLabel, groupBox_tab1_ac);
    gridLayout_14->addWidget(label_family_ac, 0, 0, 1, 1);
    FORM_NEW(comboBox_compressor_ac, QComboBox, groupBox_tab1_ac);
    gridLayout_14->addWidget(comboBox_compressor_ac, 0, 1, 1, 1);
    FORM_NEW(label_capacity_ac, QLabel, groupBox_tab1_ac);
    gridLayout_14->addWidget(label_capacity_ac, 1, 0, 1, 1);
    FORM_NEW(doubleSpinBox_capacity_ac, QDoubleSpinBoxUnits, groupBox_tab1_ac);
    set_unit_input(doubleSpinBox_capacity_ac, 0, 9999, 0, "THERMAL_POWER");
    gridLayout_14->addWidget(doubleSpinBox_capacity_ac, 1, 1, 1, 1);
    FORM_NEW(label_Tevap_ac, QLabel, groupBox_tab1_ac);
    gridLayout_14->addWidget(label_Tevap_ac, 2, 0, 1, 1);
    FORM_NEW(doubleSpinBox_Tevap_ac, QDoubleSpinBoxUnits, groupBox_tab1_ac);
    set_unit_input(doubleSpinBox_Tevap_ac, -150, 100, 5, "TEMPERATURE");
    gridLayout_14->addWidget(doubleSpinBox_Tevap_ac, 2, 1, 1, 1);
    FORM_NEW(label_dTsup_ac, QLabel, groupBox_tab1_ac);
    gridLayout_14->addWidget(label_dTsup_ac, 3, 0, 1, 1);
    FORM_NEW(doubleSpinBox_dTsup_ac, QDoubleSpinBoxUnits, groupBox_tab1_ac);
    set_unit_input(doubleSpinBox_dTsup_ac, 0.5, 50, 10, "TEMPERATURE_DIFFERENCE");
    gridLayout_14->addWidget(doubleSpinBox_dTsup_ac, 3, 1, 1, 1);
    FORM_NEW(label_dTsup_ac_add, QLabel, groupBox_tab1_ac);
    gridLayout_14->addWidget(label_dTsup_ac_add, 4, 0, 1, 1);
    FORM_NEW(doubleSpinBox_dTsup_ac_add, QDoubleSpinBoxUnits, groupBox_tab1_ac);
    set_unit_input(doubleSpinBox_dTsup_ac_add, 0, 50, 0, "TEMPERATURE_DIFFERENCE");
    gridLayout_14->addWidget(doubleSpinBox_dTsup_ac_add, 4, 1, 1, 1);
    verticalLayout_3->addWidget(groupBox_tab1_ac);

    // Ambient and flash-tank conditions.
    FORM_NEW(groupBox_tab1_other, QGroupBox, tab_basic_input);
    mark_headline(groupBox_tab1_other);
    FORM_NEW(gridLayout_5, QGridLayout, groupBox_tab1_other);
    FORM_NEW(label_Tambient, QLabel, groupBox_tab1_other);
    gridLayout_5->addWidget(label_Tambient, 0, 0, 1, 1);
    FORM_NEW(doubleSpinBox_Tambient, QDoubleSpinBoxUnits, groupBox_tab1_other);
    set_unit_input(doubleSpinBox_Tambient, -150, 150, 30, "TEMPERATURE");
    gridLayout_5->addWidget(doubleSpinBox_Tambient, 0, 1, 1, 1);
    FORM_NEW(label_gas_cooler_Tout_info, QLabel, groupBox_tab1_other);
    gridLayout_5->addWidget(label_gas_cooler_Tout_info, 1, 0, 1, 1);
    FORM_NEW(label_gas_cooler_Tout_value, QLabelUnits, groupBox_tab1_other);
    form_detail::set_unit_label(label_gas_cooler_Tout_value, "TEMPERATURE", "0");
    gridLayout_5->addWidget(label_gas_cooler_Tout_value, 1, 1, 1, 1);
    FORM_NEW(label_Pintermediate, QLabel, groupBox_tab1_other);
    gridLayout_5->addWidget(label_Pintermediate, 2, 0, 1, 1);
    FORM_NEW(doubleSpinBox_Pintermediate, QDoubleSpinBoxUnits, groupBox_tab1_other);
    set_unit_input(doubleSpinBox_Pintermediate, 10, 250, 40, "PRESSURE");
    gridLayout_5->addWidget(doubleSpinBox_Pintermediate, 2, 1, 1, 1);
    FORM_NEW(label_Tintermediate, QLabel, groupBox_tab1_other);
    gridLayout_5->addWidget(label_Tintermediate, 3, 0, 1, 1);
    // Written by the window from the flash-tank pressure, never typed.
    FORM_NEW(doubleSpinBox_Tintermediate, QDoubleSpinBoxUnits, groupBox_tab1_other);
    doubleSpinBox_Tintermediate->setEnabled(false);
    set_unit_input(doubleSpinBox_Tintermediate, -150, 150, -4, "TEMPERATURE", 2, 1.0, true);
    gridLayout_5->addWidget(doubleSpinBox_Tintermediate, 3, 1, 1, 1);
    verticalLayout_3->addWidget(groupBox_tab1_other);

    verticalSpacer_basic_input =
        new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    verticalLayout_3->addItem(verticalSpacer_basic_input);
}

void Ui_MainWindow::retranslateBasicInputs()
{
    groupBox_tab1_lt->setTitle(tr("Low Temperature Settings (LT)"));
    label_family_lt->setText(tr("LT compressor family"));
    label_capacity_lt->setText(tr("LT cooling capacity"));
    label_Tevap_lt->setText(tr("LT evaporator temperature"));
    label_dTsup_lt->setText(tr("LT evaporator superheat"));
    label_dTsup_lt_add->setText(tr("LT suction line superheat"));

    groupBox_tab1_mt->setTitle(tr("Medium Temperature Settings (MT)"));
    label_family_mt->setText(tr("MT compressor family"));
    label_capacity_mt->setText(tr("MT cooling capacity"));
    label_Tevap_mt->setText(tr("MT evaporator temperature"));
    label_dTsup_mt->setText(tr("MT evaporator superheat"));
    label_dTsup_mt_add->setText(tr("MT suction line superheat"));

    groupbox_cu_cond->setTitle(tr("Special Conditions"));
    label_cu_special_comp_speed_lt->setText(tr("Compressor Speed LT"));
    label_cu_special_comp_speed_mt->setText(tr("Compressor Speed MT"));
    label_cu_special_mt_use_fixed_speed->setText(tr("Fixed-speed MT compressor on"));
    checkBox_cu_special_mt_use_fixed_speed->setText(QString());
    label_cu_special_heat_reclaim->setText(tr("Heat reclaim refrigerant outlet T"));
    checkBox_cu_special_heat_reclaim->setText(QString());
    label_cu_special_gas_cooler_p_fixed->setText(tr("Manual high pressure"));
    checkBox_cu_special_gas_cooler_p_fixed->setText(QString());

    groupBox_tab1_ac->setTitle(tr("Air Conditioning Settings (AC)"));
    label_family_ac->setText(tr("AC compressor family"));
    label_capacity_ac->setText(tr("AC cooling capacity"));
    label_Tevap_ac->setText(tr("AC evaporator temperature"));
    label_dTsup_ac->setText(tr("AC evaporator superheat"));
    label_dTsup_ac_add->setText(tr("AC suction line superheat"));

    groupBox_tab1_other->setTitle(tr("Other Settings"));
    label_Tambient->setText(tr("Max. ambient temperature"));
    label_gas_cooler_Tout_info->setText(
        tr("<html><head/><body><p>Gas cooler outlet temperature</p></body></html>"));
    label_Pintermediate->setText(tr("Flashtank pressure"));
    label_Tintermediate->setText(tr("Flashtank temperature"));
}
