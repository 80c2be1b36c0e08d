#pragma once
//! Catalogue members on the Reynolds equations: R170, R290, R600a (form 2),
//! R740, R1150, R1270 (form 3), R728, R732, R729, R50, R702 (form 4). Each
//! constructor stores the coefficients its base evaluates; members without
//! transport correlations answer NotDefValue for them.

#include "refrigerants/bases/ReynoldsEquationPTV2.h"
#include "refrigerants/bases/ReynoldsEquationPTV4.h"
#include "refrigerants/catalogue/CatalogueMember.h"
#include "refrigerants/model/ReynoldsEquationPTV3.h"

namespace glacimo {

//! Transport operations of a member without transport correlations: all
//! four answer NotDefValue.
template <class TBase>
class TWithoutTransport : public TBase {
public:
    double MuBubT(double) const override { return NotDefValue; }
    double MuGasTP(double, double) const override { return NotDefValue; }
    double CondBubT(double) const override { return NotDefValue; }
    double CondGasTP(double, double) const override { return NotDefValue; }
};

class TRefrigR170 final : public TCatalogueMember<TRefrigR170, 40, TWithoutTransport<TReynoldsEquationPTV2>> {
public:
    TRefrigR170();
};

class TRefrigR290 final : public TCatalogueMember<TRefrigR290, 7, TReynoldsEquationPTV2> {
public:
    TRefrigR290();
    double MuBubT(double T) const override;
    double MuGasTP(double T, double P) const override;
    double CondBubT(double T) const override;
    double CondGasTP(double T, double P) const override;
};

class TRefrigR600a final : public TCatalogueMember<TRefrigR600a, 9, TReynoldsEquationPTV2> {
public:
    TRefrigR600a();
    double MuBubT(double T) const override;
    double MuGasTP(double T, double P) const override;
    double CondBubT(double T) const override;
    double CondGasTP(double T, double P) const override;
};

class TRefrigR740 final : public TCatalogueMember<TRefrigR740, 41, TWithoutTransport<TReynoldsEquationPTV3>> {
public:
    TRefrigR740();
    //! Ideal gas of constant cv0 = 312.192 J/(kg K) from FTRef: Mode 1 in
    //! J/kg, any other Mode in J/(kg K).
    double c0Integral(double T, std::uint8_t Mode) const override;
    //! The constant cv0. Units: J/(kg K).
    double HeatCapacity0(double T) const override;
};

class TRefrigR1150 final : public TCatalogueMember<TRefrigR1150, 39, TWithoutTransport<TReynoldsEquationPTV3>> {
public:
    TRefrigR1150();
};

class TRefrigR1270 final : public TCatalogueMember<TRefrigR1270, 38, TWithoutTransport<TReynoldsEquationPTV3>> {
public:
    TRefrigR1270();
};

class TRefrigR728 final : public TCatalogueMember<TRefrigR728, 42, TWithoutTransport<TReynoldsEquationPTV4>> {
public:
    TRefrigR728();
    //! The ideal-gas coefficients of nitrogen (air mixes them in).
    static const std::array<double, 8> kIdealGas;
    static constexpr double kBeta_K = 3353.4061;
};

//! Oxygen.
class TRefrigR732 final : public TCatalogueMember<TRefrigR732, 43, TWithoutTransport<TReynoldsEquationPTV4>> {
public:
    TRefrigR732();
    //! The ideal-gas coefficients of oxygen (air mixes them in).
    static const std::array<double, 8> kIdealGas;
    static constexpr double kBeta_K = 2239.18105;
};

//! Air as a zeotropic blend with separate dew and bubble lines.
class TRefrigR729 final : public TCatalogueMember<TRefrigR729, 44, TReynoldsEquationPTV4> {
public:
    TRefrigR729();
    //! Mass-weighted ideal-gas integrals of nitrogen, argon and oxygen.
    double c0Integral(double T, std::uint8_t Mode) const override;
    //! Dew pressure. Units: Pa.
    double PDewT(double T) const override;
    //! Bubble pressure. Units: Pa.
    double PBubT(double T) const override;
    //! Slope of the dew pressure. Units: Pa/K.
    double DPDewDT(double T) const override;
    //! Damped search on PBubT from 0.7 TCK (TGuess unused); NotDefValue
    //! after 51 iterations. Units: K.
    double TBubP(double P, double TGuess) const override;
    //! Liquid at T and its bubble pressure. Units: J/kg.
    double HBubT(double T, double VGuess) const override;
    //! Liquid at T and its bubble pressure. Units: J/(kg K).
    double SBubT(double T, double VGuess) const override;
    //! Heat of vaporisation at constant pressure. Units: J/kg.
    double RT(double T) const override;
    double MuBubT(double T) const override;
    double MuGasTP(double T, double P) const override;
    double CondBubT(double T) const override;
    double CondGasTP(double T, double P) const override;
};

//! Methane, with saturation and ideal-gas functions of its own.
class TRefrigR50 final : public TCatalogueMember<TRefrigR50, 45, TReynoldsEquationPTV4> {
public:
    TRefrigR50();
    //! Vapour pressure from the triple point. Units: Pa.
    double PDewT(double T) const override;
    //! Slope of the vapour pressure. Units: Pa/K.
    double DPDewDT(double T) const override;
    //! Saturated-liquid volume. Units: m3/kg.
    double VBubT(double T) const override;
    //! Ideal-gas integral with cv0 = G1 + G2 T^(1/3) + G3 T^(2/3) + G4 T
    //! + a Planck-Einstein term.
    double c0Integral(double T, std::uint8_t Mode) const override;
    double MuBubT(double T) const override;
    double MuGasTP(double T, double P) const override;
    double CondBubT(double T) const override;
    double CondGasTP(double T, double P) const override;
};

//! Hydrogen (parahydrogen): only its pressure equation; saturation and
//! ideal-gas functions answer NotDefValue, and so do enthalpy and entropy.
class TRefrigR702 final : public TCatalogueMember<TRefrigR702, 50, TWithoutTransport<TReynoldsEquationPTV4>> {
public:
    TRefrigR702();
    double PDewT(double T) const override;
    double DPDewDT(double T) const override;
    double VBubT(double T) const override;
    double c0Integral(double T, std::uint8_t Mode) const override;
};

} // namespace glacimo
