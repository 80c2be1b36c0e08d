#pragma once
//! One calculated point of a drawn plant as the record sweep's checks along
//! a series (of ambients, of loads, heat recovery on and off) see it: each
//! stage's load against what it delivers, the plant's power and mode, and
//! what the inputs say of why a plant may stand.

#include "InjectionDraws.h"
#include "PointLoads.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace glacimo::test::input_record {

//! Share of its load within which a stage meets it, and of its capacity
//! within which its evaporators by the state points give it; and the least
//! shortfall that counts (W), for loads of a few watts.
constexpr double LoadTolerance = 0.01;
constexpr double LoadTolerance_W = 1.0;
//! Triple point of R744, the coldest liquid the cycle can carry. Units: K.
constexpr double R744TriplePoint_K = 216.59;

template <class... Parts>
std::string Text(const Parts&... parts)
{
    std::ostringstream s;
    s << std::setprecision(6);
    (s << ... << parts);
    return s.str();
}

//! A temperature in K as "x.xxx °C".
std::string Celsius(double T_K);

//! GetResults gave results (envelope warnings included).
bool Usable(std::int32_t Status);

//! A stage's load against what it delivers, at the weighted level.
struct StageLoad {
    const char* name;
    double asked_W;
    double delivered_W;
    std::int32_t warnings;
    double Margin_W() const { return std::max(LoadTolerance * asked_W, LoadTolerance_W); }
    bool Meets() const { return std::fabs(delivered_W - asked_W) <= Margin_W(); }
    bool Short() const { return delivered_W < asked_W - Margin_W(); }
    std::string Describe() const;
};

//! What the series checks need of one point.
struct PointSummary {
    double T_K = 0.0;
    std::string caseLine;
    std::int32_t status = -1;
    //! Calculated with an MT operating point.
    bool solved = false;
    std::string failure;
    std::vector<StageLoad> stages;
    double power_W = 0.0;
    //! Gas-cooler pressure (Pa) and outlet temperature (K) at the weighted
    //! level (0 without flow).
    double gasCooler_Pa = 0.0;
    double gasCoolerOut_K = 0.0;
    //! The plant's mode by its parts (compressors running per stage and
    //! bracket level, the gas cooler's regime, the paths that carry flow).
    std::map<std::string, std::string> mode;
    //! The gas cooler at the weighted level: pressure, outlet temperature
    //! and the branch of the control law the outlet lies in.
    std::string gasCooler;
    //! The subcritical outlet the inputs ask for (condensing at the ambient
    //! plus its approach, not below T_sc_min, less the subcooling) lies
    //! below the triple point of R744: no liquid the cycle can carry, and
    //! the window names the subcooling as why the plant stands.
    bool subcoolingBelowTriplePoint = false;
    //! The approach leaves the receiver no liquid at any pressure the gas
    //! cooler reaches (ApproachLeavesNoLiquid).
    bool approachLeavesNoLiquid = false;
    //! A fixed gas-cooler pressure below the one the air condenses at
    //! (FixedPressureBelowCondensing).
    bool fixedPressureBelowCondensing = false;
    //! The warnings of every stage.
    std::int32_t warnings = 0;

    bool MeetsAll() const
    {
        return std::all_of(stages.begin(), stages.end(), [](const StageLoad& s) { return s.Meets(); });
    }
    //! Calculated, with a load asked and no power drawn: the whole plant
    //! stands.
    bool Stands() const;
    //! Calculated, with power drawn.
    bool Runs() const { return status == CSOLVER_SUCCESS && power_W > 0.0; }
};

//! One point of a plant being checked: its inputs, case line and load, and
//! whether every check runs (else the last pass's, 0 to 8).
struct PointContext {
    const example::ExamplePoint& p;
    std::string caseLine;
    double load_W;
    bool every = false;
};

//! Fills Sum from the weighted level W of point P: each stage's load against
//! what it delivers (the MT stage by its evaporators' state points), the
//! plant's power, the gas-cooler pressure, whether it has an MT operating
//! point, the warnings, and what the inputs say of why it may stand.
void SummariseWeighted(const example::ExamplePoint& P, const LevelRead& W, PointSummary& Sum);

//! Calculates P in project Id and summarises its weighted level (status
//! and failure only where the calculation fails).
PointSummary CalculatePoint(const SolverClient& S, std::int32_t Id, const example::ExamplePoint& P);

//! The subcritical outlet the inputs ask for lies below the triple point.
bool SubcoolingBelowTriplePoint(const CSolverCycleInputs& In);

//! Least PgcFixed that is a fixed gas-cooler pressure (the exports take
//! values above 30 bar as one). Units: Pa.
constexpr double FixedPressureLeast_Pa = 30e5;

//! How far above the MT evaporators an economiser plant holds its receiver
//! where the intermediate temperature lies below them. Units: K.
constexpr double ReceiverAboveEvaporators_K = 1.0;

//! The temperature the receiver of configuration Cycle holds with the
//! inputs In: the intermediate temperature, but for the economiser's
//! receiver a kelvin above the MT evaporators it feeds where that is not
//! above them (an AC stage may raise it further, but gives way before the
//! plant stands). Units: K.
double ReceiverHeld_K(std::int32_t Cycle, const CSolverCycleInputs& In);

//! The approach leaves the receiver no liquid: the outlet the transcritical
//! approach asks for, at the fixed pressure or (where the gas cooler runs
//! its transcritical rule: the air cannot condense the gas, above the
//! critical temperature less its approach, or the law leaves its
//! subcritical rule above T_sc_max) even at the highest pressure it takes,
//! expands into the receiver as vapour only (its enthalpy at or above the
//! dew enthalpy at the pressure the receiver holds).
bool ApproachLeavesNoLiquid(std::int32_t Cycle, const CSolverCycleInputs& In);

//! A fixed gas-cooler pressure below the critical one at which the air
//! cannot condense the gas (below the dew pressure at the ambient plus its
//! approach): the receiver gets no liquid at the pressure asked.
bool FixedPressureBelowCondensing(const CSolverCycleInputs& In);

//! The critical pressure of R744. Units: Pa.
double CriticalPressure_Pa();

//! R744's dew enthalpy at P_Pa (below the critical pressure). Units: J/kg.
double DewEnthalpy_Jkg(double P_Pa);

} // namespace glacimo::test::input_record
