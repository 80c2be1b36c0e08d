/*
 * Stops an equation of state before it runs on an unusable temperature or volume, with an error
 * naming the caller and both values.
 */
#include "refrigerants/bases/PositiveState.h"

#include "base/SolverErrors.h"

#include <cmath>
#include <sstream>

namespace glacimo {

void CheckPositiveState(double T, double V, const char* owner, const char* operation)
{
    // The negated comparisons also catch NaN, for which T > 0.0 is false.
    if (!(T > 0.0) || !(V > 0.0) || !std::isfinite(T) || !std::isfinite(V)) {
        std::ostringstream text;
        text.precision(17);
        text << owner << "." << operation << "(T " << T << " K, V " << V
             << " m3/kg): temperature and volume must be positive";
        throw EMathError(text.str());
    }
}

} // namespace glacimo
