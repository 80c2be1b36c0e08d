#pragma once
//! Relative closeness test of two doubles. Inline: it runs on every series
//! evaluation (the normalisation-factor tests of the transforms).

#include <algorithm>
#include <cmath>
#include <limits>

namespace VAPRIX {

//! Machine epsilon, the tolerance the library uses for "close". Units: 1.
inline constexpr double kDoubleEpsilon = 2.220446049250313e-16;

//! True when `a` and `b` are equal (two NaN included), or differ by less than
//! `tol` times |a| + |b|; near zero (either value 0, or a subnormal
//! difference) by less than `tol` times the smallest normal double.
inline bool is_close(double a, double b, double tol)
{
    if (a == b || (std::isnan(a) && std::isnan(b))) {
        return true;
    }
    const double d = std::fabs(a - b);
    constexpr double smallest_normal = std::numeric_limits<double>::min();
    if (a == 0.0 || b == 0.0 || d < smallest_normal) {
        return tol * smallest_normal > d;
    }
    return tol > d / std::min(std::fabs(a) + std::fabs(b), std::numeric_limits<double>::max());
}

} // namespace VAPRIX
