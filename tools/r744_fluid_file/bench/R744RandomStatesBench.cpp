// Time per call of the fluid library's most used state functions on the
// shipped R744 file, over random states of the plant region (5 to 150 bar,
// -55 to 150 C) in every region: subcooled and supercritical liquid, vapour
// and gas, and two-phase states with x in 0..1. Each call is timed on its
// own, and the median and the 99th percentile per call are reported as the
// counters median_us and p99_us (with the share of calls that answered 0).

#include "SharedLibrary/FluidFolder.h"
#include "vaprix/vaprix.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <vector>

namespace {

constexpr const char* kR744 = "R744";
constexpr std::size_t kStates = 4000;
//! Plant region. Units: Pa, K.
constexpr double kPLow = 5e5;
constexpr double kPHigh = 150e5;
constexpr double kTLow = 218.15;
constexpr double kTHigh = 423.15;

void load_shipped_file()
{
    static const bool loaded = [] {
        const std::filesystem::path folder = std::filesystem::path(VAPRIX::executable_path()) / "VAPRIX_FLUIDS";
        double T = 0.0;
        if (set_fluid_path(folder.c_str()) != 0 || T_crit(kR744, &T) != 0) {
            throw std::runtime_error("the R744 fluid file is not in " + folder.string());
        }
        return true;
    }();
    (void)loaded;
}

//! One random state with its inputs for every timed function. Units: SI.
struct State {
    double T, p, h, s;
};

//! Single-phase states from random (T, p) and two-phase states from a random
//! saturation temperature and quality, one in four; the same on every run.
const std::vector<State>& all_states()
{
    static const std::vector<State> states = [] {
        load_shipped_file();
        std::mt19937_64 random(20261214);
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        double T_c = 0.0;
        T_crit(kR744, &T_c);
        std::vector<State> out;
        while (out.size() < kStates) {
            State state{};
            if (out.size() % 4 == 3) {
                // Two-phase: saturation at 5 bar .. T_crit - 0.5 K.
                double T_low = 0.0;
                T_B_p(kR744, kPLow, &T_low);
                const double T = T_low + (T_c - 0.5 - T_low) * unit(random);
                const double x = unit(random);
                double p = 0.0, h_B = 0.0, h_D = 0.0, s_B = 0.0, s_D = 0.0;
                if (p_B_T(kR744, T, &p) != 0 || h_B_T(kR744, T, &h_B) != 0 || h_D_T(kR744, T, &h_D) != 0 ||
                    s_B_T(kR744, T, &s_B) != 0 || s_D_T(kR744, T, &s_D) != 0) {
                    continue;
                }
                state = {T, p, h_B + x * (h_D - h_B), s_B + x * (s_D - s_B)};
            } else {
                const double T = kTLow + (kTHigh - kTLow) * unit(random);
                const double p = kPLow + (kPHigh - kPLow) * unit(random);
                double v = 0.0;
                double h = 0.0;
                double s = 0.0;
                if (v_Tp(kR744, T, p, &v) != 0 || h_Tv(kR744, T, v, &h) != 0 || s_Tv(kR744, T, v, &s) != 0) {
                    continue;
                }
                state = {T, p, h, s};
            }
            out.push_back(state);
        }
        return out;
    }();
    return states;
}

//! The two-phase states only (inputs of Tv_TP_hp).
const std::vector<State>& two_phase_states()
{
    static const std::vector<State> states = [] {
        std::vector<State> out;
        for (std::size_t k = 3; k < all_states().size(); k += 4) {
            out.push_back(all_states()[k]);
        }
        return out;
    }();
    return states;
}

//! Times `call`(state) once per state and iteration; reports the median and
//! the 99th percentile per call in microseconds and the share answered 0.
template <typename Call>
void time_calls(benchmark::State& bench, const std::vector<State>& states, Call call)
{
    using Clock = std::chrono::steady_clock;
    std::vector<double> ns;
    ns.reserve(states.size() * 8);
    std::size_t answered = 0;
    std::size_t calls = 0;
    for (auto _ : bench) {
        for (const State& state : states) {
            const Clock::time_point start = Clock::now();
            const unsigned short result = call(state);
            const Clock::time_point end = Clock::now();
            benchmark::DoNotOptimize(result);
            ns.push_back(std::chrono::duration<double, std::nano>(end - start).count());
            answered += result == 0 ? 1 : 0;
            ++calls;
        }
    }
    std::sort(ns.begin(), ns.end());
    const auto quantile = [&ns](double q) {
        return ns[std::min(ns.size() - 1, static_cast<std::size_t>(q * ns.size()))] * 1e-3;
    };
    bench.counters["median_us"] = quantile(0.5);
    bench.counters["p99_us"] = quantile(0.99);
    bench.counters["answered"] = static_cast<double>(answered) / static_cast<double>(calls);
    bench.SetItemsProcessed(static_cast<std::int64_t>(calls));
}

void BM_v_Tp(benchmark::State& bench)
{
    time_calls(bench, all_states(), [](const State& s) {
        double v = 0.0;
        return v_Tp(kR744, s.T, s.p, &v);
    });
}

void BM_Tv_hp(benchmark::State& bench)
{
    time_calls(bench, all_states(), [](const State& s) {
        double T = 0.0;
        double v = 0.0;
        return Tv_hp(kR744, s.h, s.p, &T, &v);
    });
}

void BM_Tv_ps(benchmark::State& bench)
{
    time_calls(bench, all_states(), [](const State& s) {
        double T = 0.0;
        double v = 0.0;
        return Tv_ps(kR744, s.p, s.s, &T, &v);
    });
}

void BM_Tv_TP_hp(benchmark::State& bench)
{
    time_calls(bench, two_phase_states(), [](const State& s) {
        double T = 0.0;
        double v = 0.0;
        return Tv_TP_hp(kR744, s.h, s.p, &T, &v);
    });
}

void BM_T_B_p(benchmark::State& bench)
{
    time_calls(bench, two_phase_states(), [](const State& s) {
        double T = 0.0;
        return T_B_p(kR744, s.p, &T);
    });
}

BENCHMARK(BM_v_Tp)->Name("Random/v_Tp")->Iterations(3);
BENCHMARK(BM_Tv_hp)->Name("Random/Tv_hp")->Iterations(3);
BENCHMARK(BM_Tv_ps)->Name("Random/Tv_ps")->Iterations(3);
BENCHMARK(BM_Tv_TP_hp)->Name("Random/Tv_TP_hp")->Iterations(3);
BENCHMARK(BM_T_B_p)->Name("Random/T_B_p")->Iterations(3);

} // namespace
