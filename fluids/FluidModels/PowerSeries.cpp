/*
 * Integrates a coefficient matrix term by term and, independently, tabulates Chebyshev polynomials
 * by their three-term recurrence.
 */
#include "FluidModels/PowerSeries.h"

#include "FluidModels/IsClose.h"

namespace ORVEK {

VAPRIX::ErrCodes integrate_rows(double x, int& a, Eigen::MatrixXd& m)
{
    int raised = 0;
    if (!shifted_exponent(a, 1, raised)) {
        return VAPRIX::error;
    }
    for (Eigen::Index i = 0; i < m.rows(); ++i) {
        // For a = -2 the rows get n = -1, 0, 1. Row 1 then belongs to x^0 once `a` is raised, so
        // ln(x) must go into its coefficient, which ties `m` to this x.
        const double n = static_cast<double>(a) + static_cast<double>(i) + 1.0;
        const bool logarithmic = VAPRIX::is_close(n, 0.0, VAPRIX::kDoubleEpsilon);
        // Rows above are already rescaled when this fails but `a` is not yet raised, so `m` is
        // unusable after an error.
        if (logarithmic && x < kSmallestLogArgument) {
            return VAPRIX::error;
        }
        const double factor = logarithmic ? std::log(x) : 1.0 / n;
        for (Eigen::Index j = 0; j < m.cols(); ++j) {
            m(i, j) = logarithmic ? m(i, j) * factor : m(i, j) / n;
        }
    }
    a = raised;
    return VAPRIX::noError;
}

std::vector<double> chebyshev_basis(int n, double t)
{
    if (n < 0) {
        return {};
    }
    std::vector<double> basis(static_cast<std::size_t>(n) + 1);
    basis[0] = 1.0;
    if (n >= 1) {
        basis[1] = t;
    }
    for (std::size_t k = 2; k < basis.size(); ++k) {
        basis[k] = 2.0 * t * basis[k - 1] - basis[k - 2];
    }
    return basis;
}

} // namespace ORVEK
