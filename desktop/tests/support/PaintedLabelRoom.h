#pragma once
// Test support: whether a point's number whose leader crosses a cycle line
// had room elsewhere in the painted diagram, as the other numbers lie: a
// place on the canvas, a clear margin off the cycle's lines, the symbols,
// the other labels and their leaders, that a straight leader from its point
// reaches keeping clear of the same and running along no drawn line. The
// margins are generous: a place found is one the label layout could not have
// missed, whatever grid it looks on. In device pixels.

#include "support/PaintedGeometry.h"

#include <QtCore/QLineF>
#include <QtCore/QRectF>
#include <QtCore/QVector>

#include <algorithm>
#include <cmath>
#include <functional>

namespace desktop_test {

//! The painted diagram as a label looking for room sees it.
struct PaintedGround {
    QRectF canvas;
    QVector<QLineF> cycle;
    QVector<QRectF> symbols;
    QVector<QRectF> labels;
    QVector<QLineF> leaders;
    QVector<QLineF> strokes;
};

namespace label_room {

using namespace painted_geometry;

//! Margin of a place beyond what the layout keeps, as a share of a label's height.
constexpr double kSlackShare = 0.2;
//! At least what the layout keeps between a label and a cycle line, a
//! symbol (as drawn, however small) and another label, as shares of a
//! label's height.
constexpr double kCycleShare = 0.1;
constexpr double kSymbolShare = 0.25;
constexpr double kGapShare = 0.3;
//! Places are looked for on a grid this share of a label's height apart.
constexpr double kStepShare = 0.25;
//! A leader runs along a drawn line within this angle and share of a
//! label's height of it (more than the layout allows).
constexpr double kAlong_deg = 20.0;
constexpr double kAlongShare = 0.5;

} // namespace label_room

//! Whether a label of `size` for the point whose symbol is `own` had room:
//! the labels and leaders of `ground` other than `self_label` and
//! `self_leader` (indices; -1 for none) as they lie. Its leader meets no
//! cycle line but those that leave its spot (an end within `spot_reach` of
//! the point, where leaders may meet lines): a line that passes by the point
//! walls it in on that side, however near the point it passes. Where given,
//! `leader_ok` says of each leader from the point whether it will do too.
inline bool had_room(const PaintedGround& ground, const QRectF& own, const QSizeF& size, int self_label,
                     int self_leader, double spot_reach, const std::function<bool(const QLineF&)>& leader_ok = {})
{
    using namespace label_room;
    const double h = size.height();
    const double slack = kSlackShare * h;
    const QPointF point = own.center();
    // Within this of its point a leader meets the lines that leave it.
    const double own_reach = std::hypot(own.width(), own.height());
    const auto leaves = [&point, spot_reach](const QLineF& line) {
        return QLineF(point, line.p1()).length() <= spot_reach || QLineF(point, line.p2()).length() <= spot_reach;
    };
    const QRectF inner = ground.canvas.adjusted(slack, slack, -slack, -slack);
    const double step = kStepShare * h;
    for (double y = inner.top() + h / 2.0; y <= inner.bottom() - h / 2.0; y += step)
        for (double x = inner.left() + size.width() / 2.0; x <= inner.right() - size.width() / 2.0; x += step) {
            const QRectF box(x - size.width() / 2.0, y - h / 2.0, size.width(), h);
            const auto near_box = [&](const QLineF& line, double margin) { return passes_through(line, box, margin); };
            if (std::any_of(ground.cycle.begin(), ground.cycle.end(),
                            [&](const QLineF& s) { return near_box(s, kCycleShare * h + slack); }))
                continue;
            const QRectF symbol_room = box.adjusted(-(kSymbolShare * h + slack), -(kSymbolShare * h + slack),
                                                    kSymbolShare * h + slack, kSymbolShare * h + slack);
            if (std::any_of(ground.symbols.begin(), ground.symbols.end(),
                            [&](const QRectF& s) { return symbol_room.intersects(s); }))
                continue;
            const QRectF label_room = box.adjusted(-(kGapShare * h + slack), -(kGapShare * h + slack),
                                                   kGapShare * h + slack, kGapShare * h + slack);
            bool free = true;
            for (int i = 0; i < ground.labels.size() && free; ++i)
                free = i == self_label || !label_room.intersects(ground.labels[i]);
            for (int i = 0; i < ground.leaders.size() && free; ++i)
                free = i == self_leader || !near_box(ground.leaders[i], slack);
            if (!free)
                continue;
            // The leader from where it leaves the point's symbol.
            const QPointF end(std::clamp(point.x(), box.left(), box.right()),
                              std::clamp(point.y(), box.top(), box.bottom()));
            const QLineF whole(point, end);
            if (whole.length() <= own_reach)
                continue; // on the point: another check's fault
            const QLineF tail(whole.pointAt(own_reach / whole.length()), end);
            bool clear = std::none_of(ground.cycle.begin(), ground.cycle.end(), [&](const QLineF& s) {
                QPointF at;
                return distance(tail, s) < slack || (!leaves(s) && meet(whole, s, at));
            });
            for (int i = 0; i < ground.leaders.size() && clear; ++i)
                clear = i == self_leader || distance(tail, ground.leaders[i]) >= slack;
            for (int i = 0; i < ground.labels.size() && clear; ++i)
                clear = i == self_label || !passes_through(tail, ground.labels[i], slack);
            for (int i = 0; i < ground.symbols.size() && clear; ++i)
                clear = ground.symbols[i].intersects(own) || !passes_through(tail, ground.symbols[i], slack);
            for (int i = 0; i < ground.strokes.size() && clear; ++i)
                clear = !runs_along(whole, ground.strokes[i], kAlong_deg, kAlongShare * h);
            if (clear && (!leader_ok || leader_ok(whole)))
                return true;
        }
    return false;
}

} // namespace desktop_test
