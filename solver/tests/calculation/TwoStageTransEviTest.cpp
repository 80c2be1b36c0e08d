//! The two-stage transcritical cycle with vapour injection on catalogue
//! compressors: flash tank and economiser, with and without an AC load, over
//! the ambients of the high-pressure control law, and its edge cases.

#include "TwoStageTestSupport.h"

#include "calculation/SolverInterfaceErrors.h"
#include "calculation/cycles/OrvekCycleCalcTwoStageTransEvi.h"
#include "components/compressor/CompressorModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace glacimo {
namespace {

constexpr double TeMtK = 263.15;
constexpr double TeLtK = 238.15;

class TwoStageTransEvi : public test::CycleTest {
protected:
    static void SetUpTestSuite() { catalogue = std::make_unique<test::TCatalogue>(false); }
    static void TearDownTestSuite() { catalogue.reset(); }
    void SetUp() override
    {
        test::CycleTest::SetUp();
        ASSERT_TRUE(catalogue->Loaded());
    }

    //! MT inputs at the control law's point for the ambient, every unit at
    //! full capacity.
    static TCycleInputsTransCu MtInputs(const TkemCompressorPackModel& mt, double TAmbK, double QeAC = 0.0)
    {
        TCycleInputsTransCu in;
        in.TeK = TeMtK;
        in.TeItK = 271.15;
        in.DTshSuc = 5.0;
        in.DTshSucAdd = 5.0;
        in.DTshEvi = 5.0;
        in.DTshSucIT = 5.0;
        in.DTshSucITAdd = 2.0;
        in.DTpinchEcon = 3.0;
        in.Volt = 400.0;
        in.CompCap.assign(static_cast<std::size_t>(mt.NCompressors()), 100.0);
        in.CompCap_it.assign(static_cast<std::size_t>(mt.NCompressors_it()), 100.0);
        const test::TGasCoolerPoint gc = test::ControlLawPoint(mt.Refrig(), TAmbK, in.TeK);
        in.pgcPa = gc.pgcPa;
        in.TgoK = gc.TgoK;
        in.TintermK = 278.15;
        in.QeReqAC = QeAC;
        in.pMaxReceiver = 60e5;
        in.DiscAmb.TAmb = TAmbK;
        return in;
    }

    static TCycleInputsSubCu LtInputs(const TkemCompressorPackModel& lt, double QeCst = 0.0)
    {
        TCycleInputsSubCu in;
        in.TeK = TeLtK;
        in.DTshSuc = 5.0;
        in.DTshSucAdd = 5.0;
        in.Volt = 400.0;
        in.EtaT = 0.3;
        in.DTrefDesup = 5.0;
        for (int i = 0; i < lt.NCompModels(); ++i)
            in.CompCap.push_back(lt.GetCompressor(i).MaxCapacity());
        in.QeCst = QeCst;
        return in;
    }

    //! The MT and LT results of the last point.
    struct TResults {
        TkemPackResults mt, lt;
    };
    static TResults Store(const OrvekCycleCalcTwoStageTransEvi& cycle)
    {
        TResults r;
        cycle.StoreResults(r.mt);
        cycle.StoreResultsLT(r.lt);
        return r;
    }

    //! MT compressors, LT compressors and the cycle on them, initialised.
    struct TSystem {
        std::unique_ptr<TkemCompressorPackModel> mt, lt;
        std::unique_ptr<OrvekCycleCalcTwoStageTransEvi> cycle;
    };
    static TSystem System(const std::string& mtName, const std::string& ltName)
    {
        TSystem s{test::CataloguePack(*catalogue, {mtName}), test::CataloguePack(*catalogue, {ltName}), nullptr};
        s.cycle = std::make_unique<OrvekCycleCalcTwoStageTransEvi>(*s.mt);
        s.cycle->InitCalculations(*s.lt);
        return s;
    }

    static std::unique_ptr<test::TCatalogue> catalogue;
};

std::unique_ptr<test::TCatalogue> TwoStageTransEvi::catalogue;

//! A system of the injection configurations.
struct TEviCase {
    const char* name;
    std::vector<std::string> mt;
    std::vector<std::string> it;
    std::vector<std::string> lt;
    TVapourInjection injection;
    double QeAC; //!< W
    double QeLt; //!< LT load handed to the cycle (its LT compressors run at their set capacities), W
};

class TwoStageTransEviGrid : public TwoStageTransEvi, public ::testing::WithParamInterface<TEviCase> {};

//! Every point converges, or ends unsolved with its warning; every solved
//! point closes its balances.
TEST_P(TwoStageTransEviGrid, ConvergesAndClosesItsBalances)
{
    const TEviCase& c = GetParam();
    auto mt = test::CataloguePack(*catalogue, c.mt, c.it);
    auto lt = test::CataloguePack(*catalogue, c.lt);
    OrvekCycleCalcTwoStageTransEvi cycle(*mt);
    cycle.InitCalculations(*lt);
    const TRefrigerantWrapper& r744 = mt->Refrig();
    int solved = 0;
    int points = 0;
    for (double TAmbC : test::GridAmbients()) {
        SCOPED_TRACE(testing::Message() << c.name << ", ambient " << TAmbC << " C");
        ++points;
        const TCycleInputsTransCu in = MtInputs(*mt, TAmbC + 273.15, c.QeAC);
        const TCycleInputsSubCu ltIn = LtInputs(*lt, c.QeLt);
        const TWarnings w = cycle.CalcCycle(in, ltIn, 0.0, c.injection);
        const TResults r = Store(cycle);
        if (cycle.MtResults().TsucCalc == 0.0) {
            EXPECT_TRUE(w.Contains(wOutOfEnvelope) || w.Contains(wCapTooLow) || w.Contains(wInjPressureLimited))
                << "unsolved without a reason, warnings " << w.Mask();
            continue;
        }
        ++solved;
        const TkemPackResults& R = r.mt;
        const double scale = test::BalanceScale(R);
        test::ExpectReceiverCloses(R, scale);
        if (c.injection == TVapourInjection::Econ && !w.Contains(wInjPressureLimited)) {
            // Economiser held at its pinch: (m5 - m16)(H5 - H6) = m16 (H17 - H5).
            EXPECT_NEAR((R.mDot[5] - R.mDot[16]) * (R.H[5] - R.H[6]), R.mDot[16] * (R.H[17] - R.H[5]), 1e-9 * scale);
        }
        const double mismatch = test::SuctionFlowMismatch(R);
        EXPECT_LE(mismatch, 0.01);
        if (mismatch <= 0.01) {
            EXPECT_LE(test::EnergyImbalance(R, r.lt), 0.02);
        }
        for (int n = 0; n < 37; ++n)
            test::ExpectOneR744State(r744, R, n);
        const TkemPackResults& M = cycle.MtResults();
        EXPECT_LE(M.pSuc, M.pInj);
        EXPECT_LE(M.pInj, std::min(M.pDisc, M.pInjPaMax) + 1e-6);
        // Both packs carry the state points of the whole system.
        EXPECT_EQ(r.mt.H, r.lt.H);
        EXPECT_EQ(r.mt.mDot, r.lt.mDot);
        if (c.QeAC > 0.0) {
            // An AC stage whose compressors are outside their envelope here
            // (a gas-cooler pressure below their least discharge pressure) is
            // left out and says so; otherwise it serves its load.
            if (w.Contains(wParallelOutOfenvelope)) {
                EXPECT_EQ(M.Qe_it, 0.0);
                EXPECT_EQ(M.PackPerfIt.WComp, 0.0);
            } else {
                EXPECT_NEAR(M.Qe_it, c.QeAC, 0.01 * c.QeAC);
            }
        }
    }
    EXPECT_GT(solved, 0);
    std::cout << c.name << ": " << solved << " of " << points << " points solved\n";
}

INSTANTIATE_TEST_SUITE_P(
    CatalogueSystems, TwoStageTransEviGrid,
    ::testing::Values(
        TEviCase{"flash tank, CTL", {"QJ21KD-TF", "QJ28KD-TF"}, {}, {"CTL-060"}, TVapourInjection::Flash, 0.0, 0.0},
        TEviCase{"flash tank, two SLT with an LT load",
                 {"QJ16KD-TF", "QJ16KD-TF"},
                 {},
                 {"SLT-030 [INV]", "SLT-030"},
                 TVapourInjection::Flash,
                 0.0,
                 6000.0},
        TEviCase{"economiser, CTL", {"QJ21KD-TE", "QJ28KD-TE"}, {}, {"CTL-080"}, TVapourInjection::Econ, 0.0, 0.0},
        TEviCase{"economiser with AC on CTI",
                 {"QJ28KD-TE", "QJ36KD-TE"},
                 {"CTI-090 [INV]"},
                 {"CTL-060"},
                 TVapourInjection::Econ,
                 15000.0,
                 0.0}),
    [](const testing::TestParamInfo<TEviCase>& param) { return "System" + std::to_string(param.index); });

TEST_F(TwoStageTransEvi, RefusesLtCompressorsWithInjectionAndCalculationsWithoutInit)
{
    auto mt = test::CataloguePack(*catalogue, {"QJ21KD-TF"});
    auto ltInjecting = test::CataloguePack(*catalogue, {"QJ16KD-TF"});
    OrvekCycleCalcTwoStageTransEvi cycle(*mt);
    const TCycleInputsTransCu in = MtInputs(*mt, 303.15);
    const TCycleInputsSubCu ltIn = LtInputs(*ltInjecting);
    EXPECT_EQ(test::ErrorMessage<ESolverError>([&] { cycle.CalcCycle(in, ltIn, 0.0, TVapourInjection::Flash); }),
              "Forgot to call InitCalculations");
    const std::string message = test::ErrorMessage<EInvalidStage>([&] { cycle.InitCalculations(*ltInjecting); });
    EXPECT_NE(message.find("vapour injection"), std::string::npos) << message;
}

TEST_F(TwoStageTransEvi, LiquidTemperatureAtTheEvaporatingTemperatureIsRaised)
{
    const TSystem s = System("QJ21KD-TE", "CTL-060");
    const auto& [mt, lt, cyclePtr] = s;
    OrvekCycleCalcTwoStageTransEvi& cycle = *cyclePtr;
    TCycleInputsTransCu in = MtInputs(*mt, 298.15);
    in.TintermK = in.TeK;
    const TWarnings w = cycle.CalcCycle(in, LtInputs(*lt), 0.0, TVapourInjection::Econ);
    EXPECT_TRUE(w.Contains(wFlashTankPressureLimited));
    EXPECT_DOUBLE_EQ(cycle.MtResults().TLiquid, in.TeK + 1.0);
    EXPECT_NEAR(cycle.MtResults().pLiq, mt->Refrig().PDewT(in.TeK + 1.0), 1e-6);
}

TEST_F(TwoStageTransEvi, HighestInjectionPressureComesFromThisPointsInputs)
{
    const TSystem s = System("QJ28KD-TF", "CTL-060");
    const auto& [mt, lt, cyclePtr] = s;
    OrvekCycleCalcTwoStageTransEvi& cycle = *cyclePtr;
    const TRefrigerantWrapper& r744 = mt->Refrig();
    // 0 in the inputs: the lower of the critical pressure less 5 bar and the
    // gas-cooler pressure, or the compressors' own lower limit.
    const TCycleInputsTransCu hot = MtInputs(*mt, 313.15);
    ASSERT_EQ(hot.pInjPaMax, 0.0);
    cycle.CalcCycle(hot, LtInputs(*lt), 0.0, TVapourInjection::Flash);
    ASSERT_GT(cycle.MtResults().TsucCalc, 0.0);
    const double pMaxHot = cycle.MtResults().pInjPaMax;
    EXPECT_GT(pMaxHot, cycle.MtResults().pSuc);
    EXPECT_LE(pMaxHot, std::min(r744.PCK() - 5e5, hot.pgcPa));
    // A second point at a gas-cooler pressure below the first point's highest
    // injection pressure starts from its own inputs again.
    TCycleInputsTransCu cold = MtInputs(*mt, 273.15);
    ASSERT_LT(cold.pgcPa, pMaxHot);
    cycle.CalcCycle(cold, LtInputs(*lt), 0.0, TVapourInjection::Flash);
    ASSERT_GT(cycle.MtResults().TsucCalc, 0.0);
    EXPECT_LE(cycle.MtResults().pInjPaMax, cold.pgcPa);
    EXPECT_LE(cycle.MtResults().pInj, cold.pgcPa);
}

TEST_F(TwoStageTransEvi, FlashTankHeldAtTheReceiverLimit)
{
    const TSystem s = System("QJ28KD-TF", "CTL-060");
    const auto& [mt, lt, cyclePtr] = s;
    OrvekCycleCalcTwoStageTransEvi& cycle = *cyclePtr;
    TCycleInputsTransCu in = MtInputs(*mt, 308.15);
    in.pMaxReceiver = 38e5;
    const TWarnings w = cycle.CalcCycle(in, LtInputs(*lt), 0.0, TVapourInjection::Flash);
    ASSERT_GT(cycle.MtResults().TsucCalc, 0.0);
    EXPECT_TRUE(w.Contains(wInjPressureLimited));
    EXPECT_NEAR(cycle.Points().P[8], 38e5, 1e-6);
    EXPECT_NEAR(cycle.MtResults().pInj, 38e5, 1e-6);
}

TEST_F(TwoStageTransEvi, LtPackFailures)
{
    const TSystem s = System("QJ28KD-TF", "CTL-060");
    const auto& [mt, lt, cyclePtr] = s;
    OrvekCycleCalcTwoStageTransEvi& cycle = *cyclePtr;
    lt->SetCheckEnvelope(true);
    const TCycleInputsTransCu in = MtInputs(*mt, 303.15);

    // Outside the LT envelope: no search, no warning, nothing set.
    TCycleInputsSubCu outside = LtInputs(*lt);
    outside.TeK = 258.15;
    const TWarnings w = cycle.CalcCycle(in, outside, 0.0, TVapourInjection::Flash);
    EXPECT_TRUE(w.Empty()) << w.Mask();
    EXPECT_EQ(cycle.MtResults().TsucCalc, 0.0);
    for (int n = 0; n < 37; ++n) {
        EXPECT_EQ(cycle.Points().H[n], UnsetStatePoint) << n;
        EXPECT_EQ(cycle.Points().mDot[n], 0.0) << n;
    }

    // An LT pack that is off (no displacement) does not stop the MT side.
    TCycleInputsSubCu off = LtInputs(*lt);
    off.CompCap.assign(off.CompCap.size(), 0.0);
    cycle.CalcCycle(in, off, 0.0, TVapourInjection::Flash);
    EXPECT_GT(cycle.MtResults().TsucCalc, 0.0);
    EXPECT_EQ(cycle.Points().mDot[25], 0.0);
    EXPECT_GT(cycle.Points().mDot[12], 0.0);
}

TEST_F(TwoStageTransEvi, AllMtCapacitiesOffIsCapacityTooLow)
{
    auto mt = test::CataloguePack(*catalogue, {"QJ21KD-TF", "QJ21KD-TF"});
    auto lt = test::CataloguePack(*catalogue, {"CTL-060"});
    OrvekCycleCalcTwoStageTransEvi cycle(*mt);
    cycle.InitCalculations(*lt);
    TCycleInputsTransCu in = MtInputs(*mt, 303.15);
    in.CompCap = {0.001, 0.0};
    const TWarnings w = cycle.CalcCycle(in, LtInputs(*lt), 0.0, TVapourInjection::Flash);
    EXPECT_TRUE(w.Contains(wCapTooLow));
    EXPECT_EQ(cycle.MtResults().TsucCalc, 0.0);
    EXPECT_EQ(cycle.MtResults().PackPerf.WComp, 0.0);
    // The evaluation that failed leaves none of its states behind.
    for (int n = 0; n < 37; ++n) {
        EXPECT_EQ(cycle.Points().H[n], UnsetStatePoint) << n;
        EXPECT_EQ(cycle.Points().P[n], UnsetStatePoint) << n;
        EXPECT_EQ(cycle.Points().mDot[n], 0.0) << n;
    }
}

TEST_F(TwoStageTransEvi, ReceiverInletSubcooledLowersTheReceiverPressure)
{
    const TSystem s = System("QJ21KD-TE", "CTL-060");
    const auto& [mt, lt, cyclePtr] = s;
    OrvekCycleCalcTwoStageTransEvi& cycle = *cyclePtr;
    // 0 °C ambient: liquid at 6 °C from the gas cooler, receiver held for 20 °C.
    TCycleInputsTransCu in = MtInputs(*mt, 273.15);
    in.TintermK = 293.15;
    const TWarnings w = cycle.CalcCycle(in, LtInputs(*lt), 0.0, TVapourInjection::Econ);
    ASSERT_GT(cycle.MtResults().TsucCalc, 0.0);
    const auto& p = cycle.Points();
    EXPECT_LT(p.P[8], cycle.MtResults().pLiq - 10000.0);
    EXPECT_TRUE(w.Contains(wFlashTankPressureLimited));
    EXPECT_EQ(p.H[8], p.H[6]);
    EXPECT_EQ(p.mDot[9], 0.0);
}

TEST_F(TwoStageTransEvi, ReceiverInletSuperheatedIsAllVapour)
{
    const TSystem s = System("QJ28KD-TF", "CTL-060");
    const auto& [mt, lt, cyclePtr] = s;
    OrvekCycleCalcTwoStageTransEvi& cycle = *cyclePtr;
    // Gas leaving the gas cooler at 80 °C and 100 bar enters the flash tank
    // above its dew enthalpy: no liquid, and the LT and MT evaporators get
    // none. Whether or not the search settles, the last evaluation shows it.
    TCycleInputsTransCu in = MtInputs(*mt, 303.15);
    in.pgcPa = 100e5;
    in.TgoK = 353.15;
    cycle.CalcCycle(in, LtInputs(*lt), 0.0, TVapourInjection::Flash);
    const auto& p = cycle.Points();
    ASSERT_GT(p.H[6], mt->Refrig().HDewP(p.P[8], -1.0, -1.0));
    EXPECT_EQ(p.H[9], p.H[6]);
    EXPECT_EQ(p.mDot[8], 0.0);
    EXPECT_EQ(p.mDot[9], p.mDot[7]);
}

TEST_F(TwoStageTransEvi, DischargeTemperatureLimit)
{
    const TSystem s = System("QJ28KD-TF", "CTL-060");
    const auto& [mt, lt, cyclePtr] = s;
    OrvekCycleCalcTwoStageTransEvi& cycle = *cyclePtr;
    const TRefrigerantWrapper& r744 = mt->Refrig();
    TCycleInputsTransCu in = MtInputs(*mt, 298.15);
    in.DTshSucAdd = 20.0;
    cycle.CalcCycle(in, LtInputs(*lt), 0.0, TVapourInjection::Flash);
    ASSERT_GT(cycle.MtResults().TsucCalc, 0.0);
    const double T1free = cycle.Points().T[1];
    EXPECT_EQ(cycle.Points().mDot[15], 0.0);

    // A limit at or below the suction temperature is no limit.
    in.TDiscMax = 250.0;
    cycle.CalcCycle(in, LtInputs(*lt), 0.0, TVapourInjection::Flash);
    EXPECT_EQ(cycle.Points().mDot[15], 0.0);
    EXPECT_NEAR(cycle.Points().T[1], T1free, 0.5);

    // A limit 3 K below the free discharge: liquid injected into the suction
    // brings the (single) compressor to it.
    in.TDiscMax = T1free - 3.0;
    const TWarnings w = cycle.CalcCycle(in, LtInputs(*lt), 0.0, TVapourInjection::Flash);
    ASSERT_GT(cycle.MtResults().TsucCalc, 0.0) << w.Mask();
    const auto& p = cycle.Points();
    EXPECT_GT(p.mDot[15], 0.0);
    EXPECT_NEAR(p.H[1], r744.HTP(in.TDiscMax, p.P[1], 1, -1.0), 1000.0);
    EXPECT_LE(test::SuctionFlowMismatch(Store(cycle).mt), 0.01);

    // A limit that even saturated suction gas cannot meet: the compressors
    // take no liquid, the point has no solution and says why.
    in.TDiscMax = T1free - 40.0;
    const TWarnings unmet = cycle.CalcCycle(in, LtInputs(*lt), 0.0, TVapourInjection::Flash);
    EXPECT_EQ(cycle.MtResults().TsucCalc, 0.0);
    EXPECT_TRUE(unmet.Contains(wTDiscTooHigh)) << unmet.Mask();
    EXPECT_TRUE(unmet.Contains(wTcNotFound)) << unmet.Mask();
}

TEST_F(TwoStageTransEvi, DesuperheaterOfATenthOfAKelvinLeavesTheLtDischarge)
{
    const TSystem s = System("QJ28KD-TF", "CTL-060");
    const auto& [mt, lt, cyclePtr] = s;
    OrvekCycleCalcTwoStageTransEvi& cycle = *cyclePtr;
    TCycleInputsSubCu ltIn = LtInputs(*lt);
    ltIn.DTrefDesup = 0.1;
    cycle.CalcCycle(MtInputs(*mt, 298.15), ltIn, 0.0, TVapourInjection::Flash);
    ASSERT_GT(cycle.MtResults().TsucCalc, 0.0);
    EXPECT_EQ(cycle.Points().T[30], cycle.Points().T[29]);
    EXPECT_EQ(cycle.Points().H[30], cycle.Points().H[29]);
    EXPECT_EQ(cycle.LtResults().QHeatRecovery, 0.0);
    // 5 K take the LT heat of desuperheating off the MT suction.
    ltIn.DTrefDesup = 5.0;
    cycle.CalcCycle(MtInputs(*mt, 298.15), ltIn, 0.0, TVapourInjection::Flash);
    EXPECT_NEAR(cycle.Points().T[30], cycle.Points().T[29] - 5.0, 1e-9);
    EXPECT_GT(cycle.LtResults().QHeatRecovery, 0.0);
}

TEST_F(TwoStageTransEvi, EconomiserWarmerThanItsPinchCarriesTheInjectionFlow)
{
    const TSystem s = System("QJ28KD-TE", "CTL-060");
    const auto& [mt, lt, cyclePtr] = s;
    OrvekCycleCalcTwoStageTransEvi& cycle = *cyclePtr;
    // A pinch that puts the liquid outlet above the gas-cooler outlet: the
    // economiser cannot subcool, so the pinch search gives up and the
    // economiser follows the injection flow.
    TCycleInputsTransCu in = MtInputs(*mt, 298.15);
    in.DTpinchEcon = 40.0;
    const TWarnings w = cycle.CalcCycle(in, LtInputs(*lt), 0.0, TVapourInjection::Econ);
    ASSERT_GT(cycle.MtResults().TsucCalc, 0.0);
    EXPECT_TRUE(w.Contains(wInjPressureLimited));
    const TResults r = Store(cycle);
    EXPECT_NEAR(r.mt.mDot[16], r.mt.PackPerf.mDotInj, 1e-12);
    EXPECT_LE(test::SuctionFlowMismatch(r.mt), 1e-9);
}

//! An economiser system with an AC load over the ambient.
struct TEconomiserCase {
    const char* name;
    std::vector<std::string> it;
    double QeAC; //!< W
    double TeAcK;
};

class EconomiserInjectionFlow : public TwoStageTransEvi, public ::testing::WithParamInterface<TEconomiserCase> {};

//! Where the economiser is held at its pinch, the vapour it evaporates is what
//! the MT compressors' injection ports take, and the suction flow reaching the
//! compressors is what they rate: the injection pressure search ends with
//! both settled, not at the pressure where the suction enthalpy of an earlier
//! evaluation happened to balance.
TEST_P(EconomiserInjectionFlow, EconomiserFeedsThePortsWhatTheyTake)
{
    const TEconomiserCase& c = GetParam();
    auto mt = test::CataloguePack(*catalogue, {"QJ28KD-TE", "QJ28KD-TE"}, c.it);
    auto lt = test::CataloguePack(*catalogue, {"CTL-100"});
    OrvekCycleCalcTwoStageTransEvi cycle(*mt);
    cycle.InitCalculations(*lt);
    int held = 0;
    for (double TAmbC = 0.0; TAmbC <= 45.0; TAmbC += 2.5) {
        for (const double capacity : {100.0, 50.0}) {
            SCOPED_TRACE(testing::Message() << c.name << ", ambient " << TAmbC << " C, MT at " << capacity << " %");
            TCycleInputsTransCu in = MtInputs(*mt, TAmbC + 273.15, c.QeAC);
            in.TeItK = c.TeAcK;
            in.TintermK = 273.15;
            in.CompCap = {100.0, capacity};
            const TWarnings w = cycle.CalcCycle(in, LtInputs(*lt), 0.0, TVapourInjection::Econ);
            const TkemPackResults& M = cycle.MtResults();
            // Held at its pinch: solved, not limited, and the injection
            // pressure inside its range (at its highest the economiser may
            // still offer a little more than the ports take).
            if (M.TsucCalc == 0.0 || w.Contains(wInjPressureLimited) || M.pInj >= M.pInjPaMax - 1.0)
                continue;
            ++held;
            const TResults r = Store(cycle);
            const TkemPackResults& R = r.mt;
            EXPECT_LE(std::fabs(R.mDot[18] - R.PackPerf.mDotInj), 1e-3 * R.PackPerf.mDotSuc)
                << "economiser " << R.mDot[18] << " kg/s, injection ports " << R.PackPerf.mDotInj << " kg/s";
            EXPECT_LE(test::SuctionFlowMismatch(R), 1e-3);
        }
    }
    EXPECT_GT(held, 0);
}

INSTANTIATE_TEST_SUITE_P(
    AcLoads, EconomiserInjectionFlow,
    ::testing::Values(TEconomiserCase{"no AC", {}, 0.0, 278.15},
                      TEconomiserCase{"AC 5 kW on CTI-090 at 0 C", {"CTI-090"}, 5000.0, 273.15},
                      TEconomiserCase{"AC 20 kW on CTI-180 [INV] at 5 C", {"CTI-180 [INV]"}, 20000.0, 278.15},
                      TEconomiserCase{"AC 40 kW on two CTI-090 at 10 C", {"CTI-090", "CTI-090"}, 40000.0, 283.15}),
    [](const testing::TestParamInfo<TEconomiserCase>& param) { return "Case" + std::to_string(param.index); });

TEST_F(TwoStageTransEvi, CompressorsOffDischargeAtTheSuctionState)
{
    auto mt = test::CataloguePack(*catalogue, {"QJ28KD-TF"});
    const TRefrigerantWrapper& r744 = mt->Refrig();
    TCompressorPerformance perf;
    InitCompressorPerformance(perf);
    perf.mDotComp = perf.mDotSuc = 0.1;
    perf.WComp = 5000.0;
    double h = 0.0;
    double T = 0.0;
    two_stage::DischargeState(r744, perf, 0.005, 26e5, 90e5, {0.0, 0.0}, 270.0, h, T);
    EXPECT_EQ(T, 270.0);
    EXPECT_DOUBLE_EQ(h, r744.HTP(270.0, 26e5, 1, -1.0));
    // Running: the suction enthalpy plus the power not lost from the shell.
    perf.QComp = 250.0;
    two_stage::DischargeState(r744, perf, 100.0, 26e5, 90e5, {0.0, 0.0}, 270.0, h, T);
    EXPECT_NEAR(h, r744.HTP(270.0, 26e5, 1, -1.0) + 0.95 * 5000.0 / 0.1, 1e-6);
    EXPECT_NEAR(perf.fQ, 5.0, 1e-12);
}

TEST_F(TwoStageTransEvi, InjectionPressureLoweredByARatingSetsTheHighest)
{
    const TSystem s = System("QJ28KD-TF", "CTL-060");
    const auto& [mt, lt, cyclePtr] = s;
    OrvekCycleCalcTwoStageTransEvi& cycle = *cyclePtr;
    const TCycleInputsTransCu base = MtInputs(*mt, 303.15);
    // The compressor's own highest injection pressure at this point: a rating
    // above it comes back lowered to it.
    const double pSuc = mt->Refrig().PDewT(base.TeK);
    double pInjMax = 60e5;
    double DTsh = 10.0;
    TkemCompressorModel probe;
    probe.SetCompressorPoly(mt->GetCompressor(0).CompressorPoly());
    probe.CompEfficiency(pSuc, base.pgcPa, pInjMax, 290.0, 100.0, 0.0, 400.0, DTsh);
    ASSERT_LT(pInjMax, 60e5);
    struct TCase {
        double above; //!< input highest injection pressure above the compressor's, Pa
        bool lowered; //!< the rating sets the pack's highest injection pressure
    };
    for (const TCase& c : {TCase{60000.0, true}, TCase{40000.0, false}}) {
        SCOPED_TRACE(c.above);
        TCycleInputsTransCu in = base;
        in.pInjPaMax = pInjMax + c.above;
        cycle.CalcCycle(in, LtInputs(*lt), 0.0, TVapourInjection::Flash);
        ASSERT_GT(cycle.MtResults().TsucCalc, 0.0);
        EXPECT_NEAR(cycle.MtResults().pInjPaMax, c.lowered ? pInjMax : in.pInjPaMax, 1.0);
    }
}

TEST_F(TwoStageTransEvi, HighestSuperheatOfOneKelvinOrLessDoesNotLimit)
{
    const TSystem s = System("QJ28KD-TF", "CTL-060");
    const auto& [mt, lt, cyclePtr] = s;
    OrvekCycleCalcTwoStageTransEvi& cycle = *cyclePtr;
    double flow[3] = {};
    const double limits[3] = {0.0, 1.0, 5.0};
    for (int k = 0; k < 3; ++k) {
        TCycleInputsTransCu in = MtInputs(*mt, 303.15);
        in.DTshMax = limits[k];
        cycle.CalcCycle(in, LtInputs(*lt), 0.0, TVapourInjection::Flash);
        ASSERT_GT(cycle.MtResults().TsucCalc, 0.0);
        flow[k] = cycle.MtResults().PackPerf.mDotSuc;
    }
    EXPECT_NEAR(flow[1], flow[0], 1e-4 * flow[0]); // the points differ only by their start values
    // 5 K: denser suction gas than at the 10 K and more asked for.
    EXPECT_GT(flow[2], flow[0] * 1.005);
}

} // namespace
} // namespace glacimo
