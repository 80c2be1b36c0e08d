// The labels of the pressure-enthalpy diagram over a sweep of design points
// of every configuration from the real solver library: ambients from -10 °C
// to 45 °C every 5 K, with and without the third stage's load where the
// configuration has one, after a switch into each language from another, in
// metric units and in SI units; once more in imperial units, at ambients
// between those, with the LT suction subcooler on; and the window's diagram
// alone as small screens show it beside its point table (1280 x 800 and
// 1366 x 768), in each unit system on each. The diagram is a page behind
// another while the language changes and the results arrive, as in the
// window. For every design point the report's two images (160 mm and 125 mm
// wide at 300 dpi, the diagram pages' images however the page is printed)
// and the window's diagram are painted on a recording device, and their
// labels are checked from what was painted (PaintedDiagramLabels): whole on
// the canvas, a quarter of a label's height apart, off the point symbols and
// off the cycle's lines; each point's number beside its own marker and
// clearly nearer to it than to any other marker, however close, or led to it
// by a leader that ends on its own marker (no two leaders of different
// markers on one), reaches the point and crosses no label, no other leader
// and no cycle line, unless its point is walled in: no room elsewhere, as
// the other numbers lie, that a leader reaches without. At most one point
// number in a hundred lies further than four label heights from its point,
// and no more in a pass than the layout leads there today; none in each
// configuration's example diagram (the design point kept as pictures). The
// same over plants drawn as users set them (DrawnPlants.h: one to three
// compressors per stage, AC loads, parallel shares, the LT suction
// subcooler, ambients on the grid and between), the reported ones first, in
// each language and unit system, on the small screens' diagrams and the
// report's images; a wider draw runs by name.
// Those pictures, and those of the diagrams whose labels fail, are saved
// (bin/diagram_label_screenshots). Skipped while the solver lacks its
// exports.

#include "results/PlotThermoWidgetBooster.h"
#include "results/PropertyPlot.h"

#include "foundation/widgets/VirtualUnitWidget.h"

#include "support/PaintedDiagram.h"
#include "support/QStringPrinter.h"
#include "support/RealSolverDesign.h"

#include "DrawnPlants.h"

#include "platform/ApplicationFolder.h"
#include "vaprix/vaprix.h"

#include "PlotTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QRegularExpression>
#include <QtCore/QThreadPool>
#include <QtCore/QTranslator>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

using namespace ORVEK::Units;
using namespace glacimo::desktop;
using namespace glacimo::desktop::test_support;
using namespace desktop_test;

namespace {

//! Ambients of the sweep, °C: -10 to 45 every 5 K, each `shift_K` higher
//! (and within 45 °C); every 15 K under the sanitizers.
std::vector<double> sweep_ambients_C(double shift_K)
{
#if defined(__SANITIZE_ADDRESS__)
    constexpr double kStep_K = 15.0;
#else
    constexpr double kStep_K = 5.0;
#endif
    std::vector<double> ambients;
    for (double T_C = -10.0 + shift_K; T_C <= 45.0; T_C += kStep_K)
        ambients.push_back(T_C);
    return ambients;
}

//! The report's image widths. Units: mm.
constexpr double kReportWidths_mm[] = {160.0, 125.0};
//! The diagram page as the main window shows it at 1600 x 1000. Units: pixels.
constexpr QSize kDiagramPage_px{1239, 872};
//! The diagram page without its point table whose canvas is the one the
//! window's diagram has beside the table on a 1280 x 800 and a 1366 x 768
//! screen (about 240 x 500 and 320 x 465 pixels). Units: pixels.
constexpr QSize kDiagramAt1280x800_px{350, 677};
constexpr QSize kDiagramAt1366x768_px{430, 645};
//! An LT suction subcooler's efficiency and superheat (-, K).
constexpr double kSubcoolerEfficiency = 0.5;
constexpr double kSubcoolerSuperheat_K = 5.0;

//! One pass of the sweep: a switch into a language from another, the unit
//! system, the ambients (on the grid or between its points), the LT suction
//! subcooler on or off, and the size of the diagram page.
struct SweepPass {
    const char* from;
    const char* into;
    unit_systems units;
    double ambient_shift_K;
    bool subcooler;
    QSize page;
    const char* name;
    //! Whether each configuration's middle design point is its example:
    //! kept as pictures, none of its numbers far from its point.
    bool examples;
    //! Whether the diagram page shows its point table beside the diagram.
    bool point_table = true;
    //! Whether the report's images are checked too (they do not depend on the page).
    bool reports = true;
    //! The point numbers far from their points in all of the pass's
    //! diagrams, as the layout places them today (with the sanitizers'
    //! fewer ambients): a change that leads more numbers far shows.
    int far_numbers = 0;
    int far_numbers_sanitized = 0;
    //! Plants drawn for each configuration as users set them (DrawnPlants.h),
    //! the reported ones first, in place of the sweep's compressors and
    //! ambients (0: those); the number the draw starts from.
    int drawn = 0;
    unsigned draw = 0;
};

void PrintTo(const SweepPass& c, std::ostream* os)
{
    *os << c.name;
}

//! One configuration of the sweep: its compressors and loads, and the third
//! stage's compressors and load where it has one.
struct SweepConfiguration {
    const char* name;
    CSolverCycle cycle;
    double QeLT_W;
    double QeMT_W;
    std::vector<StageProducts> stages;
    //! The third stage's compressors and its load (AC: W; parallel: 1 - the
    //! minimum flash-bypass share); no compressors: no third stage.
    std::vector<long> third;
    double third_load;
};

//! The compressors of the cases in the issue reports, with the factory
//! loads; the condensing units are the pair the automatic selection picks
//! at the factory defaults.
const std::vector<SweepConfiguration>& sweep_configurations()
{
    static const std::vector<SweepConfiguration> list = {
        // SLT-030 [INV], CTM-250 [INV]; CTI-090 for 20 kW of AC.
        {"StandardBooster",
         STANDARD_BOOSTER,
         10e3,
         50e3,
         {{CSOLVER_STAGE_LT, {4011}}, {CSOLVER_STAGE_MT, {1027}}},
         {2005},
         20e3},
        // SLT-030 [INV], CTM-250 [INV]; CTI-045 [INV] may take all of the flash gas.
        {"BoosterParallel",
         BOOSTER_PARALLEL,
         10e3,
         50e3,
         {{CSOLVER_STAGE_LT, {4011}}, {CSOLVER_STAGE_MT, {1027}}},
         {2003},
         1.0},
        // CTL-100, 2 x QJ28KD-TE; CTI-090 for 20 kW of AC.
        {"QviEconomiser",
         TAVRIN_QVI_ECO,
         10e3,
         50e3,
         {{CSOLVER_STAGE_LT, {3007}}, {CSOLVER_STAGE_MT, {6005, 6005}}},
         {2005},
         20e3},
        // CTL-100, 2 x QJ28KD-TF.
        {"QviFlashTank",
         TAVRIN_QVI_FLASHTANK,
         10e3,
         50e3,
         {{CSOLVER_STAGE_LT, {3007}}, {CSOLVER_STAGE_MT, {5005, 5005}}},
         {},
         0.0},
        // ULT-090 and UMT-180 Tandem, as the selection picks them.
        {"CondensingUnits",
         COND_UNIT_QVI,
         10e3,
         50e3,
         {{CSOLVER_STAGE_LT, {9005}}, {CSOLVER_STAGE_MT, {8001}}},
         {},
         0.0},
    };
    return list;
}

//! One design point of the sweep and its state points as the design page draws them.
struct SweepPoint {
    QString name;
    CSolverCyclePoints points;
};

//! The state points of the configuration at every ambient of the sweep,
//! with and without its third stage's load.
std::vector<SweepPoint> sweep_points(const SweepConfiguration& c, const SweepPass& pass)
{
    std::vector<SweepPoint> sweep;
    CSolverWrapper solver;
    CSolverCycleIoObj constants;
    EXPECT_EQ(solver.GetCurrentConstants(constants), CSOLVER_SUCCESS);
    for (const bool third : {true, false}) {
        if (third && c.third.empty())
            continue;
        Configuration configuration{c.cycle, c.QeLT_W, c.QeMT_W, third ? c.third_load : 0.0, c.stages};
        // The parallel compressor stays without a share of the flash gas.
        if (third || c.cycle == BOOSTER_PARALLEL)
            configuration.stages.push_back({CSOLVER_STAGE_IT, c.third});
        int32_t id = -1;
        EXPECT_EQ(solver.ProjectCreate(id, c.cycle), CSOLVER_SUCCESS);
        for (const StageProducts& s : configuration.stages)
            for (const long product : s.products)
                EXPECT_EQ(solver.AddProductToStage(id, s.stage, product), CSOLVER_SUCCESS);
        for (const double T_C : sweep_ambients_C(pass.ambient_shift_K)) {
            const QString name = QStringLiteral("%1 %2 at %3 °C")
                                     .arg(QLatin1String(c.name), third ? "with load" : "without load")
                                     .arg(T_C);
            CSolverCyclePointsPartLoads all;
            auto inputs = design_inputs(configuration, kC + T_C);
            if (pass.subcooler) {
                inputs.EtaSubcooler = kSubcoolerEfficiency;
                inputs.DTshSubcooler = kSubcoolerSuperheat_K;
            }
            const auto status = solver.Calculate(id, inputs, constants);
            if (!calculated(status) || solver.GetStatePoints(id, all) != CSOLVER_SUCCESS) {
                ADD_FAILURE() << name.toStdString() << ": status " << status;
                continue;
            }
            // The level the design page draws: the weighted one for condensing units.
            sweep.push_back({name, all[c.cycle == COND_UNIT_QVI ? CSOLVER_LEVEL_WEIGHTED : CSOLVER_LEVEL_MAXIMUM]});
        }
        solver.ProjectClose(id);
    }
    return sweep;
}

//! The state points of the plants drawn for the configuration; those the
//! solver finds no design for (a plant that cannot carry its loads) are
//! counted in `unsolved`.
std::vector<SweepPoint> drawn_points(const SweepConfiguration& c, const SweepPass& pass, int& unsolved)
{
    std::vector<SweepPoint> sweep;
    CSolverWrapper solver;
    CSolverCycleIoObj constants;
    EXPECT_EQ(solver.GetCurrentConstants(constants), CSOLVER_SUCCESS);
    for (const DrawnPlant& plant : drawn_plants(c.cycle, pass.drawn, pass.draw)) {
        const QString name = QStringLiteral("%1 %2").arg(QLatin1String(c.name), plant.name);
        int32_t id = -1;
        EXPECT_EQ(solver.ProjectCreate(id, c.cycle), CSOLVER_SUCCESS);
        for (const StageProducts& s : plant.configuration.stages)
            for (const long product : s.products)
                EXPECT_EQ(solver.AddProductToStage(id, s.stage, product), CSOLVER_SUCCESS) << name.toStdString();
        auto inputs = design_inputs(plant.configuration, kC + plant.ambient_C);
        // The window sets the subcooler by its superheat alone.
        inputs.DTshSubcooler = plant.subcooler_K;
        CSolverCyclePointsPartLoads all;
        const auto status = solver.Calculate(id, inputs, constants);
        if (calculated(status) && solver.GetStatePoints(id, all) == CSOLVER_SUCCESS)
            sweep.push_back({name, all[c.cycle == COND_UNIT_QVI ? CSOLVER_LEVEL_WEIGHTED : CSOLVER_LEVEL_MAXIMUM]});
        else if (plant.name.startsWith(QLatin1String("reported")))
            ADD_FAILURE() << name.toStdString() << ": status " << status;
        else
            ++unsolved;
        solver.ProjectClose(id);
    }
    return sweep;
}

//! The diagram page behind the window's other pages, in the language the
//! program's translations give it.
class DiagramWindow {
public:
    DiagramWindow(const QSize& page, unit_systems units)
    {
        tabs.addTab(front, QStringLiteral("Overview"));
        tabs.addTab(diagram, QStringLiteral("h-p Diagram"));
        tabs.resize(page);
        tabs.show();
        // The pages take what the tab bar and the frame leave.
        tabs.setCurrentWidget(diagram);
        settle();
        tabs.resize(page + (tabs.size() - diagram->size()));
        tabs.setCurrentWidget(front);
        diagram->plot()->setAxisQuantities(SPECIFIC_ENTHALPY, PRESSURE);
        diagram->plot()->setUnitSystem(units);
        for (QWidget* child : diagram->findChildren<QWidget*>())
            if (auto* unitWidget = dynamic_cast<VirtualUnitWidget*>(child))
                unitWidget->setUnitSystem(units);
        set_axis_titles();
        diagram->on_toolButton_start_released();
        settle();
    }

    ~DiagramWindow()
    {
        QCoreApplication::removeTranslator(&translator_);
        QLocale::setDefault(QLocale::c());
        settle();
    }

    //! Switches the language while the diagram page is behind the front
    //! page, as the main window does from its language menu: the diagram
    //! regenerates its lines in the new language.
    void switch_language(const QString& locale)
    {
        tabs.setCurrentWidget(front);
        QLocale chosen(locale);
        chosen.setNumberOptions(QLocale::OmitGroupSeparator);
        QLocale::setDefault(chosen);
        QCoreApplication::removeTranslator(&translator_);
        const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
        ASSERT_TRUE(translator_.load(QStringLiteral("Glacimo_") + locale, folder)) << locale.toStdString();
        QCoreApplication::installTranslator(&translator_);
        settle();
        set_axis_titles();
        settle();
    }

    QTabWidget tabs;
    QWidget* front = new QWidget();
    PlotThermoWidgetBooster* diagram = new PlotThermoWidgetBooster(nullptr);

private:
    //! The main window's axis titles of the diagram.
    void set_axis_titles()
    {
        diagram->plot()->setAxisLabels(
            QCoreApplication::translate("MainWindow", "Specific Enthalpy", "x-axis property on hp-diagram"),
            QCoreApplication::translate("MainWindow", "Pressure", "y-axis property on hp-diagram"));
    }

    QTranslator translator_;
};

class DiagramLabelSweep : public ::testing::TestWithParam<SweepPass> {
protected:
    static void SetUpTestSuite()
    {
        const std::string folder = glacimo::platform::applicationFolder() + "/VAPRIX_FLUIDS/";
        ASSERT_EQ(set_fluid_path(folder.c_str()), 0);
        QThreadPool::globalInstance()->setMaxThreadCount(1);
    }

    void SetUp() override
    {
        const std::string missing = missing_solver_exports();
        if (!missing.empty())
            GTEST_SKIP() << missing;
    }
};

TEST_P(DiagramLabelSweep, EveryLabelWholeApartAndBesideItsPointInTheReportAndTheWindow)
{
    QElapsedTimer clock;
    clock.start();
    const SweepPass& pass = GetParam();
    DiagramWindow window(pass.page, pass.units);
    if (!pass.point_table) {
        auto* button = window.diagram->findChild<QToolButton*>(QStringLiteral("toolButton_points"));
        ASSERT_NE(button, nullptr);
        window.tabs.setCurrentWidget(window.diagram);
        button->click();
        settle();
        window.tabs.setCurrentWidget(window.front);
    }
    window.switch_language(QLatin1String(GetParam().from));
    window.switch_language(QLatin1String(GetParam().into));
    if (HasFatalFailure())
        return;
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/diagram_label_screenshots");
    ASSERT_TRUE(QDir().mkpath(folder));
    PlotThermoWidgetBooster& diagram = *window.diagram;

    int diagrams = 0, without_points = 0, labels = 0, point_labels = 0;
    int over_cycle = 0, crossing_leaders = 0, walled_in = 0, by_numbers = 0, across_lines = 0, far_labels = 0;
    int hemmed_in = 0;
    double smallest_gap = 1e9;
    // A diagram whose labels fail is kept as a picture, named after it.
    const auto check = [&](const PaintedDiagram& painted, const QString& what, const std::function<QImage()>& picture,
                           bool example) {
        DiagramLabelCheck found = check_diagram(painted, diagram);
        if (found.point_labels > 0 && found.cycle_lines == 0)
            found.faults << QStringLiteral("no cycle line found among the painted lines");
        if (example && found.far_point_labels > 0)
            found.faults << QStringLiteral("%1 point numbers far from their points in the example diagram")
                                .arg(found.far_point_labels);
        EXPECT_EQ(found.faults, QStringList()) << what.toStdString();
        if (pass.drawn > 0 && found.point_labels == 0)
            std::cout << "[ no point ] " << what.toStdString() << "\n";
        if (!found.faults.isEmpty()) {
            QString file = what;
            file.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9-]+")), QStringLiteral("_"));
            picture().save(QStringLiteral("%1/failed_%2_%3.png").arg(folder, QLatin1String(pass.name), file));
        }
        ++diagrams;
        without_points += found.point_labels == 0 ? 1 : 0;
        labels += found.labels;
        point_labels += found.point_labels;
        over_cycle += found.labels_over_cycle;
        crossing_leaders += found.crossing_leaders;
        walled_in += found.walled_in_leaders;
        by_numbers += found.walled_in_by_numbers;
        across_lines += found.leaders_across_lines;
        far_labels += found.far_point_labels;
        hemmed_in += found.hemmed_in_leaders;
        smallest_gap = std::min(smallest_gap, found.smallest_gap_share);
    };
    int unsolved = 0;
    for (const SweepConfiguration& c : sweep_configurations()) {
        const std::vector<SweepPoint> sweep = pass.drawn > 0 ? drawn_points(c, pass, unsolved) : sweep_points(c, pass);
        for (std::size_t i = 0; i < sweep.size(); ++i) {
            const SweepPoint& point = sweep[i];
            // One design point of each configuration is its example, kept as pictures.
            const bool example = pass.examples && i == sweep.size() / 2;
            // The results arrive while another page is shown.
            window.tabs.setCurrentWidget(window.front);
            diagram.update_points(point.points);
            settle();
            if (pass.reports) {
                for (const double width_mm : kReportWidths_mm)
                    check(
                        painted_report_diagram(diagram, width_mm),
                        QStringLiteral("%1, report %2 mm").arg(point.name).arg(width_mm),
                        [&] { return diagram.renderImage(width_mm, kReportDpi); }, example);
            }
            window.tabs.setCurrentWidget(window.diagram);
            settle();
            check(
                painted_window_diagram(diagram), point.name + QStringLiteral(", window"),
                [&] { return diagram.grab().toImage(); }, example);
            if (example) {
                const QString file =
                    QStringLiteral("%1/%2_%3").arg(folder, QLatin1String(c.name), QLatin1String(pass.name));
                EXPECT_TRUE(diagram.renderImage(125.0, kReportDpi).save(file + QStringLiteral("_report_125mm.png")));
                EXPECT_TRUE(diagram.grab().save(file + QStringLiteral("_window.png")));
            }
        }
    }
    // A design point the solver leaves without state points shows only the
    // lines' values (the condensing units at the hottest ambient); the
    // sweep is about the points' numbers.
    EXPECT_LE(without_points, diagrams / 20);
    // A crowded spot may lead a number further out, rarely: no more often
    // than today.
    EXPECT_LE(far_labels, point_labels / 100) << "point numbers far from their points";
#if defined(__SANITIZE_ADDRESS__)
    EXPECT_LE(far_labels, pass.far_numbers_sanitized) << "point numbers far from their points";
#else
    EXPECT_LE(far_labels, pass.far_numbers) << "point numbers far from their points";
#endif
    // Most drawn plants carry their loads.
    EXPECT_LE(unsolved, diagrams / 4) << "drawn plants without a design";
    std::cout << "[ figures  ] " << diagrams << " diagrams (" << unsolved << " drawn plants unsolved, "
              << without_points << " without points), " << labels << " labels (" << point_labels
              << " point numbers), smallest gap " << smallest_gap << " of a label height; " << over_cycle
              << " labels over the cycle's lines, " << crossing_leaders << " crossing leaders, " << walled_in
              << " leaders across a cycle line from points walled in (" << across_lines << " across more than one, "
              << by_numbers << " walled in by the numbers around them alone), " << hemmed_in
              << " leaders over another point's marker from points hemmed in, " << far_labels
              << " numbers far from their points; " << clock.elapsed() << " ms\n";
}

//! The passes of the sweep, each with the point numbers it leads far today.
const std::vector<SweepPass>& sweep_passes()
{
    static const std::vector<SweepPass> passes = {
        {"en_US", "de_DE", METRIC, 0.0, false, kDiagramPage_px, "Into_de_DE", true, true, true, 13, 5},
        {"de_DE", "fr_FR", METRIC, 0.0, false, kDiagramPage_px, "Into_fr_FR", true, true, true, 13, 5},
        // SI units, as the user settings may set them.
        {"fr_FR", "en_US", SI, 0.0, false, kDiagramPage_px, "Into_en_US_SI", true, true, true, 24, 13},
        // Imperial units, ambients between the grid's points, the LT
        // suction subcooler on.
        {"en_US", "de_DE", IMPERIAL, 2.5, true, kDiagramPage_px, "Into_de_DE_Imperial", false, true, true, 33, 15},
        // The diagram as small screens show it beside its point table, in
        // the window only, in each unit system on each.
        {"de_DE", "fr_FR", IMPERIAL, 0.0, false, kDiagramAt1280x800_px, "Into_fr_FR_Imperial_1280x800", false, false,
         false, 0, 0},
        {"fr_FR", "en_US", SI, 2.5, true, kDiagramAt1280x800_px, "Into_en_US_SI_1280x800", false, false, false, 10, 3},
        {"fr_FR", "de_DE", METRIC, 0.0, false, kDiagramAt1280x800_px, "Into_de_DE_1280x800", false, false, false, 0, 0},
        {"en_US", "de_DE", METRIC, 2.5, true, kDiagramAt1366x768_px, "Into_de_DE_1366x768", false, false, false, 0, 0},
        {"de_DE", "en_US", IMPERIAL, 2.5, true, kDiagramAt1366x768_px, "Into_en_US_Imperial_1366x768", false, false,
         false, 0, 0},
        {"en_US", "fr_FR", SI, 0.0, false, kDiagramAt1366x768_px, "Into_fr_FR_SI_1366x768", false, false, false, 1, 1},
    };
    return passes;
}

INSTANTIATE_TEST_SUITE_P(IntoEachLanguage, DiagramLabelSweep, ::testing::ValuesIn(sweep_passes()),
                         [](const ::testing::TestParamInfo<SweepPass>& row) { return std::string(row.param.name); });

//! Plants drawn as users set them, the reported ones first: in each
//! language and unit system, the small screens' diagrams beside the point
//! table and the report's images (its 150 dpi page shows the 125 mm one),
//! `plants` of them for each configuration; each pass with the point numbers
//! it leads far today.
std::vector<SweepPass> drawn_passes(int plants, const int (&far_numbers)[6])
{
    return {
        {"en_US", "de_DE", METRIC, 0.0, false, kDiagramAt1366x768_px, "Drawn_de_DE_1366x768", false, false, true,
         far_numbers[0], far_numbers[0], plants, 1},
        {"de_DE", "fr_FR", IMPERIAL, 0.0, false, kDiagramAt1366x768_px, "Drawn_fr_FR_Imperial_1366x768", false, false,
         true, far_numbers[1], far_numbers[1], plants, 2},
        {"fr_FR", "en_US", SI, 0.0, false, kDiagramAt1280x800_px, "Drawn_en_US_SI_1280x800", false, false, true,
         far_numbers[2], far_numbers[2], plants, 3},
        {"en_US", "de_DE", METRIC, 0.0, false, kDiagramAt1280x800_px, "Drawn_de_DE_1280x800", false, false, true,
         far_numbers[3], far_numbers[3], plants, 4},
        {"de_DE", "en_US", IMPERIAL, 0.0, false, kDiagramAt1280x800_px, "Drawn_en_US_Imperial_1280x800", false, false,
         true, far_numbers[4], far_numbers[4], plants, 5},
        {"en_US", "fr_FR", METRIC, 0.0, false, kDiagramAt1366x768_px, "Drawn_fr_FR_1366x768", false, false, true,
         far_numbers[5], far_numbers[5], plants, 6},
    };
}

#if defined(__SANITIZE_ADDRESS__)
constexpr int kDrawnPlants = 1;
#else
constexpr int kDrawnPlants = 4;
#endif
constexpr int kDrawnFarNumbers[6] = {6, 4, 11, 8, 9, 4};
//! The wider draw, run by name (--gtest_also_run_disabled_tests).
constexpr int kWideDrawnPlants = 16;
constexpr int kWideDrawnFarNumbers[6] = {28, 26, 28, 39, 33, 30};

INSTANTIATE_TEST_SUITE_P(DrawnPlants, DiagramLabelSweep,
                         ::testing::ValuesIn(drawn_passes(kDrawnPlants, kDrawnFarNumbers)),
                         [](const ::testing::TestParamInfo<SweepPass>& row) { return std::string(row.param.name); });
INSTANTIATE_TEST_SUITE_P(DISABLED_WideDrawnPlants, DiagramLabelSweep,
                         ::testing::ValuesIn(drawn_passes(kWideDrawnPlants, kWideDrawnFarNumbers)),
                         [](const ::testing::TestParamInfo<SweepPass>& row) { return std::string(row.param.name); });

} // namespace
