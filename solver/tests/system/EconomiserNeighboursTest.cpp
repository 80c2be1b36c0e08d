// Configuration 3 solves where its neighbours along the ambient do. Where the
// MT pack cannot carry the LT and AC flows beside its own, an evaluation of
// the injection pressure search gives the MT evaporators a flow below nil;
// the suction mixed with it lay beyond every gas that enters it, and where
// the flows entering nearly cancelled (2.6e6 J/kg) the search halted: every
// stage at 0 W (wCapTooLow wTcNotFound) at 43.1 °C, between neighbours 5 mK
// and 10 mK away that run with the LT and AC loads met. The seen plant as a
// row; drawn plants on a 0.1 K grid where such points were found (41.8 to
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
