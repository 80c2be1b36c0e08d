#pragma once
//! A weekday rule of a time profile: keep, replace, add to or scale the
//! profile's value on one day of the week.

#include "base/ProfileTypes.h"

#include <memory>

namespace glacimo {

class TkemValueWithUnit;

//! A value object of a profile's quantity: cooling or heating capacity, or
//! for temperature profiles a temperature (a temperature difference when
//! `difference` is set). Units: W or K.
std::unique_ptr<TkemValueWithUnit> NewProfileQuantity(TProfileKind kind, bool difference, double SIDefault);

class TkemSISpecialProfileDay {
public:
    //! A rule of the quantity classes of `kind`, in its default state.
    explicit TkemSISpecialProfileDay(TProfileKind kind);
    ~TkemSISpecialProfileDay();
    TkemSISpecialProfileDay(const TkemSISpecialProfileDay&) = delete;
    TkemSISpecialProfileDay& operator=(const TkemSISpecialProfileDay&) = delete;

    //! As profile, constant 273.15 K for temperature profiles and 0 otherwise,
    //! addition 0, factor 1.
    void Default();
    //! Copies handling, constant, addition and factor.
    void Assign(const TkemSISpecialProfileDay& source);

    TProfileKind ProfileKind() const { return FProfileKind; }
    //! `sdhConstant`: the constant (SI, or percent of DimValue in a relative profile).
    TkemValueWithUnit& ConstVal() { return *FConstVal; }
    const TkemValueWithUnit& ConstVal() const { return *FConstVal; }
    //! `sdhProfilePlus`: the addition (SI, or percent in a relative profile).
    TkemValueWithUnit& PlusVal() { return *FPlusVal; }
    const TkemValueWithUnit& PlusVal() const { return *FPlusVal; }

    TSpecialDayHandling SpecialDayHandling = TSpecialDayHandling::sdhAsProfile;
    //! `sdhProfileMult`: the factor.
    double MultVal = 1.0;

private:
    TProfileKind FProfileKind;
    std::unique_ptr<TkemValueWithUnit> FConstVal;
    std::unique_ptr<TkemValueWithUnit> FPlusVal;
};

} // namespace glacimo
