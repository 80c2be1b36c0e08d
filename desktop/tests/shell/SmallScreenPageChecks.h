#pragma once
// The pages of the main window checked as a user reads them on a small
// screen after a command: every page of the result tabs and of the input
// tabs shown in turn (the messages with their groups opened), and with a
// result the pressure-enthalpy diagram with and without its point table,
// shown and hidden by its button (PageFit.h says what is checked). And the
// pages saved as screenshots for a look by eye.

#include "MainWindowFixture.h"
#include "PageFit.h"
#include "ScreenFit.h"

#include "foundation/gui/GuiHelpers.h"

#include <QtCore/QDir>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QTreeWidget>

namespace page_fit {

//! The folder beside the test programs where the small-screen screenshots go.
inline QString screenshot_folder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/small_screen_screenshots");
}

//! Shows `page` of `tabs` and lets every layout settle.
inline void show_page(MainWindow& w, QTabWidget* tabs, int page)
{
    tabs->setCurrentIndex(page);
    settle_events();
    screen_fit::settle_layout(w);
    settle_events();
}

//! Shows or hides the diagram's point table by its button, as a user does;
//! false when the button did not do it.
inline bool show_point_table(MainWindow& w, bool shown)
{
    PlotThermoWidgetBooster& page = *w.ui->tab_hp_diagram;
    auto* button = page.findChild<QToolButton*>(QStringLiteral("toolButton_points"));
    auto* table = page.findChild<QWidget*>(QStringLiteral("tableWidget_points"));
    if (button == nullptr || table == nullptr)
        return false;
    // The button is disabled while the diagram draws its lines, as after a
    // language change processes the results again; a click then does
    // nothing, as it would for a user, who waits for the button. The bound
    // catches a hang only.
    constexpr int kDiagramHang_ms = 60000;
    if (!wait_until([button] { return button->isEnabled(); }, kDiagramHang_ms))
        return false;
    if (table->isVisible() != shown) {
        button->click();
        settle_events();
        screen_fit::settle_layout(w);
        settle_events();
    }
    return table->isVisible() == shown;
}

//! The diagram page with and without the point table; the table shown again
//! at the end, as the window starts.
inline void expect_diagram_fits(MainWindow& w)
{
    for (const bool table : {true, false}) {
        SCOPED_TRACE(table ? "with the point table" : "without the point table");
        ASSERT_TRUE(show_point_table(w, table));
        EXPECT_EQ(diagram_misfits(*w.ui->tab_hp_diagram), QStringList());
        EXPECT_EQ(page_misfits(w, w.ui->tab_hp_diagram), QStringList());
    }
    ASSERT_TRUE(show_point_table(w, true));
}

//! Shows every page of the result tabs, then of the input tabs, in turn and
//! hands it to `visit`; each tab widget shows the page it showed before
//! at the end.
template <typename Visit>
void for_each_page(MainWindow& w, Visit visit)
{
    Ui_MainWindow& ui = *w.ui;
    for (QTabWidget* tabs :
         {static_cast<QTabWidget*>(ui.tabWidget_centre), static_cast<QTabWidget*>(ui.tabWidget_input)}) {
        const int current = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            if (!tabs->isTabVisible(i))
                continue;
            show_page(w, tabs, i);
            visit(tabs->widget(i));
        }
        show_page(w, tabs, current);
    }
}

//! Every page of the result tabs and of the input tabs after `step` on a
//! screen of `screen` (over which the window lies), and with `results` the
//! diagram with and without its point table. Each tab widget shows the page
//! it showed before.
inline void expect_pages_fit(MainWindow& w, const char* step, bool results,
                             const QSize& screen = screen_fit::kSmallScreen)
{
    SCOPED_TRACE(step);
    keep_active(w);
    Ui_MainWindow& ui = *w.ui;
    EXPECT_EQ(screen_fit::screen_misfits(w, screen), QString());
    for_each_page(w, [&w, &ui, results](QWidget* page) {
        // The messages are read with their groups opened.
        if (page == ui.tab_messages) {
            ui.treeWidget_messages->expandAll();
            settle_events();
        }
        EXPECT_EQ(page_misfits(w, page), QStringList()) << page->objectName().toStdString();
        if (results && page == ui.tab_hp_diagram)
            expect_diagram_fits(w);
    });
}

//! Saves every page of both tab widgets, and the diagram without its point
//! table, as "<prefix>_<page>.png" in the screenshot folder. Not under the
//! sanitizers: the pages are looked at from the release build.
inline void save_pages(MainWindow& w, const QString& prefix)
{
#if defined(__SANITIZE_ADDRESS__)
    (void)w;
    (void)prefix;
    return;
#endif
    const QString folder = screenshot_folder();
    ASSERT_TRUE(QDir().mkpath(folder));
    Ui_MainWindow& ui = *w.ui;
    const auto save = [&w, &folder, &prefix](const QString& page) {
        const QString file = QStringLiteral("%1/%2_%3.png").arg(folder, prefix, page);
        EXPECT_TRUE(w.grab().save(file)) << file.toStdString();
    };
    for_each_page(w, [&save](QWidget* page) { save(page->objectName()); });
    const int current = ui.tabWidget_centre->currentIndex();
    show_page(w, ui.tabWidget_centre, ui.tabWidget_centre->indexOf(ui.tab_hp_diagram));
    ASSERT_TRUE(show_point_table(w, false));
    save(QStringLiteral("tab_hp_diagram_without_points"));
    ASSERT_TRUE(show_point_table(w, true));
    show_page(w, ui.tabWidget_centre, current);
}

} // namespace page_fit
