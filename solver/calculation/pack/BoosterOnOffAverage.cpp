#include "calculation/pack/BoosterOnOffAverage.h"

#include "calculation/cycles/TwoStageStates.h"
#include "refrigerants/wrapper/RefrigerantWrapper.h"

#include <algorithm>
#include <cmath>

namespace glacimo {
namespace {

// State points of the booster cycle.
constexpr std::size_t PtSuction = 0;
constexpr std::size_t PtDischarge = 1;
constexpr std::size_t PtDischargeLine = 2;
constexpr std::size_t PtGasCoolerOut = 3;
constexpr std::size_t PtValveIn = 4;
constexpr std::size_t PtLiquid = 5;
constexpr std::size_t PtMtEvapIn = 6;
constexpr std::size_t PtMtEvapOut = 7;
constexpr std::size_t PtMtSuction = 8;
constexpr std::size_t PtReceiverIn = 9;
constexpr std::size_t PtReceiverLiquid = 10;
constexpr std::size_t PtReceiverVapour = 11;
constexpr std::size_t PtBypass = 12;
constexpr std::size_t PtItDischarge = 14;
constexpr std::size_t PtMixedDischarge = 15;
constexpr std::size_t PtGasCoolerIn = 16;
constexpr std::size_t PtSubcooledLiquid = 17;
constexpr std::size_t PtLtLiquid = 18;
constexpr std::size_t PtLtDischarge = 19;
constexpr std::size_t PtMtWithLt = 20;
constexpr std::size_t PtLiquidInjection = 21;
constexpr std::size_t PtSuctionMixed = 22;
constexpr std::size_t PtItSuction = 23;
constexpr std::size_t PtAcEvapIn = 24;
constexpr std::size_t PtAcEvapOut = 25;
// Root of the gas branch of the temperature inversion.
constexpr unsigned char GasBranch = 1;

double Share(double Part, double Whole) { return Whole > 0.0 ? Part / Whole : 0.0; }

} // namespace

void AverageBoosterOnOff(TkemPackResults& R, const TkemPackResults& Hi, TIntermediateLoad Load,
                         const TRefrigerantWrapper& Refrig)
{
    const TStatePoints& mh = Hi.mDot;
    const TStatePoints& H = Hi.H;
    TStatePoints& m = R.mDot;
    TStatePoints& h = R.H;
    if (!(mh[PtSuction] > 0.0))
        return;
    // The running share of the time, by the compressors' flow.
    const double w = Share(m[PtSuction], mh[PtSuction]);
    h = H;
    R.T = Hi.T;
    R.P = Hi.P;

    const double mLT = mh[PtLtLiquid];
    const double mAC = mh[PtAcEvapIn];
    const double mInj = w * mh[PtLiquidInjection];
    const double dhMtEvap = H[PtMtEvapOut] - H[PtMtEvapIn];
    const double QeLt = (H[PtLtDischarge] - H[PtLtLiquid]) * mLT;
    const double mMtEvap = dhMtEvap > 0.0 ? std::max(R.Qe - QeLt, 0.0) / dhMtEvap : 0.0;
    const double mEvap = mMtEvap + mLT + mAC + mInj;
    const double vapourShare = Share(mh[PtReceiverVapour], mh[PtReceiverIn]);
    const double mCond = vapourShare < 1.0 ? mEvap / (1.0 - vapourShare) : mEvap;
    const double mVapour = mCond - mEvap;
    // The parallel compressors run with the MT pack: their flow and power
    // follow the running share; the bypass valve takes the rest of the
    // flash gas.
    const bool parallel = Load == TIntermediateLoad::Parallel && mh[PtItDischarge] > 0.0;
    const double mIt = parallel ? std::min(w * mh[PtItDischarge], mVapour) : (mh[PtItDischarge] > 0.0 ? mAC : 0.0);
    const double mBypass = parallel ? mVapour - mIt : mVapour;
    const double mMT = mCond - mIt;

    m[PtSuction] = m[PtDischarge] = m[PtDischargeLine] = mMT;
    for (const std::size_t i : {PtGasCoolerOut, PtValveIn, PtReceiverIn, PtMixedDischarge, PtGasCoolerIn})
        m[i] = mCond;
    m[PtLiquid] = m[PtReceiverLiquid] = m[PtSubcooledLiquid] = mEvap;
    m[PtMtEvapIn] = m[PtMtEvapOut] = m[PtMtSuction] = mMtEvap;
    m[PtReceiverVapour] = mVapour;
    m[PtBypass] = mBypass;
    m[PtLtLiquid] = m[PtLtDischarge] = mLT;
    m[PtMtWithLt] = mMtEvap + mLT;
    m[PtLiquidInjection] = mInj;
    m[PtItDischarge] = m[PtItSuction] = mIt;
    m[PtAcEvapIn] = m[PtAcEvapOut] = mAC;

    const auto stateAt = [&](std::size_t i, double hNew) {
        h[i] = hNew;
        R.T[i] = two_stage::TemperatureFromHP(Refrig, hNew, R.P[i], GasBranch, R.T[i]);
    };
    if (!(mMT > 0.0))
        return;
    // The suction gathers the MT evaporators, the liquid injection, the LT
    // discharge and the bypass gas; the suction-line heat exchanger adds
    // what the gas-cooler outlet gives off.
    const double mixed = (mMtEvap * H[PtMtSuction] + mInj * H[PtLiquidInjection] + mLT * H[PtLtDischarge] +
                          mBypass * H[PtBypass]) /
                         mMT;
    stateAt(PtSuctionMixed, mixed);
    stateAt(PtSuction, mixed + mCond * (H[PtGasCoolerOut] - H[PtValveIn]) / mMT);
    const double shaft = R.PackPerf.WComp * (1.0 - R.PackPerf.fQ / 100.0);
    stateAt(PtDischarge, h[PtSuction] + shaft / mMT);
    stateAt(PtDischargeLine, h[PtDischarge]);
    const double gasCoolerIn = (mMT * h[PtDischarge] + mIt * H[PtItDischarge]) / mCond;
    stateAt(PtGasCoolerIn, gasCoolerIn + (H[PtGasCoolerIn] - H[PtMixedDischarge]));
    stateAt(PtMixedDischarge, gasCoolerIn);
}

} // namespace glacimo
