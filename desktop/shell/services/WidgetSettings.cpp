/*
 * Copies the state of a form's input widgets into a settings group and back, keyed by object name.
 * `widget_value` also decides what counts as an input: the writer skips whatever it returns as
 * null, and the reader uses it to tell foreign keys and missing inputs apart. Each value read goes
 * through `set_widget_value`, which checks it, sets the widget silently and then emits a signal by
 * hand, so listeners run even when the value did not change. The combo box helpers at the end
 * select items by their data in the same set-then-announce way.
 */
#include "shell/services/WidgetSettings.h"

#include "foundation/gui/GuiHelpers.h"
#include "foundation/units/Quantity.h"
#include "foundation/widgets/VirtualUnitWidget.h"

#include <QtCore/QDebug>
#include <QtCore/QSettings>
#include <QtWidgets/QAction>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTextEdit>

#include <cmath>

namespace {

//! Fixed object name of the editor inside every spin box; never stored.
const QLatin1String kSpinBoxEditor("qt_spinbox_lineedit");

//! Announces a button's new state to the exclusive group it belongs to.
void announce_to_group(QAbstractButton* button)
{
    // Setting a button from code does not produce this signal, which Qt ties to a release by the
    // user. It goes out for unchecked buttons too, so the receiver learns which button it was, not
    // its state.
    if (QButtonGroup* group = button->group())
        emit group->buttonReleased(button);
}

//! A number stored in the display unit of `stored_system`, re-expressed in
//! the unit the unit-aware spin box shows now. The result is rounded to the
//! box's decimals, so that a limit stored exactly is not refused for the last
//! bits of the conversion.
double converted_display_value(QDoubleSpinBox* box, double stored, ORVEK::Units::unit_systems stored_system)
{
    // A plain spin box fails the cast and keeps the stored number.
    auto* unit_widget = dynamic_cast<VirtualUnitWidget*>(box);
    if (unit_widget == nullptr || stored_system == ORVEK::Units::UNKNOWN_UNIT_SYSTEM ||
        stored_system == unit_widget->unitSystem() || unit_widget->unitSystem() == ORVEK::Units::UNKNOWN_UNIT_SYSTEM ||
        unit_widget->quantity() == ORVEK::Units::UNKNOWN_QUANTITY)
        return stored;
    const auto from = ORVEK::Units::make_quantity(stored_system, unit_widget->quantity());
    const auto to = ORVEK::Units::make_quantity(unit_widget->unitSystem(), unit_widget->quantity());
    if (!from || !to)
        return stored;
    // The conversion goes through SI: a temperature stored as 50 °F for a box showing °C becomes
    // 283.15 K and then 10.
    const double shown = to->from_si(from->to_si(stored));
    if (!std::isfinite(shown))
        return stored;
    // With 2 decimals the scale is 100: 37.7777 becomes 3777.77, then 3778, then 37.78. A maximum
    // of 100 that comes back as 100.00000000000001 is again exactly 100 and passes the range
    // check.
    const double scale = std::pow(10.0, box->decimals());
    return std::round(shown * scale) / scale;
}

widget_value_result set_double_spin_box(QDoubleSpinBox* box, const QVariant& value,
                                        ORVEK::Units::unit_systems stored_system)
{
    bool ok = false;
    // Text converts as well, including "nan" and "inf", so a successful conversion does not yet
    // mean a usable number.
    const double stored = value.toDouble(&ok);
    if (!ok)
        return widget_value_result::ignored;
    // NaN passes both range comparisons and the box would show its maximum;
    // infinities are no input either.
    if (!std::isfinite(stored)) {
        qDebug().noquote().nospace() << "Cannot set double spinbox, value not finite: " << stored;
        return widget_value_result::ignored;
    }
    const double shown = converted_display_value(box, stored, stored_system);
    // `setValue` would clamp to the range silently, and the next save would store the clamped
    // number. Refusing keeps the original value available for another attempt.
    if (shown > box->maximum()) {
        qDebug().noquote().nospace() << "Cannot set double spinbox, value too high: " << box->maximum() << " vs "
                                     << shown;
        return widget_value_result::refused;
    }
    if (shown < box->minimum()) {
        qDebug().noquote().nospace() << "Cannot set double spinbox, value too low: " << box->minimum() << " vs "
                                     << shown;
        return widget_value_result::refused;
    }
    {
        // The inner block ends the blocker's life before the emit below; inside it the signal
        // would be swallowed.
        const QSignalBlocker blocker(box);
        box->setValue(shown);
    }
    // The box rounds to its decimals when set, so listeners get the number it holds rather than
    // the one passed in.
    emit box->valueChanged(box->value());
    return widget_value_result::applied;
}

widget_value_result set_spin_box(QSpinBox* box, const QVariant& value)
{
    bool ok = false;
    // Text such as "3.5" is no integer and is ignored, not rounded.
    const int stored = value.toInt(&ok);
    if (!ok)
        return widget_value_result::ignored;
    if (stored > box->maximum()) {
        qDebug().noquote().nospace() << "Cannot set spinbox, value too high: " << box->maximum() << " vs " << stored;
        return widget_value_result::refused;
    }
    if (stored < box->minimum()) {
        qDebug().noquote().nospace() << "Cannot set spinbox, value too low: " << box->minimum() << " vs " << stored;
        return widget_value_result::refused;
    }
    {
        const QSignalBlocker blocker(box);
        box->setValue(stored);
    }
    emit box->valueChanged(stored);
    return widget_value_result::applied;
}

} // namespace

bool stored_boolean(const QVariant& value, bool& ok)
{
    ok = true;
    if (value.type() == QVariant::Bool)
        return value.toBool();
    // `QVariant::toBool` would take nearly any non-empty text as true, "abc" included. Comparing
    // the text by hand lets such values be reported as no boolean.
    const QString text = value.toString().trimmed();
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || text == QLatin1String("1"))
        return true;
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || text == QLatin1String("0"))
        return false;
    ok = false;
    return false;
}

QVariant widget_value(QObject* widget)
{
    // The inner editor is itself a QLineEdit and a descendant of the form, so without this test
    // every spin box would also write its text under the same key.
    if (widget == nullptr || widget->objectName() == kSpinBoxEditor)
        return {};
    if (auto* action = qobject_cast<QAction*>(widget))
        return action->isChecked();
    if (auto* radio = qobject_cast<QRadioButton*>(widget))
        return radio->isChecked();
    if (auto* check = qobject_cast<QCheckBox*>(widget))
        return check->isChecked();
    // The index is stored, not the text, so reordering the items changes what a stored value
    // selects. A box without a current item gives -1, which `set_widget_value` refuses.
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        return combo->currentIndex();
    if (auto* double_box = qobject_cast<QDoubleSpinBox*>(widget))
        return double_box->value();
    if (auto* box = qobject_cast<QSpinBox*>(widget))
        return box->value();
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        return line->text();
    if (auto* text = qobject_cast<QTextEdit*>(widget))
        return text->toPlainText();
    // The invalid value marks a widget as no input; `write_widget_group` and `read_widget_group`
    // both depend on it.
    return {};
}

widget_value_result set_widget_value(QObject* widget, const QVariant& value, ORVEK::Units::unit_systems stored_system)
{
    if (widget == nullptr || !value.isValid() || value.isNull() || widget->objectName() == kSpinBoxEditor)
        return widget_value_result::ignored;

    // The three button types share one conversion ahead of their branches, so a value that is no
    // boolean is turned away before a widget is touched.
    const bool button = qobject_cast<QAction*>(widget) != nullptr || qobject_cast<QRadioButton*>(widget) != nullptr ||
                        qobject_cast<QCheckBox*>(widget) != nullptr;
    bool is_bool = false;
    const bool checked = button ? stored_boolean(value, is_bool) : false;
    if (button && !is_bool) {
        qDebug().noquote().nospace() << "Cannot set button, no boolean: " << value.toString().left(40);
        return widget_value_result::ignored;
    }
    if (auto* action = qobject_cast<QAction*>(widget)) {
        {
            const QSignalBlocker blocker(action);
            action->setChecked(checked);
        }
        // `setChecked` alone never emits `triggered`, so slots that act on the user's choice need
        // it from here. It is sent for false as well.
        emit action->triggered(checked);
        return widget_value_result::applied;
    }
    if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
        {
            const QSignalBlocker blocker(radio);
            // Qt does not uncheck the checked button of an exclusive group; it gives way only when
            // a sibling is checked. The group therefore settles once the sibling stored as true
            // has been applied.
            radio->setChecked(checked);
        }
        emit radio->toggled(checked);
        announce_to_group(radio);
        return widget_value_result::applied;
    }
    if (auto* check = qobject_cast<QCheckBox*>(widget)) {
        {
            const QSignalBlocker blocker(check);
            check->setChecked(checked);
        }
        // This signal carries a check state, not a boolean: 2 for checked and 0 for unchecked.
        emit check->stateChanged(checked ? Qt::Checked : Qt::Unchecked);
        announce_to_group(check);
        return widget_value_result::applied;
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        bool ok = false;
        const int index = value.toInt(&ok);
        // A value that is no integer falls through the casts below, none of which fits a combo
        // box, and ends as ignored.
        if (ok) {
            // A negative index would leave the box without a current item,
            // which no user can choose.
            if (index < 0) {
                qDebug().noquote().nospace() << "Cannot set combobox index, negative: " << index;
                return widget_value_result::refused;
            }
            // With three items, 0 to 2 pass and 3 is refused. Handing 3 to `setCurrentIndex` would
            // leave the box without a current item.
            if (index < combo->count()) {
                qDebug().noquote().nospace() << "Set combobox index to: " << index << " / " << combo->count();
                {
                    const QSignalBlocker blocker(combo);
                    combo->setCurrentIndex(index);
                }
                emit combo->currentIndexChanged(index);
                return widget_value_result::applied;
            }
            qDebug().noquote().nospace() << "Cannot set combobox index, too few elements: " << combo->count() << " vs "
                                         << index;
            return widget_value_result::refused;
        }
    }
    // Only this type uses `stored_system`; the others take their values as stored.
    if (auto* double_box = qobject_cast<QDoubleSpinBox*>(widget))
        return set_double_spin_box(double_box, value, stored_system);
    if (auto* box = qobject_cast<QSpinBox*>(widget))
        return set_spin_box(box, value);
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        const QString text = value.toString();
        // The field would cut the text silently.
        if (text.size() > line->maxLength()) {
            qDebug().noquote().nospace() << "Cannot set line edit, text longer than " << line->maxLength()
                                         << " characters";
            return widget_value_result::ignored;
        }
        {
            const QSignalBlocker blocker(line);
            line->setText(text);
        }
        emit line->textChanged(text);
        return widget_value_result::applied;
    }
    if (auto* text_edit = qobject_cast<QTextEdit*>(widget)) {
        {
            const QSignalBlocker blocker(text_edit);
            text_edit->setPlainText(value.toString());
        }
        emit text_edit->textChanged();
        return widget_value_result::applied;
    }
    return widget_value_result::ignored;
}

bool write_widget_group(QWidget* container, const std::shared_ptr<QSettings>& settings, const QString& group)
{
    if (container == nullptr || !settings)
        return true;
    // The search covers all levels below the container but widgets only. A QAction is no QWidget,
    // so actions are not written here, though `widget_value` can read them.
    const QList<QWidget*> widgets = container->findChildren<QWidget*>();
    settings->beginGroup(group.isEmpty() ? container->objectName() : group);
    for (QWidget* widget : widgets) {
        const QVariant value = widget_value(widget);
        if (value.isNull())
            continue;
        // Object names must be unique within the container: of two inputs with the same name the
        // later one overwrites the first, and reading reaches only one of them.
        settings->setValue(widget->objectName(), value);
    }
    settings->endGroup();
    // No flush here: the caller writes the whole file at once, so a write that
    // fails half-way never leaves half a project on the disk.
    return true;
}

bool read_widget_group(QWidget* container, const std::shared_ptr<QSettings>& settings, const QString& group,
                       ORVEK::Units::unit_systems stored_system, group_read_issues* issues)
{
    if (container == nullptr || !settings)
        return true;
    settings->beginGroup(group.isEmpty() ? container->objectName() : group);
    const QStringList keys = settings->childKeys();
    // Keys come in the store's order, not the form's, so a value can arrive before the input that
    // widens its range. Refused values are therefore collected together with their unit system.
    for (const QString& key : keys) {
        QWidget* widget = container->findChild<QWidget*>(key);
        const QVariant value = settings->value(key);
        // The widget's signal is emitted in here while the group is still open, so a slot that
        // uses the same settings object works relative to this group. A key without a widget
        // passes null and is ignored.
        const widget_value_result result = set_widget_value(widget, value, stored_system);
        // Keys of no input of the form are foreign and pass unnamed.
        if (issues == nullptr || widget == nullptr || widget_value(widget).isNull())
            continue;
        if (result == widget_value_result::refused)
            issues->refused.append({widget, value, stored_system, key});
        else if (result == widget_value_result::ignored)
            issues->rejected.append(key);
    }
    settings->endGroup();
    // The loop above sees only keys that exist, so inputs without one take a second pass from the
    // form's side.
    if (issues != nullptr)
        for (QWidget* widget : container->findChildren<QWidget*>())
            if (!widget_value(widget).isNull() && !keys.contains(widget->objectName()))
                issues->missing.append(widget->objectName());
    return true;
}

namespace {

//! Makes `index` current with the box's signals blocked, then announces it.
void select_combo_index(QComboBox* box, int index)
{
    {
        const QSignalBlocker blocker(box);
        box->setCurrentIndex(index);
    }
    emit box->currentIndexChanged(index);
    settle_events();
}

} // namespace

// Unlike a stored index, the data still finds its item after items were added or reordered.
bool combo_select_by_data(QComboBox* box, const QVariant& value)
{
    // A missing key reads as an invalid value: it names no family, even where
    // an item (such as "all families") carries no data either.
    if (box == nullptr || !value.isValid())
        return false;
    for (int index = 0; index < box->count(); ++index) {
        if (box->itemData(index, Qt::UserRole) != value)
            continue;
        // Return right after selecting: the announcement may run slots that refill the box, and
        // the loop must not go on over changed items.
        select_combo_index(box, index);
        return true;
    }
    return false;
}

bool combo_select_without_data(QComboBox* box)
{
    if (box == nullptr)
        return false;
    for (int index = 0; index < box->count(); ++index) {
        // An item added without data returns an invalid value here. An empty string set as data is
        // valid, so such an item is passed over.
        if (box->itemData(index, Qt::UserRole).isValid())
            continue;
        select_combo_index(box, index);
        return true;
    }
    return false;
}
