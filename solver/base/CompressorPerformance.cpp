/*
 * Combines and scales compressor operating records. Addition sums the extensive quantities first
 * and then derives the ratios from those sums, while scaling touches only the extensive
 * quantities. An idle record from ZeroEnergy carries no flow or current, so adding it leaves the
 * other operand's weighted efficiencies and power factor in place.
 */
#include "base/CompressorPerformance.h"

#include "base/CheckedMath.h"

#include <cmath>

namespace glacimo {

void TCompressorPerformance::ZeroEnergy()
{
    *this = TCompressorPerformance{};
    // Set after the whole-record reset, which would otherwise return them to zero.
    EtaIs = 1.0;
    EtaVol = 1.0;
    EtaVolInj = 1.0;
}

TCompressorPerformance operator+(const TCompressorPerformance& A, const TCompressorPerformance& B)
{
    TCompressorPerformance sum;
    sum.QComp = A.QComp + B.QComp;
    sum.WComp = A.WComp + B.WComp;
    sum.mDotSuc = A.mDotSuc + B.mDotSuc;
    sum.mDotInj = A.mDotInj + B.mDotInj;
    sum.mDotLiq = A.mDotLiq + B.mDotLiq;
    sum.VSuc = A.VSuc + B.VSuc;
    sum.VInj = A.VInj + B.VInj;
    sum.VDisp = A.VDisp + B.VDisp;
    sum.I = A.I + B.I;
    sum.WFan = A.WFan + B.WFan;
    // Rebuilt from the summed suction and injection flows; the operands' own mDotComp values serve
    // only as weights below.
    sum.mDotComp = sum.mDotSuc + sum.mDotInj;

    // Taken from the totals, not averaged: 50 W of 1000 W plus 150 W of 1000 W gives 10 %.
    sum.fQ = std::fabs(sum.WComp) <= 1e-12 ? 0.0 : sum.QComp / sum.WComp * 100.0;

    if (std::fabs(sum.mDotComp) <= 1e-15) {
        sum.EtaIs = 1.0;
        sum.EtaVol = 1.0;
        sum.EtaVolInj = 1.0;
    } else {
        // Weighted with the operands' own compressor mass flows, as rated.
        const auto weighted = [&](double a, double b) { return (a * A.mDotComp + b * B.mDotComp) / sum.mDotComp; };
        // Efficiencies 0.6 at 0.1 kg/s and 0.9 at 0.2 kg/s give 0.24 / 0.3 = 0.8.
        sum.EtaIs = weighted(A.EtaIs, B.EtaIs);
        sum.EtaVol = weighted(A.EtaVol, B.EtaVol);
        sum.EtaVolInj = weighted(A.EtaVolInj, B.EtaVolInj);
    }

    // An operand without current has no power per ampere, so the other's factor is used; when both
    // are idle, B's is kept.
    if (std::fabs(A.I) <= 1e-12) {
        sum.CosPhi = B.CosPhi;
    } else if (std::fabs(B.I) <= 1e-12) {
        sum.CosPhi = A.CosPhi;
    } else {
        // Each operand's power per ampere times its power factor, against the
        // combination's power per ampere.
        const double apparentSum = A.WComp / A.I * A.CosPhi + B.WComp / B.I * B.CosPhi;
        sum.CosPhi = CheckedDiv(apparentSum, CheckedDiv(sum.WComp, sum.I));
    }
    return sum;
}

void InitCompressorPerformance(TCompressorPerformance& Perf)
{
    Perf.ZeroEnergy();
}

TCompressorPerformance RunningShareOf(const TCompressorPerformance& Perf, double Share)
{
    TCompressorPerformance r = Perf;
    // With Share 0.25, 2000 W becomes 500 W. fQ stays valid because QComp and WComp shrink alike.
    // Share is not clamped, so the caller must keep it within 0 to 1.
    for (double* v : {&r.QComp, &r.WComp, &r.mDotComp, &r.mDotSuc, &r.mDotInj, &r.mDotLiq, &r.VSuc, &r.VInj, &r.VDisp,
                      &r.WFan, &r.I})
        *v *= Share;
    return r;
}

TCompressorPerformance AddCompressorPerformance(const TCompressorPerformance& A, const TCompressorPerformance& B)
{
    return A + B;
}

} // namespace glacimo
