#include "calculation/pack/TransEviPackCalculation.h"

#include "base/HeatRecovery.h"
#include "base/SolverErrors.h"
#include "calculation/cycles/OrvekCycleCalcDelegate.h"
#include "calculation/cycles/OrvekCycleCalcTwoStageTransEvi.h"
#include "calculation/pack/PackSearch.h"
#include "components/gascooler_control/DunmereTavrinOptimumCopCalc.h"
#include "components/gascooler_control/OptimumCopCalc.h"
#include "components/pack/CompressorPackModel.h"

#include <algorithm>
#include <cmath>

namespace glacimo {
namespace {

constexpr double T0C = 273.15;
//! A fixed gas-cooler pressure above this selects the fixed-pressure law. Units: Pa.
constexpr double PgcFixedMinPa = 1000.0;
//! The marker of InputsMt.pgcPa that asks for the optimum-COP law with injection.
constexpr double PgcOptimumCopMarker = -2.0;
//! Upper end of the ambient search before the outlet approach. Units: K.
constexpr double TambSearchMax = 333.15;

// State points of the two-stage cycle used by the weighting.
constexpr std::size_t PtReceiverLiquid = 8;
constexpr std::size_t PtLiquidLine = 11;
constexpr std::size_t PtMtEvapIn = 12;
constexpr std::size_t PtLiquidInjection = 15;
constexpr std::size_t PtAcEvapIn = 20;
constexpr std::size_t PtItSuction = 22;
constexpr std::size_t PtLtEvapIn = 25;
constexpr std::size_t PtLtSuction = 27;
constexpr std::size_t PtLtDischarge = 28;

bool SameWithin1e12(double a, double b)
{
    const double scale = std::max(std::min(std::fabs(a), std::fabs(b)), 1.0);
    return std::fabs(a - b) <= 1e-12 * scale;
}

} // namespace

TCompressorPackCalculationTransEvi::TCompressorPackCalculationTransEvi(TkemCompressorPackModel& APack)
    : TkemBasicCompressorPackCalculation(APack)
{
}

TCompressorPackCalculationTransEvi::~TCompressorPackCalculationTransEvi() = default;

void TCompressorPackCalculationTransEvi::EnableOptimumCopControl(const TkemHeatRecovery& hrControl,
                                                                 const TCycleInputsTransCu& I)
{
    auto law = std::make_unique<TOptimumCopCalcSI>(&FPack->Refrig());
    law->StoreControlParams(hrControl, I.T_tc_min, I.T_sc_max, I.T_sc_min, I.DT_cond_sc, I.DTsc, I.DTgco_trans,
                            I.TC_factor_1, I.TC_factor_2, I.pMaxReceiver, I.pMaxGasCooler, I.PolyParams);
    FController = std::move(law);
}

void TCompressorPackCalculationTransEvi::EnableTavrinOptimumCopControl(const TkemHeatRecovery& hrControl,
                                                                       const TCycleInputsTransCu& I)
{
    auto law = std::make_unique<TDunmereTavrinOptimumCopCalc>(&FPack->Refrig());
    law->StoreControlParams(hrControl, I.T_tc_min, I.T_sc_max, I.T_sc_min, I.DT_cond_sc, I.DTsc, I.DTgco_trans, 0.0,
                            0.0, I.TeK, I.pMaxGasCooler, I.PolyParams);
    FController = std::move(law);
}

void TCompressorPackCalculationTransEvi::EnableFixedHighPressure(const TkemHeatRecovery& hrControl,
                                                                 const TCycleInputsTransCu& I)
{
    auto law = std::make_unique<TFixedHighPressureControl>(&FPack->Refrig());
    law->StoreControlParams(hrControl, I.T_tc_min, I.T_sc_max, I.T_sc_min, I.DT_cond_sc, I.DTsc, I.DTgco_trans,
                            I.pgcPa);
    FController = std::move(law);
}

bool TCompressorPackCalculationTransEvi::FirstContinuous() const
{
    return FPack->NCompModels() > 0 && FPack->GetCompressor(0).ContinuousOrSpeed();
}

void TCompressorPackCalculationTransEvi::InitFind(TkemCompressorPackModel& PackLt, bool HrActiveMt, bool HrActiveLt,
                                                  TCycleInputsTransCu& InputsMt, TCycleInputsSubCu& InputsLt,
                                                  TVapourInjection MtInjectionType)
{
    FHrActiveMt = HrActiveMt;
    FHrActiveLt = HrActiveLt;
    FMtInjType = MtInjectionType;
    FInputDataMt = &InputsMt;
    FInputDataLt = &InputsLt;
    FWarnings = {};
    FCycleWarnings = {};
    FContinuous = true;
    FPack->SetCheckEnvelope(false);
    FInputCap.assign(static_cast<std::size_t>(FPack->NCompressors()), 0.0);
    FPackLT = &PackLt;
    PackLt.SetCheckEnvelope(false);
    FCycleCalc->TwoStageTransEvi().InitCalculations(PackLt);
}

TWarnings TCompressorPackCalculationTransEvi::Finish()
{
    FInputCap.clear();
    return FCycleWarnings + FWarnings;
}

void TCompressorPackCalculationTransEvi::StoreSolver(TkemPackResults& Result) const
{
    FCycleCalc->TwoStageTransEvi().StoreResults(Result);
}

void TCompressorPackCalculationTransEvi::CalcTwoStageCycle()
{
    TCycleInputsTransCu& mt = *FInputDataMt;
    mt.CompCap = FInputCap;
    FCycleWarnings = FCycleCalc->TwoStageTransEvi().CalcCycle(mt, *FInputDataLt, mt.TintermK, FMtInjType);
}

void TCompressorPackCalculationTransEvi::SetOutletAndPressure(double Tgo)
{
    TCycleInputsTransCu& mt = *FInputDataMt;
    mt.TgoK = Tgo;
    mt.pgcPa = FController->CalcGasCoolerPressure(mt.TgoK);
    FController->ApplyHrControl(mt.DiscAmb.Tdry, mt.DiscAmb.TAmb, FHrActiveMt, FTEndHrMt, mt.pgcPa, mt.TgoK);
}

void TCompressorPackCalculationTransEvi::CalcCycleAtTgo(double Tgo)
{
    SetOutletAndPressure(Tgo);
    CalcTwoStageCycle();
    TCycleInputsTransCu& mt = *FInputDataMt;
    if (mt.CalcGasCooler) {
        const double Qc = FCycleCalc->TwoStageTransEvi().Qc();
        if (std::fabs(Qc) > 1e-12)
            FPack->Condenser().CalcCondenser(FPack->Refrig().TDewP(mt.pgcPa, -1.0) - T0C, Qc, mt.DiscAmb, true);
    } else {
        FPack->Condenser().FullCapacity();
    }
}

double TCompressorPackCalculationTransEvi::ResGasCoolerCap(double Tgo)
{
    CalcCycleAtTgo(Tgo);
    return 100.0 - FPack->Condenser().Capacity();
}

void TCompressorPackCalculationTransEvi::FindTgoForFullGasCooler(double TgoStart)
{
    TCycleInputsTransCu& mt = *FInputDataMt;
    CalcCycleAtTgo(mt.T_sc_max);
    if (FPack->Condenser().Capacity() >= 100.0) {
        FPack->Condenser().FullCapacity();
        return;
    }
    const double hi = std::max(mt.T_sc_max, TgoStart + 1.0);
    double X = (TgoStart + hi) / 2.0;
    const bool convSpeedCap = mt.ConvSpeedCap;
    mt.ConvSpeedCap = false;
    const bool found =
        SecantSettled(X, 50, 0.01, [this](double T) { return ResGasCoolerCap(T); }, TgoStart, hi, false);
    mt.ConvSpeedCap = convSpeedCap;
    if (!found) {
        ResGasCoolerCap((TgoStart + hi) / 2.0);
        FWarnings = {wTcNotFound};
    }
}

void TCompressorPackCalculationTransEvi::CalcSubcriticalGasCooler()
{
    CalcCycleAtTgo(FInputDataMt->TgoK);
    if (FPack->Condenser().Capacity() > 100.0)
        FindTgoForFullGasCooler(FInputDataMt->TgoK);
}

double TCompressorPackCalculationTransEvi::ResTgo(double Tgo)
{
    TCycleInputsTransCu& mt = *FInputDataMt;
    SetOutletAndPressure(Tgo);
    CalcTwoStageCycle();
    if (mt.CalcGasCooler) {
        // A gas cooler without a nominal capacity counts as fully loaded.
        const double QcNom = FPack->Condenser().Condenser().QcNom();
        const double load = QcNom > 0.0 ? FCycleCalc->TwoStageTransEvi().Qc() / QcNom : 1.0;
        SetOutletAndPressure(FController->TgoFromGasCooler(Tgo, mt.DiscAmb.TAmb, load));
        CalcTwoStageCycle();
    }
    return mt.TgoK - Tgo;
}

void TCompressorPackCalculationTransEvi::CalcCombination(const TkemCapCombinations& Caps, bool, bool ConvSpeedCap)
{
    FInputCap = Caps.at(0);
    TCycleInputsTransCu& mt = *FInputDataMt;
    mt.TgoK = std::max(mt.DiscAmb.TAmb + mt.DT_cond_sc - mt.DTsc, mt.T_sc_min - mt.DTsc);
    mt.pgcPa = FController->CalcGasCoolerPressure(mt.TgoK);
    mt.ConvSpeedCap = ConvSpeedCap;
    if (mt.TgoK < mt.T_sc_max - 0.01 && mt.pgcPa < FPack->Refrig().PCK() - 0.01) {
        CalcSubcriticalGasCooler();
    } else {
        const double Tstart = std::max(mt.T_sc_max, mt.DiscAmb.TAmb) + mt.DTgco_trans;
        ResTgo(FController->TgoFromGasCooler(Tstart, mt.DiscAmb.TAmb, 1.0));
        FPack->Condenser().FullCapacity();
    }
}

void TCompressorPackCalculationTransEvi::CalcWeight()
{
    FContinuous = false;
    const TkemPackResults& lo = FMinCalc;
    const TkemPackResults& hi = FMaxCalc;
    if (SameWithin1e12(lo.Qe, hi.Qe))
        FWeight = 1.0;
    else
        FWeight = (FInputDataMt->QeCst + hi.Qe_parasitic - lo.Qe - lo.Qe_parasitic) /
                  (hi.Qe + hi.Qe_parasitic - lo.Qe - lo.Qe_parasitic);
    if (FMinCap == 0) {
        FPropWeight = 1.0;
        FItWeight = 1.0;
        FWarnings.Include(wPackOnOff);
        if (hi.mDot[PtLtSuction] > 1e-5)
            FWarnings.Include(wLtResultsAccuracy);
        if (hi.mDot[PtItSuction] > 1e-5)
            FWarnings.Include(wItResultsAccuracy);
    } else {
        FPropWeight = FWeight;
    }
    FWeightCalc.TAmbCalc = FInputDataMt->DiscAmb.TAmb;
    CalcWeightedResults();
}

void TCompressorPackCalculationTransEvi::CalcWeightedResults()
{
    FMtWeight = FWeight;
    const TkemPackResults& hi = FMaxCalc;
    const bool onOff = std::fabs(FPropWeight - 1.0) <= 0.001;
    const double QeCst = FInputDataMt ? FInputDataMt->QeCst : 0.0;
    if (onOff) {
        const double S = hi.mDot[PtMtEvapIn] + hi.mDot[PtLtEvapIn] + hi.mDot[PtLiquidInjection];
        const double X = S - S * FWeight;  // flow not delivered while off
        if (std::fabs(QeCst) > 1e-12 &&
            std::fabs((hi.H[PtLtDischarge] - hi.H[PtLtEvapIn]) * hi.mDot[PtLtEvapIn] / QeCst - 1.0) <= 0.005) {
            // The MT requirement is the LT stage's heat alone.
            FMtWeight = 0.0;
        } else if (hi.mDot[PtMtEvapIn] > 0.0) {
            FMtWeight = std::max(FMtWeight, (hi.mDot[PtMtEvapIn] - X) / hi.mDot[PtMtEvapIn]);
        }
    }
    TkemBasicCompressorPackCalculation::CalcWeightedResults();
    if (!onOff)
        return;
    TStatePoints& m = FWeightCalc.mDot;
    m = hi.mDot;
    for (std::size_t i = PtMtEvapIn; i <= PtMtEvapIn + 2; ++i)
        m[i] = FMtWeight * hi.mDot[i];
    m[PtLiquidInjection] = hi.mDot[PtLiquidInjection];
    m[PtLiquidLine] = m[PtMtEvapIn] + m[PtLtEvapIn] + m[PtAcEvapIn] + m[PtLiquidInjection];
    const double r = hi.mDot[PtLiquidLine] > 0.0 ? std::max(FWeight, m[PtLiquidLine] / hi.mDot[PtLiquidLine]) : FWeight;
    for (const std::size_t i : {0u, 1u, 2u, 16u, 17u, 18u, 19u})
        m[i] = FWeight * hi.mDot[i];
    for (std::size_t i = 3; i <= 10; ++i)
        m[i] = r * hi.mDot[i];
}

double TCompressorPackCalculationTransEvi::ResMtCompCap(double x)
{
    FInputCap.at(0) = FPack->GetCompressor(0).MaxCapacity() * x;
    CalcCombination({FInputCap}, true, false);
    const OrvekCycleCalcTwoStageTransEvi& cycle = FCycleCalc->TwoStageTransEvi();
    const double QeCst = FInputDataMt->QeCst;
    double r = (QeCst - cycle.Qe()) / std::max(QeCst, 1000.0);
    if (std::fabs(r) < 0.01) {
        // Near the requirement with no MT evaporator flow left: steer by the
        // share of the receiver liquid that still goes there.
        TkemPackResults R;
        cycle.StoreResults(R);
        if (R.mDot[PtMtEvapIn] < 0.001 && R.mDot[PtReceiverLiquid] > 0.0)
            r = R.mDot[PtMtEvapIn] / R.mDot[PtReceiverLiquid];
    }
    return r;
}

void TCompressorPackCalculationTransEvi::SolveContinuousCapacity()
{
    TCycleInputsTransCu& mt = *FInputDataMt;
    FInputCap = FPackComb.Items(FMaxCap).CapComb;
    const double cMin = FPack->GetCompressor(0).MinCapacity();
    const double cMax = FPack->GetCompressor(0).MaxCapacity();
    double a = FPackComb.Items(FMinCap).CapComb.at(0);
    double b = FInputCap.at(0);
    if (a < 1.0 && b > 1.0) {
        FMinCalc.ZeroEnergy(mt.DiscAmb.TAmb);
        CalcWeight();
        return;
    }
    if (std::fabs(a - b) <= 0.01) {
        a = cMin;
        b = cMax;
        FInputCap[0] = cMin;
        CalcCombination({FInputCap}, true, true);
        TkemPackResults R;
        StoreSolver(R);
        if (!(R.Qe < mt.QeCst - 0.01)) {
            FMaxCalc.Assign(R);
            CalcWeight();
            return;
        }
    }
    FWarnings = {};
    double x0 = (a + b) / 2.0 / cMax;
    mt.ConvSpeedCap = false;
    a /= cMax;
    b /= cMax;
    bool found = false;
    try {
        found = Brent1Obj(x0, 20, 0.005, [this](double x) { return ResMtCompCap(x); }, a, b);
    } catch (...) {
        // A failed search: the pack at the top of the speed range below.
        found = false;
    }
    if (found) {
        const double r = ResMtCompCap(x0);
        if (r < -0.01) {
            // Above the requirement even at the lowest speed: on/off.
            if (FMinCalc.Qe <= 0.0) {
                FMinCalc.ZeroEnergy(mt.DiscAmb.TAmb);
                SetBracket(0, 1);
            }
            StoreSolver(FMaxCalc);
            CalcWeight();
        } else {
            StoreSolver(FMinCalc);
            StoreSolver(FMaxCalc);
            StoreSolver(FWeightCalc);
        }
    } else {
        FInputCap[0] = b * cMax;
        CalcCombination({FInputCap}, true, true);
        StoreSolver(FWeightCalc);
        StoreSolver(FMaxCalc);
        FWarnings = {wTcNotFound};
    }
}

TWarnings TCompressorPackCalculationTransEvi::Find_CompCap_CondCap_Given_Qe_Te_Tc(
    TkemCompressorPackModel& PackLt, const TkemHeatRecovery& HeatRecovery, bool HrActiveMt, bool HrActiveLt,
    TCycleInputsTransCu& InputsMt, TCycleInputsSubCu& InputsLt, bool CalcGasCooler, TVapourInjection MtInjectionType)
{
    InitFind(PackLt, HrActiveMt, HrActiveLt, InputsMt, InputsLt, MtInjectionType);
    InputsMt.CalcGasCooler = CalcGasCooler;
    InputsMt.FindQeMTMax = false;
    if (InputsMt.pgcPa > PgcFixedMinPa)
        EnableFixedHighPressure(HeatRecovery, InputsMt);
    else if (MtInjectionType != TVapourInjection::None && InputsMt.pgcPa != PgcOptimumCopMarker)
        EnableTavrinOptimumCopControl(HeatRecovery, InputsMt);
    else
        EnableOptimumCopControl(HeatRecovery, InputsMt);
    BracketCapacity(InputsMt.QeCst, InputsMt.QeCst, [this](const TkemCapCombinations& Caps, bool Check, bool Conv) {
        CalcCombination(Caps, Check, Conv);
    });
    if (FMaxCalc.Qe + FMaxCalc.Qe_parasitic < InputsMt.QeCst + FMaxCalc.Qe_parasitic) {
        if (FirstContinuous()) {
            FMaxCalc.PackCompCap = 100.0;
            if (!FMaxCalc.CompCap.empty())
                FMaxCalc.CompCap[0] = 100.0;
        }
        FWarnings.Include(wCapTooLow);
        FWeightCalc.Assign(FMaxCalc);
        FWeight = 1.0;
        FPropWeight = 1.0;
    } else if (FirstContinuous()) {
        SolveContinuousCapacity();
    } else {
        CalcWeight();
    }
    FCycleCalc->TwoStageTransEvi().StoreResultsLT(FWeightCalcLT);
    return Finish();
}

TWarnings TCompressorPackCalculationTransEvi::Find_Qe_Given_Te_Pgc(TkemCompressorPackModel& PackLt,
                                                                 const TkemHeatRecovery& HeatRecovery,
                                                                 bool HrActiveMt, bool HrActiveLt,
                                                                 TCycleInputsTransCu& InputsMt,
                                                                 TCycleInputsSubCu& InputsLt, bool CalcGasCooler,
                                                                 TVapourInjection MtInjectionType)
{
    InitFind(PackLt, HrActiveMt, HrActiveLt, InputsMt, InputsLt, MtInjectionType);
    InputsMt.CalcGasCooler = CalcGasCooler;
    InputsMt.FindQeMTMax = true;
    EnableFixedHighPressure(HeatRecovery, InputsMt);
    CalcCombination({FPackComb.Last().CapComb}, true, false);
    StoreSolver(FMinCalc);
    StoreSolver(FMaxCalc);
    StoreSolver(FWeightCalc);
    FCycleCalc->TwoStageTransEvi().StoreResultsLT(FWeightCalcLT);
    return Finish();
}

double TCompressorPackCalculationTransEvi::ResTambMax(double Tamb)
{
    TCycleInputsTransCu& mt = *FInputDataMt;
    mt.DiscAmb = InitDischargeSideAmb(Tamb);
    CalcCombination({FPackComb.Last().CapComb}, true, false);
    const double Qe = FCycleCalc->TwoStageTransEvi().Qe();
    // A cycle that failed delivers nothing: point away from the failing side.
    if (Qe < 1.0)
        return Tamb > 305.0 ? Tamb / 300.0 : -Tamb / 300.0;
    return (mt.QeCst - Qe) / mt.QeCst;
}

TWarnings TCompressorPackCalculationTransEvi::Find_TambMax_Given_Qe_CompCap100(
    TkemCompressorPackModel& PackLt, const TkemHeatRecovery& HeatRecovery, bool HrActiveMt, bool HrActiveLt,
    TCycleInputsTransCu& InputsMt, TCycleInputsSubCu& InputsLt, bool CalcGasCooler, TVapourInjection MtInjectionType)
{
    InitFind(PackLt, HrActiveMt, HrActiveLt, InputsMt, InputsLt, MtInjectionType);
    InputsMt.CalcGasCooler = CalcGasCooler;
    InputsMt.FindQeMTMax = false;
    if (MtInjectionType == TVapourInjection::None)
        EnableOptimumCopControl(HeatRecovery, InputsMt);
    else
        EnableTavrinOptimumCopControl(HeatRecovery, InputsMt);
    FWarnings = {};
    const double lo = InputsMt.T_tc_min - InputsMt.DTgco_trans;
    const double hi = TambSearchMax - InputsMt.DTgco_trans;
    double T = (lo + hi) / 2.0;
    const bool found = SecantSettled(T, 10, 0.002, [this](double t) { return ResTambMax(t); }, lo, hi, false);
    if (!found && InputsMt.DiscAmb.TAmb > T)
        FCycleWarnings = {};
    StoreSolver(FMinCalc);
    StoreSolver(FMaxCalc);
    StoreSolver(FWeightCalc);
    FCycleCalc->TwoStageTransEvi().StoreResultsLT(FWeightCalcLT);
    return Finish();
}

void TCompressorPackCalculationTransEvi::CorrectWeight(double QeReqActual)
{
    if (!FInputDataMt || std::fabs(QeReqActual) <= 1e-12 || !(FMaxCalc.Qe > QeReqActual) ||
        SameWithin1e12(FMaxCalc.Qe, QeReqActual) || std::fabs(FMinCalc.Qe) > 1e-12)
        return;
    FInputDataMt->QeCst = QeReqActual;
    SetBracket(0, 1);
    CalcWeight();
}

} // namespace glacimo
