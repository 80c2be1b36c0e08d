#pragma once
//! The solver's R744 model as the reference of the fluid file: its
//! vapour-pressure series, saturated-liquid-density series and equation of
//! state, with every volume root converged to round-off instead of the
//! solver's 1e-4 stopping test, so that the fit follows the model's equations
//! and not the scatter of its iterations.

#include "refrigerants/r744/RefrigR744.h"

namespace glacimo::r744file {

//! Both saturation lines at one temperature. Units: Pa, m3/kg, J/kg, J/(kg K).
struct SaturationState {
    double p;
    double v_bubble;
    double v_dew;
    double h_bubble;
    double h_dew;
    double s_bubble;
    double s_dew;
};

//! Values of one state of the equation of state. Units: Pa, J/kg, J/(kg K).
struct StateValues {
    double p;
    double h;
    double s;
};

class R744Reference {
public:
    //! Critical temperature. Units: K.
    double T_crit() const { return model_.TCK(); }
    //! Critical pressure. Units: Pa.
    double p_crit() const { return model_.PCK(); }
    //! Critical specific volume. Units: m3/kg.
    double v_crit() const { return model_.VCK(); }
    //! Molar mass. Units: kg/mol.
    double molar_mass() const { return model_.RMOL() / 1000.0; }
    //! Lowest temperature of the model (the triple point). Units: K.
    double T_triple() const { return model_.TMIN(); }

    //! Saturation pressure of the vapour-pressure series. Units: Pa.
    double saturation_pressure(double T) const;
    //! Saturation temperature at p below the critical pressure. Units: K.
    double saturation_temperature(double p) const;
    //! Both saturation lines at T (K) below the critical temperature: the
    //! model's pressure and liquid-density series, the dew volume as the
    //! vapour root of the equation of state at that pressure, the bubble
    //! enthalpy and entropy by Clausius-Clapeyron from the dew line.
    SaturationState saturation(double T) const;

    //! Pressure, enthalpy and entropy of the equation of state at T (K) and
    //! v (m3/kg).
    StateValues state(double T, double v) const;
    //! Liquid (or dense supercritical) volume at T (K) and p (Pa). Units: m3/kg.
    double liquid_volume(double T, double p) const;
    //! Vapour (or supercritical gas) volume at T (K) and p (Pa): the largest
    //! root. Units: m3/kg.
    double vapour_volume(double T, double p) const;

    //! Gas viscosity at T (K) and v (m3/kg) of the equation of state. Units: Pa s.
    double vapour_viscosity(double T, double v) const;
    //! Gas thermal conductivity at T (K) and v (m3/kg). Units: W/(m K).
    double vapour_conductivity(double T, double v) const;
    //! Saturated-liquid viscosity. Units: Pa s.
    double bubble_viscosity(double T) const { return model_.MuBubT(T); }
    //! Saturated-liquid thermal conductivity. Units: W/(m K).
    double bubble_conductivity(double T) const { return model_.CondBubT(T); }
    //! Saturated-vapour viscosity. Units: Pa s.
    double dew_viscosity(double T) const;
    //! Saturated-vapour thermal conductivity. Units: W/(m K).
    double dew_conductivity(double T) const;
    //! Surface tension of the saturated liquid. Units: N/m.
    double surface_tension(double T) const { return TRefrigR744::SigmaBubT(T); }

    //! The solver's model itself, with its own iterations.
    const TRefrigR744& model() const { return model_; }

private:
    //! Root of PTV(T, v) = p near `guess`, bracketed by widening steps around
    //! the guess and refined to round-off.
    double polish_volume(double T, double p, double guess) const;

    TRefrigR744 model_;
};

} // namespace glacimo::r744file
