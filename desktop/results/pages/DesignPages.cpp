// The design point's AC, COP, high-side and condensing-unit summaries and the
// list of system features.
#include "results/pages/QMainWindowResults.h"

#include "foundation/widgets/QDoubleSpinBoxUnits.h"
#include "foundation/widgets/QLabelUnits.h"
#include "foundation/gui/GuiHelpers.h"
#include "foundation/texts/EnumerationTexts.h"
#include "results/evaluation/StatePointExtraction.h"
#include "results/pages/ResultLabels.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>

#include <cmath>

using namespace glacimo::desktop;

// A stage without a table, or with a table whose selectedProductList is not set, gives the html
// tags with nothing between them, so callers can set the text without a test.
QString QMainWindowResults::compressorListText(CSolverStage stage) const
{
    const auto table = hooks_.compressorTables.constFind(stage);
    QStringList list;
    if (table != hooks_.compressorTables.cend() && table->selectedProductList)
        list = table->selectedProductList(true);
    return QLatin1String("<html>") + list.join(QLatin1String(", ")) + QLatin1String("</html>");
}

// Takes the first entry of the table's unit counts: counts of 1 and 2 give 1. A missing table, an
// unset function or an empty list gives 0, which fillAcSummary takes as no variable-speed unit.
int QMainWindowResults::variableSpeedUnits(CSolverStage stage) const
{
    const auto table = hooks_.compressorTables.constFind(stage);
    if (table == hooks_.compressorTables.cend() || !table->selectedUnitCounts)
        return 0;
    const QVector<int> counts = table->selectedUnitCounts();
    return counts.isEmpty() ? 0 : counts.first();
}

namespace {

//! First entry of a per-compressor list, NaN when the list is empty.
double first(const QVector<double>& list)
{
    return list.isEmpty() ? kNoValue : list.first();
}

//! Speed of the stage's variable-speed unit (rev/min from the rating's Hz).
//! A unit that draws power at no speed is a fixed-speed one: it has no
//! variable speed to show, rather than a speed of 0.
double variableSpeed_rpm(const CSolverStageOutputs& stage)
{
    const double speed_Hz = first(stage.CompSpeed);
    // 50 Hz gives 3000 rev/min. An empty speed list arrives here as NaN, for which the comparison
    // is false, so it ends as no value too.
    return speed_Hz > 0.0 ? speed_Hz * 60.0 : kNoValue;
}

} // namespace

// Fills the AC group from the IT stage, which stands for either the AC compressors or the parallel
// ones. False means no form, no IT result or a missing state point, and is returned before any row
// is written.
bool QMainWindowResults::fillAcSummary(const CSolverCycleOutputs& outputs, const CSolverCyclePoints& points)
{
    if (form_ == nullptr)
        return false;
    QWidget* root = pageRoot();
    QWidget* group = page("groupBox_summary_ac");
    const double capacity = page<QDoubleSpinBoxUnits>("doubleSpinBox_capacity_ac")->valueSI();
    // Both tests need the AC capacity on the form, so a parallel system with 0 entered there
    // counts as inactive as well. The limit just above zero makes a tiny remainder count as no
    // load.
    const bool acActive = hook(hooks_.hasAcLoad) && capacity > 1e-10;
    const bool parallelActive = hook(hooks_.hasParallelCompression) && capacity > 1e-10;
    if (!acActive && !parallelActive) {
        // Having neither kind is no failure: the group is greyed, its rows keep their last values
        // and the result is true.
        group->setEnabled(false);
        return true;
    }
    if (!outputs.contains(CSOLVER_STAGE_IT))
        return false;
    // A parallel compressor has no AC evaporator, only its own IT points; it
    // draws in flash gas, the AC compressors their own suction gas.
    const CSolverPoint suction = acActive ? CSOLVER_POINT_IT_SUCTION : CSOLVER_POINT_RECEIVER_VAPOUR;
    StatePointMap sp;
    const QVector<CSolverPoint> acPoints = {CSOLVER_POINT_AC_EVAP_IN, CSOLVER_POINT_AC_EVAP_OUT,
                                            CSOLVER_POINT_IT_SUCTION, CSOLVER_POINT_IT_DISCHARGE};
    const QVector<CSolverPoint> parallelPoints = {CSOLVER_POINT_RECEIVER_VAPOUR, CSOLVER_POINT_IT_DISCHARGE};
    // Only the points of the active kind are asked for, since a parallel system has no AC
    // evaporator points and would fail on them. Where both kinds are active the AC points are
    // used.
    if (!extractStatePoints(points, acActive ? acPoints : parallelPoints, sp))
        return false;
    const CSolverStageOutputs& it = outputs[CSOLVER_STAGE_IT];
    // The unit count comes from the selection table and the two lists from the calculation, so all
    // three must agree before the variable-speed rows show a value.
    const bool variable = variableSpeedUnits(CSOLVER_STAGE_IT) > 0 && !it.CompCap.isEmpty() && !it.CompSpeed.isEmpty();
    const FluidState itDischarge = statePoint(sp, CSOLVER_POINT_IT_DISCHARGE);
    // The two evaporator rows are written with no value for a parallel compressor, so that figures
    // from an earlier AC result do not stay.
    showRow(root, "summary_ac_Qdot_total", acActive ? it.Qe : kNoValue);
    showRow(root, "summary_ac_Qdot_evap",
            acActive ? (statePoint(sp, CSOLVER_POINT_AC_EVAP_OUT).h - statePoint(sp, CSOLVER_POINT_AC_EVAP_IN).h) *
                           massFlow(sp, CSOLVER_POINT_AC_EVAP_IN)
                     : kNoValue);
    // The spare field of a state carries its mass flow here. The volume flow is taken at the
    // suction state, where the compressor draws the gas in: 0.5 kg/s at 0.02 m³/kg gives 0.01
    // m³/s.
    showRow(root, "summary_ac_Vdot", itDischarge.spare * statePoint(sp, suction).v);
    showRow(root, "summary_ac_mdot", itDischarge.spare);
    showRow(root, "summary_ac_Tdisc", itDischarge.T);
    showRow(root, "summary_ac_power", it.WComp);
    // The loads come in percent and the rows take fractions: 75 becomes 0.75.
    showRow(root, "summary_ac_load", it.PackCompCap / 100.0);
    showRow(root, "summary_ac_var_load", variable ? first(it.CompCap) / 100.0 : kNoValue);
    showRow(root, "summary_ac_var_speed", variable ? first(it.CompSpeed) : kNoValue);
    page<QLabel>("label_res_summary_ac_comp")->setText(compressorListText(CSOLVER_STAGE_IT));
    page("label_summary_ac_comp")->setEnabled(true);
    page("label_res_summary_ac_comp")->setEnabled(true);
    // Takes back the greying left by an earlier call that found neither AC nor parallel load.
    group->setVisible(true);
    group->setEnabled(true);
    return true;
}

bool QMainWindowResults::fillCopSummary(const CSolverCycleOutputs& outputs, const CSolverCyclePoints& points)
{
    double lt = 0, mt = 0, ac = 0, total = 0;
    // The plausibility result is dropped on purpose of display: the four values go to their rows
    // either way.
    calculateStageCops(outputs, points, lt, mt, ac, total);
    // Shown whatever the plausibility: only non-finite values are greyed.
    showRow(pageRoot(), "summary_cop_lt", lt);
    showRow(pageRoot(), "summary_cop_mt", mt);
    showRow(pageRoot(), "summary_cop_ac", ac);
    showRow(pageRoot(), "summary_cop_total", total);
    // A single result level has no seasonal COP, so the row is cleared of any value shown before.
    showRow(pageRoot(), "summary_cop_seas", kNoValue);
    return true;
}

// Five state points are required and a missing one leaves the page untouched with false; the
// economizer and injection points are optional and only cost their own row.
bool QMainWindowResults::fillHighSideSummary(WENLO::calc_types calcType, const CSolverCycleOutputs& outputs,
                                             const CSolverCyclePoints& points)
{
    Q_UNUSED(outputs)
    StatePointMap sp;
    if (!extractStatePoints(points,
                            {CSOLVER_POINT_MIXED_DISCHARGE, CSOLVER_POINT_GAS_COOLER_IN, CSOLVER_POINT_GAS_COOLER_OUT,
                             CSOLVER_POINT_HP_VALVE_IN, CSOLVER_POINT_RECEIVER_IN},
                            sp))
        return false;
    double reclaim = kNoValue;
    // Only the capacity is wanted here, so the findings are kept out of the messages. It is NaN
    // while heat reclaim is inactive, which leaves that row without a value.
    checkHeatReclaim(calcType, points, false, reclaim);
    QWidget* root = pageRoot();
    const FluidState gasCoolerIn = statePoint(sp, CSOLVER_POINT_GAS_COOLER_IN);
    showRow(root, "summary_ht_heat_reclaim", reclaim);
    // Heat given off is the enthalpy drop times the flow: from 450 to 300 kJ/kg at 0.5 kg/s is 75
    // kW.
    showRow(root, "summary_ht_gascooler_Qdot",
            (gasCoolerIn.h - statePoint(sp, CSOLVER_POINT_GAS_COOLER_OUT).h) *
                massFlow(sp, CSOLVER_POINT_GAS_COOLER_OUT));
    showRow(root, "summary_ht_gascooler_Tin", gasCoolerIn.T);
    showRow(root, "summary_ht_high_p", gasCoolerIn.p);
    showRow(root, "summary_ht_flashtank_p", statePoint(sp, CSOLVER_POINT_RECEIVER_IN).p);
    showRow(root, "summary_mdot_gascooler", gasCoolerIn.spare);
    StatePointMap eco;
    // The absolute value makes the row independent of which side of the injection line has the
    // higher enthalpy. Systems without these points get no value instead of a failed page.
    const double economizer =
        extractStatePoints(points, {CSOLVER_POINT_ECON_INJ_IN, CSOLVER_POINT_ECON_INJ_OUT}, eco)
            ? std::fabs((statePoint(eco, CSOLVER_POINT_ECON_INJ_IN).h - statePoint(eco, CSOLVER_POINT_ECON_INJ_OUT).h) *
                        massFlow(eco, CSOLVER_POINT_ECON_INJ_IN))
            : kNoValue;
    showRow(root, "summary_ht_economizer_Qdot", economizer);
    StatePointMap qvi;
    // The system test comes first, so the injection line is looked up only for systems that have
    // one; an unset hook counts as false.
    const double injection =
        hook(hooks_.isTavrinQviSystem) && extractStatePoints(points, {CSOLVER_POINT_INJECTION_LINE}, qvi)
            ? statePoint(qvi, CSOLVER_POINT_INJECTION_LINE).p
            : kNoValue;
    showRow(root, "summary_ht_injection_p", injection);
    return true;
}

// Writes one column's rows, all read from one result level. The caller's list must hold every
// state point read below, as only listed points are extracted; both stages must be present. Each
// of these failures returns before the first row is written.
bool QMainWindowResults::fillCondUnitColumn(const QString& column, const QVector<CSolverPoint>& statePoints,
                                            const CSolverCycleOutputs& outputs, const CSolverCyclePoints& points,
                                            bool* plausible)
{
    StatePointMap sp;
    if (!extractStatePoints(points, statePoints, sp))
        return false;
    if (!outputs.contains(CSOLVER_STAGE_LT) || !outputs.contains(CSOLVER_STAGE_MT))
        return false;
    const CSolverStageOutputs& lt = outputs[CSOLVER_STAGE_LT];
    const CSolverStageOutputs& mt = outputs[CSOLVER_STAGE_MT];
    // The column name selects the widgets: min_cap with mt_power addresses cu_min_cap_mt_power.
    const QString prefix = QStringLiteral("cu_%1_").arg(column);
    const auto row = [this, &prefix](const char* name, double value) {
        showRow(pageRoot(), prefix + QLatin1String(name), value);
    };
    row("mt_Qdot_evap", (statePoint(sp, CSOLVER_POINT_MT_EVAP_OUT).h - statePoint(sp, CSOLVER_POINT_MT_EVAP_IN).h) *
                            massFlow(sp, CSOLVER_POINT_MT_EVAP_IN));
    row("lt_Qdot_evap", lt.Qe);
    row("mt_power", mt.WComp + mt.WFan);
    row("lt_power", lt.WComp + lt.WFan);
    // The fans of both stages together. They are already part of the two power rows, so adding
    // this row to them would count the fans twice.
    row("mt_fan_power", lt.WFan + mt.WFan);
    row("tot_power", mt.WComp + mt.WFan + lt.WComp + lt.WFan);
    row("lt_varcomp_speed", variableSpeed_rpm(lt));
    row("mt_varcomp_speed", variableSpeed_rpm(mt));
    row("mt_fan_speed", first(mt.FanSpeed));
    row("mt_current", mt.Current);
    row("lt_current", lt.Current);
    row("lt_mdot", massFlow(sp, CSOLVER_POINT_LT_EVAP_IN));
    row("mt_mdot", massFlow(sp, CSOLVER_POINT_MT_EVAP_IN));
    row("mt_tliq", statePoint(sp, CSOLVER_POINT_RECEIVER_LIQUID).T);
    row("mt_pliq", statePoint(sp, CSOLVER_POINT_RECEIVER_LIQUID).p);
    // The temperature after the gas cooler is read at the high-pressure valve's inlet, the point
    // the callers list for it.
    row("mt_tgco", statePoint(sp, CSOLVER_POINT_HP_VALVE_IN).T);
    row("mt_pdisc", statePoint(sp, CSOLVER_POINT_GAS_COOLER_IN).p);
    row("mt_tsuc", statePoint(sp, CSOLVER_POINT_SUCTION).T);
    // Only this column has a label for the fixed-speed unit, and page() may be used only while
    // there is a form.
    if (column == QLatin1String("weight_cap") && form_ != nullptr) {
        // The second capacity entry is taken as the fixed-speed MT unit. With one entry or none
        // the value is NaN, the comparison fails and the label reads Off.
        const double fixedCap = mt.CompCap.size() > 1 ? mt.CompCap[1] : kNoValue;
        auto* fixedOn = page<QLabel>("label_res_cu_weight_cap_lt_varcomp_speed_3");
        fixedOn->setText(fixedCap > 0.0 ? QObject::tr("On") : QObject::tr("Off"));
        fixedOn->setEnabled(true);
        page("label_cu_weight_cap_mt_fixcomp_on")->setEnabled(true);
    }
    double copLt = 0, copMt = 0, copAc = 0, copTotal = 0;
    // Implausible COPs are still shown and do not make the column fail; the verdict goes only to a
    // caller that passes a pointer for it. The AC value is needed for the call but has no row
    // here.
    const bool ok = calculateStageCops(outputs, points, copLt, copMt, copAc, copTotal);
    if (plausible != nullptr)
        *plausible = ok;
    row("lt_cop", copLt);
    row("mt_cop", copMt);
    row("tot_cop", copTotal);
    return true;
}

bool QMainWindowResults::fillCondUnitWeighted(const CSolverCycleOutputs& outputs, const CSolverCyclePoints& points)
{
    // The rows come first: if they cannot be filled, the unit names below stay as they were.
    if (!fillCondUnitColumn(QStringLiteral("weight_cap"),
                            {CSOLVER_POINT_SUCTION, CSOLVER_POINT_GAS_COOLER_IN, CSOLVER_POINT_HP_VALVE_IN,
                             CSOLVER_POINT_RECEIVER_LIQUID, CSOLVER_POINT_MT_EVAP_IN, CSOLVER_POINT_MT_EVAP_OUT,
                             CSOLVER_POINT_LT_EVAP_IN},
                            outputs, points, nullptr))
        return false;
    if (form_ != nullptr) {
        page<QLabel>("label_res_cu_weight_cap_mt_unit_name")->setText(compressorListText(CSOLVER_STAGE_MT));
        page<QLabel>("label_res_cu_weight_cap_lt_unit_name")->setText(compressorListText(CSOLVER_STAGE_LT));
        // The names and their captions are enabled even when no product is selected, as the text
        // then is just empty.
        for (const char* name : {"label_res_cu_weight_cap_mt_unit_name", "label_res_cu_weight_cap_lt_unit_name",
                                 "label_cu_weight_cap_mt_unit_name", "label_cu_weight_cap_lt_unit_name"})
            page(name)->setEnabled(true);
    }
    return true;
}

bool QMainWindowResults::fillCondUnitMinCapacity(const CSolverCycleOutputs& outputs, const CSolverCyclePoints& points)
{
    // No pointer for plausibility is passed, so true says only that the rows were written.
    return fillCondUnitColumn(QStringLiteral("min_cap"),
                              {CSOLVER_POINT_SUCTION, CSOLVER_POINT_GAS_COOLER_IN, CSOLVER_POINT_HP_VALVE_IN,
                               CSOLVER_POINT_RECEIVER_LIQUID, CSOLVER_POINT_MT_EVAP_IN, CSOLVER_POINT_MT_EVAP_OUT,
                               CSOLVER_POINT_LT_EVAP_IN},
                              outputs, points, nullptr);
}

bool QMainWindowResults::fillCondUnitMaxCapacity(const CSolverCycleOutputs& outputs, const CSolverCyclePoints& points)
{
    // Reads the same points as the minimum column; only the column name, and with it the widgets,
    // differs.
    return fillCondUnitColumn(QStringLiteral("max_cap"),
                              {CSOLVER_POINT_SUCTION, CSOLVER_POINT_GAS_COOLER_IN, CSOLVER_POINT_HP_VALVE_IN,
                               CSOLVER_POINT_RECEIVER_LIQUID, CSOLVER_POINT_MT_EVAP_IN, CSOLVER_POINT_MT_EVAP_OUT,
                               CSOLVER_POINT_LT_EVAP_IN},
                              outputs, points, nullptr);
}

// Unlike the other three columns this one returns the plausibility of the COPs. False can
// therefore mean that nothing was written or that all rows were written with doubtful COPs.
bool QMainWindowResults::fillCondUnitSelected(const CSolverCycleOutputs& outputs, const CSolverCyclePoints& points)
{
    bool plausible = false;
    if (!fillCondUnitColumn(QStringLiteral("selected"),
                            {CSOLVER_POINT_SUCTION, CSOLVER_POINT_MIXED_DISCHARGE, CSOLVER_POINT_GAS_COOLER_IN,
                             CSOLVER_POINT_HP_VALVE_IN, CSOLVER_POINT_RECEIVER_LIQUID, CSOLVER_POINT_MT_EVAP_IN,
                             CSOLVER_POINT_MT_EVAP_OUT, CSOLVER_POINT_LT_EVAP_IN},
                            outputs, points, &plausible))
        return false;
    StatePointMap sp;
    // The result needs no test, because both points were in the list that the column above has
    // just extracted from the same data.
    extractStatePoints(points, {CSOLVER_POINT_MIXED_DISCHARGE, CSOLVER_POINT_GAS_COOLER_IN}, sp);
    // Heat taken out between the compressors and the gas cooler: from 480 to 440 kJ/kg at 0.4 kg/s
    // is 16 kW.
    showRow(pageRoot(), QStringLiteral("cu_selected_mt_Qdot_hr"),
            (statePoint(sp, CSOLVER_POINT_MIXED_DISCHARGE).h - statePoint(sp, CSOLVER_POINT_GAS_COOLER_IN).h) *
                massFlow(sp, CSOLVER_POINT_MIXED_DISCHARGE));
    return plausible;
}

// Rebuilds the list from scratch on each call, with the options first and the features found in
// the results after them. Without a form there is nothing to do, which counts as success.
bool QMainWindowResults::fillFeatureList(QSharedPointer<ProjectResultMap> snapshot)
{
    if (form_ == nullptr)
        return true;
    QWidget* box = page("groupBox_features");
    if (QLayout* old = box->layout()) {
        // The old layout has to go before setLayout below, as Qt refuses a second one on the same
        // widget. Its contents are cleared first because deleting a layout does not delete the
        // widgets it arranged.
        clear_layout(old);
        delete old;
    }
    QVector<SvgElementId> ids;
    if (hooks_.getOptionIds)
        ids += hooks_.getOptionIds();
    if (hooks_.getResultIds)
        ids += hooks_.getResultIds(snapshot);
    auto* grid = new QGridLayout;
    // From the end, so removing the completion element keeps the others' rows.
    for (int i = ids.size() - 1; i >= 0; --i) {
        if (ids[i] == SVG_LT_SUCTION_INTHX_COMPLETION) {
            // With three ids and the completion element in the middle, the last gets row 2 and the
            // first row 0; row 1 stays without a label.
            ids.remove(i);
            continue;
        }
        auto* label = new QLabel(QStringLiteral("<html>-&nbsp;%1</html>").arg(diagramElementName(ids[i])));
        grid->addWidget(label, i, 0);
    }
    // The labels were made without a parent; setting the layout hands them and the grid to the
    // box, which then owns them.
    box->setLayout(grid);
    box->setEnabled(!ids.isEmpty());
    // Tested after the removal, so a list that held nothing but the completion element hides the
    // box too.
    box->setVisible(!ids.isEmpty());
    return true;
}
