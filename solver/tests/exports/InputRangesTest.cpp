// The range of every field of the input record, through the exports of the
// library loaded at run time, in every configuration: a value just outside
// its range and one far outside are refused (status 1, or 10 for a pressure
// level) and leave no results (GetResults 12); values at the edges of the
// ranges calculate into finite numbers; the sentinels (a negative load, an
// ambient not given, heat recovery off, a pressure request that picks a
// control law, a limit at or below 0) keep their meaning; and the values the
// window sends (its fields' ranges, its maximum-capacity mode) calculate as
// before.

#include "CaseLine.h"
#include "ExportsTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace glacimo::test {
namespace {

//! Configurations as bits: bit c - 1 for configuration c.
constexpr unsigned C1 = 1u, C2 = 2u, C3 = 4u, C4 = 8u, C5 = 16u;
constexpr unsigned Boosters = C1 | C2;
constexpr unsigned Injection = C3 | C4;
constexpr unsigned AllButUnit = Boosters | Injection;
constexpr unsigned All = AllButUnit | C5;

constexpr std::int32_t Calculates = CSOLVER_SUCCESS;
constexpr std::int32_t Refused = CSOLVER_UNEXPECTED_ERROR;
constexpr std::int32_t Level = CSOLVER_PRESSURE_LEVELS_INCORRECT;

//! Case-line fields set on a configuration's design point, and what the
//! export answers in the configurations named.
struct RangeRow {
    std::string Fields;
    unsigned Configurations;
    std::int32_t Status;
};

//! The MT evaporating pressure of the design points (-10 °C): 26.5037 bar.
//! Pressures the plant holds to must lie above it.
const std::vector<RangeRow>& RangeRows()
{
    static const std::vector<RangeRow> rows = [] {
        std::vector<RangeRow> r;
        // Superheats, subcooling, approaches, the desuperheater: not
        // negative, at most 200 K.
        for (const char* f : {"DTshLT", "DTshLT_add", "DTshMT", "DTshMT_add", "DTshIT", "DTshIT_add", "DTsc",
                              "DT_amb_sc", "DT_amb_tc", "DTltDesupMax", "DTshSubcooler", "DTshEvi"}) {
            const std::string name = f;
            for (const char* out : {"=-0.001", "=-5", "=-1e300", "=200.001", "=1e300"})
                r.push_back({name + out, All, Refused});
        }
        // Every difference at its edge at once.
        r.push_back({"DTshLT=0 DTshLT_add=0 DTshMT=0 DTshMT_add=0 DTshIT=0 DTshIT_add=0 DTsc=0 DT_amb_sc=0 "
                     "DT_amb_tc=0 DTltDesupMax=0 DTshSubcooler=0 DTshEvi=0 DTpinchEcon=0 EtaSubcooler=0",
                     All, Calculates});
        r.push_back({"DTshLT=200 DTshLT_add=200 DTshMT=200 DTshMT_add=200 DTshIT=200 DTshIT_add=200 DTsc=200 "
                     "DTltDesupMax=200 DTshSubcooler=200 DTshEvi=200 DTpinchEcon=50 EtaSubcooler=1",
                     All, Calculates});
        r.push_back({"DT_amb_sc=200 DT_amb_tc=200", All, Calculates});
        // An effectiveness from 0 to 1; an economiser pinch from 0 to 50 K.
        for (const char* f : {"EtaSubcooler=-1e-6", "EtaSubcooler=-5", "EtaSubcooler=1.000001", "EtaSubcooler=1.5",
                              "EtaSubcooler=1e300", "DTpinchEcon=-0.001", "DTpinchEcon=-1e300", "DTpinchEcon=50.001",
                              "DTpinchEcon=1e300"})
            r.push_back({f, All, Refused});
        // Loads up to 10 GW; a negative one asks for capacity or counts as none.
        for (const char* f : {"QeReqLT=1.00001e10", "QeReqLT=1e50", "QeReqMT=1.00001e10", "QeReqMT=1e300"})
            r.push_back({f, All, Refused});
        r.push_back({"QeReqLT=1e10 QeReqMT=1e10", All, Calculates});
        r.push_back({"QeReqIT=1.00001e10", All & ~C2, Refused});
        r.push_back({"QeReqIT=1e50", All & ~C2, Refused});
        r.push_back({"QeReqIT=1e10", C4 | C5, Calculates});
        // The parallel compressors' share from 0 to 1, -1 not given.
        for (const char* f : {"QeReqIT=-0.001", "QeReqIT=1.001", "QeReqIT=2.5", "QeReqIT=-1e300", "QeReqIT=1e300"})
            r.push_back({f, C2, Refused});
        for (const char* f : {"QeReqIT=0", "QeReqIT=0.5"})
            r.push_back({f, C2, Calculates});
        r.push_back({"QeReqIT=-1", All, Calculates});
        // The ambient up to 200 °C; the condensing unit's from -200 °C.
        r.push_back({"Tamb=473.16", All, Refused});
        r.push_back({"Tamb=1e300", All, Refused});
        r.push_back({"Tamb=473.15", All, Calculates});
        r.push_back({"Tamb=73.14", C5, Refused});
        r.push_back({"Tamb=-1", C5, Refused});
        r.push_back({"Tamb=73.15", C5, Calculates});
        // Not given: at or below -100 °C (boosters), 200 K (injection).
        r.push_back({"Tamb=173.15 PgcFixed=9e6", Boosters, Calculates});
        r.push_back({"Tamb=200 PgcFixed=9e6", Injection, Calculates});
        r.push_back({"Tamb=-1e300 PgcFixed=9e6", AllButUnit, Calculates});
        // The window's maximum capacity: loads and ambient -1 at the
        // highest pressure.
        r.push_back({"Tamb=-1 QeReqMT=-1 QeReqIT=-1 PgcFixed=1e7", AllButUnit, Calculates});
        r.push_back({"QeReqLT=-1 QeReqMT=-1 PgcFixed=9e6", Boosters, Calculates});
        // The condensing unit's jobs of a year: capacity ranges at speeds not
        // given, and the MT unit at 100 Hz.
        r.push_back(
            {"QeReqLT=-1 QeReqMT=-1 CU_VarSpeedLt=-1 CU_VarSpeedMt=-1 PgcFixed=-1 TMtHrOut=-1", C5, Calculates});
        r.push_back({"QeReqMT=-1 CU_VarSpeedLt=-1 CU_VarSpeedMt=100 CU_FixedSpeedMt=1 PgcFixed=-1 TMtHrOut=-1", C5,
                     Calculates});
        // Control temperatures: condensing ones within the saturation range
        // (216.58 K to the critical 304.21 K), the transcritical one up to
        // the critical temperature (up to 200 °C at a fixed pressure, below).
        for (const char* f :
             {"T_sc_min=216.57", "T_sc_min=304.21", "T_sc_min=1e300", "T_sc_min=-1e300", "T_sc_max=216.57",
              "T_sc_max=304.21", "T_sc_max=1e300", "T_tc_min=473.16", "T_tc_min=1e300", "T_tc_min=-1e300"})
            r.push_back({f, All, Refused});
        r.push_back({"T_sc_min=216.58 T_sc_max=216.58", All, Calculates});
        r.push_back({"T_sc_min=304.2 T_sc_max=304.2 T_tc_min=473.15", All, Refused});
        r.push_back({"T_sc_min=304.2 T_sc_max=304.2 T_tc_min=304.21", All, Calculates});
        r.push_back({"T_sc_min=304.2 T_sc_max=304.2 T_tc_min=473.15 PgcFixed=9e6", All, Calculates});
        // The heat recovery on above 100 K up to 200 °C, off at or below.
        r.push_back({"TMtHrOut=473.16", All, Refused});
        r.push_back({"TMtHrOut=1e300", All, Refused});
        r.push_back({"TMtHrOut=473.15", All, Calculates});
        r.push_back({"TMtHrOut=100.001", All, Calculates});
        r.push_back({"TMtHrOut=100", All, Calculates});
        r.push_back({"TMtHrOut=-1e300", All, Calculates});
        // A discharge limit up to 200 °C, none at or below 0.
        r.push_back({"TDiscMax=473.16", All, Refused});
        r.push_back({"TDiscMax=1e300", All, Refused});
        r.push_back({"TDiscMax=473.15", All, Calculates});
        r.push_back({"TDiscMax=0.001", All, Calculates});
        r.push_back({"TDiscMax=0", All, Calculates});
        r.push_back({"TDiscMax=-1e300", All, Calculates});
        // Condensing-unit frequencies up to 500 Hz, not given at or below 0.
        for (const char* f :
             {"CU_VarSpeedLt=500.001", "CU_VarSpeedLt=1e300", "CU_VarSpeedMt=500.001", "CU_VarSpeedMt=1e300"})
            r.push_back({f, All, Refused});
        r.push_back({"CU_VarSpeedLt=500 CU_VarSpeedMt=500", All, Calculates});
        r.push_back({"CU_VarSpeedLt=0.001 CU_VarSpeedMt=0.001", All, Calculates});
        r.push_back({"CU_VarSpeedLt=-1e300 CU_VarSpeedMt=0", All, Calculates});
        // Evaporating and receiver temperatures a plant does not use: up to
        // the refrigerant's highest temperature (1273.15 K).
        r.push_back({"TeAC=1273.16", All, Level});
        r.push_back({"TeAC=1e300", All, Level});
        r.push_back({"TeAC=1273.15", All, Calculates});
        r.push_back({"Tinterm=1273.16", C5, Level});
        r.push_back({"Tinterm=1273.15", C5, Calculates});
        // Pressures up to 2000 bar.
        for (const char* f : {"PMaxReceiver=2.00001e8", "PMaxReceiver=1e300", "PMaxGasCooler=2.00001e8",
                              "PMaxGasCooler=1e300", "PgcFixed=2.00001e8", "PgcFixed=1e300"})
            r.push_back({f, All, Refused});
        r.push_back({"PMaxReceiver=2e8 PMaxGasCooler=2e8", All, Calculates});
        r.push_back({"PgcFixed=2e8", All, Calculates});
        // A fixed gas-cooler pressure above the MT evaporating pressure;
        // at or below its family's threshold the request picks a law.
        r.push_back({"PgcFixed=26.5e5", AllButUnit, Level});
        r.push_back({"PgcFixed=26.5e5", C5, Calculates});
        r.push_back({"PgcFixed=1000001", AllButUnit, Level});
        r.push_back({"PgcFixed=1e6", Boosters, Calculates});
        r.push_back({"PgcFixed=1001", Injection, Level});
        r.push_back({"PgcFixed=1000", All, Calculates});
        r.push_back({"PgcFixed=27e5", AllButUnit, Calculates});
        r.push_back({"TeMT=273.15 PgcFixed=34.8e5", All, Level});
        r.push_back({"TeMT=273.15 PgcFixed=35e5", C5, Calculates});
        for (const char* f : {"PgcFixed=-1", "PgcFixed=-2", "PgcFixed=0", "PgcFixed=-1e300"})
            r.push_back({f, All, Calculates});
        // A gas-cooler pressure limit the law holds to above the MT
        // evaporating pressure: 1 bar or less is none to the optimum-COP law,
        // the injection systems' own law holds to any; a fixed pressure and
        // the condensing unit hold to none.
        r.push_back({"PMaxGasCooler=26.5e5", AllButUnit, Level});
        r.push_back({"PMaxGasCooler=100001", AllButUnit, Level});
        r.push_back({"PMaxGasCooler=1e5", Boosters | C5, Calculates});
        r.push_back({"PMaxGasCooler=1e5", Injection, Level});
        r.push_back({"PMaxGasCooler=-1e300", Boosters | C5, Calculates});
        r.push_back({"PMaxGasCooler=-1e300", Injection, Level});
        r.push_back({"PMaxGasCooler=26.5e5 PgcFixed=-2", Injection, Level});
        r.push_back({"PMaxGasCooler=1e5 PgcFixed=-2", Injection, Calculates});
        r.push_back({"PMaxGasCooler=-1e300 PgcFixed=9e6", All, Calculates});
        r.push_back({"PMaxGasCooler=27e5", All, Calculates});
        // The flash tank's pressure limit above the MT evaporating pressure,
        // none at or below 0; the other systems do not use it.
        r.push_back({"PMaxReceiver=26.5e5", C4, Level});
        r.push_back({"PMaxReceiver=1", C4, Level});
        r.push_back({"PMaxReceiver=26.5e5", All & ~C4, Calculates});
        r.push_back({"PMaxReceiver=27e5", C4, Calculates});
        r.push_back({"PMaxReceiver=0", All, Calculates});
        r.push_back({"PMaxReceiver=-1e300", All, Calculates});
        // The injection systems' own law (PgcFixed -1 or 0) ramps the
        // pressure up from T_sc_max to T_tc_min: refused when they are equal
        // or crossed, to the last digit; pairs in order, and equal or crossed
        // ones under the laws that do not ramp, calculate.
        r.push_back({"T_tc_min=294.15 T_sc_max=294.15", Injection, Refused});
        r.push_back({"T_tc_min=294.15 T_sc_max=294.15", Boosters | C5, Calculates});
        r.push_back({"T_tc_min=294.16 T_sc_max=294.15", Injection, Calculates});
        r.push_back({"T_tc_min=294.15 T_sc_max=294.15 PgcFixed=-2", Injection, Calculates});
        // -2 within a relative 1e-12 asks for the general law, as the
        // control polynomial is picked; beyond it the injection systems' own.
        r.push_back({"T_tc_min=294.15 T_sc_max=294.15 PgcFixed=-2.0000000000000004", Injection, Calculates});
        r.push_back({"T_tc_min=294.15 T_sc_max=294.15 PgcFixed=-1.9999999999999998", Injection, Calculates});
        r.push_back({"T_tc_min=294.15 T_sc_max=294.15 PgcFixed=-2.00000001", Injection, Refused});
        r.push_back({"T_tc_min=294.15 T_sc_max=294.15 PgcFixed=9e6", Injection, Calculates});
        // No control law calculates a transcritical limit above the critical
        // temperature (304.21 K), the window's greatest; the window's fields
        // show hundredths of a degree, and its greatest in degrees
        // Fahrenheit (87.91) comes to 304.2111 K. Refused alike in every
        // configuration under every law that picks the pressure (the
        // condensing units' own control too); a fixed pressure does not
        // read it.
        r.push_back({"T_tc_min=304.21", All, Calculates});
        r.push_back({"T_tc_min=304.2111", All, Calculates});
        r.push_back({"T_tc_min=304.216", All, Refused});
        r.push_back({"T_tc_min=305.05", All, Refused});
        r.push_back({"T_tc_min=305.05 PgcFixed=-2", All, Refused});
        r.push_back({"T_tc_min=305.05 PgcFixed=0", All, Refused});
        r.push_back({"T_tc_min=348.15", All, Refused});
        r.push_back({"T_tc_min=348.15 PgcFixed=9e6", All, Calculates});
        for (const char* law : {"", " PgcFixed=-1", " PgcFixed=0"}) {
            const std::string pgc = law;
            r.push_back({"T_tc_min=300.15 T_sc_max=302.15" + pgc, Injection, Refused});
            r.push_back({"T_tc_min=294.1499999999999 T_sc_max=294.15" + pgc, Injection, Refused});
            r.push_back({"T_tc_min=289.15 T_sc_max=303.15" + pgc, Injection, Refused});
            r.push_back({"T_tc_min=294.15000000000003 T_sc_max=294.15" + pgc, Injection, Calculates});
        }
        r.push_back({"T_tc_min=300.15 T_sc_max=302.15", Boosters | C5, Calculates});
        r.push_back({"T_tc_min=300.15 T_sc_max=302.15 PgcFixed=-2", Injection, Calculates});
        r.push_back({"T_tc_min=300.15 T_sc_max=302.15 PgcFixed=9e6", Injection, Calculates});
        // The window's fields at their lowest and highest entries (its
        // maximum-capacity mode above): calculated as before.
        r.push_back({"DTshLT=0.5 DTshLT_add=0 DTshMT=0.5 DTshMT_add=0 DTshIT=0.5 DTshIT_add=0 DTsc=0 DT_amb_sc=0 "
                     "DT_amb_tc=0 DTltDesupMax=0 DTshSubcooler=0 DTpinchEcon=0 DTshEvi=0 T_sc_min=248.15 "
                     "T_sc_max=288.15 T_tc_min=289.65 TDiscMax=388.15 TMtHrOut=273.15 Tamb=123.15 "
                     "CU_VarSpeedLt=16.6667 CU_VarSpeedMt=16.6667 PMaxReceiver=-78.99e5",
                     All, Calculates});
        r.push_back({"DTshLT=50 DTshLT_add=50 DTshMT=50 DTshMT_add=50 DTshIT=50 DTshIT_add=50 DTsc=150 DT_amb_sc=100 "
                     "DT_amb_tc=100 DTltDesupMax=100 DTshSubcooler=100 DTpinchEcon=15 DTshEvi=15 T_sc_min=303.15 "
                     "T_sc_max=303.15 T_tc_min=304.21 TDiscMax=423.15 TMtHrOut=413.15 Tamb=423.15 "
                     "CU_VarSpeedLt=166.667 CU_VarSpeedMt=166.667 PMaxReceiver=91e5 PMaxGasCooler=1001e5 "
                     "QeReqLT=999e3 QeReqMT=9999e3",
                     All, Calculates});
        r.push_back({"PgcFixed=1001e5", All, Calculates});
        return r;
    }();
    return rows;
}

class InputRanges : public ::testing::TestWithParam<std::int32_t> {
protected:
    void SetUp() override { ASSERT_TRUE(Library().loaded()) << Library().error(); }
};

TEST_P(InputRanges, OutsideRefusedWithoutResultsInsideCalculated)
{
    const std::int32_t cycle = GetParam();
    const SolverClient s(Library().functions());
    const example::ExamplePoint design = example::DesignPoint(cycle);
    const std::int32_t id = s.Create(design);
    // Results to lose: a refused record leaves none.
    ASSERT_EQ(s.Calculate(id, design.Inputs), CSOLVER_SUCCESS);
    int row = 0;
    for (const RangeRow& r : RangeRows()) {
        ++row;
        if ((r.Configurations & (1u << (cycle - 1))) == 0)
            continue;
        const std::string line = std::to_string(cycle) + " " + r.Fields;
        SCOPED_TRACE(line);
#if defined(__SANITIZE_ADDRESS__)
        // Under the sanitizers the records that calculate run in one
        // configuration each, in turn.
        if (r.Status == Calculates && row % 5 != cycle - 1)
            continue;
#endif
        const example::ExamplePoint p = example::ParseCaseLine(line);
        EXPECT_EQ(s.Calculate(id, p.Inputs), r.Status);
        if (r.Status == Calculates) {
            ExpectFiniteReadout(s, id, cycle);
        } else {
            StageResults results;
            EXPECT_EQ(s.Results(id, CSOLVER_STAGE_MT, CSOLVER_LEVEL_WEIGHTED, results),
                      CSOLVER_CANCELLED_OR_NO_RESULTS);
        }
    }
    Library().functions().ProjectClose(id);
}

INSTANTIATE_TEST_SUITE_P(Configurations, InputRanges,
                         ::testing::Values(STANDARD_BOOSTER, BOOSTER_PARALLEL, TAVRIN_QVI_ECO, TAVRIN_QVI_FLASHTANK,
                                           COND_UNIT_QVI),
                         [](const ::testing::TestParamInfo<std::int32_t>& param) {
                             return "configuration_" + std::to_string(param.param);
                         });

//! The case lines of the faults seen, as they were seen: what the export
//! answers now. Each runs in a project of its own compressors, after a
//! record of that project that calculates.
struct CaseRow {
    const char* Line;
    std::int32_t Status;
};

const CaseRow SeenCases[] = {
    {"3 T_tc_min=294.15 T_sc_max=294.15", Refused},
    // A transcritical limit above the critical temperature: the booster ran
    // its outlet on the ramp below the critical pressure, the MT
    // evaporators at 57 % of their load.
    {"1 T_tc_min=310.15 Tamb=300.65", Refused},
    {"4 T_tc_min=294.15 T_sc_max=294.15", Refused},
    {"1 EtaSubcooler=1.5", Refused},
    {"1 DTshSubcooler=-5", Refused},
    {"3 PgcFixed=1001", Level},
    {"3 PMaxGasCooler=0", Level},
    {"5 DTshLT=1e300", Refused},
    {"1 IT=2003,2007 QeReqIT=1e50", Refused},
    {"3 IT=2003,2007 QeReqIT=1e50", Refused},
    {"2 QeReqIT=2.5", Refused},
    // An economiser pinch of 40 K lies inside its range.
    {"3 DTpinchEcon=40", Calculates},
};

TEST(InputRangeCases, CaseLinesAsTheyWereSeen)
{
    ASSERT_TRUE(Library().loaded()) << Library().error();
    const SolverClient s(Library().functions());
    for (const CaseRow& c : SeenCases) {
        SCOPED_TRACE(c.Line);
        const example::ExamplePoint p = example::ParseCaseLine(c.Line);
        const std::int32_t id = s.Create(p);
        CSolverCycleInputs valid = example::DesignPoint(p.Cycle).Inputs;
        valid.QeReqIT = p.Cycle == BOOSTER_PARALLEL ? 1.0 : std::min(p.Inputs.QeReqIT, 20e3);
        ASSERT_EQ(s.Calculate(id, valid), CSOLVER_SUCCESS);
        EXPECT_EQ(s.Calculate(id, p.Inputs), c.Status);
        if (c.Status != Calculates) {
            StageResults results;
            EXPECT_EQ(s.Results(id, CSOLVER_STAGE_MT, CSOLVER_LEVEL_WEIGHTED, results),
                      CSOLVER_CANCELLED_OR_NO_RESULTS);
        }
        Library().functions().ProjectClose(id);
    }
}

} // namespace
} // namespace glacimo::test
