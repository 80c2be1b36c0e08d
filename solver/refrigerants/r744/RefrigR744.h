#pragma once
//! Carbon dioxide (R744) on the third Reynolds form, with its transport
//! properties, surface tension and the gas-cooler functions that only R744
//! provides.

#include "refrigerants/model/RefrigerantClass.h"
#include "refrigerants/model/ReynoldsEquationPTV3.h"

#include <cstdint>
#include <string>

namespace glacimo {

class TRefrigR744 : public TRefrigerantIdentity<TRefrigR744, TReynoldsEquationPTV3> {
public:
    //! Index of R744 in the wrapper's numbering.
    static constexpr std::int32_t kInternalNumber = 11;

    //! The base defaults, then the constants and coefficients of CO2.
    TRefrigR744();

    static std::string ClassRNumber() { return "R744"; }
    static std::string ClassFormula() { return "CO2"; }
    static std::string ClassChemicalName() { return "Carbon dioxide"; }
    static TCategorySet ClassCategory() { return {TCategories::Pure, TCategories::Natural}; }

    //! Gas viscosity; below TCK moved linearly towards the saturated vapour.
    //! Units: Pa s.
    double MuGasTP(double T, double P) const override;
    //! Gas thermal conductivity; below TCK moved linearly towards the
    //! saturated vapour. Units: W/(m K).
    double CondGasTP(double T, double P) const override;
    //! Saturated-liquid viscosity. Units: Pa s.
    double MuBubT(double T) const override;
    //! Saturated-liquid thermal conductivity. Units: W/(m K).
    double CondBubT(double T) const override;
    //! Gas-cooler pinch temperature from the slope of the heat sink's
    //! temperature line (K per J/kg) and the gas-cooler pressure (Pa): a
    //! Chebyshev fit over 74 to 200 bar, extrapolated outside. Units: K.
    double GetGasCoolerPinch_DTDH_P(double DTDHSink, double Pgc) const override;
    //! Pseudo-critical temperature at the gas-cooler pressure Pgc (Pa). Units: K.
    double GetGasCoolerPseudoTc(double Pgc) const override;
    //! Pressure whose pseudo-critical temperature is TcPseudo (K), a fit of
    //! its own (inverse of GetGasCoolerPseudoTc only approximately). Units: Pa.
    double GetGasCoolerPseudoPc(double TcPseudo) const override;
    //! Ideal-gas integral of c0 = G1/T + G2 + G3 T + ... + G6 T^4 from FTRef
    //! to T: Mode 1 in J/kg, any other Mode of c0/T in J/(kg K).
    double c0Integral(double T, std::uint8_t Mode) const override;
    //! Ideal-gas heat capacity c0 = G1/T + G2 + G3 T + ... + G6 T^4. Units: J/(kg K).
    double HeatCapacity0(double T) const override;

    //! Surface tension of the saturated liquid. Units: N/m.
    static double SigmaBubT(double T);
};

} // namespace glacimo
