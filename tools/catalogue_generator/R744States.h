#pragma once
//! The states the compressor model needs, from the solver's R744 equation of
//! state, in the catalogue's units (°C, bar, kJ/kg, m³/kg).

#include "refrigerants/r744/RefrigR744.h"

namespace catalogue_generator {

class R744States {
public:
    //! Critical pressure. Units: bar.
    double critical_pressure_bar() const;
    //! Critical temperature. Units: °C.
    double critical_temperature_C() const;
    //! Saturation pressure at `t_C` (below the critical point). Units: bar.
    double saturation_pressure_bar(double t_C) const;
    //! Saturation temperature at `p_bar` (below the critical pressure). Units: °C.
    double saturation_temperature_C(double p_bar) const;

    //! Vapour at `t_C`, `p_bar`: enthalpy (kJ/kg), entropy (kJ/(kg K)), volume (m³/kg).
    struct State {
        double h_kJkg;
        double s_kJkgK;
        double v_m3kg;
    };
    State vapour(double t_C, double p_bar) const;
    //! Liquid (or dense supercritical fluid) at `t_C`, `p_bar`: enthalpy, kJ/kg.
    double liquid_enthalpy(double t_C, double p_bar) const;
    //! Saturated liquid / vapour enthalpy at `p_bar`. Units: kJ/kg.
    double bubble_enthalpy(double p_bar) const;
    double dew_enthalpy(double p_bar) const;
    //! Enthalpy after isentropic compression from entropy `s_kJkgK` to `p_bar`. Units: kJ/kg.
    double isentropic_enthalpy(double s_kJkgK, double p_bar) const;
    //! Vapour state at `p_bar` with enthalpy `h_kJkg`.
    State vapour_ph(double p_bar, double h_kJkg) const;

private:
    glacimo::TRefrigR744 fluid_;
};

} // namespace catalogue_generator
