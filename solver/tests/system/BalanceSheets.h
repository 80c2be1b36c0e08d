#pragma once
//! Balance sheets on the exported state points of one result level: the mass
//! and energy balance of every node of the configuration's cycle, the
//! compressors' energy against their shaft power, and the evaporators against
//! the reported capacities, as an engineer checks the results by hand.

#include "glacimo/GlacimoCycleSolver.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace glacimo::test {

using ExportedPoints = std::array<double, CSOLVER_MAX_STATE_POINTS>;

//! One stream at a node: a point and its sign (+1 in, -1 out).
struct Stream {
    int point;
    double sign;
};

//! A node: its streams, and heat or shaft work added (W) besides them.
struct Node {
    std::string name;
    std::vector<Stream> streams;
    double heatIn_W = 0.0;
    bool energy = true;
};

//! What one level's exports give: enthalpy (J/kg) and mass flow (kg/s) per
//! point, and the stage figures the balances need.
struct LevelReadout {
    ExportedPoints H{};
    ExportedPoints m{};
    double shaftLT_W = 0.0; //!< LT compressor power less its heat loss
    double shaftMT_W = 0.0;
    double shaftIT_W = 0.0;
};

inline double Shaft(double WComp_W, double fQ_percent)
{
    return WComp_W * (1.0 - fQ_percent / 100.0);
}

//! Nodes of the booster layout (configurations 1 and 2). The LT suction
//! heat exchanger subcools the liquid line (8 to 11) that feeds every
//! evaporator with what the LT suction gas takes (35 to 27); the LT liquid
//! (24) expands into the LT evaporators (25).
inline std::vector<Node> BoosterNodes(const LevelReadout& r, bool parallel)
{
    const ExportedPoints& H = r.H;
    const ExportedPoints& m = r.m;
    // The suction-line heat exchanger gives the suction gas what the
    // gas-cooler outlet loses between points 5 and 6.
    const double slhx = m[5] * (H[5] - H[6]);
    std::vector<Node> nodes = {
        {"receiver", {{7, 1}, {8, -1}, {9, -1}}},
        {"MT suction", {{14, 1}, {10, 1}, {30, 1}, {15, 1}, {0, -1}}, slhx},
        {"MT compressors", {{0, 1}, {1, -1}}, r.shaftMT_W},
        {"discharge mixing", {{1, 1}, {23, 1}, {3, -1}}},
        {"gas cooler flow", {{3, 1}, {5, -1}}, 0.0, false},
        {"LT suction heat exchanger", {{8, 1}, {11, -1}, {35, 1}, {27, -1}}},
        {"liquid split", {{11, 1}, {12, -1}, {24, -1}, {15, -1}, {20, -1}}},
        {"LT valve", {{24, 1}, {25, -1}}},
        {"LT compressors", {{27, 1}, {28, -1}}, r.shaftLT_W},
    };
    nodes.push_back({"flash gas", {{9, 1}, {10, -1}, {22, parallel ? -1.0 : 0.0}}, 0.0, false});
    if (m[23] > 0.0)
        nodes.push_back({"IT compressors", {{22, 1}, {23, -1}}, r.shaftIT_W});
    return nodes;
}

//! Nodes of the two-stage layout (configurations 3 to 5).
inline std::vector<Node> TwoStageNodes(const LevelReadout& r)
{
    const ExportedPoints& H = r.H;
    const ExportedPoints& m = r.m;
    // Economiser: the liquid side loses what the injection side gains.
    const double econ = m[16] * (H[17] - H[16]) - m[6] * (H[5] - H[6]);
    // LT suction heat exchanger: the liquid heats the LT suction gas.
    const double ltIhx = m[8] * (H[8] - H[11]) - m[27] * (H[27] - H[35]);
    std::vector<Node> nodes = {
        {"MT suction", {{30, 1}, {14, 1}, {10, 1}, {15, 1}, {0, -1}}},
        {"MT compressors", {{0, 1}, {18, 1}, {19, 1}, {1, -1}}, r.shaftMT_W},
        {"discharge mixing", {{1, 1}, {23, 1}, {3, -1}}},
        {"gas cooler flow", {{3, 1}, {5, -1}}, 0.0, false},
        {"economiser split", {{5, 1}, {6, -1}, {16, -1}}, 0.0, false},
        {"receiver", {{7, 1}, {8, -1}, {9, -1}}},
        {"receiver vapour", {{9, 1}, {10, -1}, {19, -1}}, 0.0, false},
        {"liquid split", {{11, 1}, {12, -1}, {25, -1}, {20, -1}, {15, -1}}, 0.0, false},
        {"LT compressors", {{27, 1}, {28, -1}}, r.shaftLT_W},
    };
    nodes.push_back({"economiser", {}, -econ});
    nodes.push_back({"LT suction heat exchanger", {}, -ltIhx});
    if (m[23] > 0.0 && m[20] > 0.0)
        nodes.push_back({"IT compressors", {{22, 1}, {23, -1}}, r.shaftIT_W});
    return nodes;
}

//! Nodes of the condensing-unit layout (configuration 5): the LT liquid (24)
//! feeds the LT evaporators (25); the LT discharge takes the LT liquid
//! injection (34) and, cooled by the ambient air on its way (29 to 30, no
//! energy balance), joins the MT evaporators' gas at 36 before the flash gas
//! and the MT liquid injection reach the MT suction (0).
inline std::vector<Node> CondUnitNodes(const LevelReadout& r)
{
    std::vector<Node> nodes = TwoStageNodes(r);
    for (Node& n : nodes) {
        if (n.name == "liquid split")
            n.streams = {{11, 1}, {12, -1}, {24, -1}, {20, -1}, {15, -1}, {34, -1}};
        else if (n.name == "MT suction")
            n.streams = {{36, 1}, {10, 1}, {15, 1}, {0, -1}};
    }
    nodes.push_back({"LT liquid", {{24, 1}, {25, -1}}, 0.0, false});
    nodes.push_back({"LT discharge", {{28, 1}, {34, 1}, {30, -1}}, 0.0, false});
    nodes.push_back({"LT gas and MT evaporators", {{30, 1}, {14, 1}, {36, -1}}});
    return nodes;
}

//! The two sides of the LT suction heat exchanger, W: the heat the LT
//! suction gas takes (35 to 27) and the heat the liquid gives up (the
//! receiver's liquid 8 to the liquid line 11, in every layout).
struct ExchangerSides {
    double gasGain_W = 0.0;
    double liquidLoss_W = 0.0;
};

inline ExchangerSides LtSuctionExchanger(const LevelReadout& r)
{
    const ExportedPoints& H = r.H;
    const ExportedPoints& m = r.m;
    ExchangerSides x;
    if (m[27] > 0.0)
        x.gasGain_W = m[27] * (H[27] - H[35]);
    if (m[11] > 0.0)
        x.liquidLoss_W = m[11] * (H[8] - H[11]);
    return x;
}

//! Heat the gas cooler rejects (4 to 5), W.
inline double GasCoolerHeat(const LevelReadout& r)
{
    return r.m[5] > 0.0 ? r.m[5] * (r.H[4] - r.H[5]) : 0.0;
}

//! Heat that enters the cycle, W, in every layout but the condensing unit's:
//! the MT evaporators and their suction line (12 to 14), the LT evaporators
//! and their suction line (25 to 35), the AC evaporators and the IT suction
//! line (20 to 22) or the parallel compressors' suction line from the
//! receiver (9 to 22), the compressors' shaft work, less what the LT
//! desuperheater (29 to 30) and the heat recovery (3 to 4) take out. Each
//! stream counts with the sign of its flow, as at the nodes: where the MT
//! pack at full capacity cannot carry the LT gas and the flash gas, the MT
//! evaporators' negative flow gives heat back.
inline double HeatIntoCycle(const LevelReadout& r)
{
    const ExportedPoints& H = r.H;
    const ExportedPoints& m = r.m;
    const auto stream = [&](int flowAt, int from, int to) {
        const auto k = static_cast<std::size_t>(flowAt);
        return m[k] != 0.0 ? m[k] * (H[static_cast<std::size_t>(to)] - H[static_cast<std::size_t>(from)]) : 0.0;
    };
    const double itLine = m[20] > 0.0 ? stream(20, 20, 22) : stream(22, 9, 22);
    return stream(12, 12, 14) + stream(25, 25, 35) + itLine + r.shaftLT_W + r.shaftMT_W + r.shaftIT_W +
           stream(29, 29, 30) + stream(3, 3, 4);
}

//! Mass imbalance of a node, kg/s.
inline double MassImbalance(const Node& n, const ExportedPoints& m)
{
    double sum = 0.0;
    for (const Stream& s : n.streams)
        sum += s.sign * m[static_cast<std::size_t>(s.point)];
    return sum;
}

//! Energy imbalance of a node, W. A stream without flow carries nothing,
//! whatever its (possibly unset) enthalpy.
inline double EnergyImbalance(const Node& n, const ExportedPoints& H, const ExportedPoints& m)
{
    double sum = n.heatIn_W;
    for (const Stream& s : n.streams) {
        const auto k = static_cast<std::size_t>(s.point);
        if (s.sign != 0.0 && m[k] != 0.0)
            sum += s.sign * m[k] * H[k];
    }
    return sum;
}

} // namespace glacimo::test
