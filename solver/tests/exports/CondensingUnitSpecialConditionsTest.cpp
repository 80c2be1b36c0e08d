// The condensing units rated at given compressor speeds (both loads below
// zero, the speeds in Hz), as the desktop's special conditions ask for them:
// a fixed-speed LT unit has one speed and runs at its full capacity, whatever
// number the speed field holds, and no warning says a speed was not kept.

#include "ExportsTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace glacimo::test {
namespace {

constexpr std::int32_t WarningFixedCapNotRespected = 12;

//! The LT stage at the weighted level (0) or the maximum level (1).
StageResults LtStage(const SolverClient& S, std::int32_t Id, std::int32_t Level)
{
    StageResults r;
    EXPECT_EQ(S.Results(Id, CSOLVER_STAGE_LT, Level, r), CSOLVER_SUCCESS);
    return r;
}

TEST(CondensingUnitSpecialConditions, AFixedSpeedLtUnitRunsAtItsFullCapacity)
{
    ASSERT_TRUE(Library().loaded()) << Library().error();
    const SolverClient s(Library().functions());
    struct Unit {
        const char* name;
        std::int32_t product;
    };
    // The catalogue's LT condensing units, all of fixed speed.
    const Unit units[] = {{"ULT-030", 9001}, {"ULT-060", 9003}, {"ULT-090", 9005}, {"ULT-120", 9007}};
    for (const Unit& u : units) {
        SCOPED_TRACE(u.name);
        example::ExamplePoint p = example::DesignPoint(COND_UNIT_QVI);
        p.Stages = {{CSOLVER_STAGE_MT, {7003}}, {CSOLVER_STAGE_LT, {u.product}}};
        const std::int32_t id = s.Create(p);

        // The unit's full capacity: a design whose LT load it cannot carry.
        CSolverCycleInputs design = p.Inputs;
        design.QeReqLT = 40e3;
        ASSERT_EQ(s.Calculate(id, design), CSOLVER_SUCCESS);
        const StageResults full = LtStage(s, id, 1);
        ASSERT_DOUBLE_EQ(full.CompCap[0], 100.0);

        for (const double speed_Hz : {50.0, 30.0, 60.0}) {
            SCOPED_TRACE("LT speed field " + std::to_string(speed_Hz) + " Hz");
            CSolverCycleInputs special = p.Inputs;
            special.QeReqLT = -1.0;
            special.QeReqMT = -1.0;
            special.CU_VarSpeedLt = speed_Hz;
            special.CU_VarSpeedMt = 50.0;
            ASSERT_EQ(s.Calculate(id, special), CSOLVER_SUCCESS);
            const StageResults lt = LtStage(s, id, 0);
            EXPECT_NEAR(lt.Qe, full.Qe, 1e-3 * full.Qe);
            EXPECT_NEAR(lt.WComp, full.WComp, 1e-3 * full.WComp);
            EXPECT_DOUBLE_EQ(lt.CompCap[0], 100.0);
            EXPECT_DOUBLE_EQ(lt.PackCompCap, 100.0);
            EXPECT_EQ((lt.Warnings >> WarningFixedCapNotRespected) & 1, 0) << example::WarningNames(lt.Warnings);
        }
        Library().functions().ProjectClose(id);
    }
}

} // namespace
} // namespace glacimo::test
