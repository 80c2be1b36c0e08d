// The solver binding's loading, status mapping and call operations, against the
// stand-in libraries (results the real solver never gives, missing exports) and
// a library file that does not exist.
#include "FakeSolverControl.h"

#include "foundation/solver/SolverWrapper.h"

#include "platform/ApplicationFolder.h"

#include <QString>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <mutex>
#include <vector>

namespace glacimo::desktop {
namespace {

using test::fake_solver_path;
using test::FakeSolverControl;
using test::partial_fake_solver_path;

//! One call operation of the binding, by the name of its export.
struct Operation {
    const char* exportName;
    // Runs the operation with fixed arguments and hands back just the status; whatever the call
    // writes to its local outputs is dropped on return.
    std::function<CSolverStatus(CSolverWrapper&)> call;
};

// Lets the tests loop over the operations instead of repeating them for a solver that answers, one
// that did not load and one that was unloaded. An operation added to the binding has to be added
// here too, or those loops pass without covering it.
std::vector<Operation> call_operations()
{
    return {
        {"GetCurrentConstants",
         [](CSolverWrapper& w) {
             CSolverCycleIoObj constants;
             return w.GetCurrentConstants(constants);
         }},
        {"ProjectCreate",
         [](CSolverWrapper& w) {
             int32_t id = 0;
             return w.ProjectCreate(id, STANDARD_BOOSTER);
         }},
        {"ProjectClose", [](CSolverWrapper& w) { return w.ProjectClose(7); }},
        {"AddProductToStage", [](CSolverWrapper& w) { return w.AddProductToStage(7, CSOLVER_STAGE_MT, 1001); }},
        {"Calculate", [](CSolverWrapper& w) { return w.Calculate(7, CSolverCycleInputs{}, CSolverCycleIoObj{}); }},
        {"CancelCalculation", [](CSolverWrapper& w) { return w.CancelCalculation(7); }},
        {"GetResults",
         [](CSolverWrapper& w) {
             CSolverCycleOutputsPartLoads outputs;
             return w.GetResults(7, outputs);
         }},
        {"GetStatePoints",
         [](CSolverWrapper& w) {
             CSolverCyclePointsPartLoads points;
             return w.GetStatePoints(7, points);
         }},
    };
}

class FakeSolver : public ::testing::Test {
protected:
    // Built before the test body and destroyed after it, so it outlives the wrapper that a test
    // creates as a local on the same library path.
    FakeSolverControl fake_{fake_solver_path()};
};

// Results in 0 to 13 come back as the status of the same number, and the rest collapse to
// CSOLVER_UNEXPECTED_ERROR. The cases sit on both edges, 0 and 13, on their outer neighbours -1
// and 14, and at the lowest 32-bit value.
TEST_F(FakeSolver, ExportResultsOutsideZeroToThirteenBecomeOne)
{
    struct Case {
        int32_t result;
        CSolverStatus status;
    };
    const Case cases[] = {{0, CSOLVER_SUCCESS},
                          {-1, CSOLVER_UNEXPECTED_ERROR},
                          {13, CSOLVER_COMPONENT_LIBRARY_ERROR},
                          {14, CSOLVER_UNEXPECTED_ERROR},
                          {11, CSOLVER_ENVELOPE_EXCEEDED},
                          {std::numeric_limits<int32_t>::min(), CSOLVER_UNEXPECTED_ERROR}};
    CSolverWrapper wrapper(fake_solver_path());
    ASSERT_TRUE(wrapper.isLoaded()) << wrapper.errorText();
    // The two result reads report per stage and level: covered with the
    // result records.
    for (const Operation& op : call_operations()) {
        // Converted to std::string because == on two const char pointers would compare addresses,
        // not characters.
        if (std::string(op.exportName) == "GetResults" || std::string(op.exportName) == "GetStatePoints") {
            continue;
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(op.exportName) + " answering " + std::to_string(c.result));
            fake_.setResult(op.exportName, c.result);
            // The count keeps growing over the cases, so the check is on the difference. One more
            // than before shows that the export was really asked, also where the expected status
            // is the error a refused call would give.
            const int32_t before = fake_.callCount(op.exportName);
            EXPECT_EQ(op.call(wrapper), c.status);
            EXPECT_EQ(fake_.callCount(op.exportName), before + 1);
        }
    }
}

TEST_F(FakeSolver, CallsPassTheirArgumentsAndTwentyFourConstants)
{
    CSolverWrapper wrapper(fake_solver_path());

    CSolverCycleIoObj constants;
    EXPECT_EQ(wrapper.GetCurrentConstants(constants), CSOLVER_SUCCESS);
    EXPECT_EQ(fake_.lastCount(), 24);
    // First and last slot together show that the whole array was filled: 100 at index 0 and 123 at
    // index 23 fit 24 consecutive values.
    EXPECT_EQ(constants.values.front(), 100.0);
    EXPECT_EQ(constants.values.back(), 123.0);

    CSolverCycleInputs inputs;
    // The other double inputs stay NaN, so finding 238.15 as the first input shows that TeLT leads
    // the block the export receives.
    inputs.TeLT = 238.15;
    EXPECT_EQ(wrapper.Calculate(3, inputs, constants), CSOLVER_SUCCESS);
    EXPECT_EQ(fake_.lastCount(), 24);
    EXPECT_EQ(fake_.lastFirstInput(), 238.15);

    // Starts at a value other than the expected 45, so an id that is never written back fails the
    // check.
    int32_t id = -5;
    EXPECT_EQ(wrapper.ProjectCreate(id, COND_UNIT_QVI), CSOLVER_SUCCESS);
    EXPECT_EQ(id, 45);

    // The largest id that fits 32 bits still goes through unchanged; the next test starts one
    // above it.
    EXPECT_EQ(wrapper.AddProductToStage(id, CSOLVER_STAGE_IT, 2147483647L), CSOLVER_SUCCESS);
    EXPECT_EQ(fake_.lastProduct(), 2147483647);
    EXPECT_EQ(fake_.lastStage(), 3);
}

// The export takes a 32-bit id while the wrapper accepts a long, so the range has to be checked
// before the value is narrowed.
TEST_F(FakeSolver, ProductIdsOutsideThirtyTwoBitsAreRefusedWithoutACall)
{
    // Outside a template both branches are still compiled, so the code below must build where long
    // has 32 bits as well; the condition just decides what runs.
    if constexpr (sizeof(long) <= sizeof(int32_t)) {
        GTEST_SKIP() << "long is 32-bit here: every id fits";
    } else {
        CSolverWrapper wrapper(fake_solver_path());
        // One past either end of the 32-bit range: 2^31 and -2^31 - 1.
        const long tooLarge = 2147483648L;
        const long tooSmall = -2147483649L;
        // Truncated, 2^32 + 1001 would add compressor 1001.
        const long wraps = 4294967296L + 1001L;
        for (const long id : {tooLarge, tooSmall, wraps}) {
            SCOPED_TRACE(id);
            EXPECT_EQ(wrapper.AddProductToStage(1, CSOLVER_STAGE_MT, id), CSOLVER_UNEXPECTED_ERROR);
        }
        // The status alone could also have come from the export, so the count proves that the
        // three ids were stopped before it.
        EXPECT_EQ(fake_.callCount("AddProductToStage"), 0);
    }
}

// An input the caller forgets to set stays NaN instead of passing for a real zero. The flag is the
// exception and starts at 1.
TEST_F(FakeSolver, FreshInputsAreNaNWithTheFlagSet)
{
    const CSolverCycleInputs inputs;
    const double* values = &inputs.TeLT;
    for (int i = 0; i < 32; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(std::isnan(values[i]));
    }
    EXPECT_EQ(inputs.CU_FixedSpeedMt, 1);
    // Pins the layout shared with the library: 32 doubles take 256 bytes, which leaves 8 for the
    // flag and its padding. A field added or removed on this side alone shows up here.
    EXPECT_EQ(sizeof(inputs), 264u);
}

// This library lacks GetResults and GetStatePoints but still counts as loaded, so a gap affects
// just the operation that needs the export.
TEST(PartialSolver, AMissingExportGivesOneWithoutACallAndTheOthersWork)
{
    FakeSolverControl fake(partial_fake_solver_path());
    CSolverWrapper wrapper(partial_fake_solver_path());
    ASSERT_TRUE(wrapper.isLoaded());

    CSolverCycleOutputsPartLoads outputs;
    // Indexing creates the entry, so the container holds exactly one, with a recognisable value,
    // before the call that must not touch it.
    outputs[5][CSOLVER_STAGE_LT].Qe = 1.0;
    EXPECT_EQ(wrapper.GetResults(1, outputs), CSOLVER_UNEXPECTED_ERROR);
    ASSERT_EQ(outputs.size(), 1); // left as it was
    EXPECT_EQ(outputs[5][CSOLVER_STAGE_LT].Qe, 1.0);

    CSolverCyclePointsPartLoads points;
    points[0].status = CSOLVER_SUCCESS;
    EXPECT_EQ(wrapper.GetStatePoints(1, points), CSOLVER_UNEXPECTED_ERROR);
    ASSERT_EQ(points.size(), 1);
    EXPECT_EQ(points[0].status, CSOLVER_SUCCESS);

    EXPECT_EQ(wrapper.CancelCalculation(1), CSOLVER_SUCCESS);
    EXPECT_EQ(fake.callCount("CancelCalculation"), 1);
}

//! Collects the debug log while alive.
class LogCapture {
public:
    // Empties the shared text before installing the handler, so nothing from an earlier capture is
    // left in it. Qt returns the handler it replaces, which is kept for the destructor. Since the
    // text is shared, captures must not overlap.
    LogCapture()
    {
        const std::lock_guard<std::mutex> guard(mutex());
        text().clear();
        previous_ = qInstallMessageHandler(&LogCapture::handler);
    }
    // Puts the former handler back but leaves the text, which stays readable until the next
    // capture clears it.
    ~LogCapture() { qInstallMessageHandler(previous_); }
    // Returns a copy made under the lock, so the caller can search it while other threads go on
    // logging.
    static QString captured()
    {
        const std::lock_guard<std::mutex> guard(mutex());
        return text();
    }

private:
    // Static because Qt takes a plain function pointer without user data, which is also why the
    // text is not a member. It ignores the message type, so every severity is kept, and it locks
    // because Qt may call it from any thread that logs.
    static void handler(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        const std::lock_guard<std::mutex> guard(mutex());
        text() += message + '\n';
    }
    static std::mutex& mutex()
    {
        static std::mutex m;
        return m;
    }
    static QString& text()
    {
        static QString t;
        return t;
    }
    QtMessageHandler previous_ = nullptr;
};

// The constructor tries to load and reports failure through state and log instead of throwing. The
// capture therefore has to exist before the wrapper, or the message naming the path would be
// missed.
TEST(MissingSolver, ConstructionCompletesEveryCallGivesOneAndTheLogNamesThePath)
{
    const std::string path = platform::inApplicationFolder("libGlacimoNoSuchSolver.so");
    const LogCapture log;
    CSolverWrapper wrapper(path);

    EXPECT_FALSE(wrapper.isLoaded());
    EXPECT_EQ(wrapper.errorText(), "CSOLVER is not loaded, make sure you call this function after loading the "
                                   "library.");
    // Stays empty although a path was given: it tells which library is loaded, not which was asked
    // for.
    EXPECT_TRUE(wrapper.modulePath().empty());
    EXPECT_TRUE(LogCapture::captured().contains(QString::fromStdString(path))) << LogCapture::captured().toStdString();
    for (const Operation& op : call_operations()) {
        SCOPED_TRACE(op.exportName);
        EXPECT_EQ(op.call(wrapper), CSOLVER_UNEXPECTED_ERROR);
    }
}

TEST(MissingSolver, ARelativePathIsNeverSearchedFor)
{
    // Through the search path this name could find some other library.
    CSolverWrapper wrapper("libglacimo_fake_cycle_solver_full.so");
    EXPECT_FALSE(wrapper.isLoaded());
}

TEST_F(FakeSolver, LoadingAgainChangesNothingAndUnloadForgetsEveryExport)
{
    CSolverWrapper wrapper(fake_solver_path());
    ASSERT_TRUE(wrapper.isLoaded());
    EXPECT_EQ(wrapper.modulePath(), fake_solver_path());

    // Returns true because a library is already loaded, but the second path is not taken up:
    // modulePath still gives the first.
    EXPECT_TRUE(wrapper.load(partial_fake_solver_path()));
    EXPECT_EQ(wrapper.modulePath(), fake_solver_path());
    EXPECT_EQ(wrapper.CancelCalculation(1), CSOLVER_SUCCESS);

    EXPECT_TRUE(wrapper.unload());
    EXPECT_FALSE(wrapper.isLoaded());
    // Clears the count left by the CancelCalculation above, so the zeros below speak for the time
    // after unloading.
    fake_.reset();
    for (const Operation& op : call_operations()) {
        SCOPED_TRACE(op.exportName);
        EXPECT_EQ(op.call(wrapper), CSOLVER_UNEXPECTED_ERROR);
        EXPECT_EQ(fake_.callCount(op.exportName), 0);
    }
}

// Without an argument the wrapper picks the library itself, so this test needs
// libGlacimoCycleSolver.so to be present and loadable in the application folder.
TEST(DefaultSolver, LoadsTheLibraryOfTheApplicationFolder)
{
    CSolverWrapper wrapper;
    EXPECT_TRUE(wrapper.isLoaded()) << wrapper.errorText();
    EXPECT_EQ(wrapper.modulePath(), platform::inApplicationFolder("libGlacimoCycleSolver.so"));
}

} // namespace
} // namespace glacimo::desktop
