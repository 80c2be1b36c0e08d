// Heat capacity, isentropic exponent and speed of sound on the lines: the
// liquid function at the bubble volume, the vapour function at the dew volume,
// and on the critical isochore the mean of both at the critical volume.

#include "vaprix/BoundaryExports.h"

#include "FluidModels/DerivedProperties.h"
#include "SharedLibrary/ExportCall.h"
#include "SharedLibrary/FluidRegistry.h"
#include "SharedLibrary/FunctionExports.h"
#include "SharedLibrary/SlotExports.h"

namespace {

using VAPRIX::Equations;
using VAPRIX::EquationSlot;
using VAPRIX::ErrCodes;

using DerivedFunction = VAPRIX::TwoInputFunction;

//! `function` at (T, v) with v the line volume `volume_slot` at T.
unsigned short on_line(const char* fluid, double T, double* out, EquationSlot volume_slot, DerivedFunction function)
{
    if (out == nullptr) {
        return VAPRIX::error;
    }
    return VAPRIX::run_export(
        [&] {
            const VAPRIX::EquationsPtr record = VAPRIX::find_fluid(fluid);
            if (!record || !((*record).*volume_slot)) {
                return VAPRIX::error;
            }
            if (!VAPRIX::temperature_in_range(T)) {
                return VAPRIX::errOutOfBounds;
            }
            double v = 0.0;
            if (const ErrCodes code = ((*record).*volume_slot)->value(T, v); code != VAPRIX::noError) {
                return code;
            }
            return function(record, T, v, *out);
        },
        out);
}

//! Mean of the liquid and vapour functions at (T, v_crit); `out` is written
//! only when both succeed.
unsigned short on_critical_isochore(const char* fluid, double T, double* out, DerivedFunction liquid,
                                    DerivedFunction vapour)
{
    if (out == nullptr) {
        return VAPRIX::error;
    }
    return VAPRIX::run_export(
        [&] {
            const VAPRIX::EquationsPtr record = VAPRIX::find_fluid(fluid);
            if (!record || !record->fluid) {
                return VAPRIX::error;
            }
            const double v = record->fluid->v_crit;
            double liquid_value = 0.0;
            if (const ErrCodes code = liquid(record, T, v, liquid_value); code != VAPRIX::noError) {
                return code;
            }
            double vapour_value = 0.0;
            if (const ErrCodes code = vapour(record, T, v, vapour_value); code != VAPRIX::noError) {
                return code;
            }
            *out = 0.5 * (liquid_value + vapour_value);
            return VAPRIX::noError;
        },
        out);
}

} // namespace

extern "C" {

unsigned short cv_B_T(const char* fluid, double T, double* cv)
{
    return on_line(fluid, T, cv, &Equations::bnd_v_T_B, VAPRIX::cv_L_Tv);
}
unsigned short cv_D_T(const char* fluid, double T, double* cv)
{
    return on_line(fluid, T, cv, &Equations::bnd_v_T_D, VAPRIX::cv_V_Tv);
}
unsigned short cv_C_T(const char* fluid, double T, double* cv)
{
    return on_critical_isochore(fluid, T, cv, VAPRIX::cv_L_Tv, VAPRIX::cv_V_Tv);
}
unsigned short ka_B_T(const char* fluid, double T, double* ka)
{
    return on_line(fluid, T, ka, &Equations::bnd_v_T_B, VAPRIX::ka_L_Tv);
}
unsigned short ka_D_T(const char* fluid, double T, double* ka)
{
    return on_line(fluid, T, ka, &Equations::bnd_v_T_D, VAPRIX::ka_V_Tv);
}
unsigned short ka_C_T(const char* fluid, double T, double* ka)
{
    return on_critical_isochore(fluid, T, ka, VAPRIX::ka_L_Tv, VAPRIX::ka_V_Tv);
}
unsigned short sn_B_T(const char* fluid, double T, double* sn)
{
    return on_line(fluid, T, sn, &Equations::bnd_v_T_B, VAPRIX::sn_L_Tv);
}
unsigned short sn_D_T(const char* fluid, double T, double* sn)
{
    return on_line(fluid, T, sn, &Equations::bnd_v_T_D, VAPRIX::sn_V_Tv);
}
unsigned short sn_C_T(const char* fluid, double T, double* sn)
{
    return on_critical_isochore(fluid, T, sn, VAPRIX::sn_L_Tv, VAPRIX::sn_V_Tv);
}

} // extern "C"
