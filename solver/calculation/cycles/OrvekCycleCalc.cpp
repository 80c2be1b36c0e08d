/*
 * Keeps the results of a cycle calculation, resets them, checks them for undefined values and
 * copies them into a TkemPackResults. Enthalpy, temperature, pressure and flow of a state point
 * share one index, and an unset mark in the first three tells a point that was not calculated from
 * one that failed. One undefined figure resets the whole result through ClearResults.
 * StoreResultsDefault also reads the condenser and the compressor models directly, so it has to
 * run while they still hold the ratings that belong to the stored members.
 */
#include "calculation/cycles/OrvekCycleCalc.h"

#include "base/Sentinels.h"
#include "calculation/cycles/CycleNumerics.h"
#include "calculation/cycles/PackUnits.h"
#include "calculation/cycles/PropertyMemo.h"
#include "calculation/cycles/TwoStageStates.h"
#include "components/condenser/CoolingTower.h"
#include "components/condenser/HybridCooler.h"
#include "components/pack/CompressorPackModel.h"
#include "refrigerants/wrapper/RefrigerantWrapper.h"

#include <algorithm>
#include <cmath>

namespace glacimo {

// Keeps the address of the pack model, which must therefore outlive this object. The capacity
// arrays start with one zero for each unit the pack has now; FitCapacityArrays adjusts them when
// that number changes.
OrvekCycleCalc::OrvekCycleCalc(TkemCompressorPackModel& APackModel)
    : FPackModel(&APackModel),
      FCap(static_cast<std::size_t>(APackModel.NCompressors()), 0.0),
      FCap_it(static_cast<std::size_t>(APackModel.NCompressors_it()), 0.0)
{}

OrvekCycleCalc::~OrvekCycleCalc() = default;

// Flows are set to 0 instead of the unset mark, so a flow has no unset state; this is why
// ClearResultsIfUndefined tests them with Undefined and the other three with UndefinedPoint.
void OrvekCycleCalc::ClearStatePoints()
{
    FH.fill(UnsetStatePoint);
    FT.fill(UnsetStatePoint);
    FP.fill(UnsetStatePoint);
    FmDot.fill(0.0);
}

// Leaves the state of a pack that does not run. The capacities in FCap and the pressures FPSuc,
// FPDisc and FPLiq keep their values, while FCap_it is zeroed.
void OrvekCycleCalc::ClearResults()
{
    InitCompressorPerformance(FPerf);
    InitCompressorPerformance(FPerf_it);
    FQe = 0.0;
    FQeStar = 0.0;
    FQc = 0.0;
    FQDesup = 0.0;
    FCOP = 0.0;
    FCOSP = 0.0;
    FCOPStar = 0.0;
    FTDisc = 0.0;
    FPackCompCap = 0.0;
    Fx_10 = 0.0;
    FQLiqSubc = 0.0;
    FLiqBypassCalc = 0.0;
    // Nothing runs: neither do the intermediate compressors.
    FQe_it = 0.0;
    FCOP_it = 0.0;
    FPackCompCap_it = 0.0;
    std::fill(FCap_it.begin(), FCap_it.end(), 0.0);
    FItDuty = 1.0;
    ClearStatePoints();
    FQHeatRecovery = 0.0;
    // StoreResultsDefault takes fan and pump power straight from the condenser, so without this a
    // cleared result would still show those of the last run.
    FPackModel->Condenser().ClearResults();
}

namespace {

//! A property the refrigerant could not give, or arithmetic that overflowed.
bool Undefined(double x)
{
    // A NaN would pass the comparison unnoticed, hence the finite test. Half the mark as threshold
    // also catches values that arithmetic has moved a little away from it.
    return !std::isfinite(x) || x <= NotDefValue * 0.5;
}

//! A set state point (not the unset mark) that is undefined.
bool UndefinedPoint(double x)
{
    // The exact comparison works because ClearStatePoints assigns the mark unchanged.
    return x != UnsetStatePoint && Undefined(x);
}

} // namespace

// Fills a temperature only where it is unset and both enthalpy and pressure are known;
// temperatures the cycle has set stay untouched.
void OrvekCycleCalc::CompleteTemperatures(TkemPackResults& results) const
{
    const TRefrigerantWrapper& R = FPackModel->Refrig();
    // The points share a few pressures, and many share their state: the
    // saturation states and each state's temperature once each.
    TPropertyMemo& memo = FCompletionMemo;
    // Has to come before the first lookup: the lookups below pass enthalpy, pressure and side but
    // no refrigerant.
    memo.Bind(R);
    const double hck = R.HCK();
    for (std::size_t i = 0; i < StatePointCount; ++i) {
        const double h = results.H[i];
        const double p = results.P[i];
        if (results.T[i] != UnsetStatePoint || h == UnsetStatePoint || p == UnsetStatePoint)
            continue;
        if (Undefined(h) || Undefined(p) || !(p > 0.0))
            continue;
        // Picks the branch for the inversion: below hck liquid, at or above it vapour.
        const unsigned char side = h < hck ? Liquid : Vapour;
        const double T = memo.State(h, p, side, TPropertyMemo::TProperty::T,
                                    [&] { return two_stage::TemperatureFromHP(R, h, p, side, NoGuess, &memo); });
        // A failed inversion leaves the point unset instead of storing an error value as a
        // temperature.
        if (!Undefined(T) && T > 0.0)
            results.T[i] = T;
    }
}

// Returns true when the results were cleared. A single bad figure is enough: a NaN in FCOP alone
// also discards the duties and every state point, so no half-valid result remains.
bool OrvekCycleCalc::ClearResultsIfUndefined()
{
    bool failed = false;
    for (std::size_t i = 0; i < StatePointCount && !failed; ++i)
        failed = UndefinedPoint(FH[i]) || UndefinedPoint(FT[i]) || UndefinedPoint(FP[i]) || Undefined(FmDot[i]);
    for (const double x : {FQe,    FQc,         FQeStar,     FQDesup,        FQLiqSubc,      FQHeatRecovery,
                           FQe_it, FPerf.WComp, FPerf.QComp, FPerf.mDotComp, FPerf_it.WComp, FPerf_it.mDotComp,
                           FCOP,   FCOPStar,    FCOSP,       FCOP_it,        FTDisc,         FPSuc,
                           FPDisc, FPLiq})
        failed = failed || Undefined(x);
    if (failed)
        ClearResults();
    return failed;
}

// Resizing keeps the capacities already set: going from 3 to 4 units appends a 0, going to 2 drops
// the last entry.
void OrvekCycleCalc::FitCapacityArrays(const char* operation)
{
    CheckTandemLayout(*FPackModel, operation);
    FCap.resize(static_cast<std::size_t>(FPackModel->NCompressors()), 0.0);
    FCap_it.resize(static_cast<std::size_t>(FPackModel->NCompressors_it()), 0.0);
}

namespace {

//! Status and speed of each compressor model into its unit entries (both
//! units of a tandem); a speed only where the unit runs.
void StoreCompressorStates(const TkemCompressorPackModel& pack, bool intermediate, const TkemCapCombination& caps,
                           TCompStatus& status, TkemCapCombination& speed)
{
    status.resize(caps.size(), 0);
    speed.resize(caps.size(), 0.0);
    ForEachUnitOfModels(pack, intermediate, [&](const TkemCompressorModel& comp, std::size_t unit) {
        // The pack may have gained units since the capacity arrays were fitted; those beyond the
        // arrays are left out instead of being written past the end.
        if (unit >= caps.size())
            return;
        status[unit] = comp.CompressorPoly().LatestStatusCode();
        if (caps[unit] > 1e-12)
            speed[unit] = comp.Speed();
    });
}

} // namespace

void OrvekCycleCalc::StoreResultsDefault(TkemPackResults& PackResults) const
{
    PackResults.PackPerf = FPerf;
    PackResults.PackPerfIt = FPerf_it;
    PackResults.pSuc = FPSuc;
    PackResults.pDisc = FPDisc;
    PackResults.pLiq = FPLiq;
    PackResults.Qe = FQe;
    PackResults.Qc = FQc;
    PackResults.QeStar = FQeStar;
    PackResults.QDesup = FQDesup;
    PackResults.QLiqSubc = FQLiqSubc;
    PackResults.QHeatRecovery = FQHeatRecovery;
    PackResults.TDisc = FTDisc;
    PackResults.TeCalc = FTeCalc;
    PackResults.TsucCalc = FTsucCalc;
    PackResults.TdSatCalc = FTdSatCalc;
    PackResults.TcCalc = FTcCalc;
    PackResults.TAmbCalc = FTAmbCalc;
    PackResults.TLiquid = FTliq;
    PackResults.COP = FCOP;
    PackResults.COSP = FCOSP;
    PackResults.COPStar = FCOPStar;
    PackResults.PackCompCap = FPackCompCap;
    PackResults.DpLiqMax = FDpLiqMax;
    PackResults.EtaTCalc = FEtaTCalc;
    PackResults.x_int = Fx_10;

    const TkemCondenser& cond = FPackModel->Condenser();
    PackResults.WCondTot = cond.WCond();
    PackResults.WCondFan = cond.WFan();
    PackResults.WCondPump = cond.WPump();
    PackResults.CondCap = cond.Capacity();

    PackResults.H = FH;
    PackResults.T = FT;
    PackResults.P = FP;
    PackResults.mDot = FmDot;
    // Must follow the four copies above, since it works on the arrays in PackResults. The members
    // keep their unset marks.
    CompleteTemperatures(PackResults);
    PackResults.Qe_it = FQe_it;
    PackResults.COP_it = FCOP_it;
    PackResults.ItDuty = FItDuty;
    PackResults.PackCompCap_it = FPackCompCap_it;

    const TkemBasicCondenser& model = cond.Condenser();
    if (const auto* tower = dynamic_cast<const TkemCoolingTower*>(&model)) {
        PackResults.LG = tower->LG_new();
        PackResults.LG_max = tower->LG_max();
        PackResults.mWater = tower->mWater();
        PackResults.mwDesign = tower->mwDesign();
        PackResults.VAir = tower->VAir();
        PackResults.I_in = tower->I_in();
        PackResults.I_out = tower->I_out();
        PackResults.w_in = tower->w_in();
        PackResults.w_out = tower->w_out();
        PackResults.T_wi = tower->T_wi();
        PackResults.T_wo = tower->T_wo();
        PackResults.Ta_out = tower->Ta_out();
    } else {
        // Figures that this condenser type does not supply are written as zeros, so a PackResults
        // used before for a cooling tower does not keep its water and air values.
        PackResults.LG = 0.0;
        PackResults.LG_max = 0.0;
        if (const auto* hybrid = dynamic_cast<const TkemHybridCooler*>(&model)) {
            PackResults.mWater = hybrid->mWater();
            PackResults.mwDesign = hybrid->mwDesign();
            PackResults.VAir = hybrid->Vair();
        } else {
            PackResults.mWater = 0.0;
            PackResults.mwDesign = 0.0;
            PackResults.VAir = 0.0;
        }
        PackResults.I_in = 0.0;
        PackResults.I_out = 0.0;
        PackResults.w_in = 0.0;
        PackResults.w_out = 0.0;
        PackResults.T_wi = 0.0;
        PackResults.T_wo = 0.0;
        PackResults.Ta_out = 0.0;
    }

    // The capacities are copied first because the next call takes the array length and the running
    // test from them.
    PackResults.CompCap = FCap;
    StoreCompressorStates(*FPackModel, false, PackResults.CompCap, PackResults.CompStatus, PackResults.CompSpeed);
    PackResults.CompCap_it = FCap_it;
    StoreCompressorStates(*FPackModel, true, PackResults.CompCap_it, PackResults.CompStatus_it,
                          PackResults.CompSpeed_it);
}

} // namespace glacimo
