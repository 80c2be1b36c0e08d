#include "calculation/system/StoppedStages.h"

#include "calculation/cycles/StatePoints.h"
#include "calculation/pack/PackResultLevels.h"

#include <algorithm>

namespace glacimo {

namespace {

// Every layout numbers the MT compressors' suction alike.
static_assert(static_cast<int>(state_points::booster::Suction) == static_cast<int>(state_points::two_stage::Suction));

//! Result of a pack standing still at TAmbK (K): no energy, no state
//! points, no compressor (main, AC or parallel) and no fan running.
void StandingStill(TkemPackResults& R, double TAmbK)
{
    R.ZeroEnergy(TAmbK);
    for (TkemCapCombination* running : {&R.CompCap, &R.CompSpeed, &R.CompCap_it, &R.CompSpeed_it, &R.FanSpeed})
        std::fill(running->begin(), running->end(), 0.0);
}

//! True when R shows anything of a pack at work: power, capacity, a flow at
//! a state point or a compressor at a capacity.
bool ShowsAnythingRunning(const TkemPackResults& R)
{
    const auto nonZero = [](double v) { return v != 0.0; };
    return nonZero(R.PackPerf.WComp) || nonZero(R.PackPerfIt.WComp) || nonZero(R.Qe) || nonZero(R.Qe_it) ||
           std::any_of(R.mDot.begin(), R.mDot.end(), nonZero) ||
           std::any_of(R.CompCap.begin(), R.CompCap.end(), nonZero) ||
           std::any_of(R.CompCap_it.begin(), R.CompCap_it.end(), nonZero);
}

bool AnyLevelRunning(TkemPackResultLevels& Levels)
{
    return ShowsAnythingRunning(Levels.MinCalc()) || ShowsAnythingRunning(Levels.MaxCalc()) ||
           ShowsAnythingRunning(Levels.WeightCalc());
}

void StopLevels(TkemPackResultLevels& Levels, double TAmbK)
{
    for (TkemPackResults* level : {&Levels.MinCalc(), &Levels.MaxCalc(), &Levels.WeightCalc()})
        StandingStill(*level, TAmbK);
    Levels.SetWeights(0.0, Levels.PropWeight(), 0.0, Levels.WeightMt());
}

} // namespace

bool MtMovesNoRefrigerant(const TkemPackResults& MtWeighted)
{
    return !(MtWeighted.mDot[state_points::booster::Suction] > 0.0);
}

bool StopStagesOnStoppedMt(TkemPackResultLevels& Mt, TkemPackResultLevels& Lt, double TAmbK)
{
    // A plant that had nothing to do shows nothing running, and keeps its
    // levels as its calculation left them.
    if (!MtMovesNoRefrigerant(Mt.WeightCalc()) || !(AnyLevelRunning(Mt) || AnyLevelRunning(Lt)))
        return false;
    StopStages(Mt, Lt, TAmbK);
    return true;
}

void StopStages(TkemPackResultLevels& Mt, TkemPackResultLevels& Lt, double TAmbK)
{
    StopLevels(Mt, TAmbK);
    StopLevels(Lt, TAmbK);
}

} // namespace glacimo
