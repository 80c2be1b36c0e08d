/*
 * Wraps the standard math functions so that a failure surfaces as an exception at the operation
 * that caused it. The logarithms and the square root screen their operand first, the exponential
 * and the power test their result, and division does both. Failures go through the Raise
 * overloads, which put the operation name and operands into the message.
 */
#include "base/CheckedMath.h"

#include <cmath>
#include <sstream>

namespace glacimo {

namespace {

[[noreturn]] void Raise(const char* operation, double a)
{
    std::ostringstream text;
    // Seventeen significant digits identify a double exactly, so the failing operand can be
    // reproduced from the message.
    text.precision(17);
    text << operation << "(" << a << "): invalid floating point operation";
    throw EMathError(text.str());
}

[[noreturn]] void Raise(const char* operation, double a, double b)
{
    std::ostringstream text;
    text.precision(17);
    text << operation << "(" << a << ", " << b << "): invalid floating point operation";
    throw EMathError(text.str());
}

} // namespace

double CheckedDiv(double a, double b)
{
    if (b == 0.0 || std::isnan(a) || std::isnan(b)) {
        Raise("Division", a, b);
    }
    const double result = a / b;
    // Catches overflow such as 1e308 / 1e-10, which passes the operand test.
    if (!std::isfinite(result)) {
        Raise("Division", a, b);
    }
    return result;
}

double CheckedLn(double x)
{
    // The negated comparison also rejects NaN, for which x > 0.0 is false.
    if (!(x > 0.0) || !std::isfinite(x)) {
        Raise("Ln", x);
    }
    return std::log(x);
}

double CheckedLog10(double x)
{
    if (!(x > 0.0) || !std::isfinite(x)) {
        Raise("Log10", x);
    }
    return std::log10(x);
}

double CheckedExp(double x)
{
    // Underflow is accepted: an operand of -1000 returns 0.
    const double result = std::exp(x);
    if (!std::isfinite(result)) {
        Raise("Exp", x);
    }
    return result;
}

double CheckedPow(double base, double exponent)
{
    const double result = std::pow(base, exponent);
    if (!std::isfinite(result)) {
        Raise("Power", base, exponent);
    }
    return result;
}

double CheckedSqrt(double x)
{
    if (!(x >= 0.0) || !std::isfinite(x)) {
        Raise("Sqrt", x);
    }
    return std::sqrt(x);
}

double CheckedFinite(double value, const char* operation)
{
    if (!std::isfinite(value)) {
        Raise(operation, value);
    }
    return value;
}

} // namespace glacimo
