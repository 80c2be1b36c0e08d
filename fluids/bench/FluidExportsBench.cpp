// Cost of the fluid exports the desktop program calls, on the shipped R744
// fluid file of the application folder: saturation, properties of (T, v) and
// the p-h and p-s inversions in each region, each through the whole export
// (look-up under the registry lock, computation, result mapping).

#include "platform/ApplicationFolder.h"
#include "vaprix/vaprix.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr const char* kFluid = "R744";

//! One state of a region: temperature (K), specific volume (m3/kg) and the
//! pressure (Pa), specific enthalpy (J/kg) and specific entropy (J/(kg K)) the
//! library gives for it.
struct RegionState {
    double T = 0.0;
    double v = 0.0;
    double p = 0.0;
    double h = 0.0;
    double s = 0.0;
};

//! Sets the fluid folder of the application folder once; false when the
//! fluid file is missing or cannot be loaded.
bool fluid_ready()
{
    static const bool ready = [] {
        const std::string folder = glacimo::platform::inApplicationFolder("VAPRIX_FLUIDS");
        double Tc = 0.0;
        return set_fluid_path(folder.c_str()) == 0 && T_crit(kFluid, &Tc) == 0;
    }();
    return ready;
}

//! Fills p, h and s of (T, v) with the automatic-region exports.
bool complete(RegionState& state)
{
    return p_Tv(kFluid, state.T, state.v, &state.p) == 0 && h_Tv(kFluid, state.T, state.v, &state.h) == 0 &&
           s_Tv(kFluid, state.T, state.v, &state.s) == 0;
}

//! Compressed liquid at 280 K and 6 MPa (saturation near 4.2 MPa).
bool liquid_state(RegionState& state)
{
    state.T = 280.0;
    return v_L_Tp(kFluid, state.T, 6e6, &state.v) == 0 && complete(state);
}

//! Wet vapour of quality 0.5 at -10 C, an evaporator state.
bool twophase_state(RegionState& state)
{
    state.T = 263.15;
    return v_TP_Tx(kFluid, state.T, 0.5, &state.v) == 0 && p_TP_Tv(kFluid, state.T, state.v, &state.p) == 0 &&
           h_TP_Tv(kFluid, state.T, state.v, &state.h) == 0 && s_TP_Tv(kFluid, state.T, state.v, &state.s) == 0;
}

//! Superheated vapour at 330 K and 3 MPa, a compressor discharge state.
bool vapour_state(RegionState& state)
{
    state.T = 330.0;
    return v_V_Tp(kFluid, state.T, 3e6, &state.v) == 0 && complete(state);
}

//! Supercritical gas-cooler state at 310 K and 9 MPa.
bool gas_cooler_state(RegionState& state)
{
    state.T = 310.0;
    return v_Tp(kFluid, state.T, 9e6, &state.v) == 0 && complete(state);
}

using StateSetup = bool (*)(RegionState&);
using PairExport = unsigned short (*)(const char*, double, double, double*, double*);

//! The state of `setup`, or a skipped benchmark.
bool prepare(benchmark::State& bench, StateSetup setup, RegionState& state)
{
    if (!fluid_ready()) {
        bench.SkipWithError("VAPRIX_FLUIDS/R744.ref of the application folder cannot be loaded");
        return false;
    }
    if (!setup(state)) {
        bench.SkipWithError("the state of this region cannot be computed");
        return false;
    }
    return true;
}

void BM_SaturationPressureFromTemperature(benchmark::State& bench)
{
    if (!fluid_ready()) {
        bench.SkipWithError("VAPRIX_FLUIDS/R744.ref of the application folder cannot be loaded");
        return;
    }
    double p = 0.0;
    for (auto _ : bench) {
        benchmark::DoNotOptimize(p_B_T(kFluid, 263.15, &p));
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_SaturationPressureFromTemperature);

void BM_SaturationTemperatureFromPressure(benchmark::State& bench)
{
    if (!fluid_ready()) {
        bench.SkipWithError("VAPRIX_FLUIDS/R744.ref of the application folder cannot be loaded");
        return;
    }
    double T = 0.0;
    for (auto _ : bench) {
        benchmark::DoNotOptimize(T_B_p(kFluid, 2.65e6, &T));
        benchmark::DoNotOptimize(T);
    }
}
BENCHMARK(BM_SaturationTemperatureFromPressure);

void BM_DewEnthalpyFromTemperature(benchmark::State& bench)
{
    if (!fluid_ready()) {
        bench.SkipWithError("VAPRIX_FLUIDS/R744.ref of the application folder cannot be loaded");
        return;
    }
    double h = 0.0;
    for (auto _ : bench) {
        benchmark::DoNotOptimize(h_D_T(kFluid, 263.15, &h));
        benchmark::DoNotOptimize(h);
    }
}
BENCHMARK(BM_DewEnthalpyFromTemperature);

//! h of (T, v) with the region found from the state.
void BM_EnthalpyOfTv(benchmark::State& bench, StateSetup setup)
{
    RegionState state;
    if (!prepare(bench, setup, state)) {
        return;
    }
    double h = 0.0;
    for (auto _ : bench) {
        benchmark::DoNotOptimize(h_Tv(kFluid, state.T, state.v, &h));
        benchmark::DoNotOptimize(h);
    }
}
BENCHMARK_CAPTURE(BM_EnthalpyOfTv, liquid, liquid_state);
BENCHMARK_CAPTURE(BM_EnthalpyOfTv, twophase, twophase_state);
BENCHMARK_CAPTURE(BM_EnthalpyOfTv, vapour, vapour_state);
BENCHMARK_CAPTURE(BM_EnthalpyOfTv, gas_cooler, gas_cooler_state);

//! p of (T, v) from the region's own export: the liquid surface, the
//! equation of state.
void BM_PressureOfLiquidTv(benchmark::State& bench)
{
    RegionState state;
    if (!prepare(bench, liquid_state, state)) {
        return;
    }
    double p = 0.0;
    for (auto _ : bench) {
        benchmark::DoNotOptimize(p_L_Tv(kFluid, state.T, state.v, &p));
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_PressureOfLiquidTv);

void BM_PressureOfVapourTv(benchmark::State& bench)
{
    RegionState state;
    if (!prepare(bench, vapour_state, state)) {
        return;
    }
    double p = 0.0;
    for (auto _ : bench) {
        benchmark::DoNotOptimize(p_V_Tv(kFluid, state.T, state.v, &p));
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_PressureOfVapourTv);

//! (T, v) from (h, p) through `inversion`.
void BM_StateFromEnthalpyAndPressure(benchmark::State& bench, StateSetup setup, PairExport inversion)
{
    RegionState state;
    if (!prepare(bench, setup, state)) {
        return;
    }
    double T = 0.0;
    double v = 0.0;
    if (inversion(kFluid, state.h, state.p, &T, &v) != 0) {
        bench.SkipWithError("the inversion fails at this state");
        return;
    }
    for (auto _ : bench) {
        benchmark::DoNotOptimize(inversion(kFluid, state.h, state.p, &T, &v));
        benchmark::DoNotOptimize(T);
    }
}
BENCHMARK_CAPTURE(BM_StateFromEnthalpyAndPressure, Tv_L_hp, liquid_state, Tv_L_hp);
BENCHMARK_CAPTURE(BM_StateFromEnthalpyAndPressure, Tv_TP_hp, twophase_state, Tv_TP_hp);
BENCHMARK_CAPTURE(BM_StateFromEnthalpyAndPressure, Tv_V_hp, vapour_state, Tv_V_hp);
BENCHMARK_CAPTURE(BM_StateFromEnthalpyAndPressure, Tv_hp_liquid, liquid_state, Tv_hp);
BENCHMARK_CAPTURE(BM_StateFromEnthalpyAndPressure, Tv_hp_twophase, twophase_state, Tv_hp);
BENCHMARK_CAPTURE(BM_StateFromEnthalpyAndPressure, Tv_hp_vapour, vapour_state, Tv_hp);
BENCHMARK_CAPTURE(BM_StateFromEnthalpyAndPressure, Tv_hp_gas_cooler, gas_cooler_state, Tv_hp);

//! (T, v) from (p, s) through `inversion`.
void BM_StateFromPressureAndEntropy(benchmark::State& bench, StateSetup setup, PairExport inversion)
{
    RegionState state;
    if (!prepare(bench, setup, state)) {
        return;
    }
    double T = 0.0;
    double v = 0.0;
    if (inversion(kFluid, state.p, state.s, &T, &v) != 0) {
        bench.SkipWithError("the inversion fails at this state");
        return;
    }
    for (auto _ : bench) {
        benchmark::DoNotOptimize(inversion(kFluid, state.p, state.s, &T, &v));
        benchmark::DoNotOptimize(T);
    }
}
BENCHMARK_CAPTURE(BM_StateFromPressureAndEntropy, Tv_L_ps, liquid_state, Tv_L_ps);
BENCHMARK_CAPTURE(BM_StateFromPressureAndEntropy, Tv_TP_ps, twophase_state, Tv_TP_ps);
BENCHMARK_CAPTURE(BM_StateFromPressureAndEntropy, Tv_V_ps, vapour_state, Tv_V_ps);
BENCHMARK_CAPTURE(BM_StateFromPressureAndEntropy, Tv_ps_liquid, liquid_state, Tv_ps);
BENCHMARK_CAPTURE(BM_StateFromPressureAndEntropy, Tv_ps_twophase, twophase_state, Tv_ps);
BENCHMARK_CAPTURE(BM_StateFromPressureAndEntropy, Tv_ps_vapour, vapour_state, Tv_ps);
BENCHMARK_CAPTURE(BM_StateFromPressureAndEntropy, Tv_ps_gas_cooler, gas_cooler_state, Tv_ps);

//! The export layer alone: look-up under the lock and one field copy.
void BM_CriticalTemperatureLookUp(benchmark::State& bench)
{
    if (!fluid_ready()) {
        bench.SkipWithError("VAPRIX_FLUIDS/R744.ref of the application folder cannot be loaded");
        return;
    }
    double Tc = 0.0;
    for (auto _ : bench) {
        benchmark::DoNotOptimize(T_crit(kFluid, &Tc));
        benchmark::DoNotOptimize(Tc);
    }
}
BENCHMARK(BM_CriticalTemperatureLookUp);

} // namespace
