/*
 * Compares two doubles relative to their summed magnitudes, switching to an absolute bound near
 * zero.
 */
#include "FluidModels/IsClose.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace VAPRIX {

bool is_close(double a, double b, double tol) {
    // Equal infinities must match here, since their difference is NaN.
    if (a == b || (std::isnan(a) && std::isnan(b))) {
        return true;
    }
    const double d = std::fabs(a - b);
    constexpr double smallest_normal = std::numeric_limits<double>::min();
    if (a == 0.0 || b == 0.0 || d < smallest_normal) {
        return tol * smallest_normal > d;
    }
    // The cap stops a sum overflowing to infinity from making the quotient 0.
    return tol > d / std::min(std::fabs(a) + std::fabs(b), std::numeric_limits<double>::max());
}

} // namespace VAPRIX
