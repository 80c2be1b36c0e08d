// The pages of the main window on a small screen (1366 x 768 and 1280 x 800,
// the window's frame over the whole screen as a maximised window lies), in
// imperial and metric units, in English, German and French, in every
// configuration. One window per language and configuration, from the
// factory defaults: in metric units, then in imperial units chosen from the
// Units menu; in imperial units each command a user gives in turn (the
// compressors typed in and F5, or the condensing units' selection F8; then
// F6, F7 and Ctrl+E), then the same in metric units chosen again (a change
// of units leaves the design to be calculated anew). Before the first
// command and after each, on both screens, every page of the result tabs and
// of the input tabs shows its content across its width, with every tab and
// column whole in view, and the pressure-enthalpy diagram, with and without
// its point table, the whole cycle (SmallScreenPageChecks.h). The pages after
// the last command in imperial units are saved beside the tests
// (small_screen_screenshots/) for a look by eye, as read on the narrower
// screen. Under the sanitizers the condensing units in French only. Skipped
// while the solver library lacks its exports.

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
            cases.push_back({locale, configuration});
        }
    return cases;
}

//! A unit system of the Units menu: its action's data and the name a test
//! reports it by.
struct UnitSystem {
    const char* data;
    const char* name;
};

//! The unit systems the Units menu offers, in the order the window runs in
//! them (it starts in metric units).
constexpr UnitSystem kUnitSystems[] = {{"IMPERIAL", "imperial"}, {"METRIC", "metric"}};

class SmallScreenPages : public DrivenWindowTest, public ::testing::WithParamInterface<PagesCase> {
protected:
    //! After `step`, the pages on every small screen (SmallScreenPageChecks.h);
    //! then the window lies over the first screen again.
    static void expect_screens_fit(MainWindow& w, const char* step, bool results)
    {
        for (const screen_fit::SmallScreen& screen : screen_fit::kSmallScreens) {
            SCOPED_TRACE(screen.name);
            screen_fit::fill_screen(w, screen.size);
            settle_events();
            page_fit::expect_pages_fit(w, step, results, screen.size);
        }
        screen_fit::fill_small_screen(w);
        settle_events();
    }

    //! The commands in turn, the pages read after each.
    void run_commands(MainWindow& w)
    {
        const PagesCase& c = GetParam();
        Ui_MainWindow& ui = *w.ui;
        if (c.configuration.cycle == COND_UNIT_QVI) {
            design_ends->clear();
            design_cancels->clear();
            selection_cancels->clear();
            press(w, QKeySequence(Qt::Key_F8));
            ASSERT_TRUE(design_finished()) << ui.label_system_status->text().toStdString();
            expect_screens_fit(w, "F8", true);
        } else {
            ui.tabWidget_centre->setCurrentWidget(ui.tab_compressor_selection);
            delay_ms(20);
            for (const Pick& pick : c.configuration.picks) {
                type_units(w, pick);
                if (HasFatalFailure())
                    return;
            }
            ASSERT_TRUE(design_by_f5(w)) << ui.label_system_status->text().toStdString();
            expect_screens_fit(w, "F5", true);
        }

        press(w, QKeySequence(Qt::Key_F6));
        ASSERT_TRUE(year_finished()) << ui.label_system_status->text().toStdString();
        expect_screens_fit(w, "F6", true);

        press(w, QKeySequence(Qt::Key_F7));
        ASSERT_TRUE(wait_until([&w] { return report_ended(w); }, kBatchTimeout_ms));
        ASSERT_TRUE(w.states->isInnerState(QMainWindowStates::Finished))
            << ui.label_system_status->text().toStdString();
        expect_screens_fit(w, "F7", true);

        QGuiApplication::clipboard()->setText(QStringLiteral("<before the export>"));
        press(w, QKeySequence(Qt::CTRL + Qt::Key_E));
        delay_ms(50);
        EXPECT_GT(QGuiApplication::clipboard()->text().size(), 1000) << "the report's rows";
        expect_screens_fit(w, "Ctrl+E", true);
    }
};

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
    {
        SCOPED_TRACE("metric units");
        expect_screens_fit(w, "factory defaults", false);
    }
    for (const UnitSystem& units : kUnitSystems) {
        SCOPED_TRACE(std::string(units.name) + " units");
        choose_units(w, units.data);
        if (HasFatalFailure())
            return;
        expect_screens_fit(w, "units chosen", false);
        run_commands(w);
        if (HasFatalFailure())
            return;
        // The pages in imperial units, the longer values, as read on the
        // narrower screen.
        if (&units == &kUnitSystems[0]) {
            screen_fit::fill_screen(w, screen_fit::kNarrowScreen);
            settle_events();
            page_fit::save_pages(
                w, QStringLiteral("%1_%2_%3")
                       .arg(QLatin1String(c.locale), QLatin1String(c.configuration.name), QLatin1String(units.name)));
            screen_fit::fill_small_screen(w);
            settle_events();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndConfigurations, SmallScreenPages, ::testing::ValuesIn(pages_cases()),
                         [](const ::testing::TestParamInfo<PagesCase>& row) {
                             return std::string(row.param.locale) + "_" + row.param.configuration.name;
                         });
