// A plant whose MT stage delivers nothing, whatever stopped it (a capacity
// too low for its load, its discharge temperature, its envelope, a fixed
// high pressure it cannot work at): the stages that stand on it stand still
// with it. The LT stage discharges into the MT suction and the AC or
// parallel compressors take their gas from the receiver that only the MT
// cycle fills, so they deliver nothing, draw nothing, run no compressor and
// say why with the MT stage's warning, and no state point carries a flow.
// Checked on the points where it was seen and on plants drawn at random in
// every configuration at hot ambients, under the gas-cooler control law and
// at the least fixed high pressure the window offers.

#include "CaseLine.h"
#include "InjectionDraws.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace glacimo::test {
namespace {

constexpr double T0 = 273.15;

//! The warnings by which a stage says why it delivers nothing: its
//! capacity, no high-side or low-side operating point, its envelope, its
//! discharge temperature.
constexpr std::int32_t StoppingWarnings = (1 << CSOLVER_WARNING_CAP_TOO_LOW) | (1 << CSOLVER_WARNING_TC_NOT_FOUND) |
                                          (1 << CSOLVER_WARNING_TE_NOT_FOUND) | (1 << CSOLVER_WARNING_OUT_OF_ENVELOPE) |
                                          (1 << CSOLVER_WARNING_T_DISC_TOO_HIGH);

//! The least gas-cooler pressure the window's "Manual high pressure" field
//! takes. Units: Pa.
constexpr double LeastManualHighPressure_Pa = 73e5;

//! GetResults of a stage that is read: success, or results written beyond
//! a compressor's envelope.
bool Read(std::int32_t Status)
{
    return Status == CSOLVER_SUCCESS || Status == CSOLVER_ENVELOPE_EXCEEDED;
}

//! A load asks its stage to run: a load of its own, or its full capacity
//! (a negative load). Units: W.
bool AsksToRun(double Load_W)
{
    constexpr double RunningLoad_W = 0.01;
    constexpr double FullCapacityLoad_W = -0.1;
    return Load_W > RunningLoad_W || Load_W < FullCapacityLoad_W;
}

bool HasThirdStage(std::int32_t Cycle)
{
    return Cycle == STANDARD_BOOSTER || Cycle == BOOSTER_PARALLEL || Cycle == TAVRIN_QVI_ECO;
}

//! The MT stage neither delivers nor draws anything at the weighted level.
bool MtDeliversNothing(const LevelRead& Weighted)
{
    return !(Weighted.mt.Qe > 0.0) && !(Weighted.mt.WComp > 0.0);
}

//! A stage that stands still: no capacity, no power, no current, no
//! compressor at a capacity or a speed.
void ExpectStandsStill(const char* Stage, const StageResults& R)
{
    SCOPED_TRACE(Stage);
    EXPECT_EQ(R.Qe, 0.0);
    EXPECT_EQ(R.WComp, 0.0);
    EXPECT_EQ(R.QComp, 0.0);
    EXPECT_EQ(R.Current, 0.0);
    EXPECT_EQ(R.PackCompCap, 0.0);
    for (int i = 0; i < R.CompressorsWritten(); ++i) {
        EXPECT_EQ(R.CompCap[i], 0.0) << "compressor " << i;
        EXPECT_EQ(R.CompSpeed[i], 0.0) << "compressor " << i;
    }
}

//! Every state point where the MT compressors' suction carries no flow
//! carries none either: no stream flows into a side that moves nothing.
void ExpectNoFlowIntoAStoppedSide(const LevelRead& L)
{
    ASSERT_TRUE(L.pointsRead);
    if (L.r.m[CSOLVER_POINT_SUCTION] > 0.0)
        return;
    for (int k = 0; k < CSOLVER_MAX_STATE_POINTS; ++k)
        EXPECT_EQ(L.r.m[static_cast<std::size_t>(k)], 0.0) << "point " << k;
}

//! The point of project Id, calculated, whose MT stage delivers nothing:
//! at every level each stage stands still and no point carries a flow; the
//! LT stage (with an LT load) and the AC or parallel stage (with an AC load,
//! or parallel compressors) carry the MT stage's reason for it, and only
//! reasons why a stage delivers nothing.
void ExpectPlantStandsStill(const SolverClient& S, std::int32_t Id, const example::ExamplePoint& P)
{
    const bool third = HasThirdStage(P.Cycle);
    const LevelRead weighted = ReadLevel(S, Id, CSOLVER_LEVEL_WEIGHTED, third);
    for (const std::int32_t level : {CSOLVER_LEVEL_WEIGHTED, CSOLVER_LEVEL_MAXIMUM, CSOLVER_LEVEL_MINIMUM}) {
        SCOPED_TRACE("level " + std::to_string(level));
        const LevelRead l = ReadLevel(S, Id, level, third);
        ASSERT_TRUE(Read(l.stLt) && Read(l.stMt) && Read(l.stIt)) << l.stLt << " " << l.stMt << " " << l.stIt;
        ExpectStandsStill("MT", l.mt);
        ExpectStandsStill("LT", l.lt);
        if (third) {
            ExpectStandsStill("AC or parallel", l.it);
        }
        ExpectNoFlowIntoAStoppedSide(l);
        EXPECT_EQ(l.r.m[CSOLVER_POINT_SUCTION], 0.0);
    }
    // The MT stage says why it delivers nothing; where it had nothing of its
    // own to carry (no MT and no LT load), the AC stage's load is too much
    // for a plant that stands still.
    const bool mtLoaded = AsksToRun(P.Inputs.QeReqMT) || AsksToRun(P.Inputs.QeReqLT);
    const std::int32_t why =
        mtLoaded ? weighted.mt.Warnings & StoppingWarnings : std::int32_t{1 << CSOLVER_WARNING_CAP_TOO_LOW};
    EXPECT_NE(why, 0) << "the MT stage says why it delivers nothing: " << example::WarningNames(weighted.mt.Warnings);
    const auto carriesWhy = [why](const char* Stage, std::int32_t Warnings) {
        SCOPED_TRACE(Stage);
        EXPECT_EQ(Warnings & why, why) << example::WarningNames(Warnings);
        EXPECT_EQ(Warnings & ~StoppingWarnings, 0) << example::WarningNames(Warnings);
    };
    if (AsksToRun(P.Inputs.QeReqLT))
        carriesWhy("LT", weighted.lt.Warnings);
    if (third && (P.Inputs.QeReqIT > 0.0))
        carriesWhy("AC or parallel", weighted.it.Warnings);
}

struct StoppedCase {
    const char* name;
    const char* line;
};

void PrintTo(const StoppedCase& C, std::ostream* os)
{
    *os << C.line;
}

//! Plants whose MT stage delivers nothing while the others were seen
//! reporting as if they ran.
const StoppedCase StoppedCases[] = {
    // A plant asked for its full capacity whose MT discharge is too hot at
    // 45 °C: the stopped stages said nothing where a full-capacity request
    // did not count as asking them to run.
    {"booster_fullCapacity", "1 Tamb=318.15 MT=1013 QeReqMT=-1 QeReqLT=-1"},
    // The least manual high pressure, with the LT suction subcooler set by
    // 10 K of superheat, at 62 °C. (Boosters whose MT pack carries part of
    // the LT heat hold their LT stage to it instead of standing still:
    // LtHeldByMtPackTest.cpp.)
    {"booster_leastManualPressureHot", "1 Tamb=335.15 PgcFixed=7300000 DTshSubcooler=10"},
    // An AC load alone: the MT pack has nothing of its own to do and the AC
    // evaporators get no liquid.
    {"booster_acLoadAlone", "1 QeReqMT=0 QeReqLT=0 QeReqIT=10000 IT=2005"},
    {"parallel_leastManualPressure", "2 Tamb=318.15 PgcFixed=7300000"},
    // The injection systems: the LT stage drew its power into a stopped MT
    // suction.
    {"economiser_leastManualPressure", "3 Tamb=318.15 PgcFixed=7300000"},
    {"flashTank_leastManualPressure", "4 Tamb=318.15 PgcFixed=7300000 EtaSubcooler=0.5"},
    // Two MT units beyond their envelope at 45 °C.
    {"condensingUnits_envelope", "5 Tamb=318.15 MT=7003,7003"},
};

class StoppedMtStage : public ::testing::TestWithParam<StoppedCase> {
protected:
    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};
};

TEST_P(StoppedMtStage, TheStagesOnItStandStillAndSayWhy)
{
    const example::ExamplePoint p = example::ParseCaseLine(GetParam().line);
    const std::int32_t id = S.Create(p);
    ASSERT_GE(id, 0);
    ASSERT_EQ(S.Calculate(id, p.Inputs), CSOLVER_SUCCESS);
    ASSERT_TRUE(MtDeliversNothing(ReadLevel(S, id, CSOLVER_LEVEL_WEIGHTED, HasThirdStage(p.Cycle))));
    ExpectPlantStandsStill(S, id, p);
    EXPECT_EQ(F.ProjectClose(id), CSOLVER_SUCCESS);
}

INSTANTIATE_TEST_SUITE_P(SeenPoints, StoppedMtStage, ::testing::ValuesIn(StoppedCases),
                         [](const ::testing::TestParamInfo<StoppedCase>& row) { return std::string(row.param.name); });

//! Offset of the plants' draws from the fixed start value, apart from the
//! other tests' draws.
constexpr std::uint32_t DrawOffset = 6800;
//! Plants drawn per configuration; each is calculated at every ambient under
//! both high-pressure settings, and asked for the full capacity of its LT and
//! MT stages.
#if defined(__SANITIZE_ADDRESS__)
constexpr int DrawnPlants = 3;
#else
constexpr int DrawnPlants = 8;
#endif
//! Ambients of the sweep, from a warm day to beyond the hottest climate. Units: °C.
constexpr double SweepAmbients_C[] = {32.0, 40.0, 45.0, 52.0};

const std::vector<std::int32_t> LtModels = {3001, 3003, 3005, 3007, 3009, 4003, 4007, 4011};
const std::vector<std::int32_t> BoosterMtModels = {1013, 1015, 1017, 1021, 1023, 1027, 1031};
const std::vector<std::int32_t> EconomiserMtModels = {6001, 6003, 6005, 6007};
const std::vector<std::int32_t> FlashTankMtModels = {5001, 5003, 5005, 5007};
const std::vector<std::int32_t> ItModels = {2003, 2005, 2007, 2009, 2013, 2015};
const std::vector<std::int32_t> UnitMtModels = {7001, 7003};
const std::vector<std::int32_t> UnitLtModels = {9001, 9003, 9005, 9007};

//! A plant of Cycle drawn from Rng: sets of one to three compressors (one
//! unit of each stage for the condensing units), loads of 30 to 100 % of
//! what they are made for, an AC load on every other plant with an AC
//! stage, a parallel share in configuration 2, the LT suction heat
//! exchanger off, by its effectiveness or by its superheat.
example::ExamplePoint DrawPlant(std::mt19937& Rng, std::int32_t Cycle, int K)
{
    example::ExamplePoint p = example::DesignPoint(Cycle, T0 + 32.0);
    CSolverCycleInputs& in = p.Inputs;
    const bool units = Cycle == COND_UNIT_QVI;
    const std::vector<std::int32_t>& mtModels = units                           ? UnitMtModels
                                                : Cycle == TAVRIN_QVI_ECO       ? EconomiserMtModels
                                                : Cycle == TAVRIN_QVI_FLASHTANK ? FlashTankMtModels
                                                                                : BoosterMtModels;
    const std::vector<std::int32_t> mt =
        units ? std::vector<std::int32_t>{Pick(Rng, mtModels)} : DrawSet(Rng, mtModels);
    const std::vector<std::int32_t> lt =
        units ? std::vector<std::int32_t>{Pick(Rng, UnitLtModels)} : DrawSet(Rng, LtModels);
    p.Stages = {{CSOLVER_STAGE_MT, mt}, {CSOLVER_STAGE_LT, lt}};
    const double perMt_W = units ? 12e3 : 20e3;
    const double perLt_W = units ? 2.5e3 : 7e3;
    in.QeReqMT = std::round(Uniform(Rng, 0.3, 1.0) * static_cast<double>(mt.size()) * perMt_W / 100.0) * 100.0;
    in.QeReqLT = std::round(Uniform(Rng, 0.3, 1.0) * static_cast<double>(lt.size()) * perLt_W / 100.0) * 100.0;
    if (Cycle == BOOSTER_PARALLEL) {
        p.Stages.push_back({CSOLVER_STAGE_IT, DrawSet(Rng, ItModels)});
        in.QeReqIT = std::round(Uniform(Rng, 0.2, 1.0) * 100.0) / 100.0;
    } else if ((Cycle == STANDARD_BOOSTER || Cycle == TAVRIN_QVI_ECO) && K % 2 == 0) {
        p.Stages.push_back({CSOLVER_STAGE_IT, {Pick(Rng, ItModels)}});
        in.QeReqIT = std::round(Uniform(Rng, 5e3, 25e3) / 100.0) * 100.0;
    }
    if (K % 3 == 1)
        in.EtaSubcooler = std::round(Uniform(Rng, 0.3, 0.8) * 100.0) / 100.0;
    else if (K % 3 == 2)
        in.DTshSubcooler = std::round(Uniform(Rng, 5.0, 20.0) * 10.0) / 10.0;
    return p;
}

class StoppedMtStageSweep : public ::testing::TestWithParam<std::int32_t> {
protected:
    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};
};

// Every point: no state point carries a flow into an MT suction without
// flow, at any level; every point whose MT stage delivers nothing: the
// plant stands still and its stages say why. The sweep finds such points in
// every configuration.
TEST_P(StoppedMtStageSweep, WheneverTheMtStageDeliversNothingThePlantStandsStill)
{
    const std::int32_t cycle = GetParam();
    std::mt19937 rng(kRandomStart + DrawOffset + static_cast<std::uint32_t>(cycle));
    int stopped = 0;
    for (int k = 0; k < DrawnPlants; ++k) {
        const example::ExamplePoint plant = DrawPlant(rng, cycle, k);
        const std::int32_t id = S.Create(plant);
        ASSERT_GE(id, 0);
        // The plant's loads under its own high-pressure setting and the
        // least manual one, and the full capacity of its LT and MT stages
        // (an AC load or a parallel share keeps its own meaning: a negative
        // AC load is none).
        struct Variant {
            double pgc;
            bool fullCapacity;
        };
        const Variant variants[] = {
            {plant.Inputs.PgcFixed, false}, {LeastManualHighPressure_Pa, false}, {plant.Inputs.PgcFixed, true}};
        for (const double ambC : SweepAmbients_C) {
            for (const Variant& v : variants) {
                example::ExamplePoint p = plant;
                p.Inputs.Tamb = T0 + ambC;
                p.Inputs.PgcFixed = v.pgc;
                if (v.fullCapacity)
                    p.Inputs.QeReqMT = p.Inputs.QeReqLT = CSOLVER_NOT_GIVEN;
                SCOPED_TRACE(example::FormatCaseLine(p));
                if (S.Calculate(id, p.Inputs) != CSOLVER_SUCCESS)
                    continue;
                const LevelRead weighted = ReadLevel(S, id, CSOLVER_LEVEL_WEIGHTED, HasThirdStage(cycle));
                for (const std::int32_t level : {CSOLVER_LEVEL_MAXIMUM, CSOLVER_LEVEL_MINIMUM})
                    ExpectNoFlowIntoAStoppedSide(ReadLevel(S, id, level, HasThirdStage(cycle)));
                ExpectNoFlowIntoAStoppedSide(weighted);
                if (!MtDeliversNothing(weighted))
                    continue;
                ++stopped;
                ExpectPlantStandsStill(S, id, p);
            }
        }
        EXPECT_EQ(F.ProjectClose(id), CSOLVER_SUCCESS);
    }
    EXPECT_GT(stopped, 0) << "no drawn point of configuration " << cycle << " stops its MT stage";
}

INSTANTIATE_TEST_SUITE_P(EveryConfiguration, StoppedMtStageSweep,
                         ::testing::Values(STANDARD_BOOSTER, BOOSTER_PARALLEL, TAVRIN_QVI_ECO, TAVRIN_QVI_FLASHTANK,
                                           COND_UNIT_QVI),
                         [](const ::testing::TestParamInfo<std::int32_t>& row) {
                             return "configuration" + std::to_string(row.param);
                         });

} // namespace
} // namespace glacimo::test
