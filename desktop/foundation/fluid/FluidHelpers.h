#pragma once
//! Thread-safe refrigerant states over the fluid property library.
//!
//! Each helper takes the fluid name first (every caller passes "R744"), works
//! in SI units (K, Pa, m3/kg, J/kg, J/(kg K)) and reports success as a boolean:
//! true when every library call it made returned 0. Values that cannot be
//! determined stay NaN, phase and side codes 6. The helpers hold
//! `fluid_call_mutex` only while they call the library, never across helpers;
//! nothing throws or logs.

#include "foundation/fluid/FluidState.h"

#include <cstdint>
#include <mutex>
#include <string>

namespace glacimo::desktop {

//! Serialises the helpers' calls into the fluid library, program-wide.
extern std::mutex fluid_call_mutex;

//! Dew temperature at `p_Pa`. Units: K. -1.0 when there is none: the library
//! fails, or `p_Pa` lies above the critical pressure.
double dew_temperature(const std::string& fluid, double p_Pa);

//! Dew pressure at `T_K`. Units: Pa. -1.0 when there is none: the library
//! fails, or `T_K` lies above the critical temperature.
double dew_pressure(const std::string& fluid, double T_K);

//! The fluid's critical constants and the working limits of the program: pmax
//! at most 15 MPa, Tmax 10 K below and Tmin, Tmin_dew 10 K above the
//! library's. Outputs the library does not write keep the caller's values.
bool fluid_limits(const std::string& fluid, double& pCrit_Pa, double& TCrit_K, double& vCrit_m3kg, double& pMin_Pa,
                  double& pMax_Pa, double& TMin_K, double& TMax_K, double& TMinDew_K);

//! Phase, side, specific volume (m3/kg) and quality of the state at `p_Pa`,
//! `T_K`. On the saturation line v and x stay NaN (not fixed by p and T).
bool fluid_volume_from_Tp(const std::string& fluid, double p_Pa, double T_K, int32_t& phase, int32_t& side,
                          double& v_m3kg, double& x);

//! Phase, side, temperature (K), specific volume (m3/kg) and quality of the
//! state at `p_Pa`, `h_Jkg`.
bool fluid_state_from_ph(const std::string& fluid, double p_Pa, double h_Jkg, int32_t& phase, int32_t& side,
                         double& T_K, double& v_m3kg, double& x);

//! Phase, side and quality of the state at `T_K`, `v_m3kg`.
bool fluid_phase_from_Tv(const std::string& fluid, double T_K, double v_m3kg, int32_t& phase, int32_t& side, double& x);

//! Fills the state's non-finite h, s and p from its T, v and side; finite
//! values stay. Refuses states without a positive finite T and v, a known side,
//! and (two-phase) a finite quality. Calls the library without the lock.
bool complete_fluid_state(const std::string& fluid, FluidState& state);

//! The whole state at `p_Pa`, `T_K`.
bool fill_fluid_state_pT(const std::string& fluid, double p_Pa, double T_K, FluidState& state);

//! The whole state at `p_Pa`, `h_Jkg`.
bool fill_fluid_state_ph(const std::string& fluid, double p_Pa, double h_Jkg, FluidState& state);

//! The whole two-phase state at `p_Pa` (not above the critical pressure) and
//! quality `x` (0 to 1).
bool fill_fluid_state_px(const std::string& fluid, double p_Pa, double x, FluidState& state);

//! Specific entropy at `T_K`, `v_m3kg`. Units: J/(kg K). NaN when undetermined.
double fluid_entropy_from_Tv(const std::string& fluid, double T_K, double v_m3kg);

} // namespace glacimo::desktop
