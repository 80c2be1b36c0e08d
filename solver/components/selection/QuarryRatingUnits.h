#pragma once
//! Units of the selection server beyond the solver's shared conversions
//! (base/UnitConversions.h), and the capacity setting shared by the rating procedures.

#include "base/UnitConversions.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

namespace glacimo::quarry {

inline constexpr double WattPerKilowatt = 1000.0;
inline constexpr double GramPerKilogram = 1000.0;
inline constexpr double SecondsPerHour = 3600.0;

//! Speed that decides whether a refused variable-speed product is searched down
//! to its highest or up to its lowest accepted speed. Units: Hz.
inline constexpr double SpeedSearchPivotHz = 50.0;

//! Capacity step of a variable-load product: the percentage cut to a whole
//! number (62.7 gives 62), kept inside the 32-bit range the server takes.
inline std::int32_t CapacityStepPercent(double capPercent)
{
    if (!(capPercent > std::numeric_limits<std::int32_t>::min())) {
        return std::isnan(capPercent) ? 0 : std::numeric_limits<std::int32_t>::min();
    }
    if (capPercent >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(std::trunc(capPercent));
}

//! True when `status` is one of `codes`.
inline bool StatusIn(int status, std::initializer_list<int> codes)
{
    for (const int code : codes) {
        if (status == code) {
            return true;
        }
    }
    return false;
}

} // namespace glacimo::quarry
