// The LT suction heat exchanger of the two-stage cycles: the receiver liquid
// gives up what the LT suction gas takes, and never more than it holds down
// to the temperature at which that gas enters. A receiver that holds little
// liquid beside a large LT flow (a gas-cooler outlet near the critical point
// flashes nearly all to vapour) cannot give the gas what its effectiveness
// asks: the liquid then leaves at the gas's inlet temperature and the gas
// takes only that heat. It once took it all, from a liquid cooled below any
// state (an enthalpy of 6.6e34 J/kg), and the capacities of both stages
// followed it to -1e36 W.

#include "base/UnitConversions.h"
#include "calculation/cycles/StatePoints.h"
#include "calculation/cycles/TwoStageStates.h"
#include "refrigerants/wrapper/RefrigerantWrapper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace glacimo {
namespace {

namespace sp = state_points::two_stage;

//! LT evaporating and receiver temperatures, the LT gas entering the
//! exchanger, and the exchanger's effectiveness.
constexpr double TeLtK = 238.15;
constexpr double TReceiverK = 268.15;
constexpr double TGasInK = 253.15;
constexpr double EtaT = 0.94;

struct ExchangerRow {
    const char* name;
    double liquid_kgs; //!< receiver liquid through the exchanger
    double gas_kgs;    //!< LT suction gas
    bool limited;      //!< the liquid cannot give what the effectiveness asks
};

void PrintTo(const ExchangerRow& Row, std::ostream* Os)
{
    *Os << Row.name;
}

const ExchangerRow Rows[] = {
    {"liquid outweighs the gas", 0.10, 0.02, false},
    {"liquid as much as the gas", 0.03, 0.03, false},
    {"little liquid for much gas", 0.004, 0.03, true},
    {"no liquid", 0.0, 0.03, true},
};

class LtSuctionExchanger : public ::testing::TestWithParam<ExchangerRow> {
protected:
    void SetUp() override { r744.SetRNumber("R744"); }
    TRefrigerantWrapper r744;
};

TEST_P(LtSuctionExchanger, LiquidGivesUpWhatTheGasTakesAndLeavesNoColderThanTheGasEnters)
{
    const ExchangerRow& row = GetParam();
    const double pLt = r744.PDewT(TeLtK);
    const double pReceiver = r744.PDewT(TReceiverK);
    two_stage::TPointSet s;
    s.Clear();
    for (const auto n : {sp::LtSuctionLine, sp::LtSuction})
        s.P[n] = pLt;
    for (const auto n : {sp::ReceiverLiquid, sp::LiquidLine})
        s.P[n] = pReceiver;
    s.T[sp::LtSuctionLine] = TGasInK;
    s.H[sp::LtSuctionLine] = r744.HTP(TGasInK, pLt, Vapour, NoGuess);
    s.T[sp::ReceiverLiquid] = r744.TBubP(pReceiver, NoGuess);
    s.H[sp::ReceiverLiquid] = r744.HBubP(pReceiver, NoGuess, NoGuess);
    s.mDot[sp::LtSuctionLine] = s.mDot[sp::LtSuction] = row.gas_kgs;
    s.mDot[sp::ReceiverLiquid] = s.mDot[sp::LiquidLine] = row.liquid_kgs;

    two_stage::LtSuctionExchangerGas(r744, s, s.T[sp::ReceiverLiquid], 0.0, EtaT);
    const double hGasAsked = s.H[sp::LtSuction];
    two_stage::LtSuctionExchangerLiquid(r744, s);

    const auto& H = s.H;
    const double gasGain = row.gas_kgs * (H[sp::LtSuction] - H[sp::LtSuctionLine]);
    const double liquidLoss = row.liquid_kgs * (H[sp::ReceiverLiquid] - H[sp::LiquidLine]);
    EXPECT_NEAR(gasGain, liquidLoss, 1e-9 * std::fabs(gasGain) + 1e-9);
    EXPECT_GE(gasGain, 0.0);
    const double hLiquidAtGasInlet = r744.HTP(TGasInK, pReceiver, Liquid, NoGuess);
    EXPECT_GE(H[sp::LiquidLine], hLiquidAtGasInlet - 1e-6);
    EXPECT_GE(s.T[sp::LtSuction], TGasInK - 1e-6);
    EXPECT_LE(s.T[sp::LtSuction], TReceiverK + 1e-6);
    EXPECT_NEAR(r744.HTP(s.T[sp::LtSuction], pLt, Vapour, NoGuess), H[sp::LtSuction], 1.0);
    if (row.limited) {
        EXPECT_LT(H[sp::LtSuction], hGasAsked);
        if (row.liquid_kgs > 0.0)
            EXPECT_NEAR(H[sp::LiquidLine], hLiquidAtGasInlet, 1e-6);
        else
            EXPECT_EQ(H[sp::LtSuction], H[sp::LtSuctionLine]);
    } else {
        EXPECT_EQ(H[sp::LtSuction], hGasAsked);
    }
}

INSTANTIATE_TEST_SUITE_P(Flows, LtSuctionExchanger, ::testing::ValuesIn(Rows),
                         [](const ::testing::TestParamInfo<ExchangerRow>& Info) {
                             std::string name = Info.param.name;
                             for (char& c : name)
                                 if (c == ' ')
                                     c = '_';
                             return name;
                         });

} // namespace
} // namespace glacimo
