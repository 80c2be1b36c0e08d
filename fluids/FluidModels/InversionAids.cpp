#include "FluidModels/InversionAids.h"

#include "FluidModels/ChebyshevEquationOfState.h"
#include "FluidModels/FastInversions.h"
#include "FluidModels/FluidRootFinders.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <memory>
#include <utility>

namespace VAPRIX {

namespace {

//! Samples per start table of a pressure line: about 0.35 K apart on R744's
//! saturation range.
constexpr int kLineSamples = 257;
//! Buckets of a line start table's index per sample.
constexpr std::size_t kBucketsPerSample = 4;
//! Newton steps to the root of a line when a companion's bounds are built
//! (from a start within about 1e-8 K, two reach it to rounding).
constexpr int kRootIterations = 3;
//! Factor between the largest error of an interpolation found in an interval
//! and the bound kept for it.
constexpr double kBoundWidening = 16.0;
//! Positions in an interval (fractions of its target span) where the bounds
//! are checked.
constexpr double kCheckedPositions[] = {0.25, 0.5, 0.75};

std::optional<SeriesGradient> gradient_of(const VaprixEquationPtr& equation)
{
    if (!equation) {
        return std::nullopt;
    }
    return SeriesGradient::of(*equation);
}

std::optional<SeriesGradient> gradient_of(const ChebyshevPtr& equation)
{
    if (!equation) {
        return std::nullopt;
    }
    return SeriesGradient::of(*equation);
}

LineStartTable table_of(const std::optional<SeriesGradient>& line, const TemperatureRange& range)
{
    if (!line || !(range.lower < range.upper) || !std::isfinite(range.upper)) {
        return {};
    }
    LineStartTable table(*line, range.lower, range.upper, kLineSamples);
    table.set_temperature_bounds(*line);
    return table;
}

//! Start from the two isobars around p (weight u of the upper one) when
//! both give one; next to a boundary, where only one does, its start is
//! closer than the boundary point.
//! Weights of the cubic through four equally spaced nodes at -1, 0, 1 and 2,
//! at the position u between the middle two.
struct CubicWeights {
    double w0, w1, w2, w3;
};

inline CubicWeights cubic_weights(double u)
{
    return {-u * (u - 1.0) * (u - 2.0) / 6.0, (u + 1.0) * (u - 1.0) * (u - 2.0) / 2.0, -(u + 1.0) * u * (u - 2.0) / 2.0,
            (u + 1.0) * u * (u - 1.0) / 6.0};
}

//! Powers c0 .. c3 of w of the Hermite cubic on [0, 1] with the values f0,
//! f1 and the slopes d0, d1 (per unit of w) at its ends.
std::array<double, 4> hermite_powers(double f0, double f1, double d0, double d1)
{
    return {f0, d0, 3.0 * (f1 - f0) - 2.0 * d0 - d1, 2.0 * (f0 - f1) + d0 + d1};
}

//! Range [low, high] of the cubic with the powers c0 .. c3 of w over [wa,
//! wb]: its values at the ends and where its slope vanishes between them.
void cubic_range(const std::array<double, 4>& c, double wa, double wb, double& low, double& high)
{
    const auto at = [&c](double w) { return c[0] + w * (c[1] + w * (c[2] + w * c[3])); };
    low = std::min(at(wa), at(wb));
    high = std::max(at(wa), at(wb));
    const auto include = [&](double w) {
        if (w > wa && w < wb) {
            const double f = at(w);
            low = std::min(low, f);
            high = std::max(high, f);
        }
    };
    // Slope c1 + 2 c2 w + 3 c3 w^2; its roots without cancellation.
    const double a = 3.0 * c[3];
    const double b = 2.0 * c[2];
    if (a == 0.0) {
        if (b != 0.0) {
            include(-c[1] / b);
        }
        return;
    }
    const double discriminant = b * b - 4.0 * a * c[1];
    if (!(discriminant >= 0.0)) {
        return;
    }
    const double q = -0.5 * (b + std::copysign(std::sqrt(discriminant), b));
    include(q / a);
    if (q != 0.0) {
        include(c[1] / q);
    }
}

//! Cells of the envelopes of a line start table's bounds: about 0.13 bar
//! apart on R744's saturation pressures.
constexpr int kEnvelopeCells = 512;
//! Targets checked per cell of an envelope (its ends included).
constexpr int kEnvelopeChecks = 24;
//! How far, in cells, the envelope of a cell reaches into its neighbours:
//! a target's cell is found by a rounded product, which may put a target
//! within rounding of a cell's edge on either side of it.
constexpr double kCellOverlap = 0.01;
//! Rounding of an evaluated bound against the exact cubics, relative to its
//! size, widened far beyond a few units in the last place.
constexpr double kEnvelopeRounding = 1e-12;

//! Derivatives of `cubic_weights` in u.
inline CubicWeights cubic_weight_slopes(double u)
{
    return {-(3.0 * u * u - 6.0 * u + 2.0) / 6.0, (3.0 * u * u - 4.0 * u - 1.0) / 2.0,
            -(3.0 * u * u - 2.0 * u - 2.0) / 2.0, (3.0 * u * u - 1.0) / 6.0};
}

bool blend(bool a, bool b, double u, double T_a, double v_a, double T_b, double v_b, double& T, double& v)
{
    if (a && b) {
        T = T_a + u * (T_b - T_a);
        v = v_a + u * (v_b - v_a);
        return true;
    }
    if (a || b) {
        T = a ? T_a : T_b;
        v = a ? v_a : v_b;
        return true;
    }
    return false;
}

} // namespace

LineStartTable::LineStartTable(const SeriesGradient& line, double lower, double upper, int count)
{
    std::vector<double> Ts;
    std::vector<double> ys;
    std::vector<double> dT_dy;
    for (int k = 0; k < count; ++k) {
        const double T = lower + (upper - lower) * k / (count - 1);
        double y = 0.0;
        double slope = 0.0;
        if (!line.curve(T, y, slope) || slope == 0.0) {
            return;
        }
        Ts.push_back(T);
        ys.push_back(y);
        dT_dy.push_back(1.0 / slope);
    }
    const bool increasing = ys.back() > ys.front();
    for (std::size_t k = 1; k < ys.size(); ++k) {
        if (increasing ? !(ys[k] > ys[k - 1]) : !(ys[k] < ys[k - 1])) {
            return;
        }
    }
    T_ = std::move(Ts);
    y_ = std::move(ys);
    dT_dy_ = std::move(dT_dy);
    increasing_ = increasing;
    // Four buckets per sample keep a step or two from the bucket's sample to
    // the target's even where the line is steepest.
    const std::size_t bucket_count = kBucketsPerSample * y_.size();
    buckets_per_y_ = static_cast<double>(bucket_count) / (y_.back() - y_.front());
    buckets_.resize(bucket_count + 1);
    std::size_t k = 0;
    for (std::size_t b = 0; b <= bucket_count; ++b) {
        while (k < y_.size() && (y_[k] - y_.front()) * buckets_per_y_ < static_cast<double>(b)) {
            ++k;
        }
        buckets_[b] = k;
    }
}

std::size_t LineStartTable::first_beyond(double target) const
{
    const double position = (target - y_.front()) * buckets_per_y_;
    const std::size_t n = y_.size();
    if (!(position >= 0.0)) {
        // Before the first sample (NaN included: no sample lies beyond it).
        return position < 0.0 ? 0 : n;
    }
    std::size_t k = buckets_[std::min(static_cast<std::size_t>(position), buckets_.size() - 1)];
    const auto before = [this, target](std::size_t i) { return increasing_ ? y_[i] < target : y_[i] > target; };
    while (k < n && before(k)) {
        ++k;
    }
    while (k > 0 && !before(k - 1)) {
        --k;
    }
    return k;
}

double LineStartTable::companion_value(int index, std::size_t k, double target) const
{
    const Companion& c = companions_[index];
    double T_start = 0.0;
    hermite_start(k, target, T_start);
    const double dT = T_[k] - T_[k - 1];
    const double w = (T_start - T_[k - 1]) / dT;
    const double w2 = w * w;
    const double w3 = w2 * w;
    return (2.0 * w3 - 3.0 * w2 + 1.0) * c.y[k - 1] + (w3 - 2.0 * w2 + w) * dT * c.dy_dT[k - 1] +
           (-2.0 * w3 + 3.0 * w2) * c.y[k] + (w3 - w2) * dT * c.dy_dT[k];
}

bool LineStartTable::root(const SeriesGradient& line, std::size_t k, double target, double& T) const
{
    hermite_start(k, target, T);
    for (int i = 0; i < kRootIterations; ++i) {
        double f = 0.0;
        double f_T = 0.0;
        if (!line.curve(T, f, f_T) || f_T == 0.0) {
            return false;
        }
        T -= (f - target) / f_T;
    }
    return std::isfinite(T);
}

double LineStartTable::temperature_tolerance(std::size_t k) const
{
    // A solver's temperature may leave the root by its residual tolerance
    // (1e-9 of the target): widened tenfold.
    return 1e-8 * std::max(std::fabs(y_[k - 1]), std::fabs(y_[k])) *
           std::max(std::fabs(dT_dy_[k - 1]), std::fabs(dT_dy_[k]));
}

template <typename Error>
bool LineStartTable::largest_error(std::size_t k, Error error, double& worst) const
{
    worst = 0.0;
    for (std::size_t i = 0; i < std::size(kCheckedPositions); ++i) {
        const double w = kCheckedPositions[i];
        const double target = y_[k - 1] + w * (y_[k] - y_[k - 1]);
        double e = 0.0;
        if (!error(target, roots_[k * std::size(kCheckedPositions) + i], e)) {
            return false;
        }
        worst = std::max(worst, e);
    }
    return true;
}

void LineStartTable::set_temperature_bounds(const SeriesGradient& line)
{
    // The roots at the checked targets, kept for the companions' bounds.
    constexpr std::size_t checked = std::size(kCheckedPositions);
    roots_.assign(T_.size() * checked, 0.0);
    for (std::size_t k = 1; k < T_.size(); ++k) {
        for (std::size_t i = 0; i < checked; ++i) {
            const double target = y_[k - 1] + kCheckedPositions[i] * (y_[k] - y_[k - 1]);
            if (!root(line, k, target, roots_[k * checked + i])) {
                roots_.clear();
                return;
            }
        }
    }
    T_bound_.assign(T_.size(), 0.0);
    for (std::size_t k = 1; k < T_.size(); ++k) {
        double worst = 0.0;
        const auto error = [this, k](double target, double T, double& e) {
            double T_start = 0.0;
            hermite_start(k, target, T_start);
            e = std::fabs(T_start - T);
            return true;
        };
        largest_error(k, error, worst);
        T_bound_[k] = kBoundWidening * worst + temperature_tolerance(k) + 1e-12 * T_[k];
    }
}

bool LineStartTable::temperature_bounds(double target, double& low, double& high) const
{
    if (T_bound_.empty()) {
        return false;
    }
    const std::size_t k = first_beyond(target);
    if (k == 0 || k == y_.size()) {
        return false;
    }
    double T = 0.0;
    hermite_start(k, target, T);
    low = T - T_bound_[k];
    high = T + T_bound_[k];
    return std::isfinite(low) && std::isfinite(high);
}

void LineStartTable::add_companion(PressurePair pair, const SeriesGradient& companion)
{
    if (T_.empty() || roots_.empty()) {
        return;
    }
    const int index = pair == PressurePair::enthalpy ? 0 : 1;
    Companion c;
    for (const double T : T_) {
        double y = 0.0;
        double slope = 0.0;
        if (!companion.curve(T, y, slope)) {
            return;
        }
        c.y.push_back(y);
        c.dy_dT.push_back(slope);
    }
    companions_[index] = c;
    c.bound.assign(T_.size(), 0.0);
    for (std::size_t k = 1; k < T_.size(); ++k) {
        double worst = 0.0;
        const auto error = [&](double target, double T, double& e) {
            double exact = 0.0;
            if (!companion.curve_value(T, exact)) {
                return false;
            }
            e = std::fabs(companion_value(index, k, target) - exact);
            return true;
        };
        if (!largest_error(k, error, worst)) {
            companions_[index] = Companion{};
            return;
        }
        // The temperature's tolerance moves the companion by its slope times
        // that; a floor for the rounding.
        const double T_tolerance = temperature_tolerance(k);
        const double slope = std::max(std::fabs(c.dy_dT[k - 1]), std::fabs(c.dy_dT[k]));
        const double size = std::max(std::fabs(c.y[k - 1]), std::fabs(c.y[k]));
        c.bound[k] = kBoundWidening * worst + slope * T_tolerance + 1e-12 * size;
    }
    companions_[index] = std::move(c);
}

bool LineStartTable::companion_bounds(PressurePair pair, double target, double& low, double& high) const
{
    const int index = pair == PressurePair::enthalpy ? 0 : 1;
    if (companions_[index].bound.empty()) {
        return false;
    }
    const std::size_t k = first_beyond(target);
    if (k == 0 || k == y_.size()) {
        return false;
    }
    const double value = companion_value(index, k, target);
    const double bound = companions_[index].bound[k];
    low = value - bound;
    high = value + bound;
    return std::isfinite(low) && std::isfinite(high);
}

bool LineStartTable::interval_range(int index, std::size_t k, double a, double b, double& low, double& high) const
{
    const double dy = y_[k] - y_[k - 1];
    const double wa = (a - y_[k - 1]) / dy;
    const double wb = (b - y_[k - 1]) / dy;
    double T_low = 0.0;
    double T_high = 0.0;
    cubic_range(hermite_powers(T_[k - 1], T_[k], dy * dT_dy_[k - 1], dy * dT_dy_[k]), std::min(wa, wb),
                std::max(wa, wb), T_low, T_high);
    if (index == 2) {
        low = T_low - T_bound_[k];
        high = T_high + T_bound_[k];
    } else {
        // The companion's cubic in T over the range of the interpolated
        // temperature: the range of the composition.
        const Companion& c = companions_[index];
        const double dT = T_[k] - T_[k - 1];
        cubic_range(hermite_powers(c.y[k - 1], c.y[k], dT * c.dy_dT[k - 1], dT * c.dy_dT[k]), (T_low - T_[k - 1]) / dT,
                    (T_high - T_[k - 1]) / dT, low, high);
        low -= c.bound[k];
        high += c.bound[k];
    }
    const double rounding = kEnvelopeRounding * (std::fabs(low) + std::fabs(high));
    low -= rounding;
    high += rounding;
    return std::isfinite(low) && std::isfinite(high);
}

void LineStartTable::set_envelopes(int cells)
{
    for (auto& envelope : envelopes_) {
        envelope.clear();
    }
    envelope_cells_ = 0;
    if (cells <= 0 || T_bound_.empty()) {
        return;
    }
    envelope_cells_ = cells;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::size_t count = static_cast<std::size_t>(cells);
    cells_per_y_ = cells / (y_.back() - y_.front());
    const auto target_at = [this](double position) { return y_.front() + position / cells_per_y_; };
    for (int index = 0; index < 3; ++index) {
        if (index < 2 && companions_[index].bound.empty()) {
            continue;
        }
        std::vector<std::array<double, 2>> envelope(
            count, {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()});
        std::vector<bool> failed(count, false);
        for (std::size_t k = 1; k < y_.size(); ++k) {
            // The interval's positions in cells (rising along the samples).
            const double from = (y_[k - 1] - y_.front()) * cells_per_y_;
            const double to = (y_[k] - y_.front()) * cells_per_y_;
            const auto first = static_cast<std::ptrdiff_t>(std::floor(from - kCellOverlap));
            const auto last = static_cast<std::ptrdiff_t>(std::floor(to + kCellOverlap));
            for (std::ptrdiff_t c = std::max<std::ptrdiff_t>(first, 0); c <= std::min<std::ptrdiff_t>(last, cells - 1);
                 ++c) {
                const double a = std::max(from, c - kCellOverlap);
                const double b = std::min(to, c + 1.0 + kCellOverlap);
                if (a > b) {
                    continue;
                }
                double low = 0.0;
                double high = 0.0;
                if (!interval_range(index, k, target_at(a), target_at(b), low, high)) {
                    failed[static_cast<std::size_t>(c)] = true;
                    continue;
                }
                std::array<double, 2>& cell = envelope[static_cast<std::size_t>(c)];
                cell[0] = std::min(cell[0], low);
                cell[1] = std::max(cell[1], high);
            }
        }
        for (std::size_t c = 0; c < count; ++c) {
            if (failed[c] || !(envelope[c][0] <= envelope[c][1])) {
                envelope[c] = {nan, nan};
            }
        }
        // The check: the bounds themselves at many targets of every cell,
        // its ends included, lie inside its envelope.
        for (std::size_t c = 0; c < count; ++c) {
            if (std::isnan(envelope[c][0])) {
                continue;
            }
            for (int i = 0; i <= kEnvelopeChecks; ++i) {
                const double target = target_at(static_cast<double>(c) + static_cast<double>(i) / kEnvelopeChecks);
                double low = 0.0;
                double high = 0.0;
                const bool answered =
                    index == 2 ? temperature_bounds(target, low, high)
                               : companion_bounds(index == 0 ? PressurePair::enthalpy : PressurePair::entropy, target,
                                                  low, high);
                if (answered && !(envelope[c][0] <= low && high <= envelope[c][1])) {
                    envelope.clear();
                    break;
                }
            }
            if (envelope.empty()) {
                break;
            }
        }
        envelopes_[index] = std::move(envelope);
    }
}

void LineStartTable::hermite_start(std::size_t k, double target, double& T_start) const
{
    // Cubic Hermite interpolation of T(y) on [y_a, y_b] with the slopes dT/dy.
    const double dy = y_[k] - y_[k - 1];
    const double w = (target - y_[k - 1]) / dy;
    const double w2 = w * w;
    const double w3 = w2 * w;
    T_start = (2.0 * w3 - 3.0 * w2 + 1.0) * T_[k - 1] + (w3 - 2.0 * w2 + w) * dy * dT_dy_[k - 1] +
              (-2.0 * w3 + 3.0 * w2) * T_[k] + (w3 - w2) * dy * dT_dy_[k];
}

bool LineStartTable::start(double target, double& T_start, double& T_a, double& T_b) const
{
    if (T_.empty()) {
        return false;
    }
    // Index of the first sample at or beyond the target in the line's direction.
    const std::size_t k = first_beyond(target);
    if (k == 0 || k == y_.size()) {
        // Below the first or beyond the last sample (the first sample itself
        // needs no start either way).
        return false;
    }
    T_a = T_[k - 1];
    T_b = T_[k];
    hermite_start(k, target, T_start);
    return std::isfinite(T_start);
}

IsobarStartTable::IsobarStartTable(double p_low, double p_high, int isobars, int samples, int even_samples,
                                   Volumes volumes)
    : ln_p_low_(std::log(p_low)),
      d_ln_p_((std::log(p_high) - std::log(p_low)) / (isobars - 1)),
      volumes_(volumes),
      pressures_(static_cast<std::size_t>(isobars), 0.0),
      isobars_(isobars),
      samples_(samples),
      even_samples_(even_samples),
      nodes_(static_cast<std::size_t>(isobars) * static_cast<std::size_t>(samples)),
      cubics_(static_cast<std::size_t>(isobars) * 2 * static_cast<std::size_t>(std::max(even_samples - 1, 0))),
      runs_(static_cast<std::size_t>(isobars) * 2, {0.0, 0.0, std::numeric_limits<double>::quiet_NaN()}),
      volume_powers_(nodes_.size()),
      ends_(static_cast<std::size_t>(isobars) * 2,
            {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()}),
      usable_(static_cast<std::size_t>(isobars), false),
      per_sample_(static_cast<std::size_t>(isobars), 0.0)
{
    for (int j = 0; j < isobars; ++j) {
        pressures_[static_cast<std::size_t>(j)] = std::exp(ln_p_low_ + d_ln_p_ * j);
    }
}

double IsobarStartTable::pressure(int j) const
{
    return pressures_[static_cast<std::size_t>(j)];
}

void IsobarStartTable::scale_volumes(int j, double p, double* vs, double* v_ys) const
{
    if (volumes_ == Volumes::plain) {
        return;
    }
    const double per_p = 1.0 / p;
    for (int k = 0; k < 4; ++k) {
        // Isobars beyond the table's ends are not read.
        const int i = std::clamp(j - 1 + k, 0, isobars_ - 1);
        const double ratio = pressures_[static_cast<std::size_t>(i)] * per_p;
        vs[k] *= ratio;
        if (v_ys != nullptr) {
            v_ys[k] *= ratio;
        }
    }
}

void IsobarStartTable::set_isobar(int j, const std::vector<Node>& nodes)
{
    if (j < 0 || j >= isobars_ || nodes.size() != static_cast<std::size_t>(samples_)) {
        return;
    }
    bool usable = true;
    for (std::size_t k = 0; k < nodes.size(); ++k) {
        const Node& n = nodes[k];
        usable =
            usable && std::isfinite(n.T) && std::isfinite(n.v) && std::isfinite(n.h) && std::isfinite(n.s) && n.v > 0.0;
        if (k > 0) {
            usable = usable && n.h > nodes[k - 1].h && n.s > nodes[k - 1].s;
        }
    }
    // The samples are evenly spaced in T.
    const double spacing = (nodes.back().T - nodes.front().T) / (samples_ - 1);
    usable = usable && spacing > 0.0;
    std::copy(nodes.begin(), nodes.end(), nodes_.begin() + static_cast<std::ptrdiff_t>(j) * samples_);
    const std::size_t row = static_cast<std::size_t>(j) * static_cast<std::size_t>(samples_);
    for (std::size_t k = 0; k + 1 < nodes.size(); ++k) {
        const double f0 = nodes[k].v;
        const double f1 = nodes[k + 1].v;
        if (k >= 1 && k + 2 < nodes.size()) {
            // The cubic through the samples at w = -1, 0, 1, 2.
            const double fm = nodes[k - 1].v;
            const double f2 = nodes[k + 2].v;
            volume_powers_[row + k] = {f0, -fm / 3.0 - f0 / 2.0 + f1 - f2 / 6.0, fm / 2.0 - f0 + f1 / 2.0,
                                       -fm / 6.0 + f0 / 2.0 - f1 / 2.0 + f2 / 6.0};
        } else {
            volume_powers_[row + k] = {f0, f1 - f0, 0.0, 0.0};
        }
    }
    usable_[static_cast<std::size_t>(j)] = usable;
    per_sample_[static_cast<std::size_t>(j)] = usable ? 1.0 / spacing : 0.0;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (std::size_t which = 0; which < 2; ++which) {
        const std::size_t run = static_cast<std::size_t>(j) * 2 + which;
        const auto value = [which](const Node& n) { return which == 0 ? n.h : n.s; };
        ends_[run] =
            usable ? std::array<double, 2>{value(nodes.front()), value(nodes.back())} : std::array<double, 2>{nan, nan};
        // The starts wait for the samples evenly spaced in y.
        runs_[run] = {0.0, 0.0, nan};
    }
}

bool IsobarStartTable::isobar_ends(int j, PressurePair pair, double& first, double& last) const
{
    if (j < 0 || j >= isobars_) {
        return false;
    }
    const std::array<double, 2>& ends =
        ends_[static_cast<std::size_t>(j) * 2 + (pair == PressurePair::enthalpy ? 0 : 1)];
    first = ends[0];
    last = ends[1];
    return std::isfinite(first) && std::isfinite(last);
}

void IsobarStartTable::set_even_isobar(int j, PressurePair pair, const std::vector<Node>& nodes,
                                       const std::vector<Slope>& slopes)
{
    const int n = even_samples_;
    double first = 0.0;
    double last = 0.0;
    if (n < 2 || nodes.size() != static_cast<std::size_t>(n) || slopes.size() != nodes.size() ||
        !isobar_ends(j, pair, first, last)) {
        return;
    }
    const auto value = [pair](const Node& node) { return pair == PressurePair::enthalpy ? node.h : node.s; };
    const double spacing = (last - first) / (n - 1);
    for (std::size_t k = 0; k < nodes.size(); ++k) {
        const Node& node = nodes[k];
        const double y = first + spacing * static_cast<double>(k);
        // Each sample lies where its y belongs (to a few roundings) and T
        // rises along the isobar.
        if (!std::isfinite(node.T) || !std::isfinite(node.v) || !(node.v > 0.0) || !std::isfinite(slopes[k].T_y) ||
            !std::isfinite(slopes[k].v_y) || !(std::fabs(value(node) - y) <= 1e-9 * spacing) ||
            (k > 0 && !(node.T > nodes[k - 1].T))) {
            return;
        }
    }
    const std::size_t run = static_cast<std::size_t>(j) * 2 + (pair == PressurePair::enthalpy ? 0 : 1);
    const std::size_t intervals = static_cast<std::size_t>(n) - 1;
    for (std::size_t a = 0; a < intervals; ++a) {
        const Node& n0 = nodes[a];
        const Node& n1 = nodes[a + 1];
        Cubic& cubic = cubics_[run * intervals + a];
        const std::array<double, 4> T_powers =
            hermite_powers(n0.T, n1.T, spacing * slopes[a].T_y, spacing * slopes[a + 1].T_y);
        const std::array<double, 4> v_powers =
            hermite_powers(n0.v, n1.v, spacing * slopes[a].v_y, spacing * slopes[a + 1].v_y);
        std::copy(T_powers.begin(), T_powers.end(), cubic.T);
        std::copy(v_powers.begin(), v_powers.end(), cubic.v);
    }
    // The last position as the range test computes it for y = last, so
    // that the end sample itself passes whatever the rounding.
    const double per_y = 1.0 / spacing;
    runs_[run] = {first, per_y, (last - first) * per_y};
}

bool IsobarStartTable::on_isobar(int j, PressurePair pair, double y, double& T, double& v, double& T_y,
                                 double& v_y) const
{
    const std::size_t run = static_cast<std::size_t>(j) * 2 + (pair == PressurePair::enthalpy ? 0 : 1);
    const Run& r = runs_[run];
    // NaN for a run that is not used: no position passes.
    const double position = (y - r.first) * r.per_y;
    if (!(position >= 0.0 && position <= r.last)) {
        return false;
    }
    const int last = even_samples_ - 2;
    // Held to the last interval: the end sample's position may round to
    // just beyond it.
    const int a = std::min(static_cast<int>(position), last);
    const double w = position - a;
    const Cubic& c = cubics_[run * static_cast<std::size_t>(last + 1) + static_cast<std::size_t>(a)];
    T = c.T[0] + w * (c.T[1] + w * (c.T[2] + w * c.T[3]));
    v = c.v[0] + w * (c.v[1] + w * (c.v[2] + w * c.v[3]));
    T_y = (c.T[1] + w * (2.0 * c.T[2] + w * 3.0 * c.T[3])) * r.per_y;
    v_y = (c.v[1] + w * (2.0 * c.v[2] + w * 3.0 * c.v[3])) * r.per_y;
    return true;
}

bool IsobarStartTable::locate(double p, int& j, double& u) const
{
    if (isobars_ < 2 || !(p > 0.0)) {
        return false;
    }
    const double position = (std::log(p) - ln_p_low_) / d_ln_p_;
    if (!(position >= 0.0 && position <= isobars_ - 1)) {
        return false;
    }
    j = std::min(static_cast<int>(position), isobars_ - 2);
    u = position - j;
    return true;
}

bool IsobarStartTable::volume_on_isobar(int j, double T, double& v) const
{
    const auto jj = static_cast<std::size_t>(j);
    if (!usable_[jj]) {
        return false;
    }
    const Node* row = nodes_.data() + static_cast<std::ptrdiff_t>(j) * samples_;
    const double position = (T - row[0].T) * per_sample_[jj];
    // Up to one spacing beyond either end the isobar's line through its two
    // end samples serves: a state near its boundary at p lies beyond the
    // first or last sample of the neighbouring isobar, whose boundary
    // temperature differs by less than a spacing.
    if (!(position >= -1.0 && position <= samples_)) {
        return false;
    }
    // The sample at or below T (position >= -1: the cast floors), held to
    // an interval of the isobar. Cubic through the four samples around T
    // inside (each Newton step saved costs more than the interpolation),
    // linear in the end intervals.
    const int k = std::clamp(static_cast<int>(position + 1.0) - 1, 0, samples_ - 2);
    const double w = position - k;
    const std::array<double, 4>& c =
        volume_powers_[jj * static_cast<std::size_t>(samples_) + static_cast<std::size_t>(k)];
    v = c[0] + w * (c[1] + w * (c[2] + w * c[3]));
    return std::isfinite(v) && v > 0.0;
}

bool IsobarStartTable::volume(double p, double T, double& v) const
{
    int j = 0;
    double u = 0.0;
    if (!locate(p, j, u)) {
        return false;
    }
    double v_a = 0.0;
    double v_b = 0.0;
    const bool a = volume_on_isobar(j, T, v_a);
    const bool b = volume_on_isobar(j + 1, T, v_b);
    double v_0 = 0.0;
    double v_3 = 0.0;
    const bool below = a && b && j >= 1 && volume_on_isobar(j - 1, T, v_0);
    const bool above = a && b && j + 2 < isobars_ && volume_on_isobar(j + 2, T, v_3);
    if (below || above) {
        // Cubic in ln p through four isobars, else quadratic through the
        // three that reach T (near a boundary the fourth lies beyond it).
        double vs[4] = {v_0, v_a, v_b, v_3};
        scale_volumes(j, p, vs, nullptr);
        if (below && above) {
            const CubicWeights c = cubic_weights(u);
            v = c.w0 * vs[0] + c.w1 * vs[1] + c.w2 * vs[2] + c.w3 * vs[3];
        } else if (above) {
            v = 0.5 * (u - 1.0) * (u - 2.0) * vs[1] - u * (u - 2.0) * vs[2] + 0.5 * u * (u - 1.0) * vs[3];
        } else {
            v = 0.5 * u * (u - 1.0) * vs[0] - (u + 1.0) * (u - 1.0) * vs[1] + 0.5 * (u + 1.0) * u * vs[2];
        }
        if (std::isfinite(v) && v > 0.0) {
            return true;
        }
    }
    if (a && b) {
        // Linear in ln v: exact where v goes as a power of p (a gas as 1/p,
        // a liquid hardly at all).
        v = v_a * std::pow(v_b / v_a, u);
        return std::isfinite(v) && v > 0.0;
    }
    if (a || b) {
        v = a ? v_a : v_b;
        return true;
    }
    return false;
}

bool IsobarStartTable::last_value_bounds(double p, PressurePair pair, double& low, double& high) const
{
    int j = 0;
    double u = 0.0;
    if (!locate(p, j, u)) {
        return false;
    }
    const std::size_t which = pair == PressurePair::enthalpy ? 0 : 1;
    // NaN for an isobar that is not used.
    const double y_a = ends_[static_cast<std::size_t>(j) * 2 + which][1];
    const double y_b = ends_[static_cast<std::size_t>(j + 1) * 2 + which][1];
    if (!std::isfinite(y_a) || !std::isfinite(y_b)) {
        return false;
    }
    const double spread = std::fabs(y_b - y_a);
    low = std::fmin(y_a, y_b) - spread;
    high = std::fmax(y_a, y_b) + spread;
    return true;
}

bool IsobarStartTable::start(double p, PressurePair pair, double y, double& T, double& v, Slopes* slopes,
                             bool* has_slopes) const
{
    if (has_slopes != nullptr) {
        *has_slopes = false;
    }
    int j = 0;
    double u = 0.0;
    if (!locate(p, j, u)) {
        return false;
    }
    // Isobars j - 1 .. j + 2 (index 0 .. 3): start and slopes in y.
    double Ts[4] = {};
    double vs[4] = {};
    double T_ys[4] = {};
    double v_ys[4] = {};
    const auto isobar = [&](int k) { return on_isobar(j - 1 + k, pair, y, Ts[k], vs[k], T_ys[k], v_ys[k]); };
    const bool a = isobar(1);
    const bool b = isobar(2);
    if (a && b && j >= 1 && j + 2 < isobars_ && isobar(0) && isobar(3)) {
        // Cubic in ln p through four isobars.
        scale_volumes(j, p, vs, v_ys);
        const CubicWeights c = cubic_weights(u);
        T = c.w0 * Ts[0] + c.w1 * Ts[1] + c.w2 * Ts[2] + c.w3 * Ts[3];
        v = c.w0 * vs[0] + c.w1 * vs[1] + c.w2 * vs[2] + c.w3 * vs[3];
        if (slopes != nullptr && has_slopes != nullptr) {
            // d/dp = d/du / (p d ln p).
            const CubicWeights c_u = cubic_weight_slopes(u);
            const double du_dp = 1.0 / (p * d_ln_p_);
            slopes->T_p = (c_u.w0 * Ts[0] + c_u.w1 * Ts[1] + c_u.w2 * Ts[2] + c_u.w3 * Ts[3]) * du_dp;
            slopes->v_p = (c_u.w0 * vs[0] + c_u.w1 * vs[1] + c_u.w2 * vs[2] + c_u.w3 * vs[3]) * du_dp;
            if (volumes_ == Volumes::times_pressure) {
                // v = (p v)(p) / p.
                slopes->v_p -= v / p;
            }
            slopes->T_y = c.w0 * T_ys[0] + c.w1 * T_ys[1] + c.w2 * T_ys[2] + c.w3 * T_ys[3];
            slopes->v_y = c.w0 * v_ys[0] + c.w1 * v_ys[1] + c.w2 * v_ys[2] + c.w3 * v_ys[3];
            *has_slopes = std::isfinite(slopes->T_p) && std::isfinite(slopes->v_p) && std::isfinite(slopes->T_y) &&
                          std::isfinite(slopes->v_y);
        }
        return std::isfinite(T) && std::isfinite(v);
    }
    return blend(a, b, u, Ts[1], vs[1], Ts[2], vs[2], T, v);
}

const std::optional<SeriesGradient>* InversionAids::line(VaprixEquationPtr Equations::*slot) const
{
    using Slot = VaprixEquationPtr Equations::*;
    const std::pair<Slot, const std::optional<SeriesGradient>*> lines[] = {
        {&Equations::bnd_p_T_B, &p_B}, {&Equations::bnd_p_T_D, &p_D}, {&Equations::bnd_p_T_C, &p_C},
        {&Equations::bnd_v_T_B, &v_B}, {&Equations::bnd_v_T_D, &v_D}, {&Equations::bnd_h_T_B, &h_B},
        {&Equations::bnd_h_T_D, &h_D}, {&Equations::bnd_s_T_B, &s_B}, {&Equations::bnd_s_T_D, &s_D},
        {&Equations::bnd_h_T_C, &h_C}, {&Equations::bnd_s_T_C, &s_C}};
    for (const auto& [candidate, gradient] : lines) {
        if (candidate == slot) {
            return gradient;
        }
    }
    return nullptr;
}

void prepare_inversion_aids(Equations& record)
{
    record.inversion_aids.reset();
    if (!record.fluid) {
        return;
    }
    auto aids = std::make_shared<InversionAids>();
    aids->p_B = gradient_of(record.bnd_p_T_B);
    aids->p_D = gradient_of(record.bnd_p_T_D);
    aids->p_C = gradient_of(record.bnd_p_T_C);
    aids->v_B = gradient_of(record.bnd_v_T_B);
    aids->v_D = gradient_of(record.bnd_v_T_D);
    aids->h_B = gradient_of(record.bnd_h_T_B);
    aids->h_D = gradient_of(record.bnd_h_T_D);
    aids->s_B = gradient_of(record.bnd_s_T_B);
    aids->s_D = gradient_of(record.bnd_s_T_D);
    aids->h_C = gradient_of(record.bnd_h_T_C);
    aids->s_C = gradient_of(record.bnd_s_T_C);
    aids->p_L = gradient_of(record.p_Tv_L);
    aids->h_L = gradient_of(record.h_Tv_L);
    aids->s_L = gradient_of(record.s_Tv_L);
    if (const auto* chebyshev_eos = dynamic_cast<const ChebyshevEquationOfState*>(record.eos.get())) {
        aids->p_E = gradient_of(chebyshev_eos->p_equation());
        aids->h_E = gradient_of(chebyshev_eos->h_equation());
        aids->s_E = gradient_of(chebyshev_eos->s_equation());
    }
    const auto shared = [](const std::optional<SeriesGradient>& p, const std::optional<SeriesGradient>& h,
                           const std::optional<SeriesGradient>& s) {
        return p && h && s && p->shares_basis(*h) && p->shares_basis(*s) && h->shares_basis(*p) && s->shares_basis(*p);
    };
    aids->liquid_basis_shared = shared(aids->p_L, aids->h_L, aids->s_L);
    aids->eos_basis_shared = shared(aids->p_E, aids->h_E, aids->s_E);
    aids->start_p_B = table_of(aids->p_B, saturation_range(record));
    aids->start_p_D = table_of(aids->p_D, saturation_range(record));
    aids->start_p_C = table_of(aids->p_C, critical_isochore_range(record));
    // Identical lines over the same range give identical tables.
    aids->one_saturation_pressure = aids->p_B && aids->p_D && aids->p_B->same_curve(*aids->p_D);
    // Boundary h and s at a pressure, for the phase tests of (h, p) and (p, s).
    const auto add = [](LineStartTable& table, PressurePair pair, const std::optional<SeriesGradient>& companion) {
        if (companion) {
            table.add_companion(pair, *companion);
        }
    };
    add(aids->start_p_B, PressurePair::enthalpy, aids->h_B);
    add(aids->start_p_B, PressurePair::entropy, aids->s_B);
    add(aids->start_p_D, PressurePair::enthalpy, aids->h_D);
    add(aids->start_p_D, PressurePair::entropy, aids->s_D);
    add(aids->start_p_C, PressurePair::enthalpy, aids->h_C);
    add(aids->start_p_C, PressurePair::entropy, aids->s_C);
    for (LineStartTable* table : {&aids->start_p_B, &aids->start_p_D, &aids->start_p_C}) {
        table->set_envelopes(kEnvelopeCells);
    }
    fast::fill_start_tables(record, *aids);
    record.inversion_aids = std::move(aids);
}

} // namespace VAPRIX
