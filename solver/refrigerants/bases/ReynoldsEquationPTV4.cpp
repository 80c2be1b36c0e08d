/*
 * Evaluates a 32-coefficient equation of state by walking two term tables, so that pressure,
 * residual energy and residual entropy come from the same terms in one pass. PTV, HTV and STV
 * check the coefficients and the state, call ResidualTerms, and then add the ideal-gas parts that
 * it leaves out. HTV and STV also take a heat-capacity integral from c0Integral, which a derived
 * class may replace. Vapour pressure and liquid volume use separate series and do not need the 32
 * coefficients.
 */
#include "refrigerants/bases/ReynoldsEquationPTV4.h"

#include "base/CheckedMath.h"
#include "refrigerants/bases/PositiveState.h"
#include "refrigerants/model/ReynoldsSaturationSeries.h"

#include <cmath>

namespace glacimo {

namespace {

// The pressure equation as a list of terms A_i T^k rho^n (polynomial part)
// and A_i T^k rho^(2m+1) exp(-gamma rho^2) (exponential part); i counts from
// 0. k = 0.5 is the square-root term.
struct TPolynomialTerm {
    int i;
    int n;
    double k;
};
struct TExponentialTerm {
    int i;
    int m;
    double k;
};

// Every n is at least 2, because ResidualTerms divides by n - 1; the ideal-gas term with n = 1 is
// added by the callers. The entry {1, 2, 0.5} stands for A[1] sqrt(T) rho^2.
constexpr TPolynomialTerm kPolynomial[] = {
    {0, 2, 1},   {1, 2, 0.5}, {2, 2, 0},   {3, 2, -1},  {4, 2, -2},  {5, 3, 1},  {6, 3, 0},
    {7, 3, -1},  {8, 3, -2},  {9, 4, 1},   {10, 4, 0},  {11, 4, -1}, {12, 5, 0}, {13, 6, -1},
    {14, 6, -2}, {15, 7, -1}, {16, 8, -1}, {17, 8, -2}, {18, 9, -2},
};
// The indices carry on from the polynomial list, 19 to 31, so each coefficient is used once. m
// must stay within 1 to 6, since En[m - 1] is read from an array of six.
constexpr TExponentialTerm kExponential[] = {
    {19, 1, -2}, {20, 1, -3}, {21, 2, -2}, {22, 2, -4}, {23, 3, -2}, {24, 3, -3}, {25, 4, -2},
    {26, 4, -4}, {27, 5, -2}, {28, 5, -3}, {29, 6, -2}, {30, 6, -3}, {31, 6, -4},
};

// 0.5 is exactly representable in binary, so the equality test is reliable for the table's
// square-root entry.
double TemperaturePower(double T, double k)
{
    return k == 0.5 ? std::sqrt(T) : std::pow(T, k);
}

} // namespace

//! For a term a T^k rho^n the residual energy U = int_0^rho (P - T dP/dT)/r^2 dr
//! and entropy S = -int_0^rho (dP/dT - r R)/r^2 dr are (1 - k) a T^k
//! rho^(n-1)/(n-1) and -k a T^(k-1) rho^(n-1)/(n-1); for an exponential term
//! a T^k r^(2m+1) e^(-gamma r^2) they carry E_(m-1), where
//! E_n = int_0^rho r^(2n+1) e^(-gamma r^2) dr, E_0 = (1 - e)/(2 gamma),
//! E_n = (n E_(n-1) - rho^(2n) e/2)/gamma.
void TReynoldsEquationPTV4::ResidualTerms(const std::array<double, 32>& A, double gamma, double T, double rho,
                                          double& P, double& U, double& S)
{
    P = 0.0;
    U = 0.0;
    S = 0.0;
    for (const TPolynomialTerm& term : kPolynomial) {
        const double aTk = A[term.i] * TemperaturePower(T, term.k);
        P += aTk * std::pow(rho, term.n);
        const double r = std::pow(rho, term.n - 1) / (term.n - 1);
        // For k = 0.5 the energy gets half of aTk r and the entropy loses 0.5 aTk r / T. Terms
        // with k = 1 add no energy, and terms with k = 0 add no entropy.
        U += (1.0 - term.k) * aTk * r;
        S -= term.k * aTk / T * r;
    }
    const double rho2 = rho * rho;
    const double e = std::exp(-gamma * rho2);
    std::array<double, 6> En{};
    // gamma must be nonzero, as this integral and the recurrence below divide by it.
    En[0] = (1.0 - e) / (2.0 * gamma);
    double rho2n = 1.0;
    for (int n = 1; n < 6; ++n) {
        // Raised before use, so that rho2n is rho^(2n) in the step for n; n = 1 gives (En[0] -
        // rho^2 e/2)/gamma.
        rho2n *= rho2;
        En[n] = (n * En[n - 1] - rho2n * e / 2.0) / gamma;
    }
    for (const TExponentialTerm& term : kExponential) {
        const double aTk = A[term.i] * TemperaturePower(T, term.k);
        P += e * aTk * std::pow(rho, 2 * term.m + 1);
        U += (1.0 - term.k) * aTk * En[term.m - 1];
        S -= term.k * aTk / T * En[term.m - 1];
    }
}

void TReynoldsEquationPTV4::CheckPressureEquation() const
{
    // A single nonzero coefficient counts as an equation being present; partly filled sets pass.
    for (const double a : A) {
        if (a != 0.0) {
            return;
        }
    }
    throw EAbstractError("TReynoldsEquationPTV4: pressure-equation coefficients not available");
}

double TReynoldsEquationPTV4::PTV(double T, double V, std::uint8_t) const
{
    // Checked before the state, so a member lacking its equation reports that even when T or V is
    // invalid too.
    CheckPressureEquation();
    CheckPositiveState(T, V, "TReynoldsEquationPTV4", "PTV");
    const double rho = 1.0 / V;
    double P = 0.0;
    double U = 0.0;
    double S = 0.0;
    ResidualTerms(A, Gamma, T, rho, P, U, S);
    return CheckedFinite(rho * RGas * T + P, "TReynoldsEquationPTV4.PTV");
}

double TReynoldsEquationPTV4::HTV(double T, double V, std::uint8_t) const
{
    CheckPressureEquation();
    CheckPositiveState(T, V, "TReynoldsEquationPTV4", "HTV");
    // P V needs the complete pressure, whereas Pr from ResidualTerms lacks rho R T.
    const double P = PTV(T, V, 1);
    double Pr = 0.0;
    double U = 0.0;
    double S = 0.0;
    ResidualTerms(A, Gamma, T, 1.0 / V, Pr, U, S);
    const double ideal = c0Integral(T, 1);
    // The marker is returned as it is, since adding the other parts would turn it into an
    // ordinary-looking number.
    if (ideal == NotDefValue) {
        return NotDefValue;
    }
    return CheckedFinite(U + ideal + P * V + FHRef + FH0, "TReynoldsEquationPTV4.HTV");
}

double TReynoldsEquationPTV4::STV(double T, double V, std::uint8_t) const
{
    CheckPressureEquation();
    CheckPositiveState(T, V, "TReynoldsEquationPTV4", "STV");
    double Pr = 0.0;
    double U = 0.0;
    double S = 0.0;
    const double rho = 1.0 / V;
    ResidualTerms(A, Gamma, T, rho, Pr, U, S);
    const double ideal = c0Integral(T, 2);
    if (ideal == NotDefValue) {
        return NotDefValue;
    }
    return CheckedFinite(S + ideal - RGas * CheckedLn(rho) + FSRef + FS0, "TReynoldsEquationPTV4.STV");
}

double TReynoldsEquationPTV4::PDewT(double T) const
{
    // (TCK - T)^alpha has no value at or above TCK: Power raises there.
    const double T3 = T * T * T;
    const double lnP = FS[0] / T + FS[1] + FS[2] * T + FS[3] * Power(FTCK - T, Alpha) + FS[4] * T3 + FS[5] * T3 * T +
                       FS[6] * T3 * T * T + FS[7] * T3 * T3 + FS[8] * CheckedLn(T);
    return CheckedExp(lnP);
}

// The slope is P times d(ln P)/dT, so it must follow each change to the series in PDewT. The inner
// derivative of TCK - T gives the Alpha term its minus sign.
double TReynoldsEquationPTV4::DPDewDT(double T) const
{
    const double T2 = T * T;
    return PDewT(T) * (-FS[0] / T2 + FS[2] - Alpha * FS[3] * Power(FTCK - T, Alpha - 1.0) + 3.0 * FS[4] * T2 +
                       4.0 * FS[5] * T2 * T + 5.0 * FS[6] * T2 * T2 + 6.0 * FS[7] * T2 * T2 * T + FS[8] / T);
}

double TReynoldsEquationPTV4::VBubT(double T) const
{
    return ReynoldsLiquidVolume(DL, FTCK, T);
}

double TReynoldsEquationPTV4::c0Integral(double T, std::uint8_t Mode) const
{
    return PlanckEinsteinIntegral(G, Beta, FTRef, T, Mode);
}

double TReynoldsEquationPTV4::PlanckEinsteinIntegral(const std::array<double, 8>& G, double beta, double Tr, double T,
                                                     std::uint8_t Mode)
{
    if (!(T > 0.0) || !(Tr > 0.0)) {
        throw EMathError("TReynoldsEquationPTV4.c0Integral: temperature must be positive");
    }
    const auto energy = [&G, beta](double t) {
        // The last energy term differentiates to u^2 e^u/(e^u - 1)^2, because beta/t is u. beta
        // must be nonzero even where G[7] is zero, as 0/0 gives NaN. expm1 keeps the digits that
        // e^u - 1 would lose at small u.
        const double u = beta / t;
        return -G[0] / (2.0 * t * t) - G[1] / t + G[2] * std::log(t) + G[3] * t + G[4] * t * t / 2.0 +
               G[5] * t * t * t / 3.0 + G[6] * t * t * t * t / 4.0 + G[7] * beta / std::expm1(u);
    };
    const auto entropy = [&G, beta](double t) {
        const double u = beta / t;
        // For u = 1 the bracket is 0.5820 + 0.4587 = 1.0407.
        return -G[0] / (3.0 * t * t * t) - G[1] / (2.0 * t * t) - G[2] / t + G[3] * std::log(t) + G[4] * t +
               G[5] * t * t / 2.0 + G[6] * t * t * t / 3.0 + G[7] * (u / std::expm1(u) - std::log1p(-std::exp(-u)));
    };
    const double result = Mode == 1 ? energy(T) - energy(Tr) : entropy(T) - entropy(Tr);
    return CheckedFinite(result, "TReynoldsEquationPTV4.c0Integral");
}

} // namespace glacimo
