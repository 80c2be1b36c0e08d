// Import and export of time profiles as plain text and as separator-delimited
// text for spreadsheets.

#include "base/GenericProfile.h"

#include "base/ProfileTiming.h"
#include "base/TextIniFile.h"
#include "base/ValueWithUnit.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

namespace glacimo {

namespace {

// Field separator and decimal separator written by the exports.
constexpr char ExportListSeparator = ',';
constexpr char ExportDecimalSeparator = '.';

// The casts keep bytes above 127, such as parts of UTF-8 letters, from comparing as negative and
// being cut off as blanks. Text made of blanks alone gives an empty string.
std::string Trim(const std::string& s)
{
    std::size_t b = 0, e = s.size();
    while (b < e && static_cast<unsigned char>(s[b]) <= ' ')
        ++b;
    while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ')
        --e;
    return s.substr(b, e - b);
}

//! The lines of a text file that are not blank after trimming.
std::vector<std::string> ReadValueLines(const std::string& fileName, const char* operation)
{
    std::string content;
    if (!ReadFileBytes(fileName, content))
        throw EProfileError(std::string(operation) + ": cannot read \"" + fileName + "\"");
    std::vector<std::string> lines;
    // Skips a UTF-8 byte order mark, which would otherwise stay attached to the first number and
    // make it unreadable.
    std::size_t pos = content.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    while (pos < content.size()) {
        // Either CR or LF ends a line, so CRLF yields an extra empty piece that the blank test
        // drops. Line numbers in later error messages count only the lines kept.
        std::size_t end = content.find_first_of("\r\n", pos);
        if (end == std::string::npos)
            end = content.size();
        std::string line = content.substr(pos, end - pos);
        if (!Trim(line).empty())
            lines.push_back(std::move(line));
        pos = end + 1;
    }
    return lines;
}

//! A finite number in the given decimal separator; the whole text must convert.
bool ParseNumber(const std::string& raw, char decimalSeparator, double& value)
{
    std::string text = Trim(raw);
    // With a decimal comma a point is refused rather than guessed at: "1,5" gives 1.5, but "1.5"
    // and "1.234,5" fail.
    if (decimalSeparator != '.') {
        if (text.find('.') != std::string::npos)
            return false;
        std::replace(text.begin(), text.end(), decimalSeparator, '.');
    }
    // std::from_chars takes no leading plus sign, so it is stepped over; a lone "+" or blank text
    // fails here.
    std::size_t start = !text.empty() && text[0] == '+' ? 1 : 0;
    if (start >= text.size())
        return false;
    const char* last = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data() + start, last, value, std::chars_format::general);
    // Trailing text as in "12 kW" fails on ptr, and "inf" or "nan", which from_chars accepts,
    // fails on isfinite. The value may have been written even when the result is false.
    return ec == std::errc() && ptr == last && std::isfinite(value);
}

bool ParseInt(const std::string& raw, std::int32_t& value)
{
    const std::string text = Trim(raw);
    std::size_t start = !text.empty() && text[0] == '+' ? 1 : 0;
    if (start >= text.size())
        return false;
    const char* last = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data() + start, last, value);
    return ec == std::errc() && ptr == last;
}

//! Fields of one line: every space removed, split at the delimiter; double
//! quotes enclose a field, unquoted control characters also separate fields.
std::vector<std::string> SplitFields(const std::string& line, char delimiter)
{
    std::string text;
    // Spaces go before the quotes are looked at, so they vanish inside quoted fields too.
    for (const char c : Trim(line))
        if (c != ' ')
            text += c;
    std::vector<std::string> fields;
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            // Inside quotes a doubled quote stands for one quote character: "a""b" gives a"b.
            if (quoted && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else {
                quoted = !quoted;
            }
        } else if (!quoted && (c == delimiter || static_cast<unsigned char>(c) < ' ')) {
            fields.push_back(field);
            field.clear();
        } else {
            field += c;
        }
    }
    // The last field is added even when empty, so the result has at least one entry;
    // ImportFromExcel relies on that for fields[0].
    fields.push_back(field);
    return fields;
}

// Up to 15 significant digits without trailing zeros: one third becomes "0.333333333333333".
// std::to_chars ignores the locale and writes a point, hence the replacement.
std::string GeneralNumber(double value, char decimalSeparator)
{
    char text[64];
    const auto res = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15);
    std::string s(text, res.ptr);
    std::replace(s.begin(), s.end(), '.', decimalSeparator);
    return s;
}

//! Two decimals; exponent form when the integer part has more than 10 digits.
std::string FixedNumber(double value, char decimalSeparator)
{
    char text[400];
    // 12345.678 gives "12345.68", and 12345678901 gives "1.23456789010000e+10". Infinite and NaN
    // values take the fixed branch.
    const bool exponent = std::isfinite(value) && std::fabs(value) >= 1e10;
    const auto res = exponent ? std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 14)
                              : std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2);
    std::string s(text, res.ptr);
    std::replace(s.begin(), s.end(), '.', decimalSeparator);
    return s;
}

void WriteTextFile(const std::string& fileName, const std::string& content, const char* operation)
{
    std::ofstream out(fileName, std::ios::binary | std::ios::trunc);
    if (!out)
        throw EProfileError(std::string(operation) + ": cannot create \"" + fileName + "\"");
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    // Closing before the check flushes the buffer, so that a full disk shows up here; the
    // destructor would drop the error.
    out.close();
    if (!out)
        throw EProfileError(std::string(operation) + ": cannot write \"" + fileName + "\"");
}

// Longest whole number of a duration unit a text import accepts: K(u).
std::int32_t DurationUnitSpan(TDurationUnit unit)
{
    switch (unit) {
    case TDurationUnit::duSec: return 60;
    case TDurationUnit::duMin: return 60;
    case TDurationUnit::duHour: return 24;
    case TDurationUnit::duDay: return 50;
    case TDurationUnit::duWeek: return 60;
    case TDurationUnit::duMonth: return 60;
    case TDurationUnit::duYear: return 10;
    }
    return 1;
}

} // namespace

// Turns bare numbers, one per line, into a relative profile: the line count times the interval
// gives the period, the period picks a duration unit, and the values become percentages of the
// largest one.
void TkemGenericProfile::ImportFromTextFile(const std::string& AFileName, TDurationUnits ValidDurationUnits,
                                            bool ConstDuration, TIntervalUnit AIntervalUnit, std::int32_t AInterval)
{
    static const char* const Operation = "TkemGenericProfile::ImportFromTextFile";
    IntervalUnitFromCode(static_cast<std::int64_t>(AIntervalUnit));
    if (AInterval < 1)
        throw EProfileError(std::string(Operation) + ": interval below 1");
    const std::vector<std::string> lines = ReadValueLines(AFileName, Operation);
    if (lines.empty())
        throw EProfileError(std::string(Operation) + ": no values in \"" + AFileName + "\"");

    // Period covered by the lines, with a month of 28 days.
    const double totalSec = static_cast<double>(lines.size()) * AInterval * IntervalUnitSeconds(AIntervalUnit);
    bool haveFallback = false;
    TDurationUnit unit = TDurationUnit::duSec;
    std::int32_t count = DurationUnitSpan(TDurationUnit::duSec);
    bool fits = false;
    // Tries the allowed units from the longest down and takes the first whose range holds the
    // period. 48 hourly lines make 172800 s: year, month and week are longer, a day of 86400 s
    // fits, and the count is 2. A part of a unit is cut off: 30 hourly lines give 1 day.
    for (int code = MaxDurationUnitCode; code >= 0 && !fits; --code) {
        const auto u = static_cast<TDurationUnit>(code);
        if ((ValidDurationUnits & DurationUnitBit(u)) == 0)
            continue;
        // The longest allowed unit at its full span serves when no unit fits; with no unit
        // allowed, the 60 seconds set above remain.
        if (!haveFallback) {
            haveFallback = true;
            unit = u;
            count = DurationUnitSpan(u);
        }
        const double seconds = DurationUnitSeconds(u);
        if (seconds <= totalSec && totalSec <= DurationUnitSpan(u) * seconds) {
            fits = true;
            unit = u;
            count = static_cast<std::int32_t>(std::floor(totalSec / seconds));
        }
    }
    // Lay out the new timing and convert the values before anything changes.
    const TProfileTiming timing =
        LayoutProfileTiming(unit, AIntervalUnit, ConstDuration ? FDuration : count, AInterval);
    // ConstDuration keeps the present number in FDuration but still takes the new unit. Lines
    // beyond the last item are dropped without being parsed.
    const std::size_t n = std::min(timing.Times.size(), lines.size());
    std::vector<double> values(n);
    double largest = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        double v = 0.0;
        if (!ParseNumber(lines[i], '.', v))
            throw EProfileError(std::string(Operation) + ": line " + std::to_string(i + 1) + " of \"" + AFileName +
                                "\" is not a number");
        // The sign is dropped, so -5 counts as 5 and the percentages stay between 0 and 100.
        values[i] = std::fabs(v);
        largest = std::max(largest, values[i]);
    }
    // A line that is not a number has thrown by now, with the profile unchanged. The items then
    // become shares of the largest value: 2, 4 and 8 give 25, 50 and 100 % with a design value of
    // 8.
    SetTiming(timing);
    // All values 0: the profile is 0 % of a design value of 0.
    for (std::size_t i = 0; i < n; ++i)
        FValues[i].Value = largest > 0.0 ? values[i] / largest * 100.0 : 0.0;
    FDefault = false;
    FRelative = true;
    FConstValue->SetSIValue(0.0);
    FDimValue->SetSIValue(largest);
    FWeekVary = false;
    FProfileName = ProfileNameFromFile(AFileName);
}

// Goes by position and does not compare labels: seven header rows with the value in the second
// field, then one item per row in the first field.
void TkemGenericProfile::ImportFromExcel(const std::string& AFileName)
{
    static const char* const Operation = "TkemGenericProfile::ImportFromExcel";
    const std::vector<std::string> lines = ReadValueLines(AFileName, Operation);
    if (lines.empty())
        throw EProfileError(std::string(Operation) + ": no lines in \"" + AFileName + "\"");
    // Semicolon with decimal comma is tried first, then comma with decimal point, the form
    // ExportToExcel writes. A first line "Duration =,1," has one field at the semicolon and three
    // at the comma, so the second pair is chosen.
    char delimiter = ';';
    char decimal = ',';
    if (SplitFields(lines[0], delimiter).size() < 2) {
        delimiter = ',';
        decimal = '.';
        if (SplitFields(lines[0], delimiter).size() < 2)
            throw EProfileError(std::string(Operation) + ": no second field in the first line of \"" + AFileName +
                                "\"");
    }
    const auto header = [&](std::size_t row) -> std::string {
        if (row >= lines.size())
            throw EProfileError(std::string(Operation) + ": header row " + std::to_string(row + 1) + " missing");
        const std::vector<std::string> fields = SplitFields(lines[row], delimiter);
        if (fields.size() < 2)
            throw EProfileError(std::string(Operation) + ": header row " + std::to_string(row + 1) + " has no value");
        return fields[1];
    };
    const auto headerInt = [&](std::size_t row) {
        std::int32_t v = 0;
        if (!ParseInt(header(row), v))
            throw EProfileError(std::string(Operation) + ": header row " + std::to_string(row + 1) +
                                " is not an integer");
        return v;
    };
    const auto headerFloat = [&](std::size_t row) {
        double v = 0;
        if (!ParseNumber(header(row), decimal, v))
            throw EProfileError(std::string(Operation) + ": header row " + std::to_string(row + 1) +
                                " is not a number");
        return v;
    };
    // The seven header values are read into locals and the timing is laid out before a member
    // changes, so a faulty header leaves the profile as it was.
    const std::int32_t duration = headerInt(0);
    const TDurationUnit durationUnit = DurationUnitFromCode(headerInt(1));
    const std::int32_t interval = headerInt(2);
    const TIntervalUnit intervalUnit = IntervalUnitFromCode(headerInt(3));
    const TProfileTiming timing = LayoutProfileTiming(durationUnit, intervalUnit, duration, interval);
    const bool relative = headerInt(4) != 0;
    const double constValue = headerFloat(5);
    const double dimValue = headerFloat(6);

    FRelative = relative;
    FConstValue->SetSIValue(constValue);
    FDimValue->SetSIValue(dimValue);
    // Items without a row start at the import's own default value.
    SetTiming(timing);
    FProfileName = ProfileNameFromFile(AFileName);
    FDefault = false;
    // Replaces an item text that is not a number, which does not stop this import as it does
    // ImportFromTextFile: 100 in a relative profile, otherwise the design value.
    const double unreadable = FRelative ? 100.0 : FDimValue->SIValue();
    const std::size_t rows = lines.size() > 7 ? lines.size() - 7 : 0;
    const std::size_t n = std::min(FValues.size(), rows);
    for (std::size_t i = 0; i < n; ++i) {
        const std::vector<std::string> fields = SplitFields(lines[7 + i], delimiter);
        double v = 0;
        FValues[i].Value = ParseNumber(fields[0], decimal, v) ? v : unreadable;
    }
}

// Writes the values alone, with the decimal point ImportFromTextFile expects. The timing is not in
// the file, so the interval has to be given again on import.
void TkemGenericProfile::ExportToText(const std::string& AFileName)
{
    std::string content;
    for (std::int32_t i = 0; i < ItemCount(); ++i)
        content += GeneralNumber(SIValue(i), ExportDecimalSeparator) + "\r\n";
    WriteTextFile(AFileName, content, "TkemGenericProfile::ExportToText");
}

// ImportFromExcel depends on the row order and on the value being the second field, so these must
// not change. Comments go out unquoted, and each must stay on one line to keep the rows in place.
void TkemGenericProfile::ExportToExcel(const std::string& AFileName, const std::vector<std::string>* Comments)
{
    const std::string s(1, ExportListSeparator);
    const auto comment = [&](std::size_t k) {
        return Comments != nullptr && Comments->size() > k ? s + (*Comments)[k] : std::string();
    };
    std::string content;
    content += "Duration =" + s + std::to_string(FDuration) + s + comment(0) + "\r\n";
    // The commas in the legend split it into further fields, which the import does not look at.
    content += "Duration unit =" + s + std::to_string(static_cast<int>(FDurationUnit)) + s +
               "0=Sec,1=Min,2=Hour,3=Day,4=Week,5=Month,6=Year" + comment(1) + "\r\n";
    content += "Interval =" + s + std::to_string(FInterval) + s + comment(2) + "\r\n";
    content += "Interval unit =" + s + std::to_string(static_cast<int>(FIntervalUnit)) + s +
               "0=Sec,1=Min,2=Hour,3=Day,4=Week,5=Month" + comment(3) + "\r\n";
    content += "Relative =" + s + (FRelative ? "1" : "0") + s + "0=False,1=True" + comment(4) + "\r\n";
    // Two decimals only: 0.126 comes back as 0.13 on import, while the items below keep up to 15
    // digits.
    content += "Constant contribution =" + s + FixedNumber(FConstValue->SIValue(), ExportDecimalSeparator) + s +
               comment(5) + "\r\n";
    content += "Dimensioning value =" + s + FixedNumber(FDimValue->SIValue(), ExportDecimalSeparator) + s + comment(6) +
               "\r\n";
    for (std::int32_t i = 0; i < ItemCount(); ++i)
        content += GeneralNumber(SIValue(i), ExportDecimalSeparator) + "\r\n";
    WriteTextFile(AFileName, content, "TkemGenericProfile::ExportToExcel");
}

} // namespace glacimo
