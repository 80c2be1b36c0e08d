#pragma once
//! A plant whose MT stage moves no refrigerant. The other stages stand on
//! it: the LT compressors discharge into its suction, and the AC or
//! parallel compressors take their gas from its receiver, which only its gas
//! cooler fills. Whatever stopped the MT stage (a capacity too low for its
//! load, no high-side or low-side operating point, its envelope, its
//! discharge temperature), they stand still with it.

#include "base/PackResults.h"

namespace glacimo {

class TkemPackResultLevels;

//! True when MtWeighted, the MT stage's time-weighted result, moves no
//! refrigerant through the MT compressors' suction: the stage runs at no
//! level.
bool MtMovesNoRefrigerant(const TkemPackResults& MtWeighted);

//! Where the MT stage Mt moves no refrigerant, stops the plant: every level
//! of Mt (its own compressors and the AC or parallel ones it holds) and of
//! the LT stage Lt becomes a pack standing still at the ambient TAmbK (K),
//! with no energy, no flow at any state point, no compressor and no fan
//! running, and no share of the time at the upper level. The lowest levels
//! (the least capacity each pack runs at) stay. True when it stopped them.
bool StopStagesOnStoppedMt(TkemPackResultLevels& Mt, TkemPackResultLevels& Lt, double TAmbK);

//! Stops the plant as StopStagesOnStoppedMt does, whatever the MT stage's
//! levels show: for an MT stage whose calculation found no operating point
//! although its levels carry figures of one.
void StopStages(TkemPackResultLevels& Mt, TkemPackResultLevels& Lt, double TAmbK);

} // namespace glacimo
