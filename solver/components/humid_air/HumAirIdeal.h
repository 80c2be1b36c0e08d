#pragma once
//! Moist air as an ideal mixture of dry air and water vapour at a fixed total
//! pressure of 101350 Pa: saturation pressure, humidity ratio, enthalpy (with
//! liquid or ice fog beyond saturation), dew point, relative humidity,
//! wet-bulb temperature and density.
//!
//! Temperatures are in K, humidity ratios in kg water per kg dry air,
//! enthalpies in J per kg dry air (dry air at 0 °C has 0), relative humidity
//! as a fraction (1 = saturated) except where stated. Every function is pure;
//! the object holds no state and may be shared between threads.

namespace glacimo {

class TkemHumAirIdeal {
public:
    //! Partial pressure of the water vapour of humidity ratio W. Units: Pa.
    double PgW(double W) const;
    //! Saturation pressure of water vapour at T; 610.878 Pa (its value at
    //! 273.15 K) whenever the evaluation fails. Units: Pa.
    double PgSatT(double T) const;
    //! Density of the dry-air part. Units: kg/m³.
    double RhoDryTW(double T, double W) const;
    //! Density of the moist air. Units: kg/m³.
    double RhoWetTW(double T, double W) const;
    //! Specific heat of the moist air per kg dry air. Units: J/(kg K).
    double CpWetW(double W) const;
    //! Saturation humidity ratio at T. Units: kg/kg.
    double WSatT(double T) const;
    //! Humidity ratio of saturated air of enthalpy I (a fitted approximation
    //! of the inverse of ISatW). Units: kg/kg.
    double WSatI(double I) const;
    //! Enthalpy of air saturated with humidity ratio W. Units: J/kg.
    double ISatW(double W) const;
    //! Saturation (dew-point) temperature of humidity ratio W. Units: K.
    double TSatW(double W) const;
    //! Dew-point temperature of humidity ratio W. Units: K.
    double TdewW(double W) const;
    //! Humidity ratio whose dew point is TDew. Units: kg/kg.
    double WTDew(double TDew) const;
    //! Relative humidity of humidity ratio W at T. Units: fraction.
    double RHTW(double T, double W) const;
    //! Temperature at which humidity ratio W has relative humidity RH. Units: K.
    double TRHW(double RH, double W) const;
    //! Humidity ratio at T and relative humidity RH. Units: kg/kg.
    double WTRH(double T, double RH) const;
    //! Enthalpy at T and humidity ratio W, fog included. Units: J/kg.
    double ITW(double T, double W) const;
    //! Enthalpy at T and relative humidity RH. Units: J/kg.
    double ITRH(double T, double RH) const;
    //! Temperature of air of enthalpy I and humidity ratio W. Units: K.
    double TIW(double I, double W) const;
    //! Humidity ratio of air of enthalpy I at T, fog included. Units: kg/kg.
    double WTI(double T, double I) const;
    //! Relative humidity of air of enthalpy I at T. Units: fraction.
    double RHTI(double T, double I) const;
    //! Enthalpy (J/kg) and humidity ratio (kg/kg) at T and relative humidity RH.
    void IWTRH(double T, double RH, double& I, double& w) const;
    //! Enthalpy (J/kg) and humidity ratio (kg/kg) of saturated air at T.
    void IWsatT(double T, double& I, double& w) const;
    //! Specific enthalpy of liquid water (T ≥ 273.15 K) or ice. Units: J/kg.
    double hWater(double T) const;
    //! Wet-bulb temperature of air of enthalpy I and humidity ratio W; raises
    //! ESolverError "Error Message" when the iteration does not settle in 50
    //! passes. Units: K.
    double TwbIW(double I, double W) const;
    //! Wet-bulb temperature at T and relative humidity RH. Units: K.
    double TwbTRH(double T, double RH) const;
    //! Relative humidity from a psychrometer reading of dry-bulb and wet-bulb
    //! temperature. Units: %.
    double RHTdryTwb(double Tdry, double Twb) const;

private:
    using TSlopeFunction = double (TkemHumAirIdeal::*)(double T, double W) const;

    //! Newton iteration of TIW in the fog region from the start temperature
    //! TStart (K); returns its last estimate after 50 steps. Units: K.
    double SolveTIW(double I, double W, TSlopeFunction Slope, double TStart) const;
    //! dI/dT at fixed W with liquid fog. Units: J/(kg K).
    double DITDTWaterFog(double T, double W) const;
    //! dI/dT at fixed W with ice fog. Units: J/(kg K).
    double DITDTIceFog(double T, double W) const;
    //! dWs/dT of the saturation humidity ratio. Units: 1/K.
    double DWsDT(double T) const;
};

} // namespace glacimo
