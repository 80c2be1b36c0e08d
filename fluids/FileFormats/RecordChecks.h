#pragma once
//! Consistency checks of a fluid record that loading can afford: finite and
//! ordered limits, and at a few temperatures between the lowest saturation
//! temperature and the critical point the saturation lines (positive
//! volumes and pressures, the pressure rising with the temperature, the
//! liquid denser than the vapour and of lower enthalpy) and the liquid and
//! vapour surfaces at the line volumes (a positive pressure, a finite
//! enthalpy). A damaged file
//! whose text still reads and breaks them is refused; damage they cannot
//! see is caught by the container's record checksum.

#include "FluidModels/Equations.h"

#include <string>

namespace VAPRIX {

//! Empty when `record` passes; otherwise what is wrong with it, in words.
std::string record_fault(const Equations& record);

} // namespace VAPRIX
