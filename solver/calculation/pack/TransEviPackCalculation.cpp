/*
 * Finds the operating state of a transcritical medium-temperature pack by running the two-stage
 * injection cycle again and again for chosen compressor combinations. A search first stores the
 * caller's inputs in InitFind, then installs a high-pressure law in FController, then runs
 * combinations through CalcCombination, which settles gas-cooler outlet and pressure around
 * CalcTwoStageCycle. Results are read back from the shared cycle object, which holds its last run,
 * so the order of runs decides what gets stored. The two weighting methods at the end work on the
 * levels a capacity search has left behind.
 */
#include "calculation/pack/TransEviPackCalculation.h"

#include "base/HeatRecovery.h"
#include "base/SolverErrors.h"
#include "base/UnitConversions.h"
#include "calculation/cycles/OrvekCycleCalcDelegate.h"
#include "calculation/cycles/OrvekCycleCalcTwoStageTransEvi.h"
#include "calculation/cycles/StatePoints.h"
#include "calculation/cycles/TwoStageStates.h"
#include "calculation/pack/PackSearch.h"
#include "components/gascooler_control/DunmereTavrinOptimumCopCalc.h"
#include "components/gascooler_control/OptimumCopCalc.h"
#include "components/gascooler_control/PressureRequest.h"
#include "components/pack/CompressorPackModel.h"

#include <algorithm>
#include <cmath>

namespace glacimo {
namespace {

//! Largest relative capacity mismatch at which the ambient search still
//! counts as found.
constexpr double TambSearchMismatch = 0.01;
//! Upper end of the ambient search before the outlet approach. Units: K.
constexpr double TambSearchMax = 333.15;

} // namespace

// With T_tc_min at 304.15 K and an approach of 3 K the range is 301.15 K to 330.15 K, and the
// search starts at 315.65 K.
TTambSearchRange TambMaxSearchRange(const TCycleInputsTransCu& InputsMt)
{
    const double lo = InputsMt.T_tc_min - InputsMt.DTgco_trans;
    const double hi = TambSearchMax - InputsMt.DTgco_trans;
    return {lo, hi, (lo + hi) / 2.0};
}

TCompressorPackCalculationTransEvi::TCompressorPackCalculationTransEvi(TkemCompressorPackModel& APack)
    : TkemTwoStagePackCalculation(APack)
{}

TCompressorPackCalculationTransEvi::~TCompressorPackCalculationTransEvi() = default;

// The law gets its parameters before it replaces the one in FController. The searches call one of
// the three Enable methods ahead of their first combination, because CalcCombination and
// SetOutletAndPressure use FController without a null check.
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

// Takes the pressure from I.pgcPa, the same field that SetOutletAndPressure overwrites with each
// run. It therefore has to be called before the first cycle of a search, while the field still
// holds the caller's value.
void TCompressorPackCalculationTransEvi::EnableFixedHighPressure(const TkemHeatRecovery& hrControl,
                                                                 const TCycleInputsTransCu& I)
{
    auto law = std::make_unique<TFixedHighPressureControl>(&FPack->Refrig());
    law->StoreControlParams(hrControl, I.T_tc_min, I.T_sc_max, I.T_sc_min, I.DT_cond_sc, I.DTsc, I.DTgco_trans,
                            I.pgcPa);
    FController = std::move(law);
}

// Resets what an earlier search left. Only the addresses of the two input structs are kept, and
// they stay set after Finish, because CorrectWeight and WeighForMtEvaporators still write through
// them. The caller must keep both structs alive until those calls are done.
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
    // Runs of an earlier search must not be matched against the new upper bracket in
    // RunUpperBracketAgainIfUnsolved.
    FSolvedRuns.clear();
    PackLt.SetCheckEnvelope(false);
    FCycleCalc->TwoStageTransEvi().InitCalculations(PackLt);
}

// FCycleWarnings holds just the warnings of the last cycle run, while FWarnings holds those of the
// search itself; the caller gets both.
TWarnings TCompressorPackCalculationTransEvi::Finish()
{
    FInputCap.clear();
    return FCycleWarnings + FWarnings;
}

void TCompressorPackCalculationTransEvi::StoreCycle(TkemPackResults& Result) const
{
    FCycleCalc->TwoStageTransEvi().StoreResults(Result);
}

double TCompressorPackCalculationTransEvi::RequiredQe() const
{
    return FInputDataMt ? FInputDataMt->QeCst : 0.0;
}

double TCompressorPackCalculationTransEvi::AmbientK() const
{
    return FInputDataMt ? FInputDataMt->DiscAmb.TAmb : 0.0;
}

void TCompressorPackCalculationTransEvi::RunCombination(const TkemCapCombination& Cap, bool ConvSpeedCap)
{
    CalcCombination({Cap}, true, ConvSpeedCap);
}

void TCompressorPackCalculationTransEvi::BeforeSpeedSearch()
{
    FInputDataMt->ConvSpeedCap = false;
}

// Runs the cycle at the outlet, pressure and capacities now set, without touching the gas cooler.
// The capacities in FInputCap are copied into the inputs here, so setting FInputCap is enough to
// choose a combination. The warnings replace those of the run before.
void TCompressorPackCalculationTransEvi::CalcTwoStageCycle()
{
    TCycleInputsTransCu& mt = *FInputDataMt;
    CountCycleRun();
    mt.CompCap = FInputCap;
    OrvekCycleCalcTwoStageTransEvi& cycle = FCycleCalc->TwoStageTransEvi();
    FCycleWarnings = cycle.CalcCycle(mt, *FInputDataLt, mt.TintermK, FMtInjType);
    // A positive suction temperature marks a solved cycle. Only such runs are recorded, with what
    // is needed to repeat them without a new outlet search.
    if (cycle.MtResults().TsucCalc > 0.0)
        FSolvedRuns.push_back({cycle.Qe(), FInputCap, mt.TgoK, mt.pgcPa, mt.ConvSpeedCap});
}

// Nothing happens if the last run was solved, or if no recorded run gave the upper bracket's
// capacity. The search goes from the newest run backwards, so the latest match wins. It compares
// capacities exactly, without a tolerance.
void TCompressorPackCalculationTransEvi::RunUpperBracketAgainIfUnsolved()
{
    if (FCycleCalc->TwoStageTransEvi().MtResults().TsucCalc > 0.0)
        return;
    // The upper bracket holds the result of the run that gave its capacity.
    const auto upper = std::find_if(FSolvedRuns.rbegin(), FSolvedRuns.rend(),
                                    [this](const TSolvedRun& r) { return r.QeW == FMaxCalc.Qe; });
    if (upper == FSolvedRuns.rend())
        return;
    TCycleInputsTransCu& mt = *FInputDataMt;
    // The failed run left its own outlet and pressure in the inputs, so these are put back
    // together with the capacities. They are copied out before the cycle runs, since that run
    // appends to FSolvedRuns and may invalidate the iterator.
    FInputCap = upper->Cap;
    mt.TgoK = upper->TgoK;
    mt.pgcPa = upper->pgcPa;
    mt.ConvSpeedCap = upper->ConvSpeedCap;
    CalcTwoStageCycle();
}

// The pressure is set for the outlet asked for, heat recovery may then adjust both, and the limit
// set by the air comes last. The pressure is not computed again for an outlet the air has raised.
void TCompressorPackCalculationTransEvi::SetOutletAndPressure(double Tgo)
{
    TCycleInputsTransCu& mt = *FInputDataMt;
    mt.TgoK = Tgo;
    mt.pgcPa = FController->CalcGasCoolerPressure(mt.TgoK);
    FController->ApplyHrControl(mt.DiscAmb.Tdry, mt.DiscAmb.TAmb, FHrActiveMt, FTEndHrMt, mt.pgcPa, mt.TgoK);
    // Kept before the air limit, because the outlet searches must go on from the law's value. With
    // a law outlet of 300 K and air at 303 K the cycle runs at 303 K while FTgoLawK stays 300 K.
    FTgoLawK = mt.TgoK;
    mt.TgoK = OutletCooledByAir(FTgoLawK, mt.DiscAmb.TAmb);
}

// Reached only through the subcritical branch of CalcCombination, where the gas cooler condenses
// and a dew-point temperature belongs to its pressure. That temperature and the ambient go to the
// condenser model in °C, while the cycle works in K.
void TCompressorPackCalculationTransEvi::CalcCycleAtTgo(double Tgo)
{
    SetOutletAndPressure(Tgo);
    CalcTwoStageCycle();
    TCycleInputsTransCu& mt = *FInputDataMt;
    if (mt.CalcGasCooler) {
        const double Qc = FCycleCalc->TwoStageTransEvi().Qc();
        // With practically no heat to reject there is no condenser load to solve for, so the
        // calculation is left out.
        if (std::fabs(Qc) > 1e-12)
            FPack->Condenser().CalcCondenser(KelvinToCelsius(FPack->Refrig().TDewP(mt.pgcPa, NoGuess)), Qc,
                                             InCelsius(mt.DiscAmb), true);
    } else {
        FPack->Condenser().FullCapacity();
    }
}

// Negative where the gas cooler is overloaded: a needed capacity of 120 % gives -20, one of 80 %
// gives 20. The zero is the outlet at which the fans just run at full capacity.
double TCompressorPackCalculationTransEvi::ResGasCoolerCap(double Tgo)
{
    CalcCycleAtTgo(Tgo);
    return 100.0 - FPack->Condenser().Capacity();
}

// Called when the gas cooler is overloaded at TgoStart. The warmest subcritical outlet is tried
// first: if the gas cooler is fully loaded even there, that run stands as the result and no search
// is made. Otherwise the outlet lies between the two temperatures and is searched for.
void TCompressorPackCalculationTransEvi::FindTgoForFullGasCooler(double TgoStart)
{
    TCycleInputsTransCu& mt = *FInputDataMt;
    CalcCycleAtTgo(mt.T_sc_max);
    if (FPack->Condenser().Capacity() >= 100.0) {
        FPack->Condenser().FullCapacity();
        return;
    }
    // Keeps the interval at least 1 K wide when the start lies close to the limit. For T_sc_max at
    // 298.15 K, a start of 295.15 K gives an upper end of 298.15 K, while a start of 297.65 K
    // gives 298.65 K.
    const double hi = std::max(mt.T_sc_max, TgoStart + 1.0);
    double X = (TgoStart + hi) / 2.0;
    const bool convSpeedCap = mt.ConvSpeedCap;
    mt.ConvSpeedCap = false;
    const bool found = SecantSettled(
        X, 50, 0.01, [this](double T) { return ResGasCoolerCap(T); }, TgoStart, hi, false);
    // Restored before the fallback below, so that the run at the middle of the interval uses the
    // caller's setting.
    mt.ConvSpeedCap = convSpeedCap;
    if (!found) {
        ResGasCoolerCap((TgoStart + hi) / 2.0);
        FWarnings = {wTcNotFound};
    }
}

void TCompressorPackCalculationTransEvi::CalcSubcriticalGasCooler()
{
    CalcCycleAtTgo(FInputDataMt->TgoK);
    // The search starts from the law's outlet, not from mt.TgoK, which the air may have raised.
    if (FPack->Condenser().Capacity() > 100.0)
        FindTgoForFullGasCooler(FTgoLawK);
}

// One correction step of the transcritical outlet: the first run gives the gas-cooler load, the
// law turns that load into a new outlet, and the second run leaves the cycle at it. The return
// value is how far the outlet moved. Without a gas-cooler calculation the first run stands.
double TCompressorPackCalculationTransEvi::ResTgo(double Tgo)
{
    TCycleInputsTransCu& mt = *FInputDataMt;
    SetOutletAndPressure(Tgo);
    CalcTwoStageCycle();
    if (mt.CalcGasCooler) {
        // A gas cooler without a nominal capacity counts as fully loaded.
        const double QcNom = FPack->Condenser().Condenser().QcNom();
        // A heat of 90 kW on a nominal 120 kW is a load of 0.75.
        const double load = QcNom > 0.0 ? FCycleCalc->TwoStageTransEvi().Qc() / QcNom : 1.0;
        SetOutletAndPressure(FController->TgoFromGasCooler(Tgo, mt.DiscAmb.TAmb, load));
        CalcTwoStageCycle();
    }
    return FTgoLawK - Tgo;
}

// Only the first combination of the list is run. The outlet guessed from the ambient, and the
// law's pressure there, serve to choose between the subcritical and the transcritical branch.
void TCompressorPackCalculationTransEvi::CalcCombination(const TkemCapCombinations& Caps, bool, bool ConvSpeedCap)
{
    FInputCap = Caps.at(0);
    TCycleInputsTransCu& mt = *FInputDataMt;
    // With air at 283.15 K, DT_cond_sc of 8 K and DTsc of 3 K the ambient gives 288.15 K; a
    // T_sc_min of 288.15 K gives 285.15 K, so the ambient decides. In colder air the second term
    // holds the outlet up.
    mt.TgoK = std::max(mt.DiscAmb.TAmb + mt.DT_cond_sc - mt.DTsc, mt.T_sc_min - mt.DTsc);
    mt.pgcPa = FController->CalcGasCoolerPressure(mt.TgoK);
    mt.ConvSpeedCap = ConvSpeedCap;
    // Both conditions are needed: a cold outlet at a pressure above the critical one still takes
    // the transcritical branch. The margins are 0.01 K and 0.01 Pa.
    if (mt.TgoK < mt.T_sc_max - 0.01 && mt.pgcPa < FPack->Refrig().PCK() - 0.01) {
        CalcSubcriticalGasCooler();
    } else {
        // The outlet by the rule of the regime it lies in: a rule whose result
        // lies in another regime would set the pressure of that other regime.
        const double Tstart = std::max(mt.T_sc_max, mt.DiscAmb.TAmb) + mt.DTgco_trans;
        // The settled outlet assumes a full load of 1.0; ResTgo then corrects it once with the
        // load the cycle really gives, and its return value is not needed.
        ResTgo(SettledOutletTemperature(*FController, mt.T_sc_max, mt.T_tc_min, Tstart, mt.DiscAmb.TAmb, 1.0));
        FPack->Condenser().FullCapacity();
    }
}

// Changes only the stored level, not FMinCap, so the bracket's step number stays as the search
// left it.
bool TCompressorPackCalculationTransEvi::LowerBracketOffWhereItCarriesNoCycle()
{
    namespace sp = state_points::two_stage;
    const double suction = FMinCalc.mDot[sp::Suction];
    // A suction flow that is not a number fails the first test and also counts as no cycle.
    if (suction > 0.0 && !(FMinCalc.mDot[sp::MtEvapIn] < two_stage::MtEvaporatorShareLeast * suction))
        return false;
    FMinCalc.ZeroEnergy(AmbientK());
    std::fill(FMinCalc.CompCap.begin(), FMinCalc.CompCap.end(), 0.0);
    std::fill(FMinCalc.CompSpeed.begin(), FMinCalc.CompSpeed.end(), 0.0);
    std::fill(FMinCalc.CompCap_it.begin(), FMinCalc.CompCap_it.end(), 0.0);
    std::fill(FMinCalc.CompSpeed_it.begin(), FMinCalc.CompSpeed_it.end(), 0.0);
    return true;
}

// The law is chosen from InputsMt.pgcPa before any run overwrites that field. Three outcomes
// follow the bracketing: a shortfall, a continuous solution, or a weighting of two levels.
TWarnings TCompressorPackCalculationTransEvi::Find_CompCap_CondCap_Given_Qe_Te_Tc(
    TkemCompressorPackModel& PackLt, const TkemHeatRecovery& HeatRecovery, bool HrActiveMt, bool HrActiveLt,
    TCycleInputsTransCu& InputsMt, TCycleInputsSubCu& InputsLt, bool CalcGasCooler, TVapourInjection MtInjectionType)
{
    InitFind(PackLt, HrActiveMt, HrActiveLt, InputsMt, InputsLt, MtInjectionType);
    InputsMt.CalcGasCooler = CalcGasCooler;
    InputsMt.FindQeMTMax = false;
    const TGasCoolerLaw law = GasCoolerLawOf(InputsMt.pgcPa, TCalculatorFamily::Injection);
    if (law == TGasCoolerLaw::FixedPressure)
        EnableFixedHighPressure(HeatRecovery, InputsMt);
    else if (MtInjectionType != TVapourInjection::None && law == TGasCoolerLaw::InjectionOptimumCop)
        EnableTavrinOptimumCopControl(HeatRecovery, InputsMt);
    else
        EnableOptimumCopControl(HeatRecovery, InputsMt);
    BracketCapacity(InputsMt.QeCst, InputsMt.QeCst, [this](const TkemCapCombinations& Caps, bool Check, bool Conv) {
        CalcCombination(Caps, Check, Conv);
    });
    // The parasitic term stands on both sides, so in effect the upper level's Qe is compared with
    // the requirement: 95 kW against 100 kW is a shortfall.
    if (FMaxCalc.Qe + FMaxCalc.Qe_parasitic < InputsMt.QeCst + FMaxCalc.Qe_parasitic) {
        if (FirstContinuous()) {
            FMaxCalc.PackCompCap = 100.0;
            if (!FMaxCalc.CompCap.empty())
                FMaxCalc.CompCap[0] = 100.0;
        }
        FWarnings.Include(wCapTooLow);
        // In a shortfall the upper level runs the whole time, so it becomes the weighted result
        // and the weights are 1.
        FWeightCalc.Assign(FMaxCalc);
        FWeight = 1.0;
        FPropWeight = 1.0;
        FItWeight = 1.0;
        if (FMinCap > 0)
            LowerBracketOffWhereItCarriesNoCycle();
    } else if (FirstContinuous()) {
        SolveContinuousCapacity(0.01);
    } else {
        CalcWeight();
    }
    // Must come before the LT results are stored, since those are read from the cycle's last run.
    RunUpperBracketAgainIfUnsolved();
    FCycleCalc->TwoStageTransEvi().StoreResultsLT(FWeightCalcLT);
    return Finish();
}

TWarnings TCompressorPackCalculationTransEvi::Find_Qe_Given_Te_Pgc(
    TkemCompressorPackModel& PackLt, const TkemHeatRecovery& HeatRecovery, bool HrActiveMt, bool HrActiveLt,
    TCycleInputsTransCu& InputsMt, TCycleInputsSubCu& InputsLt, bool CalcGasCooler, TVapourInjection MtInjectionType)
{
    InitFind(PackLt, HrActiveMt, HrActiveLt, InputsMt, InputsLt, MtInjectionType);
    InputsMt.CalcGasCooler = CalcGasCooler;
    InputsMt.FindQeMTMax = true;
    EnableFixedHighPressure(HeatRecovery, InputsMt);
    // Just one combination is run, and no load is matched. The same result goes into the lower,
    // upper and weighted level, so a reader of any of them finds the same state.
    CalcCombination({FPackComb.Last().CapComb}, true, false);
    StoreCycle(FMinCalc);
    StoreCycle(FMaxCalc);
    StoreCycle(FWeightCalc);
    FCycleCalc->TwoStageTransEvi().StoreResultsLT(FWeightCalcLT);
    return Finish();
}

// The shortfall relative to the load: for 100 kW asked, 98 kW gives 0.02 and 105 kW gives -0.05.
// QeCst is a divisor and must not be zero. The ambient tried stays in the inputs, which is how the
// search returns it.
double TCompressorPackCalculationTransEvi::ResTambMax(double Tamb)
{
    TCycleInputsTransCu& mt = *FInputDataMt;
    mt.DiscAmb = InitDischargeSideAmbK(Tamb);
    CalcCombination({FPackComb.Last().CapComb}, true, false);
    const double Qe = FCycleCalc->TwoStageTransEvi().Qe();
    // A cycle that failed delivers nothing: point away from the failing side.
    if (Qe < 1.0)
        return Tamb > 305.0 ? Tamb / 300.0 : -Tamb / 300.0;
    return (mt.QeCst - Qe) / mt.QeCst;
}

// InputsMt.pgcPa does not select a fixed pressure here; the optimum law sets the pressure anew for
// each ambient tried.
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
    const TTambSearchRange range = TambMaxSearchRange(InputsMt);
    double T = range.Start;
    bool found = SecantSettled(
        T, 10, 0.002, [this](double t) { return ResTambMax(t); }, range.Lo, range.Hi, false);
    // A search that stopped on a bound without meeting the load found no
    // ambient either.
    const double Qe = FCycleCalc->TwoStageTransEvi().Qe();
    // For a load of 100 kW, a last run of 98.5 kW misses by 1.5 % and is rejected, although the
    // search itself reported success.
    if (found && std::fabs((InputsMt.QeCst - Qe) / InputsMt.QeCst) > TambSearchMismatch)
        found = false;
    if (!found) {
        if (InputsMt.DiscAmb.TAmb > T)
            FCycleWarnings = {};
        // Said so, rather than returned like a found ambient.
        FWarnings.Include(wTcNotFound);
    }
    StoreCycle(FMinCalc);
    StoreCycle(FMaxCalc);
    StoreCycle(FWeightCalc);
    FCycleCalc->TwoStageTransEvi().StoreResultsLT(FWeightCalcLT);
    return Finish();
}

// Acts only on a pack that switches between off and an upper level giving more than the
// requirement; otherwise the stored result stays. The new requirement is written into the caller's
// QeCst, because RequiredQe reads it from there.
void TCompressorPackCalculationTransEvi::CorrectWeight(double QeReqActual)
{
    if (!FInputDataMt || std::fabs(QeReqActual) <= 1e-12 || !(FMaxCalc.Qe > QeReqActual) ||
        SameWithin1e12(FMaxCalc.Qe, QeReqActual) || std::fabs(FMinCalc.Qe) > 1e-12)
        return;
    FInputDataMt->QeCst = QeReqActual;
    SetBracket(0, 1);
    CalcWeight();
}

// Needs two running levels from an on/off search, so a continuous result or a lower level that is
// off is left alone.
void TCompressorPackCalculationTransEvi::WeighForMtEvaporators(double QeReqMT)
{
    namespace sp = state_points::two_stage;
    if (!FInputDataMt || FContinuous || FMinCap == 0 || std::fabs(FMinCalc.Qe) <= 1e-12)
        return;
    const auto mtEvaporators = [](const TkemPackResults& r) {
        return r.mDot[sp::MtEvapIn] * (r.H[sp::MtEvapOut] - r.H[sp::MtEvapIn]);
    };
    const double lo = mtEvaporators(FMinCalc);
    const double hi = mtEvaporators(FMaxCalc);
    // Without a larger MT heat at the upper level no weight can be derived; the negated test also
    // catches values that are not numbers.
    if (!(hi > lo))
        return;
    // With 60 kW and 100 kW at the MT evaporators and 70 kW asked, the weight is 0.25. If the
    // levels' total capacities are 64 kW and 108 kW, QeCst becomes 75 kW. A weight outside 0 to 1
    // would need a level beyond the two, so nothing is changed then.
    const double weight = (QeReqMT - lo) / (hi - lo);
    if (!(weight >= 0.0 && weight <= 1.0))
        return;
    // The levels' flows and enthalpies are weighed alike: the MT capacity
    // at this weight gives the MT evaporators their load.
    FInputDataMt->QeCst = FMinCalc.Qe + weight * (FMaxCalc.Qe - FMinCalc.Qe);
    CalcWeight();
}

} // namespace glacimo
