#pragma once
//! Flow coefficients Kv (m³/h of water at 1 bar pressure drop) of the control
//! valves, as a pressure-drop weighted blend of a liquid and a gas Kv.

#include "foundation/solver/SolverRecords.h"
#include "glacimo/Units.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace glacimo::desktop {

//! Liquid (incompressible) Kv from inlet and outlet pressure (Pa), mass flow
//! (kg/s) and density (kg/m³). Units: m³/h. -1 when the pressure drop or the
//! density is too small; NaN for a NaN input.
double kv_incompressible(double p1_Pa, double p2_Pa, double mDot_kgs, double rho_kgm3);

//! Gas (compressible) Kv with the inlet density, isentropic exponent 1.289373.
//! Units: m³/h. -1 when the pressure ratio is at or above 1; NaN for NaN input.
double kv_compressible(double p1_Pa, double p2_Pa, double mDot_kgs, double rho_kgm3);

//! x KvL + (1 - x) KvG, or -1 when either Kv is below 1e-10. Units: m³/h.
double kv_blended(double p1_Pa, double p2_Pa, double mDot_kgs, double rho_kgm3, double liquidWeight);

//! Kv of the three design valves as shown: volume flows in m³/s (Kv / 3600),
//! NaN where the valve cannot be sized.
struct DesignValveKv {
    double eev_m3s = kNoValue; //!< economizer expansion valve, gas-cooler outlet -> economizer injection
    double hpv_m3s = kNoValue; //!< high-pressure valve, its inlet -> receiver inlet
    double bpv_m3s = kNoValue; //!< flash-gas bypass valve, receiver vapour -> bypass outlet
};

//! Sizes the three valves on one result level's state points.
DesignValveKv designValveKv(const CSolverCyclePoints& points);

//! Size codes of the injection-capable compressors, in page order.
inline const QStringList& injectionSizeCodes()
{
    static const QStringList codes{QStringLiteral("36KD"), QStringLiteral("28KD"), QStringLiteral("21KD"),
                                   QStringLiteral("16KD")};
    return codes;
}

//! Whether a model name is a vapour-injection model of the size code
//! (begins with "QJ" and contains the code, both case-sensitive).
bool isInjectionModelOfSize(const QString& modelName, const QString& sizeCode);

} // namespace glacimo::desktop
