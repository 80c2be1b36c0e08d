#pragma once
//! What the high side of a calculated point must show at every result
//! level, read through the exports:
//!  - the gas cooler's outlet (point 5) no colder than the air that cools it;
//!  - the receiver or flash tank (point 8) no lower than the MT suction
//!    (point 0) and no higher than the gas cooler: the pressure falls along
//!    the flow, so no valve raises it;
//!  - every point that carries flow has its temperature.
//! And the figures the sweeps compare between two calculations of one plant:
//! the plant's compressor power and its gas-cooler pressure.

#include "InjectionDraws.h"
#include "InputRecordChecks.h"

#include <cstdint>
#include <string>
#include <vector>

namespace glacimo::test::high_side {

//! The failed checks of one level, each "check: figures".
std::vector<std::string> CheckLevel(const LevelRead& L, double Tamb_K);

//! The failed checks of every level of the point calculated in project Id,
//! each "level n, check: figures".
std::vector<std::string> CheckLevels(const SolverClient& S, std::int32_t Id, const example::ExamplePoint& P);

//! The weighted level's power and gas-cooler pressure.
struct PlantPower {
    double power_W = 0.0;       //!< every stage's compressor power
    double pGasCooler_Pa = 0.0; //!< point 5
    bool metLoads = false;      //!< every stage meets its load within 1 %
};

//! The weighted level of the point calculated in project Id.
PlantPower ReadPlantPower(const SolverClient& S, std::int32_t Id, const example::ExamplePoint& P);

//! A plant drawn within the window's ranges, from plant Index on: a plant
//! with a field just outside its range, or with a value only other callers
//! send, is passed over (Index then names the plant drawn).
input_record::DrawnPlant PlantWithinRanges(std::int32_t Cycle, std::uint32_t& Index);

//! The tallies' failures of the checks the high-side sweeps answer for: the
//! mass and energy balances of every node, the valves keeping the enthalpy,
//! the gas cooler rejecting the heat and the receiver not above it (1; the
//! heat exchangers' directions are the record sweep's), the flows and
//! figures of each stage (0, 3, 4, 5), no failure between neighbours (6) and
//! no power jump without a mode change (8); each "check: failed of checked,
//! first: ...".
std::vector<std::string> BalanceAndContinuityFailures(const input_record::Tallies& T);

} // namespace glacimo::test::high_side
