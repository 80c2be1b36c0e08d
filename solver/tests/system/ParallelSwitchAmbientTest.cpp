// The booster with parallel compression along the ambient, through the
// exports: for every parallel compressor of the catalogue, fixed and speed
// controlled, at loads and flash-gas shares across their range, a coarse scan
// of the ambient finds each change of the parallel stage (the MT and IT
// stages' warnings, whether the parallel compressors run) between two
// neighbouring points and narrows it down to 1 mK by bisection. No point met
// on the way misses the MT load (the MT evaporators below 99 % of it, or the
// MT stage's wTcNotFound) where the points 0.05 K to either side meet it: the
// speed search of the MT pack once missed the switch in bands of 1 to 15 mK
// there. The ambients where it was seen first are a table of their own.

#include "AmbientProject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace glacimo::test {
namespace {

constexpr double T0 = 273.15;
constexpr std::int32_t WarnTcNotFound = 1 << CSOLVER_WARNING_TC_NOT_FOUND;
//! Share of their load below which the MT evaporators miss it.
constexpr double MtLoadShareMin = 0.99;
//! Distance of the neighbours that show that the load can be met. Units: K.
constexpr double NeighbourK = 0.05;
//! Width to which a change of the parallel stage is narrowed down. Units: K.
constexpr double ChangeWidthK = 1e-3;

//! What one calculated point shows of the MT load and the parallel stage.
struct ParallelPoint {
    double ambC = 0.0;
    std::int32_t status = -1;
    //! The MT evaporators' capacity (the MT stage's less the LT stage's
    //! capacity and power) over their load.
    double mtShare = 0.0;
    std::int32_t mtWarnings = 0;
    std::int32_t itWarnings = 0;
    bool itRunning = false;
    //! Compressor power of the three stages. Units: W.
    double power_W = 0.0;

    bool MeetsLoad() const
    {
        return status == CSOLVER_SUCCESS && mtShare >= MtLoadShareMin && (mtWarnings & WarnTcNotFound) == 0;
    }
    bool SameParallelStage(const ParallelPoint& Other) const
    {
        return mtWarnings == Other.mtWarnings && itWarnings == Other.itWarnings && itRunning == Other.itRunning;
    }
};

std::string Describe(const ParallelPoint& p)
{
    std::ostringstream s;
    s.precision(6);
    s << std::fixed << p.ambC << " °C: status " << p.status << ", MT evaporators " << 100.0 * p.mtShare
      << " % of their load, power " << p.power_W << " W, MT " << example::WarningNames(p.mtWarnings) << ", IT "
      << example::WarningNames(p.itWarnings) << (p.itRunning ? ", parallel compressors running" : "");
    return s.str();
}

//! The booster with parallel compression with one parallel compressor, its
//! LT and MT loads a share of the design point's and QeReqIT the share of the
//! flash gas open to the parallel compressor; one project, point after point.
class ParallelPlant {
public:
    ParallelPlant(const SolverClient& S, std::int32_t Product, double LoadShare, double FlashGasShare)
        : project_(S, [=](double ambC) {
              example::ExamplePoint p = example::DesignPoint(BOOSTER_PARALLEL, T0 + ambC);
              p.Stages.back().Products = {Product};
              p.Inputs.QeReqLT *= LoadShare;
              p.Inputs.QeReqMT *= LoadShare;
              p.Inputs.QeReqIT = FlashGasShare;
              return p;
          })
    {}

    bool Created() const { return project_.Created(); }

    ParallelPoint At(double ambC) const
    {
        const AmbientPointResults p = project_.At(ambC);
        ParallelPoint r;
        r.ambC = ambC;
        r.status = p.status;
        r.mtShare = (p.mt.Qe - p.lt.Qe - p.lt.WComp) / p.point.Inputs.QeReqMT;
        r.mtWarnings = p.mt.Warnings;
        r.itWarnings = p.it.Warnings;
        r.itRunning = p.it.WComp > 0.0;
        r.power_W = p.lt.WComp + p.mt.WComp + p.it.WComp;
        return r;
    }

private:
    AmbientProject project_;
};

//! A load share and a share of the flash gas open to the parallel compressor.
struct LoadAndShare {
    double load;
    double share;
};

//! One parallel compressor of the catalogue and the loads and flash-gas
//! shares it is swept at.
struct ParallelRow {
    const char* name;
    std::int32_t product;
    std::vector<LoadAndShare> cases;
};

void PrintTo(const ParallelRow& r, std::ostream* os)
{
    *os << r.name;
}

//! The coarse scan of the ambient, °C and K, and how much of the rows it
//! sweeps: every case of every row in the whole range in 1 K steps; under
//! the sanitizers the first case of every other row (each size once, fixed
//! and speed-controlled alternately) in 2 K steps.
constexpr double ScanFromC = 14.0;
constexpr double ScanToC = 50.0;
#if defined(__SANITIZE_ADDRESS__)
constexpr double ScanStepK = 2.0;
constexpr std::size_t CasesSwept = 1;
constexpr bool EveryRow = false;
#else
constexpr double ScanStepK = 1.0;
constexpr std::size_t CasesSwept = 3;
constexpr bool EveryRow = true;
#endif

//! Every parallel compressor of the catalogue (fixed speed 4.5, 9, 18 and
//! 33 m3/h, and the same speed-controlled), each at a high, a middle and a
//! low load with three flash-gas shares; between the rows the loads alternate
//! (100, 75, 45 % and 90, 60, 30 %) and the shares rotate over 0.3 to 1.
std::vector<ParallelRow> ParallelRows()
{
    const std::pair<const char*, std::int32_t> products[] = {
        {"fixed2001", 2001}, {"variable2003", 2003}, {"fixed2005", 2005}, {"variable2007", 2007},
        {"fixed2009", 2009}, {"variable2011", 2011}, {"fixed2013", 2013}, {"variable2015", 2015}};
    const double loads[2][3] = {{1.0, 0.75, 0.45}, {0.9, 0.6, 0.3}};
    const double shares[] = {0.3, 0.5, 0.6, 0.8, 1.0};
    std::vector<ParallelRow> rows;
    for (std::size_t i = 0; i < std::size(products); ++i) {
        if (!EveryRow && i % 4 != 0 && i % 4 != 3)
            continue;
        ParallelRow row{products[i].first, products[i].second, {}};
        for (std::size_t k = 0; k < 3; ++k)
            row.cases.push_back({loads[i % 2][k], shares[(i + 2 * k) % std::size(shares)]});
        rows.push_back(row);
    }
    return rows;
}

class ParallelSwitchAlongAmbient : public ::testing::TestWithParam<ParallelRow> {
protected:
    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};

    //! A point that misses the load where both neighbours meet it fails the
    //! test.
    void CheckPoint(const ParallelPlant& Plant, const ParallelPoint& p)
    {
        if (p.MeetsLoad())
            return;
        const ParallelPoint below = Plant.At(p.ambC - NeighbourK);
        const ParallelPoint above = Plant.At(p.ambC + NeighbourK);
        EXPECT_FALSE(below.MeetsLoad() && above.MeetsLoad())
            << "misses the load between two points that meet it\n  " << Describe(p) << "\n  " << Describe(below)
            << "\n  " << Describe(above);
    }

    //! Narrows the change of the parallel stage between a and b down to
    //! ChangeWidthK, on both sides of a point between them that differs from
    //! both; every point calculated is checked.
    void Bisect(const ParallelPlant& Plant, const ParallelPoint& a, const ParallelPoint& b)
    {
        if (b.ambC - a.ambC <= ChangeWidthK)
            return;
        const ParallelPoint mid = Plant.At(0.5 * (a.ambC + b.ambC));
        CheckPoint(Plant, mid);
        if (!mid.SameParallelStage(a))
            Bisect(Plant, a, mid);
        if (!mid.SameParallelStage(b))
            Bisect(Plant, mid, b);
    }
};

TEST_P(ParallelSwitchAlongAmbient, MeetsTheMtLoadAtEveryChangeOfTheParallelStage)
{
    const ParallelRow& row = GetParam();
    const int steps = static_cast<int>(std::lround((ScanToC - ScanFromC) / ScanStepK));
    int changes = 0;
    for (std::size_t c = 0; c < row.cases.size() && c < CasesSwept; ++c) {
        const LoadAndShare& lc = row.cases[c];
        SCOPED_TRACE("load share " + std::to_string(lc.load) + ", flash-gas share " + std::to_string(lc.share));
        const ParallelPlant plant(S, row.product, lc.load, lc.share);
        ASSERT_TRUE(plant.Created());
        ParallelPoint previous = plant.At(ScanFromC);
        CheckPoint(plant, previous);
        for (int k = 1; k <= steps; ++k) {
            const ParallelPoint p = plant.At(ScanFromC + k * ScanStepK);
            CheckPoint(plant, p);
            if (!p.SameParallelStage(previous)) {
                ++changes;
                Bisect(plant, previous, p);
            }
            previous = p;
        }
    }
    // The scan crosses the switch of the parallel compressor: the row has
    // changes to narrow down.
    EXPECT_GT(changes, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryParallelCompressor, ParallelSwitchAlongAmbient, ::testing::ValuesIn(ParallelRows()),
                         [](const ::testing::TestParamInfo<ParallelRow>& row) { return row.param.name; });

//! An ambient where the speed search of the MT pack once missed the parallel
//! compressor's switch, with the parallel compressor, the loads' share and
//! the share of the flash gas open to the parallel compressor.
struct SeenPoint {
    double ambC;
    std::int32_t product;
    double load;
    double share;
};

//! The point and its neighbours 0.05 K to either side meet the load, the
//! point with the parallel compressor running (part of the time) and at a
//! power between its neighbours'.
void ExpectMetLikeItsNeighbours(const SolverClient& S, const SeenPoint& seen)
{
    //! Power of a point against the mean of its neighbours'.
    constexpr double PowerTolerance = 0.02;
    SCOPED_TRACE(std::to_string(seen.ambC) + " °C, parallel compressor " + std::to_string(seen.product) +
                 ", load share " + std::to_string(seen.load) + ", flash-gas share " + std::to_string(seen.share));
    const ParallelPlant plant(S, seen.product, seen.load, seen.share);
    ASSERT_TRUE(plant.Created());
    const ParallelPoint p = plant.At(seen.ambC);
    const ParallelPoint below = plant.At(seen.ambC - NeighbourK);
    const ParallelPoint above = plant.At(seen.ambC + NeighbourK);
    for (const ParallelPoint* q : {&below, &p, &above})
        EXPECT_TRUE(q->MeetsLoad()) << Describe(*q);
    EXPECT_TRUE(p.itRunning) << Describe(p);
    const double neighbours_W = 0.5 * (below.power_W + above.power_W);
    EXPECT_NEAR(p.power_W, neighbours_W, PowerTolerance * neighbours_W) << Describe(p);
}

// The MT evaporators got 43, 70 and 55 % of their load there, with the
// parallel compressor (9 m3/h, fixed speed) off and the MT stage's
// wTcNotFound, while 0.05 K to either side the pack met it across the switch:
// the speed search stopped on its flat stretch short of the switch, or
// settled on the stretch of one state next to it.
TEST(ParallelSwitchSeen, MeetsTheLoadWhereItsNeighboursDo)
{
    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};
    constexpr std::int32_t Fixed9m3h = 2005;
    for (const SeenPoint& seen : {SeenPoint{35.10, Fixed9m3h, 0.45, 1.0}, SeenPoint{38.91, Fixed9m3h, 1.0, 0.5},
                                  SeenPoint{46.00, Fixed9m3h, 0.6, 0.6}})
        ExpectMetLikeItsNeighbours(S, seen);
}

// With the parallel compressor of 18 m3/h at 80 % of the flash gas, right at
// an edge of the speeds at which it runs, the run that converts the speed
// found into displacement shares finds it running where the search's run
// had it off, and the searches that follow find it in either state at the
// same speed, as the run before leaves the cycle: the one point of a 0.1 K
// sweep with bisections to 1 mK (about 100,000 points) where only the
// searches run again with every cycle run started afresh meet the load.
TEST(ParallelSwitchSeen, MeetsTheLoadWhereOnlyAFreshStartFindsTheSwitch)
{
    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};
    constexpr std::int32_t Fixed18m3h = 2009;
    ExpectMetLikeItsNeighbours(S, {38.10234375, Fixed18m3h, 1.0, 0.8});
}

} // namespace
} // namespace glacimo::test
