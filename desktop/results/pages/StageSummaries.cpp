// The LT and MT stage blocks and the mass-flow block of the design point.
#include "results/pages/QMainWindowResults.h"

#include "results/evaluation/StatePointExtraction.h"
#include "results/pages/ResultLabels.h"

#include <cmath>

#include <QtWidgets/QLabel>

using namespace glacimo::desktop;

namespace {

//! A heat flow that is NaN when it transfers (next to) nothing.
double transferred(double q_W)
{
    return q_W < 1e-10 ? kNoValue : q_W;
}

} // namespace

bool QMainWindowResults::fillStageSummary(CSolverStage stage, const CSolverCycleOutputsPartLoads &outputs,
                                          const CSolverCyclePointsPartLoads &points)
{
    if (!outputs.contains(1) || !outputs.contains(2) || !points.contains(1))
        return false;
    const CSolverCycleOutputs &maxLevel = resultLevel(outputs, 1);
    const CSolverCycleOutputs &minLevel = resultLevel(outputs, 2);
    const CSolverCyclePoints &maxPoints = resultLevel(points, 1);
    if (!maxLevel.contains(stage) || !minLevel.contains(stage))
        return false;
    const bool lt = stage == CSOLVER_STAGE_LT;
    // Suction of the evaporator's flow, evaporator outlet, compressor discharge.
    const int in = lt ? 26 : 13, out = lt ? 27 : 14, disc = lt ? 29 : 2;
    StatePointMap sp;
    if (!extractStatePoints(maxPoints, {in, out, disc}, sp, 1))
        return false;
    const CSolverStageOutputs &max = *maxLevel.constFind(stage);
    const CSolverStageOutputs &min = *minLevel.constFind(stage);
    const QString prefix = lt ? QStringLiteral("summary_lt_") : QStringLiteral("summary_mt_");
    const auto row = [this, &prefix](const char *name, double value) {
        showRow(pageRoot(), prefix + QLatin1String(name), value);
    };
    const FluidState d = statePoint(sp, disc);
    row("Qdot_total", max.Qe);
    row("Qdot_evap", (statePoint(sp, out).h - statePoint(sp, in).h) * massFlow(sp, in));
    row("Vdot", d.spare * d.v);
    row("mdot", lt ? massFlow(sp, 26) : d.spare);
    row("Tdisc", d.T);
    row("power", max.WComp);
    row("load", max.PackCompCap / 100.0);
    // A pack that cannot run below its least step runs the whole time.
    row("Weight", std::isfinite(min.PackCompCap) && min.PackCompCap > 1.0 ? 1.0 : max.runTime);
    const bool variable = variableSpeedUnits(stage) > 0 && !max.CompCap.isEmpty() && !max.CompSpeed.isEmpty();
    row("var_load", variable ? max.CompCap.first() / 100.0 : kNoValue);
    row("var_speed", variable ? max.CompSpeed.first() : kNoValue);
    showTextRow(pageRoot(), prefix + QLatin1String("comp"), compressorListText(stage));
    if (!lt)
        return true;
    StatePointMap hx;
    if (!extractStatePoints(maxPoints, {9, 12, 30, 31}, hx, 1))
        return false;
    row("inthx", transferred((statePoint(hx, 9).h - statePoint(hx, 12).h) * massFlow(hx, 12)));
    row("desup", transferred((statePoint(hx, 30).h - statePoint(hx, 31).h) * massFlow(hx, 31)));
    return true;
}

bool QMainWindowResults::fillLtStageSummary(const CSolverCycleOutputsPartLoads &outputs,
                                            const CSolverCyclePointsPartLoads &points)
{
    return fillStageSummary(CSOLVER_STAGE_LT, outputs, points);
}

bool QMainWindowResults::fillMtStageSummary(const CSolverCycleOutputsPartLoads &outputs,
                                            const CSolverCyclePointsPartLoads &points)
{
    return fillStageSummary(CSOLVER_STAGE_MT, outputs, points);
}

bool QMainWindowResults::fillMassFlowSummary(const CSolverCycleOutputs &outputs, const CSolverCyclePoints &points)
{
    Q_UNUSED(outputs)
    StatePointMap sp;
    extractStatePoints(points, {26, 13, 10, 9, 6, 2, 24, 11, 16, 19, 20}, sp, 1);
    const struct {
        const char *row;
        int point;
    } rows[] = {{"summary_mdot_lt", 26},      {"summary_mdot_mt", 13},           {"summary_mdot_flashtank_gas", 10},
                {"summary_mdot_flashtank_liq", 9}, {"summary_mdot_gascooler", 6}, {"summary_mdot_mt_discharge", 2},
                {"summary_mdot_ac", 24},      {"summary_mdot_bypass", 11},       {"summary_mdot_liq_inj", 16}};
    for (const auto &r : rows)
        showRow(pageRoot(), QLatin1String(r.row), massFlow(sp, r.point));
    showRow(pageRoot(), QStringLiteral("summary_mdot_qvi"), massFlow(sp, 19) + massFlow(sp, 20));
    return true;
}
