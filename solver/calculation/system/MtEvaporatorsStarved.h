#pragma once
//! MT evaporators starved by the LT heat: the two-stage plants' MT pack
//! lifts the LT gas and feeds its own evaporators from what is left. A flow
//! that falls to a trifle of the suction flow while the evaporators miss their
//! load is the MT pack giving them too little; a small load that is met is
//! none, however small its share of the suction flow.

namespace glacimo {

class TkemPackResultLevels;

//! What the MT evaporators may miss of their load QeReqMT_W (W) and still
//! meet it: a share of it, or a watt where that is larger. Units: W.
double MtLoadSlack(double QeReqMT_W);

//! Least flow through the MT evaporators beyond what keeps them from being
//! starved, over the levels of Levels (two-stage state points) whose
//! compressors move refrigerant; 0 where none does. Units: kg/s. At every
//! such level the flow must not fall below nil; at the weighted level, where
//! the MT evaporators have a load (QeReqMT_W, W), it must also reach their
//! least share of the suction flow or the flow that carries that load within
//! its slack.
double MtEvaporatorsBeyondStarved(const TkemPackResultLevels& Levels, double QeReqMT_W);

//! What the MT evaporators get beyond their load QeReqMT_W (W), less the
//! share of their slack a held stage may take (HeldMtSlackUsed), at the
//! weighted level of Levels (two-stage state points); a flow below nil at a
//! level whose compressors move refrigerant counts as that flow's heat. Below
//! nil where the MT pack leaves them short; very low where it moves nothing.
//! Units: W.
double MtEvaporatorsBeyondLoad(const TkemPackResultLevels& Levels, double QeReqMT_W);

} // namespace glacimo
