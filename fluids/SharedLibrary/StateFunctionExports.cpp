// Properties of (T, v) computed by a fluid function: the derived liquid and
// vapour properties, the two-phase region and the region found from (T, v).

#include "vaprix/StateExports.h"

#include "FluidModels/DerivedProperties.h"
#include "FluidModels/ForwardFunctions.h"
#include "SharedLibrary/FunctionExports.h"

using VAPRIX::output_first_export;

extern "C" {

// The liquid pressure, enthalpy and entropy come from equation slots, but this value is computed
// by a fluid function that receives the whole record. Only the record is tested on the way: what a
// missing equation gives is up to that function.
unsigned short cp_L_Tv(const char* fluid, double T, double v, double* cp)
{
    return output_first_export(fluid, T, v, cp, VAPRIX::cp_L_Tv);
}
// For a known fluid and a non-null output, T = -5 returns errOutOfBounds and the fluid function is
// not called; v is handed on unchecked.
unsigned short cv_L_Tv(const char* fluid, double T, double v, double* cv)
{
    return output_first_export(fluid, T, v, cv, VAPRIX::cv_L_Tv);
}
unsigned short ka_L_Tv(const char* fluid, double T, double v, double* ka)
{
    return output_first_export(fluid, T, v, ka, VAPRIX::ka_L_Tv);
}
unsigned short sn_L_Tv(const char* fluid, double T, double v, double* sn)
{
    return output_first_export(fluid, T, v, sn, VAPRIX::sn_L_Tv);
}

// The qualified name selects the fluid function. Unqualified, it would be this export, which takes
// a fluid name instead of a record and does not match TwoInputFunction.
unsigned short cp_V_Tv(const char* fluid, double T, double v, double* cp)
{
    return output_first_export(fluid, T, v, cp, VAPRIX::cp_V_Tv);
}
unsigned short cv_V_Tv(const char* fluid, double T, double v, double* cv)
{
    return output_first_export(fluid, T, v, cv, VAPRIX::cv_V_Tv);
}
unsigned short ka_V_Tv(const char* fluid, double T, double v, double* ka)
{
    return output_first_export(fluid, T, v, ka, VAPRIX::ka_V_Tv);
}
unsigned short sn_V_Tv(const char* fluid, double T, double v, double* sn)
{
    return output_first_export(fluid, T, v, sn, VAPRIX::sn_V_Tv);
}

// T must stay the first value passed on, because output_first_export applies its temperature test
// to that position.
unsigned short p_TP_Tv(const char* fluid, double T, double v, double* p)
{
    return output_first_export(fluid, T, v, p, VAPRIX::p_TP_Tv);
}
unsigned short h_TP_Tv(const char* fluid, double T, double v, double* h)
{
    return output_first_export(fluid, T, v, h, VAPRIX::h_TP_Tv);
}
unsigned short s_TP_Tv(const char* fluid, double T, double v, double* s)
{
    return output_first_export(fluid, T, v, s, VAPRIX::s_TP_Tv);
}
unsigned short x_TP_Tv(const char* fluid, double T, double v, double* x)
{
    return output_first_export(fluid, T, v, x, VAPRIX::x_TP_Tv);
}

// No region in the name: the caller need not know where (T, v) lies, as the fluid function finds
// the region itself.
unsigned short p_Tv(const char* fluid, double T, double v, double* p)
{
    return output_first_export(fluid, T, v, p, VAPRIX::p_Tv);
}
unsigned short h_Tv(const char* fluid, double T, double v, double* h)
{
    return output_first_export(fluid, T, v, h, VAPRIX::h_Tv);
}
unsigned short s_Tv(const char* fluid, double T, double v, double* s)
{
    return output_first_export(fluid, T, v, s, VAPRIX::s_Tv);
}
unsigned short cp_Tv(const char* fluid, double T, double v, double* cp)
{
    return output_first_export(fluid, T, v, cp, VAPRIX::cp_Tv);
}
unsigned short cv_Tv(const char* fluid, double T, double v, double* cv)
{
    return output_first_export(fluid, T, v, cv, VAPRIX::cv_Tv);
}
unsigned short ka_Tv(const char* fluid, double T, double v, double* ka)
{
    return output_first_export(fluid, T, v, ka, VAPRIX::ka_Tv);
}
unsigned short sn_Tv(const char* fluid, double T, double v, double* sn)
{
    return output_first_export(fluid, T, v, sn, VAPRIX::sn_Tv);
}
// Differs from visc_L_Tv and visc_V_Tv, which test one fixed slot of the record and give error
// when it is empty; here the choice is left to the fluid function.
unsigned short visc_Tv(const char* fluid, double T, double v, double* visc)
{
    return output_first_export(fluid, T, v, visc, VAPRIX::visc_Tv);
}
unsigned short cond_Tv(const char* fluid, double T, double v, double* cond)
{
    return output_first_export(fluid, T, v, cond, VAPRIX::cond_Tv);
}
// A null `surf` returns before the look-up, as in the slot exports, so such a call does not load
// the fluid.
unsigned short surf_Tv(const char* fluid, double T, double v, double* surf)
{
    return output_first_export(fluid, T, v, surf, VAPRIX::surf_Tv);
}

} // extern "C"
