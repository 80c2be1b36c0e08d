#pragma once
// The main window as the calculator and the result pages see it: its form's
// inputs read into solver records, its stage tables, application state and
// seasonal charts for the calculator; its pages, configuration, unit system
// and stage names for the result pages. Also the widgets the application
// state and the family menus work on.

#include "calculation/control/CalculatorForm.h"
#include "calculation/control/MainWindowStates.h"
#include "calculation/menus/QMainWindowQuarryLib.h"
#include "results/pages/ResultPageForm.h"

class MainWindow;

class MainWindowForms : public CalculatorForm, public ResultPageForm {
public:
    //! `window` must outlive this object and have its form set up.
    explicit MainWindowForms(MainWindow& window) : window_(window) {}

    // Read by both.
    CSolverCycle systemType() const override;
    ORVEK::Units::unit_systems unitSystem() const override;
    QString stagePrefix(CSolverStage stage) const override;

    // The calculator's.
    glacimo::desktop::CSolverCycleInputs cycleInputs() const override;
    double capacityLowWarning() const override;
    FormLoads loads() const override;
    SeasonalLoadInputs seasonalLoads() const override;
    int locationIndex() const override;
    std::map<CSolverStage, CompressorTableWidget*> stageTables() const override;
    bool seasonalBlocked() const override;
    QMainWindowStates* states() const override;
    QProgressBar* progressBar() const override;
    SeasonalCharts seasonalCharts() const override;

    // The result pages'.
    QWidget* pageRoot() const override;
    void resetUnitFields(QWidget* page) override;

private:
    MainWindow& window_;
};

//! The main window's parts the application state enables and labels.
StateWidgets state_widgets(MainWindow& window);

//! The main window's family menus and its configuration.
FamilyMenuBoxes family_menu_boxes(MainWindow& window);
