// The labels of the pressure-enthalpy diagram as the window shows it and as
// the report prints it, the way they were seen to collide: from the factory
// defaults a configuration is calculated (F5, or the selection of the
// condensing units), the language switched while the result is shown, the
// report made (F7). The report's two images and the window's diagram are
// painted on a recording device and their labels checked from what was
// painted: whole on the canvas, a quarter of a label's height apart, off the
// point symbols and off the cycle's lines, each point's number beside its
// own point and clearly nearer to it than to any other, or led to it by a
// leader that reaches the point and crosses no label, no other leader and no
// cycle line (unless its point is walled in by them and the numbers around
// it). The images are saved (bin/diagram_label_screenshots). And the walks
// in imperial units where a number stood nearer a neighbouring marker than
// its own, or two leaders ended on one marker, where markers lie a few
// pixels apart: the window's size, the language and the units chosen first,
// the design typed in imperial units, then the keys as pressed (F8 or F5,
// F6, F7). Skipped while the solver library lacks its exports.

#include "MainWindowFixture.h"
#include "WindowDriving.h"

#include "calculation/control/MainWindowStates.h"
#include "foundation/widgets/QDoubleSpinBoxUnits.h"
#include "results/PlotThermoWidgetBooster.h"

#include "support/PaintedDiagram.h"
#include "support/QStringPrinter.h"

#include <QtCore/QDir>
#include <QtWidgets/QAbstractButton>

#include <ostream>
#include <utility>
#include <vector>

namespace {

using namespace window_driving;
using namespace desktop_test;

struct DiagramCase {
    const char* name;
    const char* button;
    CSolverCycle cycle;
    //! The compressors typed into the stage tables; none: the configuration
    //! selects its units itself.
    std::vector<Pick> picks;
    //! The AC load typed into the basic inputs (0: the factory default). Units: kW.
    double ac_kW;
    //! The ambient typed into the basic inputs. Units: °C.
    double ambient_C;
    //! The languages switched to, in order, once the result is shown.
    std::vector<const char*> locales;
    //! The AC evaporation temperature typed in with the AC load. Units: °C.
    double ac_evaporation_C = 5.0;
    //! The screen the window fills, frame included; empty: the size it starts with.
    QSize screen = {};
};

void PrintTo(const DiagramCase& c, std::ostream* os)
{
    *os << c.name;
}

//! The report's image widths. Units: mm.
constexpr double kReportWidths_mm[] = {160.0, 125.0};
//! Heights a window manager's frame takes from a maximised window (none, a
//! thin border, title bars of common window managers and a panel). Units: px.
constexpr int kFrameHeights_px[] = {0, 8, 22, 30, 38, 48, 64};
//! The units the selection picks for the condensing units at the factory
//! defaults; the label sweep of the results draws their design points.
constexpr long kSelectedLtUnit = 9005; // ULT-090
constexpr long kSelectedMtUnit = 8001; // UMT-180 Tandem

//! The compressors of the standard booster whose report showed the labels
//! run together: SLT-030 [INV], CTM-250 [INV] and a CTI-090 for the AC.
const std::vector<Pick>& booster_with_ac_picks()
{
    static const std::vector<Pick> picks = {{CSOLVER_STAGE_LT, "SLT-030", kVariable, 1},
                                            {CSOLVER_STAGE_MT, "CTM-250", kVariable, 1},
                                            {CSOLVER_STAGE_IT, "CTI-090", kFixed, 1}};
    return picks;
}

//! The compressors of the economiser injection whose report showed its
//! numbers on the cycle's lines and its leaders across them: CTL-100,
//! 2 x QJ28KD-TE and a CTI-090 for the AC.
const std::vector<Pick>& economiser_with_ac_picks()
{
    static const std::vector<Pick> picks = {{CSOLVER_STAGE_LT, "CTL-100", kFixed, 1},
                                            {CSOLVER_STAGE_MT, "QJ28KD-TE", kFixed, 2},
                                            {CSOLVER_STAGE_IT, "CTI-090", kFixed, 1}};
    return picks;
}

//! The language switch that broke the report's labels, into French as well,
//! the parallel compressor, the economiser injection with AC whose numbers
//! lay on the cycle's lines and were led across the diagram (at 10 °C, and
//! in German at 30 °C and 0 °C), the flash tank in French at -10 °C, and the
//! selected condensing units; under the sanitizers the first and the last
//! (the label sweep of the results covers every configuration and language
//! there).
const std::vector<DiagramCase>& diagram_cases()
{
    static const std::vector<DiagramCase> cases = {
        {"StandardBoosterGermanAndBackToEnglish",
         "toolButton_standardbooster",
         STANDARD_BOOSTER,
         booster_with_ac_picks(),
         20.0,
         10.0,
         {"de_DE", "en_US"}},
#if !defined(__SANITIZE_ADDRESS__)
        {"StandardBoosterFrench",
         "toolButton_standardbooster",
         STANDARD_BOOSTER,
         booster_with_ac_picks(),
         20.0,
         30.0,
         {"fr_FR"}},
        {"BoosterParallelGerman",
         "toolButton_boosterparallel",
         BOOSTER_PARALLEL,
         {{CSOLVER_STAGE_LT, "SLT-030", kVariable, 1},
          {CSOLVER_STAGE_MT, "CTM-250", kVariable, 1},
          {CSOLVER_STAGE_IT, "CTI-045", kVariable, 1}},
         0.0,
         30.0,
         {"de_DE"}},
        // 20 kW of AC at 10 °C.
        {"QviEconomiserWithAc",
         "toolButton_tavrinqvieco",
         TAVRIN_QVI_ECO,
         economiser_with_ac_picks(),
         20.0,
         10.0,
         {},
         10.0},
        // The same in German at 30 °C and at 0 °C, whose leaders crossed
        // the cycle's lines (one ended short of its point) and whose numbers
        // at the LT liquid line stood as near to a neighbour as to their own.
        {"QviEconomiserWithAcGermanAt30",
         "toolButton_tavrinqvieco",
         TAVRIN_QVI_ECO,
         economiser_with_ac_picks(),
         20.0,
         30.0,
         {"de_DE"},
         10.0},
        {"QviEconomiserWithAcGermanAt0",
         "toolButton_tavrinqvieco",
         TAVRIN_QVI_ECO,
         economiser_with_ac_picks(),
         20.0,
         0.0,
         {"de_DE"},
         10.0},
        // The same on the screens of small laptops.
        {"QviEconomiserWithAcGermanAt0On1366x768",
         "toolButton_tavrinqvieco",
         TAVRIN_QVI_ECO,
         economiser_with_ac_picks(),
         20.0,
         0.0,
         {"de_DE"},
         10.0,
         {1366, 768}},
        {"QviFlashTankFrenchAtMinus10On1280x800",
         "toolButton_tavrinqviflashtank",
         TAVRIN_QVI_FLASHTANK,
         {{CSOLVER_STAGE_LT, "CTL-080", kFixed, 1}, {CSOLVER_STAGE_MT, "QJ21KD-TF", kFixed, 1}},
         0.0,
         -10.0,
         {"fr_FR"},
         5.0,
         {1280, 800}},
        // The flash tank in French at -10 °C, the leader of "10" across a line.
        {"QviFlashTankFrenchAtMinus10",
         "toolButton_tavrinqviflashtank",
         TAVRIN_QVI_FLASHTANK,
         {{CSOLVER_STAGE_LT, "CTL-080", kFixed, 1}, {CSOLVER_STAGE_MT, "QJ21KD-TF", kFixed, 1}},
         0.0,
         -10.0,
         {"fr_FR"}},
#endif
        {"CondensingUnitsSelected", "toolButton_condunitqvi", COND_UNIT_QVI, {}, 0.0, 30.0, {}},
    };
    return cases;
}

class DiagramLabelsInTheWindow : public DrivenWindowTest, public ::testing::WithParamInterface<DiagramCase> {
protected:
    //! F7, then waits for the report.
    void create_report(MainWindow& w)
    {
        w.ui->actionCreateReport->trigger();
        ASSERT_TRUE(wait_until(
            [&w] {
                return w.states->isOuterState(QMainWindowStates::ReportGeneration) &&
                       (w.states->isInnerState(QMainWindowStates::Finished) ||
                        w.states->isInnerState(QMainWindowStates::Canceled));
            },
            kBatchTimeout_ms))
            << "the report did not end";
        ASSERT_TRUE(w.states->isInnerState(QMainWindowStates::Finished));
    }
};

TEST_P(DiagramLabelsInTheWindow, StayWholeApartAndBesideTheirPointsInTheReportAndOnScreen)
{
    const DiagramCase& c = GetParam();
    MainWindow& w = start(c.button, c.cycle);
    if (HasFatalFailure())
        return;
    if (!c.screen.isEmpty()) {
        const QSize frame = w.frameGeometry().size() - w.size();
        w.move(0, 0);
        w.resize(c.screen - frame);
    }
    Ui_MainWindow& ui = *w.ui;
    if (c.ac_kW > 0.0) {
        type_value(w, ui.tab_basic_input, ui.doubleSpinBox_capacity_ac, QString::number(c.ac_kW));
        type_value(w, ui.tab_basic_input, ui.doubleSpinBox_Tevap_ac, QString::number(c.ac_evaporation_C));
    }
    type_value(w, ui.tab_basic_input, ui.doubleSpinBox_Tambient, QString::number(c.ambient_C));
    ui.tabWidget_centre->setCurrentWidget(ui.tab_compressor_selection);
    for (const Pick& pick : c.picks) {
        type_units(w, pick);
        if (HasFatalFailure())
            return;
    }
    if (c.picks.empty()) {
        ui.actionSelectCondensingUnit->trigger();
        ASSERT_TRUE(design_finished()) << "the selection and its design";
        std::vector<long> lt, mt;
        ASSERT_TRUE(w.compressorTables.at(CSOLVER_STAGE_LT)->getSelectedProductIds(lt));
        ASSERT_TRUE(w.compressorTables.at(CSOLVER_STAGE_MT)->getSelectedProductIds(mt));
        EXPECT_EQ(lt, std::vector<long>{kSelectedLtUnit}) << "the units the label sweep draws";
        EXPECT_EQ(mt, std::vector<long>{kSelectedMtUnit}) << "the units the label sweep draws";
    } else {
        ASSERT_TRUE(design_by_f5(w));
    }
    for (const char* locale : c.locales) {
        choose_language(w, locale);
        if (HasFatalFailure())
            return;
    }
    create_report(w);
    if (HasFatalFailure())
        return;

    PlotThermoWidgetBooster& diagram = *ui.tab_hp_diagram;
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/diagram_label_screenshots");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString prefix = QStringLiteral("%1/window_%2").arg(folder, QLatin1String(c.name));
    for (const double width_mm : kReportWidths_mm) {
        SCOPED_TRACE(width_mm);
        const DiagramLabelCheck check = check_diagram(painted_report_diagram(diagram, width_mm), diagram);
        EXPECT_GE(check.point_labels, 10);
        EXPECT_GT(check.cycle_lines, 0);
        EXPECT_EQ(check.faults, QStringList());
        const QString file = QStringLiteral("%1_report_%2mm.png").arg(prefix).arg(width_mm);
        EXPECT_TRUE(diagram.renderImage(width_mm, kReportDpi).save(file)) << file.toStdString();
    }
    ui.tabWidget_centre->setCurrentWidget(&diagram);
    delay_ms(100);
    const DiagramLabelCheck check = check_diagram(painted_window_diagram(diagram), diagram);
    EXPECT_GE(check.point_labels, 10);
    EXPECT_GT(check.cycle_lines, 0);
    EXPECT_EQ(check.faults, QStringList());
    const QString file = prefix + QStringLiteral("_screen.png");
    EXPECT_TRUE(w.grab().toImage().save(file)) << file.toStdString();
}

INSTANTIATE_TEST_SUITE_P(AsSeen, DiagramLabelsInTheWindow, ::testing::ValuesIn(diagram_cases()),
                         [](const ::testing::TestParamInfo<DiagramCase>& row) { return std::string(row.param.name); });

//! A walk as a user sets a plant: the language and the screen the window
//! fills, the configuration with the compressors typed in (none: F8 selects
//! the condensing units), the unit system chosen from the Units menu (none:
//! the metric units it starts in), the design typed in those units (none:
//! the factory default), and the keys after the design: F6, F7, and a
//! language switched to with F7 again.
struct UserWalk {
    const char* name;
    const char* locale;
    QSize screen;
    const char* button;
    CSolverCycle cycle;
    std::vector<Pick> picks;
    //! The ambient, the LT suction subcooler's superheat and the third
    //! stage's field (the AC load, or the parallel compressor's share in %),
    //! as typed in the units chosen; none: the factory default.
    const char* ambient;
    const char* subcooler;
    const char* third;
    bool year;
    bool report;
    //! The language switched to after the report, which is made again; none: no switch.
    const char* then_locale = nullptr;
    //! The unit system chosen before the design is typed; none: metric.
    const char* units = "IMPERIAL";
};

void PrintTo(const UserWalk& c, std::ostream* os)
{
    *os << c.name;
}

//! The walks where markers a few pixels apart were taken for one point: the
//! condensing units in French and German at the factory defaults (report
//! and window at 1366 x 768, "1" above the marker of 14/15 without a
//! leader), the flash tank in German at 37.3 °C with the subcooler (its
//! report), the parallel compression in French at 131 °F on 1280 x 800
//! ("3" nearer to 4/5), and the economiser in French at 37.3 °C with 20 kW
//! of AC and the subcooler on 1280 x 800 (the leaders of "27" and "28" both
//! from the marker of 28). The LT compressor that the walks did not name is
//! the one the other window tests use; under the sanitizers the condensing
//! units and the economiser. And the plants set as users set them where a
//! number stood nearer another marker than its own or a leader ran over
//! another point's marker: the parallel compression in German, metric, at
//! 1366 x 768 with 100 % share at 35 °C and 45 °C ("14" without a leader as
//! near to the marker of 1, six pixels from its own); the economiser in
//! German, metric, at 1280 x 800 with 15 kW of AC and an 8 K subcooler at
//! 33 °C ("22" nearer to the marker of 10, the leader of "23" over it), and
//! its report; the flash tank in French, imperial, at 1366 x 768 and 95 °F
//! ("1" by too small a margin nearer its own of markers three pixels apart).
//! After its design each walk's diagram is also checked as window managers
//! frame the maximised window, with the points' table shown and hidden.
const std::vector<UserWalk>& user_walks()
{
    static const std::vector<UserWalk> walks = {
        {"CondensingUnitsFrenchThenGerman",
         "fr_FR",
         {1366, 768},
         "toolButton_condunitqvi",
         COND_UNIT_QVI,
         {},
         nullptr,
         nullptr,
         nullptr,
         true,
         true,
         "de_DE"},
#if !defined(__SANITIZE_ADDRESS__)
        {"FlashTankGermanAt99F",
         "de_DE",
         {1920, 1080},
         "toolButton_tavrinqviflashtank",
         TAVRIN_QVI_FLASHTANK,
         {{CSOLVER_STAGE_LT, "CTL-080", kFixed, 1},
          {CSOLVER_STAGE_MT, "QJ16KD-TF", kFixed, 1},
          {CSOLVER_STAGE_MT, "QJ21KD-TF", kFixed, 1}},
         "99.14",
         "18",
         nullptr,
         true,
         true},
        {"BoosterParallelFrenchAt131F",
         "fr_FR",
         {1280, 800},
         "toolButton_boosterparallel",
         BOOSTER_PARALLEL,
         {{CSOLVER_STAGE_LT, "CTL-080", kFixed, 1},
          {CSOLVER_STAGE_MT, "CTM-090", kVariable, 1},
          {CSOLVER_STAGE_MT, "CTM-045", kFixed, 1},
          {CSOLVER_STAGE_IT, "CTI-045", kVariable, 1}},
         "131",
         nullptr,
         nullptr,
         false,
         false},
        {"BoosterParallelGermanMetricAt35C",
         "de_DE",
         {1366, 768},
         "toolButton_boosterparallel",
         BOOSTER_PARALLEL,
         parallel_share_picks(),
         "35",
         nullptr,
         "100",
         false,
         false,
         nullptr,
         nullptr},
        {"BoosterParallelGermanMetricAt45C",
         "de_DE",
         {1366, 768},
         "toolButton_boosterparallel",
         BOOSTER_PARALLEL,
         parallel_share_picks(),
         "45",
         nullptr,
         "100",
         false,
         false,
         nullptr,
         nullptr},
        {"FlashTankFrenchImperialAt95F",
         "fr_FR",
         {1366, 768},
         "toolButton_tavrinqviflashtank",
         TAVRIN_QVI_FLASHTANK,
         {{CSOLVER_STAGE_LT, "SLT-030", kVariable, 1}, {CSOLVER_STAGE_MT, "QJ16KD-TF", kFixed, 2}},
         "95",
         nullptr,
         nullptr,
         false,
         false},
#endif
        {"EconomiserFrenchAt99FWithAc",
         "fr_FR",
         {1280, 800},
         "toolButton_tavrinqvieco",
         TAVRIN_QVI_ECO,
         {{CSOLVER_STAGE_LT, "CTL-080", kFixed, 1},
          {CSOLVER_STAGE_MT, "QJ16KD-TE", kFixed, 2},
          {CSOLVER_STAGE_IT, "CTI-090", kFixed, 1}},
         "99.14",
         "18",
         "68.24",
         false,
         false},
        {"EconomiserGermanMetricAt33CWithAcAndSubcooler",
         "de_DE",
         {1280, 800},
         "toolButton_tavrinqvieco",
         TAVRIN_QVI_ECO,
         {{CSOLVER_STAGE_LT, "SLT-030", kVariable, 1},
          {CSOLVER_STAGE_MT, "QJ28KD-TE", kFixed, 1},
          {CSOLVER_STAGE_IT, "CTI-090", kFixed, 1}},
         "33",
         "8",
         "15",
         false,
         true,
         nullptr,
         nullptr},
    };
    return walks;
}

class DiagramLabelsOfUserWalks : public DrivenWindowTest, public ::testing::WithParamInterface<UserWalk> {
protected:
    //! A key pressed, then waits for its batch: the design (F5, F8), the year (F6), the report (F7).
    bool press_and_wait(MainWindow& w, Qt::Key key)
    {
        design_ends->clear();
        design_cancels->clear();
        selection_cancels->clear();
        year_ends->clear();
        year_cancels->clear();
        press(w, QKeySequence(key));
        if (key == Qt::Key_F6)
            return year_finished();
        if (key == Qt::Key_F7)
            return wait_until([&w] { return report_ended(w); }, kBatchTimeout_ms) &&
                   w.states->isInnerState(QMainWindowStates::Finished);
        return design_finished();
    }

    //! The window's diagram checked as a maximised window shows it under
    //! window managers whose frames take more or less of the screen, with
    //! the points' table beside the diagram and hidden by its button.
    void expect_labels_as_framed(MainWindow& w, const QSize& screen)
    {
        PlotThermoWidgetBooster& diagram = *w.ui->tab_hp_diagram;
        w.ui->tabWidget_centre->setCurrentWidget(&diagram);
        auto* table_button = diagram.findChild<QAbstractButton*>(QStringLiteral("toolButton_points"));
        ASSERT_NE(table_button, nullptr);
        for (const bool table_shown : {true, false}) {
            for (const int frame_px : kFrameHeights_px) {
                w.resize(screen - QSize(0, frame_px));
                delay_ms(30);
                const DiagramLabelCheck check = check_diagram(painted_window_diagram(diagram), diagram);
                EXPECT_GE(check.point_labels, 10);
                EXPECT_EQ(check.faults, QStringList())
                    << "frame " << frame_px << " px, points' table " << (table_shown ? "shown" : "hidden")
                    << ", canvas " << diagram.plot()->canvas()->width() << " x " << diagram.plot()->canvas()->height();
            }
            table_button->click();
        }
        screen_fit::fill_screen(w, screen);
        delay_ms(30);
    }

    //! The labels of the report's images and of the window's diagram, checked from what was painted.
    void expect_labels(MainWindow& w, const QString& what, bool report)
    {
        PlotThermoWidgetBooster& diagram = *w.ui->tab_hp_diagram;
        w.ui->tabWidget_centre->setCurrentWidget(&diagram);
        delay_ms(100);
        std::vector<std::pair<QString, PaintedDiagram>> paintings;
        if (report)
            for (const double width_mm : kReportWidths_mm)
                paintings.emplace_back(QStringLiteral("%1, report %2 mm").arg(what).arg(width_mm),
                                       painted_report_diagram(diagram, width_mm));
        paintings.emplace_back(what + QStringLiteral(", window"), painted_window_diagram(diagram));
        for (const auto& [name, painted] : paintings) {
            const DiagramLabelCheck check = check_diagram(painted, diagram);
            EXPECT_GE(check.point_labels, 10) << name.toStdString();
            EXPECT_EQ(check.faults, QStringList()) << name.toStdString();
        }
        // The pictures, to be looked at (bin/diagram_label_screenshots).
        const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/diagram_label_screenshots");
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString prefix = QStringLiteral("%1/walk_%2_%3").arg(folder, QLatin1String(GetParam().name), what);
        EXPECT_TRUE(w.grab().toImage().save(prefix + QStringLiteral("_screen.png")));
        if (report)
            EXPECT_TRUE(
                diagram.renderImage(kReportWidths_mm[1], kReportDpi).save(prefix + QStringLiteral("_report.png")));
    }
};

TEST_P(DiagramLabelsOfUserWalks, NameTheirOwnMarkersWhereMarkersLieAFewPixelsApart)
{
    const UserWalk& c = GetParam();
    MainWindow& w = start_small(c.locale);
    if (HasFatalFailure())
        return;
    screen_fit::fill_screen(w, c.screen);
    choose_configuration(w, c.button, c.cycle);
    if (HasFatalFailure())
        return;
    Ui_MainWindow& ui = *w.ui;
    ui.tabWidget_centre->setCurrentWidget(ui.tab_compressor_selection);
    delay_ms(20);
    for (const Pick& pick : c.picks) {
        type_units(w, pick);
        if (HasFatalFailure())
            return;
    }
    if (c.units != nullptr)
        choose_units(w, c.units);
    if (c.ambient != nullptr)
        type_value(w, ui.tab_basic_input, ui.doubleSpinBox_Tambient, typed(c.ambient));
    if (c.third != nullptr)
        type_value(w, ui.tab_basic_input, ui.doubleSpinBox_capacity_ac, typed(c.third));
    if (c.subcooler != nullptr)
        type_value(w, ui.tab_advanced_input, ui.doubleSpinBox_lt_subcooler, typed(c.subcooler));
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(press_and_wait(w, c.cycle == COND_UNIT_QVI ? Qt::Key_F8 : Qt::Key_F5))
        << ui.label_system_status->text().toStdString();
    expect_labels_as_framed(w, c.screen);
    if (c.year)
        ASSERT_TRUE(press_and_wait(w, Qt::Key_F6));
    if (c.report)
        ASSERT_TRUE(press_and_wait(w, Qt::Key_F7));
    expect_labels(w, QLatin1String(c.locale), c.report);
    if (c.then_locale != nullptr) {
        choose_language(w, c.then_locale);
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(press_and_wait(w, Qt::Key_F7));
        expect_labels(w, QLatin1String(c.then_locale), true);
    }
}

INSTANTIATE_TEST_SUITE_P(AsReported, DiagramLabelsOfUserWalks, ::testing::ValuesIn(user_walks()),
                         [](const ::testing::TestParamInfo<UserWalk>& row) { return std::string(row.param.name); });

} // namespace
