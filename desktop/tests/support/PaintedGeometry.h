#pragma once
// Test support: the plane geometry the checks of a painted diagram read it
// with, in device pixels: distances between points, segments and
// rectangles, where segments meet, and when a line runs along another.

#include <QtCore/QLineF>
#include <QtCore/QRectF>

#include <algorithm>
#include <cmath>

namespace desktop_test::painted_geometry {

inline double distance(const QRectF& a, const QRectF& b)
{
    const double dx = std::max({a.left() - b.right(), 0.0, b.left() - a.right()});
    const double dy = std::max({a.top() - b.bottom(), 0.0, b.top() - a.bottom()});
    return std::hypot(dx, dy);
}

inline double distance(const QPointF& p, const QRectF& r)
{
    return distance(QRectF(p, QSizeF(0.0, 0.0)), r);
}

//! Distance from a point to a segment.
inline double distance(const QPointF& p, const QLineF& segment)
{
    const QPointF d = segment.p2() - segment.p1();
    const double length2 = QPointF::dotProduct(d, d);
    const double t = length2 > 0.0 ? std::clamp(QPointF::dotProduct(p - segment.p1(), d) / length2, 0.0, 1.0) : 0.0;
    return QLineF(p, segment.p1() + t * d).length();
}

//! Where two segments meet (their ends included); false when they do not or
//! run parallel.
inline bool meet(const QLineF& a, const QLineF& b, QPointF& at)
{
    const QPointF r = a.p2() - a.p1();
    const QPointF q = b.p2() - b.p1();
    const double cross = r.x() * q.y() - r.y() * q.x();
    if (std::fabs(cross) < 1e-12)
        return false;
    const QPointF d = b.p1() - a.p1();
    const double t = (d.x() * q.y() - d.y() * q.x()) / cross;
    const double u = (d.x() * r.y() - d.y() * r.x()) / cross;
    if (t < 0.0 || t > 1.0 || u < 0.0 || u > 1.0)
        return false;
    at = a.p1() + t * r;
    return true;
}

//! Distance between two segments; 0 where they meet.
inline double distance(const QLineF& a, const QLineF& b)
{
    QPointF at;
    if (meet(a, b, at))
        return 0.0;
    return std::min({distance(a.p1(), b), distance(a.p2(), b), distance(b.p1(), a), distance(b.p2(), a)});
}

//! Whether a segment comes into a rectangle grown by `margin` on every side.
inline bool passes_through(const QLineF& segment, const QRectF& rect, double margin = 0.0)
{
    const QRectF grown = rect.adjusted(-margin, -margin, margin, margin);
    if (grown.contains(segment.p1()) || grown.contains(segment.p2()))
        return true;
    const QPointF corners[] = {grown.topLeft(), grown.topRight(), grown.bottomRight(), grown.bottomLeft()};
    QPointF at;
    for (int i = 0; i < 4; ++i)
        if (meet(segment, QLineF(corners[i], corners[(i + 1) % 4]), at))
            return true;
    return false;
}

//! Where `line` runs through the diamond about `centre` whose half
//! diagonals are `half_x` and `half_y` (a state point's mark): from `in` to
//! `out`, as shares of its length from its first end; false where it misses.
inline bool through_diamond(const QLineF& line, const QPointF& centre, double half_x, double half_y, double& in,
                            double& out)
{
    // The diamond is where |x| / half_x + |y| / half_y <= 1: four
    // half-planes, each of which the line enters or leaves once.
    const QPointF from = line.p1() - centre;
    in = 0.0;
    out = 1.0;
    for (const double sx : {1.0, -1.0})
        for (const double sy : {1.0, -1.0}) {
            const double start = sx * from.x() / half_x + sy * from.y() / half_y - 1.0;
            const double rate = sx * line.dx() / half_x + sy * line.dy() / half_y;
            if (rate == 0.0) {
                if (start > 0.0)
                    return false;
                continue;
            }
            const double t = -start / rate;
            if (rate < 0.0)
                in = std::max(in, t);
            else
                out = std::min(out, t);
        }
    return in <= out;
}

//! Whether a line runs along a stroke, where it cannot be told from it:
//! within `angle_deg` of its direction, its middle within `closeness` of it.
inline bool runs_along(const QLineF& line, const QLineF& stroke, double angle_deg, double closeness)
{
    if (line.length() <= 0.0 || stroke.length() <= 0.0)
        return false;
    const double turn = std::fmod(std::fabs(line.angleTo(stroke)), 180.0);
    return std::min(turn, 180.0 - turn) <= angle_deg && distance(line.pointAt(0.5), stroke) <= closeness;
}

} // namespace desktop_test::painted_geometry
