// Fitted-equation members: saturation lines, the gas equations with their
// caloric functions, and the transport correlations against the printed
// check values; identities of the closed-form residual integrals.

#include "EquationOfStateChecks.h"

#include "refrigerants/catalogue/CatalogueClasses.h"

#include <gtest/gtest.h>

#include <cmath>

namespace glacimo {
namespace {

using testing_eos::ExpectDigits;

TEST(FittedMembers, SaturationCheckValues)
{
    const TRefrigR32 r32;
    ExpectDigits(r32.PDewT(273.15), 812968);
    ExpectDigits(r32.DPDewDT(273.15), 26044.0);
    ExpectDigits(r32.PBubT(273.15), 812968);
    ExpectDigits(r32.VBubT(273.15), 9.47684e-4);
    ExpectDigits(1.0 / r32.VBubT(273.15), 1055.20);
    ExpectDigits(r32.HBubT(273.15, -1), 199902);
    ExpectDigits(r32.SBubT(273.15, -1), 999.880);
    ExpectDigits(r32.PDewT(250.0), 359683);
    ExpectDigits(r32.VBubT(250.0), 8.84771e-4);
    ExpectDigits(r32.HBubT(250.0, -1), 160478);
    ExpectDigits(r32.SBubT(250.0, -1), 850.600);

    const TRefrigR404A r404a;
    ExpectDigits(r404a.PDewT(273.15), 599903);
    ExpectDigits(r404a.PBubT(273.15), 610146);
    ExpectDigits(r404a.VBubT(273.15), 8.69568e-4);
    const TRefrigR450A r450a;
    ExpectDigits(r450a.PBubT(273.15), 259763);
    const TRefrigR452B r452b;
    ExpectDigits(r452b.PDewT(273.15), 739822);
    ExpectDigits(r452b.PBubT(273.15), 767681);
    const TRefrigR455A r455a;
    ExpectDigits(r455a.PBubT(273.15), 701818);
    ExpectDigits(r455a.VBubT(273.15), 8.86003e-4);
    ExpectDigits(1.0 / r455a.VBubT(273.15), 1128.66);
    const TRefrigR513A r513a;
    ExpectDigits(r513a.PDewT(273.15), 324547);
    const TRefrigR600 r600;
    ExpectDigits(r600.PDewT(273.15), 103370);
    ExpectDigits(r600.VBubT(273.15), 1.66464e-3);
    const TRefrigR1234yf r1234yf;
    ExpectDigits(r1234yf.PDewT(298.15), 682769);
    ExpectDigits(r1234yf.VBubT(298.15), 9.15870e-4);
    ExpectDigits(1.0 / r1234yf.VBubT(298.15), 1091.86);
    // R601's liquid uses another reference state.
    const TRefrigR601 r601;
    ExpectDigits(r601.HBubT(273.15, -1), -82678.5);
    ExpectDigits(r601.SBubT(273.15, -1), -283.442);
}

TEST(FittedMembers, SaturationEdges)
{
    // Triple-point form: exactly PTriple at TTriple, for the dew line and
    // for the bubble lines written in the same form.
    for (const int index : {57, 17, 18, 20, 49, 54, 55, 58, 60, 52, 61, 62, 3, 36, 59, 53}) {
        const auto m = testing_eos::CreateIndex(index);
        auto* f = dynamic_cast<TFittedEquations*>(m.get());
        ASSERT_NE(f, nullptr);
        SCOPED_TRACE(m->RNumber());
        EXPECT_EQ(m->PDewT(f->TTriple()), FittedData(index).PTriple);
    }
    for (const int index : {17, 18, 20, 49, 54, 55, 52, 61, 62}) {
        const auto m = testing_eos::CreateIndex(index);
        auto* f = dynamic_cast<TFittedEquations*>(m.get());
        SCOPED_TRACE(m->RNumber());
        EXPECT_EQ(m->PBubT(f->TTriple()), FittedData(index).PTriple);
        EXPECT_GT(m->PBubT(260.0), m->PDewT(260.0));
    }
    // One saturation line where the blend is azeotropic or pure.
    for (const int index : {57, 3, 36, 56, 63, 8, 48, 59, 51, 53}) {
        const auto m = testing_eos::CreateIndex(index);
        SCOPED_TRACE(m->RNumber());
        EXPECT_EQ(m->PBubT(260.0), m->PDewT(260.0));
        EXPECT_EQ(m->DPDewDT(260.0), (m->PDewT(260.0001) - m->PDewT(259.9999)) / 0.0002);
    }
    const TRefrigR32 r32;
    EXPECT_EQ(r32.HBubT(260.0, -1), r32.HBubT(260.0, -5.0));
    // The liquid volume of an L4 member tends to the critical volume.
    const TRefrigR502 r502;
    EXPECT_NEAR(r502.VBubT(r502.TCK() - 1e-9), r502.VCK(), 1e-3 * r502.VCK());
    // Tangent forms fail at the fit's base temperature.
    EXPECT_THROW(r32.MuGasT(136.34), EMathError);
    // Not available: the transport of R502.
    EXPECT_THROW(r502.MuBubT(273.15), EAbstractError);
}

TEST(FittedMembers, GasEquationCheckValues)
{
    const struct {
        int index;
        double P, H, S, U, I, J, Ur, Sr;
    } cases[] = {
        {57, 854061.795, 544303.078, 2248.64090, 231822.790, 18562.5081, 64.7992489, -13961.4929, -28.7533597},
        {20, 527660.601, 433186.703, 1846.96629, 196088.590, 18656.8175, 65.1234268, -7613.01501, -16.7806727},
        {58, 415347.669, 410927.072, 1783.76273, 191928.321, 20233.6864, 70.6319877, -6184.46412, -13.2941843},
        {63, 383758.490, 397809.937, 1699.64194, 188213.816, 21472.0027, 74.9241360, -4664.01348, -8.66161278},
    };
    for (const auto& c : cases) {
        const auto m = testing_eos::CreateIndex(c.index);
        const auto* f = dynamic_cast<const TFittedEquations*>(m.get());
        SCOPED_TRACE(m->RNumber());
        const double T = 300.0;
        const double V = 0.05;
        ExpectDigits(f->PTV(T, V, 1), c.P, 9);
        ExpectDigits(f->HTV(T, V, 1), c.H, 9);
        ExpectDigits(f->STV(T, V, 1), c.S, 9);
        ExpectDigits(f->UTV(T, V, 1), c.U, 9);
        ExpectDigits(f->c0IntT_T(T, 1), c.I, 9);
        ExpectDigits(f->c0IntDivT_T(T, 1), c.J, 9);
        ExpectDigits(f->Energy_Antiderivative(T, V, 1), c.Ur, 9);
        ExpectDigits(f->Entropy_Antiderivative(T, V, 1), c.Sr, 9);
        EXPECT_EQ(f->HTV(T, V, 0), f->HTV(T, V, 1));
        EXPECT_NEAR(f->Extract_ideal_gas_h(T, V, f->HTV(T, V, 1), 1), f->c0IntT_T(T, 1), 1e-6);
    }
    const struct {
        int index;
        double I, J;
    } integrals[] = {{17, 20539.5562, 71.6888765},
                     {62, 20643.9552, 72.0494953},
                     {56, 21233.7393, 74.0936127},
                     {51, 21893.2348, 76.4037885}};
    for (const auto& c : integrals) {
        const auto m = testing_eos::CreateIndex(c.index);
        SCOPED_TRACE(m->RNumber());
        ExpectDigits(m->c0IntT_T(300.0, 1), c.I, 9);
        ExpectDigits(m->c0IntDivT_T(300.0, 1), c.J, 9);
    }
    // Every member's integrals: zero at 273.15 K and d J/dT = (d I/dT)/T.
    for (const int index : {3, 8, 17, 18, 20, 36, 48, 49, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63}) {
        const auto m = testing_eos::CreateIndex(index);
        SCOPED_TRACE(m->RNumber());
        EXPECT_EQ(m->c0IntT_T(273.15, 1), 0.0);
        EXPECT_EQ(m->c0IntDivT_T(273.15, 1), 0.0);
        const double T = 310.0;
        const double dI = (m->c0IntT_T(T + 0.01, 1) - m->c0IntT_T(T - 0.01, 1)) / 0.02;
        const double dJ = (m->c0IntDivT_T(T + 0.01, 1) - m->c0IntDivT_T(T - 0.01, 1)) / 0.02;
        EXPECT_NEAR(dJ, dI / T, 1e-6 * dJ + 1e-6);
    }
}

TEST(FittedMembers, R32GasEdges)
{
    const TRefrigR32 r32;
    const double R = r32.RGas();
    const double Vbig = 1e7;
    EXPECT_NEAR(r32.UTV(273.15, Vbig, 1), 227221.7752469452, 1e-3);
    EXPECT_NEAR(r32.HTV(273.15, Vbig, 1), 540653.737561, 1e-3);
    EXPECT_NEAR(r32.STV(273.15, Vbig, 1) - R * std::log(Vbig), 2691.3721905334296, 1e-6);
    // The saturated vapour of the dew line at 273.15 K: the volume at which
    // the equation gives the dew pressure.
    double V = 0.045;
    for (int i = 0; i < 50; ++i) {
        const double P = r32.PTV(273.15, V, 1);
        const double dPdV = (r32.PTV(273.15, V * (1 + 1e-7), 1) - P) / (V * 1e-7);
        V -= (P - 812968.4724) / dPdV;
    }
    ExpectDigits(V, 0.0454116220, 9);
    ExpectDigits(r32.HTV(273.15, V, 1), 516112.500, 9);
    ExpectDigits(r32.STV(273.15, V, 1), 2157.00610, 9);
    // (du/dv)_T = T (dP/dT)_v - P, both 277686.62 Pa at 300 K and 0.05 m3/kg.
    const double dV = 1e-6;
    const double dudv = (r32.UTV(300.0, 0.05 + dV, 1) - r32.UTV(300.0, 0.05 - dV, 1)) / (2 * dV);
    EXPECT_NEAR(dudv, 277686.62, 0.05);
}

TEST(FittedMembers, MaxwellIdentitiesOfTheCompleteGasEquations)
{
    // R32 (E1), R407C, R515B, R600, R601 (E2) and R450A (E3).
    for (const int index : {57, 20, 63, 8, 48, 58}) {
        const auto m = testing_eos::CreateIndex(index);
        SCOPED_TRACE(m->RNumber());
        testing_eos::ExpectMaxwellIdentitiesAtThreeVapourStates(*m);
    }
}

TEST(FittedMembers, TransportCheckValues)
{
    const TRefrigR32 r32;
    ExpectDigits(r32.MuBubT(250.0), 1.95451e-4);
    ExpectDigits(r32.MuDewT(250.0), 1.04707e-5);
    ExpectDigits(r32.MuGasT(250.0), 1.05169e-5);
    ExpectDigits(r32.CondBubT(250.0), 0.163819);
    ExpectDigits(r32.CondDewT(250.0), 0.00996687);
    ExpectDigits(r32.CondGasT(250.0), 0.00976533);
    ExpectDigits(r32.PDewT(300.0), 1.77492e6);
    ExpectDigits(r32.MuGasT(300.0), 1.26927e-5);
    ExpectDigits(r32.MuDewT(300.0), 1.29299e-5);
    ExpectDigits(r32.MuGasTP(300.0, 500000.0), 1.27494e-5);
    ExpectDigits(r32.CondGasTP(300.0, 500000.0), 0.0133010);
    ExpectDigits(r32.MuGasT(400.0), 1.39544e-5);
    ExpectDigits(TRefrigR407A().MuDewT(260.0), 1.09433e-5);
    ExpectDigits(TRefrigR455A().CondDewT(300.0), 0.0148018);
    ExpectDigits(TRefrigR513A().MuBubT(273.15), 2.22610e-4);
    ExpectDigits(TRefrigR450A().MuGasT(300.0), 1.19281e-5);
    ExpectDigits(TRefrigR1234yf().MuBubT(273.15), 2.04782e-4);
    // The gas at pressure: the dilute gas at 100000 Pa, the saturated
    // vapour at the dew pressure, continued beyond.
    EXPECT_NEAR(r32.MuGasTP(300.0, 1e5), r32.MuGasT(300.0), 1e-18);
    EXPECT_NEAR(r32.MuGasTP(300.0, r32.PDewT(300.0)), r32.MuDewT(300.0), 1e-18);
    EXPECT_EQ(r32.MuGasTP(360.0, 1e5), r32.MuGasT(360.0));
    EXPECT_EQ(r32.CondGasTP(360.0, 5e6), r32.CondGasT(360.0));
    // R455A's dew conductivity ends below its critical temperature.
    EXPECT_THROW(TRefrigR455A().CondDewT(357.71), EMathError);
    // R450A's gas viscosity above TCK needs only its dilute form.
    const TRefrigR450A r450a;
    EXPECT_EQ(r450a.MuGasTP(r450a.TCK() + 1.0, 2e5), r450a.MuGasT(r450a.TCK() + 1.0));
    EXPECT_NEAR(r450a.MuGasTP(300.0, 1e5), r450a.MuGasT(300.0), 1e-18);
    // Its dew conductivity, fitted to other reference data than the printed
    // value, agrees with it to the accuracy of the transport fits.
    EXPECT_NEAR(r450a.CondDewT(273.15), 0.0116355, 0.02 * 0.0116355);
}

} // namespace
} // namespace glacimo
