// Turns a finished batch's snapshot into the result pages, the compressor
// tables, the diagram's cycle, the summary messages and, after an automatic
// selection, the chosen condensing-unit candidate.
#include "results/pages/QMainWindowResults.h"

#include "foundation/widgets/QDoubleSpinBoxUnits.h"
#include "foundation/widgets/QLabelUnits.h"
#include "foundation/texts/EnumerationTexts.h"
#include "results/evaluation/EvaporatorLoads.h"
#include "results/evaluation/StatePointExtraction.h"

#include <algorithm>
#include <cmath>

using namespace glacimo::desktop;

// Takes a finished batch through two passes and then a closing step. processResults stores the
// snapshot and brackets processBatch with the processing hook. The first pass notes which stages
// stand; the second fills pages and compressor tables, runs the checks for each job with all
// levels and weighs selection candidates. The closing step updates the diagram and seasonal
// results or announces the selection. reprocess replays the stored batches with reprocessing_ set,
// which keeps the selection signals and the clearing of the diagram from happening again.
bool QMainWindowResults::fillCompressorTables(const CSolverCycleOutputs& outputs, const CSolverCyclePoints& points)
{
    bool ok = true;
    const bool parallel = hook(hooks_.hasParallelCompression);
    const bool ac = hook(hooks_.hasAcLoad);
    // What each stage's evaporators took up: the share of its load a stage
    // meets is judged by it.
    const EvaporatorLoads evaporators = evaporatorLoads(points);
    // Translates to the table's convention: -1 for unknown, so a NaN load becomes -1, while a
    // slightly negative one becomes 0. The IT stage has an evaporator load only with an AC load;
    // with parallel compression alone it is unknown.
    const auto evaporatorCapacity = [&evaporators, ac](CSolverStage stage) {
        const double q = stage == CSOLVER_STAGE_LT   ? evaporators.lt
                         : stage == CSOLVER_STAGE_MT ? evaporators.mt
                         : ac                        ? evaporators.ac
                                                     : kNoValue;
        return std::isfinite(q) ? std::max(q, 0.0) : -1.0;
    };
    for (auto it = hooks_.compressorTables.cbegin(); it != hooks_.compressorTables.cend(); ++it) {
        const CSolverStage stage = it.key();
        const CompressorTablePort& table = it.value();
        // A table without a record is blanked but does not fail the job here; checkStageOutputs
        // reports the missing stage.
        if (!outputs.contains(stage)) {
            if (table.resetResults)
                table.resetResults();
            continue;
        }
        const CSolverStageOutputs& record = outputs[stage];
        if (table.setDeliveredCapacity)
            table.setDeliveredCapacity(record.Qe);
        if (table.setAvailableCapacity)
            table.setAvailableCapacity(record.Qe * 100.0 / record.PackCompCap);
        // Both volume flows are set to unknown first, so that no value of an earlier batch
        // survives. Only the IT table gets real ones below, and keeps -1 if its points cannot be
        // extracted.
        if (table.setActualVolumeFlow)
            table.setActualVolumeFlow(-1.0);
        if (table.setMaximumVolumeFlow)
            table.setMaximumVolumeFlow(-1.0);
        if (table.setEvaporatorCapacity)
            table.setEvaporatorCapacity(evaporatorCapacity(stage));
        if (stage == CSOLVER_STAGE_IT && parallel) {
            StatePointMap sp;
            if (extractStatePoints(points, {CSOLVER_POINT_RECEIVER_VAPOUR, CSOLVER_POINT_IT_DISCHARGE}, sp)) {
                // Flash gas drawn off by the parallel compressor, at the flash tank's density.
                const double V =
                    massFlow(sp, CSOLVER_POINT_IT_DISCHARGE) * statePoint(sp, CSOLVER_POINT_RECEIVER_VAPOUR).v;
                if (table.setActualVolumeFlow)
                    table.setActualVolumeFlow(V);
                // PackCompCap is a percentage: 0.012 m³/s at 60 means 0.020 m³/s at full capacity.
                // The bound keeps a standing pack from dividing by zero.
                if (std::isfinite(record.PackCompCap) && record.PackCompCap > 1e-10 && table.setMaximumVolumeFlow)
                    table.setMaximumVolumeFlow(V * 100.0 / record.PackCompCap);
            }
        }
        // Has to come after the setters, since the labels and their checks are about the values
        // just handed over. A table without this callback counts as passed.
        const bool labels = table.updateLabels ? table.updateLabels() : true;
        // The IT table has a say only when the form uses that stage, for parallel compression or
        // an AC load.
        if (stage != CSOLVER_STAGE_IT || parallel || ac)
            ok = ok && labels;
    }
    return ok;
}

namespace {

// processBatch reads the weighted and maximum levels directly and hands the whole maps to the LT
// and MT summaries, so a job takes part only with all three levels in both maps.
bool hasAllLevels(const CycleResults& r)
{
    for (int level : {CSOLVER_LEVEL_MAXIMUM, CSOLVER_LEVEL_MINIMUM, CSOLVER_LEVEL_WEIGHTED}) {
        if (!r.outputs.contains(level) || !r.points.contains(level))
            return false;
    }
    return true;
}

} // namespace

// Lists the stages that were asked for a load but failed or took up next to nothing. It tests for
// the weighted level itself because processBatch calls it before jobs with missing levels are
// sorted out.
QVector<CSolverStage> QMainWindowResults::stagesStanding(const CycleResults& result) const
{
    QVector<CSolverStage> standing;
    if (!result.outputs.contains(CSOLVER_LEVEL_WEIGHTED) || !result.points.contains(CSOLVER_LEVEL_WEIGHTED))
        return standing;
    const CSolverCycleOutputs& out0 = resultLevel(result.outputs, CSOLVER_LEVEL_WEIGHTED);
    const EvaporatorLoads q = evaporatorLoads(resultLevel(result.points, CSOLVER_LEVEL_WEIGHTED));
    const StageSet set = stageSet();
    const struct {
        bool inSet;
        CSolverStage stage;
        double asked_W;
        double taken_W;
    } stages[] = {{set.lt, CSOLVER_STAGE_LT, result.inputs.QeReqLT, q.lt},
                  {set.mt, CSOLVER_STAGE_MT, result.inputs.QeReqMT, q.mt},
                  {set.ac, CSOLVER_STAGE_IT, result.inputs.QeReqIT, q.ac}};
    for (const auto& s : stages) {
        // Negated so that a NaN demand is skipped like a demand of zero.
        if (!s.inSet || !(s.asked_W > 0.0))
            continue;
        const bool failed = !out0.contains(s.stage) || out0[s.stage].status != CSOLVER_SUCCESS;
        // Less than a hundredth of the load taken up: the stage stands.
        if (failed || !(s.taken_W >= kStandingShare * s.asked_W))
            standing.append(s.stage);
    }
    return standing;
}

// Names the stages found by the latest batch, for the weather bins or the design jobs. Without a
// form the stage number serves as the name.
QStringList QMainWindowResults::standingStages(bool bins) const
{
    QStringList names;
    for (const CSolverStage stage : bins ? standingInBins_ : standingInDesign_)
        names << (form_ != nullptr ? form_->stagePrefix(stage) : QString::number(stage));
    return names;
}

// Works on a copy of the list and empties the original first, because processResults appends each
// batch again; otherwise the list would grow while being walked and hold every batch twice.
void QMainWindowResults::reprocess()
{
    const QVector<QSharedPointer<ProjectResultMap>> batches = processed_;
    processed_.clear();
    reprocessing_ = true;
    for (const QSharedPointer<ProjectResultMap>& batch : batches)
        processResults(batch);
    reprocessing_ = false;
}

// The hook calls sit here, around processBatch, because that method has several returns; the end
// is reported after each of them.
void QMainWindowResults::processResults(QSharedPointer<ProjectResultMap> snapshot)
{
    if (snapshot.isNull())
        return;
    processed_.append(snapshot);
    if (hooks_.processing)
        hooks_.processing(true);
    processBatch(snapshot);
    if (hooks_.processing)
        hooks_.processing(false);
}

void QMainWindowResults::processBatch(QSharedPointer<ProjectResultMap> snapshot)
{
    // The lists describe the latest batch only. They are complete before the second pass fills any
    // page or table.
    standingInDesign_.clear();
    standingInBins_.clear();
    for (const auto& [projID, jobs] : *snapshot) {
        Q_UNUSED(projID)
        for (const auto& [job, result] : jobs) {
            // Both tests are ranges over calc_types and so depend on the order of its enumerators;
            // a job in neither range leaves the lists alone.
            const bool bin = job >= WENLO::WEATHER_BIN_0_DAY && job <= WENLO::WEATHER_BIN_12_NIGHT;
            const bool design = job >= WENLO::CYCLE_CALCULATION && job <= WENLO::SPECIFIC_CAPACITY;
            if (!bin && !design)
                continue;
            QVector<CSolverStage>& standing = bin ? standingInBins_ : standingInDesign_;
            for (const CSolverStage stage : stagesStanding(result))
                if (!standing.contains(stage))
                    standing.append(stage);
        }
    }
    // Stage order instead of the order in which the jobs were met.
    std::sort(standingInDesign_.begin(), standingInDesign_.end());
    std::sort(standingInBins_.begin(), standingInBins_.end());
    const QSharedPointer<ProjectResultMap> keep = snapshot; // held for the whole run
    const bool condensingUnit = form_ != nullptr && form_->systemType() == COND_UNIT_QVI;
    // Points into the batch and is used after the loop, so the batch must stay alive until then.
    const CSolverCyclePoints* designPoints = nullptr;
    bool selectionSeen = false;
    // Start values no real candidate reaches: a deviation is 1 minus a ratio, so a ratio of zero
    // or more gives at most 1. A best value above 1.99 therefore means nothing has been taken yet.
    double bestMt = 2.0, bestLt = 2.0;
    int chosenProject = -1;
    CycleResults chosen;

    for (const auto& [projID, jobs] : *keep) {
        for (const auto& [job, result] : jobs) {
            // Skipped without a message or summary line, although the first pass has already
            // looked at the job.
            if (!hasAllLevels(result))
                continue;
            const CSolverCycleOutputs& out0 = resultLevel(result.outputs, CSOLVER_LEVEL_WEIGHTED);
            const CSolverCycleOutputs& out1 = resultLevel(result.outputs, CSOLVER_LEVEL_MAXIMUM);
            const CSolverCyclePoints& pts0 = resultLevel(result.points, CSOLVER_LEVEL_WEIGHTED);
            const CSolverCyclePoints& pts1 = resultLevel(result.points, CSOLVER_LEVEL_MAXIMUM);
            bool flag = true;
            switch (job) {
            case WENLO::CYCLE_CALCULATION:
                // A condensing unit is drawn at its weighted level, other systems at the maximum
                // level.
                designPoints = condensingUnit ? &pts0 : &pts1;
                // Here and below the call stands left of the && so that each page is filled even
                // after an earlier one has failed.
                flag = fillCompressorTables(out0, pts0) && flag;
                flag = fillLtStageSummary(result.outputs, result.points) && flag;
                flag = fillMtStageSummary(result.outputs, result.points) && flag;
                // A condensing unit gets its high side from the fixed-capacity job instead, at the
                // weighted level.
                if (!condensingUnit) {
                    flag = fillAcSummary(out1, pts1) && flag;
                    flag = fillHighSideSummary(job, out1, pts1) && flag;
                }
                flag = fillValveSizing(out1, pts1) && flag;
                flag = fillCopSummary(out1, pts1) && flag;
                flag = fillMassFlowSummary(out1, pts1) && flag;
                flag = fillCondUnitWeighted(out0, pts0) && flag;
                break;
            case WENLO::MIN_MT_CAPACITY: flag = fillCondUnitMinCapacity(out0, pts0) && flag; break;
            case WENLO::MAX_MT_CAPACITY: flag = fillCondUnitMaxCapacity(out0, pts0) && flag; break;
            case WENLO::SPECIFIC_CAPACITY:
                flag = fillCondUnitSelected(out0, pts0) && flag;
                flag = fillHighSideSummary(job, out0, pts0) && flag;
                break;
            default: break;
            }
            // These checks run for every job that got this far, whichever pages it filled, and at
            // the weighted level.
            flag = checkStageOutputs(job, out0) && flag;
            flag = checkSubcooling(job, result.inputs, out0, pts0) && flag;
            flag = checkApproach(job, result.inputs, pts0) && flag;
            flag = checkStatePoints(job, pts0) && flag;

            if (job == WENLO::AUTO_SELECTION) {
                selectionSeen = true;
                // The deviation the candidate's batch was started with, not the
                // form's value now: the form may have changed since.
                const double threshold = result.capacityLowWarning - 1.0;
                double a = kNoValue, b = kNoValue;
                flag = evaluateSelectionCandidate(result, a, b) && flag;
                // A candidate without units for a loaded stage is no configuration.
                flag = flag && !result.products.value(CSOLVER_STAGE_MT).isEmpty() &&
                       (!hook(hooks_.hasLtLoad) || !result.products.value(CSOLVER_STAGE_LT).isEmpty());
                // Earlier checks count too: a candidate with a warning or a starved evaporator is
                // never weighed.
                if (flag) {
                    // Both stages must be at most 0.08 farther from zero than the best so far,
                    // unless that one lies within the threshold: with a best of 0.10, 0.17 passes
                    // and 0.19 does not. The last line bars falling short: a warning limit of 0.95
                    // gives a threshold of -0.05, so after a best of 0.10 a deviation of -0.07 is
                    // refused and -0.04 is not. As each choice moves the best values, the outcome
                    // depends on the order of the candidates.
                    bool choose = (std::fabs(a) < std::fabs(bestMt) + 0.08 || threshold > std::fabs(bestMt)) &&
                                  (std::fabs(b) < std::fabs(bestLt) + 0.08 || threshold > std::fabs(bestLt)) &&
                                  !(bestMt > -threshold && a < threshold) && !(bestLt > -threshold && b < threshold);
                    // The first candidate that passes its checks is taken in any case.
                    choose = choose || (bestMt > a && bestMt > 1.99);
                    if (choose) {
                        chosen = result;
                        bestMt = a;
                        bestLt = b;
                        chosenProject = projID;
                    }
                }
            }
            // A job whose checks failed has said why above; it gets no summary line.
            if (flag)
                emit resultMessage(job, QtInfoMsg,
                                   tr("The results for the %1").arg(calcTypeText(job)) +
                                       tr(" did not trigger any errors or warnings."),
                                   static_cast<QWidget*>(nullptr));
        }
    }

    // Feature list and diagram need a design cycle; a batch with a selection never gets here, even
    // if it holds one.
    if (designPoints != nullptr && !selectionSeen) {
        fillFeatureList(keep);
        if (hooks_.updateDiagramPoints)
            hooks_.updateDiagramPoints(*designPoints);
        processSeasonalResults(keep);
        return;
    }
    // Without a design cycle the diagram would show an old one. A replay leaves it as it is.
    if (hooks_.clearDiagramPoints && !reprocessing_)
        hooks_.clearDiagramPoints();
    if (!selectionSeen) {
        processSeasonalResults(keep);
        return;
    }
    // Processed again, a selection says what it chose, and chooses nothing.
    if (chosenProject > -1) {
        emit resultMessage(WENLO::AUTO_SELECTION, QtInfoMsg, tr("Configuration of condensing units succeeded."),
                           static_cast<QWidget*>(nullptr));
        if (!reprocessing_)
            emit selectionCompleted(QSharedPointer<CycleResults>::create(chosen));
    } else {
        emit resultMessage(WENLO::AUTO_SELECTION, QtCriticalMsg,
                           tr("Configuration of condensing units failed, please check your calculation."),
                           static_cast<QWidget*>(nullptr));
        if (!reprocessing_)
            emit selectionFailed();
    }
}
