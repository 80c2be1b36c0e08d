#ifndef VAPRIX_VOLUME_EXPORTS_H
#define VAPRIX_VOLUME_EXPORTS_H
/* Specific volume from temperature (K) and pressure (Pa) or vapour quality.
 *
 * The fluid is looked up first (loading it on first use); a null output
 * pointer or an unknown fluid gives 1; otherwise the result is the code of the
 * inversion (a failed inversion writes +infinity with a non-zero code). */

#include "vaprix/Export.h"

VAPRIX_EXTERN_C_BEGIN

/* Liquid, vapour and two-phase specific volume at temperature T and pressure
 * p, and the specific volume of the region the state lies in. Units: m3/kg. */
VAPRIX_API unsigned short v_L_Tp(const char* fluid, double T, double p, double* v);
VAPRIX_API unsigned short v_V_Tp(const char* fluid, double T, double p, double* v);
VAPRIX_API unsigned short v_TP_Tp(const char* fluid, double T, double p, double* v);
VAPRIX_API unsigned short v_Tp(const char* fluid, double T, double p, double* v);
/* Two-phase specific volume at temperature T and vapour quality x. */
VAPRIX_API unsigned short v_TP_Tx(const char* fluid, double T, double x, double* v);

VAPRIX_EXTERN_C_END

#endif
