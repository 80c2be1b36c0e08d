#pragma once
//! Refrigerant states one cycle calculation meets again and again: the
//! saturation states of its receiver and suction pressures (the saturation
//! test of every temperature inversion among them) and the enthalpies of its
//! fixed temperatures (evaporator outlets, desuperheater, gas-cooler outlet).
//! Each is worked out once.
//!
//! The values are those of the refrigerant's own calls without guesses, so
//! an answer from the memo equals the call to the bit. Units: K, Pa, J/kg.

#include <array>
#include <cstddef>

namespace glacimo {

class TRefrigerantWrapper;

class TPropertyMemo {
public:
    //! Pressures and (T, P) states kept each; beyond them the oldest is
    //! replaced.
    static constexpr std::size_t Capacity = 8;

    //! Bubble and dew temperature and enthalpy at P of `refrig`, which must
    //! be the same refrigerant for every call until Clear.
    double TBub(const TRefrigerantWrapper& refrig, double P);
    double TDew(const TRefrigerantWrapper& refrig, double P);
    double HBub(const TRefrigerantWrapper& refrig, double P);
    double HDew(const TRefrigerantWrapper& refrig, double P);
    //! Enthalpy of (T, P) on the branch given (0 liquid, 1 vapour).
    double HTP(const TRefrigerantWrapper& refrig, double T, double P, unsigned char branch);
    //! Forgets every state.
    void Clear();

private:
    //! One pressure; a value not asked for yet is NaN.
    struct TSaturation {
        double P;
        double TBub, TDew, HBub, HDew;
    };
    struct TState {
        double T, P;
        unsigned char Branch;
        double H;
    };
    //! A ring of entries, the newest replacing the oldest.
    template <class TEntry>
    struct TRing {
        std::array<TEntry, Capacity> Entries{};
        std::size_t Count = 0;
        std::size_t Next = 0;
        TEntry& Add(const TEntry& entry);
    };
    TSaturation& Saturation(double P);
    TRing<TSaturation> FSaturation;
    TRing<TState> FStates;
};

} // namespace glacimo
