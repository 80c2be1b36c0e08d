// Valve Kv values against the formulas worked out here from the fixture's
// state points and densities.
#include "CycleFixture.h"

#include "results/evaluation/ValveSizing.h"

#include <cmath>

namespace glacimo::desktop {
namespace {

using namespace testing;

// Checks the valve sizing code against the liquid and gas Kv formulas written out a second time
// here, so that an error in one copy shows up as a difference. The expected values take pressure,
// enthalpy and mass flow from the fixture's state points and the density from the R744 property
// lookup, which needs the fluids set up before each test. Liquid and gas values are then blended
// by a weight that grows with the pressure drop. Further tests cover drops of zero, absent points
// and the matching of injection model names.
double liquidKv(double p1, double p2, double m, double rho)
{
    return m * 3600.0 / std::sqrt(rho * 1000.0 * (p1 - p2) / 1e5);
}

// The pressure ratio carries the expansion of the gas. As it nears 1, the bracket shrinks to (1 -
// r)(k - 1)/k, so f becomes 2 * rho * drop in bar and the result m * 3600 / sqrt(998 * rho *
// drop), almost the liquid form.
double gasKv(double p1, double p2, double m, double rho)
{
    const double k = 1.289373;
    const double r = p2 / p1;
    const double f = (std::pow(r, 2 / k) - std::pow(r, (k + 1) / k)) * (p1 / 1e5) * (2 * k / (k - 1)) * rho;
    return std::sqrt(1.0 / 499.0) * m * 3600.0 / std::sqrt(f);
}

// Inverts the specific volume at pressure and enthalpy, which also fixes the state inside the
// two-phase region, where pressure and temperature would not. A failed lookup marks the test as
// failed but does not stop it.
double density(double p, double h)
{
    FluidState s;
    EXPECT_TRUE(fill_fluid_state_ph("R744", p, h, s));
    return 1.0 / s.v;
}

class Valves : public ::testing::Test {
protected:
    void SetUp() override { useApplicationFluids(); }
};

TEST_F(Valves, FormulasAndTheirFailureValue)
{
    // By hand: 0.2 kg/s is 720 kg/h, and sqrt(900 * 1000 * 10 bar) is 3000, so the Kv is 0.24
    // m³/h.
    EXPECT_NEAR(kv_incompressible(40e5, 30e5, 0.2, 900.0), liquidKv(40e5, 30e5, 0.2, 900.0), 1e-12);
    EXPECT_NEAR(kv_compressible(90e5, 40e5, 0.2, 300.0), gasKv(90e5, 40e5, 0.2, 300.0), 1e-9);
    // Without a drop the formulas would divide by zero. The functions return exactly -1 instead,
    // which callers must test for before using the value as a size.
    EXPECT_EQ(kv_incompressible(40e5, 40e5, 0.2, 900.0), -1.0);
    EXPECT_EQ(kv_compressible(40e5, 40e5, 0.2, 900.0), -1.0);
    EXPECT_EQ(kv_blended(40e5, 40e5, 0.2, 900.0, 0.5), -1.0);
    // An unknown pressure stays NaN and is not turned into the -1 that stands for a missing drop.
    EXPECT_TRUE(std::isnan(kv_incompressible(NAN, 30e5, 0.2, 900.0)));
    // Small drops: the gas form tends to the liquid one with 998 kg/m³ water.
    const double gas = kv_compressible(40e5, 39.999e5, 0.2, 900.0);
    // The drop is only 100 Pa. The factor sqrt(1000 / 998) is about 1.001, so a relative tolerance
    // of 1e-4 is fine enough to notice if it were left out.
    EXPECT_NEAR(gas, liquidKv(40e5, 39.999e5, 0.2, 900.0) * std::sqrt(1000.0 / 998.0), 1e-4 * gas);
}

TEST_F(Valves, DesignValvesFromTheStatePoints)
{
    PointsBuilder b = boosterPoints();
    const DesignValveKv kv = designValveKv(b.points);
    // EEV: inlet at the gas-cooler outlet, 90 bar (transcritical), outlet at 35 bar.
    const double rhoEev = density(b.p(CSOLVER_POINT_GAS_COOLER_OUT), b.h(CSOLVER_POINT_GAS_COOLER_OUT));
    // The liquid share is the drop over 200 bar: (90 - 35) / 200 = 0.275, leaving 0.725 for the
    // gas form.
    const double xEev = (b.p(CSOLVER_POINT_GAS_COOLER_OUT) - b.p(CSOLVER_POINT_ECON_INJ_IN)) / 2e7;
    // The density belongs to the valve's inlet, but the mass flow is read at the injection point,
    // because only that branch passes through this valve.
    const double eev = xEev * liquidKv(b.p(CSOLVER_POINT_GAS_COOLER_OUT), b.p(CSOLVER_POINT_ECON_INJ_IN),
                                       b.m(CSOLVER_POINT_ECON_INJ_IN), rhoEev) +
                       (1 - xEev) * gasKv(b.p(CSOLVER_POINT_GAS_COOLER_OUT), b.p(CSOLVER_POINT_ECON_INJ_IN),
                                          b.m(CSOLVER_POINT_ECON_INJ_IN), rhoEev);
    // The results are in m³/s while the formulas give m³/h, hence the factor 3600.
    EXPECT_NEAR(kv.eev_m3s * 3600.0, eev, 1e-9 * eev);
    // HPV from 90 to 35 bar; BPV always blended with the drop over 100 bar.
    const double rhoHpv = density(b.p(CSOLVER_POINT_HP_VALVE_IN), b.h(CSOLVER_POINT_HP_VALVE_IN));
    const double xHpv = (b.p(CSOLVER_POINT_HP_VALVE_IN) - b.p(CSOLVER_POINT_RECEIVER_IN)) / 2e7;
    const double hpv = xHpv * liquidKv(b.p(CSOLVER_POINT_HP_VALVE_IN), b.p(CSOLVER_POINT_RECEIVER_IN),
                                       b.m(CSOLVER_POINT_HP_VALVE_IN), rhoHpv) +
                       (1 - xHpv) * gasKv(b.p(CSOLVER_POINT_HP_VALVE_IN), b.p(CSOLVER_POINT_RECEIVER_IN),
                                          b.m(CSOLVER_POINT_HP_VALVE_IN), rhoHpv);
    EXPECT_NEAR(kv.hpv_m3s * 3600.0, hpv, 1e-9 * hpv);
    const double rhoBpv = density(b.p(CSOLVER_POINT_RECEIVER_VAPOUR), b.h(CSOLVER_POINT_RECEIVER_VAPOUR));
    // This weight divides by 100 bar, not 200, so a drop of 5 bar would count as 0.05 liquid.
    const double xBpv = (b.p(CSOLVER_POINT_RECEIVER_VAPOUR) - b.p(CSOLVER_POINT_BYPASS_OUT)) / 1e7;
    const double bpv = xBpv * liquidKv(b.p(CSOLVER_POINT_RECEIVER_VAPOUR), b.p(CSOLVER_POINT_BYPASS_OUT),
                                       b.m(CSOLVER_POINT_RECEIVER_VAPOUR), rhoBpv) +
                       (1 - xBpv) * gasKv(b.p(CSOLVER_POINT_RECEIVER_VAPOUR), b.p(CSOLVER_POINT_BYPASS_OUT),
                                          b.m(CSOLVER_POINT_RECEIVER_VAPOUR), rhoBpv);
    EXPECT_NEAR(kv.bpv_m3s * 3600.0, bpv, 1e-9 * bpv);
}

TEST_F(Valves, SubcriticalInletIsLiquidOnlyAndNinetyToFortyBarBlendsAQuarter)
{
    PointsBuilder b = boosterPoints();
    // HPV at 90 -> 40 bar: x = 0.25.
    b.pT(CSOLVER_POINT_HP_VALVE_IN, 90 * kBar, kC0 + 35, 0.3)
        .ph(CSOLVER_POINT_RECEIVER_IN, 40 * kBar, b.h(CSOLVER_POINT_HP_VALVE_IN), 0.3);
    // EEV inlet at 7377000 Pa exactly: liquid only.
    b.pT(CSOLVER_POINT_GAS_COOLER_OUT, 7377000.0, kC0 + 20, 0.3)
        .pT(CSOLVER_POINT_ECON_INJ_IN, 35 * kBar, kC0 - 5, 0.25);
    // The inlet pressure sits exactly on the limit, so this pins that the limit itself still
    // counts as liquid. Blending would have given a liquid share of about 0.19.
    const DesignValveKv kv = designValveKv(b.points);
    const double rhoHpv = density(b.p(CSOLVER_POINT_HP_VALVE_IN), b.h(CSOLVER_POINT_HP_VALVE_IN));
    const double hpv = 0.25 * liquidKv(90e5, 40e5, 0.3, rhoHpv) + 0.75 * gasKv(90e5, 40e5, 0.3, rhoHpv);
    EXPECT_NEAR(kv.hpv_m3s * 3600.0, hpv, 1e-9 * hpv);
    const double eev =
        liquidKv(7377000.0, 35e5, 0.25, density(b.p(CSOLVER_POINT_GAS_COOLER_OUT), b.h(CSOLVER_POINT_GAS_COOLER_OUT)));
    EXPECT_NEAR(kv.eev_m3s * 3600.0, eev, 1e-9 * eev);
}

TEST_F(Valves, NoPressureDropOrMissingPointsGiveBlankRows)
{
    PointsBuilder b = boosterPoints();
    // Each outlet gets its own inlet's state, which makes all three drops zero.
    b.ph(CSOLVER_POINT_RECEIVER_IN, b.p(CSOLVER_POINT_HP_VALVE_IN), b.h(CSOLVER_POINT_HP_VALVE_IN),
         b.m(CSOLVER_POINT_HP_VALVE_IN))
        .ph(CSOLVER_POINT_ECON_INJ_IN, b.p(CSOLVER_POINT_GAS_COOLER_OUT), b.h(CSOLVER_POINT_GAS_COOLER_OUT),
            b.m(CSOLVER_POINT_GAS_COOLER_OUT))
        .ph(CSOLVER_POINT_BYPASS_OUT, b.p(CSOLVER_POINT_RECEIVER_VAPOUR), b.h(CSOLVER_POINT_RECEIVER_VAPOUR),
            b.m(CSOLVER_POINT_RECEIVER_VAPOUR));
    DesignValveKv kv = designValveKv(b.points);
    EXPECT_TRUE(std::isnan(kv.eev_m3s));
    EXPECT_TRUE(std::isnan(kv.hpv_m3s)); // blank, never "-1 m³/h"
    EXPECT_TRUE(std::isnan(kv.bpv_m3s));
    // A point set too short for the valves must give the same blanks as a zero drop.
    kv = designValveKv(PointsBuilder(5).points);
    EXPECT_TRUE(std::isnan(kv.eev_m3s));
    EXPECT_TRUE(std::isnan(kv.hpv_m3s));
    EXPECT_TRUE(std::isnan(kv.bpv_m3s));
}

// The size code alone is not enough: the model needs the "QJ.." form as well, and upper and lower
// case count as different.
TEST_F(Valves, InjectionModelNames)
{
    struct Case {
        const char* name;
        const char* code;
        bool match;
    } const cases[] = {
        {"QJ..36KD", "36KD", true}, {"QJ..16KD", "16KD", true},  {"QJ..16KD", "36KD", false},
        {"XQJ36KD", "36KD", false}, {"qj..36KD", "36KD", false}, {"QJ..36kd", "36KD", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isInjectionModelOfSize(QString::fromLatin1(c.name), QString::fromLatin1(c.code)), c.match);
    }
}

} // namespace
} // namespace glacimo::desktop
