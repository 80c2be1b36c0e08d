#include "calculation/pack/BoosterOnOffAverage.h"

#include "calculation/cycles/StatePoints.h"
#include "calculation/cycles/TwoStageStates.h"
#include "refrigerants/wrapper/RefrigerantWrapper.h"

#include <algorithm>
#include <cmath>

namespace glacimo {

namespace sp = state_points::booster;

namespace {

// Roots of the liquid and gas branches of the temperature inversion.
constexpr unsigned char LiquidBranch = 0;
constexpr unsigned char GasBranch = 1;
//! Passes, at most, that settle the liquid line's subcooling on the flow it
//! is spread over, and the change of its enthalpy (J/kg) at which it stands.
constexpr int LiquidLinePasses = 20;
constexpr double LiquidLineSettled_J_kg = 1e-6;

double Share(double Part, double Whole)
{
    return Whole > 0.0 ? Part / Whole : 0.0;
}

//! Temperature at (h, p) below the critical pressure: the saturation
//! temperature between the bubble and the dew enthalpy, else the liquid's.
//! Units: J/kg, Pa, K.
double LiquidSideTemperature(const TRefrigerantWrapper& Refrig, double h, double p, double TGuess)
{
    if (h >= Refrig.HBubP(p, -1.0, -1.0))
        return Refrig.TDewP(p, -1.0);
    return two_stage::TemperatureFromHP(Refrig, h, p, LiquidBranch, TGuess);
}

} // namespace

double AverageBoosterOnOff(TkemPackResults& R, const TkemPackResults& Hi, TIntermediateLoad Load,
                           const TRefrigerantWrapper& Refrig)
{
    const TStatePoints& mh = Hi.mDot;
    const TStatePoints& H = Hi.H;
    TStatePoints& m = R.mDot;
    TStatePoints& h = R.H;
    if (!(mh[sp::Suction] > 0.0))
        return 1.0;
    // The running share of the time, by the compressors' flow.
    const double w = Share(m[sp::Suction], mh[sp::Suction]);
    h = H;
    R.T = Hi.T;
    R.P = Hi.P;

    const double mLT = mh[sp::LtLiquid];
    const double mAC = mh[sp::AcEvapIn];
    const double mInj = w * mh[sp::LiquidInjection];
    // The heat the liquid line gives the LT suction gas comes with the LT
    // flow, which runs throughout: spread over the liquid of the average, it
    // subcools that liquid by another amount than the running pack's, and
    // the MT evaporators take what is left of the capacity with it.
    const double QSc = mh[sp::SubcooledLiquid] * (H[sp::ReceiverLiquid] - H[sp::SubcooledLiquid]);
    double hLiquid = H[sp::SubcooledLiquid];
    double mMtEvap = 0.0;
    double mEvap = 0.0;
    for (int pass = 0; pass < LiquidLinePasses; ++pass) {
        const double dhMtEvap = H[sp::MtEvapOut] - hLiquid;
        const double QeLt = (H[sp::LtDischarge] - hLiquid) * mLT;
        mMtEvap = dhMtEvap > 0.0 ? std::max(R.Qe - QeLt, 0.0) / dhMtEvap : 0.0;
        mEvap = mMtEvap + mLT + mAC + mInj;
        if (!(QSc > 0.0) || !(mEvap > 0.0))
            break;
        const double hNext = H[sp::ReceiverLiquid] - QSc / mEvap;
        const bool settled = std::fabs(hNext - hLiquid) <= LiquidLineSettled_J_kg;
        hLiquid = hNext;
        if (settled)
            break;
    }
    if (hLiquid != H[sp::SubcooledLiquid]) {
        for (const std::size_t i :
             {sp::LiquidLine, sp::SubcooledLiquid, sp::MtEvapIn, sp::LtLiquid, sp::LiquidInjection})
            h[i] = hLiquid;
        if (mAC > 0.0) {
            // The AC evaporators get that liquid too: their capacity follows.
            R.Qe_it += mAC * (h[sp::AcEvapIn] - hLiquid);
            R.COP_it = R.PackPerfIt.WComp > 0.0 ? R.Qe_it / R.PackPerfIt.WComp : 0.0;
            h[sp::AcEvapIn] = hLiquid;
        }
        R.T[sp::SubcooledLiquid] = R.T[sp::LiquidLine] = R.T[sp::LtLiquid] =
            LiquidSideTemperature(Refrig, hLiquid, R.P[sp::SubcooledLiquid], R.T[sp::SubcooledLiquid]);
        R.T[sp::MtEvapIn] = LiquidSideTemperature(Refrig, hLiquid, R.P[sp::MtEvapIn], R.T[sp::MtEvapIn]);
        if (mAC > 0.0)
            R.T[sp::AcEvapIn] = LiquidSideTemperature(Refrig, hLiquid, R.P[sp::AcEvapIn], R.T[sp::AcEvapIn]);
    }
    const double vapourShare = Share(mh[sp::ReceiverVapour], mh[sp::ReceiverIn]);
    const double mCond = vapourShare < 1.0 ? mEvap / (1.0 - vapourShare) : mEvap;
    const double mVapour = mCond - mEvap;
    // The parallel compressors run with the MT pack: their flow and power
    // follow the running share; the bypass valve takes the rest of the
    // flash gas.
    const bool parallel = Load == TIntermediateLoad::Parallel && mh[sp::ItDischarge] > 0.0;
    const double mIt = parallel ? std::min(w * mh[sp::ItDischarge], mVapour) : (mh[sp::ItDischarge] > 0.0 ? mAC : 0.0);
    const double mBypass = parallel ? mVapour - mIt : mVapour;
    const double mMT = mCond - mIt;
    double itScale = 1.0;
    if (parallel && mIt < w * mh[sp::ItDischarge]) {
        // Held to the flash gas there is on average, the parallel
        // compressors run that much less: their capacity, power and the rest
        // follow the flow they move.
        itScale = mIt / (w * mh[sp::ItDischarge]);
        const double f = itScale;
        for (double* v : {&R.Qe_it, &R.PackCompCap_it, &R.PackPerfIt.VDisp, &R.PackPerfIt.VSuc, &R.PackPerfIt.WComp,
                          &R.PackPerfIt.QComp, &R.PackPerfIt.I})
            *v *= f;
        for (double& cap : R.CompCap_it)
            cap *= f;
    }

    m[sp::Suction] = m[sp::Discharge] = m[sp::DischargeLine] = mMT;
    for (const std::size_t i : {sp::GasCoolerOut, sp::ValveIn, sp::ReceiverIn, sp::MixedDischarge, sp::GasCoolerIn})
        m[i] = mCond;
    m[sp::LiquidLine] = m[sp::ReceiverLiquid] = m[sp::SubcooledLiquid] = mEvap;
    m[sp::MtEvapIn] = m[sp::MtEvapOut] = m[sp::MtSuctionLine] = mMtEvap;
    m[sp::ReceiverVapour] = mVapour;
    m[sp::BypassOut] = mBypass;
    m[sp::LtLiquid] = m[sp::LtDischarge] = mLT;
    m[sp::MtWithLt] = mMtEvap + mLT;
    m[sp::LiquidInjection] = mInj;
    m[sp::ItDischarge] = m[sp::ItSuction] = mIt;
    m[sp::AcEvapIn] = m[sp::AcEvapOut] = mAC;

    const auto stateAt = [&](std::size_t i, double hNew) {
        h[i] = hNew;
        R.T[i] = two_stage::TemperatureFromHP(Refrig, hNew, R.P[i], GasBranch, R.T[i]);
    };
    if (!(mMT > 0.0))
        return itScale;
    // The suction gathers the MT evaporators, the liquid injection, the LT
    // discharge and the bypass gas; the suction-line heat exchanger adds
    // what the gas-cooler outlet gives off.
    const double mixed = (mMtEvap * H[sp::MtSuctionLine] + mInj * H[sp::LiquidInjection] + mLT * H[sp::LtDischarge] +
                          mBypass * H[sp::BypassOut]) /
                         mMT;
    stateAt(sp::SuctionMixed, mixed);
    stateAt(sp::Suction, mixed + mCond * (H[sp::GasCoolerOut] - H[sp::ValveIn]) / mMT);
    const double shaft = R.PackPerf.WComp * (1.0 - R.PackPerf.fQ / 100.0);
    stateAt(sp::Discharge, h[sp::Suction] + shaft / mMT);
    stateAt(sp::DischargeLine, h[sp::Discharge]);
    const double gasCoolerIn = (mMT * h[sp::Discharge] + mIt * H[sp::ItDischarge]) / mCond;
    stateAt(sp::GasCoolerIn, gasCoolerIn + (H[sp::GasCoolerIn] - H[sp::MixedDischarge]));
    stateAt(sp::MixedDischarge, gasCoolerIn);
    return itScale;
}

} // namespace glacimo
