#include "FluidModels/FastInversions.h"

#include "FluidModels/FluidRootFinders.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace VAPRIX {
namespace fast {

namespace {

//! Iterations before a fast path gives up; from its starts Newton's method
//! needs two to six.
constexpr int kIterations = 24;
//! Residual tolerance of the line and two-phase searches. Units: 1.
constexpr double kResidualTol = 1e-9;
//! Tolerances of the vapour searches on the equation of state. Units: 1.
constexpr double kVolumeTol = 5e-10;
constexpr double kVapourTol = 1e-9;
//! Step tolerance of the liquid searches (T and density). Units: 1.
constexpr double kLiquidTol = 1e-9;
//! Newton step below which a liquid volume is the root. Units: 1.
constexpr double kLiquidVolumeStep = 1e-11;
//! Isobars of the start tables (about 6 % apart in pressure for R744) and
//! states per isobar.
constexpr int kIsobars = 64;
constexpr int kIsobarSamples = 40;
//! States per isobar evenly spaced in h and in s, for the starts of the
//! (h, p) and (p, s) inversions.
constexpr int kEvenSamples = 48;
//! Newton steps that refine a state of an isobar at load, and the relative
//! step after which it is the state to rounding (its error then about the
//! square of the step).
constexpr int kRefineIterations = 40;
constexpr double kRefineStep = 1e-7;

//! |r| relative to max(|f|, 2^-52) below `tol`.
bool relative_residual_small(double r, double f, double tol)
{
    return relative_to(r, f) < tol;
}

//! |r| below `tol` absolutely or relative to max(|f|, 2^-52).
bool residual_small(double r, double f, double tol)
{
    return std::fabs(r) < tol || relative_residual_small(r, f, tol);
}

//! Newton step (dT, dv) of the residuals (r1, r2) with the Jacobian rows
//! (a11, a12), (a21, a22); false for a singular or non-finite system.
bool newton_step(double a11, double a12, double a21, double a22, double r1, double r2, double& dT, double& dv)
{
    const double det = a11 * a22 - a12 * a21;
    if (!std::isfinite(det) || std::fabs(det) < kRelFloor) {
        return false;
    }
    dT = (r1 * a22 - r2 * a12) / det;
    dv = (a11 * r2 - a21 * r1) / det;
    return std::isfinite(dT) && std::isfinite(dv);
}

//! A curve's value and slope at T. Units: those of the curve, per K.
struct Point1 {
    double f = 0.0;
    double f_T = 0.0;
};

bool at(const std::optional<SeriesGradient>& curve, double T, Point1& out)
{
    return curve && curve->curve(T, out.f, out.f_T);
}

//! A surface's value and slopes at (T, v). Units: those of the surface, per
//! K and per m3/kg.
struct Point2 {
    double f = 0.0;
    double f_T = 0.0;
    double f_v = 0.0;
};

bool at(const std::optional<SeriesGradient>& surface, double T, double v, Point2& out)
{
    return surface && surface->surface(T, v, out.f, out.f_T, out.f_v);
}

//! Relative step below which the last Jacobian serves the next step too:
//! so close to the root the slopes change by less than the step, and the
//! steps still shrink by orders of magnitude each. Units: 1.
constexpr double kReuseJacobian = 1e-4;
//! A step with kept slopes that is not at least this much smaller than the
//! step before it shows slopes too far off: the next point evaluates its own.
constexpr double kChordContraction = 0.1;

//! A surface at (T, v): value and slopes, or near the root the value alone
//! with the slopes of the previous point kept.
bool surface_at(const SeriesGradient& surface, double T, double v, bool near_root, Point2& out)
{
    return near_root ? surface.surface_value(T, v, out.f) : surface.surface(T, v, out.f, out.f_T, out.f_v);
}

//! Newton iteration for the surfaces f1 = t1, f2 = t2. Each `step` evaluates
//! both at (T, v) and gives their values in `a`, `b` and the next iterate.
//! Close to the root it evaluates the values alone and keeps the slopes of
//! the previous point (a chord step, as cheap as half a Newton step).
//! `shared` tells that the surfaces share their basis (decided when the
//! fluid loads).
class SurfaceNewton {
public:
    SurfaceNewton(const SeriesGradient& f1, const SeriesGradient& f2, double t1, double t2, bool shared)
        : f1_(f1),
          f2_(f2),
          t1_(t1),
          t2_(t2),
          shared_(shared)
    {}

    //! Takes the slopes of a start table's interpolation, the inverse of the
    //! Jacobian, for the steps near the start, which then evaluate the
    //! values alone: the start lies so close to the root that the
    //! interpolated slopes serve as well as those of a point there.
    //! `pressure_first` tells whether f1 is the pressure (else f2 is).
    void start_with_slopes(const IsobarStartTable::Slopes& s, bool pressure_first)
    {
        if (!(std::isfinite(s.T_p) && std::isfinite(s.T_y) && std::isfinite(s.v_p) && std::isfinite(s.v_y))) {
            return;
        }
        // Rows of d(T, v)/d(f1, f2).
        inverse_ = pressure_first ? Inverse{s.T_p, s.T_y, s.v_p, s.v_y} : Inverse{s.T_y, s.T_p, s.v_y, s.v_p};
        has_inverse_ = true;
        near_root_ = true;
    }

    //! False when an evaluation fails or the system is singular.
    bool step(double T, double v, double& T_n, double& v_n)
    {
        if (!evaluate(T, v)) {
            return false;
        }
        double dT = 0.0;
        double dv = 0.0;
        const double r1 = a.f - t1_;
        const double r2 = b.f - t2_;
        if (near_root_ && has_inverse_) {
            // The slopes of the start: the step without a solve.
            dT = inverse_.T_1 * r1 + inverse_.T_2 * r2;
            dv = inverse_.v_1 * r1 + inverse_.v_2 * r2;
            if (!(std::isfinite(dT) && std::isfinite(dv))) {
                return false;
            }
        } else if (!newton_step(a.f_T, a.f_v, b.f_T, b.f_v, r1, r2, dT, dv)) {
            return false;
        }
        T_n = T - dT;
        v_n = v - dv;
        // Slopes kept from elsewhere serve while the steps shrink fast; else
        // the next point evaluates its own.
        const double T_size = std::fabs(dT) / std::fabs(T);
        const double v_size = std::fabs(dv) / std::fabs(v);
        const double size = T_size > v_size ? T_size : v_size;
        near_root_ = size < kReuseJacobian && !(near_root_ && size > kChordContraction * last_size_);
        last_size_ = size;
        return true;
    }

    Point2 a;
    Point2 b;

private:
    //! Both surfaces at (T, v) into `a` and `b`; surfaces of the same axes
    //! and sizes share their Chebyshev terms and are summed in one pass.
    //! A point with its own slopes ends the use of the start's slopes.
    bool evaluate(double T, double v)
    {
        has_inverse_ = has_inverse_ && near_root_;
        if (!shared_) {
            return surface_at(f1_, T, v, near_root_, a) && surface_at(f2_, T, v, near_root_, b);
        }
        if (!f1_.basis(T, v, !near_root_, basis_)) {
            return false;
        }
        if (near_root_) {
            return f1_.surface_pair_value(basis_, f2_, a.f, b.f);
        }
        return f1_.surface_pair(basis_, f2_, a.f, a.f_T, a.f_v, b.f, b.f_T, b.f_v);
    }

    //! d(T, v)/d(f1, f2) from a start table. Units: K and m3/kg per unit of
    //! f1 and of f2.
    struct Inverse {
        double T_1 = 0.0;
        double T_2 = 0.0;
        double v_1 = 0.0;
        double v_2 = 0.0;
    };

    const SeriesGradient& f1_;
    const SeriesGradient& f2_;
    double t1_;
    double t2_;
    bool near_root_ = false;
    bool shared_ = false;
    bool has_inverse_ = false;
    Inverse inverse_;
    //! Relative size of the last step. Units: 1.
    double last_size_ = std::numeric_limits<double>::infinity();
    SeriesGradient::Basis basis_;
};

//! Line values wanted at one temperature (at most
//! `SeriesGradient::kMaxCurves`), summed in one pass where the lines share
//! their axis.
class LineBatch {
public:
    //! `curve` at the temperature of `evaluate` into `out`.
    void add(const SeriesGradient& curve, double& out)
    {
        if (count_ == SeriesGradient::kMaxCurves) {
            overfull_ = true;
            return;
        }
        curves_[count_] = &curve;
        outs_[count_] = &out;
        ++count_;
    }

    //! False when a value fails (or more lines were added than it holds).
    bool evaluate(double T) const
    {
        if (overfull_) {
            return false;
        }
        if (count_ == 0) {
            return true;
        }
        double values[SeriesGradient::kMaxCurves];
        if (!SeriesGradient::curve_values(T, curves_.data(), count_, values)) {
            return false;
        }
        for (int k = 0; k < count_; ++k) {
            *outs_[k] = values[k];
        }
        return true;
    }

private:
    std::array<const SeriesGradient*, SeriesGradient::kMaxCurves> curves_{};
    std::array<double*, SeriesGradient::kMaxCurves> outs_{};
    int count_ = 0;
    bool overfull_ = false;
};

//! Value of a lever-rule two-phase property y = y_B + x (y_D - y_B) and its
//! derivatives in T and v, with x = (v - v_B) / (v_D - v_B).
struct Lever {
    double y = 0.0;
    double y_T = 0.0;
    double y_v = 0.0;
};

Lever lever(const Point1& y_B, const Point1& y_D, const Point1& v_B, const Point1& v_D, double v)
{
    const double dv = v_D.f - v_B.f;
    const double x = (v - v_B.f) / dv;
    const double x_T = (-v_B.f_T - x * (v_D.f_T - v_B.f_T)) / dv;
    const double x_v = 1.0 / dv;
    const double dy = y_D.f - y_B.f;
    return {y_B.f + x * dy, y_B.f_T + x * (y_D.f_T - y_B.f_T) + x_T * dy, x_v * dy};
}

} // namespace

bool line_temperature(const SeriesGradient& line, const LineStartTable& table, double target, double& T_out,
                      double* value)
{
    double T = 0.0;
    double T_a = 0.0;
    double T_b = 0.0;
    if (!table.start(target, T, T_a, T_b)) {
        return false;
    }
    // The root lies between the two samples; iterates may not leave them by
    // more than one spacing.
    const double margin = T_b - T_a;
    // The interpolated start usually passes the test at once: one value.
    double f = 0.0;
    if (!line.curve_value(T, f)) {
        return false;
    }
    if (residual_small(f - target, f, kResidualTol)) {
        T_out = T;
        if (value != nullptr) {
            *value = f;
        }
        return true;
    }
    for (int i = 0; i < kIterations; ++i) {
        double f_T = 0.0;
        if (!line.curve(T, f, f_T)) {
            return false;
        }
        const double r = f - target;
        if (residual_small(r, f, kResidualTol)) {
            T_out = T;
            if (value != nullptr) {
                *value = f;
            }
            return true;
        }
        if (f_T == 0.0) {
            return false;
        }
        T -= r / f_T;
        if (!(T >= T_a - margin && T <= T_b + margin)) {
            return false;
        }
    }
    return false;
}

bool vapour_volume(const Equations& record, const InversionAids& aids, double T, double p, double& v_out)
{
    if (!aids.p_E || !record.eos) {
        return false;
    }
    const EquationOfState& eos = *record.eos;
    const double v_crit = eos.get_v_crit();
    const double lower = v_crit * kRangeLo;
    double v = p > eos.get_p_crit() ? v_crit : eos.get_specific_R() * T / p;
    double v_table = 0.0;
    if (aids.vapour_starts.volume(p, T, v_table) && v_table > lower) {
        v = v_table;
    }
    // T stays fixed: the pressure surface is summed over its T terms once.
    SeriesGradient::Isoline isotherm;
    if (!aids.p_E->isoline(T, isotherm)) {
        return false;
    }
    Point2 pv;
    for (int i = 0; i < kIterations; ++i) {
        if (!isotherm.value(v, pv.f, pv.f_v) || pv.f_v == 0.0) {
            return false;
        }
        const double p1 = pv.f;
        // Newton's step in the density 1/v: the gas pressure is concave in
        // the density, so from the ideal-gas start (too low a density) the
        // steps approach the root from below and never overshoot into the
        // loop of the surface between the vapour and the liquid.
        // 1 / (1 / v + (p1 - p) / (v^2 dp/dv)) with one division.
        const double v_slope = v * pv.f_v;
        const double v_n = v * v_slope / (v_slope + (p1 - p));
        if (rel_diff(v, v_n) < kVolumeTol && relative_residual_small(p1 - p, p1, kVolumeTol)) {
            v_out = v_n;
            return true;
        }
        if (!std::isfinite(v_n)) {
            return false;
        }
        v = v_n < lower ? (v + lower) / 2.0 : v_n;
    }
    return false;
}

bool liquid_volume(const InversionAids& aids, double T, double p, double lower, double upper, double& v_out)
{
    if (!aids.p_L || !(lower < upper)) {
        return false;
    }
    double v = upper / kRangeHi;
    double v_table = 0.0;
    if (aids.liquid_starts.volume(p, T, v_table) && v_table > lower && v_table < upper) {
        v = v_table;
    }
    SeriesGradient::Isoline isotherm;
    if (!aids.p_L->isoline(T, isotherm)) {
        return false;
    }
    Point2 pv;
    for (int i = 0; i < kIterations; ++i) {
        if (!isotherm.value(v, pv.f, pv.f_v) || !(pv.f_v < 0.0)) {
            return false;
        }
        const double step = (pv.f - p) / pv.f_v;
        const double v_n = v - step;
        if (std::fabs(step) <= kLiquidVolumeStep * std::fabs(v)) {
            if (!(v_n >= lower && v_n <= upper)) {
                return false;
            }
            v_out = v_n;
            return true;
        }
        v = held_inside(v_n, v, lower, upper);
    }
    return false;
}

bool liquid_state(const Equations& record, const InversionAids& aids, Property property, double y, double p, double T_b,
                  double v_b, double T_lowest, double& T_out, double& v_out)
{
    const std::optional<SeriesGradient>& y_L = property == Property::enthalpy ? aids.h_L : aids.s_L;
    if (!y_L || !aids.p_L) {
        return false;
    }
    // The box of the iterates: the scanned temperatures, and volumes from the
    // record's smallest to the boundary point's.
    const double v_lo = record.v_min * kRangeLo;
    const double v_hi = v_b * kRangeHi;
    double T = T_b;
    double v = v_b;
    double T_table = 0.0;
    double v_table = 0.0;
    IsobarStartTable::Slopes slopes;
    bool has_slopes = false;
    SurfaceNewton newton(*y_L, *aids.p_L, y, p, aids.liquid_basis_shared);
    if (aids.liquid_starts.start(p, property, y, T_table, v_table, &slopes, &has_slopes) && T_table >= T_lowest &&
        T_table <= T_b) {
        T = T_table;
        v = std::fmin(v_table, v_hi);
        if (has_slopes && v == v_table) {
            newton.start_with_slopes(slopes, false);
        }
    }
    for (int i = 0; i < kIterations; ++i) {
        double T_n = 0.0;
        double v_n = 0.0;
        if (!newton.step(T, v, T_n, v_n)) {
            return false;
        }
        if (rel_diff(T, T_n) < kLiquidTol && rel_diff(1.0 / v, 1.0 / v_n) < kLiquidTol) {
            if (!(T_n >= T_lowest && T_n <= T_b && v_n > 0.0)) {
                return false;
            }
            T_out = T_n;
            v_out = v_n;
            return true;
        }
        T = held_inside(T_n, T, T_lowest, T_b);
        v = held_inside(v_n, v, v_lo, v_hi);
    }
    return false;
}

bool vapour_state(const Equations& record, const InversionAids& aids, Property property, double p, double y,
                  double& T_out, double& v_out)
{
    const std::optional<SeriesGradient>& y_E = property == Property::enthalpy ? aids.h_E : aids.s_E;
    if (!y_E || !aids.p_E || !record.eos) {
        return false;
    }
    const EquationOfState& eos = *record.eos;
    const double lower = eos.get_v_crit() * kRangeLo;
    // Start from the start table; else on the line that bounds the vapour at
    // this pressure: the dew line below the critical pressure, the critical
    // isochore above it; else as the search starts.
    double T = 0.0;
    double v = 0.0;
    IsobarStartTable::Slopes slopes;
    bool has_slopes = false;
    SurfaceNewton newton(*aids.p_E, *y_E, p, y, aids.eos_basis_shared);
    if (aids.vapour_starts.start(p, property, y, T, v, &slopes, &has_slopes)) {
        if (has_slopes && v >= lower) {
            newton.start_with_slopes(slopes, true);
        }
        v = std::fmax(v, lower);
    } else {
        T = eos.get_T_crit();
        v = eos.get_specific_R() * T / p;
        double T_line = 0.0;
        Point1 v_line;
        if (p < eos.get_p_crit()) {
            if (aids.p_D && line_temperature(*aids.p_D, aids.start_p_D, p, T_line) && at(aids.v_D, T_line, v_line)) {
                T = T_line;
                v = v_line.f;
            }
        } else if (aids.p_C && line_temperature(*aids.p_C, aids.start_p_C, p, T_line)) {
            T = T_line;
            v = eos.get_v_crit();
        }
    }
    for (int i = 0; i < kIterations; ++i) {
        double T_n = 0.0;
        double v_n = 0.0;
        if (!newton.step(T, v, T_n, v_n)) {
            return false;
        }
        const Point2& pv = newton.a;
        const Point2& yv = newton.b;
        if (rel_diff(T, T_n) < kVapourTol && rel_diff(v, v_n) < kVapourTol &&
            relative_residual_small(pv.f - p, pv.f, kVapourTol) &&
            relative_residual_small(yv.f - y, yv.f, kVapourTol)) {
            T_out = T_n;
            v_out = v_n;
            return true;
        }
        if (!(T_n > 0.0)) {
            return false;
        }
        T = T_n;
        // The volume stays above the search's lower volume; a step past the
        // line of the start is halved so that it cannot jump onto another
        // root (at most half the volume per step).
        v = v_n < lower ? (v + lower) / 2.0 : (v_n < 0.5 * v ? 0.5 * v : v_n);
    }
    return false;
}

bool two_phase_state(const InversionAids& aids, Property property, double p, double y, double T_B, double T_D,
                     const KnownLineValues& known, double& T_out, double& v_out)
{
    const double y_B_known = known.y_B;
    const double y_D_known = known.y_D;
    const std::optional<SeriesGradient>& y_Bc = property == Property::enthalpy ? aids.h_B : aids.s_B;
    const std::optional<SeriesGradient>& y_Dc = property == Property::enthalpy ? aids.h_D : aids.s_D;
    if (!y_Bc || !y_Dc || !aids.p_B || !aids.p_D || !aids.v_B || !aids.v_D) {
        return false;
    }
    // Start: the quality that the lever rule gives y at the bubble
    // temperature, and the temperature that far along the glide. Without
    // glide this is the state itself, which values alone confirm.
    // The line values the phase test found serve where they belong to the
    // temperature asked for: the dew value at T_D is the one at T_B without
    // glide. The lines' values at one temperature are summed in one pass.
    Point1 y_B;
    Point1 y_D;
    double v_B_bubble = 0.0;
    double v_D_dew = 0.0;
    const bool bubble_known = std::isfinite(y_B_known);
    const bool dew_known = std::isfinite(y_D_known) && T_D == T_B;
    y_B.f = y_B_known;
    y_D.f = y_D_known;
    LineBatch at_bubble;
    at_bubble.add(*aids.v_B, v_B_bubble);
    if (!bubble_known) {
        at_bubble.add(*y_Bc, y_B.f);
    }
    if (!dew_known) {
        at_bubble.add(*y_Dc, y_D.f);
    }
    LineBatch at_dew;
    (T_D == T_B ? at_bubble : at_dew).add(*aids.v_D, v_D_dew);
    if (!at_bubble.evaluate(T_B) || !at_dew.evaluate(T_D) || y_D.f == y_B.f) {
        return false;
    }
    const double T_lower = T_B * kRangeLo;
    const double T_upper = T_D * kRangeHi;
    const double v_lower = v_B_bubble * kRangeLo;
    const double v_upper = v_D_dew * kRangeHi;
    const auto inside = [&](double T, double v) {
        return T >= T_lower && T <= T_upper && v >= v_lower && v <= v_upper;
    };
    const double x0 = (y - y_B.f) / (y_D.f - y_B.f);
    double T = T_B + x0 * (T_D - T_B);
    Point1 p_B;
    Point1 p_D;
    Point1 v_B;
    Point1 v_D;
    // Without glide T is the bubble and the dew temperature: the line
    // pressures there may be known, and the line volumes are.
    v_B.f = v_B_bubble;
    v_D.f = v_D_dew;
    LineBatch at_start;
    if (T != T_B) {
        at_start.add(*y_Bc, y_B.f);
        at_start.add(*y_Dc, y_D.f);
        at_start.add(*aids.v_B, v_B.f);
    }
    if (T != T_D) {
        at_start.add(*aids.v_D, v_D.f);
    }
    p_B.f = known.p_B;
    p_D.f = known.p_D;
    LineBatch pressures;
    if (!(T == T_B && std::isfinite(known.p_B))) {
        pressures.add(*aids.p_B, p_B.f);
    }
    if (!(T == T_D && std::isfinite(known.p_D))) {
        pressures.add(*aids.p_D, p_D.f);
    }
    if (!at_start.evaluate(T) || !pressures.evaluate(T) || v_D.f == v_B.f) {
        return false;
    }
    double v = v_B.f + x0 * (v_D.f - v_B.f);
    {
        // The lever rule's values alone (as `lever` gives them) for the
        // check of the start.
        const double x = (v - v_B.f) / (v_D.f - v_B.f);
        const double p_lever = p_B.f + x * (p_D.f - p_B.f);
        const double y_lever = y_B.f + x * (y_D.f - y_B.f);
        if (residual_small(p_lever - p, p_lever, kResidualTol) && residual_small(y_lever - y, y_lever, kResidualTol)) {
            if (!inside(T, v)) {
                return false;
            }
            T_out = T;
            v_out = v;
            return true;
        }
    }
    for (int i = 0; i < kIterations; ++i) {
        if (!at(aids.p_B, T, p_B) || !at(aids.p_D, T, p_D) || !at(aids.v_B, T, v_B) || !at(aids.v_D, T, v_D) ||
            !at(y_Bc, T, y_B) || !at(y_Dc, T, y_D) || v_D.f == v_B.f) {
            return false;
        }
        const Lever f1 = lever(p_B, p_D, v_B, v_D, v);
        const Lever f2 = lever(y_B, y_D, v_B, v_D, v);
        const double r1 = f1.y - p;
        const double r2 = f2.y - y;
        if (residual_small(r1, f1.y, kResidualTol) && residual_small(r2, f2.y, kResidualTol)) {
            if (!inside(T, v)) {
                return false;
            }
            T_out = T;
            v_out = v;
            return true;
        }
        double dT = 0.0;
        double dv = 0.0;
        if (!newton_step(f1.y_T, f1.y_v, f2.y_T, f2.y_v, r1, r2, dT, dv)) {
            return false;
        }
        T -= dT;
        v -= dv;
        if (!inside(T, v)) {
            return false;
        }
    }
    return false;
}

namespace {

//! dT/dy and dv/dy along an isobar (dp = 0, dy = 1) from the slopes of the
//! surfaces p (f1) and y (f2) at one point.
IsobarStartTable::Slope slope_along_isobar(const Point2& f1, const Point2& f2)
{
    const double det = f1.f_T * f2.f_v - f1.f_v * f2.f_T;
    return {-f1.f_v / det, f1.f_T / det};
}

//! The state of the isobar p where `y_surface` reaches y, by Newton's method
//! on the surfaces p and y from (T, v), within [T_low, T_high], with the
//! slopes along the isobar at the last point evaluated (one step below
//! kRefineStep away, so the slopes hold to about that). Newton's error after
//! a step is about the square of the step's, so such a step leaves the
//! state to rounding. False when it does not settle there.
bool isobar_state(const SeriesGradient& p_surface, const SeriesGradient& y_surface, double p, double y, double T_low,
                  double T_high, double& T, double& v, IsobarStartTable::Slope& slope)
{
    for (int i = 0; i < kRefineIterations; ++i) {
        Point2 f1;
        Point2 f2;
        double dT = 0.0;
        double dv = 0.0;
        if (!p_surface.surface(T, v, f1.f, f1.f_T, f1.f_v) || !y_surface.surface(T, v, f2.f, f2.f_T, f2.f_v) ||
            !newton_step(f1.f_T, f1.f_v, f2.f_T, f2.f_v, f1.f - p, f2.f - y, dT, dv)) {
            return false;
        }
        T -= dT;
        v -= dv;
        if (!(T >= T_low && T <= T_high && v > 0.0)) {
            return false;
        }
        if (std::fabs(dT) <= kRefineStep * T && std::fabs(dv) <= kRefineStep * v) {
            slope = slope_along_isobar(f1, f2);
            return true;
        }
    }
    return false;
}

//! The slopes along the isobar at the state (T, v); NaN where the surfaces
//! fail there.
IsobarStartTable::Slope isobar_slope(const SeriesGradient& p_surface, const SeriesGradient& y_surface, double T,
                                     double v)
{
    Point2 f1;
    Point2 f2;
    if (!p_surface.surface(T, v, f1.f, f1.f_T, f1.f_v) || !y_surface.surface(T, v, f2.f, f2.f_T, f2.f_v)) {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        return {nan, nan};
    }
    return slope_along_isobar(f1, f2);
}

//! Fills the samples of isobar j of `table` evenly spaced in h and in s
//! from its samples `nodes` evenly spaced in T (already stored): each state
//! starts from the line between the samples around its y and is refined on
//! the surfaces p, h and s (of the liquid or the equation of state). The
//! end samples are those of `nodes`.
void fill_even_isobar(IsobarStartTable& table, int j, double p, const SeriesGradient& p_surface,
                      const SeriesGradient& h_surface, const SeriesGradient& s_surface,
                      const std::vector<IsobarStartTable::Node>& nodes)
{
    const int count = table.even_samples();
    std::vector<IsobarStartTable::Node> even(static_cast<std::size_t>(count));
    std::vector<IsobarStartTable::Slope> slopes(static_cast<std::size_t>(count));
    for (const PressurePair pair : {PressurePair::enthalpy, PressurePair::entropy}) {
        double first = 0.0;
        double last = 0.0;
        if (count < 2 || !table.isobar_ends(j, pair, first, last)) {
            continue;
        }
        const bool enthalpy = pair == PressurePair::enthalpy;
        const SeriesGradient& y_surface = enthalpy ? h_surface : s_surface;
        const auto value = [enthalpy](const IsobarStartTable::Node& n) { return enthalpy ? n.h : n.s; };
        const double spacing = (last - first) / (count - 1);
        std::size_t below = 0;
        bool ok = true;
        for (int k = 0; k < count && ok; ++k) {
            IsobarStartTable::Node& node = even[static_cast<std::size_t>(k)];
            IsobarStartTable::Slope& slope = slopes[static_cast<std::size_t>(k)];
            if (k == 0 || k + 1 == count) {
                node = k == 0 ? nodes.front() : nodes.back();
                slope = isobar_slope(p_surface, y_surface, node.T, node.v);
            } else {
                const double y = first + spacing * k;
                while (below + 2 < nodes.size() && value(nodes[below + 1]) <= y) {
                    ++below;
                }
                const IsobarStartTable::Node& a = nodes[below];
                const IsobarStartTable::Node& b = nodes[below + 1];
                const double w = (y - value(a)) / (value(b) - value(a));
                double T = a.T + w * (b.T - a.T);
                double v = a.v + w * (b.v - a.v);
                ok = isobar_state(p_surface, y_surface, p, y, a.T - (b.T - a.T), b.T + (b.T - a.T), T, v, slope);
                node = {T, v, enthalpy ? y : std::nan(""), enthalpy ? std::nan("") : y};
            }
        }
        if (ok) {
            table.set_even_isobar(j, pair, even, slopes);
        }
    }
}

} // namespace

void fill_start_tables(const Equations& record, InversionAids& aids)
{
    if (!record.fluid || !record.eos || !std::isfinite(record.p_min) || !std::isfinite(record.p_max) ||
        !(record.p_min > 0.0 && record.p_min < record.p_max)) {
        return;
    }
    const BaseFluid& base = *record.fluid;
    aids.liquid_starts = IsobarStartTable(record.p_min, record.p_max, kIsobars, kIsobarSamples, kEvenSamples,
                                          IsobarStartTable::Volumes::plain);
    aids.vapour_starts = IsobarStartTable(record.p_min, record.p_max, kIsobars, kIsobarSamples, kEvenSamples,
                                          IsobarStartTable::Volumes::times_pressure);
    std::vector<IsobarStartTable::Node> nodes(kIsobarSamples);
    for (int j = 0; j < kIsobars; ++j) {
        const double p = aids.liquid_starts.pressure(j);
        const bool below_critical = p < base.p_crit;
        // The boundary of both regions at this pressure.
        double T_B = 0.0;
        double T_D = 0.0;
        Point1 v_B;
        Point1 v_D;
        bool liquid_ok = false;
        bool vapour_ok = false;
        if (below_critical) {
            liquid_ok = aids.p_B && line_temperature(*aids.p_B, aids.start_p_B, p, T_B) && at(aids.v_B, T_B, v_B);
            vapour_ok = aids.p_D && line_temperature(*aids.p_D, aids.start_p_D, p, T_D) && at(aids.v_D, T_D, v_D);
        } else if (aids.p_C && line_temperature(*aids.p_C, aids.start_p_C, p, T_B)) {
            T_D = T_B;
            v_B.f = base.v_crit;
            v_D.f = base.v_crit;
            liquid_ok = true;
            vapour_ok = true;
        }
        const auto state = [&](const std::optional<SeriesGradient>& h_surface,
                               const std::optional<SeriesGradient>& s_surface, double T, double v,
                               IsobarStartTable::Node& node) {
            Point2 h;
            Point2 s;
            node = {T, v, std::nan(""), std::nan("")};
            if (at(h_surface, T, v, h) && at(s_surface, T, v, s)) {
                node.h = h.f;
                node.s = s.f;
            }
        };
        if (liquid_ok && aids.p_L && T_B > record.T_min_liq) {
            for (int k = 0; k < kIsobarSamples; ++k) {
                const double T = record.T_min_liq + (T_B - record.T_min_liq) * k / (kIsobarSamples - 1);
                double v = v_B.f;
                if (k + 1 < kIsobarSamples) {
                    Point1 v_top;
                    const bool on_dome = T <= base.T_crit && at(aids.v_B, T, v_top);
                    const double top = on_dome ? v_top.f : base.v_crit;
                    if (!liquid_volume(aids, T, p, record.v_min * kRangeLo, std::min(top, record.v_max) * kRangeHi,
                                       v)) {
                        v = std::nan("");
                    }
                }
                state(aids.h_L, aids.s_L, T, v, nodes[static_cast<std::size_t>(k)]);
            }
            aids.liquid_starts.set_isobar(j, nodes);
            if (aids.h_L && aids.s_L) {
                fill_even_isobar(aids.liquid_starts, j, p, *aids.p_L, *aids.h_L, *aids.s_L, nodes);
            }
        }
        if (vapour_ok && T_D < record.T_max) {
            for (int k = 0; k < kIsobarSamples; ++k) {
                const double T = T_D + (record.T_max - T_D) * k / (kIsobarSamples - 1);
                double v = v_D.f;
                if (k > 0 && !vapour_volume(record, aids, T, p, v)) {
                    v = std::nan("");
                }
                state(aids.h_E, aids.s_E, T, v, nodes[static_cast<std::size_t>(k)]);
            }
            aids.vapour_starts.set_isobar(j, nodes);
            if (aids.p_E && aids.h_E && aids.s_E) {
                fill_even_isobar(aids.vapour_starts, j, p, *aids.p_E, *aids.h_E, *aids.s_E, nodes);
            }
        }
    }
}

} // namespace fast
} // namespace VAPRIX
