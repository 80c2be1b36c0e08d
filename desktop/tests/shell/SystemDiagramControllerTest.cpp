// The main form's load predicates and the system drawing's element lists,
// read from a main window's form.

#include "shell/SystemDiagramController.h"

#include "form/Ui_MainWindow.h"
#include "foundation/widgets/QDoubleSpinBoxUnits.h"
#include "shell/MainWindow.h"
#include "support/DebugMessages.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>

#include <vector>

using namespace ORVEK::Units;

namespace {

// Drives the controller through a real main window: a test sets form inputs or the system type,
// then asks a predicate or has an id list filled and compares it, order included. The fixture's
// members are built in declaration order, since the form reference and the controller both need
// the window, and SetUp then brings the form to a known state without loads. The later tests watch
// the controller's signals and wait for its rendered image, and the last one does without a window
// altogether.
class DiagramController : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Unit system and configuration are fixed before any value is set, so the plain numbers in
        // the tests are read in the same units and configuration each time.
        window.set_current_unit_system(METRIC);
        window.set_current_system_type(STANDARD_BOOSTER);
        // No loads and no options to start from.
        for (QDoubleSpinBoxUnits* box :
             {ui.doubleSpinBox_capacity_lt, ui.doubleSpinBox_capacity_mt, ui.doubleSpinBox_capacity_ac,
              ui.doubleSpinBox_heat_reclaim, ui.doubleSpinBox_lt_subcooler, ui.doubleSpinBox_lt_desuperheat})
            box->setValue(0.0);
        // Only this option input starts disabled; the options test relies on that to show that a
        // value alone is not enough.
        ui.doubleSpinBox_heat_reclaim->setEnabled(false);
    }

    // Must stay the first member: the two below are initialised from it, and as members are
    // destroyed in reverse order the controller goes before the window it points to.
    MainWindow window;
    Ui_MainWindow& ui = *window.ui;
    SystemDiagramController controller{&window};
};

} // namespace

TEST_F(DiagramController, AcLoadNeedsAShownUsableGroupAndAPower)
{
    EXPECT_FALSE(controller.hasAcLoad());
    ui.doubleSpinBox_capacity_ac->setValue(10.0);
    EXPECT_TRUE(controller.hasAcLoad());
    EXPECT_FALSE(controller.hasParallelCompression());
    ui.groupBox_tab1_ac->setEnabled(false);
    EXPECT_FALSE(controller.hasAcLoad());
    // Enabled again before the group is hidden, so that each of the two conditions is shown to
    // block the load by itself.
    ui.groupBox_tab1_ac->setEnabled(true);
    ui.groupBox_tab1_ac->setVisible(false);
    EXPECT_FALSE(controller.hasAcLoad());
    // Shown again so that the last expectation fails the AC load on the quantity, not on a hidden
    // group.
    ui.groupBox_tab1_ac->setVisible(true);

    // The same input as a parallel-compression share of 0.3.
    ui.doubleSpinBox_capacity_ac->setQuantity(VAPOUR_QUALITY);
    // Above zero like the 10.0 before, so the field's quantity alone decides: a power counts as an
    // AC load, a share as parallel compression, never both.
    ui.doubleSpinBox_capacity_ac->setValue(0.3);
    EXPECT_TRUE(controller.hasParallelCompression());
    EXPECT_FALSE(controller.hasAcLoad());
}

TEST_F(DiagramController, AnLtLoadAloneMeansAnMtLoad)
{
    EXPECT_FALSE(controller.hasMtLoad());
    ui.doubleSpinBox_capacity_lt->setValue(5.0);
    EXPECT_TRUE(controller.hasLtLoad());
    EXPECT_TRUE(controller.hasMtLoad());
    // The reverse case: with LT at 0 and MT at 5 the MT load stands alone, so the implication runs
    // from LT to MT only.
    ui.doubleSpinBox_capacity_lt->setValue(0.0);
    ui.doubleSpinBox_capacity_mt->setValue(5.0);
    EXPECT_FALSE(controller.hasLtLoad());
    EXPECT_TRUE(controller.hasMtLoad());
}

TEST_F(DiagramController, TavrinSystemsAreConfigurationsThreeAndFour)
{
    const std::pair<CSolverCycle, bool> cases[] = {{STANDARD_BOOSTER, false},
                                                   {BOOSTER_PARALLEL, false},
                                                   {TAVRIN_QVI_ECO, true},
                                                   {TAVRIN_QVI_FLASHTANK, true},
                                                   {COND_UNIT_QVI, false}};
    for (const auto& [cycle, tavrin] : cases) {
        SCOPED_TRACE(cycle);
        // The same controller is asked after each switch, so an answer kept from its construction
        // would fail here.
        window.set_current_system_type(cycle);
        EXPECT_EQ(controller.isTavrinQviSystem(), tavrin);
    }
}

TEST_F(DiagramController, WithoutCompressorsOrOptionsOnlyTheLtSuctionCompletionIsOn)
{
    SvgStringIds ids;
    controller.getSettingIds(ids);
    EXPECT_EQ(ids, SvgStringIds{SVG_LT_SUCTION_INTHX_COMPLETION});
    ui.doubleSpinBox_capacity_ac->setValue(10.0);
    // Emptied between the calls so that the second comparison sees the ids of one call only.
    ids.clear();
    controller.getSettingIds(ids);
    // The extra parentheses are needed: the preprocessor would otherwise take the comma inside the
    // braces as one between macro arguments.
    EXPECT_EQ(ids, (SvgStringIds{SVG_AC, SVG_LT_SUCTION_INTHX_COMPLETION}));
}

TEST_F(DiagramController, OptionsNeedAnEnabledInputAboveZero)
{
    ui.doubleSpinBox_heat_reclaim->setValue(40.0); // disabled: not shown
    ui.doubleSpinBox_lt_subcooler->setValue(5.0);
    ui.doubleSpinBox_lt_desuperheat->setValue(3.0);
    SvgStringIds ids;
    EXPECT_TRUE(controller.getOptionIds(ids));
    EXPECT_EQ(ids, (SvgStringIds{SVG_LT_SUCTION_INTHX, SVG_LT_DISCHARGE_INTHX}));
    // The 40.0 set while disabled is still in the input, so enabling it is enough to add the heat
    // reclaim, ahead of the other two.
    ui.doubleSpinBox_heat_reclaim->setEnabled(true);
    ids.clear();
    controller.getOptionIds(ids);
    EXPECT_EQ(ids, (SvgStringIds{SVG_HEAT_RECLAIM, SVG_LT_SUCTION_INTHX, SVG_LT_DISCHARGE_INTHX}));
}

TEST_F(DiagramController, LiquidInjectionWhenSomeJobInjects)
{
    SvgStringIds ids;
    // A null result pointer gives false, unlike the stored job below that has no injection, which
    // gives true with an empty list.
    EXPECT_FALSE(controller.getResultIds(ids, {}));
    auto results = QSharedPointer<ProjectResultMap>::create();
    CycleResults job;
    glacimo::desktop::CSolverCyclePoints level0;
    level0.status = CSOLVER_SUCCESS;
    // Resizing to the index itself leaves it one past the last element, so the controller has to
    // check the size before it reads the point.
    level0.points.resize(CSOLVER_POINT_LIQUID_INJECTION); // the injection beyond the list
    job.points.insert(0, level0);
    (*results)[0][WENLO::CYCLE_CALCULATION] = job;
    EXPECT_TRUE(controller.getResultIds(ids, results));
    EXPECT_TRUE(ids.isEmpty());
    // Long enough for the injection index, which the next line writes to.
    level0.points.resize(20);
    // The flow is negative and still counts as an injection.
    level0.points[CSOLVER_POINT_LIQUID_INJECTION].mDot = -0.01;
    // The map holds a copy of the level, so the changed one has to be inserted again, replacing
    // level 0. The job then goes under project 3 while project 0 stays without injection: one
    // injecting job is enough.
    job.points.insert(0, level0);
    (*results)[3][WENLO::CYCLE_CALCULATION] = job;
    EXPECT_TRUE(controller.getResultIds(ids, results));
    EXPECT_EQ(ids, SvgStringIds{SVG_LIQUID_INJECTION});
}

TEST_F(DiagramController, ResizeTakesTheCondensingUnitLabelInConfigurationFive)
{
    ui.label_system_diagram->resize(500, 300);
    ui.label_image_condunit->resize(400, 200);
    // With equal sizes the two signals could not be told apart, and the test would prove nothing.
    ASSERT_NE(ui.label_system_diagram->size(), ui.label_image_condunit->size());
    std::vector<QSize> sizes;
    QObject::connect(&controller, &SystemDiagramController::sizeUpdated,
                     [&sizes](QSize size) { sizes.push_back(size); });
    controller.onMainWindowResized();
    window.set_current_system_type(COND_UNIT_QVI);
    controller.onMainWindowResized();
    // Read back from the labels because a widget's size limits may alter what resize asked for.
    // The signal carries the height less 10: a label of 500 x 300 gives 500 x 290.
    const QSize diagram = ui.label_system_diagram->size();
    const QSize unit = ui.label_image_condunit->size();
    EXPECT_EQ(sizes, (std::vector<QSize>{QSize(diagram.width(), diagram.height() - 10),
                                         QSize(unit.width(), unit.height() - 10)}));
}

TEST_F(DiagramController, TheReportGetsAnImageOnceTheWorkerHasRendered)
{
    // The window's own reactions to the fixture's inputs have already had the
    // fixture's controller render (they wait with the event loop running): a
    // controller made now has rendered nothing yet.
    SystemDiagramController fresh{&window};
    // Removes the earlier drawing, so the pixmap check at the end cannot pass on a leftover image.
    ui.label_system_diagram->clear();
    EXPECT_TRUE(fresh.highResImage.isNull());
    std::vector<int> results;
    QObject::connect(&fresh, &SystemDiagramController::systemResultsUpdated,
                     [&results](const SvgStringIds& ids) { results.push_back(ids.size()); });
    emit window.system_setting_changed();
    emit window.system_results_changed();
    // Compared without running the event loop, so the signal has to arrive within the emits, once,
    // and with no ids as there are no results.
    EXPECT_EQ(results, std::vector<int>{0});
    // A bound for a hang only: the drawing renders on its own thread, slowly
    // on a loaded machine. Units: ms.
    constexpr int kRenderHang_ms = 60000;
    QElapsedTimer timer;
    timer.start();
    // Events are processed while waiting, at most about 10 ms a pass, because blocking this thread
    // would hold up whatever is delivered through its event loop.
    while (fresh.highResImage.isNull() && timer.elapsed() < kRenderHang_ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_FALSE(fresh.highResImage.isNull())
        << "the drawing was not rendered within " << kRenderHang_ms / 1000 << " s";
    EXPECT_EQ(fresh.highResImage.width(), 2952);
    EXPECT_FALSE(ui.label_system_diagram->pixmap(Qt::ReturnByValue).isNull());
    // An explicit minimum overrides the one a label takes from its pixmap, so the window can still
    // be made smaller than the drawing.
    EXPECT_EQ(ui.label_system_diagram->minimumSize(), QSize(1, 1));
}

TEST(DiagramControllerWithoutWindow, SaysSoAndCollectsNothing)
{
    // Has to exist before the controller, whose constructor gives the message.
    DebugMessages messages;
    QObject parent;
    // A plain QObject as parent is not a main window: construction still succeeds, and the getters
    // below return false and leave the list empty.
    SystemDiagramController controller(&parent);
    EXPECT_EQ(
        messages.count(QStringLiteral("Could not set the reference to the main window, this is undefined behaviour.")),
        1);
    SvgStringIds ids;
    EXPECT_FALSE(controller.getSettingIds(ids));
    EXPECT_FALSE(controller.getOptionIds(ids));
    EXPECT_FALSE(controller.getCompressorIds(ids));
    EXPECT_TRUE(ids.isEmpty());
}
