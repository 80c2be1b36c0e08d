/*
 * Computes the properties of water and steam from T and V or along the saturation line. QFunction
 * adds up the polynomials from Column into Q and its slopes in rho and tau, and pressure, enthalpy
 * and entropy are all built from those three numbers, so a change to Q must be matched in its
 * slopes or the properties stop agreeing. PDewT feeds DPDewDT and the gas transport methods, which
 * use it to place P between dilute and saturated values. Nothing is stored between calls here, but
 * the critical, molar-mass and reference members must already hold their values.
 */
#include "refrigerants/catalogue/OwnEquationMembers.h"

#include "base/CheckedMath.h"
#include "base/UnitConversions.h"
#include "refrigerants/bases/PositiveState.h"
#include "refrigerants/catalogue/GasTransportLine.h"

#include <cmath>

// Water (R718): a steam formulation in the dimensionless function Q(T, rho)
// (rho in kg/m3, tau = 1000/T), the saturation line with a sublimation curve
// below the triple point, and transport correlations.

namespace glacimo {

namespace {

// A(i, j), i = 1..10 down a column, j = 1..7 across, as kA[j - 1][i - 1].
constexpr double kA[7][10] = {
    {0.029492937, -0.00013213917, 2.7464632e-07, -3.6093828e-10, 3.4218431e-13, -2.4450042e-16, 1.5518535e-19,
     5.9728487e-24, -0.41030848, -0.0004160586},
    {-0.005198586, 7.7779182e-06, -3.3301902e-08, -1.6254622e-11, -1.7731074e-13, 1.2748742e-16, 1.3746153e-19,
     1.5597836e-22, 0.3373118, -0.00020988866},
    {0.0068335354, -2.6149751e-05, 6.5326396e-08, -2.6181978e-11, 0, 0, 0, 0, -0.13746618, -0.00073396848},
    {-0.0001564104, -7.2546108e-07, -9.2734289e-09, 4.312584e-12, 0, 0, 0, 0, 0.0067874983, 1.0401717e-05},
    {-0.0063972405, 2.6409282e-05, -4.7740374e-08, 5.632313e-11, 0, 0, 0, 0, 0.13687317, 0.0006458188},
    {-0.0039661401, 1.5453061e-05, -2.914247e-08, 2.9568796e-11, 0, 0, 0, 0, 0.07984797, 0.0003991757},
    {-0.00069048554, 2.7407416e-06, -5.102807e-09, 3.9636085e-12, 0, 0, 0, 0, 0.013041253, 7.1531353e-05},
};

//! Column j's bracket sum_i A(i,j) (rho - rho0)^(i-1) + e^(-0.0048 rho)
//! (A(9,j) + A(10,j) rho) and its derivative in rho.
void Column(int j, double rho, double rho0, double& value, double& dvalue)
{
    const double x = rho - rho0;
    value = 0.0;
    dvalue = 0.0;
    for (int i = 7; i >= 0; --i) {
        value = value * x + kA[j][i];
        // Differentiation lowers the degree by one, so the slope's Horner chain ends at i = 1; a
        // step at i = 0 would multiply it by x once too often.
        if (i >= 1) {
            dvalue = dvalue * x + i * kA[j][i];
        }
    }
    // The exponential part takes rho itself, not the shifted x, so rho0 affects the polynomial
    // alone.
    const double e = std::exp(-0.0048 * rho);
    value += e * (kA[j][8] + kA[j][9] * rho);
    dvalue += e * (-0.0048 * (kA[j][8] + kA[j][9] * rho) + kA[j][9]);
}

struct TQ {
    double Q;
    double dQdRho;
    double dQdTau;
};

// The first column is centred on 634 kg/m3 and the other six on 1000 kg/m3. Those six carry the
// factor tau - tauc, so at T = Tc just the first column is left in Q and dQdRho.
TQ QFunction(double T, double rho, double Tc)
{
    const double tau = 1000.0 / T;
    const double tauc = 1000.0 / Tc;
    TQ q{};
    double value = 0.0;
    double dvalue = 0.0;
    Column(0, rho, 634.0, value, dvalue);
    q.Q = value;
    q.dQdRho = dvalue;
    double sumQ = 0.0;
    double sumD = 0.0;
    double sumTau = 0.0;
    const double t = tau - 2.5;
    double tj = 1.0;       // (tau - 2.5)^(j-2)
    double tjMinus1 = 0.0; // (tau - 2.5)^(j-3)
    for (int j = 2; j <= 7; ++j) {
        Column(j - 1, rho, 1000.0, value, dvalue);
        sumQ += tj * value;
        sumD += tj * dvalue;
        // Product rule on (tau - tauc) (tau - 2.5)^(j-2). At j = 2 the second part drops out
        // through the factor j - 2, which is why tjMinus1 can start at zero.
        sumTau += (tj + (j - 2) * (tau - tauc) * tjMinus1) * value;
        tjMinus1 = tj;
        tj *= t;
    }
    q.Q += (tau - tauc) * sumQ;
    q.dQdRho += (tau - tauc) * sumD;
    q.dQdTau = sumTau;
    return q;
}

//! Ideal-gas cv0 integrals from T0. Units: J/kg and J/(kg K).
double EnergyIdeal(double T, double T0)
{
    // Antiderivative of cv0 = 46000/t + 1011.249 + 0.83893 t - 0.000219989 t^2 + 2.46619e-7 t^3 -
    // 9.7047e-11 t^4.
    const auto F = [](double t) {
        return 46000.0 * std::log(t) + 1011.249 * t + 0.83893 * t * t / 2.0 - 0.000219989 * t * t * t / 3.0 +
               2.46619e-7 * t * t * t * t / 4.0 - 9.7047e-11 * t * t * t * t * t / 5.0;
    };
    return F(T) - F(T0);
}

// Integrates cv0/T with the same cv0 as EnergyIdeal, so 46000/t becomes -46000/t here. Change the
// coefficients in both or enthalpy and entropy no longer match.
double EntropyIdeal(double T, double T0)
{
    const auto F = [](double t) {
        return 1011.249 * std::log(t) - 46000.0 / t + 0.83893 * t - 0.000219989 * t * t / 2.0 +
               2.46619e-7 * t * t * t / 3.0 - 9.7047e-11 * t * t * t * t / 4.0;
    };
    return F(T) - F(T0);
}

constexpr double kTriple_K = 273.16;
// Ascending powers of x = 0.01 (338.15 - T), read by both PDewT and DPDewDT.
constexpr double kF[8] = {-7.419242,   -0.29721,   -0.1155286,  -0.008685635,
                          0.001094098, 0.00439993, 0.002520658, 0.0005218684};

//! c0 + c1 T + c2 T^2 + c3 T^3.
double Cubic(double T, double c0, double c1, double c2, double c3)
{
    return c0 + T * (c1 + T * (c2 + T * c3));
}

// Low-pressure viscosity in Pa s, as sqrt(T) / (d + c/T + b/T^2) with the starting b, c, d kept
// from 750 K up. At 500 K the middle set gives 22.36 / 1.2944, about 17.3e-6.
double MuVapDilute(double T)
{
    double b = -443383.0, c = 575.159, d = 0.309818;
    if (T < 500.0) {
        b = 16018.0, c = 365.423, d = 0.500699;
    } else if (T < 750.0) {
        b = -13608.0, c = 490.099, d = 0.368683;
    }
    return 1e-6 * std::sqrt(T) / ((b / T + c) / T + d);
}

// Saturated-vapour viscosity in Pa s, as a separate cubic on each side of 500 K and 600 K; the
// neighbouring fits meet closely but not exactly.
double MuVapSat(double T)
{
    if (T < 500.0) {
        return 1e-6 * Cubic(T, -27.79084, 0.21142, -0.000384498, 2.7822e-7);
    }
    if (T < 600.0) {
        return 1e-6 * Cubic(T, -580.0762, 3.35383, -0.00634324, 4.04429e-6);
    }
    return 1e-6 * Cubic(T, -14155.30286, 70.53207, -0.117171429, 6.5e-5);
}

double CondVapDilute(double T)
{
    double b = 54312800.0, c = 172643.0, d = 98.308;
    if (T < 500.0) {
        b = -48863100.0, c = 480327.0, d = -138.818;
    } else if (T < 750.0) {
        b = -7284290.0, c = 330796.0, d = -3.40306;
    }
    return std::sqrt(T) / ((b / T + c) / T + d);
}

// Saturated-vapour conductivity in W/(m K), split at the same temperatures as MuVapSat.
double CondVapSat(double T)
{
    if (T < 500.0) {
        return Cubic(T, -0.039991, 0.000448666, -1.24255e-6, 1.35385e-9);
    }
    if (T < 600.0) {
        return Cubic(T, -4.30376, 0.025038, -4.85793e-5, 3.17793e-8);
    }
    return Cubic(T, -148.0836, 0.735872, -0.001220443, 6.759907e-7);
}

} // namespace

// Follows from the Helmholtz energy, whose real-gas part is R T rho Q; its density derivative
// gives the rho Q and rho^2 dQ/drho terms. As rho goes to zero, the ideal-gas rho R T remains.
double TRefrigR718::PTV(double T, double V, std::uint8_t) const
{
    CheckPositiveState(T, V, "TRefrigR718", "PTV");
    const double rho = 1.0 / V;
    const double R = 8314.3 / FRMOL;
    const TQ q = QFunction(T, rho, FTCK);
    return CheckedFinite(rho * R * T * (1.0 + rho * q.Q + rho * rho * q.dQdRho), "TRefrigR718.PTV");
}

double TRefrigR718::HTV(double T, double V, std::uint8_t) const
{
    // PTV also checks T and V, so this call has to come before the division by V.
    const double P = PTV(T, V, 1);
    const double rho = 1.0 / V;
    const double R = 8314.3 / FRMOL;
    const TQ q = QFunction(T, rho, FTCK);
    // Chain rule: tau = 1000/T gives dtau/dT = -1000/T^2.
    const double dQdT = -(1000.0 / (T * T)) * q.dQdTau;
    return CheckedFinite(EnergyIdeal(T, FTRef) - rho * R * T * T * dQdT + P * V + FHRef + FH0, "TRefrigR718.HTV");
}

// Minus the temperature derivative of the same Helmholtz energy. The logarithm takes rho in kg/m3,
// so FSRef and FS0 must be based on that unit.
double TRefrigR718::STV(double T, double V, std::uint8_t) const
{
    CheckPositiveState(T, V, "TRefrigR718", "STV");
    const double rho = 1.0 / V;
    const double R = 8314.3 / FRMOL;
    const TQ q = QFunction(T, rho, FTCK);
    const double dQdT = -(1000.0 / (T * T)) * q.dQdTau;
    return CheckedFinite(EntropyIdeal(T, FTRef) - R * CheckedLn(rho) - rho * R * q.Q - rho * R * T * dQdT + FSRef + FS0,
                         "TRefrigR718.STV");
}

double TRefrigR718::PDewT(double T) const
{
    if (T < kTriple_K) {
        // Over ice.
        return CheckedExp(-5674.5359 / T + 6.3925247 - 0.009677843 * T + 6.2215701e-7 * T * T +
                          2.0747825e-9 * T * T * T - 9.484024e-13 * T * T * T * T + 4.1635019 * CheckedLn(T));
    }
    // At 338.15 K x is zero and kF[0] alone is left; at 373.15 K x is -0.35. At FTCK the factor
    // FTCK / T - 1 vanishes, and the result is exactly FPCK.
    const double x = 0.01 * (338.15 - T);
    double sum = 0.0;
    for (int k = 7; k >= 0; --k) {
        sum = sum * x + kF[k];
    }
    return FPCK * CheckedExp((FTCK / T - 1.0) * sum);
}

// Multiplies the pressure by the derivative of its logarithm, so both branches must mirror PDewT
// term by term and switch at the same kTriple_K.
double TRefrigR718::DPDewDT(double T) const
{
    const double P = PDewT(T);
    if (T < kTriple_K) {
        return P * (5674.5359 / (T * T) - 0.009677843 + 1.24431402e-6 * T + 6.2243475e-9 * T * T -
                    3.7936096e-12 * T * T * T + 4.1635019 / T);
    }
    const double x = 0.01 * (338.15 - T);
    double sum = 0.0;
    double dsum = 0.0;
    for (int k = 7; k >= 0; --k) {
        sum = sum * x + kF[k];
        if (k >= 1) {
            dsum = dsum * x + k * kF[k];
        }
    }
    // The minus sign and the 0.01 of the second term come from dx/dT = -0.01.
    return P * (-(FTCK / (T * T)) * sum - (FTCK / T - 1.0) * 0.01 * dsum);
}

double TRefrigR718::VBubT(double T) const
{
    // The series tends to FVCK as x goes to zero. Returning it directly also keeps a T slightly
    // above FTCK from putting a negative x under fractional powers.
    if (std::fabs(T - FTCK) < 0.01) {
        return FVCK;
    }
    static constexpr double D[8] = {3.6711257, -28.512396, 222.6524,  -882.43852,
                                    2000.2765, -2612.2557, 1829.7674, -533.5052};
    const double x = 1.0 - T / FTCK;
    double sum = 1.0;
    for (int i = 1; i <= 8; ++i) {
        // Dividing by 3.0 keeps the thirds; i = 3 gives x and i = 6 gives x^2.
        sum += D[i - 1] * Power(x, i / 3.0);
    }
    return CheckedDiv(FVCK, sum);
}

double TRefrigR718::MuBubT(double T) const
{
    if (T < 273.0 || T > FTCK) {
        return NotDefValue;
    }
    if (T >= 620.0) {
        return Cubic(T, 51.616887, -0.25235392, 0.00041242857, -2.25e-7) / 1000.0;
    }
    double a = -1282750.0, b = 5875.87, c = -8.77361;
    if (T < 350.0) {
        a = 638605.0, b = -2191.6, c = 0.030185;
    } else if (T < 500.0) {
        a = 265531.0, b = 13.18574, c = -3.2295;
    }
    // The fit is in mPa s, hence the division by 1000. At 300 K the exponent is about -0.180,
    // which gives 8.36e-4 Pa s.
    return std::exp((a / T + b) / T + c) / 1000.0;
}

double TRefrigR718::CondBubT(double T) const
{
    if (T < 273.0 || T > FTCK) {
        return NotDefValue;
    }
    if (T < 400.0) {
        return Cubic(T, -0.61694, 0.00717851, -1.167e-5, 4.70358e-9);
    }
    if (T < 600.0) {
        return Cubic(T, -0.14532, 0.00402217, -4.64993e-6, -4.89256e-10);
    }
    return Cubic(T, 190.40348, -0.941305, 0.0015584704, -8.6195286e-7);
}

// P enters below 280 K and from 373 K up to FTCK; elsewhere in the range the dilute value is
// returned unchanged.
double TRefrigR718::MuGasTP(double T, double P) const
{
    if (T < 175.0 || T > 1000.0) {
        return NotDefValue;
    }
    if (T < 280.0) {
        // The coefficients belong to degrees Celsius and bar, so both inputs are converted first.
        const double t = KelvinToCelsius(T);
        const double p = PaToBar(P);
        return (9.217616257965651e-6 + 1.095029244021369e-7 * t + 4.397578601066565e-10 * t * t +
                6.005009796453013e-13 * t * t * t - 7.666389623566592e-7 * p) /
               (1.0 + 0.009339838259584212 * t + 9.806288676869753e-6 * t * t + 5.453771325246152e-9 * t * t * t -
                0.053326101739125 * p);
    }
    const double mu0 = MuVapDilute(T);
    if (T >= 373.0 && T < FTCK) {
        return GasTransportOnLine(mu0, MuVapSat(T), P, PDewT(T), TGasTransportLine::LinearInLnP);
    }
    return mu0;
}

double TRefrigR718::CondGasTP(double T, double P) const
{
    if (T < 173.0) {
        return NotDefValue;
    }
    if (T < 273.0) {
        const double t = KelvinToCelsius(T);
        const double p = PaToBar(P);
        return (0.01704314322555732 + 0.0002096511171271812 * t + 8.938790745260754e-7 * t * t +
                1.398003655468018e-9 * t * t * t + 0.0103778003493493 * p) /
               (1.0 + 0.009328662330579737 * t + 9.207339226342489e-6 * t * t + 0.3468743527074768 * p +
                2.166108153787764 * p * p);
    }
    // Must precede the interpolation below, since no saturation line exists from FTCK upwards.
    if (T >= FTCK) {
        return CondVapDilute(T);
    }
    // Uses the saturated value whatever P is, whereas MuGasTP falls back on the dilute one below
    // 373 K.
    if (T < 373.0) {
        return CondVapSat(T);
    }
    return GasTransportOnLine(CondVapDilute(T), CondVapSat(T), P, PDewT(T), TGasTransportLine::LinearInP);
}

} // namespace glacimo
