// The labels of the pressure-enthalpy diagram in the window on the screens of
// small laptops (1366 x 768 and 1280 x 800, the window's frame over the whole
// screen), where the diagram page is narrow and its point table, shown as the
// window starts, leaves the diagram a third of the page: from the factory
// defaults, in every configuration, in imperial units chosen from the Units
// menu, designs typed in (ambients on and between the grid's points, the LT
// suction subcooler set, an AC load or the parallel compressor's share) and
// calculated (F5, or F8 for the condensing units). After each design the
// diagram is painted on a recording device on both screens with the point
// table shown, and on the narrower one with it hidden, and its labels are
// checked from what was painted (PaintedDiagramLabels.h): whole on the
// canvas, apart, off the symbols and the cycle's lines, each number clearly
// nearer to its own point than to any other or led to it by a leader that
// reaches it and crosses nothing it had room to avoid. A diagram whose labels
// fail is saved (bin/diagram_label_screenshots). Under the sanitizers the
// economiser's warm day only. Skipped while the solver library lacks its
// exports.

#include "MainWindowFixture.h"
#include "ScreenFit.h"
#include "SmallScreenPageChecks.h"
#include "WindowDriving.h"

#include "foundation/widgets/QDoubleSpinBoxUnits.h"
#include "results/PlotThermoWidgetBooster.h"

#include "support/PaintedDiagram.h"
#include "support/QStringPrinter.h"

#include <QtCore/QDir>
#include <QtCore/QRegularExpression>

#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace window_driving;
using namespace desktop_test;

//! A design typed into the window in imperial units: the ambient (°F), the
//! LT suction subcooler's superheat (°F of difference; 0: none; none where
//! the configuration has no subcooler) and whether the third stage carries
//! its load.
struct ImperialDesign {
    const char* ambient_F;
    const char* subcooler_F;
    bool third;
};

//! One window: a language, a configuration with the compressors that carry
//! its loads (none: the condensing units' selection picks them), the loads
//! typed in metric units at the start, the third stage's field on and off,
//! and the designs.
struct SmallScreenCase {
    const char* name;
    const char* locale;
    const char* button;
    CSolverCycle cycle;
    std::vector<Pick> picks;
    //! The LT and MT loads (kW); none: the factory loads.
    const char* lt_kW;
    const char* mt_kW;
    //! The third stage's field with and without its load (the AC load in
    //! kBTU/h, or the parallel compressor's share in %); none: no third stage.
    const char* third_on;
    const char* third_off;
    std::vector<ImperialDesign> designs;
};

void PrintTo(const SmallScreenCase& c, std::ostream* os)
{
    *os << c.name;
}

//! The designs of each configuration: a cold and a warm day, one between the
//! grid's points, the subcooler set in one and the third stage loaded in one.
//! The economiser's cold day without the AC load, in French at 1366 x 768,
//! had a number half a pixel nearer to a neighbour than the layout allowed
//! (it read the symbols where they lie, not on the whole pixels where they
//! are drawn); its warm day with the AC load (27.5 °C) is the one whose
//! leader was reported to cross a line with room to spare.
const std::vector<SmallScreenCase>& small_screen_cases()
{
    static const std::vector<SmallScreenCase> cases = {
        {"QviEconomiserFrench",
         "fr_FR",
         "toolButton_tavrinqvieco",
         TAVRIN_QVI_ECO,
         {{CSOLVER_STAGE_LT, "CTL-045", kFixed, 2},
          {CSOLVER_STAGE_MT, "QJ21KD-TE", kFixed, 1},
          {CSOLVER_STAGE_IT, "CTI-090", kFixed, 1}},
         "10",
         "50",
         "68.24",
         "0",
#if defined(__SANITIZE_ADDRESS__)
         {{"81.5", "0", true}}},
#else
         {{"14", "9", false}, {"81.5", "0", true}}},
#endif
#if !defined(__SANITIZE_ADDRESS__)
        {"StandardBoosterGerman",
         "de_DE",
         "toolButton_standardbooster",
         STANDARD_BOOSTER,
         {{CSOLVER_STAGE_MT, "CTM-250", kVariable, 1},
          {CSOLVER_STAGE_MT, "CTM-250", kFixed, 1},
          {CSOLVER_STAGE_LT, "CTL-080", kFixed, 1},
          {CSOLVER_STAGE_LT, "SLT-030", kVariable, 1},
          {CSOLVER_STAGE_IT, "CTI-090", kFixed, 1}},
         "18.2",
         "22.2",
         "68.24",
         "0",
         {{"14", "9", true}, {"89.6", "0", false}}},
        {"BoosterParallelFrench",
         "fr_FR",
         "toolButton_boosterparallel",
         BOOSTER_PARALLEL,
         {{CSOLVER_STAGE_MT, "CTM-180", kVariable, 1},
          {CSOLVER_STAGE_MT, "CTM-180", kFixed, 2},
          {CSOLVER_STAGE_LT, "CTL-120", kFixed, 1},
          {CSOLVER_STAGE_IT, "CTI-045", kVariable, 1},
          {CSOLVER_STAGE_IT, "CTI-045", kFixed, 1}},
         "15.4",
         "19.8",
         "100",
         "76",
         {{"36.5", "18", true}, {"89.6", "0", false}}},
        {"QviFlashTankGerman",
         "de_DE",
         "toolButton_tavrinqviflashtank",
         TAVRIN_QVI_FLASHTANK,
         {{CSOLVER_STAGE_LT, "SLT-030", kFixed, 3}, {CSOLVER_STAGE_MT, "QJ21KD-TF", kFixed, 1}},
         "10",
         "50",
         nullptr,
         nullptr,
         {{"14", "0", false}, {"89.6", "27", false}}},
        {"CondensingUnitsEnglish",
         "en_US",
         "toolButton_condunitqvi",
         COND_UNIT_QVI,
         {},
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         {{"36.5", nullptr, false}, {"63.1", nullptr, false}}},
#endif
    };
    return cases;
}

class SmallScreenDiagramLabels : public DrivenWindowTest, public ::testing::WithParamInterface<SmallScreenCase> {
protected:
    //! The design calculated: F8 for the condensing units (their selection
    //! and its design), F5 for the others; false when it did not finish.
    bool calculate(MainWindow& w) { return calculate_design(w, GetParam().cycle); }

    //! The diagram's labels as the window paints them, checked; the window
    //! saved where they fail.
    void expect_labels(MainWindow& w, const QString& what)
    {
        PlotThermoWidgetBooster& diagram = *w.ui->tab_hp_diagram;
        const DiagramLabelCheck check = check_diagram(painted_window_diagram(diagram), diagram);
        EXPECT_GE(check.point_labels, 10) << what.toStdString();
        EXPECT_GT(check.cycle_lines, 0) << what.toStdString();
        EXPECT_EQ(check.faults, QStringList()) << what.toStdString();
        if (check.faults.isEmpty())
            return;
        const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/diagram_label_screenshots");
        ASSERT_TRUE(QDir().mkpath(folder));
        QString file = what;
        file.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9-]+")), QStringLiteral("_"));
        EXPECT_TRUE(w.grab().toImage().save(QStringLiteral("%1/small_screen_%2.png").arg(folder, file)));
    }
};

} // namespace

TEST_P(SmallScreenDiagramLabels, StayWholeApartAndClearlyTheirPointsWithThePointTableInImperialUnits)
{
    const SmallScreenCase& c = GetParam();
    MainWindow& w = start_small(c.locale);
    if (HasFatalFailure())
        return;
    choose_configuration(w, c.button, c.cycle);
    if (HasFatalFailure())
        return;
    Ui_MainWindow& ui = *w.ui;
    if (c.lt_kW != nullptr) {
        type_value(w, ui.tab_basic_input, ui.doubleSpinBox_capacity_mt, typed(c.mt_kW));
        type_value(w, ui.tab_basic_input, ui.doubleSpinBox_capacity_lt, typed(c.lt_kW));
    }
    ui.tabWidget_centre->setCurrentWidget(ui.tab_compressor_selection);
    delay_ms(20);
    for (const Pick& pick : c.picks) {
        type_units(w, pick);
        if (HasFatalFailure())
            return;
    }
    choose_units(w, "IMPERIAL");
    if (HasFatalFailure())
        return;
    for (const ImperialDesign& d : c.designs) {
        const QString design = QStringLiteral("%1 at %2 F, subcooler %3 F, third stage %4")
                                   .arg(QLatin1String(c.name), QLatin1String(d.ambient_F),
                                        d.subcooler_F != nullptr ? QLatin1String(d.subcooler_F) : QLatin1String("-"))
                                   .arg(d.third ? QStringLiteral("on") : QStringLiteral("off"));
        SCOPED_TRACE(design.toStdString());
        // A light page in the centre while the inputs are typed.
        ui.tabWidget_centre->setCurrentWidget(ui.tab_seasonal);
        type_value(w, ui.tab_basic_input, ui.doubleSpinBox_Tambient, typed(d.ambient_F));
        if (c.third_on != nullptr)
            type_value(w, ui.tab_basic_input, ui.doubleSpinBox_capacity_ac, typed(d.third ? c.third_on : c.third_off));
        ASSERT_EQ(ui.doubleSpinBox_lt_subcooler->isEnabled(), d.subcooler_F != nullptr);
        if (d.subcooler_F != nullptr)
            type_value(w, ui.tab_advanced_input, ui.doubleSpinBox_lt_subcooler, typed(d.subcooler_F));
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(calculate(w)) << ui.label_system_status->text().toStdString();
        ui.tabWidget_centre->setCurrentWidget(ui.tab_hp_diagram);
        settle_events();
        for (const screen_fit::SmallScreen& screen : screen_fit::kSmallScreens) {
            screen_fit::fill_screen(w, screen.size);
            settle_events();
            for (const bool table : {true, false}) {
                // Without the table on the narrower screen only.
                if (!table && screen.size != screen_fit::kNarrowScreen)
                    continue;
                ASSERT_TRUE(page_fit::show_point_table(w, table));
                expect_labels(w, QStringLiteral("%1 on %2 %3 the point table")
                                     .arg(design, QLatin1String(screen.name),
                                          table ? QStringLiteral("with") : QStringLiteral("without")));
            }
        }
        ASSERT_TRUE(page_fit::show_point_table(w, true));
        screen_fit::fill_small_screen(w);
        settle_events();
    }
}

INSTANTIATE_TEST_SUITE_P(ImperialUnits, SmallScreenDiagramLabels, ::testing::ValuesIn(small_screen_cases()),
                         [](const ::testing::TestParamInfo<SmallScreenCase>& row) {
                             return std::string(row.param.name);
                         });
