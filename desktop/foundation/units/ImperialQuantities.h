/*
 * Defines the quantities shown to users of Imperial units, each with its plain symbol, its HTML
 * symbol and a pair of conversions. The first expression turns an SI value into the displayed one,
 * the second turns it back, so both must change together or a value drifts when it is shown and
 * read in again. The class names are the same as in the metric set; the namespace keeps them
 * apart.
 */
#pragma once
// Imperial/US quantities: degrees Fahrenheit, psi, kBTU, pound, foot.
// Feet per metre 3.28084, pounds per kilogram 2.20462, pascal per psi 6894.76,
// joule per BTU 1055.06. Electrical power and energy stay kW and kWh.

#include "foundation/units/SimpleQuantity.h"

namespace ORVEK::Units::imperial {

// Temperature carries the offset, TemperatureDifference only the factor: 273.15 K becomes 491.67 -
// 459.67 = 32 F, but a difference of 10 K becomes 18 F. A per-degree compound needs the
// difference, since the offset would spoil the ratio. The factor is written x * 9 / 5 because 9 /
// 5 on its own is integer division and gives 1. Gauge and absolute pressure share one factor; no
// atmospheric pressure is added or removed.
ORVEK_SIMPLE_QUANTITY(None, IMPERIAL, NONE, "", "", x, x)
ORVEK_SIMPLE_QUANTITY(VapourQuality, IMPERIAL, VAPOUR_QUALITY, "%", "%", x * 100, x / 100)
ORVEK_SIMPLE_QUANTITY(TemperatureDifference, IMPERIAL, TEMPERATURE_DIFFERENCE, "F", "&deg;F", x * 9 / 5, x * 5 / 9)
ORVEK_SIMPLE_QUANTITY(Temperature, IMPERIAL, TEMPERATURE, "F", "&deg;F", x * 9 / 5 - 459.67, (x + 459.67) * 5 / 9)
ORVEK_SIMPLE_QUANTITY(PressureDifference, IMPERIAL, PRESSURE_DIFFERENCE, "psi", "psi", x / 6894.76, x * 6894.76)
ORVEK_SIMPLE_QUANTITY(PressureGauge, IMPERIAL, PRESSURE_GAUGE, "psig", "psig", x / 6894.76, x * 6894.76)
ORVEK_SIMPLE_QUANTITY(Pressure, IMPERIAL, PRESSURE, "psia", "psia", x / 6894.76, x * 6894.76)
ORVEK_SIMPLE_QUANTITY(ThermalPower, IMPERIAL, THERMAL_POWER, "kBTU/h", "kBTU/h", x / 1055.06 * 3600 / 1000,
                      x * 1055.06 / 3600 * 1000)
ORVEK_SIMPLE_QUANTITY(ThermalEnergy, IMPERIAL, THERMAL_ENERGY, "kBTU", "kBTU", x / 1055.06 / 1000, x * 1055.06 * 1000)
ORVEK_SIMPLE_QUANTITY(ElectricalPower, IMPERIAL, ELECTRICAL_POWER, "kW", "kW", x / 1000, x * 1000)
ORVEK_SIMPLE_QUANTITY(ElectricalEnergy, IMPERIAL, ELECTRICAL_ENERGY, "kWh", "kWh", x / 3600000, x * 3600000)
ORVEK_SIMPLE_QUANTITY(MassFlowRate, IMPERIAL, MASS_FLOW_RATE, "lb/h", "lb/h", x * 2.20462 * 3600, x / 2.20462 / 3600)
ORVEK_SIMPLE_QUANTITY(Mass, IMPERIAL, MASS, "lb", "lb", x * 2.20462, x / 2.20462)
ORVEK_SIMPLE_QUANTITY(VolumeFlowRate, IMPERIAL, VOLUME_FLOW_RATE, "ft3/h", "ft<sup>3</sup>/h",
                      x * 3.28084 * 3.28084 * 3.28084 * 3600, x / 3.28084 / 3.28084 / 3.28084 / 3600)
ORVEK_SIMPLE_QUANTITY(Volume, IMPERIAL, VOLUME, "ft3", "ft<sup>3</sup>", x * 3.28084 * 3.28084 * 3.28084,
                      x / 3.28084 / 3.28084 / 3.28084)
ORVEK_SIMPLE_QUANTITY(Acceleration, IMPERIAL, ACCELERATION, "m/s2", "m/s<sup>2</sup>", x, x)
ORVEK_SIMPLE_QUANTITY(Velocity, IMPERIAL, VELOCITY, "m/s", "m/s", x, x)
ORVEK_SIMPLE_QUANTITY(Length, IMPERIAL, LENGTH, "ft", "ft", x * 3.28084, x / 3.28084)
ORVEK_SIMPLE_QUANTITY(Area, IMPERIAL, AREA, "ft2", "ft<sup>2</sup>", x * 3.28084 * 3.28084, x / 3.28084 / 3.28084)
ORVEK_SIMPLE_QUANTITY(RotationalSpeed, IMPERIAL, ROTATIONAL_SPEED, "rpm", "rpm", x * 60, x / 60)
ORVEK_SIMPLE_QUANTITY(RotationsPerMinute, IMPERIAL, ROTATIONS_PER_MINUTE, "rpm", "rpm", x, x)
ORVEK_SIMPLE_QUANTITY(ElectricalCurrent, IMPERIAL, CURRENT, "A", "A", x, x)
ORVEK_SIMPLE_QUANTITY(TimeSeconds, IMPERIAL, TIME_SECONDS, "s", "s", x, x)
ORVEK_SIMPLE_QUANTITY(TimeMinutes, IMPERIAL, TIME_MINUTES, "min", "min", x / 60, x * 60)
ORVEK_SIMPLE_QUANTITY(TimeHours, IMPERIAL, TIME_HOURS, "h", "h", x / 3600, x * 3600)

} // namespace ORVEK::Units::imperial
