#pragma once
//! Where a compressor's application envelope ends: a point on an edge of the
//! envelope (its evaporating or its discharge limits, lower or upper) is
//! inside it. The selection server rates by this rule, the solver's envelope
//! tests by it, and the desktop program places its limits by it, so that an
//! operating point on an edge is rated alike whichever way it reaches the
//! server.
//!
//! A point reaches the server after conversions between a saturation
//! temperature and its pressure on two property sources: the fluid library
//! the clients calculate with (its inversions come back within 6e-6 K) and
//! the server's own saturation table, tabulated every 1 K and interpolated
//! in log p, which differs from the fluid library by up to 1.4 mK or 0.9 mbar
//! between its points. A point within the edge tolerance of an edge lies on
//! it.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace glacimo::quarry {

//! How far beyond an envelope's edge a point still lies on it, in the unit
//! of the axis. Units: K on a temperature axis, bar on a pressure axis.
inline constexpr double EnvelopeEdgeTolerance = 0.005;

//! One corner of an envelope: (evaporating temperature, discharge
//! temperature or pressure), in the envelope's units.
using EnvelopeCorner = std::pair<double, double>;

//! Value lies between Low and High, either limit included within the edge
//! tolerance.
inline bool WithinEnvelopeLimits(double Value, double Low, double High)
{
    return Value >= Low - EnvelopeEdgeTolerance && Value <= High + EnvelopeEdgeTolerance;
}

//! Two coordinates of one axis mark the same place of an envelope.
inline bool SameEnvelopeCoordinate(double A, double B)
{
    return std::fabs(A - B) <= EnvelopeEdgeTolerance;
}

//! The point (X, Y) lies on the edge from A to B: its distance from the
//! segment, in the units of the two axes, is within the edge tolerance.
inline bool OnEnvelopeEdge(double X, double Y, const EnvelopeCorner& A, const EnvelopeCorner& B)
{
    const double dx = B.first - A.first;
    const double dy = B.second - A.second;
    const double length2 = dx * dx + dy * dy;
    const double along =
        length2 > 0.0 ? std::clamp(((X - A.first) * dx + (Y - A.second) * dy) / length2, 0.0, 1.0) : 0.0;
    return std::hypot(A.first + along * dx - X, A.second + along * dy - Y) <= EnvelopeEdgeTolerance;
}

//! The point (X, Y) lies inside the envelope whose Count corners Corner(i)
//! gives in polygon order (closed from the last corner to the first), or on
//! one of its edges. Fewer than three corners enclose nothing.
template <class CornerAt>
bool InsideEnvelope(std::size_t Count, const CornerAt& Corner, double X, double Y)
{
    if (Count < 3)
        return false;
    bool inside = false;
    for (std::size_t i = 0, j = Count - 1; i < Count; j = i++) {
        const EnvelopeCorner a = Corner(i);
        const EnvelopeCorner b = Corner(j);
        if (OnEnvelopeEdge(X, Y, a, b))
            return true;
        // Even-odd rule on the edges that cross the point's ordinate.
        if ((a.second > Y) != (b.second > Y) &&
            X < a.first + (Y - a.second) * (b.first - a.first) / (b.second - a.second))
            inside = !inside;
    }
    return inside;
}

} // namespace glacimo::quarry
