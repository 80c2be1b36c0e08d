/*
 * Keeps ratings in an ordered map; Find and Store build their keys through the same KeyOf, so they
 * always agree on what counts as one point.
 */
#include "components/selection/DunmereEviRatingCache.h"

#include <cstring>

namespace glacimo {

namespace {

std::uint64_t Bits(double value)
{
    // 0.0 and -0.0 have different bits and therefore give different keys.
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

} // namespace

TDunmereEviRatingCache::Key TDunmereEviRatingCache::KeyOf(const TDunmereEviRatingPoint& point)
{
    // The step through 32 unsigned bits prevents sign extension: a ProdId of -1 becomes
    // 4294967295.
    return {static_cast<std::uint64_t>(static_cast<std::uint32_t>(point.ProdId)),
            Bits(point.TeK),
            Bits(point.PgcPa),
            Bits(point.T3K),
            Bits(point.DTsh),
            Bits(point.DTsc),
            Bits(point.Cap),
            point.Subcritical ? 1u : 0u};
}

std::optional<TDunmereEviCompressorRating> TDunmereEviRatingCache::Find(const TDunmereEviRatingPoint& point) const
{
    const auto found = ratings_.find(KeyOf(point));
    if (found == ratings_.end()) {
        return std::nullopt;
    }
    return found->second;
}

void TDunmereEviRatingCache::Store(const TDunmereEviRatingPoint& point, const TDunmereEviCompressorRating& rating)
{
    ratings_[KeyOf(point)] = rating;
}

} // namespace glacimo
