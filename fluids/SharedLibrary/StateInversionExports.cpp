// Temperature and specific volume of a state given by two properties.

#include "vaprix/StateInversionExports.h"

#include "FluidModels/PhaseFromPairs.h"
#include "FluidModels/TwoPropertyInversions.h"
#include "SharedLibrary/FunctionExports.h"

using VAPRIX::lookup_first_export;

extern "C" {

// Six arguments select the overload for two outputs. Temperature is a result here, so no input is
// range-checked: h and p reach the inversion as given.
unsigned short Tv_L_hp(const char* fluid, double h, double p, double* T, double* v)
{
    return lookup_first_export(fluid, h, p, T, v, VAPRIX::Tv_L_hp);
}
// A null T or v gives error without running the inversion, although the fluid has been looked up,
// and perhaps loaded, by then.
unsigned short Tv_L_hs(const char* fluid, double h, double s, double* T, double* v)
{
    return lookup_first_export(fluid, h, s, T, v, VAPRIX::Tv_L_hs);
}
// Pressure leads in this pair but comes second in Tv_L_hp; the order of the letters in the name is
// the order of the arguments.
unsigned short Tv_L_ps(const char* fluid, double p, double s, double* T, double* v)
{
    return lookup_first_export(fluid, p, s, T, v, VAPRIX::Tv_L_ps);
}
unsigned short Tv_TP_hp(const char* fluid, double h, double p, double* T, double* v)
{
    return lookup_first_export(fluid, h, p, T, v, VAPRIX::Tv_TP_hp);
}
unsigned short Tv_TP_hs(const char* fluid, double h, double s, double* T, double* v)
{
    return lookup_first_export(fluid, h, s, T, v, VAPRIX::Tv_TP_hs);
}
// x is the second input, as in the px and sx variants, and is not limited to a range before the
// call.
unsigned short Tv_TP_hx(const char* fluid, double h, double x, double* T, double* v)
{
    return lookup_first_export(fluid, h, x, T, v, VAPRIX::Tv_TP_hx);
}
unsigned short Tv_TP_ps(const char* fluid, double p, double s, double* T, double* v)
{
    return lookup_first_export(fluid, p, s, T, v, VAPRIX::Tv_TP_ps);
}
unsigned short Tv_TP_px(const char* fluid, double p, double x, double* T, double* v)
{
    return lookup_first_export(fluid, p, x, T, v, VAPRIX::Tv_TP_px);
}
unsigned short Tv_TP_sx(const char* fluid, double s, double x, double* T, double* v)
{
    return lookup_first_export(fluid, s, x, T, v, VAPRIX::Tv_TP_sx);
}
// The caller chooses the region through the name; this layer does not test whether the given pair
// lies in it.
unsigned short Tv_V_hp(const char* fluid, double h, double p, double* T, double* v)
{
    return lookup_first_export(fluid, h, p, T, v, VAPRIX::Tv_V_hp);
}
unsigned short Tv_V_hs(const char* fluid, double h, double s, double* T, double* v)
{
    return lookup_first_export(fluid, h, s, T, v, VAPRIX::Tv_V_hs);
}
unsigned short Tv_V_ps(const char* fluid, double p, double s, double* T, double* v)
{
    return lookup_first_export(fluid, p, s, T, v, VAPRIX::Tv_V_ps);
}
// The variant without a region: only the pair is given, and the fluid function returns T and v for
// it.
unsigned short Tv_hp(const char* fluid, double h, double p, double* T, double* v)
{
    return lookup_first_export(fluid, h, p, T, v, VAPRIX::Tv_hp);
}
unsigned short Tv_hs(const char* fluid, double h, double s, double* T, double* v)
{
    return lookup_first_export(fluid, h, s, T, v, VAPRIX::Tv_hs);
}
unsigned short Tv_ps(const char* fluid, double p, double s, double* T, double* v)
{
    return lookup_first_export(fluid, p, s, T, v, VAPRIX::Tv_ps);
}

} // extern "C"
