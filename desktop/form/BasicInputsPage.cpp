// "Basic Inputs": the design conditions of the three temperature stages, the
// special conditions of the condensing unit and the ambient and flash-tank
// conditions. Numbers are metric display values (°C, K, bar, kW, 1/min).

#include "form/BasicInputsForm.h"

#include "FormBuilders.h"

using form_detail::mark_headline;
using form_detail::set_policy;
using form_detail::set_unit_input;
using form_detail::tr;

namespace {

//! The members of one temperature stage's group; their object names are
//! built from the stage key ("lt", "mt", "ac").
struct StageGroup {
    // The members are references to the form's own pointer members, so an assignment through this
    // record lands in BasicInputsForm. That works even through a const StageGroup&, because const
    // does not reach through a reference member. The callers fill the record by position, and
    // neighbours such as label_Tevap and label_dTsup share a type, so swapping two labels in a
    // call still compiles and puts the objects under the wrong members.
    QGroupBox*& group;
    QGridLayout*& grid;
    QLabel*& label_family;
    QComboBox*& family;
    QLabel*& label_capacity;
    QDoubleSpinBoxUnits*& capacity;
    QLabel*& label_Tevap;
    QDoubleSpinBoxUnits*& Tevap;
    QLabel*& label_dTsup;
    QDoubleSpinBoxUnits*& dTsup;
    QLabel*& label_dTsup_add;
    QDoubleSpinBoxUnits*& dTsup_add;
};

// Puts the stage key in place of %1, wherever it stands in the pattern: "label_dTsup_%1_add" with
// "lt" gives "label_dTsup_lt_add". The result has to match the form's member name letter for
// letter, since the object names serve as file keys and slot names.
QString stage_name(const char* pattern, const char* stage)
{
    return QString::fromLatin1(pattern).arg(QString::fromLatin1(stage));
}

//! A stage group: compressor family, cooling capacity (kW), evaporating
//! temperature (°C), evaporator superheat (K, at least 0.5) and suction line
//! superheat (K).
void build_stage_group(QWidget* page, const StageGroup& g, const char* stage, const char* group_name,
                       const char* grid_name, double capacity_max_kW, double capacity_kW, double Te_C)
{
    // The group box comes first because the layout and the widgets below take it as their parent.
    // Constructing the grid with the group as parent also installs it as the group's layout.
    g.group = new QGroupBox(page);
    g.group->setObjectName(QString::fromLatin1(group_name));
    mark_headline(g.group);
    g.grid = new QGridLayout(g.group);
    g.grid->setObjectName(QString::fromLatin1(grid_name));
    g.label_family = new QLabel(g.group);
    g.label_family->setObjectName(stage_name("label_family_%1", stage));
    g.grid->addWidget(g.label_family, 0, 0, 1, 1);
    // The family list is created empty; this page adds no entries to it.
    g.family = new QComboBox(g.group);
    g.family->setObjectName(stage_name("comboBox_compressor_%1", stage));
    g.grid->addWidget(g.family, 0, 1, 1, 1);

    // Grid row 0 is taken by the compressor family, so the numeric rows start at 1. The table
    // holds references rather than pointer values because the members have no object yet: the
    // helper called in the loop receives the references and sets the form's members through them.
    const struct {
        int row;
        QLabel*& caption;
        const char* caption_name;
        QDoubleSpinBoxUnits*& field;
        const char* field_name;
    } rows[] = {
        {1, g.label_capacity, "label_capacity_%1", g.capacity, "doubleSpinBox_capacity_%1"},
        {2, g.label_Tevap, "label_Tevap_%1", g.Tevap, "doubleSpinBox_Tevap_%1"},
        {3, g.label_dTsup, "label_dTsup_%1", g.dTsup, "doubleSpinBox_dTsup_%1"},
        {4, g.label_dTsup_add, "label_dTsup_%1_add", g.dTsup_add, "doubleSpinBox_dTsup_%1_add"},
    };
    for (const auto& row : rows) {
        // The byte arrays own the characters that constData() points to, so they are kept as
        // locals that outlive the call below.
        const QByteArray caption = stage_name(row.caption_name, stage).toLatin1();
        const QByteArray field = stage_name(row.field_name, stage).toLatin1();
        form_detail::add_input_row(g.group, g.grid, row.row, row.caption, caption.constData(), row.field,
                                   field.constData(), 1);
    }
    // The ranges can be set only after the loop, when the four fields exist. The numbers are lower
    // limit, upper limit and start value. The capacity limit and start value differ by stage: 0 to
    // 999 kW starting at 10 for LT, 0 to 9999 kW starting at 50 for MT.
    set_unit_input(g.capacity, 0, capacity_max_kW, capacity_kW, "THERMAL_POWER");
    set_unit_input(g.Tevap, -150, 100, Te_C, "TEMPERATURE");
    // Evaporator superheat cannot be set to zero, while the suction line superheat below may be
    // and starts there.
    set_unit_input(g.dTsup, 0.5, 50, 10, "TEMPERATURE_DIFFERENCE");
    set_unit_input(g.dTsup_add, 0, 50, 0, "TEMPERATURE_DIFFERENCE");
}

} // namespace

// Has to run before retranslateBasicInputs(), which dereferences the pointers set here. The order
// of the addWidget() calls on verticalLayout_3 is the order of the groups on the screen, and the
// order of creation gives Qt's default tab order, so moving a block changes both.
void BasicInputsForm::buildBasicInputs()
{
    // The page starts without a parent; whoever calls this method has to place it in the window,
    // which then takes over ownership through Qt's parent-child tree.
    FORM_NEW(tab_basic_input, QWidget, nullptr);
    FORM_NEW(verticalLayout_3, QVBoxLayout, tab_basic_input);

    // Stages: low temperature, medium temperature, then (below the special
    // conditions of the condensing unit) air conditioning.
    build_stage_group(tab_basic_input,
                      {groupBox_tab1_lt, gridLayout_3, label_family_lt, comboBox_compressor_lt, label_capacity_lt,
                       doubleSpinBox_capacity_lt, label_Tevap_lt, doubleSpinBox_Tevap_lt, label_dTsup_lt,
                       doubleSpinBox_dTsup_lt, label_dTsup_lt_add, doubleSpinBox_dTsup_lt_add},
                      "lt", "groupBox_tab1_lt", "gridLayout_3", 999, 10, -35);
    verticalLayout_3->addWidget(groupBox_tab1_lt);
    build_stage_group(tab_basic_input,
                      {groupBox_tab1_mt, gridLayout_6, label_family_mt, comboBox_compressor_mt, label_capacity_mt,
                       doubleSpinBox_capacity_mt, label_Tevap_mt, doubleSpinBox_Tevap_mt, label_dTsup_mt,
                       doubleSpinBox_dTsup_mt, label_dTsup_mt_add, doubleSpinBox_dTsup_mt_add},
                      "mt", "groupBox_tab1_mt", "gridLayout_6", 9999, 50, -5);
    verticalLayout_3->addWidget(groupBox_tab1_mt);

    // Special conditions of the condensing unit (shown only for that
    // configuration); this group is no headline.
    FORM_NEW(groupbox_cu_cond, QGroupBox, tab_basic_input);
    // This grid uses three columns: caption, field and, in rows 3 and 4, a check box in column 2.
    // The last argument of the row macro is 1 in those two rows, and 2 in the speed rows, which
    // have nothing else in column 2.
    FORM_NEW(gridLayout_4, QGridLayout, groupbox_cu_cond);
    FORM_INPUT_ROW(groupbox_cu_cond, gridLayout_4, 0, label_cu_special_comp_speed_lt,
                   doubleSpinBox_cu_special_comp_speed_lt, 2);
    set_unit_input(doubleSpinBox_cu_special_comp_speed_lt, 1000, 10000, 3000, "ROTATIONS_PER_MINUTE", 0, 100);
    FORM_INPUT_ROW(groupbox_cu_cond, gridLayout_4, 1, label_cu_special_comp_speed_mt,
                   doubleSpinBox_cu_special_comp_speed_mt, 2);
    set_unit_input(doubleSpinBox_cu_special_comp_speed_mt, 1000, 10000, 3000, "ROTATIONS_PER_MINUTE", 0, 100);
    FORM_NEW(label_cu_special_mt_use_fixed_speed, QLabel, groupbox_cu_cond);
    gridLayout_4->addWidget(label_cu_special_mt_use_fixed_speed, 2, 0, 1, 1);
    FORM_NEW(checkBox_cu_special_mt_use_fixed_speed, QCheckBox, groupbox_cu_cond);
    // Spans columns 1 and 2, so that the box starts at the same left edge as the fields above and
    // below it.
    gridLayout_4->addWidget(checkBox_cu_special_mt_use_fixed_speed, 2, 1, 1, 2);
    FORM_INPUT_ROW(groupbox_cu_cond, gridLayout_4, 3, label_cu_special_heat_reclaim,
                   doubleSpinBox_cu_special_heat_reclaim, 1);
    // The field starts disabled. No connection to the check box of the same row is made here, so
    // switching it on is left to the window.
    doubleSpinBox_cu_special_heat_reclaim->setEnabled(false);
    set_unit_input(doubleSpinBox_cu_special_heat_reclaim, 0, 140, 35, "TEMPERATURE");
    FORM_NEW(checkBox_cu_special_heat_reclaim, QCheckBox, groupbox_cu_cond);
    // With the Maximum policy the box never grows beyond its size hint, which leaves the spare
    // width of the row to the input field.
    set_policy(checkBox_cu_special_heat_reclaim, QSizePolicy::Maximum, QSizePolicy::Fixed);
    gridLayout_4->addWidget(checkBox_cu_special_heat_reclaim, 3, 2, 1, 1);
    FORM_INPUT_ROW(groupbox_cu_cond, gridLayout_4, 4, label_cu_special_gas_cooler_p_fixed,
                   doubleSpinBox_cu_special_gas_cooler_p_fixed, 1);
    set_unit_input(doubleSpinBox_cu_special_gas_cooler_p_fixed, 73, 1000, 100, "PRESSURE");
    FORM_NEW(checkBox_cu_special_gas_cooler_p_fixed, QCheckBox, groupbox_cu_cond);
    set_policy(checkBox_cu_special_gas_cooler_p_fixed, QSizePolicy::Maximum, QSizePolicy::Fixed);
    gridLayout_4->addWidget(checkBox_cu_special_gas_cooler_p_fixed, 4, 2, 1, 1);
    verticalLayout_3->addWidget(groupbox_cu_cond);

    // The upper limit comes from the header constant because the window also uses this field for
    // the share of the parallel compressors. The start value of 0 kW means no AC load until one is
    // entered.
    build_stage_group(tab_basic_input,
                      {groupBox_tab1_ac, gridLayout_14, label_family_ac, comboBox_compressor_ac, label_capacity_ac,
                       doubleSpinBox_capacity_ac, label_Tevap_ac, doubleSpinBox_Tevap_ac, label_dTsup_ac,
                       doubleSpinBox_dTsup_ac, label_dTsup_ac_add, doubleSpinBox_dTsup_ac_add},
                      "ac", "groupBox_tab1_ac", "gridLayout_14", kAcCapacityMax_kW, 0, 5);
    verticalLayout_3->addWidget(groupBox_tab1_ac);

    // Ambient and flash-tank conditions.
    FORM_NEW(groupBox_tab1_other, QGroupBox, tab_basic_input);
    mark_headline(groupBox_tab1_other);
    FORM_NEW(gridLayout_5, QGridLayout, groupBox_tab1_other);
    FORM_INPUT_ROW(groupBox_tab1_other, gridLayout_5, 0, label_Tambient, doubleSpinBox_Tambient, 1);
    set_unit_input(doubleSpinBox_Tambient, -150, 150, 30, "TEMPERATURE");
    // This row is put together by hand because its value is a label with a unit and not an input
    // field; the user can read it but not edit it.
    FORM_NEW(label_gas_cooler_Tout_info, QLabel, groupBox_tab1_other);
    gridLayout_5->addWidget(label_gas_cooler_Tout_info, 1, 0, 1, 1);
    FORM_NEW(label_gas_cooler_Tout_value, QLabelUnits, groupBox_tab1_other);
    form_detail::set_unit_label(label_gas_cooler_Tout_value, "TEMPERATURE", "0");
    gridLayout_5->addWidget(label_gas_cooler_Tout_value, 1, 1, 1, 1);
    FORM_INPUT_ROW(groupBox_tab1_other, gridLayout_5, 2, label_Pintermediate, doubleSpinBox_Pintermediate, 1);
    set_unit_input(doubleSpinBox_Pintermediate, 10, 250, 40, "PRESSURE");
    FORM_NEW(label_Tintermediate, QLabel, groupBox_tab1_other);
    gridLayout_5->addWidget(label_Tintermediate, 3, 0, 1, 1);
    // Written by the window from the flash-tank pressure, never typed.
    FORM_NEW(doubleSpinBox_Tintermediate, QDoubleSpinBoxUnits, groupBox_tab1_other);
    // Disabling keeps the user from typing, while setValue() from code still works on a disabled
    // spin box.
    doubleSpinBox_Tintermediate->setEnabled(false);
    set_unit_input(doubleSpinBox_Tintermediate, -150, 150, -4, "TEMPERATURE", 2, 1.0, true);
    gridLayout_5->addWidget(doubleSpinBox_Tintermediate, 3, 1, 1, 1);
    verticalLayout_3->addWidget(groupBox_tab1_other);

    // The expanding spacer takes up the spare height, so the groups stay together at the top of a
    // tall window. A spacer item is no QObject and has no object name, hence the plain new; the
    // layout owns it once it is added.
    verticalSpacer_basic_input = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    verticalLayout_3->addItem(verticalSpacer_basic_input);
}

// Sets texts only and leaves values, ranges and enabled states alone, so it can run again after a
// language change without losing input. The English strings are the lookup keys of the
// translations: editing one here detaches it from its existing translations.
void BasicInputsForm::retranslateBasicInputs()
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
    // The label in column 0 already carries the caption, so the box itself stays without text.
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
    // The markup is part of the translation key, so a translation is found only if it was made for
    // this exact string, tags included.
    label_gas_cooler_Tout_info->setText(tr("<html><head/><body><p>Gas cooler outlet temperature</p></body></html>"));
    label_Pintermediate->setText(tr("Flashtank pressure"));
    label_Tintermediate->setText(tr("Flashtank temperature"));
}
