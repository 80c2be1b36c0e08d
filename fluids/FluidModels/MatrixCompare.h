#pragma once
//! Approximate equality of coefficient arrays.

#include <Eigen/Dense>

namespace VAPRIX {

//! Relative precision of the approximate comparison of coefficients. Units: 1.
inline constexpr double kCoefficientPrecision = 1e-12;

//! Same shape, and |a - b|^2 <= 1e-24 min(|a|^2, |b|^2) in the Frobenius norm.
template <typename A, typename B>
bool approx_equal(const Eigen::MatrixBase<A>& a, const Eigen::MatrixBase<B>& b)
{
    if (a.rows() != b.rows() || a.cols() != b.cols()) {
        return false;
    }
    return (a - b).squaredNorm() <=
           kCoefficientPrecision * kCoefficientPrecision * std::min(a.squaredNorm(), b.squaredNorm());
}

} // namespace VAPRIX
