// Speed of the solver through its exports, as the desktop program drives it:
// the library loaded at run time, one project per configuration, Calculate
// and every read of results and state points. The first Calculate of the
// process also loads the selection server's catalogue: it is measured apart.

#include "ExamplePoints.h"
#include "glacimo/client/SolverFunctions.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <iterator>
#include <stdexcept>

namespace {

using glacimo::client::SolverFunctions;
using glacimo::example::DesignPoint;
using glacimo::example::ExamplePoint;

constexpr double T0 = 273.15;

const glacimo::client::SolverLibrary& Library()
{
    static const glacimo::client::SolverLibrary library;
    if (!library.loaded())
        throw std::runtime_error(library.error());
    return library;
}

struct Project {
    std::int32_t id = -1;
    std::array<double, CSOLVER_CONSTANT_COUNT> constants{};
};

Project Create(const SolverFunctions& s, const ExamplePoint& p)
{
    Project project;
    s.GetCurrentConstants(CSOLVER_CONSTANT_COUNT, project.constants.data());
    s.ProjectCreate(&project.id, p.Cycle);
    for (const auto& stage : p.Stages)
        for (const std::int32_t product : stage.Products)
            s.AddProductToStage(project.id, stage.Stage, product);
    return project;
}

//! Every level, stage and quantity, as a caller reads a calculated point.
void ReadEverything(const SolverFunctions& s, std::int32_t id)
{
    for (int level = 0; level < 3; ++level) {
        for (int stage = 1; stage <= 3; ++stage) {
            double v[11];
            std::int32_t warnings = 0, status[8];
            double speed[8], cap[8], fans[8];
            benchmark::DoNotOptimize(s.GetResults(id, stage, level, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6],
                                                  &v[7], &v[8], &v[9], &v[10], &warnings, 8, status, speed, cap, 8,
                                                  fans));
        }
        std::array<double, CSOLVER_MAX_STATE_POINTS> points;
        for (int q = 1; q <= 4; ++q)
            benchmark::DoNotOptimize(s.GetStatePoints(id, q, level, CSOLVER_MAX_STATE_POINTS, points.data()));
    }
}

void CalculateOrFail(benchmark::State& state, const SolverFunctions& s, const Project& project,
                     const CSolverCycleInputs& in)
{
    const std::int32_t rc = s.Calculate(project.id, &in, CSOLVER_CONSTANT_COUNT, project.constants.data());
    if (rc != CSOLVER_SUCCESS)
        state.SkipWithError(("Calculate status " + std::to_string(rc)).c_str());
}

// The first Calculate of the process, with the catalogue load (runs first).
void BM_FirstCalculateWithCatalogueLoad(benchmark::State& state)
{
    const SolverFunctions& s = Library().functions();
    const ExamplePoint p = DesignPoint(STANDARD_BOOSTER);
    const Project project = Create(s, p);
    for (auto _ : state)
        CalculateOrFail(state, s, project, p.Inputs);
    s.ProjectClose(project.id);
}
BENCHMARK(BM_FirstCalculateWithCatalogueLoad)->Iterations(1)->Unit(benchmark::kMillisecond);

// A design point of each configuration (argument 1 to 5), with every read.
void BM_DesignPoint(benchmark::State& state)
{
    const SolverFunctions& s = Library().functions();
    const ExamplePoint p = DesignPoint(static_cast<std::int32_t>(state.range(0)));
    const Project project = Create(s, p);
    for (auto _ : state) {
        CalculateOrFail(state, s, project, p.Inputs);
        ReadEverything(s, project.id);
    }
    s.ProjectClose(project.id);
    state.SetLabel(p.Name);
}
BENCHMARK(BM_DesignPoint)->DenseRange(1, 5)->Unit(benchmark::kMillisecond);

//! A point of the injection systems (configurations 3 and 4) with what
//! their design points leave out: the LT suction heat exchanger (by its
//! effectiveness or by the superheat it adds, K), an AC load (W) on one IT
//! compressor, another ambient (°C).
struct InjectionPoint {
    const char* name;
    std::int32_t cycle;
    double ambC;
    double effectiveness;
    double superheat_K;
    double acLoad_W;
};

const InjectionPoint InjectionPoints[] = {
    {"flash tank, suction heat exchanger 0.5 at 40.3 C", TAVRIN_QVI_FLASHTANK, 40.3, 0.5, 0.0, 0.0},
    {"flash tank, suction heat exchanger 10 K", TAVRIN_QVI_FLASHTANK, 32.0, 0.0, 10.0, 0.0},
    {"economiser, suction heat exchanger 0.5", TAVRIN_QVI_ECO, 32.0, 0.5, 0.0, 0.0},
    {"economiser, AC 20 kW", TAVRIN_QVI_ECO, 32.0, 0.0, 0.0, 20e3},
    {"economiser, AC 20 kW and suction heat exchanger 0.5", TAVRIN_QVI_ECO, 32.0, 0.5, 0.0, 20e3},
};

//! The IT compressor that serves the AC load of an injection point.
constexpr std::int32_t InjectionAcCompressor = 2005;

// A point of the injection systems beyond their design points (argument: the
// row of InjectionPoints), with every read.
void BM_InjectionPoint(benchmark::State& state)
{
    const SolverFunctions& s = Library().functions();
    const InjectionPoint& row = InjectionPoints[state.range(0)];
    ExamplePoint p = DesignPoint(row.cycle, T0 + row.ambC);
    p.Inputs.EtaSubcooler = row.effectiveness;
    p.Inputs.DTshSubcooler = row.superheat_K;
    if (row.acLoad_W > 0.0) {
        p.Inputs.QeReqIT = row.acLoad_W;
        p.Stages.push_back({CSOLVER_STAGE_IT, {InjectionAcCompressor}});
    }
    const Project project = Create(s, p);
    for (auto _ : state) {
        CalculateOrFail(state, s, project, p.Inputs);
        ReadEverything(s, project.id);
    }
    s.ProjectClose(project.id);
    state.SetLabel(row.name);
}
BENCHMARK(BM_InjectionPoint)
    ->DenseRange(0, static_cast<int>(std::size(InjectionPoints)) - 1)
    ->Unit(benchmark::kMillisecond);

// A seasonal year of the standard booster: ambient bins -20 to 40 °C in 5 K
// steps, by day at the design loads and by night at 60 %, 26 jobs, every read.
void BM_SeasonalYear(benchmark::State& state)
{
    const SolverFunctions& s = Library().functions();
    const Project project = Create(s, DesignPoint(STANDARD_BOOSTER));
    for (auto _ : state) {
        for (int bin = -20; bin <= 40; bin += 5) {
            for (const double share : {1.0, 0.6}) {
                CSolverCycleInputs in = DesignPoint(STANDARD_BOOSTER, T0 + bin).Inputs;
                in.QeReqMT *= share;
                in.QeReqLT *= share;
                CalculateOrFail(state, s, project, in);
                ReadEverything(s, project.id);
            }
        }
    }
    s.ProjectClose(project.id);
}
BENCHMARK(BM_SeasonalYear)->Unit(benchmark::kMillisecond);

} // namespace
