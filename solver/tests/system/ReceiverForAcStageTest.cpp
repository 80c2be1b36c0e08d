// The receiver feeds the AC evaporators: where the intermediate temperature
// asked for does not lie above the AC evaporating temperature the receiver is
// held 1 K above it, and the MT stage says that its receiver pressure was
// limited. Configurations 1 (standard booster) and 3 (economiser injection).

#include "../exports/ExportsTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace glacimo::test {
namespace {

constexpr double T0 = 273.15;
constexpr std::int32_t WarnFlashTankPressureLimited = 1 << 10;

struct ReceiverCase {
    std::int32_t cycle;
    double TintermC;
    double acLoad_W;
    bool raised; //!< the receiver is held above the AC evaporators
};

class ReceiverForAcStage : public ::testing::TestWithParam<ReceiverCase> {
protected:
    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};
};

TEST_P(ReceiverForAcStage, MtStageSaysThatTheReceiverWasRaised)
{
    const ReceiverCase c = GetParam();
    example::ExamplePoint p = example::DesignPoint(c.cycle, T0 + 25.0);
    p.Stages.push_back({CSOLVER_STAGE_IT, {2005}});
    p.Inputs.TeAC = T0 + 5.0;
    p.Inputs.Tinterm = T0 + c.TintermC;
    p.Inputs.QeReqIT = c.acLoad_W;
    const std::int32_t id = S.Create(p);
    ASSERT_GE(id, 0);
    ASSERT_EQ(S.Calculate(id, p.Inputs), CSOLVER_SUCCESS);
    StageResults mt;
    ASSERT_EQ(S.Results(id, CSOLVER_STAGE_MT, CSOLVER_LEVEL_WEIGHTED, mt), CSOLVER_SUCCESS);
    EXPECT_EQ((mt.Warnings & WarnFlashTankPressureLimited) != 0, c.raised) << example::WarningNames(mt.Warnings);
    EXPECT_EQ(F.ProjectClose(id), CSOLVER_SUCCESS);
}

INSTANTIATE_TEST_SUITE_P(
    BoosterAndEconomiser, ReceiverForAcStage,
    ::testing::Values(ReceiverCase{STANDARD_BOOSTER, 5.0, 20e3, true}, ReceiverCase{STANDARD_BOOSTER, 2.0, 20e3, true},
                      ReceiverCase{STANDARD_BOOSTER, 8.0, 20e3, false}, ReceiverCase{STANDARD_BOOSTER, 5.0, 0.0, false},
                      ReceiverCase{TAVRIN_QVI_ECO, 5.0, 20e3, true}, ReceiverCase{TAVRIN_QVI_ECO, 2.0, 20e3, true},
                      ReceiverCase{TAVRIN_QVI_ECO, 8.0, 20e3, false}, ReceiverCase{TAVRIN_QVI_ECO, 5.0, 0.0, false}),
    [](const ::testing::TestParamInfo<ReceiverCase>& info) {
        const ReceiverCase& c = info.param;
        return "config" + std::to_string(c.cycle) + "_receiver" + std::to_string(static_cast<int>(c.TintermC)) +
               "C_AC" + std::to_string(static_cast<int>(c.acLoad_W / 1e3)) + "kW";
    });

} // namespace
} // namespace glacimo::test
