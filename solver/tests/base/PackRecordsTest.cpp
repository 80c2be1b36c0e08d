/*
 * Checks the records that carry a pack's calculation data: adding compressor performances,
 * clearing and assigning result records, and the small enums, sets and predicates around them.
 * Perf and FilledResult build records with recognisable non-zero values; a test then runs an
 * operation and compares single fields, so a field wrongly cleared, kept or copied shows up as a
 * different number. ExpectStatePointsUnset holds the definition of an empty state point for both
 * new and cleared results.
 */
#include "base/CompressorPerformance.h"
#include "base/CompressorTypes.h"
#include "base/DischargeSideTypes.h"
#include "base/PackResults.h"
#include "base/PackTypes.h"
#include "base/Sentinels.h"
#include "base/SolverErrors.h"

#include <gtest/gtest.h>

namespace glacimo {
namespace {

// One efficiency argument fills both EtaIs and EtaVol, and mDotComp equals mDotSuc, which
// describes a compressor without injection flow. Tests that need injection or current set those
// fields afterwards.
TCompressorPerformance Perf(double QComp, double WComp, double mDotSuc, double EtaIs)
{
    TCompressorPerformance p;
    p.QComp = QComp;
    p.WComp = WComp;
    p.mDotSuc = mDotSuc;
    p.mDotComp = mDotSuc;
    p.EtaIs = EtaIs;
    p.EtaVol = EtaIs;
    p.EtaVolInj = 1.0;
    return p;
}

TEST(CompressorPerformance, ZeroEnergyLeavesOnlyNeutralEfficiencies)
{
    TCompressorPerformance p = Perf(400, 4000, 0.05, 0.6);
    p.I = 7;
    p.CosPhi = 0.8;
    p.ZeroEnergy();
    EXPECT_EQ(p.EtaIs, 1.0);
    EXPECT_EQ(p.EtaVol, 1.0);
    EXPECT_EQ(p.EtaVolInj, 1.0);
    for (const double v : {p.QComp, p.WComp, p.mDotComp, p.mDotSuc, p.mDotInj, p.mDotLiq, p.VSuc, p.VInj, p.VDisp,
                           p.WFan, p.I, p.CosPhi, p.fQ})
        EXPECT_EQ(v, 0.0);

    // Two idle compressors add to an idle one: no division by the zero flow or power.
    const TCompressorPerformance sum = p + p;
    // With zero total flow the flow-weighted mean would be 0/0, so the sum has to fall back to the
    // neutral 1.0 instead of NaN.
    EXPECT_EQ(sum.EtaIs, 1.0);
    EXPECT_EQ(sum.EtaVol, 1.0);
    EXPECT_EQ(sum.EtaVolInj, 1.0);
    EXPECT_EQ(sum.fQ, 0.0);
    EXPECT_EQ(sum.WComp, 0.0);
    EXPECT_EQ(sum.mDotComp, 0.0);
}

TEST(CompressorPerformance, AdditionWeightsEfficienciesByMassFlow)
{
    const TCompressorPerformance a = Perf(400, 4000, 0.05, 0.6);
    const TCompressorPerformance b = Perf(500, 5000, 0.15, 0.7);
    const TCompressorPerformance sum = AddCompressorPerformance(a, b);
    EXPECT_DOUBLE_EQ(sum.mDotComp, 0.2);
    EXPECT_DOUBLE_EQ(sum.QComp, 900);
    EXPECT_DOUBLE_EQ(sum.WComp, 9000);
    // Matches the summed QComp as a percentage of the summed WComp: 100 × 900 / 9000 = 10.
    EXPECT_DOUBLE_EQ(sum.fQ, 10);
    // Weighted by mDotComp: (0.6 × 0.05 + 0.7 × 0.15) / 0.2 = 0.135 / 0.2 = 0.675, where a plain
    // mean would give 0.65.
    EXPECT_DOUBLE_EQ(sum.EtaIs, 0.675);
    EXPECT_DOUBLE_EQ(sum.EtaVol, 0.675);
    EXPECT_DOUBLE_EQ(sum.EtaVolInj, 1.0);
}

TEST(CompressorPerformance, MassFlowIncludesInjectionAndWeightsUseOperandFlows)
{
    TCompressorPerformance a = Perf(0, 1000, 0.1, 0.5);
    a.mDotInj = 0.02;
    a.mDotComp = 0.12;
    TCompressorPerformance b = Perf(0, 1000, 0.1, 0.8);
    b.mDotComp = 0.08; // as rated, not the sum of its own flows
    const TCompressorPerformance sum = a + b;
    // The total is rebuilt from the suction and injection flows, 0.1 + 0.1 + 0.02 = 0.22; adding
    // the operands' mDotComp would give 0.20.
    EXPECT_DOUBLE_EQ(sum.mDotComp, 0.22);
    // The weights are still the operands' own mDotComp, while the divisor is the rebuilt total:
    // 0.124 / 0.22, about 0.564.
    EXPECT_DOUBLE_EQ(sum.EtaIs, (0.5 * 0.12 + 0.8 * 0.08) / 0.22);
}

TEST(CompressorPerformance, PowerFactorOfTheCombination)
{
    // In the two cases with a zero current, the side without current still carries power and a
    // non-zero CosPhi (0.5 or 0.3), so blending it in would give a number other than the expected
    // one.
    struct Case {
        const char* name;
        double IA, CosA, IB, CosB, expected;
    };
    const Case cases[] = {
        {"A without current takes B's", 0.0, 0.5, 10.0, 0.9, 0.9},
        {"B without current takes A's", 10.0, 0.8, 0.0, 0.3, 0.8},
        // (4000/10 × 0.8 + 5000/10 × 0.8) / (9000/20) = 720 / 450
        {"both running", 10.0, 0.8, 10.0, 0.8, 1.6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TCompressorPerformance a = Perf(0, 4000, 0.1, 0.6);
        TCompressorPerformance b = Perf(0, 5000, 0.1, 0.6);
        a.I = c.IA;
        a.CosPhi = c.CosA;
        b.I = c.IB;
        b.CosPhi = c.CosB;
        EXPECT_DOUBLE_EQ((a + b).CosPhi, c.expected);
    }
}

TEST(CompressorPerformance, PowerFactorWithoutSummedPowerRaises)
{
    TCompressorPerformance a = Perf(0, 1000, 0.1, 0.6);
    TCompressorPerformance b = Perf(0, -1000, 0.1, 0.6);
    // Both currents must be non-zero to reach the division by the summed power, 1000 - 1000 = 0.
    // With one of them at zero, the other operand's CosPhi would be taken as it is.
    a.I = 5;
    b.I = 5;
    EXPECT_THROW(a + b, EMathError);
}

TEST(PackTypes, WithinOnePercent)
{
    struct Case {
        double ref, x;
        bool expected;
    };
    // The limit itself is outside: 101 differs from 100 by exactly one percent and fails, 100.9
    // passes. A reference at or very near zero has no meaningful percentage, so 0 and 1e-13 accept
    // even x = 5.
    const Case cases[] = {
        {100, 100.9, true},
        {100, 101, false},
        {100, 99.1, true},
        {0, 5, true},
        {1e-13, 5, true},
        {-100, -100.9, true},
        {-100, -101, false},
        // A negative reference is judged by its magnitude: 500 is far from -100.
        {-100, 500, false},
        {-100, -99.5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ref " << c.ref << " x " << c.x);
        EXPECT_EQ(WithinOnePercent(c.ref, c.x), c.expected);
    }
}

TEST(PackTypes, CompressorsRunOnlyInTheirStates)
{
    EXPECT_TRUE(PackStateCompressorsOn(psOn));
    EXPECT_FALSE(PackStateCompressorsOn(psNoLoad));
    EXPECT_TRUE(PackStateCompressorsOn(psFreeCoolPartly));
    EXPECT_FALSE(PackStateCompressorsOn(psFreeCoolOnly));
    EXPECT_TRUE(PackStateCompressorsOn(psGroundWaterPartly));
    EXPECT_FALSE(PackStateCompressorsOn(psGroundWaterOnly));
}

TEST(PackTypes, OrdinalsAndSetBits)
{
    // These numbers are part of the contract: inserting an enumerator ahead of a checked one
    // shifts its ordinal, and for warnings also the bit it occupies in a mask.
    EXPECT_EQ(int(stTwoStageTransParallelInjectFlash), 19);
    EXPECT_EQ(int(stHeatPump), 13);
    EXPECT_EQ(int(wLtFixedCapNotRespected), 18);
    EXPECT_EQ(int(TIntermediateLoad::AC), 2);
    EXPECT_EQ(int(TVapourInjection::Econ), 2);
    EXPECT_EQ(int(ctHybridCooler), 5);
    EXPECT_EQ(sizeof(TkemCondenserType), 1u);

    TWarnings w{wCapTooLow, wTDiscTooHigh};
    w.Include(wLtFixedCapNotRespected);
    // A warning's bit is its ordinal, so the set holds bits 0, 11 and 18. Excluding wTDiscTooHigh
    // below removes bit 11, and the mask that makes the round trip is 1 + 262144 = 262145.
    EXPECT_EQ(w.Mask(), (1u << 0) | (1u << 11) | (1u << 18));
    EXPECT_TRUE(w.Contains(wTDiscTooHigh));
    w.Exclude(wTDiscTooHigh);
    EXPECT_FALSE(w.Contains(wTDiscTooHigh));
    EXPECT_EQ(TWarnings::FromMask(w.Mask()), w);
}

TEST(CompressorTypes, Frequency)
{
    EXPECT_EQ(FrequencyText(f50), "50Hz");
    EXPECT_EQ(FrequencyText(f60), "60Hz");
    EXPECT_EQ(FrequencyHz(f50), 50);
    EXPECT_EQ(FrequencyHz(f60), 60);
}

TEST(DischargeSideAmb, SetConstTemp)
{
    TkemDischargeSideAmb amb;
    amb.SetConstTemp(288.15);
    EXPECT_EQ(amb.TAmb, 288.15);
    EXPECT_EQ(amb.Tdry, 288.15);
    EXPECT_EQ(amb.Twb, 288.15);
    EXPECT_EQ(amb.TDayMean, 288.15);
    EXPECT_EQ(amb.RH, 50.0);
    // The temperature is stored as given, without unit conversion: 12.0 goes in and 12.0 comes
    // out, just as 288.15 does above.
    const TkemDischargeSideAmb init = InitDischargeSideAmb(12.0);
    EXPECT_EQ(init.Twb, 12.0);
    EXPECT_EQ(init.RH, 50.0);
}

// Enthalpy, temperature and pressure use the sentinel because zero could be taken for a value,
// whereas an unset mass flow is simply 0. The comparison is exact, so the sentinel must be
// assigned and never computed.
void ExpectStatePointsUnset(const TkemPackResults& r)
{
    for (std::size_t n = 0; n < StatePointCount; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(r.H[n], UnsetStatePoint);
        EXPECT_EQ(r.T[n], UnsetStatePoint);
        EXPECT_EQ(r.P[n], UnsetStatePoint);
        EXPECT_EQ(r.mDot[n], 0.0);
    }
}

TEST(PackResults, NewResultHoldsItsSentinels)
{
    const TkemPackResults r;
    // State points 0..49: the first is entry 0, the fiftieth entry 49.
    EXPECT_EQ(r.H[0], -1e100);
    EXPECT_EQ(r.T[49], -1e100);
    EXPECT_EQ(r.P[25], -1e100);
    EXPECT_EQ(r.mDot[0], 0.0);
    ExpectStatePointsUnset(r);
    EXPECT_EQ(r.Qe, 0.0);
    // A new result starts with efficiency 0, unlike one that went through ZeroEnergy, which leaves
    // the neutral 1.0.
    EXPECT_EQ(r.PackPerf.EtaIs, 0.0);
    EXPECT_EQ(r.nIter, 0);
    EXPECT_TRUE(r.CompStatus.empty());
    EXPECT_TRUE(r.CompCap.empty());
}

// Gives non-zero values to inputs, results, arrays and state point 3, so that the tests below can
// tell a cleared or copied field from one that was left alone. A field added to the record needs a
// value here before those tests can notice it.
TkemPackResults FilledResult()
{
    TkemPackResults r;
    r.TeK = 263.15;
    r.DTshMax = 30;
    r.pInjPaMax = 4e6;
    r.CompCap = {100, 50};
    r.CompCap_it = {25};
    r.PackPerf = Perf(400, 4000, 0.05, 0.6);
    r.pSuc = 2.6e6;
    r.pSucIT = 3e6;
    r.Qe = 20000;
    r.Qe_liqBypass = 12;
    r.TAmbCalc = 30;
    r.hSucCalc = 430e3;
    r.hDiscCalc = 470e3;
    r.hLiqCalc = 250e3;
    r.CondSpeed = 80;
    r.QeStar_it = 3;
    r.COPStar_it = 4;
    r.x_int = 0.3;
    r.H[3] = 450e3;
    r.mDot[3] = 0.1;
    r.CompStatus = {0, -8};
    r.FanSpeed = {0.5};
    r.nIter = 7;
    return r;
}

TEST(PackResults, ZeroEnergyClearsResultsAndKeepsTheRest)
{
    TkemPackResults r = FilledResult();
    r.ZeroEnergy(300);
    // The argument is not an energy: it becomes the new TAmbCalc, replacing the 30 from
    // FilledResult, while the result fields around it go to zero.
    EXPECT_EQ(r.TAmbCalc, 300.0);
    EXPECT_EQ(r.Qe, 0.0);
    EXPECT_EQ(r.pSuc, 0.0);
    EXPECT_EQ(r.x_int, 0.0);
    EXPECT_EQ(r.CondSpeed, 0.0);
    EXPECT_EQ(r.PackPerf.WComp, 0.0);
    EXPECT_EQ(r.PackPerf.EtaIs, 1.0);
    ExpectStatePointsUnset(r);
    // Not cleared:
    EXPECT_EQ(r.hSucCalc, 430e3);
    EXPECT_EQ(r.hLiqCalc, 250e3);
    EXPECT_EQ(r.pSucIT, 3e6);
    EXPECT_EQ(r.Qe_liqBypass, 12.0);
    EXPECT_EQ(r.QeStar_it, 3.0);
    EXPECT_EQ(r.nIter, 7);
    EXPECT_EQ(r.CompStatus, (TCompStatus{0, -8}));
    EXPECT_EQ(r.TeK, 263.15);
}

TEST(PackResults, AssignResultsCopiesResultsAndOwnArrays)
{
    TkemPackResults source = FilledResult();
    TkemPackResults target;
    // These presets differ from the source's 263.15 and 30, so the checks further down can tell a
    // kept input from a copied one.
    target.TeK = 250;
    target.DTshMax = 1;
    target.Assign(source);

    EXPECT_EQ(target.Qe, 20000.0);
    EXPECT_EQ(target.pSuc, 2.6e6);
    EXPECT_EQ(target.PackPerf.EtaIs, 0.6);
    EXPECT_EQ(target.Qe_liqBypass, 12.0);
    EXPECT_EQ(target.x_int, 0.3);
    EXPECT_EQ(target.H[3], 450e3);
    EXPECT_EQ(target.mDot[3], 0.1);
    EXPECT_EQ(target.nIter, 7);
    EXPECT_EQ(target.CompCap, (TkemCapCombination{100, 50}));
    EXPECT_EQ(target.CompStatus, (TCompStatus{0, -8}));
    // Not copied: other inputs, pSucIT, CondSpeed, enthalpies, QeStar_it, COPStar_it.
    EXPECT_EQ(target.TeK, 250.0);
    EXPECT_EQ(target.DTshMax, 1.0);
    // The source holds non-zero values in these fields, so the zeros are what the target was
    // constructed with.
    EXPECT_EQ(target.pSucIT, 0.0);
    EXPECT_EQ(target.CondSpeed, 0.0);
    EXPECT_EQ(target.hSucCalc, 0.0);
    EXPECT_EQ(target.QeStar_it, 0.0);
    EXPECT_EQ(target.COPStar_it, 0.0);

    // The copies are the target's own.
    source.CompCap[0] = 1;
    source.FanSpeed.clear();
    EXPECT_EQ(target.CompCap[0], 100.0);
    EXPECT_EQ(target.FanSpeed.size(), 1u);
}

TEST(PackResults, AssignInputsCopiesInputsThenClears)
{
    TCycleInputsTransCu inputs;
    inputs.TeK = 263.15;
    inputs.DTshMax = 30;
    inputs.pInjPaMax = 4e6;
    inputs.TDiscMax = 413.15;
    inputs.Volt = 400;
    inputs.DiscAmb.SetConstTemp(32);
    inputs.CompCap = {100, 0, 50};

    TkemPackResults r = FilledResult();
    // FilledResult already holds the same 30 and 4e6 as the inputs. Without other values here, a
    // copied limit would look the same as a kept one.
    r.DTshMax = 1;
    r.pInjPaMax = 2;
    // The cast makes this the assignment from plain pack inputs. DTshMax and pInjPaMax are set in
    // the inputs but do not come across, so r keeps 1 and 2.
    r.Assign(static_cast<const TPackInputs&>(inputs));
    EXPECT_EQ(r.TeK, 263.15);
    EXPECT_EQ(r.TDiscMax, 413.15);
    EXPECT_EQ(r.Volt, 400.0);
    EXPECT_EQ(r.DiscAmb.Tdry, 32.0);
    EXPECT_EQ(r.CompCap, (TkemCapCombination{100, 0, 50}));
    // The record held {25} before; stale entries must not survive beside the new CompCap.
    EXPECT_TRUE(r.CompCap_it.empty());
    EXPECT_EQ(r.DTshMax, 1.0);
    EXPECT_EQ(r.pInjPaMax, 2.0);
    // ZeroEnergy(0) ran.
    EXPECT_EQ(r.TAmbCalc, 0.0);
    EXPECT_EQ(r.Qe, 0.0);
    EXPECT_EQ(r.H[3], UnsetStatePoint);
}

TEST(PackResults, InjectionPressureRatio)
{
    TkemPackResults r;
    r.pSuc = 2e6;
    r.pInjPaMax = 4e6;
    // Position of the pressure between pSuc and pInjPaMax: (3e6 - 2e6) / (4e6 - 2e6) = 0.5,
    // reaching 1 at the upper limit.
    EXPECT_DOUBLE_EQ(r.getInjectionPressureRatio(3e6), 0.5);
    EXPECT_DOUBLE_EQ(r.getInjectionPressureRatio(4e6), 1.0);
    // With both limits equal the span is zero, and the division has to raise instead of returning
    // infinity.
    r.pInjPaMax = r.pSuc;
    EXPECT_THROW(r.getInjectionPressureRatio(3e6), EMathError);
}

} // namespace
} // namespace glacimo
