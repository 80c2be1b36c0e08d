/*
 * Evaluates a four-term Martin-Hou vapour equation in kPa and kJ/kg, beside separate correlations
 * for the saturated liquid and the two saturation pressures. Pressure, enthalpy and entropy take T
 * and V, use the shared equation and its volume integrals, and convert to Pa, J/kg and J/(kg K) on
 * return. The bubble temperature comes from a search over the bubble-pressure series.
 */
#include "refrigerants/bases/BlendSaturationSeries.h"
#include "refrigerants/bases/BubbleLineSearch.h"
#include "refrigerants/bases/MartinHou.h"
#include "refrigerants/bases/MartinHouTerms.h"

#include "base/CheckedMath.h"

#include <cmath>

namespace glacimo {

namespace {

constexpr double kCriticalReducedT = 0.999999;

} // namespace

double TMartinHouDuPont::PressurekPa(double T, double V) const
{
    // Terms is 4, so the sixth term is skipped and the zeros passed for Alpha and CDot have no
    // effect.
    const TMartinHouCoefficients c{AP, BP, CP, 4, R, BV, K, 0.0, 0.0, FTCK};
    return MartinHouPressure(c, T, V, "TMartinHouDuPont.PTV");
}

double TMartinHouDuPont::PTV(double T, double V, std::uint8_t) const
{
    return PressurekPa(T, V) * 1000.0;
}

double TMartinHouDuPont::HTV(double T, double V, std::uint8_t) const
{
    const double P_kPa = PTV(T, V, 1) / 1000.0;
    const TMartinHouCoefficients c{AP, BP, CP, 4, R, BV, K, 0.0, 0.0, FTCK};
    const TMartinHouSums s = MartinHouSums(c, T, V, "TMartinHouDuPont.HTV");
    const double T2 = T * T;
    // CPg[0] - R turns the constant-pressure heat capacity into the constant-volume one, because P
    // V is added separately; kPa times m3/kg already gives kJ/kg.
    const double h_kJkg = (CPg[0] - R) * T + CPg[1] * T2 / 2.0 + CPg[2] * T2 * T / 3.0 + CPg[3] * T2 * T2 / 4.0 +
                          P_kPa * V + s.SA + s.e * (1.0 + K * T / FTCK) * s.SC;
    return CheckedFinite((h_kJkg + FHRef) * 1000.0 + FH0, "TMartinHouDuPont.HTV");
}

double TMartinHouDuPont::STV(double T, double V, std::uint8_t) const
{
    const TMartinHouCoefficients c{AP, BP, CP, 4, R, BV, K, 0.0, 0.0, FTCK};
    const TMartinHouSums s = MartinHouSums(c, T, V, "TMartinHouDuPont.STV");
    const double T2 = T * T;
    const double s_kJkgK = (CPg[0] - R) * CheckedLn(T) + R * CheckedLn(V - BV) + CPg[1] * T + CPg[2] * T2 / 2.0 +
                           CPg[3] * T2 * T / 3.0 - s.SB + (K / FTCK) * s.e * s.SC;
    return CheckedFinite((s_kJkgK + FSRef) * 1000.0 + FS0, "TMartinHouDuPont.STV");
}

double TMartinHouDuPont::PBubT(double T) const
{
    return ReducedPressureSeries(PF.data(), XPF, T, FTCK, FPCK);
}

double TMartinHouDuPont::PDewT(double T) const
{
    return ReducedPressureSeries(PG.data(), XPG, T, FTCK, FPCK);
}

double TMartinHouDuPont::DPDewDT(double) const
{
    return NotDefValue;
}

double TMartinHouDuPont::VBubT(double T) const
{
    const double Tr = T / FTCK;
    // Above the critical temperature x would be negative and its fractional powers would have no
    // real value, so the critical volume is returned.
    if (Tr > kCriticalReducedT) {
        return FVCK;
    }
    const double x = 1.0 - Tr;
    return CheckedDiv(FVCK, DL[0] + DL[1] * Power(x, 1.0 / 3.0) + DL[2] * Power(x, 2.0 / 3.0) + DL[3] * x +
                                DL[4] * Power(x, 4.0 / 3.0));
}

double TMartinHouDuPont::HBubT(double T, double) const
{
    const double y = Power(1.0 - T / FTCK, 1.0 / 3.0) - XHL;
    return Quintic(HL.data(), y) * 1000.0 + FH0;
}

double TMartinHouDuPont::RT(double T) const
{
    return LatentHeatAtDewPressure(*this, T);
}

double TMartinHouDuPont::TBubP(double P, double TGuess) const
{
    // Without a positive guess the search starts at 0.7 of the critical temperature, for example
    // 245 K for 350 K.
    const double T0 = TGuess > 0.0 ? TGuess : 0.7 * FTCK;
    return DampedBubbleTemperature([this](double T) { return PBubT(T); }, P, T0, FTCK, FMaxIter + 1);
}

} // namespace glacimo
