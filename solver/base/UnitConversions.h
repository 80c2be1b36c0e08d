#pragma once
//! Unit conversions and constants shared by every layer of the solver: the
//! Celsius offset, the bar, and the branch selectors and "no guess" that the
//! refrigerant property functions take.
//!
//! The solver calculates in SI; degrees Celsius and bar appear only where a
//! component, a rating or a control law works in them, and convert here.

namespace glacimo {

//! Offset of the Celsius scale: 0 °C in kelvin. Units: K.
inline constexpr double T0C = 273.15;
//! One bar. Units: Pa.
inline constexpr double PaPerBar = 1e5;

//! Temperature in kelvin of T_C. Units: °C in, K out.
constexpr double CelsiusToKelvin(double T_C) { return T_C + T0C; }
//! Temperature in degrees Celsius of T_K. Units: K in, °C out.
constexpr double KelvinToCelsius(double T_K) { return T_K - T0C; }
//! Pressure in pascal of p_bar. Units: bar in, Pa out.
constexpr double BarToPa(double p_bar) { return p_bar * PaPerBar; }
//! Pressure in bar of p_Pa. Units: Pa in, bar out.
constexpr double PaToBar(double p_Pa) { return p_Pa / PaPerBar; }

//! Branch selectors of the refrigerant functions: the liquid and the vapour
//! root of a state that has both.
inline constexpr unsigned char Liquid = 0;
inline constexpr unsigned char Vapour = 1;
//! No starting guess for an iterating refrigerant function.
inline constexpr double NoGuess = -1.0;

} // namespace glacimo
