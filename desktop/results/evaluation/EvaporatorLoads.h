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

//! Share of the load asked of an evaporator below which it counts as
//! getting nothing, its stage as standing: a hundredth, the solver's
//! tolerance on a load it meets.
inline constexpr double kStandingShare = 0.01;

//! Share of the load asked of an evaporator below which it falls short: the
//! solver meets a load within 1 %.
inline constexpr double kLoadMetShare = 0.99;

//! The evaporator loads of one result level's state points.
EvaporatorLoads evaporatorLoads(const CSolverCyclePoints& points);

} // namespace glacimo::desktop
