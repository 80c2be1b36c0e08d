#include "results/labels/LabelGeometry.h"

#include <algorithm>
#include <cmath>

namespace label_layout {

namespace {

//! Space kept between a label and a symbol, and between a label and a
//! cycle line, as shares of the label's height.
constexpr double kSymbolClearShare = 0.1;
constexpr double kCycleClearShare = 0.06;
//! Symbols whose centres lie within this share of their boxes' size apart
//! are drawn over each other: a couple of pixels, where their marks cover
//! each other but for a sliver. Marks further apart, even where they
//! overlap, are two points a reader tells apart.
constexpr double kOneSpotShare = 0.2;
//! The mark a symbol draws is a diamond in the middle of its box (the box
//! holds a margin for the pen and smoothing), with the width of a line
//! over it about 0.6 of the box wide and high where drawn as it lies, 0.7
//! where drawn on whole pixels, and then up to a third of a pixel either
//! way from where its point is reckoned: a leader takes its own point's
//! mark smaller and the others' larger by that, to end on its own as drawn.
constexpr double kOwnMarkShare = 0.56;
constexpr double kOtherMarkShare = 0.62;
constexpr double kOwnPixelMarkShare = 0.58;
constexpr double kOtherPixelMarkShare = 0.82;
//! A stretch of a line between two marks is seen where it is at least as
//! long as this share of a symbol's box: a mark and more.
constexpr double kVisibleShare = 0.7;
static_assert(kOtherPixelMarkShare - kOwnPixelMarkShare <= 2.0 * kOneSpotShare,
              "a leader leaves its mark clear of the marks of other spots on their far side");
//! A mark drawn on whole pixels lies up to about a pixel from its point,
//! either way: a label beside its point keeps its margin over that.
//! Units: pixels.
constexpr double kPixelMarkSlack_px = 1.0;
//! Where marks are drawn as they lie, a label keeps its margin over the
//! rounding of the numbers. Units: pixels.
constexpr double kMarkSlack_px = 0.01;
//! Crossings this near each other are one. Units: pixels.
constexpr double kSamePlace_px = 1.0;
//! A leader within this angle of a stroke's direction runs along it. Units: degrees.
constexpr double kAlongAngle_deg = 12.0;
constexpr double kPi = 3.14159265358979323846;

//! Distance from a point to a segment.
double distance(const QPointF& p, const QLineF& segment)
{
    const QPointF d = segment.p2() - segment.p1();
    const double length2 = d.x() * d.x() + d.y() * d.y();
    const double t = length2 > 0.0 ? std::clamp(QPointF::dotProduct(p - segment.p1(), d) / length2, 0.0, 1.0) : 0.0;
    const QPointF closest = segment.p1() + t * d;
    return std::hypot(p.x() - closest.x(), p.y() - closest.y());
}

//! The extent of a segment.
QRectF box_of(const QLineF& line)
{
    return {QPointF(std::min(line.x1(), line.x2()), std::min(line.y1(), line.y2())),
            QPointF(std::max(line.x1(), line.x2()), std::max(line.y1(), line.y2()))};
}

//! Whether two rectangles overlap, edges included (QRectF ignores empty ones).
bool overlap(const QRectF& a, const QRectF& b)
{
    return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() && b.top() <= a.bottom();
}

//! Whether the rectangle `a`, grown by `grow` on every side, and `b` share
//! an inside (as QRectF::intersects, for rectangles of some size).
bool share_inside(const QRectF& a, double grow, const QRectF& b)
{
    return a.left() - grow < b.right() && b.left() < a.right() + grow && a.top() - grow < b.bottom() &&
           b.top() < a.bottom() + grow;
}

//! Twice the signed area of the triangle a, b, c.
double turn(const QPointF& a, const QPointF& b, const QPointF& c)
{
    return (b.x() - a.x()) * (c.y() - a.y()) - (b.y() - a.y()) * (c.x() - a.x());
}

//! Where `line` runs through the diamond that a symbol's box `symbol`
//! draws, `share` of the box wide and high: from `in` to `out`, as shares
//! of its length from its first end; false where it misses it.
bool through_mark(const QLineF& line, const QRectF& symbol, double share_of_box, double& in, double& out)
{
    // The diamond is where |x| / a + |y| / b <= 1 about its centre: four
    // half-planes, each of which the line enters or leaves once.
    const double a = share_of_box * symbol.width() / 2.0;
    const double b = share_of_box * symbol.height() / 2.0;
    const QPointF from = line.p1() - symbol.center();
    in = 0.0;
    out = 1.0;
    for (const double sx : {1.0, -1.0})
        for (const double sy : {1.0, -1.0}) {
            // sx * x / a + sy * y / b <= 1 along the line.
            const double start = sx * from.x() / a + sy * from.y() / b - 1.0;
            const double rate = sx * line.dx() / a + sy * line.dy() / b;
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

//! Whether `line` clearly misses the diamond `through_mark` reads, its
//! extent apart from the diamond's by more than rounding: a cheap first
//! look that gives the same answer as the whole test.
bool misses_mark(const QLineF& line, const QRectF& symbol, double share_of_box)
{
    constexpr double kApart_px = 1e-6;
    const double a = share_of_box * symbol.width() / 2.0 + kApart_px;
    const double b = share_of_box * symbol.height() / 2.0 + kApart_px;
    const QPointF centre = symbol.center();
    return std::max(line.x1(), line.x2()) < centre.x() - a || std::min(line.x1(), line.x2()) > centre.x() + a ||
           std::max(line.y1(), line.y2()) < centre.y() - b || std::min(line.y1(), line.y2()) > centre.y() + b;
}

//! The segments of non-zero length, with their directions and extents.
QVector<Stroke> strokes_of(const QVector<QLineF>& lines)
{
    QVector<Stroke> strokes;
    for (const QLineF& line : lines) {
        const double length = line.length();
        if (length > 0.0)
            strokes.append({line, (line.p2() - line.p1()) / length, box_of(line)});
    }
    return strokes;
}

} // namespace

Ground::Ground(const QRectF& inner_, const QVector<QRectF>& symbols_, const QVector<QLineF>& strokes_,
               const QVector<QLineF>& cycle_)
    : inner(inner_),
      symbols(symbols_),
      strokes(strokes_of(strokes_)),
      cycle(strokes_of(cycle_))
{}

Ground::Ground(const QRectF& inner_, const QVector<QRectF>& symbols_, const QVector<Stroke>& strokes_,
               const QVector<Stroke>& cycle_)
    : inner(inner_),
      symbols(symbols_),
      strokes(strokes_),
      cycle(cycle_)
{}

bool one_spot(const QRectF& a, const QRectF& b)
{
    const double reach = kOneSpotShare * std::min({a.width(), a.height(), b.width(), b.height()});
    return std::fabs(a.center().x() - b.center().x()) <= reach && std::fabs(a.center().y() - b.center().y()) <= reach;
}

double symbol_clearance(const QRectF& label)
{
    return std::max(1.0, kSymbolClearShare * label.height());
}

bool Ground::holds(const QRectF& rect) const
{
    if (!inner.contains(rect))
        return false;
    const double clear = symbol_clearance(rect);
    if (std::any_of(symbols.begin(), symbols.end(),
                    [&](const QRectF& symbol) { return share_inside(symbol, clear, rect); }))
        return false;
    const double off = std::max(1.0, kCycleClearShare * rect.height());
    const QRectF kept = rect.adjusted(-off, -off, off, off);
    return std::none_of(cycle.begin(), cycle.end(),
                        [&](const Stroke& line) { return overlap(line.box, kept) && crosses(line.line, kept); });
}

int Ground::cycle_crossings(const QLineF& link, const QPointF& own, double own_reach) const
{
    const QRectF reach = box_of(link);
    // Where the line passes a corner of a cycle line it meets two segments at one place.
    QVector<QPointF> crossed;
    for (const Stroke& line : cycle) {
        QPointF at;
        if (overlap(reach, line.box) && meet(link, line.line, at) && QLineF(own, at).length() > own_reach &&
            std::none_of(crossed.begin(), crossed.end(),
                         [&](const QPointF& other) { return QLineF(other, at).length() <= kSamePlace_px; }))
            crossed.append(at);
    }
    return static_cast<int>(crossed.size());
}

bool Ground::off_symbols(const QLineF& leader, const QPointF& own) const
{
    return off_symbols(leader, own, own_symbol(own));
}

bool Ground::off_symbols(const QLineF& leader, const QPointF& own, const QRectF& own_symbol) const
{
    // Beyond its own mark (the smaller one it is taken as, to be sure) a
    // leader touches no symbol of another spot: not the box of one further
    // out, nor the mark of one so near that its box reaches over the point,
    // as in a pair of marks a few pixels apart, where a leader that leaves
    // over the neighbour's mark seems to join its number to both.
    const double length = leader.length();
    double own_in = 0.0, own_out = 0.0;
    if (own_symbol.isEmpty() || length <= 0.0 ||
        !through_mark(leader, own_symbol, whole_pixels ? kOwnPixelMarkShare : kOwnMarkShare, own_in, own_out))
        own_out = 0.0;
    return std::none_of(symbols.begin(), symbols.end(), [&](const QRectF& symbol) {
        if (one_spot(symbol, own_symbol))
            return false;
        if (!symbol.contains(own))
            return crosses(leader, symbol);
        const double share = whole_pixels ? kOtherPixelMarkShare : kOtherMarkShare;
        double in = 1.0, out = 1.0;
        return !misses_mark(leader, symbol, share) && through_mark(leader, symbol, share, in, out) && out > own_out;
    });
}

bool Ground::along(const QLineF& leader, const QVector<Stroke>& near, double closeness)
{
    // A leader runs along a stroke only where its middle lies by the stroke.
    const QPointF middle = leader.pointAt(0.5);
    return std::any_of(near.begin(), near.end(), [&](const Stroke& stroke) {
        return middle.x() >= stroke.box.left() - closeness && middle.x() <= stroke.box.right() + closeness &&
               middle.y() >= stroke.box.top() - closeness && middle.y() <= stroke.box.bottom() + closeness &&
               runs_along(leader, stroke, closeness);
    });
}

Ground Ground::around(const QPointF& point, double reach) const
{
    const QRectF square(point.x() - reach, point.y() - reach, 2.0 * reach, 2.0 * reach);
    QVector<QRectF> near_symbols;
    for (const QRectF& symbol : symbols)
        if (overlap(square, symbol))
            near_symbols.append(symbol);
    QVector<Stroke> near_cycle;
    for (const Stroke& line : cycle)
        if (overlap(square, line.box))
            near_cycle.append(line);
    Ground near(inner, near_symbols, strokes_near(point, reach), near_cycle);
    near.whole_pixels = whole_pixels;
    return near;
}

QVector<Stroke> Ground::strokes_near(const QPointF& point, double reach) const
{
    QVector<Stroke> near;
    const QRectF around(point.x() - reach, point.y() - reach, 2.0 * reach, 2.0 * reach);
    for (const Stroke& stroke : strokes)
        if (overlap(around, stroke.box))
            near.append(stroke);
    return near;
}

QRectF Ground::own_symbol(const QPointF& point) const
{
    // Of the symbols over the point, the one centred nearest.
    QRectF own(point, QSizeF(0.0, 0.0));
    for (const QRectF& symbol : symbols)
        if (symbol.contains(point) &&
            (own.isEmpty() || QLineF(symbol.center(), point).length() < QLineF(own.center(), point).length()))
            own = symbol;
    return own;
}

bool Ground::nearly_as_near(const QRectF& rect, const QPointF& point) const
{
    return nearly_as_near(rect, point, own_symbol(point));
}

bool Ground::nearly_as_near(const QRectF& rect, const QPointF& point, const QRectF& own_symbol) const
{
    const double own =
        distance(point, rect) + kOwnMarginShare * rect.height() + (whole_pixels ? kPixelMarkSlack_px : kMarkSlack_px);
    return std::any_of(symbols.begin(), symbols.end(), [&](const QRectF& symbol) {
        // A symbol further than that along either axis is further in all.
        const QPointF centre = symbol.center();
        if (std::max({rect.left() - centre.x(), centre.x() - rect.right(), rect.top() - centre.y(),
                      centre.y() - rect.bottom()}) >= own)
            return false;
        return !one_spot(symbol, own_symbol) && distance(centre, rect) < own;
    });
}

bool Ground::ends_on_own(const QLineF& leader, const QPointF& point) const
{
    return ends_on_own(leader, point, own_symbol(point));
}

bool Ground::ends_on_own(const QLineF& leader, const QPointF& point, const QRectF& own_symbol) const
{
    const QLineF back(leader.p2(), leader.p1());
    const double length = back.length();
    double own = 1.0, own_out = 1.0;
    if (!own_symbol.isEmpty() && length > 0.0)
        through_mark(back, own_symbol, whole_pixels ? kOwnPixelMarkShare : kOwnMarkShare, own, own_out);
    // Followed from its label, a leader that runs through the mark of
    // another spot and on to its own too short a way to be seen seems to
    // end there. One that passes a mark further out and goes on ends on
    // its own mark (a leader passing over other symbols gives way, and is
    // counted so elsewhere).
    return std::none_of(symbols.begin(), symbols.end(), [&](const QRectF& symbol) {
        const double share = whole_pixels ? kOtherPixelMarkShare : kOtherMarkShare;
        double in = 1.0, out = 1.0;
        return !misses_mark(back, symbol, share) && !one_spot(symbol, own_symbol) &&
               through_mark(back, symbol, share, in, out) && in < own &&
               (own - out) * length < kVisibleShare * std::min(symbol.width(), symbol.height());
    });
}

double Ground::shown_beyond_mark(const QLineF& leader, const QPointF& point) const
{
    return shown_beyond_mark(leader, own_symbol(point));
}

double Ground::shown_beyond_mark(const QLineF& leader, const QRectF& own_symbol) const
{
    const double length = leader.length();
    double in = 0.0, out = 0.0;
    if (own_symbol.isEmpty() || length <= 0.0 ||
        !through_mark(leader, own_symbol, whole_pixels ? kOtherPixelMarkShare : kOtherMarkShare, in, out))
        return length;
    return (1.0 - std::clamp(out, 0.0, 1.0)) * length;
}

QSizeF Ground::symbol_half(const QPointF& point) const
{
    QSizeF half(0.0, 0.0);
    for (const QRectF& symbol : symbols)
        if (symbol.contains(point))
            half = half.expandedTo(QSizeF(symbol.width() / 2.0, symbol.height() / 2.0));
    return half;
}

bool apart(const Candidate& a, const Candidate& b)
{
    const double gap = kGapShare * std::max(a.rect.height(), b.rect.height());
    if (share_inside(a.rect, gap, b.rect))
        return false;
    if (!a.leader.isNull() && crosses(a.leader, b.rect))
        return false;
    return b.leader.isNull() || !crosses(b.leader, a.rect);
}

bool leaders_cross(const Candidate& a, const Candidate& b)
{
    if (a.leader.isNull() || b.leader.isNull() || !crosses(a.leader, b.leader))
        return false;
    // Leaders from one spot may meet where they leave it, under its symbol.
    QPointF at;
    return !meet(a.leader, b.leader, at) ||
           (QLineF(at, a.leader.p1()).length() > a.reach && QLineF(at, b.leader.p1()).length() > b.reach);
}

QRectF centred(const QSizeF& size, const QPointF& centre)
{
    return {centre.x() - size.width() / 2.0, centre.y() - size.height() / 2.0, size.width(), size.height()};
}

double distance(const QPointF& p, const QRectF& r)
{
    const double dx = std::max({r.left() - p.x(), 0.0, p.x() - r.right()});
    const double dy = std::max({r.top() - p.y(), 0.0, p.y() - r.bottom()});
    return std::hypot(dx, dy);
}

QPointF nearest(const QPointF& p, const QRectF& r)
{
    return {std::clamp(p.x(), r.left(), r.right()), std::clamp(p.y(), r.top(), r.bottom())};
}

bool crosses(const QLineF& line, const QRectF& rect)
{
    if (std::max(line.x1(), line.x2()) < rect.left() || std::min(line.x1(), line.x2()) > rect.right() ||
        std::max(line.y1(), line.y2()) < rect.top() || std::min(line.y1(), line.y2()) > rect.bottom())
        return false;
    if (rect.contains(line.p1()) || rect.contains(line.p2()))
        return true;
    // Both ends outside and the extents overlapping: the segment crosses
    // when the rectangle's corners do not all lie on one side of it.
    const QPointF corners[] = {rect.topLeft(), rect.topRight(), rect.bottomRight(), rect.bottomLeft()};
    bool left = false, right = false;
    for (const QPointF& corner : corners) {
        const double side = turn(line.p1(), line.p2(), corner);
        left = left || side >= 0.0;
        right = right || side <= 0.0;
    }
    return left && right;
}

bool crosses(const QLineF& a, const QLineF& b)
{
    if (std::max(a.x1(), a.x2()) < std::min(b.x1(), b.x2()) || std::max(b.x1(), b.x2()) < std::min(a.x1(), a.x2()) ||
        std::max(a.y1(), a.y2()) < std::min(b.y1(), b.y2()) || std::max(b.y1(), b.y2()) < std::min(a.y1(), a.y2()))
        return false;
    const double d1 = turn(a.p1(), a.p2(), b.p1());
    const double d2 = turn(a.p1(), a.p2(), b.p2());
    const double d3 = turn(b.p1(), b.p2(), a.p1());
    const double d4 = turn(b.p1(), b.p2(), a.p2());
    return ((d1 > 0.0 && d2 < 0.0) || (d1 < 0.0 && d2 > 0.0)) && ((d3 > 0.0 && d4 < 0.0) || (d3 < 0.0 && d4 > 0.0));
}

bool meet(const QLineF& a, const QLineF& b, QPointF& at)
{
    const QPointF r = a.p2() - a.p1();
    const QPointF q = b.p2() - b.p1();
    const double cross = r.x() * q.y() - r.y() * q.x();
    if (cross == 0.0)
        return false;
    const QPointF d = b.p1() - a.p1();
    const double t = (d.x() * q.y() - d.y() * q.x()) / cross;
    const double u = (d.x() * r.y() - d.y() * r.x()) / cross;
    if (t < 0.0 || t > 1.0 || u < 0.0 || u > 1.0)
        return false;
    at = a.p1() + t * r;
    return true;
}

bool runs_along(const QLineF& leader, const Stroke& stroke, double closeness)
{
    const QPointF middle = leader.pointAt(0.5);
    if (middle.x() < stroke.box.left() - closeness || middle.x() > stroke.box.right() + closeness ||
        middle.y() < stroke.box.top() - closeness || middle.y() > stroke.box.bottom() + closeness)
        return false;
    const QPointF u = leader.p2() - leader.p1();
    const double length = std::hypot(u.x(), u.y());
    if (length <= 0.0)
        return false;
    const double sine = std::fabs(u.x() * stroke.along.y() - u.y() * stroke.along.x()) / length;
    return sine <= std::sin(kAlongAngle_deg * kPi / 180.0) && distance(middle, stroke.line) <= closeness;
}

} // namespace label_layout
