#pragma once
//! Complete R744 states of chosen state points of a calculated cycle.

#include "foundation/fluid/FluidState.h"
#include "foundation/solver/SolverRecords.h"

#include <QtCore/QMap>
#include <QtCore/QVector>

namespace glacimo::desktop {

//! State points by their exported name; `FluidState::spare` holds the point's
//! mass flow (kg/s).
using StatePointMap = QMap<CSolverPoint, FluidState>;

//! Fills `out` with the R744 state at the pressure and enthalpy of each listed
//! point (entry n of the list is point n). A point beyond the list gets no
//! entry; a state the fluid library cannot complete keeps the
//! solver's p, h and mass flow. False when either happened (with a debug
//! message); an empty list is true.
bool extractStatePoints(const CSolverCyclePoints& points, const QVector<CSolverPoint>& which, StatePointMap& out);

//! The state of a point, all NaN when the map lacks it.
FluidState statePoint(const StatePointMap& map, CSolverPoint point);

//! Mass flow of a point (kg/s), NaN when the map lacks it.
double massFlow(const StatePointMap& map, CSolverPoint point);

} // namespace glacimo::desktop
