// Absurd numbers in every field of the input record, through the exports of
// the library loaded at run time, for every configuration: a number that is
// not finite or an absolute temperature at or below 0 K gives status 1 (the
// ambient only for the condensing unit: the others read it as "not given"), an
// evaporating temperature without a pressure level status 10, and whatever
// a calculation accepts reads back as finite numbers only.

#include "ExportsTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <string>

namespace glacimo::test {
namespace {

constexpr int FieldCount = 32;

//! Field offsets of the record's absolute temperatures (TeLT, TeMT, TeAC,
//! Tinterm, T_sc_min, T_sc_max, T_tc_min, and Tamb where the configuration
//! always rates at its ambient).
bool IsAbsoluteTemperature(std::size_t Offset, bool AmbientRequired)
{
    if (Offset == offsetof(CSolverCycleInputs, Tamb))
        return AmbientRequired;
    for (const std::size_t o :
         {offsetof(CSolverCycleInputs, TeLT), offsetof(CSolverCycleInputs, TeMT), offsetof(CSolverCycleInputs, TeAC),
          offsetof(CSolverCycleInputs, Tinterm), offsetof(CSolverCycleInputs, T_sc_min),
          offsetof(CSolverCycleInputs, T_sc_max), offsetof(CSolverCycleInputs, T_tc_min)})
        if (o == Offset)
            return true;
    return false;
}

//! The record with field Index (0 to 31, in declaration order) set to Value.
CSolverCycleInputs WithField(CSolverCycleInputs In, int Index, double Value)
{
    static_assert(sizeof(CSolverCycleInputs) == FieldCount * sizeof(double) + 8, "32 doubles and the flag");
    std::memcpy(reinterpret_cast<unsigned char*>(&In) + Index * sizeof(double), &Value, sizeof(double));
    return In;
}

struct Absurd {
    const char* name;
    double value;
};

constexpr double Inf = std::numeric_limits<double>::infinity();

//! The absurd values.
const Absurd AbsurdValues[] = {
    {"NaN", std::numeric_limits<double>::quiet_NaN()},
    {"+Inf", Inf},
    {"-Inf", -Inf},
    {"-1", -1.0},
    {"0", 0.0},
    {"+1e308", 1e308},
    {"-1e308", -1e308},
};

class InputRecord : public ::testing::TestWithParam<std::int32_t> {
protected:
    void SetUp() override { ASSERT_TRUE(Library().loaded()) << Library().error(); }
    SolverClient Client() const { return SolverClient(Library().functions()); }
};

TEST_P(InputRecord, AbsurdNumbersInEveryField)
{
    const std::int32_t cycle = GetParam();
    const SolverClient s = Client();
    const example::ExamplePoint p = example::DesignPoint(cycle);
    const std::int32_t id = s.Create(p);
    const bool condensingUnit = cycle == COND_UNIT_QVI;
    for (int field = 0; field < FieldCount; ++field) {
        const std::size_t offset = static_cast<std::size_t>(field) * sizeof(double);
        for (const Absurd& a : AbsurdValues) {
#if defined(__SANITIZE_ADDRESS__)
            // Under the sanitizers the finite values (full calculations where
            // they are accepted) run for every eighth field only.
            if (std::isfinite(a.value) && field % 8 != 0)
                continue;
#endif
            SCOPED_TRACE("field at offset " + std::to_string(offset) + " = " + a.name);
            const std::int32_t status = s.Calculate(id, WithField(p.Inputs, field, a.value));
            const bool invalid =
                !std::isfinite(a.value) || (IsAbsoluteTemperature(offset, condensingUnit) && a.value <= 0.0);
            if (invalid) {
                EXPECT_EQ(status, CSOLVER_UNEXPECTED_ERROR);
            } else if (offset == offsetof(CSolverCycleInputs, TeLT) || offset == offsetof(CSolverCycleInputs, TeMT) ||
                       (offset == offsetof(CSolverCycleInputs, Tinterm) && !condensingUnit)) {
                // 1e308 K has no saturation pressure.
                EXPECT_EQ(status, CSOLVER_PRESSURE_LEVELS_INCORRECT);
            }
            if (status == CSOLVER_SUCCESS) {
                ExpectFiniteReadout(s, id, cycle);
            } else {
                StageResults r;
                EXPECT_EQ(s.Results(id, CSOLVER_STAGE_MT, 0, r), CSOLVER_CANCELLED_OR_NO_RESULTS);
            }
        }
    }
    // The record as given still calculates.
    EXPECT_EQ(s.Calculate(id, p.Inputs), CSOLVER_SUCCESS);
    Library().functions().ProjectClose(id);
}

TEST_P(InputRecord, EvaporatingTemperaturesWithoutAPressureLevel)
{
    const std::int32_t cycle = GetParam();
    const SolverClient s = Client();
    const example::ExamplePoint p = example::DesignPoint(cycle);
    const std::int32_t id = s.Create(p);
    struct Case {
        const char* name;
        double CSolverCycleInputs::*field;
        double T_K;
    };
    // CO2 saturates between its triple point (216.6 K) and its critical
    // point (304.1 K).
    const Case cases[] = {
        {"MT above the critical point", &CSolverCycleInputs::TeMT, 310.0},
        {"MT and LT below the triple point", &CSolverCycleInputs::TeMT, 150.0},
        {"LT below the triple point", &CSolverCycleInputs::TeLT, 150.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSolverCycleInputs in = p.Inputs;
        in.*c.field = c.T_K;
        if (c.field == &CSolverCycleInputs::TeMT && c.T_K < in.TeLT)
            in.TeLT = c.T_K;
        EXPECT_EQ(s.Calculate(id, in), CSOLVER_PRESSURE_LEVELS_INCORRECT);
    }
    if (cycle != COND_UNIT_QVI) {
        CSolverCycleInputs in = p.Inputs;
        in.Tinterm = 320.0;
        EXPECT_EQ(s.Calculate(id, in), CSOLVER_PRESSURE_LEVELS_INCORRECT) << "receiver above the critical point";
    }
    Library().functions().ProjectClose(id);
}

INSTANTIATE_TEST_SUITE_P(Configurations, InputRecord,
                         ::testing::Values(STANDARD_BOOSTER, BOOSTER_PARALLEL, TAVRIN_QVI_ECO, TAVRIN_QVI_FLASHTANK,
                                           COND_UNIT_QVI),
                         [](const ::testing::TestParamInfo<std::int32_t>& param) {
                             return "configuration_" + std::to_string(param.param);
                         });

TEST(InputRecordLevels, AnyLevelOutsideZeroAndOneReadsTheMinimum)
{
    ASSERT_TRUE(Library().loaded()) << Library().error();
    const SolverClient s(Library().functions());
    const example::ExamplePoint p = example::DesignPoint(STANDARD_BOOSTER);
    const std::int32_t id = s.Create(p);
    ASSERT_EQ(s.Calculate(id, p.Inputs), CSOLVER_SUCCESS);
    StageResults minimum;
    ASSERT_EQ(s.Results(id, CSOLVER_STAGE_MT, 2, minimum), CSOLVER_SUCCESS);
    for (const std::int32_t level :
         {-1, 3, 7, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()}) {
        SCOPED_TRACE("level " + std::to_string(level));
        StageResults r;
        EXPECT_EQ(s.Results(id, CSOLVER_STAGE_MT, level, r), CSOLVER_SUCCESS);
        EXPECT_EQ(r.Qe, minimum.Qe);
        EXPECT_EQ(r.WComp, minimum.WComp);
        EXPECT_EQ(r.runTime, minimum.runTime);
    }
    Library().functions().ProjectClose(id);
}

} // namespace
} // namespace glacimo::test
