// "Advanced Inputs": additional heat exchangers, the gas-cooler high-pressure
// control strategy and its parameters, and the maximum allowable pressures
// with their safety margins. Numbers are metric display values (°C, K, bar).

#include "form/AdvancedInputsForm.h"

#include "FormBuilders.h"

using form_detail::mark_headline;
using form_detail::set_policy;
using form_detail::set_unit_input;
using form_detail::tr;

// Builds the page from top to bottom: four group boxes and a spacer in one vertical layout. The
// member pointers have no initial value, so each object must be created by FORM_NEW or
// FORM_INPUT_ROW before a line uses it. Run this once, before retranslateAdvancedInputs, which
// writes through the same pointers.
void AdvancedInputsForm::buildAdvancedInputs(QMainWindow* MainWindow)
{
    // The page starts without a parent and is not put into the window here, so that step remains
    // for the code that calls this.
    FORM_NEW(tab_advanced_input, QWidget, nullptr);
    FORM_NEW(verticalLayout_5, QVBoxLayout, tab_advanced_input);

    // Additional heat exchangers.
    FORM_NEW(groupBox_addHX, QGroupBox, tab_advanced_input);
    mark_headline(groupBox_addHX);
    FORM_NEW(gridLayout_10, QGridLayout, groupBox_addHX);
    // The last argument is 1 where column 2 must stay free for a checkbox, as here and in the MT
    // suction row; the other rows of these two groups pass 2.
    FORM_INPUT_ROW(groupBox_addHX, gridLayout_10, 0, label_heat_reclaim, doubleSpinBox_heat_reclaim, 1);
    // The field starts disabled to match its checkbox, which Qt creates unchecked. Change one
    // initial state only together with the other.
    doubleSpinBox_heat_reclaim->setEnabled(false);
    // The three numbers are the lower limit, the upper limit and the initial value, here 0 to 140
    // °C starting at 35 °C.
    set_unit_input(doubleSpinBox_heat_reclaim, 0, 140, 35, "TEMPERATURE");
    FORM_NEW(checkBox_heat_reclaim, QCheckBox, groupBox_addHX);
    // Maximum stops the checkbox from growing beyond its size hint, so spare width goes to the
    // input field.
    set_policy(checkBox_heat_reclaim, QSizePolicy::Maximum, QSizePolicy::Fixed);
    gridLayout_10->addWidget(checkBox_heat_reclaim, 0, 2, 1, 1);
    FORM_INPUT_ROW(groupBox_addHX, gridLayout_10, 1, label_economizer_liquid, doubleSpinBox_economizer_liquid, 2);
    // A difference needs its own quantity because its conversion has no offset: 3 K is a
    // difference of 5.4 °F, while a temperature of 3 °C is 37.4 °F.
    set_unit_input(doubleSpinBox_economizer_liquid, 0, 15, 3, "TEMPERATURE_DIFFERENCE");
    FORM_INPUT_ROW(groupBox_addHX, gridLayout_10, 2, label_economizer_superheat, doubleSpinBox_economizer_superheat, 2);
    set_unit_input(doubleSpinBox_economizer_superheat, 0, 15, 10, "TEMPERATURE_DIFFERENCE");
    // The subcooler and desuperheater fields have no initial value and start
    // at 0 K.
    FORM_INPUT_ROW(groupBox_addHX, gridLayout_10, 3, label_lt_subcooler, doubleSpinBox_lt_subcooler, 2);
    set_unit_input(doubleSpinBox_lt_subcooler, 0, 100, 0, "TEMPERATURE_DIFFERENCE");
    FORM_INPUT_ROW(groupBox_addHX, gridLayout_10, 4, label_lt_desuperheat, doubleSpinBox_lt_desuperheat, 2);
    set_unit_input(doubleSpinBox_lt_desuperheat, 0, 100, 0, "TEMPERATURE_DIFFERENCE");
    verticalLayout_5->addWidget(groupBox_addHX);

    // Control strategy of the gas-cooler high pressure.
    FORM_NEW(groupBox_control, QGroupBox, tab_advanced_input);
    mark_headline(groupBox_control);
    FORM_NEW(gridLayout_8, QGridLayout, groupBox_control);
    // The group is no widget and takes no place in the layout. It is exclusive by default, so
    // checking one strategy unchecks the others.
    FORM_NEW(buttonGroup_controlStrategy, QButtonGroup, MainWindow);
    FORM_NEW(radioButton_ctrl_optCOP, QRadioButton, groupBox_control);
    radioButton_ctrl_optCOP->setChecked(true);
    gridLayout_8->addWidget(radioButton_ctrl_optCOP, 0, 0, 1, 2);
    FORM_NEW(radioButton_ctrl_optCOP_tavrin, QRadioButton, groupBox_control);
    gridLayout_8->addWidget(radioButton_ctrl_optCOP_tavrin, 1, 0, 1, 2);
    FORM_NEW(radioButton_ctrl_manHighP, QRadioButton, groupBox_control);
    gridLayout_8->addWidget(radioButton_ctrl_manHighP, 2, 0, 1, 1);
    FORM_NEW(doubleSpinBox_gas_cooler_p_fixed, QDoubleSpinBoxUnits, groupBox_control);
    // This is PRESSURE, while the maximum pressures further down are PRESSURE_GAUGE; a gauge value
    // leaves out the atmospheric pressure, so the two cannot be compared directly.
    set_unit_input(doubleSpinBox_gas_cooler_p_fixed, 73, 1000, 100, "PRESSURE");
    gridLayout_8->addWidget(doubleSpinBox_gas_cooler_p_fixed, 2, 1, 1, 1);
    FORM_NEW(radioButton_ctrl_maxCap, QRadioButton, groupBox_control);
    gridLayout_8->addWidget(radioButton_ctrl_maxCap, 3, 0, 1, 1);
    FORM_NEW(label_gas_cooler_p_fixed, QLabelUnits, groupBox_control);
    // The initial text repeats the 100 bar that the manual pressure field starts with; keep the
    // two in step.
    form_detail::set_unit_label(label_gas_cooler_p_fixed, "PRESSURE", "100 bar");
    gridLayout_8->addWidget(label_gas_cooler_p_fixed, 3, 1, 1, 1);
    // Buttons are told apart by object, never by id.
    buttonGroup_controlStrategy->addButton(radioButton_ctrl_maxCap);
    // Without an id argument Qt numbers the buttons itself from -2 downwards in the order of these
    // calls, so reordering them changes the ids.
    buttonGroup_controlStrategy->addButton(radioButton_ctrl_optCOP_tavrin);
    buttonGroup_controlStrategy->addButton(radioButton_ctrl_optCOP);
    buttonGroup_controlStrategy->addButton(radioButton_ctrl_manHighP);
    verticalLayout_5->addWidget(groupBox_control);

    // Parameters of the high-pressure control.
    FORM_NEW(groupBox_control_params, QGroupBox, tab_advanced_input);
    mark_headline(groupBox_control_params);
    FORM_NEW(gridLayout_9, QGridLayout, groupBox_control_params);
    FORM_INPUT_ROW(groupBox_control_params, gridLayout_9, 0, label_gas_cooler_dT_tc, doubleSpinBox_gas_cooler_dT_tc, 1);
    // The margin between gas cooler outlet and ambient is 2 K here and 6 K for subcritical
    // operation below: at 30 °C ambient, 2 K means an outlet at 32 °C.
    set_unit_input(doubleSpinBox_gas_cooler_dT_tc, 0, 100, 2, "TEMPERATURE_DIFFERENCE", 2, 1.0, true);
    FORM_INPUT_ROW(groupBox_control_params, gridLayout_9, 1, label_gas_cooler_Tmin, doubleSpinBox_gas_cooler_Tmin, 1);
    set_unit_input(doubleSpinBox_gas_cooler_Tmin, 15, 75, 29, "TEMPERATURE");
    FORM_INPUT_ROW(groupBox_control_params, gridLayout_9, 2, label_gas_cooler_dT_sc, doubleSpinBox_gas_cooler_dT_sc, 1);
    set_unit_input(doubleSpinBox_gas_cooler_dT_sc, 0, 100, 6, "TEMPERATURE_DIFFERENCE");
    FORM_INPUT_ROW(groupBox_control_params, gridLayout_9, 3, label_gas_cooler_Tmax_sub,
                   doubleSpinBox_gas_cooler_Tmax_sub, 1);
    set_unit_input(doubleSpinBox_gas_cooler_Tmax_sub, 0, 30, 26, "TEMPERATURE");
    FORM_INPUT_ROW(groupBox_control_params, gridLayout_9, 4, label_gas_cooler_Tmin_sub,
                   doubleSpinBox_gas_cooler_Tmin_sub, 1);
    // The only field on this page whose range goes below zero; the upper limit above it starts at
    // 0 °C.
    set_unit_input(doubleSpinBox_gas_cooler_Tmin_sub, -25, 30, 10, "TEMPERATURE");
    FORM_INPUT_ROW(groupBox_control_params, gridLayout_9, 5, label_gas_cooler_dT_sub, doubleSpinBox_gas_cooler_dT_sub,
                   1);
    set_unit_input(doubleSpinBox_gas_cooler_dT_sub, 0, 150, 3, "TEMPERATURE_DIFFERENCE");
    FORM_INPUT_ROW(groupBox_control_params, gridLayout_9, 6, label_TDiscMax, doubleSpinBox_TDiscMax, 1);
    // The range is narrow on purpose of the limits given: values under 115 °C or over 150 °C
    // cannot be entered.
    set_unit_input(doubleSpinBox_TDiscMax, 115, 150, 135, "TEMPERATURE", 2, 1.0, true);
    verticalLayout_5->addWidget(groupBox_control_params);

    // Maximum allowable pressures (gauge) and their safety margins.
    FORM_NEW(groupBox_max_pressures, QGroupBox, tab_advanced_input);
    mark_headline(groupBox_max_pressures);
    FORM_NEW(gridLayout_13, QGridLayout, groupBox_max_pressures);
    FORM_INPUT_ROW(groupBox_max_pressures, gridLayout_13, 0, label_pmax_gas_cooler, doubleSpinBox_pmax_gas_cooler, 2);
    // The initial limits fall from row to row: 135 bar for the gas cooler, 70 for the flashtank,
    // 50 for MT suction and 30 for LT suction.
    set_unit_input(doubleSpinBox_pmax_gas_cooler, 1, 1000, 135, "PRESSURE_GAUGE");
    FORM_INPUT_ROW(groupBox_max_pressures, gridLayout_13, 1, label_pmax_gas_cooler_delta,
                   doubleSpinBox_pmax_gas_cooler_delta, 2);
    // The margin is a pressure difference, so no gauge offset applies to it. Both margins start at
    // a tenth of their limit: 13.5 of 135 bar and 7 of 70 bar.
    set_unit_input(doubleSpinBox_pmax_gas_cooler_delta, 0, 99.99, 13.5, "PRESSURE_DIFFERENCE", 2, 1.0, true);
    FORM_INPUT_ROW(groupBox_max_pressures, gridLayout_13, 2, label_pmax_flashtank, doubleSpinBox_pmax_flashtank, 2);
    set_unit_input(doubleSpinBox_pmax_flashtank, 1, 1000, 70, "PRESSURE_GAUGE");
    FORM_INPUT_ROW(groupBox_max_pressures, gridLayout_13, 3, label_pmax_flashtank_delta,
                   doubleSpinBox_pmax_flashtank_delta, 2);
    set_unit_input(doubleSpinBox_pmax_flashtank_delta, 0, 99.99, 7, "PRESSURE_DIFFERENCE", 2, 1.0, true);
    FORM_INPUT_ROW(groupBox_max_pressures, gridLayout_13, 4, label_pmax_mt_suction, doubleSpinBox_pmax_mt_suction, 1);
    // Disabled at the start for the same reason as the heat reclaim field: its checkbox begins
    // unchecked.
    doubleSpinBox_pmax_mt_suction->setEnabled(false);
    set_unit_input(doubleSpinBox_pmax_mt_suction, 1, 1000, 50, "PRESSURE_GAUGE");
    FORM_NEW(checkBox_mt_suction, QCheckBox, groupBox_max_pressures);
    set_policy(checkBox_mt_suction, QSizePolicy::Maximum, QSizePolicy::Fixed);
    // The row's label names this checkbox, so its own text stays empty; the retranslation does not
    // set it again.
    checkBox_mt_suction->setText(QString());
    gridLayout_13->addWidget(checkBox_mt_suction, 4, 2, 1, 1);
    FORM_INPUT_ROW(groupBox_max_pressures, gridLayout_13, 5, label_pmax_lt_suction, doubleSpinBox_pmax_lt_suction, 2);
    set_unit_input(doubleSpinBox_pmax_lt_suction, 1, 1000, 30, "PRESSURE_GAUGE");
    verticalLayout_5->addWidget(groupBox_max_pressures);

    // The expanding spacer takes the spare height and keeps the groups together at the top. A
    // spacer is no QObject and has no parent; the layout owns it once addItem has run.
    verticalSpacer_advanced_input = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    verticalLayout_5->addItem(verticalSpacer_advanced_input);
}

// Sets texts only and leaves values, ranges and check states alone, so it can run again after each
// change of language.
void AdvancedInputsForm::retranslateAdvancedInputs()
{
    // Each source text is also the key of its translation, so rewording one loses the translation
    // until the translation files follow.
    groupBox_addHX->setTitle(tr("Additional Heat Exchangers"));
    label_heat_reclaim->setText(tr("Heat reclaim refrigerant outlet T"));
    checkBox_heat_reclaim->setText(QString());
    // Qt detects the html tag and shows the label as rich text, which turns &Delta; into the Greek
    // letter. A plain text label would show the entity as typed, so the subcooler label below uses
    // the character itself.
    label_economizer_liquid->setText(tr("<html>Economizer liquid outlet &Delta;T</html>"));
    label_economizer_superheat->setText(tr("Economizer superheat"));
    label_lt_subcooler->setText(tr("LT suction subcooler superheat \u0394T"));
    label_lt_desuperheat->setText(tr("<html>LT desuperheater &Delta;T</html>"));

    groupBox_control->setTitle(tr("Control strategy"));
    radioButton_ctrl_optCOP->setText(tr("Traditional optimum COP"));
    radioButton_ctrl_optCOP_tavrin->setText(tr("Optimum COP with Tavrin"));
    radioButton_ctrl_manHighP->setText(tr("Manual high pressure"));
    // The trailing space belongs to the text: the pressure label in the next column completes it
    // to "Maximum capacity at 100 bar".
    radioButton_ctrl_maxCap->setText(tr("Maximum capacity at "));

    groupBox_control_params->setTitle(tr("Control parameters"));
    // The compiler joins the two literals into one key before the lookup, so the space after the
    // comma must stay.
    label_gas_cooler_dT_tc->setText(tr("<html><head/><body><p>\u0394T gas cooler outlet to ambient, "
                                       "transcritical</p></body></html>"));
    label_gas_cooler_Tmin->setText(tr("Transcritical control temperature limit"));
    label_gas_cooler_dT_sc->setText(tr("<html><head/><body><p>\u0394T gas cooler outlet to ambient, "
                                       "subcritical</p></body></html>"));
    label_gas_cooler_Tmax_sub->setText(tr("Subcritical control upper temperature limit"));
    label_gas_cooler_Tmin_sub->setText(tr("Subcritical control lower temperature limit"));
    label_gas_cooler_dT_sub->setText(tr("Subcooling for subcritical operation"));
    label_TDiscMax->setText(tr("Max. compressor discharge temperature"));

    groupBox_max_pressures->setTitle(tr("Maximum Allowable Pressure Ps"));
    label_pmax_gas_cooler->setText(tr("Max. gas cooler pressure"));
    label_pmax_gas_cooler_delta->setText(tr("Safety margin gas cooler"));
    label_pmax_flashtank->setText(tr("Max. flashtank pressure"));
    label_pmax_flashtank_delta->setText(tr("Safety margin flashtank"));
    label_pmax_mt_suction->setText(tr("Max. MT suction pressure"));
    label_pmax_lt_suction->setText(tr("Max. LT suction pressure"));
}
