/*
 * Wraps the R744 equation of state for the compressor model. Each method converts °C, bar and kJ
 * to K, Pa and J, calls the library, passes results through checked and converts back. States are
 * found in two steps: first temperature and volume, then enthalpy or entropy from that pair. A
 * failed calculation thus ends in an exception naming the library function and its inputs, not in
 * a bad number in a rating map.
 */
#include "R744States.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace catalogue_generator {

namespace {

constexpr double kKelvin = 273.15;
constexpr double kPaPerBar = 1e5;
constexpr std::uint8_t kLiquid = 0;
constexpr std::uint8_t kVapour = 1;
// Passed wherever a library call takes a starting value and none is at hand.
constexpr double kNoGuess = -1.0;

double checked(double value, const char* what, double a, double b)
{
    // NaN and infinity count as failures, and so do huge negative results of -1e29 or less.
    if (!std::isfinite(value) || value <= -1e29) {
        throw std::runtime_error(std::string("R744 ") + what + " failed at " + std::to_string(a) + ", " +
                                 std::to_string(b));
    }
    return value;
}

} // namespace

double R744States::critical_pressure_bar() const
{
    return fluid_.PCK() / kPaPerBar;
}
double R744States::critical_temperature_C() const
{
    return fluid_.TCK() - kKelvin;
}

double R744States::saturation_pressure_bar(double t_C) const
{
    return checked(fluid_.PDewT(t_C + kKelvin), "PDewT", t_C, 0.0) / kPaPerBar;
}

double R744States::saturation_temperature_C(double p_bar) const
{
    return checked(fluid_.TDewP(p_bar * kPaPerBar, kNoGuess), "TDewP", p_bar, 0.0) - kKelvin;
}

R744States::State R744States::vapour(double t_C, double p_bar) const
{
    const double T = t_C + kKelvin;
    const double P = p_bar * kPaPerBar;
    // The volume has to come first, because HTV and STV take temperature and volume, not pressure.
    const double V = checked(fluid_.VTP(T, P, kVapour, kNoGuess), "VTP", t_C, p_bar);
    return {checked(fluid_.HTV(T, V, kVapour), "HTV", t_C, p_bar) / 1000.0,
            checked(fluid_.STV(T, V, kVapour), "STV", t_C, p_bar) / 1000.0, V};
}

double R744States::liquid_enthalpy(double t_C, double p_bar) const
{
    const double T = t_C + kKelvin;
    const double P = p_bar * kPaPerBar;
    // Same route as vapour, but with the liquid flag, which selects the dense root where both
    // phases are possible.
    const double V = checked(fluid_.VTP(T, P, kLiquid, kNoGuess), "VTP liquid", t_C, p_bar);
    return checked(fluid_.HTV(T, V, kLiquid), "HTV liquid", t_C, p_bar) / 1000.0;
}

double R744States::bubble_enthalpy(double p_bar) const
{
    return checked(fluid_.HBubP(p_bar * kPaPerBar, kNoGuess, kNoGuess), "HBubP", p_bar, 0.0) / 1000.0;
}

double R744States::dew_enthalpy(double p_bar) const
{
    return checked(fluid_.HDewP(p_bar * kPaPerBar, kNoGuess, kNoGuess), "HDewP", p_bar, 0.0) / 1000.0;
}

double R744States::isentropic_enthalpy(double s_kJkgK, double p_bar) const
{
    double T = 0.0;
    double V = 0.0;
    // TVSP hands its results back through T and V, so there is no return value to check.
    fluid_.TVSP(s_kJkgK * 1000.0, p_bar * kPaPerBar, T, V, kVapour, kNoGuess, kNoGuess);
    checked(T, "TVSP", s_kJkgK, p_bar);
    return checked(fluid_.HTV(T, V, kVapour), "HTV", s_kJkgK, p_bar) / 1000.0;
}

R744States::State R744States::vapour_ph(double p_bar, double h_kJkg) const
{
    double T = 0.0;
    double V = 0.0;
    fluid_.TVHP(h_kJkg * 1000.0, p_bar * kPaPerBar, T, V, kVapour, kNoGuess, kNoGuess);
    checked(T, "TVHP", p_bar, h_kJkg);
    // The enthalpy is returned as given; only entropy and volume are new. The second compression
    // stage starts from this entropy.
    return {h_kJkg, checked(fluid_.STV(T, V, kVapour), "STV", p_bar, h_kJkg) / 1000.0, V};
}

} // namespace catalogue_generator
