/*
 * Maps a unit enumerator to a pair of function pointers, one to SI and one back, so a caller can
 * look a unit up once and then convert values through plain calls. The conversions in the
 * anonymous namespace are reached from outside through the pairs that ConversionOf returns. Both
 * directions of such a pair share the same constants, one undoing the other, so a round trip gives
 * the value back up to rounding. No state is kept, so the order of calls does not matter.
 */
#include "refrigerants/wrapper/UnitConversions.h"

#include "base/UnitConversions.h"

namespace glacimo {

namespace {

// Temperature. Units: K <-> °F, °R (°C: base/UnitConversions.h).
double FToK(double x)
{
    // The offset comes off before the scaling, because 32 °F is the zero of the Celsius scale: 212
    // °F gives 180 * 5 / 9 = 100 °C, which then goes to kelvin.
    return CelsiusToKelvin((x - 32.0) * 5.0 / 9.0);
}
double KToF(double y)
{
    return KelvinToCelsius(y) * 9.0 / 5.0 + 32.0;
}
double RToK(double x)
{
    // Rankine counts from absolute zero as kelvin does, so no offset is needed: 491.67 °R * 5 / 9
    // = 273.15 K.
    return x * 5.0 / 9.0;
}
double KToR(double y)
{
    return y * 9.0 / 5.0;
}

// Pressure. Units: Pa <-> kPa, psia (bar: base/UnitConversions.h).
double KPaToPa(double x)
{
    return x * 1000.0;
}
double PaToKPa(double y)
{
    return y / 1000.0;
}
double PsiaToPa(double x)
{
    return x * 6894.76;
}
double PaToPsia(double y)
{
    return y / 6894.76;
}

// Specific volume. Units: m³/kg <-> L/kg, ft³/lb.
double LKgToMKg(double x)
{
    return x / 1000.0;
}
double MKgToLKg(double y)
{
    return y * 1000.0;
}
double FtLbToMKg(double x)
{
    // Divides because 16.0185 is the density factor (kg/m³ in 1 lb/ft³) and specific volume is its
    // reciprocal: 1 ft³/lb is about 0.0624 m³/kg.
    return x / 16.0185;
}
double MKgToFtLb(double y)
{
    return y * 16.0185;
}

// Specific enthalpy. Units: J/kg <-> kJ/kg, Btu/lb.
double KiloToSI(double x)
{
    return x * 1000.0;
}
double SIToKilo(double y)
{
    return y / 1000.0;
}
double BtuLbToJKg(double x)
{
    return x * 2326.009;
}
double JKgToBtuLb(double y)
{
    return y / 2326.009;
}

// Specific heat and entropy. Units: J/(kg K) <-> kJ/(kg K), Btu/(lb °R).
double BtuLbRToJKgK(double x)
{
    // The factor is 9/5 of the one for Btu/lb (2326.009 * 1.8 = 4186.816 rounded), since a step of
    // 1 °R is 5/9 K. Change the two together.
    return x * 4186.816;
}
double JKgKToBtuLbR(double y)
{
    return y / 4186.816;
}

// Dynamic viscosity. Units: Pa s <-> cP, lb/(ft s), lb/(ft h).
double CPToPaS(double x)
{
    return x / 1000.0;
}
double PaSToCP(double y)
{
    return y * 1000.0;
}
double LbFtSToPaS(double x)
{
    return x * 1.48816;
}
double PaSToLbFtS(double y)
{
    return y / 1.48816;
}
double LbFtHrToPaS(double x)
{
    // Agrees with the factor per second: 1.48816 / 3600 s is about 1 / 2419.0947.
    return x / 2419.0947;
}
double PaSToLbFtHr(double y)
{
    return y * 2419.0947;
}

// Thermal conductivity. Units: W/(m K) <-> Btu/(h ft °R).
double BtuHrFtRToWmK(double x)
{
    return x * 1.730742;
}
double WmKToBtuHrFtR(double y)
{
    return y / 1.730742;
}

// Velocity. Units: m/s <-> ft/s.
double FtSToMS(double x)
{
    return x / 3.28084;
}
double MSToFtS(double y)
{
    return y * 3.28084;
}

constexpr TUnitConversion kIdentity{&IdentityConversion, &IdentityConversion};
constexpr TUnitConversion kUndefined{};

// Takes a bare ordinal so that entropy and specific heat can share one table. This relies on both
// enumerations listing SI, kilo and Btu units in the same order; reordering one of them would
// silently select a wrong pair.
TUnitConversion HeatCapacityConversion(unsigned ordinal)
{
    switch (ordinal) {
    case 0: return kIdentity;
    case 1: return {&KiloToSI, &SIToKilo};
    case 2: return {&BtuLbRToJKgK, &JKgKToBtuLbR};
    default: return kUndefined;
    }
}

} // namespace

double IdentityConversion(double value)
{
    return value;
}

TUnitConversion ConversionOf(TTemperatureUnit unit)
{
    // Without a default label, a compiler can warn when an enumerator has no case. A number cast
    // to the enumeration, such as 7, matches no case and reaches the return below.
    switch (unit) {
    case TTemperatureUnit::tuK: return kIdentity;
    case TTemperatureUnit::tuC: return {&CelsiusToKelvin, &KelvinToCelsius};
    case TTemperatureUnit::tuF: return {&FToK, &KToF};
    case TTemperatureUnit::tuR: return {&RToK, &KToR};
    }
    return kUndefined;
}

TUnitConversion ConversionOf(TPressureUnit unit)
{
    switch (unit) {
    case TPressureUnit::puPa: return kIdentity;
    case TPressureUnit::puKPa: return {&KPaToPa, &PaToKPa};
    case TPressureUnit::puBar: return {&BarToPa, &PaToBar};
    case TPressureUnit::puPsia: return {&PsiaToPa, &PaToPsia};
    }
    return kUndefined;
}

TUnitConversion ConversionOf(TVolumeUnit unit)
{
    switch (unit) {
    case TVolumeUnit::vuMKg: return kIdentity;
    case TVolumeUnit::vuLKg: return {&LKgToMKg, &MKgToLKg};
    case TVolumeUnit::vuFtLb: return {&FtLbToMKg, &MKgToFtLb};
    }
    return kUndefined;
}

TUnitConversion ConversionOf(TEnthalpyUnit unit)
{
    switch (unit) {
    case TEnthalpyUnit::euJKg: return kIdentity;
    case TEnthalpyUnit::euKJKg: return {&KiloToSI, &SIToKilo};
    case TEnthalpyUnit::euBtuLb: return {&BtuLbToJKg, &JKgToBtuLb};
    }
    return kUndefined;
}

TUnitConversion ConversionOf(TEntropyUnit unit)
{
    return HeatCapacityConversion(static_cast<unsigned>(unit));
}

TUnitConversion ConversionOf(TSpecificHeatUnit unit)
{
    return HeatCapacityConversion(static_cast<unsigned>(unit));
}

TUnitConversion ConversionOf(TViscosityUnit unit)
{
    switch (unit) {
    case TViscosityUnit::vuPaS: return kIdentity;
    case TViscosityUnit::vuCP: return {&CPToPaS, &PaSToCP};
    case TViscosityUnit::vuLbFtS: return {&LbFtSToPaS, &PaSToLbFtS};
    case TViscosityUnit::vuLbFtHr: return {&LbFtHrToPaS, &PaSToLbFtHr};
    }
    return kUndefined;
}

TUnitConversion ConversionOf(TConductivityUnit unit)
{
    switch (unit) {
    case TConductivityUnit::cuWmK: return kIdentity;
    case TConductivityUnit::cuBtuHrFtR: return {&BtuHrFtRToWmK, &WmKToBtuHrFtR};
    }
    return kUndefined;
}

TUnitConversion ConversionOf(TVelocityUnit unit)
{
    switch (unit) {
    case TVelocityUnit::vuMS: return kIdentity;
    case TVelocityUnit::vuFtS: return {&FtSToMS, &MSToFtS};
    }
    return kUndefined;
}

} // namespace glacimo
