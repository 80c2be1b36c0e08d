#pragma once
//! Class table of the refrigerant wrapper: built-in index (1 to 63) to the
//! refrigerant class, whose identity is read without creating a model.

#include "refrigerants/model/RefrigerantClass.h"

namespace glacimo {

//! Class of built-in index `index`, or nullptr outside 1..63. In the
//! external-library mode the index is taken as 1000 + index, which no class
//! has, so the result is always nullptr there.
const TRefrigerantClass* RefrigerantClassOf(int index, bool refPropMode = false);

} // namespace glacimo
