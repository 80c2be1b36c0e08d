#pragma once
//! Saturation series shared by the Reynolds equation forms 2 and 3 (form 4
//! shares the liquid density): the vapour pressure
//!   P = PCK exp((TCK/T - 1) sum_{k=1..8} F_k x^(k-1)),  x = T/Tp - 1,
//! and the saturated-liquid density
//!   rho = sum_{k=1..6} D_k y^(k-1),  y = (1 - T/TCK)^(1/3).
//! Above 0.999999 TCK both answer their critical values (PCK, 1/D1) and the
//! vapour-pressure slope is 0.

#include <array>

namespace glacimo {

//! Dew pressure. Units: Pa.
double ReynoldsVapourPressure(const std::array<double, 8>& F, double Tp, double TCK, double PCK, double T);
//! Slope of the dew pressure. Units: Pa/K.
double ReynoldsVapourPressureSlope(const std::array<double, 8>& F, double Tp, double TCK, double PCK, double T);
//! Saturated-liquid volume. Units: m3/kg.
double ReynoldsLiquidVolume(const std::array<double, 6>& D, double TCK, double T);

} // namespace glacimo
