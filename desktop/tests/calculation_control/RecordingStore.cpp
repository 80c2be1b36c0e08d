/*
 * Writes each slot call as one text line in `calls`, so a test can check both the arrival order
 * and the arguments. A job's inputs also go into parallel lists, which only `inputsReady` fills.
 * Nothing is locked, so the slots and the test that reads the lists must share one thread.
 */
#include "RecordingStore.h"

void RecordingStore::inputsReady(int projID, WENLO::calc_types calcType, glacimo::desktop::CSolverCycleInputs _inputs,
                                 glacimo::desktop::CSolverProductSelection, double capacityLowWarning)
{
    // Appended together with `inputs` and `inputTypes`, so one index means the same job in the
    // three lists.
    capacityLowWarnings.append(capacityLowWarning);
    calls << QStringLiteral("inputsReady %1 %2").arg(projID).arg(calcType);
    inputs.append(_inputs);
    inputTypes.append(calcType);
}

void RecordingStore::outputsReady(int projID, WENLO::calc_types calcType,
                                  glacimo::desktop::CSolverCycleOutputsPartLoads)
{
    calls << QStringLiteral("outputsReady %1 %2").arg(projID).arg(calcType);
}

void RecordingStore::pointsReady(int projID, WENLO::calc_types calcType, glacimo::desktop::CSolverCyclePointsPartLoads)
{
    calls << QStringLiteral("pointsReady %1 %2").arg(projID).arg(calcType);
}

void RecordingStore::cycleReady(int projID, WENLO::calc_types calcType)
{
    calls << QStringLiteral("cycleReady %1 %2").arg(projID).arg(calcType);
}

void RecordingStore::projectsReady()
{
    calls << QStringLiteral("projectsReady");
    ++projectsReadyCount;
}
