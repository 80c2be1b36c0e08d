/*
 * Judges whether the heat reclaim of one result level is consistent and works out its capacity.
 * Nothing is judged until the three state points have been extracted; after that the conditions
 * are tested independently, so one call can append several findings, each with the two values it
 * compared.
 */
#include "results/evaluation/HeatReclaimCheck.h"

#include "results/evaluation/StatePointExtraction.h"

#include <cmath>

namespace glacimo::desktop {

bool evaluateHeatReclaim(const CSolverCyclePoints& points, const HeatReclaimSettings& settings, double& capacity_W,
                         QVector<HeatReclaimFinding>& findings)
{
    capacity_W = kNoValue;
    findings.clear();
    StatePointMap sp;
    if (!extractStatePoints(
            points, {CSOLVER_POINT_MIXED_DISCHARGE, CSOLVER_POINT_GAS_COOLER_IN, CSOLVER_POINT_GAS_COOLER_OUT}, sp))
        return false;
    if (!settings.active)
        return true;

    const FluidState discharge = statePoint(sp, CSOLVER_POINT_MIXED_DISCHARGE);
    const FluidState gasCoolerIn = statePoint(sp, CSOLVER_POINT_GAS_COOLER_IN);
    const FluidState gasCoolerOut = statePoint(sp, CSOLVER_POINT_GAS_COOLER_OUT);
    const double Tset = settings.Tset_K;
    bool consistent = true;
    // The reclaimed heat must come from between discharge and gas-cooler outlet.
    if (discharge.T - Tset < 1e-10) {
        findings.append({HeatReclaimFinding::SetAboveDischarge, Tset, discharge.T});
        consistent = false;
    }
    if (Tset - gasCoolerOut.T < 1e-10) {
        findings.append({HeatReclaimFinding::SetBelowGasCoolerOut, Tset, gasCoolerOut.T});
        consistent = false;
    }
    // The `spare` member carries the point's mass flow, in kg/s.
    if (std::fabs(discharge.spare - gasCoolerIn.spare) > 1e-10) {
        findings.append({HeatReclaimFinding::MassFlowMismatch, discharge.spare, gasCoolerIn.spare});
        consistent = false;
    }
    // The capacity is set even when a finding was made above. With h falling from 480000 to 430000
    // J/kg at 0.2 kg/s it is 10000 W.
    capacity_W = (discharge.h - gasCoolerIn.h) * discharge.spare;
    if (settings.minimumActive && settings.minimum_W > capacity_W) {
        findings.append({HeatReclaimFinding::CapacityTooLow, capacity_W, settings.minimum_W});
        consistent = false;
    }
    return consistent;
}

} // namespace glacimo::desktop
