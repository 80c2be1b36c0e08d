// Carbon dioxide with every number passed through a pointer: each function
// reads its inputs and forwards to a main export for the fluid "R744".

#include "vaprix/FixedR744Exports.h"

#include "vaprix/BoundaryExports.h"
#include "vaprix/ConstantExports.h"
#include "vaprix/StateExports.h"
#include "vaprix/StateInversionExports.h"
#include "vaprix/TemperatureExports.h"
#include "vaprix/VolumeExports.h"

#include "SharedLibrary/FluidRegistry.h"

namespace {

constexpr char kR744[] = "R744";

using LineExport = unsigned short (*)(const char*, double, double*);
using StateExport = unsigned short (*)(const char*, double, double, double*);
using PairExport = unsigned short (*)(const char*, double, double, double*, double*);

//! Saturated liquid at T for a negative v, else the state (T, v). A NaN v is
//! not negative.
unsigned short liquid_line_or_state(const double* T, const double* v, double* out, LineExport line, StateExport state)
{
    if (T == nullptr || v == nullptr) {
        return VAPRIX::error;
    }
    return *v < 0.0 ? line(kR744, *T, out) : state(kR744, *T, *v, out);
}

//! Specific volume at (p, T): the bubble volume for a negative p, `subcritical`
//! below the critical pressure, the volume of the state's own region above it.
unsigned short volume_at_pT(const double* p, const double* T, double* v, StateExport subcritical)
{
    if (p == nullptr || T == nullptr) {
        return VAPRIX::error;
    }
    if (*p < 0.0) {
        return v_B_T(kR744, *T, v);
    }
    double pc = 0.0;
    if (const unsigned short code = p_crit(kR744, &pc); code != VAPRIX::noError) {
        return code;
    }
    return *p < pc ? subcritical(kR744, *T, *p, v) : v_Tp(kR744, *T, *p, v);
}

//! State from the pair read through `first` and `second`, passed to `pair` in
//! the order (second, first) when `swap` is set.
unsigned short state_from_pair(const double* first, const double* second, double* T, double* v, PairExport pair,
                               bool swap)
{
    if (first == nullptr || second == nullptr) {
        return VAPRIX::error;
    }
    return swap ? pair(kR744, *second, *first, T, v) : pair(kR744, *first, *second, T, v);
}

} // namespace

extern "C" {

unsigned short CPCO2(const double* T, const double* v, const double*, double* cp)
{
    return liquid_line_or_state(T, v, cp, cp_B_T, cp_Tv);
}
unsigned short CVCO2(const double* T, const double* v, const double*, double* cv)
{
    return liquid_line_or_state(T, v, cv, cv_B_T, cv_Tv);
}
unsigned short ETACO2(const double* T, const double* v, const double*, double* visc)
{
    return liquid_line_or_state(T, v, visc, visc_B_T, visc_Tv);
}
unsigned short HTVCO2(const double* T, const double* v, const double*, double* h)
{
    return liquid_line_or_state(T, v, h, h_B_T, h_Tv);
}
unsigned short KAPCO2(const double* T, const double* v, const double*, double* ka)
{
    return liquid_line_or_state(T, v, ka, ka_B_T, ka_Tv);
}
unsigned short LAMCO2(const double* T, const double* v, const double*, double* cond)
{
    return liquid_line_or_state(T, v, cond, cond_B_T, cond_Tv);
}
unsigned short PTVCO2(const double* T, const double* v, const double*, double* p)
{
    return liquid_line_or_state(T, v, p, p_B_T, p_Tv);
}
unsigned short STVCO2(const double* T, const double* v, const double*, double* s)
{
    return liquid_line_or_state(T, v, s, s_B_T, s_Tv);
}
unsigned short WTVCO2(const double* T, const double* v, const double*, double* sn)
{
    return liquid_line_or_state(T, v, sn, sn_B_T, sn_Tv);
}

unsigned short SIGCO2(const double* T, const double*, double* surf)
{
    if (T == nullptr) {
        return VAPRIX::error;
    }
    return surf_B_T(kR744, *T, surf);
}

unsigned short TPVCO2(const double* p, const double* v, const double*, double* T)
{
    if (p == nullptr || v == nullptr) {
        return VAPRIX::error;
    }
    return *v < 0.0 ? T_B_p(kR744, *p, T) : T_pv(kR744, *p, *v, T);
}

unsigned short TVPHCO2(const double* p, const double* h, const double*, double* T, double* v)
{
    return state_from_pair(p, h, T, v, Tv_hp, true);
}
unsigned short TVPSCO2(const double* p, const double* s, const double*, double* T, double* v)
{
    return state_from_pair(p, s, T, v, Tv_ps, false);
}

unsigned short VLPTCO2(const double* p, const double* T, const double*, double* v)
{
    return volume_at_pT(p, T, v, v_L_Tp);
}
unsigned short VPTCO2(const double* p, const double* T, const double*, double* v)
{
    return volume_at_pT(p, T, v, v_V_Tp);
}

void KRITCO2(double* pc, double* vc, double* Tc, double* molar_mass)
{
    if (pc == nullptr || vc == nullptr || Tc == nullptr || molar_mass == nullptr) {
        return;
    }
    try {
        const VAPRIX::BaseFluidPtr fluid = VAPRIX::find_base_fluid(kR744);
        if (!fluid) {
            return;
        }
        *pc = fluid->p_crit;
        *vc = fluid->v_crit;
        *Tc = fluid->T_crit;
        *molar_mass = fluid->molar_mass;
    } catch (...) {
        // No result code to report through: the caller's variables stay as they were.
    }
}

} // extern "C"
