/*
 * Turns solver results into yearly figures in two steps. collectSeasonalRows reduces each usable
 * job to one row of parallel series, with powers and COPs from the weighted level and the state
 * points of the maximum level kept alongside. summariseSeasonalRows then weights the day and night
 * rows with their hours to get means, extremes, mass flows and the valve sizing. Rows are
 * addressed by index across the series, so these must stay equal in length; appendRow adds to all
 * of them together for that reason. The energy and text helpers work on finished ranges.
 */
#include "results/evaluation/SeasonalEvaluation.h"

#include "results/evaluation/EvaporatorLoads.h"
#include "results/evaluation/StatePointExtraction.h"
#include "results/evaluation/ValveSizing.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>

#include <algorithm>
#include <cmath>

namespace glacimo::desktop {

QVector<CSolverStage> StageSet::stages() const
{
    QVector<CSolverStage> list;
    if (lt)
        list.append(CSOLVER_STAGE_LT);
    if (mt)
        list.append(CSOLVER_STAGE_MT);
    if (it)
        list.append(CSOLVER_STAGE_IT);
    return list;
}

double cyclingPenalty_W(const CSolverCycleOutputs& outputs, double Cd)
{
    const double cd = std::clamp(Cd, 0.0, 1.0);
    double penalty = 0.0;
    for (const CSolverStageOutputs& stage : outputs) {
        // The third stage reports no least capacity: its power is already
        // its running power times the share of the time it runs, and that
        // share, the load ratio of its cycling, is not reported. It carries
        // no penalty rather than one of a guessed ratio.
        if (!stage.Warnings.value(kCyclingWarningBit, false) || !(stage.QeMin > 0.0))
            continue;
        double L = stage.Qe / stage.QeMin;
        // std::clamp would pass a NaN through, so it is caught first. An unknown ratio counts as
        // 1, which makes plf 1 and the penalty zero.
        L = std::isnan(L) ? 1.0 : std::clamp(L, 0.0, 1.0);
        // A pack that delivers nothing does not cycle.
        if (!(L > 0.0))
            continue;
        // With Qe 3000 W and QeMin 6000 W, L is 0.5; a Cd of 0.25 then gives a plf of 0.875, and
        // 7000 W of compressor and fan power cost 7000 x (1 / 0.875 - 1) = 1000 W extra.
        const double plf = 1.0 - (1.0 - L) * cd;
        const double term = (stage.WComp + stage.WFan) * (1.0 / plf - 1.0);
        // Keeps the sum finite when a stage's power is NaN, or when a Cd of 1 with a vanishing
        // load ratio drives plf to zero.
        if (std::isfinite(term))
            penalty += term;
    }
    return penalty;
}

namespace {

void appendRow(SeasonalSeries& s, double cooling, double demand, double heat, double gasCooler, double power,
               const StageCops& cops, double hours, double T_K, double load, const CSolverCyclePoints& points)
{
    s.cooling.append(cooling);
    s.demand.append(demand);
    // The negated comparison makes a NaN cooling count as standing too, provided something was
    // asked for. With a demand of 10000 W the limit is 100 W: 90 W stands, 150 W runs.
    s.standing.append(!(cooling >= kStandingShare * demand) && demand > 0.0);
    s.heatReclaim.append(heat);
    s.gasCoolerHeat.append(gasCooler);
    s.power.append(power);
    s.copLt.append(cops.lt);
    s.copMt.append(cops.mt);
    s.copAc.append(cops.ac);
    s.copTotal.append(cops.total);
    s.hours.append(hours);
    s.ambientTemperature.append(T_K);
    s.loadRatio.append(load);
    s.statePoints.append(points);
}

bool isWeatherBin(WENLO::calc_types job)
{
    return job >= WENLO::WEATHER_BIN_0_DAY && job <= WENLO::WEATHER_BIN_12_NIGHT;
}

bool isDesignJob(WENLO::calc_types job)
{
    return job >= WENLO::CYCLE_CALCULATION && job <= WENLO::SPECIFIC_CAPACITY;
}

} // namespace

SeasonalRows collectSeasonalRows(const ProjectResultMap& results, const SeasonalSettings& settings)
{
    SeasonalRows rows;
    const QVector<CSolverStage> stageList = settings.stages.stages();
    for (const auto& [projectId, jobs] : results) {
        Q_UNUSED(projectId)
        for (const auto& [job, result] : jobs) {
            // The levels are checked before anything is read, so a job that lacks one is skipped
            // whole and leaves no partial row.
            if (!result.outputs.contains(CSOLVER_LEVEL_WEIGHTED) || !result.points.contains(CSOLVER_LEVEL_WEIGHTED) ||
                !result.points.contains(CSOLVER_LEVEL_MAXIMUM))
                continue;
            const CSolverCycleOutputs& out0 = resultLevel(result.outputs, CSOLVER_LEVEL_WEIGHTED);
            const CSolverCyclePoints& pts0 = resultLevel(result.points, CSOLVER_LEVEL_WEIGHTED);

            double stageCapacity = 0.0, power = 0.0, itPower = 0.0, fullCapacity = 0.0;
            for (const CSolverStage s : stageList) {
                if (!out0.contains(s))
                    continue;
                const CSolverStageOutputs& st = out0[s];
                stageCapacity += st.Qe;
                power += st.WComp + st.WFan;
                // PackCompCap is used as a percentage. A stage giving 20000 W at 50 % and one
                // giving 10000 W at 100 % have a full capacity of 50000 W together, so the load
                // ratio below becomes 30000 / 50000 = 0.6.
                fullCapacity += st.Qe / (st.PackCompCap / 100.0);
                // Stage 3's power is already in the sum; this copy only decides whether the bin's
                // hours count as parallel hours.
                if (s == CSOLVER_STAGE_IT && st.WComp > 1e-10)
                    itPower = st.WComp;
            }

            StageCops cops;
            if (!settings.cops || !settings.cops(out0, pts0, cops)) {
                // The job's energy still counts; only its COPs are withheld.
                rows.copFailures.append(job);
                // The callback may have filled in some COPs before it rejected them, so they are
                // reset and none reaches the row.
                cops = StageCops{};
            }
            const double heat = settings.heatReclaim ? settings.heatReclaim(job, pts0) : kNoValue;

            StatePointMap sp;
            double gasCooler = -1.0;
            if (extractStatePoints(pts0, {CSOLVER_POINT_GAS_COOLER_IN, CSOLVER_POINT_GAS_COOLER_OUT}, sp))
                gasCooler =
                    (statePoint(sp, CSOLVER_POINT_GAS_COOLER_IN).h - statePoint(sp, CSOLVER_POINT_GAS_COOLER_OUT).h) *
                    massFlow(sp, CSOLVER_POINT_GAS_COOLER_OUT);

            const double penalty = cyclingPenalty_W(out0, settings.Cd);
            if (penalty > 1e-10) {
                // The extra power of cycling is booked twice on purpose: as electricity drawn and
                // as heat that the gas cooler has to give off.
                gasCooler += penalty;
                power += penalty;
            }
            const double load = stageCapacity / fullCapacity;
            // The cooling is what the evaporators take up. The stages' Qe
            // cannot be summed for it: the MT stage's Qe holds the LT
            // stage's heat and power as well, and a parallel stage 3 serves
            // no evaporator.
            const EvaporatorLoads q = evaporatorLoads(pts0);
            // Evaporators outside the set are replaced by zero because a single NaN would make the
            // whole sum NaN. A NaN from one inside the set does carry through, and the ranges then
            // skip the row's cooling.
            const double cooling = (settings.stages.lt ? q.lt : 0.0) + (settings.stages.mt ? q.mt : 0.0) +
                                   (settings.stages.ac ? q.ac : 0.0);
            // What was asked of them: the job's loads (the third input is a
            // load only with an AC evaporator).
            const double demand = (settings.stages.lt ? result.inputs.QeReqLT : 0.0) +
                                  (settings.stages.mt ? result.inputs.QeReqMT : 0.0) +
                                  (settings.stages.ac ? result.inputs.QeReqIT : 0.0);

            if (isWeatherBin(job)) {
                // Day and night jobs alternate in the enumeration, so value 6 is bin 3 by day and
                // value 7 is bin 3 by night. The division needs bin 0 by day to have the value 0.
                const int bin = static_cast<int>(job) / 2;
                const bool night = (static_cast<int>(job) % 2) != 0;
                // Without a selected location weather jobs give no rows, while design jobs are
                // still collected.
                if (!settings.bins || bin >= static_cast<int>(settings.bins->size()))
                    continue;
                const ClimateBin& b = (*settings.bins)[static_cast<std::size_t>(bin)];
                const double hours = night ? b.night_hours : b.day_hours;
                // A bin of less than one hour gives no row, so its temperature and gas-cooler heat
                // do not reach the year's extremes either.
                if (hours < 1.0)
                    continue;
                if (itPower > 1e-10)
                    rows.parallelHours += hours;
                appendRow(night ? rows.night : rows.day, cooling, demand, heat, gasCooler, power, cops, hours,
                          b.temperature, load, resultLevel(result.points, CSOLVER_LEVEL_MAXIMUM));
            } else if (isDesignJob(job)) {
                // A design job has no climate bin to take a temperature from, so the MT stage's
                // own value is used, or 0 when that stage is absent. The hour of 1.0 just fills
                // the series: the summary's ranges and hour sums use day and night rows only.
                const double Tamb = out0.contains(CSOLVER_STAGE_MT) ? out0[CSOLVER_STAGE_MT].Tamb : 0.0;
                appendRow(rows.special, cooling, demand, heat, gasCooler, power, cops, 1.0, Tamb, load,
                          resultLevel(result.points, CSOLVER_LEVEL_MAXIMUM));
            } else {
                continue;
            }
            // Rejected jobs have all left the loop body by now, so this value belongs to a job
            // that gave a row.
            rows.lastPenalty_W = penalty;
        }
    }
    return rows;
}

// Adds to the two hour sums instead of setting them, so the caller must start them at zero and can
// then pass row after row.
void splitOperatingHours(double T_K, double hours, double Tsub_K, double Ttrans_K, double& subHours, double& transHours)
{
    if (T_K < Tsub_K) {
        subHours += hours;
    } else if (T_K > Ttrans_K) {
        transHours += hours;
    } else {
        // With trigger points of 293 K and 303 K, a bin at 296 K has f = 0.3: of 100 hours, 70
        // count as subcritical and 30 as transcritical. The divisor is positive as long as Tsub
        // lies below Ttrans.
        const double f = (T_K - Tsub_K) / (Ttrans_K - Tsub_K);
        subHours += (1.0 - f) * hours;
        transHours += f * hours;
    }
}

namespace {

//! Largest mass flow of a point over day and night rows, NaN when none counts.
double largestMassFlow(const SeasonalRows& rows, CSolverPoint point)
{
    double min = 0, max = 0, mean = 0, total = 0;
    // Day and night go in as two series of one walk, so a single maximum spans both. The reset
    // overwrites the zeros above.
    state_point_range({rows.day.hours, rows.night.hours}, {rows.day.statePoints, rows.night.statePoints}, point, min,
                      max, mean, total, true);
    return max;
}

void sizeLiquidInjection(const SeasonalSeries& series, LiquidInjectionSizing& sizing)
{
    // The loop indexes the temperatures by state-point row, so the lengths have to agree.
    if (series.statePoints.size() != series.ambientTemperature.size())
        return;
    for (int i = 0; i < series.statePoints.size(); ++i) {
        StatePointMap sp;
        if (!extractStatePoints(series.statePoints[i], {CSOLVER_POINT_LIQUID_LINE, CSOLVER_POINT_LIQUID_INJECTION}, sp))
            continue;
        const FluidState in = statePoint(sp, CSOLVER_POINT_LIQUID_LINE);
        const FluidState out = statePoint(sp, CSOLVER_POINT_LIQUID_INJECTION);
        // The density is passed as the reciprocal of in.v and the pressure drop in units of 1e7
        // Pa: from 9e6 to 4e6 Pa gives 0.5.
        const double kv = kv_blended(in.p, out.p, out.spare, 1.0 / in.v, (in.p - out.p) / 1e7);
        // The record carries over from one series to the next, so the largest Kv of them all wins
        // and a tie keeps the earlier row. As it starts at 0, a NaN or negative Kv is never taken.
        if (kv > sizing.kv_m3h) {
            sizing.found = true;
            sizing.kv_m3h = kv;
            sizing.mDot_kgs = out.spare;
            sizing.T_K = series.ambientTemperature[i];
            sizing.p_Pa = in.p;
        }
    }
}

} // namespace

SeasonalSummary summariseSeasonalRows(const SeasonalRows& rows, double Tsub_K, double Ttrans_K)
{
    SeasonalSummary sum;
    for (const SeasonalSeries* series : {&rows.day, &rows.night}) {
        for (int i = 0; i < series->size(); ++i) {
            const double gc = series->gasCoolerHeat[i];
            // The maximum starts as NaN, against which no comparison holds; the finiteness test
            // lets the first row in. The load ratio comes from the same row as the heat.
            if (!std::isfinite(sum.gasCoolerMax_W) || gc > sum.gasCoolerMax_W) {
                sum.gasCoolerMax_W = gc;
                sum.loadAtGasCoolerMax = series->loadRatio[i];
            }
            const double T = series->ambientTemperature[i];
            // Hours in which the plant stands are no operation of either kind.
            if (i < series->standing.size() && series->standing[i])
                sum.standingHours += series->hours[i];
            else
                splitOperatingHours(T, series->hours[i], Tsub_K, Ttrans_K, sum.subHours, sum.transHours);
            // The starting values of 10000 K and 0 K give way to the first row's temperature.
            // Standing rows count here as well.
            sum.Tmin_K = std::min(sum.Tmin_K, T);
            sum.Tmax_K = std::max(sum.Tmax_K, T);
        }
    }
    const QVector<QVector<double>> hours{rows.day.hours, rows.night.hours};
    sum.cooling = dataRange(hours, {rows.day.cooling, rows.night.cooling});
    sum.demand = dataRange(hours, {rows.day.demand, rows.night.demand});
    sum.cop = dataRange(hours, {rows.day.copTotal, rows.night.copTotal});
    sum.heatReclaim = dataRange(hours, {rows.day.heatReclaim, rows.night.heatReclaim});
    sum.power = dataRange(hours, {rows.day.power, rows.night.power});
    // A mean cooling of 60000 W over a mean power of 20000 W gives 3. This equals the ratio of the
    // energies when both ranges cover the same hours, since each mean was divided by its own
    // total.
    sum.annualCop = sum.cooling.mean / sum.power.mean;

    SeasonalMassFlows& m = sum.massFlows;
    m.lt = largestMassFlow(rows, CSOLVER_POINT_LT_EVAP_IN);
    m.mt = largestMassFlow(rows, CSOLVER_POINT_MT_EVAP_IN);
    m.flashTankGas = largestMassFlow(rows, CSOLVER_POINT_RECEIVER_VAPOUR);
    m.flashTankLiquid = largestMassFlow(rows, CSOLVER_POINT_RECEIVER_LIQUID);
    m.gasCooler = largestMassFlow(rows, CSOLVER_POINT_GAS_COOLER_OUT);
    m.mtDischarge = largestMassFlow(rows, CSOLVER_POINT_DISCHARGE);
    m.ac = largestMassFlow(rows, CSOLVER_POINT_IT_DISCHARGE);
    m.bypass = largestMassFlow(rows, CSOLVER_POINT_BYPASS_OUT);
    const double injectionLine = largestMassFlow(rows, CSOLVER_POINT_INJECTION_LINE);
    // An unknown injection line counts as no flow, so that it does not turn the sum into NaN. The
    // two maxima need not come from the same row.
    m.qvi = (std::isfinite(injectionLine) ? injectionLine : 0.0) + largestMassFlow(rows, CSOLVER_POINT_FLASH_INJECTION);

    for (const SeasonalSeries* series : {&rows.day, &rows.night, &rows.special})
        sizeLiquidInjection(*series, sum.liquidInjection);
    return sum;
}

double annualElectricity_kWh(const SeasonalRange& power)
{
    if (!std::isfinite(power.mean) || !std::isfinite(power.total_s))
        return kNoValue;
    // W times s gives J, and 3600000 J make one kWh: 5000 W over 31536000 s (8760 hours) is 43800
    // kWh.
    return power.mean * power.total_s / 3600000.0;
}

QString integerPartText(double value, const QString& unit)
{
    if (!std::isfinite(value))
        return QCoreApplication::translate("QMainWindowResults", "N/A");
    // Cuts the fraction off instead of rounding, so 43.8 shows as 43; %L1 writes the number in the
    // default locale's format.
    return QStringLiteral("%L1 %2").arg(static_cast<qlonglong>(std::trunc(value))).arg(unit);
}

QString annualEnergyText(const SeasonalRange& range)
{
    if (!std::isfinite(range.mean) || !std::isfinite(range.total_s))
        return QCoreApplication::translate("QMainWindowResults", "N/A");
    return integerPartText(range.mean * range.total_s / 3600000.0 / 1000.0, QStringLiteral("MWh"));
}

} // namespace glacimo::desktop
