#pragma once
//! The result levels of a booster (configurations 1 and 2) as one cycle
//! each: the LT pack's levels carry the LT flow the MT pack's levels were
//! found with, on the liquid those MT levels give it.

namespace glacimo {

class TkemPackResults;
class TkemPackResultLevels;

//! The LT result Lt fed with the liquid of the MT result Mt: its liquid
//! states (after the suction heat exchanger, the liquid line and the
//! evaporator inlet) become the MT liquid line's, and its capacities (Qe,
//! QeStar, Qc and the COPs) those its flow carries from there.
void LtOnLiquidOf(TkemPackResults& Lt, const TkemPackResults& Mt);

//! Every LT level becomes the LT pack's weighted result (its time average
//! where it runs on and off or between two steps: the flow the MT levels
//! were found with) on the liquid of the MT level of the same name, and all
//! off (at the ambient TAmbK, K) where that MT level carries no LT flow. The
//! upper LT level then holds for the whole time: the LT weights become 1.
void PairLtLevelsWithMt(TkemPackResultLevels& Lt, const TkemPackResultLevels& Mt, double TAmbK);

} // namespace glacimo
