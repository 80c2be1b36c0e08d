// The balances a result level owes on its exported state points: the nodes
// of each layout in mass and energy, the gas cooler against the heat into
// the cycle, and the pressure along the flow.

#include "calculation/interface/LevelBalances.h"

#include "glacimo/GlacimoCycleSolver.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <sstream>
#include <vector>

namespace glacimo {

namespace {

//! A stream at a node: its point, +1 flowing in, -1 out.
struct TStream {
    int Point;
    double Sign;
};

//! A node of the cycle: its streams and the heat or shaft work it takes in
//! besides them (W); a node that only splits or joins one state is held to
//! its mass balance alone.
struct TNode {
    const char* Name;
    std::vector<TStream> Streams;
    double HeatIn_W = 0.0;
    bool Energy = true;
};

double At(const TStatePoints& Values, int Point)
{
    return Values[static_cast<std::size_t>(Point)];
}

//! What a stream carries from one point to another at the flow of a third
//! (W); nothing without flow, whatever the points' (possibly unset) states.
double Carried(const TLevelPoints& L, int FlowAt, int From, int To)
{
    const double m = At(L.m, FlowAt);
    return m != 0.0 ? m * (At(L.H, To) - At(L.H, From)) : 0.0;
}

std::vector<TNode> BoosterNodes(const TLevelPoints& L, bool Parallel)
{
    // The suction-line heat exchanger gives the MT suction gas what the
    // gas-cooler outlet loses on its way to the high-pressure valve.
    const double suctionLineHeat_W =
        Carried(L, CSOLVER_POINT_GAS_COOLER_OUT, CSOLVER_POINT_HP_VALVE_IN, CSOLVER_POINT_GAS_COOLER_OUT);
    std::vector<TNode> nodes = {
        {"receiver",
         {{CSOLVER_POINT_RECEIVER_IN, 1}, {CSOLVER_POINT_RECEIVER_LIQUID, -1}, {CSOLVER_POINT_RECEIVER_VAPOUR, -1}}},
        {"MT suction",
         {{CSOLVER_POINT_MT_SUCTION_LINE, 1},
          {CSOLVER_POINT_BYPASS_OUT, 1},
          {CSOLVER_POINT_LT_TO_MT_SUCTION, 1},
          {CSOLVER_POINT_LIQUID_INJECTION, 1},
          {CSOLVER_POINT_SUCTION, -1}},
         suctionLineHeat_W},
        {"LT suction heat exchanger",
         {{CSOLVER_POINT_RECEIVER_LIQUID, 1},
          {CSOLVER_POINT_LT_SUCTION_LINE, 1},
          {CSOLVER_POINT_LIQUID_LINE, -1},
          {CSOLVER_POINT_LT_SUCTION, -1}}},
        {"liquid split",
         {{CSOLVER_POINT_LIQUID_LINE, 1},
          {CSOLVER_POINT_MT_EVAP_IN, -1},
          {CSOLVER_POINT_LT_LIQUID, -1},
          {CSOLVER_POINT_LIQUID_INJECTION, -1},
          {CSOLVER_POINT_AC_EVAP_IN, -1}}},
        {"flash gas",
         {{CSOLVER_POINT_RECEIVER_VAPOUR, 1},
          {CSOLVER_POINT_BYPASS_OUT, -1},
          {CSOLVER_POINT_IT_SUCTION, Parallel ? -1.0 : 0.0}},
         0.0,
         false},
    };
    return nodes;
}

std::vector<TNode> TwoStageNodes(const TLevelPoints& L)
{
    // The economiser's liquid side loses what its injection side gains; the
    // LT suction heat exchanger's liquid what the LT suction gas gains.
    const double economiser_W =
        Carried(L, CSOLVER_POINT_ECON_INJ_IN, CSOLVER_POINT_ECON_INJ_IN, CSOLVER_POINT_ECON_INJ_OUT) -
        Carried(L, CSOLVER_POINT_HP_VALVE_IN, CSOLVER_POINT_HP_VALVE_IN, CSOLVER_POINT_GAS_COOLER_OUT);
    const double ltExchanger_W =
        Carried(L, CSOLVER_POINT_RECEIVER_LIQUID, CSOLVER_POINT_LIQUID_LINE, CSOLVER_POINT_RECEIVER_LIQUID) -
        Carried(L, CSOLVER_POINT_LT_SUCTION, CSOLVER_POINT_LT_SUCTION_LINE, CSOLVER_POINT_LT_SUCTION);
    return {
        {"MT suction",
         {{CSOLVER_POINT_LT_TO_MT_SUCTION, 1},
          {CSOLVER_POINT_MT_SUCTION_LINE, 1},
          {CSOLVER_POINT_BYPASS_OUT, 1},
          {CSOLVER_POINT_LIQUID_INJECTION, 1},
          {CSOLVER_POINT_SUCTION, -1}}},
        {"economiser split",
         {{CSOLVER_POINT_GAS_COOLER_OUT, 1}, {CSOLVER_POINT_HP_VALVE_IN, -1}, {CSOLVER_POINT_ECON_INJ_IN, -1}},
         0.0,
         false},
        {"flash tank",
         {{CSOLVER_POINT_RECEIVER_IN, 1}, {CSOLVER_POINT_RECEIVER_LIQUID, -1}, {CSOLVER_POINT_RECEIVER_VAPOUR, -1}}},
        {"flash-tank vapour",
         {{CSOLVER_POINT_RECEIVER_VAPOUR, 1}, {CSOLVER_POINT_BYPASS_OUT, -1}, {CSOLVER_POINT_FLASH_INJECTION, -1}},
         0.0,
         false},
        {"economiser", {}, -economiser_W},
        {"LT suction heat exchanger", {}, -ltExchanger_W},
    };
}

std::vector<TNode> TwoStageLiquidSplit()
{
    return {{"liquid split",
             {{CSOLVER_POINT_LIQUID_LINE, 1},
              {CSOLVER_POINT_MT_EVAP_IN, -1},
              {CSOLVER_POINT_LT_EVAP_IN, -1},
              {CSOLVER_POINT_AC_EVAP_IN, -1},
              {CSOLVER_POINT_LIQUID_INJECTION, -1}},
             0.0,
             false}};
}

std::vector<TNode> CondensingUnitNodes(const TLevelPoints& L)
{
    std::vector<TNode> nodes = TwoStageNodes(L);
    // The LT discharge takes the LT liquid injection, is cooled by the air
    // on its way and joins the MT evaporators' gas before the MT suction.
    nodes.front().Streams = {{CSOLVER_POINT_MT_WITH_LT, 1},
                             {CSOLVER_POINT_BYPASS_OUT, 1},
                             {CSOLVER_POINT_LIQUID_INJECTION, 1},
                             {CSOLVER_POINT_SUCTION, -1}};
    nodes.push_back({"liquid split",
                     {{CSOLVER_POINT_LIQUID_LINE, 1},
                      {CSOLVER_POINT_MT_EVAP_IN, -1},
                      {CSOLVER_POINT_LT_LIQUID, -1},
                      {CSOLVER_POINT_AC_EVAP_IN, -1},
                      {CSOLVER_POINT_LIQUID_INJECTION, -1},
                      {CSOLVER_POINT_LT_LIQUID_INJECTION, -1}},
                     0.0,
                     false});
    nodes.push_back({"LT liquid", {{CSOLVER_POINT_LT_LIQUID, 1}, {CSOLVER_POINT_LT_EVAP_IN, -1}}, 0.0, false});
    nodes.push_back({"LT discharge",
                     {{CSOLVER_POINT_LT_DISCHARGE, 1},
                      {CSOLVER_POINT_LT_LIQUID_INJECTION, 1},
                      {CSOLVER_POINT_LT_TO_MT_SUCTION, -1}},
                     0.0,
                     false});
    nodes.push_back(
        {"LT gas and MT evaporators",
         {{CSOLVER_POINT_LT_TO_MT_SUCTION, 1}, {CSOLVER_POINT_MT_SUCTION_LINE, 1}, {CSOLVER_POINT_MT_WITH_LT, -1}}});
    return nodes;
}

//! The compressor sets and the discharge mixing, in every layout.
void AddCompressorNodes(const TLevelPoints& L, TPointLayout Layout, std::vector<TNode>& Nodes)
{
    const bool twoStage = Layout == TPointLayout::TwoStage || Layout == TPointLayout::CondensingUnits;
    std::vector<TStream> mtIn = {{CSOLVER_POINT_SUCTION, 1}, {CSOLVER_POINT_DISCHARGE, -1}};
    if (twoStage) {
        mtIn.push_back({CSOLVER_POINT_INJECTION_LINE, 1});
        mtIn.push_back({CSOLVER_POINT_FLASH_INJECTION, 1});
    }
    Nodes.push_back({"MT compressors", mtIn, L.ShaftMT_W});
    Nodes.push_back(
        {"discharge mixing",
         {{CSOLVER_POINT_DISCHARGE, 1}, {CSOLVER_POINT_IT_DISCHARGE, 1}, {CSOLVER_POINT_MIXED_DISCHARGE, -1}}});
    Nodes.push_back({"LT compressors", {{CSOLVER_POINT_LT_SUCTION, 1}, {CSOLVER_POINT_LT_DISCHARGE, -1}}, L.ShaftLT_W});
    const bool itRuns =
        At(L.m, CSOLVER_POINT_IT_DISCHARGE) > 0.0 && (!twoStage || At(L.m, CSOLVER_POINT_AC_EVAP_IN) > 0.0);
    if (itRuns)
        Nodes.push_back(
            {"IT compressors", {{CSOLVER_POINT_IT_SUCTION, 1}, {CSOLVER_POINT_IT_DISCHARGE, -1}}, L.ShaftIT_W});
}

std::vector<TNode> NodesOf(const TLevelPoints& L, TPointLayout Layout)
{
    std::vector<TNode> nodes;
    switch (Layout) {
    case TPointLayout::Booster:
    case TPointLayout::BoosterParallel: nodes = BoosterNodes(L, Layout == TPointLayout::BoosterParallel); break;
    case TPointLayout::TwoStage: {
        nodes = TwoStageNodes(L);
        const std::vector<TNode> split = TwoStageLiquidSplit();
        nodes.insert(nodes.end(), split.begin(), split.end());
        break;
    }
    case TPointLayout::CondensingUnits: nodes = CondensingUnitNodes(L); break;
    }
    AddCompressorNodes(L, Layout, nodes);
    return nodes;
}

//! Heat that enters the cycle (W): through the evaporators and their
//! suction lines, the AC evaporators and the IT suction line (or the
//! parallel compressors' line from the receiver), the compressors' shafts,
//! less what the LT desuperheater and the heat recovery take out. The
//! condensing units' LT discharge gives its heat to the air on its way.
double HeatIntoCycle(const TLevelPoints& L, TPointLayout Layout)
{
    const double evaporators_W =
        Carried(L, CSOLVER_POINT_MT_EVAP_IN, CSOLVER_POINT_MT_EVAP_IN, CSOLVER_POINT_MT_SUCTION_LINE) +
        Carried(L, CSOLVER_POINT_LT_EVAP_IN, CSOLVER_POINT_LT_EVAP_IN, CSOLVER_POINT_LT_SUCTION_LINE);
    const double shafts_W = L.ShaftLT_W + L.ShaftMT_W + L.ShaftIT_W;
    const double heatRecovery_W =
        Carried(L, CSOLVER_POINT_MIXED_DISCHARGE, CSOLVER_POINT_MIXED_DISCHARGE, CSOLVER_POINT_GAS_COOLER_IN);
    if (Layout == TPointLayout::CondensingUnits) {
        const auto flow = [&](int k) { return At(L.m, k) != 0.0 ? At(L.m, k) * At(L.H, k) : 0.0; };
        return evaporators_W + L.ShaftLT_W + L.ShaftMT_W + flow(CSOLVER_POINT_LT_TO_MT_SUCTION) -
               flow(CSOLVER_POINT_LT_DISCHARGE) - flow(CSOLVER_POINT_LT_LIQUID_INJECTION) + heatRecovery_W;
    }
    const double itLine_W =
        At(L.m, CSOLVER_POINT_AC_EVAP_IN) > 0.0
            ? Carried(L, CSOLVER_POINT_AC_EVAP_IN, CSOLVER_POINT_AC_EVAP_IN, CSOLVER_POINT_IT_SUCTION)
            : Carried(L, CSOLVER_POINT_IT_SUCTION, CSOLVER_POINT_RECEIVER_VAPOUR, CSOLVER_POINT_IT_SUCTION);
    const double desuperheater_W =
        Carried(L, CSOLVER_POINT_LT_DISCHARGE_LINE, CSOLVER_POINT_LT_DISCHARGE_LINE, CSOLVER_POINT_LT_TO_MT_SUCTION);
    return evaporators_W + itLine_W + shafts_W + desuperheater_W + heatRecovery_W;
}

//! Points whose pressure is not below another's where both carry flow:
//! along the flow through a valve or a vessel, and across a compressor.
struct TPressureOrder {
    int High;
    int Low;
    const char* Where;
};

constexpr TPressureOrder PressureOrders[] = {
    {CSOLVER_POINT_GAS_COOLER_OUT, CSOLVER_POINT_RECEIVER_IN, "high-pressure valve"},
    {CSOLVER_POINT_RECEIVER_IN, CSOLVER_POINT_SUCTION, "receiver to the MT suction"},
    {CSOLVER_POINT_RECEIVER_VAPOUR, CSOLVER_POINT_BYPASS_OUT, "bypass valve"},
    {CSOLVER_POINT_LIQUID_LINE, CSOLVER_POINT_MT_EVAP_IN, "MT expansion valve"},
    {CSOLVER_POINT_LT_LIQUID, CSOLVER_POINT_LT_EVAP_IN, "LT expansion valve"},
    {CSOLVER_POINT_DISCHARGE, CSOLVER_POINT_SUCTION, "MT compressors"},
    {CSOLVER_POINT_LT_DISCHARGE, CSOLVER_POINT_LT_SUCTION, "LT compressors"},
    {CSOLVER_POINT_IT_DISCHARGE, CSOLVER_POINT_IT_SUCTION, "IT compressors"},
};

std::string Describe(const char* What, double Open, const char* Unit, double Of)
{
    std::ostringstream s;
    s << What << " open by " << Open << ' ' << Unit << " of " << Of << ' ' << Unit;
    return s.str();
}

} // namespace

std::string LevelBalanceFault(const TLevelPoints& Level, TPointLayout Layout)
{
    const double gasCooler_W =
        Carried(Level, CSOLVER_POINT_GAS_COOLER_OUT, CSOLVER_POINT_GAS_COOLER_OUT, CSOLVER_POINT_GAS_COOLER_IN);
    const double into_W = HeatIntoCycle(Level, Layout);
    const double energyTolerance_W = LevelBalanceShare * std::max(std::fabs(gasCooler_W), std::fabs(into_W)) + 1.0;
    if (!(std::fabs(gasCooler_W - into_W) <= energyTolerance_W))
        return Describe("the gas cooler's heat against the heat into the cycle:", gasCooler_W - into_W, "W", into_W);
    for (const TNode& node : NodesOf(Level, Layout)) {
        double mass = 0.0;
        double largest = 0.0;
        double energy = node.HeatIn_W;
        for (const TStream& s : node.Streams) {
            const double m = At(Level.m, s.Point);
            mass += s.Sign * m;
            largest = std::max(largest, std::fabs(s.Sign * m));
            if (s.Sign != 0.0 && m != 0.0)
                energy += s.Sign * m * At(Level.H, s.Point);
        }
        const std::string name = std::string("the ") + node.Name + "'s";
        if (!(std::fabs(mass) <= LevelBalanceShare * largest + 1e-9))
            return Describe((name + " mass balance").c_str(), mass, "kg/s", largest);
        if (node.Energy && !(std::fabs(energy) <= energyTolerance_W))
            return Describe((name + " energy balance").c_str(), energy, "W", gasCooler_W);
    }
    for (const TPressureOrder& o : PressureOrders) {
        if (!(At(Level.m, o.High) > 0.0) || !(At(Level.m, o.Low) > 0.0))
            continue;
        const double high = At(Level.P, o.High);
        const double low = At(Level.P, o.Low);
        if (low > high + PressureRiseShare * std::fabs(high) + 1e-6) {
            std::ostringstream s;
            s << "the pressure rises along the flow at the " << o.Where << ": from " << high << " Pa to " << low
              << " Pa";
            return s.str();
        }
    }
    return {};
}

} // namespace glacimo
