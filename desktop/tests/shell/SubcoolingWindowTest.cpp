// A standard booster set from the factory defaults with the gas cooler's
// subcooling at the field's greatest value, 150 K: in subcritical operation
// the outlet would lie far below the air (and below the triple point of
// R744). No gas cooler cools its liquid below the air that cools it: the
// plant runs with its outlet held at the air, and the Messages name the
// subcooling, at the design point at 10 °C and in every bin of a year in
// Madrid where the outlet is held there (and in no other bin); a subcooling
// the air allows (the factory value) gives no such message. Skipped while
// the solver library lacks its exports.

#include "MainWindowFixture.h"
#include "WindowDriving.h"

#include "foundation/texts/EnumerationTexts.h"
#include "foundation/widgets/QDoubleSpinBoxUnits.h"
#include "results/evaluation/SubcoolingLimit.h"
#include "results/pages/QMainWindowResults.h"

#include <QtCore/QRegularExpression>
#include <QtWidgets/QTreeWidget>

namespace {

using namespace window_driving;

//! What the subcooling message starts with, as the Messages list it.
const QString kSubcoolingMessage = QStringLiteral("Subcooling of ");

//! The Messages' groups: for each, its heading and its message texts.
std::vector<std::pair<QString, QStringList>> message_groups(const QTreeWidget& tree)
{
    std::vector<std::pair<QString, QStringList>> groups;
    for (int group = 0; group < tree.topLevelItemCount(); ++group) {
        const QTreeWidgetItem* item = tree.topLevelItem(group);
        QStringList texts;
        for (int row = 0; row < item->childCount(); ++row)
            texts << item->child(row)->text(2);
        QString heading;
        for (int column = 0; column < item->columnCount(); ++column)
            heading += item->text(column) + QLatin1Char(' ');
        groups.emplace_back(heading.trimmed(), texts);
    }
    return groups;
}

bool any_starts_with(const QStringList& texts, const QString& start)
{
    for (const QString& t : texts)
        if (t.startsWith(start))
            return true;
    return false;
}

class SubcoolingWindow : public DrivenWindowTest {
protected:
    //! The standard booster from the factory defaults with its compressors,
    //! at 10 °C, the subcooling typed as `subcooling_K`.
    MainWindow& set_up_plant(const char* subcooling_K)
    {
        MainWindow& w = start("toolButton_standardbooster", STANDARD_BOOSTER);
        Ui_MainWindow& ui = *w.ui;
        type_value(w, ui.tab_basic_input, ui.doubleSpinBox_Tambient, QStringLiteral("10"));
        for (const Pick& pick : standard_booster_picks()) {
            type_units(w, pick);
            if (HasFatalFailure())
                return w;
        }
        EXPECT_TRUE(ui.doubleSpinBox_gas_cooler_dT_sub->isEnabled());
        type_value(w, ui.tab_advanced_input, ui.doubleSpinBox_gas_cooler_dT_sub, QLatin1String(subcooling_K));
        return w;
    }
};

TEST_F(SubcoolingWindow, TheDesignPointNamesTheSubcoolingHeldAtTheAir)
{
    MainWindow& w = set_up_plant("150");
    if (HasFatalFailure())
        return;
    Ui_MainWindow& ui = *w.ui;
    EXPECT_NEAR(ui.doubleSpinBox_gas_cooler_dT_sub->valueSI(), 150.0, 1e-9);
    ASSERT_TRUE(design_by_f5(w)) << message_texts(*ui.treeWidget_messages).join('\n').toStdString();
    const QStringList texts = message_texts(*ui.treeWidget_messages);
    // The plant runs: no stage falls short.
    EXPECT_TRUE(texts.filter(solverWarningText(CSOLVER_WARNING_CAP_TOO_LOW)).isEmpty())
        << texts.join('\n').toStdString();
    // The Messages name the subcooling typed, in the field's unit, and the
    // ambient the outlet is held at.
    const QStringList subcooling = texts.filter(kSubcoolingMessage);
    ASSERT_EQ(subcooling.size(), 1) << texts.join('\n').toStdString();
    EXPECT_TRUE(subcooling.front().contains(QRegularExpression(QStringLiteral("^Subcooling of 150(\\.0+)? K "))))
        << subcooling.front().toStdString();
    EXPECT_TRUE(
        subcooling.front().contains(QRegularExpression(QStringLiteral("below the ambient \\(10(\\.0+)? °C\\)"))))
        << subcooling.front().toStdString();
    // The outlet it names is the one the subcooling asks for: the condensing
    // temperature, 10 °C air plus the 6 K approach, less 150 K. The
    // condensing temperature itself (16 °C) is not the outlet.
    EXPECT_TRUE(
        subcooling.front().contains(QRegularExpression(QStringLiteral("would lie at [-\u2212]134(\\.0+)? °C,"))))
        << subcooling.front().toStdString();
}

TEST_F(SubcoolingWindow, EveryBinOfAYearWhoseOutletIsHeldAtTheAirNamesTheSubcooling)
{
    MainWindow& w = set_up_plant("150");
    if (HasFatalFailure())
        return;
    Ui_MainWindow& ui = *w.ui;
    choose_city(w, "EU-Madrid");
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(year_by_f6(w)) << message_texts(*ui.treeWidget_messages).join('\n').toStdString();
    const std::vector<std::pair<QString, QStringList>> groups = message_groups(*ui.treeWidget_messages);
    const auto messages_of = [&groups](WENLO::calc_types type) {
        QStringList texts;
        for (const auto& [heading, group] : groups)
            if (heading.contains(calcTypeText(type)))
                texts << group;
        return texts;
    };
    // The cold bins run subcritical, their outlet held at the air; the warm
    // ones run transcritical, where the subcooling plays no part.
    int held = 0, free = 0;
    for (const auto& [project, jobs] : w.results->storeCopy())
        for (const auto& [type, job] : jobs) {
            if (type > WENLO::WEATHER_BIN_12_NIGHT || !job.outputs.contains(CSOLVER_LEVEL_WEIGHTED) ||
                !job.points.contains(CSOLVER_LEVEL_WEIGHTED))
                continue;
            SCOPED_TRACE(QStringLiteral("bin job %1 at %2 °C").arg(type).arg(job.inputs.Tamb - 273.15).toStdString());
            const glacimo::desktop::CSolverStageOutputs& mt = job.outputs[CSOLVER_LEVEL_WEIGHTED][CSOLVER_STAGE_MT];
            EXPECT_GT(mt.Qe, 0.0);
            const QStringList texts = messages_of(type);
            const bool atTheAir =
                glacimo::desktop::subcoolingHeldAtTheAmbient(job.inputs, job.points[CSOLVER_LEVEL_WEIGHTED]);
            EXPECT_EQ(any_starts_with(texts, kSubcoolingMessage), atTheAir) << texts.join('\n').toStdString();
            (atTheAir ? held : free) += 1;
        }
    EXPECT_GT(held, 0);
    EXPECT_GT(free, 0);
}

TEST_F(SubcoolingWindow, ASubcoolingThePlantRunsWithGivesNoSuchMessage)
{
    MainWindow& w = set_up_plant("3");
    if (HasFatalFailure())
        return;
    Ui_MainWindow& ui = *w.ui;
    ASSERT_TRUE(design_by_f5(w)) << message_texts(*ui.treeWidget_messages).join('\n').toStdString();
    const QStringList texts = message_texts(*ui.treeWidget_messages);
    EXPECT_TRUE(texts.filter(kSubcoolingMessage).isEmpty()) << texts.join('\n').toStdString();
    EXPECT_TRUE(texts.filter(solverWarningText(CSOLVER_WARNING_CAP_TOO_LOW)).isEmpty())
        << texts.join('\n').toStdString();
}

} // namespace
