/*
 * Evaluates pressure, enthalpy, entropy, saturation and transport properties of two refrigerants.
 * The state functions bundle a coefficient set with the member's FTCK on each call, hand it to the
 * shared Martin-Hou helpers and scale the kPa and kJ/kg results to SI. Enthalpy starts from the
 * member's own PTV; FHRef and FSRef are added in kJ units before scaling, FH0 and FS0 in J units
 * after it. Gas transport of R134a builds on its dew pressure, while R410B answers NotDefValue for
 * transport and for the dew-pressure slope. The critical constants must be set before use.
 */
#include "refrigerants/catalogue/OwnEquationMembers.h"

#include "base/CheckedMath.h"
#include "base/UnitConversions.h"
#include "refrigerants/bases/BlendSaturationSeries.h"
#include "refrigerants/bases/BubbleLineSearch.h"
#include "refrigerants/bases/MartinHouTerms.h"
#include "refrigerants/catalogue/GasTransportLine.h"

#include <array>
#include <cmath>

// R134a and R410B: Martin-Hou equations with coefficients in kPa, kJ/kg and
// m3/kg. T in K, P in Pa, v in m3/kg.

namespace glacimo {

namespace {

// ---- R134a

const std::array<double, 5> kR134aA{-0.1195051, 0.0001447797, -1.049005e-7, -6.953904e-12, 0};
// Entries with the same index in A, B and C belong to one term: A + B T + C exp(-K T / Tc) over a
// power of v - b. A zero drops that part.
const std::array<double, 5> kR134aB{0.000113759, -8.942552e-8, 0, 1.269806e-13, 0};
const std::array<double, 5> kR134aC{-3.531592, 0.006469248, 0, -2.051369e-9, 0};
// In kJ/(kg K), which equals kPa m3/(kg K), so P v and R T add without a factor.
constexpr double kR134aR = 0.0814881629;
constexpr double kR134aB0 = 0.0003455467;
constexpr double kR134aK = 5.475;

TMartinHouCoefficients R134a(double Tc)
{
    return {kR134aA, kR134aB, kR134aC, 4, kR134aR, kR134aB0, kR134aK, 0.0, 0.0, Tc};
}

// ---- R410B

const std::array<double, 5> kR410BA{-0.1349489, 0.000273075, -4.026524e-7, -1.056043e-10, 0};
const std::array<double, 5> kR410BB{9.647504e-5, -1.407458e-7, 0, 2.654888e-12, 0};
const std::array<double, 5> kR410BC{-2.268511, 0.004745174, 0, -4.534062e-8, 0};
// The equation of state and the caloric functions were fitted with two
// slightly different gas constants; both are kept.
constexpr double kR410BRPressure = 0.110022;
constexpr double kR410BRCaloric = 0.110023;
constexpr double kR410BB0 = 0.0004482622;
constexpr double kR410BK = 4.4;

TMartinHouCoefficients R410B(double Tc)
{
    return {kR410BA, kR410BB, kR410BC, 4, kR410BRPressure, kR410BB0, kR410BK, 0.0, 0.0, Tc};
}

} // namespace

// ---- R134a

double TRefrigR134a::PTV(double T, double V, std::uint8_t) const
{
    return 1000.0 * MartinHouPressure(R134a(FTCK), T, V, "TRefrigR134a.PTV");
}

double TRefrigR134a::HTV(double T, double V, std::uint8_t) const
{
    const double P_kPa = PTV(T, V, 1) / 1000.0;
    const TMartinHouSums s = MartinHouSums(R134a(FTCK), T, V, "TRefrigR134a.HTV");
    // Integral of cp = 15.8217 / T - 0.005257455 + 0.00329657 T - 2.017321e-6 T^2, about 0.855
    // kJ/(kg K) at 300 K. Because it is cp and not cv, the sum below subtracts R T.
    const double Icp =
        15.8217 * CheckedLn(T) - 0.005257455 * T + 0.00329657 * T * T / 2.0 - 2.017321e-6 * T * T * T / 3.0;
    // The factor 1 + K T / Tc comes from the temperature derivative of exp(-K T / Tc); at T = FTCK
    // it is 6.475.
    const double h_kJkg = P_kPa * V - kR134aR * T + Icp + s.SA + (1.0 + kR134aK * T / FTCK) * s.e * s.SC + FHRef;
    return CheckedFinite(1000.0 * h_kJkg + FH0, "TRefrigR134a.HTV");
}

double TRefrigR134a::STV(double T, double V, std::uint8_t) const
{
    const TMartinHouSums s = MartinHouSums(R134a(FTCK), T, V, "TRefrigR134a.STV");
    const double IcpT = -0.005257455 * CheckedLn(T) - 15.8217 / T + 0.00329657 * T - 2.017321e-6 * T * T / 2.0;
    const double d = V - kR134aB0;
    // The logarithm compares v - b with the ideal-gas volume at 101325 Pa, 0.2413 m3/kg at 300 K,
    // and vanishes when they are equal. The constant 81.4881629 is kR134aR in J/(kg K), so both
    // must change together.
    const double s_kJkgK =
        kR134aR * CheckedLn(d * 101325.0 / (81.4881629 * T)) + IcpT - s.SB + (kR134aK / FTCK) * s.e * s.SC + FSRef;
    return CheckedFinite(1000.0 * s_kJkgK + FS0, "TRefrigR134a.STV");
}

double TRefrigR134a::PDewT(double T) const
{
    // The last logarithm needs T below 374.8473 K. At 300 K the exponent is 6.555, about 703 kPa.
    return 1000.0 * CheckedExp(24.8033988 - 3980.408 / T - 0.02405332 * T + 2.245211e-5 * T * T +
                               0.1995548 * ((374.8473 - T) / T) * CheckedLn(374.8473 - T));
}

double TRefrigR134a::DPDewDT(double T) const
{
    const double P = PDewT(T);
    // P times the derivative of the exponent in PDewT, term by term (4.490422e-5 is twice
    // 2.245211e-5). A change to a coefficient there has to be repeated here.
    return P * (3980.408 / (T * T) - 0.02405332 + 4.490422e-5 * T -
                (0.1995548 / T) * (374.8473 * CheckedLn(374.8473 - T) / T + 1.0));
}

double TRefrigR134a::VBubT(double T) const
{
    const double Tr = T / FTCK;
    // Also catches T above FTCK, where the cube root would have a negative base. At the limit x is
    // 0.01 and the series gives 520.5 kg/m3, against 512.2 at the critical point.
    if (Tr > 0.999999) {
        return FVCK;
    }
    const double x = Power(1.0 - Tr, 1.0 / 3.0);
    return CheckedDiv(1.0, 512.216360191 + x * (819.6183 + x * (1023.582 + x * (-1156.757 + x * 789.7191))));
}

double TRefrigR134a::MuBubT(double T) const
{
    return std::exp(-8.52527 + 2984.6992 / T - 275736.0 / (T * T)) / 1000.0;
}

double TRefrigR134a::CondBubT(double T) const
{
    const double x = Power(1.0 - T / FTCK, 1.0 / 3.0);
    return 0.078573 - 0.146406 * x + 0.265347 * x * x;
}

double TRefrigR134a::MuGasTP(double T, double P) const
{
    const double mu0 = (0.000720275 + 3.7581e-5 * T) / 1000.0;
    // There is no dew pressure from FTCK upward, so the low-pressure value is returned whatever P
    // is.
    if (T >= FTCK) {
        return mu0;
    }
    const double Ps = PDewT(T);
    // The line runs from mu0 at 1 bar to mus at Ps. When Ps is practically 1 bar the two points
    // coincide and the line has no slope.
    if (std::fabs(Ps - PaPerBar) < 0.001) {
        return mu0;
    }
    const double mus = (-0.32671694 + T * (0.003456914 + T * (-1.1836e-5 + T * 1.3599e-8))) / 1000.0;
    return GasTransportOnLine(mu0, mus, P, Ps, TGasTransportLine::LinearInLnP);
}

double TRefrigR134a::CondGasTP(double T, double P) const
{
    const double k0 = 8.3646e-5 * T - 0.011484;
    if (T >= FTCK) {
        return k0;
    }
    const double Ps = PDewT(T);
    if (std::fabs(Ps - PaPerBar) < 0.001) {
        return k0;
    }
    const double ks = -0.52938315 + T * (0.005516987 + T * (-1.8908e-5 + T * 2.1859e-8));
    return GasTransportOnLine(k0, ks, P, Ps, TGasTransportLine::LinearInP);
}

// ---- R410B

double TRefrigR410B::PTV(double T, double V, std::uint8_t) const
{
    return 1000.0 * MartinHouPressure(R410B(FTCK), T, V, "TRefrigR410B.PTV");
}

double TRefrigR410B::HTV(double T, double V, std::uint8_t) const
{
    const double P_kPa = PTV(T, V, 1) / 1000.0;
    const TMartinHouSums s = MartinHouSums(R410B(FTCK), T, V, "TRefrigR410B.HTV");
    const double T2 = T * T;
    // R is already taken off the first cp coefficient, 0.2552746 - 0.110023 = 0.1452516, so no
    // separate R T term appears as it does for R134a.
    const double h_kJkg = P_kPa * V + (0.2552746 - kR410BRCaloric) * T + 0.002182053 * T2 / 2.0 -
                          1.119279e-6 * T2 * T / 3.0 + 1.313189e-10 * T2 * T2 / 4.0 + s.SA +
                          (1.0 + kR410BK * T / FTCK) * s.e * s.SC + FHRef;
    return CheckedFinite(1000.0 * h_kJkg + FH0, "TRefrigR410B.HTV");
}

double TRefrigR410B::STV(double T, double V, std::uint8_t) const
{
    const TMartinHouSums s = MartinHouSums(R410B(FTCK), T, V, "TRefrigR410B.STV");
    // Pairs the integral of cv / T with R ln(v - b), so V must exceed kR410BB0.
    const double s_kJkgK = (0.2552746 - kR410BRCaloric) * CheckedLn(T) + kR410BRCaloric * CheckedLn(V - kR410BB0) +
                           0.002182053 * T - 1.119279e-6 * T * T / 2.0 + 1.313189e-10 * T * T * T / 3.0 - s.SB +
                           (kR410BK / FTCK) * s.e * s.SC + FSRef;
    return CheckedFinite(1000.0 * s_kJkgK + FS0, "TRefrigR410B.STV");
}

double TRefrigR410B::PBubT(double T) const
{
    static constexpr double a[6] = {-1.443437, -6.890285, -0.5182417, -3.914321, -6.066162, -1.497563};
    return ReducedPressureSeries(a, 0.2091543, T, FTCK, FPCK);
}

double TRefrigR410B::PDewT(double T) const
{
    // Same constant 0.2091543 and critical scaling as the bubble line; the two differ in the
    // coefficients alone.
    static constexpr double a[6] = {-1.446592, -6.884918, -0.5839844, -3.773438, -3.532227, -9.652};
    return ReducedPressureSeries(a, 0.2091543, T, FTCK, FPCK);
}

double TRefrigR410B::HBubT(double T, double) const
{
    static constexpr double b[6] = {215.6073, -512.9453, -624.1875, -196.3125, 1017.0, 1330.0};
    // The series is centred: w is 0 at T = 0.82288 FTCK.
    const double w = Power(1.0 - T / FTCK, 1.0 / 3.0) - 0.5615892;
    return 1000.0 * Quintic(b, w) + FH0;
}

double TRefrigR410B::VBubT(double T) const
{
    const double Tr = T / FTCK;
    if (Tr > 0.999999) {
        return FVCK;
    }
    const double w = Power(1.0 - Tr, 1.0 / 3.0);
    // The denominator is the density relative to critical. At Tr = 0.875, w is 0.5 and the volume
    // is FVCK / 2.138.
    return CheckedDiv(FVCK, 1.0 + w * (1.600138 + w * (2.164267 + w * (-2.587872 + w * 1.920352))));
}

double TRefrigR410B::RT(double T) const
{
    return LatentHeatAtDewPressure(*this, T);
}

// Undefined for any T, as are the four transport functions below; callers have to test for
// NotDefValue before calculating with the result.
double TRefrigR410B::DPDewDT(double) const
{
    return NotDefValue;
}
double TRefrigR410B::MuBubT(double) const
{
    return NotDefValue;
}
double TRefrigR410B::CondBubT(double) const
{
    return NotDefValue;
}
double TRefrigR410B::MuGasTP(double, double) const
{
    return NotDefValue;
}
double TRefrigR410B::CondGasTP(double, double) const
{
    return NotDefValue;
}

} // namespace glacimo
