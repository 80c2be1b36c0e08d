//! Receiver and suction balance of the booster cycle: the valve-inlet
//! enthalpy, the receiver quality and the MT suction enthalpy for given
//! mixing shares; the bypass share at which the intermediate compressors take
//! what the balance leaves them; and the settling of the mixing shares so
//! that mass and energy balances close.

#include "base/RootFinders.h"
#include "base/SolverErrors.h"
#include "calculation/cycles/CompressorShareOut.h"
#include "calculation/cycles/CycleNumerics.h"
#include "calculation/cycles/OrvekCycleCalcTranscriticalGbp.h"
#include "calculation/cycles/StatePoints.h"
#include "components/pack/CompressorPackModel.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

namespace glacimo {

namespace sp = state_points::booster;

using namespace cycle;

namespace {

//! Above the fluid's lowest temperature, the coldest liquid the liquid line
//! takes (a compressed liquid of that enthalpy lies a trifle colder). Units: K.
constexpr double ColdestLiquidMargin_K = 1.0;

double Clamp01(double x)
{
    return std::clamp(x, 0.0, 1.0);
}

//! The LT share of the stream the LT discharge joins (MT evaporator gas plus
//! LT discharge) as the mixing takes it: never below 0, and above 1 where the
//! MT compressors at full capacity cannot carry the LT gas and the flash gas
//! alone, so that the balance closes with a negative flow through the MT
//! evaporators. The share then keeps that stream's enthalpy in the mix, and
//! the MT suction balances in energy with the flows the state points show.
//! The searches before the settling take the share within 0 to 1.
double LtShare(double x)
{
    return std::max(x, 0.0);
}

//! States of one evaluation of the mixing, enthalpies in J/kg.
struct TMixing {
    double h11c = 0.0; //!< receiver liquid in use
    double h21 = 0.0;  //!< MT gas mixed with the LT discharge (point 20)
    double x = 0.0;    //!< receiver inlet quality
    double h14 = 0.0;  //!< after liquid injection (point 13)
    double h23 = 0.0;  //!< after the bypass gas joins (point 22)
    double h1 = 0.0;   //!< MT suction (point 0)
    double h5 = 0.0;   //!< valve inlet (point 4)
};

//! Mixing and heat exchanger at the valve-inlet enthalpy h5Guess, with the
//! effectiveness etaT and the injection share phiInj. Without fixed weights
//! the bypass weight and the MT share follow the quality at h5Guess: per
//! unit of gas-cooler flow the bypass takes PhiBypass x, the liquid
//! returning to the MT suction 1 - x - AcShare.
TMixing Mix(const TBoosterSuctionBalance& B, double h5Guess, double etaT, double phiInj)
{
    TMixing m;
    const double h5g = std::min(h5Guess, B.H3);
    m.h11c = std::min(B.H10, h5g);
    const double phiLt = LtShare(B.PhiLt);
    m.h21 = (1.0 - phiLt) * B.H8 + phiLt * B.H19;
    m.x = Clamp01(DivOrZero(h5g - m.h11c, B.H11 - m.h11c));
    m.h14 = phiInj * B.H21 + (1.0 - phiInj) * m.h21;
    double bypassWeight = B.BypassWeight;
    double mtShare = B.MtShare;
    if (!B.FixedWeights) {
        const double phiBp = Clamp01(B.PhiBypass);
        mtShare = 1.0 - B.AcShare - m.x * (1.0 - phiBp);
        bypassWeight = mtShare > 0.0 ? phiBp * m.x / mtShare : 0.0;
    }
    // A valve outlet above the dew line (a gas cooler leaving vapour) fills
    // the receiver with that vapour: the bypass takes it as it is, as the
    // state points show it, not at the dew line.
    const double hVapour = std::max(B.H11, h5g);
    m.h23 = bypassWeight * hVapour + (1.0 - bypassWeight) * m.h14;
    m.h1 = etaT * B.h4g + (1.0 - etaT) * m.h23;
    // The gas-cooler flow gives to the MT suction gas what it takes.
    m.h5 = B.H3 - (m.h1 - m.h23) * mtShare;
    return m;
}

//! The mixing m with the stream after the bypass gas joins taken at h23: the
//! MT suction and the valve inlet follow it through the heat exchanger of
//! effectiveness etaT (fixed weights).
void TakeMixedSuction(const TBoosterSuctionBalance& B, double etaT, double h23, TMixing& m)
{
    m.h23 = h23;
    m.h1 = etaT * B.h4g + (1.0 - etaT) * h23;
    m.h5 = B.H3 - (m.h1 - h23) * B.MtShare;
}

//! Next value of a fixed-point iteration x = F(x) after the pass that took x
//! and gave Fx, where the pass before took xPrev and gave FxPrev (Wegstein's
//! rule): where F falls faster than x rises the passes swing ever wider
//! about the fixed point, and the step is cut to the one the slope of the
//! last two passes gives; elsewhere (the passes settle by themselves) the
//! pass's own value.
double DampedFixedPoint(double x, double Fx, double xPrev, double FxPrev)
{
    const double dx = x - xPrev;
    if (!(std::fabs(dx) > 0.0) || !std::isfinite(xPrev) || !std::isfinite(FxPrev))
        return Fx;
    const double slope = (Fx - FxPrev) / dx;
    if (!(slope < -1.0))
        return Fx;
    const double keep = slope / (slope - 1.0);
    return keep * x + (1.0 - keep) * Fx;
}

//! Ends the search of the bypass share once it has converged at its lower
//! bound with the LT share settled.
class EBypassZero : public ESolverError {
public:
    EBypassZero() : ESolverError("Found result") {}
};

//! Largest change of the LT share, the liquid-injection share and the
//! effectiveness from one evaluation of the second balance to the next at
//! which they count as settled.
constexpr double ShareSettled = 1e-5;
//! Passes of the mixing at fixed capacities, at most, until its states settle.
constexpr int SettlingPasses = 50;
//! Evaluations at the bypass share found, at most, until the shares settle.
constexpr int SettlingEvaluations = 50;

//! Change of a above b relative to the larger magnitude (absolute below 1).
double RelativeChange(double a, double b)
{
    return std::fabs(a - b) / std::max({std::fabs(a), std::fabs(b), 1.0});
}

} // namespace

bool OrvekCycleCalcTranscriticalGbp::CalcSuctionEnthalpy(TBoosterSuctionBalance& B)
{
    const TRefrigerantWrapper& R = FPackModel->Refrig();
    const double hck = FHck;
    B.PhiBypass = Clamp01(B.PhiBypass);
    B.PhiLt = Clamp01(B.PhiLt);
    bool modEtaT = false;
    bool modLiqInj = false;
    bool modLiqInjTdisc = false;
    double hSucTarget = 0.0;
    TMixing m;
    double h2max = 0.0;
    // The suction state of the previous evaluation, at first the last one
    // found, starts the next one.
    double T1Guess = FT[sp::Suction] > 0.0 && FvSuc > 0.0 ? FT[sp::Suction] : NoGuess;
    double v1Guess = T1Guess > 0.0 ? FvSuc : NoGuess;
    // The mode is chosen at the first evaluation; the search of the valve
    // inlet alone keeps to no mode.
    bool searching1D = false;

    // Highest discharge enthalpy of the running MT compressors at the suction
    // enthalpy h1, from their last ratings.
    const auto highestDischarge = [&](double h1) {
        double T1 = 0.0;
        double v1 = 0.0;
        R.TVHP(h1, Fp_suc, T1, v1, Vapour, T1Guess, v1Guess);
        T1Guess = T1 > 0.0 && std::isfinite(T1) ? T1 : NoGuess;
        v1Guess = v1;
        const double s1 = R.STV(T1, v1, Vapour);
        double T2s = 0.0;
        double v2s = 0.0;
        FMtIsentrope.EndState(R, s1, Fp_gc, T2s, v2s);
        const double h2s = R.HTV(T2s, v2s, Vapour);
        double hMax = h2s;
        for (int i = 0; i < FPackModel->NCompModels(); ++i) {
            const double cap = FCap[static_cast<std::size_t>(i)];
            if (!(cap > 0.001))
                continue;
            TkemCompressorModel& comp = FPackModel->GetCompressor(i);
            comp.CalcCompCycle(v1, cap);
            if (!(comp.Perf().VDisp > 0.0))
                continue;
            const double h2 = h1 + (1.0 - comp.Perf().fQ / 100.0) * DivOrZero(h2s - h1, comp.Perf().EtaIs);
            hMax = std::max(hMax, h2);
        }
        return hMax;
    };

    const T2DResEq residual = [&](TDoublePair& F, const TDoublePair& X) {
        double etaT = B.EtaT;
        double phiInj = 0.0;
        if (modEtaT)
            etaT = Clamp01(X[1]);
        else if (modLiqInj || modLiqInjTdisc)
            phiInj = Clamp01(X[1]);
        m = Mix(B, hck * X[0], etaT, phiInj);
        const bool selecting = !modEtaT && !modLiqInj && !modLiqInjTdisc && !searching1D;
        if (B.hDiscMax > 1000.0 && (selecting || modLiqInj || modLiqInjTdisc))
            h2max = highestDischarge(m.h1);
        F[0] = m.h5 / hck - X[0];
        if (std::fabs(F[0]) <= 1e-20)
            F[0] = 1e-20;
        F[1] = modLiqInjTdisc ? (h2max - B.hDiscMax) / hck : (m.h1 - hSucTarget) / hck;
        if (selecting) {
            if (B.hSucMax > 1000.0 && m.h1 > B.hSucMax + 1000.0) {
                modLiqInj = true;
            } else if (B.hSucMin > 1000.0 && m.h1 < B.hSucMin - 1000.0) {
                modEtaT = true;
            } else if (B.hDiscMax > 1000.0 && h2max > B.hDiscMax + 1000.0) {
                modLiqInjTdisc = true;
            }
        }
    };

    // The valve inlet lies below the gas-cooler outlet; the search may reach
    // it where that lies above the critical enthalpy.
    const double x0Max = std::max(1.0, B.H3 / hck);
    TDoublePair X{0.999 * B.H3 / hck, 0.0};
    bool solved = false;
    if (B.hSucMax > 1000.0 || B.hSucMin > 1000.0 || B.hDiscMax > 1000.0) {
        hSucTarget = B.hSucMax > 1000.0 ? B.hSucMax : B.hSucMin;
        double x1 = B.PhiLiqInj > 0.01 ? B.PhiLiqInj : (B.EtaT > 0.01 ? B.EtaT : 0.1);
        if (x1 < 0.01)
            x1 = 0.1;
        X[1] = x1;
        TDoublePair F{};
        residual(F, X);
    }
    const auto solve2D = [&] {
        try {
            return NewtonRaphson2D(X, 20, residual, 1e-8, 1.0);
        } catch (const std::exception&) {
            return false;
        }
    };
    if (modEtaT || modLiqInj || modLiqInjTdisc) {
        solved = solve2D();
        if (modLiqInj && B.hDiscMax > 1000.0 && h2max > B.hDiscMax + 1000.0 && m.h1 > B.hSucMin + 1000.0) {
            // Enough injection for the suction target still leaves the
            // discharge too hot: inject for the discharge limit instead.
            modLiqInj = false;
            modLiqInjTdisc = true;
            try {
                NewtonRaphson2D(X, 20, residual, 1e-8, 1.0);
            } catch (const std::exception&) {
                solved = false;
            }
        }
        if ((modLiqInj || modLiqInjTdisc) && m.h1 < B.hSucMin - 1000.0) {
            // Never inject below what the compressors admit.
            modLiqInj = true;
            modLiqInjTdisc = false;
            hSucTarget = B.hSucMin;
            solved = solve2D();
        }
        if (solved) {
            if (modEtaT)
                B.EtaT = Clamp01(X[1]);
            else
                B.PhiLiqInj = Clamp01(X[1]);
        }
    } else {
        searching1D = true;
        double x0 = X[0];
        const T1DResEq f = [&](double x) {
            TDoublePair F{};
            residual(F, TDoublePair{x, 0.0});
            return F[0];
        };
        try {
            solved = Secant1D(x0, 10, f, 0.001, 0.0, x0Max);
        } catch (const std::exception&) {
            solved = false;
        }
        // The outputs belong to the last evaluation, which may not be at x0.
        if (solved)
            m = Mix(B, hck * x0, B.EtaT, 0.0);
        if (solved)
            B.PhiLiqInj = 0.0;
    }
    if (!solved)
        return false;
    B.H0 = m.h1;
    B.H4 = m.h5;
    B.H13 = m.h14;
    B.H10 = m.h11c;
    B.H20 = m.h21;
    B.H22 = m.h23;
    return true;
}

double OrvekCycleCalcTranscriticalGbp::MassFlowResidual(const TBoosterMassFlowInputs& In, double phi, bool AllowPc,
                                                        bool RunAC, bool& RunPc, double& v1Guess, bool& settled)
{
    RunPc = AllowPc;
    const double mLT = LtFlow(In);
    // Shares of the streams they join, from the flows of the last evaluation
    // (or of the last point).
    const double mReturn = FmDotEvap - FmDotAC;
    const double mJoin = mReturn * (1.0 - FphiLiqInjMix);
    FphiLtMix = mJoin > 0.0 ? Clamp01(mLT / mJoin) : 0.0;
    FphiLtCap = FmDotEvap > 0.0 ? mLT / FmDotEvap : 0.0;

    TBoosterSuctionBalance B = BalanceStates(In);
    B.PhiBypass = phi;
    B.AcShare = RunAC && FmDotCond > 0.0 ? FmDotAC / FmDotCond : 0.0;
    B.PhiLt = FphiLtMix;
    B.PhiLiqInj = FphiLiqInjMix;
    B.EtaT = FEtaTCalc;
    const double liqInjBefore = FphiLiqInjMix;
    const double etaTBefore = FEtaTCalc;
    if (CalcSuctionEnthalpy(B)) {
        StoreSuctionStates(B);
        FphiLiqInjMix = B.PhiLiqInj;
        FEtaTCalc = B.EtaT;
    }
    // The liquid-injection share or the effectiveness that meets a suction
    // or discharge limit follows the LT share of the evaluation before: with
    // parallel compression, whose speed search compares the balances of
    // nearby speeds, the evaluation has settled only when they stand still as
    // well. Without it the balance keeps the LT share alone as its test (the
    // settling mixing after it closes the suction's energy balance).
    const bool limitSettled = !AllowPc || (std::fabs(FphiLiqInjMix - liqInjBefore) <= ShareSettled &&
                                           std::fabs(FEtaTCalc - etaTBefore) <= ShareSettled);

    const double mMT = SuctionFlowsAndQuality(v1Guess);
    if (Fx_10 == 0.0)
        RunPc = false;

    double c = 1.0;
    if (RunPc) {
        FmDotCond = mMT / (1.0 - Fx_10 * (1.0 - phi));
        FmDotEvap = (1.0 - Fx_10) * FmDotCond;
        const double mAvail = Fx_10 * FmDotCond;
        const double VFlashTotal = mAvail * In.vItSuc;
        const double VAvailable = (1.0 - phi) * VFlashTotal;
        double VRest = VAvailable;
        ShareOutIt(VRest, In, FParallelHeld ? TShareOutExcess::RunPartTime : TShareOutExcess::LeaveRest);
        FItRatedVSuc = VAvailable - VRest;
        FItFlashOpen = (1.0 - In.PhiBypassMin) * VFlashTotal;
        // Held running, what the step moves beyond the flash gas open to it
        // is time it stands: the bypass valve keeps its least share.
        const double VTaken = FParallelHeld ? std::min(FItRatedVSuc, VAvailable) : FItRatedVSuc;
        const double VBypassed = VFlashTotal - VTaken;
        FmDotBP = VBypassed / In.vItSuc;
        FPerf_it.VSuc = VTaken;
        FmDotPC = mAvail - FmDotBP;
        c = VFlashTotal > 0.0 ? VBypassed / VFlashTotal : 1.0;
    } else {
        FmDotCond = mMT;
        FmDotPC = 0.0;
        FmDotBP = FmDotCond * Fx_10;
        FmDotEvap = FmDotCond * (1.0 - Fx_10);
        FPerf_it.VSuc = 0.0;
        FItRatedVSuc = 0.0;
        FItFlashOpen = 0.0;
    }
    if (RunAC) {
        const double mAvail = In.QeAC / (In.hAcEvOut - FH[sp::SubcooledLiquid]);
        const double VAvailable = mAvail * In.vItSuc;
        double VRest = VAvailable;
        ShareOutIt(VRest, In, TShareOutExcess::RunPartTime);
        FItRatedVSuc = VAvailable - VRest;
        // Compressors whose least flow exceeds what the AC load needs run
        // part of the time: on average they move just that.
        FPerf_it.VSuc = std::min(FItRatedVSuc, VAvailable);
        FmDotAC = FPerf_it.VSuc / In.vItSuc;
        FmDotCond = mMT + FmDotAC;
        FmDotBP = FmDotCond * Fx_10;
        FmDotEvap = FmDotCond * (1.0 - Fx_10);
    } else {
        FmDotAC = 0.0;
    }

    LiquidLine(In, mLT);
    const double phiLtNew = FmDotEvap > 0.0 ? mLT / FmDotEvap : 0.0;
    settled = std::fabs(phiLtNew - FphiLtCap) <= ShareSettled && limitSettled;
    return c - phi;
}

TBoosterSuctionBalance OrvekCycleCalcTranscriticalGbp::BalanceStates(const TBoosterMassFlowInputs& In) const
{
    TBoosterSuctionBalance B;
    B.hSucMin = In.hSucMin;
    B.hSucMax = In.hSucMax;
    B.hDiscMax = In.hDiscMax;
    B.H3 = FH[sp::GasCoolerOut];
    B.h4g = In.h4g;
    B.H8 = FH[sp::MtSuctionLine];
    B.H11 = FH[sp::ReceiverVapour];
    B.H19 = FH[sp::LtDischarge];
    B.H21 = FH[sp::LiquidInjection];
    B.H10 = FH10Bubble;
    return B;
}

void OrvekCycleCalcTranscriticalGbp::StoreSuctionStates(const TBoosterSuctionBalance& B)
{
    FH[sp::Suction] = B.H0;
    FH[sp::ValveIn] = B.H4;
    FH[sp::AfterLiquidInjection] = B.H13;
    FH[sp::ReceiverLiquid] = B.H10;
    FH[sp::MtWithLt] = B.H20;
    FH[sp::SuctionMixed] = B.H22;
}

double OrvekCycleCalcTranscriticalGbp::SuctionFlowsAndQuality(double& v1Guess)
{
    double v1 = 0.0;
    // The balance's previous evaluation, else the last suction state found,
    // starts the inversion.
    if (!(v1Guess > 0.0))
        v1Guess = FvSuc > 0.0 ? FvSuc : NoGuess;
    FPackModel->Refrig().TVHP(FH[sp::Suction], Fp_suc, FT[sp::Suction], v1, Vapour,
                              FT[sp::Suction] > 0.0 ? FT[sp::Suction] : NoGuess, v1Guess);
    v1Guess = v1;
    FvSuc = v1 > 0.0 && std::isfinite(v1) ? v1 : 0.0;
    MtFlows(v1);
    FH[sp::ReceiverIn] = FH[sp::ValveIn];
    Fx_10 = std::min(
        DivOrZero(FH[sp::ReceiverIn] - FH[sp::ReceiverLiquid], FH[sp::ReceiverVapour] - FH[sp::ReceiverLiquid]), 1.0);
    if (!(Fx_10 > 1e-5)) {
        // No flash gas: the valve outlet is the receiver liquid.
        Fx_10 = 0.0;
        FH[sp::ReceiverLiquid] = FH[sp::ReceiverIn];
    }
    return FPerf.mDotComp;
}

double OrvekCycleCalcTranscriticalGbp::LtFlow(const TBoosterMassFlowInputs& In) const
{
    if (In.mDotLT > 0.0)
        return In.mDotLT;
    return In.QeLT > 0.0 ? In.QeLT / (In.hLtEvOut - FH[sp::LiquidInjection]) : 0.0;
}

void OrvekCycleCalcTranscriticalGbp::LiquidLine(const TBoosterMassFlowInputs& In, double mLT)
{
    FH[sp::SubcooledLiquid] = In.QSc <= 1e-10 ? FH[sp::ReceiverLiquid] : FH[sp::ReceiverLiquid] - In.QSc / FmDotEvap;
    // The LT suction gas's heat is that of the liquid the LT stage was last
    // given; on a colder liquid it can ask for more than the liquid holds.
    // The liquid line is then no colder than the coldest liquid of the fluid
    // (a pass that gives the LT stage this liquid settles the heat).
    if (In.QSc > 1e-10) {
        const TRefrigerantWrapper& R = FPackModel->Refrig();
        FH[sp::SubcooledLiquid] = std::max(FH[sp::SubcooledLiquid], FMemo.HBubT(R, R.TMin() + ColdestLiquidMargin_K));
    }
    FH[sp::LiquidInjection] = FH[sp::SubcooledLiquid];
    FmDotLT = mLT;
    FLiqBypassCalc = FmDotEvap > 0.0 ? FphiLiqInjMix * (FmDotEvap - FmDotAC) / FmDotEvap : 0.0;
}

bool OrvekCycleCalcTranscriticalGbp::SettleMixing(const TBoosterMassFlowInputs& In, bool RunPc, bool RunAC,
                                                  double& v1Guess)
{
    // The intermediate compressors keep their capacities: the flash gas the
    // parallel ones take stays as the share-out left it; the AC evaporators
    // take their load from the liquid line as it settles, as far as the AC
    // compressors' capacities reach.
    const double mPC = RunPc ? FmDotPC : 0.0;
    double mAC = RunAC ? FmDotAC : 0.0;
    const double mAcMost = In.vItSuc > 0.0 ? FItRatedVSuc / In.vItSuc : 0.0;
    // The MT compressors' flow follows the density of the suction gas: where
    // the LT gas and the flash gas nearly fill them, a pass that mixes with
    // the flows of the pass before overshoots (a wet suction gives a dense
    // gas and a large flow, which then mixes to a dry one and a small flow),
    // and plain passes swing ever wider. The mixed suction gas is stepped by
    // the slope of the last two passes there, so that the passes settle on
    // the state whose flows are the ones it mixes.
    double hMixedPrev = std::numeric_limits<double>::quiet_NaN();
    double hMixedOutPrev = hMixedPrev;
    for (int pass = 0; pass < SettlingPasses; ++pass) {
        const double dhAc = In.hAcEvOut - FH[sp::SubcooledLiquid];
        if (RunAC && dhAc > 0.0)
            mAC = std::min(In.QeAC / dhAc, mAcMost);
        const double mLT = LtFlow(In);
        const double mMT = FPerf.mDotComp;
        const double mJoin = (FmDotEvap - FmDotAC) * (1.0 - FphiLiqInjMix);

        TBoosterSuctionBalance B = BalanceStates(In);
        B.FixedWeights = true;
        B.BypassWeight = mMT > 0.0 ? FmDotBP / mMT : 0.0;
        B.MtShare = FmDotCond > 0.0 ? mMT / FmDotCond : 1.0;
        B.PhiLt = mJoin > 0.0 ? mLT / mJoin : 0.0;
        TMixing m = Mix(B, FH[sp::ValveIn], FEtaTCalc, FphiLiqInjMix);
        const double hMixed = FH[sp::SuctionMixed];
        const double hMixedOut = m.h23;
        TakeMixedSuction(B, FEtaTCalc, DampedFixedPoint(hMixed, hMixedOut, hMixedPrev, hMixedOutPrev), m);
        hMixedPrev = hMixed;
        hMixedOutPrev = hMixedOut;
        B.H0 = m.h1;
        B.H4 = m.h5;
        B.H13 = m.h14;
        B.H10 = m.h11c;
        B.H20 = m.h21;
        B.H22 = m.h23;

        const double before[] = {FH[sp::Suction], FH[sp::ValveIn], Fx_10, FmDotCond, FmDotLT, FH[sp::SubcooledLiquid]};
        FphiLtMix = LtShare(B.PhiLt);
        StoreSuctionStates(B);
        const double mMTnew = SuctionFlowsAndQuality(v1Guess);
        if (RunPc && Fx_10 > 0.0) {
            FmDotCond = mMTnew + mPC;
            FmDotPC = mPC;
            if (Fx_10 * FmDotCond < mPC) {
                // The parallel compressors cannot take more than the flash gas.
                FmDotCond = mMTnew / (1.0 - Fx_10);
                FmDotPC = Fx_10 * FmDotCond;
            }
            FmDotBP = Fx_10 * FmDotCond - FmDotPC;
            FItFlashOpen = (1.0 - In.PhiBypassMin) * Fx_10 * FmDotCond * In.vItSuc;
        } else {
            FmDotCond = mMTnew + mAC;
            FmDotBP = Fx_10 * FmDotCond;
            FmDotPC = 0.0;
        }
        FmDotAC = mAC;
        FmDotEvap = (1.0 - Fx_10) * FmDotCond;
        LiquidLine(In, mLT);
        FphiLtCap = FmDotEvap > 0.0 ? mLT / FmDotEvap : 0.0;

        const double after[] = {FH[sp::Suction], FH[sp::ValveIn], Fx_10, FmDotCond, FmDotLT, FH[sp::SubcooledLiquid]};
        bool done = pass > 0;
        for (std::size_t k = 0; k < std::size(after) && done; ++k)
            done = RelativeChange(after[k], before[k]) <= 1e-10;
        if (done)
            return true;
    }
    return false;
}

void OrvekCycleCalcTranscriticalGbp::SolveSuctionMassFlows(const TBoosterMassFlowInputs& In, double& EtaT,
                                                           TIntermediateLoad& IntermLoad)
{
    double v1Guess = NoGuess;
    const bool AllowPc = IntermLoad == TIntermediateLoad::Parallel;
    bool RunPc = AllowPc;
    const bool RunAC = IntermLoad == TIntermediateLoad::AC;
    FLiqBypassCalc = 0.0;
    FphiLiqInjMix = 0.0;
    FEtaTCalc = EtaT;

    FItMemo = TShareOutMemo{};
    FItMemoDTsh = In.DTshTotIT;
    double phi = In.PhiBypassMin;
    double lastPhi = -1.0;
    bool lastSettled = false;
    const auto residualAt = [&](double p) {
        lastPhi = p;
        return MassFlowResidual(In, p, AllowPc, RunAC, RunPc, v1Guess, lastSettled);
    };
    const T1DResEq residual = [&](double p) {
        const double r = residualAt(p);
        const double c = r + p;
        if (std::fabs(r) <= 1e-10 && std::fabs(c - In.PhiBypassMin) <= 1e-10 && lastSettled)
            throw EBypassZero();
        return r;
    };
    bool solved = false;
    try {
        if (In.PhiBypassMin >= 1.0) {
            // All flash gas passes the bypass valve: no share to search; the
            // evaluations repeat until the LT share settles (at most 10).
            for (int k = 0; k < 10; ++k) {
                residualAt(phi);
                if (lastSettled)
                    break;
            }
            solved = true;
        } else {
            solved = Secant1D(phi, 10, residual, 1e-5, In.PhiBypassMin, 1.0);
        }
    } catch (const EBypassZero&) {
        solved = true;
        phi = In.PhiBypassMin;
    } catch (const std::exception&) {
        solved = false;
    }
    if (solved && AllowPc && RunPc && phi > In.PhiBypassMin) {
        // Above the least bypass share at which the parallel compressors take
        // the rest of the flash gas the residual is zero as well (they would
        // merely slow down), so the secant may stop anywhere there. The share
        // is that lower edge: narrowed down when the point just below it
        // also balances.
        const double tol = 1e-5;
        const double below = std::max(In.PhiBypassMin, phi - 1e-6);
        if (std::fabs(residualAt(below)) <= tol) {
            double lo = In.PhiBypassMin;
            double hi = below;
            while (hi - lo > 1e-6) {
                const double mid = 0.5 * (lo + hi);
                if (residualAt(mid) > tol)
                    lo = mid;
                else
                    hi = mid;
            }
            phi = hi;
        }
    }
    if (solved && !(lastPhi == phi && lastSettled)) {
        // The shares each evaluation takes from the one before carry the
        // search's trial shares: the evaluations at the share found repeat
        // until they have settled, so the point does not depend on the path
        // the search took (nor on the point calculated before it).
        for (int k = 0; k < SettlingEvaluations; ++k) {
            residualAt(phi);
            if (lastSettled)
                break;
        }
    }
    FUnsettled = !SettleMixing(In, RunPc, RunAC, v1Guess);
    if (solved) {
        IntermLoad = RunPc ? TIntermediateLoad::Parallel : (RunAC ? TIntermediateLoad::AC : TIntermediateLoad::None);
        EtaT = FEtaTCalc;
    }
}

void OrvekCycleCalcTranscriticalGbp::SetIntermStagePackCapacities(double& VRest, double DTshTotIT, double PItDisc,
                                                                  double TItSuc)
{
    double DTsh = DTshTotIT;
    ShareOutSuctionVolume(
        ShareOutList(*FPackModel, true), FCap_it, VRest,
        [&DTsh, TItSuc, PItDisc](TkemCompressorModel& comp, double cap) {
            comp.CompEfficiency(TItSuc, PItDisc, DTsh, 0.0, cap, 0.0, 400.0);
        },
        TShareOutSearch::Secant);
}

void OrvekCycleCalcTranscriticalGbp::ShareOutIt(double& VRest, const TBoosterMassFlowInputs& In, TShareOutExcess Excess)
{
    const double TItSuc = In.TSucIT;
    const double PItDisc = In.PDiscIT;
    ShareOutSuctionVolume(
        ShareOutList(*FPackModel, true), FCap_it, VRest,
        [this, TItSuc, PItDisc](TkemCompressorModel& comp, double cap) {
            comp.CompEfficiency(TItSuc, PItDisc, FItMemoDTsh, 0.0, cap, 0.0, 400.0);
        },
        TShareOutSearch::Secant, &FItMemo, Excess);
}

bool OrvekCycleCalcTranscriticalGbp::RunParallelCompression()
{
    bool running = false;
    // A speed-controlled compressor stands first and runs in every step of
    // the list (the others switch on after it at their highest capacity):
    // the list runs only where its least volume flow fits.
    const int n = FPackModel->NCompModels_it();
    const int deciding = n > 0 && FPackModel->GetCompressor_it(0).ContinuousOrSpeed() ? 1 : n;
    for (int k = 0; k < deciding && !running; ++k) {
        TkemCompressorModel& comp = FPackModel->GetCompressor_it(k);
        double Vmin = 0.0;
        if (comp.ContinuousOrSpeed()) {
            const auto u = static_cast<std::size_t>(k);
            // A continuously unloaded compressor reports no speed: its entry.
            const double speed = comp.Speed() > 0.0 ? comp.Speed() : (u < FCap_it.size() ? FCap_it[u] : 0.0);
            comp.CompEfficiency(comp.MinCapacity(), 0.0);
            Vmin = RatedSuctionVolume(comp);
            comp.CompEfficiency(speed, 0.0);
        } else {
            const double etaVol = comp.Perf().VDisp > 0.0 ? comp.Perf().EtaVol : 0.0;
            Vmin = DivOrZero(comp.MinCapacity(), comp.MaxCapacity()) * comp.V_disp_100() * etaVol;
        }
        // A compressor runs when the flash gas open to it reaches its least
        // volume flow: a fixed-speed one taking exactly its full flow runs
        // (equality within a relative 1e-9 counts as reached). What the
        // share-out rated it for may exceed the flash gas there is: the
        // least flow is compared with the flash gas it would take.
        const double least = FPackModel->MinParallelCap() / 100.0 * Vmin;
        running = FItFlashOpen > 1e-12 && least <= FItFlashOpen * (1.0 + 1e-9);
    }
    FParallelCompressorRunning = running;
    return running;
}

} // namespace glacimo
