#pragma once
//! Rates one product at one set of operating conditions.

#include "Catalogue.h"
#include "OperatingConditions.h"

namespace selection_server {

//! Status of a rated point (negative: refused, see RefusalStatuses).
constexpr int STATUS_RATED = 0;
//! Rated, with the given injection pressure above the maximum (rated at the maximum).
constexpr int STATUS_INJECTION_TOO_HIGH = 18;
//! Rated, with the given injection pressure below the minimum (rated at the minimum).
constexpr int STATUS_INJECTION_TOO_LOW = 19;

//! One rating in the server's units. All values are 0 when the point is refused.
struct Rating {
    int status = STATUS_RATED;
    bool valid() const noexcept { return status >= 0; }
    double capacity_kW = 0.0;    //!< refrigerating capacity, kW
    double power_kW = 0.0;       //!< compressor power, kW (units: with fans in total_power_kW)
    double total_power_kW = 0.0; //!< condensing units: compressor and fans, kW
    double current_A = 0.0;
    double mass_flow_gs = 0.0; //!< evaporator (suction) mass flow, g/s
    double heat_rejection_kW = 0.0;
    double displacement_m3h = 0.0; //!< swept volume at the rated speed, m³/h
    double injection_flow_gs = 0.0;
    double intermediate_C = 0.0;      //!< saturation temperature at the injection pressure, °C
    double intermediate_bar = 0.0;    //!< injection pressure, bar
    double discharge_C = 0.0;         //!< discharge gas temperature, °C
    double discharge_bar = 0.0;       //!< discharge pressure, bar
    double gas_cooler_outlet_C = 0.0; //!< condensing units: gas-cooler / condenser outlet, °C
    double condenser_outlet_C = 0.0;  //!< condensing units: condenser outlet, °C
    double fan_power_W = 0.0;
    int fan_speed_rpm = 0;
    double unit_flow_gs = 0.0;   //!< condensing units: first of the three flows (see README)
    double liquid_flow_gs = 0.0; //!< condensing units: liquid injected into the suction, g/s
    double third_flow_gs = 0.0;  //!< condensing units: third flow, g/s
};

//! Rates `product` of `catalogue` at `conditions`.
Rating rate(const Catalogue& catalogue, const Product& product, const OperatingConditions& conditions);

//! Maximum injection pressure at the conditions' suction and discharge, bar:
//! the geometric mean of the two pressures plus 2 bar; 0 when either side is
//! outside the saturation table.
double max_injection_pressure_bar(const Catalogue& catalogue, const OperatingConditions& conditions);

//! Gas-cooler control of condensing units with their own air-cooled gas
//! cooler: outlet T3 3 K above ambient; condensing 1 K above the outlet below
//! 26 °C outlet, else max(2.5 bar/K · T3 + 2.5 bar, p_sat(27 °C)). Below 6 °C
//! ambient the unit holds its floor (condensing at 10 °C, outlet 9 °C), so it
//! rates as at 6 °C.
struct GasCoolerControl {
    double rating_ambient_C = 0.0; //!< ambient of the rating map, °C (at least the floor's 6 °C)
    double outlet_C = 0.0;         //!< gas-cooler / condenser outlet, °C
    double discharge_bar = 0.0;
};
//! Lowest ambient at which the gas-cooler control still follows the ambient, °C.
constexpr double GAS_COOLER_FLOOR_AMBIENT_C = 6.0;
GasCoolerControl gas_cooler_control(const SaturationCurve& saturation, double ambient_C);

} // namespace selection_server
