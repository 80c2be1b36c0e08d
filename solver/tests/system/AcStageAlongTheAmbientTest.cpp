// An AC stage beside an MT pack that cannot carry the flash gas of the AC
// liquid with its own load, followed along the ambient. Whether the AC stage
// gives way is decided by the loads: an AC load at least as large as the MT
// load gives way to the MT evaporators at every ambient where the MT pack
// is short (to their load, or to what they get without it), a smaller one
// keeps its load and the MT evaporators take the shortfall. Seen plants were
// held at one ambient and met at a warmer one (a 22 kW AC stage held to
// 259 W at 21 °C and given its 22 kW at 22 °C); a booster with a 20 kW AC
// stage beside a 50 kW MT load, short at its MT pack from 28 °C, had its AC
// stage held to 957 W at 27 °C and met from 28 °C. Checked on those plants
// and on drawn plants of every configuration along the ambient: no stage
// short below a warmer point that meets its load, every stage meets its
// load or says why (InputRecordChecks.h, checks 2 and 7).

#include "CaseLine.h"
#include "InjectionDraws.h"
#include "InputRecordChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace glacimo::test {
namespace {

//! Whether a check of the record sweep's tallies is one of the trend checks
//! along the ambient: a stage meets its load or says why (2), no stage short
//! below a warmer point that meets it (7).
bool IsAmbientTrendCheck(const std::string& Check)
{
    return Check.rfind("2 ", 0) == 0 || Check.rfind("7 ", 0) == 0;
}

//! Every trend check of the tallies holds; the first failures named.
void ExpectAmbientTrendHolds(const input_record::Tallies& T)
{
    for (const auto& [check, t] : T.Checks()) {
        if (IsAmbientTrendCheck(check)) {
            EXPECT_EQ(t.failed, 0) << check << ": " << t.failed << " of " << t.checked << " fail; first:\n    "
                                   << (t.examples.empty() ? "" : t.examples.front());
        }
    }
}

//! Ambients from From_C to To_C (°C) at Step_K (K) apart. Units: K.
std::vector<double> AmbientSeries_K(double From_C, double To_C, double Step_K)
{
    std::vector<double> series;
    for (double t = From_C; t <= To_C + 1e-9; t += Step_K)
        series.push_back(273.15 + t);
    return series;
}

//! A plant seen with its AC stage beside a small MT pack, the ambients it
//! is followed along, and whether its AC stage keeps its load at every one.
struct AcAlongTheAmbientRow {
    const char* name;
    const char* line;
    double from_C;
    double to_C;
    double step_K;
    bool acAlwaysMet;
};

void PrintTo(const AcAlongTheAmbientRow& Row, std::ostream* os)
{
    *os << Row.line << " from " << Row.from_C << " to " << Row.to_C << " °C";
}

const AcAlongTheAmbientRow AcAlongTheAmbientRows[] = {
    // A 22 kW AC stage beside a 19.5 kW MT load: held to 259 W at 21 °C, met
    // at 22 °C with the MT evaporators at 14.6 kW.
    {"acLargerThanMtLoad_heldThenMet",
     "1 TeLT=231.95 TeMT=266.45 TeAC=279.25 Tinterm=276.3 QeReqLT=21750 QeReqMT=19490 QeReqIT=22070 DTshLT=9.4 "
     "DTshLT_add=10 DTshMT=3.9 DTshMT_add=0.2 DTshIT=6.8 DTshIT_add=2.2 PMaxReceiver=5.48e+06 "
     "PMaxGasCooler=1.353e+07 PgcFixed=-2 T_sc_min=280.45 T_sc_max=294.85 T_tc_min=299.15 DTsc=4.7 DT_amb_sc=3.9 "
     "DT_amb_tc=1.2 DTltDesupMax=11.1 TMtHrOut=314.85 DTshSubcooler=1.7 DTpinchEcon=9.6 DTshEvi=0.2 TDiscMax=415.35 "
     "CU_VarSpeedLt=95.5 CU_VarSpeedMt=79.16666666666667 CU_FixedSpeedMt=1 MT=1011 LT=4011,4005 IT=2013,2003",
     12.0, 32.0, 0.5, false},
    // A 20.4 kW AC stage beside a 19.4 kW MT load: held to 10.5 kW at
    // 19.4 °C, met at 35 °C.
    {"acLargerThanMtLoad_heldAt19C",
     "1 TeLT=236.85 TeMT=265.35 TeAC=275.15 Tinterm=277.15 QeReqLT=23720 QeReqMT=19400 QeReqIT=20440 DTshLT=1.7 "
     "DTshLT_add=8.5 DTshMT=7.7 DTshMT_add=0.1 DTshIT=9.4 DTshIT_add=0.1 PMaxReceiver=6.13e+06 PMaxGasCooler=9.05e+06 "
     "PgcFixed=-2 T_sc_min=283.45 T_sc_max=295.95 T_tc_min=303.95 DTsc=1.5 DT_amb_sc=2.6 DT_amb_tc=0.5 DTltDesupMax=1.1 "
     "TMtHrOut=320.55 DTshSubcooler=5.1 DTpinchEcon=11.1 DTshEvi=2.7 TDiscMax=394.85 CU_VarSpeedLt=37 "
     "CU_VarSpeedMt=24.833333333333332 CU_FixedSpeedMt=1 MT=1015 LT=4003,3005 IT=2011",
     14.0, 40.0, 1.0, false},
    // A 20 kW AC stage beside a 50 kW MT load, the MT pack short from 28 °C:
    // the AC stage was held to 957 W at 27 °C and met from 28 °C on.
    {"acSmallerThanMtLoad_keepsItsLoad", "1 LT=3005 MT=1019,1013 IT=2005 QeReqIT=20000 QeReqMT=50000 QeReqLT=10000",
     20.0, 45.0, 1.0, true},
    // A 40 kW AC stage on one small MT compressor with a 3 kW MT load: held
    // from 18 °C on, to nothing in the hottest air.
    {"acOnOneSmallMtCompressor", "1 MT=1005 QeReqMT=3000 QeReqLT=3000 LT=3005 IT=2013,2013 QeReqIT=40000", 10.0, 50.0,
     1.0, false},
};

//! The exports, linked in.
class LinkedExports {
protected:
    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};
};

class AcStageAlongTheAmbient : public LinkedExports, public ::testing::TestWithParam<AcAlongTheAmbientRow> {};

TEST_P(AcStageAlongTheAmbient, NoStageShortBelowAWarmerPointThatMeetsIt)
{
    const AcAlongTheAmbientRow& row = GetParam();
    example::ExamplePoint p = example::ParseCaseLine(row.line);
    const std::vector<double> ambients = AmbientSeries_K(row.from_C, row.to_C, row.step_K);
    p.Inputs.Tamb = ambients.front();
    input_record::Tallies tallies;
    input_record::CheckPlant(S, {p, ambients, "", ""}, tallies);
    ExpectAmbientTrendHolds(tallies);
    if (!row.acAlwaysMet)
        return;
    // A smaller AC load keeps its load where the MT pack falls short: the
    // MT stage says so.
    const std::int32_t id = S.Create(p);
    ASSERT_GE(id, 0);
    for (const double ambient : ambients) {
        p.Inputs.Tamb = ambient;
        ASSERT_EQ(S.Calculate(id, p.Inputs), CSOLVER_SUCCESS) << example::FormatCaseLine(p);
        const LevelRead w = ReadLevel(S, id, CSOLVER_LEVEL_WEIGHTED, true);
        EXPECT_NEAR(w.it.Qe, p.Inputs.QeReqIT, 0.01 * p.Inputs.QeReqIT) << example::FormatCaseLine(p);
        EXPECT_EQ(w.it.Warnings & (1 << CSOLVER_WARNING_CAP_TOO_LOW), 0) << example::FormatCaseLine(p);
    }
    EXPECT_EQ(F.ProjectClose(id), CSOLVER_SUCCESS);
}

INSTANTIATE_TEST_SUITE_P(SeenPlants, AcStageAlongTheAmbient, ::testing::ValuesIn(AcAlongTheAmbientRows),
                         [](const ::testing::TestParamInfo<AcAlongTheAmbientRow>& row) {
                             return std::string(row.param.name);
                         });

//! Offset of the drawn plants from the fixed start value, apart from the
//! other tests' draws.
constexpr std::uint32_t AcTrendDrawOffset = 9100;
//! Plants drawn per configuration.
constexpr std::uint32_t AcTrendPlants = 4;
//! The ambients each drawn plant is followed along. Units: °C, K.
constexpr double AcTrendFrom_C = -10.0;
constexpr double AcTrendTo_C = 48.0;
constexpr double AcTrendStep_K = 1.0;
//! Ambient at which a drawn plant's MT load is set to a share of what its
//! MT pack gives its evaporators there, and that share. Units: K, 1.
constexpr double MarginalAmbient_K = 298.15;
constexpr double MarginalMtShare = 0.8;
//! The AC loads of each drawn plant, as multiples of its MT load.
constexpr double AcLoadsOfMtLoad[] = {0.0, 0.5, 1.0, 2.5};

//! Whether a configuration has a third stage (an AC load or parallel
//! compressors) whose results are read.
bool HasIntermediateStage(std::int32_t Cycle)
{
    return Cycle == STANDARD_BOOSTER || Cycle == BOOSTER_PARALLEL || Cycle == TAVRIN_QVI_ECO;
}

bool CarriesAnAcLoad(std::int32_t Cycle)
{
    return Cycle == STANDARD_BOOSTER || Cycle == TAVRIN_QVI_ECO;
}

//! Heat the MT evaporators take at the weighted level of a point. Units: W.
double MtEvaporatorHeat(const LevelRead& L)
{
    const double mEvap = L.r.m[CSOLVER_POINT_MT_EVAP_IN];
    return mEvap * (L.r.H[CSOLVER_POINT_MT_EVAP_OUT] - L.r.H[CSOLVER_POINT_MT_EVAP_IN]);
}

//! What the MT pack of plant P gives its evaporators at MarginalAmbient_K,
//! asked for four times their load and without an AC load; 0 where that
//! point does not solve. Units: W.
double MtPackTop_W(const SolverClient& S, example::ExamplePoint P)
{
    P.Inputs.Tamb = MarginalAmbient_K;
    P.Inputs.QeReqMT = 4.0 * std::max(P.Inputs.QeReqMT, 1000.0);
    if (CarriesAnAcLoad(P.Cycle))
        P.Inputs.QeReqIT = 0.0;
    const std::int32_t id = S.Create(P);
    if (id < 0)
        return 0.0;
    double top = 0.0;
    if (S.Calculate(id, P.Inputs) == CSOLVER_SUCCESS)
        top = MtEvaporatorHeat(ReadLevel(S, id, CSOLVER_LEVEL_WEIGHTED, HasIntermediateStage(P.Cycle)));
    S.F.ProjectClose(id);
    return top;
}

//! One run of the trend sweep: a configuration and, where it carries an AC
//! load, one of AcLoadsOfMtLoad (each its own run, so that the slowest
//! configuration's plants spread over several runs).
struct AcTrendRun {
    std::int32_t cycle;
    int acLoad = -1;
};

class AcTrendDrawnPlants : public LinkedExports, public ::testing::TestWithParam<AcTrendRun> {};

// Drawn plants of every configuration whose MT load is set to a share of
// what their MT pack gives its evaporators at 25 °C, so that it carries
// that load in cold air and not in warm air; where the configuration
// carries an AC load, with none, a smaller and a larger one than the MT
// load.
TEST_P(AcTrendDrawnPlants, NoStageShortBelowAWarmerPointThatMeetsIt)
{
    const AcTrendRun run = GetParam();
    input_record::Tallies tallies;
    std::uint32_t drawn = 0;
    for (std::uint32_t k = 0; drawn < AcTrendPlants && k < 10 * AcTrendPlants; ++k) {
        input_record::DrawnPlant plant = input_record::DrawPlant(run.cycle, AcTrendDrawOffset + k);
        if (!plant.outsideField.empty() || !plant.exportsField.empty())
            continue;
        const double top = MtPackTop_W(S, plant.point);
        if (!(top > 1000.0))
            continue;
        ++drawn;
        plant.point.Inputs.QeReqMT = std::round(MarginalMtShare * top);
        plant.ambients_K = AmbientSeries_K(AcTrendFrom_C, AcTrendTo_C, AcTrendStep_K);
        plant.point.Inputs.Tamb = plant.ambients_K.front();
        if (run.acLoad >= 0)
            plant.point.Inputs.QeReqIT =
                std::round(AcLoadsOfMtLoad[static_cast<std::size_t>(run.acLoad)] * plant.point.Inputs.QeReqMT);
        input_record::CheckPlant(S, plant, tallies);
    }
    EXPECT_EQ(drawn, AcTrendPlants);
    ExpectAmbientTrendHolds(tallies);
}

std::vector<AcTrendRun> AcTrendRuns()
{
    std::vector<AcTrendRun> runs;
    for (const std::int32_t cycle :
         {STANDARD_BOOSTER, BOOSTER_PARALLEL, TAVRIN_QVI_ECO, TAVRIN_QVI_FLASHTANK, COND_UNIT_QVI}) {
        if (!CarriesAnAcLoad(cycle)) {
            runs.push_back({cycle});
            continue;
        }
        for (int a = 0; a < static_cast<int>(std::size(AcLoadsOfMtLoad)); ++a)
            runs.push_back({cycle, a});
    }
    return runs;
}

INSTANTIATE_TEST_SUITE_P(EveryConfiguration, AcTrendDrawnPlants, ::testing::ValuesIn(AcTrendRuns()),
                         [](const ::testing::TestParamInfo<AcTrendRun>& row) {
                             std::string name = "config" + std::to_string(row.param.cycle);
                             if (row.param.acLoad >= 0)
                                 name += "_ac" + std::to_string(row.param.acLoad);
                             return name;
                         });

} // namespace
} // namespace glacimo::test
