#pragma once
//! Phase of a state given by temperature and specific volume, and the forward
//! fluid functions of (T, v) with the region chosen by that phase.
//! Units: T in K, v in m3/kg, p in Pa, h in J/kg, s in J/(kg K), x in 1.
//! Every function returns an `ErrCodes`; a non-finite value never comes with
//! result 0 (it comes with `errOutOfBounds`).

#include "FluidModels/Equations.h"
#include "FluidModels/LineMemo.h"
#include "vaprix/Enumerations.h"

namespace VAPRIX {

//! A state counts as vapour down to this factor times the dew-line value. Units: 1.
inline constexpr double kDewBand = 0.9999136832542497;
//! A state counts as liquid up to this factor times the bubble-line value. Units: 1.
inline constexpr double kBubbleBand = 1.0000863167457503;

//! True when all four two-phase slots p_Tv_TP, h_Tv_TP, s_Tv_TP and x_Tv_TP
//! hold an equation.
bool has_twophase_equations(const EquationsPtr& fluid);

//! Phase of (T, v): `liquid`, `twophase` or `vapour` (supercritical states
//! count as liquid below v_crit, vapour above).
ErrCodes phase_Tv(const EquationsPtr& fluid, double T, double v, Phase& phase);

//! Vapour quality: the clamped two-phase surface inside the dome (when the
//! record has two-phase equations), else the lever value, which may lie
//! outside [0, 1]. Units: 1.
ErrCodes x_TP_Tv(const EquationsPtr& fluid, double T, double v, double& x);
//! Two-phase pressure: the two-phase surface inside the dome, else linear in
//! the quality between the bubble and dew pressures. Units: Pa.
ErrCodes p_TP_Tv(const EquationsPtr& fluid, double T, double v, double& p);
//! Two-phase specific enthalpy, as `p_TP_Tv`. Units: J/kg.
ErrCodes h_TP_Tv(const EquationsPtr& fluid, double T, double v, double& h);
//! Two-phase specific entropy, as `p_TP_Tv`. Units: J/(kg K).
ErrCodes s_TP_Tv(const EquationsPtr& fluid, double T, double v, double& s);

//! The four two-phase functions above, with the boundary lines taken through
//! `memo`: the same values, each line evaluated once per temperature over the
//! memo's life.
ErrCodes x_TP_Tv(const EquationsPtr& fluid, double T, double v, double& x, LineMemo& memo);
ErrCodes p_TP_Tv(const EquationsPtr& fluid, double T, double v, double& p, LineMemo& memo);
ErrCodes h_TP_Tv(const EquationsPtr& fluid, double T, double v, double& h, LineMemo& memo);
ErrCodes s_TP_Tv(const EquationsPtr& fluid, double T, double v, double& s, LineMemo& memo);

//! Pressure with automatic region. Units: Pa.
ErrCodes p_Tv(const EquationsPtr& fluid, double T, double v, double& p);
//! Specific enthalpy with automatic region. Units: J/kg.
ErrCodes h_Tv(const EquationsPtr& fluid, double T, double v, double& h);
//! Specific entropy with automatic region. Units: J/(kg K).
ErrCodes s_Tv(const EquationsPtr& fluid, double T, double v, double& s);
//! Thermal conductivity with automatic region; `errNotDefined` in the
//! two-phase region. Units: as the fluid file, W/(m K).
ErrCodes cond_Tv(const EquationsPtr& fluid, double T, double v, double& cond);
//! Dynamic viscosity with automatic region; `errNotDefined` in the two-phase
//! region. Units: as the fluid file, Pa s.
ErrCodes visc_Tv(const EquationsPtr& fluid, double T, double v, double& visc);
//! Surface tension with automatic region; `errNotDefined` in the two-phase
//! region. Units: as the fluid file, N/m.
ErrCodes surf_Tv(const EquationsPtr& fluid, double T, double v, double& surf);

} // namespace VAPRIX
