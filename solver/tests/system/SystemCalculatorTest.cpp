// The system calculators on pack systems built as a project builds them:
// which packs run, which callbacks come, what the store receives, and how the
// warnings of a pack calculation are filed per stage.

#include "ExampleSystemFixture.h"
#include "ExamplePoints.h"

#include "base/CurrentConstants.h"
#include "base/StandardComponentDefaults.h"
#include "base/ThreadUnitSelection.h"
#include "calculation/interface/CycleSolverApi.h"
#include "calculation/interface/CycleSolverProject.h"
#include "calculation/interface/SystemCalculatorSetup.h"
#include "calculation/pack/PackResultLevels.h"
#include "calculation/pack/SubcriticalPackCalculation.h"
#include "calculation/packsystem/PackSystem.h"
#include "calculation/results/SystemResultsStore.h"
#include "calculation/system/BoosterSystem.h"
#include "components/compressor/TestCondition.h"
#include "components/pack/CompressorPackModel.h"
#include "components/selection/DunmereQuarryLibContainer.h"
#include "refrigerants/wrapper/RefrigerantWrapper.h"

#include <comshim/Com.h>

#include <gtest/gtest.h>

#include <vector>

namespace glacimo {
namespace {

constexpr double T0 = 273.15;

TEST(StageWarnings, MtBitsMoveToTheirStages)
{
    TkemCompressorPackModel mt, lt;
    lt.SetBooster(true);
    TStageWarnings w;
    w.handleCalcWarnings(lt, TWarnings{wPackOnOff});
    w.handleCalcWarnings(mt,
                         TWarnings{wTcNotFound, wParallelCap, wLtResultsAccuracy, wItPackOnOff, wParallelOutOfenvelope,
                                   wItResultsAccuracy, wLtFixedCapNotRespected, wLtCapTooLow, wLtTDiscTooHigh});
    EXPECT_EQ(w.MTWarnings.Mask(), TWarnings{wTcNotFound}.Mask());
    EXPECT_EQ(w.ITWarnings.Mask(), (TWarnings{wCapTooLow, wOutOfEnvelope, wPackOnOff, wResultsAccuracy}.Mask()));
    EXPECT_EQ(w.LTWarnings.Mask(),
              (TWarnings{wPackOnOff, wResultsAccuracy, wFixedCapNotRespected, wCapTooLow, wTDiscTooHigh}.Mask()));
    // A later LT set replaces the LT set with what was moved there.
    w.handleCalcWarnings(lt, TWarnings{wFlashGas});
    EXPECT_EQ(w.LTWarnings.Mask(), TWarnings{wFlashGas}.Mask());
    // The IT set is only added to.
    w.handleCalcWarnings(mt, TWarnings{});
    EXPECT_TRUE(w.ITWarnings.Contains(wCapTooLow));
    EXPECT_TRUE(w.MTWarnings.Empty());
}

//! A stage that found no operating point of one calculation: the system
//! type, the stage and the warning it carries, and whether an AC load is
//! asked of stage 3.
struct FailedStageRow {
    const char* name;
    TkemSystemType type;
    TWarnings TStageWarnings::*stage;
    TWarning warning;
    bool acLoad;
};

// The other stages of the point carry the failing stage's warning (stage 3
// only where it serves a load), in every configuration, and keep their own.
TEST(StageWarnings, AStageWithoutAnOperatingPointIsSaidByEveryStage)
{
    const TRefrigerantWrapper r744{"R744", false, "", ""};
    TkemPackResultLevels mt(1, 1), lt(1, 0);
    TkemSystemResultsStore store(0.0);
    store.AddResults(mt, nullptr, nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, ssOn, psNoLoad);
    store.AddResultsLT(lt, nullptr, nullptr, 0, 0, 0, 0, 0, 0, 0, 0, psNoLoad);
    const FailedStageRow rows[] = {
        {"standard booster, MT", stTwoStageTrans, &TStageWarnings::MTWarnings, wTcNotFound, false},
        {"parallel compression, MT", stTwoStageTransParallel, &TStageWarnings::MTWarnings, wTcNotFound, false},
        {"economiser with AC, MT", stTwoStageTransInjectEcon, &TStageWarnings::MTWarnings, wTcNotFound, true},
        {"economiser without AC, MT", stTwoStageTransInjectEcon, &TStageWarnings::MTWarnings, wTcNotFound, false},
        {"flash tank, MT", stTwoStageTransInjectFlash, &TStageWarnings::MTWarnings, wTcNotFound, false},
        {"flash tank, LT", stTwoStageTransInjectFlash, &TStageWarnings::LTWarnings, wTeNotFound, false},
        {"economiser with AC, AC", stTwoStageTransInjectEcon, &TStageWarnings::ITWarnings, wTcNotFound, true},
    };
    for (const FailedStageRow& row : rows) {
        SCOPED_TRACE(row.name);
        TStageWarnings w;
        w.LTWarnings.Include(wPackOnOff);
        w.MTWarnings.Include(wCapTooLow);
        (w.*row.stage).Include(row.warning);
        AddResultWarnings(store, row.type, row.acLoad, true, r744, w);
        EXPECT_TRUE(w.LTWarnings.Contains(row.warning) && w.LTWarnings.Contains(wPackOnOff));
        EXPECT_TRUE(w.MTWarnings.Contains(row.warning) && w.MTWarnings.Contains(wCapTooLow));
        const bool thirdStageServes = row.acLoad || row.type == stTwoStageTransParallel;
        EXPECT_EQ(w.ITWarnings.Contains(row.warning), thirdStageServes || row.stage == &TStageWarnings::ITWarnings);
    }
    // A point whose stages all found their operating point: nothing added.
    TStageWarnings w;
    w.MTWarnings.Include(wCapTooLow);
    AddResultWarnings(store, stTwoStageTransInjectEcon, true, true, r744, w);
    EXPECT_EQ(w.MTWarnings.Mask(), TWarnings{wCapTooLow}.Mask());
    EXPECT_TRUE(w.LTWarnings.Empty());
    EXPECT_TRUE(w.ITWarnings.Empty());
}

TEST(PackSystem, NewSystemAndPackNames)
{
    TkemPackSystem s;
    EXPECT_EQ(s.SystemType(), stOneStage);
    EXPECT_EQ(s.LTProperties().Pack().DesignCondition().Te, DefaultTestConditionLT().Te);
    EXPECT_EQ(s.Properties().Pack().DesignCondition().Te, DefaultTestCondition().Te);
    EXPECT_EQ(s.ACProperties().Pack().DesignCondition().Te, DefaultTestCondition().Te);
    s.SetSystemName("S1");
    EXPECT_EQ(s.Properties().Pack().PackName(), "S1");
    s.SetPackNameSuffix(" MT", " LT");
    EXPECT_EQ(s.Properties().Pack().PackName(), "S1 MT");
    EXPECT_EQ(s.LTProperties().Pack().PackName(), "S1 LT");
}

//! One callback call as the calculator made it.
struct Callback {
    bool booster;
    bool isLt;
    TWarnings warnings;
};

class SystemCalculators : public ExampleSystemFixture {
protected:
    //! Builds the pack system of Point as a calculation does and runs its
    //! calculator; the callbacks are recorded.
    void Run(const example::ExamplePoint& Point, TkemSystemState State = ssOn)
    {
        TCycleSolverProject project;
        FillProject(Point, project);
        calc = TSystemCalculator(); // before the system it works on
        system = std::make_unique<TkemPackSystem>();
        project.ConfigPackSystem(*Container(), *system);
        calc = CreateSystemCalculator(*system, TIntermediateLoad::None, Point.Inputs);
        calls.clear();
        store = std::make_unique<TkemSystemResultsStore>(0.0);
        RunSystemCalculator(
            calc, Point.Inputs, 0.0, State,
            [this](const TkemPackResults&, TkemCompressorPackModel& pack, TkemSuctionSide&, TWarnings w, double,
                   bool isLt) {
                calls.push_back({pack.Booster(), isLt, w});
            },
            *store);
    }

    std::unique_ptr<TkemPackSystem> system;
    TSystemCalculator calc;
    std::unique_ptr<TkemSystemResultsStore> store;
    std::vector<Callback> calls;
};

TEST_F(SystemCalculators, BoosterWithoutLtLoadRunsOnlyTheMtPack)
{
    example::ExamplePoint p = example::DesignPoint(STANDARD_BOOSTER, T0 + 25.0);
    p.Inputs.QeReqLT = 0.0;
    Run(p);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_FALSE(calls[0].booster);
    EXPECT_FALSE(calls[0].isLt);
    EXPECT_EQ(store->PackStateLT(), psNoLoad);
    EXPECT_EQ(store->PackState(), psOn);
    EXPECT_EQ(store->WeightCalcLT()->Qe, 0.0);
    EXPECT_NEAR(store->WeightCalcLT()->TAmbCalc, T0 + 25.0, 1e-9);
    EXPECT_NEAR(store->WeightCalc().Qe, p.Inputs.QeReqMT, 0.01 * p.Inputs.QeReqMT);
}

TEST_F(SystemCalculators, BoosterCallbacksLtFirstThenMt)
{
    Run(example::DesignPoint(STANDARD_BOOSTER, T0 + 10.0));
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_TRUE(calls[0].booster && calls[0].isLt);
    EXPECT_FALSE(calls[1].booster || calls[1].isLt);
    EXPECT_NEAR(store->QeCondLT(), store->WeightCalcLT()->Qc, 1e-9);
}

TEST_F(SystemCalculators, ScheduledOffCallsBackNothing)
{
    for (const std::int32_t cycle : {STANDARD_BOOSTER, TAVRIN_QVI_ECO, COND_UNIT_QVI}) {
        SCOPED_TRACE(cycle);
        Run(example::DesignPoint(cycle), ssScheduledOff);
        EXPECT_TRUE(calls.empty());
        EXPECT_EQ(store->PackState(), psNoLoad);
        EXPECT_EQ(store->PackStateLT(), psNoLoad);
        EXPECT_EQ(store->SystemState(), ssScheduledOff);
    }
}

TEST_F(SystemCalculators, FullCapacityAndNoGivenLoad)
{
    // LT at full capacity: a negative LT load with a fixed pressure.
    example::ExamplePoint p = example::DesignPoint(STANDARD_BOOSTER);
    p.Inputs.QeReqLT = -1.0;
    p.Inputs.PgcFixed = 9e6;
    Run(p);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(store->WeightCalcLT()->PackCompCap, 100.0);
    // No MT load and no fixed pressure: the MT pack runs on the LT heat and
    // finds no condensing point.
    p = example::DesignPoint(STANDARD_BOOSTER);
    p.Inputs.QeReqMT = -1.0;
    Run(p);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_TRUE(calls[1].warnings.Contains(wTcNotFound));
}

TEST_F(SystemCalculators, InjectionWithoutAmbientFindsNoCondensingPoint)
{
    example::ExamplePoint p = example::DesignPoint(TAVRIN_QVI_FLASHTANK);
    p.Inputs.Tamb = 150.0;
    p.Inputs.PgcFixed = -2.0;
    Run(p);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().warnings.Mask(), TWarnings{wTcNotFound}.Mask());
    // Without MT load, LT load or IT load no balance runs and nothing calls back.
    p = example::DesignPoint(TAVRIN_QVI_ECO);
    p.Inputs.QeReqMT = 0.0;
    p.Inputs.QeReqLT = 0.0;
    Run(p);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(store->PackState(), psNoLoad);
}

TEST_F(SystemCalculators, InjectionCapacityAtAFixedPressure)
{
    // A negative MT load with a fixed pressure: the MT pack's capacity there.
    example::ExamplePoint p = example::DesignPoint(TAVRIN_QVI_FLASHTANK);
    p.Inputs.QeReqMT = -1.0;
    p.Inputs.PgcFixed = 9e6;
    Run(p);
    ASSERT_FALSE(calls.empty());
    EXPECT_FALSE(calls.back().warnings.Contains(wTcNotFound));
    EXPECT_GT(store->WeightCalc().Qe, 0.0);
    EXPECT_NEAR(store->WeightCalc().pDisc, 9e6, 1e-6 * 9e6);
    // Without a fixed pressure a negative MT load is no full-capacity request:
    // the load is 0 plus the LT heat, rated at the given ambient; the MT
    // evaporators then carry no flow, and the MT stage lifts the LT heat with
    // its power and no capacity warning.
    p.Inputs.PgcFixed = -1.0;
    Run(p);
    ASSERT_FALSE(calls.empty());
    EXPECT_FALSE(calls.back().warnings.Contains(wTcNotFound));
    EXPECT_FALSE(calls.back().warnings.Contains(wCapTooLow));
    EXPECT_GT(store->QeCondLT(), 0.0);
    EXPECT_NEAR(store->WeightCalc().Qe, store->QeCondLT(), 0.01 * store->QeCondLT());
    EXPECT_GT(store->WeightCalc().PackPerf.WComp, 0.0);
}

TEST_F(SystemCalculators, HeatRecoveryFollowsItsOutletTemperature)
{
    example::ExamplePoint p = example::DesignPoint(STANDARD_BOOSTER);
    for (const double TOut : {-1.0, 320.0}) {
        SCOPED_TRACE(TOut);
        p.Inputs.TMtHrOut = TOut;
        Run(p);
        EXPECT_EQ(calc.HrActiveMt, TOut > 100.0);
    }
}

} // namespace
} // namespace glacimo
