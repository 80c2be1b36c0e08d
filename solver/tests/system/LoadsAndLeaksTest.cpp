// Each stage delivers its load within 1 % or carries a warning that says why,
// and the liquid line keeps the energy at every result level, the weighted
// one included: the MT, LT and AC expansion valves and the flash-gas bypass
// valve keep the enthalpy, the liquid split and the MT suction balance, and
// the LT suction heat exchanger heats its gas by what its liquid gives up,
// never cools it and never leaves it warmer than that liquid.
//
// The rows are points where this failed: booster receivers asked for below
// the MT evaporators (which the MT cycle raises to 1 K above them) with the
// LT stage sized on the liquid it was asked for; the LT stage settling on
// the liquid line's liquid within its own load's share, or overshooting it in
// turn, beside a small MT load; AC evaporators on the colder liquid of an
// on/off average, or on the liquid before the exchanger subcooled it; booster
// and flash-tank levels weighed between two runs whose liquids (or receiver
// vapours) differ; exchangers with a liquid colder than the gas or heating the
// gas beyond the receiver's liquid; a lower MT combination whose cycle carried
// no flow weighed as if it ran.
// The sweep draws plants of configurations 1, 2 and 4 with every field of the
// input record set as the window sets it, the LT suction heat exchanger always
// on, a third of the receivers asked for below the MT evaporators, and checks
// the same at every point of each plant's series of ambients.

#include "CaseLine.h"
#include "InjectionDraws.h"
#include "InputRecordDraws.h"
#include "PointLoads.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

namespace glacimo::test {
namespace {

//! Share of the load within which a node or a valve keeps the energy, and of
//! a node's largest flow within which it keeps the mass.
constexpr double BalanceShare = 5e-3;
//! Share of its load within which a stage meets it, and of its capacity within
//! which its evaporators by the state points give it.
constexpr double LoadShare = 0.01;
//! How far (J/kg) the exchanger may leave its gas below the enthalpy it enters
//! with (rounding), and (K) above the liquid that heats it.
constexpr double ExchangerCooling_J_kg = 50.0;
constexpr double GasAboveLiquid_K = 0.05;

template <class... Parts>
std::string Text(const Parts&... parts)
{
    std::ostringstream s;
    s << std::setprecision(6);
    (s << ... << parts);
    return s.str();
}

//! What one point of a plant gives: the failures of the checks, each with
//! its level, and whether the MT stage ran (a stage that stands still is the
//! business of the tests of stopped stages).
struct PointFindings {
    bool mtRuns = false;
    std::vector<std::string> failures;
};

void CheckLevel(const example::ExamplePoint& P, int Level, const LevelRead& l, PointFindings& f)
{
    const ExportedPoints& H = l.r.H;
    const ExportedPoints& m = l.r.m;
    const double load_W = LoadOf(P);
    const std::string at = Text("level ", Level, ": ");
    const auto fail = [&](const std::string& what) { f.failures.push_back(at + what); };

    struct Valve {
        const char* name;
        int in;
        int out;
    };
    std::vector<Valve> valves = {
        {"MT expansion valve", 11, 12}, {"bypass valve", 9, 10}, {"LT expansion valve", 24, 25}};
    if (HasAcLoad(P))
        valves.push_back({"AC expansion valve", 11, 20});
    for (const Valve& v : valves) {
        const double dE = m[v.out] * (H[v.out] - H[v.in]);
        if (m[v.out] != 0.0 && !(std::fabs(dE) <= BalanceShare * load_W))
            fail(Text(v.name, ": h(", v.out, ") - h(", v.in, ") = ", H[v.out] - H[v.in], " J/kg, ", dE, " W"));
    }

    const bool booster = P.Cycle == STANDARD_BOOSTER || P.Cycle == BOOSTER_PARALLEL;
    for (const Node& n : booster ? BoosterNodes(l.r, P.Cycle == BOOSTER_PARALLEL) : TwoStageNodes(l.r)) {
        if (n.name != "liquid split" && n.name != "MT suction" && n.name != "LT suction heat exchanger")
            continue;
        double flow = 0.0;
        for (const Stream& s : n.streams)
            flow = std::max(flow, std::fabs(m[static_cast<std::size_t>(s.point)]));
        const double dm = MassImbalance(n, m);
        if (!(std::fabs(dm) <= BalanceShare * flow + 1e-9))
            fail(Text(n.name, ": mass ", dm, " kg/s of ", flow, " kg/s"));
        const double dE = n.energy ? EnergyImbalance(n, H, m) : 0.0;
        if (!(std::fabs(dE) <= BalanceShare * load_W))
            fail(Text(n.name, ": energy ", dE, " W"));
    }

    const ExchangerSides x = LtSuctionExchanger(l.r);
    if (!(std::fabs(x.gasGain_W - x.liquidLoss_W) <= BalanceShare * load_W))
        fail(Text("LT suction heat exchanger: gas gains ", x.gasGain_W, " W, liquid gives up ", x.liquidLoss_W, " W"));
    if (m[CSOLVER_POINT_LT_SUCTION] > 0.0) {
        const double gain = H[CSOLVER_POINT_LT_SUCTION] - H[CSOLVER_POINT_LT_SUCTION_LINE];
        if (!(gain >= -ExchangerCooling_J_kg))
            fail(Text("LT suction heat exchanger cools its gas: h(27) - h(35) = ", gain, " J/kg"));
        const double above = l.T[CSOLVER_POINT_LT_SUCTION] - l.T[CSOLVER_POINT_RECEIVER_LIQUID];
        if (gain > 1.0 && !(above <= GasAboveLiquid_K))
            fail(Text("LT suction heat exchanger leaves its gas ", above, " K above its liquid"));
    }

    // The evaporators by the state points give the capacities reported.
    const double QeLtPoints = m[25] != 0.0 ? m[25] * (H[26] - H[25]) : 0.0;
    if (!(std::fabs(QeLtPoints - l.lt.Qe) <= LoadShare * std::fabs(l.lt.Qe) + 1.0))
        fail(Text("LT evaporators ", QeLtPoints, " W, LT capacity ", l.lt.Qe, " W"));
    if (HasAcLoad(P)) {
        const double QeAcPoints = m[20] != 0.0 ? m[20] * (H[21] - H[20]) : 0.0;
        if (!(std::fabs(QeAcPoints - l.it.Qe) <= LoadShare * std::fabs(l.it.Qe) + 1.0))
            fail(Text("AC evaporators ", QeAcPoints, " W, AC capacity ", l.it.Qe, " W"));
    }
}

//! Each stage against its load at the weighted level: within 1 % or with a
//! warning that says why.
void CheckLoads(const example::ExamplePoint& P, const LevelRead& w, PointFindings& f)
{
    const ExportedPoints& H = w.r.H;
    const ExportedPoints& m = w.r.m;
    const CSolverCycleInputs& in = P.Inputs;
    struct Stage {
        const char* name;
        double asked_W;
        double delivered_W;
        std::int32_t warnings;
    };
    std::vector<Stage> stages;
    if (in.QeReqLT > 0.0)
        stages.push_back({"LT", in.QeReqLT, w.lt.Qe, w.lt.Warnings});
    if (in.QeReqMT > 0.0)
        stages.push_back({"MT evaporators", in.QeReqMT, m[12] * (H[13] - H[12]), w.mt.Warnings});
    if (HasAcLoad(P))
        stages.push_back({"AC", in.QeReqIT, w.it.Qe, w.it.Warnings});
    for (const Stage& s : stages) {
        const bool meets = std::fabs(s.delivered_W - s.asked_W) <= LoadShare * s.asked_W;
        const bool said = (s.warnings & (s.delivered_W < s.asked_W ? ShortfallReasons : ExcessReasons)) != 0;
        if (!meets && !said)
            f.failures.push_back(Text(s.name, " ", s.delivered_W, " W for ", s.asked_W, " W, warnings ",
                                      example::WarningNames(s.warnings)));
    }
}

//! Calculates P in the project Id and checks every level of it.
PointFindings CheckPoint(const SolverClient& S, std::int32_t Id, const example::ExamplePoint& P)
{
    PointFindings f;
    const std::int32_t status = S.Calculate(Id, P.Inputs);
    if (status != CSOLVER_SUCCESS) {
        f.failures.push_back(Text("status ", status));
        return f;
    }
    const bool hasIt = HasIt(P.Cycle);
    for (int level = CSOLVER_LEVEL_WEIGHTED; level <= CSOLVER_LEVEL_MINIMUM; ++level) {
        const LevelRead l = ReadLevel(S, Id, level, hasIt);
        if (l.stLt != CSOLVER_SUCCESS || l.stMt != CSOLVER_SUCCESS || l.stIt != CSOLVER_SUCCESS || !l.pointsRead) {
            f.failures.push_back(Text("level ", level, ": results not read"));
            continue;
        }
        const bool mtRuns = l.r.m[CSOLVER_POINT_SUCTION] > 0.0;
        if (level == CSOLVER_LEVEL_WEIGHTED)
            f.mtRuns = mtRuns;
        if (!mtRuns)
            continue;
        CheckLevel(P, level, l, f);
        if (level == CSOLVER_LEVEL_WEIGHTED)
            CheckLoads(P, l, f);
    }
    return f;
}

//! A found case: what it shows, and its case line.
struct FoundCaseRow {
    const char* name;
    const char* line;
};

// Points where a stage missed its load unwarned or the liquid line lost
// energy at a level, before the mends (configuration first).
// clang-format off
const FoundCaseRow FoundCases[] = {
    // LT stage 3,585 W for 3,810 W, receiver asked for below the MT evaporators.
    {"LtOnRaisedReceiver_2",
    "2 TeLT=232.95 TeMT=270.75 TeAC=271.95 Tinterm=265.25 Tamb=285.326 QeReqLT=3810 QeReqMT=1790 QeReqIT=0.95 "
    "DTshLT=1.3 DTshLT_add=7.2 DTshMT=8.8 DTshMT_add=6.7 DTshIT=2.2 DTshIT_add=8.5 PMaxReceiver=4.78e+06 "
    "PMaxGasCooler=1.224e+07 PgcFixed=1.089e+07 T_sc_min=282.45 T_sc_max=302.15 T_tc_min=304.05 DTsc=1.8 "
    "DT_amb_sc=11.6 DT_amb_tc=5 DTltDesupMax=19.1 TMtHrOut=316.55 DTpinchEcon=9.4 DTshEvi=1.8 TDiscMax=395.95 "
    "CU_VarSpeedLt=41 CU_VarSpeedMt=56.6667 CU_FixedSpeedMt=1 MT=1009 LT=4005,4005 IT=2007,2009"},
    {"LtOnRaisedReceiver_1",
    "1 TeLT=230.35 TeMT=271.05 TeAC=278.95 Tinterm=270.45 Tamb=275.377 QeReqLT=4190 QeReqMT=1680 DTshLT=11.4 "
    "DTshLT_add=1.6 DTshMT=8.4 DTshMT_add=8.9 DTshIT=7.3 DTshIT_add=3.1 PMaxReceiver=6.84e+06 PMaxGasCooler=1.123e+07 "
    "PgcFixed=-2 T_sc_min=273.75 T_sc_max=296.35 T_tc_min=296.45 DTsc=4.3 DT_amb_sc=8.8 DT_amb_tc=1.6 "
    "DTltDesupMax=15.1 TMtHrOut=0 DTshSubcooler=5.4 DTpinchEcon=8.4 DTshEvi=7.3 TDiscMax=422.05 CU_VarSpeedLt=31.5 "
    "CU_VarSpeedMt=109.667 MT=1007 LT=4003,3003"},
    // MT evaporators 1,643 W for 1,020 W, the same cause.
    {"MtOnRaisedReceiver_2",
    "2 TeLT=245.25 TeMT=271.15 TeAC=281.95 Tinterm=265.25 Tamb=275.15 QeReqLT=10650 QeReqMT=1020 QeReqIT=0.3 "
    "DTshLT=14.9 DTshLT_add=0.3 DTshMT=14.5 DTshMT_add=2.7 DTshIT=9.6 DTshIT_add=2.7 PMaxReceiver=6.36e+06 "
    "PMaxGasCooler=1.315e+07 PgcFixed=-2 T_sc_min=284.15 T_sc_max=292.55 T_tc_min=301.05 DTsc=3.1 DT_amb_sc=8.2 "
    "DT_amb_tc=3.1 DTltDesupMax=4.8 TMtHrOut=296.15 EtaSubcooler=0.51 DTpinchEcon=12.5 DTshEvi=2.7 TDiscMax=422.85 "
    "CU_VarSpeedLt=42.8333 CU_VarSpeedMt=66.8333 CU_FixedSpeedMt=1 MT=1007 LT=3005,3005 IT=2007,2007"},
    {"MtOnRaisedReceiver_1",
    "1 TeLT=237.25 TeMT=269.25 TeAC=271.65 Tinterm=267.55 Tamb=265.149 QeReqLT=9850 QeReqMT=5710 DTshLT=3.6 "
    "DTshLT_add=3.7 DTshMT=8.4 DTshMT_add=9 DTshIT=6.3 DTshIT_add=1.5 PMaxReceiver=7.09e+06 PMaxGasCooler=9.5e+06 "
    "PgcFixed=-2 T_sc_min=284.05 T_sc_max=297.75 T_tc_min=302.85 DTsc=3.5 DT_amb_sc=2.6 DT_amb_tc=0.8 DTltDesupMax=4.3 "
    "TMtHrOut=319.65 DTpinchEcon=7.3 DTshEvi=6.4 TDiscMax=419.25 CU_VarSpeedLt=57.3333 CU_VarSpeedMt=31.3333 "
    "CU_FixedSpeedMt=1 MT=1015,1005 LT=4003,3003,4001"},
    // MT evaporators 697 W for 690 W and 859 W for 850 W: the LT stage settled
    // within 0.1 % of its own load on the liquid line's liquid, and the MT
    // evaporators, whose load is far smaller, took its miss.
    {"MtCarriesLtMiss_a",
    "2 TeLT=246.95 TeMT=262.85 TeAC=275.65 Tinterm=277.25 Tamb=299.757 QeReqLT=7910 QeReqMT=690 QeReqIT=0.18 "
    "DTshLT=5.1 DTshLT_add=3.2 DTshMT=14 DTshMT_add=8.2 DTshIT=7.7 DTshIT_add=2.2 PMaxReceiver=4.66e+06 "
    "PMaxGasCooler=9.79e+06 PgcFixed=8.87e+06 T_sc_min=273.25 T_tc_min=301.25 DTsc=3.3 DT_amb_sc=5.9 DT_amb_tc=4.7 "
    "TMtHrOut=301.45 EtaSubcooler=0.33 DTshSubcooler=12.3 DTpinchEcon=13 DTshEvi=3.2 TDiscMax=396.55 "
    "CU_VarSpeedLt=33.8333 CU_VarSpeedMt=31.1667 CU_FixedSpeedMt=1 MT=1005 LT=3001,3001,3001 IT=2007,2009,2013"},
    {"MtCarriesLtMiss_b",
    "2 TeLT=229.95 TeMT=265.35 TeAC=274.75 Tinterm=278.75 Tamb=274.149 QeReqLT=8910 QeReqMT=850 QeReqIT=0.58 "
    "DTshLT=6.3 DTshLT_add=0.1 DTshMT=11.4 DTshMT_add=8.7 DTshIT=1 DTshIT_add=4.7 PMaxReceiver=6.49e+06 "
    "PMaxGasCooler=1.071e+07 PgcFixed=-2 T_sc_min=275.05 T_sc_max=289.95 T_tc_min=297.05 DTsc=3.6 DT_amb_sc=5.7 "
    "DT_amb_tc=0 DTltDesupMax=15.9 TMtHrOut=0 DTshSubcooler=17.1 DTpinchEcon=5.7 DTshEvi=3.5 TDiscMax=419.55 "
    "CU_VarSpeedLt=59 CU_VarSpeedMt=44.5 MT=1011 LT=3001,4011,4005 IT=2007,2009"},
    // MT evaporators 3,410 W for 3,490 W: the passes of the LT and MT stages
    // overshot in turn, the LT stage's liquid never settling.
    {"LtStageSettlesBetweenPasses",
    "1 TeLT=243.25 TeMT=262.85 TeAC=277.05 Tinterm=267.65 Tamb=280.15 QeReqLT=25690 QeReqMT=3490 DTshLT=2.3 "
    "DTshLT_add=0.8 DTshMT=12 DTshMT_add=1.8 DTshIT=3.8 DTshIT_add=9.4 PMaxReceiver=6.7e+06 PMaxGasCooler=1.001e+07 "
    "PgcFixed=-2 T_sc_min=277.45 T_sc_max=301.55 T_tc_min=304.15 DTsc=4.3 DT_amb_sc=5.8 DT_amb_tc=4.3 DTltDesupMax=4.9 "
    "DTshSubcooler=20 DTpinchEcon=11.3 DTshEvi=9.3 TDiscMax=418.05 CU_VarSpeedLt=55.1667 CU_VarSpeedMt=65 "
    "CU_FixedSpeedMt=1 MT=1013,1005 LT=3007,4003,3009"},
    // AC stage 7,165 W for 6,980 W and 9,248 W for 9,100 W: an on/off MT pack.
    {"AcOnOnOffAverage_a",
    "1 TeLT=229.95 TeMT=266.35 TeAC=281.55 Tinterm=275.35 Tamb=267.029 QeReqLT=24210 QeReqMT=14240 QeReqIT=6980 "
    "DTshLT_add=9.5 DTshMT=2.5 DTshMT_add=1.5 DTshIT=1.8 DTshIT_add=1.1 PMaxReceiver=6.15e+06 PMaxGasCooler=9.85e+06 "
    "PgcFixed=7.44e+06 T_sc_min=278.85 T_sc_max=293.55 T_tc_min=302.75 DTsc=2.6 DT_amb_sc=11.2 DT_amb_tc=4 TMtHrOut=0 "
    "EtaSubcooler=0.69 DTpinchEcon=6.1 DTshEvi=2.7 TDiscMax=393.65 CU_VarSpeedLt=36.1667 CU_VarSpeedMt=31 MT=1029 "
    "LT=3007,4001,3007 IT=2007"},
    {"AcOnOnOffAverage_b",
    "1 TeLT=233.75 TeMT=258.35 TeAC=276.95 Tinterm=269.85 Tamb=289.85 QeReqLT=4790 QeReqMT=2840 QeReqIT=9100 "
    "DTshLT=2.5 DTshLT_add=1.2 DTshMT=6.8 DTshMT_add=6.4 DTshIT=10.7 DTshIT_add=6.5 PMaxReceiver=6.63e+06 "
    "PMaxGasCooler=1.322e+07 PgcFixed=-2 T_sc_min=278.75 T_sc_max=289.05 T_tc_min=302.45 DTsc=2 DT_amb_sc=3.6 "
    "DT_amb_tc=2.7 TMtHrOut=316.65 EtaSubcooler=0.79 DTpinchEcon=9.5 DTshEvi=10.3 TDiscMax=416.95 "
    "CU_VarSpeedLt=57.3333 CU_VarSpeedMt=72.1667 MT=1013 LT=4007,3003 IT=2005"},
    // AC stage 3,383 W for 3,340 W and 4,971 W for 4,920 W: its flow sized on
    // the liquid before the exchanger subcooled it, kept as the liquid line
    // settled.
    {"AcOnSettledLiquid_a",
    "1 TeLT=234.35 TeMT=270.35 TeAC=271.65 Tinterm=281.15 Tamb=301.149 QeReqLT=23330 QeReqMT=34530 QeReqIT=3340 "
    "DTshLT=7 DTshLT_add=8.2 DTshMT=12.5 DTshMT_add=4.9 DTshIT=8.6 DTshIT_add=3.2 PMaxReceiver=5.51e+06 "
    "PMaxGasCooler=1.044e+07 PgcFixed=8.11e+06 T_sc_min=276.75 T_sc_max=291.95 T_tc_min=292.65 DTsc=3.1 DT_amb_sc=9.8 "
    "DT_amb_tc=0.6 DTltDesupMax=12.8 TMtHrOut=0 EtaSubcooler=0.44 DTshSubcooler=7.7 DTpinchEcon=7 DTshEvi=0.4 "
    "TDiscMax=420.75 CU_VarSpeedLt=51.8333 CU_VarSpeedMt=56.5 CU_FixedSpeedMt=1 MT=1031,1033 LT=3007,3007 IT=2001"},
    {"AcOnSettledLiquid_b",
    "1 TeLT=235.05 TeMT=265.95 TeAC=279.95 Tinterm=267.35 Tamb=280.194 QeReqLT=11250 QeReqMT=40360 QeReqIT=4920 "
    "DTshLT=11 DTshLT_add=9.9 DTshMT=4 DTshMT_add=6.3 DTshIT=9.8 DTshIT_add=9.4 PMaxReceiver=5.99e+06 "
    "PMaxGasCooler=1.351e+07 PgcFixed=-2 T_sc_min=269.85 T_sc_max=290.65 T_tc_min=293.05 DTsc=0.5 DT_amb_sc=11.4 "
    "DT_amb_tc=1 DTltDesupMax=11.1 EtaSubcooler=0.51 DTpinchEcon=1.7 DTshEvi=1.6 TDiscMax=399.15 "
    "CU_VarSpeedLt=38.3333 CU_VarSpeedMt=36.1667 MT=1027,1033,1017 LT=3003,3003 IT=2007"},
    // h(12) above h(11) by 3.1 and 2.7 kJ/kg: two MT runs whose liquids the exchanger subcools apart.
    {"ValveBetweenTwoRuns_1",
    "1 TeLT=233.05 TeMT=263.05 TeAC=279.95 Tinterm=281.05 Tamb=296.25 QeReqLT=8890 QeReqMT=7390 DTshLT=14.9 "
    "DTshLT_add=2.6 DTshMT=2.7 DTshMT_add=6 DTshIT=8 DTshIT_add=7.8 PMaxReceiver=5.92e+06 PMaxGasCooler=9.53e+06 "
    "PgcFixed=9.06e+06 T_sc_min=273.95 T_sc_max=302.05 T_tc_min=302.85 DTsc=2 DT_amb_sc=4.8 DT_amb_tc=0.4 "
    "DTltDesupMax=9.3 TMtHrOut=305.05 EtaSubcooler=0.89 DTpinchEcon=1.9 DTshEvi=8.9 TDiscMax=393.85 "
    "CU_VarSpeedLt=16.6667 CU_VarSpeedMt=27.6667 MT=1005,1005,1005 LT=3005"},
    {"ValveBetweenTwoRuns_2",
    "2 TeLT=237.05 TeMT=263.85 TeAC=271.45 Tinterm=272.95 Tamb=310.149 QeReqLT=18140 QeReqMT=16120 QeReqIT=0.78 "
    "DTshLT=2.9 DTshLT_add=9.1 DTshMT=2.7 DTshMT_add=3.5 DTshIT=7.5 DTshIT_add=3.3 PMaxReceiver=7.11e+06 "
    "PMaxGasCooler=1.112e+07 PgcFixed=-2 T_sc_min=286.15 T_sc_max=290.05 T_tc_min=293.75 DTsc=0.6 DT_amb_sc=8.8 "
    "DT_amb_tc=3.5 DTshSubcooler=15.9 DTpinchEcon=0.9 DTshEvi=2.4 TDiscMax=395.65 CU_VarSpeedLt=66.5 "
    "CU_VarSpeedMt=27.3333 CU_FixedSpeedMt=1 MT=1017,1017,1017 LT=3005,3005 IT=2011,2005"},
    // h(10) above h(9) by 0.36 and 0.26 kJ/kg: two flash-tank runs at different pressures.
    {"BypassBetweenFlashTankRuns_a",
    "4 TeLT=231.95 TeMT=268.55 TeAC=282.75 Tinterm=270.95 Tamb=305.65 QeReqLT=7620 QeReqMT=37850 DTshLT=7.5 "
    "DTshLT_add=6.6 DTshMT=0.9 DTshMT_add=3.1 DTshIT=11.2 DTshIT_add=2.7 PMaxReceiver=6.35e+06 PMaxGasCooler=1.209e+07 "
    "PgcFixed=7.59e+06 T_sc_min=272.65 T_sc_max=292.35 T_tc_min=302.75 DTsc=0.5 DT_amb_sc=9.6 DT_amb_tc=3 "
    "DTltDesupMax=12.1 DTshSubcooler=10.4 DTpinchEcon=3.9 DTshEvi=10.1 TDiscMax=393.85 CU_VarSpeedLt=45.5 "
    "CU_VarSpeedMt=66.6667 CU_FixedSpeedMt=1 MT=5003,5003,5005 LT=4009,3007"},
    {"BypassBetweenFlashTankRuns_b",
    "4 TeLT=232.25 TeMT=259.55 TeAC=281.25 Tinterm=265.15 Tamb=314.15 QeReqLT=3280 QeReqMT=17720 DTshLT=6.1 "
    "DTshLT_add=6.7 DTshMT=8.5 DTshMT_add=5.6 DTshIT=1.2 DTshIT_add=10 PMaxReceiver=5.19e+06 PMaxGasCooler=1.173e+07 "
    "PgcFixed=8.26e+06 T_sc_min=283.85 T_sc_max=298.75 T_tc_min=301.95 DTsc=1.4 DT_amb_sc=4.3 DT_amb_tc=2.1 "
    "DTltDesupMax=6.7 TMtHrOut=308.05 EtaSubcooler=0.67 DTpinchEcon=12.5 DTshEvi=1.2 TDiscMax=398.15 CU_VarSpeedLt=42 "
    "CU_VarSpeedMt=47.1667 CU_FixedSpeedMt=1 MT=5007,5001 LT=3005"},
    // The exchanger cools its gas by 3.5 kJ/kg with a liquid colder than it.
    {"ExchangerColdLiquid_4",
    "4 TeLT=247.55 TeMT=259.45 TeAC=275.75 Tinterm=279.55 Tamb=263.41 QeReqLT=3880 QeReqMT=70520 DTshLT=13.3 "
    "DTshLT_add=6 DTshMT=2 DTshMT_add=9.3 DTshIT=1.7 DTshIT_add=3.5 PMaxReceiver=7.14e+06 PMaxGasCooler=1.271e+07 "
    "PgcFixed=8.01e+06 T_sc_min=285.55 T_sc_max=297.65 T_tc_min=303.45 DTsc=1.5 DT_amb_sc=8 DT_amb_tc=2.3 "
    "TMtHrOut=315.05 EtaSubcooler=0.44 DTpinchEcon=14.8 DTshEvi=9.8 TDiscMax=392.15 CU_VarSpeedLt=48 CU_VarSpeedMt=26 "
    "MT=5007,5001,5003 LT=4009,4009"},
    // The same where the LT stage took the liquid the receiver was asked for.
    {"ExchangerColdLiquid_2",
    "2 TeLT=246.15 TeMT=267.75 TeAC=276.35 Tinterm=266.35 Tamb=283.928 QeReqLT=8510 QeReqMT=35600 QeReqIT=0.13 "
    "DTshLT=14 DTshLT_add=7.5 DTshMT=12.7 DTshMT_add=3.1 DTshIT=3.5 DTshIT_add=9.6 PMaxReceiver=7.01e+06 "
    "PMaxGasCooler=1.023e+07 PgcFixed=-2 T_sc_min=273.35 T_sc_max=290.15 T_tc_min=302.75 DTsc=3.5 DT_amb_sc=3.4 "
    "DT_amb_tc=3.1 DTltDesupMax=23.4 TMtHrOut=0 EtaSubcooler=0.64 DTpinchEcon=9 DTshEvi=5.2 TDiscMax=404.75 "
    "CU_VarSpeedLt=48.5 CU_VarSpeedMt=154.5 MT=1027,1025 LT=3001,4009 IT=2003,2015"},
    {"ExchangerColdLiquid_3",
    "3 TeLT=247.15 TeMT=260.05 TeAC=283.05 Tinterm=269.15 Tamb=275.254 QeReqLT=1610 QeReqMT=17770 DTshLT=14.4 "
    "DTshLT_add=8.6 DTshMT=15 DTshMT_add=3.5 DTshIT=11.4 DTshIT_add=9.7 PMaxReceiver=7.05e+06 PMaxGasCooler=1.097e+07 "
    "T_sc_min=271.05 T_sc_max=294.05 T_tc_min=298.95 DTsc=0.2 DT_amb_sc=9.7 DT_amb_tc=4.8 DTltDesupMax=19.2 "
    "TMtHrOut=0 EtaSubcooler=0.26 DTpinchEcon=14.2 DTshEvi=0.4 TDiscMax=397.25 CU_VarSpeedLt=136.5 "
    "CU_VarSpeedMt=42.3333 CU_FixedSpeedMt=1 MT=6003 LT=4001,4001"},
    // The exchanger heats the gas 0.25 K beyond the receiver's liquid.
    {"ExchangerAboveReceiverLiquid_3",
    "3 TeLT=243.75 TeMT=258.75 TeAC=282.15 Tinterm=277.25 Tamb=273.149 QeReqLT=4470 QeReqMT=14520 QeReqIT=19390 "
    "DTshLT=10.7 DTshLT_add=3.6 DTshMT=6.5 DTshMT_add=3.1 DTshIT=7.3 DTshIT_add=2.2 PMaxReceiver=6.68e+06 "
    "PMaxGasCooler=1.01e+07 PgcFixed=8.54e+06 T_sc_min=280.95 T_sc_max=301.85 T_tc_min=304.05 DTsc=0.9 "
    "DT_amb_sc=10.9 DT_amb_tc=3.5 EtaSubcooler=0.44 DTshSubcooler=14.4 DTpinchEcon=7.7 DTshEvi=1.9 TDiscMax=392.25 "
    "CU_VarSpeedLt=66.5 CU_VarSpeedMt=42.1667 CU_FixedSpeedMt=1 MT=6005,6001 LT=4007,3003 IT=2001,2001,2001"},
    // A lower MT combination whose cycle carried no flow, weighed as if it
    // ran: the liquid split 6.6 % off in mass.
    {"LowerCombinationWithoutCycle_2",
    "2 TeLT=233.95 TeMT=267.25 TeAC=279.15 Tinterm=269.15 Tamb=313.421 QeReqLT=20560 QeReqMT=18330 QeReqIT=0.64 "
    "DTshLT=9.8 DTshLT_add=6.7 DTshMT=8.7 DTshMT_add=6.8 DTshIT=1.1 DTshIT_add=7.1 PMaxReceiver=6.87e+06 "
    "PMaxGasCooler=1.069e+07 PgcFixed=8.79e+06 T_sc_min=276.95 T_sc_max=294.55 T_tc_min=298.35 DTsc=3.5 DT_amb_sc=5 "
    "DT_amb_tc=4.3 DTltDesupMax=16.9 DTshSubcooler=13 DTpinchEcon=14.2 DTshEvi=5.1 TDiscMax=411.95 CU_VarSpeedLt=57 "
    "CU_VarSpeedMt=68.6667 CU_FixedSpeedMt=1 MT=1005,1033,1009 LT=3007,3007 IT=2015,2015,2015"},
};

// clang-format on

class FoundCase : public ::testing::TestWithParam<FoundCaseRow> {};

TEST_P(FoundCase, MeetsItsLoadsAndKeepsTheEnergyOfItsLiquidLine)
{
    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};
    const example::ExamplePoint p = example::ParseCaseLine(GetParam().line);
    const std::int32_t id = S.Create(p);
    ASSERT_GE(id, 0);
    const PointFindings f = CheckPoint(S, id, p);
    EXPECT_TRUE(f.mtRuns);
    for (const std::string& failure : f.failures)
        ADD_FAILURE() << failure;
    EXPECT_EQ(F.ProjectClose(id), CSOLVER_SUCCESS);
}

INSTANTIATE_TEST_SUITE_P(Rows, FoundCase, ::testing::ValuesIn(FoundCases),
                         [](const ::testing::TestParamInfo<FoundCaseRow>& Info) { return Info.param.name; });

//! The sweep's plants per configuration, and the first plant's number (apart
//! from those of the sweep of every field).
#if defined(__SANITIZE_ADDRESS__)
constexpr std::uint32_t SweptPlants = 2;
#else
constexpr std::uint32_t SweptPlants = 12;
#endif
constexpr std::uint32_t FirstSweptPlant = 300000;
//! Start value of the draws that set the exchanger and the receiver.
constexpr std::uint32_t TweakStart = 4711;

//! A drawn plant with the LT suction heat exchanger on (by its effectiveness
//! or by the superheat it adds) and, on a third of the plants, the receiver
//! asked for at or below the MT evaporators.
input_record::DrawnPlant SweptPlant(std::int32_t Cycle, std::uint32_t Index)
{
    input_record::DrawnPlant plant = input_record::DrawPlant(Cycle, Index);
    input_record::Draws d(TweakStart + 7919u * static_cast<std::uint32_t>(Cycle) + Index);
    CSolverCycleInputs& in = plant.point.Inputs;
    if (d.Chance(0.5)) {
        in.EtaSubcooler = d.OnGrid(0.2, 0.95, 0.01);
        in.DTshSubcooler = 0.0;
    } else {
        in.EtaSubcooler = 0.0;
        in.DTshSubcooler = d.OnGrid(1.0, 20.0, 0.1);
    }
    if (d.Chance(1.0 / 3.0))
        in.Tinterm = in.TeMT - d.OnGrid(0.0, 3.0, 0.1);
    return plant;
}

class LoadsAndLeaksSweep : public ::testing::TestWithParam<std::int32_t> {};

TEST_P(LoadsAndLeaksSweep, EveryPointOfDrawnPlants)
{
    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};
    const std::int32_t cycle = GetParam();
    long points = 0;
    long failed = 0;
    std::vector<std::string> examples;
    for (std::uint32_t k = 0; k < SweptPlants; ++k) {
        input_record::DrawnPlant plant = SweptPlant(cycle, FirstSweptPlant + k);
        if (!plant.outsideField.empty())
            continue;
        example::ExamplePoint p = plant.point;
        const std::int32_t id = S.Create(p);
        ASSERT_GE(id, 0);
        for (const double ambient : plant.ambients_K) {
            p.Inputs.Tamb = ambient;
            const PointFindings f = CheckPoint(S, id, p);
            if (!f.mtRuns)
                continue;
            ++points;
            if (f.failures.empty())
                continue;
            ++failed;
            if (examples.size() < 4)
                examples.push_back(example::FormatCaseLine(p) + "\n      " + f.failures.front());
        }
        EXPECT_EQ(F.ProjectClose(id), CSOLVER_SUCCESS);
    }
    std::string first;
    for (const std::string& e : examples)
        first += "\n    " + e;
    EXPECT_GT(points, 0);
    EXPECT_EQ(failed, 0) << failed << " of " << points << " points fail; first:" << first;
}

INSTANTIATE_TEST_SUITE_P(Configurations, LoadsAndLeaksSweep,
                         ::testing::Values(STANDARD_BOOSTER, BOOSTER_PARALLEL, TAVRIN_QVI_FLASHTANK),
                         [](const ::testing::TestParamInfo<std::int32_t>& Info) {
                             return "config" + std::to_string(Info.param);
                         });

} // namespace
} // namespace glacimo::test
