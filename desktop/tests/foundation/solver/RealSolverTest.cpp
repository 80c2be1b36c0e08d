// The binding against the real solver library of the application folder: one
// design point per system configuration with catalogue compressors, cancelling
// from another thread, and the solver's state points against the fluid
// helpers. Skipped while the library does not export the solver's functions.
#include "foundation/fluid/FluidHelpers.h"
#include "foundation/solver/SolverWrapper.h"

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

constexpr double kC = 273.15; // K at 0 °C
constexpr double kBar = 1e5;  // Pa per bar

//! Why the real solver cannot be driven yet; empty when it can.
std::string missing_solver_exports() {
    platform::DynamicLibrary library(platform::inApplicationFolder(kSolverLibraryFileName));
    if (!library.isLoaded()) {
        return library.errorText();
    }
    for (const char* name : {"GetCurrentConstants", "ProjectCreate", "ProjectClose",
                             "AddProductToStage", "Calculate", "CancelCalculation", "GetResults",
                             "GetStatePoints"}) {
        if (library.symbol(name) == nullptr) {
            return std::string("the solver library does not export ") + name + " yet";
        }
    }
    return {};
}

//! Catalogue compressors of one stage (product ids of the selection server,
//! 400 V / 3 / 50 Hz), one entry per unit.
struct StageProducts {
    CSolverStage stage;
    std::vector<long> products;
};

//! A design point of one system configuration: the program's default inputs
//! with loads that the chosen compressors can carry.
struct Configuration {
    CSolverCycle cycle;
    double QeLT_W;
    double QeMT_W;
    //! IT load (W), or for the parallel types 1 - the minimum flash-bypass share.
    double QeIT;
    std::vector<StageProducts> stages;
};

void PrintTo(const Configuration& c, std::ostream* os) { *os << "configuration " << c.cycle; }

const std::vector<Configuration>& configurations() {
    static const std::vector<Configuration> list = {
        // CTL-100 (LT), 2 x CTM-180 (MT), CTI-045 (air conditioning).
        {STANDARD_BOOSTER, 10e3, 50e3, 10e3,
         {{CSOLVER_STAGE_LT, {3007}}, {CSOLVER_STAGE_MT, {1021, 1021}}, {CSOLVER_STAGE_IT, {2001}}}},
        // CTL-100, 2 x CTM-180, CTI-090 (parallel compression).
        {BOOSTER_PARALLEL, 10e3, 50e3, 0.0,
         {{CSOLVER_STAGE_LT, {3007}}, {CSOLVER_STAGE_MT, {1021, 1021}}, {CSOLVER_STAGE_IT, {2005}}}},
        // CTL-100, 2 x QJ28KD-TE (economiser injection), CTI-090.
        {TAVRIN_QVI_ECO, 10e3, 50e3, 0.0,
         {{CSOLVER_STAGE_LT, {3007}}, {CSOLVER_STAGE_MT, {6005, 6005}}, {CSOLVER_STAGE_IT, {2005}}}},
        // CTL-100, 2 x QJ28KD-TF (flash-tank injection).
        {TAVRIN_QVI_FLASHTANK, 10e3, 50e3, 0.0,
         {{CSOLVER_STAGE_LT, {3007}}, {CSOLVER_STAGE_MT, {5005, 5005}}}},
        // ULT-030 and UMT-090 condensing units.
        {COND_UNIT_QVI, 2e3, 12e3, 0.0, {{CSOLVER_STAGE_LT, {9001}}, {CSOLVER_STAGE_MT, {7003}}}},
    };
    return list;
}

//! The program's default inputs (metric defaults of the input pages) at the
//! given ambient temperature.
CSolverCycleInputs design_inputs(const Configuration& c, double Tamb_K) {
    CSolverCycleInputs in;
    in.TeLT = kC - 35.0;
    in.TeMT = kC - 5.0;
    in.TeAC = kC + 5.0;
    // Flash tank at 40 bar: its dew temperature, as the main window sets it.
    in.Tinterm = dew_temperature("R744", 40 * kBar);
    in.Tamb = Tamb_K;
    in.QeReqLT = c.QeLT_W;
    in.QeReqMT = c.QeMT_W;
    in.QeReqIT = c.QeIT;
    in.DTshLT = 10.0;
    in.DTshLT_add = 0.0;
    in.DTshMT = 10.0;
    in.DTshMT_add = 0.0;
    in.DTshIT = 10.0;
    in.DTshIT_add = 0.0;
    // Gauge limits less their safety margins, as absolute pressures.
    in.PMaxReceiver = (70.0 - 7.0) * kBar + 101325.0;
    in.PMaxGasCooler = (135.0 - 13.5) * kBar + 101325.0;
    in.PgcFixed = -2.0; // optimum-COP control
    in.T_sc_min = kC + 10.0;
    in.T_sc_max = kC + 26.0;
    in.T_tc_min = kC + 29.0;
    in.DTsc = 3.0;
    in.DT_amb_sc = 6.0;
    in.DT_amb_tc = 2.0;
    in.DTltDesupMax = 0.0;
    in.TMtHrOut = 0.0; // no heat recovery
    in.EtaSubcooler = 0.0;
    in.DTshSubcooler = 0.0;
    in.DTpinchEcon = 3.0;
    in.DTshEvi = 10.0;
    in.TDiscMax = kC + 135.0;
    in.CU_VarSpeedLt = 3000.0 / 60.0;
    in.CU_VarSpeedMt = 3000.0 / 60.0;
    in.CU_FixedSpeedMt = 0;
    return in;
}

bool calculated(CSolverStatus status) {
    return status == CSOLVER_SUCCESS || status == CSOLVER_ENVELOPE_EXCEEDED;
}

class RealSolver : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string missing = missing_solver_exports();
        if (!missing.empty()) {
            GTEST_SKIP() << missing;
        }
        const std::string folder = platform::applicationFolder() + "/VAPRIX_FLUIDS/";
        ASSERT_EQ(set_fluid_path(folder.c_str()), 0);
    }

    //! A project of `c` with its compressors; -1 after a failure.
    int32_t create_project(const Configuration& c) {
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

class RealSolverConfiguration : public RealSolver,
                                public ::testing::WithParamInterface<Configuration> {};

TEST_P(RealSolverConfiguration, ADesignPointFillsEveryLevelAndStageTheSystemHas) {
    const Configuration& c = GetParam();
    CSolverCycleIoObj constants;
    constants.values.fill(std::nan(""));
    ASSERT_EQ(solver_.GetCurrentConstants(constants), CSOLVER_SUCCESS);
    for (const double value : constants.values) {
        EXPECT_TRUE(std::isfinite(value));
    }

    const int32_t id = create_project(c);
    ASSERT_GE(id, 0);
    const CSolverStatus status = solver_.Calculate(id, design_inputs(c, kC + 30.0), constants);
    ASSERT_TRUE(calculated(status)) << status;

    CSolverCycleOutputsPartLoads outputs;
    EXPECT_TRUE(calculated(solver_.GetResults(id, outputs)));
    const bool hasItStage = c.cycle != TAVRIN_QVI_FLASHTANK && c.cycle != COND_UNIT_QVI;
    ASSERT_EQ(outputs.size(), 3);
    for (int level = 0; level < 3; ++level) {
        ASSERT_EQ(outputs[level].size(), 3);
        for (const CSolverStage stage : {CSOLVER_STAGE_LT, CSOLVER_STAGE_MT, CSOLVER_STAGE_IT}) {
            SCOPED_TRACE("level " + std::to_string(level) + " stage " + std::to_string(stage));
            const CSolverStageOutputs& r = outputs[level][stage];
            if (stage == CSOLVER_STAGE_IT && !hasItStage) {
                EXPECT_EQ(r.status, CSOLVER_INVALID_STAGE);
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
        for (int k = 50; k < 100; ++k) {
            EXPECT_TRUE(std::isnan(level_points.points[k].h)) << "point " << k + 1;
        }
        if (c.cycle == STANDARD_BOOSTER) {
            // Both evaporator inlets expand from one liquid line.
            EXPECT_EQ(level_points.points[25].h, level_points.points[12].h);
        }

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
    EXPECT_EQ(solver_.ProjectClose(id), CSOLVER_PROJECT_NOT_FOUND);
    EXPECT_EQ(solver_.Calculate(id, design_inputs(c, kC + 30.0), constants),
              CSOLVER_PROJECT_NOT_FOUND);
}

INSTANTIATE_TEST_SUITE_P(Configurations, RealSolverConfiguration,
                         ::testing::ValuesIn(configurations()),
                         [](const ::testing::TestParamInfo<Configuration>& param) {
                             return "configuration_" + std::to_string(param.param.cycle);
                         });

TEST_F(RealSolver, CancellingFromAnotherThreadEndsTheCalculation) {
    const Configuration& c = configurations().front();
    CSolverCycleIoObj constants;
    ASSERT_EQ(solver_.GetCurrentConstants(constants), CSOLVER_SUCCESS);
    const int32_t id = create_project(c);
    ASSERT_GE(id, 0);

    // The calculation on a thread of its own with an instance of its own, as
    // the calculation worker does.
    std::future<CSolverStatus> running = std::async(std::launch::async, [&] {
        const CSolverWrapper worker;
        CSolverCycleIoObj workerConstants;
        worker.GetCurrentConstants(workerConstants);
        return worker.Calculate(id, design_inputs(c, kC + 30.0), workerConstants);
    });
    const CSolverWrapper canceller;
    EXPECT_EQ(canceller.CancelCalculation(id), CSOLVER_SUCCESS);
    // A hang shows as a failure after a generous minute, not as a stuck run.
    ASSERT_EQ(running.wait_for(std::chrono::minutes(1)), std::future_status::ready);
    const CSolverStatus status = running.get();
    EXPECT_TRUE(status == CSOLVER_SUCCESS || status == CSOLVER_CANCELLED_OR_NO_RESULTS)
        << status;
    EXPECT_EQ(solver_.ProjectClose(id), CSOLVER_SUCCESS);
}

//! The solver's temperatures of one result level, which the binding does not keep.
std::vector<double> solver_temperatures(int32_t id, int level) {
    platform::DynamicLibrary library(platform::inApplicationFolder(kSolverLibraryFileName));
    using GetStatePointsFn = int32_t (*)(int32_t, int32_t, int32_t, int32_t, double*);
    const auto fn = library.function<GetStatePointsFn>("GetStatePoints");
    std::vector<double> T(CSOLVER_MAX_STATE_POINTS, std::nan(""));
    if (fn == nullptr ||
        fn(id, STATE_POINT_TEMPERATURE, level, CSOLVER_MAX_STATE_POINTS, T.data()) != 0) {
        ADD_FAILURE() << "no temperatures";
    }
    return T;
}

TEST_F(RealSolver, StatePointsAgreeWithTheFluidHelpers) {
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
            const std::vector<double> T = solver_temperatures(id, level);
            for (int k = 0; k < CSOLVER_MAX_STATE_POINTS; ++k) {
                const CSolverStatePoint& point = points[level].points[k];
                // Points the system does not use hold -1e100.
                if (!(point.h > -1e99 && point.p > 0.0)) {
                    continue;
                }
                SCOPED_TRACE("level " + std::to_string(level) + " point " +
                             std::to_string(k + 1));
                FluidState state;
                ASSERT_TRUE(fill_fluid_state_ph("R744", point.p, point.h, state))
                    << point.p << " Pa, " << point.h << " J/kg";
                EXPECT_NEAR(state.T, T[k], 0.05);
                ++used;
            }
        }
        EXPECT_GT(used, 0);
        EXPECT_EQ(solver_.ProjectClose(id), CSOLVER_SUCCESS);
    }
}

} // namespace
} // namespace glacimo::desktop
