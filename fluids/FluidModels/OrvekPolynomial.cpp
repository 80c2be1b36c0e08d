/*
 * Evaluates power series in one or two variables, with their derivatives and integrals.
 * Derivatives and integrals transform a copy of the coefficients and its lowest exponent, then run
 * the same evaluation as a plain value. Two-variable work is written for rows as powers of the
 * leading variable, so operations in y transpose the matrix and swap the arguments. Failures set
 * the output to NaN and return an error code.
 */
#include "FluidModels/OrvekPolynomial.h"

#include "FluidModels/PowerSeries.h"

#include <limits>

namespace ORVEK {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

VAPRIX::ErrCodes fail(double& out)
{
    out = kNaN;
    return VAPRIX::error;
}

} // namespace

Polynomial<double>::Polynomial() : logger(VAPRIX::get_logger(VAPRIX::kLibraryLoggerName, false))
{}

VAPRIX::ErrCodes Polynomial<double>::value(double x, double& out) const
{
    if (coeffs.cols() != 1) {
        return fail(out);
    }
    return evaluate_power_series(x_low, coeffs.col(0), x, out);
}

VAPRIX::ErrCodes Polynomial<double>::derivative(double x, double& out) const
{
    if (coeffs.rows() == 0) {
        return fail(out);
    }
    Eigen::MatrixXd m = coeffs;
    for (Eigen::Index i = 0; i < m.rows(); ++i) {
        // Each row is multiplied by its own exponent, then the lowest exponent drops by one. With
        // x_low = -1, coefficients 3, 5, 2 become -3, 0, 2 starting at x^-2, the derivative of 3/x
        // + 5 + 2x.
        m.row(i) *= static_cast<double>(i + x_low);
    }
    int lowered = 0;
    if (m.cols() != 1 || !shifted_exponent(x_low, -1, lowered)) {
        return fail(out);
    }
    return evaluate_power_series(lowered, m.col(0), x, out);
}

VAPRIX::ErrCodes Polynomial<double>::integral(double x, double& out) const
{
    if (coeffs.rows() == 0) {
        return fail(out);
    }
    // integrate_rows gets local copies of the coefficients and exponent, so the stored series
    // stays unchanged and the call can be const.
    Eigen::MatrixXd m = coeffs;
    int exponent = x_low;
    if (integrate_rows(x, exponent, m) != VAPRIX::noError || m.cols() != 1) {
        return fail(out);
    }
    return evaluate_power_series(exponent, m.col(0), x, out);
}

double Polynomial<double>::operator()(double x, double y) const
{
    double out = kNaN;
    return value(x, y, out) == VAPRIX::noError ? out : kNaN;
}

double Polynomial<double>::operator()(double x) const
{
    double out = kNaN;
    return value(x, out) == VAPRIX::noError ? out : kNaN;
}

VAPRIX::ErrCodes Polynomial<double>::evaluate_2d(const Eigen::MatrixXd& m, int x_exponent, int y_exponent, double x,
                                                 double y, double& out)
{
    // Catches an empty matrix on behalf of the two-variable callers, which do not all test for it
    // themselves.
    if (m.rows() == 0 || m.cols() == 0) {
        return fail(out);
    }
    Eigen::VectorXd w(m.rows());
    for (Eigen::Index i = 0; i < m.rows(); ++i) {
        // Each row is reduced to one number, which then serves as a coefficient of the x series.
        // Rows (1, 2) and (3, 4) with exponents from 0 at x = 2, y = 10 give w = (21, 43) and the
        // result 21 + 43 * 2 = 107.
        if (evaluate_power_series(y_exponent, m.row(i).transpose(), y, w(i)) != VAPRIX::noError) {
            return fail(out);
        }
    }
    return evaluate_power_series(x_exponent, w, x, out);
}

VAPRIX::ErrCodes Polynomial<double>::value(double x, double y, double& out) const
{
    return evaluate_2d(coeffs, x_low, y_low, x, y, out);
}

VAPRIX::ErrCodes Polynomial<double>::derivative_x(double x, double y, double& out) const
{
    Eigen::MatrixXd m = coeffs;
    for (Eigen::Index i = 0; i < m.rows(); ++i) {
        m.row(i) *= static_cast<double>(i + x_low);
    }
    int lowered = 0;
    if (!shifted_exponent(x_low, -1, lowered)) {
        return fail(out);
    }
    return evaluate_2d(m, lowered, y_low, x, y, out);
}

VAPRIX::ErrCodes Polynomial<double>::derivative_y(double x, double y, double& out) const
{
    // Rows of the transpose are the powers of y.
    Eigen::MatrixXd m = coeffs.transpose();
    for (Eigen::Index j = 0; j < m.rows(); ++j) {
        m.row(j) *= static_cast<double>(j + y_low);
    }
    int lowered = 0;
    if (!shifted_exponent(y_low, -1, lowered)) {
        return fail(out);
    }
    // Exponents and arguments are swapped to match the transpose: y now runs over the rows with
    // the lowered exponent, x over the columns with x_low.
    return evaluate_2d(m, lowered, x_low, y, x, out);
}

VAPRIX::ErrCodes Polynomial<double>::integral_x(double x, double y, double& out) const
{
    Eigen::MatrixXd m = coeffs;
    int exponent = x_low;
    if (integrate_rows(x, exponent, m) != VAPRIX::noError) {
        return fail(out);
    }
    return evaluate_2d(m, exponent, y_low, x, y, out);
}

VAPRIX::ErrCodes Polynomial<double>::integral_y(double x, double y, double& out) const
{
    // Transposed because integrate_rows works on the row variable, here y; the final call swaps
    // the arguments accordingly.
    Eigen::MatrixXd m = coeffs.transpose();
    int exponent = y_low;
    if (integrate_rows(y, exponent, m) != VAPRIX::noError) {
        return fail(out);
    }
    return evaluate_2d(m, exponent, x_low, y, x, out);
}

bool Polynomial<double>::setCoefficients(const Eigen::MatrixXd& coefficients)
{
    // x_low and y_low are not touched, so a new matrix is read with the exponents already set.
    coeffs = coefficients;
    return true;
}

bool Polynomial<double>::coefficients(Eigen::MatrixXd& out) const
{
    out = coeffs;
    return true;
}

} // namespace ORVEK
