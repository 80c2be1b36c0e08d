#pragma once
// What the calculator reads from the form it calculates for and what it
// writes back: the configuration, the unit system, the solver record as
// entered, the loads, the seasonal inputs and location, the stage tables
// with their selections, the application state, the progress bar and the
// seasonal page's charts. The main window implements it; a test may give a
// small stand-in.

#include "foundation/solver/SolverRecords.h"
#include "foundation/units/UnitTypes.h"

#include <QtCore/QString>

#include <cmath>
#include <map>

class BasePlot;
class CompressorTableWidget;
class QLabelUnits;
class QMainWindowStates;
class QProgressBar;

//! The loads the form asks for.
struct FormLoads {
    bool lt = false;
    //! An MT load, or an LT load (which the MT stage carries as well).
    bool mt = false;
    bool ac = false;
    //! The AC capacity input holds the parallel-compression share instead.
    bool parallelCompression = false;
};

//! The form's inputs of the seasonal load profile.
struct SeasonalLoadInputs {
    //! Design ambient temperature. Units: K.
    double Tdesign_K = NAN;
    //! Ambient temperature below which the day loads stay at their limit. Units: K.
    double Tlimit_K = NAN;
    //! Day-load variation of each stage. Units: fraction per K.
    double g_lt = 0.0;
    double g_mt = 0.0;
    double g_ac = 0.0;
    //! Night load over day load. Units: fraction.
    double night_factor = 1.0;
    //! Design loads of the stages. Units: W.
    double QeLT_W = 0.0;
    double QeMT_W = 0.0;
    double QeAC_W = 0.0;
};

//! The seasonal page's charts and the chosen location's temperature labels;
//! null members are left alone.
struct SeasonalCharts {
    //! Day and night hours per bin.
    BasePlot* hours = nullptr;
    //! Day and night cooling demand per bin.
    BasePlot* demand = nullptr;
    //! Seasonal COP over the ambient temperature (filled by the results).
    BasePlot* cop = nullptr;
    //! Day, night and design loads over the ambient temperature.
    BasePlot* loads = nullptr;
    QLabelUnits* T_mean = nullptr;
    QLabelUnits* T_min = nullptr;
    QLabelUnits* T_max = nullptr;
};

class CalculatorForm {
public:
    virtual ~CalculatorForm() = default;

    //! The chosen configuration; 0 when none is chosen.
    virtual CSolverCycle systemType() const = 0;
    virtual ORVEK::Units::unit_systems unitSystem() const = 0;
    //! The solver record as the form gives it, before the selected
    //! compressors' envelopes narrow its limits.
    virtual glacimo::desktop::CSolverCycleInputs cycleInputs() const = 0;
    //! The capacity ratio below which a stage counts as too small. Units:
    //! fraction (0.95 for 95 %).
    virtual double capacityLowWarning() const = 0;
    virtual FormLoads loads() const = 0;
    virtual SeasonalLoadInputs seasonalLoads() const = 0;
    //! The chosen climate location's index in the climate table; -1 when none.
    virtual int locationIndex() const = 0;
    //! Every stage's compressor table, in ascending stage.
    virtual std::map<CSolverStage, CompressorTableWidget*> stageTables() const = 0;
    //! The stage's name that leads its messages ("MT stage").
    virtual QString stagePrefix(CSolverStage stage) const = 0;
    //! While set, the seasonal load profile is not drawn.
    virtual bool seasonalBlocked() const = 0;
    //! The application state the batches' progress drives; null for none.
    virtual QMainWindowStates* states() const = 0;
    //! The bar that shows a batch's progress; null for none.
    virtual QProgressBar* progressBar() const = 0;
    virtual SeasonalCharts seasonalCharts() const = 0;
};
