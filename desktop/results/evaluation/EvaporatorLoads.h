#pragma once
//! Loads of the evaporators of one result level, from their state points.

#include "foundation/solver/SolverRecords.h"

namespace glacimo::desktop {

//! Heat taken up by the LT, MT and AC evaporators, from inlet to outlet:
//! (h_out - h_in) x mass flow. An evaporator without flow takes
//! up nothing. Units: W; NaN where the points give no value.
struct EvaporatorLoads {
    double lt = kNoValue;
    double mt = kNoValue;
    double ac = kNoValue;
};

//! The evaporator loads of one result level's state points.
EvaporatorLoads evaporatorLoads(const CSolverCyclePoints& points);

} // namespace glacimo::desktop
