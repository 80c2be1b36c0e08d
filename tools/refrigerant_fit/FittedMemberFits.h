#pragma once
//! The fits of the fitted-equation members: saturated-liquid enthalpy and
//! entropy, the 20-term gas equation and the transport correlations, each
//! against the member's reference tables. Every fit returns the coefficients
//! in the catalogue's order together with its range and maximum error.

#include "FormBasis.h"

#include <ostream>
#include <string>
#include <vector>

namespace glacimo::refrigerant_fit {

struct TFitResult {
    //! Field of the member's data the coefficients belong to (LiquidEnthalpy,
    //! Pressure, MuDew, ...).
    std::string Field;
    //! Operation it serves (HBubT, PTV, MuDewT, ...).
    std::string Operation;
    TLineForm Form;
    std::vector<double> Coefficients;
    std::size_t FittedCount = 0;
    std::string Table;
    std::string Units;
    double TLow_K = 0.0;
    double THigh_K = 0.0;
    //! Largest deviation from the reference over the fitted states, in the
    //! units of `ErrorUnits`, and where it occurs.
    double MaxError = 0.0;
    std::string ErrorUnits;
    double MaxErrorT_K = 0.0;
    //! Further deviations of the same fit (the gas equation's caloric terms).
    std::string Remark;
};

//! All fits of one member; `folder` holds its reference tables.
std::vector<TFitResult> FitFittedMember(const TMemberConstants& member);

//! The members of the fitted-equation family with reference tables.
std::vector<TMemberConstants> FittedMembersWithTables();

//! The fits as lines of the catalogue's fit table (FittedData.txt), with a
//! note per table.
void WriteFittedMember(std::ostream& out, const TMemberConstants& member, const std::vector<TFitResult>& fits);

} // namespace glacimo::refrigerant_fit
