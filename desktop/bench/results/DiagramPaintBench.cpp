// Time of a paint of the pressure-enthalpy diagram with a cycle: the
// design point of each configuration (its example point, 32 °C ambient) from
// the real solver library, drawn over the metric diagram's lines. A report
// image 160 mm or 125 mm wide at 300 dpi whose labels are placed anew (the
// point labels' places are searched for: a new canvas), the same image with
// the places kept from the paint before, and the window's canvas repainted.
// Benchmarks are named by configuration number and image width (mm).

#include "foundation/solver/SolverWrapper.h"
#include "platform/ApplicationFolder.h"
#include "results/PlotThermoWidgetBooster.h"
#include "results/PropertyPlot.h"
#include "vaprix/vaprix.h"

#include "ExamplePoints.h"

#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QThreadPool>
#include <QtGui/QImage>
#include <QtGui/QPixmap>

#include <memory>
#include <string>

namespace {

using namespace ORVEK::Units;
using glacimo::desktop::CSolverCycleIoObj;
using glacimo::desktop::CSolverCyclePoints;
using glacimo::desktop::CSolverCyclePointsPartLoads;
using glacimo::desktop::CSolverWrapper;

//! The report's resolution and its two image widths. Units: dots per inch, mm.
constexpr int kReportDpi = 300;
constexpr int kReportWidths_mm[] = {160, 125};
//! Widths in turn, narrower than the image's, that give each paint a canvas
//! whose places are not kept (the plot keeps those of its last three
//! canvases). Units: mm.
constexpr int kNewCanvasNarrowing_mm[] = {0, 1, 2, 3};
//! The diagram page as the main window shows it at 1600 x 1000. Units: pixels.
constexpr QSize kDiagramPage_px{1239, 872};

//! The state points the design page draws for the configuration's example
//! point; status not 0 when the solver could not give them.
CSolverCyclePoints example_points(CSolverCycle cycle)
{
    CSolverCyclePoints none;
    const glacimo::example::ExamplePoint example = glacimo::example::DesignPoint(cycle);
    CSolverWrapper solver;
    CSolverCycleIoObj constants;
    int32_t id = -1;
    if (solver.GetCurrentConstants(constants) != CSOLVER_SUCCESS || solver.ProjectCreate(id, cycle) != CSOLVER_SUCCESS)
        return none;
    for (const auto& stage : example.Stages)
        for (const auto product : stage.Products)
            solver.AddProductToStage(id, static_cast<CSolverStage>(stage.Stage), product);
    glacimo::desktop::CSolverCycleInputs inputs;
    static_cast<::CSolverCycleInputs&>(inputs) = example.Inputs;
    CSolverCyclePointsPartLoads all;
    const CSolverStatus status = solver.Calculate(id, inputs, constants);
    const bool got = (status == CSOLVER_SUCCESS || status == CSOLVER_ENVELOPE_EXCEEDED) &&
                     solver.GetStatePoints(id, all) == CSOLVER_SUCCESS;
    solver.ProjectClose(id);
    // The level the design page draws: the weighted one for condensing units.
    return got ? all.value(cycle == COND_UNIT_QVI ? CSOLVER_LEVEL_WEIGHTED : CSOLVER_LEVEL_MAXIMUM) : none;
}

//! The diagram page with its lines and the cycle of the configuration's example point.
std::unique_ptr<PlotThermoWidgetBooster> diagram_of(CSolverCycle cycle, benchmark::State& state)
{
    static const bool fluids = [] {
        const std::string folder = glacimo::platform::applicationFolder() + "/VAPRIX_FLUIDS/";
        return set_fluid_path(folder.c_str()) == 0;
    }();
    // Debug lines of the run go nowhere, as in the program without a log.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    auto diagram = std::make_unique<PlotThermoWidgetBooster>(nullptr);
    diagram->resize(kDiagramPage_px);
    diagram->show();
    diagram->plot()->setAxisQuantities(SPECIFIC_ENTHALPY, PRESSURE);
    diagram->plot()->setUnitSystem(METRIC);
    diagram->on_toolButton_start_released();
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    const CSolverCyclePoints points = example_points(cycle);
    if (!fluids || points.status != CSOLVER_SUCCESS) {
        state.SkipWithError("no fluid file or no state points from the solver library");
        return nullptr;
    }
    diagram->update_points(points);
    QCoreApplication::processEvents();
    return diagram;
}

void BM_ReportImagePlacedAnew(benchmark::State& state)
{
    const auto diagram = diagram_of(static_cast<CSolverCycle>(state.range(0)), state);
    if (!diagram)
        return;
    std::size_t turn = 0;
    for (auto _ : state) {
        const int narrowing_mm = kNewCanvasNarrowing_mm[turn++ % std::size(kNewCanvasNarrowing_mm)];
        benchmark::DoNotOptimize(diagram->renderImage(state.range(1) - narrowing_mm, kReportDpi));
    }
}

void BM_ReportImagePlacesKept(benchmark::State& state)
{
    const auto diagram = diagram_of(static_cast<CSolverCycle>(state.range(0)), state);
    if (!diagram)
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(diagram->renderImage(state.range(1), kReportDpi));
}

void BM_WindowCanvasRepaint(benchmark::State& state)
{
    const auto diagram = diagram_of(static_cast<CSolverCycle>(state.range(0)), state);
    if (!diagram)
        return;
    QWidget* const canvas = diagram->plot()->canvas();
    for (auto _ : state) {
        // A replot empties the canvas' backing store: the grab paints anew.
        diagram->plot()->replot();
        benchmark::DoNotOptimize(canvas->grab());
    }
}

constexpr CSolverCycle kConfigurations[] = {STANDARD_BOOSTER, BOOSTER_PARALLEL, TAVRIN_QVI_ECO, TAVRIN_QVI_FLASHTANK,
                                            COND_UNIT_QVI};

//! The five configurations, by their number.
void configurations(benchmark::internal::Benchmark* b)
{
    for (const CSolverCycle cycle : kConfigurations)
        b->Arg(cycle);
}

//! The five configurations in each report image width.
void report_images(benchmark::internal::Benchmark* b)
{
    for (const CSolverCycle cycle : kConfigurations)
        for (const int width_mm : kReportWidths_mm)
            b->Args({cycle, width_mm});
}

} // namespace

BENCHMARK(BM_ReportImagePlacedAnew)->Apply(report_images)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReportImagePlacesKept)->Apply(report_images)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowCanvasRepaint)->Apply(configurations)->Unit(benchmark::kMillisecond);
