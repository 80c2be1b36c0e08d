// A point's results do not depend on the points its project calculated
// before it: every value read back through the exports (each stage at each
// level, every state point, every status and warning) of a point calculated
// in a new project is the same, within round-off, after a neighbouring
// ambient 0.05 K to either side and after a point far off, in every
// configuration: the ambients where the parallel switch was once missed, two
// parallel compressors across the switch of the second one, the
// economiser injection with an AC load in the cold, and the design points of
// the others.

#include "../exports/ExportsTestSupport.h"

#include "GoldenResults.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace glacimo::test {
namespace {

constexpr double T0 = 273.15;

//! One point: a configuration's design point at an ambient with its loads
//! scaled, the third stage's load (an AC load in W, or the share of the
//! flash gas open to the parallel compressors) and its products.
struct OrderRow {
    const char* name;
    std::int32_t cycle;
    double ambC;
    double loadShare;
    //! QeReqIT of the point; negative keeps the design point's.
    double thirdStage;
    //! AC evaporating temperature, °C; below -100 keeps the design point's.
    double TeAcC;
    std::vector<std::int32_t> itProducts;
    //! The LT suction heat exchanger: its effectiveness and the superheat it
    //! adds (K).
    double etaSubcooler = 0.0;
    double dtshSubcooler = 0.0;
};

void PrintTo(const OrderRow& r, std::ostream* os)
{
    *os << r.name;
}

example::ExamplePoint PointOf(const OrderRow& r, double ambC)
{
    example::ExamplePoint p = example::DesignPoint(r.cycle, T0 + ambC);
    p.Inputs.QeReqLT *= r.loadShare;
    p.Inputs.QeReqMT *= r.loadShare;
    if (r.thirdStage >= 0.0)
        p.Inputs.QeReqIT = r.thirdStage;
    if (r.TeAcC > -100.0)
        p.Inputs.TeAC = T0 + r.TeAcC;
    p.Inputs.EtaSubcooler = r.etaSubcooler;
    p.Inputs.DTshSubcooler = r.dtshSubcooler;
    if (!r.itProducts.empty()) {
        p.Stages.erase(std::remove_if(p.Stages.begin(), p.Stages.end(),
                                      [](const example::StageProducts& s) { return s.Stage == CSOLVER_STAGE_IT; }),
                       p.Stages.end());
        p.Stages.push_back({CSOLVER_STAGE_IT, r.itProducts});
    }
    return p;
}

constexpr double Keep = -1.0;
constexpr double KeepTeAc = -273.0;

const OrderRow OrderRows[] = {
    {"booster_AC10kW_25C", STANDARD_BOOSTER, 25.0, 1.0, 10e3, 5.0, {2005}},
    {"booster_subcooler80pct_46C", STANDARD_BOOSTER, 46.0, 1.0, Keep, KeepTeAc, {}, 0.8},
    {"booster_subcooler50pct_AC10kW_m10C", STANDARD_BOOSTER, -10.0, 0.3, 10e3, 5.0, {2005}, 0.5},
    {"parallel_subcooler10K_32C", BOOSTER_PARALLEL, 32.0, 0.6, 0.5, KeepTeAc, {2005}, 0.0, 10.0},
    {"parallel_35p10C", BOOSTER_PARALLEL, 35.10, 0.45, 1.0, KeepTeAc, {2005}},
    {"parallel_38p91C", BOOSTER_PARALLEL, 38.91, 1.0, 0.5, KeepTeAc, {2005}},
    {"parallel_46C", BOOSTER_PARALLEL, 46.00, 0.6, 0.6, KeepTeAc, {2005}},
    // Two parallel compressors, part of the time the second one on.
    {"parallelTwo_25p3C", BOOSTER_PARALLEL, 25.30, 1.0, 1.0, KeepTeAc, {2003, 2003}},
    {"economiser_AC10kW_10C", TAVRIN_QVI_ECO, 10.0, 1.0, 10e3, 10.0, {2005}},
    {"flashTank_30C", TAVRIN_QVI_FLASHTANK, 30.0, 1.0, Keep, KeepTeAc, {}},
    {"condensingUnits_32C", COND_UNIT_QVI, 32.0, 1.0, Keep, KeepTeAc, {}},
};

//! Ambient distance of the neighbouring points. Units: K.
constexpr double NeighbourK = 0.05;
//! The points calculated before the point, as ambient offsets (K) and a load
//! share of the point's: the neighbours on either side and, but under the
//! sanitizers, a point 10 K colder at half the load.
struct Before {
    double offsetK;
    double loadFactor;
};
#if defined(__SANITIZE_ADDRESS__)
const Before PointsBefore[] = {{NeighbourK, 1.0}};
#else
const Before PointsBefore[] = {{NeighbourK, 1.0}, {-NeighbourK, 1.0}, {-10.0, 0.5}};
#endif

class CalculationOrder : public ::testing::TestWithParam<OrderRow> {
protected:
    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};
};

TEST_P(CalculationOrder, ResultsDoNotDependOnThePointsBefore)
{
    const OrderRow& row = GetParam();
    const example::ExamplePoint point = PointOf(row, row.ambC);
    const std::int32_t coldId = S.Create(point);
    ASSERT_GE(coldId, 0);
    const std::vector<GoldenValue> cold = ReadPointValues(F, coldId, S.Calculate(coldId, point.Inputs));
    EXPECT_EQ(F.ProjectClose(coldId), CSOLVER_SUCCESS);

    const std::int32_t id = S.Create(point);
    ASSERT_GE(id, 0);
    for (const Before& b : PointsBefore) {
        SCOPED_TRACE("after " + std::to_string(row.ambC + b.offsetK) + " °C at " + std::to_string(b.loadFactor) +
                     " of the load");
        example::ExamplePoint before = PointOf(row, row.ambC + b.offsetK);
        before.Inputs.QeReqLT *= b.loadFactor;
        before.Inputs.QeReqMT *= b.loadFactor;
        S.Calculate(id, before.Inputs);
        const std::vector<GoldenValue> after = ReadPointValues(F, id, S.Calculate(id, point.Inputs));
        ASSERT_EQ(after.size(), cold.size());
        int mismatches = 0;
        for (std::size_t k = 0; k < cold.size(); ++k) {
            if (!SameGoldenValue(cold[k], after[k]) && ++mismatches <= 10)
                ADD_FAILURE() << cold[k].Name << ": " << cold[k].Value << " calculated first, " << after[k].Value
                              << " after the point before";
        }
        EXPECT_EQ(mismatches, 0);
    }
    EXPECT_EQ(F.ProjectClose(id), CSOLVER_SUCCESS);
}

INSTANTIATE_TEST_SUITE_P(EveryConfiguration, CalculationOrder, ::testing::ValuesIn(OrderRows),
                         [](const ::testing::TestParamInfo<OrderRow>& row) { return row.param.name; });

} // namespace
} // namespace glacimo::test
