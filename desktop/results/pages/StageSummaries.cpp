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
    // Negative flows become blank too, and a NaN input fails the comparison and is returned as
    // NaN.
    return q_W < 1e-10 ? kNoValue : q_W;
}

} // namespace

// Fills one stage's block from the maximum level, with the minimum level used only for the
// run-time row. The checks up to the first extraction return false before any row is written, so
// the block then keeps its previous content.
bool QMainWindowResults::fillStageSummary(CSolverStage stage, const CSolverCycleOutputsPartLoads& outputs,
                                          const CSolverCyclePointsPartLoads& points)
{
    // The minimum level's points are not required, because only its outputs are read.
    if (!outputs.contains(CSOLVER_LEVEL_MAXIMUM) || !outputs.contains(CSOLVER_LEVEL_MINIMUM) ||
        !points.contains(CSOLVER_LEVEL_MAXIMUM))
        return false;
    const CSolverCycleOutputs& maxLevel = resultLevel(outputs, CSOLVER_LEVEL_MAXIMUM);
    const CSolverCycleOutputs& minLevel = resultLevel(outputs, CSOLVER_LEVEL_MINIMUM);
    const CSolverCyclePoints& maxPoints = resultLevel(points, CSOLVER_LEVEL_MAXIMUM);
    // Guards the constFind calls below, whose iterators are dereferenced without a further test.
    if (!maxLevel.contains(stage) || !minLevel.contains(stage))
        return false;
    // Any stage other than LT is handled as MT, so a further stage would need its own points and
    // row prefix here.
    const bool lt = stage == CSOLVER_STAGE_LT;
    // Evaporator inlet and outlet, compressor suction and discharge.
    const CSolverPoint in = lt ? CSOLVER_POINT_LT_EVAP_IN : CSOLVER_POINT_MT_EVAP_IN;
    const CSolverPoint out = lt ? CSOLVER_POINT_LT_EVAP_OUT : CSOLVER_POINT_MT_EVAP_OUT;
    const CSolverPoint suction = lt ? CSOLVER_POINT_LT_SUCTION : CSOLVER_POINT_SUCTION;
    const CSolverPoint disc = lt ? CSOLVER_POINT_LT_DISCHARGE : CSOLVER_POINT_DISCHARGE;
    StatePointMap sp;
    if (!extractStatePoints(maxPoints, {in, out, suction, disc}, sp))
        return false;
    const CSolverStageOutputs& max = *maxLevel.constFind(stage);
    const CSolverStageOutputs& min = *minLevel.constFind(stage);
    const QString prefix = lt ? QStringLiteral("summary_lt_") : QStringLiteral("summary_mt_");
    // Builds the row name from prefix and word, for example "summary_lt_" and "mdot". It holds
    // prefix by reference and so is valid only within this method.
    const auto row = [this, &prefix](const char* name, double value) {
        showRow(pageRoot(), prefix + QLatin1String(name), value);
    };
    const FluidState d = statePoint(sp, disc);
    row("Qdot_total", max.Qe);
    // Enthalpy rise over the evaporator times its inlet flow: (430000 - 230000) J/kg at 0.05 kg/s
    // gives 10000 W. Unlike the total above, it is derived from the state points.
    row("Qdot_evap", (statePoint(sp, out).h - statePoint(sp, in).h) * massFlow(sp, in));
    // The volume flow the compressors draw in: that of their suction state
    // (an injection compressor's discharge carries its injected flow too).
    const FluidState drawnIn = statePoint(sp, suction);
    // The spare field carries the point's mass flow, so 0.05 kg/s at 0.02 m³/kg gives 0.001 m³/s.
    row("Vdot", drawnIn.spare * drawnIn.v);
    // LT takes the flow entering its evaporator, MT the flow at the compressor discharge.
    row("mdot", lt ? massFlow(sp, CSOLVER_POINT_LT_EVAP_IN) : d.spare);
    row("Tdisc", d.T);
    row("power", max.WComp);
    // The solver gives percent and the row takes a fraction: 75 becomes 0.75.
    row("load", max.PackCompCap / 100.0);
    // A pack that cannot run below its least step runs the whole time.
    row("Weight", std::isfinite(min.PackCompCap) && min.PackCompCap > 1.0 ? 1.0 : max.runTime);
    // Both lists are tested because first() must not be called on an empty list.
    const bool variable = variableSpeedUnits(stage) > 0 && !max.CompCap.isEmpty() && !max.CompSpeed.isEmpty();
    row("var_load", variable ? max.CompCap.first() / 100.0 : kNoValue);
    row("var_speed", variable ? max.CompSpeed.first() : kNoValue);
    showTextRow(pageRoot(), prefix + QLatin1String("comp"), compressorListText(stage));
    if (!lt)
        return true;
    StatePointMap hx;
    // If one of these points is missing the result is false, although the rows above have already
    // been written.
    if (!extractStatePoints(maxPoints,
                            {CSOLVER_POINT_RECEIVER_LIQUID, CSOLVER_POINT_LIQUID_LINE, CSOLVER_POINT_LT_DISCHARGE_LINE,
                             CSOLVER_POINT_LT_TO_MT_SUCTION},
                            hx))
        return false;
    // Heat the liquid gives up between receiver and liquid line, from the enthalpy drop times the
    // flow; the row below does the same for the LT discharge gas on its way to the MT suction.
    row("inthx",
        transferred((statePoint(hx, CSOLVER_POINT_RECEIVER_LIQUID).h - statePoint(hx, CSOLVER_POINT_LIQUID_LINE).h) *
                    massFlow(hx, CSOLVER_POINT_LIQUID_LINE)));
    row("desup", transferred((statePoint(hx, CSOLVER_POINT_LT_DISCHARGE_LINE).h -
                              statePoint(hx, CSOLVER_POINT_LT_TO_MT_SUCTION).h) *
                             massFlow(hx, CSOLVER_POINT_LT_TO_MT_SUCTION)));
    return true;
}

bool QMainWindowResults::fillLtStageSummary(const CSolverCycleOutputsPartLoads& outputs,
                                            const CSolverCyclePointsPartLoads& points)
{
    return fillStageSummary(CSOLVER_STAGE_LT, outputs, points);
}

bool QMainWindowResults::fillMtStageSummary(const CSolverCycleOutputsPartLoads& outputs,
                                            const CSolverCyclePointsPartLoads& points)
{
    return fillStageSummary(CSOLVER_STAGE_MT, outputs, points);
}

// Returns true in every case; the result of the extraction is not consulted.
bool QMainWindowResults::fillMassFlowSummary(const CSolverCycleOutputs& outputs, const CSolverCyclePoints& points)
{
    Q_UNUSED(outputs)
    StatePointMap sp;
    // Each point used by the table and by the sum below has to be listed here, so a new row needs
    // its point added in both places.
    extractStatePoints(points,
                       {CSOLVER_POINT_LT_EVAP_IN, CSOLVER_POINT_MT_EVAP_IN, CSOLVER_POINT_RECEIVER_VAPOUR,
                        CSOLVER_POINT_RECEIVER_LIQUID, CSOLVER_POINT_GAS_COOLER_OUT, CSOLVER_POINT_DISCHARGE,
                        CSOLVER_POINT_IT_DISCHARGE, CSOLVER_POINT_BYPASS_OUT, CSOLVER_POINT_LIQUID_INJECTION,
                        CSOLVER_POINT_INJECTION_LINE, CSOLVER_POINT_FLASH_INJECTION},
                       sp);
    const struct {
        const char* row;
        CSolverPoint point;
    } rows[] = {{"summary_mdot_lt", CSOLVER_POINT_LT_EVAP_IN},
                {"summary_mdot_mt", CSOLVER_POINT_MT_EVAP_IN},
                {"summary_mdot_flashtank_gas", CSOLVER_POINT_RECEIVER_VAPOUR},
                {"summary_mdot_flashtank_liq", CSOLVER_POINT_RECEIVER_LIQUID},
                {"summary_mdot_gascooler", CSOLVER_POINT_GAS_COOLER_OUT},
                {"summary_mdot_mt_discharge", CSOLVER_POINT_DISCHARGE},
                {"summary_mdot_ac", CSOLVER_POINT_IT_DISCHARGE},
                {"summary_mdot_bypass", CSOLVER_POINT_BYPASS_OUT},
                {"summary_mdot_liq_inj", CSOLVER_POINT_LIQUID_INJECTION}};
    for (const auto& r : rows)
        showRow(pageRoot(), QLatin1String(r.row), massFlow(sp, r.point));
    // Two injection flows share one row. If either is NaN the sum is NaN as well.
    showRow(pageRoot(), QStringLiteral("summary_mdot_qvi"),
            massFlow(sp, CSOLVER_POINT_INJECTION_LINE) + massFlow(sp, CSOLVER_POINT_FLASH_INJECTION));
    return true;
}
