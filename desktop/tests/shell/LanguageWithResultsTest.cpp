// A language switched with results shown: the condensing units chosen and
// designed in German (F8), then English from the Language menu. The
// Overview's texts and the Messages the result processing wrote turn into
// English ("Ein" reads "On", no "NK-Stufe: ..." is left), the groups and
// levels of the Messages too; a message nothing can write again keeps its
// German text and says so. The numbers stay what they were. Skipped while
// the solver library lacks its exports.

#include "MainWindowFixture.h"
#include "WindowDriving.h"

#include "foundation/texts/EnumerationTexts.h"
#include "foundation/widgets/QLabelUnits.h"

#include <QtCore/QRegularExpression>
#include <QtWidgets/QTreeWidget>

namespace {

using namespace window_driving;

//! Words of the German messages and Overview texts that English has not.
const char* const kGermanWords[] = {"Stufe", "Fehler",   "Warnung",   "Ergebnisse", "Ein",
                                    "Aus",   "Leistung", "Auslegung", "Kapazität"};

bool has_german_word(const QString& text)
{
    for (const char* word : kGermanWords)
        if (text.split(QRegularExpression(QStringLiteral("\\W+")), Qt::SkipEmptyParts).contains(QLatin1String(word)))
            return true;
    return false;
}

class LanguageWithResults : public DrivenWindowTest {};

TEST_F(LanguageWithResults, TheOverviewAndTheMessagesTurnIntoTheNewLanguage)
{
    MainWindow& w = start("toolButton_condunitqvi", COND_UNIT_QVI);
    Ui_MainWindow& ui = *w.ui;
    choose_language(w, "de_DE");
    design_ends->clear();
    press(w, QKeySequence(Qt::Key_F8));
    ASSERT_TRUE(design_finished()) << message_texts(*ui.treeWidget_messages).join('\n').toStdString();
    delay_ms(50);
    QLabel* fixed_speed = ui.label_res_cu_weight_cap_lt_varcomp_speed_3;
    ASSERT_TRUE(shown_text(fixed_speed) == QLatin1String("Ein") || shown_text(fixed_speed) == QLatin1String("Aus"))
        << shown_text(fixed_speed).toStdString();
    const QStringList german = message_texts(*ui.treeWidget_messages);
    ASSERT_FALSE(german.isEmpty());
    const double power_W = ui.label_res_cu_weight_cap_tot_power->valueSI();

    choose_language(w, "en_US");
    delay_ms(50);
    // The Overview's text in English, its numbers unchanged.
    EXPECT_TRUE(shown_text(fixed_speed) == QLatin1String("On") || shown_text(fixed_speed) == QLatin1String("Off"))
        << shown_text(fixed_speed).toStdString();
    EXPECT_EQ(ui.label_res_cu_weight_cap_tot_power->valueSI(), power_W);

    // Every message is English, or says it stands as written in German.
    const QStringList english = message_texts(*ui.treeWidget_messages);
    EXPECT_EQ(english.size(), german.size()) << english.join('\n').toStdString();
    int rewritten = 0;
    for (const QString& text : english) {
        SCOPED_TRACE(text.toStdString());
        if (text.endsWith(QLatin1String("(as written in Deutsch)")))
            continue;
        ++rewritten;
        EXPECT_FALSE(has_german_word(text));
    }
    EXPECT_GT(rewritten, 0);
    EXPECT_FALSE(english.filter(QStringLiteral("did not trigger any errors or warnings")).isEmpty())
        << english.join('\n').toStdString();
    // The groups and levels too.
    const QTreeWidget& tree = *ui.treeWidget_messages;
    for (int g = 0; g < tree.topLevelItemCount(); ++g) {
        const QTreeWidgetItem* group = tree.topLevelItem(g);
        EXPECT_FALSE(has_german_word(group->text(0))) << group->text(0).toStdString();
        for (int c = 0; c < group->childCount(); ++c)
            EXPECT_FALSE(has_german_word(group->child(c)->text(1))) << group->child(c)->text(1).toStdString();
    }
}

} // namespace
