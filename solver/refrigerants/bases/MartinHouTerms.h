#pragma once
//! The Martin-Hou pressure equation and its volume integrals, shared by the
//! three Martin-Hou bases. Works in whatever consistent unit system the caller
//! uses (SI, kPa/kJ or psia/ft3/degR): temperature on an absolute scale,
//! specific volume, pressure.
//!
//!   P = R T/w + sum_{i=2..5} (A_i + B_i T + C_i e)/w^i + S6,   w = v - b,
//!   e = exp(-K T/Tc), S6 the exponential sixth term.

#include <array>

namespace glacimo {

//! The coefficients one evaluation reads. `A`, `B`, `C` hold A2..A6 (index 0
//! is A2); `Terms` is 4 without a sixth term and 5 with one.
struct TMartinHouCoefficients {
    const std::array<double, 5>& A;
    const std::array<double, 5>& B;
    const std::array<double, 5>& C;
    int Terms;
    double R;
    double b;
    double K;
    double Alpha;
    double CDot;
    double Tc;
};

//! Volume integrals of the equation at (T, v): SA, SB, SC are the integrals
//! from v to infinity of the A, B and C parts, e the temperature function.
struct TMartinHouSums {
    double SA = 0.0;
    double SB = 0.0;
    double SC = 0.0;
    double e = 0.0;
};

//! Pressure in the caller's units. Raises EMathError for T <= 0 or v <= b,
//! where the equation has no value.
double MartinHouPressure(const TMartinHouCoefficients& c, double T, double v, const char* owner);

//! SA, SB, SC and e at (T, v); same domain checks as MartinHouPressure.
TMartinHouSums MartinHouSums(const TMartinHouCoefficients& c, double T, double v, const char* owner);

} // namespace glacimo
