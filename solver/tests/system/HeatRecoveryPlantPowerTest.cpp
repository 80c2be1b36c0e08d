// Heat recovery takes heat out of the discharge gas before the gas cooler.
// At the same gas-cooler pressure the compressors do the same work, so the
// plant, its gas cooler's fans included, never draws less with heat recovery
// on than with it off.
// Seen on boosters with and without parallel compression whose heat recovery
// ended at or below the gas cooler's outlet, so that it took all the heat: the
// gas cooler (not calculated, its fans at full speed at any load) then drew
// no fan power, while the last watt left to it ran them at full speed; such
// plants read 1-7 % cheaper with heat recovery on. The fans now run as they do
// for the least heat.
// Rows: the points seen. Sweep: drawn plants of every configuration with a
// gas cooler, heat recovery ending between 0 and 35 °C, ambients from 0 to
// 32.5 °C: at every level the plant's power with heat recovery on against
// off, the high side within its bounds, every node balanced.

#include "CaseLine.h"
#include "HighSideChecks.h"
#include "InputRecordDraws.h"
#include "PointLoads.h"
#include "RecordDraws.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace glacimo::test::heat_recovery_power {
namespace {

//! Relative power by which the plant with heat recovery on may read below
//! the plant with it off (the weighted level mixes its brackets' figures).
constexpr double PowerTolerance = 1e-4;
//! Gas-cooler pressures closer than this count as the same. Units: Pa.
constexpr double SameGasCoolerPressure_Pa = 1.0;
//! Gas-cooler heat at or below this counts as none: heat recovery took it
//! all. Units: J/kg.
constexpr double NoGasCoolerHeat_J_kg = 1e-3;

//! The first plant number of this sweep (apart from the other sweeps').
constexpr std::uint32_t FirstHeatRecoveryPlant = 7900000;
//! Plants drawn per configuration in the default run (the four take a few
//! seconds in a Release build), and when asked for by name.
constexpr std::uint32_t PlantsByDefault = 8;
constexpr std::uint32_t PlantsWhenAsked = 200;

//! The plant's power at one level as the user reads it: every stage's
//! compressors and the LT and MT fans.
struct LevelPower {
    double plant_W = 0.0;
    double compressors_W = 0.0;
    double gasCooler_Pa = 0.0;
    //! Heat recovery left the gas cooler no heat (points 4 and 5 alike).
    bool recoveryTookAll = false;
};

//! Every level (weighted, maximum, minimum) of the point calculated in Id.
std::vector<LevelPower> ReadLevelPowers(const SolverClient& S, std::int32_t Id, const example::ExamplePoint& P)
{
    std::vector<LevelPower> levels;
    const bool hasIt = HasIt(P.Cycle);
    for (std::int32_t level = CSOLVER_LEVEL_WEIGHTED; level <= CSOLVER_LEVEL_MINIMUM; ++level) {
        const LevelRead l = ReadLevel(S, Id, level, hasIt);
        LevelPower w;
        w.compressors_W = l.lt.WComp + l.mt.WComp + (hasIt ? l.it.WComp : 0.0);
        w.plant_W = w.compressors_W + l.lt.WFan + l.mt.WFan;
        w.gasCooler_Pa = l.P[CSOLVER_POINT_GAS_COOLER_OUT];
        const ExportedPoints& H = l.r.H;
        w.recoveryTookAll = l.r.m[CSOLVER_POINT_GAS_COOLER_IN] > 0.0 &&
                            H[CSOLVER_POINT_GAS_COOLER_IN] - H[CSOLVER_POINT_GAS_COOLER_OUT] <= NoGasCoolerHeat_J_kg &&
                            H[CSOLVER_POINT_MIXED_DISCHARGE] > H[CSOLVER_POINT_GAS_COOLER_IN];
        levels.push_back(w);
    }
    return levels;
}

//! What the comparisons found.
struct HeatRecoveryFindings {
    std::vector<std::string> failures;
    int compared = 0;
    int tookAll = 0;

    void Fail(const std::string& Text)
    {
        if (failures.size() < 20)
            failures.push_back(Text);
        else if (failures.size() == 20)
            failures.push_back("...");
    }
};

//! Calculates P in project Id: false where it is not calculated. The high
//! side's bounds at every level go to the findings.
bool CalculateAndBound(const SolverClient& S, std::int32_t Id, const example::ExamplePoint& P,
                       std::vector<LevelPower>& Levels, HeatRecoveryFindings& Found)
{
    if (S.Calculate(Id, P.Inputs) != CSOLVER_SUCCESS)
        return false;
    for (const std::string& f : high_side::CheckLevels(S, Id, P))
        Found.Fail(f + " <- " + example::FormatCaseLine(P));
    Levels = ReadLevelPowers(S, Id, P);
    return true;
}

//! Heat recovery on (P, in project On) against off (in project Off) at P's
//! ambient: at every level where the gas cooler runs the same pressure
//! either way, the plant draws no less with it on; and the compressors, whose
//! cycle it leaves alone, draw the same.
void CompareAtOnePoint(const SolverClient& S, std::int32_t On, std::int32_t Off, const example::ExamplePoint& P,
                       HeatRecoveryFindings& Found)
{
    example::ExamplePoint off = P;
    off.Inputs.TMtHrOut = CSOLVER_NOT_GIVEN;
    std::vector<LevelPower> withRecovery, without;
    if (!CalculateAndBound(S, On, P, withRecovery, Found) || !CalculateAndBound(S, Off, off, without, Found))
        return;
    for (std::size_t level = 0; level < withRecovery.size(); ++level) {
        const LevelPower& a = withRecovery[level];
        const LevelPower& b = without[level];
        if (std::fabs(a.gasCooler_Pa - b.gasCooler_Pa) > SameGasCoolerPressure_Pa)
            continue;
        ++Found.compared;
        if (a.recoveryTookAll)
            ++Found.tookAll;
        std::ostringstream figures;
        figures << "level " << level << ": on " << a.plant_W << " W (compressors " << a.compressors_W << " W), off "
                << b.plant_W << " W (compressors " << b.compressors_W << " W) at " << a.gasCooler_Pa / 1e5 << " bar"
                << (a.recoveryTookAll ? ", heat recovery took all the heat" : "") << " <- "
                << example::FormatCaseLine(P);
        if (a.plant_W < b.plant_W * (1.0 - PowerTolerance))
            Found.Fail("plant cheaper with heat recovery, " + figures.str());
        if (std::fabs(a.compressors_W - b.compressors_W) > PowerTolerance * b.compressors_W)
            Found.Fail("compressors' power differs with heat recovery, " + figures.str());
    }
}

//! Heat recovery on against off for Point at each of Ambients, each way in
//! a project of its own calculated along the ambients.
void CompareAlongTheAmbients(const SolverClient& S, const example::ExamplePoint& Point,
                             const std::vector<double>& Ambients, HeatRecoveryFindings& Found)
{
    const std::int32_t on = S.Create(Point);
    const std::int32_t off = S.Create(Point);
    if (on >= 0 && off >= 0) {
        for (const double T : Ambients) {
            example::ExamplePoint p = Point;
            p.Inputs.Tamb = T;
            CompareAtOnePoint(S, on, off, p, Found);
        }
    } else {
        Found.Fail("project not created <- " + example::FormatCaseLine(Point));
    }
    for (const std::int32_t id : {on, off}) {
        if (id >= 0) {
            EXPECT_EQ(S.F.ProjectClose(id), CSOLVER_SUCCESS);
        }
    }
}

//! Every node's balance and the plant's continuity over Plant's ambients.
void ExpectBalanced(const SolverClient& S, const input_record::DrawnPlant& Plant)
{
    input_record::Tallies tallies;
    input_record::CheckPlant(S, Plant, tallies);
    for (const std::string& f : high_side::BalanceAndContinuityFailures(tallies))
        ADD_FAILURE() << f;
}

void ExpectNoFailures(const HeatRecoveryFindings& Found)
{
    for (const std::string& f : Found.failures)
        ADD_FAILURE() << f;
}

struct SeenPoint {
    const char* name;
    const char* line;
};

void PrintTo(const SeenPoint& Row, std::ostream* Os)
{
    *Os << Row.line;
}

// clang-format off
const SeenPoint SeenPoints[] = {
    {"booster_equalTriggerPoints_at27C",
     "1 TeLT=230.15 TeMT=269.75 TeAC=280.25 Tinterm=270.65 Tamb=300.149 QeReqLT=9080 QeReqMT=6890 DTshLT=7.9 "
     "DTshLT_add=1.8 DTshMT=0.7 DTshMT_add=7.8 DTshIT=3 DTshIT_add=6 PMaxReceiver=6.96e+06 PMaxGasCooler=1.135e+07 "
     "PgcFixed=-2 T_sc_min=284.45 T_sc_max=302.05 T_tc_min=302.05 DTsc=4.7 DT_amb_sc=3 DT_amb_tc=3.9 TMtHrOut=299.45 "
     "DTpinchEcon=13.4 DTshEvi=9.5 TDiscMax=422.65 CU_VarSpeedLt=56.666666666666664 CU_VarSpeedMt=62.666666666666664 "
     "CU_FixedSpeedMt=1 MT=1011 LT=4003,3009,3009"},
    {"booster_smallMtLoad_at22C",
     "1 TeLT=246.85 TeMT=258.55 TeAC=279.75 Tinterm=278.55 Tamb=295.595 QeReqLT=9560 QeReqMT=90 DTshLT=14.7 "
     "DTshLT_add=3.4 DTshMT=14.6 DTshMT_add=4.5 DTshIT=12.5 DTshIT_add=0.3 PMaxReceiver=5.11e+06 "
     "PMaxGasCooler=1.377e+07 PgcFixed=-2 T_sc_min=285.65 T_sc_max=298.35 T_tc_min=302.85 DTsc=1 DT_amb_sc=2.7 "
     "DT_amb_tc=1.9 TMtHrOut=293.25 EtaSubcooler=0.67 DTpinchEcon=14.5 DTshEvi=2.3 TDiscMax=412.05 "
     "CU_VarSpeedLt=56.833333333333336 CU_VarSpeedMt=48 CU_FixedSpeedMt=1 MT=1035,1017 LT=3009,4001,4009"},
    {"booster_acStageRecoveryBelowTheAir_at5C",
     "1 TeMT=264.35 TeAC=277.05 Tinterm=278.7 Tamb=278.101 QeReqLT=9690 QeReqMT=47000 QeReqIT=46880 DTshLT=5 "
     "DTshLT_add=6.2 DTshMT=2.9 DTshMT_add=21.5 DTshIT=6.1 DTshIT_add=2.1 PMaxReceiver=5.26e+06 "
     "PMaxGasCooler=1.066e+07 PgcFixed=-2 T_sc_min=281.85 T_sc_max=300.55 T_tc_min=304.15 DTsc=0.9 DT_amb_sc=15.6 "
     "DT_amb_tc=80.7 DTltDesupMax=59 TMtHrOut=273.85 DTpinchEcon=14.6 DTshEvi=6.8 TDiscMax=419.65 CU_VarSpeedLt=32.5 "
     "CU_VarSpeedMt=39.333333333333336 MT=1029,1007,1023 LT=4007,3005 IT=2003,2009,2013"},
    {"booster_acOnASmallMtPack_at17C",
     "1 TeLT=247.85 TeMT=269.65 TeAC=280.75 Tinterm=271.85 Tamb=290.55 QeReqLT=2490 QeReqMT=8090 QeReqIT=36420 "
     "DTshLT=2.9 DTshLT_add=1.8 DTshMT=12.4 DTshMT_add=6.2 DTshIT=11.9 DTshIT_add=39.9 PMaxReceiver=5.53e+06 "
     "PMaxGasCooler=-310000 PgcFixed=-2 T_sc_min=257.15 T_sc_max=294.95 T_tc_min=304.05 DTsc=83 DT_amb_sc=5.1 "
     "DT_amb_tc=96.8 DTltDesupMax=21.7 TMtHrOut=290.15 EtaSubcooler=0.49 DTpinchEcon=5.3 DTshEvi=11.7 "
     "TDiscMax=411.15 CU_VarSpeedLt=36.333333333333336 CU_VarSpeedMt=64.66666666666667 CU_FixedSpeedMt=1 MT=1013 "
     "LT=4011,4009 IT=2001,2003,2009"},
    {"booster_subcooling58_at25C",
     "1 TeLT=235.85 TeMT=265.25 TeAC=277.05 Tinterm=251.6 Tamb=298.25 QeReqLT=16280 QeReqMT=27000 QeReqIT=12360 "
     "DTshLT=4.8 DTshLT_add=5.1 DTshMT=10.7 DTshMT_add=6.3 DTshIT=7.1 DTshIT_add=4.9 PMaxReceiver=6.73e+06 "
     "PMaxGasCooler=1.126e+07 PgcFixed=-2 T_sc_min=283.25 T_sc_max=296.35 T_tc_min=296.55 DTsc=58.2 DT_amb_sc=3.6 "
     "DT_amb_tc=0.2 DTltDesupMax=7.8 TMtHrOut=294.45 EtaSubcooler=0.27 DTshSubcooler=10.9 DTpinchEcon=13.4 "
     "DTshEvi=5.7 TDiscMax=420.35 CU_VarSpeedLt=38.833333333333336 CU_VarSpeedMt=50.5 CU_FixedSpeedMt=1 "
     "MT=1019,1019,1019 LT=3009,3009 IT=2005,2005,2005"},
    {"booster_largeMtLoad_at27C",
     "1 TeLT=243.55 TeMT=266.15 TeAC=280.95 Tinterm=283.6 Tamb=300.35 QeReqLT=6170 QeReqMT=83610 DTshLT=5.4 "
     "DTshLT_add=0.8 DTshMT=4.9 DTshMT_add=5.2 DTshIT=12.3 DTshIT_add=8.6 PMaxReceiver=6.16e+06 "
     "PMaxGasCooler=1.113e+07 PgcFixed=-2 T_sc_min=274.85 T_sc_max=299.95 T_tc_min=303.05 DTsc=4.9 DT_amb_sc=2.8 "
     "DT_amb_tc=2.8 DTltDesupMax=0.8 TMtHrOut=296.95 DTshSubcooler=10.3 DTpinchEcon=1.3 DTshEvi=13.5 "
     "TDiscMax=405.35 CU_VarSpeedLt=44.333333333333336 CU_VarSpeedMt=65.66666666666667 MT=1027,1031,1013 LT=3005"},
    {"parallel_smallMtLoad_at5C",
     "2 TeLT=229.65 TeMT=267.35 TeAC=274.85 Tinterm=276.85 Tamb=277.656 QeReqLT=3780 QeReqMT=50 QeReqIT=0.54 "
     "DTshLT=6.6 DTshLT_add=3.7 DTshMT=25.7 DTshMT_add=2.8 DTshIT=44 DTshIT_add=15 PMaxReceiver=5.3e+06 "
     "PMaxGasCooler=1.08e+07 PgcFixed=-2 T_sc_min=277.25 T_sc_max=301.15 T_tc_min=303.55 DTsc=1.1 DT_amb_sc=9 "
     "DT_amb_tc=2.8 DTltDesupMax=10.2 TMtHrOut=283.85 DTshSubcooler=37.7 DTpinchEcon=12.9 DTshEvi=3.1 "
     "TDiscMax=419.25 CU_VarSpeedLt=59.5 CU_VarSpeedMt=42.833333333333336 MT=1019,1011,1011 LT=4007,4007 "
     "IT=2011,2005,2009"},
    {"parallel_noCondensingApproach_at22C",
     "2 TeLT=232.55 TeMT=269.65 TeAC=271.35 Tinterm=299.1 Tamb=295.05 QeReqLT=1880 QeReqMT=38440 QeReqIT=0.7 "
     "DTshLT=0.8 DTshLT_add=6.3 DTshMT=5.8 DTshMT_add=4.4 DTshIT=1 DTshIT_add=5.3 PMaxReceiver=7.37e+06 "
     "PMaxGasCooler=1.151e+07 PgcFixed=-2 T_sc_min=284.15 T_sc_max=301.75 T_tc_min=302.65 DTsc=2.6 DT_amb_tc=2.6 "
     "DTltDesupMax=13.6 TMtHrOut=295.35 EtaSubcooler=0.42 DTpinchEcon=5.8 DTshEvi=11.8 TDiscMax=397.85 "
     "CU_VarSpeedLt=53.5 CU_VarSpeedMt=33.166666666666664 MT=1017,1029 LT=4007,4007 IT=2001"},
    {"parallel_subcooling59_at23C",
     "2 TeLT=230.85 TeMT=259.45 TeAC=275.25 Tinterm=280 Tamb=296.15 QeReqLT=8140 QeReqMT=32880 QeReqIT=0.89 "
     "DTshLT=11.3 DTshLT_add=4 DTshMT=1.3 DTshMT_add=3 DTshIT=12.4 DTshIT_add=4.7 PMaxReceiver=4.61e+06 "
     "PMaxGasCooler=1.078e+07 PgcFixed=-2 T_sc_min=272.65 T_sc_max=290.85 T_tc_min=298.95 DTsc=58.6 DT_amb_sc=4.7 "
     "DT_amb_tc=3.1 TMtHrOut=294.05 DTshSubcooler=14.9 DTpinchEcon=5.5 DTshEvi=0.7 TDiscMax=421.35 "
     "CU_VarSpeedLt=30.166666666666668 CU_VarSpeedMt=28.833333333333332 MT=1025,1023,1033 LT=4011,3003 IT=2007,2009"},
    {"parallel_noMtLoad_at1C",
     "2 TeLT=239.85 TeMT=263.25 TeAC=273.95 Tinterm=271.95 Tamb=274.05 QeReqLT=8890 QeReqMT=0 QeReqIT=0.73 "
     "DTshLT=7.4 DTshLT_add=5.4 DTshMT=8.4 DTshMT_add=29.6 DTshIT=14.5 DTshIT_add=0.7 PMaxReceiver=4.87e+06 "
     "PMaxGasCooler=1.166e+07 PgcFixed=-2 T_sc_min=286.85 T_sc_max=291.45 T_tc_min=304.15 DTsc=87.8 DT_amb_sc=8.8 "
     "DT_amb_tc=57.6 TMtHrOut=273.35 DTshSubcooler=80.1 DTpinchEcon=11.3 DTshEvi=11.3 TDiscMax=400.05 "
     "CU_VarSpeedLt=25.666666666666668 CU_VarSpeedMt=52.333333333333336 CU_FixedSpeedMt=1 MT=1023,1013,1021 "
     "LT=4003,3003,3005 IT=2003,2009,2009"},
};
// clang-format on

//! A test of points of type Param calculated through the loaded library.
template <typename Param>
class ThroughTheLibrary : public ::testing::TestWithParam<Param> {
protected:
    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};
};

using HeatRecoverySeenPoints = ThroughTheLibrary<SeenPoint>;

TEST_P(HeatRecoverySeenPoints, PlantNeverCheaperWithHeatRecoveryAtTheSamePressure)
{
    const example::ExamplePoint p = example::ParseCaseLine(GetParam().line);
    HeatRecoveryFindings found;
    CompareAlongTheAmbients(S, p, {p.Inputs.Tamb}, found);
    ExpectNoFailures(found);
    // Seen at the same pressure at every level, with heat recovery taking
    // all the heat.
    EXPECT_EQ(found.compared, 3);
    EXPECT_GT(found.tookAll, 0);
    ExpectBalanced(S, {p, {p.Inputs.Tamb}, "", ""});
}

INSTANTIATE_TEST_SUITE_P(Boosters, HeatRecoverySeenPoints, ::testing::ValuesIn(SeenPoints),
                         [](const ::testing::TestParamInfo<SeenPoint>& Info) { return std::string(Info.param.name); });

//! Ambients from 0 to 32.5 °C on a 2.5 K grid. Units: K.
std::vector<double> RecoveryAmbients()
{
    std::vector<double> ambients;
    for (double C = 0.0; C <= 32.5 + 1e-9; C += 2.5)
        ambients.push_back(273.15 + C);
    return ambients;
}

//! Plants of configuration Cycle drawn from plant number First on, heat
//! recovery on against off along the ambients.
void CheckDrawnPlants(const SolverClient& S, std::int32_t Cycle, std::uint32_t First, std::uint32_t Plants)
{
    HeatRecoveryFindings found;
    std::uint32_t index = First;
    for (std::uint32_t k = 0; k < Plants; ++k, ++index) {
        input_record::DrawnPlant plant = high_side::PlantWithinRanges(Cycle, index);
        record_draws::Draws d(index);
        CSolverCycleInputs& in = plant.point.Inputs;
        // Under the system law: heat recovery that ends near the air takes
        // all the heat wherever the gas cooler condenses.
        in.PgcFixed = CSOLVER_PGC_SYSTEM_LAW;
        in.TMtHrOut = d.KelvinOnGrid(0.0, 35.0);
        plant.ambients_K = RecoveryAmbients();
        in.Tamb = plant.ambients_K.front();
        ExpectBalanced(S, plant);
        CompareAlongTheAmbients(S, plant.point, plant.ambients_K, found);
    }
    ExpectNoFailures(found);
    EXPECT_GT(found.compared, 0);
    // The boosters' draws reach the points where heat recovery takes all the
    // heat.
    if (Cycle == STANDARD_BOOSTER || Cycle == BOOSTER_PARALLEL) {
        EXPECT_GT(found.tookAll, 0);
    }
}

using HeatRecoveryDrawnPlants = ThroughTheLibrary<std::int32_t>;

TEST_P(HeatRecoveryDrawnPlants, PlantNeverCheaperWithHeatRecoveryAtTheSamePressure)
{
    CheckDrawnPlants(S, GetParam(), FirstHeatRecoveryPlant, PlantsByDefault);
}

TEST_P(HeatRecoveryDrawnPlants, DISABLED_TwoHundredPlants)
{
    CheckDrawnPlants(S, GetParam(), FirstHeatRecoveryPlant, PlantsWhenAsked);
}

INSTANTIATE_TEST_SUITE_P(EveryConfigurationWithAGasCooler, HeatRecoveryDrawnPlants,
                         ::testing::Values(STANDARD_BOOSTER, BOOSTER_PARALLEL, TAVRIN_QVI_ECO, TAVRIN_QVI_FLASHTANK),
                         [](const ::testing::TestParamInfo<std::int32_t>& Info) {
                             return "config" + std::to_string(Info.param);
                         });

} // namespace
} // namespace glacimo::test::heat_recovery_power
