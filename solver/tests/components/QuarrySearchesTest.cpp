/*
 * Checks the narrowing of server statuses and the searches for speed, injection pressure and
 * superheat without any server. Each search receives a probe that refuses values beyond a known
 * limit with a chosen status and records what it was asked. The tests then compare the value found
 * with that limit and tolerance, and the recorded probes with the expected first value, count or
 * end. A found value normally lies on the accepted side of the limit.
 */
#include "components/selection/QuarrySearches.h"
#include "components/selection/QuarryStatus.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace glacimo::quarry {
namespace {

//! A probe that records its values and answers `refused` where `refuses` says so.
struct ScriptedProbe {
    std::function<bool(double)> refuses;
    TQuarryStatus refused;
    std::vector<double> probes;

    // The returned probe keeps a pointer to this object, which must therefore outlive the search
    // and stay in place.
    TQuarryProbe Probe()
    {
        return [this](double x) {
            // Recorded before the answer, so refused values count as probes too.
            probes.push_back(x);
            return refuses(x) ? refused : TQuarryStatus{0};
        };
    }
};

TEST(QuarryStatusNarrowing, KeepsTheSignAndNeverTurnsAFailureIntoSuccess)
{
    EXPECT_EQ(NarrowQuarryStatus(0), 0);
    EXPECT_EQ(NarrowQuarryStatus(-23), -23);
    EXPECT_EQ(NarrowQuarryStatus(19), 19);
    // The low byte of 256 and of -256 is 0: success. Clamped they stay failures.
    EXPECT_EQ(NarrowQuarryStatus(256), 127);
    // Negative values clamp to the lower end, so the sign survives.
    EXPECT_EQ(NarrowQuarryStatus(-256), -128);
    EXPECT_EQ(NarrowQuarryStatus(-32768), -128);
}

TEST(FindMaxSpeed, OneProbeWhenTheMaximumIsAccepted)
{
    ScriptedProbe server{[](double) { return false; }, -23, {}};
    EXPECT_DOUBLE_EQ(FindMaxSpeed(server.Probe(), 50.0, 70.0), 70.0);
    EXPECT_EQ(server.probes, std::vector<double>{70.0});
}

// The result of 60 is unprobed, so the caller's own rating has to show whether the server accepts
// it.
TEST(FindMaxSpeed, MainsFrequencyNeverProbedWhenTheMaximumBelowItIsRefused)
{
    ScriptedProbe server{[](double) { return true; }, -23, {}};
    EXPECT_DOUBLE_EQ(FindMaxSpeed(server.Probe(), 60.0, 55.0), 60.0);
    EXPECT_EQ(server.probes, std::vector<double>{55.0});
}

TEST(FindMaxSpeed, BisectsToWithinOneHertzBelowTheRefusedSpeeds)
{
    for (const int code : {-23, -18, -1}) {
        SCOPED_TRACE(code);
        // The cast is required: braces do not allow narrowing a non-constant int to the status
        // type.
        ScriptedProbe server{[](double hz) { return hz > 63.4; }, static_cast<TQuarryStatus>(code), {}};
        const double found = FindMaxSpeed(server.Probe(), 50.0, 90.0);
        EXPECT_LE(found, 63.4);
        EXPECT_GT(found, 63.4 - 1.0);
    }
    // Any other status passes the probe.
    ScriptedProbe other{[](double hz) { return hz > 63.4; }, -15, {}};
    EXPECT_DOUBLE_EQ(FindMaxSpeed(other.Probe(), 50.0, 90.0), 90.0);
}

TEST(FindMaxSpeed, NonFiniteBoundEndsWithoutProbing)
{
    ScriptedProbe server{[](double) { return true; }, -23, {}};
    // With NaN as the maximum the mains frequency comes back and no NaN reaches the server.
    EXPECT_DOUBLE_EQ(FindMaxSpeed(server.Probe(), 50.0, std::numeric_limits<double>::quiet_NaN()), 50.0);
    EXPECT_TRUE(server.probes.empty());
}

TEST(FindMinSpeed, BisectsToWithinThreeTenthsAboveTheRefusedSpeeds)
{
    // -18 and -1 also start the search for the maximum speed; -22 and -17 are tested for the
    // minimum alone.
    for (const int code : {-22, -18, -17, -1}) {
        SCOPED_TRACE(code);
        ScriptedProbe server{[](double hz) { return hz < 35.0; }, static_cast<TQuarryStatus>(code), {}};
        const double found = FindMinSpeed(server.Probe(), 50.0, 25.0);
        EXPECT_GE(found, 35.0);
        EXPECT_LT(found, 35.3);
        // The lowest speed is tried first, since its acceptance would make a bisection needless.
        EXPECT_DOUBLE_EQ(server.probes.front(), 25.0);
    }
}

TEST(FindInjectionPressure, TooHighEndsBelowTheRefusedPressures)
{
    ScriptedProbe server{[](double bar) { return bar > 42.0; }, 18, {}};
    const double found = FindInjectionPressure(server.Probe(), TInjectionPressureFault::TooHigh, 26.0, 55.0);
    // 55 lies inside the bracket of 27 to 70 bar, so the search begins at the given start.
    EXPECT_DOUBLE_EQ(server.probes.front(), 55.0);
    EXPECT_LE(found, 42.0);
    EXPECT_GT(found, 42.0 - 0.1);
}

TEST(FindInjectionPressure, TooLowEndsAboveTheRefusedPressures)
{
    ScriptedProbe server{[](double bar) { return bar < 38.0; }, 19, {}};
    // A start outside suction + 1 .. 70 bar begins in the middle of that bracket.
    const double found = FindInjectionPressure(server.Probe(), TInjectionPressureFault::TooLow, 26.0, 80.0);
    // The start of 80 is replaced by 48.5 bar.
    EXPECT_DOUBLE_EQ(server.probes.front(), (27.0 + 70.0) / 2.0);
    EXPECT_GE(found, 38.0);
    EXPECT_LT(found, 38.1);
}

TEST(FindMaxSuperheat, EndsAtTheWholeKelvinWhenAccepted)
{
    ScriptedProbe server{[](double k) { return k > 12.0; }, -16, {}};
    EXPECT_DOUBLE_EQ(FindMaxSuperheat(server.Probe(), 45.0), 12.0);
    // A start of 45 K is cut to the upper bound of 30 K before the first probe.
    EXPECT_DOUBLE_EQ(server.probes.front(), 30.0);
}

TEST(FindMaxSuperheat, KeepsTheBisectionResultWhenTheWholeKelvinIsRefused)
{
    ScriptedProbe server{[](double k) { return k > 12.3; }, -16, {}};
    const double found = FindMaxSuperheat(server.Probe(), 20.0);
    EXPECT_LE(found, 12.3);
    // The accepted result lies between 11.8 and 12.3 K, so a refused rounding must not replace it.
    EXPECT_GT(found, 12.3 - 0.5);
}

TEST(FindMaxSuperheat, EndsAtItsLowerBoundWhenEverySuperheatIsRefused)
{
    ScriptedProbe server{[](double) { return true; }, -16, {}};
    // The bound is returned although it was refused, so a result alone does not prove acceptance.
    EXPECT_DOUBLE_EQ(FindMaxSuperheat(server.Probe(), 30.0), MinSearchSuperheatK);
    // 30, 28, ..., 2, 0: the descent probes the bound once and stops.
    EXPECT_EQ(server.probes.size(), 16u);
    EXPECT_DOUBLE_EQ(server.probes.back(), MinSearchSuperheatK);
}

TEST(FindMinSuperheat, EndsWithinOneKelvinAboveTheRefusedSuperheats)
{
    ScriptedProbe server{[](double k) { return k < 7.2; }, -6, {}};
    const double found = FindMinSuperheat(server.Probe(), 2.0);
    EXPECT_GE(found, 7.2);
    // The start of 2 K is refused, and the result may exceed the limit of 7.2 K by less than 1 K.
    EXPECT_LT(found, 8.2);
    EXPECT_DOUBLE_EQ(server.probes.front(), 2.0);
}

TEST(FindMinSuperheat, ThirtyKelvinWhenNothingBelowIsAccepted)
{
    ScriptedProbe server{[](double) { return true; }, -6, {}};
    // 30 K is an assumed end value, which this probe would refuse as well; the caller learns that
    // from its own rating.
    EXPECT_DOUBLE_EQ(FindMinSuperheat(server.Probe(), 5.0), 30.0);
}

} // namespace
} // namespace glacimo::quarry
