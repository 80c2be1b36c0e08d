#pragma once
// Job types of the calculation control: the weather-bin jobs of the seasonal
// calculation and the design-point jobs.

#include <cstdint>

namespace WENLO {

//! A solver job. Weather bin n runs by day as 2n and by night as 2n + 1.
enum calc_types : std::int32_t {
    WEATHER_BIN_0_DAY = 0,
    WEATHER_BIN_0_NIGHT = 1,
    WEATHER_BIN_12_DAY = 24,
    WEATHER_BIN_12_NIGHT = 25,
    AUTO_SELECTION = 26,
    CYCLE_CALCULATION = 27, //!< the design point
    VALVE_HPV_SIZING = 28,
    VALVE_BPV_SIZING = 29,
    MIN_MT_CAPACITY = 30,
    MAX_MT_CAPACITY = 31,
    SPECIFIC_CAPACITY = 32, //!< a fixed capacity
    NO_CALC_TYPE = 33,      //!< no particular job
};

//! The day or night job of weather bin `bin` (0 to 12).
constexpr calc_types weather_bin_job(int bin, bool night)
{
    return static_cast<calc_types>(2 * bin + (night ? 1 : 0));
}

} // namespace WENLO
