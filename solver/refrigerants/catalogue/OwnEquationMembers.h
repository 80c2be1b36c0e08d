#pragma once
//! Catalogue members with equations of their own on the refrigerant model:
//! R134a and R410B (Martin-Hou form in SI), R152a (molar virial form), R717
//! (reduced Benedict-Webb-Rubin form) and R718 (steam formulation with a
//! sublimation curve). Their constants are constants of the program.

#include "refrigerants/catalogue/CatalogueMember.h"

#include <cstdint>

namespace glacimo {

//! The operations every member of this group supplies.
#define GLACIMO_OWN_EQUATION_OPERATIONS                                                                                \
    double PDewT(double T) const override;                                                                             \
    double DPDewDT(double T) const override;                                                                           \
    double PTV(double T, double V, std::uint8_t xLiqGas) const override;                                               \
    double HTV(double T, double V, std::uint8_t xLiqGas) const override;                                               \
    double STV(double T, double V, std::uint8_t xLiqGas) const override;                                               \
    double VBubT(double T) const override;                                                                             \
    double MuBubT(double T) const override;                                                                            \
    double CondBubT(double T) const override;                                                                          \
    double MuGasTP(double T, double P) const override;                                                                 \
    double CondGasTP(double T, double P) const override;

class TRefrigR134a final : public TCatalogueMember<TRefrigR134a, 4, TRefrigerant> {
public:
    GLACIMO_OWN_EQUATION_OPERATIONS
};

class TRefrigR152a final : public TCatalogueMember<TRefrigR152a, 10, TRefrigerant> {
public:
    GLACIMO_OWN_EQUATION_OPERATIONS
};

class TRefrigR410B final : public TCatalogueMember<TRefrigR410B, 22, TRefrigerant> {
public:
    GLACIMO_OWN_EQUATION_OPERATIONS
    //! Bubble pressure. Units: Pa.
    double PBubT(double T) const override;
    //! Heat of vaporisation at constant pressure. Units: J/kg.
    double RT(double T) const override;
    //! Saturated-liquid enthalpy plus FH0 (guess unused). Units: J/kg.
    double HBubT(double T, double VGuess) const override;
};

class TRefrigR717 final : public TCatalogueMember<TRefrigR717, 5, TRefrigerant> {
public:
    GLACIMO_OWN_EQUATION_OPERATIONS
};

class TRefrigR718 final : public TCatalogueMember<TRefrigR718, 23, TRefrigerant> {
public:
    GLACIMO_OWN_EQUATION_OPERATIONS
};

#undef GLACIMO_OWN_EQUATION_OPERATIONS

} // namespace glacimo
