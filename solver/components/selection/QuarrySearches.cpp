#include "components/selection/QuarrySearches.h"

#include "components/selection/QuarryRatingUnits.h"

#include <algorithm>
#include <cmath>

namespace glacimo::quarry {

namespace {

constexpr double SuperheatSearchTopK = 30.0;
constexpr double InjectionSearchTopBar = 70.0;

} // namespace

double FindMaxSpeed(const TQuarryProbe& probeSpeedHz, double mainsHz, double maxSpeedHz) {
    double good = mainsHz;
    double bad = maxSpeedHz;
    if (!std::isfinite(bad)) {
        return good;
    }
    double x = bad;
    for (int probe = 0; probe < MaxSearchProbes; ++probe) {
        if (StatusIn(probeSpeedHz(x), {-23, -18, -1})) {
            bad = x;
        } else {
            good = x;
        }
        if (bad - good < 1.0) {
            break;
        }
        x = (good + bad) / 2.0;
    }
    return good;
}

double FindMinSpeed(const TQuarryProbe& probeSpeedHz, double mainsHz, double minSpeedHz) {
    double good = mainsHz;
    double bad = minSpeedHz;
    if (!std::isfinite(bad)) {
        return good;
    }
    double x = bad;
    for (int probe = 0; probe < MaxSearchProbes; ++probe) {
        if (StatusIn(probeSpeedHz(x), {-22, -18, -17, -1})) {
            bad = x;
        } else {
            good = x;
        }
        if (good - bad < 0.3) {
            break;
        }
        x = (good + bad) / 2.0;
    }
    return good;
}

double FindInjectionPressure(const TQuarryProbe& probeInjectionBar, TInjectionPressureFault fault,
                             double suctionBar, double currentBar) {
    double low = suctionBar + 1.0;
    double high = InjectionSearchTopBar;
    // Written as a negated range test so that a non-finite start also falls back
    // to the middle of the bracket.
    double x = (currentBar >= low && currentBar <= high) ? currentBar : (low + high) * 0.5;
    const bool tooHigh = fault == TInjectionPressureFault::TooHigh;
    const int failure = tooHigh ? 18 : 19;
    for (int probe = 0; probe < MaxSearchProbes; ++probe) {
        const bool failed = probeInjectionBar(x) == failure;
        if (tooHigh == failed) {
            high = x;
        } else {
            low = x;
        }
        if (high - low < 0.1) {
            break;
        }
        x = (low + high) / 2.0;
    }
    return tooHigh ? low : high;
}

double FindMaxSuperheat(const TQuarryProbe& probeSuperheatK, double currentK) {
    const auto passes = [&probeSuperheatK](double superheatK) {
        return probeSuperheatK(superheatK) != -16;
    };
    double x = std::isnan(currentK) ? SuperheatSearchTopK : std::min(currentK, SuperheatSearchTopK);
    double bad = x;
    double good = x;
    // Descent in 2 K steps until the server accepts a superheat. Below the lower
    // bound no superheat is tried: the server refuses them all.
    for (;;) {
        if (passes(x)) {
            x -= 0.1;
            good = x;
            break;
        }
        bad = x;
        if (x <= MinSearchSuperheatK) {
            return MinSearchSuperheatK;
        }
        x = std::max(x - 2.0, MinSearchSuperheatK);
    }
    for (int probe = 0; probe < MaxSearchProbes; ++probe) {
        if (passes(x)) {
            good = x;
        } else {
            bad = x;
        }
        if (bad - good < 0.5) {
            break;
        }
        x = (good + bad) / 2.0;
    }
    const double wholeK = std::ceil(good);
    return passes(wholeK) ? wholeK : good;
}

double FindMinSuperheat(const TQuarryProbe& probeSuperheatK, double currentK) {
    double good = SuperheatSearchTopK;
    double bad = currentK;
    double x = bad;
    for (int probe = 0; probe < MaxSearchProbes; ++probe) {
        if (probeSuperheatK(x) == -6) {
            bad = x;
        } else {
            good = x;
        }
        if (good - bad < 1.0) {
            break;
        }
        x = (good + bad) / 2.0;
    }
    return good;
}

} // namespace glacimo::quarry
