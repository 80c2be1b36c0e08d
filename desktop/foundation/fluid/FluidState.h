#pragma once
//! A refrigerant state as the fluid property helpers fill it, with its phase
//! and the branch of the fluid's equations it belongs to.

#include <cstdint>
#include <limits>

namespace glacimo::desktop {

//! Phase code of a state.
enum FluidPhase : int32_t {
    LIQUID = 0,        //!< subcooled liquid below the critical temperature
    TWO_PHASE = 1,     //!< between the bubble and dew lines
    GAS = 2,           //!< superheated vapour below the critical temperature and pressure
    GAS_LIKE = 3,      //!< at or above the critical temperature, below the critical pressure
    SUPERCRITICAL = 4, //!< at or above the critical temperature and pressure
    LIQUID_LIKE = 5,   //!< below the critical temperature, at or above the critical pressure
    UNKNOWN_PHASE = 6, //!< not determined
};

//! Side code: which branch of the fluid's equations a state belongs to.
enum FluidSide : int32_t {
    FLUID_SIDE_LIQUID = 0,
    FLUID_SIDE_TWO_PHASE = 1,
    FLUID_SIDE_VAPOUR = 2,
    FLUID_SIDE_UNKNOWN = 6,
};

//! One state of a fluid; values that could not be determined are NaN.
struct FluidState {
    //! Temperature. Units: K.
    double T = std::numeric_limits<double>::quiet_NaN();
    //! Specific volume. Units: m3/kg.
    double v = std::numeric_limits<double>::quiet_NaN();
    //! Vapour quality. Units: 1 (0 to 1).
    double x = std::numeric_limits<double>::quiet_NaN();
    //! A `FluidPhase` value.
    int32_t phase = UNKNOWN_PHASE;
    //! A `FluidSide` value.
    int32_t side = FLUID_SIDE_UNKNOWN;
    //! Specific enthalpy. Units: J/kg.
    double h = std::numeric_limits<double>::quiet_NaN();
    //! Specific entropy. Units: J/(kg K).
    double s = std::numeric_limits<double>::quiet_NaN();
    //! Pressure. Units: Pa.
    double p = std::numeric_limits<double>::quiet_NaN();
    //! Not filled by any helper.
    double spare = std::numeric_limits<double>::quiet_NaN();
};

} // namespace glacimo::desktop
