// The compressor-family menus of the main form for each system
// configuration, against the shipped catalogue.

#include "SelectionTestSupport.h"

#include "calculation/menus/QMainWindowQuarryLib.h"
#include "form/BasicInputsForm.h"
#include "shell/MainWindow.h"

#include "support/QStringPrinter.h"

#include <QtTest/QSignalSpy>
#include <QtWidgets/QComboBox>

#include <gtest/gtest.h>

using selection_test::ServerCatalogue;

namespace {

// The texts come in menu order with the leading general entry included, so a comparison fails on a
// missing, extra or misplaced entry.
QStringList entries(const QComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

//! Chooses a configuration; the main window refills its family menus.
void refill_for(MainWindow& window, CSolverCycle configuration)
{
    window.set_current_system_type(configuration);
}

// The lists hold the whole content expected in the three menus after the change to
// `configuration`, not just what that change adds.
struct MenuCase {
    CSolverCycle configuration;
    QStringList lt;
    QStringList mt;
    QStringList ac;
};

} // namespace

TEST(FamilyMenus, EachConfigurationOffersItsFamilies)
{
    // Declared ahead of the window so that the catalogue outlives it, as locals are destroyed in
    // reverse order.
    ServerCatalogue server("");
    const QString all = QStringLiteral("All available families");
    const QStringList units = {"Tolvex LT Two-stage Units", "Tolvex MT Condensing Units", "Tolvex MT Tandem Units"};
    const MenuCase cases[] = {
        {STANDARD_BOOSTER, {all, "Scroll LT", "Tolvex CL"}, {all, "Tolvex CT"}, {all, "Tolvex CI"}},
        {BOOSTER_PARALLEL, {all, "Scroll LT", "Tolvex CL"}, {all, "Tolvex CT"}, {all, "Tolvex CI"}},
        {TAVRIN_QVI_ECO, {all, "Scroll LT", "Tolvex CL"}, {all, "QVI Tolvex Economiser"}, {all, "Tolvex CI"}},
        // No AC stage: the AC menu keeps what the configuration before left.
        {TAVRIN_QVI_FLASHTANK, {all, "Scroll LT", "Tolvex CL"}, {all, "QVI Tolvex Flash Tank"}, {all, "Tolvex CI"}},
        {COND_UNIT_QVI, QStringList{all} + units, QStringList{all} + units, {all, "Tolvex CI"}},
    };
    // One window serves all the cases, so their order counts: the last two expect the AC entries
    // that an earlier case filled in.
    MainWindow window;
    QMainWindowQuarryLib& menus = *window.quarryLib;
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(c.configuration);
        refill_for(window, c.configuration);
        EXPECT_EQ(entries(window.form<BasicInputsForm>().comboBox_compressor_lt), c.lt);
        EXPECT_EQ(entries(window.form<BasicInputsForm>().comboBox_compressor_mt), c.mt);
        EXPECT_EQ(entries(window.form<BasicInputsForm>().comboBox_compressor_ac), c.ac);
    }

    // Product types of the stages: none for the condensing unit's IT stage.
    long type = 0;
    // The window still stands at the last case, COND_UNIT_QVI, so a new last row in the table
    // would change what these calls answer.
    EXPECT_FALSE(menus.productTypeFor(CSOLVER_STAGE_IT, type));
    EXPECT_TRUE(menus.productTypeFor(CSOLVER_STAGE_MT, type));
    EXPECT_EQ(type, 104);
    window.set_current_system_type(TAVRIN_QVI_ECO);
    // The same stage has a type again after the switch: the answer follows the window's current
    // configuration.
    EXPECT_TRUE(menus.productTypeFor(CSOLVER_STAGE_IT, type));
    EXPECT_EQ(type, 108);
}

TEST(FamilyMenus, ChosenFamilyStaysChosenAndReloadsOnce)
{
    ServerCatalogue server("");
    MainWindow window;
    refill_for(window, STANDARD_BOOSTER);
    QComboBox* lt = window.form<BasicInputsForm>().comboBox_compressor_lt;
    // If the entry were missing, findText would give -1 and clear the choice; the id would then
    // read 0 and fail the check for 5.
    lt->setCurrentIndex(lt->findText(QStringLiteral("Tolvex CL")));
    const QVariant family = lt->currentData();
    EXPECT_EQ(family.toInt(), 5);

    // The spy starts after the choice above, so it counts just the signals of the refill, one for
    // the whole change.
    QSignalSpy changes(lt, QOverload<int>::of(&QComboBox::currentIndexChanged));
    refill_for(window, TAVRIN_QVI_ECO);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(lt->currentData(), family);

    // A family no longer offered: no signal.
    QComboBox* mt = window.form<BasicInputsForm>().comboBox_compressor_mt;
    // Entry 1 is the economiser family, which the flash-tank configuration replaces with its own.
    mt->setCurrentIndex(1);
    QSignalSpy mtChanges(mt, QOverload<int>::of(&QComboBox::currentIndexChanged));
    refill_for(window, TAVRIN_QVI_FLASHTANK);
    EXPECT_EQ(mtChanges.count(), 0);
}

TEST(FamilyMenus, WithoutTheServerOnlyTheFirstEntryStays)
{
    ServerCatalogue server("");
    // This comes before the window is built, so that its menus meet an unregistered server from
    // the start.
    comshim::test_hooks::set_server_registered(false);
    MainWindow window;
    QMainWindowQuarryLib& menus = *window.quarryLib;
    refill_for(window, STANDARD_BOOSTER);
    // The booster refill offers no condensing units, so their menu is asked for directly as well.
    menus.update_combobox_condunit_family(CSOLVER_STAGE_LT);
    for (const QComboBox* box :
         {window.form<BasicInputsForm>().comboBox_compressor_lt, window.form<BasicInputsForm>().comboBox_compressor_mt,
          window.form<BasicInputsForm>().comboBox_compressor_ac})
        EXPECT_EQ(entries(box), QStringList{"All available families"});
    long type = 7;
    EXPECT_FALSE(menus.productTypeFor(CSOLVER_STAGE_MT, type));
}

TEST(FamilyMenus, CondensingUnitMenuAndNoHost)
{
    ServerCatalogue server("");
    MainWindow window;
    QMainWindowQuarryLib& menus = *window.quarryLib;
    menus.update_combobox_condunit_family(CSOLVER_STAGE_MT);
    // The general entry and the three unit families make 4.
    EXPECT_EQ(window.form<BasicInputsForm>().comboBox_compressor_mt->count(), 4);
    // The IT stage has no condensing units.
    menus.update_combobox_condunit_family(CSOLVER_STAGE_IT);
    EXPECT_EQ(window.form<BasicInputsForm>().comboBox_compressor_ac->count(), 1);

    // Without a main window the query fails and leaves the caller's value, 3, as it was.
    QMainWindowQuarryLib alone(nullptr);
    long type = 3;
    EXPECT_FALSE(alone.productTypeFor(CSOLVER_STAGE_MT, type));
    EXPECT_EQ(type, 3);
    // No expectation follows: it is enough that the call returns with no menu to fill.
    alone.update_combobox_compressor_family(CSOLVER_STAGE_MT, 0);
}
