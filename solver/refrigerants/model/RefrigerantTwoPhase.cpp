//! TRefrigerant: two-phase states, either with one saturation temperature or,
//! for fitted blends, by linear interpolation over the temperature glide.

#include "refrigerants/model/Refrigerant.h"

#include "base/CheckedMath.h"

namespace glacimo {

void TRefrigerant::TXPH(double P, double H, double& T, double& X, double TGuess) const {
    if (Category().Contains(TCategories::CalcAsFit)) {
        const double Td = TDewP(P, TGuess);
        const double Tb = TBubP(P, TGuess);
        const double hd = HTP(Td, P, 1, -1.0);
        const double hb = HBubT(Tb, -1.0);
        X = CheckedDiv(H - hb, hd - hb);
        T = Tb + (Td - Tb) * X;
        return;
    }
    T = TDewP(P, TGuess);
    try {
        X = CheckedDiv(H - HBubT(T, -1.0), RT(T));
    } catch (const std::exception&) {
        X = NotDefValue;
    }
}

void TRefrigerant::TXPS(double P, double S, double& T, double& X, double TGuess) const {
    if (Category().Contains(TCategories::CalcAsFit)) {
        const double Td = TDewP(P, TGuess);
        const double Tb = TBubP(P, TGuess);
        const double sd = STP(Td, P, 1, -1.0);
        const double sb = SBubT(Tb, -1.0);
        X = CheckedDiv(S - sb, sd - sb);
        T = Tb + (Td - Tb) * X;
        return;
    }
    T = TDewP(P, TGuess);
    try {
        X = CheckedDiv((S - SBubT(T, -1.0)) * T, RT(T));
    } catch (const std::exception&) {
        X = NotDefValue;
    }
}

void TRefrigerant::PXTH(double T, double H, double& P, double& X) const {
    const TCategorySet category = Category();
    if (category.Contains(TCategories::CalcAsFit)) {
        if (category.Contains(TCategories::Mixture)) {
            P = NotDefValue;
            X = NotDefValue;
            return;
        }
        P = PDewT(T);
        try {
            const double hb = HBubP(P, -1.0, -1.0);
            X = CheckedDiv(H - hb, HDewP(P, -1.0, -1.0) - hb);
        } catch (const std::exception&) {
            X = NotDefValue;
        }
        return;
    }
    P = PDewT(T);
    try {
        X = CheckedDiv(H - HBubT(T, -1.0), RT(T));
    } catch (const std::exception&) {
        X = NotDefValue;
    }
}

double TRefrigerant::XTP(double T, double P) const {
    const TCategorySet category = Category();
    if (!category.Contains(TCategories::Mixture) || !category.Contains(TCategories::CalcAsFit)) {
        return NotDefValue;
    }
    const double Td = TDewP(P, T);
    const double Tb = TBubP(P, T);
    return CheckedDiv(T - Tb, Td - Tb);
}

double TRefrigerant::HPX(double P, double X, double) const {
    return X * HDewP(P, -1.0, -1.0) + (1.0 - X) * HBubP(P, -1.0, -1.0);
}

double TRefrigerant::SPX(double P, double X, double) const {
    return X * SDewP(P, -1.0, -1.0) + (1.0 - X) * SBubP(P, -1.0, -1.0);
}

double TRefrigerant::VPX(double P, double X, double) const {
    return X * VDewP(P, -1.0, -1.0) + (1.0 - X) * VBubP(P, -1.0);
}

} // namespace glacimo
