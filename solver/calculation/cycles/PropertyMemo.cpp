#include "calculation/cycles/PropertyMemo.h"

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
    if (std::isnan(value)) value = compute();
    return value;
}

} // namespace

template <class TEntry>
TEntry& TPropertyMemo::TRing<TEntry>::Add(const TEntry& entry) {
    TEntry& slot = Entries[Next];
    slot = entry;
    Next = (Next + 1) % Capacity;
    if (Count < Capacity) ++Count;
    return slot;
}

TPropertyMemo::TSaturation& TPropertyMemo::Saturation(double P) {
    for (std::size_t i = 0; i < FSaturation.Count; ++i) {
        if (SameBits(FSaturation.Entries[i].P, P)) return FSaturation.Entries[i];
    }
    return FSaturation.Add({P, Unknown, Unknown, Unknown, Unknown});
}

double TPropertyMemo::TBub(const TRefrigerantWrapper& refrig, double P) {
    return Remembered(Saturation(P).TBub, [&] { return refrig.TBubP(P, NoGuess); });
}

double TPropertyMemo::TDew(const TRefrigerantWrapper& refrig, double P) {
    return Remembered(Saturation(P).TDew, [&] { return refrig.TDewP(P, NoGuess); });
}

double TPropertyMemo::HBub(const TRefrigerantWrapper& refrig, double P) {
    return Remembered(Saturation(P).HBub, [&] { return refrig.HBubP(P, NoGuess, NoGuess); });
}

double TPropertyMemo::HDew(const TRefrigerantWrapper& refrig, double P) {
    return Remembered(Saturation(P).HDew, [&] { return refrig.HDewP(P, NoGuess, NoGuess); });
}

double TPropertyMemo::HTP(const TRefrigerantWrapper& refrig, double T, double P, unsigned char branch) {
    for (std::size_t i = 0; i < FStates.Count; ++i) {
        const TState& s = FStates.Entries[i];
        if (SameBits(s.T, T) && SameBits(s.P, P) && s.Branch == branch) return s.H;
    }
    return FStates.Add({T, P, branch, refrig.HTP(T, P, branch, NoGuess)}).H;
}

void TPropertyMemo::Clear() {
    FSaturation = {};
    FStates = {};
}

} // namespace glacimo
