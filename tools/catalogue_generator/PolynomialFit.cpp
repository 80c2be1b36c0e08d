/*
 * Fits the rating polynomial by linear least squares, with one matrix row per sample, then
 * measures the worst relative error over the same samples.
 */
#include "PolynomialFit.h"

#include <Eigen/Dense>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace catalogue_generator {

FitResult fit_polynomial(const std::vector<Sample>& samples)
{
    // Ten unknown coefficients need at least ten equations.
    if (samples.size() < 10) {
        throw std::runtime_error("polynomial fit needs at least ten samples");
    }
    const Eigen::Index n = static_cast<Eigen::Index>(samples.size());
    Eigen::MatrixXd a(n, 10);
    Eigen::VectorXd b(n);
    for (Eigen::Index i = 0; i < n; ++i) {
        const double s = samples[static_cast<std::size_t>(i)].s;
        const double d = samples[static_cast<std::size_t>(i)].d;
        // Coefficients are copied out by column index, so this term order must match the one
        // Polynomial10 evaluates.
        a.row(i) << 1.0, s, d, s * s, s * d, d * d, s * s * s, d * s * s, s * d * d, d * d * d;
        b(i) = samples[static_cast<std::size_t>(i)].value;
    }
    const Eigen::VectorXd c = a.colPivHouseholderQr().solve(b);
    FitResult result;
    for (int k = 0; k < 10; ++k) {
        result.polynomial.c[static_cast<std::size_t>(k)] = c(k);
    }
    for (const Sample& sample : samples) {
        const double error = std::fabs(result.polynomial(sample.s, sample.d) - sample.value);
        // The floor of 1e-9 avoids a division by zero when a sample value is 0.
        result.max_relative_error =
            std::max(result.max_relative_error, error / std::max(std::fabs(sample.value), 1e-9));
    }
    return result;
}

} // namespace catalogue_generator
