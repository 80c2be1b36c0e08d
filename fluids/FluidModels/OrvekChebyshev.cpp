/*
 * Evaluates Chebyshev series in one or two variables, either by summing explicit basis values or
 * by Clenshaw's recurrence. Arguments are first scaled with the stored ranges, so coefficients and
 * ranges must both be set before evaluation. The general value call uses the recurrence for one
 * variable and the basis form for two. Missing coefficients or a wrong shape give an error code
 * with NaN output, whereas an unset range can give NaN together with noError. Derivatives and
 * integrals throw.
 */
#include "FluidModels/OrvekChebyshev.h"

#include "FluidModels/PowerSeries.h"

#include <cmath>
#include <new>

namespace ORVEK {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Overwrites the output too, so a caller that ignores the code gets NaN and not a stale number.
VAPRIX::ErrCodes fail(double& out)
{
    out = kNaN;
    return VAPRIX::error;
}

//! Clenshaw's recurrence for sum a_k T_k(t), k = 0 .. n-1, n >= 1.
template <typename Coefficient>
double clenshaw(Eigen::Index n, double t, Coefficient a)
{
    // The product 0.0 * t looks redundant but carries a NaN argument into the result; a constant
    // series over an unset range thus yields NaN.
    if (n == 1) {
        return a(0) + 0.0 * t;
    }
    if (n == 2) {
        return a(0) + a(1) * t;
    }
    // b holds the running Clenshaw term and d the next coefficient minus the term before it. For
    // coefficients 1, 2, 3 at t = 0.5, b = 3 and d = 2 become 5 and -2, and the result is 5 * 0.5
    // - 2 = 0.5. Both new values need the old b, hence the temporaries.
    double b = a(n - 1);
    double d = a(n - 2);
    for (Eigen::Index k = n - 3; k >= 0; --k) {
        const double next_b = 2.0 * t * b + d;
        const double next_d = a(k) - b;
        b = next_b;
        d = next_d;
    }
    return b * t + d;
}

//! The same recurrence in ty run on whole columns of `c`: the vector of the
//! row sums sum_j C(i, j) T_j(ty).
Eigen::VectorXd clenshaw_columns(const Eigen::MatrixXd& c, double ty)
{
    const Eigen::Index n = c.cols();
    // With a single column ty is not used at all, so an unset y range has no effect on this path.
    if (n == 1) {
        return c.col(0);
    }
    if (n == 2) {
        return c.col(0) + ty * c.col(1);
    }
    Eigen::VectorXd b = c.col(n - 1);
    Eigen::VectorXd d = c.col(n - 2);
    Eigen::VectorXd next_b(c.rows());
    for (Eigen::Index k = n - 3; k >= 0; --k) {
        // The new b goes to a separate buffer because the next line still needs the old one; the
        // swap then exchanges the buffers without copying elements.
        next_b = 2.0 * ty * b + d;
        d = c.col(k) - b;
        b.swap(next_b);
    }
    return ty * b + d;
}

} // namespace

ChebyshevRange make_chebyshev_range(double start, double end)
{
    // One non-finite end discards both ends. Otherwise 10 to 30 gives half-width 10, and x = 15
    // scales to (15 - 10 - 10) / 10 = -0.5. A reversed range gets a negative half-width and still
    // maps start to -1 and end to 1.
    if (!std::isfinite(start) || !std::isfinite(end)) {
        return {kNaN, kNaN, kNaN};
    }
    return {start, end, (end - start) * 0.5};
}

void Chebyshev::set_x_range(double start, double end)
{
    const ChebyshevRange range = make_chebyshev_range(start, end);
    x_start = range.start;
    x_end = range.end;
    x_half = range.half;
}

void Chebyshev::set_y_range(double start, double end)
{
    const ChebyshevRange range = make_chebyshev_range(start, end);
    y_start = range.start;
    y_end = range.end;
    y_half = range.half;
}

VAPRIX::ErrCodes Chebyshev::value(double x, double& out) const
{
    return value_clenshaw(x, out);
}

// Throws instead of returning a code, leaving the output untouched; callers that test only
// ErrCodes must also expect the exception.
VAPRIX::ErrCodes Chebyshev::derivative(double, double&) const
{
    throw NotImplementedError();
}

VAPRIX::ErrCodes Chebyshev::integral(double, double&) const
{
    throw NotImplementedError();
}

VAPRIX::ErrCodes Chebyshev::value_basis(double x, double y, double& out) const
{
    // The highest degree passed on is the size minus one, so an empty matrix has to be turned away
    // before it becomes -1.
    if (coeffs.rows() < 1 || coeffs.cols() < 1) {
        return fail(out);
    }
    const std::vector<double> tx = chebyshev_basis(static_cast<int>(coeffs.rows()) - 1, scaled_x(x));
    const std::vector<double> ty = chebyshev_basis(static_cast<int>(coeffs.cols()) - 1, scaled_y(y));
    // sum_ij C(i, j) T_i(tx) T_j(ty) as tx' (C ty): the matrix-vector product
    // runs on vector registers instead of one chain of dependent additions.
    const Eigen::Map<const Eigen::VectorXd> tx_terms(tx.data(), coeffs.rows());
    // The maps view tx and ty without copying, so both vectors must outlive the product and hold
    // at least one entry per row or column of coeffs.
    const Eigen::Map<const Eigen::VectorXd> ty_terms(ty.data(), coeffs.cols());
    const Eigen::VectorXd row_sums = coeffs * ty_terms;
    out = tx_terms.dot(row_sums);
    return VAPRIX::noError;
}

VAPRIX::ErrCodes Chebyshev::value_basis(double x, double& out) const
{
    // More than one column means a two-variable series, which has no value for x alone.
    if (coeffs.rows() < 1 || coeffs.cols() != 1) {
        return fail(out);
    }
    const std::vector<double> tx = chebyshev_basis(static_cast<int>(coeffs.rows()) - 1, scaled_x(x));
    double sum = 0.0;
    for (Eigen::Index i = 0; i < coeffs.rows(); ++i) {
        sum += coeffs(i, 0) * tx[static_cast<std::size_t>(i)];
    }
    out = sum;
    return VAPRIX::noError;
}

VAPRIX::ErrCodes Chebyshev::value_clenshaw(const std::vector<double>& xs, const std::vector<double>& ys,
                                           std::vector<double>& out) const
{
    if (xs.size() != ys.size()) {
        out.clear();
        return VAPRIX::error;
    }
    // Filling with NaN before the inputs are read means that out must not be the same vector as xs
    // or ys. Missing coefficients still leave an output of full length.
    out.assign(xs.size(), kNaN);
    if (coeffs.size() == 0) {
        return VAPRIX::error;
    }
    VAPRIX::ErrCodes result = VAPRIX::noError;
    for (std::size_t k = 0; k < xs.size(); ++k) {
        // A failed pair does not stop the loop: it leaves NaN in its own slot and the remaining
        // pairs are still computed.
        if (value_clenshaw(xs[k], ys[k], out[k]) != VAPRIX::noError) {
            result = VAPRIX::error;
        }
    }
    return result;
}

VAPRIX::ErrCodes Chebyshev::value_clenshaw(double x, double y, double& out) const
{
    if (coeffs.rows() < 1 || coeffs.cols() < 1) {
        return fail(out);
    }
    // The column recurrence allocates work vectors; running out of memory is reported as an
    // ordinary failure with NaN output.
    try {
        const double ty = scaled_y(y);
        // Collapses y first, leaving one coefficient per row, so the x series becomes a
        // one-variable recurrence over w.
        const Eigen::VectorXd w = clenshaw_columns(coeffs, ty);
        const double tx = scaled_x(x);
        out = clenshaw(w.size(), tx, [&w](Eigen::Index k) { return w(k); });
        return VAPRIX::noError;
    } catch (const std::bad_alloc&) {
        return fail(out);
    }
}

VAPRIX::ErrCodes Chebyshev::value_clenshaw(double x, double& out) const
{
    if (coeffs.rows() < 1 || coeffs.cols() != 1) {
        return fail(out);
    }
    const double tx = scaled_x(x);
    out = clenshaw(coeffs.rows(), tx, [this](Eigen::Index k) { return coeffs(k, 0); });
    return VAPRIX::noError;
}

VAPRIX::ErrCodes Chebyshev::value_vector(const std::vector<double>& xs, const std::vector<double>& ys,
                                         std::vector<double>& out) const
{
    if (xs.size() != ys.size()) {
        out.clear();
        return VAPRIX::error;
    }
    out.assign(xs.size(), kNaN);
    VAPRIX::ErrCodes result = VAPRIX::noError;
    for (std::size_t k = 0; k < xs.size(); ++k) {
        // Goes through the virtual value, hence the basis form here, while the vector overload of
        // value_clenshaw uses the recurrence. Rounding may differ slightly between the two.
        if (value(xs[k], ys[k], out[k]) != VAPRIX::noError) {
            result = VAPRIX::error;
        }
    }
    return result;
}

VAPRIX::ErrCodes Chebyshev::value_vector(const std::vector<double>& xs, std::vector<double>& out) const
{
    out.assign(xs.size(), kNaN);
    VAPRIX::ErrCodes result = VAPRIX::noError;
    for (std::size_t k = 0; k < xs.size(); ++k) {
        if (value(xs[k], out[k]) != VAPRIX::noError) {
            result = VAPRIX::error;
        }
    }
    return result;
}

double Chebyshev::operator()(double x, double y) const
{
    double out = kNaN;
    // A NaN result does not prove failure, since a NaN range gives NaN with noError; call value
    // directly to tell them apart.
    return value(x, y, out) == VAPRIX::noError ? out : kNaN;
}

double Chebyshev::operator()(double x) const
{
    double out = kNaN;
    return value(x, out) == VAPRIX::noError ? out : kNaN;
}

VAPRIX::ErrCodes Chebyshev::value(double x, double y, double& out) const
{
    return value_basis(x, y, out);
}

VAPRIX::ErrCodes Chebyshev::derivative_x(double, double, double&) const
{
    throw NotImplementedError();
}

VAPRIX::ErrCodes Chebyshev::derivative_y(double, double, double&) const
{
    throw NotImplementedError();
}

VAPRIX::ErrCodes Chebyshev::integral_x(double, double, double&) const
{
    throw NotImplementedError();
}

VAPRIX::ErrCodes Chebyshev::integral_y(double, double, double&) const
{
    throw NotImplementedError();
}

bool Chebyshev::setCoefficients(const Eigen::MatrixXd& coefficients)
{
    // Any shape is accepted, even an empty one; the evaluating methods check it on each call. The
    // ranges are left as they are.
    coeffs = coefficients;
    return true;
}

bool Chebyshev::coefficients(Eigen::MatrixXd& out) const
{
    out = coeffs;
    return true;
}

} // namespace ORVEK
