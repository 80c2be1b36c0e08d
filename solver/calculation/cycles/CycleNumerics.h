#pragma once
//! Comparisons and guarded arithmetic of the cycle solvers.
//!
//! Two doubles are equal when they differ by at most 1e-12 times the smaller
//! magnitude (at least 1e-12); a double is zero when its magnitude is at most
//! 1e-12.

#include "base/CheckedMath.h"
#include "base/UnitConversions.h"

#include <algorithm>
#include <cmath>

namespace glacimo::cycle {

inline bool IsZero(double x)
{
    return std::fabs(x) <= 1e-12;
}

inline bool SameValue(double a, double b)
{
    return std::fabs(a - b) <= std::max(1e-12 * std::min(std::fabs(a), std::fabs(b)), 1e-12);
}

//! a / b; on a failed division 0, and ok becomes false.
inline double GuardedDiv(double a, double b, bool& ok)
{
    try {
        return CheckedDiv(a, b);
    } catch (const EMathError&) {
        ok = false;
        return 0.0;
    }
}

//! a / b, or 0 when the division fails.
inline double DivOrZero(double a, double b)
{
    bool ok = true;
    const double q = GuardedDiv(a, b, ok);
    return ok ? q : 0.0;
}

//! A compressor rating that gave no swept volume (a refused or failed rating
//! leaves -300 there).
inline bool FailedRating(double VDisp)
{
    return !(VDisp > 0.0);
}

} // namespace glacimo::cycle
