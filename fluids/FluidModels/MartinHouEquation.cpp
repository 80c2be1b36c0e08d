/*
 * Evaluates pressure, enthalpy and entropy of a fluid as functions of temperature T and specific
 * volume v. Each scalar call passes can_evaluate first, then reads the gas constant and T_crit
 * from the attached fluid, so a fluid must be set before evaluation. The pressure sum has a
 * closed-form volume integral, which enthalpy and entropy combine with the integrated cp0
 * polynomial and the offsets href and sref. The array form bypasses the per-point test and calls
 * the bare formula in a loop.
 */
#include "FluidModels/MartinHouEquation.h"

#include "FluidModels/IsClose.h"
#include "FluidModels/MatrixCompare.h"

#include <cmath>
#include <limits>

namespace VAPRIX {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
//! Tolerance 2^-52 of the coefficient checks. Units: 1.
constexpr double kCoefficientTolerance = 2.220446049250313e-16;

} // namespace

// NaN marks the coefficients as not yet given: has_p_equation then reports false, and a sum formed
// too early comes out as NaN instead of a plausible number.
MartinHouEquation::MartinHouEquation()
    : A(Series::Constant(kNaN)),
      B(Series::Constant(kNaN)),
      C(Series::Constant(kNaN)),
      b(kNaN),
      K(kNaN),
      alpha(kNaN),
      cdot(kNaN),
      hvT_coeffs(HeatCapacityCoefficients::Constant(kNaN))
{}

ErrCodes MartinHouEquation::value(double x, double y, double& out) const
{
    return pressure(x, y, out);
}

std::string MartinHouEquation::description() const
{
    return "Martin-Hous EOS explicit in T and v: p(T,v)";
}

EquationType MartinHouEquation::type() const
{
    return MARTIN_HOU_EOS;
}

void MartinHouEquation::clear()
{
    // The base part goes first, then the coefficients return to their constructed state.
    // first_exponent keeps its value, like hvT_coeffs.
    PropertyEquation::clear();
    A.setConstant(kNaN);
    B.setConstant(kNaN);
    C.setConstant(kNaN);
    b = K = alpha = cdot = kNaN;
    href = 0.0;
    sref = 0.0;
}

Eigen::MatrixXd MartinHouEquation::p_coefficients() const
{
    // 14 rows are b, K and four triples; i = 3 fills rows 11, 12 and 13. The fifth element of each
    // series is left out because no formula here uses it.
    Eigen::MatrixXd c(14, 1);
    c(0, 0) = b;
    c(1, 0) = K;
    for (int i = 0; i < 4; ++i) {
        c(2 + 3 * i, 0) = A(i);
        c(3 + 3 * i, 0) = B(i);
        c(4 + 3 * i, 0) = C(i);
    }
    return c;
}

Eigen::MatrixXd MartinHouEquation::h_coefficients() const
{
    return hvT_coeffs;
}

bool MartinHouEquation::has_p_equation() const
{
    // Rejects the NaN left by the constructor or clear(). A, B and C are not examined, so true
    // does not prove that they are filled.
    if (!std::isfinite(b) || !std::isfinite(K)) {
        return false;
    }
    return !is_close(b, 0.0, kCoefficientTolerance) && !is_close(K, 0.0, kCoefficientTolerance);
}

bool MartinHouEquation::has_h_equation() const
{
    return !is_close(hvT_coeffs(0), 0.0, kCoefficientTolerance);
}

bool MartinHouEquation::can_evaluate(double T, double v) const
{
    // Written as negated comparisons, so a NaN T or v passes and yields a NaN result with noError
    // rather than an error code.
    return fluid && !(T <= 0.0) && !(v <= 0.0);
}

ErrCodes MartinHouEquation::pressure(const double& T, const double& v, double& p) const
{
    if (!can_evaluate(T, v)) {
        return error;
    }
    p = pressure_formula(T, v, get_specific_R(), fluid->T_crit);
    return noError;
}

double MartinHouEquation::pressure_formula(double T, double v, double R, double Tc) const
{
    const double d = v - b;
    const double e = std::exp(-K * T / Tc);
    double sum = R * T / d;
    // Starts at d^2 because the A_0, B_0, C_0 term is divided by (v - b)^2; the fourth pass
    // divides by d^5.
    double d_power = d * d;
    for (int i = 0; i < 4; ++i) {
        sum += (A(i) + B(i) * T + C(i) * e) / d_power;
        d_power *= d;
    }
    return sum;
}

double MartinHouEquation::ideal_gas_enthalpy(double T) const
{
    const Eigen::Matrix<double, 9, 1>& c = hvT_coeffs;
    // Term-by-term antiderivative of cp0: c_5 / T gives the logarithm, c_6 / T^2 gives -c_6 / T.
    // There is no lower limit, so the zero point is set by href alone.
    return c(0) * T + c(1) * T * T / 2.0 + c(2) * std::pow(T, 3) / 3.0 + c(3) * std::pow(T, 4) / 4.0 +
           c(4) * std::pow(T, 5) / 5.0 + c(5) * std::log(T) - c(6) / T - c(7) / (2.0 * T * T) -
           c(8) / (3.0 * std::pow(T, 3));
}

double MartinHouEquation::ideal_gas_entropy(double T) const
{
    const Eigen::Matrix<double, 9, 1>& c = hvT_coeffs;
    // Dividing cp0 by T first shifts each power down by one, so here c_0 gives the logarithm and
    // c_5 / T^2 gives -c_5 / T.
    return c(0) * std::log(T) + c(1) * T + c(2) * T * T / 2.0 + c(3) * std::pow(T, 3) / 3.0 +
           c(4) * std::pow(T, 4) / 4.0 - c(5) / T - c(6) / (2.0 * T * T) - c(7) / (3.0 * std::pow(T, 3)) -
           c(8) / (4.0 * std::pow(T, 4));
}

MartinHouEquation::VolumeIntegrals MartinHouEquation::volume_integrals(double d) const
{
    VolumeIntegrals sums{0.0, 0.0, 0.0};
    double d_power = d;
    for (int i = 0; i < 4; ++i) {
        // Integral of 1 / (v - b)^(i+2) from v to infinity. With first_exponent 2, d = 0.5 gives 1
        // / (1 * 0.5) = 2 for i = 0 and 1 / (2 * 0.25) = 2 for i = 1.
        const double I = 1.0 / ((first_exponent + i - 1) * d_power);
        sums.A += A(i) * I;
        sums.B += B(i) * I;
        sums.C += C(i) * I;
        d_power *= d;
    }
    return sums;
}

ErrCodes MartinHouEquation::enthalpy(const double& T, const double& v, double& h) const
{
    if (!can_evaluate(T, v)) {
        return error;
    }
    double p = kNaN;
    // The returned code can be ignored: pressure applies the same can_evaluate test that has just
    // passed.
    pressure(T, v, p);
    const double R = get_specific_R();
    const double Tc = fluid->T_crit;
    const double e = std::exp(-K * T / Tc);
    const VolumeIntegrals sums = volume_integrals(v - b);
    // Adds to the ideal-gas enthalpy the term v p - R T and the integral of p - T dp/dT over
    // volume. The B_i T terms cancel in that difference, so sums.B is absent, and differentiating
    // exp(-K T / Tc) yields the factor 1 + K T / Tc.
    h = v * p - R * T + sums.A + (1.0 + K * T / Tc) * e * sums.C + ideal_gas_enthalpy(T) + href;
    return noError;
}

ErrCodes MartinHouEquation::entropy(const double& T, const double& v, double& s) const
{
    if (!can_evaluate(T, v)) {
        return error;
    }
    const double R = get_specific_R();
    const double d = v - b;
    const double Tc = fluid->T_crit;
    const double e = std::exp(-K * T / Tc);
    const VolumeIntegrals sums = volume_integrals(d);
    // Comes from integrating dp/dT over volume, which gives R log(d), the B sum and the C sum with
    // factor K / Tc. The -R log(T) inside the logarithm turns the cp0 integral into one at
    // constant volume.
    s = R * std::log(d / T) - sums.B + (K / Tc) * e * sums.C + ideal_gas_entropy(T) + sref;
    return noError;
}

bool MartinHouEquation::operator==(const MartinHouEquation& other) const
{
    // A NaN in any matrix makes approx_equal false, the unused fifth elements included. A newly
    // constructed or cleared equation is therefore unequal even to itself.
    return PropertyEquation::operator==(static_cast<const PropertyEquation&>(other)) && approx_equal(A, other.A) &&
           approx_equal(B, other.B) && approx_equal(C, other.C) && approx_equal(hvT_coeffs, other.hvT_coeffs) &&
           is_close(b, other.b, kCoefficientTolerance) && is_close(K, other.K, kCoefficientTolerance) &&
           is_close(alpha, other.alpha, kCoefficientTolerance) && is_close(cdot, other.cdot, kCoefficientTolerance) &&
           is_close(href, other.href, kCoefficientTolerance) && is_close(sref, other.sref, kCoefficientTolerance) &&
           first_exponent == other.first_exponent;
}

bool MartinHouEquation::operator!=(const MartinHouEquation& other) const
{
    return !(*this == other);
}

ErrCodes MartinHouEquation::pressure_array(const std::vector<double>& T, const std::vector<double>& v,
                                           std::vector<double>& p) const
{
    // The fluid and the lengths are tested once, ahead of the loop; two empty inputs succeed with
    // an empty output.
    if (!fluid || T.size() != v.size()) {
        p.clear();
        return error;
    }
    const double R = get_specific_R();
    const double Tc = fluid->T_crit;
    p.resize(T.size());
    for (std::size_t k = 0; k < T.size(); ++k) {
        p[k] = pressure_formula(T[k], v[k], R, Tc);
    }
    return noError;
}

} // namespace VAPRIX
