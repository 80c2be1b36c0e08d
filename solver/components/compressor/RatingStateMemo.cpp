/*
 * Answers repeated vapour and isentrope states from two small rings instead of calling the
 * refrigerant again. Each public query first calls Bind, which empties both rings when the
 * refrigerant would answer differently, then looks for bit-equal inputs, and on a miss works out
 * the state and adds it. The rings therefore hold states of one refrigerant setting at a time.
 */
#include "components/compressor/RatingStateMemo.h"

#include "components/compressor/RatingMemo.h"

namespace glacimo {

using rating_states::TVapourState;

bool TRatingStateMemo::TRefrigerantKey::operator==(const TRefrigerantKey& other) const
{
    return ExternalLibrary == other.ExternalLibrary && Selection == other.Selection && Units == other.Units &&
           SameBits(HRef, other.HRef) && SameBits(SRef, other.SRef) && SameBits(TRef, other.TRef);
}

TRatingStateMemo::TRefrigerantKey TRatingStateMemo::KeyOf(const TRefrigerantWrapper& refrig)
{
    return {refrig.RefProp(),
            refrig.InternalNumber(),
            {static_cast<int>(refrig.TemperatureUnit()), static_cast<int>(refrig.PressureUnit()),
             static_cast<int>(refrig.VolumeUnit()), static_cast<int>(refrig.EnthalpyUnit()),
             static_cast<int>(refrig.EntropyUnit())},
            refrig.HRef(),
            refrig.SRef(),
            refrig.TRef()};
}

void TRatingStateMemo::Bind(const TRefrigerantWrapper& refrig)
{
    const TRefrigerantKey key = KeyOf(refrig);
    // Entries carry only their two inputs, not the refrigerant, so this check must come before any
    // lookup. Queries that alternate between two settings empty the rings at each change.
    if (!FBound || !(key == FRefrig)) {
        FVapour = {};
        FIsentropes = {};
        FRefrig = key;
        FBound = true;
    }
}

const TRatingStateMemo::TEntry* TRatingStateMemo::TRing::Find(double X, double P) const
{
    // Slots fill from 0 upwards, so the first Count are valid; the zeroed rest must not match a
    // query for (0, 0).
    for (std::size_t i = 0; i < Count; ++i) {
        if (SameBits(Entries[i].X, X) && SameBits(Entries[i].P, P))
            return &Entries[i];
    }
    return nullptr;
}

const TRatingStateMemo::TEntry& TRatingStateMemo::TRing::Add(const TEntry& entry)
{
    // The 17th entry lands in slot 0 again while Count stays at 16. The returned reference lasts
    // only until its slot is reused, so callers copy the value at once.
    TEntry& slot = Entries[Next];
    slot = entry;
    Next = (Next + 1) % Capacity;
    if (Count < Capacity)
        ++Count;
    return slot;
}

TVapourState TRatingStateMemo::Vapour(const TRefrigerantWrapper& refrig, double T, double P)
{
    Bind(refrig);
    if (const TEntry* e = FVapour.Find(T, P)) {
        ++FHits;
        return e->Value;
    }
    // The state is worked out before Add runs, so an exception from the refrigerant leaves the
    // ring unchanged.
    return FVapour.Add({T, P, rating_states::VapourState(refrig, T, P)}).Value;
}

double TRatingStateMemo::IsentropicEnthalpy(const TRefrigerantWrapper& refrig, double s, double P)
{
    Bind(refrig);
    // Isentropes have their own ring because X is an entropy here and a temperature in FVapour; in
    // a shared ring equal numbers would be confused.
    if (const TEntry* e = FIsentropes.Find(s, P)) {
        ++FHits;
        return e->Value.h;
    }
    return FIsentropes.Add({s, P, rating_states::IsentropeEnd(refrig, s, P)}).Value.h;
}

} // namespace glacimo
