#include "calculation/pack/TwoStagePackCalculation.h"

#include "base/RootFinders.h"
#include "calculation/cycles/StatePoints.h"
#include "calculation/cycles/TwoStageStates.h"
#include "calculation/pack/PackSearch.h"
#include "components/pack/CompressorPackModel.h"
#include "refrigerants/wrapper/RefrigerantWrapper.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace glacimo {

namespace sp = state_points::two_stage;

namespace {

//! Share of the suction flow the MT evaporators carry where the pack carries
//! the LT heat alone, the share within which it is met, and the passes of
//! that search, at most.
constexpr double NilMtEvaporatorShare = 1e-6;
constexpr double NilMtEvaporatorTolerance = 5e-7;
constexpr int NilMtEvaporatorPasses = 20;

// Root of the gas branch of the temperature inversion.
constexpr unsigned char GasBranch = 1;

} // namespace

bool TkemTwoStagePackCalculation::FirstContinuous() const
{
    return FPack->NCompModels() > 0 && FPack->GetCompressor(0).ContinuousOrSpeed();
}

void TkemTwoStagePackCalculation::CalcWeight()
{
    FContinuous = false;
    if (FMinCap > 0 && LowerBracketOffWhereItCarriesNoCycle())
        SetBracket(0, FMaxCap);
    const TkemPackResults& lo = FMinCalc;
    const TkemPackResults& hi = FMaxCalc;
    // The flash gas of the AC liquid (the parasitic load) is part of each
    // running combination's capacity already. Only where the lower
    // combination has every compressor off does the pack run longer for it:
    // the AC stage keeps running, and its flash gas waits for the pack. Two
    // running combinations share the time so that the average capacity meets
    // the requirement, whatever their receiver qualities.
    const double parasitic = FMinCap == 0 ? hi.Qe_parasitic - lo.Qe_parasitic : 0.0;
    if (SameWithin1e12(lo.Qe, hi.Qe))
        FWeight = 1.0;
    else
        FWeight = (RequiredQe() + parasitic - lo.Qe) / (hi.Qe + parasitic - lo.Qe);
    if (FMinCap == 0) {
        FPropWeight = 1.0;
        FItWeight = 1.0;
        FWarnings.Include(wPackOnOff);
        if (hi.mDot[sp::LtSuction] > 1e-5)
            FWarnings.Include(wLtResultsAccuracy);
        if (hi.mDot[sp::ItSuction] > 1e-5)
            FWarnings.Include(wItResultsAccuracy);
    } else {
        // Both combinations run: the AC compressors run with each, and their
        // part shares the time as every flow of the weighted points does.
        FPropWeight = FWeight;
        FItWeight = FWeight;
    }
    FWeightCalc.TAmbCalc = AmbientK();
    CalcWeightedResults();
}

void TkemTwoStagePackCalculation::CalcWeightedResults()
{
    FMtWeight = FWeight;
    const TkemPackResults& hi = FMaxCalc;
    const bool onOff = std::fabs(FPropWeight - 1.0) <= 0.001;
    const double QeCst = RequiredQe();
    if (onOff) {
        const double S = hi.mDot[sp::MtEvapIn] + hi.mDot[sp::LtEvapIn] + hi.mDot[sp::LiquidInjection];
        const double X = S - S * FWeight; // flow not delivered while off
        if (std::fabs(QeCst) > 1e-12 &&
            std::fabs((hi.H[sp::LtDischarge] - hi.H[sp::LtEvapIn]) * hi.mDot[sp::LtEvapIn] / QeCst - 1.0) <= 0.005) {
            // The MT requirement is the LT stage's heat alone.
            FMtWeight = 0.0;
        } else if (hi.mDot[sp::MtEvapIn] > 0.0) {
            FMtWeight = std::max(FMtWeight, (hi.mDot[sp::MtEvapIn] - X) / hi.mDot[sp::MtEvapIn]);
        }
    }
    TkemBasicCompressorPackCalculation::CalcWeightedResults();
    if (onOff)
        TimeAveragedFlows(FWeightCalc, hi);
    else
        OneReceiverVapour(FWeightCalc);
}

void TkemTwoStagePackCalculation::OneReceiverVapour(TkemPackResults& r) const
{
    const TStatePoints& m = r.mDot;
    TStatePoints& h = r.H;
    const double hVapour = h[sp::ReceiverVapour];
    const TRefrigerantWrapper& refrig = FPack->Refrig();
    double intoSuction = 0.0;
    for (const std::size_t i : {sp::VapourToSuction, sp::FlashInjection}) {
        if (!(m[i] > 0.0) || h[i] == hVapour)
            continue;
        if (i == sp::VapourToSuction)
            intoSuction += m[i] * (hVapour - h[i]);
        h[i] = hVapour;
        r.T[i] = two_stage::TemperatureFromHP(refrig, hVapour, r.P[i], GasBranch, r.T[i]);
    }
    // The gas the injection ports take changes by as much as the suction's,
    // the other way: the discharge stays.
    if (intoSuction != 0.0 && m[sp::Suction] > 0.0) {
        h[sp::Suction] += intoSuction / m[sp::Suction];
        r.T[sp::Suction] =
            two_stage::TemperatureFromHP(refrig, h[sp::Suction], r.P[sp::Suction], GasBranch, r.T[sp::Suction]);
    }
}

void TkemTwoStagePackCalculation::UpperLevelOverItsRunTime()
{
    // The pack runs longer than its capacity alone needs, for the AC flash
    // gas that waits for it while it is off: over its run time it removes
    // that flash gas besides the flash gas it meets running. The part of its
    // duty that this takes is no capacity its evaporators or the LT stage
    // get. (The levels are final here: nothing reads the parasitic load of
    // the upper level any more, so it is left as the run gave it.)
    const bool onOff = !FContinuous && FMinCap == 0 && std::fabs(FPropWeight - 1.0) <= 0.001;
    if (!onOff || !(FWeight > 0.0) || !(FWeight < 1.0) || std::fabs(FMinCalc.Qe) > 1e-12)
        return;
    const double QeRunning = FWeightCalc.Qe / FWeight;
    if (QeRunning < FMaxCalc.Qe)
        FMaxCalc.Qe = QeRunning;
}

void TkemTwoStagePackCalculation::TimeAveragedFlows(TkemPackResults& r, const TkemPackResults& hi) const
{
    // While the MT pack cycles on and off, the LT stage and the AC stage keep
    // their flows; the liquid injected into the MT suction cools the MT
    // compressors' gas and flows while they run; the MT evaporators take what
    // is left of the weighted MT capacity. The receiver's vapour share, the
    // economiser's share and every enthalpy the running combination sets
    // stay; the flows follow from the nodes, and the mixed suction and the
    // discharge enthalpies from their energy balances.
    const TStatePoints& mh = hi.mDot;
    const TStatePoints& H = hi.H;
    TStatePoints& m = r.mDot;
    TStatePoints& h = r.H;
    m = mh;
    h = H;
    r.T = hi.T;
    const double dhMtEvap = H[sp::MtEvapOut] - H[sp::MtEvapIn];
    const double QeMtEvapHi = mh[sp::MtEvapIn] * dhMtEvap;
    // The heat the LT flow brings to the MT stage, the same while it runs.
    const double QeLtHeat = hi.Qe - QeMtEvapHi;
    // The weight lets the pack run longer for the flash gas of the AC liquid
    // (its parasitic load); the MT evaporators take the requirement and no
    // more.
    r.Qe = std::min(r.Qe, RequiredQe());
    const double mMtEvap = dhMtEvap > 0.0 ? std::max(r.Qe - QeLtHeat, 0.0) / dhMtEvap : 0.0;
    for (const std::size_t i : {sp::MtEvapIn, sp::MtEvapOut, sp::MtSuctionLine})
        m[i] = mMtEvap;
    const double running = hi.PackPerf.mDotComp > 0.0 ? r.PackPerf.mDotComp / hi.PackPerf.mDotComp : 1.0;
    m[sp::LiquidInjection] = running * mh[sp::LiquidInjection];
    // Receiver liquid: every liquid consumer.
    m[sp::LiquidLine] = m[sp::MtEvapIn] + m[sp::LtEvapIn] + m[sp::AcEvapIn] + m[sp::LiquidInjection];
    m[sp::ReceiverLiquid] = m[sp::LiquidLine];
    const double liquidShare = mh[sp::ReceiverIn] > 0.0 ? mh[sp::ReceiverLiquid] / mh[sp::ReceiverIn] : 1.0;
    m[sp::ReceiverIn] = liquidShare > 0.0 ? m[sp::ReceiverLiquid] / liquidShare : m[sp::ReceiverLiquid];
    m[sp::ReceiverVapour] = m[sp::ReceiverIn] - m[sp::ReceiverLiquid];
    m[sp::EconLiquid] = m[sp::ReceiverIn];
    const double econShare = mh[sp::GasCoolerOut] > 0.0 ? mh[sp::EconInjIn] / mh[sp::GasCoolerOut] : 0.0;
    m[sp::GasCoolerOut] = econShare < 1.0 ? m[sp::EconLiquid] / (1.0 - econShare) : m[sp::EconLiquid];
    for (const std::size_t i : {sp::EconInjIn, sp::EconInjOut, sp::InjectionLine})
        m[i] = m[sp::GasCoolerOut] - m[sp::EconLiquid];
    const double vapourScale = mh[sp::ReceiverVapour] > 0.0 ? m[sp::ReceiverVapour] / mh[sp::ReceiverVapour] : 0.0;
    m[sp::FlashInjection] = std::min(mh[sp::FlashInjection] * vapourScale, m[sp::ReceiverVapour]);
    m[sp::VapourToSuction] = m[sp::ReceiverVapour] - m[sp::FlashInjection];
    for (const std::size_t i : {sp::MixedDischarge, sp::GasCoolerIn, sp::GasCoolerOut})
        m[i] = m[sp::GasCoolerOut];
    m[sp::Discharge] = m[sp::DischargeLine] = m[sp::GasCoolerOut] - m[sp::ItDischarge];
    m[sp::Suction] = m[sp::LtToMtSuction] + m[sp::MtSuctionLine] + m[sp::VapourToSuction] + m[sp::LiquidInjection];

    const TRefrigerantWrapper& refrig = FPack->Refrig();
    const auto stateAt = [&](std::size_t i, double hNew) {
        if (SameWithin1e12(hNew, h[i]))
            return;
        h[i] = hNew;
        r.T[i] = two_stage::TemperatureFromHP(refrig, hNew, r.P[i], GasBranch, r.T[i]);
    };
    // LT suction heat exchanger: the liquid leaves it as the running
    // combination subcools it, and the exchanger moves heat only while that
    // liquid flows; over the time the LT suction gas takes what the liquid
    // gives up, no more. The LT compressors and the desuperheater add to the
    // gas what they add while running.
    const double mLt = m[sp::LtSuction];
    const double dutyRunning = mh[sp::LiquidLine] * (H[sp::ReceiverLiquid] - H[sp::LiquidLine]);
    if (mLt > 0.0 && mh[sp::LiquidLine] > 0.0 && dutyRunning > 0.0) {
        const double duty = dutyRunning * m[sp::LiquidLine] / mh[sp::LiquidLine];
        const double dh = (duty - dutyRunning) / mLt;
        stateAt(sp::LtSuction, H[sp::LtSuction] + dh);
        stateAt(sp::LtDischarge, H[sp::LtDischarge] + dh);
        // The discharge line and the desuperheater's outlet share a state
        // with the point before where nothing changes it.
        for (const auto& [i, before] :
             {std::pair{sp::LtDischargeLine, sp::LtDischarge}, std::pair{sp::LtToMtSuction, sp::LtDischargeLine}}) {
            if (H[i] == H[before] && r.P[i] == r.P[before]) {
                h[i] = h[before];
                r.T[i] = r.T[before];
            } else {
                stateAt(i, H[i] + dh);
            }
        }
    }
    if (m[sp::Suction] > 0.0) {
        const double mixed =
            (m[sp::LtToMtSuction] * h[sp::LtToMtSuction] + m[sp::MtSuctionLine] * H[sp::MtSuctionLine] +
             m[sp::VapourToSuction] * H[sp::VapourToSuction] + m[sp::LiquidInjection] * H[sp::LiquidInjection]) /
            m[sp::Suction];
        stateAt(sp::Suction, mixed);
    }
    if (m[sp::Discharge] > 0.0) {
        const double shaft = r.PackPerf.WComp * (1.0 - r.PackPerf.fQ / 100.0);
        const double discharge = (m[sp::Suction] * h[sp::Suction] + m[sp::InjectionLine] * H[sp::InjectionLine] +
                                  m[sp::FlashInjection] * H[sp::FlashInjection] + shaft) /
                                 m[sp::Discharge];
        stateAt(sp::Discharge, discharge);
        stateAt(sp::DischargeLine, discharge);
        const double gasCoolerIn =
            (m[sp::Discharge] * h[sp::Discharge] + m[sp::ItDischarge] * H[sp::ItDischarge]) / m[sp::MixedDischarge];
        stateAt(sp::GasCoolerIn, gasCoolerIn + (H[sp::GasCoolerIn] - H[sp::MixedDischarge]));
        stateAt(sp::MixedDischarge, gasCoolerIn);
    }
}

double TkemTwoStagePackCalculation::ResMtCompCap(double x)
{
    FInputCap.at(0) = FPack->GetCompressor(0).MaxCapacity() * x;
    RunCombination(FInputCap, false);
    TkemPackResults R;
    StoreCycle(R);
    const double QeCst = RequiredQe();
    double r = (QeCst - R.Qe) / std::max(QeCst, 1000.0);
    if (std::fabs(r) < 0.01 && R.mDot[sp::MtEvapIn] < 0.001 && R.mDot[sp::ReceiverLiquid] > 0.0)
        r = ResidualWithLittleMtEvaporatorFlow(R, r);
    return r;
}

double TkemTwoStagePackCalculation::ResidualWithLittleMtEvaporatorFlow(const TkemPackResults& R, double) const
{
    // Near the requirement with no MT evaporator flow left: steer by the
    // share of the receiver liquid that still goes there.
    return R.mDot[sp::MtEvapIn] / R.mDot[sp::ReceiverLiquid];
}

bool TkemTwoStagePackCalculation::SpeedBracketSettled(double& a, double& b, double cMin, double cMax)
{
    if (a < 1.0 && b > 1.0) {
        // The speed compressor is off in the lower combination: on/off.
        FMinCalc.ZeroEnergy(AmbientK());
        CalcWeight();
        return true;
    }
    if (std::fabs(a - b) <= 0.01) {
        // The bracket differs in other units: the speed compressor may cover
        // the load from its minimum up.
        a = cMin;
        b = cMax;
        return CoveredAtMinimumSpeed(
            FInputCap,
            [this](TkemPackResults& atMin) {
                RunCombination(FInputCap, true);
                StoreCycle(atMin);
            },
            [this](const TkemPackResults& atMin) { return !(atMin.Qe < RequiredQe() - 0.01); },
            [this] { CalcWeight(); });
    }
    return false;
}

void TkemTwoStagePackCalculation::TakeSpeedSearchResult(bool Found, double r, double OverTolerance, double TopCap)
{
    if (!Found) {
        FInputCap[0] = TopCap;
        RunCombination(FInputCap, true);
        StoreCycle(FWeightCalc);
        StoreCycle(FMaxCalc);
        FWarnings = {wTcNotFound};
    } else if (r < -OverTolerance) {
        // Above the requirement even at the lowest speed: on/off.
        if (FMinCalc.Qe <= 0.0) {
            FMinCalc.ZeroEnergy(AmbientK());
            SetBracket(0, 1);
        }
        StoreCycle(FMaxCalc);
        CalcWeight();
    } else {
        StoreCycle(FMinCalc);
        StoreCycle(FMaxCalc);
        StoreCycle(FWeightCalc);
        // The search ended at the top of the range short of the requirement:
        // the pack cannot meet it, and must say so.
        if (r > OverTolerance)
            FWarnings.Include(wCapTooLow);
    }
}

void TkemTwoStagePackCalculation::KeepMtEvaporatorsFromGivingBack(double& x, double a, double b, double& r)
{
    const auto evaporatorShare = [this] {
        TkemPackResults R;
        StoreCycle(R);
        return R.mDot[sp::Suction] > 0.0 ? R.mDot[sp::MtEvapIn] / R.mDot[sp::Suction] : 0.0;
    };
    if (!(evaporatorShare() < 0.0))
        return;
    // The search's root lies where the MT evaporators' flow vanishes (the
    // pack carrying the LT heat alone) and it settled a trifle short of it:
    // the speed at which they carry a trifle of the suction flow instead.
    double X = x;
    const auto residual = [&](double c) {
        ResMtCompCap(c);
        return evaporatorShare() - NilMtEvaporatorShare;
    };
    const bool settled = SecantSettled(X, NilMtEvaporatorPasses, NilMtEvaporatorTolerance, residual, a, b);
    if (settled && evaporatorShare() >= 0.0)
        x = X;
    r = ResMtCompCap(x);
}

void TkemTwoStagePackCalculation::SolveContinuousCapacity(double OverTolerance)
{
    FInputCap = FPackComb.Items(FMaxCap).CapComb;
    const double cMin = FPack->GetCompressor(0).MinCapacity();
    const double cMax = FPack->GetCompressor(0).MaxCapacity();
    double a = FPackComb.Items(FMinCap).CapComb.at(0);
    double b = FInputCap.at(0);
    if (SpeedBracketSettled(a, b, cMin, cMax))
        return;
    FWarnings = {};
    double x0 = (a + b) / 2.0 / cMax;
    BeforeSpeedSearch();
    a /= cMax;
    b /= cMax;
    bool found = false;
    double r = 0.0;
    try {
        found = Brent1Obj(
            x0, 20, SpeedTolerance(), [this](double x) { return ResMtCompCap(x); }, a, b);
        if (found) {
            r = ResMtCompCap(x0);
            KeepMtEvaporatorsFromGivingBack(x0, a, b, r);
        }
    } catch (...) {
        // A failed search: the pack at the top of the speed range.
        found = false;
    }
    TakeSpeedSearchResult(found, r, OverTolerance, b * cMax);
}

} // namespace glacimo
