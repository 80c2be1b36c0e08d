#pragma once
// The solver records and job types as Qt meta types, so that they travel
// through queued signals between the pool thread and the GUI thread.

#include "foundation/names/CalcTypes.h"
#include "foundation/solver/SolverRecords.h"

#include <QtCore/QMetaType>
#include <QtCore/QVector>

Q_DECLARE_METATYPE(WENLO::calc_types)
Q_DECLARE_METATYPE(glacimo::desktop::CSolverStatus)
Q_DECLARE_METATYPE(glacimo::desktop::CSolverCycleIoObj)
Q_DECLARE_METATYPE(glacimo::desktop::CSolverCycleInputs)
Q_DECLARE_METATYPE(glacimo::desktop::CSolverCycleOutputs)
Q_DECLARE_METATYPE(glacimo::desktop::CSolverCyclePoints)
Q_DECLARE_METATYPE(glacimo::desktop::CSolverCycleOutputsPartLoads)
Q_DECLARE_METATYPE(glacimo::desktop::CSolverCyclePointsPartLoads)
Q_DECLARE_METATYPE(glacimo::desktop::CSolverProductSelection)

//! Registers the records under their short names ("CSolverCycleInputs", ...)
//! and their qualified ones; safe to call any number of times.
void register_solver_meta_types();
