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

QString QMainWindowResults::compressorListText(CSolverStage stage) const
{
    const auto table = hooks_.compressorTables.constFind(stage);
    QStringList list;
    if (table != hooks_.compressorTables.cend() && table->selectedProductList)
        list = table->selectedProductList(true);
    return QLatin1String("<html>") + list.join(QLatin1String(", ")) + QLatin1String("</html>");
}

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
double first(const QVector<double> &list)
{
    return list.isEmpty() ? kNoValue : list.first();
}

//! Speed of the stage's variable-speed unit (rev/min from the rating's Hz).
//! A unit that draws power at no speed is a fixed-speed one: it has no
//! variable speed to show, rather than a speed of 0.
double variableSpeed_rpm(const CSolverStageOutputs &stage)
{
    const double speed_Hz = first(stage.CompSpeed);
    return speed_Hz > 0.0 ? speed_Hz * 60.0 : kNoValue;
}

} // namespace

bool QMainWindowResults::fillAcSummary(const CSolverCycleOutputs &outputs, const CSolverCyclePoints &points)
{
    if (form_ == nullptr)
        return false;
    QWidget *root = pageRoot();
    QWidget *group = page("groupBox_summary_ac");
    const double capacity = page<QDoubleSpinBoxUnits>("doubleSpinBox_capacity_ac")->valueSI();
    const bool acActive = hook(hooks_.hasAcLoad) && capacity > 1e-10;
    const bool parallelActive = hook(hooks_.hasParallelCompression) && capacity > 1e-10;
    if (!acActive && !parallelActive) {
        group->setEnabled(false);
        return true;
    }
    if (!outputs.contains(CSOLVER_STAGE_IT))
        return false;
    // Points 21 and 22 are the AC evaporator's; a parallel compressor has
    // none, only its suction line 24.
    StatePointMap sp;
    if (!extractStatePoints(points, acActive ? QVector<int>{21, 22, 24} : QVector<int>{24}, sp, 1))
        return false;
    const CSolverStageOutputs &it = outputs[CSOLVER_STAGE_IT];
    const bool variable = variableSpeedUnits(CSOLVER_STAGE_IT) > 0 && !it.CompCap.isEmpty() && !it.CompSpeed.isEmpty();
    const FluidState p24 = statePoint(sp, 24);
    showRow(root, "summary_ac_Qdot_total", acActive ? it.Qe : kNoValue);
    showRow(root, "summary_ac_Qdot_evap",
            acActive ? (statePoint(sp, 22).h - statePoint(sp, 21).h) * massFlow(sp, 21) : kNoValue);
    showRow(root, "summary_ac_Vdot", p24.v * p24.spare);
    showRow(root, "summary_ac_mdot", p24.spare);
    showRow(root, "summary_ac_Tdisc", p24.T);
    showRow(root, "summary_ac_power", it.WComp);
    showRow(root, "summary_ac_load", it.PackCompCap / 100.0);
    showRow(root, "summary_ac_var_load", variable ? first(it.CompCap) / 100.0 : kNoValue);
    showRow(root, "summary_ac_var_speed", variable ? first(it.CompSpeed) : kNoValue);
    page<QLabel>("label_res_summary_ac_comp")->setText(compressorListText(CSOLVER_STAGE_IT));
    page("label_summary_ac_comp")->setEnabled(true);
    page("label_res_summary_ac_comp")->setEnabled(true);
    group->setVisible(true);
    group->setEnabled(true);
    return true;
}

bool QMainWindowResults::fillCopSummary(const CSolverCycleOutputs &outputs, const CSolverCyclePoints &points)
{
    double lt = 0, mt = 0, ac = 0, total = 0;
    calculateStageCops(outputs, points, lt, mt, ac, total);
    // Shown whatever the plausibility: only non-finite values are greyed.
    showRow(pageRoot(), "summary_cop_lt", lt);
    showRow(pageRoot(), "summary_cop_mt", mt);
    showRow(pageRoot(), "summary_cop_ac", ac);
    showRow(pageRoot(), "summary_cop_total", total);
    showRow(pageRoot(), "summary_cop_seas", kNoValue);
    return true;
}

bool QMainWindowResults::fillHighSideSummary(WENLO::calc_types calcType, const CSolverCycleOutputs &outputs,
                                             const CSolverCyclePoints &points)
{
    Q_UNUSED(outputs)
    StatePointMap sp;
    if (!extractStatePoints(points, {4, 5, 6, 7, 8}, sp, 1))
        return false;
    double reclaim = kNoValue;
    checkHeatReclaim(calcType, points, false, reclaim);
    QWidget *root = pageRoot();
    const FluidState p5 = statePoint(sp, 5);
    showRow(root, "summary_ht_heat_reclaim", reclaim);
    showRow(root, "summary_ht_gascooler_Qdot", (p5.h - statePoint(sp, 6).h) * massFlow(sp, 6));
    showRow(root, "summary_ht_gascooler_Tin", p5.T);
    showRow(root, "summary_ht_high_p", p5.p);
    showRow(root, "summary_ht_flashtank_p", statePoint(sp, 8).p);
    showRow(root, "summary_mdot_gascooler", p5.spare);
    StatePointMap eco;
    const double economizer = extractStatePoints(points, {17, 18}, eco, 1)
                                  ? std::fabs((statePoint(eco, 17).h - statePoint(eco, 18).h) * massFlow(eco, 17))
                                  : kNoValue;
    showRow(root, "summary_ht_economizer_Qdot", economizer);
    StatePointMap qvi;
    const double injection =
        hook(hooks_.isTavrinQviSystem) && extractStatePoints(points, {19}, qvi, 1) ? statePoint(qvi, 19).p : kNoValue;
    showRow(root, "summary_ht_injection_p", injection);
    return true;
}

bool QMainWindowResults::fillCondUnitColumn(const QString &column, const QVector<int> &numbers,
                                            const CSolverCycleOutputs &outputs, const CSolverCyclePoints &points,
                                            bool *plausible)
{
    StatePointMap sp;
    if (!extractStatePoints(points, numbers, sp, 1))
        return false;
    if (!outputs.contains(CSOLVER_STAGE_LT) || !outputs.contains(CSOLVER_STAGE_MT))
        return false;
    const CSolverStageOutputs &lt = outputs[CSOLVER_STAGE_LT];
    const CSolverStageOutputs &mt = outputs[CSOLVER_STAGE_MT];
    const QString prefix = QStringLiteral("cu_%1_").arg(column);
    const auto row = [this, &prefix](const char *name, double value) {
        showRow(pageRoot(), prefix + QLatin1String(name), value);
    };
    row("mt_Qdot_evap", (statePoint(sp, 14).h - statePoint(sp, 13).h) * massFlow(sp, 13));
    row("lt_Qdot_evap", lt.Qe);
    row("mt_power", mt.WComp + mt.WFan);
    row("lt_power", lt.WComp + lt.WFan);
    row("mt_fan_power", lt.WFan + mt.WFan);
    row("tot_power", mt.WComp + mt.WFan + lt.WComp + lt.WFan);
    row("lt_varcomp_speed", variableSpeed_rpm(lt));
    row("mt_varcomp_speed", variableSpeed_rpm(mt));
    row("mt_fan_speed", first(mt.FanSpeed));
    row("mt_current", mt.Current);
    row("lt_current", lt.Current);
    row("lt_mdot", massFlow(sp, 26));
    row("mt_mdot", massFlow(sp, 13));
    row("mt_tliq", statePoint(sp, 9).T);
    row("mt_pliq", statePoint(sp, 9).p);
    row("mt_tgco", statePoint(sp, 7).T);
    row("mt_pdisc", statePoint(sp, 5).p);
    row("mt_tsuc", statePoint(sp, 1).T);
    if (column == QLatin1String("weight_cap") && form_ != nullptr) {
        const double fixedCap = mt.CompCap.size() > 1 ? mt.CompCap[1] : kNoValue;
        auto *fixedOn = page<QLabel>("label_res_cu_weight_cap_lt_varcomp_speed_3");
        fixedOn->setText(fixedCap > 0.0 ? QObject::tr("On") : QObject::tr("Off"));
        fixedOn->setEnabled(true);
        page("label_cu_weight_cap_mt_fixcomp_on")->setEnabled(true);
    }
    double copLt = 0, copMt = 0, copAc = 0, copTotal = 0;
    const bool ok = calculateStageCops(outputs, points, copLt, copMt, copAc, copTotal);
    if (plausible != nullptr)
        *plausible = ok;
    row("lt_cop", copLt);
    row("mt_cop", copMt);
    row("tot_cop", copTotal);
    return true;
}

bool QMainWindowResults::fillCondUnitWeighted(const CSolverCycleOutputs &outputs, const CSolverCyclePoints &points)
{
    if (!fillCondUnitColumn(QStringLiteral("weight_cap"), {1, 5, 7, 9, 13, 14, 26}, outputs, points, nullptr))
        return false;
    if (form_ != nullptr) {
        page<QLabel>("label_res_cu_weight_cap_mt_unit_name")->setText(compressorListText(CSOLVER_STAGE_MT));
        page<QLabel>("label_res_cu_weight_cap_lt_unit_name")->setText(compressorListText(CSOLVER_STAGE_LT));
        for (const char *name : {"label_res_cu_weight_cap_mt_unit_name", "label_res_cu_weight_cap_lt_unit_name",
                                 "label_cu_weight_cap_mt_unit_name", "label_cu_weight_cap_lt_unit_name"})
            page(name)->setEnabled(true);
    }
    return true;
}

bool QMainWindowResults::fillCondUnitMinCapacity(const CSolverCycleOutputs &outputs, const CSolverCyclePoints &points)
{
    return fillCondUnitColumn(QStringLiteral("min_cap"), {1, 5, 7, 9, 13, 14, 26}, outputs, points, nullptr);
}

bool QMainWindowResults::fillCondUnitMaxCapacity(const CSolverCycleOutputs &outputs, const CSolverCyclePoints &points)
{
    return fillCondUnitColumn(QStringLiteral("max_cap"), {1, 5, 7, 9, 13, 14, 26}, outputs, points, nullptr);
}

bool QMainWindowResults::fillCondUnitSelected(const CSolverCycleOutputs &outputs, const CSolverCyclePoints &points)
{
    bool plausible = false;
    if (!fillCondUnitColumn(QStringLiteral("selected"), {1, 4, 5, 7, 9, 13, 14, 26}, outputs, points, &plausible))
        return false;
    StatePointMap sp;
    extractStatePoints(points, {4, 5}, sp, 1);
    showRow(pageRoot(), QStringLiteral("cu_selected_mt_Qdot_hr"),
            (statePoint(sp, 4).h - statePoint(sp, 5).h) * massFlow(sp, 4));
    return plausible;
}

bool QMainWindowResults::fillFeatureList(QSharedPointer<ProjectResultMap> snapshot)
{
    if (form_ == nullptr)
        return true;
    QWidget *box = page("groupBox_features");
    if (QLayout *old = box->layout()) {
        clear_layout(old);
        delete old;
    }
    QVector<SvgElementId> ids;
    if (hooks_.getOptionIds)
        ids += hooks_.getOptionIds();
    if (hooks_.getResultIds)
        ids += hooks_.getResultIds(snapshot);
    auto *grid = new QGridLayout;
    // From the end, so removing the completion element keeps the others' rows.
    for (int i = ids.size() - 1; i >= 0; --i) {
        if (ids[i] == SVG_LT_SUCTION_INTHX_COMPLETION) {
            ids.remove(i);
            continue;
        }
        auto *label = new QLabel(QStringLiteral("<html>-&nbsp;%1</html>").arg(diagramElementName(ids[i])));
        grid->addWidget(label, i, 0);
    }
    box->setLayout(grid);
    box->setEnabled(!ids.isEmpty());
    box->setVisible(!ids.isEmpty());
    return true;
}
