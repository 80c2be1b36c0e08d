#pragma once
//! Catalogue members on the SI Martin-Hou equation (R123, R406A, R508A,
//! R508B) and on its kPa/kJ blend form (R410A): coefficient sets, the
//! saturation functions of the SI members and their transport correlations.

#include "refrigerants/bases/MartinHou.h"
#include "refrigerants/catalogue/CatalogueMember.h"

namespace glacimo {

class TRefrigR123 final : public TCatalogueMember<TRefrigR123, 37, TMartinHou> {
public:
    TRefrigR123();
    //! Vapour pressure. Units: Pa.
    double PDewT(double T) const override;
    //! Central difference of PDewT over +-1e-5 K. Units: Pa/K.
    double DPDewDT(double T) const override;
    //! Saturated-liquid volume. Units: m3/kg.
    double VBubT(double T) const override;
    //! Vapour volume at (T, S) by bisection over the vapour range. Units: m3/kg.
    double VTS(double T, double S, std::uint8_t xLiqGas, double VGuess) const override;
    //! No transport correlations: NotDefValue.
    double MuBubT(double T) const override;
    double MuGasTP(double T, double P) const override;
    double CondBubT(double T) const override;
    double CondGasTP(double T, double P) const override;
};

class TRefrigR406A final : public TCatalogueMember<TRefrigR406A, 28, TMartinHou> {
public:
    TRefrigR406A();
    //! Dew pressure (Antoine form). Units: Pa.
    double PDewT(double T) const override;
    //! Not given: NotDefValue.
    double DPDewDT(double T) const override;
    //! Bubble pressure (Antoine form). Units: Pa.
    double PBubT(double T) const override;
    //! Dew temperature, the exact inverse of PDewT (TGuess unused). Units: K.
    double TDewP(double P, double TGuess) const override;
    //! Bubble temperature, the exact inverse of PBubT (TGuess unused). Units: K.
    double TBubP(double P, double TGuess) const override;
    //! Saturated-liquid volume. Units: m3/kg.
    double VBubT(double T) const override;
    //! Heat of vaporisation at constant pressure. Units: J/kg.
    double RT(double T) const override;
    //! Saturated-liquid enthalpy plus FH0. Units: J/kg.
    double HBubT(double T, double VGuess) const override;
    //! Saturated-liquid entropy plus FS0. Units: J/(kg K).
    double SBubT(double T, double VGuess) const override;
    //! No transport correlations: NotDefValue.
    double MuBubT(double T) const override;
    double MuGasTP(double T, double P) const override;
    double CondBubT(double T) const override;
    double CondGasTP(double T, double P) const override;
};

class TRefrigR508A final : public TCatalogueMember<TRefrigR508A, 27, TMartinHou> {
public:
    TRefrigR508A();
    //! Dew pressure, inverting the dew-temperature cubic in ln P. Units: Pa.
    double PDewT(double T) const override;
    //! Not given: NotDefValue.
    double DPDewDT(double T) const override;
    //! Bubble pressure, inverting the bubble-temperature cubic. Units: Pa.
    double PBubT(double T) const override;
    //! Dew temperature, a cubic in ln P (TGuess unused). Units: K.
    double TDewP(double P, double TGuess) const override;
    //! Bubble temperature, a cubic in ln P (TGuess unused). Units: K.
    double TBubP(double P, double TGuess) const override;
    //! Saturated-liquid volume. Units: m3/kg.
    double VBubT(double T) const override;
    //! Heat of vaporisation. Units: J/kg.
    double RT(double T) const override;
    //! Saturated-liquid viscosity. Units: Pa s.
    double MuBubT(double T) const override;
    //! Vapour viscosity (independent of P). Units: Pa s.
    double MuGasTP(double T, double P) const override;
    //! Saturated-liquid thermal conductivity. Units: W/(m K).
    double CondBubT(double T) const override;
    //! Vapour thermal conductivity (independent of P). Units: W/(m K).
    double CondGasTP(double T, double P) const override;
};

class TRefrigR508B final : public TCatalogueMember<TRefrigR508B, 46, TMartinHou> {
public:
    TRefrigR508B();
    //! Dew pressure. Units: Pa.
    double PDewT(double T) const override;
    //! Not given: NotDefValue.
    double DPDewDT(double T) const override;
    //! Bubble pressure. Units: Pa.
    double PBubT(double T) const override;
    //! Saturated-liquid volume. Units: m3/kg.
    double VBubT(double T) const override;
    //! Saturated vapour minus saturated liquid enthalpy at T. Units: J/kg.
    double RT(double T) const override;
    //! Saturated-liquid enthalpy plus FH0. Units: J/kg.
    double HBubT(double T, double VGuess) const override;
    //! Vapour volume at (T, S) by bisection over the vapour range. Units: m3/kg.
    double VTS(double T, double S, std::uint8_t xLiqGas, double VGuess) const override;
    //! No transport correlations: NotDefValue.
    double MuBubT(double T) const override;
    double MuGasTP(double T, double P) const override;
    double CondBubT(double T) const override;
    double CondGasTP(double T, double P) const override;
};

class TRefrigR410A final : public TCatalogueMember<TRefrigR410A, 21, TMartinHouDuPont> {
public:
    TRefrigR410A();
    //! Saturated-liquid viscosity. Units: Pa s.
    double MuBubT(double T) const override;
    //! Vapour viscosity at the equation's vapour density. Units: Pa s.
    double MuGasTP(double T, double P) const override;
    //! Saturated-liquid thermal conductivity. Units: W/(m K).
    double CondBubT(double T) const override;
    //! Vapour thermal conductivity at the equation's vapour density. Units: W/(m K).
    double CondGasTP(double T, double P) const override;
};

} // namespace glacimo
