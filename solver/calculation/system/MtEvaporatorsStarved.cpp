/*
 * Gauges from the levels of a two-stage balance how much the MT evaporators have in hand, as
 * signed margins that fall below nil when they get too little. The flow margin, in kg/s, is the
 * worst over the levels that move refrigerant. The heat margin, in W, is taken at the weighted
 * level and calls the flow margin without a load, so that reversed flow at another level still
 * shows.
 */
#include "calculation/system/MtEvaporatorsStarved.h"

#include "calculation/cycles/StatePoints.h"
#include "calculation/cycles/TwoStageStates.h"
#include "calculation/pack/PackResultLevels.h"
#include "calculation/system/AcGivesWay.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace glacimo {

namespace {

//! Share of the MT load the MT evaporators may miss, and the least miss
//! allowed. Units: 1, W.
constexpr double MtLoadShortShare = 0.01;
constexpr double MtLoadShortLeast_W = 1.0;

} // namespace

double MtLoadSlack(double QeReqMT_W)
{
    // A load of 5000 W may miss 50 W; below 100 W the floor of 1 W takes over.
    return std::max(MtLoadShortShare * QeReqMT_W, MtLoadShortLeast_W);
}

double MtEvaporatorsBeyondStarved(const TkemPackResultLevels& Levels, double QeReqMT_W)
{
    namespace sp = state_points::two_stage;
    double least = std::numeric_limits<double>::infinity();
    for (const TkemPackResults* level : {&Levels.MinCalc(), &Levels.MaxCalc(), &Levels.WeightCalc()})
        if (level->mDot[sp::Suction] > 0.0)
            least = std::min(least, level->mDot[sp::MtEvapIn]);
    const TkemPackResults& weighted = Levels.WeightCalc();
    const double dh = weighted.H[sp::MtEvapOut] - weighted.H[sp::MtEvapIn];
    if (QeReqMT_W > 0.0 && weighted.mDot[sp::Suction] > 0.0 && dh > 0.0) {
        const double QeMet = std::max(QeReqMT_W - MtLoadSlack(QeReqMT_W), 0.0);
        // The smaller demand decides: 10000 W less 100 W of slack at a dh of 200000 J/kg needs
        // 0.0495 kg/s, even if the share of the suction flow is larger.
        const double needed = std::min(two_stage::MtEvaporatorShareLeast * weighted.mDot[sp::Suction], QeMet / dh);
        least = std::min(least, weighted.mDot[sp::MtEvapIn] - needed);
    }
    return std::isfinite(least) ? least : 0.0;
}

double MtEvaporatorsBeyondLoad(const TkemPackResultLevels& Levels, double QeReqMT_W)
{
    namespace sp = state_points::two_stage;
    const TkemPackResults& weighted = Levels.WeightCalc();
    if (!(weighted.mDot[sp::Suction] > 0.0))
        return -std::max(QeReqMT_W, MtLoadShortLeast_W);
    const double dh = weighted.H[sp::MtEvapOut] - weighted.H[sp::MtEvapIn];
    const double met =
        weighted.mDot[sp::MtEvapIn] * dh - std::max(QeReqMT_W - HeldMtSlackUsed * MtLoadSlack(QeReqMT_W), 0.0);
    // Without a load the flow alone counts.
    const double least = MtEvaporatorsBeyondStarved(Levels, 0.0);
    // The floor of 1 J/kg keeps the result negative for a reversed flow even where dh is nil or
    // below.
    return least < 0.0 ? std::min(met, least * std::max(dh, 1.0)) : met;
}

} // namespace glacimo
