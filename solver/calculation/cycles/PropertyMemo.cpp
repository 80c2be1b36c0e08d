/*
 * Answers refrigerant property calls from two small stores, one holding saturation values by
 * pressure and one holding single properties by state. A lookup that misses calls the refrigerant
 * without guesses and keeps the result, so an answer does not depend on what was asked before.
 * Bind has to come first for the refrigerant in use, since the lookups do not compare the
 * refrigerant they are given with the bound one.
 */
#include "calculation/cycles/PropertyMemo.h"

#include "base/Sentinels.h"
#include "base/UnitConversions.h"
#include "refrigerants/wrapper/RefrigerantWrapper.h"

#include <cmath>
#include <limits>

namespace glacimo {

namespace {

constexpr double Unknown = std::numeric_limits<double>::quiet_NaN();

//! The remembered value, worked out by `compute` the first time.
template <class TCompute>
double Remembered(double& value, TCompute compute)
{
    // NaN marks a value not worked out yet, so a computed NaN is not remembered and is worked out
    // again at the next request. If compute throws, the entry stays unknown.
    if (std::isnan(value))
        value = compute();
    return value;
}

} // namespace

bool TPropertyMemo::TRefrigerantKey::operator==(const TRefrigerantKey& other) const
{
    return Object == other.Object && Selection == other.Selection && SameBits(HRef, other.HRef) &&
           SameBits(SRef, other.SRef) && SameBits(TRef, other.TRef);
}

void TPropertyMemo::Bind(const TRefrigerantWrapper& refrig)
{
    const TRefrigerantKey key{&refrig, refrig.InternalNumber(), refrig.HRef(), refrig.SRef(), refrig.TRef()};
    // The states go before the new key is stored, so values of the former refrigerant or reference
    // state cannot answer for the new one.
    if (!(key == FRefrig)) {
        Clear();
        FRefrig = key;
    }
}

TPropertyMemo::TSaturation& TPropertyMemo::Saturation(double P)
{
    for (std::size_t i = 0; i < FSaturation.Count; ++i) {
        if (SameBits(FSaturation.Entries[i].P, P))
            return FSaturation.Entries[i];
    }
    // A new pressure starts with all four values unknown, and each is filled only when asked for.
    // The reference returned points into the ring, so a later Add can overwrite it.
    return FSaturation.Add({P, Unknown, Unknown, Unknown, Unknown});
}

double TPropertyMemo::TBub(const TRefrigerantWrapper& refrig, double P)
{
    return Remembered(Saturation(P).TBub, [&] { return refrig.TBubP(P, NoGuess); });
}

double TPropertyMemo::TDew(const TRefrigerantWrapper& refrig, double P)
{
    return Remembered(Saturation(P).TDew, [&] { return refrig.TDewP(P, NoGuess); });
}

double TPropertyMemo::HBub(const TRefrigerantWrapper& refrig, double P)
{
    return Remembered(Saturation(P).HBub, [&] { return refrig.HBubP(P, NoGuess, NoGuess); });
}

double TPropertyMemo::HDew(const TRefrigerantWrapper& refrig, double P)
{
    return Remembered(Saturation(P).HDew, [&] { return refrig.HDewP(P, NoGuess, NoGuess); });
}

double TPropertyMemo::HTP(const TRefrigerantWrapper& refrig, double T, double P, unsigned char branch)
{
    return State(T, P, branch, TProperty::H, [&] { return refrig.HTP(T, P, branch, NoGuess); });
}

double TPropertyMemo::VTP(const TRefrigerantWrapper& refrig, double T, double P, unsigned char branch)
{
    return State(T, P, branch, TProperty::V, [&] { return refrig.VTP(T, P, branch, NoGuess); });
}

double TPropertyMemo::TBubH(const TRefrigerantWrapper& refrig, double H)
{
    // Pressure 0 and the liquid branch are fixed parts of the key here; the property tag keeps
    // this entry apart from HBubT at an equal number.
    return State(H, 0.0, Liquid, TProperty::TBubble, [&] { return refrig.TBubH(H, NoGuess); });
}

double TPropertyMemo::HBubT(const TRefrigerantWrapper& refrig, double T)
{
    return State(T, 0.0, Liquid, TProperty::HBubble, [&] { return refrig.HBubT(T, NoGuess); });
}

double TPropertyMemo::HIsentropic(const TRefrigerantWrapper& refrig, double s, double P)
{
    return State(s, P, Vapour, TProperty::HIsentropic, [&] {
        double T = 0.0;
        double v = 0.0;
        // The inversion gives temperature and volume together, and the enthalpy is then taken from
        // that pair.
        refrig.TVSP(s, P, T, v, Vapour, NoGuess, NoGuess);
        return refrig.HTV(T, v, Vapour);
    });
}

void TPropertyMemo::Clear()
{
    FSaturation = {};
    FStates = {};
}

double CooledStateEnthalpy(const TRefrigerantWrapper& refrig, double T, double P, double hLiquidSide,
                           TPropertyMemo* memo)
{
    const bool subcritical = P < refrig.PCK();
    // The dew temperature is asked for only below the critical pressure, as none exists above it.
    const bool aboveDew = subcritical && T > (memo != nullptr ? memo->TDew(refrig, P) : refrig.TDewP(P, NoGuess));
    if (hLiquidSide != NotDefValue && !aboveDew)
        return hLiquidSide;
    // Reached with an undefined liquid side, which is passed on as it is for the caller to detect.
    if (subcritical && !aboveDew)
        return hLiquidSide;
    return memo != nullptr ? memo->HTP(refrig, T, P, Vapour) : refrig.HTP(T, P, Vapour, NoGuess);
}

} // namespace glacimo
