#pragma once
//! Root refinement shared by the reference model and the accuracy check.

#include <algorithm>
#include <cmath>
#include <limits>

namespace glacimo::r744file {

//! Illinois regula falsi on a bracket [a, b] with f(a) f(b) <= 0, refined to
//! a relative width of a few ulp (at most 200 steps).
template <class F>
double refine_root(const F& f, double a, double b, double fa, double fb)
{
    int side = 0;
    for (int i = 0; i < 200; ++i) {
        if (fa == 0.0) {
            return a;
        }
        if (fb == 0.0) {
            return b;
        }
        double c = (fb * a - fa * b) / (fb - fa);
        if (!(c > std::min(a, b) && c < std::max(a, b))) {
            c = 0.5 * (a + b);
        }
        if (std::fabs(b - a) <= 4.0 * std::numeric_limits<double>::epsilon() * std::fabs(c)) {
            return c;
        }
        const double fc = f(c);
        if (fc * fa > 0.0) {
            a = c;
            fa = fc;
            if (side == -1) {
                fb *= 0.5;
            }
            side = -1;
        } else {
            b = c;
            fb = fc;
            if (side == 1) {
                fa *= 0.5;
            }
            side = 1;
        }
    }
    return 0.5 * (a + b);
}

//! Root of f near `guess`: the bracket guess (1 -/+ d) is widened from
//! d = 1e-6 by doubling up to d = 0.2; NaN when no sign change is found.
template <class F>
double root_near(const F& f, double guess)
{
    for (double d = 1e-6; d < 0.2; d *= 2.0) {
        const double a = guess * (1.0 - d);
        const double b = guess * (1.0 + d);
        const double fa = f(a);
        const double fb = f(b);
        if (fa * fb <= 0.0) {
            return refine_root(f, a, b, fa, fb);
        }
    }
    return std::numeric_limits<double>::quiet_NaN();
}

} // namespace glacimo::r744file
