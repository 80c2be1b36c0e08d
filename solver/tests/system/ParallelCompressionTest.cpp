// Parallel compression with one fixed-speed compressor smaller than the
// flash gas, through the exports: it runs at its full volume flow, the bypass
// valve takes the rest, and the plant needs less power than the same booster
// without it. Where it fits within the flash gas only above some speed of the
// MT pack and the load falls into the capacity jump it makes there, it runs
// part of the time. A speed-controlled one whose least speed moves more than
// the flash gas stays off.

#include "BalanceSheets.h"
#include "../exports/ExportsTestSupport.h"

#include "base/CompressorTypes.h"

#include <gtest/gtest.h>

#include <string>

namespace glacimo::test {
namespace {

constexpr double T0 = 273.15;

//! Compressor power of every stage plus the gas-cooler fans, weighted level. Units: W.
double PlantPower(const SolverClient& S, std::int32_t id, bool withIt)
{
    StageResults lt, mt, it;
    EXPECT_EQ(S.Results(id, CSOLVER_STAGE_LT, 0, lt), CSOLVER_SUCCESS);
    EXPECT_EQ(S.Results(id, CSOLVER_STAGE_MT, 0, mt), CSOLVER_SUCCESS);
    double W = lt.WComp + mt.WComp + mt.WFan;
    if (withIt) {
        EXPECT_EQ(S.Results(id, CSOLVER_STAGE_IT, 0, it), CSOLVER_SUCCESS);
        W += it.WComp;
    }
    return W;
}

struct FixedSpeedCase {
    std::int32_t product;
    double ambC;
};

class FixedSpeedParallel : public ::testing::TestWithParam<FixedSpeedCase> {
protected:
    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};
};

TEST_P(FixedSpeedParallel, RunsBesideTheBypassAndSavesPower)
{
    const FixedSpeedCase c = GetParam();
    example::ExamplePoint parallel = example::DesignPoint(BOOSTER_PARALLEL, T0 + c.ambC);
    parallel.Stages.back().Products = {c.product};
    const example::ExamplePoint standard = example::DesignPoint(STANDARD_BOOSTER, T0 + c.ambC);

    const std::int32_t idStd = S.Create(standard);
    ASSERT_EQ(S.Calculate(idStd, standard.Inputs), CSOLVER_SUCCESS);
    const double WStandard = PlantPower(S, idStd, false);

    const std::int32_t idPar = S.Create(parallel);
    ASSERT_EQ(S.Calculate(idPar, parallel.Inputs), CSOLVER_SUCCESS);
    ExportedPoints m{};
    ASSERT_EQ(F.GetStatePoints(idPar, 4, 0, CSOLVER_MAX_STATE_POINTS, m.data()), CSOLVER_SUCCESS);
    StageResults it;
    ASSERT_EQ(S.Results(idPar, CSOLVER_STAGE_IT, 0, it), CSOLVER_SUCCESS);
    // The parallel compressor carries flash gas and draws power; the bypass
    // valve carries the rest of the receiver vapour.
    EXPECT_GT(m[22], 0.0) << "IT suction flow";
    EXPECT_GT(it.WComp, 0.0);
    EXPECT_GT(m[10], 0.0) << "bypass flow";
    EXPECT_NEAR(m[9], m[10] + m[22], 1e-9);
    EXPECT_LT(PlantPower(S, idPar, true), WStandard);
    EXPECT_EQ(F.ProjectClose(idStd), CSOLVER_SUCCESS);
    EXPECT_EQ(F.ProjectClose(idPar), CSOLVER_SUCCESS);
}

INSTANTIATE_TEST_SUITE_P(SmallerThanTheFlashGas, FixedSpeedParallel,
                         ::testing::Values(FixedSpeedCase{2005, 32.0}, FixedSpeedCase{2001, 40.0}),
                         [](const ::testing::TestParamInfo<FixedSpeedCase>& info) {
                             return "product" + std::to_string(info.param.product) + "_at" +
                                    std::to_string(static_cast<int>(info.param.ambC)) + "C";
                         });

//! A speed-controlled parallel compressor whose least speed moves more than
//! the flash gas: it stays off and the bypass valve takes the flash gas, so
//! the plant draws what the same booster without it draws; where the flash
//! gas reaches its least flow it runs and saves power.
struct SpeedControlledCase {
    double ambC;
    bool runs;
};

class SpeedControlledParallel : public ::testing::TestWithParam<SpeedControlledCase> {
protected:
    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};
};

TEST_P(SpeedControlledParallel, RunsOnlyWhereTheFlashGasReachesItsLeastFlow)
{
    const SpeedControlledCase c = GetParam();
    example::ExamplePoint parallel = example::DesignPoint(BOOSTER_PARALLEL, T0 + c.ambC);
    parallel.Stages.back().Products = {2011};
    const example::ExamplePoint standard = example::DesignPoint(STANDARD_BOOSTER, T0 + c.ambC);
    const std::int32_t idStd = S.Create(standard);
    ASSERT_EQ(S.Calculate(idStd, standard.Inputs), CSOLVER_SUCCESS);
    const std::int32_t idPar = S.Create(parallel);
    ASSERT_EQ(S.Calculate(idPar, parallel.Inputs), CSOLVER_SUCCESS);
    ExportedPoints m{};
    ASSERT_EQ(F.GetStatePoints(idPar, 4, 0, CSOLVER_MAX_STATE_POINTS, m.data()), CSOLVER_SUCCESS);
    StageResults it;
    ASSERT_EQ(S.Results(idPar, CSOLVER_STAGE_IT, 0, it), CSOLVER_SUCCESS);
    const double WStandard = PlantPower(S, idStd, false);
    const double WParallel = PlantPower(S, idPar, true);
    if (c.runs) {
        EXPECT_GT(m[22], 0.0) << "IT suction flow";
        EXPECT_LT(WParallel, WStandard);
    } else {
        EXPECT_EQ(m[22], 0.0) << "IT suction flow";
        EXPECT_EQ(it.WComp, 0.0);
        EXPECT_NEAR(WParallel, WStandard, 1e-3 * WStandard);
    }
    EXPECT_EQ(F.ProjectClose(idStd), CSOLVER_SUCCESS);
    EXPECT_EQ(F.ProjectClose(idPar), CSOLVER_SUCCESS);
}

INSTANTIATE_TEST_SUITE_P(Product2011, SpeedControlledParallel,
                         ::testing::Values(SpeedControlledCase{10.0, false}, SpeedControlledCase{15.0, false},
                                           SpeedControlledCase{25.0, true}, SpeedControlledCase{32.0, true}),
                         [](const ::testing::TestParamInfo<SpeedControlledCase>& row) {
                             return "at" + std::to_string(static_cast<int>(row.param.ambC)) + "C";
                         });

class ParallelSwitch : public ::testing::Test {
protected:
    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};
};

struct SwitchCase {
    double ambC;
    double loadShare;
};

// The example booster's parallel compressor at full load: at 23 C it fits
// within the flash gas only above a speed of the MT pack at which the
// capacity jumps past the load; at 25.5 C the same with the second MT
// compressor off. At 36 C and 60 % of the loads the flash gas open to it
// reaches its least flow while the share-out, held to the flash gas left
// beside the bypass valve's least share, rates it for less. Either the
// bypass valve alone or the parallel compressor running all the time was
// reported before; the pack alternates across the switch instead.
TEST_F(ParallelSwitch, RunsPartOfTheTimeWhereItsCapacityJumpsPastTheLoad)
{
    for (const SwitchCase c : {SwitchCase{23.0, 1.0}, SwitchCase{25.5, 1.0}, SwitchCase{36.0, 0.6}}) {
        SCOPED_TRACE(std::to_string(c.ambC) + " C ambient, load share " + std::to_string(c.loadShare));
        example::ExamplePoint parallel = example::DesignPoint(BOOSTER_PARALLEL, T0 + c.ambC);
        example::ExamplePoint standard = example::DesignPoint(STANDARD_BOOSTER, T0 + c.ambC);
        for (example::ExamplePoint* p : {&parallel, &standard}) {
            p->Inputs.QeReqLT *= c.loadShare;
            p->Inputs.QeReqMT *= c.loadShare;
        }
        const std::int32_t idStd = S.Create(standard);
        ASSERT_EQ(S.Calculate(idStd, standard.Inputs), CSOLVER_SUCCESS);
        const std::int32_t idPar = S.Create(parallel);
        ASSERT_EQ(S.Calculate(idPar, parallel.Inputs), CSOLVER_SUCCESS);

        ExportedPoints H{}, m{};
        ASSERT_EQ(F.GetStatePoints(idPar, 1, 0, CSOLVER_MAX_STATE_POINTS, H.data()), CSOLVER_SUCCESS);
        ASSERT_EQ(F.GetStatePoints(idPar, 4, 0, CSOLVER_MAX_STATE_POINTS, m.data()), CSOLVER_SUCCESS);
        StageResults it;
        ASSERT_EQ(S.Results(idPar, CSOLVER_STAGE_IT, 0, it), CSOLVER_SUCCESS);
        EXPECT_GT(m[22], 0.0) << "IT suction flow";
        EXPECT_NE(it.Warnings & (1 << wPackOnOff), 0) << "IT warnings " << it.Warnings;
        StageResults mt;
        ASSERT_EQ(S.Results(idPar, CSOLVER_STAGE_MT, 0, mt), CSOLVER_SUCCESS);
        EXPECT_EQ(mt.Warnings & (1 << wTcNotFound), 0) << "MT warnings " << mt.Warnings;
        // The MT evaporators take the MT load, no more and no less.
        const double load = parallel.Inputs.QeReqLT + parallel.Inputs.QeReqMT;
        EXPECT_NEAR(m[12] * (H[13] - H[12]), parallel.Inputs.QeReqMT, 1e-3 * load);
        EXPECT_LT(PlantPower(S, idPar, true), PlantPower(S, idStd, false));
        EXPECT_EQ(F.ProjectClose(idStd), CSOLVER_SUCCESS);
        EXPECT_EQ(F.ProjectClose(idPar), CSOLVER_SUCCESS);
    }
}

} // namespace
} // namespace glacimo::test
