#pragma once
//! The LT suction heat exchanger as a caller reads it through the exports, in
//! every configuration: at every result level of a calculated point the
//! suction gas takes what the liquid gives up, every node of the cycle
//! balances, the gas cooler rejects what enters the cycle, and the LT
//! evaporators by the state points give the LT capacity the LT stage
//! reports; and a series of the superheat the exchanger is set to add, along
//! which its heat never falls and its gas never leaves warmer than the liquid.

#include "InjectionDraws.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace glacimo::test {

//! Share of the load within which the exchanger's two sides, each node and
//! the gas cooler balance; share of a node's largest flow within which it
//! balances in mass.
inline constexpr double ExchangerBalanceTolerance = 5e-3;
//! Share within which the LT evaporators by the state points give the LT
//! capacity, and the LT stage meets its load.
inline constexpr double ExchangerLtTolerance = 0.01;
//! How far (K) the exchanger's gas may leave above the liquid that heats it:
//! the weighted level of the booster with parallel compressors reads the
//! receiver liquid 15 mK below the temperature its levels give at the same
//! enthalpy and pressure, and the injection cycles take the liquid's
//! temperature at the receiver's set pressure, up to 36 mK above that of a
//! receiver whose inlet, colder than the receiver is set to, lowers its
//! pressure.
inline constexpr double GasAboveLiquid_K = 0.05;

//! Warnings that say why a stage falls short of its load, and why it runs
//! above it.
inline constexpr std::int32_t ExchangerShortfallWarnings =
    (1 << CSOLVER_WARNING_CAP_TOO_LOW) | NoOperatingPointWarnings | (1 << CSOLVER_WARNING_OUT_OF_ENVELOPE);
inline constexpr std::int32_t ExchangerExcessWarnings = 1 << CSOLVER_WARNING_FIXED_CAP_NOT_RESPECTED;

inline bool IsBooster(std::int32_t Cycle)
{
    return Cycle == STANDARD_BOOSTER || Cycle == BOOSTER_PARALLEL;
}

//! Configurations with a third (AC or parallel) stage to read.
inline bool HasThirdStage(std::int32_t Cycle)
{
    return Cycle == STANDARD_BOOSTER || Cycle == BOOSTER_PARALLEL || Cycle == TAVRIN_QVI_ECO;
}

//! The load of a point the balances are measured against (W): LT, MT and an
//! AC load where the configuration has an AC stage (the parallel
//! compressors' input is a share of the flash gas, no load).
inline double BalanceLoad(const example::ExamplePoint& P)
{
    const CSolverCycleInputs& in = P.Inputs;
    const bool ac = (P.Cycle == STANDARD_BOOSTER || P.Cycle == TAVRIN_QVI_ECO) && in.QeReqIT > 0.01;
    return in.QeReqLT + in.QeReqMT + (ac ? in.QeReqIT : 0.0);
}

//! The nodes of a configuration's layout.
inline std::vector<Node> LayoutNodes(std::int32_t Cycle, const LevelReadout& R)
{
    if (IsBooster(Cycle))
        return BoosterNodes(R, Cycle == BOOSTER_PARALLEL);
    return Cycle == COND_UNIT_QVI ? CondUnitNodes(R) : TwoStageNodes(R);
}

//! Checks every result level of the point P calculated in project Id.
inline void CheckExchangerLevels(const SolverClient& S, std::int32_t Id, const example::ExamplePoint& P)
{
    const CSolverCycleInputs& in = P.Inputs;
    const double load = BalanceLoad(P);
    for (std::int32_t level = CSOLVER_LEVEL_WEIGHTED; level <= CSOLVER_LEVEL_MINIMUM; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const LevelRead l = ReadLevel(S, Id, level, HasThirdStage(P.Cycle));
        ASSERT_TRUE(l.pointsRead);
        const ExportedPoints& H = l.r.H;
        const ExportedPoints& m = l.r.m;
        if (!(m[CSOLVER_POINT_SUCTION] > 0.0))
            continue; // a level all off, or no operating point (said by its warnings)
        for (const Node& n : LayoutNodes(P.Cycle, l.r)) {
            EXPECT_LE(std::fabs(MassImbalance(n, m)), ExchangerBalanceTolerance * LargestFlow(n, m) + 1e-9)
                << n.name << " mass";
            if (n.energy) {
                EXPECT_LE(std::fabs(EnergyImbalance(n, H, m)), ExchangerBalanceTolerance * load) << n.name << " energy";
            }
        }
        // The exchanger: the suction gas (35 to 27) gains what the liquid
        // (8 to 11) loses, and leaves no warmer than that liquid.
        const ExchangerSides x = LtSuctionExchanger(l.r);
        EXPECT_NEAR(x.gasGain_W, x.liquidLoss_W, ExchangerBalanceTolerance * load) << "LT suction heat exchanger";
        if (m[CSOLVER_POINT_LT_SUCTION] > 0.0) {
            EXPECT_LE(l.T[CSOLVER_POINT_LT_SUCTION], l.T[CSOLVER_POINT_RECEIVER_LIQUID] + GasAboveLiquid_K)
                << "LT suction gas above the liquid's temperature";
        }
        // The gas cooler rejects what enters the cycle; the condensing units'
        // LT discharge gives heat to the ambient air on its way, which no
        // state point measures.
        if (P.Cycle != COND_UNIT_QVI) {
            EXPECT_NEAR(GasCoolerHeat(l.r), HeatIntoCycle(l.r), ExchangerBalanceTolerance * load) << "gas cooler";
        }
        // The LT evaporators give the LT stage's capacity.
        const double ltByPoints =
            m[CSOLVER_POINT_LT_EVAP_IN] * (H[CSOLVER_POINT_LT_EVAP_OUT] - H[CSOLVER_POINT_LT_EVAP_IN]);
        EXPECT_NEAR(l.lt.Qe, ltByPoints, ExchangerLtTolerance * std::min(std::max(l.lt.Qe, 0.0), in.QeReqLT))
            << "LT evaporators";
        if (level == CSOLVER_LEVEL_WEIGHTED && l.stLt == CSOLVER_SUCCESS) {
            EXPECT_TRUE(l.lt.Qe >= (1.0 - ExchangerLtTolerance) * in.QeReqLT ||
                        (l.lt.Warnings & ExchangerShortfallWarnings) != 0)
                << "LT stage delivers " << l.lt.Qe << " W unreported";
            EXPECT_TRUE(l.lt.Qe <= (1.0 + ExchangerLtTolerance) * in.QeReqLT ||
                        (l.lt.Warnings & ExchangerExcessWarnings) != 0)
                << "LT stage delivers " << l.lt.Qe << " W unreported";
        }
    }
}

//! Whether a configuration takes the LT suction heat exchanger's settings:
//! the condensing units (configuration 5) run without one.
inline bool TakesLtSuctionExchanger(std::int32_t Cycle)
{
    return Cycle != COND_UNIT_QVI;
}

//! The point P calculated in one project with the exchanger set by each
//! superheat of Superheats_K (K, rising) in turn: every level checked as
//! CheckExchangerLevels does, and the heat the exchanger moves at the
//! weighted level never falls as the superheat set rises. Set by the
//! superheat it adds, the exchanger heats the gas at most to the liquid's
//! temperature: a superheat beyond that gives the gas that temperature
//! rather than none.
inline void CheckSuperheatSeries(const SolverClient& S, example::ExamplePoint P,
                                 const std::vector<double>& Superheats_K)
{
    const std::int32_t id = S.Create(P);
    ASSERT_GE(id, 0);
    double gainBefore = 0.0;
    double superheatBefore = 0.0;
    for (const double superheat_K : Superheats_K) {
        SCOPED_TRACE("DTshSubcooler=" + std::to_string(superheat_K));
        P.Inputs.DTshSubcooler = superheat_K;
        ASSERT_EQ(S.Calculate(id, P.Inputs), CSOLVER_SUCCESS);
        CheckExchangerLevels(S, id, P);
        const LevelRead l = ReadLevel(S, id, CSOLVER_LEVEL_WEIGHTED, HasThirdStage(P.Cycle));
        const ExportedPoints& T = l.T;
        const double gain = LtSuctionExchanger(l.r).gasGain_W;
        const bool liquidWarmer = T[CSOLVER_POINT_RECEIVER_LIQUID] > T[CSOLVER_POINT_LT_SUCTION_LINE];
        if (superheat_K > 0.0 && liquidWarmer && l.r.m[CSOLVER_POINT_LT_SUCTION] > 0.0 &&
            TakesLtSuctionExchanger(P.Cycle)) {
            EXPECT_GT(gain, 0.0) << "no exchanger heat";
        }
        EXPECT_GE(gain, (1.0 - ExchangerBalanceTolerance) * gainBefore)
            << "exchanger heat fell from " << gainBefore << " W at " << superheatBefore << " K";
        gainBefore = gain;
        superheatBefore = superheat_K;
    }
    EXPECT_EQ(S.F.ProjectClose(id), CSOLVER_SUCCESS);
}

} // namespace glacimo::test
