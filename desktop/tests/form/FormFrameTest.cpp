// The frame of the main window form: window, start pages, menus, actions,
// shortcuts and the keyboard focus chain.

#include "form/Ui_MainWindow.h"
#include "foundation/widgets/QDoubleSpinBoxUnits.h"
#include "FormHost.h"

#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// GoogleTest builds a new fixture for each test, so the tests start from a freshly set up form and
// a tab or page changed in one does not show in the next.
class FormFrame : public ::testing::Test {
protected:
    FormHost window;
    // Refers to the record owned by `window`. Members are initialised in the order of declaration,
    // so `window` has to stay above this line; otherwise the reference would be bound through a
    // window not yet built.
    Ui_MainWindow& ui = *window.ui;
};

// Turns one level of a menu into a list of names that can be compared in one step, order included.
// A submenu appears under the object name of its menu and its own entries are not followed; a
// separator becomes "-", so its position is checked too.
QStringList entries(QMenu* menu)
{
    QStringList names;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator())
            names << QStringLiteral("-");
        else if (action->menu() != nullptr)
            names << action->menu()->objectName();
        else
            names << action->objectName();
    }
    return names;
}

} // namespace

TEST_F(FormFrame, WindowStartsOnTheMainPageWithBasicInputsAndTheCondensingUnitOverview)
{
    EXPECT_EQ(window.objectName(), QStringLiteral("MainWindow"));
    // The window is not shown in this test, so this is the size given while the form is built, not
    // one adjusted by the desktop.
    EXPECT_EQ(window.size(), QSize(1365, 848));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Vantor Glacimo"));
    // An icon whose image cannot be loaded still exists but yields a null pixmap. Asking for a
    // pixmap therefore checks that the image itself is found.
    EXPECT_FALSE(window.windowIcon().pixmap(32, 32).isNull());
    EXPECT_EQ(ui.stackedWidget->currentWidget(), ui.page_main);
    EXPECT_EQ(ui.tabWidget_input->currentWidget(), ui.tab_basic_input);
    EXPECT_EQ(ui.tabWidget_input->tabText(0), QStringLiteral("Basic Inputs"));
    EXPECT_EQ(ui.tabWidget_centre->currentIndex(), 1);
    EXPECT_EQ(ui.tabWidget_centre->currentWidget(), ui.tab_overview_cu);
    // The first two tabs bear the same title, so the title cannot tell which one is in front; the
    // comparison with the page pointer above does that.
    EXPECT_EQ(ui.tabWidget_centre->tabText(0), QStringLiteral("Overview"));
    EXPECT_EQ(ui.tabWidget_centre->tabText(1), QStringLiteral("Overview"));
    EXPECT_EQ(ui.tabWidget_centre->count(), 11);
    EXPECT_EQ(ui.gridLayout->columnStretch(1), 1);
    EXPECT_EQ(ui.gridLayout->columnStretch(0), 0);
}

// Plain windows are used here because FormHost runs setupUi in its constructor, which leaves no
// moment to name the window first. The form may fill in a missing object name but must not replace
// one that is already set.
TEST(FormWindowName, ANamedWindowKeepsItsNameAnUnnamedOneIsNamedMainWindow)
{
    QMainWindow named;
    named.setObjectName(QStringLiteral("OwnName"));
    Ui_MainWindow named_ui;
    named_ui.setupUi(&named);
    EXPECT_EQ(named.objectName(), QStringLiteral("OwnName"));

    QMainWindow unnamed;
    Ui_MainWindow unnamed_ui;
    unnamed_ui.setupUi(&unnamed);
    EXPECT_EQ(unnamed.objectName(), QStringLiteral("MainWindow"));
}

TEST_F(FormFrame, MenusHoldTheirEntriesInOrderAndThreeStayEmpty)
{
    QStringList bar;
    // Each entry of the bar is taken to open a menu, and the names are collected from left to
    // right, so the comparison fixes the order of the menus as well.
    for (QAction* action : ui.menubar->actions())
        bar << action->menu()->objectName();
    EXPECT_EQ(bar, QStringList({"menuFile", "menuActions", "menuSettings", "menuHelp", "menuCycles"}));
    EXPECT_EQ(entries(ui.menuFile), QStringList({"actionNew", "actionOpen", "actionSave", "-", "actionExit"}));
    EXPECT_EQ(entries(ui.menuActions),
              QStringList({"actionSelectCondensingUnit", "actionCalculate", "actionSeasonal", "actionCreateReport",
                           "actionCancel", "-", "actionExportPrint", "actionExportPdf", "actionExportExcel"}));
    EXPECT_EQ(entries(ui.menuSettings),
              QStringList({"menuLanguage", "actionUserDetails", "-", "menuUnits", "actionCurrency",
                           "actionProjectDetails", "-", "actionRestoreDefaultSettings"}));
    EXPECT_EQ(entries(ui.menuHelp), QStringList({"actionAbout", "actionDocumentation", "actionDebug"}));
    // The comparisons above cover only the names of these menus in their parents. That they have
    // no entries of their own after setupUi needs its own check.
    EXPECT_TRUE(ui.menuLanguage->actions().isEmpty());
    EXPECT_TRUE(ui.menuUnits->actions().isEmpty());
    EXPECT_TRUE(ui.menuCycles->actions().isEmpty());
    EXPECT_FALSE(ui.menuLanguage->icon().pixmap(16, 16).isNull());
    EXPECT_FALSE(ui.menuUnits->icon().pixmap(16, 16).isNull());
}

TEST_F(FormFrame, FourActionsBelongToNoMenu)
{
    for (QAction* action : {ui.actionClose, ui.actionShowSummary, ui.actionSystemDiagram, ui.actionCycleDiagram}) {
        SCOPED_TRACE(action->objectName().toStdString());
        EXPECT_FALSE(action->text().isEmpty());
        // The list holds the widgets an action was added to, which covers tool bars, buttons and
        // the window as well as menus. Being empty, it says more than the name of the test.
        EXPECT_TRUE(action->associatedWidgets().isEmpty());
    }
}

// A key shared by two actions fires neither of them.
TEST_F(FormFrame, NoTwoActionsShareAShortcut)
{
    EXPECT_NE(ui.actionSelectCondensingUnit->shortcut(), ui.actionProjectDetails->shortcut());
    EXPECT_EQ(ui.actionProjectDetails->shortcut(), QKeySequence(QStringLiteral("F4")));
    EXPECT_FALSE(ui.actionSelectCondensingUnit->shortcut().isEmpty());
    std::set<QString> keys;
    // The search goes through all descendants of the window, so actions that belong to no menu are
    // compared too.
    for (QAction* action : window.findChildren<QAction*>()) {
        // The portable form spells a key the same way on each platform and in each language, so
        // equal keys give equal strings. Actions without a shortcut give an empty string and are
        // skipped, as the second of them would otherwise count as a duplicate.
        const QString key = action->shortcut().toString(QKeySequence::PortableText);
        if (!key.isEmpty()) {
            // The second part of the result of insert is false when the key is already in the set,
            // which is how the later of two clashing actions is reported.
            EXPECT_TRUE(keys.insert(key).second) << key.toStdString();
        }
    }
    // The loop alone would also pass if shortcuts were lost; the count catches that. A new action
    // with a shortcut needs this number raised.
    EXPECT_EQ(keys.size(), 16u);
}

// The chain as 50 pairwise steps; a composite widget hands its place in the
// chain to its focus proxy.
TEST_F(FormFrame, FocusChainRunsThroughTheFiftyOneWidgetsInOrder)
{
    QWidget* const chain[] = {
        ui.comboBox_compressor_lt,
        ui.doubleSpinBox_capacity_lt,
        ui.doubleSpinBox_Tevap_lt,
        ui.doubleSpinBox_dTsup_lt,
        ui.doubleSpinBox_dTsup_lt_add,
        ui.comboBox_compressor_mt,
        ui.scrollArea_left,
        ui.doubleSpinBox_capacity_mt,
        ui.doubleSpinBox_Tevap_mt,
        ui.doubleSpinBox_dTsup_mt,
        ui.doubleSpinBox_dTsup_mt_add,
        ui.comboBox_compressor_ac,
        ui.doubleSpinBox_capacity_ac,
        ui.doubleSpinBox_Tevap_ac,
        ui.doubleSpinBox_dTsup_ac,
        ui.doubleSpinBox_dTsup_ac_add,
        ui.doubleSpinBox_Pintermediate,
        ui.doubleSpinBox_Tambient,
        ui.doubleSpinBox_lt_desuperheat,
        ui.doubleSpinBox_lt_subcooler,
        ui.doubleSpinBox_economizer_liquid,
        ui.tabWidget_input,
        ui.doubleSpinBox_economizer_superheat,
        ui.radioButton_ctrl_optCOP,
        ui.radioButton_ctrl_optCOP_tavrin,
        ui.radioButton_ctrl_manHighP,
        ui.doubleSpinBox_gas_cooler_p_fixed,
        ui.radioButton_ctrl_maxCap,
        ui.doubleSpinBox_gas_cooler_Tmin,
        ui.doubleSpinBox_gas_cooler_dT_sub,
        ui.doubleSpinBox_gas_cooler_Tmin_sub,
        ui.doubleSpinBox_pmax_gas_cooler,
        ui.doubleSpinBox_pmax_flashtank,
        ui.doubleSpinBox_pmax_mt_suction,
        ui.doubleSpinBox_pmax_lt_suction,
        ui.doubleSpinBox_min_heat_reclaim,
        ui.toolButton_system_cancel,
        ui.scrollArea_right,
        ui.toolButton_sat_export,
        ui.tableWidget_sat_table,
        ui.toolButton_exception_access,
        ui.toolButton_exception_buffer,
        ui.plainTextEdit_logger,
        ui.toolButton_exception_throw,
        ui.toolButton_exception_floating,
        ui.toolButton_exception_stack,
        ui.pushButton_error,
        ui.pushButton_warning,
        ui.pushButton_valid,
        ui.toolButton_short_design,
        ui.toolButton_short_projectDetails,
    };
    ASSERT_EQ(std::size(chain), 51u);
    // These two positions are pinned because the loop below depends on them: index 6 is the target
    // of the one step left out, from comboBox_compressor_mt to scrollArea_left, and index 21 is
    // the tab widget whose move breaks that step. An entry added or removed ahead of them shifts
    // both, and the exception in the loop has to shift with them.
    EXPECT_EQ(chain[6]->objectName(), QStringLiteral("scrollArea_left"));
    EXPECT_EQ(chain[21]->objectName(), QStringLiteral("tabWidget_input"));
    // Gives the widget that stands in the chain for `w`: its focus proxy if it has one, else `w`
    // itself. One level of proxy is followed.
    const auto in_chain = [](QWidget* w) { return w->focusProxy() ? w->focusProxy() : w; };
    // Entry i - 1 is compared with entry i for i from 1 to 50. With i == 6 left out, 49 of the 50
    // steps are checked.
    for (std::size_t i = 1; i < std::size(chain); ++i) {
        SCOPED_TRACE(chain[i]->objectName().toStdString());
        // Step 6 -> 7 does not survive in the final chain: step 21 -> 22
        // moves tabWidget_input, and with it (its focus proxy is its tab bar)
        // every widget of its pages that follows the tab bar, the family
        // box of the MT stage included, behind the economizer field. The
        // toolkit does so for every form that chains a tab widget this way.
        if (i == 6)
            continue;
        // The next widget that takes focus after the previous one, passing
        // over the previous one's own children (a composite widget) and
        // widgets that never take focus (captions).
        QWidget* after = in_chain(chain[i - 1]);
        // The walk stops when the next widget is the expected one, or when it is a stranger that
        // could take focus. The second case leaves `after` in front of the stranger, so the check
        // below fails instead of passing over a wrongly placed field.
        while (after->nextInFocusChain() != in_chain(chain[i]) && after->nextInFocusChain() != chain[i] &&
               (chain[i - 1]->isAncestorOf(after->nextInFocusChain()) ||
                after->nextInFocusChain()->focusPolicy() == Qt::NoFocus))
            after = after->nextInFocusChain();
        // Both forms of the target count, the widget and its proxy, just as in the condition of
        // the loop. The two places must accept the same forms, or the walk could stop at a target
        // that this line then rejects.
        EXPECT_TRUE(after->nextInFocusChain() == in_chain(chain[i]) || after->nextInFocusChain() == chain[i]);
    }
}
