//! TRefrigerant: forward-difference derivatives of the equations of state and
//! the caloric properties built on them.

#include "refrigerants/model/Refrigerant.h"

#include "base/CheckedMath.h"
#include "base/UnitConversions.h"

namespace glacimo {

namespace {
//! Temperature step of the derivatives. Units: K.
constexpr double kDT = 0.05;
//! Relative volume step of the derivatives.
constexpr double kDVRel = 0.001;
} // namespace

// Forward difference at fixed volume; the step is a nonzero constant, so plain division is enough
// here.
double TRefrigerant::DSDT(double T, double V) const
{
    return (STV(T + kDT, V, 1) - STV(T, V, 1)) / kDT;
}

double TRefrigerant::DPDT(double T, double V) const
{
    return (PTV(T + kDT, V, 1) - PTV(T, V, 1)) / kDT;
}

double TRefrigerant::DHDT(double T, double V) const
{
    return (HTV(T + kDT, V, 1) - HTV(T, V, 1)) / kDT;
}

double TRefrigerant::DSDV(double T, double V) const
{
    // The step scales with the volume: V = 0.02 m3/kg is probed at 0.02002. V = 0 would make the
    // divisor zero, hence CheckedDiv.
    return CheckedDiv(STV(T, V + kDVRel * V, 1) - STV(T, V, 1), kDVRel * V);
}

double TRefrigerant::DPDV(double T, double V) const
{
    return CheckedDiv(PTV(T, V + kDVRel * V, 1) - PTV(T, V, 1), kDVRel * V);
}

double TRefrigerant::DHDV(double T, double V) const
{
    return CheckedDiv(HTV(T, V + kDVRel * V, 1) - HTV(T, V, 1), kDVRel * V);
}

TStateSlopes TRefrigerant::SlopesTV(double T, double V, TSlopePair Pair) const
{
    TStateSlopes out;
    // Each test names the one pair that leaves its property out: PressureEntropy fills P and S and
    // skips the enthalpy evaluations.
    if (Pair != TSlopePair::EnthalpyEntropy) {
        out.P = {PTV(T, V, 1), DPDT(T, V), DPDV(T, V)};
    }
    if (Pair != TSlopePair::PressureEntropy) {
        out.H = {HTV(T, V, 1), DHDT(T, V), DHDV(T, V)};
    }
    if (Pair != TSlopePair::PressureEnthalpy) {
        out.S = {STV(T, V, 1), DSDT(T, V), DSDV(T, V)};
    }
    return out;
}

TPropertySlopes TRefrigerant::PressureVolumeSlopeTV(double T, double V, double dVRel) const
{
    const double P = PTV(T, V, 1);
    // The 0.0 is a placeholder, not a temperature slope; V and dVRel must be nonzero.
    return {P, 0.0, (PTV(T, V * (1.0 + dVRel), 1) - P) / (dVRel * V)};
}

double TRefrigerant::CpGasTP(double T, double P, double VGuess) const
{
    const double V1 = VTP(T, P, 1, VGuess);
    // Solving the volume again at the same P makes the enthalpy difference run along the isobar.
    const double V2 = VTP(T + kDT, P, 1, VGuess);
    return (HTV(T + kDT, V2, 1) - HTV(T, V1, 1)) / kDT;
}

double TRefrigerant::CvGasTV(double T, double V) const
{
    // Follows from u = h - p v: at constant volume, du/dT = dh/dT - v dp/dT.
    return DHDT(T, V) - V * DPDT(T, V);
}

double TRefrigerant::SoundVelocityTVP(double T, double V, double P) const
{
    // P enters only through cp, so it must be the pressure belonging to T and V.
    const double cp = CpGasTP(T, P, NoGuess);
    const double cv = CvGasTV(T, V);
    // Pressure falls with volume in a stable state, so the leading minus makes the radicand
    // positive.
    return CheckedSqrt(-V * V * CheckedDiv(cp, cv) * DPDV(T, V));
}

double TRefrigerant::IsentExpTV(double T, double V) const
{
    const double p = PTV(T, V, 1);
    const double cp = CpGasTP(T, p, NoGuess);
    const double cv = CvGasTV(T, V);
    // For an ideal gas dp/dv = -p/V, and the result reduces to cp/cv.
    return -CheckedDiv(cp, cv) * CheckedDiv(V, p) * DPDV(T, V);
}

} // namespace glacimo
