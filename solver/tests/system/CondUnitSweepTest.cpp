// The condensing units (configuration 5) through the exports over the
// ambient range and four loads: every level closes its mass and energy
// balances on the exported state points, every point is one R744 state,
// the compressors' heat loss is a share of their power, the weighted plant
// COP never rises with the ambient and a stage that falls short of its load
// says so.

#include "../exports/ExportsTestSupport.h"

#include "calculation/cycles/TwoStageStates.h"
#include "refrigerants/wrapper/RefrigerantWrapper.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace glacimo::test {
namespace {

constexpr double T0 = 273.15;
using Points = std::array<double, CSOLVER_MAX_STATE_POINTS>;

//! One load case, as multiples of the example design point's loads.
struct LoadCase {
    const char* name;
    double mtFactor;
    double ltFactor;
};

constexpr LoadCase LoadCases[] = {
    {"full load", 1.0, 1.0}, {"30 % load", 0.3, 0.3}, {"LT only", 0.0, 1.0}, {"eightfold load", 8.0, 8.0}};

//! Ambients of the sweep, °C, in rising order: 0-60 every 5 K and 20-35
//! every 0.25 K; under the sanitizers 0-60 every 5 K and 26-29 (where the LT
//! unit starts to run on and off) every 0.5 K.
std::vector<double> SweepAmbients()
{
#if defined(__SANITIZE_ADDRESS__)
    const double fineFrom = 26.0, fineTo = 29.0, fine = 0.5;
#else
    const double fineFrom = 20.0, fineTo = 35.0, fine = 0.25;
#endif
    std::vector<double> a;
    for (double t = 0.0; t < fineFrom - 1e-9; t += 5.0)
        a.push_back(t);
    for (double t = fineFrom; t <= fineTo + 1e-9; t += fine)
        a.push_back(t);
    for (double t = 5.0 * std::ceil((fineTo + 1e-9) / 5.0); t <= 60.0 + 1e-9; t += 5.0)
        a.push_back(t);
    return a;
}

struct Level {
    StageResults lt, mt;
    Points P{}, H{}, T{}, m{};
};

//! The state points the condensing-unit cycle sets (not the unused 16-18,
//! 21-23, 31-33).
bool CycleSets(std::size_t n)
{
    return n <= 15 || n == 19 || n == 20 || (n >= 24 && n <= 30) || n == 34 || n == 35 || n == 36;
}

bool Liquid(std::size_t n) { return n == 5 || n == 6 || n == 8 || n == 11 || n == 24; }

class CondUnitSweep : public ::testing::Test {
protected:
    void SetUp() override { r744.SetRNumber("R744"); }

    Level Read(std::int32_t id, int level) const
    {
        Level l;
        // Beyond the units' envelope the results are filled and flagged.
        for (const auto& [stage, r] : {std::pair{CSOLVER_STAGE_LT, &l.lt}, std::pair{CSOLVER_STAGE_MT, &l.mt}}) {
            const std::int32_t status = S.Results(id, stage, level, *r);
            EXPECT_TRUE(status == CSOLVER_SUCCESS || status == CSOLVER_ENVELOPE_EXCEEDED) << status;
        }
        Points* q[] = {&l.H, &l.P, &l.T, &l.m};
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(F.GetStatePoints(id, k + 1, level, CSOLVER_MAX_STATE_POINTS, q[k]->data()), CSOLVER_SUCCESS);
        return l;
    }

    //! Mass and energy balances of every node, to 0.1 % of the flow and of
    //! the load; every point one R744 state within 1 mK; heat losses in 0..100 %.
    void ExpectBalances(const Level& l, double loadW, double TambK, bool weighted) const
    {
        const Points& m = l.m;
        const Points& H = l.H;
        const double mScale = 1e-3 * std::max(m[1], 1e-6);
        const double eScale = 1e-3 * loadW;
        // Mass at every node.
        EXPECT_NEAR(m[1], m[0] + m[19], mScale) << "MT compressors";
        EXPECT_NEAR(m[7], m[8] + m[9], mScale) << "receiver";
        EXPECT_NEAR(m[9], m[10] + m[19], mScale) << "flash gas";
        EXPECT_NEAR(m[11], m[12] + m[24] + m[15] + m[34] + m[20], mScale) << "liquid line";
        EXPECT_NEAR(m[30], m[28] + m[34], mScale) << "LT discharge";
        EXPECT_NEAR(m[28], m[27], mScale) << "LT compressors";
        EXPECT_NEAR(m[36], m[30] + m[14], mScale) << "MT suction";
        EXPECT_NEAR(m[0], m[36] + m[10] + m[15], mScale) << "MT suction with flash gas";
        // Energy at every node.
        const auto shaft = [](const StageResults& s) { return s.WComp * (1.0 - s.fQ / 100.0); };
        EXPECT_NEAR(m[1] * H[1], m[0] * H[0] + m[19] * H[19] + shaft(l.mt), eScale) << "MT compressors";
        EXPECT_NEAR(m[7] * H[7], m[8] * H[8] + m[9] * H[9], eScale) << "receiver";
        EXPECT_NEAR(m[8] * H[8] - m[11] * H[11], m[27] * H[27] - m[35] * H[35], eScale) << "suction heat exchanger";
        if (m[27] > 0.0 && weighted) {
            EXPECT_NEAR(m[28] * H[28], m[27] * H[27] + shaft(l.lt), eScale) << "LT compressors";
        }
        EXPECT_NEAR(m[36] * H[36], m[30] * H[30] + m[14] * H[14], eScale) << "MT suction";
        EXPECT_NEAR(m[0] * H[0], m[36] * H[36] + m[10] * H[10] + m[15] * H[15], eScale) << "flash gas joins";
        if (weighted) {
            // The weighted level's LT result is the time-averaged one that
            // the points carry (the upper level shows the running LT pack).
            EXPECT_NEAR(l.lt.Qe, m[25] * (H[26] - H[25]), eScale) << "LT evaporators";
        }
        // The LT discharge gas is cooled, never heated, and never below the
        // ambient it is cooled by.
        if (m[28] > 0.0) {
            EXPECT_LE(H[30], H[29] + 1e-6 * std::fabs(H[29])) << "LT desuperheating";
            EXPECT_GE(l.T[30], std::min(l.T[29], TambK) - 1e-3) << "LT desuperheating";
        }
        for (std::size_t n = 0; n < CSOLVER_MAX_STATE_POINTS; ++n) {
            if (!CycleSets(n) || H[n] < -1e99 || l.P[n] < -1e99)
                continue;
            SCOPED_TRACE("point " + std::to_string(n));
            EXPECT_NEAR(two_stage::TemperatureFromHP(r744, H[n], l.P[n], Liquid(n) ? 0 : 1), l.T[n], 1e-3);
        }
        for (const StageResults* s : {&l.lt, &l.mt}) {
            EXPECT_GE(s->fQ, 0.0);
            EXPECT_LT(s->fQ, 100.0);
            EXPECT_GE(s->QComp, 0.0);
        }
    }

    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};
    TRefrigerantWrapper r744;
};

bool AnyWarning(const StageResults& s) { return s.Warnings != 0; }

TEST_F(CondUnitSweep, BalancesCloseAndShortfallsAreWarnedOverTheAmbient)
{
    const example::ExamplePoint design = example::DesignPoint(COND_UNIT_QVI);
    const std::int32_t id = S.Create(design);
    for (const LoadCase& load : LoadCases) {
        SCOPED_TRACE(load.name);
        double lastCop = -1.0;
        double lastAmb = 0.0;
        for (const double ambC : SweepAmbients()) {
            SCOPED_TRACE(std::to_string(ambC) + " °C");
            example::ExamplePoint p = example::DesignPoint(COND_UNIT_QVI, T0 + ambC);
            p.Inputs.QeReqMT = design.Inputs.QeReqMT * load.mtFactor;
            p.Inputs.QeReqLT = design.Inputs.QeReqLT * load.ltFactor;
            const double loadW = p.Inputs.QeReqMT + p.Inputs.QeReqLT;
            ASSERT_EQ(S.Calculate(id, p.Inputs), CSOLVER_SUCCESS);
            for (int level = 0; level < 3; ++level) {
                SCOPED_TRACE("level " + std::to_string(level));
                ExpectBalances(Read(id, level), loadW, p.Inputs.Tamb, level == 0);
            }
            const Level w = Read(id, 0);
            // What each stage delivers of its own load at the weighted level.
            const double mtOwn = w.m[12] * (w.H[13] - w.H[12]);
            if (w.lt.Qe < 0.99 * p.Inputs.QeReqLT) {
                EXPECT_TRUE(AnyWarning(w.lt)) << "LT delivers " << w.lt.Qe << " W of " << p.Inputs.QeReqLT;
            }
            if (mtOwn < 0.99 * p.Inputs.QeReqMT) {
                EXPECT_TRUE(AnyWarning(w.mt)) << "MT delivers " << mtOwn << " W of " << p.Inputs.QeReqMT;
            }
            const double power = w.lt.WComp + w.lt.WFan + w.mt.WComp + w.mt.WFan;
            const double cop = power > 0.0 ? (std::max(w.lt.Qe, 0.0) + std::max(mtOwn, 0.0)) / power : 0.0;
            if (lastCop > 0.0) {
                EXPECT_LE(cop, lastCop * 1.005) << "plant COP " << lastCop << " at " << lastAmb << " °C, " << cop;
            }
            lastCop = cop;
            lastAmb = ambC;
        }
    }
    EXPECT_EQ(F.ProjectClose(id), CSOLVER_SUCCESS);
}

} // namespace
} // namespace glacimo::test
