/*
 * Holds the texts that name unit systems and quantities, in two constant maps that are each built
 * once and handed out by reference. Data flows both ways through them: unit_system_by_name and
 * quantity_by_name scan the rows to turn a text into an enum value, while Quantity::formula_symbol
 * goes from an id to its text. The unknown system and the unknown quantity have no row, so a find
 * for them returns end().
 */
#include "foundation/units/UnitTypes.h"

namespace ORVEK::Units {

// unit_system_by_name accepts any of a row's three texts, by exact and case-sensitive comparison:
// "METRIC" and "C, bar, kWh units" both give METRIC, but "metric" gives UNKNOWN_UNIT_SYSTEM.
// Rewording a text therefore also changes what that lookup accepts.
const std::map<unit_systems, UnitSystemTexts>& unit_system_table()
{
    // Built on first use (before any window exists) and never changed, so it
    // may be read from any thread.
    static const std::map<unit_systems, UnitSystemTexts> table{
        {SI, {"SI", "SI units", "The standard unit system that is used internally."}},
        {METRIC, {"METRIC", "C, bar, kWh units", "The SI-based system, but with Celsius, bar and kWh."}},
        {IMPERIAL, {"IMPERIAL", "Imperial/US units", "The Imperial system with Fahrenheit, psi and RT."}},
    };
    return table;
}

// Rows are visited in order of enumerator value, not in the order written, and quantity_by_name
// returns the first match. A shared text thus gives the lowest id: "Time" stands in three rows, so
// only the unique names such as "TIME_HOURS" tell them apart.
const std::map<quantity_types, QuantityTexts>& quantity_registry()
{
    // The third text is HTML; symbol_and_unit_text joins it with the HTML unit and turns the whole
    // into plain text. It is empty for NONE, yet an empty argument does not find NONE, because
    // quantity_by_name returns UNKNOWN_QUANTITY for it before scanning.
    static const std::map<quantity_types, QuantityTexts> registry{
        {NONE, {"NONE", "No dimension attached to this number.", ""}},
        {VAPOUR_QUALITY, {"VAPOUR_QUALITY", "Vapour quality", "<i>x</i>"}},
        {TEMPERATURE_DIFFERENCE, {"TEMPERATURE_DIFFERENCE", "Temperature difference", "&Delta;<i>T</i>"}},
        {TEMPERATURE, {"TEMPERATURE", "Temperature", "<i>T</i>"}},
        {PRESSURE_DIFFERENCE, {"PRESSURE_DIFFERENCE", "Pressure difference", "&Delta;<i>p</i>"}},
        {PRESSURE_GAUGE, {"PRESSURE_GAUGE", "Gauge pressure", "<i>p</i>(g)"}},
        {PRESSURE, {"PRESSURE", "Pressure", "<i>p</i>"}},
        {THERMAL_POWER, {"THERMAL_POWER", "Thermal power", "<i>Q&#775;</i>"}},
        {THERMAL_ENERGY, {"THERMAL_ENERGY", "Thermal energy", "<i>Q</i>"}},
        {ELECTRICAL_POWER, {"ELECTRICAL_POWER", "Electrical power", "<i>W&#775;</i>"}},
        {ELECTRICAL_ENERGY, {"ELECTRICAL_ENERGY", "Electrical energy", "<i>W</i>"}},
        {MASS_FLOW_RATE, {"MASS_FLOW_RATE", "Mass flow rate", "<i>m&#775;</i>"}},
        {MASS, {"MASS", "Mass", "<i>m</i>"}},
        {VOLUME_FLOW_RATE, {"VOLUME_FLOW_RATE", "Volume flow rate", "<i>V&#775;</i>"}},
        {VOLUME, {"VOLUME", "Volume", "<i>V</i>"}},
        {ACCELERATION, {"ACCELERATION", "Acceleration", "<i>g</i>"}},
        {VELOCITY, {"VELOCITY", "Velocity", "<i>c</i>"}},
        {LENGTH, {"LENGTH", "Length", "<i>l</i>"}},
        {AREA, {"AREA", "Area", "<i>A</i>"}},
        {ROTATIONAL_SPEED, {"ROTATIONAL_SPEED", "Rotational Speed", "<i>&omega;</i>"}},
        {ROTATIONS_PER_MINUTE, {"ROTATIONS_PER_MINUTE", "Rotations Per Minute", "<i>1/min</i>"}},
        {CURRENT, {"CURRENT", "Electrical current", "<i>I</i>"}},
        {DENSITY, {"DENSITY", "Density", "<i>&rho;</i>"}},
        {SPECIFIC_VOLUME, {"SPECIFIC_VOLUME", "Specific volume", "<i>v</i>"}},
        {INTERNAL_ENERGY, {"INTERNAL_ENERGY", "Internal Energy", "<i>U</i>"}},
        {SPECIFIC_INTERNAL_ENERGY, {"SPECIFIC_INTERNAL_ENERGY", "Specific internal energy", "<i>u</i>"}},
        {ENTHALPY, {"ENTHALPY", "Enthalpy", "<i>H</i>"}},
        {SPECIFIC_ENTHALPY, {"SPECIFIC_ENTHALPY", "Specific enthalpy", "<i>h</i>"}},
        {ENTROPY, {"ENTROPY", "Entropy", "<i>S</i>"}},
        {SPECIFIC_ENTROPY, {"SPECIFIC_ENTROPY", "Specific entropy", "<i>s</i>"}},
        {HEAT_CAPACITY, {"HEAT_CAPACITY", "Heat capacity", "<i>C<sub>p</sub></i>"}},
        {SPECIFIC_HEAT_CAPACITY, {"SPECIFIC_HEAT_CAPACITY", "Specific heat capacity", "<i>c<sub>p</sub></i>"}},
        {TIME_SECONDS, {"TIME_SECONDS", "Time", "<i>t</i>"}},
        {TIME_MINUTES, {"TIME_MINUTES", "Time", "<i>t</i>"}},
        {TIME_HOURS, {"TIME_HOURS", "Time", "<i>t</i>"}},
    };
    return registry;
}

} // namespace ORVEK::Units
