// The load a stage reports for its compressors (the pack's, PackCompCap, and
// each compressor's own, CompCap) is the share of the displacement they
// sweep of what they sweep at full capacity, in every configuration with
// compressor packs: a speed-controlled compressor at its top speed reads
// 100 %, one at a lower speed the share of its swept volume, the same share
// at the same speed in every configuration. The export lines where the
// injection systems read 90 % at 90 Hz are rows of their own.

#include "CaseLine.h"
#include "../exports/ExportsTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace glacimo::test {
namespace {

//! Top speed of the LT compressor the rows run (SLT-030 [INV], 30-90 Hz).
//! Units: Hz.
constexpr double TopSpeed_Hz = 90.0;
//! A speed within this of the top speed is the top speed. Units: Hz.
constexpr double TopSpeedTolerance_Hz = 1e-6;
//! Percentage points a load may lie off its displacement share.
constexpr double ShareTolerance = 0.05;

struct LoadRow {
    const char* caseLine;
    //! The LT compressor runs at its top speed.
    bool topSpeed;
};

// clang-format off
const LoadRow LoadRows[] = {
    // Read 90 / 90 at 90 Hz, where configurations 1 and 2 read 100.
    {"3 LT=4011 QeReqLT=10000 Tamb=306.15", true},
    {"4 LT=4011 MT=5001,5001 QeReqLT=10000 PgcFixed=8000000 Tamb=311.15", true},
    {"1 LT=4011 QeReqLT=10000 Tamb=313.15", true},
    {"2 LT=4011 QeReqLT=10000 Tamb=313.15", true},
};
// clang-format on

class CompressorLoad : public ::testing::Test {
protected:
    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};

    //! The LT stage of Line at every level it reports: one compressor whose
    //! load is the share of its top speed (its swept volume follows its
    //! speed), as the pack's load. Returns the weighted level's speed.
    double CheckLtLoads(const std::string& Line) const
    {
        SCOPED_TRACE(Line);
        const example::ExamplePoint p = example::ParseCaseLine(Line);
        const std::int32_t id = S.Create(p);
        EXPECT_GE(id, 0);
        EXPECT_EQ(S.Calculate(id, p.Inputs), CSOLVER_SUCCESS);
        double weightedSpeed = 0.0;
        for (const std::int32_t level : {CSOLVER_LEVEL_WEIGHTED, CSOLVER_LEVEL_MAXIMUM, CSOLVER_LEVEL_MINIMUM}) {
            StageResults lt;
            if (S.Results(id, CSOLVER_STAGE_LT, level, lt) != CSOLVER_SUCCESS)
                continue;
            SCOPED_TRACE("level " + std::to_string(level));
            const double speed = lt.CompSpeed[0];
            if (level == CSOLVER_LEVEL_WEIGHTED)
                weightedSpeed = speed;
            EXPECT_LE(speed, TopSpeed_Hz + TopSpeedTolerance_Hz);
            EXPECT_NEAR(lt.CompCap[0], 100.0 * speed / TopSpeed_Hz, ShareTolerance) << "at " << speed << " Hz";
            EXPECT_NEAR(lt.PackCompCap, lt.CompCap[0], ShareTolerance) << "at " << speed << " Hz";
        }
        EXPECT_EQ(F.ProjectClose(id), CSOLVER_SUCCESS);
        return weightedSpeed;
    }
};

TEST_F(CompressorLoad, TopSpeedReadsFullLoadInEveryConfiguration)
{
    for (const LoadRow& row : LoadRows) {
        SCOPED_TRACE(row.caseLine);
        const double speed = CheckLtLoads(row.caseLine);
        if (row.topSpeed) {
            EXPECT_NEAR(speed, TopSpeed_Hz, TopSpeedTolerance_Hz);
        }
    }
}

//! Over the LT loads from the least speed to beyond the top one, in each
//! configuration: every load is the displacement share of its speed.
TEST_F(CompressorLoad, LoadIsTheDisplacementShareAcrossTheSpeedRange)
{
    const char* const plants[] = {"1 LT=4011 Tamb=303.15", "2 LT=4011 Tamb=303.15", "3 LT=4011 Tamb=303.15",
                                  "4 LT=4011 MT=5001,5001 Tamb=303.15"};
    for (const char* plant : plants) {
        double topSpeedSeen = 0.0;
        for (const int load_W : {2500, 4000, 5500, 7000, 8500, 10000}) {
            const std::string line = std::string(plant) + " QeReqLT=" + std::to_string(load_W);
            topSpeedSeen = std::max(topSpeedSeen, CheckLtLoads(line));
        }
        // The sweep reaches the top speed.
        EXPECT_NEAR(topSpeedSeen, TopSpeed_Hz, TopSpeedTolerance_Hz) << plant;
    }
}

} // namespace
} // namespace glacimo::test
