/*
 * Converts between the per-kilogram interface and the molar equation of state, multiplying volumes
 * by FRMOL on the way in and dividing results by it on the way out. Saturated liquid values chain
 * PBubT, the liquid root at that pressure and then HTV or STV, passing NotDefValue on when no
 * bubble pressure is found. Heat capacities and the speed of sound are formed from finite
 * differences of these same functions. TVSP and TVHP go the other way and solve for T and V with a
 * shared two-variable Newton iteration.
 */
#include "refrigerants/bases/BubbleLineSearch.h"
#include "base/UnitConversions.h"
#include "refrigerants/bases/Mixture.h"

#include "base/CheckedMath.h"

#include <algorithm>
#include <cmath>

// Single-phase and saturation properties of the cubic blend model, per
// kilogram, on top of its molar functions.

namespace glacimo {

namespace {

constexpr double kR = 8314.3;

} // namespace

double TMixture::PTV(double T, double V, std::uint8_t) const
{
    return PressureMolar(FConcentrations, FRMOL * V, T);
}

double TMixture::HTV(double T, double V, std::uint8_t) const
{
    // FH0 shifts the reference point per kilogram, and FS0 does the same in STV. Code that returns
    // to the molar scale must subtract the offset before multiplying by FRMOL.
    return MolarEnthalpy(FConcentrations, FRMOL * V, T) / FRMOL + FH0;
}

double TMixture::STV(double T, double V, std::uint8_t) const
{
    return MolarEntropy(FConcentrations, FRMOL * V, T) / FRMOL + FS0;
}

double TMixture::VTP(double T, double P, std::uint8_t, double) const
{
    return PhaseVolume(FConcentrations, P, T, false) / FRMOL;
}

double TMixture::VLiqTP(double T, double P, double) const
{
    return PhaseVolume(FConcentrations, P, T, true) / FRMOL;
}

double TMixture::PBubT(double T) const
{
    // The composition of the first vapour bubble goes into FVapourComposition, so even this query
    // changes what a preceding flash stored. The dew functions do the same with
    // FLiquidComposition.
    return Saturation(TSaturationKind::BubbleP, FConcentrations, T, FVapourComposition);
}

double TMixture::TBubP(double P, double) const
{
    return Saturation(TSaturationKind::BubbleT, FConcentrations, P, FVapourComposition);
}

double TMixture::PDewT(double T) const
{
    if (T > FTCK) {
        return NotDefValue;
    }
    double Tm = Tc[0];
    for (int i = 1; i < FNumComponents; ++i) {
        Tm = std::min(Tm, Tc[i]);
    }
    // The direct solution is used only up to 1 K below the lowest critical temperature, counting
    // components whose fraction is zero as well.
    Tm -= 1.0;
    if (T <= Tm) {
        return Saturation(TSaturationKind::DewP, FConcentrations, T, FLiquidComposition);
    }
    // Between the lightest component's critical point and the blend's, a
    // straight line to the critical pressure.
    const double Pm = Saturation(TSaturationKind::DewP, FConcentrations, Tm, FLiquidComposition);
    if (Pm == NotDefValue) {
        return NotDefValue;
    }
    // Tm < T <= FTCK holds here, so the divisor is positive. With Tm = 340 K, Pm = 3.0 MPa and a
    // critical point of 360 K and 4.0 MPa, T = 350 K gives 3.5 MPa. The stored liquid composition
    // is the one at Tm, not at T.
    return Pm + (T - Tm) * (FPCK - Pm) / (FTCK - Tm);
}

double TMixture::TDewP(double P, double) const
{
    return Saturation(TSaturationKind::DewT, FConcentrations, P, FLiquidComposition);
}

// This and the next four functions ignore their arguments and return NotDefValue, so callers have
// to test the result before calculating with it.
double TMixture::DPDewDT(double) const
{
    return NotDefValue;
}
double TMixture::MuGasTP(double, double) const
{
    return NotDefValue;
}
double TMixture::CondGasTP(double, double) const
{
    return NotDefValue;
}
double TMixture::MuBubT(double) const
{
    return NotDefValue;
}
double TMixture::CondBubT(double) const
{
    return NotDefValue;
}

double TMixture::VBubT(double T) const
{
    const double Pb = PBubT(T);
    return Pb == NotDefValue ? NotDefValue : VLiqTP(T, Pb, NoGuess);
}

// The saturated liquid is the cubic's liquid root at the bubble pressure (a
// member's own liquid-volume correlation does not enter).
double TMixture::HBubT(double T, double) const
{
    const double Pb = PBubT(T);
    return Pb == NotDefValue ? NotDefValue : HTV(T, VLiqTP(T, Pb, NoGuess), 1);
}

double TMixture::SBubT(double T, double) const
{
    const double Pb = PBubT(T);
    return Pb == NotDefValue ? NotDefValue : STV(T, VLiqTP(T, Pb, NoGuess), 1);
}

double TMixture::RT(double T) const
{
    return LatentHeatAtDewPressure(*this, T);
}

double TMixture::CpGasTP(double T, double P, double) const
{
    const double V1 = VTP(T, P, 1, NoGuess);
    // The volume is solved again at the higher temperature because cp needs constant pressure;
    // reusing V1 would give the slope at constant volume.
    const double V2 = VTP(T + 0.05, P, 1, NoGuess);
    return (HTV(T + 0.05, V2, 1) - HTV(T, V1, 1)) / 0.05;
}

double TMixture::CvGasTV(double T, double V) const
{
    // Internal energy is h - P v, so at constant volume cv is the slope of h minus v times the
    // slope of P.
    return (HTV(T + 0.05, V, 1) - HTV(T, V, 1)) / 0.05 - V * (PTV(T + 0.05, V, 1) - PTV(T, V, 1)) / 0.05;
}

double TMixture::SoundVelocityTVP(double T, double, double P) const
{
    const double v = FRMOL * VTP(T, P, 1, NoGuess);
    const double cp = FRMOL * CpGasTP(T, P, NoGuess);
    const double cv = FRMOL * CvGasTV(T, v / FRMOL);
    const double dPdv =
        (PressureMolar(FConcentrations, 1.01 * v, T) - PressureMolar(FConcentrations, v, T)) / (0.01 * v);
    double M = 0.0;
    for (int i = 0; i < FNumComponents; ++i) {
        M += FConcentrations[i] * RMolVek[i];
    }
    // Uses c^2 = -v^2 (cp / cv) (dP/dv at constant T) / M in molar units. Pressure falls with
    // volume in a stable phase, which makes the argument positive. The volume comes from T and P,
    // the unnamed argument being unused.
    return CheckedSqrt(-v * v * (cp / cv) * dPdv / M);
}

double TMixture::CpBubT(double T, double) const
{
    // A local vector receives the vapour composition, so unlike PBubT this leaves
    // FVapourComposition untouched. Both enthalpies are taken at the same Pb, giving a liquid cp
    // at constant pressure and not a slope along the bubble line.
    TConcentrationVector vapour{};
    const double Pb = Saturation(TSaturationKind::BubbleP, FConcentrations, T, vapour);
    if (Pb == NotDefValue) {
        return NotDefValue;
    }
    const double h1 = MolarEnthalpy(FConcentrations, PhaseVolume(FConcentrations, Pb, T, true), T);
    const double h2 = MolarEnthalpy(FConcentrations, PhaseVolume(FConcentrations, Pb, T + 0.05, true), T + 0.05);
    return (h2 - h1) / 0.05 / FRMOL;
}

// ---- (T, V) from (s, P) and (h, P): Newton in T and the molar volume.

namespace {

//! Newton in (T, v) on the molar entropy (or enthalpy) target and P; T and V
//! are NotDefValue after 51 iterations.
void SolveTVFromTarget(const TMixture& m, bool entropy, double target_m, double P, double Tstart, double& T, double& V)
{
    const double RMOL = m.RMOL();
    double Tk = entropy ? Tstart : 0.8 * Tstart;
    // The ideal-gas volume starts the search on the vapour side; 300 K and 100000 Pa give 24.94
    // m3/kmol. It also scales the volume tolerance below.
    const double v0 = kR * Tk / P;
    double v = v0;
    const double residualTol = entropy ? 1.0 : 100.0;
    for (int i = 0; i <= 50; ++i) {
        const double Vk = v / RMOL;
        const double f = m.PTV(Tk, Vk, 1);
        const double value = entropy ? RMOL * (m.STV(Tk, Vk, 1) - m.S0()) : RMOL * (m.HTV(Tk, Vk, 1) - m.H0());
        const double r = value - target_m;
        const double p = f - P;
        // Derivatives per kmol and per m3/kmol.
        const double sT = RMOL * (entropy ? m.DSDT(Tk, Vk) : m.DHDT(Tk, Vk));
        // No RMOL here: going to kmol multiplies both the property and the volume by it, so the
        // factor cancels.
        const double sv = entropy ? m.DSDV(Tk, Vk) : m.DHDV(Tk, Vk);
        const double PT = m.DPDT(Tk, Vk);
        const double Pv = m.DPDV(Tk, Vk) / RMOL;
        const double det = sT * Pv - sv * PT;
        const double factor = (entropy ? i <= 10 : i < 10) ? 0.2 : 1.0;
        // Cramer's rule for the 2 x 2 system; the results are subtracted from the state further
        // down.
        const double dT = CheckedDiv(r * Pv - p * sv, det);
        const double dv = CheckedDiv(p * sT - r * PT, det);
        if (std::fabs(factor * dT) < 0.01 && std::fabs(factor * dv) < 1e-4 * v0 && std::fabs(p) / P < 1e-4 &&
            std::fabs(r) < residualTol) {
            // Returns the state whose residuals were just tested, without applying the last small
            // step.
            T = Tk;
            V = Vk;
            return;
        }
        Tk -= factor * dT;
        v -= factor * dv;
    }
    T = NotDefValue;
    V = NotDefValue;
}

} // namespace

void TMixture::TVSP(double S, double P, double& T, double& V, std::uint8_t, double, double) const
{
    double Tstart = 0.0;
    for (int i = 0; i < FNumComponents; ++i) {
        // The mole-weighted mean of the critical temperatures sets the scale of the start: 350 K
        // and 400 K in equal parts give 375 K. The solver takes that value for entropy and 0.8 of
        // it, 300 K, for enthalpy.
        Tstart += FConcentrations[i] * Tc[i];
    }
    SolveTVFromTarget(*this, true, FRMOL * (S - FS0), P, Tstart, T, V);
}

void TMixture::TVHP(double H, double P, double& T, double& V, std::uint8_t, double, double) const
{
    double Tstart = 0.0;
    for (int i = 0; i < FNumComponents; ++i) {
        Tstart += FConcentrations[i] * Tc[i];
    }
    SolveTVFromTarget(*this, false, FRMOL * (H - FH0), P, Tstart, T, V);
}

} // namespace glacimo
