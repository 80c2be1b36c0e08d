// Liquid and vapour properties of (T, v) read directly from one equation:
// the liquid surfaces, the vapour transport surfaces and the equation of
// state for the vapour pressure, enthalpy and entropy.

#include "vaprix/StateExports.h"

#include "SharedLibrary/ExportCall.h"
#include "SharedLibrary/FluidRegistry.h"
#include "SharedLibrary/SlotExports.h"

namespace {

using VAPRIX::EquationOfState;
using VAPRIX::Equations;

//! One property of the equation of state at (T, v).
using EosProperty = VAPRIX::ErrCodes (EquationOfState::*)(const double&, const double&, double&) const;

//! The equation of state's `property` at (T, v): a null `out` gives 1 before
//! the look-up, an unknown fluid or one without equation of state gives 1.
unsigned short eos_export(const char* fluid, double T, double v, double* out, EosProperty property)
{
    if (out == nullptr) {
        return VAPRIX::error;
    }
    return VAPRIX::run_export(
        [&] {
            const VAPRIX::EquationOfStatePtr eos = VAPRIX::find_fluid_eos(fluid);
            return eos ? ((*eos).*property)(T, v, *out) : VAPRIX::error;
        },
        out);
}

} // namespace

extern "C" {

unsigned short p_L_Tv(const char* fluid, double T, double v, double* p)
{
    return VAPRIX::region_slot_export(fluid, T, v, p, &Equations::p_Tv_L);
}
unsigned short h_L_Tv(const char* fluid, double T, double v, double* h)
{
    return VAPRIX::region_slot_export(fluid, T, v, h, &Equations::h_Tv_L);
}
unsigned short s_L_Tv(const char* fluid, double T, double v, double* s)
{
    return VAPRIX::region_slot_export(fluid, T, v, s, &Equations::s_Tv_L);
}
unsigned short visc_L_Tv(const char* fluid, double T, double v, double* visc)
{
    return VAPRIX::region_slot_export(fluid, T, v, visc, &Equations::visc_Tv_L);
}
unsigned short cond_L_Tv(const char* fluid, double T, double v, double* cond)
{
    return VAPRIX::region_slot_export(fluid, T, v, cond, &Equations::cond_Tv_L);
}
unsigned short surf_L_Tv(const char* fluid, double T, double v, double* surf)
{
    return VAPRIX::region_slot_export(fluid, T, v, surf, &Equations::surf_Tv_L);
}

unsigned short p_V_Tv(const char* fluid, double T, double v, double* p)
{
    return eos_export(fluid, T, v, p, &EquationOfState::pressure);
}
unsigned short h_V_Tv(const char* fluid, double T, double v, double* h)
{
    return eos_export(fluid, T, v, h, &EquationOfState::enthalpy);
}
unsigned short s_V_Tv(const char* fluid, double T, double v, double* s)
{
    return eos_export(fluid, T, v, s, &EquationOfState::entropy);
}
unsigned short visc_V_Tv(const char* fluid, double T, double v, double* visc)
{
    return VAPRIX::region_slot_export(fluid, T, v, visc, &Equations::visc_Tv_V);
}
unsigned short cond_V_Tv(const char* fluid, double T, double v, double* cond)
{
    return VAPRIX::region_slot_export(fluid, T, v, cond, &Equations::cond_Tv_V);
}
unsigned short surf_V_Tv(const char* fluid, double T, double v, double* surf)
{
    return VAPRIX::region_slot_export(fluid, T, v, surf, &Equations::surf_Tv_V);
}

} // extern "C"
