#pragma once
//! An AC stage on an MT pack that cannot carry its flash gas beside the LT
//! heat and the MT load: which of them gives way, and how far it is held.
//! One rule for every plant with an AC stage, decided by the loads alone so
//! that a plant follows it at every ambient.

#include <functional>

namespace glacimo {

//! Share of what the MT evaporators may miss of their load that a held stage
//! leaves them missing: the rest is room for the runs that follow.
constexpr double HeldMtSlackUsed = 0.5;

//! Whether an AC load of QeReqAC (W) gives way to the MT evaporators' load
//! QeReqMT (W) where the MT pack cannot carry both: where it is at least as
//! large. A smaller AC load keeps its load (unless the MT evaporators would
//! run backwards with it).
bool AcGivesWayToMtLoad(double QeReqAC, double QeReqMT);

//! Width within which the AC load held to what the MT pack carries is found
//! (W): a share of the smaller of the AC and MT loads (W), or a watt where
//! that is larger. The MT evaporators' heat moves with the AC load, and a
//! small MT load is missed by what a share of a large AC load moves.
double AcHoldTolerance_W(double QeReqAC, double QeReqMT);

//! What a held AC stage may take from the MT evaporators beyond their margin
//! (W) where the AC load gives way: Alone_W is their margin without the AC
//! stage (TAcStageRun::margin_W). Without it they get their load, or fall
//! short by what the MT pack lacks: the AC stage takes from them no more
//! than the rest of their slack beyond that; where they still meet their
//! load alone (within their slack), no more than half of what is left of
//! it, so that they still meet it. Units: W.
double AcLossAllowed_W(double Alone_W, double QeReqMT);

//! Whether an AC stage held to QeAcRun (W) falls short of its load QeReqAC
//! (W) by more than a share of it (or a watt): it then says so.
bool AcHeldShort(double QeAcRun, double QeReqAC);

//! What one calculation of the stages at an AC load gives the AC hold.
struct TAcStageRun {
    //! What the MT evaporators get beyond their load, less the share of
    //! their slack a held stage may take; a flow below nil counts as that
    //! flow's heat. Units: W.
    double margin_W = 0.0;
    //! The MT pack leaves its evaporators short for want of capacity: at its
    //! top, or with their flow below nil. Below its top it meets them,
    //! whatever its search's tolerance left.
    bool mtShort = false;
    //! Flow through the MT evaporators beyond the least the plant needs
    //! them to carry, over the MT levels: below nil where they would run
    //! backwards (or, where the plant asks for it, be starved), or where the
    //! MT pack moves nothing. Units: kg/s.
    double leastFlow_kgs = 0.0;
};

//! The stages calculated with the AC stage at a load (W); the results stay
//! those of the last call.
using TStagesAtAcLoad = std::function<TAcStageRun(double QeAc_W)>;

//! Holds an AC stage asked for QeReqAC (W) beside the MT load QeReqMT (W)
//! whose stages, at the AC load QeAcRun (W), left Now. Where the MT pack
//! cannot carry the AC stage's flash gas, an AC load that gives way
//! (AcGivesWayToMtLoad) is held to the load at which the MT evaporators get
//! theirs, or, where they fall short without the AC stage too, to the load
//! at which they lose no more than their slack to it; a smaller AC load is
//! held only where the MT evaporators' flow falls below the least they
//! need (Now.leastFlow_kgs below nil), to the load at which it reaches it.
//! QeAcRun is left at the load held to, and Stages last ran at it. True
//! where the AC stage was held.
bool HoldAcStage(double QeReqAC, double QeReqMT, const TAcStageRun& Now, double& QeAcRun,
                 const TStagesAtAcLoad& Stages);

} // namespace glacimo
