#pragma once
//! Coefficients as the catalogue's sources write them.

#include <string>
#include <vector>

namespace glacimo::refrigerant_fit {

//! "c0, c1, ..." (or the coefficients joined by `separator`) with 17
//! significant digits, so that the sources and the catalogue's fit table hold
//! the fitted doubles exactly.
std::string CoefficientList(const std::vector<double>& coefficients, const char* separator = ", ");

} // namespace glacimo::refrigerant_fit
