/*
 * Evaluates pressure, enthalpy and entropy from one equation explicit in temperature and density,
 * and saturation values from separate series. HTV and STV add an ideal-gas integral from FTRef to
 * the residual part, which is the pressure equation integrated over density from zero. A changed
 * pressure term therefore needs its counterpart in both, or the three properties no longer belong
 * to one fluid.
 */
#include "refrigerants/bases/ReynoldsEquationPTV2.h"

#include "base/CheckedMath.h"
#include "refrigerants/bases/PositiveState.h"
#include "refrigerants/model/ReynoldsSaturationSeries.h"

#include <cmath>

namespace glacimo {

double TReynoldsEquationPTV2::PTV(double T, double V, std::uint8_t) const
{
    CheckPositiveState(T, V, "TReynoldsEquationPTV2", "PTV");
    const double rho = 1.0 / V;
    const double rho2 = rho * rho;
    const double rho3 = rho2 * rho;
    const double T2 = T * T;
    const double E = std::exp(-Gamma * rho2);
    const double P = rho * RGAS * T + rho2 * (B0 * RGAS * T - A0 - C0 / T2 + D0 / (T2 * T) - E0 / (T2 * T2)) +
                     rho3 * (b * RGAS * T - a - d / T) + Alfa * rho3 * rho3 * (a + d / T) +
                     (c * rho3 / T2) * (1.0 + Gamma * rho2) * E;
    return CheckedFinite(P, "TReynoldsEquationPTV2.PTV");
}

double TReynoldsEquationPTV2::HTV(double T, double V, std::uint8_t) const
{
    CheckPositiveState(T, V, "TReynoldsEquationPTV2", "HTV");
    // The flow-work part P V needs the full pressure, including the ideal-gas part.
    const double P = PTV(T, V, 1);
    const double rho = 1.0 / V;
    const double rho2 = rho * rho;
    const double T2 = T * T;
    const double E = std::exp(-Gamma * rho2);
    // Integral of r e^(-gamma r^2) (1 + gamma r^2) over the density.
    const double Q = 1.0 / Gamma - E * (rho2 / 2.0 + 1.0 / Gamma);
    // A pressure term in T^k enters with the factor 1 - k: C0/T^2 gives 3, D0/T^3 gives 4, and the
    // B0 and b terms, linear in T, drop out.
    const double U = rho * (-A0 - 3.0 * C0 / T2 + 4.0 * D0 / (T2 * T) - 5.0 * E0 / (T2 * T2)) +
                     (rho2 / 2.0) * (-a - 2.0 * d / T) + (Alfa / 5.0) * (a + 2.0 * d / T) * rho2 * rho2 * rho +
                     (3.0 * c / T2) * Q;
    // Integral of the ideal-gas cv from FTRef to T.
    const double Tr = FTRef;
    // G[0] belongs to the 1/T term of the heat capacity, hence the logarithm.
    double I1 = G[0] * CheckedLn(T / Tr);
    double Tk = 1.0;
    double Trk = 1.0;
    for (int k = 2; k <= 6; ++k) {
        // The powers are raised before use, so k = 2 adds G[1] (T - Tr) and k = 6 adds G[5] (T^5 -
        // Tr^5)/5.
        Tk *= T;
        Trk *= Tr;
        I1 += G[k - 1] * (Tk - Trk) / (k - 1);
    }
    return CheckedFinite(FH0 + FHRef + P * V + I1 + U, "TReynoldsEquationPTV2.HTV");
}

double TReynoldsEquationPTV2::STV(double T, double V, std::uint8_t) const
{
    CheckPositiveState(T, V, "TReynoldsEquationPTV2", "STV");
    const double rho = 1.0 / V;
    const double rho2 = rho * rho;
    const double T2 = T * T;
    const double T3 = T2 * T;
    const double E = std::exp(-Gamma * rho2);
    const double Q = 1.0 / Gamma - E * (rho2 / 2.0 + 1.0 / Gamma);
    // Here a term in T^k enters with -k T^(k-1), so the terms free of T, A0 and a, drop out.
    const double S = -rho * (RGAS * B0 + 2.0 * C0 / T3 - 3.0 * D0 / (T3 * T) + 4.0 * E0 / (T3 * T2)) -
                     (rho2 / 2.0) * (RGAS * b + d / T2) + (Alfa / 5.0) * (d / T2) * rho2 * rho2 * rho +
                     (2.0 * c / T3) * Q;
    // Integral of the ideal-gas cv/T from FTRef to T.
    const double Tr = FTRef;
    // After division by T the first two terms integrate to 1/T and ln T; the loop starts at k = 3
    // with G[2] (T - Tr).
    double I2 = -G[0] * (1.0 / T - 1.0 / Tr) + G[1] * CheckedLn(T / Tr);
    double Tk = 1.0;
    double Trk = 1.0;
    for (int k = 3; k <= 6; ++k) {
        Tk *= T;
        Trk *= Tr;
        I2 += G[k - 1] * (Tk - Trk) / (k - 2);
    }
    // The logarithm is the ideal-gas volume part, which vanishes at a density of 1 kg/m3.
    return CheckedFinite(FS0 + FSRef + I2 - RGAS * CheckedLn(rho) + S, "TReynoldsEquationPTV2.STV");
}

double TReynoldsEquationPTV2::PDewT(double T) const
{
    return ReynoldsVapourPressure(FS, TP, FTCK, FPCK, T);
}

double TReynoldsEquationPTV2::DPDewDT(double T) const
{
    return ReynoldsVapourPressureSlope(FS, TP, FTCK, FPCK, T);
}

double TReynoldsEquationPTV2::VBubT(double T) const
{
    return ReynoldsLiquidVolume(DL, FTCK, T);
}

} // namespace glacimo
