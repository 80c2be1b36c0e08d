#include "components/selection/QuarrySearches.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace glacimo::quarry {

namespace {

constexpr double SuperheatSearchTopK = 30.0;
constexpr double InjectionSearchTopBar = 70.0;

//! Side of the refused bound relative to the accepted one.
enum class TRefusedSide { Above, Below };

//! Bisection between an accepted value `good` and a refused value `bad`,
//! starting with a probe at `x`: a passing probe becomes the new `good`, a
//! failing one the new `bad`, until the gap from `good` towards `bad` is below
//! `width` (a gap that is negative from the start ends the search after the
//! first probe). Returns the last accepted value.
double Bisect(const std::function<bool(double)>& passes, double good, double bad, double x, double width,
              TRefusedSide refused)
{
    for (int probe = 0; probe < MaxSearchProbes; ++probe) {
        if (passes(x)) {
            good = x;
        } else {
            bad = x;
        }
        const double gap = refused == TRefusedSide::Above ? bad - good : good - bad;
        if (gap < width) {
            break;
        }
        x = (good + bad) / 2.0;
    }
    return good;
}

//! Acceptance test of a probe: its status is not one of `failures`.
std::function<bool(double)> PassesUnless(const TQuarryProbe& probe, std::initializer_list<int> failures)
{
    return [&probe, codes = std::vector<int>(failures)](double x) {
        const int status = probe(x);
        return std::find(codes.begin(), codes.end(), status) == codes.end();
    };
}

} // namespace

double FindMaxSpeed(const TQuarryProbe& probeSpeedHz, double mainsHz, double maxSpeedHz)
{
    if (!std::isfinite(maxSpeedHz)) {
        return mainsHz;
    }
    return Bisect(PassesUnless(probeSpeedHz, {-23, -18, -1}), mainsHz, maxSpeedHz, maxSpeedHz, 1.0,
                  TRefusedSide::Above);
}

double FindMinSpeed(const TQuarryProbe& probeSpeedHz, double mainsHz, double minSpeedHz)
{
    if (!std::isfinite(minSpeedHz)) {
        return mainsHz;
    }
    return Bisect(PassesUnless(probeSpeedHz, {-22, -18, -17, -1}), mainsHz, minSpeedHz, minSpeedHz, 0.3,
                  TRefusedSide::Below);
}

double FindInjectionPressure(const TQuarryProbe& probeInjectionBar, TInjectionPressureFault fault, double suctionBar,
                             double currentBar)
{
    const double low = suctionBar + 1.0;
    const double high = InjectionSearchTopBar;
    // Written as a negated range test so that a non-finite start also falls back
    // to the middle of the bracket.
    const double x = (currentBar >= low && currentBar <= high) ? currentBar : (low + high) * 0.5;
    // Too high: the accepted side is below (low), the refused side above (high);
    // too low the other way round.
    if (fault == TInjectionPressureFault::TooHigh) {
        return Bisect(PassesUnless(probeInjectionBar, {18}), low, high, x, 0.1, TRefusedSide::Above);
    }
    return Bisect(PassesUnless(probeInjectionBar, {19}), high, low, x, 0.1, TRefusedSide::Below);
}

double FindMaxSuperheat(const TQuarryProbe& probeSuperheatK, double currentK)
{
    const auto passes = PassesUnless(probeSuperheatK, {-16});
    double x = std::isnan(currentK) ? SuperheatSearchTopK : std::min(currentK, SuperheatSearchTopK);
    double bad = x;
    // Descent in 2 K steps until the server accepts a superheat. Below the lower
    // bound no superheat is tried: the server refuses them all.
    while (!passes(x)) {
        bad = x;
        if (x <= MinSearchSuperheatK) {
            return MinSearchSuperheatK;
        }
        x = std::max(x - 2.0, MinSearchSuperheatK);
    }
    x -= 0.1;
    const double good = Bisect(passes, x, bad, x, 0.5, TRefusedSide::Above);
    const double wholeK = std::ceil(good);
    return passes(wholeK) ? wholeK : good;
}

double FindMinSuperheat(const TQuarryProbe& probeSuperheatK, double currentK)
{
    return Bisect(PassesUnless(probeSuperheatK, {-6}), SuperheatSearchTopK, currentK, currentK, 1.0,
                  TRefusedSide::Below);
}

} // namespace glacimo::quarry
