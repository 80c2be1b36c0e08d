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

bool stageCopsWithAcLoad(const CSolverCycleOutputs& outputs, const CSolverCyclePoints& points,
                         StageCops& cops)
{
    cops = StageCops{};
    StatePointMap sp;
    // Only enthalpies and mass flows are used: they stay the solver's own even
    // when a state cannot be completed, so the extraction's verdict is not needed.
    extractStatePoints(points, {6, 8, 10, 21, 22, 13, 14, 26, 27, 16}, sp, 1);
    const auto m = [&sp](int n) { return massFlow(sp, n); };
    const auto h = [&sp](int n) { return statePoint(sp, n).h; };
    if (m(6) < 1e-9 || m(8) < 1e-9)
        return false;
    const double w = flashGasFactor(m(10), m(8));

    const double mLt = m(26) + m(16);
    const double total = m(21) * w + m(13) * (1.0 + w) + mLt * (1.0 + w);
    const double xAc = m(21) * w / total;
    const double xMt = m(13) * (1.0 + w) / total;
    const double xLt = mLt * (1.0 + w) / total;

    const double qAc = (h(22) - h(21)) * m(21);
    const double qMt = (h(14) - h(13)) * m(13);
    const double qLt = (h(27) - h(26)) * m(26);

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

bool stageCopsWithoutAcLoad(const CSolverCycleOutputs& outputs, const CSolverCyclePoints& points,
                            StageCops& cops)
{
    cops = StageCops{};
    StatePointMap sp;
    extractStatePoints(points, {6, 8, 10, 13, 14, 26, 27, 16, 35}, sp, 1);
    const auto m = [&sp](int n) { return massFlow(sp, n); };
    const auto h = [&sp](int n) { return statePoint(sp, n).h; };
    if (m(6) < 1e-9 || m(8) < 1e-9)
        return false;
    const double w = flashGasFactor(m(10), m(8));

    // The flows of points 16 and 35 join the side whose flow they fit in.
    const double extra = m(16) + m(35);
    double gLt = 0.0;
    double gMt = 0.0;
    if (m(26) > extra) {
        gLt = (m(26) + extra) * w + extra;
        gMt = m(13) * w;
    } else {
        gMt = (m(13) + extra) * w + extra;
        gLt = m(26) * w;
    }
    const double total = m(26) + m(13) + gLt + gMt;
    const double xMt = (gMt + m(13)) / total;
    const double xLt = (gLt + m(26)) / total;

    const double qMt = (h(14) - h(13)) * m(13);
    const double qLt = (h(27) - h(26)) * m(26);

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
