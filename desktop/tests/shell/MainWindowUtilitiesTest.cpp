// User messages: groups by job type, colours and levels, widget marks,
// stage prefixes; and clearing result fields.

#include "MainWindowFixture.h"

#include "calculation/CompressorTableWidget.h"
#include "foundation/texts/EnumerationTexts.h"
#include "foundation/widgets/QDoubleSpinBoxUnits.h"
#include "foundation/widgets/QLabelUnits.h"
#include "shell/QMainWindowUtilities.h"

#include "support/QStringPrinter.h"

#include <QtWidgets/QLineEdit>

#include <cmath>

namespace {

// Lets an expectation use a palette entry directly, because color_by_name hands its result back
// through a pointer. The tests compare against palette indices, not fixed RGB values.
QColor palette_colour(int index)
{
    QColor colour;
    color_by_name(index, &colour);
    return colour;
}

} // namespace

class Messages : public MainWindowTest {
protected:
    // The order matters: build() has to create the window before the two pointers can be taken
    // from it, and the final reset drops whatever start-up may have logged, so each test counts
    // groups and rows from zero.
    void SetUp() override
    {
        MainWindowTest::SetUp();
        build();
        utilities = window->utilities;
        tree = window->ui->treeWidget_messages;
        utilities->resetMessages();
    }

    // Finds the tab by its page, so the lookup still works when tabs are reordered.
    QIcon tab_icon() const
    {
        Ui_MainWindow& ui = *window->ui;
        return ui.tabWidget_centre->tabIcon(ui.tabWidget_centre->indexOf(ui.tab_messages));
    }

    // QIcon has no equality operator, so icons are rendered at one fixed size and compared pixel
    // by pixel as QImage.
    static QImage image_of(const QIcon& icon) { return icon.pixmap(16, 16).toImage(); }

    // Both pointers are borrowed from the window and must not be deleted here.
    QMainWindowUtilities* utilities = nullptr;
    QTreeWidget* tree = nullptr;
};

// Groups appear in the order in which their job first reports: the first message opens group 0,
// while the second and third share group 1 as children 0 and 1. The flat table instead holds one
// row per message across all jobs, so its row 1 is the info message.
TEST_F(Messages, JobsGroupTheirMessagesAndJob33IsGeneral)
{
    utilities->addMessage(WENLO::NO_CALC_TYPE, QtWarningMsg, QStringLiteral("first"));
    utilities->addMessage(WENLO::CYCLE_CALCULATION, QtInfoMsg, QStringLiteral("second"));
    // The cast gives the null pointer a widget type, which selects the widget overload. With no
    // widget the text stays without a stage prefix, as the check on column 2 shows.
    utilities->addMessage(WENLO::CYCLE_CALCULATION, QtCriticalMsg, QStringLiteral("third"),
                          static_cast<QWidget*>(nullptr));
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("General issues"));
    EXPECT_EQ(tree->topLevelItem(1)->text(0), calcTypeText(WENLO::CYCLE_CALCULATION));
    ASSERT_EQ(tree->topLevelItem(1)->childCount(), 2);
    const QTreeWidgetItem* third = tree->topLevelItem(1)->child(1);
    EXPECT_EQ(third->text(1), QStringLiteral("Error"));
    EXPECT_EQ(third->text(2), QStringLiteral("third"));
    // The stored level is a severity rank, not the QtMsgType value: QtCriticalMsg is 2 in Qt but
    // ranks 3 here, and QtInfoMsg is 4 in Qt but ranks 1.
    EXPECT_EQ(third->data(1, Qt::UserRole).toInt(), 3);
    EXPECT_EQ(third->foreground(2).color(), palette_colour(24));
    ASSERT_EQ(window->ui->tableWidget_messages->rowCount(), 3);
    EXPECT_EQ(window->ui->tableWidget_messages->item(1, 0)->text(), QStringLiteral("Info"));
    // isVisibleTo asks whether the table would appear once the window is shown, so the result does
    // not depend on the window being on screen.
    EXPECT_FALSE(window->ui->tableWidget_messages->isVisibleTo(window.get()));
}

TEST_F(Messages, TabIconShowsTheWorstLevelUntilReset)
{
    // SetUp has just reset the messages, so this is the icon of the empty state.
    const QImage grey = image_of(tab_icon());
    utilities->addMessage(WENLO::CYCLE_CALCULATION, QtCriticalMsg, QStringLiteral("error"));
    const QImage red = image_of(tab_icon());
    utilities->addMessage(WENLO::CYCLE_CALCULATION, QtInfoMsg, QStringLiteral("info"));
    EXPECT_EQ(utilities->worstLevel(), 3);
    EXPECT_EQ(image_of(tab_icon()), red) << "stays red after an error";
    EXPECT_NE(red, grey);

    utilities->resetMessages();
    EXPECT_EQ(image_of(tab_icon()), grey);
    EXPECT_EQ(tree->topLevelItemCount(), 0);
    // After the reset the level climbs again from nothing: a lone info message gives 1 and a third
    // icon, unlike both the empty and the error one.
    utilities->addMessage(WENLO::CYCLE_CALCULATION, QtInfoMsg, QStringLiteral("info"));
    EXPECT_EQ(utilities->worstLevel(), 1);
    EXPECT_NE(image_of(tab_icon()), grey);
    EXPECT_NE(image_of(tab_icon()), red);
}

TEST_F(Messages, AGroupTakesTheColourOfItsWorstMessageAndOpensOnAnError)
{
    utilities->addMessage(WENLO::MAX_MT_CAPACITY, QtDebugMsg, QStringLiteral("debug"));
    QTreeWidgetItem* debug_group = tree->topLevelItem(0);
    // Taken once the debug message is in, and compared again at the end after three messages of
    // another job.
    const QBrush own = debug_group->foreground(0);

    utilities->addMessage(WENLO::CYCLE_CALCULATION, QtInfoMsg, QStringLiteral("info"));
    utilities->addMessage(WENLO::CYCLE_CALCULATION, QtWarningMsg, QStringLiteral("warning"));
    QTreeWidgetItem* group = tree->topLevelItem(1);
    EXPECT_EQ(group->foreground(0).color(), palette_colour(23));
    // A warning recolours the group but leaves it collapsed; only the error that follows opens it.
    EXPECT_FALSE(group->isExpanded());

    utilities->addMessage(WENLO::CYCLE_CALCULATION, QtCriticalMsg, QStringLiteral("error"));
    EXPECT_EQ(group->foreground(0).color(), palette_colour(24));
    EXPECT_TRUE(group->isExpanded());
    EXPECT_EQ(debug_group->foreground(0), own) << "debug messages keep the group's colour";
}

TEST_F(Messages, WidgetsAreMarkedAndTheStageTableNamesThePrefix)
{
    Ui_MainWindow& ui = *window->ui;
    window->_on_system_type_changed(STANDARD_BOOSTER);
    // This edit has no object name, so only its place inside the MT selection widget can yield the
    // "MT stage: " prefix. Its parent deletes it.
    auto* inside_mt = new QLineEdit(ui.widget_compressor_selection_mt);
    utilities->addMessage(WENLO::CYCLE_CALCULATION, QtWarningMsg, QStringLiteral("too small"),
                          static_cast<QWidget*>(inside_mt));
    utilities->addMessage(WENLO::CYCLE_CALCULATION, QtCriticalMsg, QStringLiteral("out of range"),
                          static_cast<QWidget*>(ui.doubleSpinBox_Tambient));
    const QTreeWidgetItem* group = ui.treeWidget_messages->topLevelItem(0);
    EXPECT_EQ(group->child(0)->text(2), QStringLiteral("MT stage: too small"));
    EXPECT_EQ(group->child(1)->text(2), QStringLiteral("out of range"));
    EXPECT_EQ(inside_mt->property("validation").toString(), QStringLiteral("warning"));
    EXPECT_EQ(ui.doubleSpinBox_Tambient->property("validation").toString(), QStringLiteral("error"));

    utilities->addMessage(WENLO::CYCLE_CALCULATION, QtInfoMsg, QStringLiteral("fine"),
                          static_cast<QWidget*>(ui.doubleSpinBox_Tambient));
    // QString treats null and empty as equal, so this holds whether the property is removed or set
    // to empty text.
    EXPECT_EQ(ui.doubleSpinBox_Tambient->property("validation").toString(), QString())
        << "an info message clears the mark";
}

// The name of CSOLVER_STAGE_IT depends on both the system type and the AC capacity, so the steps
// run in sequence on one window: the booster gives nothing until 20e3 W (20 kW) is entered, then
// "AC stage"; the parallel type gives "PC stage"; the last type gives nothing although the load
// was entered.
TEST_F(Messages, StageThreeIsNamedByTheActiveLoad)
{
    Ui_MainWindow& ui = *window->ui;
    window->show();
    EXPECT_EQ(utilities->getStagePrefix(CSOLVER_STAGE_LT), QStringLiteral("LT stage"));
    EXPECT_EQ(utilities->getStagePrefix(CSOLVER_STAGE_MT), QStringLiteral("MT stage"));
    EXPECT_EQ(utilities->getStagePrefix(static_cast<CSolverStage>(7)), QString());

    window->_on_system_type_changed(STANDARD_BOOSTER);
    EXPECT_EQ(utilities->getStagePrefix(CSOLVER_STAGE_IT), QString()) << "no AC capacity yet";
    ui.doubleSpinBox_capacity_ac->setValueSI(20e3);
    EXPECT_EQ(utilities->getStagePrefix(CSOLVER_STAGE_IT), QStringLiteral("AC stage"));
    window->_on_system_type_changed(BOOSTER_PARALLEL);
    EXPECT_EQ(utilities->getStagePrefix(CSOLVER_STAGE_IT), QStringLiteral("PC stage"));
    window->_on_system_type_changed(TAVRIN_QVI_FLASHTANK);
    EXPECT_EQ(utilities->getStagePrefix(CSOLVER_STAGE_IT), QString()) << "no third stage";
    // The cast picks the widget overload over the stage one; a null widget yields an empty prefix.
    EXPECT_EQ(utilities->getStagePrefix(static_cast<const QWidget*>(nullptr)), QString());
}

TEST_F(Messages, ResettingAPageBlanksItsResultsAndLeavesCaptions)
{
    Ui_MainWindow& ui = *window->ui;
    // Values are set in SI units and shown in the display unit: 9.0e6 Pa reads 90.0 bar.
    ui.label_res_summary_ht_high_p->setValueSI(9.0e6);
    EXPECT_EQ(ui.label_res_summary_ht_high_p->text(), QStringLiteral("<html>90.0&nbsp;bar</html>"));
    ui.label_res_summary_lt_comp->setText(QStringLiteral("2 x C1"));

    QMainWindowUtilities::resetUnitFields(ui.tab_overview);

    // NaN stands for "no value" and never equals itself, hence isnan instead of an equality check.
    // The unit label then reads "N/A", whereas the result label filled through setText becomes
    // empty.
    EXPECT_TRUE(std::isnan(ui.label_res_summary_ht_high_p->valueSI()));
    EXPECT_EQ(ui.label_res_summary_ht_high_p->text(), QStringLiteral("N/A"));
    EXPECT_EQ(ui.label_res_summary_lt_comp->text(), QString());
    EXPECT_EQ(ui.label_summary_ht_high_p->text(), QStringLiteral("High pressure level"));
}
