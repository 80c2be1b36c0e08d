#pragma once
// Climate data of the seasonal calculation: per location twelve ambient
// temperature bins of 5 K with the hours per year by day and by night, read
// from the embedded file "resources/dayNight_20200409.csv".

#include <cstdint>
#include <string>
#include <vector>

//! One temperature bin of a location.
struct ClimateBin {
    //! Lower temperature of the bin. Units: K.
    double temperature = 0.0;
    //! Hours per year in the bin by day and by night.
    std::int32_t day_hours = 0;
    std::int32_t night_hours = 0;
};

struct ClimateLocation {
    //! Bins with day or night hours, in the file's column order.
    std::vector<ClimateBin> bins;
    //! Row of the location's temperature line in the file, from 0 (1, 4, 7, ...).
    std::int32_t row_index = 0;
    //! Name as in the file, raw Latin-1 bytes ("EU-Krak\xf3w").
    std::string name;
};

//! The file's lines, each split into its fields (raw bytes).
using ClimateCsvRows = std::vector<std::vector<std::string>>;

//! Splits a text into lines at line feeds (one trailing carriage return
//! dropped) and each line into its semicolon-separated fields, as a stream
//! reads them: a trailing semicolon gives no empty last field, an empty line
//! no field at all. A text ending in a line feed gives an empty last row.
ClimateCsvRows read_climate_csv(const std::string& text);

//! The rows of the embedded climate file, read once; empty when the file is absent.
const ClimateCsvRows& climate_csv_rows();

//! Builds the locations from rows: a header, then three rows per location.
//! Stops at a temperature row with fewer than two fields or an incomplete
//! last location (false, the locations so far kept in file order); otherwise
//! sorts them by name in byte order and is true when there is one.
bool build_climate_table(const ClimateCsvRows& rows, std::vector<ClimateLocation>& locations);

//! The locations of the embedded file, sorted by name; built on first use
//! (again on each call while it is empty). GUI thread only.
const std::vector<ClimateLocation>& climate_table();

//! Total hours, hour-weighted mean, lowest and highest bin temperature (K) of
//! a location's bins. Always true.
bool climate_statistics(const std::vector<ClimateBin>& bins, int& total_hours, double& mean_K, double& min_K,
                        double& max_K);
