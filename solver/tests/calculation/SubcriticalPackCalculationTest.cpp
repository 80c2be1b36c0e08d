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
        for (double amb : {0.0, 30.0}) {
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
