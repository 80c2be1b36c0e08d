#pragma once
// Test support of the diagram tests: the real solver's design point of one
// configuration at 30 °C ambient, with the fluid file of the application folder.

#include "support/RealSolverDesign.h"
#include "vaprix/vaprix.h"

#include "platform/ApplicationFolder.h"

#include <gtest/gtest.h>

#include <string>

//! Calculates the design point of `c` in a new solver project and gives its
//! state points of every level. The project stays open under `id` for
//! further queries; the caller closes it.
inline void design_point(const glacimo::desktop::test_support::Configuration& c,
                         glacimo::desktop::CSolverCyclePointsPartLoads& all, int32_t& id)
{
    using namespace glacimo::desktop;
    using namespace glacimo::desktop::test_support;
    const std::string folder = glacimo::platform::applicationFolder() + "/VAPRIX_FLUIDS/";
    ASSERT_EQ(set_fluid_path(folder.c_str()), 0);
    CSolverWrapper solver;
    CSolverCycleIoObj constants;
    ASSERT_EQ(solver.GetCurrentConstants(constants), CSOLVER_SUCCESS);
    ASSERT_EQ(solver.ProjectCreate(id, c.cycle), CSOLVER_SUCCESS);
    for (const StageProducts& s : c.stages)
        for (const long product : s.products)
            ASSERT_EQ(solver.AddProductToStage(id, s.stage, product), CSOLVER_SUCCESS);
    ASSERT_TRUE(calculated(solver.Calculate(id, design_inputs(c, kC + 30.0), constants)));
    ASSERT_EQ(solver.GetStatePoints(id, all), CSOLVER_SUCCESS);
}
