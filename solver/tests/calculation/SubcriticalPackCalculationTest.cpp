#include "PackCatalogue.h"

#include "calculation/pack/SubcriticalPackCalculation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace glacimo {
namespace {

//! A booster's low-temperature pack: Te -35 °C into the MT suction at -10 °C.
constexpr double TeLT = -35.0;
constexpr double TcLT = -10.0;

struct LtPackCase {
    const char* name;
    std::vector<std::int32_t> ids;
};

class LtPackBalance : public test::PackCalculationTest {};

TEST_F(LtPackBalance, MeetsTheLoadWithinItsCapacity)
{
    const LtPackCase packs[] = {
        {"two CTL-045", {3001, 3001}},
        {"SLT-022 [INV] and SLT-022", {4007, 4005}},
    };
    for (const LtPackCase& p : packs) {
        SCOPED_TRACE(p.name);
        std::unique_ptr<TkemCompressorPackModel> pack;
        if (p.ids.size() == 2)
            pack = Catalogue().Pack({p.ids[0], p.ids[1]});
        pack->SetBooster(true);
        pack->DesignCondition() = DefaultTestConditionBoosterLT();
        TkemCompressorPackCalculation calc(*pack);
        calc.InitCalc(ctSequential);
        ASSERT_GE(calc.PackComb().Count(), 3);
        for (double amb : {0.0, 20.0, 30.0, 40.0}) {
            const TkemDischargeSideAmb condAmb = InitDischargeSideAmb(amb);
            calc.Find_Qe_CondCap_Given_Te_Tc_CompCap(TeLT, 10.0, 0.0, TcLT, TcLT, 0.0, -50.0, 0.0, 0.0, 0.0, 400.0,
                                                    0.0, condAmb, -273.15, false, false);
            const double full = calc.WeightCalc().Qe;
            ASSERT_GT(full, 1000.0);
            for (double pct : {10.0, 50.0, 100.0, 120.0}) {
                SCOPED_TRACE(std::to_string(amb) + " C, " + std::to_string(pct) + " %");
                const double load = full * pct / 100.0;
                const TWarnings w = calc.Find_CompCap_CondCap_Given_Qe_Te_Tc(
                    TeLT, 10.0, 0.0, TcLT, TcLT, 0.0, -50.0, 0.0, 0.0, load, 400.0, 0.0, condAmb, -273.15, false,
                    false);
                const double qe = calc.WeightCalc().Qe;
                if (pct > 100.0) {
                    EXPECT_TRUE(w.Contains(wCapTooLow));
                } else {
                    EXPECT_FALSE(w.Contains(wCapTooLow));
                    EXPECT_NEAR(qe, load, 0.005 * load);
                }
                EXPECT_LE(calc.MinCalc().Qe, qe + 1e-9 * load);
                EXPECT_LE(qe, calc.MaxCalc().Qe + 1e-9 * load);
                EXPECT_NEAR(calc.WeightCalc().TAmbCalc, amb + 273.15, 1e-9);
            }
        }
    }
}

} // namespace
} // namespace glacimo

namespace glacimo {
namespace {

// An evaporator of conductance UA cooling a secondary fluid at TSec: each
// running combination settles where its capacity equals UA (TSec − Te).
TEST_F(LtPackBalance, EvaporatorConductanceSetsTheEvaporatingTemperature)
{
    for (const std::int32_t first : {3001, 4007}) {
        SCOPED_TRACE(first);
        auto pack = Catalogue().Pack({first, first == 3001 ? 3001 : 4005});
        pack->SetBooster(true);
        pack->DesignCondition() = DefaultTestConditionBoosterLT();
        TkemCompressorPackCalculation calc(*pack);
        calc.InitCalc(ctSequential);
        const TkemDischargeSideAmb amb = InitDischargeSideAmb(20.0);
        calc.Find_Qe_CondCap_Given_Te_Tc_CompCap(TeLT, 10.0, 0.0, TcLT, TcLT, 0.0, -50.0, 0.0, 0.0, 0.0, 400.0, 0.0,
                                                amb, -273.15, false, false);
        const double full = calc.WeightCalc().Qe;
        const double TSec = -28.0;
        const double UA = full / 8.0;  // full capacity at about 8 K below the fluid
        for (const double pct : {30.0, 70.0}) {
            SCOPED_TRACE(pct);
            const double load = full * pct / 100.0;
            const TWarnings w = calc.Find_CompCap_Te_CondCap_Given_Qe_UAevap_Tc(
                UA, TSec, 10.0, 0.0, TcLT, TcLT, 0.0, -50.0, 0.0, 0.0, load, 400.0, 0.0, amb, -273.15, false, false);
            EXPECT_FALSE(w.Contains(wTeNotFound));
            EXPECT_FALSE(w.Contains(wCapTooLow));
            EXPECT_NEAR(calc.WeightCalc().Qe, load, 0.005 * load);
            const TkemPackResults& hi = calc.MaxCalc();
            const double TeHi_C = calc.InputData().TSec - hi.Qe / UA;
            EXPECT_GT(hi.Qe, 0.0);
            EXPECT_LT(TeHi_C, TSec);
            EXPECT_NEAR(hi.TeCalc, TeHi_C, 0.05);
        }
    }
}

} // namespace
} // namespace glacimo
