#pragma once
//! The weighted result of a booster MT pack that cycles on and off: the time
//! average of its running combination as one set of state points.

#include "base/PackResults.h"
#include "base/PackTypes.h"

namespace glacimo {

class TRefrigerantWrapper;

//! Rewrites the state points of the weighted result R of an on/off MT pack
//! whose running combination is Hi. The LT flow and the AC load keep their
//! flows (their stages run on their own), the MT evaporators take what is
//! left of R's capacity; the receiver's vapour share and the split of the
//! flash gas stay those of Hi, the flows follow from the nodes, and the
//! mixed suction and discharge states from their energy balances.
//! Parallel compressors held to the flash gas of the average run that much
//! less: their energies in R are scaled down with their flow. Returns that
//! scale (1 where they are not held), by which their weight shrinks too.
double AverageBoosterOnOff(TkemPackResults& R, const TkemPackResults& Hi, TIntermediateLoad Load,
                           const TRefrigerantWrapper& Refrig);

} // namespace glacimo
