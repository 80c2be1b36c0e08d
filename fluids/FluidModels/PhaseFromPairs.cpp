#include "FluidModels/PhaseFromPairs.h"

#include "FluidModels/FluidEvaluation.h"
#include "FluidModels/ForwardFunctions.h"
#include "FluidModels/Inversions.h"
#include "FluidModels/TwoPropertyInversions.h"

namespace VAPRIX {

namespace {

using fluid_eval::curve;

using Slot = VaprixEquationPtr Equations::*;

//! Boundary slots of h or s on the critical isochore, dew line and bubble line.
struct LineSlots {
    Slot critical;
    Slot dew;
    Slot bubble;
    PressurePair pair;
};

constexpr LineSlots kEnthalpyLines{&Equations::bnd_h_T_C, &Equations::bnd_h_T_D, &Equations::bnd_h_T_B,
                                   PressurePair::enthalpy};
constexpr LineSlots kEntropyLines{&Equations::bnd_s_T_C, &Equations::bnd_s_T_D, &Equations::bnd_s_T_B,
                                  PressurePair::entropy};

//! Where y lies against the boundary value y_line * band at a pressure
//! (strictly above or below), as far as the bounds of y_line that a start
//! table gives decide it.
enum class Side { above, below, undecided };

//! Side of y against the bounds [low, high] of a line's value times `band`
//! (positive, so the threshold rises with the value).
Side side_within(double low, double high, double y, double band)
{
    if (y > high * band) {
        return Side::above;
    }
    return y < low * band ? Side::below : Side::undecided;
}

//! Side of y against y_line * band, y_line the companion of `table` at
//! `p`: first by the envelope of the bounds over p's cell (every bound of
//! the cell lies inside it, so what it decides the bounds at p decide
//! alike), then by the bounds at p.
Side side_by_bounds(const LineStartTable& table, PressurePair pair, double p, double y, double band)
{
    double low = 0.0;
    double high = 0.0;
    if (table.companion_envelope(pair, p, low, high)) {
        if (const Side side = side_within(low, high, y, band); side != Side::undecided) {
            return side;
        }
    }
    if (!table.companion_bounds(pair, p, low, high)) {
        return Side::undecided;
    }
    return side_within(low, high, y, band);
}

//! Side of (y, p) against the line of `table` for a record with aids.
Side side_of(const Equations& record, const LineStartTable InversionAids::*table, PressurePair pair, double p, double y,
             double band)
{
    if (!record.inversion_aids) {
        return Side::undecided;
    }
    return side_by_bounds((*record.inversion_aids).*table, pair, p, y, band);
}

//! Value of a boundary slot at T; 1 when the record lacks the slot.
ErrCodes line_value(const Equations& record, Slot slot, double T, double& out)
{
    if (!(record.*slot)) {
        return error;
    }
    return fluid_eval::line(record, slot, T, out);
}

//! Side of T against T_line * band, T_line the temperature at which the line
//! of `table` reaches p, as far as the table's bounds decide it (`band` is
//! positive).
Side temperature_side(const Equations& record, const LineStartTable InversionAids::*table, double p, double T,
                      double band)
{
    if (!record.inversion_aids) {
        return Side::undecided;
    }
    const LineStartTable& line = (*record.inversion_aids).*table;
    double low = 0.0;
    double high = 0.0;
    // The envelope over p's cell first, as in `side_by_bounds`.
    if (line.temperature_envelope(p, low, high)) {
        if (const Side side = side_within(low, high, T, band); side != Side::undecided) {
            return side;
        }
    }
    if (!line.temperature_bounds(p, low, high)) {
        return Side::undecided;
    }
    return side_within(low, high, T, band);
}

//! Liquid or two-phase for a state (y, p) below the dew line, by the bubble
//! line at pressure p; its temperature (and, where summed, its value) kept
//! in `known`, whose dew temperature serves where the lines allow.
ErrCodes bubble_side(const EquationsPtr& fluid, const LineSlots& lines, double y, double p, Phase& phase,
                     KnownSaturation& known)
{
    if (const ErrCodes r = T_B_p(fluid, p, known.T_D, known.p_D, known.T_B, known.p_B); r != noError) {
        return r;
    }
    // A state well below the bubble band is the liquid, whose solver takes
    // the bubble temperature alone; one well above it is two-phase, whose
    // solver sums the bubble value together with the other lines' values.
    const Side side = side_of(*fluid, &InversionAids::start_p_B, lines.pair, p, y, kBubbleBand);
    if (side != Side::undecided) {
        phase = side == Side::below ? liquid : twophase;
        return noError;
    }
    double y_B = 0.0;
    if (const ErrCodes r = line_value(*fluid, lines.bubble, known.T_B, y_B); r != noError) {
        return r;
    }
    known.y_B = y_B;
    phase = y <= y_B * kBubbleBand ? liquid : twophase;
    return noError;
}

//! Phase of (y, p) for y = h or s against the lines of y at pressure p.
//! The saturation temperatures it finds are kept in `known` when given.
ErrCodes phase_by_pressure(const EquationsPtr& fluid, const LineSlots& lines, double y, double p, Phase& phase,
                           KnownSaturation* known = nullptr)
{
    if (!fluid || !fluid->fluid) {
        return error;
    }
    const Equations& record = *fluid;
    if (p >= record.fluid->p_crit) {
        if (!record.bnd_p_T_C) {
            return error;
        }
        // A state well above the critical isochore's value is the vapour,
        // whose solver needs no boundary values.
        const Side side = side_of(record, &InversionAids::start_p_C, lines.pair, p, y, 1.0);
        if (side == Side::above) {
            phase = vapour;
            return noError;
        }
        double T_C = 0.0;
        if (const ErrCodes r = T_C_p(fluid, p, T_C); r != noError) {
            return r;
        }
        if (known != nullptr) {
            known->T_C = T_C;
        }
        if (side == Side::below) {
            phase = liquid;
            return noError;
        }
        double y_C = 0.0;
        if (const ErrCodes r = line_value(record, lines.critical, T_C, y_C); r != noError) {
            return r;
        }
        phase = y >= y_C ? vapour : liquid;
        return noError;
    }
    // The dew line decides first; where its bounds put the state clearly on
    // one side, its exact value is not needed: a two-phase state's solver
    // sums it together with the other lines' values.
    KnownSaturation local;
    KnownSaturation& found = known != nullptr ? *known : local;
    const Side dew_side = side_of(record, &InversionAids::start_p_D, lines.pair, p, y, kDewBand);
    if (dew_side == Side::above) {
        phase = vapour;
        return noError;
    }
    if (dew_side == Side::below) {
        if (const ErrCodes r = bubble_side(fluid, lines, y, p, phase, found); r != noError) {
            return r;
        }
        if (phase != twophase) {
            return noError;
        }
        return T_D_p(fluid, p, found.T_B, found.p_B, found.T_D, found.p_D);
    }
    if (const ErrCodes r = T_D_p(fluid, p, found.T_D, found.p_D); r != noError) {
        return r;
    }
    double y_D = 0.0;
    if (const ErrCodes r = line_value(record, lines.dew, found.T_D, y_D); r != noError) {
        return r;
    }
    found.y_D = y_D;
    if (y >= y_D * kDewBand) {
        phase = vapour;
        return noError;
    }
    return bubble_side(fluid, lines, y, p, phase, found);
}

//! Outcome of one region attempt of `phase_hs`.
enum class Attempt { accepted, rejected };

//! Vapour solution plausible: above the dew line below T_crit, above v_crit up
//! to T_max.
ErrCodes vapour_plausible(const Equations& record, double T, double v, Attempt& attempt)
{
    const BaseFluid& base = *record.fluid;
    attempt = Attempt::rejected;
    if (!(T >= record.T_dew_min) || !(T < record.T_max)) {
        return noError;
    }
    if (T < base.T_crit) {
        double v_D = 0.0;
        if (const ErrCodes r = line_value(record, &Equations::bnd_v_T_D, T, v_D); r != noError) {
            return r;
        }
        if (v >= v_D * kDewBand) {
            attempt = Attempt::accepted;
        }
    } else if (v >= base.v_crit * kDewBand) {
        attempt = Attempt::accepted;
    }
    return noError;
}

//! Liquid solution plausible: below the bubble line below T_crit, below
//! v_crit up to T_max.
ErrCodes liquid_plausible(const Equations& record, double T, double v, Attempt& attempt)
{
    const BaseFluid& base = *record.fluid;
    attempt = Attempt::rejected;
    if (!(T >= record.T_min_liq) || !(T < record.T_max)) {
        return noError;
    }
    if (T < base.T_crit) {
        double v_B = 0.0;
        if (const ErrCodes r = line_value(record, &Equations::bnd_v_T_B, T, v_B); r != noError) {
            return r;
        }
        if (v <= v_B * kBubbleBand) {
            attempt = Attempt::accepted;
        }
    } else if (v <= base.v_crit * kBubbleBand) {
        attempt = Attempt::accepted;
    }
    return noError;
}

//! Two-phase solution plausible: strictly inside the dome below T_crit.
ErrCodes two_phase_plausible(const Equations& record, double T, double v, Attempt& attempt)
{
    attempt = Attempt::rejected;
    if (!(T >= record.T_dew_min) || !(T < record.fluid->T_crit)) {
        return noError;
    }
    double v_B = 0.0;
    double v_D = 0.0;
    if (const ErrCodes r = line_value(record, &Equations::bnd_v_T_B, T, v_B); r != noError) {
        return r;
    }
    if (const ErrCodes r = line_value(record, &Equations::bnd_v_T_D, T, v_D); r != noError) {
        return r;
    }
    if (v_B < v && v < v_D) {
        attempt = Attempt::accepted;
    }
    return noError;
}

using RegionSolver = ErrCodes (*)(const EquationsPtr&, double, double, double&, double&);

//! State in the region `phase`, by the region's solver of the same inputs.
ErrCodes solve_in_region(Phase phase, RegionSolver liquid_solver, RegionSolver two_phase_solver,
                         RegionSolver vapour_solver, const EquationsPtr& fluid, double a, double b, double& T,
                         double& v)
{
    switch (phase) {
    case liquid: return liquid_solver(fluid, a, b, T, v);
    case twophase: return two_phase_solver(fluid, a, b, T, v);
    default: return vapour_solver(fluid, a, b, T, v);
    }
}

using KnownSolver = ErrCodes (*)(const EquationsPtr&, double, double, const KnownSaturation&, double&, double&);

//! State in the region `phase` at a pressure whose saturation temperatures
//! the phase test found (`known`), passed on to the liquid and two-phase
//! solvers.
ErrCodes solve_in_region(Phase phase, KnownSolver liquid_solver, KnownSolver two_phase_solver,
                         RegionSolver vapour_solver, const EquationsPtr& fluid, double a, double b,
                         const KnownSaturation& known, double& T, double& v)
{
    switch (phase) {
    case liquid: return liquid_solver(fluid, a, b, known, T, v);
    case twophase: return two_phase_solver(fluid, a, b, known, T, v);
    default: return vapour_solver(fluid, a, b, T, v);
    }
}

} // namespace

ErrCodes phase_Tp(const EquationsPtr& fluid, double T, double p, Phase& phase)
{
    if (!fluid || !fluid->fluid) {
        return error;
    }
    const BaseFluid& base = *fluid->fluid;
    const Equations& record = *fluid;
    if (p >= base.p_crit) {
        if (!fluid->bnd_p_T_C) {
            return error;
        }
        const Side side = temperature_side(record, &InversionAids::start_p_C, p, T, 1.0);
        if (side != Side::undecided) {
            phase = side == Side::above ? vapour : liquid;
            return noError;
        }
        double T_C = 0.0;
        if (const ErrCodes r = T_C_p(fluid, p, T_C); r != noError) {
            return r;
        }
        phase = T >= T_C ? vapour : liquid;
        return noError;
    }
    if (T >= base.T_crit) {
        phase = vapour;
        return noError;
    }
    const Side dew_side = temperature_side(record, &InversionAids::start_p_D, p, T, kDewBand);
    if (dew_side == Side::above) {
        phase = vapour;
        return noError;
    }
    if (dew_side == Side::undecided) {
        double T_D = 0.0;
        if (const ErrCodes r = T_D_p(fluid, p, T_D); r != noError) {
            return r;
        }
        if (T >= T_D * kDewBand) {
            phase = vapour;
            return noError;
        }
    }
    const Side bubble_side = temperature_side(record, &InversionAids::start_p_B, p, T, kBubbleBand);
    if (bubble_side != Side::undecided) {
        // Above the bubble band: T > T_B band, so not liquid (T <= T_B band).
        phase = bubble_side == Side::above ? twophase : liquid;
        return noError;
    }
    double T_B = 0.0;
    if (const ErrCodes r = T_B_p(fluid, p, T_B); r != noError) {
        return r;
    }
    phase = T <= T_B * kBubbleBand ? liquid : twophase;
    return noError;
}

ErrCodes phase_pv(const EquationsPtr& fluid, double p, double v, Phase& phase)
{
    if (!fluid || !fluid->fluid) {
        return error;
    }
    const Equations& record = *fluid;
    if (p >= record.fluid->p_crit) {
        phase = v >= record.fluid->v_crit ? vapour : liquid;
        return noError;
    }
    double T_D = 0.0;
    if (const ErrCodes r = T_D_p(fluid, p, T_D); r != noError) {
        return r;
    }
    double v_D = 0.0;
    if (const ErrCodes r = line_value(record, &Equations::bnd_v_T_D, T_D, v_D); r != noError) {
        return r;
    }
    if (v >= v_D * kDewBand) {
        phase = vapour;
        return noError;
    }
    double T_B = 0.0;
    if (const ErrCodes r = T_B_p(fluid, p, T_B); r != noError) {
        return r;
    }
    double v_B = 0.0;
    if (const ErrCodes r = line_value(record, &Equations::bnd_v_T_B, T_B, v_B); r != noError) {
        return r;
    }
    phase = v <= v_B * kBubbleBand ? liquid : twophase;
    return noError;
}

ErrCodes phase_hp(const EquationsPtr& fluid, double h, double p, Phase& phase)
{
    return phase_by_pressure(fluid, kEnthalpyLines, h, p, phase);
}

ErrCodes phase_ps(const EquationsPtr& fluid, double p, double s, Phase& phase)
{
    return phase_by_pressure(fluid, kEntropyLines, s, p, phase);
}

ErrCodes phase_hs(const EquationsPtr& fluid, double h, double s, Phase& phase)
{
    if (!fluid || !fluid->fluid) {
        return error;
    }
    const Equations& record = *fluid;
    double T = 0.0;
    double v = 0.0;
    Attempt attempt = Attempt::rejected;
    if (Tv_V_hs(fluid, h, s, T, v) == noError) {
        if (const ErrCodes r = vapour_plausible(record, T, v, attempt); r != noError) {
            return r;
        }
    }
    if (attempt == Attempt::rejected && Tv_L_hs(fluid, h, s, T, v) == noError) {
        if (const ErrCodes r = liquid_plausible(record, T, v, attempt); r != noError) {
            return r;
        }
    }
    if (attempt == Attempt::rejected && Tv_TP_hs(fluid, h, s, T, v) == noError) {
        if (const ErrCodes r = two_phase_plausible(record, T, v, attempt); r != noError) {
            return r;
        }
    }
    if (attempt == Attempt::rejected) {
        return error;
    }
    return phase_Tv(fluid, T, v, phase);
}

ErrCodes Tv_hp(const EquationsPtr& fluid, double h, double p, double& T, double& v)
{
    Phase phase = unknown;
    KnownSaturation known;
    if (const ErrCodes r = phase_by_pressure(fluid, kEnthalpyLines, h, p, phase, &known); r != noError) {
        return r;
    }
    return solve_in_region(phase, &Tv_L_hp_known, &Tv_TP_hp_known, &Tv_V_hp, fluid, h, p, known, T, v);
}

ErrCodes Tv_hs(const EquationsPtr& fluid, double h, double s, double& T, double& v)
{
    Phase phase = unknown;
    if (const ErrCodes r = phase_hs(fluid, h, s, phase); r != noError) {
        return r;
    }
    return solve_in_region(phase, &Tv_L_hs, &Tv_TP_hs, &Tv_V_hs, fluid, h, s, T, v);
}

ErrCodes Tv_ps(const EquationsPtr& fluid, double p, double s, double& T, double& v)
{
    Phase phase = unknown;
    KnownSaturation known;
    if (const ErrCodes r = phase_by_pressure(fluid, kEntropyLines, s, p, phase, &known); r != noError) {
        return r;
    }
    return solve_in_region(phase, &Tv_L_ps_known, &Tv_TP_ps_known, &Tv_V_ps, fluid, p, s, known, T, v);
}

} // namespace VAPRIX
