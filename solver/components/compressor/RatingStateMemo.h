#pragma once
//! Refrigerant states the compressor ratings of one calculation share: the
//! vapour states at the suction (and injection) ports and the ends of their
//! isentropes at the discharge pressure.
//!
//! Every compressor of a pack is rated at the same suction state and
//! discharge pressure, pass after pass of a balance; each rates with a
//! refrigerant of its own of the same fluid, mode, units and reference
//! state. A state is worked out once for all of them.
//!
//! The values are those of the refrigerant's own calls without guesses, so
//! an answer from the memo equals the call to the bit. Units: those of the
//! refrigerant (the ratings use SI: K, Pa, m3/kg, J/kg, J/(kg K)).

#include "components/compressor/RatingStates.h"

#include <array>
#include <cstddef>

namespace glacimo {

class TRatingStateMemo {
public:
    //! States of each kind kept; beyond them the oldest is replaced.
    static constexpr std::size_t Capacity = 16;

    //! Volume, enthalpy and entropy of the vapour at (T, P).
    rating_states::TVapourState Vapour(const TRefrigerantWrapper& refrig, double T, double P);
    //! Enthalpy at P on the vapour isentrope of entropy s.
    double IsentropicEnthalpy(const TRefrigerantWrapper& refrig, double s, double P);
    //! States answered from the memo so far.
    std::size_t Hits() const { return FHits; }

private:
    //! What makes two refrigerants answer alike: mode, selection, units and
    //! reference state.
    struct TRefrigerantKey {
        bool ExternalLibrary = false;
        int Selection = 0;
        std::array<int, 5> Units{};
        double HRef = 0.0, SRef = 0.0, TRef = 0.0;
        bool operator==(const TRefrigerantKey& other) const;
    };
    static TRefrigerantKey KeyOf(const TRefrigerantWrapper& refrig);
    //! Forgets every state when `refrig` answers unlike the states kept.
    void Bind(const TRefrigerantWrapper& refrig);

    //! One state: its two inputs and what was worked out from them.
    struct TEntry {
        double X, P;
        rating_states::TVapourState Value;
    };
    //! A ring of entries, the newest replacing the oldest.
    struct TRing {
        std::array<TEntry, Capacity> Entries{};
        std::size_t Count = 0;
        std::size_t Next = 0;
        const TEntry* Find(double X, double P) const;
        const TEntry& Add(const TEntry& entry);
    };

    bool FBound = false;
    TRefrigerantKey FRefrig;
    TRing FVapour;
    TRing FIsentropes;
    std::size_t FHits = 0;
};

} // namespace glacimo
