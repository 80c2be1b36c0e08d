#pragma once
//! Layout of the items of a time profile from its duration and interval,
//! with the checks that keep values read from files usable.

#include "base/ProfileTypes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace glacimo {

//! Duration, interval and the item times they produce.
struct TProfileTiming {
    TDurationUnit DurationUnit = TDurationUnit::duDay;
    TIntervalUnit IntervalUnit = TIntervalUnit::iuHour;
    std::int32_t Duration = 1;
    std::int32_t Interval = 1;
    //! Period covered. Units: s.
    std::int32_t DurationSec = 86400;
    //! Step of the items (a monthly step counts 28 days). Units: s.
    std::int32_t IntervalSec = 3600;
    //! Time at which the item after the last would lie. Units: s.
    std::int64_t PeriodSec = 86400;
    //! Item times from profile time 0. Units: s.
    std::vector<std::int32_t> Times;
};

//! Checks the four values and lays out the items: from t = 0 while
//! t < duration, one item per step (calendar months for a monthly step).
//! Throws EProfileError for a negative duration, an interval below 1, a
//! period beyond the 32-bit seconds range or more than MaxProfileItems items.
TProfileTiming LayoutProfileTiming(TDurationUnit durationUnit, TIntervalUnit intervalUnit, std::int32_t duration,
                                   std::int32_t interval);

//! Unit codes read from files; throw EProfileError for a code out of range.
TDurationUnit DurationUnitFromCode(std::int64_t code);
TIntervalUnit IntervalUnitFromCode(std::int64_t code);

//! Name of a profile read from a file: the file name without directory and
//! extension.
std::string ProfileNameFromFile(const std::string& fileName);

} // namespace glacimo
