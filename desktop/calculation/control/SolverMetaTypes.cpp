/*
 * Gives Qt's run-time type system the names of the solver records, because a queued connection
 * looks up each argument type by the name written in the signal. One call to
 * register_solver_meta_types has to come before the first queued signal that carries these types.
 */
#include "calculation/control/SolverMetaTypes.h"

#include <QtCore/QString>

namespace {

// The first call adds the given spelling as an alias, the second registers the name from
// Q_DECLARE_METATYPE; both lead to the same type id.
template <typename T>
void register_both(const char* short_name)
{
    qRegisterMetaType<T>(short_name);
    qRegisterMetaType<T>();
}

} // namespace

void register_solver_meta_types()
{
    namespace gd = glacimo::desktop;
    qRegisterMetaType<QString>("QString");
    register_both<WENLO::calc_types>("WENLO::calc_types");
    register_both<gd::CSolverStatus>("CSolverStatus");
    register_both<gd::CSolverCycleIoObj>("CSolverCycleIoObj");
    register_both<gd::CSolverCycleInputs>("CSolverCycleInputs");
    register_both<gd::CSolverCycleOutputs>("CSolverCycleOutputs");
    register_both<gd::CSolverCyclePoints>("CSolverCyclePoints");
    register_both<gd::CSolverCycleOutputsPartLoads>("CSolverCycleOutputsPartLoads");
    register_both<gd::CSolverCyclePointsPartLoads>("CSolverCyclePointsPartLoads");
    register_both<gd::CSolverProductSelection>("CSolverProductSelection");
    register_both<QVector<gd::CSolverCycleIoObj>>("QVector<gd::CSolverCycleIoObj>");
    register_both<QVector<gd::CSolverCycleInputs>>("QVector<gd::CSolverCycleInputs>");
    register_both<QVector<gd::CSolverCycleOutputs>>("QVector<gd::CSolverCycleOutputs>");
    register_both<QVector<gd::CSolverCyclePoints>>("QVector<gd::CSolverCyclePoints>");
    register_both<QVector<gd::CSolverProductSelection>>("QVector<gd::CSolverProductSelection>");
}
