//! The runs of a transcritical pack's speed search by the step of its
//! parallel compressors, and the switch they bracket. A pack whose capacity
//! rises with the speed of its speed compressor and jumps up at each speed
//! where a further parallel compressor switches on: where the load falls
//! into such a jump, the search then narrows the switch down from the runs it
//! made. The switch lies above every run short of the load at the lower step
//! and below every run beyond the load at a higher step, so the bracket it
//! starts from is the highest of the first and the lowest of the second: the
//! narrowest the runs allow, with no run between them. Once the lowest run
//! short of the load was kept instead, which widened the bracket and let the
//! levels weighed across the switch move by up to 0.6 % of the power.

#include "calculation/pack/ParallelStepRuns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace glacimo {
namespace {

//! A pack along the speed of its speed compressor (Hz): the speeds at which
//! the parallel compressors step up, the capacity per hertz (W/Hz) and the
//! jump of each step (W), and the load (W).
struct SteppedPack {
    const char* name;
    std::vector<double> switches;
    double perHz_W;
    double jump_W;
    double load_W;

    int StepAt(double C) const
    {
        int step = 0;
        for (const double s : switches)
            step += C >= s ? 1 : 0;
        return step;
    }
    double QeAt(double C) const { return perHz_W * C + jump_W * StepAt(C); }
    //! The switch whose jump holds the load, and the step below it; -1
    //! where the load lies on a stretch of one step.
    int StepBelowLoad() const
    {
        for (std::size_t k = 0; k < switches.size(); ++k) {
            const double s = switches[k];
            if (perHz_W * s + jump_W * k < load_W && load_W < perHz_W * s + jump_W * (k + 1))
                return static_cast<int>(k);
        }
        return -1;
    }
};

void PrintTo(const SteppedPack& p, std::ostream* os)
{
    *os << p.name;
}

const SteppedPack Packs[] = {
    // One parallel compressor switching on at 40 Hz: 40,000 W below, 48,000
    // above; the load in between.
    {"oneStep", {40.0}, 1000.0, 8000.0, 44000.0},
    // Three switching on at 32, 41 and 50 Hz; the load in the second jump.
    {"threeStepsLoadInTheSecondJump", {32.0, 41.0, 50.0}, 800.0, 5000.0, 40000.0},
    // The load in the third jump, at the top of the range.
    {"threeStepsLoadInTheThirdJump", {32.0, 41.0, 50.0}, 800.0, 5000.0, 52000.0},
};

class ParallelStepRunsAlongTheSpeed : public ::testing::TestWithParam<SteppedPack> {};

// Runs drawn anywhere in the speed range, in any order and number: the
// bracket holds the switch the load falls into, and no run lies inside it.
TEST_P(ParallelStepRunsAlongTheSpeed, BracketTheSwitchClosestWithTheirRuns)
{
    constexpr double SpeedMin = 25.0, SpeedMax = 70.0;
    constexpr int Sequences = 200;
    const SteppedPack& pack = GetParam();
    const int a = pack.StepBelowLoad();
    ASSERT_GE(a, 0);
    const double theSwitch = pack.switches[static_cast<std::size_t>(a)];
    std::mt19937 gen(20240611u);
    std::uniform_real_distribution<double> speed(SpeedMin, SpeedMax);
    std::uniform_int_distribution<int> count(2, 40);
    int bracketed = 0;
    for (int n = 0; n < Sequences; ++n) {
        TParallelStepRuns runs;
        std::vector<double> speeds;
        std::ostringstream order;
        for (int k = count(gen); k > 0; --k) {
            const double C = speed(gen);
            speeds.push_back(C);
            order << " " << C;
            runs.Record(C, pack.StepAt(C), (pack.load_W - pack.QeAt(C)) / pack.load_W);
        }
        SCOPED_TRACE("runs at" + order.str());
        // With the parallel compressors off: the closest runs off and short,
        // and running and beyond the load.
        double off = -1.0, on = -1.0;
        for (const double C : speeds) {
            const bool short_ = pack.QeAt(C) < pack.load_W;
            if (pack.StepAt(C) == 0 && short_ && C > off)
                off = C;
            if (pack.StepAt(C) > 0 && !short_ && (on < 0.0 || C < on))
                on = C;
        }
        EXPECT_EQ(runs.SpeedOff(), off);
        EXPECT_EQ(runs.SpeedOn(), on);
        int b = -1;
        const double over = runs.OverAbove(a, b);
        const double below = static_cast<std::size_t>(a) < runs.ShortAt.size() ? runs.ShortAt[a] : -1.0;
        if (below < 0.0 || over < 0.0)
            continue;
        ++bracketed;
        EXPECT_GT(b, a);
        EXPECT_LT(below, theSwitch);
        EXPECT_GE(over, theSwitch);
        const auto inside =
            std::count_if(speeds.begin(), speeds.end(), [&](double C) { return C > below && C < over; });
        EXPECT_EQ(inside, 0) << "runs inside the bracket " << below << " to " << over;
        int atShort = -1;
        EXPECT_EQ(runs.ShortBelow(a + 1, atShort), below);
        EXPECT_EQ(atShort, a);
    }
    // Most sequences met both sides of the switch.
    EXPECT_GT(bracketed, Sequences / 2);
}

INSTANTIATE_TEST_SUITE_P(Packs, ParallelStepRunsAlongTheSpeed, ::testing::ValuesIn(Packs),
                         [](const ::testing::TestParamInfo<SteppedPack>& row) { return row.param.name; });

} // namespace
} // namespace glacimo
