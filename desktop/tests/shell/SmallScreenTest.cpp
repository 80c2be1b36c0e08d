// The main window on a 1366 x 768 and a 1280 x 800 screen: in English, German
// and French, on the welcome page and in every configuration, the window can
// be made as small as the screen (its minimum size, which the window manager
// enforces, fits), and a window of that size, frame included, keeps it with
// the system panel's buttons and progress bar whole. Each page at 1366 x 768
// is saved beside the tests (small_screen_screenshots/) for a look by eye.

#include "MainWindowFixture.h"
#include "ScreenFit.h"

#include "calculation/control/MainWindowStates.h"
#include "pages/WelcomeWidget.h"

#include <QtCore/QDir>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QTabWidget>

namespace {

using screen_fit::fill_screen;
using screen_fit::fill_small_screen;
using screen_fit::screen_misfits;
using screen_fit::small_screen_misfits;

//! What keeps the window from fitting each small screen in turn, laid over
//! it; the window is laid over the first again at the end.
QString small_screens_misfits(MainWindow& w)
{
    QStringList found;
    for (const screen_fit::SmallScreen& screen : screen_fit::kSmallScreens) {
        fill_screen(w, screen.size);
        delay_ms(5);
        const QString misfits = screen_misfits(w, screen.size);
        if (!misfits.isEmpty())
            found << QStringLiteral("%1: %2").arg(QLatin1String(screen.name), misfits);
    }
    fill_small_screen(w);
    delay_ms(5);
    return found.join(QLatin1String("; "));
}

class SmallScreen : public MainWindowTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SmallScreen, TheWindowFitsOnTheWelcomePageAndInEveryConfiguration)
{
    const QString locale = QString::fromLatin1(GetParam());
    MainWindow& w = build();
    Ui_MainWindow& ui = *w.ui;
    w.load_language(locale);
    w.show();
    w.resize(1920, 1080);
    delay_ms(50);
    fill_small_screen(w);
    delay_ms(50);
    ASSERT_EQ(w.current_language(), locale);
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/small_screen_screenshots");
    ASSERT_TRUE(QDir().mkpath(folder));

    ASSERT_EQ(ui.stackedWidget->currentWidget(), ui.page_welcome);
    EXPECT_EQ(small_screens_misfits(w), QString()) << "welcome page";
    EXPECT_TRUE(w.grab().save(QStringLiteral("%1/%2_welcome.png").arg(folder, locale)));

    for (int cycle = STANDARD_BOOSTER; cycle <= COND_UNIT_QVI; ++cycle) {
        SCOPED_TRACE(cycle);
        ui.page_welcome->select_system_type(static_cast<CSolverCycle>(cycle));
        fill_small_screen(w);
        delay_ms(50);
        ASSERT_EQ(ui.stackedWidget->currentWidget(), ui.page_main);
        // Every input page in turn: the tab widget is as large as its largest page.
        for (int i = 0; i < ui.tabWidget_input->count(); ++i) {
            if (!ui.tabWidget_input->isTabVisible(i))
                continue;
            ui.tabWidget_input->setCurrentIndex(i);
            delay_ms(5);
            EXPECT_EQ(small_screens_misfits(w), QString()) << ui.tabWidget_input->widget(i)->objectName().toStdString();
        }
        ui.tabWidget_input->setCurrentIndex(0);
        delay_ms(20);
        EXPECT_TRUE(w.grab().save(QStringLiteral("%1/%2_%3.png").arg(folder, locale).arg(cycle)));
    }

    // The status line of the widest configuration holds any state's text,
    // the longest included; on the narrower screen, the longest.
    ui.page_welcome->select_system_type(TAVRIN_QVI_FLASHTANK);
    delay_ms(20);
    const QFontMetrics metrics(ui.label_system_status->font());
    QString longest;
    for (int outer = QMainWindowStates::InitialState; outer <= QMainWindowStates::ResultExport; ++outer)
        for (int inner = QMainWindowStates::Init; inner <= QMainWindowStates::Error; ++inner) {
            const QString status = QMainWindowStates::statusText(outer, inner);
            ui.label_system_status->setText(status);
            EXPECT_EQ(small_screen_misfits(w), QString()) << status.toStdString();
            if (metrics.horizontalAdvance(status) > metrics.horizontalAdvance(longest))
                longest = status;
        }
    ui.label_system_status->setText(longest);
    EXPECT_EQ(small_screens_misfits(w), QString()) << longest.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, SmallScreen, ::testing::Values("en_US", "de_DE", "fr_FR"),
                         [](const ::testing::TestParamInfo<const char*>& param) { return std::string(param.param); });

} // namespace
