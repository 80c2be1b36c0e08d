/*
 * Solves a weighted least-squares problem by building a dense matrix from the rows, normalising
 * its columns, running Eigen's column-pivoted QR and undoing the normalisation in the coefficients
 * it returns.
 */
#include "LinearFit.h"

#include <Eigen/Dense>

#include <cmath>
#include <stdexcept>

namespace glacimo::refrigerant_fit {

std::vector<double> SolveLeastSquares(const std::vector<TFitRow>& rows)
{
    if (rows.empty() || rows.size() < rows.front().Basis.size()) {
        throw std::runtime_error("least squares: fewer reference states than coefficients");
    }
    const Eigen::Index n = static_cast<Eigen::Index>(rows.front().Basis.size());
    const Eigen::Index m = static_cast<Eigen::Index>(rows.size());
    Eigen::MatrixXd A(m, n);
    Eigen::VectorXd b(m);
    for (Eigen::Index i = 0; i < m; ++i) {
        const TFitRow& row = rows[static_cast<std::size_t>(i)];
        for (Eigen::Index j = 0; j < n; ++j) {
            A(i, j) = row.Weight * row.Basis[static_cast<std::size_t>(j)];
        }
        b(i) = row.Weight * row.Target;
    }
    Eigen::VectorXd scale(n);
    for (Eigen::Index j = 0; j < n; ++j) {
        // A column (3, 4) is divided by 5, so its unknown comes out five times as large and is
        // divided by 5 again below. An all-zero column keeps the scale 1, as dividing by its norm
        // would give NaN.
        const double norm = A.col(j).norm();
        scale(j) = norm > 0.0 ? norm : 1.0;
        A.col(j) /= scale(j);
    }
    const Eigen::VectorXd x = A.colPivHouseholderQr().solve(b);
    std::vector<double> coefficients(static_cast<std::size_t>(n));
    for (Eigen::Index j = 0; j < n; ++j) {
        coefficients[static_cast<std::size_t>(j)] = x(j) / scale(j);
    }
    return coefficients;
}

} // namespace glacimo::refrigerant_fit
