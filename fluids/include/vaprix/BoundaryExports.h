#ifndef VAPRIX_BOUNDARY_EXPORTS_H
#define VAPRIX_BOUNDARY_EXPORTS_H
/* Properties on the bubble line (B), the dew line (D) and the critical
 * isochore (C) as functions of the temperature T (K).
 *
 * A null output pointer gives 1 before the fluid is looked up; an unknown
 * fluid or an equation the fluid file lacks gives 1; otherwise the result is
 * the equation's code (5, errOutOfBounds, when it reports success with a value
 * that is not a finite number). */

#include "vaprix/Export.h"

VAPRIX_EXTERN_C_BEGIN

/* Pressure on the bubble line, dew line and critical isochore at T. Units: Pa. */
VAPRIX_API unsigned short p_B_T(const char* fluid, double T, double* p);
VAPRIX_API unsigned short p_D_T(const char* fluid, double T, double* p);
VAPRIX_API unsigned short p_C_T(const char* fluid, double T, double* p);

/* Specific volume on the bubble line and dew line at T. Units: m3/kg. */
VAPRIX_API unsigned short v_B_T(const char* fluid, double T, double* v);
VAPRIX_API unsigned short v_D_T(const char* fluid, double T, double* v);

/* Specific enthalpy on the bubble line, dew line and critical isochore at T. Units: J/kg. */
VAPRIX_API unsigned short h_B_T(const char* fluid, double T, double* h);
VAPRIX_API unsigned short h_D_T(const char* fluid, double T, double* h);
VAPRIX_API unsigned short h_C_T(const char* fluid, double T, double* h);

/* Specific entropy on the bubble line, dew line and critical isochore at T. Units: J/(kg K). */
VAPRIX_API unsigned short s_B_T(const char* fluid, double T, double* s);
VAPRIX_API unsigned short s_D_T(const char* fluid, double T, double* s);
VAPRIX_API unsigned short s_C_T(const char* fluid, double T, double* s);

/* Dynamic viscosity on the bubble line, dew line and critical isochore at T. Units: Pa s. */
VAPRIX_API unsigned short visc_B_T(const char* fluid, double T, double* visc);
VAPRIX_API unsigned short visc_D_T(const char* fluid, double T, double* visc);
VAPRIX_API unsigned short visc_C_T(const char* fluid, double T, double* visc);

/* Thermal conductivity on the bubble line, dew line and critical isochore at T. Units: W/(m K). */
VAPRIX_API unsigned short cond_B_T(const char* fluid, double T, double* cond);
VAPRIX_API unsigned short cond_D_T(const char* fluid, double T, double* cond);
VAPRIX_API unsigned short cond_C_T(const char* fluid, double T, double* cond);

/* Surface tension on the bubble line, dew line and critical isochore at T. Units: N/m. */
VAPRIX_API unsigned short surf_B_T(const char* fluid, double T, double* surf);
VAPRIX_API unsigned short surf_D_T(const char* fluid, double T, double* surf);
VAPRIX_API unsigned short surf_C_T(const char* fluid, double T, double* surf);

/* Isobaric specific heat capacity on the bubble line, dew line and critical isochore at T. Units: J/(kg K). */
VAPRIX_API unsigned short cp_B_T(const char* fluid, double T, double* cp);
VAPRIX_API unsigned short cp_D_T(const char* fluid, double T, double* cp);
VAPRIX_API unsigned short cp_C_T(const char* fluid, double T, double* cp);

/* Derived properties on the lines, from the specific volume of the line at T
 * (the bubble and dew volume, the critical volume on the critical isochore):
 * the liquid function on the bubble line, the vapour function on the dew line
 * and the mean of both on the critical isochore (written only when both
 * succeed). */
/* Isochoric specific heat capacity. Units: J/(kg K). */
VAPRIX_API unsigned short cv_B_T(const char* fluid, double T, double* cv);
VAPRIX_API unsigned short cv_D_T(const char* fluid, double T, double* cv);
VAPRIX_API unsigned short cv_C_T(const char* fluid, double T, double* cv);
/* Isentropic exponent. Units: 1. */
VAPRIX_API unsigned short ka_B_T(const char* fluid, double T, double* ka);
VAPRIX_API unsigned short ka_D_T(const char* fluid, double T, double* ka);
VAPRIX_API unsigned short ka_C_T(const char* fluid, double T, double* ka);
/* Speed of sound. Units: m/s. */
VAPRIX_API unsigned short sn_B_T(const char* fluid, double T, double* sn);
VAPRIX_API unsigned short sn_D_T(const char* fluid, double T, double* sn);
VAPRIX_API unsigned short sn_C_T(const char* fluid, double T, double* sn);

VAPRIX_EXTERN_C_END

#endif
