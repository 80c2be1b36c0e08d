#pragma once
//! Root finders shared by the inverse fluid functions: a bracket scan, a damped
//! Newton iteration, an Illinois regula falsi, a damped two-dimensional Newton
//! iteration, the two temperature solvers over a fluid's saturation and
//! critical-isochore ranges, and the bracketed scan-and-solve of the liquid
//! inversions. None allocates, throws or keeps state between calls.

#include "FluidModels/Equations.h"
#include "vaprix/Enumerations.h"

#include <cmath>
#include <memory>
#include <type_traits>
#include <utility>

namespace VAPRIX {

//! 2^-52, the floor of every relative difference. Units: 1.
inline constexpr double kRelFloor = 2.220446049250313e-16;
//! 2^-13, the relative step of the backward difference quotients and the
//! residual tolerance accepted after an iteration limit. Units: 1.
inline constexpr double kStep13 = 0.0001220703125;
//! Factor on the lower end of every temperature and volume range. Units: 1.
inline constexpr double kRangeLo = 0.99447572827198;
//! Factor on the upper end of every temperature and volume range. Units: 1.
inline constexpr double kRangeHi = 1.00552427172802;

//! |r| / max(|f|, 2^-52), a NaN |f| counting as the floor as with std::fmax
//! (whose library call this spares). Units: 1.
inline double relative_to(double r, double f)
{
    const double size = std::fabs(f) > kRelFloor ? std::fabs(f) : kRelFloor;
    return std::fabs(r) / size;
}

//! |a - b| / max(|a|, 2^-52). Units: 1.
inline double rel_diff(double a, double b)
{
    return relative_to(a - b, a);
}

//! The next iterate of a bounded iteration: `next` itself inside [lower,
//! upper], else half-way from the current iterate to the bound it passed.
inline double held_inside(double next, double current, double lower, double upper)
{
    if (next < lower) {
        return (current + lower) / 2.0;
    }
    if (next > upper) {
        return (current + upper) / 2.0;
    }
    return next;
}

//! A residual f(x): writes f(x) through `out` and returns an `ErrCodes`.
//! A non-owning reference to a callable (typically a lambda that captures the
//! fluid record): it allocates nothing and must not outlive the callable.
class ResidualFunction {
public:
    template <typename F, typename = std::enable_if_t<!std::is_same_v<std::decay_t<F>, ResidualFunction>>>
    ResidualFunction(const F& f) // NOLINT: implicit by design, like a function reference
        : object_(static_cast<const void*>(&f)),
          call_(&invoke<F>)
    {}

    ErrCodes operator()(const double& x, double& out) const { return call_(object_, x, out); }

private:
    template <typename F>
    static ErrCodes invoke(const void* object, const double& x, double& out)
    {
        return (*static_cast<const F*>(object))(x, out);
    }

    const void* object_;
    ErrCodes (*call_)(const void*, const double&, double&);
};

//! A residual f(x, y) of two arguments; otherwise as `ResidualFunction`.
class ResidualFunction2D {
public:
    template <typename F, typename = std::enable_if_t<!std::is_same_v<std::decay_t<F>, ResidualFunction2D>>>
    ResidualFunction2D(const F& f) // NOLINT: implicit by design, like a function reference
        : object_(static_cast<const void*>(&f)),
          call_(&invoke<F>)
    {}

    ErrCodes operator()(const double& x, const double& y, double& out) const { return call_(object_, x, y, out); }

private:
    template <typename F>
    static ErrCodes invoke(const void* object, const double& x, const double& y, double& out)
    {
        return (*static_cast<const F*>(object))(x, y, out);
    }

    const void* object_;
    ErrCodes (*call_)(const void*, const double&, const double&, double&);
};

//! Scans f - target from `a` towards `b` over n + 1 points (the last one step
//! beyond `b`) for a strict sign change; on success [a, b] is the bracket
//! (a the previous point). No sign change and a last residual other than 0:
//! a = b = +infinity, result 3.
ErrCodes find_bracket(const ResidualFunction& f, double target, double& a, double& b, int n);

//! Damped Newton iteration with a backward difference quotient, held inside
//! [lower, upper]. `x` is the start and the solution. Result 0 on convergence
//! or when the steps stall for more than n / 10 iterations; 4 after n
//! iterations (x the last iterate when the last probe residual lies within
//! 2^-13, else +infinity); a failing residual's code with x unchanged.
ErrCodes solve_newton(const ResidualFunction& f, double target, double& x, double lower, double upper, int n);

//! Illinois regula falsi on [a, b] (a < b). Ends of the same sign: x =
//! +infinity, result 3. After n iterations result 4 with x the last point
//! when its residual lies within 2^-13, else +infinity.
ErrCodes solve_regula_falsi(const ResidualFunction& f, double target, double& x, double a, double b, int n);

//! Damped two-dimensional Newton iteration with backward differences for
//! F1(x, y) = target1, F2(x, y) = target2, held inside the two ranges.
//! Results as `solve_newton`; after n iterations both outputs keep the last
//! point when both residuals lie within 2^-13, else both become +infinity.
ErrCodes solve_newton_2d(const ResidualFunction2D& F1, const ResidualFunction2D& F2, double target1, double target2,
                         double& x, double x_lower, double x_upper, double& y, double y_lower, double y_upper, int n);

//! A temperature range [lower, upper]. Units: K.
struct TemperatureRange {
    double lower;
    double upper;
};

//! Range of the saturation temperature solver, [T_dew_min lo, min(T_crit,
//! T_max) hi]. The record must have a base fluid. Units: K.
TemperatureRange saturation_range(const Equations& record);

//! Range of the critical-isochore temperature solver, [max(T_min, T_crit) lo,
//! T_max hi]. The record must have a base fluid. Units: K.
TemperatureRange critical_isochore_range(const Equations& record);

//! Temperature at which the boundary residual `f` reaches `target`, searched
//! over the saturation range [T_dew_min lo, min(T_crit, T_max) hi] from its
//! middle, 50 Newton steps. 1 without a fluid record or base fluid. Units: K.
ErrCodes solve_T_on_saturation(const EquationsPtr& fluid, const ResidualFunction& f, double target, double& T);

//! As `solve_T_on_saturation` over [max(T_min, T_crit) lo, T_max hi], the
//! range of the critical isochore. Units: K.
ErrCodes solve_T_on_critical_isochore(const EquationsPtr& fluid, const ResidualFunction& f, double target, double& T);

//! Bracketed scan from `upper` downwards over 20 points (step (upper - lower)
//! / 19) and at most 200 Illinois steps with a relative tolerance of 1e-9 on
//! both ends. The result codes of `g` are not used. No sign change: value
//! +infinity, result 3; no convergence: value +infinity, result 4.
ErrCodes scan_and_solve(const ResidualFunction& g, double target, double lower, double upper, double& value);

} // namespace VAPRIX
