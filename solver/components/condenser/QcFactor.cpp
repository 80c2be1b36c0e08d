/*
 * Evaluates a rational Chebyshev fit of condenser capacity over condensing and wet-bulb
 * temperature. QcFactorFit scales the temperatures and inverts the fit value; QcFactorRatio
 * divides two such factors, so the result is 1 at the reference point. The functions keep no
 * state.
 */
#include "components/condenser/QcFactor.h"

#include "base/CheckedMath.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace glacimo {
namespace {

//! Coefficients of the capacity-factor fit, 26 terms (order 7). x is ln Tc
//! (Tc in °C) mapped from [ln 7, ln 54] to [−1, 1], y is Twb from [0, 32] °C
//! mapped to [−1, 1].
constexpr std::array<double, 27> FitCoeffs = {
    -0.4174483878137443,     2.4325463347507683,    -1.192616561962302,      -2.699430780345565,
    1.352814611786671,       0.9594612921110238,    -0.1398271618461617,     -1.0758549326849236,
    0.15848991687833872,     0.31375826214618757,   -0.013192011939260168,   -0.35084411007990646,
    0.01505027465287004,     0.0846302697716522,    -0.00027201947979187753, -0.09952337936461542,
    0.0002510574355169759,   0.019741842006993072,  0.00013944696566554237,  -0.021878944074207825,
    -0.00010419905241805182, 0.002848034555732169,  -4.360720919847102e-05,  -0.004008869780778841,
    9.434797613500971e-06,   6.169606062653533e-05, 6.124494152344543e-05};
// One less than the array length, because the leading constant is not counted. It gives order (26
// − 2) / 4 + 1 = 7, so the fit is clamped.
constexpr int FitTerms = 26;
constexpr double LnTcCentre = 2.967447097809794;
constexpr double LnTcHalfWidth = 1.0215369487544805;
constexpr double TwbCentre = 16.0;
constexpr double TwbHalfWidth = 16.0;
//! The evaluator's highest order and the order from which it clamps.
constexpr int MaxOrder = 11;
constexpr int ClampFromOrder = 7;

} // namespace

double EvalChebyshevRational(double x, double y, const double* Coeffs, int NTerms)
{
    // Valid counts are 6 plus multiples of 4, as each further order adds two numerator and two
    // denominator coefficients.
    if (NTerms < 6 || (NTerms - 2) % 4 != 0)
        return 0.0;
    const int order = (NTerms - 2) / 4 + 1;
    if (order > MaxOrder)
        return 0.0;
    if (order >= ClampFromOrder) {
        x = std::clamp(x, -1.0, 1.0);
        y = std::clamp(y, -1.0, 1.0);
    }
    std::array<double, MaxOrder + 1> tx{};
    std::array<double, MaxOrder + 1> ty{};
    tx[0] = 1.0;
    ty[0] = 1.0;
    tx[1] = x;
    ty[1] = y;
    // Chebyshev recurrence T(k+1) = 2x T(k) − T(k−1); x = 0.5 gives T2 = −0.5. It runs up to the
    // order itself, which only the denominator uses.
    for (int k = 1; k < order; ++k) {
        tx[k + 1] = 2.0 * x * tx[k] - tx[k - 1];
        ty[k + 1] = 2.0 * y * ty[k] - ty[k - 1];
    }
    double n = Coeffs[0];
    double d = 1.0 + Coeffs[1] * tx[1] + Coeffs[2] * ty[1];
    // Coefficients come in groups of four, two for N and then two for D, with D one degree ahead.
    // At order 7 the last j is 6 and the last index 4 × 6 + 2 = 26, the end of the array.
    for (int j = 1; j < order; ++j) {
        n += Coeffs[4 * j - 1] * tx[j] + Coeffs[4 * j] * ty[j];
        d += Coeffs[4 * j + 1] * tx[j + 1] + Coeffs[4 * j + 2] * ty[j + 1];
    }
    if (d == 0.0)
        return 0.0;
    return 2.014 * n / d + 2.33;
}

double QcFactorFit(double Tc, double Twb)
{
    // The logarithm is taken before any clamping, so Tc must be above 0 °C; the clamp cannot
    // rescue it.
    const double x = (CheckedLn(Tc) - LnTcCentre) / LnTcHalfWidth;
    const double y = (Twb - TwbCentre) / TwbHalfWidth;
    return CheckedDiv(1.0, EvalChebyshevRational(x, y, FitCoeffs.data(), FitTerms));
}

double QcFactorRatio(double Tc, double Twb, double TcRef, double TwbRef)
{
    return CheckedDiv(QcFactorFit(Tc, Twb), QcFactorFit(TcRef, TwbRef));
}

} // namespace glacimo
