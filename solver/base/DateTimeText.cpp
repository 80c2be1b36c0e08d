/*
 * Converts between day counts and text by way of calendar dates. Formatting splits a value into
 * whole days and a time of day, then turns the days into year, month and day; parsing runs the
 * same steps backwards. Both directions share the day-zero offset and the rule that the time of
 * day counts forward even for negative values.
 */
#include "base/DateTimeText.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

namespace glacimo {

namespace {

// Days from 1970-01-01 of a civil date, and back (proleptic Gregorian).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d)
{
    // Counts years from March, so that the leap day falls at the end of a year.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted first to round down.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, std::int64_t& y, unsigned& m, unsigned& d)
{
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing by 365, so the last day of a leap year stays in its
    // year.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2);
}

// 1899-12-30 counted from 1970-01-01.
const std::int64_t DayZero = DaysFromCivil(1899, 12, 30);

// Dates beyond this many days either way are not shown as calendar dates.
constexpr double MaxDays = 3.0e6;

bool SplitDay(TDateTime value, std::int64_t& day, double& fraction)
{
    // Refuses NaN and infinity too, which keeps the cast to an integer well-defined.
    if (!std::isfinite(value) || std::fabs(value) > MaxDays)
        return false;
    day = static_cast<std::int64_t>(std::trunc(value));
    // The fraction is a distance from the truncated day: -1.25 is day -1 at 06:00.
    fraction = std::fabs(value - std::trunc(value));
    return true;
}

} // namespace

std::string DateToText(TDateTime value)
{
    std::int64_t day = 0;
    double fraction = 0;
    if (!SplitDay(value, day, fraction))
        return "";
    std::int64_t y = 0;
    unsigned m = 0, d = 0;
    CivilFromDays(day + DayZero, y, m, d);
    char text[40];
    std::snprintf(text, sizeof text, "%04lld-%02u-%02u", static_cast<long long>(y), m, d);
    return text;
}

std::string TimeToText(TDateTime value)
{
    std::int64_t day = 0;
    double fraction = 0;
    if (!SplitDay(value, day, fraction))
        return "";
    auto seconds = static_cast<long>(std::llround(fraction * 86400.0));
    // Rounding can reach a full day: 0.999999 gives 86400 seconds, shown as 23:59:59 rather than
    // 24:00:00.
    if (seconds >= 86400)
        seconds = 86399;
    char text[48];
    std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

std::string DateTimeToText(TDateTime value)
{
    const std::string date = DateToText(value);
    return date.empty() ? date : date + " " + TimeToText(value);
}

bool TextToDateTime(const std::string& text, TDateTime& value)
{
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    int used = 0;
    bool hasDate = false, hasTime = false;
    const char* p = text.c_str();
    // %n stores the characters read and does not add to the result, so 3 means a complete date.
    if (std::sscanf(p, "%4d-%2d-%2d%n", &y, &mo, &d, &used) == 3) {
        hasDate = true;
        p += used;
        while (*p == ' ')
            ++p;
    }
    if (*p != '\0') {
        used = 0;
        // The shorter form is tried only after the full one fails, with the seconds cleared.
        if (std::sscanf(p, "%2d:%2d:%2d%n", &h, &mi, &s, &used) == 3 ||
            (s = 0, used = 0, std::sscanf(p, "%2d:%2d%n", &h, &mi, &used) == 2)) {
            hasTime = true;
            p += used;
        }
    }
    if (*p != '\0' || (!hasDate && !hasTime))
        return false;
    double days = 0;
    if (hasDate) {
        if (mo < 1 || mo > 12 || d < 1 || d > 31)
            return false;
        const std::int64_t n = DaysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d));
        std::int64_t yy = 0;
        unsigned mm = 0, dd = 0;
        CivilFromDays(n, yy, mm, dd);
        // An impossible day rolls into the next month: 31 April comes back as 1 May.
        if (mm != static_cast<unsigned>(mo))
            return false; // 31 April and the like
        days = static_cast<double>(n - DayZero);
    }
    if (hasTime) {
        if (h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59)
            return false;
        const double fraction = (h * 3600.0 + mi * 60.0 + s) / 86400.0;
        // Mirrors SplitDay: day -1 at 06:00 becomes -1.25, not -0.75.
        days = days < 0 ? days - fraction : days + fraction;
    }
    value = days;
    return true;
}

} // namespace glacimo
