#include "results/evaluation/StageCops.h"

#include "results/evaluation/StatePointExtraction.h"

#include <algorithm>
#include <cmath>

namespace glacimo::desktop {
namespace {

bool plausible(double cop)
{
    return std::isfinite(cop) && cop > kCopPlausibleMin && cop < kCopPlausibleMax;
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
    // Only enthalpies and mass flows are used: they stay the solver's own even
    // when a state cannot be completed, so the extraction's verdict is not needed.
    extractStatePoints(points,
                       {CSOLVER_POINT_GAS_COOLER_OUT, CSOLVER_POINT_RECEIVER_IN, CSOLVER_POINT_RECEIVER_VAPOUR,
                        CSOLVER_POINT_AC_EVAP_IN, CSOLVER_POINT_AC_EVAP_OUT, CSOLVER_POINT_MT_EVAP_IN,
                        CSOLVER_POINT_MT_EVAP_OUT, CSOLVER_POINT_LT_EVAP_IN, CSOLVER_POINT_LT_EVAP_OUT,
                        CSOLVER_POINT_LIQUID_INJECTION},
                       sp);
    const auto m = [&sp](CSolverPoint n) { return massFlow(sp, n); };
    const auto h = [&sp](CSolverPoint n) { return statePoint(sp, n).h; };
    if (m(CSOLVER_POINT_GAS_COOLER_OUT) < 1e-9 || m(CSOLVER_POINT_RECEIVER_IN) < 1e-9)
        return false;
    const double w = flashGasFactor(m(CSOLVER_POINT_RECEIVER_VAPOUR), m(CSOLVER_POINT_RECEIVER_IN));

    const double mLt = m(CSOLVER_POINT_LT_EVAP_IN) + m(CSOLVER_POINT_LIQUID_INJECTION);
    const double total = m(CSOLVER_POINT_AC_EVAP_IN) * w + m(CSOLVER_POINT_MT_EVAP_IN) * (1.0 + w) + mLt * (1.0 + w);
    const double xAc = m(CSOLVER_POINT_AC_EVAP_IN) * w / total;
    const double xMt = m(CSOLVER_POINT_MT_EVAP_IN) * (1.0 + w) / total;
    const double xLt = mLt * (1.0 + w) / total;

    const double qAc = (h(CSOLVER_POINT_AC_EVAP_OUT) - h(CSOLVER_POINT_AC_EVAP_IN)) * m(CSOLVER_POINT_AC_EVAP_IN);
    const double qMt = (h(CSOLVER_POINT_MT_EVAP_OUT) - h(CSOLVER_POINT_MT_EVAP_IN)) * m(CSOLVER_POINT_MT_EVAP_IN);
    const double qLt = (h(CSOLVER_POINT_LT_EVAP_OUT) - h(CSOLVER_POINT_LT_EVAP_IN)) * m(CSOLVER_POINT_LT_EVAP_IN);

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

    return plausible(cops.ac) && plausible(cops.mt) && (!std::isfinite(cops.lt) || plausible(cops.lt)) &&
           plausible(cops.total);
}

bool stageCopsWithoutAcLoad(const CSolverCycleOutputs& outputs, const CSolverCyclePoints& points, StageCops& cops)
{
    cops = StageCops{};
    StatePointMap sp;
    extractStatePoints(points,
                       {CSOLVER_POINT_GAS_COOLER_OUT, CSOLVER_POINT_RECEIVER_IN, CSOLVER_POINT_RECEIVER_VAPOUR,
                        CSOLVER_POINT_MT_EVAP_IN, CSOLVER_POINT_MT_EVAP_OUT, CSOLVER_POINT_LT_EVAP_IN,
                        CSOLVER_POINT_LT_EVAP_OUT, CSOLVER_POINT_LIQUID_INJECTION, CSOLVER_POINT_LT_LIQUID_INJECTION},
                       sp);
    const auto m = [&sp](CSolverPoint n) { return massFlow(sp, n); };
    const auto h = [&sp](CSolverPoint n) { return statePoint(sp, n).h; };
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

    const double qMt = (h(CSOLVER_POINT_MT_EVAP_OUT) - h(CSOLVER_POINT_MT_EVAP_IN)) * m(CSOLVER_POINT_MT_EVAP_IN);
    const double qLt = (h(CSOLVER_POINT_LT_EVAP_OUT) - h(CSOLVER_POINT_LT_EVAP_IN)) * m(CSOLVER_POINT_LT_EVAP_IN);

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

    return plausible(cops.mt) && (!std::isfinite(cops.lt) || plausible(cops.lt)) && plausible(cops.total);
}

} // namespace glacimo::desktop
