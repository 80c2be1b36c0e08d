// The temperature of a compressed liquid from its enthalpy and pressure, as
// the cycles complete their state points: a gas cooler or an economiser below
// the critical pressure can hand its liquid on subcooled far below its bubble
// point (a subcooling of 36 K at 71 bar left a booster's high-pressure valve
// inlet without its temperature). Over a grid of pressures from 30 bar up
// to just below the critical one and liquid temperatures from -50 °C up to
// the bubble point, every state is found again within 1 mK, with and
// without the property memo and with or without a guess.

#include "base/UnitConversions.h"
#include "calculation/cycles/PropertyMemo.h"
#include "calculation/cycles/TwoStageStates.h"
#include "refrigerants/wrapper/RefrigerantWrapper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace glacimo {
namespace {

//! A round trip within this distance finds the state again. Units: K.
constexpr double RoundTrip_K = 1e-3;

TEST(SubcooledLiquidTemperature, EveryLiquidBelowTheCriticalPressureIsFoundAgain)
{
    TRefrigerantWrapper r744;
    r744.SetRNumber("R744");
    ASSERT_EQ(r744.RNumber(), "R744");
    TPropertyMemo memo;
    memo.Bind(r744);
    int states = 0;
    for (const double P_bar : {30.0, 45.0, 60.0, 65.0, 70.0, 71.0836, 72.5, 73.5}) {
        const double P = P_bar * 1e5;
        ASSERT_LT(P, r744.PCK());
        const double TBub = r744.TBubP(P, NoGuess);
        for (double T = CelsiusToKelvin(-50.0); T < TBub - 0.05; T += 0.5) {
            const double H = r744.HTP(T, P, Liquid, NoGuess);
            std::ostringstream at;
            at << P_bar << " bar, " << KelvinToCelsius(T) << " °C (" << TBub - T << " K below the bubble point)";
            SCOPED_TRACE(at.str());
            EXPECT_NEAR(two_stage::TemperatureFromHP(r744, H, P, Liquid), T, RoundTrip_K);
            EXPECT_NEAR(two_stage::TemperatureFromHP(r744, H, P, Liquid, NoGuess, &memo), T, RoundTrip_K);
            // A guess from another state (the bubble point) starts it too.
            EXPECT_NEAR(two_stage::TemperatureFromHP(r744, H, P, Liquid, TBub, &memo), T, RoundTrip_K);
            ++states;
        }
    }
    EXPECT_GT(states, 500);
}

} // namespace
} // namespace glacimo
