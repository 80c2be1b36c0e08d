#include "refrigerants/catalogue/MartinHouMembers.h"

#include "base/CheckedMath.h"
#include "base/UnitConversions.h"
#include "refrigerants/bases/BlendSaturationSeries.h"
#include "refrigerants/bases/BubbleLineSearch.h"

#include <cmath>

// Coefficient sets and saturation functions of the Martin-Hou members with SI
// (or bar- and reduced-unit) coefficients. T in K, P in Pa, v in m3/kg.

namespace glacimo {

namespace {

//! x = (1 - T/TCK)^(1/3); raises at and above TCK.
double CubeRootDistance(double T, double TCK)
{
    return TRefrigerant::Power(1.0 - T / TCK, 1.0 / 3.0);
}

//! Vapour volume at (T, S) by bisection between the densest vapour (the dew
//! volume at PMax) and the thinnest one (TMax at PMin); the result is the
//! first midpoint whose entropy is within 1e-7 J/(kg K), among the first
//! `midpoints`, else NotDefValue.
double VapourVolumeFromEntropy(const TRefrigerant& model, double T, double S, int midpoints)
{
    double V1 = model.VTP(model.TDewP(model.PMax(), NoGuess), model.PMax(), 1, NoGuess);
    double V2 = model.VTP(model.TMax(), model.PMin(), 1, NoGuess);
    for (int i = 0; i < midpoints; ++i) {
        const double Vm = (V1 + V2) / 2.0;
        const double fm = model.STV(T, Vm, 1) - S;
        const double f1 = model.STV(T, V1, 1) - S;
        if (fm * f1 <= 0.0) {
            V2 = Vm;
        } else {
            V1 = Vm;
        }
        if (std::fabs(fm) < 1e-7) {
            return Vm;
        }
    }
    return NotDefValue;
}

//! Coefficients of a saturation temperature written as a cubic in L = ln(p/bar):
//! T = c0 + c1 L + c2 L^2 + c3 L^3.
struct TCubicInLnP {
    double c0, c1, c2, c3;

    double T(double P) const
    {
        const double L = CheckedLn(PaToBar(P));
        return c0 + L * (c1 + L * (c2 + L * c3));
    }

    //! The pressure at which the cubic gives T, by Chebyshev's third-order
    //! iteration in p (bar) from 1 bar: ends when a step is below 1e-5 bar and
    //! returns the iterate the step was taken from. After 51 steps without
    //! that the result is NotDefValue (an unconverged iterate is not a
    //! saturation pressure). Units: Pa.
    double P(double T) const
    {
        double p = 1.0;
        for (int step = 0; step < 51; ++step) {
            const double L = CheckedLn(p);
            const double f = c3 * L * L * L + c2 * L * L + c1 * L + c0 - T;
            const double f1 = (3.0 * c3 * L * L + 2.0 * c2 * L + c1) / p;
            const double f2 = (2.0 * c2 * (1.0 - L) + 3.0 * c3 * L * (2.0 - L) - c1) / (p * p);
            const double pnew = p - CheckedDiv(f, f1) - CheckedDiv(f * f * f2, 2.0 * f1 * f1 * f1);
            if (std::fabs(p - pnew) < 1e-5) {
                return BarToPa(p);
            }
            p = pnew;
        }
        return NotDefValue;
    }
};

constexpr TCubicInLnP kR508ADew{187.245, 17.28334, 1.595542, 0.275846};
constexpr TCubicInLnP kR508ABubble{187.2326, 17.31382, 1.522047, 0.289615};

} // namespace

// ---- R123: coefficients in kPa and kJ, heat capacity given at constant volume.

TRefrigR123::TRefrigR123()
{
    AP = {-0.1770068, 0.000557942, -9.077682e-07, 4.174049e-10, 0};
    BP = {0.0002384783, -1.030148e-06, 1.955524e-09, -1.035972e-12, 0};
    CP = {-1145.981, -4.535924, -0.6012, 0.001110889, 0};
    R = 0.0544;
    b = 0.00046281;
    K = 17.5;
    Alpha = 0;
    CDot = 0;
    CPg = {-5.397695, 0.0327557, -6.35809e-05, 4.340077e-08, 0, 0, 66221.45, 0, 0};
    for (int i = 0; i < 4; ++i) {
        AP[i] *= 1000.0;
        BP[i] *= 1000.0;
        CP[i] *= 1000.0;
    }
    R *= 1000.0;
    for (int i = 0; i < 7; ++i) {
        CPg[i] *= 1000.0;
    }
    // cv0 in J/(kg K) becomes cp0.
    CPg[0] += 8314.3 / FRMOL;
}

double TRefrigR123::PDewT(double T) const
{
    constexpr double A = 3820.755430113089;
    constexpr double B = -5711753.437734449;
    constexpr double C = 17.92522;
    constexpr double D = -0.20420199587006535;
    constexpr double E = 461.7861;
    constexpr double F = 1666.667;
    return CheckedExp(A + B / T + C * CheckedLn(T) + D * T + E * (F - T) * CheckedLn(F - T) / T);
}

double TRefrigR123::DPDewDT(double T) const
{
    return (PDewT(T + 1e-5) - PDewT(T - 1e-5)) / 2e-5;
}

double TRefrigR123::VBubT(double T) const
{
    const double x = CubeRootDistance(T, FTCK);
    return CheckedDiv(1.0, 464.3358 + x * (1625.985 + x * (-1333.543 + x * (1986.142 - x * 717.243))));
}

double TRefrigR123::VTS(double T, double S, std::uint8_t, double) const
{
    return VapourVolumeFromEntropy(*this, T, S, 50);
}

double TRefrigR123::MuBubT(double) const
{
    return NotDefValue;
}
double TRefrigR123::MuGasTP(double, double) const
{
    return NotDefValue;
}
double TRefrigR123::CondBubT(double) const
{
    return NotDefValue;
}
double TRefrigR123::CondGasTP(double, double) const
{
    return NotDefValue;
}

// ---- R406A: coefficients in bar and kJ; Antoine-form saturation lines.

TRefrigR406A::TRefrigR406A()
{
    AP = {-0.001431833, 1.210694e-06, 4.76365e-09, -6.440503e-12, 0};
    BP = {1.146724e-06, -2.467844e-09, 0, 2.143408e-15, 0};
    CP = {-0.02994405, 6.271495e-05, 0, -4.260762e-11, 0};
    R = 0.0009252221;
    b = 0.000813929;
    K = 5.475;
    Alpha = 0;
    CDot = 0;
    CPg = {0.2026644, 0.002187572, 8.479702e-07, 3.858637e-10, 0, 0, 0, 0, 0};
    for (int i = 0; i < 4; ++i) {
        AP[i] *= PaPerBar;
        BP[i] *= PaPerBar;
        CP[i] *= PaPerBar;
    }
    R *= PaPerBar;
    for (int i = 0; i < 5; ++i) {
        CPg[i] *= 1000.0;
    }
}

double TRefrigR406A::PDewT(double T) const
{
    return BarToPa(CheckedExp(9.931376 - CheckedDiv(2261.115, T - 22.0412)));
}
double TRefrigR406A::PBubT(double T) const
{
    return BarToPa(CheckedExp(9.559264 - CheckedDiv(2096.669, T - 21.3515)));
}
double TRefrigR406A::TDewP(double P, double) const
{
    return CheckedDiv(2261.115, 9.931376 - CheckedLn(PaToBar(P))) + 22.0412;
}
double TRefrigR406A::TBubP(double P, double) const
{
    return CheckedDiv(2096.669, 9.559264 - CheckedLn(PaToBar(P))) + 21.3515;
}
double TRefrigR406A::DPDewDT(double) const
{
    return NotDefValue;
}

double TRefrigR406A::VBubT(double T) const
{
    const double x = CubeRootDistance(T, FTCK);
    return CheckedDiv(FVCK,
                      1.0 + x * (-0.2879257 + x * (6.979558 + x * (-4.247804 + x * (-2.08e-06 + x * 0.1151038)))));
}

double TRefrigR406A::RT(double T) const
{
    return LatentHeatAtDewPressure(*this, T);
}

double TRefrigR406A::HBubT(double T, double) const
{
    return 1000.0 * CheckedExp(10.38185 - CheckedDiv(4008.492, T + 515.0599)) + FH0;
}
double TRefrigR406A::SBubT(double T, double) const
{
    return 1000.0 * CheckedExp(1.818092 - CheckedDiv(702.0696, T + 113.0783)) + FS0;
}

double TRefrigR406A::MuBubT(double) const
{
    return NotDefValue;
}
double TRefrigR406A::MuGasTP(double, double) const
{
    return NotDefValue;
}
double TRefrigR406A::CondBubT(double) const
{
    return NotDefValue;
}
double TRefrigR406A::CondGasTP(double, double) const
{
    return NotDefValue;
}

// ---- R508A: reduced coefficients (pressure over PCK, volume over VCK,
// temperature over TCK); saturation temperatures as cubics in ln P.

TRefrigR508A::TRefrigR508A()
{
    AP = {-9.6231920151, 7.1412626727, 7.4807774392, 0, 0};
    BP = {5.9684731269, -5.9241575194, 0, -9.806347388, 0};
    CP = {-12.784335853, -103.70454196, 0, -1538.0017585, 0};
    R = 3.4204723;
    b = 0;
    K = 5.475;
    Alpha = 0;
    CDot = 0;
    CPg = {0.57875, 0, 4.07387e-06, -4.43004e-09, 0, -22.533, 0, 0, 0};
    double w = FVCK * FVCK;
    for (int i = 0; i < 4; ++i) {
        AP[i] *= FPCK * w;
        BP[i] *= FPCK * w / FTCK;
        CP[i] *= FPCK * w;
        w *= FVCK;
    }
    b *= FVCK;
    R = R * FPCK * FVCK / FTCK;
    for (int i = 0; i < 6; ++i) {
        CPg[i] *= 1000.0;
    }
}

double TRefrigR508A::TDewP(double P, double) const
{
    return kR508ADew.T(P);
}
double TRefrigR508A::TBubP(double P, double) const
{
    return kR508ABubble.T(P);
}
double TRefrigR508A::PDewT(double T) const
{
    return kR508ADew.P(T);
}
double TRefrigR508A::PBubT(double T) const
{
    return kR508ABubble.P(T);
}
double TRefrigR508A::DPDewDT(double) const
{
    return NotDefValue;
}

double TRefrigR508A::VBubT(double T) const
{
    const double x = CubeRootDistance(T, FTCK);
    return CheckedDiv(1.0, 198.9094 + x * (3052.538 + x * (-3288.66 + x * 2334.815)));
}

double TRefrigR508A::RT(double T) const
{
    const double x = CubeRootDistance(T, FTCK);
    return 1000.0 * (-249.986 + x * (1085.776 + x * (-946.618 + x * 329.5361)));
}

double TRefrigR508A::MuBubT(double T) const
{
    return (3.777924 + T * (-0.0399992 + T * (0.000148327 - T * 1.885509e-07))) / 1000.0;
}
double TRefrigR508A::MuGasTP(double T, double) const
{
    return (0.01077659 + 7.468496e-08 * T * T - 0.71422286 / T) / 1000.0;
}
double TRefrigR508A::CondBubT(double T) const
{
    return 0.001076552 * T - 6.353104e-06 * T * T + 1.007624e-08 * T * T * T + 10.760998 / T;
}
double TRefrigR508A::CondGasTP(double T, double) const
{
    return 0.006956163 + 1.03923e-07 * T * T - 0.664503 / T;
}

// ---- R508B: SI coefficients.

TRefrigR508B::TRefrigR508B()
{
    AP = {-98.59954, 0.1943104, -0.0002415544, 1.741779e-07, 0};
    BP = {0.1329512, -0.00036734, 6.399736e-07, -5.966795e-10, 0};
    CP = {-2750.786, 8.136346, -0.03173366, 3.819294e-05, 0};
    R = 87.16;
    b = 0.0004309291;
    K = 6.25;
    Alpha = 0;
    CDot = 0;
    CPg = {158.5254, 2.544197, -0.002028597, 5.770334e-07, 0, 0, 0, 0, 0};
}

double TRefrigR508B::PDewT(double T) const
{
    static constexpr double c[6] = {-1.418424, -6.591629, -0.61203, -4.21582, -11.27539, -21.9375};
    return ReducedPressureSeries(c, 0.2152446, T, FTCK, FPCK);
}
double TRefrigR508B::PBubT(double T) const
{
    static constexpr double c[6] = {-1.41801, -6.5762, -0.27991, -1.45324, -0.06623, -2.91797};
    return ReducedPressureSeries(c, 0.2152446, T, FTCK, FPCK);
}
double TRefrigR508B::DPDewDT(double) const
{
    return NotDefValue;
}

double TRefrigR508B::VBubT(double T) const
{
    const double x = CubeRootDistance(T, FTCK);
    return CheckedDiv(FVCK, 1.0 + x * (-0.1670326 + x * (7.885847 + x * (-9.550139 + x * 4.713835))));
}

double TRefrigR508B::RT(double T) const
{
    return HDewT(T, NoGuess) - HBubT(T, NoGuess);
}

double TRefrigR508B::HBubT(double T, double) const
{
    static constexpr double c[6] = {141.0669, -356.2656, -349.375, 404.8125, 2480.0, 2840.0};
    return 1000.0 * Quintic(c, CubeRootDistance(T, FTCK) - 0.5735279) + FH0;
}

double TRefrigR508B::VTS(double T, double S, std::uint8_t, double) const
{
    return VapourVolumeFromEntropy(*this, T, S, 150);
}

double TRefrigR508B::MuBubT(double) const
{
    return NotDefValue;
}
double TRefrigR508B::MuGasTP(double, double) const
{
    return NotDefValue;
}
double TRefrigR508B::CondBubT(double) const
{
    return NotDefValue;
}
double TRefrigR508B::CondGasTP(double, double) const
{
    return NotDefValue;
}

// ---- R410A: kPa and kJ coefficients with the blend's own saturation series.

TRefrigR410A::TRefrigR410A()
{
    R = 0.11455;
    BV = 0.0004355134;
    K = 5.75;
    AP = {-0.1721781, 0.0002381558, -4.329207e-07, -6.241072e-10, 0};
    BP = {0.0001646288, -1.462803e-08, 0, 1.380469e-12, 0};
    CP = {-6.293665, 0.01532461, 0, 1.604125e-07, 0};
    CPg = {0.2676084, 0.002115353, -9.848184e-07, 6.493781e-11};
    DL = {1.0, 1.984734, -0.1767593, 1.819972, -0.7171684};
    PF = {-1.4376, -6.8715, -0.53623, -3.82642, -4.06875, -1.2333};
    XPF = 0.2086902;
    PG = {-1.440004, -6.865265, -0.5354309, -3.749023, -3.521484, -7.75};
    XPG = 0.2086902;
    HL = {221.1749, -514.9668, -631.625, -262.2749, 1052.0, 1596.0};
    XHL = 0.5541498;
}

namespace {

//! Viscosity from temperature and density (kg/m3): a dilute-gas term in T
//! plus a density polynomial. Units: Pa s.
double R410AViscosity(double T, double rho)
{
    return 1e-6 *
           (-2.695 + 0.0585 * T - 2.129e-05 * T * T +
            rho * (0.009047 +
                   rho * (5.784e-05 + rho * (1.309e-07 + rho * (-2.422e-10 + rho * (9.424e-14 + rho * 3.933e-17))))));
}

//! Thermal conductivity from temperature and density (kg/m3). Units: W/(m K).
double R410AConductivity(double T, double rho)
{
    const double d = 0.001811922449719152 * rho;
    return 0.001 * (-8.872 + 0.0741 * T + d * (19.74 + d * (-2.755 + d * (7.3 - d * 0.3437))));
}

} // namespace

double TRefrigR410A::MuBubT(double T) const
{
    return R410AViscosity(T, CheckedDiv(1.0, VBubT(T)));
}
double TRefrigR410A::MuGasTP(double T, double P) const
{
    const double V = VTP(T, P, 1, NoGuess);
    return V == NotDefValue ? NotDefValue : R410AViscosity(T, CheckedDiv(1.0, V));
}
double TRefrigR410A::CondBubT(double T) const
{
    return R410AConductivity(T, CheckedDiv(1.0, VBubT(T)));
}
double TRefrigR410A::CondGasTP(double T, double P) const
{
    const double V = VTP(T, P, 1, NoGuess);
    return V == NotDefValue ? NotDefValue : R410AConductivity(T, CheckedDiv(1.0, V));
}

} // namespace glacimo
