/*
 * Solves f(x) = target for callbacks that can themselves fail, by damped Newton steps in one or
 * two variables or by closing a bracket around a sign change. Error codes from a callback go
 * straight back to the caller, except in scan_and_solve, which judges the residual alone. A search
 * that ends without a usable point writes infinity to its result and returns a nonzero code. The
 * saturation and critical isochore solvers take their temperature range from the fluid record and
 * hand it to solve_newton. No state is kept between calls.
 */
#include "FluidModels/FluidRootFinders.h"

#include "FluidModels/FluidEvaluation.h"

#include <algorithm>
#include <cmath>

namespace VAPRIX {

namespace {

using fluid_eval::kInf;

//! Absolute tolerance and relative tolerance of the Newton and regula falsi
//! finders. Units: as the argument or residual.
constexpr double kTol = 1e-9;

//! |r| below 1e-9 absolutely or relative to max(|f|, 2^-52).
bool residual_converged(double f, double r)
{
    // The relative test carries large quantities: with f = 2.5e6 and r = 1e-3 the absolute test
    // fails, but 4e-10 relative passes. The floor prevents a division by zero at f = 0, and a NaN
    // fails both comparisons, so it never counts as converged.
    const double a = std::fabs(r);
    return a < kTol || a / std::fmax(std::fabs(f), kRelFloor) < kTol;
}

//! |a - b| below 1e-9 absolutely or by rel_diff.
bool step_converged(double a, double b)
{
    return std::fabs(a - b) < kTol || rel_diff(a, b) < kTol;
}

//! |r| within 2^-13 absolutely or relative to max(|f|, 2^-52): close enough
//! to keep the last point after an iteration limit.
bool residual_within_13(double f, double r)
{
    // Example: f = 250000 with r = 20 gives 8e-5, below 2^-13 (about 1.22e-4), so the point is
    // kept.
    const double a = std::fabs(r);
    return a <= kStep13 || a / std::fmax(std::fabs(f), kRelFloor) <= kStep13;
}

double clamp_to(double x, double lower, double upper)
{
    // NaN fails both comparisons and is returned unchanged.
    if (x < lower) {
        return lower;
    }
    if (x > upper) {
        return upper;
    }
    return x;
}

//! Backward probe step of the Newton finders: (|x| + 2^-13) 2^-13.
double probe_step(double x)
{
    // The added 2^-13 keeps the step nonzero at x = 0, where it is 2^-26; at x = 300 it is about
    // 0.037.
    return (std::fabs(x) + kStep13) * kStep13;
}

} // namespace

// Walks from a towards b in equal steps and narrows a and b to the first neighbouring pair whose
// residuals have opposite signs. If a callback fails, a and b keep their input values.
ErrCodes find_bracket(const ResidualFunction& f, double target, double& a, double& b, int n)
{
    double xa = a;
    double fa = 0.0;
    if (const ErrCodes r = f(xa, fa); r != noError) {
        return r;
    }
    fa -= target;
    // n must be at least 2, since n = 1 would divide by zero.
    const double step = (b - xa) / (n - 1);
    double xb = xa + step;
    double fb = fa;
    for (int i = 0; i < n; ++i) {
        if (const ErrCodes r = f(xb, fb); r != noError) {
            return r;
        }
        fb -= target;
        if (fb * fa < 0.0) {
            a = xa;
            b = xb;
            return noError;
        }
        xa = xb;
        fa = fb;
        xb += step;
    }
    if (fb != 0.0) {
        a = kInf;
        b = kInf;
        return errNoRoot;
    }
    a = xa;
    b = xb;
    return noError;
}

// Newton search with a backward difference slope. x supplies the start and is written only when
// the search ends by itself, so a callback error leaves the start value in place.
ErrCodes solve_newton(const ResidualFunction& f, double target, double& x, double lower, double upper, int n)
{
    double xc = x;
    double f0 = 0.0;
    if (const ErrCodes r = f(xc, f0); r != noError) {
        return r;
    }
    // For n = 50, m is 5: the first six steps are cut to a quarter, which on a linear f leaves
    // about 18 % of the starting residual before full steps begin.
    const int m = n / 10;
    int stall = 0;
    double fp = f0;
    for (int j = 0; j < n; ++j) {
        const double h = probe_step(xc);
        const double xp = clamp_to(xc - h, lower, upper);
        if (const ErrCodes r = f(xp, fp); r != noError) {
            return r;
        }
        const double slope = (f0 - fp) / h;
        const double damping = j <= m ? 0.25 : 1.0;
        double xn = xc - (f0 - target) * damping / slope;
        // A step past a bound goes halfway to it instead: from 300 with lower = 200, a step to 150
        // becomes 250. This also catches the infinite step that a zero slope gives for a nonzero
        // residual.
        if (xn < lower) {
            xn = (xc + lower) / 2.0;
        } else if (xn > upper) {
            xn = (xc + upper) / 2.0;
        }
        if (const ErrCodes r = f(xn, f0); r != noError) {
            return r;
        }
        if (residual_converged(f0, f0 - target)) {
            x = xn;
            return noError;
        }
        // Counts small steps in a row. With n = 50 the sixth ends the search with noError although
        // the residual test has not passed, for example when rounding in f holds the residual
        // above the tolerance.
        if (step_converged(xc, xn)) {
            if (++stall > m) {
                x = xn;
                return noError;
            }
        } else {
            stall = 0;
        }
        xc = xn;
    }
    x = residual_within_13(fp, fp - target) ? xc : kInf;
    return errNotConverged;
}

// Regula falsi on [a, b], which must hold a sign change and have a <= b for the clamp to work.
ErrCodes solve_regula_falsi(const ResidualFunction& f, double target, double& x, double a, double b, int n)
{
    const double a0 = a;
    const double b0 = b;
    double fa = 0.0;
    double fb = 0.0;
    if (const ErrCodes r = f(a, fa); r != noError) {
        return r;
    }
    if (const ErrCodes r = f(b, fb); r != noError) {
        return r;
    }
    fa -= target;
    fb -= target;
    // Only a positive product is refused, so a root lying exactly on one end is still accepted.
    if (fa * fb > 0.0) {
        x = kInf;
        return errNoRoot;
    }
    int side = 0;
    double c = a;
    for (int j = 0; j < n; ++j) {
        // Zero of the straight line through both ends: residuals -1 at 0 and 4 at 1 give c = 0.2.
        c = (fb * a - b * fa) / (fb - fa);
        if (step_converged(a, c) && step_converged(b, c)) {
            x = c;
            return noError;
        }
        c = clamp_to(c, a0, b0);
        double fc = 0.0;
        if (const ErrCodes r = f(c, fc); r != noError) {
            return r;
        }
        fc -= target;
        if (fc * fa > 0.0) {
            a = c;
            fa = fc;
            // The same end moved twice running, so the residual stored for the other end is
            // halved. That pulls the next c towards the stationary end, which could otherwise stay
            // put and slow convergence badly.
            if (side == -1) {
                fb /= 2.0;
            }
            side = -1;
        } else if (fc * fb > 0.0) {
            b = c;
            fb = fc;
            if (side == +1) {
                fa /= 2.0;
            }
            side = +1;
        } else {
            x = c;
            return noError;
        }
    }
    // c is the last point tried; its residual was local to the loop and is needed again here.
    double fc = 0.0;
    if (const ErrCodes r = f(c, fc); r != noError) {
        return r;
    }
    x = residual_within_13(fc, fc - target) ? c : kInf;
    return errNotConverged;
}

// Two-variable Newton search for F1 = target1 and F2 = target2. Each pass makes four probe
// evaluations for the derivatives and two at the new point, which serve as the base values of the
// next pass.
ErrCodes solve_newton_2d(const ResidualFunction2D& F1, const ResidualFunction2D& F2, double target1, double target2,
                         double& x, double x_lower, double x_upper, double& y, double y_lower, double y_upper, int n)
{
    double xc = x;
    double yc = y;
    double f1 = 0.0;
    double f2 = 0.0;
    if (const ErrCodes r = F1(xc, yc, f1); r != noError) {
        return r;
    }
    if (const ErrCodes r = F2(xc, yc, f2); r != noError) {
        return r;
    }
    const int m = n / 10;
    int stall = 0;
    for (int j = 0; j < n; ++j) {
        const double hx = probe_step(xc);
        const double xp = clamp_to(xc - hx, x_lower, x_upper);
        const double hy = probe_step(yc);
        const double yp = clamp_to(yc - hy, y_lower, y_upper);
        double f1x = 0.0;
        double f2x = 0.0;
        double f1y = 0.0;
        double f2y = 0.0;
        if (const ErrCodes r = F1(xp, yc, f1x); r != noError) {
            return r;
        }
        if (const ErrCodes r = F2(xp, yc, f2x); r != noError) {
            return r;
        }
        if (const ErrCodes r = F1(xc, yp, f1y); r != noError) {
            return r;
        }
        if (const ErrCodes r = F2(xc, yp, f2y); r != noError) {
            return r;
        }
        const double a11 = (f1 - f1x) / hx;
        const double a21 = (f2 - f2x) / hx;
        const double a12 = (f1 - f1y) / hy;
        const double a22 = (f2 - f2y) / hy;
        // The negative determinant, kept away from zero with its sign.
        double D = a12 * a21 - a22 * a11;
        // copysign keeps the direction of the step when a nearly singular system is held off zero.
        if (std::fabs(D) < kRelFloor) {
            D = std::copysign(kRelFloor, D);
        }
        const double t = j <= m ? 0.25 : 1.0;
        const double r1 = f1 - target1;
        const double r2 = f2 - target2;
        // Cramer's rule with the sign of D already reversed. For F1 = x + y, F2 = x - y, targets 3
        // and 1, a full step from (0, 0) has D = 2 and lands on x = 2, y = 1.
        const double yn = held_inside(yc - (r1 * a21 - r2 * a11) * t / D, yc, y_lower, y_upper);
        const double xn = held_inside(xc - (r2 * a12 - r1 * a22) * t / D, xc, x_lower, x_upper);
        if (const ErrCodes r = F1(xn, yn, f1); r != noError) {
            return r;
        }
        if (const ErrCodes r = F2(xn, yn, f2); r != noError) {
            return r;
        }
        if (residual_converged(f1, f1 - target1) && residual_converged(f2, f2 - target2)) {
            x = xn;
            y = yn;
            return noError;
        }
        if (step_converged(xc, xn) && step_converged(yc, yn)) {
            if (++stall > m) {
                x = xn;
                y = yn;
                return noError;
            }
        } else {
            stall = 0;
        }
        xc = xn;
        yc = yn;
    }
    // Both residuals must be close for the point to be kept. The code is errNotConverged either
    // way, so finite x and y are what mark a near solution.
    if (residual_within_13(f1, f1 - target1) && residual_within_13(f2, f2 - target2)) {
        x = xc;
        y = yc;
    } else {
        x = kInf;
        y = kInf;
    }
    return errNotConverged;
}

// Dereferences record.fluid without a test, so callers must check it first, as the solvers below
// do.
TemperatureRange saturation_range(const Equations& record)
{
    return {record.T_dew_min * kRangeLo, std::min(record.fluid->T_crit, record.T_max) * kRangeHi};
}

TemperatureRange critical_isochore_range(const Equations& record)
{
    return {std::max(record.T_min, record.fluid->T_crit) * kRangeLo, record.T_max * kRangeHi};
}

// T is output only: its input value is replaced by the middle of the range, and that middle is
// what remains if f fails.
ErrCodes solve_T_on_saturation(const EquationsPtr& fluid, const ResidualFunction& f, double target, double& T)
{
    if (!fluid || !fluid->fluid) {
        return error;
    }
    const TemperatureRange range = saturation_range(*fluid);
    const double lower = range.lower;
    const double upper = range.upper;
    T = (lower + upper) / 2.0;
    return solve_newton(f, target, T, lower, upper, 50);
}

ErrCodes solve_T_on_critical_isochore(const EquationsPtr& fluid, const ResidualFunction& f, double target, double& T)
{
    if (!fluid || !fluid->fluid) {
        return error;
    }
    const TemperatureRange range = critical_isochore_range(*fluid);
    const double lower = range.lower;
    const double upper = range.upper;
    T = (lower + upper) / 2.0;
    return solve_newton(f, target, T, lower, upper, 50);
}

// Scans downwards from upper, so with several sign changes the bracket nearest upper is the one
// solved. A is the upper end of the bracket and W the lower.
ErrCodes scan_and_solve(const ResidualFunction& g, double target, double lower, double upper, double& value)
{
    // The result codes of g are not used: a failed evaluation shows as a
    // non-finite residual, which never makes a sign change.
    const auto residual = [&g, target](double x) {
        double out = fluid_eval::kNaN;
        g(x, out);
        return out - target;
    };
    double A = upper;
    double fA = residual(A);
    const double step = (upper - lower) / 19.0;
    double W = A;
    double fW = fA;
    bool bracketed = false;
    for (int k = 1; k <= 20; ++k) {
        W = upper - k * step;
        fW = residual(W);
        if (fW * fA < 0.0) {
            bracketed = true;
            break;
        }
        // A stays behind at the last point. If W is then an exact zero, the first c below equals W
        // and is returned; had A moved too, fW - fA would be zero and c undefined.
        if (k < 20) {
            A = W;
            fA = fW;
        }
    }
    if (!bracketed && fW != 0.0) {
        value = kInf;
        return errNoRoot;
    }
    enum class Moved { none, a_end, w_end };
    Moved last = Moved::none;
    for (int it = 0; it < 200; ++it) {
        const double c = (fW * A - W * fA) / (fW - fA);
        // There is no absolute test here: for arguments near 1e-3, an absolute 1e-9 would already
        // stop at one part in a million.
        if (rel_diff(A, c) < 1e-9 && rel_diff(W, c) < 1e-9) {
            value = c;
            return noError;
        }
        const double fc = residual(c);
        if (fc * fA > 0.0) {
            A = clamp_to(c, lower, upper);
            fA = fc;
            if (last == Moved::a_end) {
                fW /= 2.0;
            }
            last = Moved::a_end;
        } else if (fc * fW > 0.0) {
            W = clamp_to(c, lower, upper);
            fW = fc;
            if (last == Moved::w_end) {
                fA /= 2.0;
            }
            last = Moved::w_end;
        } else if (fc == 0.0) {
            value = c;
            return noError;
        } else {
            // A non-finite residual inside the bracket: the surface is not
            // defined there, so no root can be reported.
            value = kInf;
            return errOutOfBounds;
        }
    }
    // Unlike the finders above, no near solution is kept after the iteration limit.
    value = kInf;
    return errNotConverged;
}

} // namespace VAPRIX
