#pragma once
//! Where a calculation's ambient temperature counts as given. Below it the
//! booster and injection systems take the ambient as not given: they rate at
//! a fixed gas-cooler pressure, or search the highest ambient at which the
//! compressors meet the load. The condensing unit always rates at its
//! ambient.

namespace glacimo {

//! The booster systems rate at an ambient above this. Units: °C.
inline constexpr double BoosterAmbientGivenAbove_C = -100.0;
//! The injection systems rate at an ambient above this. Units: K.
inline constexpr double InjectionAmbientGivenAbove_K = 200.0;

} // namespace glacimo
