#include "calculation/control/ResultPlausibility.h"

#include <QtCore/QCoreApplication>

namespace glacimo::desktop {

namespace {

//! Values this far below zero are taken as negative, not as rounding. Units:
//! W for capacities, kg/s for mass flows.
constexpr double kCapacityTolerance_W = 1e-3;
constexpr double kMassFlowTolerance_kgs = 1e-9;

struct Evaporator {
    CSolverStage stage;
    const char* name;
    //! The state point at the evaporator's inlet.
    CSolverPoint inletPoint;
};

constexpr Evaporator kEvaporators[] = {
    {CSOLVER_STAGE_LT, "LT", CSOLVER_POINT_LT_EVAP_IN},
    {CSOLVER_STAGE_MT, "MT", CSOLVER_POINT_MT_EVAP_IN},
    {CSOLVER_STAGE_IT, "AC", CSOLVER_POINT_AC_EVAP_IN},
};

//! The stage's short name, the same in every language.
QString stage_name(const Evaporator& e)
{
    return QString::fromLatin1(e.name);
}

} // namespace

QString unphysical_result_text(const CSolverCycleOutputsPartLoads& outputs, const CSolverCyclePointsPartLoads& points)
{
    // NaN compares false: a value the solver left unset is no finding.
    for (const CSolverCycleOutputs& level : outputs)
        for (const Evaporator& e : kEvaporators) {
            const auto stage = level.constFind(e.stage);
            if (stage != level.cend() && stage->status == CSOLVER_SUCCESS && stage->Qe < -kCapacityTolerance_W)
                return QCoreApplication::translate(
                           "ResultPlausibility", "The %1 refrigeration capacity is negative, no plant can run at these "
                                                 "conditions, please check the loads and temperatures")
                    .arg(stage_name(e));
        }
    for (const CSolverCyclePoints& level : points)
        for (const Evaporator& e : kEvaporators) {
            const int index = e.inletPoint;
            if (index < level.points.size() && level.points[index].mDot < -kMassFlowTolerance_kgs)
                return QCoreApplication::translate("ResultPlausibility",
                                                   "The %1 evaporator mass flow is negative, no plant can run at these "
                                                   "conditions, please check the loads and temperatures")
                    .arg(stage_name(e));
        }
    return {};
}

} // namespace glacimo::desktop
