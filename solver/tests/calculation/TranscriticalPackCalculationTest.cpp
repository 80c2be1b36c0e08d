#include "BoosterPackConditions.h"
#include "PackCatalogue.h"

#include "components/gascooler_control/OptimumCopCalc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace glacimo {
namespace {

using test::BoosterMtArgs;

struct MtPackCase {
    const char* name;
    std::vector<std::string> main;
    std::vector<std::string> parallel;
    TIntermediateLoad load;
    //! LT evaporator load whose heat the MT pack takes up (W).
    double QeLT = 0.0;
};

class MtPackBalance : public test::PackCalculationTest {
protected:
    std::unique_ptr<TkemCompressorPackModel> Pack(const MtPackCase& c)
    {
        auto pack = std::make_unique<TkemCompressorPackModel>();
        for (const std::string& id : c.main)
            pack->AddCompressor(Catalogue().Compressor(id));
        for (const std::string& id : c.parallel)
            pack->AddParallelCompressor(Catalogue().Compressor(id));
        pack->UpdateRefrigerant();
        pack->DesignCondition() = DefaultTestConditionTranscritical();
        pack->StandardCondenser(0.0);
        return pack;
    }
    TkemDischargeSide side;
};

//! The optimum-COP law of the booster conditions, for the pressure checks.
double LawPressure_bar(const TkemCompressorPackModel& pack, const TTransBalanceArgs& a, double Tgo_C)
{
    TOptimumCopCalc law(&pack.Refrig());
    law.StoreControlParams(a.DiscSide->HeatRecovery(), a.T_tc_min, a.T_sc_max, a.T_sc_min, a.DT_cond_sc, a.DT_sc,
                           a.DTgco_trans, a.TC_factor_1, a.TC_factor_2, a.PMaxReceiver, a.PMaxGasCooler, a.polyParams);
    return law.CalcGasCoolerPressure(Tgo_C);
}

// Catalogue MT packs against loads of 10 % to 120 % of their design capacity
// over the ambient range.
TEST_F(MtPackBalance, MeetsTheLoadOrSaysItCannot)
{
    const MtPackCase packs[] = {
        {"CTM-090 [INV] + 2 CTM-090", {"CTM-090 [INV]", "CTM-090", "CTM-090"}, {}, TIntermediateLoad::None},
        {"3 CTM-066", {"CTM-066", "CTM-066", "CTM-066"}, {}, TIntermediateLoad::None},
        {"CTM-090 [INV] + CTM-090, CTI-045 parallel",
         {"CTM-090 [INV]", "CTM-090"},
         {"CTI-045"},
         TIntermediateLoad::Parallel},
        {"CTM-090 [INV] + CTM-090, CTI-045 AC", {"CTM-090 [INV]", "CTM-090"}, {"CTI-045"}, TIntermediateLoad::AC},
        // The LT heat mixes into the suction gas: at 14-22 C the speed search
        // once overshot by a third on a residual that depended on the point
        // calculated before.
        {"CTM-180 [INV] + 2 CTM-180, 20 kW LT",
         {"CTM-180 [INV]", "CTM-180", "CTM-180"},
         {},
         TIntermediateLoad::None,
         20e3},
    };
#ifdef GLACIMO_SANITIZE
    const std::vector<double> ambients{0.0, 32.0};
    const std::vector<double> loads{10.0, 70.0, 120.0};
#else
    const std::vector<double> ambients{0.0, 14.0, 18.0, 22.0, 30.0, 40.0};
    const std::vector<double> loads{10.0, 50.0, 62.0, 100.0, 120.0};
#endif
    for (const MtPackCase& c : packs) {
        SCOPED_TRACE(c.name);
        auto pack = Pack(c);
        TkemCompressorPackCalculationTrans calc(*pack);
        calc.InitCalc(ctSequential);
        const double full = calc.PackComb().Last().Qe;
        ASSERT_GT(full, 10000.0);
        for (const double amb : ambients) {
            for (const double pct : loads) {
                SCOPED_TRACE(std::to_string(amb) + " C, " + std::to_string(pct) + " %");
                TTransBalanceArgs a = test::BoosterMtArgs(side, amb, full * pct / 100.0);
                a.IntermLoad = c.load;
                a.QeLT = c.QeLT;
                if (c.load == TIntermediateLoad::AC)
                    a.QeAc = 5000.0;
                const TWarnings w = calc.Find_CompCap_CondCap_Given_Qe_Te_Tc(a);
                const TkemPackResults& W = calc.WeightCalc();
                const TkemPackResults& lo = calc.MinCalc();
                const TkemPackResults& hi = calc.MaxCalc();
                if (std::fabs(W.Qe - a.QeCst) > 0.003 * a.QeCst) {
                    EXPECT_TRUE(w.Contains(wCapTooLow) || w.Contains(wTcNotFound)) << W.Qe << " for " << a.QeCst;
                }
                if (w.Contains(wCapTooLow)) {
                    EXPECT_LT(hi.Qe, a.QeCst);
                    EXPECT_EQ(W.Qe, hi.Qe);
                }
                EXPECT_LE(lo.Qe, W.Qe + 1e-9 * a.QeCst);
                EXPECT_LE(W.Qe, hi.Qe + 1e-9 * a.QeCst);
                EXPECT_NEAR(W.TAmbCalc, amb + 273.15, 1e-9);
                // Without heat recovery a running level sits at its law's pressure.
                for (const TkemPackResults* r : {&lo, &hi}) {
                    if (r->Qe <= 0.0)
                        continue;
                    const double law = LawPressure_bar(*pack, a, r->TdSatCalc) * 1e5;
                    EXPECT_NEAR(r->pDisc, law, 1e-9 * law);
                }
            }
        }
    }
}

TEST_F(MtPackBalance, FixedPressureSelectionAndBranch)
{
    auto pack = Pack({"3 CTM-066", {"CTM-066", "CTM-066", "CTM-066"}, {}, TIntermediateLoad::None});
    TkemCompressorPackCalculationTrans calc(*pack);
    calc.InitCalc(ctSequential);
    const double full = calc.PackComb().Last().Qe;
    // 10 bar is not a fixed pressure: the optimum-COP law.
    TTransBalanceArgs a = test::BoosterMtArgs(side, 25.0, 0.5 * full);
    a.PgcFixed = 10.0;
    calc.Find_CompCap_CondCap_Given_Qe_Te_Tc(a);
    EXPECT_EQ(dynamic_cast<const TFixedHighPressureControlNonSI*>(calc.Controller()), nullptr);
    EXPECT_NE(dynamic_cast<const TOptimumCopCalc*>(calc.Controller()), nullptr);
    // A fixed 90 bar at 5 °C ambient is transcritical although the outlet
    // would be below the subcritical limit: the pressure decides, in bar.
    a = test::BoosterMtArgs(side, 5.0, 0.5 * full);
    a.PgcFixed = 90.0;
    const TWarnings w = calc.Find_CompCap_CondCap_Given_Qe_Te_Tc(a);
    EXPECT_NE(dynamic_cast<const TFixedHighPressureControlNonSI*>(calc.Controller()), nullptr);
    EXPECT_FALSE(w.Contains(wTcNotFound));
    EXPECT_DOUBLE_EQ(calc.MaxCalc().pDisc, 90e5);
    EXPECT_NEAR(calc.MaxCalc().TdSatCalc, a.T_sc_min, 0.05); // outlet on the law's lower limit
    EXPECT_NEAR(calc.WeightCalc().Qe, a.QeCst, 0.003 * a.QeCst);
    // Full capacity at the fixed pressure.
    calc.Find_Qe_Given_Te_Pgc(a);
    EXPECT_DOUBLE_EQ(calc.WeightCalc().pDisc, 90e5);
    EXPECT_EQ(calc.WeightCalc().CompCap, (TkemCapCombination{100.0, 100.0, 100.0}));
}

// Below the subcritical limit a gas cooler too small for the heat even at the
// highest subcritical outlet temperature ends there, at full capacity.
TEST_F(MtPackBalance, UndersizedGasCoolerInSubcriticalOperation)
{
    auto pack = Pack({"3 CTM-066", {"CTM-066", "CTM-066", "CTM-066"}, {}, TIntermediateLoad::None});
    TkemCompressorPackCalculationTrans calc(*pack);
    calc.InitCalc(ctSequential);
    const TTransBalanceArgs a = test::BoosterMtArgs(side, 0.0, 0.5 * calc.PackComb().Last().Qe);
    calc.Find_CompCap_CondCap_Given_Qe_Te_Tc(a);
    const double TgoSized = calc.MaxCalc().TdSatCalc;
    EXPECT_LT(TgoSized, a.T_sc_max);
    pack->Condenser().Condenser().SetQcNom(0.05 * pack->Condenser().Condenser().QcNom());
    calc.Find_CompCap_CondCap_Given_Qe_Te_Tc(a);
    EXPECT_NEAR(calc.MaxCalc().TdSatCalc, a.T_sc_max, 1e-9);
    EXPECT_NEAR(calc.MaxCalc().CondCap, 100.0, 1e-9);
}

// A load below the speed compressor's lowest speed: on/off between all off
// and that step, the state quantities those of the running step.
TEST_F(MtPackBalance, OnOffBelowTheLowestStep)
{
    auto pack =
        Pack({"CTM-090 [INV] + 2 CTM-090", {"CTM-090 [INV]", "CTM-090", "CTM-090"}, {}, TIntermediateLoad::None});
    TkemCompressorPackCalculationTrans calc(*pack);
    calc.InitCalc(ctSequential);
    const double first = calc.PackComb().Items(1).Qe;
    const TTransBalanceArgs a = test::BoosterMtArgs(side, 20.0, 0.3 * first);
    const TWarnings w = calc.Find_CompCap_CondCap_Given_Qe_Te_Tc(a);
    EXPECT_TRUE(w.Contains(wPackOnOff));
    EXPECT_EQ(calc.MinCap(), 0);
    EXPECT_EQ(calc.PropWeight(), 1.0);
    EXPECT_FALSE(calc.Continuous());
    EXPECT_NEAR(calc.WeightCalc().Qe, a.QeCst, 1e-9 * a.QeCst);
    EXPECT_EQ(calc.WeightCalc().pDisc, calc.MaxCalc().pDisc);
    EXPECT_NEAR(calc.WeightCalc().PackPerf.WComp, calc.Weight() * calc.MaxCalc().PackPerf.WComp,
                1e-9 * calc.MaxCalc().PackPerf.WComp);
}

// Active heat recovery at a constant high pressure raises the gas-cooler
// pressure of a cool day to it; inactive, the law's pressure holds.
TEST_F(MtPackBalance, HeatRecoveryRaisesThePressure)
{
    auto pack = Pack({"3 CTM-066", {"CTM-066", "CTM-066", "CTM-066"}, {}, TIntermediateLoad::None});
    TkemCompressorPackCalculationTrans calc(*pack);
    calc.InitCalc(ctSequential);
    side.HeatRecovery().SetHeatRecovery(true);
    side.HeatRecovery().SetHeatRecoveryType(hrConstant);
    side.HeatRecovery().HR_PHighConst().SetSIValue(85e5);
    for (const bool active : {false, true}) {
        SCOPED_TRACE(active);
        TTransBalanceArgs a = test::BoosterMtArgs(side, 5.0, 0.6 * calc.PackComb().Last().Qe);
        a.HrActive = active;
        calc.Find_CompCap_CondCap_Given_Qe_Te_Tc(a);
        if (active) {
            EXPECT_NEAR(calc.MaxCalc().pDisc, 85e5, 1e-6);
            EXPECT_GT(calc.MaxCalc().QHeatRecovery, 0.0);
        } else {
            EXPECT_LT(calc.MaxCalc().pDisc, 60e5);
        }
        EXPECT_NEAR(calc.WeightCalc().Qe, a.QeCst, 0.003 * a.QeCst);
    }
}

TEST_F(MtPackBalance, SpeedCompressorAtFullWhenTheLoadIsTooHigh)
{
    auto pack =
        Pack({"CTM-090 [INV] + 2 CTM-090", {"CTM-090 [INV]", "CTM-090", "CTM-090"}, {}, TIntermediateLoad::None});
    TkemCompressorPackCalculationTrans calc(*pack);
    calc.InitCalc(ctSequential);
    const TTransBalanceArgs a = test::BoosterMtArgs(side, 35.0, 2.0 * calc.PackComb().Last().Qe);
    const TWarnings w = calc.Find_CompCap_CondCap_Given_Qe_Te_Tc(a);
    EXPECT_TRUE(w.Contains(wCapTooLow));
    EXPECT_EQ(calc.WeightCalc().PackCompCap, 100.0);
    EXPECT_EQ(calc.WeightCalc().CompCap.at(0), 100.0);
    EXPECT_EQ(calc.Weight(), 1.0);
    EXPECT_EQ(calc.PropWeight(), 1.0);
}

TEST_F(MtPackBalance, HighestAmbientAtFullCapacity)
{
    auto pack = Pack({"3 CTM-066", {"CTM-066", "CTM-066", "CTM-066"}, {}, TIntermediateLoad::None});
    TkemCompressorPackCalculationTrans calc(*pack);
    calc.InitCalc(ctSequential);
    const double full = calc.PackComb().Last().Qe;
    TTransBalanceArgs a = test::BoosterMtArgs(side, 20.0, full);
    TWarnings w = calc.Find_TambMax_Given_Qe_CompCap100(a);
    EXPECT_FALSE(w.Contains(wTcNotFound));
    const double TAmbMax = calc.InputData().CondAmb.TAmb;
    EXPECT_GT(TAmbMax, a.T_tc_min - a.DTgco_trans);
    EXPECT_NEAR(calc.WeightCalc().Qe, full, 0.01 * full);
    // A smaller load is met up to a higher ambient.
    a.QeCst = 0.8 * full;
    calc.Find_TambMax_Given_Qe_CompCap100(a);
    EXPECT_GT(calc.InputData().CondAmb.TAmb, TAmbMax);
    // Five times the capacity is met at no ambient: said so.
    a.QeCst = 5.0 * full;
    w = calc.Find_TambMax_Given_Qe_CompCap100(a);
    EXPECT_TRUE(w.Contains(wTcNotFound));
}

} // namespace
} // namespace glacimo
