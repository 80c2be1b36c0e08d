// Stage results, state points and cycle parts read through the binding, against
// the stand-in solver whose outputs are known: stage * 100 + level * 10 + the
// value's position for the eleven stage values, property * 1000 + level * 100
// + k for state point value k.
#include "FakeSolverControl.h"

#include "foundation/solver/SolverWrapper.h"

#include <gtest/gtest.h>

#include <cmath>

namespace glacimo::desktop {
namespace {

using test::fake_solver_path;
using test::FakeSolverControl;

class SolverResults : public ::testing::Test {
protected:
    FakeSolverControl fake_{fake_solver_path()};
    CSolverWrapper wrapper_{fake_solver_path()};
};

TEST_F(SolverResults, EveryLevelAndStageIsFilledWithTheSolversValues)
{
    // The mask is 1 + 4096 + 8192 = 12289. Bit 13 lies just past the 13 flags that the binding
    // keeps.
    fake_.setWarnings((1 << 0) | (1 << 12) | (1 << 13));
    CSolverCycleOutputsPartLoads outputs;
    outputs[7][CSOLVER_STAGE_LT].Qe = 1.0; // emptied by the read

    ASSERT_EQ(wrapper_.GetResults(1, outputs), CSOLVER_SUCCESS);
    // One call for each pair of level and stage: 3 * 3 = 9.
    EXPECT_EQ(fake_.callCount("GetResults"), 9);
    // Key 7, filled above, is gone: the read replaces the map's contents and does not merge into
    // them.
    ASSERT_EQ(outputs.keys(), (QList<int>{0, 1, 2}));
    for (int level = 0; level < 3; ++level) {
        ASSERT_EQ(outputs[level].size(), 3);
        for (const CSolverStage stage : {CSOLVER_STAGE_LT, CSOLVER_STAGE_MT, CSOLVER_STAGE_IT}) {
            SCOPED_TRACE("level " + std::to_string(level) + " stage " + std::to_string(stage));
            const CSolverStageOutputs& r = outputs[level][stage];
            // Stage 2 at level 1 gives 210, so its COP, at position 5, has to read 215. Two fields
            // swapped in the binding would show as a wrong last digit.
            const double base = stage * 100.0 + level * 10.0;
            EXPECT_EQ(r.status, CSOLVER_SUCCESS);
            const double values[] = {r.Qe,  r.QComp,       r.WComp,   r.WFan, r.Current, r.COP,
                                     r.f_Q, r.PackCompCap, r.runTime, r.Tamb, r.QeMin};
            for (int i = 0; i < 11; ++i) {
                EXPECT_EQ(values[i], base + i) << "value " << i;
            }
            // Bits 0 and 12 set, 1 to 11 cleared, 13 not taken over.
            ASSERT_EQ(r.Warnings.size(), 13);
            for (unsigned k = 0; k < 13; ++k) {
                EXPECT_EQ(r.Warnings[k], k == 0 || k == 12) << "bit " << k;
            }
            // A pack of three compressors and two fans in lists of ten.
            ASSERT_EQ(r.CompStatus.size(), 10);
            ASSERT_EQ(r.CompSpeed.size(), 10);
            ASSERT_EQ(r.CompCap.size(), 10);
            ASSERT_EQ(r.FanSpeed.size(), 10);
            EXPECT_EQ(r.CompStatus[2], 3);
            EXPECT_EQ(r.CompStatus[3], 0);
            EXPECT_EQ(r.CompSpeed[2], 52.0);
            EXPECT_TRUE(std::isnan(r.CompSpeed[3]));
            EXPECT_EQ(r.CompCap[0], 100.0);
            EXPECT_EQ(r.FanSpeed[1], 901.0);
            EXPECT_TRUE(std::isnan(r.FanSpeed[2]));
        }
    }
}

TEST_F(SolverResults, OverallStatusIsTheLastFailureExceptAMissingItStage)
{
    struct Failure {
        int level;
        int stage;
        int32_t result;
    };
    // The failures are set as raw result numbers, and `overall` is the status expected from the
    // whole read. Cases are chosen for the exception of the IT stage, for the order of failures
    // and for the mapping of numbers to statuses.
    struct Case {
        const char* name;
        std::vector<Failure> failures;
        CSolverStatus overall;
    };
    // Result 6 is passed over for stage 3 only; at stage 1 or 2 it becomes the overall status.
    // With 3 at level 0 and 12 at level 2 the later one wins, as the levels are read upwards.
    // Number 14 has no status of its own and becomes CSOLVER_UNEXPECTED_ERROR.
    const Case cases[] = {
        {"no IT stage (configurations 4 and 5)", {{0, 3, 6}, {1, 3, 6}, {2, 3, 6}}, CSOLVER_SUCCESS},
        {"invalid LT stage", {{1, 1, 6}}, CSOLVER_INVALID_STAGE},
        {"invalid MT stage", {{2, 2, 6}}, CSOLVER_INVALID_STAGE},
        {"12 at level 2 after 3 at level 0", {{0, 1, 3}, {2, 2, 12}}, CSOLVER_CANCELLED_OR_NO_RESULTS},
        {"envelope exceeded", {{1, 2, 11}}, CSOLVER_ENVELOPE_EXCEEDED},
        {"result out of range", {{0, 2, 14}}, CSOLVER_UNEXPECTED_ERROR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake_.reset();
        for (const Failure& f : c.failures) {
            fake_.setStageResult(f.level, f.stage, f.result);
        }
        CSolverCycleOutputsPartLoads outputs;
        EXPECT_EQ(wrapper_.GetResults(1, outputs), c.overall);
        // Every record is stored whatever its status; the others read 0.
        for (int level = 0; level < 3; ++level) {
            for (int stage = 1; stage <= 3; ++stage) {
                CSolverStatus expected = CSOLVER_SUCCESS;
                for (const Failure& f : c.failures) {
                    if (f.level == level && f.stage == stage) {
                        expected = solver_status_from_result(f.result);
                    }
                }
                EXPECT_EQ(outputs[level][static_cast<CSolverStage>(stage)].status, expected)
                    << "level " << level << " stage " << stage;
            }
        }
    }
}

TEST_F(SolverResults, EnvelopeExceededKeepsTheFilledValuesAndAFailureKeepsTheDefaults)
{
    fake_.setStageResult(0, 2, 11);
    fake_.setStageResult(0, 1, 3);
    CSolverCycleOutputsPartLoads outputs;
    wrapper_.GetResults(1, outputs);
    EXPECT_EQ(outputs[0][CSOLVER_STAGE_MT].Qe, 200.0);
    EXPECT_EQ(outputs[0][CSOLVER_STAGE_MT].CompStatus[0], 1);
    const CSolverStageOutputs& failed = outputs[0][CSOLVER_STAGE_LT];
    EXPECT_TRUE(std::isnan(failed.Qe));
    EXPECT_EQ(failed.CompStatus, QVector<int32_t>(10, 0));
}

TEST(SolverStageOutputs, ResetRestoresTheDefaults)
{
    // Changes a field of each kind first, so that a reset which skips one of them shows.
    CSolverStageOutputs r;
    r.status = CSOLVER_SUCCESS;
    r.COP = 2.5;
    r.Warnings[3] = true;
    r.CompStatus = {1, 2};
    r.FanSpeed.clear();
    r.reset();
    // A record that was never filled must not read as a success, so the default status is an
    // error.
    EXPECT_EQ(r.status, CSOLVER_UNEXPECTED_ERROR);
    EXPECT_TRUE(std::isnan(r.COP));
    // The flags go back to an empty list and not to 13 cleared ones, unlike the compressor and fan
    // lists, which return to ten entries.
    EXPECT_TRUE(r.Warnings.isEmpty());
    EXPECT_EQ(r.CompStatus, QVector<int32_t>(10, 0));
    ASSERT_EQ(r.FanSpeed.size(), 10);
    EXPECT_TRUE(std::isnan(r.FanSpeed[9]));
}

TEST_F(SolverResults, StatePointsGiveThreeLevelsOfOneHundredPointsWithTheLastFiftyNaN)
{
    CSolverCyclePointsPartLoads points;
    ASSERT_EQ(wrapper_.GetStatePoints(1, points), CSOLVER_SUCCESS);
    // Four properties are read one by one for each of three levels: 4 * 3 = 12 calls.
    EXPECT_EQ(fake_.callCount("GetStatePoints"), 12);
    ASSERT_EQ(points.keys(), (QList<int>{0, 1, 2}));
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE(level);
        const CSolverCyclePoints& entry = points[level];
        EXPECT_EQ(entry.status, CSOLVER_SUCCESS);
        ASSERT_EQ(entry.points.size(), 100);
        // Entry n is the solver's point n, unshifted.
        const int last = CSOLVER_MAX_STATE_POINTS - 1;
        // The thousands show which property filled a field: 1 for h, 2 for p and 4 for mDot. The
        // suction point is index 0, so nothing is added for it; at level 2 its h is 1200.
        EXPECT_EQ(entry.points[CSOLVER_POINT_SUCTION].h, 1000.0 + level * 100.0);
        EXPECT_EQ(entry.points[CSOLVER_POINT_MT_EVAP_IN].p, 2000.0 + level * 100.0 + CSOLVER_POINT_MT_EVAP_IN);
        EXPECT_EQ(entry.points[last].mDot, 4000.0 + level * 100.0 + last);
        for (int k = 50; k < 100; ++k) {
            EXPECT_TRUE(std::isnan(entry.points[k].h) && std::isnan(entry.points[k].p) &&
                        std::isnan(entry.points[k].mDot))
                << "point " << k + 1;
        }
    }
}

TEST_F(SolverResults, FailingPressureCallsLeaveNaNPressuresAndEveryLevelReportsThem)
{
    for (int level = 0; level < 3; ++level) {
        // Only the pressure fails. Each property has its own call, so enthalpy and mass flow still
        // arrive and just `p` stays NaN.
        fake_.setPropertyResult(level, CSOLVER_PROP_PRESSURE, 10);
    }
    CSolverCyclePointsPartLoads points;
    EXPECT_EQ(wrapper_.GetStatePoints(1, points), CSOLVER_PRESSURE_LEVELS_INCORRECT);
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(points[level].status, CSOLVER_PRESSURE_LEVELS_INCORRECT);
        ASSERT_EQ(points[level].points.size(), 100);
        const CSolverStatePoint& point = points[level].points[CSOLVER_POINT_MIXED_DISCHARGE];
        EXPECT_EQ(point.h, 1000.0 + level * 100.0 + CSOLVER_POINT_MIXED_DISCHARGE);
        EXPECT_TRUE(std::isnan(point.p));
        EXPECT_EQ(point.mDot, 4000.0 + level * 100.0 + CSOLVER_POINT_MIXED_DISCHARGE);
    }
}

TEST_F(SolverResults, AnEarlierLevelsFailureIsReportedByTheLaterLevels)
{
    // Level 0 loses only its temperature, while level 1 loses all four properties and level 2
    // none. This separates the status of a level from whether it has points.
    fake_.setPropertyResult(0, CSOLVER_PROP_TEMPERATURE, 3);
    for (const int property : {1, 2, 3, 4}) {
        fake_.setPropertyResult(1, property, 12);
    }
    CSolverCyclePointsPartLoads points;
    EXPECT_EQ(wrapper_.GetStatePoints(1, points), CSOLVER_CANCELLED_OR_NO_RESULTS);
    EXPECT_EQ(points[0].status, CSOLVER_PROJECT_NOT_FOUND);
    EXPECT_EQ(points[0].points.size(), 100); // the temperature fills no field
    EXPECT_EQ(points[1].status, CSOLVER_CANCELLED_OR_NO_RESULTS);
    EXPECT_TRUE(points[1].points.isEmpty()); // nothing kept
    // No call failed for level 2; it carries on the status of level 1. A failed status therefore
    // does not mean that the points are missing, and the list itself has to be looked at.
    EXPECT_EQ(points[2].status, CSOLVER_CANCELLED_OR_NO_RESULTS);
    EXPECT_EQ(points[2].points.size(), 100);
}

//! No library there: the cycle parts need none.
std::string unloaded_path()
{
    return platform::inApplicationFolder("libGlacimoNoSuchSolver.so");
}

//! A level of `count` points whose enthalpy is the point number (1-based).
CSolverCyclePoints numbered_points(int count)
{
    CSolverCyclePoints points;
    points.status = CSOLVER_SUCCESS;
    for (int n = 1; n <= count; ++n) {
        CSolverStatePoint point;
        // With the number as enthalpy, the points of a part can be read back as point numbers.
        point.h = n;
        points.points.append(point);
    }
    return points;
}

// Gives the point numbers of a part in drawing order, for points made by numbered_points().
QVector<double> enthalpies(const CSolverCyclePoints& line)
{
    QVector<double> h;
    for (const CSolverStatePoint& point : line.points) {
        h.append(point.h);
    }
    return h;
}

TEST(CyclePartPointIndices, OneHundredPointsGiveNineClosedParts)
{
    CSolverWrapper wrapper(unloaded_path()); // needs no library
    CSolverCyclePartPoints parts;
    ASSERT_TRUE(wrapper.cycle_part_point_indices(numbered_points(100), parts));
    // The solver's 1-based point numbers in drawing order. Each list ends with the number it began
    // with, which closes the line; parts 7 and 8 run out and back along the same points.
    const QMap<int, QVector<double>> expected = {
        {1, {1, 2, 3, 5, 6, 7, 8, 9, 12, 13, 14, 15, 1}},
        {2, {1, 2, 3, 5, 6, 7, 8, 10, 11, 1}},
        {3, {22, 23, 24, 7, 8, 9, 12, 21, 22}},
        {4, {23, 24, 7, 8, 10, 23}},
        {5, {18, 19, 2, 3, 6, 17, 18}},
        {6, {20, 2, 3, 7, 8, 20}},
        {7, {8, 10, 11, 10, 8}},
        {8, {12, 16, 1, 16, 12}},
        {9, {27, 28, 29, 30, 31, 1, 3, 7, 8, 25, 26, 27}},
    };
    ASSERT_EQ(parts.keys(), expected.keys());
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        SCOPED_TRACE(it.key());
        EXPECT_EQ(parts[it.key()].status, CSOLVER_SUCCESS);
        EXPECT_EQ(enthalpies(parts[it.key()]), it.value());
    }
}

TEST(CyclePartPointIndices, MissingPointsAreSkippedAndNamedInTheErrorText)
{
    CSolverWrapper wrapper(unloaded_path());
    CSolverCyclePartPoints parts;
    ASSERT_TRUE(wrapper.cycle_part_point_indices(numbered_points(0), parts));
    ASSERT_EQ(parts.size(), 9);
    for (const CSolverCyclePoints& line : parts) {
        EXPECT_EQ(line.status, CSOLVER_SUCCESS);
        EXPECT_TRUE(line.points.isEmpty());
    }
    // The text keeps the last point skipped. Part 9 comes last and its final point before closing
    // is 26, which is index 25 counted from 0.
    EXPECT_EQ(wrapper.errorText(), "Index out of bounds: 25");

    // With 12 points part 8 keeps 12, 1 and closes; point 16 is skipped.
    ASSERT_TRUE(wrapper.cycle_part_point_indices(numbered_points(12), parts));
    EXPECT_EQ(enthalpies(parts[8]), (QVector<double>{12, 1, 12}));
    EXPECT_EQ(enthalpies(parts[7]), (QVector<double>{8, 10, 11, 10, 8}));
    // A line closes on the first point it kept and not on the first one listed: 22, 23 and 24 are
    // missing here, so part 3 starts and ends at 7.
    EXPECT_EQ(enthalpies(parts[3]), (QVector<double>{7, 8, 9, 12, 7}));

    // A single point is no line to close.
    ASSERT_TRUE(wrapper.cycle_part_point_indices(numbered_points(7), parts));
    // Of part 4's points 23, 24, 7, 8 and 10 only 7 exists, and it is not repeated.
    EXPECT_EQ(enthalpies(parts[4]), (QVector<double>{7}));
}

TEST(CyclePartPointIndices, PointsOfAFailedReadAreRefused)
{
    CSolverWrapper wrapper(unloaded_path());
    CSolverCyclePoints points = numbered_points(100);
    // All 100 points are there, so only the status can be the reason for the refusal.
    points.status = CSOLVER_UNEXPECTED_ERROR;
    CSolverCyclePartPoints parts;
    // An entry under a key that no part uses shows that a refused call leaves the caller's map as
    // it was, neither emptied nor added to.
    parts[42] = CSolverCyclePoints{};
    EXPECT_FALSE(wrapper.cycle_part_point_indices(points, parts));
    EXPECT_EQ(parts.keys(), QList<int>{42});
}

} // namespace
} // namespace glacimo::desktop
