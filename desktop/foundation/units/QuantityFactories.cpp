// The per-system factories: one switch over the quantity ids, the same for
// every system, building that system's classes. Energy inside the compound
// quantities is the system's thermal energy, except in the metric system,
// which states it in kilojoule (kJ/kg) rather than kilowatt-hour.

#include "foundation/units/CompoundQuantity.h"
#include "foundation/units/ImperialQuantities.h"
#include "foundation/units/MetricQuantities.h"
#include "foundation/units/SiQuantities.h"

#include <memory>

namespace ORVEK::Units {

// The using directive picks the system: Mass or Volume in the body means the class of that name in
// ns, and E is looked up the same way. A new case therefore needs its class in all three
// namespaces, or one expansion fails to compile. Compound arguments run numerator first: DENSITY
// is Mass over Volume, SPECIFIC_VOLUME the reverse. Entropies and heat capacities divide by
// TemperatureDifference, not Temperature, so that no zero-point offset enters the ratio. An id
// without a case gives a base Quantity that keeps the system but carries UNKNOWN_QUANTITY, so its
// conversions give NaN and its symbols are empty.
#define ORVEK_QUANTITY_FACTORY(function, ns, System, E)                                                                \
    QuantityPtr function(quantity_types id)                                                                            \
    {                                                                                                                  \
        using namespace ns;                                                                                            \
        switch (id) {                                                                                                  \
        case NONE: return std::make_shared<None>();                                                                    \
        case VAPOUR_QUALITY: return std::make_shared<VapourQuality>();                                                 \
        case TEMPERATURE_DIFFERENCE: return std::make_shared<TemperatureDifference>();                                 \
        case TEMPERATURE: return std::make_shared<Temperature>();                                                      \
        case PRESSURE_DIFFERENCE: return std::make_shared<PressureDifference>();                                       \
        case PRESSURE_GAUGE: return std::make_shared<PressureGauge>();                                                 \
        case PRESSURE: return std::make_shared<Pressure>();                                                            \
        case THERMAL_POWER: return std::make_shared<ThermalPower>();                                                   \
        case THERMAL_ENERGY: return std::make_shared<ThermalEnergy>();                                                 \
        case ELECTRICAL_POWER: return std::make_shared<ElectricalPower>();                                             \
        case ELECTRICAL_ENERGY: return std::make_shared<ElectricalEnergy>();                                           \
        case MASS_FLOW_RATE: return std::make_shared<MassFlowRate>();                                                  \
        case MASS: return std::make_shared<Mass>();                                                                    \
        case VOLUME_FLOW_RATE: return std::make_shared<VolumeFlowRate>();                                              \
        case VOLUME: return std::make_shared<Volume>();                                                                \
        case ACCELERATION: return std::make_shared<Acceleration>();                                                    \
        case VELOCITY: return std::make_shared<Velocity>();                                                            \
        case LENGTH: return std::make_shared<Length>();                                                                \
        case AREA: return std::make_shared<Area>();                                                                    \
        case ROTATIONAL_SPEED: return std::make_shared<RotationalSpeed>();                                             \
        case ROTATIONS_PER_MINUTE: return std::make_shared<RotationsPerMinute>();                                      \
        case CURRENT: return std::make_shared<ElectricalCurrent>();                                                    \
        case DENSITY: return std::make_shared<CompoundFractionQuantity<Mass, Volume, System, DENSITY>>();              \
        case SPECIFIC_VOLUME:                                                                                          \
            return std::make_shared<CompoundFractionQuantity<Volume, Mass, System, SPECIFIC_VOLUME>>();                \
        case INTERNAL_ENERGY: return std::make_shared<CompoundQuantity<E, System, INTERNAL_ENERGY>>();                 \
        case SPECIFIC_INTERNAL_ENERGY:                                                                                 \
            return std::make_shared<CompoundFractionQuantity<E, Mass, System, SPECIFIC_INTERNAL_ENERGY>>();            \
        case ENTHALPY: return std::make_shared<CompoundQuantity<E, System, ENTHALPY>>();                               \
        case SPECIFIC_ENTHALPY:                                                                                        \
            return std::make_shared<CompoundFractionQuantity<E, Mass, System, SPECIFIC_ENTHALPY>>();                   \
        case ENTROPY: return std::make_shared<CompoundFractionQuantity<E, TemperatureDifference, System, ENTROPY>>();  \
        case SPECIFIC_ENTROPY:                                                                                         \
            return std::make_shared<                                                                                   \
                CompoundDoubleFractionQuantity<E, Mass, TemperatureDifference, System, SPECIFIC_ENTROPY>>();           \
        case HEAT_CAPACITY:                                                                                            \
            return std::make_shared<CompoundFractionQuantity<E, TemperatureDifference, System, HEAT_CAPACITY>>();      \
        case SPECIFIC_HEAT_CAPACITY:                                                                                   \
            return std::make_shared<                                                                                   \
                CompoundDoubleFractionQuantity<E, Mass, TemperatureDifference, System, SPECIFIC_HEAT_CAPACITY>>();     \
        case TIME_SECONDS: return std::make_shared<TimeSeconds>();                                                     \
        case TIME_MINUTES: return std::make_shared<TimeMinutes>();                                                     \
        case TIME_HOURS: return std::make_shared<TimeHours>();                                                         \
        default: return std::make_shared<Quantity>(System, UNKNOWN_QUANTITY);                                          \
        }                                                                                                              \
    }

// Each line expands to a whole function definition, hence no semicolon; make_quantity calls the
// three results. Namespace and system argument must agree: the simple classes carry the system
// they were declared with, while the compound ones and the fallback take the argument. E reaches
// only the compound quantities. In the metric system ENTHALPY is thus built on ThermalEnergy_kSI,
// while THERMAL_ENERGY still returns metric ThermalEnergy, so the two need not share a display
// unit. In the SI line both rest on si::ThermalEnergy, in joule.
ORVEK_QUANTITY_FACTORY(make_si_quantity, si, SI, ThermalEnergy)
ORVEK_QUANTITY_FACTORY(make_metric_quantity, metric, METRIC, ThermalEnergy_kSI)
ORVEK_QUANTITY_FACTORY(make_imperial_quantity, imperial, IMPERIAL, ThermalEnergy)

#undef ORVEK_QUANTITY_FACTORY

} // namespace ORVEK::Units
