// The LT suction heat exchanger set by the superheat it adds, as the window
// sets it ("LT suction subcooler superheat ΔT", its effectiveness left at
// 0), from 0 to 30 K in steps of 1 K, in every configuration: LT compressor
// sets of one, two and three, with and without an AC load, at loads of 30 to
// 100 % and ambients from -10 to 46 C. The exchanger heats the LT suction gas
// by the superheat set, at most to the temperature of the liquid that heats
// it: its heat never falls as the superheat set rises, its gas never leaves
// warmer than the liquid, the liquid gives up what the gas takes, and the LT
// evaporators by the state points give the LT capacity, at every result
// level. The condensing units (configuration 5) take no exchanger and keep
// their balances whatever superheat is set.

#include "ExchangerLevels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace glacimo::test {
namespace {

constexpr double T0 = 273.15;

//! A plant of a configuration: its LT compressors, the LT load they carry
//! at full load (W), and an AC load (W) at its evaporating temperature (K)
//! on IT compressors where given.
struct SeriesRow {
    const char* name;
    std::int32_t cycle;
    std::vector<std::int32_t> lt;
    double QeReqLT_W;
    double QeReqAC_W = 0.0;
    double TeAcK = 0.0;
    std::vector<std::int32_t> it = {};
};

//! Where each row's series runs: the ambient (°C) and the share of the
//! row's LT and MT loads.
struct SeriesCondition {
    double ambC;
    double loadShare;
};
const SeriesCondition Conditions[] = {{-10.0, 0.3}, {10.0, 1.0}, {32.0, 1.0}, {46.0, 0.6}};

//! The superheats set, K: 0 to 30 K in steps of 1 K.
std::vector<double> Superheats()
{
    std::vector<double> s;
    for (int k = 0; k <= 30; ++k)
        s.push_back(k);
    return s;
}

// clang-format off
const SeriesRow Rows[] = {
    {"config1_oneLt", STANDARD_BOOSTER, {3007}, 12e3},
    {"config1_twoLt", STANDARD_BOOSTER, {3005, 3005}, 20e3},
    {"config1_threeLt", STANDARD_BOOSTER, {3001, 4007, 3005}, 17e3},
    // The AC evaporators at 5 C raise the receiver, and the liquid, to 6 C.
    {"config1_twoLt_AC", STANDARD_BOOSTER, {3005, 3005}, 20e3, 10e3, T0 + 5.0, {2005}},
    {"config2_oneLt", BOOSTER_PARALLEL, {3007}, 12e3},
    {"config2_twoLt", BOOSTER_PARALLEL, {3005, 3005}, 20e3},
    {"config2_threeLt", BOOSTER_PARALLEL, {4003, 3005, 3001}, 16e3},
    {"config3_oneLt", TAVRIN_QVI_ECO, {3007}, 10e3},
    {"config3_twoLt", TAVRIN_QVI_ECO, {3005, 4007}, 12e3},
    {"config3_threeLt", TAVRIN_QVI_ECO, {3001, 4003, 3005}, 16e3},
    {"config3_oneLt_AC", TAVRIN_QVI_ECO, {3007}, 10e3, 10e3, T0 + 5.0, {2005}},
    {"config4_oneLt", TAVRIN_QVI_FLASHTANK, {3007}, 10e3},
    {"config4_twoLt", TAVRIN_QVI_FLASHTANK, {3005, 3005}, 18e3},
    {"config4_threeLt", TAVRIN_QVI_FLASHTANK, {4011, 3005, 4003}, 14e3},
    // The condensing units take no exchanger: the superheat set leaves them
    // as they are.
    {"config5_designUnits", COND_UNIT_QVI, {9001}, 2e3},
};
// clang-format on

class ExchangerSuperheatSeries : public ::testing::TestWithParam<SeriesRow> {
protected:
    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};
};

TEST_P(ExchangerSuperheatSeries, HeatsTheGasAtMostToTheLiquidAndNeverLess)
{
    const SeriesRow& row = GetParam();
    for (const SeriesCondition& c : Conditions) {
        SCOPED_TRACE(std::string(row.name) + " at " + std::to_string(c.ambC) + " C, " +
                     std::to_string(c.loadShare * 100.0) + " % load");
        example::ExamplePoint p = example::DesignPoint(row.cycle, T0 + c.ambC);
        for (example::StageProducts& st : p.Stages) {
            if (st.Stage == CSOLVER_STAGE_LT)
                st.Products = row.lt;
        }
        p.Inputs.QeReqLT = c.loadShare * row.QeReqLT_W;
        p.Inputs.QeReqMT *= c.loadShare;
        if (row.QeReqAC_W > 0.0) {
            p.Stages.push_back({CSOLVER_STAGE_IT, row.it});
            p.Inputs.QeReqIT = c.loadShare * row.QeReqAC_W;
            p.Inputs.TeAC = row.TeAcK;
        }
        CheckSuperheatSeries(S, p, Superheats());
    }
}

INSTANTIATE_TEST_SUITE_P(EveryConfiguration, ExchangerSuperheatSeries, ::testing::ValuesIn(Rows),
                         [](const ::testing::TestParamInfo<SeriesRow>& row) { return row.param.name; });

} // namespace
} // namespace glacimo::test
