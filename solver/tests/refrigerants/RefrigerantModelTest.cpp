//! Behaviour of the abstract refrigerant model that does not depend on one
//! refrigerant's numbers: abstract and undefined operations, defaults, the
//! iteration rules at their edges, categories and reference-state guards.

#include "refrigerants/model/ReynoldsEquationPTV3.h"
#include "refrigerants/r744/RefrigR744.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace glacimo {
namespace {

TEST(RefrigerantModel, AbstractOperationsRaiseTheAbstractError)
{
    const TRefrigerant r;
    const std::function<void()> calls[] = {
        [&] { r.PDewT(250); },
        [&] { r.DPDewDT(250); },
        [&] { r.PTV(250, 0.01, 1); },
        [&] { r.HTV(250, 0.01, 1); },
        [&] { r.STV(250, 0.01, 1); },
        [&] { r.MuGasTP(250, 1e5); },
        [&] { r.CondGasTP(250, 1e5); },
        [&] { r.VBubT(250); },
        [&] { r.MuBubT(250); },
        [&] { r.CondBubT(250); },
        [&] { r.RNumber(); },
        [&] { r.Formula(); },
        [&] { r.ChemicalName(); },
        [&] { r.Category(); },
        [&] { r.FullName(); },
        [&] { r.GetGasCoolerPinch_DTDH_P(1e-4, 1e7); },
        [&] { r.GetGasCoolerPseudoTc(1e7); },
        [&] { r.GetGasCoolerPseudoPc(318); },
        [] { TRefrigerant::ClassRNumber(); },
        [] { TRefrigerant::ClassCategory(); },
    };
    for (std::size_t i = 0; i < std::size(calls); ++i) {
        SCOPED_TRACE(i);
        EXPECT_THROW(calls[i](), EAbstractError);
    }
}

TEST(RefrigerantModel, UndefinedPropertiesAnswerNotDefValue)
{
    const TRefrigerant r;
    EXPECT_EQ(r.MuGasT(250), NotDefValue);
    EXPECT_EQ(r.CondGasT(250), NotDefValue);
    EXPECT_EQ(r.c0IntT_T(250, 1), NotDefValue);
    EXPECT_EQ(r.c0IntDivT_T(250, 1), NotDefValue);
    EXPECT_EQ(r.Energy_Antiderivative(250, 0.01, 1), NotDefValue);
    EXPECT_EQ(r.Entropy_Antiderivative(250, 0.01, 1), NotDefValue);
    EXPECT_TRUE(r.RNumberAliases().empty());
}

TEST(RefrigerantModel, DefaultsOfEveryModel)
{
    const TRefrigerant r;
    EXPECT_EQ(r.MaxIter(), 100);
    EXPECT_FALSE(r.SupportLiq());
    EXPECT_TRUE(r.CheckVals);
    EXPECT_EQ(r.TRef(), 273.15);
    EXPECT_EQ(r.NumComponents(), 1);
    EXPECT_EQ(r.Concentrations()[0], 1.0);
    EXPECT_TRUE(
        std::all_of(r.Concentrations().begin() + 1, r.Concentrations().end(), [](double c) { return c == 0.0; }));
    EXPECT_EQ(r.ConcentrationsWeight(), r.Concentrations());
    EXPECT_EQ(r.VapourComposition()[0], 0.0);
    EXPECT_EQ(r.HSReferenceInfo().HSReference, THSReference::hsDefault);
    EXPECT_EQ(r.H0(), 0.0);
    EXPECT_EQ(r.S0(), 0.0);
}

TEST(RefrigerantModel, PowerAndLog10)
{
    EXPECT_NEAR(TRefrigerant::Power(8.0, 1.0 / 3.0), 2.0, 1e-15);
    EXPECT_NEAR(TRefrigerant::Log10(1000.0), 3.0, 1e-11);
    EXPECT_THROW(TRefrigerant::Power(0.0, 2.0), EMathError);
    EXPECT_THROW(TRefrigerant::Power(-1.0, 2.0), EMathError);
    EXPECT_THROW(TRefrigerant::Log10(0.0), EMathError);
}

//! A model whose 20-year warming potential may be missing.
class TWarmingModel : public TRefrigerant {
public:
    TWarmingModel(double gwp100, double gwp20)
    {
        FGWP = gwp100;
        FGWP_20 = gwp20;
    }
};

TEST(RefrigerantModel, Gwp20FallsBackToTheLargerGwp100)
{
    EXPECT_EQ(TWarmingModel(150, 0).GWP20(), 150.0);
    EXPECT_EQ(TWarmingModel(150, 500).GWP20(), 500.0);
    EXPECT_EQ(TWarmingModel(150, 500).GWP100(), 150.0);
}

TEST(RefrigerantModel, ReynoldsBaseWithoutCoefficientsAnswersNoNumbers)
{
    const TReynoldsEquationPTV3 r;
    EXPECT_TRUE(r.SupportLiq());
    EXPECT_THROW(r.PDewT(250), EAbstractError);
    EXPECT_THROW(r.DPDewDT(250), EAbstractError);
    EXPECT_THROW(r.PTV(250, 0.01, 1), EAbstractError);
    EXPECT_THROW(r.HTV(250, 0.01, 1), EAbstractError);
    EXPECT_THROW(r.STV(250, 0.01, 1), EAbstractError);
    EXPECT_THROW(r.VBubT(250), EAbstractError);
}

//! R744 with its dew curve replaced by a flat one and every argument of
//! PDewT recorded.
class TFlatDewCurve : public TRefrigR744 {
public:
    double PDewT(double T) const override
    {
        arguments.push_back(T);
        return 1e6;
    }
    mutable std::vector<double> arguments;
};

TEST(RefrigerantModel, SaturationTemperatureOnAFlatCurveCreepsUpToJustBelowTheCriticalPoint)
{
    const TFlatDewCurve r;
    const double TCK = r.TCK();
    EXPECT_EQ(r.TDewP(2e6, TCK - 0.5), NotDefValue);
    const double highest = *std::max_element(r.arguments.begin(), r.arguments.end());
    // A step that would pass TCK goes back to TCK - 0.01, so the iterates never
    // exceed TCK; only the 0.05 K difference probe looks beyond it.
    EXPECT_LE(highest, TCK + 0.05 + 1e-9);
    EXPECT_GT(highest, TCK);
    EXPECT_LE(r.arguments.back(), TCK);
    EXPECT_GE(r.arguments.back(), TCK - 0.03);
    // The same for the bubble temperature, which uses PBubT = PDewT.
    EXPECT_EQ(r.TBubP(2e6, TCK - 0.5), NotDefValue);
}

//! R744 recording the volumes at which the volume iteration evaluates the
//! pressure equation (with its closed-form slope, one evaluation a pass).
class TRecordingR744 : public TRefrigR744 {
public:
    TPropertySlopes PressureVolumeSlopeTV(double T, double V, double dVRel) const override
    {
        volumes.push_back(V);
        return TRefrigR744::PressureVolumeSlopeTV(T, V, dVRel);
    }
    mutable std::vector<double> volumes;
};

TEST(RefrigerantModel, VolumeIterationReturnsItsConvergedIterate)
{
    const TRecordingR744 r;
    const double V = r.VTP(300.0, 2e6, 1, -1);
    ASSERT_NE(V, NotDefValue);
    // The answer is the Newton step from the last evaluated iterate, so it
    // lies beyond the last volume evaluated and meets the pressure far closer
    // than the 1e-4 stopping test.
    ASSERT_GE(r.volumes.size(), 2u);
    EXPECT_NE(V, r.volumes.back());
    EXPECT_LT(std::fabs(r.PTV(300.0, V, 1) / 2e6 - 1.0), 1e-8);
}

TEST(RefrigerantModel, DenseLiquidEnthalpyNearTheCriticalPointIsSmoothInTemperature)
{
    // On the flat isotherms just below the critical point a volume taken
    // before the last Newton step was up to 2e-4 relative off, and where the
    // iteration took one pass more or less h(T, p) jumped by several J/kg
    // between neighbouring temperatures, some mK in T. Over 0.1 mK steps the
    // enthalpy must rise with the heat capacity, the same from step to step.
    const TRefrigR744 r;
    const double P = 71.50e5;
    const double dT = 1e-4;
    for (const std::uint8_t x : {std::uint8_t{0}, std::uint8_t{1}}) {
        SCOPED_TRACE(static_cast<int>(x));
        double hPrevious = r.HTP(299.9, P, x, -1);
        double slopePrevious = 0.0;
        double worst = 0.0;
        double TWorst = 0.0;
        for (int i = 1; i <= 3000; ++i) {
            const double T = 299.9 + i * dT;
            const double h = r.HTP(T, P, x, -1);
            const double slope = (h - hPrevious) / dT;
            if (slopePrevious > 0.0 && std::fabs(slope / slopePrevious - 1.0) > worst) {
                worst = std::fabs(slope / slopePrevious - 1.0);
                TWorst = T;
            }
            slopePrevious = slope;
            hPrevious = h;
        }
        // 5 % of cp dT is 5 microkelvin in temperature.
        EXPECT_LT(worst, 0.05) << "at T " << TWorst << " K";
    }
}

TEST(RefrigerantModel, DenseSupercriticalVolumeIterationStartsAtHalfTheCriticalVolume)
{
    const TRecordingR744 r;
    r.VTP(310.0, 1e7, 1, 0.05);
    ASSERT_FALSE(r.volumes.empty());
    EXPECT_EQ(r.volumes.front(), 0.5 * r.VCK());
    // Outside that region the guess is the start.
    r.volumes.clear();
    r.VTP(400.0, 1e7, 1, 0.005);
    EXPECT_EQ(r.volumes.front(), 0.005);
}

TEST(RefrigerantModel, LiquidBranchOfTheVolumeIteration)
{
    const TRefrigR744 r;
    EXPECT_EQ(r.VTP(250.0, 5e6, 0, -1), r.VLiqTP(250.0, 5e6, -1));
    EXPECT_EQ(r.VTP(250.0, 5e6, 0, 0.002), r.VLiqTP(250.0, 5e6, 0.002));
    // R744's equation covers dense states above TCK.
    EXPECT_NE(r.VLiqTP(310.0, 1e7, -1), NotDefValue);
}

//! R744 as if its equation did not cover dense supercritical states.
class TNoDenseSupport : public TRefrigR744 {
public:
    TNoDenseSupport() { FSupportLiq = false; }
};

TEST(RefrigerantModel, LiquidVolumeAboveTheCriticalTemperatureNeedsDenseSupport)
{
    const TNoDenseSupport r;
    EXPECT_EQ(r.VLiqTP(310.0, 1e7, -1), NotDefValue);
    EXPECT_NE(r.VLiqTP(300.0, 1e7, -1), NotDefValue);
}

//! R744 with other categories.
class TCategorisedR744 : public TRefrigR744 {
public:
    explicit TCategorisedR744(TCategorySet category) : category_(category) {}
    TCategorySet Category() const override { return category_; }

private:
    TCategorySet category_;
};

TEST(RefrigerantModel, ZeotropicRefrigerantsHaveNoClausiusClapeyronStates)
{
    const TCategorisedR744 r({TCategories::Mixture, TCategories::Zeotropic});
    EXPECT_EQ(r.RT(273.15), NotDefValue);
    EXPECT_EQ(r.HBubT(273.15, -1), NotDefValue);
    EXPECT_EQ(r.SBubT(273.15, -1), NotDefValue);
    // The liquid heat capacity is a difference of two such enthalpies: no
    // state, not a heat capacity of zero.
    EXPECT_EQ(r.CpBubT(273.15, -1), NotDefValue);
}

TEST(RefrigerantModel, FittedMixturesHaveNoPressureFromTemperatureAndEnthalpy)
{
    const TCategorisedR744 r({TCategories::Mixture, TCategories::CalcAsFit});
    double P = 0.0;
    double X = 0.0;
    r.PXTH(273.15, 300000.0, P, X);
    EXPECT_EQ(P, NotDefValue);
    EXPECT_EQ(X, NotDefValue);
    // A fitted pure refrigerant interpolates between the dew and bubble states.
    const TCategorisedR744 fit({TCategories::Pure, TCategories::CalcAsFit});
    const double Ps = fit.PDewT(273.15);
    fit.PXTH(273.15, 300000.0, P, X);
    EXPECT_EQ(P, Ps);
    EXPECT_NEAR(X, (300000.0 - 200000.0) / 231054.15, 1e-5);
    double T = 0.0;
    fit.TXPH(Ps, 300000.0, T, X, -1);
    EXPECT_NEAR(T, 273.15, 1e-3);
    EXPECT_NEAR(X, (300000.0 - 200000.0) / 231054.15, 1e-5);
}

//! R744 whose saturated-vapour entropy makes Newton's method oscillate:
//! s = S* + sign(T - T*) sqrt|T - T*| sends every full step to the mirror point.
class TOscillatingDewEntropy : public TRefrigR744 {
public:
    double SDewT(double T, double) const override
    {
        ++calls;
        const double d = T - 250.0;
        return 1000.0 + (d >= 0 ? 1.0 : -1.0) * std::sqrt(std::fabs(d)) * 10.0;
    }
    mutable int calls = 0;
};

TEST(RefrigerantModel, DewStateOfAnEntropyStopsAfterTheIterationLimit)
{
    TOscillatingDewEntropy r;
    r.SetMaxIter(30);
    double T = 0.0;
    double P = 0.0;
    double V = 0.0;
    r.TPVDewS(1000.0, T, P, V, 260.0);
    EXPECT_EQ(T, NotDefValue);
    EXPECT_EQ(P, NotDefValue);
    EXPECT_EQ(V, NotDefValue);
    EXPECT_EQ(r.calls, 2 * 30);
}

//! R744 whose entropy equation fails.
class TFailingEntropy : public TRefrigR744 {
public:
    double STV(double, double, std::uint8_t) const override { throw EMathError("test"); }
    //! The inversions evaluate the entropy with its derivatives in one pass.
    TStateSlopes SlopesTV(double T, double V, TSlopePair Pair) const override
    {
        if (Pair != TSlopePair::PressureEnthalpy) {
            throw EMathError("test");
        }
        return TRefrigR744::SlopesTV(T, V, Pair);
    }
};

TEST(RefrigerantModel, LiquidEntropyPressureInversionReportsAFailedEquation)
{
    const TFailingEntropy r;
    double T = 0.0;
    double V = 0.0;
    r.TVLiqSP(1000.0, 5e6, T, V, -1, -1);
    EXPECT_EQ(T, NotDefValue);
    EXPECT_EQ(V, NotDefValue);
    // The other inversions let the error through to the wrapper.
    EXPECT_THROW(r.TVSP(1000.0, 5e6, T, V, 0, -1, -1), EMathError);
}

//! R744 with a critical temperature at or below -40 C.
class TColdCritical : public TRefrigR744 {
public:
    TColdCritical() { FTCK = 233.15; }
};

TEST(RefrigerantModel, AshraeReferenceNeedsACriticalTemperatureAboveMinus40C)
{
    TColdCritical r;
    r.SetHSReferenceInfo({THSReference::hsASHRAE, 0, 0, 0, 0});
    EXPECT_EQ(r.H0(), 0.0);
    EXPECT_EQ(r.S0(), 0.0);
    EXPECT_EQ(r.HSReferenceInfo().HSReference, THSReference::hsASHRAE);
}

TEST(RefrigerantModel, CategorySetsHoldTheirBits)
{
    const TCategorySet pureNatural{TCategories::Pure, TCategories::Natural};
    EXPECT_EQ(pureNatural.ToBits(), 0b1001);
    EXPECT_TRUE(pureNatural.Contains(TCategories::Natural));
    EXPECT_FALSE(pureNatural.Contains(TCategories::Mixture));
    EXPECT_TRUE(TCategorySet{TCategories::Pure}.IsSubsetOf(pureNatural));
    EXPECT_TRUE(pureNatural.Intersects(TCategorySet{TCategories::Natural, TCategories::Mixture}));
    EXPECT_EQ(TCategorySet::FromBits(0x80), TCategorySet{TCategories::CalcAsFit});
    EXPECT_EQ(TRefCompositionSet{TRefComposition::H}.ToBits(), 1u << 14);
}

} // namespace
} // namespace glacimo
