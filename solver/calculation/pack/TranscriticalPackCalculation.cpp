#include "calculation/pack/TranscriticalPackCalculation.h"

#include "base/HeatRecovery.h"
#include "base/SolverErrors.h"
#include "base/UnitConversions.h"
#include "calculation/cycles/OrvekCycleCalcDelegate.h"
#include "calculation/cycles/OrvekCycleCalcTranscriticalGbp.h"
#include "calculation/cycles/StatePoints.h"
#include "calculation/pack/BoosterOnOffAverage.h"
#include "calculation/pack/PackSearch.h"
#include "components/discharge_side/DischargeSide.h"
#include "components/gascooler_control/OptimumCopCalc.h"
#include "components/pack/CompressorPackModel.h"

#include <algorithm>
#include <cmath>

namespace glacimo {
namespace {

//! Supply voltage of the cycle runs. Units: V.
constexpr double CycleVoltage = 400.0;
//! Highest gas-cooler outlet temperature the outlet search considers. Units: °C.
constexpr double TgoSearchMax = 65.0;
//! Largest relative capacity mismatch at which the ambient search still
//! counts as found.
constexpr double TambSearchMismatch = 0.01;
//! A fixed gas-cooler pressure at or below this selects the optimum-COP law. Units: bar.
constexpr double PgcFixedMin = 10.0;
//! Relative distance from the load within which the speed search meets it.
//! Whatever the pack gives beyond the load goes through the MT evaporators:
//! with the LT heat in the requirement (up to about 1.3 times the plant's
//! load) this keeps the excess within 0.1 % of the plant's load.
constexpr double SpeedSearchTolerance = 0.0005;
//! Width to which the speed at which the parallel compressors switch on is
//! narrowed down. Units: as the speed compressor's capacity (% or Hz).
constexpr double ParallelSwitchSpeedTolerance = 0.01;
//! Steps by which a side of the parallel compressors' switch moves away from
//! it when its level's run lands on the other side. Units: as the speed.
constexpr double ParallelSwitchSideSteps[] = {0.0, 0.01, 0.03, 0.1, 0.3, 1.0};

//! Clears a flag of the calculation again when a cycle run raises.
class FlagScope {
public:
    explicit FlagScope(bool& Flag) : FFlag(Flag) { FFlag = true; }
    ~FlagScope() { FFlag = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& FFlag;
};

} // namespace

TkemCompressorPackCalculationTrans::TkemCompressorPackCalculationTrans(TkemCompressorPackModel& APack)
    : TkemBasicCompressorPackCalculation(APack)
{}

TkemCompressorPackCalculationTrans::~TkemCompressorPackCalculationTrans() = default;

void TkemCompressorPackCalculationTrans::EnableOptimumCopControl(const TkemHeatRecovery& hrControl, double T_tc_min,
                                                                 double T_sc_max, double T_sc_min, double DT_cond_sc,
                                                                 double DT_sc, double DTgco_trans, double TC_factor_1,
                                                                 double TC_factor_2, double pMaxReceiver,
                                                                 double pMaxGasCooler,
                                                                 const TTransPolyParams& polyParams)
{
    auto law = std::make_unique<TOptimumCopCalc>(&FPack->Refrig());
    law->StoreControlParams(hrControl, T_tc_min, T_sc_max, T_sc_min, DT_cond_sc, DT_sc, DTgco_trans, TC_factor_1,
                            TC_factor_2, pMaxReceiver, pMaxGasCooler, polyParams);
    FController = std::move(law);
}

void TkemCompressorPackCalculationTrans::EnableFixedHighPressure(const TkemHeatRecovery& hrControl, double T_tc_min,
                                                                 double T_sc_max, double T_sc_min, double DT_cond_sc,
                                                                 double DT_sc, double DTgco_trans, double PgcFixed)
{
    auto law = std::make_unique<TFixedHighPressureControlNonSI>(&FPack->Refrig());
    law->StoreControlParams(hrControl, T_tc_min, T_sc_max, T_sc_min, DT_cond_sc, DT_sc, DTgco_trans, PgcFixed);
    FController = std::move(law);
}

const TkemHeatRecovery& TkemCompressorPackCalculationTrans::HeatRecovery() const
{
    return FDiscSide->HeatRecovery();
}

bool TkemCompressorPackCalculationTrans::FirstContinuous() const
{
    return FPack->NCompModels() > 0 && FPack->GetCompressor(0).ContinuousOrSpeed();
}

void TkemCompressorPackCalculationTrans::CommonStart(const TTransBalanceArgs& A)
{
    if (!A.DiscSide)
        throw ESolverError("TkemCompressorPackCalculationTrans: no discharge side given for pack " + FPack->PackName());
    FDiscSide = A.DiscSide;
    FHrActive = A.HrActive;
    FIntermediateLoad = A.IntermLoad;
    FWarnings = {};
    FCycleWarnings = {};
    FContinuous = true;
    FPack->SetCheckEnvelope(false);
    FInputCap.assign(static_cast<std::size_t>(FPack->NCompressors()), 0.0);
    TTransInputData& d = FInputData;
    d.Te = A.Te;
    d.DTsh = A.DTsh;
    d.DTshNonUse = A.DTshNonUse;
    d.TInterm = A.TInterm;
    d.EtaT = A.EtaT;
    d.QeCst = A.QeCst;
    d.QeAC = A.QeAc;
    d.TeAC = A.TeAC;
    d.DTshIT = A.DTshIT;
    d.DTshNonUseIT = A.DTshNonUseIT;
    d.T_tc_min = A.T_tc_min;
    d.T_sc_max = A.T_sc_max;
    d.T_sc_min = A.T_sc_min;
    d.DT_cond_sc = A.DT_cond_sc;
    d.DT_sc = A.DT_sc;
    d.DTgco_trans = A.DTgco_trans;
    d.pMaxReceiver = A.PMaxReceiver;
    d.pMaxGasCooler = A.PMaxGasCooler;
    d.CondAmb = A.CondAmb;
    d.CalcGasCooler = A.CalcGasCooler;
    d.QSubcCommonLiq = A.QSubcCommonLiq;
    d.hDiscLT = A.hDiscLT;
    d.hLtEvOut = A.hLtEvOut;
    d.QeLT = A.QeLT;
    d.TDiscMax = A.TDiscMax;
}

TWarnings TkemCompressorPackCalculationTrans::CommonEnd(bool WithCycleWarnings)
{
    FInputCap.clear();
    return WithCycleWarnings ? FCycleWarnings + FWarnings : FWarnings;
}

void TkemCompressorPackCalculationTrans::RunCycle()
{
    OrvekCycleCalcTranscriticalGbp& cycle = FCycleCalc->TranscriticalGbp();
    const TTransInputData& d = FInputData;
    const auto run = [&](TIntermediateLoad Load) {
        CountCycleRun();
        FCycleWarnings =
            cycle.CalcCycle(d.Te, d.DTsh, d.DTshNonUse, d.QeAC, d.TeAC, d.DTshIT, d.DTshNonUseIT, d.TsucCalc, d.Pgc,
                            d.Tgo, d.TInterm, d.EtaT, CycleVoltage, d.QSubcCommonLiq, d.hDiscLT, d.hLtEvOut, d.QeLT,
                            d.TDiscMax, FInputCap, FTEndHR, Load, d.ConvSpeedCap);
    };
    FParallelRunning = false;
    if (FIntermediateLoad == TIntermediateLoad::Parallel && FForceBypassValve) {
        // The flash gas goes through the bypass valve.
        run(TIntermediateLoad::None);
    } else if (FIntermediateLoad == TIntermediateLoad::Parallel) {
        run(TIntermediateLoad::Parallel);
        FParallelRunning = FForceParallelCompressors || cycle.RunParallelCompression();
        if (!FParallelRunning)
            run(TIntermediateLoad::None);
    } else {
        run(FIntermediateLoad);
    }
}

void TkemCompressorPackCalculationTrans::SetOutletAndPressure(double Tgo)
{
    TTransInputData& d = FInputData;
    d.Tgo = Tgo;
    d.Pgc = FController->CalcGasCoolerPressure(Tgo);
    FController->ApplyHrControl(d.CondAmb.Tdry, d.CondAmb.TAmb, FHrActive, FTEndHR, d.Pgc, d.Tgo);
}

void TkemCompressorPackCalculationTrans::CalcAtTgo(double Tgo)
{
    const TTransInputData& d = FInputData;
    SetOutletAndPressure(Tgo);
    RunCycle();
    OrvekCycleCalcTranscriticalGbp& cycle = FCycleCalc->TranscriticalGbp();
    cycle.SetTAmbCalc(CelsiusToKelvin(d.CondAmb.TAmb));
    const double Tsat = KelvinToCelsius(FPack->Refrig().TDewP(BarToPa(d.Pgc), NoGuess));
    const double Qc = cycle.Qc();
    if (std::fabs(Qc) <= 1e-12)
        return;
    if (d.CalcGasCooler)
        FPack->Condenser().CalcCondenser(Tsat, Qc, d.CondAmb, true);
    else
        FPack->Condenser().FullCapacity();
}

double TkemCompressorPackCalculationTrans::CondCapResidual(double Tgo)
{
    CalcAtTgo(Tgo);
    return 100.0 - FPack->Condenser().Capacity();
}

void TkemCompressorPackCalculationTrans::FindTgoSubcritical(double TgoHigh)
{
    TTransInputData& d = FInputData;
    const bool convSpeedCap = d.ConvSpeedCap;
    CalcAtTgo(d.T_sc_max);
    if (FPack->Condenser().Capacity() >= 100.0) {
        FPack->Condenser().FullCapacity();
        return;
    }
    d.ConvSpeedCap = false;
    const auto residual = [this](double T) { return CondCapResidual(T); };
    double X = (TgoHigh + d.T_sc_max) / 2.0;
    bool found = Brent1Obj(X, 50, 0.005, residual, TgoHigh, d.T_sc_max);
    if (!found && FIntermediateLoad == TIntermediateLoad::Parallel) {
        // Without parallel compression the flash gas need not be compressed
        // to the gas-cooler pressure: try the bypass valve.
        const FlagScope bypass(FForceBypassValve);
        CalcAtTgo(TgoHigh);
        if (FPack->Condenser().Capacity() > 100.0) {
            X = (TgoHigh + d.T_sc_max) / 2.0;
            found = SecantSettled(X, 50, 0.01, residual, TgoHigh, d.T_sc_max, false);
        } else {
            found = true;
        }
    }
    if (!found) {
        d.ConvSpeedCap = convSpeedCap;
        CondCapResidual((TgoHigh + d.T_sc_max) / 2.0);
        FWarnings.Include(wTcNotFound);
    } else if (convSpeedCap) {
        d.ConvSpeedCap = true;
        CondCapResidual(X);
    }
    d.ConvSpeedCap = convSpeedCap;
}

void TkemCompressorPackCalculationTrans::CalcSubcritical()
{
    CalcAtTgo(FInputData.Tgo);
    if (FPack->Condenser().Capacity() > 100.0)
        FindTgoSubcritical(FInputData.Tgo);
}

double TkemCompressorPackCalculationTrans::TgoResidual(double Tgo)
{
    TTransInputData& d = FInputData;
    SetOutletAndPressure(Tgo);
    RunCycle();
    OrvekCycleCalcTranscriticalGbp& cycle = FCycleCalc->TranscriticalGbp();
    d.TsucCalc = cycle.TsucCalc();
    double CondLoad = 1.0;
    if (d.CalcGasCooler) {
        // A gas cooler without a nominal capacity cannot tell its load: it
        // counts as fully loaded.
        const double QcNom = FPack->Condenser().Condenser().QcNom();
        if (QcNom > 0.0)
            CondLoad = cycle.Qc() / QcNom;
    }
    return FController->TgoFromGasCooler(Tgo, d.CondAmb.TAmb, CondLoad) - Tgo;
}

double TkemCompressorPackCalculationTrans::TgoStep(double Tgo)
{
    const double T1 = Tgo + TgoResidual(Tgo);
    SetOutletAndPressure(T1);
    RunCycle();
    return T1 - Tgo;
}

void TkemCompressorPackCalculationTrans::CalcCombination(const TkemCapCombinations& Caps, bool, bool ConvSpeedCap)
{
    FInputCap = Caps.at(0);
    TTransInputData& d = FInputData;
    SetOutletAndPressure(std::max(d.CondAmb.TAmb + d.DT_cond_sc - d.DT_sc, d.T_sc_min - d.DT_sc));
    const double PgcScMax = FController->CalcGasCoolerPressure(d.T_sc_max);
    // Subcritical when the outlet lies below the subcritical limit and the
    // pressure below the critical one (both in bar).
    const double PcritBar = PaToBar(FPack->Refrig().PCK());
    if (d.Tgo < d.T_sc_max - 0.01 && d.Pgc < PcritBar - 0.01) {
        d.ConvSpeedCap = ConvSpeedCap;
        CalcSubcritical();
        d.ConvSpeedCap = false;
    } else {
        const double Tlow = SameWithin1e12(PgcScMax, d.Pgc) ? d.T_sc_min : d.T_sc_max;
        double X = std::max(Tlow, d.CondAmb.TAmb) + d.DTgco_trans;
        bool found = false;
        if (d.CalcGasCooler)
            found = SecantSettled(
                X, 20, 0.01, [this](double T) { return TgoResidual(T); }, Tlow, TgoSearchMax, false);
        d.ConvSpeedCap = ConvSpeedCap;
        if (found)
            TgoResidual(X);
        else
            TgoStep(std::max(d.T_sc_max, d.CondAmb.TAmb) + d.DTgco_trans);
        d.ConvSpeedCap = false;
        FPack->Condenser().FullCapacity();
    }
    FCycleCalc->TranscriticalGbp().SetTAmbCalc(CelsiusToKelvin(d.CondAmb.TAmb));
}

void TkemCompressorPackCalculationTrans::RunCombination(const TkemCapCombination& Cap, bool ConvSpeedCap)
{
    CalcCombination(TkemCapCombinations{Cap}, true, ConvSpeedCap);
}

double TkemCompressorPackCalculationTrans::SpeedResidual(double Cap0, bool ConvSpeedCap)
{
    FInputCap.at(0) = Cap0;
    RunCombination(FInputCap, ConvSpeedCap);
    return (FInputData.QeCst - FCycleCalc->TranscriticalGbp().Qe()) / FInputData.QeCst;
}

void TkemCompressorPackCalculationTrans::SetWeightsFromQe()
{
    FContinuous = false;
    if (WeightBetweenLevels(FInputData.QeCst, &TkemPackResults::Qe, CelsiusToKelvin(FInputData.CondAmb.TAmb))) {
        FWarnings.Include(wPackOnOff);
        FItWeight *= AverageBoosterOnOff(FWeightCalc, FMaxCalc, FIntermediateLoad, FPack->Refrig());
    }
}

double TkemCompressorPackCalculationTrans::IntermediateWeight() const
{
    if (FIntermediateLoad != TIntermediateLoad::AC)
        return FWeight;
    const double lo = FMinCalc.Qe_it;
    const double hi = FMaxCalc.Qe_it;
    if (SameWithin1e12(lo, hi))
        return 1.0;
    return std::clamp((FInputData.QeAC - lo) / (hi - lo), 0.0, 1.0);
}

void TkemCompressorPackCalculationTrans::StoreIntoAllLevels()
{
    FCycleCalc->TranscriticalGbp().StoreResults(FWeightCalc);
    FCycleCalc->TranscriticalGbp().StoreResults(FMinCalc);
    FCycleCalc->TranscriticalGbp().StoreResults(FMaxCalc);
}

void TkemCompressorPackCalculationTrans::CalcContinuous()
{
    FInputCap = FPackComb.Items(FMaxCap).CapComb;
    const TkemCompressorModel& first = FPack->GetCompressor(0);
    const double capMin = first.MinCapacity();
    const double capMax = first.MaxCapacity();
    const bool ignoreFreq = first.CompressorPoly().IgnoreFrequency();
    double lo = FPackComb.Items(FMinCap).CapComb.at(0);
    double hi = FInputCap.at(0);
    if (lo < 1.0 && hi > 1.0) {
        // The speed compressor is off in the lower combination: on/off.
        SetWeightsFromQe();
        return;
    }
    if (std::fabs(lo - hi) <= 0.01) {
        // Another compressor switched on: the speed compressor may cover the
        // load from its minimum speed up.
        lo = capMin;
        hi = capMax;
        const bool covered = CoveredAtMinimumSpeed(
            FInputCap,
            [this](TkemPackResults& atMin) {
                RunCombination(FInputCap, true);
                FCycleCalc->TranscriticalGbp().StoreResults(atMin);
            },
            [this](const TkemPackResults& atMin) { return !(atMin.Qe < FInputData.QeCst - 0.01); },
            [this] { SetWeightsFromQe(); });
        if (covered)
            return;
    }
    FWarnings = {};
    // The highest speed met with the parallel compressors off and the pack
    // short of the load, and the lowest with them running and the load
    // exceeded, as the flash gas decides (not forced either way): they
    // bracket a switch that makes the capacity jump past the load. Whether
    // the parallel compressors run also follows the state the cycle starts
    // from (their flash gas moves the receiver's balance), so over a narrow
    // stretch of speed either state holds and the running one may be met
    // below the highest off one: the switch is then that stretch.
    double speedOff = -1.0;
    double speedOn = -1.0;
    const auto residual = [this, &speedOff, &speedOn](double C) {
        const double r = SpeedResidual(C);
        if (FIntermediateLoad == TIntermediateLoad::Parallel && !FForceBypassValve && !FForceParallelCompressors) {
            if (!FParallelRunning && r > 0.0 && (speedOff < 0.0 || C > speedOff))
                speedOff = C;
            if (FParallelRunning && r < 0.0 && (speedOn < 0.0 || C < speedOn))
                speedOn = C;
        }
        return r;
    };
    // With a speed above 100 no conversion is needed: the last trial point is
    // the answer and must be the root.
    const bool converts = capMax < 100.0;
    double X = (lo + hi) / 2.0;
    bool found = SecantSettled(X, 50, SpeedSearchTolerance, residual, lo, hi, !converts);
    // The search's step test can accept a point on a flat stretch of the
    // residual: a result that misses the load is never reported as met.
    const auto meetsLoad = [this] { return MeetsLoad(); };
    if (FIntermediateLoad == TIntermediateLoad::Parallel && !(found && meetsLoad())) {
        // With the parallel compressors running throughout the capacity rises
        // steadily with the speed. Where the search failed, or settled short
        // of the load on a stretch where they switch with the speed, it runs
        // again with them running; a point it settles on that misses the load
        // does not replace the first one.
        const double firstX = X;
        const bool firstFound = found;
        const double forcedLo = ignoreFreq ? lo : lo / 2.0;
        bool adopted = false;
        {
            const FlagScope parallel(FForceParallelCompressors);
            FInputCap[0] = lo;
            X = (lo + hi) / 2.0;
            found = SecantSettled(X, 50, 0.001, residual, forcedLo, hi, !converts);
            adopted = found && (!firstFound || meetsLoad());
        }
        if (adopted) {
            // The point found, calculated as the cycle decides whether they
            // run: where they then stop the switch or the bypass valve below
            // takes over.
            lo = forcedLo;
            SpeedResidual(X);
        } else if (firstFound) {
            found = true;
            X = firstX;
        } else {
            lo = forcedLo;
        }
    }
    if (FIntermediateLoad == TIntermediateLoad::Parallel && !(found && meetsLoad()) && speedOff >= 0.0 &&
        speedOn >= 0.0 && WeighAcrossParallelSwitch(speedOff, speedOn, lo, hi, converts)) {
        // The parallel compressors that fit within the flash gas above the
        // switch run part of the time: the pack alternates across it.
        FForceBypassValve = false;
        return;
    }
    if (FIntermediateLoad == TIntermediateLoad::Parallel && !(found && meetsLoad())) {
        // No switch to alternate across (the parallel compressors never fit
        // within the flash gas where the load lies): the bypass valve alone
        // then carries the flash gas.
        FForceBypassValve = true;
        const double Xbypass = (lo + hi) / 2.0;
        double Xb = Xbypass;
        if (SecantSettled(Xb, 50, SpeedSearchTolerance, residual, lo, hi, !converts) && meetsLoad()) {
            found = true;
            X = Xb;
        } else {
            FForceBypassValve = false;
            if (found)
                SpeedResidual(X); // back to the parallel search's point
        }
    }
    if (!found) {
        // The pack at the speed compressor's top speed; the result belongs to
        // that speed whether or not it needs converting.
        FInputCap[0] = hi;
        RunCombination(FInputCap, converts);
        FWarnings = {wTcNotFound};
    } else if (converts) {
        FInputCap[0] = X;
        CalcCombination(TkemCapCombinations{FInputCap}, false, true);
        if (!meetsLoad())
            MeetLoadConverted(X, lo, hi);
    }
    if (found && !meetsLoad())
        FWarnings.Include(wTcNotFound);
    StoreIntoAllLevels();
    FForceBypassValve = false;
}

bool TkemCompressorPackCalculationTrans::MeetsLoad() const
{
    const double QeFound = FCycleCalc->TranscriticalGbp().Qe();
    return std::fabs(FInputData.QeCst - QeFound) <= SpeedSearchTolerance * FInputData.QeCst;
}

void TkemCompressorPackCalculationTrans::MeetLoadConverted(double Speed, double SpeedMin, double SpeedMax)
{
    // The run that converts the capacities into displacement shares rates the
    // compressors once more and in another order; with the parallel
    // compressors that moves the flash gas they take and the pack's capacity
    // by up to a few tenths of a percent. The search then goes on with the
    // converted runs, whose accepted point is the result itself; where it
    // does not meet the load the point found first stays.
    double X = Speed;
    const auto converted = [this](double C) { return SpeedResidual(C, true); };
    if (SecantSettled(X, 50, SpeedSearchTolerance, converted, SpeedMin, SpeedMax) && MeetsLoad())
        return;
    SpeedResidual(Speed, true);
}

bool TkemCompressorPackCalculationTrans::WeighAcrossParallelSwitch(double SpeedOff, double SpeedOn, double SpeedMin,
                                                                   double SpeedMax, bool ConvSpeedCap)
{
    // Bisection on whether the parallel compressors run; the residual keeps
    // its sign on either side, or the switch is not what the load falls into.
    // Where both states hold over a stretch (SpeedOn not above SpeedOff) the
    // two ends of it are the sides as they are.
    while (SpeedOn - SpeedOff > ParallelSwitchSpeedTolerance) {
        const double mid = 0.5 * (SpeedOff + SpeedOn);
        const double r = SpeedResidual(mid);
        if (FParallelRunning && r < 0.0)
            SpeedOn = mid;
        else if (!FParallelRunning && r > 0.0)
            SpeedOff = mid;
        else
            return false;
    }
    // The two sides are calculated once more as the levels report them, their
    // capacities converted into displacement shares. Those runs rate the
    // compressors in another order, which moves the flash gas by a trifle:
    // right at the switch a side may land on the other side of it. Each side
    // then moves away from the switch, by steps that grow, within the speed
    // range, until it lies where the search found it.
    const auto runSide = [this, ConvSpeedCap, SpeedMin, SpeedMax](double Speed, bool Running, double Away,
                                                                  TkemPackResults& Side) {
        for (const double step : ParallelSwitchSideSteps) {
            FInputCap[0] = std::clamp(Speed + Away * step, SpeedMin, SpeedMax);
            RunCombination(FInputCap, ConvSpeedCap);
            if (FParallelRunning == Running)
                break;
        }
        FCycleCalc->TranscriticalGbp().StoreResults(Side);
        return FParallelRunning == Running;
    };
    TkemPackResults off;
    TkemPackResults on;
    const bool offHolds = runSide(SpeedOff, false, -1.0, off);
    const bool onHolds = runSide(SpeedOn, true, 1.0, on);
    const double QeCst = FInputData.QeCst;
    // A side whose MT evaporators would give back heat (the pack there cannot
    // carry the LT heat alone) is no state the pack runs in.
    const std::size_t mtEvap = state_points::booster::MtEvapIn;
    if (!offHolds || !onHolds || !(off.Qe < QeCst && on.Qe > QeCst) || off.mDot[mtEvap] < 0.0 || on.mDot[mtEvap] < 0.0)
        return false;
    FMinCalc.Assign(off);
    FMaxCalc.Assign(on);
    SetWeightsFromQe();
    FWarnings.Include(wItPackOnOff);
    return true;
}

TWarnings TkemCompressorPackCalculationTrans::Find_CompCap_CondCap_Given_Qe_Te_Tc(const TTransBalanceArgs& A)
{
    CommonStart(A);
    if (A.PgcFixed > PgcFixedMin)
        EnableFixedHighPressure(HeatRecovery(), A.T_tc_min, A.T_sc_max, A.T_sc_min, A.DT_cond_sc, A.DT_sc,
                                A.DTgco_trans, A.PgcFixed);
    else
        EnableOptimumCopControl(HeatRecovery(), A.T_tc_min, A.T_sc_max, A.T_sc_min, A.DT_cond_sc, A.DT_sc,
                                A.DTgco_trans, A.TC_factor_1, A.TC_factor_2, A.PMaxReceiver, A.PMaxGasCooler,
                                A.polyParams);
    BracketCapacity(A.QeCst, A.QeCst, [this](const TkemCapCombinations& Caps, bool Check, bool Conv) {
        CalcCombination(Caps, Check, Conv);
    });
    if (A.QeCst > FMaxCalc.Qe) {
        if (FirstContinuous()) {
            FMaxCalc.PackCompCap = 100.0;
            if (!FMaxCalc.CompCap.empty())
                FMaxCalc.CompCap[0] = 100.0;
        }
        FWarnings.Include(wCapTooLow);
        FWeightCalc.Assign(FMaxCalc);
        FWeight = FPropWeight = FItWeight = 1.0;
    } else if (FirstContinuous()) {
        CalcContinuous();
    } else {
        SetWeightsFromQe();
    }
    if (A.IntermLoad != TIntermediateLoad::None && FCycleCalc->TranscriticalGbp().PackCompCap_it() >= 100.0)
        FWarnings.Include(wParallelCap);
    // Added to the set: a shortfall or an on/off operation must stay visible.
    if (std::fabs(FMaxCalc.EtaTCalc - A.EtaT) > 0.01)
        FWarnings.Include(wEtaTCorrected);
    return CommonEnd(true);
}

TWarnings TkemCompressorPackCalculationTrans::Find_Qe_Given_Te_Pgc(const TTransBalanceArgs& A)
{
    CommonStart(A);
    EnableFixedHighPressure(HeatRecovery(), A.T_tc_min, A.T_sc_max, A.T_sc_min, A.DT_cond_sc, A.DT_sc, A.DTgco_trans,
                            A.PgcFixed);
    RunCombination(FPackComb.Last().CapComb, false);
    StoreIntoAllLevels();
    return CommonEnd(true);
}

TWarnings TkemCompressorPackCalculationTrans::Find_TambMax_Given_Qe_CompCap100(const TTransBalanceArgs& A)
{
    CommonStart(A);
    EnableOptimumCopControl(HeatRecovery(), A.T_tc_min, A.T_sc_max, A.T_sc_min, A.DT_cond_sc, A.DT_sc, A.DTgco_trans,
                            A.TC_factor_1, A.TC_factor_2, A.PMaxReceiver, A.PMaxGasCooler, A.polyParams);
    FWarnings = {};
    const double lo = A.T_tc_min - A.DTgco_trans;
    const double hi = 50.0 - A.DTgco_trans;
    double X = (lo + hi) / 2.0;
    const TkemCapCombination full = FPackComb.Last().CapComb;
    const auto residual = [&](double T) {
        FInputData.CondAmb = InitDischargeSideAmb(T);
        RunCombination(full, false);
        return (FInputData.QeCst - FCycleCalc->TranscriticalGbp().Qe()) / FInputData.QeCst;
    };
    bool found = SecantSettled(X, 10, 0.002, residual, lo, hi);
    // A search that stopped on a bound of the ambient range without meeting
    // the load has found no ambient either.
    if (found && std::fabs((A.QeCst - FCycleCalc->TranscriticalGbp().Qe()) / A.QeCst) > TambSearchMismatch)
        found = false;
    // Reported whenever no ambient was found (added to the set), so that a
    // load the pack cannot meet is never returned without a warning.
    if (!found)
        FWarnings.Include(wTcNotFound);
    StoreIntoAllLevels();
    if (FMaxCalc.EtaTCalc > A.EtaT)
        FWarnings.Include(wEtaTCorrected);
    return CommonEnd(false);
}

} // namespace glacimo
