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

//! What the average of a booster MT pack's runs is made of, besides the
//! weighted result it rewrites.
struct TAverageInputs {
    //! States and flows the average starts from: the running combination's
    //! where the pack runs on and off, the weighted result's where two
    //! combinations share the time.
    const TkemPackResults& From;
    //! The LT flow, kg/s: the LT stage runs throughout.
    double mLT;
    //! Heat the liquid line gives the LT suction gas, W: it comes with the LT
    //! flow and so runs throughout as well.
    double QSc;
    //! Liquid injected into the MT suction on average, kg/s.
    double mInj;
    //! AC flow (kg/s) and parallel flow (kg/s) that the IT compressors'
    //! energies in the weighted result move.
    double mAcMoved;
    double mParallelMoved;
};

//! Rewrites R as one cycle that meets R's capacity (see the header); returns
//! the scale of the IT compressors' energies.
double AverageAsOneCycle(TkemPackResults& R, const TAverageInputs& A, TIntermediateLoad Load,
                         const TRefrigerantWrapper& Refrig)
{
    const TStatePoints& mh = A.From.mDot;
    const TStatePoints& H = A.From.H;
    TStatePoints& m = R.mDot;
    TStatePoints& h = R.H;
    const double mLT = A.mLT;
    const double mInj = A.mInj;
    // The AC evaporators deliver their load; on the liquid of the average
    // they need another flow, which the AC compressors move.
    const double mAcMoved = A.mAcMoved;
    const double QeAc = R.Qe_it;
    const auto acFlow = [&](double hLiquid) {
        const double dh = H[sp::AcEvapOut] - hLiquid;
        return mAcMoved > 0.0 && dh > 0.0 ? QeAc / dh : mAcMoved;
    };
    // The heat the liquid line gives the LT suction gas, spread over the
    // liquid of the average, subcools that liquid by another amount than a
    // single run's, and the MT evaporators take what is left of the capacity
    // with it. Every consumer of the liquid line gets that one liquid.
    const double QSc = A.QSc;
    double hLiquid = H[sp::SubcooledLiquid];
    double mMtEvap = 0.0;
    double mEvap = 0.0;
    double mAC = mAcMoved;
    for (int pass = 0; pass < LiquidLinePasses; ++pass) {
        const double dhMtEvap = H[sp::MtEvapOut] - hLiquid;
        const double QeLt = (H[sp::LtDischarge] - hLiquid) * mLT;
        mMtEvap = dhMtEvap > 0.0 ? std::max(R.Qe - QeLt, 0.0) / dhMtEvap : 0.0;
        mAC = acFlow(hLiquid);
        mEvap = mMtEvap + mLT + mAC + mInj;
        if (!(QSc > 0.0) || !(mEvap > 0.0))
            break;
        const double hNext = H[sp::ReceiverLiquid] - QSc / mEvap;
        const bool settled = std::fabs(hNext - hLiquid) <= LiquidLineSettled_J_kg;
        hLiquid = hNext;
        if (settled)
            break;
    }
    mAC = acFlow(hLiquid);
    const auto liquidAt = [&](std::size_t i) {
        if (h[i] == hLiquid)
            return;
        h[i] = hLiquid;
        R.T[i] = LiquidSideTemperature(Refrig, hLiquid, R.P[i], R.T[i]);
    };
    for (const std::size_t i : {sp::LiquidLine, sp::SubcooledLiquid, sp::MtEvapIn, sp::LtLiquid, sp::LiquidInjection})
        liquidAt(i);
    if (mAcMoved > 0.0)
        liquidAt(sp::AcEvapIn);
    const double vapourShare = Share(mh[sp::ReceiverVapour], mh[sp::ReceiverIn]);
    const double mCond = vapourShare < 1.0 ? mEvap / (1.0 - vapourShare) : mEvap;
    const double mVapour = mCond - mEvap;
    // The parallel compressors run with the MT pack: their flow and power
    // follow the running share, within their share of the flash gas in the
    // runs, which the flash gas open to them bounds; the bypass valve takes
    // the rest of it.
    const bool parallel = Load == TIntermediateLoad::Parallel && mh[sp::ItDischarge] > 0.0;
    const double parallelShare = std::min(Share(mh[sp::ItDischarge], mh[sp::ReceiverVapour]), 1.0);
    const double mIt =
        parallel ? std::min(A.mParallelMoved, parallelShare * mVapour) : (mh[sp::ItDischarge] > 0.0 ? mAC : 0.0);
    const double mBypass = parallel ? mVapour - mIt : mVapour;
    const double mMT = mCond - mIt;
    // Held to the flash gas there is on average, the parallel compressors
    // run that much less; the AC compressors move the AC flow of the
    // average: their capacity, power and the rest follow the flow they move.
    double itScale = 1.0;
    if (parallel && mIt < A.mParallelMoved)
        itScale = mIt / A.mParallelMoved;
    else if (!parallel && mIt > 0.0 && mAcMoved > 0.0)
        itScale = mAC / mAcMoved;
    if (itScale != 1.0) {
        const double f = itScale;
        for (double* v : {&R.PackCompCap_it, &R.PackPerfIt.VDisp, &R.PackPerfIt.VSuc, &R.PackPerfIt.WComp,
                          &R.PackPerfIt.QComp, &R.PackPerfIt.I})
            *v *= f;
        for (double& cap : R.CompCap_it)
            cap *= f;
        R.ItDuty = std::min(R.ItDuty * f, 1.0);
        // The parallel compressors' capacity is the flash gas they take; the
        // AC evaporators keep their load.
        if (parallel)
            R.Qe_it *= f;
        R.COP_it = R.PackPerfIt.WComp > 0.0 ? R.Qe_it / R.PackPerfIt.WComp : 0.0;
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
    const double mixed = (mMtEvap * H[sp::MtSuctionLine] + mInj * h[sp::LiquidInjection] + mLT * H[sp::LtDischarge] +
                          mBypass * H[sp::BypassOut]) /
                         mMT;
    const double suctionHeat = mCond * (H[sp::GasCoolerOut] - H[sp::ValveIn]);
    const double shaft = R.PackPerf.WComp * (1.0 - R.PackPerf.fQ / 100.0);
    const double itDischarge = H[sp::ItDischarge];
    const double heatRecovered = H[sp::GasCoolerIn] - H[sp::MixedDischarge];
    stateAt(sp::SuctionMixed, mixed);
    stateAt(sp::Suction, mixed + suctionHeat / mMT);
    stateAt(sp::Discharge, h[sp::Suction] + shaft / mMT);
    stateAt(sp::DischargeLine, h[sp::Discharge]);
    const double gasCoolerIn = (mMT * h[sp::Discharge] + mIt * itDischarge) / mCond;
    stateAt(sp::GasCoolerIn, gasCoolerIn + heatRecovered);
    stateAt(sp::MixedDischarge, gasCoolerIn);
    return itScale;
}

//! Heat the liquid line of the run Run gives the LT suction gas, W.
double LiquidLineHeat(const TkemPackResults& Run)
{
    return Run.mDot[sp::SubcooledLiquid] * (Run.H[sp::ReceiverLiquid] - Run.H[sp::SubcooledLiquid]);
}

} // namespace

double AverageBoosterOnOff(TkemPackResults& R, const TkemPackResults& Hi, double ItWeight, TIntermediateLoad Load,
                           const TRefrigerantWrapper& Refrig)
{
    const TStatePoints& mh = Hi.mDot;
    if (!(mh[sp::Suction] > 0.0))
        return 1.0;
    // The running share of the time, by the compressors' flow.
    const double w = Share(R.mDot[sp::Suction], mh[sp::Suction]);
    R.H = Hi.H;
    R.T = Hi.T;
    R.P = Hi.P;
    // The LT and AC stages run on their own, throughout; the liquid
    // injection and the parallel compressors run with the MT pack.
    const TAverageInputs A{Hi,
                           mh[sp::LtLiquid],
                           LiquidLineHeat(Hi),
                           w * mh[sp::LiquidInjection],
                           ItWeight * mh[sp::AcEvapIn],
                           w * mh[sp::ItDischarge]};
    return AverageAsOneCycle(R, A, Load, Refrig);
}

double AverageBoosterRuns(TkemPackResults& R, const TkemPackResults& Lo, const TkemPackResults& Hi, double ItWeight,
                          TIntermediateLoad Load, const TRefrigerantWrapper& Refrig)
{
    const bool bothRun = Lo.mDot[sp::Suction] > 0.0 && Hi.mDot[sp::Suction] > 0.0;
    if (!bothRun || Lo.H[sp::SubcooledLiquid] == Hi.H[sp::SubcooledLiquid])
        return 1.0;
    const TkemPackResults mixed = R;
    // The LT flow and the heat its suction gas takes are the same in both
    // runs; the IT compressors' energies are weighted by their own weight.
    const TAverageInputs A{mixed,
                           Hi.mDot[sp::LtLiquid],
                           LiquidLineHeat(Hi),
                           R.mDot[sp::LiquidInjection],
                           (1.0 - ItWeight) * Lo.mDot[sp::AcEvapIn] + ItWeight * Hi.mDot[sp::AcEvapIn],
                           R.mDot[sp::ItDischarge]};
    return AverageAsOneCycle(R, A, Load, Refrig);
}

} // namespace glacimo
