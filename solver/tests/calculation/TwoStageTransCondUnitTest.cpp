//! The two-stage transcritical condensing-unit cycle on the catalogue's MT
//! units with vapour injection and its LT units: the ambients 0 to 40 °C with
//! their balances, the searches and the edge cases of the cycle.

#include "TwoStageTestSupport.h"

#include "calculation/SolverInterfaceErrors.h"
#include "calculation/cycles/OrvekCycleCalcDelegate.h"
#include "calculation/cycles/TCycleCalcTwoStageTransCondUnit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace glacimo {
namespace {

class TwoStageCondUnit : public test::CycleTest {
protected:
    static void SetUpTestSuite() { catalogue = std::make_unique<test::TCatalogue>(false); }
    static void TearDownTestSuite() { catalogue.reset(); }
    void SetUp() override
    {
        test::CycleTest::SetUp();
        ASSERT_TRUE(catalogue->Loaded());
    }

    static TCycleInputsSubCuTandem MtInputs(const TkemCompressorPackModel& mt, double TAmbK)
    {
        TCycleInputsSubCuTandem in;
        in.TeK = 263.15;
        in.DTshSuc = 5.0;
        in.DTshSucAdd = 5.0;
        in.Volt = 400.0;
        for (int i = 0; i < mt.NCompModels(); ++i) {
            in.CompCap.push_back(mt.GetCompressor(i).MaxCapacity());
            if (mt.GetCompressor(i).CompressorPoly().IsTandemCompressor())
                in.CompCap.push_back(100.0);
        }
        in.DiscAmb.TAmb = TAmbK;
        return in;
    }

    static TCycleInputsSubCuTandem LtInputs(const TkemCompressorPackModel& lt, double QeCst)
    {
        TCycleInputsSubCuTandem in;
        in.TeK = 238.15;
        in.DTshSuc = 5.0;
        in.DTshSucAdd = 5.0;
        in.EtaT = 0.3;
        in.Volt = 400.0;
        for (int i = 0; i < lt.NCompModels(); ++i)
            in.CompCap.push_back(lt.GetCompressor(i).MaxCapacity());
        in.QeCst = QeCst;
        return in;
    }

    //! MT units, LT units and the cycle on them, initialised.
    struct TSystem {
        std::unique_ptr<TkemCompressorPackModel> mt, lt;
        std::unique_ptr<TCycleCalcTwoStageTransCondUnit> cycle;
    };
    static TSystem System(const std::string& mtUnit, const std::string& ltUnit)
    {
        TSystem s{test::CataloguePack(*catalogue, {mtUnit}), test::CataloguePack(*catalogue, {ltUnit}), nullptr};
        s.cycle = std::make_unique<TCycleCalcTwoStageTransCondUnit>(*s.mt);
        s.cycle->InitCalculations(*s.lt);
        return s;
    }

    static std::unique_ptr<test::TCatalogue> catalogue;
};

std::unique_ptr<test::TCatalogue> TwoStageCondUnit::catalogue;

//! A condensing unit of the catalogue: MT units and LT units.
struct TCondUnitCase {
    std::vector<std::string> mt;
    std::vector<std::string> lt;
};

class TwoStageCondUnitGrid : public TwoStageCondUnit, public ::testing::WithParamInterface<TCondUnitCase> {};

//! Every point converges, or ends unsolved with its warning; every solved
//! point closes its balances.
TEST_P(TwoStageCondUnitGrid, ConvergesAndClosesItsBalances)
{
    const TCondUnitCase& c = GetParam();
    auto mt = test::CataloguePack(*catalogue, c.mt);
    auto lt = test::CataloguePack(*catalogue, c.lt);
    const TRefrigerantWrapper& r744 = mt->Refrig();
    TCycleCalcTwoStageTransCondUnit cycle(*mt);
    cycle.InitCalculations(*lt);
    int solved = 0;
    int points = 0;
    for (double QeLt : {0.0, 2500.0}) {
        for (double TAmbC : test::GridAmbients()) {
            SCOPED_TRACE(testing::Message() << c.mt.front() << " / " << c.lt.front() << ", LT load " << QeLt
                                            << " W, ambient " << TAmbC << " C");
            ++points;
            const TWarnings w = cycle.CalcCycle(MtInputs(*mt, TAmbC + 273.15), LtInputs(*lt, QeLt));
            if (cycle.MtResults().TsucCalc == 0.0) {
                EXPECT_TRUE(w.Contains(wOutOfEnvelope) || w.Contains(wCapTooLow) || w.Contains(wInjPressureLimited))
                    << "unsolved without a reason, warnings " << w.Mask();
                continue;
            }
            ++solved;
            TkemPackResults R;
            TkemPackResults L;
            cycle.StoreResults(R);
            cycle.StoreResultsLT(L);
            EXPECT_EQ(R.P, L.P);
            const double scale = test::BalanceScale(R);
            test::ExpectReceiverCloses(R, scale);
            const double injected = R.PackPerf.mDotInj;
            if (R.mDot[9] >= injected) {
                // The flash gas covers the injection: the suction gets the rest.
                EXPECT_LE(test::SuctionFlowMismatch(R), 0.01);
                EXPECT_LE(test::EnergyImbalance(R, L), 0.02);
            }
            if (std::fabs(injected - R.mDot[9]) <= 0.01 * R.mDot[9]) {
                EXPECT_EQ(R.mDot[10], 0.0);
            }
            for (int n = 0; n < 37; ++n)
                test::ExpectOneR744State(r744, R, n);
            const TkemPackResults& M = cycle.MtResults();
            EXPECT_LE(M.pSuc, M.pInj);
            EXPECT_LE(M.pInj, M.pDisc);
            EXPECT_NEAR(M.pLiq, M.pInj, 1e-9);
            // The MT capacity counts the LT heat: added with MT evaporator flow.
            const double sign = R.mDot[12] / R.mDot[0] < 0.01 ? -1.0 : 1.0;
            EXPECT_NEAR(M.Qe, (R.H[13] - R.H[12]) * R.mDot[12] + sign * cycle.QcLt(), 1e-6 * std::fabs(M.Qe));
            EXPECT_NEAR(cycle.QcLt(), (R.H[30] - R.H[8]) * R.mDot[30], 1e-9 * scale);
            EXPECT_NEAR(M.TDisc, R.T[1], 1e-9);
            EXPECT_NEAR(M.TLiquid, R.T[8], 1e-9);
            if (QeLt > 0.0) {
                // Met within the search's tolerance, unless even the least LT
                // capacity covers more.
                EXPECT_TRUE(std::fabs(cycle.QeLt() - QeLt) <= 0.01 * QeLt || cycle.QeLt() > QeLt) << cycle.QeLt();
            }
        }
    }
    EXPECT_GT(solved, 0);
    std::cout << c.mt.front() << ": " << solved << " of " << points << " points solved\n";
}

INSTANTIATE_TEST_SUITE_P(
    CatalogueUnits, TwoStageCondUnitGrid,
    ::testing::Values(TCondUnitCase{{"UMT-045"}, {"ULT-030"}}, TCondUnitCase{{"UMT-090"}, {"ULT-060"}},
                      TCondUnitCase{{"UMT-180 Tandem"}, {"ULT-030"}}, TCondUnitCase{{"UMT-250 Tandem"}, {"ULT-060"}}),
    [](const testing::TestParamInfo<TCondUnitCase>& param) { return "Unit" + std::to_string(param.index); });

TEST_F(TwoStageCondUnit, RegisteredUnderItsClassName)
{
    auto mt = test::CataloguePack(*catalogue, {"UMT-090"});
    OrvekCycleCalcDelegate delegate(*mt);
    OrvekCycleCalc* found = delegate.ActivateCycleType("TCycleCalcTwoStageTransCondUnit");
    ASSERT_NE(found, nullptr);
    EXPECT_NE(dynamic_cast<TCycleCalcTwoStageTransCondUnit*>(found), nullptr);
    EXPECT_EQ(delegate.ActivateCycleType("tcyclecalctwostagetranscondunit"), nullptr);
}

TEST_F(TwoStageCondUnit, RefusesPacksItCannotCalculate)
{
    auto injecting = test::CataloguePack(*catalogue, {"UMT-090"});
    auto plain = test::CataloguePack(*catalogue, {"CTM-090"});
    auto lt = test::CataloguePack(*catalogue, {"ULT-030"});
    auto ltInjecting = test::CataloguePack(*catalogue, {"QJ16KD-TF"});
    TCycleCalcTwoStageTransCondUnit withoutInjection(*plain);
    std::string message = test::ErrorMessage<EInvalidStage>([&] { withoutInjection.InitCalculations(*lt); });
    EXPECT_NE(message.find("without vapour injection"), std::string::npos) << message;
    TCycleCalcTwoStageTransCondUnit cycle(*injecting);
    message = test::ErrorMessage<EInvalidStage>([&] { cycle.InitCalculations(*ltInjecting); });
    EXPECT_NE(message.find("LT compressors with vapour injection"), std::string::npos) << message;
    // Without an LT pack the point fails rather than raising.
    const TWarnings w = cycle.CalcCycle(MtInputs(*injecting, 293.15), LtInputs(*lt, 0.0));
    EXPECT_EQ(cycle.MtResults().TsucCalc, 0.0);
    EXPECT_TRUE(w.Empty());
}

TEST_F(TwoStageCondUnit, LtPackOffDischargesAtItsSuctionState)
{
    const TSystem s = System("UMT-090", "ULT-030");
    const auto& [mt, lt, cyclePtr] = s;
    TCycleCalcTwoStageTransCondUnit& cycle = *cyclePtr;
    TCycleInputsSubCuTandem ltIn = LtInputs(*lt, 0.0);
    ltIn.CompCap.assign(ltIn.CompCap.size(), 0.0);
    ltIn.VarSpeedFreq = 50.0;
    cycle.CalcCycle(MtInputs(*mt, 293.15), ltIn);
    ASSERT_GT(cycle.MtResults().TsucCalc, 0.0);
    const auto& p = cycle.Points();
    EXPECT_EQ(cycle.LtResults().PackCompCap, 0.0);
    EXPECT_NEAR(p.H[28], p.H[27], 0.1); // T27 is solved from H27 within 1 uK
    EXPECT_EQ(p.T[28], p.T[27]);
    EXPECT_EQ(p.mDot[25], 0.0);
    EXPECT_EQ(cycle.QeLt(), 0.0);
}

TEST_F(TwoStageCondUnit, GasCoolerPressureSearchOverTheAmbient)
{
    const TSystem s = System("UMT-090", "ULT-030");
    const auto& [mt, lt, cyclePtr] = s;
    TCycleCalcTwoStageTransCondUnit& cycle = *cyclePtr;
    // No pressure required: the ambient stays.
    TCycleInputsSubCuTandem in = MtInputs(*mt, 298.15);
    cycle.CalcCycle(in, LtInputs(*lt, 0.0));
    ASSERT_GT(cycle.MtResults().TsucCalc, 0.0);
    EXPECT_EQ(cycle.MtResults().TAmbCalc, 298.15);
    const double pAt25 = cycle.MtResults().pDisc;
    // 90 bar, above the units' pressure at 25 °C: the ambient that gives it.
    in.PgcPa = 9e6;
    ASSERT_LT(pAt25, in.PgcPa);
    cycle.CalcCycle(in, LtInputs(*lt, 0.0));
    ASSERT_GT(cycle.MtResults().TsucCalc, 0.0);
    EXPECT_GT(cycle.MtResults().TAmbCalc, 298.15);
    EXPECT_NEAR(cycle.MtResults().pDisc, 9e6, 0.01 * 9e6);
    // At 40 °C the units already discharge above 90 bar: no search.
    in.DiscAmb.TAmb = 313.15;
    cycle.CalcCycle(in, LtInputs(*lt, 0.0));
    ASSERT_GT(cycle.MtResults().pDisc, 9e6 + 0.1);
    EXPECT_EQ(cycle.MtResults().TAmbCalc, 313.15);
}

TEST_F(TwoStageCondUnit, DischargeLimitBelowTheSuctionTemperatureIsNoLimit)
{
    const TSystem s = System("UMT-090", "ULT-030");
    const auto& [mt, lt, cyclePtr] = s;
    TCycleCalcTwoStageTransCondUnit& cycle = *cyclePtr;
    TCycleInputsSubCuTandem in = MtInputs(*mt, 303.15);
    cycle.CalcCycle(in, LtInputs(*lt, 0.0));
    const double h1 = cycle.Points().H[1];
    in.TDiscMax = 250.0;
    cycle.CalcCycle(in, LtInputs(*lt, 0.0));
    ASSERT_GT(cycle.MtResults().TsucCalc, 0.0);
    EXPECT_NEAR(cycle.Points().H[1], h1, 1e-6 * h1);
}

TEST_F(TwoStageCondUnit, HeatRecoveryAndTheGasCoolerFans)
{
    const TSystem s = System("UMT-090", "ULT-030");
    const auto& [mt, lt, cyclePtr] = s;
    TCycleCalcTwoStageTransCondUnit& cycle = *cyclePtr;
    TCycleInputsSubCuTandem in = MtInputs(*mt, 303.15);
    // Heat recovery off (end temperature 0 K): point 4 is point 3, rated fans.
    cycle.CalcCycle(in, LtInputs(*lt, 0.0));
    ASSERT_GT(cycle.MtResults().TsucCalc, 0.0);
    const auto& p = cycle.Points();
    EXPECT_EQ(p.H[4], p.H[3]);
    EXPECT_EQ(p.T[4], p.T[3]);
    EXPECT_EQ(cycle.MtResults().QHeatRecovery, 0.0);
    const double WFan = cycle.MtResults().PackPerf.WFan;
    EXPECT_GT(WFan, 0.0);
    EXPECT_EQ(cycle.MtResults().WCondFan, WFan);
    const double fanSpeed = cycle.MtResults().FanSpeed.at(0);
    const double QcAll = cycle.Qc();

    // Heat recovered down to 50 °C: the gas cooler and its fans do less.
    in.TEndHrK = 323.15;
    cycle.CalcCycle(in, LtInputs(*lt, 0.0));
    ASSERT_GT(cycle.MtResults().TsucCalc, 0.0);
    const TkemPackResults& M = cycle.MtResults();
    EXPECT_GT(M.QHeatRecovery, 0.0);
    EXPECT_NEAR(p.T[4], 323.15, 1e-9);
    EXPECT_NEAR(M.Qc + M.QHeatRecovery, QcAll, 1e-6 * QcAll);
    EXPECT_LT(M.WCondFan, WFan);
    EXPECT_GT(M.WCondFan, 0.0);
    EXPECT_EQ(M.WCondTot, M.WCondFan);
    EXPECT_LE(M.FanSpeed.at(0), fanSpeed);

    // Ambient equal to the gas-cooler outlet: the rated fan power stays.
    in.DiscAmb.TAmb = M.TdSatCalc;
    cycle.CalcCycle(in, LtInputs(*lt, 0.0));
    if (cycle.MtResults().TsucCalc > 0.0 && std::fabs(cycle.MtResults().TdSatCalc - in.DiscAmb.TAmb) <= 0.01) {
        EXPECT_EQ(cycle.MtResults().WCondFan, cycle.MtResults().PackPerf.WFan);
    }
}

// Set by the superheat it adds, the LT suction heat exchanger heats the LT
// gas by it, at most to the receiver liquid's temperature: a superheat
// beyond gives the gas that temperature rather than none, so the heat it
// moves never falls as the superheat set rises, and the liquid gives up what
// the gas takes.
TEST_F(TwoStageCondUnit, LtExchangerSetBySuperheatHeatsTheGasAtMostToTheLiquid)
{
    const TSystem s = System("UMT-090", "ULT-030");
    const auto& [mt, lt, cyclePtr] = s;
    TCycleCalcTwoStageTransCondUnit& cycle = *cyclePtr;
    const auto& p = cycle.Points();
    double heatBefore = 0.0;
    // The LT gas leaves its suction line at -25 C.
    for (int superheat_K = 0; superheat_K <= 40; superheat_K += 2) {
        SCOPED_TRACE(superheat_K);
        TCycleInputsSubCuTandem ltIn = LtInputs(*lt, 2000.0);
        ltIn.EtaT = 0.0;
        ltIn.DTshIhx = superheat_K;
        cycle.CalcCycle(MtInputs(*mt, 303.15), ltIn);
        ASSERT_GT(cycle.MtResults().TsucCalc, 0.0);
        ASSERT_GT(p.mDot[27], 0.0);
        const double heat = p.mDot[27] * (p.H[27] - p.H[35]);
        EXPECT_NEAR(heat, p.mDot[11] * (p.H[8] - p.H[11]), 1e-9 * cycle.Qe());
        EXPECT_LE(p.T[27], p.T[8] + 1e-3);
        // The LT flow follows the LT load on the colder liquid.
        EXPECT_GE(heat, (1.0 - 1e-3) * heatBefore);
        if (superheat_K > 0) {
            EXPECT_GT(heat, 0.0);
        }
        heatBefore = heat;
    }
    // 40 K would carry the gas beyond the liquid: it leaves at the liquid's
    // temperature.
    EXPECT_NEAR(p.T[27], p.T[8], 1e-6);
}

TEST_F(TwoStageCondUnit, FixedSpeedLtUnitStartsFromItsRatedCapacity)
{
    // The fixed-speed LT unit reports no speed; its load search must not
    // start from 0 (off), which would end every point without capacity.
    const TSystem s = System("UMT-090", "ULT-060");
    const auto& [mt, lt, cyclePtr] = s;
    TCycleCalcTwoStageTransCondUnit& cycle = *cyclePtr;
    const TWarnings w = cycle.CalcCycle(MtInputs(*mt, 293.15), LtInputs(*lt, 4000.0));
    EXPECT_FALSE(w.Contains(wCapTooLow));
    EXPECT_GT(cycle.MtResults().TsucCalc, 0.0);
    EXPECT_GT(cycle.QeLt(), 0.0);
}

} // namespace
} // namespace glacimo
