/*
 * Looks saturation values up in a small ring of entries keyed by pressure. Each query gets its
 * entry from At, then Remembered computes only the value asked for. The refrigerant is not part of
 * the key.
 */
#include "calculation/cycles/SaturationMemo.h"

#include "base/UnitConversions.h"
#include "components/compressor/RatingMemo.h"
#include "refrigerants/wrapper/RefrigerantWrapper.h"

#include <cmath>
#include <limits>

namespace glacimo {

namespace {

constexpr double Unknown = std::numeric_limits<double>::quiet_NaN();

//! The remembered value, worked out by `compute` the first time.
template <class TCompute>
double Remembered(double& value, TCompute compute) {
    // A NaN result is not remembered: the next request computes it again.
    if (std::isnan(value)) value = compute();
    return value;
}

} // namespace

TSaturationMemo::TEntry& TSaturationMemo::At(double P) {
    for (std::size_t i = 0; i < FCount; ++i) {
        if (SameBits(FEntries[i].P, P)) return FEntries[i];
    }
    TEntry& entry = FEntries[FNext];
    entry = {P, Unknown, Unknown, Unknown, Unknown};
    // After eight pressures FNext is back at 0, so a ninth overwrites the first stored; hits do
    // not change this order.
    FNext = (FNext + 1) % Capacity;
    if (FCount < Capacity) ++FCount;
    return entry;
}

double TSaturationMemo::TBub(const TRefrigerantWrapper& refrig, double P) {
    TEntry& e = At(P);
    return Remembered(e.TBub, [&] { return refrig.TBubP(P, NoGuess); });
}

double TSaturationMemo::TDew(const TRefrigerantWrapper& refrig, double P) {
    TEntry& e = At(P);
    return Remembered(e.TDew, [&] { return refrig.TDewP(P, NoGuess); });
}

double TSaturationMemo::HBub(const TRefrigerantWrapper& refrig, double P) {
    TEntry& e = At(P);
    return Remembered(e.HBub, [&] { return refrig.HBubP(P, NoGuess, NoGuess); });
}

double TSaturationMemo::HDew(const TRefrigerantWrapper& refrig, double P) {
    TEntry& e = At(P);
    return Remembered(e.HDew, [&] { return refrig.HDewP(P, NoGuess, NoGuess); });
}

void TSaturationMemo::Clear() {
    // Old entries stay in the array, but At searches only the first FCount and resets a slot
    // before reuse.
    FCount = 0;
    FNext = 0;
}

} // namespace glacimo
