#include "refrigerants/catalogue/GasTransportLine.h"
#include "base/UnitConversions.h"
#include "refrigerants/catalogue/ReynoldsMembers.h"

#include <cmath>

// Transport correlations of the Reynolds-equation members. T in K, P in Pa;
// viscosities in Pa s, conductivities in W/(m K). Gas values lie on a line
// between the dilute gas at 100000 Pa and the saturated vapour at the dew
// pressure, continued on both sides; at or above TCK the dilute-gas value
// holds. Ranges are tested in the order written.

namespace glacimo {

namespace {

using Line = TGasTransportLine;

//! c0 + c1 T + c2 T^2 + c3 T^3.
double Cubic(double T, double c0, double c1, double c2, double c3)
{
    return c0 + T * (c1 + T * (c2 + T * c3));
}

//! sqrt(T)/(c0 + c1/T + c2/T^2 + c3/T^3), the form of the dilute-gas values.
double RootOverInverseCubic(double T, double c0, double c1, double c2, double c3)
{
    return std::sqrt(T) / (c0 + (c1 + (c2 + c3 / T) / T) / T);
}

} // namespace

// ---- R290 (propane)

double TRefrigR290::MuBubT(double T) const
{
    if (T > FTCK) {
        return NotDefValue;
    }
    return std::exp(915.183 / T - 4.83768 - 37930.9 / (T * T)) / 1000.0;
}

double TRefrigR290::CondBubT(double T) const
{
    if (T > FTCK) {
        return NotDefValue;
    }
    if (T < 350.0) {
        return 0.23979 - 4.7857e-4 * T;
    }
    return Cubic(T, 103.574026, -0.874717, 0.00246525634, -2.31708252e-6);
}

double TRefrigR290::MuGasTP(double T, double P) const
{
    return GasTransportValue(*this, T, P, 1e-6 * RootOverInverseCubic(T, 1.05077, 276.643, 31205.0, -5972160.0),
                             0.001 * Cubic(T, -0.8086, 0.00794972, -2.58451e-5, 2.80976e-8), Line::LinearInP);
}

double TRefrigR290::CondGasTP(double T, double P) const
{
    const double ks = T <= 350.0 ? Cubic(T, -0.089257, 9.51424e-4, -3.16824e-6, 4.04528e-9)
                                 : Cubic(T, -88.43036, 0.7521807, -0.00213338, 2.01834e-6);
    return GasTransportValue(*this, T, P, RootOverInverseCubic(T, 166.094, 127296.0, 2.43846e7, -2.50893e9), ks,
                             Line::LinearInP);
}

// ---- R600a (isobutane): the liquid correlations apply at any T.

double TRefrigR600a::MuBubT(double T) const
{
    if (T < 320.0) {
        return std::exp(801.1 / T - 4.50689) / 1000.0;
    }
    return Cubic(T, 1.45668, -0.00984075, 2.59535e-5, -2.53367e-8) / 1000.0;
}

double TRefrigR600a::CondBubT(double T) const
{
    if (T <= 350.0) {
        return Cubic(T, 0.21544, -4.01145e-4, 2.32906e-7, -3.74087e-10);
    }
    return Cubic(T, 9.55429, -0.076224, 2.0526e-4, -1.85018e-7);
}

double TRefrigR600a::MuGasTP(double T, double P) const
{
    return GasTransportValue(*this, T, P, 1e-6 * RootOverInverseCubic(T, 0.942511, 490.637, -26977.0, 0.0),
                             0.001 * Cubic(T, -0.13451, 0.00135278, -4.35798e-6, 4.76981e-9), Line::LinearInP);
}

double TRefrigR600a::CondGasTP(double T, double P) const
{
    // Saturated vapour on the Fahrenheit scale.
    const double tF = 1.8 * KelvinToCelsius(T) + 32.0;
    const double ks = tF <= 215.0 ? 1.72958 * Cubic(tF, 0.00695455, 3.47492e-5, -4.37063e-9, 4.07925e-10)
                                  : 1.72958 * (0.129 - 0.00105 * tF + 2.5e-6 * tF * tF);
    return GasTransportValue(*this, T, P, RootOverInverseCubic(T, 783.601, -575705.0, 2.98347e8, -3.02838e10), ks,
                             Line::LinearInP);
}

// ---- R50 (methane)

namespace {

double MethaneVapourConductivity(double T)
{
    return T <= 160.0 ? Cubic(T, -0.00163609, 1.13673e-4, -6.62214e-8, 1.24015e-9)
                      : Cubic(T, -0.0655016, 0.00236995, -2.09524e-5, 5.92593e-8);
}

} // namespace

double TRefrigR50::MuBubT(double T) const
{
    if (T <= 140.0) {
        return std::exp(266.385 / T - 4.54005) / 1000.0;
    }
    // Above 140 K: fitted to reference saturated-liquid viscosities from 140
    // to 185 K; largest deviation +3.9 %. At 140 K it gives 6.620e-5 Pa s
    // against 7.155e-5 Pa s from below (-7.5 %; the reference itself gives
    // 6.82e-5 there).
    return std::exp(-13.233028404510533 + 2752.4755983270352 / T + -179196.14440671063 / (T * T)) / 1000.0;
}

double TRefrigR50::CondBubT(double T) const
{
    return T <= 185.0 ? MethaneVapourConductivity(T) : NotDefValue;
}

double TRefrigR50::MuGasTP(double T, double P) const
{
    if (T > 1000.0) {
        return NotDefValue;
    }
    double mu0 = 0.0;
    if (T <= 250.0) {
        mu0 = RootOverInverseCubic(T, 0.713607, 285.245, -13.998, 293298.0);
    } else if (T <= 600.0) {
        mu0 = RootOverInverseCubic(T, 0.968631, 176.799, -1019.63, 0.0);
    } else {
        mu0 = RootOverInverseCubic(T, 0.987752, 150.995, 7736.25, 0.0);
    }
    const double musv = T >= 150.0 ? 0.001 * Cubic(T, -0.215583, 0.00414532, -2.62316e-5, 5.63115e-8)
                                   : 0.001 * Cubic(T, -0.00643619, 2.2827e-4, -1.75833e-6, 5.27778e-9);
    return GasTransportValue(*this, T, P, 1e-6 * mu0, musv, Line::LinearInP);
}

double TRefrigR50::CondGasTP(double T, double P) const
{
    if (T > 1000.0) {
        return NotDefValue;
    }
    double k0 = 0.0;
    if (T <= 400.0) {
        k0 = RootOverInverseCubic(T, 42.9248, 184028.0, -15771300.0, 6.4046e8);
    } else if (T <= 700.0) {
        k0 = RootOverInverseCubic(T, 143.288, 28219.3, 38839500.0, -2.79282e9);
    } else {
        k0 = RootOverInverseCubic(T, -37.1342, 276607.0, -56219900.0, 3.63418e9);
    }
    return GasTransportValue(*this, T, P, k0, MethaneVapourConductivity(T), Line::LinearInP);
}

// ---- R729 (air)

namespace {

double AirVapourConductivity(double T)
{
    return T < 120.0 ? Cubic(T, -0.021605, 9.34024e-4, -1.0975e-5, 4.80186e-8)
                     : Cubic(T, -30.54929, 0.738191, -0.00594414, 1.5959e-5);
}

} // namespace

double TRefrigR729::MuBubT(double T) const
{
    if (T < 110.0 || T > FTCK) {
        return NotDefValue;
    }
    return 0.001 * (-1.09577 + 0.0222914 * T - 1.04342e-4 * T * T);
}

double TRefrigR729::CondBubT(double T) const
{
    if (T < FTMIN || T > FTCK) {
        return NotDefValue;
    }
    if (T < 120.0) {
        return 0.28425 - 0.001736 * T - 1.998e-6 * T * T;
    }
    // From 120 K: fitted to reference saturated-liquid conductivities from
    // 120 to 131.5 K; largest deviation -2.42 %. At 120 K it gives 0.0707
    // W/(m K) against 0.0472 W/(m K) from below (+50 %: the reference lies
    // there, 0.0714); above 131.5 K the reference's critical enhancement is
    // not followed.
    return Cubic(T, -46.388753192869814, 1.1248666548504886, -0.0090646919389156446, 2.430961152019459e-05);
}

double TRefrigR729::MuGasTP(double T, double P) const
{
    if (T < 80.0) {
        return NotDefValue;
    }
    const double mu0 = 1e-6 * RootOverInverseCubic(T, 0.671692, 85.22974, -2111.475, 106417.0);
    const double musv =
        T >= 105.0 ? 0.001 * (0.27642 - 0.00485119 * T + 2.19199e-5 * T * T) : 0.001 * (1e-4 * T - 0.0025);
    return GasTransportValue(*this, T, P, mu0, musv, Line::LinearInLnP);
}

double TRefrigR729::CondGasTP(double T, double P) const
{
    if (T < 60.0 || T > 1000.0) {
        return NotDefValue;
    }
    if (T < 80.0) {
        return AirVapourConductivity(T);
    }
    double k0 = 0.0;
    if (T < 300.0) {
        k0 = RootOverInverseCubic(T, 385.859, 91144.0, -2686670.0, 5.52604e7);
    } else if (T < 600.0) {
        k0 = RootOverInverseCubic(T, 328.052, 167320.0, -3.02953e7, 3.05862e9);
    } else {
        k0 = RootOverInverseCubic(T, 539.544, -332903.0, 3.59756e8, -9.67202e10);
    }
    return GasTransportValue(*this, T, P, k0, AirVapourConductivity(T), Line::LinearInP);
}

} // namespace glacimo
