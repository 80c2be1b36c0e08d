#pragma once
//! Unit conversions and constants shared by every layer of the solver: the
//! Celsius offset, the bar and their conversions (from the header the desktop
//! shares), and the branch selectors and "no guess" that the refrigerant
//! property functions take.
//!
//! The solver calculates in SI; degrees Celsius and bar appear only where a
//! component, a rating or a control law works in them, and convert here.

#include "glacimo/Units.h"

namespace glacimo {

//! Branch selectors of the refrigerant functions: the liquid and the vapour
//! root of a state that has both.
inline constexpr unsigned char Liquid = 0;
inline constexpr unsigned char Vapour = 1;
//! No starting guess for an iterating refrigerant function.
inline constexpr double NoGuess = -1.0;

} // namespace glacimo
