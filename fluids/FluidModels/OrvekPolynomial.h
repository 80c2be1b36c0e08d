#pragma once
//! Power series in one or two variables with integer lowest exponents.

#include "FluidModels/Function.h"
#include "FluidModels/Logger.h"

#include <Eigen/Dense>

namespace ORVEK {

template <typename T>
class Polynomial;

//! Power series: coefficient C(i, j) multiplies x^(i + x_low) * y^(j + y_low).
//! A one-variable series has exactly one column. Knows nothing of units.
template <>
class Polynomial<double> : public Function<double>, public Function2D<double> {
public:
    Polynomial();

    VAPRIX::ErrCodes value(double x, double& out) const override;
    VAPRIX::ErrCodes derivative(double x, double& out) const override;
    VAPRIX::ErrCodes integral(double x, double& out) const override;

    //! `value` (x, y), or NaN when it fails.
    double operator()(double x, double y) const;
    //! `value` (x), or NaN when it fails.
    double operator()(double x) const;

    VAPRIX::ErrCodes value(double x, double y, double& out) const override;
    VAPRIX::ErrCodes derivative_x(double x, double y, double& out) const override;
    VAPRIX::ErrCodes derivative_y(double x, double y, double& out) const override;
    VAPRIX::ErrCodes integral_x(double x, double y, double& out) const override;
    VAPRIX::ErrCodes integral_y(double x, double y, double& out) const override;

    bool setCoefficients(const Eigen::MatrixXd& coefficients);
    bool coefficients(Eigen::MatrixXd& out) const;

    Eigen::MatrixXd coeffs;
    int x_low = 0;
    int y_low = 0;
    VAPRIX::Logger logger;

private:
    //! Sum over rows of `m` (powers of x from `x_exponent`) of the y series of
    //! each row (powers of y from `y_exponent`).
    static VAPRIX::ErrCodes evaluate_2d(const Eigen::MatrixXd& m, int x_exponent, int y_exponent, double x, double y,
                                        double& out);
};

} // namespace ORVEK
