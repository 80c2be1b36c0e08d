// The record a caller sends for the compressors' maximum capacity at a fixed
// high pressure: the MT and IT loads below zero and an ambient of -1 K. The
// booster and injection systems read an ambient at or below their limit
// (-100 °C, 200 K) as "not given"; the condensing unit always rates at its
// ambient and refuses one at or below 0 K.

#include "ExportsTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace glacimo::test {
namespace {

constexpr double MaximumCapacityPressure_Pa = 100e5;

//! Configuration Cycle's design point turned into the maximum-capacity record
//! with the ambient Tamb_K.
CSolverCycleInputs MaximumCapacityRecord(std::int32_t Cycle, double Tamb_K)
{
    CSolverCycleInputs in = example::DesignPoint(Cycle).Inputs;
    in.QeReqMT = -1.0;
    in.QeReqIT = -1.0;
    in.Tamb = Tamb_K;
    in.PgcFixed = MaximumCapacityPressure_Pa;
    return in;
}

class AmbientNotGiven : public ::testing::TestWithParam<std::int32_t> {
protected:
    void SetUp() override { ASSERT_TRUE(Library().loaded()) << Library().error(); }
    SolverClient Client() const { return SolverClient(Library().functions()); }
};

TEST_P(AmbientNotGiven, MaximumCapacityAtAFixedPressureRatesWithoutAnAmbient)
{
    const std::int32_t cycle = GetParam();
    const SolverClient s = Client();
    const example::ExamplePoint p = example::DesignPoint(cycle);
    const std::int32_t id = s.Create(p);

    // The compressors at a fixed high pressure without an ambient: every
    // value below either limit is the same "not given".
    struct Case {
        const char* name;
        double Tamb_K;
    };
    const Case cases[] = {{"-1 K, as the desktop sends it", -1.0}, {"0 K", 0.0}, {"150 K", 150.0}};
    StageResults first;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(s.Calculate(id, MaximumCapacityRecord(cycle, c.Tamb_K)), CSOLVER_SUCCESS);
        StageResults mt;
        ASSERT_EQ(s.Results(id, CSOLVER_STAGE_MT, 0, mt), CSOLVER_SUCCESS);
        // The full compressor capacity exceeds the design load.
        EXPECT_GT(mt.Qe, p.Inputs.QeReqMT);
        EXPECT_GT(mt.WComp, 0.0);
        EXPECT_GT(mt.COP, 0.0);
        EXPECT_DOUBLE_EQ(mt.runTime, 1.0);
        if (c.Tamb_K == cases[0].Tamb_K) {
            first = mt;
        } else {
            EXPECT_DOUBLE_EQ(mt.Qe, first.Qe);
            EXPECT_DOUBLE_EQ(mt.WComp, first.WComp);
        }
        StageResults lt;
        ASSERT_EQ(s.Results(id, CSOLVER_STAGE_LT, 0, lt), CSOLVER_SUCCESS);
        EXPECT_NEAR(lt.Qe, p.Inputs.QeReqLT, 1e-3 * p.Inputs.QeReqLT) << "the LT load is still rated";
    }
    Library().functions().ProjectClose(id);
}

INSTANTIATE_TEST_SUITE_P(Configurations, AmbientNotGiven,
                         ::testing::Values(STANDARD_BOOSTER, BOOSTER_PARALLEL, TAVRIN_QVI_ECO, TAVRIN_QVI_FLASHTANK),
                         [](const ::testing::TestParamInfo<std::int32_t>& param) {
                             return "configuration_" + std::to_string(param.param);
                         });

TEST(AmbientNotGivenCondensingUnit, AnAmbientAtOrBelowZeroKelvinIsRefused)
{
    ASSERT_TRUE(Library().loaded()) << Library().error();
    const SolverClient s(Library().functions());
    const example::ExamplePoint p = example::DesignPoint(COND_UNIT_QVI);
    const std::int32_t id = s.Create(p);
    for (const double Tamb_K : {-1.0, 0.0}) {
        SCOPED_TRACE(Tamb_K);
        CSolverCycleInputs in = p.Inputs;
        in.Tamb = Tamb_K;
        EXPECT_EQ(s.Calculate(id, in), CSOLVER_UNEXPECTED_ERROR);
    }
    EXPECT_EQ(s.Calculate(id, p.Inputs), CSOLVER_SUCCESS);
    Library().functions().ProjectClose(id);
}

} // namespace
} // namespace glacimo::test
