/*
 * Cools the MT suction gas until the discharge limit holds, then works out the MT stage's heat
 * flows from the points that result. Both steps read and write one shared point set and the MT
 * result, so pressures, flows and compressor performance must be in place first. The LT pack is
 * attached after construction, and its heat rejection enters the MT balance. Storing either pack's
 * result copies out the same system-wide points.
 */
#include "calculation/cycles/TwoStageCycleCalc.h"

#include "base/SolverErrors.h"
#include "base/UnitConversions.h"
#include "calculation/SolverInterfaceErrors.h"
#include "calculation/cycles/StatePoints.h"
#include "components/pack/CompressorPackModel.h"
#include "refrigerants/wrapper/RefrigerantWrapper.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace glacimo {

namespace sp = state_points::two_stage;

namespace {

//! Passes of the discharge-limit correction before the point counts as failed.
constexpr int MaxDischargeLimitPasses = 50;
//! The discharge limit holds within this enthalpy. Units: J/kg.
constexpr double DischargeLimitTolerance = 1000.0;

//! Sizes a result's capacity, status and speed arrays to a pack's units.
void SizeArrays(TkemPackResults& R, const TkemCompressorPackModel& pack, bool fansPerModel, bool fans)
{
    const auto n = static_cast<std::size_t>(pack.NCompressors());
    const auto nIt = static_cast<std::size_t>(pack.NCompressors_it());
    // Only added entries become 0; values already present survive a resize, so a result reused for
    // another pack has to be replaced first.
    R.CompCap.resize(n, 0.0);
    R.CompStatus.resize(n, 0);
    R.CompSpeed.resize(n, 0.0);
    R.CompCap_it.resize(nIt, 0.0);
    R.CompStatus_it.resize(nIt, 0);
    R.CompSpeed_it.resize(nIt, 0.0);
    if (fans)
        R.FanSpeed.resize(fansPerModel ? static_cast<std::size_t>(pack.NCompModels()) : n, 0.0);
}

} // namespace

TwoStageCycleCalc::TwoStageCycleCalc(TkemCompressorPackModel& APackModel, TFanSpeeds mtFans)
    : OrvekCycleCalc(APackModel)
{
    SizeArrays(Mts, APackModel, mtFans == TFanSpeeds::PerModel, mtFans != TFanSpeeds::None);
    FPoints.Clear();
}

void TwoStageCycleCalc::SetLtPack(TkemCompressorPackModel& APackModelLT, TFanSpeeds ltFans, const char* cycleName)
{
    // Checked before any member changes, so a refused pack leaves the earlier LT pack and its
    // results as they were.
    if (APackModelLT.VapourInjection()) {
        throw EInvalidStage(std::string("LT compressors with vapour injection are not supported by the ") + cycleName);
    }
    FPackModelLT = &APackModelLT;
    Lts = TkemPackResults();
    SizeArrays(Lts, APackModelLT, ltFans == TFanSpeeds::PerModel, ltFans != TFanSpeeds::None);
    ClearResults();
}

void TwoStageCycleCalc::ClearResults()
{
    OrvekCycleCalc::ClearResults();
    FPoints.Clear();
}

void TwoStageCycleCalc::StoreResults(TkemPackResults& PackResults) const
{
    PackResults.Assign(Mts);
    FPoints.CopyInto(PackResults);
    CompleteTemperatures(PackResults);
}

void TwoStageCycleCalc::StoreResultsLT(TkemPackResults& PackResults) const
{
    PackResults.Assign(Lts);
    FPoints.CopyInto(PackResults);
    CompleteTemperatures(PackResults);
}

const TRefrigerantWrapper& TwoStageCycleCalc::Refrig() const
{
    return FPackModel->Refrig();
}

double TwoStageCycleCalc::LimitDischarge(const two_stage::TInjectionState& inj, double TSucK, double hSuc)
{
    const TRefrigerantWrapper& refrig = Refrig();
    FMemo.Bind(refrig);
    auto& H = FPoints.H;
    auto& T = FPoints.T;
    double hMax = 0.0;
    double hMin = 0.0;
    // The discharge temperature passed in also serves as the starting guess of the inversion, so
    // the last value in the point set matters for convergence.
    two_stage::PackDischarge(refrig, *FPackModel, Mts, inj, TSucK, H[sp::Discharge], T[sp::Discharge], hMax, hMin,
                             &FMemo, &FMtIsentropes, &FVolumes[sp::Discharge]);
    // Without a usable limit, twice hMax makes the test below pass: 500000 against 1000000 J/kg
    // gives -500000.
    const double hLim = Mts.TDiscMax > TSucK ? FMemo.HTP(refrig, Mts.TDiscMax, Mts.pDisc, Vapour) : 2.0 * hMax;
    if (hMax - hLim <= DischargeLimitTolerance)
        return hSuc;
    // Cooler suction gas (liquid injected into the suction) until the
    // hottest compressor discharges at the limit.
    const double hDew = FMemo.HDew(refrig, Mts.pSuc);
    // The excess comes off the suction enthalpy one for one: with hSucCalc at 450000 and a
    // discharge 20000 J/kg too high, the first try is 430000.
    hSuc = Mts.hSucCalc - (hMax - hLim);
    for (int pass = 0;; ++pass) {
        // The negated comparison also stops on a NaN enthalpy.
        if (pass >= MaxDischargeLimitPasses || !(hSuc > 0.0)) {
            throw ESolverError("Suction temperature not found, iteration halted");
        }
        // The compressors take gas: where even saturated gas discharges
        // above the limit, no liquid in the suction brings them to it.
        const bool saturated = hSuc < hDew;
        if (saturated)
            hSuc = hDew;
        const double tSuc = two_stage::TemperatureFromHP(refrig, hSuc, Mts.pSuc, Vapour, TSucK, &FMemo);
        two_stage::PackDischarge(refrig, *FPackModel, Mts, inj, tSuc, H[sp::Discharge], T[sp::Discharge], hMax, hMin,
                                 &FMemo, &FMtIsentropes, &FVolumes[sp::Discharge]);
        // Two-sided, unlike the first test: suction cooled too far is also corrected.
        if (std::fabs(hMax - hLim) < DischargeLimitTolerance)
            return hSuc;
        // Below the limit at saturated suction, the loop goes on instead, and the negative excess
        // raises hSuc again.
        if (saturated && hMax > hLim)
            throw EDischargeAboveLimit();
        hSuc -= hMax - hLim;
    }
}

void TwoStageCycleCalc::MtCapacitiesAndHeatRecovery()
{
    const auto& P = FPoints.P;
    auto& H = FPoints.H;
    auto& T = FPoints.T;
    const auto& m = FPoints.mDot;
    // A zero suction flow keeps the plus sign and avoids the division.
    const double ltSign = m[sp::Suction] != 0.0 && m[sp::MtEvapIn] / m[sp::Suction] < 0.0 ? -1.0 : 1.0;
    Mts.Qe = (H[sp::MtEvapOut] - H[sp::MtEvapIn]) * m[sp::MtEvapIn] + ltSign * Lts.Qc;
    Mts.QeStar = (H[sp::MtSuctionLine] - H[sp::MtEvapIn]) * m[sp::MtEvapIn] + ltSign * Lts.Qc;
    // fQ is a percentage set by the discharge calculation, which must therefore run first: 5 % of
    // 40000 W gives 2000 W.
    Mts.PackPerf.QComp = Mts.PackPerf.fQ / 100.0 * Mts.PackPerf.WComp;
    Mts.Qc = (H[sp::MixedDischarge] - H[sp::GasCoolerOut]) * m[sp::MixedDischarge];

    double t4 = T[sp::MixedDischarge];
    double h4 = H[sp::MixedDischarge];
    // With TEndHrK at 200 K or below, t4 and h4 stay at the mixed discharge, so a discharge warmer
    // than the gas cooler outlet yields no heat recovery.
    two_stage::GasCoolerOutletState(Refrig(), t4, h4, H[sp::MixedDischarge], P[sp::MixedDischarge],
                                    T[sp::MixedDischarge], Mts.TEndHrK);
    // Heat recovery cannot cool the gas below the gas cooler outlet; at or under it, point 4 takes
    // the outlet state.
    if (t4 > T[sp::GasCoolerOut]) {
        T[sp::GasCoolerIn] = t4;
        H[sp::GasCoolerIn] = h4;
    } else {
        T[sp::GasCoolerIn] = T[sp::GasCoolerOut];
        H[sp::GasCoolerIn] = H[sp::GasCoolerOut];
    }
    Mts.QHeatRecovery = std::min((H[sp::MixedDischarge] - H[sp::GasCoolerIn]) * m[sp::GasCoolerIn], Mts.Qc);
}

} // namespace glacimo
