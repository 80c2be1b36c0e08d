#pragma once
//! Units: the Celsius offset (K), the bar (Pa) and their conversions, shared by
//! the solver and the programs that call it, so that every layer converts in
//! one place and the same way.
//!
//! Header-only C++; the solver's exports take SI values (K, Pa), degrees
//! Celsius and bar appear only where a component, a rating, a control law or a
//! page works in them.

namespace glacimo {

//! Offset of the Celsius scale: 0 °C in kelvin. Units: K.
inline constexpr double T0C = 273.15;
//! Absolute zero on the Celsius scale, the "not set" value of a Celsius
//! temperature. Units: °C.
inline constexpr double AbsoluteZero_C = -T0C;
//! One bar. Units: Pa.
inline constexpr double PaPerBar = 1e5;

//! Temperature in kelvin of T_C. Units: °C in, K out.
constexpr double CelsiusToKelvin(double T_C)
{
    return T_C + T0C;
}
//! Temperature in degrees Celsius of T_K. Units: K in, °C out.
constexpr double KelvinToCelsius(double T_K)
{
    return T_K - T0C;
}
//! Pressure in pascal of p_bar. Units: bar in, Pa out.
constexpr double BarToPa(double p_bar)
{
    return p_bar * PaPerBar;
}
//! Pressure in bar of p_Pa. Units: Pa in, bar out.
constexpr double PaToBar(double p_Pa)
{
    return p_Pa / PaPerBar;
}

//! Critical pressure of R744 (carbon dioxide). Units: Pa.
inline constexpr double R744CriticalPressure_Pa = 7377000.0;
//! Critical pressure of R744 in bar (exactly 73.77). Units: bar.
inline constexpr double R744CriticalPressure_bar = PaToBar(R744CriticalPressure_Pa);

static_assert(R744CriticalPressure_bar == 73.77, "the bar value is the pascal value over 1e5");

} // namespace glacimo
