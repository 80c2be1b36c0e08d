// No gas cooler cools its liquid below the air that cools it, and no tank
// lies below the suction it feeds: the points reported.
//  - A subcooling larger than the condensing approach asked for an outlet of
//    -29 °C at 25 °C air (a booster 42 % cheaper than at 3 K) and, on a
//    flash-tank plant, of -50 °C at -10 °C air with the tank 19.5 bar below
//    its MT suction. The outlet now stops at the air, under the pressure the
//    law sets: the plant is the one whose subcooling reaches the air exactly.
//  - Heat recovery at cold air dropped the injection systems' outlet to the
//    air as well (-27 °C at 45 bar, the flash tank at 15.8 bar below a
//    26.5 bar suction) and made the plant 22-25 % cheaper than without it.
//    Heat recovery now leaves the outlet the law's lower bound: switched on,
//    the plant draws no less than switched off at the same pressure.
//  - A liquid colder than the MT evaporators put the tank at its own bubble
//    pressure, below the suction: the MT valves raised the pressure. The
//    tank now holds the suction's pressure over its subcooled liquid.
//  - A booster subcooled 36 K at 71 bar reported its high-pressure valve
//    inlet without a temperature; a liquid held at -10 °C air under a
//    condensing pressure of 70.4 bar did so too.
// At every level of each: the outlet not below the air, the tank between the
// gas cooler and the MT suction, every point with flow with its temperature,
// and every node's balance closed.

#include "CaseLine.h"
#include "HighSideChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace glacimo::test {
namespace {

//! Relative power by which two calculations of one plant count as the same.
constexpr double SamePowerShare = 1e-4;

//! What a row is compared with.
enum class TCompare {
    None,
    AirSubcooling, //!< the plant whose subcooling takes the outlet just to the air
    HeatRecoveryOff,
};

struct OutletRow {
    const char* name;
    const char* line;
    TCompare compare;
};

void PrintTo(const OutletRow& Row, std::ostream* Os)
{
    *Os << Row.line;
}

// clang-format off
const OutletRow OutletRows[] = {
    {"booster_subcooling60_at25C", "1 DTsc=60 Tamb=298.15", TCompare::AirSubcooling},
    {"flashTank_subcooling60_atMinus10C", "4 DTsc=60 Tamb=263.15", TCompare::AirSubcooling},
    {"flashTank_subcooling25_at0C", "4 DTsc=25 Tamb=273.15", TCompare::AirSubcooling},
    {"flashTank_heatRecovery_atMinus30C", "4 TMtHrOut=308.15 PgcFixed=-1 Tamb=243.15", TCompare::HeatRecoveryOff},
    {"flashTank_heatRecovery_90bar_atMinus30C", "4 TMtHrOut=308.15 PgcFixed=9000000 Tamb=243.15",
     TCompare::HeatRecoveryOff},
    {"economiser_heatRecovery_atMinus20C", "3 TMtHrOut=308.15 PgcFixed=-1 Tamb=253.15", TCompare::HeatRecoveryOff},
    // A liquid at -20 °C, colder than the MT evaporators at -10 °C: the tank
    // once lay at its bubble pressure, 19.7 bar, below the 26.5 bar suction.
    {"flashTank_liquidColderThanTheEvaporators", "4 DTsc=30 Tamb=248.15", TCompare::None},
    {"economiser_liquidColderThanTheEvaporators", "3 DTsc=30 Tamb=248.15", TCompare::None},
    {"booster_subcooling36_valveInletTemperature",
     "1 TeLT=228.85 TeMT=269.35 TeAC=279.75 Tinterm=276.75 DTshLT=1 DTshLT_add=2.6 DTshMT=1.3 DTshMT_add=0.1 "
     "DTshIT=5.5 DTshIT_add=1.7 PMaxReceiver=6950000 PMaxGasCooler=12410000 PgcFixed=-2 T_tc_min=301.15 "
     "T_sc_max=301.05 T_sc_min=283.85 DTsc=36.2 DT_amb_sc=7 DT_amb_tc=2.1 DTltDesupMax=6.4 TMtHrOut=-1 "
     "EtaSubcooler=0 DTshSubcooler=28.2 DTpinchEcon=5.7 DTshEvi=11.2 TDiscMax=412.15 CU_VarSpeedLt=42.1 "
     "CU_VarSpeedMt=37.4 QeReqMT=18000 QeReqLT=16800 QeReqIT=0 Tamb=295.55 MT=1007,1009 LT=3009,3009 IT=",
     TCompare::AirSubcooling},
    // The least condensing temperature 29 °C (70.4 bar) and -10 °C air: the
    // liquid 39 K below its bubble point had no temperature either.
    {"booster_liquidFarBelowANearCriticalBubblePoint", "1 T_sc_min=302.15 T_sc_max=303.15 T_tc_min=304.1 DTsc=40 Tamb=263.15",
     TCompare::AirSubcooling},
};
// clang-format on

//! The subcooling that takes the subcritical outlet exactly to the air: the
//! condensing temperature (the air plus its approach, not below the least
//! condensing temperature) less the air. Units: K.
double AirSubcooling_K(const CSolverCycleInputs& In)
{
    return std::max(In.Tamb + In.DT_amb_sc, In.T_sc_min) - In.Tamb;
}

class OutletAtTheAir : public ::testing::TestWithParam<OutletRow> {
protected:
    //! Calculates P in a project of its own: its high-side findings, and its
    //! weighted power and gas-cooler pressure.
    high_side::PlantPower Calculate(const example::ExamplePoint& P, std::vector<std::string>& Findings) const
    {
        const std::int32_t id = S.Create(P);
        EXPECT_GE(id, 0);
        high_side::PlantPower power;
        if (id < 0)
            return power;
        EXPECT_EQ(S.Calculate(id, P.Inputs), CSOLVER_SUCCESS) << example::FormatCaseLine(P);
        Findings = high_side::CheckLevels(S, id, P);
        power = high_side::ReadPlantPower(S, id, P);
        EXPECT_EQ(F.ProjectClose(id), CSOLVER_SUCCESS);
        return power;
    }

    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};
};

TEST_P(OutletAtTheAir, TheAirAndTheSuctionBoundTheHighSide)
{
    const OutletRow& row = GetParam();
    example::ExamplePoint p = example::ParseCaseLine(row.line);
    // A stage listed without compressors is none.
    p.Stages.erase(std::remove_if(p.Stages.begin(), p.Stages.end(),
                                  [](const example::StageProducts& s) { return s.Products.empty(); }),
                   p.Stages.end());
    std::vector<std::string> findings;
    const high_side::PlantPower power = Calculate(p, findings);
    for (const std::string& f : findings)
        ADD_FAILURE() << f;

    // Every node balances.
    input_record::Tallies tallies;
    input_record::CheckPlant(S, {p, {p.Inputs.Tamb}, "", ""}, tallies);
    for (const std::string& f : high_side::BalanceAndContinuityFailures(tallies))
        ADD_FAILURE() << f;

    example::ExamplePoint other = p;
    switch (row.compare) {
    case TCompare::None: return;
    case TCompare::AirSubcooling:
        // The outlet stops at the air: no colder, and no cheaper, than where
        // the subcooling reaches the air exactly.
        ASSERT_GT(p.Inputs.DTsc, AirSubcooling_K(p.Inputs));
        other.Inputs.DTsc = AirSubcooling_K(p.Inputs);
        break;
    case TCompare::HeatRecoveryOff: other.Inputs.TMtHrOut = CSOLVER_NOT_GIVEN; break;
    }
    std::vector<std::string> otherFindings;
    const high_side::PlantPower reference = Calculate(other, otherFindings);
    for (const std::string& f : otherFindings)
        ADD_FAILURE() << "compared with: " << f;
    EXPECT_NEAR(power.pGasCooler_Pa, reference.pGasCooler_Pa, 1.0);
    if (row.compare == TCompare::AirSubcooling)
        EXPECT_NEAR(power.power_W, reference.power_W, SamePowerShare * reference.power_W);
    else
        EXPECT_GE(power.power_W, reference.power_W * (1.0 - SamePowerShare));
}

INSTANTIATE_TEST_SUITE_P(ReportedPoints, OutletAtTheAir, ::testing::ValuesIn(OutletRows),
                         [](const ::testing::TestParamInfo<OutletRow>& Info) { return std::string(Info.param.name); });

} // namespace
} // namespace glacimo::test
