#pragma once
//! Building blocks of the power and Chebyshev series: a one-variable power
//! series with an integer lowest exponent, term-wise integration of a
//! coefficient matrix, and the Chebyshev basis.

#include "vaprix/Enumerations.h"

#include <Eigen/Dense>

#include <cmath>
#include <limits>
#include <vector>

namespace ORVEK {

//! Smallest argument whose logarithm the integration of x^-1 accepts. Units: 1.
inline constexpr double kSmallestLogArgument = 2.220446049250313e-14;

//! Longest repeated product formed for a lowest power; series of real fluids
//! stay far below it.
inline constexpr long long kLongestRepeatedProduct = 4096;

//! x^a by repeated multiplication (division for a < 0). The exponent comes from
//! a fluid file: its magnitude is taken without negating INT_MIN, and beyond
//! kLongestRepeatedProduct steps std::pow gives the power at once, so that a
//! crafted exponent cannot keep a call busy for seconds.
inline double lowest_power(int a, double x)
{
    const long long steps = a < 0 ? -static_cast<long long>(a) : static_cast<long long>(a);
    if (steps > kLongestRepeatedProduct) {
        return std::pow(x, static_cast<double>(a));
    }
    double p = 1.0;
    for (long long k = 0; k < steps; ++k) {
        p = a < 0 ? p / x : p * x;
    }
    return p;
}

//! a + step, or false when it leaves int: exponents read from a fluid file can
//! sit at either end, and a derivative or integral must not overflow them.
inline bool shifted_exponent(int a, int step, int& shifted)
{
    const long long r = static_cast<long long>(a) + step;
    if (r < std::numeric_limits<int>::min() || r > std::numeric_limits<int>::max()) {
        return false;
    }
    shifted = static_cast<int>(r);
    return true;
}

//! Sum of v_i x^(a+i) over the single column `v`. Fails (NaN, 1) for an empty
//! or multi-column `v`; for a < 0 at x = 0 gives an infinity with the sign of
//! v_0 and result 1. The power x^a is formed by repeated multiplication (or
//! division for a < 0), the terms by Horner-free forward accumulation.
template <typename Derived>
VAPRIX::ErrCodes evaluate_power_series(int a, const Eigen::MatrixBase<Derived>& v, double x, double& value)
{
    if (v.size() == 0 || v.cols() != 1) {
        value = std::numeric_limits<double>::quiet_NaN();
        return VAPRIX::error;
    }
    if (a < 0 && x == 0.0) {
        value = std::copysign(std::numeric_limits<double>::infinity(), v(0, 0));
        return VAPRIX::error;
    }
    double p = lowest_power(a, x);
    double sum = p * v(0, 0);
    for (Eigen::Index i = 1; i < v.rows(); ++i) {
        p = p * x;
        sum = sum + p * v(i, 0);
    }
    value = sum;
    return VAPRIX::noError;
}

//! Integrates every row of `m` in x: row i holds the coefficients of
//! x^(a+i), which becomes x^(a+i+1)/(a+i+1), or ln(x) for the exponent -1.
//! Then `a` is raised by one. Fails (1) when an x^-1 term meets
//! x < 2.220446049250313e-14, or when `a` is the largest int.
VAPRIX::ErrCodes integrate_rows(double x, int& a, Eigen::MatrixXd& m);

//! Chebyshev polynomials T_0(t) .. T_n(t); empty for n < 0.
std::vector<double> chebyshev_basis(int n, double t);

} // namespace ORVEK
