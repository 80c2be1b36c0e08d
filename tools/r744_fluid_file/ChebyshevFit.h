#pragma once
//! Chebyshev interpolation of a function at the Chebyshev points of the first
//! kind: the coefficients of the series that matches the function at those
//! points, close to the best uniform approximation of that length.

#include <Eigen/Dense>

#include <functional>

namespace glacimo::r744file {

//! Coefficients c_0 .. c_(n-1) of the series sum c_k T_k(t) that interpolates
//! `f` on [x_start, x_end] at the n points x_k = mid + half cos(pi (k + 1/2) / n),
//! with t = (x - x_start - half) / half as the fluid library scales it.
Eigen::VectorXd fit_chebyshev_1d(const std::function<double(double)>& f, double x_start, double x_end, int n);

//! Coefficients C(i, j) of the tensor series sum C(i, j) T_i(tx) T_j(ty) that
//! interpolates `f` at nx x ny Chebyshev points on [x_start, x_end] x
//! [y_start, y_end].
Eigen::MatrixXd fit_chebyshev_2d(const std::function<double(double, double)>& f, double x_start, double x_end,
                                 double y_start, double y_end, int nx, int ny);

//! Chebyshev point k of n on [start, end].
double chebyshev_node(double start, double end, int k, int n);

} // namespace glacimo::r744file
