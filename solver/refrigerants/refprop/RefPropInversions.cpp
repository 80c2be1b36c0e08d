/*
 * Finds states by iterating on the property functions of the same class until the wanted entropy,
 * enthalpy or volume is met. The Newton searches mostly take their slopes from small finite
 * differences, while the bubble-line searches for enthalpy and entropy use bisection. Results
 * travel through members as well as return values: a flash or saturation call fills fields such as
 * FS, FCp, FSDew or FHBub, and they have to be read before another call overwrites them. Using up
 * the iteration limit FMaxIter also gives NotDefValue.
 */
#include "refrigerants/refprop/RefProp.h"

#include "base/CheckedMath.h"
#include "base/UnitConversions.h"

#include <cmath>

// Inversions the binding makes itself, on top of the library's flashes and
// saturation states. A property that comes back NotDefValue ends the
// iteration with NotDefValue.

namespace glacimo {

namespace {

bool Undefined(double value)
{
    // The finite check catches NaN and infinity, which the comparison with NotDefValue would let
    // through.
    return value == NotDefValue || !std::isfinite(value);
}

} // namespace

void TRefProp::TPVDewS(double S, double& T, double& P, double& V, double TGuess) const
{
    T = TGuess > 0.0 ? TGuess : 0.8 * FTCK;
    double step = 0.1;
    double r = 2.0;
    int i = 0;
    while (i < FMaxIter && (std::fabs(step) > 0.05 || std::fabs(r) > 1.0)) {
        P = PDewT(T);
        if (Undefined(P)) {
            break;
        }
        V = FVDew;
        // Copied before the second PDewT call, which overwrites FSDew with the entropy at T + 0.1.
        // V is taken above for the same reason.
        const double s1 = FSDew;
        if (Undefined(PDewT(T + 0.1))) {
            break;
        }
        const double s2 = FSDew;
        step = CheckedDiv(S - s1, (s2 - s1) / 0.1);
        // The first five steps are cut to a fifth, which damps the search while T may still be far
        // off; the exit test looks at the full step.
        T += step * (i < 5 ? 0.2 : 1.0);
        r = S - s1;
        ++i;
    }
    // A break leaves the loop before step and r are updated, so the condition that let the pass
    // start still holds here and the outputs become undefined.
    if (i >= FMaxIter || std::fabs(step) > 0.05 || std::fabs(r) > 1.0) {
        T = P = V = NotDefValue;
    }
}

void TRefProp::TVHS(double H, double S, double& T, double& V, std::uint8_t xLiqGas, double TGuess, double VGuess) const
{
    const double R = 8314.3 / FRMOL;
    T = TGuess > 0.0 ? TGuess : FTCK;
    // Without a guess, starts from the ideal-gas volume at the pressure halfway between PMin() and
    // FPCK, with R in J/(kg K).
    const double V0 = VGuess > 0.0 ? VGuess : R * T / ((FPCK + PMin()) / 2.0);
    V = V0;
    const double tolV = 1e-4 * V0;
    for (int i = 0; i <= FMaxIter; ++i) {
        const double a = DHDT(T, V);
        const double b = DHDV(T, V);
        const double c = DSDT(T, V);
        const double d = DSDV(T, V);
        const double h = HTV(T, V, xLiqGas);
        // The flash made by HTV leaves its entropy in FS, so no other property call may come
        // between these two lines.
        const double s = FS;
        if (Undefined(h) || Undefined(a) || Undefined(b) || Undefined(c) || Undefined(d)) {
            break;
        }
        // Newton in two unknowns: a and b are the derivatives of h by T and V, c and d those of s.
        // Cramer's rule solves a*dT + b*dV = H - h and c*dT + d*dV = S - s.
        const double det = a * d - b * c;
        const double Tn = T - CheckedDiv((h - H) * d - (s - S) * b, det);
        const double Vn = V - CheckedDiv((s - S) * a - (h - H) * c, det);
        const bool done =
            std::fabs(Tn - T) < 0.01 && std::fabs(Vn - V) < tolV && std::fabs(h - H) < 100.0 && std::fabs(s - S) < 1.0;
        T = Tn;
        V = Vn;
        if (done) {
            return;
        }
        // A temperature outside the range restarts from the middle of it, and a negative volume
        // from half of FVCK, so that the next pass gets usable arguments.
        if (T < FTMIN || T > FTMax) {
            T = (FTMIN + FTMax) / 2.0;
        }
        if (V < 0.0) {
            V = FVCK / 2.0;
        }
    }
    T = V = NotDefValue;
}

double TRefProp::TFromV(bool entropy, double target, double V, std::uint8_t xLiqGas, double TGuess) const
{
    double T = TGuess > 0.0 ? TGuess : 0.95 * FTCK;
    double step = 0.1;
    int i = 0;
    while (std::fabs(step) > 0.01 && i <= FMaxIter) {
        const double f1 = entropy ? STV(T, V, xLiqGas) : HTV(T, V, xLiqGas);
        const double f2 = entropy ? STV(T + 0.001, V, xLiqGas) : HTV(T + 0.001, V, xLiqGas);
        if (Undefined(f1) || Undefined(f2)) {
            return NotDefValue;
        }
        const double r1 = target - f1;
        // g is the slope of the residual, so -r1 / g is the Newton step. With the target 2000 J/kg
        // above f1 and f2 - f1 = 1 J/kg over 0.001 K, g is -1000 and step is 2 K, of which the
        // first five passes take 0.2 K.
        const double g = ((target - f2) - r1) / 0.001;
        // A flat curve gets 0.02 K, which is above the 0.01 K exit limit, so the loop goes on.
        step = std::fabs(g) > 1e-8 ? -r1 / g : 0.02;
        T += step * (i < 5 ? 0.1 : 1.0);
        ++i;
    }
    return i <= FMaxIter ? T : NotDefValue;
}

double TRefProp::TSV(double S, double V, std::uint8_t xLiqGas, double TGuess) const
{
    return TFromV(true, S, V, xLiqGas, TGuess);
}

double TRefProp::THV(double H, double V, std::uint8_t xLiqGas, double TGuess) const
{
    return TFromV(false, H, V, xLiqGas, TGuess);
}

double TRefProp::PHT(double H, double T, std::uint8_t xLiqGas, double PGuess) const
{
    double P = PGuess > 0.0 ? PGuess : 0.9 * FPCK;
    const double h0 = HTP(T, P, xLiqGas, NoGuess);
    if (Undefined(h0)) {
        return NotDefValue;
    }
    double r = h0 - H;
    int i = 0;
    while (std::fabs(r) > 0.1 && i < FMaxIter) {
        const double h1 = HTP(T, P, xLiqGas, NoGuess);
        const double h2 = HTP(T, P + 0.1, xLiqGas, NoGuess);
        if (Undefined(h1) || Undefined(h2)) {
            return NotDefValue;
        }
        r = h1 - H;
        // h2 - H - r equals h2 - h1, so the enthalpy error is divided by the slope over 0.1 Pa.
        P -= CheckedDiv(r, (h2 - H - r) / 0.1);
        ++i;
    }
    return i < FMaxIter ? P : NotDefValue;
}

double TRefProp::VTS(double T, double S, std::uint8_t xLiqGas, double VGuess) const
{
    const double tol = 0.001 * FVCK;
    const double dv = tol;
    double V = VGuess > 0.0 ? VGuess : FVCK;
    // Below 0.95 FTCK the search starts from the volume at the dew pressure, and VGuess is not
    // used.
    if (T < 0.95 * FTCK) {
        V = VTP(T, PDewT(T), xLiqGas, NoGuess);
        if (Undefined(V)) {
            return NotDefValue;
        }
    }
    double step = 10.0 * tol;
    const double s0 = STV(T, V, 1);
    if (Undefined(s0)) {
        return NotDefValue;
    }
    double r = S - s0;
    int i = 0;
    while (std::fabs(step) > tol && std::fabs(r) > 0.1 && i <= FMaxIter) {
        const double s1 = STV(T, V, xLiqGas);
        const double s2 = STV(T, V + dv, xLiqGas);
        if (Undefined(s1) || Undefined(s2)) {
            return NotDefValue;
        }
        r = S - s1;
        const double g = ((S - s2) - r) / dv;
        step = std::fabs(g) > 1e-8 ? -r / g : 5.0 * tol;
        V += step * (i < 5 ? 0.1 : 1.0);
        ++i;
    }
    return i <= FMaxIter ? V : NotDefValue;
}

double TRefProp::IsentExpTV(double T, double V) const
{
    const double p = PTV(T, V, 1);
    if (Undefined(p)) {
        return NotDefValue;
    }
    // The heat capacities of that flash, before the derivative moves it.
    const double cp = FCp;
    const double cv = FCv;
    const double p2 = PTV(T, V + 0.001 * V, 1);
    if (Undefined(p2)) {
        return NotDefValue;
    }
    const double dPdV = (p2 - p) / (0.001 * V);
    // For an ideal gas the slope is -p / V, and the result reduces to cp / cv.
    return -(cp / cv) * V / p * dPdV;
}

double TRefProp::HBubP(double P, double TGuess, double) const
{
    // The saturation call behind TBubP stores the whole bubble state, so FHBub belongs to the same
    // P.
    return TBubP(P, TGuess) > 0.0 ? FHBub : NotDefValue;
}

double TRefProp::SBubP(double P, double TGuess, double) const
{
    return TBubP(P, TGuess) > 0.0 ? FSBub : NotDefValue;
}

double TRefProp::VBubP(double P, double TGuess) const
{
    return TBubP(P, TGuess) > 0.0 ? FVBub : NotDefValue;
}

double TRefProp::TBubV(double V, double TGuess) const
{
    double T = TGuess > 0.0 ? TGuess : 0.9 * FTCK;
    double step = 0.02;
    const double v0 = VBubT(T);
    if (Undefined(v0)) {
        return NotDefValue;
    }
    double r = v0 - V;
    int i = 0;
    // Either a small step or a volume within 1 % of FVCK ends the search, so a start that already
    // fits is returned unchanged.
    while (std::fabs(step) > 0.01 && std::fabs(r) > 0.01 * FVCK && i < FMaxIter) {
        const double v1 = VBubT(T);
        const double v2 = VBubT(T + 0.05);
        if (Undefined(v1) || Undefined(v2)) {
            return NotDefValue;
        }
        r = v1 - V;
        step = -CheckedDiv(r, ((v2 - V) - r) / 0.05);
        T += step;
        ++i;
    }
    return i < FMaxIter ? T : NotDefValue;
}

double TRefProp::BubbleBisection(bool entropy, double target) const
{
    double lo = FTMIN;
    double hi = FTCK;
    const double tol = std::fabs(target) / 10000.0;
    for (int i = 1; i <= FMaxIter + 1; ++i) {
        const double mid = (lo + hi) / 2.0;
        const double y = entropy ? SBubT(mid, NoGuess) : HBubT(mid, NoGuess);
        if (Undefined(y)) {
            return NotDefValue;
        }
        // The halving relies on enthalpy and entropy rising with T along the bubble line: a value
        // above the target puts the answer in the lower half.
        if (y > target) {
            hi = mid;
        } else {
            lo = mid;
        }
        if (std::fabs(y - target) < tol) {
            return mid;
        }
    }
    return NotDefValue;
}

double TRefProp::TBubH(double H, double) const
{
    return BubbleBisection(false, H);
}

double TRefProp::TBubS(double S, double) const
{
    return BubbleBisection(true, S);
}

double TRefProp::CpBubT(double T, double) const
{
    // Called for its side effect too: the saturation call behind it stores FTBub and FPBub, which
    // the flash below takes.
    if (!(PDewT(T) > 0.0)) {
        return NotDefValue;
    }
    return Flash(TOp::FlashTP, FTBub, FPBub) ? FCp : NotDefValue;
}

void TRefProp::PXTH(double T, double H, double& P, double& X) const
{
    P = PHT(H, T, 1, NoGuess);
    if (!(P > 0.0)) {
        X = NotDefValue;
        return;
    }
    // Works on the flash state left behind by PHT, so no other flash may come in between.
    X = MassVapourFraction();
}

} // namespace glacimo
