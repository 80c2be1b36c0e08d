#pragma once
// The geometry the label layout works with, in canvas pixels: where a label
// may go (a candidate place), what is fixed on the canvas (its edge and the
// point symbols), and when two places keep apart.

#include <QtCore/QLineF>
#include <QtCore/QRectF>
#include <QtCore/QVector>

namespace label_layout {

//! Gap between two labels, as a share of the taller one's height: digits of
//! neighbouring labels never read as one number.
inline constexpr double kGapShare = 0.3;

//! A place a label may take: its rectangle, its leader line to its point
//! (null beside its point) and what the place costs against the one the
//! label prefers (0).
struct Candidate {
    QRectF rect;
    QLineF leader;
    double cost;
};

//! A segment of a drawn line, with its direction and extent at hand.
struct Stroke {
    QLineF line;
    //! Unit vector along the segment.
    QPointF along;
    QRectF box;
};

//! What is fixed on the canvas: the part a label must lie in, the point
//! symbols, and the strokes of the drawn lines a leader must not run along.
struct Ground {
    Ground(const QRectF& inner, const QVector<QRectF>& symbols, const QVector<QLineF>& strokes);

    QRectF inner;
    QVector<QRectF> symbols;
    QVector<Stroke> strokes;

    //! Whether a label there lies in the canvas and off every symbol.
    bool holds(const QRectF& rect) const;
    //! Whether a leader starting at the symbol at `own` passes off every
    //! other symbol and runs along none of the `strokes` (closer than
    //! `closeness`), where it could not be told from them.
    bool clear(const QLineF& leader, const QPointF& own, const QVector<Stroke>& strokes, double closeness) const;
    //! The strokes that come within `reach` of `point`.
    QVector<Stroke> strokes_near(const QPointF& point, double reach) const;
    //! Whether a symbol other than the one at `point` lies nearer to the rectangle than the point.
    bool nearer_symbol(const QRectF& rect, const QPointF& point) const;
    //! Half the extent of the symbols at `point` (zero when it has none).
    QSizeF symbol_half(const QPointF& point) const;
};

//! Space kept between a label and any point symbol: a share of the label's
//! height, at least one pixel.
double symbol_clearance(const QRectF& label);

//! Whether two labels, with their leaders, keep apart: a gap between the
//! labels, and neither's leader across the other label.
bool apart(const Candidate& a, const Candidate& b);
//! Whether the leaders of two labels cross.
bool leaders_cross(const Candidate& a, const Candidate& b);

QRectF centred(const QSizeF& size, const QPointF& centre);
//! Distance from a point to a rectangle; 0 inside.
double distance(const QPointF& p, const QRectF& r);
//! The point of the rectangle nearest to `p`.
QPointF nearest(const QPointF& p, const QRectF& r);
bool crosses(const QLineF& line, const QRectF& rect);
bool crosses(const QLineF& a, const QLineF& b);
//! Whether the leader runs along the stroke: nearly parallel, its middle
//! within `closeness` of it.
bool runs_along(const QLineF& leader, const Stroke& stroke, double closeness);

} // namespace label_layout
