#include "refrigerants/catalogue/GasTransportLine.h"
#include "base/UnitConversions.h"
#include "refrigerants/catalogue/MartinHouUKMembers.h"

#include "base/CheckedMath.h"

#include <cmath>

// Transport correlations of the Martin-Hou members in English units. T in K,
// P in Pa; viscosities in Pa s, conductivities in W/(m K). Vapour values lie
// on a line between the dilute gas at 100000 Pa and the saturated vapour at
// the dew pressure; at or above the critical temperature the dilute-gas value
// holds. Tf = 1.8 T - 457.67 and TR = 1.8 T are the correlations' own
// Fahrenheit-like and Rankine scales.

namespace glacimo {

namespace {

using Line = TGasTransportLine;

double Fahrenheit(double T)
{
    return 1.8 * T - 457.67;
}

//! Dilute-gas viscosity of the form 1e-6 sqrt(T)/(a/T + b + c/T^2). Units: Pa s.
double DiluteViscosity(double T, double a, double b, double c)
{
    return 1e-6 * std::sqrt(T) / (a / T + b + c / (T * T));
}

//! Saturated-vapour viscosity cubic, 0.001 (c0 + c1 T + c2 T^2 + c3 T^3). Units: Pa s.
double VapourViscosity(double T, double c0, double c1, double c2, double c3)
{
    return 0.001 * (c0 + T * (c1 + T * (c2 + T * c3)));
}

//! Saturated-liquid volume from the density quadratic in TR, lb/ft3
//! converted to kg/m3. Units: m3/kg.
template <class Coefficients>
double QuadraticLiquidVolume(const Coefficients& DL, double TR)
{
    return CheckedDiv(1.0, 16.01891 * (DL[0] + DL[1] * TR + DL[2] * TR * TR));
}

//! Liquid viscosity exp(a/T - b)/1000. Units: Pa s.
double LiquidViscosityExp(double T, double a, double b)
{
    return std::exp(a / T - b) / 1000.0;
}

//! Liquid viscosity ((c3 + c4 T) T + c2) T + c1, all /1000. Units: Pa s.
double LiquidViscosityCubic(double T, double c1, double c2, double c3, double c4)
{
    return (((c3 + c4 * T) * T + c2) * T + c1) / 1000.0;
}

//! Liquid conductivity a - b (T - 273.15). Units: W/(m K).
double LiquidConductivity(double T, double a, double b)
{
    return a - b * KelvinToCelsius(T);
}

} // namespace

// ---- R11

double TRefrigR11::MuBubT(double T) const
{
    if (T < 440.0) {
        return LiquidViscosityExp(T, 840.172, 3.6859);
    }
    return std::exp(14409.0 / T - 21.6083 - 2560800.0 / (T * T)) / 1000.0;
}
double TRefrigR11::MuGasTP(double T, double P) const
{
    return GasTransportValue(*this, T, P, DiluteViscosity(T, 511.161, 0.43547, -50128.0),
                             VapourViscosity(T, -0.30672, 0.00266248, -7.43805e-6, 6.97587e-9), Line::LinearInP);
}
double TRefrigR11::CondBubT(double T) const
{
    return LiquidConductivity(T, 0.0945, 0.000281);
}
double TRefrigR11::CondGasTP(double T, double P) const
{
    const double Tf = Fahrenheit(T);
    const double ks =
        T < 425.0 ? 4.771e-5 * T - 0.00649 : -0.631543 + Tf * (0.00585935 + Tf * (-1.7771e-5 + Tf * 1.80285e-8));
    return GasTransportValue(*this, T, P, 0.00597101 + 2.28456e-5 * Tf, ks, Line::LinearInP);
}

// ---- R12

double TRefrigR12::MuBubT(double T) const
{
    if (T <= 340.0) {
        return LiquidViscosityExp(T, 681.713, 3.81728);
    }
    return (0.01591 * T - 2.3601 - 2.5e-5 * T * T) / 1000.0;
}
double TRefrigR12::MuGasTP(double T, double P) const
{
    return GasTransportValue(*this, T, P, DiluteViscosity(T, 188.969, 0.75309, -803.786),
                             VapourViscosity(T, -0.16244, 0.0017545, -5.99112e-6, 6.96937e-9), Line::LinearInP);
}
double TRefrigR12::CondBubT(double T) const
{
    return LiquidConductivity(T, 0.0783, 0.000366);
}
double TRefrigR12::CondGasTP(double T, double P) const
{
    const double TR = 1.8 * T;
    const double Tf = Fahrenheit(T);
    return GasTransportValue(*this, T, P, std::sqrt(TR) / (716749.2 / TR + 420.391 + 188680200.0 / (TR * TR)),
                             0.00744906 + 2.67941e-5 * Tf + 2.7736e-8 * Tf * Tf, Line::LinearInP);
}

// ---- R13

double TRefrigR13::MuBubT(double T) const
{
    if (T < 270.0) {
        return LiquidViscosityExp(T, 564.472, 4.08106);
    }
    return ((0.019373 - 3.875e-5 * T) * T - 2.27223) / 1000.0;
}
double TRefrigR13::MuGasTP(double T, double P) const
{
    return GasTransportValue(*this, T, P, DiluteViscosity(T, 328.51, 0.41108, -27963.0),
                             VapourViscosity(T, -0.071136, 0.00103016, -4.47949e-6, 6.82401e-9), Line::LinearInLnP);
}
double TRefrigR13::CondBubT(double T) const
{
    return LiquidConductivity(T, 0.0497, 0.000522);
}
double TRefrigR13::CondGasTP(double T, double P) const
{
    const double TR = 1.8 * T;
    return GasTransportValue(*this, T, P, std::sqrt(TR) / (405567.1 / TR + 529.2954 + 184449000.0 / (TR * TR)),
                             0.00963774 + 3.78286e-5 * Fahrenheit(T), Line::LinearInP);
}

// ---- R14: no liquid viscosity; the vapour viscosity is the dilute gas's.

double TRefrigR14::MuBubT(double) const
{
    return NotDefValue;
}
double TRefrigR14::MuGasTP(double T, double) const
{
    return DiluteViscosity(T, 103.0, 0.64625, -3.42714);
}
double TRefrigR14::CondBubT(double T) const
{
    return LiquidConductivity(T, -0.0008, 0.000792);
}
double TRefrigR14::CondGasTP(double T, double P) const
{
    const double Tf = Fahrenheit(T);
    return GasTransportValue(*this, T, P, 0.012619 + 4.11395e-5 * Tf,
                             0.017134227 + 9.4572032e-5 * Tf + 1.5452946e-7 * Tf * Tf, Line::LinearInP);
}

// ---- R21

double TRefrigR21::MuBubT(double T) const
{
    if (T < 390.0) {
        return LiquidViscosityExp(T, 731.876, 3.60233);
    }
    return LiquidViscosityCubic(T, 6.82161, -0.0505821, 0.000131151, -1.15741e-7);
}
double TRefrigR21::MuGasTP(double T, double P) const
{
    return GasTransportValue(*this, T, P, DiluteViscosity(T, 321.211, 0.62124, -18166.0),
                             VapourViscosity(T, -0.14336, 0.00130222, -3.71008e-6, 3.63562e-9), Line::LinearInLnP);
}
double TRefrigR21::CondBubT(double T) const
{
    return LiquidConductivity(T, 0.1118, 0.000381);
}
double TRefrigR21::CondGasTP(double T, double P) const
{
    return GasTransportValue(*this, T, P, 4.65e-5 * T - 0.005125, 4.673e-5 * T - 0.005184, Line::LinearInP);
}

// ---- R22

double TRefrigR22::MuBubT(double T) const
{
    if (T <= 310.0) {
        return LiquidViscosityExp(T, 532.855, 3.39554);
    }
    return (0.0124147 * T - 1.65108 - 2.09286e-5 * T * T) / 1000.0;
}
double TRefrigR22::MuGasTP(double T, double P) const
{
    return GasTransportValue(*this, T, P, DiluteViscosity(T, 239.551, 0.61943, -7605.74),
                             VapourViscosity(T, -0.031501, 0.000420115, -1.5084e-6, 2.02506e-9), Line::LinearInLnP);
}
double TRefrigR22::CondBubT(double T) const
{
    return LiquidConductivity(T, 0.1001, 0.000495);
}
double TRefrigR22::CondGasTP(double T, double P) const
{
    return GasTransportValue(*this, T, P, 6e-5 * T - 0.007, 6.2306e-5 * T - 0.007605, Line::LinearInP);
}

// ---- R23: no transport correlations.

double TRefrigR23::MuBubT(double) const
{
    return NotDefValue;
}
double TRefrigR23::MuGasTP(double, double) const
{
    return NotDefValue;
}
double TRefrigR23::CondBubT(double) const
{
    return NotDefValue;
}
double TRefrigR23::CondGasTP(double, double) const
{
    return NotDefValue;
}

// ---- R113

double TRefrigR113::MuBubT(double T) const
{
    if (T < 390.0) {
        return LiquidViscosityExp(T, 1184.99, 4.36098);
    }
    return LiquidViscosityCubic(T, 11.95738, -0.0802662, 0.000186521, -1.4763e-7);
}
double TRefrigR113::MuGasTP(double T, double P) const
{
    return GasTransportValue(*this, T, P, DiluteViscosity(T, 102.528, 1.35268, -1935.51),
                             VapourViscosity(T, -0.18404, 0.00154214, -4.09574e-6, 3.68034e-9), Line::LinearInLnP);
}
double TRefrigR113::CondBubT(double T) const
{
    return LiquidConductivity(T, 0.0802, 0.000205);
}
double TRefrigR113::CondGasTP(double T, double) const
{
    return std::sqrt(T) / (6059040.0 / T - 5040.06 - 1966810000.0 / (T * T) + 241897000000.0 / (T * T * T));
}

// ---- R114

double TRefrigR114::MuBubT(double T) const
{
    if (T < 360.0) {
        return LiquidViscosityExp(T, 1011.47, 4.4636);
    }
    return LiquidViscosityCubic(T, 8.98644, -0.07248, 0.000202802, -1.92593e-7);
}
double TRefrigR114::MuGasTP(double T, double P) const
{
    return GasTransportValue(*this, T, P, DiluteViscosity(T, 434.124, 0.51357, -41996.0),
                             VapourViscosity(T, -0.14274, 0.0014201, -4.43555e-6, 4.73144e-9), Line::LinearInLnP);
}
double TRefrigR114::CondBubT(double T) const
{
    return LiquidConductivity(T, 0.071, 0.000261);
}
double TRefrigR114::CondGasTP(double T, double) const
{
    const double T2 = T * T;
    if (T < 408.0) {
        return std::sqrt(T) / (3302260.0 / T - 2716.32 - 971911000.0 / T2 + 112280000000.0 / (T2 * T));
    }
    if (T < 473.0) {
        return std::sqrt(T) / (426815.0 / T - 67.4606 + 17802300.0 / T2);
    }
    return std::sqrt(T) / (3796.36 - 6305570.0 / T + 3858250000.0 / T2 - 718839000000.0 / (T2 * T));
}

// ---- R500: no vapour conductivity.

double TRefrigR500::MuBubT(double T) const
{
    if (T < 250.0) {
        return LiquidViscosityCubic(T, 15.14758, -0.16897, 0.000653613, -8.60917e-7);
    }
    if (T < 325.0) {
        return LiquidViscosityCubic(T, 5.5598, -0.048563, 0.000149874, -1.58812e-7);
    }
    return LiquidViscosityCubic(T, 69.73516, -0.59149, 0.00167947, -1.59394e-6);
}
double TRefrigR500::MuGasTP(double T, double P) const
{
    return GasTransportValue(*this, T, P, 1e-6 * (-2.22841 + 0.052918 * T - 1.57563e-5 * T * T),
                             VapourViscosity(T, -0.09247, 0.0010315, -3.55137e-6, 4.26522e-9), Line::LinearInLnP);
}
double TRefrigR500::CondBubT(double T) const
{
    return LiquidConductivity(T, 0.0846, 0.000394);
}
double TRefrigR500::CondGasTP(double, double) const
{
    return NotDefValue;
}

// ---- RC318

double TRefrigRC318::MuBubT(double T) const
{
    if (T < 310.0) {
        return LiquidViscosityExp(T, 1138.28, 4.78902);
    }
    return std::exp(14974.0 / T - 25.93454 - 2261240.0 / (T * T)) / 1000.0;
}
double TRefrigRC318::MuGasTP(double T, double P) const
{
    return GasTransportValue(*this, T, P, DiluteViscosity(T, 161.484, 0.88845, 2275.92),
                             VapourViscosity(T, -0.16903, 0.00176418, -5.85025e-6, 6.60839e-9), Line::LinearInLnP);
}
double TRefrigRC318::CondBubT(double T) const
{
    return LiquidConductivity(T, 0.0737, 0.000338);
}
// The coefficient of T fitted to reference dilute-gas conductivities from
// 231.75 to 623 K; largest deviation +9.01 % (at 623 K; within 2 % up to
// about 450 K).
double TRefrigRC318::CondGasTP(double T, double) const
{
    return -0.01135114 + T * (0.00011554253296959639 + T * (-1.780429e-7 + T * 1.883028e-10));
}

// ---- Own saturated-liquid volume of R21 and R113: a quadratic in TR, also
// above the critical temperature.

double TRefrigR21::VBubT(double T) const
{
    return QuadraticLiquidVolume(DL, Rankine(T));
}

double TRefrigR113::VBubT(double T) const
{
    return QuadraticLiquidVolume(DL, Rankine(T));
}

// ---- Own vapour pressure of R23: log10 P(psia) = p1 + p2/TR + p3 log10 TR
// + p4 TR + p5 TR^2 + p6 TR^3.

double TRefrigR23::PDewT(double T) const
{
    const double TR = Rankine(T);
    const double log10P = SP[0] + SP[1] / TR + SP[2] * Log10(TR) + SP[3] * TR + SP[4] * TR * TR + SP[5] * TR * TR * TR;
    return CheckedExp(2.302585093 * log10P) * 6894.76;
}

double TRefrigR23::DPDewDT(double T) const
{
    const double P = PDewT(T);
    const double TR = Rankine(T);
    const double ln10 = std::log(10.0);
    return 1.8 * ln10 * P *
           (SP[2] / (TR * ln10) - SP[1] / (TR * TR) + SP[3] + 2.0 * SP[4] * TR + 3.0 * SP[5] * TR * TR);
}

} // namespace glacimo
