/*
 * Sizes the control valves from the state points of one result level. Each valve gets a liquid and
 * a gas Kv from the same pressures, flow and inlet density, and a weight derived from the pressure
 * drop blends the two. The Kv functions report failure as -1, which the valve helper turns into
 * NaN before it reaches the result. The model name test at the end stands apart from the sizing.
 */
#include "results/evaluation/ValveSizing.h"

#include "results/evaluation/StatePointExtraction.h"

#include <QtCore/QDebug>
#include <QtCore/QLocale>

#include <cmath>

namespace glacimo::desktop {

double kv_incompressible(double p1_Pa, double p2_Pa, double mDot_kgs, double rho_kgm3)
{
    const double dp_bar = p1_Pa / 100000.0 - p2_Pa / 100000.0;
    const double mDot_kgh = mDot_kgs * 3600.0;
    // Kv is kg/h over the root of 1000 x density x bar: 1 kg/s at 1000 kg/m³ and 1 bar gives 3600
    // / 1000 = 3.6 m³/h.
    const double d = rho_kgm3 * 1000.0 * dp_bar;
    // Catches a reversed pressure drop as well, before the root is taken. NaN passes the
    // comparison and comes out as NaN.
    if (d < 1e-10) {
        qDebug().noquote() << QStringLiteral(
                                  "Very low pressure drop or density value occured in Kv calculation: %L1 bar "
                                  "and %L2 kg/m3")
                                  .arg(QLocale().toString(dp_bar, 'g', QLocale::FloatingPointShortest))
                                  .arg(QLocale().toString(rho_kgm3, 'g', QLocale::FloatingPointShortest));
        return -1.0;
    }
    return mDot_kgh / std::sqrt(d);
}

double kv_compressible(double p1_Pa, double p2_Pa, double mDot_kgs, double rho_kgm3)
{
    const double mDot_kgh = mDot_kgs * 3600.0;
    const double p1_bar = p1_Pa / 100000.0;
    // Below 1 the larger exponent gives the smaller power, so f is positive. At 1 the powers
    // cancel, and above 1 f turns negative, which the test below catches.
    const double r = (p2_Pa / 100000.0) / p1_bar;
    // Exponents 2/k and (k+1)/k, factor 2k/(k-1), for k = 1.289373.
    const double f =
        (std::pow(r, 1.5511415238259214) - std::pow(r, 1.7755707619129608)) * (p1_bar * 8.911494852664205 * rho_kgm3);
    if (f < 1e-10) {
        qDebug().noquote() << QStringLiteral("Very value occured in Kv calculation: %L1")
                                  .arg(QLocale().toString(f, 'g', QLocale::FloatingPointShortest));
        return -1.0;
    }
    // 1/499: for small drops the result tends to the liquid form with 998 kg/m³ water.
    return std::sqrt(0.002004008016032064) * mDot_kgh / std::sqrt(f);
}

double kv_blended(double p1_Pa, double p2_Pa, double mDot_kgs, double rho_kgm3, double liquidWeight)
{
    const double kvL = kv_incompressible(p1_Pa, p2_Pa, mDot_kgs, rho_kgm3);
    const double kvG = kv_compressible(p1_Pa, p2_Pa, mDot_kgs, rho_kgm3);
    // Both values must be valid even when the weight is 0 or 1, so a pure liquid sizing also needs
    // a usable gas Kv.
    if (kvL < 1e-10 || kvG < 1e-10)
        return -1.0;
    // A weight of 0.25 with Kv 4 for liquid and 8 for gas gives 1 + 6 = 7.
    return liquidWeight * kvL + (1.0 - liquidWeight) * kvG;
}

namespace {

//! Kv / 3600 of a valve from inlet to outlet, NaN when it cannot be sized
//! (the failure value -1 included).
double valveVolumeFlow(const StatePointMap& sp, CSolverPoint inlet, CSolverPoint outlet, CSolverPoint flowPoint,
                       double liquidWeight)
{
    const FluidState in = statePoint(sp, inlet);
    const FluidState out = statePoint(sp, outlet);
    // Density is the inverse of the inlet's specific volume, so a state that was not completed
    // makes the Kv NaN.
    const double kv = kv_blended(in.p, out.p, massFlow(sp, flowPoint), 1.0 / in.v, liquidWeight);
    const double value = kv / 3600.0;
    // A failed Kv arrives as -1 / 3600, negative, and is dropped by the lower limit.
    return std::isfinite(value) && value >= 1e-10 ? value : kNoValue;
}

//! Liquid share of a transcritical inlet: the pressure drop over 200 bar.
double expansionLiquidWeight(double p1_Pa, double p2_Pa)
{
    // Above the critical pressure of R744 an inlet is sized as a blend.
    return p1_Pa > R744CriticalPressure_Pa ? (p1_Pa - p2_Pa) / 2e7 : 1.0;
}

} // namespace

DesignValveKv designValveKv(const CSolverCyclePoints& points)
{
    StatePointMap sp;
    // A point that cannot be evaluated gives NaN and so a blank row.
    extractStatePoints(points,
                       {CSOLVER_POINT_HP_VALVE_IN, CSOLVER_POINT_RECEIVER_IN, CSOLVER_POINT_RECEIVER_VAPOUR,
                        CSOLVER_POINT_BYPASS_OUT, CSOLVER_POINT_GAS_COOLER_OUT, CSOLVER_POINT_ECON_INJ_IN,
                        CSOLVER_POINT_INJECTION_LINE},
                       sp);
    const double pGasCoolerOut = statePoint(sp, CSOLVER_POINT_GAS_COOLER_OUT).p;
    const double pEconInjIn = statePoint(sp, CSOLVER_POINT_ECON_INJ_IN).p;
    const double pValveIn = statePoint(sp, CSOLVER_POINT_HP_VALVE_IN).p;
    const double pReceiverIn = statePoint(sp, CSOLVER_POINT_RECEIVER_IN).p;
    const double pReceiverVapour = statePoint(sp, CSOLVER_POINT_RECEIVER_VAPOUR).p;
    const double pBypassOut = statePoint(sp, CSOLVER_POINT_BYPASS_OUT).p;
    DesignValveKv kv;
    // The flow is read at the valve's outlet point here, while the other two valves read it at
    // their inlet.
    kv.eev_m3s = valveVolumeFlow(sp, CSOLVER_POINT_GAS_COOLER_OUT, CSOLVER_POINT_ECON_INJ_IN, CSOLVER_POINT_ECON_INJ_IN,
                                 expansionLiquidWeight(pGasCoolerOut, pEconInjIn));
    // From 90 to 40 bar the liquid weight is 50 / 200 = 0.25; an inlet at 60 bar is subcritical
    // and counts as all liquid.
    kv.hpv_m3s = valveVolumeFlow(sp, CSOLVER_POINT_HP_VALVE_IN, CSOLVER_POINT_RECEIVER_IN, CSOLVER_POINT_HP_VALVE_IN,
                                 expansionLiquidWeight(pValveIn, pReceiverIn));
    // The weight here is the drop over 100 bar whatever the inlet pressure: 36 to 30 bar gives
    // 0.06, so the gas Kv dominates.
    kv.bpv_m3s = valveVolumeFlow(sp, CSOLVER_POINT_RECEIVER_VAPOUR, CSOLVER_POINT_BYPASS_OUT,
                                 CSOLVER_POINT_RECEIVER_VAPOUR, (pReceiverVapour - pBypassOut) / 1e7);
    return kv;
}

bool isInjectionModelOfSize(const QString& modelName, const QString& sizeCode)
{
    // The prefix must open the name, but the size code may stand anywhere in it.
    return modelName.startsWith(QLatin1String("QJ"), Qt::CaseSensitive) &&
           modelName.contains(sizeCode, Qt::CaseSensitive);
}

} // namespace glacimo::desktop
