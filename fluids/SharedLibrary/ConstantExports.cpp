// Critical constants and validity limits: a copy of one field of the record
// or of its base fluid.

#include "vaprix/ConstantExports.h"

#include "SharedLibrary/ExportCall.h"
#include "SharedLibrary/FluidRegistry.h"

namespace {

using VAPRIX::BaseFluid;
using VAPRIX::Equations;

//! Copies one field of the named fluid's base fluid (critical constants).
unsigned short base_fluid_constant(const char* fluid, double* out, double BaseFluid::*field)
{
    // The look-up may load the fluid file and throw, so it runs inside run_export, which turns an
    // exception into error. The copied number is checked there too: a stored NaN or infinity is
    // written to out but reported as errOutOfBounds.
    return VAPRIX::run_export(
        [&] {
            const VAPRIX::BaseFluidPtr base = VAPRIX::find_base_fluid(fluid);
            // The null test on out comes after the look-up, so a call without an output can still
            // load the fluid before it gets error.
            if (!base || out == nullptr) {
                return VAPRIX::error;
            }
            *out = (*base).*field;
            return VAPRIX::noError;
        },
        out);
}

//! Copies one limit of the named fluid's record.
unsigned short record_limit(const char* fluid, double* out, double Equations::*field)
{
    return VAPRIX::run_export(
        [&] {
            // The local pointer holds the record until the field is read, even if a folder change
            // on another thread empties the registry meanwhile.
            const VAPRIX::EquationsPtr record = VAPRIX::find_fluid(fluid);
            if (!record || out == nullptr) {
                return VAPRIX::error;
            }
            *out = (*record).*field;
            return VAPRIX::noError;
        },
        out);
}

} // namespace

extern "C" {

unsigned short T_crit(const char* fluid, double* T)
{
    return base_fluid_constant(fluid, T, &BaseFluid::T_crit);
}
// volume_at_pT calls this to choose between its subcritical export and v_Tp; a code other than
// noError ends that call before a volume is computed.
unsigned short p_crit(const char* fluid, double* p)
{
    return base_fluid_constant(fluid, p, &BaseFluid::p_crit);
}
unsigned short v_crit(const char* fluid, double* v)
{
    return base_fluid_constant(fluid, v, &BaseFluid::v_crit);
}
unsigned short m_mass(const char* fluid, double* M)
{
    return base_fluid_constant(fluid, M, &BaseFluid::molar_mass);
}
// From here on the values come from the record itself, not its base fluid, so they need no base
// fluid to be present.
unsigned short Tmax(const char* fluid, double* T)
{
    return record_limit(fluid, T, &Equations::T_max);
}
unsigned short Tmin(const char* fluid, double* T)
{
    return record_limit(fluid, T, &Equations::T_min);
}
unsigned short pmax(const char* fluid, double* p)
{
    return record_limit(fluid, p, &Equations::p_max);
}
unsigned short pmin(const char* fluid, double* p)
{
    return record_limit(fluid, p, &Equations::p_min);
}
unsigned short vmax(const char* fluid, double* v)
{
    return record_limit(fluid, v, &Equations::v_max);
}
unsigned short vmin(const char* fluid, double* v)
{
    return record_limit(fluid, v, &Equations::v_min);
}
unsigned short Tmin_dew(const char* fluid, double* T)
{
    return record_limit(fluid, T, &Equations::T_dew_min);
}
unsigned short Tmin_liq(const char* fluid, double* T)
{
    return record_limit(fluid, T, &Equations::T_min_liq);
}

} // extern "C"
