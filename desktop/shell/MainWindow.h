#pragma once
// The main window: owns the form and is the object the program's services
// reach the form's widgets through. It builds the form, connects its
// on_<object>_<signal> slots by name and sets the texts again on a change of
// language. The menus of cycles and unit systems, the settings files and the
// calculations come with the main window's services.

#include "foundation/units/UnitTypes.h"
#include "glacimo/GlacimoCycleSolver.h"

#include <QtWidgets/QMainWindow>

#include <map>
#include <memory>

class CompressorTableWidget;
class QMainWindowStates;
class QMainWindowUtilities;
class Ui_MainWindow;

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    //! The system configuration chosen in the Cycles menu; 0 while none is.
    CSolverCycle current_system_type() const { return system_type_; }
    //! Chooses the system configuration (until the Cycles menu does).
    void set_current_system_type(CSolverCycle type) { system_type_ = type; }

    //! The unit system chosen in the Units menu; UNKNOWN_UNIT_SYSTEM while
    //! none is.
    ORVEK::Units::unit_systems current_unit_system() const { return unit_system_; }
    //! Chooses the unit system and re-expresses every unit-aware widget of
    //! the window in it.
    void set_current_unit_system(ORVEK::Units::unit_systems system);

    //! Requests a design calculation, a seasonal calculation or both. The
    //! calculations come with the calculation control; until then nothing
    //! runs.
    void _on_actionCalculate_base(bool design, bool seasonal);

    //! The form; every widget is reached through the member of its name.
    std::unique_ptr<Ui_MainWindow> ui;
    //! The compressor table of each stage, walked in ascending stage.
    std::map<CSolverStage, CompressorTableWidget *> compressorTables;
    //! While set, seasonal calculations are refused.
    bool seasonalDisabled = false;
    //! Messages, settings files and the saturation table.
    QMainWindowUtilities *utilities;
    //! The application state that enables the actions and inputs; set by
    //! whoever makes it (the main window's services).
    QMainWindowStates *states = nullptr;

signals:
    //! The system configuration changed.
    void system_type_changed();
    //! An input that the system drawing shows changed.
    void system_setting_changed();
    //! The results the system drawing shows were dropped.
    void system_results_changed();
    void main_window_resized();

protected:
    void changeEvent(QEvent *event) override;

private:
    CSolverCycle system_type_ = static_cast<CSolverCycle>(0);
    ORVEK::Units::unit_systems unit_system_ = ORVEK::Units::UNKNOWN_UNIT_SYSTEM;
};
