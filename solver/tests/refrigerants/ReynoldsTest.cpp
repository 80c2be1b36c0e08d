// Reynolds-equation members: the catalogue's edge values, the transport and
// saturation rules of the members, and the thermodynamic consistency of
// forms 2, 3 and 4 (identities, and form 4's closed-form integrals against
// quadrature).

#include "EquationOfStateChecks.h"

#include "refrigerants/catalogue/CatalogueClasses.h"
#include "refrigerants/wrapper/RefrigerantWrapper.h"

#include <gtest/gtest.h>

#include <cmath>

namespace glacimo {
namespace {

using testing_eos::ExpectDigits;

TEST(ReynoldsMembers, PropaneEdgeValues)
{
    const TRefrigR290 r290;
    EXPECT_EQ(r290.VBubT(369.82), 1.0 / 197.38193);
    EXPECT_EQ(r290.PDewT(369.82), r290.PCK());
    EXPECT_EQ(r290.DPDewDT(369.82), 0.0);
    EXPECT_NE(r290.PDewT(369.8), r290.PCK());
    EXPECT_NEAR(r290.MuBubT(300.0), 1.0986e-4, 0.00005e-4);
    ExpectDigits(r290.CondBubT(300.0), 0.096219, 5);
    ExpectDigits(r290.CondBubT(350.0), 0.0720646);
    EXPECT_EQ(r290.MuBubT(369.83), NotDefValue);
    EXPECT_EQ(r290.CondBubT(369.83), NotDefValue);
}

TEST(ReynoldsMembers, MethaneEdgeValues)
{
    const TRefrigR50 r50;
    EXPECT_EQ(r50.PDewT(90.68), 11743.5675);
    EXPECT_NEAR(r50.PDewT(111.67), 101644.0, 0.5);
    ExpectDigits(r50.CondBubT(160.0), 0.0199360);
    ExpectDigits(r50.CondBubT(160.0001), 0.0200351);
    EXPECT_EQ(r50.CondBubT(185.0001), NotDefValue);
    EXPECT_EQ(r50.MuGasTP(1000.1, 1e5), NotDefValue);
    EXPECT_EQ(r50.CondGasTP(1000.1, 1e5), NotDefValue);
    // No value at or above the critical temperature.
    EXPECT_THROW(r50.PDewT(r50.TCK()), EMathError);
    // Slope against a central difference of the dew pressure.
    const double T = 150.0;
    EXPECT_NEAR(r50.DPDewDT(T), (r50.PDewT(T + 1e-4) - r50.PDewT(T - 1e-4)) / 2e-4, 1e-6 * r50.DPDewDT(T));
    // The liquid viscosity above 140 K: its own correlation, falling with
    // temperature, 7.5 % below the lower one at the joint.
    EXPECT_GT(r50.MuBubT(140.0), 0.0);
    EXPECT_NEAR(r50.MuBubT(140.0 + 1e-9) / r50.MuBubT(140.0), 0.925, 0.002);
    EXPECT_LT(r50.MuBubT(180.0), r50.MuBubT(150.0));
}

TEST(ReynoldsMembers, ArgonIdealGas)
{
    const TRefrigR740 r740;
    ExpectDigits(r740.c0Integral(100.0, 1), 5057.5104, 8);
    ExpectDigits(r740.c0Integral(167.6, 2), 216.395);
    EXPECT_NEAR(r740.c0Integral(167.6, 2), 312.192 * std::log(2.0), 1e-9);
}

TEST(ReynoldsMembers, AirEdgeValues)
{
    const TRefrigR729 r729;
    EXPECT_EQ(r729.c0Integral(100.0, 1), 0.0);
    EXPECT_EQ(r729.c0Integral(100.0, 2), 0.0);
    EXPECT_DOUBLE_EQ(r729.PDewT(r729.TCK()), r729.PCK());
    EXPECT_DOUBLE_EQ(r729.PBubT(r729.TCK()), r729.PCK());
    ExpectDigits(r729.PDewT(80.0), 81471.6);
    ExpectDigits(r729.PBubT(80.0), 114958.5, 7);
    const double Tb = r729.TBubP(2e5, -1);
    EXPECT_NEAR(r729.PBubT(Tb), 2e5, 200.0);
    EXPECT_EQ(r729.TBubP(2e5, 90.0), Tb);
    EXPECT_EQ(r729.TBubP(2e5, 500.0), Tb);
    ExpectDigits(r729.MuBubT(110.0), 9.37458e-5);
    EXPECT_EQ(r729.MuBubT(109.99), NotDefValue);
    EXPECT_EQ(r729.MuGasTP(79.9, 1e5), NotDefValue);
    const double ks70 = -0.021605 + 9.34024e-4 * 70 - 1.0975e-5 * 4900 + 4.80186e-8 * 343000;
    EXPECT_NEAR(r729.CondGasTP(70.0, 1e5), ks70, 1e-15);
    EXPECT_EQ(r729.CondGasTP(70.0, 1e5), r729.CondGasTP(70.0, 3e6));
    EXPECT_EQ(r729.CondGasTP(59.9, 1e5), NotDefValue);
    // Slope against a central difference of the dew pressure.
    EXPECT_NEAR(r729.DPDewDT(100.0), (r729.PDewT(100.0 + 1e-4) - r729.PDewT(100.0 - 1e-4)) / 2e-4,
                1e-6 * r729.DPDewDT(100.0));
    // The liquid conductivity from 120 K (reference 0.0637 W/(m K) at 125 K)
    // falls with temperature.
    EXPECT_NEAR(r729.CondBubT(125.0), 0.0637, 0.02 * 0.0637);
    EXPECT_LT(r729.CondBubT(130.0), r729.CondBubT(121.0));
    // Air's pressure equation: nearly the ideal gas at 300 K and 10 kg/m3.
    EXPECT_NEAR(r729.PTV(300.0, 0.1, 1), 10.0 * 287.0686 * 300.0, 0.005 * 861205.8);
}

// Gas transport below TCK: the dilute-gas value at 100000 Pa, the
// saturated-vapour value at the dew pressure, on a line in P or ln P.
TEST(ReynoldsMembers, GasTransportLine)
{
    const TRefrigR290 r290;
    const TRefrigR600a r600a;
    const TRefrigR50 r50;
    const TRefrigR729 r729;
    const struct {
        const TRefrigerant* model;
        double T;
    } cases[] = {{&r290, 300.0}, {&r600a, 300.0}, {&r50, 150.0}, {&r729, 110.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model->RNumber());
        const double Ps = c.model->PDewT(c.T);
        const double mu0 = c.model->MuGasTP(c.T, 1e5);
        const double k0 = c.model->CondGasTP(c.T, 1e5);
        EXPECT_GT(mu0, 0.0);
        EXPECT_GT(k0, 0.0);
        EXPECT_DOUBLE_EQ(c.model->MuDewT(c.T), c.model->MuGasTP(c.T, Ps));
        // Continued beyond the dew pressure, on the same side as at Ps.
        const double slope = c.model->MuGasTP(c.T, Ps) - mu0;
        EXPECT_GT((c.model->MuGasTP(c.T, 2 * Ps) - c.model->MuGasTP(c.T, Ps)) * slope, 0.0);
        // Above TCK the dilute-gas value at any pressure.
        const double Thigh = c.model->TCK() + 5.0;
        EXPECT_EQ(c.model->MuGasTP(Thigh, 1e5), c.model->MuGasTP(Thigh, 1e7));
    }
}

TEST(ReynoldsMembers, MembersWithoutTransportOrSaturation)
{
    for (const char* number : {"R170", "R740", "R1150", "R1270", "R728", "R732", "R702"}) {
        SCOPED_TRACE(number);
        TRefrigerantWrapper wrapper;
        wrapper.SetRNumber(number);
        EXPECT_EQ(wrapper.MuBubT(100.0, -1), NotDefValue);
        EXPECT_EQ(wrapper.CondBubT(100.0, -1), NotDefValue);
        EXPECT_EQ(wrapper.MuGasTP(300.0, 1e5), NotDefValue);
        EXPECT_EQ(wrapper.CondGasTP(300.0, 1e5), NotDefValue);
    }
    TRefrigerantWrapper hydrogen;
    hydrogen.SetRNumber("R702");
    EXPECT_EQ(hydrogen.PDewT(20.0), NotDefValue);
    EXPECT_EQ(hydrogen.VBubT(20.0, -1), NotDefValue);
    EXPECT_EQ(hydrogen.HTV(300.0, 1.0, 1), NotDefValue);
    EXPECT_EQ(hydrogen.STV(300.0, 1.0, 1), NotDefValue);
}

TEST(ReynoldsEquations, MaxwellIdentitiesOfEveryCompleteMember)
{
    for (const int index : {40, 7, 9, 41, 39, 38, 42}) {
        const auto m = testing_eos::CreateIndex(index);
        SCOPED_TRACE(m->RNumber());
        testing_eos::ExpectMaxwellIdentitiesAtThreeVapourStates(*m);
        // Liquid-like density too: the closed forms hold everywhere.
        testing_eos::ExpectMaxwellIdentities(*m, 0.9 * m->TCK(), 0.5 * m->VCK());
    }
}

TEST(ReynoldsEquations, LowDensityTendsToTheIdealGas)
{
    const TRefrigR728 r728;
    const TRefrigR290 r290;
    for (const TRefrigerant* m : std::initializer_list<const TRefrigerant*>{&r728, &r290}) {
        SCOPED_TRACE(m->RNumber());
        const double T = 400.0;
        const double V = 1e6;
        EXPECT_NEAR(m->PTV(T, V, 1) * V, m->PTV(T, 10 * V, 1) * 10 * V, 1e-6 * m->PTV(T, V, 1) * V);
        // h(T) - h(T0) of the ideal gas at zero density is cv0 integrated plus R dT.
        const double dh = m->HTV(T, V, 1) - m->HTV(300.0, V, 1);
        const double dhAt10 = m->HTV(T, V * 10, 1) - m->HTV(300.0, V * 10, 1);
        EXPECT_NEAR(dh, dhAt10, 1e-3);
    }
}

//! Residual energy and entropy of a form-4 member by Simpson quadrature of
//! its pressure over density, from 0 to 1/V at T.
void QuadratureResiduals(const TRefrigerant& m, double T, double V, double& U, double& S)
{
    const double R = testing_eos::EquationGasConstant(m);
    const double rhoEnd = 1.0 / V;
    const int n = 2000;
    const double h = rhoEnd / n;
    U = 0.0;
    S = 0.0;
    for (int k = 0; k <= n; ++k) {
        // The integrands are regular at r -> 0; start just above it.
        const double r = k == 0 ? 1e-9 * rhoEnd : k * h;
        const double dT = 1e-3;
        const double P = m.PTV(T, 1.0 / r, 1);
        const double dPdT = (m.PTV(T + dT, 1.0 / r, 1) - m.PTV(T - dT, 1.0 / r, 1)) / (2 * dT);
        const double w = (k == 0 || k == n) ? 1.0 : (k % 2 == 1 ? 4.0 : 2.0);
        U += w * (P - T * dPdT) / (r * r);
        S -= w * (dPdT - r * R) / (r * r);
    }
    U *= h / 3.0;
    S *= h / 3.0;
}

TEST(ReynoldsEquations, Form4ClosedFormsMatchQuadrature)
{
    const TRefrigR728 r728;
    for (const double rho : {50.0, 400.0, 700.0}) {
        SCOPED_TRACE(rho);
        const double T = 140.0;
        const double V = 1.0 / rho;
        double U = 0.0;
        double S = 0.0;
        QuadratureResiduals(r728, T, V, U, S);
        const double Uclosed =
            r728.HTV(T, V, 1) - r728.c0Integral(T, 1) - r728.PTV(T, V, 1) * V - r728.HRef() - r728.H0();
        const double Sclosed = r728.STV(T, V, 1) - r728.c0Integral(T, 2) +
                               testing_eos::EquationGasConstant(r728) * std::log(rho) - r728.SRef() - r728.S0();
        EXPECT_NEAR(Uclosed, U, 1e-5 * std::fabs(U) + 1e-3);
        EXPECT_NEAR(Sclosed, S, 1e-5 * std::fabs(S) + 2e-3);
    }
    // The ideal-gas integrals vanish at FTRef and match quadrature of cv0.
    EXPECT_EQ(r728.c0Integral(r728.TRef(), 1), 0.0);
    EXPECT_EQ(r728.c0Integral(r728.TRef(), 2), 0.0);
    const double T1 = 300.0;
    const double dT = 1e-3;
    const double cv = (r728.c0Integral(T1 + dT, 1) - r728.c0Integral(T1 - dT, 1)) / (2 * dT);
    const double cvOverT = (r728.c0Integral(T1 + dT, 2) - r728.c0Integral(T1 - dT, 2)) / (2 * dT);
    EXPECT_NEAR(cv / T1, cvOverT, 1e-7 * cvOverT);
    EXPECT_NEAR(cv, 743.0, 20.0);
}

// Saturated states of the complete equations: the equation's liquid root
// against the liquid-density series, and Clapeyron's equation against the
// equation's enthalpies.
TEST(ReynoldsEquations, SaturatedStatesAgreeWithTheSeries)
{
    const struct {
        const char* number;
        double Tb;
    } cases[] = {{"R170", 184.57}, {"R290", 231.04},  {"R600a", 261.40},
                 {"R740", 87.30},  {"R1150", 169.38}, {"R728", 77.355}};
    for (const auto& c : cases) {
        TRefrigerantWrapper w;
        w.SetRNumber(c.number);
        const auto m = testing_eos::CreateIndex(w.InternalNumber());
        for (const double T : {c.Tb, 0.8 * m->TCK()}) {
            SCOPED_TRACE(std::string(c.number) + " at " + std::to_string(T) + " K");
            const double P = m->PDewT(T);
            const double vl = m->VLiqTP(T, P, -1);
            const double vv = m->VTP(T, P, 1, -1);
            EXPECT_NEAR(vl, m->VBubT(T), 2e-3 * m->VBubT(T));
            const double latent = m->HTV(T, vv, 1) - m->HTV(T, vl, 1);
            const double clapeyron = T * (vv - vl) * m->DPDewDT(T);
            EXPECT_NEAR(latent, clapeyron, 5e-3 * clapeyron);
        }
    }
}

} // namespace
} // namespace glacimo
