// A point's results do not depend on the points calculated before it: every
// value read back through the exports (each stage at each level, every state
// point, every status and warning) of a point calculated in a new project is
// bit for bit the same after a neighbouring ambient 0.05 K to either side and
// after a point far off, in every configuration: the ambients where the
// parallel switch was once missed, two parallel compressors across the switch
// of the second one, the economiser injection with an AC load in the cold,
// and the design points of the others. And on plants drawn at random in every
// configuration (one to three compressors per stage, parallel sets of two, AC
// loads, the LT suction heat exchanger off, by its superheat and by its
// effectiveness, round ambients and ambients between them): after a cold
// point, a hot one, one whose MT stage finds no operating point, a call the
// solver refuses, and a point of another configuration in another project.

#include "../exports/ExportsTestSupport.h"

#include "GoldenResults.h"
#include "InjectionDraws.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <sstream>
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

//! The same bits (a NaN matches a NaN): the same inputs give the same
//! results whatever was calculated before, not merely close ones.
bool SameBits(double A, double B)
{
    return std::memcmp(&A, &B, sizeof A) == 0 || (std::isnan(A) && std::isnan(B));
}

//! Every value of After is that of Cold, bit for bit; the first few that
//! differ are named.
void ExpectBitIdentical(const std::vector<GoldenValue>& Cold, const std::vector<GoldenValue>& After)
{
    ASSERT_EQ(After.size(), Cold.size());
    int mismatches = 0;
    for (std::size_t k = 0; k < Cold.size(); ++k) {
        if (!SameBits(Cold[k].Value, After[k].Value) && ++mismatches <= 10) {
            std::ostringstream s;
            s.precision(17);
            s << Cold[k].Name << ": " << Cold[k].Value << " calculated first, " << After[k].Value
              << " after the point before";
            ADD_FAILURE() << s.str();
        }
    }
    EXPECT_EQ(mismatches, 0);
}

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
        ExpectBitIdentical(cold, after);
    }
    EXPECT_EQ(F.ProjectClose(id), CSOLVER_SUCCESS);
}

INSTANTIATE_TEST_SUITE_P(EveryConfiguration, CalculationOrder, ::testing::ValuesIn(OrderRows),
                         [](const ::testing::TestParamInfo<OrderRow>& row) { return row.param.name; });

//! Offset of the plants' draws from the fixed start value of the random
//! generator, apart from the other tests' draws.
constexpr std::uint32_t DrawOffset = 6400;
//! Plants drawn per configuration. Each point is calculated nine times.
#if defined(__SANITIZE_ADDRESS__)
constexpr int DrawnPlants = 9;
#else
constexpr int DrawnPlants = 36;
#endif

//! Products of the stand-in catalogue the plants are drawn from.
const std::vector<std::int32_t> LtModels = {3001, 3003, 3005, 3007, 3009, 4003, 4007, 4009, 4011};
const std::vector<std::int32_t> BoosterMtModels = {1013, 1015, 1017, 1019, 1021, 1023, 1025, 1027, 1031};
const std::vector<std::int32_t> EconomiserMtModels = {6001, 6003, 6005, 6007};
const std::vector<std::int32_t> FlashTankMtModels = {5001, 5003, 5005, 5007};
const std::vector<std::int32_t> ItModels = {2001, 2003, 2005, 2007, 2009, 2011, 2013, 2015};
const std::vector<std::int32_t> UnitMtModels = {7001, 7003, 8001, 8003};
const std::vector<std::int32_t> UnitLtModels = {9001, 9003, 9005, 9007};

//! Loads a compressor of each stage is drawn for (30 to 100 % of it): LT and
//! MT, of the packs and of the condensing units. Units: W.
constexpr double LtLoadPerCompressor_W = 7e3;
constexpr double MtLoadPerCompressor_W = 20e3;
constexpr double UnitLtLoad_W = 2.5e3;
constexpr double UnitMtLoad_W = 12e3;

//! A drawn plant and its case line (configuration, inputs, compressor ids).
struct DrawnPoint {
    std::string name;
    example::ExamplePoint point;
};

//! Uniform in [Lo, Hi], rounded to Step.
double Rounded(std::mt19937& Rng, double Lo, double Hi, double Step)
{
    return std::round(Uniform(Rng, Lo, Hi) / Step) * Step;
}

//! Count products of From.
std::vector<std::int32_t> SetOf(std::mt19937& Rng, const std::vector<std::int32_t>& From, std::size_t Count)
{
    std::vector<std::int32_t> set;
    for (std::size_t k = 0; k < Count; ++k)
        set.push_back(Pick(Rng, From));
    return set;
}

//! The K-th plant of Cycle: what every point covers goes round with K (the
//! exchanger off, by effectiveness and by superheat; sets of one, two and
//! three; a round ambient and one between them; an AC load on every other
//! plant with an AC stage; parallel sets of two on every other plant of
//! configuration 2), the rest is drawn.
DrawnPoint DrawPlant(std::mt19937& Rng, std::int32_t Cycle, int K)
{
    const int exchanger = K % 3;
    const std::size_t count = static_cast<std::size_t>(K / 3 % 3 + 1);
    const bool roundAmbient = K % 2 == 0;
    const bool alternate = K / 2 % 2 == 0;
    const double ambC = roundAmbient ? Rounded(Rng, -10.0, 46.0, 1.0) : Uniform(Rng, -10.0, 46.0);
    example::ExamplePoint p = example::DesignPoint(Cycle, T0 + ambC);
    CSolverCycleInputs& in = p.Inputs;
    const bool units = Cycle == COND_UNIT_QVI;
    const std::vector<std::int32_t>& mtModels = units                           ? UnitMtModels
                                                : Cycle == TAVRIN_QVI_ECO       ? EconomiserMtModels
                                                : Cycle == TAVRIN_QVI_FLASHTANK ? FlashTankMtModels
                                                                                : BoosterMtModels;
    const std::vector<std::int32_t> mt = SetOf(Rng, mtModels, count);
    const std::vector<std::int32_t> lt = SetOf(Rng, units ? UnitLtModels : LtModels, 4 - count);
    p.Stages = {{CSOLVER_STAGE_MT, mt}, {CSOLVER_STAGE_LT, lt}};
    in.QeReqMT =
        Rounded(Rng, 0.3, 1.0, 0.01) * static_cast<double>(mt.size()) * (units ? UnitMtLoad_W : MtLoadPerCompressor_W);
    in.QeReqLT =
        Rounded(Rng, 0.3, 1.0, 0.01) * static_cast<double>(lt.size()) * (units ? UnitLtLoad_W : LtLoadPerCompressor_W);
    in.QeReqIT = 0.0;
    std::vector<std::int32_t> it;
    if (Cycle == BOOSTER_PARALLEL) {
        it = SetOf(Rng, ItModels, alternate ? 2 : count);
        in.QeReqIT = Rounded(Rng, 0.2, 1.0, 0.01);
    } else if ((Cycle == STANDARD_BOOSTER || Cycle == TAVRIN_QVI_ECO) && alternate) {
        it = SetOf(Rng, ItModels, count < 3 ? count : 1);
        in.QeReqIT = Rounded(Rng, 5e3, 25e3, 100.0);
        in.TeAC = T0 + Rounded(Rng, -2.0, 10.0, 0.5);
    }
    if (!it.empty())
        p.Stages.push_back({CSOLVER_STAGE_IT, it});
    in.EtaSubcooler = exchanger == 1 ? Rounded(Rng, 0.3, 0.8, 0.01) : 0.0;
    in.DTshSubcooler = exchanger == 2 ? Rounded(Rng, 5.0, 20.0, 0.1) : 0.0;

    std::ostringstream s;
    s.precision(10);
    s << Cycle << " Tamb=" << in.Tamb << " QeReqMT=" << in.QeReqMT << " QeReqLT=" << in.QeReqLT;
    if (!it.empty())
        s << " QeReqIT=" << in.QeReqIT;
    if (in.QeReqIT > 1.0)
        s << " TeAC=" << in.TeAC;
    if (in.EtaSubcooler > 0.0)
        s << " EtaSubcooler=" << in.EtaSubcooler;
    if (in.DTshSubcooler > 0.0)
        s << " DTshSubcooler=" << in.DTshSubcooler;
    s << " MT=" << Ids(mt) << " LT=" << Ids(lt);
    if (!it.empty())
        s << " IT=" << Ids(it);
    return {s.str(), p};
}

//! A point calculated before the drawn one on its project: the drawn
//! plant at another ambient (°C) and a multiple of its LT and MT loads.
struct Predecessor {
    const char* name;
    double ambC;
    double loadFactor;
};
//! Colder than any drawn ambient at half the load; hotter than any at full
//! load; and four times the load at 46 °C, where no pack finds an operating
//! point.
const Predecessor Predecessors[] = {
    {"a cold point", -20.0, 0.5}, {"a hot point", 48.0, 1.0}, {"a failing point", 46.0, 4.0}};

//! Warnings by which the MT stage says it found no operating point.
constexpr std::int32_t NoMtPointWarnings = (1 << CSOLVER_WARNING_CAP_TOO_LOW) | (1 << CSOLVER_WARNING_TC_NOT_FOUND);

class DrawnPlantOrder : public ::testing::TestWithParam<std::int32_t> {
protected:
    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};
};

TEST_P(DrawnPlantOrder, ResultsDoNotDependOnThePointsBefore)
{
    const std::int32_t cycle = GetParam();
    std::mt19937 draws(kRandomStart + DrawOffset + static_cast<std::uint32_t>(cycle));
    // A point of another configuration, in a project of its own.
    const example::ExamplePoint other =
        example::DesignPoint(cycle == STANDARD_BOOSTER ? TAVRIN_QVI_ECO : STANDARD_BOOSTER, T0 + 20.0);
    const std::int32_t otherId = S.Create(other);
    ASSERT_GE(otherId, 0);
    int failingPredecessors = 0;
    for (int k = 0; k < DrawnPlants; ++k) {
        const DrawnPoint drawn = DrawPlant(draws, cycle, k);
        SCOPED_TRACE(drawn.name);
        const example::ExamplePoint& p = drawn.point;
        const std::int32_t coldId = S.Create(p);
        ASSERT_GE(coldId, 0);
        const std::vector<GoldenValue> cold = ReadPointValues(F, coldId, S.Calculate(coldId, p.Inputs));
        EXPECT_EQ(F.ProjectClose(coldId), CSOLVER_SUCCESS);

        const std::int32_t id = S.Create(p);
        ASSERT_GE(id, 0);
        for (const Predecessor& before : Predecessors) {
            SCOPED_TRACE(std::string("after ") + before.name);
            CSolverCycleInputs in = p.Inputs;
            in.Tamb = T0 + before.ambC;
            in.QeReqMT *= before.loadFactor;
            in.QeReqLT *= before.loadFactor;
            if (S.Calculate(id, in) == CSOLVER_SUCCESS && before.loadFactor > 1.0) {
                StageResults mt;
                S.Results(id, CSOLVER_STAGE_MT, CSOLVER_LEVEL_WEIGHTED, mt);
                failingPredecessors += (mt.Warnings & NoMtPointWarnings) != 0;
            }
            ExpectBitIdentical(cold, ReadPointValues(F, id, S.Calculate(id, p.Inputs)));
        }
        {
            SCOPED_TRACE("after a call the solver refuses");
            CSolverCycleInputs refused = p.Inputs;
            refused.TeLT = refused.TeMT + 1.0;
            EXPECT_NE(S.Calculate(id, refused), CSOLVER_SUCCESS);
            ExpectBitIdentical(cold, ReadPointValues(F, id, S.Calculate(id, p.Inputs)));
        }
        {
            SCOPED_TRACE("after a point of another configuration");
            EXPECT_EQ(S.Calculate(otherId, other.Inputs), CSOLVER_SUCCESS);
            ExpectBitIdentical(cold, ReadPointValues(F, id, S.Calculate(id, p.Inputs)));
        }
        EXPECT_EQ(F.ProjectClose(id), CSOLVER_SUCCESS);
    }
    EXPECT_EQ(F.ProjectClose(otherId), CSOLVER_SUCCESS);
    // The failing point before fails for most plants (a small plant of
    // condensing units may still carry four times its load in the heat).
    EXPECT_GE(failingPredecessors, DrawnPlants / 2);
}

INSTANTIATE_TEST_SUITE_P(EveryConfiguration, DrawnPlantOrder,
                         ::testing::Values(STANDARD_BOOSTER, BOOSTER_PARALLEL, TAVRIN_QVI_ECO, TAVRIN_QVI_FLASHTANK,
                                           COND_UNIT_QVI),
                         [](const ::testing::TestParamInfo<std::int32_t>& row) {
                             return "config" + std::to_string(row.param);
                         });

} // namespace
} // namespace glacimo::test
