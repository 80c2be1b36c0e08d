#pragma once
//! Equation-of-state base of the fourth Reynolds form, a 32-term modified
//! Benedict-Webb-Rubin equation, with its residual energy and entropy in
//! closed form, an ideal-gas part with a Planck-Einstein term, and its own
//! vapour-pressure and saturated-liquid-density series. One equation covers
//! liquid, vapour and supercritical states, so `xLiqGas` is ignored.

#include "refrigerants/model/Refrigerant.h"

#include <array>
#include <cstdint>

namespace glacimo {

class TReynoldsEquationPTV4 : public TRefrigerant {
public:
    //! The base defaults; dense states above the critical temperature are
    //! covered by the equation.
    TReynoldsEquationPTV4() { FSupportLiq = true; }

    //! Dew pressure; no value at or above TCK. Units: Pa.
    double PDewT(double T) const override;
    //! Slope of the dew pressure. Units: Pa/K.
    double DPDewDT(double T) const override;
    //! Pressure. Units: Pa.
    double PTV(double T, double V, std::uint8_t xLiqGas) const override;
    //! Enthalpy, including FHRef and FH0. Units: J/kg.
    double HTV(double T, double V, std::uint8_t xLiqGas) const override;
    //! Entropy, including FSRef and FS0. Units: J/(kg K).
    double STV(double T, double V, std::uint8_t xLiqGas) const override;
    //! Saturated-liquid volume; 1/D1 above 0.999999 TCK. Units: m3/kg.
    double VBubT(double T) const override;

    //! Ideal-gas integral from FTRef to T: Mode 1 the integral of cv0 (J/kg),
    //! any other Mode that of cv0/T (J/(kg K)).
    virtual double c0Integral(double T, std::uint8_t Mode) const;

    //! The terms of the 32-term equation with coefficients `A` at T and rho:
    //! the pressure less rho R T (Pa), the residual internal energy (J/kg)
    //! and the residual entropy (J/(kg K)), each linear in A.
    static void ResidualTerms(const std::array<double, 32>& A, double gamma, double T, double rho, double& P, double& U,
                              double& S);

protected:
    //! The ideal-gas integral of cv0 = G1/T^3 + G2/T^2 + G3/T + G4 + G5 T
    //! + G6 T^2 + G7 T^3 + G8 u^2 e^u/(e^u - 1)^2, u = beta/T, from Tr to T:
    //! Mode 1 in J/kg, any other Mode of cv0/T in J/(kg K).
    static double PlanckEinsteinIntegral(const std::array<double, 8>& G, double beta, double Tr, double T,
                                         std::uint8_t Mode);
    //! Raises EAbstractError while the 32 coefficients are not set (a member
    //! whose pressure equation is not available).
    void CheckPressureEquation() const;

    //! Coefficients A1..A32 of the pressure equation (SI).
    std::array<double, 32> A{};
    //! gamma of the exponential terms. Units: m6/kg2.
    double Gamma = 0.0;
    //! Gas constant. Units: J/(kg K).
    double RGas = 0.0;
    //! Vapour-pressure series F1..F9.
    std::array<double, 9> FS{};
    //! Exponent of the (TCK - T) term of the vapour pressure.
    double Alpha = 0.0;
    //! Saturated-liquid density series D1..D6. Units: kg/m3.
    std::array<double, 6> DL{};
    //! Ideal-gas heat-capacity coefficients G1..G8 (see PlanckEinsteinIntegral).
    std::array<double, 8> G{};
    //! Characteristic temperature of the Planck-Einstein term. Units: K.
    double Beta = 0.0;
};

} // namespace glacimo
