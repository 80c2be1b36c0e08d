// A missing compressor-selection server, switched inside the solver: the
// exports linked from the static solver library (the shared library carries
// its own hidden copy of the automation layer, out of a test's reach).

#include "ExportsTestSupport.h"

#include <comshim/Testing.h>

#include <gtest/gtest.h>

namespace glacimo::test {
namespace {

TEST(UnregisteredServer, FirstCalculateReportsTheComponentLibrary)
{
    const client::SolverFunctions linked = LinkedFunctions();
    const SolverClient s(linked);
    const example::ExamplePoint p = example::DesignPoint(STANDARD_BOOSTER);
    const std::int32_t id = s.Create(p);
    comshim::test_hooks::set_server_registered(false);
    EXPECT_EQ(s.Calculate(id, p.Inputs), CSOLVER_COMPONENT_LIBRARY_ERROR);
    comshim::test_hooks::set_server_registered(true);
    StageResults r;
    EXPECT_EQ(s.Results(id, CSOLVER_STAGE_MT, 0, r), CSOLVER_CANCELLED_OR_NO_RESULTS);
    EXPECT_EQ(s.Calculate(id, p.Inputs), CSOLVER_SUCCESS);
}

} // namespace
} // namespace glacimo::test
