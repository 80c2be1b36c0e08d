#pragma once
//! A reference table of the refrigerant fits: a plain CSV file with one header
//! line, read into named columns. Empty cells (values the reference could not
//! compute) are NaN.

#include <map>
#include <string>
#include <vector>

namespace glacimo::refrigerant_fit {

class TReferenceTable {
public:
    //! Reads `path`; throws std::runtime_error when the file cannot be read or
    //! a row has another number of cells than the header.
    explicit TReferenceTable(const std::string& path);

    std::size_t Rows() const { return FRows; }
    bool Has(const std::string& column) const { return FColumns.count(column) != 0; }
    //! The column `column`; throws std::runtime_error when it is missing.
    const std::vector<double>& Column(const std::string& column) const;
    //! The text column `column` (e.g. the region of a state).
    const std::vector<std::string>& Text(const std::string& column) const;

private:
    std::size_t FRows = 0;
    std::map<std::string, std::vector<double>> FColumns;
    std::map<std::string, std::vector<std::string>> FTexts;
};

//! Marks the states of a column, ordered by T, that jump above the straight
//! line through their neighbours by more than `threshold` (relative): single
//! or paired spikes, where the reference's mixing rule puts a component at its
//! own critical point. Marked states are taken out one at a time, the largest
//! jump first, until no state jumps. Empty cells are never marked and do not
//! count as neighbours.
std::vector<bool> ReferenceJumps(const std::vector<double>& T, const std::vector<double>& value, double threshold);

//! Folder of the reference tables shipped with the fit.
std::string ReferenceDataDir();

} // namespace glacimo::refrigerant_fit
