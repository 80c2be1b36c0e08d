/*
 * Joins the two bases of the equation: the series and its evaluation come from LogFunc, the
 * descriptive data from PropertyEquation.
 */
#include "FluidModels/ChebyshevEquation.h"

namespace VAPRIX {

bool Chebyshev::setCheb(const ORVEK::Chebyshev& series)
{
    // Replaces the pointer instead of writing through it, so another holder of the earlier series
    // keeps it unchanged.
    function = std::make_shared<ORVEK::Chebyshev>(series);
    return true;
}

bool Chebyshev::getCheb(ORVEK::Chebyshev& out) const
{
    // Without a series, out keeps its previous value.
    if (!function) {
        return false;
    }
    out = *function;
    return true;
}

ErrCodes Chebyshev::value(double x, double& out) const
{
    // The qualified call is needed; an unqualified one would select this override again and
    // recurse.
    return Base::value(x, out);
}

ErrCodes Chebyshev::value(double x, double y, double& out) const
{
    return Base::value(x, y, out);
}

ErrCodes Chebyshev::derivative(double, double&) const
{
    throw NotImplementedError();
}

ErrCodes Chebyshev::integral(double, double&) const
{
    throw NotImplementedError();
}

std::string Chebyshev::description() const
{
    return "Chebyshev function " + Base::description();
}

EquationType Chebyshev::type() const
{
    return CHEBYSHEV_EQUATION;
}

bool Chebyshev::operator==(const Chebyshev& other) const
{
    return PropertyEquation::operator==(static_cast<const PropertyEquation&>(other)) &&
           Base::operator==(static_cast<const Base&>(other)) && type() == other.type();
}

bool Chebyshev::operator!=(const Chebyshev& other) const
{
    return !(*this == other);
}

} // namespace VAPRIX
