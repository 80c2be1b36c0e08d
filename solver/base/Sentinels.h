#pragma once
//! Sentinel values of the solver: what stands in a field that holds no value.

namespace glacimo {

//! Result of an undefined, unconverged or failed refrigerant property.
inline constexpr double NotDefValue = -1.1e38;
//! Text of an undefined refrigerant identity.
inline constexpr const char* NotDefStr = "N/A";
//! Integer of an undefined refrigerant identity.
inline constexpr int NotDefInt = -32768;

//! A value object's value that was never given.
inline constexpr double NotGivenValue = -4e10;
//! A value counts as set from this threshold up.
inline constexpr double GivenValueThreshold = -3e10;

//! Enthalpy, temperature and pressure of a state point that was not filled.
inline constexpr double UnsetStatePoint = -1e100;

//! Result of a display-unit conversion that failed.
inline constexpr double FailedConversion = -2e307;

//! Result fields of a compressor rating without a valid result, and envelope
//! extremes when no envelope is known.
inline constexpr double NoRatingResult = -300.0;

//! True when `value` counts as given (not the never-given sentinel).
constexpr bool IsGiven(double value)
{
    return value >= GivenValueThreshold;
}

} // namespace glacimo
