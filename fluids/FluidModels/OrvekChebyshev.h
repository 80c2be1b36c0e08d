#pragma once
//! Chebyshev series of the first kind in one or two variables over given
//! ranges.

#include "FluidModels/Function.h"

#include <Eigen/Dense>

#include <limits>
#include <vector>

namespace ORVEK {

//! Chebyshev series: C(i, j) multiplies T_i(tx) T_j(ty), with
//! tx = (x - x_start - x_half) / x_half mapping [x_start, x_end] onto [-1, 1]
//! (likewise ty). A one-variable series has exactly one column. A range with a
//! non-finite end is all NaN, so every value that uses it is NaN.
class Chebyshev : public Function<double>, public Function2D<double> {
public:
    //! Sets x_start, x_end and x_half = (x_end - x_start) * 0.5, or all three
    //! to NaN when either end is not finite.
    void set_x_range(double start, double end);
    //! The same for y.
    void set_y_range(double start, double end);

    //! One-variable series by Clenshaw's recurrence.
    VAPRIX::ErrCodes value(double x, double& out) const override;
    VAPRIX::ErrCodes derivative(double x, double& out) const override;
    VAPRIX::ErrCodes integral(double x, double& out) const override;

    //! Two-variable series summed over explicit basis vectors.
    VAPRIX::ErrCodes value_basis(double x, double y, double& out) const;
    //! One-variable series summed over an explicit basis vector.
    VAPRIX::ErrCodes value_basis(double x, double& out) const;
    //! Clenshaw values at the pairs (xs_k, ys_k); vectors of different lengths
    //! or no coefficients fail (result 1).
    VAPRIX::ErrCodes value_clenshaw(const std::vector<double>& xs, const std::vector<double>& ys,
                                    std::vector<double>& out) const;
    //! Two-variable series by Clenshaw's recurrence, first in y, then in x.
    VAPRIX::ErrCodes value_clenshaw(double x, double y, double& out) const;
    //! One-variable series by Clenshaw's recurrence.
    VAPRIX::ErrCodes value_clenshaw(double x, double& out) const;
    //! `value` (x_k, y_k) for every pair; 1 when the lengths differ (output
    //! emptied) or any pair failed.
    VAPRIX::ErrCodes value_vector(const std::vector<double>& xs, const std::vector<double>& ys,
                                  std::vector<double>& out) const;
    //! `value` (x_k) for every x_k; 1 when any failed.
    VAPRIX::ErrCodes value_vector(const std::vector<double>& xs, std::vector<double>& out) const;

    //! `value` (x, y), or NaN when it fails.
    double operator()(double x, double y) const;
    //! `value` (x), or NaN when it fails.
    double operator()(double x) const;

    //! The two-variable series (basis form).
    VAPRIX::ErrCodes value(double x, double y, double& out) const override;
    VAPRIX::ErrCodes derivative_x(double x, double y, double& out) const override;
    VAPRIX::ErrCodes derivative_y(double x, double y, double& out) const override;
    VAPRIX::ErrCodes integral_x(double x, double y, double& out) const override;
    VAPRIX::ErrCodes integral_y(double x, double y, double& out) const override;

    bool setCoefficients(const Eigen::MatrixXd& coefficients);
    bool coefficients(Eigen::MatrixXd& out) const;

    //! Scaled argument of x on [-1, 1].
    double scaled_x(double x) const { return (x - x_start - x_half) / x_half; }
    //! Scaled argument of y on [-1, 1].
    double scaled_y(double y) const { return (y - y_start - y_half) / y_half; }

    Eigen::MatrixXd coeffs;
    double x_start = std::numeric_limits<double>::quiet_NaN();
    double x_end = std::numeric_limits<double>::quiet_NaN();
    double y_start = std::numeric_limits<double>::quiet_NaN();
    double y_end = std::numeric_limits<double>::quiet_NaN();
    double x_half = std::numeric_limits<double>::quiet_NaN();
    double y_half = std::numeric_limits<double>::quiet_NaN();
};

//! Start, end and half-width of a range: NaN for all three when an end is not
//! finite. Shared by the general and the fixed-size Chebyshev forms.
struct ChebyshevRange {
    double start;
    double end;
    double half;
};
ChebyshevRange make_chebyshev_range(double start, double end);

} // namespace ORVEK
