// Martin-Hou equation of state: the pressure formula against a hand-computed
// value, and enthalpy and entropy against thermodynamic identities.

#include "FluidModels/MartinHouEquation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

//! A CO2-like test equation; the coefficients are illustrative, not fitted.
VAPRIX::MartinHouEquation co2_like()
{
    VAPRIX::MartinHouEquation e;
    auto fluid = std::make_shared<VAPRIX::BaseFluid>();
    fluid->molar_mass = 0.0440098;
    fluid->T_crit = 304.1282;
    e.set_fluid(fluid);
    e.b = 4.0e-4;
    e.K = 5.475;
    // The fifth entry of A, B and C is 99 on purpose: the expected pressure sums four terms, so an
    // equation that also used the fifth would miss it by far.
    e.A << -20.0, 0.01, -1.0e-5, 2.0e-9, 99.0;
    e.B << 0.012, -4.0e-6, 3.0e-9, -1.0e-12, 99.0;
    e.C << -150.0, 0.05, -3.0e-5, 4.0e-9, 99.0;
    e.hvT_coeffs << 450.0, 1.6, -1.2e-3, 3.0e-7, 0.0, 0.0, 0.0, 0.0, 0.0;
    e.href = 1000.0;
    e.sref = 10.0;
    return e;
}

TEST(MartinHouEquation, PressureFormula)
{
    const VAPRIX::MartinHouEquation e = co2_like();
    const double T = 320.0;
    const double v = 0.01;
    // Specific gas constant, about 188.92 J/(kg K); dividing by the molar mass puts the formula on
    // a per-kilogram basis.
    const double R = 8.314459848 / 0.0440098;
    const double d = v - e.b;
    const double x = std::exp(-e.K * T / 304.1282);
    double expected = R * T / d;
    for (int i = 0; i < 4; ++i) {
        // The power starts at 2, so A(0) goes with d^2 and A(3) with d^5; the 1/d term is the
        // ideal-gas-like part set above.
        expected += (e.A(i) + e.B(i) * T + e.C(i) * x) / std::pow(d, i + 2);
    }
    double p = 0.0;
    ASSERT_EQ(e.pressure(T, v, p), VAPRIX::noError);
    EXPECT_NEAR(p, expected, 1e-9 * expected);
    double value = 0.0;
    ASSERT_EQ(e.value(T, v, value), VAPRIX::noError);
    EXPECT_EQ(value, p);
}

TEST(MartinHouEquation, EnthalpyAndEntropyObeyTheIdentities)
{
    const VAPRIX::MartinHouEquation e = co2_like();
    const double R = 8.314459848 / 0.0440098;
    auto p = [&](double T, double v) {
        double out = 0;
        e.pressure(T, v, out);
        return out;
    };
    auto h = [&](double T, double v) {
        double out = 0;
        e.enthalpy(T, v, out);
        return out;
    };
    auto s = [&](double T, double v) {
        double out = 0;
        e.entropy(T, v, out);
        return out;
    };
    auto cp0 = [&](double T) {
        const auto& c = e.hvT_coeffs;
        return c(0) + c(1) * T + c(2) * T * T + c(3) * T * T * T;
    };
    for (double T : {260.0, 320.0, 400.0}) {
        for (double v : {0.005, 0.02, 0.1}) {
            SCOPED_TRACE(testing::Message() << "T = " << T << ", v = " << v);
            const double dT = 1e-3;
            // The volume step scales with v because v spans 0.005 to 0.1: at 0.005 it is 5e-8,
            // small against v - b = 0.0046, so the central differences stay accurate.
            const double dv = v * 1e-5;
            const double dp_dT = (p(T + dT, v) - p(T - dT, v)) / (2 * dT);
            const double ds_dv = (s(T, v + dv) - s(T, v - dv)) / (2 * dv);
            // Maxwell relation: (ds/dv)_T = (dp/dT)_v.
            EXPECT_NEAR(ds_dv, dp_dT, 1e-5 * std::fabs(dp_dT));
            // u = h - p v: (du/dv)_T = T (dp/dT)_v - p.
            auto u = [&](double vv) { return h(T, vv) - p(T, vv) * vv; };
            const double du_dv = (u(v + dv) - u(v - dv)) / (2 * dv);
            EXPECT_NEAR(du_dv, T * dp_dT - p(T, v), 1e-5 * std::fabs(T * dp_dT));
            // (ds/dT)_v = cv / T and (du/dT)_v = cv.
            const double ds_dT = (s(T + dT, v) - s(T - dT, v)) / (2 * dT);
            auto u_T = [&](double TT) { return h(TT, v) - p(TT, v) * v; };
            const double du_dT = (u_T(T + dT) - u_T(T - dT)) / (2 * dT);
            // Both derivatives equal cv, so comparing them ties enthalpy to entropy without
            // needing a formula for cv.
            EXPECT_NEAR(du_dT, T * ds_dT, 1e-5 * du_dT);
        }
    }
    // Ideal-gas limit at large volume: cv -> cp0 - R.
    const double T = 350.0;
    // At this volume the density terms nearly vanish: A(0) / d is only about -0.002 J/kg. With
    // cp0(350) = 450 + 560 - 147 + 12.86 = 875.86, cv should be about 686.94 J/(kg K).
    const double v = 1e4;
    auto u_T = [&](double TT) { return h(TT, v) - p(TT, v) * v; };
    const double cv = (u_T(T + 1e-3) - u_T(T - 1e-3)) / 2e-3;
    EXPECT_NEAR(cv, cp0(T) - R, 1e-3);
}

TEST(MartinHouEquation, FailuresLeaveTheOutputUntouched)
{
    VAPRIX::MartinHouEquation e = co2_like();
    // The value 42 is a marker: it must survive a zero temperature, a negative volume and a
    // missing fluid, which supplies the molar mass and T_crit.
    double out = 42.0;
    EXPECT_EQ(e.pressure(0.0, 0.01, out), VAPRIX::error);
    EXPECT_EQ(e.enthalpy(300.0, -0.01, out), VAPRIX::error);
    EXPECT_EQ(out, 42.0);
    e.set_fluid(nullptr);
    EXPECT_EQ(e.entropy(300.0, 0.01, out), VAPRIX::error);
    EXPECT_EQ(out, 42.0);
}

TEST(MartinHouEquation, PressureAtTheCoVolumeIsNotFinite)
{
    const VAPRIX::MartinHouEquation e = co2_like();
    double p = 0.0;
    // Here v - b is 0, so the terms divide by zero, yet the call reports noError; a caller has to
    // test the result for finiteness itself.
    EXPECT_EQ(e.pressure(300.0, e.b, p), VAPRIX::noError);
    EXPECT_FALSE(std::isfinite(p));
}

TEST(MartinHouEquation, CoefficientChecksAndClear)
{
    VAPRIX::MartinHouEquation fresh;
    EXPECT_TRUE(fresh.has_h_equation()) << "NaN c_0 is not close to 0";
    EXPECT_FALSE(fresh.has_p_equation());
    VAPRIX::MartinHouEquation e = co2_like();
    EXPECT_TRUE(e.has_p_equation());
    // The size 14 fits two leading entries plus four each from A, B and C, which is why A(0) is
    // found at row 2.
    EXPECT_EQ(e.p_coefficients().size(), 14);
    EXPECT_EQ(e.p_coefficients()(2, 0), e.A(0));
    // Zeroing c_0 alone is enough to switch the enthalpy equation off, although c_1 is still 1.6.
    e.hvT_coeffs(0) = 0.0;
    EXPECT_FALSE(e.has_h_equation());
    e.clear();
    EXPECT_TRUE(std::isnan(e.b));
    EXPECT_EQ(e.href, 0.0);
    EXPECT_EQ(e.hvT_coeffs(1), 1.6) << "clear keeps the heat-capacity coefficients";
    EXPECT_FALSE(e.fluid);
}

TEST(MartinHouEquation, Equality)
{
    const VAPRIX::MartinHouEquation a = co2_like();
    VAPRIX::MartinHouEquation b = co2_like();
    // The fluid is replaced by an equal copy at another address, which must not break equality.
    b.set_fluid(std::make_shared<VAPRIX::BaseFluid>(*a.fluid));
    EXPECT_TRUE(a == b);
    b.A(0) *= 1.0 + 1e-14;
    EXPECT_TRUE(a == b);
    // The tolerance is relative: this shift of b is about 4e-14 and breaks equality, while the
    // larger shift of A(0), about 2e-13 on a value of 20, did not.
    b.b *= 1.0 + 1e-10;
    EXPECT_FALSE(a == b);
}

} // namespace
