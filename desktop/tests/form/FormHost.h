#pragma once
// The bare form on a plain window: what the form itself builds, before the
// main window's services lay it out for a configuration.

#include "form/Ui_MainWindow.h"
#include "foundation/units/UnitTypes.h"
#include "foundation/widgets/VirtualUnitWidget.h"

#include <QtCore/QEvent>
#include <QtWidgets/QMainWindow>

#include <memory>

class FormHost : public QMainWindow {
public:
    FormHost() : ui(std::make_unique<Ui_MainWindow>()) { ui->setupUi(this); }

    //! Every unit-aware widget of the form in `system`.
    void set_current_unit_system(ORVEK::Units::unit_systems system)
    {
        for (QWidget* child : findChildren<QWidget*>())
            if (auto* unit_widget = dynamic_cast<VirtualUnitWidget*>(child))
                unit_widget->setUnitSystem(system);
    }

    //! The form's object named `name`; pages that build their own contents
    //! (the welcome page) may reuse names of the form and are skipped.
    template <typename T>
    T find(const QString& name) const
    {
        for (T object : findChildren<T>(name)) {
            bool in_page = false;
            for (QObject* up = object->parent(); up != nullptr && !in_page; up = up->parent())
                in_page = up->inherits("WelcomeWidget");
            if (!in_page)
                return object;
        }
        return nullptr;
    }

    std::unique_ptr<Ui_MainWindow> ui;

protected:
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange)
            ui->retranslateUi(this);
        QMainWindow::changeEvent(event);
    }
};
