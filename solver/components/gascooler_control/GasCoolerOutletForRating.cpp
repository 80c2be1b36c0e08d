//! Outlet temperature that a fixed rating law gives a gas-cooler pressure.

#include "components/gascooler_control/OptimumCopCalc.h"

#include "base/UnitConversions.h"

#include <cmath>

namespace glacimo {

namespace {

// Saturation pressure of R744 in the rating law, psat(T) = c0 + c1 T + c2 T^2.
// Units: T in °C, p in bar.
constexpr double c0 = 35.2757338;
constexpr double c1 = 0.95394372;
constexpr double c2 = 0.00787310225;

double RatingSaturationPressure_bar(double T_C)
{
    return c0 + c1 * T_C + c2 * T_C * T_C;
}

} // namespace

double GasCoolerOutletForRating(const TRefrigerantWrapper* /*ARefrig*/, const TTestCondition& ACondition, double P)
{
    if (ACondition.Transcritical) {
        return CelsiusToKelvin(ACondition.DTsc);
    }
    const double p_bar = PaToBar(P);
    const double DTsc = ACondition.DTsc;

    // Saturated branch: the condensing temperature of the inverted quadratic,
    // less the subcooling (27 °C where the quadratic has no root).
    const double discriminant = c1 * c1 - 4.0 * c2 * (c0 - p_bar);
    const double Tsat = discriminant < 0.0 ? 27.0 : (std::sqrt(discriminant) - c1) / (2.0 * c2) - DTsc;
    // Transcritical branch: 73.77 bar at 29 °C, 2.6 bar/K.
    const double Ttc = 29.0 + (p_bar - R744CriticalPressure_bar) / 2.6;
    // The straight line joins the saturated branch where it reaches 26 °C
    // outlet, at the saturation pressure of 26 °C plus the subcooling, to
    // 73.77 bar at 29 °C, so the law stays continuous with any subcooling.
    // (Both other branches take every pressure beyond 73.77 bar, so the line
    // is only reached with p26 below it.)
    double T;
    if (Tsat <= 26.0 + 0.01) {
        T = Tsat;
    } else if (Ttc >= 29.0 - 0.01) {
        T = Ttc;
    } else {
        const double p26 = RatingSaturationPressure_bar(26.0 + DTsc);
        T = 26.0 + (p_bar - p26) / ((R744CriticalPressure_bar - p26) / 3.0);
    }
    return CelsiusToKelvin(T);
}

} // namespace glacimo
