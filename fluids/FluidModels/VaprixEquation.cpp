/*
 * Supplies the defaults of the equation base: evaluation fails with infinity in out and the kind
 * is unknown, so derived classes override what they support.
 */
#include "FluidModels/VaprixEquation.h"

#include <limits>

namespace VAPRIX {

VaprixEquation::VaprixEquation() : logger(get_logger(kLibraryLoggerName, false))
{}

ErrCodes VaprixEquation::value(double, double& out) const
{
    out = std::numeric_limits<double>::infinity();
    return error;
}

ErrCodes VaprixEquation::value(double, double, double& out) const
{
    out = std::numeric_limits<double>::infinity();
    return error;
}

std::string VaprixEquation::description() const
{
    return "UNKNOWN_EQUATION_TYPE";
}

EquationType VaprixEquation::type() const
{
    return UNKNOWN_EQUATION_TYPE;
}

// Coefficients are not compared: two equations of the same kind are equal even if their values
// differ.
bool VaprixEquation::operator==(const VaprixEquation& other) const
{
    return type() == other.type();
}

bool VaprixEquation::operator!=(const VaprixEquation& other) const
{
    return !(*this == other);
}

} // namespace VAPRIX
