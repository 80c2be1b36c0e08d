#pragma once
//! Whether the subcooling asked of the gas cooler holds the plant back: in
//! subcritical operation the gas cooler condenses at the ambient plus its
//! approach (not below the least condensing temperature) and subcools the
//! liquid by the subcooling. No gas cooler cools its liquid below the air
//! that cools it: where the subcooling asks for a colder outlet, the solver
//! holds the outlet at the ambient. An outlet below the triple point of R744
//! is no liquid the cycle can carry, and the plant delivers nothing there.

#include "foundation/solver/SolverRecords.h"

namespace glacimo::desktop {

//! Triple point of R744, the lowest temperature of its liquid. Units: K.
constexpr double kR744TriplePoint_K = 216.59;

//! The gas-cooler outlet of subcritical operation that the inputs ask for:
//! max(Tamb + DT_amb_sc, T_sc_min) - DTsc. Units: K; NaN where an input is
//! not a number.
double subcriticalOutlet_K(const ::CSolverCycleInputs& inputs);

//! Largest distance of the calculated gas-cooler outlet from the ambient at
//! which it counts as held there. Units: K.
constexpr double kOutletAtAmbient_K = 0.05;

//! True where the subcritical outlet the inputs ask for lies below the
//! ambient and the gas-cooler outlet of the result (point 5 of `points`, its
//! temperature from its pressure and enthalpy) lies at the ambient: the
//! subcooling asked is more than the air lets the gas cooler give, and the
//! outlet was held at the air.
bool subcoolingHeldAtTheAmbient(const ::CSolverCycleInputs& inputs, const CSolverCyclePoints& points);

//! True where a stage of the job stands still and says why (a capacity too
//! low or no high-side operating point) and the subcritical outlet the
//! inputs ask for lies below the triple point of R744: the subcooling is why.
bool subcoolingStopsThePlant(const ::CSolverCycleInputs& inputs, const CSolverCycleOutputs& outputs);

} // namespace glacimo::desktop
