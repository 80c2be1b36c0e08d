// The LT suction heat exchanger of the injection systems (configurations 3
// and 4) as a user sets it, by its effectiveness (0.3 to 0.8) or by the
// superheat it adds (5 to 20 K), with and without an AC load, at loads of 30
// to 100 % on compressor sets of one, two and three and at ambients from -10
// to 46 C: at every result level the suction gas takes in the exchanger what
// the liquid gives up, every node of the cycle balances, the gas cooler
// rejects what enters the cycle, and the LT evaporators by the state points
// give the capacity the LT stage reports. At the weighted level the LT stage
// meets its load or says why.

#include "InjectionDraws.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace glacimo::test {
namespace {

constexpr double T0 = 273.15;
//! Share of the load within which the exchanger's two sides, each node and
//! the gas cooler balance.
constexpr double BalanceTolerance = 5e-3;
//! Share of the LT load within which the LT evaporators by the state points
//! give the LT capacity, and the LT stage meets its load.
constexpr double LtTolerance = 0.01;

//! Warnings that say why a stage falls short of its load.
constexpr std::int32_t ShortfallWarnings =
    (1 << CSOLVER_WARNING_CAP_TOO_LOW) | NoOperatingPointWarnings | (1 << CSOLVER_WARNING_OUT_OF_ENVELOPE);
constexpr std::int32_t WarnFixedCapNotRespected = 1 << CSOLVER_WARNING_FIXED_CAP_NOT_RESPECTED;

class ExchangerBalance : public ::testing::Test {
protected:
    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};

    //! Checks every level of the point p calculated in project id.
    void CheckLevels(std::int32_t id, const example::ExamplePoint& p) const;
};

void ExchangerBalance::CheckLevels(std::int32_t id, const example::ExamplePoint& p) const
{
    const CSolverCycleInputs& in = p.Inputs;
    const bool hasIt = p.Cycle == TAVRIN_QVI_ECO;
    const bool ac = hasIt && in.QeReqIT > 0.01;
    const double load = in.QeReqLT + in.QeReqMT + (ac ? in.QeReqIT : 0.0);
    for (std::int32_t level = CSOLVER_LEVEL_WEIGHTED; level <= CSOLVER_LEVEL_MINIMUM; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const LevelRead l = ReadLevel(S, id, level, hasIt);
        ASSERT_TRUE(l.pointsRead);
        const ExportedPoints& H = l.r.H;
        const ExportedPoints& m = l.r.m;
        if (!(m[CSOLVER_POINT_SUCTION] > 0.0))
            continue; // a level all off, or no operating point (said by its warnings)
        for (const Node& n : TwoStageNodes(l.r)) {
            EXPECT_LE(std::fabs(MassImbalance(n, m)), BalanceTolerance * LargestFlow(n, m) + 1e-9) << n.name << " mass";
            if (n.energy) {
                EXPECT_LE(std::fabs(EnergyImbalance(n, H, m)), BalanceTolerance * load) << n.name << " energy";
            }
        }
        // The exchanger: the suction gas (35 to 27) gains what the liquid
        // (8 to 11) loses.
        const double gasGain =
            m[CSOLVER_POINT_LT_SUCTION] * (H[CSOLVER_POINT_LT_SUCTION] - H[CSOLVER_POINT_LT_SUCTION_LINE]);
        const double liquidLoss =
            m[CSOLVER_POINT_RECEIVER_LIQUID] * (H[CSOLVER_POINT_RECEIVER_LIQUID] - H[CSOLVER_POINT_LIQUID_LINE]);
        EXPECT_NEAR(gasGain, liquidLoss, BalanceTolerance * load) << "LT suction heat exchanger";
        // What enters the cycle: the evaporators and suction lines, the
        // compressors' shaft work, less what the LT desuperheater takes out.
        const double evaporators =
            m[CSOLVER_POINT_LT_EVAP_IN] * (H[CSOLVER_POINT_LT_SUCTION_LINE] - H[CSOLVER_POINT_LT_EVAP_IN]) +
            m[CSOLVER_POINT_MT_EVAP_IN] * (H[CSOLVER_POINT_MT_SUCTION_LINE] - H[CSOLVER_POINT_MT_EVAP_IN]) +
            (m[CSOLVER_POINT_AC_EVAP_IN] > 0.0
                 ? m[CSOLVER_POINT_AC_EVAP_IN] * (H[CSOLVER_POINT_IT_SUCTION] - H[CSOLVER_POINT_AC_EVAP_IN])
                 : 0.0);
        const double shafts =
            l.r.shaftLT_W + l.r.shaftMT_W + (m[CSOLVER_POINT_IT_DISCHARGE] > 0.0 ? l.r.shaftIT_W : 0.0);
        const double desuperheater = m[CSOLVER_POINT_LT_DISCHARGE_LINE] *
                                     (H[CSOLVER_POINT_LT_DISCHARGE_LINE] - H[CSOLVER_POINT_LT_TO_MT_SUCTION]);
        const double gasCooler =
            m[CSOLVER_POINT_GAS_COOLER_IN] * (H[CSOLVER_POINT_GAS_COOLER_IN] - H[CSOLVER_POINT_GAS_COOLER_OUT]);
        EXPECT_NEAR(gasCooler, evaporators + shafts - desuperheater, BalanceTolerance * load) << "gas cooler";
        // The LT evaporators give the LT stage's capacity.
        const double ltByPoints =
            m[CSOLVER_POINT_LT_EVAP_IN] * (H[CSOLVER_POINT_LT_EVAP_OUT] - H[CSOLVER_POINT_LT_EVAP_IN]);
        EXPECT_NEAR(l.lt.Qe, ltByPoints, LtTolerance * in.QeReqLT) << "LT evaporators";
        if (level == CSOLVER_LEVEL_WEIGHTED && l.stLt == CSOLVER_SUCCESS) {
            EXPECT_TRUE(l.lt.Qe >= (1.0 - LtTolerance) * in.QeReqLT || (l.lt.Warnings & ShortfallWarnings) != 0)
                << "LT stage delivers " << l.lt.Qe << " W unreported";
            EXPECT_TRUE(l.lt.Qe <= (1.0 + LtTolerance) * in.QeReqLT || (l.lt.Warnings & WarnFixedCapNotRespected) != 0)
                << "LT stage delivers " << l.lt.Qe << " W unreported";
        }
    }
}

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

// Set by the superheat it adds, the exchanger heats the LT suction gas at
// most to the temperature of the liquid that heats it: a superheat set
// beyond that gives the gas that temperature, and the heat the exchanger
// moves never falls as the superheat set rises.
TEST_F(ExchangerBalance, SuperheatBeyondTheLiquidHeatsTheGasToIt)
{
    for (const std::int32_t cycle : {TAVRIN_QVI_ECO, TAVRIN_QVI_FLASHTANK}) {
        for (const double ambC : {10.0, 32.0}) {
            example::ExamplePoint p = example::DesignPoint(cycle, T0 + ambC);
            const std::int32_t id = S.Create(p);
            ASSERT_GE(id, 0);
            double gainBefore = 0.0;
            for (double superheat_K = 14.0; superheat_K <= 30.0; superheat_K += 2.0) {
                SCOPED_TRACE("configuration " + std::to_string(cycle) + " at " + std::to_string(ambC) + " C, " +
                             std::to_string(superheat_K) + " K");
                p.Inputs.DTshSubcooler = superheat_K;
                ASSERT_EQ(S.Calculate(id, p.Inputs), CSOLVER_SUCCESS);
                CheckLevels(id, p);
                const LevelRead l = ReadLevel(S, id, CSOLVER_LEVEL_WEIGHTED, cycle == TAVRIN_QVI_ECO);
                const ExportedPoints& H = l.r.H;
                const ExportedPoints& m = l.r.m;
                const double gain =
                    m[CSOLVER_POINT_LT_SUCTION] * (H[CSOLVER_POINT_LT_SUCTION] - H[CSOLVER_POINT_LT_SUCTION_LINE]);
                EXPECT_GT(gain, 0.0);
                EXPECT_GE(gain, (1.0 - BalanceTolerance) * gainBefore) << "exchanger heat fell from " << gainBefore;
                EXPECT_LE(l.T[CSOLVER_POINT_LT_SUCTION], l.T[CSOLVER_POINT_RECEIVER_LIQUID] + 1e-3)
                    << "suction gas above the liquid's temperature";
                gainBefore = gain;
            }
            EXPECT_EQ(F.ProjectClose(id), CSOLVER_SUCCESS);
        }
    }
}

} // namespace
} // namespace glacimo::test
