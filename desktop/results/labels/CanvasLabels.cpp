#include "results/labels/CanvasLabels.h"

#include "results/PlotItems.h"
#include "results/labels/LabelGeometry.h"
#include "results/labels/LineLabelMarker.h"
#include "results/labels/PointLabelMarker.h"

#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_scale_map.h>
#include <qwt_symbol.h>

using label_layout::LineLabel;
using label_layout::Place;
using label_layout::PointLabel;

namespace {

//! Lines drawn at least this wide are strokes a leader must not run along:
//! the cycle and the saturation line. Units: pixels.
constexpr double kStrokeWidth_px = 2.0;
//! Shortest chord of a stroke. Units: pixels.
constexpr double kChord_px = 4.0;
//! Layouts kept: one for the screen and one for each of the report's images.
constexpr int kKeptLayouts = 3;

//! The canvas pixel of an item's plot point.
QPointF pixel_of(const QwtScaleMap* maps, const QwtPlotItem* item, const QPointF& value)
{
    return QwtScaleMap::transform(maps[item->xAxis()], maps[item->yAxis()], value);
}

//! Where a curve's point is drawn: on the whole pixel where the painter
//! aligns the curves to them (the screen's canvas).
QPointF drawn_at(const QwtScaleMap* maps, const QwtPlotCurve* curve, int sample, bool aligned)
{
    const QPointF at = pixel_of(maps, curve, curve->sample(sample));
    return aligned ? QPointF(qRound(at.x()), qRound(at.y())) : at;
}

//! The curves that touch the canvas `rect` as chords of a few pixels: their
//! directions are the lines', not those of the curves' closely set points.
QVector<QLineF> strokes_of(const QVector<const QwtPlotCurve*>& curves, const QwtScaleMap* maps, const QRectF& rect,
                           bool aligned)
{
    QVector<QLineF> strokes;
    for (const QwtPlotCurve* curve : curves) {
        const int samples = static_cast<int>(curve->dataSize());
        QPointF from = samples > 0 ? drawn_at(maps, curve, 0, aligned) : QPointF();
        for (int i = 1; i < samples; ++i) {
            const QLineF stroke(from, drawn_at(maps, curve, i, aligned));
            if (stroke.length() < kChord_px && i < samples - 1)
                continue;
            from = stroke.p2();
            if (rect.intersects(QRectF(stroke.p1(), stroke.p2()).normalized().adjusted(-1.0, -1.0, 1.0, 1.0)))
                strokes.append(stroke);
        }
    }
    return strokes;
}

//! The segments of the cycle's curves that touch the canvas `rect`, point
//! to point as drawn.
QVector<QLineF> segments_of(const QVector<const QwtPlotCurve*>& curves, const QwtScaleMap* maps, const QRectF& rect,
                            bool aligned)
{
    QVector<QLineF> segments;
    for (const QwtPlotCurve* curve : curves) {
        const int samples = static_cast<int>(curve->dataSize());
        for (int i = 1; i < samples; ++i) {
            const QLineF segment(drawn_at(maps, curve, i - 1, aligned), drawn_at(maps, curve, i, aligned));
            if (segment.length() > 0.0 &&
                rect.intersects(QRectF(segment.p1(), segment.p2()).normalized().adjusted(-1.0, -1.0, 1.0, 1.0)))
                segments.append(segment);
        }
    }
    return segments;
}

} // namespace

const CanvasLabels::Places& CanvasLabels::places(const QwtPlot& plot, const QFont& font, const QRectF& rect,
                                                 const QwtScaleMap* maps, bool aligned)
{
    const auto pixel = [maps](const QwtPlotItem* item, const QPointF& value) { return pixel_of(maps, item, value); };
    // Where a point's mark is drawn: in the middle of the whole pixel the
    // toolkit draws the symbol on where the painter aligns (the screen's
    // canvas). A number is clearly its own point's as the marks are drawn,
    // not half a pixel off, and its leader starts in its mark.
    const auto spot = [&pixel, aligned](const QwtPlotItem* item, const QPointF& value) {
        const QPointF at = pixel(item, value);
        return aligned ? QPointF(qRound(at.x()) + 0.5, qRound(at.y()) + 0.5) : at;
    };
    label_layout::Surroundings surroundings{rect, {}, {}, {}, aligned};
    QVector<PointLabel> points;
    QVector<LineLabel> lines;
    QVector<const QwtPlotItem*> point_items, line_items;
    QVector<const QwtPlotCurve*> wide, cycle;
    places_.clear();
    for (const QwtPlotItem* item : plot.itemList()) {
        if (!item->isVisible())
            continue;
        if (const auto* label = dynamic_cast<const PointLabelMarker*>(item)) {
            const QPointF at = spot(item, label->point());
            if (label->label().isEmpty() || !rect.contains(at)) {
                places_.insert(item, Place{});
                continue;
            }
            point_items.append(item);
            points.append({label->label().textSize(font), at, pixel(item, label->value())});
        } else if (const auto* value = dynamic_cast<const LineLabelMarker*>(item)) {
            LineLabel line{value->label().textSize(font), {}};
            for (const QPointF& place : value->places())
                line.centres.append(pixel(item, place));
            line_items.append(item);
            lines.append(line);
        } else if (const auto* curve = dynamic_cast<const QwtPlotCurve*>(item)) {
            if (curve->pen().widthF() >= kStrokeWidth_px)
                wide.append(curve);
            if (curve->rtti() == RTTI_CYCLE_CURVE)
                cycle.append(curve);
        } else if (const auto* marker = dynamic_cast<const QwtPlotMarker*>(item)) {
            const QwtSymbol* symbol = marker->symbol();
            // The symbol's box about the middle of its mark.
            if (symbol != nullptr && symbol->style() != QwtSymbol::NoSymbol)
                surroundings.symbols.append(
                    label_layout::centred(QSizeF(symbol->boundingRect().size()), spot(item, marker->value())));
        }
    }
    // The strokes matter only to the leaders of point labels; the cycle's
    // lines to every label.
    if (!points.isEmpty())
        surroundings.strokes = strokes_of(wide, maps, rect, aligned);
    surroundings.cycle = segments_of(cycle, maps, rect, aligned);
    const QVector<Place>& placed = point_places(surroundings, points);
    for (int i = 0; i < point_items.size(); ++i)
        places_.insert(point_items[i], placed[i]);
    const QVector<Place> line_places = label_layout::place_lines(surroundings, placed, lines);
    for (int i = 0; i < line_items.size(); ++i)
        places_.insert(line_items[i], line_places[i]);
    return places_;
}

const QVector<Place>& CanvasLabels::point_places(const label_layout::Surroundings& surroundings,
                                                 const QVector<PointLabel>& labels)
{
    for (int i = 0; i < kept_.size(); ++i) {
        const PointPlaces& kept = kept_[i];
        if (kept.labels == labels && kept.surroundings.canvas == surroundings.canvas &&
            kept.surroundings.whole_pixels == surroundings.whole_pixels &&
            kept.surroundings.symbols == surroundings.symbols && kept.surroundings.strokes == surroundings.strokes &&
            kept.surroundings.cycle == surroundings.cycle) {
            kept_.move(i, kept_.size() - 1);
            return kept_.last().places;
        }
    }
    if (kept_.size() == kKeptLayouts)
        kept_.removeFirst();
    kept_.append({surroundings, labels, label_layout::place_points(surroundings, labels)});
    return kept_.last().places;
}
