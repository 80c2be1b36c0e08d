#pragma once
//! The three Martin-Hou equation-of-state bases: pressure as a function of
//! temperature and specific volume with closed-form enthalpy and entropy.
//! A refrigerant on one of them fills the coefficient fields in its
//! constructor. Every operation takes and returns SI values; `xLiqGas` is
//! ignored (one equation covers both phases).

#include "refrigerants/model/Refrigerant.h"

#include <array>
#include <cstdint>

namespace glacimo {

//! Martin-Hou equation with coefficients in English engineering units
//! (degR, psia, ft3/lb, Btu/lb) and its own vapour-pressure and
//! saturated-liquid-density series.
class TMartinHouUK : public TRefrigerant {
public:
    //! Vapour-pressure series. Units: Pa.
    double PDewT(double T) const override;
    //! Slope of the vapour-pressure series. Units: Pa/K.
    double DPDewDT(double T) const override;
    //! Pressure. Units: Pa.
    double PTV(double T, double V, std::uint8_t xLiqGas) const override;
    //! Enthalpy, including FHRef (Btu/lb) and FH0. Units: J/kg.
    double HTV(double T, double V, std::uint8_t xLiqGas) const override;
    //! Entropy, including FSRef (Btu/(lb degR)) and FS0. Units: J/(kg K).
    double STV(double T, double V, std::uint8_t xLiqGas) const override;
    //! Saturated-liquid volume from the density series; 1/(d1 16.01891)
    //! above 0.999999 TCKR. Units: m3/kg.
    double VBubT(double T) const override;

protected:
    //! Temperature on the equation's absolute scale. Units: degR.
    double Rankine(double T) const;
    //! Pressure of the equation at the equation's own T'' (degR) and v'
    //! (ft3/lb). Units: psia.
    double PressurePsia(double TR, double v_ft3lb) const;

    //! A2..A6. Units: psia (ft3/lb)^i.
    std::array<double, 5> AP{};
    //! B2..B6. Units: those of AP per degR.
    std::array<double, 5> BP{};
    //! C2..C6. Units: those of AP.
    std::array<double, 5> CP{};
    //! Gas constant of the equation. Units: psia ft3/(lb degR).
    double R = 0.0;
    //! Co-volume. Units: ft3/lb.
    double b = 0.0;
    //! k of exp(-k T/Tc).
    double K = 0.0;
    //! alpha of the sixth term; <= 0 switches the term off. Units: lb/ft3.
    double Alpha = 0.0;
    //! C' of the sixth term.
    double CDot = 0.0;
    //! Ideal-gas heat capacity g1 + g2 T + g3 T^2 + g4 T^3 + g5/T^2.
    //! Units: Btu/(lb degR), T in degR.
    std::array<double, 5> CPg{};
    //! Offset from degF to the equation's absolute scale. Units: degR.
    double RF = 0.0;
    //! Critical temperature on the equation's scale. Units: degR.
    double TCKR = 0.0;
    //! Saturated-liquid density series d1..d7. Units: lb/ft3.
    std::array<double, 7> DL{};
    //! Vapour-pressure series p1..p6 (psia, degR).
    std::array<double, 6> SP{};
};

//! Martin-Hou equation with SI coefficients; the refrigerant supplies its
//! saturation functions.
class TMartinHou : public TRefrigerant {
public:
    //! Pressure. Units: Pa.
    double PTV(double T, double V, std::uint8_t xLiqGas) const override;
    //! Enthalpy, including FHRef and FH0. Units: J/kg.
    double HTV(double T, double V, std::uint8_t xLiqGas) const override;
    //! Entropy, including FSRef and FS0. Units: J/(kg K).
    double STV(double T, double V, std::uint8_t xLiqGas) const override;

protected:
    //! A2..A6. Units: Pa (m3/kg)^i.
    std::array<double, 5> AP{};
    //! B2..B6. Units: those of AP per K.
    std::array<double, 5> BP{};
    //! C2..C6. Units: those of AP.
    std::array<double, 5> CP{};
    //! Gas constant. Units: J/(kg K).
    double R = 0.0;
    //! Co-volume. Units: m3/kg.
    double b = 0.0;
    //! k of exp(-k T/TCK).
    double K = 0.0;
    //! alpha of the sixth term; <= 0 switches the term off. Units: kg/m3.
    double Alpha = 0.0;
    //! C' of the sixth term.
    double CDot = 0.0;
    //! Ideal-gas heat capacity g1 + g2 T + g3 T^2 + g4 T^3 + g5 T^4 + g6/T
    //! + g7/T^2 + g8/T^3 + g9/T^4 (index 0 is g1). Units: J/(kg K).
    std::array<double, 9> CPg{};
};

//! Martin-Hou equation in kPa and kJ with four virial terms and bubble-,
//! dew-pressure, liquid-density and liquid-enthalpy series, for a blend.
class TMartinHouDuPont : public TRefrigerant {
public:
    //! Dew-pressure series. Units: Pa.
    double PDewT(double T) const override;
    //! Not given by the series: NotDefValue.
    double DPDewDT(double T) const override;
    //! Pressure. Units: Pa.
    double PTV(double T, double V, std::uint8_t xLiqGas) const override;
    //! Enthalpy, including FHRef (kJ/kg) and FH0. Units: J/kg.
    double HTV(double T, double V, std::uint8_t xLiqGas) const override;
    //! Entropy, including FSRef (kJ/(kg K)) and FS0. Units: J/(kg K).
    double STV(double T, double V, std::uint8_t xLiqGas) const override;
    //! Saturated-liquid volume; VCK above 0.999999 TCK. Units: m3/kg.
    double VBubT(double T) const override;
    //! Bubble-pressure series. Units: Pa.
    double PBubT(double T) const override;
    //! Heat of vaporisation at constant pressure: the vapour at T and its dew
    //! pressure minus the liquid boiling at that pressure. Units: J/kg.
    double RT(double T) const override;
    //! Saturated-liquid enthalpy series plus FH0 (FHRef is not added; VGuess
    //! is ignored). Units: J/kg.
    double HBubT(double T, double VGuess) const override;
    //! Damped Newton search on PBubT; NotDefValue without convergence. Units: K.
    double TBubP(double P, double TGuess) const override;

protected:
    //! Pressure of the equation. Units: kPa.
    double PressurekPa(double T, double V) const;

    //! Gas constant. Units: kJ/(kg K).
    double R = 0.0;
    //! Co-volume. Units: m3/kg.
    double BV = 0.0;
    //! k of exp(-k T/TCK).
    double K = 0.0;
    //! A2..A5 (fifth entry unused). Units: kPa (m3/kg)^i.
    std::array<double, 5> AP{};
    //! B2..B5 (fifth entry unused).
    std::array<double, 5> BP{};
    //! C2..C5 (fifth entry unused).
    std::array<double, 5> CP{};
    //! Ideal-gas heat capacity g1 + g2 T + g3 T^2 + g4 T^3. Units: kJ/(kg K).
    std::array<double, 4> CPg{};
    //! Saturated-liquid density ratio series rho/rho_c, d1..d5.
    std::array<double, 5> DL{};
    //! Bubble-pressure series f0..f5 and the shift of its variable.
    std::array<double, 6> PF{};
    double XPF = 0.0;
    //! Dew-pressure series q0..q5 and the shift of its variable.
    std::array<double, 6> PG{};
    double XPG = 0.0;
    //! Saturated-liquid enthalpy series e0..e5 (kJ/kg) and the shift of its
    //! variable.
    std::array<double, 6> HL{};
    double XHL = 0.0;
};

} // namespace glacimo
