#pragma once
//! Saturation states of the pressures one cycle calculation meets again and
//! again (receiver, suction, the saturation test of every temperature
//! inversion): each is worked out once per pressure.
//!
//! The values are those of the refrigerant's own calls without guesses, so
//! an answer from the memo equals the call to the bit. Units: K, Pa, J/kg.

#include <array>
#include <cstddef>

namespace glacimo {

class TRefrigerantWrapper;

class TSaturationMemo {
public:
    //! Pressures kept; beyond them the oldest is replaced.
    static constexpr std::size_t Capacity = 8;

    //! Bubble and dew temperature and enthalpy at P of `refrig`, which must
    //! be the same refrigerant for every call until Clear.
    double TBub(const TRefrigerantWrapper& refrig, double P);
    double TDew(const TRefrigerantWrapper& refrig, double P);
    double HBub(const TRefrigerantWrapper& refrig, double P);
    double HDew(const TRefrigerantWrapper& refrig, double P);
    //! Forgets every pressure.
    void Clear();

private:
    //! One pressure; a value not asked for yet is NaN.
    struct TEntry {
        double P;
        double TBub, TDew, HBub, HDew;
    };
    TEntry& At(double P);
    std::array<TEntry, Capacity> FEntries{};
    std::size_t FCount = 0;
    std::size_t FNext = 0;
};

} // namespace glacimo
