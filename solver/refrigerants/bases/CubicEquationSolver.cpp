#include "refrigerants/bases/CubicEquationSolver.h"

#include <algorithm>
#include <cmath>

namespace glacimo {

void SolveCubic(double d3, double d2, double d1, double d0, double& smallest, double& largest, double& middle)
{
    const double pi = std::acos(-1.0);
    const double A = d2 / d3;
    const double g = (d1 / d3 - A * A / 3.0) / 3.0;
    const double r = (2.0 * A * A * A / 27.0 - d1 * d2 / (3.0 * d3 * d3) + d0 / d3) / 2.0;
    const double D = r * r + g * g * g;
    double roots[3];
    if (D < 0.0) {
        // Three distinct real roots (trigonometric form).
        const double theta = std::fabs(r) <= 1e-6 ? pi / 2.0 : std::acos(-r / std::sqrt(-g * g * g));
        for (int k = 0; k < 3; ++k) {
            roots[k] = 2.0 * std::sqrt(-g) * std::cos((theta + 2.0 * pi * k) / 3.0) - A / 3.0;
        }
    } else if (std::fabs(D) < 1e-10) {
        // A double root.
        const double u = std::fabs(r) <= 1e-6 ? 0.0 : std::cbrt(-r);
        roots[0] = 2.0 * u - A / 3.0;
        roots[1] = -u - A / 3.0;
        roots[2] = roots[1];
    } else {
        const double s = std::sqrt(D);
        roots[0] = std::cbrt(s - r) + std::cbrt(-s - r) - A / 3.0;
        roots[1] = roots[0];
        roots[2] = roots[0];
    }
    smallest = std::min({roots[0], roots[1], roots[2]});
    largest = std::max({roots[0], roots[1], roots[2]});
    // The remaining root: the one that is neither the chosen smallest nor the
    // chosen largest (for equal roots the second of the three).
    int iMin = 0;
    int iMax = 0;
    for (int k = 1; k < 3; ++k) {
        if (roots[k] < roots[iMin]) {
            iMin = k;
        }
        if (roots[k] > roots[iMax]) {
            iMax = k;
        }
    }
    middle = roots[1];
    for (int k = 0; k < 3; ++k) {
        if (k != iMin && k != iMax) {
            middle = roots[k];
        }
    }
}

} // namespace glacimo
