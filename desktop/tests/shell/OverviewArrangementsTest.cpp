// The Overview pages laid out by the room they have, as a user reads them.
//
// Every arrangement a page can take, reached by making the window as wide as
// gives the page the room the arrangement needs (to the pixel), in every
// configuration and in English, German and French: the groups read in their
// order, row by row from the top and left to right in a row (the booster's
// stage groups, then its column of system figures; the condensing units'
// Unit Selection, Minimum Capacity, Maximum Capacity, Special Conditions, two
// by two where the page is narrow), the page takes its arrangement's columns
// (the booster's four or three, the condensing units' four or two) and asks
// for no more than the room, and no group's title or label is cut: a title is painted
// whole inside its box, or shortened with an ellipsis with the whole as its
// tool tip (PageFit.h). The narrowest arrangement, whose titles give way, is
// reached where the window can be that narrow.
//
// At a failing point, where every value of the MT stage reads "N/A" and the
// stage groups are as narrow as their captions and titles let them be: the
// booster with parallel compression in imperial units at 150 °F, calculated
// from the keyboard (F5) in a window in French, read on the screens of small
// laptops, then in German, French again and English. Under the sanitizers
// the arrangements in French only; the failing point skipped while the
// solver library lacks its exports.

#include "MainWindowFixture.h"
#include "ScreenFit.h"
#include "SmallScreenPageChecks.h"
#include "WindowDriving.h"

#include "foundation/gui/ArrangementByRoom.h"
#include "foundation/widgets/QGroupBoxElided.h"
#include "foundation/widgets/QLabelUnits.h"

#include <QtWidgets/QGroupBox>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace window_driving;

#if defined(__SANITIZE_ADDRESS__)
const char* const kLocales[] = {"fr_FR"};
#else
const char* const kLocales[] = {"en_US", "de_DE", "fr_FR"};
#endif

//! The object names of `groups` that the page shows, in reading order: row
//! by row from the top, left to right in a row, as laid out.
QStringList reading_order(const QWidget& page, const std::vector<QGroupBox*>& groups)
{
    std::vector<QGroupBox*> shown;
    for (QGroupBox* group : groups)
        if (group->isVisible())
            shown.push_back(group);
    const auto place = [&page](const QWidget* widget) { return widget->mapTo(&page, QPoint(0, 0)); };
    std::stable_sort(shown.begin(), shown.end(), [&place](const QWidget* a, const QWidget* b) {
        const QPoint pa = place(a);
        const QPoint pb = place(b);
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    QStringList names;
    for (const QGroupBox* group : shown)
        names << group->objectName();
    return names;
}

//! The object names of `groups` that the page shows, in their order.
QStringList shown_names(const std::vector<QGroupBox*>& groups)
{
    QStringList names;
    for (const QGroupBox* group : groups)
        if (group->isVisible())
            names << group->objectName();
    return names;
}

//! How many columns `columns` (the widgets that stand side by side in the
//! widest arrangement) take, as laid out: their distinct left edges.
int column_count(const QWidget& page, const std::vector<QWidget*>& columns)
{
    std::set<int> lefts;
    for (const QWidget* column : columns)
        if (column->isVisible())
            lefts.insert(column->mapTo(&page, QPoint(0, 0)).x());
    return static_cast<int>(lefts.size());
}

//! The arrangement `page` stands in; none where it is not arranged by room.
const ArrangementByRoom* arrangement_of(const QWidget& page)
{
    for (QObject* child : page.children())
        if (const auto* arrangement = dynamic_cast<const ArrangementByRoom*>(child))
            return arrangement;
    return nullptr;
}

//! An Overview page: the groups in their order, the widgets that stand side
//! by side in its widest arrangement, and the columns each of its
//! arrangements takes, widest first.
struct OverviewPage {
    QWidget* page;
    std::vector<QGroupBox*> groups;
    std::vector<QWidget*> columns;
    std::vector<int> column_counts;
};

OverviewPage booster_overview(Ui_MainWindow& ui)
{
    return {ui.tab_overview,
            {ui.groupBox_summary_lt, ui.groupBox_summary_mt, ui.groupBox_summary_ac, ui.groupBox_summary_ht,
             ui.groupBox_summary_kv, ui.groupBox_summary_cop, ui.groupBox_summary_mdot, ui.groupBox_features},
            {ui.groupBox_summary_lt, ui.groupBox_summary_mt, ui.groupBox_summary_ac, ui.widget_overview_right},
            {4, 3, 3}};
}

OverviewPage condensing_units_overview(Ui_MainWindow& ui)
{
    std::vector<QGroupBox*> groups = {ui.groupBox_summary_cu_weight_cap, ui.groupBox_summary_cu_min_cap,
                                      ui.groupBox_summary_cu_max_cap, ui.groupBox_summary_cu_selected};
    return {ui.tab_overview_cu, groups, {groups.begin(), groups.end()}, {4, 2, 2}};
}

//! A configuration of the Configuration menu: its action's data.
struct Configuration {
    const char* data;
    CSolverCycle cycle;
};

constexpr Configuration kConfigurations[] = {
    {"STANDARD_BOOSTER", STANDARD_BOOSTER},
    {"BOOSTER_PARALLEL", BOOSTER_PARALLEL},
    {"TAVRIN_QVI_FLASHTANK", TAVRIN_QVI_FLASHTANK},
    {"TAVRIN_QVI_ECO", TAVRIN_QVI_ECO},
    {"COND_UNIT_QVI", COND_UNIT_QVI},
};

//! Makes the window as wide as gives `page` a room of `room_px`, or as
//! narrow as it can be; the room the page has then. A vertical scroll bar
//! that comes or goes takes its width from the room: a few steps find it.
int give_room(MainWindow& w, QWidget& page, int room_px)
{
    constexpr int kSteps = 4;
    for (int step = 0; step < kSteps && ArrangementByRoom::room_px(page) != room_px; ++step) {
        const int width_px = w.width() + room_px - ArrangementByRoom::room_px(page);
        w.resize(std::max(width_px, w.minimumSizeHint().width()), w.height());
        settle_events();
        if (w.width() > width_px)
            break;
    }
    return ArrangementByRoom::room_px(page);
}

class OverviewArrangements : public MainWindowTest {};

// Each arrangement is reached with the room it needs, to the pixel (one
// pixel less than the arrangement before needs, for the last one), or where
// the window cannot be that narrow, with the least room short of the
// arrangement before. Every configuration
// and language in one window: a window of its own for each would cost far
// more than the checks.
TEST_F(OverviewArrangements, GroupsReadInTheirOrderAndNoTitleOrLabelIsCutInEveryArrangement)
{
    MainWindow& w = build();
    w.resize(1600, 800);
    w.show();
    w.activateWindow();
    QApplication::setActiveWindow(&w);
    settle_events();
    Ui_MainWindow& ui = *w.ui;
    for (const Configuration& configuration : kConfigurations) {
        SCOPED_TRACE(configuration.data);
        choose_from_menu(w, configuration.data, configuration.cycle);
        ASSERT_FALSE(HasFatalFailure());
        const OverviewPage overview =
            configuration.cycle == COND_UNIT_QVI ? condensing_units_overview(ui) : booster_overview(ui);
        page_fit::show_page(w, ui.tabWidget_centre, ui.tabWidget_centre->indexOf(overview.page));
        const ArrangementByRoom* arrangement = arrangement_of(*overview.page);
        ASSERT_NE(arrangement, nullptr);
        ASSERT_EQ(arrangement->count(), overview.column_counts.size());
        std::set<std::size_t> reached;
        for (const char* locale : kLocales) {
            SCOPED_TRACE(locale);
            choose_language(w, locale);
            ASSERT_FALSE(HasFatalFailure());
            for (std::size_t index = 0; index < arrangement->count(); ++index) {
                const bool last = index + 1 == arrangement->count();
                const int room_px = last ? arrangement->need_px(index - 1) - 1 : arrangement->need_px(index);
                const int given_px = give_room(w, *overview.page, room_px);
                // Where the window cannot be as narrow, a room short of the
                // arrangement before does.
                if (given_px != room_px && (index == 0 || given_px >= arrangement->need_px(index - 1)))
                    continue;
                SCOPED_TRACE("arrangement " + std::to_string(index) + ", a room of " + std::to_string(given_px) +
                             " px");
                ASSERT_EQ(arrangement->index(), index);
                reached.insert(index);
                EXPECT_EQ(column_count(*overview.page, overview.columns), overview.column_counts[index]);
                EXPECT_EQ(reading_order(*overview.page, overview.groups), shown_names(overview.groups));
                EXPECT_EQ(page_fit::title_misfits(overview.page), QStringList());
                EXPECT_EQ(page_fit::label_misfits(overview.page), QStringList());
                // Every arrangement but the last holds the page in the room
                // it needs. The last lets every title give way: no group
                // asks for more than its contents and an ellipsis, so that
                // no whole title makes the page scroll sideways.
                if (!last)
                    EXPECT_LE(overview.page->minimumSizeHint().width(), given_px) << "the page asks for more room";
                else
                    for (const QGroupBoxElided* group : elidedGroupBoxes(*overview.page))
                        EXPECT_EQ(group->minimumSizeHint().width(), group->leastWidth_px(false))
                            << group->objectName().toStdString() << " asks for the room of its whole title";
            }
        }
        EXPECT_EQ(reached.size(), arrangement->count()) << "the narrowest arrangement reached in no language";
    }
}

//! The compressors of the failing point: their units typed into the stage
//! tables.
const std::vector<Pick>& failing_point_picks()
{
    static const std::vector<Pick> picks = {{CSOLVER_STAGE_LT, "SLT-030", kFixed, 1},
                                            {CSOLVER_STAGE_MT, "CTM-180", kVariable, 1},
                                            {CSOLVER_STAGE_MT, "CTM-090", kFixed, 1},
                                            {CSOLVER_STAGE_IT, "CTI-090", kVariable, 1}};
    return picks;
}

//! The ambient of the failing point in imperial units (°F): hot enough that
//! the gas cooler's outlet, past the optimum-pressure law's crest, leaves the
//! receiver no liquid (first seen at 150 °F, which the plant now runs at).
constexpr char kFailingAmbient_F[] = "175";

class OverviewAtAFailingPoint : public DrivenWindowTest {
protected:
    //! The booster Overview on each small screen: no title or label cut, and
    //! nothing else of the page out of view.
    static void expect_overview_fits(MainWindow& w, const char* step)
    {
        SCOPED_TRACE(step);
        Ui_MainWindow& ui = *w.ui;
        for (const screen_fit::SmallScreen& screen : screen_fit::kSmallScreens) {
            SCOPED_TRACE(screen.name);
            screen_fit::fill_screen(w, screen.size);
            page_fit::show_page(w, ui.tabWidget_centre, ui.tabWidget_centre->indexOf(ui.tab_overview));
            EXPECT_EQ(page_fit::page_misfits(w, ui.tab_overview), QStringList());
        }
    }
};

// As it was seen first: the window in French, the compressors and the
// ambient typed, F5; then the languages changed in turn, French again last
// but one.
TEST_F(OverviewAtAFailingPoint, NoTitleOrLabelIsCutOnSmallScreensInEveryLanguage)
{
    MainWindow& w = start_small("fr_FR");
    ASSERT_FALSE(HasFatalFailure());
    screen_fit::fill_screen(w, screen_fit::kNarrowScreen);
    settle_events();
    choose_configuration(w, "toolButton_boosterparallel", BOOSTER_PARALLEL);
    ASSERT_FALSE(HasFatalFailure());
    choose_units(w, "IMPERIAL");
    ASSERT_FALSE(HasFatalFailure());
    Ui_MainWindow& ui = *w.ui;
    ui.tabWidget_centre->setCurrentWidget(ui.tab_compressor_selection);
    settle_events();
    for (const Pick& pick : failing_point_picks()) {
        type_units(w, pick);
        ASSERT_FALSE(HasFatalFailure());
    }
    type_value(w, ui.tab_basic_input, ui.doubleSpinBox_Tambient, QLatin1String(kFailingAmbient_F));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(design_by_f5(w)) << ui.label_system_status->text().toStdString();

    // The failing point: the MT stage has no value, and nor has the LT
    // stage, which discharges into the stopped MT suction.
    const QString no_value = QCoreApplication::translate("QUnitSystem", "N/A", "Label for an invalid number.");
    for (const QLabel* label : ui.groupBox_summary_mt->findChildren<QLabel*>())
        if (const auto* value = dynamic_cast<const QLabelUnits*>(label))
            ASSERT_EQ(value->text(), no_value) << value->objectName().toStdString();
    ASSERT_EQ(ui.label_res_summary_lt_Qdot_total->text(), no_value);

    expect_overview_fits(w, "fr_FR");
    for (const char* locale : {"de_DE", "fr_FR", "en_US"}) {
        choose_language(w, locale);
        ASSERT_FALSE(HasFatalFailure());
        expect_overview_fits(w, locale);
    }
}

} // namespace
