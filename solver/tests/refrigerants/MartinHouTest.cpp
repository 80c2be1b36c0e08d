// Martin-Hou members: the catalogue's check values, the saturation and
// transport rules of the members, and the thermodynamic identities of the
// three equation forms.

#include "EquationOfStateChecks.h"

#include "refrigerants/catalogue/CatalogueClasses.h"
#include "refrigerants/catalogue/GasTransportLine.h"
#include "refrigerants/wrapper/RefrigerantWrapper.h"

#include <gtest/gtest.h>

namespace glacimo {
namespace {

using testing_eos::ExpectDigits;

TEST(MartinHouMembers, SIFormCheckValues)
{
    const TRefrigR123 r123;
    ExpectDigits(r123.PDewT(300.0), 98106.4);
    ExpectDigits(r123.VBubT(300.0), 0.000685649);
    EXPECT_EQ(r123.PBubT(300.0), r123.PDewT(300.0));

    const TRefrigR406A r406a;
    ExpectDigits(r406a.PDewT(273.15), 252655);
    ExpectDigits(r406a.PBubT(273.15), 342976);
    ExpectDigits(r406a.HBubT(273.15, -1), 199594);
    ExpectDigits(r406a.SBubT(273.15, -1), 1000.33);
    ExpectDigits(r406a.VBubT(273.15), 0.000823899);

    const TRefrigR508A r508a;
    ExpectDigits(r508a.PDewT(200.0), 199163);
    ExpectDigits(r508a.PBubT(200.0), 199382);
    ExpectDigits(r508a.VBubT(200.0), 0.000666021);
    ExpectDigits(r508a.RT(200.0), 156093);
    ExpectDigits(r508a.MuBubT(200.0), 0.000202757);
    ExpectDigits(r508a.CondBubT(200.0), 0.0956012);
    ExpectDigits(r508a.MuGasTP(250.0, 1e5), 1.25875e-5);
    ExpectDigits(r508a.CondGasTP(250.0, 1e5), 0.0107933);

    const TRefrigR508B r508b;
    ExpectDigits(r508b.PDewT(200.0), 219527);
    ExpectDigits(r508b.PBubT(200.0), 221758);
    ExpectDigits(r508b.HBubT(200.0, -1), 103232);
    ExpectDigits(r508b.VBubT(200.0), 0.000680701);
    ExpectDigits(r508b.HBubT(273.15, -1), 199994);

    const TRefrigR410A r410a;
    ExpectDigits(1.0 / r410a.VBubT(273.15), 1176.65);
    ExpectDigits(r410a.MuBubT(273.15), 0.000168336);
    ExpectDigits(r410a.CondBubT(273.15), 0.104573);
}

TEST(MartinHouMembers, SaturationInversionsOfTheSIForm)
{
    const TRefrigR406A r406a;
    const TRefrigR508A r508a;
    for (const double T : {200.0, 250.0, 300.0}) {
        SCOPED_TRACE(T);
        // Closed-form inverses; the guess is not used.
        EXPECT_NEAR(r406a.TDewP(r406a.PDewT(T), 123.0), T, 1e-9);
        EXPECT_NEAR(r406a.TBubP(r406a.PBubT(T), -1), T, 1e-9);
        // The cubic in ln P is inverted to 1e-5 bar.
        EXPECT_NEAR(r508a.PDewT(r508a.TDewP(T * 1000.0, 1.0)), T * 1000.0, 1.0);
        const double P = r508a.PBubT(T - 20.0);
        EXPECT_NEAR(r508a.TBubP(P, 500.0), T - 20.0, 1e-5);
        EXPECT_EQ(r508a.TBubP(P, 500.0), r508a.TBubP(P, -1.0));
    }
    // Far above the cubic's range the iteration cannot meet its step test:
    // the dew pressure is undefined rather than a half-converged iterate.
    EXPECT_EQ(r508a.PDewT(20000.0), NotDefValue);
}

TEST(MartinHouMembers, UndefinedOperations)
{
    const TRefrigR406A r406a;
    const TRefrigR508A r508a;
    const TRefrigR508B r508b;
    const TRefrigR410A r410a;
    for (const TRefrigerant* m : std::initializer_list<const TRefrigerant*>{&r406a, &r508a, &r508b, &r410a}) {
        SCOPED_TRACE(m->RNumber());
        EXPECT_EQ(m->DPDewDT(250.0), NotDefValue);
    }
    // A zeotropic blend without a saturated-liquid entropy of its own.
    EXPECT_EQ(r410a.SBubT(250.0, -1), NotDefValue);
    EXPECT_NE(r406a.SBubT(250.0, -1), NotDefValue);
    // Transport properties P does not enter.
    EXPECT_EQ(r508a.MuDewT(200.0), r508a.MuGasTP(200.0, 12345.0));
}

TEST(MartinHouMembers, DuPontBubbleTemperatureSearch)
{
    const TRefrigR410A r410a;
    for (const double T : {220.0, 273.15, 320.0}) {
        SCOPED_TRACE(T);
        const double P = r410a.PBubT(T);
        EXPECT_NEAR(r410a.TBubP(P, -1), T, 0.02);
        EXPECT_NEAR(r410a.TBubP(P, T + 5.0), T, 0.02);
    }
    // The liquid enthalpy adds FH0 but not FHRef, the equation both.
    TRefrigR410A shifted;
    shifted.SetH0(1000.0);
    EXPECT_DOUBLE_EQ(shifted.HBubT(250.0, -1), r410a.HBubT(250.0, -1) + 1000.0);
    EXPECT_DOUBLE_EQ(shifted.HTV(300.0, 0.05, 1), r410a.HTV(300.0, 0.05, 1) + 1000.0);
}

TEST(MartinHouMembers, VapourVolumeFromEntropyBisection)
{
    const TRefrigR123 r123;
    const TRefrigR508B r508b;
    for (const TRefrigerant* m : std::initializer_list<const TRefrigerant*>{&r123, &r508b}) {
        SCOPED_TRACE(m->RNumber());
        const double T = 1.05 * m->TCK();
        const double V = 8314.3 / m->RMOL() * T / (0.2 * m->PCK());
        const double S = m->STV(T, V, 1);
        const double Vfound = m->VTS(T, S, 1, -1);
        if (Vfound != NotDefValue) {
            EXPECT_NEAR(m->STV(T, Vfound, 1), S, 1e-7);
        }
        // Below the least entropy of the vapour range there is no sign change.
        EXPECT_EQ(m->VTS(T, S - 1e5, 1, -1), NotDefValue);
    }
}

// UK form: vapour transport on its line, forms switching at their bounds.
TEST(MartinHouUKMembers, VapourTransportLine)
{
    const TRefrigR22 r22;
    const TRefrigR12 r12;
    const double T = 260.0;
    for (const TRefrigerant* m : std::initializer_list<const TRefrigerant*>{&r22, &r12}) {
        SCOPED_TRACE(m->RNumber());
        const double Ps = m->PDewT(T);
        const double mu0 = m->MuGasTP(T, 1e5);
        const double k0 = m->CondGasTP(T, 1e5);
        EXPECT_NEAR(m->MuDewT(T), m->MuGasTP(T, Ps), 1e-15);
        // Above TCK the dilute-gas value at every pressure.
        const double Tc = m->TCK() + 1.0;
        EXPECT_EQ(m->MuGasTP(Tc, 1e5), m->MuGasTP(Tc, 5e6));
        EXPECT_GT(mu0, 0.0);
        EXPECT_GT(k0, 0.0);
    }
    // R22 vapour viscosity: logarithmic in P, its conductivity linear.
    const double Ps = r22.PDewT(T);
    const double Pm = std::sqrt(Ps * 1e5);
    EXPECT_NEAR(r22.MuGasTP(T, Pm), (r22.MuGasTP(T, 1e5) + r22.MuDewT(T)) / 2.0, 1e-15);
    const double Pl = (Ps + 1e5) / 2.0;
    EXPECT_NEAR(r22.CondGasTP(T, Pl), (r22.CondGasTP(T, 1e5) + r22.CondDewT(T)) / 2.0, 1e-15);
    // R14: pressure and critical temperature play no part.
    const TRefrigR14 r14;
    EXPECT_EQ(r14.MuGasTP(150.0, 1e5), r14.MuGasTP(150.0, 3e6));
    EXPECT_EQ(r14.MuBubT(150.0), NotDefValue);
    // The dew pressure exactly 100000 Pa leaves no line.
    EXPECT_THROW(GasTransportOnLine(1.0, 2.0, 5e4, 1e5, TGasTransportLine::LinearInP), EMathError);
}

TEST(MartinHouUKMembers, CorrelationBounds)
{
    const TRefrigR11 r11;
    // Upper forms at the bound itself.
    EXPECT_DOUBLE_EQ(r11.MuBubT(440.0), std::exp(14409.0 / 440.0 - 21.6083 - 2560800.0 / (440.0 * 440.0)) / 1000.0);
    EXPECT_DOUBLE_EQ(r11.MuBubT(439.999), std::exp(840.172 / 439.999 - 3.6859) / 1000.0);
    const TRefrigR12 r12;
    EXPECT_DOUBLE_EQ(r12.MuBubT(340.0), std::exp(681.713 / 340.0 - 3.81728) / 1000.0);
    const TRefrigR500 r500;
    EXPECT_EQ(r500.CondGasTP(300.0, 1e5), NotDefValue);
    const TRefrigR23 r23;
    EXPECT_EQ(r23.MuBubT(200.0), NotDefValue);
    EXPECT_EQ(r23.CondGasTP(200.0, 1e5), NotDefValue);
    // Liquid conductivity a - b (T - 273.15).
    EXPECT_DOUBLE_EQ(r11.CondBubT(273.15), 0.0945);
    // R21's liquid volume comes from its quadratic also above TCK.
    const TRefrigR21 r21;
    EXPECT_GT(r21.VBubT(r21.TCK() + 10.0), 0.0);
    // R113's liquid density at 20 degC (reference 1574.9 kg/m3) and RC318's
    // vapour conductivity, which does not depend on pressure.
    const TRefrigR113 r113;
    const TRefrigRC318 rc318;
    EXPECT_NEAR(1.0 / r113.VBubT(293.15), 1574.9, 0.01 * 1574.9);
    EXPECT_GT(rc318.CondGasTP(300.0, 1e5), 0.0);
    EXPECT_EQ(rc318.CondGasTP(300.0, 1e5), rc318.CondGasTP(300.0, 3e6));
    EXPECT_GT(r113.CondGasTP(300.0, 1e5), 0.0);
}

TEST(MartinHouUKMembers, LiquidVolumeAtTheCriticalPoint)
{
    const TRefrigR22 r22;
    const double vc = 1.0 / (32.76 * 16.01891);
    // On the equation's own scale TCKR = 664.5 degR is 369.1611 K.
    const double TcR = (664.5 - 459.69 - 32.0) / 1.8 + 273.15;
    EXPECT_EQ(r22.VBubT(TcR + 0.1), vc);
    EXPECT_EQ(r22.VBubT(TcR), vc);
    EXPECT_NE(r22.VBubT(TcR - 0.01), vc);
}

TEST(MartinHouEquations, MaxwellIdentitiesOfEveryCompleteMember)
{
    for (const int index : {1, 2, 6, 24, 29, 30, 31, 32, 33, 34, 35, 37, 28, 27, 46, 21}) {
        const auto m = testing_eos::CreateIndex(index);
        SCOPED_TRACE(m->RNumber());
        testing_eos::ExpectMaxwellIdentitiesAtThreeVapourStates(*m);
    }
}

// Members whose sixth term is switched on: the term and its integral are
// dropped together once alpha v reaches 40.
TEST(MartinHouEquations, SixthTermCutOffConsistently)
{
    const TRefrigR11 r11;
    // alpha v' = 40 at v' = 40/580 ft3/lb.
    const double Vcut = 40.0 / 580.0 * 0.062437961;
    for (const double V : {0.98 * Vcut, 1.02 * Vcut}) {
        SCOPED_TRACE(V);
        testing_eos::ExpectMaxwellIdentities(r11, 500.0, V);
    }
}

} // namespace
} // namespace glacimo
