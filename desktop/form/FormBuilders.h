#pragma once

// Small helpers that keep the form's builders short: every object is created,
// named after its member and placed in one call.

#include "foundation/widgets/QDoubleSpinBoxUnits.h"
#include "foundation/widgets/QLabelFlowCoefficient.h"
#include "foundation/widgets/QLabelUnits.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSizePolicy>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QWidget>

//! Creates `member` as a `Class` with the given constructor argument and names
//! it after the member.
#define FORM_NEW(member, Class, arg)                                                                                   \
    (member = new Class(arg), member->setObjectName(QString::fromLatin1(#member)), member)

namespace form_detail {

//! Source text looked up in the form's translation context.
inline QString tr(const char* source)
{
    return QCoreApplication::translate("MainWindow", source, nullptr);
}

//! Range, step and decimals of a spin box as the form gives them. Decimals go
//! first so the range is not rounded to the old number of decimals.
inline void set_range(QDoubleSpinBox* box, double min, double max, int decimals = 2, double step = 1.0)
{
    box->setDecimals(decimals);
    box->setMinimum(min);
    box->setMaximum(max);
    box->setSingleStep(step);
}

//! A unit-aware input: range first, then the initial value as a display value,
//! then the quantity. No unit system is set yet, so the numbers stay as given
//! and become metric display values when the window applies metric units.
inline void set_unit_input(QDoubleSpinBoxUnits* box, double min, double max, double initial, const char* quantity,
                           int decimals = 2, double step = 1.0, bool keyboard_tracking = false)
{
    box->setKeyboardTracking(keyboard_tracking);
    set_range(box, min, max, decimals, step);
    box->setDisplayValue(initial);
    box->setProperty("quantity", QVariant(QString::fromLatin1(quantity)));
}

//! A unit-aware value label: the placeholder text first, then the quantity,
//! which replaces the text by the label's own display of "no value".
inline void set_unit_label(QLabelUnits* label, const char* quantity, const char* initial = "TextLabel")
{
    label->setText(QString::fromLatin1(initial));
    label->setProperty("quantity", QVariant(QString::fromLatin1(quantity)));
}

//! Size policy with both stretch factors 0, keeping the widget's own
//! height-for-width flag.
inline void set_policy(QWidget* widget, QSizePolicy::Policy horizontal, QSizePolicy::Policy vertical)
{
    QSizePolicy policy(horizontal, vertical);
    policy.setHorizontalStretch(0);
    policy.setVerticalStretch(0);
    policy.setHeightForWidth(widget->sizePolicy().hasHeightForWidth());
    widget->setSizePolicy(policy);
}

//! A headline group box: the style sheet styles boxes of this class.
inline void mark_headline(QWidget* widget)
{
    widget->setProperty("class", QVariant(QString::fromLatin1("headline_1")));
}

//! The caption of a result row, a child of the group box. It wraps its
//! words where the page is narrower than its text: the result groups stand
//! side by side, and their captions in a longer language would otherwise
//! make the page wider than the window has room for. (Values keep to one
//! line: a number is never split.)
inline QLabel* result_caption(QGroupBox* group, const char* name)
{
    auto* caption = new QLabel(group);
    caption->setObjectName(QString::fromLatin1(name));
    caption->setWordWrap(true);
    return caption;
}

//! One result row of a group's grid: the caption in column 0 and the
//! unit-aware value label in column 1, both children of the group box.
template <class Label = QLabelUnits>
inline void add_result_row(QGroupBox* group, QGridLayout* grid, int row, QLabel*& caption, const char* caption_name,
                           QLabelUnits*& value, const char* value_name, const char* quantity, int row_span = 1)
{
    caption = result_caption(group, caption_name);
    grid->addWidget(caption, row, 0, row_span, 1);
    value = new Label(group);
    value->setObjectName(QString::fromLatin1(value_name));
    set_unit_label(value, quantity);
    grid->addWidget(value, row, 1, row_span, 1);
}

//! One input row: the caption in column 0 and the unit-aware field beside it
//! (over `column_span` columns), both children of the group box.
inline void add_input_row(QGroupBox* group, QGridLayout* grid, int row, QLabel*& caption, const char* caption_name,
                          QDoubleSpinBoxUnits*& field, const char* field_name, int column_span)
{
    caption = new QLabel(group);
    caption->setObjectName(QString::fromLatin1(caption_name));
    grid->addWidget(caption, row, 0, 1, 1);
    field = new QDoubleSpinBoxUnits(group);
    field->setObjectName(QString::fromLatin1(field_name));
    grid->addWidget(field, row, 1, 1, column_span);
}

//! A vertical spacer that keeps a result group's rows at its top.
inline QSpacerItem* result_spacer()
{
    return new QSpacerItem(20, 1, QSizePolicy::Minimum, QSizePolicy::MinimumExpanding);
}

} // namespace form_detail

//! An input row named after its two members.
#define FORM_INPUT_ROW(group, grid, row, caption, field, column_span)                                                  \
    form_detail::add_input_row(group, grid, row, caption, #caption, field, #field, column_span)

//! A result row named after its two members.
#define FORM_RESULT_ROW(group, grid, row, caption, value, quantity)                                                    \
    form_detail::add_result_row(group, grid, row, caption, #caption, value, #value, quantity)
//! A result row of a valve's flow coefficient (Kv, or Cv in imperial units).
#define FORM_VALVE_ROW(group, grid, row, caption, value)                                                               \
    form_detail::add_result_row<QLabelFlowCoefficient>(group, grid, row, caption, #caption, value, #value,             \
                                                       "VOLUME_FLOW_RATE")
