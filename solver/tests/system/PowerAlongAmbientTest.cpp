// The plant's power along the ambient where the gas cooler's control law
// switches its regime, and the booster with parallel compression along the
// ambient, through the exports.
//
// The law takes the outlet temperature by one of three rules (condensing,
// the ramp between the regimes, transcritical) and sets the pressure by the
// regime the outlet lies in. Once a rule whose outlet fell into another
// regime set that regime's pressure for it, and from T_tc_min on the
// optimum-pressure law gave pressures below the critical one (down to 48 bar
// at a 20.8 °C outlet, a vapour at the outlet taken as a liquid): the plant's
// power jumped by 20 to 117 % between neighbours 0.1 K apart. The points it
// was seen at are a table of their own.
//
// A plant of configuration 2 whose parallel compressors cannot take their
// share of the flash gas draws less with them than with the bypass valve
// alone, and its power jumps only where its mode changes (a compressor step,
// the gas cooler's regime, the parallel set switching on or off): a sweep of
// drawn plants, each from 25 to 45 °C on a 0.1 K grid, prints the changes of
// mode where the power jumps.

#include "AmbientProject.h"
#include "CaseLine.h"
#include "InputRecordChecks.h"

#include "refrigerants/wrapper/RefrigerantWrapper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace glacimo::test {
namespace {

constexpr double T0 = 273.15;
constexpr std::int32_t WarnCapTooLow = 1 << CSOLVER_WARNING_CAP_TOO_LOW;
constexpr std::int32_t WarnTcNotFound = 1 << CSOLVER_WARNING_TC_NOT_FOUND;
//! Rise of the plant's power between neighbours 0.1 K apart beyond which a
//! change of mode must explain it.
constexpr double PowerJumpShare = 0.2;
//! Neighbours 0.1 K apart. Units: K.
constexpr double NeighbourK = 0.1;

const TRefrigerantWrapper& R744()
{
    static const TRefrigerantWrapper r744("R744", false, "", "");
    return r744;
}

//! What a point shows of the plant's power, its stages and its gas cooler.
struct PlantPoint {
    double ambC = 0.0;
    std::int32_t status = -1;
    StageResults lt, mt, it;
    //! Compressor power of every stage and the gas cooler's fans. Units: W.
    double power_W = 0.0;
    //! The gas-cooler outlet. Units: Pa, K.
    double p5_Pa = 0.0;
    double T5_K = 0.0;

    bool ItRunning() const { return it.WComp > 0.0; }
    //! The outlet is liquid or above the critical pressure: not above the
    //! saturation temperature of its pressure.
    bool OutletNotVapour() const { return p5_Pa >= R744().PCK() || T5_K <= R744().TDewP(p5_Pa, NoGuessK) + 0.01; }
    static constexpr double NoGuessK = -1.0;
};

std::string Describe(const PlantPoint& p)
{
    std::ostringstream s;
    s.precision(6);
    s << p.ambC << " °C: status " << p.status << ", power " << p.power_W << " W, gas cooler " << p.p5_Pa / 1e5
      << " bar at " << p.T5_K << " K, MT " << example::WarningNames(p.mt.Warnings) << ", IT "
      << example::WarningNames(p.it.Warnings) << (p.ItRunning() ? ", parallel compressors running" : "");
    return s.str();
}

//! The plant of a case line (its ambient replaced), one project point after
//! point.
class CasePlant {
public:
    CasePlant(const SolverClient& S, const example::ExamplePoint& Point)
        : project_(S, [Point](double ambC) {
              example::ExamplePoint p = Point;
              p.Inputs.Tamb = T0 + ambC;
              return p;
          })
    {}

    PlantPoint At(double ambC) const
    {
        const AmbientPointResults r = project_.At(ambC);
        PlantPoint p;
        p.ambC = ambC;
        p.status = r.status;
        p.lt = r.lt;
        p.mt = r.mt;
        p.it = r.it;
        const bool hasIt = r.point.Cycle != TAVRIN_QVI_FLASHTANK && r.point.Cycle != COND_UNIT_QVI;
        p.power_W = r.lt.WComp + r.mt.WComp + r.lt.WFan + r.mt.WFan + (hasIt ? r.it.WComp : 0.0);
        p.p5_Pa = project_.StatePoints(CSOLVER_PROP_PRESSURE, CSOLVER_LEVEL_WEIGHTED)[CSOLVER_POINT_GAS_COOLER_OUT];
        p.T5_K = project_.StatePoints(CSOLVER_PROP_TEMPERATURE, CSOLVER_LEVEL_WEIGHTED)[CSOLVER_POINT_GAS_COOLER_OUT];
        return p;
    }

private:
    AmbientProject project_;
};

double JumpShare(const PlantPoint& a, const PlantPoint& b)
{
    return std::fabs(b.power_W - a.power_W) / std::min(a.power_W, b.power_W);
}

//! The MT pack meets its load: no shortfall and an operating point found.
bool MeetsMtLoad(const PlantPoint& p)
{
    return (p.mt.Warnings & (WarnCapTooLow | WarnTcNotFound)) == 0;
}

class PowerAlongAmbient : public ::testing::Test {
protected:
    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};
};

//! Where the power once jumped between an ambient and its neighbour 0.1 K
//! colder: the case line at the warmer one.
struct SeenJump {
    const char* name;
    const char* caseLine;
};

void PrintTo(const SeenJump& r, std::ostream* os)
{
    *os << r.name;
}

const SeenJump SeenJumps[] = {
    // Outlet at T_tc_min, 20.8 °C: 72.9 bar, then 48.4 bar, 11,245 -> 8,406 W.
    {"config1_outletReachesTtcMin_18p1to18p2C",
     "1 TeLT=231.95 TeMT=259.05 TeAC=281.75 Tinterm=273.25 Tamb=291.35 QeReqLT=6900 QeReqMT=15520 DTshLT=10.8 "
     "DTshLT_add=4.9 DTshMT=3.8 DTshMT_add=8.3 DTshIT=1.7 DTshIT_add=7.5 PMaxReceiver=7.73e+06 "
     "PMaxGasCooler=1.087e+07 PgcFixed=-2 T_sc_min=276.45 T_sc_max=292.45 T_tc_min=293.95 DTsc=2.9 DT_amb_sc=11.1 "
     "DT_amb_tc=2.6 TMtHrOut=300.05 EtaSubcooler=0.72 DTpinchEcon=8.4 DTshEvi=9.1 TDiscMax=399.35 "
     "CU_VarSpeedLt=34.333333333333336 CU_VarSpeedMt=44.833333333333336 MT=1013,1013,1013 LT=3003"},
    // Outlet at T_tc_min, 23.2 °C: 73.6 bar, then 54.9 bar, 10,453 -> 8,496 W.
    {"config2_outletReachesTtcMin_19p8to19p9C",
     "2 TeLT=247.75 TeMT=271.05 TeAC=276.95 Tinterm=278.45 Tamb=293.05 QeReqLT=13170 QeReqMT=11900 QeReqIT=0.46 "
     "DTshLT=5.7 DTshLT_add=7.9 DTshMT=4 DTshMT_add=9.9 DTshIT=9.6 DTshIT_add=7.1 PMaxReceiver=7.39e+06 "
     "PMaxGasCooler=8.86e+06 PgcFixed=-2 T_sc_min=277.95 T_sc_max=291.55 T_tc_min=296.35 DTsc=1.8 DT_amb_sc=6.5 "
     "DT_amb_tc=3.3 DTltDesupMax=10.4 TMtHrOut=0 EtaSubcooler=0.64 DTpinchEcon=0 DTshEvi=0.5 TDiscMax=395.45 "
     "CU_VarSpeedLt=52.333333333333336 CU_VarSpeedMt=40.666666666666664 CU_FixedSpeedMt=1 MT=1015,1025 "
     "LT=3007,4007 IT=2009,2011,2003"},
    // Condensing reaches T_sc_max, 27.1 °C; the transcritical rule then gave
    // 18.6 °C at the condensing pressure: 68.4 bar, then 56.3 bar, 22,143 ->
    // 15,280 W.
    {"config2_condensingReachesTscMax_16p0to16p1C",
     "2 TeLT=232.35 TeMT=262.15 TeAC=276.75 Tinterm=268.95 Tamb=289.25 QeReqLT=1760 QeReqMT=49920 QeReqIT=0.51 "
     "DTshLT=3.6 DTshLT_add=8.9 DTshMT=5.1 DTshMT_add=2.3 DTshIT=13.5 DTshIT_add=6.3 PMaxReceiver=4.78e+06 "
     "PMaxGasCooler=1.07e+07 PgcFixed=-2 T_sc_min=270.35 T_sc_max=300.25 T_tc_min=300.65 DTsc=0.7 DT_amb_sc=11.7 "
     "DT_amb_tc=2.5 EtaSubcooler=0.9 DTshSubcooler=2.2 DTpinchEcon=11.2 DTshEvi=11.8 TDiscMax=414.85 "
     "CU_VarSpeedLt=44 CU_FixedSpeedMt=1 MT=1031,1033 LT=4007 IT=2007,2013"},
    // The injection systems' law, economiser: 10,496 -> 6,696 W.
    {"config3_17p5to17p6C",
     "3 TeLT=233.05 TeMT=267.75 TeAC=276.65 Tinterm=276.85 Tamb=290.75 QeReqLT=1620 QeReqMT=36630 DTshLT=4.7 "
     "DTshLT_add=5.6 DTshMT=2.5 DTshMT_add=5.4 DTshIT=11.3 DTshIT_add=3.8 PMaxReceiver=5.54e+06 "
     "PMaxGasCooler=9.09e+06 T_sc_min=276.75 T_sc_max=288.35 T_tc_min=291.25 DTsc=1.1 DT_amb_sc=6.6 DT_amb_tc=0.5 "
     "TMtHrOut=304.25 DTshSubcooler=10.5 DTpinchEcon=13.9 DTshEvi=7.2 TDiscMax=402.45 "
     "CU_VarSpeedLt=48.666666666666664 CU_VarSpeedMt=48.166666666666664 CU_FixedSpeedMt=1 MT=6007 LT=4005,4007"},
    // The injection systems' law, flash tank: condensing reaches T_sc_max:
    // 58.5 bar at 18.4 °C, then 49.0 bar at 11.0 °C, 8,008 -> 5,763 W.
    {"config4_condensingReachesTscMax_9p2to9p3C",
     "4 TeLT=232.85 TeMT=270.75 TeAC=271.35 Tinterm=269.55 Tamb=282.45 QeReqLT=4740 QeReqMT=29670 DTshLT=4.5 "
     "DTshLT_add=6.6 DTshMT=4.6 DTshMT_add=3.3 DTshIT=9.3 DTshIT_add=3.9 PMaxReceiver=5.41e+06 "
     "PMaxGasCooler=1.123e+07 T_sc_min=269.85 T_sc_max=291.65 T_tc_min=292.65 DTsc=2.5 DT_amb_sc=11.7 "
     "DT_amb_tc=1.7 DTltDesupMax=8.7 TMtHrOut=319.45 EtaSubcooler=0.94 DTshSubcooler=18.2 DTpinchEcon=8.7 "
     "DTshEvi=7.7 TDiscMax=418.95 CU_VarSpeedLt=62.666666666666664 CU_VarSpeedMt=98.16666666666667 MT=5007 "
     "LT=4009,4009"},
};

class PowerAtControlSwitch : public PowerAlongAmbient, public ::testing::WithParamInterface<SeenJump> {};

// The two neighbours meet their loads at powers within a few percent, each
// with a liquid (or supercritical) gas-cooler outlet.
TEST_P(PowerAtControlSwitch, StaysSteadyWithALiquidOutlet)
{
    constexpr double SteadyShare = 0.05;
    const example::ExamplePoint point = example::ParseCaseLine(GetParam().caseLine);
    const CasePlant plant(S, point);
    const double warmC = point.Inputs.Tamb - T0;
    const PlantPoint a = plant.At(warmC - NeighbourK);
    const PlantPoint b = plant.At(warmC);
    for (const PlantPoint* p : {&a, &b}) {
        EXPECT_EQ(p->status, CSOLVER_SUCCESS) << Describe(*p);
        EXPECT_TRUE(p->OutletNotVapour()) << Describe(*p);
    }
    EXPECT_LT(JumpShare(a, b), SteadyShare) << Describe(a) << "\n" << Describe(b);
}

INSTANTIATE_TEST_SUITE_P(SeenJumps, PowerAtControlSwitch, ::testing::ValuesIn(SeenJumps),
                         [](const ::testing::TestParamInfo<SeenJump>& row) { return row.param.name; });

//! A booster with parallel compression whose transcritical limit lay above
//! the critical temperature (304.75 K, 31.6 °C) and whose condensing limit
//! with its subcooling lies above it too (27.5 + 4 K): the ramp between the
//! regimes held the critical pressure while the outlet rose past the
//! critical temperature, and the flash gas grew steeply. The limit here is
//! the window's greatest, the critical temperature.
constexpr const char* RampAboveCriticalLine =
    "2 TeLT=246.25 TeMT=264.15 TeAC=276.35 Tinterm=272.65 DTshLT=14.6 DTshLT_add=6.7 DTshMT=11.7 DTshMT_add=8.4 "
    "DTshIT=2 DTshIT_add=6.6 PMaxReceiver=6400000 PMaxGasCooler=11810000 PgcFixed=-2 T_tc_min=304.21 "
    "T_sc_max=300.65 T_sc_min=280.25 DTsc=4 DT_amb_sc=9 DT_amb_tc=1.1 DTltDesupMax=21.2 TMtHrOut=-1 EtaSubcooler=0 "
    "DTshSubcooler=0 DTpinchEcon=4.6 DTshEvi=14.9 TDiscMax=408.65 CU_VarSpeedLt=55.9 CU_VarSpeedMt=53.9 "
    "QeReqMT=10250 QeReqLT=17600 QeReqIT=0.59 MT=1029 LT=4007,3007 IT=2001,2001";
//! The transcritical limit the plant was seen with. Units: K.
constexpr double SeenLimitAboveCritical_K = 304.75;

// With the limit at 304.75 K the power jumped twice from 28.5 to 31 °C, each
// time as the law and the fluid gave it: where the outlet crossed the
// critical temperature at the critical pressure (29.4 to 29.5 °C), the
// ramp's end, at which the dense outlet turned into a gas that flashed to
// three quarters of its flow; and where the outlet reached the limit (30.4 to
// 30.5 °C) and the law left the critical pressure for its optimum pressure.
// Such a limit is refused now, in every configuration. At the window's
// greatest the plant meets its MT load at every point, any jump of its power
// lies where the law and the fluid give one, and wherever the parallel
// compressors cannot take their share of the flash gas, the plant still
// draws less with them than with the bypass valve alone.
TEST_F(PowerAlongAmbient, RampAboveTheCriticalTemperatureJumpsWhereTheLawAndTheFluidSay)
{
    const example::ExamplePoint point = example::ParseCaseLine(RampAboveCriticalLine);
    example::ExamplePoint seen = point;
    seen.Inputs.T_tc_min = SeenLimitAboveCritical_K;
    seen.Inputs.Tamb = T0 + 30.0;
    const std::int32_t seenId = S.Create(seen);
    ASSERT_GE(seenId, 0);
    EXPECT_EQ(S.Calculate(seenId, seen.Inputs), CSOLVER_UNEXPECTED_ERROR);
    EXPECT_EQ(S.F.ProjectClose(seenId), CSOLVER_SUCCESS);
    example::ExamplePoint bypassOnly = point;
    bypassOnly.Inputs.QeReqIT = 0.0;
    const CasePlant plant(S, point);
    const CasePlant bypass(S, bypassOnly);
    const double T_tc_min = point.Inputs.T_tc_min;
    const double pc = R744().PCK();
    std::vector<PlantPoint> points;
    for (int k = 0; k <= 25; ++k)
        points.push_back(plant.At(28.5 + k * NeighbourK));
    for (std::size_t k = 0; k < points.size(); ++k) {
        const PlantPoint& p = points[k];
        EXPECT_EQ(p.status, CSOLVER_SUCCESS) << Describe(p);
        EXPECT_TRUE(MeetsMtLoad(p)) << Describe(p);
        if (p.it.Warnings & WarnCapTooLow) {
            const PlantPoint q = bypass.At(p.ambC);
            EXPECT_FALSE(q.ItRunning()) << Describe(q);
            EXPECT_LT(p.power_W, q.power_W) << Describe(p) << "\n" << Describe(q);
        }
        if (k == 0 || JumpShare(points[k - 1], p) <= PowerJumpShare)
            continue;
        const PlantPoint& a = points[k - 1];
        const bool atCriticalPressure = std::fabs(a.p5_Pa - pc) < 1.0 && std::fabs(p.p5_Pa - pc) < 1.0;
        const bool crossesCriticalTemperature = a.T5_K < R744().TCK() && p.T5_K >= R744().TCK();
        const bool lawSwitches = a.T5_K < T_tc_min - 0.01 && p.T5_K >= T_tc_min - 0.01 &&
                                 std::fabs(a.p5_Pa - pc) < 1.0 && p.p5_Pa > pc + 5e5;
        EXPECT_TRUE((atCriticalPressure && crossesCriticalTemperature) || lawSwitches) << Describe(a) << "\n"
                                                                                       << Describe(p);
    }
}

// With three parallel compressors at 39 °C the load falls into the capacity
// jump of the set's upper step, found only beside the bracket's upper level:
// the set runs (at 1,268 W), and the plant draws less than with the bypass
// valve alone (its compressors 26,670 W against 27,098 W).
TEST_F(PowerAlongAmbient, ParallelSetSwitchedOnBesideTheUpperLevelSavesPower)
{
    const example::ExamplePoint point = example::ParseCaseLine(
        "2 Tamb=312.15 QeReqMT=25122 QeReqLT=8374 QeReqIT=0.57 IT=2001,2001,2013 MT=1031,1021,1027 LT=3005");
    example::ExamplePoint bypassOnly = point;
    bypassOnly.Inputs.QeReqIT = 0.0;
    const PlantPoint p = CasePlant(S, point).At(point.Inputs.Tamb - T0);
    const PlantPoint q = CasePlant(S, bypassOnly).At(point.Inputs.Tamb - T0);
    EXPECT_EQ(p.status, CSOLVER_SUCCESS) << Describe(p);
    EXPECT_TRUE(MeetsMtLoad(p)) << Describe(p);
    EXPECT_TRUE(p.ItRunning()) << Describe(p);
    EXPECT_LT(p.power_W, 0.99 * q.power_W) << Describe(p) << "\n" << Describe(q);
}

//! The sweep of configuration-2 plants, drawn apart from the record sweep's.
//! Each plant's 201 ambients take a few seconds: the default run sweeps one
//! plant, the first drawn whose MT pack meets its load over most of the
//! range and whose parallel stage falls short of its share at some of it;
//! the large run (disabled by default) 200 plants drawn after it.
//! Under the sanitizers the sweep takes a pair of neighbours every 2 K.
#if defined(__SANITIZE_ADDRESS__)
constexpr double SweepStepK = 2.0;
#else
constexpr double SweepStepK = NeighbourK;
#endif
constexpr std::uint32_t SweptPlants = 1;
constexpr std::uint32_t LargeSweptPlants = 200;
constexpr std::uint32_t FirstSweptPlant = 300009;
constexpr double SweepFromC = 25.0;
constexpr double SweepToC = 45.0;
//! Share of the flash gas open to the parallel compressors, at least.
constexpr double ShareMin = 0.2;
//! Ambients at which the parallel stage is compared with the bypass valve
//! alone, every so many kelvin.
constexpr double BypassComparisonStepK = 1.0;

//! Plants of configuration 2 drawn with every field of the record within the
//! window's ranges and a share of at least ShareMin, from plant number First.
std::vector<input_record::DrawnPlant> DrawParallelPlants(std::uint32_t First, std::uint32_t Count)
{
    std::vector<input_record::DrawnPlant> plants;
    for (std::uint32_t k = First; plants.size() < Count; ++k) {
        input_record::DrawnPlant plant = input_record::DrawPlant(BOOSTER_PARALLEL, k);
        if (!plant.outsideField.empty() || plant.point.Inputs.QeReqIT < ShareMin)
            continue;
        plant.ambients_K.clear();
        const int steps = static_cast<int>(std::lround((SweepToC - SweepFromC) / SweepStepK));
        for (int j = 0; j <= steps; ++j) {
            plant.ambients_K.push_back(T0 + SweepFromC + j * SweepStepK);
            if (SweepStepK > NeighbourK && j < steps)
                plant.ambients_K.push_back(T0 + SweepFromC + j * SweepStepK + NeighbourK);
        }
        plants.push_back(plant);
    }
    return plants;
}

// Where the parallel stage is warned that it cannot take its share, the
// plant draws no more than with the bypass valve alone; returns how many
// points compared.
int CompareWithBypassOnly(const SolverClient& S, const input_record::DrawnPlant& Plant)
{
    //! The two modes' powers may lie this close where the set hardly runs.
    constexpr double PowerTolerance = 1e-3;
    example::ExamplePoint bypassOnly = Plant.point;
    bypassOnly.Inputs.QeReqIT = 0.0;
    const CasePlant plant(S, Plant.point);
    const CasePlant bypass(S, bypassOnly);
    int compared = 0;
    const double stepK = std::max(BypassComparisonStepK, SweepStepK);
    const int steps = static_cast<int>(std::lround((SweepToC - SweepFromC) / stepK));
    for (int j = 0; j <= steps; ++j) {
        const PlantPoint p = plant.At(SweepFromC + j * stepK);
        if (p.status != CSOLVER_SUCCESS || !(p.it.Warnings & WarnCapTooLow) || !MeetsMtLoad(p))
            continue;
        // Without parallel compressors the MT pack may fall short: no mode
        // that meets the load to compare with.
        const PlantPoint q = bypass.At(p.ambC);
        if (q.status != CSOLVER_SUCCESS || !MeetsMtLoad(q))
            continue;
        ++compared;
        EXPECT_LE(p.power_W, (1.0 + PowerTolerance) * q.power_W)
            << example::FormatCaseLine(Plant.point) << "\n  " << Describe(p) << "\n  " << Describe(q);
    }
    return compared;
}

//! Counts the power jumps of the plants as the record sweep checks them, and
//! prints every jump with the changes of mode that explain it.
void SweepPlants(const SolverClient& S, const std::vector<input_record::DrawnPlant>& Plants)
{
    const std::string JumpCheck = "8 no power jump between neighbours without a mode change";
    std::ostringstream listing;
    input_record::Tallies tallies(&listing);
    int compared = 0;
    for (const input_record::DrawnPlant& plant : Plants) {
        input_record::CheckPlant(S, plant, tallies);
        compared += CompareWithBypassOnly(S, plant);
    }
    // The record sweep's listing holds every check; the jumps are its lines
    // of check 8.
    std::istringstream lines(listing.str());
    for (std::string line; std::getline(lines, line);)
        if (line.find(" 8 ") != std::string::npos)
            std::cout << line << "\n";
    const auto found = tallies.Checks().find(JumpCheck);
    const input_record::Tally jumps = found == tallies.Checks().end() ? input_record::Tally{} : found->second;
    std::cout << Plants.size() << " plants: " << jumps.failed << " of " << jumps.checked
              << " neighbours jump without a change of mode, in " << jumps.plants
              << " plants; the parallel stage short of its share compared with the bypass valve alone at " << compared
              << " points\n";
    // Neighbours that both meet their loads lie along every plant.
    EXPECT_GT(jumps.checked, 0);
    EXPECT_EQ(jumps.failed, 0);
}

TEST_F(PowerAlongAmbient, ParallelPlantsJumpOnlyWhereTheirModeChanges)
{
    SweepPlants(S, DrawParallelPlants(FirstSweptPlant, SweptPlants));
}

TEST_F(PowerAlongAmbient, DISABLED_LargeParallelPlantsJumpOnlyWhereTheirModeChanges)
{
    SweepPlants(S, DrawParallelPlants(FirstSweptPlant + 100000, LargeSweptPlants));
}

} // namespace
} // namespace glacimo::test
