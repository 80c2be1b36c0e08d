//! TRefrigerant: saturation temperatures and the saturated-vapour and
//! saturated-liquid states built on the dew-pressure curve.

#include "refrigerants/model/Refrigerant.h"

#include "base/CheckedMath.h"
#include "base/UnitConversions.h"

#include <cmath>

namespace glacimo {

namespace {

//! Saturation temperature (K) where `pressureOf`(T) equals P (Pa): damped
//! Newton iteration with a 0.05 K forward difference. NotDefValue when it does
//! not converge within maxIter + 1 passes.
template <class TPressureOf>
double SaturationTemperature(TPressureOf pressureOf, double P, double TGuess, double TCK, int maxIter)
{
    double T = TGuess > 0.0 ? TGuess : 0.7 * TCK;
    double f = pressureOf(T) - P;
    for (int i = 0; i <= maxIter; ++i) {
        const double d = (pressureOf(T + 0.05) - P - f) / 0.05;
        // The first steps are damped: the start may lie far from the curve.
        const double c = i < 5 ? 0.2 : 1.0;
        double TNext = 0.0;
        double step = 0.0;
        if (d != 0.0) {
            TNext = T - c * f / d;
            step = std::fabs(f / d);
        } else {
            // Flat curve: creep upwards, never past the critical point.
            TNext = T + 0.02;
            step = 0.02;
            if (TNext > TCK) {
                TNext = TCK - 0.01;
            }
        }
        f = pressureOf(TNext) - P;
        if (step < 0.01 && std::fabs(CheckedDiv(f, P)) < 0.001) {
            return TNext;
        }
        T = TNext;
    }
    return NotDefValue;
}

} // namespace

double TRefrigerant::PBubT(double T) const
{
    return PDewT(T);
}

double TRefrigerant::TDewP(double P, double TGuess) const
{
    return SaturationTemperature([this](double T) { return PDewT(T); }, P, TGuess, FTCK, FMaxIter);
}

double TRefrigerant::TBubP(double P, double TGuess) const
{
    return SaturationTemperature([this](double T) { return PBubT(T); }, P, TGuess, FTCK, FMaxIter);
}

// ---- Saturated vapour

double TRefrigerant::VDewT(double T, double VGuess) const
{
    return VTP(T, PDewT(T), 1, VGuess);
}

double TRefrigerant::VDewP(double P, double TGuess, double VGuess) const
{
    return VTP(TDewP(P, TGuess), P, 1, VGuess);
}

double TRefrigerant::HDewT(double T, double VGuess) const
{
    return HTP(T, PDewT(T), 1, VGuess);
}

double TRefrigerant::HDewP(double P, double TGuess, double VGuess) const
{
    return HTP(TDewP(P, TGuess), P, 1, VGuess);
}

double TRefrigerant::SDewT(double T, double VGuess) const
{
    return STP(T, PDewT(T), 1, VGuess);
}

double TRefrigerant::SDewP(double P, double TGuess, double VGuess) const
{
    return STP(TDewP(P, TGuess), P, 1, VGuess);
}

double TRefrigerant::CpDewT(double T) const
{
    return CpGasTP(T, PDewT(T), NoGuess);
}

double TRefrigerant::MuDewT(double T) const
{
    return MuGasTP(T, PDewT(T));
}

double TRefrigerant::CondDewT(double T) const
{
    return CondGasTP(T, PDewT(T));
}

void TRefrigerant::TPVDewS(double S, double& T, double& P, double& V, double TGuess) const
{
    T = TGuess > 0.0 ? TGuess : 0.8 * FTCK;
    double absStep = 0.1;
    double absResidual = 2.0;
    int i = 0;
    while (i < FMaxIter && (absStep > 0.05 || absResidual > 1.0)) {
        P = PDewT(T);
        V = VDewT(T, NoGuess);
        const double s = SDewT(T, NoGuess);
        const double s2 = SDewT(T + 0.1, NoGuess);
        const double step = CheckedDiv(S - s, (s2 - s) / 0.1);
        const double c = i < 5 ? 0.2 : 1.0;
        T += c * step;
        absStep = std::fabs(step);
        absResidual = std::fabs(S - s);
        ++i;
    }
    // On success P and V belong to the temperature before the last step. Near
    // the critical point the Newton step can cross TCK, where the dew pressure
    // is held at PCK and s(T, PCK) meets S again: no dew state is found there.
    if (i >= FMaxIter || T > FTCK) {
        T = NotDefValue;
        P = NotDefValue;
        V = NotDefValue;
    }
}

// ---- Saturated liquid by Clausius-Clapeyron

double TRefrigerant::RT(double T) const
{
    if (Category().Contains(TCategories::Zeotropic)) {
        return NotDefValue;
    }
    return T * DPDewDT(T) * (VDewT(T, NoGuess) - VBubT(T));
}

double TRefrigerant::HBubT(double T, double VGuess) const
{
    if (Category().Contains(TCategories::Zeotropic)) {
        return NotDefValue;
    }
    return HDewT(T, VGuess) - RT(T);
}

double TRefrigerant::SBubT(double T, double VGuess) const
{
    if (Category().Contains(TCategories::Zeotropic)) {
        return NotDefValue;
    }
    return SDewT(T, VGuess) - CheckedDiv(RT(T), T);
}

double TRefrigerant::HBubP(double P, double TGuess, double VGuess) const
{
    return HBubT(TBubP(P, TGuess), VGuess);
}

double TRefrigerant::SBubP(double P, double TGuess, double VGuess) const
{
    return SBubT(TBubP(P, TGuess), VGuess);
}

double TRefrigerant::VBubP(double P, double TGuess) const
{
    return VBubT(TBubP(P, TGuess));
}

double TRefrigerant::CpBubT(double T, double VGuess) const
{
    const double h = HBubT(T, VGuess);
    const double hBelow = HBubT(T - 0.05, VGuess);
    // Two failed enthalpies would cancel to a heat capacity of zero; a failure
    // is NotDefValue or a value computed from it (same bound as the
    // reference-state check).
    if (!(std::fabs(h) <= 1e20) || !(std::fabs(hBelow) <= 1e20)) {
        return NotDefValue;
    }
    return (h - hBelow) / 0.05;
}

// ---- Bisections on [TMIN, TCK]

namespace {

//! Bisection on [lo, hi]: `update`(mid, lo, hi) narrows the interval and
//! returns true when mid satisfies the stop test. NotDefValue after more than
//! maxIter + 1 passes.
template <class TUpdate>
double Bisect(double lo, double hi, int maxIter, TUpdate update)
{
    for (int pass = 0; pass <= maxIter; ++pass) {
        const double mid = (lo + hi) / 2.0;
        if (update(mid, lo, hi)) {
            return mid;
        }
    }
    return NotDefValue;
}

//! Bisection on an increasing saturation function `valueOf` for `target`.
template <class TValueOf>
double BisectIncreasing(double lo, double hi, int maxIter, double target, double tol, TValueOf valueOf)
{
    return Bisect(lo, hi, maxIter, [&](double mid, double& l, double& h) {
        const double value = valueOf(mid);
        if (value > target) {
            h = mid;
        } else {
            l = mid;
        }
        return std::fabs(value - target) < tol;
    });
}

} // namespace

double TRefrigerant::TDewV(double V, double) const
{
    // The dew temperature is the highest root of PDewT(T) - PTV(T, V), which is
    // positive at TCK for any vapour volume. Dense vapour volumes (dew points
    // above about 15 C for R744) have a second, spurious root at low
    // temperature, where the equation of state passes through its unstable
    // loop; comparing with the sign at the low end would bisect towards it, so
    // the sign at the high end decides which half is kept.
    return Bisect(FTMIN, FTCK, FMaxIter, [&](double mid, double& lo, double& hi) {
        const double fm = PDewT(mid) - PTV(mid, V, 1);
        const double fhi = PDewT(hi) - PTV(hi, V, 1);
        if (fm * fhi > 0.0) {
            hi = mid;
        } else {
            lo = mid;
        }
        return std::fabs(fm) < 0.1;
    });
}

double TRefrigerant::TBubV(double V, double) const
{
    return BisectIncreasing(FTMIN, FTCK, FMaxIter, V, std::fabs(V) / 100000.0, [this](double T) { return VBubT(T); });
}

double TRefrigerant::TBubH(double H, double) const
{
    const double tol = H < 0.1 ? 1e-5 : std::fabs(H) / 10000.0;
    return BisectIncreasing(FTMIN, FTCK, FMaxIter, H, tol, [this](double T) { return HBubT(T, NoGuess); });
}

double TRefrigerant::TBubS(double S, double) const
{
    const double tol = S < 0.01 ? 1e-6 : std::fabs(S) / 10000.0;
    return BisectIncreasing(FTMIN, FTCK, FMaxIter, S, tol, [this](double T) { return SBubT(T, NoGuess); });
}

} // namespace glacimo
