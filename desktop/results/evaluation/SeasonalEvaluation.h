#pragma once
//! The seasonal evaluation: one row per weather-bin job (by day and by night)
//! and per design job, then the year's energies, hours, extremes, largest mass
//! flows and the sizing point of the liquid-injection valve.

#include "foundation/climate/ClimateTable.h"
#include "results/evaluation/CycleResults.h"
#include "results/evaluation/SeasonalRanges.h"
#include "results/evaluation/StageCops.h"

#include <QtCore/QString>
#include <QtCore/QVector>

#include <functional>
#include <vector>

namespace glacimo::desktop {

//! The stages that carry a load: LT, MT and stage 3 (AC or parallel).
struct StageSet {
    bool lt = false;
    bool mt = false;
    bool it = false;
    //! Stage 3 serves AC evaporators (not parallel compression of flash gas).
    bool ac = false;
    //! The set's stages in the order LT, MT, 3.
    QVector<CSolverStage> stages() const;
};

//! Parallel series, one entry per accepted job (a row).
struct SeasonalSeries {
    QVector<double> cooling;                       //!< load of the set's evaporators (LT, MT, AC), W
    QVector<double> demand;                        //!< load asked of the set's evaporators, W
    QVector<bool> standing;                        //!< the plant delivered (next to) nothing of it
    QVector<double> heatReclaim;                   //!< heat-reclaim capacity, W (NaN when inactive)
    QVector<double> gasCoolerHeat;                 //!< gas-cooler heat plus the cycling penalty, W
    QVector<double> power;                         //!< compressor and fan power plus the cycling penalty, W
    QVector<double> copLt, copMt, copAc, copTotal; //!< NaN for a job whose COPs failed the check
    QVector<double> hours;                         //!< hours of the bin, 1 for design jobs
    QVector<double> ambientTemperature;            //!< K
    QVector<double> loadRatio;                     //!< the set's stage capacities over their full capacity
    QVector<CSolverCyclePoints> statePoints;       //!< level 1 (maximum)

    int size() const { return cooling.size(); }
};

//! Warning bit of a compressor pack that cycles on and off.
inline constexpr unsigned kCyclingWarningBit = CSOLVER_WARNING_PACK_ON_OFF;

//! What the evaluation needs of the form.
struct SeasonalSettings {
    StageSet stages;
    //! Bins of the selected location; null when no location is selected.
    const std::vector<ClimateBin>* bins = nullptr;
    //! Degradation coefficient of a cycling pack as entered (held within 0..1 in use).
    double Cd = 0.0;
    //! COPs of one result level; true when plausible.
    std::function<bool(const CSolverCycleOutputs&, const CSolverCyclePoints&, StageCops&)> cops;
    //! Heat-reclaim capacity (W, NaN when inactive) of a job's level-0 points.
    std::function<double(WENLO::calc_types, const CSolverCyclePoints&)> heatReclaim;
};

//! The rows of all projects' jobs.
struct SeasonalRows {
    SeasonalSeries day, night, special;
    //! Hours of weather-bin rows in which stage 3 draws power.
    double parallelHours = 0.0;
    //! Cycling penalty of the last job that gave a row, W (decides the note).
    double lastPenalty_W = kNoValue;
    //! Jobs whose COPs failed the plausibility check (their rows carry NaN COPs).
    QVector<WENLO::calc_types> copFailures;
};

//! Extra power of cycling packs: for every stage of `outputs` with the cycling
//! warning, (WComp + WFan)(1/PLF - 1) with PLF = 1 - (1 - L) Cd and the load
//! ratio L = Qe/QeMin held within 0..1. A stage without a least capacity
//! (QeMin not positive: the AC or parallel stage), or that delivers nothing,
//! adds none, and the other stages keep theirs. Units: W.
double cyclingPenalty_W(const CSolverCycleOutputs& outputs, double Cd);

//! Collects the rows of every job with level-0 outputs and level-0 and level-1
//! state points: weather bins into the day and night series, design jobs
//! 27 to 32 into the special series.
SeasonalRows collectSeasonalRows(const ProjectResultMap& results, const SeasonalSettings& settings);

//! Hours of subcritical and transcritical gas-cooler operation: below Tsub all
//! subcritical, above Ttrans all transcritical, in between shared linearly.
void splitOperatingHours(double T_K, double hours, double Tsub_K, double Ttrans_K, double& subHours,
                         double& transHours);

//! The largest mass flow of each main line over day and night rows. kg/s.
struct SeasonalMassFlows {
    double lt = kNoValue, mt = kNoValue, flashTankGas = kNoValue, flashTankLiquid = kNoValue, gasCooler = kNoValue,
           mtDischarge = kNoValue, ac = kNoValue, bypass = kNoValue, qvi = kNoValue;
};

//! The row that sizes the liquid-injection valve (largest Kv).
struct LiquidInjectionSizing {
    bool found = false;
    double mDot_kgs = kNoValue;
    double T_K = kNoValue;
    double p_Pa = kNoValue;
    double kv_m3h = 0.0;
};

//! Everything the seasonal page shows, in SI.
struct SeasonalSummary {
    double gasCoolerMax_W = kNoValue;
    double loadAtGasCoolerMax = kNoValue;
    //! Hours of the bins in which the plant runs, split by the control
    //! law's trigger points, and of those in which it stands.
    double subHours = 0.0, transHours = 0.0, standingHours = 0.0;
    double Tmin_K = 10000.0, Tmax_K = 0.0;
    //! What was delivered and what was asked.
    SeasonalRange cooling, demand;
    SeasonalRange cop, heatReclaim, power;
    //! Hour-weighted mean cooling over hour-weighted mean power.
    double annualCop = kNoValue;
    SeasonalMassFlows massFlows;
    LiquidInjectionSizing liquidInjection;
};

//! Evaluates the day and night rows (and, for the liquid injection, the special rows).
SeasonalSummary summariseSeasonalRows(const SeasonalRows& rows, double Tsub_K, double Ttrans_K);

//! Electricity over the year from the power range. Units: kWh; NaN when the
//! range is not finite.
double annualElectricity_kWh(const SeasonalRange& power);

//! "%L1 MWh" with the integer part of mean x total in MWh, or "N/A".
QString annualEnergyText(const SeasonalRange& range);
//! "%L1 <unit>" with the integer part of the value, or "N/A" when not finite.
QString integerPartText(double value, const QString& unit);

} // namespace glacimo::desktop
