#pragma once
// The application state: which long operation the user last started (outer
// state) and how far it has come (inner state). Every change goes through
// setState, which decides whether it is allowed and then sets the enabling of
// the main window's actions and input areas, the status line and the report
// preview.

#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtCore/QVector>

#include <functional>

class QLabel;
class QWidget;

//! The main window's parts whose enabling and texts the application state
//! sets; null members and an empty `showReport` are left alone.
struct StateWidgets {
    //! Input areas that are disabled while an operation runs and whose
    //! validation marks a new operation clears.
    QVector<QWidget*> inputAreas;
    //! Seasonal widgets that are disabled while an operation runs.
    QVector<QWidget*> seasonalWidgets;
    //! The Actions menu, usable once a configuration is chosen.
    QWidget* actionsMenu = nullptr;
    //! The menu bar whose menus' actions follow the state.
    QWidget* menuBar = nullptr;
    //! The export list, usable while a report is shown.
    QWidget* exportTable = nullptr;
    QLabel* status = nullptr;
    //! Shows (true) or hides the report preview.
    std::function<void(bool)> showReport;
    //! The stages that stood in the last run of a design (false) or
    //! seasonal (true) calculation, by name; empty where every stage ran.
    std::function<QStringList(bool seasonal)> standingStages;
};

class QMainWindowStates : public QObject {
    Q_OBJECT

public:
    //! Ordered: the transition and enabling rules compare outer states by value.
    enum OuterState {
        InitialState = 0,
        CycleSelection = 1,
        AutoSelection = 2,
        DesignCalculation = 3,
        SeasonalCalculation = 4,
        ReportGeneration = 5,
        ResultExport = 6,
    };
    Q_ENUM(OuterState)

    enum InnerState {
        Init = 0,
        Ready = 1,
        Pending = 2,
        Running = 3,
        Finished = 4,
        Done = 5,
        Canceled = 6,
        Error = 7,
    };
    Q_ENUM(InnerState)

    //! Changes no widget: the form's own enabling and status text stay until
    //! the first accepted state.
    QMainWindowStates(QObject* parent, StateWidgets widgets);

    //! Requests a new state; an unchanged or refused request does nothing.
    void setState(OuterState outer, InnerState inner);

    bool isOuterState(OuterState outer) const { return outer_ == outer; }
    bool isInnerState(InnerState inner) const { return inner_ == inner; }
    OuterState outerState() const { return outer_; }
    InnerState innerState() const { return inner_; }

    //! The status line's text of a pair, translated; "Undefined behavior."
    //! outside the enumerations.
    static QString statusText(int outer, int inner);
    //! The status line of the current state: a finished design or seasonal
    //! calculation in which a stage stood says which.
    QString currentStatusText() const;
    //! Its "validation": "error" for a finished run in which a stage stood.
    QString currentStatusValidation() const;

private:
    //! Takes the keyboard focus out of the input areas and seasonal widgets
    //! (an editor that loses it commits its value and may process events).
    void releaseInputFocus();
    void updateWidgetStates();
    void updateActionStates();
    void updateStatusText();
    //! The stages that stood in the finished design or seasonal run of the
    //! current state; empty in any other state.
    QStringList standingStages() const;

    StateWidgets widgets_;
    OuterState outer_ = InitialState;
    InnerState inner_ = Init;
};

//! Clears the "validation" mark of a widget and of every widget below it.
void reset_validation(QWidget* widget);
