// A plant whose MT pack cannot carry every load runs with the stage it
// cannot carry held to a part of its load, and that stage says so; it does
// not stand at 0 W where the same plant with a neighbouring load or ambient
// runs.
//
// Checked on the plants where it was seen (each stood at one load or
// ambient and ran at its neighbour), every balance of every level closed
// (InputRecordChecks.h), and on plants drawn with a small MT pack behind a
// large LT load in every configuration, along the ambient and along each
// stage's load (the record sweep's check of standing plants).

#include "CaseLine.h"
#include "InputRecordChecks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <iterator>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace glacimo::test {
namespace {

constexpr std::int32_t CapTooLowBit = 1 << CSOLVER_WARNING_CAP_TOO_LOW;
//! The warnings by which a stage says why it misses its load.
constexpr std::int32_t SaysWhyBits = CapTooLowBit | (1 << CSOLVER_WARNING_TC_NOT_FOUND) |
                                     (1 << CSOLVER_WARNING_TE_NOT_FOUND) | (1 << CSOLVER_WARNING_OUT_OF_ENVELOPE) |
                                     (1 << CSOLVER_WARNING_T_DISC_TOO_HIGH);
//! A stage within this share of its load (or this many watts) meets it.
constexpr double MetShare = 0.01;
constexpr double MetSlack_W = 1.0;

bool CarriesAcStage(std::int32_t Cycle)
{
    return Cycle == STANDARD_BOOSTER || Cycle == BOOSTER_PARALLEL || Cycle == TAVRIN_QVI_ECO;
}

//! Heat the MT evaporators take at the state points of a level. Units: W.
double MtEvaporatorHeat(const LevelRead& L)
{
    const ExportedPoints& m = L.r.m;
    const ExportedPoints& H = L.r.H;
    const double mEvap = m[CSOLVER_POINT_MT_EVAP_IN];
    return mEvap != 0.0 ? mEvap * (H[CSOLVER_POINT_MT_EVAP_OUT] - H[CSOLVER_POINT_MT_EVAP_IN]) : 0.0;
}

bool ShortOfItsLoad(double Delivered_W, double Load_W)
{
    return Delivered_W < Load_W - std::max(MetShare * Load_W, MetSlack_W);
}

//! One stage's load, what it delivered and its warnings.
struct StageShare {
    const char* stage;
    double load_W;
    double delivered_W;
    std::int32_t warnings;
};

//! A point calculated in a project of its own, its weighted level read.
struct HeldPlantPoint {
    std::int32_t status = -1;
    LevelRead w;
    std::vector<StageShare> stages;

    bool Runs() const { return w.mt.WComp > 0.0; }
    std::string Figures() const
    {
        std::ostringstream out;
        out << "status " << status << ", MT compressors " << w.mt.WComp << " W";
        for (const StageShare& s : stages)
            out << "; " << s.stage << " " << s.delivered_W << " W of " << s.load_W << " W ["
                << example::WarningNames(s.warnings) << "]";
        return out.str();
    }
};

class HeldStageFixture {
protected:
    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};

    HeldPlantPoint CalculateOnce(const example::ExamplePoint& P)
    {
        HeldPlantPoint h;
        const std::int32_t id = S.Create(P);
        if (id < 0)
            return h;
        h.status = S.Calculate(id, P.Inputs);
        if (h.status == CSOLVER_SUCCESS) {
            h.w = ReadLevel(S, id, CSOLVER_LEVEL_WEIGHTED, CarriesAcStage(P.Cycle));
            const CSolverCycleInputs& in = P.Inputs;
            h.stages.push_back({"LT", in.QeReqLT, h.w.lt.Qe, h.w.lt.Warnings});
            h.stages.push_back({"MT evaporators", in.QeReqMT, MtEvaporatorHeat(h.w), h.w.mt.Warnings});
            if (CarriesAcStage(P.Cycle) && in.QeReqIT > 0.0)
                h.stages.push_back({"AC", in.QeReqIT, h.w.it.Qe, h.w.it.Warnings});
        }
        EXPECT_EQ(F.ProjectClose(id), CSOLVER_SUCCESS);
        return h;
    }
};

//! A plant where it was seen standing, and the neighbouring load or ambient
//! at which it ran.
struct SeenStanding {
    const char* name;
    const char* stood;
    const char* ran;
};

void PrintTo(const SeenStanding& C, std::ostream* os)
{
    *os << C.stood;
}

// Each stood at every stage (0 W, only wCapTooLow) on the first line and ran
// on the second:
//  - one fixed-speed MT compressor at its limit lifting 17 kW of LT heat at a
//    fixed 85.8 bar in 40 °C air: the LT stage was held for an MT load of
//    50 W, and the plant stood from 87 W on (the hold's estimates closed in
//    on the MT evaporators' flow from above without reaching it);
//  - a flash-tank plant at a fixed 84.4 bar, running at 41 °C with both
//    stages short and warned (LT 15,597 W of 16,130 W, MT evaporators
//    1,667 W of 17,110 W), stood at 42.7 °C;
//  - a booster whose MT pack meets the LT load at 38.4 °C stood at 40.4 °C;
//  - an economiser plant at a fixed 82.6 bar, whose gas-cooler outlet at
//    44 °C expands into superheated vapour: it stood at 43.8 °C, and run
//    with the LT stage held, its economiser warmed the gas on its way to the
//    valve (the branch took the injection ports' flow, though it arrived
//    warmer than it was to leave).
const SeenStanding StoodBesideARunningNeighbour[] = {
    {"flashTank_87WOnFixedSpeedPack",
     "4 TeLT=237.85 TeMT=265.05 TeAC=271.15 Tinterm=276.05 Tamb=313.15 QeReqLT=17331 QeReqMT=87 DTshLT=2.4 "
     "DTshLT_add=4.8 DTshMT=14.2 DTshMT_add=8.3 DTshIT=9.1 DTshIT_add=5.6 PMaxReceiver=7.29e+06 PMaxGasCooler=9.34e+06 "
     "PgcFixed=8.58e+06 T_sc_min=269.75 T_sc_max=298.15 T_tc_min=301.65 DTsc=3.5 DT_amb_sc=11.1 DT_amb_tc=2.6 "
     "DTltDesupMax=4.5 TMtHrOut=0 EtaSubcooler=0.29 DTpinchEcon=11.2 DTshEvi=1.4 TDiscMax=395.85 CU_VarSpeedLt=139.5 "
     "CU_VarSpeedMt=25.83 CU_FixedSpeedMt=1 MT=5003 LT=3007,3009,4005",
     "4 TeLT=237.85 TeMT=265.05 TeAC=271.15 Tinterm=276.05 Tamb=313.15 QeReqLT=17331 QeReqMT=50 DTshLT=2.4 "
     "DTshLT_add=4.8 DTshMT=14.2 DTshMT_add=8.3 DTshIT=9.1 DTshIT_add=5.6 PMaxReceiver=7.29e+06 PMaxGasCooler=9.34e+06 "
     "PgcFixed=8.58e+06 T_sc_min=269.75 T_sc_max=298.15 T_tc_min=301.65 DTsc=3.5 DT_amb_sc=11.1 DT_amb_tc=2.6 "
     "DTltDesupMax=4.5 TMtHrOut=0 EtaSubcooler=0.29 DTpinchEcon=11.2 DTshEvi=1.4 TDiscMax=395.85 CU_VarSpeedLt=139.5 "
     "CU_VarSpeedMt=25.83 CU_FixedSpeedMt=1 MT=5003 LT=3007,3009,4005"},
    {"flashTank_warmAir",
     "4 TeLT=247.65 TeMT=266.05 TeAC=271.15 Tinterm=262.4 Tamb=315.85 QeReqLT=16130 QeReqMT=17110 DTshLT=4.7 "
     "DTshLT_add=7.1 DTshMT=14.3 DTshMT_add=4.5 DTshIT=5 DTshIT_add=44.9 PMaxReceiver=4.97e+06 PMaxGasCooler=1.241e+07 "
     "PgcFixed=8.44e+06 T_sc_min=285.25 T_sc_max=297.45 T_tc_min=297.45 DTsc=136.9 DT_amb_sc=79 DT_amb_tc=4.6 "
     "DTltDesupMax=10.1 TMtHrOut=303.45 DTshSubcooler=76.5 DTpinchEcon=1.9 DTshEvi=14.3 TDiscMax=389.85 "
     "CU_VarSpeedLt=46.17 CU_VarSpeedMt=49.17 CU_FixedSpeedMt=1 MT=5001,5003 LT=3001,3007",
     "4 TeLT=247.65 TeMT=266.05 TeAC=271.15 Tinterm=262.4 Tamb=314.15 QeReqLT=16130 QeReqMT=17110 DTshLT=4.7 "
     "DTshLT_add=7.1 DTshMT=14.3 DTshMT_add=4.5 DTshIT=5 DTshIT_add=44.9 PMaxReceiver=4.97e+06 PMaxGasCooler=1.241e+07 "
     "PgcFixed=8.44e+06 T_sc_min=285.25 T_sc_max=297.45 T_tc_min=297.45 DTsc=136.9 DT_amb_sc=79 DT_amb_tc=4.6 "
     "DTltDesupMax=10.1 TMtHrOut=303.45 DTshSubcooler=76.5 DTpinchEcon=1.9 DTshEvi=14.3 TDiscMax=389.85 "
     "CU_VarSpeedLt=46.17 CU_VarSpeedMt=49.17 CU_FixedSpeedMt=1 MT=5001,5003 LT=3001,3007"},
    {"booster_warmAir",
     "1 TeLT=247.95 TeMT=258.35 TeAC=271.25 Tinterm=246 Tamb=313.553 QeReqLT=5630 QeReqMT=11300 QeReqIT=2250 "
     "DTshLT=10.3 DTshLT_add=4.1 DTshMT=13.3 DTshMT_add=6.5 DTshIT=5.9 DTshIT_add=0.5 PMaxReceiver=4.56e+06 "
     "PMaxGasCooler=1.054e+07 PgcFixed=7.82e+06 T_sc_min=271.05 T_sc_max=288.15 T_tc_min=295.35 DTsc=0.4 "
     "DT_amb_sc=6.6 DT_amb_tc=2.4 DTltDesupMax=22.3 EtaSubcooler=0.4 DTpinchEcon=9.4 DTshEvi=3.6 TDiscMax=421.85 "
     "CU_VarSpeedLt=45.17 CU_VarSpeedMt=64.83 MT=1015,1005 LT=4003,3009 IT=2001",
     "1 TeLT=247.95 TeMT=258.35 TeAC=271.25 Tinterm=246 Tamb=311.553 QeReqLT=5630 QeReqMT=11300 QeReqIT=2250 "
     "DTshLT=10.3 DTshLT_add=4.1 DTshMT=13.3 DTshMT_add=6.5 DTshIT=5.9 DTshIT_add=0.5 PMaxReceiver=4.56e+06 "
     "PMaxGasCooler=1.054e+07 PgcFixed=7.82e+06 T_sc_min=271.05 T_sc_max=288.15 T_tc_min=295.35 DTsc=0.4 "
     "DT_amb_sc=6.6 DT_amb_tc=2.4 DTltDesupMax=22.3 EtaSubcooler=0.4 DTpinchEcon=9.4 DTshEvi=3.6 TDiscMax=421.85 "
     "CU_VarSpeedLt=45.17 CU_VarSpeedMt=64.83 MT=1015,1005 LT=4003,3009 IT=2001"},
    {"economiser_outletAsVapour",
     "3 TeLT=239.75 TeMT=267.85 TeAC=278.65 Tinterm=266.65 Tamb=316.954 QeReqLT=15490 QeReqMT=56580 DTshLT=13.5 "
     "DTshLT_add=4.6 DTshMT=14 DTshMT_add=4.2 DTshIT=13.7 DTshIT_add=6.3 PMaxReceiver=6.21e+06 PMaxGasCooler=1.173e+07 "
     "PgcFixed=8.26e+06 T_sc_min=268.15 T_sc_max=294.35 T_tc_min=302.25 DTsc=4 DT_amb_sc=8.4 DT_amb_tc=4 TMtHrOut=0 "
     "EtaSubcooler=0.56 DTpinchEcon=2.1 DTshEvi=1.4 TDiscMax=403.15 CU_VarSpeedLt=60.67 CU_VarSpeedMt=25.33 "
     "MT=6005,6003,6007 LT=3009,3009",
     "3 TeLT=239.75 TeMT=267.85 TeAC=278.65 Tinterm=266.65 Tamb=316.15 QeReqLT=15490 QeReqMT=56580 DTshLT=13.5 "
     "DTshLT_add=4.6 DTshMT=14 DTshMT_add=4.2 DTshIT=13.7 DTshIT_add=6.3 PMaxReceiver=6.21e+06 PMaxGasCooler=1.173e+07 "
     "PgcFixed=8.26e+06 T_sc_min=268.15 T_sc_max=294.35 T_tc_min=302.25 DTsc=4 DT_amb_sc=8.4 DT_amb_tc=4 TMtHrOut=0 "
     "EtaSubcooler=0.56 DTpinchEcon=2.1 DTshEvi=1.4 TDiscMax=403.15 CU_VarSpeedLt=60.67 CU_VarSpeedMt=25.33 "
     "MT=6005,6003,6007 LT=3009,3009"},
};

class SeenStandingPlant : public HeldStageFixture, public ::testing::TestWithParam<SeenStanding> {};

TEST_P(SeenStandingPlant, RunsLikeItsNeighbourWithTheShortStageWarned)
{
    const SeenStanding& c = GetParam();
    for (const char* line : {c.ran, c.stood}) {
        SCOPED_TRACE(line);
        const example::ExamplePoint p = example::ParseCaseLine(line);
        const HeldPlantPoint h = CalculateOnce(p);
        ASSERT_EQ(h.status, CSOLVER_SUCCESS);
        EXPECT_TRUE(h.Runs()) << h.Figures();
        for (const StageShare& s : h.stages)
            if (ShortOfItsLoad(s.delivered_W, s.load_W)) {
                EXPECT_NE(s.warnings & SaysWhyBits, 0) << s.stage << " short without a word: " << h.Figures();
            }
        EXPECT_GE(h.w.r.m[CSOLVER_POINT_MT_EVAP_IN], 0.0) << h.Figures();
        // Every balance of every level, the flows and the other checks of
        // the record sweep at the point.
        input_record::Tallies tallies;
        input_record::CheckPlant(S, {p, {p.Inputs.Tamb}, "", ""}, tallies);
        for (const auto& [check, t] : tallies.Checks())
            EXPECT_EQ(t.failed, 0) << check << ": " << (t.examples.empty() ? "" : t.examples.front());
    }
}

INSTANTIATE_TEST_SUITE_P(SeenPoints, SeenStandingPlant, ::testing::ValuesIn(StoodBesideARunningNeighbour),
                         [](const ::testing::TestParamInfo<SeenStanding>& row) { return std::string(row.param.name); });

//! Offset of the drawn plants from the fixed start value, apart from the
//! other tests' draws.
constexpr std::uint32_t HeldDrawOffset = 8300;
//! Plants drawn per configuration.
constexpr std::uint32_t HeldPlantsPerConfiguration = 6;
//! Ambients of each plant's series: from 10 to 46 °C. Units: K.
constexpr double HeldSweepFrom_K = 283.15;
constexpr double HeldSweepTo_K = 319.15;
constexpr double HeldSweepStep_K = 1.5;

//! Range of the fixed gas-cooler pressures drawn. Units: Pa.
constexpr double HeldFixedPressureLo_Pa = 78e5;
constexpr double HeldFixedPressureHi_Pa = 92e5;

//! Small MT packs and large LT loads of a configuration, loads in W: the MT
//! pack carries the LT heat in mild air and not in warm air.
struct HeldPackDraw {
    std::int32_t cycle;
    std::vector<std::int32_t> mt;
    std::vector<std::int32_t> lt;
    double ltLoadLo_W, ltLoadHi_W, mtLoadLo_W, mtLoadHi_W, acLoadHi_W;
};

const HeldPackDraw HeldPacks[] = {
    {STANDARD_BOOSTER, {1005, 1007, 1009, 1011}, {3005, 3007, 3009, 4007}, 8000.0, 25000.0, 0.0, 8000.0, 20000.0},
    {BOOSTER_PARALLEL, {1005, 1007, 1009, 1011}, {3005, 3007, 3009, 4007}, 8000.0, 25000.0, 0.0, 8000.0, 0.0},
    {TAVRIN_QVI_ECO, {6001, 6003}, {3007, 3009}, 20000.0, 50000.0, 0.0, 10000.0, 0.0},
    {TAVRIN_QVI_FLASHTANK, {5001, 5003}, {3007, 3009}, 20000.0, 50000.0, 0.0, 10000.0, 0.0},
    {COND_UNIT_QVI, {7001, 7003}, {9001, 9003, 9005, 9007}, 2000.0, 14000.0, 5000.0, 25000.0, 0.0},
};

//! Plant Index of Draw: its design point with the compressors and loads
//! drawn, over the sweep's ambients.
input_record::DrawnPlant HeldPackPlant(const HeldPackDraw& Draw, std::uint32_t Index)
{
    input_record::Draws d(HeldDrawOffset + 1000 * static_cast<std::uint32_t>(Draw.cycle) + Index);
    const std::int32_t mt = Draw.mt[d.Index(Draw.mt.size())];
    const std::int32_t lt = Draw.lt[d.Index(Draw.lt.size())];
    const std::size_t ltUnits = Draw.cycle == COND_UNIT_QVI ? 1 : 1 + d.Index(3);
    std::string line = std::to_string(Draw.cycle) + " MT=" + std::to_string(mt) + " LT=";
    for (std::size_t k = 0; k < ltUnits; ++k)
        line += (k > 0 ? "," : "") + std::to_string(lt);
    line += " QeReqLT=" + std::to_string(std::round(d.Uniform(Draw.ltLoadLo_W, Draw.ltLoadHi_W)));
    line += " QeReqMT=" + std::to_string(std::round(d.Uniform(Draw.mtLoadLo_W, Draw.mtLoadHi_W)));
    // An AC stage on half of the boosters, on an IT set of its own; a fixed
    // gas-cooler pressure on half of the plants.
    if (Draw.acLoadHi_W > 0.0 && d.Chance(0.5))
        line += " IT=2013 QeReqIT=" + std::to_string(std::round(d.Uniform(0.0, Draw.acLoadHi_W)));
    if (Draw.cycle != COND_UNIT_QVI && d.Chance(0.5))
        line += " PgcFixed=" + std::to_string(std::round(d.Uniform(HeldFixedPressureLo_Pa, HeldFixedPressureHi_Pa)));
    input_record::DrawnPlant plant{example::ParseCaseLine(line), {}, ""};
    for (double T = HeldSweepFrom_K; T <= HeldSweepTo_K + 1e-9; T += HeldSweepStep_K)
        plant.ambients_K.push_back(T);
    plant.point.Inputs.Tamb = plant.ambients_K.front();
    return plant;
}

class HeldPackSweep : public HeldStageFixture, public ::testing::TestWithParam<std::size_t> {};

TEST_P(HeldPackSweep, NoPlantStandsWhereANeighbouringLoadOrAmbientRuns)
{
    const HeldPackDraw& draw = HeldPacks[GetParam()];
    input_record::Tallies tallies;
    // Points at which a stage runs short of its load, the plant running.
    int shortPoints = 0;
    for (std::uint32_t k = 0; k < HeldPlantsPerConfiguration; ++k) {
        const input_record::DrawnPlant plant = HeldPackPlant(draw, k);
        input_record::CheckPlant(S, plant, tallies, input_record::TCheckSet::Every);
        // A stage short of its load says why.
        example::ExamplePoint p = plant.point;
        for (const double ambient : plant.ambients_K) {
            p.Inputs.Tamb = ambient;
            const HeldPlantPoint h = CalculateOnce(p);
            if (h.status != CSOLVER_SUCCESS || !h.Runs())
                continue;
            for (const StageShare& s : h.stages) {
                if (!ShortOfItsLoad(s.delivered_W, s.load_W))
                    continue;
                ++shortPoints;
                EXPECT_NE(s.warnings & SaysWhyBits, 0)
                    << s.stage << " short without a word: " << h.Figures() << "\n    " << example::FormatCaseLine(p);
            }
        }
    }
    // The plant never stands where it runs at another ambient or with a
    // smaller or larger load on one stage (unless a stage names why), and
    // every level of every point keeps its balances.
    for (const auto& [check, t] : tallies.Checks()) {
        const bool standing = check.rfind("15 plant not standing", 0) == 0;
        const bool level = check.rfind("1 ", 0) == 0 || check.rfind("3 ", 0) == 0 || check.rfind("4 ", 0) == 0 ||
                           check.rfind("5 ", 0) == 0;
        if (standing || level)
            EXPECT_EQ(t.failed, 0) << check << ": " << t.failed << " of " << t.checked << " fail; first:\n    "
                                   << (t.examples.empty() ? "" : t.examples.front());
    }
    // The draw reaches plants whose MT pack cannot carry every load.
    EXPECT_GT(shortPoints, 0) << "no stage of the draw ran short of its load";
}

INSTANTIATE_TEST_SUITE_P(EveryConfiguration, HeldPackSweep, ::testing::Range<std::size_t>(0, std::size(HeldPacks)),
                         [](const ::testing::TestParamInfo<std::size_t>& row) {
                             return "config" + std::to_string(HeldPacks[row.param].cycle);
                         });

} // namespace
} // namespace glacimo::test
