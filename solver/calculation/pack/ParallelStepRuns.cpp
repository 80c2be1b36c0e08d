/*
 * Keeps, per step of the parallel compressors, the closest speeds met on either side of the load,
 * and looks them up across steps.
 */
#include "calculation/pack/ParallelStepRuns.h"

#include <algorithm>
#include <cstddef>

namespace glacimo {

void TParallelStepRuns::Record(double C, int Step, double R)
{
    // Step must not be negative. Both tables grow together, so they have the same size.
    const auto k = static_cast<std::size_t>(Step);
    if (ShortAt.size() <= k) {
        ShortAt.resize(k + 1, -1.0);
        OverAt.resize(k + 1, -1.0);
    }
    // A residual of exactly 0 changes neither table.
    if (R > 0.0 && (ShortAt[k] < 0.0 || C > ShortAt[k]))
        ShortAt[k] = C;
    if (R < 0.0 && (OverAt[k] < 0.0 || C < OverAt[k]))
        OverAt[k] = C;
}

double TParallelStepRuns::SpeedOff() const
{
    return ShortAt.empty() ? -1.0 : ShortAt[0];
}

double TParallelStepRuns::SpeedOn() const
{
    int at = 0;
    return OverAbove(0, at);
}

double TParallelStepRuns::OverAbove(int Step, int& At) const
{
    double over = -1.0;
    for (std::size_t k = static_cast<std::size_t>(Step) + 1; k < OverAt.size(); ++k) {
        if (OverAt[k] >= 0.0 && (over < 0.0 || OverAt[k] < over)) {
            over = OverAt[k];
            At = static_cast<int>(k);
        }
    }
    return over;
}

double TParallelStepRuns::ShortBelow(int Step, int& At) const
{
    double under = -1.0;
    // Step itself is excluded and may exceed the table: with three steps recorded, Step 5 scans 0
    // to 2.
    const std::size_t top = std::min(static_cast<std::size_t>(std::max(Step, 0)), ShortAt.size());
    for (std::size_t k = 0; k < top; ++k) {
        if (ShortAt[k] > under) {
            under = ShortAt[k];
            At = static_cast<int>(k);
        }
    }
    return under;
}

} // namespace glacimo
