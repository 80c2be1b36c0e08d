// The results store: entries created on first delivery, snapshots that
// outlive clearing, and what each start of a calculation removes.
#include "results/pages/QMainWindowResults.h"

#include "form/OverviewForm.h"
#include "form/SeasonalForm.h"
#include "shell/MainWindow.h"
#include "shell/MainWindowForms.h"

#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>

#include <cmath>

using namespace glacimo::desktop;

namespace {

// Gives one delivery holding level 0 alone, with just the MT stage's Qe set, so that the value
// identifies the delivery once it is stored.
CSolverCycleOutputsPartLoads someOutputs(double Qe)
{
    CSolverCycleOutputsPartLoads out;
    out[0][CSOLVER_STAGE_MT].Qe = Qe;
    return out;
}

TEST(ResultStore, AnUnseenJobCreatesItsEntryWithDefaults)
{
    QMainWindowResults store(nullptr);
    store.outputsReady(7, WENLO::CYCLE_CALCULATION, someOutputs(1234.0));
    const ProjectResultMap copy = store.storeCopy();
    ASSERT_EQ(copy.count(7), 1u);
    const CycleResults& entry = copy.at(7).at(WENLO::CYCLE_CALCULATION);
    // NaN marks an input that was never delivered. It compares unequal even to itself, so the
    // check needs isnan rather than EXPECT_EQ.
    EXPECT_TRUE(std::isnan(entry.inputs.TeLT));
    // This default is 1, so an entry that was merely zeroed would not pass.
    EXPECT_EQ(entry.inputs.CU_FixedSpeedMt, 1);
    EXPECT_TRUE(entry.products.isEmpty());
    EXPECT_TRUE(entry.points.isEmpty());
    EXPECT_EQ(entry.outputs[0][CSOLVER_STAGE_MT].Qe, 1234.0);
}

TEST(ResultStore, SecondInputsReplaceInputsAndTheWholeSelection)
{
    QMainWindowResults store(nullptr);
    glacimo::desktop::CSolverCycleInputs first;
    first.TeLT = 240.0;
    store.inputsReady(1, WENLO::CYCLE_CALCULATION, first,
                      CSolverProductSelection{{CSOLVER_STAGE_LT, {1, 2}}, {CSOLVER_STAGE_MT, {3}}});
    // Points arrive between the two inputs, so the last check can tell replaced inputs from an
    // entry that was reset as a whole.
    store.pointsReady(1, WENLO::CYCLE_CALCULATION, {{1, CSolverCyclePoints{}}});
    glacimo::desktop::CSolverCycleInputs second;
    second.TeLT = 250.0;
    store.inputsReady(1, WENLO::CYCLE_CALCULATION, second, CSolverProductSelection{{CSOLVER_STAGE_MT, {9}}});
    const CycleResults entry = store.storeCopy().at(1).at(WENLO::CYCLE_CALCULATION);
    EXPECT_EQ(entry.inputs.TeLT, 250.0);
    // The second selection has no LT stage: merging it into the first would leave LT with {1, 2}.
    // The extra parentheses keep the macro from splitting the braces at their commas.
    EXPECT_EQ(entry.products, (CSolverProductSelection{{CSOLVER_STAGE_MT, {9}}}));
    EXPECT_EQ(entry.points.size(), 1); // what was not delivered again stays
}

TEST(ResultStore, SnapshotsSurviveClearingAndEmptyStoresGiveEmptyMaps)
{
    QMainWindowResults store(nullptr);
    QSharedPointer<ProjectResultMap> received;
    // A functor connected without a context object runs directly in the emitting thread, so the
    // map can be checked right after projectsReady() without an event loop.
    QObject::connect(&store, &QMainWindowResults::projectsAvailable,
                     [&received](QSharedPointer<ProjectResultMap> map) { received = map; });
    store.projectsReady();
    // An empty store still sends a map: receivers get an empty one, not a null pointer.
    ASSERT_FALSE(received.isNull());
    EXPECT_TRUE(received->empty());

    // cycleReady() alone is enough to create an entry. With the outputs of another job, project 3
    // holds two jobs, the counts expected of the snapshot below.
    store.cycleReady(3, WENLO::WEATHER_BIN_0_DAY);
    store.outputsReady(3, WENLO::CYCLE_CALCULATION, someOutputs(1.0));
    store.projectsReady();
    const QSharedPointer<ProjectResultMap> held = received;
    store.onCalculationCleared();
    EXPECT_TRUE(store.storeCopy().empty());
    ASSERT_EQ(held->size(), 1u);
    EXPECT_EQ(held->at(3).size(), 2u);
}

TEST(ResultStore, ASeasonalRequestKeepsTheDesignJobsADesignRequestKeepsNothing)
{
    MainWindow window;
    QMainWindowResults store(&window, window.forms.get());
    for (const int project : {1, 2}) {
        // Fills each project with the weather bins, which have the lowest job numbers, and the
        // design jobs up to and including SPECIFIC_CAPACITY.
        for (int job = 0; job <= WENLO::SPECIFIC_CAPACITY; ++job)
            store.cycleReady(project, static_cast<WENLO::calc_types>(job));
    }
    store.onSeasonalPending();
    ProjectResultMap copy = store.storeCopy();
    for (const int project : {1, 2}) {
        ASSERT_EQ(copy.at(project).size(), 7u);
        // The jobs are ordered by number, so a first key of AUTO_SELECTION shows that no weather
        // bin is left before it.
        EXPECT_EQ(copy.at(project).begin()->first, WENLO::AUTO_SELECTION);
    }
    EXPECT_FALSE(window.form<SeasonalForm>().groupBox_seasonal_annual->isEnabled());
    store.onSeasonalFinished();
    EXPECT_TRUE(window.form<SeasonalForm>().groupBox_seasonal_annual->isEnabled());

    // A design request also drops the seven jobs per project that the seasonal request kept.
    store.onCalculationPending();
    EXPECT_TRUE(store.storeCopy().empty());
    EXPECT_FALSE(window.form<OverviewForm>().tab_overview->isEnabled());
    store.onCalculationFinished();
    EXPECT_TRUE(window.form<OverviewForm>().tab_overview->isEnabled());
    // A cancellation keeps what was delivered until the next start.
    store.cycleReady(5, WENLO::CYCLE_CALCULATION);
    // The overview was enabled above, so the cancellation itself has to disable it while the
    // delivered entry stays.
    store.onCalculationCanceled();
    EXPECT_EQ(store.storeCopy().size(), 1u);
    EXPECT_FALSE(window.form<OverviewForm>().tab_overview->isEnabled());
    store.onSelectionPending();
    EXPECT_TRUE(store.storeCopy().empty());
}

// The start of a batch reaches the store through the calculator, after the
// worker's first job may already have been delivered straight to it.
TEST(ResultStore, ABatchsStartKeepsWhatItHasAlreadyDelivered)
{
    MainWindow window;
    QMainWindowResults store(&window, window.forms.get());
    store.onSeasonalPending();
    store.cycleReady(4, WENLO::WEATHER_BIN_0_DAY);
    // Pending does the clearing and comes before the delivery; started comes after it and must not
    // clear again, or the first job would be lost.
    store.onSeasonalStarted();
    ASSERT_EQ(store.storeCopy().count(4), 1u);
    EXPECT_EQ(store.storeCopy().at(4).count(WENLO::WEATHER_BIN_0_DAY), 1u);
    EXPECT_FALSE(window.form<SeasonalForm>().groupBox_seasonal_annual->isEnabled());

    store.onCalculationPending();
    store.cycleReady(5, WENLO::CYCLE_CALCULATION);
    store.onCalculationStarted();
    EXPECT_EQ(store.storeCopy().count(5), 1u);
    EXPECT_FALSE(window.form<OverviewForm>().tab_overview->isEnabled());
    // Called without its pending step, the start of a selection leaves project 5 in place too.
    store.onSelectionStarted();
    EXPECT_EQ(store.storeCopy().count(5), 1u);
}

TEST(ResultStore, ASeasonalChangeKeepsTheFeatureListADesignStartClearsIt)
{
    MainWindow window;
    QMainWindowResults store(&window, window.forms.get());
    ResultHooks hooks;
    hooks.getOptionIds = [] { return QVector<SvgElementId>{SVG_HEAT_RECLAIM, SVG_LT_SUCTION_INTHX_COMPLETION}; };
    store.setHooks(hooks);
    // An empty map is enough here, as the list is filled from the ids that the hook returns.
    store.fillFeatureList(QSharedPointer<ProjectResultMap>::create());
    QGroupBox* box = window.form<OverviewForm>().groupBox_features;
    ASSERT_NE(box->layout(), nullptr);
    // Two ids give one label, so the number of labels can't be taken from the number of ids.
    EXPECT_EQ(box->findChildren<QLabel*>().size(), 1);
    store.onSeasonalPending();
    store.onSeasonalCleared();
    ASSERT_NE(box->layout(), nullptr);
    EXPECT_EQ(box->findChildren<QLabel*>().size(), 1);
    store.onCalculationCleared();
    // The layout has to go along with the labels, because a widget that still has a layout does
    // not accept a new one.
    EXPECT_EQ(box->layout(), nullptr);
    // Labels are children of the box, not of its layout, so removing the layout alone would leave
    // them. They must be gone at once, as no event loop runs here.
    EXPECT_EQ(box->findChildren<QLabel*>().size(), 0);
}

} // namespace
