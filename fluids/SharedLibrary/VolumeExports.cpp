// Specific volume from temperature and pressure or quality.

#include "vaprix/VolumeExports.h"

#include "FluidModels/Inversions.h"
#include "SharedLibrary/FunctionExports.h"

using VAPRIX::lookup_first_export;

extern "C" {

// The `VAPRIX::` qualifier in this and the following bodies matters: inside an export, the bare
// name would find the export itself instead of the library function that is to be passed on.
unsigned short v_L_Tp(const char* fluid, double T, double p, double* v)
{
    return lookup_first_export(fluid, T, p, v, VAPRIX::v_L_Tp);
}
unsigned short v_V_Tp(const char* fluid, double T, double p, double* v)
{
    return lookup_first_export(fluid, T, p, v, VAPRIX::v_V_Tp);
}
unsigned short v_TP_Tp(const char* fluid, double T, double p, double* v)
{
    return lookup_first_export(fluid, T, p, v, VAPRIX::v_TP_Tp);
}
unsigned short v_Tp(const char* fluid, double T, double p, double* v)
{
    return lookup_first_export(fluid, T, p, v, VAPRIX::v_Tp);
}
// Here the third argument is the quality x, handed over in the position pressure takes above.
unsigned short v_TP_Tx(const char* fluid, double T, double x, double* v)
{
    return lookup_first_export(fluid, T, x, v, VAPRIX::v_TP_Tx);
}

} // extern "C"
