#pragma once
//! Units the refrigerant wrapper accepts and returns, with their conversions
//! to and from SI.
//!
//! Each enumeration starts with its SI unit (converted by the identity). The
//! factors are those the wrapper has always used (psia 6894.76 Pa, Btu/lb
//! 2326.009 J/kg); they are deliberately independent of the display units of
//! the solver's thread, because every caller of the wrapper works in SI.

#include <cstdint>

namespace glacimo {

//! One conversion of a value: a function of one double returning a double.
using TConversionFunc = double (*)(double);

enum class TTemperatureUnit : std::uint8_t { tuK, tuC, tuF, tuR };
enum class TPressureUnit : std::uint8_t { puPa, puKPa, puBar, puPsia };
enum class TVolumeUnit : std::uint8_t { vuMKg, vuLKg, vuFtLb };
enum class TEnthalpyUnit : std::uint8_t { euJKg, euKJKg, euBtuLb };
enum class TEntropyUnit : std::uint8_t { euJKgK, euKJKgK, euBtuLbR };
enum class TSpecificHeatUnit : std::uint8_t { suJKgK, suKJKgK, suBtuLbR };
enum class TViscosityUnit : std::uint8_t { vuPaS, vuCP, vuLbFtS, vuLbFtHr };
enum class TConductivityUnit : std::uint8_t { cuWmK, cuBtuHrFtR };
enum class TVelocityUnit : std::uint8_t { vuMS, vuFtS };

//! The pair of conversions of one unit; both null for a value outside its
//! enumeration (the caller then keeps its current conversions).
struct TUnitConversion {
    TConversionFunc ToSI = nullptr;
    TConversionFunc FromSI = nullptr;
};

//! The identity conversion of every SI unit.
double IdentityConversion(double value);

TUnitConversion ConversionOf(TTemperatureUnit unit);
TUnitConversion ConversionOf(TPressureUnit unit);
TUnitConversion ConversionOf(TVolumeUnit unit);
TUnitConversion ConversionOf(TEnthalpyUnit unit);
//! Entropy uses the conversions of specific heat.
TUnitConversion ConversionOf(TEntropyUnit unit);
TUnitConversion ConversionOf(TSpecificHeatUnit unit);
TUnitConversion ConversionOf(TViscosityUnit unit);
TUnitConversion ConversionOf(TConductivityUnit unit);
TUnitConversion ConversionOf(TVelocityUnit unit);

} // namespace glacimo
