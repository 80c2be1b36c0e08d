/*
 * Draws a point's label, and any leader, where its plot's layout placed it, or as a plain
 * QwtPlotMarker where the plot has no place for it.
 */
#include "results/labels/PointLabelMarker.h"

#include "results/BasePlot.h"

#include <QtGui/QPainter>
#include <QtGui/QPen>

PointLabelMarker::PointLabelMarker(CustomRtti rtti, const QPointF& point) : CustomMarker(rtti), point_(point)
{}

void PointLabelMarker::draw(QPainter* painter, const QwtScaleMap& xMap, const QwtScaleMap& yMap,
                            const QRectF& canvasRect) const
{
    const label_layout::Place* place = BasePlot::labelPlace(plot(), this);
    if (place == nullptr) {
        QwtPlotMarker::draw(painter, xMap, yMap, canvasRect);
        return;
    }
    // A null rectangle means the layout left the label out, unlike a missing place, which falls
    // back to the marker's own drawing.
    if (place->rect.isNull())
        return;
    if (!place->leader.isNull()) {
        painter->save();
        painter->setPen(QPen(label().color(), 1.0));
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->drawLine(place->leader);
        painter->restore();
    }
    drawLabel(painter, canvasRect, place->rect.center());
}
