/*
 * Turns the embedded climate file into a list of locations with their temperature bins. The text
 * is split into rows of fields, the rows are kept for the whole run, and each group of three
 * becomes one location with temperatures in kelvin. The finished table is kept as well, so callers
 * share one list by reference. The statistics stand apart and work on whatever bins the caller
 * passes.
 */
#include "foundation/climate/ClimateTable.h"

#include "foundation/embedded/EmbeddedFileSystem.h"
#include "glacimo/Units.h"

#include <algorithm>
#include <charconv>
#include <system_error>
#include <sstream>

namespace {

constexpr const char* CLIMATE_FILE = "resources/dayNight_20200409.csv";

// Numbers are read in the C convention whatever the process's locale, from
// the start of the field; text after the number is ignored.

//! A leading decimal number of the field; 0 when it starts with none.
double read_number(const std::string& field)
{
    double value = 0.0;
    // from_chars skips no blanks and takes no plus sign, so " 5" and "+5" give 0, while "5,5"
    // gives 5.
    const auto result = std::from_chars(field.data(), field.data() + field.size(), value);
    return result.ec == std::errc() ? value : 0.0;
}

//! A leading base-10 integer of the field; 0 when it starts with none.
std::int32_t read_integer(const std::string& field)
{
    std::int32_t value = 0;
    // "12.5" gives 12; a number too large for 32 bits gives 0.
    const auto result = std::from_chars(field.data(), field.data() + field.size(), value);
    return result.ec == std::errc() ? value : 0;
}

} // namespace

ClimateCsvRows read_climate_csv(const std::string& text)
{
    ClimateCsvRows rows;
    std::size_t start = 0;
    // The comparison includes the end of the text, so "a;b\n" gives the row {a, b} and then an
    // empty one.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        const bool last = end == std::string::npos;
        if (last)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();

        std::vector<std::string> fields;
        std::istringstream stream(line);
        for (std::string field; std::getline(stream, field, ';');)
            fields.push_back(field);
        rows.push_back(std::move(fields));

        if (last)
            break;
        start = end + 1;
    }
    return rows;
}

const ClimateCsvRows& climate_csv_rows()
{
    static const ClimateCsvRows rows = [] {
        std::string text;
        embedded_file_contents(CLIMATE_FILE, text); // absent file: no rows
        return text.empty() ? ClimateCsvRows{} : read_climate_csv(text);
    }();
    return rows;
}

bool build_climate_table(const ClimateCsvRows& rows, std::vector<ClimateLocation>& locations)
{
    locations.clear();
    if (rows.size() <= 1)
        return false;

    // Row r holds temperatures, r + 1 day hours and r + 2 night hours. With 7 rows r is 1 and then
    // 4, whose night row is 6.
    for (std::size_t r = 1; r < rows.size(); r += 3) {
        const auto& temperatures = rows[r];
        if (temperatures.size() < 2)
            return false;
        ClimateLocation location;
        location.name = temperatures[1];
        location.row_index = static_cast<std::int32_t>(r);
        if (r + 2 >= rows.size())
            return false;
        const auto& day = rows[r + 1];
        const auto& night = rows[r + 2];
        // The shortest of the three rows sets the limit, so no index runs past a row. Bins start
        // at field 2, after the name in field 1.
        const std::size_t n = std::min({temperatures.size(), day.size(), night.size()});
        for (std::size_t k = 2; k < n; ++k) {
            ClimateBin bin;
            bin.temperature = glacimo::CelsiusToKelvin(read_number(temperatures[k]));
            bin.day_hours = read_integer(day[k]);
            bin.night_hours = read_integer(night[k]);
            // A column without hours is dropped, so locations can differ in their number of bins.
            if (bin.day_hours > 0 || bin.night_hours > 0)
                location.bins.push_back(bin);
        }
        if (!location.bins.empty())
            locations.push_back(std::move(location));
    }

    // Byte order of the names, bytes unsigned (std::string compares as unsigned char).
    std::sort(locations.begin(), locations.end(),
              [](const ClimateLocation& a, const ClimateLocation& b) { return a.name < b.name; });
    return !locations.empty();
}

const std::vector<ClimateLocation>& climate_table()
{
    static std::vector<ClimateLocation> table;
    if (table.empty()) {
        std::vector<ClimateLocation> built;
        build_climate_table(climate_csv_rows(), built);
        table = std::move(built);
    }
    return table;
}

bool climate_statistics(const std::vector<ClimateBin>& bins, int& total_hours, double& mean_K, double& min_K,
                        double& max_K)
{
    total_hours = 0;
    mean_K = 0.0;
    // Both start values lie outside real temperatures in kelvin, so the first bin replaces them.
    min_K = 100000.0;
    max_K = -1.0;
    for (const ClimateBin& bin : bins) {
        const int hours = bin.day_hours + bin.night_hours;
        total_hours += hours;
        // First a sum, divided by the hours at the end: 100 h at 280 K and 300 h at 290 K give
        // 115000 / 400 = 287.5 K.
        mean_K += hours * bin.temperature;
        if (min_K > bin.temperature)
            min_K = bin.temperature;
        if (bin.temperature > max_K)
            max_K = bin.temperature;
    }
    mean_K = mean_K / static_cast<double>(total_hours);
    return true;
}
