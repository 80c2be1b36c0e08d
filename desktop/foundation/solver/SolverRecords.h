#pragma once
//! Value records that cross the cycle solver's interface on the desktop side:
//! status codes, the job inputs and constants passed to `Calculate`, the
//! compressor selection of a project, and the stage results and state points
//! read back after a calculation.
//!
//! Every record is a default-constructible, copyable value type, so that it can
//! travel between threads inside queued signals.

#include "glacimo/GlacimoCycleSolver.h"

#include <QMap>
#include <QVector>

#include <array>
#include <cstdint>
#include <limits>

namespace glacimo::desktop {

//! Result of every solver call, 0 to 13 (the codes of `CSolverStatusCode`). The
//! binding maps every failure of its own (missing export, a result outside 0 to
//! 13) to `CSOLVER_UNEXPECTED_ERROR`.
using CSolverStatus = ::CSolverStatusCode;

//! Compressor stage: 1 LT, 2 MT, 3 IT (air conditioning or parallel compression).
using CSolverStage = ::CSolverStage;

//! System configuration 1 to 5, the cycle type of `ProjectCreate`.
using CSolverCycle = ::CSolverCycle;

//! Result levels of a calculation: weighted, maximum, minimum.
using CSolverResultLevel = ::CSolverResultLevel;

//! Number of result levels a calculation reports.
inline constexpr int kResultLevelCount = 3;

//! State point quantities of `GetStatePoints`.
using CSolverPropId = ::CSolverPropId;

//! The exported state points: entry n of a level's point list is point n.
using CSolverPoint = ::CSolverPoint;

//! The solver's input record of one job, passed to `Calculate` by address and
//! never looked into by the binding. A fresh record has every double NaN (so a
//! value nobody set is noticed by the solver's checks) and the flag set.
struct CSolverCycleInputs : ::CSolverCycleInputs {
    CSolverCycleInputs();
};

//! The 24 calculation constants in the solver's order, read with
//! `GetCurrentConstants` and passed back with every `Calculate`. All zero when
//! fresh.
struct CSolverCycleIoObj {
    std::array<double, CSOLVER_CONSTANT_COUNT> values{};
};

//! Product ids of the compressor-selection server per stage, one entry per
//! compressor unit; 32-bit as at the solver's interface.
using CSolverProductSelection = QMap<CSolverStage, QVector<int32_t>>;

//! A value not (yet) delivered by the solver.
inline constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

//! Number of entries of the per-compressor and per-fan lists of a stage result.
inline constexpr int kStageListLength = 10;

//! The results of one stage at one result level, in the units the solver
//! returns them (not converted by the binding).
struct CSolverStageOutputs {
    //! Mapped status of the `GetResults` call that filled the record.
    CSolverStatus status = CSOLVER_UNEXPECTED_ERROR;
    //! Refrigeration capacity of the stage. Units: W.
    double Qe = kNoValue;
    //! Heat lost by the compressors' shells. Units: W.
    double QComp = kNoValue;
    //! Compressor power input. Units: W.
    double WComp = kNoValue;
    //! Fan power input (gas-cooler fans for the MT stage). Units: W.
    double WFan = kNoValue;
    //! Electric current. Units: A.
    double Current = kNoValue;
    //! Coefficient of performance. Units: 1.
    double COP = kNoValue;
    //! Compressor heat loss as a share of the compressor power. Units: percent.
    double f_Q = kNoValue;
    //! Running share of the pack's full compressor capacity. Units: percent.
    double PackCompCap = kNoValue;
    //! Share of the time the level's state runs. Units: fraction 0 to 1.
    double runTime = kNoValue;
    //! Ambient temperature of the calculation. Units: K.
    double Tamb = kNoValue;
    //! Lowest refrigeration capacity. Units: W.
    double QeMin = kNoValue;
    //! Warning bit number (0 to 12) to whether the warning is active; empty
    //! until a fill.
    QMap<unsigned, bool> Warnings;
    //! Per compressor: the selection server's rating status, 0 good.
    QVector<int32_t> CompStatus = QVector<int32_t>(kStageListLength, 0);
    //! Per compressor: speed, in the unit the server rates it.
    QVector<double> CompSpeed = QVector<double>(kStageListLength, kNoValue);
    //! Per compressor: running capacity. Units: percent.
    QVector<double> CompCap = QVector<double>(kStageListLength, kNoValue);
    //! Per fan: speed.
    QVector<double> FanSpeed = QVector<double>(kStageListLength, kNoValue);

    //! Restores the defaults (fresh lists of 10 entries).
    void reset() { *this = CSolverStageOutputs{}; }
};

//! The results of one result level, per stage.
using CSolverCycleOutputs = QMap<CSolverStage, CSolverStageOutputs>;
//! The results of all result levels (0, 1, 2).
using CSolverCycleOutputsPartLoads = QMap<int, CSolverCycleOutputs>;

//! One state point of the cycle. The temperature is fetched from the solver but
//! has no field.
struct CSolverStatePoint {
    //! Specific enthalpy. Units: J/kg.
    double h = kNoValue;
    //! Pressure. Units: Pa.
    double p = kNoValue;
    //! Mass flow. Units: kg/s.
    double mDot = kNoValue;
};

//! The state points of one result level, or those of one cycle part.
struct CSolverCyclePoints {
    CSolverStatus status = CSOLVER_UNEXPECTED_ERROR;
    QVector<CSolverStatePoint> points;
};

//! The state points of all result levels (0, 1, 2).
using CSolverCyclePointsPartLoads = QMap<int, CSolverCyclePoints>;

} // namespace glacimo::desktop
