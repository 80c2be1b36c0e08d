// Condensing units (configuration 5) asked to run a fixed gas-cooler
// pressure through the exports (a PgcFixed above 30 bar). The units run the
// pressure asked, or the MT stage says why it cannot (beyond its envelope,
// or no pressure found) and the plant shows no operating point: no stage
// with a capacity, a power or a flow. Where it runs, the LT pack's run share
// follows the pressure run (the receiver's liquid warms with it), so the LT
// stage meets its load or says why; every node balances. Checked on the
// points where it was seen, on the design plant over the pressures at 32 °C,
// and on drawn plants at fixed pressures over their ambients.

#include "CaseLine.h"
#include "InjectionDraws.h"
#include "InputRecordChecks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace glacimo::test {
namespace {

constexpr double Bar = 1e5;
//! Share of the pressure asked within which the units run it.
constexpr double PressureShare = 1e-3;
//! Share of its load within which a stage meets it.
constexpr double LoadShare = 0.01;

constexpr std::int32_t Bit(int b)
{
    return std::int32_t{1} << b;
}
//! The warnings by which the MT stage says it cannot run the pressure asked.
constexpr std::int32_t PressureWarnings = Bit(CSOLVER_WARNING_TC_NOT_FOUND) | Bit(CSOLVER_WARNING_OUT_OF_ENVELOPE);
//! The warnings by which a stage says why it falls short of its load.
constexpr std::int32_t ShortWarnings = Bit(CSOLVER_WARNING_CAP_TOO_LOW) | PressureWarnings |
                                       Bit(CSOLVER_WARNING_TE_NOT_FOUND) | Bit(CSOLVER_WARNING_FIXED_CAP_NOT_RESPECTED);

bool Read(std::int32_t Status)
{
    return Status == CSOLVER_SUCCESS || Status == CSOLVER_ENVELOPE_EXCEEDED;
}

//! A stage that stands still: no capacity, no power, no compressor at a
//! capacity.
bool StandsStill(const StageResults& R)
{
    return R.Qe == 0.0 && R.WComp == 0.0 && R.PackCompCap == 0.0;
}

//! Checks one calculated point of configuration 5 at every level: the
//! pressure asked run, or the MT stage warned and the plant standing still;
//! no stage with a capacity at no power; at the weighted level each stage
//! meets its load or says why. Returns true when the units ran the pressure.
bool ExpectPressureRunOrSaidWhy(const SolverClient& S, std::int32_t Id, const CSolverCycleInputs& In)
{
    const LevelRead w = ReadLevel(S, Id, CSOLVER_LEVEL_WEIGHTED, false);
    EXPECT_TRUE(Read(w.stMt) && Read(w.stLt) && w.pointsRead);
    const bool warned = (w.mt.Warnings & PressureWarnings) != 0;
    const bool ran = w.r.m[CSOLVER_POINT_DISCHARGE] > 0.0;
    if (ran)
        EXPECT_NEAR(w.P[CSOLVER_POINT_DISCHARGE], In.PgcFixed, PressureShare * In.PgcFixed)
            << "the units run another pressure than the one asked";
    else
        EXPECT_TRUE(warned) << "the units run no pressure without saying why";
    for (const std::int32_t level : {CSOLVER_LEVEL_WEIGHTED, CSOLVER_LEVEL_MAXIMUM, CSOLVER_LEVEL_MINIMUM}) {
        SCOPED_TRACE("level " + std::to_string(level));
        const LevelRead l = ReadLevel(S, Id, level, false);
        for (const StageResults* r : {&l.lt, &l.mt})
            if (!(r->WComp > 0.0))
                EXPECT_TRUE(r->Qe == 0.0 && r->PackCompCap == 0.0)
                    << "a stage reports " << r->Qe << " W of capacity at no power";
        if (!ran) {
            EXPECT_TRUE(StandsStill(l.mt) && StandsStill(l.lt)) << "a plant without an operating point shows one";
            for (const double m : l.r.m)
                EXPECT_EQ(m, 0.0);
        } else if (l.r.m[CSOLVER_POINT_DISCHARGE] > 0.0) {
            EXPECT_NEAR(l.P[CSOLVER_POINT_DISCHARGE], In.PgcFixed, PressureShare * In.PgcFixed);
        }
    }
    if (ran && In.QeReqLT > 0.0 && !(std::fabs(w.lt.Qe - In.QeReqLT) <= LoadShare * In.QeReqLT))
        EXPECT_NE(w.lt.Warnings & ShortWarnings, 0) << "LT " << w.lt.Qe << " W for " << In.QeReqLT << " W unwarned";
    return ran;
}

struct CaseRow {
    const char* name;
    const char* line;
    //! The units reach the pressure asked at this ambient.
    bool runs;
};

class FixedPressureCases : public ::testing::TestWithParam<CaseRow> {
protected:
    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};
};

TEST_P(FixedPressureCases, RunThePressureAskedOrSayWhy)
{
    const CaseRow& row = GetParam();
    SCOPED_TRACE(row.line);
    const example::ExamplePoint p = example::ParseCaseLine(row.line);
    const std::int32_t id = S.Create(p);
    ASSERT_EQ(S.Calculate(id, p.Inputs), CSOLVER_SUCCESS);
    EXPECT_EQ(ExpectPressureRunOrSaidWhy(S, id, p.Inputs), row.runs);
    if (row.runs) {
        // The LT stage meets its load at the pressure run.
        StageResults lt;
        ASSERT_EQ(S.Results(id, CSOLVER_STAGE_LT, CSOLVER_LEVEL_WEIGHTED, lt), CSOLVER_SUCCESS);
        EXPECT_NEAR(lt.Qe, p.Inputs.QeReqLT, LoadShare * p.Inputs.QeReqLT);
        EXPECT_EQ(lt.Warnings & Bit(CSOLVER_WARNING_CAP_TOO_LOW), 0);
    }
}

const CaseRow Cases[] = {
    // The LT unit's run share was set at the units' own pressure (33.8 bar)
    // and kept at the 48.9 bar receiver of the pressure asked: 84.5 %.
    {"LtShareAtTheUnitsOwnPressure",
     "5 TeLT=238.95 TeMT=261.55 TeAC=273.15 Tinterm=273.15 DTshLT=5.2 DTshLT_add=2.6 DTshMT=10.4 DTshMT_add=1.9 "
     "DTshIT=8.9 DTshIT_add=4.3 PMaxReceiver=6340000 PMaxGasCooler=12430000 PgcFixed=9440000 T_tc_min=300.45 "
     "T_sc_max=300.35 T_sc_min=287.95 DTsc=0.4 DT_amb_sc=4.7 DT_amb_tc=4.8 DTltDesupMax=28.7 TMtHrOut=-1 "
     "EtaSubcooler=0.3 DTshSubcooler=0 DTpinchEcon=1.1 DTshEvi=4.6 TDiscMax=394.15 CU_VarSpeedLt=32.8 "
     "CU_VarSpeedMt=38.3 QeReqMT=27300 QeReqLT=3200 QeReqIT=0 MT=8003 LT=9007 IT= CU_FixedSpeedMt=0 Tamb=273.15",
     true},
    {"LtShareAtTheUnitsOwnPressureWithTheFixedSpeedUnit",
     "5 TeLT=242.95 TeMT=264.75 TeAC=279.95 Tinterm=273.15 DTshLT=11.1 DTshLT_add=2.1 DTshMT=7.3 DTshMT_add=5.7 "
     "DTshIT=1.9 DTshIT_add=7.5 PMaxReceiver=6850000 PMaxGasCooler=11130000 PgcFixed=9050000 T_tc_min=298.75 "
     "T_sc_max=298.75 T_sc_min=281.45 DTsc=1.2 DT_amb_sc=9.5 DT_amb_tc=2.7 DTltDesupMax=0 TMtHrOut=-1 "
     "EtaSubcooler=0 DTshSubcooler=0 DTpinchEcon=5.8 DTshEvi=10.2 TDiscMax=394.25 CU_VarSpeedLt=30.1 "
     "CU_VarSpeedMt=51.5 QeReqMT=24250 QeReqLT=2700 QeReqIT=0 MT=8001 LT=9005 IT= CU_FixedSpeedMt=1 Tamb=288.149",
     true},
    // The units' own pressure at 32 °C: the search's root at its bracket's
    // end ran 115 bar.
    {"TheUnitsOwnPressure", "5 Tamb=305.15 PgcFixed=9000000", true},
    {"AboveTheUnitsOwnPressure", "5 Tamb=305.15 PgcFixed=10000000", true},
    // Below the units' own pressure: it ran their own 90 bar without a word.
    {"BelowTheUnitsOwnPressure", "5 Tamb=305.15 PgcFixed=8900000", false},
    {"FarBelowTheUnitsOwnPressure", "5 Tamb=305.15 PgcFixed=3100000", false},
    // Beyond the highest the units reach: an MT stage at no power with
    // 14,363 W of capacity.
    {"BeyondTheHighestTheUnitsReach", "5 Tamb=305.15 PgcFixed=12000000", false},
};

INSTANTIATE_TEST_SUITE_P(SeenPoints, FixedPressureCases, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<CaseRow>& i) { return std::string(i.param.name); });

class FixedPressure : public ::testing::Test {
protected:
    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};
};

TEST_F(FixedPressure, TheDesignPlantRunsEachPressureAskedOrSaysWhy)
{
    // At 32 °C, from just above the pressures that pick a control law to
    // beyond the highest the units reach, in steps of 1 bar and around the
    // units' own pressure.
    example::ExamplePoint p = example::ParseCaseLine("5 Tamb=305.15");
    const std::int32_t id = S.Create(p);
    std::vector<double> pressures;
    for (double bar = 31.0; bar <= 125.0; bar += 1.0)
        pressures.push_back(bar * Bar);
    for (const double bar : {89.95, 89.99, 90.001, 90.01, 90.05, 114.9, 115.01})
        pressures.push_back(bar * Bar);
    // Below their own pressure (90 bar) the pressure asked lies outside
    // what the units' ratings cover at this air, and the MT stage names it.
    constexpr double BelowTheirOwn_Pa = 89.9 * Bar;
    int ran = 0;
    for (const double pgc : pressures) {
        p.Inputs.PgcFixed = pgc;
        SCOPED_TRACE(example::FormatCaseLine(p));
        ASSERT_EQ(S.Calculate(id, p.Inputs), CSOLVER_SUCCESS);
        ran += ExpectPressureRunOrSaidWhy(S, id, p.Inputs) ? 1 : 0;
        if (pgc < BelowTheirOwn_Pa)
            EXPECT_NE(
                ReadLevel(S, id, CSOLVER_LEVEL_WEIGHTED, false).mt.Warnings & Bit(CSOLVER_WARNING_OUT_OF_ENVELOPE), 0)
                << "a pressure below the units' own without the reason";
    }
    // The units reach 90 to 115 bar at 32 °C.
    EXPECT_GE(ran, 25);
}

TEST_F(FixedPressure, TheUnitsHoldTheLtPackBackWithTheirOwnWarning)
{
    // Both stages at full capacity: the MT units cannot carry the LT heat
    // and hold the LT pack back; their own stage says so (its evaporators
    // get nothing).
    const example::ExamplePoint p = example::ParseCaseLine("5 Tamb=298.15 MT=7001 LT=9007 QeReqMT=-1 QeReqLT=-1");
    const std::int32_t id = S.Create(p);
    ASSERT_EQ(S.Calculate(id, p.Inputs), CSOLVER_SUCCESS);
    StageResults mt;
    ASSERT_TRUE(Read(S.Results(id, CSOLVER_STAGE_MT, CSOLVER_LEVEL_WEIGHTED, mt)));
    EXPECT_NE(mt.Warnings & Bit(CSOLVER_WARNING_CAP_TOO_LOW), 0);
}

//! The LT gas of a calculated point where it enters the MT suction, after
//! the LT unit's air-cooled desuperheater; NaN where the LT unit moves none.
//! Units: K.
double LtGasIntoMtSuction(const SolverClient& S, std::int32_t Id)
{
    const LevelRead w = ReadLevel(S, Id, CSOLVER_LEVEL_WEIGHTED, false);
    if (!w.pointsRead || !(w.r.m[CSOLVER_POINT_LT_TO_MT_SUCTION] > 0.0) || !(w.r.m[CSOLVER_POINT_DISCHARGE] > 0.0))
        return std::nan("");
    return w.T[CSOLVER_POINT_LT_TO_MT_SUCTION];
}

TEST_F(FixedPressure, TheLtGasLeavesItsDesuperheaterAtTheAirsTemperature)
{
    // The MT units are rated at the ambient that gives them the pressure
    // asked; the LT unit and its desuperheater stay in the real air. The LT
    // gas therefore enters the MT suction as it does under the units' own
    // control at the same air (the LT unit's pressures are the same), colder
    // in colder air. Seen at -10 °C and 95 bar: the LT unit rated at the
    // search's ambient put its gas into the MT suction at 31.5 °C instead
    // of 13.4 °C, the MT power 4 % higher.
    constexpr double SameTemperature_K = 0.01;
    const char* const lines[] = {
        "5 TeLT=247.95 TeMT=266.55 TeAC=278.55 Tinterm=273.15 DTshLT=2.5 DTshLT_add=6.3 DTshMT=1.1 DTshMT_add=0.4 "
        "DTshIT=10.8 DTshIT_add=0.8 PMaxReceiver=6990000 PMaxGasCooler=10650000 PgcFixed=9500000 T_tc_min=300.15 "
        "T_sc_max=298.75 T_sc_min=279.85 DTsc=5.6 DT_amb_sc=7.1 DT_amb_tc=2.6 DTltDesupMax=0 TMtHrOut=294.05 "
        "EtaSubcooler=0 DTshSubcooler=0 DTpinchEcon=2.1 DTshEvi=12 TDiscMax=401.05 CU_VarSpeedLt=31.1 "
        "CU_VarSpeedMt=50.3 QeReqMT=1980 QeReqLT=4500 QeReqIT=0 Tamb=263.15 MT=7001,7001 LT=9005 IT= "
        "CU_FixedSpeedMt=1",
        "5 PgcFixed=9000000", "5 PgcFixed=11000000"};
    for (const char* line : lines) {
        example::ExamplePoint fixed = example::ParseCaseLine(line);
        example::ExamplePoint own = fixed;
        own.Inputs.PgcFixed = 0.0;
        const std::int32_t idFixed = S.Create(fixed);
        const std::int32_t idOwn = S.Create(own);
        ASSERT_GE(idFixed, 0);
        ASSERT_GE(idOwn, 0);
        int compared = 0;
        double coldest = std::nan("");
        double warmest = std::nan("");
        for (double air = 248.15; air <= 303.15; air += 5.0) {
            fixed.Inputs.Tamb = own.Inputs.Tamb = air;
            SCOPED_TRACE(example::FormatCaseLine(fixed));
            ASSERT_EQ(S.Calculate(idFixed, fixed.Inputs), CSOLVER_SUCCESS);
            const double atFixed = LtGasIntoMtSuction(S, idFixed);
            ASSERT_EQ(S.Calculate(idOwn, own.Inputs), CSOLVER_SUCCESS);
            const double atOwn = LtGasIntoMtSuction(S, idOwn);
            if (std::isnan(atFixed) || std::isnan(atOwn))
                continue;
            ++compared;
            EXPECT_NEAR(atFixed, atOwn, SameTemperature_K)
                << "the LT gas enters the MT suction at " << atFixed << " K at the fixed pressure, " << atOwn
                << " K under the units' own control, in air at " << air << " K";
            EXPECT_GE(atFixed, air - SameTemperature_K) << "the LT gas leaves its desuperheater below the air";
            coldest = std::isnan(coldest) ? atFixed : coldest;
            warmest = atFixed;
        }
        // Both run over most of the airs, and the gas follows the air.
        EXPECT_GE(compared, 6);
        EXPECT_GT(warmest, coldest);
        EXPECT_EQ(F.ProjectClose(idFixed), CSOLVER_SUCCESS);
        EXPECT_EQ(F.ProjectClose(idOwn), CSOLVER_SUCCESS);
    }
}

TEST_F(FixedPressure, DrawnPlantsPassEveryCheckAtEachPressure)
{
    // Drawn condensing-unit plants, each at a fixed pressure of 75 to 115 bar
    // over its ambients: every check of the record sweep, and the pressure
    // run or said why.
    constexpr int Plants = 12;
    const double pressures_bar[] = {75.0, 85.0, 95.0, 105.0, 115.0, 120.0};
    input_record::Tallies tallies;
    int ran = 0;
    int points = 0;
    for (int k = 0; k < Plants; ++k) {
        input_record::DrawnPlant plant = input_record::DrawPlant(COND_UNIT_QVI, static_cast<std::uint32_t>(k));
        if (!plant.outsideField.empty())
            continue;
        plant.point.Inputs.PgcFixed = pressures_bar[k % std::size(pressures_bar)] * Bar;
        input_record::CheckPlant(S, plant, tallies);
        example::ExamplePoint p = plant.point;
        const std::int32_t id = S.Create(p);
        for (const double ambient : plant.ambients_K) {
            p.Inputs.Tamb = ambient;
            SCOPED_TRACE(example::FormatCaseLine(p));
            // A plant the exports refuse (two tandem units in a stage) has
            // nothing to check here; the record checks count its refusal.
            if (S.Calculate(id, p.Inputs) != CSOLVER_SUCCESS)
                continue;
            ran += ExpectPressureRunOrSaidWhy(S, id, p.Inputs) ? 1 : 0;
            ++points;
        }
    }
    std::ostringstream failures;
    for (const auto& [check, tally] : tallies.Checks())
        if (tally.failed > 0)
            failures << check << ": " << tally.failed << " of " << tally.checked << ", first "
                     << (tally.examples.empty() ? "" : tally.examples.front()) << "\n";
    EXPECT_TRUE(failures.str().empty()) << failures.str();
    // Most points run the pressure asked.
    EXPECT_GT(points, 100);
    EXPECT_GT(ran, points / 2);
}

} // namespace
} // namespace glacimo::test
