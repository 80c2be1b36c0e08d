//! The results store filled from a booster system's two pack balances, as the
//! booster system calculator hands them over.

#include "BoosterPackConditions.h"
#include "PackCatalogue.h"

#include "base/PumpPower.h"
#include "calculation/pack/SubcriticalPackCalculation.h"
#include "calculation/results/SystemResultsStore.h"

#include <gtest/gtest.h>

namespace glacimo {
namespace {

// Balances an LT and an MT booster pack, fills one store from both and compares what it reports
// with the pack calculations. The LT balance has to run first: its condenser heat is added to the
// MT load, and its cooling and discharge enthalpy enter the MT arguments. Building the store
// changes the COPs inside the pack calculations themselves, so the expected MT figures come from a
// copy taken before, while the level comparisons read the calculations afterwards.
class BoosterResultsStore : public test::PackCalculationTest {};

// Compares exactly, without tolerance: a stored level must carry the very numbers of its
// calculation, the rewritten COP and COSP included.
void ExpectSameLevel(const TkemPackResults& stored, const TkemPackResults& calc)
{
    EXPECT_EQ(stored.Qe, calc.Qe);
    EXPECT_EQ(stored.Qc, calc.Qc);
    EXPECT_EQ(stored.PackPerf.WComp, calc.PackPerf.WComp);
    EXPECT_EQ(stored.pDisc, calc.pDisc);
    EXPECT_EQ(stored.COP, calc.COP);
    EXPECT_EQ(stored.COSP, calc.COSP);
    EXPECT_EQ(stored.H, calc.H);
    EXPECT_EQ(stored.mDot, calc.mDot);
    EXPECT_EQ(stored.CompCap, calc.CompCap);
}

TEST_F(BoosterResultsStore, LevelsWeightsCopsAndPumps)
{
    auto lt = Catalogue().Pack({"CTL-045", "CTL-045"});
    lt->SetBooster(true);
    lt->DesignCondition() = DefaultTestConditionBoosterLT();
    auto mt = Catalogue().Pack({"CTM-090 [INV]", "CTM-090", "CTM-090"});
    mt->DesignCondition() = DefaultTestConditionTranscritical();
    mt->StandardCondenser(0.0);
    TkemCompressorPackCalculation ltCalc(*lt);
    ltCalc.InitCalc(ctSequential);
    TkemCompressorPackCalculationTrans mtCalc(*mt);
    mtCalc.InitCalc(ctSequential);

    const double TAmb = 30.0;
    const TkemDischargeSideAmb amb = InitDischargeSideAmb(TAmb);
    // A share of the pack's own capacity keeps the load in proportion when the catalogue data
    // change.
    const double QeLT = 0.6 * ltCalc.PackComb().Last().Qe;
    // The LT pack discharges to the MT suction side, so the MT evaporating temperature, -10 °C,
    // stands in for its condensing temperature.
    ltCalc.Find_CompCap_CondCap_Given_Qe_Te_Tc(test::TeLT, 10.0, 0.0, test::TeMT, test::TeMT, 0.0, -50.0, 0.0, 0.0,
                                               QeLT, 400.0, 0.0, amb, -273.15, false, false);
    const double QcLT = ltCalc.WeightCalc().Qc;
    // Rejected heat is cooling plus compressor work and so must exceed the load. The test stops
    // here otherwise, as all MT figures build on QcLT.
    ASSERT_GT(QcLT, QeLT);

    TkemDischargeSide side;
    // The arguments keep a pointer to side, which must outlive the balance.
    TTransBalanceArgs a = test::BoosterMtArgs(side, TAmb, 0.5 * mtCalc.PackComb().Last().Qe + QcLT);
    a.QeLT = ltCalc.WeightCalc().Qe;
    // Replaces the fixed 460e3 J/kg of BoosterMtArgs with the balanced LT pack's value.
    a.hDiscLT = ltCalc.WeightCalc().hDiscCalc;
    mtCalc.Find_CompCap_CondCap_Given_Qe_Te_Tc(a);
    // The pack levels before the store rewrites their COPs.
    TkemPackResults mtWeight;
    mtWeight.Assign(mtCalc.WeightCalc());

    TkemPumpPower refPump(600.0);
    refPump.DimLoad().SetSIValue(40000.0);
    TkemPumpPower secPump(250.0);
    // Under constant control the 1 W design load must not matter; scaling by load would move the
    // result far from 250 W.
    secPump.SetPumpCtrl(pcCst);
    secPump.DimLoad().SetSIValue(1.0);
    TkemPumpPower refPumpLT(200.0);
    refPumpLT.DimLoad().SetSIValue(20000.0);

    const double WEvap = 150.0;
    TkemSystemResultsStore store(46000.5, mtCalc, &refPump, &secPump, a.QeCst + 1000.0, a.QeCst, 1000.0, 0.0, QcLT, 0.0,
                                 0.0, WEvap, 80.0, 0.0, ssOn, psFreeCoolPartly);
    store.AddResultsLT(ltCalc, &refPumpLT, nullptr, QeLT, QeLT, 0.0, 0.0, 0.0, 0.0, 40.0, 70.0, psOn);

    // The MT COP counts the LT heat it takes up as no useful cooling.
    const TkemPackResults& W = store.WeightCalc();
    // With Qe 50 kW, QcLT 20 kW and WComp 10 kW the COP is 3, not 5.
    EXPECT_DOUBLE_EQ(W.COP, (mtWeight.Qe - QcLT) / mtWeight.PackPerf.WComp);
    EXPECT_DOUBLE_EQ(W.COPStar, (mtWeight.QeStar - QcLT) / mtWeight.PackPerf.WComp);
    // COSP also counts condenser power and WEvap, but no pump power.
    EXPECT_DOUBLE_EQ(W.COSP, (mtWeight.Qe - QcLT) / (mtWeight.PackPerf.WComp + mtWeight.WCondTot + WEvap));
    EXPECT_DOUBLE_EQ(store.WeightCalcLT()->COP, ltCalc.WeightCalc().Qe / ltCalc.WeightCalc().PackPerf.WComp);
    // The store's levels are the pack calculations' after the rewrite.
    ExpectSameLevel(store.WeightCalc(), mtCalc.WeightCalc());
    ExpectSameLevel(store.MinCalc(), mtCalc.MinCalc());
    ExpectSameLevel(store.MaxCalc(), mtCalc.MaxCalc());
    ExpectSameLevel(store.LowestCalc(), mtCalc.LowestCalc());
    ExpectSameLevel(*store.WeightCalcLT(), ltCalc.WeightCalc());
    ExpectSameLevel(*store.MaxCalcLT(), ltCalc.MaxCalc());
    EXPECT_EQ(store.Weight(), mtCalc.Weight());
    EXPECT_EQ(store.PropWeight(), mtCalc.PropWeight());
    EXPECT_EQ(store.Continuous(), mtCalc.Continuous());
    EXPECT_EQ(store.WeightLT(), ltCalc.Weight());
    EXPECT_EQ(store.PropWeightLT(), ltCalc.PropWeight());
    EXPECT_EQ(store.ContinuousLT(), ltCalc.Continuous());
    EXPECT_EQ(store.PackState(), psFreeCoolPartly);
    EXPECT_EQ(store.PackStateLT(), psOn);
    EXPECT_TRUE(store.HasLT());
    // Pumps: the MT refrigerant pump at the MT pack's own cooling.
    EXPECT_DOUBLE_EQ(store.QeDelMTOnly(), mtWeight.Qe - QcLT);
    // Power scales with the load: 20 kW of own cooling would give 300 W.
    EXPECT_DOUBLE_EQ(store.WRefPump(), 600.0 * (mtWeight.Qe - QcLT) / 40000.0);
    EXPECT_EQ(store.WSecPump(), 250.0);
    EXPECT_DOUBLE_EQ(store.WRefPumpLT(), 200.0 * ltCalc.WeightCalc().Qe / 20000.0);
    // No secondary pump was handed over for LT, hence no power.
    EXPECT_EQ(store.WSecPumpLT(), 0.0);
}

} // namespace
} // namespace glacimo
