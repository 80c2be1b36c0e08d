/*
 * Finds the region of the fluid in which a state lies from two given values, then calls the
 * library's equations for that region. The tests compare the state with the critical point and
 * with the bubble and dew lines. The side they set later picks the liquid, two-phase or vapour
 * functions that complete_fluid_state uses for the values still missing. Return codes are summed
 * instead of stopping at the first failure, so a helper can return false with some outputs already
 * written.
 */
#include "foundation/fluid/FluidHelpers.h"

#include "vaprix/vaprix.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace glacimo::desktop {

// Not recursive: a helper that needs another locking helper must call it before it takes the lock
// itself, or it would block on its own lock.
std::mutex fluid_call_mutex;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

//! Highest pressure the program works with, whatever the fluid file allows. Units: Pa.
constexpr double kProgramMaxPressure_Pa = 1.5e7;
//! Margin kept inside the library's temperature limits. Units: K.
constexpr double kTemperatureMargin_K = 10.0;
//! Below the bubble line by at most this much, a liquid the liquid equations
//! cannot invert is taken as saturated liquid. The fluid file's bubble line
//! lies up to about 600 J/kg above its liquid surface at the bubble point, so a
//! saturated liquid from the solver can fall into that gap. Units: J/kg.
constexpr double kBubbleGap_Jkg = 1000.0;

//! Sum of library return codes: VAPRIX_NO_ERROR (0) only when every call
//! succeeded. Wide, so that other codes can never add up to 0 by wrapping.
using CodeSum = unsigned long long;

//! The limits a helper needs, NaN where `fluid_limits` cannot deliver them.
struct Limits {
    double pCrit_Pa = kNaN;
    double TCrit_K = kNaN;
    double vCrit_m3kg = kNaN;
    double pMin_Pa = kNaN;
    double pMax_Pa = kNaN;
    double TMin_K = kNaN;
    double TMax_K = kNaN;
    double TMinDew_K = kNaN;
};

// Drops the success flag and lets NaN speak for a missing limit, except for pMax_Pa, which then
// becomes the program's own maximum. Comparisons with NaN are false, so a missing critical
// pressure sends fluid_state_from_ph to its bubble and dew tests.
Limits limits_or_nan(const std::string& fluid)
{
    Limits l;
    fluid_limits(fluid, l.pCrit_Pa, l.TCrit_K, l.vCrit_m3kg, l.pMin_Pa, l.pMax_Pa, l.TMin_K, l.TMax_K, l.TMinDew_K);
    return l;
}

bool finite_positive(double value)
{
    return std::isfinite(value) && value > 0.0;
}

} // namespace

double dew_temperature(const std::string& fluid, double p_Pa)
{
    const std::lock_guard<std::mutex> guard(fluid_call_mutex);
    double pCrit_Pa = kNaN;
    double T_K = -1.0;
    // Above the critical pressure there is no dew line; the library would
    // answer a clamped temperature there.
    if (::p_crit(fluid.c_str(), &pCrit_Pa) != VAPRIX_NO_ERROR || !(p_Pa <= pCrit_Pa)) {
        // The negated <= also catches a NaN pressure, which a plain > would let through to the
        // library.
        return -1.0;
    }
    if (::T_D_p(fluid.c_str(), p_Pa, &T_K) != VAPRIX_NO_ERROR) {
        return -1.0;
    }
    return T_K;
}

double dew_pressure(const std::string& fluid, double T_K)
{
    const std::lock_guard<std::mutex> guard(fluid_call_mutex);
    double TCrit_K = kNaN;
    double p_Pa = -1.0;
    // Above the critical temperature the library would extrapolate the dew line.
    if (::T_crit(fluid.c_str(), &TCrit_K) != VAPRIX_NO_ERROR || !(T_K <= TCrit_K)) {
        // As in dew_temperature, the negated comparison turns away NaN too.
        return -1.0;
    }
    if (::p_D_T(fluid.c_str(), T_K, &p_Pa) != VAPRIX_NO_ERROR) {
        return -1.0;
    }
    return p_Pa;
}

bool fluid_limits(const std::string& fluid, double& pCrit_Pa, double& TCrit_K, double& vCrit_m3kg, double& pMin_Pa,
                  double& pMax_Pa, double& TMin_K, double& TMax_K, double& TMinDew_K)
{
    // Each limit is asked for whatever the earlier calls returned, so one failure does not cost
    // the caller the others.
    CodeSum codes = 0;
    {
        const std::lock_guard<std::mutex> guard(fluid_call_mutex);
        const char* name = fluid.c_str();
        codes += ::p_crit(name, &pCrit_Pa);
        codes += ::T_crit(name, &TCrit_K);
        codes += ::v_crit(name, &vCrit_m3kg);
        codes += ::pmin(name, &pMin_Pa);
        codes += ::pmax(name, &pMax_Pa);
        codes += ::Tmin(name, &TMin_K);
        codes += ::Tmax(name, &TMax_K);
        codes += ::Tmin_dew(name, &TMinDew_K);
    }
    // std::fmin takes the number when one side is NaN.
    pMax_Pa = std::fmin(pMax_Pa, kProgramMaxPressure_Pa);
    // The margins narrow the range from both ends: library limits of 200 K and 1000 K come back as
    // 210 K and 990 K. They are applied after failed calls as well, so a number the caller left in
    // an output is shifted too, while NaN stays NaN.
    TMax_K -= kTemperatureMargin_K;
    TMin_K += kTemperatureMargin_K;
    TMinDew_K += kTemperatureMargin_K;
    return codes == VAPRIX_NO_ERROR;
}

bool fluid_volume_from_Tp(const std::string& fluid, double p_Pa, double T_K, int32_t& phase, int32_t& side,
                          double& v_m3kg, double& x)
{
    phase = UNKNOWN_PHASE;
    side = FLUID_SIDE_UNKNOWN;
    v_m3kg = kNaN;
    x = kNaN;
    const std::lock_guard<std::mutex> guard(fluid_call_mutex);
    const char* name = fluid.c_str();
    // Read straight from the library because the lock is already held and fluid_limits would take
    // it again.
    Limits l;
    CodeSum codes = 0;
    codes += ::pmin(name, &l.pMin_Pa);
    codes += ::pmax(name, &l.pMax_Pa);
    codes += ::Tmin(name, &l.TMin_K);
    codes += ::Tmax(name, &l.TMax_K);
    codes += ::T_crit(name, &l.TCrit_K);
    codes += ::p_crit(name, &l.pCrit_Pa);
    if (codes != VAPRIX_NO_ERROR) {
        // Without its limits (an unknown fluid) no region can be told.
        return false;
    }

    // A NaN temperature counts as below the critical one.
    const bool aboveTc = T_K >= l.TCrit_K;
    const bool abovePc = p_Pa >= l.pCrit_Pa;
    if (aboveTc && abovePc) {
        // The critical isochore divides liquid-like from vapour-like states.
        double pC_Pa = kNaN;
        codes += ::p_C_T(name, T_K, &pC_Pa);
        // At a given temperature, a pressure above that of the critical isochore means a density
        // above the critical one. With pC_Pa at 9 MPa, 10 MPa takes the liquid equations and 8.5
        // MPa the vapour ones; equality goes to vapour.
        if (p_Pa > pC_Pa) {
            codes += ::v_L_Tp(name, T_K, p_Pa, &v_m3kg);
            side = FLUID_SIDE_LIQUID;
        } else {
            codes += ::v_V_Tp(name, T_K, p_Pa, &v_m3kg);
            side = FLUID_SIDE_VAPOUR;
        }
        phase = SUPERCRITICAL;
    } else if (aboveTc) {
        // Above the critical temperature and below the critical pressure there is no saturation
        // line to test against.
        codes += ::v_V_Tp(name, T_K, p_Pa, &v_m3kg);
        phase = GAS_LIKE;
        side = FLUID_SIDE_VAPOUR;
    } else if (abovePc) {
        codes += ::v_L_Tp(name, T_K, p_Pa, &v_m3kg);
        phase = LIQUID_LIKE;
        side = FLUID_SIDE_LIQUID;
    } else {
        double pB_Pa = kNaN;
        double pD_Pa = kNaN;
        codes += ::p_B_T(name, T_K, &pB_Pa);
        codes += ::p_D_T(name, T_K, &pD_Pa);
        // With a dew pressure of 3.4 MPa and a bubble pressure of 3.5 MPa, 3.3 MPa is gas, 3.6 MPa
        // is liquid, and 3.4 to 3.5 MPa, both ends included, counts as saturated. Should both
        // pressures stay NaN, the last branch is reached too, but the summed codes then make the
        // result false.
        if (pD_Pa > p_Pa) {
            codes += ::v_V_Tp(name, T_K, p_Pa, &v_m3kg);
            phase = GAS;
            side = FLUID_SIDE_VAPOUR;
        } else if (p_Pa > pB_Pa) {
            codes += ::v_L_Tp(name, T_K, p_Pa, &v_m3kg);
            phase = LIQUID;
            side = FLUID_SIDE_LIQUID;
        } else {
            // On the saturation line p and T do not fix the state: v and x stay NaN.
            double vB_m3kg = kNaN;
            double vD_m3kg = kNaN;
            codes += ::v_B_T(name, T_K, &vB_m3kg);
            codes += ::v_D_T(name, T_K, &vD_m3kg);
            phase = TWO_PHASE;
            side = FLUID_SIDE_TWO_PHASE;
        }
    }
    return codes == VAPRIX_NO_ERROR;
}

bool fluid_state_from_ph(const std::string& fluid, double p_Pa, double h_Jkg, int32_t& phase, int32_t& side,
                         double& T_K, double& v_m3kg, double& x)
{
    T_K = kNaN;
    v_m3kg = kNaN;
    x = kNaN;
    phase = UNKNOWN_PHASE;
    side = FLUID_SIDE_UNKNOWN;
    // Must come before the lock, because fluid_limits locks the same mutex.
    const Limits l = limits_or_nan(fluid);

    const std::lock_guard<std::mutex> guard(fluid_call_mutex);
    const char* name = fluid.c_str();
    CodeSum codes = 0;
    if (p_Pa >= l.pCrit_Pa) {
        // No bubble or dew line exists at this pressure, so the enthalpy on the critical isochore
        // divides the branches. The isochore's temperature has to be found first, since h_C_T
        // takes a temperature; T_K only carries it until the branch call writes the state's own.
        codes += ::T_C_p(name, p_Pa, &T_K);
        double hC_Jkg = kNaN;
        codes += ::h_C_T(name, T_K, &hC_Jkg);
        if (h_Jkg > hC_Jkg) {
            codes += ::Tv_V_hp(name, h_Jkg, p_Pa, &T_K, &v_m3kg);
            phase = SUPERCRITICAL;
            side = FLUID_SIDE_VAPOUR;
        } else {
            codes += ::Tv_L_hp(name, h_Jkg, p_Pa, &T_K, &v_m3kg);
            side = FLUID_SIDE_LIQUID;
            // The liquid-like branch reaches across the critical temperature, so the temperature
            // just found decides the phase. The vapour branch needs no such test: it starts at the
            // isochore, which at this pressure is not below the critical temperature.
            phase = T_K >= l.TCrit_K ? SUPERCRITICAL : LIQUID_LIKE;
        }
        return codes == VAPRIX_NO_ERROR;
    }

    // The line temperatures come first because the enthalpies on the lines are functions of
    // temperature.
    double TD_K = kNaN;
    double hD_Jkg = kNaN;
    double TB_K = kNaN;
    double hB_Jkg = kNaN;
    codes += ::T_D_p(name, p_Pa, &TD_K);
    codes += ::h_D_T(name, TD_K, &hD_Jkg);
    codes += ::T_B_p(name, p_Pa, &TB_K);
    codes += ::h_B_T(name, TB_K, &hB_Jkg);
    // With hB_Jkg at 250000 and hD_Jkg at 430000, an enthalpy of 450000 is vapour, 200000 is
    // liquid, and 300000 is two-phase, as are both line values themselves.
    if (h_Jkg > hD_Jkg) {
        codes += ::Tv_V_hp(name, h_Jkg, p_Pa, &T_K, &v_m3kg);
        side = FLUID_SIDE_VAPOUR;
        // Vapour heated far enough passes the critical temperature even at low pressure.
        phase = T_K >= l.TCrit_K ? GAS_LIKE : GAS;
    } else if (hB_Jkg > h_Jkg) {
        // Kept out of the sum at first, because a failure here may still be mended and a code once
        // added would make the result false for good. With hB_Jkg at 300000, a failure at 299400
        // lies 600 J/kg below and is taken as saturated liquid; one at 298000 lies 2000 J/kg below
        // and stays a failure.
        const unsigned short liquid = ::Tv_L_hp(name, h_Jkg, p_Pa, &T_K, &v_m3kg);
        if (liquid != VAPRIX_NO_ERROR && hB_Jkg - h_Jkg <= kBubbleGap_Jkg) {
            // Just below the bubble line the liquid equations may find no
            // state: take the saturated liquid.
            T_K = kNaN;
            // Clears whatever the failed call may have left, so that T and v come from the
            // saturated state alone.
            v_m3kg = kNaN;
            codes += ::Tv_TP_px(name, p_Pa, 0.0, &T_K, &v_m3kg);
            x = 0.0;
            phase = TWO_PHASE;
            side = FLUID_SIDE_TWO_PHASE;
        } else {
            codes += liquid;
            phase = LIQUID;
            side = FLUID_SIDE_LIQUID;
        }
    } else {
        // Also where h is NaN.
        codes += ::Tv_TP_hp(name, h_Jkg, p_Pa, &T_K, &v_m3kg);
        // The quality is derived from T and v, so it has to follow the call that finds them.
        codes += ::x_TP_Tv(name, T_K, v_m3kg, &x);
        phase = TWO_PHASE;
        side = FLUID_SIDE_TWO_PHASE;
    }
    return codes == VAPRIX_NO_ERROR;
}

bool fluid_phase_from_Tv(const std::string& fluid, double T_K, double v_m3kg, int32_t& phase, int32_t& side, double& x)
{
    x = kNaN;
    phase = UNKNOWN_PHASE;
    side = FLUID_SIDE_UNKNOWN;
    const Limits l = limits_or_nan(fluid);

    const std::lock_guard<std::mutex> guard(fluid_call_mutex);
    const char* name = fluid.c_str();
    CodeSum codes = 0;
    // The pressure only classifies the phase.
    double p_Pa = kNaN;
    if (T_K >= l.TCrit_K) {
        // A volume below the critical one means a denser fluid, hence the liquid equations. Volume
        // alone sets the side; the pressure found from it then tells SUPERCRITICAL from GAS_LIKE.
        if (l.vCrit_m3kg > v_m3kg) {
            side = FLUID_SIDE_LIQUID;
            codes += ::p_L_Tv(name, T_K, v_m3kg, &p_Pa);
        } else {
            side = FLUID_SIDE_VAPOUR;
            codes += ::p_V_Tv(name, T_K, v_m3kg, &p_Pa);
        }
        phase = p_Pa >= l.pCrit_Pa ? SUPERCRITICAL : GAS_LIKE;
        return codes == VAPRIX_NO_ERROR;
    }

    double vB_m3kg = kNaN;
    double vD_m3kg = kNaN;
    codes += ::v_B_T(name, T_K, &vB_m3kg);
    codes += ::v_D_T(name, T_K, &vD_m3kg);
    if (vB_m3kg > v_m3kg) {
        side = FLUID_SIDE_LIQUID;
        codes += ::p_L_Tv(name, T_K, v_m3kg, &p_Pa);
    } else if (v_m3kg > vD_m3kg) {
        side = FLUID_SIDE_VAPOUR;
        codes += ::p_V_Tv(name, T_K, v_m3kg, &p_Pa);
    } else {
        phase = TWO_PHASE;
        side = FLUID_SIDE_TWO_PHASE;
        // The share of the way from the bubble to the dew volume: 0.001, 0.009 and a volume of
        // 0.003 give 0.002 / 0.008 = 0.25. The bubble volume itself gives 0, the dew volume 1.
        x = (v_m3kg - vB_m3kg) / (vD_m3kg - vB_m3kg);
        return codes == VAPRIX_NO_ERROR;
    }
    // Tested before the volume, because a strongly compressed liquid below the critical
    // temperature can exceed the critical pressure.
    if (p_Pa >= l.pCrit_Pa) {
        phase = LIQUID_LIKE;
    } else if (v_m3kg > vD_m3kg) {
        phase = GAS;
    } else if (v_m3kg < vD_m3kg) {
        phase = LIQUID;
    }
    return codes == VAPRIX_NO_ERROR;
}

bool complete_fluid_state(const std::string& fluid, FluidState& state)
{
    if (!finite_positive(state.T) || !finite_positive(state.v)) {
        return false;
    }
    using PropertyFn = unsigned short (*)(const char*, double, double, double*);
    // All three functions share one signature, so the side is decided once and a single loop
    // serves h, s and p.
    PropertyFn hFn = nullptr;
    PropertyFn sFn = nullptr;
    PropertyFn pFn = nullptr;
    switch (state.side) {
    case FLUID_SIDE_LIQUID:
        hFn = ::h_L_Tv;
        sFn = ::s_L_Tv;
        pFn = ::p_L_Tv;
        break;
    case FLUID_SIDE_TWO_PHASE:
        // The quality is not an argument of the two-phase functions and is not computed here, so
        // it has to be there already for the state to be complete.
        if (!std::isfinite(state.x)) {
            return false;
        }
        hFn = ::h_TP_Tv;
        sFn = ::s_TP_Tv;
        pFn = ::p_TP_Tv;
        break;
    case FLUID_SIDE_VAPOUR:
        hFn = ::h_V_Tv;
        sFn = ::s_V_Tv;
        pFn = ::p_V_Tv;
        break;
    default: return false;
    }
    const char* name = fluid.c_str();
    CodeSum codes = 0;
    for (const auto& [value, fn] :
         {std::pair<double*, PropertyFn>{&state.h, hFn}, std::pair<double*, PropertyFn>{&state.s, sFn},
          std::pair<double*, PropertyFn>{&state.p, pFn}}) {
        // A finite value is an input of the caller or was filled before; it is kept as it is, not
        // recomputed from T and v.
        if (!std::isfinite(*value)) {
            codes += fn(name, state.T, state.v, value);
        }
    }
    return codes == VAPRIX_NO_ERROR;
}

bool fill_fluid_state_pT(const std::string& fluid, double p_Pa, double T_K, FluidState& state)
{
    // Only p and T are set here. Finite h or s already in `state` would survive, so start from a
    // fresh FluidState.
    state.p = p_Pa;
    state.T = T_K;
    if (!fluid_volume_from_Tp(fluid, p_Pa, T_K, state.phase, state.side, state.v, state.x)) {
        return false;
    }
    // On the saturation line the volume helper succeeds with v still NaN. This call then refuses
    // the state, so the result is false, with the two-phase codes set.
    return complete_fluid_state(fluid, state);
}

bool fill_fluid_state_ph(const std::string& fluid, double p_Pa, double h_Jkg, FluidState& state)
{
    state.p = p_Pa;
    state.h = h_Jkg;
    if (!fluid_state_from_ph(fluid, p_Pa, h_Jkg, state.phase, state.side, state.T, state.v, state.x)) {
        return false;
    }
    // A finite h stays as given, even where T and v were taken from saturated liquid just below
    // the bubble line.
    return complete_fluid_state(fluid, state);
}

bool fill_fluid_state_px(const std::string& fluid, double p_Pa, double x, FluidState& state)
{
    state.p = p_Pa;
    state.x = x;
    CodeSum codes = 0;
    {
        const std::lock_guard<std::mutex> guard(fluid_call_mutex);
        const char* name = fluid.c_str();
        Limits l;
        codes += ::pmin(name, &l.pMin_Pa);
        codes += ::pmax(name, &l.pMax_Pa);
        codes += ::Tmin(name, &l.TMin_K);
        codes += ::Tmax(name, &l.TMax_K);
        codes += ::T_crit(name, &l.TCrit_K);
        codes += ::p_crit(name, &l.pCrit_Pa);
        codes += ::v_crit(name, &l.vCrit_m3kg);
        // Reset before the range test, so that a refused state keeps no T, v, phase or side of an
        // earlier fill.
        state.T = kNaN;
        state.v = kNaN;
        state.phase = UNKNOWN_PHASE;
        state.side = FLUID_SIDE_UNKNOWN;
        // Two phases exist only up to the critical pressure. A NaN quality
        // passes here and fails in the library.
        if (p_Pa > l.pCrit_Pa || x > 1.0 || x < 0.0) {
            return false;
        }
        codes += ::Tv_TP_px(name, p_Pa, x, &state.T, &state.v);
        state.phase = TWO_PHASE;
        state.side = FLUID_SIDE_TWO_PHASE;
    }
    return codes == VAPRIX_NO_ERROR && complete_fluid_state(fluid, state);
}

double fluid_entropy_from_Tv(const std::string& fluid, double T_K, double v_m3kg)
{
    int32_t phase = UNKNOWN_PHASE;
    int32_t side = FLUID_SIDE_UNKNOWN;
    double x = kNaN;
    // The result is not needed: the side follows from T and v even when the pressure call fails,
    // and entropy does not depend on that pressure. It has to run before the lock below, which it
    // takes itself.
    fluid_phase_from_Tv(fluid, T_K, v_m3kg, phase, side, x);

    using EntropyFn = unsigned short (*)(const char*, double, double, double*);
    EntropyFn fn = nullptr;
    switch (side) {
    case FLUID_SIDE_LIQUID: fn = ::s_L_Tv; break;
    case FLUID_SIDE_TWO_PHASE: fn = ::s_TP_Tv; break;
    case FLUID_SIDE_VAPOUR: fn = ::s_V_Tv; break;
    default: return kNaN;
    }
    const std::lock_guard<std::mutex> guard(fluid_call_mutex);
    double s = kNaN;
    return fn(fluid.c_str(), T_K, v_m3kg, &s) == VAPRIX_NO_ERROR ? s : kNaN;
}

} // namespace glacimo::desktop
