#pragma once
//! Enumerations, calendar and limits of time profiles.

#include "base/SolverErrors.h"

#include <cstdint>

namespace glacimo {

//! What a profile describes; chooses the quantity classes of its values.
enum class TProfileKind : std::uint8_t { pkCoolingCapacity = 0, pkHeatingCapacity = 1, pkTemperature = 2 };

//! What a weekday rule does on its day.
enum class TSpecialDayHandling : std::uint8_t {
    sdhAsProfile = 0,
    sdhConstant = 1,
    sdhProfilePlus = 2,
    sdhProfileMult = 3,
};

//! Unit of the period a profile covers.
enum class TDurationUnit : std::uint8_t {
    duSec = 0,
    duMin = 1,
    duHour = 2,
    duDay = 3,
    duWeek = 4,
    duMonth = 5,
    duYear = 6
};

//! Unit of the step between the items of a profile.
enum class TIntervalUnit : std::uint8_t { iuSec = 0, iuMin = 1, iuHour = 2, iuDay = 3, iuWeek = 4, iuMonth = 5 };

//! Set of duration units, bit n = unit n.
using TDurationUnits = std::uint8_t;
constexpr TDurationUnits DurationUnitBit(TDurationUnit unit)
{
    return static_cast<TDurationUnits>(1u << static_cast<unsigned>(unit));
}

//! Highest codes of the unit enumerations (values read from files are checked).
inline constexpr int MaxDurationUnitCode = 6;
inline constexpr int MaxIntervalUnitCode = 5;

//! Seconds of one duration unit: a month counts 28 days, a year 365 days.
std::int32_t DurationUnitSeconds(TDurationUnit unit);
//! Seconds of one interval unit; a month counts 28 days (fixed length).
std::int32_t IntervalUnitSeconds(TIntervalUnit unit);
//! Length of calendar month `month` (1 = January .. 12) in seconds, no leap years.
std::int32_t MonthSeconds(int month);

//! Profile time 0, Monday 1 January 2007 00:00, as days since 1899-12-30.
inline constexpr std::int32_t ProfileDayStart = 39083;

//! Most items a profile may hold: bounds what a duration and interval read
//! from a file can make a profile allocate (one year at one-minute steps fits).
inline constexpr std::int32_t MaxProfileItems = 1000000;

//! One sampled point of a profile.
struct TkemSIProfileItem {
    //! Time of the point from profile time 0. Units: s.
    std::int32_t TimeSec = 0;
    //! Relative profile: percent of the variable part; absolute: SI value.
    double Value = 0.0;
};

//! A profile setting or a profile file that cannot be used: a duration,
//! interval or unit out of range, a file without values, a number that does
//! not convert. The profile is left as it was.
class EProfileError : public ESolverError {
public:
    using ESolverError::ESolverError;
};

} // namespace glacimo
