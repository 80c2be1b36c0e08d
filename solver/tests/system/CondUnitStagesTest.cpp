// The condensing units' two stages through the exports at chosen points:
// the LT discharge heat reaches the MT suction, cooled no lower than the
// ambient; the compressors' heat loss is a share of their power; the LT
// state points carry the flows of the LT capacity reported; an LT stage that
// falls short of its load says so.

#include "../exports/ExportsTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace glacimo::test {
namespace {

constexpr double T0 = 273.15;
using Points = std::array<double, CSOLVER_MAX_STATE_POINTS>;

struct StageCase {
    const char* name;
    double ambC;
    double QeReqLT;
    double QeReqMT;
    bool ltShortfall; //!< the LT unit cannot meet its load
};

constexpr StageCase Cases[] = {
    {"design point", 32.0, 2e3, 12e3, false},
    {"LT unit runs on and off, 26 °C", 26.0, 2e3, 12e3, false},
    {"LT unit runs on and off, 28.5 °C", 28.5, 2e3, 12e3, false},
    {"LT unit runs on and off, 28.75 °C", 28.75, 2e3, 12e3, false},
    {"cold ambient", 5.0, 2e3, 12e3, false},
    {"LT load beyond the LT unit", 32.0, 16e3, 12e3, true},
};

TEST(CondUnitStages, HeatReachesTheMtSuctionAndShortfallsAreWarned)
{
    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};
    const std::int32_t id = S.Create(example::DesignPoint(COND_UNIT_QVI));
    for (const StageCase& c : Cases) {
        SCOPED_TRACE(c.name);
        example::ExamplePoint p = example::DesignPoint(COND_UNIT_QVI, T0 + c.ambC);
        p.Inputs.QeReqLT = c.QeReqLT;
        p.Inputs.QeReqMT = c.QeReqMT;
        ASSERT_EQ(S.Calculate(id, p.Inputs), CSOLVER_SUCCESS);
        StageResults lt, mt;
        ASSERT_EQ(S.Results(id, CSOLVER_STAGE_LT, 0, lt), CSOLVER_SUCCESS);
        ASSERT_EQ(S.Results(id, CSOLVER_STAGE_MT, 0, mt), CSOLVER_SUCCESS);
        Points H{}, T{}, m{};
        ASSERT_EQ(F.GetStatePoints(id, 1, 0, CSOLVER_MAX_STATE_POINTS, H.data()), CSOLVER_SUCCESS);
        ASSERT_EQ(F.GetStatePoints(id, 3, 0, CSOLVER_MAX_STATE_POINTS, T.data()), CSOLVER_SUCCESS);
        ASSERT_EQ(F.GetStatePoints(id, 4, 0, CSOLVER_MAX_STATE_POINTS, m.data()), CSOLVER_SUCCESS);

        // Heat losses are a share of the power, never heat made.
        for (const StageResults* s : {&lt, &mt}) {
            EXPECT_GE(s->fQ, 0.0);
            EXPECT_LT(s->fQ, 100.0);
        }
        // The LT discharge gas is cooled no lower than the ambient, and what
        // reaches the MT suction is mixed there by mass and energy.
        EXPECT_LE(H[30], H[29]);
        EXPECT_GE(T[30], std::min(T[29], p.Inputs.Tamb) - 1e-3);
        // (on the running MT unit's level: its on/off-weighted level is
        // weighted as the other two-stage systems' are)
        Points Hrun{}, mrun{};
        ASSERT_EQ(F.GetStatePoints(id, 1, 1, CSOLVER_MAX_STATE_POINTS, Hrun.data()), CSOLVER_SUCCESS);
        ASSERT_EQ(F.GetStatePoints(id, 4, 1, CSOLVER_MAX_STATE_POINTS, mrun.data()), CSOLVER_SUCCESS);
        EXPECT_NEAR(mrun[36] * Hrun[36], mrun[30] * Hrun[30] + mrun[14] * Hrun[14], 1e-3 * (c.QeReqLT + c.QeReqMT));
        // The LT points carry the flow of the LT capacity reported, and a
        // running LT unit cools.
        EXPECT_NEAR(lt.Qe, m[25] * (H[26] - H[25]), 1e-3 * c.QeReqLT);
        if (lt.WComp > 0.0) {
            EXPECT_GT(lt.Qe, 0.0);
        }
        // Each stage meets its own load or says that it cannot.
        const double mtOwn = m[12] * (H[13] - H[12]);
        if (c.ltShortfall) {
            EXPECT_LT(lt.Qe, 0.99 * c.QeReqLT);
            EXPECT_NE(lt.Warnings, 0);
        } else {
            EXPECT_NEAR(lt.Qe, c.QeReqLT, 0.01 * c.QeReqLT);
        }
        if (mtOwn < 0.99 * c.QeReqMT) {
            EXPECT_NE(mt.Warnings, 0) << "MT delivers " << mtOwn << " W";
        }
    }
    EXPECT_EQ(F.ProjectClose(id), CSOLVER_SUCCESS);
}

// A unit pair rated at the MT unit's full capacity (as a selection rates its
// candidates): the MT unit takes the LT heat of the LT load, so the LT stage
// carries its load, with the flows its points carry, or says that it cannot.
struct RatingCase {
    const char* name;
    double ambC;
    double QeReqLT;
    bool ltShortfall; //!< the LT unit cannot meet its load
};

constexpr RatingCase RatingCases[] = {
    {"design point", 32.0, 2e3, false},
    {"cold ambient", 5.0, 2e3, false},
    {"warm ambient", 40.0, 2e3, false},
    {"LT load beyond the LT unit", 32.0, 16e3, true},
};

TEST(CondUnitStages, AtFullMtCapacityTheLtStageCarriesItsLoad)
{
    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};
    const std::int32_t id = S.Create(example::DesignPoint(COND_UNIT_QVI));
    for (const RatingCase& c : RatingCases) {
        SCOPED_TRACE(c.name);
        example::ExamplePoint p = example::DesignPoint(COND_UNIT_QVI, T0 + c.ambC);
        p.Inputs.QeReqLT = c.QeReqLT;
        p.Inputs.QeReqMT = -1.0;
        p.Inputs.CU_FixedSpeedMt = 1;
        p.Inputs.CU_VarSpeedMt = 100.0;
        p.Inputs.CU_VarSpeedLt = -1.0;
        ASSERT_EQ(S.Calculate(id, p.Inputs), CSOLVER_SUCCESS);
        StageResults lt, mt;
        ASSERT_EQ(S.Results(id, CSOLVER_STAGE_LT, 0, lt), CSOLVER_SUCCESS);
        ASSERT_EQ(S.Results(id, CSOLVER_STAGE_MT, 0, mt), CSOLVER_SUCCESS);
        Points H{}, m{};
        ASSERT_EQ(F.GetStatePoints(id, 1, 0, CSOLVER_MAX_STATE_POINTS, H.data()), CSOLVER_SUCCESS);
        ASSERT_EQ(F.GetStatePoints(id, 4, 0, CSOLVER_MAX_STATE_POINTS, m.data()), CSOLVER_SUCCESS);

        EXPECT_GT(mt.WComp, 0.0);
        EXPECT_GT(mt.Qe, 0.0);
        EXPECT_GT(lt.WComp, 0.0);
        EXPECT_NEAR(lt.Qe, m[25] * (H[26] - H[25]), 1e-3 * c.QeReqLT);
        if (c.ltShortfall) {
            EXPECT_LT(lt.Qe, 0.99 * c.QeReqLT);
            EXPECT_NE(lt.Warnings, 0);
        } else {
            EXPECT_NEAR(lt.Qe, c.QeReqLT, 0.01 * c.QeReqLT);
            EXPECT_EQ(lt.Warnings, 0) << example::WarningNames(lt.Warnings);
        }
    }
    EXPECT_EQ(F.ProjectClose(id), CSOLVER_SUCCESS);
}

} // namespace
} // namespace glacimo::test
