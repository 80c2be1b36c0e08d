/*
 * Defines the quantities shown to users of metric units, each as symbols plus a conversion from SI
 * and its inverse. Temperature and the pressures go through the helpers of glacimo/Units.h, the
 * rest scale in place or pass the value on unchanged. Compound quantities can build on these
 * classes and then use the inverse of the denominator.
 */
#pragma once
// Metric quantities: degrees Celsius, bar, kilowatt, kilowatt-hour, litre.

#include "foundation/units/SimpleQuantity.h"
#include "glacimo/Units.h"

namespace ORVEK::Units::metric {

// Scales are chosen per quantity and do not always match: Volume is in litres but VolumeFlowRate
// in m3/h, so 0.001 m3 shows as 1 l and 0.001 m3/s as 3.6 m3/h. ThermalEnergy and
// ThermalEnergy_kSI share the id THERMAL_ENERGY, so the id does not tell which scale applies:
// 3600000 J is 1 kWh in one and 3600 kJ in the other. RotationalSpeed stays in Hz, where the
// Imperial one multiplies by 60.
ORVEK_SIMPLE_QUANTITY(None, METRIC, NONE, "", "", x, x)
ORVEK_SIMPLE_QUANTITY(VapourQuality, METRIC, VAPOUR_QUALITY, "%", "%", x * 100, x / 100)
ORVEK_SIMPLE_QUANTITY(TemperatureDifference, METRIC, TEMPERATURE_DIFFERENCE, "K", "K", x, x)
ORVEK_SIMPLE_QUANTITY(Temperature, METRIC, TEMPERATURE, "C", "&deg;C", ::glacimo::KelvinToCelsius(x),
                      ::glacimo::CelsiusToKelvin(x))
ORVEK_SIMPLE_QUANTITY(PressureDifference, METRIC, PRESSURE_DIFFERENCE, "bar", "bar", ::glacimo::PaToBar(x),
                      ::glacimo::BarToPa(x))
ORVEK_SIMPLE_QUANTITY(PressureGauge, METRIC, PRESSURE_GAUGE, "bar", "bar", ::glacimo::PaToBar(x), ::glacimo::BarToPa(x))
ORVEK_SIMPLE_QUANTITY(Pressure, METRIC, PRESSURE, "bar", "bar", ::glacimo::PaToBar(x), ::glacimo::BarToPa(x))
ORVEK_SIMPLE_QUANTITY(ThermalPower, METRIC, THERMAL_POWER, "kW", "kW", x / 1000, x * 1000)
ORVEK_SIMPLE_QUANTITY(ThermalEnergy, METRIC, THERMAL_ENERGY, "kWh", "kWh", x / 3600000, x * 3600000)
//! Kilojoule: the energy inside the metric compound quantities (kJ/kg, kJ/kg/K).
ORVEK_SIMPLE_QUANTITY(ThermalEnergy_kSI, METRIC, THERMAL_ENERGY, "kJ", "kJ", x / 1000, x * 1000)
ORVEK_SIMPLE_QUANTITY(ElectricalPower, METRIC, ELECTRICAL_POWER, "kW", "kW", x / 1000, x * 1000)
ORVEK_SIMPLE_QUANTITY(ElectricalEnergy, METRIC, ELECTRICAL_ENERGY, "kWh", "kWh", x / 3600000, x * 3600000)
ORVEK_SIMPLE_QUANTITY(MassFlowRate, METRIC, MASS_FLOW_RATE, "g/s", "g/s", x * 1000, x / 1000)
ORVEK_SIMPLE_QUANTITY(Mass, METRIC, MASS, "kg", "kg", x, x)
ORVEK_SIMPLE_QUANTITY(VolumeFlowRate, METRIC, VOLUME_FLOW_RATE, "m3/h", "m<sup>3</sup>/h", x * 3600, x / 3600)
ORVEK_SIMPLE_QUANTITY(Volume, METRIC, VOLUME, "l", "l", x * 1000, x / 1000)
ORVEK_SIMPLE_QUANTITY(Acceleration, METRIC, ACCELERATION, "m/s2", "m/s<sup>2</sup>", x, x)
ORVEK_SIMPLE_QUANTITY(Velocity, METRIC, VELOCITY, "m/s", "m/s", x, x)
ORVEK_SIMPLE_QUANTITY(Length, METRIC, LENGTH, "m", "m", x, x)
ORVEK_SIMPLE_QUANTITY(Area, METRIC, AREA, "m2", "m<sup>2</sup>", x, x)
ORVEK_SIMPLE_QUANTITY(RotationalSpeed, METRIC, ROTATIONAL_SPEED, "Hz", "Hz", x, x)
ORVEK_SIMPLE_QUANTITY(RotationsPerMinute, METRIC, ROTATIONS_PER_MINUTE, "rpm", "rpm", x, x)
ORVEK_SIMPLE_QUANTITY(ElectricalCurrent, METRIC, CURRENT, "A", "A", x, x)
ORVEK_SIMPLE_QUANTITY(TimeSeconds, METRIC, TIME_SECONDS, "s", "s", x, x)
ORVEK_SIMPLE_QUANTITY(TimeMinutes, METRIC, TIME_MINUTES, "min", "min", x / 60, x * 60)
ORVEK_SIMPLE_QUANTITY(TimeHours, METRIC, TIME_HOURS, "h", "h", x / 3600, x * 3600)

} // namespace ORVEK::Units::metric
