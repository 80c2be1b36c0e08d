#pragma once
// Where the labels on a plot's canvas are drawn, in canvas pixels: the
// numbers of the state points near their points, the values of the property
// lines on their lines. Every label lies whole on the canvas, a gap apart from
// every other label, clear of every point symbol and off the cycle's lines
// (the lines drawn from state point to state point, which the diagram is
// for). A point label without a leader lies beside its point and clearly
// nearer to it than to any other point (by 0.55 of its height, to where the
// marks are drawn; points drawn over each other, a couple of pixels apart
// or less, are one, but marks further apart are two however close). A point
// label that finds no such place, as where its point's mark lies closer to
// another than that margin allows, is drawn further out with a leader line
// from its point, a line that shows beyond its point's mark by 0.45 of the
// label's height at least (a shorter stub reads as no leader at all: such a
// label moves out along its leader just far enough), ends on its own point's
// mark (it does not seem to start at a neighbour's), crosses no other label,
// no other leader and no cycle line and runs along none of the drawn lines:
// within four label heights of its point where there is room, else at the
// nearest free place. Only a point walled in by the cycle's lines and the
// labels around it, with no free place such a leader reaches, has its leader
// cross a cycle line, as few of them as it can; only one hemmed in by the
// marks around it as well has its leader pass a neighbour's mark. A line's
// value that finds no free place on its line is left out. Labels are placed
// anew for each canvas a plot is drawn on (the screen's, a report image's),
// since they take a different share of each.

#include <QtCore/QLineF>
#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtCore/QSizeF>
#include <QtCore/QVector>

namespace label_layout {

//! The label of a state point. Units: canvas pixels.
struct PointLabel {
    QSizeF size;
    QPointF point;
    //! The centre the label prefers, offset from the point in the direction
    //! it prefers.
    QPointF preferred;
};

inline bool operator==(const PointLabel& a, const PointLabel& b)
{
    return a.size == b.size && a.point == b.point && a.preferred == b.preferred;
}

//! The value of a property line: centres on the line, in order of preference.
//! Units: canvas pixels.
struct LineLabel {
    QSizeF size;
    QVector<QPointF> centres;
};

//! Where one label is drawn. Units: canvas pixels.
struct Place {
    //! The label's rectangle; null when the label is left out.
    QRectF rect;
    //! From the point, under its symbol, to the label; null when the label
    //! lies beside its point.
    QLineF leader;
};

//! What the labels are placed around on a canvas: its rectangle, the point
//! symbols, the segments of the drawn lines a leader must not run along, and
//! those of the cycle's lines, which no label covers and no leader crosses;
//! and whether the symbols' marks are drawn on whole pixels (the screen's
//! canvas), where they lie up to about a pixel off their points.
struct Surroundings {
    QRectF canvas;
    QVector<QRectF> symbols;
    QVector<QLineF> strokes;
    QVector<QLineF> cycle;
    bool whole_pixels = false;
};

//! The places of the point labels, in their order.
QVector<Place> place_points(const Surroundings& surroundings, const QVector<PointLabel>& points);

//! The places of the line labels, in their order, around the point labels
//! placed at `points`: each at the first of its centres that is free.
QVector<Place> place_lines(const Surroundings& surroundings, const QVector<Place>& points,
                           const QVector<LineLabel>& lines);

} // namespace label_layout
