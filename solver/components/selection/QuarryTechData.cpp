/*
 * Turns the server's technical-data texts into numeric fields of a cached product record.
 * ApplyQuarryTechData picks the field by product kind and key, has the text parsed as one number
 * or as a range, and converts speeds to Hz and hourly displacement to a per-second figure. Keys it
 * does not know are ignored, but an unreadable text under a known key raises
 * EQuarryConversionError.
 */
#include "components/selection/QuarryTechData.h"

#include "components/selection/DunmereProductRecords.h"
#include "components/selection/QuarryErrors.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace glacimo {

namespace {

// The result is a view into the caller's characters, so the underlying string must outlive it.
// Blank text gives an empty view, which ReadNumber rejects.
std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

[[noreturn]] void RaiseNotANumber(const std::string& text, const std::string& key)
{
    throw EQuarryConversionError("DunmereQuarryLibContainer.LoadCompressors: '" + text + "' of " + key +
                                 " is not a valid number");
}

// std::from_chars reads the C locale's format only, so the server's '.' decimals
// are read the same on every system.
bool ReadNumber(std::string_view text, double& value)
{
    const std::string_view trimmed = Trimmed(text);
    if (trimmed.empty()) {
        return false;
    }
    const char* const end = trimmed.data() + trimmed.size();
    const auto [ptr, ec] = std::from_chars(trimmed.data(), end, value);
    // Parsing stops quietly at the first foreign character, so the end check is what rejects
    // "12abc". The finite check rejects "inf" and "nan", which from_chars accepts.
    return ec == std::errc() && ptr == end && std::isfinite(value);
}

} // namespace

double ParseQuarryNumber(const std::string& text, const std::string& key)
{
    double value = 0.0;
    if (!ReadNumber(text, value)) {
        RaiseNotANumber(text, key);
    }
    return value;
}

std::pair<double, double> ParseQuarryRange(const std::string& text, const std::string& key)
{
    // The joining hyphen is the first one after the first character, so that a
    // leading minus sign belongs to the first number.
    const std::string_view all = Trimmed(text);
    // "-10-20" splits at index 3 into -10 and 20, whereas "-5" has no joining hyphen and is
    // refused. Spaces around the hyphen are harmless, as ReadNumber trims each half.
    const auto hyphen = all.size() > 1 ? all.find('-', 1) : std::string_view::npos;
    double a = 0.0;
    double b = 0.0;
    if (hyphen == std::string_view::npos || !ReadNumber(all.substr(0, hyphen), a) ||
        !ReadNumber(all.substr(hyphen + 1), b)) {
        RaiseNotANumber(text, key);
    }
    return {a, b};
}

void ApplyQuarryTechData(TDunmereCompressorOrCondUnit& record, const std::string& key, const std::string& value)
{
    constexpr double SecondsPerHour = 3600.0;
    constexpr double SecondsPerMinute = 60.0;
    if (record.IsCondensingUnit) {
        if (key == "TechData16040") {
            record.MaxOpCurrent = ParseQuarryNumber(value, key);
        } else if (key == "TechData16035") {
            // Both ends are parsed before either field is assigned, so a bad text leaves the
            // speeds as they were. "1500-5400" gives 25 and 90 Hz.
            const auto [minRpm, maxRpm] = ParseQuarryRange(value, key);
            record.MinSpeedHz = minRpm / SecondsPerMinute;
            record.MaxSpeedHz = maxRpm / SecondsPerMinute;
        }
        // Keeps the compressor keys below from being applied to a condensing unit.
        return;
    }
    if (key == "TechData2396") {
        record.MaxOpCurrent = ParseQuarryNumber(value, key);
    } else if (key == "TechData2508") {
        record.MaxTheoreticalDisplacement = ParseQuarryNumber(value, key) / SecondsPerHour;
    } else if (key == "TechData7095") {
        // This range is already in Hz, while TechData11170 is in revolutions per minute. Both fill
        // the same two fields, so if a compressor has both keys, the one applied last wins.
        const auto [minHz, maxHz] = ParseQuarryRange(value, key);
        record.MinSpeedHz = minHz;
        record.MaxSpeedHz = maxHz;
    } else if (key == "TechData11170") {
        const auto [minRpm, maxRpm] = ParseQuarryRange(value, key);
        record.MinSpeedHz = minRpm / SecondsPerMinute;
        record.MaxSpeedHz = maxRpm / SecondsPerMinute;
    }
}

} // namespace glacimo
