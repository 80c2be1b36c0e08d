/*
 * Compares the liquid share of the receiver's feed with the share it would have if the outlet were
 * at ambient temperature and the same pressure. The real share comes from mass flows, the other
 * from an enthalpy balance between the receiver's liquid and vapour. Starvation is reported only
 * when the real share is below the limit and the other reaches it.
 */
#include "results/evaluation/ApproachLimit.h"

#include "foundation/fluid/FluidHelpers.h"
#include "foundation/fluid/FluidState.h"
#include "results/evaluation/StatePointExtraction.h"

#include <algorithm>
#include <cmath>

namespace glacimo::desktop {

namespace {

//! Critical pressure of R744. Units: Pa.
constexpr double kR744CriticalPressure_Pa = 7.3773e6;

} // namespace

ApproachStarvation approachStarvation(const ::CSolverCycleInputs& inputs, const CSolverCyclePoints& points)
{
    ApproachStarvation a;
    a.ambient_K = inputs.Tamb;
    StatePointMap sp;
    extractStatePoints(points,
                       {CSOLVER_POINT_GAS_COOLER_OUT, CSOLVER_POINT_RECEIVER_IN, CSOLVER_POINT_RECEIVER_LIQUID,
                        CSOLVER_POINT_RECEIVER_VAPOUR},
                       sp);
    const FluidState outlet = statePoint(sp, CSOLVER_POINT_GAS_COOLER_OUT);
    const FluidState liquid = statePoint(sp, CSOLVER_POINT_RECEIVER_LIQUID);
    const FluidState vapour = statePoint(sp, CSOLVER_POINT_RECEIVER_VAPOUR);
    const double fed_kgs = massFlow(sp, CSOLVER_POINT_RECEIVER_IN);
    a.outlet_K = outlet.T;
    a.transcritical = outlet.p > kR744CriticalPressure_Pa;
    // Written as negations so that NaN also ends here, as does a zero feed, which is divided by
    // below; starved stays false.
    if (!(fed_kgs > 0.0) || !(vapour.h > liquid.h) || !(outlet.T > inputs.Tamb))
        return a;
    a.liquidShare = massFlow(sp, CSOLVER_POINT_RECEIVER_LIQUID) / fed_kgs;
    // The same pressure with the outlet at the air: what the receiver would
    // be fed without the approach.
    FluidState atTheAir;
    if (!fill_fluid_state_pT("R744", outlet.p, inputs.Tamb, atTheAir))
        return a;
    // With vapour at 440, liquid at 200 and the outlet at 260 kJ/kg this gives 180 / 240 = 0.75;
    // the bounds catch an outlet outside that range.
    a.liquidShareAtTheAir = std::min(1.0, std::max(0.0, (vapour.h - atTheAir.h) / (vapour.h - liquid.h)));
    a.starved = a.liquidShare < kStarvedLiquidShare && a.liquidShareAtTheAir >= kStarvedLiquidShare;
    return a;
}

} // namespace glacimo::desktop
