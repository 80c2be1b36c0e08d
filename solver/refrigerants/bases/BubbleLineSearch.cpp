/*
 * Inverts a bubble-pressure curve by damped Newton iteration with a numerical slope, and derives a
 * latent heat by taking the dew pressure at T, finding its bubble temperature and subtracting the
 * enthalpies.
 */
#include "refrigerants/bases/BubbleLineSearch.h"

#include "base/CheckedMath.h"
#include "base/UnitConversions.h"

#include <cmath>

namespace glacimo {

double DampedBubbleTemperature(const std::function<double(double)>& PBub, double P, double T0, double TCK,
                               int iterations)
{
    constexpr double kSlopeStep_K = 0.05;
    double T = T0;
    double d = PBub(T) - P;
    for (int i = 0; i < iterations; ++i) {
        // d already holds PBub(T) - P, so the forward difference costs only one further
        // evaluation.
        const double slope = (PBub(T + kSlopeStep_K) - P - d) / kSlopeStep_K;
        double Tnew = 0.0;
        double step = 0.0;
        if (slope != 0.0) {
            const double newton = d / slope;
            step = std::fabs(newton);
            // A Newton step of 10 K moves T by 2 K in iterations 0 to 4, yet step keeps the full
            // 10 K for the convergence test.
            Tnew = T - (i < 5 ? 0.2 : 1.0) * newton;
        } else {
            Tnew = T + 0.02;
            if (Tnew > TCK) {
                Tnew = TCK - 0.01;
            }
            step = 0.02;
        }
        const double dnew = PBub(Tnew) - P;
        if (step < 0.01 && std::fabs(CheckedDiv(dnew, P)) < 0.001) {
            return Tnew;
        }
        T = Tnew;
        d = dnew;
    }
    return NotDefValue;
}

double LatentHeatAtDewPressure(const TRefrigerant& model, double T)
{
    const double Pd = model.PDewT(T);
    const double Tb = model.TBubP(Pd, NoGuess);
    if (Pd == NotDefValue || Tb == NotDefValue) {
        return NotDefValue;
    }
    return model.HTP(T, Pd, 1, NoGuess) - model.HBubT(Tb, NoGuess);
}

} // namespace glacimo
