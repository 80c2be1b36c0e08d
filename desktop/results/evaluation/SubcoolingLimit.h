#pragma once
//! Whether the subcooling asked of the gas cooler stops the plant: in
//! subcritical operation the gas cooler condenses at the ambient plus its
//! approach (not below the least condensing temperature) and subcools the
//! liquid by the subcooling; an outlet below the triple point of R744 is no
//! liquid the cycle can carry, and the plant delivers nothing there.

#include "foundation/solver/SolverRecords.h"

namespace glacimo::desktop {

//! Triple point of R744, the lowest temperature of its liquid. Units: K.
constexpr double kR744TriplePoint_K = 216.59;

//! The gas-cooler outlet of subcritical operation that the inputs ask for:
//! max(Tamb + DT_amb_sc, T_sc_min) - DTsc. Units: K; NaN where an input is
//! not a number.
double subcriticalOutlet_K(const ::CSolverCycleInputs& inputs);

//! True where a stage of the job stands still and says why (a capacity too
//! low or no high-side operating point) and the subcritical outlet the
//! inputs ask for lies below the triple point of R744: the subcooling is why.
bool subcoolingStopsThePlant(const ::CSolverCycleInputs& inputs, const CSolverCycleOutputs& outputs);

} // namespace glacimo::desktop
