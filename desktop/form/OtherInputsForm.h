#pragma once

// "Other Inputs": minimum heat reclaim, the compressor-selection limits and the
// seasonal settings.
//
// One pointer member per object, named exactly like it: the object names are
// keys of the project and settings files and connect the window's slots by
// name. The record owns nothing; every object is a child of the window.

#include <QtCore/QCoreApplication>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

class QDoubleSpinBoxUnits;

struct OtherInputsForm {
    QWidget* tab_other_input;
    QVBoxLayout* verticalLayout_4;
    QGroupBox* groupBox_hx_limits;
    QGridLayout* gridLayout_16;
    QLabel* label_min_heat_reclaim;
    QDoubleSpinBoxUnits* doubleSpinBox_min_heat_reclaim;
    QGroupBox* groupBox;
    QGridLayout* gridLayout_30;
    QLabel* label_comp_flash_lt;
    QDoubleSpinBoxUnits* doubleSpinBox_comp_flash_lt;
    QLabel* label_comp_flash_mt;
    QDoubleSpinBoxUnits* doubleSpinBox_comp_flash_mt;
    QFrame* line;
    QLabel* label_comp_cap_warning;
    QLabel* label_comp_cap_error;
    QLabel* label_comp_cap_low;
    QDoubleSpinBoxUnits* doubleSpinBox_comp_cap_low_warning;
    QDoubleSpinBoxUnits* doubleSpinBox_comp_cap_low_error;
    QLabel* label_comp_cap_high;
    QDoubleSpinBoxUnits* doubleSpinBox_comp_cap_high_warning;
    QDoubleSpinBoxUnits* doubleSpinBox_comp_cap_high_error;
    QGroupBox* groupBox_seasonal;
    QGridLayout* gridLayout_11;
    QLabel* label_seasonal_day_load_lt;
    QDoubleSpinBox* doubleSpinBox_seasonal_day_load_lt;
    QLabel* label_seasonal_day_load_mt;
    QDoubleSpinBox* doubleSpinBox_seasonal_day_load_mt;
    QLabel* label_seasonal_day_load_ac;
    QDoubleSpinBox* doubleSpinBox_seasonal_day_load_ac;
    QLabel* label_seasonal_day_load_limit;
    QDoubleSpinBoxUnits* doubleSpinBox_seasonal_day_load_limit;
    QLabel* label_seasonal_night_load;
    QDoubleSpinBoxUnits* doubleSpinBox_seasonal_night_load;
    QLabel* label_seasonal_degradation;
    QDoubleSpinBox* doubleSpinBox_seasonal_degradation;
    QLabel* label_seasonal_electricity_price;
    QLineEdit* lineEdit_seasonal_electricity_price;
    QDoubleSpinBox* doubleSpinBox_seasonal_electricity_price;
    QLabel* label_seasonal_co2_per_kWh;
    QDoubleSpinBox* doubleSpinBox_seasonal_co2_per_kWh;
    QSpacerItem* verticalSpacer_other_input;

    //! Creates the objects named above; the texts follow from the retranslation.
    void buildOtherInputs();
    void retranslateOtherInputs();

    // The texts belong to the window's translation context.
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
};
