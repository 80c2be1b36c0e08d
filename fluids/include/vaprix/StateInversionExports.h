#ifndef VAPRIX_STATE_INVERSION_EXPORTS_H
#define VAPRIX_STATE_INVERSION_EXPORTS_H
/* Temperature T (K) and specific volume v (m3/kg) of a state given by two of
 * specific enthalpy h (J/kg), pressure p (Pa), specific entropy s (J/(kg K))
 * and vapour quality x.
 *
 * The fluid is looked up first (loading it on first use); a null T or v
 * pointer or an unknown fluid gives 1; otherwise the result is the code of
 * the inversion (a failed inversion writes +infinity with a non-zero code). */

#include "vaprix/Export.h"

VAPRIX_EXTERN_C_BEGIN

/* Liquid region. */
VAPRIX_API unsigned short Tv_L_hp(const char* fluid, double h, double p, double* T, double* v);
VAPRIX_API unsigned short Tv_L_hs(const char* fluid, double h, double s, double* T, double* v);
VAPRIX_API unsigned short Tv_L_ps(const char* fluid, double p, double s, double* T, double* v);

/* Two-phase region; x is the vapour quality. */
VAPRIX_API unsigned short Tv_TP_hp(const char* fluid, double h, double p, double* T, double* v);
VAPRIX_API unsigned short Tv_TP_hs(const char* fluid, double h, double s, double* T, double* v);
VAPRIX_API unsigned short Tv_TP_hx(const char* fluid, double h, double x, double* T, double* v);
VAPRIX_API unsigned short Tv_TP_ps(const char* fluid, double p, double s, double* T, double* v);
VAPRIX_API unsigned short Tv_TP_px(const char* fluid, double p, double x, double* T, double* v);
VAPRIX_API unsigned short Tv_TP_sx(const char* fluid, double s, double x, double* T, double* v);

/* Vapour region (equation of state). */
VAPRIX_API unsigned short Tv_V_hp(const char* fluid, double h, double p, double* T, double* v);
VAPRIX_API unsigned short Tv_V_hs(const char* fluid, double h, double s, double* T, double* v);
VAPRIX_API unsigned short Tv_V_ps(const char* fluid, double p, double s, double* T, double* v);

/* The region the state lies in. */
VAPRIX_API unsigned short Tv_hp(const char* fluid, double h, double p, double* T, double* v);
VAPRIX_API unsigned short Tv_hs(const char* fluid, double h, double s, double* T, double* v);
VAPRIX_API unsigned short Tv_ps(const char* fluid, double p, double s, double* T, double* v);

VAPRIX_EXTERN_C_END

#endif
