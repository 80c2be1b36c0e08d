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
    const double d = rho_kgm3 * 1000.0 * dp_bar;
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
    const double r = (p2_Pa / 100000.0) / p1_bar;
    // Exponents 2/k and (k+1)/k, factor 2k/(k-1), for k = 1.289373.
    const double f = (std::pow(r, 1.5511415238259214) - std::pow(r, 1.7755707619129608)) *
                     (p1_bar * 8.911494852664205 * rho_kgm3);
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
    if (kvL < 1e-10 || kvG < 1e-10)
        return -1.0;
    return liquidWeight * kvL + (1.0 - liquidWeight) * kvG;
}

namespace {

//! Kv / 3600 of a valve from inlet to outlet, NaN when it cannot be sized
//! (the failure value -1 included).
double valveVolumeFlow(const StatePointMap& sp, int inlet, int outlet, int flowPoint, double liquidWeight)
{
    const FluidState in = statePoint(sp, inlet);
    const FluidState out = statePoint(sp, outlet);
    const double kv = kv_blended(in.p, out.p, massFlow(sp, flowPoint), 1.0 / in.v, liquidWeight);
    const double value = kv / 3600.0;
    return std::isfinite(value) && value >= 1e-10 ? value : kNoValue;
}

//! Liquid share of a transcritical inlet: the pressure drop over 200 bar.
double expansionLiquidWeight(double p1_Pa, double p2_Pa)
{
    return p1_Pa > kR744CriticalPressure_Pa ? (p1_Pa - p2_Pa) / 2e7 : 1.0;
}

} // namespace

DesignValveKv designValveKv(const CSolverCyclePoints& points)
{
    StatePointMap sp;
    // A point that cannot be evaluated gives NaN and so a blank row.
    extractStatePoints(points, {7, 8, 10, 11, 6, 17, 19}, sp, 1);
    const double p6 = statePoint(sp, 6).p, p17 = statePoint(sp, 17).p;
    const double p7 = statePoint(sp, 7).p, p8 = statePoint(sp, 8).p;
    const double p10 = statePoint(sp, 10).p, p11 = statePoint(sp, 11).p;
    DesignValveKv kv;
    kv.eev_m3s = valveVolumeFlow(sp, 6, 17, 17, expansionLiquidWeight(p6, p17));
    kv.hpv_m3s = valveVolumeFlow(sp, 7, 8, 7, expansionLiquidWeight(p7, p8));
    kv.bpv_m3s = valveVolumeFlow(sp, 10, 11, 10, (p10 - p11) / 1e7);
    return kv;
}

bool isInjectionModelOfSize(const QString& modelName, const QString& sizeCode)
{
    return modelName.startsWith(QLatin1String("QJ"), Qt::CaseSensitive) &&
           modelName.contains(sizeCode, Qt::CaseSensitive);
}

} // namespace glacimo::desktop
