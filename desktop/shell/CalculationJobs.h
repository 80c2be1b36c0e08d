#pragma once
// The job lists of a calculation request.

#include "foundation/names/CalcTypes.h"
#include "glacimo/GlacimoCycleSolver.h"

#include <QtCore/QVector>

struct ClimateLocation;

namespace glacimo::shell {

//! The design point; for the condensing unit also its minimum, maximum and
//! specific MT capacities, in this order.
QVector<WENLO::calc_types> design_jobs(CSolverCycle cycle);

//! For each bin i of the location in order: its day job 2i when it has day
//! hours (bins 0 to 12), its night job 2i + 1 when it has night hours.
QVector<WENLO::calc_types> seasonal_jobs(const ClimateLocation& location);

} // namespace glacimo::shell
