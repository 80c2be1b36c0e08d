/*
 * Evaluates saturation series by summing the quintic with Horner's rule, dividing it by the
 * reduced temperature and scaling its exponential by PCK.
 */
#include "refrigerants/bases/BlendSaturationSeries.h"

#include "base/CheckedMath.h"

namespace glacimo {

double Quintic(const double* c, double y)
{
    double sum = c[5];
    for (int k = 4; k >= 0; --k) {
        sum = sum * y + c[k];
    }
    return sum;
}

double ReducedPressureSeries(const double* c, double shift, double T, double TCK, double PCK)
{
    const double Tr = T / TCK;
    return PCK * CheckedExp(CheckedDiv(Quintic(c, 1.0 - Tr - shift), Tr));
}

} // namespace glacimo
