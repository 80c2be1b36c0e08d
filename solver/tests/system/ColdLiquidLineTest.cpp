// A gas cooler that subcools its liquid far below the LT evaporators (a
// subcooling of 51 K) while the LT suction subcooler asks the LT gas for a
// large superheat: the first pass of the stages gives the LT stage the
// receiver's saturated liquid, and the heat its gas takes on that liquid is
// more than the colder liquid line holds. That pass once left the liquid
// line below the coldest liquid of R744, the MT cycle without a result, and
// the whole plant standing at every ambient below 9.8 °C while it ran at
// 10 °C. The plant now runs from the coldest ambient on as at warmer ones:
// the MT pack runs, the LT stage meets its load or says why (from 3 °C on,
// where the liquid the air lets the gas cooler give is warmer, its small MT
// pack holds it, both stages warning that their capacity is too low), and
// every check of the record sweep holds along the ambient and at every
// level.

#include "CaseLine.h"
#include "InjectionDraws.h"
#include "InputRecordChecks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace glacimo::test {
namespace {

//! A stage within this share of its load meets it.
constexpr double LoadTolerance = 0.01;
//! The ambients the plant runs at. Units: K.
constexpr double ColdestAmbient_K = 259.55;
constexpr double WarmestAmbient_K = 290.15;
constexpr double AmbientStep_K = 0.5;

//! The drawn standard booster where it was seen (its AC stage beyond its
//! envelope at these ambients).
const char* const SeenPlant =
    "1 TeLT=246.05 TeMT=262.55 TeAC=277.85 Tinterm=292 QeReqLT=21310 QeReqMT=9700 QeReqIT=13040 DTshLT=8.7 "
    "DTshLT_add=6 DTshMT=10.7 DTshMT_add=39.1 DTshIT=2 DTshIT_add=3.1 PMaxReceiver=5810000 PMaxGasCooler=11820000 "
    "PgcFixed=-2 T_sc_min=285.55 T_sc_max=301.05 T_tc_min=302.85 DTsc=51.4 DT_amb_sc=4 DT_amb_tc=41 TMtHrOut=0 "
    "DTshSubcooler=78.9 DTpinchEcon=5.5 DTshEvi=1.3 TDiscMax=393.75 CU_VarSpeedLt=36.83 CU_VarSpeedMt=25.67 "
    "CU_FixedSpeedMt=1 MT=1007 LT=4011,3009,4001 IT=2005 Tamb=260.55";

//! The seen plant at an LT evaporating temperature of its own.
struct ColdLiquidPlant {
    const char* name;
    double TeLT_K;
};

void PrintTo(const ColdLiquidPlant& C, std::ostream* os)
{
    *os << C.name;
}

const ColdLiquidPlant Plants[] = {{"booster_TeLT246", 246.05}, {"booster_TeLT240", 240.05}};

class ColdLiquidLine : public ::testing::TestWithParam<ColdLiquidPlant> {
protected:
    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};
};

TEST_P(ColdLiquidLine, PlantRunsFromTheColdestAmbientAndEveryCheckHolds)
{
    example::ExamplePoint p = example::ParseCaseLine(SeenPlant);
    p.Inputs.TeLT = GetParam().TeLT_K;
    const std::int32_t id = S.Create(p);
    ASSERT_GE(id, 0);
    std::vector<double> ambients;
    for (double T = ColdestAmbient_K; T <= WarmestAmbient_K + 1e-9; T += AmbientStep_K)
        ambients.push_back(T);
    for (const double T : ambients) {
        p.Inputs.Tamb = T;
        ASSERT_EQ(S.Calculate(id, p.Inputs), CSOLVER_SUCCESS) << T;
        const LevelRead w = ReadLevel(S, id, CSOLVER_LEVEL_WEIGHTED, true);
        EXPECT_GT(w.mt.WComp, 0.0) << "the MT pack stands at " << T << " K";
        const std::int32_t capTooLow = 1 << CSOLVER_WARNING_CAP_TOO_LOW;
        const bool held = (w.lt.Warnings & capTooLow) != 0 && (w.mt.Warnings & capTooLow) != 0;
        EXPECT_TRUE(std::fabs(w.lt.Qe - p.Inputs.QeReqLT) <= LoadTolerance * p.Inputs.QeReqLT || held)
            << T << " K: LT " << w.lt.Qe << " W, " << example::WarningNames(w.lt.Warnings);
    }
    EXPECT_EQ(F.ProjectClose(id), CSOLVER_SUCCESS);
    // The balances at every level and the checks along the ambient.
    input_record::Tallies tallies;
    input_record::CheckPlant(S, {p, ambients, "", ""}, tallies);
    for (const auto& [check, t] : tallies.Checks())
        EXPECT_EQ(t.failed, 0) << check << ": " << t.failed << " of " << t.checked
                               << " fail; first: " << (t.examples.empty() ? std::string() : t.examples.front());
}

INSTANTIATE_TEST_SUITE_P(SeenPlants, ColdLiquidLine, ::testing::ValuesIn(Plants),
                         [](const ::testing::TestParamInfo<ColdLiquidPlant>& row) {
                             return std::string(row.param.name);
                         });

} // namespace
} // namespace glacimo::test
