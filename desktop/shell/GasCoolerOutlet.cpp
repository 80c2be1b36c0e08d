/*
 * Computes a piecewise outlet temperature; the outer cases return first, so equal trigger points
 * never reach the division by T2_K - T1_K.
 */
#include "shell/GasCoolerOutlet.h"

namespace glacimo::shell {

double gas_cooler_outlet_temperature_K(double Ta_K, double T1_K, double T2_K, double dSub_K, double dTc_K)
{
    if (T1_K >= Ta_K)
        return Ta_K + dSub_K;
    if (Ta_K >= T2_K)
        return Ta_K + dTc_K;
    return (T1_K + dSub_K) + (Ta_K - T1_K) * ((T2_K + dTc_K) - (T1_K + dSub_K)) / (T2_K - T1_K);
}

} // namespace glacimo::shell
