// Liquid temperature and volume from (h, p), (p, s) and (h, s): Newton
// iterations in (T, v) on the liquid surfaces with backward difference
// quotients.

#include "FluidModels/FastInversions.h"
#include "FluidModels/FluidEvaluation.h"
#include "FluidModels/FluidRootFinders.h"
#include "FluidModels/ForwardFunctions.h"
#include "FluidModels/Inversions.h"
#include "FluidModels/TwoPropertyInversions.h"

#include <algorithm>
#include <cmath>

namespace VAPRIX {

namespace {

using fluid_eval::curve;
using fluid_eval::kInf;
using fluid_eval::surface;

//! Convergence tolerance on T and on the density 1/v. Units: 1.
constexpr double kLiquidTol = 1e-9;
constexpr int kLiquidIterations = 200;
//! Iterations that take a quarter step.
constexpr int kDampedIterations = 20;

//! Backward temperature step (|T| + 2^-13) 2^-13. Units: K.
double temperature_step(double T)
{
    return (std::fabs(T) + kStep13) * kStep13;
}

//! Backward volume step 2^-13 / (|1/v| + 2^-13): relative 2^-13 in density. Units: m3/kg.
double volume_step(double v)
{
    return kStep13 / (std::fabs(1.0 / v) + kStep13);
}

//! One Newton step for the residuals (r1, r2) with Jacobian rows (a11, a12),
//! (a21, a22); a determinant below 2^-52 in magnitude keeps its sign at 2^-52.
void newton_step(double a11, double a12, double a21, double a22, double r1, double r2, double& dT, double& dv)
{
    double det = a11 * a22 - a12 * a21;
    if (std::fabs(det) < kRelFloor) {
        det = std::copysign(kRelFloor, det);
    }
    dT = (r1 * a22 - r2 * a12) / det;
    dv = (a11 * r2 - a21 * r1) / det;
}

bool converged(double T, double T_n, double v, double v_n)
{
    return rel_diff(T, T_n) < kLiquidTol && rel_diff(1.0 / v, 1.0 / v_n) < kLiquidTol;
}

//! Newton step (dT, dv) for f1(T, v) = t1 and f2(T, v) = t2 on two liquid
//! surfaces, with backward difference quotients: six surface evaluations.
ErrCodes liquid_newton_step(const VaprixEquation& f1, const VaprixEquation& f2, double t1, double t2, double T,
                            double v, double& dT, double& dv)
{
    double f1_0 = 0.0;
    double f2_0 = 0.0;
    if (const ErrCodes r = surface(f1, T, v, f1_0); r != noError) {
        return r;
    }
    if (const ErrCodes r = surface(f2, T, v, f2_0); r != noError) {
        return r;
    }
    const double hT = temperature_step(T);
    const double hv = volume_step(v);
    double f1_T = 0.0;
    double f2_T = 0.0;
    double f1_v = 0.0;
    double f2_v = 0.0;
    if (const ErrCodes r = surface(f2, T - hT, v, f2_T); r != noError) {
        return r;
    }
    if (const ErrCodes r = surface(f1, T - hT, v, f1_T); r != noError) {
        return r;
    }
    if (const ErrCodes r = surface(f2, T, v - hv, f2_v); r != noError) {
        return r;
    }
    if (const ErrCodes r = surface(f1, T, v - hv, f1_v); r != noError) {
        return r;
    }
    newton_step((f1_0 - f1_T) / hT, (f1_0 - f1_v) / hv, (f2_0 - f2_T) / hT, (f2_0 - f2_v) / hv, f1_0 - t1, f2_0 - t2,
                dT, dv);
    return noError;
}

//! The liquid surface of y and its bubble line.
struct LiquidProperty {
    VaprixEquationPtr Equations::*surface;
    VaprixEquationPtr Equations::*bubble_line;
    fast::Property property;
};

constexpr LiquidProperty kLiquidEnthalpy{&Equations::h_Tv_L, &Equations::bnd_h_T_B, fast::Property::enthalpy};
constexpr LiquidProperty kLiquidEntropy{&Equations::s_Tv_L, &Equations::bnd_s_T_B, fast::Property::entropy};

//! True when y lies in the gap between the liquid surface's value y_b at the
//! bubble point and the bubble line's own value there, on the side where the
//! surface has no liquid state at or below the bubble temperature (y above
//! y_b), up to the band in which the phase functions still call the state
//! liquid. The fitted surfaces and lines of a fluid need not meet exactly; such
//! a state is the saturated liquid at this pressure.
bool in_bubble_gap(const Equations& record, const LiquidProperty& which, double y, double y_b, double T_b)
{
    const VaprixEquationPtr& line = record.*which.bubble_line;
    double y_B = 0.0;
    if (!(y > y_b) || !line || fluid_eval::line(record, which.bubble_line, T_b, y_B) != noError) {
        return false;
    }
    return y <= y_B + std::fabs(y_B) * (kBubbleBand - 1.0);
}

//! Liquid state on the isobar p where the liquid surface of y reaches `y`.
ErrCodes liquid_on_isobar(const EquationsPtr& fluid, const LiquidProperty& which, double y, double p,
                          const KnownSaturation& known, double& T_out, double& v_out)
{
    if (!fluid) {
        return error;
    }
    const VaprixEquationPtr& y_slot = (*fluid).*which.surface;
    if (!fluid || !fluid->fluid || !fluid->eos || !fluid->p_Tv_L || !y_slot) {
        return error;
    }
    const Equations& record = *fluid;
    const VaprixEquation& y_L = *y_slot;
    const VaprixEquation& p_L = *record.p_Tv_L;

    // Boundary point of the isobar: bubble line below the critical pressure,
    // critical isochore above it.
    double T_b = 0.0;
    double v_b = 0.0;
    if (p < record.fluid->p_crit) {
        if (std::isfinite(known.T_B)) {
            T_b = known.T_B;
        } else if (const ErrCodes r = T_B_p(fluid, p, T_b); r != noError) {
            return r;
        }
        if (!record.bnd_v_T_B) {
            return error;
        }
        if (const ErrCodes r = fluid_eval::line(record, &Equations::bnd_v_T_B, T_b, v_b); r != noError) {
            return r;
        }
    } else {
        if (std::isfinite(known.T_C)) {
            T_b = known.T_C;
        } else if (const ErrCodes r = T_C_p(fluid, p, T_b); r != noError) {
            return r;
        }
        v_b = record.fluid->v_crit;
    }
    const double step = (T_b - record.T_min_liq) / 19.0;
    const double T_lowest = T_b - 20.0 * step;
    // A y below the lower bound of the boundary value by more than the
    // closeness band is neither the boundary point nor in the gap above it:
    // the fast solver goes first, and the boundary value is summed only if
    // it fails.
    double y_b_low = 0.0;
    double y_b_high = 0.0;
    const bool clearly_below =
        record.inversion_aids &&
        record.inversion_aids->liquid_starts.last_value_bounds(p, which.property, y_b_low, y_b_high) &&
        y_b_low - y >= kStep13 * std::fmax(std::fabs(y), kRelFloor);
    if (clearly_below &&
        fast::liquid_state(record, *record.inversion_aids, which.property, y, p, T_b, v_b, T_lowest, T_out, v_out)) {
        return noError;
    }
    // The surface's value at the boundary point: by its gradient form where
    // the fluid has one (the same series, summed without the general
    // transforms), else by the slot itself.
    double y_b = 0.0;
    const std::optional<SeriesGradient>* y_fast =
        record.inversion_aids
            ? &(which.property == fast::Property::enthalpy ? record.inversion_aids->h_L : record.inversion_aids->s_L)
            : nullptr;
    if (y_fast == nullptr || !*y_fast || !(*y_fast)->surface_value(T_b, v_b, y_b)) {
        if (const ErrCodes r = surface(y_L, T_b, v_b, y_b); r != noError) {
            return r;
        }
    }
    const bool below_critical = p < record.fluid->p_crit;
    if (rel_diff(y, y_b) < kStep13 || (below_critical && in_bubble_gap(record, which, y, y_b, T_b))) {
        T_out = T_b;
        v_out = v_b;
        return noError;
    }

    if (!clearly_below && record.inversion_aids &&
        fast::liquid_state(record, *record.inversion_aids, which.property, y, p, T_b, v_b, T_lowest, T_out, v_out)) {
        return noError;
    }

    // Scan down the isobar from the boundary for a sign change of y_L - y.
    // Result codes are not used: a failed volume shows as a non-finite
    // residual, which never makes a sign change.
    double T_prev = T_b;
    double v_prev = v_b;
    double r_prev = y_b - y;
    double T_next = T_b;
    double v_next = v_b;
    double r_next = r_prev;
    bool bracketed = false;
    for (int k = 1; k <= 20; ++k) {
        T_next = T_b - k * step;
        v_next = kInf;
        v_L_Tp(fluid, T_next, p, v_next);
        r_next = fluid_eval::surface_value(y_L, T_next, v_next) - y;
        if (r_next * r_prev < 0.0) {
            bracketed = true;
            break;
        }
        if (k < 20) {
            T_prev = T_next;
            v_prev = v_next;
            r_prev = r_next;
        }
    }
    if (!bracketed && r_next != 0.0) {
        T_out = kInf;
        v_out = kInf;
        return errNoRoot;
    }

    double T = (T_prev + T_next) / 2.0;
    double v = (v_prev + v_next) / 2.0;
    for (int j = 0; j < kLiquidIterations; ++j) {
        double dT = 0.0;
        double dv = 0.0;
        if (const ErrCodes r = liquid_newton_step(y_L, p_L, y, p, T, v, dT, dv); r != noError) {
            return r;
        }
        const double damping = j <= kDampedIterations ? 0.25 : 1.0;
        const double T_n = T - damping * dT;
        const double v_n = v - damping * dv;
        if (converged(T, T_n, v, v_n)) {
            T_out = T_n;
            v_out = v_n;
            return noError;
        }
        T = T_n;
        v = v_n;
    }
    T_out = kInf;
    v_out = kInf;
    return errNotConverged;
}

} // namespace

ErrCodes estimate_h_crit(const EquationsPtr& fluid, double& h_c)
{
    if (!fluid || !fluid->fluid) {
        return error;
    }
    const Equations& record = *fluid;
    const double T_crit = record.fluid->T_crit;
    const double T_1 = std::min(T_crit - record.dT_crt, record.T_max);
    const double T_2 = std::max(T_crit + record.dT_crt, record.T_min);
    double sum = 0.0;
    int count = 0;
    const auto add = [&sum, &count](const VaprixEquationPtr& slot, double T) {
        double h = 0.0;
        if (slot && curve(*slot, T, h) == noError) {
            sum += h;
            ++count;
        }
    };
    add(record.bnd_h_T_D, T_1);
    add(record.bnd_h_T_B, T_1);
    add(record.bnd_h_T_C, T_2);
    if (count == 0) {
        return error;
    }
    h_c = sum / count;
    return noError;
}

ErrCodes Tv_L_hp(const EquationsPtr& fluid, double h, double p, double& T, double& v)
{
    return liquid_on_isobar(fluid, kLiquidEnthalpy, h, p, KnownSaturation{}, T, v);
}

ErrCodes Tv_L_ps(const EquationsPtr& fluid, double p, double s, double& T, double& v)
{
    return liquid_on_isobar(fluid, kLiquidEntropy, s, p, KnownSaturation{}, T, v);
}

ErrCodes Tv_L_hp_known(const EquationsPtr& fluid, double h, double p, const KnownSaturation& known, double& T,
                       double& v)
{
    return liquid_on_isobar(fluid, kLiquidEnthalpy, h, p, known, T, v);
}

ErrCodes Tv_L_ps_known(const EquationsPtr& fluid, double p, double s, const KnownSaturation& known, double& T,
                       double& v)
{
    return liquid_on_isobar(fluid, kLiquidEntropy, s, p, known, T, v);
}

ErrCodes Tv_L_hs(const EquationsPtr& fluid, double h, double s, double& T_out, double& v_out)
{
    if (!fluid || !fluid->fluid || !fluid->eos || !fluid->h_Tv_L || !fluid->s_Tv_L) {
        return error;
    }
    const Equations& record = *fluid;
    const BaseFluid& base = *record.fluid;
    const VaprixEquation& h_L = *record.h_Tv_L;
    const VaprixEquation& s_L = *record.s_Tv_L;

    double h_c = 0.0;
    if (const ErrCodes r = estimate_h_crit(fluid, h_c); r != noError) {
        return r;
    }
    if (!record.bnd_h_T_B) {
        return error;
    }
    double h_B0 = 0.0;
    if (const ErrCodes r = curve(*record.bnd_h_T_B, record.T_dew_min, h_B0); r != noError) {
        return r;
    }

    // Start on the boundary curve of h; the box is bounded by it from below in
    // T and by its volume from above in v.
    double T_b = 0.0;
    double v_top = 0.0;
    if (h > h_c && record.bnd_h_T_C) {
        if (const ErrCodes r = T_C_h(fluid, h, T_b); r != noError) {
            return r;
        }
        v_top = base.v_crit;
    } else if (!record.bnd_v_T_B) {
        return error;
    } else if (h > h_B0) {
        if (const ErrCodes r = T_B_h(fluid, h, T_b); r != noError) {
            return r;
        }
        if (const ErrCodes r = curve(*record.bnd_v_T_B, T_b, v_top); r != noError) {
            return r;
        }
    } else {
        T_b = record.T_min_liq;
        if (const ErrCodes r = curve(*record.bnd_v_T_B, record.T_dew_min, v_top); r != noError) {
            return r;
        }
    }
    const double T_lo = T_b * kRangeLo;
    const double T_hi = record.T_max * kRangeHi;
    const double v_lo = record.v_min * kRangeLo;
    const double v_hi = v_top * kRangeHi;

    double T = T_b;
    double v = v_top;
    for (int i = 0; i < kLiquidIterations; ++i) {
        double dT = 0.0;
        double dv = 0.0;
        if (const ErrCodes r = liquid_newton_step(h_L, s_L, h, s, T, v, dT, dv); r != noError) {
            return r;
        }
        const double damping = i <= kDampedIterations ? 0.25 : 1.0;
        const double T_n = T - damping * dT;
        const double v_n = v - damping * dv;
        if (converged(T, T_n, v, v_n)) {
            T_out = T_n;
            v_out = v_n;
            return noError;
        }
        T = held_inside(T_n, T, T_lo, T_hi);
        v = held_inside(v_n, v, v_lo, v_hi);
    }
    T_out = kInf;
    v_out = kInf;
    return errNotConverged;
}

} // namespace VAPRIX
