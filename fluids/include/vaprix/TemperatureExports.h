#ifndef VAPRIX_TEMPERATURE_EXPORTS_H
#define VAPRIX_TEMPERATURE_EXPORTS_H
/* Temperature (K) from one property on a line or from two properties.
 *
 * The fluid is looked up first (loading it on first use); a null output
 * pointer or an unknown fluid gives 1; otherwise the result is the code of the
 * inversion (a failed inversion writes +infinity with a non-zero code). */

#include "vaprix/Export.h"

VAPRIX_EXTERN_C_BEGIN

/* On the bubble line (B), the dew line (D) and the critical isochore (C),
 * from a pressure (Pa), specific enthalpy (J/kg), specific entropy
 * (J/(kg K)) or specific volume (m3/kg) on that line. */
VAPRIX_API unsigned short T_B_h(const char* fluid, double h, double* T);
VAPRIX_API unsigned short T_B_p(const char* fluid, double p, double* T);
VAPRIX_API unsigned short T_B_s(const char* fluid, double s, double* T);
VAPRIX_API unsigned short T_B_v(const char* fluid, double v, double* T);
VAPRIX_API unsigned short T_C_h(const char* fluid, double h, double* T);
VAPRIX_API unsigned short T_C_p(const char* fluid, double p, double* T);
VAPRIX_API unsigned short T_C_s(const char* fluid, double s, double* T);
VAPRIX_API unsigned short T_D_h(const char* fluid, double h, double* T);
VAPRIX_API unsigned short T_D_p(const char* fluid, double p, double* T);
VAPRIX_API unsigned short T_D_s(const char* fluid, double s, double* T);
VAPRIX_API unsigned short T_D_v(const char* fluid, double v, double* T);

/* In the liquid, two-phase and vapour region, and in the region the state
 * lies in, from pressure and specific volume; two-phase also from specific
 * volume and vapour quality. */
VAPRIX_API unsigned short T_L_pv(const char* fluid, double p, double v, double* T);
VAPRIX_API unsigned short T_TP_pv(const char* fluid, double p, double v, double* T);
VAPRIX_API unsigned short T_TP_vx(const char* fluid, double v, double x, double* T);
VAPRIX_API unsigned short T_V_pv(const char* fluid, double p, double v, double* T);
VAPRIX_API unsigned short T_pv(const char* fluid, double p, double v, double* T);

VAPRIX_EXTERN_C_END

#endif
