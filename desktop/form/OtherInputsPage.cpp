// "Other Inputs": minimum heat reclaim, the compressor-selection limits and the
// seasonal settings.

#include "form/OtherInputsForm.h"

#include "FormBuilders.h"

#include "foundation/widgets/RatePerKelvinSpinBox.h"

using form_detail::mark_headline;
using form_detail::set_policy;
using form_detail::set_range;
using form_detail::set_unit_input;
using form_detail::tr;

namespace {

//! A percentage field of the compressor settings: whole percent, values
//! reported while typing.
void set_percent_input(QDoubleSpinBoxUnits* box, double min, double max, double initial)
{
    // The quantity VAPOUR_QUALITY stands for any percentage here, capacity limits included, since
    // its display unit is percent. The 0 gives no decimals, the 1.0 a step of one percent, and the
    // final true turns on reporting while typing, so a listener sees 1, then 13, then 135 as the
    // user enters 135.
    set_unit_input(box, min, max, initial, "VAPOUR_QUALITY", 0, 1.0, true);
}

} // namespace

// Builds the page top down: each group is created, filled through its own grid and then appended
// to verticalLayout_4, so the order of the addWidget calls is the order on screen. Captions stay
// blank until retranslateOtherInputs runs. Ranges and start values are set here and are not
// touched by the retranslation.
void OtherInputsForm::buildOtherInputs()
{
    // The page has no parent yet, so no Qt object deletes it until a container adopts it.
    // Everything below hangs on the page and goes with it.
    FORM_NEW(tab_other_input, QWidget, nullptr);
    FORM_NEW(verticalLayout_4, QVBoxLayout, tab_other_input);

    FORM_NEW(groupBox_hx_limits, QGroupBox, tab_other_input);
    mark_headline(groupBox_hx_limits);
    FORM_NEW(gridLayout_16, QGridLayout, groupBox_hx_limits);
    // The closing 1 is the number of columns the field covers, starting right of its caption. This
    // grid has just the one row, so one column is enough.
    FORM_INPUT_ROW(groupBox_hx_limits, gridLayout_16, 0, label_min_heat_reclaim, doubleSpinBox_min_heat_reclaim, 1);
    set_unit_input(doubleSpinBox_min_heat_reclaim, 0, 1000, 1, "THERMAL_POWER");
    verticalLayout_4->addWidget(groupBox_hx_limits);

    // Compressor settings: vapour quality estimates and the capacity limits
    // of a selection, all in whole percent.
    FORM_NEW(groupBox, QGroupBox, tab_other_input);
    mark_headline(groupBox);
    groupBox->setEnabled(true);
    FORM_NEW(gridLayout_30, QGridLayout, groupBox);
    // Span 2 stretches the field over columns 1 and 2, which lines its edges up with the warning
    // and error pair in rows 5 and 6.
    FORM_INPUT_ROW(groupBox, gridLayout_30, 0, label_comp_flash_lt, doubleSpinBox_comp_flash_lt, 2);
    set_percent_input(doubleSpinBox_comp_flash_lt, 0, 100, 45);
    FORM_INPUT_ROW(groupBox, gridLayout_30, 1, label_comp_flash_mt, doubleSpinBox_comp_flash_mt, 2);
    set_percent_input(doubleSpinBox_comp_flash_mt, 0, 100, 30);
    FORM_NEW(line, QFrame, groupBox);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    // Spans all three columns to part the quality estimates from the limits. Row 3 stays empty,
    // and row 4 holds the column heads for the fields below.
    gridLayout_30->addWidget(line, 2, 0, 1, 3);
    FORM_NEW(label_comp_cap_warning, QLabel, groupBox);
    gridLayout_30->addWidget(label_comp_cap_warning, 4, 1, 1, 1);
    FORM_NEW(label_comp_cap_error, QLabel, groupBox);
    gridLayout_30->addWidget(label_comp_cap_error, 4, 2, 1, 1);
    // The warning field takes span 1 because column 2 of the same row belongs to the error field.
    // The row macro handles one field per caption, so the second one is created and placed by
    // hand.
    FORM_INPUT_ROW(groupBox, gridLayout_30, 5, label_comp_cap_low, doubleSpinBox_comp_cap_low_warning, 1);
    set_percent_input(doubleSpinBox_comp_cap_low_warning, 0, 100, 95);
    FORM_NEW(doubleSpinBox_comp_cap_low_error, QDoubleSpinBoxUnits, groupBox);
    set_percent_input(doubleSpinBox_comp_cap_low_error, 0, 100, 85);
    gridLayout_30->addWidget(doubleSpinBox_comp_cap_low_error, 5, 2, 1, 1);
    FORM_INPUT_ROW(groupBox, gridLayout_30, 6, label_comp_cap_high, doubleSpinBox_comp_cap_high_warning, 1);
    // Surplus limits start at 100 where the deficit limits end, so the two pairs cannot overlap.
    // By default the warning lies nearer to 100 than the error on both sides: 95 before 85 below,
    // 135 before 150 above.
    set_percent_input(doubleSpinBox_comp_cap_high_warning, 100, 500, 135);
    FORM_NEW(doubleSpinBox_comp_cap_high_error, QDoubleSpinBoxUnits, groupBox);
    set_percent_input(doubleSpinBox_comp_cap_high_error, 100, 500, 150);
    gridLayout_30->addWidget(doubleSpinBox_comp_cap_high_error, 6, 2, 1, 1);
    verticalLayout_4->addWidget(groupBox);

    // Seasonal settings: captions span columns 0 and 1, fields sit in
    // column 2, except the currency beside the electricity price.
    FORM_NEW(groupBox_seasonal, QGroupBox, tab_other_input);
    mark_headline(groupBox_seasonal);
    FORM_NEW(gridLayout_11, QGridLayout, groupBox_seasonal);
    FORM_NEW(label_seasonal_day_load_lt, QLabel, groupBox_seasonal);
    gridLayout_11->addWidget(label_seasonal_day_load_lt, 0, 0, 1, 2);
    // The member is a plain QDoubleSpinBox pointer while the object is a RatePerKelvinSpinBox.
    // Code that needs the derived interface has to cast; the rest uses it as an ordinary spin box.
    FORM_NEW(doubleSpinBox_seasonal_day_load_lt, RatePerKelvinSpinBox, groupBox_seasonal);
    set_range(doubleSpinBox_seasonal_day_load_lt, 0, 50);
    doubleSpinBox_seasonal_day_load_lt->setValue(1);
    gridLayout_11->addWidget(doubleSpinBox_seasonal_day_load_lt, 0, 2, 1, 1);
    FORM_NEW(label_seasonal_day_load_mt, QLabel, groupBox_seasonal);
    gridLayout_11->addWidget(label_seasonal_day_load_mt, 1, 0, 1, 2);
    FORM_NEW(doubleSpinBox_seasonal_day_load_mt, RatePerKelvinSpinBox, groupBox_seasonal);
    set_range(doubleSpinBox_seasonal_day_load_mt, 0, 50);
    doubleSpinBox_seasonal_day_load_mt->setValue(1);
    gridLayout_11->addWidget(doubleSpinBox_seasonal_day_load_mt, 1, 2, 1, 1);
    FORM_NEW(label_seasonal_day_load_ac, QLabel, groupBox_seasonal);
    gridLayout_11->addWidget(label_seasonal_day_load_ac, 2, 0, 1, 2);
    FORM_NEW(doubleSpinBox_seasonal_day_load_ac, RatePerKelvinSpinBox, groupBox_seasonal);
    set_range(doubleSpinBox_seasonal_day_load_ac, 0, 50);
    doubleSpinBox_seasonal_day_load_ac->setValue(1);
    gridLayout_11->addWidget(doubleSpinBox_seasonal_day_load_ac, 2, 2, 1, 1);
    FORM_NEW(label_seasonal_day_load_limit, QLabel, groupBox_seasonal);
    gridLayout_11->addWidget(label_seasonal_day_load_limit, 3, 0, 1, 2);
    FORM_NEW(doubleSpinBox_seasonal_day_load_limit, QDoubleSpinBoxUnits, groupBox_seasonal);
    // The range reaches below zero, unlike the other fields of this group, because the limit is a
    // temperature. It shows two decimals and moves by one unit per step.
    set_unit_input(doubleSpinBox_seasonal_day_load_limit, -50, 150, 15, "TEMPERATURE", 2, 1.0, true);
    gridLayout_11->addWidget(doubleSpinBox_seasonal_day_load_limit, 3, 2, 1, 1);
    FORM_NEW(label_seasonal_night_load, QLabel, groupBox_seasonal);
    gridLayout_11->addWidget(label_seasonal_night_load, 4, 0, 1, 2);
    FORM_NEW(doubleSpinBox_seasonal_night_load, QDoubleSpinBoxUnits, groupBox_seasonal);
    // Also a percentage, but with two decimals, so it calls set_unit_input directly instead of the
    // whole-percent helper.
    set_unit_input(doubleSpinBox_seasonal_night_load, 0, 100, 60, "VAPOUR_QUALITY", 2, 1.0, true);
    gridLayout_11->addWidget(doubleSpinBox_seasonal_night_load, 4, 2, 1, 1);
    FORM_NEW(label_seasonal_degradation, QLabel, groupBox_seasonal);
    gridLayout_11->addWidget(label_seasonal_degradation, 5, 0, 1, 2);
    FORM_NEW(doubleSpinBox_seasonal_degradation, QDoubleSpinBox, groupBox_seasonal);
    // A fraction from 0 to 1, not a percentage: two decimals and a step of 0.1 take it from one
    // end to the other in ten steps.
    set_range(doubleSpinBox_seasonal_degradation, 0, 1, 2, 0.1);
    doubleSpinBox_seasonal_degradation->setValue(0);
    gridLayout_11->addWidget(doubleSpinBox_seasonal_degradation, 5, 2, 1, 1);
    FORM_NEW(label_seasonal_electricity_price, QLabel, groupBox_seasonal);
    gridLayout_11->addWidget(label_seasonal_electricity_price, 6, 0, 1, 1);
    // Created before the price field so that the Tab key visits the two from left to right; Qt's
    // default focus order follows creation.
    FORM_NEW(lineEdit_seasonal_electricity_price, QLineEdit, groupBox_seasonal);
    set_policy(lineEdit_seasonal_electricity_price, QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Limits only the width, to 50 pixels; 16777215 is Qt's value for no limit. The fixed policy
    // alone would keep the wider size hint of a line edit.
    lineEdit_seasonal_electricity_price->setMaximumSize(QSize(50, 16777215));
    gridLayout_11->addWidget(lineEdit_seasonal_electricity_price, 6, 1, 1, 1);
    FORM_NEW(doubleSpinBox_seasonal_electricity_price, QDoubleSpinBox, groupBox_seasonal);
    set_range(doubleSpinBox_seasonal_electricity_price, 0, 50, 2, 0.1);
    doubleSpinBox_seasonal_electricity_price->setValue(0.3);
    gridLayout_11->addWidget(doubleSpinBox_seasonal_electricity_price, 6, 2, 1, 1);
    FORM_NEW(label_seasonal_co2_per_kWh, QLabel, groupBox_seasonal);
    gridLayout_11->addWidget(label_seasonal_co2_per_kWh, 7, 0, 1, 2);
    FORM_NEW(doubleSpinBox_seasonal_co2_per_kWh, QDoubleSpinBox, groupBox_seasonal);
    // The unit is set once here and not in the retranslation, as it reads the same in every
    // language.
    doubleSpinBox_seasonal_co2_per_kWh->setSuffix(QString::fromLatin1(" g/kWh"));
    // The range has to come before the value: a new QDoubleSpinBox ends at 99.99, and
    // setValue(250) would be cut down to that.
    set_range(doubleSpinBox_seasonal_co2_per_kWh, 0, 1000, 0);
    doubleSpinBox_seasonal_co2_per_kWh->setValue(250);
    gridLayout_11->addWidget(doubleSpinBox_seasonal_co2_per_kWh, 7, 2, 1, 1);
    verticalLayout_4->addWidget(groupBox_seasonal);

    // Takes the spare height so that the groups keep to the top of the page. A spacer is no
    // QObject and so has no object name; the layout owns it once it is added.
    verticalSpacer_other_input = new QSpacerItem(20, 409, QSizePolicy::Minimum, QSizePolicy::Expanding);
    verticalLayout_4->addItem(verticalSpacer_other_input);
}

// Needs the pointers that buildOtherInputs stores, and can run again after each language change
// because it only replaces captions, titles and suffixes. Inside the struct, tr is the static
// function from Q_DECLARE_TR_FUNCTIONS, so the English texts are looked up in the MainWindow
// context. A changed English text no longer matches its translation and shows untranslated.
void OtherInputsForm::retranslateOtherInputs()
{
    groupBox_hx_limits->setTitle(tr("Heat Exchanger Limits"));
    label_min_heat_reclaim->setText(tr("Minimum heat reclaim"));

    groupBox->setTitle(tr("Compressor Settings"));
    label_comp_flash_lt->setText(tr("Vapour quality estimate LT"));
    label_comp_flash_mt->setText(tr("Vapour quality estimate MT"));
    label_comp_cap_warning->setText(tr("Warning limit"));
    label_comp_cap_error->setText(tr("Error limit"));
    label_comp_cap_low->setText(tr("Capacity deficit, undersized"));
    label_comp_cap_high->setText(tr("Capacity surplus, oversized"));

    groupBox_seasonal->setTitle(tr("Seasonal Performance"));
    label_seasonal_day_load_lt->setText(tr("LT day load variation"));
    // Setting a suffix leaves the number alone, so a value already entered survives a language
    // change.
    doubleSpinBox_seasonal_day_load_lt->setSuffix(tr(" %/K"));
    label_seasonal_day_load_mt->setText(tr("MT day load variation"));
    doubleSpinBox_seasonal_day_load_mt->setSuffix(tr(" %/K"));
    label_seasonal_day_load_ac->setText(tr("AC day load variation"));
    doubleSpinBox_seasonal_day_load_ac->setSuffix(tr(" %/K"));
    label_seasonal_day_load_limit->setText(tr("Lower load variation limit"));
    label_seasonal_night_load->setText(tr("Night load factor"));
    label_seasonal_degradation->setText(tr("ON/OFF degradation factor Cd"));
    label_seasonal_electricity_price->setText(tr("Electricity price"));
    label_seasonal_co2_per_kWh->setText(tr("Power generation CO2 emissions"));
}
