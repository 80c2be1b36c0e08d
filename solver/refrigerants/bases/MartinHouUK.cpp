/*
 * Evaluates the five-term Martin-Hou equation and its saturation correlations in psia, ft3/lb and
 * degrees Rankine behind an SI interface. Each method first converts T with Rankine and, where it
 * takes one, the volume; it then evaluates in English units and converts the result back.
 */
#include "refrigerants/bases/MartinHou.h"
#include "base/UnitConversions.h"
#include "refrigerants/bases/MartinHouTerms.h"

#include "base/CheckedMath.h"

#include <cmath>

namespace glacimo {

namespace {

// Conversions between the equation's English units and SI, with exactly the
// constants the coefficients were fitted with.
constexpr double kFt3PerLbPerM3PerKg = 0.062437961; // m3/kg per ft3/lb
// The leading k only marks a constant: the value is pascals per psia, so pressures leave in Pa.
// The same holds for the two J/kg factors below.
constexpr double kPaPerPsia = 6894.76;
constexpr double kBtuPerPsiaFt3 = 0.185053;
constexpr double kJPerKgPerBtuPerLb = 2326.0;
constexpr double kJPerKgKPerBtuPerLbR = 4186.8;
// Not the exact reciprocal of kFt3PerLbPerM3PerKg: 1/16.01891 is 0.0624262, so swapping one for
// the other shifts volumes by about 0.02 %.
constexpr double kKgM3PerLbFt3 = 16.01891;
// The family's enthalpy and entropy scales are shifted by these constants.
constexpr double kEnthalpyOffset_Jkg = 1000000.0;
constexpr double kEntropyOffset_JkgK = 1000.0;
constexpr double kCriticalReducedT = 0.999999;
constexpr double kLn10 = 2.302585093;

} // namespace

double TMartinHouUK::Rankine(double T) const
{
    // The Fahrenheit value is made absolute by the member RF, so TCKR must be on the same scale.
    return KelvinToCelsius(T) * 1.8 + 32.0 + RF;
}

double TMartinHouUK::PressurePsia(double TR, double v_ft3lb) const
{
    const TMartinHouCoefficients c{AP, BP, CP, 5, R, b, K, Alpha, CDot, TCKR};
    return MartinHouPressure(c, TR, v_ft3lb, "TMartinHouUK.PTV");
}

double TMartinHouUK::PTV(double T, double V, std::uint8_t) const
{
    return PressurePsia(Rankine(T), V / kFt3PerLbPerM3PerKg) * kPaPerPsia;
}

double TMartinHouUK::HTV(double T, double V, std::uint8_t) const
{
    const double TR = Rankine(T);
    const double v = V / kFt3PerLbPerM3PerKg;
    const double P_psia = PTV(T, V, 1) / kPaPerPsia;
    const TMartinHouCoefficients c{AP, BP, CP, 5, R, b, K, Alpha, CDot, TCKR};
    const TMartinHouSums s = MartinHouSums(c, TR, v, "TMartinHouUK.HTV");
    // No R T is subtracted here, so the CPg terms act as a constant-volume heat capacity, with
    // CPg[4] as its 1/T^2 term. The integrals and P v are in psia ft3/lb and need the Btu factor;
    // the CPg terms do not.
    const double h_Btulb = kBtuPerPsiaFt3 * s.SA + kBtuPerPsiaFt3 * s.e * (1.0 + K * TR / TCKR) * s.SC +
                           kBtuPerPsiaFt3 * P_psia * v + CPg[0] * TR + CPg[1] * TR * TR / 2.0 +
                           CPg[2] * TR * TR * TR / 3.0 + CPg[3] * TR * TR * TR * TR / 4.0 - CPg[4] / TR;
    return CheckedFinite((FHRef + h_Btulb) * kJPerKgPerBtuPerLb + kEnthalpyOffset_Jkg + FH0, "TMartinHouUK.HTV");
}

double TMartinHouUK::STV(double T, double V, std::uint8_t) const
{
    const double TR = Rankine(T);
    const double v = V / kFt3PerLbPerM3PerKg;
    const TMartinHouCoefficients c{AP, BP, CP, 5, R, b, K, Alpha, CDot, TCKR};
    const TMartinHouSums s = MartinHouSums(c, TR, v, "TMartinHouUK.STV");
    const double s_BtulbR = kBtuPerPsiaFt3 * (-s.SB + (K / TCKR) * s.e * s.SC + R * CheckedLn(v - b)) +
                            CPg[0] * CheckedLn(TR) + CPg[1] * TR + CPg[2] * TR * TR / 2.0 +
                            CPg[3] * TR * TR * TR / 3.0 - CPg[4] / (2.0 * TR * TR);
    return CheckedFinite((FSRef + s_BtulbR) * kJPerKgKPerBtuPerLbR + kEntropyOffset_JkgK + FS0, "TMartinHouUK.STV");
}

double TMartinHouUK::PDewT(double T) const
{
    const double TR = Rankine(T);
    double log10P = SP[0] + SP[1] / TR + SP[2] * Log10(TR) + SP[3] * TR;
    // A value of zero or less in SP[5] switches this term off; DPDewDT must test the same
    // condition to stay the derivative of this curve.
    if (SP[5] > 0.0) {
        // T'' >= p6 leaves the series' range: Log10 raises.
        log10P += SP[4] * ((SP[5] - TR) / TR) * Log10(SP[5] - TR);
    }
    return CheckedExp(kLn10 * log10P) * kPaPerPsia;
}

double TMartinHouUK::DPDewDT(double T) const
{
    const double P = PDewT(T);
    const double TR = Rankine(T);
    const double ln10 = std::log(10.0);
    // D is the derivative of log10 P by the Rankine temperature, term by term as in PDewT.
    double D = SP[2] / (TR * ln10) - SP[1] / (TR * TR) + SP[3];
    if (SP[5] > 0.0) {
        D -= SP[4] * (SP[5] * Log10(SP[5] - TR) / (TR * TR) + 1.0 / (TR * ln10));
    }
    // The factor ln 10 turns the slope of log10 P into that of ln P, P makes it dP, and 1.8
    // converts from per degree Rankine to per kelvin.
    return P * ln10 * D * 1.8;
}

double TMartinHouUK::VBubT(double T) const
{
    const double TR = Rankine(T);
    // Here the density series is cut to its value at x = 0, which is DL[0], so no fractional power
    // of a negative x is taken.
    if (TR / TCKR > kCriticalReducedT) {
        return 1.0 / (DL[0] * kKgM3PerLbFt3);
    }
    const double x = 1.0 - TR / TCKR;
    const double rho_lbft3 = DL[0] + DL[1] * Power(x, 1.0 / 3.0) + DL[2] * Power(x, 2.0 / 3.0) + DL[3] * x +
                             DL[4] * Power(x, 4.0 / 3.0) + DL[5] * Power(x, 0.5) + DL[6] * x * x;
    return CheckedDiv(1.0, rho_lbft3 * kKgM3PerLbFt3);
}

} // namespace glacimo
