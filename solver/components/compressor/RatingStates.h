#pragma once
//! Refrigerant states shared by the compressor ratings (internal).

#include "refrigerants/wrapper/RefrigerantWrapper.h"

#include <cstdint>

namespace glacimo {
namespace rating_states {

//! Phase hints of the refrigerant calls.
inline constexpr std::uint8_t Liquid = 0;
inline constexpr std::uint8_t Vapour = 1;
//! No starting guess.
inline constexpr double NoGuess = -1.0;

//! Specific volume, enthalpy and entropy of a vapour state. Units: m3/kg,
//! J/kg, J/(kg K).
struct TVapourState {
    double v, h, s;
};

//! The vapour state at temperature T (K) and pressure P (Pa).
inline TVapourState VapourState(const TRefrigerantWrapper& refrig, double T, double P) {
    const double v = refrig.VTP(T, P, Vapour, NoGuess);
    return {v, refrig.HTV(T, v, Vapour), refrig.STV(T, v, Vapour)};
}

} // namespace rating_states
} // namespace glacimo
