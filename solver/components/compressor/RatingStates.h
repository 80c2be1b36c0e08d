#pragma once
//! Refrigerant states shared by the compressor ratings (internal).

#include "base/UnitConversions.h"
#include "refrigerants/wrapper/RefrigerantWrapper.h"

namespace glacimo {
namespace rating_states {

//! Specific volume, enthalpy and entropy of a vapour state. Units: m3/kg,
//! J/kg, J/(kg K).
struct TVapourState {
    double v, h, s;
};

//! The vapour state at temperature T (K) and pressure P (Pa).
inline TVapourState VapourState(const TRefrigerantWrapper& refrig, double T, double P)
{
    const double v = refrig.VTP(T, P, Vapour, NoGuess);
    return {v, refrig.HTV(T, v, Vapour), refrig.STV(T, v, Vapour)};
}

//! The vapour state at pressure P (Pa) on the isentrope of entropy s
//! (J/(kg K)), found from the inversion's own start.
inline TVapourState IsentropeEnd(const TRefrigerantWrapper& refrig, double s, double P)
{
    double T = 0.0;
    double v = 0.0;
    refrig.TVSP(s, P, T, v, Vapour, NoGuess, NoGuess);
    return {v, refrig.HTV(T, v, Vapour), s};
}

} // namespace rating_states
} // namespace glacimo
