#include "results/evaluation/HeatReclaimCheck.h"

#include "results/evaluation/StatePointExtraction.h"

#include <cmath>

namespace glacimo::desktop {

bool evaluateHeatReclaim(const CSolverCyclePoints& points, const HeatReclaimSettings& settings,
                         double& capacity_W, QVector<HeatReclaimFinding>& findings)
{
    capacity_W = kNoValue;
    findings.clear();
    StatePointMap sp;
    if (!extractStatePoints(points, {4, 5, 6}, sp, 1))
        return false;
    if (!settings.active)
        return true;

    const FluidState p4 = statePoint(sp, 4);
    const FluidState p5 = statePoint(sp, 5);
    const FluidState p6 = statePoint(sp, 6);
    const double Tset = settings.Tset_K;
    bool consistent = true;
    // The reclaimed heat must come from between discharge and gas-cooler outlet.
    if (p4.T - Tset < 1e-10) {
        findings.append({HeatReclaimFinding::SetAboveDischarge, Tset, p4.T});
        consistent = false;
    }
    if (Tset - p6.T < 1e-10) {
        findings.append({HeatReclaimFinding::SetBelowGasCoolerOut, Tset, p6.T});
        consistent = false;
    }
    if (std::fabs(p4.spare - p5.spare) > 1e-10) {
        findings.append({HeatReclaimFinding::MassFlowMismatch, p4.spare, p5.spare});
        consistent = false;
    }
    capacity_W = (p4.h - p5.h) * p4.spare;
    if (settings.minimumActive && settings.minimum_W > capacity_W) {
        findings.append({HeatReclaimFinding::CapacityTooLow, capacity_W, settings.minimum_W});
        consistent = false;
    }
    return consistent;
}

} // namespace glacimo::desktop
