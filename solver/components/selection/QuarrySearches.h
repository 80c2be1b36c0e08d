//! Searches for the nearest operating point that the selection server accepts.
//!
//! Each search moves one operating condition (speed, injection pressure or
//! suction superheat) by probes: a probe writes the condition and returns the
//! status the server reads at it. The searches are bisections with fixed
//! stopping widths; a probe passes unless its status is in the search's failure
//! set. A search leaves its last probe written on the server; the caller writes
//! the result afterwards.
#pragma once

#include "components/selection/QuarryStatus.h"

#include <functional>

namespace glacimo::quarry {

//! Writes one operating condition and returns the status read after it.
using TQuarryProbe = std::function<TQuarryStatus(double value)>;

//! Upper bound on the probes of one bisection. The stopping widths end every
//! search on finite bounds long before; the bound keeps a search on non-finite
//! server figures from running forever under the client's lock.
inline constexpr int MaxSearchProbes = 200;

//! Lowest suction superheat that the superheat-lowering search probes. Units: K.
inline constexpr double MinSearchSuperheatK = 0.0;

//! Highest speed the server rates, searched down from `maxSpeedHz` towards the
//! mains frequency `mainsHz` (assumed accepted, never probed); failure set
//! -23, -18, -1; stops when the bracket is below 1 Hz. Units: Hz.
double FindMaxSpeed(const TQuarryProbe& probeSpeedHz, double mainsHz, double maxSpeedHz);

//! Lowest speed the server rates, searched up from `minSpeedHz` towards the mains
//! frequency (assumed accepted, never probed); failure set -22, -18, -17, -1;
//! stops when the bracket is below 0.3 Hz. Units: Hz.
double FindMinSpeed(const TQuarryProbe& probeSpeedHz, double mainsHz, double minSpeedHz);

//! Which injection-pressure refusal the search corrects: status 18 (too high) or
//! status 19 (too low).
enum class TInjectionPressureFault { TooHigh, TooLow };

//! Injection pressure next to the refused one, bracketed by the suction pressure
//! plus 1 bar and 70 bar, starting at `currentBar` (the bracket's middle when that
//! lies outside it); stops when the bracket is below 0.1 bar. Too high: the
//! highest accepted pressure found; too low: the lowest. Units: bar.
double FindInjectionPressure(const TQuarryProbe& probeInjectionBar, TInjectionPressureFault fault, double suctionBar,
                             double currentBar);

//! Highest superheat the server rates (failure set -16), searched down from the
//! smaller of `currentK` and 30 K: a descent in 2 K steps, then a bisection to
//! 0.5 K, then the next whole kelvin above when the server accepts it. The
//! descent stops at MinSearchSuperheatK, which is returned when the server
//! refuses every superheat. Units: K.
double FindMaxSuperheat(const TQuarryProbe& probeSuperheatK, double currentK);

//! Lowest superheat the server rates (failure set -6), searched up from `currentK`
//! towards 30 K (assumed accepted, never probed); stops when the bracket is below
//! 1 K. Units: K.
double FindMinSuperheat(const TQuarryProbe& probeSuperheatK, double currentK);

} // namespace glacimo::quarry
