#pragma once

// "Advanced Inputs": additional heat exchangers, the gas-cooler high-pressure
// control strategy with its button group and parameters, and the maximum
// allowable pressures.
//
// One pointer member per object, named exactly like it: the object names are
// keys of the project and settings files and connect the window's slots by
// name. The record owns nothing; every object is a child of the window.

#include <QtCore/QCoreApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

class QDoubleSpinBoxUnits;
class QLabelUnits;

struct AdvancedInputsForm {
    QButtonGroup* buttonGroup_controlStrategy;
    QWidget* tab_advanced_input;
    QVBoxLayout* verticalLayout_5;
    QGroupBox* groupBox_addHX;
    QGridLayout* gridLayout_10;
    QLabel* label_heat_reclaim;
    QDoubleSpinBoxUnits* doubleSpinBox_heat_reclaim;
    QCheckBox* checkBox_heat_reclaim;
    QLabel* label_economizer_liquid;
    QDoubleSpinBoxUnits* doubleSpinBox_economizer_liquid;
    QLabel* label_economizer_superheat;
    QDoubleSpinBoxUnits* doubleSpinBox_economizer_superheat;
    QLabel* label_lt_subcooler;
    QDoubleSpinBoxUnits* doubleSpinBox_lt_subcooler;
    QLabel* label_lt_desuperheat;
    QDoubleSpinBoxUnits* doubleSpinBox_lt_desuperheat;
    QGroupBox* groupBox_control;
    QGridLayout* gridLayout_8;
    QRadioButton* radioButton_ctrl_optCOP;
    QRadioButton* radioButton_ctrl_optCOP_tavrin;
    QRadioButton* radioButton_ctrl_manHighP;
    QDoubleSpinBoxUnits* doubleSpinBox_gas_cooler_p_fixed;
    QRadioButton* radioButton_ctrl_maxCap;
    QLabelUnits* label_gas_cooler_p_fixed;
    QGroupBox* groupBox_control_params;
    QGridLayout* gridLayout_9;
    QLabel* label_gas_cooler_dT_tc;
    QDoubleSpinBoxUnits* doubleSpinBox_gas_cooler_dT_tc;
    QLabel* label_gas_cooler_Tmin;
    QDoubleSpinBoxUnits* doubleSpinBox_gas_cooler_Tmin;
    QLabel* label_gas_cooler_dT_sc;
    QDoubleSpinBoxUnits* doubleSpinBox_gas_cooler_dT_sc;
    QLabel* label_gas_cooler_Tmax_sub;
    QDoubleSpinBoxUnits* doubleSpinBox_gas_cooler_Tmax_sub;
    QLabel* label_gas_cooler_Tmin_sub;
    QDoubleSpinBoxUnits* doubleSpinBox_gas_cooler_Tmin_sub;
    QLabel* label_gas_cooler_dT_sub;
    QDoubleSpinBoxUnits* doubleSpinBox_gas_cooler_dT_sub;
    QLabel* label_TDiscMax;
    QDoubleSpinBoxUnits* doubleSpinBox_TDiscMax;
    QGroupBox* groupBox_max_pressures;
    QGridLayout* gridLayout_13;
    QLabel* label_pmax_gas_cooler;
    QDoubleSpinBoxUnits* doubleSpinBox_pmax_gas_cooler;
    QLabel* label_pmax_gas_cooler_delta;
    QDoubleSpinBoxUnits* doubleSpinBox_pmax_gas_cooler_delta;
    QLabel* label_pmax_flashtank;
    QDoubleSpinBoxUnits* doubleSpinBox_pmax_flashtank;
    QLabel* label_pmax_flashtank_delta;
    QDoubleSpinBoxUnits* doubleSpinBox_pmax_flashtank_delta;
    QLabel* label_pmax_mt_suction;
    QDoubleSpinBoxUnits* doubleSpinBox_pmax_mt_suction;
    QCheckBox* checkBox_mt_suction;
    QLabel* label_pmax_lt_suction;
    QDoubleSpinBoxUnits* doubleSpinBox_pmax_lt_suction;
    QSpacerItem* verticalSpacer_advanced_input;

    //! Creates the objects named above; the texts follow from the
    //! retranslation. The control strategy's button group is a child of the
    //! window.
    void buildAdvancedInputs(QMainWindow* MainWindow);
    void retranslateAdvancedInputs();

    // The texts belong to the window's translation context.
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
};
