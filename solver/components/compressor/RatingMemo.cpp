/*
 * Remembers finished compressor ratings so that a repeated operating point needs no new run. Key
 * and KeyCondUnit pack the inputs into a fixed array, Find scans the entries for one that fits
 * both the inputs and the caller's present fields, and Store takes in a rating that Find could not
 * answer. Doubles are compared by their bits throughout, so a rounding difference in one input is
 * a miss.
 */
#include "components/compressor/RatingMemo.h"

#include <cstdint>
#include <cstring>

namespace glacimo {

bool SameBits(double a, double b)
{
    std::uint64_t x = 0;
    std::uint64_t y = 0;
    // Comparing the bytes instead of using == lets a NaN match the same NaN, which == would
    // refuse.
    std::memcpy(&x, &a, sizeof x);
    std::memcpy(&y, &b, sizeof y);
    return x == y;
}

namespace {

template <std::size_t N>
bool SameBits(const std::array<double, N>& a, const std::array<double, N>& b)
{
    return std::memcmp(a.data(), b.data(), N * sizeof(double)) == 0;
}

} // namespace

TRatingMemo::TKey TRatingMemo::Key(double Te, double Tc, double DTsh, double DTsc, double Cap, double TandemCap,
                                   double Volt, const TCapacityControl& Control, double FieldRead)
{
    return {0.0,
            Te,
            Tc,
            DTsh,
            DTsc,
            Cap,
            TandemCap,
            Volt,
            Control.BuildInCapControlled ? 1.0 : 0.0,
            Control.ExtDrive ? 1.0 : 0.0,
            Control.ExtDriveMinFreq,
            Control.ExtDriveMaxFreq,
            Control.ExtDriveLossPercent,
            static_cast<double>(Control.ExtDriveEffCorr),
            Control.HotGasByPass ? 1.0 : 0.0,
            Control.HotGasByPassMinCap,
            FieldRead};
}

TRatingMemo::TKey TRatingMemo::KeyCondUnit(double TeK, double TcK, double TdSatK, double TambK, double DTsh,
                                           double DTsc, double Cap, double TandemCap, double Volt, double FieldRead)
{
    // Eleven values are given and the remaining six slots become 0.0. The leading 1.0, against 0.0
    // in Key, keeps the two kinds of rating apart.
    return {1.0, TeK, TcK, TdSatK, TambK, DTsh, DTsc, Cap, TandemCap, Volt, FieldRead};
}

bool TRatingMemo::Find(const TKey& Key, const TFields& Before, TFields& After)
{
    for (const TEntry& e : FEntries) {
        if (!SameBits(e.Key, Key))
            continue;
        // An entry with Before 5 and After 7 fits whatever the caller holds; one with 5 and 5 fits
        // only a caller holding 5. After a misfit the scan goes on, since a later entry may have
        // the same key with other fields.
        bool applies = true;
        for (std::size_t i = 0; i < Before.size() && applies; ++i) {
            // A field the rating left as it was must be held the same now.
            applies = !SameBits(e.After[i], e.Before[i]) || SameBits(Before[i], e.Before[i]);
        }
        if (applies) {
            After = e.After;
            ++FHits;
            return true;
        }
    }
    return false;
}

void TRatingMemo::Store(const TKey& Key, const TFields& Before, const TFields& After)
{
    if (FEntries.size() < Capacity) {
        FEntries.push_back({Key, Before, After});
        return;
    }
    // The first entry went to slot 0, so the 65th replaces it and FOldest moves to 1; after slot
    // 63 it returns to 0.
    FEntries[FOldest] = {Key, Before, After};
    FOldest = (FOldest + 1) % Capacity;
}

void TRatingMemo::Clear()
{
    FEntries.clear();
    // The vector refills from slot 0, so the oldest entry must be counted from there again.
    FOldest = 0;
}

} // namespace glacimo
