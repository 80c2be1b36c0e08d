// Cubic-equation blends: the fugacities against a numerical integral of the
// pressure, the identities of both cubic forms, bubble and dew points as
// inverses, flashes and quality inversions, and the members' correlations.

#include "EquationOfStateChecks.h"

#include "refrigerants/bases/CubicEquationSolver.h"
#include "refrigerants/bases/LinearEquationsSolver.h"
#include "refrigerants/catalogue/CatalogueClasses.h"
#include "base/ArgumentErrors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace glacimo {
namespace {

constexpr double kR = 8314.3;

//! ln phi_k from the residual Helmholtz energy: A_res/RT = N int_0^rho (Z - 1)/r dr
//! (molar density), differentiated numerically in the amount of component k
//! at constant T and total volume.
double LnPhiFromHelmholtz(const TMixture& m, TConcentrationVector x, double v, double T, int k)
{
    const int n = m.NumComponents();
    const auto residualHelmholtz = [&](const TConcentrationVector& amounts) {
        double N = 0.0;
        for (int i = 0; i < n; ++i) {
            N += amounts[i];
        }
        TConcentrationVector xi{};
        for (int i = 0; i < n; ++i) {
            xi[i] = amounts[i] / N;
        }
        // Total volume is that of one kmol at v.
        const double vMolar = v / N;
        const double rhoEnd = 1.0 / vMolar;
        const int steps = 4000;
        const double h = rhoEnd / steps;
        double sum = 0.0;
        for (int s = 0; s <= steps; ++s) {
            const double r = s == 0 ? 1e-9 * rhoEnd : s * h;
            const double Z = m.PressureMolar(xi, 1.0 / r, T) / (r * kR * T);
            const double w = (s == 0 || s == steps) ? 1.0 : (s % 2 == 1 ? 4.0 : 2.0);
            sum += w * (Z - 1.0) / r;
        }
        return N * sum * h / 3.0;
    };
    const double eps = 1e-5;
    TConcentrationVector up = x;
    TConcentrationVector down = x;
    up[k] += eps;
    down[k] -= eps;
    const double dA = (residualHelmholtz(up) - residualHelmholtz(down)) / (2 * eps);
    const double Z = m.PressureMolar(x, v, T) * v / (kR * T);
    return dA - std::log(Z);
}

TEST(MixtureModel, FugacityMatchesTheResidualHelmholtzEnergy)
{
    const TRefrigR401A r401a;
    const TRefrigR408A r408a;
    for (const TMixture* m : std::initializer_list<const TMixture*>{&r401a, &r408a}) {
        SCOPED_TRACE(m->RNumber());
        const double T = 300.0;
        double vL = 0.0;
        double vV = 0.0;
        m->RootVolumes(m->Concentrations(), 3e5, T, vL, vV);
        for (const double v : {vV, 0.99 * vL}) {
            const TConcentrationVector f = m->Fugacities(m->Concentrations(), v, T);
            const double P = m->PressureMolar(m->Concentrations(), v, T);
            for (int k = 0; k < m->NumComponents(); ++k) {
                SCOPED_TRACE(k);
                const double x = m->Concentrations()[k];
                EXPECT_NEAR(std::log(f[k] / (x * P)), LnPhiFromHelmholtz(*m, m->Concentrations(), v, T, k), 1e-5);
            }
        }
    }
}

// The enthalpy of a phase whose composition differs from the blend's uses
// that phase's own pressure: (du/dv)_T = T (dP/dT)_v - P holds for it.
TEST(MixtureModel, PhaseEnthalpyUsesThePhasePressure)
{
    const TRefrigR401C r401c;
    TConcentrationVector y = r401c.Concentrations();
    y[0] += 0.2;
    y[2] -= 0.2;
    const double T = 300.0;
    const double v = 8.0; // m3/kmol, a vapour state
    const auto u = [&](double t, double vv) {
        return r401c.MolarEnthalpy(y, vv, t) - r401c.PressureMolar(y, vv, t) * vv;
    };
    const double dv = 1e-4 * v;
    const double dT = 1e-3 * T;
    const double P = r401c.PressureMolar(y, v, T);
    const double dPdT = (r401c.PressureMolar(y, v, T + dT) - r401c.PressureMolar(y, v, T - dT)) / (2 * dT);
    const double dudv = (u(T, v + dv) - u(T, v - dv)) / (2 * dv);
    EXPECT_NEAR(dudv, T * dPdT - P, 1e-3 * P);
}

TEST(MixtureModel, MaxwellIdentitiesOfBothForms)
{
    for (const int index : {12, 13, 14, 15, 16, 19}) {
        const auto m = testing_eos::CreateIndex(index);
        SCOPED_TRACE(m->RNumber());
        testing_eos::ExpectMaxwellIdentitiesAtThreeVapourStates(*m);
    }
    // One heat-capacity function serves energy and entropy: the two cv
    // differ by the gas constant.
    for (const int index : {25, 26, 47}) {
        const auto m = testing_eos::CreateIndex(index);
        SCOPED_TRACE(m->RNumber());
        testing_eos::ExpectMaxwellIdentitiesAtThreeVapourStates(*m, kR / m->RMOL());
    }
}

TEST(MixtureModel, BubbleAndDewTemperaturesInvertThePressures)
{
    const TRefrigR401A r401a;
    const TRefrigR402A r402a;
    const TRefrigR408A r408a;
    for (const TRefrigerant* m : std::initializer_list<const TRefrigerant*>{&r401a, &r402a, &r408a}) {
        for (const double T : {250.0, 273.15, 300.0}) {
            SCOPED_TRACE(m->RNumber() + " at " + std::to_string(T));
            EXPECT_NEAR(m->TBubP(m->PBubT(T), -1), T, 0.2);
            EXPECT_NEAR(m->TDewP(m->PDewT(T), -1), T, 0.2);
        }
    }
}

TEST(MixtureModel, EquilibriumOfTheCubicItself)
{
    const TRefrigR401B r401b;
    const double T = 270.0;
    const double Pb = r401b.PBubT(T);
    ASSERT_NE(Pb, NotDefValue);
    // The incipient vapour is in equilibrium with the blend's liquid.
    const TConcentrationVector y = r401b.VapourComposition();
    double vL = 0.0;
    double vV = 0.0;
    double vL2 = 0.0;
    double vV2 = 0.0;
    r401b.RootVolumes(r401b.Concentrations(), Pb, T, vL, vV);
    r401b.RootVolumes(y, Pb, T, vL2, vV2);
    const TConcentrationVector fL = r401b.Fugacities(r401b.Concentrations(), vL, T);
    const TConcentrationVector fV = r401b.Fugacities(y, vV2, T);
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(fL[k], fV[k], 1e-3 * fL[k]);
    }
    EXPECT_NEAR(r401b.TBubP(Pb, -1), T, 0.2);
    const double Pd = r401b.PDewT(T);
    EXPECT_LT(Pd, Pb);
    EXPECT_NEAR(r401b.TDewP(Pd, -1), T, 0.2);
    // Above the critical temperature there is no dew pressure.
    EXPECT_EQ(r401b.PDewT(r401b.TCK() + 1.0), NotDefValue);
}

TEST(MixtureModel, FlashesAndQualityInversions)
{
    const TRefrigR401C r401c;
    const double T = 260.0;
    const double Pb = r401c.PBubT(T);
    const double Pd = r401c.PDewT(T);
    // Outside the dome and on its edges: undefined.
    EXPECT_EQ(r401c.XTP(T, Pb * 1.01), NotDefValue);
    EXPECT_EQ(r401c.XTP(T, Pd * 0.99), NotDefValue);
    const double X = r401c.XTP(T, (Pb + Pd) / 2.0);
    ASSERT_NE(X, NotDefValue);
    EXPECT_GT(X, 0.0);
    EXPECT_LT(X, 1.0);
    // The phase compositions balance the blend.
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR((1 - X) * r401c.LiquidComposition()[i] + X * r401c.VapourComposition()[i],
                    r401c.Concentrations()[i], 1e-3);
    }
    // (P, h) flash against the enthalpy of quality: HPX and TXPH agree.
    const double P = 2e5;
    for (const double q : {0.0, 0.3, 0.7, 1.0}) {
        SCOPED_TRACE(q);
        const double h = r401c.HPX(P, q, -1);
        ASSERT_NE(h, NotDefValue);
        double Tq = 0.0;
        double Xq = 0.0;
        r401c.TXPH(P, h, Tq, Xq, -1);
        EXPECT_NEAR(Xq, q, 0.0011);
        EXPECT_GT(r401c.VPX(P, q, -1), 0.0);
    }
    // Below the saturated liquid: X < 0 with the liquid temperature.
    double Tl = 0.0;
    double Xl = 0.0;
    const double hL = r401c.HBubP(P, -1, -1);
    r401c.TXPH(P, hL - 20000.0, Tl, Xl, -1);
    EXPECT_LT(Xl, 0.0);
    EXPECT_LT(Tl, r401c.TBubP(P, -1));
    // Vapour above the dew point.
    const double hV = r401c.HDewP(P, -1, -1);
    double Tv = 0.0;
    double Xv = 0.0;
    r401c.TXPH(P, hV + 20000.0, Tv, Xv, -1);
    EXPECT_GT(Xv, 1.0);
    EXPECT_GT(Tv, r401c.TDewP(P, -1));
    // (s, P) and (h, P) to (T, V) on the vapour side.
    double Ts = 0.0;
    double Vs = 0.0;
    const double Vg = r401c.VTP(320.0, P, 1, -1);
    r401c.TVSP(r401c.STV(320.0, Vg, 1), P, Ts, Vs, 1, -1, -1);
    EXPECT_NEAR(Ts, 320.0, 0.05);
    EXPECT_NEAR(Vs, Vg, 1e-3 * Vg);
    // (T, h) inside the dome: the pressure lies between dew and bubble.
    double Pth = 0.0;
    double Xth = 0.0;
    const double hMid = r401c.HPX(P, 0.5, -1);
    const double Tmid = [&] {
        double t = 0.0;
        double x = 0.0;
        r401c.TXPH(P, hMid, t, x, -1);
        return t;
    }();
    r401c.PXTH(Tmid, hMid, Pth, Xth);
    EXPECT_NEAR(Pth, P, 2000.0);
    EXPECT_NEAR(Xth, 0.5, 0.01);
    // Derived properties of the vapour and the liquid.
    EXPECT_GT(r401c.SoundVelocityTVP(320.0, -1, P), 100.0);
    EXPECT_GT(r401c.CpBubT(260.0, -1), 800.0);
    EXPECT_GT(r401c.RT(260.0), 100000.0);
}

TEST(MixtureModel, SingleSubstanceBranches)
{
    const TCAS_554_12_1 ester;
    EXPECT_EQ(ester.NumComponents(), 1);
    EXPECT_FALSE(ester.SupportLiq());
    const double T = 350.0;
    const double Pb = ester.TMixture::PBubT(T);
    const double Pd = ester.TMixture::PDewT(T);
    ASSERT_NE(Pb, NotDefValue);
    EXPECT_NEAR(Pb, Pd, 200.0);
    if (Pb > Pd + 1.0) {
        EXPECT_EQ(ester.XTP(T, (Pb + Pd) / 2.0), 0.5);
    }
    EXPECT_EQ(ester.XTP(T, Pb * 1.5), NotDefValue);
    // Mass fractions of a three-component blend end after entry 3.
    const TRefrigR409A r409a;
    const TConcentrationVector w = r409a.ConcentrationsWeight();
    double sum = 0.0;
    for (int i = 0; i < 12; ++i) {
        if (i >= 3) {
            EXPECT_EQ(w[i], 0.0);
        }
        sum += w[i];
    }
    EXPECT_NEAR(sum, 1.0, 1e-12);
}

TEST(MixtureModel, MembersCorrelations)
{
    const TRefrigR408A r408a;
    EXPECT_NEAR(r408a.PBubT(273.15) / 1e5,
                std::exp(67.72347 - 3855.733 / 273.15 - 10.0804 * std::log(273.15) + 0.0170862 * 273.15), 1e-9);
    EXPECT_NEAR(1.0 / r408a.VBubT(273.15), 1200.0, 150.0);
    const TRefrigR407B r407b;
    EXPECT_GT(r407b.MuBubT(270.0), 0.0);
    EXPECT_GT(r407b.CondBubT(270.0), 0.0);
    EXPECT_EQ(r407b.MuGasTP(r407b.TCK() + 1.0, 1e5), r407b.MuGasTP(r407b.TCK() + 1.0, 5e6));
    EXPECT_EQ(r407b.DPDewDT(270.0), NotDefValue);
    const TRefrigR401B r401b;
    EXPECT_EQ(r401b.MuBubT(270.0), NotDefValue);
}

// A blend assembled by the test, to reach the model's limits on the number
// of components.
class TTestBlend : public TRedlichKwongSoave {
public:
    explicit TTestBlend(int components)
    {
        std::vector<TComponent> parts;
        for (int i = 0; i < components; ++i) {
            parts.push_back({1.0 / components, 300.0 + 10.0 * i, 4e6, 0.002, 50.0 + i});
        }
        SetComponents(parts);
        for (int i = 0; i < components && i < 12; ++i) {
            Acentric[i] = 0.2;
        }
        SetCubicConstants();
        CalculateConsts();
        Cv0[5] = 40.0;
    }
    std::string RNumber() const override { return "test blend"; }
    TCategorySet Category() const override { return {TCategories::Mixture, TCategories::Zeotropic}; }
};

TEST(MixtureModel, ComponentCountLimits)
{
    // More than 12 components are refused, not cut.
    EXPECT_THROW(TTestBlend(13), EArgumentError);
    // Seven components: equilibria work, the two-phase flashes refuse.
    const TTestBlend seven(7);
    EXPECT_EQ(seven.NumComponents(), 7);
    const double T = 290.0;
    const double Pb = seven.PBubT(T);
    const double Pd = seven.PDewT(T);
    ASSERT_NE(Pb, NotDefValue);
    ASSERT_NE(Pd, NotDefValue);
    EXPECT_THROW(seven.XTP(T, (Pb + Pd) / 2.0), EArgumentError);
    // A refused or failed quality inversion leaves the blend's composition.
    const TConcentrationVector before = seven.Concentrations();
    try {
        seven.VPX(0.5 * (Pb + Pd), 0.5, -1);
    } catch (const ESolverError&) {
    }
    EXPECT_EQ(seven.Concentrations(), before);
}

TEST(MixtureModel, ComponentLimits)
{
    // Solvers of the model.
    double lo = 0.0;
    double hi = 0.0;
    double mid = 0.0;
    SolveCubic(1.0, -6.0, 11.0, -6.0, lo, hi, mid);
    EXPECT_NEAR(lo, 1.0, 1e-12);
    EXPECT_NEAR(hi, 3.0, 1e-12);
    EXPECT_NEAR(mid, 2.0, 1e-12);
    SolveCubic(1.0, 0.0, 0.0, -8.0, lo, hi, mid);
    EXPECT_NEAR(lo, 2.0, 1e-12);
    EXPECT_EQ(lo, hi);
    TMatrix a{};
    a[0] = {1.0, 2.0};
    a[1] = {0.0, 0.0};
    TPermutation index{};
    double parity = 0.0;
    EXPECT_FALSE(LUDecompose(a, 2, index, parity));
    TMatrix b{};
    b[0] = {2.0, 1.0};
    b[1] = {1.0, 3.0};
    ASSERT_TRUE(LUDecompose(b, 2, index, parity));
    TVector12 rhs{3.0, 5.0};
    LUBackSubstitute(b, 2, index, rhs);
    EXPECT_NEAR(rhs[0], 0.8, 1e-12);
    EXPECT_NEAR(rhs[1], 1.4, 1e-12);
}

} // namespace
} // namespace glacimo
