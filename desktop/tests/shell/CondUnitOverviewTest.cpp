// The condensing units' overview as a user sees it, from the factory defaults
// on the real solver and catalogue: after the automatic selection and its
// design, the least capacity shown is never above the largest, at the
// default ambient and at a cold one (where the LT unit of one speed gives
// its one capacity in both); and two tandem units of the MT stage in a
// project file are refused before any calculation, with the reason among
// the messages. Skipped while the solver library lacks its exports.

#include "MainWindowFixture.h"
#include "WindowDriving.h"

#include "calculation/control/MainWindowCalculator.h"
#include "foundation/widgets/QLabelUnits.h"

#include <QtCore/QSettings>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QTreeWidgetItemIterator>

#include <algorithm>
#include <cmath>

namespace {

using namespace window_driving;

class CondUnitOverviewTest : public DrivenWindowTest {
public:
    //! Level and text of every message of the message tree.
    static QStringList messages(const QTreeWidget* tree)
    {
        QStringList texts;
        for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree)); *it != nullptr; ++it)
            texts << (*it)->text(1) + QLatin1String(": ") + (*it)->text(2);
        return texts;
    }

protected:
    //! The least and the largest capacity of each capacity row, as shown.
    static void expect_least_not_above_largest(Ui_MainWindow& ui)
    {
        const std::pair<QLabelUnits*, QLabelUnits*> rows[] = {
            {ui.label_res_cu_min_cap_lt_Qdot_evap, ui.label_res_cu_max_cap_lt_Qdot_evap},
            {ui.label_res_cu_min_cap_mt_Qdot_evap, ui.label_res_cu_max_cap_mt_Qdot_evap}};
        for (const auto& [least, largest] : rows) {
            SCOPED_TRACE(least->objectName().toStdString());
            const double low = least->valueSI();
            const double high = largest->valueSI();
            ASSERT_TRUE(std::isfinite(low) && std::isfinite(high))
                << shown_text(least).toStdString() << ", " << shown_text(largest).toStdString();
            EXPECT_GT(low, 0.0);
            // Within the precision of the two searches that give them.
            EXPECT_LE(low, high * (1.0 + 1e-4))
                << "least " << shown_text(least).toStdString() << ", largest " << shown_text(largest).toStdString();
        }
    }
};

TEST_F(CondUnitOverviewTest, TheLeastCapacityShownIsNeverAboveTheLargest)
{
    MainWindow& w = start("toolButton_condunitqvi", COND_UNIT_QVI);
    Ui_MainWindow& ui = *w.ui;
    ASSERT_TRUE(ui.actionSelectCondensingUnit->isEnabled());
    ui.actionSelectCondensingUnit->trigger();
    ASSERT_TRUE(design_finished()) << messages(ui.treeWidget_messages).join(QLatin1String("\n")).toStdString();
    expect_least_not_above_largest(ui);

    // At 0 °C with the units chosen.
    type_value(w, ui.tab_basic_input, ui.doubleSpinBox_Tambient, QStringLiteral("0"));
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(design_by_f5(w)) << messages(ui.treeWidget_messages).join(QLatin1String("\n")).toStdString();
    expect_least_not_above_largest(ui);
}

// The stage tables take one unit of condensing units per stage; a project
// file may hold more (one written by hand, or by another version). Two
// tandem units in the MT stage are refused before any calculation, with
// the reason among the messages.
class CondUnitProjectFileTest : public FileDialogWindowTest {};

TEST_F(CondUnitProjectFileTest, TwoTandemUnitsInOneStageAreRefusedWithTheReason)
{
    MainWindow& w = start("toolButton_condunitqvi", COND_UNIT_QVI);
    Ui_MainWindow& ui = *w.ui;
    QComboBox* family = ui.comboBox_compressor_mt;
    const int tandems = family->findText(QStringLiteral("Tandem"), Qt::MatchContains);
    ASSERT_GE(tandems, 0) << "the catalogue offers tandem units";
    family->setCurrentIndex(tandems);
    delay_ms(50);
    for (const Pick& pick :
         {Pick{CSOLVER_STAGE_MT, "UMT-180 Tandem", kVariable, 1}, Pick{CSOLVER_STAGE_LT, "ULT-060", kVariable, 1}}) {
        type_units(w, pick);
        if (HasFatalFailure())
            return;
    }
    chosen = files.filePath(QStringLiteral("tandems.wenlo"));
    ui.actionSave->trigger();
    delay_ms(50);
    {
        QSettings file(chosen, QSettings::IniFormat);
        const QString key = QStringLiteral("CompressorSelection/mt_compressor_ids");
        const QStringList ids = file.value(key).toStringList();
        ASSERT_EQ(ids.size(), 1) << "the saved MT unit";
        file.setValue(key, QStringList{ids.front(), ids.front()});
    }
    ui.actionOpen->trigger();
    delay_ms(100);
    std::vector<long> mt;
    ASSERT_TRUE(w.compressorTables.at(CSOLVER_STAGE_MT)->getSelectedProductIds(mt));
    ASSERT_EQ(mt.size(), 2u) << "the opened project's two tandem units";

    QSignalSpy design_starts(w.calculator, &QMainWindowCalculator::calculationStarted);
    ASSERT_TRUE(ui.actionCalculate->isEnabled());
    EXPECT_FALSE(design_by_f5(w));
    EXPECT_EQ(design_starts.count(), 0);
    const QStringList texts = CondUnitOverviewTest::messages(ui.treeWidget_messages);
    EXPECT_TRUE(std::any_of(texts.cbegin(), texts.cend(), [](const QString& text) {
        return text.startsWith(QLatin1String("Error")) && text.contains(QLatin1String("MT stage")) &&
               text.contains(QLatin1String("more than one tandem unit"));
    })) << texts.join(QLatin1String("\n")).toStdString();
}

} // namespace
