#include "calculation/pack/CondUnitPackCalculation.h"

#include "base/SolverErrors.h"
#include "calculation/cycles/CycleNumerics.h"
#include "calculation/cycles/OrvekCycleCalcDelegate.h"
#include "calculation/cycles/StatePoints.h"
#include "calculation/cycles/TCycleCalcTwoStageTransCondUnit.h"
#include "calculation/cycles/TwoStageStates.h"
#include "components/pack/CompressorPackModel.h"
#include "refrigerants/wrapper/RefrigerantWrapper.h"

#include <algorithm>
#include <cmath>

namespace glacimo {

namespace sp = state_points::two_stage;

namespace {

//! Registry name of the condensing-unit cycle.
const char* const CondUnitCycleName = "TCycleCalcTwoStageTransCondUnit";

//! Branch selectors of the temperature inversion.
constexpr unsigned char LiquidBranch = 0;
constexpr unsigned char GasBranch = 1;

//! Passes and relative tolerance of the LT load while an on/off MT unit runs.
constexpr int MaxLtLoadPasses = 30;
constexpr double LtLoadTolerance = 1e-4;
//! Least run share the LT load's search divides by. Units: 1.
constexpr double MinRunShare = 1e-3;
//! Steps below the LT load that came closest, each this share of it, at
//! most StepBackPasses of them (the first at that load again), where the
//! units settle beyond a step of the LT capacity at that load.
constexpr double StepBackShare = 1e-4;
constexpr int StepBackPasses = 4;
//! The MT evaporators get their own load within this share of it, or within
//! MtOwnLoadSlack_W where that is larger. Units: 1, W.
constexpr double MtOwnLoadShare = 0.01;
constexpr double MtOwnLoadSlack_W = 1.0;

//! Lowest speed the minimum-speed result asks for (the model limits it).
constexpr double LowestSpeedRequest = 10.0;

//! The capacity value that runs Unit at the requested speed (Hz): the speed
//! itself for a unit whose capacity value is its speed; a fixed-speed unit has
//! one speed and runs at its full capacity (%).
double CapacityAtSpeed(const TkemCompressorModel& Unit, double Speed_Hz)
{
    return Unit.ContinuousOrSpeed() ? Speed_Hz : Unit.MaxCapacity();
}

} // namespace

TVantorCondUnitCalculationTwoStage::TVantorCondUnitCalculationTwoStage(TkemCompressorPackModel& APack)
    : TkemTwoStagePackCalculation(APack)
{
    CondUnitCycle();
}

TCycleCalcTwoStageTransCondUnit& TVantorCondUnitCalculationTwoStage::CondUnitCycle()
{
    auto* cycle = dynamic_cast<TCycleCalcTwoStageTransCondUnit*>(FCycleCalc->ActivateCycleType(CondUnitCycleName));
    if (!cycle)
        throw ESolverError(std::string("TVantorCondUnitCalculationTwoStage: no condensing-unit cycle is registered "
                                       "under the name ") +
                           CondUnitCycleName);
    return *cycle;
}

const TCycleCalcTwoStageTransCondUnit& TVantorCondUnitCalculationTwoStage::CondUnitCycle() const
{
    return const_cast<TVantorCondUnitCalculationTwoStage*>(this)->CondUnitCycle();
}

double TVantorCondUnitCalculationTwoStage::RequiredQe() const
{
    // Where the MT units carry the LT heat the LT pack passes on, that heat
    // is the one of the run at hand (it follows the receiver's liquid): the
    // units then meet their own evaporators' load, not a figure of an
    // earlier run.
    if (FRequirementFollowsLtHeat)
        return MtOwnLoad() + CondUnitCycle().QcLt();
    return FInputDataMt ? FInputDataMt->QeCst : 0.0;
}

double TVantorCondUnitCalculationTwoStage::SpeedTolerance() const
{
    // The unit carries its evaporators' load and the LT heat; a capacity
    // found within a share of its maximum misses its evaporators' load by
    // that share of the whole.
    constexpr double Tolerance = 0.005;
    constexpr double LeastShare = 0.01;
    const double whole = RequiredQe();
    const double own = MtOwnLoad();
    if (!(whole > 0.0) || !(own > 0.0))
        return Tolerance;
    return Tolerance * std::clamp(own / whole, LeastShare, 1.0);
}

double TVantorCondUnitCalculationTwoStage::ResidualWithLittleMtEvaporatorFlow(const TkemPackResults& R, double r) const
{
    // The liquid injected to cool the LT gas takes the MT evaporators' liquid
    // over a range of speeds, where their flow stays nil: a search steered to
    // no flow would settle anywhere in it, their own load unmet. The share
    // of the receiver liquid still missing to their load has the sign of
    // the capacity residual and vanishes where the load is met.
    const double own = MtOwnLoad();
    const double dh = R.H[sp::MtEvapOut] - R.H[sp::MtEvapIn];
    if (!(own > 0.0) || !(dh > 0.0))
        return TkemTwoStagePackCalculation::ResidualWithLittleMtEvaporatorFlow(R, r);
    return (own / dh - R.mDot[sp::MtEvapIn]) / R.mDot[sp::ReceiverLiquid];
}

double TVantorCondUnitCalculationTwoStage::AmbientK() const
{
    return FInputDataMt ? FInputDataMt->DiscAmb.TAmb : 0.0;
}

void TVantorCondUnitCalculationTwoStage::StoreCycle(TkemPackResults& Result) const
{
    CondUnitCycle().StoreResults(Result);
    RecordLtRun();
}

void TVantorCondUnitCalculationTwoStage::RecordLtRun() const
{
    const TCycleCalcTwoStageTransCondUnit& cycle = CondUnitCycle();
    const TkemPackResults& mt = cycle.MtResults();
    TLtRun run;
    run.WComp = mt.PackPerf.WComp;
    run.mDotComp = mt.PackPerf.mDotComp;
    run.Qe = mt.Qe;
    cycle.StoreResultsLT(run.Lt);
    FLtRuns.push_back(std::move(run));
}

const TVantorCondUnitCalculationTwoStage::TLtRun*
TVantorCondUnitCalculationTwoStage::LtRunOf(const TkemPackResults& Mt) const
{
    for (auto it = FLtRuns.rbegin(); it != FLtRuns.rend(); ++it) {
        if (it->WComp == Mt.PackPerf.WComp && it->mDotComp == Mt.PackPerf.mDotComp && it->Qe == Mt.Qe)
            return &*it;
    }
    return nullptr;
}

void TVantorCondUnitCalculationTwoStage::RunCombination(const TkemCapCombination& Cap, bool ConvSpeedCap)
{
    CalcCombination({Cap}, true, ConvSpeedCap);
}

void TVantorCondUnitCalculationTwoStage::CalcCombination(const TkemCapCombinations& Caps, bool, bool)
{
    FInputCap = Caps.at(0);
    CountCycleRun();
    FInputDataMt->CompCap = FInputCap;
    FCycleWarnings = CondUnitCycle().CalcCycle(*FInputDataMt, *FInputDataLt);
    RecordLtRun();
}

void TVantorCondUnitCalculationTwoStage::CalcCombinationHoldingLt(const TkemCapCombination& Caps, double MtOwnLoad_W)
{
    TCycleCalcTwoStageTransCondUnit& cycle = CondUnitCycle();
    cycle.HoldLtToMt(true, MtOwnLoad_W);
    CalcCombination({Caps}, true, false);
    cycle.HoldLtToMt(false);
    FLtHeldByMt = FLtHeldByMt || cycle.LtHeldByMt();
}

void TVantorCondUnitCalculationTwoStage::SetLtCapacitiesAtSpeed(const TkemCompressorPackModel& PackLt, double Speed_Hz)
{
    std::size_t unit = 0;
    for (int i = 0; i < PackLt.NCompModels() && unit < FInputCapLt.size(); ++i) {
        const TkemCompressorModel& model = PackLt.GetCompressor(i);
        const int units = model.CompressorPoly().IsTandemCompressor() ? 2 : 1;
        for (int k = 0; k < units && unit < FInputCapLt.size(); ++k)
            FInputCapLt[unit++] = CapacityAtSpeed(model, Speed_Hz);
    }
}

void TVantorCondUnitCalculationTwoStage::CommonStart(TkemCompressorPackModel& PackLt, bool HrActiveMt,
                                                     TCycleInputsSubCuTandem& InputsMt,
                                                     TCycleInputsSubCuTandem& InputsLt)
{
    FHrActiveMt = HrActiveMt;
    if (!HrActiveMt)
        InputsMt.TEndHrK = 0.0;
    FInputDataMt = &InputsMt;
    FInputDataLt = &InputsLt;
    FLtRuns.clear();
    FLtHeldByMt = false;
    FRequirementFollowsLtHeat = false;
    FWarnings = {};
    FCycleWarnings = {};
    FContinuous = true;
    FPack->SetCheckEnvelope(false);
    FMtHasTandem = FPack->NCompModels() > 0 && FPack->GetCompressor(0).CompressorPoly().IsTandemCompressor();
    FInputCap.assign(FMtHasTandem ? 2 : 1, 0.0);
    FPackLT = &PackLt;
    PackLt.SetCheckEnvelope(false);
    FInputCapLt.assign(static_cast<std::size_t>(PackLt.NCompressors()), 0.0);
    CondUnitCycle().InitCalculations(PackLt);
    InputsLt.CompCap = FInputCapLt;
    InputsMt.CompCap = FInputCap;
}

TWarnings TVantorCondUnitCalculationTwoStage::Finish()
{
    FInputCap.clear();
    FInputCapLt.clear();
    return FCycleWarnings + FWarnings;
}

bool TVantorCondUnitCalculationTwoStage::LtRequirementMet() const
{
    const double req = FInputDataLt->QeCst;
    if (std::fabs(req) <= 1e-12)
        return false;
    return std::fabs(CondUnitCycle().QeLt() - req) <= 0.01 * std::fabs(req);
}

double TVantorCondUnitCalculationTwoStage::MtRunShare() const
{
    // Only a weighted result runs on and off: a continuous one leaves the
    // weights of an earlier balance behind.
    const bool onOff = !FContinuous && std::fabs(FPropWeight - 1.0) <= 0.001;
    return onOff && FWeight < 1.0 ? std::max(FWeight, 0.0) : 1.0;
}

bool TVantorCondUnitCalculationTwoStage::MtEvaporatorsServed() const
{
    for (const TkemPackResults* level : {&FMinCalc, &FMaxCalc, &FWeightCalc})
        if (level->mDot[sp::Suction] > 0.0 && level->mDot[sp::MtEvapIn] < 0.0)
            return false;
    const double own = MtOwnLoad();
    const TkemPackResults& w = FWeightCalc;
    const double QeEvap = w.mDot[sp::MtEvapIn] * (w.H[sp::MtEvapOut] - w.H[sp::MtEvapIn]);
    return !(own > 0.0) || QeEvap >= own - std::max(MtOwnLoadShare * own, MtOwnLoadSlack_W);
}

double TVantorCondUnitCalculationTwoStage::MtOwnLoad() const
{
    return FInputDataMt ? std::max(FInputDataMt->QeOnly, 0.0) : 0.0;
}

void TVantorCondUnitCalculationTwoStage::CalcWeightedResults()
{
    // Every flow and energy follows the MT unit's run share alike (on and
    // off: the running state for the share of the time), so that the
    // weighted state points close their balances node by node.
    const bool onOff = !FContinuous && std::fabs(FPropWeight - 1.0) <= 0.001 && FWeight <= 1.0;
    if (onOff && FMinCalc.Qe == 0.0 && FMinCalc.PackPerf.WComp == 0.0)
        RunShareOfOwnLoad();
    FMtWeight = FWeight;
    TkemPackResultLevels::CalcWeightedResults();
}

void TVantorCondUnitCalculationTwoStage::RunShareOfOwnLoad()
{
    // The LT pack runs only while the MT unit runs, so the unit's run share
    // is the one at which its own evaporators, as the running unit feeds
    // them, take the MT load; the LT heat it takes while running follows the
    // same share (the LT load while it runs is raised to meet the LT load on
    // average). Without an MT load of its own the unit runs for the LT heat,
    // and its evaporators take nothing while it runs.
    const TStatePoints& m = FMaxCalc.mDot;
    const TStatePoints& H = FMaxCalc.H;
    const double QeOwnRunning = m[sp::MtEvapIn] * (H[sp::MtEvapOut] - H[sp::MtEvapIn]);
    const double QeOwn = MtOwnLoad();
    if (QeOwn > 0.0 && QeOwnRunning > 0.0)
        FWeight = std::min(QeOwn / QeOwnRunning, 1.0);
    // The unit runs at least as long as the LT pack needs to meet its load.
    FWeight = std::max(FWeight, FLeastMtRunShare);
    if (!(FWeight > 0.0))
        return;
    const TkemPackResults running = FMaxCalc;
    if (MtEvaporatorsAtTheirLoad(FMaxCalc, QeOwn / FWeight, 0.0))
        KeepLtRunOf(running, FMaxCalc);
}

void TVantorCondUnitCalculationTwoStage::KeepLtRunOf(const TkemPackResults& Was, const TkemPackResults& Now) const
{
    const TLtRun* run = LtRunOf(Was);
    if (!run)
        return;
    TLtRun kept = *run;
    kept.WComp = Now.PackPerf.WComp;
    kept.mDotComp = Now.PackPerf.mDotComp;
    kept.Qe = Now.Qe;
    FLtRuns.push_back(std::move(kept));
}

bool TVantorCondUnitCalculationTwoStage::MtEvaporatorsAtTheirLoad(TkemPackResults& r, double QeMt, double excess) const
{
    // The running unit at its least speed passes more than the MT load and
    // the LT heat; it pulls its suction down and stops, so over its on and
    // off time the MT evaporators take the MT load alone and the compressors
    // move what flows in. The LT, AC and liquid-injection flows stay; the
    // liquid, receiver, flash-gas and compressor flows follow from the
    // nodes, the compressor energies from the compressor flow, and the
    // liquid enthalpy from the LT suction heat exchanger's heat.
    TStatePoints& m = r.mDot;
    TStatePoints& H = r.H;
    const double mOthers = m[sp::LtLiquid] + m[sp::AcEvapIn] + m[sp::LiquidInjection] + m[sp::LtLiquidInjection];
    const double Qihx = m[sp::LtSuction] * (H[sp::LtSuction] - H[sp::LtSuctionLine]);
    const double hRec = H[sp::ReceiverLiquid];
    const auto liquidEnthalpy = [&](double mMtEvap) {
        const double mLiq = mMtEvap + mOthers;
        return mLiq > 0.0 ? hRec - Qihx / mLiq : hRec;
    };
    double mEvap = m[sp::MtEvapIn];
    for (int k = 0; k < 50; ++k) {
        const double dh = H[sp::MtEvapOut] - liquidEnthalpy(mEvap);
        const double next = dh > 0.0 ? std::min(QeMt / dh, m[sp::MtEvapIn]) : m[sp::MtEvapIn];
        const bool settled = std::fabs(next - mEvap) <= 1e-12 * std::max(m[sp::MtEvapIn], 1e-9);
        mEvap = next;
        if (settled)
            break;
    }
    if (!(m[sp::Discharge] > 0.0) || mEvap >= m[sp::MtEvapIn] * (1.0 - std::max(excess, 1e-12)))
        return false;
    const TStatePoints mOld = m;
    for (const std::size_t i : {sp::MtEvapIn, sp::MtEvapOut, sp::MtSuctionLine})
        m[i] = mEvap;
    m[sp::LiquidLine] = m[sp::ReceiverLiquid] = mEvap + mOthers;
    const double liquidShare = mOld[sp::ReceiverIn] > 0.0 ? mOld[sp::ReceiverLiquid] / mOld[sp::ReceiverIn] : 1.0;
    m[sp::ReceiverIn] = liquidShare > 0.0 ? m[sp::ReceiverLiquid] / liquidShare : m[sp::ReceiverLiquid];
    m[sp::ReceiverVapour] = m[sp::ReceiverIn] - m[sp::ReceiverLiquid];
    const double vapourScale = mOld[sp::ReceiverVapour] > 0.0 ? m[sp::ReceiverVapour] / mOld[sp::ReceiverVapour] : 0.0;
    m[sp::FlashInjection] = std::min(mOld[sp::FlashInjection] * vapourScale, m[sp::ReceiverVapour]);
    m[sp::VapourToSuction] = m[sp::ReceiverVapour] - m[sp::FlashInjection];
    m[sp::EconLiquid] = m[sp::ReceiverIn];
    for (const std::size_t i : {sp::MixedDischarge, sp::GasCoolerIn, sp::GasCoolerOut})
        m[i] = m[sp::EconLiquid] + m[sp::EconInjIn];
    m[sp::Discharge] = m[sp::DischargeLine] = m[sp::GasCoolerOut] - m[sp::ItDischarge];
    m[sp::MtWithLt] = m[sp::LtToMtSuction] + m[sp::MtSuctionLine];
    m[sp::Suction] = m[sp::MtWithLt] + m[sp::VapourToSuction] + m[sp::LiquidInjection];

    // The compressors' energies follow their flow.
    const double share = m[sp::Discharge] / mOld[sp::Discharge];
    TCycleCalcTwoStageTransCondUnit::ScaleRunningPerformance(r, share);
    r.Qc *= share;

    const TRefrigerantWrapper& refrig = FPack->Refrig();
    const auto gasAt = [&](std::size_t i, double h) {
        H[i] = h;
        r.T[i] = two_stage::TemperatureFromHP(refrig, h, r.P[i], GasBranch, r.T[i]);
    };
    const double hLiq = liquidEnthalpy(mEvap);
    if (std::fabs(hLiq - H[sp::LiquidLine]) > 1e-9 * std::fabs(hLiq)) {
        for (const std::size_t i : {sp::LiquidLine, sp::LtLiquid, sp::LiquidInjection, sp::LtLiquidInjection})
            H[i] = hLiq;
        H[sp::MtEvapIn] = H[sp::LtEvapIn] = H[sp::AcEvapIn] = hLiq;
        r.T[sp::LiquidLine] =
            two_stage::TemperatureFromHP(refrig, hLiq, r.P[sp::LiquidLine], LiquidBranch, r.T[sp::LiquidLine]);
        for (const std::size_t i : {sp::LtLiquid, sp::LiquidInjection, sp::LtLiquidInjection})
            r.T[i] = r.T[sp::LiquidLine];
    }
    if (m[sp::MtWithLt] > 0.0)
        gasAt(sp::MtWithLt,
              (m[sp::LtToMtSuction] * H[sp::LtToMtSuction] + m[sp::MtSuctionLine] * H[sp::MtSuctionLine]) /
                  m[sp::MtWithLt]);
    gasAt(sp::Suction, (m[sp::MtWithLt] * H[sp::MtWithLt] + m[sp::VapourToSuction] * H[sp::VapourToSuction] +
                        m[sp::LiquidInjection] * H[sp::LiquidInjection]) /
                           m[sp::Suction]);
    const double shaft = r.PackPerf.WComp * (1.0 - r.PackPerf.fQ / 100.0);
    const double discharge =
        (m[sp::Suction] * H[sp::Suction] + m[sp::FlashInjection] * H[sp::FlashInjection] + shaft) / m[sp::Discharge];
    const double dhGasCooler = H[sp::GasCoolerIn] - H[sp::MixedDischarge];
    gasAt(sp::Discharge, discharge);
    gasAt(sp::DischargeLine, discharge);
    gasAt(sp::MixedDischarge,
          (m[sp::Discharge] * H[sp::Discharge] + m[sp::ItDischarge] * H[sp::ItDischarge]) / m[sp::MixedDischarge]);
    gasAt(sp::GasCoolerIn, H[sp::MixedDischarge] + dhGasCooler);
    // The MT capacity: its evaporators' and the LT heat it takes.
    r.Qe = m[sp::MtEvapIn] * (H[sp::MtEvapOut] - H[sp::MtEvapIn]) +
           m[sp::LtToMtSuction] * (H[sp::LtToMtSuction] - H[sp::ReceiverLiquid]);
    return true;
}

void TVantorCondUnitCalculationTwoStage::StoreLtLevels()
{
    // Each level's LT result is the one its state points carry: the cycle's
    // LT result (averaged over the LT pack's own on and off operation while
    // the MT unit runs) of the run that gave that level's MT result. The LT
    // pack runs only while the MT unit takes its heat, so the weighted level
    // is that of the upper level for the MT unit's run share, and an MT unit
    // that moves nothing leaves the LT pack idle.
    // An upper level that moves refrigerant came from a recorded run (or
    // was reshaped from one and keyed by it, KeepLtRunOf): another run's LT
    // result would not be the one its state points carry.
    const bool running = FMaxCalc.PackPerf.mDotComp > 0.0;
    const TLtRun* upperRun = LtRunOf(FMaxCalc);
    if (running && !upperRun)
        throw ESolverError("TVantorCondUnitCalculationTwoStage::StoreLtLevels: no recorded run gave the upper level");
    TkemPackResults cycleLt;
    if (upperRun) {
        cycleLt.Assign(upperRun->Lt);
    } else {
        CondUnitCycle().StoreResultsLT(cycleLt);
    }
    cycleLt.TAmbCalc = AmbientK();
    const double mtShare = MtRunShare();
    // The upper level carries the LT pack's own on and off operation while
    // the unit runs (as its state points do); it holds for the unit's share
    // of the time.
    FWeightLT = mtShare;
    if (!running)
        cycleLt.ZeroEnergy(AmbientK());
    FWeightCalcLT.Assign(cycleLt);
    FMaxCalcLT.Assign(cycleLt);
    FMinCalcLT.Assign(cycleLt);
    const TLtRun* lowerRun = FMinCalc.PackPerf.mDotComp > 0.0 ? LtRunOf(FMinCalc) : nullptr;
    if (lowerRun) {
        FMinCalcLT.Assign(lowerRun->Lt);
    } else {
        FMinCalcLT.ZeroEnergy(AmbientK());
    }
    FMinCalcLT.TAmbCalc = AmbientK();
    if (mtShare < 1.0) {
        TkemPackResults idle;
        idle.Assign(cycleLt);
        idle.ZeroEnergy(AmbientK());
        MixResults(idle, cycleLt, mtShare, 1.0, mtShare, FWeightCalcLT);
        FWeightCalcLT.TAmbCalc = AmbientK();
    } else if (!FContinuous && lowerRun && running && FPropWeight < 1.0 - 1e-3) {
        // Two running levels share the time: so do their LT results.
        FWeightLT = FWeight;
        MixResults(FMinCalcLT, cycleLt, FWeight, FWeight, FWeight, FWeightCalcLT);
        FWeightCalcLT.TAmbCalc = AmbientK();
    }
    // The LT evaporators' capacity at the weighted level's liquid.
    const TStatePoints& m = FWeightCalc.mDot;
    const TStatePoints& H = FWeightCalc.H;
    if (m[sp::LtEvapIn] > 0.0 && FWeightCalcLT.Qe > 0.0)
        FWeightCalcLT.Qe = m[sp::LtEvapIn] * (H[sp::LtEvapOut] - H[sp::LtEvapIn]);
}

void TVantorCondUnitCalculationTwoStage::TakeRatedRun()
{
    // A rating runs the units at the speeds asked for: that one run is the
    // upper, the lower and the weighted level alike, and the LT pack runs
    // with the MT unit that takes its heat.
    FMaxCalc.Assign(FWeightCalc);
    FMinCalc.Assign(FWeightCalc);
    StoreLtLevels();
}

void TVantorCondUnitCalculationTwoStage::TakeLargest()
{
    // The largest combination that cannot carry the LT heat besides its
    // evaporators' own load (the LT gas, the flash gas of its liquid and the
    // liquid injected to cool its gas leave them less) holds the LT pack to
    // what it carries beside that load.
    const TStatePoints& m = FMaxCalc.mDot;
    const double dhMtEvap = FMaxCalc.H[sp::MtEvapOut] - FMaxCalc.H[sp::MtEvapIn];
    const double own = MtOwnLoad();
    const bool ownLoadMissed = own > 0.0 && dhMtEvap > 0.0 && m[sp::Suction] > 0.0 &&
                               m[sp::MtEvapIn] * dhMtEvap < own - std::max(MtOwnLoadShare * own, MtOwnLoadSlack_W);
    if (m[sp::MtEvapIn] < 0.0 || ownLoadMissed) {
        CalcCombinationHoldingLt(FPackComb.Items(FMaxCap).CapComb, own);
        const double packCompCap = FMaxCalc.PackCompCap;
        const double firstCap = FMaxCalc.CompCap.empty() ? 0.0 : FMaxCalc.CompCap[0];
        StoreCycle(FMaxCalc);
        FMaxCalc.PackCompCap = packCompCap;
        if (!FMaxCalc.CompCap.empty())
            FMaxCalc.CompCap[0] = firstCap;
    }
    // A lower combination whose MT evaporators would take a negative flow
    // (it cannot carry the LT and flash gas) is no level the units run in.
    if (FMinCalc.mDot[sp::MtEvapIn] < 0.0)
        FMinCalc.ZeroEnergy(AmbientK());
    FWarnings.Include(wCapTooLow);
    FWeightCalc.Assign(FMaxCalc);
    FWeight = 1.0;
    FPropWeight = 1.0;
}

void TVantorCondUnitCalculationTwoStage::ResMtLtCompCap(TDoublePair& F, const TDoublePair& X)
{
    FInputCap.at(0) = FPack->GetCompressor(0).MaxCapacity() * X[1];
    FInputDataMt->CompCap = FInputCap;
    FInputCapLt.at(0) = FPackLT->GetCompressor(0).MaxCapacity() * X[0];
    TCycleCalcTwoStageTransCondUnit& cycle = CondUnitCycle();
    F[0] = cycle.ResLtCompCap(FInputCapLt[0]);
    const double QeOnly = FInputDataMt->QeOnly;
    F[1] = (cycle.QcLt() + QeOnly - cycle.Qe()) / std::max(QeOnly, 1000.0);
    if (std::fabs(F[1]) < 0.01) {
        TkemPackResults R;
        cycle.StoreResults(R);
        if (R.mDot[sp::MtEvapIn] < 0.001 && R.mDot[sp::ReceiverLiquid] > 0.0)
            F[1] = R.mDot[sp::MtEvapIn] / R.mDot[sp::ReceiverLiquid];
    }
}

void TVantorCondUnitCalculationTwoStage::SolveMtLtCapacity()
{
    constexpr double OverTolerance = 0.05;
    if (std::fabs(FInputDataLt->QeCst) <= 1e-12) {
        SolveContinuousCapacity(OverTolerance);
        return;
    }
    FInputCap = FPackComb.Items(FMaxCap).CapComb;
    const TkemCompressorModel& mtComp = FPack->GetCompressor(0);
    const TkemCompressorModel& ltComp = FPackLT->GetCompressor(0);
    const double mtMin = mtComp.MinCapacity();
    const double mtMax = mtComp.MaxCapacity();
    const double ltMin = ltComp.MinCapacity();
    const double ltMax = ltComp.MaxCapacity();
    double a = FPackComb.Items(FMinCap).CapComb.at(0);
    double b = FInputCap.at(0);
    FInputDataMt->CompCap.at(0) = mtMax;
    TCycleCalcTwoStageTransCondUnit& cycle = CondUnitCycle();
    if (cycle.ResLtCompCap(ltMin) > 0.0 || cycle.ResLtCompCap(ltMax) < 0.0) {
        // The LT pack cannot be balanced by its speed: the cycle settles it,
        // and the MT units carry its heat besides their evaporators' load.
        FInputDataMt->QeCst = cycle.QcLt() + FInputDataMt->QeOnly;
        FRequirementFollowsLtHeat = true;
        SolveContinuousCapacity(OverTolerance);
        return;
    }
    if (SpeedBracketSettled(a, b, mtMin, mtMax))
        return;
    FWarnings = {};
    TDoublePair X{ltComp.Speed() / ltMax, (a + b) / (2.0 * mtMax)};
    const TDoublePair lower{ltMin / ltMax, mtMin / mtMax};
    const TDoublePair upper{1.0, 1.0};
    b /= mtMax;
    const T2DResEqObj residual = [this](TDoublePair& F, const TDoublePair& x) { ResMtLtCompCap(F, x); };
    bool found = false;
    try {
        cycle.PreCalculation(*FInputDataMt, *FInputDataLt);
        found = NewtonRaphson2DBoundedObj(X, lower, upper, 0.0001, 0.5, 25, residual, 1.0, true);
    } catch (...) {
        found = false;
    }
    // A speed on its limit is the answer the bounded search can give.
    for (int k = 0; k < 2 && !found; ++k)
        found = std::fabs(X[k] - lower[k]) <= 0.01 || std::fabs(X[k] - upper[k]) <= 0.01;
    TDoublePair F{};
    if (found) {
        try {
            residual(F, X);
        } catch (...) {
            found = false;
        }
    }
    cycle.PostCalculation();
    TakeSpeedSearchResult(found, F[1], OverTolerance, mtMax * b);
}

TWarnings TVantorCondUnitCalculationTwoStage::Find_CompCap_CondCap_Given_Qe_Te_Tamb(TkemCompressorPackModel& PackLt,
                                                                                    const TkemHeatRecovery&,
                                                                                    bool HrActiveMt,
                                                                                    TCycleInputsSubCuTandem& InputsMt,
                                                                                    TCycleInputsSubCuTandem& InputsLt)
{
    // The LT pack runs only while the MT unit takes its heat: when the MT
    // unit runs on and off, the LT load while it runs is raised until the LT
    // pack meets its load on average. The LT capacity on average rises with
    // that load (the unit also runs longer for the LT heat), so the load is
    // found between the LT load and the one the first run share asks for, by
    // regula falsi (Illinois). Where even the LT pack's full capacity while
    // the unit runs for its own load falls short, the unit runs longer: the
    // share of the time the LT pack at full capacity needs.
    const double QeCstMt = InputsMt.QeCst;
    const double QeReqLt = InputsLt.QeCst;
    FLeastMtRunShare = 0.0;
    TWarnings warnings = SolveAtRequirement(PackLt, HrActiveMt, InputsMt, InputsLt);
    const double tolerance = LtLoadTolerance * QeReqLt;
    // The LT load while running that came closest to the LT load on average,
    // of those at which the MT evaporators get their own load where any
    // does: beyond a step of the LT capacity the unit may not carry the LT
    // heat, and its evaporators would run backwards.
    double closest = QeReqLt;
    double gClosest = FWeightCalcLT.Qe - QeReqLt;
    bool servedClosest = MtEvaporatorsServed();
    const auto solveAt = [&](double QeLtRunning) {
        InputsLt.QeCst = QeLtRunning;
        InputsMt.QeCst = QeCstMt;
        warnings = SolveAtRequirement(PackLt, HrActiveMt, InputsMt, InputsLt);
        const double g = FWeightCalcLT.Qe - QeReqLt;
        const bool served = MtEvaporatorsServed();
        if (served != servedClosest ? served : std::fabs(g) < std::fabs(gClosest)) {
            closest = QeLtRunning;
            gClosest = g;
            servedClosest = served;
        }
        return g;
    };
    double lo = QeReqLt;
    double gLo = gClosest;
    if (QeReqLt > 0.0 && MtRunShare() < 1.0 && gLo < -tolerance) {
        double hi = QeReqLt / std::max(MtRunShare(), MinRunShare);
        double gHi = solveAt(hi);
        for (int k = 0; k < MaxLtLoadPasses && gHi < -tolerance && MtRunShare() < 1.0; ++k) {
            // The LT pack is at its full capacity while the unit runs.
            const double running = FWeightCalcLT.Qe / std::max(MtRunShare(), MinRunShare);
            if (!(running > 0.0))
                break;
            FLeastMtRunShare = std::min(QeReqLt / running, 1.0);
            gHi = solveAt(hi);
        }
        // A search that ends at a step of the LT capacity (the MT unit's run
        // share held for its own load on one side, following the LT heat on
        // the other) takes the load that came closest.
        if (gHi > tolerance &&
            !cycle::IllinoisSearch(lo, gLo, hi, gHi, MaxLtLoadPasses, solveAt,
                                   [tolerance](double, double g) { return std::fabs(g) <= tolerance; })) {
            // The step may lie at that load itself, and the units settle on
            // either side of it as the run before leaves them: where they
            // land on the other side, that load again, then a trifle below.
            const double atClosest = closest;
            const double gAtClosest = gClosest;
            const bool servedAtClosest = servedClosest;
            const auto landed = [&] {
                return MtEvaporatorsServed() == servedAtClosest &&
                       std::fabs(FWeightCalcLT.Qe - QeReqLt - gAtClosest) <= std::fabs(gAtClosest) + tolerance;
            };
            const auto landAtClosest = [&] {
                solveAt(atClosest);
                for (int k = 0; k < StepBackPasses && !landed(); ++k)
                    solveAt(atClosest * (1.0 - StepBackShare * k));
            };
            landAtClosest();
            // Short of the LT load below the step, the LT pack may run at its
            // full capacity while the unit runs for its own load (beyond it
            // the unit's run share jumps): the unit then runs longer, for the
            // share of the time the LT pack at that capacity needs.
            const double running = FWeightCalcLT.Qe / std::max(MtRunShare(), MinRunShare);
            if (gAtClosest < -tolerance && servedAtClosest && landed() && running > 0.0 &&
                QeReqLt / running > MtRunShare()) {
                FLeastMtRunShare = std::min(QeReqLt / running, 1.0);
                const double g = solveAt(atClosest);
                if (!(MtEvaporatorsServed() && std::fabs(g) < std::fabs(gAtClosest))) {
                    FLeastMtRunShare = 0.0;
                    landAtClosest();
                }
            }
        }
    }
    InputsLt.QeCst = QeReqLt;
    FLeastMtRunShare = 0.0;
    return warnings;
}

TWarnings TVantorCondUnitCalculationTwoStage::SolveAtRequirement(TkemCompressorPackModel& PackLt, bool HrActiveMt,
                                                                 TCycleInputsSubCuTandem& InputsMt,
                                                                 TCycleInputsSubCuTandem& InputsLt)
{
    constexpr double OverTolerance = 0.05;
    CommonStart(PackLt, HrActiveMt, InputsMt, InputsLt);
    BracketCapacity(InputsMt.QeCst, InputsMt.QeCst, [this](const TkemCapCombinations& Caps, bool Check, bool Conv) {
        CalcCombination(Caps, Check, Conv);
    });
    const bool ltGiven = std::fabs(InputsLt.QeCst) > 1e-12;
    // The MT unit takes up the heat the LT pack passes on: when the LT pack
    // does not run at its requirement by its speed, the requirement is the
    // MT evaporators' own plus that heat (on average, when the LT pack runs
    // on and off), and the bracket is searched again for it.
    // (A pack whose first LT unit has no speed to set is settled by the
    // cycle, which runs it on and off, in every case; so is one at a fixed
    // gas-cooler pressure, since only the cycle's search runs the units at
    // the pressure asked.)
    const bool ltBySpeed = PackLt.NCompModels() > 0 && PackLt.GetCompressor(0).ContinuousOrSpeed();
    const bool fixedPressure = InputsMt.PgcPa > 0.0;
    const bool ltSettledByCycle =
        !ltGiven || !ltBySpeed || fixedPressure || !LtRequirementMet() || CondUnitCycle().LtRunShare() < 1.0;
    // The LT heat is that of the upper level's run: the bracket's last run
    // may be a lower combination that carries no LT gas.
    const TLtRun* upperRun = LtRunOf(FMaxCalc);
    const double ltHeat = upperRun ? upperRun->Lt.Qc : CondUnitCycle().QcLt();
    if (FirstContinuous() && ltSettledByCycle && ltHeat > 0.0) {
        InputsMt.QeCst = ltHeat + InputsMt.QeOnly;
        FRequirementFollowsLtHeat = true;
        BracketCapacity(InputsMt.QeCst, InputsMt.QeCst, [this](const TkemCapCombinations& Caps, bool Check, bool Conv) {
            CalcCombination(Caps, Check, Conv);
        });
    }
    if (InputsMt.QeCst > FMaxCalc.Qe) {
        if (FirstContinuous()) {
            FMaxCalc.PackCompCap = 100.0;
            if (!FMaxCalc.CompCap.empty())
                FMaxCalc.CompCap[0] = 100.0;
        }
        TakeLargest();
    } else if (FirstContinuous()) {
        if (ltSettledByCycle)
            SolveContinuousCapacity(OverTolerance);
        else
            SolveMtLtCapacity();
    } else {
        CalcWeight();
    }
    // A lower step whose MT evaporators would run backwards cannot carry the
    // LT heat: the unit cannot hold it, and runs its upper step on and off
    // instead (its lower level idle), for as long as its own load and the LT
    // pack need.
    if (FMinCalc.mDot[sp::MtEvapIn] < 0.0 && FMaxCalc.mDot[sp::MtEvapIn] > 0.0 && FMaxCalc.PackPerf.WComp > 0.0) {
        FMinCalc.ZeroEnergy(AmbientK());
        FContinuous = false;
        FPropWeight = 1.0;
        FWeight = 1.0;
        CalcWeightedResults();
    }
    // A unit held at its least speed above its load (beyond the tolerance of
    // the speed search) runs on and off as well: its lower level is idle.
    constexpr double SpeedSearchExcess = 1e-3;
    TkemPackResults atLoad = FWeightCalc;
    if (MtRunShare() >= 1.0 && MtEvaporatorsAtTheirLoad(atLoad, MtOwnLoad(), SpeedSearchExcess)) {
        FMinCalc.ZeroEnergy(AmbientK());
        FContinuous = false;
        FPropWeight = 1.0;
        FWeight = 1.0;
        CalcWeightedResults();
    }
    StoreLtLevels();
    return Finish();
}

TWarnings TVantorCondUnitCalculationTwoStage::Find_Qe_Given_Te_Tamb_CompCap(TkemCompressorPackModel& PackLt,
                                                                            const TkemHeatRecovery&, bool HrActiveMt,
                                                                            TCycleInputsSubCuTandem& InputsMt,
                                                                            TCycleInputsSubCuTandem& InputsLt)
{
    CommonStart(PackLt, HrActiveMt, InputsMt, InputsLt);
    // Every MT unit at the speed asked (a tandem's fixed-speed half as
    // allowed), every LT unit at the LT speed asked.
    FInputCap.assign(static_cast<std::size_t>(FPack->NCompressors()), 0.0);
    std::size_t unit = 0;
    for (int i = 0; i < FPack->NCompModels() && unit < FInputCap.size(); ++i) {
        const TkemCompressorModel& model = FPack->GetCompressor(i);
        FInputCap[unit++] = CapacityAtSpeed(model, InputsMt.VarSpeedFreq);
        if (model.CompressorPoly().IsTandemCompressor() && unit < FInputCap.size())
            FInputCap[unit++] = InputsMt.AllowFixedSpeed ? 100.0 : 0.0;
    }
    const bool ltSpeedControlled = !FInputCapLt.empty() && PackLt.GetCompressor(0).ContinuousOrSpeed();
    SetLtCapacitiesAtSpeed(PackLt, InputsLt.VarSpeedFreq);
    InputsLt.CompCap = FInputCapLt;
    CalcCombinationHoldingLt(FInputCap);
    StoreCycle(FWeightCalc);
    TakeRatedRun();
    if (!FWeightCalc.CompSpeed.empty() && std::fabs(FWeightCalc.CompSpeed[0] - InputsMt.VarSpeedFreq) > 1.0)
        FWarnings.Include(wFixedCapNotRespected);
    // Only a speed-controlled unit can miss the speed asked of it.
    if (ltSpeedControlled && !FWeightCalcLT.CompSpeed.empty() &&
        std::fabs(FWeightCalcLT.CompSpeed[0] - InputsLt.VarSpeedFreq) > 1.0)
        FWarnings.Include(wLtFixedCapNotRespected);
    return Finish();
}

TWarnings TVantorCondUnitCalculationTwoStage::Find_QeMin_Given_Te_Tamb_CompCap(TkemCompressorPackModel& PackLt,
                                                                               const TkemHeatRecovery&, bool HrActiveMt,
                                                                               TCycleInputsSubCuTandem& InputsMt,
                                                                               TCycleInputsSubCuTandem& InputsLt)
{
    CommonStart(PackLt, HrActiveMt, InputsMt, InputsLt);
    FInputCap[0] = LowestSpeedRequest;
    if (FMtHasTandem)
        FInputCap[1] = 0.0;
    if (!FInputCapLt.empty())
        FInputCapLt[0] = LowestSpeedRequest;
    InputsLt.CompCap = FInputCapLt;
    CalcCombination({FInputCap}, true, false);
    StoreCycle(FWeightCalc);
    CondUnitCycle().StoreResultsLT(FWeightCalcLT);
    // The MT units cannot even carry the LT heat at their lowest speed when
    // their evaporators' flow would be negative.
    const bool rated = !(FWeightCalc.mDot[sp::MtEvapIn] < 0.0) && !(FWeightCalc.Qe < 0.0);
    if (!rated) {
        // The MT unit cannot take even the LT heat at its lowest speed: it
        // runs on and off against the LT heat rejection.
        InputsMt.QeCst = FWeightCalcLT.Qc;
        SetBracket(0, 1);
        BracketCapacity(InputsMt.QeCst, InputsMt.QeCst, [this](const TkemCapCombinations& Caps, bool Check, bool Conv) {
            CalcCombination(Caps, Check, Conv);
        });
        if (InputsMt.QeCst > FMaxCalc.Qe) {
            if (FirstContinuous()) {
                FMaxCalc.PackCompCap = 100.0;
                if (!FMaxCalc.CompCap.empty())
                    FMaxCalc.CompCap[0] = 100.0;
            }
            TakeLargest();
        } else if (FirstContinuous()) {
            SolveContinuousCapacity(0.05);
        } else {
            CalcWeight();
        }
    }
    // The LT result of the last run, before an on/off replacement below (no
    // LT bracket exists to weight it against).
    if (rated)
        TakeRatedRun();
    else
        StoreLtLevels();
    if (FWarnings.Contains(wPackOnOff)) {
        // The least capacity is that of the running combination that carries
        // the LT heat: every level is its run (the idle level none of the
        // time), and the LT levels are the LT result of that run, which the
        // MT units carry.
        FWeightCalc.Assign(FMaxCalc);
        FWarnings.Exclude(wPackOnOff);
        FWarnings.Exclude(wLtResultsAccuracy);
        FWeight = 1.0;
        FPropWeight = 1.0;
        StoreLtLevels();
    }
    return Finish();
}

TWarnings TVantorCondUnitCalculationTwoStage::Find_QeMax_Given_Te_Tamb_CompCap(TkemCompressorPackModel& PackLt,
                                                                               const TkemHeatRecovery&, bool HrActiveMt,
                                                                               TCycleInputsSubCuTandem& InputsMt,
                                                                               TCycleInputsSubCuTandem& InputsLt)
{
    CommonStart(PackLt, HrActiveMt, InputsMt, InputsLt);
    // Every MT unit at its full capacity (a tandem's fixed-speed half too).
    FInputCap.assign(static_cast<std::size_t>(FPack->NCompressors()), 100.0);
    // Without an LT load every LT unit runs at the speed asked of it (the
    // cycle finds their capacity for a load itself).
    if (!(InputsLt.QeCst > 0.0) && InputsLt.VarSpeedFreq > 0.0)
        SetLtCapacitiesAtSpeed(PackLt, InputsLt.VarSpeedFreq);
    InputsLt.CompCap = FInputCapLt;
    CalcCombinationHoldingLt(FInputCap);
    StoreCycle(FWeightCalc);
    TakeRatedRun();
    return Finish();
}

} // namespace glacimo
