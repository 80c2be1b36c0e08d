#pragma once
// The stored result of one solver job and the store of all jobs of the
// current calculation, by solver project and job type.

#include "foundation/names/CalcTypes.h"
#include "foundation/solver/SolverRecords.h"

#include <QtCore/QMap>
#include <QtCore/QMetaType>
#include <QtCore/QSharedPointer>

//! Inputs, compressors, results and state points of one job; a plain value.
struct CycleResults {
    glacimo::desktop::CSolverCycleInputs inputs;
    glacimo::desktop::CSolverProductSelection products;
    glacimo::desktop::CSolverCycleOutputsPartLoads outputs;
    glacimo::desktop::CSolverCyclePointsPartLoads points;
};

//! Solver project id -> job type -> the job's results, both in ascending order.
using ProjectResultMap = QMap<int, QMap<WENLO::calc_types, CycleResults>>;

Q_DECLARE_METATYPE(QSharedPointer<ProjectResultMap>)
