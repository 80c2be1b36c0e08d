#include "calculation/system/AcGivesWay.h"

#include "calculation/system/HeldLoad.h"
#include "calculation/system/MtEvaporatorsStarved.h"

#include <algorithm>

namespace glacimo {

namespace {

//! Share of the smaller load, and the least width, within which a held AC
//! load is found. Units: 1, W.
constexpr double AcHoldShare = 1e-3;
constexpr double AcHoldLeast_W = 1.0;
//! Share of its load (or this, where larger) the AC stage may be held below
//! it and still meet it. Units: 1, W.
constexpr double AcShortShare = 0.01;
constexpr double AcShortLeast_W = 1.0;

} // namespace

bool AcGivesWayToMtLoad(double QeReqAC, double QeReqMT)
{
    return QeReqAC >= std::max(QeReqMT, 0.0);
}

double AcHoldTolerance_W(double QeReqAC, double QeReqMT)
{
    return std::max(AcHoldLeast_W, AcHoldShare * std::min(QeReqAC, std::max(QeReqMT, 0.0)));
}

bool AcHeldShort(double QeAcRun, double QeReqAC)
{
    return QeAcRun < QeReqAC - std::max(AcShortShare * QeReqAC, AcShortLeast_W);
}

double AcLossAllowed_W(double Alone_W, double QeReqMT)
{
    if (!(Alone_W < 0.0))
        return 0.0;
    const double slack = MtLoadSlack(std::max(QeReqMT, 0.0));
    const double meetsAlone = Alone_W + (1.0 - HeldMtSlackUsed) * slack;
    return (meetsAlone >= 0.0 ? 0.5 * meetsAlone : HeldMtSlackUsed * slack) - Alone_W;
}

bool HoldAcStage(double QeReqAC, double QeReqMT, const TAcStageRun& Now, double& QeAcRun, const TStagesAtAcLoad& Stages)
{
    if (!(QeAcRun > 0.0))
        return false;
    const auto margin = [](const TAcStageRun& Run) { return Run.mtShort ? Run.margin_W : std::max(Run.margin_W, 0.0); };
    if (!(margin(Now) < 0.0))
        return false;
    const double asked = QeAcRun;
    const double tolerance = AcHoldTolerance_W(QeReqAC, QeReqMT);
    if (AcGivesWayToMtLoad(QeReqAC, QeReqMT)) {
        const double lossAllowed = AcLossAllowed_W(margin(Stages(0.0)), QeReqMT);
        QeAcRun = std::max(HighestLoadWithMargin(
                               asked, [&](double QeAc) { return margin(Stages(QeAc)) + lossAllowed; }, tolerance),
                           0.0);
        return true;
    }
    if (Now.leastFlow_kgs >= 0.0)
        return false;
    QeAcRun = std::max(HighestLoadWithMargin(
                           asked, [&](double QeAc) { return Stages(QeAc).leastFlow_kgs; }, tolerance),
                       0.0);
    return true;
}

} // namespace glacimo
