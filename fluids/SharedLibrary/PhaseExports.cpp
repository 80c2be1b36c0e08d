// Phase of a state given by two properties.

#include "vaprix/PhaseExports.h"

#include "FluidModels/ForwardFunctions.h"
#include "FluidModels/PhaseFromPairs.h"
#include "SharedLibrary/FunctionExports.h"

using VAPRIX::phase_export;

extern "C" {

// The qualifier matters: a bare phase_Tp in this body would name the export itself, whose
// signature does not fit PhaseFunction. T is passed on without a range check, unlike in
// output_first_export.
unsigned short phase_Tp(const char* fluid, double T, double p, short* phase)
{
    return phase_export(fluid, T, p, phase, VAPRIX::phase_Tp);
}
unsigned short phase_Tv(const char* fluid, double T, double v, short* phase)
{
    return phase_export(fluid, T, v, phase, VAPRIX::phase_Tv);
}
unsigned short phase_hp(const char* fluid, double h, double p, short* phase)
{
    return phase_export(fluid, h, p, phase, VAPRIX::phase_hp);
}
unsigned short phase_hs(const char* fluid, double h, double s, short* phase)
{
    return phase_export(fluid, h, s, phase, VAPRIX::phase_hs);
}
// Here pressure comes first, while phase_hp takes it second. Both inputs are doubles, so a swapped
// pair would compile without complaint.
unsigned short phase_ps(const char* fluid, double p, double s, short* phase)
{
    return phase_export(fluid, p, s, phase, VAPRIX::phase_ps);
}
unsigned short phase_pv(const char* fluid, double p, double v, short* phase)
{
    return phase_export(fluid, p, v, phase, VAPRIX::phase_pv);
}

} // extern "C"
