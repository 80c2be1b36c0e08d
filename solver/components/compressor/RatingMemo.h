#pragma once
//! Ratings by temperatures of one compressor model, remembered for the
//! operating points a calculation asks for again.
//!
//! A rating is a run of the selection server and a dozen refrigerant
//! inversions; the outer balances of a design point ask for the same point
//! several times. A rating writes some of its in-out fields (results, the
//! in-out superheat, the model's status and envelope fields) and leaves the
//! others as the caller held them. An entry keeps the fields before and after
//! the rating it remembers: a field that changed was written, and is written
//! again on a hit whatever the caller holds; a field that did not change may
//! have been left alone, so a hit needs the caller to hold the same value
//! there, else the rating runs again. The written values must depend on the
//! inputs of the key only: an in-out field that a rating reads (the
//! injection pressure a condensing unit is given) belongs to the key.

#include "components/compressor/CompressorRatingTypes.h"

#include <array>
#include <cstddef>
#include <vector>

namespace glacimo {

//! Equal to the bit: a remembered value answers only for exactly the inputs
//! it was found for (-0.0 and NaN payloads count as other inputs).
bool SameBits(double a, double b);

class TRatingMemo {
public:
    //! The inputs of a rating as bits: its kind (by temperatures, or a
    //! condensing unit's own), then for a rating by temperatures Te, Tc,
    //! superheat, subcooling, capacity, tandem capacity, voltage, the
    //! capacity-control settings and the in-out field the rating reads (0
    //! where it reads none).
    using TKey = std::array<double, 17>;
    //! The in-out fields of a rating: the 19 result fields, the superheat and
    //! the model's status fields (outside-envelope flag, its two coordinates,
    //! latest status, catalogue displacement and the two heat-loss flags).
    using TFields = std::array<double, 27>;

    //! Entries kept; beyond them the oldest is replaced.
    static constexpr std::size_t Capacity = 64;

    static TKey Key(double Te, double Tc, double DTsh, double DTsc, double Cap, double TandemCap, double Volt,
                    const TCapacityControl& Control, double FieldRead);
    //! The inputs of a condensing unit's own rating (K, K, K, K, K, K, %, %,
    //! V) and the in-out field it reads (0 where it reads none); never equal
    //! to a key of a rating by temperatures.
    static TKey KeyCondUnit(double TeK, double TcK, double TdSatK, double TambK, double DTsh, double DTsc, double Cap,
                            double TandemCap, double Volt, double FieldRead);

    //! The remembered fields after the rating of Key from the fields Before,
    //! into After; false when no entry applies.
    bool Find(const TKey& Key, const TFields& Before, TFields& After);
    //! Remembers the rating of Key from Before to After.
    void Store(const TKey& Key, const TFields& Before, const TFields& After);
    //! Forgets every entry (the count of answers stays).
    void Clear();
    //! Ratings answered from an entry so far.
    std::size_t Hits() const { return FHits; }

private:
    struct TEntry {
        TKey Key;
        TFields Before;
        TFields After;
    };
    std::vector<TEntry> FEntries;
    std::size_t FOldest = 0;
    std::size_t FHits = 0;
};

} // namespace glacimo
