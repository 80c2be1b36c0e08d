// The form's inputs and value labels as real unit-aware widgets, the control
// strategy buttons, and what a language change touches.

#include "FormTable.h"

#include "form/Ui_MainWindow.h"
#include "foundation/widgets/QDoubleSpinBoxUnits.h"
#include "foundation/widgets/QLabelUnits.h"
#include "FormHost.h"

#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QTranslator>

#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <vector>

namespace {

using ORVEK::Units::IMPERIAL;
using ORVEK::Units::METRIC;

//! The widgets of one unit-aware class below `root`. (These classes have no
//! meta-object of their own, so findChildren would return their bases.)
template <class UnitWidget>
std::vector<UnitWidget*> unit_widgets(QWidget& root)
{
    std::vector<UnitWidget*> found;
    for (QWidget* widget : root.findChildren<QWidget*>())
        if (auto* unit_widget = dynamic_cast<UnitWidget*>(widget))
            found.push_back(unit_widget);
    return found;
}

class FormUnits : public ::testing::Test {
protected:
    FormHost window;
    Ui_MainWindow& ui = *window.ui;
};

// Marks every source text of the form's context, so a test sees which texts
// a language change sets. Shortcut texts stay as they are (a marked one is
// no key), and so do the empty texts of the check boxes.
class MarkingTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        (void)disambiguation;
        (void)n;
        if (std::strcmp(context, "MainWindow") != 0 || source == nullptr || source[0] == '\0')
            return QString();
        ++lookups;
        const QString text = QString::fromUtf8(source);
        if (shortcut_texts().count(text) != 0)
            return QString();
        return mark(text);
    }
    bool isEmpty() const override { return false; }

    //! Lookups in the form's context so far.
    mutable int lookups = 0;

    static QString mark(const QString& text) { return QStringLiteral("<<") + text + ">>"; }

    static const std::set<QString>& shortcut_texts()
    {
        static const std::set<QString> keys{"Ctrl+O", "Ctrl+S",       "Ctrl+W", "Ctrl+Q", "F1",  "F3",
                                            "F4",     "F5",           "F7",     "Ctrl+N", "Esc", "F6",
                                            "Ctrl+P", "Ctrl+Shift+P", "Ctrl+E", "F8"};
        return keys;
    }
};

//! Everything of a widget that is a value rather than a caption.
QString value_state(QWidget* widget)
{
    QString state = widget->property("quantity").toString();
    if (auto* spin = qobject_cast<QDoubleSpinBox*>(widget)) {
        // A unit's suffix is a value; the day-load suffix " %/K" is a caption.
        const bool unit_suffix = !spin->objectName().startsWith(QLatin1String("doubleSpinBox_seasonal_day_load_")) ||
                                 dynamic_cast<VirtualUnitWidget*>(spin) != nullptr;
        state += QStringLiteral("|%1|%2|%3|%4|%5|%6")
                     .arg(spin->value(), 0, 'g', 17)
                     .arg(spin->minimum(), 0, 'g', 17)
                     .arg(spin->maximum(), 0, 'g', 17)
                     .arg(spin->singleStep())
                     .arg(spin->decimals())
                     .arg(unit_suffix ? spin->suffix() : QString());
    }
    if (auto* unit_widget = dynamic_cast<VirtualUnitWidget*>(widget))
        state += QStringLiteral("|q%1").arg(static_cast<int>(unit_widget->quantity()));
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        state += QStringLiteral("|%1|%2").arg(combo->count()).arg(combo->currentText());
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        state += QLatin1Char('|') + edit->text();
    if (auto* label = qobject_cast<QLabel*>(widget);
        label != nullptr && label->objectName().startsWith(QLatin1String("label_res_")))
        state += QLatin1Char('|') + label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        state += QStringLiteral("|%1").arg(button->isChecked());
    return state;
}

std::map<QString, QString> value_states(QWidget& window)
{
    std::map<QString, QString> states;
    for (QWidget* widget : window.findChildren<QWidget*>())
        if (!widget->objectName().isEmpty())
            states[widget->objectName()] = value_state(widget);
    return states;
}

} // namespace

TEST_F(FormUnits, MetricTakesTheFormNumbersAsMetricDisplayValues)
{
    window.set_current_unit_system(METRIC);
    EXPECT_NEAR(ui.doubleSpinBox_Tevap_lt->valueSI(), 238.15, 1e-9);
    EXPECT_NEAR(ui.doubleSpinBox_pmax_gas_cooler->valueSI(), 1.35e7, 1e-3);
    EXPECT_NEAR(ui.doubleSpinBox_capacity_mt->valueSI(), 50000.0, 1e-6);
    EXPECT_NEAR(ui.doubleSpinBox_dTsup_lt->valueSI(), 10.0, 1e-9);
    EXPECT_NEAR(ui.doubleSpinBox_cu_special_comp_speed_lt->valueSI(), 3000.0, 1e-9);
    EXPECT_NEAR(ui.doubleSpinBox_comp_cap_low_warning->valueSI(), 0.95, 1e-12);
    // The three quantities that used to come with the translated texts are
    // set while the form is built.
    EXPECT_EQ(ui.doubleSpinBox_economizer_superheat->quantity(), ORVEK::Units::TEMPERATURE_DIFFERENCE);
    EXPECT_EQ(ui.doubleSpinBox_gas_cooler_Tmin_sub->quantity(), ORVEK::Units::TEMPERATURE);
    EXPECT_EQ(ui.label_res_cu_weight_cap_mt_cop->quantity(), ORVEK::Units::NONE);
    EXPECT_NEAR(ui.doubleSpinBox_gas_cooler_Tmin_sub->valueSI(), 283.15, 1e-9);
}

TEST_F(FormUnits, ImperialAndBackLeavesEveryInputWithinItsLastDecimal)
{
    window.set_current_unit_system(METRIC);
    const auto boxes = unit_widgets<QDoubleSpinBoxUnits>(window);
    ASSERT_EQ(boxes.size(), 47u);
    std::map<QDoubleSpinBoxUnits*, double> display;
    for (QDoubleSpinBoxUnits* box : boxes) {
        display[box] = box->value();
    }
    window.set_current_unit_system(IMPERIAL);
    EXPECT_EQ(ui.doubleSpinBox_Tevap_lt->suffix(), QStringLiteral(" °F"));
    window.set_current_unit_system(METRIC);
    for (QDoubleSpinBoxUnits* box : boxes) {
        SCOPED_TRACE(box->objectName().toStdString());
        const double last_decimal = std::pow(10.0, -box->decimals());
        EXPECT_NEAR(box->value(), display[box], last_decimal * 1.000001);
    }
}

TEST_F(FormUnits, EveryUnitAwareLabelShowsNoValueBeforeAnyResult)
{
    window.set_current_unit_system(METRIC);
    const auto labels = unit_widgets<QLabelUnits>(window);
    // The last five: the h-p diagram page's read-out of the cursor position.
    EXPECT_EQ(labels.size(), 63u + 85u + 1u + 1u + 31u + 5u);
    for (QLabelUnits* label : labels) {
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_EQ(label->text(), QStringLiteral("N/A"));
    }
}

TEST_F(FormUnits, ControlStrategyButtonsAreExclusive)
{
    QRadioButton* const buttons[] = {ui.radioButton_ctrl_optCOP, ui.radioButton_ctrl_optCOP_tavrin,
                                     ui.radioButton_ctrl_manHighP, ui.radioButton_ctrl_maxCap};
    EXPECT_TRUE(ui.radioButton_ctrl_optCOP->isChecked());
    const QList<QAbstractButton*> in_group = ui.buttonGroup_controlStrategy->buttons();
    ASSERT_EQ(in_group.size(), 4);
    EXPECT_EQ(in_group[0], ui.radioButton_ctrl_maxCap);
    EXPECT_EQ(in_group[1], ui.radioButton_ctrl_optCOP_tavrin);
    EXPECT_EQ(in_group[2], ui.radioButton_ctrl_optCOP);
    EXPECT_EQ(in_group[3], ui.radioButton_ctrl_manHighP);
    EXPECT_TRUE(ui.buttonGroup_controlStrategy->exclusive());
    for (QRadioButton* chosen : buttons) {
        SCOPED_TRACE(chosen->objectName().toStdString());
        chosen->click();
        for (QRadioButton* other : buttons)
            EXPECT_EQ(other->isChecked(), other == chosen);
    }
}

class FormLanguage : public FormUnits {
protected:
    MarkingTranslator translator;

    void translate()
    {
        ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
        // The application posts the language change to its windows.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    void TearDown() override
    {
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
};

// Every caption and title of the table changes; values, ranges, quantities,
// the currency, the family choice and the seasonal result texts do not.
TEST_F(FormLanguage, ALanguageChangeSetsEveryCaptionAndNoValue)
{
    window.set_current_unit_system(METRIC);
    ui.lineEdit_seasonal_electricity_price->setText(QStringLiteral("CHF"));
    ui.comboBox_compressor_mt->addItem(QStringLiteral("Family B"));
    ui.comboBox_compressor_mt->setCurrentIndex(1);
    ui.label_res_seasonal_prf_heat->setText(QStringLiteral("1234"));
    const auto before = value_states(window);
    const auto shortcuts_before = ui.actionCalculate->shortcut();

    translate();

    const auto after = value_states(window);
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [name, state] : before) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(after.at(name), state);
    }
    EXPECT_EQ(ui.actionCalculate->shortcut(), shortcuts_before);
    EXPECT_EQ(window.windowTitle(), MarkingTranslator::mark(QStringLiteral("Vantor Glacimo")));
    EXPECT_EQ(ui.doubleSpinBox_seasonal_day_load_lt->suffix(), MarkingTranslator::mark(QStringLiteral(" %/K")));
    EXPECT_EQ(ui.doubleSpinBox_seasonal_electricity_price->suffix(), QStringLiteral(" EUR/kWh"));
    EXPECT_EQ(ui.tableWidget_messages->horizontalHeaderItem(0)->text(),
              MarkingTranslator::mark(QStringLiteral("Type")));
    EXPECT_EQ(ui.tableWidget_messages->horizontalHeaderItem(1)->text(),
              MarkingTranslator::mark(QStringLiteral("Message")));
    EXPECT_EQ(ui.treeWidget_messages->headerItem()->text(0), MarkingTranslator::mark(QStringLiteral("Origin")));
    EXPECT_EQ(ui.treeWidget_messages->headerItem()->text(2), MarkingTranslator::mark(QStringLiteral("Message")));
    EXPECT_EQ(ui.actionCalculate->toolTip(), MarkingTranslator::mark(QStringLiteral("Calculate design conditions")));
    // Texts set once while building are no captions of the language.
    EXPECT_EQ(ui.label_image_condunit->text(), QStringLiteral("Placeholder"));
    EXPECT_EQ(ui.tableWidget_sat_table->horizontalHeaderItem(0)->text(), QStringLiteral("label"));
    EXPECT_EQ(ui.checkBox_heat_reclaim->text(), QString());

    int captions = 0;
    for (const FormRow& row : read_form_table()) {
        const bool value_text =
            row.class_name == QLatin1String("QLabelUnits") || row.name.startsWith(QLatin1String("label_res_")) ||
            row.class_name == QLatin1String("QComboBox") || row.class_name == QLatin1String("QLineEdit") ||
            row.name == QLatin1String("label_image_condunit");
        if (row.text == QLatin1String("-") || row.text.isEmpty() || value_text)
            continue;
        SCOPED_TRACE(row.name.toStdString());
        QString now;
        if (row.place.startsWith(QLatin1String("tab:"))) {
            auto* page = window.find<QWidget*>(row.name);
            auto* tabs = row.parent == QLatin1String("tabWidget_input") ? ui.tabWidget_input : ui.tabWidget_centre;
            now = tabs->tabText(tabs->indexOf(page));
        } else if (auto* action = window.find<QAction*>(row.name)) {
            now = action->text();
        } else if (auto* menu = window.find<QMenu*>(row.name)) {
            now = menu->title();
        } else if (auto* group = window.find<QGroupBox*>(row.name)) {
            now = group->title();
        } else if (auto* label = window.find<QLabel*>(row.name)) {
            now = label->text();
        } else if (auto* button = window.find<QAbstractButton*>(row.name)) {
            now = button->text();
        }
        EXPECT_EQ(now, MarkingTranslator::mark(row.text));
        ++captions;
    }
    EXPECT_GT(captions, 300);
}

// A page out of its tab widget (the debug log while debugging is off) gets
// no title, and the other pages keep theirs.
TEST_F(FormLanguage, APageOutOfItsTabWidgetGetsNoTitle)
{
    const int logger = ui.tabWidget_centre->indexOf(ui.tab_logger);
    ui.tabWidget_centre->removeTab(logger);
    translate();
    EXPECT_EQ(ui.tabWidget_centre->indexOf(ui.tab_logger), -1);
    EXPECT_EQ(ui.tabWidget_centre->count(), 10);
    EXPECT_EQ(ui.tabWidget_centre->tabText(9), MarkingTranslator::mark(QStringLiteral("Messages")));
    EXPECT_EQ(ui.tabWidget_centre->tabText(4), MarkingTranslator::mark(QStringLiteral("h-p Diagram")));
}

// One pass looks up every caption, title, tool tip, shortcut, suffix and
// header once: 410 settings with 406 lookups, less the 20 value texts and
// quantities set once while building (three family boxes with item and
// current text, the currency, its price suffix, nine seasonal result texts,
// three quantities).
TEST_F(FormLanguage, OnePassLooksUpEveryTextOnce)
{
    translate();
    translator.lookups = 0;
    ui.retranslateUi(&window);
    EXPECT_EQ(translator.lookups, 406 - 20);
}
