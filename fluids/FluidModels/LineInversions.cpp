// Temperatures on the bubble line, the dew line and the critical isochore at
// which a boundary property reaches a given value.

#include "FluidModels/FastInversions.h"
#include "FluidModels/FluidEvaluation.h"
#include "FluidModels/FluidRootFinders.h"
#include "FluidModels/Inversions.h"

#include <cmath>

namespace VAPRIX {

namespace {

using Slot = VaprixEquationPtr Equations::*;

enum class Line { saturation, critical_isochore };

//! The fast path of the pressure lines, which carry start tables: true with
//! T (and the line's value there, when asked for) set when it answers.
bool fast_line_temperature(const Equations& record, Slot slot, double target, double& T, double* value)
{
    if (!record.inversion_aids) {
        return false;
    }
    const InversionAids& aids = *record.inversion_aids;
    const auto attempt = [&](const std::optional<SeriesGradient>& line, const LineStartTable& table) {
        return line && fast::line_temperature(*line, table, target, T, value);
    };
    if (slot == &Equations::bnd_p_T_B) {
        return attempt(aids.p_B, aids.start_p_B);
    }
    if (slot == &Equations::bnd_p_T_D) {
        return attempt(aids.p_D, aids.start_p_D);
    }
    if (slot == &Equations::bnd_p_T_C) {
        return attempt(aids.p_C, aids.start_p_C);
    }
    return false;
}

//! Temperature at which the boundary slot reaches `target`; a non-finite
//! curve value stops the search with `errOutOfBounds`. `value` (when given)
//! receives the slot's value there from the fast path, else NaN.
ErrCodes line_temperature(const EquationsPtr& fluid, Slot slot, Line line, double target, double& T,
                          double* value = nullptr)
{
    if (value != nullptr) {
        *value = fluid_eval::kNaN;
    }
    if (!fluid || !((*fluid).*slot)) {
        return error;
    }
    if (fast_line_temperature(*fluid, slot, target, T, value)) {
        return noError;
    }
    const VaprixEquation& equation = *((*fluid).*slot);
    const auto residual = [&equation](const double& x, double& out) { return fluid_eval::curve(equation, x, out); };
    return line == Line::saturation ? solve_T_on_saturation(fluid, residual, target, T)
                                    : solve_T_on_critical_isochore(fluid, residual, target, T);
}

} // namespace

ErrCodes T_B_p(const EquationsPtr& fluid, double p, double& T)
{
    return line_temperature(fluid, &Equations::bnd_p_T_B, Line::saturation, p, T);
}

ErrCodes T_B_h(const EquationsPtr& fluid, double h, double& T)
{
    return line_temperature(fluid, &Equations::bnd_h_T_B, Line::saturation, h, T);
}

ErrCodes T_B_s(const EquationsPtr& fluid, double s, double& T)
{
    return line_temperature(fluid, &Equations::bnd_s_T_B, Line::saturation, s, T);
}

ErrCodes T_B_v(const EquationsPtr& fluid, double v, double& T)
{
    return line_temperature(fluid, &Equations::bnd_v_T_B, Line::saturation, v, T);
}

ErrCodes T_D_p(const EquationsPtr& fluid, double p, double& T)
{
    return line_temperature(fluid, &Equations::bnd_p_T_D, Line::saturation, p, T);
}

ErrCodes T_B_p(const EquationsPtr& fluid, double p, double& T, double& p_line)
{
    return line_temperature(fluid, &Equations::bnd_p_T_B, Line::saturation, p, T, &p_line);
}

ErrCodes T_D_p(const EquationsPtr& fluid, double p, double& T, double& p_line)
{
    return line_temperature(fluid, &Equations::bnd_p_T_D, Line::saturation, p, T, &p_line);
}

namespace {

//! The temperature that the other saturation pressure line's fast path
//! found at the same pressure (T_other, p_other finite), where both lines
//! are one: true with T and p_line set.
bool from_other_line(const EquationsPtr& fluid, double T_other, double p_other, double& T, double& p_line)
{
    if (!fluid || !fluid->inversion_aids || !fluid->inversion_aids->one_saturation_pressure ||
        !std::isfinite(T_other) || !std::isfinite(p_other)) {
        return false;
    }
    T = T_other;
    p_line = p_other;
    return true;
}

} // namespace

ErrCodes T_B_p(const EquationsPtr& fluid, double p, double T_D, double p_D, double& T, double& p_line)
{
    if (from_other_line(fluid, T_D, p_D, T, p_line)) {
        return noError;
    }
    return T_B_p(fluid, p, T, p_line);
}

ErrCodes T_D_p(const EquationsPtr& fluid, double p, double T_B, double p_B, double& T, double& p_line)
{
    if (from_other_line(fluid, T_B, p_B, T, p_line)) {
        return noError;
    }
    return T_D_p(fluid, p, T, p_line);
}

ErrCodes T_D_h(const EquationsPtr& fluid, double h, double& T)
{
    return line_temperature(fluid, &Equations::bnd_h_T_D, Line::saturation, h, T);
}

ErrCodes T_D_s(const EquationsPtr& fluid, double s, double& T)
{
    return line_temperature(fluid, &Equations::bnd_s_T_D, Line::saturation, s, T);
}

ErrCodes T_D_v(const EquationsPtr& fluid, double v, double& T)
{
    return line_temperature(fluid, &Equations::bnd_v_T_D, Line::saturation, v, T);
}

ErrCodes T_C_p(const EquationsPtr& fluid, double p, double& T)
{
    return line_temperature(fluid, &Equations::bnd_p_T_C, Line::critical_isochore, p, T);
}

ErrCodes T_C_h(const EquationsPtr& fluid, double h, double& T)
{
    return line_temperature(fluid, &Equations::bnd_h_T_C, Line::critical_isochore, h, T);
}

ErrCodes T_C_s(const EquationsPtr& fluid, double s, double& T)
{
    return line_temperature(fluid, &Equations::bnd_s_T_C, Line::critical_isochore, s, T);
}

} // namespace VAPRIX
