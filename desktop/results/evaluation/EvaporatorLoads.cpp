#include "results/evaluation/EvaporatorLoads.h"

#include "results/evaluation/StatePointExtraction.h"

namespace glacimo::desktop {

EvaporatorLoads evaporatorLoads(const CSolverCyclePoints& points)
{
    StatePointMap sp;
    // Only enthalpies and mass flows are used: they stay the solver's own even
    // when a state cannot be completed, so the extraction's verdict is not needed.
    extractStatePoints(points,
                       {CSOLVER_POINT_MT_EVAP_IN, CSOLVER_POINT_MT_EVAP_OUT, CSOLVER_POINT_AC_EVAP_IN,
                        CSOLVER_POINT_AC_EVAP_OUT, CSOLVER_POINT_LT_EVAP_IN, CSOLVER_POINT_LT_EVAP_OUT},
                       sp);
    const auto load = [&sp](CSolverPoint in, CSolverPoint out) {
        const double m = massFlow(sp, in);
        return m == 0.0 ? 0.0 : (statePoint(sp, out).h - statePoint(sp, in).h) * m;
    };
    EvaporatorLoads q;
    q.lt = load(CSOLVER_POINT_LT_EVAP_IN, CSOLVER_POINT_LT_EVAP_OUT);
    q.mt = load(CSOLVER_POINT_MT_EVAP_IN, CSOLVER_POINT_MT_EVAP_OUT);
    q.ac = load(CSOLVER_POINT_AC_EVAP_IN, CSOLVER_POINT_AC_EVAP_OUT);
    return q;
}

} // namespace glacimo::desktop
