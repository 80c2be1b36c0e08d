#include "calculation/pack/TranscriticalPackCalculation.h"

#include "base/HeatRecovery.h"
#include "base/SolverErrors.h"
#include "base/UnitConversions.h"
#include "calculation/cycles/CycleNumerics.h"
#include "calculation/cycles/OrvekCycleCalcDelegate.h"
#include "calculation/cycles/OrvekCycleCalcTranscriticalGbp.h"
#include "calculation/cycles/StatePoints.h"
#include "calculation/pack/BoosterOnOffAverage.h"
#include "calculation/pack/FlagScope.h"
#include "calculation/pack/PackSearch.h"
#include "components/discharge_side/DischargeSide.h"
#include "components/gascooler_control/OptimumCopCalc.h"
#include "components/gascooler_control/PressureRequest.h"
#include "components/pack/CompressorPackModel.h"

#include <algorithm>
#include <cmath>

namespace glacimo {
namespace {

//! Heat at or below which the gas cooler gets none. Units: W.
constexpr double NoHeat_W = 1e-12;

//! Runs the gas cooler at full capacity where the discharge gas brings it
//! heat, also where heat recovery took all of it (as for the last watt left
//! to the gas cooler); with no heat at all, the compressors standing, its
//! fans stand too: the cycle run left them at rest.
void FansAtFullSpeedWhileTheyHaveHeat(const OrvekCycleCalcTranscriticalGbp& Cycle, TkemCondenser& GasCooler)
{
    if (std::fabs(Cycle.Qc()) > NoHeat_W || Cycle.QHeatRecovery() > 0.0)
        GasCooler.FullCapacity();
}

//! Supply voltage of the cycle runs. Units: V.
constexpr double CycleVoltage = 400.0;
//! How near the envelope's lower edge the gas-cooler pressure that lets the
//! parallel compressors run is found. Units: bar.
constexpr double EnvelopeFloorTolerance_bar = 1e-3;
//! Step by which the gas-cooler pressure is raised in search of the
//! parallel compressors' envelope. Units: bar.
constexpr double EnvelopeFloorStep_bar = 1.0;
//! Highest gas-cooler outlet temperature the outlet search considers. Units: °C.
constexpr double TgoSearchMax = 65.0;
//! Largest relative capacity mismatch at which the ambient search still
//! counts as found.
constexpr double TambSearchMismatch = 0.01;
//! An AC capacity within this share below the AC load meets it. Units: 1.
constexpr double AcLoadMetShare = 1e-6;
//! Share of the flash gas open to the parallel compressors within which they
//! count as taking all of it. Units: 1.
constexpr double OpenFlashGasTaken = 1e-6;
//! Passes, at most, that weigh the pack's runs again until the MT
//! evaporators get their own load on the liquid of the average; the share of
//! that load (or the heat, where larger) within which they get it. Units: 1,
//! 1, W.
constexpr int AverageLoadPasses = 6;
constexpr double AverageMtLoadShare = 2.5e-3;
constexpr double AverageMtLoadLeast_W = 0.25;

//! Heat the MT evaporators of a booster take at the state points of R.
//! Units: W.
double MtEvaporatorHeat(const TkemPackResults& R)
{
    namespace sp = state_points::booster;
    return R.mDot[sp::MtEvapIn] * (R.H[sp::MtEvapOut] - R.H[sp::MtEvapIn]);
}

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
    FHoldParallel = false;
    FParallelPgcFloor_bar = 0.0;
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
    d.QeMtEvap = A.QeMtEvap;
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
    d.mDotLT = A.mDotLT;
    d.TDiscMax = A.TDiscMax;
}

TWarnings TkemCompressorPackCalculationTrans::CommonEnd(bool WithCycleWarnings)
{
    FInputCap.clear();
    return WithCycleWarnings ? FCycleWarnings + FWarnings : FWarnings;
}

void TkemCompressorPackCalculationTrans::RunCycle()
{
    TTransInputData& d = FInputData;
    const auto run = [&](TIntermediateLoad Load) -> OrvekCycleCalcTranscriticalGbp& {
        CountCycleRun();
        if (FFreshStart) {
            // Nothing of an earlier run starts this one: a new solver, and
            // the suction temperature as a new balance has it.
            FCycleCalc->RenewTranscriticalGbp();
            d.TsucCalc = 0.0;
        }
        OrvekCycleCalcTranscriticalGbp& cycle = FCycleCalc->TranscriticalGbp();
        cycle.SetParallelHeld(FHoldParallel && Load == TIntermediateLoad::Parallel);
        FCycleWarnings =
            cycle.CalcCycle(d.Te, d.DTsh, d.DTshNonUse, d.QeAC, d.TeAC, d.DTshIT, d.DTshNonUseIT, d.TsucCalc, d.Pgc,
                            d.TgoAir, d.TInterm, d.EtaT, CycleVoltage, d.QSubcCommonLiq, d.hDiscLT, d.hLtEvOut, d.QeLT,
                            d.TDiscMax, FInputCap, FTEndHR, Load, d.ConvSpeedCap, d.mDotLT);
        return cycle;
    };
    FParallelRunning = false;
    FParallelStep = 0;
    if (FIntermediateLoad == TIntermediateLoad::Parallel && FForceBypassValve) {
        // The flash gas goes through the bypass valve.
        run(TIntermediateLoad::None);
    } else if (FIntermediateLoad == TIntermediateLoad::Parallel) {
        OrvekCycleCalcTranscriticalGbp& cycle = run(TIntermediateLoad::Parallel);
        FParallelRunning = FForceParallelCompressors || FHoldParallel || cycle.RunParallelCompression();
        if (!FParallelRunning) {
            run(TIntermediateLoad::None);
        } else {
            // Held running, the stage counts as its first step even where
            // none of its compressors takes any gas.
            const TkemCapCombination& caps = cycle.Cap_it();
            const auto running = std::count_if(caps.begin(), caps.end(), [](double cap) { return cap > 0.0; });
            FParallelStep = std::max(1, static_cast<int>(running));
        }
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
    d.Pgc = std::max(d.Pgc, FParallelPgcFloor_bar);
    d.TgoAir = OutletCooledByAir(d.Tgo, d.CondAmb.TAmb);
    // The gas leaves heat recovery no colder than the gas cooler's outlet.
    if (FTEndHR > AbsoluteZero_C)
        FTEndHR = std::max(FTEndHR, d.TgoAir);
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
    if (d.CalcGasCooler) {
        if (std::fabs(Qc) > NoHeat_W)
            FPack->Condenser().CalcCondenser(Tsat, Qc, d.CondAmb, true);
    } else {
        FansAtFullSpeedWhileTheyHaveHeat(cycle, FPack->Condenser());
    }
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

double TkemCompressorPackCalculationTrans::GasCoolerLoadAtTgo(double Tgo)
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
    return CondLoad;
}

double TkemCompressorPackCalculationTrans::TgoResidual(double Tgo)
{
    const double CondLoad = GasCoolerLoadAtTgo(Tgo);
    return FController->TgoFromGasCooler(Tgo, FInputData.CondAmb.TAmb, CondLoad) - Tgo;
}

double TkemCompressorPackCalculationTrans::TgoStep(double Tgo)
{
    // One step of the law from Tgo, taken by the rule of the regime the
    // outlet then lies in: a rule whose result lies in another regime would
    // set the pressure of that other regime for it.
    const TTransInputData& d = FInputData;
    const double CondLoad = GasCoolerLoadAtTgo(Tgo);
    const double T1 = SettledOutletTemperature(*FController, d.T_sc_max, d.T_tc_min, Tgo, d.CondAmb.TAmb, CondLoad);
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
        FansAtFullSpeedWhileTheyHaveHeat(FCycleCalc->TranscriticalGbp(), FPack->Condenser());
    }
    FCycleCalc->TranscriticalGbp().SetTAmbCalc(CelsiusToKelvin(d.CondAmb.TAmb));
}

void TkemCompressorPackCalculationTrans::RunCombination(const TkemCapCombination& Cap, bool ConvSpeedCap)
{
    CalcCombination(TkemCapCombinations{Cap}, true, ConvSpeedCap);
}

bool TkemCompressorPackCalculationTrans::LowerLevelOffWhereItCannotCarryTheLtHeat()
{
    namespace sp = state_points::booster;
    // A combination whose cycle did not close (no flow at the suction) runs
    // no more than one whose evaporators give heat back.
    const bool noCycle = !(FMinCalc.mDot[sp::Suction] > 0.0);
    if (!(FMinCalc.mDot[sp::MtEvapIn] < 0.0) && !noCycle)
        return false;
    FMinCalc.ZeroEnergy(CelsiusToKelvin(FInputData.CondAmb.TAmb));
    for (TkemCapCombination* caps :
         {&FMinCalc.CompCap, &FMinCalc.CompSpeed, &FMinCalc.CompCap_it, &FMinCalc.CompSpeed_it})
        std::fill(caps->begin(), caps->end(), 0.0);
    return true;
}

void TkemCompressorPackCalculationTrans::BracketLoad(double QeCst)
{
    BracketCapacity(QeCst, QeCst, [this](const TkemCapCombinations& Caps, bool Check, bool Conv) {
        CalcCombination(Caps, Check, Conv);
    });
}

bool TkemCompressorPackCalculationTrans::OpenFlashGasBypassed(const TkemPackResults& Level) const
{
    // Where the parallel compressors take all of it already, or the bypass
    // valve must take all of the flash gas, holding them changes nothing.
    namespace sp = state_points::booster;
    const double bypassShareMin = std::clamp(FPack->MinFlashBypassCap(), 0.0, 1.0);
    const double openFlashGas = (1.0 - bypassShareMin) * Level.mDot[sp::ReceiverVapour];
    return FIntermediateLoad == TIntermediateLoad::Parallel && FPack->NCompModels_it() > 0 &&
           Level.mDot[sp::ItDischarge] < (1.0 - OpenFlashGasTaken) * openFlashGas;
}

void TkemCompressorPackCalculationTrans::HoldParallelWhereTheSearchMissed(double QeCst)
{
    if (!OpenFlashGasBypassed(FMaxCalc))
        return;
    const auto balance = [&] {
        FWarnings = {};
        BracketLoad(QeCst);
        if (QeCst > FMaxCalc.Qe)
            FWarnings.Include(wTcNotFound);
        else
            CalcContinuous();
    };
    FHoldParallel = true;
    balance();
    if (!FWarnings.Contains(wTcNotFound))
        return;
    // Held running they miss it as well: the balance as the flash gas
    // decides, once more, so that the levels and the solver's last run
    // belong to one search.
    FHoldParallel = false;
    balance();
}

bool TkemCompressorPackCalculationTrans::HeldParallelGivesMore(double QeCst, double DecidedQe_W)
{
    namespace sp = state_points::booster;
    FHoldParallel = true;
    BracketLoad(QeCst);
    return FMaxCalc.Qe > DecidedQe_W && !(FMaxCalc.mDot[sp::MtEvapIn] < 0.0) && ParallelStepOf(FMaxCalc) > 0;
}

double TkemCompressorPackCalculationTrans::ParallelEnvelopeFloor(double Pgc_bar)
{
    if (FPack->NCompModels_it() == 0 || !(Pgc_bar > 0.0))
        return 0.0;
    TkemCompressorModel& comp = FPack->GetCompressor_it(0);
    const TTransInputData& d = FInputData;
    const auto within = [&](double pgc_bar) {
        double DTsh = d.DTshNonUseIT;
        comp.CompEfficiency(d.TInterm, pgc_bar, DTsh, 0.0, comp.MaxCapacity(), 0.0, CycleVoltage);
        return !cycle::FailedRating(comp.Perf().VDisp);
    };
    if (within(Pgc_bar))
        return 0.0;
    // The first pressure within the envelope up the gas cooler's range (the
    // envelope may end below its highest pressure), then its lower edge at
    // the receiver's temperature, to within a millibar.
    double lo = Pgc_bar;
    double hi = 0.0;
    for (double p = Pgc_bar + EnvelopeFloorStep_bar; p <= d.pMaxGasCooler && hi == 0.0; p += EnvelopeFloorStep_bar)
        (within(p) ? hi : lo) = p;
    if (hi == 0.0)
        return 0.0;
    while (hi - lo > EnvelopeFloorTolerance_bar)
        (within(0.5 * (lo + hi)) ? hi : lo) = 0.5 * (lo + hi);
    return hi;
}

bool TkemCompressorPackCalculationTrans::HoldParallelWhereBypassFallsShort(double QeCst, bool MayRaisePressure)
{
    if (!OpenFlashGasBypassed(FMaxCalc))
        return false;
    const TkemPackResults decidedMin = FMinCalc;
    const TkemPackResults decidedMax = FMaxCalc;
    const TkemPackResults decidedLowest = FLowestCalc;
    const int decidedMinCap = FMinCap;
    const int decidedMaxCap = FMaxCap;
    // Held running they must give the pack more than it gives as the flash
    // gas decides, and carry flow through the MT evaporators forwards.
    if (HeldParallelGivesMore(QeCst, decidedMax.Qe))
        return true;
    // Outside their envelope at the law's pressure (too little lift above
    // the receiver) they take nothing: the controller raises the gas-cooler
    // pressure to the least at which they may run, where that meets more of
    // the load.
    if (MayRaisePressure && ParallelStepOf(FMaxCalc) == 0) {
        FParallelPgcFloor_bar = ParallelEnvelopeFloor(decidedMax.TcCalc);
        if (FParallelPgcFloor_bar > 0.0 && HeldParallelGivesMore(QeCst, decidedMax.Qe))
            return true;
        FParallelPgcFloor_bar = 0.0;
    }
    FHoldParallel = false;
    FMinCalc.Assign(decidedMin);
    FMaxCalc.Assign(decidedMax);
    FLowestCalc.Assign(decidedLowest);
    FMinCap = decidedMinCap;
    FMaxCap = decidedMaxCap;
    // The solver's last run is the top level's again, as the balance reads it.
    RunCombination(FPackComb.Items(FMaxCap).CapComb, false);
    return false;
}

void TkemCompressorPackCalculationTrans::SetWeightsFromQe()
{
    FContinuous = false;
    // Below the load the pack then runs on and off with the upper level; the
    // bracket the next search starts from stays where it was.
    const int bracketLower = FMinCap;
    if (FMinCap > 0 && LowerLevelOffWhereItCannotCarryTheLtHeat())
        FMinCap = 0;
    const auto weighAndAverage = [&](double Required_W) {
        if (WeightBetweenLevels(Required_W, &TkemPackResults::Qe, CelsiusToKelvin(FInputData.CondAmb.TAmb))) {
            FWarnings.Include(wPackOnOff);
            FItWeight *= AverageBoosterOnOff(FWeightCalc, FMaxCalc, FItWeight, FIntermediateLoad, FPack->Refrig());
        } else {
            FItWeight *=
                AverageBoosterRuns(FWeightCalc, FMinCalc, FMaxCalc, FItWeight, FIntermediateLoad, FPack->Refrig());
        }
    };
    // The average gives every consumer of the liquid line one liquid, on
    // which the LT stage's heat differs from the one it was found on: the
    // MT evaporators take what the duty leaves of it. Where they have a load
    // of their own, the runs are weighed again, within the two levels, until
    // they get it on that liquid.
    const double QeMt = FInputData.QeMtEvap;
    const double lowest = FMinCap == 0 ? 0.0 : std::min(FMinCalc.Qe, FMaxCalc.Qe);
    const double highest = std::max(FMinCalc.Qe, FMaxCalc.Qe);
    double required = FInputData.QeCst;
    weighAndAverage(required);
    for (int pass = 1; pass < AverageLoadPasses && QeMt > 0.0; ++pass) {
        const double miss = MtEvaporatorHeat(FWeightCalc) - QeMt;
        const double next = std::clamp(required - miss, lowest, highest);
        if (std::fabs(miss) <= std::max(AverageMtLoadShare * QeMt, AverageMtLoadLeast_W) || next == required)
            break;
        required = next;
        weighAndAverage(required);
    }
    FMinCap = bracketLower;
}

double TkemCompressorPackCalculationTrans::IntermediateWeight() const
{
    if (FIntermediateLoad != TIntermediateLoad::AC)
        return FWeight;
    const double lo = FMinCalc.Qe_it;
    const double hi = FMaxCalc.Qe_it;
    // Where both MT combinations run and give the AC evaporators their load
    // (or the same capacity), the AC compressors run with each of them, as
    // every flow of the weighted points does.
    const double least = (1.0 - AcLoadMetShare) * FInputData.QeAC;
    if (FMinCap > 0 && ((lo >= least && hi >= least) || SameWithin1e12(lo, hi)))
        return FWeight;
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

TWarnings TkemCompressorPackCalculationTrans::Find_CompCap_CondCap_Given_Qe_Te_Tc(const TTransBalanceArgs& A)
{
    CommonStart(A);
    if (BoosterGasCoolerLaw(A.PgcFixed) == TGasCoolerLaw::FixedPressure)
        EnableFixedHighPressure(HeatRecovery(), A.T_tc_min, A.T_sc_max, A.T_sc_min, A.DT_cond_sc, A.DT_sc,
                                A.DTgco_trans, A.PgcFixed);
    else
        EnableOptimumCopControl(HeatRecovery(), A.T_tc_min, A.T_sc_max, A.T_sc_min, A.DT_cond_sc, A.DT_sc,
                                A.DTgco_trans, A.TC_factor_1, A.TC_factor_2, A.PMaxReceiver, A.PMaxGasCooler,
                                A.polyParams);
    BracketLoad(A.QeCst);
    if (A.QeCst > FMaxCalc.Qe)
        HoldParallelWhereBypassFallsShort(A.QeCst, !(A.PgcFixed > BoosterFixedPressureMin_bar));
    if (A.QeCst > FMaxCalc.Qe) {
        if (FirstContinuous()) {
            FMaxCalc.PackCompCap = 100.0;
            if (!FMaxCalc.CompCap.empty())
                FMaxCalc.CompCap[0] = 100.0;
        }
        FWarnings.Include(wCapTooLow);
        FWeightCalc.Assign(FMaxCalc);
        FWeight = FPropWeight = FItWeight = 1.0;
        LowerLevelOffWhereItCannotCarryTheLtHeat();
    } else if (FirstContinuous()) {
        CalcContinuous();
        if (FWarnings.Contains(wTcNotFound))
            HoldParallelWhereTheSearchMissed(A.QeCst);
    } else {
        SetWeightsFromQe();
    }
    if (A.IntermLoad != TIntermediateLoad::None && FCycleCalc->TranscriticalGbp().PackCompCap_it() >= 100.0)
        FWarnings.Include(wParallelCap);
    // Held running below their least volume flow, the parallel compressors
    // take the flash gas part of the time: they run on and off.
    if (FHoldParallel)
        FWarnings.Include(wItPackOnOff);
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
