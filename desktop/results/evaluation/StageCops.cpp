#include "results/evaluation/StageCops.h"

#include "results/evaluation/StatePointExtraction.h"

#include <algorithm>
#include <cmath>

namespace glacimo::desktop {
namespace {

//! Heat an evaporator takes up and the entropy that enters with it.
struct HeatUptake {
    double heat_W = 0.0;
    double entropy_WK = 0.0;

    //! The temperature at which the heat is taken up: heat over entropy.
    //! Units: K; NaN when no heat is taken up.
    double temperature_K() const { return heat_W > 0.0 && entropy_WK > 0.0 ? heat_W / entropy_WK : kNoValue; }

    //! Two evaporators together; one that takes up no heat adds nothing.
    HeatUptake operator+(const HeatUptake& other) const
    {
        if (other.heat_W == 0.0)
            return *this;
        if (heat_W == 0.0)
            return other;
        return {heat_W + other.heat_W, entropy_WK + other.entropy_WK};
    }
};

//! The uptake of the evaporator from point `in` to point `out`, with the
//! mass flow of `in`.
HeatUptake uptake(const StatePointMap& sp, CSolverPoint in, CSolverPoint out)
{
    const FluidState inlet = statePoint(sp, in);
    const FluidState outlet = statePoint(sp, out);
    const double m = massFlow(sp, in);
    return {(outlet.h - inlet.h) * m, (outlet.s - inlet.s) * m};
}

//! The lowest temperature at which the plant gives heat off: the gas
//! cooler's outlet, or the outlet of the LT discharge's desuperheater when
//! that cools a flow below it. Heat recovery and the discharge lines give
//! theirs off upstream, warmer. Units: K; NaN when the gas cooler's outlet
//! is unknown.
double heatRejection_K(const StatePointMap& sp)
{
    const double gasCooler_K = statePoint(sp, CSOLVER_POINT_GAS_COOLER_OUT).T;
    const FluidState desuperheaterIn = statePoint(sp, CSOLVER_POINT_LT_DISCHARGE_LINE);
    const FluidState desuperheaterOut = statePoint(sp, CSOLVER_POINT_LT_TO_MT_SUCTION);
    const bool desuperheats =
        massFlow(sp, CSOLVER_POINT_LT_TO_MT_SUCTION) > 0.0 && desuperheaterIn.h > desuperheaterOut.h;
    return desuperheats && desuperheaterOut.T < gasCooler_K ? desuperheaterOut.T : gasCooler_K;
}

//! The uptakes of the three evaporators; the AC one stays empty without an
//! AC load.
struct EvaporatorUptakes {
    HeatUptake lt, mt, ac;
};

//! Whether physics allows each COP: the LT COP only when finite (no LT
//! stage gives none), the AC COP only with an AC load.
bool allowedByPhysics(const StageCops& cops, const EvaporatorUptakes& u, double rejection_K, bool withAcLoad)
{
    const double plant_K = (u.lt + u.mt + u.ac).temperature_K();
    return (!withAcLoad || copPlausible(cops.ac, u.ac.temperature_K(), rejection_K)) &&
           copPlausible(cops.mt, u.mt.temperature_K(), rejection_K) &&
           (!std::isfinite(cops.lt) || copPlausible(cops.lt, u.lt.temperature_K(), rejection_K)) &&
           copPlausible(cops.total, plant_K, rejection_K);
}

//! A stage's record, default (all NaN) when the level lacks the stage.
CSolverStageOutputs stage(const CSolverCycleOutputs& outputs, CSolverStage s)
{
    return outputs.value(s, CSolverStageOutputs{});
}

//! q / d when the denominator is positive, else NaN.
double ratioIfPositive(double q, double d)
{
    return d > 0.0 ? q / d : kNoValue;
}

} // namespace

bool copPlausible(double cop, double evaporating_K, double heatRejection_K)
{
    const auto known = [](double T_K) { return std::isfinite(T_K) && T_K > 0.0; };
    if (!std::isfinite(cop) || !(cop > kCopPlausibleMin) || !known(evaporating_K) || !known(heatRejection_K))
        return false;
    if (heatRejection_K <= evaporating_K)
        return true;
    return cop < evaporating_K / (heatRejection_K - evaporating_K);
}

double flashGasFactor(double m10_kgs, double m8_kgs)
{
    double r = m10_kgs / m8_kgs;
    if (!(r > 1e-5))
        r = 1e-5;
    r = std::min(r, 0.99999);
    return r / (1.0 - r);
}

bool stageCopsWithAcLoad(const CSolverCycleOutputs& outputs, const CSolverCyclePoints& points, StageCops& cops)
{
    cops = StageCops{};
    StatePointMap sp;
    // The COPs use only enthalpies and mass flows, which stay the solver's own
    // even when a state cannot be completed, so the extraction's verdict is
    // not needed; a temperature or entropy it could not complete leaves the
    // physical bound unknown, and the COPs implausible.
    extractStatePoints(points,
                       {CSOLVER_POINT_GAS_COOLER_OUT, CSOLVER_POINT_RECEIVER_IN, CSOLVER_POINT_RECEIVER_VAPOUR,
                        CSOLVER_POINT_AC_EVAP_IN, CSOLVER_POINT_AC_EVAP_OUT, CSOLVER_POINT_MT_EVAP_IN,
                        CSOLVER_POINT_MT_EVAP_OUT, CSOLVER_POINT_LT_EVAP_IN, CSOLVER_POINT_LT_EVAP_OUT,
                        CSOLVER_POINT_LIQUID_INJECTION, CSOLVER_POINT_LT_DISCHARGE_LINE,
                        CSOLVER_POINT_LT_TO_MT_SUCTION},
                       sp);
    const auto m = [&sp](CSolverPoint n) { return massFlow(sp, n); };
    if (m(CSOLVER_POINT_GAS_COOLER_OUT) < 1e-9 || m(CSOLVER_POINT_RECEIVER_IN) < 1e-9)
        return false;
    const double w = flashGasFactor(m(CSOLVER_POINT_RECEIVER_VAPOUR), m(CSOLVER_POINT_RECEIVER_IN));

    const double mLt = m(CSOLVER_POINT_LT_EVAP_IN) + m(CSOLVER_POINT_LIQUID_INJECTION);
    const double total = m(CSOLVER_POINT_AC_EVAP_IN) * w + m(CSOLVER_POINT_MT_EVAP_IN) * (1.0 + w) + mLt * (1.0 + w);
    const double xAc = m(CSOLVER_POINT_AC_EVAP_IN) * w / total;
    const double xMt = m(CSOLVER_POINT_MT_EVAP_IN) * (1.0 + w) / total;
    const double xLt = mLt * (1.0 + w) / total;

    const EvaporatorUptakes u{uptake(sp, CSOLVER_POINT_LT_EVAP_IN, CSOLVER_POINT_LT_EVAP_OUT),
                              uptake(sp, CSOLVER_POINT_MT_EVAP_IN, CSOLVER_POINT_MT_EVAP_OUT),
                              uptake(sp, CSOLVER_POINT_AC_EVAP_IN, CSOLVER_POINT_AC_EVAP_OUT)};
    const double qAc = u.ac.heat_W;
    const double qMt = u.mt.heat_W;
    const double qLt = u.lt.heat_W;

    const CSolverStageOutputs lt = stage(outputs, CSOLVER_STAGE_LT);
    const CSolverStageOutputs mt = stage(outputs, CSOLVER_STAGE_MT);
    const CSolverStageOutputs it = stage(outputs, CSOLVER_STAGE_IT);
    const double pMt = mt.WComp + mt.WFan;
    const double pIt = it.WComp;
    const double pLt = lt.WComp + lt.WFan;

    const double dAc = pMt * xAc + pIt;
    const double dMt = pMt * xMt;
    const double dLt = pLt + pMt * xLt;
    cops.ac = ratioIfPositive(qAc, dAc);
    cops.mt = ratioIfPositive(qMt, dMt);
    cops.lt = ratioIfPositive(qLt, dLt);
    cops.total = ratioIfPositive(qLt + qMt + qAc, dLt + dMt + dAc);

    return allowedByPhysics(cops, u, heatRejection_K(sp), true);
}

bool stageCopsWithoutAcLoad(const CSolverCycleOutputs& outputs, const CSolverCyclePoints& points, StageCops& cops)
{
    cops = StageCops{};
    StatePointMap sp;
    extractStatePoints(points,
                       {CSOLVER_POINT_GAS_COOLER_OUT, CSOLVER_POINT_RECEIVER_IN, CSOLVER_POINT_RECEIVER_VAPOUR,
                        CSOLVER_POINT_MT_EVAP_IN, CSOLVER_POINT_MT_EVAP_OUT, CSOLVER_POINT_LT_EVAP_IN,
                        CSOLVER_POINT_LT_EVAP_OUT, CSOLVER_POINT_LIQUID_INJECTION, CSOLVER_POINT_LT_LIQUID_INJECTION,
                        CSOLVER_POINT_LT_DISCHARGE_LINE, CSOLVER_POINT_LT_TO_MT_SUCTION},
                       sp);
    const auto m = [&sp](CSolverPoint n) { return massFlow(sp, n); };
    if (m(CSOLVER_POINT_GAS_COOLER_OUT) < 1e-9 || m(CSOLVER_POINT_RECEIVER_IN) < 1e-9)
        return false;
    const double w = flashGasFactor(m(CSOLVER_POINT_RECEIVER_VAPOUR), m(CSOLVER_POINT_RECEIVER_IN));

    // The two liquid-injection flows join the side whose flow they fit in.
    const double extra = m(CSOLVER_POINT_LIQUID_INJECTION) + m(CSOLVER_POINT_LT_LIQUID_INJECTION);
    double gLt = 0.0;
    double gMt = 0.0;
    if (m(CSOLVER_POINT_LT_EVAP_IN) > extra) {
        gLt = (m(CSOLVER_POINT_LT_EVAP_IN) + extra) * w + extra;
        gMt = m(CSOLVER_POINT_MT_EVAP_IN) * w;
    } else {
        gMt = (m(CSOLVER_POINT_MT_EVAP_IN) + extra) * w + extra;
        gLt = m(CSOLVER_POINT_LT_EVAP_IN) * w;
    }
    const double total = m(CSOLVER_POINT_LT_EVAP_IN) + m(CSOLVER_POINT_MT_EVAP_IN) + gLt + gMt;
    const double xMt = (gMt + m(CSOLVER_POINT_MT_EVAP_IN)) / total;
    const double xLt = (gLt + m(CSOLVER_POINT_LT_EVAP_IN)) / total;

    const EvaporatorUptakes u{uptake(sp, CSOLVER_POINT_LT_EVAP_IN, CSOLVER_POINT_LT_EVAP_OUT),
                              uptake(sp, CSOLVER_POINT_MT_EVAP_IN, CSOLVER_POINT_MT_EVAP_OUT), HeatUptake{}};
    const double qMt = u.mt.heat_W;
    const double qLt = u.lt.heat_W;

    const CSolverStageOutputs lt = stage(outputs, CSOLVER_STAGE_LT);
    const CSolverStageOutputs mt = stage(outputs, CSOLVER_STAGE_MT);
    const CSolverStageOutputs it = stage(outputs, CSOLVER_STAGE_IT);
    const double pIt = std::isfinite(it.WComp) ? it.WComp : 0.0;
    const double pMt = mt.WComp + mt.WFan + pIt;
    const double pLt = lt.WComp + lt.WFan;

    const double dMt = pMt * xMt;
    const double dLt = pLt + pMt * xLt;
    cops.mt = ratioIfPositive(qMt, dMt);
    cops.lt = ratioIfPositive(qLt, dLt);
    cops.total = ratioIfPositive(qLt + qMt, dLt + dMt);

    return allowedByPhysics(cops, u, heatRejection_K(sp), false);
}

} // namespace glacimo::desktop
