#pragma once
//! Temperature and specific volume of a state in one region (liquid L,
//! two-phase TP, vapour V) from two properties.
//! Units: T in K, v in m3/kg, p in Pa, h in J/kg, s in J/(kg K), x in 1.
//! A failed iteration writes +infinity to both outputs.

#include "FluidModels/Equations.h"
#include "vaprix/Enumerations.h"

#include <limits>

namespace VAPRIX {

//! Estimated critical specific enthalpy: the mean of the dew and bubble
//! enthalpies just below T_crit and the critical-isochore enthalpy just above
//! it (those present and evaluable); 1 with none. Units: J/kg.
ErrCodes estimate_h_crit(const EquationsPtr& fluid, double& h_c);

//! Saturation temperatures at the pressure of a state that its phase test
//! found already (NaN where it did not), and above the critical pressure the
//! temperature on the critical isochore: the region solvers that take them
//! use them instead of searching the same lines again. Units: K. With them
//! the values of the tested property (h or s) on the bubble line at T_B and
//! on the dew line at T_D, which the two-phase solver need not evaluate
//! again. Units: J/kg or J/(kg K).
struct KnownSaturation {
    double T_B = std::numeric_limits<double>::quiet_NaN();
    double T_D = std::numeric_limits<double>::quiet_NaN();
    double T_C = std::numeric_limits<double>::quiet_NaN();
    double y_B = std::numeric_limits<double>::quiet_NaN();
    double y_D = std::numeric_limits<double>::quiet_NaN();
    //! The bubble and dew lines' own pressures at T_B and T_D, where the
    //! line solvers' fast paths gave them. Units: Pa.
    double p_B = std::numeric_limits<double>::quiet_NaN();
    double p_D = std::numeric_limits<double>::quiet_NaN();
};

//! The (h, p) and (p, s) solvers of the liquid and two-phase regions with
//! the saturation temperatures already known.
ErrCodes Tv_L_hp_known(const EquationsPtr& fluid, double h, double p, const KnownSaturation& known, double& T,
                       double& v);
ErrCodes Tv_L_ps_known(const EquationsPtr& fluid, double p, double s, const KnownSaturation& known, double& T,
                       double& v);
ErrCodes Tv_TP_hp_known(const EquationsPtr& fluid, double h, double p, const KnownSaturation& known, double& T,
                        double& v);
ErrCodes Tv_TP_ps_known(const EquationsPtr& fluid, double p, double s, const KnownSaturation& known, double& T,
                        double& v);

//! Liquid state from (h, p).
ErrCodes Tv_L_hp(const EquationsPtr& fluid, double h, double p, double& T, double& v);
//! Liquid state from (p, s).
ErrCodes Tv_L_ps(const EquationsPtr& fluid, double p, double s, double& T, double& v);
//! Liquid state from (h, s).
ErrCodes Tv_L_hs(const EquationsPtr& fluid, double h, double s, double& T, double& v);

//! Two-phase state from (h, p).
ErrCodes Tv_TP_hp(const EquationsPtr& fluid, double h, double p, double& T, double& v);
//! Two-phase state from (p, s).
ErrCodes Tv_TP_ps(const EquationsPtr& fluid, double p, double s, double& T, double& v);
//! Two-phase state from (p, x).
ErrCodes Tv_TP_px(const EquationsPtr& fluid, double p, double x, double& T, double& v);
//! Two-phase state from (h, s).
ErrCodes Tv_TP_hs(const EquationsPtr& fluid, double h, double s, double& T, double& v);
//! Two-phase state from (h, x).
ErrCodes Tv_TP_hx(const EquationsPtr& fluid, double h, double x, double& T, double& v);
//! Two-phase state from (s, x).
ErrCodes Tv_TP_sx(const EquationsPtr& fluid, double s, double x, double& T, double& v);

//! Vapour state from (h, p), Newton on the equation of state.
ErrCodes Tv_V_hp(const EquationsPtr& fluid, double h, double p, double& T, double& v);
//! Vapour state from (p, s), Newton on the equation of state.
ErrCodes Tv_V_ps(const EquationsPtr& fluid, double p, double s, double& T, double& v);
//! Vapour state from (h, s), Newton on the equation of state.
ErrCodes Tv_V_hs(const EquationsPtr& fluid, double h, double s, double& T, double& v);

} // namespace VAPRIX
