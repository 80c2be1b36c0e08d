/*
 * Tells whether the requested subcooling is what limits the plant. Both tests first compare the
 * outlet temperature the inputs ask for with a limit, then look for the matching sign in the
 * solver's results.
 */
#include "results/evaluation/SubcoolingLimit.h"

#include "results/evaluation/StatePointExtraction.h"

#include <algorithm>
#include <cmath>

namespace glacimo::desktop {

double subcriticalOutlet_K(const ::CSolverCycleInputs& inputs)
{
    const double condensing_K = std::max(inputs.Tamb + inputs.DT_amb_sc, inputs.T_sc_min);
    // With Tamb 305, DT_amb_sc 3, T_sc_min 283 and DTsc 5, max(308, 283) - 5 gives 303 K, below
    // the ambient.
    const double outlet_K = condensing_K - inputs.DTsc;
    return std::isfinite(outlet_K) ? outlet_K : kNoValue;
}

bool subcoolingHeldAtTheAmbient(const ::CSolverCycleInputs& inputs, const CSolverCyclePoints& points)
{
    // Negated so that a NaN outlet also ends here.
    if (!(subcriticalOutlet_K(inputs) < inputs.Tamb))
        return false;
    StatePointMap map;
    // The result can be ignored: a failed state leaves a NaN that makes the comparisons below
    // false.
    extractStatePoints(points, {CSOLVER_POINT_GAS_COOLER_OUT}, map);
    const FluidState outlet = statePoint(map, CSOLVER_POINT_GAS_COOLER_OUT);
    return massFlow(map, CSOLVER_POINT_GAS_COOLER_OUT) > 0.0 && std::fabs(outlet.T - inputs.Tamb) <= kOutletAtAmbient_K;
}

bool subcoolingStopsThePlant(const ::CSolverCycleInputs& inputs, const CSolverCycleOutputs& outputs)
{
    if (!(subcriticalOutlet_K(inputs) < kR744TriplePoint_K))
        return false;
    for (const CSolverStageOutputs& stage : outputs) {
        const bool short_warned =
            stage.Warnings.value(CSOLVER_WARNING_CAP_TOO_LOW) || stage.Warnings.value(CSOLVER_WARNING_TC_NOT_FOUND);
        if (short_warned && stage.Qe == 0.0 && stage.WComp == 0.0)
            return true;
    }
    return false;
}

} // namespace glacimo::desktop
