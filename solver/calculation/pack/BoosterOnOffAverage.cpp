#include "calculation/pack/BoosterOnOffAverage.h"

#include "calculation/cycles/StatePoints.h"
#include "calculation/cycles/TwoStageStates.h"
#include "refrigerants/wrapper/RefrigerantWrapper.h"

#include <algorithm>
#include <cmath>

namespace glacimo {

namespace sp = state_points::booster;

namespace {

// Root of the gas branch of the temperature inversion.
constexpr unsigned char GasBranch = 1;

double Share(double Part, double Whole)
{
    return Whole > 0.0 ? Part / Whole : 0.0;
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
    const double dhMtEvap = H[sp::MtEvapOut] - H[sp::MtEvapIn];
    const double QeLt = (H[sp::LtDischarge] - H[sp::LtLiquid]) * mLT;
    const double mMtEvap = dhMtEvap > 0.0 ? std::max(R.Qe - QeLt, 0.0) / dhMtEvap : 0.0;
    const double mEvap = mMtEvap + mLT + mAC + mInj;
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
