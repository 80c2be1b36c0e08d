#pragma once
//! Case-insensitive comparison of the solver's names: unit descriptions,
//! refrigerant numbers, formulas and compressor names are all ASCII text.

#include <string>

namespace glacimo {

//! True when `a` and `b` are equal ignoring ASCII case.
bool SameTextIgnoringCase(const std::string& a, const std::string& b);

//! Case-insensitive (ASCII) ordering of two texts.
bool LessIgnoringCase(const std::string& a, const std::string& b);

} // namespace glacimo
