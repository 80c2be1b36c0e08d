/*
 * Checks the efficiency figures and pump powers that a results store derives from pack levels
 * filled with round numbers, so the expected values can be worked out by hand. FillLevels writes
 * the levels, the store is built from them, and its accessors are compared with the arithmetic.
 * Building the store also writes new COPs back into the levels passed in, so each test fills its
 * own.
 */
#include "../components/CondenserTestSupport.h"

#include "base/PumpPower.h"
#include "calculation/pack/PackResultLevels.h"
#include "calculation/results/SystemResultsStore.h"

#include <gtest/gtest.h>

namespace glacimo {
namespace {

//! Levels of a pack calculation with the given capacity and compressor power
//! at every level.
void FillLevels(TkemPackResultLevels& calc, double Qe, double QeStar, double WComp, double WCondTot)
{
    for (TkemPackResults* r : {&calc.LowestCalc(), &calc.MinCalc(), &calc.MaxCalc(), &calc.WeightCalc()}) {
        r->Qe = Qe;
        r->QeStar = QeStar;
        r->PackPerf.WComp = WComp;
        r->WCondTot = WCondTot;
        // 99 marks a COP that has not been recalculated: a level still showing it after the store
        // is built was left alone.
        r->COP = 99.0;
    }
    // Halving MinCalc alone shows which level a figure came from: 15000 W gives a COP of 0.9 where
    // 30000 W gives 2.4.
    calc.MinCalc().Qe = 0.5 * Qe;
    calc.SetWeights(0.4, 0.6, 0.4, 0.4);
}

class SystemResultsStoreTest : public test::ThreadDefaultsTest {};

TEST_F(SystemResultsStoreTest, CopRewriteCountsTheLowStageHeatAsNoUsefulCooling)
{
    TkemPackResultLevels mt(3, 0);
    FillLevels(mt, 30000.0, 28000.0, 10000.0, 1000.0);
    TkemSystemResultsStore store(45000.0, mt, nullptr, nullptr, 26000.0, 25000.0, 100.0, 200.0, 6000.0, 50.0, 70.0,
                                 80.0, 55.0, 1.5, ssOn, psFreeCoolPartly);
    // MT COP = (Qe − LT Qc) / WComp; COSP over every power of the point.
    EXPECT_DOUBLE_EQ(store.WeightCalc().COP, (30000.0 - 6000.0) / 10000.0);
    EXPECT_DOUBLE_EQ(store.WeightCalc().COPStar, (28000.0 - 6000.0) / 10000.0);
    // The 1000 W of condenser power counts here, 24000 / 11200 or about 2.14, but WAdditional()
    // below leaves it out and gives 200.
    EXPECT_DOUBLE_EQ(store.WeightCalc().COSP, 24000.0 / (10000.0 + 1000.0 + 50.0 + 70.0 + 80.0));
    EXPECT_DOUBLE_EQ(store.MinCalc().COP, (15000.0 - 6000.0) / 10000.0);
    // The pack calculation's own levels were rewritten too; LowestCalc was not.
    EXPECT_DOUBLE_EQ(mt.MaxCalc().COP, 2.4);
    EXPECT_EQ(store.LowestCalc().COP, 99.0);
    EXPECT_EQ(store.Weight(), 0.4);
    EXPECT_EQ(store.PropWeight(), 0.6);
    EXPECT_DOUBLE_EQ(store.QeDelMTOnly(), 24000.0);
    EXPECT_EQ(store.PackState(), psFreeCoolPartly);
    EXPECT_DOUBLE_EQ(store.WAdditional(), 50.0 + 70.0 + 80.0);
    // Missing pumps leave their powers at 0; no LT levels.
    EXPECT_EQ(store.WRefPump(), 0.0);
    EXPECT_EQ(store.WSecPump(), 0.0);
    EXPECT_FALSE(store.HasLT());
    EXPECT_EQ(store.WeightCalcLT(), nullptr);
}

TEST_F(SystemResultsStoreTest, ZeroCompressorPowerGivesZeroCops)
{
    TkemPackResultLevels calc(1, 0);
    FillLevels(calc, 1000.0, 900.0, 0.0, 0.0);
    // 1000 / 0 would be infinite in floating point; a pack without compressor power has to report
    // 0 instead.
    TkemSystemResultsStore store(0.0, calc, nullptr, nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, ssOn, psOn);
    EXPECT_EQ(store.WeightCalc().COP, 0.0);
    EXPECT_EQ(store.WeightCalc().COPStar, 0.0);
    EXPECT_EQ(store.WeightCalc().COSP, 0.0);
}

TEST_F(SystemResultsStoreTest, LowStageLevelsAndPumps)
{
    TkemPackResultLevels mt(3, 0);
    TkemPackResultLevels lt(2, 0);
    FillLevels(mt, 30000.0, 28000.0, 10000.0, 1000.0);
    FillLevels(lt, 8000.0, 7000.0, 2000.0, 0.0);
    lt.SetWeights(0.7, 1.0, 0.7, 0.7);

    TkemPumpPower proportional(400.0);
    proportional.DimLoad().SetSIValue(48000.0);
    TkemPumpPower constant(300.0);
    constant.SetPumpCtrl(pcCst);
    constant.DimLoad().SetSIValue(1.0);
    TkemPumpPower noDesignLoad(500.0);

    TkemSystemResultsStore store(1.0);
    // The first pump runs at (30000 − 6000) / 48000, half its design load, hence 200 W. The second
    // has no design load set and is expected to draw 0.
    store.AddResults(mt, &proportional, &noDesignLoad, 0, 0, 0, 0, 6000.0, 0, 0, 0, 0, 0, ssOn, psOn);
    EXPECT_DOUBLE_EQ(store.WRefPump(), 400.0 * 24000.0 / 48000.0); // at the MT-only load
    EXPECT_EQ(store.WSecPump(), 0.0);

    store.AddResultsLT(lt, &constant, &proportional, 9000.0, 8000.0, 0, 0, 10.0, 0, 20.0, 60.0, psNoLoad);
    // WeightCalcLT() is null without LT levels, so the test must stop here before the pointer is
    // used.
    ASSERT_TRUE(store.HasLT());
    EXPECT_DOUBLE_EQ(store.WeightCalcLT()->COP, 8000.0 / 2000.0);
    // The two LT pump powers, 300 W and about 66.7 W, are not part of this COSP, although
    // WAdditionalLT() includes them.
    EXPECT_DOUBLE_EQ(store.WeightCalcLT()->COSP, 8000.0 / (2000.0 + 10.0 + 20.0));
    EXPECT_EQ(store.WeightLT(), 0.7);
    EXPECT_EQ(store.PropWeightLT(), 1.0);
    EXPECT_EQ(store.WRefPumpLT(), 300.0);                           // constant power
    EXPECT_DOUBLE_EQ(store.WSecPumpLT(), 400.0 * 8000.0 / 48000.0); // nothing subtracted
    EXPECT_EQ(store.PackStateLT(), psNoLoad);
    EXPECT_DOUBLE_EQ(store.WAdditionalLT(), 300.0 + 400.0 * 8000.0 / 48000.0 + 10.0 + 20.0);
}

TEST_F(SystemResultsStoreTest, HeatPumpStore)
{
    TkemPackResultLevels hp(1, 0);
    FillLevels(hp, 20000.0, 20000.0, 5000.0, 0.0);
    // Nothing is subtracted from the capacity here, and the 250 W lowers only the COSP, from 4.0
    // to about 3.81.
    const auto store = TkemSystemResultsStore::CreateHP(2.0, hp, 26000.0, 250.0, 80.0, 318.15, ssOn, psOn);
    EXPECT_DOUBLE_EQ(store->WeightCalc().COP, 4.0);
    EXPECT_DOUBLE_EQ(store->WeightCalc().COSP, 20000.0 / 5250.0);
    EXPECT_EQ(store->QcReqTotHP(), 26000.0);
    EXPECT_EQ(store->EvapCap(), 80.0);
    EXPECT_EQ(store->TSupply(), 318.15);
    EXPECT_FALSE(store->HasLT());
}

} // namespace
} // namespace glacimo
