#pragma once
//! Full-load ratings of vapour-injection compressors, kept for the life of the
//! selection-server client so that the same rating is not asked twice.
//!
//! A rating is kept under the product id and the operating point it was made
//! at: a rating answers only a later call at exactly the same point, never one
//! at other conditions.

#include "components/selection/DunmereProductRecords.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>

namespace glacimo {

//! The operating point of a full-load rating through the gas-cooler-pressure
//! rating, as its caller gave it (before any correction by the client).
struct TDunmereEviRatingPoint {
    std::int32_t ProdId = 0;
    //! Evaporating temperature. Units: K.
    double TeK = 0.0;
    //! Discharge (gas-cooler) pressure. Units: Pa.
    double PgcPa = 0.0;
    //! Gas-cooler outlet temperature. Units: K.
    double T3K = 0.0;
    //! Suction superheat. Units: K.
    double DTsh = 0.0;
    //! Subcooling. Units: K.
    double DTsc = 0.0;
    //! Capacity setting: speed in Hz or percent of full capacity.
    double Cap = 0.0;
    bool Subcritical = false;
};

class TDunmereEviRatingCache {
public:
    //! The rating made at `point`, if one was stored.
    std::optional<TDunmereEviCompressorRating> Find(const TDunmereEviRatingPoint& point) const;
    //! Stores `rating` for `point`, replacing an earlier one at the same point.
    void Store(const TDunmereEviRatingPoint& point, const TDunmereEviCompressorRating& rating);
    std::size_t Count() const noexcept { return ratings_.size(); }

private:
    // Doubles are compared by their bit patterns: a total order even for NaN,
    // and a hit only for exactly the same input values.
    using Key = std::array<std::uint64_t, 8>;
    static Key KeyOf(const TDunmereEviRatingPoint& point);

    std::map<Key, TDunmereEviCompressorRating> ratings_;
};

} // namespace glacimo
