// The binding against the real solver library of the application folder: one
// design point per system configuration with catalogue compressors, cancelling
// from another thread, and the solver's state points against the fluid
// helpers. Skipped while the library does not export the solver's functions.
#include "foundation/fluid/FluidHelpers.h"
#include "foundation/solver/SolverWrapper.h"
#include "support/RealSolverDesign.h"

#include "platform/ApplicationFolder.h"
#include "platform/DynamicLibrary.h"
#include "vaprix/vaprix.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <future>
#include <ostream>
#include <string>
#include <vector>

namespace glacimo::desktop {
namespace {

using namespace test_support;

// Decides in SetUp() whether the tests can run at all, and gives them one binding and a way to
// build a project. A test that creates a project closes it itself, since no TearDown() does.
class RealSolver : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string missing = missing_solver_exports();
        if (!missing.empty()) {
            // Skipping returns from SetUp() at once and keeps the test body from running, so the
            // fluid path below is set only where the solver is there to be tested.
            GTEST_SKIP() << missing;
        }
        const std::string folder = platform::applicationFolder() + "/VAPRIX_FLUIDS/";
        // A fatal failure here also keeps the test body from running, so no test goes on without
        // its fluid data.
        ASSERT_EQ(set_fluid_path(folder.c_str()), 0);
    }

    //! A project of `c` with its compressors; -1 after a failure.
    int32_t create_project(const Configuration& c)
    {
        // The start value is what a caller sees if no id is written. The checks below are EXPECT
        // because ASSERT cannot be used in a function that returns a value; callers therefore
        // assert that the id is not negative.
        int32_t id = -1;
        EXPECT_EQ(solver_.ProjectCreate(id, c.cycle), CSOLVER_SUCCESS);
        for (const StageProducts& s : c.stages) {
            for (const long product : s.products) {
                EXPECT_EQ(solver_.AddProductToStage(id, s.stage, product), CSOLVER_SUCCESS)
                    << "stage " << s.stage << " product " << product;
            }
        }
        return id;
    }

    CSolverWrapper solver_;
};

// Adds the configuration as a parameter to the fixture, so the skip in SetUp() holds for each
// configuration too.
class RealSolverConfiguration : public RealSolver, public ::testing::WithParamInterface<Configuration> {};

TEST_P(RealSolverConfiguration, ADesignPointFillsEveryLevelAndStageTheSystemHas)
{
    const Configuration& c = GetParam();
    CSolverCycleIoObj constants;
    // NaN beforehand makes a constant that the solver leaves unwritten fail the check for finite
    // values.
    constants.values.fill(std::nan(""));
    ASSERT_EQ(solver_.GetCurrentConstants(constants), CSOLVER_SUCCESS);
    for (const double value : constants.values) {
        EXPECT_TRUE(std::isfinite(value));
    }

    const int32_t id = create_project(c);
    ASSERT_GE(id, 0);
    // Temperatures go in as kelvin: kC + 30.0 is an ambient of 30 °C.
    const CSolverStatus status = solver_.Calculate(id, design_inputs(c, kC + 30.0), constants);
    ASSERT_TRUE(calculated(status)) << status;

    CSolverCycleOutputsPartLoads outputs;
    EXPECT_TRUE(calculated(solver_.GetResults(id, outputs)));
    // Two of the configurations have no IT stage. Their IT records must say CSOLVER_INVALID_STAGE,
    // yet the overall result checked above still counts as calculated.
    const bool hasItStage = c.cycle != TAVRIN_QVI_FLASHTANK && c.cycle != COND_UNIT_QVI;
    ASSERT_EQ(outputs.size(), 3);
    for (int level = 0; level < 3; ++level) {
        ASSERT_EQ(outputs[level].size(), 3);
        for (const CSolverStage stage : {CSOLVER_STAGE_LT, CSOLVER_STAGE_MT, CSOLVER_STAGE_IT}) {
            SCOPED_TRACE("level " + std::to_string(level) + " stage " + std::to_string(stage));
            const CSolverStageOutputs& r = outputs[level][stage];
            if (stage == CSOLVER_STAGE_IT && !hasItStage) {
                EXPECT_EQ(r.status, CSOLVER_INVALID_STAGE);
                // The values of a stage the system lacks carry no result, so only its status is
                // checked.
                continue;
            }
            EXPECT_TRUE(calculated(r.status)) << r.status;
            EXPECT_TRUE(std::isfinite(r.Qe) && std::isfinite(r.WComp) && std::isfinite(r.Tamb));
            EXPECT_EQ(r.Warnings.size(), 13);
        }
    }

    CSolverCyclePointsPartLoads points;
    ASSERT_EQ(solver_.GetStatePoints(id, points), CSOLVER_SUCCESS);
    ASSERT_EQ(points.size(), 3);
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const CSolverCyclePoints& level_points = points[level];
        EXPECT_EQ(level_points.status, CSOLVER_SUCCESS);
        ASSERT_EQ(level_points.points.size(), 100);
        // Each level's list has 100 entries, but its second half, points 51 to 100, gets no values
        // from the solver and has to stay NaN.
        for (int k = 50; k < 100; ++k) {
            EXPECT_TRUE(std::isnan(level_points.points[k].h)) << "point " << k + 1;
        }
        if (c.cycle == STANDARD_BOOSTER) {
            // Both evaporator inlets expand from one liquid line.
            EXPECT_EQ(level_points.points[CSOLVER_POINT_LT_EVAP_IN].h, level_points.points[CSOLVER_POINT_MT_EVAP_IN].h);
        }

        // Each part comes back as a closed line whose last point repeats its first, so front and
        // back have to match exactly. The size check before them keeps front() and back() off an
        // empty list.
        CSolverCyclePartPoints parts;
        ASSERT_TRUE(solver_.cycle_part_point_indices(level_points, parts));
        ASSERT_EQ(parts.size(), 9);
        for (const CSolverCyclePoints& line : parts) {
            ASSERT_GE(line.points.size(), 2);
            EXPECT_EQ(line.points.back().h, line.points.front().h);
            EXPECT_EQ(line.points.back().p, line.points.front().p);
        }
    }

    EXPECT_EQ(solver_.ProjectClose(id), CSOLVER_SUCCESS);
    // Closing an id that was issued and is already closed succeeds; any other
    // use of it finds no project.
    EXPECT_EQ(solver_.ProjectClose(id), CSOLVER_SUCCESS);
    // The same inputs were accepted before the close, so the changed status comes from the id
    // alone.
    EXPECT_EQ(solver_.Calculate(id, design_inputs(c, kC + 30.0), constants), CSOLVER_PROJECT_NOT_FOUND);
}

INSTANTIATE_TEST_SUITE_P(Configurations, RealSolverConfiguration, ::testing::ValuesIn(configurations()),
                         [](const ::testing::TestParamInfo<Configuration>& param) {
                             // Test names must be unique and free of spaces and punctuation, so
                             // the number of the cycle serves as the name.
                             return "configuration_" + std::to_string(param.param.cycle);
                         });

TEST_F(RealSolver, CancellingFromAnotherThreadEndsTheCalculation)
{
    const Configuration& c = configurations().front();
    CSolverCycleIoObj constants;
    ASSERT_EQ(solver_.GetCurrentConstants(constants), CSOLVER_SUCCESS);
    const int32_t id = create_project(c);
    ASSERT_GE(id, 0);

    // The calculation on a thread of its own with an instance of its own, as
    // the calculation worker does.
    std::future<CSolverStatus> running = std::async(std::launch::async, [&] {
        // A project belongs to the library and not to the wrapper that created it, so this
        // instance can calculate with an id issued to `solver_`.
        const CSolverWrapper worker;
        CSolverCycleIoObj workerConstants;
        worker.GetCurrentConstants(workerConstants);
        return worker.Calculate(id, design_inputs(c, kC + 30.0), workerConstants);
    });
    // A third instance cancels by id alone, without sharing a wrapper with the thread that
    // calculates.
    const CSolverWrapper canceller;
    EXPECT_EQ(canceller.CancelCalculation(id), CSOLVER_SUCCESS);
    // A hang shows as a failure after a generous minute, not as a stuck run.
    ASSERT_EQ(running.wait_for(std::chrono::minutes(1)), std::future_status::ready);
    const CSolverStatus status = running.get();
    // The cancel may land before, during or after the calculation, so both outcomes are right. Any
    // other status is an error.
    EXPECT_TRUE(status == CSOLVER_SUCCESS || status == CSOLVER_CANCELLED_OR_NO_RESULTS) << status;
    // Closed only after get() has returned, when the calculation no longer uses the project.
    EXPECT_EQ(solver_.ProjectClose(id), CSOLVER_SUCCESS);
}

TEST_F(RealSolver, StatePointsAgreeWithTheFluidHelpers)
{
    // Transcritical at 30 °C, subcritical at 5 °C ambient.
    for (const double Tamb_K : {kC + 30.0, kC + 5.0}) {
        SCOPED_TRACE("ambient " + std::to_string(Tamb_K) + " K");
        const Configuration& c = configurations().front();
        CSolverCycleIoObj constants;
        ASSERT_EQ(solver_.GetCurrentConstants(constants), CSOLVER_SUCCESS);
        const int32_t id = create_project(c);
        ASSERT_GE(id, 0);
        ASSERT_TRUE(calculated(solver_.Calculate(id, design_inputs(c, Tamb_K), constants)));
        CSolverCyclePointsPartLoads points;
        ASSERT_EQ(solver_.GetStatePoints(id, points), CSOLVER_SUCCESS);

        int used = 0;
        for (int level = 0; level < 3; ++level) {
            // The points read through the binding hold enthalpy, pressure and mass flow but no
            // temperature, so the solver's temperatures are fetched on their own.
            const std::vector<double> T = solver_temperatures(id, level);
            for (int k = 0; k < CSOLVER_MAX_STATE_POINTS; ++k) {
                const CSolverStatePoint& point = points[level].points[k];
                // Points the system does not use hold -1e100.
                if (!(point.h > -1e99 && point.p > 0.0)) {
                    // The condition is negated so that NaN is skipped too: a comparison with NaN
                    // is false. The marker -1e100 lies below the limit of -1e99 and fails it as
                    // well.
                    continue;
                }
                SCOPED_TRACE("level " + std::to_string(level) + " point " + std::to_string(k + 1));
                FluidState state;
                ASSERT_TRUE(fill_fluid_state_ph("R744", point.p, point.h, state))
                    << point.p << " Pa, " << point.h << " J/kg";
                // The helper finds the temperature from pressure and enthalpy alone, so agreement
                // within 0.05 K shows that the solver's three values describe one state. `T` and
                // the points share the index k.
                EXPECT_NEAR(state.T, T[k], 0.05);
                ++used;
            }
        }
        // Without this the test would pass even if every point had been skipped.
        EXPECT_GT(used, 0);
        EXPECT_EQ(solver_.ProjectClose(id), CSOLVER_SUCCESS);
    }
}

} // namespace
} // namespace glacimo::desktop
