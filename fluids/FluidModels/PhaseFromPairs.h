#pragma once
//! Phase of a state given by (T, p), (p, v), (h, p), (p, s) or (h, s), and the
//! temperature and specific volume from (h, p), (h, s) or (p, s) with the
//! region found first.
//! Units: T in K, v in m3/kg, p in Pa, h in J/kg, s in J/(kg K).

#include "FluidModels/Equations.h"
#include "vaprix/Enumerations.h"

namespace VAPRIX {

//! Phase of (T, p): liquid, two-phase or vapour.
ErrCodes phase_Tp(const EquationsPtr& fluid, double T, double p, Phase& phase);
//! Phase of (p, v).
ErrCodes phase_pv(const EquationsPtr& fluid, double p, double v, Phase& phase);
//! Phase of (h, p).
ErrCodes phase_hp(const EquationsPtr& fluid, double h, double p, Phase& phase);
//! Phase of (p, s).
ErrCodes phase_ps(const EquationsPtr& fluid, double p, double s, Phase& phase);
//! Phase of (h, s): the first plausible solution of the vapour, liquid and
//! two-phase inversions, classified by `phase_Tv`; 1 when none is plausible.
ErrCodes phase_hs(const EquationsPtr& fluid, double h, double s, Phase& phase);

//! State from (h, p) in the region of `phase_hp`.
ErrCodes Tv_hp(const EquationsPtr& fluid, double h, double p, double& T, double& v);
//! State from (h, s) in the region of `phase_hs`.
ErrCodes Tv_hs(const EquationsPtr& fluid, double h, double s, double& T, double& v);
//! State from (p, s) in the region of `phase_ps`.
ErrCodes Tv_ps(const EquationsPtr& fluid, double p, double s, double& T, double& v);

} // namespace VAPRIX
