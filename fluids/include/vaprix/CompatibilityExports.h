#ifndef VAPRIX_COMPATIBILITY_EXPORTS_H
#define VAPRIX_COMPATIBILITY_EXPORTS_H
/* Compatibility functions with the argument orders of an older interface.
 * Each forwards to a main export and answers with its result and checks, or
 * evaluates the vapour side of a fluid from (T, v) or (T, p). Units as in
 * the main exports: K, Pa, m3/kg, J/kg, J/(kg K). */

#include "vaprix/Export.h"

VAPRIX_EXTERN_C_BEGIN

/* set_fluid_path. */
VAPRIX_API unsigned short DREL_Set_Fluids(const char* path);

/* m_mass, p_crit, T_crit, v_crit. */
VAPRIX_API unsigned short DREL_Molmas(const char* fluid, double* M);
VAPRIX_API unsigned short DREL_pc(const char* fluid, double* p);
VAPRIX_API unsigned short DREL_tc(const char* fluid, double* T);
VAPRIX_API unsigned short DREL_vc(const char* fluid, double* v);

/* Saturation: p_B_T, p_D_T, T_B_p, T_D_p. */
VAPRIX_API unsigned short DREL_p_B(const char* fluid, double T, double* p);
VAPRIX_API unsigned short DREL_p_D(const char* fluid, double T, double* p);
VAPRIX_API unsigned short DREL_t_B(const char* fluid, double p, double* T);
VAPRIX_API unsigned short DREL_t_D(const char* fluid, double p, double* T);

/* Saturated liquid at T: v_B_T, h_B_T, s_B_T, cp_B_T, visc_B_T, cond_B_T,
 * surf_B_T. */
VAPRIX_API unsigned short DREL_V_L(const char* fluid, double T, double* v);
VAPRIX_API unsigned short DREL_h_L(const char* fluid, double T, double* h);
VAPRIX_API unsigned short DREL_s_L(const char* fluid, double T, double* s);
VAPRIX_API unsigned short DREL_cp_L(const char* fluid, double T, double* cp);
VAPRIX_API unsigned short DREL_Visc_L(const char* fluid, double T, double* visc);
VAPRIX_API unsigned short DREL_lambda_L(const char* fluid, double T, double* cond);
VAPRIX_API unsigned short DREL_sigma_L(const char* fluid, double T, double* surf);

/* Vapour: v_V_Tp, T_V_pv, ka_V_Tv, sn_V_Tv, visc_V_Tv, cond_V_Tv, cp_V_Tv,
 * cv_V_Tv. */
VAPRIX_API unsigned short DREL_V_V(const char* fluid, double T, double p, double* v);
VAPRIX_API unsigned short DREL_T_V_v(const char* fluid, double p, double v, double* T);
VAPRIX_API unsigned short DREL_Kappa_v(const char* fluid, double T, double v, double* ka);
VAPRIX_API unsigned short DREL_VS_V_v(const char* fluid, double T, double v, double* sn);
VAPRIX_API unsigned short DREL_Visc_V_v(const char* fluid, double T, double v, double* visc);
VAPRIX_API unsigned short DREL_lambda_V_v(const char* fluid, double T, double v, double* cond);
VAPRIX_API unsigned short DREL_cp_v(const char* fluid, double T, double v, double* cp);
VAPRIX_API unsigned short DREL_cv_v(const char* fluid, double T, double v, double* cv);

/* Vapour state from pressure and entropy or enthalpy: Tv_V_ps, Tv_V_hp (note
 * the order p, h here); the F_ forms return the temperature only. */
VAPRIX_API unsigned short DREL_Tvps(const char* fluid, double p, double s, double* T, double* v);
VAPRIX_API unsigned short DREL_Tvph(const char* fluid, double p, double h, double* T, double* v);
VAPRIX_API unsigned short DREL_F_Entro(const char* fluid, double p, double s, double* T);
VAPRIX_API unsigned short DREL_F_Entha(const char* fluid, double p, double h, double* T);

/* Equation of state at (T, v): pressure, specific enthalpy, specific entropy.
 * 1 for a null output pointer or a fluid without equation of state. */
VAPRIX_API unsigned short DREL_p_V_v(const char* fluid, double T, double v, double* p);
VAPRIX_API unsigned short DREL_h_V_v(const char* fluid, double T, double v, double* h);
VAPRIX_API unsigned short DREL_s_V_v(const char* fluid, double T, double v, double* s);

/* Vapour at (T, p): the vapour volume v at (T, p) first (1 when that fails),
 * then the isentropic exponent, speed of sound, cp, cv, viscosity, thermal
 * conductivity, specific enthalpy or specific entropy at (T, v). */
VAPRIX_API unsigned short DREL_Kappa(const char* fluid, double T, double p, double* ka);
VAPRIX_API unsigned short DREL_VS(const char* fluid, double T, double p, double* sn);
VAPRIX_API unsigned short DREL_cp(const char* fluid, double T, double p, double* cp);
VAPRIX_API unsigned short DREL_cv(const char* fluid, double T, double p, double* cv);
VAPRIX_API unsigned short DREL_Visc_V(const char* fluid, double T, double p, double* visc);
VAPRIX_API unsigned short DREL_lambda_V(const char* fluid, double T, double p, double* cond);
VAPRIX_API unsigned short DREL_h_V(const char* fluid, double T, double p, double* h);
VAPRIX_API unsigned short DREL_s_V(const char* fluid, double T, double p, double* s);

/* library_version and library_info into *text (nothing written when *text
 * is null); 0, or 1 when `text` itself is null. */
VAPRIX_API unsigned short DREL_RefVersion(char** text);
VAPRIX_API unsigned short DREL_Revision(char** text);

/* Mixtures and freezing points are not supported: always 1. Arguments a
 * caller passes are ignored. */
VAPRIX_API unsigned short DREL_Get_Mixture(void);
VAPRIX_API unsigned short DREL_Mixture(void);
VAPRIX_API unsigned short DREL_tfreez(void);

VAPRIX_EXTERN_C_END

#endif
