/*
 * Puts a power series behind the property-equation interface. Values pass through the transform
 * layer of the base class, while derivative and integral call the inner series directly and so
 * refuse transformed equations. Both need an inner function installed by setPoly first.
 */
#include "FluidModels/PolynomialEquation.h"

#include <limits>

namespace VAPRIX {

bool Polynomial::setPoly(const ORVEK::Polynomial<double>& polynomial)
{
    function = std::make_shared<ORVEK::Polynomial<double>>(polynomial);
    return true;
}

ErrCodes Polynomial::value(double x, double& out) const
{
    return Base::value(x, out);
}

ErrCodes Polynomial::value(double x, double y, double& out) const
{
    return Base::value(x, y, out);
}

ErrCodes Polynomial::derivative(double x, double& out) const
{
    // Without an inner function `out` stays untouched; the transformed case below overwrites it
    // with infinity.
    if (!function) {
        return error;
    }
    // With one variable y is the result, so log_y and nrm_y count too: no chain rule is applied
    // here for either axis.
    if (log_x || log_y || is_normalisation_factor(nrm_x) || is_normalisation_factor(nrm_y)) {
        out = std::numeric_limits<double>::infinity();
        return error;
    }
    return function->derivative(x, out) == noError ? noError : error;
}

ErrCodes Polynomial::integral(double x, double& out) const
{
    if (!function) {
        return error;
    }
    if (log_x || log_y || is_normalisation_factor(nrm_x) || is_normalisation_factor(nrm_y)) {
        out = std::numeric_limits<double>::infinity();
        return error;
    }
    return function->integral(x, out) == noError ? noError : error;
}

std::string Polynomial::description() const
{
    return "polynomial function " + Base::description();
}

EquationType Polynomial::type() const
{
    return POLYNOMIAL_EQUATION;
}

bool Polynomial::operator==(const Polynomial& other) const
{
    return PropertyEquation::operator==(static_cast<const PropertyEquation&>(other)) &&
           Base::operator==(static_cast<const Base&>(other)) && type() == other.type();
}

bool Polynomial::operator!=(const Polynomial& other) const
{
    return !(*this == other);
}

} // namespace VAPRIX
