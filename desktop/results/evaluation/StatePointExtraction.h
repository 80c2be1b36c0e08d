#pragma once
//! Complete R744 states of chosen state points of a calculated cycle.

#include "foundation/fluid/FluidState.h"
#include "foundation/solver/SolverRecords.h"

#include <QtCore/QMap>
#include <QtCore/QVector>

namespace glacimo::desktop {

//! State points by point number; `FluidState::spare` holds the point's mass
//! flow (kg/s).
using StatePointMap = QMap<int, FluidState>;

//! Fills `out` with the R744 state at the pressure and enthalpy of each listed
//! point (point n is entry n - numberOffset of the list). A number outside the
//! list gets no entry; a state the fluid library cannot complete keeps the
//! solver's p, h and mass flow. False when either happened (with a debug
//! message); an empty list is true.
bool extractStatePoints(const CSolverCyclePoints& points, const QVector<int>& numbers,
                        StatePointMap& out, int numberOffset);

//! The state of point n, all NaN when the map lacks it.
FluidState statePoint(const StatePointMap& map, int n);

//! Mass flow of point n (kg/s), NaN when the map lacks it.
double massFlow(const StatePointMap& map, int n);

} // namespace glacimo::desktop
