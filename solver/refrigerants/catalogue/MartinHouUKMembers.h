#pragma once
//! Catalogue members on the Martin-Hou equation in English units: their
//! coefficient sets (set by each constructor) and transport correlations.
//! R21 and R113 carry their own saturated-liquid volume, R23 its own vapour
//! pressure.

#include "refrigerants/bases/MartinHou.h"
#include "refrigerants/catalogue/CatalogueMember.h"

namespace glacimo {

class TRefrigR12 final : public TCatalogueMember<TRefrigR12, 1, TMartinHouUK> {
public:
    TRefrigR12();
    //! Saturated-liquid viscosity. Units: Pa s.
    double MuBubT(double T) const override;
    //! Vapour viscosity. Units: Pa s.
    double MuGasTP(double T, double P) const override;
    //! Saturated-liquid thermal conductivity. Units: W/(m K).
    double CondBubT(double T) const override;
    //! Vapour thermal conductivity. Units: W/(m K).
    double CondGasTP(double T, double P) const override;
};

class TRefrigR22 final : public TCatalogueMember<TRefrigR22, 2, TMartinHouUK> {
public:
    TRefrigR22();
    //! Saturated-liquid viscosity. Units: Pa s.
    double MuBubT(double T) const override;
    //! Vapour viscosity. Units: Pa s.
    double MuGasTP(double T, double P) const override;
    //! Saturated-liquid thermal conductivity. Units: W/(m K).
    double CondBubT(double T) const override;
    //! Vapour thermal conductivity. Units: W/(m K).
    double CondGasTP(double T, double P) const override;
};

class TRefrigR11 final : public TCatalogueMember<TRefrigR11, 6, TMartinHouUK> {
public:
    TRefrigR11();
    //! Saturated-liquid viscosity. Units: Pa s.
    double MuBubT(double T) const override;
    //! Vapour viscosity. Units: Pa s.
    double MuGasTP(double T, double P) const override;
    //! Saturated-liquid thermal conductivity. Units: W/(m K).
    double CondBubT(double T) const override;
    //! Vapour thermal conductivity. Units: W/(m K).
    double CondGasTP(double T, double P) const override;
};

class TRefrigR23 final : public TCatalogueMember<TRefrigR23, 24, TMartinHouUK> {
public:
    TRefrigR23();
    //! Saturated-liquid viscosity. Units: Pa s.
    double MuBubT(double T) const override;
    //! Vapour viscosity. Units: Pa s.
    double MuGasTP(double T, double P) const override;
    //! Saturated-liquid thermal conductivity. Units: W/(m K).
    double CondBubT(double T) const override;
    //! Vapour thermal conductivity. Units: W/(m K).
    double CondGasTP(double T, double P) const override;
    //! Vapour pressure, a series of its own. Units: Pa.
    double PDewT(double T) const override;
    //! Slope of the vapour pressure. Units: Pa/K.
    double DPDewDT(double T) const override;
};

class TRefrigR13 final : public TCatalogueMember<TRefrigR13, 29, TMartinHouUK> {
public:
    TRefrigR13();
    //! Saturated-liquid viscosity. Units: Pa s.
    double MuBubT(double T) const override;
    //! Vapour viscosity. Units: Pa s.
    double MuGasTP(double T, double P) const override;
    //! Saturated-liquid thermal conductivity. Units: W/(m K).
    double CondBubT(double T) const override;
    //! Vapour thermal conductivity. Units: W/(m K).
    double CondGasTP(double T, double P) const override;
};

class TRefrigR14 final : public TCatalogueMember<TRefrigR14, 30, TMartinHouUK> {
public:
    TRefrigR14();
    //! Saturated-liquid viscosity. Units: Pa s.
    double MuBubT(double T) const override;
    //! Vapour viscosity. Units: Pa s.
    double MuGasTP(double T, double P) const override;
    //! Saturated-liquid thermal conductivity. Units: W/(m K).
    double CondBubT(double T) const override;
    //! Vapour thermal conductivity. Units: W/(m K).
    double CondGasTP(double T, double P) const override;
};

class TRefrigR21 final : public TCatalogueMember<TRefrigR21, 31, TMartinHouUK> {
public:
    TRefrigR21();
    //! Saturated-liquid viscosity. Units: Pa s.
    double MuBubT(double T) const override;
    //! Vapour viscosity. Units: Pa s.
    double MuGasTP(double T, double P) const override;
    //! Saturated-liquid thermal conductivity. Units: W/(m K).
    double CondBubT(double T) const override;
    //! Vapour thermal conductivity. Units: W/(m K).
    double CondGasTP(double T, double P) const override;
    //! Saturated-liquid volume, a quadratic in the absolute temperature. Units: m3/kg.
    double VBubT(double T) const override;
};

class TRefrigR113 final : public TCatalogueMember<TRefrigR113, 32, TMartinHouUK> {
public:
    TRefrigR113();
    //! Saturated-liquid viscosity. Units: Pa s.
    double MuBubT(double T) const override;
    //! Vapour viscosity. Units: Pa s.
    double MuGasTP(double T, double P) const override;
    //! Saturated-liquid thermal conductivity. Units: W/(m K).
    double CondBubT(double T) const override;
    //! Vapour thermal conductivity. Units: W/(m K).
    double CondGasTP(double T, double P) const override;
    //! Saturated-liquid volume, a quadratic in the absolute temperature. Units: m3/kg.
    double VBubT(double T) const override;
};

class TRefrigR114 final : public TCatalogueMember<TRefrigR114, 33, TMartinHouUK> {
public:
    TRefrigR114();
    //! Saturated-liquid viscosity. Units: Pa s.
    double MuBubT(double T) const override;
    //! Vapour viscosity. Units: Pa s.
    double MuGasTP(double T, double P) const override;
    //! Saturated-liquid thermal conductivity. Units: W/(m K).
    double CondBubT(double T) const override;
    //! Vapour thermal conductivity. Units: W/(m K).
    double CondGasTP(double T, double P) const override;
};

class TRefrigR500 final : public TCatalogueMember<TRefrigR500, 34, TMartinHouUK> {
public:
    TRefrigR500();
    //! Saturated-liquid viscosity. Units: Pa s.
    double MuBubT(double T) const override;
    //! Vapour viscosity. Units: Pa s.
    double MuGasTP(double T, double P) const override;
    //! Saturated-liquid thermal conductivity. Units: W/(m K).
    double CondBubT(double T) const override;
    //! Vapour thermal conductivity. Units: W/(m K).
    double CondGasTP(double T, double P) const override;
};

class TRefrigRC318 final : public TCatalogueMember<TRefrigRC318, 35, TMartinHouUK> {
public:
    TRefrigRC318();
    //! Saturated-liquid viscosity. Units: Pa s.
    double MuBubT(double T) const override;
    //! Vapour viscosity. Units: Pa s.
    double MuGasTP(double T, double P) const override;
    //! Saturated-liquid thermal conductivity. Units: W/(m K).
    double CondBubT(double T) const override;
    //! Vapour thermal conductivity. Units: W/(m K).
    double CondGasTP(double T, double P) const override;
};

} // namespace glacimo
