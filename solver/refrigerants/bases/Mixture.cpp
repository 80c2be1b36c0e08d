/*
 * Models a blend with a cubic equation of state whose parameters a, b and c are mixed from
 * component values at a given composition and temperature. SetComponents has to run first, since
 * the sums, mixing rules and molar functions read the component arrays and count it fills.
 * RootVolumes turns pressure and temperature into molar volumes, which Fugacities, MolarEnthalpy
 * and MolarEntropy take as input. Saturation joins these steps in a Newton iteration that equates
 * the fugacities of the liquid and the vapour.
 */
#include "refrigerants/bases/Mixture.h"

#include "base/ArgumentErrors.h"
#include "base/CheckedMath.h"
#include "refrigerants/bases/CubicEquationSolver.h"

#include <cmath>
#include <cstddef>
#include <string>

namespace glacimo {

namespace {

//! Universal gas constant of the model. Units: J/(kmol K).
constexpr double kR = 8314.3;
constexpr std::size_t kMaxComponents = 12;

} // namespace

void TMixture::SetComponents(const std::vector<TComponent>& components)
{
    // The size is checked before anything is written, so a refused list leaves the object as it
    // was.
    if (components.size() > kMaxComponents) {
        throw EArgumentError("TMixture.SetComponents: " + std::to_string(components.size()) +
                             " components, at most 12 are supported");
    }
    // Clearing the fractions first keeps entries beyond the new count at zero when a shorter list
    // replaces a longer one.
    FConcentrations.fill(0.0);
    std::size_t i = 0;
    for (const TComponent& component : components) {
        FConcentrations[i] = component.MoleFraction;
        Tc[i] = component.Tc;
        Pc[i] = component.Pc;
        Vc[i] = component.Vc;
        RMolVek[i] = component.RMol;
        ++i;
    }
    FNumComponents = static_cast<std::int32_t>(i);
    FVapourComposition = FConcentrations;
    FLiquidComposition = FConcentrations;
}

void TMixture::CalculateConsts()
{
    double rmol = 0.0;
    double tck = 0.0;
    double pck = 0.0;
    double vck = 0.0;
    // Molar masses of 52 and 120 at fractions of 0.5 each give 86 kg/kmol. This must run again
    // after the fractions change, because ConcentrationsWeight divides by the result.
    for (int i = 0; i < FNumComponents; ++i) {
        const double x = FConcentrations[i];
        rmol += x * RMolVek[i];
        tck += x * Tc[i];
        pck += x * Pc[i];
        vck += x * Vc[i];
    }
    FRMOL = rmol;
    FTCK = tck;
    FPCK = pck;
    FVCK = vck;
}

void TMixture::SetInteraction(int i, int j, double kij)
{
    Delta[i][j] = kij;
    Delta[j][i] = kij;
}

TConcentrationVector TMixture::ConcentrationsWeight() const
{
    TConcentrationVector w{};
    for (int i = 0; i < FNumComponents; ++i) {
        // In a 0.5/0.5 blend with molar masses 52 and 120 the first mass fraction is 0.5 * 52 / 86
        // = 0.302.
        w[i] = FConcentrations[i] * RMolVek[i] / FRMOL;
    }
    return w;
}

// ---- Mixing rules shared by the cubic forms

TMixture::TMixParams TMixture::QuadraticMixing(const TConcentrationVector& x, int n, double T) const
{
    TMixParams m;
    for (int i = 0; i < n; ++i) {
        // The diagonal has to be complete first, as the pair terms below are built from it.
        m.APTV[i][i] = AlphaT(i, T) * AC[i];
    }
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            // Pure values 4 and 9 with an interaction of 0.1 give 6 * 0.9 = 5.4; a 0.5/0.5 blend
            // then has a = 1 + 2.25 + 2 * 1.35 = 5.95.
            m.APTV[i][j] = std::sqrt(m.APTV[i][i] * m.APTV[j][j]) * (1.0 - Delta[i][j]);
            m.APTV[j][i] = m.APTV[i][j];
        }
    }
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            m.AP += x[i] * x[j] * m.APTV[i][j];
        }
        m.BP += x[i] * BC[i];
    }
    return m;
}

double TMixture::QuadraticMixingSlope(const TConcentrationVector& x, int n, double T) const
{
    TConcentrationVector alpha{};
    TConcentrationVector dalpha{};
    for (int i = 0; i < n; ++i) {
        alpha[i] = AlphaT(i, T);
        dalpha[i] = DAlphaDT(i, T);
    }
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            // Derivative of sqrt(a_i a_j) by the product rule, with AC constant; for i = j it
            // reduces to AC_i times dalpha_i. The alphas must not be zero, since they stand in the
            // denominator.
            sum += x[i] * x[j] * (1.0 - Delta[i][j]) * std::sqrt(AC[i] * AC[j] / (alpha[i] * alpha[j])) *
                   (alpha[i] * dalpha[j] + alpha[j] * dalpha[i]) / 2.0;
        }
    }
    return sum;
}

// ---- Molar functions

double TMixture::PressureMolar(const TConcentrationVector& x, double v, double T) const
{
    const TMixParams m = CalcMixParams(x, FNumComponents, T);
    // With c = b the denominator is the Peng-Robinson one, with c = 0 the Redlich-Kwong one, so
    // one formula serves both forms.
    const double P = kR * T / (v - m.BP) - m.AP / (v * (v + m.BP) + m.CP * (v - m.BP));
    return CheckedFinite(P, "TMixture.PressureMolar");
}

void TMixture::RootVolumes(const TConcentrationVector& x, double P, double T, double& vLiquid, double& vVapour) const
{
    // Written as negated comparisons so that NaN is refused as well.
    if (!(P > 0.0) || !(T > 0.0)) {
        throw EMathError("TMixture.RootVolumes: pressure and temperature must be positive");
    }
    const TMixParams m = CalcMixParams(x, FNumComponents, T);
    const double a = m.AP;
    const double b = m.BP;
    const double c = m.CP;
    const double q = P / (kR * T);
    // Coefficients of the cubic in Z = P v/(R T). With a, b and c all zero they become -1, 0 and
    // 0, leaving the ideal-gas root Z = 1.
    const double AZ = c * q - 1.0;
    const double BZ = -(((c + b) * kR * T - a) / P + b * b + 2.0 * b * c) * q * q;
    const double CZ = q * q * q * (b * b * c + T * b * c * kR / P - b * a / P);
    double zMin = 0.0;
    double zMax = 0.0;
    double zMid = 0.0;
    SolveCubic(1.0, AZ, BZ, CZ, zMin, zMax, zMid);
    // The middle root is mechanically unstable and belongs to no phase, so zMid is dropped.
    vLiquid = zMin * kR * T / P;
    vVapour = zMax * kR * T / P;
}

double TMixture::PhaseVolume(const TConcentrationVector& x, double P, double T, bool liquid) const
{
    double vL = 0.0;
    double vV = 0.0;
    RootVolumes(x, P, T, vL, vV);
    return liquid ? vL : vV;
}

TConcentrationVector TMixture::Fugacities(const TConcentrationVector& x, double v, double T) const
{
    const TMixParams m = CalcMixParams(x, FNumComponents, T);
    const double a = m.AP;
    const double b = m.BP;
    const double c = m.CP;
    const double RT = kR * T;
    const double P = kR * T / (v - b) - a / (v * (v + b) + c * (v - b));
    const double Z = P * v / RT;
    const double B = b * P / RT;
    // The attraction denominator equals (v + (b + c)/2)^2 - d^2. This factoring yields the
    // logarithm L and needs d above zero; MolarEnthalpy and MolarEntropy use the same one.
    const double d = std::sqrt(b * c + (b + c) * (b + c) / 4.0);
    const double mm = v + (b + c) / 2.0;
    const double L = CheckedLn((mm + d) / (mm - d));
    const double D = mm * mm - d * d;
    const double y = L - 2.0 * mm * d / D;
    const double lnZB = CheckedLn(Z - B);
    TConcentrationVector f{};
    for (int k = 0; k < FNumComponents; ++k) {
        double Sk = 0.0;
        for (int j = 0; j < FNumComponents; ++j) {
            Sk += x[j] * m.APTV[k][j];
        }
        const double bk = BC[k];
        const double ck = CC[k];
        const double w = a / (8.0 * d * d * d) * ((3.0 * b + c) * ck + (3.0 * c + b) * bk);
        const double RTlnPhi = -RT * lnZB + RT * bk / (v - b) - (Sk / d) * L + (bk + ck) * a / (2.0 * D) + w * y;
        // The factor x[k] gives an absent component zero fugacity.
        f[k] = x[k] * CheckedExp(RTlnPhi / RT) * P;
    }
    return f;
}

double TMixture::MolarEnthalpy(const TConcentrationVector& x, double v, double T) const
{
    // The phase's own pressure (x may be a phase composition, not the blend's).
    const TMixParams m = CalcMixParams(x, FNumComponents, T);
    const double b = m.BP;
    const double c = m.CP;
    const double P = PressureMolar(x, v, T);
    // b and c come from CalcMixParams but a from AMixT, so a derived form must keep the two
    // consistent, and DAMixDT must be the slope of the same a.
    const double a = AMixT(x, FNumComponents, T);
    const double da = DAMixDT(x, FNumComponents, T);
    const double d = std::sqrt(b * c + (b + c) * (b + c) / 4.0);
    const double ePlus = (b + c) / 2.0 + d;
    const double eMinus = (b + c) / 2.0 - d;
    const double G = CheckedLn((v + ePlus) / (v + eMinus));
    return (T * da - a) / (2.0 * d) * G + IdealEnergyT(x, FNumComponents, T) + P * v;
}

double TMixture::MolarEntropy(const TConcentrationVector& x, double v, double T) const
{
    const TMixParams m = CalcMixParams(x, FNumComponents, T);
    const double b = m.BP;
    const double c = m.CP;
    const double da = DAMixDT(x, FNumComponents, T);
    const double d = std::sqrt(b * c + (b + c) * (b + c) / 4.0);
    const double ePlus = (b + c) / 2.0 + d;
    const double eMinus = (b + c) / 2.0 - d;
    const double G = CheckedLn((v + ePlus) / (v + eMinus));
    // R ln((Z - B)/P) = R ln((v - b)/(R T)).
    double mixing = 0.0;
    for (int i = 0; i < FNumComponents; ++i) {
        // Skipping tiny fractions avoids 0 * log(0), which is NaN; x ln x tends to zero there
        // anyway. A 0.5/0.5 blend gives -0.693, which adds about 5763 J/(kmol K) below.
        if (x[i] > 1e-5) {
            mixing += x[i] * std::log(x[i]);
        }
    }
    // For an ideal gas the first logarithm becomes -R ln P, which matches IdealEntropyT being
    // taken at 1 Pa.
    return kR * CheckedLn((v - b) / (kR * T)) + da / (2.0 * d) * G + IdealEntropyT(x, FNumComponents, T) - kR * mixing;
}

// ---- Bubble and dew points

double TMixture::Saturation(TSaturationKind kind, const TConcentrationVector& givenIn, double fixed,
                            TConcentrationVector& incipient) const
{
    const int n = FNumComponents;
    const bool searchT = kind == TSaturationKind::BubbleT || kind == TSaturationKind::DewT;
    const bool givenIsLiquid = kind == TSaturationKind::BubbleT || kind == TSaturationKind::BubbleP;
    TConcentrationVector given = givenIn;
    double rest = 1.0;
    for (int i = 0; i < n - 1; ++i) {
        rest -= given[i];
    }
    // The last fraction is replaced by the remainder, so the given phase sums to one; with a
    // single component it becomes 1.
    given[n - 1] = rest;

    // Start values from ln(P/Pc_i) = 2500 (1/Tc_i - 1/T).
    double var = 0.0;
    incipient = given;
    if (searchT) {
        const double P = fixed;
        double T0 = 0.0;
        for (int i = 0; i < n; ++i) {
            // Mole-fraction average of the estimated component boiling temperatures. For Tc = 350
            // K and P/Pc = 0.1 the term is 1/(0.002857 + 0.000921), about 265 K.
            T0 += given[i] / (1.0 / Tc[i] - std::log(P / Pc[i]) / 2500.0);
        }
        for (int i = 0; i < n; ++i) {
            const double Pi = Pc[i] * std::exp(2500.0 * (1.0 / Tc[i] - 1.0 / T0));
            // Raoult's law at the start temperature: y = x Pi/P for a given liquid, x = y P/Pi for
            // a given vapour. These need not sum to one, as residuals closes the last fraction
            // itself.
            incipient[i] = givenIsLiquid ? given[i] * Pi / P : P * given[i] / Pi;
        }
        var = T0;
    } else {
        const double T = fixed;
        double P0 = 0.0;
        TConcentrationVector Pi{};
        for (int i = 0; i < n; ++i) {
            Pi[i] = Pc[i] * std::exp(2500.0 * (1.0 / Tc[i] - 1.0 / T));
            P0 += given[i] * Pi[i];
        }
        if (givenIsLiquid) {
            for (int i = 0; i < n; ++i) {
                incipient[i] = given[i] * Pi[i] / P0;
            }
        }
        var = P0;
    }

    struct TSettings {
        double varStep, fracStep, damping, varTol, fracTol, varStart, fracStart;
    };
    // Steps and tolerances of the unknown are in K for the temperature searches and in Pa for the
    // pressure searches, so the rows are not interchangeable.
    TSettings s{};
    switch (kind) {
    case TSaturationKind::BubbleT: s = {0.001, 1e-5, 0.9, 0.1, 0.001, 0.2, 0.002}; break;
    case TSaturationKind::DewT: s = {0.001, 1e-5, 0.8, 0.1, 0.001, 0.2, 0.002}; break;
    case TSaturationKind::BubbleP: s = {100.0, 0.001, 0.9, 1000.0, 0.001, 2000.0, 0.002}; break;
    case TSaturationKind::DewP: s = {10.0, 1e-5, 0.9, 100.0, 0.001, 200.0, 0.002}; break;
    }

    // Residuals f_k(liquid) - f_k(vapour) at the unknowns (var, incipient).
    const auto residuals = [&](double value, TConcentrationVector inc) {
        // inc is a copy, so closing its last fraction leaves the caller's vector alone. Raising
        // one of the other fractions therefore lowers the last by the same step, and the Jacobian
        // follows compositions that sum to one.
        double sum = 0.0;
        for (int i = 0; i < n - 1; ++i) {
            sum += inc[i];
        }
        inc[n - 1] = 1.0 - sum;
        const double T = searchT ? value : fixed;
        const double P = searchT ? fixed : value;
        const TConcentrationVector& liquid = givenIsLiquid ? given : inc;
        const TConcentrationVector& vapour = givenIsLiquid ? inc : given;
        const TConcentrationVector fL = Fugacities(liquid, PhaseVolume(liquid, P, T, true), T);
        const TConcentrationVector fV = Fugacities(vapour, PhaseVolume(vapour, P, T, false), T);
        TVector12 F{};
        for (int k = 0; k < n; ++k) {
            F[k] = fL[k] - fV[k];
        }
        return F;
    };

    double dVar = s.varStart;
    double dFrac = s.fracStart;
    for (int iteration = 1; iteration <= 25; ++iteration) {
        // The n unknowns are var and the first n - 1 incipient fractions, matched by n fugacity
        // equations. Column 0 of J belongs to var and column j + 1 to fraction j.
        const TVector12 F = residuals(var, incipient);
        TMatrix J{};
        {
            const TVector12 Fv = residuals(var + s.varStep, incipient);
            for (int k = 0; k < n; ++k) {
                J[k][0] = (Fv[k] - F[k]) / s.varStep;
            }
        }
        for (int j = 0; j < n - 1; ++j) {
            TConcentrationVector shifted = incipient;
            shifted[j] += s.fracStep;
            const TVector12 Fj = residuals(var, shifted);
            for (int k = 0; k < n; ++k) {
                J[k][j + 1] = (Fj[k] - F[k]) / s.fracStep;
            }
        }
        TPermutation index{};
        double parity = 0.0;
        // A matrix that cannot be factored gives no Newton step, so the search ends without a
        // result.
        if (!LUDecompose(J, n, index, parity)) {
            return NotDefValue;
        }
        TVector12 delta{};
        for (int k = 0; k < n; ++k) {
            delta[k] = -F[k];
        }
        LUBackSubstitute(J, n, index, delta);
        // Early steps are shortened because the start values are rough: with damping 0.9 the
        // factor is 0.1 in the first pass, 0.55 in the second and 0.91 in the tenth.
        const double L = 1.0 - s.damping / iteration;
        var += L * delta[0];
        // Convergence is judged on the full Newton step, not the damped one, so the small first
        // factor cannot pass for convergence.
        dVar = std::fabs(delta[0]);
        dFrac = 0.0;
        double sum = 0.0;
        for (int j = 0; j < n - 1; ++j) {
            incipient[j] += L * delta[j + 1];
            dFrac = std::fmax(dFrac, std::fabs(delta[j + 1]));
            sum += incipient[j];
        }
        incipient[n - 1] = 1.0 - sum;
        if (!std::isfinite(var)) {
            return NotDefValue;
        }
        if (iteration <= 24 && dVar <= s.varTol && dFrac <= s.fracTol) {
            return var;
        }
    }
    return NotDefValue;
}

} // namespace glacimo
