//! TRefrigerant: two-phase states, either with one saturation temperature or,
//! for fitted blends, by linear interpolation over the temperature glide.

#include "refrigerants/model/Refrigerant.h"

#include "base/CheckedMath.h"
#include "base/UnitConversions.h"

namespace glacimo {

namespace {

//! Two-phase state of a fitted blend at pressure P whose property (enthalpy
//! or entropy) is `value`: the quality from the dew and bubble values, the
//! temperature interpolated linearly over the glide.
template <class TDewValue, class TBubValue>
void InterpolateGlide(const TRefrigerant& model, double P, double value, double TGuess, TDewValue dewValue,
                      TBubValue bubValue, double& T, double& X)
{
    // Both saturation temperatures are taken at the same pressure from the same guess, and the
    // callables turn them into end-point values. With Tb = 270, Td = 276 and a value halfway
    // between the end points, X is 0.5 and T is 273. X is not limited to 0..1: a value outside the
    // end points extrapolates X and T alike.
    const double Td = model.TDewP(P, TGuess);
    const double Tb = model.TBubP(P, TGuess);
    const double vd = dewValue(Td, P);
    const double vb = bubValue(Tb);
    X = CheckedDiv(value - vb, vd - vb);
    T = Tb + (Td - Tb) * X;
}

} // namespace

void TRefrigerant::TXPH(double P, double H, double& T, double& X, double TGuess) const
{
    if (Category().Contains(TCategories::CalcAsFit)) {
        InterpolateGlide(
            *this, P, H, TGuess, [this](double t, double p) { return HTP(t, p, 1, NoGuess); },
            [this](double t) { return HBubT(t, NoGuess); }, T, X);
        return;
    }
    // T is set before the try, so the caller still gets the saturation temperature when only the
    // quality cannot be computed.
    T = TDewP(P, TGuess);
    try {
        X = CheckedDiv(H - HBubT(T, NoGuess), RT(T));
    } catch (const std::exception&) {
        X = NotDefValue;
    }
}

void TRefrigerant::TXPS(double P, double S, double& T, double& X, double TGuess) const
{
    if (Category().Contains(TCategories::CalcAsFit)) {
        InterpolateGlide(
            *this, P, S, TGuess, [this](double t, double p) { return STP(t, p, 1, NoGuess); },
            [this](double t) { return SBubT(t, NoGuess); }, T, X);
        return;
    }
    T = TDewP(P, TGuess);
    try {
        // The entropy of evaporation is the latent heat over T, hence the factor T: a difference
        // of 500 J/(kg K) at 280 K with a latent heat of 200000 J/kg gives X = 0.7.
        X = CheckedDiv((S - SBubT(T, NoGuess)) * T, RT(T));
    } catch (const std::exception&) {
        X = NotDefValue;
    }
}

void TRefrigerant::PXTH(double T, double H, double& P, double& X) const
{
    const TCategorySet category = Category();
    if (category.Contains(TCategories::CalcAsFit)) {
        if (category.Contains(TCategories::Mixture)) {
            // At one temperature a blend's dew and bubble pressures differ, so PDewT alone would
            // not give the pressure; both results are reported as undefined.
            P = NotDefValue;
            X = NotDefValue;
            return;
        }
        P = PDewT(T);
        try {
            const double hb = HBubP(P, NoGuess, NoGuess);
            X = CheckedDiv(H - hb, HDewP(P, NoGuess, NoGuess) - hb);
        } catch (const std::exception&) {
            X = NotDefValue;
        }
        return;
    }
    P = PDewT(T);
    try {
        X = CheckedDiv(H - HBubT(T, NoGuess), RT(T));
    } catch (const std::exception&) {
        X = NotDefValue;
    }
}

double TRefrigerant::XTP(double T, double P) const
{
    const TCategorySet category = Category();
    // Temperature fixes the quality only where there is a glide; without one, Td and Tb coincide
    // and the division below has no meaning.
    if (!category.Contains(TCategories::Mixture) || !category.Contains(TCategories::CalcAsFit)) {
        return NotDefValue;
    }
    const double Td = TDewP(P, T);
    const double Tb = TBubP(P, T);
    return CheckedDiv(T - Tb, Td - Tb);
}

double TRefrigerant::HPX(double P, double X, double) const
{
    return X * HDewP(P, NoGuess, NoGuess) + (1.0 - X) * HBubP(P, NoGuess, NoGuess);
}

double TRefrigerant::SPX(double P, double X, double) const
{
    return X * SDewP(P, NoGuess, NoGuess) + (1.0 - X) * SBubP(P, NoGuess, NoGuess);
}

double TRefrigerant::VPX(double P, double X, double) const
{
    // Specific volumes add by mass fraction, densities do not, so the mixing has to be done on V.
    return X * VDewP(P, NoGuess, NoGuess) + (1.0 - X) * VBubP(P, NoGuess);
}

} // namespace glacimo
