#pragma once
//! Heat capacities, isentropic exponent and speed of sound by one-sided
//! difference quotients: the liquid from the surfaces p_Tv_L and h_Tv_L
//! (steps towards lower T and smaller v), the vapour from the equation of
//! state (steps towards higher T and larger v). Steps are the equation of
//! state's dT (K) and relative dv. Units: cp, cv in J/(kg K), ka in 1, sn in
//! m/s; inputs T in K, v in m3/kg.

#include "FluidModels/Equations.h"
#include "vaprix/Enumerations.h"

namespace VAPRIX {

//! Isobaric heat capacity of the liquid. Units: J/(kg K).
ErrCodes cp_L_Tv(const EquationsPtr& fluid, double T, double v, double& cp);
//! Isobaric heat capacity of the vapour. Units: J/(kg K).
ErrCodes cp_V_Tv(const EquationsPtr& fluid, double T, double v, double& cp);
//! Isobaric heat capacity with automatic region; 6 in the two-phase region. Units: J/(kg K).
ErrCodes cp_Tv(const EquationsPtr& fluid, double T, double v, double& cp);

//! Isochoric heat capacity of the liquid. Units: J/(kg K).
ErrCodes cv_L_Tv(const EquationsPtr& fluid, double T, double v, double& cv);
//! Isochoric heat capacity of the vapour. Units: J/(kg K).
ErrCodes cv_V_Tv(const EquationsPtr& fluid, double T, double v, double& cv);
//! Isochoric heat capacity with automatic region. Units: J/(kg K).
ErrCodes cv_Tv(const EquationsPtr& fluid, double T, double v, double& cv);

//! Isentropic exponent of the liquid. Units: 1.
ErrCodes ka_L_Tv(const EquationsPtr& fluid, double T, double v, double& ka);
//! Isentropic exponent of the vapour. Units: 1.
ErrCodes ka_V_Tv(const EquationsPtr& fluid, double T, double v, double& ka);
//! Isentropic exponent with automatic region. Units: 1.
ErrCodes ka_Tv(const EquationsPtr& fluid, double T, double v, double& ka);

//! Speed of sound of the liquid; +infinity and 1 where the pressure does not
//! fall with v. Units: m/s.
ErrCodes sn_L_Tv(const EquationsPtr& fluid, double T, double v, double& sn);
//! Speed of sound of the vapour; +infinity and 1 where the pressure does not
//! fall with v. Units: m/s.
ErrCodes sn_V_Tv(const EquationsPtr& fluid, double T, double v, double& sn);
//! Speed of sound with automatic region. Units: m/s.
ErrCodes sn_Tv(const EquationsPtr& fluid, double T, double v, double& sn);

} // namespace VAPRIX
