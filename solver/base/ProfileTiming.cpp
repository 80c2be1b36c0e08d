/*
 * Turns a profile's duration and interval into a list of item times in seconds, and holds the unit
 * tables, code checks and file name helper that go with it. LayoutProfileTiming first refuses
 * unusable input, then uses the fixed unit lengths to bound the item count, and only then
 * allocates and fills the list. Monthly steps are bounded with 28-day months but laid out with
 * real calendar months from MonthSeconds. The functions share no mutable state and report bad
 * input by throwing EProfileError.
 */
#include "base/ProfileTiming.h"

#include <filesystem>
#include <limits>
#include <string>

namespace glacimo {

std::int32_t DurationUnitSeconds(TDurationUnit unit)
{
    switch (unit) {
    case TDurationUnit::duSec: return 1;
    case TDurationUnit::duMin: return 60;
    case TDurationUnit::duHour: return 3600;
    case TDurationUnit::duDay: return 86400;
    case TDurationUnit::duWeek: return 604800;
    case TDurationUnit::duMonth: return 2419200;
    case TDurationUnit::duYear: return 31536000;
    }
    // Reached when the enum holds a value cast from an integer that matches no enumerator.
    throw EProfileError("DurationUnitSeconds: unknown duration unit");
}

std::int32_t IntervalUnitSeconds(TIntervalUnit unit)
{
    switch (unit) {
    case TIntervalUnit::iuSec: return 1;
    case TIntervalUnit::iuMin: return 60;
    case TIntervalUnit::iuHour: return 3600;
    case TIntervalUnit::iuDay: return 86400;
    case TIntervalUnit::iuWeek: return 604800;
    case TIntervalUnit::iuMonth: return 2419200;
    }
    throw EProfileError("IntervalUnitSeconds: unknown interval unit");
}

std::int32_t MonthSeconds(int month)
{
    static constexpr std::int32_t Days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The double modulo also wraps months outside 1 to 12: 13 gives index 0 (January) and 0 gives
    // index 11 (December).
    const int index = ((month - 1) % 12 + 12) % 12;
    return Days[index] * 86400;
}

std::string ProfileNameFromFile(const std::string& fileName)
{
    // Only the last extension is removed: "dir/a.b.txt" gives "a.b".
    return std::filesystem::path(fileName).stem().string();
}

TDurationUnit DurationUnitFromCode(std::int64_t code)
{
    // Checked in 64 bits before the cast, since narrowing to the 8-bit enum would turn 256 into 0,
    // a valid code.
    if (code < 0 || code > MaxDurationUnitCode)
        throw EProfileError("time profile: duration unit " + std::to_string(code) + " out of range");
    return static_cast<TDurationUnit>(code);
}

TIntervalUnit IntervalUnitFromCode(std::int64_t code)
{
    if (code < 0 || code > MaxIntervalUnitCode)
        throw EProfileError("time profile: interval unit " + std::to_string(code) + " out of range");
    return static_cast<TIntervalUnit>(code);
}

TProfileTiming LayoutProfileTiming(TDurationUnit durationUnit, TIntervalUnit intervalUnit, std::int32_t duration,
                                   std::int32_t interval)
{
    // Unit values cast from out-of-range integers are refused here too.
    DurationUnitFromCode(static_cast<std::int64_t>(durationUnit));
    IntervalUnitFromCode(static_cast<std::int64_t>(intervalUnit));
    const std::string what =
        "time profile: duration " + std::to_string(duration) + ", interval " + std::to_string(interval);
    // A duration of 0 is accepted and gives no items and a PeriodSec of 0.
    if (duration < 0)
        throw EProfileError(what + ": negative duration");
    // Without a positive step the items could never reach the end of the period.
    if (interval < 1)
        throw EProfileError(what + ": interval below 1");
    constexpr std::int64_t MaxSec = std::numeric_limits<std::int32_t>::max();
    // The product is formed in 64 bits so that it cannot wrap before the range check: 68 years
    // still fit in 32-bit seconds, 69 do not.
    const std::int64_t durationSec = static_cast<std::int64_t>(duration) * DurationUnitSeconds(durationUnit);
    const std::int64_t intervalSec = static_cast<std::int64_t>(interval) * IntervalUnitSeconds(intervalUnit);
    if (durationSec > MaxSec || intervalSec > MaxSec)
        throw EProfileError(what + ": period too long");
    // Calendar months are at least 28 days long, so this bounds the item
    // count of monthly profiles too.
    const std::int64_t items = (durationSec + intervalSec - 1) / intervalSec;
    if (items > MaxProfileItems)
        throw EProfileError(what + ": more than " + std::to_string(MaxProfileItems) + " items");

    TProfileTiming timing;
    timing.DurationUnit = durationUnit;
    timing.IntervalUnit = intervalUnit;
    timing.Duration = duration;
    timing.Interval = interval;
    timing.DurationSec = static_cast<std::int32_t>(durationSec);
    timing.IntervalSec = static_cast<std::int32_t>(intervalSec);
    timing.Times.reserve(static_cast<std::size_t>(items));
    // Kept in 64 bits because the last step may pass the 32-bit range; the stored times stay below
    // durationSec and fit.
    std::int64_t t = 0;
    int month = 1;
    while (t < durationSec) {
        timing.Times.push_back(static_cast<std::int32_t>(t));
        if (intervalUnit == TIntervalUnit::iuMonth) {
            // Adds the real length of each month in the step: an interval of 2 first advances by
            // January and February, 59 days or 5097600 s.
            for (std::int32_t k = 0; k < interval; ++k) {
                if (month > 12)
                    month -= 12;
                t += MonthSeconds(month);
                ++month;
            }
        } else {
            t += intervalSec;
        }
    }
    // May exceed DurationSec: 1 day in steps of 7 hours has items at 0, 25200, 50400 and 75600 s,
    // and a period of 100800 s.
    timing.PeriodSec = t;
    return timing;
}

} // namespace glacimo
