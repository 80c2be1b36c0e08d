/*
 * Turns a stage's demand, rating, result and limit figures into the texts above its compressor
 * table. The methods are static and share no state: one words the unit counts with a style class,
 * one lists the known figures, and one divides available by delivered capacity and compares the
 * ratio with four limits. Volume flow goes before capacity wherever both kinds of demand are set.
 * Each method lets figures that are not set drop out rather than appear in a text.
 */
#include "calculation/CapacityLabels.h"

#include "foundation/units/QuantityText.h"

#include <QtCore/QStringList>

#include <algorithm>
#include <cmath>

namespace Units = ORVEK::Units;

namespace {

constexpr double TINY = 1e-10;

} // namespace

bool CapacityLabels::isSet(double value)
{
    // The -1.0 marker, zero and rounding residue all stay below the threshold; NaN and infinity
    // are turned away by isfinite.
    return std::isfinite(value) && value > TINY;
}

SelectionSummary CapacityLabels::selectionSummary(bool anySelected, int variableUnits, int fixedUnits,
                                                  int maxVariableUnits, int maxUnits)
{
    if (!anySelected)
        return {tr("No compressors selected."), QStringLiteral("none")};
    // Each arg() fills the lowest-numbered placeholder still left, so the arguments follow the
    // numbers and not the sentence: the third one, maxVariableUnits, lands in %L3. A translation
    // may move the placeholders but must keep their numbers.
    const QString text = tr("Selected units: %L1 of %L3 variable speed, %L2 fixed speed, total %L4 of %L5")
                             .arg(variableUnits)
                             .arg(fixedUnits)
                             .arg(maxVariableUnits)
                             .arg(variableUnits + fixedUnits)
                             .arg(maxUnits);
    // With a maximum of 4, 2 variable-speed and 1 fixed-speed units leave 1 free, a "warning"; 4
    // selected units leave 0, an "error". More units than the maximum give a negative number and
    // also "error".
    const int freeUnits = maxUnits - variableUnits - fixedUnits;
    const QString validation =
        freeUnits < 1 ? QStringLiteral("error") : (freeUnits == 1 ? QStringLiteral("warning") : QStringLiteral("none"));
    return {text, validation};
}

QString CapacityLabels::figuresLine(const CapacityFigures& f, Units::unit_systems unitSystem)
{
    QStringList texts;
    const auto add = [&texts, unitSystem](const QString& format, Units::quantity_types quantity, double value) {
        if (value > TINY)
            texts << format.arg(Units::value_with_unit_text(unitSystem, quantity, value, -2, 'g'));
    };
    if (isSet(f.volumeFlowDemand_m3s)) {
        add(tr("estimated demand %L1"), Units::VOLUME_FLOW_RATE, f.volumeFlowDemand_m3s);
        add(tr("rated displacement %L1"), Units::VOLUME_FLOW_RATE, f.ratedVolumeFlow_m3s);
        add(tr("actual volume flow %L1"), Units::VOLUME_FLOW_RATE, f.actualVolumeFlow_m3s);
        add(tr("maximum volume flow %L1"), Units::VOLUME_FLOW_RATE, f.maximumVolumeFlow_m3s);
    } else if (isSet(f.capacityDemand_W)) {
        add(tr("estimated demand %L1"), Units::THERMAL_POWER, f.capacityDemand_W);
        add(tr("rated capacity %L1"), Units::THERMAL_POWER, f.ratedCapacity_W);
        add(tr("delivered capacity %L1"), Units::THERMAL_POWER, f.deliveredCapacity_W);
        add(tr("available capacity %L1"), Units::THERMAL_POWER, f.availableCapacity_W);
    }
    return texts.join(QStringLiteral(", "));
}

CapacityCheck CapacityLabels::check(const CapacityFigures& f, Units::unit_systems unitSystem)
{
    // A figure of either kind, capacity or volume flow, is enough to meet each of these four
    // conditions.
    const bool demand = isSet(f.capacityDemand_W) || isSet(f.volumeFlowDemand_m3s);
    const bool rated = isSet(f.ratedCapacity_W) || isSet(f.ratedVolumeFlow_m3s);
    const bool delivered = isSet(f.deliveredCapacity_W) || isSet(f.actualVolumeFlow_m3s);
    const bool available = isSet(f.availableCapacity_W) || isSet(f.maximumVolumeFlow_m3s);
    const bool limits =
        isSet(f.lowWarningRatio) && isSet(f.lowErrorRatio) && isSet(f.highWarningRatio) && isSet(f.highErrorRatio);
    const bool r = demand && rated;
    const bool s = delivered && available;
    const auto failure = [](QtMsgType level, const QString& text) { return CapacityCheck{false, level, text}; };
    if (r && !s)
        return failure(QtCriticalMsg, tr("Error: No capacity delivered, but a demand estimate exists."));
    if (s && !r)
        return failure(QtWarningMsg, tr("Warning: The pack is running, but no load estimate is available."));
    // This result has not passed and carries no message. A single limit that is not set, 0
    // included, is enough to end the check here.
    if (!(r && s) || !limits)
        return CapacityCheck{};

    double a = 0.0;
    double d = 0.0;
    double q = 0.0;
    if (isSet(f.volumeFlowDemand_m3s)) {
        a = f.maximumVolumeFlow_m3s;
        d = f.actualVolumeFlow_m3s;
        q = f.volumeFlowDemand_m3s;
    } else if (isSet(f.capacityDemand_W)) {
        a = f.availableCapacity_W;
        d = f.deliveredCapacity_W;
        q = f.capacityDemand_W;
    } else {
        return failure(QtCriticalMsg, tr("Error: Could not determine load ratio."));
    }
    // With 60 kW available and 40 kW delivered the ratio is 1.5. With 40 kW available and
    // delivered it is 1.0 whatever the demand, so the next step brings the demand in: 50 kW asked
    // gives 40 / 50 = 0.8, while 30 kW asked leaves 1.0.
    double ratio = a / d;
    // At its maximum the stage may fall short of the demand itself.
    if (ratio < 1.0001)
        ratio = a / std::max(d, q);
    // Evaporators short of their load: the pack may have room to spare (the
    // LT pack held back by an MT pack that carries no more), but the load
    // is not met, and the share met is what the stage delivers. The MT
    // stage's demand above holds the LT heat too; its evaporators' own
    // share is what the user asked for.
    const bool evaporatorsKnown = std::isfinite(f.evaporatorCapacity_W) && f.evaporatorCapacity_W >= 0.0;
    bool shortOfLoad = false;
    // A capacity of 0 must count here, which isSet would refuse: evaporators that took up nothing
    // of a 50 kW load give a share of 0 and so an error.
    if (isSet(f.specifiedLoad_W) && evaporatorsKnown) {
        const double share = f.evaporatorCapacity_W / f.specifiedLoad_W;
        if (share < kLoadMetShare) {
            shortOfLoad = true;
            ratio = share;
        }
    }
    const QString ratioText = Units::value_with_unit_text(unitSystem, Units::VAPOUR_QUALITY, ratio, -2, 'g');
    // The error limit comes first because a ratio below it is as a rule below the warning limit
    // too. With limits 0.8 and 0.95, a ratio of 0.75 is an error and 0.9 a warning.
    if (ratio < f.lowErrorRatio) {
        return failure(QtCriticalMsg,
                       tr("Error: Capacity deficit detected, the system can only deliver %L1 of the specified load.")
                           .arg(ratioText));
    }
    if (ratio < f.lowWarningRatio) {
        return failure(QtWarningMsg,
                       tr("Warning: Capacity deficit detected, the system can only deliver %L1 of the specified load.")
                           .arg(ratioText));
    }
    // The ratio holds the evaporators' share here, not the headroom of the compressors, so it is
    // kept from the surplus tests. A share of 0.97 with a low warning limit of 0.95 passes at this
    // point.
    if (shortOfLoad)
        return CapacityCheck{true, QtInfoMsg, QString()};
    if (ratio > f.highErrorRatio) {
        return failure(
            QtCriticalMsg,
            tr("Error: Capacity surplus detected, the system can deliver %L1 of the specified load.").arg(ratioText));
    }
    if (ratio > f.highWarningRatio) {
        return failure(
            QtWarningMsg,
            tr("Warning: Capacity surplus detected, the system can deliver %L1 of the specified load.").arg(ratioText));
    }
    return CapacityCheck{true, QtInfoMsg, QString()};
}
