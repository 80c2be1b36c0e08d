/*
 * Turns a double into short text, choosing the notation by magnitude.
 */
#include "base/NumberText.h"

#include <cmath>
#include <cstdio>

namespace glacimo {

std::string FixedTwo(double value)
{
    char buffer[64];
    // NaN fails this comparison and takes the fixed branch; large negatives count by magnitude.
    if (std::fabs(value) >= 1e10) {
        std::snprintf(buffer, sizeof buffer, "%.9E", value);
    } else {
        std::snprintf(buffer, sizeof buffer, "%.2f", value);
    }
    return buffer;
}

} // namespace glacimo
