//! Brent's method for one equation inside an interval, with a starting guess.

#include "base/RootFinders.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace glacimo {
namespace {

constexpr double kEps = 1e-15;

// The arguments travel through C varargs, so each must match its conversion in the format string.
template <class... Args>
std::string Format(const char* format, Args... args)
{
    // Text beyond 255 characters is cut off, which can happen when %f prints a very large value.
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, format, args...);
    return buffer;
}

bool IsBad(double v)
{
    return !std::isfinite(v);
}

int Sign(double v)
{
    return (v > 0) - (v < 0);
}

//! Keeps b the end with the smaller residual: a := b, b := c, c := a.
void Rotate(double& a, double& b, double& c, double& fa, double& fb, double& fc)
{
    a = b;
    b = c;
    c = a;
    fa = fb;
    fb = fc;
    fc = fa;
}

} // namespace

// X is the starting guess on entry and receives the root. It is written only just before a return,
// so it keeps the guess when an exception leaves the function. Every return gives true; failure is
// reported by throwing.
bool Brent1(double& X, int MaxIter, const T1DResEq& ResEq, double Tol, double a, double b)
{
    const T1DResEq& F = ResEq;
    double fa = F(a);
    double fb = F(b);
    if (IsBad(fa)) {
        throw EArgumentOutOfRangeError(Format("Brent method f(a) is NAN for a = %g, other input was b = %g", a, b));
    }
    // The threshold scales with a and is zero at a = 0. An exact root there passes on, is rotated
    // into b below and ends the loop through fb == 0.
    if (std::fabs(fa) < 2 * kEps * std::fabs(a)) {
        X = a;
        return true;
    }
    if (IsBad(fb)) {
        throw EArgumentOutOfRangeError(Format("Brent method f(b) is NAN for b = %g, other input was a = %g", b, a));
    }
    if (std::fabs(fb) < 2 * kEps * std::fabs(b)) {
        X = b;
        return true;
    }

    // A guess strictly inside the interval may replace the end of its sign.
    if (a < X && X < b) {
        const double ft = F(X);
        if (!IsBad(ft)) {
            if (std::fabs(ft) < 2 * kEps * std::fabs(X))
                return true;
            if (Sign(ft) == Sign(fa)) {
                // Only an end whose residual has the same sign is replaced, so a bracketing pair
                // stays bracketing. The guess must also lower the residual by more than kEps.
                if (std::fabs(fa) - std::fabs(ft) > kEps) {
                    a = X;
                    fa = ft;
                }
            } else if (std::fabs(fb) - std::fabs(ft) > kEps) {
                b = X;
                fb = ft;
            }
        }
    }

    // Ends of one sign are refused only when one residual is tiny against the
    // other; ends of comparable size are searched all the same.
    if (fa * fb > 0 && (std::fabs(fa) < 1e-4 * std::fabs(fb) || std::fabs(fb) < 1e-4 * std::fabs(fa))) {
        // Residuals 1 and 2 go on to the search, whereas 1e-5 and 1 stop here.
        throw ESolutionNotBracketedException(
            Format("Inputs in Brent [%f,%f] do not bracket the root.  Function values are [%f,%f]", a, b, fa, fb));
    }

    // From here b is the best estimate, a the previous one and c the opposite end. Starting with c
    // equal to a makes the first interpolation a secant step.
    double c = a;
    double fc = fa;
    if (std::fabs(fb) > std::fabs(fc))
        Rotate(a, b, c, fa, fb, fc);
    double d = b - a;
    double e = d;
    double xm = 0.5 * (c - b);
    double tol1 = 2 * kEps * std::fabs(b) + Tol;
    int i = 1;

    while (!(std::fabs(xm) <= tol1 || fb == 0)) {
        if (std::fabs(e) >= tol1 && std::fabs(fb) < std::fabs(fa)) {
            // Secant (a == c) or inverse quadratic interpolation.
            const double s = fb / fa;
            double p;
            double q;
            if (a == c) {
                // For f(x) = x - 1 on [0, 3], the rotation gives b = 0 and a = c = 3, so xm = 1.5
                // and s = -0.5. Then p = -1.5 and q = 1.5; after the sign change d = 1, which
                // lands on the root.
                p = 2 * xm * s;
                q = 1 - s;
            } else {
                q = fa / fc;
                const double r = fb / fc;
                p = s * (2 * xm * q * (q - r) - (b - a) * (r - 1));
                q = (q - 1) * (r - 1) * (s - 1);
            }
            // Makes p non-negative and moves the sign into q, leaving p / q as the signed step
            // from b.
            if (p > 0) {
                q = -q;
            } else {
                p = -p;
            }
            const double eold = e;
            e = d;
            if (2 * p < 3 * xm * q - std::fabs(tol1 * q) || p < std::fabs(0.5 * eold * q)) {
                d = p / q;
            } else {
                e = d = xm;
            }
        } else {
            // Bisects when the earlier step was already below tolerance or the last one did not
            // reduce the residual.
            e = d = xm;
        }
        a = b;
        fa = fb;
        if (std::fabs(d) > tol1) {
            b += d;
        } else {
            // Moves at least tol1 towards c, since a smaller step would evaluate F at practically
            // the same point.
            b += xm > 0 ? tol1 : -tol1;
        }
        fb = F(b);
        if (IsBad(fb))
            throw EArgumentError(Format("Brent method f(t) is NAN for t = %g", b));
        if (std::fabs(fb) < kEps) {
            X = b;
            return true;
        }
        // The new point has the sign of c, so the previous point becomes the opposite end and the
        // step history restarts.
        if (fb * fc > 0) {
            c = a;
            fc = fa;
            e = d = b - a;
        }
        if (std::fabs(fb) > std::fabs(fc))
            Rotate(a, b, c, fa, fb, fc);
        xm = 0.5 * (c - b);
        tol1 = 2 * kEps * std::fabs(b) + Tol;
        ++i;
        if (IsBad(a))
            throw EArgumentError("Brent method a is NAN");
        if (IsBad(b))
            throw EArgumentError("Brent method b is NAN");
        if (IsBad(c))
            throw EArgumentError("Brent method c is NAN");
        // This test follows the step, so step number MaxIter can succeed only through the kEps
        // test above.
        if (i > MaxIter) {
            throw ESolverError(Format("Brent method reached maximum number of steps of %d", MaxIter));
        }
        if (std::fabs(fb) < 2 * kEps * std::fabs(b)) {
            X = b;
            return true;
        }
    }
    X = b;
    return true;
}

bool Brent1Obj(double& X, int MaxIter, double Tol, const T1DResEqObj& ResEq, double a, double b)
{
    const T1DResEq wrapped = [&ResEq](double x) { return ResEq(x); };
    return Brent1(X, MaxIter, wrapped, Tol, a, b);
}

} // namespace glacimo
