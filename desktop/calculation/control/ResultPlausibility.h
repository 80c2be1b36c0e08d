#pragma once
// Results of a calculated job that no plant can have: a stage refrigerating
// at a negative capacity, or refrigerant running backwards through an
// evaporator. The solver reports such a job as successful when its balances
// close on the wrong side of zero.

#include "foundation/solver/SolverRecords.h"

#include <QtCore/QString>

namespace glacimo::desktop {

//! A sentence naming the first unphysical value of the job's results (every
//! result level), or empty when there is none.
QString unphysical_result_text(const CSolverCycleOutputsPartLoads& outputs, const CSolverCyclePointsPartLoads& points);

} // namespace glacimo::desktop
