#pragma once
// Stand-in of the results store for the calculator tests: the slots the
// calculator connects by name, each recording what it received on the GUI
// thread.

#include "calculation/control/SolverMetaTypes.h"

#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtCore/QVector>

class RecordingStore : public QObject {
    Q_OBJECT

public:
    //! Every call in arrival order ("onCalculationStarted", "inputsReady 0 27", ...).
    QStringList calls;
    QVector<glacimo::desktop::CSolverCycleInputs> inputs;
    QVector<WENLO::calc_types> inputTypes;
    //! The capacity warning (fraction) each job carried.
    QVector<double> capacityLowWarnings;
    int projectsReadyCount = 0;

public slots:
    void onSelectionPending() { calls << "onSelectionPending"; }
    void onSelectionStarted() { calls << "onSelectionStarted"; }
    void onSelectionFinished() { calls << "onSelectionFinished"; }
    void onSelectionCanceled() { calls << "onSelectionCanceled"; }
    void onCalculationPending() { calls << "onCalculationPending"; }
    void onCalculationStarted() { calls << "onCalculationStarted"; }
    void onCalculationFinished() { calls << "onCalculationFinished"; }
    void onCalculationCanceled() { calls << "onCalculationCanceled"; }
    void onSeasonalPending() { calls << "onSeasonalPending"; }
    void onSeasonalStarted() { calls << "onSeasonalStarted"; }
    void onSeasonalFinished() { calls << "onSeasonalFinished"; }
    void onSeasonalCanceled() { calls << "onSeasonalCanceled"; }
    void inputsReady(int projID, WENLO::calc_types calcType, glacimo::desktop::CSolverCycleInputs _inputs,
                     glacimo::desktop::CSolverProductSelection _products, double capacityLowWarning);
    void outputsReady(int projID, WENLO::calc_types calcType, glacimo::desktop::CSolverCycleOutputsPartLoads _outputs);
    void pointsReady(int projID, WENLO::calc_types calcType, glacimo::desktop::CSolverCyclePointsPartLoads _points);
    void cycleReady(int projID, WENLO::calc_types calcType);
    void projectsReady();
};
