#pragma once
// Moving the form's inputs into and out of settings groups: one key per input
// widget, named by the widget's object name, with a value by widget type.

#include "foundation/units/UnitTypes.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

#include <memory>

class QComboBox;
class QObject;
class QSettings;
class QWidget;

//! What `set_widget_value` did with a value.
enum class widget_value_result {
    applied, //!< the widget shows the value and has announced it once
    //! a widget or value that stores nothing, or a value the widget can never
    //! show (no number, not finite, no boolean, longer than the field); widget unchanged
    ignored,
    //! a value outside the widget's present range or item count, or a negative
    //! index; widget unchanged
    refused,
};

//! A value refused while reading a group, kept for a later attempt.
struct refused_widget_value {
    QPointer<QObject> widget;
    QVariant value;
    //! Unit system the value was stored in (UNKNOWN_UNIT_SYSTEM: as shown).
    ORVEK::Units::unit_systems stored_system = ORVEK::Units::UNKNOWN_UNIT_SYSTEM;
    //! The key it was stored under.
    QString key;
};

//! What reading a group could not apply, by object name.
struct group_read_issues {
    //! Values refused for a range that other inputs may still move.
    QList<refused_widget_value> refused;
    //! Values no input could take (not finite, no number, too long, ...).
    QStringList rejected;
    //! Inputs of the container the group holds no key for.
    QStringList missing;
};

//! A stored boolean: the settings store's "true" and "false" (any case) or
//! the numbers 1 and 0. Anything else does not convert: `ok` false, result false.
bool stored_boolean(const QVariant& value, bool& ok);

//! The stored value of an input widget; invalid for types that store nothing
//! and for the spin boxes' internal editors.
QVariant widget_value(QObject* widget);

//! Applies a stored value with the widget's signals blocked, then emits the
//! one change signal of its type. A unit-aware spin box takes a number stored
//! in `stored_system` converted to the unit system it shows (no conversion for
//! UNKNOWN_UNIT_SYSTEM) before its range is checked.
widget_value_result set_widget_value(QObject* widget, const QVariant& value,
                                     ORVEK::Units::unit_systems stored_system = ORVEK::Units::UNKNOWN_UNIT_SYSTEM);

//! Writes every descendant input widget of `container` into the group (its
//! object name when `group` is empty), without flushing the file. Always true.
bool write_widget_group(QWidget* container, const std::shared_ptr<QSettings>& settings,
                        const QString& group = QString());

//! Applies every key of the group to the descendant of that name. When
//! `issues` is given it collects the values refused or rejected and the inputs
//! without a key; keys that name no input are left out.
bool read_widget_group(QWidget* container, const std::shared_ptr<QSettings>& settings, const QString& group = QString(),
                       ORVEK::Units::unit_systems stored_system = ORVEK::Units::UNKNOWN_UNIT_SYSTEM,
                       group_read_issues* issues = nullptr);

//! Makes the first item whose data equals `value` current and announces it.
//! False, and the box unchanged, when no item has that data.
bool combo_select_by_data(QComboBox* box, const QVariant& value);
//! Makes the first item without data current and announces it; false, and
//! the box unchanged, when every item has data.
bool combo_select_without_data(QComboBox* box);
