#pragma once
//! The compressor model behind the catalogue's rating maps.
//!
//! Volumetric efficiency 0.98 - 0.06 π and overall isentropic efficiency
//! 0.72 - 0.04 (π - 2.8)² / (1 + 0.25 |π - 2.8|) over the pressure ratio π,
//! clipped to 0.40..0.95 and 0.40..0.72; suction mass flow = η_vol · swept volume / suction volume;
//! power = mass flow · isentropic enthalpy rise / η_is; capacity = mass flow
//! · (suction enthalpy - liquid enthalpy). Vapour-injection compressors inject
//! the flash gas of the liquid expanded to the geometric-mean pressure and
//! compress in two stages with the same overall efficiency.

#include "R744States.h"

namespace catalogue_generator {

//! Volumetric efficiency at pressure ratio `pi`.
double volumetric_efficiency(double pi);
//! Overall isentropic efficiency (compression and motor) at pressure ratio `pi`.
double isentropic_efficiency(double pi);

struct ModelPoint {
    double te_C;          //!< evaporating (dew) temperature, °C
    double superheat_K;   //!< suction superheat, K
    double discharge_bar; //!< discharge pressure, bar
    double liquid_h_kJkg; //!< enthalpy of the liquid leaving the condenser / gas cooler, kJ/kg
};

struct ModelResult {
    double mass_flow_gs = 0.0; //!< suction (evaporator) mass flow, g/s
    double power_kW = 0.0;
    double capacity_kW = 0.0;
    double injection_flow_gs = 0.0;
    double suction_volume_m3kg = 0.0;
    double isentropic_power_kW = 0.0; //!< single-stage isentropic power of the suction flow, kW
};

//! One compressor of `displacement_m3h` (at 50 Hz) at `point`.
ModelResult rate_compressor(const R744States& fluid, double displacement_m3h, const ModelPoint& point,
                            bool vapour_injection);

//! Liquid enthalpy of the reference outlet at discharge pressure `p_bar`
//! (kJ/kg): saturated liquid at `condensing_C` for subcritical maps; for maps
//! over the discharge pressure the outlet of the gas-cooler control
//! T3 = (p - 2.5 bar) / 2.5 bar/K, at least 1 K below saturation under the
//! critical pressure.
double reference_liquid_enthalpy(const R744States& fluid, double p_bar);
double reference_outlet_C(const R744States& fluid, double p_bar);

} // namespace catalogue_generator
