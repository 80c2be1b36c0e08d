/*
 * Evaluates two refrigerants from unrelated equations of state. R152a turns v into a molar volume
 * through FRMOL, calculates in MPa and kJ/kmol and converts back, while R717 works with the
 * reduced density FVCK / V and temperature T / FTCK. In both, HTV takes its pressure from PTV, and
 * enthalpy and entropy use the analytic integrals of the same pressure equation, so a changed
 * coefficient acts on all three. The molar mass, critical constants and reference levels must be
 * set beforehand. R717 blends two gas transport values over pressure; R152a returns NotDefValue
 * for gas transport.
 */
#include "refrigerants/catalogue/OwnEquationMembers.h"

#include "base/CheckedMath.h"
#include "base/UnitConversions.h"
#include "refrigerants/bases/PositiveState.h"
#include "refrigerants/catalogue/GasTransportLine.h"

#include <cmath>

// R152a (molar virial form truncated after the third coefficient) and R717
// (reduced equation of the Benedict-Webb-Rubin type). T in K, P in Pa,
// v in m3/kg.

namespace glacimo {

namespace {

// ---- R152a: MPa, m3/kmol, kJ/kmol.
constexpr double kR152aR = 0.00831412155; // MPa m3/(kmol K)
// Each virial term is (A + B T) / vm^n. At 300 K the second is -2.492595 + 1.340652 = -1.151943,
// so it lowers the pressure below the ideal-gas value.
constexpr double kR152aA2 = -2.492595;
constexpr double kR152aB2 = 0.0044688403331;
constexpr double kR152aA3 = 0.350458857;
constexpr double kR152aB3 = -0.0007874096667;

// ---- R717: reduced coefficients.
constexpr double kN[10] = {-5.0420969, 2.1518441, -2.0263398, -1.0331007, -0.98753174,
                           1.2179486,  1.9041669, -1.1754653, 2.207015,   0.013864372};
// Takes the place of R Tc / (Pc Vc), the reciprocal of the critical compressibility, so that the
// first term of the pressure is the ideal-gas law.
constexpr double kR717Z = 4.080162;
constexpr double kR717Gamma = 1.1;

} // namespace

// ---- R152a

double TRefrigR152a::PTV(double T, double V, std::uint8_t) const
{
    // Any arithmetic failure inside this equation is an undefined pressure.
    try {
        CheckPositiveState(T, V, "TRefrigR152a", "PTV");
        const double vm = FRMOL * V;
        const double P_MPa =
            kR152aR * T / vm + (kR152aA2 + kR152aB2 * T) / (vm * vm) + (kR152aA3 + kR152aB3 * T) / (vm * vm * vm);
        return CheckedFinite(1e6 * P_MPa, "TRefrigR152a.PTV");
    } catch (const EMathError&) {
        return NotDefValue;
    }
}

double TRefrigR152a::HTV(double T, double V, std::uint8_t) const
{
    const double P = PTV(T, V, 1);
    // PTV reports failure as a value and not as an exception, so it must be tested before it
    // enters the sum.
    if (P == NotDefValue) {
        return NotDefValue;
    }
    const double vm = FRMOL * V;
    const double T2 = T * T;
    // Integral of cv, which is about 60.4 kJ/(kmol K) at 300 K.
    const double Icv = 0.3616072883 * T2 / 2.0 - 0.001114680668 * T2 * T / 3.0 + 2.606119688e-6 * T2 * T2 / 4.0 -
                       2.235961702e-9 * T2 * T2 * T / 5.0;
    // The A coefficients alone appear in the last part because contributions to P that are linear
    // in T cancel in T dP/dT - P. The factor 1000 turns MPa m3 into kJ.
    const double h_kJkmol =
        Icv + 1000.0 * (P / 1e6) * vm + 1000.0 * (kR152aA2 / vm + kR152aA3 / (2.0 * vm * vm)) + FHRef;
    return CheckedFinite(1000.0 * h_kJkmol / FRMOL + FH0, "TRefrigR152a.HTV");
}

double TRefrigR152a::STV(double T, double V, std::uint8_t) const
{
    // STV does not go through PTV and so checks the state itself. It has no catch, so an error
    // leaves the method as an exception.
    CheckPositiveState(T, V, "TRefrigR152a", "STV");
    const double vm = FRMOL * V;
    const double IcvT = 0.3616072883 * T - 0.001114680668 * T * T / 2.0 + 2.606119688e-6 * T * T * T / 3.0 -
                        2.235961702e-9 * T * T * T * T / 4.0;
    // Entropy needs dP/dT, which leaves the gas constant and the B coefficients. 8.31412155 is
    // 1000 * kR152aR.
    const double s_kJkmolK =
        IcvT + 8.31412155 * CheckedLn(vm) - 1000.0 * (kR152aB2 / vm + kR152aB3 / (2.0 * vm * vm)) + FSRef;
    return CheckedFinite(1000.0 * s_kJkmolK / FRMOL + FS0, "TRefrigR152a.STV");
}

double TRefrigR152a::PDewT(double T) const
{
    // A base-10 correlation in MPa: at 300 K the exponent is 3.60342 - 3.80317 = -0.19975, giving
    // 0.631 MPa.
    return 1e6 * CheckedExp(std::log(10.0) * (3.6034174691 - 1140.95 / T));
}

double TRefrigR152a::DPDewDT(double T) const
{
    // Exact derivative of PDewT, sharing its 1140.95; about 18.4 kPa/K at 300 K.
    return std::log(10.0) * PDewT(T) * 1140.95 / (T * T);
}

double TRefrigR152a::VBubT(double T) const
{
    // The negative powers of x below grow without bound as T approaches FTCK, so the series is cut
    // off before that.
    if (T > 371.15) {
        return NotDefValue;
    }
    const double x = 1.0 - T / FTCK;
    const double y = Power(x, -1.0 / 3.0);
    const double z = Power(x, 1.0 / 3.0);
    const double y2 = y * y;
    const double y4 = y2 * y2;
    const double y6 = y4 * y2;
    const double y8 = y4 * y4;
    const double z4 = z * z * z * z;
    const double z12 = z4 * z4 * z4;
    // The powers of x are -1/3, -2, -8/3, -3, -10/3, 1/3, 4 and 13/3, built by multiplication from
    // the two cube roots.
    const double rhor = 0.216819303 * y - 0.001246643944 * y6 + 0.0004507340845 * y8 - 0.0001603503399 * y8 * y +
                        1.666665442e-5 * y8 * y2 + 3.464116238 * z + 1.880454859 * z12 - 1.80065728 * z12 * z;
    // 0.18096 m3/kmol is the critical molar volume.
    return CheckedDiv(0.18096, rhor * FRMOL);
}

double TRefrigR152a::MuBubT(double T) const
{
    return std::exp(753.013 / T - 4.28224) / 1000.0;
}
double TRefrigR152a::CondBubT(double T) const
{
    return 0.1165 - 0.000497 * KelvinToCelsius(T);
}
double TRefrigR152a::MuGasTP(double, double) const
{
    return NotDefValue;
}
double TRefrigR152a::CondGasTP(double, double) const
{
    return NotDefValue;
}

// ---- R717

double TRefrigR717::PTV(double T, double V, std::uint8_t) const
{
    CheckPositiveState(T, V, "TRefrigR717", "PTV");
    // Reduced density, 1 at the critical volume. With d = 1 and Tr = 1 the terms below add to
    // 4.08016 - 5.94969 + 2.13458 + 0.72108 + 0.01386 = 1.0000, so P is FPCK there.
    const double d = FVCK / V;
    const double d2 = d * d;
    const double Tr = T / FTCK;
    const double Tr2 = Tr * Tr;
    const double P =
        FPCK * (kR717Z * Tr * d + (kN[0] + kN[1] * Tr + kN[2] / Tr2 + kN[3] / (Tr2 * Tr2)) * d2 +
                (kN[4] + kN[5] * Tr + kN[6] / Tr2) * d2 * d +
                (kN[7] / Tr2 + kN[8] / (Tr2 * Tr2)) * d2 * d * (1.0 + kR717Gamma * d2) * std::exp(-kR717Gamma * d2) +
                kN[9] * d2 * d2 * d2);
    return CheckedFinite(P, "TRefrigR717.PTV");
}

double TRefrigR717::HTV(double T, double V, std::uint8_t) const
{
    const double P = PTV(T, V, 1);
    const double R = 8314.3 / FRMOL / 1000.0;
    const double d = FVCK / V;
    const double d2 = d * d;
    const double Tr = T / FTCK;
    const double Tr2 = Tr * Tr;
    const double Ih = (1.86926 - R) * T + 0.000115645 * T * T / 2.0 + 2.19428e-6 * T * T * T / 3.0;
    // Terms in 1/Tr^2 gain a factor 3 and those in 1/Tr^4 a factor 5, from f - Tr f'. Terms linear
    // in Tr vanish, which is why kN[1] and kN[5] are absent.
    const double hr = d * (kN[0] + 3.0 * kN[2] / Tr2 + 5.0 * kN[3] / (Tr2 * Tr2)) +
                      (d2 / 2.0) * (kN[4] + 3.0 * kN[6] / Tr2) +
                      (1.0 - std::exp(-kR717Gamma * d2) * (1.0 + kR717Gamma * d2 / 2.0)) *
                          (3.0 * kN[7] / Tr2 + 5.0 * kN[8] / (Tr2 * Tr2)) / kR717Gamma +
                      kN[9] * d2 * d2 * d / 5.0;
    // With kR717Z standing for R Tc / (Pc Vc), the first quotient times R FTCK is P v in kJ/kg.
    const double h_kJkg = Ih + R * FTCK * (P / (kR717Z * FPCK * d) + hr / kR717Z) + FHRef;
    return CheckedFinite(1000.0 * h_kJkg + FH0, "TRefrigR717.HTV");
}

double TRefrigR717::STV(double T, double V, std::uint8_t) const
{
    CheckPositiveState(T, V, "TRefrigR717", "STV");
    const double R = 8314.3 / FRMOL / 1000.0;
    const double d = FVCK / V;
    const double d2 = d * d;
    const double Tr = T / FTCK;
    const double Tr3 = Tr * Tr * Tr;
    // Built from -f' instead: a term linear in Tr leaves its negated coefficient, 1/Tr^2 gives
    // 2/Tr^3 and 1/Tr^4 gives 4/Tr^5. kN[0] and kN[9] have no temperature factor and drop out.
    const double sr = d * (-kN[1] + 2.0 * kN[2] / Tr3 + 4.0 * kN[3] / (Tr3 * Tr * Tr)) +
                      (d2 / 2.0) * (-kN[5] + 2.0 * kN[6] / Tr3) +
                      (2.0 / kR717Gamma) * (1.0 - std::exp(-kR717Gamma * d2) * (1.0 + kR717Gamma * d2 / 2.0)) *
                          (kN[7] / Tr3 + 2.0 * kN[8] / (Tr3 * Tr * Tr));
    const double s_kJkgK = R * (((1.86926 - R) / R) * CheckedLn(T) + (0.000115645 / R) * T +
                                (2.19428e-6 / (2.0 * R)) * T * T + CheckedLn(V) + sr / kR717Z) +
                           FSRef;
    return CheckedFinite(1000.0 * s_kJkgK + FS0, "TRefrigR717.STV");
}

double TRefrigR717::PDewT(double T) const
{
    const double Tr = T / FTCK;
    // At Tr = 1 the constants cancel to about 1e-6, so the curve ends at FPCK. The power 1.5 needs
    // Tr no greater than 1.
    return FPCK * CheckedExp(19.667984 - 11.079219 / Tr - 15.54993 * Tr + 9.114107 * Tr * Tr - 2.152941 * Tr * Tr * Tr +
                             1.81269 * Power(1.0 - Tr, 1.5) / Tr);
}

double TRefrigR717::DPDewDT(double T) const
{
    const double P = PDewT(T);
    const double Tr = T / FTCK;
    // Derivative with respect to Tr, divided by FTCK to make it per kelvin. 18.228214 and 6.458823
    // are 2 and 3 times coefficients of PDewT and must follow them.
    return (P / FTCK) * (-15.54993 + 11.079219 / (Tr * Tr) + 18.228214 * Tr - 6.458823 * Tr * Tr +
                         1.81269 * (-1.5 * Tr * Power(1.0 - Tr, 0.5) - Power(1.0 - Tr, 1.5)) / (Tr * Tr));
}

double TRefrigR717::VBubT(double T) const
{
    // The narrower limit is tested first, since the 0.35 K test would also accept it. A negative
    // distance, T above FTCK, gives the critical volume too.
    const double below = FTCK - T;
    if (below < 0.02) {
        return FVCK;
    }
    if (below < 0.35) {
        // Linear bridge from the series' last point to the critical volume.
        return (3.6555 + (T - 405.15) * (1000.0 * FVCK - 3.6555) / 0.35) / 1000.0;
    }
    static constexpr double d[5] = {1.615217, 1.807593, -1.401165, 0.991976, -0.03569048};
    const double x = 1.0 - T / FTCK;
    double sum = 1.0;
    for (int i = 1; i <= 5; ++i) {
        // Dividing by 3.0 keeps the exponents at 1/3, 2/3, 1, 4/3 and 5/3; integer division would
        // truncate them.
        sum += d[i - 1] * Power(x, i / 3.0);
    }
    return CheckedDiv(FVCK, sum);
}

double TRefrigR717::MuBubT(double T) const
{
    return std::exp(2614.41 / T - 7.9732 - 243288.0 / (T * T)) / 1000.0;
}

double TRefrigR717::CondBubT(double T) const
{
    return 1.1713 - 0.002315 * T;
}

double TRefrigR717::MuGasTP(double T, double P) const
{
    const double sT = std::sqrt(T);
    // The two fits nearly meet at 500 K, with denominators of 1.2685 and 1.2678.
    const double mu0 = T <= 500.0 ? 1e-6 * sT / (492.273 / T + 0.41986 - 34532.0 / (T * T) + 273559.0 / (T * T * T))
                                  : 1e-6 * sT / (481.745 / T + 0.43106 - 31700.0 / (T * T));
    // The saturated-vapour fits also join closely: at 350 K they give 0.01374 and 0.01375 mPa s.
    const double mus = T <= 350.0 ? 0.001 * (-0.00534835 + T * (0.00011418 + T * (-3.35825e-7 + T * 4.72675e-10)))
                                  : 0.001 * (-0.8064 + T * (0.00687245 + T * (-1.93571e-5 + T * 1.83333e-8)));
    return GasTransportValue(*this, T, P, mu0, mus, TGasTransportLine::LinearInP);
}

double TRefrigR717::CondGasTP(double T, double P) const
{
    const double T2 = T * T;
    const double k0 = T < 600.0 ? std::sqrt(T) / (162117.0 / T + 44.1058 + 30639400.0 / T2 - 5925790000.0 / (T2 * T))
                                : std::sqrt(T) / (140.701 - 37150.1 / T + 181028000.0 / T2 - 45013500000.0 / (T2 * T));
    const double Tf = 1.8 * T - 457.67;
    double f = 0.0;
    if (Tf <= 120.0) {
        f = 0.0115774 + 2.94643e-5 * Tf + 3.42262e-7 * Tf * Tf;
    } else if (Tf <= 240.0) {
        f = 0.0182143 - 8.39286e-5 * Tf + 8.03571e-7 * Tf * Tf;
    } else {
        // The quadratic coefficient continues the range below at Tf = 240
        // (f = 0.0443571 there).
        f = 2.3434 - 0.01918 * Tf + 4.000273e-5 * Tf * Tf;
    }
    // The factor 1.72958 brings f to the unit of k0 before the two are interpolated linearly in P.
    return GasTransportValue(*this, T, P, k0, 1.72958 * f, TGasTransportLine::LinearInP);
}

} // namespace glacimo
