#pragma once
//! Exports that evaluate one equation slot of the named fluid's record.

#include "FluidModels/Equations.h"

namespace VAPRIX {

//! A slot of the fluid record.
using EquationSlot = VaprixEquationPtr Equations::*;

//! The boundary slot `slot` at T (K) into `out`: 1 for a null `out` (checked
//! before the look-up), an unknown fluid or an empty slot; otherwise the
//! equation's code.
unsigned short boundary_slot_export(const char* fluid, double T, double* out, EquationSlot slot);

//! The region slot `slot` at (T in K, v in m3/kg) into `out`, with the checks
//! of `boundary_slot_export`.
unsigned short region_slot_export(const char* fluid, double T, double v, double* out, EquationSlot slot);

} // namespace VAPRIX
