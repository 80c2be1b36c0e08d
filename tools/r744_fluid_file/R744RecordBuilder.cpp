#include "R744RecordBuilder.h"

#include "ChebyshevFit.h"

#include "FluidModels/ChebyshevEquation.h"

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>

namespace glacimo::r744file {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

//! Lowest temperature of every fit: a little below the range factor the
//! library's temperature searches apply to the triple point (0.9945 T_min),
//! so that their probes stay inside the fitted range. Units: K.
constexpr double kFitT_low = 215.0;
//! Highest temperature of the surfaces and the critical isochore, likewise
//! above 1.0055 T_max. Units: K.
constexpr double kFitT_high = 476.0;
//! Relative margins of the volume ranges beyond the critical volume and the
//! volume limits, for the same reason.
constexpr double kVolumeMargin = 0.008;

//! Provenance common to every equation of the file.
struct Provenance {
    std::string data_source;
    std::string description;
};

void set_limits(VAPRIX::PropertyEquation& equation, const RecordLimits& limits, double T_low, double T_high,
                double v_low, double v_high)
{
    equation.T_min = T_low;
    equation.T_max = T_high;
    equation.p_min = limits.p_min;
    equation.p_max = limits.p_max;
    equation.v_min = v_low;
    equation.v_max = v_high;
}

//! A one-variable Chebyshev equation of T over [T_low, T_high].
VAPRIX::VaprixEquationPtr line_equation(const std::function<double(double)>& f, double T_low, double T_high, int terms,
                                        const RecordLimits& limits, const Provenance& provenance)
{
    ORVEK::Chebyshev series;
    series.setCoefficients(Eigen::MatrixXd(fit_chebyshev_1d(f, T_low, T_high, terms)));
    series.set_x_range(T_low, T_high);
    series.set_y_range(kNaN, kNaN);
    auto equation = std::make_shared<VAPRIX::Chebyshev>();
    equation->setCheb(series);
    equation->data_source = provenance.data_source;
    equation->description_text = provenance.description;
    set_limits(*equation, limits, T_low, T_high, kNaN, kNaN);
    return equation;
}

//! A two-variable Chebyshev equation of (T, v), or of (T, ln v) when
//! `log_volume` is set (the series then spans ln v_low .. ln v_high).
VAPRIX::VaprixEquationPtr surface_equation(const std::function<double(double, double)>& f, double T_low, double T_high,
                                           double v_low, double v_high, bool log_volume, int T_terms, int v_terms,
                                           const RecordLimits& limits, const Provenance& provenance)
{
    ORVEK::Chebyshev series;
    if (log_volume) {
        const auto g = [&](double T, double ln_v) { return f(T, std::exp(ln_v)); };
        series.setCoefficients(fit_chebyshev_2d(g, T_low, T_high, std::log(v_low), std::log(v_high), T_terms, v_terms));
        series.set_y_range(std::log(v_low), std::log(v_high));
    } else {
        series.setCoefficients(fit_chebyshev_2d(f, T_low, T_high, v_low, v_high, T_terms, v_terms));
        series.set_y_range(v_low, v_high);
    }
    series.set_x_range(T_low, T_high);
    auto equation = std::make_shared<VAPRIX::Chebyshev>();
    equation->setCheb(series);
    equation->log_y = log_volume;
    equation->data_source = provenance.data_source;
    equation->description_text = provenance.description;
    set_limits(*equation, limits, T_low, T_high, v_low, v_high);
    return equation;
}

//! Moves the constant coefficient so that the series takes `value` at the
//! end of its range (T_k(1) = 1 for every k).
void pin_end_value(const VAPRIX::VaprixEquationPtr& equation, double x_end, double value)
{
    auto* chebyshev = dynamic_cast<VAPRIX::Chebyshev*>(equation.get());
    double current = 0.0;
    chebyshev->value(x_end, current);
    ORVEK::Chebyshev series;
    chebyshev->getCheb(series);
    series.coeffs(0, 0) += value - current;
    chebyshev->setCheb(series);
}

VAPRIX::BaseFluidPtr r744_fluid(const R744Reference& reference)
{
    auto fluid = std::make_shared<VAPRIX::BaseFluid>();
    fluid->name = "R744";
    fluid->components = {"R744"};
    fluid->mass_fractions = {1.0};
    fluid->molar_mass = reference.molar_mass();
    fluid->p_crit = reference.p_crit();
    fluid->T_crit = reference.T_crit();
    fluid->v_crit = reference.v_crit();
    return fluid;
}

void set_header(VAPRIX::Equations& record, const R744Reference& reference, const RecordLimits& limits,
                const RecordTexts& texts)
{
    record.author = "Glacimo R744 fluid-file generator";
    record.date = texts.date;
    record.gui_version = texts.gui_version;
    record.fluid = r744_fluid(reference);
    record.fluid_name = "R744";
    record.data_source_eos = reference.model().RefTer();
    record.data_version_eos = "Chebyshev fit of the solver's R744 model";
    record.data_source_transport = reference.model().RefFys();
    record.data_version_transport = "Chebyshev fit of the solver's R744 model";
    record.description = "Carbon dioxide (R744): saturation lines, critical isochore, liquid surfaces and a "
                         "vapour equation of state fitted to the solver's R744 model. SI units: K, Pa, m3/kg, "
                         "J/kg, J/(kg K), Pa s, W/(m K), N/m.";
    record.T_max = limits.T_max;
    record.T_min = limits.T_min;
    record.p_max = limits.p_max;
    record.p_min = limits.p_min;
    record.v_max = limits.v_max;
    record.v_min = limits.v_min;
    record.T_dew_min = limits.T_min;
    // Above the critical pressure there is no dew line; its highest
    // temperature is the critical one.
    record.T_dew_max_p_max = reference.T_crit();
    record.T_min_liq = limits.T_min;
    record.T_range_num = 1;
    record.p_range_num = 1;
    record.use_transcritical = true;
    record.use_eos = true;
    record.use_transport = true;
    record.use_liquid = true;
    // No two-phase surfaces: the two-phase region follows the lever rule
    // between the saturation lines.
    record.use_twophase = false;
    record.dT_sat = 0.1;
    record.dT_crt = 0.1;
    record.dT_lim = 1.0;
}

} // namespace

RecordLimits r744_limits(const R744Reference& reference)
{
    RecordLimits limits{};
    limits.T_min = reference.T_triple();
    limits.T_max = 473.15;
    limits.p_min = reference.saturation_pressure(limits.T_min);
    limits.p_max = 20e6;
    limits.v_min = reference.liquid_volume(limits.T_min, limits.p_max);
    limits.v_max = 0.175;
    return limits;
}

VAPRIX::EquationsPtr build_r744_record(const R744Reference& reference, const FitSettings& settings,
                                       const RecordTexts& texts)
{
    const RecordLimits limits = r744_limits(reference);
    auto record = std::make_shared<VAPRIX::Equations>();
    set_header(*record, reference, limits, texts);

    const double Tc = reference.T_crit();
    const double vc = reference.v_crit();
    const std::string source = "Chebyshev interpolation of the solver's R744 model";
    const auto set = [&](const char* slot, const VAPRIX::VaprixEquationPtr& equation) {
        record->set_equation(slot, equation);
    };

    // Saturation lines from below the triple point to the critical point.
    const auto saturation = [&reference](double T) { return reference.saturation(T); };
    const auto line = [&](const char* slot, int terms, const char* what,
                          const std::function<double(const SaturationState&)>& pick) {
        const Provenance provenance{source, what};
        set(slot,
            line_equation([&](double T) { return pick(saturation(T)); }, kFitT_low, Tc, terms, limits, provenance));
    };
    const auto pressure = line_equation([&reference](double T) { return reference.saturation_pressure(T); }, kFitT_low,
                                        Tc, settings.saturation_pressure_terms, limits,
                                        {source, "Saturation pressure of T, Pa; the vapour-pressure series"});
    // The line must end exactly at the critical pressure, so that saturation
    // look-ups just below it stay inside the line's range.
    pin_end_value(pressure, Tc, reference.p_crit());
    set("bnd_p_T_B", pressure);
    set("bnd_p_T_D", pressure);
    line("bnd_v_T_B", settings.bubble_volume_terms, "Saturated-liquid volume of T, m3/kg",
         [](const SaturationState& s) { return s.v_bubble; });
    line("bnd_v_T_D", settings.dew_volume_terms, "Saturated-vapour volume of T, m3/kg",
         [](const SaturationState& s) { return s.v_dew; });
    line("bnd_h_T_B", settings.bubble_caloric_terms, "Saturated-liquid enthalpy of T, J/kg",
         [](const SaturationState& s) { return s.h_bubble; });
    line("bnd_h_T_D", settings.dew_caloric_terms, "Saturated-vapour enthalpy of T, J/kg",
         [](const SaturationState& s) { return s.h_dew; });
    line("bnd_s_T_B", settings.bubble_caloric_terms, "Saturated-liquid entropy of T, J/(kg K)",
         [](const SaturationState& s) { return s.s_bubble; });
    line("bnd_s_T_D", settings.dew_caloric_terms, "Saturated-vapour entropy of T, J/(kg K)",
         [](const SaturationState& s) { return s.s_dew; });

    // Critical isochore, from a little below the critical temperature (the
    // equation of state is smooth there) to above T_max.
    const double isochore_low = 302.0;
    const auto isochore = [&](const char* slot, const char* what, const std::function<double(double)>& f) {
        set(slot, line_equation(f, isochore_low, kFitT_high, settings.isochore_terms, limits, {source, what}));
    };
    isochore("bnd_p_T_C", "Pressure on the critical isochore of T, Pa",
             [&](double T) { return reference.state(T, vc).p; });
    isochore("bnd_h_T_C", "Enthalpy on the critical isochore of T, J/kg",
             [&](double T) { return reference.state(T, vc).h; });
    isochore("bnd_s_T_C", "Entropy on the critical isochore of T, J/(kg K)",
             [&](double T) { return reference.state(T, vc).s; });

    // Liquid and dense supercritical surfaces of (T, v).
    const double liquid_v_low = limits.v_min * (1.0 - kVolumeMargin);
    const double liquid_v_high = vc * (1.0 + kVolumeMargin);
    const auto liquid = [&](const char* slot, const char* what, const std::function<double(double, double)>& f) {
        set(slot, surface_equation(f, kFitT_low, kFitT_high, liquid_v_low, liquid_v_high, false,
                                   settings.liquid_T_terms, settings.liquid_v_terms, limits, {source, what}));
    };
    liquid("p_Tv_L", "Liquid pressure of (T, v), Pa", [&](double T, double v) { return reference.state(T, v).p; });
    liquid("h_Tv_L", "Liquid enthalpy of (T, v), J/kg", [&](double T, double v) { return reference.state(T, v).h; });
    liquid("s_Tv_L", "Liquid entropy of (T, v), J/(kg K)", [&](double T, double v) { return reference.state(T, v).s; });

    // Vapour and supercritical gas: the equation of state as surfaces of
    // (T, ln v); the logarithm transform keeps them general Chebyshev
    // equations, which the record assembles into its equation of state.
    const double vapour_v_low = vc * (1.0 - kVolumeMargin);
    const double vapour_v_high = limits.v_max * (1.0 + kVolumeMargin);
    const auto vapour = [&](const char* slot, const char* what, int T_terms, int v_terms,
                            const std::function<double(double, double)>& f) {
        set(slot, surface_equation(f, kFitT_low, kFitT_high, vapour_v_low, vapour_v_high, true, T_terms, v_terms,
                                   limits, {source, what}));
    };
    vapour("p_Tv_V", "Vapour pressure of (T, ln v), Pa", settings.vapour_T_terms, settings.vapour_v_terms,
           [&](double T, double v) { return reference.state(T, v).p; });
    vapour("h_Tv_V", "Vapour enthalpy of (T, ln v), J/kg", settings.vapour_T_terms, settings.vapour_v_terms,
           [&](double T, double v) { return reference.state(T, v).h; });
    vapour("s_Tv_V", "Vapour entropy of (T, ln v), J/(kg K)", settings.vapour_T_terms, settings.vapour_v_terms,
           [&](double T, double v) { return reference.state(T, v).s; });

    // Transport properties where the model has them: the gas (vapour and
    // supercritical), the saturated liquid and vapour, the critical isochore.
    vapour("visc_Tv_V", "Gas viscosity of (T, ln v), Pa s", settings.transport_T_terms, settings.transport_v_terms,
           [&](double T, double v) { return reference.vapour_viscosity(T, v); });
    vapour("cond_Tv_V", "Gas thermal conductivity of (T, ln v), W/(m K)", settings.transport_T_terms,
           settings.transport_v_terms, [&](double T, double v) { return reference.vapour_conductivity(T, v); });
    const auto transport_line = [&](const char* slot, const char* what, double T_low, double T_high,
                                    const std::function<double(double)>& f) {
        set(slot, line_equation(f, T_low, T_high, settings.transport_line_terms, limits, {source, what}));
    };
    transport_line("bnd_visc_T_B", "Saturated-liquid viscosity of T, Pa s", kFitT_low, Tc,
                   [&](double T) { return reference.bubble_viscosity(T); });
    transport_line("bnd_cond_T_B", "Saturated-liquid thermal conductivity of T, W/(m K)", kFitT_low, Tc,
                   [&](double T) { return reference.bubble_conductivity(T); });
    transport_line("bnd_visc_T_D", "Saturated-vapour viscosity of T, Pa s", kFitT_low, Tc,
                   [&](double T) { return reference.dew_viscosity(T); });
    transport_line("bnd_cond_T_D", "Saturated-vapour thermal conductivity of T, W/(m K)", kFitT_low, Tc,
                   [&](double T) { return reference.dew_conductivity(T); });
    transport_line("bnd_visc_T_C", "Viscosity on the critical isochore of T, Pa s", Tc, kFitT_high,
                   [&](double T) { return reference.vapour_viscosity(T, vc); });
    transport_line("bnd_cond_T_C", "Thermal conductivity on the critical isochore of T, W/(m K)", Tc, kFitT_high,
                   [&](double T) { return reference.vapour_conductivity(T, vc); });
    transport_line("bnd_surf_T_B", "Surface tension of the saturated liquid of T, N/m", kFitT_low, Tc,
                   [&](double T) { return reference.surface_tension(T); });
    return record;
}

} // namespace glacimo::r744file
