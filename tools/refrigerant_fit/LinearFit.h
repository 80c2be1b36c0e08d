#pragma once
//! Weighted linear least squares for correlations that are linear in their
//! coefficients once the property is written in the form's own variable.

#include <vector>

namespace glacimo::refrigerant_fit {

//! One reference state: the basis functions of the form there, the value the
//! sum of coefficient times basis should reach, and the weight of its residual.
struct TFitRow {
    std::vector<double> Basis;
    double Target = 0.0;
    double Weight = 1.0;
};

//! Coefficients minimising sum (Weight (Basis . c - Target))^2. The columns are
//! scaled to unit norm before the QR solution so that basis functions of very
//! different size (rho^2 T against rho^13/T^4) do not spoil the conditioning.
//! Throws std::runtime_error for fewer rows than coefficients.
std::vector<double> SolveLeastSquares(const std::vector<TFitRow>& rows);

} // namespace glacimo::refrigerant_fit
