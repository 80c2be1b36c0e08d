// The pages of the main window on a 1366 x 768 screen, frame included, in
// English, German and French, in every configuration but the standard
// booster (which SmallScreenStatusTest drives through the same commands):
// from the factory defaults, then after each command a user gives in turn
// (the compressors typed in and F5, or the condensing units' selection F8;
// then F6, F7 and Ctrl+E), every page of the result tabs and of the input
// tabs shows its content across its width, and the pressure-enthalpy
// diagram, with and without its point table, the whole cycle
// (SmallScreenPageChecks.h). The pages after the last command are saved
// beside the tests (small_screen_screenshots/) for a look by eye. Under the
// sanitizers the condensing units in French only. Skipped while the solver
// library lacks its exports.

#include "MainWindowFixture.h"
#include "ScreenFit.h"
#include "SmallScreenPageChecks.h"
#include "WindowDriving.h"

#include "calculation/control/MainWindowStates.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace window_driving;

//! One window: a language and a configuration.
struct PagesCase {
    const char* locale;
    DrivenConfiguration configuration;
};

void PrintTo(const PagesCase& c, std::ostream* os)
{
    *os << c.locale << ' ' << c.configuration.name;
}

std::vector<PagesCase> pages_cases()
{
    std::vector<PagesCase> cases;
#if defined(__SANITIZE_ADDRESS__)
    const char* const locales[] = {"fr_FR"};
#else
    const char* const locales[] = {"en_US", "de_DE", "fr_FR"};
#endif
    for (const char* locale : locales)
        for (const DrivenConfiguration& configuration : driven_configurations()) {
#if defined(__SANITIZE_ADDRESS__)
            if (configuration.cycle != COND_UNIT_QVI)
                continue;
#endif
            if (configuration.cycle != STANDARD_BOOSTER)
                cases.push_back({locale, configuration});
        }
    return cases;
}

class SmallScreenPages : public DrivenWindowTest, public ::testing::WithParamInterface<PagesCase> {};

} // namespace

TEST_P(SmallScreenPages, EveryPageShowsItsContentAcrossItsWidthBeforeAndAfterEachCommand)
{
    const PagesCase& c = GetParam();
    MainWindow& w = start_small(c.locale);
    if (HasFatalFailure())
        return;
    choose_configuration(w, c.configuration.button, c.configuration.cycle);
    if (HasFatalFailure())
        return;
    Ui_MainWindow& ui = *w.ui;
    page_fit::expect_pages_fit(w, "factory defaults", false);

    if (c.configuration.cycle == COND_UNIT_QVI) {
        design_ends->clear();
        design_cancels->clear();
        selection_cancels->clear();
        press(w, QKeySequence(Qt::Key_F8));
        ASSERT_TRUE(design_finished()) << ui.label_system_status->text().toStdString();
        page_fit::expect_pages_fit(w, "F8", true);
    } else {
        ui.tabWidget_centre->setCurrentWidget(ui.tab_compressor_selection);
        delay_ms(20);
        for (const Pick& pick : c.configuration.picks) {
            type_units(w, pick);
            if (HasFatalFailure())
                return;
        }
        ASSERT_TRUE(design_by_f5(w)) << ui.label_system_status->text().toStdString();
        page_fit::expect_pages_fit(w, "F5", true);
    }

    press(w, QKeySequence(Qt::Key_F6));
    ASSERT_TRUE(year_finished()) << ui.label_system_status->text().toStdString();
    page_fit::expect_pages_fit(w, "F6", true);

    press(w, QKeySequence(Qt::Key_F7));
    ASSERT_TRUE(wait_until([&w] { return report_ended(w); }, kBatchTimeout_ms));
    ASSERT_TRUE(w.states->isInnerState(QMainWindowStates::Finished)) << ui.label_system_status->text().toStdString();
    page_fit::expect_pages_fit(w, "F7", true);

    QGuiApplication::clipboard()->setText(QStringLiteral("<before the export>"));
    press(w, QKeySequence(Qt::CTRL + Qt::Key_E));
    delay_ms(50);
    EXPECT_GT(QGuiApplication::clipboard()->text().size(), 1000) << "the report's rows";
    page_fit::expect_pages_fit(w, "Ctrl+E", true);

    page_fit::save_pages(w, QStringLiteral("%1_%2").arg(QLatin1String(c.locale), QLatin1String(c.configuration.name)));
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndConfigurations, SmallScreenPages, ::testing::ValuesIn(pages_cases()),
                         [](const ::testing::TestParamInfo<PagesCase>& row) {
                             return std::string(row.param.locale) + "_" + row.param.configuration.name;
                         });
