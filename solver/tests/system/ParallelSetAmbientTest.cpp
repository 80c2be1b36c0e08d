// The booster with parallel compression with a set of parallel compressors
// (two alike, two unlike, fixed-speed with speed-controlled; sets of one and
// three beside them) along the design ambient, through the exports. The set
// switches its compressors on in list order, the speed-controlled one first:
// each further one only where the flash gas open to the set takes it with the
// first at its least speed, the rest of the flash gas going through the bypass
// valve until then. So at every point of a sweep of 30 to 48 °C in steps of
// 0.1 K the MT evaporators get their load (99 to 101 % by the state points,
// without wTcNotFound) wherever a warmer point of the same plant gets it;
// none gets more than 101 % unless the MT pack cycles on and off; and the
// parallel compressors take no more than their share of the flash gas at
// either level. Once a set of two made the parallel stage take more than its
// share, or none at all, and the MT pack missed its load over bands of
// several kelvin. The points the fault was seen at are a table of their own.

#include "AmbientProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace glacimo::test {
namespace {

constexpr double T0 = 273.15;
constexpr std::int32_t WarnTcNotFound = 1 << CSOLVER_WARNING_TC_NOT_FOUND;
constexpr std::int32_t WarnPackOnOff = 1 << CSOLVER_WARNING_PACK_ON_OFF;
//! Shares of their load the MT evaporators get at a point that meets it.
constexpr double MtLoadShareMin = 0.99;
constexpr double MtLoadShareMax = 1.01;
//! Share of the flash gas by which the parallel compressors may exceed the
//! share open to them: the bypass share is settled to 1e-5.
constexpr double FlashGasShareTolerance = 1e-4;

//! A booster with parallel compression: its products by stage, its loads
//! (W) and the share of the flash gas open to the parallel compressors.
struct PlantCase {
    const char* name;
    std::vector<std::int32_t> mt;
    std::vector<std::int32_t> lt;
    std::vector<std::int32_t> it;
    double QeReqMT;
    double QeReqLT;
    double share;
};

void PrintTo(const PlantCase& s, std::ostream* os)
{
    *os << s.name;
}

//! What one calculated point shows of the MT load and the parallel stage.
struct SetPoint {
    double ambC = 0.0;
    std::int32_t status = -1;
    //! The MT evaporators by the state points, ṁ(12)·(h(13) − h(12)), over
    //! their load.
    double mtShare = 0.0;
    std::int32_t mtWarnings = 0;
    std::int32_t itWarnings = 0;
    bool itRunning = false;
    //! Compressor power of the three stages and the gas cooler's fans. Units: W.
    double power_W = 0.0;
    //! The parallel compressors' flow over the flash gas, the larger of the
    //! two levels.
    double itShareOfFlashGas = 0.0;

    bool MeetsLoad() const
    {
        return status == CSOLVER_SUCCESS && mtShare >= MtLoadShareMin && mtShare <= MtLoadShareMax &&
               (mtWarnings & WarnTcNotFound) == 0;
    }
};

std::string Describe(const SetPoint& p)
{
    std::ostringstream s;
    s.precision(4);
    s << std::fixed << p.ambC << " °C: status " << p.status << ", MT evaporators " << 100.0 * p.mtShare
      << " % of their load, power " << p.power_W << " W, parallel compressors " << 100.0 * p.itShareOfFlashGas
      << " % of the flash gas, MT " << example::WarningNames(p.mtWarnings) << ", IT "
      << example::WarningNames(p.itWarnings) << (p.itRunning ? ", parallel compressors running" : "");
    return s.str();
}

//! One project of the plant, point after point.
class SetPlant {
public:
    SetPlant(const SolverClient& S, const PlantCase& Case)
        : project_(S, [Case](double ambC) {
              example::ExamplePoint p = example::DesignPoint(BOOSTER_PARALLEL, T0 + ambC);
              p.Stages = {{CSOLVER_STAGE_MT, Case.mt}, {CSOLVER_STAGE_LT, Case.lt}, {CSOLVER_STAGE_IT, Case.it}};
              p.Inputs.QeReqMT = Case.QeReqMT;
              p.Inputs.QeReqLT = Case.QeReqLT;
              p.Inputs.QeReqIT = Case.share;
              return p;
          })
    {}

    bool Created() const { return project_.Created(); }

    SetPoint At(double ambC) const
    {
        const AmbientPointResults p = project_.At(ambC);
        SetPoint r;
        r.ambC = ambC;
        r.status = p.status;
        r.mtWarnings = p.mt.Warnings;
        r.itWarnings = p.it.Warnings;
        r.itRunning = p.it.WComp > 0.0;
        r.power_W = p.lt.WComp + p.mt.WComp + p.mt.WFan + p.it.WComp;
        const std::vector<double> H = project_.StatePoints(CSOLVER_PROP_ENTHALPY, CSOLVER_LEVEL_WEIGHTED);
        const std::vector<double> m = project_.StatePoints(CSOLVER_PROP_MASS_FLOW, CSOLVER_LEVEL_WEIGHTED);
        r.mtShare = m[CSOLVER_POINT_MT_EVAP_IN] * (H[CSOLVER_POINT_MT_EVAP_OUT] - H[CSOLVER_POINT_MT_EVAP_IN]) /
                    p.point.Inputs.QeReqMT;
        for (const std::int32_t level : {CSOLVER_LEVEL_MAXIMUM, CSOLVER_LEVEL_MINIMUM}) {
            const std::vector<double> ml = project_.StatePoints(CSOLVER_PROP_MASS_FLOW, level);
            if (ml[CSOLVER_POINT_RECEIVER_VAPOUR] > 0.0)
                r.itShareOfFlashGas =
                    std::max(r.itShareOfFlashGas, ml[CSOLVER_POINT_IT_SUCTION] / ml[CSOLVER_POINT_RECEIVER_VAPOUR]);
        }
        return r;
    }

private:
    AmbientProject project_;
};

//! The sweep of the ambient, °C and K: 0.1 K steps, under the sanitizers
//! 2 K steps.
constexpr double SweepFromC = 30.0;
constexpr double SweepToC = 48.0;
#if defined(__SANITIZE_ADDRESS__)
constexpr double SweepStepK = 2.0;
#else
constexpr double SweepStepK = 0.1;
#endif

const std::vector<std::int32_t> MtThree = {1023, 1021, 1021};
const std::vector<std::int32_t> MtSmallThree = {1019, 1017, 1017};
const std::vector<std::int32_t> MtTwo = {1027, 1025};
const std::vector<std::int32_t> MtTwoLarge = {1031, 1029};
const std::vector<std::int32_t> MtOne = {1031};

//! Plants of loads from 30 to 100 % of their MT pack and flash-gas shares from
//! 0.2 to 1. Parallel compressors: 2001, 2005, 2009, 2013 fixed speed (4.5, 9,
//! 18, 33 m3/h), 2003, 2007, 2011, 2015 the same speed-controlled.
const PlantCase SweptPlants[] = {
    {"twoAlike_2003_2003_share0p95", MtThree, {3005, 3005}, {2003, 2003}, 31000, 10300, 0.95},
    {"twoAlike_2007_2007_share0p87", MtThree, {4011, 3007, 3005}, {2007, 2007}, 49500, 16500, 0.87},
    {"twoAlike_2003_2003_share0p31", MtTwoLarge, {3009}, {2003, 2003}, 58600, 19500, 0.31},
    {"twoAlike_2003_2003_share0p25", MtThree, {3005, 3005}, {2003, 2003}, 60000, 20000, 0.25},
    {"twoAlike_2005_2005_share0p8", MtThree, {3005, 3005}, {2005, 2005}, 50000, 16700, 0.8},
    {"twoUnlike_2003_2007_share0p72", MtTwoLarge, {3007, 3005}, {2003, 2007}, 51900, 17300, 0.72},
    {"twoUnlike_2003_2011_share0p59", MtThree, {3009, 4011}, {2003, 2011}, 46600, 15500, 0.59},
    {"twoUnlike_2009_2005_share1", MtSmallThree, {3009}, {2009, 2005}, 30000, 10000, 1.0},
    {"fixedWithVariable_2009_2003_share0p54", MtSmallThree, {3009, 4011}, {2009, 2003}, 40100, 13400, 0.54},
    {"fixedWithVariable_2007_2013_share0p82", MtTwoLarge, {3009}, {2007, 2013}, 65200, 21700, 0.82},
    {"fixedWithVariable_2003_2005_share0p6", MtTwo, {3007, 3005}, {2003, 2005}, 53800, 17900, 0.6},
    {"fixedWithVariable_2001_2003_share0p39", MtOne, {3005, 3005}, {2001, 2003}, 39100, 13000, 0.39},
    {"fixedWithVariable_2003_2001_share1", {1027}, {3005}, {2003, 2001}, 14000, 4700, 1.0},
    {"fixedWithVariable_2001_2015_share0p5", MtTwo, {3009}, {2001, 2015}, 40000, 13300, 0.5},
    {"one_2007_share0p66", MtTwo, {3009, 4011}, {2007}, 52600, 17500, 0.66},
    {"three_2003_2003_2009_share0p9", MtSmallThree, {3009}, {2003, 2003, 2009}, 32200, 10700, 0.9},
    {"three_2009_2003_2009_share0p54", MtSmallThree, {3005, 3005}, {2009, 2003, 2009}, 34100, 11400, 0.54},
};

class ParallelSetAlongAmbient : public ::testing::TestWithParam<PlantCase> {
protected:
    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};
};

TEST_P(ParallelSetAlongAmbient, MeetsTheMtLoadWithinItsShareOfTheFlashGas)
{
    const PlantCase& plantCase = GetParam();
    const SetPlant plant(S, plantCase);
    ASSERT_TRUE(plant.Created());
    const int steps = static_cast<int>(std::lround((SweepToC - SweepFromC) / SweepStepK));
    std::vector<SetPoint> points;
    for (int k = 0; k <= steps; ++k)
        points.push_back(plant.At(SweepFromC + k * SweepStepK));
    // From the warmest point down: a point that misses the load below one
    // that meets it.
    const SetPoint* warmerMet = nullptr;
    int running = 0;
    for (auto p = points.rbegin(); p != points.rend(); ++p) {
        if (!p->MeetsLoad() && warmerMet) {
            ADD_FAILURE() << "misses the load below a point that meets it\n  " << Describe(*p) << "\n  "
                          << Describe(*warmerMet);
        }
        if (p->MeetsLoad())
            warmerMet = &*p;
        if (p->mtShare > MtLoadShareMax) {
            EXPECT_NE(p->mtWarnings & WarnPackOnOff, 0) << "above the load without a warning\n  " << Describe(*p);
        }
        EXPECT_LE(p->itShareOfFlashGas, plantCase.share + FlashGasShareTolerance)
            << "more than the share of the flash gas\n  " << Describe(*p);
        running += p->itRunning ? 1 : 0;
    }
    // Every plant meets its load somewhere in the sweep.
    EXPECT_TRUE(warmerMet != nullptr);
    // Speed compressor 2015 first cannot run within half the flash gas: the set
    // stays off however small its fixed-speed compressor.
    if (plantCase.it == std::vector<std::int32_t>{2001, 2015}) {
        EXPECT_EQ(running, 0);
    } else {
        EXPECT_GT(running, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(SetsOfParallelCompressors, ParallelSetAlongAmbient, ::testing::ValuesIn(SweptPlants),
                         [](const ::testing::TestParamInfo<PlantCase>& row) { return row.param.name; });

//! Where the MT pack once missed its load: a plant, the ambients (°C) and,
//! where the set ran none of its compressors, the set that is its first
//! compressor alone, whose power the set's equals where the second one does
//! not fit within the share.
struct SeenRow {
    const char* name;
    PlantCase plant;
    std::vector<double> ambC;
    std::vector<std::int32_t> firstAlone;
};

void PrintTo(const SeenRow& r, std::ostream* os)
{
    *os << r.name;
}

const SeenRow SeenRows[] = {
    // 100 % at 36 °C; 98.2, 93.2, 86.9, 80.3 % at 37 to 40 °C with wTcNotFound;
    // 120.9, 114.9, 109.2 % at 41 to 43 °C; 55.4 % at 44 °C; 100 % at 45 °C;
    // the power jumped by up to 40 % between points 1 mK apart.
    {"speed2003_fixed2013_36to45C",
     {"", MtTwo, {4011, 3007, 3005}, {2013, 2003}, 54600, 18200, 0.51},
     {36.0, 37.0, 38.0, 39.0, 40.0, 41.0, 42.0, 43.0, 44.0, 45.0},
     {}},
    // wTcNotFound at 46.1 to 47.5 °C with 93.4 to 111.6 % of the load.
    {"speed2003_speed2003_46p1to47p6C",
     {"", MtTwo, {3005, 3005}, {2003, 2003}, 26400, 8800, 0.63},
     {46.1, 46.3, 46.5, 46.7, 46.9, 47.1, 47.3, 47.5, 47.6},
     {}},
    // From 30.85 to 34.91 °C the set ran none of its compressors, needing
    // 7 % more power than with 2003 alone, which runs at its top speed there.
    {"speed2003_speed2007_30p85to34p91C",
     {"", MtOne, {3009}, {2003, 2007}, 43800, 14600, 0.78},
     {30.85, 31.5, 33.0, 34.0, 34.91},
     {2003}},
};

class ParallelSetSeen : public ::testing::TestWithParam<SeenRow> {
protected:
    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};
};

// Each point meets the load with its parallel compressors running, at a power
// within 1 % of its neighbours' 1 mK to either side, and where the set's second
// compressor does not fit within the share, at the power of its first alone.
TEST_P(ParallelSetSeen, MeetsTheLoadWithoutJumps)
{
    //! Distance of the neighbours (K) and how far their power may lie from
    //! the point's; how far the set's power may lie from its first alone.
    constexpr double NeighbourK = 1e-3;
    constexpr double NeighbourPowerShare = 0.01;
    constexpr double FirstAlonePowerShare = 1e-3;
    const SeenRow& row = GetParam();
    const SetPlant plant(S, row.plant);
    ASSERT_TRUE(plant.Created());
    PlantCase aloneCase = row.plant;
    aloneCase.it = row.firstAlone;
    for (const double ambC : row.ambC) {
        const SetPoint p = plant.At(ambC);
        EXPECT_TRUE(p.MeetsLoad()) << Describe(p);
        EXPECT_TRUE(p.itRunning) << Describe(p);
        EXPECT_LE(p.itShareOfFlashGas, row.plant.share + FlashGasShareTolerance) << Describe(p);
        for (const double offsetK : {-NeighbourK, NeighbourK}) {
            const SetPoint q = plant.At(ambC + offsetK);
            EXPECT_TRUE(q.MeetsLoad()) << Describe(q);
            EXPECT_NEAR(q.power_W, p.power_W, NeighbourPowerShare * p.power_W) << Describe(p) << "\n" << Describe(q);
        }
        if (!row.firstAlone.empty()) {
            const SetPlant alone(S, aloneCase);
            const SetPoint a = alone.At(ambC);
            EXPECT_NEAR(p.power_W, a.power_W, FirstAlonePowerShare * a.power_W) << Describe(p) << "\n" << Describe(a);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(IssuePoints, ParallelSetSeen, ::testing::ValuesIn(SeenRows),
                         [](const ::testing::TestParamInfo<SeenRow>& row) { return row.param.name; });

} // namespace
} // namespace glacimo::test
