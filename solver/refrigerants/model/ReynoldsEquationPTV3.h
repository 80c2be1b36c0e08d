#pragma once
//! Equation-of-state base of the third Reynolds form: pressure as a function
//! of volume and temperature with 19 coefficients and one exponential term,
//! its closed-form enthalpy and entropy, a vapour-pressure series and a
//! saturated-liquid-density series. One equation covers liquid, vapour and
//! supercritical states, so `xLiqGas` is ignored by every equation here.

#include "refrigerants/model/Refrigerant.h"

#include <array>
#include <cstdint>

namespace glacimo {

class TReynoldsEquationPTV3 : public TRefrigerant {
public:
    //! The base defaults, then dense states above the critical temperature
    //! are supported by the equation.
    TReynoldsEquationPTV3();

    //! Dew pressure; the critical pressure above 0.999999 TCK. Units: Pa.
    double PDewT(double T) const override;
    //! Slope of the dew-pressure curve; 0 above 0.999999 TCK. Units: Pa/K.
    double DPDewDT(double T) const override;
    //! Pressure. Units: Pa.
    double PTV(double T, double V, std::uint8_t xLiqGas) const override;
    //! Specific enthalpy including FHRef and FH0. Units: J/kg.
    double HTV(double T, double V, std::uint8_t xLiqGas) const override;
    //! Specific entropy including FSRef and FS0. Units: J/(kg K).
    double STV(double T, double V, std::uint8_t xLiqGas) const override;
    //! Saturated-liquid volume; 1/D1 above 0.999999 TCK. Units: m3/kg.
    double VBubT(double T) const override;

    //! Ideal-gas integral from FTRef to T: Mode 1 the energy integral of c0
    //! (J/kg), any other Mode the entropy integral of c0/T (J/(kg K)). Base:
    //! c0 = sum G_k T^(k-1), k = 1..8.
    virtual double c0Integral(double T, std::uint8_t Mode) const;
    //! Ideal-gas heat capacity, the temperature derivative of c0Integral's
    //! Mode 1 (a class that replaces c0Integral replaces this too). Units:
    //! J/(kg K).
    virtual double HeatCapacity0(double T) const;
    //! Saturated-liquid enthalpy and entropy as the base builds them (dew value
    //! less the latent heat) with the saturated-vapour volume solved once
    //! instead of twice; with a volume guess, the base's way.
    double HBubT(double T, double VGuess) const override;
    double SBubT(double T, double VGuess) const override;
    //! Pressure, enthalpy or entropy and their closed-form derivatives.
    TStateSlopes SlopesTV(double T, double V, TSlopePair Pair) const override;
    //! Pressure and its closed-form volume derivative (dVRel is not used).
    TPropertySlopes PressureVolumeSlopeTV(double T, double V, double dVRel) const override;

protected:
    //! Raises EAbstractError while the coefficients are not set (a class on
    //! this base whose equation is not built yet), and EMathError for a
    //! non-positive temperature or volume.
    void CheckState(double T, double V) const;
    //! Raises EAbstractError while the coefficients are not set.
    void CheckCoefficients() const;
    //! Tests the coefficients once; each constructor that fills them calls it
    //! last, so that the equations need not test them on every evaluation.
    void CoefficientsFilled();

    //! Coefficients A1..A19 of the pressure equation (SI).
    std::array<double, 19> A{};
    //! Exponent of the exponential term. Units: m6/kg2.
    double Gamma = 0.0;
    //! Gas constant. Units: J/(kg K).
    double RGas = 0.0;
    //! Vapour-pressure series F1..F8.
    std::array<double, 8> FS{};
    //! Reference temperature of the vapour-pressure series. Units: K.
    double Tp = 0.0;
    //! Saturated-liquid-density series D1..D6. Units: kg/m3.
    std::array<double, 6> DL{};
    //! Ideal-gas heat-capacity coefficients G1..G8.
    std::array<double, 8> G{};

private:
    //! Powers of the density rho = 1/V (kg/m3) and of tau = 1/T (1/K) and the
    //! exponential of one state, shared by the equations.
    struct TTerms {
        double T, V, rho, rho2, rho3, rho4, rho5, rho6, tau, tau2, tau3, tau4, e;
    };
    //! The terms of a checked state (CheckState).
    TTerms Terms(double T, double V) const;
    //! Pressure. Units: Pa.
    double Pressure(const TTerms& x) const;
    //! Density derivative of the pressure at constant temperature. Units: Pa m3/kg.
    double PressureDensitySlope(const TTerms& x) const;
    //! Internal energy without FHRef and FH0. Units: J/kg.
    double InternalEnergy(const TTerms& x) const;
    //! Entropy including FSRef and FS0. Units: J/(kg K).
    double Entropy(const TTerms& x) const;

    //! Saturated-liquid enthalpy (J/kg) or, with Entropy, entropy (J/(kg K))
    //! at T (K): the dew value less the latent heat (VDewT and RT), both from
    //! one saturated-vapour volume.
    double BubbleFromDew(double T, bool Entropy) const;

    //! Set by CoefficientsFilled when the coefficients make an equation.
    bool FCoefficientsSet = false;
};

} // namespace glacimo
