#pragma once
//! Arithmetic that raises EMathError instead of returning inf or NaN.
//!
//! Several calculations rely on an arithmetic error being raised and caught
//! (a division by zero inside an iteration, the logarithm of a non-positive
//! pressure). IEEE arithmetic gives inf or NaN silently, so these helpers check
//! the operands and the result and raise one exception class that the callers
//! catch. Floating-point traps are not used.

#include "base/SolverErrors.h"

namespace glacimo {

//! a / b; raises on b == 0 or a non-finite result.
double CheckedDiv(double a, double b);
//! Natural logarithm; raises for x <= 0.
double CheckedLn(double x);
//! Base-10 logarithm; raises for x <= 0.
double CheckedLog10(double x);
//! e^x; raises on overflow.
double CheckedExp(double x);
//! base^exponent; raises for a negative base with a non-integer exponent, for
//! 0 raised to a negative power and on overflow.
double CheckedPow(double base, double exponent);
//! Square root; raises for x < 0.
double CheckedSqrt(double x);
//! Raises EMathError naming `operation` when `value` is not finite; returns it.
double CheckedFinite(double value, const char* operation);

} // namespace glacimo
