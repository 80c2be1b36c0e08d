#include "calculation/cycles/TwoStageStates.h"

#include "base/RootFinders.h"
#include "base/Sentinels.h"
#include "base/UnitConversions.h"
#include "calculation/cycles/PropertyMemo.h"
#include "components/pack/CompressorPackModel.h"
#include "refrigerants/wrapper/RefrigerantWrapper.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace glacimo::two_stage {

namespace {

//! Enthalpy and entropy of a vapour state.
struct TVapour {
    double h, s;
};

TVapour VapourAt(const TRefrigerantWrapper& refrig, double T, double P, double& v, TPropertyMemo* memo)
{
    v = memo != nullptr ? memo->VTP(refrig, T, P, Vapour) : refrig.VTP(T, P, Vapour, NoGuess);
    return {refrig.HTV(T, v, Vapour), refrig.STV(T, v, Vapour)};
}

//! Enthalpy of (T, P) from `memo` where given, else from the refrigerant.
double EnthalpyTP(const TRefrigerantWrapper& refrig, TPropertyMemo* memo, double T, double P, unsigned char branch)
{
    return memo != nullptr ? memo->HTP(refrig, T, P, branch) : refrig.HTP(T, P, branch, NoGuess);
}

//! Enthalpy at P on the vapour isentrope of entropy s: from `memo` where
//! given; worked out from the end of the last isentrope in `isentrope` where
//! given, else from the inversion's own start.
double IsentropicEnthalpy(const TRefrigerantWrapper& refrig, double s, double P, TPropertyMemo* memo,
                          TIsentropeStart* isentrope)
{
    const auto compute = [&] {
        double T = 0.0;
        double v = 0.0;
        if (isentrope != nullptr)
            isentrope->EndState(refrig, s, P, T, v);
        else
            refrig.TVSP(s, P, T, v, Vapour, NoGuess, NoGuess);
        return refrig.HTV(T, v, Vapour);
    };
    return memo != nullptr ? memo->State(s, P, Vapour, TPropertyMemo::TProperty::HIsentropic, compute) : compute();
}

//! Temperature of a liquid below the critical pressure from its enthalpy H
//! (J/kg) at P (Pa), found on the isobar between the fluid's lowest
//! temperature and the bubble point, where the enthalpy rises with the
//! temperature: the two-variable inversion, started at the critical
//! temperature and the bubble point's volume, does not reach a liquid
//! subcooled far below a bubble point near the critical one (a gas cooler at
//! 71 bar whose outlet lies 35 K below its saturation). NotDefValue where the
//! isobar does not hold H; v takes the volume found (m3/kg).
double SubcooledLiquidTemperature(const TRefrigerantWrapper& refrig, double H, double P, TPropertyMemo* memo, double& v)
{
    const double TBub = memo != nullptr ? memo->TBub(refrig, P) : refrig.TBubP(P, NoGuess);
    const auto residual = [&](double T) { return refrig.HTP(T, P, Liquid, NoGuess) - H; };
    double T = NotDefValue;
    try {
        T = 0.5 * (refrig.TMin() + TBub);
        if (!Brent1(T, 100, residual, 1e-6, refrig.TMin(), TBub))
            return NotDefValue;
    } catch (const std::exception&) {
        return NotDefValue;
    }
    v = refrig.VTP(T, P, Liquid, NoGuess);
    return T;
}

} // namespace

void TPointSet::Clear()
{
    P.fill(UnsetStatePoint);
    H.fill(UnsetStatePoint);
    T.fill(UnsetStatePoint);
    mDot.fill(0.0);
}

void TPointSet::CopyInto(TkemPackResults& R) const
{
    std::copy(P.begin(), P.end(), R.P.begin());
    std::copy(H.begin(), H.end(), R.H.begin());
    std::copy(T.begin(), T.end(), R.T.begin());
    std::copy(mDot.begin(), mDot.end(), R.mDot.begin());
}

double TemperatureFromHP(const TRefrigerantWrapper& refrig, double H, double P, unsigned char branch, double TGuess,
                         TPropertyMemo* memo, double* volume)
{
    const bool subcritical = P < refrig.PCK();
    if (subcritical) {
        const double hBub = memo != nullptr ? memo->HBub(refrig, P) : refrig.HBubP(P, NoGuess, NoGuess);
        const double hDew = memo != nullptr ? memo->HDew(refrig, P) : refrig.HDewP(P, NoGuess, NoGuess);
        if (H >= hBub && H <= hDew) {
            return memo != nullptr ? memo->TBub(refrig, P) : refrig.TBubP(P, NoGuess);
        }
        branch = H < hBub ? Liquid : Vapour;
    }
    double T = 0.0;
    double v = 0.0;
    const double VGuess = volume != nullptr && *volume > 0.0 ? *volume : NoGuess;
    refrig.TVHP(H, P, T, v, branch, TGuess > 0.0 ? TGuess : NoGuess, VGuess);
    if ((T == NotDefValue || !std::isfinite(T)) && (TGuess > 0.0 || VGuess > 0.0)) {
        // A guess from another state (an earlier point at another pressure)
        // may start the inversion where it cannot converge: a liquid guessed
        // colder than the bubble point with the bubble point's volume lies
        // in the stretched liquid. Again from the inversion's own start,
        // which for a liquid below the critical pressure is the bubble point.
        const double TStart = subcritical && branch == Liquid
                                  ? (memo != nullptr ? memo->TBub(refrig, P) : refrig.TBubP(P, NoGuess))
                                  : NoGuess;
        refrig.TVHP(H, P, T, v, branch, TStart, NoGuess);
    }
    if ((T == NotDefValue || !std::isfinite(T)) && subcritical && branch == Liquid)
        T = SubcooledLiquidTemperature(refrig, H, P, memo, v);
    if (volume != nullptr)
        *volume = v > 0.0 && std::isfinite(v) ? v : 0.0;
    if (T == NotDefValue || !std::isfinite(T)) {
        return NotDefValue;
    }
    // The inversion stops within 100 J/kg; Newton steps on T at fixed P bring
    // the state to the enthalpy well inside 1 mK (a step of 0.1 J/kg is below
    // 0.1 mK at any heat capacity of the cycles' states). The inversion's
    // volume starts each volume iteration: it lies next to the answer.
    double h = refrig.HTP(T, P, branch, v);
    for (int pass = 0; pass < 3 && std::fabs(H - h) > 0.1; ++pass) {
        const double dT = 1e-3;
        const double hUp = refrig.HTP(T + dT, P, branch, v);
        const double cp = (hUp - h) / dT;
        if (!(cp > 0.0) || !std::isfinite(cp) || h == NotDefValue)
            break;
        T += std::clamp((H - h) / cp, -1.0, 1.0);
        h = refrig.HTP(T, P, branch, v);
    }
    return T;
}

TDischargeStates DischargeStates(const TRefrigerantWrapper& refrig, double pSucPa, double pDiscPa,
                                 const TInjectionState& inj, double TSucK, bool injection, TPropertyMemo* memo,
                                 TIsentropeStarts* isentropes)
{
    TDischargeStates s;
    const TVapour suc = VapourAt(refrig, TSucK, pSucPa, s.vSuc, memo);
    s.TSucK = TSucK;
    s.hSuc = suc.h;
    s.h2s = IsentropicEnthalpy(refrig, suc.s, pDiscPa, memo, isentropes ? &isentropes->Suction : nullptr);
    if (injection) {
        double vInj = 0.0;
        const TVapour injected = VapourAt(refrig, inj.TK, inj.PPa, vInj, memo);
        s.hInj = injected.h;
        s.h2sInj = IsentropicEnthalpy(refrig, injected.s, pDiscPa, memo, isentropes ? &isentropes->Injection : nullptr);
    }
    return s;
}

TCompressorPerformance WithInjectionShare(const TCompressorPerformance& perf, double Share, const TDischargeStates& s)
{
    if (!(Share < 1.0) || !(perf.mDotInj > 0.0))
        return perf;
    Share = std::max(Share, 0.0);
    const double cut = (1.0 - Share) * perf.mDotInj;
    const double wIs = (s.h2s - s.hSuc) * perf.mDotSuc + (s.h2sInj - s.hInj) * perf.mDotInj;
    const double wIsCut = (s.h2sInj - s.hInj) * cut;
    TCompressorPerformance r = perf;
    r.mDotInj = Share * perf.mDotInj;
    r.mDotComp = perf.mDotComp - cut;
    r.VInj = Share * perf.VInj;
    if (wIs > 0.0 && wIsCut > 0.0 && wIsCut < wIs) {
        const double power = (wIs - wIsCut) / wIs;
        r.WComp *= power;
        r.QComp *= power;
        r.I *= power;
    }
    return r;
}

double DischargeEnthalpy(TCompressorPerformance& perf, double packCompCap, const TDischargeStates& s)
{
    if (std::fabs(packCompCap) <= 0.01 || !(perf.mDotComp > 0.0)) {
        return s.hSuc;
    }
    double wIs = 0.0;
    double hIn = 0.0;
    double hIs = 0.0;
    if (perf.mDotInj == 0.0) {
        if (perf.VDisp != 0.0)
            perf.EtaVol = perf.mDotSuc * s.vSuc / perf.VDisp;
        wIs = (s.h2s - s.hSuc) * perf.mDotComp;
        hIn = s.hSuc * perf.mDotComp;
        hIs = s.h2s * perf.mDotComp;
    } else {
        wIs = (s.h2s - s.hSuc) * perf.mDotSuc + (s.h2sInj - s.hInj) * perf.mDotInj;
        hIn = s.hSuc * perf.mDotSuc + s.hInj * perf.mDotInj;
        hIs = s.h2s * perf.mDotSuc + s.h2sInj * perf.mDotInj;
    }
    if (perf.WComp == 0.0) {
        perf.EtaIs = 1.0;
        perf.fQ = 0.0;
    } else {
        perf.EtaIs = wIs / perf.WComp;
        perf.fQ = perf.QComp / perf.WComp * 100.0;
    }
    // (H_is - H_in) / EtaIs is the power; without it the isentropic end.
    const double work = perf.EtaIs != 0.0 ? (hIs - hIn) / perf.EtaIs : 0.0;
    return (hIn + (1.0 - perf.fQ / 100.0) * work) / perf.mDotComp;
}

void DischargeState(const TRefrigerantWrapper& refrig, TCompressorPerformance& perf, double packCompCap, double pSucPa,
                    double pDiscPa, const TInjectionState& inj, double TSucK, double& h, double& T, TPropertyMemo* memo,
                    TIsentropeStarts* isentropes, double* volume)
{
    const bool running = std::fabs(packCompCap) > 0.01 && perf.mDotComp > 0.0;
    const TDischargeStates s =
        DischargeStates(refrig, pSucPa, pDiscPa, inj, TSucK, running && perf.mDotInj != 0.0, memo, isentropes);
    h = DischargeEnthalpy(perf, packCompCap, s);
    T = running ? TemperatureFromHP(refrig, h, pDiscPa, Vapour, T > 0.0 ? T : NoGuess, memo, volume) : TSucK;
}

void PackDischarge(const TRefrigerantWrapper& refrig, const TkemCompressorPackModel& pack, TkemPackResults& R,
                   const TInjectionState& inj, double TSucK, double& hMix, double& TMix, double& hMax, double& hMin,
                   TPropertyMemo* memo, TIsentropeStarts* isentropes, double* volume)
{
    // Every compressor sucks and injects at the same states: their isentropic
    // ends are worked out once for the pack.
    bool injection = R.PackPerf.mDotInj != 0.0;
    for (int i = 0; i < pack.NCompModels(); ++i)
        injection = injection || pack.GetCompressor(i).Perf().mDotInj != 0.0;
    const TDischargeStates s = DischargeStates(refrig, R.pSuc, R.pDisc, inj, TSucK, injection, memo, isentropes);
    hMix = DischargeEnthalpy(R.PackPerf, R.PackCompCap, s);
    const bool running = std::fabs(R.PackCompCap) > 0.01 && R.PackPerf.mDotComp > 0.0;
    TMix = running ? TemperatureFromHP(refrig, hMix, R.pDisc, Vapour, TMix, memo, volume) : TSucK;
    hMax = hMin = hMix;
    for (int i = 0; i < pack.NCompModels(); ++i) {
        if (i >= static_cast<int>(R.CompCap.size()) || R.CompCap[i] <= 0.001)
            continue;
        TCompressorPerformance own = WithInjectionShare(pack.GetCompressor(i).Perf(), inj.Share, s);
        const double h = DischargeEnthalpy(own, R.PackCompCap, s);
        hMax = std::max(hMax, h);
        hMin = std::min(hMin, h);
    }
}

void EvaporatorGas(const TRefrigerantWrapper& refrig, TPointSet& s, std::size_t in, std::size_t out, std::size_t line,
                   double TeK, double DTsh, double DTshAdd, TPropertyMemo* memo)
{
    s.T[in] = TeK;
    s.T[out] = s.T[in] + DTsh;
    s.H[out] = EnthalpyTP(refrig, memo, s.T[out], s.P[out], Vapour);
    s.T[line] = s.T[out] + DTshAdd;
    s.H[line] = DTshAdd == 0.0 ? s.H[out] : EnthalpyTP(refrig, memo, s.T[line], s.P[line], Vapour);
}

void LtSuctionExchangerGas(const TRefrigerantWrapper& refrig, TPointSet& s, double TLiquidK, double DTshIhx,
                           double EtaT, TPropertyMemo* memo, double* volume)
{
    namespace sp = state_points::two_stage;
    auto& H = s.H;
    auto& T = s.T;
    const double P = s.P[sp::LtSuction];
    const double TLine = T[sp::LtSuctionLine];
    if (DTshIhx > 0.0) {
        T[sp::LtSuction] = std::min(TLine + DTshIhx, std::max(TLiquidK, TLine));
        H[sp::LtSuction] = EnthalpyTP(refrig, memo, T[sp::LtSuction], P, Vapour);
        return;
    }
    if (!(TLiquidK > TLine)) {
        // A liquid no warmer than the gas gives it nothing.
        T[sp::LtSuction] = TLine;
        H[sp::LtSuction] = H[sp::LtSuctionLine];
        return;
    }
    H[sp::LtSuction] = (1.0 - EtaT) * H[sp::LtSuctionLine] + EtaT * EnthalpyTP(refrig, memo, TLiquidK, P, Vapour);
    T[sp::LtSuction] = TemperatureFromHP(refrig, H[sp::LtSuction], P, Vapour, TLine, memo, volume);
}

void LtSuctionExchangerLiquid(const TRefrigerantWrapper& refrig, TPointSet& s, TPropertyMemo* memo, double* volume)
{
    namespace sp = state_points::two_stage;
    auto& H = s.H;
    auto& T = s.T;
    const auto& m = s.mDot;
    const double mGas = m[sp::LtSuction];
    const double mLiquid = m[sp::LiquidLine] > 1e-15 ? m[sp::LiquidLine] : 0.0;
    double duty = mGas * (H[sp::LtSuction] - H[sp::LtSuctionLine]);
    if (duty > 0.0) {
        // The liquid leaves no colder than the gas enters.
        const double TGasIn = T[sp::LtSuctionLine];
        const double hColdest = TGasIn < T[sp::ReceiverLiquid]
                                    ? EnthalpyTP(refrig, memo, TGasIn, s.P[sp::LiquidLine], Liquid)
                                    : H[sp::ReceiverLiquid];
        const double most = mLiquid * std::max(0.0, H[sp::ReceiverLiquid] - hColdest);
        if (duty > most) {
            duty = most;
            H[sp::LtSuction] = H[sp::LtSuctionLine] + duty / mGas;
            T[sp::LtSuction] =
                TemperatureFromHP(refrig, H[sp::LtSuction], s.P[sp::LtSuction], Vapour, TGasIn, memo, volume);
        }
    }
    H[sp::LiquidLine] = mLiquid > 0.0 ? H[sp::ReceiverLiquid] - duty / mLiquid : H[sp::ReceiverLiquid];
}

void GasCoolerStates(const TRefrigerantWrapper& refrig, TPointSet& s, double TgoK, TPropertyMemo* memo, double* volume)
{
    namespace sp = state_points::two_stage;
    auto& H = s.H;
    auto& T = s.T;
    const auto& P = s.P;
    T[sp::MixedDischarge] =
        TemperatureFromHP(refrig, H[sp::MixedDischarge], P[sp::MixedDischarge], Vapour, T[sp::Discharge], memo, volume);
    H[sp::GasCoolerIn] = H[sp::MixedDischarge];
    T[sp::GasCoolerIn] = T[sp::MixedDischarge];
    T[sp::GasCoolerOut] = TgoK;
    H[sp::GasCoolerOut] = CooledStateEnthalpy(refrig, TgoK, P[sp::GasCoolerOut],
                                              EnthalpyTP(refrig, memo, TgoK, P[sp::GasCoolerOut], Liquid), memo);
}

bool StateWithinRange(const TRefrigerantWrapper& refrig, double T, double P, double H, double mDot)
{
    // An inversion may end a little below the lowest temperature at a
    // saturation state there; a state beyond that margin is none of the
    // refrigerant's (below its triple point).
    constexpr double LowestMargin_K = 1.0;
    constexpr double EnthalpySpan_Jkg = 1e7;
    constexpr double MaxFlow_kgs = 1e5;
    // Unset, or the mix of two unset points.
    const auto unset = [](double v) { return v <= UnsetStatePoint / 10.0; };
    return (unset(T) || (T >= refrig.TMin() - LowestMargin_K && T <= refrig.TMax())) &&
           (unset(P) || (P > 0.0 && std::isfinite(P))) && (unset(H) || std::fabs(H) <= EnthalpySpan_Jkg) &&
           std::fabs(mDot) <= MaxFlow_kgs;
}

bool StatesWithinRange(const TRefrigerantWrapper& refrig, const TPointSet& s)
{
    for (std::size_t i = 0; i < PointCount; ++i)
        if (!StateWithinRange(refrig, s.T[i], s.P[i], s.H[i], s.mDot[i]))
            return false;
    return true;
}

void ReceiverFlows(TPointSet& s, double mLt)
{
    namespace sp = state_points::two_stage;
    const auto& H = s.H;
    auto& m = s.mDot;
    const double x = std::clamp(
        (H[sp::ReceiverIn] - H[sp::ReceiverLiquid]) / (H[sp::ReceiverVapour] - H[sp::ReceiverLiquid]), 0.0, 1.0);
    m[sp::ReceiverLiquid] = (1.0 - x) * m[sp::ReceiverIn];
    m[sp::ReceiverVapour] = m[sp::ReceiverIn] - m[sp::ReceiverLiquid];
    m[sp::LiquidLine] = m[sp::ReceiverLiquid];
    for (const auto n : {sp::LtLiquid, sp::LtEvapIn, sp::LtEvapOut, sp::LtSuction, sp::LtSuctionLine})
        m[n] = mLt;
}

void GasCoolerOutletState(const TRefrigerantWrapper& refrig, double& T, double& h, double hIn, double P, double TIn,
                          double TEnd)
{
    h = hIn;
    if (TEnd > 200.0) {
        T = TEnd;
        if (P < refrig.PCK()) {
            const double tDew = refrig.TDewP(P, NoGuess);
            if (TEnd > tDew) {
                h = refrig.HTP(TEnd, P, Vapour, NoGuess);
            } else if (TEnd == tDew) {
                h = refrig.HBubP(P, NoGuess, NoGuess);
            } else {
                h = refrig.HTP(TEnd, P, Liquid, NoGuess);
            }
        } else {
            h = refrig.HTP(TEnd, P, Liquid, NoGuess);
        }
    }
    if (hIn < h) {
        T = TIn;
        h = hIn;
    }
}

} // namespace glacimo::two_stage
