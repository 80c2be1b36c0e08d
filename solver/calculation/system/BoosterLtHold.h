#pragma once
//! A booster whose MT pack cannot carry the LT stage's heat: its evaporators
//! would give heat back (a negative flow through them). The LT stage is held
//! to what the MT pack carries: the LT load at which the MT evaporators'
//! flow is nil.

#include <functional>

namespace glacimo {

//! What one calculation of both stages at an LT load gives the hold.
struct TMtCarries {
    //! Least flow through the MT evaporators over the MT levels. Units: kg/s.
    double mMtEvap_kgs = 0.0;
    //! Flow of the liquid the LT evaporators take. Units: kg/s.
    double mLt_kgs = 0.0;
    //! Flow through the MT compressors' suction. Units: kg/s.
    double mSuction_kgs = 0.0;
    //! The MT pack runs at its top and still falls short of its load.
    bool mtAtTop = false;
};

//! Both stages calculated with the LT stage at a load (W); the results stay
//! those of the last call.
using TStagesAtLtLoad = std::function<TMtCarries(double QeLt_W)>;

//! From stages whose LT stage delivers QeLt_W (W) and leave Now, with the MT
//! evaporators' flow negative: the highest LT load at which that flow is not
//! negative and at most a trifle of the suction flow (or, where the MT pack
//! runs below its top there, the load found within a trifle of the LT
//! load). Stages is left at that load, which is returned; 0 where even a
//! trace of the LT load leaves the flow negative (Stages then last ran at
//! that trace).
double HeldLtLoad(double QeLt_W, const TMtCarries& Now, const TStagesAtLtLoad& Stages);

} // namespace glacimo
