// The property memo of the cycles answers what the refrigerant answers, to
// the bit, for every pressure and state it is asked for again, and forgets
// its states when the refrigerant changes its selection or reference state.

#include "base/UnitConversions.h"
#include "calculation/cycles/PropertyMemo.h"
#include "calculation/cycles/TwoStageStates.h"
#include "refrigerants/wrapper/RefrigerantWrapper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace glacimo {
namespace {

class PropertyMemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        r744.SetRNumber("R744");
        ASSERT_EQ(r744.RNumber(), "R744");
        memo.Bind(r744);
    }
    TRefrigerantWrapper r744;
    TPropertyMemo memo;
};

TEST_F(PropertyMemo, AnswersEqualTheRefrigerantsOwnCallsAgainAndAgain)
{
    // More pressures and states than the memo keeps, asked twice in turn:
    // the oldest are replaced and worked out again, never mixed up.
    for (int round = 0; round < 2; ++round) {
        for (int k = 0; k < 2 * static_cast<int>(TPropertyMemo::Capacity); ++k) {
            const double P = 15e5 + 2e5 * k;
            SCOPED_TRACE("round " + std::to_string(round) + ", P " + std::to_string(P));
            EXPECT_EQ(memo.HBub(r744, P), r744.HBubP(P, NoGuess, NoGuess));
            EXPECT_EQ(memo.HDew(r744, P), r744.HDewP(P, NoGuess, NoGuess));
            EXPECT_EQ(memo.TBub(r744, P), r744.TBubP(P, NoGuess));
            EXPECT_EQ(memo.TDew(r744, P), r744.TDewP(P, NoGuess));
            const double T = r744.TDewP(P, NoGuess) + 5.0;
            EXPECT_EQ(memo.HTP(r744, T, P, Vapour), r744.HTP(T, P, Vapour, NoGuess));
            EXPECT_EQ(memo.VTP(r744, T, P, Vapour), r744.VTP(T, P, Vapour, NoGuess));
            // The same (T, P) on the other branch is another state.
            const double TLiquid = T - 10.0;
            EXPECT_EQ(memo.HTP(r744, TLiquid, P, Liquid), r744.HTP(TLiquid, P, Liquid, NoGuess));
            // Bubble states by enthalpy and by temperature, and the isentrope
            // from the vapour state to a gas-cooler pressure.
            const double hLiquid = r744.HBubP(P, NoGuess, NoGuess) - 5e3;
            EXPECT_EQ(memo.TBubH(r744, hLiquid), r744.TBubH(hLiquid, NoGuess));
            EXPECT_EQ(memo.HBubT(r744, TLiquid), r744.HBubT(TLiquid, NoGuess));
            const double s = r744.STV(T, r744.VTP(T, P, Vapour, NoGuess), Vapour);
            double T2 = 0.0;
            double v2 = 0.0;
            r744.TVSP(s, 90e5, T2, v2, Vapour, NoGuess, NoGuess);
            EXPECT_EQ(memo.HIsentropic(r744, s, 90e5), r744.HTV(T2, v2, Vapour));
        }
    }
}

TEST_F(PropertyMemo, AStateIsWorkedOutOncePerPropertyAndBranch)
{
    int computed = 0;
    const auto compute = [&] { return static_cast<double>(++computed); };
    using P = TPropertyMemo::TProperty;
    EXPECT_EQ(memo.State(1500.0, 90e5, Vapour, P::HIsentropic, compute), 1.0);
    EXPECT_EQ(memo.State(1500.0, 90e5, Vapour, P::HIsentropic, compute), 1.0);
    EXPECT_EQ(memo.State(1500.0, 90e5, Liquid, P::HIsentropic, compute), 2.0);
    EXPECT_EQ(memo.State(1500.0, 90e5, Vapour, P::H, compute), 3.0);
    EXPECT_EQ(memo.State(1500.0, 91e5, Vapour, P::HIsentropic, compute), 4.0);
    EXPECT_EQ(computed, 4);
}

TEST_F(PropertyMemo, TemperaturesFromEnthalpyEqualThoseWithoutTheMemo)
{
    struct TCase {
        const char* Name;
        double H, P;
        unsigned char Branch;
    };
    const TCase cases[] = {
        {"two-phase receiver", 300e3, 35e5, Liquid},  {"subcooled liquid", 180e3, 35e5, Liquid},
        {"superheated suction", 450e3, 26e5, Vapour}, {"dew line", r744.HDewP(35e5, NoGuess, NoGuess), 35e5, Vapour},
        {"gas-cooler inlet", 500e3, 90e5, Vapour},    {"dense supercritical", 250e3, 90e5, Liquid},
    };
    // Twice each: the second asks the memo's saturation states again.
    for (int round = 0; round < 2; ++round) {
        for (const TCase& c : cases) {
            SCOPED_TRACE(c.Name);
            const double T = two_stage::TemperatureFromHP(r744, c.H, c.P, c.Branch);
            EXPECT_TRUE(std::isfinite(T) && T > 200.0);
            EXPECT_EQ(two_stage::TemperatureFromHP(r744, c.H, c.P, c.Branch, NoGuess, &memo), T);
        }
    }
}

TEST_F(PropertyMemo, ANewReferenceStateForgetsTheStatesKept)
{
    const double P = 30e5;
    const double T = 280.0;
    const double hBefore = memo.HTP(r744, T, P, Vapour);
    const double hBubBefore = memo.HBub(r744, P);
    r744.SetHRef(r744.HRef() + 1000.0);
    memo.Bind(r744);
    EXPECT_NEAR(memo.HTP(r744, T, P, Vapour), hBefore + 1000.0, 1e-6);
    EXPECT_NEAR(memo.HBub(r744, P), hBubBefore + 1000.0, 1e-6);
    EXPECT_EQ(memo.HTP(r744, T, P, Vapour), r744.HTP(T, P, Vapour, NoGuess));
}

} // namespace
} // namespace glacimo
