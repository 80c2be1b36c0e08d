#pragma once
//! The results of the current calculation batches and the pages that show
//! them. Keeps every job's inputs, results and state points per solver project
//! and job type, hands a snapshot on when a batch has succeeded, and fills the
//! design, valve, condensing-unit and seasonal result pages from it. GUI
//! thread only; the worker's signals arrive queued.

#include "foundation/names/CalcTypes.h"
#include "results/evaluation/CycleResults.h"
#include "results/evaluation/HeatReclaimCheck.h"
#include "results/evaluation/SeasonalEvaluation.h"
#include "results/evaluation/StageCops.h"
#include "results/pages/ResultHooks.h"
#include "results/pages/ResultPageForm.h"

#include <QtCore/QMutex>
#include <QtCore/QObject>
#include <QtCore/QSharedPointer>
#include <QtCore/QVector>

class QWidget;

class QMainWindowResults : public QObject {
    Q_OBJECT

public:
    using CycleResults = glacimo::desktop::CycleResults;
    using ProjectResultMap = glacimo::desktop::ProjectResultMap;
    using CSolverCycleInputs = glacimo::desktop::CSolverCycleInputs;
    using CSolverProductSelection = glacimo::desktop::CSolverProductSelection;
    using CSolverCycleOutputs = glacimo::desktop::CSolverCycleOutputs;
    using CSolverCycleOutputsPartLoads = glacimo::desktop::CSolverCycleOutputsPartLoads;
    using CSolverCyclePoints = glacimo::desktop::CSolverCyclePoints;
    using CSolverCyclePointsPartLoads = glacimo::desktop::CSolverCyclePointsPartLoads;

    //! `form`: the pages to fill, which must outlive the store; without one
    //! the store keeps results and leaves every page alone.
    explicit QMainWindowResults(QObject* parent, ResultPageForm* form = nullptr);

    //! The tests and tables of the main window the pages use.
    void setHooks(glacimo::desktop::ResultHooks hooks) { hooks_ = std::move(hooks); }
    const glacimo::desktop::ResultHooks& hooks() const { return hooks_; }

    //! A copy of the store (for inspection; receivers get theirs by signal).
    ProjectResultMap storeCopy() const;

    //! The stages, by their prefixes ("MT stage"), whose evaporators got
    //! (next to) nothing of the load asked of them in the last batch
    //! processed: in its design jobs, or with `bins` in any of its weather
    //! bins. Empty where every stage ran.
    QStringList standingStages(bool bins) const;

    //! The batches processed since the messages were last emptied are
    //! forgotten: none is processed again.
    void forgetProcessed() { processed_.clear(); }
    //! Whether any batch was processed since then.
    bool hasProcessed() const { return !processed_.isEmpty(); }
    //! Processes those batches again, in their order, as they were (the
    //! pages and messages written in the language now chosen); a selection
    //! among them chooses nothing again.
    void reprocess();

    // Result checks.
    //! COPs of one result level, with or without the AC evaporator as the form
    //! has it; true when plausible.
    bool calculateStageCops(const CSolverCycleOutputs& outputs, const CSolverCyclePoints& points, double& copLt,
                            double& copMt, double& copAc, double& copTotal) const;
    //! Heat-reclaim consistency of a job; its findings become warnings when
    //! `emitMessages`. `capacity` in W, NaN while heat reclaim is inactive.
    bool checkHeatReclaim(WENLO::calc_types calcType, const CSolverCyclePoints& points, bool emitMessages,
                          double& capacity);
    bool checkStageOutputs(WENLO::calc_types job, const CSolverCycleOutputs& outputs);
    bool checkStatePoints(WENLO::calc_types job, const CSolverCyclePoints& points);
    //! A job whose stages fell short because the subcooling takes the gas
    //! cooler's outlet below what R744 allows, or whose outlet was held at
    //! the ambient because the subcooling asks for a colder one, says so;
    //! false then.
    bool checkSubcooling(WENLO::calc_types job, const CSolverCycleInputs& inputs, const CSolverCycleOutputs& outputs,
                         const CSolverCyclePoints& points);
    //! A job whose evaporators fall short of their loads because the gas
    //! cooler's approach leaves the receiver next to no liquid says so,
    //! pointing at the approach; false then.
    bool checkApproach(WENLO::calc_types job, const CSolverCycleInputs& inputs, const CSolverCyclePoints& points);
    bool evaluateSelectionCandidate(const CycleResults& candidate, double& mtDeviation, double& ltDeviation) const;

    // Design pages.
    bool fillCompressorTables(const CSolverCycleOutputs& outputs, const CSolverCyclePoints& points);
    bool fillAcSummary(const CSolverCycleOutputs& outputs, const CSolverCyclePoints& points);
    bool fillCopSummary(const CSolverCycleOutputs& outputs, const CSolverCyclePoints& points);
    bool fillHighSideSummary(WENLO::calc_types calcType, const CSolverCycleOutputs& outputs,
                             const CSolverCyclePoints& points);
    bool fillCondUnitWeighted(const CSolverCycleOutputs& outputs, const CSolverCyclePoints& points);
    bool fillCondUnitMinCapacity(const CSolverCycleOutputs& outputs, const CSolverCyclePoints& points);
    bool fillCondUnitMaxCapacity(const CSolverCycleOutputs& outputs, const CSolverCyclePoints& points);
    bool fillCondUnitSelected(const CSolverCycleOutputs& outputs, const CSolverCyclePoints& points);
    bool fillFeatureList(QSharedPointer<ProjectResultMap> results);
    bool fillLtStageSummary(const CSolverCycleOutputsPartLoads& outputs, const CSolverCyclePointsPartLoads& points);
    bool fillMtStageSummary(const CSolverCycleOutputsPartLoads& outputs, const CSolverCyclePointsPartLoads& points);
    bool fillMassFlowSummary(const CSolverCycleOutputs& outputs, const CSolverCyclePoints& points);
    bool fillValveSizing(const CSolverCycleOutputs& outputs, const CSolverCyclePoints& points);
    //! The seasonal page from the weather-bin jobs; false only for a null map.
    bool processSeasonalResults(QSharedPointer<ProjectResultMap> results);
    //! The message for a job whose COPs failed the plausibility test: that
    //! the calculation failed where no COP is shown, what is wrong with the
    //! COPs where a design job's Overview shows them, none where the level
    //! shown passes. Empty for no message.
    QString copFailureText(const ProjectResultMap& results, WENLO::calc_types job) const;

signals:
    void resultMessage(WENLO::calc_types clc_type, QtMsgType message_type, QString message, QWidget* related);
    void resultMessage(WENLO::calc_types clc_type, QtMsgType message_type, QString message, QVector<QWidget*> related);
    void projectsAvailable(QSharedPointer<glacimo::desktop::ProjectResultMap>);
    void selectionCompleted(QSharedPointer<glacimo::desktop::CycleResults> results);
    //! The automatic selection ended with no candidate passing its checks:
    //! no design follows it.
    void selectionFailed();

public slots:
    void inputsReady(int projID, WENLO::calc_types calcType, glacimo::desktop::CSolverCycleInputs inputs,
                     glacimo::desktop::CSolverProductSelection products,
                     double capacityLowWarning = glacimo::desktop::kNoValue);
    void outputsReady(int projID, WENLO::calc_types calcType, glacimo::desktop::CSolverCycleOutputsPartLoads outputs);
    void pointsReady(int projID, WENLO::calc_types calcType, glacimo::desktop::CSolverCyclePointsPartLoads points);
    void cycleReady(int projID, WENLO::calc_types calcType);
    void projectsReady();
    void processResults(QSharedPointer<glacimo::desktop::ProjectResultMap> results);

    void onSelectionPending();
    void onSelectionStarted();
    void onCalculationPending();
    void onCalculationStarted();
    void onSelectionFinished();
    void onCalculationFinished();
    void onSelectionCanceled();
    void onCalculationCanceled();
    void onSelectionCleared();
    void onCalculationCleared();
    void onSeasonalPending();
    void onSeasonalStarted();
    void onSeasonalFinished();
    void onSeasonalCanceled();
    void onSeasonalCleared();

private:
    //! The entry of a job, created (default) when missing. Caller holds the mutex.
    CycleResults& ensureEntry(int projID, WENLO::calc_types calcType);
    void startDesignCalculation();
    //! A started design or selection batch: the overview is disabled, the
    //! results it has delivered so far stay.
    void markDesignRunning();
    void endDesignCalculation();
    void cancelDesignCalculation();
    void setSeasonalGroupsEnabled(bool enabled);
    //! The four condensing-unit columns' common rows; false when points or stages are missing.
    bool fillCondUnitColumn(const QString& column, const QVector<CSolverPoint>& statePoints,
                            const CSolverCycleOutputs& outputs, const CSolverCyclePoints& points, bool* plausible);
    bool fillStageSummary(glacimo::desktop::CSolverStage stage, const CSolverCycleOutputsPartLoads& outputs,
                          const CSolverCyclePointsPartLoads& points);
    //! The heat-reclaim settings of the form as they apply to a job.
    glacimo::desktop::HeatReclaimSettings heatReclaimSettings(WENLO::calc_types calcType, QWidget** related) const;
    //! The selected products of a stage's table joined as "<html>a, b</html>".
    QString compressorListText(glacimo::desktop::CSolverStage stage) const;
    //! Number of variable-speed units selected in a stage's table.
    int variableSpeedUnits(glacimo::desktop::CSolverStage stage) const;
    bool hook(const std::function<bool()>& test) const { return test && test(); }
    glacimo::desktop::StageSet stageSet() const;
    //! The widget the pages' labels are found under; null without a form.
    QWidget* pageRoot() const { return form_ != nullptr ? form_->pageRoot() : nullptr; }
    //! The form's widget of that object name; only while there is a form.
    template <typename Widget = QWidget>
    Widget* page(const char* name) const
    {
        return form_->widget<Widget>(name);
    }

    //! The pages, messages and tables of one batch's snapshot.
    void processBatch(QSharedPointer<ProjectResultMap> snapshot);
    //! The stages of the set that stand in one job's result (weighted level).
    QVector<glacimo::desktop::CSolverStage> stagesStanding(const glacimo::desktop::CycleResults& result) const;

    ResultPageForm* form_;
    //! Stages standing in the last batch's design jobs and weather bins.
    QVector<glacimo::desktop::CSolverStage> standingInDesign_, standingInBins_;
    //! The snapshots processed since the messages were last emptied.
    QVector<QSharedPointer<ProjectResultMap>> processed_;
    //! True while `reprocess` runs.
    bool reprocessing_ = false;
    mutable QMutex mutex;
    ProjectResultMap results;
    glacimo::desktop::ResultHooks hooks_;
};
