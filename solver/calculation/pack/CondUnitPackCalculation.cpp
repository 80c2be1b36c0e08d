#include "calculation/pack/CondUnitPackCalculation.h"

#include "base/SolverErrors.h"
#include "calculation/cycles/OrvekCycleCalcDelegate.h"
#include "calculation/cycles/TCycleCalcTwoStageTransCondUnit.h"
#include "components/pack/CompressorPackModel.h"

#include <cmath>

namespace glacimo {
namespace {

//! Registry name of the condensing-unit cycle.
const char* const CondUnitCycleName = "TCycleCalcTwoStageTransCondUnit";

constexpr std::size_t PtReceiverLiquid = 8;
constexpr std::size_t PtMtEvapIn = 12;

//! Passes and relative tolerance of the LT load while an on/off MT unit runs.
constexpr int MaxLtLoadPasses = 8;
constexpr double LtLoadTolerance = 1e-4;

//! Lowest speed the minimum-speed result asks for (the model limits it).
constexpr double LowestSpeedRequest = 10.0;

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
    return FInputDataMt ? FInputDataMt->QeCst : 0.0;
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
    run.LtShare = cycle.LtRunShare();
    cycle.StoreResultsLT(run.Lt);
    FLtRuns.push_back(std::move(run));
}

const TVantorCondUnitCalculationTwoStage::TLtRun* TVantorCondUnitCalculationTwoStage::LtRunOf(
    const TkemPackResults& Mt) const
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
    const bool onOff = std::fabs(FPropWeight - 1.0) <= 0.001;
    return onOff && FWeight < 1.0 ? std::max(FWeight, 0.0) : 1.0;
}

void TVantorCondUnitCalculationTwoStage::CalcWeightedResults()
{
    // Every flow and energy follows the MT unit's run share alike (on and
    // off: the running state for the share of the time), so that the
    // weighted state points close their balances node by node.
    FMtWeight = FWeight;
    TkemPackResultLevels::CalcWeightedResults();
}

void TVantorCondUnitCalculationTwoStage::StoreLtLevels()
{
    // The cycle's LT result is averaged over the LT pack's own on and off
    // operation while the MT unit runs; the LT pack runs only while the MT
    // unit takes its heat. Weighted: that result for the MT unit's run
    // share; upper level: the running LT pack; lower level: the idle one.
    // The LT result of the cycle run whose MT result is the upper level.
    TkemPackResults cycleLt;
    double ltShare = CondUnitCycle().LtRunShare();
    if (const TLtRun* run = LtRunOf(FMaxCalc)) {
        cycleLt.Assign(run->Lt);
        ltShare = run->LtShare;
    } else {
        CondUnitCycle().StoreResultsLT(cycleLt);
    }
    cycleLt.TAmbCalc = AmbientK();
    const double mtShare = MtRunShare();
    FWeightLT = ltShare * mtShare;
    FWeightCalcLT.Assign(cycleLt);
    FMaxCalcLT.Assign(cycleLt);
    FMinCalcLT.Assign(cycleLt);
    if (FWeightLT < 1.0 && ltShare > 0.0) {
        FMinCalcLT.ZeroEnergy(AmbientK());
        MixResults(FMinCalcLT, cycleLt, mtShare, 1.0, mtShare, FWeightCalcLT);
        MixResults(FMinCalcLT, cycleLt, 1.0 / ltShare, 1.0, 1.0 / ltShare, FMaxCalcLT);
        FWeightCalcLT.TAmbCalc = FMaxCalcLT.TAmbCalc = AmbientK();
    }
}

void TVantorCondUnitCalculationTwoStage::TakeLargest()
{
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
        if (R.mDot[PtMtEvapIn] < 0.001 && R.mDot[PtReceiverLiquid] > 0.0)
            F[1] = R.mDot[PtMtEvapIn] / R.mDot[PtReceiverLiquid];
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
        // The LT pack cannot be balanced by its speed: the cycle settles it.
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

TWarnings TVantorCondUnitCalculationTwoStage::Find_CompCap_CondCap_Given_Qe_Te_Tamb(
    TkemCompressorPackModel& PackLt, const TkemHeatRecovery&, bool HrActiveMt, TCycleInputsSubCuTandem& InputsMt,
    TCycleInputsSubCuTandem& InputsLt)
{
    // The LT pack runs only while the MT unit takes its heat: when the MT
    // unit runs on and off, the LT load while it runs is raised until the LT
    // pack meets its load on average (or runs at its full capacity).
    const double QeCstMt = InputsMt.QeCst;
    const double QeReqLt = InputsLt.QeCst;
    TWarnings warnings = SolveAtRequirement(PackLt, HrActiveMt, InputsMt, InputsLt);
    for (int pass = 0; pass < MaxLtLoadPasses && QeReqLt > 0.0 && MtRunShare() < 1.0; ++pass) {
        const double delivered = FWeightCalcLT.Qe;
        if (!(delivered > 0.0) || std::fabs(delivered - QeReqLt) <= LtLoadTolerance * QeReqLt)
            break;
        InputsLt.QeCst *= QeReqLt / delivered;
        InputsMt.QeCst = QeCstMt;
        warnings = SolveAtRequirement(PackLt, HrActiveMt, InputsMt, InputsLt);
    }
    InputsLt.QeCst = QeReqLt;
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
    const bool ltSettledByCycle = !ltGiven || !LtRequirementMet() || CondUnitCycle().LtRunShare() < 1.0;
    if (FirstContinuous() && ltSettledByCycle && CondUnitCycle().QcLt() > 0.0) {
        InputsMt.QeCst = CondUnitCycle().QcLt() + InputsMt.QeOnly;
        BracketCapacity(InputsMt.QeCst, InputsMt.QeCst,
                        [this](const TkemCapCombinations& Caps, bool Check, bool Conv) {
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
    StoreLtLevels();
    return Finish();
}

TWarnings TVantorCondUnitCalculationTwoStage::Find_Qe_Given_Te_Tamb_CompCap(TkemCompressorPackModel& PackLt,
                                                                           const TkemHeatRecovery&, bool HrActiveMt,
                                                                           TCycleInputsSubCuTandem& InputsMt,
                                                                           TCycleInputsSubCuTandem& InputsLt)
{
    CommonStart(PackLt, HrActiveMt, InputsMt, InputsLt);
    FInputCap[0] = InputsMt.VarSpeedFreq;
    if (FMtHasTandem)
        FInputCap[1] = InputsMt.AllowFixedSpeed ? 100.0 : 0.0;
    if (!FInputCapLt.empty())
        FInputCapLt[0] = InputsLt.VarSpeedFreq;
    InputsLt.CompCap = FInputCapLt;
    CalcCombination({FInputCap}, true, false);
    StoreCycle(FWeightCalc);
    StoreLtLevels();
    if (!FWeightCalc.CompSpeed.empty() && std::fabs(FWeightCalc.CompSpeed[0] - InputsMt.VarSpeedFreq) > 1.0)
        FWarnings.Include(wFixedCapNotRespected);
    if (!FInputCapLt.empty() && !FWeightCalcLT.CompSpeed.empty() &&
        std::fabs(FWeightCalcLT.CompSpeed[0] - InputsLt.VarSpeedFreq) > 1.0)
        FWarnings.Include(wLtFixedCapNotRespected);
    return Finish();
}

TWarnings TVantorCondUnitCalculationTwoStage::Find_QeMin_Given_Te_Tamb_CompCap(TkemCompressorPackModel& PackLt,
                                                                              const TkemHeatRecovery&,
                                                                              bool HrActiveMt,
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
    if (FWeightCalc.Qe < 0.0) {
        // The MT unit cannot take even the LT heat at its lowest speed: it
        // runs on and off against the LT heat rejection.
        InputsMt.QeCst = FWeightCalcLT.Qc;
        SetBracket(0, 1);
        BracketCapacity(InputsMt.QeCst, InputsMt.QeCst,
                        [this](const TkemCapCombinations& Caps, bool Check, bool Conv) {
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
    StoreLtLevels();
    if (FWarnings.Contains(wPackOnOff)) {
        FWeightCalc.Assign(FMaxCalc);
        FWarnings.Exclude(wPackOnOff);
    }
    return Finish();
}

TWarnings TVantorCondUnitCalculationTwoStage::Find_QeMax_Given_Te_Tamb_CompCap(TkemCompressorPackModel& PackLt,
                                                                              const TkemHeatRecovery&,
                                                                              bool HrActiveMt,
                                                                              TCycleInputsSubCuTandem& InputsMt,
                                                                              TCycleInputsSubCuTandem& InputsLt)
{
    CommonStart(PackLt, HrActiveMt, InputsMt, InputsLt);
    FInputCap[0] = 100.0;
    if (FMtHasTandem)
        FInputCap[1] = 100.0;
    InputsLt.CompCap = FInputCapLt;
    CalcCombination({FInputCap}, true, false);
    StoreCycle(FWeightCalc);
    StoreLtLevels();
    return Finish();
}

} // namespace glacimo
