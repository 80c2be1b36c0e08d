/*
 * Evaluates a numeric series in transformed coordinates: arguments go through an optional
 * logarithm and scaling, the inner polynomial or Chebyshev series is summed, and the result is
 * mapped back by the inverse transform. The vector and scalar paths share the output transform but
 * treat arguments under a logarithm differently, since only the scalar path carries a sign through
 * to the result. Coefficients live in the inner series, which the setters, the comparison and the
 * description reach through a shared pointer that is tested for null before use. Small overloads
 * hide the differences between the two inner types, so the template bodies stay common.
 */
#include "FluidModels/LogFunc.h"

#include "FluidModels/IsClose.h"
#include "FluidModels/MatrixCompare.h"
#include "FluidModels/VaprixEquation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

namespace VAPRIX {

namespace {

// Marks a failed evaluation in the outputs, while the NaN below marks a value that has not been
// computed yet.
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Overload pair used as a compile-time type test: callers pass a null pointer of type F*, which
// selects the overload and is not dereferenced.
constexpr bool is_polynomial_inner(const ORVEK::Polynomial<double>*)
{
    return true;
}
constexpr bool is_polynomial_inner(const ORVEK::Chebyshev*)
{
    return false;
}

// The axis offsets must match exactly; only the coefficients are compared with a tolerance.
bool inner_equal(const ORVEK::Polynomial<double>& a, const ORVEK::Polynomial<double>& b)
{
    return a.x_low == b.x_low && a.y_low == b.y_low && approx_equal(a.coeffs, b.coeffs);
}

bool inner_equal(const ORVEK::Chebyshev& a, const ORVEK::Chebyshev& b)
{
    return is_close(a.x_start, b.x_start, kDoubleEpsilon) && is_close(a.x_end, b.x_end, kDoubleEpsilon) &&
           is_close(a.x_half, b.x_half, kDoubleEpsilon) && is_close(a.y_start, b.y_start, kDoubleEpsilon) &&
           is_close(a.y_end, b.y_end, kDoubleEpsilon) && is_close(a.y_half, b.y_half, kDoubleEpsilon) &&
           approx_equal(a.coeffs, b.coeffs);
}

// For axis 'x' with the log flag set and a factor of 10 this gives "normalized ln(x)"; with a
// factor of 1 it gives "ln(x)".
std::string axis_text(char axis, bool log_flag, double factor)
{
    const std::string letter(1, axis);
    const bool normalised = is_normalisation_factor(factor);
    if (log_flag && normalised) {
        return "normalized ln(" + letter + ")";
    }
    if (log_flag) {
        return "ln(" + letter + ")";
    }
    if (normalised) {
        return "normalized " + letter;
    }
    return letter;
}

//! Element-wise evaluation through a polynomial inner function: at the first
//! failure every output becomes +infinity.
ErrCodes evaluate_elements(const ORVEK::Polynomial<double>& f, const std::vector<double>& xs, std::vector<double>& out)
{
    out.assign(xs.size(), kNaN);
    for (std::size_t k = 0; k < xs.size(); ++k) {
        if (f.value(xs[k], out[k]) != noError) {
            std::fill(out.begin(), out.end(), kInfinity);
            return error;
        }
    }
    return noError;
}

ErrCodes evaluate_elements(const ORVEK::Polynomial<double>& f, const std::vector<double>& xs,
                           const std::vector<double>& ys, std::vector<double>& out)
{
    // Arguments are paired by index, so unequal lengths give an empty output, unlike a failed
    // evaluation, which keeps the length and fills it with +infinity.
    if (xs.size() != ys.size()) {
        out.clear();
        return error;
    }
    out.assign(xs.size(), kNaN);
    for (std::size_t k = 0; k < xs.size(); ++k) {
        if (f.value(xs[k], ys[k], out[k]) != noError) {
            std::fill(out.begin(), out.end(), kInfinity);
            return error;
        }
    }
    return noError;
}

// The Chebyshev series takes the whole vector in one call, so on failure the fill covers whatever
// length that call left in `out`.
ErrCodes evaluate_elements(const ORVEK::Chebyshev& f, const std::vector<double>& xs, std::vector<double>& out)
{
    if (f.value_vector(xs, out) != noError) {
        std::fill(out.begin(), out.end(), kInfinity);
        return error;
    }
    return noError;
}

ErrCodes evaluate_elements(const ORVEK::Chebyshev& f, const std::vector<double>& xs, const std::vector<double>& ys,
                           std::vector<double>& out)
{
    if (f.value_vector(xs, ys, out) != noError) {
        std::fill(out.begin(), out.end(), kInfinity);
        return error;
    }
    return noError;
}

} // namespace

bool is_normalisation_factor(double f)
{
    // Most series are not normalised (factor exactly 1): that answer needs
    // no closeness test, which would otherwise run on every evaluation.
    if (f == 1.0 || f == 0.0) {
        return false;
    }
    // Rejecting values near 0 protects the division by the factor, and rejecting values near 1
    // protects the division by its logarithm. NaN and infinite factors count as no normalisation.
    return std::isfinite(f) && !is_close(f, 0.0, kDoubleEpsilon) && !is_close(f, 1.0, kDoubleEpsilon);
}

// Starts with a default-constructed inner series. Copying a LogFunc copies the shared pointer, so
// both copies then use the same series and new coefficients set through one show in the other.
template <typename F>
LogFunc<F>::LogFunc() : function(std::make_shared<F>()),
                        logger(get_logger(kLibraryLoggerName, false))
{}

template <typename F>
bool LogFunc<F>::coefficients(Eigen::MatrixXd& out) const
{
    if (!function) {
        return false;
    }
    return function->coefficients(out);
}

template <typename F>
bool LogFunc<F>::set_coefficient_rows(const std::vector<std::vector<double>>& rows)
{
    if (!function) {
        return false;
    }
    // A Chebyshev series reports success for every shape; a polynomial only
    // for a well-formed one.
    const bool success_on_bad_shape = !is_polynomial_inner(static_cast<const F*>(nullptr));
    // An empty table leaves the coefficients already held by the inner series untouched.
    if (rows.empty() || rows.front().empty()) {
        return success_on_bad_shape;
    }
    const std::size_t cols = rows.front().size();
    Eigen::MatrixXd m(static_cast<Eigen::Index>(rows.size()), static_cast<Eigen::Index>(cols));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].size() != cols) {
            // A ragged table such as {1, 2}, {3} hands an empty matrix to the inner series instead
            // of a partly filled one; the result of that call is not used.
            function->setCoefficients(Eigen::MatrixXd());
            return success_on_bad_shape;
        }
        for (std::size_t j = 0; j < cols; ++j) {
            m(static_cast<Eigen::Index>(i), static_cast<Eigen::Index>(j)) = rows[i][j];
        }
    }
    return function->setCoefficients(m);
}

template <typename F>
bool LogFunc<F>::set_coefficient_list(const std::vector<double>& list)
{
    if (!function) {
        return false;
    }
    // Only the polynomial refuses an empty list here; for a Chebyshev series it goes on as a
    // matrix of 0 rows and 1 column.
    if (list.empty() && is_polynomial_inner(static_cast<const F*>(nullptr))) {
        return false;
    }
    // The map only views the list, and the assignment copies it into an owned n by 1 matrix. One
    // column is the shape that description() reports as a function of one variable.
    const Eigen::MatrixXd column =
        Eigen::Map<const Eigen::VectorXd>(list.data(), static_cast<Eigen::Index>(list.size()));
    return function->setCoefficients(column);
}

template <typename F>
bool LogFunc<F>::setCoefficients(const Eigen::MatrixXd& coefficients)
{
    if (!function) {
        return false;
    }
    return function->setCoefficients(coefficients);
}

template <typename F>
bool LogFunc<F>::operator==(const LogFunc& other) const
{
    // Two null inner series count as equal, one null does not; after this test a non-null
    // `function` means both can be dereferenced. The logger takes no part in the comparison.
    if (static_cast<bool>(function) != static_cast<bool>(other.function)) {
        return false;
    }
    if (function && !inner_equal(*function, *other.function)) {
        return false;
    }
    return log_x == other.log_x && log_y == other.log_y && log_z == other.log_z &&
           is_close(nrm_x, other.nrm_x, kDoubleEpsilon) && is_close(nrm_y, other.nrm_y, kDoubleEpsilon) &&
           is_close(nrm_z, other.nrm_z, kDoubleEpsilon);
}

template <typename F>
bool LogFunc<F>::operator!=(const LogFunc& other) const
{
    return !(*this == other);
}

// The caller starts `sign` at 1 and multiplies it into the final result. With the log flag set and
// a factor of 10, a = -100 flips the sign and returns ln(100)/ln(10) = 2.
template <typename F>
double LogFunc<F>::transform_input(double a, bool log_flag, double factor, double& sign)
{
    if (!log_flag) {
        return is_normalisation_factor(factor) ? a / factor : a;
    }
    if (a < 0.0) {
        sign = -sign;
        const Logger log = get_logger(kLibraryLoggerName, false);
        VAPRIX_LOG_WARN(log, "Calling a function with a \"{}\" with a negative number: \"{}\".", "logarithm", a);
        a = -a;
    }
    // Runs after the mirroring, so it sees a magnitude: 0 and -1e-20 are both raised to the
    // smallest input, and the latter keeps its flipped sign.
    if (a < kSmallestLogInput) {
        const Logger log = get_logger(kLibraryLoggerName, false);
        VAPRIX_LOG_WARN(log, "Calling a function with a \"{}\" with a very small number: \"{}\".", "logarithm", a);
        a = kSmallestLogInput;
    }
    return is_normalisation_factor(factor) ? std::log(a) / std::log(factor) : std::log(a);
}

template <typename F>
std::vector<double> LogFunc<F>::transform_inputs(const std::vector<double>& a, bool log_flag, double factor) const
{
    std::vector<double> result(a.size());
    const bool normalised = is_normalisation_factor(factor);
    if (log_flag) {
        // min_element on an empty range returns the end iterator, which must not be dereferenced.
        // One warning names the smallest element, and the elements themselves go on unchanged, so
        // 0 becomes -infinity.
        if (!a.empty()) {
            const double smallest = *std::min_element(a.begin(), a.end());
            if (smallest < kSmallestLogInput) {
                VAPRIX_LOG_WARN(logger, "Calling \"{}\" function for a very small or negative number: \"{}\".", "log",
                                smallest);
            }
        }
        const double log_factor = normalised ? std::log(factor) : 1.0;
        std::transform(a.begin(), a.end(), result.begin(),
                       [&](double v) { return normalised ? std::log(v) / log_factor : std::log(v); });
    } else {
        std::transform(a.begin(), a.end(), result.begin(), [&](double v) { return normalised ? v / factor : v; });
    }
    return result;
}

// Inverse of the input transform: with the log flag and a factor of 10, r = 2 gives exp(2 ln 10) =
// 100.
template <typename F>
double LogFunc<F>::transform_output(double r, bool log_flag, double factor)
{
    const bool normalised = is_normalisation_factor(factor);
    if (log_flag) {
        return normalised ? std::exp(std::log(factor) * r) : std::exp(r);
    }
    return normalised ? r * factor : r;
}

template <typename F>
ErrCodes LogFunc<F>::value(const std::vector<double>& xs, const std::vector<double>& ys, std::vector<double>& out) const
{
    if (!function) {
        return error;
    }
    const std::vector<double> tx = transform_inputs(xs, log_x, nrm_x);
    const std::vector<double> ty = transform_inputs(ys, log_y, nrm_y);
    // Returning before the output loop leaves the failure values as they are, without scaling or
    // exponentiating them.
    if (evaluate_elements(*function, tx, ty, out) != noError) {
        return error;
    }
    for (double& v : out) {
        v = transform_output(v, log_z, nrm_z);
    }
    return noError;
}

template <typename F>
ErrCodes LogFunc<F>::value(double x, double y, double& out) const
{
    if (!function) {
        return error;
    }
    double sign = 1.0;
    const double tx = transform_input(x, log_x, nrm_x, sign);
    const double ty = transform_input(y, log_y, nrm_y, sign);
    double inner = kNaN;
    if (function->value(tx, ty, inner) != noError) {
        out = kInfinity;
        return error;
    }
    // The sign is applied last because the exponential cannot yield a negative number. Two
    // negative arguments that are both under logarithms flip it twice and leave the result
    // positive.
    out = transform_output(inner, log_z, nrm_z) * sign;
    return noError;
}

template <typename F>
ErrCodes LogFunc<F>::value(const std::vector<double>& xs, std::vector<double>& out) const
{
    if (!function) {
        return error;
    }
    const std::vector<double> tx = transform_inputs(xs, log_x, nrm_x);
    if (evaluate_elements(*function, tx, out) != noError) {
        return error;
    }
    // With one argument the result lies on the y axis, so its flag and factor apply and those of z
    // are ignored.
    for (double& v : out) {
        v = transform_output(v, log_y, nrm_y);
    }
    return noError;
}

template <typename F>
ErrCodes LogFunc<F>::value(double x, double& out) const
{
    if (!function) {
        return error;
    }
    double sign = 1.0;
    const double tx = transform_input(x, log_x, nrm_x, sign);
    double inner = kNaN;
    if (function->value(tx, inner) != noError) {
        out = kInfinity;
        return error;
    }
    out = transform_output(inner, log_y, nrm_y) * sign;
    return noError;
}

template <typename F>
ErrCodes LogFunc<F>::derivative(double, double&) const
{
    throw NotImplementedError();
}

template <typename F>
ErrCodes LogFunc<F>::integral(double, double&) const
{
    throw NotImplementedError();
}

template <typename F>
std::string LogFunc<F>::description() const
{
    Eigen::MatrixXd c;
    if (!function || !function->coefficients(c) || c.cols() == 0) {
        return "UNDEFINED EQUATION";
    }
    const std::string x = axis_text('x', log_x, nrm_x);
    const std::string y = axis_text('y', log_y, nrm_y);
    // The column count decides the wording: one column names x and y, more columns add z as the
    // result.
    if (c.cols() == 1) {
        return x + " and " + y;
    }
    return x + ", " + y + " and " + axis_text('z', log_z, nrm_z);
}

// The member bodies are visible only here, and the header declares these two instantiations
// extern, so another inner type would need its own line in both places.
template class LogFunc<ORVEK::Polynomial<double>>;
template class LogFunc<ORVEK::Chebyshev>;

} // namespace VAPRIX
