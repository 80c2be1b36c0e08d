#include "components/humid_air/HumAirIdeal.h"

#include "base/SolverErrors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace glacimo {
namespace {

constexpr double T0 = 273.15;

class HumidAirTest : public ::testing::Test {
protected:
    TkemHumAirIdeal air;
};

TEST_F(HumidAirTest, SaturationPressureAtZeroCelsiusEqualsItsFallback)
{
    EXPECT_NEAR(air.PgSatT(T0), 610.878, 1e-3);
    // The pole of the equation and a temperature that is no number fall back
    // to the same value instead of raising.
    EXPECT_DOUBLE_EQ(air.PgSatT(37.58), std::exp(6.4148976822176));
    EXPECT_DOUBLE_EQ(air.PgSatT(std::nan("")), std::exp(6.4148976822176));
    EXPECT_NEAR(air.PgSatT(37.58), 610.878, 1e-3);
}

TEST_F(HumidAirTest, SaturationIdentities)
{
    for (const double tC : {-20.0, -10.0, 0.0, 5.0, 20.0, 35.0, 50.0}) {
        SCOPED_TRACE("t = " + std::to_string(tC) + " C");
        const double T = tC + T0;
        const double ws = air.WSatT(T);
        EXPECT_NEAR(air.TSatW(ws), T, 1e-9);
        EXPECT_NEAR(air.TdewW(ws), air.TSatW(ws), 1e-9);
        EXPECT_NEAR(air.WTDew(T), ws, 1e-12);
        EXPECT_NEAR(air.RHTW(T, ws), 1.0, 1e-12);
        EXPECT_NEAR(air.WTRH(T, 1.0), ws, 1e-12);
        EXPECT_NEAR(air.TRHW(0.5, air.WTRH(T, 0.5)), T, 1e-9);
        // Enthalpy is continuous on the saturation line.
        EXPECT_NEAR(air.ITW(T, ws), air.ISatW(ws), 1e-6);
        double I = 0.0;
        double w = 0.0;
        air.IWsatT(T, I, w);
        EXPECT_DOUBLE_EQ(w, ws);
        EXPECT_DOUBLE_EQ(I, air.ISatW(ws));
        EXPECT_NEAR(air.RHTdryTwb(T, T), 100.0, 1e-9);
    }
}

TEST_F(HumidAirTest, FogEnthalpyIsLiquidFromZeroCelsiusAndIceBelow)
{
    struct Case {
        double tC;
        double dI; // change of ITW by 0.001 kg/kg of fog, J/kg
    };
    // Liquid fog: 4200 (W − Ws); ice fog: (2100 t − 333400) (W − Ws).
    for (const Case c : {Case{20.0, 4.2}, Case{0.0, 4.2}, Case{-10.0, -354.4}}) {
        SCOPED_TRACE("t = " + std::to_string(c.tC) + " C");
        const double T = c.tC + T0;
        const double ws = air.WSatT(T);
        EXPECT_NEAR(air.ITW(T, ws + 0.001) - air.ITW(T, ws), c.dI, 1e-6);
    }
}

TEST_F(HumidAirTest, TemperatureFromEnthalpyRoundTrips)
{
    struct Case {
        double tC;
        double wOverWs; // humidity ratio as a multiple of saturation
    };
    // Right at saturation rounding decides between the closed formula and
    // the iteration, so the table stays just below it.
    const Case cases[] = {{-15.0, 0.5}, {-5.0, 0.999}, {0.5, 0.2}, {20.0, 0.6}, {40.0, 0.999},
                          {25.0, 1.5},  {5.0, 3.0},    {0.5, 1.2}, {-5.0, 1.5}, {-15.0, 2.0}};
    for (const Case c : cases) {
        SCOPED_TRACE("t = " + std::to_string(c.tC) + " C, W/Ws = " + std::to_string(c.wOverWs));
        const double T = c.tC + T0;
        const double W = c.wOverWs * air.WSatT(T);
        const double I = air.ITW(T, W);
        const double back = air.TIW(I, W);
        if (c.wOverWs <= 1.0) {
            // No fog: the closed formula.
            EXPECT_NEAR(back, T, 1e-9);
        } else {
            // Fog: the Newton iteration stops within 0.001 J/kg.
            EXPECT_NEAR(air.ITW(back, W), I, 1e-3);
            EXPECT_NEAR(back, T, 1e-4);
        }
    }
}

TEST_F(HumidAirTest, HumidityFromEnthalpyRoundTrips)
{
    struct Case {
        double tC;
        double wOverWs;
    };
    // At or above 0 °C on both sides of saturation, below it without fog.
    const Case cases[] = {{0.0, 0.5}, {0.0, 1.5}, {20.0, 0.3}, {20.0, 2.0}, {35.0, 1.0}, {-10.0, 0.7}};
    for (const Case c : cases) {
        SCOPED_TRACE("t = " + std::to_string(c.tC) + " C, W/Ws = " + std::to_string(c.wOverWs));
        const double T = c.tC + T0;
        const double W = c.wOverWs * air.WSatT(T);
        EXPECT_NEAR(air.WTI(T, air.ITW(T, W)), W, 1e-10);
        EXPECT_NEAR(air.RHTI(T, air.ITW(T, W)), air.RHTW(T, W), 1e-9);
    }
    // Ice fog lowers the enthalpy below saturation: WTI gives the humidity
    // without fog of the same enthalpy.
    const double T = -10.0 + T0;
    const double ws = air.WSatT(T);
    const double I = air.ITW(T, ws + 0.001);
    const double w = air.WTI(T, I);
    EXPECT_LT(w, ws);
    EXPECT_NEAR(air.ITW(T, w), I, 1e-6);
}

TEST_F(HumidAirTest, WetBulbOfSaturatedAirIsItsDewPoint)
{
    for (double tC = -10.0; tC <= 40.0; tC += 5.0) {
        SCOPED_TRACE("t = " + std::to_string(tC) + " C");
        const double ws = air.WSatT(tC + T0);
        EXPECT_NEAR(air.TwbIW(air.ISatW(ws), ws), air.TSatW(ws), 0.2);
    }
    // Unsaturated air: the wet bulb lies between dew point and dry bulb.
    const double T = 30.0 + T0;
    const double twb = air.TwbTRH(T, 0.4);
    EXPECT_LT(twb, T);
    EXPECT_GT(twb, air.TdewW(air.WTRH(T, 0.4)));
}

TEST_F(HumidAirTest, WetBulbThatDoesNotSettleRaisesTheMessage)
{
    try {
        // Far below the fitted saturation line the fixed point runs away.
        air.TwbIW(-3.0e5, 0.01);
        FAIL() << "no exception";
    } catch (const EMathError&) {
        FAIL() << "arithmetic error instead of the iteration's own";
    } catch (const ESolverError& e) {
        EXPECT_EQ(std::string(e.what()), "Error Message");
    }
}

TEST_F(HumidAirTest, ArithmeticFailuresReachTheCaller)
{
    EXPECT_THROW(air.TSatW(0.0), EMathError);
    EXPECT_THROW(air.TdewW(-0.01), EMathError);
    EXPECT_THROW(air.ISatW(0.0), EMathError);
    EXPECT_THROW(air.TRHW(0.0, 0.01), EMathError);
    EXPECT_THROW(air.WTDew(37.58), EMathError);
}

TEST_F(HumidAirTest, DensityAndSpecificHeat)
{
    const double T = 20.0 + T0;
    const double W = 0.008;
    EXPECT_NEAR(air.CpWetW(W), 1006.0 + 1860.0 * W, 1e-12);
    // The moist-air density is the dry part's carrying its water.
    EXPECT_NEAR(air.RhoWetTW(T, W), air.RhoDryTW(T, W) * (1.0 + W), 2e-3 * air.RhoWetTW(T, W));
    EXPECT_NEAR(air.RhoDryTW(T, 0.0), 101350.0 / (287.1 * T), 1e-12);
    EXPECT_NEAR(air.hWater(T0 + 10.0) - air.hWater(T0 + 20.0), -41860.0, 300.0);
}

} // namespace
} // namespace glacimo
