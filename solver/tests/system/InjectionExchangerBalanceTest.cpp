// The LT suction heat exchanger of the injection systems (configurations 3
// and 4) as a user sets it, by its effectiveness (0.3 to 0.8) or by the
// superheat it adds (5 to 20 K), with and without an AC load, at loads of 30
// to 100 % on compressor sets of one, two and three and at ambients from -10
// to 46 C: at every result level the suction gas takes in the exchanger what
// the liquid gives up, every node of the cycle balances, the gas cooler
// rejects what enters the cycle, and the LT evaporators by the state points
// give the capacity the LT stage reports. At the weighted level the LT stage
// meets its load or says why.

#include "ExchangerLevels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace glacimo::test {
namespace {

constexpr double T0 = 273.15;

class ExchangerBalance : public ::testing::Test {
protected:
    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};

    //! Checks every level of the point p calculated in project id.
    void CheckLevels(std::int32_t id, const example::ExamplePoint& p) const { CheckExchangerLevels(S, id, p); }
};

class ExchangerSweep : public ExchangerBalance, public ::testing::WithParamInterface<InjectionRow> {};

//! Points drawn per row, and the ambients of each (°C): drawn from -10 to
//! 46 C, and one of the round ones.
#if defined(__SANITIZE_ADDRESS__)
constexpr int DrawsPerRow = 8;
#else
constexpr int DrawsPerRow = 24;
#endif
constexpr int AmbientsPerDraw = 4;

TEST_P(ExchangerSweep, EveryLevelBalancesWithTheExchanger)
{
    const InjectionRow& row = GetParam();
    std::mt19937 rng = RowGenerator(row, 0);
    for (int draw = 0; draw < DrawsPerRow; ++draw) {
        InjectionDraw d = DrawInjectionPoint(rng, row.cycle, row.exchanger, row.ac, T0);
        const std::int32_t id = S.Create(d.point);
        ASSERT_GE(id, 0);
        for (int k = 0; k < AmbientsPerDraw; ++k) {
            const double ambC = k == 0 ? Pick(rng, std::vector<double>{-10.0, 0.0, 20.0, 30.0, 40.0, 46.0})
                                       : std::round(Uniform(rng, -10.0, 46.0) * 100.0) / 100.0;
            example::ExamplePoint p = d.point;
            p.Inputs.Tamb = T0 + ambC;
            SCOPED_TRACE(d.name + " at " + std::to_string(ambC) + " C");
            ASSERT_EQ(S.Calculate(id, p.Inputs), CSOLVER_SUCCESS);
            CheckLevels(id, p);
        }
        EXPECT_EQ(F.ProjectClose(id), CSOLVER_SUCCESS);
    }
}

INSTANTIATE_TEST_SUITE_P(InjectionSystems, ExchangerSweep, ::testing::ValuesIn(InjectionRows(false)), InjectionRowName);

//! Points reported with the exchanger's two sides apart or a level out of
//! balance.
// clang-format off
const ReportedInjectionPoint ReportedExchangerPoints[] = {
    // The suction gas gained 955 W where the liquid gave up 214 W at the
    // weighted level, the MT pack on and off.
    {"4 Tamb=319.65 QeReqMT=12000 QeReqLT=6800 MT=5007 LT=3009 EtaSubcooler=0.69", TAVRIN_QVI_FLASHTANK, 319.65,
     12e3, 6.8e3, {5007}, {3009}, 0.69},
    // The LT evaporators of the weighted level gave 1.3 % above the LT
    // capacity, the two MT brackets giving the LT flow another liquid.
    {"4 Tamb=317.56 QeReqMT=75700 QeReqLT=14600 MT=5005,5007,5001 LT=3005,3009 EtaSubcooler=0.57",
     TAVRIN_QVI_FLASHTANK, 317.56, 75.7e3, 14.6e3, {5005, 5007, 5001}, {3005, 3009}, 0.57},
    // The MT compressors of the running level rated at a suction 1.8 kJ/kg
    // from the one their state points gave, 1 kW apart in energy.
    {"4 Tamb=278.59 QeReqMT=13700 QeReqLT=14800 MT=5007 LT=4003,3009,4003 DTshSubcooler=17.9",
     TAVRIN_QVI_FLASHTANK, 278.59, 13.7e3, 14.8e3, {5007}, {4003, 3009, 4003}, 0.0, 17.9},
};
// clang-format on

TEST_F(ExchangerBalance, ReportedPointsBalanceAtEveryLevel)
{
    CalculateEach(S, ReportedExchangerPoints,
                  [this](std::int32_t id, const example::ExamplePoint& p) { CheckLevels(id, p); });
}

} // namespace
} // namespace glacimo::test
