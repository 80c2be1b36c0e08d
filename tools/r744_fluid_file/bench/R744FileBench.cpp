// The fluid library's main exports on the shipped R744 file against the
// solver's own R744 model, on the same points: saturation from T, properties
// from (T, v), T and v from (p, h), and a 250-point isotherm of the pressure-
// enthalpy diagram (pmin to 150 bar at 0 C) through the volume exports and
// back through Tv_L_hp and Tv_V_hp.

#include "refrigerants/r744/RefrigR744.h"

#include "SharedLibrary/FluidFolder.h"
#include "vaprix/vaprix.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace {

// Fluid name handed to every library export in this file; the solver benchmarks take no name
// because they hold a model object.
constexpr const char* kR744 = "R744";

//! Loads the shipped file once, outside every timed loop.
void load_shipped_file()
{
    // The lambda runs on the first call only, so every library benchmark can call this function
    // and later calls cost just the check of the static. If it throws, the static stays
    // uninitialised and the next call tries again.
    static const bool loaded = [] {
        const std::filesystem::path folder = std::filesystem::path(VAPRIX::executable_path()) / "VAPRIX_FLUIDS";
        double T = 0.0;
        // The order matters: the folder has to be set before a fluid is looked up in it, and ||
        // keeps it so. T_crit serves as a probe that the R744 file can be read; its value is
        // dropped and only the return code counts, 0 being success.
        if (set_fluid_path(folder.c_str()) != 0 || T_crit(kR744, &T) != 0) {
            throw std::runtime_error("the R744 fluid file is not in " + folder.string());
        }
        return true;
    }();
    (void)loaded;
}

const glacimo::TRefrigR744& solver_model()
{
    // One model, built on first use, serves both the state lists and the solver benchmarks, so the
    // states come from the same equations that are then timed.
    static const glacimo::TRefrigR744 model;
    return model;
}

//! Saturation temperatures -50 .. 25 C. Units: K.
const std::vector<double>& saturation_temperatures()
{
    static const std::vector<double> Ts = [] {
        std::vector<double> t;
        for (int k = 0; k < 64; ++k) {
            // Dividing by 63 makes both ends exact: k = 0 gives 223.15 K and k = 63 gives 298.15
            // K, in steps of about 1.19 K. The top stays below the critical temperature, so both
            // saturation lines exist at each point.
            t.push_back(223.15 + 75.0 * k / 63.0);
        }
        return t;
    }();
    return Ts;
}

//! A state of T (K), v (m3/kg), p (Pa) and h (J/kg) from the solver's model.
struct State {
    // h is evaluated from T and v, and v is the model's volume at T and p, so (T, v) and (h, p)
    // describe the same state and either pair can be the input of a benchmark.
    double T, v, p, h;
    bool liquid;
};

//! Single-phase states: vapour of the low-pressure side and gas-cooler gas,
//! liquid and dense supercritical gas-cooler outlets (of 64 candidates).
const std::vector<State>& states(bool liquid)
{
    static const std::vector<State> all = [] {
        const glacimo::TRefrigR744& m = solver_model();
        std::vector<State> s;
        for (int k = 0; k < 32; ++k) {
            const double T_vap = 253.15 + 140.0 * k / 31.0;
            // Below 300 K, 60 % of the saturation pressure keeps the state superheated; above it
            // the pressure is a fixed supercritical 90 bar. With steps of 140/31 = 4.52 K the
            // switch falls between k = 10 (298.3 K) and k = 11 (302.8 K), so PDewT is asked only
            // below the critical temperature.
            const double p_vap = T_vap < 300.0 ? 0.6 * m.PDewT(T_vap) : 9e6;
            const double v_vap = m.VTP(T_vap, p_vap, 1, -1.0);
            s.push_back({T_vap, v_vap, p_vap, m.HTV(T_vap, v_vap, 1), false});
            // Runs from 243.15 to 313.15 K at 100 bar, so the cold candidates are compressed
            // liquid and the last few lie above the critical temperature as dense gas.
            const double T_liq = 243.15 + 70.0 * k / 31.0;
            const double p_liq = 10e6;
            const double v_liq = m.VLiqTP(T_liq, p_liq, -1.0);
            s.push_back({T_liq, v_liq, p_liq, m.HTV(T_liq, v_liq, 1), true});
        }
        return s;
    }();
    // The vapour set keeps the states that are vapour or gas for the library
    // as well (v >= v_crit): the model's vapour branch at 90 bar just above
    // 300 K gives dense states (v < v_crit), which the library counts as
    // liquid, and whose vapour inversion ends at its iteration limit.
    static const std::vector<State> vapour = [] {
        std::vector<State> s;
        for (const State& x : all) {
            if (!x.liquid && x.v >= solver_model().VCK()) {
                s.push_back(x);
            }
        }
        return s;
    }();
    static const std::vector<State> liquid_states = [] {
        std::vector<State> s;
        for (const State& x : all) {
            // Mirror of the vapour filter. A candidate built as liquid with v at or above v_crit
            // is dropped, not moved to the vapour list, so a list can hold fewer than 32 states.
            if (x.liquid && x.v < solver_model().VCK()) {
                s.push_back(x);
            }
        }
        return s;
    }();
    // Both lists are built together on the first call, whichever is asked for. They live until the
    // program ends, so callers may keep the reference and loop over it without a copy.
    return liquid ? liquid_states : vapour;
}

// ---- Saturation from T

template <unsigned short (*Export)(const char*, double, double*)>
void BM_Library_SaturationFromT(benchmark::State& state)
{
    load_shipped_file();
    for (auto _ : state) {
        for (const double T : saturation_temperatures()) {
            double out = 0.0;
            // Export is a template argument, so each export gets its own instantiation. The return
            // code and the output value are both marked as used, which keeps the compiler from
            // discarding the work.
            benchmark::DoNotOptimize(Export(kR744, T, &out));
            benchmark::DoNotOptimize(out);
        }
    }
    // Items are single property calls, 64 per iteration, so the items rate compares directly with
    // the solver benchmarks, which count the same way.
    state.SetItemsProcessed(state.iterations() * saturation_temperatures().size());
}
BENCHMARK_TEMPLATE(BM_Library_SaturationFromT, p_D_T)->Name("Library/p_D_T");
BENCHMARK_TEMPLATE(BM_Library_SaturationFromT, v_B_T)->Name("Library/v_B_T");
BENCHMARK_TEMPLATE(BM_Library_SaturationFromT, v_D_T)->Name("Library/v_D_T");
BENCHMARK_TEMPLATE(BM_Library_SaturationFromT, h_B_T)->Name("Library/h_B_T");
BENCHMARK_TEMPLATE(BM_Library_SaturationFromT, h_D_T)->Name("Library/h_D_T");

// Solver side of the saturation comparison, with the same temperatures and item count as the
// library side. Each lambda passed as f has its own type and so its own instantiation, which lets
// the compiler inline it.
template <class F>
void solver_saturation(benchmark::State& state, F f)
{
    for (auto _ : state) {
        for (const double T : saturation_temperatures()) {
            benchmark::DoNotOptimize(f(solver_model(), T));
        }
    }
    state.SetItemsProcessed(state.iterations() * saturation_temperatures().size());
}
void BM_Solver_PDewT(benchmark::State& s)
{
    solver_saturation(s, [](const glacimo::TRefrigR744& m, double T) { return m.PDewT(T); });
}
void BM_Solver_VBubT(benchmark::State& s)
{
    solver_saturation(s, [](const glacimo::TRefrigR744& m, double T) { return m.VBubT(T); });
}
void BM_Solver_VDewT(benchmark::State& s)
{
    solver_saturation(s, [](const glacimo::TRefrigR744& m, double T) { return m.VDewT(T, -1.0); });
}
void BM_Solver_HBubT(benchmark::State& s)
{
    solver_saturation(s, [](const glacimo::TRefrigR744& m, double T) { return m.HBubT(T, -1.0); });
}
void BM_Solver_HDewT(benchmark::State& s)
{
    solver_saturation(s, [](const glacimo::TRefrigR744& m, double T) { return m.HDewT(T, -1.0); });
}
BENCHMARK(BM_Solver_PDewT)->Name("Solver/PDewT");
BENCHMARK(BM_Solver_VBubT)->Name("Solver/VBubT");
BENCHMARK(BM_Solver_VDewT)->Name("Solver/VDewT");
BENCHMARK(BM_Solver_HBubT)->Name("Solver/HBubT");
BENCHMARK(BM_Solver_HDewT)->Name("Solver/HDewT");

// ---- Properties from (T, v)

template <unsigned short (*Export)(const char*, double, double, double*), bool Liquid>
void BM_Library_FromTv(benchmark::State& state)
{
    load_shipped_file();
    for (auto _ : state) {
        for (const State& s : states(Liquid)) {
            double out = 0.0;
            benchmark::DoNotOptimize(Export(kR744, s.T, s.v, &out));
            benchmark::DoNotOptimize(out);
        }
    }
    state.SetItemsProcessed(state.iterations() * states(Liquid).size());
}
// The flag selects the state list and has to match the region of the export: false with the V
// exports, true with the L exports. A mismatch would still compile and would time the export on
// states of the other side.
BENCHMARK_TEMPLATE(BM_Library_FromTv, p_V_Tv, false)->Name("Library/p_V_Tv");
BENCHMARK_TEMPLATE(BM_Library_FromTv, h_V_Tv, false)->Name("Library/h_V_Tv");
BENCHMARK_TEMPLATE(BM_Library_FromTv, s_V_Tv, false)->Name("Library/s_V_Tv");
BENCHMARK_TEMPLATE(BM_Library_FromTv, p_L_Tv, true)->Name("Library/p_L_Tv");
BENCHMARK_TEMPLATE(BM_Library_FromTv, h_L_Tv, true)->Name("Library/h_L_Tv");
BENCHMARK_TEMPLATE(BM_Library_FromTv, s_L_Tv, true)->Name("Library/s_L_Tv");

// What selects the property: 0 is pressure, 1 is enthalpy and any other value is entropy. Both
// parameters are compile-time constants, so the selection need not cost anything in the loop.
template <int What, bool Liquid>
void BM_Solver_FromTv(benchmark::State& state)
{
    const glacimo::TRefrigR744& m = solver_model();
    for (auto _ : state) {
        for (const State& s : states(Liquid)) {
            // The model's branch argument is 0 for liquid and 1 for vapour, the reverse of the
            // Liquid flag.
            const std::uint8_t branch = Liquid ? 0 : 1;
            benchmark::DoNotOptimize(What == 0   ? m.PTV(s.T, s.v, branch)
                                     : What == 1 ? m.HTV(s.T, s.v, branch)
                                                 : m.STV(s.T, s.v, branch));
        }
    }
    state.SetItemsProcessed(state.iterations() * states(Liquid).size());
}
BENCHMARK_TEMPLATE(BM_Solver_FromTv, 0, false)->Name("Solver/PTV vapour");
BENCHMARK_TEMPLATE(BM_Solver_FromTv, 1, false)->Name("Solver/HTV vapour");
BENCHMARK_TEMPLATE(BM_Solver_FromTv, 2, false)->Name("Solver/STV vapour");
BENCHMARK_TEMPLATE(BM_Solver_FromTv, 0, true)->Name("Solver/PTV liquid");
BENCHMARK_TEMPLATE(BM_Solver_FromTv, 1, true)->Name("Solver/HTV liquid");
BENCHMARK_TEMPLATE(BM_Solver_FromTv, 2, true)->Name("Solver/STV liquid");

// ---- T and v from (p, h)

template <bool Liquid>
void BM_Library_Tv_hp(benchmark::State& state)
{
    load_shipped_file();
    for (auto _ : state) {
        for (const State& s : states(Liquid)) {
            double T = 0.0;
            double v = 0.0;
            // The enthalpy comes before the pressure in both exports. h and p stem from the
            // solver's model while the library inverts its own fitted equations, so T may differ
            // slightly from s.T.
            benchmark::DoNotOptimize((Liquid ? Tv_L_hp : Tv_V_hp)(kR744, s.h, s.p, &T, &v));
            benchmark::DoNotOptimize(T);
        }
    }
    state.SetItemsProcessed(state.iterations() * states(Liquid).size());
}
BENCHMARK_TEMPLATE(BM_Library_Tv_hp, false)->Name("Library/Tv_V_hp");
BENCHMARK_TEMPLATE(BM_Library_Tv_hp, true)->Name("Library/Tv_L_hp");

template <bool Liquid>
void BM_Solver_TVHP(benchmark::State& state)
{
    const glacimo::TRefrigR744& m = solver_model();
    for (auto _ : state) {
        for (const State& s : states(Liquid)) {
            double T = 0.0;
            double v = 0.0;
            // T and v are output references, set to zero afresh for each state so that no result
            // is carried over from the state before.
            m.TVHP(s.h, s.p, T, v, Liquid ? 0 : 1, -1.0, -1.0);
            benchmark::DoNotOptimize(T);
        }
    }
    state.SetItemsProcessed(state.iterations() * states(Liquid).size());
}
BENCHMARK_TEMPLATE(BM_Solver_TVHP, false)->Name("Solver/TVHP vapour");
BENCHMARK_TEMPLATE(BM_Solver_TVHP, true)->Name("Solver/TVHP liquid");

// ---- A 250-point isotherm at 0 C from pmin to 150 bar

//! Points (p in Pa, liquid flag) of the isotherm, split at the saturation
//! pressure as the diagram splits it.
struct IsothermPoint {
    double p;
    bool liquid;
    double h; // from the library, for the way back
};

// Fills the list that all four isotherm benchmarks share: pressure gives the side, the side picks
// the volume export, and that volume gives the enthalpy. It loads the file itself, so its callers
// need not.
std::vector<IsothermPoint> isotherm_points()
{
    load_shipped_file();
    const double T = 273.15;
    double p_low = 0.0;
    double p_sat = 0.0;
    pmin(kR744, &p_low);
    p_D_T(kR744, T, &p_sat);
    std::vector<IsothermPoint> points;
    const int n = 250;
    for (int j = 0; j < n; ++j) {
        // Even steps in pressure, from the file's lower limit at j = 0 to 150 bar at j = 249. With
        // a limit near 5 bar the step is about 145/249 = 0.58 bar; saturation at 0 C lies near 35
        // bar, so roughly the first fifty points are vapour and the rest, about four fifths,
        // weight the timing towards the liquid exports.
        const double p = p_low + (15e6 - p_low) * j / (n - 1);
        // A pressure equal to p_sat counts as vapour. h stays 0 until the enthalpy export below
        // fills it.
        IsothermPoint point{p, p > p_sat, 0.0};
        double v = 0.0;
        (point.liquid ? v_L_Tp : v_V_Tp)(kR744, T, p, &v);
        (point.liquid ? h_L_Tv : h_V_Tv)(kR744, T, v, &point.h);
        points.push_back(point);
    }
    return points;
}

void BM_Library_IsothermFromTp(benchmark::State& state)
{
    // The points are prepared before the loop, so building them is not timed.
    const std::vector<IsothermPoint> points = isotherm_points();
    for (auto _ : state) {
        for (const IsothermPoint& point : points) {
            double v = 0.0;
            double h = 0.0;
            (point.liquid ? v_L_Tp : v_V_Tp)(kR744, 273.15, point.p, &v);
            (point.liquid ? h_L_Tv : h_V_Tv)(kR744, 273.15, v, &h);
            benchmark::DoNotOptimize(h);
        }
    }
    // One item is one diagram point, which here costs two export calls, volume and then enthalpy.
    state.SetItemsProcessed(state.iterations() * points.size());
}
BENCHMARK(BM_Library_IsothermFromTp)->Name("Library/isotherm 250 points v_?_Tp + h_?_Tv");

void BM_Library_IsothermTv_hp(benchmark::State& state)
{
    const std::vector<IsothermPoint> points = isotherm_points();
    for (auto _ : state) {
        for (const IsothermPoint& point : points) {
            double T = 0.0;
            double v = 0.0;
            (point.liquid ? Tv_L_hp : Tv_V_hp)(kR744, point.h, point.p, &T, &v);
            // The enthalpy was produced by the library at 273.15 K, so this is the library's own
            // round trip, on the side recorded in the point.
            benchmark::DoNotOptimize(T);
        }
    }
    state.SetItemsProcessed(state.iterations() * points.size());
}
BENCHMARK(BM_Library_IsothermTv_hp)->Name("Library/isotherm 250 points Tv_L_hp + Tv_V_hp");

void BM_Solver_IsothermFromTp(benchmark::State& state)
{
    const std::vector<IsothermPoint> points = isotherm_points();
    const glacimo::TRefrigR744& m = solver_model();
    for (auto _ : state) {
        for (const IsothermPoint& point : points) {
            // A single HTP call covers the volume and enthalpy steps that take two exports in the
            // library. The side still comes from the library's saturation pressure, so both
            // benchmarks split the isotherm at the same point.
            benchmark::DoNotOptimize(m.HTP(273.15, point.p, point.liquid ? 0 : 1, -1.0));
        }
    }
    state.SetItemsProcessed(state.iterations() * points.size());
}
BENCHMARK(BM_Solver_IsothermFromTp)->Name("Solver/isotherm 250 points HTP");

void BM_Solver_IsothermTVHP(benchmark::State& state)
{
    const std::vector<IsothermPoint> points = isotherm_points();
    const glacimo::TRefrigR744& m = solver_model();
    for (auto _ : state) {
        for (const IsothermPoint& point : points) {
            double T = 0.0;
            double v = 0.0;
            // The enthalpy comes from the library, not from this model, so the solver inverts a
            // slightly different value from its own and T need not return to exactly 273.15 K.
            m.TVHP(point.h, point.p, T, v, point.liquid ? 0 : 1, -1.0, -1.0);
            benchmark::DoNotOptimize(T);
        }
    }
    state.SetItemsProcessed(state.iterations() * points.size());
}
BENCHMARK(BM_Solver_IsothermTVHP)->Name("Solver/isotherm 250 points TVHP");

} // namespace
