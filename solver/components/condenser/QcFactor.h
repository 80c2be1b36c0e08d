#pragma once
//! Capacity factor of an evaporative condenser over condensing and wet-bulb
//! temperature: a Chebyshev rational fit of the heat rejection relative to a
//! reference point.

namespace glacimo {

//! Capacity at (Tc, Twb) relative to that at (TcRef, TwbRef), all in °C.
//! Units: 1.
double QcFactorRatio(double Tc, double Twb, double TcRef, double TwbRef);
//! The fitted capacity factor at Tc and Twb (°C), 1 / z of the rational fit;
//! inputs outside Tc 7..54 °C and Twb 0..32 °C count as the range ends.
//! Raises EMathError when z is 0. Units: 1.
double QcFactorFit(double Tc, double Twb);
//! Chebyshev rational z(x, y) = 2.014 N / D + 2.33 of the scaled inputs x, y
//! with NTerms terms (NTerms + 1 coefficients): 6, 10, ... 42 terms give the
//! orders 2 to 11, any other count 0. From order 7 up x and y are clamped to
//! [−1, 1]. z is 0 when D is exactly 0.
double EvalChebyshevRational(double x, double y, const double* Coeffs, int NTerms);

} // namespace glacimo
