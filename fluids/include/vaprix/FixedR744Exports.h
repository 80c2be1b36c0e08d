#ifndef VAPRIX_FIXED_R744_EXPORTS_H
#define VAPRIX_FIXED_R744_EXPORTS_H
/* Properties of carbon dioxide (the fluid "R744") with every number passed
 * through a pointer. Units: T in K, p in Pa, v in m3/kg, h in J/kg,
 * s in J/(kg K).
 *
 * A null input pointer gives 1 and nothing is computed; outputs go to the
 * main export named below, which returns 1 for a null output pointer. The
 * argument marked `unused` is never read and may be null. A negative v
 * (negative p for VLPTCO2 and VPTCO2) selects the saturated liquid at T; a
 * NaN counts as not negative. */

#include "vaprix/Export.h"

VAPRIX_EXTERN_C_BEGIN

/* Negative v: cp_B_T, cv_B_T, visc_B_T, h_B_T, ka_B_T, cond_B_T, p_B_T,
 * s_B_T, sn_B_T at T; otherwise cp_Tv, cv_Tv, visc_Tv, h_Tv, ka_Tv, cond_Tv,
 * p_Tv, s_Tv, sn_Tv at (T, v). */
VAPRIX_API unsigned short CPCO2(const double* T, const double* v, const double* unused, double* cp);
VAPRIX_API unsigned short CVCO2(const double* T, const double* v, const double* unused, double* cv);
VAPRIX_API unsigned short ETACO2(const double* T, const double* v, const double* unused, double* visc);
VAPRIX_API unsigned short HTVCO2(const double* T, const double* v, const double* unused, double* h);
VAPRIX_API unsigned short KAPCO2(const double* T, const double* v, const double* unused, double* ka);
VAPRIX_API unsigned short LAMCO2(const double* T, const double* v, const double* unused, double* cond);
VAPRIX_API unsigned short PTVCO2(const double* T, const double* v, const double* unused, double* p);
VAPRIX_API unsigned short STVCO2(const double* T, const double* v, const double* unused, double* s);
VAPRIX_API unsigned short WTVCO2(const double* T, const double* v, const double* unused, double* sn);

/* Surface tension on the bubble line at T (surf_B_T). */
VAPRIX_API unsigned short SIGCO2(const double* T, const double* unused, double* surf);

/* Negative v: T_B_p at p; otherwise T_pv at (p, v). */
VAPRIX_API unsigned short TPVCO2(const double* p, const double* v, const double* unused, double* T);

/* Tv_hp at (h, p) and Tv_ps at (p, s). */
VAPRIX_API unsigned short TVPHCO2(const double* p, const double* h, const double* unused, double* T, double* v);
VAPRIX_API unsigned short TVPSCO2(const double* p, const double* s, const double* unused, double* T, double* v);

/* Specific volume at (p, T). Negative p: v_B_T at T. Below the critical
 * pressure: v_L_Tp (VLPTCO2) or v_V_Tp (VPTCO2); at or above it (or for a p
 * that is not a number): v_Tp. */
VAPRIX_API unsigned short VLPTCO2(const double* p, const double* T, const double* unused, double* v);
VAPRIX_API unsigned short VPTCO2(const double* p, const double* T, const double* unused, double* v);

/* Critical pressure, critical specific volume, critical temperature and molar
 * mass (kg/mol) of R744. Writes nothing when R744 cannot be loaded or any
 * pointer is null; the caller cannot tell these cases apart. */
VAPRIX_API void KRITCO2(double* pc, double* vc, double* Tc, double* molar_mass);

VAPRIX_EXTERN_C_END

#endif
