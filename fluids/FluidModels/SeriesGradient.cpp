#include "FluidModels/SeriesGradient.h"

#include "FluidModels/ChebyshevEquation.h"
#include "FluidModels/FixedChebyshev.h"
#include "FluidModels/LogFunc.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace VAPRIX {

namespace {

using Terms = std::array<double, SeriesGradient::kMaxTerms>;

//! sum a_k b_k, k < n, in four partial sums (independent chains of additions).
double dot(const double* a, const double* b, int n) {
    double s0 = 0.0;
    double s1 = 0.0;
    double s2 = 0.0;
    double s3 = 0.0;
    int k = 0;
    for (; k + 4 <= n; k += 4) {
        s0 += a[k] * b[k];
        s1 += a[k + 1] * b[k + 1];
        s2 += a[k + 2] * b[k + 2];
        s3 += a[k + 3] * b[k + 3];
    }
    for (; k < n; ++k) {
        s0 += a[k] * b[k];
    }
    return (s0 + s1) + (s2 + s3);
}

//! T_0(t) .. T_{n-1}(t) and their derivatives T_k'(t). The first eight come
//! from the forward recurrence T_{k+1} = 2 t T_k - T_{k-1}; the rest from
//! T_{k+4} = 2 T_4 T_k - T_{k-4} (the same recurrence in T_4(t) = cos 4 theta,
//! as stable), whose four chains run side by side instead of one long chain.
void chebyshev_terms(int n, double t, Terms& terms, Terms& slopes) {
    terms[0] = 1.0;
    slopes[0] = 0.0;
    terms[1] = t;
    slopes[1] = 1.0;
    const int first = std::min(n, 8);
    for (int k = 2; k < first; ++k) {
        terms[k] = 2.0 * t * terms[k - 1] - terms[k - 2];
        slopes[k] = 2.0 * terms[k - 1] + 2.0 * t * slopes[k - 1] - slopes[k - 2];
    }
    const double c = 2.0 * terms[4];
    const double c_t = 2.0 * slopes[4];
    for (int k = 8; k < n; ++k) {
        terms[k] = c * terms[k - 4] - terms[k - 8];
        slopes[k] = c_t * terms[k - 4] + c * slopes[k - 4] - slopes[k - 8];
    }
}

//! T_0(t) .. T_{n-1}(t) alone, generated as in `chebyshev_terms`.
void chebyshev_values(int n, double t, Terms& terms) {
    terms[0] = 1.0;
    terms[1] = t;
    const int first = std::min(n, 8);
    for (int k = 2; k < first; ++k) {
        terms[k] = 2.0 * t * terms[k - 1] - terms[k - 2];
    }
    const double c = 2.0 * terms[4];
    for (int k = 8; k < n; ++k) {
        terms[k] = c * terms[k - 4] - terms[k - 8];
    }
}

template <int N, int M>
bool from_fixed(const VaprixEquation& equation, Eigen::MatrixXd& coefficients, double& x_start,
                double& x_half, double& y_start, double& y_half) {
    const auto* fixed = dynamic_cast<const FixedChebyshev<N, M>*>(&equation);
    if (fixed == nullptr) {
        return false;
    }
    coefficients = fixed->coefficients;
    x_start = fixed->x_start;
    x_half = fixed->x_half;
    y_start = fixed->y_start;
    y_half = fixed->y_half;
    return true;
}

} // namespace

bool SeriesGradient::Axis::scaled(double a, double& t, double& dt_da) const {
    double a_t = a;
    double da = 1.0;
    if (log) {
        if (!(a >= kSmallestLogInput)) {
            return false;
        }
        a_t = std::log(a);
        da = 1.0 / a;
    }
    a_t = factor != 1.0 ? a_t / factor : a_t;
    da /= factor;
    t = (a_t - start - half) / half;
    dt_da = da / half;
    return true;
}

void SeriesGradient::Output::apply(double r, double dr_dx, double dr_dy, double& z, double& z_x,
                                   double& z_y) const {
    if (log) {
        z = factor != 1.0 ? std::exp(factor * r) : std::exp(r);
        z_x = z * factor * dr_dx;
        z_y = z * factor * dr_dy;
        return;
    }
    z = factor != 1.0 ? r * factor : r;
    z_x = dr_dx * factor;
    z_y = dr_dy * factor;
}

std::optional<SeriesGradient> SeriesGradient::of(const VaprixEquation& equation) {
    SeriesGradient g;
    double x_start = 0.0;
    double x_half = 1.0;
    double y_start = 0.0;
    double y_half = 1.0;
    if (const auto* general = dynamic_cast<const Chebyshev*>(&equation)) {
        if (!general->function) {
            return std::nullopt;
        }
        const ORVEK::Chebyshev& series = *general->function;
        g.coefficients_ = series.coeffs;
        x_start = series.x_start;
        x_half = series.x_half;
        y_start = series.y_start;
        y_half = series.y_half;
        const auto input_factor = [](bool log_flag, double nrm) {
            if (!is_normalisation_factor(nrm)) {
                return 1.0;
            }
            return log_flag ? std::log(nrm) : nrm;
        };
        g.x_.log = general->log_x;
        g.x_.factor = input_factor(general->log_x, general->nrm_x);
        const bool one_variable = series.coeffs.cols() == 1;
        if (!one_variable) {
            g.y_.log = general->log_y;
            g.y_.factor = input_factor(general->log_y, general->nrm_y);
        }
        // The result axis is y for a curve and z for a surface.
        g.out_.log = one_variable ? general->log_y : general->log_z;
        g.out_.factor = input_factor(g.out_.log, one_variable ? general->nrm_y : general->nrm_z);
    } else if (!from_fixed<26, 1>(equation, g.coefficients_, x_start, x_half, y_start, y_half) &&
               !from_fixed<11, 11>(equation, g.coefficients_, x_start, x_half, y_start, y_half) &&
               !from_fixed<16, 16>(equation, g.coefficients_, x_start, x_half, y_start, y_half) &&
               !from_fixed<21, 21>(equation, g.coefficients_, x_start, x_half, y_start, y_half)) {
        return std::nullopt;
    }
    if (g.coefficients_.rows() < 1 || g.coefficients_.cols() < 1 ||
        g.coefficients_.rows() > kMaxTerms || g.coefficients_.cols() > kMaxTerms) {
        return std::nullopt;
    }
    g.x_.start = x_start;
    g.x_.half = x_half;
    g.y_.start = y_start;
    g.y_.half = y_half;
    return g;
}

bool SeriesGradient::curve_argument(double x, double& tx, double& dtx) const {
    return coefficients_.cols() == 1 && x_.scaled(x, tx, dtx);
}

bool SeriesGradient::curve(double x, double& f, double& f_x) const {
    double tx = 0.0;
    double dtx = 0.0;
    if (!curve_argument(x, tx, dtx)) {
        return false;
    }
    // Terms generated in four chains and summed by vectorised dot products:
    // throughput- rather than latency-bound, unlike Clenshaw's recurrence.
    const int n = static_cast<int>(coefficients_.rows());
    Terms terms;
    Terms slopes;
    chebyshev_terms(n, tx, terms, slopes);
    const double* c = coefficients_.data();
    const double r = dot(terms.data(), c, n);
    const double r_t = dot(slopes.data(), c, n);
    double unused = 0.0;
    out_.apply(r, r_t * dtx, 0.0, f, f_x, unused);
    return std::isfinite(f) && std::isfinite(f_x);
}

bool SeriesGradient::curve_value(double x, double& f) const {
    double tx = 0.0;
    double dtx = 0.0;
    if (!curve_argument(x, tx, dtx)) {
        return false;
    }
    const int n = static_cast<int>(coefficients_.rows());
    Terms terms;
    chebyshev_values(n, tx, terms);
    const double r = dot(terms.data(), coefficients_.data(), n);
    double unused_x = 0.0;
    double unused_y = 0.0;
    out_.apply(r, 0.0, 0.0, f, unused_x, unused_y);
    return std::isfinite(f);
}

bool SeriesGradient::surface(double x, double y, double& f, double& f_x, double& f_y) const {
    double tx = 0.0;
    double dtx = 0.0;
    if (!x_.scaled(x, tx, dtx)) {
        return false;
    }
    const int n = static_cast<int>(coefficients_.rows());
    const int m = static_cast<int>(coefficients_.cols());
    Terms x_terms;
    Terms x_slopes;
    chebyshev_terms(n, tx, x_terms, x_slopes);
    const double* c = coefficients_.data();
    double r = 0.0;
    double r_x = 0.0;
    double r_y = 0.0;
    if (m == 1) {
        // A one-column series does not depend on y.
        r = dot(x_terms.data(), c, n);
        r_x = dot(x_slopes.data(), c, n) * dtx;
    } else {
        double ty = 0.0;
        double dty = 0.0;
        if (!y_.scaled(y, ty, dty)) {
            return false;
        }
        Terms y_terms;
        Terms y_slopes;
        chebyshev_terms(m, ty, y_terms, y_slopes);
        // Row sums of the series and of its y derivative: two matrix-vector
        // products on vector registers.
        Terms rows;
        Terms rows_y;
        Eigen::Map<Eigen::VectorXd> rows_v(rows.data(), n);
        Eigen::Map<Eigen::VectorXd> rows_y_v(rows_y.data(), n);
        rows_v.noalias() = coefficients_ * Eigen::Map<const Eigen::VectorXd>(y_terms.data(), m);
        rows_y_v.noalias() =
            coefficients_ * Eigen::Map<const Eigen::VectorXd>(y_slopes.data(), m);
        r = dot(x_terms.data(), rows.data(), n);
        r_x = dot(x_slopes.data(), rows.data(), n) * dtx;
        r_y = dot(x_terms.data(), rows_y.data(), n) * dty;
    }
    out_.apply(r, r_x, r_y, f, f_x, f_y);
    return std::isfinite(f) && std::isfinite(f_x) && std::isfinite(f_y);
}

bool SeriesGradient::surface_value(double x, double y, double& f) const {
    double tx = 0.0;
    double dtx = 0.0;
    if (!x_.scaled(x, tx, dtx)) {
        return false;
    }
    const int n = static_cast<int>(coefficients_.rows());
    const int m = static_cast<int>(coefficients_.cols());
    Terms x_terms;
    chebyshev_values(n, tx, x_terms);
    double r = 0.0;
    if (m == 1) {
        r = dot(x_terms.data(), coefficients_.data(), n);
    } else {
        double ty = 0.0;
        double dty = 0.0;
        if (!y_.scaled(y, ty, dty)) {
            return false;
        }
        Terms y_terms;
        chebyshev_values(m, ty, y_terms);
        Terms rows;
        Eigen::Map<Eigen::VectorXd>(rows.data(), n).noalias() =
            coefficients_ * Eigen::Map<const Eigen::VectorXd>(y_terms.data(), m);
        r = dot(x_terms.data(), rows.data(), n);
    }
    double unused_x = 0.0;
    double unused_y = 0.0;
    out_.apply(r, 0.0, 0.0, f, unused_x, unused_y);
    return std::isfinite(f);
}

} // namespace VAPRIX
