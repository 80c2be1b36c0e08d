#pragma once
// Test support: the labels of a painted pressure-enthalpy diagram, read from
// what was painted on a PaintRecorder. Every text drawn on the canvas (the
// state points' numbers and the property lines' values) must lie whole on
// the canvas, apart from every other text by a gap, off every point symbol
// and off the cycle's lines (the wide lines drawn from state point to state
// point); every state point's number must be drawn once, beside its own
// marker and nearer to it than to any other marker by 0.55 of a label
// height, from its glyphs' box to the markers' centres, and by 0.55 of its
// ink's height from the ink of its glyphs, as a reader sees it (marks drawn over
// each other, their centres less than half a mark apart, are one marker to
// a reader; marks apart by more are two, however close), or joined to it by
// a leader line that shows beyond its point's mark by 0.4 of the number's
// height at least (a shorter stub reads as none, and the number is checked
// as one without a leader). Every line drawn on the canvas is the leader of
// the label it ends on: it reaches its point's symbol as drawn and ends on its own
// marker (followed from its label, it touches no other mark before its own
// but one it goes on from for at least a mark's size, the marks taken as the
// diamonds the diagram draws; no two leaders of different markers end on
// one; beyond its own mark it runs over no other), unless its point is
// hemmed in: no room on the canvas, as the other
// numbers lie, for a number whose leader would (PaintedLabelRoom). It ends
// on its number's side that faces its point, crosses no other label, no
// other leader but where it leaves its own point, and no cycle line unless
// its number had no room elsewhere as the other numbers lie, where the point
// is walled in by the cycle's lines and the numbers around it. Point numbers
// drawn further than four label heights from their point, leaders across
// more than one cycle line, leaders from points walled in by the numbers
// around them alone (with room on the diagram without them) and leaders
// from points hemmed in are counted.

#include "support/PaintRecorder.h"
#include "support/PaintedGeometry.h"
#include "support/PaintedLabelRoom.h"

#include <QtCore/QStringList>
#include <QtCore/QVector>

#include <algorithm>
#include <cmath>

namespace desktop_test {

//! A state point as the diagram shows it: its number and its place in the
//! plot's display units.
struct DiagramPoint {
    int number;
    QPointF display;
};

//! The plot's axis ranges in display units (x: bottom, y: left).
struct DiagramAxes {
    double x_lo, x_hi, y_lo, y_hi;
};

struct DiagramLabelCheck {
    //! Texts on the canvas, point numbers among them.
    int labels = 0;
    int point_labels = 0;
    //! The smallest gap between two labels, as a share of a label's height.
    double smallest_gap_share = 1e9;
    //! The cycle's lines found in the painting.
    int cycle_lines = 0;
    //! Labels over a cycle line; leaders across a cycle line, another
    //! leader or another label; leaders across a cycle line from a point
    //! walled in.
    int labels_over_cycle = 0;
    int crossing_leaders = 0;
    int walled_in_leaders = 0;
    //! Of those, the leaders whose point had room without the other
    //! numbers: walled in by the numbers around it, not by the lines.
    int walled_in_by_numbers = 0;
    //! Leaders across more than one cycle line.
    int leaders_across_lines = 0;
    //! Point numbers further than `kNearShare` label heights from their point.
    int far_point_labels = 0;
    //! Leaders that seem to start at another point's marker, from points
    //! hemmed in by the marks and numbers around them: no room for one that
    //! would not.
    int hemmed_in_leaders = 0;
    QStringList faults;
};

namespace painted_labels {

using namespace painted_geometry;

//! Share of a label's height that two labels keep between them at least.
constexpr double kGapShare = 0.25;
//! A leader runs along a wide line when its middle is within this share of
//! a label's height of it.
constexpr double kAlongShare = 0.25;
//! A label lies beside its point within this share of its height of the
//! point's symbol.
constexpr double kBesideShare = 1.0;
//! Slack of a drawn edge against the clip. Units: device pixels.
constexpr double kEdgeSlack_px = 0.5;
//! A point's number lies near its point within this many of its heights.
constexpr double kNearShare = 4.0;
//! A leader ends on its label's box within this. Units: device pixels.
constexpr double kLeaderEndSlack_px = 1.0;
//! A leader shows beyond its point's mark by at least this share of its
//! number's height, or it reads as none.
constexpr double kSeenLeaderShare = 0.4;
//! A number without a leader lies nearer to its own marker than to any
//! other by at least this share of its height.
constexpr double kOwnMarginShare = 0.55;
//! Marks whose centres lie less than this share of a mark's size apart are
//! drawn over each other: one marker to a reader. Marks further apart, even
//! where they overlap, are two.
constexpr double kOneMarkShare = 0.5;
//! A leader touches a mark it passes within this share of the mark's size
//! (the width of its line).
constexpr double kTouchShare = 0.1;
//! A vertex of a wide line lies on a state point's symbol within this of
//! its drawn extent. Units: device pixels.
constexpr double kVertexSlack_px = 1.0;

//! How much of `leader` shows beyond the diamond that fills `mark`, from
//! its start (in the mark) to its end.
inline double shown_beyond(const QLineF& leader, const QRectF& mark)
{
    const double length = leader.length();
    if (length <= 0.0 || mark.width() <= 0.0 || mark.height() <= 0.0)
        return length;
    const QPointF from = leader.p1() - mark.center();
    const QPointF step = (leader.p2() - leader.p1()) / length;
    // The diamond |x| / half width + |y| / half height <= 1, left at the
    // distance along the leader where that sum reaches 1.
    const double hx = mark.width() / 2.0;
    const double hy = mark.height() / 2.0;
    double lo = 0.0, hi = length;
    for (int i = 0; i < 40; ++i) {
        const double mid = (lo + hi) / 2.0;
        const QPointF at = from + step * mid;
        (std::fabs(at.x()) / hx + std::fabs(at.y()) / hy <= 1.0 ? lo : hi) = mid;
    }
    return length - lo;
}

//! Whether a line runs along a wide line, where it cannot be told from it:
//! within 10 degrees of its direction and within `closeness` of it.
inline bool runs_along(const QLineF& line, const QLineF& stroke, double closeness)
{
    constexpr double kAlong_deg = 10.0;
    return painted_geometry::runs_along(line, stroke, kAlong_deg, closeness);
}

//! The cycle's lines: the wide polylines each of whose points lies on a
//! drawn symbol (a state point), as their segments.
inline QVector<QLineF> cycle_segments(const QVector<QPolygonF>& polylines, const QVector<QRectF>& symbols, int& lines)
{
    QVector<QLineF> segments;
    lines = 0;
    const auto on_symbol = [&symbols](const QPointF& p) {
        return std::any_of(symbols.begin(), symbols.end(), [&p](const QRectF& symbol) {
            return symbol.adjusted(-kVertexSlack_px, -kVertexSlack_px, kVertexSlack_px, kVertexSlack_px).contains(p);
        });
    };
    for (const QPolygonF& polyline : polylines) {
        if (polyline.size() < 2 || !std::all_of(polyline.begin(), polyline.end(), on_symbol))
            continue;
        ++lines;
        for (int i = 1; i < polyline.size(); ++i)
            if (polyline[i] != polyline[i - 1])
                segments.append(QLineF(polyline[i - 1], polyline[i]));
    }
    return segments;
}

inline bool is_point_number(const QString& text, int& number)
{
    bool ok = false;
    number = text.toInt(&ok);
    return ok && number > 0;
}

//! Roughly where a display point lies on the canvas: the axes span it.
inline QPointF pixel_of(const QPointF& display, const QRectF& canvas, const DiagramAxes& axes)
{
    return {canvas.left() + (display.x() - axes.x_lo) / (axes.x_hi - axes.x_lo) * canvas.width(),
            canvas.bottom() - (display.y() - axes.y_lo) / (axes.y_hi - axes.y_lo) * canvas.height()};
}

//! The extent of a set of points.
struct Extent {
    double x_lo = 1e300, x_hi = -1e300, y_lo = 1e300, y_hi = -1e300;
    void add(const QPointF& p)
    {
        x_lo = std::min(x_lo, p.x());
        x_hi = std::max(x_hi, p.x());
        y_lo = std::min(y_lo, p.y());
        y_hi = std::max(y_hi, p.y());
    }
};

inline QString text_of(const QLineF& line)
{
    return QStringLiteral("(%1, %2)-(%3, %4)")
        .arg(line.x1(), 0, 'f', 1)
        .arg(line.y1(), 0, 'f', 1)
        .arg(line.x2(), 0, 'f', 1)
        .arg(line.y2(), 0, 'f', 1);
}

inline QString name(const PaintedText& text)
{
    return QStringLiteral("\"%1\"").arg(text.text);
}

//! The marker each mark belongs to (an index): marks drawn over each other
//! are one.
inline QVector<int> markers_of(const QVector<QRectF>& marks)
{
    QVector<int> marker(marks.size());
    for (int i = 0; i < marks.size(); ++i) {
        marker[i] = i;
        for (int j = 0; j < i; ++j) {
            const double size = std::min({marks[i].width(), marks[i].height(), marks[j].width(), marks[j].height()});
            const QPointF apart = marks[i].center() - marks[j].center();
            if (std::max(std::fabs(apart.x()), std::fabs(apart.y())) < kOneMarkShare * size) {
                const int joined = marker[j];
                for (int k = 0; k < i; ++k)
                    if (marker[k] == joined)
                        marker[k] = marker[i];
            }
        }
    }
    return marker;
}

//! Where `line` runs through the diamond the state points' marks are, the
//! one that fills `mark` grown by `touch`: from `in` to `out`, as shares of
//! its length from its first end; false where it misses it.
inline bool through_mark(const QLineF& line, const QRectF& mark, double touch, double& in, double& out)
{
    // The diamond grown by `touch` is about the one whose half diagonals
    // are longer by touch times the square root of two.
    return through_diamond(line, mark.center(), mark.width() / 2.0 + touch * std::sqrt(2.0),
                           mark.height() / 2.0 + touch * std::sqrt(2.0), in, out);
}

//! The mark a leader from the mark `own` ends on to a reader, of `marks`
//! whose markers are `marker_of`: followed from its label, its own mark,
//! unless it runs through the mark of another marker first and goes on
//! from there less than a mark's size, a stretch too short to be seen.
inline int mark_ended_on(const QLineF& leader, const QVector<QRectF>& marks, const QVector<int>& marker_of, int own)
{
    const QLineF back(leader.p2(), leader.p1());
    const auto touch_of = [&marks](int m) { return kTouchShare * std::min(marks[m].width(), marks[m].height()); };
    double own_in = 1.0, own_out = 1.0;
    through_mark(back, marks[own], touch_of(own), own_in, own_out);
    int ends_on = own;
    double first = own_in;
    for (int m = 0; m < marks.size(); ++m) {
        double in = 1.0, out = 1.0;
        if (marker_of[m] != marker_of[own] && through_mark(back, marks[m], touch_of(m), in, out) && in < first &&
            (own_in - out) * back.length() < std::min(marks[m].width(), marks[m].height())) {
            first = in;
            ends_on = m;
        }
    }
    return ends_on;
}

//! The mark of another marker than that of `own` the leader runs over
//! beyond its own mark (from its point, its first end), touching it; -1
//! where it touches none there.
inline int mark_crossed(const QLineF& leader, const QVector<QRectF>& marks, const QVector<int>& marker_of, int own)
{
    const auto touch_of = [&marks](int m) { return kTouchShare * std::min(marks[m].width(), marks[m].height()); };
    double own_in = 0.0, own_out = 0.0;
    if (!through_mark(leader, marks[own], touch_of(own), own_in, own_out))
        own_out = 0.0;
    for (int m = 0; m < marks.size(); ++m) {
        double in = 1.0, out = 1.0;
        if (marker_of[m] != marker_of[own] && through_mark(leader, marks[m], touch_of(m), in, out) &&
            (out - own_out) * leader.length() > kVertexSlack_px)
            return m;
    }
    return -1;
}

} // namespace painted_labels

//! Checks the labels of a painted diagram whose canvas is the clip its
//! labels were drawn under (`canvas`), with the axes `axes` and the state
//! points `points` that carry a number.
inline DiagramLabelCheck check_painted_labels(const Painting& painting, const QRectF& canvas, const DiagramAxes& axes,
                                              const QVector<DiagramPoint>& points)
{
    using namespace painted_labels;
    DiagramLabelCheck check;
    const auto on_canvas = [&canvas](const QRectF& clip) {
        return std::fabs(clip.left() - canvas.left()) < 1.0 && std::fabs(clip.top() - canvas.top()) < 1.0 &&
               std::fabs(clip.right() - canvas.right()) < 1.0 && std::fabs(clip.bottom() - canvas.bottom()) < 1.0;
    };
    QVector<PaintedText> labels;
    for (const PaintedText& text : painting.texts)
        if (on_canvas(text.clip) && !text.text.trimmed().isEmpty())
            labels.append(text);
    QVector<QRectF> symbols, marks;
    for (int i = 0; i < painting.symbols.size(); ++i)
        if (canvas.intersects(painting.symbols[i])) {
            symbols.append(painting.symbols[i]);
            marks.append(painting.marks[i]);
        }
    const QVector<int> marker_of = markers_of(marks);
    QVector<QLineF> lines;
    for (const PaintedLine& line : painting.lines)
        if (on_canvas(line.clip))
            lines.append(line.line);
    check.labels = labels.size();
    const QRectF inner = canvas.adjusted(-kEdgeSlack_px, -kEdgeSlack_px, kEdgeSlack_px, kEdgeSlack_px);
    const QVector<QLineF> cycle = cycle_segments(painting.wide_polylines, symbols, check.cycle_lines);

    for (int i = 0; i < labels.size(); ++i) {
        const PaintedText& a = labels[i];
        if (!inner.contains(a.rect))
            check.faults << name(a) + QStringLiteral(" cut at the canvas edge");
        for (int j = i + 1; j < labels.size(); ++j) {
            const PaintedText& b = labels[j];
            const double height = std::max(a.rect.height(), b.rect.height());
            const double gap = distance(a.rect, b.rect) / height;
            check.smallest_gap_share = std::min(check.smallest_gap_share, gap);
            if (gap < kGapShare)
                check.faults
                    << QStringLiteral("%1 and %2 %3 of a height apart").arg(name(a), name(b)).arg(gap, 0, 'f', 2);
        }
        for (const QRectF& symbol : symbols)
            if (a.rect.intersects(symbol))
                check.faults << name(a) + QStringLiteral(" under a point symbol");
        for (const QLineF& segment : cycle)
            if (passes_through(segment, a.rect)) {
                ++check.labels_over_cycle;
                check.faults << name(a) + QStringLiteral(" over the cycle's line ") + text_of(segment);
                break;
            }
    }

    // The canvas pixel of a display point: the symbols are drawn at their
    // points, so the extremes of both give the axes' scales on the canvas.
    Extent drawn, held;
    for (const QRectF& mark : marks)
        drawn.add(mark.center());
    for (const DiagramPoint& point : points)
        if (canvas.contains(pixel_of(point.display, canvas, axes)))
            held.add(point.display);
    const auto pixel = [&](const QPointF& display) {
        const double x = held.x_hi > held.x_lo ? drawn.x_lo + (display.x() - held.x_lo) / (held.x_hi - held.x_lo) *
                                                                  (drawn.x_hi - drawn.x_lo)
                                               : drawn.x_lo;
        // Display values grow upwards, pixels downwards.
        const double y = held.y_hi > held.y_lo ? drawn.y_hi - (display.y() - held.y_lo) / (held.y_hi - held.y_lo) *
                                                                  (drawn.y_hi - drawn.y_lo)
                                               : drawn.y_lo;
        return QPointF(x, y);
    };
    //! A leader drawn, from the symbol of its point, and how near to the
    //! point it may meet other lines: where it leaves the symbol.
    struct Leader {
        int number;
        QLineF line;
        QRectF own;
        double own_reach;
        int label;
        //! The mark and the marker of its point.
        int mark;
        int marker;
    };
    QVector<Leader> leaders;
    // The lines drawn on the canvas are leaders: each ends on a label, the
    // one whose box it reaches, and runs from the other end.
    struct Led {
        QLineF way;
        int label;
    };
    QVector<Led> led_lines;
    // The symbol of the point each point number names; null for the lines' values.
    QVector<QRectF> owners(labels.size());
    for (const QLineF& line : lines) {
        int nearest_label = -1;
        QLineF way;
        double nearest_end = kLeaderEndSlack_px;
        for (int i = 0; i < labels.size(); ++i)
            for (const QLineF& to : {line, QLineF(line.p2(), line.p1())})
                if (distance(to.p2(), labels[i].rect) <= nearest_end) {
                    nearest_end = distance(to.p2(), labels[i].rect);
                    nearest_label = i;
                    way = to;
                }
        if (nearest_label < 0)
            check.faults << QStringLiteral("the line %1 ends on no label").arg(text_of(line));
        else
            led_lines.append({way, nearest_label});
    }
    // The mark of each point on the canvas: the painted one nearest to where it lies.
    QVector<int> own_marks;
    for (const DiagramPoint& point : points) {
        int nearest_mark = -1;
        if (canvas.contains(pixel_of(point.display, canvas, axes))) {
            const QPointF expected = pixel(point.display);
            for (int m = 0; m < marks.size(); ++m)
                if (nearest_mark < 0 || QLineF(marks[m].center(), expected).length() <
                                            QLineF(marks[nearest_mark].center(), expected).length())
                    nearest_mark = m;
        }
        own_marks.append(nearest_mark);
    }
    // The numbers of the points a marker shows, for the faults.
    const auto numbers_at = [&](int marker) {
        QStringList numbers;
        for (int i = 0; i < points.size(); ++i)
            if (own_marks[i] >= 0 && marker_of[own_marks[i]] == marker)
                numbers << QString::number(points[i].number);
        return numbers.isEmpty() ? QStringLiteral("no point") : numbers.join(QLatin1Char('/'));
    };
    for (int p = 0; p < points.size(); ++p) {
        const DiagramPoint& point = points[p];
        if (!canvas.contains(pixel_of(point.display, canvas, axes)))
            continue;
        QVector<const PaintedText*> numbers;
        for (const PaintedText& text : labels) {
            int number = 0;
            if (is_point_number(text.text, number) && number == point.number)
                numbers.append(&text);
        }
        if (numbers.size() != 1) {
            check.faults << QStringLiteral("point %1 numbered %2 times").arg(point.number).arg(numbers.size());
            continue;
        }
        ++check.point_labels;
        const PaintedText& label = *numbers.front();
        const int label_index = static_cast<int>(numbers.front() - labels.constData());
        if (own_marks[p] < 0) {
            check.faults << QStringLiteral("point %1 has no symbol").arg(point.number);
            continue;
        }
        const QRectF* own = &symbols[own_marks[p]];
        const int own_marker = marker_of[own_marks[p]];
        const QPointF own_centre = marks[own_marks[p]].center();
        owners[label_index] = *own;
        const double height = label.rect.height();
        const double own_distance = distance(own_centre, label.rect);
        // Its leader: a line drawn on the canvas that ends on the label.
        QVector<QLineF> ways;
        for (const Led& line : led_lines)
            if (line.label == label_index)
                ways.append(line.way);
        if (ways.size() > 1)
            check.faults << QStringLiteral("point %1's number has %2 leaders").arg(point.number).arg(ways.size());
        // A leader is one to a reader where it shows beyond its point's mark,
        // up to its number's box (whose background hides the rest), by a
        // share of the number's height: a shorter stub reads as none.
        const QRectF& own_mark = marks[own_marks[p]];
        const bool led = !ways.isEmpty() && shown_beyond(ways.front(), own_mark) >= kSeenLeaderShare * height;
        if (led) {
            const QLineF& way = ways.front();
            // It reaches the point's symbol as drawn: it starts within the
            // circle its tips lie on. Where it leaves the symbol it may meet
            // the lines and leaders that leave the same spot.
            const double own_reach = std::hypot(own->width(), own->height()) / 2.0 + kVertexSlack_px;
            const double short_by =
                QLineF(way.p1(), own->center()).length() - std::min(own->width(), own->height()) / 2.0;
            if (short_by > 0.0)
                check.faults << QStringLiteral("point %1's leader %2 ends %3 of a height short of its point")
                                    .arg(point.number)
                                    .arg(text_of(way))
                                    .arg(short_by / height, 0, 'f', 2);
            // It ends on its number's side that faces its point, not through it.
            const QRectF inside =
                label.rect.adjusted(kLeaderEndSlack_px, kLeaderEndSlack_px, -kLeaderEndSlack_px, -kLeaderEndSlack_px);
            if (passes_through(way, inside))
                check.faults << QStringLiteral("point %1's leader %2 runs through its number")
                                    .arg(point.number)
                                    .arg(text_of(way));
            for (const QLineF& stroke : painting.strokes)
                if (runs_along(way, stroke, kAlongShare * height)) {
                    check.faults << QStringLiteral("point %1's leader %2 runs along the drawn line %3")
                                        .arg(point.number)
                                        .arg(text_of(way), text_of(stroke));
                    break;
                }
            leaders.append({point.number, way, *own, own_reach, label_index, own_marks[p], own_marker});
        }
        if (own_distance > kNearShare * height)
            ++check.far_point_labels;
        if (!led && own_distance > kBesideShare * height)
            check.faults << QStringLiteral("point %1's number %2 of a height from its point without a leader")
                                .arg(point.number)
                                .arg(own_distance / height, 0, 'f', 2);
        // Without a leader, the marker it names is the one nearest to it,
        // and clearly so: from the box of its glyphs, and from their ink by
        // the same share of the ink's height.
        const double own_ink = distance(own_centre, label.ink);
        for (int m = 0; m < marks.size() && !led; ++m)
            if (marker_of[m] != own_marker && !label.ink.isEmpty() &&
                distance(marks[m].center(), label.ink) < own_ink + kOwnMarginShare * label.ink.height()) {
                check.faults << QStringLiteral("point %1's ink %2 px from its marker and %3 px from that of point %4")
                                    .arg(point.number)
                                    .arg(own_ink, 0, 'f', 1)
                                    .arg(distance(marks[m].center(), label.ink), 0, 'f', 1)
                                    .arg(numbers_at(marker_of[m]));
                break;
            }
        for (int m = 0; m < marks.size() && !led; ++m)
            if (marker_of[m] != own_marker &&
                distance(marks[m].center(), label.rect) < own_distance + kOwnMarginShare * height) {
                check.faults << QStringLiteral(
                                    "point %1's number %2 px from its marker and %3 px from that of point %4")
                                    .arg(point.number)
                                    .arg(own_distance, 0, 'f', 1)
                                    .arg(distance(marks[m].center(), label.rect), 0, 'f', 1)
                                    .arg(numbers_at(marker_of[m]));
                break;
            }
    }

    // Where a leader leaves its point it may touch the lines and leaders
    // that leave the same spot; anywhere else it crosses none.
    const auto at_own_point = [](const Leader& leader, const QPointF& at) {
        return QLineF(leader.own.center(), at).length() <= leader.own_reach;
    };
    // The room a number had: the cycle's lines and the symbols as drawn,
    // and the other points' numbers with their leaders as they lie; the
    // lines' values, placed after the numbers, could have gone elsewhere.
    const auto room_of = [&](const Leader& leader) {
        PaintedGround ground{canvas, cycle, symbols, {}, {}, painting.strokes};
        for (int i = 0; i < labels.size(); ++i)
            if (i != leader.label && !owners[i].isNull())
                ground.labels.append(labels[i].rect);
        for (const Leader& other : leaders)
            if (other.label != leader.label)
                ground.leaders.append(other.line);
        return ground;
    };
    // The marker each leader ends on: its own, unless its point is hemmed
    // in, no room on the canvas for a leader that would (as the other
    // numbers lie).
    QVector<int> ends_on(leaders.size());
    for (int i = 0; i < leaders.size(); ++i) {
        const Leader& leader = leaders[i];
        ends_on[i] = marker_of[mark_ended_on(leader.line, marks, marker_of, leader.mark)];
        if (ends_on[i] == leader.marker)
            continue;
        const auto ends_on_own = [&](const QLineF& way) {
            return marker_of[mark_ended_on(way, marks, marker_of, leader.mark)] == leader.marker;
        };
        if (!had_room(room_of(leader), leader.own, labels[leader.label].rect.size(), -1, -1, leader.own_reach,
                      ends_on_own)) {
            ++check.hemmed_in_leaders;
            ends_on[i] = leader.marker;
            continue;
        }
        check.faults << QStringLiteral("point %1's leader %2 ends on the marker of point %3")
                            .arg(leader.number)
                            .arg(text_of(leader.line), numbers_at(ends_on[i]));
    }
    // Nor does a leader, ending on its own marker, run over the mark of
    // another on its way: beyond its own mark it touches no other.
    for (int i = 0; i < leaders.size(); ++i) {
        const Leader& leader = leaders[i];
        if (ends_on[i] != leader.marker)
            continue;
        const int over = mark_crossed(leader.line, marks, marker_of, leader.mark);
        if (over < 0)
            continue;
        const auto crosses_none = [&](const QLineF& way) {
            return mark_crossed(way, marks, marker_of, leader.mark) < 0 &&
                   marker_of[mark_ended_on(way, marks, marker_of, leader.mark)] == leader.marker;
        };
        if (!had_room(room_of(leader), leader.own, labels[leader.label].rect.size(), -1, -1, leader.own_reach,
                      crosses_none)) {
            ++check.hemmed_in_leaders;
            continue;
        }
        check.faults << QStringLiteral("point %1's leader %2 runs over the marker of point %3")
                            .arg(leader.number)
                            .arg(text_of(leader.line), numbers_at(marker_of[over]));
    }
    for (int i = 0; i < leaders.size(); ++i)
        for (int j = i + 1; j < leaders.size(); ++j)
            if (ends_on[i] == ends_on[j] && leaders[i].marker != leaders[j].marker)
                check.faults << QStringLiteral("the leaders of points %1 and %2 end on one marker")
                                    .arg(leaders[i].number)
                                    .arg(leaders[j].number);
    for (int i = 0; i < leaders.size(); ++i) {
        const Leader& leader = leaders[i];
        QPointF at;
        // The cycle's lines it crosses, one where it passes a corner of two segments.
        QVector<QPointF> crossed;
        for (const QLineF& segment : cycle)
            if (meet(leader.line, segment, at) && !at_own_point(leader, at) &&
                std::none_of(crossed.begin(), crossed.end(),
                             [&at](const QPointF& other) { return QLineF(other, at).length() <= kVertexSlack_px; }))
                crossed.append(at);
        if (crossed.size() > 1)
            ++check.leaders_across_lines;
        for (int j = 0; j < labels.size(); ++j)
            if (j != leader.label && passes_through(leader.line, labels[j].rect)) {
                ++check.crossing_leaders;
                check.faults << QStringLiteral("point %1's leader %2 crosses %3")
                                    .arg(leader.number)
                                    .arg(text_of(leader.line), name(labels[j]));
            }
        for (const QLineF& segment : cycle)
            if (meet(leader.line, segment, at) && !at_own_point(leader, at)) {
                const QRectF& rect = labels[leader.label].rect;
                if (!had_room(room_of(leader), leader.own, rect.size(), -1, -1, leader.own_reach)) {
                    ++check.walled_in_leaders;
                    const PaintedGround bare{canvas, cycle, symbols, {}, {}, painting.strokes};
                    if (had_room(bare, leader.own, rect.size(), -1, -1, leader.own_reach))
                        ++check.walled_in_by_numbers;
                    break;
                }
                ++check.crossing_leaders;
                check.faults << QStringLiteral("point %1's leader %2 crosses the cycle's line %3 where it had room")
                                    .arg(leader.number)
                                    .arg(text_of(leader.line), text_of(segment));
                break;
            }
        for (int j = i + 1; j < leaders.size(); ++j)
            if (meet(leader.line, leaders[j].line, at) && !at_own_point(leader, at) && !at_own_point(leaders[j], at)) {
                ++check.crossing_leaders;
                check.faults << QStringLiteral("the leaders of points %1 and %2 cross")
                                    .arg(leader.number)
                                    .arg(leaders[j].number);
            }
    }
    return check;
}

} // namespace desktop_test
