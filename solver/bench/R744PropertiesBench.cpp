//! Speed of direct R744 model calls on the main road of a cycle calculation:
//! saturation pressure from temperature, enthalpy from temperature and volume,
//! temperature from pressure and enthalpy.

#include "refrigerants/r744/RefrigR744.h"

#include <benchmark/benchmark.h>

namespace glacimo {
namespace {

void BM_R744_PDewT(benchmark::State& state)
{
    const TRefrigR744 r;
    double T = 263.15;
    for (auto _ : state) {
        benchmark::DoNotOptimize(r.PDewT(T));
        T = T < 300.0 ? T + 0.37 : 263.15;
    }
}
BENCHMARK(BM_R744_PDewT);

void BM_R744_HTV(benchmark::State& state)
{
    const TRefrigR744 r;
    double T = 263.15;
    for (auto _ : state) {
        benchmark::DoNotOptimize(r.HTV(T, 0.01, 1));
        T = T < 400.0 ? T + 0.37 : 263.15;
    }
}
BENCHMARK(BM_R744_HTV);

//! Temperature from pressure and enthalpy by the two-dimensional Newton
//! iteration, on states of a gas cooler, a suction line and a liquid line.
void BM_R744_TVHP(benchmark::State& state)
{
    const TRefrigR744 r;
    struct Point {
        double P, H;
        std::uint8_t xLiqGas;
    };
    const Point points[] = {
        {9e6, r.HTP(330.0, 9e6, 1, -1), 1},
        {2.6e6, r.HTP(270.0, 2.6e6, 1, -1), 1},
        {3.5e6, r.HTP(265.0, 3.5e6, 0, -1), 0},
    };
    std::size_t i = 0;
    for (auto _ : state) {
        const Point& p = points[i];
        double T = 0.0;
        double V = 0.0;
        r.TVHP(p.H, p.P, T, V, p.xLiqGas, -1, -1);
        benchmark::DoNotOptimize(T);
        i = (i + 1) % 3;
    }
}
BENCHMARK(BM_R744_TVHP);

//! Enthalpy from temperature and pressure (the volume iteration and HTV).
void BM_R744_HTP(benchmark::State& state)
{
    const TRefrigR744 r;
    for (auto _ : state) {
        benchmark::DoNotOptimize(r.HTP(330.0, 9e6, 1, -1));
    }
}
BENCHMARK(BM_R744_HTP);

} // namespace
} // namespace glacimo
