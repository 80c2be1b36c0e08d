/*
 * Builds the unit-carrying value objects of a weekday rule and keeps them matched to the profile's
 * kind. The constructor and Default make the constant and the addition through the same two
 * helpers, so a fresh rule and a reset one agree. Assign copies values into the objects already
 * held and leaves the target's kind as it was.
 */
#include "base/SpecialProfileDay.h"

#include "base/ValueWithUnit.h"

namespace glacimo {

std::unique_ptr<TkemValueWithUnit> NewProfileQuantity(TProfileKind kind, bool difference, double SIDefault)
{
    switch (kind) {
    case TProfileKind::pkHeatingCapacity: return std::make_unique<TkemHeatingCapacity>(SIDefault);
    case TProfileKind::pkTemperature:
        // Temperature alone has a separate class for differences; for the capacities the flag has
        // no effect.
        if (difference)
            return std::make_unique<TkemTemperatureDiff>(SIDefault);
        return std::make_unique<TkemTemperature>(SIDefault);
    case TProfileKind::pkCoolingCapacity: break;
    }
    return std::make_unique<TkemCoolingCapacity>(SIDefault);
}

namespace {

//! Constant of a weekday rule: temperature profiles start at 273.15 K.
std::unique_ptr<TkemValueWithUnit> NewConstVal(TProfileKind kind)
{
    return NewProfileQuantity(kind, false, kind == TProfileKind::pkTemperature ? 273.15 : 0.0);
}

std::unique_ptr<TkemValueWithUnit> NewPlusVal(TProfileKind kind)
{
    return NewProfileQuantity(kind, true, 0.0);
}

} // namespace

TkemSISpecialProfileDay::TkemSISpecialProfileDay(TProfileKind kind)
    : FProfileKind(kind),
      FConstVal(NewConstVal(kind)),
      FPlusVal(NewPlusVal(kind))
{}

TkemSISpecialProfileDay::~TkemSISpecialProfileDay() = default;

void TkemSISpecialProfileDay::Default()
{
    SpecialDayHandling = TSpecialDayHandling::sdhAsProfile;
    // The old object is destroyed here, so a reference taken earlier from ConstVal() dangles after
    // Default, whereas Assign keeps it valid.
    FConstVal = NewConstVal(FProfileKind);
    FPlusVal = NewPlusVal(FProfileKind);
    MultVal = 1.0;
}

void TkemSISpecialProfileDay::Assign(const TkemSISpecialProfileDay& source)
{
    if (&source == this)
        return;
    SpecialDayHandling = source.SpecialDayHandling;
    FConstVal->Assign(*source.FConstVal);
    FPlusVal->Assign(*source.FPlusVal);
    MultVal = source.MultVal;
}

} // namespace glacimo
