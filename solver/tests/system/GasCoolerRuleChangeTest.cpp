// Where the condensing rule of the gas-cooler control hands over to the
// transcritical one, the pressure steps from the condensing pressure to the
// transcritical rule's floor and the plant's power with it: a mode change,
// which the record sweep names (its check 8 excuses a power jump only where
// the mode changes). A plant whose transcritical trigger lies 0.6 K above
// its subcritical limit switches between 12.3 and 12.4 °C. Without heat
// recovery the outlet steps across T_tc_min with the pressure; with it, the
// heat recovery holds the outlet below T_sc_max under the transcritical
// rule's pressure: the change is named by the pressure, below the critical
// one or at the transcritical rule's floor. A plant whose T_sc_max and
// T_tc_min meet once handed over at an outlet of T_tc_min on both sides,
// its power falling by a fifth within 0.1 K with no compressor, warning or
// path changing; the law now ramps its pressure across a band of ambients
// there, and the power runs on without a jump.

#include "CaseLine.h"
#include "InputRecordChecks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace glacimo::test {
namespace {

// clang-format off
const char* const HeatRecoveryPlant =
    "2 TeLT=239.74999999999997 TeMT=260.65 TeAC=281.45 Tinterm=272.25 Tamb=285.54999999999995 "
    "QeReqLT=8270 QeReqMT=2540 QeReqIT=0.75 DTshLT=8.700000000000001 DTshLT_add=1.4000000000000001 "
    "DTshMT=14.5 DTshMT_add=7 DTshIT=9.9 DTshIT_add=9.3 PMaxReceiver=4.94e+06 PMaxGasCooler=1.225e+07 "
    "PgcFixed=-2 T_sc_min=284.84999999999997 T_sc_max=288.95 T_tc_min=289.55 DTsc=3.2 "
    "DT_amb_sc=6.6000000000000005 DT_amb_tc=4.6000000000000005 DTltDesupMax=9.9 TMtHrOut=309.95 "
    "EtaSubcooler=0.95 DTpinchEcon=6.6000000000000005 DTshEvi=6.9 TDiscMax=421.25 "
    "CU_VarSpeedLt=47.166666666666664 CU_VarSpeedMt=68 CU_FixedSpeedMt=1 MT=1009,1011 LT=4007,3003 "
    "IT=2007";
const char* const MeetingTriggersPlant =
    "1 TeLT=245.34999999999997 TeMT=267.54999999999995 TeAC=273.15 Tinterm=282 Tamb=288.54999999999995 "
    "QeReqLT=1960 QeReqMT=11690 QeReqIT=23880 DTshLT=2.6 DTshLT_add=9.4 DTshMT=8.3 DTshMT_add=2.6 "
    "DTshIT=14.4 DTshIT_add=3.6 PMaxReceiver=5.15e+06 PMaxGasCooler=1.09e+07 PgcFixed=-2 "
    "T_sc_min=275.54999999999995 T_sc_max=288.54999999999995 T_tc_min=288.54999999999995 DTsc=0.1 "
    "DT_amb_sc=11.1 DT_amb_tc=0.1 TMtHrOut=0 DTshSubcooler=6.2 DTpinchEcon=14.3 DTshEvi=1.5 "
    "TDiscMax=421.45 CU_VarSpeedLt=38.5 CU_VarSpeedMt=58.333333333333336 MT=1007,1021 LT=3001 "
    "IT=2007,2007";
// clang-format on

//! Six ambients 0.1 K apart from From_dC (in tenths of °C) on, as the
//! sweep sets them. Units: K.
std::vector<double> AmbientsFrom(int From_dC)
{
    std::vector<double> ambients;
    for (int k = 0; k < 6; ++k)
        ambients.push_back(273.15 + (From_dC + k) / 10.0);
    return ambients;
}

struct RuleChangeCase {
    const char* name;
    const char* plant;
    const char* fields; //!< appended to the plant's case line
    int from_dC;
    bool steps; //!< the power steps at the hand-over (else it runs on without a jump)
};

const RuleChangeCase RuleChangeCases[] = {
    {"HeatRecoveryHoldsTheOutlet", HeatRecoveryPlant, "", 121, true},
    {"WithoutHeatRecovery", HeatRecoveryPlant, " TMtHrOut=-1", 121, true},
    {"SubcriticalLimitMeetsTheTrigger", MeetingTriggersPlant, "", 151, false},
};

class GasCoolerRuleChange : public ::testing::TestWithParam<RuleChangeCase> {
protected:
    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};
};

TEST_P(GasCoolerRuleChange, PowerJumpAtTheHandOverIsANamedModeChange)
{
    const RuleChangeCase& c = GetParam();
    const std::string line = std::string(c.plant) + c.fields;
    const input_record::DrawnPlant plant{example::ParseCaseLine(line), AmbientsFrom(c.from_dC), "", ""};
    input_record::Tallies tallies;
    input_record::CheckPlant(S, plant, tallies);
    for (const auto& [check, t] : tallies.Checks())
        EXPECT_EQ(t.failed, 0) << check << ": " << t.failed << " of " << t.checked
                               << ", first: " << (t.examples.empty() ? "" : t.examples.front());
    const auto jump = tallies.Checks().find("8 no power jump between neighbours without a mode change");
    EXPECT_TRUE(jump != tallies.Checks().end() && jump->second.checked > 0);
    bool named = false;
    bool jumps = false;
    for (const auto& [note, t] : tallies.Notes()) {
        const bool jump = note.rfind("8 power jump at a mode change", 0) == 0 && t.checked > 0;
        jumps = jumps || jump;
        named = named || (jump && note.find("gas-cooler pressure") != std::string::npos);
    }
    if (c.steps)
        EXPECT_TRUE(named) << "the power jump at the hand-over is not named as a change of the gas-cooler pressure";
    else
        EXPECT_FALSE(jumps) << "the power jumps where the ramp should carry the pressure across";
}

INSTANTIATE_TEST_SUITE_P(SwitchingPlants, GasCoolerRuleChange, ::testing::ValuesIn(RuleChangeCases),
                         [](const ::testing::TestParamInfo<RuleChangeCase>& row) {
                             return std::string(row.param.name);
                         });

} // namespace
} // namespace glacimo::test
