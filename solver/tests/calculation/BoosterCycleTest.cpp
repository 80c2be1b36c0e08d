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
    if (c.mDotPC() > 0.0) return TIntermediateLoad::Parallel;
    if (c.mDotAC() > 0.0) return TIntermediateLoad::AC;
    return TIntermediateLoad::None;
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
        if (c.H()[i] == UnsetStatePoint || c.T()[i] == UnsetStatePoint || c.P()[i] == UnsetStatePoint) continue;
        SCOPED_TRACE(testing::Message() << "state point " << i);
        EXPECT_NEAR(c.T()[i], test::TemperatureOf(R, c.H()[i], c.P()[i]), 1e-3);
    }
    for (std::size_t i = 0; i < StatePointCount; ++i) EXPECT_GE(c.mDot()[i], -1e-12) << "state point " << i;
}

using BoosterCycleTest = test::CatalogueTest<false>;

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
    // The standard booster passes all flash gas through the bypass valve.
    EXPECT_NEAR(c.mDotBP(), c.x_10() * c.mDotCond(), 1e-12);
    EXPECT_EQ(c.H()[14], UnsetStatePoint);
    EXPECT_EQ(c.mDot()[14], 0.0);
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

void PrintTo(const TGridCase& c, std::ostream* os) { *os << c.name; }

const TGridCase GridCases[] = {
    {"standard booster with LT load and heat exchanger", {"CTM-090", "CTM-090", "CTM-090"}, {},
     TIntermediateLoad::None, 0.3, 8000.0, 0.0, 0.0, 150.0, -273.15},
    {"parallel compression", {"CTM-090", "CTM-090"}, {"CTI-045 [INV]", "CTI-045"}, TIntermediateLoad::Parallel,
     0.3, 8000.0, 0.0, 0.0, 150.0, -273.15},
    {"air-conditioning load with subcooled liquid line", {"CTM-090", "CTM-090"}, {"CTI-045 [INV]"},
     TIntermediateLoad::AC, 0.2, 6000.0, 8000.0, 1500.0, 150.0, -273.15},
    {"liquid injection for the discharge limit", {"CTM-090", "CTM-090"}, {}, TIntermediateLoad::None, 0.5, 8000.0,
     0.0, 0.0, 100.0, -273.15},
    {"heat recovery", {"CTM-090", "CTM-090"}, {}, TIntermediateLoad::None, 0.0, 8000.0, 0.0, 0.0, 150.0, 25.0},
    {"parallel compression, liquid injection, subcooling and heat recovery", {"CTM-090", "CTM-126"},
     {"CTI-090", "CTI-045"}, TIntermediateLoad::Parallel, 0.4, 10000.0, 0.0, 2000.0, 100.0, 30.0},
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
    for (int i = 0; i < 3; ++i) Tgo = law.TgoFromGasCooler(Tgo, TAmb, 1.0);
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
