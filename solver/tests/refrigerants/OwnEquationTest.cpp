// Members with equations of their own (R134a, R152a, R410B, R717, R718):
// thermodynamic identities, the range rules of their saturation and
// transport functions.

#include "EquationOfStateChecks.h"

#include "refrigerants/catalogue/CatalogueClasses.h"

#include <gtest/gtest.h>

#include <cmath>

namespace glacimo {
namespace {

TEST(OwnEquationMembers, MaxwellIdentities)
{
    for (const int index : {4, 10, 22, 5, 23}) {
        const auto m = testing_eos::CreateIndex(index);
        SCOPED_TRACE(m->RNumber());
        testing_eos::ExpectMaxwellIdentitiesAtThreeVapourStates(*m);
    }
}

TEST(OwnEquationMembers, LiquidVolumeNearTheCriticalPoint)
{
    const TRefrigR134a r134a;
    const TRefrigR410B r410b;
    for (const TRefrigerant* m : std::initializer_list<const TRefrigerant*>{&r134a, &r410b}) {
        SCOPED_TRACE(m->RNumber());
        EXPECT_EQ(m->VBubT(m->TCK() * (1.0 - 0.5e-6)), m->VCK());
        EXPECT_NE(m->VBubT(m->TCK() * (1.0 - 2e-6)), m->VCK());
    }
    const TRefrigR718 r718;
    EXPECT_EQ(r718.VBubT(r718.TCK() - 0.009), r718.VCK());
    EXPECT_NE(r718.VBubT(r718.TCK() - 0.011), r718.VCK());
    // Ammonia: critical volume within 0.02 K, a straight bridge to 0.35 K
    // below, the series from there.
    const TRefrigR717 r717;
    EXPECT_EQ(r717.VBubT(405.49), r717.VCK());
    EXPECT_NEAR(r717.VBubT(405.15 + 0.175), (3.6555e-3 + r717.VCK()) / 2.0, 1e-12);
    const double series = r717.VBubT(405.15);
    EXPECT_NEAR(series, 3.6555e-3, 0.05e-3);
    // R152a's series ends at 371.15 K.
    const TRefrigR152a r152a;
    EXPECT_GT(r152a.VBubT(371.15), 0.0);
    EXPECT_EQ(r152a.VBubT(371.16), NotDefValue);
}

TEST(OwnEquationMembers, WaterSaturationOverIceAndLiquid)
{
    const TRefrigR718 r718;
    // The sublimation curve below the triple point and the saturation
    // equation from it meet at about 611 Pa.
    EXPECT_NEAR(r718.PDewT(273.1599999), r718.PDewT(273.16), 0.5);
    EXPECT_NEAR(r718.PDewT(273.16), 611.7, 1.0);
    for (const double T : {250.0, 300.0, 500.0}) {
        SCOPED_TRACE(T);
        EXPECT_NEAR(r718.DPDewDT(T), (r718.PDewT(T + 1e-4) - r718.PDewT(T - 1e-4)) / 2e-4, 1e-6 * r718.DPDewDT(T));
    }
}

TEST(OwnEquationMembers, WaterTransportRanges)
{
    const TRefrigR718 r718;
    // Dilute-gas viscosity from 280 K to 373 K at every pressure; the
    // saturated-vapour conductivity from 273 K to 373 K at every pressure.
    EXPECT_EQ(r718.MuGasTP(300.0, 1000.0), r718.MuGasTP(300.0, 3000.0));
    EXPECT_EQ(r718.CondGasTP(300.0, 1000.0), r718.CondGasTP(300.0, 3000.0));
    EXPECT_NE(r718.MuGasTP(400.0, 1e5), r718.MuGasTP(400.0, 2e5));
    EXPECT_EQ(r718.MuGasTP(174.9, 100.0), NotDefValue);
    EXPECT_EQ(r718.MuGasTP(1000.1, 1e5), NotDefValue);
    EXPECT_EQ(r718.CondGasTP(172.9, 100.0), NotDefValue);
    EXPECT_EQ(r718.MuBubT(272.9), NotDefValue);
    EXPECT_EQ(r718.CondBubT(r718.TCK() + 0.1), NotDefValue);
    EXPECT_NEAR(r718.MuBubT(300.0), 0.85e-3, 0.05e-3);
    EXPECT_NEAR(r718.CondBubT(300.0), 0.61, 0.02);
}

TEST(OwnEquationMembers, AmmoniaTransportForms)
{
    const TRefrigR717 r717;
    const double T = 250.0;
    const double Ps = r717.PDewT(T);
    EXPECT_NEAR(r717.MuGasTP(T, 1e5),
                1e-6 * std::sqrt(T) / (492.273 / T + 0.41986 - 34532.0 / (T * T) + 273559.0 / (T * T * T)), 1e-15);
    EXPECT_DOUBLE_EQ(r717.CondDewT(T), r717.CondGasTP(T, Ps));
    // The saturated-vapour conductivity continues across Tf = 240 (T = 387.15 K).
    const double Tjoin = (240.0 + 457.67) / 1.8;
    EXPECT_NEAR(r717.CondGasTP(Tjoin - 1e-7, r717.PDewT(Tjoin - 1e-7)),
                r717.CondGasTP(Tjoin + 1e-7, r717.PDewT(Tjoin + 1e-7)), 1e-6);
}

TEST(OwnEquationMembers, BlendR410B)
{
    const TRefrigR410B r410b;
    EXPECT_EQ(r410b.SBubT(250.0, -1), NotDefValue);
    EXPECT_EQ(r410b.HBubT(250.0, -1), r410b.HBubT(250.0, 0.001));
    EXPECT_EQ(r410b.PTV(300.0, 0.02, 0), r410b.PTV(300.0, 0.02, 1));
    EXPECT_GT(r410b.PBubT(250.0), r410b.PDewT(250.0));
    EXPECT_EQ(r410b.DPDewDT(250.0), NotDefValue);
    // Latent heat at the dew pressure: vapour at T minus the liquid boiling
    // at that pressure.
    const double Pd = r410b.PDewT(250.0);
    EXPECT_NEAR(r410b.RT(250.0), r410b.HTP(250.0, Pd, 1, -1) - r410b.HBubT(r410b.TBubP(Pd, -1), -1), 1e-6);
    EXPECT_GT(r410b.RT(250.0), 150000.0);
}

TEST(OwnEquationMembers, R152aPressureFailureIsUndefined)
{
    const TRefrigR152a r152a;
    EXPECT_EQ(r152a.PTV(300.0, -1.0, 1), NotDefValue);
    EXPECT_EQ(r152a.PTV(300.0, 0.0, 1), NotDefValue);
    EXPECT_EQ(r152a.MuGasTP(300.0, 1e5), NotDefValue);
}

} // namespace
} // namespace glacimo
