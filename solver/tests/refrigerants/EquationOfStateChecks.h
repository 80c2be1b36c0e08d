#pragma once
// Shared checks of the catalogue's equations of state: thermodynamic
// identities by central differences and printed reference values.

#include "refrigerants/model/Refrigerant.h"
#include "refrigerants/wrapper/RefrigerantClassTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace glacimo {
namespace testing_eos {

//! Model of wrapper index `index`, created through the class table.
inline std::unique_ptr<TRefrigerant> CreateIndex(int index)
{
    const TRefrigerantClass* refrigerantClass = RefrigerantClassOf(index);
    return refrigerantClass == nullptr ? nullptr : refrigerantClass->Create();
}

//! Expects `actual` to round to `printed`, which carries `digits` significant
//! digits.
inline void ExpectDigits(double actual, double printed, int digits = 6)
{
    const double scale = std::pow(10.0, std::floor(std::log10(std::fabs(printed))) - digits + 1);
    // A printed value may be a rounded tie (a trailing 5 exactly): allow the half unit.
    EXPECT_NEAR(actual, printed, 0.5 * scale * (1.0 + 1e-6)) << "printed " << printed;
}

//! Checks at (T, V) of a vapour state: (ds/dv)_T = (dP/dT)_v within 1e-3
//! relative, (du/dv)_T = T (dP/dT)_v - P within 1e-3 P, and cv from u and
//! from s agree within 1e-3 relative after removing `cvOffset` (the
//! difference the model's ideal-gas parts are known to carry).
inline void ExpectMaxwellIdentities(const TRefrigerant& m, double T, double V, double cvOffset = 0.0)
{
    SCOPED_TRACE("T " + std::to_string(T) + " K, V " + std::to_string(V) + " m3/kg");
    const double dT = 1e-3 * T;
    const double dV = 1e-4 * V;
    const auto u = [&m](double t, double v) { return m.HTV(t, v, 1) - m.PTV(t, v, 1) * v; };
    const double P = m.PTV(T, V, 1);
    const double dPdT = (m.PTV(T + dT, V, 1) - m.PTV(T - dT, V, 1)) / (2 * dT);
    const double dsdv = (m.STV(T, V + dV, 1) - m.STV(T, V - dV, 1)) / (2 * dV);
    const double dudv = (u(T, V + dV) - u(T, V - dV)) / (2 * dV);
    const double cvU = (u(T + dT, V) - u(T - dT, V)) / (2 * dT);
    const double cvS = T * (m.STV(T + dT, V, 1) - m.STV(T - dT, V, 1)) / (2 * dT);
    EXPECT_NEAR(dsdv, dPdT, 1e-3 * std::fabs(dPdT));
    // Within 1e-3 P; at dense states where P is small beside its two parts,
    // within 1e-6 of T (dP/dT)_v.
    EXPECT_NEAR(dudv, T * dPdT - P, 1e-3 * std::fabs(P) + 1e-6 * std::fabs(T * dPdT));
    EXPECT_NEAR(cvU - cvS, cvOffset, 1e-3 * std::fabs(cvS));
}

//! Gas constant of the model's own equation: P v/T in the ideal-gas limit.
//! Units: J/(kg K).
inline double EquationGasConstant(const TRefrigerant& m)
{
    const double V = 1e9;
    return m.PTV(300.0, V, 1) * V / 300.0;
}

//! Three vapour states of a model: below, at and above the critical
//! temperature, at pressures well inside the gas region (volume from the
//! ideal gas).
inline void ExpectMaxwellIdentitiesAtThreeVapourStates(const TRefrigerant& m, double cvOffset = 0.0)
{
    const double R = 8314.3 / m.RMOL();
    const struct {
        double t, p;
    } states[] = {{0.8, 0.05}, {1.0, 0.3}, {1.3, 0.6}};
    for (const auto& state : states) {
        const double T = state.t * m.TCK();
        ExpectMaxwellIdentities(m, T, R * T / (state.p * m.PCK()), cvOffset);
    }
}

} // namespace testing_eos
} // namespace glacimo
