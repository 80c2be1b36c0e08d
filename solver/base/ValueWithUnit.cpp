#include "base/ValueWithUnit.h"

#include "base/BinaryIniFile.h"
#include "base/Sentinels.h"

#include <algorithm>
#include <cmath>

namespace glacimo {
namespace {

//! a and b rounded to 0.001 (ties to even) and compared with a relative
//! tolerance of 1e-12. A value too large to round, or not finite, compares
//! unequal: it cannot be a default or a suggestion.
bool SameToThreeDecimals(double a, double b)
{
    // Largest magnitude a 64-bit integer rounding can take.
    constexpr double RoundLimit = 9.2233720368547758e18;
    const double aScaled = a * 1000.0;
    const double bScaled = b * 1000.0;
    if (!(std::fabs(aScaled) < RoundLimit) || !(std::fabs(bScaled) < RoundLimit))
        return false;
    // nearbyint rounds in the default mode, to nearest with ties to even.
    const double aRounded = std::nearbyint(aScaled) / 1000.0;
    const double bRounded = std::nearbyint(bScaled) / 1000.0;
    const double tolerance = std::max(1e-12 * std::min(std::fabs(aRounded), std::fabs(bRounded)), 1e-12);
    return std::fabs(aRounded - bRounded) <= tolerance;
}

} // namespace

TkemValueWithUnit::TkemValueWithUnit(double SIDefault)
    : FValue(NotGivenValue),
      FSuggested(NotGivenValue),
      FDefault(SIDefault)
{}

double TkemValueWithUnit::EffectiveSI() const
{
    if (IsGiven(FValue))
        return FValue;
    if (IsGiven(FSuggested))
        return FSuggested;
    return FDefault;
}

double TkemValueWithUnit::Value() const
{
    return FromSI(EffectiveSI());
}

void TkemValueWithUnit::SetValue(double x)
{
    const double xSI = ToSI(x);
    if (SameToThreeDecimals(xSI, FSuggested))
        FValue = NotGivenValue;
    else if (IsGiven(FSuggested))
        FValue = xSI;
    else if (SameToThreeDecimals(xSI, FDefault))
        FValue = NotGivenValue;
    else
        FValue = xSI;
}

double TkemValueWithUnit::SIValue() const
{
    const double display = Value();
    // A failed conversion stays the failure marker rather than being scaled
    // out of range by the way back.
    if (display == FailedConversion)
        return FailedConversion;
    return ToSI(display);
}

void TkemValueWithUnit::SetSIValue(double x)
{
    SetValue(FromSI(x));
}

bool TkemValueWithUnit::IsDefault() const
{
    return !IsGiven(FValue);
}

void TkemValueWithUnit::SetSuggested(double Suggested)
{
    FSuggested = ToSI(Suggested);
}

void TkemValueWithUnit::ForceSuggested(double Suggested)
{
    FValue = NotGivenValue;
    SetSuggested(Suggested);
}

void TkemValueWithUnit::LoadFromIni(TkemBinaryIniFile& AIni, const std::string& Section, const std::string& Key)
{
    FValue = AIni.ReadFloat(Section, Key, NotGivenValue);
}

void TkemValueWithUnit::SaveToIni(TkemBinaryIniFile& AIni, const std::string& Section, const std::string& Key) const
{
    AIni.WriteFloat(Section, Key, FValue);
}

void TkemValueWithUnit::Assign(const TkemValueWithUnit& AValue)
{
    FValue = AValue.FValue;
    FSuggested = AValue.FSuggested;
    FDefault = AValue.FDefault;
}

} // namespace glacimo
