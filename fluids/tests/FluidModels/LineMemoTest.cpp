// The boundary-line memo of the two-phase solves answers exactly what the
// line answers, evaluating each line once per temperature.

#include "FluidModels/LineMemo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using VAPRIX::ErrCodes;
using VAPRIX::LineMemo;

//! A line T -> scale * T that counts its evaluations and fails below 0 K.
class CountingLine final : public VAPRIX::VaprixEquation {
public:
    explicit CountingLine(double scale) : scale_(scale) {}
    ErrCodes value(double T, double& out) const override
    {
        ++calls;
        if (T < 0.0) {
            out = std::numeric_limits<double>::quiet_NaN();
            return VAPRIX::error;
        }
        out = scale_ * T;
        return VAPRIX::noError;
    }
    mutable int calls = 0;

private:
    double scale_;
};

TEST(LineMemo, EachLineOncePerTemperatureWithTheLinesOwnAnswers)
{
    const CountingLine bubble(2.0);
    const CountingLine dew(3.0);
    LineMemo memo;
    double out = 0.0;
    for (int repeat = 0; repeat < 3; ++repeat) {
        ASSERT_EQ(memo.curve(bubble, 250.0, out), VAPRIX::noError);
        EXPECT_EQ(out, 500.0);
        ASSERT_EQ(memo.curve(dew, 250.0, out), VAPRIX::noError);
        EXPECT_EQ(out, 750.0);
        ASSERT_EQ(memo.curve(bubble, 260.0, out), VAPRIX::noError);
        EXPECT_EQ(out, 520.0);
    }
    EXPECT_EQ(bubble.calls, 2);
    EXPECT_EQ(dew.calls, 1);

    // A failure is kept as the failure, and a non-finite value as the
    // checked evaluation reports it.
    EXPECT_EQ(memo.curve(bubble, -1.0, out), VAPRIX::error);
    EXPECT_EQ(memo.curve(bubble, -1.0, out), VAPRIX::error);
    EXPECT_EQ(bubble.calls, 3);
    EXPECT_EQ(memo.curve(dew, std::numeric_limits<double>::infinity(), out), VAPRIX::errOutOfBounds);
}

TEST(LineMemo, ManyTemperaturesStillAnswerCorrectly)
{
    const CountingLine line(1.5);
    LineMemo memo;
    for (int pass = 0; pass < 2; ++pass) {
        for (int k = 0; k < 100; ++k) {
            double out = 0.0;
            ASSERT_EQ(memo.curve(line, 200.0 + k, out), VAPRIX::noError);
            EXPECT_EQ(out, 1.5 * (200.0 + k));
        }
    }
    // More temperatures than the memo keeps: older ones are evaluated again.
    EXPECT_EQ(line.calls, 200);
}

} // namespace
