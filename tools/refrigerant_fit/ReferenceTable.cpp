/*
 * Loads a comma-separated table into columns and finds upward spikes in such a column. The
 * constructor gathers the cells as text first and only then decides for each column whether it is
 * numeric or text, so a name is found by one of the two lookups and makes the other throw. The
 * spike search works on plain vectors, with temperatures and values matched by index.
 */
#include "ReferenceTable.h"

#include <platform/NumberText.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>

namespace glacimo::refrigerant_fit {

namespace {

std::vector<std::string> SplitCells(const std::string& line)
{
    std::vector<std::string> cells;
    std::stringstream stream(line);
    std::string cell;
    while (std::getline(stream, cell, ',')) {
        cells.push_back(cell);
    }
    // getline yields no cell after a final comma: "1,2," gives two cells in the loop and the empty
    // third one here. Without it, a row whose last value is empty would fail the cell count.
    if (!line.empty() && line.back() == ',') {
        cells.emplace_back();
    }
    return cells;
}

} // namespace

TReferenceTable::TReferenceTable(const std::string& path)
{
    std::ifstream file(path);
    if (!file) {
        throw std::runtime_error("cannot read reference table " + path);
    }
    std::string line;
    std::getline(file, line);
    const std::vector<std::string> header = SplitCells(line);
    std::vector<std::vector<std::string>> cells(header.size());
    while (std::getline(file, line)) {
        if (line.empty()) {
            continue;
        }
        const std::vector<std::string> row = SplitCells(line);
        if (row.size() != header.size()) {
            throw std::runtime_error(path + ": a row has " + std::to_string(row.size()) + " cells, the header " +
                                     std::to_string(header.size()));
        }
        for (std::size_t i = 0; i < row.size(); ++i) {
            cells[i].push_back(row[i]);
        }
        ++FRows;
    }
    for (std::size_t i = 0; i < header.size(); ++i) {
        std::vector<double> values;
        bool numeric = true;
        // One cell that is not a number turns the whole column into text. Empty cells do not, so a
        // column with nothing but empty cells is numeric and all NaN.
        for (const std::string& text : cells[i]) {
            if (text.empty()) {
                values.push_back(std::numeric_limits<double>::quiet_NaN());
                continue;
            }
            double value = 0.0;
            if (!glacimo::platform::read_whole_c_number(text, value)) {
                numeric = false;
                break;
            }
            values.push_back(value);
        }
        if (numeric) {
            FColumns[header[i]] = std::move(values);
        } else {
            FTexts[header[i]] = std::move(cells[i]);
        }
    }
}

const std::vector<double>& TReferenceTable::Column(const std::string& column) const
{
    const auto found = FColumns.find(column);
    if (found == FColumns.end()) {
        throw std::runtime_error("reference table has no numeric column " + column);
    }
    return found->second;
}

const std::vector<std::string>& TReferenceTable::Text(const std::string& column) const
{
    const auto found = FTexts.find(column);
    if (found == FTexts.end()) {
        throw std::runtime_error("reference table has no text column " + column);
    }
    return found->second;
}

std::vector<bool> ReferenceJumps(const std::vector<double>& T, const std::vector<double>& value, double threshold)
{
    std::vector<bool> jump(value.size(), false);
    // Each pass marks at most one state and then looks at neighbours across the gap, which
    // uncovers paired spikes. For values 1, 2, 2, 1 at even steps both inner states lie 33 % above
    // their chords; once the first is marked, the second stands 100 % above the chord from 1 to 1.
    for (;;) {
        std::vector<std::size_t> kept;
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (std::isfinite(value[i]) && !jump[i]) {
                kept.push_back(i);
            }
        }
        double largest = threshold;
        std::size_t worst = value.size();
        // The first and last remaining states have a neighbour on one side only and are never
        // marked. With fewer than three states left the loop does not run, and the search ends.
        for (std::size_t k = 1; k + 1 < kept.size(); ++k) {
            const std::size_t a = kept[k - 1];
            const std::size_t i = kept[k];
            const std::size_t b = kept[k + 1];
            // Neighbouring temperatures must differ, as their difference is the divisor.
            const double line = value[a] + (value[b] - value[a]) * (T[i] - T[a]) / (T[b] - T[a]);
            // Only upwards: a rising, steepening line (towards the critical
            // point) lies below the chord of its neighbours everywhere.
            const double off = value[i] / line - 1.0;
            if (off > largest) {
                largest = off;
                worst = i;
            }
        }
        if (worst == value.size()) {
            return jump;
        }
        jump[worst] = true;
    }
}

std::string ReferenceDataDir()
{
    return GLACIMO_REFRIGERANT_DATA_DIR;
}

} // namespace glacimo::refrigerant_fit
