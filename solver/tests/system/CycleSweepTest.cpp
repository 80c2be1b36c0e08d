// Every configuration swept over the ambient at four loads through the
// exports, as a caller sees the results: at each of the three result levels
// the nodes of the cycle balance in mass and energy, every state point is one
// R744 state, and the compressor heat-loss shares are physical; at the
// weighted level the plant COP does not rise with the ambient and a stage
// that falls short of its load says so.

#include "BalanceSheets.h"
#include "../calculation/BoosterTestSupport.h"
#include "../exports/ExportsTestSupport.h"

#include "base/PackTypes.h"
#include "refrigerants/wrapper/RefrigerantWrapper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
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

bool Usable(std::int32_t status) { return status == CSOLVER_SUCCESS || status == CSOLVER_ENVELOPE_EXCEEDED; }

//! What the weighted level of one point gives for the trend checks.
struct WeightedPoint {
    double ambC = 0.0;
    bool valid = false;
    bool shortfall = false;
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
        return T;  // two-phase: the saturation temperature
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

class CycleSweep : public ::testing::TestWithParam<SweepRow> {
protected:
    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};
    static inline const TRefrigerantWrapper r744{"R744", false, "", ""};

    //! Checks the three levels of the calculated point; returns the weighted level's figures.
    WeightedPoint CheckPoint(std::int32_t id, const example::ExamplePoint& p, double ambC);
};

WeightedPoint CycleSweep::CheckPoint(std::int32_t id, const example::ExamplePoint& p, double ambC)
{
    const std::int32_t cycle = p.Cycle;
    const bool booster = cycle == STANDARD_BOOSTER || cycle == BOOSTER_PARALLEL;
    const bool hasIt = cycle == STANDARD_BOOSTER || cycle == BOOSTER_PARALLEL || cycle == TAVRIN_QVI_ECO;
    const double load = std::max(p.Inputs.QeReqLT, 0.0) + std::max(p.Inputs.QeReqMT, 0.0);
    WeightedPoint w;
    w.ambC = ambC;
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        StageResults lt, mt, it;
        const std::int32_t stLt = S.Results(id, CSOLVER_STAGE_LT, level, lt);
        const std::int32_t stMt = S.Results(id, CSOLVER_STAGE_MT, level, mt);
        const std::int32_t stIt = hasIt ? S.Results(id, CSOLVER_STAGE_IT, level, it) : CSOLVER_SUCCESS;
        EXPECT_TRUE(Usable(stLt) && Usable(stMt) && Usable(stIt)) << stLt << " " << stMt << " " << stIt;
        LevelReadout r;
        ExportedPoints P{}, T{};
        const std::int32_t stPoints[] = {
            F.GetStatePoints(id, 1, level, CSOLVER_MAX_STATE_POINTS, r.H.data()),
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
            // A COP is never negative, nor a negative zero that prints as -0.000.
            EXPECT_FALSE(std::signbit(s->COP)) << name << " COP " << s->COP;
        }
        r.shaftLT_W = Shaft(lt.WComp, lt.fQ);
        r.shaftMT_W = Shaft(mt.WComp, mt.fQ);
        r.shaftIT_W = hasIt ? Shaft(it.WComp, it.fQ) : 0.0;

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

        // Nodes: mass within 0.1 % of the largest flow through the node,
        // energy within 0.1 % of the load.
        const std::vector<Node> nodes = booster                    ? BoosterNodes(r, cycle == BOOSTER_PARALLEL)
                                        : cycle == COND_UNIT_QVI ? CondUnitNodes(r)
                                                                 : TwoStageNodes(r);
        for (const Node& n : nodes) {
            // The booster's maximum and minimum levels are the brackets of
            // two packs calculated apart (the MT pack's brackets balance the
            // weighted LT heat): the nodes joining them balance where the two
            // packs' time averages meet, at the weighted level.
            if (booster && level != 0 && n.joinsPacks)
                continue;
            double flow = 0.0;
            for (const Stream& s : n.streams)
                flow = std::max(flow, r.m[static_cast<std::size_t>(s.point)] * std::fabs(s.sign));
            EXPECT_LE(std::fabs(MassImbalance(n, r.m)), 1e-3 * flow + 1e-9) << n.name << " mass";
            if (n.energy) {
                EXPECT_LE(std::fabs(EnergyImbalance(n, r.H, r.m)), 1e-3 * load) << n.name << " energy";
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
        // The evaporators give what the stages report: LT its own capacity;
        // MT its own evaporators' heat plus the heat the LT flow brings.
        // (In the booster layout the LT evaporator inlet carries the MT
        // result's liquid enthalpy: at the bracket levels a joining point.)
        if (!booster || level == 0) {
            const double QeLtPoints = r.m[25] * (r.H[26] - r.H[25]);
            EXPECT_NEAR(lt.Qe, QeLtPoints, 1e-3 * load) << "LT evaporators";
        }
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
            EXPECT_LE(QeMtOwn, p.Inputs.QeReqMT + 1e-3 * load) << "MT evaporators";
            const double power = lt.WComp + mt.WComp + mt.WFan + lt.WFan + (hasIt ? it.WComp : 0.0);
            w.shortfall = ltShort || mtShort;
            w.valid = power > 0.0;
            if (w.valid)
                w.plantCop = (lt.Qe + QeMtOwn) / power;
        }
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

} // namespace
} // namespace glacimo::test
