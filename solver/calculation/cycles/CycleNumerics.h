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

//! Regula falsi (Illinois) on a bracket whose ends lo and hi have residuals
//! fLo and fHi of opposite signs: evaluates F at the points it finds until
//! Accept (x, F(x)) holds for one of them, which is then the point evaluated
//! last (true), or MaxPasses have passed (false). Each end keeps the sign of
//! its residual; an end kept twice in a row has the other's residual halved.
template <class Eval, class Accept>
bool IllinoisSearch(double& lo, double& fLo, double& hi, double& fHi, int MaxPasses, Eval&& F, Accept&& Done)
{
    int kept = 0; // +1: lo was replaced last, -1: hi was
    for (int pass = 0; pass < MaxPasses; ++pass) {
        const double x = std::clamp(hi - fHi * (hi - lo) / (fHi - fLo), std::min(lo, hi), std::max(lo, hi));
        const double f = F(x);
        if (Done(x, f))
            return true;
        if ((f > 0.0) == (fLo > 0.0)) {
            lo = x;
            fLo = f;
            if (kept == 1)
                fHi /= 2.0;
            kept = 1;
        } else {
            hi = x;
            fHi = f;
            if (kept == -1)
                fLo /= 2.0;
            kept = -1;
        }
    }
    return false;
}

} // namespace glacimo::cycle
