// The subcooling that holds a plant back: through the real solver, the
// boosters and the injection systems over subcritical ambients and the
// subcooling field's whole range (0 to 150 K). No gas cooler cools its
// liquid below the air: the plant runs at every subcooling, its outlet held
// at the air where the subcooling asks for a colder one. The results name
// the subcooling exactly there, and never stop the plant for it (a
// subcooling of 75 K and more once put the outlet below the triple point of
// R744, and the plant delivered nothing). Skipped while the solver library
// lacks its exports.

#include "results/evaluation/SubcoolingLimit.h"

#include "support/RealSolverDesign.h"
#include "vaprix/vaprix.h"

#include "platform/ApplicationFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace glacimo::desktop {
namespace {

using namespace test_support;

//! The plant delivers nothing: no stage with a capacity or a power (a stage
//! without compressors has no figures).
bool delivers_nothing(const CSolverCycleOutputs& outputs)
{
    for (const CSolverStageOutputs& stage : outputs)
        if (stage.Qe > 0.0 || stage.WComp > 0.0)
            return false;
    return true;
}

class SubcoolingLimit : public ::testing::TestWithParam<Configuration> {
protected:
    void SetUp() override
    {
        const std::string missing = missing_solver_exports();
        if (!missing.empty())
            GTEST_SKIP() << missing;
        const std::string folder = glacimo::platform::applicationFolder() + "/VAPRIX_FLUIDS/";
        ASSERT_EQ(set_fluid_path(folder.c_str()), 0);
    }
};

TEST_P(SubcoolingLimit, IsNamedWhereTheOutletIsHeldAtTheAirOnly)
{
    const Configuration& c = GetParam();
    CSolverWrapper solver;
    CSolverCycleIoObj constants;
    ASSERT_EQ(solver.GetCurrentConstants(constants), CSOLVER_SUCCESS);
    int32_t id = -1;
    ASSERT_EQ(solver.ProjectCreate(id, c.cycle), CSOLVER_SUCCESS);
    for (const StageProducts& s : c.stages)
        for (const long product : s.products)
            ASSERT_EQ(solver.AddProductToStage(id, s.stage, product), CSOLVER_SUCCESS);
    int named = 0, notNamed = 0;
    for (const double Tamb_C : {-10.0, 0.0, 10.0, 16.0}) {
        for (double DTsc = 0.0; DTsc <= 150.0; DTsc += 5.0) {
            CSolverCycleInputs in = design_inputs(c, kC + Tamb_C);
            in.DTsc = DTsc;
            SCOPED_TRACE(testing::Message() << "ambient " << Tamb_C << " °C, subcooling " << DTsc << " K");
            ASSERT_TRUE(calculated(solver.Calculate(id, in, constants)));
            CSolverCycleOutputsPartLoads outputs;
            ASSERT_TRUE(calculated(solver.GetResults(id, outputs)));
            CSolverCyclePointsPartLoads points;
            ASSERT_TRUE(calculated(solver.GetStatePoints(id, points)));
            const CSolverCycleOutputs& weighted = outputs[CSOLVER_LEVEL_WEIGHTED];
            // The plant runs, whatever the subcooling.
            EXPECT_FALSE(delivers_nothing(weighted));
            EXPECT_FALSE(subcoolingStopsThePlant(in, weighted));
            // Named exactly where the subcritical outlet asked lies below the
            // air (these plants run subcritical at these ambients).
            const bool belowTheAir = subcriticalOutlet_K(in) < in.Tamb;
            EXPECT_EQ(subcoolingHeldAtTheAmbient(in, points[CSOLVER_LEVEL_WEIGHTED]), belowTheAir)
                << "outlet asked " << subcriticalOutlet_K(in) - kC << " °C";
            (belowTheAir ? named : notNamed) += 1;
        }
    }
    EXPECT_GT(named, 0);
    EXPECT_GT(notNamed, 0);
    EXPECT_EQ(solver.ProjectClose(id), CSOLVER_SUCCESS);
}

INSTANTIATE_TEST_SUITE_P(BoostersAndInjectionSystems, SubcoolingLimit,
                         ::testing::Values(configurations()[0], configurations()[1], configurations()[2],
                                           configurations()[3]),
                         [](const ::testing::TestParamInfo<Configuration>& row) {
                             return "configuration_" + std::to_string(row.param.cycle);
                         });

} // namespace
} // namespace glacimo::desktop
