#include "RatingModel.h"

#include <quarry/EnvelopeEdge.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace selection_server {

namespace {

constexpr double kKelvinOffset = 273.15;
//! Power factor of the compressor motors, for the current.
constexpr double kPowerFactor = 0.85;
//! Share of the compressor power rejected with the discharge gas (the rest is
//! lost from the shell).
constexpr double kPowerToHeatRejection = 0.95;
//! Gas-cooler outlet above ambient, K.
constexpr double kGasCoolerApproachK = 3.0;
//! Tolerance on the speed and superheat limits (Hz, K).
constexpr double kLimitTolerance = 1e-9;

Rating refused(int status)
{
    Rating r;
    r.status = status;
    return r;
}

//! Value within a range of the map, whose limits are edges of the envelope.
bool withinMap(double value, std::pair<double, double> range)
{
    return glacimo::quarry::WithinEnvelopeLimits(value, range.first, range.second);
}

//! Discharge temperature estimate from the suction state and the pressure
//! ratio: ideal-gas compression with exponent 1.3 and an efficiency of 0.7.
double dischargeTemperatureC(double suctionC, double pressureRatio)
{
    const double t1 = suctionC + kKelvinOffset;
    const double t2 = t1 * (1.0 + (std::pow(pressureRatio, 0.3 / 1.3) - 1.0) / 0.7);
    return t2 - kKelvinOffset;
}

//! The same estimate for a compressor with vapour injection: the suction gas
//! is compressed to the injection pressure, mixes there with the injected
//! vapour (taken as saturated, equal specific heats), and the mixture is
//! compressed on to the discharge. The cool injected vapour lowers the
//! discharge temperature below that of a single-stage compression.
double injectedDischargeTemperatureC(double suctionC, double suctionBar, double injectionBar, double dischargeBar,
                                     double suctionFlow, double injectedFlow, double injectionC)
{
    const double midC = dischargeTemperatureC(suctionC, injectionBar / suctionBar);
    const double total = suctionFlow + injectedFlow;
    const double mixedC = total > 0.0 ? (suctionFlow * midC + injectedFlow * injectionC) / total : midC;
    return dischargeTemperatureC(mixedC, dischargeBar / injectionBar);
}

double currentA(const PowerSupply& supply, double powerKW)
{
    const double phaseFactor = supply.phases >= 3 ? std::sqrt(3.0) : 1.0;
    return powerKW * 1000.0 / (phaseFactor * supply.voltage_V * kPowerFactor);
}

//! Where the point lies on the discharge side: the map to use, its second
//! variable, and the ordinate for the envelope.
struct DischargeSide {
    const RatingMap* map = nullptr;
    double map_variable = 0.0;
    double discharge_bar = 0.0;
    std::optional<double> condensing_C;
    double gas_cooler_outlet_C = 0.0;
    double condenser_outlet_C = 0.0;
};

std::optional<DischargeSide> compressorDischarge(const Catalogue& catalogue, const Product& product,
                                                 const OperatingConditions& c)
{
    DischargeSide side;
    if (c.discharge_by_temperature) {
        const auto p = catalogue.saturation.pressure_bar(c.tc_C);
        if (!p)
            return std::nullopt; // no condensing above the critical point
        side.discharge_bar = *p;
        side.condensing_C = c.tc_C;
    } else {
        side.discharge_bar = c.discharge_bar;
        side.condensing_C = catalogue.saturation.temperature_C(c.discharge_bar);
    }
    side.gas_cooler_outlet_C = c.gas_cooler_outlet_C;
    side.condenser_outlet_C = side.condensing_C ? *side.condensing_C - c.subcooling_K : c.gas_cooler_outlet_C;
    const RatingMap* byPressure = product.map(MapAxis::DischargePressure);
    const RatingMap* byTemperature = product.map(MapAxis::CondensingTemperature);
    if (byPressure != nullptr && (product.transcritical || byTemperature == nullptr)) {
        side.map = byPressure;
        side.map_variable = side.discharge_bar;
    } else if (byTemperature != nullptr && side.condensing_C) {
        side.map = byTemperature;
        side.map_variable = *side.condensing_C;
    } else {
        return std::nullopt;
    }
    return side;
}

std::optional<DischargeSide> unitDischarge(const Catalogue& catalogue, const Product& product,
                                           const OperatingConditions& c)
{
    // A unit with its own gas cooler sets its discharge pressure from the
    // ambient; a subcritical unit discharges at the condensing temperature given.
    if (const RatingMap* byAmbient = product.map(MapAxis::AmbientTemperature)) {
        const GasCoolerControl control = gas_cooler_control(catalogue.saturation, c.ambient_C);
        DischargeSide side;
        side.map = byAmbient;
        side.map_variable = control.rating_ambient_C;
        side.discharge_bar = control.discharge_bar;
        side.condensing_C = catalogue.saturation.temperature_C(control.discharge_bar);
        side.gas_cooler_outlet_C = control.outlet_C;
        side.condenser_outlet_C = control.outlet_C;
        return side;
    }
    OperatingConditions byTemperature = c;
    byTemperature.discharge_by_temperature = true;
    return compressorDischarge(catalogue, product, byTemperature);
}

double envelopeOrdinate(const Envelope& envelope, const DischargeSide& side)
{
    if (envelope.type == 15 || envelope.type == 16 || envelope.type == 19 || envelope.type == 20) {
        return side.discharge_bar;
    }
    return side.condensing_C ? *side.condensing_C : HUGE_VAL;
}

} // namespace

GasCoolerControl gas_cooler_control(const SaturationCurve& saturation, double ambient_C)
{
    GasCoolerControl control;
    control.rating_ambient_C = std::max(ambient_C, GAS_COOLER_FLOOR_AMBIENT_C);
    control.outlet_C = control.rating_ambient_C + kGasCoolerApproachK;
    if (control.outlet_C < 26.0) {
        control.discharge_bar = saturation.pressure_bar(control.outlet_C + 1.0).value_or(0.0);
    } else {
        control.discharge_bar = std::max(2.5 * control.outlet_C + 2.5, saturation.pressure_bar(27.0).value_or(0.0));
    }
    return control;
}

double max_injection_pressure_bar(const Catalogue& catalogue, const OperatingConditions& c)
{
    const auto suction =
        c.suction_by_temperature ? catalogue.saturation.pressure_bar(c.te_C) : std::optional<double>(c.suction_bar);
    const auto discharge =
        c.discharge_by_temperature ? catalogue.saturation.pressure_bar(c.tc_C) : std::optional<double>(c.discharge_bar);
    if (!suction || !discharge || *suction <= 0.0 || *discharge <= 0.0) {
        return 0.0;
    }
    return std::sqrt(*suction * *discharge) + 2.0;
}

Rating rate(const Catalogue& catalogue, const Product& product, const OperatingConditions& c)
{
    const RefusalStatuses& refuse = product.statuses;
    const PowerSupply* supply = catalogue.power_supply(product.power_supply_id);

    // Speed: a variable-speed product runs at the speed written, a fixed-speed
    // one at its mains frequency whatever was written.
    const double speedHz = product.variable_speed ? c.speed_Hz : product.nominal_speed_Hz;
    if (speedHz > product.usable_speed_Hz.second + kLimitTolerance)
        return refused(refuse.speed_too_high);
    if (speedHz < product.usable_speed_Hz.first - kLimitTolerance)
        return refused(refuse.speed_too_low);

    if (c.superheat_K < product.superheat_K.first - kLimitTolerance)
        return refused(refuse.superheat_too_low);
    if (c.superheat_K > product.superheat_K.second + kLimitTolerance)
        return refused(refuse.superheat_too_high);

    const std::optional<double> teC =
        c.suction_by_temperature ? std::optional<double>(c.te_C) : catalogue.saturation.temperature_C(c.suction_bar);
    const std::optional<double> suctionBar = teC ? catalogue.saturation.pressure_bar(*teC) : std::nullopt;
    if (!teC || !suctionBar)
        return refused(refuse.outside_envelope);

    const std::optional<DischargeSide> side = product.kind == KIND_CONDENSING_UNIT
                                                  ? unitDischarge(catalogue, product, c)
                                                  : compressorDischarge(catalogue, product, c);
    if (!side || side->discharge_bar <= *suctionBar)
        return refused(refuse.outside_envelope);
    if (!withinMap(*teC, side->map->te_range_C) || !withinMap(side->map_variable, side->map->d_range)) {
        return refused(refuse.outside_envelope);
    }
    for (const Envelope& envelope : product.envelopes) {
        if (!envelope.contains(*teC, envelopeOrdinate(envelope, *side)))
            return refused(refuse.outside_envelope);
    }

    // The maps hold values at the reference speed and superheat. Flows and
    // capacity scale with speed and with the suction density, which at a given
    // suction pressure goes as 1/T (ideal-gas ratio); the power per unit flow
    // rises with the suction temperature about as fast as the flow falls, so
    // the power scales with speed only.
    const RatingMap& map = *side->map;
    const double y = side->map_variable;
    // A variable-load product unloads its cylinders: the effective swept volume
    // falls with the step like the flows.
    const double loadFraction = product.variable_load ? std::clamp(c.capacity_step_pct, 0, 100) / 100.0 : 1.0;
    double scale = speedHz / product.reference_speed_Hz * loadFraction;
    if (product.kind == KIND_CONDENSING_UNIT && product.tandem && !c.tandem) {
        scale *= 0.5; // one compressor of the tandem runs
    }
    const double densityRatio =
        (*teC + kKelvinOffset + product.reference_superheat_K) / (*teC + kKelvinOffset + c.superheat_K);
    Rating r;
    r.mass_flow_gs = map.mass_flow_gs(*teC, y) * scale * densityRatio;
    r.capacity_kW = map.capacity_kW(*teC, y) * scale * densityRatio;
    r.power_kW = map.power_kW(*teC, y) * scale;
    if (!(r.mass_flow_gs > 0.0 && r.capacity_kW > 0.0 && r.power_kW > 0.0)) {
        return refused(refuse.outside_envelope);
    }
    r.displacement_m3h = product.displacement_m3h * speedHz / 50.0 * loadFraction;
    r.discharge_bar = side->discharge_bar;
    r.gas_cooler_outlet_C = side->gas_cooler_outlet_C;
    r.condenser_outlet_C = side->condenser_outlet_C;
    r.discharge_C = dischargeTemperatureC(*teC + c.superheat_K, side->discharge_bar / *suctionBar);

    if (product.vapour_injection && map.injection_flow_gs) {
        // The server's own injection pressure is the geometric mean of suction
        // and discharge; a given one moves the injected flow in proportion to
        // its lift above suction and the power with the extra flow.
        const double optimumBar = std::sqrt(*suctionBar * side->discharge_bar);
        const double maxBar = optimumBar + 2.0;
        const double minBar = *suctionBar + 0.3 * (optimumBar - *suctionBar);
        double injectionBar = optimumBar;
        if (c.rating_mode == MODE_INJECTION_PRESSURE_GIVEN) {
            injectionBar = c.injection_bar;
            // NaN passes both limits below and would make every flow and power NaN.
            if (std::isnan(injectionBar))
                return refused(refuse.outside_envelope);
            // A pressure on a limit is within it, by the rule of the envelope
            // edges: a client that asks for the highest injection pressure
            // this server gives it (sent in Pa, read back in bar) must not
            // find it refused by a rounding.
            if (injectionBar > maxBar + glacimo::quarry::EnvelopeEdgeTolerance) {
                r.status = STATUS_INJECTION_TOO_HIGH;
                injectionBar = maxBar;
            } else if (injectionBar < minBar - glacimo::quarry::EnvelopeEdgeTolerance) {
                r.status = STATUS_INJECTION_TOO_LOW;
                injectionBar = minBar;
            }
        }
        const double lift = (injectionBar - *suctionBar) / (optimumBar - *suctionBar);
        const double referenceInjection = std::max(0.0, (*map.injection_flow_gs)(*teC, y) * scale);
        r.injection_flow_gs = referenceInjection * lift;
        r.power_kW *= 1.0 + 0.5 * (lift - 1.0) * referenceInjection / r.mass_flow_gs;
        r.intermediate_bar = injectionBar;
        r.intermediate_C = catalogue.saturation.temperature_C(injectionBar).value_or(0.0);
        if (injectionBar > *suctionBar && injectionBar < side->discharge_bar) {
            r.discharge_C =
                injectedDischargeTemperatureC(*teC + c.superheat_K, *suctionBar, injectionBar, side->discharge_bar,
                                              r.mass_flow_gs, r.injection_flow_gs, r.intermediate_C);
        }
    }

    r.current_A = supply != nullptr ? currentA(*supply, r.power_kW) : 0.0;
    r.heat_rejection_kW = r.capacity_kW + kPowerToHeatRejection * r.power_kW;
    r.total_power_kW = r.power_kW;
    if (product.kind == KIND_CONDENSING_UNIT) {
        if (product.fan_power_W > 0.0) {
            // Fans follow the ambient: 30 % speed up to 17.5 °C, full speed from 35 °C.
            const double fanFraction = std::clamp((c.ambient_C - 10.0) / 25.0, 0.3, 1.0);
            r.fan_power_W = product.fan_power_W * fanFraction * fanFraction * fanFraction;
            r.fan_speed_rpm = static_cast<int>(std::lround(product.fan_speed_rpm * fanFraction));
        }
        r.total_power_kW = r.power_kW + r.fan_power_W / 1000.0;
        r.heat_rejection_kW = r.capacity_kW + r.power_kW;
        // The three flows (see the catalogue README): no unit injects liquid
        // into its suction, so the liquid flow is 0 and the first flow is the
        // suction flow, which the client's sum rules read back with or
        // without vapour injection.
        r.unit_flow_gs = r.mass_flow_gs;
        r.liquid_flow_gs = 0.0;
    }
    return r;
}

} // namespace selection_server
