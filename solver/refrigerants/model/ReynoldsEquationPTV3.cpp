/*
 * Evaluates a pressure equation explicit in T and V, together with the enthalpy and entropy
 * integrated from it. A state call checks its input, computes the powers and the exponential once
 * in Terms, and hands them to Pressure, InternalEnergy or Entropy. These three share the
 * coefficients A and Gamma and must change together, or the properties stop being consistent with
 * each other. A derived class fills the coefficients and then calls CoefficientsFilled; until then
 * the state and saturation equations raise an error.
 */
#include "refrigerants/model/ReynoldsEquationPTV3.h"
#include "base/UnitConversions.h"
#include "refrigerants/model/ReynoldsSaturationSeries.h"

#include "base/CheckedMath.h"

#include <cmath>
#include <sstream>

namespace glacimo {

namespace {

[[noreturn]] void RaiseState(const char* operation, double T, double V)
{
    std::ostringstream text;
    text.precision(17);
    text << "TReynoldsEquationPTV3." << operation << "(T " << T << " K, V " << V
         << " m3/kg): temperature and volume must be positive";
    throw EMathError(text.str());
}

} // namespace

TReynoldsEquationPTV3::TReynoldsEquationPTV3()
{
    FSupportLiq = true;
}

void TReynoldsEquationPTV3::CoefficientsFilled()
{
    // Gamma must be nonzero because the energy and entropy divide by it. The coefficient arrays
    // are not tested, so the flag says nothing about them.
    FCoefficientsSet = RGas > 0.0 && Gamma != 0.0 && FTCK > 0.0 && FPCK > 0.0 && Tp > 0.0;
}

void TReynoldsEquationPTV3::CheckCoefficients() const
{
    // A class on this base whose equation is not filled in yet must not answer
    // numbers computed from zero coefficients.
    if (!FCoefficientsSet) {
        throw EAbstractError("TReynoldsEquationPTV3: equation coefficients not set");
    }
}

void TReynoldsEquationPTV3::CheckState(double T, double V) const
{
    CheckCoefficients();
    // Written as !(T > 0.0) so that NaN, for which T > 0.0 is false, is rejected too; isfinite
    // then catches infinity.
    if (!(T > 0.0) || !(V > 0.0) || !std::isfinite(T) || !std::isfinite(V)) {
        RaiseState("equation of state", T, V);
    }
}

TReynoldsEquationPTV3::TTerms TReynoldsEquationPTV3::Terms(double T, double V) const
{
    CheckState(T, V);
    TTerms x{};
    x.T = T;
    x.V = V;
    x.rho = 1.0 / V;
    x.tau = 1.0 / T;
    x.rho2 = x.rho * x.rho;
    x.rho3 = x.rho2 * x.rho;
    x.rho4 = x.rho3 * x.rho;
    x.rho5 = x.rho4 * x.rho;
    x.rho6 = x.rho5 * x.rho;
    x.tau2 = x.tau * x.tau;
    x.tau3 = x.tau2 * x.tau;
    x.tau4 = x.tau3 * x.tau;
    x.e = std::exp(-Gamma * x.rho2);
    return x;
}

double TReynoldsEquationPTV3::Pressure(const TTerms& x) const
{
    const double T = x.T;
    const double tau = x.tau;
    const double tau2 = x.tau2;
    const double P = x.rho * RGas * T + x.rho2 * (A[0] * T + A[1] + A[2] * tau + A[3] * tau2 + A[4] * tau2 * tau) +
                     x.rho3 * (A[5] * T + A[6] + A[7] * tau) + x.rho4 * (A[8] * T + A[9]) +
                     x.rho5 * (A[10] * T + A[11]) + x.rho6 * A[12] +
                     x.e * (x.rho3 * tau2 * (A[13] + A[14] * tau + A[15] * tau2) +
                            x.rho5 * tau2 * (A[16] + A[17] * tau + A[18] * tau2));
    return CheckedFinite(P, "TReynoldsEquationPTV3.PTV");
}

double TReynoldsEquationPTV3::InternalEnergy(const TTerms& x) const
{
    const double rho = x.rho;
    const double rho2 = x.rho2;
    const double tau = x.tau;
    const double tau2 = x.tau2;
    const double e = x.e;
    // c14 and c17 are g - T dg/dT for the temperature functions g of the two exponential terms.
    // Since g holds tau^2, tau^3 and tau^4, the factors become 1 + 2 = 3, then 4 and 5.
    const double c14 = tau2 * (3.0 * A[13] + 4.0 * A[14] * tau + 5.0 * A[15] * tau2);
    const double c17 = tau2 * (3.0 * A[16] + 4.0 * A[17] * tau + 5.0 * A[18] * tau2);
    // Integrates (P - T dP/dT) / rho^2 over density from zero, so pressure terms linear in T, such
    // as A[0] and A[5], drop out. The exponential parts use the integrals (1 - e)/(2 Gamma) for
    // rho e, and (1 - e)/(2 Gamma^2) - rho^2 e/(2 Gamma) for rho^3 e.
    return c0Integral(x.T, 1) + rho * (A[1] + 2.0 * A[2] * tau + 3.0 * A[3] * tau2 + 4.0 * A[4] * tau2 * tau) +
           rho2 / 2.0 * (A[6] + 2.0 * A[7] * tau) + rho2 * rho / 3.0 * A[9] + rho2 * rho2 / 4.0 * A[11] +
           rho2 * rho2 * rho / 5.0 * A[12] + (c14 / (2.0 * Gamma) + c17 / (2.0 * Gamma * Gamma)) * (1.0 - e) -
           rho2 / (2.0 * Gamma) * e * c17;
}

double TReynoldsEquationPTV3::Entropy(const TTerms& x) const
{
    const double rho = x.rho;
    const double rho2 = x.rho2;
    const double tau = x.tau;
    const double tau2 = x.tau2;
    const double tau3 = tau2 * tau;
    const double e = x.e;
    const double d14 = tau3 * (-2.0 * A[13] - 3.0 * A[14] * tau - 4.0 * A[15] * tau2);
    const double d17 = tau3 * (-2.0 * A[16] - 3.0 * A[17] * tau - 4.0 * A[18] * tau2);
    // Integrates -(dP/dT) / rho^2 over density, so here the terms without T, such as A[1] and
    // A[6], drop out instead. The ideal-gas share of that integral gives the logarithm of rho.
    const double s = c0Integral(x.T, 2) - RGas * CheckedLn(rho) -
                     rho * (A[0] - A[2] * tau2 - 2.0 * A[3] * tau3 - 3.0 * A[4] * tau3 * tau) -
                     rho2 / 2.0 * (A[5] - A[7] * tau2) - rho2 * rho / 3.0 * A[8] - rho2 * rho2 / 4.0 * A[10] -
                     (d14 / (2.0 * Gamma) + d17 / (2.0 * Gamma * Gamma)) * (1.0 - e) + rho2 / (2.0 * Gamma) * d17 * e +
                     FSRef + FS0;
    return CheckedFinite(s, "TReynoldsEquationPTV3.STV");
}

double TReynoldsEquationPTV3::PTV(double T, double V, std::uint8_t) const
{
    return Pressure(Terms(T, V));
}

double TReynoldsEquationPTV3::HTV(double T, double V, std::uint8_t) const
{
    const TTerms x = Terms(T, V);
    return CheckedFinite(Pressure(x) * V + InternalEnergy(x) + FHRef + FH0, "TReynoldsEquationPTV3.HTV");
}

double TReynoldsEquationPTV3::STV(double T, double V, std::uint8_t) const
{
    return Entropy(Terms(T, V));
}

double TReynoldsEquationPTV3::PDewT(double T) const
{
    CheckCoefficients();
    return ReynoldsVapourPressure(FS, Tp, FTCK, FPCK, T);
}

double TReynoldsEquationPTV3::DPDewDT(double T) const
{
    CheckCoefficients();
    return ReynoldsVapourPressureSlope(FS, Tp, FTCK, FPCK, T);
}

double TReynoldsEquationPTV3::VBubT(double T) const
{
    CheckCoefficients();
    return ReynoldsLiquidVolume(DL, FTCK, T);
}

double TReynoldsEquationPTV3::BubbleFromDew(double T, bool Entropy) const
{
    const double VDew = VDewT(T, NoGuess);
    // Latent heat by the Clapeyron equation: 300 K, 30000 Pa/K and a volume difference of 0.02
    // m3/kg give 180000 J/kg, or 600 J/(kg K) as entropy. Above 0.999999 TCK the slope is 0, so
    // the liquid value equals the dew value.
    const double r = T * DPDewDT(T) * (VDew - VBubT(T));
    return Entropy ? STV(T, VDew, 1) - CheckedDiv(r, T) : HTV(T, VDew, 1) - r;
}

double TReynoldsEquationPTV3::HBubT(double T, double VGuess) const
{
    // In a zeotropic blend dew and bubble pressures differ at one temperature, so a latent heat
    // from the dew curve alone does not apply and the base method is used. SBubT makes the same
    // test; keep the two in step.
    const bool ownWay = VGuess > 0.0 || Category().Contains(TCategories::Zeotropic);
    return ownWay ? TRefrigerant::HBubT(T, VGuess) : BubbleFromDew(T, false);
}

double TReynoldsEquationPTV3::SBubT(double T, double VGuess) const
{
    const bool ownWay = VGuess > 0.0 || Category().Contains(TCategories::Zeotropic);
    return ownWay ? TRefrigerant::SBubT(T, VGuess) : BubbleFromDew(T, true);
}

double TReynoldsEquationPTV3::c0Integral(double T, std::uint8_t Mode) const
{
    const double T0 = FTRef;
    if (Mode == 1) {
        // Integral of sum G_k T^(k-1): sum G_k/k (T^k - T0^k).
        double sum = 0.0;
        double Tk = 1.0;
        double T0k = 1.0;
        for (int k = 1; k <= 8; ++k) {
            Tk *= T;
            T0k *= T0;
            // Tk already holds T^k here: at k = 2 with T = 20 and T0 = 10 the term is G[1] / 2 *
            // 300. The sum is zero at T = T0.
            sum += G[k - 1] / k * (Tk - T0k);
        }
        return sum;
    }
    // Integral of c0/T: G1 ln(T/T0) + sum_{k>=2} G_k/(k-1) (T^(k-1) - T0^(k-1)).
    double sum = G[0] * CheckedLn(T / T0);
    double Tk = 1.0;
    double T0k = 1.0;
    for (int k = 2; k <= 8; ++k) {
        Tk *= T;
        T0k *= T0;
        sum += G[k - 1] / (k - 1) * (Tk - T0k);
    }
    return sum;
}

} // namespace glacimo
