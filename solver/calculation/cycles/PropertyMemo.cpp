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

template <class TEntry, std::size_t N>
TEntry& TPropertyMemo::TRing<TEntry, N>::Add(const TEntry& entry) {
    TEntry& slot = Entries[Next];
    slot = entry;
    Next = (Next + 1) % N;
    if (Count < N) ++Count;
    return slot;
}

bool TPropertyMemo::TRefrigerantKey::operator==(const TRefrigerantKey& other) const {
    return Object == other.Object && Selection == other.Selection && SameBits(HRef, other.HRef) &&
           SameBits(SRef, other.SRef) && SameBits(TRef, other.TRef);
}

void TPropertyMemo::Bind(const TRefrigerantWrapper& refrig) {
    const TRefrigerantKey key{&refrig, refrig.InternalNumber(), refrig.HRef(), refrig.SRef(), refrig.TRef()};
    if (!(key == FRefrig)) {
        Clear();
        FRefrig = key;
    }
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

template <class TCompute>
double TPropertyMemo::State(double T, double P, unsigned char branch, TProperty property, TCompute compute) {
    for (std::size_t i = 0; i < FStates.Count; ++i) {
        const TState& s = FStates.Entries[i];
        if (SameBits(s.T, T) && SameBits(s.P, P) && s.Branch == branch && s.Property == property) return s.Value;
    }
    return FStates.Add({T, P, branch, property, compute()}).Value;
}

double TPropertyMemo::HTP(const TRefrigerantWrapper& refrig, double T, double P, unsigned char branch) {
    return State(T, P, branch, TProperty::H, [&] { return refrig.HTP(T, P, branch, NoGuess); });
}

double TPropertyMemo::VTP(const TRefrigerantWrapper& refrig, double T, double P, unsigned char branch) {
    return State(T, P, branch, TProperty::V, [&] { return refrig.VTP(T, P, branch, NoGuess); });
}

void TPropertyMemo::Clear() {
    FSaturation = {};
    FStates = {};
}

} // namespace glacimo
