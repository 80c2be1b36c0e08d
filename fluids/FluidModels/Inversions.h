#pragma once
//! One-value inversions: the temperature on the bubble line, dew line or
//! critical isochore at which a boundary property has a given value, the
//! temperature at a given pressure and volume, and the specific volume at a
//! given temperature and pressure or quality.
//! Units: T in K, v in m3/kg, p in Pa, h in J/kg, s in J/(kg K), x in 1.
//! A failed inversion writes +infinity where its function says so.

#include "FluidModels/Equations.h"
#include "vaprix/Enumerations.h"

namespace VAPRIX {

//! Bubble temperature at pressure p. Units: K.
ErrCodes T_B_p(const EquationsPtr& fluid, double p, double& T);
//! Bubble temperature at specific enthalpy h. Units: K.
ErrCodes T_B_h(const EquationsPtr& fluid, double h, double& T);
//! Bubble temperature at specific entropy s. Units: K.
ErrCodes T_B_s(const EquationsPtr& fluid, double s, double& T);
//! Bubble temperature at specific volume v. Units: K.
ErrCodes T_B_v(const EquationsPtr& fluid, double v, double& T);
//! Dew temperature at pressure p. Units: K.
ErrCodes T_D_p(const EquationsPtr& fluid, double p, double& T);
//! `T_B_p` and `T_D_p` with the line's own pressure at the temperature
//! found, where the line's fast path found it (NaN otherwise): within the
//! residual tolerance of p, and what the line gives there. Units: K, Pa.
ErrCodes T_B_p(const EquationsPtr& fluid, double p, double& T, double& p_line);
ErrCodes T_D_p(const EquationsPtr& fluid, double p, double& T, double& p_line);
//! The same, given what the other line's search found at the same pressure
//! (its temperature and own pressure, NaN where it has not searched): where
//! the record's bubble and dew pressure lines are one line and that line's
//! fast path found the other temperature, it is this one too, found again
//! bit for bit; else the line is searched. Units: K, Pa.
ErrCodes T_B_p(const EquationsPtr& fluid, double p, double T_D, double p_D, double& T, double& p_line);
ErrCodes T_D_p(const EquationsPtr& fluid, double p, double T_B, double p_B, double& T, double& p_line);
//! Dew temperature at specific enthalpy h. Units: K.
ErrCodes T_D_h(const EquationsPtr& fluid, double h, double& T);
//! Dew temperature at specific entropy s. Units: K.
ErrCodes T_D_s(const EquationsPtr& fluid, double s, double& T);
//! Dew temperature at specific volume v. Units: K.
ErrCodes T_D_v(const EquationsPtr& fluid, double v, double& T);
//! Temperature on the critical isochore at pressure p. Units: K.
ErrCodes T_C_p(const EquationsPtr& fluid, double p, double& T);
//! Temperature on the critical isochore at specific enthalpy h. Units: K.
ErrCodes T_C_h(const EquationsPtr& fluid, double h, double& T);
//! Temperature on the critical isochore at specific entropy s. Units: K.
ErrCodes T_C_s(const EquationsPtr& fluid, double s, double& T);

//! Liquid temperature at (p, v). Units: K.
ErrCodes T_L_pv(const EquationsPtr& fluid, double p, double v, double& T);
//! Two-phase temperature at (p, v). Units: K.
ErrCodes T_TP_pv(const EquationsPtr& fluid, double p, double v, double& T);
//! Two-phase temperature at (v, x). Units: K.
ErrCodes T_TP_vx(const EquationsPtr& fluid, double v, double x, double& T);
//! Vapour temperature at (p, v), Newton on the equation of state. Units: K.
ErrCodes T_V_pv(const EquationsPtr& fluid, double p, double v, double& T);
//! Temperature at (p, v) with the region from `phase_pv`. Units: K.
ErrCodes T_pv(const EquationsPtr& fluid, double p, double v, double& T);

//! Liquid specific volume at (T, p). Units: m3/kg.
ErrCodes v_L_Tp(const EquationsPtr& fluid, double T, double p, double& v);
//! Two-phase specific volume at (T, p). Units: m3/kg.
ErrCodes v_TP_Tp(const EquationsPtr& fluid, double T, double p, double& v);
//! Two-phase specific volume at (T, x). Units: m3/kg.
ErrCodes v_TP_Tx(const EquationsPtr& fluid, double T, double x, double& v);
//! Vapour specific volume at (T, p), Newton on the equation of state. Units: m3/kg.
ErrCodes v_V_Tp(const EquationsPtr& fluid, double T, double p, double& v);
//! Specific volume at (T, p) with the region from `phase_Tp`. Units: m3/kg.
ErrCodes v_Tp(const EquationsPtr& fluid, double T, double p, double& v);

} // namespace VAPRIX
