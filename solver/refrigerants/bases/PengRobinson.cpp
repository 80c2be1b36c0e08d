/*
 * Supplies the component constants, the temperature function of the attraction term and the
 * ideal-gas energy and entropy for the cubic blend model. SetCubicConstants needs the critical
 * data in Tc and Pc, and SetComponentData fills the acentric, kappa1 and ideal-gas arrays by
 * position, so both must use the same component order. The mixing itself is left to
 * QuadraticMixing and QuadraticMixingSlope.
 */
#include "refrigerants/bases/Mixture.h"

#include "base/ArgumentErrors.h"

#include <cmath>

// Peng-Robinson-Stryjek-Vera form: alpha = (1 + kappa (1 - sqrt(Tr)))^2 with
// kappa0 from the acentric factor and kappa1 below Tr = 0.7; c = b.

namespace glacimo {

namespace {

//! R^2 0.457235 and R 0.077796 with R = 8314.3 J/(kmol K).
constexpr double kAFactor = 31607551.09428515;
constexpr double kBFactor = 646.8192828;
//! Gas constant of the ideal-gas energy. Units: kJ/(kmol K).
constexpr double kRkJ = 8.3143;

} // namespace

void TPengRobinson::SetCubicConstants()
{
    if (FNumComponents > 6) {
        throw EArgumentError("TPengRobinson: ideal-gas data hold at most 6 components");
    }
    for (int i = 0; i < FNumComponents; ++i) {
        AC[i] = kAFactor * Tc[i] * Tc[i] / Pc[i];
        BC[i] = kBFactor * Tc[i] / Pc[i];
        CC[i] = BC[i];
    }
}

void TPengRobinson::SetComponentData(std::initializer_list<TComponentData> components)
{
    // Checked before anything is written, so an oversized list leaves the existing data unchanged.
    if (components.size() > 6) {
        throw EArgumentError("TPengRobinson: ideal-gas data hold at most 6 components");
    }
    int i = 0;
    for (const TComponentData& c : components) {
        Acentric[i] = c.Acentric;
        Kappa1[i] = c.Kappa1;
        for (int j = 0; j < 6; ++j) {
            Cv0[i][j] = c.Cp[j];
        }
        HRefi[i] = c.HRef;
        SRefi[i] = c.SRef;
        TRefi[i] = c.TRef;
        ++i;
    }
}

TMixture::TMixParams TPengRobinson::CalcMixParams(const TConcentrationVector& x, int n, double T) const
{
    TMixParams m = QuadraticMixing(x, n, T);
    // Keeps c = b for the blend as well, whatever c the mixing routine returned.
    m.CP = m.BP;
    return m;
}

double TPengRobinson::AMixT(const TConcentrationVector& x, int n, double T) const
{
    return CalcMixParams(x, n, T).AP;
}

double TPengRobinson::DAMixDT(const TConcentrationVector& x, int n, double T) const
{
    return QuadraticMixingSlope(x, n, T);
}

double TPengRobinson::AlphaT(int i, double T) const
{
    const double w = Acentric[i];
    const double Tr = T / Tc[i];
    const double sTr = std::sqrt(T / Tc[i]);
    double kappa = 0.378893 + 1.4897153 * w - 0.17131848 * w * w + 0.019655 * w * w * w;
    if (Tr < 0.7) {
        // The added term vanishes at Tr = 0.7, so alpha has no jump there, though its slope does.
        // At T = Tc the factor 1 - sTr is zero and alpha is 1 for any kappa.
        kappa += Kappa1[i] * (1.0 + sTr) * (0.7 - Tr);
    }
    const double f = 1.0 + kappa * (1.0 - sTr);
    return f * f;
}

double TPengRobinson::DAlphaDT(int i, double T) const
{
    const double w = Acentric[i];
    const double tc = Tc[i];
    const double Tr = T / tc;
    const double sTr = std::sqrt(T / tc);
    double kappa = 0.378893 + 1.4897153 * w - 0.17131848 * w * w + 0.019655 * w * w * w;
    double dkappa = 0.0;
    if (Tr < 0.7) {
        kappa += Kappa1[i] * (1.0 + sTr) * (0.7 - Tr);
        dkappa = Kappa1[i] * ((0.7 - Tr) / (2.0 * tc * sTr) - (1.0 + sTr) / tc);
    }
    // Product rule on the square in AlphaT, with 1 / (2 tc sTr) as the slope of sTr. The kappa
    // polynomial and the 0.7 limit must stay the same in both functions, or the derivative no
    // longer fits the value.
    return 2.0 * (1.0 + kappa * (1.0 - sTr)) * ((1.0 - sTr) * dkappa - kappa / (2.0 * tc * sTr));
}

double TPengRobinson::IdealEnergyT(const TConcentrationVector& x, int n, double T) const
{
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        const double T0 = TRefi[i];
        // Cv0 actually holds the cp coefficients, so the gas constant is subtracted once, from the
        // constant term, to integrate cv. The loop adds the higher powers: j = 2 contributes
        // coefficient 1 times (T^2 - T0^2) / 2.
        double e = HRefi[i] + (Cv0[i][0] - kRkJ) * (T - T0);
        double Tj = T;
        double T0j = T0;
        for (int j = 2; j <= 6; ++j) {
            Tj *= T;
            T0j *= T0;
            e += Cv0[i][j - 1] * (Tj - T0j) / j;
        }
        sum += x[i] * e;
    }
    return 1000.0 * sum;
}

double TPengRobinson::IdealEntropyT(const TConcentrationVector& x, int n, double T) const
{
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        const double T0 = TRefi[i];
        // Integrates cp / T, hence the logarithm for the constant term and powers one lower than
        // in IdealEnergyT: j = 2 contributes coefficient 1 times (T - T0). T and T0 must be
        // positive.
        double s = SRefi[i] + Cv0[i][0] * std::log(T / T0);
        double Tj = 1.0;
        double T0j = 1.0;
        for (int j = 2; j <= 6; ++j) {
            Tj *= T;
            T0j *= T0;
            s += Cv0[i][j - 1] * (Tj - T0j) / (j - 1);
        }
        sum += x[i] * s;
    }
    // The coefficients are in kJ, the rest of the model works in J.
    return 1000.0 * sum;
}

} // namespace glacimo
