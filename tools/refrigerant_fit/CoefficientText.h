#pragma once
//! Coefficients as the catalogue's sources write them.

#include <string>
#include <vector>

namespace glacimo::refrigerant_fit {

//! "c0, c1, ..." with 17 significant digits, so that the sources hold the
//! fitted doubles exactly.
std::string CoefficientList(const std::vector<double>& coefficients);

} // namespace glacimo::refrigerant_fit
