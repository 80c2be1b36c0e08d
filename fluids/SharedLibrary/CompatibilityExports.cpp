// Compatibility functions that forward to a main export with their own
// argument order.

#include "vaprix/CompatibilityExports.h"

#include "vaprix/BoundaryExports.h"
#include "vaprix/ConstantExports.h"
#include "vaprix/FolderExports.h"
#include "vaprix/StateExports.h"
#include "vaprix/StateInversionExports.h"
#include "vaprix/TemperatureExports.h"
#include "vaprix/TextExports.h"
#include "vaprix/VolumeExports.h"

#include "vaprix/Enumerations.h"

extern "C" {

// The result code is passed on as it is, which holds for every forwarder below up to DREL_s_V_v;
// none of them checks its arguments itself.
unsigned short DREL_Set_Fluids(const char* path)
{
    return set_fluid_path(path);
}

unsigned short DREL_Molmas(const char* fluid, double* M)
{
    return m_mass(fluid, M);
}
unsigned short DREL_pc(const char* fluid, double* p)
{
    return p_crit(fluid, p);
}
unsigned short DREL_tc(const char* fluid, double* T)
{
    return T_crit(fluid, T);
}
unsigned short DREL_vc(const char* fluid, double* v)
{
    return v_crit(fluid, v);
}

// Pressure from temperature on the bubble line; DREL_t_B is the inverse, with p as input and T as
// output.
unsigned short DREL_p_B(const char* fluid, double T, double* p)
{
    return p_B_T(fluid, T, p);
}
unsigned short DREL_p_D(const char* fluid, double T, double* p)
{
    return p_D_T(fluid, T, p);
}
unsigned short DREL_t_B(const char* fluid, double p, double* T)
{
    return T_B_p(fluid, p, T);
}
unsigned short DREL_t_D(const char* fluid, double p, double* T)
{
    return T_D_p(fluid, p, T);
}

// The group ending in _L takes only a temperature and reads the bubble line, so it describes
// saturated liquid and not liquid under a higher pressure.
unsigned short DREL_V_L(const char* fluid, double T, double* v)
{
    return v_B_T(fluid, T, v);
}
unsigned short DREL_h_L(const char* fluid, double T, double* h)
{
    return h_B_T(fluid, T, h);
}
unsigned short DREL_s_L(const char* fluid, double T, double* s)
{
    return s_B_T(fluid, T, s);
}
unsigned short DREL_cp_L(const char* fluid, double T, double* cp)
{
    return cp_B_T(fluid, T, cp);
}
unsigned short DREL_Visc_L(const char* fluid, double T, double* visc)
{
    return visc_B_T(fluid, T, visc);
}
unsigned short DREL_lambda_L(const char* fluid, double T, double* cond)
{
    return cond_B_T(fluid, T, cond);
}
unsigned short DREL_sigma_L(const char* fluid, double T, double* surf)
{
    return surf_B_T(fluid, T, surf);
}

// Takes T and p, unlike the neighbours ending in _v, whose last input is the volume. Both are
// doubles, so mixing them up compiles without complaint.
unsigned short DREL_V_V(const char* fluid, double T, double p, double* v)
{
    return v_V_Tp(fluid, T, p, v);
}
// Here the inputs are p and v and the temperature is the result.
unsigned short DREL_T_V_v(const char* fluid, double p, double v, double* T)
{
    return T_V_pv(fluid, p, v, T);
}
unsigned short DREL_Kappa_v(const char* fluid, double T, double v, double* ka)
{
    return ka_V_Tv(fluid, T, v, ka);
}
unsigned short DREL_VS_V_v(const char* fluid, double T, double v, double* sn)
{
    return sn_V_Tv(fluid, T, v, sn);
}
unsigned short DREL_Visc_V_v(const char* fluid, double T, double v, double* visc)
{
    return visc_V_Tv(fluid, T, v, visc);
}
unsigned short DREL_lambda_V_v(const char* fluid, double T, double v, double* cond)
{
    return cond_V_Tv(fluid, T, v, cond);
}
unsigned short DREL_cp_v(const char* fluid, double T, double v, double* cp)
{
    return cp_V_Tv(fluid, T, v, cp);
}
unsigned short DREL_cv_v(const char* fluid, double T, double v, double* cv)
{
    return cv_V_Tv(fluid, T, v, cv);
}

unsigned short DREL_Tvps(const char* fluid, double p, double s, double* T, double* v)
{
    return Tv_V_ps(fluid, p, s, T, v);
}
// The caller gives p before h, but the main export expects h before p, so the two are swapped
// here. DREL_Tvps needs no swap because its target already takes p first.
unsigned short DREL_Tvph(const char* fluid, double p, double h, double* T, double* v)
{
    return Tv_V_hp(fluid, h, p, T, v);
}
// Only the temperature is wanted, but the solver writes a volume too, so a local variable receives
// it and is dropped.
unsigned short DREL_F_Entro(const char* fluid, double p, double s, double* T)
{
    double v = 0.0;
    return Tv_V_ps(fluid, p, s, T, &v);
}
// Combines the swap of DREL_Tvph with the dropped volume of DREL_F_Entro.
unsigned short DREL_F_Entha(const char* fluid, double p, double h, double* T)
{
    double v = 0.0;
    return Tv_V_hp(fluid, h, p, T, &v);
}

// With DREL_h_V_v and DREL_s_V_v this evaluates the vapour region directly at (T, v), without an
// inversion.
unsigned short DREL_p_V_v(const char* fluid, double T, double v, double* p)
{
    return p_V_Tv(fluid, T, v, p);
}
unsigned short DREL_h_V_v(const char* fluid, double T, double v, double* h)
{
    return h_V_Tv(fluid, T, v, h);
}
unsigned short DREL_s_V_v(const char* fluid, double T, double v, double* s)
{
    return s_V_Tv(fluid, T, v, s);
}

unsigned short DREL_RefVersion(char** text)
{
    // The outer pointer is tested here because the next call dereferences it; *text itself is
    // handed on untested. The noError below therefore says only that text was not null.
    if (text == nullptr) {
        return VAPRIX::error;
    }
    library_version(*text);
    return VAPRIX::noError;
}
unsigned short DREL_Revision(char** text)
{
    if (text == nullptr) {
        return VAPRIX::error;
    }
    library_info(*text);
    return VAPRIX::noError;
}

// Mixtures and freezing points are outside what the fluid files describe.
unsigned short DREL_Get_Mixture(void)
{
    return VAPRIX::error;
}
// Takes no arguments and reports the error code on every call, so the symbol exists for callers
// that link to it.
unsigned short DREL_Mixture(void)
{
    return VAPRIX::error;
}
unsigned short DREL_tfreez(void)
{
    return VAPRIX::error;
}

} // extern "C"
