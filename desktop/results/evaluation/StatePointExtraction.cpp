/*
 * Turns chosen points of a calculated cycle into complete R744 states, which the lookups below
 * then hand out. The solver's pressure and enthalpy fix each state, and the point's mass flow
 * travels along in a spare field. A bad point does not stop the loop, so a caller may ignore the
 * result and let NaN mark the gaps.
 */
#include "results/evaluation/StatePointExtraction.h"

#include "foundation/fluid/FluidHelpers.h"

#include <QtCore/QDebug>
#include <QtCore/QLocale>

namespace glacimo::desktop {

bool extractStatePoints(const CSolverCyclePoints& points, const QVector<CSolverPoint>& which, StatePointMap& out)
{
    out.clear();
    bool ok = true;
    const int count = points.points.size();
    for (const CSolverPoint name : which) {
        const int index = name;
        // Both bounds are tested because the enum value itself indexes the list.
        if (index < 0 || index >= count) {
            qDebug().noquote()
                << QStringLiteral("Index %L1 is not in the the list of points with size %L2.").arg(index).arg(count);
            ok = false;
            continue;
        }
        const CSolverStatePoint& point = points.points[index];
        FluidState state;
        state.spare = point.mDot;
        const bool filled = fill_fluid_state_ph("R744", point.p, point.h, state);
        if (!filled) {
            // The state keeps the solver's p and h; T, v and the rest may stay NaN.
            qDebug().noquote()
                << QStringLiteral(
                       "Cannot update point %L3 (idx:%L4), error in p,h calculation at p=%L1 bar, h=%L2 kJ/kg.")
                       .arg(QLocale().toString(point.p / 100000.0, 'g'))
                       .arg(QLocale().toString(point.h / 1000.0, 'g'))
                       .arg(index + 1)
                       .arg(index);
            ok = false;
        }
        // Stored after a failed fill too, so pressure and mass flow stay readable while only the
        // index failure leaves no entry.
        out[name] = state;
    }
    if (!ok)
        qDebug().noquote() << QStringLiteral(
            "Returning error from state point extraction, please review results and a calling functions.");
    return ok;
}

FluidState statePoint(const StatePointMap& map, CSolverPoint point)
{
    return map.value(point, FluidState{});
}

double massFlow(const StatePointMap& map, CSolverPoint point)
{
    // A missing point yields the default state, whose NaN flow fails every comparison such as > 0.
    return statePoint(map, point).spare;
}

} // namespace glacimo::desktop
