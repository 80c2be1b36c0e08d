// The subcooling that stops a plant: through the real solver, the boosters
// and the injection systems over subcritical ambients and the subcooling
// field's whole range (0 to 150 K). The results name the
// subcooling exactly where the plant delivers nothing and its outlet would
// lie below the triple point of R744, and never where the plant runs.
// Skipped while the solver library lacks its exports.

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

TEST_P(SubcoolingLimit, IsNamedWhereTheSubcoolingStopsThePlantOnly)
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
    int named = 0, running = 0;
    for (const double Tamb_C : {-10.0, 0.0, 10.0, 16.0}) {
        for (double DTsc = 0.0; DTsc <= 150.0; DTsc += 5.0) {
            CSolverCycleInputs in = design_inputs(c, kC + Tamb_C);
            in.DTsc = DTsc;
            SCOPED_TRACE(testing::Message() << "ambient " << Tamb_C << " °C, subcooling " << DTsc << " K");
            ASSERT_TRUE(calculated(solver.Calculate(id, in, constants)));
            CSolverCycleOutputsPartLoads outputs;
            ASSERT_TRUE(calculated(solver.GetResults(id, outputs)));
            const CSolverCycleOutputs& weighted = outputs[CSOLVER_LEVEL_WEIGHTED];
            const bool stopped = delivers_nothing(weighted);
            const bool below = subcriticalOutlet_K(in) < kR744TriplePoint_K;
            // Never named where the plant runs.
            if (subcoolingStopsThePlant(in, weighted))
                EXPECT_TRUE(stopped && below) << "outlet " << subcriticalOutlet_K(in) - kC << " °C";
            // Where the outlet stays liquid the plant runs, and where it
            // would not the plant stops and the subcooling is named.
            EXPECT_EQ(stopped, below) << "outlet " << subcriticalOutlet_K(in) - kC << " °C";
            EXPECT_EQ(subcoolingStopsThePlant(in, weighted), stopped && below);
            named += subcoolingStopsThePlant(in, weighted) ? 1 : 0;
            running += stopped ? 0 : 1;
        }
    }
    EXPECT_GT(named, 0);
    EXPECT_GT(running, 0);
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
