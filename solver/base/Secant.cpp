//! Secant method for one equation F(x) = 0 that learns a bracket as it goes,
//! with a bracketing fallback for residuals the secant cannot handle.

#include "base/RootFinders.h"

#include <algorithm>
#include <cmath>

namespace glacimo {
namespace {

//! Two residual values closer than this (relative to the step) count as equal.
constexpr double kFlat = 1e-20;
//! Least number of passes of each fallback phase. The fallback runs only after
//! the secant has failed, often because the caller's MaxIter was small; finding
//! a sign change by doubling steps needs about log2(distance / step) passes
//! whatever that limit was.
constexpr int kFallbackMinPasses = 50;

//! The known bounds of the root, given or learnt.
struct TBracket {
    double XMin;
    double XMax;
    bool HasLower;
    bool HasUpper;
    bool Bounded() const { return HasLower && HasUpper; }

    //! Learns from (x, f) with slope sign s: a point whose residual lies on the
    //! lower side of the root raises the lower bound, any other point lowers the
    //! upper bound. Bounds only ever move inwards.
    void Learn(double x, double f, double s)
    {
        if (f * s <= 0) {
            if (x > XMin) {
                XMin = x;
                HasLower = true;
            }
        } else if (x < XMax) {
            XMax = x;
            HasUpper = true;
        }
        if (XMin > XMax)
            std::swap(XMin, XMax);
    }
};

double SlopeSign(double dx, double df)
{
    return dx * df > 0 ? 1.0 : -1.0;
}

bool OppositeSigns(double a, double b)
{
    return (a < 0 && b > 0) || (a > 0 && b < 0);
}

//! Fallback: seek F(x) = 0 from x0 by widening steps on both sides until the
//! residual changes sign, then close in on the root by the Illinois variant of
//! regula falsi. True only when |F| < Tol at a point, or when a sign change has
//! been narrowed to an interval shorter than Tol (the same step criterion as
//! the secant). On failure X is the point with the smallest |F| seen.
bool Fallback(double& X, int MaxIter, const T1DResEq& F, double Tol)
{
    const int passes = std::max(MaxIter, kFallbackMinPasses) + 1;
    const double x0 = X;
    const double f0 = F(x0);
    double bestX = x0;
    double bestF = f0;
    auto remember = [&](double x, double f) {
        if (std::fabs(f) < std::fabs(bestF)) {
            bestX = x;
            bestF = f;
        }
    };
    if (std::fabs(f0) < Tol)
        return true;

    // Widen the search until a sign change is found.
    double lo = x0;
    double flo = f0;
    double hi = x0;
    double fhi = f0;
    bool bracketed = false;
    double h = std::max(0.01, 0.01 * std::fabs(x0));
    for (int pass = 0; pass < passes && !bracketed; ++pass, h *= 2) {
        for (const double direction : {1.0, -1.0}) {
            const double x = x0 + direction * h;
            if (!std::isfinite(x))
                break;
            const double f = F(x);
            if (!std::isfinite(f))
                continue;
            remember(x, f);
            if (std::fabs(f) < Tol) {
                X = x;
                return true;
            }
            if (OppositeSigns(f, f0)) {
                lo = std::min(x0, x);
                hi = std::max(x0, x);
                flo = lo == x0 ? f0 : f;
                fhi = hi == x0 ? f0 : f;
                bracketed = true;
                break;
            }
        }
    }
    if (!bracketed) {
        X = bestX;
        return false;
    }

    // Illinois: regula falsi that halves the retained end's value when the
    // same end is kept twice, so the bracket shrinks from both sides.
    int kept = 0;
    for (int pass = 0; pass < passes; ++pass) {
        if (hi - lo < Tol) {
            X = std::fabs(flo) < std::fabs(fhi) ? lo : hi;
            return true;
        }
        double x = (lo * fhi - hi * flo) / (fhi - flo);
        if (!(x > lo && x < hi))
            x = 0.5 * (lo + hi);
        const double f = F(x);
        if (!std::isfinite(f)) {
            X = bestX;
            return false;
        }
        remember(x, f);
        if (std::fabs(f) < Tol) {
            X = x;
            return true;
        }
        if (OppositeSigns(f, flo)) {
            hi = x;
            fhi = f;
            if (kept == -1)
                flo /= 2;
            kept = -1;
        } else {
            lo = x;
            flo = f;
            if (kept == 1)
                fhi /= 2;
            kept = 1;
        }
    }
    if (hi - lo < Tol) {
        X = std::fabs(flo) < std::fabs(fhi) ? lo : hi;
        return true;
    }
    X = bestX;
    return false;
}

bool SecantCore(double& X, int MaxIter, const T1DResEq& F, double Tol, double XMin, double XMax)
{
    TBracket bracket{XMin, XMax, XMin != SecantNoLowerBound, XMax != SecantNoUpperBound};
    // A start outside given bounds is replaced by their midpoint, also for the caller.
    if (bracket.Bounded() && (X < XMin || X > XMax))
        X = (XMin + XMax) / 2;

    const double x0 = X;
    const double f0 = F(x0);

    // Second point: small, growing offsets from x0 until the residual moves.
    double x1 = x0;
    double f1 = f0;
    bool moved = false;
    for (int k = 0; k <= 10 && !moved; ++k) {
        x1 = (1.01 + 0.01 * k) * x0 + 0.001 * (k + 1) * (k + 1);
        f1 = F(x1);
        moved = std::fabs(f1 - f0) > kFlat * std::fabs(x1 - x0);
    }
    if (!moved)
        return Fallback(X, MaxIter, F, Tol);

    double dx = x1 - x0;
    double df = f1 - f0;
    double s = SlopeSign(dx, df);
    bracket.Learn(x1, f1, s);

    double x2 = x1;
    double f2 = f1;
    int i = 0;
    for (;;) {
        const double r = std::fabs(df) > kFlat * std::fabs(dx) ? dx / df : s;
        x2 = x1 - f1 * r;
        if (bracket.Bounded()) {
            if (x2 < bracket.XMin) {
                x2 = (x1 + bracket.XMin) / 2;
            } else if (x2 > bracket.XMax) {
                x2 = (x1 + bracket.XMax) / 2;
            }
        }
        f2 = F(x2);
        if (std::fabs(f2) > std::fabs(f1)) {
            // The step made things worse: draw back to a fifth of it.
            const double xd = x1 + 0.2 * (x2 - x1);
            if (bracket.XMin < xd && xd < bracket.XMax) {
                x2 = xd;
                f2 = F(xd);
            }
        }
        ++i;
        if (std::fabs(f2) < Tol || i > MaxIter)
            break;
        dx = x2 - x1;
        df = f2 - f1;
        s = SlopeSign(dx, df);
        bracket.Learn(x2, f2, s);
        if (std::fabs(dx) < Tol || std::fabs(df) < Tol)
            break;
        x1 = x2;
        f1 = f2;
    }

    if (std::fabs(f2) < Tol || std::fabs(dx) < Tol || std::fabs(df) < Tol) {
        X = x2;
        return true;
    }
    if (bracket.Bounded())
        return false; // X keeps the start value
    X = x0;
    return Fallback(X, MaxIter, F, Tol);
}

} // namespace

bool Secant1D(double& X, int MaxIter, const T1DResEq& ResEq, double Tol, double XMin, double XMax)
{
    return SecantCore(X, MaxIter, ResEq, Tol, XMin, XMax);
}

bool Secant1DObj(double& X, int MaxIter, double Tol, const T1DResEqObj& ResEq, double XMin, double XMax)
{
    return SecantCore(X, MaxIter, ResEq, Tol, XMin, XMax);
}

} // namespace glacimo
