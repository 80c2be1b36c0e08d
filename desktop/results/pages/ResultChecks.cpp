// Checks of one job's results: COPs, heat reclaim, stage status and warnings,
// evaporator state points, and the capacity deviations of a selection candidate.
#include "results/pages/QMainWindowResults.h"

#include "foundation/widgets/QDoubleSpinBoxUnits.h"
#include "foundation/widgets/QLabelUnits.h"
#include "foundation/gui/GuiHelpers.h"
#include "foundation/texts/EnumerationTexts.h"
#include "foundation/units/QuantityText.h"
#include "results/evaluation/ApproachLimit.h"
#include "results/evaluation/EvaporatorLoads.h"
#include "results/evaluation/StatePointExtraction.h"
#include "results/evaluation/SubcoolingLimit.h"

#include <QtCore/QDebug>

#include <cmath>

using namespace glacimo::desktop;

// Turns a job's solver records into pass or fail, sending a message through resultMessage for what
// a check finds wrong. The hooks say which loads the form has, and stageSet gathers them into the
// flags that the stage loop and the load comparison go by. The checks return true for a pass and
// leave it to the caller to combine them. Without a form they fall back to SI texts and messages
// tied to no widget. Heat reclaim is checked through checkStatePoints, which wants its messages
// but not its capacity. The candidate evaluation sends no messages and hands back deviations for
// the selection to compare.
StageSet QMainWindowResults::stageSet() const
{
    StageSet set;
    set.lt = hook(hooks_.hasLtLoad);
    set.mt = hook(hooks_.hasMtLoad);
    set.ac = hook(hooks_.hasAcLoad);
    set.it = set.ac || hook(hooks_.hasParallelCompression);
    return set;
}

// The AC hook picks one of two balances, and its result says whether the COPs are plausible. The
// four values are copied out in either case, so a caller has to look at the return value before
// showing them.
bool QMainWindowResults::calculateStageCops(const CSolverCycleOutputs& outputs, const CSolverCyclePoints& points,
                                            double& copLt, double& copMt, double& copAc, double& copTotal) const
{
    StageCops cops;
    const bool plausible = hook(hooks_.hasAcLoad) ? stageCopsWithAcLoad(outputs, points, cops)
                                                  : stageCopsWithoutAcLoad(outputs, points, cops);
    copLt = cops.lt;
    copMt = cops.mt;
    copAc = cops.ac;
    copTotal = cops.total;
    return plausible;
}

// Gathers what evaluateHeatReclaim needs from the form. The second result, *related, is the input
// that messages will point to; it stays null when there is no form, and the settings then keep
// their defaults.
HeatReclaimSettings QMainWindowResults::heatReclaimSettings(WENLO::calc_types calcType, QWidget** related) const
{
    HeatReclaimSettings settings;
    *related = nullptr;
    if (form_ == nullptr)
        return settings;
    auto* input = page<QDoubleSpinBoxUnits>("doubleSpinBox_heat_reclaim");
    bool active = enabled_to_parent(input);
    // A condensing unit has its own set temperature input, which replaces the general one as value
    // source and as message target. In its other jobs the setting is inactive even when that input
    // is enabled.
    if (form_->systemType() == COND_UNIT_QVI) {
        // The condensing unit reclaims heat only in its fixed-capacity job.
        input = page<QDoubleSpinBoxUnits>("doubleSpinBox_cu_special_heat_reclaim");
        active = calcType == WENLO::SPECIFIC_CAPACITY && enabled_to_parent(input);
    }
    *related = input;
    settings.active = active;
    // Read even when the input is disabled; whether the value counts is told by the active flag
    // alone, and likewise for the minimum below.
    settings.Tset_K = input->valueSI();
    auto* minimum = page<QDoubleSpinBoxUnits>("doubleSpinBox_min_heat_reclaim");
    settings.minimumActive = enabled_to_parent(minimum);
    settings.minimum_W = minimum->valueSI();
    return settings;
}

// Runs the evaluation on the form's settings and words its findings. With emitMessages false the
// capacity and the verdict are still worked out, and nothing is emitted. The verdict is the one
// evaluateHeatReclaim returns, not a count of the findings.
bool QMainWindowResults::checkHeatReclaim(WENLO::calc_types calcType, const CSolverCyclePoints& points,
                                          bool emitMessages, double& capacity)
{
    QWidget* related = nullptr;
    const HeatReclaimSettings settings = heatReclaimSettings(calcType, &related);
    QVector<HeatReclaimFinding> findings;
    const bool consistent = evaluateHeatReclaim(points, settings, capacity, findings);
    const ORVEK::Units::unit_systems system = form_ != nullptr ? form_->unitSystem() : ORVEK::Units::SI;
    const auto text = [system](ORVEK::Units::quantity_types q, double v) {
        return ORVEK::Units::value_with_unit_text(system, q, v, -2, 'g');
    };
    for (const HeatReclaimFinding& f : findings) {
        QString message;
        switch (f.kind) {
        case HeatReclaimFinding::SetAboveDischarge:
            message = tr("Heat reclaim temperature mismatch: %1 is higher than the %2 discharge temperature.")
                          .arg(text(ORVEK::Units::TEMPERATURE, f.first), text(ORVEK::Units::TEMPERATURE, f.second));
            break;
        case HeatReclaimFinding::SetBelowGasCoolerOut:
            message = tr("Heat reclaim temperature mismatch: %1 is lower than the %2 gas cooler outlet temperature.")
                          .arg(text(ORVEK::Units::TEMPERATURE, f.first), text(ORVEK::Units::TEMPERATURE, f.second));
            break;
        case HeatReclaimFinding::MassFlowMismatch:
            message =
                tr("Heat reclaim mass flow rate mismatch: %1 vs. %2.")
                    .arg(text(ORVEK::Units::MASS_FLOW_RATE, f.first), text(ORVEK::Units::MASS_FLOW_RATE, f.second));
            break;
        case HeatReclaimFinding::CapacityTooLow:
            message = tr("Too low heat reclaim capacity: %1 vs. %2")
                          .arg(text(ORVEK::Units::THERMAL_POWER, f.first), text(ORVEK::Units::THERMAL_POWER, f.second));
            break;
        }
        // The mismatches go to the debug log even for a silent call; a capacity that is merely too
        // low does not.
        if (f.kind != HeatReclaimFinding::CapacityTooLow)
            qDebug().noquote() << message;
        if (!emitMessages)
            continue;
        // Too low a capacity can be cured at two inputs, the set temperature or the demanded
        // minimum, so the message names both widgets. The minimum's widget is looked up on the
        // form, hence the test for one.
        if (f.kind == HeatReclaimFinding::CapacityTooLow && form_ != nullptr)
            emit resultMessage(calcType, QtWarningMsg, message,
                               QVector<QWidget*>{related, page("doubleSpinBox_min_heat_reclaim")});
        else
            emit resultMessage(calcType, QtWarningMsg, message, related);
    }
    return consistent;
}

// Goes through the stages the form's loads call for, not those the solver delivered, so a stage
// without a record is noticed. A missing record, a failed status or a single warning that is set
// makes the whole job fail, but the loop goes on so that every stage gets its say.
bool QMainWindowResults::checkStageOutputs(WENLO::calc_types job, const CSolverCycleOutputs& outputs)
{
    bool ok = true;
    for (const CSolverStage stage : stageSet().stages()) {
        const QString prefix = form_ != nullptr ? form_->stagePrefix(stage) : QString();
        if (!outputs.contains(stage)) {
            emit resultMessage(job, QtCriticalMsg,
                               tr("No %1 results available, please check your calculation.").arg(prefix),
                               static_cast<QWidget*>(nullptr));
            ok = false;
            continue;
        }
        const CSolverStageOutputs& record = outputs[stage];
        if (record.status != CSOLVER_SUCCESS) {
            // The order of the arg calls matters: the number fills %L1 first, then the two strings
            // take the lowest markers left, %2 and %3.
            emit resultMessage(job, QtCriticalMsg,
                               tr("Error %L1: Invalid %2 results, please check your calculation: %3")
                                   .arg(static_cast<int>(record.status))
                                   .arg(prefix, solverErrorText(record.status)),
                               static_cast<QWidget*>(nullptr));
            ok = false;
            // A failed stage reports its error only; its warnings are not listed on top.
            continue;
        }
        // The map holds a flag per warning, so an entry being there does not mean the warning
        // applies; only those set to true are reported.
        for (auto it = record.Warnings.cbegin(); it != record.Warnings.cend(); ++it) {
            if (!it.value())
                continue;
            emit resultMessage(job, QtWarningMsg, QStringLiteral("%1: %2").arg(prefix, solverWarningText(it.key())),
                               static_cast<QWidget*>(nullptr));
            ok = false;
        }
    }
    return ok;
}

// Two grades of too much subcooling lead to one warning: the plant cannot run subcritical, or the
// outlet is held at the ambient. When both apply, the first one is worded. Either way the job
// counts as failed.
bool QMainWindowResults::checkSubcooling(WENLO::calc_types job, const CSolverCycleInputs& inputs,
                                         const CSolverCycleOutputs& outputs, const CSolverCyclePoints& points)
{
    const bool stops = subcoolingStopsThePlant(inputs, outputs);
    if (!stops && !subcoolingHeldAtTheAmbient(inputs, points))
        return true;
    const ORVEK::Units::unit_systems system = form_ != nullptr ? form_->unitSystem() : ORVEK::Units::SI;
    const auto text = [system](ORVEK::Units::quantity_types q, double v) {
        return ORVEK::Units::value_with_unit_text(system, q, v, -2, 'g');
    };
    // A difference needs its own quantity type because temperatures carry an offset: 5 K of
    // subcooling converted as a temperature would read -268.15 °C.
    const QString subcooling = text(ORVEK::Units::TEMPERATURE_DIFFERENCE, inputs.DTsc);
    const QString outlet = text(ORVEK::Units::TEMPERATURE, subcriticalOutlet_K(inputs));
    const QString message =
        stops ? tr("Subcooling of %1 too large: the gas cooler outlet would lie at %2, below the triple point of the "
                   "refrigerant (%3), and the plant cannot run subcritical. Please reduce the subcooling.")
                    .arg(subcooling, outlet, text(ORVEK::Units::TEMPERATURE, kR744TriplePoint_K))
              : tr("Subcooling of %1 too large: the gas cooler outlet would lie at %2, below the ambient (%3) that "
                   "cools it; it is held at the ambient. Please reduce the subcooling.")
                    .arg(subcooling, outlet, text(ORVEK::Units::TEMPERATURE, inputs.Tamb));
    emit resultMessage(job, QtWarningMsg, message,
                       form_ != nullptr ? page("doubleSpinBox_gas_cooler_dT_sub") : static_cast<QWidget*>(nullptr));
    return false;
}

// Blames the gas cooler approach only when two things come together: a demanded load is not met,
// and approachStarvation finds the receiver starved of liquid. A shortfall with another cause
// passes here.
bool QMainWindowResults::checkApproach(WENLO::calc_types job, const CSolverCycleInputs& inputs,
                                       const CSolverCyclePoints& points)
{
    const EvaporatorLoads q = evaporatorLoads(points);
    const StageSet set = stageSet();
    // The comparison is a negated >= so that a NaN load taken up counts as short. A stage that is
    // not in the set, or is asked for nothing, is never short.
    const auto shortOf = [](bool inSet, double asked_W, double taken_W) {
        return inSet && asked_W > 0.0 && !(taken_W >= kLoadMetShare * asked_W);
    };
    if (!shortOf(set.lt, inputs.QeReqLT, q.lt) && !shortOf(set.mt, inputs.QeReqMT, q.mt) &&
        !shortOf(set.ac, inputs.QeReqIT, q.ac))
        return true;
    const ApproachStarvation a = approachStarvation(inputs, points);
    if (!a.starved)
        return true;
    const ORVEK::Units::unit_systems system = form_ != nullptr ? form_->unitSystem() : ORVEK::Units::SI;
    const auto text = [system](ORVEK::Units::quantity_types quantity, double v) {
        return ORVEK::Units::value_with_unit_text(system, quantity, v, -2, 'g');
    };
    // The same flag picks the approach quoted here and the input field named below; the two
    // choices have to stay in step, or the message would quote one value and point to the other.
    const double approach_K = a.transcritical ? inputs.DT_amb_tc : inputs.DT_amb_sc;
    const QString message =
        tr("Approach of %1 too large: the gas cooler outlet lies at %2, %3 above the ambient (%4), and the "
           "receiver is fed %5 liquid (%6 with the outlet at the ambient); the evaporators get too little. Please "
           "reduce the approach.")
            .arg(text(ORVEK::Units::TEMPERATURE_DIFFERENCE, approach_K), text(ORVEK::Units::TEMPERATURE, a.outlet_K),
                 text(ORVEK::Units::TEMPERATURE_DIFFERENCE, a.outlet_K - a.ambient_K),
                 text(ORVEK::Units::TEMPERATURE, a.ambient_K), text(ORVEK::Units::VAPOUR_QUALITY, a.liquidShare),
                 text(ORVEK::Units::VAPOUR_QUALITY, a.liquidShareAtTheAir));
    const char* field = a.transcritical ? "doubleSpinBox_gas_cooler_dT_tc" : "doubleSpinBox_gas_cooler_dT_sc";
    emit resultMessage(job, QtWarningMsg, message, form_ != nullptr ? page(field) : static_cast<QWidget*>(nullptr));
    return false;
}

// Only whether the points can be extracted matters here; the values in sp are dropped. The MT
// evaporator is required whatever loads the form has, the AC evaporator also when there is just
// parallel compression.
bool QMainWindowResults::checkStatePoints(WENLO::calc_types job, const CSolverCyclePoints& points)
{
    StatePointMap sp;
    bool ok = extractStatePoints(points, {CSOLVER_POINT_MT_EVAP_IN, CSOLVER_POINT_MT_EVAP_OUT}, sp);
    if (hook(hooks_.hasAcLoad) || hook(hooks_.hasParallelCompression))
        ok = extractStatePoints(points, {CSOLVER_POINT_AC_EVAP_IN, CSOLVER_POINT_AC_EVAP_OUT}, sp) && ok;
    if (form_ != nullptr && (enabled_to_parent(page("doubleSpinBox_heat_reclaim")) ||
                             enabled_to_parent(page("doubleSpinBox_cu_special_heat_reclaim")))) {
        double capacity = 0.0;
        ok = checkHeatReclaim(job, points, true, capacity) && ok;
    }
    return ok;
}

// Compares demanded with delivered evaporator load at the weighted level. After a return from a
// missing level or a failed stage the deviations are unfinished, so they may be used only when the
// result is true.
bool QMainWindowResults::evaluateSelectionCandidate(const CycleResults& candidate, double& mtDeviation,
                                                    double& ltDeviation) const
{
    const bool hasLt = hook(hooks_.hasLtLoad);
    // kNoValue marks a form without LT load; the isnan test further down relies on it.
    ltDeviation = hasLt ? 0.0 : kNoValue;
    double mtRatio = 0.0;
    if (!candidate.outputs.contains(CSOLVER_LEVEL_WEIGHTED) || !candidate.points.contains(CSOLVER_LEVEL_WEIGHTED))
        return false;
    const CSolverCycleOutputs& out0 = resultLevel(candidate.outputs, CSOLVER_LEVEL_WEIGHTED);
    const CSolverCyclePoints& pts0 = resultLevel(candidate.points, CSOLVER_LEVEL_WEIGHTED);
    bool ok = true;
    QVector<CSolverStage> stages;
    if (hasLt)
        stages.append(CSOLVER_STAGE_LT);
    if (hook(hooks_.hasMtLoad))
        stages.append(CSOLVER_STAGE_MT);
    for (const CSolverStage stage : stages) {
        if (!out0.contains(stage) || out0[stage].status != CSOLVER_SUCCESS)
            return false;
        // A warning that is set rejects the candidate but does not stop the evaluation.
        for (const bool set : out0[stage].Warnings)
            ok = ok && !set;
    }
    StatePointMap sp;
    if (stages.contains(CSOLVER_STAGE_LT)) {
        ok = extractStatePoints(pts0, {CSOLVER_POINT_LT_EVAP_IN, CSOLVER_POINT_LT_EVAP_OUT}, sp) && ok;
        // Load taken up is enthalpy rise times mass flow: 250 kJ/kg at 0.04 kg/s make 10 kW.
        const double q = (statePoint(sp, CSOLVER_POINT_LT_EVAP_OUT).h - statePoint(sp, CSOLVER_POINT_LT_EVAP_IN).h) *
                         massFlow(sp, CSOLVER_POINT_LT_EVAP_IN);
        const double required = candidate.inputs.QeReqLT;
        const double pack = out0[CSOLVER_STAGE_LT].PackCompCap;
        // At full pack capacity the ratio is demand over load: 10 kW asked and 8 kW taken up give
        // 1.25. Otherwise the used share of the pack stands in, so 60 gives 0.6.
        ltDeviation = (required > 0.1 && q > 0.1 && pack > 99.9) ? required / q : pack / 100.0;
    }
    if (stages.contains(CSOLVER_STAGE_MT)) {
        ok = extractStatePoints(pts0, {CSOLVER_POINT_MT_EVAP_IN, CSOLVER_POINT_MT_EVAP_OUT}, sp) && ok;
        const double q = (statePoint(sp, CSOLVER_POINT_MT_EVAP_OUT).h - statePoint(sp, CSOLVER_POINT_MT_EVAP_IN).h) *
                         massFlow(sp, CSOLVER_POINT_MT_EVAP_IN);
        const double required = candidate.inputs.QeReqMT;
        // There is no fallback to the pack here: without a real demand or load the MT ratio stays
        // NaN.
        mtRatio = (required > 0.1 && q > 0.1) ? required / q : kNoValue;
    }
    // A stage without a ratio borrows the other's, so that the selection can compare both numbers.
    if (std::isnan(ltDeviation)) {
        ltDeviation = mtRatio;
        mtDeviation = mtRatio;
    } else {
        mtDeviation = std::isnan(mtRatio) ? ltDeviation : mtRatio;
    }
    // From ratio to deviation: 0.6 becomes 0.4 in reserve, 1.0 becomes 0, and 1.25 becomes -0.25,
    // a shortfall.
    mtDeviation = 1.0 - mtDeviation;
    ltDeviation = 1.0 - ltDeviation;
    return ok;
}
