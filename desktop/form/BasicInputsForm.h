#pragma once

// "Basic Inputs": the design conditions of the three temperature stages, the
// special conditions of the condensing unit and the ambient and flash-tank
// conditions.
//
// One pointer member per object, named exactly like it: the object names are
// keys of the project and settings files and connect the window's slots by
// name. The record owns nothing; every object is a child of the window.

#include <QtCore/QCoreApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

class QDoubleSpinBoxUnits;
class QLabelUnits;

//! Largest AC cooling capacity the third stage's capacity field takes. Units: kW.
inline constexpr double kAcCapacityMax_kW = 9999.0;
//! The same in SI. Units: W.
inline constexpr double kAcCapacityMax_W = kAcCapacityMax_kW * 1000.0;
//! Largest share of the flash gas the parallel compressors may take, which
//! the same field holds in the configuration with parallel compression.
//! Units: fraction (shown in percent).
inline constexpr double kParallelShareMax = 1.0;

struct BasicInputsForm {
    QWidget* tab_basic_input;
    QVBoxLayout* verticalLayout_3;
    QGroupBox* groupBox_tab1_lt;
    QGridLayout* gridLayout_3;
    QLabel* label_family_lt;
    QComboBox* comboBox_compressor_lt;
    QLabel* label_capacity_lt;
    QDoubleSpinBoxUnits* doubleSpinBox_capacity_lt;
    QLabel* label_Tevap_lt;
    QDoubleSpinBoxUnits* doubleSpinBox_Tevap_lt;
    QLabel* label_dTsup_lt;
    QDoubleSpinBoxUnits* doubleSpinBox_dTsup_lt;
    QLabel* label_dTsup_lt_add;
    QDoubleSpinBoxUnits* doubleSpinBox_dTsup_lt_add;
    QGroupBox* groupBox_tab1_mt;
    QGridLayout* gridLayout_6;
    QLabel* label_family_mt;
    QComboBox* comboBox_compressor_mt;
    QLabel* label_capacity_mt;
    QDoubleSpinBoxUnits* doubleSpinBox_capacity_mt;
    QLabel* label_Tevap_mt;
    QDoubleSpinBoxUnits* doubleSpinBox_Tevap_mt;
    QLabel* label_dTsup_mt;
    QDoubleSpinBoxUnits* doubleSpinBox_dTsup_mt;
    QLabel* label_dTsup_mt_add;
    QDoubleSpinBoxUnits* doubleSpinBox_dTsup_mt_add;
    QGroupBox* groupBox_tab1_ac;
    QGridLayout* gridLayout_14;
    QLabel* label_family_ac;
    QComboBox* comboBox_compressor_ac;
    QLabel* label_capacity_ac;
    QDoubleSpinBoxUnits* doubleSpinBox_capacity_ac;
    QLabel* label_Tevap_ac;
    QDoubleSpinBoxUnits* doubleSpinBox_Tevap_ac;
    QLabel* label_dTsup_ac;
    QDoubleSpinBoxUnits* doubleSpinBox_dTsup_ac;
    QLabel* label_dTsup_ac_add;
    QDoubleSpinBoxUnits* doubleSpinBox_dTsup_ac_add;
    QGroupBox* groupbox_cu_cond;
    QGridLayout* gridLayout_4;
    QLabel* label_cu_special_comp_speed_lt;
    QDoubleSpinBoxUnits* doubleSpinBox_cu_special_comp_speed_lt;
    QLabel* label_cu_special_comp_speed_mt;
    QDoubleSpinBoxUnits* doubleSpinBox_cu_special_comp_speed_mt;
    QLabel* label_cu_special_mt_use_fixed_speed;
    QCheckBox* checkBox_cu_special_mt_use_fixed_speed;
    QLabel* label_cu_special_heat_reclaim;
    QDoubleSpinBoxUnits* doubleSpinBox_cu_special_heat_reclaim;
    QCheckBox* checkBox_cu_special_heat_reclaim;
    QLabel* label_cu_special_gas_cooler_p_fixed;
    QDoubleSpinBoxUnits* doubleSpinBox_cu_special_gas_cooler_p_fixed;
    QCheckBox* checkBox_cu_special_gas_cooler_p_fixed;
    QGroupBox* groupBox_tab1_other;
    QGridLayout* gridLayout_5;
    QLabel* label_Tambient;
    QDoubleSpinBoxUnits* doubleSpinBox_Tambient;
    QLabel* label_gas_cooler_Tout_info;
    QLabelUnits* label_gas_cooler_Tout_value;
    QLabel* label_Pintermediate;
    QDoubleSpinBoxUnits* doubleSpinBox_Pintermediate;
    QLabel* label_Tintermediate;
    QDoubleSpinBoxUnits* doubleSpinBox_Tintermediate;
    QSpacerItem* verticalSpacer_basic_input;

    //! Creates the objects named above; the texts follow from the retranslation.
    void buildBasicInputs();
    void retranslateBasicInputs();

    // The texts belong to the window's translation context.
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
};
