#pragma once
//! Catalogue blends on the cubic equations: R401A, R401B, R401C, R402A,
//! R402B, R407B (Peng-Robinson), R408A, R409A and methyl propanoate
//! (Soave-Redlich-Kwong). Some replace the bubble or dew pressure or the
//! liquid volume with correlations of their own; R407B has transport
//! correlations.

#include "refrigerants/bases/Mixture.h"
#include "refrigerants/catalogue/CatalogueMember.h"

namespace glacimo {

class TRefrigR401A final : public TCatalogueMember<TRefrigR401A, 12, TPengRobinson> {
public:
    TRefrigR401A();
    double PBubT(double T) const override;
    double PDewT(double T) const override;
    double VBubT(double T) const override;
};

class TRefrigR401B final : public TCatalogueMember<TRefrigR401B, 13, TPengRobinson> {
public:
    TRefrigR401B();
};

class TRefrigR401C final : public TCatalogueMember<TRefrigR401C, 14, TPengRobinson> {
public:
    TRefrigR401C();
};

class TRefrigR402A final : public TCatalogueMember<TRefrigR402A, 15, TPengRobinson> {
public:
    TRefrigR402A();
    double PBubT(double T) const override;
    double PDewT(double T) const override;
    double VBubT(double T) const override;
};

class TRefrigR402B final : public TCatalogueMember<TRefrigR402B, 16, TPengRobinson> {
public:
    TRefrigR402B();
};

class TRefrigR407B final : public TCatalogueMember<TRefrigR407B, 19, TPengRobinson> {
public:
    TRefrigR407B();
    //! Liquid transport at the mean temperature of the glide.
    double MuBubT(double T) const override;
    double CondBubT(double T) const override;
    double MuGasTP(double T, double P) const override;
    double CondGasTP(double T, double P) const override;
};

class TRefrigR408A final : public TCatalogueMember<TRefrigR408A, 25, TRedlichKwongSoave> {
public:
    TRefrigR408A();
    double PBubT(double T) const override;
    double PDewT(double T) const override;
    double VBubT(double T) const override;
};

class TRefrigR409A final : public TCatalogueMember<TRefrigR409A, 26, TRedlichKwongSoave> {
public:
    TRefrigR409A();
    double VBubT(double T) const override;
};

class TCAS_554_12_1 final : public TCatalogueMember<TCAS_554_12_1, 47, TRedlichKwongSoave> {
public:
    TCAS_554_12_1();
    double PDewT(double T) const override;
};

} // namespace glacimo
