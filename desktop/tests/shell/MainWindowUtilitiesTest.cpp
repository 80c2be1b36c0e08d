// The main window's stand-in services that the calculation and result parts
// call: stage names, clearing result fields, filing messages.

#include "form/Ui_MainWindow.h"
#include "foundation/texts/EnumerationTexts.h"
#include "foundation/widgets/QLabelUnits.h"
#include "shell/MainWindow.h"
#include "shell/QMainWindowUtilities.h"

#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(MainWindowUtilities, StageNamesFollowTheConfiguration)
{
    MainWindow window;
    QMainWindowUtilities &utilities = *window.utilities;
    EXPECT_EQ(window.current_system_type(), static_cast<CSolverCycle>(0));
    EXPECT_EQ(window.current_unit_system(), ORVEK::Units::UNKNOWN_UNIT_SYSTEM);
    EXPECT_EQ(utilities.getStagePrefix(CSOLVER_STAGE_LT), QStringLiteral("LT stage"));
    EXPECT_EQ(utilities.getStagePrefix(CSOLVER_STAGE_MT), QStringLiteral("MT stage"));
    EXPECT_EQ(utilities.getStagePrefix(CSOLVER_STAGE_IT), QString());
    window.set_current_system_type(STANDARD_BOOSTER);
    EXPECT_EQ(utilities.getStagePrefix(CSOLVER_STAGE_IT), QStringLiteral("AC stage"));
    window.set_current_system_type(BOOSTER_PARALLEL);
    EXPECT_EQ(utilities.getStagePrefix(CSOLVER_STAGE_IT), QStringLiteral("PC stage"));
    EXPECT_EQ(window.compressorTables.size(), 3u);
    EXPECT_EQ(window.compressorTables.at(CSOLVER_STAGE_IT), window.ui->widget_compressor_selection_ac);
}

TEST(MainWindowUtilities, ResettingAPageBlanksItsResultsAndLeavesCaptions)
{
    MainWindow window;
    Ui_MainWindow &ui = *window.ui;
    window.set_current_unit_system(ORVEK::Units::METRIC);
    ui.label_res_summary_ht_high_p->setValueSI(9.0e6);
    EXPECT_EQ(ui.label_res_summary_ht_high_p->text(), QStringLiteral("<html>90.0&nbsp;bar</html>"));
    ui.label_res_summary_lt_comp->setText(QStringLiteral("2 x C1"));

    QMainWindowUtilities::resetUnitFields(ui.tab_overview);

    EXPECT_TRUE(std::isnan(ui.label_res_summary_ht_high_p->valueSI()));
    EXPECT_EQ(ui.label_res_summary_ht_high_p->text(), QStringLiteral("N/A"));
    EXPECT_EQ(ui.label_res_summary_lt_comp->text(), QString());
    EXPECT_EQ(ui.label_summary_ht_high_p->text(), QStringLiteral("High pressure level"));
    EXPECT_EQ(ui.label_system_diagram->text(), QStringLiteral("System diagram placeholder"));
}

TEST(MainWindowUtilities, MessagesGoToTheMessageList)
{
    MainWindow window;
    Ui_MainWindow &ui = *window.ui;
    window.utilities->addMessage(WENLO::CYCLE_CALCULATION, QtWarningMsg,
                                 QStringLiteral("Envelope exceeded"), nullptr);
    ASSERT_EQ(ui.treeWidget_messages->topLevelItemCount(), 1);
    EXPECT_EQ(ui.treeWidget_messages->topLevelItem(0)->text(0),
              calcTypeText(WENLO::CYCLE_CALCULATION));
    EXPECT_EQ(ui.treeWidget_messages->topLevelItem(0)->text(1), QStringLiteral("Warning"));
    EXPECT_EQ(ui.treeWidget_messages->topLevelItem(0)->text(2), QStringLiteral("Envelope exceeded"));
    ASSERT_EQ(ui.tableWidget_messages->rowCount(), 1);
    EXPECT_EQ(ui.tableWidget_messages->item(0, 1)->text(), QStringLiteral("Envelope exceeded"));
}
