#ifndef VAPRIX_STATE_EXPORTS_H
#define VAPRIX_STATE_EXPORTS_H
/* Properties at a temperature T (K) and specific volume v (m3/kg), in a given
 * region (L liquid, V vapour, TP two-phase) or in the region the state lies in.
 *
 * A null output pointer gives 1 before the fluid is looked up; an unknown
 * fluid or an equation the fluid file lacks gives 1; otherwise the result is
 * the code of the computation (5, errOutOfBounds, for a success whose value is
 * not a finite number). */

#include "vaprix/Export.h"

VAPRIX_EXTERN_C_BEGIN

/* Liquid region: the liquid equations of the fluid file. */
VAPRIX_API unsigned short p_L_Tv(const char* fluid, double T, double v, double* p); /* Pressure. Units: Pa. */
VAPRIX_API unsigned short h_L_Tv(const char* fluid, double T, double v,
                                 double* h); /* Specific enthalpy. Units: J/kg. */
VAPRIX_API unsigned short s_L_Tv(const char* fluid, double T, double v,
                                 double* s); /* Specific entropy. Units: J/(kg K). */
VAPRIX_API unsigned short visc_L_Tv(const char* fluid, double T, double v,
                                    double* visc); /* Dynamic viscosity. Units: Pa s. */
VAPRIX_API unsigned short cond_L_Tv(const char* fluid, double T, double v,
                                    double* cond); /* Thermal conductivity. Units: W/(m K). */
VAPRIX_API unsigned short surf_L_Tv(const char* fluid, double T, double v,
                                    double* surf); /* Surface tension. Units: N/m. */
VAPRIX_API unsigned short cp_L_Tv(const char* fluid, double T, double v,
                                  double* cp); /* Isobaric specific heat capacity. Units: J/(kg K). */
VAPRIX_API unsigned short cv_L_Tv(const char* fluid, double T, double v,
                                  double* cv); /* Isochoric specific heat capacity. Units: J/(kg K). */
VAPRIX_API unsigned short ka_L_Tv(const char* fluid, double T, double v,
                                  double* ka); /* Isentropic exponent. Units: 1. */
VAPRIX_API unsigned short sn_L_Tv(const char* fluid, double T, double v, double* sn); /* Speed of sound. Units: m/s. */

/* Vapour region: pressure, enthalpy and entropy from the equation of state,
 * transport properties from the vapour equations. */
VAPRIX_API unsigned short p_V_Tv(const char* fluid, double T, double v, double* p); /* Pressure. Units: Pa. */
VAPRIX_API unsigned short h_V_Tv(const char* fluid, double T, double v,
                                 double* h); /* Specific enthalpy. Units: J/kg. */
VAPRIX_API unsigned short s_V_Tv(const char* fluid, double T, double v,
                                 double* s); /* Specific entropy. Units: J/(kg K). */
VAPRIX_API unsigned short visc_V_Tv(const char* fluid, double T, double v,
                                    double* visc); /* Dynamic viscosity. Units: Pa s. */
VAPRIX_API unsigned short cond_V_Tv(const char* fluid, double T, double v,
                                    double* cond); /* Thermal conductivity. Units: W/(m K). */
VAPRIX_API unsigned short surf_V_Tv(const char* fluid, double T, double v,
                                    double* surf); /* Surface tension. Units: N/m. */
VAPRIX_API unsigned short cp_V_Tv(const char* fluid, double T, double v,
                                  double* cp); /* Isobaric specific heat capacity. Units: J/(kg K). */
VAPRIX_API unsigned short cv_V_Tv(const char* fluid, double T, double v,
                                  double* cv); /* Isochoric specific heat capacity. Units: J/(kg K). */
VAPRIX_API unsigned short ka_V_Tv(const char* fluid, double T, double v,
                                  double* ka); /* Isentropic exponent. Units: 1. */
VAPRIX_API unsigned short sn_V_Tv(const char* fluid, double T, double v, double* sn); /* Speed of sound. Units: m/s. */

/* Two-phase region; x is the vapour quality (0 bubble line, 1 dew line;
 * outside the dome the lever rule gives values beyond 0 and 1). */
VAPRIX_API unsigned short p_TP_Tv(const char* fluid, double T, double v, double* p); /* Pressure. Units: Pa. */
VAPRIX_API unsigned short h_TP_Tv(const char* fluid, double T, double v,
                                  double* h); /* Specific enthalpy. Units: J/kg. */
VAPRIX_API unsigned short s_TP_Tv(const char* fluid, double T, double v,
                                  double* s); /* Specific entropy. Units: J/(kg K). */
VAPRIX_API unsigned short x_TP_Tv(const char* fluid, double T, double v, double* x); /* Vapour quality. Units: 1. */

/* Region found from (T, v). Transport properties and the derived properties
 * are not defined in the two-phase region (result 6). */
VAPRIX_API unsigned short p_Tv(const char* fluid, double T, double v, double* p); /* Pressure. Units: Pa. */
VAPRIX_API unsigned short h_Tv(const char* fluid, double T, double v, double* h); /* Specific enthalpy. Units: J/kg. */
VAPRIX_API unsigned short s_Tv(const char* fluid, double T, double v,
                               double* s); /* Specific entropy. Units: J/(kg K). */
VAPRIX_API unsigned short cp_Tv(const char* fluid, double T, double v,
                                double* cp); /* Isobaric specific heat capacity. Units: J/(kg K). */
VAPRIX_API unsigned short cv_Tv(const char* fluid, double T, double v,
                                double* cv); /* Isochoric specific heat capacity. Units: J/(kg K). */
VAPRIX_API unsigned short ka_Tv(const char* fluid, double T, double v, double* ka); /* Isentropic exponent. Units: 1. */
VAPRIX_API unsigned short sn_Tv(const char* fluid, double T, double v, double* sn); /* Speed of sound. Units: m/s. */
VAPRIX_API unsigned short visc_Tv(const char* fluid, double T, double v,
                                  double* visc); /* Dynamic viscosity. Units: Pa s. */
VAPRIX_API unsigned short cond_Tv(const char* fluid, double T, double v,
                                  double* cond); /* Thermal conductivity. Units: W/(m K). */
VAPRIX_API unsigned short surf_Tv(const char* fluid, double T, double v,
                                  double* surf); /* Surface tension. Units: N/m. */
VAPRIX_EXTERN_C_END

#endif
