#pragma once
//! Refrigerant states one cycle calculation meets again and again: the
//! saturation states of its receiver and suction pressures (the saturation
//! test of every temperature inversion among them) and the enthalpies of its
//! fixed temperatures (evaporator outlets, desuperheater, gas-cooler outlet).
//! Each is worked out once.
//!
//! The values are those of the refrigerant's own calls without guesses, so
//! an answer from the memo equals the call to the bit. Units: K, Pa, J/kg.

#include "components/compressor/RatingMemo.h"

#include <array>
#include <cstddef>

namespace glacimo {

class TRefrigerantWrapper;

class TPropertyMemo {
public:
    //! Pressures and (T, P) states kept; beyond them the oldest is replaced.
    static constexpr std::size_t Capacity = 8;
    static constexpr std::size_t StateCapacity = 32;

    //! Keeps the states for `refrig` as it is now; forgets every state when
    //! it is another refrigerant object, selection or reference state than at
    //! the last Bind (a change of units needs a Clear).
    void Bind(const TRefrigerantWrapper& refrig);
    //! Bubble and dew temperature and enthalpy at P of `refrig`, the
    //! refrigerant of the last Bind.
    double TBub(const TRefrigerantWrapper& refrig, double P);
    double TDew(const TRefrigerantWrapper& refrig, double P);
    double HBub(const TRefrigerantWrapper& refrig, double P);
    double HDew(const TRefrigerantWrapper& refrig, double P);
    //! Enthalpy and volume of (T, P) on the branch given (0 liquid, 1 vapour).
    double HTP(const TRefrigerantWrapper& refrig, double T, double P, unsigned char branch);
    double VTP(const TRefrigerantWrapper& refrig, double T, double P, unsigned char branch);
    //! Bubble temperature of the enthalpy H, and bubble enthalpy of the
    //! temperature T.
    double TBubH(const TRefrigerantWrapper& refrig, double H);
    double HBubT(const TRefrigerantWrapper& refrig, double T);
    //! Enthalpy at P on the vapour isentrope of entropy s, found from the
    //! inversion's own start (an isentrope kept through State from another
    //! start answers as it was found).
    double HIsentropic(const TRefrigerantWrapper& refrig, double s, double P);

    //! A property of the state (X, P) on a branch: X is the temperature (K)
    //! for H and V, the entropy (J/(kg K)) for the isentropic enthalpy, the
    //! enthalpy (J/kg) for the temperature. The bubble temperature of an
    //! enthalpy and the bubble enthalpy of a temperature need no pressure:
    //! theirs is 0.
    enum class TProperty : unsigned char { H, V, HIsentropic, T, TBubble, HBubble };
    //! The remembered value of `property` at (X, P, branch); `compute` works
    //! it out the first time.
    template <class TCompute>
    double State(double X, double P, unsigned char branch, TProperty property, TCompute compute);
    //! Forgets every state.
    void Clear();

private:
    //! One pressure; a value not asked for yet is NaN.
    struct TSaturation {
        double P;
        double TBub, TDew, HBub, HDew;
    };
    //! One (X, P) state and one property of it.
    struct TState {
        double X, P;
        unsigned char Branch;
        TProperty Property;
        double Value;
    };
    //! A ring of entries, the newest replacing the oldest.
    template <class TEntry, std::size_t N>
    struct TRing {
        std::array<TEntry, N> Entries{};
        std::size_t Count = 0;
        std::size_t Next = 0;
        TEntry& Add(const TEntry& entry)
        {
            TEntry& slot = Entries[Next];
            slot = entry;
            Next = (Next + 1) % N;
            if (Count < N)
                ++Count;
            return slot;
        }
    };
    TSaturation& Saturation(double P);
    //! The refrigerant of the states kept: object, selection and reference
    //! enthalpy, entropy and temperature.
    struct TRefrigerantKey {
        const TRefrigerantWrapper* Object = nullptr;
        int Selection = 0;
        double HRef = 0.0, SRef = 0.0, TRef = 0.0;
        bool operator==(const TRefrigerantKey& other) const;
    };
    TRefrigerantKey FRefrig;
    TRing<TSaturation, Capacity> FSaturation;
    TRing<TState, StateCapacity> FStates;
};

//! Enthalpy of the state at (T, P) that a gas cooler or condenser leaves,
//! given its liquid side hLiquidSide (J/kg) as the caller worked it out.
//! Below the critical pressure a state above its dew temperature is vapour:
//! a gas cooler held at a pressure whose saturation lies below the air
//! cannot condense the gas, and the liquid side there is a metastable
//! liquid (inside the dome once flashed, a liquid colder than the air that
//! cools it) or nothing at all (the undefined value). Above the critical
//! pressure, where the liquid side finds nothing, the state is the one
//! phase as the vapour side finds it. Below the dew temperature the liquid
//! side stands, undefined or not. The dew temperature and the vapour come
//! from `memo` where given. Units: K, Pa, J/kg.
double CooledStateEnthalpy(const TRefrigerantWrapper& refrig, double T, double P, double hLiquidSide,
                           TPropertyMemo* memo = nullptr);

template <class TCompute>
double TPropertyMemo::State(double X, double P, unsigned char branch, TProperty property, TCompute compute)
{
    for (std::size_t i = 0; i < FStates.Count; ++i) {
        const TState& s = FStates.Entries[i];
        if (SameBits(s.X, X) && SameBits(s.P, P) && s.Branch == branch && s.Property == property)
            return s.Value;
    }
    return FStates.Add({X, P, branch, property, compute()}).Value;
}

} // namespace glacimo
