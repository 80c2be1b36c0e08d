/*
 * Evaluates rating polynomials, tests envelope membership, converts along the saturation curve and
 * finds catalogue entries by linear search. A lookup returns a pointer into the vector it
 * searched, or null when nothing matches, so the pointer is good only while that vector lives
 * unchanged. The two saturation conversions are inverses over one table; they rely on strictly
 * rising temperatures and positive, rising pressures, which the loader checks before it builds the
 * curve.
 */
#include "Catalogue.h"

#include <quarry/EnvelopeEdge.h>

#include <algorithm>
#include <cmath>

namespace selection_server {

double Polynomial10::operator()(double s, double d) const noexcept
{
    return c[0] + c[1] * s + c[2] * d + c[3] * s * s + c[4] * s * d + c[5] * d * d + c[6] * s * s * s +
           c[7] * d * s * s + c[8] * s * d * d + c[9] * d * d * d;
}

bool Envelope::contains(double te_C, double ordinate) const noexcept
{
    // A point on an edge counts as inside, within the tolerance the clients'
    // conversions call for, so that a catalogue corner point is always rated.
    return glacimo::quarry::InsideEnvelope(
        points.size(), [this](std::size_t i) { return points[i]; }, te_C, ordinate);
}

const RatingMap* Product::map(MapAxis axis) const noexcept
{
    // The first map with the axis wins; a later one with the same axis is never returned.
    for (const RatingMap& m : maps) {
        if (m.axis == axis)
            return &m;
    }
    return nullptr;
}

SaturationCurve::SaturationCurve(std::vector<std::pair<double, double>> t_C_p_bar) : points_(std::move(t_C_p_bar))
{}

std::optional<double> SaturationCurve::pressure_bar(double t_C) const
{
    // The size test comes first because front() and back() need a non-empty table. The negated
    // comparisons also turn a NaN into nullopt.
    if (points_.size() < 2 || !(t_C >= points_.front().first) || !(t_C <= points_.back().first)) {
        return std::nullopt;
    }
    auto upper = std::lower_bound(points_.begin(), points_.end(), t_C,
                                  [](const auto& point, double t) { return point.first < t; });
    // Only a temperature equal to the first point lands here; it has no lower neighbour to
    // interpolate from.
    if (upper == points_.begin())
        return upper->second;
    const auto lower = upper - 1;
    const double w = (t_C - lower->first) / (upper->first - lower->first);
    // Linear in ln p: between (0, 10) and (10, 40), t_C = 5 gives w = 0.5 and 20 bar, not 25.
    return std::exp(std::log(lower->second) + w * (std::log(upper->second) - std::log(lower->second)));
}

std::optional<double> SaturationCurve::temperature_C(double p_bar) const
{
    if (points_.size() < 2 || !(p_bar >= points_.front().second) || !(p_bar <= points_.back().second)) {
        return std::nullopt;
    }
    auto upper = std::lower_bound(points_.begin(), points_.end(), p_bar,
                                  [](const auto& point, double p) { return point.second < p; });
    if (upper == points_.begin())
        return upper->first;
    const auto lower = upper - 1;
    const double w = (std::log(p_bar) - std::log(lower->second)) / (std::log(upper->second) - std::log(lower->second));
    return lower->first + w * (upper->first - lower->first);
}

double SaturationCurve::critical_pressure_bar() const noexcept
{
    return points_.empty() ? 0.0 : points_.back().second;
}

const Product* Catalogue::product(int id) const noexcept
{
    for (const Product& p : products) {
        if (p.id == id)
            return &p;
    }
    return nullptr;
}

const PowerSupply* Catalogue::power_supply(int id) const noexcept
{
    for (const PowerSupply& p : power_supplies) {
        if (p.id == id)
            return &p;
    }
    return nullptr;
}

const StandardPoint* Catalogue::standard_point(int kind, int rating_point) const noexcept
{
    for (const StandardPoint& s : standard_points) {
        if (s.kind == kind && s.rating_point == rating_point)
            return &s;
    }
    return nullptr;
}

} // namespace selection_server
