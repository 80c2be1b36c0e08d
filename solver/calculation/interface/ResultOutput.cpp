// Copying the results of a project's last calculation out to the caller:
// one stage of one result level, and the state points in the exported layout.

#include "calculation/interface/CycleSolverApi.h"

#include "calculation/SolverInterfaceErrors.h"
#include "calculation/results/SystemResultsStore.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace glacimo {

namespace {

//! The exported warning bits: TWarning 0 to 18.
constexpr std::uint32_t ExportedWarningMask = (1u << 19) - 1u;
//! Fill of unused exported enthalpy and pressure points.
constexpr double UnsetPoint = -1e100;

struct TLevel {
    const TkemPackResults* MT;
    const TkemPackResults* LT;
    double RunTimeMT;
    double RunTimeLT;
};

//! The MT and LT results and run times of a result level: 0 weighted,
//! 1 maximum, any other value minimum.
TLevel SelectLevel(const TkemSystemResultsStore& Store, std::int32_t propLevel)
{
    if (!Store.HasLT())
        throw EResultsUnavailable();
    switch (propLevel) {
    case 0:
        return {&Store.WeightCalc(), Store.WeightCalcLT(), 1.0, 1.0};
    case 1:
        return {&Store.MaxCalc(), Store.MaxCalcLT(), Store.Weight(), Store.WeightLT()};
    default:
        return {&Store.MinCalc(), Store.MinCalcLT(), 1.0 - Store.Weight(), 1.0 - Store.WeightLT()};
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

//! The exported 50 points of quantity propId (1 to 4) of a level.
TStatePoints ExportedPoints(TkemSystemType CycleType, const TLevel& Level, std::int32_t propId)
{
    TStatePoints TkemPackResults::*quantity = propId == 1   ? &TkemPackResults::H
                                              : propId == 2 ? &TkemPackResults::P
                                              : propId == 3 ? &TkemPackResults::T
                                                            : &TkemPackResults::mDot;
    const TStatePoints& mt = Level.MT->*quantity;
    const TStatePoints& lt = Level.LT->*quantity;
    if (IsInjectionSystemType(CycleType))
        return mt;
    TStatePoints out;
    DunmereCycleSolverApi::MapStatePoints(lt, mt, out, (propId == 1 || propId == 2) ? UnsetPoint : 0.0);
    if (propId == 4) {
        out[22] = mt[14];
        out[24] = lt[6];
    }
    if (propId == 1)
        out[25] = mt[6];
    return out;
}

template <typename Range>
bool AllFinite(const Range& Values)
{
    return std::all_of(std::begin(Values), std::end(Values), [](double v) { return std::isfinite(v); });
}

//! The single values and arrays GetResults hands out of one pack result.
bool StageValuesFinite(const TkemPackResults& R)
{
    const double singles[] = {R.Qe,          R.PackPerf.QComp,   R.PackPerf.WComp,  R.PackPerf.WFan,
                              R.WCondFan,    R.PackPerf.I,       R.COP,             R.PackPerf.fQ,
                              R.PackCompCap, R.TAmbCalc,         R.Qe_it,           R.PackPerfIt.QComp,
                              R.PackPerfIt.WComp, R.PackPerfIt.I, R.COP_it,         R.PackPerfIt.fQ,
                              R.PackCompCap_it};
    return AllFinite(singles) && AllFinite(R.CompCap) && AllFinite(R.CompSpeed) && AllFinite(R.CompCap_it) &&
           AllFinite(R.CompSpeed_it) && AllFinite(R.FanSpeed);
}

} // namespace

void CheckResultsFinite(const TkemSystemResultsStore& Store, TkemSystemType CycleType)
{
    bool finite = Store.HasLT() && std::isfinite(Store.LowestCalc().Qe) && std::isfinite(Store.LowestCalcLT()->Qe);
    for (std::int32_t propLevel = 0; finite && propLevel < 3; ++propLevel) {
        const TLevel level = SelectLevel(Store, propLevel);
        finite = std::isfinite(level.RunTimeMT) && std::isfinite(level.RunTimeLT) && StageValuesFinite(*level.MT) &&
                 StageValuesFinite(*level.LT);
        for (std::int32_t propId = 1; finite && propId <= 4; ++propId)
            finite = AllFinite(ExportedPoints(CycleType, level, propId));
    }
    if (!finite)
        throw ESolverError("The calculation gave results that are not finite numbers");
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
    *Out.runTime = lt ? level.RunTimeLT : (it ? 1.0 : level.RunTimeMT);
    *Out.Tamb = R.TAmbCalc;
    *Out.QeMin = lt ? store.LowestCalcLT()->Qe : (it ? -1.0 : store.LowestCalc().Qe);

    const TkemCapCombination& cap = it ? R.CompCap_it : R.CompCap;
    const TCompStatus& status = it ? R.CompStatus_it : R.CompStatus;
    const TkemCapCombination& speed = it ? R.CompSpeed_it : R.CompSpeed;
    if (Out.nComp > 0) {
        const std::size_t n =
            std::min({static_cast<std::size_t>(Out.nComp), cap.size(), status.size(), speed.size()});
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
    const TWarnings& warnings = lt ? project.Warnings.LTWarnings
                                   : (it ? project.Warnings.ITWarnings : project.Warnings.MTWarnings);
    *Out.Warnings = static_cast<std::int32_t>(warnings.Mask() & ExportedWarningMask);
    if (warnings.Contains(wOutOfEnvelope))
        throw EOutOfEnvelopeError();
}

void DunmereCycleSolverApi::MapStatePoints(const TStatePoints& LT, const TStatePoints& MT, TStatePoints& Out,
                                           double Fill)
{
    Out.fill(Fill);
    // Exported point <- MT point.
    static constexpr std::pair<int, int> FromMT[] = {{0, 0},   {1, 1},   {2, 2},   {3, 15},  {4, 16},
                                                     {5, 3},   {6, 4},   {7, 9},   {8, 10},  {9, 11},
                                                     {10, 12}, {11, 17}, {12, 6},  {13, 7},  {14, 8},
                                                     {15, 21}, {20, 24}, {21, 25}, {22, 23}, {23, 14},
                                                     {24, 17}};
    // Exported point <- LT point.
    static constexpr std::pair<int, int> FromLT[] = {{25, 6}, {26, 7}, {27, 0}, {28, 1},
                                                     {29, 2}, {30, 9}, {35, 8}};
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
    if (propId < 1 || propId > 4)
        throw EInvalidStatePoint();
    if (numStatePoints > 0 && !statePoint)
        throw ESolverError("GetStatePoints: the output pointer is null");
    const TStatePoints out = ExportedPoints(project.CycleType, level, propId);
    if (numStatePoints > 0)
        std::copy_n(out.begin(), std::min<std::size_t>(static_cast<std::size_t>(numStatePoints), out.size()),
                    statePoint);
}

} // namespace glacimo
