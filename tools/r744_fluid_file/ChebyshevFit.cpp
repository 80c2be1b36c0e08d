/*
 * Samples a function at Chebyshev points and turns the samples into series coefficients with a
 * cosine matrix. The 2D fit applies the same matrix once along each axis. Sampling and transform
 * must number the points alike, or the coefficients belong to another function.
 */
#include "ChebyshevFit.h"

#include <cmath>
#include <stdexcept>

namespace glacimo::r744file {

namespace {

//! Matrix M(j, k) = (2 - delta_j0) / n * cos(pi j (k + 1/2) / n) that maps the
//! values at the n points onto the n coefficients.
Eigen::MatrixXd transform_matrix(int n)
{
    Eigen::MatrixXd m(n, n);
    for (int j = 0; j < n; ++j) {
        // Row 0 has half the weight of the others, which makes c_0 the plain mean of the samples.
        const double scale = (j == 0 ? 1.0 : 2.0) / n;
        for (int k = 0; k < n; ++k) {
            m(j, k) = scale * std::cos(M_PI * j * (k + 0.5) / n);
        }
    }
    return m;
}

void check_size(int n)
{
    if (n < 1) {
        throw std::invalid_argument("Chebyshev fit: at least one coefficient is needed");
    }
}

} // namespace

// Points run from near `end` at k = 0 down towards `start` and never touch either: n = 2 on [0, 1]
// gives about 0.854 and 0.146.
double chebyshev_node(double start, double end, int k, int n)
{
    const double half = (end - start) * 0.5;
    return start + half + half * std::cos(M_PI * (k + 0.5) / n);
}

Eigen::VectorXd fit_chebyshev_1d(const std::function<double(double)>& f, double x_start, double x_end, int n)
{
    check_size(n);
    Eigen::VectorXd values(n);
    for (int k = 0; k < n; ++k) {
        values(k) = f(chebyshev_node(x_start, x_end, k, n));
    }
    return transform_matrix(n) * values;
}

Eigen::MatrixXd fit_chebyshev_2d(const std::function<double(double, double)>& f, double x_start, double x_end,
                                 double y_start, double y_end, int nx, int ny)
{
    check_size(nx);
    check_size(ny);
    Eigen::MatrixXd values(nx, ny);
    for (int i = 0; i < nx; ++i) {
        const double x = chebyshev_node(x_start, x_end, i, nx);
        for (int j = 0; j < ny; ++j) {
            values(i, j) = f(x, chebyshev_node(y_start, y_end, j, ny));
        }
    }
    // The left factor transforms along x, the transposed right one along y.
    return transform_matrix(nx) * values * transform_matrix(ny).transpose();
}

} // namespace glacimo::r744file
