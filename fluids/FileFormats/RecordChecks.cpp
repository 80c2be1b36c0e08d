#include "FileFormats/RecordChecks.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace VAPRIX {

namespace {

//! Temperatures of the line checks as shares of the range from the lowest
//! saturation temperature to the critical temperature.
constexpr double kLineShares[] = {0.1, 0.5, 0.9};

//! A limit the file did not give stays infinite; a given one must be a
//! positive finite number.
bool limit_valid(double value)
{
    return std::isinf(value) ? value > 0.0 : (std::isfinite(value) && value > 0.0);
}

bool given(double value)
{
    return std::isfinite(value);
}

std::string limits_fault(const Equations& r)
{
    const struct {
        const char* name;
        double low;
        double high;
    } pairs[] = {
        {"temperature", r.T_min, r.T_max}, {"pressure", r.p_min, r.p_max}, {"specific volume", r.v_min, r.v_max}};
    for (const auto& pair : pairs) {
        if (!limit_valid(pair.low) || !limit_valid(pair.high)) {
            return fmt::format("a {} limit is not a positive number", pair.name);
        }
        if (given(pair.low) && given(pair.high) && !(pair.low < pair.high)) {
            return fmt::format("the {} limits are not ordered", pair.name);
        }
    }
    for (const double limit : {r.T_dew_min, r.T_dew_max_p_max, r.T_min_liq}) {
        if (!limit_valid(limit)) {
            return "a temperature limit is not a positive number";
        }
    }
    return {};
}

bool positive(double value)
{
    return std::isfinite(value) && value > 0.0;
}

//! The value of a boundary slot at T; NaN when it fails.
double line_value(const VaprixEquationPtr& slot, double T)
{
    double out = std::nan("");
    return slot->value(T, out) == noError ? out : std::nan("");
}

//! The value of a region slot at (T, v); NaN when it fails.
double surface_value(const VaprixEquationPtr& slot, double T, double v)
{
    double out = std::nan("");
    return slot->value(T, v, out) == noError ? out : std::nan("");
}

//! One side of the saturation dome: at each check temperature a positive
//! line volume and pressure, the pressure rising with the temperature, a
//! finite enthalpy, and the region's surface answering at the line volume
//! with a positive pressure and a finite enthalpy.
std::string side_fault(const char* side, const std::vector<double>& temperatures, const VaprixEquationPtr& line_v,
                       const VaprixEquationPtr& line_p, const VaprixEquationPtr& line_h,
                       const VaprixEquationPtr& surface_p, const VaprixEquationPtr& surface_h)
{
    double previous_p = 0.0;
    for (const double T : temperatures) {
        const double v = line_v ? line_value(line_v, T) : std::nan("");
        if (line_v && !positive(v)) {
            return fmt::format("the {} volume at {:.2f} K is not a positive number", side, T);
        }
        if (line_p) {
            const double p = line_value(line_p, T);
            if (!positive(p) || !(p > previous_p)) {
                return fmt::format("the {} pressure at {:.2f} K is not positive and rising", side, T);
            }
            previous_p = p;
        }
        if (line_h && !std::isfinite(line_value(line_h, T))) {
            return fmt::format("the {} enthalpy at {:.2f} K is not a number", side, T);
        }
        if (line_v && surface_p && !positive(surface_value(surface_p, T, v))) {
            return fmt::format("the {} surface pressure at {:.2f} K is not a positive number", side, T);
        }
        if (line_v && surface_h && !std::isfinite(surface_value(surface_h, T, v))) {
            return fmt::format("the {} surface enthalpy at {:.2f} K is not a number", side, T);
        }
    }
    return {};
}

//! Below the critical point the saturated liquid has the smaller volume (it
//! is denser) and the smaller enthalpy (evaporation takes heat) than the
//! saturated vapour: where the record gives both lines of `property`, the
//! bubble line must lie below the dew line at every check temperature.
std::string lines_order_fault(const char* property, const std::vector<double>& temperatures,
                              const VaprixEquationPtr& bubble, const VaprixEquationPtr& dew)
{
    if (!bubble || !dew) {
        return {};
    }
    for (const double T : temperatures) {
        if (!(line_value(bubble, T) < line_value(dew, T))) {
            return fmt::format("the bubble {} is not below the dew {} at {:.2f} K", property, property, T);
        }
    }
    return {};
}

std::string lines_fault(const Equations& r)
{
    if (!r.fluid || !std::isfinite(r.fluid->T_crit)) {
        return {};
    }
    const double T_crit = r.fluid->T_crit;
    const double T_low = given(r.T_dew_min) ? r.T_dew_min : r.T_min;
    if (!given(T_low) || !(T_low < T_crit)) {
        return {};
    }
    std::vector<double> temperatures;
    for (const double share : kLineShares) {
        temperatures.push_back(T_low + share * (T_crit - T_low));
    }
    if (std::string fault = lines_order_fault("volume", temperatures, r.bnd_v_T_B, r.bnd_v_T_D); !fault.empty()) {
        return fault;
    }
    if (std::string fault = lines_order_fault("enthalpy", temperatures, r.bnd_h_T_B, r.bnd_h_T_D); !fault.empty()) {
        return fault;
    }
    if (std::string fault =
            side_fault("bubble", temperatures, r.bnd_v_T_B, r.bnd_p_T_B, r.bnd_h_T_B, r.p_Tv_L, r.h_Tv_L);
        !fault.empty()) {
        return fault;
    }
    return side_fault("dew", temperatures, r.bnd_v_T_D, r.bnd_p_T_D, r.bnd_h_T_D, r.p_Tv_V, r.h_Tv_V);
}

} // namespace

std::string record_fault(const Equations& record)
{
    if (std::string fault = limits_fault(record); !fault.empty()) {
        return fault;
    }
    return lines_fault(record);
}

} // namespace VAPRIX
