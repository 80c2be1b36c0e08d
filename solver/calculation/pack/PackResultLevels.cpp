/*
 * Runs a pack's capacity combinations through a caller's runner until two results enclose the
 * required load, then blends the two into one time-weighted operating point. A search moves the
 * lower and upper results and their indices together, and it leaves them in place as the starting
 * bracket of the next search. The weights come from that bracket, so they may be set only after a
 * search, and the mixing may run only after the weights are set. MixResults then writes every
 * blended figure with one of three weights: running time, shown state, or intermediate stage.
 */
#include "calculation/pack/PackResultLevels.h"

#include "calculation/SolverInterfaceErrors.h"
#include "calculation/cycles/TwoStageStates.h"
#include "refrigerants/wrapper/RefrigerantWrapper.h"

#include <algorithm>
#include <cmath>

namespace glacimo {
namespace {

// The form (1 - w) * Lower + w * Upper returns Upper exactly at w = 1 and Lower exactly at w = 0
// for finite inputs. MixStatePoint relies on this when it compares the blended state with the
// upper one for equality.
double Mix(double Lower, double Upper, double w)
{
    return (1.0 - w) * Lower + w * Upper;
}

//! Target := Upper's array, each element weighted with Lower's where Lower
//! has one (the two bracketing results normally have the same sizes).
template <typename TArray>
void MixArray(TArray& Target, const TArray& Lower, const TArray& Upper, double w)
{
    // Elements that Lower lacks keep Upper's value unweighted: {50} and {100, 80} at w = 0.5 give
    // {75, 80}. Target must not be Lower itself, because this assignment would overwrite it before
    // it is read.
    Target = Upper;
    const std::size_t n = std::min(Lower.size(), Upper.size());
    for (std::size_t i = 0; i < n; ++i)
        Target[i] = Mix(Lower[i], Upper[i], w);
}

void SizeUnitArrays(TkemPackResults& R, int NUnits, int NUnitsIt)
{
    // A negative count is raised to 0 before the cast, which would otherwise wrap it into a huge
    // size.
    const auto n = static_cast<std::size_t>(std::max(NUnits, 0));
    const auto nIt = static_cast<std::size_t>(std::max(NUnitsIt, 0));
    R.CompCap.assign(n, 0.0);
    R.CompStatus.assign(n, 0);
    R.CompSpeed.assign(n, 0.0);
    R.CompCap_it.assign(nIt, 0.0);
    R.CompStatus_it.assign(nIt, 0);
    R.CompSpeed_it.assign(nIt, 0.0);
}

// A state value below -1e99 marks a point that holds no state. It is a threshold and not an
// equality test, so the exact marker value does not matter here.
bool Unset(double Value)
{
    return Value < -1e99;
}

//! State point i of the weighted result r (its flow already weighted by w).
void MixStatePoint(const TkemPackResults& lo, const TkemPackResults& hi, std::size_t i, double w, double wp,
                   TkemPackResults& r, const TRefrigerantWrapper* Refrig)
{
    // Enthalpy and pressure alone decide whether a point is set; the temperature just follows
    // them.
    const bool loSet = !Unset(lo.H[i]) && !Unset(lo.P[i]);
    const bool hiSet = !Unset(hi.H[i]) && !Unset(hi.P[i]);
    if (loSet != hiSet) {
        // Set in one result only: that result's state.
        const TkemPackResults& from = hiSet ? hi : lo;
        r.H[i] = from.H[i];
        r.T[i] = from.T[i];
        r.P[i] = from.P[i];
        return;
    }
    r.P[i] = Mix(lo.P[i], hi.P[i], wp);
    // Each stream counts with the mass it carries over the running time. With w = 0.25, flows 0.4
    // and 0.8 and enthalpies 400 and 420, the shares are 0.3 and 0.2 and the enthalpy becomes (120
    // + 84) / 0.5 = 408, where plain weighting would give 405. If either flow is zero there is no
    // such balance, and the state weight wp decides instead.
    const double mLo = (1.0 - w) * lo.mDot[i];
    const double mHi = w * hi.mDot[i];
    const bool bothFlow = loSet && lo.mDot[i] > 0.0 && hi.mDot[i] > 0.0 && mLo + mHi > 0.0;
    // A state both results share is the weighted result's as it is, not
    // moved by the rounding of the weighting: streams that leave one state
    // in both keep one state.
    if (lo.H[i] == hi.H[i])
        r.H[i] = hi.H[i];
    else
        r.H[i] = bothFlow ? (mLo * lo.H[i] + mHi * hi.H[i]) / (mLo + mHi) : Mix(lo.H[i], hi.H[i], wp);
    r.T[i] = Mix(lo.T[i], hi.T[i], wp);
    // When the blend equals the upper state, as for wp = 1, the temperature mixed above is already
    // the upper one and no property call is needed.
    const bool sameState = r.H[i] == hi.H[i] && r.P[i] == hi.P[i];
    if (Refrig && loSet && !sameState && r.T[i] > 0.0) {
        // The temperature of the weighted enthalpy at the weighted pressure.
        const unsigned char branch = r.H[i] < Refrig->HCK() ? 0 : 1;
        // The linearly mixed temperature stays in place if this call returns a value that is not
        // positive or not finite.
        const double T = two_stage::TemperatureFromHP(*Refrig, r.H[i], r.P[i], branch, r.T[i]);
        if (T > 0.0 && std::isfinite(T))
            r.T[i] = T;
    }
}

//! Heat loss as a share of the power, percent; Fallback when no power is drawn.
double HeatLossShare(double QComp_W, double WComp_W, double Fallback)
{
    // The percentage is formed from the blended heats. If the lower level is all off and the upper
    // one draws 1000 W and loses 50 W, w = 0.5 gives 25 W of 500 W, still 5 %, while averaging the
    // shares 0 and 5 would give 2.5 %. The threshold keeps a stopped pack from dividing by zero.
    return WComp_W > 1e-12 ? QComp_W / WComp_W * 100.0 : Fallback;
}

//! Capacity with its own parasitic load, as the bracketing compares it.
double QeWithParasitic(const TkemPackResults& R)
{
    return R.Qe + R.Qe_parasitic;
}

} // namespace

TkemPackResultLevels::TkemPackResultLevels(int NUnits, int NUnitsIt)
{
    InitResults(0.0);
    for (TkemPackResults* r : {&FLowestCalc, &FMinCalc, &FMaxCalc, &FWeightCalc})
        SizeUnitArrays(*r, NUnits, NUnitsIt);
}

bool SameWithin1e12(double a, double b)
{
    // The tolerance grows with the smaller magnitude but never falls below 1e-12 absolute: for
    // values near 2e6 it is 2e-6, and for values near zero it does not shrink to nothing.
    const double scale = std::max(std::min(std::fabs(a), std::fabs(b)), 1.0);
    return std::fabs(a - b) <= 1e-12 * scale;
}

bool TkemPackResultLevels::WeightBetweenLevels(double Required, double TkemPackResults::*Quantity, double TAmbK)
{
    const double lo = FMinCalc.*Quantity;
    const double hi = FMaxCalc.*Quantity;
    // A load of 30 between levels of 20 and 40 gives 0.5. Levels that agree would divide by zero,
    // so the upper one then runs all the time. The result is not clamped: a load outside the
    // bracket gives a weight below 0 or above 1, so the caller has to deal with that case first.
    FWeight = SameWithin1e12(lo, hi) ? 1.0 : (Required - lo) / (hi - lo);
    const bool onOff = FMinCap == 0;
    FPropWeight = onOff ? 1.0 : FWeight;
    FMtWeight = FWeight;
    // IntermediateWeight reads FWeight by default, so it must be called after FWeight is set.
    FItWeight = IntermediateWeight();
    // MixResults does not write the ambient temperature, so it is set on the weighted result here.
    FWeightCalc.TAmbCalc = TAmbK;
    CalcWeightedResults();
    return onOff;
}

void TkemPackResultLevels::InitResults(double TCondAmb)
{
    for (TkemPackResults* r :
         {&FLowestCalc, &FMinCalc, &FMaxCalc, &FWeightCalc, &FMinCalcLT, &FMaxCalcLT, &FWeightCalcLT})
        r->ZeroEnergy(TCondAmb);
}

void TkemPackResultLevels::BracketCapacity(double QeLower, double QeUpper, int Count, const TCombinationRunner& Run)
{
    if (Count < 2)
        throw ECompressorPackEmpty();
    // The indices come from the previous search, whose list may have been longer. With Count = 4 a
    // bracket of 4 and 5 becomes 3 and 3, and the walk down can open it again.
    FMinCap = std::clamp(FMinCap, 0, Count - 1);
    FMaxCap = std::clamp(FMaxCap, 0, Count - 1);
    Run(FMinCap, FMinCalc);
    Run(FMaxCap, FMaxCalc);
    // If neither starting result has cooling capacity, the lowest level keeps what it held before.
    if (FMinCalc.Qe > 0.0)
        FLowestCalc.Assign(FMinCalc);
    else if (FMaxCalc.Qe > 0.0)
        FLowestCalc.Assign(FMaxCalc);

    const auto exceeds = [](const TkemPackResults& R, double Q) { return QeWithParasitic(R) > Q + R.Qe_parasitic; };
    const auto below = [](const TkemPackResults& R, double Q) { return QeWithParasitic(R) < Q + R.Qe_parasitic; };

    // Take capacities 0, 10, 20 and 30, a start at indices 2 and 3, and both targets 15. The lower
    // result 20 exceeds 15, so it becomes the upper one and index 1 is run, which gives 10 and
    // ends the walk at 1 and 2.
    if (!below(FMaxCalc, QeUpper)) {
        // The upper result reaches the target: walk down while the lower one
        // still exceeds it.
        while (FMinCap > 0 && exceeds(FMinCalc, QeLower)) {
            if (exceeds(FMaxCalc, QeUpper)) {
                // The old lower result must be copied up before Run overwrites it; the copy also
                // saves a second cycle run for the same combination.
                FMaxCalc.Assign(FMinCalc);
                FMaxCap = FMinCap;
            }
            --FMinCap;
            Run(FMinCap, FMinCalc);
        }
    } else {
        // The mirror image: with the same capacities, a start at 0 and 1 and a target of 25, the
        // bracket moves to 1 and 2 and then to 2 and 3. The walk also ends at the last
        // combination, even if that one still falls short.
        while (FMaxCap < Count - 1 && below(FMaxCalc, QeUpper)) {
            if (QeWithParasitic(FMinCalc) < QeLower + FMaxCalc.Qe_parasitic) {
                FMinCalc.Assign(FMaxCalc);
                FMinCap = FMaxCap;
            }
            ++FMaxCap;
            Run(FMaxCap, FMaxCalc);
        }
    }
}

void TkemPackResultLevels::BracketCondenserCapacity(double QcRequired, int Count, const TCombinationRunner& Run)
{
    BracketQuantity(QcRequired, &TkemPackResults::Qc, Count, Run);
}

void TkemPackResultLevels::BracketQuantity(double Required, double TkemPackResults::*Q, int Count,
                                           const TCombinationRunner& Run)
{
    if (Count < 2)
        throw ECompressorPackEmpty();
    FMinCap = std::clamp(FMinCap, 0, Count - 1);
    FMaxCap = std::clamp(FMaxCap, 0, Count - 1);
    Run(FMinCap, FMinCalc);
    Run(FMaxCap, FMaxCalc);
    // The walk goes up or down but not both, which presumes that the quantity rises with the
    // index. A requirement equal to a level stops it. If even the last combination is too small,
    // the search ends there without an error, and the caller must compare the requirement with the
    // upper result.
    if (Required > FMaxCalc.*Q) {
        while (FMaxCap < Count - 1 && Required > FMaxCalc.*Q) {
            FMinCalc.Assign(FMaxCalc);
            FMinCap = FMaxCap;
            ++FMaxCap;
            Run(FMaxCap, FMaxCalc);
        }
    } else if (Required < FMinCalc.*Q) {
        while (FMinCap > 0 && Required < FMinCalc.*Q) {
            FMaxCalc.Assign(FMinCalc);
            FMaxCap = FMinCap;
            --FMinCap;
            Run(FMinCap, FMinCalc);
        }
    }
}

void TkemPackResultLevels::CalcWeightedResults()
{
    MixResults(FMinCalc, FMaxCalc, FWeight, FPropWeight, FItWeight, FWeightCalc, Refrigerant());
}

// r must be a separate object from lo and hi, because the state points read the unweighted flows
// of both after r.mDot has been written.
void TkemPackResultLevels::MixResults(const TkemPackResults& lo, const TkemPackResults& hi, double w, double wp,
                                      double wi, TkemPackResults& r, const TRefrigerantWrapper* Refrig)
{
    // Energies and flows follow the running time.
    r.PackPerf.VDisp = Mix(lo.PackPerf.VDisp, hi.PackPerf.VDisp, w);
    r.PackPerf.VSuc = Mix(lo.PackPerf.VSuc, hi.PackPerf.VSuc, w);
    r.PackPerf.mDotComp = Mix(lo.PackPerf.mDotComp, hi.PackPerf.mDotComp, w);
    r.PackPerf.mDotSuc = Mix(lo.PackPerf.mDotSuc, hi.PackPerf.mDotSuc, w);
    r.PackPerf.mDotInj = Mix(lo.PackPerf.mDotInj, hi.PackPerf.mDotInj, w);
    r.PackPerf.WComp = Mix(lo.PackPerf.WComp, hi.PackPerf.WComp, w);
    r.PackPerf.WFan = Mix(lo.PackPerf.WFan, hi.PackPerf.WFan, w);
    r.PackPerf.QComp = Mix(lo.PackPerf.QComp, hi.PackPerf.QComp, w);
    // The heat-loss share belongs to the weighted heats, not to the average
    // of the two shares (an all-off bracket has none).
    r.PackPerf.fQ = HeatLossShare(r.PackPerf.QComp, r.PackPerf.WComp, Mix(lo.PackPerf.fQ, hi.PackPerf.fQ, w));
    r.PackPerf.I = Mix(lo.PackPerf.I, hi.PackPerf.I, w);
    r.WCondTot = Mix(lo.WCondTot, hi.WCondTot, w);
    r.WCondFan = Mix(lo.WCondFan, hi.WCondFan, w);
    r.WCondPump = Mix(lo.WCondPump, hi.WCondPump, w);
    r.Qe = Mix(lo.Qe, hi.Qe, w);
    r.Qc = Mix(lo.Qc, hi.Qc, w);
    r.QeStar = Mix(lo.QeStar, hi.QeStar, w);
    r.QDesup = Mix(lo.QDesup, hi.QDesup, w);
    r.QHeatRecovery = Mix(lo.QHeatRecovery, hi.QHeatRecovery, w);
    r.QLiqSubc = Mix(lo.QLiqSubc, hi.QLiqSubc, w);
    r.PackCompCap = Mix(lo.PackCompCap, hi.PackCompCap, w);
    r.CondCap = Mix(lo.CondCap, hi.CondCap, w);
    for (std::size_t i = 0; i < StatePointCount; ++i)
        r.mDot[i] = Mix(lo.mDot[i], hi.mDot[i], w);
    MixArray(r.CompCap, lo.CompCap, hi.CompCap, w);
    MixArray(r.CompSpeed, lo.CompSpeed, hi.CompSpeed, w);
    MixArray(r.FanSpeed, lo.FanSpeed, hi.FanSpeed, w);

    // State quantities: on/off operation shows the running combination's.
    r.x_int = Mix(lo.x_int, hi.x_int, wp);
    r.pSuc = Mix(lo.pSuc, hi.pSuc, wp);
    r.pDisc = Mix(lo.pDisc, hi.pDisc, wp);
    r.pLiq = Mix(lo.pLiq, hi.pLiq, wp);
    r.TDisc = Mix(lo.TDisc, hi.TDisc, wp);
    r.TeCalc = Mix(lo.TeCalc, hi.TeCalc, wp);
    r.TsucCalc = Mix(lo.TsucCalc, hi.TsucCalc, wp);
    r.TdSatCalc = Mix(lo.TdSatCalc, hi.TdSatCalc, wp);
    r.TcCalc = Mix(lo.TcCalc, hi.TcCalc, wp);
    r.TLiquid = Mix(lo.TLiquid, hi.TLiquid, wp);
    r.PackPerf.EtaIs = Mix(lo.PackPerf.EtaIs, hi.PackPerf.EtaIs, wp);
    r.PackPerf.EtaVol = Mix(lo.PackPerf.EtaVol, hi.PackPerf.EtaVol, wp);
    // The performance figures are blended by wp and not recomputed from the weighted capacity and
    // power, so a pack cycling on and off shows those of its running combination.
    r.COP = Mix(lo.COP, hi.COP, wp);
    r.COSP = Mix(lo.COSP, hi.COSP, wp);
    r.COPStar = Mix(lo.COPStar, hi.COPStar, wp);
    r.DpLiqMax = Mix(lo.DpLiqMax, hi.DpLiqMax, wp);
    r.EtaTCalc = Mix(lo.EtaTCalc, hi.EtaTCalc, wp);
    r.LG = Mix(lo.LG, hi.LG, wp);
    r.LG_max = Mix(lo.LG_max, hi.LG_max, wp);
    r.mWater = Mix(lo.mWater, hi.mWater, wp);
    r.VAir = Mix(lo.VAir, hi.VAir, wp);
    r.I_in = Mix(lo.I_in, hi.I_in, wp);
    r.I_out = Mix(lo.I_out, hi.I_out, wp);
    r.w_in = Mix(lo.w_in, hi.w_in, wp);
    r.w_out = Mix(lo.w_out, hi.w_out, wp);
    r.T_wi = Mix(lo.T_wi, hi.T_wi, wp);
    r.T_wo = Mix(lo.T_wo, hi.T_wo, wp);
    r.Ta_out = Mix(lo.Ta_out, hi.Ta_out, wp);
    for (std::size_t i = 0; i < StatePointCount; ++i)
        MixStatePoint(lo, hi, i, w, wp, r, Refrig);
    r.PackPerfIt.EtaIs = Mix(lo.PackPerfIt.EtaIs, hi.PackPerfIt.EtaIs, wp);
    r.PackPerfIt.EtaVol = Mix(lo.PackPerfIt.EtaVol, hi.PackPerfIt.EtaVol, wp);
    r.COP_it = Mix(lo.COP_it, hi.COP_it, wp);

    // The intermediate (parallel or air-conditioning) compressors.
    r.PackCompCap_it = Mix(lo.PackCompCap_it, hi.PackCompCap_it, wi);
    r.PackPerfIt.VDisp = Mix(lo.PackPerfIt.VDisp, hi.PackPerfIt.VDisp, wi);
    r.PackPerfIt.VSuc = Mix(lo.PackPerfIt.VSuc, hi.PackPerfIt.VSuc, wi);
    r.PackPerfIt.WComp = Mix(lo.PackPerfIt.WComp, hi.PackPerfIt.WComp, wi);
    r.PackPerfIt.QComp = Mix(lo.PackPerfIt.QComp, hi.PackPerfIt.QComp, wi);
    r.PackPerfIt.fQ =
        HeatLossShare(r.PackPerfIt.QComp, r.PackPerfIt.WComp, Mix(lo.PackPerfIt.fQ, hi.PackPerfIt.fQ, wi));
    r.Qe_it = Mix(lo.Qe_it, hi.Qe_it, wi);
    r.ItDuty = Mix(lo.ItDuty, hi.ItDuty, wi);
    MixArray(r.CompCap_it, lo.CompCap_it, hi.CompCap_it, wi);
    MixArray(r.CompSpeed_it, lo.CompSpeed_it, hi.CompSpeed_it, wi);

    r.mwDesign = hi.mwDesign;
    // Statuses are not averaged. A unit that runs only in the upper combination therefore shows
    // the upper status next to a time-weighted capacity.
    r.CompStatus = hi.CompStatus;
    r.CompStatus_it = hi.CompStatus_it;
}

} // namespace glacimo
