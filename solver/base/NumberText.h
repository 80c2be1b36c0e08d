#pragma once
//! Number texts of the solver's debug listings.

#include <string>

namespace glacimo {

//! Fixed notation with two decimals; scientific (ten significant digits)
//! from 1e10 up, where fixed notation would run long.
std::string FixedTwo(double value);

} // namespace glacimo
