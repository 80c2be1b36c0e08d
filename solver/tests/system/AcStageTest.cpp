// The booster's AC stage through the exports: speed-controlled AC
// compressors whose least speed moves more than the AC load run part of the
// time and deliver the load, no more, drawing the power of the flow they
// move; the stage's two levels share the time; an AC load that nothing can
// serve is reported.

#include "BalanceSheets.h"
#include "../exports/ExportsTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace glacimo::test {
namespace {

constexpr double T0 = 273.15;
constexpr std::int32_t WarnCapTooLow = 1 << 0;
constexpr std::int32_t WarnPackOnOff = 1 << 7;

struct AcCase {
    const char* name;
    std::vector<std::int32_t> it; //!< IT compressors
    double ambC;
    double acLoad_W;
    double TeAcC;
    bool onOff; //!< the AC compressors cycle on and off
};

class AcStage : public ::testing::TestWithParam<AcCase> {
protected:
    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};
};

TEST_P(AcStage, DeliversItsLoadAndSharesTheTimeBetweenItsLevels)
{
    const AcCase c = GetParam();
    example::ExamplePoint p = example::DesignPoint(STANDARD_BOOSTER, T0 + c.ambC);
    p.Stages.push_back({CSOLVER_STAGE_IT, c.it});
    p.Inputs.QeReqIT = c.acLoad_W;
    p.Inputs.TeAC = T0 + c.TeAcC;
    const std::int32_t id = S.Create(p);
    ASSERT_EQ(S.Calculate(id, p.Inputs), CSOLVER_SUCCESS);
    StageResults w, hi, lo;
    ASSERT_EQ(S.Results(id, CSOLVER_STAGE_IT, 0, w), CSOLVER_SUCCESS);
    ASSERT_EQ(S.Results(id, CSOLVER_STAGE_IT, 1, hi), CSOLVER_SUCCESS);
    ASSERT_EQ(S.Results(id, CSOLVER_STAGE_IT, 2, lo), CSOLVER_SUCCESS);
    EXPECT_NEAR(w.Qe, c.acLoad_W, 0.01 * c.acLoad_W);
    EXPECT_NEAR(hi.runTime + lo.runTime, 1.0, 1e-12);
    EXPECT_NEAR(hi.runTime * hi.WComp + lo.runTime * lo.WComp, w.WComp, 1e-6 * w.WComp + 1e-6);
    // Running part of the time shows in the weighted level's run time and
    // the stage's on/off warning.
    EXPECT_EQ((w.Warnings & WarnPackOnOff) != 0, c.onOff) << example::WarningNames(w.Warnings);
    if (c.onOff) {
        EXPECT_LT(w.runTime, 1.0);
        EXPECT_GT(w.runTime, 0.0);
    } else {
        EXPECT_EQ(w.runTime, 1.0);
    }
    // The AC evaporator's flow gives the load; the compressors' power is
    // that of the flow they move (COP of a running AC stage at these lifts).
    ExportedPoints H{}, m{};
    ASSERT_EQ(F.GetStatePoints(id, 1, 0, CSOLVER_MAX_STATE_POINTS, H.data()), CSOLVER_SUCCESS);
    ASSERT_EQ(F.GetStatePoints(id, 4, 0, CSOLVER_MAX_STATE_POINTS, m.data()), CSOLVER_SUCCESS);
    EXPECT_NEAR(m[20] * (H[21] - H[20]), c.acLoad_W, 0.01 * c.acLoad_W);
    EXPECT_GT(w.COP, 2.0);
    EXPECT_LT(w.COP, 20.0);
    EXPECT_EQ(F.ProjectClose(id), CSOLVER_SUCCESS);
}

INSTANTIATE_TEST_SUITE_P(StandardBooster, AcStage,
                         ::testing::Values(AcCase{"speed2011_5kW_at15C", {2011}, 15.0, 5e3, 10.0, true},
                                           AcCase{"speed2011_20kW_at32C", {2011}, 32.0, 20e3, 5.0, true},
                                           AcCase{"fixed2005x2_20kW_at32C", {2005, 2005}, 32.0, 20e3, 5.0, false}),
                         [](const ::testing::TestParamInfo<AcCase>& row) { return std::string(row.param.name); });

//! An AC load that no compressor can serve: the standard booster and the
//! economiser injection without IT compressors report it on stage 3, the
//! configurations without a third stage on the MT stage.
TEST(UnservedAcLoad, IsReportedWhereTheConfigurationShowsIt)
{
    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};
    for (const std::int32_t cycle : {STANDARD_BOOSTER, TAVRIN_QVI_ECO, TAVRIN_QVI_FLASHTANK, COND_UNIT_QVI}) {
        SCOPED_TRACE("configuration " + std::to_string(cycle));
        example::ExamplePoint p = example::DesignPoint(cycle);
        p.Inputs.QeReqIT = 20e3;
        const std::int32_t id = S.Create(p);
        ASSERT_EQ(S.Calculate(id, p.Inputs), CSOLVER_SUCCESS);
        StageResults it, mt;
        const bool thirdStage = cycle == STANDARD_BOOSTER || cycle == TAVRIN_QVI_ECO;
        if (thirdStage) {
            ASSERT_EQ(S.Results(id, CSOLVER_STAGE_IT, 0, it), CSOLVER_SUCCESS);
            EXPECT_EQ(it.Qe, 0.0);
            EXPECT_NE(it.Warnings & WarnCapTooLow, 0) << example::WarningNames(it.Warnings);
        } else {
            EXPECT_EQ(S.Results(id, CSOLVER_STAGE_IT, 0, it), CSOLVER_INVALID_STAGE);
            ASSERT_EQ(S.Results(id, CSOLVER_STAGE_MT, 0, mt), CSOLVER_SUCCESS);
            EXPECT_NE(mt.Warnings & WarnCapTooLow, 0) << example::WarningNames(mt.Warnings);
        }
        EXPECT_EQ(F.ProjectClose(id), CSOLVER_SUCCESS);
    }
}

} // namespace
} // namespace glacimo::test
