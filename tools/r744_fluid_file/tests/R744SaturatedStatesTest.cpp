// Saturated states answer through the exports on the shipped R744 file: a
// caller that hands back the bubble or dew enthalpy (or entropy) the library
// gave at a pressure the library gave gets the saturated state, although the
// fitted liquid surfaces and the bubble line differ by a few hundred J/kg;
// and liquid just below the bubble enthalpy answers.

#include "ShippedR744File.h"

#include "vaprix/vaprix.h"

#include <string>
#include <vector>

namespace glacimo::r744file::test {
namespace {

constexpr const char* kR744 = "R744";
constexpr double kTriple = 216.58;
constexpr double kTc = 304.21;

//! 0.25 K steps from the triple point to T_crit - 0.5 K. Units: K.
std::vector<double> saturation_temperatures()
{
    std::vector<double> Ts;
    for (double T = kTriple; T <= kTc - 0.5; T += 0.25) {
        Ts.push_back(T);
    }
    return Ts;
}

using Inversion = unsigned short (*)(const char*, double, double, double*, double*);

//! Calls an (h, p) export, or a (p, s) one with its inputs in that order.
unsigned short call(Inversion f, bool pressure_first, double y, double p, double& T, double& v)
{
    return pressure_first ? f(kR744, p, y, &T, &v) : f(kR744, y, p, &T, &v);
}

struct Case {
    const char* name;
    Inversion f;
    bool pressure_first;
    bool bubble;  //!< at the bubble point, else at the dew point
    bool entropy; //!< y is s, else h
};

TEST_F(ShippedR744, SaturatedStatesAnswerAtBothLines)
{
    const Case cases[] = {
        {"Tv_hp at the bubble point", &Tv_hp, false, true, false},
        {"Tv_L_hp at the bubble point", &Tv_L_hp, false, true, false},
        {"Tv_TP_hp at the bubble point", &Tv_TP_hp, false, true, false},
        {"Tv_hp at the dew point", &Tv_hp, false, false, false},
        {"Tv_TP_hp at the dew point", &Tv_TP_hp, false, false, false},
        {"Tv_ps at the bubble point", &Tv_ps, true, true, true},
        {"Tv_L_ps at the bubble point", &Tv_L_ps, true, true, true},
        {"Tv_ps at the dew point", &Tv_ps, true, false, true},
    };
    for (const Case& c : cases) {
        int failures = 0;
        for (const double T : saturation_temperatures()) {
            double p = 0.0;
            double y = 0.0;
            double v_line = 0.0;
            ASSERT_EQ((c.bubble ? p_B_T : p_D_T)(kR744, T, &p), 0);
            ASSERT_EQ(c.entropy ? (c.bubble ? s_B_T : s_D_T)(kR744, T, &y) : (c.bubble ? h_B_T : h_D_T)(kR744, T, &y),
                      0);
            ASSERT_EQ((c.bubble ? v_B_T : v_D_T)(kR744, T, &v_line), 0);
            double T_out = 0.0;
            double v_out = 0.0;
            const unsigned short r = call(c.f, c.pressure_first, y, p, T_out, v_out);
            const bool ok = r == 0 && T_out > T - 0.3 && T_out < T + 0.01 && std::fabs(v_out / v_line - 1.0) < 0.01;
            if (!ok && ++failures <= 3) {
                ADD_FAILURE() << c.name << " at T " << T << " K: result " << r << ", T " << T_out << ", v " << v_out
                              << " (line " << v_line << ")";
            }
        }
        EXPECT_EQ(failures, 0) << c.name;
    }
}

TEST_F(ShippedR744, LiquidJustBelowTheBubbleEnthalpyAnswers)
{
    for (const double T : saturation_temperatures()) {
        if (T < kTriple + 0.75) {
            // 1 kJ/kg below the bubble enthalpy lies about 0.5 K lower, below
            // the record's lowest liquid temperature (the triple point).
            continue;
        }
        double p = 0.0;
        double h_B = 0.0;
        ASSERT_EQ(p_B_T(kR744, T, &p), 0);
        ASSERT_EQ(h_B_T(kR744, T, &h_B), 0);
        for (const double dh : {1.0, 3.0, 10.0, 30.0, 100.0, 300.0, 1000.0}) {
            double T_out = 0.0;
            double v_out = 0.0;
            const unsigned short r = Tv_L_hp(kR744, h_B - dh, p, &T_out, &v_out);
            ASSERT_EQ(r, 0) << "T " << T << " K, " << dh << " J/kg below the bubble enthalpy";
            // At most cp-worth of subcooling below the bubble temperature.
            EXPECT_LE(T_out, T + 1e-3);
            EXPECT_GE(T_out, T - 1.0) << dh;
        }
    }
}

} // namespace
} // namespace glacimo::r744file::test
