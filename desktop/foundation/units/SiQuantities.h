/*
 * Defines the SI classes, one per macro line: each derives from Quantity, fixes its system and id
 * in the constructor and overrides both conversions and both symbols. make_si_quantity creates
 * them by id and also passes some, such as Mass and Volume, to the compound templates as building
 * blocks.
 */
#pragma once
// SI quantities: values pass unchanged except minutes and hours.

#include "foundation/units/SimpleQuantity.h"

namespace ORVEK::Units::si {

// The last two arguments are from_si and to_si and must undo each other, because round_range
// converts to display values and back: 7200 s gives 7200 / 3600 = 2 h, and 2 * 3600 gives 7200 s
// again. x is a double, so the integer divisors do not truncate: 90 s is 1.5 min.
ORVEK_SIMPLE_QUANTITY(None, SI, NONE, "", "", x, x)
ORVEK_SIMPLE_QUANTITY(VapourQuality, SI, VAPOUR_QUALITY, "", "", x, x)
ORVEK_SIMPLE_QUANTITY(TemperatureDifference, SI, TEMPERATURE_DIFFERENCE, "K", "K", x, x)
ORVEK_SIMPLE_QUANTITY(Temperature, SI, TEMPERATURE, "K", "K", x, x)
ORVEK_SIMPLE_QUANTITY(PressureDifference, SI, PRESSURE_DIFFERENCE, "Pa", "Pa", x, x)
ORVEK_SIMPLE_QUANTITY(PressureGauge, SI, PRESSURE_GAUGE, "Pa(g)", "Pa(g)", x, x)
ORVEK_SIMPLE_QUANTITY(Pressure, SI, PRESSURE, "Pa", "Pa", x, x)
ORVEK_SIMPLE_QUANTITY(ThermalPower, SI, THERMAL_POWER, "W", "W", x, x)
ORVEK_SIMPLE_QUANTITY(ThermalEnergy, SI, THERMAL_ENERGY, "J", "J", x, x)
ORVEK_SIMPLE_QUANTITY(ElectricalPower, SI, ELECTRICAL_POWER, "W", "W", x, x)
ORVEK_SIMPLE_QUANTITY(ElectricalEnergy, SI, ELECTRICAL_ENERGY, "J", "J", x, x)
ORVEK_SIMPLE_QUANTITY(MassFlowRate, SI, MASS_FLOW_RATE, "kg/s", "kg/s", x, x)
ORVEK_SIMPLE_QUANTITY(Mass, SI, MASS, "kg", "kg", x, x)
ORVEK_SIMPLE_QUANTITY(VolumeFlowRate, SI, VOLUME_FLOW_RATE, "m3/s", "m<sup>3</sup>/s", x, x)
ORVEK_SIMPLE_QUANTITY(Volume, SI, VOLUME, "m3", "m<sup>3</sup>", x, x)
ORVEK_SIMPLE_QUANTITY(Acceleration, SI, ACCELERATION, "m/s2", "m/s<sup>2</sup>", x, x)
ORVEK_SIMPLE_QUANTITY(Velocity, SI, VELOCITY, "m/s", "m/s", x, x)
ORVEK_SIMPLE_QUANTITY(Length, SI, LENGTH, "m", "m", x, x)
ORVEK_SIMPLE_QUANTITY(Area, SI, AREA, "m2", "m<sup>2</sup>", x, x)
ORVEK_SIMPLE_QUANTITY(RotationalSpeed, SI, ROTATIONAL_SPEED, "Hz", "Hz", x, x)
ORVEK_SIMPLE_QUANTITY(RotationsPerMinute, SI, ROTATIONS_PER_MINUTE, "rpm", "rpm", x, x)
ORVEK_SIMPLE_QUANTITY(ElectricalCurrent, SI, CURRENT, "A", "A", x, x)
ORVEK_SIMPLE_QUANTITY(TimeSeconds, SI, TIME_SECONDS, "s", "s", x, x)
ORVEK_SIMPLE_QUANTITY(TimeMinutes, SI, TIME_MINUTES, "min", "min", x / 60, x * 60)
ORVEK_SIMPLE_QUANTITY(TimeHours, SI, TIME_HOURS, "h", "h", x / 3600, x * 3600)

} // namespace ORVEK::Units::si
