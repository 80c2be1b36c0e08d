// Temperature and volume from two properties on the model fluid: round trips
// over grids of states in the vapour, liquid (sub- and supercritical) and
// two-phase regions, the boundary shortcut and the prerequisites.

#include "FluidModels/FluidFunctions.h"
#include "tests/FluidModels/ModelFluid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using vaprix_test::ModelFluid;

// Checks that the two-property solvers undo the model fluid's own property functions. A known (T,
// v) is turned into two of h, p, s and x, a solver receives those two, and its answer is compared
// with the state they came from. The grids supply single-phase states, two-phase states are mixed
// from the bubble and dew lines, and the fixture holds the model and the equation record that the
// solvers work on. Other tests pin down the failures: a rejected call leaves T and v as they were,
// while a search that fails sets both to infinity.
constexpr double kInf = std::numeric_limits<double>::infinity();

struct State {
    double T; //!< K
    double v; //!< m3/kg
};

//! Vapour and supercritical-gas states.
std::vector<State> vapour_grid(const ModelFluid& model)
{
    std::vector<State> states;
    for (double T = 230.0; T <= 440.0; T += 30.0) {
        // Below kTc the grid starts 5 % above the dew volume, which keeps it clear of the
        // two-phase region. From kTc up there is no dew line, so 1.3 times the critical volume
        // takes its place.
        const double v_low = T < ModelFluid::kTc ? model.saturation(T).v_D * 1.05 : model.v_crit() * 1.3;
        // A constant factor spreads few points over a wide range: from 0.02 they are 0.02, 0.044
        // and 0.0968, and the next, 0.213, is past the limit.
        for (double v = v_low; v < 0.15; v *= 2.2) {
            states.push_back({T, v});
        }
    }
    return states;
}

//! Stable liquid and dense supercritical states.
std::vector<State> liquid_grid(const ModelFluid& model)
{
    std::vector<State> states;
    for (double T = 222.0; T <= 440.0; T += 27.0) {
        const double v_top = T < ModelFluid::kTc ? model.saturation(T).v_B : model.v_crit();
        for (double f : {0.75, 0.85, 0.95}) {
            // f measures the way from kVmin to v_top: with 0.001 and 0.002, f = 0.75 gives
            // 0.00175. As f stays below 1, the state is denser than the bubble line.
            const double v = ModelFluid::kVmin + f * (v_top - ModelFluid::kVmin);
            // The margin of 0.1 % also drops states that sit almost on the saturation pressure,
            // where liquid and two-phase answers meet.
            if (T < ModelFluid::kTc && model.pressure(T, v) < model.p_sat(T) * 1.001) {
                continue; // metastable
            }
            states.push_back({T, v});
        }
    }
    return states;
}

using Solver = VAPRIX::ErrCodes (*)(const VAPRIX::EquationsPtr&, double, double, double&, double&);

//! Which two properties, in the order of the solver's inputs.
enum class Pair { hp, ps, hs };

struct Inputs {
    double a;
    double b;
};

// The order of a and b follows the solver's parameters, and pressure changes place: it is second
// for hp but first for ps. A new enumerator without its own case would be treated as hs.
Inputs inputs(const ModelFluid& model, Pair pair, double T, double v)
{
    switch (pair) {
    case Pair::hp: return {model.enthalpy(T, v), model.pressure(T, v)};
    case Pair::ps: return {model.pressure(T, v), model.entropy(T, v)};
    default: return {model.enthalpy(T, v), model.entropy(T, v)};
    }
}

void expect_round_trip(const VAPRIX::EquationsPtr& fluid, Solver solve, Inputs in, State state, double tol,
                       const char* name = "")
{
    SCOPED_TRACE(name);
    double T = 0.0;
    double v = 0.0;
    // On failure ASSERT_EQ leaves only this helper: the values of the failed solve are not
    // compared, and the caller goes on with its next state.
    ASSERT_EQ(solve(fluid, in.a, in.b, T, v), VAPRIX::noError);
    // The tolerance is relative: 1e-8 allows 3.5e-6 K at 350 K and 1e-10 m3/kg at 0.01 m3/kg.
    EXPECT_NEAR(T, state.T, tol * state.T);
    EXPECT_NEAR(v, state.v, tol * state.v);
}

class TwoPropertyInversionsTest : public testing::Test {
protected:
    //! The liquid (h, s) Newton is held above 0.99447572827198 times the
    //! temperature of its start on the bubble line (the bubble temperature of
    //! h): a strongly compressed liquid colder than that is out of its reach.
    bool inside_hs_box(const State& s, double h) const
    {
        double h_B0 = 0.0;
        fluid->bnd_h_T_B->value(fluid->T_dew_min, h_B0);
        if (s.T >= ModelFluid::kTc || h <= h_B0) {
            return true;
        }
        double T_b = 0.0;
        // With T_b = 250 K the bound is about 248.62 K, so 249 K passes and 248 K does not. A
        // failing T_B_h also gives false, and the liquid round trip then skips the state.
        return VAPRIX::T_B_h(fluid, h, T_b) == VAPRIX::noError && s.T > T_b * VAPRIX::kRangeLo;
    }

    const ModelFluid& model = ModelFluid::get();
    // Members are initialised in declaration order, so model has to stay above fluid, whose
    // initialiser calls it.
    VAPRIX::EquationsPtr fluid = model.record();
};

TEST_F(TwoPropertyInversionsTest, VapourRoundTrips)
{
    struct Case {
        const char* name;
        Pair pair;
        Solver solve;
    };
    const Case cases[] = {{"Tv_V_hp", Pair::hp, &VAPRIX::Tv_V_hp},
                          {"Tv_V_ps", Pair::ps, &VAPRIX::Tv_V_ps},
                          {"Tv_V_hs", Pair::hs, &VAPRIX::Tv_V_hs}};
    for (const Case& c : cases) {
        for (const State& s : vapour_grid(model)) {
            SCOPED_TRACE(testing::Message() << c.name << " T = " << s.T << ", v = " << s.v);
            expect_round_trip(fluid, c.solve, inputs(model, c.pair, s.T, s.v), s, 1e-8);
        }
    }
}

TEST_F(TwoPropertyInversionsTest, LiquidRoundTrips)
{
    struct Case {
        const char* name;
        Pair pair;
        Solver solve;
    };
    const Case cases[] = {{"Tv_L_hp", Pair::hp, &VAPRIX::Tv_L_hp},
                          {"Tv_L_ps", Pair::ps, &VAPRIX::Tv_L_ps},
                          {"Tv_L_hs", Pair::hs, &VAPRIX::Tv_L_hs}};
    for (const Case& c : cases) {
        for (const State& s : liquid_grid(model)) {
            SCOPED_TRACE(testing::Message() << c.name << " T = " << s.T << ", v = " << s.v);
            const Inputs in = inputs(model, c.pair, s.T, s.v);
            // in.a is an enthalpy for hs but a pressure for ps, so the pair has to be tested
            // before the box.
            if (c.pair == Pair::hs && !inside_hs_box(s, in.a)) {
                continue;
            }
            expect_round_trip(fluid, c.solve, in, s, 1e-8);
        }
    }
}

TEST_F(TwoPropertyInversionsTest, TwoPhaseRoundTripsWithAndWithoutTwoPhaseSurfaces)
{
    for (const bool surfaces : {false, true}) {
        const VAPRIX::EquationsPtr record = model.record(surfaces);
        for (double T = 222.0; T < 300.0; T += 11.0) {
            for (double x : {0.1, 0.5, 0.9}) {
                SCOPED_TRACE(testing::Message()
                             << (surfaces ? "surfaces" : "lever rule") << " T = " << T << ", x = " << x);
                double v_B = 0.0;
                double v_D = 0.0;
                double h_B = 0.0;
                double h_D = 0.0;
                double s_B = 0.0;
                double s_D = 0.0;
                record->bnd_v_T_B->value(T, v_B);
                record->bnd_v_T_D->value(T, v_D);
                record->bnd_h_T_B->value(T, h_B);
                record->bnd_h_T_D->value(T, h_D);
                record->bnd_s_T_B->value(T, s_B);
                record->bnd_s_T_D->value(T, s_D);
                // Volume, enthalpy and entropy are mixed with the same x, so all the input pairs
                // below describe one state. With v_B = 0.001, v_D = 0.021 and x = 0.1 the volume
                // is 0.003.
                const State state{T, v_B + x * (v_D - v_B)};
                const double p = model.p_sat(T);
                const double h = h_B + x * (h_D - h_B);
                const double s = s_B + x * (s_D - s_B);
                expect_round_trip(record, &VAPRIX::Tv_TP_hp, {h, p}, state, 1e-7, "Tv_TP_hp");
                expect_round_trip(record, &VAPRIX::Tv_TP_ps, {p, s}, state, 1e-7, "Tv_TP_ps");
                expect_round_trip(record, &VAPRIX::Tv_TP_px, {p, x}, state, 1e-7, "Tv_TP_px");
                expect_round_trip(record, &VAPRIX::Tv_TP_hs, {h, s}, state, 1e-7, "Tv_TP_hs");
                if (x <= 0.5) {
                    // Near the dew line h and s pass through a maximum along
                    // a line of constant quality (as for real fluids), so
                    // (h, x) and (s, x) name two states there.
                    expect_round_trip(record, &VAPRIX::Tv_TP_hx, {h, x}, state, 1e-7, "Tv_TP_hx");
                    expect_round_trip(record, &VAPRIX::Tv_TP_sx, {s, x}, state, 1e-7, "Tv_TP_sx");
                }
            }
        }
    }
}

TEST_F(TwoPropertyInversionsTest, LiquidOnTheBoundaryReturnsTheBoundaryPoint)
{
    // At the bubble-point enthalpy (within a relative 2^-13) the bubble
    // temperature and volume come back without iterating.
    const double p = 4e6;
    double T_B = 0.0;
    ASSERT_EQ(VAPRIX::T_B_p(fluid, p, T_B), VAPRIX::noError);
    double v_B = 0.0;
    fluid->bnd_v_T_B->value(T_B, v_B);
    const double h_b = model.enthalpy(T_B, v_B);
    double T = 0.0;
    double v = 0.0;
    // The offset of 1e-5 lies inside the window of 2^-13, about 1.22e-4. Because the input is not
    // h_b itself, an iteration would follow it to a slightly different temperature; exact equality
    // with T_B shows that the shortcut was taken.
    ASSERT_EQ(VAPRIX::Tv_L_hp(fluid, h_b * (1.0 + 1e-5), p, T, v), VAPRIX::noError);
    EXPECT_EQ(T, T_B);
    EXPECT_EQ(v, v_B);
    // Above p_crit the point on the critical isochore is the reference.
    const double p_high = 1.2e7;
    double T_C = 0.0;
    ASSERT_EQ(VAPRIX::T_C_p(fluid, p_high, T_C), VAPRIX::noError);
    ASSERT_EQ(VAPRIX::Tv_L_ps(fluid, p_high, model.entropy(T_C, model.v_crit()), T, v), VAPRIX::noError);
    EXPECT_EQ(T, T_C);
    EXPECT_EQ(v, model.v_crit());
}

TEST_F(TwoPropertyInversionsTest, CompressedLiquidBelowTheHsBoxIsNotReached)
{
    const State s{222.0, 0.00142};
    const double h = model.enthalpy(s.T, s.v);
    // The state has to be outside the box, otherwise the failure expected below would have another
    // cause.
    ASSERT_FALSE(inside_hs_box(s, h));
    double T = 0.0;
    double v = 0.0;
    EXPECT_EQ(VAPRIX::Tv_L_hs(fluid, h, model.entropy(s.T, s.v), T, v), VAPRIX::errNotConverged);
    EXPECT_EQ(T, kInf);
    EXPECT_EQ(v, kInf);
    // The same state by (h, p) has no such box.
    expect_round_trip(fluid, &VAPRIX::Tv_L_hp, inputs(model, Pair::hp, s.T, s.v), s, 1e-8);
}

TEST_F(TwoPropertyInversionsTest, LiquidEnthalpyBeyondTheIsobarFindsNoSignChange)
{
    // A vapour enthalpy is never reached along the liquid isobar.
    double T = 0.0;
    double v = 0.0;
    EXPECT_EQ(VAPRIX::Tv_L_hp(fluid, model.enthalpy(290.0, 0.02), 4e6, T, v), VAPRIX::errNoRoot);
    EXPECT_EQ(T, kInf);
    EXPECT_EQ(v, kInf);
}

TEST_F(TwoPropertyInversionsTest, EquationOfStateAloneAnswersOnlyVapourInversions)
{
    auto eos_only = std::make_shared<VAPRIX::Equations>();
    eos_only->fluid = model.base();
    // This is the only equation set, so the record has no boundary lines. The vapour solver
    // manages without them, while the liquid and two-phase solvers tried below refuse.
    eos_only->set_equation("p_Tv_V", model.eos());
    const State s{350.0, 0.01};
    expect_round_trip(eos_only, &VAPRIX::Tv_V_hp, inputs(model, Pair::hp, s.T, s.v), s, 1e-8);
    // Neither value is zero or infinity, so finding both unchanged at the end shows that the
    // refused calls wrote nothing, not even the infinity of a failed search.
    double T = 1.0;
    double v = 2.0;
    const Inputs in = inputs(model, Pair::hp, s.T, s.v);
    EXPECT_EQ(VAPRIX::Tv_L_hp(eos_only, in.a, in.b, T, v), VAPRIX::error);
    EXPECT_EQ(VAPRIX::Tv_TP_hp(eos_only, in.a, 4e6, T, v), VAPRIX::error);
    EXPECT_EQ(VAPRIX::Tv_TP_hs(eos_only, in.a, 2500.0, T, v), VAPRIX::error);
    EXPECT_EQ(T, 1.0);
    EXPECT_EQ(v, 2.0);
}

TEST_F(TwoPropertyInversionsTest, PrerequisitesAndNonFiniteInputs)
{
    double T = 1.0;
    double v = 2.0;
    const double nan = std::nan("");
    EXPECT_EQ(VAPRIX::Tv_V_hp(fluid, nan, 1e6, T, v), VAPRIX::error);
    EXPECT_EQ(VAPRIX::Tv_V_hs(fluid, 3e5, kInf, T, v), VAPRIX::error);
    EXPECT_EQ(VAPRIX::Tv_TP_px(fluid, 1e6, nan, T, v), VAPRIX::error);
    // This pressure is finite but 1 % above critical, where no two-phase state exists.
    EXPECT_EQ(VAPRIX::Tv_TP_hp(fluid, 3e5, ModelFluid::kPc * 1.01, T, v), VAPRIX::error);
    EXPECT_EQ(VAPRIX::Tv_TP_sx(nullptr, 2500.0, 0.5, T, v), VAPRIX::error);
    EXPECT_EQ(VAPRIX::Tv_L_hs(nullptr, 3e5, 2400.0, T, v), VAPRIX::error);
    EXPECT_EQ(T, 1.0);
    EXPECT_EQ(v, 2.0);
}

TEST_F(TwoPropertyInversionsTest, CriticalEnthalpyEstimate)
{
    double h_c = 0.0;
    ASSERT_EQ(VAPRIX::estimate_h_crit(fluid, h_c), VAPRIX::noError);
    // The result is an estimate, so the limit is an absolute 3e3, far wider than the relative 1e-8
    // of the round trips.
    EXPECT_NEAR(h_c, model.enthalpy(ModelFluid::kTc, model.v_crit()), 3e3);
    // The three boundary enthalpies are removed together, which leaves the estimate nothing to
    // start from on any of these lines.
    fluid->bnd_h_T_B = nullptr;
    fluid->bnd_h_T_D = nullptr;
    fluid->bnd_h_T_C = nullptr;
    EXPECT_EQ(VAPRIX::estimate_h_crit(fluid, h_c), VAPRIX::error);
}

} // namespace
