// Compatibility functions on the vapour side at a temperature and pressure:
// the vapour volume first, then one property at (T, v).

#include "vaprix/CompatibilityExports.h"

#include "FluidModels/DerivedProperties.h"
#include "FluidModels/Inversions.h"
#include "SharedLibrary/ExportCall.h"
#include "SharedLibrary/FluidRegistry.h"
#include "SharedLibrary/FunctionExports.h"
#include "SharedLibrary/SlotExports.h"

namespace {

using VAPRIX::EquationsPtr;
using VAPRIX::ErrCodes;

//! What a vapour property at (T, v) needs of the record besides the vapour
//! volume, and how it is computed.
struct VapourProperty {
    VAPRIX::TwoInputFunction value;
    //! A slot that must hold an equation, or null.
    VAPRIX::EquationSlot slot;
    bool needs_eos;
};

ErrCodes vapour_viscosity(const EquationsPtr& fluid, double T, double v, double& visc)
{
    return fluid->visc_Tv_V->value(T, v, visc);
}
ErrCodes vapour_conductivity(const EquationsPtr& fluid, double T, double v, double& cond)
{
    return fluid->cond_Tv_V->value(T, v, cond);
}
ErrCodes vapour_enthalpy(const EquationsPtr& fluid, double T, double v, double& h)
{
    return fluid->eos->enthalpy(T, v, h);
}
ErrCodes vapour_entropy(const EquationsPtr& fluid, double T, double v, double& s)
{
    return fluid->eos->entropy(T, v, s);
}

//! `property` at (T, v) with v the vapour volume at (T, p). 1 for a null
//! `out`, an unknown fluid, a missing prerequisite or a failed volume.
unsigned short vapour_at_Tp(const char* fluid, double T, double p, double* out, const VapourProperty& property)
{
    if (out == nullptr) {
        return VAPRIX::error;
    }
    return VAPRIX::run_export(
        [&] {
            const EquationsPtr record = VAPRIX::find_fluid(fluid);
            if (!record || (property.needs_eos && !record->eos) ||
                (property.slot != nullptr && !((*record).*property.slot))) {
                return VAPRIX::error;
            }
            double v = 0.0;
            if (VAPRIX::v_V_Tp(record, T, p, v) != VAPRIX::noError) {
                return VAPRIX::error;
            }
            return property.value(record, T, v, *out);
        },
        out);
}

} // namespace

extern "C" {

unsigned short DREL_Kappa(const char* fluid, double T, double p, double* ka)
{
    return vapour_at_Tp(fluid, T, p, ka, {VAPRIX::ka_V_Tv, nullptr, false});
}
unsigned short DREL_VS(const char* fluid, double T, double p, double* sn)
{
    return vapour_at_Tp(fluid, T, p, sn, {VAPRIX::sn_V_Tv, nullptr, false});
}
unsigned short DREL_cp(const char* fluid, double T, double p, double* cp)
{
    return vapour_at_Tp(fluid, T, p, cp, {VAPRIX::cp_V_Tv, nullptr, false});
}
unsigned short DREL_cv(const char* fluid, double T, double p, double* cv)
{
    return vapour_at_Tp(fluid, T, p, cv, {VAPRIX::cv_V_Tv, nullptr, false});
}
unsigned short DREL_Visc_V(const char* fluid, double T, double p, double* visc)
{
    return vapour_at_Tp(fluid, T, p, visc, {vapour_viscosity, &VAPRIX::Equations::visc_Tv_V, false});
}
unsigned short DREL_lambda_V(const char* fluid, double T, double p, double* cond)
{
    return vapour_at_Tp(fluid, T, p, cond, {vapour_conductivity, &VAPRIX::Equations::cond_Tv_V, false});
}
unsigned short DREL_h_V(const char* fluid, double T, double p, double* h)
{
    return vapour_at_Tp(fluid, T, p, h, {vapour_enthalpy, nullptr, true});
}
unsigned short DREL_s_V(const char* fluid, double T, double p, double* s)
{
    return vapour_at_Tp(fluid, T, p, s, {vapour_entropy, nullptr, true});
}

} // extern "C"
