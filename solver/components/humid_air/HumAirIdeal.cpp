#include "components/humid_air/HumAirIdeal.h"

#include "base/CheckedMath.h"
#include "base/SolverErrors.h"
#include "base/UnitConversions.h"

#include <cmath>

namespace glacimo {
namespace {

//! Total pressure of the moist air. Units: Pa.
constexpr double P = 101350.0;
//! Ratio of the gas constants of dry air and water vapour. Units: 1.
constexpr double Eps = 0.62198;
//! Gas constant of dry air. Units: J/(kg K).
constexpr double RDryAir = 287.1;
//! Gas constant of water vapour. Units: J/(kg K).
constexpr double RVapour = 461.5;
//! Specific heat of dry air. Units: J/(kg K).
constexpr double CpAir = 1006.0;
//! Specific heat of water vapour. Units: J/(kg K).
constexpr double CpVapour = 1860.0;
//! Heat of vaporisation at 0 °C. Units: J/kg.
constexpr double R0 = 2.5e6;
//! Specific heat of liquid water fog. Units: J/(kg K).
constexpr double CpWater = 4200.0;
//! Specific heat of ice fog. Units: J/(kg K).
constexpr double CpIce = 2100.0;
//! Heat of fusion. Units: J/kg.
constexpr double HFusion = 333400.0;
//! Saturation-pressure equation ln Pws = A − B / (T − C), Pws in Pa, T in K;
//! one curve over water and ice.
constexpr double A = 23.5771;
constexpr double B = 4042.9;
constexpr double C = 37.58;
//! B + A C: the numerator constant of the closed inversion in TSatW. Units: K.
constexpr double BPlusAC = 4928.927418;
//! ln of the saturation pressure at 273.15 K: the fallback of PgSatT.
constexpr double LnPgSatAtZeroC = 6.4148976822176;

//! Fitted saturation line W(I), I in J/kg; approximate inverse of ISatW over
//! the air-conditioning range, coefficients of increasing order.
constexpr double WSatICoeffs[6] = {0.002405253944527655,   1.284901669205785e-07, 2.00840630465091e-12,
                                   -1.078444326520863e-17, 3.114836926567182e-23, -3.622002641986831e-29};

//! Stop test of the Newton iteration in TIW. Units: J/kg.
constexpr double TIWTolerance = 0.001;
constexpr int TIWMaxSteps = 50;
//! Steps of TIW damped to a fifth, so the first steps from 20 °C do not
//! overshoot into the ice region.
constexpr int TIWDampedSteps = 5;
constexpr double TIWDamping = 0.2;
//! Fixed-point iteration of TwbIW: stop test (K) and most passes.
constexpr double TwbTolerance = 1e-6;
constexpr int TwbMaxPasses = 50;

} // namespace

double TkemHumAirIdeal::PgW(double W) const
{
    return CheckedDiv(P * W, Eps + W);
}

double TkemHumAirIdeal::PgSatT(double T) const
{
    // The guard keeps callers that pass a nonsense temperature (at the pole
    // of the equation, not a number) on a defined value: that of 0 °C.
    try {
        return CheckedExp(A - CheckedDiv(B, T - C));
    } catch (...) {
        return std::exp(LnPgSatAtZeroC);
    }
}

double TkemHumAirIdeal::RhoDryTW(double T, double W) const
{
    return CheckedDiv(P - PgW(W), RDryAir * T);
}

double TkemHumAirIdeal::RhoWetTW(double T, double W) const
{
    return CheckedDiv(1.0 + W, Eps + W) * CheckedDiv(P, RVapour * T);
}

double TkemHumAirIdeal::CpWetW(double W) const
{
    return CpAir + CpVapour * W;
}

double TkemHumAirIdeal::WSatT(double T) const
{
    const double pws = PgSatT(T);
    return CheckedDiv(Eps * pws, P - pws);
}

double TkemHumAirIdeal::WSatI(double I) const
{
    double w = WSatICoeffs[5];
    for (int k = 4; k >= 0; --k)
        w = w * I + WSatICoeffs[k];
    return w;
}

double TkemHumAirIdeal::ISatW(double W) const
{
    return (CpAir + CpVapour * W) * KelvinToCelsius(TSatW(W)) + R0 * W;
}

double TkemHumAirIdeal::TSatW(double W) const
{
    const double L = CheckedLn(CheckedDiv(P * W, Eps + W));
    return CheckedDiv(BPlusAC - C * L, A - L);
}

double TkemHumAirIdeal::TdewW(double W) const
{
    return C - CheckedDiv(B, CheckedLn(PgW(W)) - A);
}

double TkemHumAirIdeal::WTDew(double TDew) const
{
    const double pw = CheckedExp(A - CheckedDiv(B, TDew - C));
    return CheckedDiv(Eps * pw, P - pw);
}

double TkemHumAirIdeal::RHTW(double T, double W) const
{
    return CheckedDiv(P * W, (Eps + W) * PgSatT(T));
}

double TkemHumAirIdeal::TRHW(double RH, double W) const
{
    return C - CheckedDiv(B, CheckedLn(CheckedDiv(P * W, (Eps + W) * RH)) - A);
}

double TkemHumAirIdeal::WTRH(double T, double RH) const
{
    const double a = PgSatT(T) * RH;
    return CheckedDiv(Eps * a, P - a);
}

double TkemHumAirIdeal::ITW(double T, double W) const
{
    const double t = KelvinToCelsius(T);
    const double ws = WSatT(T);
    if (W <= ws)
        return t * (CpAir + CpVapour * W) + R0 * W;
    // Fog: the air is saturated and the water beyond saturation is carried
    // as ice (below 0 °C, with its heat of fusion) or as liquid.
    const double fog = t < 0.0 ? (CpIce * t - HFusion) * (W - ws) : CpWater * (W - ws);
    return ws * (CpVapour * t + R0) + CpAir * t + fog;
}

double TkemHumAirIdeal::ITRH(double T, double RH) const
{
    return ITW(T, WTRH(T, RH));
}

void TkemHumAirIdeal::IWTRH(double T, double RH, double& I, double& w) const
{
    w = WTRH(T, RH);
    I = ITW(T, w);
}

void TkemHumAirIdeal::IWsatT(double T, double& I, double& w) const
{
    w = WSatT(T);
    I = ISatW(w);
}

double TkemHumAirIdeal::hWater(double T) const
{
    if (T < T0C)
        return (3.8936886 * T - 4.52650525) * T - 622233.897;
    return (4221.47026 - 0.0616181594 * T) * T - 1148315.24;
}

double TkemHumAirIdeal::WTI(double T, double I) const
{
    const double t = KelvinToCelsius(T);
    const double ws = WSatT(T);
    const double is = ITW(T, ws);
    if (I <= is)
        return CheckedDiv(I - CpAir * t, R0 + CpVapour * t);
    if (t >= 0.0)
        return ws + (I - is) / CpWater;
    return ws + CheckedDiv(I - is, CpIce * t - HFusion);
}

double TkemHumAirIdeal::RHTI(double T, double I) const
{
    return RHTW(T, WTI(T, I));
}

double TkemHumAirIdeal::TIW(double I, double W) const
{
    const double is = ITW(TSatW(W), W);
    if (I >= is)
        return CelsiusToKelvin(CheckedDiv(I - R0 * W, CpAir + CpVapour * W));
    const TSlopeFunction slope =
        I >= ITW(273.15001, W) ? &TkemHumAirIdeal::DITDTWaterFog : &TkemHumAirIdeal::DITDTIceFog;
    return SolveTIW(I, W, slope, 293.15);
}

double TkemHumAirIdeal::SolveTIW(double I, double W, TSlopeFunction Slope, double TStart) const
{
    double T = TStart;
    for (int k = 0;; ++k) {
        const double ik = ITW(T, W);
        if (std::fabs(ik - I) <= TIWTolerance || k >= TIWMaxSteps)
            return T;
        const double f = k < TIWDampedSteps ? TIWDamping : 1.0;
        T += f * CheckedDiv(I - ik, (this->*Slope)(T, W));
    }
}

double TkemHumAirIdeal::DWsDT(double T) const
{
    const double pws = PgSatT(T);
    const double dT = T - C;
    const double dp = P - pws;
    return CheckedDiv(Eps * P * B * pws, dT * dT * dp * dp);
}

double TkemHumAirIdeal::DITDTWaterFog(double T, double W) const
{
    const double t = KelvinToCelsius(T);
    return CpAir + CpVapour * WSatT(T) + (CpVapour * t + R0 - CpWater) * DWsDT(T);
}

double TkemHumAirIdeal::DITDTIceFog(double T, double W) const
{
    const double t = KelvinToCelsius(T);
    const double ws = WSatT(T);
    return CpAir + CpVapour * ws + CpIce * (W - ws) + (CpVapour * t + R0 - CpIce * t + HFusion) * DWsDT(T);
}

double TkemHumAirIdeal::TwbIW(double I, double W) const
{
    // The wet bulb is where saturated air holds the enthalpy of the air plus
    // that of the water evaporated into it at the wet-bulb temperature.
    double t = KelvinToCelsius(TSatW(WSatI(I)));
    for (int pass = 0; pass < TwbMaxPasses; ++pass) {
        const double next = KelvinToCelsius(TSatW(WSatI(I + (WSatT(CelsiusToKelvin(t)) - W) * CpWater * t)));
        if (std::fabs(next - t) < TwbTolerance)
            return CelsiusToKelvin(next);
        t = next;
    }
    throw ESolverError("Error Message");
}

double TkemHumAirIdeal::TwbTRH(double T, double RH) const
{
    double I = 0.0;
    double w = 0.0;
    IWTRH(T, RH, I, w);
    return TwbIW(I, w);
}

double TkemHumAirIdeal::RHTdryTwb(double Tdry, double Twb) const
{
    // Psychrometer equation with a Magnus saturation pressure in hPa.
    const auto E = [](double x) { return 6.112 * CheckedExp(CheckedDiv(17.502 * x, 240.97 + x)); };
    const double td = KelvinToCelsius(Tdry);
    const double tw = KelvinToCelsius(Twb);
    return 100.0 * CheckedDiv(E(tw) - (1.0 + 0.00115 * tw) * 0.6687451584 * (Tdry - Twb), E(td));
}

} // namespace glacimo
