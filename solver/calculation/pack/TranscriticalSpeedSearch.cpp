//! The speed search of a transcritical pack whose first compressor is
//! continuous or speed-controlled: the speed that meets the load within a
//! bracket of capacity combinations and, with parallel compressors, the
//! searches that follow where their switch lies in the way (held running,
//! across the switch, the bypass valve alone).

#include "calculation/pack/TranscriticalPackCalculation.h"

#include "calculation/cycles/OrvekCycleCalcDelegate.h"
#include "calculation/cycles/OrvekCycleCalcTranscriticalGbp.h"
#include "calculation/cycles/StatePoints.h"
#include "calculation/pack/FlagScope.h"
#include "calculation/pack/PackSearch.h"
#include "components/pack/CompressorPackModel.h"

#include <algorithm>
#include <cmath>

namespace glacimo {
namespace {

//! Relative distance from the load within which the speed search meets it.
//! Whatever the pack gives beyond the load goes through the MT evaporators:
//! with the LT heat in the requirement (up to about 1.3 times the plant's
//! load) this keeps the excess within 0.1 % of the plant's load.
constexpr double SpeedSearchTolerance = 0.0005;
//! Width to which the speed at which the parallel compressors switch on is
//! narrowed down. Units: as the speed compressor's capacity (% or Hz).
constexpr double ParallelSwitchSpeedTolerance = 0.01;
//! Halvings of the stretch between the sides of the parallel compressors'
//! switch, at most: a whole speed range narrowed far below the tolerance.
constexpr int ParallelSwitchBisections = 40;
//! Steps by which a side of the parallel compressors' switch moves away from
//! it when its level's run lands on the other side. Units: as the speed.
constexpr double ParallelSwitchSideSteps[] = {0.0, 0.01, 0.03, 0.1, 0.3, 1.0};

} // namespace

double TkemCompressorPackCalculationTrans::SpeedResidual(double Cap0, bool ConvSpeedCap)
{
    FInputCap.at(0) = Cap0;
    RunCombination(FInputCap, ConvSpeedCap);
    return (FInputData.QeCst - FCycleCalc->TranscriticalGbp().Qe()) / FInputData.QeCst;
}

double TkemCompressorPackCalculationTrans::SearchResidual(double C, TSpeedSearch& Search)
{
    const double r = SpeedResidual(C);
    // The highest speed met with the parallel compressors off and the pack
    // short of the load, and the lowest with them running and the load
    // exceeded, as the flash gas decides (not forced either way): they
    // bracket a switch that makes the capacity jump past the load. Whether
    // the parallel compressors run also follows the state the cycle starts
    // from (their flash gas moves the receiver's balance), so over a narrow
    // stretch of speed either state holds and the running one may be met
    // below the highest off one: the switch is then that stretch.
    if (FIntermediateLoad == TIntermediateLoad::Parallel && !FForceBypassValve && !FForceParallelCompressors) {
        if (!FParallelRunning && r > 0.0 && (Search.SpeedOff < 0.0 || C > Search.SpeedOff))
            Search.SpeedOff = C;
        if (FParallelRunning && r < 0.0 && (Search.SpeedOn < 0.0 || C < Search.SpeedOn))
            Search.SpeedOn = C;
    }
    return r;
}

bool TkemCompressorPackCalculationTrans::MeetsLoad() const
{
    const double QeFound = FCycleCalc->TranscriticalGbp().Qe();
    return std::fabs(FInputData.QeCst - QeFound) <= SpeedSearchTolerance * FInputData.QeCst;
}

void TkemCompressorPackCalculationTrans::CalcContinuous()
{
    FInputCap = FPackComb.Items(FMaxCap).CapComb;
    const TkemCompressorModel& first = FPack->GetCompressor(0);
    const double capMin = first.MinCapacity();
    const double capMax = first.MaxCapacity();
    const bool ignoreFreq = first.CompressorPoly().IgnoreFrequency();
    double lo = FPackComb.Items(FMinCap).CapComb.at(0);
    double hi = FInputCap.at(0);
    if (lo < 1.0 && hi > 1.0) {
        // The speed compressor is off in the lower combination: on/off.
        SetWeightsFromQe();
        return;
    }
    if (std::fabs(lo - hi) <= 0.01) {
        // Another compressor switched on: the speed compressor may cover the
        // load from its minimum speed up.
        lo = capMin;
        hi = capMax;
        const bool covered = CoveredAtMinimumSpeed(
            FInputCap,
            [this](TkemPackResults& atMin) {
                RunCombination(FInputCap, true);
                FCycleCalc->TranscriticalGbp().StoreResults(atMin);
            },
            [this](const TkemPackResults& atMin) { return !(atMin.Qe < FInputData.QeCst - 0.01); },
            [this] { SetWeightsFromQe(); });
        if (covered)
            return;
    }
    TSpeedSearch search;
    search.Lo = lo;
    search.Hi = hi;
    // With a speed above 100 no conversion is needed: the last trial point is
    // the answer and must be the root.
    search.Converts = capMax < 100.0;
    const TSpeedSearch start = search;
    // Weighed: the parallel compressors that fit within the flash gas above
    // the switch run part of the time, and the pack alternates across it.
    bool weighed = SearchSpeed(search, ignoreFreq);
    bool met = weighed || RunSpeedFound(search, false);
    if (!met && FIntermediateLoad == TIntermediateLoad::Parallel) {
        // Whether the parallel compressors run at a speed also follows the
        // state the cycle run starts from, the run before it: near their
        // switch the searches above can find them in one state at a speed and
        // in the other at the next run there. Where every search missed the
        // load, they run once more with every cycle run started afresh; where
        // that misses it too, the first search's point stays.
        TSpeedSearch fresh = start;
        {
            const FlagScope freshStart(FFreshStart);
            weighed = SearchSpeed(fresh, ignoreFreq);
            met = weighed || RunSpeedFound(fresh, false);
        }
        if (!met)
            RunSpeedFound(search, true);
    }
    FForceBypassValve = false;
    if (!weighed)
        StoreIntoAllLevels();
}

bool TkemCompressorPackCalculationTrans::RunSpeedFound(const TSpeedSearch& Search, bool Again)
{
    FWarnings = {};
    FForceBypassValve = Search.Bypass;
    if (!Search.Found) {
        // The pack at the speed compressor's top speed; the result belongs to
        // that speed whether or not it needs converting.
        FInputCap[0] = Search.Hi;
        RunCombination(FInputCap, Search.Converts);
        FWarnings = {wTcNotFound};
        return false;
    }
    if (Search.Converts) {
        FInputCap[0] = Search.X;
        CalcCombination(TkemCapCombinations{FInputCap}, false, true);
        if (!MeetsLoad())
            MeetLoadConverted(Search.X, Search.Lo, Search.Hi);
    } else if (Again) {
        SpeedResidual(Search.X);
    }
    if (MeetsLoad())
        return true;
    FWarnings.Include(wTcNotFound);
    return false;
}

bool TkemCompressorPackCalculationTrans::SearchSpeed(TSpeedSearch& Search, bool IgnoreFreq)
{
    FWarnings = {};
    const auto residual = [this, &Search](double C) { return SearchResidual(C, Search); };
    Search.X = (Search.Lo + Search.Hi) / 2.0;
    Search.Found = SecantSettled(Search.X, 50, SpeedSearchTolerance, residual, Search.Lo, Search.Hi, !Search.Converts);
    // The search's step test can accept a point on a flat stretch of the
    // residual: a result that misses the load is never reported as met.
    if (FIntermediateLoad != TIntermediateLoad::Parallel || (Search.Found && MeetsLoad()))
        return false;
    return ParallelFallbacks(Search, IgnoreFreq);
}

bool TkemCompressorPackCalculationTrans::ParallelFallbacks(TSpeedSearch& Search, bool IgnoreFreq)
{
    const auto residual = [this, &Search](double C) { return SearchResidual(C, Search); };
    const bool settle = !Search.Converts;
    const double rangeLo = Search.Lo;
    const double hi = Search.Hi;
    double& lo = Search.Lo;
    double& X = Search.X;
    bool& found = Search.Found;
    {
        // With the parallel compressors running throughout the capacity rises
        // steadily with the speed. Where the search failed, or settled short
        // of the load on a stretch where they switch with the speed, it runs
        // again with them running; a point it settles on that misses the load
        // does not replace the first one.
        const double firstX = X;
        const bool firstFound = found;
        const double forcedLo = IgnoreFreq ? lo : lo / 2.0;
        bool adopted = false;
        {
            const FlagScope parallel(FForceParallelCompressors);
            FInputCap[0] = lo;
            X = (lo + hi) / 2.0;
            found = SecantSettled(X, 50, 0.001, residual, forcedLo, hi, settle);
            adopted = found && (!firstFound || MeetsLoad());
        }
        if (adopted) {
            // The point found, calculated as the cycle decides whether they
            // run: where they then stop the switch or the bypass valve below
            // takes over.
            lo = forcedLo;
            SpeedResidual(X);
        } else if (firstFound) {
            found = true;
            X = firstX;
        } else {
            lo = forcedLo;
        }
        if (found && MeetsLoad())
            return false;
    }
    // The search settles on a flat stretch short of the load and stops there:
    // where the switch lies within its last step of an end of the speed
    // range, it met one side of the switch only. The end of the range is then
    // the other side, as the flash gas decides there, or meets the load.
    const auto runEnd = [this, &residual, &X, &found](double End) {
        residual(End);
        if (!MeetsLoad())
            return false;
        found = true;
        X = End;
        return true;
    };
    if (Search.SpeedOn < 0.0 && runEnd(hi))
        return false;
    if (Search.SpeedOff < 0.0 && runEnd(rangeLo))
        return false;
    if (Search.SpeedOff >= 0.0 && Search.SpeedOn >= 0.0) {
        double met = 0.0;
        switch (SearchAcrossParallelSwitch(Search.SpeedOff, Search.SpeedOn, lo, hi, Search.Converts, met)) {
        case TSwitchSearch::Weighed: return true;
        case TSwitchSearch::LoadMet:
            found = true;
            X = met;
            return false;
        case TSwitchSearch::NotFound: break;
        }
    }
    // No switch to alternate across (the parallel compressors never fit
    // within the flash gas where the load lies): the bypass valve alone then
    // carries the flash gas.
    FForceBypassValve = true;
    double Xb = (lo + hi) / 2.0;
    if (SecantSettled(Xb, 50, SpeedSearchTolerance, residual, lo, hi, settle) && MeetsLoad()) {
        found = true;
        X = Xb;
        Search.Bypass = true;
    } else {
        FForceBypassValve = false;
        if (found)
            SpeedResidual(X); // back to the parallel search's point
    }
    return false;
}

void TkemCompressorPackCalculationTrans::MeetLoadConverted(double Speed, double SpeedMin, double SpeedMax)
{
    // The run that converts the capacities into displacement shares rates the
    // compressors once more and in another order; with the parallel
    // compressors that moves the flash gas they take and the pack's capacity
    // by up to a few tenths of a percent. The search then goes on with the
    // converted runs, whose accepted point is the result itself; where it
    // does not meet the load the point found first stays.
    double X = Speed;
    const auto converted = [this](double C) { return SpeedResidual(C, true); };
    if (SecantSettled(X, 50, SpeedSearchTolerance, converted, SpeedMin, SpeedMax) && MeetsLoad())
        return;
    SpeedResidual(Speed, true);
}

TkemCompressorPackCalculationTrans::TSwitchSearch
TkemCompressorPackCalculationTrans::SearchAcrossParallelSwitch(double SpeedOff, double SpeedOn, double SpeedMin,
                                                               double SpeedMax, bool ConvSpeedCap, double& SpeedMet)
{
    // Bisection on the sign of the residual, from the side short of the load
    // (the parallel compressors off) to the side beyond it (running). A speed
    // between them where the pack runs in the other state than the side whose
    // sign its residual has (off and beyond the load, running and short of
    // it) still narrows the stretch: the load then lies on the stretch of one
    // state, whose capacity rises steadily with the speed, and a speed that
    // meets it there is the answer. Where both states hold over a stretch
    // (SpeedOn not above SpeedOff) the two ends of it are the sides as they
    // are.
    double shortSpeed = SpeedOff;
    bool shortRunning = false;
    double overSpeed = SpeedOn;
    bool overRunning = true;
    for (int k = 0; k < ParallelSwitchBisections; ++k) {
        if (!shortRunning && overRunning && overSpeed - shortSpeed <= ParallelSwitchSpeedTolerance)
            break;
        const double mid = 0.5 * (shortSpeed + overSpeed);
        const double r = SpeedResidual(mid);
        const bool sideOfSwitch = FParallelRunning ? r < 0.0 : r > 0.0;
        if (!sideOfSwitch && MeetsLoad()) {
            SpeedMet = mid;
            return TSwitchSearch::LoadMet;
        }
        if (r > 0.0) {
            shortSpeed = mid;
            shortRunning = FParallelRunning;
        } else {
            overSpeed = mid;
            overRunning = FParallelRunning;
        }
    }
    if (shortRunning || !overRunning || overSpeed - shortSpeed > ParallelSwitchSpeedTolerance)
        return TSwitchSearch::NotFound;
    // The two sides are calculated once more as the levels report them, their
    // capacities converted into displacement shares. Those runs rate the
    // compressors in another order, which moves the flash gas by a trifle:
    // right at the switch a side may land on the other side of it. Each side
    // then moves away from the switch, by steps that grow, within the speed
    // range, until it lies where the search found it.
    const auto runSide = [this, ConvSpeedCap, SpeedMin, SpeedMax](double Speed, bool Running, double Away,
                                                                  TkemPackResults& Side) {
        for (const double step : ParallelSwitchSideSteps) {
            FInputCap[0] = std::clamp(Speed + Away * step, SpeedMin, SpeedMax);
            RunCombination(FInputCap, ConvSpeedCap);
            if (FParallelRunning == Running)
                break;
        }
        FCycleCalc->TranscriticalGbp().StoreResults(Side);
        return FParallelRunning == Running;
    };
    TkemPackResults off;
    TkemPackResults on;
    const bool offHolds = runSide(shortSpeed, false, -1.0, off);
    const bool onHolds = runSide(overSpeed, true, 1.0, on);
    const double QeCst = FInputData.QeCst;
    // A side whose MT evaporators would give back heat (the pack there cannot
    // carry the LT heat alone) is no state the pack runs in.
    const std::size_t mtEvap = state_points::booster::MtEvapIn;
    if (!offHolds || !onHolds || !(off.Qe < QeCst && on.Qe > QeCst) || off.mDot[mtEvap] < 0.0 || on.mDot[mtEvap] < 0.0)
        return TSwitchSearch::NotFound;
    FMinCalc.Assign(off);
    FMaxCalc.Assign(on);
    SetWeightsFromQe();
    FWarnings.Include(wItPackOnOff);
    return TSwitchSearch::Weighed;
}

} // namespace glacimo
