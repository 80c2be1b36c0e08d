// Temperature from one property on a line or from two properties.

#include "vaprix/TemperatureExports.h"

#include "FluidModels/Inversions.h"
#include "SharedLibrary/FunctionExports.h"

using VAPRIX::lookup_first_export;

extern "C" {

// Four arguments select the overload for one input. A null T gives error only after the look-up,
// so the call can still load the fluid.
unsigned short T_B_h(const char* fluid, double h, double* T)
{
    return lookup_first_export(fluid, h, T, VAPRIX::T_B_h);
}
unsigned short T_B_p(const char* fluid, double p, double* T)
{
    return lookup_first_export(fluid, p, T, VAPRIX::T_B_p);
}
unsigned short T_B_s(const char* fluid, double s, double* T)
{
    return lookup_first_export(fluid, s, T, VAPRIX::T_B_s);
}
// This line also accepts v, as T_D_v does; the T_C group stops at h, p and s.
unsigned short T_B_v(const char* fluid, double v, double* T)
{
    return lookup_first_export(fluid, v, T, VAPRIX::T_B_v);
}
// The input is a property and not a temperature, so there is no test against 0 K; a value the line
// does not reach is for the inversion to report.
unsigned short T_C_h(const char* fluid, double h, double* T)
{
    return lookup_first_export(fluid, h, T, VAPRIX::T_C_h);
}
unsigned short T_C_p(const char* fluid, double p, double* T)
{
    return lookup_first_export(fluid, p, T, VAPRIX::T_C_p);
}
unsigned short T_C_s(const char* fluid, double s, double* T)
{
    return lookup_first_export(fluid, s, T, VAPRIX::T_C_s);
}
unsigned short T_D_h(const char* fluid, double h, double* T)
{
    return lookup_first_export(fluid, h, T, VAPRIX::T_D_h);
}
unsigned short T_D_p(const char* fluid, double p, double* T)
{
    return lookup_first_export(fluid, p, T, VAPRIX::T_D_p);
}
unsigned short T_D_s(const char* fluid, double s, double* T)
{
    return lookup_first_export(fluid, s, T, VAPRIX::T_D_s);
}
unsigned short T_D_v(const char* fluid, double v, double* T)
{
    return lookup_first_export(fluid, v, T, VAPRIX::T_D_v);
}

// Five arguments select the overload with two inputs and one output. Its function type is the one
// output_first_export takes, but that helper would test the pressure as if it were a temperature.
unsigned short T_L_pv(const char* fluid, double p, double v, double* T)
{
    return lookup_first_export(fluid, p, v, T, VAPRIX::T_L_pv);
}
unsigned short T_TP_pv(const char* fluid, double p, double v, double* T)
{
    return lookup_first_export(fluid, p, v, T, VAPRIX::T_TP_pv);
}
// Here v is the first input, while in the pv functions it is the second.
unsigned short T_TP_vx(const char* fluid, double v, double x, double* T)
{
    return lookup_first_export(fluid, v, x, T, VAPRIX::T_TP_vx);
}
unsigned short T_V_pv(const char* fluid, double p, double v, double* T)
{
    return lookup_first_export(fluid, p, v, T, VAPRIX::T_V_pv);
}
unsigned short T_pv(const char* fluid, double p, double v, double* T)
{
    return lookup_first_export(fluid, p, v, T, VAPRIX::T_pv);
}

} // extern "C"
