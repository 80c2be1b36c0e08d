#pragma once
//! Evaluation helpers of the fluid functions: slot and equation-of-state
//! evaluation that never lets a non-finite value pass with result 0, and the
//! unchecked forms for the places whose result codes are not used.

#include "FluidModels/Equations.h"
#include "FluidModels/InversionAids.h"
#include "vaprix/Enumerations.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace VAPRIX {
namespace fluid_eval {

inline constexpr double kInf = std::numeric_limits<double>::infinity();
inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

//! A successful evaluation whose value is not finite (an equation outside the
//! arguments where it is defined, such as a series over a non-finite range or
//! a pressure at the co-volume) becomes `errOutOfBounds`.
inline ErrCodes checked(ErrCodes result, double value)
{
    return (result == noError && !std::isfinite(value)) ? errOutOfBounds : result;
}

//! Runs `evaluate` (which writes `out`) and then checks `out`; the two steps
//! are sequenced here because function arguments are not.
template <typename Evaluate>
inline ErrCodes checked_call(Evaluate evaluate, const double& out)
{
    const ErrCodes result = evaluate();
    return checked(result, out);
}

//! Boundary slot at T; the equation's code, or `errOutOfBounds` for a
//! non-finite value. `out` receives what the equation writes.
inline ErrCodes curve(const VaprixEquation& equation, double T, double& out)
{
    return checked_call([&] { return equation.value(T, out); }, out);
}

//! Boundary slot `slot` of `record` (which must hold it) at T, checked as
//! `curve`. A loaded fluid sums the series of a saturation line from terms
//! generated in sixteen chains, which is several times faster than Clenshaw's
//! recurrence for the long bubble and dew lines and agrees with it to
//! rounding; where that gives no finite value the slot itself answers.
inline ErrCodes line(const Equations& record, VaprixEquationPtr Equations::*slot, double T, double& out)
{
    if (record.inversion_aids) {
        const std::optional<SeriesGradient>* fast = record.inversion_aids->line(slot);
        double value = 0.0;
        if (fast != nullptr && *fast && (*fast)->curve_value(T, value)) {
            out = value;
            return noError;
        }
    }
    return curve(*(record.*slot), T, out);
}

//! Boundary slots `slots` of `record` (which must hold each; at most
//! `SeriesGradient::kMaxCurves` of them) at one T into `out`, checked as
//! `curve`: a loaded fluid sums the series of lines of one axis in one pass
//! over their shared terms (values as `line` gives them, to rounding); where
//! that gives no finite value each slot answers as `line`.
inline ErrCodes lines(const Equations& record, VaprixEquationPtr Equations::*const* slots, int count, double T,
                      double* out)
{
    if (record.inversion_aids && count >= 1 && count <= SeriesGradient::kMaxCurves) {
        const SeriesGradient* forms[SeriesGradient::kMaxCurves] = {};
        bool all = true;
        for (int k = 0; k < count && all; ++k) {
            const std::optional<SeriesGradient>* fast = record.inversion_aids->line(slots[k]);
            all = fast != nullptr && *fast;
            forms[k] = all ? &**fast : nullptr;
        }
        double values[SeriesGradient::kMaxCurves] = {};
        if (all && SeriesGradient::curve_values(T, forms, count, values)) {
            std::copy(values, values + count, out);
            return noError;
        }
    }
    for (int k = 0; k < count; ++k) {
        if (const ErrCodes r = line(record, slots[k], T, out[k]); r != noError) {
            return r;
        }
    }
    return noError;
}

//! Region slot at (T, v), checked as `curve`.
inline ErrCodes surface(const VaprixEquation& equation, double T, double v, double& out)
{
    return checked_call([&] { return equation.value(T, v, out); }, out);
}

//! Boundary slot at T, its result code not used: the value as computed, NaN
//! when the equation wrote nothing.
inline double curve_value(const VaprixEquation& equation, double T)
{
    double out = kNaN;
    equation.value(T, out);
    return out;
}

//! Region slot at (T, v), its result code not used.
inline double surface_value(const VaprixEquation& equation, double T, double v)
{
    double out = kNaN;
    equation.value(T, v, out);
    return out;
}

//! Equation-of-state pressure, checked as `curve`. Units: Pa.
inline ErrCodes eos_pressure(const EquationOfState& eos, double T, double v, double& p)
{
    return checked_call([&] { return eos.pressure(T, v, p); }, p);
}
//! Equation-of-state specific enthalpy, checked as `curve`. Units: J/kg.
inline ErrCodes eos_enthalpy(const EquationOfState& eos, double T, double v, double& h)
{
    return checked_call([&] { return eos.enthalpy(T, v, h); }, h);
}
//! Equation-of-state specific entropy, checked as `curve`. Units: J/(kg K).
inline ErrCodes eos_entropy(const EquationOfState& eos, double T, double v, double& s)
{
    return checked_call([&] { return eos.entropy(T, v, s); }, s);
}

//! Equation-of-state pressure, its result code not used. Units: Pa.
inline double eos_pressure_value(const EquationOfState& eos, double T, double v)
{
    double p = kNaN;
    eos.pressure(T, v, p);
    return p;
}
//! Equation-of-state specific enthalpy, its result code not used. Units: J/kg.
inline double eos_enthalpy_value(const EquationOfState& eos, double T, double v)
{
    double h = kNaN;
    eos.enthalpy(T, v, h);
    return h;
}

//! True when both values are finite.
inline bool finite(double a, double b)
{
    return std::isfinite(a) && std::isfinite(b);
}

} // namespace fluid_eval
} // namespace VAPRIX
