// Application envelopes of the selection client: read once per product and
// type, then the upper and lower limit at an evaporating temperature.

#include "quarry/QuarryDispatchIds.h"
#include "foundation/selection/QuarryLibWrapper.h"
#include "foundation/selection/WrapperSupport.h"
#include "glacimo/Units.h"
#include "quarry/EnvelopeEdge.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace QuarryLib {

using comshim::InvokeKind;
using comshim::Variant;
namespace quarry = glacimo::quarry;
using detail::guarded;
using detail::KIND_CONDENSING_UNIT;

namespace {

//! Rows of the array the server writes an envelope into.
constexpr std::size_t MAX_ENVELOPE_POINTS = 50;
//! Envelope types asked for, in this order.
constexpr int ENVELOPE_TYPES[] = {19, 11, 15, 1};

bool is_pressure_axis(int type)
{
    return type == 15 || type == 16 || type == 19 || type == 20;
}

} // namespace

bool Wrapper::readEnvelope(int productId, int kind, Envelope& envelope, int envelopeType)
{
    if (!selectProduct(productId, kind))
        return false;
    return guarded(false, [&] {
        const std::lock_guard<std::recursive_mutex> guard(lock_);
        const comshim::DispatchPtr sel = selector();
        put(getObject(sel, quarry::selector::OperatingConditions), quarry::conditions::Speed_Hz, Variant(50.0));

        const bool unit = kind == KIND_CONDENSING_UNIT;
        const comshim::DispatchPtr product =
            getObject(sel, unit ? quarry::selector::CurrentCondUnit : quarry::selector::CurrentCompressor);
        Variant status(std::int32_t{0});
        Variant type(std::int32_t{-1});
        Variant flag(false);
        Variant temperature(0.0);
        Variant count(std::int32_t{0});
        Variant points(comshim::SafeArrayR8(MAX_ENVELOPE_POINTS, 2));
        while (status.as_i4() >= 0 && type.as_i4() != envelopeType) {
            call(product, unit ? quarry::condunit::Envelopes : quarry::compressor::Envelopes, InvokeKind::Method,
                 {comshim::byref(status), comshim::byref(type), comshim::byref(flag), comshim::byref(temperature),
                  comshim::byref(count), comshim::byref(points)});
        }

        envelope = Envelope();
        if (type.as_i4() != envelopeType)
            return false;
        envelope.productId = productId;
        envelope.pressureAxis = is_pressure_axis(envelopeType);
        const comshim::SafeArrayR8& array = points.as_array();
        const int n = count.as_i4();
        for (int i = 0; i < n; ++i) {
            const double te_C = array.at(static_cast<std::size_t>(i), 1);
            const double ordinate = array.at(static_cast<std::size_t>(i), 0);
            envelope.points.emplace_back(glacimo::CelsiusToKelvin(te_C), envelope.pressureAxis
                                                                             ? glacimo::BarToPa(ordinate)
                                                                             : glacimo::CelsiusToKelvin(ordinate));
        }
        return !envelope.points.empty();
    });
}

bool Wrapper::getEnvelope(int productId, int kind, Envelope& envelope, int envelopeType)
{
    const std::lock_guard<std::recursive_mutex> guard(lock_);
    const auto product = envelope_cache_.find(productId);
    if (product != envelope_cache_.end()) {
        const auto cached = product->second.find(envelopeType);
        if (cached != product->second.end()) {
            envelope = cached->second;
            return !envelope.points.empty();
        }
    }
    if (readEnvelope(productId, kind, envelope, envelopeType)) {
        envelope_cache_[productId][envelopeType] = envelope;
        return true;
    }
    if (product != envelope_cache_.end())
        product->second.erase(envelopeType);
    return false;
}

bool Wrapper::envelopeRange(int productId, int kind, double abscissa_K, double& upper, double& lower,
                            bool* pressureAxis)
{
    Envelope envelope;
    bool found = false;
    for (const int type : ENVELOPE_TYPES) {
        if (getEnvelope(productId, kind, envelope, type)) {
            found = true;
            break;
        }
    }
    if (!found)
        return false;
    if (pressureAxis != nullptr)
        *pressureAxis = envelope.pressureAxis;

    const std::vector<std::pair<double, double>>& points = envelope.points;
    const std::size_t n = points.size();
    double mean = 0.0;
    for (const auto& point : points)
        mean += point.second;
    mean /= static_cast<double>(n);

    // Edges j-1 -> j and the closing edge n-1 -> 0 that cross the abscissa,
    // each vertex on one side of it as `beyond` places it. A vertex within
    // the server's edge tolerance of the abscissa lies at it.
    const auto at_abscissa = [abscissa_K](double x) { return glacimo::quarry::SameEnvelopeCoordinate(x, abscissa_K); };
    const auto crossings_at = [&](const auto& beyond) {
        upper = std::numeric_limits<double>::infinity();
        lower = -std::numeric_limits<double>::infinity();
        int crossings = 0;
        for (std::size_t j = 0; j < n; ++j) {
            const auto& a = points[(j + n - 1) % n];
            const auto& b = points[j];
            if (beyond(b.first) == beyond(a.first))
                continue;
            ++crossings;
            const auto& from = a.first < b.first ? a : b;
            const auto& to = a.first < b.first ? b : a;
            // An abscissa at a vertex takes the vertex's ordinate.
            const double x = std::clamp(abscissa_K, from.first, to.first);
            const double y = from.second + (to.second - from.second) * (x - from.first) / (to.first - from.first);
            if (y > mean)
                upper = std::min(upper, y);
            else
                lower = std::max(lower, y);
        }
        return crossings;
    };
    // A vertex at the abscissa counts as not beyond it. On the polygon's
    // right-most edge that leaves no crossing, yet the server rates points
    // on an edge as inside: there the vertices at the abscissa count as
    // beyond it instead.
    if (crossings_at([&](double x) { return x > abscissa_K && !at_abscissa(x); }) >= 2)
        return true;
    return crossings_at([&](double x) { return x > abscissa_K || at_abscissa(x); }) >= 2;
}

} // namespace QuarryLib
