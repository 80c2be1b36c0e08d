#include "results/PointLabelMarker.h"

#include <qwt_plot.h>

#include <cmath>

namespace {

//! Directions tried around the point, as turns from the preferred one,
//! nearer ones first. Units: degrees.
constexpr double kTurns_deg[] = {0.0,   22.5,  -22.5,  45.0,  -45.0,  67.5,  -67.5,  90.0,
                                 -90.0, 112.5, -112.5, 135.0, -135.0, 157.5, -157.5, 180.0};
//! Rings of places around the point: each half a label height further out.
constexpr int kRings = 8;
constexpr double kPi = 3.14159265358979323846;

} // namespace

PointLabelMarker::PointLabelMarker(CustomRtti rtti, const QPointF& point) : CustomMarker(rtti), point_(point)
{}

QRectF PointLabelMarker::placed(const LabelCanvas& canvas, const QVector<QRectF>& taken) const
{
    // The label's rectangle centred on the origin, moved to each place tried.
    const QRectF label_at_origin = LabelCanvas::label_rect(label(), QPointF());
    const auto at = [&label_at_origin](const QPointF& centre) { return label_at_origin.translated(centre); };
    const QPointF preferred = canvas.pixel(value());
    if (!canvas.judged())
        return at(preferred);
    const auto clear = [&](const QRectF& rect) {
        if (!canvas.holds(rect))
            return false;
        for (const QRectF& other : taken)
            if (rect.intersects(other))
                return false;
        return true;
    };
    if (clear(at(preferred)))
        return at(preferred);

    // The places around the point: at the preferred distance first, in the
    // preferred direction and then turning away from it, each ring further out.
    const QPointF point_px = canvas.pixel(point_);
    const QPointF offset = preferred - point_px;
    const double height = label_at_origin.height();
    const double distance = std::max(std::hypot(offset.x(), offset.y()), height / 2.0);
    const double direction = std::atan2(offset.y(), offset.x());
    for (int ring = 0; ring < kRings; ++ring)
        for (const double turn : kTurns_deg) {
            const double angle = direction + turn * kPi / 180.0;
            const double reach = distance + ring * height / 2.0;
            const QRectF rect = at(point_px + QPointF(reach * std::cos(angle), reach * std::sin(angle)));
            if (clear(rect))
                return rect;
        }
    // Nowhere clear: the preferred place, whole on the canvas.
    return at(canvas.kept_on(label(), preferred));
}

void PointLabelMarker::draw(QPainter* painter, const QwtScaleMap& xMap, const QwtScaleMap& yMap,
                            const QRectF& canvasRect) const
{
    const QwtPlot* owner = plot();
    if (owner == nullptr || label().isEmpty())
        return;
    const QVector<QRectF> rects = point_label_rects(*owner, LabelCanvas{canvasRect, xMap, yMap}, this);
    if (!rects.isEmpty())
        drawLabel(painter, canvasRect, rects.last().center());
}

QVector<QRectF> point_label_rects(const QwtPlot& plot, const LabelCanvas& canvas, const PointLabelMarker* last)
{
    QVector<QRectF> taken;
    for (const QwtPlotItem* item : plot.itemList()) {
        const auto* marker = dynamic_cast<const PointLabelMarker*>(item);
        if (marker == nullptr || marker->label().isEmpty())
            continue;
        taken.append(marker->placed(canvas, taken));
        if (marker == last)
            break;
    }
    return taken;
}
