// R744 property calls through the refrigerant wrapper, in SI as the cycle
// calculations make them: saturation pressure from temperature, enthalpy from
// temperature and volume, and temperature from pressure and enthalpy.

#include "refrigerants/wrapper/RefrigerantWrapper.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>

namespace {

using glacimo::TRefrigerantWrapper;

TRefrigerantWrapper& R744()
{
    static TRefrigerantWrapper wrapper("R744", false, "", "");
    return wrapper;
}

// Saturation temperatures from -50 °C to 30 °C. Units: K.
constexpr std::array<double, 5> kSaturationT{223.15, 243.15, 263.15, 283.15, 303.15};

void BM_PDewT(benchmark::State& state)
{
    const TRefrigerantWrapper& wrapper = R744();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(wrapper.PDewT(kSaturationT[i++ % kSaturationT.size()]));
    }
}
BENCHMARK(BM_PDewT);

// Vapour and supercritical states (T in K, v in m3/kg).
constexpr std::array<std::array<double, 2>, 4> kTV{{{263.15, 0.02}, {300.0, 0.01}, {320.0, 0.004}, {400.0, 0.01}}};

void BM_HTV(benchmark::State& state)
{
    const TRefrigerantWrapper& wrapper = R744();
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& tv = kTV[i++ % kTV.size()];
        benchmark::DoNotOptimize(wrapper.HTV(tv[0], tv[1], 1));
    }
}
BENCHMARK(BM_HTV);

// Gas-cooler and suction states given by (p, h), solved for T and v without
// a guess. Units: Pa, J/kg.
void BM_TVHP(benchmark::State& state)
{
    const TRefrigerantWrapper& wrapper = R744();
    const std::array<std::array<double, 2>, 3> states{{{9e6, wrapper.HTP(308.15, 9e6, 1, -1)},
                                                       {2.6e6, wrapper.HTP(273.15, 2.6e6, 1, -1)},
                                                       {1.2e7, wrapper.HTP(390.0, 1.2e7, 1, -1)}}};
    for (const auto& ph : states) {
        double T = 0.0;
        double V = 0.0;
        wrapper.TVHP(ph[1], ph[0], T, V, 1, -1, -1);
        if (T == glacimo::NotDefValue) {
            state.SkipWithError("TVHP did not converge");
            return;
        }
    }
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& ph = states[i++ % states.size()];
        double T = 0.0;
        double V = 0.0;
        wrapper.TVHP(ph[1], ph[0], T, V, 1, -1, -1);
        benchmark::DoNotOptimize(T);
        benchmark::DoNotOptimize(V);
    }
}
BENCHMARK(BM_TVHP);

} // namespace
