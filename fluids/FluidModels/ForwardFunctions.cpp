/*
 * Evaluates the forward fluid functions of temperature and specific volume. The automatic
 * functions first have phase_Tv place the state against the critical point and one boundary line,
 * then read the equation belonging to that region. Two-phase properties go through quality, whose
 * result decides between a fitted two-phase surface and a straight line between the bubble and dew
 * values. Properties are picked by pointers to members of Equations, so one routine serves several
 * of them. Errors are handed up unchanged, and the output is meaningful only with noError.
 */
#include "FluidModels/ForwardFunctions.h"

#include "FluidModels/FluidEvaluation.h"

namespace VAPRIX {

namespace {

using fluid_eval::checked;
using fluid_eval::curve;
using fluid_eval::surface;

using Slot = VaprixEquationPtr Equations::*;

//! Slots of one thermodynamic property in the two-phase region and on the
//! bubble and dew lines.
struct TwoPhaseSlots {
    Slot region;
    Slot bubble;
    Slot dew;
};

// Each table must name the region, bubble and dew equations of the same property, because
// two_phase_value combines them without any further check.
constexpr TwoPhaseSlots kTwoPhaseP{&Equations::p_Tv_TP, &Equations::bnd_p_T_B, &Equations::bnd_p_T_D};
constexpr TwoPhaseSlots kTwoPhaseH{&Equations::h_Tv_TP, &Equations::bnd_h_T_B, &Equations::bnd_h_T_D};
constexpr TwoPhaseSlots kTwoPhaseS{&Equations::s_Tv_TP, &Equations::bnd_s_T_B, &Equations::bnd_s_T_D};

//! A boundary line at T, through `memo` when one is given.
ErrCodes line_value(const VaprixEquation& equation, double T, double& out, LineMemo* memo)
{
    // Without a memo the line is evaluated on every call; with one, a repeated temperature can
    // reuse the earlier value.
    return memo != nullptr ? memo->curve(equation, T, out) : curve(equation, T, out);
}

// Both boundary volumes are needed in either branch: first to decide whether v lies in the dome,
// then as the ends of the lever rule.
ErrCodes quality(const EquationsPtr& fluid, double T, double v, double& x, LineMemo* memo)
{
    if (!fluid || !fluid->bnd_v_T_B || !fluid->bnd_v_T_D) {
        return error;
    }
    double v_B = 0.0;
    double v_D = 0.0;
    if (const ErrCodes r = line_value(*fluid->bnd_v_T_B, T, v_B, memo); r != noError) {
        return r;
    }
    if (const ErrCodes r = line_value(*fluid->bnd_v_T_D, T, v_D, memo); r != noError) {
        return r;
    }
    // Both ends belong to the dome here, with no tolerance band, unlike in phase_Tv. A record
    // lacking any of the two-phase equations takes the lever rule even inside the dome.
    if (v_B <= v && v <= v_D && has_twophase_equations(fluid)) {
        double value = fluid_eval::kNaN;
        const ErrCodes r = fluid->x_Tv_TP->value(T, v, value);
        // Limited to [0, 1]; a NaN quality counts as saturated liquid.
        x = value > 1.0 ? 1.0 : (value >= 0.0 ? value : 0.0);
        // The clamped x is written even when the surface reports an error, so the code has to be
        // tested before x is used.
        return r;
    }
    // Lever rule; outside the dome the value lies outside [0, 1].
    x = (v - v_B) / (v_D - v_B);
    // With v_B = 0.001 and v_D = 0.011, v = 0.006 gives 0.5 and v = 0.013 gives 1.2. Equal
    // boundary volumes divide by zero, hence the check for a finite result.
    return checked(noError, x);
}

// The quality steers the choice of equation: inside the dome it only selects the surface,
// otherwise it is the weight between the two boundary values.
ErrCodes two_phase_value(const EquationsPtr& fluid, const TwoPhaseSlots& slots, double T, double v, double& y,
                         LineMemo* memo)
{
    if (!fluid) {
        return error;
    }
    double x = 0.0;
    if (const ErrCodes r = quality(fluid, T, v, x, memo); r != noError) {
        return r;
    }
    const Equations& record = *fluid;
    // The second test is not redundant: a lever quality also lies in [0, 1] when the record has no
    // two-phase surfaces. It also covers the dereference below, since p, h and s are among the
    // slots it requires.
    if (x >= 0.0 && x <= 1.0 && has_twophase_equations(fluid)) {
        return surface(*(record.*slots.region), T, v, y);
    }
    const VaprixEquationPtr& bubble = record.*slots.bubble;
    const VaprixEquationPtr& dew = record.*slots.dew;
    if (!bubble || !dew) {
        return error;
    }
    double y_B = 0.0;
    double y_D = 0.0;
    if (const ErrCodes r = line_value(*bubble, T, y_B, memo); r != noError) {
        return r;
    }
    if (const ErrCodes r = line_value(*dew, T, y_D, memo); r != noError) {
        return r;
    }
    // Linear in the quality, also beyond the lines when x lies outside [0, 1].
    y = y_B + x * (y_D - y_B);
    // For example y_B = 200, y_D = 400 and x = 1.2 give 440, a value extrapolated past the dew
    // line.
    return checked(noError, y);
}

//! Thermodynamic property (p, h or s) with automatic region.
enum class Thermo { p, h, s };

// Finds the phase once and then evaluates one source for it. A missing liquid or vapour equation
// gets its own error code, so callers can tell it from a missing record.
ErrCodes thermo_value(const EquationsPtr& fluid, Thermo which, double T, double v, double& y)
{
    if (!fluid) {
        return error;
    }
    Phase phase = unknown;
    if (const ErrCodes r = phase_Tv(fluid, T, v, phase); r != noError) {
        return r;
    }
    const Equations& record = *fluid;
    switch (phase) {
    case liquid: {
        const VaprixEquationPtr& slot = which == Thermo::p   ? record.p_Tv_L
                                        : which == Thermo::h ? record.h_Tv_L
                                                             : record.s_Tv_L;
        if (!slot) {
            return errLiquidNotAvailable;
        }
        return surface(*slot, T, v, y);
    }
    // These calls take no memo, so the boundary line that phase_Tv has just evaluated is evaluated
    // again inside them.
    case twophase:
        return which == Thermo::p   ? p_TP_Tv(fluid, T, v, y)
               : which == Thermo::h ? h_TP_Tv(fluid, T, v, y)
                                    : s_TP_Tv(fluid, T, v, y);
    // Reached for vapour, as phase_Tv sets one of three phases whenever it succeeds. An equation
    // of state takes precedence here, and the vapour slots serve only records without one.
    default: {
        if (record.eos) {
            const EquationOfState& eos = *record.eos;
            return which == Thermo::p   ? fluid_eval::eos_pressure(eos, T, v, y)
                   : which == Thermo::h ? fluid_eval::eos_enthalpy(eos, T, v, y)
                                        : fluid_eval::eos_entropy(eos, T, v, y);
        }
        const VaprixEquationPtr& slot = which == Thermo::p   ? record.p_Tv_V
                                        : which == Thermo::h ? record.h_Tv_V
                                                             : record.s_Tv_V;
        if (!slot) {
            return errVapourNotAvailable;
        }
        return surface(*slot, T, v, y);
    }
    }
}

//! Transport property with automatic region: liquid or vapour slot; not
//! defined in the two-phase region.
ErrCodes transport_value(const EquationsPtr& fluid, Slot liquid_slot, Slot vapour_slot, double T, double v, double& y)
{
    if (!fluid) {
        return error;
    }
    Phase phase = unknown;
    if (const ErrCodes r = phase_Tv(fluid, T, v, phase); r != noError) {
        return r;
    }
    // Rejected before any slot is looked at, so a two-phase state gives errNotDefined even if both
    // slots are empty.
    if (phase == twophase) {
        return errNotDefined;
    }
    const bool is_liquid = phase == liquid;
    // Unlike thermo_value, the vapour side has no equation of state to turn to, so an empty slot
    // is an error.
    const VaprixEquationPtr& slot = (*fluid).*(is_liquid ? liquid_slot : vapour_slot);
    if (!slot) {
        return is_liquid ? errLiquidNotAvailable : errVapourNotAvailable;
    }
    return surface(*slot, T, v, y);
}

} // namespace

// All four are required together because quality reads the x surface while two_phase_value reads
// one of the others; a partial set would mix the two methods.
bool has_twophase_equations(const EquationsPtr& fluid)
{
    return fluid && fluid->p_Tv_TP && fluid->h_Tv_TP && fluid->s_Tv_TP && fluid->x_Tv_TP;
}

// Comparing v with v_crit first means that at most one boundary line is evaluated: dew for larger
// volumes, bubble for smaller ones. At or above T_crit neither line is needed, so a record without
// them still gets a phase there.
ErrCodes phase_Tv(const EquationsPtr& fluid, double T, double v, Phase& phase)
{
    if (!fluid || !fluid->fluid) {
        return error;
    }
    const BaseFluid& base = *fluid->fluid;
    if (v >= base.v_crit) {
        if (T >= base.T_crit) {
            phase = vapour;
            return noError;
        }
        if (!fluid->bnd_v_T_D) {
            return error;
        }
        double v_D = 0.0;
        if (const ErrCodes r = curve(*fluid->bnd_v_T_D, T, v_D); r != noError) {
            return r;
        }
        // The factor is just below 1, so a thin strip inside the dome already counts as vapour.
        // With v_D = 0.02 the limit is about 0.0199983, and rounding at the line does not flip the
        // phase.
        phase = v >= v_D * kDewBand ? vapour : twophase;
        return noError;
    }
    if (T >= base.T_crit) {
        phase = liquid;
        return noError;
    }
    if (!fluid->bnd_v_T_B) {
        return error;
    }
    double v_B = 0.0;
    if (const ErrCodes r = curve(*fluid->bnd_v_T_B, T, v_B); r != noError) {
        return r;
    }
    // The mirror image of the dew side: with v_B = 0.001, volumes up to about 0.00100009 still
    // count as liquid.
    phase = v <= v_B * kBubbleBand ? liquid : twophase;
    return noError;
}

ErrCodes x_TP_Tv(const EquationsPtr& fluid, double T, double v, double& x)
{
    return quality(fluid, T, v, x, nullptr);
}

ErrCodes p_TP_Tv(const EquationsPtr& fluid, double T, double v, double& p)
{
    return two_phase_value(fluid, kTwoPhaseP, T, v, p, nullptr);
}

ErrCodes h_TP_Tv(const EquationsPtr& fluid, double T, double v, double& h)
{
    return two_phase_value(fluid, kTwoPhaseH, T, v, h, nullptr);
}

ErrCodes s_TP_Tv(const EquationsPtr& fluid, double T, double v, double& s)
{
    return two_phase_value(fluid, kTwoPhaseS, T, v, s, nullptr);
}

// The memo overloads differ from the plain ones only in passing the memo's address on. The caller
// keeps ownership and can share one memo among the x, p, h and s calls.
ErrCodes x_TP_Tv(const EquationsPtr& fluid, double T, double v, double& x, LineMemo& memo)
{
    return quality(fluid, T, v, x, &memo);
}

ErrCodes p_TP_Tv(const EquationsPtr& fluid, double T, double v, double& p, LineMemo& memo)
{
    return two_phase_value(fluid, kTwoPhaseP, T, v, p, &memo);
}

ErrCodes h_TP_Tv(const EquationsPtr& fluid, double T, double v, double& h, LineMemo& memo)
{
    return two_phase_value(fluid, kTwoPhaseH, T, v, h, &memo);
}

ErrCodes s_TP_Tv(const EquationsPtr& fluid, double T, double v, double& s, LineMemo& memo)
{
    return two_phase_value(fluid, kTwoPhaseS, T, v, s, &memo);
}

ErrCodes p_Tv(const EquationsPtr& fluid, double T, double v, double& p)
{
    return thermo_value(fluid, Thermo::p, T, v, p);
}

ErrCodes h_Tv(const EquationsPtr& fluid, double T, double v, double& h)
{
    return thermo_value(fluid, Thermo::h, T, v, h);
}

ErrCodes s_Tv(const EquationsPtr& fluid, double T, double v, double& s)
{
    return thermo_value(fluid, Thermo::s, T, v, s);
}

ErrCodes cond_Tv(const EquationsPtr& fluid, double T, double v, double& cond)
{
    return transport_value(fluid, &Equations::cond_Tv_L, &Equations::cond_Tv_V, T, v, cond);
}

ErrCodes visc_Tv(const EquationsPtr& fluid, double T, double v, double& visc)
{
    return transport_value(fluid, &Equations::visc_Tv_L, &Equations::visc_Tv_V, T, v, visc);
}

ErrCodes surf_Tv(const EquationsPtr& fluid, double T, double v, double& surf)
{
    return transport_value(fluid, &Equations::surf_Tv_L, &Equations::surf_Tv_V, T, v, surf);
}

} // namespace VAPRIX
