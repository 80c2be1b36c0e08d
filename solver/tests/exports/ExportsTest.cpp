// The eight exports through the library loaded at run time, as the desktop
// program calls them: counts, ids, stages, statuses of every failure, what
// is written to the caller's buffers, and cancellation from another thread.

#include "ExportsTestSupport.h"

#include <comshim/Testing.h>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <future>
#include <thread>

namespace glacimo::test {
namespace {

constexpr double T0 = 273.15;
constexpr double Untouched = -12345.0;

class Exports : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Library().loaded()) << Library().error(); }
    const client::SolverFunctions& F() const { return Library().functions(); }
    SolverClient Client() const { return SolverClient(F()); }
};

TEST_F(Exports, GetCurrentConstantsWritesExactly24WhenGivenRoom)
{
    struct Case {
        std::int32_t n;
        std::int32_t status;
        int written;
    };
    for (const Case c :
         {Case{23, CSOLVER_ELEMENT_LIMIT_REACHED, 0}, Case{24, CSOLVER_SUCCESS, 24}, Case{30, CSOLVER_SUCCESS, 24}}) {
        SCOPED_TRACE(c.n);
        std::array<double, 30> buffer;
        buffer.fill(Untouched);
        EXPECT_EQ(F().GetCurrentConstants(c.n, buffer.data()), c.status);
        for (int i = 0; i < 30; ++i) {
            if (i < c.written) {
                EXPECT_NE(buffer[static_cast<std::size_t>(i)], Untouched) << i;
            } else {
                EXPECT_EQ(buffer[static_cast<std::size_t>(i)], Untouched) << i;
            }
        }
    }
    EXPECT_EQ(F().GetCurrentConstants(24, nullptr), CSOLVER_UNEXPECTED_ERROR);
}

TEST_F(Exports, ProjectIdsCountFromZeroAndAreNeverReused)
{
    const int before = ProjectsCreated();
    std::int32_t a = -1, b = -1, c = -1;
    ASSERT_EQ(F().ProjectCreate(&a, STANDARD_BOOSTER), CSOLVER_SUCCESS);
    ASSERT_EQ(F().ProjectCreate(&b, COND_UNIT_QVI), CSOLVER_SUCCESS);
    if (before == 0) {
        EXPECT_EQ(a, 0);
    }
    EXPECT_EQ(b, a + 1);
    EXPECT_EQ(F().ProjectClose(a), CSOLVER_SUCCESS);
    ASSERT_EQ(F().ProjectCreate(&c, TAVRIN_QVI_ECO), CSOLVER_SUCCESS);
    EXPECT_EQ(c, a + 2);
    ProjectsCreated() += 3;
    // Closing a closed id succeeds; an id never issued is not found.
    EXPECT_EQ(F().ProjectClose(a), CSOLVER_SUCCESS);
    EXPECT_EQ(F().ProjectClose(c + 1), CSOLVER_PROJECT_NOT_FOUND);
    EXPECT_EQ(F().ProjectClose(-1), CSOLVER_PROJECT_NOT_FOUND);
    // Every other export on the closed id.
    StageResults r;
    double points[50];
    const CSolverCycleInputs in = example::DesignPoint(STANDARD_BOOSTER).Inputs;
    EXPECT_EQ(F().AddProductToStage(a, CSOLVER_STAGE_MT, 1021), CSOLVER_PROJECT_NOT_FOUND);
    EXPECT_EQ(F().CancelCalculation(a), CSOLVER_PROJECT_NOT_FOUND);
    EXPECT_EQ(Client().Calculate(a, in), CSOLVER_PROJECT_NOT_FOUND);
    EXPECT_EQ(Client().Results(a, CSOLVER_STAGE_MT, 0, r), CSOLVER_PROJECT_NOT_FOUND);
    EXPECT_EQ(F().GetStatePoints(a, 1, 0, 50, points), CSOLVER_PROJECT_NOT_FOUND);
}

TEST_F(Exports, ProjectCreateRefusesUnknownCycleTypes)
{
    for (const std::int32_t cycle : {0, 6, -1}) {
        SCOPED_TRACE(cycle);
        std::int32_t id = 77;
        EXPECT_EQ(F().ProjectCreate(&id, cycle), CSOLVER_INVALID_SYSTEM_TYPE);
        EXPECT_EQ(id, -1);
    }
    EXPECT_EQ(F().ProjectCreate(nullptr, STANDARD_BOOSTER), CSOLVER_UNEXPECTED_ERROR);
}

TEST_F(Exports, StagesThatAProjectDoesNotAdmit)
{
    struct Case {
        std::int32_t cycle, stage, status;
    };
    const Case cases[] = {
        {TAVRIN_QVI_FLASHTANK, CSOLVER_STAGE_IT, CSOLVER_INVALID_STAGE},
        {COND_UNIT_QVI, CSOLVER_STAGE_IT, CSOLVER_INVALID_STAGE},
        {STANDARD_BOOSTER, 0, CSOLVER_INVALID_STAGE},
        {STANDARD_BOOSTER, 4, CSOLVER_INVALID_STAGE},
        {COND_UNIT_QVI, 4, CSOLVER_INVALID_STAGE},
        {STANDARD_BOOSTER, CSOLVER_STAGE_IT, CSOLVER_SUCCESS},
        {TAVRIN_QVI_ECO, CSOLVER_STAGE_IT, CSOLVER_SUCCESS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cycle) + " stage " + std::to_string(c.stage));
        std::int32_t id = -1;
        ASSERT_EQ(F().ProjectCreate(&id, c.cycle), CSOLVER_SUCCESS);
        EXPECT_EQ(F().AddProductToStage(id, c.stage, 2005), c.status);
        F().ProjectClose(id);
    }
}

TEST_F(Exports, CalculateChecksCountsLevelsStagesAndProducts)
{
    const SolverClient s = Client();
    const std::vector<double> constants = s.Constants();
    example::ExamplePoint booster = example::DesignPoint(STANDARD_BOOSTER);
    const std::int32_t id = s.Create(booster);
    EXPECT_EQ(F().Calculate(id, &booster.Inputs, 0, constants.data()), CSOLVER_ELEMENT_LIMIT_REACHED);
    EXPECT_EQ(F().Calculate(id, &booster.Inputs, 23, constants.data()), CSOLVER_ELEMENT_LIMIT_REACHED);
    EXPECT_EQ(F().Calculate(id, nullptr, 24, constants.data()), CSOLVER_UNEXPECTED_ERROR);
    EXPECT_EQ(F().Calculate(id, &booster.Inputs, 24, nullptr), CSOLVER_UNEXPECTED_ERROR);
    StageResults r;
    EXPECT_EQ(s.Results(id, CSOLVER_STAGE_MT, 0, r), CSOLVER_CANCELLED_OR_NO_RESULTS);
    EXPECT_FALSE(r.AllSinglesWritten());

    // Pressure levels: equal is accepted, 0.001 K above is not.
    CSolverCycleInputs in = booster.Inputs;
    in.TeLT = in.TeMT + 0.001;
    EXPECT_EQ(s.Calculate(id, in), CSOLVER_PRESSURE_LEVELS_INCORRECT);
    in.TeLT = in.TeMT;
    EXPECT_EQ(s.Calculate(id, in), CSOLVER_SUCCESS);

    struct Case {
        const char* name;
        std::int32_t cycle;
        std::vector<example::StageProducts> stages;
        double QeReqLT;
        std::int32_t status;
    };
    const Case cases[] = {
        {"parallel without IT compressors",
         BOOSTER_PARALLEL,
         {{2, {1021, 1021}}, {1, {3005}}},
         10e3,
         CSOLVER_STAGE_EMPTY},
        {"standard booster without IT compressors",
         STANDARD_BOOSTER,
         {{2, {1021, 1021}}, {1, {3005}}},
         10e3,
         CSOLVER_SUCCESS},
        {"LT load without LT compressors", STANDARD_BOOSTER, {{2, {1021, 1021}}}, 10e3, CSOLVER_STAGE_EMPTY},
        {"no LT load, no LT compressors", STANDARD_BOOSTER, {{2, {1021, 1021}}}, 0.0, CSOLVER_SUCCESS},
        {"no MT compressors", TAVRIN_QVI_ECO, {{1, {3005}}}, 10e3, CSOLVER_STAGE_EMPTY},
        {"unknown product", STANDARD_BOOSTER, {{2, {1021, 999999}}, {1, {3005}}}, 10e3, CSOLVER_ELEMENT_NOT_FOUND},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        example::ExamplePoint p = example::DesignPoint(c.cycle);
        p.Stages = c.stages;
        p.Inputs.QeReqLT = c.QeReqLT;
        const std::int32_t pid = s.Create(p);
        EXPECT_EQ(s.Calculate(pid, p.Inputs), c.status);
        F().ProjectClose(pid);
    }
}

TEST_F(Exports, ResultsOfACalculatedProject)
{
    const SolverClient s = Client();
    const example::ExamplePoint booster = example::DesignPoint(STANDARD_BOOSTER);
    const std::int32_t id = s.Create(booster);
    ASSERT_EQ(s.Calculate(id, booster.Inputs), CSOLVER_SUCCESS);

    StageResults r;
    EXPECT_EQ(s.Results(id, 4, 0, r), CSOLVER_INVALID_STAGE);
    EXPECT_EQ(s.Results(id, 0, 0, r), CSOLVER_INVALID_STAGE);
    EXPECT_FALSE(r.AllSinglesWritten());
    // nComp 0 writes no compressor value; 10 writes the pack's 3.
    EXPECT_EQ(s.Results(id, CSOLVER_STAGE_MT, 0, r, 0), CSOLVER_SUCCESS);
    EXPECT_TRUE(r.AllSinglesWritten());
    EXPECT_EQ(r.CompressorsWritten(), 0);
    EXPECT_EQ(r.CompStatus[0], -7);
    EXPECT_EQ(s.Results(id, CSOLVER_STAGE_MT, 0, r, 10), CSOLVER_SUCCESS);
    EXPECT_EQ(r.CompressorsWritten(), 3);
    EXPECT_EQ(r.CompStatus[3], -7);
    EXPECT_NEAR(r.Tamb, booster.Inputs.Tamb, 1e-9);
    EXPECT_EQ(r.runTime, 1.0);
    // Stage 3 of a booster without IT compressors: the MT result's parallel values.
    StageResults it;
    EXPECT_EQ(s.Results(id, CSOLVER_STAGE_IT, 0, it), CSOLVER_SUCCESS);
    EXPECT_EQ(it.Qe, 0.0);
    EXPECT_EQ(it.QeMin, -1.0);
    EXPECT_EQ(it.runTime, 1.0);
    // Levels 2, 7 and -1 are all the minimum.
    StageResults lo2, lo7, loNeg;
    s.Results(id, CSOLVER_STAGE_LT, 2, lo2);
    s.Results(id, CSOLVER_STAGE_LT, 7, lo7);
    s.Results(id, CSOLVER_STAGE_LT, -1, loNeg);
    EXPECT_EQ(lo2.Qe, lo7.Qe);
    EXPECT_EQ(lo2.Qe, loNeg.Qe);
    EXPECT_EQ(lo2.runTime, loNeg.runTime);

    // State points: an unknown quantity, a count above 50, the booster layout.
    std::array<double, 100> points;
    points.fill(Untouched);
    EXPECT_EQ(F().GetStatePoints(id, 5, 0, 100, points.data()), CSOLVER_ELEMENT_NOT_FOUND);
    EXPECT_EQ(F().GetStatePoints(id, 0, 0, 100, points.data()), CSOLVER_ELEMENT_NOT_FOUND);
    EXPECT_EQ(points[0], Untouched);
    EXPECT_EQ(F().GetStatePoints(id, 1, 0, 100, points.data()), CSOLVER_SUCCESS);
    for (std::size_t i = 0; i < 100; ++i) {
        if (i < 50) {
            EXPECT_NE(points[i], Untouched) << i;
        } else {
            EXPECT_EQ(points[i], Untouched) << i;
        }
    }
    EXPECT_EQ(points[25], points[12]);
    for (std::size_t i = 16; i <= 19; ++i)
        EXPECT_EQ(points[i], -1e100) << i;
    EXPECT_EQ(F().GetStatePoints(id, 4, 0, 50, points.data()), CSOLVER_SUCCESS);
    for (std::size_t i = 16; i <= 19; ++i)
        EXPECT_EQ(points[i], 0.0) << i;
    EXPECT_EQ(points[24], points[25]);
    EXPECT_EQ(F().GetStatePoints(id, 1, 0, 0, nullptr), CSOLVER_SUCCESS);
    EXPECT_EQ(F().GetStatePoints(id, 1, 0, 5, nullptr), CSOLVER_UNEXPECTED_ERROR);

    // A failing calculation after a good one leaves no results.
    CSolverCycleInputs bad = booster.Inputs;
    bad.TeLT = bad.TeMT + 1.0;
    EXPECT_EQ(s.Calculate(id, bad), CSOLVER_PRESSURE_LEVELS_INCORRECT);
    EXPECT_EQ(s.Results(id, CSOLVER_STAGE_MT, 0, r), CSOLVER_CANCELLED_OR_NO_RESULTS);
    EXPECT_EQ(F().GetStatePoints(id, 1, 0, 50, points.data()), CSOLVER_CANCELLED_OR_NO_RESULTS);
}

TEST_F(Exports, StageThreeOfAFlashTankProjectIsInvalid)
{
    const SolverClient s = Client();
    const example::ExamplePoint p = example::DesignPoint(TAVRIN_QVI_FLASHTANK);
    const std::int32_t id = s.Create(p);
    ASSERT_EQ(s.Calculate(id, p.Inputs), CSOLVER_SUCCESS);
    StageResults r;
    EXPECT_EQ(s.Results(id, CSOLVER_STAGE_IT, 0, r), CSOLVER_INVALID_STAGE);
    EXPECT_FALSE(r.AllSinglesWritten());
}

TEST_F(Exports, OutOfEnvelopeWritesEveryOutputFirst)
{
    const SolverClient s = Client();
    example::ExamplePoint p = example::DesignPoint(STANDARD_BOOSTER);
    // -25 °C lies below the CTM compressors' evaporating range.
    p.Inputs.TeMT = T0 - 25.0;
    const std::int32_t id = s.Create(p);
    ASSERT_EQ(s.Calculate(id, p.Inputs), CSOLVER_SUCCESS);
    StageResults r;
    EXPECT_EQ(s.Results(id, CSOLVER_STAGE_MT, 0, r), CSOLVER_ENVELOPE_EXCEEDED);
    EXPECT_TRUE(r.AllSinglesWritten());
    EXPECT_EQ(r.CompressorsWritten(), 3);
    EXPECT_NE(r.Warnings & (1 << 5), 0);
}

//! Calculates project Id on a thread of its own and cancels it while the
//! selection server holds one of its ratings; the calculation's status.
//! Held tells whether a rating was held (within a generous minute).
std::int32_t CalculateCancelledDuringARating(const SolverClient& S, std::int32_t Id, const CSolverCycleInputs& In,
                                             bool& Held)
{
    EXPECT_EQ(comshim::test_hooks::hold_next_rating(), comshim::S_OK);
    auto running = std::async(std::launch::async, [&] { return S.Calculate(Id, In); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!comshim::test_hooks::rating_held() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Held = comshim::test_hooks::rating_held();
    EXPECT_EQ(S.F.CancelCalculation(Id), CSOLVER_SUCCESS);
    EXPECT_EQ(comshim::test_hooks::release_held_rating(), comshim::S_OK);
    return running.get();
}

TEST_F(Exports, CancelFromAnotherThreadWhileARatingIsHeld)
{
    const SolverClient s = Client();
    const example::ExamplePoint p = example::DesignPoint(STANDARD_BOOSTER);
    const std::int32_t id = s.Create(p);
    // The catalogue loads on the first calculation; hold a rating of the second.
    ASSERT_EQ(s.Calculate(id, p.Inputs), CSOLVER_SUCCESS);
    // The calculation holds no list lock while it rates: the cancel gets through.
    bool held = false;
    EXPECT_EQ(CalculateCancelledDuringARating(s, id, p.Inputs, held), CSOLVER_CANCELLED_OR_NO_RESULTS);
    ASSERT_TRUE(held);
    StageResults r;
    EXPECT_EQ(s.Results(id, CSOLVER_STAGE_MT, 0, r), CSOLVER_CANCELLED_OR_NO_RESULTS);
    // The cancel was consumed by the run it ended: the next one completes.
    EXPECT_EQ(s.Calculate(id, p.Inputs), CSOLVER_SUCCESS);
}

TEST_F(Exports, CancelIssuedBeforeCalculateHasNoEffectOnIt)
{
    // A cancel asks a calculation under way to stop; one issued while none
    // runs (before the first, between two, after a failed or a cancelled
    // one) leaves the next calculation to complete.
    const SolverClient s = Client();
    const example::ExamplePoint p = example::DesignPoint(STANDARD_BOOSTER);
    const std::int32_t id = s.Create(p);
    EXPECT_EQ(F().CancelCalculation(id), CSOLVER_SUCCESS);
    EXPECT_EQ(s.Calculate(id, p.Inputs), CSOLVER_SUCCESS);
    StageResults r;
    EXPECT_EQ(s.Results(id, CSOLVER_STAGE_MT, 0, r), CSOLVER_SUCCESS);
    EXPECT_EQ(F().CancelCalculation(id), CSOLVER_SUCCESS);
    EXPECT_EQ(F().CancelCalculation(id), CSOLVER_SUCCESS);
    EXPECT_EQ(s.Calculate(id, p.Inputs), CSOLVER_SUCCESS);
    CSolverCycleInputs bad = p.Inputs;
    bad.TeLT = bad.TeMT + 1.0;
    EXPECT_NE(s.Calculate(id, bad), CSOLVER_SUCCESS);
    EXPECT_EQ(F().CancelCalculation(id), CSOLVER_SUCCESS);
    EXPECT_EQ(s.Calculate(id, p.Inputs), CSOLVER_SUCCESS);
    // A cancel issued while a calculation rates ends that one only.
    bool held = false;
    EXPECT_EQ(CalculateCancelledDuringARating(s, id, p.Inputs, held), CSOLVER_CANCELLED_OR_NO_RESULTS);
    ASSERT_TRUE(held);
    EXPECT_EQ(F().CancelCalculation(id), CSOLVER_SUCCESS);
    EXPECT_EQ(s.Calculate(id, p.Inputs), CSOLVER_SUCCESS);
    EXPECT_EQ(s.Results(id, CSOLVER_STAGE_MT, 0, r), CSOLVER_SUCCESS);
}

//! A project with Units compressors of one product in its MT stage.
std::int32_t ProjectWithManyMtUnits(const SolverClient& S, int Units)
{
    example::ExamplePoint p = example::DesignPoint(STANDARD_BOOSTER);
    p.Stages = {{CSOLVER_STAGE_LT, {3005, 3005}}};
    const std::int32_t id = S.Create(p);
    for (int k = 0; k < Units; ++k)
        if (S.F.AddProductToStage(id, CSOLVER_STAGE_MT, 1021) != CSOLVER_SUCCESS)
            return -1;
    return id;
}

TEST_F(Exports, StagesBeyondTheUnitBoundAreRefused)
{
    const SolverClient s = Client();
    const example::ExamplePoint p = example::DesignPoint(STANDARD_BOOSTER);
    // AddProductToStage takes any number; the calculation refuses the stage.
    const std::int32_t id = ProjectWithManyMtUnits(s, 10000);
    ASSERT_GE(id, 0);
    EXPECT_EQ(s.Calculate(id, p.Inputs), CSOLVER_UNEXPECTED_ERROR);
    StageResults r;
    EXPECT_EQ(s.Results(id, CSOLVER_STAGE_MT, 0, r), CSOLVER_CANCELLED_OR_NO_RESULTS);
    EXPECT_EQ(F().AddProductToStage(id, 0, 1021), CSOLVER_INVALID_STAGE);
    EXPECT_EQ(F().ProjectClose(id), CSOLVER_SUCCESS);
    EXPECT_EQ(F().AddProductToStage(id, CSOLVER_STAGE_MT, 1021), CSOLVER_PROJECT_NOT_FOUND);
    // One more than the bound is refused; the bound itself calculates.
    const std::int32_t over = ProjectWithManyMtUnits(s, 101);
    EXPECT_EQ(s.Calculate(over, p.Inputs), CSOLVER_UNEXPECTED_ERROR);
    const std::int32_t at = ProjectWithManyMtUnits(s, 100);
    EXPECT_EQ(s.Calculate(at, p.Inputs), CSOLVER_SUCCESS);
}

TEST_F(Exports, CancelEndsACalculationOfTheLargestStage)
{
    const SolverClient s = Client();
    const example::ExamplePoint p = example::DesignPoint(STANDARD_BOOSTER);
    // The catalogue loads on the first calculation (under the project list's
    // lock); load it with a small project first.
    const std::int32_t small = s.Create(p);
    ASSERT_EQ(s.Calculate(small, p.Inputs), CSOLVER_SUCCESS);
    const std::int32_t id = ProjectWithManyMtUnits(s, 100);
    ASSERT_GE(id, 0);
    bool held = false;
    EXPECT_EQ(CalculateCancelledDuringARating(s, id, p.Inputs, held), CSOLVER_CANCELLED_OR_NO_RESULTS);
    EXPECT_TRUE(held);
}

} // namespace
} // namespace glacimo::test
