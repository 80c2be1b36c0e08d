#include "base/SpecialProfileDay.h"

#include "base/ValueWithUnit.h"

namespace glacimo {

namespace {

//! Constant of a weekday rule: temperature profiles start at 273.15 K.
std::unique_ptr<TkemValueWithUnit> NewConstVal(TProfileKind kind) {
    switch (kind) {
    case TProfileKind::pkHeatingCapacity: return std::make_unique<TkemHeatingCapacity>(0.0);
    case TProfileKind::pkTemperature: return std::make_unique<TkemTemperature>(273.15);
    case TProfileKind::pkCoolingCapacity: break;
    }
    return std::make_unique<TkemCoolingCapacity>(0.0);
}

std::unique_ptr<TkemValueWithUnit> NewPlusVal(TProfileKind kind) {
    switch (kind) {
    case TProfileKind::pkHeatingCapacity: return std::make_unique<TkemHeatingCapacity>(0.0);
    case TProfileKind::pkTemperature: return std::make_unique<TkemTemperatureDiff>(0.0);
    case TProfileKind::pkCoolingCapacity: break;
    }
    return std::make_unique<TkemCoolingCapacity>(0.0);
}

} // namespace

TkemSISpecialProfileDay::TkemSISpecialProfileDay(TProfileKind kind)
    : FProfileKind(kind), FConstVal(NewConstVal(kind)), FPlusVal(NewPlusVal(kind)) {}

TkemSISpecialProfileDay::~TkemSISpecialProfileDay() = default;

void TkemSISpecialProfileDay::Default() {
    SpecialDayHandling = TSpecialDayHandling::sdhAsProfile;
    FConstVal = NewConstVal(FProfileKind);
    FPlusVal = NewPlusVal(FProfileKind);
    MultVal = 1.0;
}

void TkemSISpecialProfileDay::Assign(const TkemSISpecialProfileDay& source) {
    if (&source == this) return;
    SpecialDayHandling = source.SpecialDayHandling;
    FConstVal->Assign(*source.FConstVal);
    FPlusVal->Assign(*source.FPlusVal);
    MultVal = source.MultVal;
}

} // namespace glacimo
