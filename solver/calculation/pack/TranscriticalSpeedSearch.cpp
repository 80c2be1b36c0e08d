//! The speed search of a transcritical pack whose first compressor is
//! continuous or speed-controlled: the speed that meets the load within a
//! bracket of capacity combinations and, with parallel compressors, the
//! searches that follow where their switch lies in the way (held running,
//! across the switch of each of their steps, the bypass valve alone).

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
//! The MT evaporators get their own load within this share of it, or within
//! MtEvaporatorLoadSlack_W where that is larger: the whole duty's tolerance
//! would take a small load's whole share (12 W of 24.5 kW against 20 W).
constexpr double MtEvaporatorLoadShare = 0.01;
constexpr double MtEvaporatorLoadSlack_W = 1.0;
//! Share of that slack the search takes, leaving room for the runs after it.
constexpr double MtEvaporatorSlackUsed = 0.5;
//! Share of the load the MT evaporators carry beyond the LT heat where the
//! speed search's point left them giving heat back, and the residual within
//! which that load is met: their flow then lies within a millionth or two of
//! the suction flow's order, never below 0.
constexpr double NilMtEvaporatorShare = 1e-6;
constexpr double NilMtEvaporatorTolerance = 2e-7;
//! Secant passes, at most, for that load.
constexpr int NilMtEvaporatorPasses = 20;
//! Width to which the speed at which the parallel compressors switch on is
//! narrowed down. Units: as the speed compressor's capacity (% or Hz).
constexpr double ParallelSwitchSpeedTolerance = 0.01;
//! Halvings of the stretch between the sides of the parallel compressors'
//! switch, at most: a whole speed range narrowed far below the tolerance.
constexpr int ParallelSwitchBisections = 40;
//! Steps by which a side of the parallel compressors' switch moves away from
//! it when its level's run lands on the other side. Units: as the speed.
constexpr double ParallelSwitchSideSteps[] = {0.0, 0.01, 0.03, 0.1, 0.3, 1.0};
//! Steps by which a side moves on beyond the end of the speed range, within
//! the speed compressor's own range, where no step within it holds the side's
//! state (either state holds across that end). Units: as the speed.
constexpr double ParallelSwitchBeyondSteps[] = {0.01, 0.03, 0.1, 0.3, 1.0, 3.0, 10.0};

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
    // With more than one parallel compressor each further one that switches
    // on makes such a jump as well: the speeds are kept per step.
    if (FIntermediateLoad == TIntermediateLoad::Parallel && !FForceBypassValve && !FForceParallelCompressors &&
        !FHoldParallel)
        Search.Record(C, FParallelStep, r);
    return r;
}

bool TkemCompressorPackCalculationTrans::SameOtherUnits(int Lower, int Upper) const
{
    const TkemCapCombination& lower = FPackComb.Items(Lower).CapComb;
    const TkemCapCombination& upper = FPackComb.Items(Upper).CapComb;
    return lower.size() == upper.size() && std::equal(lower.begin() + 1, lower.end(), upper.begin() + 1);
}

int TkemCompressorPackCalculationTrans::ParallelStepOf(const TkemPackResults& Level)
{
    return static_cast<int>(
        std::count_if(Level.CompCap_it.begin(), Level.CompCap_it.end(), [](double cap) { return cap > 0.0; }));
}

bool TkemCompressorPackCalculationTrans::MeetsLoad() const
{
    const double QeFound = FCycleCalc->TranscriticalGbp().Qe();
    return std::fabs(FInputData.QeCst - QeFound) <= SearchTolerance() * FInputData.QeCst;
}

double TkemCompressorPackCalculationTrans::SearchTolerance() const
{
    const double QeMt = FInputData.QeMtEvap;
    const double QeCst = FInputData.QeCst;
    if (!(QeMt > 0.0) || !(QeCst > 0.0))
        return SpeedSearchTolerance;
    const double slack = MtEvaporatorSlackUsed * std::max(MtEvaporatorLoadShare * QeMt, MtEvaporatorLoadSlack_W);
    return std::min(SpeedSearchTolerance, slack / QeCst);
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
    const bool sameSpeed = std::fabs(lo - hi) <= 0.01;
    if (sameSpeed) {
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
    if (FIntermediateLoad == TIntermediateLoad::Parallel && !sameSpeed && SameOtherUnits(FMinCap, FMaxCap)) {
        // The bracket's levels are the pack at the two ends of the range.
        search.LoLevelStep = ParallelStepOf(FMinCalc);
        search.HiLevelStep = ParallelStepOf(FMaxCalc);
        search.LoLevelShortfall_W = FInputData.QeCst - FMinCalc.Qe;
        search.HiLevelShortfall_W = FInputData.QeCst - FMaxCalc.Qe;
    }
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
    if (!met && !weighed)
        weighed = WeighAcrossCapacityJump();
    if (met && !weighed)
        KeepMtEvaporatorsFromGivingBack(search.Converts, search.Hi);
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

void TkemCompressorPackCalculationTrans::KeepMtEvaporatorsFromGivingBack(bool Converts, double SpeedMax)
{
    namespace sp = state_points::booster;
    OrvekCycleCalcTranscriticalGbp& cycle = FCycleCalc->TranscriticalGbp();
    TkemPackResults found;
    cycle.StoreResults(found);
    const double mEvap = found.mDot[sp::MtEvapIn];
    const double speed = FInputCap.at(0);
    if (!(mEvap < 0.0) || !(SpeedMax > speed))
        return;
    // The load that carries the LT heat and a trifle more through the MT
    // evaporators, met closely: a speed a hair higher than the one found.
    // The LT heat the cycle carries may exceed the one in the requirement by
    // what the LT stage's liquid had still to settle: the lifted point meets
    // the requirement raised by the heat they gave back (their flow nil
    // rather than the requirement met to the watt), or the point found stays.
    const double QeCst = FInputData.QeCst;
    const double heatBack = -mEvap * (found.H[sp::MtEvapOut] - found.H[sp::MtEvapIn]);
    FInputData.QeCst = found.Qe + heatBack + NilMtEvaporatorShare * QeCst;
    const auto residual = [this, Converts](double C) { return SpeedResidual(C, Converts); };
    double X = speed;
    const bool settled = SecantSettled(X, NilMtEvaporatorPasses, NilMtEvaporatorTolerance, residual, speed, SpeedMax);
    FInputData.QeCst = std::max(QeCst, FInputData.QeCst);
    const bool meets = MeetsLoad();
    FInputData.QeCst = QeCst;
    TkemPackResults lifted;
    cycle.StoreResults(lifted);
    if (!settled || !(lifted.mDot[sp::MtEvapIn] >= 0.0) || !meets)
        SpeedResidual(speed, Converts);
}

bool TkemCompressorPackCalculationTrans::WeighAcrossCapacityJump()
{
    // The capacity jumps where the MT suction gas crosses the highest
    // superheat the compressors admit: beyond it they are rated at the
    // superheat the selection server falls back to, several kelvin lower, and
    // liquid injection cools the gas to it, which costs capacity. Near that
    // speed either state holds, and a load between them is met by none. The
    // pack alternates between a state short of the load (the bracket's lower
    // level) and the point found beyond it.
    OrvekCycleCalcTranscriticalGbp& cycle = FCycleCalc->TranscriticalGbp();
    const double QeCst = FInputData.QeCst;
    if (!(cycle.Qe() > QeCst) || !(FMinCalc.Qe < QeCst))
        return false;
    TkemPackResults over;
    cycle.StoreResults(over);
    if (over.mDot[state_points::booster::MtEvapIn] < 0.0)
        return false;
    FMaxCalc.Assign(over);
    FWarnings = {};
    SetWeightsFromQe();
    return true;
}

bool TkemCompressorPackCalculationTrans::SearchSpeed(TSpeedSearch& Search, bool IgnoreFreq)
{
    FWarnings = {};
    const auto residual = [this, &Search](double C) { return SearchResidual(C, Search); };
    Search.X = (Search.Lo + Search.Hi) / 2.0;
    Search.Found = SecantSettled(Search.X, 50, SearchTolerance(), residual, Search.Lo, Search.Hi, !Search.Converts);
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
    if (Search.SpeedOn() < 0.0 && runEnd(hi))
        return false;
    if (Search.SpeedOff() < 0.0 && runEnd(rangeLo))
        return false;
    double met = 0.0;
    switch (SearchAcrossParallelSteps(Search, lo, hi, met)) {
    case TSwitchSearch::Weighed: return true;
    case TSwitchSearch::LoadMet:
        found = true;
        X = met;
        return false;
    case TSwitchSearch::NotFound: break;
    }
    // No switch to alternate across (the parallel compressors never fit
    // within the flash gas where the load lies): the bypass valve alone then
    // carries the flash gas.
    FForceBypassValve = true;
    double Xb = (lo + hi) / 2.0;
    if (SecantSettled(Xb, 50, SearchTolerance(), residual, lo, hi, settle) && MeetsLoad()) {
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
    if (SecantSettled(X, 50, SearchTolerance(), converted, SpeedMin, SpeedMax) && MeetsLoad())
        return;
    SpeedResidual(Speed, true);
}

TkemCompressorPackCalculationTrans::TSwitchSearch
TkemCompressorPackCalculationTrans::SearchAcrossParallelSteps(const TSpeedSearch& Search, double SpeedMin,
                                                              double SpeedMax, double& SpeedMet)
{
    // The switch the load falls into lies between a step met short of the
    // load and a higher one met beyond it: the highest step met short first,
    // with the lowest speed met beyond the load at any step above it.
    for (int a = static_cast<int>(Search.ShortAt.size()) - 1; a >= 0; --a) {
        int b = 0;
        const double over = Search.OverAbove(a, b);
        if (Search.ShortAt[static_cast<std::size_t>(a)] < 0.0 || over < 0.0)
            continue;
        const TSwitchSearch result = SearchAcrossParallelSwitch(Search.ShortAt[static_cast<std::size_t>(a)], a, over, b,
                                                                SpeedMin, SpeedMax, Search.Converts, SpeedMet);
        if (result != TSwitchSearch::NotFound)
            return result;
    }
    // The bracket's levels are the pack at the ends of the speed range, run
    // from the states of the combinations below and above: where the runs of
    // the search land at another step there (either holds there), the switch
    // lies between a level and the runs beyond the load (short of it) at a
    // higher (lower) step.
    if (Search.LoLevelStep >= 0 && Search.LoLevelShortfall_W > 0.0) {
        int b = 0;
        const double over = Search.OverAbove(Search.LoLevelStep, b);
        if (over >= 0.0) {
            const TSwitchSearch result = SearchAcrossParallelSwitch(Search.Lo, Search.LoLevelStep, over, b, SpeedMin,
                                                                    SpeedMax, Search.Converts, SpeedMet);
            if (result != TSwitchSearch::NotFound)
                return result;
        }
    }
    if (Search.HiLevelStep >= 0 && Search.HiLevelShortfall_W < 0.0) {
        int a = 0;
        const double under = Search.ShortBelow(Search.HiLevelStep, a);
        if (under >= 0.0)
            return SearchAcrossParallelSwitch(under, a, Search.Hi, Search.HiLevelStep, SpeedMin, SpeedMax,
                                              Search.Converts, SpeedMet);
    }
    return TSwitchSearch::NotFound;
}

TkemCompressorPackCalculationTrans::TSwitchSearch
TkemCompressorPackCalculationTrans::SearchAcrossParallelSwitch(double SpeedShort, int StepShort, double SpeedOver,
                                                               int StepOver, double SpeedMin, double SpeedMax,
                                                               bool ConvSpeedCap, double& SpeedMet)
{
    // Bisection on the sign of the residual, from the side short of the load
    // (the parallel compressors at the lower step) to the side beyond it (at
    // the higher step). A speed between them where the pack runs at a step
    // other than the side whose sign its residual has (at the lower step and
    // beyond the load, at the higher one and short of it) still narrows the
    // stretch: the load then lies on the stretch of one step, whose capacity
    // rises steadily with the speed, and a speed that meets it there is the
    // answer. Where both steps hold over a stretch (SpeedOver not above
    // SpeedShort) the two ends of it are the sides as they are.
    double shortSpeed = SpeedShort;
    int shortStep = StepShort;
    double overSpeed = SpeedOver;
    int overStep = StepOver;
    for (int k = 0; k < ParallelSwitchBisections; ++k) {
        if (shortStep < overStep && overSpeed - shortSpeed <= ParallelSwitchSpeedTolerance)
            break;
        const double mid = 0.5 * (shortSpeed + overSpeed);
        const double r = SpeedResidual(mid);
        const bool sideOfSwitch = FParallelStep >= StepOver ? r < 0.0 : FParallelStep <= StepShort && r > 0.0;
        if (!sideOfSwitch && MeetsLoad()) {
            SpeedMet = mid;
            return TSwitchSearch::LoadMet;
        }
        if (r > 0.0) {
            shortSpeed = mid;
            shortStep = FParallelStep;
        } else {
            overSpeed = mid;
            overStep = FParallelStep;
        }
    }
    if (shortStep >= overStep || overSpeed - shortSpeed > ParallelSwitchSpeedTolerance)
        return TSwitchSearch::NotFound;
    // The two sides are calculated once more as the levels report them, their
    // capacities converted into displacement shares. Those runs rate the
    // compressors in another order, which moves the flash gas by a trifle:
    // right at the switch a side may land on the other side of it. Each side
    // then moves away from the switch, by steps that grow, within the speed
    // range, until it lies where the search found it.
    // Where either state holds over the end of the speed range, the side
    // lies beyond it: the steps go on there, within the speed compressor's
    // own range.
    const TkemCompressorModel& first = FPack->GetCompressor(0);
    const auto runSide = [this, ConvSpeedCap, SpeedMin, SpeedMax, &first](double Speed, int Step, double Away,
                                                                          TkemPackResults& Side) {
        const auto holds = [&](double C) {
            FInputCap[0] = C;
            RunCombination(FInputCap, ConvSpeedCap);
            return FParallelStep == Step;
        };
        bool held = false;
        for (const double step : ParallelSwitchSideSteps) {
            if ((held = holds(std::clamp(Speed + Away * step, SpeedMin, SpeedMax))))
                break;
        }
        const double end = Away < 0.0 ? SpeedMin : SpeedMax;
        const double limit = Away < 0.0 ? first.MinCapacity() : first.MaxCapacity();
        for (const double step : ParallelSwitchBeyondSteps) {
            if (held || Away * (limit - end) <= 0.0)
                break;
            const double C = end + Away * step;
            held = holds(Away < 0.0 ? std::max(C, limit) : std::min(C, limit));
        }
        FCycleCalc->TranscriticalGbp().StoreResults(Side);
        return held;
    };
    TkemPackResults off;
    TkemPackResults on;
    const bool offHolds = runSide(shortSpeed, shortStep, -1.0, off);
    const bool onHolds = runSide(overSpeed, overStep, 1.0, on);
    const double QeCst = FInputData.QeCst;
    // A side whose MT evaporators would give back heat (the pack there cannot
    // carry the LT heat alone) is no state the pack runs in.
    const std::size_t mtEvap = state_points::booster::MtEvapIn;
    if (!offHolds || !onHolds || !(off.Qe < QeCst && on.Qe > QeCst) || on.mDot[mtEvap] < 0.0)
        return TSwitchSearch::NotFound;
    // Where the capacity below the switch is short even of the LT heat (the
    // flash gas the MT compressors take there leaves them no room for it),
    // no speed of the bracket below the switch runs: the pack alternates
    // between the bracket's lower level (the pack off where that cannot
    // carry the LT heat either) and the pack above the switch.
    if (!(off.mDot[mtEvap] < 0.0))
        FMinCalc.Assign(off);
    // The parallel compressors switch with the pack's alternation where the
    // two states run different steps of them.
    const bool itAlternates = ParallelStepOf(FMinCalc) != ParallelStepOf(on);
    FMaxCalc.Assign(on);
    SetWeightsFromQe();
    if (itAlternates)
        FWarnings.Include(wItPackOnOff);
    return TSwitchSearch::Weighed;
}

} // namespace glacimo
