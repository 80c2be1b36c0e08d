#pragma once
//! What the result pages write through: the form whose result labels they
//! fill by object name, and what they read of it besides the job's records
//! (configuration, unit system, the stage names of messages). The main
//! window implements it; without one the store keeps results and fills no
//! page.

#include "foundation/gui/NamedWidgets.h"
#include "foundation/solver/SolverRecords.h"
#include "foundation/units/UnitTypes.h"

#include <QtCore/QString>
#include <QtWidgets/QWidget>

class ResultPageForm {
public:
    virtual ~ResultPageForm() = default;

    //! The widget below which every page's labels and inputs are found by
    //! their object names.
    virtual QWidget* pageRoot() const = 0;
    //! The chosen configuration; 0 when none is chosen.
    virtual CSolverCycle systemType() const = 0;
    virtual ORVEK::Units::unit_systems unitSystem() const = 0;
    //! The stage's name that leads its messages ("MT stage").
    virtual QString stagePrefix(CSolverStage stage) const = 0;
    //! Blanks every unit-aware field and result label below `page`.
    virtual void resetUnitFields(QWidget* page) = 0;

    //! The form's widget of that object name and type; null when missing.
    //! The type is checked by dynamic_cast: the unit-aware widgets carry no
    //! meta-object of their own.
    template <typename Widget>
    Widget* widget(const char* name) const
    {
        return dynamic_cast<Widget*>(named_widget(pageRoot(), QLatin1String(name)));
    }
};
