/*
 * Turns a member's coefficient record into property values by switching on the form stored beside
 * each coefficient vector. Properties of temperature alone go through Evaluate to
 * EvaluateFittedCorrelation. Gas properties switch on the pressure form in PTV and the two
 * residual integrals, and on the ideal-gas form in the two heat-capacity integrals; UTV, HTV and
 * STV add these parts and the level constants. The residuals are analytic integrals of PTV, so a
 * term changed in one must be changed in the others. Coefficients are read by position, so a
 * vector must have the length and order of its form.
 */
#include "refrigerants/catalogue/FittedEquations.h"

#include "base/CheckedMath.h"
#include "base/UnitConversions.h"
#include "refrigerants/bases/PositiveState.h"

#include <cmath>
#include <string>

namespace glacimo {

namespace {

//! Lower limit of the ideal-gas integrals. Units: K.
constexpr double kT0 = 273.15;

//! c[first] + c[first+1] y + ... (count terms), nested.
double Series(const std::vector<double>& c, std::size_t first, std::size_t count, double y)
{
    double sum = 0.0;
    // Testing before decrementing lets the unsigned k run from count - 1 down to 0 without
    // wrapping; a count of 0 gives 0. With coefficients 2, 3, 4 and y = 2 the sum goes 4, 11, 24,
    // which is 2 + 3*2 + 4*4.
    for (std::size_t k = count; k-- > 0;) {
        sum = sum * y + c[first + k];
    }
    return sum;
}

} // namespace

// ---- Correlations

double TFittedEquations::Evaluate(const std::optional<TFittedCorrelation>& c, double T, const char* what) const
{
    // Abstract has to leave by raising, because the dereference below needs a filled optional. The
    // name in `what` appears only in the message.
    if (!c) {
        Abstract((RNumber() + "." + what + ": coefficients not available").c_str());
    }
    return Evaluate(*c, T);
}

double EvaluateFittedCorrelation(const TFittedCorrelation& c, const TFittedLineConstants& k, double T)
{
    using Math = TRefrigerant;
    const std::vector<double>& a = c.C;
    const double Tt = k.TTriple_K;
    // Both helpers are lambdas so that only the forms written in theta evaluate them; a pressure
    // or viscosity form is then not bound by their domain.
    const auto theta = [&] { return 1.0 - T / k.TCK_K; };
    const auto cubeRoot = [&](double th) { return Math::Power(th, 1.0 / 3.0); };
    switch (c.Form) {
    case TFittedForm::P1: {
        // x runs from 0 at the triple point to 1 at the critical point. At T = Tt the exponent
        // vanishes and the result is exactly PTriple, whatever the coefficients.
        const double x = (1.0 - Tt / T) / (1.0 - Tt / k.TCK_K);
        return k.PTriple_Pa * CheckedExp(x * (a[0] + a[1] * x + a[2] * x * x + a[3] * Math::Power(1.0 - x, a[4])));
    }
    case TFittedForm::P2: {
        const double y = (T - a[0]) * a[1];
        // The factor TCK/T - 1 is zero at the critical temperature, which pins the line to PCK
        // there for any coefficients; P3 uses the same device.
        return k.PCK_Pa * CheckedExp((k.TCK_K / T - 1.0) * Series(a, 2, 8, y));
    }
    case TFittedForm::P3: {
        const double y = T / a[0] - 1.0;
        return k.PCK_Pa * CheckedExp((k.TCK_K / T - 1.0) * Series(a, 1, 8, y));
    }
    case TFittedForm::P4:
        return CheckedExp(a[0] + a[1] / T + a[2] * CheckedLn(T) + a[3] * T + a[4] * T * T + a[5] * T * T * T);
    case TFittedForm::P5: {
        // u is 0 at the joint and positive below it, so at T_j only the constant ln p_j remains
        // and the curve meets the line above.
        const double u = 1.0 / T - 1.0 / a[0];
        return CheckedExp(Series(a, 1, a.size() - 1, u));
    }
    case TFittedForm::L1: {
        const double th = theta();
        // The cube root is taken before the plain square root below, so a negative theta is caught
        // by Power and does not reach std::sqrt as a NaN.
        const double x = cubeRoot(th);
        return CheckedDiv(1.0, Series(a, 0, 5, x) + a[5] * std::sqrt(th) + a[6] * th * th);
    }
    case TFittedForm::L2: return CheckedDiv(1.0, Series(a, 0, 6, cubeRoot(theta())));
    case TFittedForm::L3: {
        const double th = theta();
        // The fitted polynomial is a density. Its terms in theta fade towards the critical point,
        // leaving 1/VCK, so the returned volume tends to VCK.
        return CheckedDiv(1.0, a[0] * Math::Power(th, a[1]) + 1.0 / k.VCK_m3_kg + th * Series(a, 2, 6, cubeRoot(th)));
    }
    case TFittedForm::L4: {
        const double x = cubeRoot(theta());
        return CheckedDiv(k.VCK_m3_kg, 1.0 + x * Series(a, 0, 8, x));
    }
    case TFittedForm::L5: {
        const double th = theta();
        return CheckedDiv(1.0, a[0] * Math::Power(th, a[1]) + a[2] + a[3] * th + a[4] * th * th);
    }
    case TFittedForm::T6:
    case TFittedForm::T8: {
        // The tangent's argument is 0 at TTriple and 1 at TCK, well short of the pole at pi/2, so
        // tau stays between 0 and about 1.56 in that range.
        const double tau = std::tan((T - Tt) / (k.TCK_K - Tt));
        double sum = a[0] + a[1] * tau;
        // The loop length comes from the coefficient count, which lets T6 with seven coefficients
        // and T8 with nine share this code.
        for (std::size_t i = 2; i < a.size(); ++i) {
            sum += a[i] * Math::Power(tau, static_cast<double>(i));
        }
        return sum;
    }
    case TFittedForm::X1:
        return CheckedExp(a[0] + a[1] / T + a[2] * CheckedLn(T) + a[3] * T + a[4] * T * T + a[5] * T * T * T);
    case TFittedForm::X2: return CheckedExp(a[0] + a[1] / T + a[2] * T + a[3] * T * T);
    case TFittedForm::X3: {
        const double Tr = a[5];
        // Both logarithms limit the range: T must be positive and below the reference temperature
        // Tr.
        return CheckedExp(a[0] + a[1] / T + a[2] * CheckedLn(T) + a[3] * T + a[4] * (Tr - T) * CheckedLn(Tr - T) / T);
    }
    }
    return NotDefValue;
}

double TFittedEquations::Evaluate(const TFittedCorrelation& c, double T) const
{
    // The braces fill TFittedLineConstants by position. All its members are doubles, so a swapped
    // pair would still compile.
    return EvaluateFittedCorrelation(c, {Data().TTriple, Data().PTriple, FTCK, FPCK, FVCK}, T);
}

// ---- Saturation lines

double TFittedEquations::OnLine(const TFittedCorrelation& line, const std::optional<TFittedCorrelation>& lowEnd,
                                double T) const
{
    // The low-end coefficients start with the joint temperature. The comparison is strict, so the
    // joint itself belongs to the main line.
    if (lowEnd && T < lowEnd->C[0]) {
        return Evaluate(*lowEnd, T);
    }
    return Evaluate(line, T);
}

double TFittedEquations::PDewT(double T) const
{
    return OnLine(Data().Dew, Data().DewLowEnd, T);
}

double TFittedEquations::DPDewDT(double T) const
{
    // Both sample points must lie in the domain of the line, so T has to stay more than 0.0001 K
    // inside its ends. Going through PDewT also picks up the low-end continuation on whichever
    // side of the joint a sample falls.
    constexpr double kDelta = 0.0001;
    return (PDewT(T + kDelta) - PDewT(T - kDelta)) / (2.0 * kDelta);
}

double TFittedEquations::PBubT(double T) const
{
    const TCategorySet category = Category();
    // All three conditions are needed: a zeotropic mixture without its own bubble data falls back
    // to the dew line, and so does a member of another category that has such data.
    if (category.Contains(TCategories::Mixture) && category.Contains(TCategories::Zeotropic) && Data().Bubble) {
        return OnLine(*Data().Bubble, Data().BubbleLowEnd, T);
    }
    return PDewT(T);
}

double TFittedEquations::VBubT(double T) const
{
    return Evaluate(Data().LiquidVolume, T);
}

double TFittedEquations::HBubT(double T, double) const
{
    return Evaluate(Data().LiquidEnthalpy, T, "HBubT");
}

double TFittedEquations::SBubT(double T, double) const
{
    return Evaluate(Data().LiquidEntropy, T, "SBubT");
}

// ---- Gas equation of state

void TFittedEquations::CheckPressureEquation() const
{
    if (Data().Pressure.empty()) {
        Abstract((RNumber() + ": pressure-equation coefficients not available").c_str());
    }
}

double TFittedEquations::PTV(double T, double V, std::uint8_t) const
{
    // The coefficient check comes before any indexing of the vector, and the state check before
    // the division by V.
    CheckPressureEquation();
    CheckPositiveState(T, V, "TFittedEquations", "PTV");
    const TFittedData& d = Data();
    const std::vector<double>& b = d.Pressure;
    const double R = RGas();
    const double rho = 1.0 / V;
    const double r2 = rho * rho;
    const double r3 = r2 * rho;
    double P = 0.0;
    switch (d.PressureForm) {
    case TFittedPressureForm::E1: {
        const double X = std::exp(-d.Gamma * r2);
        const double T2 = T * T;
        // The first term is the ideal gas. The terms after it start at the second power of
        // density, so the pressure tends to rho R T as the gas thins out.
        P = rho * R * T + r2 * (b[0] * T + b[1] + b[2] / T + b[3] / T2 + b[4] / (T2 * T)) +
            r3 * (b[5] * T + b[6] + b[7] / T) + r2 * r2 * (b[8] * T + b[9]) + r3 * r2 * (b[10] * T + b[11]) +
            b[12] * r3 * r3 +
            X * (r3 * (b[13] / T2 + b[14] / (T2 * T) + b[15] / (T2 * T2)) +
                 r3 * r2 * (b[16] / T2 + b[17] / (T2 * T) + b[18] / (T2 * T2)));
        break;
    }
    case TFittedPressureForm::E2: {
        const double A0 = b[0], B0 = b[1], C0 = b[2], D0 = b[3], E0 = b[4];
        const double a = b[5], bb = b[6], c = b[7], dd = b[8], alpha = b[9];
        const double g = d.Gamma;
        const double T2 = T * T;
        P = rho * R * T + (B0 * R * T - A0 - C0 / T2 + D0 / (T2 * T) - E0 / (T2 * T2)) * r2 +
            (bb * R * T - a - dd / T) * r3 + alpha * (a + dd / T) * r3 * r3 +
            (c * r3 / T2) * (1.0 + g * r2) * std::exp(-g * r2);
        break;
    }
    case TFittedPressureForm::E3: {
        const double w = CheckedDiv(1.0, V - b[0]);
        const double E = std::exp(-b[1] * T / FTCK);
        P = R * T * w;
        // wi starts at w and is multiplied before use, so i = 0 pairs A2, B2 and C2 (b[2], b[6],
        // b[10]) with w^2, and i = 3 pairs A5, B5 and C5 with w^5.
        double wi = w;
        for (int i = 0; i < 4; ++i) {
            wi *= w;
            P += (b[2 + i] + b[6 + i] * T + b[10 + i] * E) * wi;
        }
        break;
    }
    }
    return CheckedFinite(P, "TFittedEquations.PTV");
}

// Integrates (P - T dP/dT)/rho^2 over density from 0 to rho, term by term. A pressure term
// proportional to T drops out, and one in T^-n gains the factor n + 1: b[2]/T in PTV becomes 2
// b[2]/T here.
double TFittedEquations::Energy_Antiderivative(double T, double V, std::uint8_t) const
{
    CheckPressureEquation();
    CheckPositiveState(T, V, "TFittedEquations", "Energy_Antiderivative");
    const TFittedData& d = Data();
    const std::vector<double>& b = d.Pressure;
    const double rho = 1.0 / V;
    const double r2 = rho * rho;
    const double T2 = T * T;
    switch (d.PressureForm) {
    case TFittedPressureForm::E1: {
        const double g = d.Gamma;
        const double X = std::exp(-g * r2);
        // X3 and X5 are the integrals of rho X and rho^3 X from zero density, needed by the
        // exponential terms in rho^3 and rho^5. Both divide by gamma, so an E1 member needs a
        // non-zero Gamma.
        const double X3 = (1.0 - X) / (2.0 * g);
        const double X5 = (1.0 - (1.0 + g * r2) * X) / (2.0 * g * g);
        return rho * (b[1] + 2.0 * b[2] / T + 3.0 * b[3] / T2 + 4.0 * b[4] / (T2 * T)) +
               (r2 / 2.0) * (b[6] + 2.0 * b[7] / T) + b[9] * r2 * rho / 3.0 + b[11] * r2 * r2 / 4.0 +
               b[12] * r2 * r2 * rho / 5.0 +
               (3.0 * b[13] / T2 + 4.0 * b[14] / (T2 * T) + 5.0 * b[15] / (T2 * T2)) * X3 +
               (3.0 * b[16] / T2 + 4.0 * b[17] / (T2 * T) + 5.0 * b[18] / (T2 * T2)) * X5;
    }
    case TFittedPressureForm::E2: {
        const double A0 = b[0], C0 = b[2], D0 = b[3], E0 = b[4];
        const double a = b[5], c = b[7], dd = b[8], alpha = b[9];
        const double g = d.Gamma;
        const double X = std::exp(-g * r2);
        // Y is the integral of rho (1 + g rho^2) exp(-g rho^2) from zero density, the density part
        // of the c term; it too needs a non-zero gamma.
        const double Y = (1.0 - X) / g - r2 * X / 2.0;
        return rho * (-A0 - 3.0 * C0 / T2 + 4.0 * D0 / (T2 * T) - 5.0 * E0 / (T2 * T2)) -
               (r2 / 2.0) * (a + 2.0 * dd / T) + alpha * r2 * r2 * rho * (a + 2.0 * dd / T) / 5.0 + (3.0 * c / T2) * Y;
    }
    case TFittedPressureForm::E3: {
        const double w = CheckedDiv(1.0, V - b[0]);
        const double E = std::exp(-b[1] * T / FTCK);
        double u = 0.0;
        // wi starts at 1 here, not at w as in PTV: integrating w^(i+2) over volume gives
        // w^(i+1)/(i+1). The B coefficients are absent because their terms are linear in T.
        double wi = 1.0;
        for (int i = 0; i < 4; ++i) {
            wi *= w;
            u += (b[2 + i] + b[10 + i] * E * (1.0 + b[1] * T / FTCK)) * wi / (i + 1);
        }
        return u;
    }
    }
    return NotDefValue;
}

// Integrates dP/dT - R rho over volume from the infinitely thin gas, so the ideal part is left out
// and STV supplies it as R ln V. Terms of PTV without T vanish, such as b[1], b[6] and b[12] of
// E1.
double TFittedEquations::Entropy_Antiderivative(double T, double V, std::uint8_t) const
{
    CheckPressureEquation();
    CheckPositiveState(T, V, "TFittedEquations", "Entropy_Antiderivative");
    const TFittedData& d = Data();
    const std::vector<double>& b = d.Pressure;
    const double R = RGas();
    const double rho = 1.0 / V;
    const double r2 = rho * rho;
    const double T2 = T * T;
    const double T3 = T2 * T;
    switch (d.PressureForm) {
    case TFittedPressureForm::E1: {
        const double g = d.Gamma;
        const double X = std::exp(-g * r2);
        const double X3 = (1.0 - X) / (2.0 * g);
        const double X5 = (1.0 - (1.0 + g * r2) * X) / (2.0 * g * g);
        return -rho * (b[0] - b[2] / T2 - 2.0 * b[3] / T3 - 3.0 * b[4] / (T3 * T)) - (r2 / 2.0) * (b[5] - b[7] / T2) -
               b[8] * r2 * rho / 3.0 - b[10] * r2 * r2 / 4.0 +
               (2.0 * b[13] / T3 + 3.0 * b[14] / (T3 * T) + 4.0 * b[15] / (T3 * T2)) * X3 +
               (2.0 * b[16] / T3 + 3.0 * b[17] / (T3 * T) + 4.0 * b[18] / (T3 * T2)) * X5;
    }
    case TFittedPressureForm::E2: {
        const double B0 = b[1], C0 = b[2], D0 = b[3], E0 = b[4];
        const double bb = b[6], c = b[7], dd = b[8], alpha = b[9];
        const double g = d.Gamma;
        const double X = std::exp(-g * r2);
        const double Y = (1.0 - X) / g - r2 * X / 2.0;
        return -rho * (B0 * R + 2.0 * C0 / T3 - 3.0 * D0 / (T3 * T) + 4.0 * E0 / (T3 * T2)) -
               (r2 / 2.0) * (bb * R + dd / T2) + alpha * dd * r2 * r2 * rho / (5.0 * T2) + (2.0 * c / T3) * Y;
    }
    case TFittedPressureForm::E3: {
        const double w = CheckedDiv(1.0, V - b[0]);
        const double E = std::exp(-b[1] * T / FTCK);
        // This is what the R T w term leaves after R/V is taken off. It needs V above the covolume
        // b[0]; at V = 2 b[0] it is R ln 0.5, about -0.693 R.
        double s = R * CheckedLn((V - b[0]) / V);
        double wi = 1.0;
        for (int i = 0; i < 4; ++i) {
            wi *= w;
            s -= (b[6 + i] - (b[1] / FTCK) * b[10 + i] * E) * wi / (i + 1);
        }
        return s;
    }
    }
    return NotDefValue;
}

// ---- Ideal gas

double TFittedEquations::c0IntT_T(double T, std::uint8_t) const
{
    const TFittedData& d = Data();
    const std::vector<double>& c = d.IdealGas;
    const double T0 = kT0;
    // This is the logarithm of T/T0, not of T. Together with the differences in the other terms it
    // makes the integral exactly 0 at 273.15 K.
    const double lnT = CheckedLn(T / T0);
    double I = 0.0;
    switch (d.IdealGasForm) {
    case TFittedIdealGasForm::G1: {
        I = c[0] * lnT;
        double Tj = 1.0;
        double T0j = 1.0;
        // The powers are raised before use, so step j integrates c_j T^j to c_j (T^(j+1) -
        // T0^(j+1))/(j+1).
        for (int j = 0; j <= 4; ++j) {
            Tj *= T;
            T0j *= T0;
            I += c[1 + j] * (Tj - T0j) / (j + 1);
        }
        break;
    }
    case TFittedIdealGasForm::G2: {
        // The G2 coefficients belong to the integral itself, not to cv0. Seven of them give n = 3:
        // c[3] goes with the logarithm, c[0] with T^-3 and c[6] with T^3.
        const int n = static_cast<int>(c.size() - 1) / 2;
        I = c[n] * lnT;
        for (int j = 1; j <= n; ++j) {
            I += c[n - j] * (std::pow(T, -j) - std::pow(T0, -j)) + c[n + j] * (std::pow(T, j) - std::pow(T0, j));
        }
        break;
    }
    case TFittedIdealGasForm::G3: {
        // theta must be positive even when c[7] is 0, because expm1(0) would put a zero in the
        // denominators.
        const double theta = c[8];
        I = (c[0] / 2.0) * (1.0 / (T0 * T0) - 1.0 / (T * T)) + c[1] * (1.0 / T0 - 1.0 / T) + c[2] * lnT +
            c[3] * (T - T0) + (c[4] / 2.0) * (T * T - T0 * T0) + (c[5] / 3.0) * (T * T * T - T0 * T0 * T0) +
            (c[6] / 4.0) * (T * T * T * T - T0 * T0 * T0 * T0) +
            // expm1: a tiny theta leaves e^(theta/T) - 1 to rounding otherwise.
            c[7] * theta * (1.0 / std::expm1(theta / T) - 1.0 / std::expm1(theta / T0));
        break;
    }
    case TFittedIdealGasForm::G4: {
        double Tj = 1.0;
        double T0j = 1.0;
        // With c0 = 700 and the rest zero, T = 373.15 K gives 700 * 100 = 70000 J/kg.
        for (int j = 0; j <= 5; ++j) {
            Tj *= T;
            T0j *= T0;
            I += c[j] * (Tj - T0j) / (j + 1);
        }
        break;
    }
    case TFittedIdealGasForm::G5: {
        I = c[0] * (1.0 / T0 - 1.0 / T);
        double Tj = 1.0;
        double T0j = 1.0;
        for (int j = 0; j <= 3; ++j) {
            Tj *= T;
            T0j *= T0;
            I += c[1 + j] * (Tj - T0j) / (j + 1);
        }
        break;
    }
    }
    return CheckedFinite(I, "TFittedEquations.c0IntT_T");
}

// Divides the cv0 behind c0IntT_T by T before integrating, so each power drops by one and the
// logarithm moves to the constant term of cv0.
double TFittedEquations::c0IntDivT_T(double T, std::uint8_t) const
{
    const TFittedData& d = Data();
    const std::vector<double>& c = d.IdealGas;
    const double T0 = kT0;
    const double lnT = CheckedLn(T / T0);
    double J = 0.0;
    switch (d.IdealGasForm) {
    case TFittedIdealGasForm::G1: {
        J = c[0] * (1.0 / T0 - 1.0 / T) + c[1] * lnT;
        double Tj = 1.0;
        double T0j = 1.0;
        for (int j = 1; j <= 4; ++j) {
            Tj *= T;
            T0j *= T0;
            J += c[1 + j] * (Tj - T0j) / j;
        }
        break;
    }
    case TFittedIdealGasForm::G2: {
        const int n = static_cast<int>(c.size() - 1) / 2;
        J = c[n] * (1.0 / T0 - 1.0 / T) + c[n + 1] * lnT;
        for (int j = 1; j <= n; ++j) {
            J += (static_cast<double>(j) / (j + 1)) * c[n - j] * (std::pow(T, -j - 1) - std::pow(T0, -j - 1));
        }
        // Starts at 2 because the j = 1 term has become the logarithm above; the factor j/(j - 1)
        // would divide by zero there.
        for (int j = 2; j <= n; ++j) {
            J += (static_cast<double>(j) / (j - 1)) * c[n + j] * (std::pow(T, j - 1) - std::pow(T0, j - 1));
        }
        break;
    }
    case TFittedIdealGasForm::G3: {
        const double theta = c[8];
        // F is chosen so that F(theta/T) has the T-derivative (u^2 e^u/(e^u - 1)^2)/T with u =
        // theta/T, the c[7] term of cv0 over T. Its logarithm requires u > 0.
        const auto F = [](double u) { return u * std::exp(u) / std::expm1(u) - std::log(std::expm1(u)); };
        J = (c[0] / 3.0) * (1.0 / (T0 * T0 * T0) - 1.0 / (T * T * T)) +
            (c[1] / 2.0) * (1.0 / (T0 * T0) - 1.0 / (T * T)) + c[2] * (1.0 / T0 - 1.0 / T) + c[3] * lnT +
            c[4] * (T - T0) + (c[5] / 2.0) * (T * T - T0 * T0) + (c[6] / 3.0) * (T * T * T - T0 * T0 * T0) +
            c[7] * (F(theta / T) - F(theta / T0));
        break;
    }
    case TFittedIdealGasForm::G4: {
        J = c[0] * lnT;
        double Tj = 1.0;
        double T0j = 1.0;
        for (int j = 1; j <= 5; ++j) {
            Tj *= T;
            T0j *= T0;
            J += c[j] * (Tj - T0j) / j;
        }
        break;
    }
    case TFittedIdealGasForm::G5: {
        J = (c[0] / 2.0) * (1.0 / (T0 * T0) - 1.0 / (T * T)) + c[1] * lnT;
        double Tj = 1.0;
        double T0j = 1.0;
        for (int j = 1; j <= 3; ++j) {
            Tj *= T;
            T0j *= T0;
            J += c[1 + j] * (Tj - T0j) / j;
        }
        break;
    }
    }
    return CheckedFinite(J, "TFittedEquations.c0IntDivT_T");
}

// ---- Caloric functions

double TFittedEquations::UTV(double T, double V, std::uint8_t xLiqGas) const
{
    return c0IntT_T(T, xLiqGas) + Energy_Antiderivative(T, V, xLiqGas) + Data().Cu;
}

double TFittedEquations::HTV(double T, double V, std::uint8_t xLiqGas) const
{
    // The enthalpy level is Cu and Ch together, since UTV already contains Cu.
    return UTV(T, V, xLiqGas) + PTV(T, V, xLiqGas) * V + Data().Ch;
}

double TFittedEquations::STV(double T, double V, std::uint8_t xLiqGas) const
{
    // ln V takes the number of m3/kg, so Cs is tied to that unit of volume.
    return c0IntDivT_T(T, xLiqGas) + Entropy_Antiderivative(T, V, xLiqGas) + RGas() * CheckedLn(V) + Data().Cs;
}

double TFittedEquations::Extract_ideal_gas_h(double T, double V, double H, std::uint8_t xLiqGas) const
{
    // HTV solved for its heat-capacity integral: for H = HTV(T, V) this returns c0IntT_T(T). The
    // ideal-gas coefficients are not read.
    return H - PTV(T, V, xLiqGas) * V - Data().Ch - Data().Cu - Energy_Antiderivative(T, V, xLiqGas);
}

// ---- Transport

double TFittedEquations::MuBubT(double T) const
{
    return Evaluate(Data().MuBub, T, "MuBubT");
}
double TFittedEquations::CondBubT(double T) const
{
    return Evaluate(Data().CondBub, T, "CondBubT");
}
double TFittedEquations::MuDewT(double T) const
{
    return Evaluate(Data().MuDew, T, "MuDewT");
}
double TFittedEquations::CondDewT(double T) const
{
    return Evaluate(Data().CondDew, T, "CondDewT");
}
double TFittedEquations::MuGasT(double T) const
{
    return Evaluate(Data().MuGas, T, "MuGasT");
}
double TFittedEquations::CondGasT(double T) const
{
    return Evaluate(Data().CondGas, T, "CondGasT");
}

// The gas at pressure: the straight line in P through the dilute gas at
// 100000 Pa and the saturated vapour at the dew pressure.
double TFittedEquations::MuGasTP(double T, double P) const
{
    const double g = MuGasT(T);
    // At and above the critical temperature there is no dew pressure to draw the line to, so P has
    // no effect.
    if (T >= FTCK) {
        return g;
    }
    const double ps = PDewT(T);
    const double s = MuDewT(T);
    // With g = 12, s = 14 and a dew pressure of 5 bar, P = 3 bar gives 14 + (2/400000) * (-200000)
    // = 13. The line is not clamped outside the two points.
    return s + CheckedDiv(s - g, ps - PaPerBar) * (P - ps);
}

double TFittedEquations::CondGasTP(double T, double P) const
{
    const double g = CondGasT(T);
    if (T >= FTCK) {
        return g;
    }
    const double ps = PDewT(T);
    const double s = CondDewT(T);
    // The same line as in MuGasTP; a dew pressure of exactly 100000 Pa leaves no slope, which
    // CheckedDiv has to catch.
    return s + CheckedDiv(s - g, ps - PaPerBar) * (P - ps);
}

} // namespace glacimo
