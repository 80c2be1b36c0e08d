// Temperature at a given pressure and volume, and specific volume at a given
// temperature and pressure or quality, in each region.

#include "FluidModels/Inversions.h"

#include "FluidModels/FastInversions.h"
#include "FluidModels/FluidEvaluation.h"
#include "FluidModels/FluidRootFinders.h"
#include "FluidModels/ForwardFunctions.h"
#include "FluidModels/IsClose.h"
#include "FluidModels/PhaseFromPairs.h"

#include <algorithm>
#include <cmath>

namespace VAPRIX {

namespace {

using fluid_eval::checked;
using fluid_eval::curve;
using fluid_eval::finite;
using fluid_eval::kInf;

//! 2^-27: bubble and dew values this close count as one (no glide). Units: 1.
constexpr double kNoGlide = 7.450580596923828e-9;
//! A lever-rule volume whose quality is this close to the asked one is the
//! answer (the search would stop within its volume step of it). Units: 1.
constexpr double kLeverQualityTol = 1e-12;
//! Tolerance of the vapour Newton iterations on the equation of state. Units: 1.
constexpr double kVapourTol = 5e-10;

//! |a - b| / max(|a|, 2^-52) below 2^-13: the value lies on its line.
bool on_line(double a, double b)
{
    return rel_diff(a, b) < kStep13;
}

//! Prerequisites of the two-phase volumes at T: equation of state, finite
//! inputs, T_dew_min <= T <= T_crit (of the equation of state), both
//! saturated-volume slots.
bool two_phase_volume_ready(const EquationsPtr& fluid, double T, double y)
{
    return fluid && fluid->eos && finite(T, y) && T <= fluid->eos->get_T_crit() && T >= fluid->T_dew_min &&
           fluid->bnd_v_T_D && fluid->bnd_v_T_B;
}

//! Saturated volumes of the bubble and dew lines at T, summed together.
//! Units: m3/kg.
ErrCodes dome_volumes(const Equations& record, double T, double& v_B, double& v_D)
{
    static constexpr VaprixEquationPtr Equations::*kSlots[] = {&Equations::bnd_v_T_D, &Equations::bnd_v_T_B};
    double values[2] = {};
    if (const ErrCodes r = fluid_eval::lines(record, kSlots, 2, T, values); r != noError) {
        return r;
    }
    v_D = values[0];
    v_B = values[1];
    return noError;
}

//! Root of `residual` = target between the scan's start `from` and `to`:
//! `find_bracket` over 20 steps, then the regula falsi, lower end first.
ErrCodes bracket_and_solve(const ResidualFunction& residual, double target, double from, double to, double& x)
{
    double a = from;
    double b = to;
    if (const ErrCodes r = find_bracket(residual, target, a, b, 20); r != noError) {
        return r;
    }
    return solve_regula_falsi(residual, target, x, std::min(a, b), std::max(a, b), 100);
}

} // namespace

ErrCodes T_L_pv(const EquationsPtr& fluid, double p, double v, double& T)
{
    if (!fluid || !fluid->fluid || !fluid->p_Tv_L || !fluid->bnd_v_T_B || !finite(p, v)) {
        return error;
    }
    const Equations& record = *fluid;
    T = kInf;
    double T_up = 0.0;
    const ErrCodes r_up = p > record.fluid->p_crit ? T_C_p(fluid, p, T_up) : T_B_p(fluid, p, T_up);
    if (r_up != noError) {
        return r_up;
    }
    const double upper = std::min(T_up, record.T_max) * kRangeHi;
    double v_B0 = 0.0;
    if (const ErrCodes r = curve(*record.bnd_v_T_B, record.T_dew_min, v_B0); r != noError) {
        return r;
    }
    double T_lo = record.T_min_liq;
    if (v >= v_B0) {
        double T_bubble = 0.0;
        if (T_B_v(fluid, v, T_bubble) == noError) {
            T_lo = T_bubble;
        }
    }
    const double lower = T_lo * kRangeLo;
    const VaprixEquation& pressure = *record.p_Tv_L;
    const auto residual = [&pressure, v](const double& x, double& out) { return pressure.value(x, v, out); };
    return scan_and_solve(residual, p, lower, upper, T);
}

ErrCodes T_TP_pv(const EquationsPtr& fluid, double p, double v, double& T)
{
    if (!fluid || !fluid->eos || !finite(p, v) || !(p <= fluid->eos->get_p_crit())) {
        return error;
    }
    double T_D = 0.0;
    double T_B = 0.0;
    if (const ErrCodes r = T_D_p(fluid, p, T_D); r != noError) {
        return r;
    }
    if (const ErrCodes r = T_B_p(fluid, p, T_B); r != noError) {
        return r;
    }
    // Without glide one pressure has one two-phase temperature, whatever v is.
    T = (T_B + T_D) / 2.0;
    if (is_close(T_D, T_B, kNoGlide)) {
        return noError;
    }
    const auto residual = [&fluid, v](const double& x, double& out) { return p_TP_Tv(fluid, x, v, out); };
    return bracket_and_solve(residual, p, T_D * kRangeHi, T_B * kRangeLo, T);
}

ErrCodes T_TP_vx(const EquationsPtr& fluid, double v, double x, double& T)
{
    if (!fluid || !fluid->fluid || !finite(v, x)) {
        return error;
    }
    const double T_crit = fluid->fluid->T_crit;
    T = (fluid->T_dew_min + T_crit) / 2.0;
    const auto residual = [&fluid, v](const double& t, double& out) { return x_TP_Tv(fluid, t, v, out); };
    return solve_newton(residual, x, T, fluid->T_dew_min * kRangeLo, T_crit * kRangeHi, 50);
}

ErrCodes T_V_pv(const EquationsPtr& fluid, double p, double v, double& T)
{
    if (!fluid || !fluid->eos || !finite(p, v)) {
        return error;
    }
    const EquationOfState& eos = *fluid->eos;
    const double p_crit = eos.get_p_crit();
    double Tc = kInf;
    ErrCodes r_start = error;
    if (p >= (p_crit + fluid->p_min) / 4.0) {
        r_start = p < p_crit ? T_D_p(fluid, p, Tc) : T_C_p(fluid, p, Tc);
    }
    if (r_start != noError) {
        // Ideal gas.
        Tc = p * v / eos.get_specific_R();
    }
    for (int i = 0; i < 100; ++i) {
        const double p1 = fluid_eval::eos_pressure_value(eos, Tc, v);
        const double p2 = fluid_eval::eos_pressure_value(eos, Tc + eos.dT, v);
        const double slope = (p2 - p1) / eos.dT;
        const double damping = i <= 10 ? 0.25 : 1.0;
        const double Tn = Tc - (p1 - p) * damping / slope;
        if (rel_diff(Tc, Tn) < kVapourTol && std::fabs(p1 - p) / std::fmax(std::fabs(p1), kRelFloor) < kVapourTol) {
            T = Tn;
            return noError;
        }
        if (!std::isfinite(Tn)) {
            // A non-finite iterate never converges; end as after the limit.
            break;
        }
        Tc = Tn;
    }
    T = kInf;
    return errNotConverged;
}

ErrCodes T_pv(const EquationsPtr& fluid, double p, double v, double& T)
{
    Phase phase = unknown;
    if (const ErrCodes r = phase_pv(fluid, p, v, phase); r != noError) {
        return r;
    }
    switch (phase) {
    case liquid: return T_L_pv(fluid, p, v, T);
    case twophase: return T_TP_pv(fluid, p, v, T);
    default: return T_V_pv(fluid, p, v, T);
    }
}

ErrCodes v_L_Tp(const EquationsPtr& fluid, double T, double p, double& v)
{
    if (!fluid || !fluid->fluid || !fluid->p_Tv_L || !fluid->bnd_v_T_B || !finite(T, p)) {
        return error;
    }
    const Equations& record = *fluid;
    const BaseFluid& base = *record.fluid;
    v = kInf;
    double v_top = 0.0;
    if (T > base.T_crit) {
        v_top = base.v_crit;
        if (p > base.p_crit) {
            if (!record.bnd_p_T_C) {
                return error;
            }
            double p_C = 0.0;
            if (const ErrCodes r = curve(*record.bnd_p_T_C, T, p_C); r != noError) {
                return r;
            }
            if (on_line(p, p_C)) {
                v = base.v_crit;
                return noError;
            }
        }
    } else if (T > record.T_dew_min) {
        if (!record.bnd_p_T_B) {
            return error;
        }
        // The bubble point's pressure and volume, summed together.
        static constexpr VaprixEquationPtr Equations::*kSlots[] = {&Equations::bnd_p_T_B, &Equations::bnd_v_T_B};
        double bubble[2] = {};
        if (const ErrCodes r = fluid_eval::lines(record, kSlots, 2, T, bubble); r != noError) {
            return r;
        }
        const double p_B = bubble[0];
        const double v_B = bubble[1];
        v_top = v_B;
        if (on_line(p, p_B)) {
            v = v_B;
            return noError;
        }
    } else if (const ErrCodes r = curve(*record.bnd_v_T_B, T, v_top); r != noError) {
        return r;
    }
    const double lower = record.v_min * kRangeLo;
    const double upper = std::min(v_top, record.v_max) * kRangeHi;
    if (record.inversion_aids && fast::liquid_volume(*record.inversion_aids, T, p, lower, upper, v)) {
        return noError;
    }
    const VaprixEquation& pressure = *record.p_Tv_L;
    const auto residual = [&pressure, T](const double& x, double& out) { return pressure.value(T, x, out); };
    return scan_and_solve(residual, p, lower, upper, v);
}

ErrCodes v_TP_Tp(const EquationsPtr& fluid, double T, double p, double& v)
{
    if (!two_phase_volume_ready(fluid, T, p) || !(p <= fluid->eos->get_p_crit())) {
        return error;
    }
    double v_B = 0.0;
    double v_D = 0.0;
    if (const ErrCodes r = dome_volumes(*fluid, T, v_B, v_D); r != noError) {
        return r;
    }
    v = (v_B + v_D) / 2.0;
    if (is_close(v_D, v_B, kNoGlide)) {
        return noError;
    }
    const auto residual = [&fluid, T](const double& x, double& out) { return p_TP_Tv(fluid, T, x, out); };
    return bracket_and_solve(residual, p, v_D * kRangeHi, v_B * kRangeLo, v);
}

ErrCodes v_TP_Tx(const EquationsPtr& fluid, double T, double x, double& v)
{
    if (!two_phase_volume_ready(fluid, T, x)) {
        return error;
    }
    double v_B = 0.0;
    double v_D = 0.0;
    if (const ErrCodes r = dome_volumes(*fluid, T, v_B, v_D); r != noError) {
        return r;
    }
    // Where the quality of the dome is the lever rule of its volumes (no
    // two-phase surface, or one that agrees), the lever rule is the root: one
    // evaluation of the quality confirms it. Elsewhere the search.
    const double v_lever = v_B + x * (v_D - v_B);
    double x_lever = 0.0;
    if (x >= 0.0 && x <= 1.0 && x_TP_Tv(fluid, T, v_lever, x_lever) == noError &&
        std::fabs(x_lever - x) <= kLeverQualityTol) {
        v = v_lever;
        return noError;
    }
    v = v_B + (v_D - v_B) / 5.0;
    const auto residual = [&fluid, T](const double& y, double& out) { return x_TP_Tv(fluid, T, y, out); };
    return bracket_and_solve(residual, x, v_D * kRangeHi, v_B * kRangeLo, v);
}

ErrCodes v_V_Tp(const EquationsPtr& fluid, double T, double p, double& v)
{
    if (!fluid || !fluid->eos || !finite(T, p)) {
        return error;
    }
    if (fluid->inversion_aids && fast::vapour_volume(*fluid, *fluid->inversion_aids, T, p, v)) {
        return noError;
    }
    const EquationOfState& eos = *fluid->eos;
    const double v_crit = eos.get_v_crit();
    const double lower = v_crit * kRangeLo;
    double vc = p > eos.get_p_crit() ? v_crit : eos.get_specific_R() * T / p;
    for (int i = 0; i < 100; ++i) {
        const double p1 = fluid_eval::eos_pressure_value(eos, T, vc);
        const double step = vc * eos.dv;
        const double p2 = fluid_eval::eos_pressure_value(eos, T, vc + step);
        const double slope = (p2 - p1) / step;
        const double damping = i <= 10 ? 0.25 : 1.0;
        const double vn = vc - (p1 - p) * damping / slope;
        if (rel_diff(vc, vn) < kVapourTol && std::fabs(p1 - p) / std::fmax(std::fabs(p1), kRelFloor) < kVapourTol) {
            v = vn;
            return noError;
        }
        if (std::isnan(vn) || vn == kInf) {
            // Such an iterate never converges; end as after the limit.
            break;
        }
        vc = vn < lower ? (vc + lower) / 2.0 : vn;
    }
    v = kInf;
    return errNotConverged;
}

ErrCodes v_Tp(const EquationsPtr& fluid, double T, double p, double& v)
{
    Phase phase = unknown;
    if (const ErrCodes r = phase_Tp(fluid, T, p, phase); r != noError) {
        return r;
    }
    switch (phase) {
    case liquid: return v_L_Tp(fluid, T, p, v);
    case twophase: return v_TP_Tp(fluid, T, p, v);
    default: return v_V_Tp(fluid, T, p, v);
    }
}

} // namespace VAPRIX
