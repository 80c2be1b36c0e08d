//! The single-stage cycles of the standard solver on catalogue compressors:
//! subcritical (with line losses, heat exchanger, heat recovery), hot-gas
//! bypass, simplified full load and the transcritical variant.

#include "CycleTestSupport.h"

#include "base/Sentinels.h"
#include "base/SolverErrors.h"
#include "calculation/cycles/OrvekCycleCalcStandard.h"
#include "components/condenser/HybridCooler.h"
#include "components/pack/CompressorPackModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace glacimo {
namespace {

//! Arguments of one standard point (°C, K, V, W, %), the LT pack of a
//! booster by default: Te -35 C, condensing at -5 C.
struct TStandardPoint {
    double Te = -35.0;
    double DTsh = 10.0;
    double DTshNonUse = 0.0;
    double TdSat = -5.0;
    double Tc = -5.0;
    double DTsc = 0.0;
    double DpSuc = 0.0;
    double DpDisc = 0.0;
    double DpLiq = 0.0;
    double EtaT = 0.0;
    double DTshIhx = 0.0;
    double DTrefDesup = 0.0;
    TkemCapCombination Cap{100.0, 100.0};
    bool CalcQDesup = false;
    double TEndHR = -273.15;
};

TWarnings Calc(OrvekCycleCalcStandard& c, const TStandardPoint& p)
{
    return c.CalcCycle(p.Te, p.DTsh, p.DTshNonUse, p.Te, p.TdSat, p.Tc, p.DTsc, p.DpSuc, p.DpDisc, p.DpLiq, p.EtaT,
                       p.DTshIhx, 400.0, p.DTrefDesup, InitDischargeSideAmb(p.Tc - 15.0), p.Cap, p.CalcQDesup, false,
                       false, false, false, p.TEndHR, false, 0.0);
}

class StandardCycleTest : public test::CatalogueTest<false> {
protected:
    std::unique_ptr<TkemCompressorPackModel> Pack(const std::vector<std::string>& names)
    {
        auto pack = std::make_unique<TkemCompressorPackModel>();
        for (const std::string& n : names)
            pack->AddCompressor(catalogue->Compressor(n));
        return pack;
    }
};

//! Energy balance of a single-stage point: condenser and recovered heat are
//! the compressor power less its shell heat plus the heat taken up to the
//! compressor inlet.
void ExpectEnergyCloses(const OrvekCycleCalc& c)
{
    const double in = c.Perf().WComp - c.Perf().QComp + c.QeStar();
    EXPECT_NEAR(c.Qc() + c.QHeatRecovery(), in, 1e-9 * std::fabs(in));
    EXPECT_NEAR(c.QeStar(), (c.H()[0] - c.H()[4]) * c.Perf().mDotComp, 1e-9 * std::fabs(c.QeStar()));
    EXPECT_NEAR(c.Perf().WComp - c.Perf().QComp, (c.H()[1] - c.H()[0]) * c.Perf().mDotComp, 1e-9 * c.Perf().WComp);
}

TEST_F(StandardCycleTest, SubcriticalPointClosesItsEnergyBalance)
{
    auto pack = Pack({"CTL-045", "CTL-045"});
    OrvekCycleCalcStandard c(*pack);
    TStandardPoint p;
    p.EtaT = 0.4;
    p.DTsc = 2.0;
    p.DpSuc = 1.0;
    p.DpDisc = 1.0;
    EXPECT_TRUE(Calc(c, p).Empty());
    ASSERT_GT(c.Qe(), 0.0);
    ExpectEnergyCloses(c);
    EXPECT_GT(c.COP(), 1.0);
    EXPECT_EQ(c.Cap(), (TkemCapCombination{100.0, 100.0}));
    EXPECT_DOUBLE_EQ(c.PackCompCap(), 100.0);
    for (std::size_t i = 0; i <= 9; ++i)
        EXPECT_DOUBLE_EQ(c.mDot()[i], c.Perf().mDotComp);
    // The heat exchanger moves (H0 - H8) x flow from the liquid to the gas.
    EXPECT_NEAR(c.QLiqSubc(), (c.H()[0] - c.H()[8]) * c.Perf().mDotComp, 1e-9 * c.QLiqSubc());
    EXPECT_GT(c.QLiqSubc(), 0.0);
}

TEST_F(StandardCycleTest, StoredResultsOfAHybridCooler)
{
    auto pack = Pack({"CTL-045"});
    pack->Condenser().SetCondenserType(ctHybridCooler);
    auto& cooler = dynamic_cast<TkemHybridCooler&>(pack->Condenser().Condenser());
    pack->StandardCondenser(-35.0, -5.0, 0.0); // sized for the pack at this point
    OrvekCycleCalcStandard c(*pack);
    TStandardPoint p;
    p.Cap = {100.0};
    c.CalcCycle(p.Te, p.DTsh, 0.0, p.Te, p.Tc, p.Tc, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 400.0, 0.0,
                InitDischargeSideAmb(20.0), p.Cap, false, false, false, false, false, -273.15, true, 0.0);
    TkemPackResults res;
    res.LG = res.I_in = res.I_out = res.w_in = res.w_out = res.T_wi = res.T_wo = res.Ta_out = 7.0;
    res.mWater = res.mwDesign = res.VAir = 7.0;
    c.StoreResults(res);
    EXPECT_EQ(res.mWater, cooler.mWater());
    EXPECT_EQ(res.mwDesign, cooler.mwDesign());
    EXPECT_EQ(res.VAir, cooler.Vair());
    for (const double v :
         {res.LG, res.LG_max, res.I_in, res.I_out, res.w_in, res.w_out, res.T_wi, res.T_wo, res.Ta_out})
        EXPECT_EQ(v, 0.0);
    EXPECT_EQ(res.WCondTot, pack->Condenser().WCond());
    EXPECT_EQ(res.Qe, c.Qe());
    EXPECT_EQ(res.CompCap, c.Cap());
}

TEST_F(StandardCycleTest, NonBoosterPackIgnoresTheSaturatedDischargeTemperature)
{
    auto pack = Pack({"CTL-045"});
    OrvekCycleCalcStandard c(*pack);
    TStandardPoint p;
    p.Cap = {100.0};
    Calc(c, p);
    const double Qe = c.Qe();
    const double W = c.Perf().WComp;
    p.TdSat = 0.0;
    Calc(c, p);
    EXPECT_EQ(c.Qe(), Qe);
    EXPECT_EQ(c.Perf().WComp, W);
    EXPECT_EQ(c.TdSatCalc(), -5.0);
    // A booster pack discharges at its own saturated temperature.
    pack->SetBooster(true);
    Calc(c, p);
    EXPECT_DOUBLE_EQ(c.P()[2], pack->Refrig().PDewT(0.0 + 273.15));
    EXPECT_DOUBLE_EQ(c.P()[3], pack->Refrig().PDewT(-5.0 + 273.15));
}

TEST_F(StandardCycleTest, CondensingAboveTheCriticalTemperatureClearsEverything)
{
    auto pack = Pack({"CTL-045"});
    OrvekCycleCalcStandard c(*pack);
    TStandardPoint p;
    p.Cap = {100.0};
    p.Tc = pack->Refrig().TCK() - 273.15 + 1.0;
    EXPECT_TRUE(Calc(c, p).Empty());
    EXPECT_EQ(c.Qe(), 0.0);
    EXPECT_EQ(c.H()[0], UnsetStatePoint);
    EXPECT_EQ(c.mDot()[0], 0.0);
}

TEST_F(StandardCycleTest, CapacityEntries)
{
    auto pack = Pack({"CTL-045", "CTL-045"});
    OrvekCycleCalcStandard c(*pack);
    TStandardPoint p;
    p.Cap = {100.0, 0.001}; // 0.001 % counts as off
    Calc(c, p);
    EXPECT_EQ(c.Cap(), (TkemCapCombination{100.0, 0.0}));
    EXPECT_DOUBLE_EQ(c.PackCompCap(), 50.0);
    // A capacity list shorter than the pack is refused.
    p.Cap = {100.0};
    EXPECT_THROW(Calc(c, p), ESolverError);
}

TEST_F(StandardCycleTest, AFailedRatingLeavesTheCompressorOut)
{
    // At Te -15 C the intermediate-stage compressor lies outside its
    // envelope and is refused (-300 in swept volume and efficiencies); the
    // MT compressor rates. The refused one must not count.
    auto pack = Pack({"CTM-045", "CTI-045"});
    OrvekCycleCalcStandard c(*pack);
    const TkemCapCombination cap{100.0, 100.0};
    c.CalcCycle(-15.0, 10.0, 0.0, -15.0, 90.0, 90.0, 35.0, 0.0, 0.0, 0.0, 0.0, 0.0, 400.0, 0.0,
                InitDischargeSideAmb(30.0), cap, false, false, false, false, false, -273.15, false, 0.0);
    ASSERT_LE(pack->GetCompressor(1).Perf().VDisp, 0.0);
    EXPECT_EQ(c.Cap(), (TkemCapCombination{100.0, 0.0}));
    EXPECT_DOUBLE_EQ(c.PackCompCap(), 50.0);
    EXPECT_DOUBLE_EQ(c.Perf().VDisp, pack->GetCompressor(0).Perf().VDisp);
    EXPECT_NEAR(c.Perf().mDotComp, pack->GetCompressor(0).Perf().mDotComp, 1e-15);
    EXPECT_GT(c.Qe(), 0.0);
    ExpectEnergyCloses(c);
}

TEST_F(StandardCycleTest, LineLossesFromOneHundredthOfAKelvin)
{
    auto pack = Pack({"CTL-045"});
    OrvekCycleCalcStandard c(*pack);
    const TRefrigerantWrapper& R = pack->Refrig();
    TStandardPoint p;
    p.Cap = {100.0};
    struct Case {
        double DpSuc;
        double P8;
    } const cases[] = {{0.01, R.PDewT(-35.0 + 273.15)}, {0.02, R.PDewT(-35.02 + 273.15)}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.DpSuc);
        p.DpSuc = k.DpSuc;
        Calc(c, p);
        EXPECT_DOUBLE_EQ(c.P()[8], k.P8);
        EXPECT_DOUBLE_EQ(c.P()[7], R.PDewT(-35.0 + 273.15));
    }
}

TEST_F(StandardCycleTest, SuperheatOfTheHeatExchangerSetsItsEffectiveness)
{
    auto pack = Pack({"CTL-045"});
    OrvekCycleCalcStandard c(*pack);
    TStandardPoint p;
    p.Cap = {100.0};
    p.EtaT = 0.9;
    p.DTshIhx = 5.0; // T8 + 5 K = -20 C, below the liquid at -5 C
    Calc(c, p);
    const double hMax = pack->Refrig().HTP(c.T()[3], c.P()[0], 1, -1);
    EXPECT_NEAR(c.EtaTCalc(), (c.H()[0] - c.H()[8]) / (hMax - c.H()[8]), 1e-12);
    EXPECT_LT(c.EtaTCalc(), 0.9);
    // Within the round trip of the vapour inversion at -40 C.
    EXPECT_NEAR(c.T()[0], c.T()[8] + 5.0, 5e-3);
}

// Set by the superheat it adds, the exchanger heats the suction gas by it,
// at most to the liquid's temperature: a superheat beyond gives the gas that
// temperature rather than none, so the heat it moves never falls as the
// superheat set rises, and the liquid gives up what the gas takes. A liquid
// no warmer than the gas gives it nothing, whatever effectiveness is passed.
TEST_F(StandardCycleTest, SuperheatBeyondTheLiquidHeatsTheGasToIt)
{
    auto pack = Pack({"CTL-045"});
    OrvekCycleCalcStandard c(*pack);
    TStandardPoint p;
    p.Cap = {100.0};
    // The gas leaves the evaporator at -25 C, the liquid the condenser at -5 C.
    double heatBefore = 0.0;
    for (int superheat_K = 0; superheat_K <= 30; ++superheat_K) {
        SCOPED_TRACE(superheat_K);
        p.DTshIhx = superheat_K;
        Calc(c, p);
        const double m = c.Perf().mDotComp;
        ASSERT_GT(m, 0.0);
        const double heat = c.QLiqSubc();
        EXPECT_NEAR(heat, (c.H()[3] - c.H()[4]) * m, 1e-9 * std::fabs(c.Qe()));
        EXPECT_LE(c.T()[0], c.T()[3] + 1e-3);
        EXPECT_GE(heat, heatBefore);
        EXPECT_GE(c.EtaTCalc(), 0.0);
        EXPECT_LE(c.EtaTCalc(), 1.0);
        if (superheat_K > 0) {
            EXPECT_GT(heat, 0.0);
        }
        heatBefore = heat;
    }
    // 30 K would carry the gas 10 K beyond the liquid: it leaves at the
    // liquid's temperature, all the exchanger can give.
    EXPECT_DOUBLE_EQ(c.EtaTCalc(), 1.0);
    EXPECT_NEAR(c.T()[0], c.T()[3], 5e-3);
    // The gas at -5 C, the liquid at -6 C.
    p.EtaT = 0.5;
    p.DTsh = 30.0;
    p.DTsc = 1.0;
    p.DTshIhx = 5.0;
    Calc(c, p);
    EXPECT_EQ(c.QLiqSubc(), 0.0);
    EXPECT_EQ(c.EtaTCalc(), 0.0);
    EXPECT_EQ(c.H()[4], c.H()[3]);
}

TEST_F(StandardCycleTest, HeatRecovery)
{
    auto pack = Pack({"CTL-045"});
    OrvekCycleCalcStandard c(*pack);
    const TRefrigerantWrapper& R = pack->Refrig();
    TStandardPoint p;
    p.Cap = {100.0};
    {
        SCOPED_TRACE("a desuperheater of 0.1 K recovers nothing");
        p.DTrefDesup = 0.1;
        Calc(c, p);
        EXPECT_EQ(c.QHeatRecovery(), 0.0);
        EXPECT_EQ(c.T()[9], UnsetStatePoint);
        EXPECT_EQ(c.H()[9], c.H()[2]);
        ExpectEnergyCloses(c);
    }
    {
        SCOPED_TRACE("down to the dew temperature: condensed to saturated liquid");
        p.DTrefDesup = 0.0;
        p.TEndHR = R.TDewP(R.PDewT(-5.0 + 273.15), -1) - 273.15;
        Calc(c, p);
        EXPECT_DOUBLE_EQ(c.H()[9], R.HBubP(c.P()[2], -1, -1));
        EXPECT_GT(c.QHeatRecovery(), 0.0);
        ExpectEnergyCloses(c);
    }
    {
        SCOPED_TRACE("more than the condenser load: cut to it");
        p.TEndHR = -30.0;
        Calc(c, p);
        EXPECT_GT(c.QHeatRecovery(), 0.0);
        EXPECT_EQ(c.Qc(), 0.0);
    }
}

TEST_F(StandardCycleTest, HotGasBypassScalesTheUsefulCapacity)
{
    auto pack = Pack({"CTL-045", "CTL-045"});
    pack->SetHotgasByPass(true);
    OrvekCycleCalcStandard c(*pack);
    TStandardPoint p;
    p.Cap = {100.0, 100.0};
    Calc(c, p);
    const double QeFull = c.Qe();
    ASSERT_GT(QeFull, 0.0);
    // Rated swept volume equals the catalogue's at full load.
    ASSERT_NEAR(pack->GetCompressor(0).Perf().VDisp, pack->GetCompressor(0).V_disp_100(), 1e-12);
    p.Cap = {100.0, 50.0};
    Calc(c, p);
    EXPECT_NEAR(c.PackCompCap(), 75.0, 1e-9);
    EXPECT_NEAR(c.Qe(), 0.75 * QeFull, 1e-9 * QeFull);
    EXPECT_EQ(c.Cap(), (TkemCapCombination{75.0, 75.0}));
    p.Cap = {100.0, 0.0};
    Calc(c, p);
    EXPECT_NEAR(c.PackCompCap(), 100.0, 1e-9);
    EXPECT_EQ(c.Cap()[1], 0.0);
    // Non-useful superheat up to 0.01 K is ignored.
    p.DTshNonUse = 0.01;
    Calc(c, p);
    EXPECT_EQ(c.H()[7], c.H()[0]);
}

TEST_F(StandardCycleTest, SimplifiedFullLoad)
{
    auto pack = Pack({"CTL-045", "CTL-045"});
    pack->UpdateRefrigerant();
    OrvekCycleCalcStandard c(*pack);
    c.CalcCycle100Simple(-35.0, 10.0, -5.0, 0.0);
    EXPECT_EQ(c.Cap(), (TkemCapCombination{100.0, 100.0}));
    EXPECT_DOUBLE_EQ(c.PackCompCap(), 100.0);
    // No subcooling: the saturated liquid at the condensing pressure.
    EXPECT_NEAR(c.H()[3], pack->Refrig().HBubP(c.P()[2], -1, -1), 1e-6 * c.H()[3]);
    EXPECT_GT(c.Qe(), 0.0);
    ExpectEnergyCloses(c);
}

TEST_F(StandardCycleTest, TranscriticalVariant)
{
    auto pack = Pack({"CTM-090"});
    OrvekCycleCalcStandard c(*pack);
    const TkemCapCombination cap{100.0};
    // Through CalcCycle: Tc holds the gas-cooler pressure (bar), DTsc the
    // outlet temperature (°C).
    c.CalcCycle(-10.0, 10.0, 0.0, -10.0, 90.0, 90.0, 35.0, 0.0, 0.0, 0.0, 0.0, 0.0, 400.0, 0.0,
                InitDischargeSideAmb(30.0), cap, false, false, false, false, false, -273.15, false, 0.0);
    EXPECT_DOUBLE_EQ(c.P()[2], 90e5);
    EXPECT_DOUBLE_EQ(c.T()[3], 35.0 + 273.15);
    EXPECT_DOUBLE_EQ(c.TcCalc(), 90.0);
    // Without a heat exchanger the suction and the liquid stay as they are.
    EXPECT_EQ(c.H()[0], c.H()[8]);
    EXPECT_DOUBLE_EQ(c.H()[4], c.H()[3]);
    ExpectEnergyCloses(c);
    EXPECT_GE(c.COP(), 1.5);
    EXPECT_LE(c.COP(), 2.0);
    for (std::size_t i = 0; i < StatePointCount; ++i)
        EXPECT_EQ(c.mDot()[i], 0.0);
    // A suction temperature above Te sets the rating superheat.
    const double mFlow10K = pack->GetCompressor(0).PerfTest().mDotSuc;
    c.CalcCycleTranscritical(cap, -10.0, 10.0, 0.0, -9.0, 90.0, 35.0, 0.0, 0.0, 0.0, 0.0, 400.0, 0.0, false, false,
                             false);
    EXPECT_GT(pack->GetCompressor(0).PerfTest().mDotSuc, mFlow10K);
    // A discharge-line drop is given in bar.
    c.CalcCycleTranscritical(cap, -10.0, 10.0, 0.0, -10.0, 90.0, 35.0, 0.0, 2.0, 0.0, 0.0, 400.0, 0.0, false, false,
                             false);
    EXPECT_DOUBLE_EQ(c.P()[1], 92e5);
}

TEST_F(StandardCycleTest, VapourInjectionPack)
{
    auto pack = Pack({"QJ16KD-TE", "QJ16KD-TE"});
    ASSERT_TRUE(pack->VapourInjection());
    // Calculated as a subcritical pack, the injection branch runs.
    pack->SetIgnoreTranscritical(true);
    OrvekCycleCalcStandard c(*pack);
    TStandardPoint p;
    p.Te = -10.0;
    p.Tc = 25.0;
    p.TdSat = 25.0;
    p.EtaT = 0.3;
    p.DpLiq = 0.01; // no flash-gas test
    const TWarnings w = Calc(c, p);
    EXPECT_FALSE(w.Contains(wFlashGas));
    ASSERT_GT(c.Qe(), 0.0);
    EXPECT_EQ(c.QHeatRecovery(), 0.0);
    EXPECT_EQ(c.QLiqSubc(), 0.0);
    EXPECT_EQ(c.QDesup(), 0.0);
    ExpectEnergyCloses(c);
    const double Qc = c.Qc();
    // Heat recovery down to 30 C takes its share off the condenser.
    p.TEndHR = 30.0;
    Calc(c, p);
    EXPECT_GT(c.QHeatRecovery(), 0.0);
    EXPECT_NEAR(c.Qc() + c.QHeatRecovery(), Qc, 1e-9 * Qc);
}

} // namespace
} // namespace glacimo
