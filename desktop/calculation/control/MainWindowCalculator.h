#pragma once
// The main window's service for calculations: reads the form into solver
// records, builds design, seasonal and automatic-selection batches, starts
// them on the global thread pool, carries their progress as signals that
// become application states, turns failed solver calls into user messages,
// and draws the seasonal load profile.

#include "calculation/control/CalculationWorker.h"
#include "calculation/control/CalculatorForm.h"
#include "foundation/names/CalcTypes.h"
#include "foundation/solver/SolverRecords.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVector>

#include <memory>
#include <string>

class QWidget;

namespace glacimo::desktop {
class CSolverWrapper;
}

class QMainWindowCalculator : public QObject {
    Q_OBJECT

public:
    //! `form` is what the calculator reads and writes (null: a calculator
    //! that reads defaults and draws nothing); it must outlive the
    //! calculator. `results` is the results store, whose slots of the
    //! progress signals' and the worker's result signals' names are connected
    //! by name. `solver_library` is the solver library's absolute path; empty
    //! for the application folder's.
    QMainWindowCalculator(QObject* parent, CalculatorForm* form, QObject* results, std::string solver_library = {});
    ~QMainWindowCalculator() override;

    //! True for status 0; otherwise files "Error <status>: <text>." as a
    //! critical message under `calcType` and answers false.
    bool checkSolverStatus(WENLO::calc_types calcType, glacimo::desktop::CSolverStatus status, const QString& message);

    //! Stages the form has a load for whose table has no unit selected, in
    //! stage order; the solver cannot calculate with such a stage.
    QVector<CSolverStage> stagesWithoutCompressors();

    //! Condensing-unit stages whose selection holds more than one tandem
    //! unit, in stage order: the solver runs one tandem unit per stage (the
    //! last of its units) and refuses such a stage.
    QVector<CSolverStage> stagesWithTandemsTogether();

    //! Deletes the seasonal plots' items, disables the plots and gives each a
    //! fresh grid.
    void clearSeasonalCharts();
    //! Draws the chosen location's hours, loads and cooling demand.
    void drawLoadProfile();

signals:
    void cancelSelection();
    void selectionPending();
    void selectionStarted();
    void selectionFinished();
    void selectionCanceled();
    void cancelCalculation();
    void calculationPending();
    void calculationStarted();
    void calculationFinished();
    void calculationCanceled();
    void cancelSeasonal();
    void seasonalPending();
    void seasonalStarted();
    void seasonalFinished();
    void seasonalCanceled();
    void calculationMessage(WENLO::calc_types clc_type, QtMsgType message_type, QString message, QWidget* related);
    void calculationMessage(WENLO::calc_types clc_type, QtMsgType message_type, QString message,
                            QVector<QWidget*> related);
    //! A batch's worker, connected and about to be started on the pool. Only
    //! a direct connection may keep the pointer, and only until the worker's
    //! `runReturned`: it deletes itself after that.
    void workerStarting(QMainWindowCalculationWorker* worker);

public slots:
    //! The form's solver record; always 0.
    glacimo::desktop::CSolverStatus get_cycle_settings(glacimo::desktop::CSolverCycleInputs& settings);
    //! The selected compressors of the configuration's stage tables; always 0.
    glacimo::desktop::CSolverStatus get_selected_compressors(glacimo::desktop::CSolverProductSelection& compressors);
    //! Sets the stage tables' unit counts from a selection; always 0.
    glacimo::desktop::CSolverStatus set_selected_compressors(glacimo::desktop::CSolverProductSelection& compressors);
    //! The load factors at an ambient temperature (K); always true.
    bool get_load_factors(double Tambient, double& day_factor_lt, double& day_factor_mt, double& day_factor_ac,
                          double& night_factor);
    //! Day, night and design loads (W) at an ambient temperature (K).
    bool get_load_values(double Tambient, double& day_load, double& night_load, double& design_load);
    //! Starts one batch rating every MT model with every LT model; true when
    //! the batch was started.
    bool select_products();
    //! Starts one batch of the job types; true when the batch was started.
    bool calculate_cycle(QVector<WENLO::calc_types> types);
    void error(WENLO::calc_types clc_type, glacimo::desktop::CSolverStatus error_code, QString message);

    void emitSelectionStarted();
    void emitSelectionFinished();
    void emitSelectionCanceled();
    void emitCalculationStarted();
    void emitCalculationFinished();
    void emitCalculationCanceled();
    void emitSeasonalStarted();
    void emitSeasonalFinished();
    void emitSeasonalCanceled();

    void onSelectionPending();
    void onSelectionStarted();
    void onSelectionFinished();
    void onSelectionCanceled();
    void onCalculationPending();
    void onCalculationStarted();
    void onCalculationFinished();
    void onCalculationCanceled();
    void onSeasonalPending();
    void onSeasonalStarted();
    void onSeasonalFinished();
    void onSeasonalCanceled();

    //! Redraws the load profile in the main window's new unit system (bars,
    //! curves and temperature ticks); the seasonal COP plot keeps its items.
    void onUnitSystemChanged();

private:
    //! Which progress signals a batch drives.
    enum BatchKind { DesignBatch = 1, SeasonalBatch = 2, SelectionBatch = 4 };

    //! Reads the form (its record and capacity warning, a fraction) and the
    //! solver's constants for a batch; false (with the debug line) when
    //! either fails.
    bool batchRecords(glacimo::desktop::CSolverCycleInputs& inputs, glacimo::desktop::CSolverCycleIoObj& constants,
                      double& capacityLowWarning);
    //! Creates a project with the selection's compressors; -1 (with the
    //! message and the debug line) when that fails.
    int createProject(CSolverCycle cycle, const glacimo::desktop::CSolverProductSelection& selection,
                      WENLO::calc_types messageType, const char* addFailureLog);
    //! Connects a new worker for the batch and starts it on the global pool.
    void startWorker(int kinds, const QVector<QMainWindowCalculationWorker::Job>& jobs,
                     const QVector<glacimo::desktop::CSolverProductSelection>& selections,
                     const QVector<glacimo::desktop::CSolverCycleInputs>& inputs,
                     const QVector<glacimo::desktop::CSolverCycleIoObj>& constants, double capacityLowWarning);
    void setState(int outer, int inner);
    //! The chosen climate location's index, -1 when none is chosen.
    int locationIndex() const;

    CalculatorForm* form_;
    QObject* results_;
    const std::string solver_library_;
    std::shared_ptr<glacimo::desktop::CSolverWrapper> solver_;
};
