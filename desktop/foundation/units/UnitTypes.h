#pragma once
// Unit systems and quantity ids of the desktop program, with the read-only
// tables that name them.

#include <cstdint>
#include <map>
#include <string>

namespace ORVEK::Units {

//! Display unit systems. 3 stands for an unknown or unset system.
enum unit_systems : std::int32_t {
    SI = 0,
    METRIC = 1,
    IMPERIAL = 2,
    UNKNOWN_UNIT_SYSTEM = 3,
};

//! Physical quantities known to the unit framework; 35 is the unknown quantity.
enum quantity_types : std::int32_t {
    NONE = 0,
    VAPOUR_QUALITY = 1,
    TEMPERATURE_DIFFERENCE = 2,
    TEMPERATURE = 3,
    PRESSURE_DIFFERENCE = 4,
    PRESSURE_GAUGE = 5,
    PRESSURE = 6,
    THERMAL_POWER = 7,
    THERMAL_ENERGY = 8,
    ELECTRICAL_POWER = 9,
    ELECTRICAL_ENERGY = 10,
    MASS_FLOW_RATE = 11,
    MASS = 12,
    VOLUME_FLOW_RATE = 13,
    VOLUME = 14,
    ACCELERATION = 15,
    VELOCITY = 16,
    LENGTH = 17,
    AREA = 18,
    ROTATIONAL_SPEED = 19,
    ROTATIONS_PER_MINUTE = 20,
    CURRENT = 21,
    DENSITY = 22,
    SPECIFIC_VOLUME = 23,
    INTERNAL_ENERGY = 24,
    SPECIFIC_INTERNAL_ENERGY = 25,
    ENTHALPY = 26,
    SPECIFIC_ENTHALPY = 27,
    ENTROPY = 28,
    SPECIFIC_ENTROPY = 29,
    HEAT_CAPACITY = 30,
    SPECIFIC_HEAT_CAPACITY = 31,
    TIME_SECONDS = 32,
    TIME_MINUTES = 33,
    TIME_HOURS = 34,
    UNKNOWN_QUANTITY = 35,
};

//! Texts of one unit system: name, display text, description.
struct UnitSystemTexts {
    std::string name;
    std::string display_text;
    std::string description;
};

//! Texts of one quantity: registry name, description, HTML formula symbol.
struct QuantityTexts {
    std::string name;
    std::string description;
    std::string formula_symbol;
};

//! The three known unit systems (0 to 2) by value, in ascending order.
const std::map<unit_systems, UnitSystemTexts>& unit_system_table();

//! The known quantities (0 to 34) by id, in ascending order.
const std::map<quantity_types, QuantityTexts>& quantity_registry();

} // namespace ORVEK::Units
