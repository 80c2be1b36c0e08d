#pragma once
//! The results of the solver jobs of a calculation batch: per solver project
//! and job type the job's inputs, its compressor selection, its stage results
//! and its state points at every result level.

#include "foundation/names/CalcTypes.h"
#include "foundation/solver/SolverRecords.h"

#include <QtCore/QMetaType>
#include <QtCore/QSharedPointer>

#include <map>

namespace glacimo::desktop {

//! The result of one job. A plain value: copying it copies everything.
struct CycleResults {
    //! The inputs the job was calculated with (all NaN until delivered).
    CSolverCycleInputs inputs;
    //! Compressor product ids per stage that the solver project was given.
    CSolverProductSelection products;
    //! Result level (0 weighted, 1 maximum, 2 minimum) to the stage results.
    CSolverCycleOutputsPartLoads outputs;
    //! Result level to the state points.
    CSolverCyclePointsPartLoads points;
    //! The capacity ratio below which a stage counts as too small, as the
    //! form gave it when the job's batch was started. Units: fraction (0.95
    //! for 95 %); NaN when the job came without one.
    double capacityLowWarning = kNoValue;
};

//! Jobs of one project, weather bins 0 to 25 before the design jobs 26 to 32.
using JobResultMap = std::map<WENLO::calc_types, CycleResults>;
//! Projects by ascending solver project id.
using ProjectResultMap = std::map<int, JobResultMap>;

//! The record of a result level that the map is known to hold, by reference
//! (a const QMap's operator[] would return a copy).
template <typename Record>
const Record& resultLevel(const QMap<int, Record>& levels, int level)
{
    return *levels.constFind(level);
}

} // namespace glacimo::desktop

Q_DECLARE_METATYPE(QSharedPointer<glacimo::desktop::ProjectResultMap>)
Q_DECLARE_METATYPE(QSharedPointer<glacimo::desktop::CycleResults>)
