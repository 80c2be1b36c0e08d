#pragma once
//! Equation-of-state base of the second Reynolds form, a Benedict-Webb-Rubin
//! equation with 11 constants, with closed-form enthalpy and entropy and its
//! vapour-pressure and saturated-liquid-density series. One equation covers
//! liquid, vapour and supercritical states, so `xLiqGas` is ignored.

#include "refrigerants/model/Refrigerant.h"

#include <array>
#include <cstdint>

namespace glacimo {

class TReynoldsEquationPTV2 : public TRefrigerant {
public:
    //! The base defaults; dense states above the critical temperature are
    //! covered by the equation.
    TReynoldsEquationPTV2() { FSupportLiq = true; }

    //! Dew pressure; PCK above 0.999999 TCK. Units: Pa.
    double PDewT(double T) const override;
    //! Slope of the dew pressure; 0 above 0.999999 TCK. Units: Pa/K.
    double DPDewDT(double T) const override;
    //! Pressure. Units: Pa.
    double PTV(double T, double V, std::uint8_t xLiqGas) const override;
    //! Enthalpy, including FHRef and FH0. Units: J/kg.
    double HTV(double T, double V, std::uint8_t xLiqGas) const override;
    //! Entropy, including FSRef and FS0. Units: J/(kg K).
    double STV(double T, double V, std::uint8_t xLiqGas) const override;
    //! Saturated-liquid volume; 1/D1 above 0.999999 TCK. Units: m3/kg.
    double VBubT(double T) const override;

protected:
    //! Gas constant. Units: J/(kg K).
    double RGAS = 0.0;
    //! Second-virial constants.
    double A0 = 0.0;
    double B0 = 0.0;
    double C0 = 0.0;
    double D0 = 0.0;
    double E0 = 0.0;
    //! Third-virial and exponential-term constants.
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
    double d = 0.0;
    //! alpha of the sixth-power term.
    double Alfa = 0.0;
    //! gamma of the exponential term. Units: m6/kg2.
    double Gamma = 0.0;
    //! Vapour-pressure series F1..F8.
    std::array<double, 8> FS{};
    //! Reference temperature of the vapour-pressure series. Units: K.
    double TP = 0.0;
    //! Saturated-liquid density series D1..D6. Units: kg/m3.
    std::array<double, 6> DL{};
    //! Ideal-gas heat capacity at constant volume G1/T + G2 + G3 T + G4 T^2
    //! + G5 T^3 + G6 T^4. Units: J/(kg K).
    std::array<double, 6> G{};
};

} // namespace glacimo
