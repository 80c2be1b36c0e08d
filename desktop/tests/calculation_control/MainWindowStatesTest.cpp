// The application state machine on the main window's form: which requests it
// accepts, and the enabling, status line and report preview of a state.

#include "calculation/control/MainWindowStates.h"
#include "form/Ui_MainWindow.h"
#include "foundation/widgets/QDoubleSpinBoxUnits.h"
#include "shell/MainWindow.h"
#include "shell/MainWindowForms.h"
#include "pages/PrintPreviewWidget.h"

#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtWidgets/QAction>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTableWidget>

#include <memory>

namespace {

using S = QMainWindowStates;

// A state is a pair, the outer operation and its inner phase, and these tests drive it against the
// widgets of a real main window. start_in puts a new state object into the wanted pair, then a
// test calls setState and reads back the pair, the status label and what is enabled. A refused
// request is recognised by the pair and the label staying as they were. The window is shared by
// all cases of one test, so widget changes made in one case can still be there in the next.
class StatesTest : public ::testing::Test {
protected:
    //! A state object of its own that starts in (outer, inner).
    S& start_in(S::OuterState outer, S::InnerState inner)
    {
        // The assignment destroys the previous state object, so a reference returned by an earlier
        // call must not be used after this one.
        states_ = std::make_unique<S>(&window, state_widgets(window));
        // A new object already is in InitialState and Init. Any other pair is requested through
        // setState, so it is subject to the rule under test; the check below catches a start that
        // was refused.
        if (outer != S::InitialState || inner != S::Init)
            states_->setState(outer, inner);
        EXPECT_TRUE(states_->isOuterState(outer) && states_->isInnerState(inner));
        return *states_;
    }

    MainWindow window;
    Ui_MainWindow& ui = *window.ui;

private:
    // Declared after the window and therefore destroyed before it, while the widgets the state
    // object was given still exist.
    std::unique_ptr<S> states_;
};

// One request and its expected outcome: the `to` pair stands afterwards if it is accepted,
// otherwise the `from` pair.
struct Transition {
    S::OuterState from_outer;
    S::InnerState from_inner;
    S::OuterState to_outer;
    S::InnerState to_inner;
    bool accepted;
};

TEST_F(StatesTest, AcceptsAndRefusesRequestsByTheRule)
{
    // Pending and Running count as under way and hold back a later operation; Finished, Done,
    // Canceled, Error and Ready do not. Report generation and result export are the exception, as
    // each accepts the other while Running.
    const Transition cases[] = {
        // A later operation waits until the current one has ended.
        {S::DesignCalculation, S::Running, S::SeasonalCalculation, S::Pending, false},
        {S::DesignCalculation, S::Pending, S::SeasonalCalculation, S::Pending, false},
        {S::AutoSelection, S::Pending, S::DesignCalculation, S::Pending, false},
        {S::SeasonalCalculation, S::Running, S::ReportGeneration, S::Pending, false},
        {S::DesignCalculation, S::Finished, S::SeasonalCalculation, S::Pending, true},
        {S::AutoSelection, S::Done, S::DesignCalculation, S::Pending, true},
        // Ended by a cancel or a failure: the next operation is accepted, so
        // the inputs are locked while it runs.
        {S::DesignCalculation, S::Canceled, S::SeasonalCalculation, S::Pending, true},
        {S::DesignCalculation, S::Error, S::SeasonalCalculation, S::Running, true},
        {S::AutoSelection, S::Canceled, S::DesignCalculation, S::Pending, true},
        // An earlier or the same operation is always accepted.
        {S::SeasonalCalculation, S::Running, S::DesignCalculation, S::Pending, true},
        {S::DesignCalculation, S::Running, S::DesignCalculation, S::Canceled, true},
        {S::ReportGeneration, S::Running, S::ResultExport, S::Running, true},
        {S::ResultExport, S::Running, S::ReportGeneration, S::Pending, true},
        {S::CycleSelection, S::Ready, S::SeasonalCalculation, S::Pending, true},
    };
    for (const Transition& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from_outer << "/" << c.from_inner << " -> " << c.to_outer << "/"
                                        << c.to_inner);
        S& states = start_in(c.from_outer, c.from_inner);
        states.setState(c.to_outer, c.to_inner);
        const S::OuterState outer = c.accepted ? c.to_outer : c.from_outer;
        const S::InnerState inner = c.accepted ? c.to_inner : c.from_inner;
        EXPECT_EQ(states.outerState(), outer);
        EXPECT_EQ(states.innerState(), inner);
        // The label must follow the pair that stands. After the refusal in the first row it still
        // reads as for a running design calculation, not a pending seasonal one.
        EXPECT_EQ(ui.label_system_status->text(), S::statusText(outer, inner));
    }
}

TEST_F(StatesTest, UnchangedRequestsNeitherChangeNorWait)
{
    // Besides the pair already held, a request is ignored if either half is the initial value: the
    // third row has only Init, the fourth only InitialState. The loop does not read the last
    // field.
    const Transition cases[] = {
        {S::SeasonalCalculation, S::Pending, S::SeasonalCalculation, S::Pending, false},
        {S::DesignCalculation, S::Running, S::InitialState, S::Init, false},
        {S::DesignCalculation, S::Running, S::DesignCalculation, S::Init, false},
        {S::ReportGeneration, S::Done, S::InitialState, S::Done, false},
    };
    for (const Transition& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from_outer << "/" << c.from_inner);
        S& states = start_in(c.from_outer, c.from_inner);
        // A marker text reveals even a rewrite of the label with the same status.
        ui.label_system_status->setText(QStringLiteral("untouched"));
        bool events_processed = false;
        // A timer of 0 ms fires as soon as events are processed, so the flag stays false only if
        // setState returns without processing them.
        QTimer::singleShot(0, &window, [&] { events_processed = true; });
        states.setState(c.to_outer, c.to_inner);
        EXPECT_FALSE(events_processed);
        EXPECT_EQ(states.outerState(), c.from_outer);
        EXPECT_EQ(states.innerState(), c.from_inner);
        EXPECT_EQ(ui.label_system_status->text(), QStringLiteral("untouched"));
        // Lets the timer fire while the flag it holds by reference is still in scope; left
        // pending, it would write to a dead variable in a later case.
        QCoreApplication::processEvents();
    }
}

TEST_F(StatesTest, DesignFinishedOffersTheLaterOperationsOnly)
{
    start_in(S::DesignCalculation, S::Finished);
    EXPECT_FALSE(ui.actionCalculate->isEnabled());
    EXPECT_FALSE(ui.actionSelectCondensingUnit->isEnabled());
    EXPECT_TRUE(ui.actionSeasonal->isEnabled());
    EXPECT_TRUE(ui.actionCreateReport->isEnabled());
    // Export needs a report: the same three actions are enabled in the next test, once report
    // generation is Done.
    EXPECT_FALSE(ui.actionExportPdf->isEnabled());
    EXPECT_FALSE(ui.actionExportPrint->isEnabled());
    EXPECT_FALSE(ui.actionExportExcel->isEnabled());
    EXPECT_TRUE(ui.menuActions->isEnabled());
    EXPECT_EQ(ui.label_system_status->text(), QStringLiteral("Design calculation finished."));
    // The property marks the outcome: valid after Finished, none while Running and error after
    // Canceled, as the tests below check.
    EXPECT_EQ(ui.label_system_status->property("validation").toString(), QStringLiteral("valid"));
    EXPECT_TRUE(ui.tab_basic_input->isEnabled());
    EXPECT_FALSE(ui.widget_print_preview->isReportShown());
    EXPECT_FALSE(ui.tableWidget_export->isEnabled());
}

TEST_F(StatesTest, ReportDoneAndExportShowThePreview)
{
    start_in(S::ReportGeneration, S::Done);
    EXPECT_TRUE(ui.actionExportPdf->isEnabled());
    EXPECT_TRUE(ui.actionExportPrint->isEnabled());
    EXPECT_TRUE(ui.actionExportExcel->isEnabled());
    EXPECT_TRUE(ui.widget_print_preview->isReportShown());
    EXPECT_TRUE(ui.tableWidget_export->isEnabled());
    EXPECT_EQ(ui.label_system_status->text(), QStringLiteral("Report generation done."));

    // A running export locks its own actions but must keep the report in view.
    start_in(S::ResultExport, S::Running);
    EXPECT_FALSE(ui.actionExportPdf->isEnabled());
    EXPECT_TRUE(ui.widget_print_preview->isReportShown());
}

TEST_F(StatesTest, AnyRunningStateLocksEverythingButTheFixedActions)
{
    // Cancel is enabled and About disabled beforehand. Finding both unchanged in every running
    // state shows that the state object leaves them alone; a general lock would disable Cancel, a
    // general release would enable About.
    ui.actionCancel->setEnabled(true);
    ui.actionAbout->setEnabled(false);
    const S::OuterState outers[] = {S::CycleSelection,      S::AutoSelection,    S::DesignCalculation,
                                    S::SeasonalCalculation, S::ReportGeneration, S::ResultExport};
    for (const S::OuterState outer : outers) {
        SCOPED_TRACE(outer);
        start_in(outer, S::Running);
        QList<QAction*> actions;
        for (QMenu* menu : ui.menubar->findChildren<QMenu*>())
            actions += menu->actions();
        for (QAction* action : actions) {
            // Submenu entries and separators are no commands, so they are left out.
            if (action->menu() != nullptr || action->isSeparator())
                continue;
            const QString name = action->objectName();
            SCOPED_TRACE(name.toStdString());
            if (name == QLatin1String("actionCancel")) {
                EXPECT_TRUE(action->isEnabled());
            } else if (name == QLatin1String("actionAbout")) {
                EXPECT_FALSE(action->isEnabled());
            } else if (name != QLatin1String("actionDocumentation") && name != QLatin1String("actionClose") &&
                       name != QLatin1String("actionExit") && name != QLatin1String("actionOpen")) {
                EXPECT_FALSE(action->isEnabled());
            }
        }
        // The cast gives the list one element type; a QGroupBox pointer among QWidget pointers
        // would stop the deduction.
        for (QWidget* area : {ui.tab_basic_input, ui.tab_advanced_input, ui.tab_other_input,
                              ui.tab_compressor_selection, static_cast<QWidget*>(ui.groupBox_seasonal_location)})
            EXPECT_FALSE(area->isEnabled()) << area->objectName().toStdString();
        EXPECT_EQ(ui.label_system_status->property("validation").toString(), QStringLiteral("none"));
    }
    // Result export is the last operation of the loop, so its text is the one left.
    EXPECT_EQ(ui.label_system_status->text(), QStringLiteral("Result export running."));
}

TEST_F(StatesTest, ValidationMarksStayAfterAnEndAndClearOnTheNextStart)
{
    QWidget* input = ui.doubleSpinBox_Tambient;
    S& states = start_in(S::DesignCalculation, S::Running);
    // The mark is set after the start and by hand, in place of a failed input check, so that only
    // the following transitions can clear it.
    input->setProperty("validation", QStringLiteral("error"));
    states.setState(S::DesignCalculation, S::Canceled);
    EXPECT_EQ(input->property("validation").toString(), QStringLiteral("error"));
    EXPECT_EQ(ui.label_system_status->property("validation").toString(), QStringLiteral("error"));
    // After a cancel the later operation is accepted, and its Pending phase already clears the
    // marks, before anything runs.
    states.setState(S::SeasonalCalculation, S::Pending);
    EXPECT_EQ(input->property("validation").toString(), QStringLiteral("none"));
}

TEST(StatesText, OutsideTheEnumerationsIsUndefined)
{
    // The tests above name seven outer and eight inner states; counted from 0, the values 7 and 8
    // are the first ones past the end.
    EXPECT_EQ(S::statusText(7, 0), QStringLiteral("Undefined behavior."));
    EXPECT_EQ(S::statusText(0, 8), QStringLiteral("Undefined behavior."));
    EXPECT_EQ(S::statusText(2, 2), QStringLiteral("Selection calculation pending."));
}

} // namespace
