#pragma once
//! Accuracy of a fitted R744 fluid record against the solver's model on an
//! independent grid (uniform in T and p, unrelated to the fitting points):
//! maximum and 95th-percentile deviations per property and region, with the
//! targets the file must meet.

#include "R744Reference.h"

#include "FluidModels/Equations.h"

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace glacimo::r744file {

//! Deviations of one property in one region.
struct DeviationRow {
    std::string region;
    std::string property;
    //! Unit of the deviations ("%" for relative values in percent).
    std::string unit;
    std::size_t count = 0;
    double max = 0.0;
    double p95 = 0.0;
    //! Largest acceptable maximum; NaN where only the reached value is reported.
    double target = std::numeric_limits<double>::quiet_NaN();

    bool has_target() const { return !std::isnan(target); }
    bool meets_target() const { return !has_target() || max <= target; }
};

class AccuracyReport {
public:
    void add(DeviationRow row) { rows_.push_back(std::move(row)); }
    const std::vector<DeviationRow>& rows() const { return rows_; }
    //! The row of `region` and `property`, or null.
    const DeviationRow* find(const std::string& region, const std::string& property) const;
    //! True when every row with a target meets it.
    bool all_targets_met() const;
    //! A fixed-width table, one row per property and region.
    void print(std::ostream& out) const;

private:
    std::vector<DeviationRow> rows_;
};

//! Checks `record` (as the library reads it) against `reference`: the
//! saturation lines in three bands below the critical point, the critical
//! isochore, single-phase states of 5 to 150 bar and -55 to 150 C (liquid,
//! vapour and the near-critical zone), the joins of the regions and the
//! transport equations.
AccuracyReport check_r744_record(const VAPRIX::Equations& record, const R744Reference& reference);

} // namespace glacimo::r744file
