#pragma once
//! Relative closeness test of two doubles.

namespace VAPRIX {

//! Machine epsilon, the tolerance the library uses for "close". Units: 1.
inline constexpr double kDoubleEpsilon = 2.220446049250313e-16;

//! True when `a` and `b` are equal (two NaN included), or differ by less than
//! `tol` times |a| + |b|; near zero (either value 0, or a subnormal
//! difference) by less than `tol` times the smallest normal double.
bool is_close(double a, double b, double tol);

} // namespace VAPRIX
