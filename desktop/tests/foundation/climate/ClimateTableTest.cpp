/*
 * Checks how semicolon-separated climate text becomes a table of locations with temperature bins.
 * read_climate_csv splits the text into rows, build_climate_table turns each group of three rows
 * after the header (temperatures, day hours, night hours) into one location, and
 * climate_statistics condenses the bins of a location. Two tests use the shipped data, the others
 * small texts, most of them put together from header_line and location_lines. A build that reaches
 * the end sorts its locations; one that stops early returns false and keeps what it has in file
 * order.
 */
#include "foundation/climate/ClimateTable.h"

#include "support/QStringPrinter.h"

#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

std::vector<std::string> names_of(const std::vector<ClimateLocation>& locations)
{
    std::vector<std::string> names;
    for (const auto& location : locations)
        names.push_back(location.name);
    return names;
}

//! Three lines of one location: lower bin temperatures from `lowest_C`, the
//! day and night hours of the first bins (later bins 0).
std::string location_lines(const std::string& name, int lowest_C, const std::vector<int>& day,
                           const std::vector<int>& night)
{
    // The literal is broken after \xb0 because a hex escape takes in all hex digits that follow,
    // and the "C" would be read as one of them.
    std::string temperatures = "\"Binned class, \xb0"
                               "C\";" +
                               name;
    // The 0 fills the column that holds the name in the temperature row, so the hours start in the
    // same column as the temperatures they belong to.
    std::string day_line = "Day # hours;0";
    std::string night_line = "Night # hours;0";
    for (int k = 0; k < 12; ++k) {
        // Twelve bins 5 degrees apart: with `lowest_C` 0 they run from 0 to 55.
        temperatures += ";" + std::to_string(lowest_C + 5 * k);
        day_line += ";" + std::to_string(k < static_cast<int>(day.size()) ? day[k] : 0);
        night_line += ";" + std::to_string(k < static_cast<int>(night.size()) ? night[k] : 0);
    }
    // No line break follows the last row. Callers put one between locations; one at the very end
    // would add an empty row and stop the build.
    return temperatures + "\r\n" + day_line + "\r\n" + night_line;
}

// Takes row 0, which is why the first location of a text has row index 1.
const std::string header_line = ";City;1;2;3;4;5;6;7;8;9;10;11;12";

} // namespace

TEST(ClimateTable, ShippedFileGivesAllLocationsInByteOrder)
{
    // 1081 lines, each ending in CR LF: the split gives an empty 1082nd row.
    EXPECT_EQ(climate_csv_rows().size(), 1082u);
    EXPECT_TRUE(climate_csv_rows().back().empty());

    const auto& table = climate_table();
    // Three rows for each of 360 locations and one header row make up the 1081 lines, so no
    // location of the file is left out.
    ASSERT_EQ(table.size(), 360u);
    EXPECT_EQ(table.front().name, "AF-Addis Ababa");
    EXPECT_EQ(table.back().name, "OZ-Wellington");
    EXPECT_TRUE(
        std::is_sorted(table.begin(), table.end(), [](const auto& a, const auto& b) { return a.name < b.name; }));

    int latin1_names = 0;
    for (const auto& location : table) {
        SCOPED_TRACE(location.name);
        // The index is that of the temperature row: 1, 4, 7 and so on.
        EXPECT_EQ(location.row_index % 3, 1);
        int total = 0;
        double mean = 0, min = 0, max = 0;
        climate_statistics(location.bins, total, mean, min, max);
        // 365 days of 24 hours: the day and night hours of all bins together cover a whole year.
        EXPECT_EQ(total, 8760);
        // Bin temperatures are in kelvin, so the limits here are -40 and 60 degC.
        EXPECT_GE(min, 273.15 - 40);
        EXPECT_LE(max, 273.15 + 60);
        // Counts names with a byte above 0x7F. The mask works whether char is signed or not, since
        // bit 7 survives the widening to int.
        if (std::any_of(location.name.begin(), location.name.end(), [](char c) { return c & 0x80; }))
            ++latin1_names;
    }
    EXPECT_EQ(latin1_names, 18);

    const auto krakow = std::find_if(table.begin(), table.end(), [](const auto& l) {
        // The names are kept as Latin-1 bytes, where the accented letter is the single byte 0xF3.
        // Were they stored as UTF-8, the conversion would give two characters in its place and
        // nothing would match.
        return QString::fromLatin1(l.name.c_str()) == QString::fromUtf8("EU-Krak\u00f3w");
    });
    EXPECT_NE(krakow, table.end());
}

TEST(ClimateTable, BinsOfTheFirstLocation)
{
    const ClimateLocation& addis = climate_table().front();
    EXPECT_EQ(addis.row_index, 1);
    // Columns without day or night hours are left out.
    const ClimateBin expected[] = {{273.15, 1, 31},      {278.15, 57, 302},  {283.15, 776, 2459},
                                   {288.15, 2283, 1206}, {293.15, 1555, 16}, {298.15, 73, 1}};
    // The six bins add up to 4745 day hours and 4015 night hours, 8760 in all, so the columns left
    // out held none.
    ASSERT_EQ(addis.bins.size(), std::size(expected));
    for (std::size_t i = 0; i < addis.bins.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(addis.bins[i].temperature, expected[i].temperature);
        EXPECT_EQ(addis.bins[i].day_hours, expected[i].day_hours);
        EXPECT_EQ(addis.bins[i].night_hours, expected[i].night_hours);
    }
}

TEST(ClimateTable, LocationsAreSortedByRawBytes)
{
    // Out of order: a city above 0x7F (E with acute accent, Latin-1 0xC9), a
    // blank after the hyphen, and a name that is a prefix of another.
    const std::string text = header_line + "\r\n" + location_lines("EU-\xc9vora", 0, {5}, {5}) + "\r\n" +
                             location_lines("EU-Barcelona", 0, {5}, {5}) + "\r\n" +
                             location_lines("EU- Space", 0, {5}, {5}) + "\r\n" + location_lines("EU-Bar", 0, {5}, {5});
    std::vector<ClimateLocation> locations;
    EXPECT_TRUE(build_climate_table(read_climate_csv(text), locations));
    // The blank (0x20) comes before "B" (0x42), a prefix before the longer name, and 0xC9 last.
    // Comparing bytes as signed values would put 0xC9 first instead.
    EXPECT_EQ(names_of(locations), (std::vector<std::string>{"EU- Space", "EU-Bar", "EU-Barcelona", "EU-\xc9vora"}));
    // Sorting moves the location but not its index: it was first in the text and still points at
    // row 1.
    EXPECT_EQ(locations.back().row_index, 1);
}

TEST(ClimateTable, StopsAtAMalformedRowKeepingFileOrder)
{
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> names;
    };
    // The names stand in reverse order on purpose: had the build sorted them before giving up, the
    // lists expected below would not match.
    const std::string two = location_lines("EU-Zeta", 0, {5}, {5}) + "\r\n" + location_lines("EU-Alpha", 0, {5}, {5});
    const Case cases[] = {
        // A file that ends with a line break reads one empty row more, which stops the build before sorting.
        {"final line break", header_line + "\r\n" + two + "\r\n", {"EU-Zeta", "EU-Alpha"}},
        {"incomplete last location",
         header_line + "\r\n" + two + "\r\n\"Binned class\";EU-Beta;0\r\nDay # hours;0;1",
         {"EU-Zeta", "EU-Alpha"}},
        {"temperature line without a name",
         header_line + "\r\n" + two + "\r\nno name here\r\n;\r\n;",
         {"EU-Zeta", "EU-Alpha"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<ClimateLocation> locations;
        // The result false does not mean an empty table: locations completed before the bad row
        // stay in the output.
        EXPECT_FALSE(build_climate_table(read_climate_csv(c.text), locations));
        EXPECT_EQ(names_of(locations), c.names);
    }
}

TEST(ClimateTable, UnreadableCellsAndEmptyLocations)
{
    const std::string text = header_line + "\r\n" + location_lines("AS-Nowhere", 0, {}, {}) + "\r\n" +
                             "\"Binned class\";AM-Odd;x;warm;10\r\nDay # hours;0;3;4;n/a\r\nNight # hours;0;0;0;7";
    std::vector<ClimateLocation> locations;
    EXPECT_TRUE(build_climate_table(read_climate_csv(text), locations));
    // AM-Odd keeps three bins: 273.15 K with 3 day hours, 273.15 K with 4, and 283.15 K with 7
    // night hours. The first two share a temperature and are not merged, and night hours alone are
    // enough to keep the third.
    ASSERT_EQ(locations.size(), 1u); // no hours at all: left out
    const auto& odd = locations.front();
    EXPECT_EQ(odd.name, "AM-Odd");
    ASSERT_EQ(odd.bins.size(), 3u);
    EXPECT_DOUBLE_EQ(odd.bins[0].temperature, 273.15); // unreadable temperatures count as 0 degC
    EXPECT_EQ(odd.bins[0].day_hours, 3);
    EXPECT_DOUBLE_EQ(odd.bins[1].temperature, 273.15);
    EXPECT_EQ(odd.bins[1].day_hours, 4);
    EXPECT_DOUBLE_EQ(odd.bins[2].temperature, 283.15);
    EXPECT_EQ(odd.bins[2].day_hours, 0); // unreadable hours count as 0
    EXPECT_EQ(odd.bins[2].night_hours, 7);
}

TEST(ClimateTable, FieldsSplitAsAStreamReadsThem)
{
    const auto rows = read_climate_csv("a;;b;\r\n\r\n;x\nlast");
    ASSERT_EQ(rows.size(), 4u);
    // An empty field between separators is kept, but a separator at the end of a line opens no
    // further field: "a;;b;" has three fields, not four.
    EXPECT_EQ(rows[0], (std::vector<std::string>{"a", "", "b"}));
    // A blank line is a row without fields, not a row with one empty field.
    EXPECT_TRUE(rows[1].empty());
    // A bare LF ends a row just as CR LF does, and the last line counts without any line break.
    EXPECT_EQ(rows[2], (std::vector<std::string>{"", "x"}));
    EXPECT_EQ(rows[3], (std::vector<std::string>{"last"}));
}

TEST(ClimateTable, Statistics)
{
    int total = -1;
    double mean = 0, min = 0, max = 0;
    EXPECT_TRUE(climate_statistics({{283.15, 10, 20}}, total, mean, min, max));
    EXPECT_EQ(total, 30);
    EXPECT_DOUBLE_EQ(mean, 283.15);
    EXPECT_DOUBLE_EQ(min, 283.15);
    EXPECT_DOUBLE_EQ(max, 283.15);

    EXPECT_TRUE(climate_statistics({{273.15, 1, 0}, {293.15, 2, 1}}, total, mean, min, max));
    EXPECT_EQ(total, 4);
    // Each temperature is weighted by its day and night hours together: 1 hour at 273.15 and 2 + 1
    // hours at 293.15 give 288.15.
    EXPECT_DOUBLE_EQ(mean, (273.15 + 3 * 293.15) / 4);
    EXPECT_DOUBLE_EQ(min, 273.15);
    EXPECT_DOUBLE_EQ(max, 293.15);

    // Without bins the call still returns true, but the mean is not a number and the minimum lies
    // above the maximum. Callers have to look at the total before using the other values.
    EXPECT_TRUE(climate_statistics({}, total, mean, min, max));
    EXPECT_EQ(total, 0);
    EXPECT_TRUE(std::isnan(mean));
    EXPECT_EQ(min, 100000.0);
    EXPECT_EQ(max, -1.0);
}
