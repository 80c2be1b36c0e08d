#include "R744Reference.h"

#include "RootRefinement.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace glacimo::r744file {

namespace {

[[noreturn]] void fail(const std::string& what, double a, double b)
{
    throw std::runtime_error("R744Reference: " + what + " failed at " + std::to_string(a) + ", " + std::to_string(b));
}

} // namespace

double R744Reference::saturation_pressure(double T) const
{
    return model_.PDewT(T);
}

double R744Reference::saturation_temperature(double p) const
{
    if (!(p > 0.0 && p < p_crit())) {
        fail("saturation temperature", p, 0.0);
    }
    const auto f = [&](double T) { return model_.PDewT(T) - p; };
    // The series rises monotonically from below the triple point up to the
    // critical point; its plateau starts only 3e-4 K below it.
    const double a = 200.0;
    const double b = T_crit() * 0.999999;
    const double fa = f(a);
    const double fb = f(b);
    if (fa * fb > 0.0) {
        fail("saturation temperature", p, 0.0);
    }
    return refine_root(f, a, b, fa, fb);
}

SaturationState R744Reference::saturation(double T) const
{
    SaturationState s{};
    s.p = model_.PDewT(T);
    s.v_bubble = model_.VBubT(T);
    s.v_dew = vapour_volume(T, s.p);
    s.h_dew = model_.HTV(T, s.v_dew, 1);
    s.s_dew = model_.STV(T, s.v_dew, 1);
    // Clausius-Clapeyron, as the model derives the bubble line.
    const double latent = T * model_.DPDewDT(T) * (s.v_dew - s.v_bubble);
    s.h_bubble = s.h_dew - latent;
    s.s_bubble = s.s_dew - latent / T;
    return s;
}

StateValues R744Reference::state(double T, double v) const
{
    return {model_.PTV(T, v, 1), model_.HTV(T, v, 1), model_.STV(T, v, 1)};
}

double R744Reference::polish_volume(double T, double p, double guess) const
{
    const double v = root_near([&](double x) { return model_.PTV(T, x, 1) - p; }, guess);
    if (std::isnan(v)) {
        fail("volume root", T, p);
    }
    return v;
}

double R744Reference::liquid_volume(double T, double p) const
{
    const double guess = model_.VLiqTP(T, p, -1.0);
    return polish_volume(T, p, guess > 0.0 && guess < 1.0 ? guess : 0.5 * v_crit());
}

double R744Reference::vapour_volume(double T, double p) const
{
    // The largest root: from the ideal-gas volume, where the pressure lies
    // below p, walk down in small steps to the first sign change. Near the
    // critical point the isotherm has a flat loop, so the walk must not jump.
    const auto f = [&](double v) { return model_.PTV(T, v, 1) - p; };
    const double model_guess = model_.VTP(T, p, 1, -1.0);
    const double ideal_gas = 8314.3 / model_.RMOL() * T / p;
    double b = model_guess > 0.0 && model_guess < 2.0 * ideal_gas ? 1.02 * model_guess : 1.2 * ideal_gas;
    double fb = f(b);
    while (fb > 0.0) {
        b *= 1.5;
        fb = f(b);
    }
    for (int i = 0; i < 20000; ++i) {
        const double a = b * (1.0 - 2e-3);
        const double fa = f(a);
        if (fa >= 0.0) {
            return refine_root(f, a, b, fa, fb);
        }
        b = a;
        fb = fa;
    }
    fail("vapour volume", T, p);
}

double R744Reference::vapour_viscosity(double T, double v) const
{
    return model_.MuGasTP(T, model_.PTV(T, v, 1));
}

double R744Reference::vapour_conductivity(double T, double v) const
{
    return model_.CondGasTP(T, model_.PTV(T, v, 1));
}

double R744Reference::dew_viscosity(double T) const
{
    return model_.MuGasTP(T, model_.PDewT(T));
}

double R744Reference::dew_conductivity(double T) const
{
    return model_.CondGasTP(T, model_.PDewT(T));
}

} // namespace glacimo::r744file
