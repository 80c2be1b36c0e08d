//! TRefrigerant: temperature and volume from two properties by a
//! two-dimensional Newton iteration on (T, V).

#include "refrigerants/model/Refrigerant.h"

#include "base/CheckedMath.h"
#include "base/UnitConversions.h"

#include <cmath>

namespace glacimo {

namespace {

//! Residual of one equation of the iteration and its partial derivatives.
struct TResidual {
    double r;
    double dT;
    double dV;
};

//! Settings of one two-dimensional iteration.
struct TNewton2DSettings {
    double dVtol;      // volume step test (m3/kg)
    bool damped;       // c = 0.2 over the first five passes, else c = 1
    bool clampToRange; // keep T in [TMIN, TMax] and V positive after each step
    double TMIN;
    double TMax;
    double VCK;
};

//! Solves r1(T, V) = 0 and r2(T, V) = 0. `residuals`(T, V, r1, r2) fills both
//! residuals; `converged`(r1, r2) applies the residual tests. On success T and
//! V hold the result; otherwise both are NotDefValue.
template <class TResiduals, class TConverged>
void Newton2D(TResiduals residuals, TConverged converged, double& T, double& V, const TNewton2DSettings& s, int maxIter)
{
    for (int i = 0; i <= maxIter; ++i) {
        TResidual r1{};
        TResidual r2{};
        residuals(T, V, r1, r2);
        const double D = r1.dT * r2.dV - r1.dV * r2.dT;
        const double c = s.damped && i < 5 ? 0.2 : 1.0;
        double TNext = T - c * CheckedDiv(r1.r * r2.dV - r2.r * r1.dV, D);
        double VNext = V - c * CheckedDiv(r2.r * r1.dT - r1.r * r2.dT, D);
        if (std::fabs(TNext - T) < 0.01 && std::fabs(VNext - V) < s.dVtol && converged(r1.r, r2.r)) {
            // The equations can have further roots far outside the range of the
            // model (a liquid state started from the gas side may land above
            // 5000 K); such a root is no answer.
            if (TNext < s.TMIN || TNext > s.TMax || !(VNext > 0.0)) {
                break;
            }
            T = TNext;
            V = VNext;
            return;
        }
        if (s.clampToRange) {
            if (TNext < s.TMIN || TNext > s.TMax) {
                TNext = (s.TMIN + s.TMax) / 2.0;
            }
            if (VNext < 0.0) {
                VNext = 0.5 * s.VCK;
            }
        }
        T = TNext;
        V = VNext;
    }
    T = NotDefValue;
    V = NotDefValue;
}

//! Residuals s(T, V) - S and p(T, V) - P with their derivatives.
auto EntropyPressureResiduals(const TRefrigerant& model, double S, double P)
{
    return [&model, S, P](double t, double v, TResidual& r1, TResidual& r2) {
        const TStateSlopes x = model.SlopesTV(t, v, TSlopePair::PressureEntropy);
        r1 = {x.S.Value - S, x.S.dT, x.S.dV};
        r2 = {x.P.Value - P, x.P.dT, x.P.dV};
    };
}

//! Entropy within 1 J/(kg K), pressure within 1e-4 relative.
auto EntropyPressureConverged(double P)
{
    return [P](double r1, double r2) { return std::fabs(r1) < 1.0 && std::fabs(CheckedDiv(r2, P)) < 1e-4; };
}

} // namespace

void TRefrigerant::TVSP(double S, double P, double& T, double& V, std::uint8_t xLiqGas, double TGuess,
                        double VGuess) const
{
    T = TGuess > 0.0 ? TGuess : FTCK;
    const double R = GasConstant();
    if (VGuess > 0.0) {
        V = VGuess;
    } else if (P < FPCK && xLiqGas == 0) {
        V = VBubP(P, NoGuess);
    } else {
        V = CheckedDiv(R * T, P);
    }
    // Damped first passes guard the start at the critical point; a caller's
    // guess lies near the answer and takes full steps.
    const bool damped = !(TGuess > 0.0);
    const TNewton2DSettings s{CheckedDiv(FTCK * R * 1e-4, P), damped, false, FTMIN, FTMax, FVCK};
    Newton2D(EntropyPressureResiduals(*this, S, P), EntropyPressureConverged(P), T, V, s, FMaxIter);
}

void TRefrigerant::TVHP(double H, double P, double& T, double& V, std::uint8_t xLiqGas, double TGuess,
                        double VGuess) const
{
    T = TGuess > 0.0 ? TGuess : FTCK;
    const double R = GasConstant();
    if (VGuess > 0.0) {
        V = VGuess;
    } else {
        V = P < FPCK && xLiqGas == 0 ? VBubP(P, NoGuess) : CheckedDiv(R * T, P);
        if (V < 0.0) {
            // A failed saturated-liquid volume: start from the ideal gas.
            V = CheckedDiv(R * T, P);
        }
    }
    const TNewton2DSettings s{CheckedDiv(FTCK * R * 1e-4, P), false, true, FTMIN, FTMax, FVCK};
    Newton2D(
        [&](double t, double v, TResidual& r1, TResidual& r2) {
            const TStateSlopes x = SlopesTV(t, v, TSlopePair::PressureEnthalpy);
            r1 = {x.H.Value - H, x.H.dT, x.H.dV};
            r2 = {x.P.Value - P, x.P.dT, x.P.dV};
        },
        [&](double r1, double r2) { return std::fabs(r1) < 100.0 && std::fabs(CheckedDiv(r2, P)) < 1e-4; }, T, V, s,
        FMaxIter);
}

void TRefrigerant::TVHS(double H, double S, double& T, double& V, std::uint8_t xLiqGas, double TGuess,
                        double VGuess) const
{
    T = TGuess > 0.0 ? TGuess : FTCK;
    const double R = GasConstant();
    // Start in the middle of the saturation range.
    const double Pm = (FPCK + PMin()) / 2.0;
    if (VGuess > 0.0) {
        V = VGuess;
    } else {
        V = xLiqGas == 0 ? VBubP(Pm, NoGuess) : CheckedDiv(R * T, Pm);
    }
    const TNewton2DSettings s{CheckedDiv(FTCK * R * 1e-4, Pm), false, true, FTMIN, FTMax, FVCK};
    Newton2D(
        [&](double t, double v, TResidual& r1, TResidual& r2) {
            const TStateSlopes x = SlopesTV(t, v, TSlopePair::EnthalpyEntropy);
            r1 = {x.H.Value - H, x.H.dT, x.H.dV};
            r2 = {x.S.Value - S, x.S.dT, x.S.dV};
        },
        [](double r1, double r2) { return std::fabs(r1) < 100.0 && std::fabs(r2) < 1.0; }, T, V, s, FMaxIter);
}

void TRefrigerant::TVLiqSP(double S, double P, double& T, double& V, double TGuess, double VGuess) const
{
    try {
        T = TGuess > 0.0 ? TGuess : FTCK - 2.0;
        V = VGuess > 0.0 ? VGuess : VBubT(T);
        const TNewton2DSettings s{1e-4 * V, true, false, FTMIN, FTMax, FVCK};
        Newton2D(EntropyPressureResiduals(*this, S, P), EntropyPressureConverged(P), T, V, s, FMaxIter);
    } catch (const std::exception&) {
        T = NotDefValue;
        V = NotDefValue;
    }
}

} // namespace glacimo
