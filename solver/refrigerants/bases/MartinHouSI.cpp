/*
 * Evaluates the five-term Martin-Hou equation directly in the units of its coefficients, with no
 * conversion, and adds ideal-gas integrals to the shared volume integrals for enthalpy and
 * entropy.
 */
#include "refrigerants/bases/MartinHou.h"
#include "refrigerants/bases/MartinHouTerms.h"

#include "base/CheckedMath.h"

namespace glacimo {

double TMartinHou::PTV(double T, double V, std::uint8_t) const
{
    const TMartinHouCoefficients c{AP, BP, CP, 5, R, b, K, Alpha, CDot, FTCK};
    return MartinHouPressure(c, T, V, "TMartinHou.PTV");
}

double TMartinHou::HTV(double T, double V, std::uint8_t) const
{
    const double P = PTV(T, V, 1);
    const TMartinHouCoefficients c{AP, BP, CP, 5, R, b, K, Alpha, CDot, FTCK};
    const TMartinHouSums s = MartinHouSums(c, T, V, "TMartinHou.HTV");
    const double T2 = T * T;
    // Integral of the ideal-gas heat capacity.
    const double Ih = CPg[0] * T + CPg[1] * T2 / 2.0 + CPg[2] * T2 * T / 3.0 + CPg[3] * T2 * T2 / 4.0 +
                      CPg[4] * T2 * T2 * T / 5.0 + CPg[5] * CheckedLn(T) - CPg[6] / T - CPg[7] / (2.0 * T2) -
                      CPg[8] / (3.0 * T2 * T);
    // For a pressure term C e the enthalpy needs C e - T d(C e)/dT, which gives the factor 1 + K
    // T/Tc. The B terms are linear in T and cancel, so SB does not appear. R T is subtracted
    // because Ih integrates the constant-pressure heat capacity while P V is added in full.
    const double h = FH0 + FHRef + P * V - R * T + Ih + s.SA + s.e * (1.0 + K * T / FTCK) * s.SC;
    return CheckedFinite(h, "TMartinHou.HTV");
}

double TMartinHou::STV(double T, double V, std::uint8_t) const
{
    const TMartinHouCoefficients c{AP, BP, CP, 5, R, b, K, Alpha, CDot, FTCK};
    const TMartinHouSums s = MartinHouSums(c, T, V, "TMartinHou.STV");
    const double T2 = T * T;
    // Integral of the ideal-gas heat capacity divided by T.
    const double Is = CPg[0] * CheckedLn(T) + CPg[1] * T + CPg[2] * T2 / 2.0 + CPg[3] * T2 * T / 3.0 +
                      CPg[4] * T2 * T2 / 4.0 - CPg[5] / T - CPg[6] / (2.0 * T2) - CPg[7] / (3.0 * T2 * T) -
                      CPg[8] / (4.0 * T2 * T2);
    // Dividing by T inside the logarithm takes R ln T back out of Is, for the same reason.
    const double entropy = FS0 + FSRef + R * CheckedLn((V - b) / T) + Is - s.SB + (K / FTCK) * s.e * s.SC;
    return CheckedFinite(entropy, "TMartinHou.STV");
}

} // namespace glacimo
