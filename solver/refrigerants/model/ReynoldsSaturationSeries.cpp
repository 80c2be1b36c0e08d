/*
 * Evaluates the vapour pressure, its slope and the liquid volume from fitted series in scaled
 * temperature. Each function first answers the critical value close to or above TCK, and only
 * below that evaluates its series. The pressure and its slope go through the same Series helper
 * and the same exponential, so a change to one formula must be carried into the other.
 */
#include "refrigerants/model/ReynoldsSaturationSeries.h"

#include "base/CheckedMath.h"
#include "refrigerants/model/Refrigerant.h"

#include <sstream>

namespace glacimo {

namespace {

//! Above this reduced temperature the saturation functions answer the
//! critical values instead of evaluating the series.
constexpr double kCriticalReducedT = 0.999999;

void CheckTemperature(double T, const char* operation)
{
    if (!(T > 0.0)) {
        std::ostringstream text;
        text.precision(17);
        text << operation << "(T " << T << " K): temperature must be positive";
        throw EMathError(text.str());
    }
}

//! Series sum F_k x^(k-1) and its derivative in x, by Horner's scheme.
void Series(const std::array<double, 8>& F, double x, double& S, double& dSdx)
{
    S = 0.0;
    dSdx = 0.0;
    // The loop stops at 1 because F[0] has no derivative; the derivative's Horner chain is one
    // step shorter.
    for (int k = 7; k >= 1; --k) {
        S = S * x + F[k];
        dSdx = dSdx * x + k * F[k];
    }
    S = S * x + F[0];
}

} // namespace

double ReynoldsVapourPressure(const std::array<double, 8>& F, double Tp, double TCK, double PCK, double T)
{
    if (T / TCK > kCriticalReducedT) {
        return PCK;
    }
    CheckTemperature(T, "PDewT");
    double S = 0.0;
    double dSdx = 0.0;
    Series(F, T / Tp - 1.0, S, dSdx);
    return PCK * CheckedExp((TCK / T - 1.0) * S);
}

double ReynoldsVapourPressureSlope(const std::array<double, 8>& F, double Tp, double TCK, double PCK, double T)
{
    if (T / TCK > kCriticalReducedT) {
        return 0.0;
    }
    CheckTemperature(T, "DPDewDT");
    double S = 0.0;
    double dSdx = 0.0;
    Series(F, T / Tp - 1.0, S, dSdx);
    const double P = PCK * CheckedExp((TCK / T - 1.0) * S);
    // Product rule on (TCK/T - 1) S(x): the first part differentiates TCK/T, the second S through
    // dx/dT = 1/Tp.
    return P * (-(TCK / (T * T)) * S + ((TCK / T - 1.0) / Tp) * dSdx);
}

double ReynoldsLiquidVolume(const std::array<double, 6>& D, double TCK, double T)
{
    if (T / TCK > kCriticalReducedT) {
        return 1.0 / D[0];
    }
    // The cutoff above keeps the base of the root at about 1e-6 or more, so y stays above roughly
    // 0.01; T/TCK = 0.875 gives y = 0.5.
    const double y = TRefrigerant::Power(1.0 - T / TCK, 1.0 / 3.0);
    double rho = D[5];
    for (int k = 4; k >= 0; --k) {
        rho = rho * y + D[k];
    }
    return CheckedDiv(1.0, rho);
}

} // namespace glacimo
