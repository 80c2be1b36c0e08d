// The menus by keyboard: in English, German and French every menu title and
// every entry, those the program adds at run time included, carries an
// access key of its own at its level, and the texts shown stay the menus'
// words. Alt with a title's key opens its menu, and an entry's key inside a
// menu chooses it: a configuration and a unit system are chosen without a
// mouse.

#include "MainWindowFixture.h"

#include "shell/AccessKeys.h"

#include "support/QStringPrinter.h"

#include <QtTest/QTest>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>

namespace {

//! "<level>: <entry>" for every visible entry of one level (the menu bar's
//! titles, or one menu's entries) without a key or with a key another
//! entry of the level has too; every menu below is checked as well.
QStringList keyless_or_shared(const QList<QAction*>& level, const QString& name)
{
    QStringList offenders;
    QString keys;
    for (const QAction* action : level) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        const QChar key = access_key(action->text());
        if (key.isNull())
            offenders << QStringLiteral("%1: \"%2\" has no access key").arg(name, action->text());
        else if (keys.contains(key))
            offenders << QStringLiteral("%1: \"%2\" shares its key").arg(name, action->text());
        keys += key;
        if (action->menu() != nullptr)
            offenders << keyless_or_shared(action->menu()->actions(), shown_menu_text(action->text()));
    }
    return offenders;
}

class KeyboardMenus : public MainWindowTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(KeyboardMenus, EveryTitleAndEntryHasAnAccessKeyOfItsOwnAtItsLevel)
{
    MainWindow& w = build();
    w.load_language(QString::fromLatin1(GetParam()));
    delay_ms(20);
    // Configuration chosen: the Actions menu is enabled and its entries visible.
    w.set_current_system_type(STANDARD_BOOSTER);
    delay_ms(20);
    EXPECT_EQ(keyless_or_shared(w.menuBar()->actions(), QStringLiteral("menu bar")), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Languages, KeyboardMenus, ::testing::Values("en_US", "de_DE", "fr_FR"),
                         [](const ::testing::TestParamInfo<const char*>& param) { return std::string(param.param); });

// In English the menus show the words of the form, one letter underlined.
TEST_F(MainWindowTest, TheMenusShowTheirWordsWithTheKeyUnderlined)
{
    MainWindow& w = build();
    Ui_MainWindow& ui = *w.ui;
    w.load_language(QStringLiteral("en_US"));
    delay_ms(20);
    QStringList titles;
    for (const QAction* action : w.menuBar()->actions())
        titles << shown_menu_text(action->text());
    EXPECT_EQ(titles, (QStringList{"File", "Actions", "Settings", "Help", "Cycles"}));
    const std::pair<QMenu*, QStringList> menus[] = {
        {ui.menuFile, {"New", "Open", "Save", "Exit"}},
        {ui.menuActions,
         {"Selection Calculation", "Design Calculation", "Seasonal Efficiency", "Create Report", "Cancel",
          "Print Report", "Save PDF Report", "Export to Excel"}},
        {ui.menuSettings,
         {"Language", "User Details", "Units", "Currency", "Project Details", "Restore Default Settings"}},
        {ui.menuHelp, {"About", "Documentation", "Debug"}},
        {ui.menuUnits, {"SI units", "Metric units", "Imperial units"}},
        {ui.menuCycles,
         {"Standard Booster", "Booster Parallel", "Tavrin QVI Flashtank", "Tavrin QVI ECO", "Vantor Corvella"}},
    };
    for (const auto& [menu, words] : menus) {
        SCOPED_TRACE(menu->objectName().toStdString());
        QStringList entries;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator())
                entries << shown_menu_text(action->text());
        EXPECT_EQ(entries, words);
    }
    // The buttons that share the words show no key.
    EXPECT_EQ(ui.toolButton_system_design->text(), QStringLiteral("Design Calculation"));
    EXPECT_EQ(ui.toolButton_system_cancel->text(), QStringLiteral("Cancel"));
}

// Alt+F opens the File menu; Alt+C and S choose the standard booster, Alt+S,
// N and I imperial units, each from the menus alone.
TEST_F(MainWindowTest, AltAndTheKeysOpenMenusAndChooseTheirEntries)
{
    MainWindow& w = build();
    Ui_MainWindow& ui = *w.ui;
    w.load_language(QStringLiteral("en_US"));
    w.show();
    QApplication::setActiveWindow(&w);
    delay_ms(50);
    ASSERT_EQ(QApplication::activeWindow(), &w);

    const auto press = [&](QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        if (target == &w)
            keep_active(w);
        QTest::keyClick(target, key, modifiers);
        delay_ms(30);
    };
    press(&w, Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), ui.menuFile);
    EXPECT_TRUE(ui.menuFile->isVisible());
    press(ui.menuFile, Qt::Key_Escape);
    press(ui.menubar, Qt::Key_Escape);
    EXPECT_FALSE(ui.menuFile->isVisible());

    press(&w, Qt::Key_C, Qt::AltModifier);
    ASSERT_EQ(QApplication::activePopupWidget(), ui.menuCycles);
    press(ui.menuCycles, Qt::Key_S);
    EXPECT_EQ(w.current_system_type(), STANDARD_BOOSTER);
    EXPECT_EQ(ui.stackedWidget->currentWidget(), ui.page_main);

    press(&w, Qt::Key_S, Qt::AltModifier);
    ASSERT_EQ(QApplication::activePopupWidget(), ui.menuSettings);
    press(ui.menuSettings, Qt::Key_N);
    ASSERT_EQ(QApplication::activePopupWidget(), ui.menuUnits);
    press(ui.menuUnits, Qt::Key_I);
    EXPECT_EQ(w.current_unit_system(), ORVEK::Units::IMPERIAL);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST(AccessKeys, AFreeInitialThenAFreeLetterAndTheTextsOwnKeyKept)
{
    struct Case {
        const char* text;
        const char* taken;
        const char* keyed;
        const char* taken_after;
    };
    const Case cases[] = {
        {"Metric units", "", "&Metric units", "m"},
        {"Unités métriques", "u", "Unités &métriques", "um"},
        {"Tavrin QVI ECO", "t", "Tavrin &QVI ECO", "tq"},
        {"Tavrin QVI Flashtank", "tqfv", "T&avrin QVI Flashtank", "tqfva"},
        {"Sales & Service", "s", "S&ales && Service", "sa"},
        {"Sales & Service", "", "&Sales && Service", "s"},
        {"E&xit", "e", "E&xit", "ex"},
        {"++", "", "++", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        QString taken = QString::fromUtf8(c.taken);
        EXPECT_EQ(with_access_key(QString::fromUtf8(c.text), taken), QString::fromUtf8(c.keyed));
        EXPECT_EQ(taken, QString::fromUtf8(c.taken_after));
    }
}

} // namespace
