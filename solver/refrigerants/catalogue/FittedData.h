#pragma once
//! Data of the fitted-equation members: which closed-form correlation each
//! property uses and its coefficients. A property whose coefficients are not
//! available is left empty; evaluating it raises EAbstractError.

#include <optional>
#include <vector>

namespace glacimo {

//! Correlation forms, by the variable they are written in.
enum class TFittedForm {
    // Vapour pressure: P1 triple-point form (a0..a3, e); P2 centred form
    // (Tm, s, b0..b7); P3 relative form (Tm, b0..b7); P4 logarithmic form
    // (c0..c5); P5 low-temperature continuation of a line below its joint
    // T_j (T_j, ln p_j, g, c2, c3, c4): ln p = ln p_j + g u + c2 u^2 +
    // c3 u^3 + c4 u^4, u = 1/T - 1/T_j, with p_j and g the value and slope
    // d(ln p)/d(1/T) of the line above the joint.
    P1,
    P2,
    P3,
    P4,
    P5,
    // Saturated lines in theta = 1 - T/TCK, x = theta^(1/3): L1 (a0..a6),
    // L2 (a0..a5), L3 (a, e, b0..b5), L4 (b1..b8), L5 (a, e, c0..c2).
    L1,
    L2,
    L3,
    L4,
    L5,
    // Tangent forms in tau = tan((T - TTriple)/(TCK - TTriple)): T6 (a0..a6),
    // T8 (a0..a8).
    T6,
    T8,
    // Exponential forms: X1 (c0, c1, c2, d1, d2, d3), X2 (c0, c1, d1, d2),
    // X3 (c0, c1, c2, d1, c3, Tr).
    X1,
    X2,
    X3,
};

struct TFittedCorrelation {
    TFittedForm Form;
    std::vector<double> C;
};

//! Pressure equations: E1 20-term density series (b0..b18), E2
//! Benedict-Webb-Rubin-Starling (A0, B0, C0, D0, E0, a, b, c, d, alpha),
//! E3 Martin-Hou type series in volume (b, k, A2..A5, B2..B5, C2..C5).
enum class TFittedPressureForm { E1, E2, E3 };

//! Ideal-gas cv0 forms (see the integrals): G1 (A, c0..c4), G2 of order n
//! (a0..a2n), G3 (c0..c7, theta), G4 (c0..c5), G5 (D, c0..c3).
enum class TFittedIdealGasForm { G1, G2, G3, G4, G5 };

struct TFittedData {
    int Index = 0;
    //! Base temperature of the fits. Units: K.
    double TTriple = 0.0;
    //! Dew pressure at TTriple. Units: Pa.
    double PTriple = 0.0;
    TFittedCorrelation Dew;
    //! Own bubble line of a zeotropic blend; empty: the dew pressure.
    std::optional<TFittedCorrelation> Bubble;
    //! P5 continuations that replace the dew or bubble line below their
    //! joint temperature (the first coefficient).
    std::optional<TFittedCorrelation> DewLowEnd;
    std::optional<TFittedCorrelation> BubbleLowEnd;
    TFittedCorrelation LiquidVolume;
    std::optional<TFittedCorrelation> LiquidEnthalpy;
    std::optional<TFittedCorrelation> LiquidEntropy;
    TFittedPressureForm PressureForm = TFittedPressureForm::E1;
    //! Coefficients of the pressure equation; empty when not available.
    std::vector<double> Pressure;
    //! gamma of the exponential terms (E1, E2). Units: m6/kg2.
    double Gamma = 0.0;
    TFittedIdealGasForm IdealGasForm = TFittedIdealGasForm::G1;
    std::vector<double> IdealGas;
    //! Level constants of u, h and s. Units: J/kg, J/kg, J/(kg K).
    double Cu = 0.0;
    double Ch = 0.0;
    double Cs = 0.0;
    std::optional<TFittedCorrelation> MuBub;
    std::optional<TFittedCorrelation> MuDew;
    std::optional<TFittedCorrelation> MuGas;
    std::optional<TFittedCorrelation> CondBub;
    std::optional<TFittedCorrelation> CondDew;
    std::optional<TFittedCorrelation> CondGas;
};

//! The data of the fitted member with wrapper index `index`.
const TFittedData& FittedData(int index);

} // namespace glacimo
