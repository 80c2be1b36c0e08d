#pragma once
//! Chebyshev series with a coefficient shape fixed at compile time: the fast
//! form of the most frequent, untransformed property equations.

#include "FluidModels/OrvekChebyshev.h"
#include "FluidModels/VaprixEquation.h"

#include <Eigen/Dense>

#include <array>
#include <limits>
#include <memory>

namespace VAPRIX {

//! Chebyshev series of N x M coefficients stored in the object, evaluated by a
//! fixed-length forward sum with no allocation, shape test or transform
//! (kind CHEBYSHEV_EQUATION). Instances: <26,1>, <11,11>, <16,16>, <21,21>.
//! Non-finite ranges or arguments give NaN with result 0.
template <int N, int M>
class FixedChebyshev final : public VaprixEquation {
public:
    using Coefficients = Eigen::Matrix<double, N, M>;

    FixedChebyshev() : coefficients(Coefficients::Zero()) {}

    //! A fixed-size copy of `series` (coefficients and ranges, half-widths
    //! recomputed); empty when its coefficients are not exactly N x M.
    static std::shared_ptr<FixedChebyshev> from(const ORVEK::Chebyshev& series)
    {
        if (series.coeffs.rows() != N || series.coeffs.cols() != M) {
            return nullptr;
        }
        auto fixed = std::make_shared<FixedChebyshev>();
        fixed->coefficients = series.coeffs;
        const ORVEK::ChebyshevRange x = ORVEK::make_chebyshev_range(series.x_start, series.x_end);
        fixed->x_start = x.start;
        fixed->x_end = x.end;
        fixed->x_half = x.half;
        if (M > 1) {
            const ORVEK::ChebyshevRange y = ORVEK::make_chebyshev_range(series.y_start, series.y_end);
            fixed->y_start = y.start;
            fixed->y_end = y.end;
            fixed->y_half = y.half;
        }
        return fixed;
    }

    //! Sum over column 0 at the scaled x. Result 0.
    ErrCodes value(double x, double& out) const override
    {
        const double tx = (x - x_start - x_half) / x_half;
        out = fixed_sum<N>(tx, [this](int i) { return coefficients(i, 0); });
        return noError;
    }

    //! Two-variable sum: row sums in ty, then the sum of those in tx. Result 0.
    ErrCodes value(double x, double y, double& out) const override
    {
        const double tx = (x - x_start - x_half) / x_half;
        if (M == 1) {
            out = fixed_sum<N>(tx, [this](int i) { return coefficients(i, 0); });
            return noError;
        }
        const double ty = (y - y_start - y_half) / y_half;
        // The polynomials in ty are the same for every row: generate them once
        // (the surfaces are evaluated thousands of times per inversion).
        const std::array<double, M> ty_terms = chebyshev_terms<M>(ty);
        const Eigen::Matrix<double, N, 1> w =
            coefficients * Eigen::Map<const Eigen::Matrix<double, M, 1>>(ty_terms.data());
        out = fixed_sum<N>(tx, [&w](int i) { return w(i); });
        return noError;
    }

    std::string description() const override { return "fixed size Chebyshev function "; }
    EquationType type() const override { return CHEBYSHEV_EQUATION; }

    //! `value` (x, y), or NaN when it fails.
    double operator()(double x, double y) const
    {
        double out = std::numeric_limits<double>::quiet_NaN();
        return value(x, y, out) == noError ? out : std::numeric_limits<double>::quiet_NaN();
    }
    //! `value` (x), or NaN when it fails.
    double operator()(double x) const
    {
        double out = std::numeric_limits<double>::quiet_NaN();
        return value(x, out) == noError ? out : std::numeric_limits<double>::quiet_NaN();
    }

    Coefficients coefficients;
    double x_start = std::numeric_limits<double>::quiet_NaN();
    double x_end = std::numeric_limits<double>::quiet_NaN();
    double x_half = std::numeric_limits<double>::quiet_NaN();
    double y_start = std::numeric_limits<double>::quiet_NaN();
    double y_end = std::numeric_limits<double>::quiet_NaN();
    double y_half = std::numeric_limits<double>::quiet_NaN();

private:
    //! T_0(t) .. T_{K-1}(t) by the forward recurrence.
    template <int K>
    static std::array<double, K> chebyshev_terms(double t)
    {
        std::array<double, K> terms{};
        terms[0] = 1.0;
        if (K > 1) {
            terms[1] = t;
        }
        for (std::size_t k = 2; k < static_cast<std::size_t>(K); ++k) {
            terms[k] = 2.0 * t * terms[k - 1] - terms[k - 2];
        }
        return terms;
    }

    //! Sum c_k T_k(t), k = 0 .. K-1, with T_k generated forward.
    template <int K, typename Coefficient>
    static double fixed_sum(double t, Coefficient c)
    {
        double t_prev = 1.0;
        double t_curr = t;
        double sum = c(0) * t_prev;
        if (K > 1) {
            sum += c(1) * t_curr;
        }
        for (int k = 2; k < K; ++k) {
            const double t_next = 2.0 * t * t_curr - t_prev;
            sum += c(k) * t_next;
            t_prev = t_curr;
            t_curr = t_next;
        }
        return sum;
    }
};

using FixedChebyshev26x1 = FixedChebyshev<26, 1>;
using FixedChebyshev11x11 = FixedChebyshev<11, 11>;
using FixedChebyshev16x16 = FixedChebyshev<16, 16>;
using FixedChebyshev21x21 = FixedChebyshev<21, 21>;

} // namespace VAPRIX
