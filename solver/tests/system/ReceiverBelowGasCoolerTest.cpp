// The high-pressure valve only lowers the pressure: a receiver set above the
// pressure the gas cooler runs at (a high flash-tank pressure against a cold
// ambient) floats below the gas cooler, says that its pressure was limited,
// and every balance of the cycle still closes. Checked at every result level
// of every configuration with a receiver, over the flash-tank temperature's
// whole range (up to the window's 64 bar) against cold ambients.

#include "InputRecordChecks.h"
#include "CaseLine.h"
#include "../exports/ExportsTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace glacimo::test {
namespace {

constexpr double T0 = 273.15;
constexpr std::int32_t WarnFlashTankPressureLimited = 1 << 10;
//! Saturation temperature of R744 at the window's greatest flash-tank pressure (64 bar). Units: K.
constexpr double FlashTankTop_K = 297.95;

using Points = std::array<double, CSOLVER_MAX_STATE_POINTS>;

struct LevelPressures {
    Points p{};
    Points m{};
};

LevelPressures ReadPressures(const SolverClient& S, std::int32_t Id, int Level)
{
    LevelPressures r;
    EXPECT_EQ(S.F.GetStatePoints(Id, CSOLVER_PROP_PRESSURE, Level, CSOLVER_MAX_STATE_POINTS, r.p.data()),
              CSOLVER_SUCCESS);
    EXPECT_EQ(S.F.GetStatePoints(Id, CSOLVER_PROP_MASS_FLOW, Level, CSOLVER_MAX_STATE_POINTS, r.m.data()),
              CSOLVER_SUCCESS);
    return r;
}

//! The receiver (after the high-pressure valve) at or below the valve's
//! inlet and the gas-cooler outlet, wherever the gas cooler carries flow.
void ExpectReceiverBelowGasCooler(const SolverClient& S, std::int32_t Id, const std::string& Line)
{
    for (int level = CSOLVER_LEVEL_WEIGHTED; level <= CSOLVER_LEVEL_MINIMUM; ++level) {
        const LevelPressures l = ReadPressures(S, Id, level);
        if (!(l.m[CSOLVER_POINT_GAS_COOLER_OUT] > 0.0))
            continue;
        const double pGc = l.p[CSOLVER_POINT_GAS_COOLER_OUT];
        const double pValveIn = l.p[CSOLVER_POINT_HP_VALVE_IN];
        const double pReceiver = l.p[CSOLVER_POINT_RECEIVER_IN];
        EXPECT_LE(pReceiver, pValveIn) << Line << ", level " << level;
        EXPECT_LE(pValveIn, pGc) << Line << ", level " << level;
        EXPECT_LE(l.p[CSOLVER_POINT_RECEIVER_LIQUID], pGc) << Line << ", level " << level;
    }
}

struct ReceiverRow {
    const char* line;
    bool limited; //!< the MT stage says that the receiver's pressure was limited
};

class ReceiverBelowGasCooler : public ::testing::TestWithParam<ReceiverRow> {
protected:
    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};
};

TEST_P(ReceiverBelowGasCooler, ReceiverFloatsBelowTheGasCoolerAndSaysSo)
{
    const ReceiverRow& row = GetParam();
    SCOPED_TRACE(row.line);
    const example::ExamplePoint p = example::ParseCaseLine(row.line);
    const std::int32_t id = S.Create(p);
    ASSERT_GE(id, 0);
    ASSERT_EQ(S.Calculate(id, p.Inputs), CSOLVER_SUCCESS);
    ExpectReceiverBelowGasCooler(S, id, row.line);
    StageResults mt;
    ASSERT_EQ(S.Results(id, CSOLVER_STAGE_MT, CSOLVER_LEVEL_WEIGHTED, mt), CSOLVER_SUCCESS);
    EXPECT_EQ((mt.Warnings & WarnFlashTankPressureLimited) != 0, row.limited) << example::WarningNames(mt.Warnings);
    EXPECT_EQ(F.ProjectClose(id), CSOLVER_SUCCESS);
}

INSTANTIATE_TEST_SUITE_P(
    CaseLines, ReceiverBelowGasCooler,
    ::testing::Values(
        // Reported: a flash tank of 50 bar against a gas cooler at 45 bar.
        ReceiverRow{"1 Tinterm=287.45 Tamb=273.15", true}, ReceiverRow{"2 Tinterm=287.45 Tamb=273.15", true},
        ReceiverRow{"1 Tinterm=297.95 Tamb=253.15 QeReqIT=10000 IT=2005", true},
        // The gas cooler above the receiver: the setting holds.
        ReceiverRow{"1 Tinterm=287.45 Tamb=290.15", false}, ReceiverRow{"2 Tinterm=273.15 Tamb=273.15", false}),
    [](const ::testing::TestParamInfo<ReceiverRow>& info) { return "row" + std::to_string(info.index); });

//! The flash-tank temperature over its range against cold ambients, in every
//! configuration with a receiver: the receiver never above the gas cooler at
//! any level, and the balances of every node close.
class ReceiverSweep : public ::testing::TestWithParam<std::int32_t> {
protected:
    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};
};

TEST_P(ReceiverSweep, NeverAboveTheGasCoolerAndBalancesClose)
{
    const std::int32_t cycle = GetParam();
    input_record::Tallies tallies;
    for (const double Tinterm_K : {T0 - 4.0, T0 + 4.0, T0 + 10.0, T0 + 14.3, T0 + 18.0, T0 + 22.0, FlashTankTop_K}) {
        input_record::DrawnPlant plant;
        plant.point = example::DesignPoint(cycle, T0 - 20.0);
        plant.point.Inputs.Tinterm = Tinterm_K;
        for (double T_K = T0 - 20.0; T_K <= T0 + 15.0 + 1e-9; T_K += 2.5)
            plant.ambients_K.push_back(T_K);
        input_record::CheckPlant(S, plant, tallies);
        for (const double T_K : plant.ambients_K) {
            example::ExamplePoint p = plant.point;
            p.Inputs.Tamb = T_K;
            const std::string line = example::FormatCaseLine(p);
            const std::int32_t id = S.Create(p);
            ASSERT_GE(id, 0);
            ASSERT_EQ(S.Calculate(id, p.Inputs), CSOLVER_SUCCESS) << line;
            ExpectReceiverBelowGasCooler(S, id, line);
            EXPECT_EQ(F.ProjectClose(id), CSOLVER_SUCCESS);
        }
    }
    for (const auto& [check, t] : tallies.Checks()) {
        if (check.rfind("1 ", 0) != 0)
            continue;
        EXPECT_EQ(t.failed, 0) << check << ": " << t.failed << " of " << t.checked
                               << " fail; first: " << (t.examples.empty() ? std::string() : t.examples.front());
    }
}

INSTANTIATE_TEST_SUITE_P(EveryConfigurationWithAReceiver, ReceiverSweep,
                         ::testing::Values(STANDARD_BOOSTER, BOOSTER_PARALLEL, TAVRIN_QVI_ECO, TAVRIN_QVI_FLASHTANK,
                                           COND_UNIT_QVI),
                         [](const ::testing::TestParamInfo<std::int32_t>& info) {
                             return "config" + std::to_string(info.param);
                         });

} // namespace
} // namespace glacimo::test
