// Copying the results of a project's last calculation out to the caller:
// one stage of one result level, and the state points in the exported layout.

#include "calculation/interface/CycleSolverApi.h"

#include "calculation/SolverInterfaceErrors.h"
#include "calculation/interface/CycleSolverProject.h"
#include "calculation/interface/LevelBalances.h"
#include "calculation/cycles/StatePoints.h"
#include "calculation/cycles/TwoStageStates.h"
#include "calculation/results/SystemResultsStore.h"
#include "refrigerants/wrapper/RefrigerantWrapper.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <utility>

namespace glacimo {

namespace {

//! True when both names of every pair stand for the same number.
template <typename Internal, typename Exported, std::size_t N>
constexpr bool SameNumbers(const std::pair<Internal, Exported> (&Pairs)[N])
{
    for (const auto& [internal, exported] : Pairs)
        if (static_cast<long>(internal) != static_cast<long>(exported))
            return false;
    return true;
}

//! The exported warning bits: TWarning 0 to 18. The bits from
//! CSOLVER_WARNING_BIT_COUNT up are moved to other stages before they are read.
constexpr std::uint32_t ExportedWarningMask = (1u << 19) - 1u;

//! The warnings a caller reads, under their exported names.
constexpr std::pair<TWarning, CSolverWarningBit> SameWarningBit[] = {
    {wCapTooLow, CSOLVER_WARNING_CAP_TOO_LOW},
    {wTcNotFound, CSOLVER_WARNING_TC_NOT_FOUND},
    {wTeNotFound, CSOLVER_WARNING_TE_NOT_FOUND},
    {wFlashGas, CSOLVER_WARNING_FLASH_GAS},
    {wEtaTCorrected, CSOLVER_WARNING_ETA_T_CORRECTED},
    {wOutOfEnvelope, CSOLVER_WARNING_OUT_OF_ENVELOPE},
    {wSuperheatTooLow, CSOLVER_WARNING_SUPERHEAT_TOO_LOW},
    {wPackOnOff, CSOLVER_WARNING_PACK_ON_OFF},
    {wInjPressureLimited, CSOLVER_WARNING_INJ_PRESSURE_LIMITED},
    {wResultsAccuracy, CSOLVER_WARNING_RESULTS_ACCURACY},
    {wFlashTankPressureLimited, CSOLVER_WARNING_FLASH_TANK_PRESSURE_LIMITED},
    {wTDiscTooHigh, CSOLVER_WARNING_T_DISC_TOO_HIGH},
    {wFixedCapNotRespected, CSOLVER_WARNING_FIXED_CAP_NOT_RESPECTED},
    {wParallelCap, CSOLVER_WARNING_BIT_COUNT},
};
static_assert(SameNumbers(SameWarningBit));

//! Fill of unused exported enthalpy and pressure points.
constexpr double UnsetPoint = -1e100;
//! A suction enthalpy this share below the dew enthalpy is wet: no
//! warning for round-off at a saturated suction.
constexpr double WetSuctionMargin = 1e-6;
//! The warnings of a stage that found no operating point.
constexpr TWarnings NoOperatingPoint{wTcNotFound, wTeNotFound};

namespace booster = state_points::booster;
namespace lt_cycle = state_points::single_stage;
namespace exported = state_points::two_stage;

// The injection systems hand their two-stage points out unchanged, so every
// exported name must be the same point of the two-stage cycles.
constexpr std::pair<exported::TPoint, CSolverPoint> SameExportedPoint[] = {
    {exported::Suction, CSOLVER_POINT_SUCTION},
    {exported::Discharge, CSOLVER_POINT_DISCHARGE},
    {exported::DischargeLine, CSOLVER_POINT_DISCHARGE_LINE},
    {exported::MixedDischarge, CSOLVER_POINT_MIXED_DISCHARGE},
    {exported::GasCoolerIn, CSOLVER_POINT_GAS_COOLER_IN},
    {exported::GasCoolerOut, CSOLVER_POINT_GAS_COOLER_OUT},
    {exported::EconLiquid, CSOLVER_POINT_HP_VALVE_IN},
    {exported::ReceiverIn, CSOLVER_POINT_RECEIVER_IN},
    {exported::ReceiverLiquid, CSOLVER_POINT_RECEIVER_LIQUID},
    {exported::ReceiverVapour, CSOLVER_POINT_RECEIVER_VAPOUR},
    {exported::VapourToSuction, CSOLVER_POINT_BYPASS_OUT},
    {exported::LiquidLine, CSOLVER_POINT_LIQUID_LINE},
    {exported::MtEvapIn, CSOLVER_POINT_MT_EVAP_IN},
    {exported::MtEvapOut, CSOLVER_POINT_MT_EVAP_OUT},
    {exported::MtSuctionLine, CSOLVER_POINT_MT_SUCTION_LINE},
    {exported::LiquidInjection, CSOLVER_POINT_LIQUID_INJECTION},
    {exported::EconInjIn, CSOLVER_POINT_ECON_INJ_IN},
    {exported::EconInjOut, CSOLVER_POINT_ECON_INJ_OUT},
    {exported::InjectionLine, CSOLVER_POINT_INJECTION_LINE},
    {exported::FlashInjection, CSOLVER_POINT_FLASH_INJECTION},
    {exported::AcEvapIn, CSOLVER_POINT_AC_EVAP_IN},
    {exported::AcEvapOut, CSOLVER_POINT_AC_EVAP_OUT},
    {exported::ItSuction, CSOLVER_POINT_IT_SUCTION},
    {exported::ItDischarge, CSOLVER_POINT_IT_DISCHARGE},
    {exported::LtLiquid, CSOLVER_POINT_LT_LIQUID},
    {exported::LtEvapIn, CSOLVER_POINT_LT_EVAP_IN},
    {exported::LtEvapOut, CSOLVER_POINT_LT_EVAP_OUT},
    {exported::LtSuction, CSOLVER_POINT_LT_SUCTION},
    {exported::LtDischarge, CSOLVER_POINT_LT_DISCHARGE},
    {exported::LtDischargeLine, CSOLVER_POINT_LT_DISCHARGE_LINE},
    {exported::LtToMtSuction, CSOLVER_POINT_LT_TO_MT_SUCTION},
    {exported::LtInjectionIn, CSOLVER_POINT_LT_INJECTION_IN},
    {exported::LtInjectionMid, CSOLVER_POINT_LT_INJECTION_MID},
    {exported::LtInjectionOut, CSOLVER_POINT_LT_INJECTION_OUT},
    {exported::LtLiquidInjection, CSOLVER_POINT_LT_LIQUID_INJECTION},
    {exported::LtSuctionLine, CSOLVER_POINT_LT_SUCTION_LINE},
    {exported::MtWithLt, CSOLVER_POINT_MT_WITH_LT},
};
static_assert(std::size(SameExportedPoint) == CSOLVER_NAMED_POINT_COUNT &&
              exported::PointCount == CSOLVER_NAMED_POINT_COUNT);
static_assert(SameNumbers(SameExportedPoint));

struct TLevel {
    const TkemPackResults* MT;
    const TkemPackResults* LT;
    double RunTimeMT;
    double RunTimeLT;
    double RunTimeIT;
};

//! The MT and LT results and run times of a result level: weighted, maximum,
//! any other value minimum. The intermediate compressors share the time
//! between the levels by their own weight; at the weighted level they run
//! the share of the time their duty gives (1 when throughout).
TLevel SelectLevel(const TkemSystemResultsStore& Store, std::int32_t propLevel)
{
    if (!Store.HasLT())
        throw EResultsUnavailable();
    switch (propLevel) {
    case CSOLVER_LEVEL_WEIGHTED:
        return {&Store.WeightCalc(), Store.WeightCalcLT(), 1.0, 1.0, Store.WeightCalc().ItDuty};
    case CSOLVER_LEVEL_MAXIMUM:
        return {&Store.MaxCalc(), Store.MaxCalcLT(), Store.Weight(), Store.WeightLT(), Store.ItWeight()};
    default:
        return {&Store.MinCalc(), Store.MinCalcLT(), 1.0 - Store.Weight(), 1.0 - Store.WeightLT(),
                1.0 - Store.ItWeight()};
    }
}

//! Stage 3 reads the MT pack's parallel (or air-conditioning) compressors;
//! the flash-tank injection systems without parallel compression have none.
bool AdmitsItStage(TkemSystemType Type)
{
    return Type == stTwoStageTrans || Type == stOneStageTransParallel || Type == stTwoStageTransParallel ||
           Type == stTwoStageTransInjectEcon || Type == stTwoStageTransParallelInjectEcon ||
           Type == stTwoStageTransParallelInjectFlash;
}

bool OutputsPresent(const TResultOutputs& O)
{
    const bool singles = O.Qe && O.QComp && O.WComp && O.WFan && O.Current && O.COP && O.f_Q && O.PackCompCap &&
                         O.runTime && O.Tamb && O.QeMin && O.Warnings;
    const bool comps = O.nComp <= 0 || (O.CompStatus && O.CompSpeed && O.CompCap);
    const bool fans = O.nFan <= 0 || O.FanSpeed;
    return singles && comps && fans;
}

//! The exported 50 points of quantity propId (CSolverPropId) of a level.
TStatePoints ExportedPoints(TkemSystemType CycleType, const TLevel& Level, std::int32_t propId)
{
    TStatePoints TkemPackResults::*quantity = propId == CSOLVER_PROP_ENTHALPY      ? &TkemPackResults::H
                                              : propId == CSOLVER_PROP_PRESSURE    ? &TkemPackResults::P
                                              : propId == CSOLVER_PROP_TEMPERATURE ? &TkemPackResults::T
                                                                                   : &TkemPackResults::mDot;
    const TStatePoints& mt = Level.MT->*quantity;
    const TStatePoints& lt = Level.LT->*quantity;
    if (IsInjectionSystemType(CycleType))
        return mt;
    TStatePoints out;
    const bool unsetIsLarge = propId == CSOLVER_PROP_ENTHALPY || propId == CSOLVER_PROP_PRESSURE;
    DunmereCycleSolverApi::MapStatePoints(lt, mt, out, unsetIsLarge ? UnsetPoint : 0.0);
    // The IT suction carries the IT discharge flow, the LT liquid line the LT
    // evaporator flow, and the LT evaporator inlet the enthalpy of the LT
    // liquid line. Every evaporator gets the liquid line's liquid, at a
    // level that weighs two runs as at a level of one run.
    if (propId == CSOLVER_PROP_MASS_FLOW) {
        out[CSOLVER_POINT_IT_SUCTION] = mt[booster::ItDischarge];
        out[CSOLVER_POINT_LT_LIQUID] = lt[lt_cycle::EvapIn];
    }
    if (propId == CSOLVER_PROP_ENTHALPY)
        out[CSOLVER_POINT_LT_EVAP_IN] = mt[booster::LtLiquid];
    // The two packs bracket their loads apart: where the MT pack stands still
    // at a level the LT pack runs in, the MT result holds no liquid for the
    // LT flow, and the LT liquid line and evaporator inlet are the LT stage's
    // own.
    const bool ltOwnLiquid = !(Level.MT->mDot[booster::LtLiquid] > 0.0) && Level.LT->mDot[lt_cycle::EvapIn] > 0.0;
    if (ltOwnLiquid && propId != CSOLVER_PROP_MASS_FLOW) {
        out[CSOLVER_POINT_LT_LIQUID] = lt[lt_cycle::LiquidLine];
        out[CSOLVER_POINT_LT_EVAP_IN] = lt[lt_cycle::EvapIn];
    }
    return out;
}

template <typename Range>
bool AllFinite(const Range& Values)
{
    return std::all_of(std::begin(Values), std::end(Values), [](double v) { return std::isfinite(v); });
}

//! Largest energy flow (W) and electric current (A) of a result: what the
//! largest flow of a state point carries over the enthalpy span of the
//! refrigerant's states (two_stage::StateWithinRange), at a supply of 1 V
//! at least. No plant's result comes near them.
constexpr double MaxEnergy_W = 1e5 * 1e7;
constexpr double MaxCurrent_A = MaxEnergy_W;

//! The single values and arrays GetResults hands out of one pack result:
//! energies and currents within their bounds, every other number finite.
bool StageValuesWithinBounds(const TkemPackResults& R)
{
    const double energies[] = {R.Qe,       R.PackPerf.QComp, R.PackPerf.WComp,   R.PackPerf.WFan,
                               R.WCondFan, R.Qe_it,          R.PackPerfIt.QComp, R.PackPerfIt.WComp};
    const double currents[] = {R.PackPerf.I, R.PackPerfIt.I};
    const double others[] = {R.COP,    R.PackPerf.fQ,   R.PackCompCap,   R.TAmbCalc,
                             R.COP_it, R.PackPerfIt.fQ, R.PackCompCap_it};
    const auto within = [](const auto& values, double bound) {
        return std::all_of(std::begin(values), std::end(values), [bound](double v) { return std::fabs(v) <= bound; });
    };
    return within(energies, MaxEnergy_W) && within(currents, MaxCurrent_A) && AllFinite(others) &&
           AllFinite(R.CompCap) && AllFinite(R.CompSpeed) && AllFinite(R.CompCap_it) && AllFinite(R.CompSpeed_it) &&
           AllFinite(R.FanSpeed);
}

//! A share of the time, within rounding.
bool IsShareOfTime(double RunTime)
{
    constexpr double Rounding = 1e-9;
    return RunTime >= -Rounding && RunTime <= 1.0 + Rounding;
}

} // namespace

void CheckResultsWithinBounds(const TkemSystemResultsStore& Store, TkemSystemType CycleType,
                              const TRefrigerantWrapper& R, bool CondensingUnits)
{
    bool within = Store.HasLT() && std::fabs(Store.LowestCalc().Qe) <= MaxEnergy_W &&
                  std::fabs(Store.LowestCalcLT()->Qe) <= MaxEnergy_W;
    for (std::int32_t propLevel = CSOLVER_LEVEL_WEIGHTED; within && propLevel <= CSOLVER_LEVEL_MINIMUM; ++propLevel) {
        const TLevel level = SelectLevel(Store, propLevel);
        within = IsShareOfTime(level.RunTimeMT) && IsShareOfTime(level.RunTimeLT) && IsShareOfTime(level.RunTimeIT) &&
                 StageValuesWithinBounds(*level.MT) && StageValuesWithinBounds(*level.LT);
        if (!within)
            break;
        const TStatePoints H = ExportedPoints(CycleType, level, CSOLVER_PROP_ENTHALPY);
        const TStatePoints P = ExportedPoints(CycleType, level, CSOLVER_PROP_PRESSURE);
        const TStatePoints T = ExportedPoints(CycleType, level, CSOLVER_PROP_TEMPERATURE);
        const TStatePoints m = ExportedPoints(CycleType, level, CSOLVER_PROP_MASS_FLOW);
        for (std::size_t i = 0; within && i < StatePointCount; ++i) {
            // The booster layouts fill the temperature of a point they do
            // not use with 0.
            const double Ti = T[i] == 0.0 ? UnsetPoint : T[i];
            within = two_stage::StateWithinRange(R, Ti, P[i], H[i], m[i]);
        }
    }
    if (!within)
        throw ESolverError("The calculation gave results beyond what a plant can give");
    CheckLevelBalances(Store, CycleType, CondensingUnits);
}

void CheckLevelBalances(const TkemSystemResultsStore& Store, TkemSystemType CycleType, bool CondensingUnits)
{
    const TPointLayout layout = CondensingUnits                    ? TPointLayout::CondensingUnits
                                : IsInjectionSystemType(CycleType) ? TPointLayout::TwoStage
                                : IsParallelSystemType(CycleType)  ? TPointLayout::BoosterParallel
                                                                   : TPointLayout::Booster;
    // The flash tank's weighted level averages the states of its two
    // brackets: the brackets are what a plant runs at, and are judged.
    const bool weightedAverages = !CondensingUnits && (CycleType == stTwoStageTransInjectFlash ||
                                                       CycleType == stTwoStageTransParallelInjectFlash);
    const auto shaft_W = [](const TCompressorPerformance& Perf) { return Perf.WComp * (1.0 - Perf.fQ / 100.0); };
    for (std::int32_t propLevel = CSOLVER_LEVEL_WEIGHTED; propLevel <= CSOLVER_LEVEL_MINIMUM; ++propLevel) {
        if (propLevel == CSOLVER_LEVEL_WEIGHTED && weightedAverages)
            continue;
        const TLevel level = SelectLevel(Store, propLevel);
        TLevelPoints points;
        points.H = ExportedPoints(CycleType, level, CSOLVER_PROP_ENTHALPY);
        points.P = ExportedPoints(CycleType, level, CSOLVER_PROP_PRESSURE);
        points.m = ExportedPoints(CycleType, level, CSOLVER_PROP_MASS_FLOW);
        points.ShaftLT_W = shaft_W(level.LT->PackPerf);
        points.ShaftMT_W = shaft_W(level.MT->PackPerf);
        points.ShaftIT_W = AdmitsItStage(CycleType) ? shaft_W(level.MT->PackPerfIt) : 0.0;
        const std::string fault = LevelBalanceFault(points, layout);
        if (!fault.empty()) {
            const char* name = propLevel == CSOLVER_LEVEL_WEIGHTED  ? "weighted"
                               : propLevel == CSOLVER_LEVEL_MAXIMUM ? "upper"
                                                                    : "lower";
            throw ESolverError(std::string("The result check refused the ") + name + " result level: " + fault);
        }
    }
}

void AddResultWarnings(const TkemSystemResultsStore& Store, TkemSystemType CycleType, bool AcLoadAsked,
                       bool HasItCompressors, const TRefrigerantWrapper& R, TStageWarnings& Warnings)
{
    const bool thirdStage = AdmitsItStage(CycleType);
    if (AcLoadAsked && !thirdStage)
        Warnings.MTWarnings.Include(wCapTooLow);
    else if (AcLoadAsked && !HasItCompressors)
        Warnings.ITWarnings.Include(wCapTooLow);

    // Compressor suctions in the exported layout: LT, MT and IT.
    struct TSuction {
        std::size_t Point;
        TWarnings* Set;
    };
    const TSuction suctions[] = {{CSOLVER_POINT_LT_SUCTION, &Warnings.LTWarnings},
                                 {CSOLVER_POINT_SUCTION, &Warnings.MTWarnings},
                                 {CSOLVER_POINT_IT_SUCTION, &Warnings.ITWarnings}};
    for (std::int32_t propLevel = CSOLVER_LEVEL_WEIGHTED; propLevel <= CSOLVER_LEVEL_MINIMUM; ++propLevel) {
        const TLevel level = SelectLevel(Store, propLevel);
        const TStatePoints H = ExportedPoints(CycleType, level, CSOLVER_PROP_ENTHALPY);
        const TStatePoints P = ExportedPoints(CycleType, level, CSOLVER_PROP_PRESSURE);
        const TStatePoints m = ExportedPoints(CycleType, level, CSOLVER_PROP_MASS_FLOW);
        for (const TSuction& s : suctions) {
            const double p = P[s.Point];
            if (!(m[s.Point] > 0.0) || !(p > 0.0) || !(p < R.PCK()) || (s.Set == &Warnings.ITWarnings && !thirdStage))
                continue;
            const double hDew = R.HDewP(p, -1, -1);
            if (H[s.Point] < hDew - WetSuctionMargin * std::fabs(hDew))
                s.Set->Include(wSuperheatTooLow);
        }
    }

    // The stages of a point stand on one another (the LT gas is the MT
    // pack's suction, the MT pack's liquid feeds the LT and AC evaporators):
    // where one found no operating point, the others' results are not those
    // of a plant that runs, and they say so with its warning.
    const TWarnings failed = (Warnings.LTWarnings + Warnings.MTWarnings + Warnings.ITWarnings) * NoOperatingPoint;
    Warnings.LTWarnings += failed;
    Warnings.MTWarnings += failed;
    if (thirdStage && (AcLoadAsked || IsParallelSystemType(CycleType)))
        Warnings.ITWarnings += failed;
}

void DunmereCycleSolverApi::GetResults(std::int32_t projId, std::int32_t stage, std::int32_t propLevel,
                                       const TResultOutputs& Out)
{
    const TProjectLock locked = GetProjectAndLock(projId);
    const TCycleSolverProject& project = locked.Project();
    if (!project.FResults)
        throw EResultsUnavailable();
    const TkemSystemResultsStore& store = *project.FResults;
    const TLevel level = SelectLevel(store, propLevel);
    if (stage == CSOLVER_STAGE_IT && !AdmitsItStage(project.CycleType))
        throw EInvalidStage::ItCompressorPackNotAllowed();
    if (stage != CSOLVER_STAGE_LT && stage != CSOLVER_STAGE_MT && stage != CSOLVER_STAGE_IT)
        throw EInvalidStage::UnknownStage(stage);
    if (!OutputsPresent(Out))
        throw ESolverError("GetResults: an output pointer is null");

    const bool lt = stage == CSOLVER_STAGE_LT;
    const bool it = stage == CSOLVER_STAGE_IT;
    const TkemPackResults& R = lt ? *level.LT : *level.MT;
    const TCompressorPerformance& perf = it ? R.PackPerfIt : R.PackPerf;
    *Out.Qe = it ? R.Qe_it : R.Qe;
    *Out.QComp = perf.QComp;
    *Out.WComp = perf.WComp;
    *Out.WFan = lt ? perf.WFan : (it ? 0.0 : R.WCondFan);
    *Out.Current = perf.I;
    *Out.COP = it ? R.COP_it : R.COP;
    *Out.f_Q = perf.fQ;
    *Out.PackCompCap = it ? R.PackCompCap_it : R.PackCompCap;
    *Out.runTime = lt ? level.RunTimeLT : (it ? level.RunTimeIT : level.RunTimeMT);
    *Out.Tamb = R.TAmbCalc;
    *Out.QeMin = lt ? store.LowestCalcLT()->Qe : (it ? -1.0 : store.LowestCalc().Qe);

    const TkemCapCombination& cap = it ? R.CompCap_it : R.CompCap;
    const TCompStatus& status = it ? R.CompStatus_it : R.CompStatus;
    const TkemCapCombination& speed = it ? R.CompSpeed_it : R.CompSpeed;
    if (Out.nComp > 0) {
        const std::size_t n = std::min({static_cast<std::size_t>(Out.nComp), cap.size(), status.size(), speed.size()});
        for (std::size_t i = 0; i < n; ++i) {
            Out.CompStatus[i] = static_cast<std::int32_t>(status[i]);
            Out.CompSpeed[i] = speed[i];
            Out.CompCap[i] = cap[i];
        }
    }
    if (Out.nFan > 0) {
        const std::size_t n = std::min(static_cast<std::size_t>(Out.nFan), R.FanSpeed.size());
        std::copy_n(R.FanSpeed.begin(), n, Out.FanSpeed);
    }
    const TWarnings& warnings =
        lt ? project.Warnings.LTWarnings : (it ? project.Warnings.ITWarnings : project.Warnings.MTWarnings);
    *Out.Warnings = static_cast<std::int32_t>(warnings.Mask() & ExportedWarningMask);
    if (warnings.Contains(wOutOfEnvelope))
        throw EOutOfEnvelopeError();
}

void DunmereCycleSolverApi::MapStatePoints(const TStatePoints& LT, const TStatePoints& MT, TStatePoints& Out,
                                           double Fill)
{
    Out.fill(Fill);
    // Exported point <- MT point of the booster cycle.
    static constexpr std::pair<CSolverPoint, booster::TPoint> FromMT[] = {
        {CSOLVER_POINT_SUCTION, booster::Suction},
        {CSOLVER_POINT_DISCHARGE, booster::Discharge},
        {CSOLVER_POINT_DISCHARGE_LINE, booster::DischargeLine},
        {CSOLVER_POINT_MIXED_DISCHARGE, booster::MixedDischarge},
        {CSOLVER_POINT_GAS_COOLER_IN, booster::GasCoolerIn},
        {CSOLVER_POINT_GAS_COOLER_OUT, booster::GasCoolerOut},
        {CSOLVER_POINT_HP_VALVE_IN, booster::ValveIn},
        {CSOLVER_POINT_RECEIVER_IN, booster::ReceiverIn},
        {CSOLVER_POINT_RECEIVER_LIQUID, booster::ReceiverLiquid},
        {CSOLVER_POINT_RECEIVER_VAPOUR, booster::ReceiverVapour},
        {CSOLVER_POINT_BYPASS_OUT, booster::BypassOut},
        {CSOLVER_POINT_LIQUID_LINE, booster::SubcooledLiquid},
        {CSOLVER_POINT_MT_EVAP_IN, booster::MtEvapIn},
        {CSOLVER_POINT_MT_EVAP_OUT, booster::MtEvapOut},
        {CSOLVER_POINT_MT_SUCTION_LINE, booster::MtSuctionLine},
        {CSOLVER_POINT_LIQUID_INJECTION, booster::LiquidInjection},
        {CSOLVER_POINT_AC_EVAP_IN, booster::AcEvapIn},
        {CSOLVER_POINT_AC_EVAP_OUT, booster::AcEvapOut},
        {CSOLVER_POINT_IT_SUCTION, booster::ItSuction},
        {CSOLVER_POINT_IT_DISCHARGE, booster::ItDischarge},
        {CSOLVER_POINT_LT_LIQUID, booster::LtLiquid},
    };
    // Exported point <- point of the LT pack's single-stage cycle.
    static constexpr std::pair<CSolverPoint, lt_cycle::TPoint> FromLT[] = {
        {CSOLVER_POINT_LT_EVAP_IN, lt_cycle::EvapIn},
        {CSOLVER_POINT_LT_EVAP_OUT, lt_cycle::EvapOut},
        {CSOLVER_POINT_LT_SUCTION, lt_cycle::Suction},
        {CSOLVER_POINT_LT_DISCHARGE, lt_cycle::Discharge},
        {CSOLVER_POINT_LT_DISCHARGE_LINE, lt_cycle::CondenserIn},
        {CSOLVER_POINT_LT_TO_MT_SUCTION, lt_cycle::AfterHeatRecovery},
        {CSOLVER_POINT_LT_SUCTION_LINE, lt_cycle::SuctionLine},
    };
    for (const auto& [out, src] : FromMT)
        Out[static_cast<std::size_t>(out)] = MT[static_cast<std::size_t>(src)];
    for (const auto& [out, src] : FromLT)
        Out[static_cast<std::size_t>(out)] = LT[static_cast<std::size_t>(src)];
}

void DunmereCycleSolverApi::GetStatePoints(std::int32_t projId, std::int32_t propId, std::int32_t propLevel,
                                           std::int32_t numStatePoints, double* statePoint)
{
    const TProjectLock locked = GetProjectAndLock(projId);
    const TCycleSolverProject& project = locked.Project();
    if (!project.FResults)
        throw EResultsUnavailable();
    const TLevel level = SelectLevel(*project.FResults, propLevel);
    if (propId < CSOLVER_PROP_ENTHALPY || propId > CSOLVER_PROP_MASS_FLOW)
        throw EInvalidStatePoint();
    if (numStatePoints > 0 && !statePoint)
        throw ESolverError("GetStatePoints: the output pointer is null");
    const TStatePoints out = ExportedPoints(project.CycleType, level, propId);
    if (numStatePoints > 0)
        std::copy_n(out.begin(), std::min<std::size_t>(static_cast<std::size_t>(numStatePoints), out.size()),
                    statePoint);
}

} // namespace glacimo
