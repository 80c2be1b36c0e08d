// The state points of the C header's names, read through the exports at every
// configuration's design point, are where their names put them in the plant:
// pressures fall from the gas cooler over the receiver to the suctions,
// evaporators take up heat, compressors and the gas cooler raise and lower
// the temperature, and the evaporators carry flow.

#include "ExportsTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace glacimo::test {
namespace {

using Points = std::array<double, CSOLVER_MAX_STATE_POINTS>;

//! One quantity of every point of the weighted level.
struct WeightedPoints {
    Points H{}, P{}, T{}, mDot{};
};

//! A relation between two named points: `higher` holds more of `quantity`
//! than `lower`, or (with lower = higher) a flow above zero.
struct Relation {
    const char* meaning;
    CSolverPropId quantity;
    CSolverPoint higher;
    CSolverPoint lower;
};

constexpr Relation Relations[] = {
    {"the compressor raises the pressure", CSOLVER_PROP_PRESSURE, CSOLVER_POINT_DISCHARGE, CSOLVER_POINT_SUCTION},
    {"the high-pressure valve expands into the receiver", CSOLVER_PROP_PRESSURE, CSOLVER_POINT_GAS_COOLER_OUT,
     CSOLVER_POINT_RECEIVER_IN},
    {"the receiver lies above the MT evaporators", CSOLVER_PROP_PRESSURE, CSOLVER_POINT_RECEIVER_LIQUID,
     CSOLVER_POINT_MT_EVAP_IN},
    {"the LT compressor lifts to the MT suction", CSOLVER_PROP_PRESSURE, CSOLVER_POINT_LT_DISCHARGE,
     CSOLVER_POINT_LT_SUCTION},
    {"the LT evaporators lie below the MT ones", CSOLVER_PROP_PRESSURE, CSOLVER_POINT_MT_EVAP_IN,
     CSOLVER_POINT_LT_EVAP_IN},
    {"the gas cooler rejects heat", CSOLVER_PROP_ENTHALPY, CSOLVER_POINT_GAS_COOLER_IN, CSOLVER_POINT_GAS_COOLER_OUT},
    {"the MT evaporators take up heat", CSOLVER_PROP_ENTHALPY, CSOLVER_POINT_MT_EVAP_OUT, CSOLVER_POINT_MT_EVAP_IN},
    {"the LT evaporators take up heat", CSOLVER_PROP_ENTHALPY, CSOLVER_POINT_LT_EVAP_OUT, CSOLVER_POINT_LT_EVAP_IN},
    {"the receiver vapour lies above its liquid", CSOLVER_PROP_ENTHALPY, CSOLVER_POINT_RECEIVER_VAPOUR,
     CSOLVER_POINT_RECEIVER_LIQUID},
    {"the compressor heats the gas", CSOLVER_PROP_TEMPERATURE, CSOLVER_POINT_DISCHARGE, CSOLVER_POINT_SUCTION},
    {"the LT compressor heats the gas", CSOLVER_PROP_TEMPERATURE, CSOLVER_POINT_LT_DISCHARGE, CSOLVER_POINT_LT_SUCTION},
    {"the MT evaporators carry flow", CSOLVER_PROP_MASS_FLOW, CSOLVER_POINT_MT_EVAP_IN, CSOLVER_POINT_MT_EVAP_IN},
    {"the LT evaporators carry flow", CSOLVER_PROP_MASS_FLOW, CSOLVER_POINT_LT_EVAP_IN, CSOLVER_POINT_LT_EVAP_IN},
    {"the compressors carry flow", CSOLVER_PROP_MASS_FLOW, CSOLVER_POINT_SUCTION, CSOLVER_POINT_SUCTION},
};

Points WeightedPoints::*Member(CSolverPropId Quantity)
{
    switch (Quantity) {
    case CSOLVER_PROP_ENTHALPY: return &WeightedPoints::H;
    case CSOLVER_PROP_PRESSURE: return &WeightedPoints::P;
    case CSOLVER_PROP_TEMPERATURE: return &WeightedPoints::T;
    case CSOLVER_PROP_MASS_FLOW: break;
    }
    return &WeightedPoints::mDot;
}

class NamedStatePoints : public ::testing::TestWithParam<std::int32_t> {
protected:
    void SetUp() override { ASSERT_TRUE(Library().loaded()) << Library().error(); }
};

TEST_P(NamedStatePoints, LieWhereTheirNamesPutThem)
{
    const SolverClient s(Library().functions());
    const example::ExamplePoint p = example::DesignPoint(GetParam());
    const std::int32_t id = s.Create(p);
    ASSERT_EQ(s.Calculate(id, p.Inputs), CSOLVER_SUCCESS);
    WeightedPoints w;
    for (const CSolverPropId q :
         {CSOLVER_PROP_ENTHALPY, CSOLVER_PROP_PRESSURE, CSOLVER_PROP_TEMPERATURE, CSOLVER_PROP_MASS_FLOW}) {
        Points& out = w.*Member(q);
        ASSERT_EQ(s.F.GetStatePoints(id, q, CSOLVER_LEVEL_WEIGHTED, CSOLVER_MAX_STATE_POINTS, out.data()),
                  CSOLVER_SUCCESS);
    }
    s.F.ProjectClose(id);

    for (const Relation& r : Relations) {
        SCOPED_TRACE(std::string(r.meaning) + ": points " + std::to_string(r.higher) + " and " +
                     std::to_string(r.lower));
        const Points& values = w.*Member(r.quantity);
        if (r.higher == r.lower)
            EXPECT_GT(values[r.higher], 0.0);
        else
            EXPECT_GT(values[r.higher], values[r.lower]);
    }
}

INSTANTIATE_TEST_SUITE_P(Configurations, NamedStatePoints,
                         ::testing::Values(STANDARD_BOOSTER, BOOSTER_PARALLEL, TAVRIN_QVI_ECO, TAVRIN_QVI_FLASHTANK,
                                           COND_UNIT_QVI),
                         [](const ::testing::TestParamInfo<std::int32_t>& param) {
                             return "configuration_" + std::to_string(param.param);
                         });

} // namespace
} // namespace glacimo::test
