#pragma once
//! Operations of the fitted-equation members on the refrigerant model: the
//! saturation lines, the gas equation of state with its caloric functions
//! and the transport properties, each a closed-form correlation whose form
//! and coefficients the member's data give (FittedData.h). A property whose
//! coefficients are not available raises EAbstractError, which the wrapper
//! reports as NotDefValue.

#include "refrigerants/catalogue/FittedData.h"
#include "refrigerants/model/Refrigerant.h"

#include <cstdint>

namespace glacimo {

//! The constants a member's correlations read besides their coefficients.
struct TFittedLineConstants {
    double TTriple_K = 0.0;
    double PTriple_Pa = 0.0;
    double TCK_K = 0.0;
    double PCK_Pa = 0.0;
    double VCK_m3_kg = 0.0;
};

//! Value of the correlation `c` at T; raises EMathError outside the form's
//! domain.
double EvaluateFittedCorrelation(const TFittedCorrelation& c, const TFittedLineConstants& k, double T);

class TFittedEquations : public TRefrigerant {
public:
    double PDewT(double T) const override;
    //! Central difference of PDewT over +-0.0001 K. Units: Pa/K.
    double DPDewDT(double T) const override;
    double PTV(double T, double V, std::uint8_t xLiqGas) const override;
    //! UTV + P V + Ch. Units: J/kg.
    double HTV(double T, double V, std::uint8_t xLiqGas) const override;
    //! Ideal-gas entropy integral + residual + R ln V + Cs. Units: J/(kg K).
    double STV(double T, double V, std::uint8_t xLiqGas) const override;
    double MuGasT(double T) const override;
    double MuGasTP(double T, double P) const override;
    double CondGasT(double T) const override;
    double CondGasTP(double T, double P) const override;
    //! Integral of cv0 from 273.15 K. Units: J/kg.
    double c0IntT_T(double T, std::uint8_t xLiqGas) const override;
    //! Integral of cv0/T from 273.15 K. Units: J/(kg K).
    double c0IntDivT_T(double T, std::uint8_t xLiqGas) const override;
    //! Residual internal energy. Units: J/kg.
    double Energy_Antiderivative(double T, double V, std::uint8_t xLiqGas) const override;
    //! Residual entropy. Units: J/(kg K).
    double Entropy_Antiderivative(double T, double V, std::uint8_t xLiqGas) const override;
    //! The member's own bubble line for a zeotropic blend, else PDewT. Units: Pa.
    double PBubT(double T) const override;
    double VBubT(double T) const override;
    double MuBubT(double T) const override;
    double CondBubT(double T) const override;
    //! VGuess is not used. Units: J/kg.
    double HBubT(double T, double VGuess) const override;
    //! VGuess is not used. Units: J/(kg K).
    double SBubT(double T, double VGuess) const override;
    double MuDewT(double T) const override;
    double CondDewT(double T) const override;

    //! Internal energy: cv0 integral + residual + Cu. Units: J/kg.
    double UTV(double T, double V, std::uint8_t xLiqGas) const;
    //! The ideal-gas energy term that makes HTV(T, V) equal H. Units: J/kg.
    double Extract_ideal_gas_h(double T, double V, double H, std::uint8_t xLiqGas) const;
    //! Specific gas constant 8314.462618/RMOL. Units: J/(kg K).
    double RGas() const { return 8314.462618 / FRMOL; }
    //! Base temperature of the fits. Units: K.
    double TTriple() const { return Data().TTriple; }

protected:
    const TFittedData& Data() const { return FittedData(FInternalNumber); }
    //! Value of a correlation at T, raising EAbstractError when it is not
    //! available.
    double Evaluate(const std::optional<TFittedCorrelation>& c, double T, const char* what) const;
    double Evaluate(const TFittedCorrelation& c, double T) const;
    //! A saturation line, continued below its joint by `lowEnd` where the
    //! member has one.
    double OnLine(const TFittedCorrelation& line, const std::optional<TFittedCorrelation>& lowEnd, double T) const;
    //! Raises EAbstractError when the pressure equation is not available.
    void CheckPressureEquation() const;
};

} // namespace glacimo
