// Every configuration swept over the ambient at four loads through the
// exports, as a caller sees the results: at each of the three result levels
// the nodes of the cycle balance in mass and energy, every state point is one
// R744 state, and the compressor heat-loss shares are physical; at the
// weighted level the plant COP does not rise with the ambient and a stage
// that falls short of its load says so. The third stage is swept the same
// way: AC loads with no, one and two IT compressors of fixed and of variable
// speed, the configurations that cannot serve an AC load, and every parallel
// compressor kind with its bypass share. The LT and MT stages of
// configurations 1 to 4 are swept at part loads, with and without an AC
// load, and with other LT compressors: each meets its load or says why, and
// an LT stage on the same liquid gives the same capacity for the same power.

#include "BalanceSheets.h"
#include "ThirdStageSheets.h"
#include "../calculation/BoosterTestSupport.h"
#include "../exports/ExportsTestSupport.h"

#include "base/PackTypes.h"
#include "refrigerants/wrapper/RefrigerantWrapper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace glacimo::test {
namespace {

constexpr double T0 = 273.15;

//! Loads of a row, relative to the configuration's design point.
enum class TLoad { Full, Partial30, LtOnly, Eightfold };

const char* LoadName(TLoad l)
{
    switch (l) {
    case TLoad::Full: return "full";
    case TLoad::Partial30: return "30pct";
    case TLoad::LtOnly: return "LTonly";
    default: return "eightfold";
    }
}

//! One row: a configuration, a load and a stretch of ambients (°C).
struct SweepRow {
    std::int32_t cycle;
    TLoad load;
    double fromC;
    double toC;
    double stepK;
};

std::string RowName(const ::testing::TestParamInfo<SweepRow>& info)
{
    const SweepRow& r = info.param;
    std::ostringstream s;
    s << "config" << r.cycle << "_" << LoadName(r.load) << "_" << static_cast<int>(r.fromC) << "to"
      << static_cast<int>(r.toC) << "_step" << static_cast<int>(r.stepK * 100.0);
    return s.str();
}

//! Every configuration and load over 0-60 °C in 5 K steps, and over the
//! transition 20-35 °C in 0.25 K steps, split into stretches of 5 K so that
//! the rows run in parallel and each stays short.
std::vector<SweepRow> SweepRows()
{
    std::vector<SweepRow> rows;
    for (const std::int32_t cycle :
         {STANDARD_BOOSTER, BOOSTER_PARALLEL, TAVRIN_QVI_ECO, TAVRIN_QVI_FLASHTANK, COND_UNIT_QVI}) {
        for (const TLoad load : {TLoad::Full, TLoad::Partial30, TLoad::LtOnly, TLoad::Eightfold}) {
            rows.push_back({cycle, load, 0.0, 60.0, 5.0});
            for (double from = 20.0; from < 35.0; from += 5.0)
                rows.push_back({cycle, load, from, from + 5.0, 0.25});
        }
    }
    return rows;
}

example::ExamplePoint PointAt(std::int32_t cycle, TLoad load, double ambC)
{
    example::ExamplePoint p = example::DesignPoint(cycle, T0 + ambC);
    CSolverCycleInputs& in = p.Inputs;
    switch (load) {
    case TLoad::Full: break;
    case TLoad::Partial30:
        in.QeReqLT *= 0.3;
        in.QeReqMT *= 0.3;
        break;
    case TLoad::LtOnly: in.QeReqMT = 0.0; break;
    case TLoad::Eightfold:
        in.QeReqLT *= 8.0;
        in.QeReqMT *= 8.0;
        break;
    }
    return p;
}

bool Usable(std::int32_t status)
{
    return status == CSOLVER_SUCCESS || status == CSOLVER_ENVELOPE_EXCEEDED;
}

//! What the weighted level of one point gives for the trend checks.
struct WeightedPoint {
    double ambC = 0.0;
    bool valid = false;
    bool shortfall = false;
    //! The AC stage falls short of its load (or was dropped).
    bool acShort = false;
    //! Evaporator loads served (LT, MT and AC) over the plant's power.
    double plantCop = 0.0;
};

//! Temperature of R744 at (h, p), K: the inversion of the wrapper refined by
//! Newton steps on the forward enthalpy h(T, p) of the phase it lies in, so
//! that a point is compared with the equation of state itself rather than
//! with the inversion's tolerance.
double TemperatureFromHP(const TRefrigerantWrapper& R, double h, double p)
{
    double T = TemperatureOf(R, h, p);
    if (p < R.PCK() && h >= R.HBubP(p, -1, -1) && h <= R.HDewP(p, -1, -1))
        return T; // two-phase: the saturation temperature
    const std::uint8_t branch = p < R.PCK() ? (h < R.HBubP(p, -1, -1) ? 0 : 1) : (h < R.HCK() ? 0 : 1);
    for (int k = 0; k < 6; ++k) {
        const double dT = 1e-3;
        const double h0 = R.HTP(T, p, branch, -1);
        const double cp = (R.HTP(T + dT, p, branch, -1) - h0) / dT;
        if (!(cp > 0.0))
            break;
        const double step = (h - h0) / cp;
        T += step;
        if (std::fabs(step) < 1e-6)
            break;
    }
    return T;
}

//! What the third stage reports at one level.
struct ThirdStageLevel {
    double runTime = 0.0;
    double Qe_W = 0.0;
    double WComp_W = 0.0;
};

//! The checks every sweep runs on a calculated point, through the exports.
class SweepChecks : public ::testing::Test {
protected:
    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};
    static inline const TRefrigerantWrapper r744{"R744", false, "", ""};

    //! Checks the three levels of the calculated point; returns the weighted
    //! level's figures. NodeTolerance: share of a node's largest flow (mass)
    //! or of the load (energy) within which the nodes balance. ThirdStage:
    //! check the third stage as well (its load, levels and efficiency) and
    //! that no output is negative.
    WeightedPoint CheckPoint(std::int32_t id, const example::ExamplePoint& p, double ambC, double NodeTolerance = 1e-3,
                             bool ThirdStage = false);

    //! The third stage at one level: the AC stage's nodes, its capacity and
    //! the efficiency its power implies, a parallel stage's capacity, and
    //! compressors that are off carrying nothing.
    void CheckThirdStageLevel(const example::ExamplePoint& p, const LevelReadout& r, const ExportedPoints& P,
                              const ExportedPoints& T, const StageResults& it, double NodeTolerance);
};

class CycleSweep : public SweepChecks, public ::testing::WithParamInterface<SweepRow> {};

//! Share (0 to 1) of the AC load the AC stage must meet at the weighted level.
constexpr double AcLoadTolerance = 0.01;

//! An AC load is asked for (above 0.01 W) of a configuration that is not
//! one with parallel compression.
bool AcLoadAsked(const example::ExamplePoint& p)
{
    return p.Cycle != BOOSTER_PARALLEL && p.Inputs.QeReqIT > 0.01;
}

void SweepChecks::CheckThirdStageLevel(const example::ExamplePoint& p, const LevelReadout& r, const ExportedPoints& P,
                                       const ExportedPoints& T, const StageResults& it, double NodeTolerance)
{
    using namespace third_stage;
    const ExportedPoints& H = r.H;
    const ExportedPoints& m = r.m;
    const double acLoad = AcLoadAsked(p) ? p.Inputs.QeReqIT : 0.0;
    // Compressors that are off at this level carry no power and no capacity.
    if (!(m[ItSuction] > 0.0)) {
        EXPECT_EQ(it.WComp, 0.0) << "IT power without IT flow";
        EXPECT_EQ(it.Qe, 0.0) << "IT capacity without IT flow";
        for (int i = 0; i < it.CompressorsWritten(); ++i) {
            EXPECT_EQ(it.CompCap[i], 0.0) << "IT compressor " << i << " has a capacity without IT flow";
        }
        return;
    }
    EXPECT_GT(it.WComp, 0.0) << "IT flow without IT power";
    const double scale = std::max(acLoad, std::fabs(it.Qe)) + 1.0;
    if (acLoad > 0.0) {
        // The AC valve keeps the liquid's enthalpy; the evaporator's heat is
        // the stage's capacity; the suction line only gains heat.
        EXPECT_LE(m[AcEvaporatorIn] * std::fabs(H[AcEvaporatorIn] - H[Liquid]), NodeTolerance * scale) << "AC valve";
        EXPECT_NEAR(it.Qe, m[AcEvaporatorIn] * (H[AcEvaporatorOut] - H[AcEvaporatorIn]), NodeTolerance * scale)
            << "AC evaporator";
        EXPECT_GE(H[ItSuction], H[AcEvaporatorOut] - 1e-6 * std::fabs(H[AcEvaporatorOut])) << "IT suction line";
        for (const Node& n : AcStageNodes(r)) {
            double flow = 0.0;
            for (const Stream& s : n.streams)
                flow = std::max(flow, m[static_cast<std::size_t>(s.point)]);
            EXPECT_LE(std::fabs(MassImbalance(n, m)), NodeTolerance * flow + 1e-9) << n.name << " mass";
            if (n.energy) {
                EXPECT_LE(std::fabs(EnergyImbalance(n, H, m)), NodeTolerance * scale) << n.name << " energy";
            }
        }
    } else if (p.Cycle == BOOSTER_PARALLEL) {
        // The parallel stage's capacity is the flash gas it takes times the
        // receiver's latent heat at the quality it enters with.
        EXPECT_NEAR(it.Qe, m[ItSuction] * (H[7] - H[8]), NodeTolerance * scale) << "parallel stage capacity";
    }
    // The power matches the flow it moves: the isentropic efficiency lies
    // within what compressor maps give.
    const double eta =
        IsentropicEfficiency(r744, T[ItSuction], P[ItSuction], H[ItSuction], P[ItDischarge], m[ItSuction], it.WComp);
    EXPECT_GE(eta, 0.45) << "IT isentropic efficiency, power " << it.WComp << " W for " << m[ItSuction] << " kg/s";
    EXPECT_LE(eta, 0.9) << "IT isentropic efficiency, power " << it.WComp << " W for " << m[ItSuction] << " kg/s";
}

WeightedPoint SweepChecks::CheckPoint(std::int32_t id, const example::ExamplePoint& p, double ambC,
                                      double NodeTolerance, bool ThirdStage)
{
    const std::int32_t cycle = p.Cycle;
    const bool booster = cycle == STANDARD_BOOSTER || cycle == BOOSTER_PARALLEL;
    const bool hasIt = cycle == STANDARD_BOOSTER || cycle == BOOSTER_PARALLEL || cycle == TAVRIN_QVI_ECO;
    const double load = std::max(p.Inputs.QeReqLT, 0.0) + std::max(p.Inputs.QeReqMT, 0.0);
    const bool thirdStage = ThirdStage && (AcLoadAsked(p) || cycle == BOOSTER_PARALLEL);
    const double acLoad = AcLoadAsked(p) ? p.Inputs.QeReqIT : 0.0;
    WeightedPoint w;
    w.ambC = ambC;
    ThirdStageLevel itLevels[3];
    ThirdStageLevel mtLevels[3];
    ThirdStageLevel ltLevels[3];
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        StageResults lt, mt, it;
        const std::int32_t stLt = S.Results(id, CSOLVER_STAGE_LT, level, lt);
        const std::int32_t stMt = S.Results(id, CSOLVER_STAGE_MT, level, mt);
        const std::int32_t stIt = hasIt ? S.Results(id, CSOLVER_STAGE_IT, level, it) : CSOLVER_SUCCESS;
        EXPECT_TRUE(Usable(stLt) && Usable(stMt) && Usable(stIt)) << stLt << " " << stMt << " " << stIt;
        if (!hasIt && ThirdStage && AcLoadAsked(p)) {
            // A configuration without a third stage says that it leaves the
            // AC load unserved.
            StageResults none;
            EXPECT_EQ(S.Results(id, CSOLVER_STAGE_IT, level, none), CSOLVER_INVALID_STAGE);
            EXPECT_TRUE(stMt != CSOLVER_SUCCESS || (mt.Warnings & WarnCapTooLow) != 0)
                << "an AC load of " << acLoad << " W left out unreported";
        }
        LevelReadout r;
        ExportedPoints P{}, T{};
        const std::int32_t stPoints[] = {F.GetStatePoints(id, 1, level, CSOLVER_MAX_STATE_POINTS, r.H.data()),
                                         F.GetStatePoints(id, 2, level, CSOLVER_MAX_STATE_POINTS, P.data()),
                                         F.GetStatePoints(id, 3, level, CSOLVER_MAX_STATE_POINTS, T.data()),
                                         F.GetStatePoints(id, 4, level, CSOLVER_MAX_STATE_POINTS, r.m.data())};
        if (std::any_of(std::begin(stPoints), std::end(stPoints), [](std::int32_t st) { return st != 0; })) {
            ADD_FAILURE() << "state points unavailable";
            return w;
        }

        // Heat-loss shares of the compressors that ran.
        const std::pair<const char*, const StageResults*> stages[] = {{"LT", &lt}, {"MT", &mt}, {"IT", &it}};
        for (const auto& [name, s] : stages) {
            if (s == &it && !hasIt)
                continue;
            EXPECT_GE(s->fQ, 0.0) << name;
            EXPECT_LT(s->fQ, 100.0) << name;
            EXPECT_TRUE(std::isfinite(s->COP) && std::isfinite(s->WComp) && std::isfinite(s->Qe)) << name;
            if (thirdStage) {
                // Nothing a stage reports is negative: capacities, powers,
                // run time and the capacity entries of its compressors.
                for (const double v : {s->Qe, s->QComp, s->WComp, s->WFan, s->PackCompCap, s->runTime})
                    EXPECT_TRUE(std::isfinite(v) && v >= 0.0) << name << " " << v;
                EXPECT_LE(s->runTime, 1.0) << name;
                for (int i = 0; i < s->CompressorsWritten(); ++i)
                    EXPECT_GE(s->CompCap[i], 0.0) << name << " compressor " << i;
            }
            // A COP is never negative, nor a negative zero that prints as -0.000.
            EXPECT_FALSE(std::signbit(s->COP)) << name << " COP " << s->COP;
        }
        mtLevels[level] = {mt.runTime, mt.Qe, mt.WComp};
        ltLevels[level] = {lt.runTime, lt.Qe, lt.WComp};
        itLevels[level] = {it.runTime, it.Qe, it.WComp};
        r.shaftLT_W = Shaft(lt.WComp, lt.fQ);
        r.shaftMT_W = Shaft(mt.WComp, mt.fQ);
        r.shaftIT_W = hasIt ? Shaft(it.WComp, it.fQ) : 0.0;

        // A point that carries flow has its state: the caller draws and
        // balances it.
        for (std::size_t n = 0; n < CSOLVER_MAX_STATE_POINTS; ++n) {
            if (r.m[n] > 0.0) {
                EXPECT_TRUE(std::isfinite(r.H[n]) && r.H[n] > -1e99 && std::isfinite(P[n]) && P[n] > 0.0 &&
                            std::isfinite(T[n]) && T[n] > 0.0)
                    << "point " << n << " carries " << r.m[n] << " kg/s without a state: h " << r.H[n] << " J/kg, p "
                    << P[n] << " Pa, T " << T[n] << " K";
            }
        }
        // Each point the cycle sets is one R744 state.
        for (std::size_t n = 0; n < CSOLVER_MAX_STATE_POINTS; ++n) {
            // The condensing-unit cycle sets its points whether or not
            // they carry flow (not 16-18, 21-23, 31-33).
            const bool setWithoutFlow = cycle == COND_UNIT_QVI &&
                                        (n <= 15 || n == 19 || n == 20 || (n >= 24 && n <= 30) || (n >= 34 && n <= 36));
            if (r.H[n] < -1e99 || !(P[n] > 0.0) || (r.m[n] <= 0.0 && !setWithoutFlow))
                continue;
            // Within 1 mK of the wrapper's inversion or of the forward
            // equation (the two differ by up to 2 mK between themselves).
            const double Tinv = TemperatureOf(r744, r.H[n], P[n]);
            const double Tfwd = TemperatureFromHP(r744, r.H[n], P[n]);
            EXPECT_LE(std::min(std::fabs(T[n] - Tinv), std::fabs(T[n] - Tfwd)), 1e-3)
                << "point " << n << ": T " << T[n] << " K, h " << r.H[n] << " J/kg, p " << P[n] << " Pa, T(h, p) "
                << Tfwd << " K";
        }

        for (std::size_t n = 0; n < CSOLVER_MAX_STATE_POINTS && thirdStage; ++n) {
            EXPECT_TRUE(std::isfinite(r.m[n]) && r.m[n] >= 0.0) << "point " << n << " mass flow " << r.m[n];
        }
        // A compressor whose suction is wet says so: the LT (27), MT (0)
        // and IT (22) compressors.
        const std::pair<int, const StageResults*> suctions[] = {{27, &lt}, {0, &mt}, {22, &it}};
        for (const auto& [point, s] : suctions) {
            const auto k = static_cast<std::size_t>(point);
            if ((s == &it && !hasIt) || !(r.m[k] > 0.0) || !(P[k] > 0.0))
                continue;
            if (WetAt(r744, r.H[k], P[k])) {
                EXPECT_NE(s->Warnings & WarnSuperheatTooLow, 0)
                    << "wet suction at point " << point << ": h " << r.H[k] << " J/kg, p " << P[k] << " Pa";
            }
        }
        if (thirdStage && hasIt)
            CheckThirdStageLevel(p, r, P, T, it, NodeTolerance);

        // Nodes: mass within NodeTolerance (0.1 % unless a sweep says
        // otherwise) of the largest flow through the node, energy within it
        // of the load.
        const std::vector<Node> nodes = booster                  ? BoosterNodes(r, cycle == BOOSTER_PARALLEL)
                                        : cycle == COND_UNIT_QVI ? CondUnitNodes(r)
                                                                 : TwoStageNodes(r);
        // Every level is one cycle: the nodes joining the LT and MT packs
        // balance at the bracket levels as at the weighted one. Only the
        // booster's MT suction at a bracket of a pack that falls short of
        // its load is left out where that bracket's MT evaporators would
        // take a negative flow: no operating point, the time it runs 0.
        const bool noOperatingBracket = booster && level != 0 && r.m[12] < 0.0 && mt.runTime == 0.0;
        for (const Node& n : nodes) {
            if (noOperatingBracket && n.name == "MT suction")
                continue;
            double flow = 0.0;
            for (const Stream& s : n.streams)
                flow = std::max(flow, r.m[static_cast<std::size_t>(s.point)] * std::fabs(s.sign));
            EXPECT_LE(std::fabs(MassImbalance(n, r.m)), NodeTolerance * flow + 1e-9) << n.name << " mass";
            if (n.energy) {
                EXPECT_LE(std::fabs(EnergyImbalance(n, r.H, r.m)), NodeTolerance * (load + acLoad))
                    << n.name << " energy";
            }
        }
        if (cycle == COND_UNIT_QVI) {
            // The compressors lose heat, never gain it; the LT discharge gas
            // is cooled on its way to the MT suction, never heated, and never
            // below the ambient air that cools it.
            for (const auto& [name, s] : stages) {
                if (s != &it) {
                    EXPECT_GE(s->QComp, 0.0) << name;
                }
            }
            if (r.m[28] > 0.0) {
                EXPECT_LE(r.H[30], r.H[29] + 1e-6 * std::fabs(r.H[29])) << "LT desuperheating";
                EXPECT_GE(T[30], std::min(T[29], p.Inputs.Tamb) - 1e-3) << "LT desuperheating";
            }
        }
        // The evaporators give what the stages report: LT its own capacity
        // at every level; MT its own evaporators' heat plus the heat the LT
        // flow brings.
        const double QeLtPoints = r.m[25] * (r.H[26] - r.H[25]);
        EXPECT_NEAR(lt.Qe, QeLtPoints, NodeTolerance * load) << "LT evaporators";
        const double QeMtOwn = r.m[12] * (r.H[13] - r.H[12]);

        if (level == 0) {
            // A stage that delivers less than 99 % of its load says so.
            const bool ltShort = p.Inputs.QeReqLT > 0.0 && lt.Qe < 0.99 * p.Inputs.QeReqLT;
            const bool mtShort = p.Inputs.QeReqMT > 0.0 && QeMtOwn < 0.99 * p.Inputs.QeReqMT;
            if (ltShort) {
                EXPECT_TRUE(lt.Warnings != 0 || stLt != CSOLVER_SUCCESS) << "LT delivers " << lt.Qe << " W";
            }
            if (mtShort) {
                EXPECT_TRUE(mt.Warnings != 0 || stMt != CSOLVER_SUCCESS) << "MT delivers " << QeMtOwn << " W";
            }
            // The MT evaporators take the MT load and nothing beyond.
            EXPECT_LE(QeMtOwn, p.Inputs.QeReqMT + NodeTolerance * load) << "MT evaporators";
            double acServed = 0.0;
            if (acLoad > 0.0 && hasIt) {
                // The AC stage meets its load, never more; falling short is
                // said by its status or a warning.
                EXPECT_LE(it.Qe, (1.0 + AcLoadTolerance) * acLoad) << "AC stage delivers " << it.Qe << " W";
                const bool acShort = it.Qe < (1.0 - AcLoadTolerance) * acLoad;
                if (acShort) {
                    EXPECT_TRUE(stIt != CSOLVER_SUCCESS || (it.Warnings & WarnCapTooLow) != 0)
                        << "AC stage delivers " << it.Qe << " W of " << acLoad << " W unreported";
                }
                w.acShort = acShort || stIt != CSOLVER_SUCCESS;
                acServed = stIt == CSOLVER_SUCCESS ? it.Qe : 0.0;
            }
            const double power = lt.WComp + mt.WComp + mt.WFan + lt.WFan + (hasIt ? it.WComp : 0.0);
            w.shortfall = ltShort || mtShort;
            w.valid = power > 0.0;
            if (w.valid)
                w.plantCop = (lt.Qe + QeMtOwn + acServed) / power;
        }
    }
    // Every stage's maximum and minimum levels share the time between them,
    // and their time average is the weighted level, in capacity as in power:
    // a caller that reads the levels reads the result they are the levels
    // of.
    const std::tuple<const char*, const ThirdStageLevel*, double> levelled[] = {
        {"MT", mtLevels, 0.0}, {"LT", ltLevels, 0.0}, {"IT", hasIt ? itLevels : nullptr, acLoad}};
    for (const auto& [name, levels, scale] : levelled) {
        if (levels == nullptr)
            continue;
        const ThirdStageLevel& wt = levels[0];
        const ThirdStageLevel& hi = levels[1];
        const ThirdStageLevel& lo = levels[2];
        EXPECT_NEAR(hi.runTime + lo.runTime, 1.0, 1e-9) << name << " run times";
        EXPECT_NEAR(hi.runTime * hi.Qe_W + lo.runTime * lo.Qe_W, wt.Qe_W, NodeTolerance * (scale + wt.Qe_W) + 1.0)
            << name << " capacity of the levels: " << hi.Qe_W << " W for " << hi.runTime << ", " << lo.Qe_W << " W for "
            << lo.runTime;
        EXPECT_NEAR(hi.runTime * hi.WComp_W + lo.runTime * lo.WComp_W, wt.WComp_W, NodeTolerance * wt.WComp_W + 1.0)
            << name << " power of the levels: " << hi.WComp_W << " W for " << hi.runTime << ", " << lo.WComp_W
            << " W for " << lo.runTime;
    }
    return w;
}

TEST_P(CycleSweep, BalancesStatesAndTrends)
{
    const SweepRow& row = GetParam();
    const std::int32_t id = S.Create(example::DesignPoint(row.cycle));
    ASSERT_GE(id, 0);
    std::vector<WeightedPoint> weighted;
    const int steps = static_cast<int>(std::lround((row.toC - row.fromC) / row.stepK));
    for (int k = 0; k <= steps; ++k) {
        const double ambC = row.fromC + k * row.stepK;
        SCOPED_TRACE(std::to_string(ambC) + " °C ambient");
        const example::ExamplePoint p = PointAt(row.cycle, row.load, ambC);
        const std::int32_t status = S.Calculate(id, p.Inputs);
        ASSERT_EQ(status, CSOLVER_SUCCESS);
        weighted.push_back(CheckPoint(id, p, ambC));
    }
    // The plant COP never rises by more than 0.5 % from one ambient to the
    // next where both points meet their loads.
    for (std::size_t k = 1; k < weighted.size(); ++k) {
        const WeightedPoint& a = weighted[k - 1];
        const WeightedPoint& b = weighted[k];
        if (!a.valid || !b.valid || a.shortfall || b.shortfall)
            continue;
        EXPECT_LE(b.plantCop, a.plantCop * 1.005)
            << "plant COP " << a.plantCop << " at " << a.ambC << " °C, " << b.plantCop << " at " << b.ambC << " °C";
    }
    EXPECT_EQ(F.ProjectClose(id), CSOLVER_SUCCESS);
}

INSTANTIATE_TEST_SUITE_P(EveryConfigurationAndLoad, CycleSweep, ::testing::ValuesIn(SweepRows()), RowName);

//! One row of the third stage: a configuration, its IT compressors (products
//! of the stand-in catalogue) and its AC load, W; for parallel compression
//! the share of the flash gas its compressors may take instead.
struct ThirdStageRow {
    std::int32_t cycle;
    const char* itName;
    std::vector<std::int32_t> it;
    double acLoad_W;
    double parallelShare = 0.0;
};

void PrintTo(const ThirdStageRow& r, std::ostream* os)
{
    *os << "configuration " << r.cycle << ", " << r.itName << ", AC " << r.acLoad_W << " W, share " << r.parallelShare;
}

std::string ThirdStageRowName(const ::testing::TestParamInfo<ThirdStageRow>& info)
{
    const ThirdStageRow& r = info.param;
    std::ostringstream s;
    s << "config" << r.cycle << "_" << r.itName;
    if (r.cycle == BOOSTER_PARALLEL)
        s << "_share" << static_cast<int>(std::lround(r.parallelShare * 100.0));
    else
        s << "_AC" << static_cast<int>(r.acLoad_W / 1e3) << "kW";
    return s.str();
}

//! IT compressor sets: none, one and two of fixed speed (4.5 and 9 m3/h), one
//! and two of variable speed (18 and 9 m3/h).
struct ItSet {
    const char* name;
    std::vector<std::int32_t> products;
};
const ItSet ItSets[] = {{"noIT", {}},
                        {"fixed2001", {2001}},
                        {"fixed2005x2", {2005, 2005}},
                        {"variable2011", {2011}},
                        {"variable2011and2007", {2011, 2007}}};

std::vector<ThirdStageRow> AcRows(std::int32_t cycle)
{
    std::vector<ThirdStageRow> rows;
    for (const ItSet& set : ItSets)
        for (const double ac : {5e3, 20e3, 40e3})
            rows.push_back({cycle, set.name, set.products, ac});
    return rows;
}

//! Configurations that have no third stage, asked for an AC load.
std::vector<ThirdStageRow> UnservedAcRows()
{
    std::vector<ThirdStageRow> rows;
    for (const std::int32_t cycle : {TAVRIN_QVI_FLASHTANK, COND_UNIT_QVI})
        for (const double ac : {5e3, 20e3, 40e3})
            rows.push_back({cycle, "none", {}, ac});
    return rows;
}

//! Each parallel compressor kind (fixed and variable speed, small and large)
//! with the whole flash gas and with half of it open to it.
std::vector<ThirdStageRow> ParallelRows()
{
    std::vector<ThirdStageRow> rows;
    const ItSet kinds[] = {{"fixed2001", {2001}},
                           {"fixed2005", {2005}},
                           {"variable2003", {2003}},
                           {"variable2011", {2011}},
                           {"fixed2005x2", {2005, 2005}}};
    for (const ItSet& kind : kinds)
        for (const double share : {1.0, 0.5})
            rows.push_back({BOOSTER_PARALLEL, kind.name, kind.products, 0.0, share});
    return rows;
}

//! The design point of Row's configuration at the ambient, load and AC
//! evaporating temperature, with Row's IT compressors.
example::ExamplePoint ThirdStagePoint(const ThirdStageRow& Row, TLoad load, double ambC, double TeAcC)
{
    example::ExamplePoint p = PointAt(Row.cycle, load, ambC);
    p.Stages.erase(std::remove_if(p.Stages.begin(), p.Stages.end(),
                                  [](const example::StageProducts& s) { return s.Stage == CSOLVER_STAGE_IT; }),
                   p.Stages.end());
    if (!Row.it.empty())
        p.Stages.push_back({CSOLVER_STAGE_IT, Row.it});
    p.Inputs.TeAC = T0 + TeAcC;
    p.Inputs.QeReqIT = Row.cycle == BOOSTER_PARALLEL ? Row.parallelShare : Row.acLoad_W;
    return p;
}

//! The point without its third stage, to compare the plant with: the same
//! configuration without the AC load at the receiver temperature the AC stage
//! imposes (1 K above its evaporating temperature), or for parallel
//! compression the standard booster.
example::ExamplePoint ReferencePoint(const example::ExamplePoint& p)
{
    example::ExamplePoint ref = p;
    if (p.Cycle == BOOSTER_PARALLEL) {
        ref = example::DesignPoint(STANDARD_BOOSTER, p.Inputs.Tamb);
        ref.Inputs.QeReqLT = p.Inputs.QeReqLT;
        ref.Inputs.QeReqMT = p.Inputs.QeReqMT;
        return ref;
    }
    ref.Inputs.QeReqIT = 0.0;
    ref.Inputs.Tinterm = std::max(p.Inputs.Tinterm, p.Inputs.TeAC + 1.0);
    return ref;
}

class ThirdStageSweep : public SweepChecks, public ::testing::WithParamInterface<ThirdStageRow> {};

//! Nodes of the rows with a third stage balance within 0.5 % of the node's
//! largest flow or of the load.
constexpr double ThirdStageNodeTolerance = 5e-3;
//! The plant with its third stage may lose this share of the COP of the plant
//! without it.
constexpr double ThirdStageCopLoss = 0.03;

TEST_P(ThirdStageSweep, BalancesLoadsAndPlantCop)
{
    const ThirdStageRow& row = GetParam();
    const example::ExamplePoint design = ThirdStagePoint(row, TLoad::Full, 32.0, 5.0);
    const std::int32_t id = S.Create(design);
    const std::int32_t refId = S.Create(ReferencePoint(design));
    ASSERT_GE(id, 0);
    ASSERT_GE(refId, 0);
    // Configurations with an AC stage at three AC evaporating temperatures;
    // the others (parallel compression, no third stage) at one, since it
    // changes nothing for them, and without a plant to compare with where
    // the AC load is left unserved.
    const bool acStage = row.cycle == STANDARD_BOOSTER || row.cycle == TAVRIN_QVI_ECO;
    const bool compared = acStage || row.cycle == BOOSTER_PARALLEL;
    const std::vector<double> evaporatingTemperatures =
        acStage ? std::vector<double>{0.0, 5.0, 10.0} : std::vector<double>{5.0};
    for (const double TeAcC : evaporatingTemperatures) {
        for (const TLoad load : {TLoad::Full, TLoad::Partial30}) {
            for (double ambC = 0.0; ambC <= 45.0; ambC += 5.0) {
                SCOPED_TRACE(std::string(LoadName(load)) + " load, TeAC " + std::to_string(TeAcC) + " °C, " +
                             std::to_string(ambC) + " °C ambient");
                const example::ExamplePoint p = ThirdStagePoint(row, load, ambC, TeAcC);
                ASSERT_EQ(S.Calculate(id, p.Inputs), CSOLVER_SUCCESS);
                const WeightedPoint w = CheckPoint(id, p, ambC, ThirdStageNodeTolerance, true);
                if (!compared)
                    continue;
                const example::ExamplePoint ref = ReferencePoint(p);
                ASSERT_EQ(S.Calculate(refId, ref.Inputs), CSOLVER_SUCCESS);
                const WeightedPoint wRef = CheckPoint(refId, ref, ambC, ThirdStageNodeTolerance, true);
                if (w.valid && wRef.valid && !w.shortfall && !w.acShort && !wRef.shortfall) {
                    EXPECT_GE(w.plantCop, (1.0 - ThirdStageCopLoss) * wRef.plantCop)
                        << "plant COP " << w.plantCop << " with the third stage, " << wRef.plantCop << " without";
                }
            }
        }
    }
    EXPECT_EQ(F.ProjectClose(id), CSOLVER_SUCCESS);
    EXPECT_EQ(F.ProjectClose(refId), CSOLVER_SUCCESS);
}

INSTANTIATE_TEST_SUITE_P(Configuration1, ThirdStageSweep, ::testing::ValuesIn(AcRows(STANDARD_BOOSTER)),
                         ThirdStageRowName);
INSTANTIATE_TEST_SUITE_P(Configuration3, ThirdStageSweep, ::testing::ValuesIn(AcRows(TAVRIN_QVI_ECO)),
                         ThirdStageRowName);
INSTANTIATE_TEST_SUITE_P(ParallelCompression, ThirdStageSweep, ::testing::ValuesIn(ParallelRows()), ThirdStageRowName);
INSTANTIATE_TEST_SUITE_P(WithoutThirdStage, ThirdStageSweep, ::testing::ValuesIn(UnservedAcRows()), ThirdStageRowName);

//! A band of ambients in 0.5 K steps where a switch in the plant lies: the
//! economiser injection with a large AC load at high ambients, where the
//! bracketing combinations differ in their receiver quality, and parallel
//! compression around the ambients where its compressor switches on.
struct SwitchBandRow {
    ThirdStageRow row;
    std::vector<double> evaporatingTemperatures;
    std::vector<double> loadShares;
    double fromC;
    double toC;
    //! Step of the ambient, K.
    double stepK = 0.5;
};

void PrintTo(const SwitchBandRow& b, std::ostream* os)
{
    PrintTo(b.row, os);
    *os << ", " << b.fromC << " to " << b.toC << " °C in " << b.stepK << " K steps";
}

//! The 0.1 K band of the speed-controlled parallel compressor, °C: 30 to
//! 45 °C, and under the sanitizers the stretch around 35 °C where the speed
//! search once left the switch unfound.
#if defined(__SANITIZE_ADDRESS__)
constexpr double FineBandFromC = 34.0;
constexpr double FineBandToC = 36.0;
#else
constexpr double FineBandFromC = 30.0;
constexpr double FineBandToC = 45.0;
#endif

std::vector<SwitchBandRow> SwitchBandRows()
{
    std::vector<SwitchBandRow> rows;
    for (const ItSet& set : ItSets)
        rows.push_back({{TAVRIN_QVI_ECO, set.name, set.products, 40e3}, {0.0, 5.0}, {1.0}, 38.0, 45.0});
    for (const double share : {1.0, 0.5})
        rows.push_back({{BOOSTER_PARALLEL, "fixed2005", {2005}, 0.0, share}, {5.0}, {1.0, 0.6}, 30.0, 45.0});
    for (const double share : {1.0, 0.5})
        rows.push_back({{BOOSTER_PARALLEL, "fixed2005x2", {2005, 2005}, 0.0, share}, {5.0}, {1.0, 0.6}, 30.0, 45.0});
    // A small fixed-speed compressor with half the flash gas: the speed search
    // settles short of the load where the compressor switches with the speed.
    rows.push_back({{BOOSTER_PARALLEL, "fixed2001", {2001}, 0.0, 0.5}, {5.0}, {1.0, 0.6}, 30.0, 45.0});
    // Speed-controlled compressors with the whole or half the flash gas, at
    // full and part load, in 0.1 K steps, where the speed search settles on
    // stretches a 0.5 K step passes over. The bypass share's balance takes its
    // LT and liquid-injection shares from the evaluation before and the
    // compressor's speed from the rating before: unless each evaluation
    // settles, the point depends on the path of the search, and the search
    // for the parallel switch left it unfound on scattered ambients. A search
    // with the parallel compressors held running that settles short of the
    // load keeps the point found before it, and a converted run that misses
    // the load searches on with converted runs: either left the switch
    // unfound on this band as well.
    const ItSet variableSets[] = {{"variable2003", {2003}},
                                  {"variable2007", {2007}},
                                  {"variable2011", {2011}},
                                  {"variable2015", {2015}},
                                  {"variable2011and2007", {2011, 2007}}};
    for (const ItSet& set : variableSets)
        for (const double share : {1.0, 0.5})
            rows.push_back({{BOOSTER_PARALLEL, set.name, set.products, 0.0, share},
                            {5.0},
                            {1.0, 0.6},
                            FineBandFromC,
                            FineBandToC,
                            0.1});
    return rows;
}

std::string SwitchBandRowName(const ::testing::TestParamInfo<SwitchBandRow>& info)
{
    return ThirdStageRowName({info.param.row, info.index});
}

class SwitchBandSweep : public SweepChecks, public ::testing::WithParamInterface<SwitchBandRow> {};

TEST_P(SwitchBandSweep, MtStageMeetsItsLoadOrSaysSo)
{
    const SwitchBandRow& band = GetParam();
    const std::int32_t id = S.Create(ThirdStagePoint(band.row, TLoad::Full, 32.0, 5.0));
    ASSERT_GE(id, 0);
    const int steps = static_cast<int>(std::lround((band.toC - band.fromC) / band.stepK));
    for (const double TeAcC : band.evaporatingTemperatures) {
        for (const double loadShare : band.loadShares) {
            for (int k = 0; k <= steps; ++k) {
                const double ambC = band.fromC + band.stepK * k;
                SCOPED_TRACE("load share " + std::to_string(loadShare) + ", TeAC " + std::to_string(TeAcC) + " °C, " +
                             std::to_string(ambC) + " °C ambient");
                example::ExamplePoint p = ThirdStagePoint(band.row, TLoad::Full, ambC, TeAcC);
                p.Inputs.QeReqLT *= loadShare;
                p.Inputs.QeReqMT *= loadShare;
                ASSERT_EQ(S.Calculate(id, p.Inputs), CSOLVER_SUCCESS);
                CheckPoint(id, p, ambC, ThirdStageNodeTolerance, true);
                StageResults mt[3];
                ExportedPoints H{}, m{};
                for (int level = 0; level < 3; ++level) {
                    EXPECT_TRUE(Usable(S.Results(id, CSOLVER_STAGE_MT, level, mt[level])));
                    EXPECT_GE(mt[level].runTime, 0.0) << "MT run time, level " << level;
                    EXPECT_LE(mt[level].runTime, 1.0) << "MT run time, level " << level;
                }
                ASSERT_EQ(F.GetStatePoints(id, CSOLVER_PROP_ENTHALPY, 0, CSOLVER_MAX_STATE_POINTS, H.data()), 0);
                ASSERT_EQ(F.GetStatePoints(id, CSOLVER_PROP_MASS_FLOW, 0, CSOLVER_MAX_STATE_POINTS, m.data()), 0);
                // The MT evaporators get their load within 1 %, or the MT
                // stage says that its capacity is too low.
                const double QeMtOwn =
                    m[CSOLVER_POINT_MT_EVAP_IN] * (H[CSOLVER_POINT_MT_EVAP_OUT] - H[CSOLVER_POINT_MT_EVAP_IN]);
                if ((mt[0].Warnings & WarnCapTooLow) == 0) {
                    EXPECT_NEAR(QeMtOwn, p.Inputs.QeReqMT, 0.01 * p.Inputs.QeReqMT) << "MT evaporators";
                }
                if (band.row.cycle == BOOSTER_PARALLEL) {
                    EXPECT_EQ(mt[0].Warnings & WarnTcNotFound, 0) << "the parallel switch was not found";
                }
            }
        }
    }
    EXPECT_EQ(F.ProjectClose(id), CSOLVER_SUCCESS);
}

INSTANTIATE_TEST_SUITE_P(EconomiserAndParallel, SwitchBandSweep, ::testing::ValuesIn(SwitchBandRows()),
                         SwitchBandRowName);

//! One case of the stage-load sweep of a configuration: its design loads at
//! a share, or other LT compressors (stand-in catalogue products) for another
//! LT load. Each configuration is swept over the ambient, without an AC load
//! and, where it has an AC stage, with 10 kW of AC at several AC evaporating
//! temperatures served by one fixed-speed IT compressor.
struct StageLoadCase {
    const char* name;
    //! LT compressors; empty: the design point's.
    std::vector<std::int32_t> ltProducts;
    //! Share of the design point's MT load, and of its LT load unless
    //! ltLoad_W (W) is above 0.
    double loadShare;
    double ltLoad_W;
    //! The MT pack of smaller compressors (SmallMtCompressors) in place of
    //! the design point's.
    bool smallMtCompressors = false;
};

//! MT compressors of Cycle smaller than its design point's, three or four
//! of them, so that the MT pack brackets its load between running
//! combinations or runs on and off (stand-in catalogue products).
std::vector<std::int32_t> SmallMtCompressors(std::int32_t Cycle)
{
    switch (Cycle) {
    case TAVRIN_QVI_ECO: return {6003, 6003, 6001};
    case TAVRIN_QVI_FLASHTANK: return {5003, 5003, 5003};
    default: return {1019, 1017, 1017, 1017};
    }
}

const StageLoadCase StageLoadCases[] = {
    {"design loads", {}, 1.0, 0.0},
    {"60 % of the design loads", {}, 0.6, 0.0},
    {"30 % of the design loads", {}, 0.3, 0.0},
    // One variable-speed LT compressor (30 to 90 Hz) within its speed range
    // and below its least speed, where it must run on and off; a fixed-speed
    // compressor beside it that must run on and off while the variable-speed
    // one carries the rest.
    {"variable-speed LT compressor 4011 at 5 kW", {4011}, 1.0, 5e3},
    {"variable-speed LT compressor 4011 at 1 kW", {4011}, 1.0, 1e3},
    {"LT compressors 4011 (variable speed) and 3005 at 10 kW", {4011, 3005}, 1.0, 10e3},
    // A variable-speed compressor beside a fixed-speed one, or two of them,
    // whose least capacities together lie above the load: the LT stage
    // cycles them or runs the variable-speed one alone, and the balance must
    // run them so, not the fixed-speed one in full beside the other at its
    // least speed.
    {"LT compressors 4003 (variable speed) and 3005 at 5 kW, half the MT load", {4003, 3005}, 0.5, 5e3},
    {"LT compressors 4011 (variable speed) and 3003 at 10 kW", {4011, 3003}, 1.0, 10e3},
    {"LT compressors 4007 and 4007 (variable speed) at 7.5 kW, 75 % of the MT load", {4007, 4007}, 0.75, 7.5e3},
    {"variable-speed LT compressor 4011 at 3 kW, 30 % of the MT load", {4011}, 0.3, 3e3},
    {"LT compressors 4011 (variable speed) and 3007 at 6 kW, 30 % of the MT load", {4011, 3007}, 0.3, 6e3},
    // Smaller MT compressors: the MT pack brackets its load between one of
    // them and all off, or between one and two, and the search may end on
    // its all-off bracket.
    {"smaller MT compressors", {}, 1.0, 0.0, true},
    // One fixed-speed compressor that falls short of 10 kW at high ambients,
    // where the flash tank floats warm.
    {"LT compressor 3004 at 10 kW", {3004}, 1.0, 10e3},
};

//! Ambients of a stage sweep, °C, in steps of stepK (K).
struct AmbientRange {
    double fromC;
    double toC;
    double stepK;
};

//! Ambients of the stage-load sweep: -10 to 45 °C in 5 K steps, and in
//! 10 K steps under the sanitizers.
#if defined(__SANITIZE_ADDRESS__)
constexpr AmbientRange StageLoadAmbients = {-10.0, 40.0, 10.0};
#else
constexpr AmbientRange StageLoadAmbients = {-10.0, 45.0, 5.0};
#endif
//! The AC load of the rows with an AC stage, W, and its IT compressor.
constexpr double StageLoadAc_W = 10e3;
constexpr std::int32_t StageLoadItCompressor = 2005;
//! Share of its load within which a stage meets it.
constexpr double StageLoadTolerance = 0.01;
//! Two LT evaporator inlets this close (J/kg) give the LT stage the same
//! liquid: its capacity and power agree within StageLiquidAgreement.
constexpr double SameLtLiquid_J_kg = 100.0;
constexpr double StageLiquidAgreement = 0.005;

//! Warnings that say why a stage falls short of its load: its capacity is too
//! low, no condensing or evaporating point was found, its compressors run
//! outside their envelope. Others (the pack cycles on and off, its levels are
//! estimated from the nearest step, the receiver was raised, its compressors
//! run above the capacity of the load) say nothing about it.
constexpr std::int32_t ShortfallWarnings = (1 << CSOLVER_WARNING_CAP_TOO_LOW) | (1 << CSOLVER_WARNING_TC_NOT_FOUND) |
                                           (1 << CSOLVER_WARNING_TE_NOT_FOUND) | (1 << CSOLVER_WARNING_OUT_OF_ENVELOPE);
constexpr std::int32_t WarnFixedCapNotRespected = 1 << CSOLVER_WARNING_FIXED_CAP_NOT_RESPECTED;

//! What the LT stage of one point of a row gives at the weighted level.
struct LtStagePoint {
    std::string name;
    double hEvapIn_J_kg = 0.0;
    double Qe_W = 0.0;
    double W_W = 0.0;
};

//! The design point of Cycle with LtProducts as its LT compressors and
//! MtProducts as its MT compressors (empty: its own) and, where it has an AC
//! stage, the IT compressor for its AC load.
example::ExamplePoint StageSweepDesign(std::int32_t Cycle, const std::vector<std::int32_t>& LtProducts,
                                       const std::vector<std::int32_t>& MtProducts = {})
{
    example::ExamplePoint design = example::DesignPoint(Cycle, T0 + 32.0);
    for (example::StageProducts& stage : design.Stages) {
        if (stage.Stage == CSOLVER_STAGE_LT && !LtProducts.empty())
            stage.Products = LtProducts;
        if (stage.Stage == CSOLVER_STAGE_MT && !MtProducts.empty())
            stage.Products = MtProducts;
    }
    if (Cycle == STANDARD_BOOSTER || Cycle == TAVRIN_QVI_ECO)
        design.Stages.push_back({CSOLVER_STAGE_IT, {StageLoadItCompressor}});
    return design;
}

//! A point of a stage sweep, named for the trace.
struct StageSweepPoint {
    std::string name;
    example::ExamplePoint point;
    double ambC;
};

//! The points of a stage sweep of Design, in the order an engineer steps
//! through them: without an AC load and, where Design has an AC stage, with
//! StageLoadAc_W at each AC evaporating temperature of TeAcC (°C), at the
//! Ambients.
std::vector<StageSweepPoint> StageSweepPoints(const example::ExamplePoint& Design, const std::vector<double>& TeAcC,
                                              const AmbientRange& Ambients)
{
    const bool acStage = Design.Cycle == STANDARD_BOOSTER || Design.Cycle == TAVRIN_QVI_ECO;
    std::vector<double> evaporatingTemperatures = {std::nan("")};
    if (acStage)
        evaporatingTemperatures.insert(evaporatingTemperatures.end(), TeAcC.begin(), TeAcC.end());
    std::vector<StageSweepPoint> points;
    const int steps = static_cast<int>(std::lround((Ambients.toC - Ambients.fromC) / Ambients.stepK));
    for (const double TeAc : evaporatingTemperatures) {
        for (int k = 0; k <= steps; ++k) {
            const double ambC = Ambients.fromC + k * Ambients.stepK;
            example::ExamplePoint p = Design;
            p.Inputs = example::DesignPoint(Design.Cycle, T0 + ambC).Inputs;
            if (!std::isnan(TeAc)) {
                p.Inputs.QeReqIT = StageLoadAc_W;
                p.Inputs.TeAC = T0 + TeAc;
            }
            const std::string name = (std::isnan(TeAc) ? std::string("no AC") : "TeAC " + std::to_string(TeAc)) + ", " +
                                     std::to_string(ambC) + " °C ambient";
            points.push_back({name, p, ambC});
        }
    }
    return points;
}

//! The checks of the stage sweeps: every level of a point (CheckPoint), and
//! at the weighted level the LT and MT stages meet their loads or say why.
class StageChecks : public SweepChecks {
protected:
    //! Checks the calculated point p of project id at ambC (°C), its nodes
    //! within NodeTolerance (see CheckPoint; 0: the sweeps' own); adds its LT
    //! stage to LtPoints where that meets its load without a warning that
    //! says otherwise.
    void CheckStages(std::int32_t id, const example::ExamplePoint& p, double ambC, const std::string& name,
                     std::vector<LtStagePoint>& LtPoints, double NodeTolerance = 0.0);
    //! An LT stage that gets the same liquid at two points of LtPoints
    //! (whatever the ambient and the AC stage) delivers the same capacity
    //! with the same power.
    static void CheckSameLiquidSameStage(const std::vector<LtStagePoint>& LtPoints);
};

void StageChecks::CheckStages(std::int32_t id, const example::ExamplePoint& p, double ambC, const std::string& name,
                              std::vector<LtStagePoint>& LtPoints, double NodeTolerance)
{
    const bool thirdStage = AcLoadAsked(p) || p.Cycle == BOOSTER_PARALLEL;
    if (!(NodeTolerance > 0.0))
        NodeTolerance = thirdStage ? ThirdStageNodeTolerance : 1e-3;
    CheckPoint(id, p, ambC, NodeTolerance, true);

    StageResults lt, mt;
    const std::int32_t stLt = S.Results(id, CSOLVER_STAGE_LT, CSOLVER_LEVEL_WEIGHTED, lt);
    const std::int32_t stMt = S.Results(id, CSOLVER_STAGE_MT, CSOLVER_LEVEL_WEIGHTED, mt);
    ExportedPoints H{}, m{};
    ASSERT_EQ(F.GetStatePoints(id, CSOLVER_PROP_ENTHALPY, CSOLVER_LEVEL_WEIGHTED, CSOLVER_MAX_STATE_POINTS, H.data()),
              CSOLVER_SUCCESS);
    ASSERT_EQ(F.GetStatePoints(id, CSOLVER_PROP_MASS_FLOW, CSOLVER_LEVEL_WEIGHTED, CSOLVER_MAX_STATE_POINTS, m.data()),
              CSOLVER_SUCCESS);
    const bool ltSaysWhy = (lt.Warnings & ShortfallWarnings) != 0;
    const bool mtSaysWhy = (mt.Warnings & ShortfallWarnings) != 0;
    const bool ltMeetsLoad = std::fabs(lt.Qe - p.Inputs.QeReqLT) <= StageLoadTolerance * p.Inputs.QeReqLT;
    if (stLt == CSOLVER_SUCCESS) {
        // Every LT pack here can run on and off: the LT stage comes down to
        // its load, whatever its compressors' least capacity.
        EXPECT_LE(lt.Qe, (1.0 + StageLoadTolerance) * p.Inputs.QeReqLT)
            << "LT stage delivers " << lt.Qe << " W of " << p.Inputs.QeReqLT << " W at " << lt.WComp << " W, run time "
            << lt.runTime << ", warnings " << example::WarningNames(lt.Warnings);
        // One that falls short says why, and does not say that its
        // compressors run above the capacity of the load.
        EXPECT_TRUE(ltMeetsLoad || ltSaysWhy) << "LT stage delivers " << lt.Qe << " W of " << p.Inputs.QeReqLT
                                              << " W, warnings " << example::WarningNames(lt.Warnings);
        EXPECT_EQ(lt.Warnings & WarnFixedCapNotRespected, 0)
            << "LT stage delivers " << lt.Qe << " W of " << p.Inputs.QeReqLT << " W";
        if (!ltSaysWhy)
            LtPoints.push_back({name, H[CSOLVER_POINT_LT_EVAP_IN], lt.Qe, lt.WComp});
    }
    if (stLt == CSOLVER_SUCCESS && stMt == CSOLVER_SUCCESS && !mtSaysWhy) {
        // The MT evaporators get what the MT stage carries beyond the heat
        // the LT stage brings it: its capacity, its power, and what an LT
        // suction heat exchanger takes from the liquid for its suction gas.
        const double ltSuctionHeat =
            m[CSOLVER_POINT_LT_SUCTION] * (H[CSOLVER_POINT_LT_SUCTION] - H[CSOLVER_POINT_LT_SUCTION_LINE]);
        EXPECT_NEAR(mt.Qe - lt.Qe - lt.WComp - ltSuctionHeat, p.Inputs.QeReqMT, StageLoadTolerance * p.Inputs.QeReqMT)
            << "MT evaporators, warnings " << example::WarningNames(mt.Warnings);
    }
}

void StageChecks::CheckSameLiquidSameStage(const std::vector<LtStagePoint>& LtPoints)
{
    for (std::size_t a = 0; a < LtPoints.size(); ++a) {
        for (std::size_t b = a + 1; b < LtPoints.size(); ++b) {
            const LtStagePoint& x = LtPoints[a];
            const LtStagePoint& y = LtPoints[b];
            if (std::fabs(x.hEvapIn_J_kg - y.hEvapIn_J_kg) > SameLtLiquid_J_kg)
                continue;
            SCOPED_TRACE(x.name + " and " + y.name);
            EXPECT_NEAR(x.Qe_W, y.Qe_W, StageLiquidAgreement * x.Qe_W) << "LT capacity";
            EXPECT_NEAR(x.W_W, y.W_W, StageLiquidAgreement * x.W_W) << "LT power";
        }
    }
}

class StageLoadSweep : public StageChecks, public ::testing::WithParamInterface<std::int32_t> {};

TEST_P(StageLoadSweep, LtAndMtStagesMeetTheirLoadsOrSayWhy)
{
    const std::int32_t cycle = GetParam();
    for (const StageLoadCase& c : StageLoadCases) {
        SCOPED_TRACE(c.name);
        const example::ExamplePoint design = StageSweepDesign(
            cycle, c.ltProducts, c.smallMtCompressors ? SmallMtCompressors(cycle) : std::vector<std::int32_t>{});
        const std::int32_t id = S.Create(design);
        ASSERT_GE(id, 0);
        std::vector<LtStagePoint> ltPoints;
        for (const StageSweepPoint& point : StageSweepPoints(design, {0.0, 5.0, 10.0}, StageLoadAmbients)) {
            SCOPED_TRACE(point.name);
            example::ExamplePoint p = point.point;
            p.Inputs.QeReqLT = c.ltLoad_W > 0.0 ? c.ltLoad_W : p.Inputs.QeReqLT * c.loadShare;
            p.Inputs.QeReqMT *= c.loadShare;
            ASSERT_EQ(S.Calculate(id, p.Inputs), CSOLVER_SUCCESS);
            CheckStages(id, p, point.ambC, point.name, ltPoints);
        }
        CheckSameLiquidSameStage(ltPoints);
        EXPECT_EQ(F.ProjectClose(id), CSOLVER_SUCCESS);
    }
}

std::string ConfigurationName(const ::testing::TestParamInfo<std::int32_t>& info)
{
    return "config" + std::to_string(info.param);
}

INSTANTIATE_TEST_SUITE_P(ConfigurationsOneToFour, StageLoadSweep,
                         ::testing::Values(STANDARD_BOOSTER, BOOSTER_PARALLEL, TAVRIN_QVI_ECO, TAVRIN_QVI_FLASHTANK),
                         ConfigurationName);

//! A heat exchanger between the LT suction gas and the liquid, set by its
//! effectiveness or by the superheat it adds (K).
struct SuctionHeatExchanger {
    const char* name;
    double effectiveness;
    double superheat_K;
};

const SuctionHeatExchanger SuctionHeatExchangers[] = {
    {"effectiveness 50 %", 0.5, 0.0},
    {"effectiveness 35 %", 0.35, 0.0},
    {"superheat 10 K", 0.0, 10.0},
};

//! Ambients of the heat-exchanger sweep, up to the top of the gas cooler's
//! range: -10 to 60 °C in 5 K steps, and under the sanitizers -5 to 55 °C in
//! 10 K steps (45 °C among them, where the flash tank floats close to its
//! highest pressure).
#if defined(__SANITIZE_ADDRESS__)
constexpr AmbientRange SuctionHeatExchangerAmbients = {-5.0, 55.0, 10.0};
#else
constexpr AmbientRange SuctionHeatExchangerAmbients = {-10.0, 60.0, 5.0};
#endif

class LtSuctionHeatExchanger : public StageChecks, public ::testing::WithParamInterface<std::int32_t> {};

//! Nodes of the heat-exchanger sweep balance within 0.5 % of the load: where
//! the MT pack runs on and off, its weighted level keeps the liquid's
//! subcooling per kilogram of the running pack while the LT suction gas takes
//! its heat throughout, which leaves the exchanger's liquid side short by up
//! to 0.4 % of the load at that level.
constexpr double SuctionHeatExchangerNodeTolerance = 5e-3;

// The balance rates the LT compressors and subcools the liquid otherwise than
// the LT stage's own calculation does: it must still give the LT evaporators
// their load, with and without an AC load, over the ambient, with every
// level's state points filled and balanced.
TEST_P(LtSuctionHeatExchanger, LtStageMeetsItsLoadOrSaysWhy)
{
    const example::ExamplePoint design = StageSweepDesign(GetParam(), {});
    const std::int32_t id = S.Create(design);
    ASSERT_GE(id, 0);
    for (const SuctionHeatExchanger& hx : SuctionHeatExchangers) {
        SCOPED_TRACE(hx.name);
        std::vector<LtStagePoint> ltPoints;
        for (const StageSweepPoint& point : StageSweepPoints(design, {0.0, 10.0}, SuctionHeatExchangerAmbients)) {
            SCOPED_TRACE(point.name);
            example::ExamplePoint p = point.point;
            p.Inputs.EtaSubcooler = hx.effectiveness;
            p.Inputs.DTshSubcooler = hx.superheat_K;
            ASSERT_EQ(S.Calculate(id, p.Inputs), CSOLVER_SUCCESS);
            CheckStages(id, p, point.ambC, point.name, ltPoints, SuctionHeatExchangerNodeTolerance);
        }
        CheckSameLiquidSameStage(ltPoints);
    }
    EXPECT_EQ(F.ProjectClose(id), CSOLVER_SUCCESS);
}

INSTANTIATE_TEST_SUITE_P(Injection, LtSuctionHeatExchanger, ::testing::Values(TAVRIN_QVI_ECO, TAVRIN_QVI_FLASHTANK),
                         ConfigurationName);

//! A point where a stage was reported off its load, or its states unfilled,
//! as the report gave it: a configuration at an ambient (°C) with its LT and
//! MT loads (W), LT compressors, MT compressors (empty: the design point's),
//! the effectiveness of an LT suction heat exchanger and, where given (not
//! NaN), other intermediate and LT and MT evaporating temperatures (°C).
struct ReportedPoint {
    const char* name;
    std::int32_t cycle;
    double ambC;
    double QeReqLT_W;
    double QeReqMT_W;
    std::vector<std::int32_t> ltProducts;
    std::vector<std::int32_t> mtProducts = {};
    double suctionHeatExchanger = 0.0;
    double TintermC = std::nan("");
    double TeLtC = std::nan("");
    double TeMtC = std::nan("");
};

// clang-format off
const ReportedPoint ReportedPoints[] = {
    // Ran 296 % of its load.
    {"flash tank, 4003 and 3005 at 5 kW", TAVRIN_QVI_FLASHTANK, 10.5, 5e3, 25e3, {4003, 3005}},
    // Short of its load without saying so.
    {"flash tank, 3004 at 41 C", TAVRIN_QVI_FLASHTANK, 41.0, 10e3, 50e3, {3004}},
    // No operating point found, reported with status 0.
    {"flash tank, 35 % suction heat exchanger at 44.4 C", TAVRIN_QVI_FLASHTANK, 44.4, 10e3, 50e3, {}, {}, 0.35},
    // The second compressor rated at its share of the displacement as a speed.
    {"flash tank, two variable-speed 4007 at 37.6 C", TAVRIN_QVI_FLASHTANK, 37.6, 7.5e3, 37.5e3, {4007, 4007}},
    // The MT pack's search ended on its all-off bracket.
    {"flash tank, three 5003 MT compressors at 34.2 C", TAVRIN_QVI_FLASHTANK, 34.2, 10e3, 50e3, {}, {5003, 5003, 5003}},
    // Short of its load at full capacity, said to run above it as well.
    {"flash tank, 4011 at 10 kW and 17.2 C, receiver at 3.7 C", TAVRIN_QVI_FLASHTANK, 17.2, 10e3, 50e3, {4011}, {}, 0.0,
     3.7, -31.4, -7.6},
    // LT liquid points without a state at the lower level.
    {"booster, 4011 and 3007 at 6 kW and -10 C", STANDARD_BOOSTER, -10.0, 6e3, 18e3, {4011, 3007}},
};
// clang-format on

class ReportedPointsCheck : public StageChecks {};

TEST_F(ReportedPointsCheck, StagesMeetTheirLoadsOrSayWhy)
{
    for (const ReportedPoint& r : ReportedPoints) {
        SCOPED_TRACE(r.name);
        const example::ExamplePoint design = StageSweepDesign(r.cycle, r.ltProducts, r.mtProducts);
        const std::int32_t id = S.Create(design);
        ASSERT_GE(id, 0);
        example::ExamplePoint p = design;
        p.Inputs = example::DesignPoint(r.cycle, T0 + r.ambC).Inputs;
        p.Inputs.QeReqLT = r.QeReqLT_W;
        p.Inputs.QeReqMT = r.QeReqMT_W;
        p.Inputs.EtaSubcooler = r.suctionHeatExchanger;
        for (const auto& [given, input] : {std::pair{r.TintermC, &p.Inputs.Tinterm}, std::pair{r.TeLtC, &p.Inputs.TeLT},
                                           std::pair{r.TeMtC, &p.Inputs.TeMT}})
            if (!std::isnan(given))
                *input = T0 + given;
        ASSERT_EQ(S.Calculate(id, p.Inputs), CSOLVER_SUCCESS);
        std::vector<LtStagePoint> ltPoints;
        CheckStages(id, p, r.ambC, r.name, ltPoints,
                    r.suctionHeatExchanger > 0.0 ? SuctionHeatExchangerNodeTolerance : 0.0);
        EXPECT_EQ(F.ProjectClose(id), CSOLVER_SUCCESS);
    }
}

} // namespace
} // namespace glacimo::test
