// The desktop program's calls through the fluid library's exports on the
// shipped R744 file: every call answers 0 over the plant's region (5 to 150
// bar, -55 to 150 C, the saturation lines from the triple point to the
// critical point), the inversions round-trip, and the figures at 0 C hold.

#include "ShippedR744File.h"

#include "R744Reference.h"

#include "vaprix/vaprix.h"

#include <cmath>
#include <string>
#include <vector>

namespace glacimo::r744file::test {
namespace {

constexpr const char* kR744 = "R744";
constexpr double kTc = 304.21;
constexpr double kPc = 7383400.0;
constexpr double kVc = 0.002155172;

//! A single-phase state of the plant's region with its volume from the
//! solver's model. Units: K, Pa, m3/kg.
struct State {
    double T;
    double p;
    double v;
    bool liquid_side;
};

std::string describe(double T, double p)
{
    return "T " + std::to_string(T) + " K, p " + std::to_string(p) + " Pa";
}

//! 21 x 15 single-phase states of -55 .. 150 C and 5 .. 150 bar, and states
//! 0.1 K off both saturation lines from -55 C to 1 K below the critical point.
std::vector<State> region_states()
{
    const R744Reference reference;
    std::vector<State> states;
    for (int i = 0; i < 21; ++i) {
        const double T = 218.15 + 205.0 * (i + 0.3) / 21;
        for (int j = 0; j < 15; ++j) {
            const double p = 5e5 + 145e5 * (j + 0.7) / 15;
            bool liquid_side = false;
            if (p < kPc) {
                const double Ts = reference.saturation_temperature(p);
                if (std::fabs(T - Ts) < 0.05) {
                    continue;
                }
                liquid_side = T < Ts;
            } else {
                liquid_side = reference.liquid_volume(T, p) < kVc;
            }
            const double v = liquid_side ? reference.liquid_volume(T, p) : reference.vapour_volume(T, p);
            states.push_back({T, p, v, liquid_side});
        }
    }
    for (int k = 0; k < 12; ++k) {
        const double Ts = 218.15 + (kTc - 1.0 - 218.15) * k / 11.0;
        const double p = reference.saturation_pressure(Ts);
        states.push_back({Ts - 0.1, p, reference.liquid_volume(Ts - 0.1, p), true});
        states.push_back({Ts + 0.1, p, reference.vapour_volume(Ts + 0.1, p), false});
    }
    return states;
}

//! Saturation temperatures from the triple point to just below the critical
//! point, denser towards it. Units: K.
std::vector<double> saturation_temperatures()
{
    std::vector<double> Ts;
    for (int k = 0; k < 40; ++k) {
        Ts.push_back(216.58 + (kTc - 0.5 - 216.58) * k / 39.0);
    }
    for (double d : {0.3, 0.1, 0.03, 0.01}) {
        Ts.push_back(kTc - d);
    }
    return Ts;
}

TEST_F(ShippedR744, ConstantsAndLimitsAnswer)
{
    const struct {
        const char* name;
        unsigned short (*call)(const char*, double*);
        double expected;
    } cases[] = {
        {"T_crit", T_crit, kTc},        {"p_crit", p_crit, kPc}, {"v_crit", v_crit, kVc}, {"Tmin", Tmin, 216.58},
        {"Tmin_dew", Tmin_dew, 216.58}, {"Tmax", Tmax, 473.15},  {"pmax", pmax, 20e6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        double value = 0.0;
        ASSERT_EQ(c.call(kR744, &value), 0);
        EXPECT_EQ(value, c.expected);
    }
    double p_low = 0.0;
    ASSERT_EQ(pmin(kR744, &p_low), 0);
    EXPECT_NEAR(p_low, 518168.0, 1.0);
}

//! The figures of the model at 273.15 K through the exports, in the
//! library's units (Pa, m3/kg, J/kg, J/(kg K)).
TEST_F(ShippedR744, SaturationAt273KThroughTheExports)
{
    const double T = 273.15;
    double value = 0.0;
    ASSERT_EQ(p_D_T(kR744, T, &value), 0);
    EXPECT_NEAR(value, 3485670.0, 1e-5 * 3485670.0);
    ASSERT_EQ(v_B_T(kR744, T, &value), 0);
    EXPECT_NEAR(1.0 / value, 928.81, 2e-4 * 928.81);
    ASSERT_EQ(v_D_T(kR744, T, &value), 0);
    EXPECT_NEAR(1.0 / value, 97.474, 2e-4 * 97.474);
    ASSERT_EQ(h_D_T(kR744, T, &value), 0);
    EXPECT_NEAR(value, 431054.0, 20.0);
    ASSERT_EQ(h_B_T(kR744, T, &value), 0);
    EXPECT_NEAR(value, 200000.0, 20.0);
    ASSERT_EQ(s_D_T(kR744, T, &value), 0);
    EXPECT_NEAR(value, 1845.9, 0.1);
    ASSERT_EQ(s_B_T(kR744, T, &value), 0);
    EXPECT_NEAR(value, 1000.0, 0.1);
}

//! Lines of T, and the saturation and isochore temperatures back from the
//! pressure within 1 mK.
TEST_F(ShippedR744, LinesAnswerAndTemperaturesRoundTrip)
{
    using LineCall = unsigned short (*)(const char*, double, double*);
    const std::pair<const char*, LineCall> saturation_calls[] = {
        {"p_B_T", p_B_T}, {"p_D_T", p_D_T}, {"v_B_T", v_B_T}, {"v_D_T", v_D_T},
        {"h_B_T", h_B_T}, {"h_D_T", h_D_T}, {"s_B_T", s_B_T}, {"s_D_T", s_D_T},
    };
    for (const double T : saturation_temperatures()) {
        SCOPED_TRACE("T " + std::to_string(T));
        for (const auto& call : saturation_calls) {
            SCOPED_TRACE(call.first);
            double value = 0.0;
            EXPECT_EQ(call.second(kR744, T, &value), 0);
            EXPECT_TRUE(std::isfinite(value));
        }
        double p = 0.0;
        ASSERT_EQ(p_B_T(kR744, T, &p), 0);
        double T_bubble = 0.0;
        double T_dew = 0.0;
        ASSERT_EQ(T_B_p(kR744, p, &T_bubble), 0);
        ASSERT_EQ(T_D_p(kR744, p, &T_dew), 0);
        EXPECT_NEAR(T_bubble, T, 1e-3);
        EXPECT_NEAR(T_dew, T, 1e-3);
    }
    using IsochoreCall = std::pair<const char*, LineCall>;
    const IsochoreCall isochore_calls[] = {{"p_C_T", p_C_T}, {"h_C_T", h_C_T}, {"s_C_T", s_C_T}};
    for (double T = kTc + 0.05; T < 473.15; T += 8.3) {
        SCOPED_TRACE("T " + std::to_string(T));
        for (const auto& call : isochore_calls) {
            SCOPED_TRACE(call.first);
            double value = 0.0;
            EXPECT_EQ(call.second(kR744, T, &value), 0);
        }
        double p = 0.0;
        ASSERT_EQ(p_C_T(kR744, T, &p), 0);
        double T_back = 0.0;
        ASSERT_EQ(T_C_p(kR744, p, &T_back), 0);
        EXPECT_NEAR(T_back, T, 1e-3);
    }
}

//! Just below the critical pressure the saturation look-up stays on the line.
TEST_F(ShippedR744, SaturationTemperatureJustBelowTheCriticalPressure)
{
    for (const double p : {kPc * (1.0 - 1e-4), kPc * (1.0 - 1e-6), kPc * (1.0 - 1e-8)}) {
        SCOPED_TRACE(p);
        double T = 0.0;
        ASSERT_EQ(T_B_p(kR744, p, &T), 0);
        EXPECT_LE(T, kTc);
        EXPECT_GT(T, kTc - 0.05);
        double p_back = 0.0;
        ASSERT_EQ(p_B_T(kR744, T, &p_back), 0);
        EXPECT_NEAR(p_back, p, 1e-6 * p);
    }
    double p_end = 0.0;
    ASSERT_EQ(p_B_T(kR744, kTc, &p_end), 0);
    EXPECT_NEAR(p_end, kPc, 1e-9 * kPc);
}

//! Liquid and vapour states: the forward calls of (T, v), the volume from
//! (T, p), and T and v back from (h, p) within 1 mK and 1e-6, and from (p, s).
TEST_F(ShippedR744, SinglePhaseCallsAnswerAndRoundTrip)
{
    using TvCall = unsigned short (*)(const char*, double, double, double*);
    for (const State& s : region_states()) {
        SCOPED_TRACE(describe(s.T, s.p) + (s.liquid_side ? " (liquid side)" : " (vapour side)"));
        const TvCall p_of = s.liquid_side ? p_L_Tv : p_V_Tv;
        const TvCall h_of = s.liquid_side ? h_L_Tv : h_V_Tv;
        const TvCall s_of = s.liquid_side ? s_L_Tv : s_V_Tv;
        double v = 0.0;
        ASSERT_EQ((s.liquid_side ? v_L_Tp : v_V_Tp)(kR744, s.T, s.p, &v), 0);
        EXPECT_NEAR(v, s.v, 1e-4 * s.v);
        double p = 0.0;
        double h = 0.0;
        double entropy = 0.0;
        ASSERT_EQ(p_of(kR744, s.T, v, &p), 0);
        ASSERT_EQ(h_of(kR744, s.T, v, &h), 0);
        ASSERT_EQ(s_of(kR744, s.T, v, &entropy), 0);
        EXPECT_NEAR(p, s.p, 1e-6 * s.p);

        double T_back = 0.0;
        double v_back = 0.0;
        ASSERT_EQ((s.liquid_side ? Tv_L_hp : Tv_V_hp)(kR744, h, p, &T_back, &v_back), 0);
        EXPECT_NEAR(T_back, s.T, 1e-3);
        EXPECT_NEAR(v_back, v, 1e-6 * v);
        ASSERT_EQ((s.liquid_side ? Tv_L_ps : Tv_V_ps)(kR744, p, entropy, &T_back, &v_back), 0);
        EXPECT_NEAR(T_back, s.T, 1e-3);
        EXPECT_NEAR(v_back, v, 1e-6 * v);
    }
}

//! A vapour point, as the desktop program asks it.
TEST_F(ShippedR744, VapourPressureAtAVapourPoint)
{
    // Vapour at 0 C and 0.02 m3/kg, about 26 bar.
    double p = 0.0;
    ASSERT_EQ(p_V_Tv(kR744, 273.15, 0.02, &p), 0);
    const R744Reference reference;
    EXPECT_NEAR(p, reference.state(273.15, 0.02).p, 1e-5 * p);
}

//! Two-phase states along the saturation lines, their saturated ends
//! included: volume from (T, x), the lever-rule properties, and T and v back
//! from (h, p) within 1 mK and 1e-6. At x = 0 the two-phase inversion is the
//! one that answers: the bubble line's enthalpy lies up to a few hundred J/kg
//! above the liquid surface's enthalpy at the bubble point in parts of the
//! range, where the liquid inversion finds no root.
TEST_F(ShippedR744, TwoPhaseCallsAnswerAndRoundTrip)
{
    for (const double T : saturation_temperatures()) {
        if (T > kTc - 0.05) {
            continue;
        }
        for (const double x : {0.0, 0.05, 0.5, 0.95, 1.0}) {
            SCOPED_TRACE("T " + std::to_string(T) + " K, x " + std::to_string(x));
            double v = 0.0;
            ASSERT_EQ(v_TP_Tx(kR744, T, x, &v), 0);
            double p = 0.0;
            double h = 0.0;
            double entropy = 0.0;
            double x_back = 0.0;
            ASSERT_EQ(p_TP_Tv(kR744, T, v, &p), 0);
            ASSERT_EQ(h_TP_Tv(kR744, T, v, &h), 0);
            ASSERT_EQ(s_TP_Tv(kR744, T, v, &entropy), 0);
            ASSERT_EQ(x_TP_Tv(kR744, T, v, &x_back), 0);
            EXPECT_NEAR(x_back, x, 1e-6);
            double T_back = 0.0;
            double v_back = 0.0;
            ASSERT_EQ(Tv_TP_hp(kR744, h, p, &T_back, &v_back), 0);
            EXPECT_NEAR(T_back, T, 1e-3);
            EXPECT_NEAR(v_back, v, 1e-6 * v);
            ASSERT_EQ(Tv_TP_px(kR744, p, x, &T_back, &v_back), 0);
            EXPECT_NEAR(T_back, T, 1e-3);
            EXPECT_NEAR(v_back, v, 1e-6 * v);
        }
    }
}

//! The corners of the record's limits, where the fitted ranges end: the
//! vapour at p_min and T_max has the largest volume the file must hold, the
//! liquid at p_max just above T_min the smallest. Each state answers inside
//! the volume limits, matches the model and round-trips through (h, p).
TEST_F(ShippedR744, CornersOfTheLimitsAnswerAndRoundTrip)
{
    double T_low = 0.0;
    double T_high = 0.0;
    double p_low = 0.0;
    double p_high = 0.0;
    ASSERT_EQ(Tmin(kR744, &T_low), 0);
    ASSERT_EQ(Tmax(kR744, &T_high), 0);
    ASSERT_EQ(pmin(kR744, &p_low), 0);
    ASSERT_EQ(pmax(kR744, &p_high), 0);
    const VAPRIX::EquationsPtr record = loaded();
    ASSERT_TRUE(record);
    const R744Reference reference;
    const struct {
        double T;
        double p;
        bool liquid_side;
    } corners[] = {
        {T_high, p_low, false},              // largest volume, about 0.1717 m3/kg
        {T_high, p_high, false},             // dense supercritical gas
        {T_low + 0.2, p_high, true},         // smallest volume
        {T_low + 0.2, 0.999 * p_low, false}, // vapour just off the triple point
    };
    for (const auto& c : corners) {
        SCOPED_TRACE(describe(c.T, c.p));
        double v = 0.0;
        ASSERT_EQ((c.liquid_side ? v_L_Tp : v_V_Tp)(kR744, c.T, c.p, &v), 0);
        const double v_model = c.liquid_side ? reference.liquid_volume(c.T, c.p) : reference.vapour_volume(c.T, c.p);
        EXPECT_NEAR(v, v_model, 1e-5 * v_model);
        EXPECT_GE(v, record->v_min);
        EXPECT_LE(v, record->v_max);
        double h = 0.0;
        ASSERT_EQ((c.liquid_side ? h_L_Tv : h_V_Tv)(kR744, c.T, v, &h), 0);
        EXPECT_NEAR(h, reference.state(c.T, v_model).h, 20.0);
        double T_back = 0.0;
        double v_back = 0.0;
        ASSERT_EQ((c.liquid_side ? Tv_L_hp : Tv_V_hp)(kR744, h, c.p, &T_back, &v_back), 0);
        EXPECT_NEAR(T_back, c.T, 1e-3);
        EXPECT_NEAR(v_back, v, 1e-6 * v);
    }
}

//! The equation kind of every slot the file fills, through the export.
TEST_F(ShippedR744, EquationTypePerSlot)
{
    // Regions: 1 liquid, 3 vapour, 4 dew line, 5 bubble line, 6 critical
    // isochore. Properties: 2 p, 3 v, 4 h, 5 s, 7 visc, 8 cond, 10 surf.
    const struct {
        int region;
        int property;
        unsigned short code;
        int type;
    } cases[] = {
        {1, 2, 0, 1},
        {1, 4, 0, 1},
        {1, 5, 0, 1},
        {3, 2, 0, 1},
        {3, 4, 0, 1},
        {3, 5, 0, 1},
        {3, 7, 0, 1},
        {3, 8, 0, 1},
        {4, 2, 0, 1},
        {4, 3, 0, 1},
        {4, 4, 0, 1},
        {4, 5, 0, 1},
        {4, 7, 0, 1},
        {4, 8, 0, 1},
        {5, 2, 0, 1},
        {5, 3, 0, 1},
        {5, 4, 0, 1},
        {5, 5, 0, 1},
        {5, 7, 0, 1},
        {5, 8, 0, 1},
        {5, 10, 0, 1},
        {6, 2, 0, 1},
        {6, 4, 0, 1},
        {6, 5, 0, 1},
        {6, 7, 0, 1},
        {6, 8, 0, 1},
        // Not in the file: two-phase surfaces, liquid transport, a volume on
        // the critical isochore.
        {2, 2, 1, 4},
        {1, 7, 1, 4},
        {6, 3, 1, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("region " + std::to_string(c.region) + ", property " + std::to_string(c.property));
        int type = -1;
        EXPECT_EQ(fluid_equation_type(kR744, c.region, c.property, &type), c.code);
        EXPECT_EQ(type, c.type);
    }
}

} // namespace
} // namespace glacimo::r744file::test
