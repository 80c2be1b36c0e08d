/*
 * Judges a calculated plant by its exported state points and returns each failure as text, so an
 * empty vector means that nothing failed. CheckLevels reads the result levels in turn and hands
 * each to CheckLevel, while ReadPlantPower takes its figures from the weighted level alone. These
 * work on a project that is already created and calculated. The last two functions serve the
 * sweeps: one picks the plants to run, the other filters the tallies those runs fill.
 */
#include "HighSideChecks.h"

#include "PointLoads.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace glacimo::test::high_side {
namespace {

//! How far below the air the outlet may read (the weighted level averages
//! its brackets' states). Units: K.
constexpr double OutletBelowAirTolerance_K = 0.01;
//! Share of the MT suction pressure by which the tank may read below it.
constexpr double PressureTolerance = 1e-6;
//! A stage within this share of its load meets it (and within 1 W).
constexpr double LoadShare = 0.01;
constexpr double LoadTolerance_W = 1.0;
//! The first temperature of a state of R744 (below it, a mark for none). Units: K.
constexpr double LowestTemperature_K = 200.0;

template <typename... A>
std::string Text(const A&... Parts)
{
    std::ostringstream s;
    // The default six digits could print two pressures that differ by little more than the 1e-6
    // tolerance as the same number.
    s.precision(8);
    (s << ... << Parts);
    return s.str();
}

bool Meets(double Qe_W, double Required_W)
{
    // The watt floor rules below 100 W: a 50 W load allows 1 W, not 0.5 W, and a 20 kW load allows
    // 200 W. Delivering too much misses the load just as delivering too little does.
    return std::fabs(Qe_W - Required_W) <= std::max(LoadShare * Required_W, LoadTolerance_W);
}

} // namespace

std::vector<std::string> CheckLevel(const LevelRead& L, double Tamb_K)
{
    std::vector<std::string> failed;
    const ExportedPoints& m = L.r.m;
    const ExportedPoints& P = L.P;
    const ExportedPoints& T = L.T;
    // The comparison is written negated so that a NaN temperature fails too; the tank checks below
    // do the same. Without flow the outlet state is not judged.
    if (m[CSOLVER_POINT_GAS_COOLER_OUT] > 0.0 &&
        !(T[CSOLVER_POINT_GAS_COOLER_OUT] >= Tamb_K - OutletBelowAirTolerance_K))
        failed.push_back(Text("gas-cooler outlet not below the air: ", T[CSOLVER_POINT_GAS_COOLER_OUT], " K at ",
                              Tamb_K, " K air, ", P[CSOLVER_POINT_GAS_COOLER_OUT] / 1e5, " bar"));
    const bool tankCarries = m[CSOLVER_POINT_RECEIVER_IN] > 0.0 || m[CSOLVER_POINT_RECEIVER_LIQUID] > 0.0;
    if (tankCarries && m[CSOLVER_POINT_SUCTION] > 0.0) {
        const double pTank = P[CSOLVER_POINT_RECEIVER_LIQUID];
        const double pSuction = P[CSOLVER_POINT_SUCTION];
        if (!(pTank >= pSuction * (1.0 - PressureTolerance)))
            failed.push_back(Text("tank not below the MT suction: ", pTank / 1e5, " bar against ", pSuction / 1e5,
                                  " bar, liquid at ", T[CSOLVER_POINT_RECEIVER_LIQUID], " K"));
        if (!(pTank <= P[CSOLVER_POINT_GAS_COOLER_OUT] * (1.0 + PressureTolerance)))
            failed.push_back(Text("tank not above the gas cooler: ", pTank / 1e5, " bar against ",
                                  P[CSOLVER_POINT_GAS_COOLER_OUT] / 1e5, " bar"));
    }
    // The flow is compared with zero rather than tested as positive, so a point with negative or
    // NaN flow must have a temperature as well.
    for (int n = 0; n < CSOLVER_NAMED_POINT_COUNT; ++n) {
        const auto u = static_cast<std::size_t>(n);
        if (m[u] != 0.0 && !(std::isfinite(T[u]) && T[u] > LowestTemperature_K))
            failed.push_back(Text("point with flow has its temperature: point ", n, " carries ", m[u], " kg/s at ",
                                  P[u] / 1e5, " bar, ", L.r.H[u] / 1e3, " kJ/kg, temperature ", T[u]));
    }
    return failed;
}

std::vector<std::string> CheckLevels(const SolverClient& S, std::int32_t Id, const example::ExamplePoint& P)
{
    std::vector<std::string> failed;
    const bool hasIt = HasIt(P.Cycle);
    // Counts through the level constants, so it relies on the weighted level being the lowest of
    // them and the minimum level the highest.
    for (std::int32_t level = CSOLVER_LEVEL_WEIGHTED; level <= CSOLVER_LEVEL_MINIMUM; ++level) {
        const LevelRead l = ReadLevel(S, Id, level, hasIt);
        // An unread level counts as a failure of its own, and its arrays are not judged, since
        // they may not hold results.
        if (!l.pointsRead) {
            failed.push_back(Text("level ", level, ", state points read"));
            continue;
        }
        for (const std::string& f : CheckLevel(l, P.Inputs.Tamb))
            failed.push_back(Text("level ", level, ", ", f));
    }
    return failed;
}

PlantPower ReadPlantPower(const SolverClient& S, std::int32_t Id, const example::ExamplePoint& P)
{
    const bool hasIt = HasIt(P.Cycle);
    const LevelRead l = ReadLevel(S, Id, CSOLVER_LEVEL_WEIGHTED, hasIt);
    PlantPower r;
    r.power_W = l.lt.WComp + l.mt.WComp + (hasIt ? l.it.WComp : 0.0);
    r.pGasCooler_Pa = l.P[CSOLVER_POINT_GAS_COOLER_OUT];
    const ExportedPoints& H = l.r.H;
    const ExportedPoints& m = l.r.m;
    // Flow times enthalpy rise: 0.1 kg/s over 250 kJ/kg gives 25 kW.
    const double mtEvaporators_W =
        m[CSOLVER_POINT_MT_EVAP_IN] * (H[CSOLVER_POINT_MT_EVAP_OUT] - H[CSOLVER_POINT_MT_EVAP_IN]);
    const bool acLoad = HasAcLoad(P);
    // Negative required loads count as 0 W. The AC stage is judged only where the point has an AC
    // load.
    r.metLoads = Meets(l.lt.Qe, std::max(P.Inputs.QeReqLT, 0.0)) &&
                 Meets(mtEvaporators_W, std::max(P.Inputs.QeReqMT, 0.0)) &&
                 (!acLoad || Meets(l.it.Qe, P.Inputs.QeReqIT));
    return r;
}

input_record::DrawnPlant PlantWithinRanges(std::int32_t Cycle, std::uint32_t& Index)
{
    // Index stays on the plant returned, so a caller that wants another one must advance it first.
    // The search has no upper limit.
    for (;; ++Index) {
        input_record::DrawnPlant plant = input_record::DrawPlant(Cycle, Index, input_record::TScope::Bands);
        if (plant.outsideField.empty() && plant.exportsField.empty())
            return plant;
    }
}

std::vector<std::string> BalanceAndContinuityFailures(const input_record::Tallies& T)
{
    const auto endsWith = [](const std::string& s, const std::string& end) {
        return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
    };
    const auto balance = [&](const std::string& check) {
        std::string name = check;
        const std::string brackets = " [brackets]";
        // A check tallied for the brackets is matched by its plain name, so "x mass [brackets]" is
        // treated as "x mass".
        if (endsWith(name, brackets))
            name.erase(name.size() - brackets.size());
        return endsWith(name, " mass") || endsWith(name, " energy") || endsWith(name, " keeps the enthalpy") ||
               name == "1 gas cooler rejects the heat into the cycle" || name == "1 receiver not above the gas cooler";
    };
    std::vector<std::string> failed;
    for (const auto& [check, t] : T.Checks()) {
        const char first = check.empty() ? ' ' : check.front();
        // Only the first character is looked at, so "15 plant not standing" also lands in the '1'
        // group, where the name test drops it. An empty name becomes a blank and matches no group.
        const bool answered = (first == '1' && balance(check)) || first == '0' || first == '3' || first == '4' ||
                              first == '5' || first == '6' || first == '8';
        if (answered && t.failed > 0)
            failed.push_back(Text(check, ": ", t.failed, " of ", t.checked,
                                  ", first: ", t.examples.empty() ? std::string() : t.examples.front()));
    }
    return failed;
}

} // namespace glacimo::test::high_side
