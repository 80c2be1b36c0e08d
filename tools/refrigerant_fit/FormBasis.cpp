/*
 * Supplies the linear algebra side of the property fits: basis functions, targets and weights for
 * each form, and the conversion of solved unknowns to catalogue coefficients. A form is made
 * linear by fitting a transformed value, such as its reciprocal, and weighting the row so that the
 * error still counts in the original property. Values are computed back through the catalogue's
 * own evaluator. For the gas equation, three parallel bases give pressure, residual energy and
 * residual entropy from one coefficient set, so their term order must stay the same.
 */
#include "FormBasis.h"

#include "refrigerants/catalogue/CatalogueEntry.h"

#include <cmath>
#include <stdexcept>

namespace glacimo::refrigerant_fit {

TMemberConstants FittedMemberConstants(int index, const std::string& name, const std::string& folder)
{
    const TCatalogueEntry& entry = CatalogueEntry(index);
    const TFittedData& data = FittedData(index);
    TMemberConstants member;
    member.Name = name;
    member.Folder = folder;
    member.Index = index;
    member.TCK_K = entry.TCK.value();
    member.VCK_m3_kg = entry.VCK.value();
    member.TTriple_K = data.TTriple;
    // The molar gas constant is per kmol, so a molar mass of 100 kg/kmol gives 83.14 J/(kg K).
    member.RGas_J_kgK = 8314.462618 / entry.RMOL.value();
    member.Gamma_m6_kg2 = data.Gamma;
    member.Line = {data.TTriple, data.PTriple, member.TCK_K, entry.PCK.value(), member.VCK_m3_kg};
    return member;
}

// Must equal the length of the vector Basis builds for the form. L3's preset exponent is not an
// unknown and is not counted.
std::size_t FittedCount(const TLineForm& form)
{
    switch (form.Form) {
    case TFittedForm::T6: return 7;
    case TFittedForm::T8: return 9;
    case TFittedForm::L1: return 7;
    case TFittedForm::L2: return 6;
    case TFittedForm::L3: return 7;
    case TFittedForm::L4: return 8;
    default: break;
    }
    throw std::runtime_error("form not fitted by the linear least squares");
}

namespace {

double Tau(const TMemberConstants& m, double T_K)
{
    // The argument is 0 at the triple point and 1 at TCK, where the result is about 1.557.
    return std::tan((T_K - m.TTriple_K) / (m.TCK_K - m.TTriple_K));
}

std::vector<double> Basis(const TLineForm& form, const TMemberConstants& m, double T_K)
{
    std::vector<double> basis;
    // At T = 0.875 TCK theta is 0.125 and x is 0.5. Above TCK theta is negative, and the square
    // root in L1 and the fractional power in L3 become NaN.
    const double theta = 1.0 - T_K / m.TCK_K;
    const double x = std::cbrt(theta);
    switch (form.Form) {
    case TFittedForm::T6:
    case TFittedForm::T8: {
        const double tau = Tau(m, T_K);
        for (std::size_t i = 0; i < FittedCount(form); ++i) {
            basis.push_back(std::pow(tau, static_cast<double>(i)));
        }
        break;
    }
    case TFittedForm::L1: basis = {1.0, x, x * x, x * x * x, x * x * x * x, std::sqrt(theta), theta * theta}; break;
    case TFittedForm::L2:
        for (int i = 0; i < 6; ++i) {
            basis.push_back(std::pow(x, i));
        }
        break;
    case TFittedForm::L3:
        // The exponent is given, not solved for, which keeps L3 linear in its unknowns.
        basis.push_back(std::pow(theta, form.Exponent));
        for (int i = 0; i < 6; ++i) {
            basis.push_back(theta * std::pow(x, i));
        }
        break;
    case TFittedForm::L4:
        for (int i = 1; i <= 8; ++i) {
            basis.push_back(std::pow(x, i));
        }
        break;
    default: throw std::runtime_error("form not fitted by the linear least squares");
    }
    return basis;
}

} // namespace

TFitRow LineRow(const TLineForm& form, const TMemberConstants& m, double T_K, double value, bool relative)
{
    TFitRow row;
    row.Basis = Basis(form, m, T_K);
    switch (form.Form) {
    case TFittedForm::T6:
    case TFittedForm::T8:
        row.Target = value;
        row.Weight = relative ? 1.0 / value : 1.0;
        break;
    case TFittedForm::L1:
    case TFittedForm::L2:
        // 1/v: a relative change of v is -v times the change of 1/v.
        row.Target = 1.0 / value;
        // The absolute case needs one more factor of the value: at v = 0.01 a change of 1 in 1/v
        // moves v by about 0.0001, or 1 %.
        row.Weight = relative ? value : value * value;
        break;
    case TFittedForm::L3:
        row.Target = 1.0 / value - 1.0 / m.VCK_m3_kg;
        row.Weight = relative ? value : value * value;
        break;
    case TFittedForm::L4:
        // VCK enters as a plain number even when viscosity or conductivity is fitted, so the
        // coefficients hold only together with the same VCK.
        row.Target = m.VCK_m3_kg / value - 1.0;
        row.Weight = relative ? value / m.VCK_m3_kg : value * value / m.VCK_m3_kg;
        break;
    default: throw std::runtime_error("form not fitted by the linear least squares");
    }
    return row;
}

double LineValue(const TLineForm& form, const TMemberConstants& m, double T_K, const std::vector<double>& fitted)
{
    // Evaluating through the catalogue, not through Basis, makes the reported deviation cover the
    // coefficient order as well.
    return EvaluateFittedCorrelation({form.Form, CatalogueCoefficients(form, fitted)}, m.Line, T_K);
}

std::vector<double> CatalogueCoefficients(const TLineForm& form, const std::vector<double>& fitted)
{
    std::vector<double> c = fitted;
    if (form.Form == TFittedForm::L3) {
        // The exponent goes second, right after the coefficient of the term it belongs to, so
        // seven fitted numbers become eight.
        c.insert(c.begin() + 1, form.Exponent);
    }
    return c;
}

std::vector<double> E1PressureBasis(double T, double rho, double gamma)
{
    const double r2 = rho * rho;
    const double r3 = r2 * rho;
    const double r4 = r2 * r2;
    const double r5 = r4 * rho;
    const double X = std::exp(-gamma * r2);
    const double T2 = T * T;
    // Nineteen terms without the ideal-gas one, grouped by power of density.
    return {r2 * T,
            r2,
            r2 / T,
            r2 / T2,
            r2 / (T2 * T),
            r3 * T,
            r3,
            r3 / T,
            r4 * T,
            r4,
            r5 * T,
            r5,
            r3 * r3,
            X * r3 / T2,
            X * r3 / (T2 * T),
            X * r3 / (T2 * T2),
            X * r5 / T2,
            X * r5 / (T2 * T),
            X * r5 / (T2 * T2)};
}

namespace {

// Density integrals of rho^3 e^(-gamma rho^2) and rho^5 e^(-gamma rho^2)
// over rho^2.
void ExponentialIntegrals(double rho, double gamma, double& X3, double& X5)
{
    const double r2 = rho * rho;
    const double X = std::exp(-gamma * r2);
    // Dividing by rho^2 leaves rho and rho^3 times the exponential, integrated from 0. Gamma must
    // not be zero. For gamma rho^2 = 1, X3 is about 0.316/gamma and X5 about 0.132/gamma^2.
    X3 = (1.0 - X) / (2.0 * gamma);
    X5 = (1.0 - (1.0 + gamma * r2) * X) / (2.0 * gamma * gamma);
}

} // namespace

std::vector<double> E1EnergyBasis(double T, double rho, double gamma)
{
    double X3 = 0.0;
    double X5 = 0.0;
    ExponentialIntegrals(rho, gamma, X3, X5);
    const double r2 = rho * rho;
    const double T2 = T * T;
    // Each term is the integral of (p - T dp/dT)/rho^2 over density. Terms proportional to T
    // cancel to 0, and a 1/T^n term gains the factor n + 1.
    return {0.0,
            rho,
            2.0 * rho / T,
            3.0 * rho / T2,
            4.0 * rho / (T2 * T),
            0.0,
            r2 / 2.0,
            r2 / T,
            0.0,
            r2 * rho / 3.0,
            0.0,
            r2 * r2 / 4.0,
            r2 * r2 * rho / 5.0,
            3.0 * X3 / T2,
            4.0 * X3 / (T2 * T),
            5.0 * X3 / (T2 * T2),
            3.0 * X5 / T2,
            4.0 * X5 / (T2 * T),
            5.0 * X5 / (T2 * T2)};
}

std::vector<double> E1EntropyBasis(double T, double rho, double gamma)
{
    double X3 = 0.0;
    double X5 = 0.0;
    ExponentialIntegrals(rho, gamma, X3, X5);
    const double r2 = rho * rho;
    const double T2 = T * T;
    const double T3 = T2 * T;
    // Each term is minus the integral of dp/dT over rho^2, so terms without T give 0 and 1/T^2
    // yields 2/T^3.
    return {-rho,
            0.0,
            rho / T2,
            2.0 * rho / T3,
            3.0 * rho / (T3 * T),
            -r2 / 2.0,
            0.0,
            r2 / (2.0 * T2),
            -r2 * rho / 3.0,
            0.0,
            -r2 * r2 / 4.0,
            0.0,
            0.0,
            2.0 * X3 / T3,
            3.0 * X3 / (T3 * T),
            4.0 * X3 / (T3 * T2),
            2.0 * X5 / T3,
            3.0 * X5 / (T3 * T),
            4.0 * X5 / (T3 * T2)};
}

double Dot(const std::vector<double>& a, const std::vector<double>& b)
{
    double sum = 0.0;
    // Stops at the shorter vector, so surplus entries are ignored without an error.
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        sum += a[i] * b[i];
    }
    return sum;
}

} // namespace glacimo::refrigerant_fit
