// Two-phase temperature and volume by the two-dimensional Newton finder, and
// vapour temperature and volume by Newton iterations on the equation of state.

#include "FluidModels/TwoPropertyInversions.h"

#include "FluidModels/FastInversions.h"
#include "FluidModels/FluidEvaluation.h"
#include "FluidModels/FluidRootFinders.h"
#include "FluidModels/ForwardFunctions.h"
#include "FluidModels/Inversions.h"

#include <cmath>

namespace VAPRIX {

namespace {

using fluid_eval::curve;
using fluid_eval::finite;
using fluid_eval::kInf;

constexpr int kTwoPhaseIterations = 150;
constexpr int kVapourIterations = 100;
//! Iterations of the vapour Newton that take a quarter step.
constexpr int kVapourDamped = 10;
// Relative tolerance, applied to the steps in T and v and, where asked for, to the residuals.
constexpr double kVapourTol = 1e-9;
//! Lower pressure of the (h, s) start when the equation of state has no
//! finite lower pressure limit. Units: Pa.
constexpr double kFallbackLowPressure = 10.0;

using TwoPhaseFunction = ErrCodes (*)(const EquationsPtr&, double, double, double&, LineMemo&);

//! Two-phase state where F1 = t1 and F2 = t2, within the given box, from the
//! start one fifth into it.
ErrCodes two_phase_solve(const EquationsPtr& fluid, TwoPhaseFunction F1, TwoPhaseFunction F2, double t1, double t2,
                         double T_B, double T_D, double v_B, double v_D, double T_lower, double T_upper, double& T,
                         double& v)
{
    // T and v carry the start into the finder and the result out of it. With T_B = 300 and T_D =
    // 310 the start is 302; with v_B = 0.001 and v_D = 0.101 it is 0.021.
    T = T_B + (T_D - T_B) / 5.0;
    v = v_B + (v_D - v_B) / 5.0;
    // Both lambdas hold this one memo by reference, so F1 and F2 share it during a single solve
    // and nothing carries over to the next.
    LineMemo memo;
    const auto f1 = [&fluid, F1, &memo](const double& x, const double& y, double& out) {
        return F1(fluid, x, y, out, memo);
    };
    const auto f2 = [&fluid, F2, &memo](const double& x, const double& y, double& out) {
        return F2(fluid, x, y, out, memo);
    };
    return solve_newton_2d(f1, f2, t1, t2, T, T_lower, T_upper, v, v_B * kRangeLo, v_D * kRangeHi, kTwoPhaseIterations);
}

// Selects where the volume limits of the search box are read: at the saturation temperatures of
// the given pressure, or both at T_dew_min. The temperature limits come from the pressure in
// either case.
enum class DomeVolumes { at_pressure, at_lowest_dew_temperature };

//! Two-phase state at pressure p, the second property by F2.
ErrCodes two_phase_at_pressure(const EquationsPtr& fluid, TwoPhaseFunction F2, fast::Property property, double p,
                               double y, DomeVolumes volumes, const KnownSaturation& known, double& T, double& v)
{
    // The critical pressure itself is still accepted; anything above it has no two-phase state.
    if (!fluid || !fluid->eos || !finite(p, y) || !(p <= fluid->eos->get_p_crit())) {
        return error;
    }
    double T_D = 0.0;
    double T_B = 0.0;
    double p_D = known.p_D;
    double p_B = known.p_B;
    // NaN marks a temperature the caller does not know, so only then is the line searched. The dew
    // line has to come first, because the bubble search takes T_D and p_D as inputs.
    if (std::isfinite(known.T_D)) {
        T_D = known.T_D;
    } else if (const ErrCodes r = T_D_p(fluid, p, T_D, p_D); r != noError) {
        return r;
    }
    if (std::isfinite(known.T_B)) {
        T_B = known.T_B;
    } else if (const ErrCodes r = T_B_p(fluid, p, T_D, p_D, T_B, p_B); r != noError) {
        return r;
    }
    if (!fluid->bnd_v_T_D || !fluid->bnd_v_T_B) {
        return error;
    }
    const bool own = volumes == DomeVolumes::at_pressure;
    // The shortcut needs inversion aids and a fluid without two-phase equations of its own.
    // Entries of known may still be NaN here. If it returns false, the Newton search below takes
    // over. Tv_TP_px passes enthalpy as the property although its y is x; the test of own keeps
    // that call away from the shortcut.
    if (own && fluid->inversion_aids && !has_twophase_equations(fluid) &&
        fast::two_phase_state(*fluid->inversion_aids, property, p, y, T_B, T_D, {known.y_B, known.y_D, p_B, p_D}, T,
                              v)) {
        return noError;
    }
    double v_D = 0.0;
    double v_B = 0.0;
    if (const ErrCodes r = curve(*fluid->bnd_v_T_D, own ? T_D : fluid->T_dew_min, v_D); r != noError) {
        return r;
    }
    if (const ErrCodes r = curve(*fluid->bnd_v_T_B, own ? T_B : fluid->T_dew_min, v_B); r != noError) {
        return r;
    }
    // Pressure is the first equation with target p, F2 the second with target y. The temperature
    // limits are T_B and T_D scaled by kRangeLo and kRangeHi, so the box differs a little from the
    // start interval.
    return two_phase_solve(fluid, &p_TP_Tv, F2, p, y, T_B, T_D, v_B, v_D, T_B * kRangeLo, T_D * kRangeHi, T, v);
}

//! Two-phase state from two properties other than the pressure, searched over
//! the whole dome.
ErrCodes two_phase_over_dome(const EquationsPtr& fluid, TwoPhaseFunction F1, TwoPhaseFunction F2, double t1, double t2,
                             double& T, double& v)
{
    if (!fluid || !fluid->fluid || !finite(t1, t2) || !fluid->bnd_v_T_D || !fluid->bnd_v_T_B) {
        return error;
    }
    double v_D = 0.0;
    double v_B = 0.0;
    // With no pressure given there are no saturation temperatures to bound the search, so both
    // volume limits are read at T_dew_min and the temperature runs from there to T_crit. For 200
    // and 400 the start temperature is 240.
    if (const ErrCodes r = curve(*fluid->bnd_v_T_D, fluid->T_dew_min, v_D); r != noError) {
        return r;
    }
    if (const ErrCodes r = curve(*fluid->bnd_v_T_B, fluid->T_dew_min, v_B); r != noError) {
        return r;
    }
    const double T_dew_min = fluid->T_dew_min;
    const double T_crit = fluid->fluid->T_crit;
    return two_phase_solve(fluid, F1, F2, t1, t2, T_dew_min, T_crit, v_B, v_D, T_dew_min * kRangeLo, T_crit * kRangeHi,
                           T, v);
}

using EosProperty = ErrCodes (EquationOfState::*)(const double&, const double&, double&) const;

//! Equation-of-state property with a non-finite value reported as failure.
ErrCodes eos_value(const EquationOfState& eos, EosProperty property, double T, double v, double& out)
{
    return fluid_eval::checked_call([&] { return (eos.*property)(T, v, out); }, out);
}

//! Vapour state where the equation of state's properties `first` and `second`
//! reach (t1, t2). `residual_test` adds the residual tolerance to the step
//! tolerance of the convergence test.
ErrCodes vapour_solve(const EquationOfState& eos, EosProperty first, EosProperty second, double t1, double t2,
                      double T_start, double v_start, bool residual_test, double& T_out, double& v_out)
{
    // Floor for the volume iterates, tied to the critical volume, which holds the search on the
    // vapour side.
    const double lower = eos.get_v_crit() * kRangeLo;
    double T = T_start;
    double v = v_start;
    for (int i = 0; i < kVapourIterations; ++i) {
        double f1 = 0.0;
        double f2 = 0.0;
        // A failing equation-of-state call ends the solve with its own code, before T_out and
        // v_out are written here. Only running out of iterations sets them to infinity.
        if (const ErrCodes r = eos_value(eos, second, T, v, f2); r != noError) {
            return r;
        }
        if (const ErrCodes r = eos_value(eos, first, T, v, f1); r != noError) {
            return r;
        }
        // Forward differences: the temperature shift dT is absolute, the volume shift relative.
        // With dv = 0.001 a volume of 0.02 moves to 0.02002, so the shift scales with volumes that
        // span orders of magnitude.
        const double T_s = T + eos.dT;
        const double v_s = v + v * eos.dv;
        double f1T = 0.0;
        double f2T = 0.0;
        double f1v = 0.0;
        double f2v = 0.0;
        if (const ErrCodes r = eos_value(eos, first, T_s, v, f1T); r != noError) {
            return r;
        }
        if (const ErrCodes r = eos_value(eos, second, T_s, v, f2T); r != noError) {
            return r;
        }
        if (const ErrCodes r = eos_value(eos, first, T, v_s, f1v); r != noError) {
            return r;
        }
        if (const ErrCodes r = eos_value(eos, second, T, v_s, f2v); r != noError) {
            return r;
        }
        // Dividing by T_s - T instead of dT uses the shift that remains after rounding. The rows
        // of the matrix are the two properties, the columns T and v.
        const double a11 = (f1T - f1) / (T_s - T);
        const double a12 = (f1v - f1) / (v_s - v);
        const double a21 = (f2T - f2) / (T_s - T);
        const double a22 = (f2v - f2) / (v_s - v);
        double det = a11 * a22 - a12 * a21;
        // A nearly singular matrix would make the step blow up or divide by zero. Keeping the sign
        // of det keeps the direction of the step.
        if (std::fabs(det) < kRelFloor) {
            det = std::copysign(kRelFloor, det);
        }
        const double r1 = f1 - t1;
        const double r2 = f2 - t2;
        // Passes 0 to 10 move a quarter of the Newton step, later ones the whole step, since the
        // start can lie far from the solution. A full correction of 8 K from 500 K gives 498 K in
        // an early pass.
        const double damping = i <= kVapourDamped ? 0.25 : 1.0;
        // Cramer's rule for the 2 by 2 system. The residuals are value minus target, hence the
        // step is subtracted.
        const double T_n = T - damping * (r1 * a22 - r2 * a12) / det;
        const double v_n = v - damping * (a11 * r2 - a21 * r1) / det;
        // Compares the damped step, so in the early passes a small change may still stand for a
        // correction four times as large.
        bool done = rel_diff(T, T_n) < kVapourTol && rel_diff(v, v_n) < kVapourTol;
        if (done && residual_test) {
            // The residuals belong to (T, v), the point before the step, not to (T_n, v_n). The
            // floor avoids a division by zero where a property such as h or s passes through zero.
            done = std::fabs(r1) / std::fmax(std::fabs(f1), kRelFloor) < kVapourTol &&
                   std::fabs(r2) / std::fmax(std::fabs(f2), kRelFloor) < kVapourTol;
        }
        if (done) {
            T_out = T_n;
            v_out = v_n;
            return noError;
        }
        T = T_n;
        // A volume below the floor is replaced by the midpoint between the old volume and the
        // floor: with v = 0.006, lower = 0.004 and v_n = 0.001 the next v is 0.005. The
        // temperature has no such limit.
        v = v_n < lower ? (v + lower) / 2.0 : v_n;
    }
    T_out = kInf;
    v_out = kInf;
    return errNotConverged;
}

//! Vapour state at pressure p with the second property y of the equation of
//! state, started at the critical temperature on the ideal-gas volume.
ErrCodes vapour_at_pressure(const EquationsPtr& fluid, EosProperty y_property, fast::Property property, double p,
                            double y, double& T, double& v)
{
    if (!fluid || !fluid->eos || !finite(p, y)) {
        return error;
    }
    // The fast path is tried first; if it returns false, the full Newton solve runs from its own
    // start. Unlike the two-phase solver this one sets no upper limit on p.
    if (fluid->inversion_aids && fast::vapour_state(*fluid, *fluid->inversion_aids, property, p, y, T, v)) {
        return noError;
    }
    const EquationOfState& eos = *fluid->eos;
    const double T_crit = eos.get_T_crit();
    // The start volume is R T / p: with R = 200, T_crit = 400 and p = 1e5 it is 0.8. The residual
    // test is on, so a short step alone does not end the solve.
    return vapour_solve(eos, &EquationOfState::pressure, y_property, p, y, T_crit, eos.get_specific_R() * T_crit / p,
                        true, T, v);
}

} // namespace

// The public order is h, p, while the shared solver takes the pressure first.
ErrCodes Tv_TP_hp(const EquationsPtr& fluid, double h, double p, double& T, double& v)
{
    return two_phase_at_pressure(fluid, &h_TP_Tv, fast::Property::enthalpy, p, h, DomeVolumes::at_pressure,
                                 KnownSaturation{}, T, v);
}

ErrCodes Tv_TP_ps(const EquationsPtr& fluid, double p, double s, double& T, double& v)
{
    return two_phase_at_pressure(fluid, &s_TP_Tv, fast::Property::entropy, p, s, DomeVolumes::at_pressure,
                                 KnownSaturation{}, T, v);
}

ErrCodes Tv_TP_hp_known(const EquationsPtr& fluid, double h, double p, const KnownSaturation& known, double& T,
                        double& v)
{
    return two_phase_at_pressure(fluid, &h_TP_Tv, fast::Property::enthalpy, p, h, DomeVolumes::at_pressure, known, T,
                                 v);
}

ErrCodes Tv_TP_ps_known(const EquationsPtr& fluid, double p, double s, const KnownSaturation& known, double& T,
                        double& v)
{
    return two_phase_at_pressure(fluid, &s_TP_Tv, fast::Property::entropy, p, s, DomeVolumes::at_pressure, known, T, v);
}

// Takes the volume limits at T_dew_min, not at the saturation temperatures of p.
ErrCodes Tv_TP_px(const EquationsPtr& fluid, double p, double x, double& T, double& v)
{
    return two_phase_at_pressure(fluid, &x_TP_Tv, fast::Property::enthalpy, p, x,
                                 DomeVolumes::at_lowest_dew_temperature, KnownSaturation{}, T, v);
}

ErrCodes Tv_TP_hs(const EquationsPtr& fluid, double h, double s, double& T, double& v)
{
    return two_phase_over_dome(fluid, &h_TP_Tv, &s_TP_Tv, h, s, T, v);
}

ErrCodes Tv_TP_hx(const EquationsPtr& fluid, double h, double x, double& T, double& v)
{
    return two_phase_over_dome(fluid, &h_TP_Tv, &x_TP_Tv, h, x, T, v);
}

ErrCodes Tv_TP_sx(const EquationsPtr& fluid, double s, double x, double& T, double& v)
{
    return two_phase_over_dome(fluid, &s_TP_Tv, &x_TP_Tv, s, x, T, v);
}

ErrCodes Tv_V_hp(const EquationsPtr& fluid, double h, double p, double& T, double& v)
{
    return vapour_at_pressure(fluid, &EquationOfState::enthalpy, fast::Property::enthalpy, p, h, T, v);
}

ErrCodes Tv_V_ps(const EquationsPtr& fluid, double p, double s, double& T, double& v)
{
    return vapour_at_pressure(fluid, &EquationOfState::entropy, fast::Property::entropy, p, s, T, v);
}

// Has no pressure for the ideal-gas start, so it takes the mean of the lower limit and the
// critical pressure. With 1e5 and 5.9e6 that is 3e6, and R = 200 with T_crit = 400 gives a start
// volume of about 0.0267. There is no fast path, and convergence is judged by the steps alone.
ErrCodes Tv_V_hs(const EquationsPtr& fluid, double h, double s, double& T, double& v)
{
    if (!fluid || !fluid->eos || !finite(h, s)) {
        return error;
    }
    const EquationOfState& eos = *fluid->eos;
    const double T_crit = eos.get_T_crit();
    const double p_low = std::isfinite(eos.p_min) ? eos.p_min : kFallbackLowPressure;
    const double v_start = eos.get_specific_R() * T_crit / ((p_low + eos.get_p_crit()) / 2.0);
    return vapour_solve(eos, &EquationOfState::enthalpy, &EquationOfState::entropy, h, s, T_crit, v_start, false, T, v);
}

} // namespace VAPRIX
