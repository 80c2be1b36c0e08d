// Configuration 3 solves where its neighbours along the ambient do. Where the
// MT pack cannot carry the LT and AC flows beside its own, an evaluation of
// the injection pressure search gives the MT evaporators a flow below nil;
// the suction mixed with it lay beyond every gas that enters it, and where
// the flows entering nearly cancelled (2.6e6 J/kg) the search halted: every
// stage at 0 W (wCapTooLow wTcNotFound) at 43.1 °C, between neighbours 5 mK
// and 10 mK away that run with the LT and AC loads met. Where a trial
// pressure of that search found even saturated suction gas discharging
// above the limit, the search halted too (wTDiscTooHigh): at single points
// of a plant that runs 0.1 K either side, and over a band of another. The seen plants as rows; drawn
// plants on a 0.1 K grid where such points were found (41.8 to
// 48.3 °C), and, outside the default run, from -30 to 50 °C: no point fails
// between neighbours that solve.

#include "CaseLine.h"
#include "InputRecordDraws.h"
#include "InputRecordPoint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace glacimo::test {
namespace {

using input_record::PointSummary;

//! The grid of ambients. Units: K.
constexpr double GridStep_K = 0.1;
constexpr double T0 = 273.15;

class EconomiserNeighbours : public ::testing::Test {
protected:
    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};

    //! The plant at each ambient, in one project.
    std::vector<PointSummary> Series(const example::ExamplePoint& Plant, const std::vector<double>& Ambients_K) const
    {
        const std::int32_t id = S.Create(Plant);
        std::vector<PointSummary> series;
        for (const double T_K : Ambients_K) {
            example::ExamplePoint p = Plant;
            p.Inputs.Tamb = T_K;
            series.push_back(input_record::CalculatePoint(S, id, p));
            series.back().caseLine = example::FormatCaseLine(p);
        }
        F.ProjectClose(id);
        return series;
    }

    //! Each point that fails between neighbours that both solve; returns
    //! the neighbour pairs looked at.
    static int ExpectNoFailureBetweenSolvers(const std::vector<PointSummary>& Series)
    {
        int pairs = 0;
        for (std::size_t k = 1; k + 1 < Series.size(); ++k) {
            const PointSummary& lo = Series[k - 1];
            const PointSummary& mid = Series[k];
            const PointSummary& hi = Series[k + 1];
            if (!lo.solved || !hi.solved)
                continue;
            ++pairs;
            EXPECT_TRUE(mid.solved) << mid.caseLine << "\n  fails at " << input_record::Celsius(mid.T_K) << " ("
                                    << mid.failure << "), solves at " << input_record::Celsius(lo.T_K) << " and "
                                    << input_record::Celsius(hi.T_K);
        }
        return pairs;
    }

    //! Drawn plants of configuration 3 within the window's ranges, from
    //! plant number First on, on the grid from FromC to ToC (°C); returns
    //! the neighbour pairs looked at.
    int DrawnPlantsOnTheGrid(std::uint32_t First, std::uint32_t Plants, double FromC, double ToC) const
    {
        std::vector<double> ambients;
        const int steps = static_cast<int>(std::lround((ToC - FromC) / GridStep_K));
        for (int k = 0; k <= steps; ++k)
            ambients.push_back(T0 + FromC + k * GridStep_K);
        int pairs = 0;
        std::uint32_t drawn = 0;
        for (std::uint32_t k = First; drawn < Plants; ++k) {
            const input_record::DrawnPlant plant = input_record::DrawPlant(TAVRIN_QVI_ECO, k);
            if (!plant.outsideField.empty())
                continue;
            ++drawn;
            pairs += ExpectNoFailureBetweenSolvers(Series(plant.point, ambients));
        }
        return pairs;
    }
};

// The seen plant: 0 W at 316.25 K, 316.245 and 316.26 K solve (LT 4,798 W
// and AC 18,400 W met, the MT evaporators short and warned).
TEST_F(EconomiserNeighbours, SeenPlantSolvesBetweenItsNeighbours)
{
    const std::string line =
        "3 TeLT=230.85 TeMT=259.25 TeAC=280.35 Tinterm=269.45 DTshLT=1.6 DTshLT_add=3.3 DTshMT=12.5 DTshMT_add=6.5 "
        "DTshIT=14.4 DTshIT_add=4.3 PMaxReceiver=5800000 PMaxGasCooler=11100000 PgcFixed=9190000 T_tc_min=300.75 "
        "T_sc_max=300.65 T_sc_min=283.35 DTsc=2.3 DT_amb_sc=8.4 DT_amb_tc=4.7 DTltDesupMax=7.8 TMtHrOut=300.55 "
        "EtaSubcooler=0.47 DTshSubcooler=14.3 DTpinchEcon=4.6 DTshEvi=11 TDiscMax=403.25 CU_VarSpeedLt=50 "
        "CU_VarSpeedMt=61.5 QeReqMT=20750 QeReqLT=4800 QeReqIT=18400 MT=6005 LT=4011 IT=2011,2011 Tamb=316.25";
    const std::vector<PointSummary> series = Series(example::ParseCaseLine(line), {316.245, 316.25, 316.26});
    EXPECT_EQ(ExpectNoFailureBetweenSolvers(series), 1);
    for (const PointSummary& point : series) {
        SCOPED_TRACE(point.caseLine);
        ASSERT_TRUE(point.solved) << point.failure;
        ASSERT_EQ(point.stages.size(), 3u);
        for (const input_record::StageLoad& s : point.stages) {
            // The LT and AC stages meet their loads; the MT evaporators,
            // short beside them, say so.
            const bool mt = std::string(s.name) == "MT";
            EXPECT_TRUE(s.Meets() || (mt && (s.warnings & (1 << CSOLVER_WARNING_CAP_TOO_LOW)) != 0)) << s.Describe();
        }
    }
}

//! A plant where the injection-pressure search stopped at the discharge
//! limit, and the ambients (°C) it is followed along at the grid's step.
struct DischargeLimitRow {
    const char* line;
    double from_C;
    double to_C;
};

// Plants whose injection-pressure search, at some trial pressures, found
// even saturated suction gas discharging above the limit (each trial rated
// the compressors at the suction of the one before): every stage at 0 W
// (wTDiscTooHigh wTcNotFound) at 14.3, 16.5 and 17.3 °C between neighbours
// 0.1 K away that run with every load met; and from 38.6 °C on, where the
// plant now runs with every load met up to 39.9 °C.
TEST_F(EconomiserNeighbours, SeenPlantsSolveWhereTheDischargeLimitStoppedTheSearch)
{
    const DischargeLimitRow rows[] = {
        {"3 TeLT=234.34999999999997 TeMT=259.45 TeAC=276.25 Tinterm=277.54999999999995 QeReqLT=1380 QeReqMT=6660 "
         "DTshLT=9.1 DTshLT_add=2.7 DTshMT=3.5 DTshMT_add=6.300000000000001 DTshIT=3.2 DTshIT_add=6 "
         "PMaxReceiver=7.25e+06 PMaxGasCooler=1.168e+07 PgcFixed=1.127e+07 T_sc_min=282.04999999999995 "
         "T_sc_max=298.84999999999997 T_tc_min=302.74999999999994 DTsc=0.1 DT_amb_sc=7 DT_amb_tc=2.3000000000000003 "
         "TMtHrOut=306.04999999999995 EtaSubcooler=0.43000000000000005 DTpinchEcon=4.4 DTshEvi=4.9 TDiscMax=398.25 "
         "CU_VarSpeedLt=66.66666666666667 CU_VarSpeedMt=65.16666666666667 CU_FixedSpeedMt=1 MT=6001 LT=4011",
         14.0, 17.5},
        {"3 TeLT=241.24999999999997 TeMT=258.95 TeAC=276.75 Tinterm=278.45 QeReqLT=19290 QeReqMT=7310 "
         "QeReqIT=5590 DTshLT=1.8 DTshLT_add=3.5 DTshMT=8.700000000000001 DTshMT_add=0.9 "
         "DTshIT=6.800000000000001 DTshIT_add=7.4 PMaxReceiver=4.66e+06 PMaxGasCooler=1.205e+07 PgcFixed=-2 "
         "T_sc_min=273.54999999999995 T_sc_max=294.75 DTsc=0.9 DT_amb_sc=2.5 DT_amb_tc=1.1 DTpinchEcon=9.1 "
         "DTshEvi=10.600000000000001 TDiscMax=393.75 CU_VarSpeedLt=37.5 CU_VarSpeedMt=62.666666666666664 "
         "MT=6005 LT=4007,3003,3009 IT=2003",
         38.0, 39.9},
    };
    for (const DischargeLimitRow& row : rows) {
        std::vector<double> ambients;
        const int steps = static_cast<int>(std::lround((row.to_C - row.from_C) / GridStep_K));
        for (int k = 0; k <= steps; ++k)
            ambients.push_back(T0 + row.from_C + k * GridStep_K);
        const std::vector<PointSummary> series = Series(example::ParseCaseLine(row.line), ambients);
        EXPECT_GT(ExpectNoFailureBetweenSolvers(series), 0);
        for (const PointSummary& point : series) {
            SCOPED_TRACE(point.caseLine);
            ASSERT_TRUE(point.solved) << point.failure;
            for (const input_record::StageLoad& s : point.stages)
                EXPECT_TRUE(s.Meets()) << s.Describe();
        }
    }
}

class EconomiserGrid : public EconomiserNeighbours, public ::testing::WithParamInterface<std::uint32_t> {};

//! Shards, and plants per shard of the default run, over the band where the
//! failures were found, and of the run outside it, over the whole grid.
constexpr std::uint32_t Shards = 3;
constexpr std::uint32_t BandPlants = 3;
constexpr std::uint32_t WholePlants = 11;
constexpr std::uint32_t FirstPlant = 530000;

TEST_P(EconomiserGrid, NoFailureBetweenNeighboursThatSolve)
{
    EXPECT_GT(DrawnPlantsOnTheGrid(FirstPlant + GetParam() * 1000, BandPlants, 41.8, 48.3), 0);
}

// Outside the default run (--gtest_also_run_disabled_tests): 33 plants over
// the whole grid.
TEST_P(EconomiserGrid, DISABLED_WholeGridNoFailureBetweenNeighboursThatSolve)
{
    EXPECT_GT(DrawnPlantsOnTheGrid(FirstPlant + 100000 + GetParam() * 1000, WholePlants, -30.0, 50.0), 0);
}

INSTANTIATE_TEST_SUITE_P(DrawnPlants, EconomiserGrid, ::testing::Range<std::uint32_t>(0, Shards),
                         [](const ::testing::TestParamInfo<std::uint32_t>& shard) {
                             return "shard" + std::to_string(shard.param);
                         });

} // namespace
} // namespace glacimo::test
