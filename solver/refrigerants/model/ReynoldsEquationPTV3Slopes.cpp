//! TReynoldsEquationPTV3: pressure, enthalpy and entropy with their
//! closed-form temperature and volume derivatives in one pass (one
//! exponential per state), for the two-dimensional iterations on (T, V).
//! With rho = 1/V and tau = 1/T, d/dV = -rho^2 d/drho; the volume derivative
//! of the entropy equals the temperature derivative of the pressure.

#include "refrigerants/model/ReynoldsEquationPTV3.h"

#include "base/CheckedMath.h"

#include <cmath>

namespace glacimo {

TStateSlopes TReynoldsEquationPTV3::SlopesTV(double T, double V, TSlopePair Pair) const
{
    const TTerms x = Terms(T, V);
    const double rho = x.rho;
    const double tau = x.tau;
    const double rho2 = x.rho2;
    const double rho3 = x.rho3;
    const double rho4 = x.rho4;
    const double rho5 = x.rho5;
    const double tau2 = x.tau2;
    const double tau3 = x.tau3;
    const double tau4 = x.tau4;
    const double e = x.e;
    // Temperature derivatives of the exponential terms' temperature functions.
    const double g1T = tau3 * (-2.0 * A[13] - 3.0 * A[14] * tau - 4.0 * A[15] * tau2);
    const double g2T = tau3 * (-2.0 * A[16] - 3.0 * A[17] * tau - 4.0 * A[18] * tau2);
    // Temperature derivatives of the density polynomial's coefficients.
    const double b2T = A[0] - A[2] * tau2 - 2.0 * A[3] * tau3 - 3.0 * A[4] * tau4;
    const double b3T = A[5] - A[7] * tau2;

    const double P = Pressure(x);
    const double PT = rho * RGas + rho2 * b2T + rho3 * b3T + rho4 * A[8] + rho5 * A[10] + e * (rho3 * g1T + rho5 * g2T);
    const double PV = -rho2 * PressureDensitySlope(x);

    TStateSlopes out;
    if (Pair != TSlopePair::EnthalpyEntropy) {
        out.P = {P, PT, PV};
    }
    const double c0 = HeatCapacity0(T);
    if (Pair != TSlopePair::PressureEntropy) {
        const double c14 = tau2 * (3.0 * A[13] + 4.0 * A[14] * tau + 5.0 * A[15] * tau2);
        const double c17 = tau2 * (3.0 * A[16] + 4.0 * A[17] * tau + 5.0 * A[18] * tau2);
        const double c14T = -tau3 * (6.0 * A[13] + 12.0 * A[14] * tau + 20.0 * A[15] * tau2);
        const double c17T = -tau3 * (6.0 * A[16] + 12.0 * A[17] * tau + 20.0 * A[18] * tau2);
        const double b1 = A[1] + 2.0 * A[2] * tau + 3.0 * A[3] * tau2 + 4.0 * A[4] * tau3;
        const double uT = c0 - rho * (2.0 * A[2] * tau2 + 6.0 * A[3] * tau3 + 12.0 * A[4] * tau4) - rho2 * A[7] * tau2 +
                          (c14T / (2.0 * Gamma) + c17T / (2.0 * Gamma * Gamma)) * (1.0 - e) -
                          rho2 / (2.0 * Gamma) * e * c17T;
        const double urho = b1 + rho * (A[6] + 2.0 * A[7] * tau) + rho2 * A[9] + rho3 * A[11] + rho4 * A[12] +
                            e * (c14 * rho + c17 * rho3);
        const double H = CheckedFinite(P * V + InternalEnergy(x) + FHRef + FH0, "TReynoldsEquationPTV3.HTV");
        out.H = {H, V * PT + uT, P + V * PV - rho2 * urho};
    }
    if (Pair != TSlopePair::PressureEnthalpy) {
        const double d14T = tau4 * (6.0 * A[13] + 12.0 * A[14] * tau + 20.0 * A[15] * tau2);
        const double d17T = tau4 * (6.0 * A[16] + 12.0 * A[17] * tau + 20.0 * A[18] * tau2);
        const double sT = c0 / T - rho * (2.0 * A[2] * tau3 + 6.0 * A[3] * tau4 + 12.0 * A[4] * tau4 * tau) -
                          rho2 * A[7] * tau3 - (d14T / (2.0 * Gamma) + d17T / (2.0 * Gamma * Gamma)) * (1.0 - e) +
                          rho2 / (2.0 * Gamma) * d17T * e;
        out.S = {Entropy(x), sT, PT};
    }
    return out;
}

double TReynoldsEquationPTV3::PressureDensitySlope(const TTerms& x) const
{
    const double T = x.T;
    const double tau = x.tau;
    const double tau2 = x.tau2;
    // The density polynomial of the pressure, per power of rho, and the
    // temperature functions of the exponential terms.
    const double b2 = A[0] * T + A[1] + A[2] * tau + A[3] * tau2 + A[4] * x.tau3;
    const double b3 = A[5] * T + A[6] + A[7] * tau;
    const double b4 = A[8] * T + A[9];
    const double b5 = A[10] * T + A[11];
    const double g1 = tau2 * (A[13] + A[14] * tau + A[15] * tau2);
    const double g2 = tau2 * (A[16] + A[17] * tau + A[18] * tau2);
    return RGas * T + 2.0 * x.rho * b2 + 3.0 * x.rho2 * b3 + 4.0 * x.rho3 * b4 + 5.0 * x.rho4 * b5 +
           6.0 * x.rho5 * A[12] +
           x.e * ((3.0 * x.rho2 - 2.0 * Gamma * x.rho4) * g1 + (5.0 * x.rho4 - 2.0 * Gamma * x.rho6) * g2);
}

TPropertySlopes TReynoldsEquationPTV3::PressureVolumeSlopeTV(double T, double V, double) const
{
    const TTerms x = Terms(T, V);
    return {Pressure(x), 0.0, -x.rho2 * PressureDensitySlope(x)};
}

double TReynoldsEquationPTV3::HeatCapacity0(double T) const
{
    // c0 = sum G_k T^(k-1), the derivative of c0Integral.
    double sum = 0.0;
    double Tk = 1.0;
    for (int k = 1; k <= 8; ++k) {
        sum += G[k - 1] * Tk;
        Tk *= T;
    }
    return sum;
}

} // namespace glacimo
