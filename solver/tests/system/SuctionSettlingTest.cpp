// The MT suction of the booster layouts settles on a state whose flows are
// the ones it mixes. Where the LT gas and the flash gas (with an AC stage's)
// nearly fill the MT compressors, a wet suction gives a dense gas and a large
// flow, which mixes to a dry suction and a small flow: the mixing must not
// swing between the two and report one pass's suction with another's flows
// (a bracket level whose energy balance is open by kilowatts, a compressor
// on a two-phase suction with a capacity at a fraction of the power).
// Checked along the ambient on the plant where this was seen, at 10 mK
// steps across it, and on drawn plants of configurations 1 and 2: at every
// result level every node balances, a compressor on wet suction says so,
// and no point fails but for its inputs.

#include "CaseLine.h"
#include "InputRecordChecks.h"
#include "ThirdStageSheets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace glacimo::test {
namespace {

//! The checks held here: the balances of every node (1), a wet suction
//! that says so (12), and no point that fails but for its inputs (13).
bool SettlingCheck(const std::string& Check)
{
    return Check.rfind("1 ", 0) == 0 || Check.rfind("12 ", 0) == 0 || Check.rfind("13 ", 0) == 0;
}

//! Expects every settling check of T to hold; returns how many balances ran.
long ExpectSettled(const input_record::Tallies& T)
{
    long balances = 0;
    for (const auto& [check, t] : T.Checks()) {
        if (!SettlingCheck(check))
            continue;
        if (check.rfind("1 ", 0) == 0)
            balances += t.checked;
        EXPECT_EQ(t.failed, 0) << check << ": " << t.failed << " of " << t.checked
                               << ", first: " << (t.examples.empty() ? "" : t.examples.front());
    }
    return balances;
}

// An MT compressor at 21 % speed behind 21 kW of LT load and a 34 kW AC
// stage; at 22.49 °C its upper bracket reported a suction of 317 kJ/kg at
// 28.7 bar and 29 kW of MT capacity at 3.6 kW of power.
const char* const SeenLine =
    "1 TeLT=242.65 TeMT=265.95 TeAC=281.25 Tinterm=280.55 QeReqLT=21250 QeReqMT=14890 QeReqIT=34340 "
    "DTshLT_add=8 DTshMT=46 DTshMT_add=42 DTshIT=11.8 DTshIT_add=1.6 PMaxReceiver=7520000 "
    "PMaxGasCooler=12730000 PgcFixed=10140000 T_sc_min=260.75 T_sc_max=299.55 T_tc_min=304.05 DTsc=5.8 "
    "DT_amb_sc=5.8 DT_amb_tc=0.2 DTltDesupMax=85.4 EtaSubcooler=0 DTshSubcooler=18.4 DTpinchEcon=14.6 "
    "DTshEvi=12.2 TDiscMax=418.25 CU_VarSpeedLt=35.8 CU_VarSpeedMt=112.3 MT=1007 LT=4005,4005,4005 IT=2013";

class SuctionSettling : public ::testing::Test {
protected:
    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};
};

TEST_F(SuctionSettling, SeenPlantBalancesAtEveryLevelAcrossThePointItFailedAt)
{
    std::vector<double> ambients_K;
    for (int k = 0; k <= 50; ++k)
        ambients_K.push_back(295.40 + 0.01 * k);
    const input_record::DrawnPlant plant{example::ParseCaseLine(SeenLine), ambients_K, "", ""};
    input_record::Tallies tallies;
    input_record::CheckPlant(S, plant, tallies, input_record::TCheckSet::Every);
    EXPECT_GT(ExpectSettled(tallies), 0);
}

TEST_F(SuctionSettling, SeenPlantKeepsItsMtPowerAcrossThePointItFailedAt)
{
    // The MT pack runs at full speed on both sides of 22.49 °C, short of its
    // load and saying so: its power stays, its capacity falls as the air
    // warms (it jumped to 25 kW at 3 kW of power there).
    double lastQe_W = INFINITY;
    double firstWComp_W = NAN;
    for (const double Tamb : {295.55, 295.60, 295.64, 295.70, 295.80}) {
        SCOPED_TRACE(Tamb);
        example::ExamplePoint point = example::ParseCaseLine(SeenLine);
        point.Inputs.Tamb = Tamb;
        const std::int32_t id = S.Create(point);
        ASSERT_EQ(S.Calculate(id, point.Inputs), CSOLVER_SUCCESS);
        StageResults mt;
        ASSERT_EQ(S.Results(id, CSOLVER_STAGE_MT, CSOLVER_LEVEL_WEIGHTED, mt), CSOLVER_SUCCESS);
        S.F.ProjectClose(id);
        EXPECT_NE(mt.Warnings & WarnCapTooLow, 0);
        EXPECT_EQ(mt.Warnings & WarnSuperheatTooLow, 0);
        if (std::isnan(firstWComp_W))
            firstWComp_W = mt.WComp;
        EXPECT_NEAR(mt.WComp, firstWComp_W, 1e-3 * firstWComp_W);
        EXPECT_LT(mt.Qe, lastQe_W);
        lastQe_W = mt.Qe;
    }
}

TEST_F(SuctionSettling, DrawnBoosterPlantsBalanceAtEveryLevelAlongTheAmbient)
{
    // Plants refused for a field just outside its range, or standing, run
    // no balance: the plants as a whole do.
    long balances = 0;
    for (const std::int32_t cycle : {STANDARD_BOOSTER, BOOSTER_PARALLEL}) {
        for (std::uint32_t index = 0; index < 8; ++index) {
            const input_record::DrawnPlant plant =
                input_record::DrawPlant(cycle, index, input_record::TScope::WholeRanges);
            SCOPED_TRACE(std::to_string(cycle) + " #" + std::to_string(index) + ": " +
                         input_record::StressName(plant.stress));
            input_record::Tallies tallies;
            input_record::CheckPlant(S, plant, tallies, input_record::TCheckSet::Every);
            balances += ExpectSettled(tallies);
        }
    }
    EXPECT_GT(balances, 0);
}

} // namespace
} // namespace glacimo::test
