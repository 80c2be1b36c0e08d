/*
 * Supplies the CO2 data and correlations on top of an inherited equation-of-state model. The
 * constructor fills the inherited constants and coefficient arrays, and the ideal-gas functions
 * read G and FTRef from there. The two gas transport functions join a low-pressure fit to a
 * saturated-vapour fit and take the vapour pressure from PDewT, so they need the completed
 * coefficient set. The liquid, surface-tension and gas-cooler functions are polynomials in one
 * variable.
 */
#include "refrigerants/r744/RefrigR744.h"

#include "base/CheckedMath.h"
#include "base/UnitConversions.h"

#include <cmath>

namespace glacimo {

TRefrigR744::TRefrigR744()
{
    FInternalNumber = kInternalNumber;
    FTCK = 304.21;
    FPCK = 7383400.0;
    FVCK = 0.002155172;
    FRMOL = 44.01;
    FTMIN = 216.58;
    FTMax = 1273.15;
    FPMax = 2e7;
    // Lower limit of both integrals in c0Integral, which are therefore zero at this temperature.
    // FHRef and FSRef belong to this value: moving it alone shifts h and s by a constant.
    FTRef = 216.54;
    // Offsets that put the saturated liquid at 273.15 K at h = 200 kJ/kg and
    // s = 1 kJ/(kg K) before any reference-state choice.
    FHRef = 400115.1174720;
    FSRef = 2653.2647256;
    FGWP = 1.0;
    FGWP_20 = 1.0;
    FChemicalType = TRefCompositionSet{};
    FSafetyLevel = TRefSafety::A1;
    FRefTer = "Reynolds, W. C.: Thermodynamic Properties in SI. Graphs, tables and "
              "computational equations for forty substances. Department of Mechanical "
              "Engineering, Stanford University, 1979.";
    FRefFys = "Correlations of the viscosity and thermal conductivity of carbon dioxide "
              "fitted to published property tables, with saturated-vapour corrections.";
    FRefGwp = "IPCC Fifth Assessment Report (AR5), Working Group I, Chapter 8, "
              "Table 8.A.1, 2013.";

    // Pressure equation (SI; T in K, rho in kg/m3).
    A = {0.22488558, -137.17965,    -14430.214,     -2963049.1,    -206060390.0,  4.5554393e-05, 0.07704284,
         40.602371,  4.0029509e-07, -0.00039436077, 1.2115286e-10, 1.0783386e-07, 4.3962336e-11, -36505.545,
         19490511.0, -2918671800.0, 0.024358627,    -37.54653,     11898.141};
    Gamma = 5e-06;
    FS = {-6.541261, -0.27914636, -3.4716202, -3.4989637, -19.770948, 139.22839, -276.70389, -7051.0251};
    Tp = 250.0;
    DL = {464.00009, 679.38129, 1477.6836, -3126.7676, 3639.7656, -1343.7098};
    // Ideal-gas heat capacity c0 = G1/T + G2 + G3 T + G4 T^2 + G5 T^3 + G6 T^4.
    G = {8726.361, 184.004, 1.914025, -0.001667825, 7.30595e-07, -1.25529e-10, 0.0, 0.0};
    // Gives 8314.3 / 44.01 = 188.92 J/(kg K), so FRMOL has to be set first.
    RGas = 8314.3 / FRMOL;
    CoefficientsFilled();

    // Start values of the property diagrams, as stored for a client.
    FInitDiagramVals.PInitMin = 10;
    FInitDiagramVals.PInitMax = 150;
    FInitDiagramVals.TInitMax = 200;
    FInitDiagramVals.TInitStep = 10;
    FInitDiagramVals.TInitNumInt = 10;
    FInitDiagramVals.SInitStep = 50;
    FInitDiagramVals.HInitStep = 20;
    FInitDiagramVals.HInitNumInt = 20;
    FInitDiagramVals.HInitNul = 0;
    FInitDiagramVals.NumIsochorInit = 12;
    FInitDiagramVals.XDistInit = 0.1;
    FInitDiagramVals.OnlySupHeatInit = false;

    FInitDiagramValsTs.PInitMax = 120;
    FInitDiagramValsTs.TInitMin = -20;
    FInitDiagramValsTs.TInitMax = 100;
    FInitDiagramValsTs.TInitNumInt = 20;
    FInitDiagramValsTs.VInitMinFac = 1;
    FInitDiagramValsTs.HInitStep = 20;
    FInitDiagramValsTs.SInitStep = 100;
    FInitDiagramValsTs.SInitNumInt = 100;
    FInitDiagramValsTs.SInitNul = 0;
    FInitDiagramValsTs.NumIsochorInit = 2;
    FInitDiagramValsTs.NumIsobarInit = 10;
    FInitDiagramValsTs.XDistInit = 0.1;

    FInitDiagramValsHs.HInitStep = 20;
    FInitDiagramValsHs.HInitNumInt = 20;
    FInitDiagramValsHs.PInitMax = 200;
    FInitDiagramValsHs.PInitMin = 5.5;
    FInitDiagramValsHs.TInitMax = 150;
    FInitDiagramValsHs.TInitNumInt = 25;
    FInitDiagramValsHs.VInitMinFac = 4;
    FInitDiagramValsHs.SInitStep = 50;
    FInitDiagramValsHs.SInitNumInt = 100;
    FInitDiagramValsHs.SInitNul = 0;
    FInitDiagramValsHs.NumIsochorInit = 12;
    FInitDiagramValsHs.NumIsobarInit = 4;
    FInitDiagramValsHs.XDistInit = 0.1;
    FInitDiagramValsHs.XMaxInit = 98;
    FInitDiagramValsHs.InitFocusSupHeat = true;
}

double TRefrigR744::c0Integral(double T, std::uint8_t Mode) const
{
    const double T0 = FTRef;
    const double lnRatio = CheckedLn(T / T0);
    if (Mode == 1) {
        // Integral of c0: G1 ln(T/T0) + sum_{k=2..6} G_k/(k-1) (T^(k-1) - T0^(k-1)).
        double sum = G[0] * lnRatio;
        double Tk = 1.0;
        double T0k = 1.0;
        for (int k = 2; k <= 6; ++k) {
            // At step k the running product is T^(k-1), and G[k - 1] is G_k because the array
            // counts from zero. For T = T0 + 100 the step k = 2 adds 184.004 * 100 = 18400.4 J/kg.
            Tk *= T;
            T0k *= T0;
            sum += G[k - 1] / (k - 1) * (Tk - T0k);
        }
        return sum;
    }
    // Integral of c0/T: G2 ln(T/T0) - G1 (1/T - 1/T0)
    //                   + sum_{k=3..6} G_k/(k-2) (T^(k-2) - T0^(k-2)).
    double sum = G[1] * lnRatio - G[0] * (1.0 / T - 1.0 / T0);
    double Tk = 1.0;
    double T0k = 1.0;
    for (int k = 3; k <= 6; ++k) {
        // The powers lag one behind those of Mode 1: step k = 3 multiplies G3 by T - T0, which is
        // 191.4 J/(kg K) at 100 K above T0.
        Tk *= T;
        T0k *= T0;
        sum += G[k - 1] / (k - 2) * (Tk - T0k);
    }
    return sum;
}

double TRefrigR744::HeatCapacity0(double T) const
{
    // Horner form with G1/T added apart, so T must not be zero. At 300 K the sum is about 655.9
    // J/(kg K), the level of the constant-volume heat capacity of CO2; the constant-pressure one
    // is higher by RGas.
    return G[0] / T + G[1] + T * (G[2] + T * (G[3] + T * (G[4] + T * G[5])));
}

// ---- Transport properties

double TRefrigR744::MuBubT(double T) const
{
    // The cubic gives mPa s. Its terms nearly cancel: at 273.15 K values between 14 and 45 leave
    // only about 0.098 (9.8e-5 Pa s), so the coefficients need all their digits.
    return (15.332896 - 0.1642056 * T + 0.00059350117 * T * T - 7.1950272e-7 * T * T * T) / 1000.0;
}

double TRefrigR744::MuGasTP(double T, double P) const
{
    const double T2 = T * T;
    const double sqrtT = CheckedSqrt(T);
    const double muGas = T > 500.0
                             ? CheckedDiv(sqrtT, 158.228 / T + 0.63901 - 848.31 / T2) * 1e-6
                             : CheckedDiv(sqrtT, 144.833 / T + 0.64883 + 5559.13 / T2 - 1029337.0 / (T2 * T)) * 1e-6;
    // From the critical temperature up there is no saturated vapour to refer to, so P has no
    // influence and PDewT is not called.
    if (T >= FTCK) {
        return muGas;
    }
    // Below the critical temperature: a straight line through the saturated
    // vapour (Ps, muSatVap) and the low-pressure gas (1 bar, muGas).
    const double Ps = PDewT(T);
    const double muSatVap = (0.00691154 * T - 0.5576 - 2.81036e-5 * T2 + 3.83723e-8 * T2 * T) * 0.001;
    // P = Ps returns muSatVap and P = 1 bar returns muGas; outside that span the line
    // extrapolates. The vapour pressure of CO2 stays above 5 bar down to its triple point, near
    // FTMIN, which keeps the divisor away from zero.
    return muSatVap + CheckedDiv(muSatVap - muGas, Ps - PaPerBar) * (P - Ps);
}

double TRefrigR744::CondBubT(double T) const
{
    return 0.77501 - 0.00542169 * T + 1.77897e-5 * T * T - 2.50323e-8 * T * T * T;
}

double TRefrigR744::CondGasTP(double T, double P) const
{
    // The fit works in degrees Rankine shifted to Fahrenheit-like values.
    const double y = 1.8 * T - 457.67;
    double k = 0.0;
    // The limits 100 and 500 correspond to about 309.8 K and 532.0 K. The coldest branch uses x,
    // which is practically 1.8 T, and the fits nearly meet at the first limit: k is 10.05 from x
    // and 10.10 from y.
    if (y < 100.0) {
        const double x = 1.8 * T - 0.0005;
        k = CheckedDiv(CheckedSqrt(x), 1559.05 / x - 0.12812 - 99028.2 / (x * x));
    } else if (y < 500.0) {
        k = CheckedDiv(CheckedSqrt(y), 105.739 / y + 0.97627 - 19793.2 / (y * y) + 936092.0 / (y * y * y));
    } else {
        k = CheckedDiv(CheckedSqrt(y), 1.03025 - 369.806 / y + 405666.0 / (y * y) - 1.00877e8 / (y * y * y));
    }
    const double kGas = k * 1.72958 / 1000.0;
    if (T >= FTCK) {
        return kGas;
    }
    // The denominator reaches zero near 310.8 K, so this fit depends on the return above for
    // temperatures from FTCK up.
    const double kSatVap =
        (3.162260317 - 0.001882066 * T - 2.52625e-5 * T * T) / (1.0 - 0.005756698 * T + 8.17013e-6 * T * T) / 1000.0;
    const double Ps = PDewT(T);
    return kSatVap + CheckedDiv(kSatVap - kGas, Ps - PaPerBar) * (P - Ps);
}

double TRefrigR744::SigmaBubT(double T)
{
    const double t = KelvinToCelsius(T);
    return ((4.81837027e-9 * t + 7.84492264e-7) * t - 0.000172716603) * t + 0.00432960701;
}

// ---- Gas-cooler functions

double TRefrigR744::GetGasCoolerPseudoTc(double Pgc) const
{
    const double p = PaToBar(Pgc);
    // At 100 bar this is -17.06 + 81.65 - 19.64 = 44.95 degrees Celsius, or 318.10 K. The parabola
    // peaks near 239 bar and falls beyond it.
    return CelsiusToKelvin(-0.00170628331 * p * p + 0.816516013 * p - 19.6376911);
}

double TRefrigR744::GetGasCoolerPseudoPc(double TcPseudo) const
{
    const double T = TcPseudo;
    // Works in K and Pa directly. For 318.10 K it gives about 99.99 bar, close to the 100 bar from
    // which GetGasCoolerPseudoTc yields that temperature.
    return 1654.8954654498 * T * T - 837140.961831056 * T + 108838220.423309;
}

} // namespace glacimo
