#pragma once
//! Quintic saturation series of the blends with separate bubble and dew
//! lines: P = PCK exp((c0 + c1 y + ... + c5 y^5)/Tr), y = 1 - Tr - shift,
//! and the liquid-enthalpy series in the same quintic form.

namespace glacimo {

//! c[0] + c[1] y + ... + c[5] y^5.
double Quintic(const double* c, double y);

//! Saturation pressure of the series `c` (six coefficients) with its shift
//! of the variable. Units: Pa.
double ReducedPressureSeries(const double* c, double shift, double T, double TCK, double PCK);

} // namespace glacimo
