// Configurations 1 to 4 swept through the exports with the LT suction heat
// exchanger off, set by the superheat it adds and by its effectiveness, at
// part and full loads, with and without an AC load where the configuration
// has an AC stage, from -10 to 46 °C: on a grid of round ambients and
// between them, with the design points' compressors, and on plants drawn at
// random (one to three compressors per stage, other products, other loads,
// AC loads and parallel shares), on plants whose LT load is several times
// their MT load, and for configuration 2 on a plant whose MT pack weighs its
// set of two parallel compressors across the second one's switch (one of
// them running at the lower level, both at the upper), and on plants whose
// MT pack at full capacity barely cannot carry the LT gas and the flash gas
// (a small negative flow through the MT evaporators, which the MT stage
// reports as falling short). At every result level the state points are
// one cycle: every node balances mass and energy, the exchanger's suction
// gas gains what its liquid gives up, the gas cooler rejects what enters the
// cycle, and the LT evaporators by the state points give the LT capacity the
// LT stage reports.

#include "BalanceSheets.h"
#include "../exports/ExportsTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace glacimo::test {
namespace {

constexpr double T0 = 273.15;

//! Share of the load (LT, MT and AC) within which every node balances in
//! energy, the exchanger's two sides agree and the gas cooler rejects what
//! enters the cycle; share of a node's largest flow within which it balances
//! in mass.
constexpr double BalanceTolerance = 5e-3;
//! Share of the LT capacity within which the LT evaporators by the state
//! points give it.
constexpr double LtCapacityTolerance = 0.01;
//! Share of its load within which a stage meets it.
constexpr double StageLoadTolerance = 0.01;
//! Warnings by which the MT stage says that it found no operating point.
constexpr std::int32_t MtNoPointWarnings = (1 << CSOLVER_WARNING_CAP_TOO_LOW) | (1 << CSOLVER_WARNING_TC_NOT_FOUND);
//! Warnings that say why a stage falls short of its load, and why it runs
//! above it.
constexpr std::int32_t ShortfallWarnings =
    MtNoPointWarnings | (1 << CSOLVER_WARNING_TE_NOT_FOUND) | (1 << CSOLVER_WARNING_OUT_OF_ENVELOPE);
constexpr std::int32_t ExcessWarnings = 1 << CSOLVER_WARNING_FIXED_CAP_NOT_RESPECTED;

//! How a row sets the LT suction heat exchanger.
enum class TExchanger { Off, Superheat, Effectiveness };

const char* ExchangerName(TExchanger x)
{
    switch (x) {
    case TExchanger::Off: return "off";
    case TExchanger::Superheat: return "superheat";
    default: return "effectiveness";
    }
}

struct BalanceRow {
    std::int32_t cycle;
    TExchanger exchanger;
};

std::string RowName(const ::testing::TestParamInfo<BalanceRow>& info)
{
    return "config" + std::to_string(info.param.cycle) + "_exchanger_" + ExchangerName(info.param.exchanger);
}

//! The exchanger's settings of a row at a share x (0 to 1) of its range:
//! 5 to 20 K of superheat, or an effectiveness of 0.3 to 0.8.
void SetExchanger(TExchanger x, double share, CSolverCycleInputs& in)
{
    in.EtaSubcooler = x == TExchanger::Effectiveness ? 0.3 + 0.5 * share : 0.0;
    in.DTshSubcooler = x == TExchanger::Superheat ? 5.0 + 15.0 * share : 0.0;
}

bool HasAcStage(std::int32_t cycle)
{
    return cycle == STANDARD_BOOSTER || cycle == TAVRIN_QVI_ECO;
}

//! One point of a sweep: its plant (products by stage) and inputs.
struct SweepPoint {
    std::string name;
    example::ExamplePoint point;
};

//! Swept volumes of the stand-in catalogue's products the random plants
//! draw from, m3/h.
struct Product {
    std::int32_t id;
    double displacement_m3h;
};

const std::vector<Product> LtProducts = {{3001, 4.5}, {3003, 6.0}, {3005, 8.0}, {3007, 10.0}, {3009, 12.0},
                                         {4003, 1.5}, {4007, 2.2}, {4009, 3.0}, {4011, 3.0}};
const std::vector<Product> BoosterMtProducts = {{1013, 9.0},  {1015, 9.0},  {1017, 12.6}, {1019, 12.6}, {1021, 18.0},
                                                {1023, 18.0}, {1025, 25.0}, {1027, 25.0}, {1031, 33.0}};
const std::vector<Product> EconomiserMtProducts = {{6001, 16.0}, {6003, 21.0}, {6005, 28.0}, {6007, 36.0}};
const std::vector<Product> FlashTankMtProducts = {{5001, 16.0}, {5003, 21.0}, {5005, 28.0}, {5007, 36.0}};
const std::vector<Product> ItProducts = {{2001, 4.5},  {2003, 4.5},  {2005, 9.0},  {2007, 9.0},
                                         {2009, 18.0}, {2011, 18.0}, {2013, 33.0}, {2015, 33.0}};

//! Capacities per swept volume (kW per m3/h) that size the random plants'
//! loads near their compressors: LT, the booster's MT and the injection
//! compressors' MT, and AC.
constexpr double LtKwPerM3h = 1.2;
constexpr double BoosterMtKwPerM3h = 1.4;
constexpr double InjectionMtKwPerM3h = 1.1;
constexpr double AcKwPerM3h = 1.5;

//! Fixed start value of the random generator that draws the plants.
constexpr std::uint32_t kRandomStart = 64064;
//! Random plants per row.
#if defined(__SANITIZE_ADDRESS__)
constexpr int RandomPlants = 12;
#else
constexpr int RandomPlants = 40;
#endif

//! Draws of a generator whose sequence the standard fixes.
class Draws {
public:
    explicit Draws(std::uint32_t start) : gen_(start) {}
    //! Uniform in [lo, hi].
    double Uniform(double lo, double hi)
    {
        return lo + (hi - lo) * static_cast<double>(gen_() - std::mt19937::min()) /
                        static_cast<double>(std::mt19937::max() - std::mt19937::min());
    }
    //! Uniform among 0 to n - 1.
    std::size_t Index(std::size_t n) { return std::min(n - 1, static_cast<std::size_t>(Uniform(0.0, 1.0) * n)); }
    //! One to three products of the list, and their total swept volume.
    std::vector<std::int32_t> Set(const std::vector<Product>& list, double& displacement_m3h)
    {
        const std::size_t n = 1 + Index(3);
        std::vector<std::int32_t> ids;
        displacement_m3h = 0.0;
        for (std::size_t k = 0; k < n; ++k) {
            const Product& p = list[Index(list.size())];
            ids.push_back(p.id);
            displacement_m3h += p.displacement_m3h;
        }
        return ids;
    }

private:
    std::mt19937 gen_;
};

std::string IdList(const std::vector<std::int32_t>& ids)
{
    std::string s;
    for (const std::int32_t id : ids)
        s += (s.empty() ? "" : ",") + std::to_string(id);
    return s;
}

//! A case line of a point: configuration, inputs that differ from the design
//! point's (SI), products by stage.
std::string CaseLine(const example::ExamplePoint& p)
{
    std::ostringstream s;
    const CSolverCycleInputs& in = p.Inputs;
    s << p.Cycle << " Tamb=" << in.Tamb << " QeReqLT=" << in.QeReqLT << " QeReqMT=" << in.QeReqMT
      << " QeReqIT=" << in.QeReqIT;
    if (in.QeReqIT > 1.0)
        s << " TeAC=" << in.TeAC;
    if (in.EtaSubcooler > 0.0)
        s << " EtaSubcooler=" << in.EtaSubcooler;
    if (in.DTshSubcooler > 0.0)
        s << " DTshSubcooler=" << in.DTshSubcooler;
    for (const example::StageProducts& st : p.Stages)
        s << (st.Stage == CSOLVER_STAGE_LT   ? " LT="
              : st.Stage == CSOLVER_STAGE_MT ? " MT="
                                             : " IT=")
          << IdList(st.Products);
    return s.str();
}

//! The grid of a row: the design point's compressors (and one fixed-speed
//! IT compressor for an AC load) at 30 % and 100 % of its loads, without
//! and with 10 kW of AC at 5 °C, at round ambients and between them, with
//! the exchanger at both ends of its range.
std::vector<SweepPoint> GridPoints(const BalanceRow& row)
{
    std::vector<SweepPoint> points;
    const std::vector<double> exchangerShares =
        row.exchanger == TExchanger::Off ? std::vector<double>{0.0} : std::vector<double>{0.0, 1.0};
    const std::vector<double> acLoads =
        HasAcStage(row.cycle) ? std::vector<double>{0.0, 10e3} : std::vector<double>{0.0};
    for (const double acLoad : acLoads) {
        for (const double loadShare : {0.3, 1.0}) {
            for (const double share : exchangerShares) {
                for (const double ambC : {-10.0, 3.7, 20.0, 31.3, 40.0, 46.0}) {
                    example::ExamplePoint p = example::DesignPoint(row.cycle, T0 + ambC);
                    p.Inputs.QeReqLT *= loadShare;
                    p.Inputs.QeReqMT *= loadShare;
                    if (acLoad > 0.0) {
                        p.Stages.push_back({CSOLVER_STAGE_IT, {2005}});
                        p.Inputs.QeReqIT = acLoad;
                        p.Inputs.TeAC = T0 + 5.0;
                    }
                    SetExchanger(row.exchanger, share, p.Inputs);
                    points.push_back({"grid " + CaseLine(p), p});
                }
            }
        }
    }
    return points;
}

//! The exchanger's shares of its range a row's fixed plants are calculated at.
std::vector<double> ExchangerEnds(const BalanceRow& row)
{
    return row.exchanger == TExchanger::Off ? std::vector<double>{0.0} : std::vector<double>{0.0, 1.0};
}

//! A plant of configuration 2 whose parallel set of two (2003 speed
//! controlled, 2007) the MT pack weighs across its second step at 43.5 °C
//! (from 43.5 to 46.5 °C), a kind the random plants do not reach: with the
//! row's exchanger at both ends of its range.
std::vector<SweepPoint> AcrossSecondStepPoints(const BalanceRow& row)
{
    std::vector<SweepPoint> points;
    if (row.cycle != BOOSTER_PARALLEL)
        return points;
    for (const double share : ExchangerEnds(row)) {
        {
            example::ExamplePoint p = example::DesignPoint(row.cycle, T0 + 43.5);
            p.Stages = {
                {CSOLVER_STAGE_MT, {1031, 1029}}, {CSOLVER_STAGE_LT, {3007, 3005}}, {CSOLVER_STAGE_IT, {2003, 2007}}};
            p.Inputs.QeReqMT = 51900.0;
            p.Inputs.QeReqLT = 17300.0;
            p.Inputs.QeReqIT = 0.72;
            SetExchanger(row.exchanger, share, p.Inputs);
            points.push_back({"fixed " + CaseLine(p), p});
        }
    }
    return points;
}

//! Compressors of a plant by stage: MT, LT and IT (none for no IT stage).
struct PlantCompressors {
    std::vector<std::int32_t> mt, lt, it;
};

//! The design point of Cycle at TambK (K) with the plant's compressors and
//! loads (W, or the parallel compressors' share of the flash gas).
example::ExamplePoint PlantPoint(std::int32_t Cycle, double TambK, const PlantCompressors& Units, double QeReqMT,
                                 double QeReqLT, double QeReqIT)
{
    example::ExamplePoint p = example::DesignPoint(Cycle, TambK);
    p.Stages = {{CSOLVER_STAGE_MT, Units.mt}, {CSOLVER_STAGE_LT, Units.lt}};
    if (!Units.it.empty())
        p.Stages.push_back({CSOLVER_STAGE_IT, Units.it});
    p.Inputs.QeReqMT = QeReqMT;
    p.Inputs.QeReqLT = QeReqLT;
    p.Inputs.QeReqIT = QeReqIT;
    return p;
}

//! Plants of configurations 1 and 2 whose LT load is three to five times
//! their MT load: the MT pack's lower combination cannot carry the LT heat
//! and the flash gas alone (its MT evaporators would give back heat), so it
//! is no level the pack runs in, between the upper combination and off or
//! where the pack falls short of its load; with and without an AC load, with
//! the row's exchanger at both ends of its range. Found among ten times as
//! many random plants as the rows draw.
std::vector<SweepPoint> LtHeavyPoints(const BalanceRow& row)
{
    struct Plant {
        double ambC;
        std::vector<std::int32_t> mt, lt, it;
        double QeReqMT, QeReqLT, QeReqIT, TeAcC;
    };
    const std::vector<Plant> plants =
        row.cycle == STANDARD_BOOSTER
            ? std::vector<
                  Plant>{{37.36, {1013, 1017}, {3005, 3009, 4007}, {}, 7111.0, 21795.0, 0.0, 0.0},
                         {44.73, {1017, 1023}, {3007, 3009, 4009}, {2015, 2013}, 6731.0, 26503.0, 55998.0, 4.67}}
        : row.cycle == BOOSTER_PARALLEL
            ? std::vector<
                  Plant>{{43.22, {1013, 1021}, {3003, 3003, 3007}, {2015}, 9113.0, 22213.0, 0.4956, 0.0},
                         {17.46, {1015, 1027}, {3007, 3005, 3009}, {2005, 2007, 2005}, 7293.0, 33601.0, 0.5923, 0.0}}
            : std::vector<Plant>{};
    std::vector<SweepPoint> points;
    for (const Plant& plant : plants) {
        for (const double share : ExchangerEnds(row)) {
            example::ExamplePoint p = PlantPoint(row.cycle, T0 + plant.ambC, {plant.mt, plant.lt, plant.it},
                                                 plant.QeReqMT, plant.QeReqLT, plant.QeReqIT);
            if (plant.QeReqIT > 1.0)
                p.Inputs.TeAC = T0 + plant.TeAcC;
            SetExchanger(row.exchanger, share, p.Inputs);
            points.push_back({"LT-heavy " + CaseLine(p), p});
        }
    }
    return points;
}

//! A plant of a fixed-point list, found among 25 times as many random plants
//! as the rows draw, with the exchanger set as it was found: its superheat
//! (K) or its effectiveness.
struct FixedPlant {
    std::int32_t cycle;
    TExchanger exchanger;
    double setting;
    double ambK, QeReqMT, QeReqLT, QeReqIT;
    std::vector<std::int32_t> mt, lt, it;
    double TeAcK = 0.0; //!< AC evaporating temperature where QeReqIT is an AC load
};

//! The plants of a list that belong to the row, each named by the list.
std::vector<SweepPoint> FixedPlantPoints(const BalanceRow& row, const std::string& list,
                                         const std::vector<FixedPlant>& plants)
{
    std::vector<SweepPoint> points;
    for (const FixedPlant& plant : plants) {
        if (plant.cycle != row.cycle || plant.exchanger != row.exchanger)
            continue;
        example::ExamplePoint p = PlantPoint(row.cycle, plant.ambK, {plant.mt, plant.lt, plant.it}, plant.QeReqMT,
                                             plant.QeReqLT, plant.QeReqIT);
        if (plant.TeAcK > 0.0)
            p.Inputs.TeAC = plant.TeAcK;
        p.Inputs.EtaSubcooler = plant.exchanger == TExchanger::Effectiveness ? plant.setting : 0.0;
        p.Inputs.DTshSubcooler = plant.exchanger == TExchanger::Superheat ? plant.setting : 0.0;
        points.push_back({list + " " + CaseLine(p), p});
    }
    return points;
}

//! Plants of configurations 1 and 2 whose MT pack's capacity jumps past its
//! load at one speed of its speed compressor: where the MT suction gas
//! crosses the highest superheat the compressors admit, they are rated at a
//! lower one and liquid injection cools the gas to it, which costs
//! capacity. No speed meets a load within the jump: the pack alternates
//! between the states on either side of it.
std::vector<SweepPoint> CapacityJumpPoints(const BalanceRow& row)
{
    using X = TExchanger;
    return FixedPlantPoints(
        row, "capacity jump",
        {
            {STANDARD_BOOSTER, X::Off, 0.0, 277.158, 3459.37, 10525.1, 0.0, {1015}, {3009}, {}},
            {STANDARD_BOOSTER, X::Superheat, 19.1563, 296.621, 3318.38, 11553.3, 0.0, {1015}, {3009}, {}},
            {STANDARD_BOOSTER, X::Effectiveness, 0.693131, 296.685, 1671.35, 12852.0, 0.0, {1015}, {4011, 4011, 3003}},
            {BOOSTER_PARALLEL,
             X::Superheat,
             15.211,
             270.334,
             15524.5,
             13116.8,
             0.287463,
             {1013, 1015, 1013},
             {3001, 3007},
             {2005, 2015, 2009}},
        });
}

//! Plants of configurations 1 and 2 whose MT pack of one fixed-speed
//! compressor, at full capacity, barely cannot carry the LT gas and the
//! flash gas: the balance closes with a negative flow through the MT
//! evaporators of about 1 % of the suction flow (they would give heat back),
//! shown with the MT stage falling short of its load or, beyond that share,
//! as no MT operating point. Where it is shown, that stream counts at the MT
//! suction as at every other node, and the gas cooler rejects what enters the
//! cycle. Configuration 1 with an AC load; configuration 2 without and with
//! the exchanger.
std::vector<SweepPoint> MtShortOfLtHeatPoints(const BalanceRow& row)
{
    using X = TExchanger;
    return FixedPlantPoints(
        row, "MT short of the LT heat",
        {
            {STANDARD_BOOSTER,
             X::Off,
             0.0,
             315.16,
             4027.0,
             17513.0,
             23042.0,
             {1021},
             {3007, 4003, 3007},
             {2003, 2003, 2007},
             275.44},
            {BOOSTER_PARALLEL, X::Off, 0.0, 318.95, 6880.0, 23976.0, 0.3156, {1021}, {3009, 4011, 3005}, {2001}},
            {BOOSTER_PARALLEL,
             X::Effectiveness,
             0.7744,
             311.06,
             1502.0,
             15576.0,
             0.2412,
             {1013},
             {3001, 3005, 4011},
             {2003}},
        });
}

//! Plants of configuration 3 with a large AC load whose lower MT
//! combination cannot carry the LT and the AC flash gas: its balance closes
//! with a negative flow through the MT evaporators, or not at all (its
//! compressors run while its gas cooler rejects nothing). Weighed between it
//! and the upper combination, the weighted level delivered far more than the
//! MT load.
std::vector<SweepPoint> EconomiserLowerCombinationPoints(const BalanceRow& row)
{
    using X = TExchanger;
    return FixedPlantPoints(row, "economiser lower combination",
                            {
                                {TAVRIN_QVI_ECO,
                                 X::Off,
                                 0.0,
                                 316.98,
                                 38492.0,
                                 3316.7,
                                 56248.0,
                                 {6001, 6007, 6005},
                                 {3005},
                                 {2015, 2013},
                                 272.34},
                                {TAVRIN_QVI_ECO,
                                 X::Off,
                                 0.0,
                                 303.30,
                                 56991.0,
                                 12830.0,
                                 88851.0,
                                 {6001, 6007, 6003},
                                 {3007, 4007},
                                 {2013, 2013},
                                 272.67},
                                {TAVRIN_QVI_ECO,
                                 X::Off,
                                 0.0,
                                 314.35,
                                 24627.0,
                                 8946.5,
                                 81340.0,
                                 {6001, 6007},
                                 {3003, 3005, 4009},
                                 {2009, 2015, 2007},
                                 282.81},
                                {TAVRIN_QVI_ECO,
                                 X::Superheat,
                                 6.1986,
                                 316.78,
                                 31906.0,
                                 16059.0,
                                 72766.0,
                                 {6001, 6003, 6007},
                                 {3007, 4007, 4011},
                                 {2015, 2015},
                                 276.64},
                                {TAVRIN_QVI_ECO,
                                 X::Superheat,
                                 15.007,
                                 316.06,
                                 17864.0,
                                 14337.0,
                                 91175.0,
                                 {6001, 6007},
                                 {3007, 3001},
                                 {2015, 2011, 2013},
                                 278.45},
                                {TAVRIN_QVI_ECO,
                                 X::Superheat,
                                 8.7384,
                                 316.57,
                                 13547.0,
                                 20554.0,
                                 74697.0,
                                 {6003, 6007},
                                 {3007, 3001, 3007},
                                 {2015, 2015, 2009},
                                 277.09},
                                {TAVRIN_QVI_ECO,
                                 X::Effectiveness,
                                 0.40267,
                                 309.24,
                                 17918.0,
                                 12312.0,
                                 97747.0,
                                 {6001, 6003},
                                 {4007, 3003, 3003},
                                 {2013, 2015, 2009},
                                 282.47},
                            });
}

//! Plants of configurations 3 and 4 without an AC load whose MT pack shares
//! the time between two running combinations. Each carries the LT flow on
//! its own liquid, so the LT heat each brings to the MT stage differs from
//! the LT stage's: weighed to meet the MT capacity asked for, the MT
//! evaporators got 1 to 2 % more or less than their load, with no warning.
std::vector<SweepPoint> InjectionTwoRunningCombinationsPoints(const BalanceRow& row)
{
    using X = TExchanger;
    return FixedPlantPoints(row, "injection two running combinations",
                            {
                                {TAVRIN_QVI_ECO,
                                 X::Superheat,
                                 19.027,
                                 270.25,
                                 31867.0,
                                 39551.0,
                                 0.0,
                                 {6001, 6007, 6007},
                                 {3009, 3007, 3009},
                                 {}},
                                {TAVRIN_QVI_FLASHTANK,
                                 X::Effectiveness,
                                 0.32622,
                                 316.19,
                                 15159.0,
                                 24348.0,
                                 0.0,
                                 {5001, 5001, 5001},
                                 {3009, 3009},
                                 {}},
                                {TAVRIN_QVI_FLASHTANK,
                                 X::Effectiveness,
                                 0.37852,
                                 305.91,
                                 25067.0,
                                 22633.0,
                                 0.0,
                                 {5001, 5007, 5007},
                                 {3007, 3007},
                                 {}},
                            });
}

//! Plants drawn at random: one to three compressors per stage of the
//! configuration's products, loads of 30 to 100 % of what they carry, an AC
//! load on half of the plants with an AC stage, parallel compressors with
//! 20 to 100 % of the flash gas open to them, any ambient from -10 to 46 °C
//! and any setting of the exchanger within its range.
std::vector<SweepPoint> RandomPoints(const BalanceRow& row)
{
    Draws d(kRandomStart + 10u * static_cast<std::uint32_t>(row.cycle) + static_cast<std::uint32_t>(row.exchanger));
    const bool booster = row.cycle == STANDARD_BOOSTER || row.cycle == BOOSTER_PARALLEL;
    const std::vector<Product>& mtList = booster                       ? BoosterMtProducts
                                         : row.cycle == TAVRIN_QVI_ECO ? EconomiserMtProducts
                                                                       : FlashTankMtProducts;
    const double mtKw = booster ? BoosterMtKwPerM3h : InjectionMtKwPerM3h;
    std::vector<SweepPoint> points;
    for (int k = 0; k < RandomPlants; ++k) {
        example::ExamplePoint p = example::DesignPoint(row.cycle, T0 + d.Uniform(-10.0, 46.0));
        double ltVolume = 0.0;
        double mtVolume = 0.0;
        double itVolume = 0.0;
        p.Stages = {{CSOLVER_STAGE_LT, d.Set(LtProducts, ltVolume)}, {CSOLVER_STAGE_MT, d.Set(mtList, mtVolume)}};
        p.Inputs.QeReqLT = d.Uniform(0.3, 1.0) * LtKwPerM3h * ltVolume * 1e3;
        const double mtCarries = std::max(mtKw * mtVolume * 1e3 - 1.25 * p.Inputs.QeReqLT, 0.3 * mtKw * mtVolume * 1e3);
        p.Inputs.QeReqMT = d.Uniform(0.3, 1.0) * mtCarries;
        if (row.cycle == BOOSTER_PARALLEL) {
            p.Stages.push_back({CSOLVER_STAGE_IT, d.Set(ItProducts, itVolume)});
            p.Inputs.QeReqIT = d.Uniform(0.2, 1.0);
        } else if (HasAcStage(row.cycle) && d.Uniform(0.0, 1.0) < 0.5) {
            p.Stages.push_back({CSOLVER_STAGE_IT, d.Set(ItProducts, itVolume)});
            p.Inputs.QeReqIT = d.Uniform(0.3, 1.0) * AcKwPerM3h * itVolume * 1e3;
            p.Inputs.TeAC = T0 + d.Uniform(-2.0, 10.0);
        }
        SetExchanger(row.exchanger, d.Uniform(0.0, 1.0), p.Inputs);
        points.push_back({"random plant " + std::to_string(k) + ": " + CaseLine(p), p});
    }
    return points;
}

//! Failures of one check over a sweep, and the first few of them.
struct Tally {
    int checked = 0;
    int failed = 0;
    std::vector<std::string> examples;
};

class BalanceSweep : public ::testing::TestWithParam<BalanceRow> {
protected:
    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};
    std::map<std::string, Tally> tallies;

    //! Counts one check of a point; a failing one keeps its figures.
    void Check(const std::string& check, bool ok, const std::string& point, const std::string& figures)
    {
        Tally& t = tallies[check];
        ++t.checked;
        if (ok)
            return;
        ++t.failed;
        if (t.examples.size() < 4)
            t.examples.push_back(point + ": " + figures);
    }

    void CheckPoint(std::int32_t id, const SweepPoint& sp);
};

void BalanceSweep::CheckPoint(std::int32_t id, const SweepPoint& sp)
{
    const example::ExamplePoint& p = sp.point;
    const bool booster = p.Cycle == STANDARD_BOOSTER || p.Cycle == BOOSTER_PARALLEL;
    const bool hasIt = p.Cycle != TAVRIN_QVI_FLASHTANK;
    const double acLoad = HasAcStage(p.Cycle) ? std::max(p.Inputs.QeReqIT, 0.0) : 0.0;
    const double load = p.Inputs.QeReqLT + p.Inputs.QeReqMT + acLoad;
    for (int level = CSOLVER_LEVEL_WEIGHTED; level <= CSOLVER_LEVEL_MINIMUM; ++level) {
        const std::string at = sp.name + ", level " + std::to_string(level);
        StageResults lt, mt, it;
        const std::int32_t st[] = {S.Results(id, CSOLVER_STAGE_LT, level, lt),
                                   S.Results(id, CSOLVER_STAGE_MT, level, mt),
                                   hasIt ? S.Results(id, CSOLVER_STAGE_IT, level, it) : CSOLVER_SUCCESS};
        LevelReadout r;
        const bool read =
            std::all_of(std::begin(st), std::end(st),
                        [](std::int32_t s) { return s == CSOLVER_SUCCESS || s == CSOLVER_ENVELOPE_EXCEEDED; }) &&
            F.GetStatePoints(id, CSOLVER_PROP_ENTHALPY, level, CSOLVER_MAX_STATE_POINTS, r.H.data()) == 0 &&
            F.GetStatePoints(id, CSOLVER_PROP_MASS_FLOW, level, CSOLVER_MAX_STATE_POINTS, r.m.data()) == 0;
        Check("results read", read, at, "statuses " + std::to_string(st[0]) + " " + std::to_string(st[1]));
        if (!read)
            continue;
        if (level == CSOLVER_LEVEL_WEIGHTED && !(r.m[CSOLVER_POINT_SUCTION] > 0.0)) {
            // No MT operating point: said by the MT stage, and nothing to balance.
            Check("a point without MT operating point says so", (mt.Warnings & MtNoPointWarnings) != 0, at,
                  "MT warnings " + example::WarningNames(mt.Warnings));
            return;
        }
        r.shaftLT_W = Shaft(lt.WComp, lt.fQ);
        r.shaftMT_W = Shaft(mt.WComp, mt.fQ);
        r.shaftIT_W = hasIt ? Shaft(it.WComp, it.fQ) : 0.0;

        const std::vector<Node> nodes = booster ? BoosterNodes(r, p.Cycle == BOOSTER_PARALLEL) : TwoStageNodes(r);
        for (const Node& n : nodes) {
            double flow = 0.0;
            for (const Stream& s : n.streams)
                flow = std::max(flow, r.m[static_cast<std::size_t>(s.point)] * std::fabs(s.sign));
            const double dm = MassImbalance(n, r.m);
            std::ostringstream f;
            f << "mass " << dm << " kg/s of " << flow << " kg/s";
            Check(n.name + " mass", std::fabs(dm) <= BalanceTolerance * flow + 1e-9, at, f.str());
            if (n.energy) {
                const double dE = EnergyImbalance(n, r.H, r.m);
                std::ostringstream e;
                e << "energy " << dE << " W of a load of " << load << " W";
                Check(n.name + " energy", std::fabs(dE) <= BalanceTolerance * load, at, e.str());
            }
        }
        if (r.m[CSOLVER_POINT_MT_EVAP_IN] < 0.0) {
            // The MT evaporators would give heat back: the pack cannot carry
            // the LT gas and the flash gas, and says so.
            std::ostringstream fn;
            fn << "MT evaporators " << r.m[CSOLVER_POINT_MT_EVAP_IN] << " kg/s, MT warnings "
               << example::WarningNames(mt.Warnings);
            Check("a negative flow through the MT evaporators says so",
                  (mt.Warnings & (1 << CSOLVER_WARNING_CAP_TOO_LOW)) != 0, at, fn.str());
        }
        const ExchangerSides x = LtSuctionExchanger(r);
        std::ostringstream fx;
        fx << "suction gas gains " << x.gasGain_W << " W, liquid gives up " << x.liquidLoss_W << " W";
        Check("LT suction heat exchanger sides", std::fabs(x.gasGain_W - x.liquidLoss_W) <= BalanceTolerance * load, at,
              fx.str());

        const double Qgc = GasCoolerHeat(r);
        const double Qin = HeatIntoCycle(r);
        std::ostringstream fg;
        fg << "gas cooler " << Qgc << " W, into the cycle " << Qin << " W";
        Check("gas cooler against the heat into the cycle", std::fabs(Qgc - Qin) <= BalanceTolerance * load, at,
              fg.str());

        if (level == CSOLVER_LEVEL_WEIGHTED) {
            // On the liquid the balance gives them, the LT and the MT
            // evaporators get their loads, or their stage says why not.
            const double QeMtPoints =
                r.m[CSOLVER_POINT_MT_EVAP_IN] * (r.H[CSOLVER_POINT_MT_EVAP_OUT] - r.H[CSOLVER_POINT_MT_EVAP_IN]);
            const struct {
                const char* name;
                double delivered_W;
                double asked_W;
                std::int32_t warnings;
            } stages[] = {{"LT", lt.Qe, p.Inputs.QeReqLT, lt.Warnings},
                          {"MT", QeMtPoints, p.Inputs.QeReqMT, mt.Warnings}};
            for (const auto& s : stages) {
                const double miss = s.delivered_W - s.asked_W;
                std::ostringstream fs;
                fs << s.name << " evaporators " << s.delivered_W << " W of " << s.asked_W << " W, warnings "
                   << example::WarningNames(s.warnings);
                Check(std::string(s.name) + " stage meets its load or says why",
                      std::fabs(miss) <= StageLoadTolerance * s.asked_W ||
                          (s.warnings & (miss < 0.0 ? ShortfallWarnings : ExcessWarnings)) != 0,
                      at, fs.str());
            }
        }
        if (r.m[CSOLVER_POINT_AC_EVAP_IN] > 0.0) {
            const double QeAcPoints =
                r.m[CSOLVER_POINT_AC_EVAP_IN] * (r.H[CSOLVER_POINT_AC_EVAP_OUT] - r.H[CSOLVER_POINT_AC_EVAP_IN]);
            std::ostringstream fa;
            fa << "AC evaporators " << QeAcPoints << " W by the state points, AC capacity " << it.Qe << " W";
            Check("AC evaporators against the AC capacity", std::fabs(QeAcPoints - it.Qe) <= BalanceTolerance * load,
                  at, fa.str());
        }
        const double QeLtPoints =
            r.m[CSOLVER_POINT_LT_EVAP_IN] * (r.H[CSOLVER_POINT_LT_EVAP_OUT] - r.H[CSOLVER_POINT_LT_EVAP_IN]);
        std::ostringstream fl;
        fl << "LT evaporators " << QeLtPoints << " W by the state points, LT capacity " << lt.Qe << " W";
        Check("LT evaporators against the LT capacity",
              r.m[CSOLVER_POINT_LT_EVAP_IN] <= 0.0 ? lt.Qe == 0.0
                                                   : std::fabs(QeLtPoints - lt.Qe) <= LtCapacityTolerance * lt.Qe,
              at, fl.str());
    }
}

TEST_P(BalanceSweep, EveryLevelIsOneBalancedCycle)
{
    const BalanceRow& row = GetParam();
    // The grid's plants (with and without the AC stage) each in one
    // project; each random plant in its own.
    std::map<std::string, std::int32_t> projects;
    for (const SweepPoint& sp : GridPoints(row)) {
        const std::string plant = std::to_string(sp.point.Stages.size());
        if (!projects.count(plant))
            projects[plant] = S.Create(sp.point);
        const std::int32_t id = projects[plant];
        ASSERT_GE(id, 0);
        const std::int32_t status = S.Calculate(id, sp.point.Inputs);
        Check("calculated", status == CSOLVER_SUCCESS, sp.name, "status " + std::to_string(status));
        if (status == CSOLVER_SUCCESS)
            CheckPoint(id, sp);
    }
    for (const auto& [plant, id] : projects)
        EXPECT_EQ(F.ProjectClose(id), CSOLVER_SUCCESS);
    for (const SweepPoint& sp : AcrossSecondStepPoints(row)) {
        const std::int32_t id = S.Create(sp.point);
        ASSERT_GE(id, 0);
        const std::int32_t status = S.Calculate(id, sp.point.Inputs);
        Check("calculated", status == CSOLVER_SUCCESS, sp.name, "status " + std::to_string(status));
        if (status == CSOLVER_SUCCESS) {
            StageResults weighted, lower, upper;
            S.Results(id, CSOLVER_STAGE_IT, CSOLVER_LEVEL_WEIGHTED, weighted);
            S.Results(id, CSOLVER_STAGE_IT, CSOLVER_LEVEL_MINIMUM, lower);
            S.Results(id, CSOLVER_STAGE_IT, CSOLVER_LEVEL_MAXIMUM, upper);
            const auto running = [](const StageResults& r) {
                return static_cast<int>((r.CompCap[0] > 0.0) + (r.CompCap[1] > 0.0));
            };
            std::ostringstream f;
            f << "IT warnings " << example::WarningNames(weighted.Warnings) << ", parallel compressors running "
              << running(lower) << " and " << running(upper);
            Check("the parallel set weighed across its second step",
                  (weighted.Warnings & (1 << CSOLVER_WARNING_PACK_ON_OFF)) != 0 && running(lower) == 1 &&
                      running(upper) == 2,
                  sp.name, f.str());
            CheckPoint(id, sp);
        }
        EXPECT_EQ(F.ProjectClose(id), CSOLVER_SUCCESS);
    }
    std::vector<SweepPoint> plants = LtHeavyPoints(row);
    for (const SweepPoint& sp : CapacityJumpPoints(row))
        plants.push_back(sp);
    for (const SweepPoint& sp : MtShortOfLtHeatPoints(row))
        plants.push_back(sp);
    for (const SweepPoint& sp : EconomiserLowerCombinationPoints(row))
        plants.push_back(sp);
    for (const SweepPoint& sp : InjectionTwoRunningCombinationsPoints(row))
        plants.push_back(sp);
    for (const SweepPoint& sp : RandomPoints(row))
        plants.push_back(sp);
    for (const SweepPoint& sp : plants) {
        const std::int32_t id = S.Create(sp.point);
        ASSERT_GE(id, 0);
        const std::int32_t status = S.Calculate(id, sp.point.Inputs);
        Check("calculated", status == CSOLVER_SUCCESS, sp.name, "status " + std::to_string(status));
        if (status == CSOLVER_SUCCESS)
            CheckPoint(id, sp);
        EXPECT_EQ(F.ProjectClose(id), CSOLVER_SUCCESS);
    }
    for (const auto& [check, t] : tallies) {
        std::string examples;
        for (const std::string& e : t.examples)
            examples += "\n  " + e;
        EXPECT_EQ(t.failed, 0) << check << ": " << t.failed << " of " << t.checked << " fail" << examples;
    }
}

INSTANTIATE_TEST_SUITE_P(ConfigurationsOneToFour, BalanceSweep,
                         ::testing::ValuesIn(std::vector<BalanceRow>{
                             {STANDARD_BOOSTER, TExchanger::Off},
                             {STANDARD_BOOSTER, TExchanger::Superheat},
                             {STANDARD_BOOSTER, TExchanger::Effectiveness},
                             {BOOSTER_PARALLEL, TExchanger::Off},
                             {BOOSTER_PARALLEL, TExchanger::Superheat},
                             {BOOSTER_PARALLEL, TExchanger::Effectiveness},
                             {TAVRIN_QVI_ECO, TExchanger::Off},
                             {TAVRIN_QVI_ECO, TExchanger::Superheat},
                             {TAVRIN_QVI_ECO, TExchanger::Effectiveness},
                             {TAVRIN_QVI_FLASHTANK, TExchanger::Off},
                             {TAVRIN_QVI_FLASHTANK, TExchanger::Superheat},
                             {TAVRIN_QVI_FLASHTANK, TExchanger::Effectiveness},
                         }),
                         RowName);

} // namespace
} // namespace glacimo::test
