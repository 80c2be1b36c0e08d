#pragma once
//! What the report reads and shows of the main window's form: the groups,
//! labels, compressor tables and plots it prints, and the status line and
//! progress bar of its build, found by their object names below the form's
//! root. The main window hands over its root; the report never sees the
//! window's own form type, so it stands below the form.

#include "foundation/gui/NamedWidgets.h"

#include <QtCore/QLatin1String>
#include <QtWidgets/QWidget>

class ReportForm {
public:
    ReportForm() = default;
    explicit ReportForm(QWidget* root) : root_(root) {}

    //! Whether a form was handed over; without one no report is built.
    bool isSet() const { return root_ != nullptr; }

    //! The form's widget of that object name and type; null without a form,
    //! when the name is missing or the widget is of another type.
    template <typename Widget>
    Widget* widget(const char* name) const
    {
        if (root_ == nullptr)
            return nullptr;
        return dynamic_cast<Widget*>(named_widget(root_, QLatin1String(name)));
    }

private:
    QWidget* root_ = nullptr;
};
