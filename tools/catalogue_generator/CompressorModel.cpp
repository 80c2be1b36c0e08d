/*
 * Turns one operating point into suction mass flow, power and capacity. rate_compressor takes the
 * gas and liquid states from R744States and both efficiencies from the overall pressure ratio,
 * then follows a single-stage or a two-stage path. The reference outlet functions give the liquid
 * enthalpy that a caller can put into the ModelPoint. No state is kept between calls.
 */
#include "CompressorModel.h"

#include <algorithm>
#include <cmath>

namespace catalogue_generator {

double volumetric_efficiency(double pi)
{
    // A ratio of 3 gives 0.98 - 0.18 = 0.80. The upper clip acts below a ratio of 0.5, the lower
    // one above about 9.7.
    return std::clamp(0.98 - 0.06 * pi, 0.40, 0.95);
}

double isentropic_efficiency(double pi)
{
    // The parabola of the compressor model, softened away from its optimum so
    // that the efficiency stays sensible (and smooth enough for the rating
    // polynomials) at the ratios of the envelope's corners.
    const double offset = pi - 2.8;
    // At a ratio of 4.8 the offset is 2, so the result is 0.72 - 0.16 / 1.5, about 0.613.
    return std::clamp(0.72 - 0.04 * offset * offset / (1.0 + 0.25 * std::fabs(offset)), 0.40, 0.72);
}

ModelResult rate_compressor(const R744States& fluid, double displacement_m3h, const ModelPoint& point,
                            bool vapour_injection)
{
    const double suctionBar = fluid.saturation_pressure_bar(point.te_C);
    const double pi = point.discharge_bar / suctionBar;
    const R744States::State suction = fluid.vapour(point.te_C + point.superheat_K, suctionBar);
    const double etaIs = isentropic_efficiency(pi);

    ModelResult r;
    r.suction_volume_m3kg = suction.v_m3kg;
    const double massFlow = volumetric_efficiency(pi) * displacement_m3h / 3600.0 / suction.v_m3kg; // kg/s
    r.mass_flow_gs = massFlow * 1000.0;
    const double h2s = fluid.isentropic_enthalpy(suction.s_kJkgK, point.discharge_bar);
    r.isentropic_power_kW = massFlow * (h2s - suction.h_kJkg);
    if (!vapour_injection) {
        r.power_kW = r.isentropic_power_kW / etaIs;
        r.capacity_kW = massFlow * (suction.h_kJkg - point.liquid_h_kJkg);
        return r;
    }
    // Flash at the intermediate pressure: the evaporators get saturated liquid,
    // the flash gas goes to the injection port.
    const double midBar = std::sqrt(suctionBar * point.discharge_bar);
    const double hBub = fluid.bubble_enthalpy(midBar);
    const double hDew = fluid.dew_enthalpy(midBar);
    // The upper limit keeps the divisor 1 - quality at 0.1 or more. Liquid already below the
    // bubble enthalpy gives 0, hence no injection.
    const double quality = std::clamp((point.liquid_h_kJkg - hBub) / (hDew - hBub), 0.0, 0.9);
    const double injection = massFlow * quality / (1.0 - quality);
    r.injection_flow_gs = injection * 1000.0;
    r.capacity_kW = massFlow * (suction.h_kJkg - hBub);
    const double h1s = fluid.isentropic_enthalpy(suction.s_kJkgK, midBar);
    // The first-stage losses stay in the gas, so the mixing enthalpy uses h1, not the isentropic
    // h1s.
    const double h1 = suction.h_kJkg + (h1s - suction.h_kJkg) / etaIs;
    const double hMix = (massFlow * h1 + injection * hDew) / (massFlow + injection);
    const R744States::State mixed = fluid.vapour_ph(midBar, hMix);
    const double h2s2 = fluid.isentropic_enthalpy(mixed.s_kJkgK, point.discharge_bar);
    // The second stage carries suction and injection flow together.
    r.power_kW = (massFlow * (h1s - suction.h_kJkg) + (massFlow + injection) * (h2s2 - hMix)) / etaIs;
    return r;
}

double reference_outlet_C(const R744States& fluid, double p_bar)
{
    const double controlled = (p_bar - 2.5) / 2.5;
    if (p_bar >= fluid.critical_pressure_bar()) {
        return controlled;
    }
    // At 50 bar the control line gives 19 °C, above saturation at about 14.3 °C, so the outlet
    // becomes about 13.3 °C.
    return std::min(controlled, fluid.saturation_temperature_C(p_bar) - 1.0);
}

double reference_liquid_enthalpy(const R744States& fluid, double p_bar)
{
    return fluid.liquid_enthalpy(reference_outlet_C(fluid, p_bar), p_bar);
}

} // namespace catalogue_generator
