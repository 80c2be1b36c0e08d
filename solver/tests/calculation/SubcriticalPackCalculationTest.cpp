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
    std::vector<std::string> ids;
};

class LtPackBalance : public test::PackCalculationTest {};

TEST_F(LtPackBalance, MeetsTheLoadWithinItsCapacity)
{
    const LtPackCase packs[] = {
        {"two CTL-045", {"CTL-045", "CTL-045"}},
        {"SLT-022 [INV] and SLT-022", {"SLT-022 [INV]", "SLT-022"}},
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
            calc.Find_Qe_CondCap_Given_Te_Tc_CompCap(TeLT, 10.0, 0.0, TcLT, TcLT, 0.0, -50.0, 0.0, 0.0, 0.0, 400.0, 0.0,
                                                     condAmb, -273.15, false, false);
            const double full = calc.WeightCalc().Qe;
            ASSERT_GT(full, 1000.0);
            for (double pct : {10.0, 50.0, 100.0, 120.0}) {
                SCOPED_TRACE(std::to_string(amb) + " C, " + std::to_string(pct) + " %");
                const double load = full * pct / 100.0;
                const TWarnings w =
                    calc.Find_CompCap_CondCap_Given_Qe_Te_Tc(TeLT, 10.0, 0.0, TcLT, TcLT, 0.0, -50.0, 0.0, 0.0, load,
                                                             400.0, 0.0, condAmb, -273.15, false, false);
                const double qe = calc.WeightCalc().Qe;
                if (pct > 100.0) {
                    EXPECT_TRUE(w.Contains(wCapTooLow));
                } else if (pct < 15.0) {
                    // Below the lowest step (or the speed compressor's lowest
                    // speed): on/off, state quantities of the running step.
                    EXPECT_TRUE(w.Contains(wPackOnOff));
                    EXPECT_EQ(calc.PropWeight(), 1.0);
                    EXPECT_EQ(calc.MinCap(), 0);
                    EXPECT_NEAR(qe, load, 1e-9 * load);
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
    for (const std::string first : {"CTL-045", "SLT-022 [INV]"}) {
        SCOPED_TRACE(first);
        auto pack = Catalogue().Pack({first, first == "CTL-045" ? "CTL-045" : "SLT-022"});
        pack->SetBooster(true);
        pack->DesignCondition() = DefaultTestConditionBoosterLT();
        TkemCompressorPackCalculation calc(*pack);
        calc.InitCalc(ctSequential);
        const TkemDischargeSideAmb amb = InitDischargeSideAmb(20.0);
        calc.Find_Qe_CondCap_Given_Te_Tc_CompCap(TeLT, 10.0, 0.0, TcLT, TcLT, 0.0, -50.0, 0.0, 0.0, 0.0, 400.0, 0.0,
                                                 amb, -273.15, false, false);
        const double full = calc.WeightCalc().Qe;
        const double TSec = -28.0;
        const double UA = full / 8.0; // full capacity at about 8 K below the fluid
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

#include "components/heat_pump/SuctionSideHP.h"

namespace glacimo {
namespace {

// A heat pump (within the LT compressors' envelope) heating a supply at
// −15 °C through a condenser of conductance UACond from a source at −30 °C:
// each running level condenses where its heat equals UACond (Tc − TSupply).
TEST_F(LtPackBalance, HeatPumpMeetsTheHeatingLoad)
{
    for (const std::string first : {"CTL-045", "SLT-022 [INV]"}) {
        SCOPED_TRACE(first);
        auto pack = Catalogue().Pack({first, first == "CTL-045" ? "CTL-045" : "SLT-022"});
        pack->DesignCondition() = DefaultTestConditionLT();
        TkemCompressorPackCalculation calc(*pack);
        calc.InitCalc(ctSequential);
        TkemSuctionSideHP source;
        source.EvapDesign().QeNom().SetSIValue(20000.0);
        source.EvapDesign().DTNom().SetSIValue(8.0);
        source.EvapDesign().Qe_0().SetSIValue(4000.0);
        source.EvapDesign().DT_0().SetSIValue(8.0);
        source.EvapDesign().WFanPumpNom().SetSIValue(300.0);
        const TkemDischargeSideAmb evapAmb = InitDischargeSideAmb(-30.0);
        // Full heating at Te −38 °C and Tc −10 °C sizes the condenser at 5 K.
        calc.Find_Qe_CondCap_Given_Te_Tc_CompCap(-38.0, 5.0, 0.0, -10.0, -10.0, 0.0, -50.0, 0.0, 0.0, 0.0, 400.0, 0.0,
                                                 evapAmb, -273.15, false, false);
        const double fullQc = calc.WeightCalc().Qc;
        ASSERT_GT(fullQc, 1000.0);
        const double UACond = fullQc / 5.0;
        for (const double pct : {40.0, 80.0, 150.0}) {
            SCOPED_TRACE(pct);
            const double load = fullQc * pct / 100.0;
            const TWarnings w = calc.Find_CompCap_UAevap_Tc_Given_Qc_Te_UAcond(
                source, -38.0, -20.0, 5.0, 0.0, -15.0, 0.0, UACond, 0.0, 0.0, load, 400.0, evapAmb);
            const TkemPackResults& hi = calc.MaxCalc();
            if (pct > 100.0) {
                EXPECT_TRUE(w.Contains(wCapTooLow));
                continue;
            }
            EXPECT_FALSE(w.Contains(wCapTooLow));
            EXPECT_NEAR(calc.WeightCalc().Qc, load, 0.01 * load);
            EXPECT_NEAR(hi.Qc, (hi.TcCalc + 15.0) * UACond, 0.01 * hi.Qc);
            EXPECT_GE(calc.EvapCap(), 0.0);
            EXPECT_LE(calc.EvapCap(), 100.0);
            EXPECT_NEAR(calc.WeightCalc().TAmbCalc, -30.0 + 273.15, 1e-9);
        }
        // Evaporating at the source temperature: the evaporator at its full
        // load (no temperature difference to divide by).
        calc.Find_CompCap_UAevap_Tc_Given_Qc_Te_UAcond(source, -30.0, -20.0, 5.0, 0.0, -15.0, 0.0, UACond, 0.0, 0.0,
                                                       0.5 * fullQc, 400.0, evapAmb);
        EXPECT_DOUBLE_EQ(calc.EvapCap(), 100.0);
        EXPECT_DOUBLE_EQ(calc.WEvap(), 300.0);
    }
}

} // namespace
} // namespace glacimo

#include "calculation/SolverInterfaceErrors.h"

namespace glacimo {
namespace {

// A pack without compressors prepares its (single, all-off) combination, but
// a balance cannot bracket a load with it.
TEST_F(LtPackBalance, EmptyPackPreparesButDoesNotBalance)
{
    TkemCompressorPackModel pack;
    pack.SetBooster(true);
    TkemCompressorPackCalculation calc(pack);
    EXPECT_NO_THROW(calc.InitCalc(ctSequential));
    EXPECT_EQ(calc.PackComb().Count(), 1);
    const TkemDischargeSideAmb amb = InitDischargeSideAmb(20.0);
    EXPECT_THROW(calc.Find_CompCap_CondCap_Given_Qe_Te_Tc(TeLT, 10.0, 0.0, TcLT, TcLT, 0.0, -50.0, 0.0, 0.0, 1000.0,
                                                          400.0, 0.0, amb, -273.15, false, false),
                 ECompressorPackEmpty);
}

} // namespace
} // namespace glacimo

namespace glacimo {
namespace {

//! Two CTL-045 as a single-stage pack with its own standard condenser.
std::unique_ptr<TkemCompressorPackModel> CondensingLtPack(const test::PackCatalogue& catalogue, bool booster)
{
    auto pack = catalogue.Pack({"CTL-045", "CTL-045"});
    pack->SetBooster(booster);
    pack->DesignCondition() = DefaultTestConditionBoosterLT();
    pack->StandardCondenser(0.0);
    return pack;
}

// The condensing temperature settles where the condenser rejects the heat at
// full capacity, never below TcLow = ambient + 0.1 K.
TEST_F(LtPackBalance, CondenserSettlesTheCondensingTemperature)
{
    auto pack = CondensingLtPack(Catalogue(), false);
    TkemCompressorPackCalculation calc(*pack);
    calc.InitCalc(ctSequential);
    const double full = calc.PackComb().Last().Qe;
    for (const double amb : {-30.0, -20.0}) {
        for (const double pct : {30.0, 70.0}) {
            SCOPED_TRACE(std::to_string(amb) + " C, " + std::to_string(pct) + " %");
            const double load = full * pct / 100.0;
            const TWarnings w =
                calc.Find_CompCap_Tc_Given_Qe_Te_CondCap(TeLT, 10.0, 0.0, 0.0, -40.0, 0.0, 0.0, load, 400.0, 0.0,
                                                         InitDischargeSideAmb(amb), -273.15, true, false);
            EXPECT_FALSE(w.Contains(wTcNotFound));
            EXPECT_NEAR(calc.WeightCalc().Qe, load, 0.005 * load);
            const TkemPackResults& hi = calc.MaxCalc();
            EXPECT_GE(hi.TcCalc, amb + 0.1 - 1e-9);
            EXPECT_LT(hi.TcCalc, 26.0);
            EXPECT_NEAR(hi.CondCap, 100.0, 0.01);
        }
    }
}

// At a given condensing temperature the condenser that cannot take the heat
// raises it, except in a booster's LT pack, which has no condenser of its own.
TEST_F(LtPackBalance, OnlyAPackWithItsOwnCondenserRaisesTheCondensingTemperature)
{
    for (const bool booster : {false, true}) {
        SCOPED_TRACE(booster);
        auto pack = CondensingLtPack(Catalogue(), booster);
        TkemCompressorPackCalculation calc(*pack);
        calc.InitCalc(ctSequential);
        const double load = calc.PackComb().Last().Qe;
        calc.Find_CompCap_CondCap_Given_Qe_Te_Tc(TeLT, 10.0, 0.0, -15.0, -15.0, 0.0, -40.0, 0.0, 0.0, load, 400.0, 0.0,
                                                 InitDischargeSideAmb(-20.0), -273.15, true, false);
        if (booster) {
            EXPECT_EQ(calc.MaxCalc().TcCalc, -15.0);
        } else {
            EXPECT_GT(calc.MaxCalc().TcCalc, -15.0 + 0.5);
            EXPECT_NEAR(calc.MaxCalc().CondCap, 100.0, 0.01);
        }
    }
}

} // namespace
} // namespace glacimo

namespace glacimo {
namespace {

// Both temperatures found: the evaporator against the secondary fluid and the
// condenser at its full capacity against the ambient.
TEST_F(LtPackBalance, EvaporatorAndCondenserBothSettle)
{
    auto pack = CondensingLtPack(Catalogue(), false);
    TkemCompressorPackCalculation calc(*pack);
    calc.InitCalc(ctSequential);
    const double full = calc.PackComb().Last().Qe;
    const double TSec = -28.0;
    const double UA = full / 8.0;
    const TkemDischargeSideAmb amb = InitDischargeSideAmb(-25.0);
    for (const double pct : {40.0, 80.0}) {
        SCOPED_TRACE(pct);
        const double load = full * pct / 100.0;
        const TWarnings w = calc.Find_CompCap_Te_Tc_Given_Qe_UAevap_CondCap(
            UA, TSec, 10.0, 0.0, 0.0, -40.0, 0.0, 0.0, load, 400.0, 0.0, amb, -273.15, true, false);
        EXPECT_FALSE(w.Contains(wTeNotFound));
        EXPECT_FALSE(w.Contains(wTcNotFound));
        EXPECT_NEAR(calc.WeightCalc().Qe, load, 0.005 * load);
        const TkemPackResults& hi = calc.MaxCalc();
        EXPECT_NEAR(hi.Qe, (TSec - hi.TeCalc) * UA, 0.01 * hi.Qe);
        EXPECT_GT(hi.TcCalc, amb.TAmb);
    }
}

// The heat pump with both temperatures found from the two conductances.
TEST_F(LtPackBalance, HeatPumpWithBothConductances)
{
    auto pack = Catalogue().Pack({"CTL-045", "CTL-045"});
    pack->DesignCondition() = DefaultTestConditionBoosterLT();
    TkemCompressorPackCalculation calc(*pack);
    calc.InitCalc(ctSequential);
    TkemSuctionSideHP source;
    source.EvapDesign().QeNom().SetSIValue(20000.0);
    source.EvapDesign().DTNom().SetSIValue(8.0);
    source.EvapDesign().Qe_0().SetSIValue(4000.0);
    source.EvapDesign().DT_0().SetSIValue(8.0);
    source.EvapDesign().WFanPumpNom().SetSIValue(300.0);
    const TkemDischargeSideAmb evapAmb = InitDischargeSideAmb(-30.0);
    calc.Find_Qe_CondCap_Given_Te_Tc_CompCap(-38.0, 5.0, 0.0, -10.0, -10.0, 0.0, -50.0, 0.0, 0.0, 0.0, 400.0, 0.0,
                                             evapAmb, -273.15, false, false);
    const double fullQc = calc.WeightCalc().Qc;
    const double fullQe = calc.WeightCalc().Qe;
    const double UACond = fullQc / 5.0;
    const double UAEvap = fullQe / 8.0;
    const double load = 0.6 * fullQc;
    const TWarnings w = calc.Find_CompCap_Te_Tc_Given_Qc_UAevap_UAcond(source, -20.0, 5.0, 0.0, UAEvap, -15.0, 0.0,
                                                                       UACond, 0.0, 0.0, load, 400.0, evapAmb);
    EXPECT_FALSE(w.Contains(wTeNotFound));
    EXPECT_NEAR(calc.WeightCalc().Qc, load, 0.01 * load);
    const TkemPackResults& hi = calc.MaxCalc();
    EXPECT_NEAR(hi.Qc, (hi.TcCalc + 15.0) * UACond, 0.01 * hi.Qc);
    EXPECT_NEAR(hi.Qe, (-30.0 - hi.TeCalc) * UAEvap, 0.01 * hi.Qe);
    EXPECT_EQ(calc.EvapCap(), 100.0); // the fans at full after this balance
}

} // namespace
} // namespace glacimo
