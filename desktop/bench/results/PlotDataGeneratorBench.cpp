// Time of the diagram's property lines computed on the calling thread
// (`start`) for the metric default request, in total and per family.

#include "results/PlotDataGenerator.h"

#include "platform/ApplicationFolder.h"
#include "vaprix/vaprix.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace ORVEK::Units;

void set_fluid_folder()
{
    static const bool done = [] {
        const std::string folder = glacimo::platform::applicationFolder() + "/VAPRIX_FLUIDS/";
        return set_fluid_path(folder.c_str()) == 0;
    }();
    (void)done;
}

void run_request(benchmark::State& state, const std::vector<quantity_types>& families)
{
    set_fluid_folder();
    // Debug lines of the run go nowhere, as in the program without a log.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    for (auto _ : state) {
        PlotDataGenerator generator;
        for (const quantity_types q : families)
            generator.request_lines(METRIC, q);
        generator.start();
    }
}

void BM_MetricDefaultRequest(benchmark::State& state)
{
    run_request(state, {VAPOUR_QUALITY, TEMPERATURE, SPECIFIC_ENTROPY, SPECIFIC_VOLUME});
}
void BM_QualityLines(benchmark::State& state)
{
    run_request(state, {VAPOUR_QUALITY});
}
void BM_Isotherms(benchmark::State& state)
{
    run_request(state, {TEMPERATURE});
}
void BM_Isentropes(benchmark::State& state)
{
    run_request(state, {SPECIFIC_ENTROPY});
}
void BM_VolumesRequestOnly(benchmark::State& state)
{
    run_request(state, {SPECIFIC_VOLUME});
}

} // namespace

BENCHMARK(BM_MetricDefaultRequest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QualityLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Isotherms)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Isentropes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VolumesRequestOnly)->Unit(benchmark::kMillisecond);
