// Every number the exports hand out, at every result level, is one a plant
// can give, and the weighted level is one cycle: through the exports, each
// stage's figures are finite, its capacity, power and shell heat below
// 100 MW, its current below 1 MA, its COP within +-100, its shell heat share
// and running time within their ranges and its compressors' capacities and
// speeds not negative; every state point is unset or a state of CO2 (from its
// triple point up to its highest temperature, a pressure above 0 up to
// 1100 bar, an enthalpy from 0 to 2 MJ/kg, a flow of at most 1000 kg/s) and
// a point with flow has its enthalpy and pressure; and the LT and the IT (AC
// or parallel) compressors turn their power less their shell heat into their
// flows' enthalpy rise at every level, within 0.5 % of the load and within
// 1 % of their own power (1 W on top), the weighted level too, where their
// flows and energies share the time alike. On the points reported and on
// plants of every configuration with every field of the input record drawn
// as the window sets it.

#include "BalanceSheets.h"
#include "CaseLine.h"
#include "InjectionDraws.h"
#include "InputRecordDraws.h"

#include "refrigerants/wrapper/RefrigerantWrapper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

namespace glacimo::test {
namespace {

//! Bounds of a stage's figures. Units: W, A, 1.
constexpr double MaxEnergy_W = 1e8;
constexpr double MaxCurrent_A = 1e6;
constexpr double MaxCop = 100.0;
//! Bounds of a state point. Units: Pa, J/kg, kg/s.
constexpr double MaxPressure_Pa = 1100e5;
constexpr double MaxEnthalpy_Jkg = 2e6;
constexpr double MaxFlow_kgs = 1000.0;
//! Shares and percentages computed from weighted figures may pass their
//! bounds by rounding.
constexpr double Rounding = 1e-9;
//! The compressors' balance: a share of the load, and a share of their own
//! power with 1 W on top.
constexpr double LoadShare = 5e-3;
constexpr double PowerShare = 1e-2;
constexpr double PowerTolerance_W = 1.0;

bool HasIt(std::int32_t Cycle)
{
    return Cycle == STANDARD_BOOSTER || Cycle == BOOSTER_PARALLEL || Cycle == TAVRIN_QVI_ECO;
}

//! The load the compressors' balance is measured against, W.
double LoadOf(const example::ExamplePoint& P)
{
    const bool ac = (P.Cycle == STANDARD_BOOSTER || P.Cycle == TAVRIN_QVI_ECO) && P.Inputs.QeReqIT > 0.01;
    return std::max(P.Inputs.QeReqLT, 0.0) + std::max(P.Inputs.QeReqMT, 0.0) + (ac ? P.Inputs.QeReqIT : 0.0);
}

//! An exported point left unset (or the mix of two unset ones), and the
//! booster layouts' fill of a temperature they do not use.
bool Unset(double Value)
{
    return Value < -1e99;
}

const TRefrigerantWrapper& R744()
{
    static const TRefrigerantWrapper r("R744", false, "", "");
    return r;
}

//! What failed, over a test: each check's count and its first examples.
class Failures {
public:
    void Check(bool Ok, const std::string& What, const std::string& At)
    {
        ++checked_;
        if (Ok)
            return;
        if (examples_.size() < 6)
            examples_.push_back(At + ": " + What);
        ++failed_;
    }
    void ExpectNone() const
    {
        std::string text;
        for (const std::string& e : examples_)
            text += "\n  " + e;
        EXPECT_EQ(failed_, 0) << failed_ << " of " << checked_ << " checks fail; first:" << text;
    }

private:
    long checked_ = 0;
    long failed_ = 0;
    std::vector<std::string> examples_;
};

template <class... Parts>
std::string Text(const Parts&... parts)
{
    std::ostringstream s;
    s << std::setprecision(9);
    (s << ... << parts);
    return s.str();
}

//! Checks one stage's figures at one level.
void CheckStage(const char* Name, const StageResults& s, const std::string& At, Failures& F)
{
    const std::string figures = Text(Name, ": Qe ", s.Qe, " W, QComp ", s.QComp, " W, WComp ", s.WComp, " W, WFan ",
                                     s.WFan, " W, I ", s.Current, " A, COP ", s.COP, ", fQ ", s.fQ, " %, cap ",
                                     s.PackCompCap, " %, run ", s.runTime, ", QeMin ", s.QeMin, " W");
    const auto within = [](double v, double bound) { return std::isfinite(v) && std::fabs(v) <= bound; };
    bool ok = within(s.Qe, MaxEnergy_W) && within(s.QComp, MaxEnergy_W) && within(s.WComp, MaxEnergy_W) &&
              within(s.WFan, MaxEnergy_W) && within(s.QeMin, MaxEnergy_W) && within(s.Current, MaxCurrent_A) &&
              within(s.COP, MaxCop) && std::isfinite(s.Tamb);
    ok = ok && s.fQ >= -Rounding && s.fQ <= 100.0 + Rounding && s.runTime >= -Rounding && s.runTime <= 1.0 + Rounding &&
         s.PackCompCap >= -Rounding;
    for (int i = 0; i < s.CompressorsWritten(); ++i)
        ok = ok && std::isfinite(s.CompCap[i]) && s.CompCap[i] >= -Rounding && std::isfinite(s.CompSpeed[i]) &&
             s.CompSpeed[i] >= -Rounding;
    F.Check(ok, figures, At);
}

//! Checks the state points of one level.
void CheckPoints(const LevelRead& l, const std::string& At, Failures& F)
{
    const double TLo = R744().TMin() - 1.0;
    const double THi = R744().TMax();
    for (std::size_t i = 0; i < CSOLVER_MAX_STATE_POINTS; ++i) {
        const double H = l.r.H[i];
        const double P = l.P[i];
        const double T = l.T[i];
        const double m = l.r.m[i];
        const bool ok = (Unset(H) || (H >= 0.0 && H <= MaxEnthalpy_Jkg)) &&
                        (Unset(P) || (P > 0.0 && P <= MaxPressure_Pa)) &&
                        (Unset(T) || T == 0.0 || (T >= TLo && T <= THi)) && std::isfinite(m) &&
                        std::fabs(m) <= MaxFlow_kgs && (m == 0.0 || (!Unset(H) && !Unset(P)));
        F.Check(ok, Text("point ", i, ": h ", H, " J/kg, p ", P, " Pa, T ", T, " K, m ", m, " kg/s"), At);
    }
}

//! Checks the LT and IT compressors' energy at one level.
void CheckCompressors(const LevelRead& l, bool hasIt, double Load_W, const std::string& At, Failures& F)
{
    const struct {
        const char* name;
        const StageResults& s;
        Node node;
        bool present;
    } sets[] = {
        {"LT", l.lt, {"LT", {{CSOLVER_POINT_LT_SUCTION, 1}, {CSOLVER_POINT_LT_DISCHARGE, -1}}, l.r.shaftLT_W}, true},
        {"IT", l.it, {"IT", {{CSOLVER_POINT_IT_SUCTION, 1}, {CSOLVER_POINT_IT_DISCHARGE, -1}}, l.r.shaftIT_W}, hasIt},
    };
    for (const auto& set : sets) {
        const double suction = l.r.m[set.node.streams.front().point];
        if (!set.present || (set.s.WComp == 0.0 && suction == 0.0))
            continue;
        const double dE = EnergyImbalance(set.node, l.r.H, l.r.m);
        const double shaft = set.node.heatIn_W;
        F.Check(std::fabs(dE) <= LoadShare * Load_W &&
                    std::fabs(dE) <= PowerShare * std::fabs(shaft) + PowerTolerance_W,
                Text(set.name, " compressors: power less shell heat ", shaft, " W, enthalpy rise ", shaft - dE,
                     " W, load ", Load_W, " W"),
                At);
    }
}

//! Checks every level of a point calculated in project Id.
void CheckEveryLevel(const SolverClient& S, std::int32_t Id, const example::ExamplePoint& P, const std::string& At,
                     Failures& F)
{
    const bool hasIt = HasIt(P.Cycle);
    for (std::int32_t level = CSOLVER_LEVEL_WEIGHTED; level <= CSOLVER_LEVEL_MINIMUM; ++level) {
        const std::string at = At + ", level " + std::to_string(level);
        const LevelRead l = ReadLevel(S, Id, level, hasIt);
        // A stage beyond its compressors' envelope is read with status 11,
        // its outputs written.
        const auto read = [](std::int32_t status) {
            return status == CSOLVER_SUCCESS || status == CSOLVER_ENVELOPE_EXCEEDED;
        };
        F.Check(read(l.stLt) && read(l.stMt) && read(l.stIt) && l.pointsRead,
                Text("statuses LT ", l.stLt, ", MT ", l.stMt, ", IT ", l.stIt), at);
        if (!l.pointsRead)
            continue;
        CheckStage("LT", l.lt, at, F);
        CheckStage("MT", l.mt, at, F);
        if (hasIt)
            CheckStage("IT", l.it, at, F);
        CheckPoints(l, at, F);
        CheckCompressors(l, hasIt, LoadOf(P), at, F);
    }
}

//! A point reported, and what its weighted level must show beside the
//! checks above: whether the MT stage runs, and the MT warnings it carries.
struct ReportedPoint {
    const char* name;
    const char* line;
    bool mtRuns;
    std::int32_t mtWarnings;
    //! A field lies outside the window's range: refused as bad input, or
    //! calculated and checked.
    bool mayBeRefused = false;
};

void PrintTo(const ReportedPoint& Row, std::ostream* Os)
{
    *Os << Row.name;
}

constexpr std::int32_t Bit(int Warning)
{
    return 1 << Warning;
}

const ReportedPoint Reported[] = {
    // The LT suction heat exchanger at an effectiveness of 0.94 beside a
    // receiver that holds little liquid (80.1 bar at 42.1 °C): LT and MT
    // capacities of -1.8e36 and -1.0e36 W; at 43.1 °C another plant.
    {"little receiver liquid for the LT gas",
     "4 TeLT=243.25 TeMT=268.65 TeAC=278.55 Tinterm=279.65 Tamb=315.25 QeReqLT=6120 QeReqMT=15820 DTshLT=11.5 "
     "DTshLT_add=0.1 DTshMT=12.4 DTshMT_add=9 DTshIT=13.9 DTshIT_add=8.6 PMaxReceiver=5.3e+06 PMaxGasCooler=1.036e+07 "
     "PgcFixed=8.01e+06 T_sc_min=281.05 T_sc_max=299.65 T_tc_min=301.05 DTsc=4.6 DT_amb_sc=8.3 DT_amb_tc=1.3 "
     "DTltDesupMax=4.8 TMtHrOut=306.65 EtaSubcooler=0.94 DTpinchEcon=11.7 DTshEvi=9 TDiscMax=400.55 "
     "CU_VarSpeedLt=34.5 CU_VarSpeedMt=36.1667 CU_FixedSpeedMt=1 MT=5005 LT=4003,3003",
     true, Bit(CSOLVER_WARNING_CAP_TOO_LOW)},
    {"little receiver liquid for the LT gas, another plant",
     "4 TeLT=244.65 TeMT=261.25 TeAC=273.05 Tinterm=276.85 Tamb=316.25 QeReqLT=13250 QeReqMT=6010 DTshLT=11.2 "
     "DTshLT_add=3.6 DTshMT=1.1 DTshMT_add=3 DTshIT=13.4 DTshIT_add=2.2 PMaxReceiver=7.53e+06 PMaxGasCooler=1.012e+07 "
     "PgcFixed=8.81e+06 T_sc_min=288.15 T_sc_max=301.85 T_tc_min=302.05 DTsc=3.8 DT_amb_sc=3.6 DT_amb_tc=0.8 "
     "DTltDesupMax=1 TMtHrOut=320.55 EtaSubcooler=0.73 DTpinchEcon=9.6 DTshEvi=2.8 TDiscMax=422.15 CU_VarSpeedLt=87.5 "
     "CU_VarSpeedMt=34.8333 MT=5003 LT=4007,3007",
     true, 0},
    // The window's widest subcooling asks for a gas-cooler outlet below the
    // triple point, far below the air: the outlet stops at the air, and the
    // plant runs.
    {"subcooling beyond the air, economiser", "3 DTsc=150 Tamb=296.15", true, 0},
    {"subcooling beyond the air, flash tank", "4 DTsc=150 Tamb=266.15", true, 0},
    // A fixed 119.7 bar above MT evaporators at -14 °C: even saturated
    // suction gas leaves the compressors above their highest discharge
    // temperature. They took a suction of 180 kJ/kg (mostly liquid) and
    // were 76 kW out of balance.
    {"discharge limit beyond a saturated suction",
     "4 TeLT=236.15 TeMT=259.05 TeAC=276.25 Tinterm=267.05 Tamb=272.45 QeReqLT=2300 QeReqMT=12680 DTshLT=14.7 "
     "DTshLT_add=5.9 DTshMT=4.7 DTshMT_add=0.3 DTshIT=1.4 DTshIT_add=4.5 PMaxReceiver=5.72e+06 "
     "PMaxGasCooler=1.273e+07 PgcFixed=1.197e+07 T_sc_min=272.85 T_sc_max=295.55 T_tc_min=296.15 DTsc=3.7 "
     "DT_amb_sc=2.8 DT_amb_tc=4.7 DTltDesupMax=5.6 TMtHrOut=0 EtaSubcooler=0.64 DTpinchEcon=2.5 DTshEvi=8.2 "
     "TDiscMax=399.05 CU_VarSpeedLt=62.8333 CU_VarSpeedMt=140.1667 MT=5005 LT=4007",
     false, Bit(CSOLVER_WARNING_TC_NOT_FOUND) | Bit(CSOLVER_WARNING_T_DISC_TOO_HIGH)},
    // The economiser's liquid at a fixed 72.9 bar, close below the critical
    // pressure, the branch carrying nothing: its temperature was -1.1e38 K.
    // The pressure lies 0.1 bar below the window's least, which the exports
    // may refuse as bad input.
    {"economiser liquid close below the critical pressure",
     "3 TeLT=231.65 TeMT=261.05 TeAC=281.55 Tinterm=269.85 Tamb=263.95 QeReqLT=5950 QeReqMT=27200 DTshLT=4.7 "
     "DTshLT_add=9.8 DTshMT=10.6 DTshMT_add=0.1 DTshIT=6.1 DTshIT_add=2.5 PMaxReceiver=7.53e+06 "
     "PMaxGasCooler=1.206e+07 PgcFixed=7.29e+06 T_sc_min=272.75 T_sc_max=300.45 DTsc=2.8 DT_amb_sc=9.8 "
     "DT_amb_tc=2.8 DTltDesupMax=5.2 DTshSubcooler=0.4 DTpinchEcon=14.9 DTshEvi=10.4 TDiscMax=396.45 "
     "CU_VarSpeedLt=48.8333 CU_VarSpeedMt=51.8333 MT=6001,6003 LT=4007,4009",
     true, 0, true},
    // The MT pack between two running combinations, the AC compressors
    // meeting their load at both: the weighted level showed the upper
    // level's AC power on a weighted flow (1.0-1.5 % of it apart).
    {"AC compressors between two MT combinations, booster",
     "1 TeLT=229.55 TeMT=263.05 TeAC=271.25 Tinterm=270.85 Tamb=311.056 QeReqLT=8900 QeReqMT=2340 QeReqIT=3180 "
     "DTshLT=12.8 DTshLT_add=8.6 DTshMT=14.8 DTshMT_add=2.6 DTshIT=3.3 DTshIT_add=4.3 PMaxReceiver=4.58e+06 "
     "PMaxGasCooler=1.391e+07 PgcFixed=-2 T_sc_min=281.45 T_sc_max=301.25 T_tc_min=302.65 DTsc=3.5 DT_amb_sc=11.1 "
     "DT_amb_tc=0.3 DTltDesupMax=16.5 DTshSubcooler=15.4 DTpinchEcon=13.9 DTshEvi=0.3 TDiscMax=407.85 "
     "CU_VarSpeedLt=57.6667 CU_VarSpeedMt=45.3333 MT=1009,1009 LT=4003,3007 IT=2003",
     true, 0},
    {"AC compressors between two MT combinations, economiser",
     "3 TeLT=237.95 TeMT=260.95 TeAC=281.05 Tinterm=278.55 Tamb=292.85 QeReqLT=4440 QeReqMT=49940 QeReqIT=53110 "
     "DTshLT=14.5 DTshLT_add=5.2 DTshMT=13.8 DTshMT_add=2.7 DTshIT=0.7 DTshIT_add=4.4 PMaxReceiver=5.43e+06 "
     "PMaxGasCooler=1.015e+07 PgcFixed=-1 T_sc_min=269.85 T_sc_max=296.65 T_tc_min=298.55 DTsc=1.6 DT_amb_sc=7.8 "
     "DT_amb_tc=2.3 DTltDesupMax=0 TMtHrOut=319.65 DTpinchEcon=4.7 DTshEvi=8.1 TDiscMax=421.45 CU_VarSpeedLt=66.5 "
     "CU_VarSpeedMt=47.5 CU_FixedSpeedMt=1 MT=6001,6005,6001 LT=4007,4007 IT=2015,2005",
     true, 0},
    // LT compressors that run the share of the time meeting the LT load, on
    // another liquid at each MT combination: every level showed the power of
    // one run on its own flow.
    {"LT compressors on and off, economiser",
     "3 TeLT=248.15 TeMT=263.45 TeAC=279.95 Tinterm=269.95 Tamb=268.767 QeReqLT=5980 QeReqMT=57430 QeReqIT=13340 "
     "DTshLT=1.2 DTshLT_add=4.1 DTshMT=2.3 DTshMT_add=6.5 DTshIT=3.2 DTshIT_add=5.2 PMaxReceiver=6.5e+06 "
     "PMaxGasCooler=9.53e+06 PgcFixed=8.47e+06 T_sc_min=288.15 T_sc_max=300.05 T_tc_min=301.75 DTsc=2.6 "
     "DT_amb_sc=10.3 DT_amb_tc=5 TMtHrOut=0 DTpinchEcon=12.3 DTshEvi=0.1 TDiscMax=413.25 CU_VarSpeedLt=51.5 "
     "CU_VarSpeedMt=36.1667 CU_FixedSpeedMt=1 MT=6001,6007,6003 LT=3009 IT=2009",
     true, 0},
    {"LT compressors on and off, flash tank",
     "4 TeLT=246.55 TeAC=278.65 Tinterm=267.65 Tamb=312.149 QeReqLT=11910 QeReqMT=33940 DTshLT=12.1 DTshLT_add=8.2 "
     "DTshMT=12.2 DTshMT_add=3.6 DTshIT=7.6 DTshIT_add=9.5 PMaxReceiver=7.16e+06 PMaxGasCooler=1.01e+07 PgcFixed=-2 "
     "T_sc_min=285.75 T_sc_max=296.85 T_tc_min=302.65 DTsc=2.2 DT_amb_sc=9.3 DT_amb_tc=1.5 DTshSubcooler=8.8 "
     "DTpinchEcon=13.6 DTshEvi=5.4 TDiscMax=418.95 CU_VarSpeedLt=153.3333 CU_VarSpeedMt=42 CU_FixedSpeedMt=1 "
     "MT=5001,5007,5001 LT=3007",
     true, 0},
};

class ExportedNumbers : public ::testing::TestWithParam<ReportedPoint> {
protected:
    const client::SolverFunctions Functions = LinkedFunctions();
    const SolverClient S{Functions};
};

TEST_P(ExportedNumbers, ReportedPointIsOnePlantCanGive)
{
    const ReportedPoint& row = GetParam();
    const example::ExamplePoint p = example::ParseCaseLine(row.line);
    const std::int32_t id = S.Create(p);
    ASSERT_GE(id, 0);
    const std::int32_t status = S.Calculate(id, p.Inputs);
    if (row.mayBeRefused && status == CSOLVER_UNEXPECTED_ERROR) {
        EXPECT_EQ(Functions.ProjectClose(id), CSOLVER_SUCCESS);
        GTEST_SKIP() << "refused as bad input";
    }
    ASSERT_EQ(status, CSOLVER_SUCCESS);
    Failures f;
    CheckEveryLevel(S, id, p, row.line, f);
    f.ExpectNone();

    StageResults lt, mt;
    ASSERT_EQ(S.Results(id, CSOLVER_STAGE_LT, CSOLVER_LEVEL_WEIGHTED, lt), CSOLVER_SUCCESS);
    ASSERT_EQ(S.Results(id, CSOLVER_STAGE_MT, CSOLVER_LEVEL_WEIGHTED, mt), CSOLVER_SUCCESS);
    ExportedPoints m{};
    ASSERT_EQ(Functions.GetStatePoints(id, CSOLVER_PROP_MASS_FLOW, CSOLVER_LEVEL_WEIGHTED, CSOLVER_MAX_STATE_POINTS,
                                       m.data()),
              CSOLVER_SUCCESS);
    EXPECT_EQ(mt.Warnings & row.mtWarnings, row.mtWarnings) << example::WarningNames(mt.Warnings);
    if (row.mtRuns) {
        EXPECT_GT(m[CSOLVER_POINT_SUCTION], 0.0);
        // The LT stage meets its load, or says why it cannot.
        const double QeReqLT = p.Inputs.QeReqLT;
        const std::int32_t why = Bit(CSOLVER_WARNING_CAP_TOO_LOW) | Bit(CSOLVER_WARNING_OUT_OF_ENVELOPE);
        EXPECT_TRUE(std::fabs(lt.Qe - QeReqLT) <= 0.01 * QeReqLT || (lt.Warnings & why) != 0)
            << "LT " << lt.Qe << " W for " << QeReqLT << " W, " << example::WarningNames(lt.Warnings);
    } else {
        // No operating point: nothing delivered, drawn or moved.
        EXPECT_EQ(m[CSOLVER_POINT_SUCTION], 0.0);
        for (const StageResults* s : {&lt, &mt}) {
            EXPECT_EQ(s->Qe, 0.0);
            EXPECT_EQ(s->WComp, 0.0);
        }
    }
    EXPECT_EQ(Functions.ProjectClose(id), CSOLVER_SUCCESS);
}

INSTANTIATE_TEST_SUITE_P(Reported, ExportedNumbers, ::testing::ValuesIn(Reported),
                         [](const ::testing::TestParamInfo<ReportedPoint>& Info) {
                             std::string name = Info.param.name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

//! Drawn plants per configuration, every how many of a plant's ambients is
//! calculated, and the first plant's number (apart from the other sweeps').
#if defined(__SANITIZE_ADDRESS__)
constexpr std::uint32_t PlantsPerConfiguration = 2;
constexpr std::size_t AmbientStride = 4;
#else
constexpr std::uint32_t PlantsPerConfiguration = 6;
constexpr std::size_t AmbientStride = 3;
#endif
constexpr std::uint32_t FirstPlant = 300000;

class ExportedNumbersSweep : public ::testing::TestWithParam<std::int32_t> {
protected:
    const client::SolverFunctions Functions = LinkedFunctions();
    const SolverClient S{Functions};
};

TEST_P(ExportedNumbersSweep, EveryLevelOfDrawnPlantsIsOnePlantCanGive)
{
    const std::int32_t cycle = GetParam();
    Failures f;
    for (std::uint32_t k = 0; k < PlantsPerConfiguration; ++k) {
        const input_record::DrawnPlant plant = input_record::DrawPlant(cycle, FirstPlant + k);
        if (!plant.outsideField.empty())
            continue;
        example::ExamplePoint p = plant.point;
        const std::int32_t id = S.Create(p);
        ASSERT_GE(id, 0);
        for (std::size_t a = 0; a < plant.ambients_K.size(); a += AmbientStride) {
            p.Inputs.Tamb = plant.ambients_K[a];
            if (S.Calculate(id, p.Inputs) == CSOLVER_SUCCESS)
                CheckEveryLevel(S, id, p, example::FormatCaseLine(p), f);
        }
        EXPECT_EQ(Functions.ProjectClose(id), CSOLVER_SUCCESS);
    }
    f.ExpectNone();
}

INSTANTIATE_TEST_SUITE_P(EveryConfiguration, ExportedNumbersSweep,
                         ::testing::Values(STANDARD_BOOSTER, BOOSTER_PARALLEL, TAVRIN_QVI_ECO, TAVRIN_QVI_FLASHTANK,
                                           COND_UNIT_QVI),
                         [](const ::testing::TestParamInfo<std::int32_t>& Info) {
                             return "config" + std::to_string(Info.param);
                         });

} // namespace
} // namespace glacimo::test
