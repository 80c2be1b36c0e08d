// Timing of the fluid functions on the model fluid of the tests, with its
// liquid surfaces replaced by 21 x 21 fixed-size Chebyshev fits (the form a
// fluid file's liquid surfaces take): saturation temperatures, (T, v)
// forward functions, and the p-h and p-s inversions in each region. Each
// benchmark cycles through a set of states spread over its region.

#include "FluidModels/FluidFunctions.h"
#include "tests/FluidModels/ModelFluid.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

using vaprix_test::ModelFluid;

// Points and coefficients per direction. It has to agree with the fixed 21 x 21 size that `from`
// builds in `fit_surface`.
constexpr int kN = 21;

//! 21 x 21 Chebyshev fit of f(T, v) over [T0, T1] x [v0, v1].
template <typename F>
std::shared_ptr<VAPRIX::FixedChebyshev21x21> fit_surface(F f, double T0, double T1, double v0, double v1)
{
    // Chebyshev nodes on (-1, 1), in falling order: a = 0 gives about 0.9972, a = 10 gives 0 and a
    // = 20 about -0.9972. The ends of the range are therefore not sampled themselves.
    std::array<double, kN> tx{};
    for (int a = 0; a < kN; ++a) {
        tx[static_cast<std::size_t>(a)] = std::cos(M_PI * (a + 0.5) / kN);
    }
    Eigen::MatrixXd samples(kN, kN);
    for (int a = 0; a < kN; ++a) {
        for (int b = 0; b < kN; ++b) {
            // Maps a node from [-1, 1] to the physical range: node 0 lands on the midpoint (T0 +
            // T1) / 2. The same nodes serve both directions.
            const double T = T0 + (tx[static_cast<std::size_t>(a)] + 1.0) * 0.5 * (T1 - T0);
            const double v = v0 + (tx[static_cast<std::size_t>(b)] + 1.0) * 0.5 * (v1 - v0);
            samples(a, b) = f(T, v);
        }
    }
    ORVEK::Chebyshev series;
    series.coeffs = Eigen::MatrixXd::Zero(kN, kN);
    for (int i = 0; i < kN; ++i) {
        for (int j = 0; j < kN; ++j) {
            double sum = 0.0;
            for (int a = 0; a < kN; ++a) {
                for (int b = 0; b < kN; ++b) {
                    // At node a, cos(pi i (a + 0.5) / kN) is the i-th Chebyshev polynomial, so the
                    // double sum projects the samples on one product of polynomials. The nodes
                    // make these products orthogonal, and no linear system has to be solved.
                    sum += samples(a, b) * std::cos(M_PI * i * (a + 0.5) / kN) * std::cos(M_PI * j * (b + 0.5) / kN);
                }
            }
            // Index 0 is weighted 1 and higher indices 2 in each direction. For a constant f = c
            // the sum at i = j = 0 is 441 c, which gives the coefficient c, while the other sums
            // cancel to rounding.
            series.coeffs(i, j) = (i == 0 ? 1.0 : 2.0) * (j == 0 ? 1.0 : 2.0) * sum / (kN * kN);
        }
    }
    // The coefficients hold only in the scaled coordinates, so these ranges must be the ones the
    // samples were taken over.
    series.set_x_range(T0, T1);
    series.set_y_range(v0, v1);
    return VAPRIX::FixedChebyshev21x21::from(series);
}

struct BenchFluid {
    VAPRIX::EquationsPtr record;
    std::vector<std::array<double, 2>> liquid;    //!< (T, v)
    std::vector<std::array<double, 2>> two_phase; //!< (T, v)
    std::vector<std::array<double, 2>> vapour;    //!< (T, v)
};

const BenchFluid& bench_fluid()
{
    // Built on first use and kept until the program ends, so the fits are made once and references
    // into the state lists stay valid.
    static const BenchFluid fluid = [] {
        const ModelFluid& model = ModelFluid::get();
        BenchFluid b;
        b.record = model.record();
        // The fitted box goes 1 % further out than the scaled model limits at the low end of T and
        // at both ends of v; the upper temperature gets no such extra.
        const double T0 = ModelFluid::kTdewMin * VAPRIX::kRangeLo * 0.99;
        const double T1 = ModelFluid::kTmax * VAPRIX::kRangeHi;
        const double v0 = ModelFluid::kVmin * VAPRIX::kRangeLo * 0.99;
        const double v1 = model.v_crit() * VAPRIX::kRangeHi * 1.01;
        b.record->p_Tv_L = fit_surface([&](double T, double v) { return model.pressure(T, v); }, T0, T1, v0, v1);
        b.record->h_Tv_L = fit_surface([&](double T, double v) { return model.enthalpy(T, v); }, T0, T1, v0, v1);
        b.record->s_Tv_L = fit_surface([&](double T, double v) { return model.entropy(T, v); }, T0, T1, v0, v1);
        // 15 temperatures, 225 K to 295 K; steps of 5 are exact in binary, so 300 K is left out.
        for (double T = 225.0; T < 300.0; T += 5.0) {
            double v_B = 0.0;
            double v_D = 0.0;
            b.record->bnd_v_T_B->value(T, v_B);
            b.record->bnd_v_T_D->value(T, v_D);
            b.liquid.push_back({T, v_B * 0.99});
            // Volumes mix linearly between bubble and dew point, so this is quality 0.4, the value
            // `BM_v_TP_Tx` also asks for.
            b.two_phase.push_back({T, v_B + 0.4 * (v_D - v_B)});
            // Superheated by 10 K over the dew point whose volume is used: the dew volume at 225 K
            // gives a state at 235 K.
            b.vapour.push_back({T + 10.0, v_D * 1.3});
        }
        // Adds 320, 350, 380 and 410 K to the liquid and vapour lists, on either side of the
        // critical volume. Those lists end with 19 states, the two-phase list with 15.
        for (double T = 320.0; T < 440.0; T += 30.0) {
            b.liquid.push_back({T, model.v_crit() * 0.8});
            b.vapour.push_back({T, model.v_crit() * 2.0});
        }
        return b;
    }();
    return fluid;
}

enum class Region { liquid, two_phase, vapour };

const std::vector<std::array<double, 2>>& states(Region region)
{
    const BenchFluid& b = bench_fluid();
    return region == Region::liquid ? b.liquid : region == Region::two_phase ? b.two_phase : b.vapour;
}

//! (h, p, s) of each state of a region, from the record's own functions.
std::vector<std::array<double, 3>> hps(Region region)
{
    const VAPRIX::EquationsPtr& f = bench_fluid().record;
    std::vector<std::array<double, 3>> out;
    for (const auto& s : states(region)) {
        double h = 0.0;
        double p = 0.0;
        double e = 0.0;
        if (VAPRIX::h_Tv(f, s[0], s[1], h) != VAPRIX::noError || VAPRIX::p_Tv(f, s[0], s[1], p) != VAPRIX::noError ||
            VAPRIX::s_Tv(f, s[0], s[1], e) != VAPRIX::noError) {
            // There is no benchmark state here to report a skip to, and a state without valid h, p
            // and s would make the timings meaningless.
            std::abort();
        }
        // The order h, p, s is relied on by index in `BM_T_B_p` and `BM_inversion`.
        out.push_back({h, p, e});
    }
    return out;
}

void BM_T_B_p(benchmark::State& st)
{
    // Computed ahead of the timed loop, so the forward functions do not count towards the result.
    const auto inputs = hps(Region::two_phase);
    const VAPRIX::EquationsPtr& f = bench_fluid().record;
    std::size_t k = 0;
    for (auto _ : st) {
        double T = 0.0;
        benchmark::DoNotOptimize(VAPRIX::T_B_p(f, inputs[k][1], T));
        benchmark::DoNotOptimize(T);
        // The wrap-around is part of the timed work, and it needs a non-empty list.
        k = (k + 1) % inputs.size();
    }
}
BENCHMARK(BM_T_B_p);

void BM_v_TP_Tx(benchmark::State& st)
{
    const auto& s = states(Region::two_phase);
    const VAPRIX::EquationsPtr& f = bench_fluid().record;
    std::size_t k = 0;
    for (auto _ : st) {
        double v = 0.0;
        benchmark::DoNotOptimize(VAPRIX::v_TP_Tx(f, s[k][0], 0.4, v));
        benchmark::DoNotOptimize(v);
        k = (k + 1) % s.size();
    }
}
BENCHMARK(BM_v_TP_Tx);

using Forward = VAPRIX::ErrCodes (*)(const VAPRIX::EquationsPtr&, double, double, double&);

// Function and region are template arguments, so each pair is an instantiation of its own, with
// the callee known at compile time.
template <Forward F, Region R>
void BM_forward(benchmark::State& st)
{
    const auto& s = states(R);
    const VAPRIX::EquationsPtr& f = bench_fluid().record;
    std::size_t k = 0;
    for (auto _ : st) {
        double y = 0.0;
        benchmark::DoNotOptimize(F(f, s[k][0], s[k][1], y));
        benchmark::DoNotOptimize(y);
        k = (k + 1) % s.size();
    }
}
BENCHMARK_TEMPLATE(BM_forward, &VAPRIX::h_Tv, Region::liquid)->Name("h_Tv/liquid");
BENCHMARK_TEMPLATE(BM_forward, &VAPRIX::h_Tv, Region::two_phase)->Name("h_Tv/two_phase");
BENCHMARK_TEMPLATE(BM_forward, &VAPRIX::h_Tv, Region::vapour)->Name("h_Tv/vapour");
BENCHMARK_TEMPLATE(BM_forward, &VAPRIX::p_Tv, Region::vapour)->Name("p_Tv/vapour");
BENCHMARK_TEMPLATE(BM_forward, &VAPRIX::cp_Tv, Region::liquid)->Name("cp_Tv/liquid");
BENCHMARK_TEMPLATE(BM_forward, &VAPRIX::cp_Tv, Region::vapour)->Name("cp_Tv/vapour");

using TwoValue = VAPRIX::ErrCodes (*)(const VAPRIX::EquationsPtr&, double, double, double&, double&);

//! Inversion from (h, p) (first = h) or (p, s) (first = p).
template <TwoValue F, Region R, bool HP>
void BM_inversion(benchmark::State& st)
{
    const auto inputs = hps(R);
    const VAPRIX::EquationsPtr& f = bench_fluid().record;
    // Tries each state once before timing, because the timed loop does not check the return codes.
    for (const auto& in : inputs) {
        double T = 0.0;
        double v = 0.0;
        // With HP the inputs are elements 0 and 1, (h, p); without it elements 1 and 2, (p, s).
        if (F(f, HP ? in[0] : in[1], HP ? in[1] : in[2], T, v) != VAPRIX::noError) {
            st.SkipWithError("inversion failed on a bench state");
            return;
        }
    }
    std::size_t k = 0;
    for (auto _ : st) {
        double T = 0.0;
        double v = 0.0;
        const auto& in = inputs[k];
        benchmark::DoNotOptimize(F(f, HP ? in[0] : in[1], HP ? in[1] : in[2], T, v));
        benchmark::DoNotOptimize(T);
        k = (k + 1) % inputs.size();
    }
}
// The last argument must fit the input order of the function: both kinds share one signature, so
// the compiler accepts a wrong flag.
BENCHMARK_TEMPLATE(BM_inversion, &VAPRIX::Tv_L_hp, Region::liquid, true)->Name("Tv_L_hp");
BENCHMARK_TEMPLATE(BM_inversion, &VAPRIX::Tv_TP_hp, Region::two_phase, true)->Name("Tv_TP_hp");
BENCHMARK_TEMPLATE(BM_inversion, &VAPRIX::Tv_V_hp, Region::vapour, true)->Name("Tv_V_hp");
BENCHMARK_TEMPLATE(BM_inversion, &VAPRIX::Tv_L_ps, Region::liquid, false)->Name("Tv_L_ps");
BENCHMARK_TEMPLATE(BM_inversion, &VAPRIX::Tv_TP_ps, Region::two_phase, false)->Name("Tv_TP_ps");
BENCHMARK_TEMPLATE(BM_inversion, &VAPRIX::Tv_V_ps, Region::vapour, false)->Name("Tv_V_ps");
// Runs on the same states as `Tv_L_hp` above, so the two timings can be compared directly.
BENCHMARK_TEMPLATE(BM_inversion, &VAPRIX::Tv_hp, Region::liquid, true)->Name("Tv_hp/liquid");
BENCHMARK_TEMPLATE(BM_inversion, &VAPRIX::Tv_hp, Region::two_phase, true)->Name("Tv_hp/two_phase");
BENCHMARK_TEMPLATE(BM_inversion, &VAPRIX::Tv_hp, Region::vapour, true)->Name("Tv_hp/vapour");

} // namespace
