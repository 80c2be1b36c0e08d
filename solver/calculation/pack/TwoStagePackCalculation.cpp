#include "calculation/pack/TwoStagePackCalculation.h"

#include "base/RootFinders.h"
#include "components/pack/CompressorPackModel.h"

#include <algorithm>
#include <cmath>

namespace glacimo {
namespace {

// State points of the two-stage cycles used by the weighting.
constexpr std::size_t PtReceiverLiquid = 8;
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
    if (!onOff)
        return;
    TStatePoints& m = FWeightCalc.mDot;
    m = hi.mDot;
    for (std::size_t i = PtMtEvapIn; i <= PtMtEvapIn + 2; ++i)
        m[i] = FMtWeight * hi.mDot[i];
    m[PtLiquidInjection] = hi.mDot[PtLiquidInjection];
    m[PtLiquidLine] = m[PtMtEvapIn] + m[PtLtEvapIn] + m[PtAcEvapIn] + m[PtLiquidInjection];
    const double r =
        hi.mDot[PtLiquidLine] > 0.0 ? std::max(FWeight, m[PtLiquidLine] / hi.mDot[PtLiquidLine]) : FWeight;
    for (const std::size_t i : {0u, 1u, 2u, 16u, 17u, 18u, 19u})
        m[i] = FWeight * hi.mDot[i];
    for (std::size_t i = 3; i <= 10; ++i)
        m[i] = r * hi.mDot[i];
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
