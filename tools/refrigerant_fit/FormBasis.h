#pragma once
//! The correlation forms of the fitted-equation members written linear in
//! their coefficients: the basis functions at a reference state and the way
//! back from the linear sum to the property.

#include "LinearFit.h"

#include "refrigerants/catalogue/FittedData.h"
#include "refrigerants/catalogue/FittedEquations.h"

#include <string>
#include <vector>

namespace glacimo::refrigerant_fit {

//! Constants of a member that its forms read.
struct TMemberConstants {
    std::string Name;
    //! Folder of its reference tables.
    std::string Folder;
    int Index = 0;
    double TCK_K = 0.0;
    double VCK_m3_kg = 0.0;
    double TTriple_K = 0.0;
    double RGas_J_kgK = 0.0;
    double Gamma_m6_kg2 = 0.0;
    //! The constants the member's correlations read.
    TFittedLineConstants Line;
};

//! The constants of the fitted-equation member with wrapper index `index`.
TMemberConstants FittedMemberConstants(int index, const std::string& name, const std::string& folder);

//! A saturated-line or tangent form with its fixed exponent (L3, L5).
struct TLineForm {
    TFittedForm Form = TFittedForm::T8;
    double Exponent = 0.0;
};

//! Number of fitted coefficients of the form.
std::size_t FittedCount(const TLineForm& form);

//! The row of the reference value `value` at `T_K`; `relative` weighs the
//! residual as a relative error of the property, else as an absolute one.
TFitRow LineRow(const TLineForm& form, const TMemberConstants& member, double T_K, double value, bool relative);

//! The property from fitted coefficients (as SolveLeastSquares returns them).
double LineValue(const TLineForm& form, const TMemberConstants& member, double T_K, const std::vector<double>& fitted);

//! The coefficient list as the catalogue stores it (the exponent of L3 in
//! its place).
std::vector<double> CatalogueCoefficients(const TLineForm& form, const std::vector<double>& fitted);

//! Basis of the 20-term density series (b0..b18) for the pressure less
//! rho R T, the residual internal energy and the residual entropy.
std::vector<double> E1PressureBasis(double T_K, double rho_kg_m3, double gamma_m6_kg2);
std::vector<double> E1EnergyBasis(double T_K, double rho_kg_m3, double gamma_m6_kg2);
std::vector<double> E1EntropyBasis(double T_K, double rho_kg_m3, double gamma_m6_kg2);

double Dot(const std::vector<double>& a, const std::vector<double>& b);

} // namespace glacimo::refrigerant_fit
