#include "InputRecordChecks.h"

#include "BalanceSheets.h"
#include "CaseLine.h"
#include "InjectionDraws.h"
#include "InputRecordPoint.h"
#include "InputRecordTwins.h"
#include "PointLoads.h"

#include "calculation/interface/CycleSolverApi.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <iomanip>
#include <set>
#include <sstream>

namespace glacimo::test::input_record {

namespace {

//! Share of the load (energy) or of a node's largest flow (mass) within which
//! the nodes balance.
constexpr double BalanceTolerance = 5e-3;
//! Share of a compressor set's shaft power within which its flows' enthalpy
//! rise gives it, W on top.
constexpr double CompressorTolerance = 0.01;
constexpr double CompressorTolerance_W = 1.0;
//! How far (J/kg) the LT suction heat exchanger may leave its gas below the
//! enthalpy it enters with, and (K) above the liquid that heats it.
constexpr double ExchangerCooling_Jkg = 50.0;
constexpr double GasAboveLiquid_K = 0.05;
//! Rise of the plant's power between close neighbours beyond which a change
//! of mode must explain it; and where the control law's trigger points are
//! equal, beyond which more than the gas cooler's rule must change.
constexpr double PowerJumpShare = 0.2;
constexpr double EqualTriggersStepShare = 0.05;
//! The parts of a plant's mode that belong to the gas cooler's control law.
constexpr const char* GasCoolerModeKinds[] = {"gas-cooler control rule", "gas-cooler pressure", "regime"};
//! Farthest apart (K) two ambients are neighbours.
constexpr double NeighbourSpan_K = 0.1 + 1e-6;
//! How far (Pa) the receiver may lie above the gas cooler: a rounding.
constexpr double ReceiverAbove_Pa = 1.0;
//! Share of the critical pressure the transcritical rule's floor may lie
//! below it.
constexpr double TranscriticalFloorShare = 1e-3;
//! How far (Pa) the flash tank or receiver may lie below the MT suction: a
//! rounding.
constexpr double FlashTankBelow_Pa = 1.0;
//! How far (K) the gas cooler's outlet may lie below the air: a rounding.
constexpr double OutletBelowAir_K = 1e-3;
//! Share of the dew enthalpy a compressor suction may lie below it and count
//! as dry.
constexpr double WetSuctionShare = 1e-4;
//! Failures a tally keeps as examples.
constexpr std::size_t ExamplesKept = 4;
//! What the solver's refusals of a plant's inputs say (a point refused for
//! its inputs is no failure of its run): the input checks begin with the
//! first, and a set of condensing units with a tandem unit before another
//! is refused with the second.
constexpr const char* InputRefusals[] = {"Calculation input", "a tandem compressor must be the last of its list"};

//! Check 13, counted at every point of a plant within the ranges.
constexpr const char* NoRunFails = "13 no point fails but for its inputs (the result check never refuses)";

bool RefusedForItsInputs(std::int32_t Status, const std::string& Message)
{
    return Status == CSOLVER_PRESSURE_LEVELS_INCORRECT ||
           std::any_of(std::begin(InputRefusals), std::end(InputRefusals),
                       [&](const char* refusal) { return Message.find(refusal) != std::string::npos; });
}

//! The message of a calculation that failed in project Id with In, by
//! running it again through the solver's own interface (the exports give
//! only its status).
std::string FailureMessage(std::int32_t Id, const CSolverCycleInputs& In)
{
    try {
        GetCycleSolverApi().Calculate(Id, In);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "a failure of no exception class";
    }
    return "none: the calculation succeeds when repeated";
}

//! Heat that enters the cycle, W: the booster's and injection layouts' sum,
//! and for the condensing units the same with the LT discharge cooled by the
//! air on its way to the MT unit (the LT gas and its liquid injection in,
//! the cooled gas out).
double HeatIntoCycleOf(std::int32_t Cycle, const LevelReadout& r)
{
    if (Cycle != COND_UNIT_QVI)
        return HeatIntoCycle(r);
    const ExportedPoints& H = r.H;
    const ExportedPoints& m = r.m;
    const auto flow = [&](int k) { return m[static_cast<std::size_t>(k)] != 0.0 ? m[k] * H[k] : 0.0; };
    const auto stream = [&](int at, int from, int to) { return m[at] != 0.0 ? m[at] * (H[to] - H[from]) : 0.0; };
    return stream(12, 12, 14) + stream(25, 25, 35) + r.shaftLT_W + r.shaftMT_W + flow(30) - flow(28) - flow(34) +
           stream(3, 3, 4);
}

std::vector<Node> LayoutNodesOf(std::int32_t Cycle, const LevelReadout& r)
{
    if (Cycle == STANDARD_BOOSTER || Cycle == BOOSTER_PARALLEL)
        return BoosterNodes(r, Cycle == BOOSTER_PARALLEL);
    return Cycle == COND_UNIT_QVI ? CondUnitNodes(r) : TwoStageNodes(r);
}

//! A valve: the state point it takes its liquid (or vapour) from and the one
//! it expands into.
struct Valve {
    const char* name;
    int in;
    int out;
};

std::vector<Valve> ValvesOf(std::int32_t Cycle, bool AcLoad)
{
    std::vector<Valve> valves = {{"high-pressure valve", 6, 7},
                                 {"bypass valve", 9, 10},
                                 {"MT expansion valve", 11, 12},
                                 {"LT expansion valve", 24, 25},
                                 {"MT liquid injection valve", 11, 15}};
    if (AcLoad)
        valves.push_back({"AC expansion valve", 11, 20});
    if (Cycle == TAVRIN_QVI_ECO)
        valves.push_back({"economiser injection valve", 5, 16});
    if (Cycle == COND_UNIT_QVI)
        valves.push_back({"LT liquid injection valve", 11, 34});
    return valves;
}

//! A compressor set as a node: its suction (and injection) flows in, its
//! discharge out, its shaft power added.
struct CompressorSet {
    const char* name;
    const StageResults* results;
    Node node;
};

//! The compressors running at a level, one mark per compressor ("1" runs).
std::string Running(const StageResults& s)
{
    std::string marks;
    for (int i = 0; i < s.CompressorsWritten(); ++i)
        marks += s.CompCap[i] > 0.0 ? '1' : '0';
    return marks.empty() ? "-" : marks;
}

//! The gas cooler's regime at a level: transcritical above the critical
//! pressure, subcritical below it, off without flow.
std::string Regime(const LevelRead& l)
{
    if (!(l.r.m[CSOLVER_POINT_GAS_COOLER_OUT] > 0.0))
        return "off";
    return l.P[CSOLVER_POINT_GAS_COOLER_OUT] > CriticalPressure_Pa() ? "transcritical" : "subcritical";
}

//! Paths that carry flow at a level, by their state points: the flash-gas
//! bypass, the liquid injection into the MT suction, the economiser and
//! flash-tank injection, the AC evaporators, the IT suction, the LT liquid
//! injection, and an MT evaporator flow that runs backwards.
std::string FlowPaths(const LevelRead& l)
{
    std::string paths;
    for (const int k : {10, 15, 16, 19, 20, 22, 34})
        if (l.r.m[static_cast<std::size_t>(k)] != 0.0)
            paths += (paths.empty() ? "" : ",") + std::to_string(k);
    if (l.r.m[CSOLVER_POINT_MT_EVAP_IN] < 0.0)
        paths += " MT evaporators backwards";
    return paths.empty() ? "-" : paths;
}

//! Checks 9 to 12 at one result level whose MT stage runs: the pressure
//! falls from the flash tank to the MT suction, the gas cooler's outlet is
//! not colder than its air, every point with flow has its temperature, and a
//! compressor on wet suction says so. Count: counts one check at the level.
template <class Count>
void CheckLevelStates(const PointContext& c, const LevelRead& l, Tallies& T, Count&& count)
{
    const CSolverCycleInputs& in = c.p.Inputs;
    const ExportedPoints& H = l.r.H;
    const ExportedPoints& m = l.r.m;
    const ExportedPoints& P = l.P;
    const auto bar = [](double p_Pa) { return p_Pa / 1e5; };
    if (m[CSOLVER_POINT_RECEIVER_LIQUID] > 0.0) {
        count("9 flash tank or receiver not below the MT suction",
              P[CSOLVER_POINT_RECEIVER_LIQUID] >= P[CSOLVER_POINT_SUCTION] - FlashTankBelow_Pa,
              Text("flash tank ", bar(P[8]), " bar, MT evaporator inlet ", bar(P[12]), " bar, MT suction ", bar(P[0]),
                   " bar; gas cooler ", bar(P[5]), " bar, outlet ", Celsius(l.T[5]), " at ", Celsius(in.Tamb)));
    }
    if (m[CSOLVER_POINT_GAS_COOLER_OUT] > 0.0) {
        count("10 gas cooler outlet not below the ambient",
              l.T[CSOLVER_POINT_GAS_COOLER_OUT] >= in.Tamb - OutletBelowAir_K,
              Text("outlet ", Celsius(l.T[5]), " at ", bar(P[5]), " bar, ambient ", Celsius(in.Tamb), ", subcooling ",
                   in.DTsc, " K, approaches ", in.DT_amb_sc, " / ", in.DT_amb_tc, " K, heat recovery inlet ",
                   Celsius(l.T[3]), " outlet ", Celsius(l.T[4])));
    }
    std::string missing;
    for (std::size_t k = 0; k < CSOLVER_NAMED_POINT_COUNT; ++k)
        if (m[k] != 0.0 && !(std::isfinite(l.T[k]) && l.T[k] > 0.0))
            missing +=
                Text(" point ", k, " (", m[k], " kg/s, ", bar(P[k]), " bar, ", H[k] / 1e3, " kJ/kg, T ", l.T[k], ")");
    count("11 every point with flow has its temperature", missing.empty(), "no temperature at" + missing);
    // A compressor's suction below the dew line (below the critical pressure)
    // is wet; the stage says so.
    const std::tuple<const char*, int, const StageResults*> suctions[] = {{"LT", CSOLVER_POINT_LT_SUCTION, &l.lt},
                                                                          {"MT", CSOLVER_POINT_SUCTION, &l.mt},
                                                                          {"IT", CSOLVER_POINT_IT_SUCTION, &l.it}};
    for (const auto& [name, point, stage] : suctions) {
        const double p = P[static_cast<std::size_t>(point)];
        if (!(m[static_cast<std::size_t>(point)] > 0.0) || !(p > 0.0) || !(p < CriticalPressure_Pa()) ||
            (stage == &l.it && !HasIt(c.p.Cycle)))
            continue;
        const double hDew = DewEnthalpy_Jkg(p);
        const bool wet = H[static_cast<std::size_t>(point)] < hDew - WetSuctionShare * std::fabs(hDew);
        const bool warned = (stage->Warnings & WarningBit(CSOLVER_WARNING_SUPERHEAT_TOO_LOW)) != 0;
        const std::string figures =
            Text(name, " suction ", H[point] / 1e3, " kJ/kg at ", bar(p), " bar, dew ", hDew / 1e3, " kJ/kg, ",
                 m[point], " kg/s; warnings ", example::WarningNames(stage->Warnings));
        count(std::string("12 ") + name + " compressors on wet suction say so", !wet || warned, figures);
        if (wet && warned)
            T.Note(std::string("12 ") + name + " compressors on wet suction, warned", c.caseLine, figures);
    }
}

//! Checks 1, 3, 4 and 5 and the capacities by the state points (2) at one
//! result level; with every check, 9 to 12 as well.
void CheckLevel(const PointContext& c, int Level, const LevelRead& l, Tallies& T)
{
    const std::int32_t cycle = c.p.Cycle;
    const bool hasIt = HasIt(cycle);
    const std::string tag = Level == CSOLVER_LEVEL_WEIGHTED ? "" : " [brackets]";
    const std::string level = "level " + std::to_string(Level) + ": ";
    const auto count = [&](const std::string& check, bool ok, const std::string& figures) {
        T.Count(check + tag, ok, c.caseLine, level + figures);
    };
    const ExportedPoints& H = l.r.H;
    const ExportedPoints& m = l.r.m;

    // 4. Signs of what each stage reports.
    const std::pair<const char*, const StageResults*> stages[] = {{"LT", &l.lt}, {"MT", &l.mt}, {"IT", &l.it}};
    for (const auto& [name, s] : stages) {
        if (s == &l.it && !hasIt)
            continue;
        const std::string figures = Text("Qe ", s->Qe, " W, WComp ", s->WComp, " W, WFan ", s->WFan, " W, QComp ",
                                         s->QComp, " W, fQ ", s->fQ, " %");
        const bool finite = std::isfinite(s->Qe) && std::isfinite(s->WComp) && std::isfinite(s->WFan) &&
                            std::isfinite(s->QComp) && std::isfinite(s->fQ);
        count(std::string("4 ") + name + " figures finite", finite, figures);
        count(std::string("4 ") + name + " power not negative", s->WComp >= 0.0 && s->WFan >= 0.0, figures);
        count(std::string("4 ") + name + " heat loss not negative", s->QComp >= 0.0 && s->fQ >= 0.0, figures);
        count(std::string("4 ") + name + " capacity not negative", s->Qe >= 0.0, figures);
    }

    // 3. Capacity, power and flow only where the stage runs: no stage
    // reports a capacity without drawing power, and the MT evaporators never
    // run backwards (whatever the stage's load, 0 included).
    for (const auto& [name, s] : stages) {
        if (s == &l.it && !hasIt)
            continue;
        count(std::string("3 ") + name + " no capacity at no power", s->WComp > 0.0 || s->Qe == 0.0,
              Text("Qe ", s->Qe, " W, WComp ", s->WComp, " W, warnings ", example::WarningNames(s->Warnings)));
    }
    count("3 MT evaporators carry no negative flow", !(m[CSOLVER_POINT_MT_EVAP_IN] < 0.0),
          Text("MT evaporators ", m[CSOLVER_POINT_MT_EVAP_IN], " kg/s, ",
               m[CSOLVER_POINT_MT_EVAP_IN] * (H[CSOLVER_POINT_MT_EVAP_OUT] - H[CSOLVER_POINT_MT_EVAP_IN]), " W; LT ",
               l.lt.Qe, " W, warnings ", example::WarningNames(l.lt.Warnings), "; MT warnings ",
               example::WarningNames(l.mt.Warnings)));

    const bool mtFlows = m[CSOLVER_POINT_SUCTION] > 0.0;
    const bool ltFlows = m[CSOLVER_POINT_LT_SUCTION] > 0.0;
    const bool itFlows = m[CSOLVER_POINT_IT_SUCTION] > 0.0;
    const auto flowFigures = [&](const char* name, const StageResults& s, int point) {
        return Text(name, " Qe ", s.Qe, " W, WComp ", s.WComp, " W, suction flow ", m[point], " kg/s, warnings ",
                    example::WarningNames(s.Warnings));
    };
    count("3 MT power only with MT flow", (l.mt.WComp > 0.0) == mtFlows, flowFigures("MT", l.mt, 0));
    count("3 LT capacity and power only with LT flow", ltFlows ? l.lt.WComp > 0.0 : l.lt.Qe == 0.0 && l.lt.WComp == 0.0,
          flowFigures("LT", l.lt, 27));
    if (hasIt) {
        count("3 IT capacity and power only with IT flow",
              itFlows ? l.it.WComp > 0.0 : l.it.Qe == 0.0 && l.it.WComp == 0.0, flowFigures("IT", l.it, 22));
    }
    if (!mtFlows) {
        // The LT gas and the flash gas have nowhere to go: no stage runs.
        count("3 stopped MT stage: LT reports no capacity or power", l.lt.Qe == 0.0 && l.lt.WComp == 0.0,
              flowFigures("LT", l.lt, 27) + "; " + flowFigures("MT", l.mt, 0));
        if (hasIt) {
            count("3 stopped MT stage: IT reports no capacity or power", l.it.Qe == 0.0 && l.it.WComp == 0.0,
                  flowFigures("IT", l.it, 22) + "; " + flowFigures("MT", l.mt, 0));
        }
        std::string into;
        for (const int k : {10, 14, 15, 30, 36})
            if (m[static_cast<std::size_t>(k)] != 0.0)
                into += Text(" point ", k, " ", m[k], " kg/s");
        count("3 stopped MT stage: no flow into its suction", into.empty(), "flows" + into);
        return;
    }
    if (!l.pointsRead)
        return;

    // 1. Nodes, valves, the gas cooler, the exchangers.
    const double tolerance_W = BalanceTolerance * c.load_W;
    for (const Node& n : LayoutNodesOf(cycle, l.r)) {
        double flow = 0.0;
        for (const Stream& s : n.streams)
            flow = std::max(flow, std::fabs(m[static_cast<std::size_t>(s.point)] * s.sign));
        const double dm = MassImbalance(n, m);
        count("1 " + n.name + " mass", std::fabs(dm) <= BalanceTolerance * flow + 1e-9,
              Text("mass ", dm, " kg/s of ", flow, " kg/s"));
        if (n.energy) {
            const double dE = EnergyImbalance(n, H, m);
            count("1 " + n.name + " energy", std::fabs(dE) <= tolerance_W,
                  Text("energy ", dE, " W of a load of ", c.load_W, " W"));
        }
    }
    for (const Valve& v : ValvesOf(cycle, HasAcLoad(c.p))) {
        if (m[static_cast<std::size_t>(v.out)] == 0.0)
            continue;
        const double dE = m[v.out] * (H[v.out] - H[v.in]);
        count(std::string("1 ") + v.name + " keeps the enthalpy", std::fabs(dE) <= tolerance_W,
              Text("h(", v.out, ") - h(", v.in, ") = ", H[v.out] - H[v.in], " J/kg at ", m[v.out], " kg/s: ", dE,
                   " W of a load of ", c.load_W, " W"));
    }
    const double Qgc = GasCoolerHeat(l.r);
    const double Qin = HeatIntoCycleOf(cycle, l.r);
    count("1 gas cooler rejects the heat into the cycle", std::fabs(Qgc - Qin) <= tolerance_W,
          Text("gas cooler ", Qgc, " W, into the cycle ", Qin, " W, load ", c.load_W, " W"));
    const ExchangerSides x = LtSuctionExchanger(l.r);
    count("1 LT suction heat exchanger sides agree", std::fabs(x.gasGain_W - x.liquidLoss_W) <= tolerance_W,
          Text("suction gas gains ", x.gasGain_W, " W, liquid gives up ", x.liquidLoss_W, " W"));
    if (ltFlows) {
        const double gain = H[CSOLVER_POINT_LT_SUCTION] - H[CSOLVER_POINT_LT_SUCTION_LINE];
        count("1 LT suction heat exchanger never cools its gas", gain >= -ExchangerCooling_Jkg,
              Text("h(27) - h(35) = ", gain, " J/kg"));
        if (gain > 1.0) {
            const double above = l.T[CSOLVER_POINT_LT_SUCTION] - l.T[CSOLVER_POINT_RECEIVER_LIQUID];
            count("1 LT suction heat exchanger gas not above its liquid", above <= GasAboveLiquid_K,
                  Text("gas leaves at ", l.T[27], " K, liquid enters at ", l.T[8], " K"));
        }
    }
    // The high-pressure valve expands: the receiver never lies above the
    // gas cooler.
    if (m[CSOLVER_POINT_GAS_COOLER_OUT] > 0.0 && l.P[CSOLVER_POINT_RECEIVER_LIQUID] > 0.0) {
        const double pGasCooler = l.P[CSOLVER_POINT_GAS_COOLER_OUT];
        const double pValveIn = l.P[CSOLVER_POINT_HP_VALVE_IN];
        const double pReceiver = l.P[CSOLVER_POINT_RECEIVER_LIQUID];
        count("1 receiver not above the gas cooler",
              pReceiver <= pGasCooler + ReceiverAbove_Pa &&
                  l.P[CSOLVER_POINT_RECEIVER_IN] <= pValveIn + ReceiverAbove_Pa,
              Text("gas cooler ", pGasCooler / 1e5, " bar, valve inlet ", pValveIn / 1e5, " bar, valve outlet ",
                   l.P[CSOLVER_POINT_RECEIVER_IN] / 1e5, " bar, receiver ", pReceiver / 1e5, " bar"));
    }
    if (cycle == TAVRIN_QVI_ECO && m[CSOLVER_POINT_HP_VALVE_IN] > 0.0) {
        const double mainGain = m[6] * (H[6] - H[5]);
        const double injectionGain = m[16] != 0.0 ? m[16] * (H[17] - H[16]) : 0.0;
        count("1 economiser never heats its main stream", mainGain <= tolerance_W,
              Text("main stream gains ", mainGain, " W, injection stream ", injectionGain, " W"));
        count("1 economiser never cools its injection stream", injectionGain >= -tolerance_W,
              Text("main stream gains ", mainGain, " W, injection stream ", injectionGain, " W"));
    }

    if (c.every)
        CheckLevelStates(c, l, T, count);

    // 2. The evaporators by the state points give the capacities reported.
    const double QeLtPoints = m[25] != 0.0 ? m[25] * (H[26] - H[25]) : 0.0;
    count("2 LT evaporators by the state points give the LT capacity",
          std::fabs(QeLtPoints - l.lt.Qe) <= LoadTolerance * std::fabs(l.lt.Qe) + 1.0,
          Text("LT evaporators ", QeLtPoints, " W, LT capacity ", l.lt.Qe, " W"));
    if (HasAcLoad(c.p)) {
        const double QeAcPoints = m[20] != 0.0 ? m[20] * (H[21] - H[20]) : 0.0;
        count("2 AC evaporators by the state points give the AC capacity",
              std::fabs(QeAcPoints - l.it.Qe) <= LoadTolerance * std::fabs(l.it.Qe) + 1.0,
              Text("AC evaporators ", QeAcPoints, " W, AC capacity ", l.it.Qe, " W"));
    }

    // 5. Compressors: power less heat loss against the enthalpy rise.
    const CompressorSet sets[] = {
        {"LT", &l.lt, {"LT", {{27, 1}, {28, -1}}, l.r.shaftLT_W}},
        {"MT", &l.mt, {"MT", {{0, 1}, {18, 1}, {19, 1}, {1, -1}}, l.r.shaftMT_W}},
        {"IT", &l.it, {"IT", {{22, 1}, {23, -1}}, l.r.shaftIT_W}},
    };
    for (const CompressorSet& set : sets) {
        if (set.results == &l.it && !hasIt)
            continue;
        const StageResults& s = *set.results;
        const double suction = m[static_cast<std::size_t>(set.node.streams.front().point)];
        if (s.WComp != 0.0 || suction != 0.0) {
            const double rise = set.node.heatIn_W - EnergyImbalance(set.node, H, m);
            count(std::string("5 ") + set.name + " compressors: power less heat loss is the enthalpy rise",
                  std::fabs(set.node.heatIn_W - rise) <=
                      CompressorTolerance * std::fabs(set.node.heatIn_W) + CompressorTolerance_W,
                  Text("power ", s.WComp, " W less heat loss (", s.fQ, " %) ", set.node.heatIn_W, " W, enthalpy rise ",
                       rise, " W"));
        }
        count(std::string("5 ") + set.name + " heat loss is its share of the power",
              std::fabs(s.QComp - s.fQ / 100.0 * s.WComp) <= 1e-6 * std::fabs(s.WComp) + 1e-3,
              Text("QComp ", s.QComp, " W, fQ ", s.fQ, " % of ", s.WComp, " W"));
    }
}

//! Reads every level of a calculated point, checks it, and summarises it for
//! the series (with check 2 at the weighted level).
PointSummary CheckCalculated(const SolverClient& S, std::int32_t Id, const PointContext& c, Tallies& T)
{
    PointSummary sum;
    sum.status = CSOLVER_SUCCESS;
    const std::int32_t cycle = c.p.Cycle;
    const bool hasIt = HasIt(cycle);
    std::array<LevelRead, 3> levels;
    for (int level = CSOLVER_LEVEL_WEIGHTED; level <= CSOLVER_LEVEL_MINIMUM; ++level) {
        LevelRead& l = levels[static_cast<std::size_t>(level)];
        l = ReadLevel(S, Id, level, hasIt);
        const bool read = Usable(l.stLt) && Usable(l.stMt) && Usable(l.stIt) && l.pointsRead;
        T.Count("0 results read", read, c.caseLine,
                Text("level ", level, ": statuses LT ", l.stLt, ", MT ", l.stMt, ", IT ", l.stIt,
                     ", state points read ", l.pointsRead));
        if (read)
            CheckLevel(c, level, l, T);
    }
    const LevelRead& w = levels[0];
    SummariseWeighted(c.p, w, sum);

    // 2. Each stage meets its load or says why.
    const CSolverCycleInputs& in = c.p.Inputs;
    const std::int32_t excess = cycle == COND_UNIT_QVI ? CondUnitExcessReasons : ExcessReasons;
    for (const StageLoad& s : sum.stages) {
        const bool ok = s.Meets() || (s.warnings & (s.Short() ? ShortfallReasons : excess)) != 0;
        T.Count(std::string("2 ") + s.name + " stage meets its load or says why", ok, c.caseLine, s.Describe());
    }

    const std::pair<const char*, int> brackets[] = {{"max", CSOLVER_LEVEL_MAXIMUM}, {"min", CSOLVER_LEVEL_MINIMUM}};
    for (const auto& [name, level] : brackets) {
        const LevelRead& l = levels[static_cast<std::size_t>(level)];
        sum.mode[std::string("regime ") + name] = Regime(l);
        sum.mode[std::string("LT compressors ") + name] = Running(l.lt);
        sum.mode[std::string("MT compressors ") + name] = Running(l.mt);
        if (hasIt)
            sum.mode[std::string("IT compressors ") + name] = Running(l.it);
    }
    sum.mode["flow paths"] = FlowPaths(w);
    const double T5 = w.T[CSOLVER_POINT_GAS_COOLER_OUT];
    // The rule of the gas-cooler control law the outlet follows: where the
    // condensing rule hands over to the transcritical one, the pressure
    // steps from the condensing pressure to the transcritical rule's floor
    // (at or a trifle below the critical pressure, so the pressure alone
    // does not tell the regimes apart there).
    const char* const branch = T5 < in.T_sc_max   ? "below T_sc_max"
                               : T5 < in.T_tc_min ? "between T_sc_max and T_tc_min"
                                                  : "from T_tc_min on";
    // The condensing rule (and the ramp) set a pressure below the critical
    // one, the transcritical rule one at its floor or above. The outlet alone
    // does not always tell them apart: a heat recovery holds the outlet below
    // T_sc_max under the transcritical rule's pressure, and where T_sc_max
    // and T_tc_min meet, the condensing rule runs an outlet at T_tc_min.
    const bool atTranscriticalPressure =
        w.P[CSOLVER_POINT_GAS_COOLER_OUT] >= (1.0 - TranscriticalFloorShare) * CriticalPressure_Pa();
    if (w.r.m[CSOLVER_POINT_GAS_COOLER_OUT] > 0.0)
        sum.mode["gas-cooler pressure"] =
            atTranscriticalPressure ? "at the transcritical rule's floor or above" : "below the critical pressure";
    if (w.r.m[CSOLVER_POINT_GAS_COOLER_OUT] > 0.0)
        sum.mode["gas-cooler control rule"] = branch;
    sum.gasCooler =
        Text("gas cooler ", w.P[CSOLVER_POINT_GAS_COOLER_OUT] / 1e5, " bar, outlet ", T5, " K (", branch, ")");
    return sum;
}

//! What changes between the modes of two points, and the kinds of change.
std::pair<std::string, std::set<std::string>> ModeChange(const PointSummary& a, const PointSummary& b)
{
    std::string changes;
    std::set<std::string> kinds;
    for (const auto& [part, value] : a.mode) {
        const auto other = b.mode.find(part);
        const std::string next = other == b.mode.end() ? "?" : other->second;
        if (next == value)
            continue;
        changes += (changes.empty() ? "" : "; ") + part + " " + value + " -> " + next;
        std::string kind = part;
        for (const std::string bracket : {" max", " min"})
            if (kind.size() > bracket.size() &&
                kind.compare(kind.size() - bracket.size(), bracket.size(), bracket) == 0)
                kind.erase(kind.size() - bracket.size());
        kinds.insert(kind);
    }
    return {changes, kinds};
}

//! Checks 6, 7 and 8 over the plant's series (points rising in ambient) of
//! plant P; with every check, 16 on configuration 4 and 17 where the trigger
//! points are equal.
void CheckSeries(const std::vector<PointSummary>& points, const example::ExamplePoint& P, bool Every, Tallies& T)
{
    const std::int32_t Cycle = P.Cycle;
    const bool equalTriggers = Every && P.Inputs.T_tc_min == P.Inputs.T_sc_max;
    // 6. No failure between neighbours that both solve.
    for (std::size_t k = 1; k + 1 < points.size(); ++k) {
        const PointSummary& lo = points[k - 1];
        const PointSummary& mid = points[k];
        const PointSummary& hi = points[k + 1];
        const double span = std::max(mid.T_K - lo.T_K, hi.T_K - mid.T_K);
        if (span > NeighbourSpan_K || !lo.solved || !hi.solved)
            continue;
        const char* apart = span < 1.5e-3 ? "±1 mK" : span < 15e-3 ? "±10 mK" : "±0.1 K";
        T.Count(std::string("6 no failure between neighbours that solve (") + apart + ")", mid.solved, mid.caseLine,
                Text("fails at ", Celsius(mid.T_K), " (", mid.failure, "), solves at ", Celsius(lo.T_K), " and ",
                     Celsius(hi.T_K)));
    }
    // 7. No stage short of its load where a warmer point meets it.
    for (std::size_t k = 0; k < points.size(); ++k) {
        for (const StageLoad& s : points[k].stages) {
            const PointSummary* warmer = nullptr;
            for (std::size_t j = k + 1; j < points.size() && warmer == nullptr; ++j)
                for (const StageLoad& o : points[j].stages)
                    if (std::string(o.name) == s.name && o.Meets())
                        warmer = &points[j];
            if (warmer == nullptr)
                continue;
            const std::string figures =
                Text(s.Describe(), " at ", Celsius(points[k].T_K), ", meets it at ", Celsius(warmer->T_K));
            // The envelope and the discharge limit say why a colder point
            // falls short; so does a subcooling that asks for an outlet
            // below the triple point (the window names it), counted apart.
            const bool envelope = (s.warnings & WarningBit(CSOLVER_WARNING_OUT_OF_ENVELOPE)) != 0;
            const bool discharge = (s.warnings & WarningBit(CSOLVER_WARNING_T_DISC_TOO_HIGH)) != 0;
            const bool subcooling = points[k].subcoolingBelowTriplePoint && s.delivered_W == 0.0;
            const bool ok = !s.Short() || envelope || discharge || subcooling;
            T.Count(std::string("7 ") + s.name + " stage not short where a warmer point meets its load", ok,
                    points[k].caseLine, figures);
            if (s.Short() && !envelope && discharge)
                T.Note(std::string("7 ") + s.name +
                           " short where a warmer point meets its load, discharge limit says why",
                       points[k].caseLine, figures);
            if (s.Short() && !envelope && !discharge && subcooling)
                T.Note(std::string("7 ") + s.name +
                           " short where a warmer point meets its load, stopped by a subcooling below the triple point",
                       points[k].caseLine, figures);
            // 16. Configuration 4's flash tank serves both stages: a stage
            // short below a warmer point that meets is excused by its
            // envelope or its discharge limit only.
            if (Every && Cycle == TAVRIN_QVI_FLASHTANK) {
                T.Count(std::string("16 configuration 4: ") + s.name +
                            " stage not short where a warmer point meets its load",
                        !s.Short() || envelope || discharge, points[k].caseLine, figures);
            }
        }
    }
    // 8. No jump of the plant's power between close neighbours that meet
    // their loads, but where the plant changes its mode.
    for (std::size_t k = 1; k < points.size(); ++k) {
        const PointSummary& a = points[k - 1];
        const PointSummary& b = points[k];
        if (b.T_K - a.T_K > NeighbourSpan_K || a.status != CSOLVER_SUCCESS || b.status != CSOLVER_SUCCESS ||
            !a.MeetsAll() || !b.MeetsAll() || !(a.power_W > 0.0) || !(b.power_W > 0.0))
            continue;
        const double jump = std::fabs(b.power_W - a.power_W) / std::min(a.power_W, b.power_W);
        const auto [changes, kinds] = ModeChange(a, b);
        std::string kindText;
        for (const std::string& kind : kinds)
            kindText += (kindText.empty() ? "" : " + ") + kind;
        const std::string figures =
            Text("plant power ", a.power_W, " W at ", Celsius(a.T_K), ", ", b.power_W, " W at ", Celsius(b.T_K), " (",
                 100.0 * jump, " %); ", a.gasCooler, " -> ", b.gasCooler, changes.empty() ? "" : "; " + changes);
        const bool jumps = jump > PowerJumpShare;
        T.Count("8 no power jump between neighbours without a mode change", !jumps || !changes.empty(), b.caseLine,
                figures);
        if (jumps && !changes.empty())
            T.Note("8 power jump at a mode change: " + kindText, b.caseLine, figures, true);
        // 17. With equal trigger points the law hands over from the
        // condensing rule to the transcritical one at one outlet: it is
        // continuous there, so the power does not step where only the gas
        // cooler's rule, pressure and regime change.
        if (equalTriggers) {
            const bool moreChanges = std::any_of(kinds.begin(), kinds.end(), [](const std::string& kind) {
                return std::none_of(std::begin(GasCoolerModeKinds), std::end(GasCoolerModeKinds),
                                    [&](const char* gasCooler) { return kind == gasCooler; });
            });
            T.Count("17 equal trigger points: no power step where only the gas cooler's rule changes",
                    jump <= EqualTriggersStepShare || moreChanges, b.caseLine, figures);
        }
    }
}

} // namespace

void Tallies::BeginPlant(const std::string& Prefix, const std::string& Label)
{
    prefix_ = Prefix;
    label_ = Label;
    plant_.clear();
}

void Tallies::Count(const std::string& Check, bool Ok, const std::string& CaseLine, const std::string& Figures)
{
    const std::string name = prefix_ + Check;
    Tally& t = checks_[name];
    ++t.checked;
    if (Ok)
        return;
    ++t.failed;
    if (t.examples.size() < ExamplesKept)
        t.examples.push_back(CaseLine + "\n      " + Figures);
    PlantFailure& f = plant_[name];
    if (f.points++ == 0) {
        ++t.plants;
        f.first = CaseLine + " | " + Figures;
    }
}

void Tallies::Note(const std::string& What, const std::string& CaseLine, const std::string& Figures, bool Listed)
{
    Tally& t = notes_[prefix_ + What];
    ++t.checked;
    if (t.examples.size() < ExamplesKept)
        t.examples.push_back(CaseLine + "\n      " + Figures);
    if (Listed && listing_ != nullptr)
        *listing_ << "NOTE " << prefix_ << What << " | " << CaseLine << " | " << Figures << "\n";
}

std::map<std::string, std::string> Tallies::EndPlant()
{
    std::map<std::string, std::string> failed;
    for (const auto& [check, f] : plant_) {
        failed[check] = Text(f.points, " points | ", label_.empty() ? "-" : label_, " | ", f.first);
        if (listing_ != nullptr)
            *listing_ << "FAIL " << check << " | " << failed[check] << "\n";
    }
    plant_.clear();
    return failed;
}

std::map<std::string, std::string> CheckPlant(const SolverClient& S, const DrawnPlant& Plant, Tallies& T, TCheckSet Set)
{
    const bool outside = !Plant.outsideField.empty();
    const bool every = Set == TCheckSet::Every;
    T.BeginPlant(outside                      ? "outside: "
                 : Plant.exportsField.empty() ? ""
                                              : "exports' " + Plant.exportsField + ": ",
                 StressName(Plant.stress));
    example::ExamplePoint p = Plant.point;
    // The listing's case lines calculate the very point: they read back to
    // the same record and compressors.
    const std::string caseLine = example::FormatCaseLine(p);
    const example::ExamplePoint reread = example::ParseCaseLine(caseLine);
    bool same = std::memcmp(&reread.Inputs, &p.Inputs, offsetof(CSolverCycleInputs, CU_FixedSpeedMt) + 1) == 0 &&
                reread.Stages.size() == p.Stages.size();
    for (std::size_t k = 0; same && k < p.Stages.size(); ++k)
        same = reread.Stages[k].Stage == p.Stages[k].Stage && reread.Stages[k].Products == p.Stages[k].Products;
    T.Count("0 case line reads back to the point", same, caseLine, "");
    const std::int32_t id = S.Create(p);
    T.Count("0 project created", id >= 0, caseLine, "project " + std::to_string(id));
    if (id < 0)
        return T.EndPlant();
    std::vector<PointSummary> series;
    std::set<std::int32_t> statuses;
    for (const double ambient : Plant.ambients_K) {
        p.Inputs.Tamb = ambient;
        PointSummary sum;
        const std::int32_t status = S.Calculate(id, p.Inputs);
        const PointContext c{p, example::FormatCaseLine(p), LoadOf(p), every};
        statuses.insert(status);
        if (status == CSOLVER_SUCCESS) {
            sum = CheckCalculated(S, id, c, T);
        } else {
            sum.failure = "status " + std::to_string(status);
            if (every && !outside) {
                const std::string message = FailureMessage(id, p.Inputs);
                sum.failure += ": " + message;
                T.Count(NoRunFails, RefusedForItsInputs(status, message), c.caseLine, sum.failure);
            }
            if (outside) {
                // A refusal computes nothing: no results to read.
                StageResults r;
                ExportedPoints h{};
                const std::int32_t results = S.Results(id, CSOLVER_STAGE_LT, CSOLVER_LEVEL_WEIGHTED, r);
                const std::int32_t points = S.F.GetStatePoints(id, CSOLVER_PROP_ENTHALPY, CSOLVER_LEVEL_WEIGHTED,
                                                               CSOLVER_MAX_STATE_POINTS, h.data());
                T.Count("0 refused with status 1, or 10 for pressure levels",
                        status == CSOLVER_UNEXPECTED_ERROR || status == CSOLVER_PRESSURE_LEVELS_INCORRECT, c.caseLine,
                        sum.failure);
                T.Count("0 a refusal computes nothing",
                        results == CSOLVER_CANCELLED_OR_NO_RESULTS && points == CSOLVER_CANCELLED_OR_NO_RESULTS,
                        c.caseLine, Text("GetResults ", results, ", GetStatePoints ", points));
            } else {
                T.Note("point not calculated, status " + std::to_string(status), c.caseLine, sum.failure);
            }
        }
        if (outside) {
            T.Note(Plant.outsideField + (status == CSOLVER_SUCCESS ? " calculated" : " refused"), c.caseLine,
                   sum.failure);
        }
        if (every && !outside && status == CSOLVER_SUCCESS)
            T.Count(NoRunFails, true, c.caseLine, "");
        sum.T_K = ambient;
        sum.status = status;
        sum.caseLine = c.caseLine;
        series.push_back(sum);
    }
    if (!outside && statuses.count(CSOLVER_SUCCESS) == 0) {
        std::string all;
        for (const std::int32_t s : statuses)
            all += (all.empty() ? "" : ",") + std::to_string(s);
        T.Note("plant refused at every ambient, status " + all, series.front().caseLine, "");
    }
    CheckSeries(series, Plant.point, every, T);
    if (every && !outside) {
        CheckHeatRecovery(S, id, Plant.point, series, T);
        CheckStanding(S, id, Plant.point, series, T);
    }
    EXPECT_EQ(S.F.ProjectClose(id), CSOLVER_SUCCESS);
    return T.EndPlant();
}

void PrintTallies(std::ostream& Out, const std::string& Heading, const Tallies& T)
{
    Out << Heading << "\n";
    for (const auto& [check, t] : T.Checks())
        Out << "  " << (t.failed > 0 ? "FAILS " : "holds ") << check << ": " << t.failed << " of " << t.checked << " ("
            << t.plants << " plants)\n";
    for (const auto& [note, t] : T.Notes()) {
        Out << "  note  " << note << ": " << t.checked;
        if (!t.examples.empty())
            Out << ", first: " << t.examples.front();
        Out << "\n";
    }
}

} // namespace glacimo::test::input_record
