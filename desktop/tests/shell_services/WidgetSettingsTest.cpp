// Moving single inputs into and out of a settings group: the value of each
// widget type, the one change signal after applying, refused values and the
// conversion of unit-aware numbers between unit systems.

#include "shell/services/WidgetSettings.h"

#include "foundation/widgets/QDoubleSpinBoxUnits.h"

#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <cmath>

#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QVBoxLayout>

namespace {

// Checks how the value of an input reaches a settings file and how a stored value is put back.
// Tests on the fixture fill a page with named inputs, write or seed one ini file in a temporary
// folder and read it through read_widget_group. The other tests hand a single value to
// set_widget_value or combo_select_by_data and compare the returned result with what the input
// then shows. Both are checked because a value can be clamped or dropped without the result
// telling so.
template <class Widget>
Widget* named(QWidget& parent, const char* name)
{
    auto* widget = new Widget(&parent);
    // The object name is the key the value is stored under, so the names given here must match the
    // keys the tests seed and expect.
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

class WidgetGroup : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running without a folder to write to.
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    // Each call opens the same path with an object of its own, so a read after a write depends on
    // what was stored, not on a shared pointer.
    std::shared_ptr<QSettings> file()
    {
        return std::make_shared<QSettings>(folder.filePath(QStringLiteral("group.ini")), QSettings::IniFormat);
    }

    QTemporaryDir folder;
    QWidget page;
};

TEST_F(WidgetGroup, EveryInputTypeComesBackAndSpinBoxEditorsAreNeverStored)
{
    // The page's object name becomes the group in the file, which the check below opens by the
    // same name.
    page.setObjectName(QStringLiteral("tab_page"));
    auto* check = named<QCheckBox>(page, "checkBox_a");
    auto* combo = named<QComboBox>(page, "comboBox_a");
    combo->addItems({QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")});
    auto* real = named<QDoubleSpinBox>(page, "doubleSpinBox_a");
    // The range has to come before the value: a new box starts at 0, so -12.25 would be clamped.
    real->setRange(-50, 50);
    real->setDecimals(2);
    auto* whole = named<QSpinBox>(page, "spinBox_a");
    auto* line = named<QLineEdit>(page, "lineEdit_a");
    auto* text = named<QTextEdit>(page, "textEdit_a");

    check->setChecked(true);
    combo->setCurrentIndex(2);
    real->setValue(-12.25);
    whole->setValue(42);
    line->setText(QStringLiteral("€/kWh"));
    text->setPlainText(QStringLiteral("two\nlines"));
    ASSERT_TRUE(write_widget_group(&page, file()));
    {
        const auto settings = file();
        settings->beginGroup(QStringLiteral("tab_page"));
        // Qt gives the line edit inside each spin box this name. A search for line edits below the
        // page also finds those of the two spin boxes, which would add a key beyond the six named
        // inputs.
        EXPECT_FALSE(settings->childKeys().contains(QStringLiteral("qt_spinbox_lineedit")));
        EXPECT_EQ(settings->childKeys().size(), 6);
    }

    // Every input is moved away from its stored value, since an unchanged value emits no signal
    // and would pass the checks below without being read.
    check->setChecked(false);
    combo->setCurrentIndex(0);
    real->setValue(0);
    whole->setValue(0);
    line->clear();
    text->clear();
    // The spies start after the reset, so they count only the changes made by reading.
    QSignalSpy real_changed(real, qOverload<double>(&QDoubleSpinBox::valueChanged));
    QSignalSpy combo_changed(combo, qOverload<int>(&QComboBox::currentIndexChanged));
    QSignalSpy check_changed(check, &QCheckBox::stateChanged);
    ASSERT_TRUE(read_widget_group(&page, file()));

    EXPECT_TRUE(check->isChecked());
    EXPECT_EQ(combo->currentIndex(), 2);
    EXPECT_DOUBLE_EQ(real->value(), -12.25);
    EXPECT_EQ(whole->value(), 42);
    EXPECT_EQ(line->text(), QStringLiteral("€/kWh"));
    EXPECT_EQ(text->toPlainText(), QStringLiteral("two\nlines"));
    // Exactly one announcement per applied value.
    EXPECT_EQ(real_changed.count(), 1);
    EXPECT_EQ(combo_changed.count(), 1);
    ASSERT_EQ(check_changed.count(), 1);
    // The signal carries a Qt::CheckState, where 2 is Qt::Checked.
    EXPECT_EQ(check_changed.at(0).at(0).toInt(), 2);
}

// One offered value, the result expected for it and the number the box must show afterwards.
struct RangeCase {
    const char* name;
    QVariant value;
    widget_value_result result;
    double shown;
};

TEST(SetWidgetValue, SpinBoxLimitsAreInclusiveAndValuesBeyondThemLeaveTheBox)
{
    const RangeCase cases[] = {
        {"at the maximum", 100.0, widget_value_result::applied, 100.0},
        {"a little above", 100.01, widget_value_result::refused, 5.0},
        {"at the minimum", -20.0, widget_value_result::applied, -20.0},
        {"below", -20.5, widget_value_result::refused, 5.0},
        {"no number", QStringLiteral("abc"), widget_value_result::ignored, 5.0},
        {"invalid", QVariant(), widget_value_result::ignored, 5.0},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a fresh box at 5, so a refusal differs from Qt's own clamping: 100.01 set
        // directly would show 100, while the refused value leaves 5.
        QDoubleSpinBox box;
        box.setRange(-20, 100);
        box.setValue(5);
        EXPECT_EQ(set_widget_value(&box, c.value), c.result);
        EXPECT_DOUBLE_EQ(box.value(), c.shown);
    }
}

TEST(SetWidgetValue, ComboIndexEqualToTheCountOrNegativeIsRefusedAndLeavesTheBox)
{
    QComboBox box;
    box.addItems({QStringLiteral("a"), QStringLiteral("b")});
    // Starting at the last item makes a fall back to the first item or to none visible.
    box.setCurrentIndex(1);
    EXPECT_EQ(set_widget_value(&box, 2), widget_value_result::refused);
    EXPECT_EQ(box.currentIndex(), 1);
    // A box without a current item is no choice a user can make.
    EXPECT_EQ(set_widget_value(&box, -1), widget_value_result::refused);
    EXPECT_EQ(box.currentIndex(), 1);
}

struct UnusableCase {
    const char* name;
    QVariant value;
};

TEST(SetWidgetValue, ValuesNoInputCanShowAreIgnoredAndLeaveTheInput)
{
    // Qt converts the texts "nan" and "inf" to doubles successfully, so a successful conversion
    // alone does not make a value usable. Infinities count as ignored, not as refused for being
    // out of range.
    const UnusableCase numbers[] = {
        {"NaN", std::nan("")},
        {"NaN as text", QStringLiteral("nan")},
        {"infinity", QStringLiteral("inf")},
        {"minus infinity", -HUGE_VAL},
    };
    for (const UnusableCase& c : numbers) {
        SCOPED_TRACE(c.name);
        QDoubleSpinBox box;
        box.setRange(-150, 150);
        box.setValue(30);
        EXPECT_EQ(set_widget_value(&box, c.value), widget_value_result::ignored);
        EXPECT_DOUBLE_EQ(box.value(), 30.0);
    }
    // QVariant's own conversion takes any text but "0", "false" and the empty one as true. It
    // would accept "maybe" and "2", and an empty text would uncheck the box.
    const UnusableCase booleans[] = {
        {"a word", QStringLiteral("maybe")}, {"a number", QStringLiteral("2")}, {"empty", QString()}};
    for (const UnusableCase& c : booleans) {
        SCOPED_TRACE(c.name);
        QCheckBox check;
        check.setChecked(true);
        EXPECT_EQ(set_widget_value(&check, c.value), widget_value_result::ignored);
        EXPECT_TRUE(check.isChecked());
    }
    // Letter case does not matter, and a value that leaves the box as it was, such as "0" on an
    // unchecked one, still counts as applied.
    for (const char* text : {"true", "FALSE", "1", "0"}) {
        SCOPED_TRACE(text);
        QCheckBox check;
        EXPECT_EQ(set_widget_value(&check, QString::fromLatin1(text)), widget_value_result::applied);
    }
    QLineEdit line;
    // QLineEdit cuts longer text to its maximum length, so 11 characters would be stored short by
    // one; 10 just fit.
    line.setMaxLength(10);
    line.setText(QStringLiteral("kept"));
    EXPECT_EQ(set_widget_value(&line, QString(11, QLatin1Char('x'))), widget_value_result::ignored);
    EXPECT_EQ(line.text(), QStringLiteral("kept"));
    EXPECT_EQ(set_widget_value(&line, QString(10, QLatin1Char('x'))), widget_value_result::applied);
}

TEST_F(WidgetGroup, ReadingNamesRejectedValuesAndInputsWithoutAKey)
{
    page.setObjectName(QStringLiteral("tab_page"));
    auto* real = named<QDoubleSpinBox>(page, "doubleSpinBox_a");
    real->setRange(-50, 50);
    named<QDoubleSpinBox>(page, "doubleSpinBox_b");
    named<QCheckBox>(page, "checkBox_a");
    {
        const auto settings = file();
        settings->setValue(QStringLiteral("tab_page/doubleSpinBox_a"), 60.0);
        settings->setValue(QStringLiteral("tab_page/checkBox_a"), QStringLiteral("perhaps"));
        // No input has this name, and the exact comparisons below show that such a key is reported
        // in none of the three lists.
        settings->setValue(QStringLiteral("tab_page/label_foreign"), 1);
    }
    group_read_issues issues;
    // Reading succeeds even though single values fail; those are told only through the issues.
    ASSERT_TRUE(read_widget_group(&page, file(), QString(), ORVEK::Units::UNKNOWN_UNIT_SYSTEM, &issues));
    ASSERT_EQ(issues.refused.size(), 1);
    EXPECT_EQ(issues.refused[0].key, QStringLiteral("doubleSpinBox_a"));
    EXPECT_EQ(issues.rejected, QStringList{QStringLiteral("checkBox_a")});
    EXPECT_EQ(issues.missing, QStringList{QStringLiteral("doubleSpinBox_b")});
}

TEST(SetWidgetValue, RadioButtonsOfAnExclusiveGroup)
{
    QWidget parent;
    auto* first = new QRadioButton(&parent);
    auto* second = new QRadioButton(&parent);
    // QSignalSpy can record the button argument only when its type is registered.
    qRegisterMetaType<QAbstractButton*>();
    QButtonGroup group;
    group.addButton(first);
    group.addButton(second);
    first->setChecked(true);
    // setChecked alone emits no release, so the one counted below shows that applying a value also
    // announces it as a user's click would.
    QSignalSpy released(&group, qOverload<QAbstractButton*>(&QButtonGroup::buttonReleased));

    EXPECT_EQ(set_widget_value(second, true), widget_value_result::applied);
    EXPECT_TRUE(second->isChecked());
    EXPECT_FALSE(first->isChecked());
    ASSERT_EQ(released.count(), 1);
    // The checked button of an exclusive group cannot be unchecked by itself.
    EXPECT_EQ(set_widget_value(second, false), widget_value_result::applied);
    EXPECT_TRUE(second->isChecked());
}

TEST(SetWidgetValue, UnitNumbersAreConvertedFromTheSystemTheyWereStoredIn)
{
    QDoubleSpinBoxUnits box;
    box.setDecimals(1);
    box.setQuantity(ORVEK::Units::TEMPERATURE);
    box.setUnitSystem(ORVEK::Units::METRIC);
    // The limits are in kelvin: 173.15 K is -100 °C and 373.15 K is 100 °C.
    box.setMinimumSI(173.15);
    box.setMaximumSI(373.15);
    // 14 °F is -10 °C.
    EXPECT_EQ(set_widget_value(&box, 14.0, ORVEK::Units::IMPERIAL), widget_value_result::applied);
    EXPECT_NEAR(box.value(), -10.0, 1e-9);
    // 212 °F is the metric maximum of 100 °C exactly: applied, not refused for
    // the last bits of the conversion.
    EXPECT_EQ(set_widget_value(&box, 212.0, ORVEK::Units::IMPERIAL), widget_value_result::applied);
    EXPECT_NEAR(box.value(), 100.0, 1e-9);
    // Without a stored system the number is taken as shown.
    EXPECT_EQ(set_widget_value(&box, 14.0), widget_value_result::applied);
    EXPECT_NEAR(box.value(), 14.0, 1e-9);
}

TEST(ComboSelectByData, TextThatReadsAsTheNumberFindsTheItem)
{
    QComboBox box;
    box.addItem(QStringLiteral("a"), 7);
    box.addItem(QStringLiteral("b"), 12);
    // Adding the first item to an empty box already changes the current index from -1 to 0, so the
    // spy is made after the items.
    QSignalSpy changed(&box, qOverload<int>(&QComboBox::currentIndexChanged));
    // The items hold the integers 7 and 12, and the text "12" must still find the second.
    EXPECT_TRUE(combo_select_by_data(&box, QStringLiteral("12")));
    EXPECT_EQ(box.currentIndex(), 1);
    EXPECT_EQ(changed.count(), 1);
    // Data that no item holds returns false and keeps the selection.
    EXPECT_FALSE(combo_select_by_data(&box, 99));
    EXPECT_EQ(box.currentIndex(), 1);
}

} // namespace
