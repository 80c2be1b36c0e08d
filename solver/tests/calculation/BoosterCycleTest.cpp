//! The booster MT cycle on catalogue compressors: its balances close, its
//! states are R744 states, its COP follows the ambient, and the edge cases of
//! its receiver, its intermediate stage and its heat recovery.

#include "BoosterTestSupport.h"

#include "base/HeatRecovery.h"
#include "base/SolverErrors.h"
#include "components/gascooler_control/OptimumCopCalc.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace glacimo {
namespace {

using test::TBoosterPoint;

//! Which intermediate stage ran, from its flows.
TIntermediateLoad RanLoad(const OrvekCycleCalcTranscriticalGbp& c)
{
    if (c.mDotPC() > 0.0)
        return TIntermediateLoad::Parallel;
    if (c.mDotAC() > 0.0)
        return TIntermediateLoad::AC;
    return TIntermediateLoad::None;
}

//! The pack result of the cycle carries a temperature at every state point
//! with enthalpy and pressure, and it is that R744 state: the saturation
//! temperature inside the two-phase region, else a temperature whose
//! enthalpy at the point's pressure lies within 1 mK of the point's.
void ExpectStoredPointsAreStates(const OrvekCycleCalcTranscriticalGbp& c)
{
    TkemPackResults stored;
    c.StoreResults(stored);
    const TRefrigerantWrapper& R = c.PackModel().Refrig();
    for (std::size_t i = 0; i < StatePointCount; ++i) {
        const double h = stored.H[i];
        const double p = stored.P[i];
        const double T = stored.T[i];
        if (h == UnsetStatePoint || p == UnsetStatePoint)
            continue;
        SCOPED_TRACE(testing::Message() << "stored state point " << i << ": H " << h << ", P " << p);
        ASSERT_NE(T, UnsetStatePoint);
        if (p < R.PCK() && h >= R.HBubP(p, -1, -1) && h <= R.HDewP(p, -1, -1)) {
            EXPECT_NEAR(T, R.TDewP(p, -1), 1e-3);
            continue;
        }
        const unsigned char side = (p < R.PCK() ? h < R.HBubP(p, -1, -1) : h < R.HCK()) ? 0 : 1;
        EXPECT_LE(R.HTP(T - 1e-3, p, side, -1), h);
        EXPECT_GE(R.HTP(T + 1e-3, p, side, -1), h);
    }
}

//! The three balances close to 1e-6 and every state point with H, T and P
//! written is one R744 state.
void ExpectPhysical(const OrvekCycleCalcTranscriticalGbp& c, const TBoosterPoint& p)
{
    ASSERT_GT(c.mDotCond(), 0.0) << "results were cleared";
    const test::TBoosterBalances b = test::Balances(c, p, RanLoad(c));
    EXPECT_NEAR(b.receiverEnergy, 0.0, 1e-6);
    EXPECT_NEAR(b.receiverMass, 0.0, 1e-6);
    EXPECT_NEAR(b.suction, 0.0, 1e-6);
    EXPECT_NEAR(b.overall, 0.0, 1e-6);
    EXPECT_NEAR(c.Qc() + c.QHeatRecovery(), c.mDotCond() * (c.H()[15] - c.H()[3]), 1e-6 * c.mDotCond() * c.H()[15]);
    const TRefrigerantWrapper& R = c.PackModel().Refrig();
    for (std::size_t i = 0; i < StatePointCount; ++i) {
        if (c.H()[i] == UnsetStatePoint || c.T()[i] == UnsetStatePoint || c.P()[i] == UnsetStatePoint)
            continue;
        SCOPED_TRACE(testing::Message() << "state point " << i);
        EXPECT_NEAR(c.T()[i], test::TemperatureOf(R, c.H()[i], c.P()[i]), 1e-3);
    }
    for (std::size_t i = 0; i < StatePointCount; ++i)
        EXPECT_GE(c.mDot()[i], -1e-12) << "state point " << i;
    ExpectStoredPointsAreStates(c);
}

using BoosterCycleTest = test::CatalogueTest<false>;

TEST_F(BoosterCycleTest, APointDependsOnItsInputsAloneNotOnThePointBefore)
{
    // A standard booster MT pack carrying 20 kW of LT heat, subcritical at
    // 55 bar. Its speed compressor at 25 Hz with both fixed ones running,
    // calculated after a point of a quite different suction mix (the speed
    // compressor alone at top speed), must come out as when calculated alone:
    // a pack balance searching the speed needs a residual free of such noise.
    auto pack = test::BoosterPack(*catalogue, {"CTM-180 [INV]", "CTM-180", "CTM-180"}, {});
    TBoosterPoint a;
    a.Pgc = 55.0;
    a.Tgo = 18.0;
    a.QeLT = 20e3;
    a.Cap = {25.0, 100.0, 100.0};
    TBoosterPoint b = a;
    b.Cap = {70.0, 0.0, 0.0};
    b.Pgc = 75.0;
    b.Tgo = 28.0;

    OrvekCycleCalcTranscriticalGbp alone(*pack);
    test::Calc(alone, a);
    test::Calc(alone, a);
    const double QeAlone = alone.Qe();
    const double WAlone = alone.Perf().WComp;
    ASSERT_GT(QeAlone, 0.0);

    OrvekCycleCalcTranscriticalGbp after(*pack);
    test::Calc(after, b);
    ASSERT_GT(after.Qe(), 0.0);
    test::Calc(after, a);
    EXPECT_NEAR(after.Qe(), QeAlone, 1e-6 * QeAlone);
    EXPECT_NEAR(after.Perf().WComp, WAlone, 1e-6 * WAlone);
    ExpectPhysical(after, a);
}

TEST_F(BoosterCycleTest, OneCompressorCopLiesInTheCatalogueBand)
{
    // One CTM compressor at the MT standard point: Te -10 C, 90 bar, 35 C at
    // the gas-cooler outlet, 10 K superheat, receiver at 0 C, nothing else.
    auto pack = test::BoosterPack(*catalogue, {"CTM-090"}, {});
    OrvekCycleCalcTranscriticalGbp c(*pack);
    const TBoosterPoint p;
    EXPECT_TRUE(test::Calc(c, p).Empty());
    EXPECT_GE(c.COP(), 1.5);
    EXPECT_LE(c.COP(), 2.0);
    ExpectPhysical(c, p);
    // No limit on the suction gas: nothing injected.
    EXPECT_EQ(c.LiqBypassCalc(), 0.0);
    // The standard booster passes all flash gas through the bypass valve.
    EXPECT_NEAR(c.mDotBP(), c.x_10() * c.mDotCond(), 1e-12);
    EXPECT_EQ(c.H()[14], UnsetStatePoint);
    EXPECT_EQ(c.mDot()[14], 0.0);
}

TEST_F(BoosterCycleTest, ReceiverBelowTheEvaporatorIsRaised)
{
    auto pack = test::BoosterPack(*catalogue, {"CTM-090"}, {"CTI-045 [INV]"});
    OrvekCycleCalcTranscriticalGbp c(*pack);
    const TRefrigerantWrapper& R = pack->Refrig();
    TBoosterPoint p;
    p.TInterm = p.Te;
    EXPECT_TRUE(test::Calc(c, p).Contains(wFlashTankPressureLimited));
    EXPECT_DOUBLE_EQ(c.P()[10], R.PDewT(p.Te + 1.0 + 273.15));
    // With an AC load the receiver must also lie above the AC evaporator
    // (compared without tolerance).
    p.IntermLoad = TIntermediateLoad::AC;
    p.QeAC = 5000.0;
    p.TeAC = 5.0;
    p.TInterm = 5.0;
    EXPECT_TRUE(test::Calc(c, p).Contains(wFlashTankPressureLimited));
    EXPECT_DOUBLE_EQ(c.P()[10], R.PDewT(6.0 + 273.15));
    p.TInterm = 5.5;
    EXPECT_FALSE(test::Calc(c, p).Contains(wFlashTankPressureLimited));
    EXPECT_DOUBLE_EQ(c.P()[10], R.PDewT(5.5 + 273.15));
}

TEST_F(BoosterCycleTest, PointsWithoutAResultAreCleared)
{
    auto pack = test::BoosterPack(*catalogue, {"CTM-090", "CTM-090"}, {});
    OrvekCycleCalcTranscriticalGbp c(*pack);
    TBoosterPoint p;
    p.Cap = {100.0, 100.0};
    {
        SCOPED_TRACE("gas cooler below the suction pressure: no lift, outside every envelope");
        p.TInterm = p.Te;
        p.Pgc = 20.0;
        EXPECT_EQ(test::Calc(c, p), (TWarnings{wFlashTankPressureLimited, wOutOfEnvelope}));
        EXPECT_EQ(c.Qe(), 0.0);
        EXPECT_EQ(c.H()[0], UnsetStatePoint);
    }
    {
        SCOPED_TRACE("every compressor at 0.001 % or less");
        p = TBoosterPoint{};
        p.Cap = {0.001, 0.0};
        EXPECT_TRUE(test::Calc(c, p).Empty());
        EXPECT_EQ(c.Cap(), (TkemCapCombination{0.0, 0.0}));
        EXPECT_EQ(c.Qe(), 0.0);
        EXPECT_EQ(c.Perf().VDisp, 0.0);
        EXPECT_EQ(c.H()[1], UnsetStatePoint);
    }
}

TEST_F(BoosterCycleTest, PointWithoutAResultKeepsNoAcCapacity)
{
    auto pack = test::BoosterPack(*catalogue, {"CTM-090", "CTM-090"}, {"CTI-045"});
    OrvekCycleCalcTranscriticalGbp c(*pack);
    TBoosterPoint p;
    p.Cap = {100.0, 100.0};
    p.IntermLoad = TIntermediateLoad::AC;
    p.QeAC = 5000.0;
    p.TeAC = 5.0;
    p.TInterm = 8.0;
    test::Calc(c, p);
    ASSERT_GT(c.Qe_it(), 0.0);
    // The gas cooler below the suction pressure: no result, the AC stage's
    // capacity of the point before included.
    p.Pgc = 20.0;
    test::Calc(c, p);
    EXPECT_EQ(c.Qe(), 0.0);
    EXPECT_EQ(c.Qe_it(), 0.0);
}

TEST_F(BoosterCycleTest, ParallelStageThatCannotBeRatedIsDropped)
{
    // The IT compressors are refused at -12 C, the MT ones rate at -15 C.
    auto pack = test::BoosterPack(*catalogue, {"CTM-090"}, {"CTI-045 [INV]", "CTI-045"});
    pack->SetMinFlashBypassCap(0.0);
    OrvekCycleCalcTranscriticalGbp c(*pack);
    TBoosterPoint p;
    p.Te = -15.0;
    p.TInterm = -12.0;
    p.IntermLoad = TIntermediateLoad::Parallel;
    const TWarnings w = test::Calc(c, p);
    EXPECT_TRUE(w.Contains(wParallelOutOfenvelope));
    EXPECT_EQ(c.mDotPC(), 0.0);
    EXPECT_EQ(c.H()[14], UnsetStatePoint);
    EXPECT_EQ(c.T()[14], UnsetStatePoint);
    EXPECT_EQ(c.mDot()[14], 0.0);
    EXPECT_NEAR(c.mDotBP(), c.x_10() * c.mDotCond(), 1e-12);
    ExpectPhysical(c, p);
}

TEST_F(BoosterCycleTest, ParallelStageWithNothingToTakeFallsBackToTheBypass)
{
    // All flash gas must pass the bypass valve: the parallel stage runs
    // without flow, its results fail, and the point is balanced again
    // without it.
    auto pack = test::BoosterPack(*catalogue, {"CTM-090"}, {"CTI-045"});
    pack->SetMinFlashBypassCap(1.0);
    TBoosterPoint p;
    p.QeLT = 3000.0;
    p.IntermLoad = TIntermediateLoad::Parallel;
    // Fresh solvers: a point starts its balance from the shares of the last.
    OrvekCycleCalcTranscriticalGbp c(*pack);
    test::Calc(c, p);
    ExpectPhysical(c, p);
    EXPECT_EQ(c.mDotPC(), 0.0);
    EXPECT_EQ(c.Perf_it().WComp, 0.0);
    p.IntermLoad = TIntermediateLoad::None;
    OrvekCycleCalcTranscriticalGbp bypassOnly(*pack);
    test::Calc(bypassOnly, p);
    EXPECT_NEAR(c.COP(), bypassOnly.COP(), 1e-9 * c.COP());
    EXPECT_NEAR(c.mDotCond(), bypassOnly.mDotCond(), 1e-9 * c.mDotCond());
}

TEST_F(BoosterCycleTest, HeatRecovery)
{
    auto pack = test::BoosterPack(*catalogue, {"CTM-090"}, {});
    OrvekCycleCalcTranscriticalGbp c(*pack);
    TBoosterPoint p;
    struct Case {
        const char* name;
        double TEndHR;
        bool recovers;
    } const cases[] = {
        {"below 5 K: none", -280.0, false},
        {"above the discharge temperature: none", 200.0, false},
        {"down to 30 C", 30.0, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        p.TEndHR = k.TEndHR;
        test::Calc(c, p);
        ExpectPhysical(c, p);
        if (k.recovers) {
            EXPECT_GT(c.QHeatRecovery(), 0.0);
            EXPECT_DOUBLE_EQ(c.T()[16], 30.0 + 273.15);
        } else {
            EXPECT_EQ(c.QHeatRecovery(), 0.0);
            EXPECT_EQ(c.H()[16], c.H()[15]);
        }
    }
}

TEST_F(BoosterCycleTest, ReceiverWithoutFlashGas)
{
    // Liquid leaves the gas cooler colder than the receiver: nothing flashes.
    auto pack = test::BoosterPack(*catalogue, {"CTM-090"}, {"CTI-045 [INV]"});
    pack->SetMinFlashBypassCap(0.0);
    OrvekCycleCalcTranscriticalGbp c(*pack);
    TBoosterPoint p;
    p.Pgc = 45.0;
    p.Tgo = -2.0;
    p.IntermLoad = TIntermediateLoad::Parallel;
    test::Calc(c, p);
    EXPECT_EQ(c.x_10(), 0.0);
    EXPECT_EQ(c.H()[10], c.H()[9]);
    EXPECT_EQ(c.mDotBP(), 0.0);
    EXPECT_EQ(c.mDotPC(), 0.0);
    EXPECT_EQ(c.H()[14], UnsetStatePoint);
    ExpectPhysical(c, p);
}

TEST_F(BoosterCycleTest, LiquidLineAndLtShares)
{
    auto pack = test::BoosterPack(*catalogue, {"CTM-090"}, {});
    OrvekCycleCalcTranscriticalGbp c(*pack);
    TBoosterPoint p;
    p.QSc = 1e-11; // no subcooling
    test::Calc(c, p);
    EXPECT_EQ(c.H()[17], c.H()[10]);
    // Without LT load the MT gas goes on unmixed.
    EXPECT_EQ(c.phiLtCap(), 0.0);
    EXPECT_EQ(c.H()[20], c.H()[8]);
    // With it, the LT flow is its load over the enthalpy it takes up.
    p.QeLT = 6000.0;
    p.QSc = 1000.0;
    test::Calc(c, p);
    EXPECT_NEAR(c.mDot()[18] * (p.hLtEvOut - c.H()[18]), p.QeLT, 1e-6 * p.QeLT);
    EXPECT_NEAR(c.phiLtCap(), c.mDot()[18] / c.mDotEvap(), 1e-9);
    EXPECT_NEAR((c.H()[10] - c.H()[17]) * c.mDotEvap(), p.QSc, 1e-6 * p.QSc);
    ExpectPhysical(c, p);
}

TEST_F(BoosterCycleTest, LiquidInjectionKeepsTheDischargeLimitAndADrySuction)
{
    auto pack = test::BoosterPack(*catalogue, {"CTM-090"}, {});
    OrvekCycleCalcTranscriticalGbp c(*pack);
    TBoosterPoint p;
    p.EtaT = 0.6;
    p.QeLT = 5000.0;
    p.TDiscMax = 150.0;
    test::Calc(c, p);
    const double TDiscFree = c.TDisc();
    EXPECT_EQ(c.LiqBypassCalc(), 0.0);
    p.TDiscMax = TDiscFree - 10.0;
    const TWarnings w = test::Calc(c, p);
    EXPECT_GT(c.LiqBypassCalc(), 0.0);
    EXPECT_FALSE(w.Contains(wTDiscTooHigh));
    EXPECT_LT(c.TDisc(), p.TDiscMax + 1.0);
    EXPECT_GE(c.H()[0], pack->Refrig().HDewP(c.P()[0], -1, -1));
    ExpectPhysical(c, p);
}

TEST_F(BoosterCycleTest, LiquidInjectionBringsTheSuctionToTheSuperheatTheCompressorsAdmit)
{
    // The MT suction line superheats its gas by 55 K, and the mixed suction
    // gas lies beyond the 40 K the MT compressors' data admit; injected
    // liquid brings it back to that highest superheat (not to where the
    // rating's search for it starts when asked more, 30 K).
    auto pack = test::BoosterPack(*catalogue, {"CTM-090"}, {});
    OrvekCycleCalcTranscriticalGbp c(*pack);
    TBoosterPoint p;
    p.Pgc = 50.0;
    p.Tgo = 10.0;
    p.DTshNonUse = 45.0;
    p.QeLT = 4000.0;
    test::Calc(c, p);
    EXPECT_GT(c.LiqBypassCalc(), 0.0);
    EXPECT_GT(c.mDot()[21], 0.0);
    EXPECT_NEAR(c.T()[0] - (p.Te + 273.15), 40.0, 0.1);
    ExpectPhysical(c, p);
}

TEST_F(BoosterCycleTest, SpeedsBecomeDisplacementShares)
{
    auto pack = test::BoosterPack(*catalogue, {"CTM-090 [INV]", "CTM-090"}, {});
    OrvekCycleCalcTranscriticalGbp c(*pack);
    TBoosterPoint p;
    p.ConvSpeedCap = true;
    p.Cap = {35.0, 100.0}; // half of the 70 Hz top speed
    test::Calc(c, p);
    const double V35 = pack->GetCompressor(0).Perf().VDisp;
    EXPECT_NEAR(c.Cap()[0], 50.0, 1e-9);
    EXPECT_NEAR(c.Cap()[1], 100.0, 1e-9);
    const double V70 = 2.0 * V35;
    const double V100 = pack->GetCompressor(1).Perf().VDisp;
    EXPECT_NEAR(c.PackCompCap(), (V35 + V100) / (V70 + V100) * 100.0, 1e-9);
    ExpectPhysical(c, p);
}

TEST_F(BoosterCycleTest, ParallelCompressorsReportDisplacementShares)
{
    // More flash gas than the parallel compressors take: the speed
    // compressor runs at its 70 Hz top speed and reports its whole
    // displacement, 100 %, like the step compressor beside it.
    auto pack = test::BoosterPack(*catalogue, {"CTM-090", "CTM-090", "CTM-090"}, {"CTI-045 [INV]", "CTI-045"});
    pack->SetMinFlashBypassCap(0.0);
    OrvekCycleCalcTranscriticalGbp c(*pack);
    TBoosterPoint p;
    p.Cap = {100.0, 100.0, 100.0};
    p.EtaT = 0.3;
    p.QeLT = 8000.0;
    p.IntermLoad = TIntermediateLoad::Parallel;
    test::Calc(c, p);
    ASSERT_GT(c.mDotBP(), 0.0);
    EXPECT_EQ(c.Cap_it(), (TkemCapCombination{100.0, 100.0}));
    EXPECT_DOUBLE_EQ(c.PackCompCap_it(), 100.0);
    ExpectPhysical(c, p);
    // Less flash gas: the speed compressor modulates, its entry the share of
    // its top-speed displacement.
    p.Tgo = 20.0;
    p.Pgc = 75.0;
    test::Calc(c, p);
    EXPECT_GT(c.Cap_it()[0], 0.0);
    EXPECT_LT(c.Cap_it()[0], 100.0);
    ExpectPhysical(c, p);
}

TEST_F(BoosterCycleTest, RunParallelCompression)
{
    {
        SCOPED_TRACE("no parallel compressor");
        auto pack = test::BoosterPack(*catalogue, {"CTM-090"}, {});
        OrvekCycleCalcTranscriticalGbp c(*pack);
        test::Calc(c, TBoosterPoint{});
        EXPECT_FALSE(c.RunParallelCompression());
        EXPECT_FALSE(c.ParallelCompressorRunning());
    }
    auto pack = test::BoosterPack(*catalogue, {"CTM-090", "CTM-090"}, {"CTI-045 [INV]"});
    pack->SetMinFlashBypassCap(0.0);
    OrvekCycleCalcTranscriticalGbp c(*pack);
    TBoosterPoint p;
    p.Cap = {100.0, 100.0};
    p.IntermLoad = TIntermediateLoad::Parallel;
    test::Calc(c, p);
    ASSERT_GT(c.Perf_it().VSuc, 1e-5);
    pack->SetMinParallelCap(0.0);
    EXPECT_TRUE(c.RunParallelCompression());
    // The least speed times a share far above the flash gas: not running.
    pack->SetMinParallelCap(1e6);
    EXPECT_FALSE(c.RunParallelCompression());
    EXPECT_FALSE(c.ParallelCompressorRunning());
}

//! One configuration of the booster grid.
struct TGridCase {
    const char* name;
    std::vector<std::string> main;
    std::vector<std::string> parallel;
    TIntermediateLoad load;
    double EtaT;
    double QeLT;
    double QeAC;
    double QSc;
    double TDiscMax;
    double TEndHR;
};

void PrintTo(const TGridCase& c, std::ostream* os)
{
    *os << c.name;
}

const TGridCase GridCases[] = {
    {"standard booster with LT load and heat exchanger",
     {"CTM-090", "CTM-090", "CTM-090"},
     {},
     TIntermediateLoad::None,
     0.3,
     8000.0,
     0.0,
     0.0,
     150.0,
     -273.15},
    {"parallel compression",
     {"CTM-090", "CTM-090"},
     {"CTI-045 [INV]", "CTI-045"},
     TIntermediateLoad::Parallel,
     0.3,
     8000.0,
     0.0,
     0.0,
     150.0,
     -273.15},
    {"air-conditioning load with subcooled liquid line",
     {"CTM-090", "CTM-090"},
     {"CTI-045 [INV]"},
     TIntermediateLoad::AC,
     0.2,
     6000.0,
     8000.0,
     1500.0,
     150.0,
     -273.15},
    {"liquid injection for the discharge limit",
     {"CTM-090", "CTM-090"},
     {},
     TIntermediateLoad::None,
     0.5,
     8000.0,
     0.0,
     0.0,
     100.0,
     -273.15},
    {"heat recovery", {"CTM-090", "CTM-090"}, {}, TIntermediateLoad::None, 0.0, 8000.0, 0.0, 0.0, 150.0, 25.0},
    {"parallel compression, liquid injection, subcooling and heat recovery",
     {"CTM-090", "CTM-126"},
     {"CTI-090", "CTI-045"},
     TIntermediateLoad::Parallel,
     0.4,
     10000.0,
     0.0,
     2000.0,
     100.0,
     30.0},
};

class BoosterGridTest : public BoosterCycleTest, public testing::WithParamInterface<TGridCase> {};

//! Gas-cooler outlet temperature (°C) and pressure (bar) of the optimum-COP
//! law for an ambient (°C): subcritical up to 20 °C, transcritical from 27 °C,
//! 3 K approach, the booster polynomial of the high-pressure control tests.
std::pair<double, double> GasCoolerFor(double TAmb)
{
    static const TRefrigerantWrapper r744("R744", false, "", "");
    static const TkemHeatRecovery hr;
    TOptimumCopCalc law(&r744);
    const TTransPolyParams boosterLaw = {29.0, -1.5115, 0, 0.1528, 0, 0, -0.0017};
    law.StoreControlParams(hr, 27.0, 20.0, 10.0, 8.0, 2.0, 3.0, 0.0, 0.0, 45.0, 0.0, boosterLaw);
    double Tgo = TAmb + 3.0;
    for (int i = 0; i < 3; ++i)
        Tgo = law.TgoFromGasCooler(Tgo, TAmb, 1.0);
    return {Tgo, law.CalcGasCoolerPressure(Tgo)};
}

TEST_P(BoosterGridTest, ConvergesClosesItsBalancesAndLosesCopWithTheAmbient)
{
    const TGridCase& g = GetParam();
    auto pack = test::BoosterPack(*catalogue, g.main, g.parallel);
    pack->SetMinParallelCap(0.0);
    pack->SetMinFlashBypassCap(0.0);
    OrvekCycleCalcTranscriticalGbp c(*pack);
    double lastCop = 1e300;
    for (const double TAmb : {0.0, 10.0, 20.0, 30.0, 40.0}) {
        const auto [Tgo, Pgc] = GasCoolerFor(TAmb);
        SCOPED_TRACE(testing::Message() << "ambient " << TAmb << " C, " << Pgc << " bar, outlet " << Tgo << " C");
        TBoosterPoint p;
        p.Pgc = Pgc;
        p.Tgo = Tgo;
        p.TInterm = g.load == TIntermediateLoad::AC ? 6.0 : 0.0;
        p.TeAC = 3.0;
        p.EtaT = g.EtaT;
        p.QeLT = g.QeLT;
        p.QeAC = g.QeAC;
        p.QSc = g.QSc;
        p.TDiscMax = g.TDiscMax;
        p.TEndHR = g.TEndHR;
        p.IntermLoad = g.load;
        p.Cap.assign(g.main.size(), 100.0);
        TWarnings w;
        ASSERT_NO_THROW(w = test::Calc(c, p));
        EXPECT_FALSE(w.Contains(wResultsAccuracy));
        ExpectPhysical(c, p);
        EXPECT_LT(c.COP(), lastCop);
        lastCop = c.COP();
    }
}

INSTANTIATE_TEST_SUITE_P(Configurations, BoosterGridTest, testing::ValuesIn(GridCases));

} // namespace
} // namespace glacimo
