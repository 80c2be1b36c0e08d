// Switching the user-interface language: texts change, values, the layout
// and pending work stay; the toolkit's own catalogues load with it.

#include "MainWindowFixture.h"

#include "calculation/control/MainWindowCalculator.h"
#include "foundation/widgets/QDoubleSpinBoxUnits.h"
#include "foundation/widgets/QLabelUnits.h"
#include "pages/WelcomeWidget.h"

#include "support/QStringPrinter.h"

#include <QtTest/QSignalSpy>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStatusBar>

namespace {

//! The toolkit posts the language change to the windows; they see it once
//! events are processed.
void switch_language(MainWindow& window, const char* locale)
{
    window.load_language(QString::fromLatin1(locale));
    delay_ms(20);
}

} // namespace

TEST_F(MainWindowTest, LanguageMenuListsTheProgramsTranslations)
{
    MainWindow& w = build();
    QStringList locales;
    QStringList names;
    for (QAction* action : w.ui->menuLanguage->actions()) {
        locales << action->data().toString();
        // Menu texts may carry an access-key marker, so the ampersand is dropped before the names
        // are compared.
        names << action->text().remove(QLatin1Char('&'));
        EXPECT_FALSE(action->icon().isNull()) << "flag of " << action->data().toString().toStdString();
    }
    // The comparison is ordered: the entries have to appear sorted by locale code, so a new
    // translation changes both lists at the matching position.
    EXPECT_EQ(locales, (QStringList{QStringLiteral("de_DE"), QStringLiteral("en_US"), QStringLiteral("fr_FR")}));
    // The English name is compared with what QLocale reports, so only the German and French names
    // are pinned to literals.
    EXPECT_EQ(names, (QStringList{QStringLiteral("Deutsch"), QLocale(QStringLiteral("en_US")).nativeLanguageName(),
                                  QStringLiteral("français")}));
    EXPECT_EQ(w.translations_folder(), QCoreApplication::applicationDirPath() + QStringLiteral("/translations"));
}

TEST_F(MainWindowTest, GermanThenFrenchChangesTextsAndKeepsInputsAndWork)
{
    MainWindow& w = build();
    Ui_MainWindow& ui = *w.ui;
    ui.page_welcome->select_system_type(STANDARD_BOOSTER);
    ui.doubleSpinBox_Tambient->setValue(25.0);
    // The result label is filled by hand, so the test needs no solver run to have a result that a
    // language switch could lose.
    ui.label_res_summary_ht_high_p->setValueSI(9.0e6);
    // Both spies are attached after the configuration and the ambient temperature are set, so
    // cancels caused by those inputs do not count; only the switches below are measured.
    QSignalSpy cancels(w.calculator, &QMainWindowCalculator::cancelCalculation);
    QSignalSpy cancels_seasonal(w.calculator, &QMainWindowCalculator::cancelSeasonal);
    // The pointer is taken before the first switch and read after it, so the headline has to be
    // retranslated in place rather than replaced.
    auto* headline = ui.page_welcome->findChild<QLabel*>(QStringLiteral("label"));

    switch_language(w, "de_DE");
    EXPECT_EQ(ui.menuLanguage->title().remove(QLatin1Char('&')), QStringLiteral("Sprache"));
    EXPECT_EQ(ui.groupBox_summary_kv->title(), QStringLiteral("Kv-Werte"));
    EXPECT_EQ(ui.groupBox_tab1_ac->title(), QStringLiteral("Klimatisierung (AC)"));
    EXPECT_EQ(headline->text(), QStringLiteral("Willkommen bei Vantor Glacimo"));
    // The QPlatformTheme context belongs to Qt's own catalogue, so this line checks the toolkit's
    // translation, where the lines above check the program's.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    EXPECT_TRUE(w.windowTitle().contains(QStringLiteral(" - Glacimo v1.4.2 / ")));
    EXPECT_TRUE(w.statusBar()->currentMessage().contains(QStringLiteral("Deutsch")));

    // French follows German directly, without a return to English in between.
    switch_language(w, "fr_FR");
    EXPECT_EQ(ui.menuLanguage->title().remove(QLatin1Char('&')), QStringLiteral("Langue"));
    EXPECT_EQ(ui.groupBox_tab1_ac->title(), QStringLiteral("Climatisation (AC)"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annuler"));
    EXPECT_EQ(w.current_language(), QStringLiteral("fr_FR"));

    EXPECT_DOUBLE_EQ(ui.doubleSpinBox_Tambient->value(), 25.0);
    EXPECT_DOUBLE_EQ(ui.label_res_summary_ht_high_p->valueSI(), 9.0e6);
    EXPECT_EQ(ui.stackedWidget->currentWidget(), ui.page_main);
    EXPECT_EQ(w.current_system_type(), STANDARD_BOOSTER);
    EXPECT_EQ(cancels.count(), 0) << "a language change cancels nothing";
    EXPECT_EQ(cancels_seasonal.count(), 0);

    // The same language again changes nothing, not even the status line.
    w.statusBar()->clearMessage();
    // The status line was emptied just before, so any text found there afterwards would have come
    // from this repeated call.
    switch_language(w, "fr_FR");
    EXPECT_TRUE(w.statusBar()->currentMessage().isEmpty());

    // Back to the source language for the tests that follow.
    switch_language(w, "en_US");
    EXPECT_EQ(ui.menuLanguage->title().remove(QLatin1Char('&')), QStringLiteral("Language"));
}

TEST(SwitchTranslator, FallsBackToTheLanguageAlone)
{
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
    QTranslator translator;
    // The region AT is given, yet German text is expected: the language part "de" is enough to
    // find a catalogue.
    EXPECT_TRUE(switch_translator(translator, folder, QStringLiteral("qt"), QStringLiteral("de_AT")));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    // The same translator still holds German from the step above. That makes the next check
    // meaningful: "Cancel" can only come back if the failed load also took the German text out of
    // use. The lookup is application-wide, so it also relies on no other translator supplying this
    // word.
    EXPECT_FALSE(switch_translator(translator, folder, QStringLiteral("qt"), QStringLiteral("xx_YY")));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"))
        << "a failed load leaves the translator removed";
}
