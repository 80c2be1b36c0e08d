#pragma once
//! The weighted result of a booster MT pack whose runs share the time (on
//! and off, or two combinations in turn): the time average as one cycle,
//! one set of state points in which every consumer of the liquid line gets
//! one liquid and every valve keeps the enthalpy.
#include "base/PackResults.h"
#include "base/PackTypes.h"

namespace glacimo {

class TRefrigerantWrapper;

//! Rewrites the state points of the weighted result R of an on/off MT pack
//! whose running combination is Hi. The LT flow keeps its flow and the AC
//! evaporators their load (their stages run on their own), the MT
//! evaporators take what is left of R's capacity; the receiver's vapour
//! share and the split of the flash gas stay those of Hi, the flows follow
//! from the nodes, and the mixed suction and discharge states from their
//! energy balances. Parallel compressors held to the flash gas of the
//! average run that much less, and AC compressors move the AC flow of the
//! average's liquid: their energies in R (weighted by ItWeight, 0 to 1) are
//! scaled with their flow. Returns that scale (1 where the flow is the one
//! R's energies move), by which their weight changes too.
double AverageBoosterOnOff(TkemPackResults& R, const TkemPackResults& Hi, double ItWeight, TIntermediateLoad Load,
                           const TRefrigerantWrapper& Refrig);

//! The same for the weighted result R of two running combinations Lo and Hi
//! whose liquid lines the LT suction gas (or a receiver without flash gas)
//! subcools apart: each stream of R carries the average of its own run's
//! states, so the liquid line's consumers get different liquids and its
//! valves seem to change the enthalpy. R becomes one cycle from its own
//! states and flows as above, the LT flow and the heat its suction gas takes
//! being the same in both runs. Returns the IT compressors' scale as above
//! (1, R unchanged, where both runs give one liquid or one does not run).
double AverageBoosterRuns(TkemPackResults& R, const TkemPackResults& Lo, const TkemPackResults& Hi, double ItWeight,
                          TIntermediateLoad Load, const TRefrigerantWrapper& Refrig);

} // namespace glacimo
