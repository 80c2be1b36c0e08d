#pragma once
// The geometry the label layout works with, in canvas pixels: where a label
// may go (a candidate place), what is fixed on the canvas (its edge, the
// point symbols and the cycle's lines), and when two places keep apart.

#include <QtCore/QLineF>
#include <QtCore/QRectF>
#include <QtCore/QVector>

namespace label_layout {

//! Gap between two labels, as a share of the taller one's height: digits of
//! neighbouring labels never read as one number.
inline constexpr double kGapShare = 0.3;

//! A place a label may take: its rectangle, its leader line from its point
//! (null beside its point), what the place costs against the one the label
//! prefers (0), and how far from its point the leader lies under the
//! point's symbol.
struct Candidate {
    QRectF rect;
    QLineF leader;
    double cost;
    double reach = 0.0;
};

//! A segment of a drawn line, with its direction and extent at hand.
struct Stroke {
    QLineF line;
    //! Unit vector along the segment.
    QPointF along;
    QRectF box;
};

//! What is fixed on the canvas: the part a label must lie in, the point
//! symbols, the strokes of the drawn lines a leader must not run along, and
//! the segments of the cycle's lines, which no label covers and no leader
//! crosses.
struct Ground {
    Ground(const QRectF& inner, const QVector<QRectF>& symbols, const QVector<QLineF>& strokes,
           const QVector<QLineF>& cycle);
    Ground(const QRectF& inner, const QVector<QRectF>& symbols, const QVector<Stroke>& strokes,
           const QVector<Stroke>& cycle);

    QRectF inner;
    QVector<QRectF> symbols;
    QVector<Stroke> strokes;
    QVector<Stroke> cycle;
    //! Whether the symbols' marks are drawn on whole pixels, up to about a
    //! pixel off their points.
    bool whole_pixels = false;

    //! Whether a label there lies in the canvas, off every symbol and off
    //! the cycle's lines, a clearance apart from both.
    bool holds(const QRectF& rect) const;
    //! How many cycle lines the line from the point `own` to its label
    //! crosses away from the point (within `own_reach` of it the lines that
    //! leave the point meet it).
    int cycle_crossings(const QLineF& link, const QPointF& own, double own_reach) const;
    //! Whether a leader starting at the symbol at `own` passes off every
    //! symbol of another spot beyond its own mark, by the width of its line.
    bool off_symbols(const QLineF& leader, const QPointF& own) const;
    //! The same with the point's own symbol (`own_symbol`) at hand.
    bool off_symbols(const QLineF& leader, const QPointF& own, const QRectF& own_symbol) const;
    //! Whether a leader runs along one of the `strokes` (closer than
    //! `closeness`), where it could not be told from it.
    static bool along(const QLineF& leader, const QVector<Stroke>& strokes, double closeness);
    //! The strokes that come within `reach` of `point`.
    QVector<Stroke> strokes_near(const QPointF& point, double reach) const;
    //! The same ground for labels, leaders and lines that stay within
    //! `reach` of `point` in either direction: only what lies there.
    Ground around(const QPointF& point, double reach) const;
    //! The symbol of the point at `point`: of those over it, the one
    //! centred nearest (an empty one at the point where it has none).
    QRectF own_symbol(const QPointF& point) const;
    //! Whether a label at `rect` might name another point than the one at
    //! `point`: a symbol of another spot lies about as near to it (within
    //! `kOwnMarginShare` of its height of the point's distance, or nearer,
    //! with a pixel to spare for where a mark is drawn).
    bool nearly_as_near(const QRectF& rect, const QPointF& point) const;
    bool nearly_as_near(const QRectF& rect, const QPointF& point, const QRectF& own_symbol) const;
    //! Whether a leader from the point at `point` ends on its point's mark
    //! to a reader: followed from its label, it does not run through the
    //! mark of another spot and on to its own too short a way to be seen
    //! (it would seem to start at that mark).
    bool ends_on_own(const QLineF& leader, const QPointF& point) const;
    bool ends_on_own(const QLineF& leader, const QPointF& point, const QRectF& own_symbol) const;
    //! How much of a leader from the point at `point` shows beyond its
    //! point's mark, up to its label (whose background hides the rest): the
    //! mark taken at the largest it may be drawn, to be sure.
    double shown_beyond_mark(const QLineF& leader, const QPointF& point) const;
    double shown_beyond_mark(const QLineF& leader, const QRectF& own_symbol) const;
    //! Half the extent of the symbols at `point` (zero when it has none).
    QSizeF symbol_half(const QPointF& point) const;
};

//! A label without a leader lies nearer to its own point than to any other
//! by at least this share of its height: a reader sees which point it names.
inline constexpr double kOwnMarginShare = 0.55;

//! Whether two symbols are drawn on one spot, one over the other (their
//! centres a couple of pixels apart or less): a reader sees one point there.
bool one_spot(const QRectF& a, const QRectF& b);

//! Space kept between a label and any point symbol: a share of the label's
//! height, at least one pixel.
double symbol_clearance(const QRectF& label);

//! Whether two labels, with their leaders, keep apart: a gap between the
//! labels, and neither's leader across the other label.
bool apart(const Candidate& a, const Candidate& b);
//! Whether the leaders of two labels cross, away from where they leave their points.
bool leaders_cross(const Candidate& a, const Candidate& b);

QRectF centred(const QSizeF& size, const QPointF& centre);
//! Distance from a point to a rectangle; 0 inside.
double distance(const QPointF& p, const QRectF& r);
//! The point of the rectangle nearest to `p`.
QPointF nearest(const QPointF& p, const QRectF& r);
bool crosses(const QLineF& line, const QRectF& rect);
bool crosses(const QLineF& a, const QLineF& b);
//! Where two segments cross or touch; false when they do not meet or run parallel.
bool meet(const QLineF& a, const QLineF& b, QPointF& at);
//! Whether the leader runs along the stroke: nearly parallel, its middle
//! within `closeness` of it.
bool runs_along(const QLineF& leader, const Stroke& stroke, double closeness);

} // namespace label_layout
