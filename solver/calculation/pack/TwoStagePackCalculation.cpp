#include "calculation/pack/TwoStagePackCalculation.h"

#include "base/RootFinders.h"
#include "calculation/cycles/TwoStageStates.h"
#include "components/pack/CompressorPackModel.h"
#include "refrigerants/wrapper/RefrigerantWrapper.h"

#include <algorithm>
#include <cmath>

namespace glacimo {
namespace {

// State points of the two-stage cycles used by the weighting.
// Root of the gas branch of the temperature inversion.
constexpr unsigned char GasBranch = 1;
constexpr std::size_t PtGasCoolerOut = 5;
constexpr std::size_t PtEconLiquid = 6;
constexpr std::size_t PtReceiverInlet = 7;
constexpr std::size_t PtReceiverLiquid = 8;
constexpr std::size_t PtReceiverVapour = 9;
constexpr std::size_t PtVapourToSuction = 10;
constexpr std::size_t PtEconInjIn = 16;
constexpr std::size_t PtFlashInjection = 19;
constexpr std::size_t PtItDischarge = 23;
constexpr std::size_t PtLtToMtSuction = 30;
constexpr std::size_t PtLiquidLine = 11;
constexpr std::size_t PtMtEvapIn = 12;
constexpr std::size_t PtLiquidInjection = 15;
constexpr std::size_t PtAcEvapIn = 20;
constexpr std::size_t PtItSuction = 22;
constexpr std::size_t PtLtEvapIn = 25;
constexpr std::size_t PtLtSuction = 27;
constexpr std::size_t PtLtDischarge = 28;

bool SameWithin1e12(double a, double b)
{
    const double scale = std::max(std::min(std::fabs(a), std::fabs(b)), 1.0);
    return std::fabs(a - b) <= 1e-12 * scale;
}

} // namespace

bool TkemTwoStagePackCalculation::FirstContinuous() const
{
    return FPack->NCompModels() > 0 && FPack->GetCompressor(0).ContinuousOrSpeed();
}

void TkemTwoStagePackCalculation::CalcWeight()
{
    FContinuous = false;
    const TkemPackResults& lo = FMinCalc;
    const TkemPackResults& hi = FMaxCalc;
    if (SameWithin1e12(lo.Qe, hi.Qe))
        FWeight = 1.0;
    else
        FWeight = (RequiredQe() + hi.Qe_parasitic - lo.Qe - lo.Qe_parasitic) /
                  (hi.Qe + hi.Qe_parasitic - lo.Qe - lo.Qe_parasitic);
    if (FMinCap == 0) {
        FPropWeight = 1.0;
        FItWeight = 1.0;
        FWarnings.Include(wPackOnOff);
        if (hi.mDot[PtLtSuction] > 1e-5)
            FWarnings.Include(wLtResultsAccuracy);
        if (hi.mDot[PtItSuction] > 1e-5)
            FWarnings.Include(wItResultsAccuracy);
    } else {
        FPropWeight = FWeight;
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
        const double S = hi.mDot[PtMtEvapIn] + hi.mDot[PtLtEvapIn] + hi.mDot[PtLiquidInjection];
        const double X = S - S * FWeight;  // flow not delivered while off
        if (std::fabs(QeCst) > 1e-12 &&
            std::fabs((hi.H[PtLtDischarge] - hi.H[PtLtEvapIn]) * hi.mDot[PtLtEvapIn] / QeCst - 1.0) <= 0.005) {
            // The MT requirement is the LT stage's heat alone.
            FMtWeight = 0.0;
        } else if (hi.mDot[PtMtEvapIn] > 0.0) {
            FMtWeight = std::max(FMtWeight, (hi.mDot[PtMtEvapIn] - X) / hi.mDot[PtMtEvapIn]);
        }
    }
    TkemBasicCompressorPackCalculation::CalcWeightedResults();
    if (onOff)
        TimeAveragedFlows(FWeightCalc, hi);
}

void TkemTwoStagePackCalculation::TimeAveragedFlows(TkemPackResults& r, const TkemPackResults& hi) const
{
    // While the MT pack cycles on and off, the LT stage, the AC stage and the
    // liquid injection keep their flows; the MT evaporators take what is left
    // of the weighted MT capacity. The receiver's vapour share, the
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
    const double dhMtEvap = H[PtMtEvapIn + 1] - H[PtMtEvapIn];
    const double QeMtEvapHi = mh[PtMtEvapIn] * dhMtEvap;
    const double mMtEvap = dhMtEvap > 0.0 ? std::max(r.Qe - (hi.Qe - QeMtEvapHi), 0.0) / dhMtEvap : 0.0;
    for (std::size_t i = PtMtEvapIn; i <= PtMtEvapIn + 2; ++i)
        m[i] = mMtEvap;
    // Receiver liquid: every liquid consumer.
    m[PtLiquidLine] = m[PtMtEvapIn] + m[PtLtEvapIn] + m[PtAcEvapIn] + m[PtLiquidInjection];
    m[PtReceiverLiquid] = m[PtLiquidLine];
    const double liquidShare = mh[PtReceiverInlet] > 0.0 ? mh[PtReceiverLiquid] / mh[PtReceiverInlet] : 1.0;
    m[PtReceiverInlet] = liquidShare > 0.0 ? m[PtReceiverLiquid] / liquidShare : m[PtReceiverLiquid];
    m[PtReceiverVapour] = m[PtReceiverInlet] - m[PtReceiverLiquid];
    m[PtEconLiquid] = m[PtReceiverInlet];
    const double econShare = mh[PtGasCoolerOut] > 0.0 ? mh[PtEconInjIn] / mh[PtGasCoolerOut] : 0.0;
    m[PtGasCoolerOut] = econShare < 1.0 ? m[PtEconLiquid] / (1.0 - econShare) : m[PtEconLiquid];
    for (const std::size_t i : {PtEconInjIn, PtEconInjIn + 1, PtEconInjIn + 2})
        m[i] = m[PtGasCoolerOut] - m[PtEconLiquid];
    const double vapourScale = mh[PtReceiverVapour] > 0.0 ? m[PtReceiverVapour] / mh[PtReceiverVapour] : 0.0;
    m[PtFlashInjection] = std::min(mh[PtFlashInjection] * vapourScale, m[PtReceiverVapour]);
    m[PtVapourToSuction] = m[PtReceiverVapour] - m[PtFlashInjection];
    for (std::size_t i = 3; i <= 5; ++i)
        m[i] = m[PtGasCoolerOut];
    m[1] = m[2] = m[PtGasCoolerOut] - m[PtItDischarge];
    m[0] = m[PtLtToMtSuction] + m[PtMtEvapIn + 2] + m[PtVapourToSuction] + m[PtLiquidInjection];

    const TRefrigerantWrapper& refrig = FPack->Refrig();
    const auto stateAt = [&](std::size_t i, double hNew) {
        if (SameWithin1e12(hNew, h[i]))
            return;
        h[i] = hNew;
        r.T[i] = two_stage::TemperatureFromHP(refrig, hNew, r.P[i], GasBranch, r.T[i]);
    };
    if (m[0] > 0.0) {
        const double mixed = (m[PtLtToMtSuction] * H[PtLtToMtSuction] + m[PtMtEvapIn + 2] * H[PtMtEvapIn + 2] +
                              m[PtVapourToSuction] * H[PtVapourToSuction] +
                              m[PtLiquidInjection] * H[PtLiquidInjection]) /
                             m[0];
        stateAt(0, mixed);
    }
    if (m[1] > 0.0) {
        const double shaft = r.PackPerf.WComp * (1.0 - r.PackPerf.fQ / 100.0);
        const double discharge = (m[0] * h[0] + m[PtEconInjIn + 2] * H[PtEconInjIn + 2] +
                                  m[PtFlashInjection] * H[PtFlashInjection] + shaft) /
                                 m[1];
        stateAt(1, discharge);
        stateAt(2, discharge);
        const double gasCoolerIn = (m[1] * h[1] + m[PtItDischarge] * H[PtItDischarge]) / m[3];
        stateAt(4, gasCoolerIn + (H[4] - H[3]));
        stateAt(3, gasCoolerIn);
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
    // Near the requirement with no MT evaporator flow left: steer by the
    // share of the receiver liquid that still goes there.
    if (std::fabs(r) < 0.01 && R.mDot[PtMtEvapIn] < 0.001 && R.mDot[PtReceiverLiquid] > 0.0)
        r = R.mDot[PtMtEvapIn] / R.mDot[PtReceiverLiquid];
    return r;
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
        FInputCap[0] = cMin;
        RunCombination(FInputCap, true);
        TkemPackResults R;
        StoreCycle(R);
        if (!(R.Qe < RequiredQe() - 0.01)) {
            FMaxCalc.Assign(R);
            CalcWeight();
            return true;
        }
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
        found = Brent1Obj(x0, 20, 0.005, [this](double x) { return ResMtCompCap(x); }, a, b);
        if (found)
            r = ResMtCompCap(x0);
    } catch (...) {
        // A failed search: the pack at the top of the speed range.
        found = false;
    }
    TakeSpeedSearchResult(found, r, OverTolerance, b * cMax);
}

} // namespace glacimo
