#pragma once
//! Types shared by every refrigerant model, the refrigerant wrapper and the
//! catalogue: reference-state choices, category and composition sets, safety
//! groups, composition vectors and the start values of the property diagrams.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace glacimo {

//! Enthalpy and entropy reference state of a model.
enum class THSReference : std::uint8_t { hsDefault, hsASHRAE, hsIIR, hsSatLiq, hsTP, hsNBP };

//! A reference-state choice. For hsSatLiq and hsTP the prescribed enthalpy H
//! (J/kg) and entropy S (J/(kg K)) at temperature T (K) and pressure P (Pa).
struct THSReferenceInfo {
    THSReference HSReference = THSReference::hsDefault;
    double H = 0.0;
    double S = 0.0;
    double T = 0.0;
    double P = 0.0;
};

//! Categories of a refrigerant (bit n of a TCategorySet = ordinal n).
enum class TCategories : std::uint8_t {
    Pure,
    Synthetic,
    Mixture,
    Natural,
    Azeotropic,
    Zeotropic,
    CalcAsAzeotropic,
    CalcAsFit
};

//! Chemical classes of the components of a refrigerant.
enum class TRefComposition : std::uint8_t { CFC, CFO, HCFC, HCFO, HFC, HFO, HCC, HCO, HC, HO, PFC, PFO, PCC, PCO, H };

//! Safety group of a refrigerant.
enum class TRefSafety : std::uint8_t { A1, A2L, A2, A3, B1, B2L, B2, B3 };

//! A set of enumeration values held in the bits of `TBits` (bit n = ordinal n).
template <class TEnum, class TBits>
class TEnumSet {
public:
    constexpr TEnumSet() = default;
    constexpr TEnumSet(std::initializer_list<TEnum> items)
    {
        for (const TEnum item : items) {
            Bits_ = static_cast<TBits>(Bits_ | Bit(item));
        }
    }

    //! The set whose bits are `bits`.
    static constexpr TEnumSet FromBits(TBits bits)
    {
        TEnumSet result;
        result.Bits_ = bits;
        return result;
    }
    //! The bits of the set.
    constexpr TBits ToBits() const { return Bits_; }

    constexpr bool Contains(TEnum item) const { return (Bits_ & Bit(item)) != 0; }
    constexpr bool Empty() const { return Bits_ == 0; }
    //! True when every member of this set is in `other`.
    constexpr bool IsSubsetOf(TEnumSet other) const { return (Bits_ & ~other.Bits_) == 0; }
    //! True when the two sets share at least one member.
    constexpr bool Intersects(TEnumSet other) const { return (Bits_ & other.Bits_) != 0; }

    constexpr TEnumSet& Include(TEnum item)
    {
        Bits_ = static_cast<TBits>(Bits_ | Bit(item));
        return *this;
    }
    constexpr TEnumSet& Exclude(TEnum item)
    {
        Bits_ = static_cast<TBits>(Bits_ & ~Bit(item));
        return *this;
    }

    friend constexpr TEnumSet operator|(TEnumSet a, TEnumSet b)
    {
        return FromBits(static_cast<TBits>(a.Bits_ | b.Bits_));
    }
    friend constexpr TEnumSet operator&(TEnumSet a, TEnumSet b)
    {
        return FromBits(static_cast<TBits>(a.Bits_ & b.Bits_));
    }
    friend constexpr bool operator==(TEnumSet a, TEnumSet b) { return a.Bits_ == b.Bits_; }
    friend constexpr bool operator!=(TEnumSet a, TEnumSet b) { return a.Bits_ != b.Bits_; }

private:
    static constexpr TBits Bit(TEnum item) { return static_cast<TBits>(TBits{1} << static_cast<unsigned>(item)); }
    TBits Bits_ = 0;
};

//! Set of categories, one byte.
using TCategorySet = TEnumSet<TCategories, std::uint8_t>;
//! Set of chemical classes, two bytes.
using TRefCompositionSet = TEnumSet<TRefComposition, std::uint16_t>;

//! Mole fractions of up to 12 mixture components, first component first.
using TConcentrationVector = std::array<double, 12>;

//! Alternative names of a refrigerant.
using TRefrigNameAliases = std::vector<std::string>;

//! Start values of the pressure-enthalpy diagram (kept for a client, used by no
//! calculation). Pressures in bar, temperatures in degrees Celsius, as stored.
struct TInitDiagramVals {
    double PInitMin = 0.0;
    double PInitMax = 0.0;
    double TInitMax = 0.0;
    double TInitStep = 0.0;
    double TInitNumInt = 0.0;
    double SInitStep = 0.0;
    double HInitStep = 0.0;
    double HInitNumInt = 0.0;
    double HInitNul = 0.0;
    std::uint8_t NumIsochorInit = 0;
    double XDistInit = 0.0;
    bool OnlySupHeatInit = false;
    THSReferenceInfo InitHSReference;
};

//! Start values of the temperature-entropy diagram.
struct TInitDiagramValsTs {
    double PInitMax = 0.0;
    double TInitMin = 0.0;
    double TInitMax = 0.0;
    double TInitNumInt = 0.0;
    double VInitMinFac = 0.0;
    double HInitStep = 0.0;
    double SInitStep = 0.0;
    double SInitNumInt = 0.0;
    double SInitNul = 0.0;
    std::uint8_t NumIsochorInit = 0;
    std::uint8_t NumIsobarInit = 0;
    double XDistInit = 0.0;
    THSReferenceInfo InitHSReference;
};

//! Start values of the enthalpy-entropy diagram.
struct TInitDiagramValsHs {
    double HInitStep = 0.0;
    double HInitNumInt = 0.0;
    double PInitMax = 0.0;
    double PInitMin = 0.0;
    double TInitMax = 0.0;
    double TInitNumInt = 0.0;
    double VInitMinFac = 0.0;
    double SInitStep = 0.0;
    double SInitNumInt = 0.0;
    double SInitNul = 0.0;
    std::uint8_t NumIsochorInit = 0;
    std::uint8_t NumIsobarInit = 0;
    double XDistInit = 0.0;
    double XMaxInit = 0.0;
    bool InitFocusSupHeat = false;
    THSReferenceInfo InitHSReference;
};

} // namespace glacimo
