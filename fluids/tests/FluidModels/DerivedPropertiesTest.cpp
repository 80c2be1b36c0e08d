// Heat capacities, isentropic exponent and speed of sound by difference
// quotients against the closed forms of the model fluid's equation of state:
// cv = cp0 - R (the attraction terms do not depend on T), cp = cv + T
// (dp/dT)_v^2 / -(dp/dv)_T, w^2 = -v^2 (cp / cv) (dp/dv)_T, ka = w^2 / (p v).

#include "FluidModels/FluidFunctions.h"
#include "tests/FluidModels/ModelFluid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using vaprix_test::ModelFluid;

// Field order matters: exact() fills this aggregate with a plain braced list, so swapping two
// members would silently compare the wrong properties.
struct Exact {
    double cp;
    double cv;
    double ka;
    double sn;
};

// Everything follows from the two first derivatives of the pressure, taken analytically, so no
// step size enters the expected values. The state must lie where the pressure falls with volume:
// there dp_dv is negative, cp exceeds cv and the square of the speed of sound is positive, so the
// root is real.
Exact exact(const ModelFluid& model, double T, double v)
{
    const auto& eos = *model.eos();
    const double R = model.R();
    const double d = v - model.b();
    const double dp_dT = R / d;
    // Each term is one power of 1/d steeper than in the pressure: the attraction terms A(0)/d^2
    // and A(1)/d^3 give the factors -2 and -3.
    const double dp_dv = -R * T / (d * d) - 2.0 * eos.A(0) / (d * d * d) - 3.0 * eos.A(1) / (d * d * d * d);
    // The ideal-gas heat capacity is 600 + T here, so at 250 K cv is 850 - R whatever the volume.
    const double cv = 600.0 + T - R;
    const double cp = cv - T * dp_dT * dp_dT / dp_dv;
    const double w_sq = -v * v * (cp / cv) * dp_dv;
    return {cp, cv, w_sq / (model.pressure(T, v) * v), std::sqrt(w_sq)};
}

using Derived = VAPRIX::ErrCodes (*)(const VAPRIX::EquationsPtr&, double, double, double&);

// Tests clear slots of the record, so each one works on what its own record() call returns; gtest
// constructs a new fixture object per test.
class DerivedPropertiesTest : public testing::Test {
protected:
    const ModelFluid& model = ModelFluid::get();
    VAPRIX::EquationsPtr fluid = model.record();
};

TEST_F(DerivedPropertiesTest, LiquidAndVapourAgainstClosedForms)
{
    struct Case {
        const char* name;
        double T;
        double v;
        Derived cp;
        Derived cv;
        Derived ka;
        Derived sn;
    };
    // The last two rows repeat the liquid and the vapour state through the functions that choose
    // the region themselves, so a wrong choice of region shows up against the same expected
    // values.
    const Case cases[] = {
        {"liquid", 250.0, 0.0014, &VAPRIX::cp_L_Tv, &VAPRIX::cv_L_Tv, &VAPRIX::ka_L_Tv, &VAPRIX::sn_L_Tv},
        {"dense supercritical", 380.0, 0.0018, &VAPRIX::cp_L_Tv, &VAPRIX::cv_L_Tv, &VAPRIX::ka_L_Tv, &VAPRIX::sn_L_Tv},
        {"vapour", 290.0, 0.02, &VAPRIX::cp_V_Tv, &VAPRIX::cv_V_Tv, &VAPRIX::ka_V_Tv, &VAPRIX::sn_V_Tv},
        {"gas", 400.0, 0.01, &VAPRIX::cp_V_Tv, &VAPRIX::cv_V_Tv, &VAPRIX::ka_V_Tv, &VAPRIX::sn_V_Tv},
        {"automatic liquid", 250.0, 0.0014, &VAPRIX::cp_Tv, &VAPRIX::cv_Tv, &VAPRIX::ka_Tv, &VAPRIX::sn_Tv},
        {"automatic vapour", 290.0, 0.02, &VAPRIX::cp_Tv, &VAPRIX::cv_Tv, &VAPRIX::ka_Tv, &VAPRIX::sn_Tv},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Exact e = exact(model, c.T, c.v);
        double y = 0.0;
        // One-sided quotients over dT = 0.025 K and dv = 0.0005 v.
        ASSERT_EQ(c.cp(fluid, c.T, c.v, y), VAPRIX::noError);
        EXPECT_NEAR(y, e.cp, 2e-3 * e.cp);
        ASSERT_EQ(c.cv(fluid, c.T, c.v, y), VAPRIX::noError);
        // The tolerance is absolute because cv rises by 1 per kelvin: a one-sided quotient over
        // 0.025 K is off by about 0.0125, which fits into 0.02.
        EXPECT_NEAR(y, e.cv, 0.02);
        ASSERT_EQ(c.ka(fluid, c.T, c.v, y), VAPRIX::noError);
        EXPECT_NEAR(y, e.ka, 3e-3 * e.ka);
        ASSERT_EQ(c.sn(fluid, c.T, c.v, y), VAPRIX::noError);
        EXPECT_NEAR(y, e.sn, 2e-3 * e.sn);
    }
}

TEST_F(DerivedPropertiesTest, NoSpeedOfSoundWherePressureRisesWithVolume)
{
    // Between the spinodals of the loop the pressure rises with v.
    double sn = 0.0;
    EXPECT_EQ(VAPRIX::sn_V_Tv(fluid, 260.0, 0.0035, sn), VAPRIX::error);
    // This failure also overwrites the output: the 0 from above becomes infinity. The failures in
    // the next test leave it as it was.
    EXPECT_EQ(sn, std::numeric_limits<double>::infinity());
    EXPECT_EQ(VAPRIX::sn_L_Tv(fluid, 260.0, 0.0035, sn), VAPRIX::error);
}

TEST_F(DerivedPropertiesTest, TwoPhaseAndMissingPrerequisites)
{
    // The 5.0 is a marker that must survive all the failing calls below.
    double y = 5.0;
    EXPECT_EQ(VAPRIX::cp_Tv(fluid, 260.0, 0.004, y), VAPRIX::errNotDefined);
    EXPECT_EQ(VAPRIX::sn_Tv(fluid, 260.0, 0.004, y), VAPRIX::errNotDefined);
    EXPECT_EQ(VAPRIX::cp_L_Tv(fluid, std::nan(""), 0.0014, y), VAPRIX::error);
    EXPECT_EQ(VAPRIX::cv_V_Tv(fluid, 300.0, std::numeric_limits<double>::infinity(), y), VAPRIX::error);
    EXPECT_EQ(y, 5.0);
    // The order of removal matters: first only the liquid enthalpy goes, which stops the liquid
    // cv, then the equation of state, which stops the vapour cv.
    fluid->h_Tv_L = nullptr;
    EXPECT_EQ(VAPRIX::cv_L_Tv(fluid, 250.0, 0.0014, y), VAPRIX::error);
    fluid->eos = nullptr;
    EXPECT_EQ(VAPRIX::cv_V_Tv(fluid, 300.0, 0.01, y), VAPRIX::error);
    EXPECT_EQ(y, 5.0);
}

TEST_F(DerivedPropertiesTest, LiquidWithoutEquationOfStateUsesTheStandardSteps)
{
    const double T = 250.0;
    const double v = 0.0014;
    double with_eos = 0.0;
    ASSERT_EQ(VAPRIX::cv_L_Tv(fluid, T, v, with_eos), VAPRIX::noError);
    fluid->eos = nullptr;
    double without = 0.0;
    ASSERT_EQ(VAPRIX::cv_L_Tv(fluid, T, v, without), VAPRIX::noError);
    // Exact equality is intended: with the same difference steps both calls do the same
    // arithmetic, while any other step would change the last digits.
    EXPECT_EQ(without, with_eos);
}

} // namespace
