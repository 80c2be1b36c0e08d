/*
 * Finds the extremes and the hour-weighted mean of a quantity over several series at once. A
 * single template walk does the counting and normalising; the public functions hand it a callback
 * that draws the number from an entry, either the value itself or a mass flow extracted anew from
 * each row's state points.
 */
#include "results/evaluation/SeasonalRanges.h"

#include "results/evaluation/StatePointExtraction.h"

#include <cmath>
#include <functional>
#include <limits>

namespace glacimo::desktop {
namespace {

//! The common walk; `valueAt(i, j)` gives the value of row j of series i and
//! whether it counts.
template <typename Series>
bool weightedRange(const QVector<QVector<double>>& weights, const QVector<QVector<Series>>& values,
                   const std::function<bool(const Series&, double&)>& valueOf, double& min, double& max, double& mean,
                   double& total, bool reset)
{
    // The extremes start at opposite ends of the number range, so the first value counted replaces
    // both.
    if (reset) {
        min = std::numeric_limits<double>::max();
        max = -std::numeric_limits<double>::max();
        mean = 0.0;
        total = 0.0;
    }
    if (weights.size() != values.size())
        return false;
    int counted = 0;
    for (int i = 0; i < weights.size(); ++i) {
        if (weights[i].size() != values[i].size())
            return false;
        for (int j = 0; j < weights[i].size(); ++j) {
            double value = 0.0;
            // A skipped entry adds neither value nor hours, so a withheld COP does not pull the
            // mean down.
            if (!valueOf(values[i][j], value) || !std::isfinite(value))
                continue;
            min = std::min(min, value);
            max = std::max(max, value);
            const double seconds = weights[i][j] * 3600.0;
            // Holds a sum until the walk ends: 10 for 1 hour and 20 for 3 hours give 252000 over
            // 14400 s, a mean of 17.5.
            mean += seconds * value;
            total += seconds;
            ++counted;
        }
    }
    // Values whose hours add up to zero have no mean; the division is avoided and their extremes
    // are dropped as well.
    if (total > 0.0 && counted > 0) {
        mean /= total;
        return true;
    }
    min = max = mean = total = kNoValue;
    return false;
}

} // namespace

bool data_range(const QVector<QVector<double>>& weights, const QVector<QVector<double>>& values, double& min,
                double& max, double& mean, double& total, bool reset)
{
    const std::function<bool(const double&, double&)> valueOf = [](const double& v, double& out) {
        out = v;
        return true;
    };
    return weightedRange<double>(weights, values, valueOf, min, max, mean, total, reset);
}

bool state_point_range(const QVector<QVector<double>>& weights, const QVector<QVector<CSolverCyclePoints>>& points,
                       CSolverPoint point, double& min, double& max, double& mean, double& total, bool reset)
{
    const std::function<bool(const CSolverCyclePoints&, double&)> valueOf = [point](const CSolverCyclePoints& row,
                                                                                    double& out) {
        StatePointMap sp;
        if (!extractStatePoints(row, {point}, sp))
            return false;
        out = massFlow(sp, point);
        return true;
    };
    return weightedRange<CSolverCyclePoints>(weights, points, valueOf, min, max, mean, total, reset);
}

SeasonalRange dataRange(const QVector<QVector<double>>& weights, const QVector<QVector<double>>& values)
{
    SeasonalRange r;
    data_range(weights, values, r.min, r.max, r.mean, r.total_s, true);
    return r;
}

} // namespace glacimo::desktop
