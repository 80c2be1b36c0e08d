#include "FluidModels/DerivedProperties.h"

#include "FluidModels/FluidEvaluation.h"
#include "FluidModels/ForwardFunctions.h"
#include "FluidModels/Inversions.h"

#include <cmath>

namespace VAPRIX {

namespace {

using fluid_eval::checked;
using fluid_eval::kInf;

//! The pressure and enthalpy of one region with the difference steps that
//! lead away from its saturation boundary: the liquid towards lower T and
//! smaller v, the vapour towards higher T and larger v. Result codes of the
//! evaluations are not used; the values are taken as computed.
class RegionSurfaces {
public:
    //! Liquid surfaces p_Tv_L and h_Tv_L. A record without an equation of
    //! state takes the steps every equation of state is built with.
    static bool liquid(const EquationsPtr& fluid, RegionSurfaces& out)
    {
        if (!fluid || !fluid->p_Tv_L || !fluid->h_Tv_L) {
            return false;
        }
        out.fluid_ = &fluid;
        out.p_ = fluid->p_Tv_L.get();
        out.h_ = fluid->h_Tv_L.get();
        out.eos_ = nullptr;
        const double dT = fluid->eos ? fluid->eos->dT : kEosTemperatureStep;
        const double dv = fluid->eos ? fluid->eos->dv : kEosRelativeVolumeStep;
        out.dT_ = -dT;
        out.dv_ = -dv;
        return true;
    }

    //! The equation of state.
    static bool vapour(const EquationsPtr& fluid, RegionSurfaces& out)
    {
        if (!fluid || !fluid->eos) {
            return false;
        }
        out.fluid_ = &fluid;
        out.eos_ = fluid->eos.get();
        out.p_ = nullptr;
        out.h_ = nullptr;
        out.dT_ = fluid->eos->dT;
        out.dv_ = fluid->eos->dv;
        return true;
    }

    double p(double T, double v) const
    {
        return eos_ ? fluid_eval::eos_pressure_value(*eos_, T, v) : fluid_eval::surface_value(*p_, T, v);
    }
    double h(double T, double v) const
    {
        return eos_ ? fluid_eval::eos_enthalpy_value(*eos_, T, v) : fluid_eval::surface_value(*h_, T, v);
    }
    //! Volume at (T, p) in this region; +infinity when the inversion fails.
    double v_at(double T, double p) const
    {
        double v = kInf;
        if (eos_) {
            v_V_Tp(*fluid_, T, p, v);
        } else {
            v_L_Tp(*fluid_, T, p, v);
        }
        return v;
    }
    //! Signed temperature step. Units: K.
    double dT() const { return dT_; }
    //! Signed relative volume step. Units: 1.
    double dv() const { return dv_; }

private:
    const EquationsPtr* fluid_ = nullptr;
    const VaprixEquation* p_ = nullptr;
    const VaprixEquation* h_ = nullptr;
    const EquationOfState* eos_ = nullptr;
    double dT_ = 0.0;
    double dv_ = 0.0;
};

//! Isobaric difference quotient of h over the temperature step.
double isobaric_cp(const RegionSurfaces& region, double T, double v)
{
    const double p = region.p(T, v);
    const double T_s = T + region.dT();
    const double v_s = region.v_at(T_s, p);
    return (region.h(T_s, v_s) - region.h(T, v)) / (T_s - T);
}

//! Temperature derivative of u = h - p v at constant v.
double isochoric_cv(const RegionSurfaces& region, double T, double v)
{
    const double T_s = T + region.dT();
    const double h_0 = region.h(T, v);
    const double p_0 = region.p(T, v);
    return (region.h(T_s, v) - h_0) / (T_s - T) - v * (region.p(T_s, v) - p_0) / (T_s - T);
}

//! -(cp / cv) (dp/dv)_T, from which the isentropic exponent and the speed of
//! sound follow. Units: Pa kg/m3.
double isentropic_slope(const RegionSurfaces& region, double T, double v, double& p1)
{
    p1 = region.p(T, v);
    const double cp = isobaric_cp(region, T, v);
    const double cv = isochoric_cv(region, T, v);
    const double v_s = v + v * region.dv();
    return -(cp / cv) * (region.p(T, v_s) - p1) / (v_s - v);
}

using RegionFactory = bool (*)(const EquationsPtr&, RegionSurfaces&);

enum class Derived { cp, cv, ka, sn };

ErrCodes derived(const EquationsPtr& fluid, RegionFactory make, Derived which, double T, double v, double& out)
{
    RegionSurfaces region;
    if (!make(fluid, region) || !std::isfinite(T) || !std::isfinite(v)) {
        return error;
    }
    double value = 0.0;
    switch (which) {
    case Derived::cp: value = isobaric_cp(region, T, v); break;
    case Derived::cv: value = isochoric_cv(region, T, v); break;
    case Derived::ka: {
        double p1 = 0.0;
        const double slope = isentropic_slope(region, T, v, p1);
        value = slope * v / p1;
        break;
    }
    case Derived::sn: {
        double p1 = 0.0;
        const double w_sq = v * v * isentropic_slope(region, T, v, p1);
        if (!(w_sq > 0.0)) {
            // The pressure does not fall with v here: no real speed of sound.
            out = kInf;
            return error;
        }
        value = std::sqrt(w_sq);
        break;
    }
    }
    out = value;
    return checked(noError, value);
}

ErrCodes automatic(const EquationsPtr& fluid, Derived which, double T, double v, double& out)
{
    Phase phase = unknown;
    if (const ErrCodes r = phase_Tv(fluid, T, v, phase); r != noError) {
        return r;
    }
    switch (phase) {
    case liquid: return derived(fluid, &RegionSurfaces::liquid, which, T, v, out);
    case vapour: return derived(fluid, &RegionSurfaces::vapour, which, T, v, out);
    default: return errNotDefined;
    }
}

} // namespace

ErrCodes cp_L_Tv(const EquationsPtr& fluid, double T, double v, double& cp)
{
    return derived(fluid, &RegionSurfaces::liquid, Derived::cp, T, v, cp);
}

ErrCodes cp_V_Tv(const EquationsPtr& fluid, double T, double v, double& cp)
{
    return derived(fluid, &RegionSurfaces::vapour, Derived::cp, T, v, cp);
}

ErrCodes cp_Tv(const EquationsPtr& fluid, double T, double v, double& cp)
{
    return automatic(fluid, Derived::cp, T, v, cp);
}

ErrCodes cv_L_Tv(const EquationsPtr& fluid, double T, double v, double& cv)
{
    return derived(fluid, &RegionSurfaces::liquid, Derived::cv, T, v, cv);
}

ErrCodes cv_V_Tv(const EquationsPtr& fluid, double T, double v, double& cv)
{
    return derived(fluid, &RegionSurfaces::vapour, Derived::cv, T, v, cv);
}

ErrCodes cv_Tv(const EquationsPtr& fluid, double T, double v, double& cv)
{
    return automatic(fluid, Derived::cv, T, v, cv);
}

ErrCodes ka_L_Tv(const EquationsPtr& fluid, double T, double v, double& ka)
{
    return derived(fluid, &RegionSurfaces::liquid, Derived::ka, T, v, ka);
}

ErrCodes ka_V_Tv(const EquationsPtr& fluid, double T, double v, double& ka)
{
    return derived(fluid, &RegionSurfaces::vapour, Derived::ka, T, v, ka);
}

ErrCodes ka_Tv(const EquationsPtr& fluid, double T, double v, double& ka)
{
    return automatic(fluid, Derived::ka, T, v, ka);
}

ErrCodes sn_L_Tv(const EquationsPtr& fluid, double T, double v, double& sn)
{
    return derived(fluid, &RegionSurfaces::liquid, Derived::sn, T, v, sn);
}

ErrCodes sn_V_Tv(const EquationsPtr& fluid, double T, double v, double& sn)
{
    return derived(fluid, &RegionSurfaces::vapour, Derived::sn, T, v, sn);
}

ErrCodes sn_Tv(const EquationsPtr& fluid, double T, double v, double& sn)
{
    return automatic(fluid, Derived::sn, T, v, sn);
}

} // namespace VAPRIX
