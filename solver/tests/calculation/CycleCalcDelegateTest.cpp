//! The delegate on catalogue packs: the design capacity of a pack by the
//! standard solver, the active solver that each caller must re-activate, a
//! tandem condensing unit, and a pack on a refrigerant without equations.

#include "BoosterTestSupport.h"

#include "base/Sentinels.h"
#include "base/SolverErrors.h"
#include "calculation/cycles/OrvekCycleCalcDelegate.h"
#include "calculation/cycles/OrvekCycleCalcStandard.h"
#include "calculation/cycles/OrvekCycleCalcTranscriticalGbp.h"
#include "components/compressor/TestCondition.h"

#include <gtest/gtest.h>

#include <string>

namespace glacimo {
namespace {

using test::TBoosterPoint;

class CycleCalcDelegateTest : public test::CatalogueTest<false> {};

TEST_F(CycleCalcDelegateTest, DesignCapacityOfATranscriticalPack)
{
    auto pack = test::BoosterPack(*catalogue, {"CTM-090", "CTM-090"}, {});
    pack->DesignCondition() = DefaultTestConditionTranscritical(); // -10 C, 10 K, 95 bar, 37 C
    OrvekCycleCalcDelegate delegate(*pack);
    for (const bool envelope : {true, false}) {
        SCOPED_TRACE(envelope);
        pack->SetCheckEnvelope(envelope);
        double Qe = 0.0;
        delegate.CapacityAtDesign(Qe);
        EXPECT_EQ(pack->CheckEnvelope(), envelope);
        EXPECT_EQ(pack->GetCompressor(1).CompressorPoly().CheckEnvelope(), envelope);
        EXPECT_GT(Qe, 0.0);
        EXPECT_EQ(Qe, delegate.Qe());
        // The transcritical variant ran, at the condition's pressure.
        EXPECT_DOUBLE_EQ(delegate.Standard().TcCalc(), 95.0);
        EXPECT_DOUBLE_EQ(delegate.Standard().P()[2], 95e5);
    }
    // Superheat: the condition's own without a suction temperature, else the
    // suction temperature less Te.
    struct Case {
        double T1, DTsh, Tsuc;
    } const cases[] = {{-300.0, 10.0, 0.0}, {5.0, 3.0, 5.0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.T1);
        pack->DesignCondition().T1 = k.T1;
        pack->DesignCondition().DTsh = k.DTsh;
        double Qe = 0.0;
        delegate.CapacityAtDesign(Qe);
        EXPECT_NEAR(delegate.Standard().TsucCalc(), k.Tsuc, 5e-3);
    }
    // Half the compressors, about half the capacity.
    double QeFull = 0.0;
    double QeHalf = 0.0;
    delegate.CapacityAtDesign({100.0, 100.0}, QeFull);
    delegate.CapacityAtDesign({100.0, 0.0}, QeHalf);
    EXPECT_NEAR(QeHalf / QeFull, 0.5, 0.01);
}

TEST_F(CycleCalcDelegateTest, EachCallerReactivatesItsSolverBeforeReading)
{
    auto pack = test::BoosterPack(*catalogue, {"CTM-090"}, {});
    pack->DesignCondition() = DefaultTestConditionTranscritical();
    OrvekCycleCalcDelegate delegate(*pack);
    test::Calc(delegate.TranscriticalGbp(), TBoosterPoint{});
    const double QeBooster = delegate.Qe();
    EXPECT_EQ(QeBooster, delegate.TranscriticalGbp().Qe());
    double QeDesign = 0.0;
    delegate.CapacityAtDesign(QeDesign);
    ASSERT_NE(QeDesign, QeBooster);
    // The capacity evaluation left the standard solver active ...
    EXPECT_EQ(delegate.Qe(), QeDesign);
    TkemPackResults res;
    delegate.StoreResults(res);
    EXPECT_EQ(res.Qe, QeDesign);
    // ... so the booster's caller reaches its solver again before reading.
    delegate.TranscriticalGbp();
    EXPECT_EQ(delegate.Qe(), QeBooster);
    delegate.StoreResults(res);
    EXPECT_EQ(res.Qe, QeBooster);
    EXPECT_EQ(res.x_int, delegate.TranscriticalGbp().x_10());
}

TEST_F(CycleCalcDelegateTest, RenewedBoosterSolverRunsAsANewDelegateDoes)
{
    // A booster MT pack with parallel compression carrying LT heat: a point
    // calculated by a renewed solver after a point of another suction mix
    // and gas-cooler state comes out as the first point of a new delegate,
    // to the last digit.
    auto pack = test::BoosterPack(*catalogue, {"CTM-180 [INV]", "CTM-180"}, {"CTI-045 [INV]"});
    TBoosterPoint a;
    a.Pgc = 85.0;
    a.Tgo = 33.0;
    a.QeLT = 15e3;
    a.Cap = {30.0, 100.0};
    a.ConvSpeedCap = true;
    a.IntermLoad = TIntermediateLoad::Parallel;
    TBoosterPoint b = a;
    b.Cap = {70.0, 0.0};
    b.Pgc = 60.0;
    b.Tgo = 20.0;
    b.QeLT = 0.0;
    b.IntermLoad = TIntermediateLoad::None;

    OrvekCycleCalcDelegate renewed(*pack);
    test::Calc(renewed.TranscriticalGbp(), b);
    OrvekCycleCalcTranscriticalGbp& fresh = renewed.RenewTranscriticalGbp();
    EXPECT_EQ(&fresh, &renewed.TranscriticalGbp());
    test::Calc(fresh, a);
    // The renewed solver is the active one.
    EXPECT_EQ(renewed.Qe(), fresh.Qe());

    OrvekCycleCalcDelegate first(*pack);
    OrvekCycleCalcTranscriticalGbp& alone = first.TranscriticalGbp();
    test::Calc(alone, a);
    ASSERT_GT(alone.Qe(), 0.0);
    EXPECT_EQ(fresh.Qe(), alone.Qe());
    EXPECT_EQ(fresh.Perf().WComp, alone.Perf().WComp);
    EXPECT_EQ(fresh.Perf_it().WComp, alone.Perf_it().WComp);
    EXPECT_EQ(fresh.RunParallelCompression(), alone.RunParallelCompression());
    for (std::size_t i = 0; i < StatePointCount; ++i) {
        SCOPED_TRACE("state point " + std::to_string(i));
        EXPECT_EQ(fresh.H()[i], alone.H()[i]);
        EXPECT_EQ(fresh.mDot()[i], alone.mDot()[i]);
    }
}

TEST_F(CycleCalcDelegateTest, PackOnARefrigerantWithoutEquationsGivesNoPoint)
{
    // Every property of such a refrigerant is NotDefValue: the point fails
    // and its results are cleared instead of carrying -1.1e38.
    auto pack = test::BoosterPack(*catalogue, {"CTM-090"}, {});
    pack->DesignCondition() = DefaultTestConditionTranscritical();
    pack->GetCompressor(0).CompressorPoly().SetRNumber("R134a");
    OrvekCycleCalcDelegate delegate(*pack);
    double Qe = 1.0;
    delegate.CapacityAtDesign(Qe);
    EXPECT_EQ(pack->RNumber(), "R134a");
    EXPECT_EQ(Qe, 0.0);
    EXPECT_EQ(delegate.Qc(), 0.0);
    const OrvekCycleCalcStandard& standard = delegate.Standard();
    for (std::size_t i = 0; i < StatePointCount; ++i) {
        EXPECT_EQ(standard.H()[i], UnsetStatePoint) << i;
        EXPECT_EQ(standard.mDot()[i], 0.0) << i;
    }
    OrvekCycleCalcTranscriticalGbp& booster = delegate.TranscriticalGbp();
    test::Calc(booster, TBoosterPoint{});
    EXPECT_EQ(booster.Qe(), 0.0);
    EXPECT_EQ(booster.H()[0], UnsetStatePoint);
}

class TandemUnitTest : public test::CatalogueTest<true> {};

TEST_F(TandemUnitTest, DesignCapacityRisesWithTheSteps)
{
    TkemCompressorPackModel pack;
    pack.AddCompressor(catalogue->Compressor("FX-CU-MT20 Tandem"));
    ASSERT_TRUE(pack.CondensingUnit());
    ASSERT_EQ(pack.NCompressors(), 2);
    OrvekCycleCalcDelegate delegate(pack);
    // The first unit by its speed (Hz), the second on or off.
    const TkemCapCombination steps[] = {{30.0, 0.0}, {60.0, 0.0}, {90.0, 0.0}, {90.0, 100.0}};
    double last = 0.0;
    for (const TkemCapCombination& cap : steps) {
        SCOPED_TRACE(testing::Message() << cap[0] << " + " << cap[1]);
        double Qe = 0.0;
        delegate.CapacityAtDesign(cap, Qe);
        const OrvekCycleCalcStandard& s = delegate.Standard();
        EXPECT_GT(Qe, last);
        last = Qe;
        // A physical point: the unit's own gas-cooler state, a COP of a
        // transcritical MT unit.
        const TkemCompressorModel& unit = pack.GetCompressor(0);
        EXPECT_DOUBLE_EQ(s.P()[2], unit.PDisc());
        EXPECT_DOUBLE_EQ(s.T()[3], unit.Tgo());
        EXPECT_GT(s.COP(), 1.0);
        EXPECT_LT(s.COP(), 4.0);
        EXPECT_EQ(s.Cap(), cap);
        EXPECT_DOUBLE_EQ(s.PackCompCap(), (cap[0] + cap[1]) / 2.0);
    }
}

TEST_F(TandemUnitTest, TandemModelMustBeLast)
{
    TkemCompressorPackModel pack;
    pack.AddCompressor(catalogue->Compressor("FX-CU-MT20 Tandem"));
    pack.AddCompressor(catalogue->Compressor("FX-CU-MT20 Tandem"));
    OrvekCycleCalcDelegate delegate(pack);
    double Qe = 0.0;
    EXPECT_THROW(delegate.CapacityAtDesign(Qe), ESolverError);
}

} // namespace
} // namespace glacimo
