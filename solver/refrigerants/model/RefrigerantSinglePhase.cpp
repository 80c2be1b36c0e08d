//! TRefrigerant: single-phase states from a pair of (T, P, V, H, S) by
//! one-dimensional iterations on the equation of state.

#include "refrigerants/model/Refrigerant.h"

#include "base/CheckedMath.h"
#include "base/UnitConversions.h"

#include <cmath>

namespace glacimo {

namespace {

//! Newton iteration for the volume where PTV(T, V) = P, shared by the vapour
//! and the liquid branch. The slope is the model's (a difference quotient over
//! the probe volume V (1 + dv) where it has no closed form); a flat isotherm
//! moves V by the relative step dvs. Returns the
//! volume after the last Newton step once both that step (relative to V0) and
//! the pressure residual before it are below 1e-4.
struct TVolumeIteration {
    double dv;        // relative probe step
    double dvs;       // relative step on a flat isotherm
    double V0;        // scale of the step test (m3/kg)
    double VLow;      // below this volume the iterate is reset ...
    double VReset;    // ... to this one
    int dampedPasses; // passes up to this count use the damping c
    double c;         // damping of the first passes
};

double IterateVolume(const TRefrigerant& model, double T, double P, double V, const TVolumeIteration& it, int maxIter)
{
    for (int i = 0; i <= maxIter; ++i) {
        const TPropertySlopes p = model.PressureVolumeSlopeTV(T, V, it.dv);
        const double f = p.Value - P;
        const double d = p.dV;
        const double relResidual = std::fabs(CheckedDiv(f, P));
        if (std::fabs(d) < 1e-6) {
            // Flat isotherm: accept the point or creep along it.
            if (relResidual < 1e-4) {
                return V;
            }
            V = d > 0.0 ? V * (1.0 + it.dvs) : V * (1.0 - it.dvs);
        } else {
            // The damping guards the large first steps from a distant start;
            // a step within 2 % of the volume is taken whole.
            const double step = f / d;
            const double c = i > it.dampedPasses || std::fabs(step) < 0.02 * V ? 1.0 : it.c;
            const double VNext = V - c * step;
            if (std::fabs((VNext - V) / it.V0) < 1e-4 && relResidual < 1e-4) {
                // The step is taken: near the critical point the isotherm is
                // flat enough that the volume before it is still several 1e-5
                // off, which would make H(T, P) jump between neighbouring T.
                return VNext;
            }
            V = VNext;
        }
        if (V < it.VLow) {
            V = it.VReset;
        }
    }
    return NotDefValue;
}

} // namespace

double TRefrigerant::VTP(double T, double P, std::uint8_t xLiqGas, double VGuess) const
{
    if (xLiqGas == 0) {
        return VLiqTP(T, P, VGuess);
    }
    TVolumeIteration it{};
    // The probe is V (1 + 0.001 FVCK) with FVCK taken as its number in m3/kg,
    // a relative step of a few 1e-6 for typical refrigerants.
    it.dv = 0.001 * FVCK;
    it.dvs = 0.0005 * FVCK;
    it.c = 0.2;
    it.dampedPasses = 10;
    double V = VGuess > 0.0 ? VGuess : CheckedDiv(GasConstant() * T, P);
    if (P > 1.05 * FPCK && T < 1.1 * FTCK) {
        // Dense supercritical region: the ideal-gas start lies on the wrong side.
        V = 0.5 * FVCK;
        it.c = 0.1;
        it.dampedPasses = 20;
    }
    it.V0 = V;
    it.VLow = 0.1 * FVCK;
    it.VReset = 0.2 * FVCK;
    return IterateVolume(*this, T, P, V, it, FMaxIter);
}

double TRefrigerant::VLiqTP(double T, double P, double VGuess) const
{
    if (!FSupportLiq && T > FTCK) {
        return NotDefValue;
    }
    const double Vs = T > FTCK ? FVCK : VBubT(T);
    TVolumeIteration it{};
    it.dv = 0.001 * Vs;
    it.dvs = 1e-4 * Vs;
    it.c = 0.2;
    it.dampedPasses = 10;
    // The iteration always starts on the saturated liquid; a guess only
    // scales the step and lower-bound tests.
    it.V0 = VGuess > 0.0 ? VGuess : Vs;
    it.VLow = 0.1 * it.V0;
    it.VReset = 0.2 * it.V0;
    return IterateVolume(*this, T, P, Vs, it, FMaxIter);
}

double TRefrigerant::HTP(double T, double P, std::uint8_t xLiqGas, double VGuess) const
{
    return HTV(T, VTP(T, P, xLiqGas, VGuess), 1);
}

double TRefrigerant::STP(double T, double P, std::uint8_t xLiqGas, double VGuess) const
{
    return STV(T, VTP(T, P, xLiqGas, VGuess), 1);
}

double TRefrigerant::TVP(double V, double P, std::uint8_t xLiqGas, double TGuess) const
{
    double T = 0.0;
    if (TGuess > 0.0) {
        T = TGuess;
    } else if (xLiqGas == 0) {
        T = TBubV(V, NoGuess);
    } else {
        T = CheckedDiv(P * V, GasConstant());
        if (V < 1.5 * FVCK) {
            T = FTCK;
        }
    }
    for (int i = 0; i <= FMaxIter; ++i) {
        const double p = PTV(T, V, 1);
        const double d = (PTV(T + 0.1, V, 1) - p) / 0.1;
        double TNext = 0.0;
        if (std::fabs(d) < 1e-6) {
            TNext = d > 0.0 ? T + 0.1 : T - 0.1;
        } else {
            TNext = T - (p - P) / d;
        }
        if (std::fabs(CheckedDiv(p - P, P)) < 1e-4 && std::fabs(TNext - T) < 0.1) {
            return TNext;
        }
        T = TNext;
    }
    return NotDefValue;
}

namespace {

//! Temperature at fixed volume where `valueOf`(T) equals `target`: Newton
//! iteration with a 1 mK forward difference, damped over the first passes.
template <class TValueOf>
double TemperatureAtFixedVolume(TValueOf valueOf, double target, double TStart, int maxIter)
{
    double T = TStart;
    double step = 0.1;
    int i = 0;
    while (std::fabs(step) > 0.01 && i <= maxIter) {
        const double e = target - valueOf(T);
        const double e2 = target - valueOf(T + 0.001);
        const double d = (e2 - e) / 0.001;
        step = std::fabs(d) > 1e-8 ? -e / d : 0.02;
        const double c = i < 5 ? 0.1 : 1.0;
        T += c * step;
        ++i;
    }
    return i > maxIter ? NotDefValue : T;
}

} // namespace

double TRefrigerant::TSV(double S, double V, std::uint8_t, double TGuess) const
{
    return TemperatureAtFixedVolume([&](double T) { return STV(T, V, 1); }, S, TGuess > 0.0 ? TGuess : 0.95 * FTCK,
                                    FMaxIter);
}

double TRefrigerant::THV(double H, double V, std::uint8_t, double TGuess) const
{
    return TemperatureAtFixedVolume([&](double T) { return HTV(T, V, 1); }, H, TGuess > 0.0 ? TGuess : 0.95 * FTCK,
                                    FMaxIter);
}

double TRefrigerant::PHT(double H, double T, std::uint8_t xLiqGas, double PGuess) const
{
    double P = PGuess > 0.0 ? PGuess : 0.9 * FPCK;
    // The answer is the pressure at which the enthalpy test held, not the one
    // after a further step: the 0.1 Pa difference quotient is dominated by the
    // tolerance of the volume iteration where h hardly depends on P (liquid,
    // dilute vapour), and one more step with it can throw P far off.
    for (int i = 0; i < FMaxIter; ++i) {
        const double f = HTP(T, P, xLiqGas, NoGuess) - H;
        if (std::fabs(f) <= 0.1) {
            // Started on the wrong side of saturation, the iteration can meet
            // the enthalpy again thousands of bar above the model's range (a
            // vapour at 5 bar answered with 6500 bar): that is no answer.
            return P > 0.0 && P <= FPMax ? P : NotDefValue;
        }
        const double f2 = HTP(T, P + 0.1, xLiqGas, NoGuess) - H;
        const double PNext = P - CheckedDiv(f, (f2 - f) / 0.1);
        // Where the quotient is dominated by the volume iteration's tolerance
        // the step can overshoot below zero pressure; halve the pressure then.
        P = PNext > 0.0 ? PNext : 0.5 * P;
    }
    return NotDefValue;
}

double TRefrigerant::VTS(double T, double S, std::uint8_t xLiqGas, double VGuess) const
{
    const double tolV = 0.001 * FVCK;
    const double dV = tolV;
    double V = 0.0;
    if (VGuess > 0.0) {
        V = VGuess;
    } else if (xLiqGas == 0) {
        V = VBubT(T);
    } else {
        V = FVCK;
        if (T < 0.95 * FTCK) {
            V = VDewT(T, NoGuess);
        }
    }
    double step = 10.0 * tolV;
    double e = S - STV(T, V, 1);
    int i = 0;
    while (std::fabs(step) > tolV && std::fabs(e) > 0.1 && i <= FMaxIter) {
        e = S - STV(T, V, 1);
        const double e2 = S - STV(T, V + dV, 1);
        const double d = (e2 - e) / dV;
        step = std::fabs(d) > 1e-8 ? -e / d : 5.0 * tolV;
        const double c = i < 5 ? 0.1 : 1.0;
        V += c * step;
        ++i;
    }
    return i > FMaxIter ? NotDefValue : V;
}

} // namespace glacimo
