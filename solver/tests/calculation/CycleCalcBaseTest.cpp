//! The solver base (result fields, clearing, the copy into a pack result),
//! the registry of solver classes and the delegate's active-solver rule.

#include "CycleTestSupport.h"

#include "base/Sentinels.h"
#include "base/SolverErrors.h"
#include "calculation/cycles/OrvekCycleCalc.h"
#include "calculation/cycles/OrvekCycleCalcDelegate.h"
#include "calculation/cycles/OrvekCycleCalcStandard.h"
#include "calculation/cycles/OrvekCycleCalcTranscriticalGbp.h"
#include "components/pack/CompressorPackModel.h"

#include <gtest/gtest.h>

namespace glacimo {
namespace {

//! A solver whose fields a test can write.
class TOpenCycleCalc : public OrvekCycleCalc {
public:
    using OrvekCycleCalc::OrvekCycleCalc;
    // Forwards to the base's default copy, so the StoreResults tests below exercise that copy
    // alone, with nothing added by a particular solver.
    void StoreResults(TkemPackResults& PackResults) const override { StoreResultsDefault(PackResults); }
    void SetPSuc(double p) { FPSuc = p; }
    void SetQe(double q) { FQe = q; }
    // The index counts units, not models: a tandem model takes two neighbouring entries. The entry
    // has to exist already, so fill the pack before building the solver on it.
    void SetCap(std::size_t i, double c) { FCap[i] = c; }
    void SetH(std::size_t i, double h) { FH[i] = h; }
};

//! A second registrable class, told apart by its Qe.
class TOtherCycleCalc : public TOpenCycleCalc {
public:
    // Set on construction, so that a read of Qe identifies the class without any cycle being
    // calculated.
    explicit TOtherCycleCalc(TkemCompressorPackModel& pack) : TOpenCycleCalc(pack) { SetQe(42.0); }
};

class CycleCalcBaseTest : public test::CycleTest {};

TEST_F(CycleCalcBaseTest, CapacityArraysHaveOneEntryPerUnit)
{
    TkemCompressorPackModel pack;
    pack.AddCompressor(test::OfflineCompressor("A"));
    pack.AddCompressor(test::OfflineCompressor("B", /*tandem=*/true));
    pack.AddParallelCompressor(test::OfflineCompressor("C"));
    const TOpenCycleCalc calc(pack);
    // A gives one entry and the tandem B two, so 1 + 2 = 3. C is counted in the separate array of
    // the parallel compressors.
    EXPECT_EQ(calc.Cap(), (TkemCapCombination{0.0, 0.0, 0.0}));
    EXPECT_EQ(calc.Cap_it(), (TkemCapCombination{0.0}));
    // Fields start at 0: a solver that never ran reports no capacity.
    EXPECT_EQ(calc.Qe(), 0.0);
    EXPECT_EQ(calc.Qc(), 0.0);
}

TEST_F(CycleCalcBaseTest, ClearResultsResetsResultsAndKeepsPressures)
{
    TkemCompressorPackModel pack;
    TOpenCycleCalc calc(pack);
    calc.SetPSuc(12345.0);
    calc.SetQe(7.0);
    calc.SetH(1, 4.0e5);
    calc.ClearResults();
    // Only H[1] was written beforehand; the T and P entries sample the other arrays at different
    // indices.
    EXPECT_EQ(calc.H()[1], UnsetStatePoint);
    EXPECT_EQ(calc.T()[49], UnsetStatePoint);
    EXPECT_EQ(calc.P()[25], UnsetStatePoint);
    EXPECT_EQ(calc.mDot()[1], 0.0);
    // The efficiency goes back to 1, not to 0 like the flows and capacities.
    EXPECT_EQ(calc.Perf().EtaIs, 1.0);
    EXPECT_EQ(calc.Qe(), 0.0);
    EXPECT_EQ(calc.PSuc(), 12345.0);
}

TEST_F(CycleCalcBaseTest, StoreResultsZeroesTowerFieldsOfAnAirCooledCondenser)
{
    TkemCompressorPackModel pack;
    const TOpenCycleCalc calc(pack);
    TkemPackResults res;
    // Any non-zero start value serves: a 0 afterwards can then only come from the copy.
    res.LG = res.LG_max = res.mWater = res.mwDesign = res.VAir = 7.0;
    res.I_in = res.I_out = res.w_in = res.w_out = res.T_wi = res.T_wo = res.Ta_out = 7.0;
    calc.StoreResults(res);
    for (const double v : {res.LG, res.LG_max, res.mWater, res.mwDesign, res.VAir, res.I_in, res.I_out, res.w_in,
                           res.w_out, res.T_wi, res.T_wo, res.Ta_out})
        EXPECT_EQ(v, 0.0);
}

TEST_F(CycleCalcBaseTest, StoreResultsPlacesTandemStatusInBothUnitsAndKeepsSpeedsOfIdleUnits)
{
    TkemCompressorPackModel pack;
    pack.AddCompressor(test::OfflineCompressor("A"));
    pack.AddCompressor(test::OfflineCompressor("T", /*tandem=*/true));
    TOpenCycleCalc calc(pack);
    // Entry 0 belongs to A, entries 1 and 2 to the two units of T.
    calc.SetCap(0, 0.0);
    calc.SetCap(1, 100.0);
    calc.SetCap(2, 100.0);
    TkemPackResults res;
    // The result arrives with one entry per array although the pack has three units: the copy has
    // to lengthen both arrays without losing the speed in entry 0.
    res.CompSpeed = {55.0};
    res.CompStatus = {9};
    calc.StoreResults(res);
    ASSERT_EQ(res.CompStatus.size(), 3u);
    ASSERT_EQ(res.CompSpeed.size(), 3u);
    // Unit 0 is off: its speed stays what the result held.
    EXPECT_EQ(res.CompSpeed[0], 55.0);
    // GetCompressor counts models, so index 1 is the whole tandem, whose single status is expected
    // at unit indices 1 and 2.
    const int status = pack.GetCompressor(1).CompressorPoly().LatestStatusCode();
    EXPECT_EQ(res.CompStatus[1], status);
    EXPECT_EQ(res.CompStatus[2], status);
    EXPECT_EQ(res.CompSpeed[1], res.CompSpeed[2]);
}

TEST_F(CycleCalcBaseTest, TandemModelBeforeAnotherModelIsRefused)
{
    TkemCompressorPackModel pack;
    // Placed first, the tandem would cover units 0 and 1 and push A, model 1, to unit 2, so model
    // and unit indices would no longer agree for A.
    pack.AddCompressor(test::OfflineCompressor("T", /*tandem=*/true));
    pack.AddCompressor(test::OfflineCompressor("A"));
    const TOpenCycleCalc calc(pack);
    TkemPackResults res;
    // Building the solver on such a pack is accepted; the error comes only when results are
    // stored.
    EXPECT_THROW(calc.StoreResults(res), ESolverError);
}

TEST_F(CycleCalcBaseTest, RegistryKeepsTheFirstClassAndUsesTheClassNameForAnEmptyName)
{
    // With the empty name, the key becomes the class name given to CycleCalcClass. Registration is
    // done on the delegate class, before any delegate exists.
    OrvekCycleCalcDelegate::RegisterCycle(CycleCalcClass<TOtherCycleCalc>("TOtherCycleCalc"), "");
    // Aims at the key already taken. Had it replaced the first entry, the cast below would give
    // null and Qe would read 0 instead of 42.
    OrvekCycleCalcDelegate::RegisterCycle(CycleCalcClass<TOpenCycleCalc>("TOpenCycleCalc"), "TOtherCycleCalc");
    TkemCompressorPackModel pack;
    OrvekCycleCalcDelegate delegate(pack);
    OrvekCycleCalc* calc = delegate.ActivateCycleType("TOtherCycleCalc");
    ASSERT_NE(calc, nullptr);
    EXPECT_NE(dynamic_cast<TOtherCycleCalc*>(calc), nullptr);
    EXPECT_EQ(delegate.Qe(), 42.0);
    // Names compare exactly; an unknown key leaves the active solver.
    EXPECT_EQ(delegate.ActivateCycleType("tothercyclecalc"), nullptr);
    EXPECT_EQ(delegate.ActiveCycleCalc(), calc);
}

TEST_F(CycleCalcBaseTest, DelegateReadsTheActiveSolver)
{
    TkemCompressorPackModel pack;
    OrvekCycleCalcDelegate delegate(pack);
    EXPECT_EQ(delegate.Qe(), 0.0);
    EXPECT_EQ(delegate.Qc(), 0.0);
    EXPECT_EQ(delegate.mDotDisc(), 0.0);
    TkemPackResults res;
    res.Qe = 5.0;
    delegate.StoreResults(res); // nothing active: left as it was
    EXPECT_EQ(res.Qe, 5.0);
    // The accessor also makes its solver the active one, so calling it changes what later reads
    // through the delegate return.
    OrvekCycleCalcTranscriticalGbp& booster = delegate.TranscriticalGbp();
    EXPECT_EQ(delegate.ActiveCycleCalc(), &booster);
}

TEST_F(CycleCalcBaseTest, CapacityAtDesignOfAnEmptyPack)
{
    TkemCompressorPackModel pack;
    OrvekCycleCalcDelegate delegate(pack);
    // Starts non-zero to show that the output is written even when the pack has no compressor to
    // rate.
    double Qe = 99.0;
    EXPECT_TRUE(delegate.CapacityAtDesign(Qe).Empty());
    EXPECT_EQ(Qe, 0.0);
}

} // namespace
} // namespace glacimo
