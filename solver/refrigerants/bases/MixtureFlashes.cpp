/*
 * Solves the vapour-liquid equilibrium of the blend by Newton iteration on equal component
 * fugacities, after bubble and dew values from Saturation have shown whether the point lies
 * between the two lines. FlashTP finds the vapour fraction at given T and P, while TXPH, TXPS and
 * PXTH share Flash, whose unknown is either T or P. Both solvers write FLiquidComposition and
 * FVapourComposition although they are const, so the next flash overwrites what the last one left
 * there. HPX and SPX bisect on those flashes, and VPX reads the stored compositions straight after
 * its own TXPH call.
 */
#include "refrigerants/bases/Mixture.h"

#include "base/ArgumentErrors.h"
#include "base/CheckedMath.h"
#include "base/UnitConversions.h"

#include <cmath>

// Two-phase operations of the cubic blend model: flashes at (T, P), at
// (P, h or s) and at (T, h), and the quality inversions.

namespace glacimo {

namespace {

//! The two-phase Newton systems hold 2n - 1 unknowns in a 12 x 12 matrix.
constexpr int kMaxFlashComponents = 6;

void CheckFlashSize(int n)
{
    // Six components give 2 * 6 - 1 = 11 unknowns, which fit the 12 x 12 matrix; seven would need
    // 13. The solvers call this only after their early returns, so a larger blend still gets its
    // single-phase answers.
    if (n > kMaxFlashComponents) {
        throw EArgumentError("TMixture: two-phase flashes support at most 6 components");
    }
}

//! The last fraction as 1 minus the others.
void CloseComposition(TConcentrationVector& x, int n)
{
    double sum = 0.0;
    for (int i = 0; i < n - 1; ++i) {
        sum += x[i];
    }
    // Nothing is rescaled or clamped: 0.3 and 0.5 leave 0.2, but others that add up to more than 1
    // make the last fraction negative.
    x[n - 1] = 1.0 - sum;
}

} // namespace

bool TMixture::IsMixture() const
{
    for (int i = 0; i < FNumComponents; ++i) {
        // One fraction strictly inside the limits is enough. A composition of 1 and 0 has none and
        // takes the pure-fluid branches, where bubble and dew compositions coincide and the Newton
        // systems would be singular.
        if (FConcentrations[i] > 1e-6 && FConcentrations[i] < 0.999999) {
            return true;
        }
    }
    return false;
}

// ---- Flash at (T, P)

double TMixture::FlashTP(double T, double P) const
{
    const int n = FNumComponents;
    const TConcentrationVector& z = FConcentrations;
    TConcentrationVector y = z;
    TConcentrationVector x = z;
    const double Pb = Saturation(TSaturationKind::BubbleP, z, T, y);
    const double Pd = Saturation(TSaturationKind::DewP, z, T, x);
    const auto store = [this](const TConcentrationVector& liquid, const TConcentrationVector& vapour) {
        FLiquidComposition = liquid;
        FVapourComposition = vapour;
    };
    if (Pb == NotDefValue || Pd == NotDefValue) {
        store(z, z);
        return NotDefValue;
    }
    // For a single component T and P do not fix the quality, so 0.5 merely marks a pressure
    // strictly between the two saturation values.
    if (!IsMixture()) {
        store(z, z);
        return (P > Pd && P < Pb) ? 0.5 : NotDefValue;
    }
    // Outside the two-phase region, or where it is narrower than 100 Pa, there is no split to
    // solve; both stored compositions fall back to the overall one.
    if (P >= Pb || P <= Pd || std::fabs(Pb - Pd) < 100.0) {
        store(z, z);
        return NotDefValue;
    }
    CheckFlashSize(n);
    // The lever rule on the first component gives the starting vapour fraction, with x from the
    // dew point and y from the bubble point. With z = 0.45, x = 0.40 and y = 0.60 it is 0.05 /
    // 0.20 = 0.25.
    double X = (z[0] - x[0]) / (y[0] - x[0]);
    const int m = 2 * n - 1;
    // Fugacity residuals f_k(liquid) - f_k(vapour) at (x, y).
    const auto fugacityResiduals = [&](TConcentrationVector xl, TConcentrationVector yv) {
        CloseComposition(xl, n);
        CloseComposition(yv, n);
        const TConcentrationVector fL = Fugacities(xl, PhaseVolume(xl, P, T, true), T);
        const TConcentrationVector fV = Fugacities(yv, PhaseVolume(yv, P, T, false), T);
        TVector12 F{};
        for (int k = 0; k < n; ++k) {
            F[k] = fL[k] - fV[k];
        }
        return F;
    };
    constexpr double kStep = 1e-7;
    for (int iteration = 1; iteration <= 99; ++iteration) {
        CloseComposition(x, n);
        CloseComposition(y, n);
        const TVector12 F = fugacityResiduals(x, y);
        // Columns 0 to n - 2 belong to x, n - 1 to 2n - 3 to y, and the last one to X. The first n
        // rows are the fugacity equations and the other n - 1 the component balances; the balance
        // of the last component follows from the closed compositions.
        TMatrix J{};
        TVector12 rhs{};
        for (int k = 0; k < n; ++k) {
            rhs[k] = -F[k];
        }
        for (int j = 0; j < n - 1; ++j) {
            TConcentrationVector xs = x;
            xs[j] += kStep;
            const TVector12 Fx = fugacityResiduals(xs, y);
            TConcentrationVector ys = y;
            ys[j] += kStep;
            const TVector12 Fy = fugacityResiduals(x, ys);
            for (int k = 0; k < n; ++k) {
                J[k][j] = (Fx[k] - F[k]) / kStep;
                J[k][n - 1 + j] = (Fy[k] - F[k]) / kStep;
            }
        }
        // Balances (1 - X) x_i + X y_i - z_i = 0, exact derivatives.
        for (int i = 0; i < n - 1; ++i) {
            const int row = n + i;
            J[row][i] = 1.0 - X;
            J[row][n - 1 + i] = X;
            J[row][m - 1] = y[i] - x[i];
            rhs[row] = -((1.0 - X) * x[i] + X * y[i] - z[i]);
        }
        // The n fugacity rows have no X column.
        TPermutation index{};
        double parity = 0.0;
        if (!LUDecompose(J, m, index, parity)) {
            store(x, y);
            return NotDefValue;
        }
        LUBackSubstitute(J, m, index, rhs);
        // The damping fades as the iteration proceeds: the first step is taken at 0.1 of its
        // length, the second at 0.55, the ninth at 0.9. Early steps from the rough start would
        // otherwise easily push fractions out of range.
        const double L = 1.0 - 0.9 / iteration;
        double dx = 0.0;
        double dy = 0.0;
        for (int j = 0; j < n - 1; ++j) {
            x[j] += L * rhs[j];
            y[j] += L * rhs[n - 1 + j];
            dx = std::fmax(dx, std::fabs(rhs[j]));
            dy = std::fmax(dy, std::fabs(rhs[n - 1 + j]));
        }
        X += L * rhs[m - 1];
        const double dX = std::fabs(rhs[m - 1]);
        CloseComposition(x, n);
        CloseComposition(y, n);
        // Convergence is judged on the full Newton steps, not the damped ones, so a small L cannot
        // pass for a solution. A step that only becomes small in iteration 99 is not accepted.
        if (iteration <= 98 && dX <= 1e-4 && dx <= 1e-4 && dy <= 1e-4) {
            store(x, y);
            return X;
        }
    }
    store(x, y);
    return NotDefValue;
}

double TMixture::XTP(double T, double P) const
{
    return FlashTP(T, P);
}

// ---- Flashes at (P, h or s) and (T, h)

void TMixture::Flash(bool pressureUnknown, bool entropy, double fixed, double target, double& unknown, double& X) const
{
    const int n = FNumComponents;
    const TConcentrationVector& z = FConcentrations;
    TConcentrationVector yb = z;
    TConcentrationVector xd = z;
    unknown = NotDefValue;
    X = NotDefValue;
    const double varL = Saturation(pressureUnknown ? TSaturationKind::BubbleP : TSaturationKind::BubbleT, z, fixed, yb);
    const double varV = Saturation(pressureUnknown ? TSaturationKind::DewP : TSaturationKind::DewT, z, fixed, xd);
    // The overall composition is the default for both phases, so the single-phase, pure and
    // narrow-dome exits need not store anything themselves.
    FLiquidComposition = z;
    FVapourComposition = z;
    if (varL == NotDefValue || varV == NotDefValue) {
        return;
    }
    const auto state = [&](double var, double& T, double& P) {
        T = pressureUnknown ? fixed : var;
        P = pressureUnknown ? var : fixed;
    };
    // Molar enthalpy or entropy of composition x in one phase at the unknown.
    const auto property = [&](const TConcentrationVector& x, bool liquid, double var) {
        double T = 0.0;
        double P = 0.0;
        state(var, T, P);
        const double v = PhaseVolume(x, P, T, liquid);
        return entropy ? MolarEntropy(x, v, T) : MolarEnthalpy(x, v, T);
    };
    const double hL = property(z, true, varL);
    const double hV = property(z, false, varV);
    // Differencing step and tolerance follow the unknown: 10 and 100 Pa for a pressure, 0.001 and
    // 0.01 K for a temperature.
    const double varStep = pressureUnknown ? 10.0 : 0.001;
    const double varTol = pressureUnknown ? 100.0 : 0.01;

    // One phase of composition z: Newton on the unknown.
    const auto singlePhase = [&](bool liquid, double start, int damped) {
        double var = start;
        // Starting at twice the tolerance forces at least one step. The slope is a forward
        // difference, and the first few steps, as many as damped says, move by only a fifth to
        // keep the search from leaving its phase.
        double delta = 2.0 * varTol;
        for (int i = 0; std::fabs(delta) > varTol; ++i) {
            if (i == 50) {
                return NotDefValue;
            }
            const double value = property(z, liquid, var);
            const double slope = (property(z, liquid, var + varStep) - value) / varStep;
            delta = CheckedDiv(target - value, slope);
            var += (i < damped ? 0.2 : 1.0) * delta;
        }
        return var;
    };
    // Position of the target between the saturated states, deliberately not limited to 0..1. With
    // hL = 200 and hV = 400, a target of 450 gives 1.25 (superheated) and 150 gives -0.25
    // (subcooled).
    const double lever = (target - hL) / (hV - hL);

    if (!IsMixture()) {
        if (target > hV) {
            unknown = singlePhase(false, varV, 3);
        } else if (target < hL) {
            unknown = singlePhase(true, varL, 3);
        } else {
            unknown = varL;
        }
        X = unknown == NotDefValue ? NotDefValue : lever;
        return;
    }
    if (target < hL) {
        unknown = singlePhase(true, varL, 2);
        X = unknown == NotDefValue ? NotDefValue : lever;
        return;
    }
    if (target >= hV || target == hL) {
        unknown = singlePhase(false, varV, 3);
        X = unknown == NotDefValue ? NotDefValue : lever;
        return;
    }
    const double narrow = pressureUnknown ? 100.0 : 0.1;
    // Bubble and dew lines this close leave the phases almost alike and the Newton system nearly
    // singular, so the midpoint and the plain lever value are used instead.
    if (std::fabs(varV - varL) < narrow) {
        unknown = (varL + varV) / 2.0;
        X = lever;
        return;
    }

    // Inside the dome: Newton on the unknown and both phase compositions.
    CheckFlashSize(n);
    const int m = 2 * n - 1;
    double var = (varL + varV) / 2.0;
    TConcentrationVector x = xd;
    TConcentrationVector y = yb;
    const auto residuals = [&](double value, TConcentrationVector xl, TConcentrationVector yv, double& hLiquid,
                               double& hVapour) {
        CloseComposition(xl, n);
        CloseComposition(yv, n);
        double T = 0.0;
        double P = 0.0;
        state(value, T, P);
        const double vL = PhaseVolume(xl, P, T, true);
        const double vV = PhaseVolume(yv, P, T, false);
        const TConcentrationVector fL = Fugacities(xl, vL, T);
        const TConcentrationVector fV = Fugacities(yv, vV, T);
        hLiquid = entropy ? MolarEntropy(xl, vL, T) : MolarEnthalpy(xl, vL, T);
        hVapour = entropy ? MolarEntropy(yv, vV, T) : MolarEnthalpy(yv, vV, T);
        TVector12 F{};
        for (int k = 0; k < n; ++k) {
            F[k] = fL[k] - fV[k];
        }
        for (int i = 0; i < n - 1; ++i) {
            // X is eliminated here by equating the lever rule on the property with that on
            // component i and multiplying out, which also avoids dividing by a small y - x. With
            // property values 200 and 400, target 250, x = 0.40, y = 0.60 and z = 0.45, both
            // products are 10 and the residual is zero.
            F[n + i] = (target - hLiquid) * (yv[i] - xl[i]) - (hVapour - hLiquid) * (z[i] - xl[i]);
        }
        return F;
    };
    constexpr double kFractionStep = 1e-8;
    double dVar = 2.0 * varTol;
    double dx = 1e-5;
    double dy = 1e-5;
    double hLiquid = 0.0;
    double hVapour = 0.0;
    // The condition is a negated "all small", so a NaN in dVar counts as not converged and runs
    // into the iteration limit. The initial dVar guarantees a first pass.
    for (int iteration = 1; !(dVar <= varTol && dx <= 1e-5 && dy <= 1e-5); ++iteration) {
        if (iteration >= 50) {
            FLiquidComposition = x;
            FVapourComposition = y;
            // X already holds the value of the previous pass and must be withdrawn, whereas
            // unknown is assigned only after convergence and is still NotDefValue.
            X = NotDefValue;
            return;
        }
        const TVector12 F = residuals(var, x, y, hLiquid, hVapour);
        TMatrix J{};
        double h1 = 0.0;
        double h2 = 0.0;
        const TVector12 Fv = residuals(var + varStep, x, y, h1, h2);
        for (int k = 0; k < m; ++k) {
            // Column 0 is the unknown T or P, followed by n - 1 columns for x and n - 1 for y. h1
            // and h2 only absorb the phase values of the perturbed states.
            J[k][0] = (Fv[k] - F[k]) / varStep;
        }
        for (int j = 0; j < n - 1; ++j) {
            TConcentrationVector xs = x;
            xs[j] += kFractionStep;
            const TVector12 Fx = residuals(var, xs, y, h1, h2);
            TConcentrationVector ys = y;
            ys[j] += kFractionStep;
            const TVector12 Fy = residuals(var, x, ys, h1, h2);
            for (int k = 0; k < m; ++k) {
                J[k][1 + j] = (Fx[k] - F[k]) / kFractionStep;
                J[k][n + j] = (Fy[k] - F[k]) / kFractionStep;
            }
        }
        TVector12 delta{};
        for (int k = 0; k < m; ++k) {
            delta[k] = -F[k];
        }
        TPermutation index{};
        double parity = 0.0;
        if (!LUDecompose(J, m, index, parity)) {
            FLiquidComposition = x;
            FVapourComposition = y;
            X = NotDefValue;
            return;
        }
        LUBackSubstitute(J, m, index, delta);
        // Temperature steps are taken whole; pressure steps damped.
        const double L = pressureUnknown ? 1.0 - 0.9 / iteration : 1.0;
        var += L * delta[0];
        dVar = std::fabs(delta[0]);
        dx = 0.0;
        dy = 0.0;
        for (int j = 0; j < n - 1; ++j) {
            x[j] += L * delta[1 + j];
            y[j] += L * delta[n + j];
            dx = std::fmax(dx, std::fabs(delta[1 + j]));
            dy = std::fmax(dy, std::fabs(delta[n + j]));
        }
        CloseComposition(x, n);
        CloseComposition(y, n);
        // Called only for the two phase values at the updated state; X has to be formed from
        // these, not from those before the step.
        residuals(var, x, y, hLiquid, hVapour);
        X = (target - hLiquid) / (hVapour - hLiquid);
    }
    unknown = var;
    FLiquidComposition = x;
    FVapourComposition = y;
}

void TMixture::TXPH(double P, double H, double& T, double& X, double) const
{
    // Undoes the conversion in HTV: the reference offset is removed first, then the value per
    // kilogram becomes one per kmol, the basis on which Flash compares.
    Flash(false, false, P, FRMOL * (H - FH0), T, X);
}

void TMixture::TXPS(double P, double S, double& T, double& X, double) const
{
    Flash(false, true, P, FRMOL * (S - FS0), T, X);
}

void TMixture::PXTH(double T, double H, double& P, double& X) const
{
    Flash(true, false, T, FRMOL * (H - FH0), P, X);
}

// ---- Quality inversions

namespace {

//! Bisection on h (or s) between the saturated liquid and vapour at P until
//! the flash's vapour fraction is within 0.001 of X; NotDefValue after 20
//! midpoints or when a flash fails.
template <class TFlash>
double QualityBisection(double lower, double upper, double X, const TFlash& flash)
{
    if (lower == NotDefValue || upper == NotDefValue) {
        return NotDefValue;
    }
    for (int i = 0; i < 20; ++i) {
        const double mid = (lower + upper) / 2.0;
        double T = 0.0;
        double Xm = 0.0;
        flash(mid, T, Xm);
        if (!(T > 0.0) || Xm == NotDefValue) {
            return NotDefValue;
        }
        if (std::fabs(X - Xm) <= 0.001) {
            return mid;
        }
        if (X > Xm) {
            lower = mid;
        } else {
            upper = mid;
        }
    }
    return NotDefValue;
}

} // namespace

double TMixture::HPX(double P, double X, double) const
{
    return QualityBisection(HBubP(P, NoGuess, NoGuess), HDewP(P, NoGuess, NoGuess), X,
                            [this, P](double h, double& T, double& Xm) { TXPH(P, h, T, Xm, NoGuess); });
}

double TMixture::SPX(double P, double X, double) const
{
    return QualityBisection(SBubP(P, NoGuess, NoGuess), SDewP(P, NoGuess, NoGuess), X,
                            [this, P](double s, double& T, double& Xm) { TXPS(P, s, T, Xm, NoGuess); });
}

double TMixture::VPX(double P, double X, double) const
{
    const double h = HPX(P, X, NoGuess);
    if (h == NotDefValue) {
        return NotDefValue;
    }
    double T = 0.0;
    double Xm = 0.0;
    // Repeats the flash at the h found, to obtain the vapour fraction and the phase compositions
    // that belong together.
    TXPH(P, h, T, Xm, NoGuess);
    if (!(T > 0.0) || Xm == NotDefValue) {
        return NotDefValue;
    }
    // Each phase at its own composition; the blend's composition is never
    // changed, so nothing needs restoring when an evaluation fails.
    const double vv = PhaseVolume(FVapourComposition, P, T, false) / FRMOL;
    const double vl = PhaseVolume(FLiquidComposition, P, T, true) / FRMOL;
    // Xm is a molar fraction, so both molar volumes are divided by the same FRMOL to give volume
    // per kilogram of blend. Xm rather than X is used because it matches the stored compositions.
    return Xm * vv + (1.0 - Xm) * vl;
}

} // namespace glacimo
